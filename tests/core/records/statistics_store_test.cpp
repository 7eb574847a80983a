#include <gtest/gtest.h>

#include <algorithm>

#include "record_fixture.h"
#include "records/game_log.h"
#include "records/progression.h"
#include "records/record_files.h"
#include "records/single_game_counts.h"
#include "records/statistics_store.h"

namespace cw::records {
namespace {

class StatisticsStore : public ::testing::Test, protected testing::RecordsFixture {
protected:
    RecordedGame Record(const FinishedGame& game) {
        RecordedGame recorded = RecordFinishedGame(folder, game);
        EXPECT_TRUE(recorded.notices.empty()) << recorded.notices.front();
        return recorded;
    }
    GameCounters Counters(const std::string& player, int code = 18) {
        return *ReadGameStatistics(folder, code, player);
    }
};

TEST_F(StatisticsStore, CountsWinsLossesAndStreaks) {
    long long runWon = 0, runLost = 0;
    for (bool won : {true, true, true, false, true, true}) {
        FinishedGame game = Game("Anna", won, won ? 30 : -52);
        game.runGamesWon = runWon;
        game.runGamesLost = runLost;
        const RecordedGame recorded = Record(game);
        runWon = recorded.runGamesWon;
        runLost = recorded.runGamesLost;
    }
    const GameCounters expected{5, 1, 3, 1, 2, 0, 5 * 30 - 52};
    EXPECT_EQ(Counters("Anna"), expected);
    EXPECT_EQ(runWon, 5);
    EXPECT_EQ(runLost, 1);
    EXPECT_EQ(Counters("Bob"), GameCounters{});
    EXPECT_EQ(temp.Read("Stat.dat"),
              "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\n"
              "Anna=000005 000001 000003 000001 000002 000000 000000000098 000000000000\r\n");
}

TEST_F(StatisticsStore, ANegativeTotalIsWrittenWithItsSignFirst) {
    Record(Game("Anna", false, -52));
    EXPECT_EQ(Counters("Anna").totalScore, -52);
    EXPECT_NE(temp.Read("Stat.dat").find(" -00000000052 000000000000"), std::string::npos);
}

TEST_F(StatisticsStore, CountersOfAnOlderLayoutAreReadByTheirPositions) {
    temp.Write("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\n"
                           "Anna=000004 000002 000003 000001 000002 000000 000000000100 000000000000 "
                           "000000000000\r\n");
    const RecordedGame recorded = Record(Game("Anna", true, 5));
    EXPECT_EQ(recorded.counters, (GameCounters{5, 2, 3, 1, 3, 0, 105}));
    EXPECT_TRUE(recorded.notices.empty());
}

// One bad character costs only its own field, and the line as it was is kept in a copy.
TEST_F(StatisticsStore, ADamagedFieldIsToldAndKeptInACopyWhileTheOthersCountOn) {
    const std::string damaged =
        "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\n"
        "Anna=000300 0001x0 000003 000001 000002 000000 000000000100 000000000000\r\n";
    temp.Write("Stat.dat", damaged);
    const RecordedGame recorded = RecordFinishedGame(folder, Game("Anna", true, 5));
    EXPECT_EQ(recorded.counters, (GameCounters{301, 0, 3, 1, 3, 0, 105}));
    EXPECT_EQ(temp.Read("Stat.dat.damaged"), damaged);
    ASSERT_EQ(recorded.notices.size(), 1u);
    EXPECT_NE(recorded.notices[0].find("0001x0"), std::string::npos);
    EXPECT_NE(recorded.notices[0].find("Stat.dat.damaged"), std::string::npos);

    // The rewritten line is whole: the next game neither warns nor copies again.
    EXPECT_TRUE(Record(Game("Anna", true, 5)).notices.empty());
    EXPECT_FALSE(temp.Has("Stat.dat.damaged-1"));
}

TEST_F(StatisticsStore, WithoutRoomForTheCopyTheDamagedLineIsLeftAsItIs) {
    const std::string damaged = "[0018]\r\nAnna=000300 0001x0\r\n";
    temp.Write("Stat.dat", damaged);
    const RecordFolder failing(temp.Path(), [](WriteStep step) {
        return step == WriteStep::CreateTemporary ? Fault::Fail : Fault::None;
    });
    const RecordedGame recorded = RecordFinishedGame(failing, Game("Anna", true, 5));
    EXPECT_EQ(temp.Read("Stat.dat"), damaged);
    EXPECT_TRUE(std::ranges::any_of(recorded.notices, [](const std::string& notice) {
        return notice.find("left as they are") != std::string::npos;
    }));
}

TEST_F(StatisticsStore, WritesTheLogLineFieldByField) {
    Record(Game("Anna", true, -7));
    const std::string log = temp.Read("Stat_log.dat");
    ASSERT_EQ(log.size(), LogLineWidth + 2);
    const std::string expected = "20240309 14:05:07 000075 0018 " + std::string("Spider") +
                                 std::string(44, ' ') + " Anna" + std::string(26, ' ') +
                                 " Won  01 -7     1234567890123   1620 \r\n";
    EXPECT_EQ(log, expected);
    const auto record = ParseLogLine(log.substr(0, LogLineWidth));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->player, "Anna");
    EXPECT_EQ(record->score, -7);
    EXPECT_TRUE(record->won);
}

TEST_F(StatisticsStore, ProgressionEntriesFollowTheLogAndAreRebuiltFromIt) {
    FinishedGame game = Game("Anna", true);
    Record(game);
    game.won = false;
    game.gameCode = 8001;
    game.ended = {1999, 12, 31, 23, 59, 59};
    Record(game);
    Record(Game("Bob", true));
    const std::vector<ProgressionEntry> expected = {{18, 2024, 3, true}, {8001, 1999, 12, false}};
    EXPECT_EQ(*ReadProgression(folder, "Anna"), expected);
    EXPECT_EQ(temp.Read("Stat_prg_Anna.dat"), "!39gq\"\x84>");

    std::filesystem::remove(temp / "Stat_prg_Anna.dat");
    EXPECT_EQ(*ReadProgression(folder, "Anna"), expected);
    std::filesystem::remove(temp / "Stat_prg_Anna.dat");
    Record(game);
    EXPECT_EQ(ReadProgression(folder, "Anna")->size(), 3u);
}

TEST_F(StatisticsStore, SingleGameCountsOnlyForGamesDealtFromARandomNumber) {
    FinishedGame chosen = Game("Anna", true);
    Record(chosen);
    EXPECT_FALSE(temp.Has("Stat_uni.dat"));
    FinishedGame random = chosen;
    random.dealtFromRandomNumber = true;
    Record(random);
    random.won = false;
    Record(random);
    Notices notices;
    EXPECT_EQ(ReadSingleGameCounts(folder, 18, "Anna", notices), (SingleGameCounts{1, 1}));
    EXPECT_TRUE(notices.empty());
    // The values are not readable as plain numbers.
    EXPECT_EQ(temp.Read("Stat_uni.dat").find("000001"), std::string::npos);
}

TEST_F(StatisticsStore, EditedSingleGameCountsAreSetAsideAndTheUpdateSkipped) {
    FinishedGame random = Game("Anna", true);
    random.dealtFromRandomNumber = true;
    Record(random);
    std::string bytes = temp.Read("Stat_uni.dat");
    bytes[bytes.find("GW-0018=") + 9] ^= 1;
    temp.Write("Stat_uni.dat", bytes);

    const RecordedGame recorded = RecordFinishedGame(folder, random);
    ASSERT_EQ(recorded.notices.size(), 1u);
    EXPECT_EQ(recorded.notices[0], SingleGameCountsCorrupted);
    EXPECT_FALSE(temp.Has("Stat_uni.dat"));
    EXPECT_EQ(temp.Read("Stat_uni.dat.damaged"), bytes);
    Notices notices;
    EXPECT_EQ(ReadSingleGameCounts(folder, 18, "Anna", notices), SingleGameCounts{});
}

// How far the writes are flushed to the disk changes when they are safe, never what they write.
TEST(RecordFlushing, EveryLevelLeavesTheSameFiles) {
    auto recordInto = [](Sync sync) {
        testing::TempFolder temp;
        const RecordFolder folder(temp.Path(), {}, sync);
        for (int game = 0; game < 3; ++game) {
            FinishedGame finished = testing::RecordsFixture::Game("Anna", game != 1, 20 + game);
            finished.dealtFromRandomNumber = true;
            const RecordedGame recorded = RecordFinishedGame(folder, finished);
            EXPECT_TRUE(recorded.recorded && recorded.notices.empty());
        }
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string& name : temp.Names())
            files.emplace_back(name, temp.Read(name));
        return files;
    };
    const auto durable = recordInto(Sync::Everything);
    EXPECT_GE(durable.size(), 6u);
    for (const Sync sync : {Sync::ContentOnly, Sync::Nothing})
        EXPECT_EQ(recordInto(sync), durable) << static_cast<int>(sync);
}

TEST_F(StatisticsStore, APlayerNameThatWouldBreakTheRecordsRecordsNothing) {
    for (const char* name : {"Version", "a=b", "[x]", ""}) {
        SCOPED_TRACE(name);
        const RecordedGame recorded = RecordFinishedGame(folder, Game(name, true));
        EXPECT_FALSE(recorded.recorded);
        ASSERT_EQ(recorded.notices.size(), 1u);
        EXPECT_TRUE(temp.Names().empty());
    }
}

TEST_F(StatisticsStore, AnOversizedStatisticsFileIsReportedAndLeftAloneAndTheGameGoesNowhere) {
    const std::string oversized = "[Version]\r\n" + std::string((64 << 20) + 1, 'x');
    temp.Write("Stat.dat", oversized);
    const RecordedGame recorded = RecordFinishedGame(folder, Game("Anna", true));
    ASSERT_FALSE(recorded.notices.empty());
    EXPECT_TRUE(recorded.notices[0].starts_with("Error in reading the file: ")) << recorded.notices[0];
    EXPECT_EQ(std::filesystem::file_size(temp / "Stat.dat"), oversized.size());
    EXPECT_FALSE(ReadGameStatistics(folder, 18, "Anna"));
    // A game is in every file or in none: it cannot be counted, so nothing else holds it either.
    EXPECT_FALSE(recorded.recorded);
    int logged = 0;
    ForEachLogRecord(folder, [&](const LogRecord&) { ++logged; });
    EXPECT_EQ(logged, 0);
}

TEST_F(StatisticsStore, ReadsEveryGameOfAPlayerAtOnce) {
    Record(Game("Anna", true, 10, 18));
    Record(Game("Anna", false, 10, 34));
    Record(Game("Bob", true, 10, 40));
    const auto games = ReadPlayerStatistics(folder, "Anna");
    ASSERT_TRUE(games);
    EXPECT_EQ(games->size(), 2u);
    EXPECT_EQ(games->at(18).won, 1);
    EXPECT_EQ(games->at(34).lost, 1);
}

TEST_F(StatisticsStore, TheGameContextGivesTheGameAndKeepsTheRunCounters) {
    model::GameContext context;
    context.status.Write(model::Status::GameCode, "0034");
    context.status.Write(model::Status::GameName, "Klondike");
    context.status.Write(model::Status::PlayerName, "Anna");
    context.status.Write(model::Status::Score, "-42");
    context.status.Write(model::Status::ScoringMode, "01");
    context.status.Write(model::Status::GameNumber, "777");
    context.status.Write(model::Status::RunGamesWon, "0002");
    context.status.Write(model::Status::RunGamesLost, "0001");
    context.rules.Set(model::Row::DeckSize, 52);
    const RecordedGame recorded =
        RecordFinishedGame(folder, context, {false, 61, {2024, 1, 2, 3, 4, 5}, true});
    EXPECT_TRUE(recorded.recorded);
    EXPECT_EQ(context.status.Read(model::Status::RunGamesWon), "0002");
    EXPECT_EQ(context.status.Read(model::Status::RunGamesLost), "0002");
    EXPECT_EQ(Counters("Anna", 34), (GameCounters{0, 1, 0, 1, 0, 1, -42}));
    EXPECT_EQ(ReadRunCounters(context.status, 34, "Anna"), (RunCounts{2, 2}));
    EXPECT_EQ(ReadRunCounters(context.status, 18, "Anna"), RunCounts{});
    EXPECT_EQ(ReadRunCounters(context.status, 34, "Bob"), RunCounts{});
    const auto log = ReadLog(folder, {}, LogBrowse::All);
    ASSERT_EQ(log->size(), 1u);
    EXPECT_EQ((*log)[0].gameName, "Klondike");
    EXPECT_EQ((*log)[0].gameNumber, "777");
    EXPECT_EQ((*log)[0].seconds, 61);
}

} // namespace
} // namespace cw::records

#include <gtest/gtest.h>

#include "record_fixture.h"
#include "records/game_log.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/progression.h"
#include "records/record_files.h"
#include "records/single_game_counts.h"

namespace cw::records {
namespace {

class RenameAndClear : public ::testing::Test, protected testing::RecordsFixture {
protected:
    void Play(const std::string& player, int code, bool won, bool random = true) {
        FinishedGame game = Game(player, won, 40, code);
        game.dealtFromRandomNumber = random;
        const RecordedGame recorded = RecordFinishedGame(folder, game);
        ASSERT_TRUE(recorded.notices.empty()) << recorded.notices.front();
    }
    long long Won(const std::string& player, int code) {
        return ReadGameStatistics(folder, code, player)->won;
    }
    std::vector<std::string> LogPlayers() {
        std::vector<std::string> players;
        ForEachLogRecord(folder, [&](const LogRecord& record) { players.push_back(record.player); });
        return players;
    }
    std::vector<std::string> HiScorePlayers(int code) {
        Notices notices;
        std::vector<std::string> players;
        const auto entries = ReadHiScores(folder, {HiScoreKind::Game, code, "01"}, {}, true, notices);
        for (const auto& entry : *entries) {
            if (!entry.IsEmpty() && !entry.player.starts_with("* "))
                players.push_back(entry.player);
        }
        return players;
    }
};

TEST_F(RenameAndClear, RenamingCarriesTheNameIntoEveryFileButLeavesLongerNamesAlone) {
    Play("Bob", 18, true);
    Play("Bob Smith", 18, true);
    Play("Bob Smith", 18, true);
    Play("Bob", 34, false);
    Notices notices;
    std::vector<long long> progress;
    ASSERT_FALSE(RenamePlayerInRecords(
        folder, "Bob", "Robert", [&](long long n) { progress.push_back(n); }, notices));
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(Won("Robert", 18), 1);
    EXPECT_EQ(Won("Bob", 18), 0);
    EXPECT_EQ(Won("Bob Smith", 18), 2);
    EXPECT_EQ(LogPlayers(), (std::vector<std::string>{"Robert", "Bob Smith", "Bob Smith", "Robert"}));
    const auto scores = HiScorePlayers(18);
    EXPECT_EQ(std::count(scores.begin(), scores.end(), "Robert"), 1);
    EXPECT_EQ(std::count(scores.begin(), scores.end(), "Bob Smith"), 2);
    EXPECT_EQ(ReadSingleGameCounts(folder, 34, "Robert", notices), (SingleGameCounts{0, 1}));
    EXPECT_FALSE(temp.Has("Stat_prg_Bob.dat"));
    EXPECT_EQ(ReadProgression(folder, "Robert")->size(), 2u);
    EXPECT_EQ(ReadProgression(folder, "Bob Smith")->size(), 2u);
    const OverallScores overall = ReadOverallScores(folder, notices);
    EXPECT_EQ(overall.players[0].player, "Robert");
    EXPECT_TRUE(notices.empty());
}

TEST_F(RenameAndClear, RenamingWithoutAProgressionFileChangesTheRestQuietly) {
    Play("Bob", 18, true);
    std::filesystem::remove(temp / "Stat_prg_Bob.dat");
    Notices notices;
    ASSERT_FALSE(RenamePlayerInRecords(folder, "Bob", "Robert", {}, notices));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Won("Robert", 18), 1);
    EXPECT_FALSE(temp.Has("Stat_prg_Robert.dat"));
}

TEST_F(RenameAndClear, RenamingOntoANameWithRecordsIsRefusedAndChangesNothing) {
    Play("Bob", 18, true);
    Play("Anna", 18, false);
    const std::vector<std::string> before = temp.Names();
    const std::string counters = temp.Read("Stat.dat");
    Notices notices;
    const RecordProblem refused = RenamePlayerInRecords(folder, "Bob", "Anna", {}, notices);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->message.find("already has records"), std::string::npos);
    EXPECT_EQ(temp.Read("Stat.dat"), counters);
    EXPECT_EQ(temp.Names(), before);
    const RecordProblem invalid = RenamePlayerInRecords(folder, "Bob", "Version", {}, notices);
    ASSERT_TRUE(invalid);
    EXPECT_EQ(temp.Read("Stat.dat"), counters);
}

TEST_F(RenameAndClear, AClearedPlayersZeroLinesMakeWayForARename) {
    Play("Anna", 18, true);
    Play("Bob", 18, true);
    Notices notices;
    ClearStatistics(folder, std::nullopt, "Anna", notices);
    ClearHiScores(folder, std::nullopt, "Anna", notices);
    std::filesystem::remove(temp / "Stat_glo.dat");
    ASSERT_FALSE(RenamePlayerInRecords(folder, "Bob", "Anna", {}, notices));
    EXPECT_EQ(Won("Anna", 18), 1);
    EXPECT_EQ(temp.Read("Stat.dat").find("Bob="), std::string::npos);
}

TEST_F(RenameAndClear, ClearingFollowsTheChoiceOfGameAndPlayer) {
    struct Case {
        std::optional<int> game;
        std::optional<std::string> player;
        std::vector<long long> wonAfter; // Anna 18, Anna 34, Bob 18, Bob 34
        size_t logLinesAfter;
    };
    const Case cases[] = {
        {18, "Anna", {0, 1, 1, 1}, 3},
        {std::nullopt, "Anna", {0, 0, 1, 1}, 2},
        {18, std::nullopt, {0, 1, 0, 1}, 2},
        {std::nullopt, std::nullopt, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game.value_or(0)) + c.player.value_or("all"));
        RecordsFixture fresh;
        for (const char* player : {"Anna", "Bob"})
            for (int code : {18, 34}) {
                FinishedGame game = Game(player, true, 40, code);
                game.dealtFromRandomNumber = true;
                RecordFinishedGame(fresh.folder, game);
            }
        Notices notices;
        ClearStatistics(fresh.folder, c.game, c.player, notices);
        EXPECT_TRUE(notices.empty());
        std::vector<long long> won;
        std::vector<long long> single;
        for (const char* player : {"Anna", "Bob"})
            for (int code : {18, 34}) {
                won.push_back(ReadGameStatistics(fresh.folder, code, player)->won);
                single.push_back(ReadSingleGameCounts(fresh.folder, code, player, notices).won);
            }
        EXPECT_EQ(won, c.wonAfter);
        EXPECT_EQ(single, c.wonAfter);
        size_t lines = 0;
        ForEachLogRecord(fresh.folder, [&](const LogRecord&) { ++lines; });
        EXPECT_EQ(lines, c.logLinesAfter);
        size_t entries = 0;
        for (const char* player : {"Anna", "Bob"})
            if (fresh.temp.Has(ProgressionFileName(player)))
                entries += ReadProgression(fresh.folder, player)->size();
        EXPECT_EQ(entries, c.logLinesAfter);
        EXPECT_TRUE(fresh.temp.Read("Stat.dat").starts_with("[Version]\r\nVersion=0300\r\n"));
    }
}

TEST_F(RenameAndClear, DeletingAGameKindRemovesEveryRecordOfIt) {
    Play("Anna", 8001, true);
    Play("Anna", 18, true);
    Notices notices;
    DeleteGameStatistics(folder, 8001, notices);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(temp.Read("Stat.dat").find("[8001]"), std::string::npos);
    EXPECT_EQ(temp.Read("Stat_scr.dat").find("[8001]"), std::string::npos);
    const OverallScores overall = ReadOverallScores(folder, notices);
    EXPECT_FALSE(overall.players[0].games.contains(8001));
    EXPECT_EQ(overall.players[0].score, 40);
    EXPECT_EQ(Won("Anna", 18), 1);
}

TEST_F(RenameAndClear, EnsureRecordFilesWritesHeadersOnlyWhereMissing) {
    temp.Write("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nAnna=x\r\n");
    Notices notices;
    EnsureRecordFiles(folder, "Anna", notices);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(temp.Read("Stat.dat"), "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nAnna=x\r\n");
    EXPECT_EQ(temp.Read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(temp.Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(temp.Read("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
    EXPECT_EQ(temp.Read("Stat_prg_Anna.dat"), "");
}

TEST_F(RenameAndClear, RecordFilesAreFoundWhateverTheCaseOfTheirNames) {
    temp.Write("STAT.DAT", "[Version]\r\nVersion=0300\r\n");
    Play("Anna", 18, true);
    EXPECT_FALSE(temp.Has("Stat.dat"));
    EXPECT_EQ(Won("Anna", 18), 1);
    EXPECT_NE(temp.Read("STAT.DAT").find("Anna="), std::string::npos);
}

// One operation reads the folder's names once; a file it removes or sets aside must not be found
// again under its old name.
TEST_F(RenameAndClear, OneOperationForgetsTheNamesItTookAway) {
    temp.Write("STAT.DAT", "[Version]\r\nVersion=0300\r\n");
    temp.Write("stat_uni.dat", "");
    const RecordFolder operation = folder.ForOneOperation();
    EXPECT_EQ(operation.File("Stat.dat").filename(), "STAT.DAT");
    EXPECT_EQ(operation.File("Stat_uni.dat").filename(), "stat_uni.dat");
    ASSERT_FALSE(operation.Remove("Stat.dat"));
    EXPECT_EQ(operation.File("Stat.dat").filename(), "Stat.dat");
    ASSERT_FALSE(operation.SetAside("Stat_uni.dat"));
    EXPECT_EQ(operation.File("Stat_uni.dat").filename(), "Stat_uni.dat");
    EXPECT_FALSE(operation.Exists("Stat_uni.dat"));
}

} // namespace
} // namespace cw::records

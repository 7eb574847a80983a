#include <gtest/gtest.h>

#include "record_fixture.h"
#include "records/hi_scores.h"
#include "records/series_list.h"
#include "records/series_progress.h"

namespace cw::records {
namespace {

class SeriesFiles : public ::testing::Test, protected testing::RecordsFixture {
protected:
    std::vector<SeriesDefinition> User() {
        auto series = ReadUserSeries(folder);
        EXPECT_TRUE(series) << series.Failure().message;
        return series ? *series : std::vector<SeriesDefinition>{};
    }
};

TEST_F(SeriesFiles, NewSeriesAreWrittenAsTenLineBlocksWithTheLowestFreeNumber) {
    ASSERT_EQ(*AddUserSeries(folder, "Evening", {0, 1, 383}), 5000);
    ASSERT_EQ(*AddUserSeries(folder, "Morning", {18}), 5001);
    const std::string expected = "[R-0530]\r\n"
                                 "5000" +
                                 std::string("Evening") + std::string(43, ' ') +
                                 "\r\n\r\n"
                                 "000000010383\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                 "5001Morning" +
                                 std::string(43, ' ') +
                                 "\r\n\r\n"
                                 "0018\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(temp.Read(SeriesDefinitionsFile), expected);

    ASSERT_FALSE(DeleteUserSeries(folder, 5000));
    EXPECT_EQ(*AddUserSeries(folder, "Night", {5}), 5000) << "a freed number is the lowest free one";
    const auto series = User();
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].name, "Morning");
    EXPECT_EQ(series[1].games, std::vector<int>{5});
}

TEST_F(SeriesFiles, NamesAndGameListsAreCheckedBeforeAnythingIsWritten) {
    ASSERT_TRUE(AddUserSeries(folder, "Evening", {0}));
    const std::string before = temp.Read(SeriesDefinitionsFile);
    struct Case {
        std::string name;
        std::vector<int> games;
        std::string_view message;
    };
    const Case cases[] = {
        {"", {0}, SeriesText::EmptyName},
        {"Empty", {}, SeriesText::NoGames},
        {"", {}, SeriesText::EmptyName}, // the name is checked first
        {"EVENING", {1}, SeriesText::NameTaken},
        {"evening", {1}, SeriesText::NameTaken},
        {"world tour", {1}, SeriesText::NameTaken}, // a built-in series' name
        {std::string(51, 'x'), {1}, SeriesText::NameTooLong},
        {"Tab\there", {1}, SeriesText::NameCharacters},
    };
    for (const Case& c : cases) {
        const auto added = AddUserSeries(folder, c.name, c.games);
        ASSERT_FALSE(added) << c.name;
        EXPECT_EQ(added.Failure().message, c.message) << c.name;
    }
    EXPECT_EQ(temp.Read(SeriesDefinitionsFile), before);
}

TEST_F(SeriesFiles, ARenameKeepsNumberAndGamesAndRefusesAnotherSeriesName) {
    ASSERT_TRUE(AddUserSeries(folder, "\xC9t\xE9", {0, 1}));
    ASSERT_TRUE(AddUserSeries(folder, "Winter", {18}));
    const auto taken = RenameUserSeries(folder, 5001, "\xE9T\xC9");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->message, SeriesText::NameTaken) << "accented letters compare in any case";
    EXPECT_FALSE(RenameUserSeries(folder, 5001, "WINTER")) << "its own name in another case";
    EXPECT_FALSE(RenameUserSeries(folder, 5000, "Summer"));
    const auto series = User();
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].number, 5000);
    EXPECT_EQ(series[0].name, "Summer");
    EXPECT_EQ(series[0].games, (std::vector<int>{0, 1}));
    EXPECT_EQ(series[1].name, "WINTER");
}

TEST_F(SeriesFiles, DeletingASeriesRemovesItsHiScoreList) {
    ASSERT_TRUE(AddUserSeries(folder, "Evening", {0}));
    Notices notices;
    const LocalDateTime now{2024, 5, 6, 7, 8, 9};
    ASSERT_EQ(RecordHiScore(folder, {HiScoreKind::Series, 5000, "01"}, {52, 1, now},
                            {"Ann", 300, 60, now, "N", true}, notices),
              0);
    ASSERT_EQ(RecordHiScore(folder, {HiScoreKind::Series, 3, "01"}, {52, 6, now},
                            {"Ann", 900, 60, now, "N", true}, notices),
              0);
    ASSERT_FALSE(DeleteUserSeries(folder, 5000));
    const std::string scores = temp.Read(RecordFile::SeriesHiScores);
    EXPECT_EQ(scores.find("[5000]"), std::string::npos);
    EXPECT_NE(scores.find("[0003]"), std::string::npos) << "other lists stay";
}

TEST_F(SeriesFiles, WhenEveryNumberIsUsedANewSeriesIsRefused) {
    std::vector<SeriesDefinition> full;
    for (int number = FirstUserSeries; number <= LastUserSeries; ++number)
        full.push_back({number, "S" + std::to_string(number), "", {0}, false});
    temp.Write(SeriesDefinitionsFile, SerializeUserSeries(full));
    const auto added = AddUserSeries(folder, "One more", {0});
    ASSERT_FALSE(added);
    EXPECT_EQ(added.Failure().message, SeriesText::NoFreeNumber);
}

TEST_F(SeriesFiles, DamagedBlocksAreLeftOutAndBuiltInSeriesAreFound) {
    temp.Write(SeriesDefinitionsFile, "[R-0530]\r\n5003Good\r\n\r\n00050008\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                      "12ab\r\n\r\n0001\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                      "5004Bad games\r\n\r\n00x1\r\n");
    const auto series = User();
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].games, (std::vector<int>{5, 8}));
    const auto builtIn = FindSeries(folder, 6);
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->name, "Freecell variations");
    EXPECT_EQ(builtIn->treeName, "[FreeCell variations]");
    EXPECT_EQ(builtIn->games, (std::vector<int>{1, 28, 30}));
    EXPECT_EQ(FindSeries(folder, 5003)->name, "Good");
}

TEST_F(SeriesFiles, TheSeriesInProgressReadsBackAsWritten) {
    SeriesProgress progress = NewSeriesProgress(5, "Ann", {0, 176, 206});
    progress.played = 2;
    progress.scoreLines[0] = SeriesScoreLine({754, true, "01", 208, true});
    ASSERT_FALSE(WriteSeriesProgress(folder, progress));
    EXPECT_EQ(temp.Read(SeriesInProgressFile),
              "[Series]\r\nNumber=5\r\nPlayer=Ann\r\nNumGames=003\r\nPlayed=002\r\n\r\n"
              "[Games]\r\n001=000\r\n002=176\r\n003=206\r\n\r\n"
              "[Scores]\r\n001=000754 Won  01 208     Y\r\n002=\r\n003=\r\n");
    const auto read = ReadSeriesProgress(folder);
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->codes, progress.codes);
    EXPECT_EQ((*read)->played, 2);
    EXPECT_EQ((*read)->CodeAt(2), 176);
    EXPECT_EQ((*read)->CodeAt(4), std::nullopt);
    const auto first = (*read)->ResultAt(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->score, 208);
    EXPECT_EQ(first->seconds, 754);
    EXPECT_TRUE(first->won && first->reachedMax);
    EXPECT_EQ((*read)->ResultAt(2), std::nullopt);
}

TEST_F(SeriesFiles, ScoreLinesKeepTheirColumnsAndUserSeriesListFourDigitCodes) {
    const std::string line = "001=" + SeriesScoreLine({12, false, "01", -37, false});
    EXPECT_EQ(line.substr(4, 6), "000012");
    EXPECT_EQ(line.substr(11, 5), "Lost ");
    EXPECT_EQ(line.substr(16, 2), "01");
    EXPECT_EQ(line.substr(19, 6), "-37   ");
    EXPECT_EQ(line.substr(25, 3), "  N");
    EXPECT_EQ(NewSeriesProgress(5000, "Ann", {7}).codes, std::vector<std::string>{"0007"});
}

TEST_F(SeriesFiles, TotalsNeedEveryGameWonAndAtItsMaximum) {
    SeriesProgress progress = NewSeriesProgress(6, "Ann", {1, 28});
    progress.scoreLines = {SeriesScoreLine({100, true, "01", 208, true}),
                           SeriesScoreLine({50, true, "01", 208, true})};
    SeriesTotals totals = TotalsOf(progress);
    EXPECT_EQ(totals.score, 416);
    EXPECT_EQ(totals.seconds, 150);
    EXPECT_TRUE(totals.allWon && totals.allMax);

    progress.scoreLines[1] = SeriesScoreLine({50, true, "01", 180, false});
    EXPECT_FALSE(TotalsOf(progress).allMax);
    EXPECT_TRUE(TotalsOf(progress).allWon);
    progress.scoreLines[1].clear(); // a game never played
    totals = TotalsOf(progress);
    EXPECT_EQ(totals.score, 208);
    EXPECT_FALSE(totals.allWon || totals.allMax);
}

TEST_F(SeriesFiles, UnreadableCountsReadAsZero) {
    const SeriesProgress progress = ParseSeriesProgress("[Series]\r\nNumber=7\r\nNumGames=x\r\nPlayed=\r\n");
    EXPECT_EQ(progress.number, 7);
    EXPECT_EQ(progress.GameCount(), 0);
    EXPECT_EQ(progress.played, 0);
}

} // namespace
} // namespace cw::records

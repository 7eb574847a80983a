#include <gtest/gtest.h>

#include "records/hi_scores.h"
#include "records/series_list.h"
#include "records/series_progress.h"
#include "session_fixture.h"

namespace cw::session::test {
namespace {

class SeriesPlayTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Game().status.Write(model::Status::ConfirmQuitGame, "N");
        series().SetEvents({[] {},
                            [this](bool reopen) { endings.push_back(reopen); },
                            [this](const std::string& title) {
                                titles.push_back(title);
                                return choice;
                            },
                            [this](int number, int rank) { entered.emplace_back(number, rank); },
                            {}});
    }

    SeriesPlay& series() { return session->Series(); }
    records::RecordFolder Folder() { return records::RecordFolder(session->DataFolder()); }

    int UserSeries(std::vector<int> games) {
        const auto number = records::AddUserSeries(Folder(), "Mine " + std::to_string(++made), games);
        EXPECT_TRUE(number);
        return number ? *number : 0;
    }
    void Start(int number, bool randomOrder = false) {
        const auto refused = series().StartSeries(number, randomOrder, Player);
        ASSERT_FALSE(refused) << *refused;
        ASSERT_TRUE(series().InProgress());
    }
    // Ends the game in play with this result and score after so many seconds.
    void Finish(bool won, int score, int seconds = 30) {
        ASSERT_TRUE(Command().flags.inProgress);
        clock.Advance(seconds);
        engine::SetScore(Game(), score);
        Command().flags.won = won;
        engine::EndGame(Command());
    }
    int CodeInPlay() {
        return static_cast<int>(Game().status.ReadNumber(model::Status::GameCode).value_or(-1));
    }
    long long MaxOfGameInPlay() { return SeriesPlay::MaxScore(Game().rules); }
    std::optional<records::SeriesProgress> OnDisk() {
        auto read = records::ReadSeriesProgress(Folder());
        EXPECT_TRUE(read);
        return read ? *read : std::nullopt;
    }
    // The player's entry in a series list (the others are the list's defaults).
    records::HiScoreEntry Entry(int number, int games) {
        records::Notices notices;
        auto entries = records::ReadHiScores(Folder(), {records::HiScoreKind::Series, number, "01"},
                                             {52, games, {}}, true, notices);
        EXPECT_TRUE(entries);
        if (entries)
            for (const records::HiScoreEntry& entry : *entries)
                if (entry.player == Player)
                    return entry;
        ADD_FAILURE() << "no entry of the player";
        return records::HiScoreEntry{};
    }

    SeriesChoice choice = SeriesChoice::Cancel;
    std::vector<bool> endings;
    std::vector<std::string> titles;
    std::vector<std::pair<int, int>> entered;
    int made = 0;
};

TEST_F(SeriesPlayTest, AOneGameSeriesEndsWithItsGameAndEntersItsHiScoreList) {
    const int number = UserSeries({Klondike});
    Start(number);
    EXPECT_EQ(CodeInPlay(), Klondike);
    EXPECT_EQ(Game().mainGame.Slot(model::MainGameSlot::SeriesGame), 1);
    Finish(true, 120, 95);

    EXPECT_FALSE(series().InProgress());
    EXPECT_FALSE(Command().flags.seriesInProgress);
    EXPECT_EQ(endings, std::vector<bool>{true}) << "the manager opens again";
    EXPECT_FALSE(OnDisk());
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], std::make_pair(number, 0));
    const records::HiScoreEntry entry = Entry(number, 1);
    EXPECT_EQ(entry.score, 120);
    EXPECT_EQ(entry.seconds, 95);
    EXPECT_EQ(entry.player, Player);
    EXPECT_EQ(entry.gameNumber, "N");
    EXPECT_TRUE(entry.won);
}

TEST_F(SeriesPlayTest, ALostGameWaitsForNextGameAndAWonGameMovesOn) {
    Start(6); // FreeCell, Baker's Game, Seahaven Towers
    EXPECT_EQ(CodeInPlay(), FreeCell);
    Finish(false, -40, 10);
    EXPECT_FALSE(Command().flags.inProgress) << "a loss does not deal the next game";
    EXPECT_EQ(OnDisk()->played, 2);
    EXPECT_EQ(OnDisk()->ResultAt(1)->score, -40);
    EXPECT_TRUE(series().CanMoveOn());

    series().NextSeriesGame();
    EXPECT_EQ(CodeInPlay(), 28);
    Finish(true, 100, 20);
    EXPECT_TRUE(Command().flags.inProgress) << "a win deals the next game at once";
    EXPECT_EQ(CodeInPlay(), 30);
    EXPECT_EQ(OnDisk()->played, 3);
    EXPECT_FALSE(series().CanMoveOn()) << "the last game has begun";
    EXPECT_EQ(series().TotalScore(), 60 + Game().counters.score);

    Finish(false, -10, 5); // the last game ends the series, lost or won
    EXPECT_FALSE(series().InProgress());
    const records::HiScoreEntry entry = Entry(6, 3);
    EXPECT_EQ(entry.score, 50);
    EXPECT_EQ(entry.seconds, 35);
    EXPECT_FALSE(entry.won);
}

TEST_F(SeriesPlayTest, EveryGameAtItsMaximumGivesY) {
    const int number = UserSeries({Klondike, FreeCell});
    Start(number);
    Finish(true, static_cast<int>(MaxOfGameInPlay()));
    ASSERT_EQ(CodeInPlay(), FreeCell);
    Finish(true, static_cast<int>(MaxOfGameInPlay()));
    const records::HiScoreEntry entry = Entry(number, 2);
    EXPECT_EQ(entry.gameNumber, "Y");
    EXPECT_EQ(entry.score, 2 * 208);
    EXPECT_TRUE(entry.won);
}

TEST_F(SeriesPlayTest, MovingOnInTheMiddleOfAGameRecordsItAsLostWithItsScore) {
    const int number = UserSeries({Klondike, FreeCell, Klondike});
    Start(number);
    Play(5);
    engine::SetScore(Game(), -30);
    series().NextSeriesGame();
    EXPECT_EQ(CodeInPlay(), FreeCell);
    const auto first = OnDisk()->ResultAt(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->won);
    EXPECT_EQ(first->score, -30);
    EXPECT_EQ(Recorded(Klondike), 1) << "the statistics know it as a loss too";
}

TEST_F(SeriesPlayTest, LeavingAGameShowsTheSeriesDialogWhoseAnswersAreKept) {
    Start(6);
    Play(3);
    ASSERT_TRUE(Command().flags.inProgress);
    choice = SeriesChoice::Cancel;
    EXPECT_FALSE(engine::QuitQuery(Command()));
    EXPECT_EQ(titles, std::vector<std::string>{"Series in progress: Freecell variations"});
    EXPECT_EQ(CodeInPlay(), FreeCell);

    choice = SeriesChoice::NextGame;
    EXPECT_FALSE(engine::QuitQuery(Command())) << "the series goes on instead";
    EXPECT_EQ(CodeInPlay(), 28);

    choice = SeriesChoice::QuitSeries;
    EXPECT_TRUE(engine::QuitQuery(Command()));
    EXPECT_FALSE(series().InProgress());
    EXPECT_EQ(endings, std::vector<bool>{false});
    EXPECT_FALSE(OnDisk());
    EXPECT_EQ(Recorded(FreeCell) + Recorded(28), 2) << "both games were posted as losses";
}

TEST_F(SeriesPlayTest, QuittingAsksFirst) {
    Start(5);
    host.Script({engine::Answer::Cancel});
    EXPECT_FALSE(series().QuitSeries(true, true));
    EXPECT_TRUE(series().InProgress());
    EXPECT_TRUE(Command().flags.inProgress);
    host.Script({engine::Answer::Ok});
    EXPECT_TRUE(series().QuitSeries(true, true));
    EXPECT_FALSE(series().InProgress());
    EXPECT_FALSE(Command().flags.inProgress);
    EXPECT_EQ(Recorded(Klondike), 1);
}

TEST_F(SeriesPlayTest, SeriesThatCannotBePlayedAreRefusedAndChangeNothing) {
    ASSERT_TRUE(records::AddUserSeries(Folder(), "Odd", {Klondike, 9999}));
    Choose(FreeCell);
    struct Case {
        int number;
        std::string message;
    };
    const Case cases[] = {
        {4242, std::string(SeriesPlayText::UnknownSeries)},
        {5000, std::string(SeriesPlayText::MissingGames) + "9999."},
    };
    for (const Case& c : cases) {
        const auto refused = series().StartSeries(c.number, false, Player);
        ASSERT_TRUE(refused) << c.number;
        EXPECT_EQ(*refused, c.message);
        EXPECT_FALSE(series().InProgress());
        EXPECT_FALSE(OnDisk());
        EXPECT_EQ(CodeInPlay(), FreeCell) << "the game in play goes on";
        EXPECT_TRUE(Command().flags.inProgress);
    }
}

TEST_F(SeriesPlayTest, ARandomSequencePlaysEveryGameOnce) {
    Start(5, true);
    std::vector<int> codes;
    for (int position = 1; position <= OnDisk()->GameCount(); ++position)
        codes.push_back(*OnDisk()->CodeAt(position));
    EXPECT_EQ(CodeInPlay(), codes.front());
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 94, 176, 206}));
}

TEST_F(SeriesPlayTest, TheSeriesGoesOnOnlyWithItsHeldGame) {
    Start(5);
    records::SeriesProgress kept = *OnDisk();

    series().AfterStart(false);
    EXPECT_FALSE(OnDisk()) << "without the held game the series is dropped";

    ASSERT_FALSE(records::WriteSeriesProgress(Folder(), kept));
    session = OpenSession();
    session->Series().AfterStart(true);
    EXPECT_TRUE(session->Series().InProgress());
    EXPECT_TRUE(Command().flags.seriesInProgress);
    EXPECT_EQ(session->Series().Name(), "Klondike variations");
    EXPECT_EQ(Game().mainGame.Slot(model::MainGameSlot::SeriesGame), 1);
}

} // namespace
} // namespace cw::session::test

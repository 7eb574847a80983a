#include <gtest/gtest.h>

#include "core/session/session_fixture.h"
#include "engine/win_loss.h"
#include "model/fixed_fields.h"
#include "model/game_number.h"
#include "records/multi_player_settings.h"
#include "session/multi_player_mode.h"

namespace cw::session::test {
namespace {

namespace Status = model::Status;
using records::MultiPlayerChoice;
using records::PlayerTotals;

// One deal of the mode: who played it and from which number.
struct Dealt {
    std::string player;
    std::string number;
};

class MultiPlayer : public SessionFixture {
public:
    std::string CurrentPlayer() { return model::TrimTrailingBlanks(Game().status.Read(Status::PlayerName)); }
    std::string CurrentNumber() { return model::CurrentGameNumber(Game().status)->Text(); }
    Dealt LastDeal() { return {CurrentPlayer(), CurrentNumber()}; }

    // Starts the mode over a Klondike game of the fixture's player; the first deal of the mode.
    Dealt Start(const MultiPlayerChoice& choice) {
        Choose(Klondike);
        Play(2);
        EXPECT_FALSE(StartMultiPlayerMode(Command(), session->Settings(), choice,
                                          [this] { engine::NewGameCommand(Command()); }));
        return LastDeal();
    }
    Dealt NewGame() {
        EXPECT_TRUE(engine::NewGameCommand(Command()));
        return LastDeal();
    }
    std::vector<std::string> NowPlayTexts() {
        std::vector<std::string> texts;
        for (const std::string& text : host.Texts())
            if (text.starts_with(MultiPlayerText::NowPlay))
                texts.push_back(text.substr(MultiPlayerText::NowPlay.size()));
        return texts;
    }
    PlayerTotals Totals(int position) { return records::ReadPlayerTotals(session->Settings(), position); }
    // Klondike with every card on its foundation, then judged.
    void WinTheGame() {
        model::Table& table = Game().table;
        table.piles.ClearAll();
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = model::Rank::Ace; rank <= model::Rank::King; ++rank)
                table.AppendCard(model::Foundation(suit), model::CodeOf(suit, rank), true);
        ASSERT_TRUE(engine::CheckWin(Command()));
    }
};

struct TurnCase {
    const char* name;
    std::vector<std::string> players;
    bool sameNumber;
    std::vector<std::string> expectedPlayers; // of the first deals of the mode
    // Per deal after the first: true when it is dealt from the number of the deal before it.
    std::vector<bool> numberKept;
};

class TurnOrder : public MultiPlayer, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnOrder, PassesTheTurnAndTheGameNumberAsTheChoiceSays) {
    const TurnCase& c = GetParam();
    std::vector<Dealt> deals{Start({c.players, c.sameNumber})};
    while (deals.size() < c.expectedPlayers.size()) {
        Play(2);
        deals.push_back(NewGame());
    }
    for (size_t i = 0; i < deals.size(); ++i)
        EXPECT_EQ(deals[i].player, c.expectedPlayers[i]) << "deal " << i + 1;
    for (size_t i = 1; i < deals.size(); ++i)
        EXPECT_EQ(deals[i].number == deals[i - 1].number, c.numberKept[i - 1]) << "deal " << i + 1;
    EXPECT_EQ(NowPlayTexts(), c.expectedPlayers) << "each deal names its player first";
    EXPECT_EQ(session->Settings().ReadOr(records::MultiPlayerFormat::Section, "Player_3", "?"),
              c.players.size() == 3 ? c.players[2] : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnOrder,
                         ::testing::Values(TurnCase{"TwoPlayersNewNumbers",
                                                    {"Ann", "Bob"},
                                                    false,
                                                    {"Ann", "Bob", "Ann", "Bob"},
                                                    {false, false, false}},
                                           TurnCase{"TwoPlayersSameNumber",
                                                    {"Bob", "Ann"},
                                                    true,
                                                    {"Bob", "Ann", "Bob", "Ann", "Bob"},
                                                    {true, false, true, false}},
                                           TurnCase{"ThreePlayersSameNumber",
                                                    {"Ann", "Bob", "Cid"},
                                                    true,
                                                    {"Ann", "Bob", "Cid", "Ann", "Bob"},
                                                    {true, true, false, true}},
                                           TurnCase{"ThreePlayersNewNumbers",
                                                    {"Cid", "Ann", "Bob"},
                                                    false,
                                                    {"Cid", "Ann", "Bob", "Cid"},
                                                    {false, false, false}}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MultiPlayer, EachResultAddsToThePlayerWhoPlayedIt) {
    Start({{"Bob", "Ann"}, false});
    ASSERT_EQ(CurrentPlayer(), "Bob");
    Play(2);
    clock.Advance(30);
    WinTheGame();
    const int bobScore = Game().counters.score;

    ASSERT_EQ(NewGame().player, "Ann");
    Play(2);
    clock.Advance(45);
    const int annScore = Game().counters.score;
    ASSERT_EQ(NewGame().player, "Bob"); // Ann's game ends lost

    // The solo game the mode began with counts for no one.
    EXPECT_EQ(Totals(1), (PlayerTotals{bobScore, 1, 1, 30}));
    EXPECT_EQ(Totals(2), (PlayerTotals{annScore, 1, 0, 45}));
    EXPECT_EQ(Totals(3), PlayerTotals{});
    // The records of each player hold that player's game.
    EXPECT_EQ(records::ReadGameStatistics(records::RecordFolder(session->DataFolder()), Klondike, "Bob")->won,
              1);
    const records::GameCounters ann = Counters(Klondike);
    EXPECT_EQ(ann.won, 0);
    EXPECT_EQ(ann.lost, 2);

    const auto rows = records::PlayerTotalsRows(session->Settings());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].player, "Bob");
    EXPECT_EQ(rows[1].totals.played, 1);
}

TEST_F(MultiPlayer, QuittingAsksAndThenLeavesThePlayerAndTotalsAlone) {
    Start({{"Bob", "Ann"}, false});
    Play(2);
    host.Script({engine::Answer::Cancel});
    EXPECT_FALSE(QuitMultiPlayerMode(Command()));
    EXPECT_TRUE(MultiPlayerModeOn(Game().mainGame));
    EXPECT_EQ(host.messages.back().text, MultiPlayerText::QuitQuestion);
    EXPECT_TRUE(QuitMultiPlayerMode(Command()));
    EXPECT_FALSE(MultiPlayerModeOn(Game().mainGame));

    host.ClearRecords();
    EXPECT_EQ(NewGame().player, "Bob");
    EXPECT_TRUE(NowPlayTexts().empty());
    EXPECT_EQ(Totals(1), PlayerTotals{}) << "a game after the mode counts for no one";
}

TEST_F(MultiPlayer, ANewStartBeginsWithTheModeOffAndKeepsThePlayersAndTotals) {
    Start({{"Ann", "Bob", "Cid"}, true});
    Play(2);
    clock.Advance(10);
    NewGame();
    session = OpenSession();
    EXPECT_FALSE(MultiPlayerModeOn(Game().mainGame));
    const MultiPlayerChoice stored = records::ReadMultiPlayerChoice(session->Settings());
    EXPECT_EQ(stored.players, (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    EXPECT_TRUE(stored.sameGameNumber);
    EXPECT_EQ(Totals(1).played, 1);
    EXPECT_EQ(Totals(1).seconds, 10);
}

TEST(MultiPlayerChoiceCheck, RefusesMissingAndRepeatedPlayers) {
    struct Case {
        std::vector<std::string> picked;
        std::optional<std::string_view> message;
    };
    const Case cases[] = {
        {{"", "Bob"}, "Select two Players."},
        {{"Ann", ""}, "Select two Players."},
        {{"Ann", "Ann"}, "All the selected Players must be different."},
        {{"Ann", "Bob", ""}, "Select three Players."},
        {{"Ann", "Bob", "Ann"}, "All the selected Players must be different."},
        {{"Ann", "Bob", "Bob"}, "All the selected Players must be different."},
        {{"Ann", "Bob"}, std::nullopt},
        {{"Ann", "Bob", "Cid"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& name : c.picked)
            shown += "[" + name + "]";
        EXPECT_EQ(records::CheckMultiPlayerChoice(c.picked), c.message) << shown;
    }
}

} // namespace
} // namespace cw::session::test

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "data/installed_files.h"
#include "engine/command_context.h"
#include "engine/executor.h"
#include "engine/legal_actions.h"
#include "engine/lifecycle.h"
#include "engine/lifecycle_setup.h"
#include "engine/move_validation.h"
#include "engine/pickup.h"
#include "engine/position_state.h"
#include "engine/scripted_host.h"
#include "engine/undo_log.h"
#include "model/catalogue.h"
#include "model/game_number.h"
#include "model/games_dat.h"
#include "model/piles_in_use.h"
#include "solver/search_rules.h"

namespace cw {
namespace {

constexpr int MovesPerGame = 150;
constexpr int DealsPerGame = 3;

// Every game kind of the catalogue, dealt through the game lifecycle and played at random by legal
// moves: no card is lost or doubled, undo returns to the deal, redo to the end, restart to the deal.
class CatalogueLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        game.folders.program = data_testing::ProgramFolder();
        const auto error = model::LoadCatalogue(game);
        ASSERT_FALSE(error) << error->message;
        for (const std::string& line : game.mainGame.catalogue)
            codes.push_back(model::ParseCatalogueLine(line)->code);
        command.setup = &setup;
        host.fallbackAnswer = engine::Answer::Ok;
    }

    std::vector<model::CardCode> CardsOnTable() const {
        std::vector<model::CardCode> all;
        for (int flat = 0; flat < model::Slots::Total; ++flat) {
            for (model::CardCode card : game.table.piles.Cards(model::PileRef::FromFlatIndex(flat))) {
                if (model::IsRealCard(card))
                    all.push_back(card);
            }
        }
        std::sort(all.begin(), all.end());
        return all;
    }

    // One random action of those the rules allow (moves, turn-ups, the stock click); false when
    // there is none.
    bool PlayOne(std::mt19937& random) {
        const auto actions = engine::LegalActions(command);
        if (actions.empty())
            return false;
        const size_t pick = std::uniform_int_distribution<size_t>(0, actions.size() - 1)(random);
        return engine::Perform(command, actions[pick]);
    }

    // Deals every game kind (a number of its own, ending in `numberEnd`) and plays it at random,
    // calling `check` at each of the first `positions` positions reached. A check runs out of play,
    // so that trying a winning move does not end the game.
    void AtRandomPositions(int numberEnd, int positions, const std::function<void(int played)>& check) {
        ASSERT_FALSE(codes.empty());
        for (int code : codes) {
            const std::string name = model::GameName(game, code);
            SCOPED_TRACE(name);
            model::SetCurrentGameNumber(game.status,
                                        *model::GameNumber::Parse(std::to_string(code * 1000 + numberEnd)));
            ASSERT_TRUE(engine::ChooseGame(command, code, name, "Tester", engine::NumberMode::Keep, false));
            std::mt19937 randomMoves(static_cast<unsigned>(code * 17 + numberEnd));
            for (int played = 0; played < positions && command.flags.inProgress; ++played) {
                command.flags.inProgress = false;
                check(played);
                command.flags.inProgress = true;
                if (HasFatalFailure() || !PlayOne(randomMoves))
                    break;
            }
            engine::EndGame(command);
            if (HasFatalFailure())
                return;
        }
    }

    model::GameContext game;
    engine::ScriptedHost host;
    engine::ManualClock clock;
    platform::LinearCongruentialSource random{12345};
    engine::CatalogueGameSetup setup{random};
    engine::CommandContext command{game, host, clock};
    std::vector<int> codes;
};

TEST_F(CatalogueLifecycle, RandomPlayUndoRedoAndRestart) {
    ASSERT_FALSE(codes.empty());
    for (int code : codes) {
        const std::string name = model::GameName(game, code);
        bool someOpeningOffersAMove = false;
        for (int deal = 1; deal <= DealsPerGame; ++deal) {
            // Numbers of each game's own, so that adding a game changes no other game's deals.
            const std::string number = std::to_string(code * 1000 + deal);
            SCOPED_TRACE(name + ", game " + number);
            model::SetCurrentGameNumber(game.status, *model::GameNumber::Parse(number));
            if (deal == 1)
                ASSERT_TRUE(
                    engine::ChooseGame(command, code, name, "Tester", engine::NumberMode::Keep, false));
            else
                ASSERT_TRUE(engine::StartNewGame(command, {true, false, engine::NumberMode::Keep, true}));
            ASSERT_TRUE(command.flags.inProgress) << "won at the deal";
            someOpeningOffersAMove = someOpeningOffersAMove || !engine::LegalActions(command).empty();
            const model::Table opening = game.table;
            const auto cards = CardsOnTable();

            std::mt19937 randomMoves(static_cast<unsigned>(code * 31 + deal));
            int played = 0;
            while (played < MovesPerGame && command.flags.inProgress && PlayOne(randomMoves)) {
                ++played;
                ASSERT_EQ(CardsOnTable(), cards) << "after move " << played;
            }
            if (command.flags.inProgress) {
                const model::Table end = game.table;
                while (engine::UndoStep(command)) {
                }
                EXPECT_EQ(game.table, opening) << "undoing every step";
                while (engine::RedoStep(command)) {
                }
                EXPECT_EQ(game.table.piles, end.piles) << "redoing every step";
                ASSERT_TRUE(engine::RestartGame(command));
                EXPECT_EQ(game.table, opening) << "restart";
                EXPECT_EQ(game.status.Read(model::Status::GameNumber), model::WidenGameNumber(number));
            }
            engine::EndGame(command);
        }
        EXPECT_TRUE(someOpeningOffersAMove) << name << ": none of the openings offers anything to do";
    }
}

// Every card any rule lets the player lift, against every pile that would take it: what the quick
// paths of the legal-move search (its first look at each pile, its stop at the first card that
// cannot be lifted) must agree with.
std::vector<engine::PlayAction> EveryMoveJudgedInFull(const model::GameContext& game) {
    std::vector<engine::PlayAction> moves;
    const std::vector<model::PileRef> piles = model::PilesInUse(game.rules, game.table);
    for (const model::PileRef source : piles) {
        if (source == model::Stock())
            continue;
        for (const model::CardCode card : game.table.piles.Cards(source)) {
            const auto held = model::IsRealCard(card) && !game.table.IsFaceDown(card)
                                  ? engine::CanPickUp(game, card)
                                  : std::nullopt;
            if (!held)
                continue;
            for (const model::PileRef target : piles) {
                if (target != source && target.group != model::PileGroup::Stock &&
                    engine::CanDropOn(game, *held, target))
                    moves.push_back({engine::PlayAction::Kind::Move, card, target, source});
            }
        }
    }
    return moves;
}

bool SameMove(const engine::PlayAction& a, const engine::PlayAction& b) {
    return a.card == b.card && a.target == b.target && a.source == b.source;
}

TEST_F(CatalogueLifecycle, LegalMovesAreEveryMoveTheFullJudgementAllows) {
    AtRandomPositions(7, 60, [&](int played) {
        const std::vector<engine::PlayAction> fast = engine::LegalMoves(game);
        const std::vector<engine::PlayAction> full = EveryMoveJudgedInFull(game);
        ASSERT_TRUE(std::is_permutation(fast.begin(), fast.end(), full.begin(), full.end(), SameMove))
            << "after move " << played << ": " << fast.size() << " moves found, " << full.size()
            << " allowed";
    });
}

// In a ring stock the search judges where each card could go from the top of the waste while the
// card still lies in the ring; turned up by clicks, it must have exactly those moves.
TEST_F(CatalogueLifecycle, RingCardsJudgedWhereTheyLieHaveTheirMovesFromTheWasteTop) {
    int ringGames = 0;
    AtRandomPositions(13, 40, [&](int played) {
        if (!solver::SearchRules(game).ringJudgedInPlace || played % 5 != 0)
            return;
        ringGames += played == 0 ? 1 : 0;
        const engine::PositionState before = engine::CapturePosition(game);
        std::vector<model::CardCode> ring;
        for (const model::PileRef pile : {model::Stock(), model::Waste()}) {
            const auto cards = game.table.piles.Cards(pile);
            ring.insert(ring.end(), cards.begin(), cards.end());
        }
        const engine::MoveFinder finder(game);
        for (size_t clicks = 1; clicks <= ring.size(); ++clicks) {
            ASSERT_TRUE(engine::Perform(command, engine::PlayAction{}));
            const model::CardCode top = game.table.piles.Top(model::Waste());
            if (!model::IsRealCard(top))
                continue; // the ring has come round to its start
            const auto inPlace = finder.FromWasteTop(std::span(&top, 1));
            const auto onTop = engine::LegalMovesFrom(game, model::Waste());
            ASSERT_TRUE(
                std::is_permutation(inPlace.begin(), inPlace.end(), onTop.begin(), onTop.end(), SameMove))
                << "card " << top << " after " << played << " moves: " << inPlace.size()
                << " judged in place, " << onTop.size() << " from the top";
        }
        engine::RestorePosition(game, before);
    });
    EXPECT_GT(ringGames, 5);
}

// The search carries moves out by pile rather than by command name; both must do the same.
TEST_F(CatalogueLifecycle, AMoveByPileDoesWhatItsCommandNameDoes) {
    AtRandomPositions(11, 40, [&](int played) {
        const engine::PositionState before = engine::CapturePosition(game);
        for (const engine::PlayAction& move : engine::LegalMoves(game)) {
            const bool byPile = engine::ExecuteMove(command, move.card, *move.target);
            const engine::PositionState afterByPile = engine::CapturePosition(game);
            engine::RestorePosition(game, before);
            const bool byName =
                engine::ExecuteCommand(command, move.card, *engine::MoveCommandName(*move.target));
            ASSERT_EQ(byPile, byName) << "move " << move.card << " after " << played;
            ASSERT_EQ(game.table, afterByPile.table) << "move " << move.card << " after " << played;
            ASSERT_EQ(game.counters, afterByPile.counters) << "move " << move.card << " after " << played;
            engine::RestorePosition(game, before);
        }
    });
}

// Game kinds whose spaces are filled at once, played at random: while the source of the fill holds
// a card, no tableau pile is ever seen empty, and some card did leave the tableau on the way.
TEST_F(CatalogueLifecycle, SpacesFilledAtOnceNeverStayEmptyWhileTheirSourceHoldsCards) {
    struct Case {
        int code;
        bool wasteFillsToo;
    };
    for (const Case& c :
         {Case{220, false}, Case{221, false}, Case{374, false}, Case{339, true}, Case{200, true}}) {
        const std::string name = model::GameName(game, c.code);
        SCOPED_TRACE(name);
        model::SetCurrentGameNumber(game.status,
                                    *model::GameNumber::Parse(std::to_string(c.code * 1000 + 7)));
        ASSERT_TRUE(engine::ChooseGame(command, c.code, name, "Tester", engine::NumberMode::Keep, false));
        const int piles = game.rules.Get(model::Row::TableauCount);
        ASSERT_GT(piles, 0);
        const auto sourceHoldsCards = [&] {
            return !game.table.piles.Empty(model::Stock()) ||
                   (c.wasteFillsToo && !game.table.piles.Empty(model::Waste()));
        };
        std::mt19937 randomMoves(static_cast<unsigned>(c.code));
        int emptied = 0; // moves that took the last card of a pile while the source held cards
        for (int played = 0; played < MovesPerGame && command.flags.inProgress; ++played) {
            const auto actions = engine::LegalActions(command);
            if (actions.empty())
                break;
            const auto& action =
                actions[std::uniform_int_distribution<size_t>(0, actions.size() - 1)(randomMoves)];
            const bool takesLastCard = action.IsMove() && action.source &&
                                       action.source->group == model::PileGroup::Tableau &&
                                       game.table.piles.Cards(*action.source).size() == 1;
            ASSERT_TRUE(engine::Perform(command, action));
            if (!sourceHoldsCards())
                continue;
            emptied += takesLastCard ? 1 : 0;
            for (int p = 0; p < piles; ++p)
                EXPECT_FALSE(game.table.piles.Empty(model::Tableau(p)))
                    << "pile " << p + 1 << " after move " << played;
        }
        EXPECT_GT(emptied, 0) << "no move emptied a pile";
        engine::EndGame(command);
    }
}

} // namespace
} // namespace cw

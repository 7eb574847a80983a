#include "solver/search_rules.h"

#include <algorithm>
#include <initializer_list>

#include "engine/build_code_branches.h"
#include "engine/complete_run.h"
#include "engine/move_validation.h"
#include "engine/stock.h"

namespace cw::solver {

using engine::ReadsPilePlace;
using engine::StockDealWaitsForFullTableau;
using engine::StockTurnsAsOneRing;
namespace StartCode = engine::StartCode;

namespace {

using model::GameContext;
using model::PileGroup;
namespace Row = model::Row;

bool EveryPile(const GameContext& game, PileGroup group, int block, int value) {
    for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
        if (game.rules.Get(block, slot) != value)
            return false;
    }
    return true;
}

bool EveryPileWithin(const GameContext& game, PileGroup group, int block, int low, int high) {
    for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
        const int value = game.rules.Get(block, slot);
        if (value < low || value > high)
            return false;
    }
    return true;
}

bool EveryPileIn(const GameContext& game, PileGroup group, int block, std::initializer_list<int> values) {
    for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
        if (std::find(values.begin(), values.end(), game.rules.Get(block, slot)) == values.end())
            return false;
    }
    return true;
}

bool NoneOf(const GameContext& game, std::initializer_list<int> rows) {
    return std::all_of(rows.begin(), rows.end(), [&](int row) { return game.rules.Get(row) == 0; });
}

bool HomeIsForGood(const GameContext& game) {
    namespace BuildCode = model::BuildCode;
    const bool foundationsPlain =
        EveryPile(game, PileGroup::Foundation, Row::FoundationStartRank, model::Rank::Ace) &&
        EveryPile(game, PileGroup::Foundation, Row::FoundationDirection, model::Direction::Up) &&
        EveryPile(game, PileGroup::Foundation, Row::FoundationBuildCode, BuildCode::InSuit);
    const bool tableauBuildsDown =
        EveryPile(game, PileGroup::Tableau, Row::TableauDirection, model::Direction::Down) &&
        EveryPile(game, PileGroup::Tableau, Row::TableauWrap, 0) &&
        EveryPileIn(
            game, PileGroup::Tableau, Row::TableauBuildCode,
            {BuildCode::InSuit, BuildCode::SameColour, BuildCode::AnySuit, BuildCode::AlternateColours});
    return foundationsPlain && tableauBuildsDown && !StockDealWaitsForFullTableau(game) &&
           NoneOf(game, {Row::SpecialGameCode, Row::SpecialRules, Row::JokersIncluded, Row::JokerCount,
                         Row::RedealMode, Row::AutoFillMode, Row::AutoFillTableau,
                         Row::TableauToFoundationFirst, Row::StockFirstRule}) &&
           game.rules.Get(Row::GridRows) <= 0;
}

bool PlainAlternating(const GameContext& game) {
    return game.rules.Get(Row::DeckSize) == model::Card::CardsPerDeck &&
           game.table.ActiveCount(PileGroup::Foundation) == 4 && game.rules.Get(Row::SpecialGameCode) == 0 &&
           EveryPile(game, PileGroup::Foundation, Row::FoundationBuildCode, model::BuildCode::InSuit) &&
           EveryPile(game, PileGroup::Foundation, Row::FoundationDirection, model::Direction::Up) &&
           EveryPile(game, PileGroup::Foundation, Row::FoundationStartRank, model::Rank::Ace) &&
           EveryPile(game, PileGroup::Tableau, Row::TableauBuildCode, model::BuildCode::AlternateColours) &&
           EveryPile(game, PileGroup::Tableau, Row::TableauDirection, model::Direction::Down) &&
           EveryPile(game, PileGroup::Tableau, Row::TableauWrap, 0);
}

} // namespace

SearchRules::SearchRules(const GameContext& game)
    : homeIsForGood(HomeIsForGood(game)), foundationsKeepCards(game.rules.Get(Row::FoundationMove) == 0),
      uniformTableau(EveryPile(game, PileGroup::Tableau, Row::TableauBuildCode,
                               game.rules.Get(Row::TableauBuildCode, 0))),
      stockTurnsSingly(game.rules.Get(Row::TurnCount) == 1), plainAlternating(PlainAlternating(game)),
      passesLimited(game.rules.Get(Row::DealCount) != -1),
      stockDealsOnPiles(game.rules.Get(Row::StockClickMode) != 1),
      spacesWaitForStock(StockDealWaitsForFullTableau(game)), ringStock(StockTurnsAsOneRing(game.rules)) {
    tableau = engine::TableauSequences(game);
    ordered = engine::OrderedSequences(game);
    ringJudgedInPlace = ringStock && EveryPile(game, PileGroup::Reserve, Row::ReserveRule, 0) &&
                        EveryPileWithin(game, PileGroup::Tableau, Row::TableauEmptyRule, StartCode::AnyCard,
                                        model::Rank::King) &&
                        EveryPileWithin(game, PileGroup::Foundation, Row::FoundationStartRank,
                                        StartCode::AnyCard, model::Rank::King);
}

} // namespace cw::solver

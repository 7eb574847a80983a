#include "engine/move_validation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "engine/build_code_branches.h"
#include "engine/validation_reader.h"
#include "model/undo_history.h"

namespace cw::engine {

using model::PileGroup;
namespace Row = model::Row;

namespace {

constexpr int FoundationCapWithCode20 = 52;
constexpr int GameCountingTableauMoves = 23;
constexpr int TableauMovesPerWasteFreedom = 20;
constexpr int StockFirstPileCycle = 12;
constexpr int FoundationsPerSet = 4;

namespace SpecialGame {
constexpr int BuildsOnFaceDown1 = 40;
constexpr int BuildsOnFaceDown2 = 100;
} // namespace SpecialGame

namespace FoundationBuild {
constexpr int QueenOnEmpty = 10;
constexpr int Capped52 = 20;
constexpr int SuitHeldHigherOnTableau = 22;
constexpr int UpThenDown = 29;
} // namespace FoundationBuild

constexpr int TableauBuildSinglesOnBegun = 34;
constexpr int BuildCodeNoSuitRelation = 6;
constexpr int SameSuitCodes[] = {model::BuildCode::InSuit, 11, 24};

namespace SuitPattern {
constexpr int SuitsDistinctLow = 1;
constexpr int ColourAlternating = 2;
constexpr int ColourBalanceBySet = 3;
constexpr int SuitsDistinctHigh = 4;
} // namespace SuitPattern

namespace ReserveCode {
constexpr int Nothing = 4;
constexpr int KingWhileFewOnFirst = 8;
constexpr int CourtCard = 9;
constexpr int Anything = 12;
constexpr int SingleWhileFewOnFirst = 13;
constexpr int NotFromTableau = 81;
constexpr int FromWaste = 85;
constexpr int Jack = 88;
constexpr int Queen = 89;
constexpr int King = 90;
constexpr int ExposedEnd = 103;
constexpr int AcesAlternating = 107;
constexpr int QueenOfFoundationSuit = 119;
constexpr int UpInSuit = 145;
constexpr int WasteAfterSpecialAction = 146;
constexpr int NotFromTableauEarlyPasses = 154;
constexpr int RowsClear = 161;
} // namespace ReserveCode
constexpr int FirstReserveFewCards = 3;
constexpr int FirstReserveManyCards = 5;
constexpr int LatePass = 3;

bool IsSameSuitCode(int code) {
    return std::find(std::begin(SameSuitCodes), std::end(SameSuitCodes), code) != std::end(SameSuitCodes);
}

bool SuitRelationHolds(int buildCode, CardCode top, CardCode card) {
    if (IsSameSuitCode(buildCode))
        return model::SuitOf(top) == model::SuitOf(card);
    switch (buildCode) {
    case model::BuildCode::SameColour:
        return model::IsRed(top) == model::IsRed(card);
    case model::BuildCode::AlternateColours:
        return model::IsRed(top) != model::IsRed(card);
    case BuildCodeNoSuitRelation:
        return false;
    default:
        return true;
    }
}

bool IsBalancedStartCode(int code) {
    return code == StartCode::BalancedAce || code == StartCode::BalancedAceKept ||
           code == StartCode::BalancedKingSuitsOnce || code == StartCode::BalancedAceSuitsOnce ||
           code == StartCode::BalancedTwoSuitsOnce;
}

// ----- the rank step on a begun pile -----

struct RankStep {
    int top;
    int card;
    int base;
    int direction;
    bool wrap;
    bool strict; // TableauWrap 2: plain steps, no King-Ace turn, no base stop
};

bool PlainStepFits(const RankStep& step, bool up) {
    return up ? step.top != model::Rank::King && step.card == step.top + 1
              : step.top != model::Rank::Ace && step.card == step.top - 1;
}

enum class StepAnswer { Accept, Refuse, TryDown };

StepAnswer TableauUpStep(const RankStep& step) {
    if (step.strict)
        return PlainStepFits(step, true) ? StepAnswer::Accept : StepAnswer::TryDown;
    if (step.top == step.base && !step.wrap)
        return StepAnswer::Refuse;
    if (step.top == model::Rank::King)
        return step.card == model::Rank::Ace ? StepAnswer::Accept : StepAnswer::TryDown;
    return step.card == step.top + 1 ? StepAnswer::Accept : StepAnswer::TryDown;
}

bool IsDealOnlyStart(int base) {
    return base == StartCode::BalancedAceKept || base == StartCode::DealOnly ||
           base == StartCode::DealOnlyToo;
}

bool TableauDownStep(const RankStep& step) {
    if (step.strict)
        return PlainStepFits(step, false);
    const bool baseStops =
        step.top == step.base || (step.top == model::Rank::Ace && IsDealOnlyStart(step.base));
    if (baseStops && !step.wrap)
        return false;
    if (step.top == model::Rank::Ace)
        return step.card == model::Rank::King;
    return step.card == step.top - 1;
}

StepAnswer FoundationUpStep(const RankStep& step) {
    if (step.top == model::Rank::King) {
        if (step.card == model::Rank::Ace && step.base != model::Rank::Ace)
            return StepAnswer::Accept;
        return step.direction == model::Direction::Up ? StepAnswer::Refuse : StepAnswer::TryDown;
    }
    return step.card == step.top + 1 ? StepAnswer::Accept : StepAnswer::TryDown;
}

bool FoundationDownStep(const RankStep& step) {
    if (step.top == model::Rank::Ace)
        return step.card == model::Rank::King && step.base != model::Rank::King;
    return step.card == step.top - 1;
}

bool RankStepFits(const RankStep& step, bool foundation) {
    const bool goesUp =
        step.direction == model::Direction::Up || step.direction == model::Direction::UpOrDown;
    const bool goesDown =
        step.direction == model::Direction::Down || step.direction == model::Direction::UpOrDown;
    if (goesUp) {
        const StepAnswer up = foundation ? FoundationUpStep(step) : TableauUpStep(step);
        if (up != StepAnswer::TryDown)
            return up == StepAnswer::Accept;
    }
    if (!goesDown)
        return false;
    return foundation ? FoundationDownStep(step) : TableauDownStep(step);
}

// ----- start codes on an empty pile -----

// Every begun foundation's bottom card has this rank (true while none is begun).
bool MatchesBeganFoundationRanks(const RuleReader& rules, int rank) {
    for (int f = 1; f <= rules.Foundations(); ++f) {
        const auto cards = rules.Cards(model::Foundation(f - 1));
        if (!cards.empty() && model::RankOf(cards.front()) != rank)
            return false;
    }
    return true;
}

bool AnyFoundationBegun(const RuleReader& rules) {
    for (int f = 1; f <= rules.Foundations(); ++f) {
        if (!rules.Empty(model::Foundation(f - 1)))
            return true;
    }
    return false;
}

bool AnyReserveHoldsCards(const RuleReader& rules) {
    for (int r = 1; r <= rules.Reserves(); ++r) {
        if (!rules.Empty(model::Reserve(r - 1)))
            return true;
    }
    return false;
}

bool StartRuleAccepts(const GameContext& context, const Held& held, int startRule) {
    const RuleReader rules(context);
    const int rank = model::RankOf(held.card);
    if (startRule >= model::Rank::Ace && startRule <= model::Rank::King)
        return rank == startRule;
    if (IsBalancedStartCode(startRule))
        return BalancedStart(context, startRule, held.card);
    switch (startRule) {
    case StartCode::AnyCard:
        return true;
    case StartCode::AnySingleCard:
        return held.IsSingle();
    case StartCode::FromStockGroup:
        return held.ComesFromStockGroup();
    case StartCode::NotFromTableau:
        return !held.ComesFromTableau();
    case StartCode::BelowFoundationBase: {
        // The deal normally replaces this code by the rank; judge it the same way if it did not.
        const int base = rules.FoundationStartRank(1);
        return base >= model::Rank::Ace && base <= model::Rank::King && rank == model::PrevRank(base);
    }
    case StartCode::SameRankAsFoundations:
        return MatchesBeganFoundationRanks(rules, rank);
    case StartCode::SameRankOrReserveFirst:
        if (!AnyFoundationBegun(rules))
            return held.ComesFromReserve();
        return MatchesBeganFoundationRanks(rules, rank);
    case StartCode::ReservesThenWaste:
        if (held.ComesFromTableau())
            return false;
        return AnyReserveHoldsCards(rules) ? held.ComesFromReserve() : held.ComesFromWaste();
    default:
        return false;
    }
}

// ----- stock-first rules -----

int LongestTableauSuccessor(const RuleReader& rules) {
    int longest = 0;
    int longestSize = -1;
    for (int p = 1; p <= rules.TableauPiles(); ++p) {
        const int size = rules.Size(model::Tableau(p - 1));
        if (size >= longestSize) {
            longestSize = size;
            longest = p;
        }
    }
    return longest >= rules.TableauPiles() ? 1 : longest + 1;
}

std::optional<int> WasteTargetPile(const RuleReader& rules, int stockFirstRule) {
    if (stockFirstRule == StockFirst::WasteAfterLongest)
        return LongestTableauSuccessor(rules);
    const int dealt = rules.Get(Row::WasteDealCount);
    const int inWaste = rules.Size(model::Waste());
    if (inWaste > dealt)
        return std::nullopt;
    return (dealt - inWaste) % StockFirstPileCycle + 1;
}

bool StockFirstAllows(const GameContext& context, const Held& held, const Placement& placement) {
    const RuleReader rules(context);
    const int rule = rules.Get(Row::StockFirstRule);
    const bool wasteRule = rule == StockFirst::WasteInTurn || rule == StockFirst::WasteAfterLongest;
    if ((rule == StockFirst::FoundationsAfterStock && placement.foundation) || wasteRule) {
        const bool stockOrWasteHolds = !rules.Empty(model::Stock()) || !rules.Empty(model::Waste());
        if (stockOrWasteHolds && held.ComesFromTableau())
            return false;
    }
    if (!wasteRule || placement.foundation || rules.Empty(model::Waste()))
        return true;
    if (held.card != rules.Top(model::Waste()))
        return false;
    const auto pile = WasteTargetPile(rules, rule);
    return pile && *pile == placement.pile;
}

// ----- foundation start patterns -----

bool ColourPatternFits(const RuleReader& rules, int target, CardCode card) {
    for (int f = 1; f <= rules.Foundations(); ++f) {
        const auto cards = rules.Cards(model::Foundation(f - 1));
        if (cards.empty())
            continue;
        const bool sameAsFirst = std::abs(target - f) % 2 == 0;
        const bool patternRed = model::IsRed(cards.front()) == sameAsFirst;
        return model::IsRed(card) == patternRed;
    }
    return true;
}

int SetStart(int target) {
    return target > FoundationsPerSet ? FoundationsPerSet + 1 : 1;
}

bool FoundationStartPatternFits(const GameContext& context, const Placement& placement, CardCode card) {
    const RuleReader rules(context);
    switch (rules.Get(Row::FoundationSuitPattern)) {
    case SuitPattern::SuitsDistinctLow:
        return SuitsDistinct(context, 1, placement.pile, card);
    case SuitPattern::ColourAlternating:
        return ColourPatternFits(rules, placement.pile, card);
    case SuitPattern::ColourBalanceBySet:
        return ColourBalance(context, SetStart(placement.pile), card);
    case SuitPattern::SuitsDistinctHigh:
        return SuitsDistinct(context, 2 * FoundationsPerSet + 1, placement.pile, card);
    default:
        return true;
    }
}

// ----- group size -----

struct Vacancies {
    int tableau = 0;
    // Empty piles that take any card: only these can hold the middle of a run moved card by card.
    int tableauTakingAny = 0;
    int reserves = 0;
};

Vacancies CountVacancies(const RuleReader& rules) {
    Vacancies vacancies;
    for (int p = 1; p <= rules.TableauPiles(); ++p) {
        if (!rules.Empty(model::Tableau(p - 1)))
            continue;
        ++vacancies.tableau;
        if (rules.Get(Row::TableauEmptyRule, p - 1) == StartCode::AnyCard)
            ++vacancies.tableauTakingAny;
    }
    for (int r = 1; r <= rules.Reserves(); ++r)
        vacancies.reserves += rules.Empty(model::Reserve(r - 1)) ? 1 : 0;
    return vacancies;
}

bool AllPlaceholders(std::span<const CardCode> cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](CardCode code) { return code == model::Card::Placeholder; });
}

bool PlaceholderEndsFree(const GameContext& context, const Held& held) {
    if (!held.source)
        return true;
    const auto cards = context.table.piles.Cards(*held.source);
    const auto index = context.table.piles.Find(*held.source, held.card);
    if (!index)
        return true;
    const auto at = static_cast<size_t>(*index);
    return AllPlaceholders(cards.first(at)) || AllPlaceholders(cards.subspan(at + 1));
}

bool WholeTableauPile(const GameContext& context, const Held& held) {
    return held.ComesFromTableau() && context.table.piles.Find(*held.source, held.card) == 0;
}

int LargestFreeRun(const GameContext& context, const Held& held, bool targetEmpty) {
    const RuleReader rules(context);
    const int limit = rules.Get(Row::GroupSizeLimit);
    const Vacancies free = CountVacancies(rules);
    switch (limit) {
    case GroupSize::FreeCellsPlusOne:
        // An empty target is assumed to be one of the piles taking any card, which may undercount
        // where spaces differ but never allows a run that cannot be moved card by card.
        if (free.tableauTakingAny > 0)
            return free.reserves + free.tableauTakingAny + (targetEmpty ? 0 : 1);
        return free.reserves + 1;
    case GroupSize::FreeCells:
        return free.tableauTakingAny > 0 ? free.reserves + free.tableauTakingAny : free.reserves + 1;
    case GroupSize::SingleOrKingRun:
        return model::RankOf(held.card) == model::Rank::King ? held.count : 1;
    case GroupSize::SingleOrWholePile:
        return WholeTableauPile(context, held) ? held.count : 1;
    case GroupSize::SingleWithDraw:
        return 1;
    case GroupSize::ByLayoutGroup:
        return held.ComesFromTableau() && LayoutClassOf(context, held.source->slot + 1) == 1 ? held.count : 1;
    default:
        return std::max(free.tableau, 1);
    }
}

// ----- exposed ends -----

constexpr int RowOfTen = 10;
constexpr int HalfRow = 5;
constexpr int ReserveRowEnd = 10;
constexpr int ReserveRightHalfEnd = 9;

bool PilesEmpty(const RuleReader& rules, PileGroup group, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (!rules.Empty({group, n - 1}))
            return false;
    }
    return true;
}

// ----- per-target judgements -----

bool FoundationRefusesForGame23(const GameContext& context, const Held& held) {
    if (context.rules.Get(Row::SpecialGameCode) != GameCountingTableauMoves || !held.ComesFromTableau())
        return false;
    if (context.table.piles.Empty(model::Waste()))
        return false;
    const int moves = context.history.CountUndoEvents(model::UndoEvent::Kept);
    return moves % TableauMovesPerWasteFreedom != 0;
}

bool SuitHeldHigherOnTableau(const RuleReader& rules, CardCode card) {
    for (int p = 1; p <= rules.TableauPiles(); ++p) {
        const PileRef pile = model::Tableau(p - 1);
        if (rules.Empty(pile))
            continue;
        const CardCode top = rules.Top(pile);
        if (model::SuitOf(top) == model::SuitOf(card) &&
            (model::RankOf(top) > model::RankOf(card) || model::RankOf(top) == model::Rank::Ace))
            return true;
    }
    return false;
}

bool ReserveAccepts(const GameContext& context, int reserve, const Held& held) {
    const RuleReader rules(context);
    const PileRef pile = model::Reserve(reserve - 1);
    const bool empty = rules.Empty(pile);
    const bool emptySingle = empty && held.IsSingle();
    const int rank = model::RankOf(held.card);
    const int firstReserveSize = rules.Size(model::Reserve(0));
    switch (rules.Get(Row::ReserveRule, reserve - 1)) {
    case ReserveCode::Nothing:
        return false;
    case ReserveCode::KingWhileFewOnFirst:
        return held.IsSingle() && rank == model::Rank::King && firstReserveSize < FirstReserveFewCards;
    case ReserveCode::Anything:
        return true;
    case ReserveCode::SingleWhileFewOnFirst:
        return held.IsSingle() && firstReserveSize < FirstReserveManyCards;
    case ReserveCode::FromWaste:
        return held.ComesFromWaste();
    case ReserveCode::Jack:
        return emptySingle && rank == model::Rank::Jack;
    case ReserveCode::Queen:
        return emptySingle && rank == model::Rank::Queen;
    case ReserveCode::King:
        return emptySingle && rank == model::Rank::King;
    case ReserveCode::ExposedEnd:
        return empty && ExposedEnd(context, held.card);
    case ReserveCode::AcesAlternating:
        return rank == model::Rank::Ace &&
               (empty || model::IsRed(rules.Top(pile)) != model::IsRed(held.card));
    case ReserveCode::QueenOfFoundationSuit: {
        if (!empty || rank != model::Rank::Queen || reserve > rules.Foundations())
            return false;
        const auto foundation = rules.Cards(model::Foundation(reserve - 1));
        return !foundation.empty() && model::SuitOf(foundation.front()) == model::SuitOf(held.card);
    }
    case ReserveCode::UpInSuit: {
        if (empty)
            return true;
        const CardCode top = rules.Top(pile);
        return model::SuitOf(top) == model::SuitOf(held.card) && rank == model::RankOf(top) + 1;
    }
    case ReserveCode::WasteAfterSpecialAction:
        return empty && held.ComesFromWaste() && rules.Empty(model::Stock()) &&
               context.history.UndoLogHas(model::UndoEvent::GameFlagSet);
    case ReserveCode::NotFromTableauEarlyPasses:
        return !held.ComesFromReserve() && !held.ComesFromTableau() && context.counters.passNumber < LatePass;
    case ReserveCode::RowsClear:
        return !rules.Empty(model::Stock()) && empty && RowsClear(context);
    case ReserveCode::CourtCard:
        return emptySingle && model::IsCourt(held.card);
    case ReserveCode::NotFromTableau:
        return emptySingle && !held.ComesFromTableau();
    default:
        return emptySingle;
    }
}

bool InPlay(const GameContext& context, PileGroup group, int number) {
    return number >= 1 && number <= context.table.ActiveCount(group);
}

CardCode TopOrNoCard(const model::Table& table, PileRef pile) {
    return table.piles.Empty(pile) ? model::Card::NoCard : table.piles.Top(pile);
}

} // namespace

// ===== public =====

Held HeldFromTable(const model::Table& table, CardCode card) {
    const std::optional<PileRef> pile = table.PileOf(card);
    return pile ? HeldFromPile(table, card, *pile) : Held{card, 1, std::nullopt};
}

Held HeldFromPile(const model::Table& table, CardCode card, PileRef pile) {
    Held held{card, 1, pile};
    if (pile.group == PileGroup::Tableau || pile.group == PileGroup::Reserve)
        held.count = table.piles.Size(pile) - *table.piles.Find(pile, card);
    return held;
}

bool CanDropOn(const GameContext& context, CardCode card, std::string_view pileName) {
    const auto pile = model::ParsePileName(pileName);
    if (!pile || pile->group == PileGroup::Stock)
        return false;
    return CanDropOn(context, HeldFromTable(context.table, card), *pile);
}

bool CanDropOn(const GameContext& context, const Held& held, PileRef target) {
    const int number = target.slot + 1;
    switch (target.group) {
    case PileGroup::Foundation:
        return CanDropOnFoundation(context, number, held);
    case PileGroup::Tableau:
        return CanDropOnTableau(context, number, held);
    case PileGroup::Reserve:
        return CanDropOnReserve(context, number, held);
    case PileGroup::Stock:
        return false;
    }
    return false;
}

bool CanDropOnFoundation(const GameContext& context, int foundation, CardCode card) {
    return CanDropOnFoundation(context, foundation, HeldFromTable(context.table, card));
}

bool CanDropOnFoundation(const GameContext& context, int foundation, const Held& held) {
    if (!InPlay(context, PileGroup::Foundation, foundation))
        return false;
    // Runs go only to foundations of finished suits.
    if (FoundationRefusesForGame23(context, held) ||
        (!held.IsSingle() &&
         !model::BuildCode::TakesCompleteRuns(context.rules.Get(Row::FoundationBuildCode, foundation - 1))))
        return false;
    const RuleReader rules(context);
    const int code = rules.Get(Row::FoundationBuildCode, foundation - 1);
    const PileRef pile = model::Foundation(foundation - 1);
    if (code == FoundationBuild::QueenOnEmpty)
        return model::RankOf(held.card) == model::Rank::Queen && rules.Empty(pile);
    if (code == FoundationBuild::SuitHeldHigherOnTableau)
        return model::RankOf(held.card) != model::Rank::Ace && SuitHeldHigherOnTableau(rules, held.card);
    const int size = rules.Size(pile);
    const bool ignoresCapacity = code == FoundationBuild::Capped52 || code == FoundationBuild::UpThenDown;
    if (!ignoresCapacity && size >= rules.Get(Row::FoundationCapacity))
        return false;
    if (code == FoundationBuild::Capped52 && size >= FoundationCapWithCode20)
        return false;
    return JudgePlacement(context, held, FoundationPlacement(context, foundation));
}

bool CanDropOnTableau(const GameContext& context, int pile, CardCode card) {
    return CanDropOnTableau(context, pile, HeldFromTable(context.table, card));
}

bool CanDropOnTableau(const GameContext& context, int pile, const Held& held) {
    if (!InPlay(context, PileGroup::Tableau, pile))
        return false;
    const RuleReader rules(context);
    const PileRef target = model::Tableau(pile - 1);
    if (held.source && *held.source == target)
        return false;
    const bool empty = rules.Empty(target);
    if (!empty) {
        const int game = rules.Get(Row::SpecialGameCode);
        const bool buildsOnFaceDown =
            game == SpecialGame::BuildsOnFaceDown1 || game == SpecialGame::BuildsOnFaceDown2;
        if (!buildsOnFaceDown && context.table.IsFaceDown(rules.Top(target)))
            return false;
        const int capacity = rules.Get(Row::TableauCapacity);
        if (capacity != -1 && rules.Size(target) >= capacity)
            return false;
    }
    const Placement placement = TableauPlacement(context, pile);
    if (!JudgePlacement(context, held, placement))
        return false;
    if (placement.buildCode == TableauBuildSinglesOnBegun && !empty && !held.IsSingle())
        return false;
    if (held.IsSingle())
        return true;
    if (rules.Get(Row::GroupSequenceRule) != GroupSequence::NoCheck && !GroupFollowsRule(context, held, pile))
        return false;
    if (rules.Get(Row::GroupSizeLimit) == GroupSize::FreeCellsPlusOne && empty)
        return GroupSizeAllowed(context, held, true);
    return true;
}

bool CanDropOnReserve(const GameContext& context, int reserve, CardCode card) {
    return CanDropOnReserve(context, reserve, HeldFromTable(context.table, card));
}

bool CanDropOnReserve(const GameContext& context, int reserve, const Held& held) {
    if (!InPlay(context, PileGroup::Reserve, reserve))
        return false;
    if (held.source && *held.source == model::Reserve(reserve - 1))
        return false;
    return ReserveAccepts(context, reserve, held);
}

Placement TableauPlacement(const GameContext& context, int pile) {
    const RuleReader rules(context);
    const int index = pile - 1;
    Placement placement;
    placement.top = TopOrNoCard(context.table, model::Tableau(index));
    placement.startRule = rules.Get(Row::TableauEmptyRule, index);
    placement.baseRank = rules.FoundationStartRank(1);
    placement.direction = rules.Get(Row::TableauDirection, index);
    placement.buildCode = rules.Get(Row::TableauBuildCode, index);
    placement.foundation = false;
    placement.wrap = rules.Get(Row::TableauWrap, index) > 0;
    placement.pile = pile;
    return placement;
}

Placement FoundationPlacement(const GameContext& context, int foundation) {
    const RuleReader rules(context);
    const int index = foundation - 1;
    Placement placement;
    placement.top = TopOrNoCard(context.table, model::Foundation(index));
    placement.startRule = rules.FoundationStartRank(foundation);
    placement.baseRank = placement.startRule;
    placement.direction = rules.Get(Row::FoundationDirection, index);
    placement.buildCode = rules.Get(Row::FoundationBuildCode, index);
    placement.foundation = true;
    placement.wrap = true;
    placement.pile = foundation;
    return placement;
}

bool JudgePlacement(const GameContext& context, const Held& held, const Placement& placement) {
    if (placement.top == held.card)
        return false;
    if (!StockFirstAllows(context, held, placement))
        return false;
    bool accepted = false;
    if (const auto verdict = JudgeSpecialBuildCode({context, held, placement})) {
        if (verdict->kind == BranchVerdict::Kind::Generic) {
            Placement generic = placement;
            generic.buildCode = verdict->genericBuildCode;
            generic.direction = verdict->genericDirection.value_or(placement.direction);
            accepted = JudgeGeneric(context, held, generic);
        } else {
            accepted = verdict->kind == BranchVerdict::Kind::Accept;
        }
    } else {
        accepted = JudgeGeneric(context, held, placement);
    }
    if (accepted && placement.foundation && placement.TargetEmpty())
        return FoundationStartPatternFits(context, placement, held.card);
    return accepted;
}

DropPrefilter::DropPrefilter(const GameContext& context, PileRef target) {
    const int number = target.slot + 1;
    Placement placement;
    bool strict = false;
    if (target.group == PileGroup::Tableau && InPlay(context, PileGroup::Tableau, number)) {
        placement = TableauPlacement(context, number);
        strict = context.rules.Get(Row::TableauWrap, target.slot) == TableauWrapValue::Strict;
    } else if (target.group == PileGroup::Foundation && InPlay(context, PileGroup::Foundation, number)) {
        placement = FoundationPlacement(context, number);
        const int code = placement.buildCode;
        if (model::BuildCode::TakesCompleteRuns(code)) {
            // A whole run from its King, and only onto an empty foundation.
            fewestCards_ = mostCards_ = model::Rank::King;
            judged_ = true;
            ranks_ = placement.TargetEmpty() ? 1u << model::Rank::King : 0u;
            return;
        }
        mostCards_ = 1; // one card at a time
        // These codes judge without the rank step.
        if (code == FoundationBuild::QueenOnEmpty || code == FoundationBuild::SuitHeldHigherOnTableau)
            return;
    } else {
        return;
    }
    if (KindOfBuildCode(placement.buildCode) != BuildCodeKind::Generic)
        return;
    if (placement.TargetEmpty()) {
        // An empty pile that starts with one rank takes that rank alone, unless a tableau pile
        // takes any card where the foundations do.
        const int start = placement.startRule;
        const bool anyCardToo =
            !placement.foundation && context.rules.Get(Row::FoundationStartRank, 0) == StartCode::AnyCard;
        if (start < model::Rank::Ace || start > model::Rank::King || anyCardToo)
            return;
        judged_ = true;
        ranks_ = 1u << start;
        return;
    }
    // A step goes one rank up or down, King and Ace turning into each other: only those two ranks
    // can fit, and they are judged here once for every card.
    const int top = model::RankOf(placement.top);
    if (top < model::Rank::Ace || top > model::Rank::King)
        return;
    judged_ = true;
    ranks_ = 0;
    for (const int rank : {top == model::Rank::King ? model::Rank::Ace : top + 1,
                           top == model::Rank::Ace ? model::Rank::King : top - 1}) {
        const RankStep step{top, rank, placement.baseRank, placement.direction, placement.wrap, strict};
        if (RankStepFits(step, placement.foundation))
            ranks_ |= 1u << rank;
    }
    // The suit relation reads only the suits.
    suits_ = 0;
    for (int suit = model::Suit::Hearts; suit <= model::Suit::Spades; ++suit) {
        if (SuitRelationHolds(placement.buildCode, placement.top, model::CodeOf(suit, model::Rank::Ace)))
            suits_ |= 1u << suit;
    }
}

bool JudgeGeneric(const GameContext& context, const Held& held, const Placement& placement) {
    const RuleReader rules(context);
    if (placement.TargetEmpty()) {
        if (StartRuleAccepts(context, held, placement.startRule))
            return true;
        return !placement.foundation && rules.FoundationStartRank(1) == StartCode::AnyCard;
    }
    if (!SuitRelationHolds(placement.buildCode, placement.top, held.card))
        return false;
    const bool strict =
        !placement.foundation && rules.Get(Row::TableauWrap, placement.pile - 1) == TableauWrapValue::Strict;
    const RankStep step{model::RankOf(placement.top), model::RankOf(held.card), placement.baseRank,
                        placement.direction,          placement.wrap,           strict};
    return RankStepFits(step, placement.foundation);
}

bool GroupFollowsRule(const GameContext& context, const Held& held, int pile, bool runAboveFollows) {
    const int rule = context.rules.Get(Row::GroupSequenceRule);
    if (rule == GroupSequence::NoCheck)
        return true;
    const CardCode card = held.card;
    if (!held.source)
        return true;
    const auto cards = context.table.piles.Cards(*held.source);
    const auto whole = cards.last(static_cast<size_t>(held.count));
    const auto run = runAboveFollows ? whole.first(std::min<size_t>(2, whole.size())) : whole;
    if (std::any_of(run.begin(), run.end(), [&](CardCode code) { return context.table.IsFaceDown(code); }))
        return false;
    if (rule == GroupSequence::Special)
        return context.table.IsTopOfTableauOrReserve(card) || context.counters.passNumber == LatePass;
    Placement placement = TableauPlacement(context, pile);
    if (rule == GroupSequence::InSuit)
        placement.buildCode = model::BuildCode::InSuit;
    else if (rule == GroupSequence::SameColour)
        placement.buildCode = model::BuildCode::SameColour;
    else if (rule != GroupSequence::ByTarget)
        return true;
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        placement.top = run[i];
        const Held upper{run[i + 1], 1, held.source};
        if (!JudgePlacement(context, upper, placement))
            return false;
    }
    return true;
}

bool GroupSizeAllowed(const GameContext& context, CardCode card, bool targetEmpty) {
    return GroupSizeAllowed(context, HeldFromTable(context.table, card), targetEmpty);
}

bool GroupSizeAllowed(const GameContext& context, const Held& held, bool targetEmpty) {
    const int limit = context.rules.Get(Row::GroupSizeLimit);
    if (limit >= 0)
        return held.count <= limit;
    switch (limit) {
    case GroupSize::Unlimited:
    case GroupSize::AnySize:
        return true;
    case GroupSize::ExposedEndOnly:
        return ExposedEnd(context, held.card);
    case GroupSize::PlaceholderEnds:
        return PlaceholderEndsFree(context, held);
    case GroupSize::RowsOfTwelve:
        return FreeInRowsOfTwelve(context, held.card);
    default:
        return held.count <= LargestFreeRun(context, held, targetEmpty);
    }
}

bool BalancedStart(const GameContext& context, int startCode, CardCode card) {
    const RuleReader rules(context);
    const int wanted = startCode == StartCode::BalancedKingSuitsOnce  ? model::Rank::King
                       : startCode == StartCode::BalancedTwoSuitsOnce ? 2
                                                                      : model::Rank::Ace;
    if (model::RankOf(card) != wanted)
        return false;
    const bool suitsOnce = startCode == StartCode::BalancedKingSuitsOnce ||
                           startCode == StartCode::BalancedAceSuitsOnce ||
                           startCode == StartCode::BalancedTwoSuitsOnce;
    int piles = 0;
    int red = 0;
    int black = 0;
    std::array<int, 4> suits{};
    bool anyBegun = false;
    const auto count = [&](CardCode code) {
        // A joker's suit cannot be told: it is left out of the balance.
        if (model::IsJoker(code) || code < 1)
            return;
        (model::IsRed(code) ? red : black) += 1;
        suits[static_cast<size_t>(model::SuitOf(code))] += 1;
    };
    for (int f = 1; f <= rules.Foundations(); ++f) {
        if (rules.FoundationStartRank(f) != startCode)
            continue;
        ++piles;
        const auto cards = rules.Cards(model::Foundation(f - 1));
        if (cards.empty())
            continue;
        anyBegun = true;
        count(cards.front());
    }
    if (!anyBegun)
        return true;
    count(card);
    const int half = piles / 2;
    if (red > half || black > half)
        return false;
    return !suitsOnce || std::all_of(suits.begin(), suits.end(), [](int n) { return n <= 1; });
}

bool SuitsDistinct(const GameContext& context, int firstFoundation, int target, CardCode card) {
    const RuleReader rules(context);
    std::array<int, 4> suits{};
    const auto count = [&suits](CardCode code) {
        if (code >= 1 && !model::IsJoker(code))
            suits[static_cast<size_t>(model::SuitOf(code))] += 1;
    };
    for (int f = firstFoundation; f < firstFoundation + FoundationsPerSet; ++f) {
        if (f == target || f > model::Slots::Foundation)
            continue;
        const PileRef pile = model::Foundation(f - 1);
        if (!rules.Empty(pile))
            count(rules.Top(pile));
    }
    count(card);
    return std::all_of(suits.begin(), suits.end(), [](int n) { return n <= 1; });
}

bool ColourBalance(const GameContext& context, int firstFoundation, CardCode card) {
    const RuleReader rules(context);
    int red = model::IsRed(card) ? 1 : 0;
    int black = 1 - red;
    for (int f = firstFoundation; f < firstFoundation + FoundationsPerSet && f <= model::Slots::Foundation;
         ++f) {
        const PileRef pile = model::Foundation(f - 1);
        if (rules.Empty(pile) || rules.Top(pile) < 1)
            continue;
        (model::IsRed(rules.Top(pile)) ? red : black) += 1;
    }
    constexpr int MostOfOneColour = 2;
    return red <= MostOfOneColour && black <= MostOfOneColour;
}

bool ExposedEnd(const GameContext& context, CardCode card) {
    const RuleReader rules(context);
    const auto pile = context.table.PileOf(card);
    if (!pile)
        return true;
    const int n = pile->slot + 1;
    if (pile->group == PileGroup::Tableau) {
        const int rowStart = (n - 1) / RowOfTen * RowOfTen + 1;
        const int place = n - rowStart;
        if (place < HalfRow)
            return PilesEmpty(rules, PileGroup::Tableau, rowStart, n - 1);
        return PilesEmpty(rules, PileGroup::Tableau, n + 1, rowStart + RowOfTen - 1);
    }
    if (pile->group == PileGroup::Reserve) {
        if (n <= HalfRow)
            return PilesEmpty(rules, PileGroup::Reserve, 1, n - 1);
        if (n <= ReserveRightHalfEnd)
            return PilesEmpty(rules, PileGroup::Reserve, n + 1, ReserveRowEnd);
    }
    return true;
}

bool RowsClear(const GameContext& context) {
    constexpr int RowOfEight = 8;
    constexpr int RowsWithSuccessor = 3;
    const RuleReader rules(context);
    if (!rules.Empty(model::Stock()) || !rules.Empty(model::Waste()))
        return CountVacancies(rules).tableau == 0;
    for (int p = 1; p <= RowsWithSuccessor * RowOfEight; ++p) {
        if (!rules.Empty(model::Tableau(p - 1)))
            continue;
        const int nextRow = (p - 1) / RowOfEight + 1;
        if (!PilesEmpty(rules, PileGroup::Tableau, nextRow * RowOfEight + 1, (nextRow + 1) * RowOfEight))
            return false;
    }
    return true;
}

int LayoutClassOf(const GameContext& context, int pile) {
    struct Groups {
        int value;
        int lastOfFirst;
        int lastOfSecond;
    };
    constexpr Groups Layouts[] = {{1, 7, 12}, {2, 5, 10}};
    const int layout = context.rules.Get(Row::LayoutGroups);
    for (const Groups& groups : Layouts) {
        if (groups.value != layout)
            continue;
        if (pile >= 1 && pile <= groups.lastOfFirst)
            return 1;
        return pile <= groups.lastOfSecond ? 2 : 0;
    }
    return 0;
}

bool LikePilesInterchangeable(const model::RuleTable& rules, PileGroup group, int count) {
    const auto uniform = [&](std::initializer_list<int> blocks) {
        for (const int block : blocks) {
            for (int pile = 1; pile < count; ++pile) {
                if (rules.Get(block, pile) != rules.Get(block, 0))
                    return false;
            }
        }
        return true;
    };
    // Game kinds of their own, redeals that gather piles in order, stock deals that may stop part
    // way along a row and the selecting games (a pyramid covers cards by place) all tell piles
    // apart by place.
    if (rules.Get(Row::SpecialGameCode) != 0 || rules.Get(Row::RedealMode) != 0 ||
        rules.Get(Row::SpecialRules) != 0)
        return false;
    switch (group) {
    case PileGroup::Foundation:
        // Foundations of finished suits take any finished suit while empty and keep it for good.
        return rules.Get(Row::FoundationSuitPattern) == 0 &&
               (rules.Get(Row::FoundationBuildCode) <= model::BuildCode::NoBuilding ||
                model::BuildCode::TakesCompleteRuns(rules.Get(Row::FoundationBuildCode))) &&
               uniform({Row::FoundationStartRank, Row::FoundationDirection, Row::FoundationBuildCode,
                        Row::FoundationFullCount});
    case PileGroup::Tableau: {
        constexpr int positional[] = {GroupSize::ExposedEndOnly, GroupSize::RowsOfTwelve,
                                      GroupSize::ByLayoutGroup};
        const int size = rules.Get(Row::GroupSizeLimit);
        return std::find(std::begin(positional), std::end(positional), size) == std::end(positional) &&
               rules.Get(Row::GroupSequenceRule) != GroupSequence::Special &&
               rules.Get(Row::TableauBuildCode) <= model::BuildCode::NoBuilding &&
               uniform({Row::TableauEmptyRule, Row::TableauDirection, Row::TableauBuildCode, Row::TableauWrap,
                        Row::StockDealsToTableau}) &&
               rules.Get(Row::StockDealsToTableau) == 0;
    }
    case PileGroup::Reserve: {
        constexpr int positional[] = {ReserveCode::KingWhileFewOnFirst, ReserveCode::SingleWhileFewOnFirst,
                                      ReserveCode::ExposedEnd, ReserveCode::QueenOfFoundationSuit,
                                      ReserveCode::RowsClear};
        const int rule = rules.Get(Row::ReserveRule);
        return std::find(std::begin(positional), std::end(positional), rule) == std::end(positional) &&
               uniform({Row::ReserveRule, Row::StockDealsToReserves}) &&
               rules.Get(Row::StockDealsToReserves) == 0;
    }
    case PileGroup::Stock:
        break;
    }
    return false;
}

} // namespace cw::engine

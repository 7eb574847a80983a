#include "engine/build_code_branches.h"

#include <array>
#include <iterator>
#include <stdexcept>

#include "engine/build_code_families.h"
#include "engine/build_codes_foundations.h"
#include "engine/build_codes_rank_steps.h"
#include "engine/build_codes_rows_and_grids.h"
#include "engine/build_codes_sources.h"
#include "engine/complete_run.h"

namespace cw::engine {

namespace {

BranchVerdict NoBuilding(const BranchQuery&) {
    return BranchVerdict::Refuse();
}

// The whole run from its King, lifted from a tableau pile onto an empty foundation.
BranchVerdict CompleteRun(const BranchQuery& query) {
    const Held& held = query.held;
    const Placement& placement = query.placement;
    if (!placement.foundation || !placement.TargetEmpty() || !held.ComesFromTableau() ||
        held.count != CompleteRunLength)
        return BranchVerdict::Refuse();
    const auto cards = query.context.table.piles.Cards(*held.source);
    if (cards.size() < static_cast<size_t>(CompleteRunLength))
        return BranchVerdict::Refuse();
    const auto run = cards.last(static_cast<size_t>(CompleteRunLength));
    return BranchVerdict::Decide(run.front() == held.card &&
                                 IsCompleteRun(query.context, placement.buildCode, run));
}

using namespace branch;

// No building, the complete runs and the codes 5-99: one line per code.
constexpr BranchEntry ListedBranches[] = {
    {model::BuildCode::NoBuilding, NoBuilding},
    {5, FoundationLadder},
    {7, OnceFirstPileAndStockEmpty},
    {11, NoQueenBesideKing},
    {12, Anything},
    {14, StepsOfTwoToFour},
    {15, StepsOfTwoToFour},
    {16, StepsOfTwoToFour},
    {17, NotFromTableau},
    {18, TableauCardsOnlyToSpaces},
    {19, NotFromTableauOrReserve},
    {20, UpAnySuitTurning},
    {model::BuildCode::AnySuitButOwn, OtherSuitThenGeneric},
    {23, UpInSuitWhileWasteEmpty},
    {24, NoKingQueenPairInSuit},
    {25, TwoApartInSuit},
    {26, OneApartOnShortPiles},
    {27, AlternateNotFromHomeOrReserve},
    {28, OneApartWithoutTurn},
    {29, UpToKingThenDown},
    {30, OneApartSettlingDirection},
    {31, DownInSuitToAce},
    {32, UpInSuitToKing},
    {33, NotFromTableauOntoShortPile},
    {34, DownAnySuit},
    {35, OneApartTurningOrGenericStart},
    {36, DownTurningAfterPrevious},
    {37, Doubling},
    {38, KingRowFromWaste},
    {39, UpToJackFromAce},
    {40, RankOfDealCount},
    {41, TwoUpInSuitTurning},
    {42, UpInSuitKingAfterPartner},
    {43, TwoUpInSuit},
    {44, UpToQueenFromAce},
    {45, KingRowBuildingDown},
    {46, UpBelowQueenByColumn},
    {47, DownNoQueenByColumn},
    {48, QueenRowFromWaste},
    {49, UpBelowQueenByColumn},
    {50, DownNoQueenByColumn},
    {51, UpBelowQueenByColumn},
    {52, DownNoQueenByColumn},
    {53, UpTurningAfterFirstFull},
    {54, DownAnySuitStartFromStock},
    {55, UpSameColourWasteFirst},
    {56, SameRankFromLaterPile},
    {57, OneApartOnceStockEmpty},
    {58, PairedFoundations},
    {60, OneApartWithoutTurn},
    {61, TwoApartWithTurns},
    {62, CourtsBesideTheirPartners},
    {63, FirstPassSidesThenInSuit},
    {64, PairedFoundations},
    {67, SpaceNotFromTableau},
    {68, OneApartTurning},
    {69, SpacesOnly},
    {70, SpaceFromGridNeighbour},
    {71, SpaceByGridJump},
    {72, JokersStandIn},
    {73, RankOfPile},
    {75, JokersStandInAndOpen},
    {76, AnyLowerRank},
    {77, FourOfEachRank},
    {78, UpInSuitTurningFromAce},
    {79, ThirteenthFromOwnReserve},
    {80, OneApartInSuitNotFromTableau},
    {81, OneApartInSuitOnReserve},
    {82, InSuitOnceStockAndWasteEmpty},
    {83, DownClosingAtOwnRank},
    {86, UpInSuitCycle},
    {87, DownInSuitCycle},
    {91, StepOfOneOrTwo},
    {92, AceOnly},
    {93, KeyRankPiles},
    {94, DownAlternateReservesInTurn},
    {95, UpInSuitReservesInTurn},
    {96, InSuitSetsDistinct},
    {97, StepOfFoundationAbove},
    {98, UpInSuitSevenOnAce},
    {99, UpInSuitFromFirstRowRowsClear},
    {model::BuildCode::CompleteSuit, CompleteRun},
    {model::BuildCode::CompleteAlternating, CompleteRun},
    {model::BuildCode::OneApartKingStops, OneApartWithoutTurn},
};

// A code listed twice would lose one of its branches without a word.
constexpr bool EachCodeOnce() {
    for (size_t i = 0; i < std::size(ListedBranches); ++i) {
        for (size_t j = i + 1; j < std::size(ListedBranches); ++j) {
            if (ListedBranches[i].code == ListedBranches[j].code)
                return false;
        }
    }
    return true;
}
static_assert(EachCodeOnce(), "a build code has two branches");

std::span<const BranchEntry> ListedFamily() {
    return ListedBranches;
}

// Every family of registered codes; a game's rule comes in by adding its entry to a family, a new
// family by adding its line here.
using Family = std::span<const BranchEntry> (*)();
constexpr Family Families[] = {
    ListedFamily,     FeedingPileBranches,   CappedStepBranches,
    SequenceBranches, FoundationSetBranches, LayoutBranches,
};

constexpr size_t CodeSlots = 256;
using BranchTable = std::array<BuildCodeBranch, CodeSlots>;

// Looked up by code: the judgement asks for every candidate target.
const BranchTable& Branches() {
    static const BranchTable table = [] {
        BranchTable byCode{};
        for (const Family family : Families) {
            for (const BranchEntry& entry : family()) {
                if (entry.code < 0 || static_cast<size_t>(entry.code) >= CodeSlots ||
                    byCode[static_cast<size_t>(entry.code)])
                    throw std::logic_error("build code registered twice or out of range");
                byCode[static_cast<size_t>(entry.code)] = entry.branch;
            }
        }
        return byCode;
    }();
    return table;
}

// The codes that have a rule of their own. The codes between them (6, 8-10, 13, 22, 59, 65, 66,
// 74, 84, 85, 88-90, 103, 107, 119, 145, 146, 154, 161, 180) build by the generic rule.
constexpr auto CodesWithOwnRule = [] {
    std::array<bool, 256> codes{};
    constexpr std::pair<int, int> Ranges[] = {
        {4, 5},     {7, 7},     {11, 12},   {14, 21},   {23, 58},   {60, 64},
        {67, 73},   {75, 83},   {86, 87},   {91, 102},  {104, 106}, {108, 118},
        {120, 144}, {147, 153}, {155, 160}, {162, 179}, {181, 188},
    };
    for (const auto& [first, last] : Ranges) {
        for (int code = first; code <= last; ++code)
            codes[static_cast<size_t>(code)] = true;
    }
    return codes;
}();

bool HasOwnRule(int code) {
    return code >= 0 && code < static_cast<int>(CodesWithOwnRule.size()) &&
           CodesWithOwnRule[static_cast<size_t>(code)];
}

} // namespace

BuildCodeBranch FindBuildCodeBranch(int buildCode) {
    if (buildCode < 0 || static_cast<size_t>(buildCode) >= CodeSlots)
        return nullptr;
    return Branches()[static_cast<size_t>(buildCode)];
}

BuildCodeKind KindOfBuildCode(int buildCode) {
    if (FindBuildCodeBranch(buildCode))
        return BuildCodeKind::Registered;
    return HasOwnRule(buildCode) ? BuildCodeKind::Unregistered : BuildCodeKind::Generic;
}

bool ReadsPilePlace(int buildCode) {
    return buildCode != model::BuildCode::NoBuilding && HasOwnRule(buildCode);
}

std::optional<BranchVerdict> JudgeSpecialBuildCode(const BranchQuery& query) {
    const int code = query.placement.buildCode;
    if (const BuildCodeBranch branch = FindBuildCodeBranch(code))
        return branch(query);
    if (HasOwnRule(code))
        return BranchVerdict::Refuse();
    return std::nullopt;
}

} // namespace cw::engine

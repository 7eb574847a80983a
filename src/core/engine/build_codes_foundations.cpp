#include "engine/build_codes_foundations.h"

#include <algorithm>

#include "engine/build_code_queries.h"
#include "engine/joker_foundations.h"

namespace cw::engine::branch {

namespace {

constexpr int FullSuit = model::Card::RanksPerSuit;
constexpr int GameWithCourtsBeside = 30;

CardCode BottomOf(const BranchQuery& q, PileRef pile) {
    const auto cards = CardsOf(q, pile);
    return cards.empty() ? model::Card::NoCard : cards.front();
}

int FoundationSize(const BranchQuery& q, int n) {
    return n >= 1 && n <= Rules(q).Foundations() ? Size(q, model::Foundation(n - 1)) : 0;
}

bool HoldsRank(std::span<const CardCode> cards, int rank) {
    return std::any_of(cards.begin(), cards.end(),
                       [rank](CardCode code) { return model::RankOf(code) == rank; });
}

} // namespace

// Each foundation keeps to the suit it began with and takes a rank only once the foundation before
// it holds that rank.
BranchVerdict FoundationLadder(const BranchQuery& q) {
    const int n = Pile(q);
    if (n > 1 && !HoldsRank(CardsOf(q, model::Foundation(n - 2)), CardRank(q)))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    return BranchVerdict::Decide(SameSuit(BottomOf(q, q.placement.Target()), q.held.card));
}

// A foundation built up to its King takes a second King and then builds down again.
BranchVerdict UpToKingThenDown(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BalancedStart(q.context, q.placement.startRule, q.held.card));
    if (!InSuitWithTop(q))
        return BranchVerdict::Refuse();
    const int size = Size(q, q.placement.Target());
    if (size < FullSuit)
        return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, false));
    if (size == FullSuit)
        return BranchVerdict::Decide(CardRank(q) == model::Rank::King);
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict DownTurningAfterPrevious(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q) && (Pile(q) == 1 || FoundationBegun(q, Pile(q) - 1)));
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), -1, true));
}

BranchVerdict TwoUpInSuitTurning(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q) && SuitsDistinctInSet(q));
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 2, true));
}

BranchVerdict UpInSuitKingAfterPartner(const BranchQuery& q) {
    constexpr int PartnerDistance = 6;
    if (TargetEmpty(q) || !InSuitWithTop(q) || !Steps(TopRank(q), CardRank(q), 1, false))
        return BranchVerdict::Refuse();
    if (CardRank(q) != model::Rank::King)
        return BranchVerdict::Accept();
    const int partner = Pile(q) + PartnerDistance;
    return BranchVerdict::Decide(FoundationBegun(q, partner) &&
                                 model::RankOf(Rules(q).Top(model::Foundation(partner - 1))) ==
                                     model::Rank::King);
}

namespace {

// Codes whose foundation n also needs a tableau pile begun (and, for the second code, the card in
// that pile's bottom suit).
struct ColumnNeed {
    int needsPileCode;
    int needsSuitCode;
    int pileOffset; // the tableau pile is n + offset
};

bool ColumnAllows(const BranchQuery& q, const ColumnNeed& need) {
    const int code = q.placement.buildCode;
    if (code != need.needsPileCode && code != need.needsSuitCode)
        return true;
    const int pile = Pile(q) + need.pileOffset;
    if (!TableauBegun(q, pile))
        return false;
    return code != need.needsSuitCode || SameSuit(BottomOf(q, model::Tableau(pile - 1)), q.held.card);
}

} // namespace

BranchVerdict UpBelowQueenByColumn(const BranchQuery& q) {
    constexpr ColumnNeed Need{49, 51, 0};
    if (!ColumnAllows(q, Need))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    return BranchVerdict::Decide(CardRank(q) < model::Rank::Queen &&
                                 Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict DownNoQueenByColumn(const BranchQuery& q) {
    constexpr int ColumnsBefore = 8;
    constexpr ColumnNeed Need{50, 52, -ColumnsBefore};
    if (!ColumnAllows(q, Need))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    return BranchVerdict::Decide(CardRank(q) != model::Rank::Queen &&
                                 Steps(TopRank(q), CardRank(q), -1, true));
}

BranchVerdict UpTurningAfterFirstFull(const BranchQuery& q) {
    if (Pile(q) != 1 && FoundationSize(q, 1) != FullSuit)
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, true));
}

namespace {

constexpr int PairSize = 2;
constexpr int PairedCount = 4;

// The first foundation of the other pair of 1-2 and 3-4.
int PairStart(int n) {
    return n <= PairSize ? 1 : PairSize + 1;
}

// Starting a foundation: Aces on 1-2 and Kings on 3-4, the colour of the own pair's begun
// foundation, the other colour from the other pair's, four different suits.
bool PairedStartFits(const BranchQuery& q) {
    const int n = Pile(q);
    if (n > PairedCount)
        return false;
    const int start = n <= PairSize ? model::Rank::Ace : model::Rank::King;
    if (CardRank(q) != start)
        return false;
    const int own = PairStart(n);
    const int other = own == 1 ? PairSize + 1 : 1;
    for (int f = own; f < own + PairSize; ++f) {
        if (FoundationBegun(q, f)) {
            if (!SameColour(Rules(q).Top(model::Foundation(f - 1)), q.held.card))
                return false;
            break;
        }
    }
    for (int f = other; f < other + PairSize; ++f) {
        if (FoundationBegun(q, f) && SameColour(Rules(q).Top(model::Foundation(f - 1)), q.held.card))
            return false;
    }
    return SuitsDistinct(q.context, 1, n, q.held.card);
}

} // namespace

BranchVerdict PairedFoundations(const BranchQuery& q) {
    constexpr int FedColumnsFirst = 5;
    constexpr int FedColumnsLast = 8;
    const auto source = TableauSource(q.held);
    if (!Empty(q, model::Stock()) && source && *source >= FedColumnsFirst && *source <= FedColumnsLast &&
        Pile(q) != *source - PairedCount)
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(PairedStartFits(q));
    const int step = q.placement.direction == model::Direction::Up ? 1 : -1;
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), step, false));
}

namespace {

// The card of this suit and rank lies on top of a tableau pile or of the waste.
bool ShowsOnTop(const BranchQuery& q, int suit, int rank) {
    const auto shows = [&](PileRef pile) {
        if (Empty(q, pile))
            return false;
        const CardCode top = Rules(q).Top(pile);
        return model::SuitOf(top) == suit && model::RankOf(top) == rank;
    };
    if (shows(model::Waste()))
        return true;
    for (int p = 1; p <= Rules(q).TableauPiles(); ++p) {
        if (shows(model::Tableau(p - 1)))
            return true;
    }
    return false;
}

} // namespace

// Jacks and Kings begin foundations only while the card they pair with (the Ace for a Jack, the
// Queen for a King) is in sight; Aces and Queens never go home.
BranchVerdict CourtsBesideTheirPartners(const BranchQuery& q) {
    if (Rules(q).Get(model::Row::SpecialGameCode) != GameWithCourtsBeside)
        return BranchVerdict::Refuse();
    const int rank = CardRank(q);
    if (rank == model::Rank::Ace || rank == model::Rank::Queen)
        return BranchVerdict::Refuse();
    if (rank == model::Rank::Jack || rank == model::Rank::King) {
        if (!TargetEmpty(q) || q.placement.baseRank != rank)
            return BranchVerdict::Refuse();
        const int partner = rank == model::Rank::Jack ? model::Rank::Ace : model::Rank::Queen;
        return BranchVerdict::Decide(ShowsOnTop(q, model::SuitOf(q.held.card), partner));
    }
    if (TargetEmpty(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict JokersStandIn(const BranchQuery& q) {
    return BranchVerdict::Decide(JokerFoundationAccepts(q.context, q.held, q.placement, false));
}

BranchVerdict JokersStandInAndOpen(const BranchQuery& q) {
    return BranchVerdict::Decide(JokerFoundationAccepts(q.context, q.held, q.placement, true));
}

BranchVerdict ThirteenthFromOwnReserve(const BranchQuery& q) {
    const bool thirteenth = Size(q, q.placement.Target()) == FullSuit - 1;
    const bool fromOwnReserve = q.held.source && *q.held.source == model::Reserve(Pile(q) - 1);
    if (thirteenth != fromOwnReserve || (q.held.ComesFromReserve() && !fromOwnReserve))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, true));
}

// Foundation n is finished once it is built down to rank n; foundation 7 holds a whole suit.
BranchVerdict DownClosingAtOwnRank(const BranchQuery& q) {
    constexpr int WholeSuitFoundation = 7;
    if (TargetEmpty(q))
        return BranchVerdict::Refuse();
    const bool closed =
        Pile(q) == WholeSuitFoundation ? Size(q, q.placement.Target()) >= FullSuit : TopRank(q) == Pile(q);
    return BranchVerdict::Decide(!closed && Steps(TopRank(q), CardRank(q), -1, true));
}

BranchVerdict InSuitSetsDistinct(const BranchQuery& q) {
    if (TargetEmpty(q) && !SuitsDistinctInSet(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

// The first half of the foundations shows the steps: foundation n of the second half steps by the
// rank of the bottom card of the foundation half a row before it.
BranchVerdict StepOfFoundationAbove(const BranchQuery& q) {
    constexpr int MostCards = 11;
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    const int stepPile = Pile(q) - Rules(q).Foundations() / 2;
    if (stepPile < 1 || !FoundationBegun(q, stepPile) || Size(q, q.placement.Target()) >= MostCards)
        return BranchVerdict::Refuse();
    int wanted = TopRank(q) + model::RankOf(BottomOf(q, model::Foundation(stepPile - 1)));
    if (wanted > FullSuit)
        wanted -= FullSuit;
    return BranchVerdict::Decide(CardRank(q) == wanted);
}

} // namespace cw::engine::branch

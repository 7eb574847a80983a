#include "engine/build_codes_rank_steps.h"

#include "engine/build_code_queries.h"

namespace cw::engine::branch {

namespace {

constexpr int KingQueenTurnsPerPile = 13; // a foundation built once round by twos
constexpr int ShortPile = 3;
constexpr int DoublingKingAfter = 47;
constexpr int CardsPerRankOfFour = 4;
constexpr int StrippedStepOverTwoToSix = 7;
constexpr int Thirteen = model::Card::RanksPerSuit;

bool Is(int rank, int wanted) {
    return rank == wanted;
}

// An empty target judged "by the same rule with the top rank -1": in practice nothing fits.
BranchVerdict EmptyRefuses() {
    return BranchVerdict::Refuse();
}

} // namespace

int NextSuitInCycle(int suit) {
    namespace Suit = model::Suit;
    switch (suit) {
    case Suit::Hearts:
        return Suit::Clubs;
    case Suit::Clubs:
        return Suit::Diamonds;
    case Suit::Diamonds:
        return Suit::Spades;
    default:
        return Suit::Hearts;
    }
}

BranchVerdict NoQueenBesideKing(const BranchQuery& q) {
    if (Is(CardRank(q), model::Rank::Queen) &&
        (Is(TopRank(q), model::Rank::King) || Is(TopRank(q), model::Rank::Jack)))
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

// Calculation's foundations: by twos, threes or fours whatever the suit, going on past the King.
BranchVerdict StepsOfTwoToFour(const BranchQuery& q) {
    constexpr int FirstCode = 14;
    constexpr int FirstStep = 2;
    if (TargetEmpty(q))
        return EmptyRefuses();
    const int step = q.placement.buildCode - FirstCode + FirstStep;
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), step, true));
}

BranchVerdict UpAnySuitTurning(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, true));
}

BranchVerdict OtherSuitThenGeneric(const BranchQuery& q) {
    if (!TargetEmpty(q) && InSuitWithTop(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(q.placement.buildCode);
}

BranchVerdict NoKingQueenPairInSuit(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(q.placement.buildCode);
    const int top = TopRank(q);
    const int card = CardRank(q);
    if ((Is(top, model::Rank::Queen) && Is(card, model::Rank::King)) ||
        (Is(top, model::Rank::King) && Is(card, model::Rank::Queen)))
        return BranchVerdict::Refuse();
    if (!InSuitWithTop(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(q.placement.buildCode);
}

namespace {

bool TwoApartByDirection(const BranchQuery& q) {
    const int step = q.placement.direction == model::Direction::Up ? 2 : -2;
    return InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), step, false);
}

} // namespace

BranchVerdict TwoApartInSuit(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(q.placement.buildCode);
    return BranchVerdict::Decide(TwoApartByDirection(q));
}

// Odd ranks then even ones by twos: the turns from King to 2 and from Queen to Ace close the first
// round; a pile that has gone round once builds on by single steps.
BranchVerdict TwoApartWithTurns(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(model::BuildCode::InSuit);
    if (TwoApartByDirection(q))
        return BranchVerdict::Accept();
    if (Size(q, q.placement.Target()) >= KingQueenTurnsPerPile)
        return BranchVerdict::Generic(model::BuildCode::InSuit);
    const int top = TopRank(q);
    const int card = CardRank(q);
    const bool turn = (Is(top, model::Rank::King) && Is(card, 2)) ||
                      (Is(top, model::Rank::Queen) && Is(card, model::Rank::Ace));
    return BranchVerdict::Decide(turn && InSuitWithTop(q));
}

BranchVerdict OneApartOnShortPiles(const BranchQuery& q) {
    if (TargetEmpty(q)) {
        const int rule = q.placement.startRule;
        if (rule == model::Rank::King)
            return BranchVerdict::Decide(Is(CardRank(q), model::Rank::King));
        return BranchVerdict::Decide(rule == StartCode::AnyCard);
    }
    if (Size(q, q.placement.Target()) >= ShortPile)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(OneApart(q, false));
}

BranchVerdict OneApartWithoutTurn(const BranchQuery& q) {
    constexpr int InSuitCode = 60;
    if (TargetEmpty(q))
        return BranchVerdict::Accept();
    if (q.placement.buildCode == InSuitCode && !InSuitWithTop(q))
        return BranchVerdict::Refuse();
    if (q.placement.buildCode == model::BuildCode::OneApartKingStops && Is(TopRank(q), model::Rank::King))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(OneApart(q, false));
}

// The first card laid on a single card chooses the pile's way; from then on it keeps to it.
BranchVerdict OneApartSettlingDirection(const BranchQuery& q) {
    if (TargetEmpty(q) || !InSuitWithTop(q))
        return BranchVerdict::Refuse();
    const auto cards = TargetCards(q);
    if (q.placement.foundation || cards.size() < 2)
        return BranchVerdict::Decide(OneApart(q, false));
    const bool up = model::RankOf(cards[cards.size() - 2]) < model::RankOf(cards.back());
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), up ? 1 : -1, false));
}

BranchVerdict DownInSuitToAce(const BranchQuery& q) {
    if (TargetEmpty(q))
        return EmptyRefuses();
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict UpInSuitToKing(const BranchQuery& q) {
    if (TargetEmpty(q))
        return EmptyRefuses();
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict DownAnySuit(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(q.placement.buildCode);
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict OneApartTurningOrGenericStart(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(q.placement.buildCode);
    return BranchVerdict::Decide(OneApart(q, true));
}

// Each card doubles the rank of the one below, counted round thirteen; the Kings, which doubling
// never reaches, close the foundation at the end.
BranchVerdict Doubling(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Generic(q.placement.buildCode);
    if (Is(CardRank(q), model::Rank::King))
        return BranchVerdict::Decide(Size(q, model::Foundation(0)) > DoublingKingAfter);
    return BranchVerdict::Decide(CardRank(q) == 2 * TopRank(q) % Thirteen);
}

BranchVerdict UpToJackFromAce(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(CardRank(q) < model::Rank::Queen &&
                                 Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict TwoUpInSuit(const BranchQuery& q) {
    if (TargetEmpty(q))
        return EmptyRefuses();
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 2, false));
}

BranchVerdict UpToQueenFromAce(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(CardRank(q) < model::Rank::King && Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict DownAnySuitStartFromStock(const BranchQuery& q) {
    if (TargetEmpty(q)) {
        if (q.held.ComesFromReserve() || q.held.ComesFromTableau())
            return BranchVerdict::Refuse();
        const int rule = q.placement.startRule;
        return BranchVerdict::Decide(rule == StartCode::AnyCard || Is(CardRank(q), rule));
    }
    const bool turns = !q.placement.foundation && Rules(q).Get(model::Row::TableauWrap, Pile(q) - 1) == 1;
    if (turns && Is(TopRank(q), model::Rank::Ace))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::King));
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), -1, false));
}

// While the waste holds a single card it must be played first; a fuller waste holds up the piles.
BranchVerdict UpSameColourWasteFirst(const BranchQuery& q) {
    const int waste = Size(q, model::Waste());
    if (waste > 1 || (waste == 1 && q.held.card != Rules(q).Top(model::Waste())))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q)) {
        const int rule = q.placement.startRule;
        return BranchVerdict::Decide(rule == StartCode::AnyCard || Is(CardRank(q), rule));
    }
    return BranchVerdict::Decide(SameColour(q.placement.top, q.held.card) &&
                                 Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict OneApartTurning(const BranchQuery& q) {
    if (TargetEmpty(q))
        return EmptyRefuses();
    return BranchVerdict::Decide(OneApart(q, true));
}

BranchVerdict RankOfPile(const BranchQuery& q) {
    return BranchVerdict::Decide(Is(CardRank(q), Pile(q)));
}

BranchVerdict AnyLowerRank(const BranchQuery& q) {
    return BranchVerdict::Decide(TargetEmpty(q) || CardRank(q) < TopRank(q));
}

BranchVerdict FourOfEachRank(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(CardRank(q) == Size(q, q.placement.Target()) / CardsPerRankOfFour + 1);
}

BranchVerdict UpInSuitTurningFromAce(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 1, true));
}

namespace {

bool FollowsInCycle(const BranchQuery& q, int step) {
    return model::SuitOf(q.held.card) == NextSuitInCycle(model::SuitOf(q.placement.top)) &&
           Steps(TopRank(q), CardRank(q), step, false);
}

} // namespace

BranchVerdict UpInSuitCycle(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
    return BranchVerdict::Decide(FollowsInCycle(q, 1));
}

BranchVerdict DownInSuitCycle(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(FollowsInCycle(q, -1));
}

// The first foundation to take a second card fixes the step for every foundation.
BranchVerdict StepOfOneOrTwo(const BranchQuery& q) {
    if (TargetEmpty(q))
        return EmptyRefuses();
    const RuleReader rules = Rules(q);
    for (int f = 1; f <= rules.Foundations(); ++f) {
        const auto cards = rules.Cards(model::Foundation(f - 1));
        if (cards.size() < 2)
            continue;
        const int step =
            ((model::RankOf(cards[1]) - model::RankOf(cards[0])) % Thirteen + Thirteen) % Thirteen;
        return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), step, true));
    }
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, true) ||
                                 Steps(TopRank(q), CardRank(q), 2, true));
}

BranchVerdict AceOnly(const BranchQuery& q) {
    return BranchVerdict::Decide(Is(CardRank(q), model::Rank::Ace));
}

// The piquet pack has no 2 to 6: the 7 follows the Ace.
BranchVerdict UpInSuitSevenOnAce(const BranchQuery& q) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(BaseRankFits(q));
    if (!InSuitWithTop(q))
        return BranchVerdict::Refuse();
    if (Is(TopRank(q), model::Rank::Ace) && Is(CardRank(q), StrippedStepOverTwoToSix))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), 1, false));
}

} // namespace cw::engine::branch

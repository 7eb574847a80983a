#include "engine/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/move_validation.h"
#include "engine/position_state.h"
#include "engine/solver_ring_card.h"
#include "engine/stock.h"
#include "engine/win_loss.h"

namespace cw::engine {

namespace {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;
namespace Row = model::Row;

bool IsWon(const GameContext& game) {
    return game.counters.winFlag || IsGameWon(game);
}

// The per-pile rows that make two empty piles of a group behave alike.
bool SameRules(const GameContext& game, PileRef a, PileRef b) {
    if (a.group != b.group)
        return false;
    if (a.group == PileGroup::Reserve)
        return game.rules.Get(Row::ReserveRule, a.slot) == game.rules.Get(Row::ReserveRule, b.slot);
    const auto sameRows = [&](std::initializer_list<int> blocks) {
        return std::all_of(blocks.begin(), blocks.end(), [&](int block) {
            return game.rules.Get(block, a.slot) == game.rules.Get(block, b.slot);
        });
    };
    if (a.group == PileGroup::Foundation)
        return sameRows({Row::FoundationStartRank, Row::FoundationDirection, Row::FoundationBuildCode,
                         Row::FoundationFullCount});
    return a.group == PileGroup::Tableau &&
           sameRows({Row::TableauEmptyRule, Row::TableauDirection, Row::TableauBuildCode, Row::TableauWrap});
}

// Whether a card lies on the one below it as the pile's own building method would put it.
bool InSequence(const GameContext& game, int pile, CardCode below, CardCode above) {
    const int step = model::RankOf(below) - model::RankOf(above);
    const int direction = game.rules.Get(Row::TableauDirection, pile);
    const bool rankFits = direction == model::Direction::Down ? step == 1
                          : direction == model::Direction::Up ? step == -1
                                                              : step == 1 || step == -1;
    if (!rankFits)
        return false;
    switch (game.rules.Get(Row::TableauBuildCode, pile)) {
    case model::BuildCode::InSuit:
        return model::SuitOf(below) == model::SuitOf(above);
    case model::BuildCode::SameColour:
        return model::IsRed(below) == model::IsRed(above);
    case model::BuildCode::AlternateColours:
        return model::IsRed(below) != model::IsRed(above);
    default:
        return true;
    }
}

bool AllTableauBuildsDown(const GameContext& game) {
    for (int pile = 0; pile < game.table.shape.tableau; ++pile) {
        if (game.rules.Get(Row::TableauDirection, pile) != model::Direction::Down)
            return false;
    }
    return true;
}

bool UniformTableau(const GameContext& game) {
    for (int pile = 1; pile < game.table.shape.tableau; ++pile) {
        if (game.rules.Get(Row::TableauBuildCode, pile) != game.rules.Get(Row::TableauBuildCode, 0))
            return false;
    }
    return true;
}

// No card could ever want to be put on this one: every card that would build on it on the tableau
// is already on a foundation.
bool SafeToFoundation(const GameContext& game, CardCode card, bool uniformTableau) {
    const int rank = model::RankOf(card);
    if (rank <= 2)
        return true;
    for (const PileRef pile : game.table.ActivePiles()) {
        if (pile.group == PileGroup::Foundation)
            continue;
        for (const CardCode code : game.table.piles.Cards(pile)) {
            const bool couldBuild =
                uniformTableau ? InSequence(game, 0, card, code) : model::RankOf(code) == rank - 1;
            if (couldBuild)
                return false;
        }
    }
    return true;
}

// Whether every tableau pile builds down in alternating colours and one deck's suits each go to one
// foundation from the Ace up: then how far each suit is home tells which cards may still be wanted.
bool PlainAlternatingGame(const GameContext& game) {
    const auto everyPile = [&](PileGroup group, int block, int value) {
        for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
            if (game.rules.Get(block, slot) != value)
                return false;
        }
        return true;
    };
    return game.rules.Get(Row::DeckSize) == model::Card::CardsPerDeck &&
           game.table.ActiveCount(PileGroup::Foundation) == 4 && game.rules.Get(Row::SpecialGameCode) == 0 &&
           everyPile(PileGroup::Foundation, Row::FoundationBuildCode, model::BuildCode::InSuit) &&
           everyPile(PileGroup::Foundation, Row::FoundationDirection, model::Direction::Up) &&
           everyPile(PileGroup::Foundation, Row::FoundationStartRank, model::Rank::Ace) &&
           everyPile(PileGroup::Tableau, Row::TableauBuildCode, model::BuildCode::AlternateColours) &&
           everyPile(PileGroup::Tableau, Row::TableauDirection, model::Direction::Down) &&
           everyPile(PileGroup::Tableau, Row::TableauWrap, 0);
}

// In such a game a card may go home for good once both Twos... more generally once the cards of
// the other colour one rank lower can go home themselves and nothing of its own colour two ranks
// lower still needs them to build on: then no card will ever want to lie on it.
bool NobodyWillWantIt(const GameContext& game, CardCode card) {
    std::array<int, 4> home{}; // the rank home of each suit
    for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Foundation); ++slot) {
        const CardCode top = game.table.piles.Top(model::Foundation(slot));
        if (model::IsRealCard(top) && !model::IsJoker(top))
            home[static_cast<size_t>(model::SuitOf(top))] = model::RankOf(top);
    }
    const int rank = model::RankOf(card);
    const int suit = model::SuitOf(card);
    for (int other = model::Suit::Hearts; other <= model::Suit::Spades; ++other) {
        if (other == suit)
            continue;
        const bool otherColour = model::IsRed(model::CodeOf(other, 1)) != model::IsRed(card);
        if (home[static_cast<size_t>(other)] < rank - (otherColour ? 2 : 3))
            return false;
    }
    return true;
}

// The actions of a position worth trying: a safe foundation move alone when there is one.
struct WorthTrying {
    std::vector<PlayAction> actions;
    bool forced = false;
};

class Orderer {
public:
    explicit Orderer(const GameContext& game)
        : game_(game), buildsDown_(AllTableauBuildsDown(game)), uniform_(UniformTableau(game)),
          alternating_(PlainAlternatingGame(game)) {}

    // Which waiting position goes first is the estimate's business; here only moves that lead
    // nowhere new are dropped.
    WorthTrying Select(const std::vector<PlayAction>& actions) const {
        WorthTrying worth;
        for (const PlayAction& action : actions) {
            if (Redundant(action, worth.actions))
                continue;
            if (IsForced(action))
                return {{action}, true};
            worth.actions.push_back(action);
        }
        return worth;
    }

    // A card taken back from a foundation, or a run moved from a face-up card it follows in
    // sequence to another pile, rarely helps; such moves mostly shuffle equal positions.
    bool Aimless(const PlayAction& action) const {
        if (action.IsMove() && action.source && action.source->group == PileGroup::Foundation)
            return true;
        if (!action.IsMove() || !action.source || action.source->group != PileGroup::Tableau ||
            action.target->group == PileGroup::Foundation)
            return false;
        const auto cards = game_.table.piles.Cards(*action.source);
        const int below = static_cast<int>(cards.size()) - RunSize(action) - 1;
        if (below < 0)
            return false;
        const CardCode beneath = cards[static_cast<size_t>(below)];
        return !game_.table.IsFaceDown(beneath) &&
               InSequence(game_, action.source->slot, beneath, action.card);
    }

private:
    bool TargetEmpty(const PlayAction& action) const { return game_.table.piles.Empty(*action.target); }
    int RunSize(const PlayAction& action) const {
        const auto cards = game_.table.piles.Cards(*action.source);
        const auto at = std::find(cards.begin(), cards.end(), action.card);
        return static_cast<int>(cards.end() - at);
    }
    bool LiftsWholePile(const PlayAction& action) const {
        return action.source && RunSize(action) == game_.table.piles.Size(*action.source);
    }
    // Moves that lead where another listed move already leads: a whole pile onto an empty pile
    // of the same kind, or the same card onto a second empty pile that behaves like the first.
    bool Redundant(const PlayAction& action, const std::vector<PlayAction>& kept) const {
        if (!action.IsMove() || !TargetEmpty(action))
            return false;
        if (LiftsWholePile(action) && SameRules(game_, *action.source, *action.target))
            return true;
        return std::any_of(kept.begin(), kept.end(), [&](const PlayAction& other) {
            return other.card == action.card && other.IsMove() && TargetEmpty(other) &&
                   SameRules(game_, *other.target, *action.target);
        });
    }

    bool IsForced(const PlayAction& action) const {
        return buildsDown_ && action.IsMove() && action.target->group == PileGroup::Foundation &&
               action.source && action.source->group != PileGroup::Foundation && RunSize(action) == 1 &&
               (SafeToFoundation(game_, action.card, uniform_) ||
                (alternating_ && NobodyWillWantIt(game_, action.card)));
    }

    const GameContext& game_;
    bool buildsDown_;
    bool uniform_;
    bool alternating_;
};

// How far a position looks from a win: cards still to go to the foundations, face-down cards,
// cards lying on a lower card (which must leave first) and cards out of sequence count against
// it, empty piles for it. Lower is better.
class Estimate {
public:
    // What the rules of the game kind say about the estimate, read once per search.
    explicit Estimate(const GameContext& game)
        : buryingCounts_(game.rules.Get(Row::DealCount) != -1),
          stockDealsOnPiles_(game.rules.Get(Row::StockClickMode) != 1),
          spacesWaitForStock_(StockDealWaitsForFullTableau(game)) {}

    int Distance(const GameContext& game) const;

private:
    static constexpr int PerCard = 10, FaceDown = 30, OnLowerCard = 15, OutOfSequence = 2,
                         UnturnedStockCard = 12;
    static constexpr int EmptyTableau = 25, EmptyOther = 25;

    // With unlimited passes the stock comes round again; otherwise a low card buried in the waste
    // stays buried until the cards on it leave.
    bool buryingCounts_;
    // A stock dealt onto the piles will bury what lies there: its cards count as lying on lower
    // cards already, so that dealing is no loss in itself.
    bool stockDealsOnPiles_;
    // Where the stock deals only onto a full tableau, a space is a debt until the stock is out.
    bool spacesWaitForStock_;
};

int Estimate::Distance(const GameContext& game) const {
    const int emptyTableau =
        spacesWaitForStock_ && !game.table.piles.Empty(model::Stock()) ? -PerCard : EmptyTableau;
    int distance = 0;
    for (const PileRef pile : game.table.ActivePiles()) {
        const auto cards = game.table.piles.Cards(pile);
        if (pile.group == PileGroup::Foundation)
            continue;
        if (cards.empty() && pile.group != PileGroup::Stock) {
            distance -= pile.group == PileGroup::Tableau ? emptyTableau : EmptyOther;
            continue;
        }
        int lowestBelow = model::Card::Highest;
        for (size_t i = 0; i < cards.size(); ++i) {
            const int rank = model::RankOf(cards[i]);
            distance += PerCard;
            if (pile == model::Stock()
                    ? stockDealsOnPiles_
                    : rank > lowestBelow && (pile.group != PileGroup::Stock || buryingCounts_))
                distance += OnLowerCard;
            lowestBelow = std::min(lowestBelow, rank);
            if (game.table.IsFaceDown(cards[i])) {
                // A stock that comes round again is best turned early to show what it holds; one
                // gone through once is spent for good, so it presses on only gently.
                distance += pile.group != PileGroup::Stock || !buryingCounts_ ? FaceDown : UnturnedStockCard;
            } else if (pile.group == PileGroup::Tableau && i > 0 &&
                       !InSequence(game, pile.slot, cards[i - 1], cards[i]))
                distance += OutOfSequence;
        }
    }
    return distance;
}

// The keys of the positions seen: open addressing in one array, as a node-based set spends most of
// a search on allocation and cache misses.
class PositionKeySet {
public:
    // False when the key was there already.
    bool Insert(std::size_t key) {
        if (key == Empty)
            key = 1;
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        if (!Place(slots_, key))
            return false;
        ++count_;
        return true;
    }

private:
    static constexpr std::size_t Empty = 0;

    static bool Place(std::vector<std::size_t>& slots, std::size_t key) {
        const size_t mask = slots.size() - 1;
        for (size_t at = (key * 0x9e3779b97f4a7c15ull) >> 20 & mask;; at = (at + 1) & mask) {
            if (slots[at] == key)
                return false;
            if (slots[at] == Empty) {
                slots[at] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<std::size_t> bigger(std::max<size_t>(1024, slots_.size() * 2), Empty);
        for (const std::size_t key : slots_) {
            if (key != Empty)
                Place(bigger, key);
        }
        slots_ = std::move(bigger);
    }

    std::vector<std::size_t> slots_;
    size_t count_ = 0;
};

// Positions that differ only in the order of interchangeable piles (free cells, columns, empty
// foundations filled in another order) lead to the same games; the search counts them once.
// Likewise, when the stock turns one card at a time through unlimited passes and nothing else
// tells the turns apart, clicks only rotate one ring of cards (the waste from the bottom, then the
// stock from the top): every point of the ring is reached by clicking alone.
class SearchKey {
public:
    explicit SearchKey(const GameContext& game) : stockRotates_(StockTurnsAsOneRing(game.rules)) {
        for (const PileGroup group : Groups)
            interchangeable_[Index(group)] =
                LikePilesInterchangeable(game.rules, group, game.table.ActiveCount(group));
    }

    std::size_t operator()(const GameContext& game) {
        if (!stockRotates_ &&
            std::none_of(interchangeable_.begin(), interchangeable_.end(), [](bool like) { return like; }))
            return PositionKey(game);
        std::uint64_t hash = 0;
        for (const PileGroup group : Groups) {
            pileHashes_.clear();
            if (group == PileGroup::Stock && stockRotates_) {
                pileHashes_.push_back(RingHash(game.table));
                pileHashes_.push_back(PileHash(game.table, model::SecondWaste()));
            } else {
                for (int slot = 0; slot < game.table.ActiveCount(group); ++slot)
                    pileHashes_.push_back(PileHash(game.table, {group, slot}));
            }
            if (interchangeable_[Index(group)])
                std::sort(pileHashes_.begin(), pileHashes_.end());
            for (const std::uint64_t pileHash : pileHashes_)
                hash = Mix(hash, pileHash);
            hash = Mix(hash, static_cast<std::uint64_t>(group) + 1);
        }
        return PositionKeyOf(game, hash);
    }

private:
    static constexpr PileGroup Groups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau,
                                           PileGroup::Reserve};
    static size_t Index(PileGroup group) { return static_cast<size_t>(group); }

    static std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
        hash = (hash ^ value) * 0x9e3779b97f4a7c15ull;
        return hash ^ (hash >> 29);
    }

    static std::uint64_t RingHash(const model::Table& table) {
        const auto waste = table.piles.Cards(model::Waste());
        const auto stock = table.piles.Cards(model::Stock());
        std::uint64_t hash = waste.size() + stock.size() + 1;
        for (const CardCode card : waste)
            hash = Mix(hash, static_cast<std::uint64_t>(card));
        for (auto card = stock.rbegin(); card != stock.rend(); ++card)
            hash = Mix(hash, static_cast<std::uint64_t>(*card));
        return hash;
    }

    static std::uint64_t PileHash(const model::Table& table, PileRef pile) {
        const auto cards = table.piles.Cards(pile);
        std::uint64_t hash = cards.size() + 1;
        for (const CardCode card : cards)
            hash = Mix(hash, static_cast<std::uint64_t>(card) << 1 | (table.IsFaceDown(card) ? 1u : 0u));
        return hash;
    }

    bool stockRotates_;
    std::array<bool, 4> interchangeable_{};
    std::vector<std::uint64_t> pileHashes_;
};

// A position reached by the search: how it was reached, for the winning line.
struct SearchNode {
    std::int32_t parent = -1;
    PlayAction action;
    int stockClicksBefore = 0; // clicks on the stock that come before the action
    int depth = 0;
};

// A position waiting to be expanded; its state lies in the search's store.
struct OpenPosition {
    int distance = 0;
    std::int32_t node = 0;
    std::int32_t state = 0;
    CardCode mustUse = model::Card::NoCard; // the card the next move must use (`RingCardRule`)
};

// The states of the waiting positions. A state given back is written over by the next one kept,
// reusing its memory: a search would otherwise spend much of its time allocating.
class StateStore {
public:
    std::int32_t Keep(const model::GameContext& game) {
        if (free_.empty()) {
            states_.emplace_back();
            free_.push_back(static_cast<std::int32_t>(states_.size() - 1));
        }
        const std::int32_t index = free_.back();
        free_.pop_back();
        CapturePosition(game, states_[static_cast<size_t>(index)]);
        return index;
    }
    const PositionState& operator[](std::int32_t index) const { return states_[static_cast<size_t>(index)]; }
    void GiveBack(std::int32_t index) { free_.push_back(index); }

private:
    std::deque<PositionState> states_; // a deque, so that a state stays put while others are added
    std::vector<std::int32_t> free_;
};

// Nearest to a win first; among equals the newest, so that a promising line is followed on.
bool ExpandLater(const OpenPosition& a, const OpenPosition& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.node < b.node;
}

// Best-first: always expands the waiting position that looks nearest to a win. A depth-first
// search that orders only the children of one position stays stuck under an early mistake.
class Search {
public:
    Search(CommandContext& context, const SolverLimits& limits)
        : context_(context), game_(context.game), limits_(limits), start_(Clock::now()), key_(game_),
          estimate_(game_), ringCard_(game_), ringStock_(StockTurnsAsOneRing(game_.rules)) {}

    SolveResult Run() {
        SolveResult result;
        if (IsWon(game_)) {
            result.verdict = Verdict::Winnable;
            return Finish(result);
        }
        visited_.Insert(key_(game_));
        nodes_.push_back({});
        Push(0, estimate_.Distance(game_), model::Card::NoCard);
        while (!open_.empty()) {
            if (OutOfLimits())
                return Finish(result);
            std::pop_heap(open_.begin(), open_.end(), ExpandLater);
            const OpenPosition next = open_.back();
            open_.pop_back();
            const std::optional<std::int32_t> won = Expand(next.node, states_[next.state], next.mustUse);
            states_.GiveBack(next.state);
            if (won) {
                result.verdict = Verdict::Winnable;
                result.line = LineTo(*won);
                return Finish(result);
            }
        }
        result.verdict = Verdict::NotWinnable;
        return Finish(result);
    }

private:
    using Clock = std::chrono::steady_clock;

    // Queues the position in the game context.
    void Push(std::int32_t node, int distance, CardCode mustUse) {
        open_.push_back({distance, node, states_.Keep(game_), mustUse});
        std::push_heap(open_.begin(), open_.end(), ExpandLater);
    }

    // Tries every action of the position and queues the new positions; the node of a won
    // position when one is reached.
    std::optional<std::int32_t> Expand(std::int32_t node, const PositionState& state, CardCode mustUse) {
        ++positions_;
        RestorePosition(game_, state);
        const Orderer orderer(game_);
        // The stock is tried below without asking first whether a click would change anything:
        // a click that changes nothing reaches no new position.
        std::vector<PlayAction> legal = LegalMoves(game_);
        const std::vector<PlayAction> turnUps = TurnUpActions(game_);
        legal.insert(legal.end(), turnUps.begin(), turnUps.end());
        const WorthTrying worth = orderer.Select(legal);
        for (const PlayAction& action : worth.actions) {
            RestorePosition(game_, state);
            if (const auto won =
                    TryChild(node, action, mustUse, orderer.Aimless(action) ? AimlessPenalty : 0))
                return won;
        }
        if (worth.forced)
            return std::nullopt;
        // With passes limited every click spends the stock for good, so it is a step of its own.
        if (game_.rules.Get(Row::DealCount) != -1) {
            RestorePosition(game_, state);
            return TryChild(node, PlayAction{}, mustUse);
        }
        return ExpandThroughStock(node, state, mustUse);
    }

    // Playing a card that the stock turns up takes clicks first, and each click alone is a
    // position of its own that would drown the search. With unlimited passes, clicks that only
    // turn the stock to the waste commute with every other move, so they are tried only together
    // with the move of the card they turn up.
    std::optional<std::int32_t> ExpandThroughStock(std::int32_t node, const PositionState& state, CardCode mustUse) {
        RestorePosition(game_, state);
        const int cards = game_.table.piles.Size(model::Stock()) + game_.table.piles.Size(model::Waste());
        // A ring shows each of its cards once in as many clicks as it has cards; other stocks are
        // watched until they come back to where they started.
        const std::size_t startKey = ringStock_ ? 0 : PositionKey(game_);
        const int maxClicks = ringStock_ ? cards : 4 * cards + 4;
        for (int clicks = 1; clicks <= maxClicks; ++clicks) {
            if (!Perform(context_, PlayAction{}))
                break;
            if (!ringStock_) {
                if (!OnlyStockAndWasteDiffer(state)) {
                    // The click deals to the tableau or the reserves: a step of its own.
                    if (clicks > 1)
                        break;
                    RestorePosition(game_, state);
                    return TryChild(node, PlayAction{}, mustUse);
                }
                if (PositionKey(game_) == startKey)
                    break;
            }
            const std::vector<PlayAction> moves = LegalMovesFrom(game_, model::Waste());
            if (moves.empty())
                continue;
            CapturePosition(game_, turned_);
            for (const PlayAction& move : moves) {
                RestorePosition(game_, turned_);
                if (const auto won = TryChild(node, move, mustUse, 0, clicks))
                    return won;
            }
            RestorePosition(game_, turned_);
        }
        return std::nullopt;
    }

    // Carries the action out on the position in the game context and queues the position reached
    // when it is new; its node when it is won. An action that does not use the card the position
    // must use is not tried.
    std::optional<std::int32_t> TryChild(std::int32_t node, const PlayAction& action, CardCode mustUse,
                                         int penalty = 0, int stockClicksBefore = 0) {
        std::optional<PileRef> mustUsePile;
        if (mustUse != model::Card::NoCard) {
            if (action.IsMove() && !RingCardRule::MoveUses(game_, action, mustUse))
                return std::nullopt;
            mustUsePile = game_.table.PileOf(mustUse);
        }
        const std::optional<CardCode> nextMustUse = ringCard_.CardToUse(action);
        if (!Perform(context_, action))
            return std::nullopt;
        const bool won = IsWon(game_);
        if (!won && mustUsePile && !action.IsMove() && !RingCardRule::WasUsed(game_, *mustUsePile, mustUse))
            return std::nullopt;
        const CardCode childMustUse = nextMustUse.value_or(model::Card::NoCard);
        if (!won && !visited_.Insert(KeyOf(childMustUse)))
            return std::nullopt;
        const auto child = static_cast<std::int32_t>(nodes_.size());
        const int depth = nodes_[static_cast<size_t>(node)].depth + 1;
        nodes_.push_back({node, action, stockClicksBefore, depth});
        if (won)
            return child;
        const int distance = estimate_.Distance(game_) + DepthWeight * depth + penalty;
        Push(child, distance, childMustUse);
        return std::nullopt;
    }

    // A position that must use a card is another search position than the same table free.
    std::size_t KeyOf(CardCode mustUse) {
        const std::size_t key = key_(game_);
        return mustUse == model::Card::NoCard ? key : (key ^ (0x51ed27ull + static_cast<std::size_t>(mustUse))) * 0x9e3779b97f4a7c15ull;
    }

    bool OnlyStockAndWasteDiffer(const PositionState& state) const {
        for (const PileRef pile : game_.table.ActivePiles()) {
            if (pile == model::Stock() || pile == model::Waste())
                continue;
            const auto now = game_.table.piles.Cards(pile);
            const auto before = state.table.piles.Cards(pile);
            if (!std::equal(now.begin(), now.end(), before.begin(), before.end()))
                return false;
        }
        return true;
    }

    bool OutOfLimits() {
        if (positions_ >= limits_.maxPositions || open_.size() >= MaxWaitingPositions)
            return true;
        if ((++checks_ & 63) != 0)
            return false;
        return Elapsed() >= limits_.maxSeconds;
    }

    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    std::vector<PlayAction> LineTo(std::int32_t node) const {
        std::vector<PlayAction> line;
        for (; node > 0; node = nodes_[static_cast<size_t>(node)].parent) {
            const SearchNode& reached = nodes_[static_cast<size_t>(node)];
            line.push_back(reached.action);
            line.insert(line.end(), static_cast<size_t>(reached.stockClicksBefore), PlayAction{});
        }
        std::reverse(line.begin(), line.end());
        return line;
    }

    SolveResult& Finish(SolveResult& result) {
        result.positions = positions_;
        result.seconds = Elapsed();
        return result;
    }

    // Added to the distance of a move the orderer finds aimless: tried late, never ruled out.
    static constexpr int AimlessPenalty = 30;
    // Each move on the way costs a little, so that of two equally promising positions the one
    // reached sooner goes first and the search does not wander down long lines.
    static constexpr int DepthWeight = 5;
    // Bounds the memory of the waiting positions (each holds a whole table, about a kilobyte).
    static constexpr size_t MaxWaitingPositions = 500'000;

    CommandContext& context_;
    GameContext& game_;
    SolverLimits limits_;
    Clock::time_point start_;
    SearchKey key_;
    Estimate estimate_;
    RingCardRule ringCard_;
    bool ringStock_;
    PositionKeySet visited_;
    PositionState turned_; // the stock turned to a card, while its moves are tried
    std::vector<SearchNode> nodes_;
    std::vector<OpenPosition> open_;
    StateStore states_;
    std::int64_t positions_ = 0;
    unsigned checks_ = 0;
};

// A winning line found by a greedy search wanders; this walks it again and, from each
// position on it, jumps with one action to the latest later position that action reaches.
std::vector<PlayAction> ShortenLine(CommandContext& context, const PositionState& start,
                                    const std::vector<PlayAction>& line) {
    GameContext& game = context.game;
    RestorePosition(game, start);
    std::vector<PositionState> states{start};
    std::unordered_map<std::size_t, size_t> indexOfKey{{PositionKey(game), 0}};
    for (const PlayAction& action : line) {
        Perform(context, action);
        indexOfKey[PositionKey(game)] = states.size();
        states.push_back(CapturePosition(game));
    }
    std::vector<PlayAction> shorter;
    size_t at = 0;
    while (at < line.size()) {
        size_t best = at + 1;
        PlayAction bestAction = line[at];
        RestorePosition(game, states[at]);
        for (const PlayAction& action : LegalActions(context)) {
            RestorePosition(game, states[at]);
            if (!Perform(context, action))
                continue;
            const auto found = indexOfKey.find(PositionKey(game));
            if (found != indexOfKey.end() && found->second > best &&
                !(found->second == line.size() && !IsWon(game))) {
                best = found->second;
                bestAction = action;
            }
        }
        shorter.push_back(bestAction);
        at = best;
    }
    RestorePosition(game, states.front());
    return shorter;
}

// The executor ends a won game through the lifecycle; the search only wants to know.
class SearchSandbox {
public:
    explicit SearchSandbox(CommandContext& context)
        : context_(context), before_(CapturePosition(context.game)), flags_(context.flags),
          playState_(context.game.mainGame.Slot(model::MainGameSlot::PlayState)) {
        context.flags.inProgress = false;
        context.game.history.Clear();
        context.game.history.recordSteps = false;
    }
    ~SearchSandbox() {
        RestorePosition(context_.game, before_);
        context_.flags = flags_;
        context_.game.mainGame.SetSlot(model::MainGameSlot::PlayState, playState_);
    }
    SearchSandbox(const SearchSandbox&) = delete;
    SearchSandbox& operator=(const SearchSandbox&) = delete;

private:
    CommandContext& context_;
    PositionState before_;
    GameFlags flags_;
    int playState_;
};

} // namespace

SolveResult Solve(CommandContext& context, const SolverLimits& limits, WinningLine wanted) {
    const SearchSandbox sandbox(context);
    const PositionState start = CapturePosition(context.game);
    SolveResult result = Search(context, limits).Run();
    if (result.verdict == Verdict::Winnable && wanted == WinningLine::Shortened)
        result.line = ShortenLine(context, start, result.line);
    return result;
}

const char* VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Winnable:
        return "winnable";
    case Verdict::NotWinnable:
        return "not winnable";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

} // namespace cw::engine

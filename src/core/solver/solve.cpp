#include "solver/solve.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/pairing.h"
#include "engine/position_state.h"
#include "engine/win_loss.h"
#include "solver/estimate.h"
#include "solver/orderer.h"
#include "solver/position_keys.h"
#include "solver/ring_card.h"
#include "solver/search_rules.h"

namespace cw::solver {

using engine::CapturePosition;
using engine::CommandContext;
using engine::GameFlags;
using engine::IsGameWon;
using engine::LeavesAloneForGood;
using engine::LegalMovesFrom;
using engine::MoveFinder;
using engine::Perform;
using engine::PlayAction;
using engine::PositionKey;
using engine::PositionState;
using engine::RestorePosition;
using engine::SearchSelectActions;
using engine::TurnUpActions;

namespace {

using model::CardCode;
using model::GameContext;
using model::PileRef;

bool IsWon(const GameContext& game) {
    return game.counters.winFlag || IsGameWon(game);
}

// A position reached by the search: how it was reached, for the winning line.
struct SearchNode {
    std::int32_t parent = -1;
    PlayAction action;
    int stockClicksBefore = 0; // clicks on the stock that come before the action
    int depth = 0;
};

// A position waiting to be expanded. Its own state is not kept: the state of the position it was
// reached from lies in the search's store, shared by its siblings, and the step is played again
// when it is expanded. Copying every child's whole table would cost most of a search.
struct OpenPosition {
    int distance = 0;
    std::int32_t node = 0;
    std::int32_t parentState = 0;           // for the start, its own state
    CardCode mustUse = model::Card::NoCard; // the card the next move must use (`RingCardRule`)
};

// The states of the positions whose children wait, each with the number of children that still
// need it. A state no longer needed is written over by the next one kept, reusing its memory: a
// search would otherwise spend much of its time allocating.
class StateStore {
public:
    std::int32_t Keep(const model::GameContext& game) {
        if (free_.empty()) {
            states_.emplace_back();
            users_.push_back(0);
            free_.push_back(static_cast<std::int32_t>(states_.size() - 1));
        }
        const std::int32_t index = free_.back();
        free_.pop_back();
        CapturePosition(game, states_[static_cast<size_t>(index)]);
        return index;
    }
    const PositionState& operator[](std::int32_t index) const { return states_[static_cast<size_t>(index)]; }
    void Use(std::int32_t index) { ++users_[static_cast<size_t>(index)]; }
    // One user fewer; the state is given back when none is left.
    void Release(std::int32_t index) {
        if (--users_[static_cast<size_t>(index)] == 0)
            free_.push_back(index);
    }

private:
    std::deque<PositionState> states_; // a deque, so that a state stays put while others are added
    std::vector<int> users_;
    std::vector<std::int32_t> free_;
};

// Nearest to a win first; among equals the newest, so that a promising line is followed on.
bool ExpandLater(const OpenPosition& a, const OpenPosition& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.node < b.node;
}

// What one step of a search came to.
enum class Step { Going, Won, Exhausted };

// Best-first: always expands the waiting position that looks nearest to a win. A depth-first
// search that orders only the children of one position stays stuck under an early mistake.
//
// A search that leaves the aimless moves out (`Orderer::Aimless`) reaches many wins far sooner,
// but when it runs out of positions that proves nothing.
class Search {
public:
    Search(CommandContext& context, bool leavesAimlessOut)
        : context_(context), game_(context.game), leavesAimlessOut_(leavesAimlessOut), rules_(game_),
          key_(game_), estimate_(rules_), ringCard_(game_) {}

    // Queues the position in the game context as the start.
    void Begin() {
        visited_.Insert(key_(game_));
        nodes_.push_back({});
        expanding_ = states_.Keep(game_);
        Push(0, estimate_.Distance(game_), model::Card::NoCard);
    }

    // Expands the waiting position nearest to a win.
    Step Next() {
        if (open_.empty())
            return Step::Exhausted;
        std::pop_heap(open_.begin(), open_.end(), ExpandLater);
        const OpenPosition next = open_.back();
        open_.pop_back();
        RestorePosition(game_, states_[next.parentState]);
        if (next.node != 0)
            Replay(nodes_[static_cast<size_t>(next.node)]);
        states_.Release(next.parentState);
        expanding_ = states_.Keep(game_);
        states_.Use(expanding_);
        const std::optional<std::int32_t> won = Expand(next.node, states_[expanding_], next.mustUse);
        states_.Release(expanding_);
        if (!won)
            return Step::Going;
        won_ = *won;
        return Step::Won;
    }

    // The actions from the start to the win the last step reached.
    std::vector<PlayAction> WinningLine() const { return LineTo(won_); }
    std::int64_t Positions() const { return positions_; }
    size_t Waiting() const { return open_.size(); }
    // Whether any position so far offered an aimless move: where none does, leaving them out
    // changes nothing.
    bool MetAimlessMove() const { return metAimless_; }

private:
    // The step that reached a node, played again from the position it was reached from.
    void Replay(const SearchNode& reached) {
        for (int click = 0; click < reached.stockClicksBefore; ++click)
            Perform(context_, PlayAction{});
        Perform(context_, reached.action);
    }

    // Queues a child of the position being expanded.
    void Push(std::int32_t node, int distance, CardCode mustUse) {
        states_.Use(expanding_);
        open_.push_back({distance, node, expanding_, mustUse});
        std::push_heap(open_.begin(), open_.end(), ExpandLater);
    }

    // Tries every action of the position and queues the new positions; the node of a won
    // position when one is reached.
    std::optional<std::int32_t> Expand(std::int32_t node, const PositionState& state, CardCode mustUse) {
        ++positions_;
        RestorePosition(game_, state);
        const Orderer orderer(game_, rules_);
        // The stock is tried below without asking first whether a click would change anything:
        // a click that changes nothing reaches no new position.
        const MoveFinder moves(game_);
        std::vector<PlayAction> legal = moves.All();
        for (const PlayAction& select : SearchSelectActions(game_)) {
            if (LeavesAloneForGood(game_, select.card))
                return TryChild(node, select, mustUse);
        }
        for (const PlayAction& turnUp : TurnUpActions(game_))
            legal.push_back(turnUp);
        for (const PlayAction& select : SearchSelectActions(game_))
            legal.push_back(select);
        const WorthTrying worth = orderer.Select(legal);
        for (const PlayAction& action : worth.actions) {
            RestorePosition(game_, state); // the orderer reads the table
            const bool aimless = orderer.Aimless(action);
            metAimless_ = metAimless_ || aimless;
            if (aimless && leavesAimlessOut_)
                continue;
            if (const auto won = TryChild(node, action, mustUse, aimless ? AimlessPenalty : 0))
                return won;
        }
        // A selection begun is completed before anything else.
        if (worth.forced || !game_.table.selection.empty())
            return std::nullopt;
        // With passes limited every click spends the stock for good, so it is a step of its own.
        if (rules_.passesLimited) {
            RestorePosition(game_, state);
            return TryChild(node, PlayAction{}, mustUse);
        }
        if (rules_.ringJudgedInPlace)
            return ExpandThroughRing(node, state, mustUse, moves);
        return ExpandThroughStock(node, state, mustUse);
    }

    // Playing a card that the stock turns up takes clicks first, and each click alone is a
    // position of its own that would drown the search. With unlimited passes, clicks that only
    // turn the stock to the waste commute with every other move, so they are tried only together
    // with the move of the card they turn up.
    std::optional<std::int32_t> ExpandThroughStock(std::int32_t node, const PositionState& state,
                                                   CardCode mustUse) {
        RestorePosition(game_, state);
        const int cards = game_.table.piles.Size(model::Stock()) + game_.table.piles.Size(model::Waste());
        // A ring shows each of its cards once in as many clicks as it has cards; other stocks are
        // watched until they come back to where they started.
        const std::size_t startKey = rules_.ringStock ? 0 : PositionKey(game_);
        const int maxClicks = rules_.ringStock ? cards : 4 * cards + 4;
        for (int clicks = 1; clicks <= maxClicks; ++clicks) {
            if (!Perform(context_, PlayAction{}))
                break;
            if (!rules_.ringStock) {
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
            if (const auto won = TryWasteMoves(node, mustUse, clicks))
                return won;
        }
        return std::nullopt;
    }

    // In a ring every card comes to the top of the waste once in as many clicks as the ring has
    // cards. Where it may go from there is judged first with the card where it lies, so that the
    // clicks stop only at cards that can go somewhere.
    std::optional<std::int32_t> ExpandThroughRing(std::int32_t node, const PositionState& state,
                                                  CardCode mustUse, const MoveFinder& moves) {
        RestorePosition(game_, state);
        std::vector<PlayAction> waiting = moves.FromWasteTop(RingCardsBelowTop());
        const int cards = game_.table.piles.Size(model::Stock()) + game_.table.piles.Size(model::Waste());
        std::vector<PlayAction> turned;
        for (int clicks = 1; clicks <= cards && !waiting.empty(); ++clicks) {
            if (!Perform(context_, PlayAction{}))
                break;
            const CardCode top = game_.table.piles.Top(model::Waste());
            turned.clear();
            size_t kept = 0;
            for (const PlayAction& move : waiting) {
                if (move.card == top)
                    turned.push_back(move);
                else
                    waiting[kept++] = move;
            }
            waiting.resize(kept);
            if (turned.empty())
                continue;
            if (const auto won = TryWasteMoves(node, mustUse, clicks, turned))
                return won;
        }
        return std::nullopt;
    }

    // The cards of the ring but the waste's top card.
    std::vector<CardCode> RingCardsBelowTop() const {
        const CardCode top = game_.table.piles.Top(model::Waste());
        std::vector<CardCode> ring;
        for (const PileRef pile : {model::Stock(), model::Waste()}) {
            for (const CardCode card : game_.table.piles.Cards(pile)) {
                if (card != top)
                    ring.push_back(card);
            }
        }
        return ring;
    }

    // Tries the moves of the waste's top card, turned up by so many clicks.
    std::optional<std::int32_t> TryWasteMoves(std::int32_t node, CardCode mustUse, int clicks) {
        return TryWasteMoves(node, mustUse, clicks, LegalMovesFrom(game_, model::Waste()));
    }

    std::optional<std::int32_t> TryWasteMoves(std::int32_t node, CardCode mustUse, int clicks,
                                              const std::vector<PlayAction>& moves) {
        if (moves.empty())
            return std::nullopt;
        CapturePosition(game_, turned_);
        for (const PlayAction& move : moves) {
            RestorePosition(game_, turned_);
            if (const auto won = TryChild(node, move, mustUse, 0, clicks))
                return won;
        }
        RestorePosition(game_, turned_);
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
        return mustUse == model::Card::NoCard
                   ? key
                   : (key ^ (0x51ed27ull + static_cast<std::size_t>(mustUse))) * 0x9e3779b97f4a7c15ull;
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

    // Added to the distance of a move the orderer finds aimless: tried late, never ruled out.
    static constexpr int AimlessPenalty = 30;
    // Each move on the way costs a little, so that of two equally promising positions the one
    // reached sooner goes first and the search does not wander down long lines.
    static constexpr int DepthWeight = 5;
    CommandContext& context_;
    GameContext& game_;
    bool leavesAimlessOut_;
    SearchRules rules_;
    SearchKey key_;
    Estimate estimate_;
    RingCardRule ringCard_;
    PositionKeySet visited_;
    PositionState turned_; // the stock turned to a card, while its moves are tried
    std::vector<SearchNode> nodes_;
    std::vector<OpenPosition> open_;
    StateStore states_;
    std::int32_t expanding_ = 0; // the state of the position being expanded
    std::int64_t positions_ = 0;
    std::int32_t won_ = 0;
    bool metAimless_ = false;
};

// Runs the complete search and, once it has gone some way without a win, a search that leaves the
// aimless moves out beside it, a step of that one for every few of the complete one. Which finds a
// win sooner differs from deal to deal by orders of magnitude; only the complete one can prove a
// deal lost, and it keeps most of the positions allowed.
class SearchPair {
public:
    // `start`: the position in the game context, as the caller captured it.
    SearchPair(CommandContext& context, const SolverLimits& limits, const PositionState& start)
        : context_(context), limits_(limits), start_(start), began_(Clock::now()), complete_(context, false) {
    }

    SolveResult Run() {
        SolveResult result;
        if (IsWon(context_.game)) {
            result.verdict = Verdict::Winnable;
            return Finish(result);
        }
        complete_.Begin();
        while (!OutOfLimits()) {
            const Step step = complete_.Next();
            if (step != Step::Going) {
                result.verdict = step == Step::Won ? Verdict::Winnable : Verdict::NotWinnable;
                if (step == Step::Won)
                    result.line = complete_.WinningLine();
                return Finish(result);
            }
            if (!hunt_ && complete_.Positions() >= HuntAfter && complete_.MetAimlessMove()) {
                RestorePosition(context_.game, start_);
                hunt_.emplace(context_, true);
                hunt_->Begin();
            }
            const bool huntsNow =
                hunt_ && huntGoing_ &&
                hunt_->Positions() * CompleteStepsPerHuntStep <= complete_.Positions() - HuntAfter;
            if (huntsNow) {
                const Step hunted = hunt_->Next();
                if (hunted == Step::Won) {
                    result.verdict = Verdict::Winnable;
                    result.line = hunt_->WinningLine();
                    return Finish(result);
                }
                huntGoing_ = hunted == Step::Going;
            }
        }
        return Finish(result);
    }

private:
    using Clock = std::chrono::steady_clock;

    std::int64_t Positions() const { return complete_.Positions() + (hunt_ ? hunt_->Positions() : 0); }

    bool OutOfLimits() {
        const size_t waiting = complete_.Waiting() + (hunt_ && huntGoing_ ? hunt_->Waiting() : 0);
        if (Positions() >= limits_.maxPositions || waiting >= MaxWaitingPositions)
            return true;
        if ((++checks_ & 63) != 0)
            return false;
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed))
            return true;
        return Elapsed() >= limits_.maxSeconds;
    }

    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - began_).count(); }

    SolveResult& Finish(SolveResult& result) {
        result.positions = Positions();
        result.seconds = Elapsed();
        return result;
    }

    // Most deals that are won at all are won by the complete search alone within this many
    // positions; the second search would only slow it.
    static constexpr std::int64_t HuntAfter = 5'000;
    // Measured over the reference tests of the catalogue: one to one wins as many deals, but decides
    // fewer game kinds at all.
    static constexpr std::int64_t CompleteStepsPerHuntStep = 2;
    // Bounds the memory of the waiting positions (each holds a whole table, about a kilobyte).
    static constexpr size_t MaxWaitingPositions = 500'000;

    CommandContext& context_;
    SolverLimits limits_;
    const PositionState& start_;
    Clock::time_point began_;
    Search complete_;
    std::optional<Search> hunt_;
    bool huntGoing_ = true;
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
    // A game won by its score (a full grid of poker hands, say) is not won by reaching the win test
    // alone, and the search keeps no score: it can promise nothing there.
    if (context.game.rules.Get(model::Row::TargetScore) != 0)
        return {};
    const SearchSandbox sandbox(context);
    // A selection begun binds the player to nothing (each card can be pressed off again), while the
    // search builds its selections in one order only: it starts without it, so that no verdict rests
    // on the order the player chose.
    context.game.table.selection.clear();
    const PositionState start = CapturePosition(context.game);
    SolveResult result = SearchPair(context, limits, start).Run();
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

} // namespace cw::solver

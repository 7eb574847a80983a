#include "solver/position_keys.h"

#include <algorithm>
#include <cstring>

#include "engine/move_validation.h"
#include "engine/pairing.h"
#include "engine/position_state.h"
#include "engine/stock.h"

namespace cw::solver {

using engine::LikePilesInterchangeable;
using engine::PositionKey;
using engine::PositionKeyOf;
using engine::SelectsCards;
using engine::StockTurnsAsOneRing;

namespace {

using model::CardCode;
using model::PileGroup;
using model::PileRef;

constexpr std::size_t EmptySlot = 0;
constexpr PileGroup Groups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau,
                                PileGroup::Reserve};

size_t Index(PileGroup group) {
    return static_cast<size_t>(group);
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 29);
}

std::uint64_t RingHash(const model::Table& table) {
    const auto waste = table.piles.Cards(model::Waste());
    const auto stock = table.piles.Cards(model::Stock());
    std::uint64_t hash = waste.size() + stock.size() + 1;
    for (const CardCode card : waste)
        hash = Mix(hash, static_cast<std::uint64_t>(card));
    for (auto card = stock.rbegin(); card != stock.rend(); ++card)
        hash = Mix(hash, static_cast<std::uint64_t>(*card));
    return hash;
}

// Four cards, each with its face, to a word at a time. On a table with every card face up the faces
// are left out, and the cards go to the words as they lie in memory: equal tables still hash alike.
std::uint64_t PileHash(const model::Table& table, PileRef pile, bool faces) {
    const auto cards = table.piles.Cards(pile);
    std::uint64_t hash = cards.size() + 1;
    std::uint64_t word = 0;
    size_t i = 0;
    if (!faces) {
        static_assert(sizeof(CardCode) * 4 == sizeof(word));
        for (; i + 4 <= cards.size(); i += 4) {
            std::memcpy(&word, cards.data() + i, sizeof(word));
            hash = Mix(hash, word);
        }
        word = 0;
    }
    for (; i < cards.size(); ++i) {
        const auto card = static_cast<std::uint64_t>(static_cast<std::uint16_t>(cards[i]));
        word = word << 16 | card << 1 | (faces && table.IsFaceDown(cards[i]) ? 1u : 0u);
        if (i % 4 == 3) {
            hash = Mix(hash, word);
            word = 0;
        }
    }
    return cards.size() % 4 != 0 ? Mix(hash, word) : hash;
}

// The cards of the pile whatever their order.
std::uint64_t CardSetHash(const model::Table& table, PileRef pile) {
    const auto cards = table.piles.Cards(pile);
    std::uint64_t hash = cards.size() + 1;
    for (const CardCode card : cards)
        hash += Mix(static_cast<std::uint64_t>(card), static_cast<std::uint64_t>(card) << 32);
    return hash;
}

} // namespace

bool PositionKeySet::Insert(std::size_t key) {
    if (key == EmptySlot)
        key = 1;
    if (2 * (count_ + 1) > slots_.size())
        Grow();
    if (!Place(slots_, key))
        return false;
    ++count_;
    return true;
}

bool PositionKeySet::Place(std::vector<std::size_t>& slots, std::size_t key) {
    const size_t mask = slots.size() - 1;
    for (size_t at = (key * 0x9e3779b97f4a7c15ull) >> 20 & mask;; at = (at + 1) & mask) {
        if (slots[at] == key)
            return false;
        if (slots[at] == EmptySlot) {
            slots[at] = key;
            return true;
        }
    }
}

void PositionKeySet::Grow() {
    std::vector<std::size_t> bigger(std::max<size_t>(1024, slots_.size() * 2), EmptySlot);
    for (const std::size_t key : slots_) {
        if (key != EmptySlot)
            Place(bigger, key);
    }
    slots_ = std::move(bigger);
}

SearchKey::SearchKey(const model::GameContext& game)
    : stockRotates_(StockTurnsAsOneRing(game.rules)), discardsAsSet_(SelectsCards(game.rules)) {
    for (const PileGroup group : Groups)
        interchangeable_[Index(group)] =
            LikePilesInterchangeable(game.rules, group, game.table.ActiveCount(group));
}

std::size_t SearchKey::operator()(const model::GameContext& game) {
    if (!stockRotates_ && !discardsAsSet_ &&
        std::none_of(interchangeable_.begin(), interchangeable_.end(), [](bool like) { return like; }))
        return PositionKey(game);
    std::uint64_t hash = 0;
    const bool faces = game.table.AnyFaceDown();
    for (const PileGroup group : Groups) {
        pileHashes_.clear();
        if (group == PileGroup::Stock && stockRotates_) {
            pileHashes_.push_back(RingHash(game.table));
            pileHashes_.push_back(discardsAsSet_ ? CardSetHash(game.table, model::SecondWaste())
                                                 : PileHash(game.table, model::SecondWaste(), faces));
        } else {
            for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
                const PileRef pile{group, slot};
                pileHashes_.push_back(discardsAsSet_ && pile == model::SecondWaste()
                                          ? CardSetHash(game.table, pile)
                                          : PileHash(game.table, pile, faces));
            }
        }
        if (interchangeable_[Index(group)])
            std::sort(pileHashes_.begin(), pileHashes_.end());
        for (const std::uint64_t pileHash : pileHashes_)
            hash = Mix(hash, pileHash);
        hash = Mix(hash, static_cast<std::uint64_t>(group) + 1);
    }
    for (const CardCode card : game.table.selection)
        hash = Mix(hash, card);
    return PositionKeyOf(game, hash);
}

} // namespace cw::solver

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/pile_ref.h"

namespace cw::model {

// The four pile lists (stock group, foundations, tableau, reserves) held in one buffer, so that a
// whole table copies with one allocation and compares and hashes as a flat run of codes.
class Piles {
public:
    // Inline, as the sizes below: searches ask them in their innermost loops.
    std::span<const CardCode> Cards(PileRef pile) const {
        return {cards_.data() + Begin(pile), static_cast<size_t>(Size(pile))};
    }
    int Size(PileRef pile) const { return End(pile) - Begin(pile); }
    bool Empty(PileRef pile) const { return Size(pile) == 0; }
    // The top code (may be the placeholder); 0 for an empty pile.
    CardCode Top(PileRef pile) const {
        const int end = End(pile);
        return end > Begin(pile) ? cards_[static_cast<size_t>(end - 1)] : Card::Placeholder;
    }
    CardCode At(PileRef pile, int index) const { return cards_[static_cast<size_t>(Begin(pile) + index)]; }

    void Append(PileRef pile, CardCode code) { Insert(pile, Size(pile), code); }
    void Insert(PileRef pile, int index, CardCode code);
    void Erase(PileRef pile, int index, int count = 1);
    void Replace(PileRef pile, int index, CardCode code) {
        Unlocate(Begin(pile) + index, Begin(pile) + index + 1);
        cards_[static_cast<size_t>(Begin(pile) + index)] = code;
        Locate(code, pile.FlatIndex());
    }
    void Assign(PileRef pile, std::span<const CardCode> codes);
    void Clear(PileRef pile) { Erase(pile, 0, Size(pile)); }
    // Moves every card of from onto to, in order, leaving from empty.
    void MoveAll(PileRef from, PileRef to);
    void ClearAll();

    // Index of the first occurrence of code from the bottom, if any.
    std::optional<int> Find(PileRef pile, CardCode code) const;
    // The pile a real card lies on, found without a search (cards are unique on the table).
    std::optional<PileRef> PileOfCard(CardCode code) const {
        if (!IsRealCard(code) || pileOf_[static_cast<size_t>(code)] == Nowhere)
            return std::nullopt;
        return PileRef::FromFlatIndex(pileOf_[static_cast<size_t>(code)]);
    }

    // The textual form: three digits per code, bottom first.
    std::string PileString(PileRef pile) const;
    // Sets a pile from its textual form; false (and the pile unchanged) when the text is not
    // a run of three-character numbers.
    bool SetPileString(PileRef pile, std::string_view text);

    std::size_t Hash() const;
    friend bool operator==(const Piles&, const Piles&) = default;

private:
    int Begin(PileRef pile) const { return starts_[static_cast<size_t>(pile.FlatIndex())]; }
    int End(PileRef pile) const { return starts_[static_cast<size_t>(pile.FlatIndex()) + 1]; }
    void Shift(int fromFlatIndex, int delta);
    void Locate(CardCode code, int flatIndex) {
        if (IsRealCard(code))
            pileOf_[static_cast<size_t>(code)] = static_cast<std::uint8_t>(flatIndex);
    }
    void Unlocate(int begin, int end);

    static constexpr std::uint8_t Nowhere = 0xff;

    std::vector<CardCode> cards_;
    std::array<std::uint16_t, Slots::Total + 1> starts_{};
    // Derived from the piles: where each card lies, so that finding a card costs nothing.
    std::array<std::uint8_t, Card::Highest + 1> pileOf_ = MakeNowhere();

    static constexpr std::array<std::uint8_t, Card::Highest + 1> MakeNowhere() {
        std::array<std::uint8_t, Card::Highest + 1> nowhere{};
        nowhere.fill(Nowhere);
        return nowhere;
    }
};

// Parses a pile string into codes; nothing when it is not made of three-character numbers.
std::optional<std::vector<CardCode>> ParsePileString(std::string_view text);
std::string FormatPileString(std::span<const CardCode> codes);

} // namespace cw::model

#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/piles.h"

namespace cw::model {

// How many foundations, tableau piles and reserves the current game uses.
struct TableShape {
    int foundations = 0;
    int tableau = 0;
    int reserves = 0;
    friend bool operator==(const TableShape&, const TableShape&) = default;
};

// Face state of every card code. It belongs to the card, not to its place: moving a card keeps it.
class FaceFlags {
public:
    bool IsFaceDown(int code) const {
        return code < 1 || code > Card::Highest || down_.test(static_cast<size_t>(code));
    }
    void SetFace(int code, bool faceUp) {
        if (IsRealCard(code))
            down_.set(static_cast<size_t>(code), !faceUp);
    }
    void AllFaceUp() { down_.reset(); }
    bool AnyFaceDown() const { return down_.any(); }
    std::size_t Hash() const { return std::hash<std::bitset<Card::Highest + 1>>()(down_); }
    friend bool operator==(const FaceFlags&, const FaceFlags&) = default;

private:
    std::bitset<Card::Highest + 1> down_;
};

// How FindInPile and TakeCard treat the card they find.
enum class FindMode { Look = 0, Remove = 1, LeavePlaceholder = 2, RemoveWithPlaceholderBelow = 3 };

// Which list TakeCard found the card in.
enum class TakenFrom {
    NotFound = -1,
    Stock = 1,
    Waste = 2,
    SecondWaste = 3,
    Tableau = 4,
    Foundation = 5,
    Reserve = 6
};

// Patterns of SetFaceOfPile besides a plain count of top cards.
namespace FacePattern {
inline constexpr int AlternateFromUp = -1;   // bottom up, then down, up, ...
inline constexpr int AlternateFromDown = -2; // bottom down, then up, down, ...
inline constexpr int BottomUpOthersDown = -3;
} // namespace FacePattern

// The cards on the table and their faces: the part of a position every rule reads.
struct Table {
    Piles piles;
    FaceFlags faces;
    TableShape shape;
    // The cards the player has selected in a game played by selecting cards, in the order chosen.
    // They stay on their piles; a step of the undo history never holds a selection.
    std::vector<CardCode> selection;

    // Top card of the pile named (Mazzo, Mazzo_Vis, Dest.., Fila.., Appogg..); 0 when empty, when
    // the top slot is a placeholder, or for any other name (Mazzo_Waste included).
    CardCode TopCard(std::string_view pileName) const;
    CardCode TopCard(PileRef pile) const;

    void AppendCard(PileRef pile, CardCode code, std::optional<bool> faceUp = std::nullopt);
    bool FindInPile(PileRef pile, CardCode code, FindMode mode);
    TakenFrom TakeCard(CardCode code, FindMode mode);
    int LocationOf(CardCode code) const;
    // Inline: the judgement asks it for every card it looks at.
    std::optional<PileRef> PileOf(CardCode code) const {
        const auto pile = piles.PileOfCard(code);
        // Tableau piles and reserves beyond the game's counts are not searched.
        if (!pile || (pile->slot >= ActiveCount(pile->group) && pile->group != PileGroup::Foundation))
            return std::nullopt;
        return pile;
    }
    bool IsTopOfTableauOrReserve(CardCode code) const;
    std::vector<CardCode> TakeRun(CardCode code, bool remove);
    void SetFaceOfPile(PileRef pile, int count, bool faceUp);

    bool IsFaceDown(int code) const { return faces.IsFaceDown(code); }
    bool AnyFaceDown() const { return faces.AnyFaceDown(); }
    void SetFace(int code, bool faceUp) { faces.SetFace(code, faceUp); }

    // Every pile this game uses, in the flat order.
    std::vector<PileRef> ActivePiles() const;
    // Inline: searches ask it in their innermost loops.
    int ActiveCount(PileGroup group) const {
        switch (group) {
        case PileGroup::Stock:
            return Slots::Stock;
        case PileGroup::Foundation:
            return shape.foundations;
        case PileGroup::Tableau:
            return shape.tableau;
        case PileGroup::Reserve:
            return shape.reserves;
        }
        return 0;
    }

    std::size_t Hash() const {
        std::size_t hash = piles.Hash() * 31u + faces.Hash();
        for (CardCode code : selection)
            hash = hash * 131u + static_cast<std::size_t>(code);
        return hash;
    }
    friend bool operator==(const Table&, const Table&) = default;
};

} // namespace cw::model

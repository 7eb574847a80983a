#include "model/table.h"

namespace cw::model {

CardCode Table::TopCard(PileRef pile) const {
    return pile.IsValid() ? piles.Top(pile) : Card::Placeholder;
}

CardCode Table::TopCard(std::string_view pileName) const {
    const auto pile = ParsePileName(pileName);
    if (!pile || *pile == SecondWaste())
        return Card::Placeholder;
    return TopCard(*pile);
}

void Table::AppendCard(PileRef pile, CardCode code, std::optional<bool> faceUp) {
    piles.Append(pile, code);
    if (code != Card::Placeholder && faceUp)
        faces.SetFace(code, *faceUp);
}

bool Table::FindInPile(PileRef pile, CardCode code, FindMode mode) {
    const auto index = piles.Find(pile, code);
    if (!index)
        return false;
    switch (mode) {
    case FindMode::Look:
        break;
    case FindMode::Remove:
        piles.Erase(pile, *index);
        break;
    case FindMode::LeavePlaceholder:
        piles.Replace(pile, *index, Card::Placeholder);
        break;
    case FindMode::RemoveWithPlaceholderBelow: {
        piles.Erase(pile, *index);
        const int below = *index > 0 ? *index - 1 : 0;
        if (below < piles.Size(pile) && piles.At(pile, below) == Card::Placeholder)
            piles.Erase(pile, below);
        break;
    }
    }
    return true;
}

TakenFrom Table::TakeCard(CardCode code, FindMode mode) {
    struct Range {
        PileGroup group;
        int first;
        int count;
        TakenFrom result;
    };
    const Range order[] = {
        {PileGroup::Stock, StockSlot::Waste, 1, TakenFrom::Waste},
        {PileGroup::Tableau, 0, shape.tableau, TakenFrom::Tableau},
        {PileGroup::Foundation, 0, Slots::Foundation, TakenFrom::Foundation},
        {PileGroup::Stock, StockSlot::Stock, 1, TakenFrom::Stock},
        {PileGroup::Stock, StockSlot::SecondWaste, 1, TakenFrom::SecondWaste},
        {PileGroup::Reserve, 0, Slots::Reserve, TakenFrom::Reserve},
    };
    // A real card lies in one pile at most, which the index names: only that pile is searched,
    // and only if the order above would reach it.
    const std::optional<PileRef> indexed = piles.PileOfCard(code);
    for (const Range& range : order) {
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            const PileRef pile{range.group, slot};
            if ((!indexed || pile == *indexed) && FindInPile(pile, code, mode))
                return range.result;
        }
    }
    return TakenFrom::NotFound;
}

int Table::LocationOf(CardCode code) const {
    const auto pile = PileOf(code);
    return pile ? LocationCode(*pile) : Location::None;
}

bool Table::IsTopOfTableauOrReserve(CardCode code) const {
    for (int slot = 0; slot < shape.tableau; ++slot) {
        if (piles.Size(Tableau(slot)) > 0 && piles.Top(Tableau(slot)) == code)
            return true;
    }
    for (int slot = 0; slot < shape.reserves; ++slot) {
        if (piles.Size(Reserve(slot)) > 0 && piles.Top(Reserve(slot)) == code)
            return true;
    }
    return false;
}

std::vector<CardCode> Table::TakeRun(CardCode code, bool remove) {
    // As in TakeCard, only the pile the index names is searched.
    const std::optional<PileRef> indexed = piles.PileOfCard(code);
    for (PileGroup group : {PileGroup::Tableau, PileGroup::Reserve}) {
        for (int slot = 0; slot < ActiveCount(group); ++slot) {
            const PileRef pile{group, slot};
            if (indexed && pile != *indexed)
                continue;
            const auto index = piles.Find(pile, code);
            if (!index)
                continue;
            const auto cards = piles.Cards(pile).subspan(static_cast<size_t>(*index));
            std::vector<CardCode> run(cards.begin(), cards.end());
            if (remove)
                piles.Erase(pile, *index, static_cast<int>(run.size()));
            return run;
        }
    }
    return {};
}

void Table::SetFaceOfPile(PileRef pile, int count, bool faceUp) {
    const auto cards = piles.Cards(pile);
    const int size = static_cast<int>(cards.size());
    for (int i = 0; i < size; ++i) {
        const CardCode code = cards[static_cast<size_t>(i)];
        if (count >= 1) {
            if (i >= size - count)
                faces.SetFace(code, faceUp);
        } else if (count == FacePattern::AlternateFromUp) {
            faces.SetFace(code, i % 2 == 0);
        } else if (count == FacePattern::AlternateFromDown) {
            faces.SetFace(code, i % 2 != 0);
        } else if (count == FacePattern::BottomUpOthersDown) {
            faces.SetFace(code, i == 0);
        }
    }
}

std::vector<PileRef> Table::ActivePiles() const {
    std::vector<PileRef> result;
    for (PileGroup group :
         {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
        for (int slot = 0; slot < ActiveCount(group); ++slot)
            result.push_back({group, slot});
    }
    return result;
}

} // namespace cw::model

#include "engine/gathering_redeal.h"

#include <algorithm>
#include <array>

#include "model/deal_cards.h"

namespace cw::engine {

namespace Row = model::Row;

namespace {

namespace Mode {
constexpr int OneByOne = 1;
constexpr int ShownStock = 4;
constexpr int ShownStockToo = 5;
constexpr int WasteAndAcesFirst = 6;
constexpr int TopFour = 8;
constexpr int ChosenPiles = 9;
constexpr int WithWaste = 10;
constexpr int WithWasteToo = 11;
constexpr int OneByOneToo = 12;
constexpr int ReserveOne = 15;
// Our own modes: the columns are taken up in order, each from its bottom card, and go back unmixed.
constexpr int ColumnsInOrder = 21;
constexpr int ColumnsInOrderOneByOne = 22;
} // namespace Mode

constexpr int TopFourCount = 4;
constexpr std::array ChosenPileNumbers{1, 7, 8, 14, 15, 21, 22, 28};

bool IsOneOf(int mode, std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Where the gathered cards wait for the deal back, and their face there.
struct Gathering {
    int mode;
    PileRef target;
    bool faceUp;
    std::vector<CardCode> cards; // in gathering order
};

void Gather(GameContext& context, Gathering& gathering, PileRef from, int index, StockOutcome& outcome) {
    const CardCode card = context.table.piles.At(from, index);
    gathering.cards.push_back(card);
    outcome.flights.push_back({card, from, gathering.target});
}

// The waste from its top card down, as it flies card by card.
void GatherWaste(GameContext& context, Gathering& gathering, StockOutcome& outcome) {
    const PileRef waste = model::Waste();
    for (int i = context.table.piles.Size(waste) - 1; i >= 0; --i)
        Gather(context, gathering, waste, i, outcome);
    context.table.piles.Clear(waste);
}

bool PileGathered(int mode, int pile) {
    return mode != Mode::ChosenPiles ||
           std::find(ChosenPileNumbers.begin(), ChosenPileNumbers.end(), pile) != ChosenPileNumbers.end();
}

// Row by row, the deepest row first, and in each row from the last pile to the first.
void GatherTableau(GameContext& context, Gathering& gathering, StockOutcome& outcome) {
    model::Piles& piles = context.table.piles;
    const int count = context.table.shape.tableau;
    std::vector<int> lowest(static_cast<size_t>(count), 0);
    int deepest = 0;
    for (int p = 1; p <= count; ++p) {
        const int size = piles.Size(model::Tableau(p - 1));
        if (!PileGathered(gathering.mode, p))
            lowest[static_cast<size_t>(p - 1)] = size;
        else if (gathering.mode == Mode::TopFour)
            lowest[static_cast<size_t>(p - 1)] = std::max(0, size - TopFourCount);
        deepest = std::max(deepest, size);
    }
    for (int row = deepest - 1; row >= 0; --row) {
        for (int p = count; p >= 1; --p) {
            const PileRef pile = model::Tableau(p - 1);
            if (row < piles.Size(pile) && row >= lowest[static_cast<size_t>(p - 1)])
                Gather(context, gathering, pile, row, outcome);
        }
    }
    for (int p = 1; p <= count; ++p) {
        const PileRef pile = model::Tableau(p - 1);
        const int from = lowest[static_cast<size_t>(p - 1)];
        piles.Erase(pile, from, piles.Size(pile) - from);
    }
}

// Pile 1 from its bottom card to its top, then pile 2, and so on: dealt back unmixed, the piles keep
// their order and only the places where one pile ends and the next begins move.
void GatherColumnsInOrder(GameContext& context, Gathering& gathering, StockOutcome& outcome) {
    for (int p = 1; p <= context.table.shape.tableau; ++p) {
        const PileRef pile = model::Tableau(p - 1);
        for (int i = 0; i < context.table.piles.Size(pile); ++i)
            Gather(context, gathering, pile, i, outcome);
        context.table.piles.Clear(pile);
    }
}

bool KeepsOrder(int mode) {
    return IsOneOf(mode, {Mode::ColumnsInOrder, Mode::ColumnsInOrderOneByOne});
}

void GatherReserveOne(GameContext& context, Gathering& gathering, StockOutcome& outcome) {
    const PileRef reserve = model::Reserve(0);
    for (int i = context.table.piles.Size(reserve) - 1; i >= 0; --i)
        Gather(context, gathering, reserve, i, outcome);
    context.table.piles.Clear(reserve);
}

void GatherByMode(GameContext& context, Gathering& gathering, StockOutcome& outcome) {
    if (gathering.mode == Mode::ReserveOne) {
        GatherReserveOne(context, gathering, outcome);
        return;
    }
    if (KeepsOrder(gathering.mode)) {
        GatherColumnsInOrder(context, gathering, outcome);
        return;
    }
    if (gathering.mode == Mode::WasteAndAcesFirst)
        GatherWaste(context, gathering, outcome);
    GatherTableau(context, gathering, outcome);
    if (IsOneOf(gathering.mode, {Mode::WithWaste, Mode::WithWasteToo}))
        GatherWaste(context, gathering, outcome);
}

Gathering StartGathering(const GameContext& context, int mode) {
    const bool toWaste = IsOneOf(mode, {Mode::WasteAndAcesFirst, Mode::ChosenPiles});
    const bool stockShown = context.rules.Get(Row::StockFaceDown) == 0;
    const bool faceUp = IsOneOf(mode, {Mode::ShownStock, Mode::ShownStockToo}) && stockShown;
    return {mode, toWaste ? model::Waste() : model::Stock(), faceUp, {}};
}

// Aces that the mix left behind other cards go to the front, in their order.
void AcesFirst(std::vector<CardCode>& mixed) {
    std::stable_partition(mixed.begin(), mixed.end(),
                          [](CardCode card) { return model::RankOf(card) == model::Rank::Ace; });
}

int DealtCount(const GameContext& context, int pile) {
    const int count = context.rules.Get(Row::TableauDealCount, pile - 1);
    return count > 0 && count < model::DealValue::FirstOfRank ? count : 0;
}

class DealBack {
public:
    DealBack(GameContext& context, PileRef from, StockOutcome& outcome)
        : context_(context), from_(from), outcome_(outcome) {}

    // Each pile up to its count before the next.
    void PileByPile() {
        for (int p = 1; p <= context_.table.shape.tableau; ++p) {
            while (Below(p) && DealOne(p)) {
            }
        }
    }
    // One card to every pile below its count, pass after pass.
    void OneByOne() {
        bool dealt = true;
        while (dealt) {
            dealt = false;
            for (int p = 1; p <= context_.table.shape.tableau; ++p)
                dealt = (Below(p) && DealOne(p)) || dealt;
        }
    }
    // The faces of the deal pattern on every pile that got cards.
    void TurnByPattern() {
        for (int p = 1; p <= context_.table.shape.tableau; ++p) {
            if (received_.size() > static_cast<size_t>(p - 1) && received_[static_cast<size_t>(p - 1)])
                context_.table.SetFaceOfPile(model::Tableau(p - 1),
                                             context_.rules.Get(Row::TableauFaceUpCount, p - 1), true);
        }
    }

private:
    bool Below(int pile) const {
        return context_.table.piles.Size(model::Tableau(pile - 1)) < DealtCount(context_, pile);
    }
    bool DealOne(int pile) {
        model::Piles& piles = context_.table.piles;
        if (piles.Empty(from_))
            return false;
        const CardCode card = piles.Top(from_);
        piles.Erase(from_, piles.Size(from_) - 1);
        const PileRef to = model::Tableau(pile - 1);
        context_.table.AppendCard(to, card, false);
        outcome_.flights.push_back({card, from_, to});
        received_.resize(std::max(received_.size(), static_cast<size_t>(pile)), false);
        received_[static_cast<size_t>(pile - 1)] = true;
        return true;
    }

    GameContext& context_;
    PileRef from_;
    StockOutcome& outcome_;
    std::vector<bool> received_;
};

} // namespace

std::vector<CardCode> MixGathered(std::vector<CardCode> gathered) {
    std::vector<CardCode> mixed;
    mixed.reserve(gathered.size());
    size_t at = gathered.size() / 2;
    while (!gathered.empty()) {
        if (at >= gathered.size())
            at = 0;
        mixed.push_back(gathered[at]);
        gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(at));
        at += mixed.size() % 2 == 1 ? 2 : 5;
    }
    return mixed;
}

void GatherMixDealBack(GameContext& context, StockOutcome& outcome) {
    const int mode = context.rules.Get(Row::RedealMode);
    Gathering gathering = StartGathering(context, mode);
    GatherByMode(context, gathering, outcome);
    if (gathering.cards.empty())
        return;
    outcome.changed = true;
    outcome.sound = StockCue::Shuffle;

    std::vector<CardCode> mixed =
        KeepsOrder(mode) ? std::move(gathering.cards) : MixGathered(std::move(gathering.cards));
    if (mode == Mode::WasteAndAcesFirst)
        AcesFirst(mixed);
    // The first card to go back lies on top.
    for (auto card = mixed.rbegin(); card != mixed.rend(); ++card)
        context.table.AppendCard(gathering.target, *card, gathering.faceUp);

    DealBack deal(context, gathering.target, outcome);
    if (IsOneOf(mode,
                {Mode::OneByOne, Mode::WasteAndAcesFirst, Mode::OneByOneToo, Mode::ColumnsInOrderOneByOne}))
        deal.OneByOne();
    else
        deal.PileByPile();
    deal.TurnByPattern();
}

} // namespace cw::engine

#include "model/undo_history.h"

#include <algorithm>
#include <bitset>

namespace cw::model {

namespace {
constexpr int GroupWidth = 4;
constexpr int CodeWidth = 3;
constexpr std::string_view EmptyPosition = "0000";
constexpr char LogSeparator = ',';
// Special games that keep something of their own on foundation 1.
constexpr int FoundationOneKeepers[] = {3, 4, 67, 83, 87};

std::optional<int> ThreeDigits(std::string_view text) {
    if (text.size() != CodeWidth ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

void ForEachCard(const Piles& piles, auto&& action) {
    for (int index = 0; index < Slots::Total; ++index) {
        for (CardCode code : piles.Cards(PileRef::FromFlatIndex(index)))
            action(code);
    }
}
} // namespace

int UndoHistory::CountUndoEvents(int event) const {
    return static_cast<int>(std::count_if(undo.begin(), undo.end(),
                                          [event](const StepSnapshot& step) { return step.event == event; }));
}

bool SnapshotSkipsFoundationOne(const RuleTable& rules) {
    const int special = rules.Get(Row::SpecialGameCode);
    return rules.Get(Row::SpecialRules) != 0 ||
           std::find(std::begin(FoundationOneKeepers), std::end(FoundationOneKeepers), special) !=
               std::end(FoundationOneKeepers);
}

StepSnapshot CaptureStep(const Table& table, const RuleTable& rules) {
    StepSnapshot step{table.piles, table.faces, UndoEvent::None};
    if (SnapshotSkipsFoundationOne(rules))
        step.piles.Clear(Foundation(0));
    // Whatever lies below code 1 is an empty position once it has been through a snapshot.
    for (int index = 0; index < Slots::Total; ++index) {
        const PileRef pile = PileRef::FromFlatIndex(index);
        for (int i = 0; i < step.piles.Size(pile); ++i) {
            if (step.piles.At(pile, i) < Card::Placeholder)
                step.piles.Replace(pile, i, Card::Placeholder);
        }
    }
    return step;
}

void RestoreStep(Table& table, const StepSnapshot& step) {
    table.piles = step.piles;
    table.selection.clear();
    ForEachCard(step.piles, [&](CardCode code) {
        if (code > Card::Placeholder)
            table.faces.SetFace(code, !step.faces.IsFaceDown(code));
    });
}

std::string SnapshotPileText(const StepSnapshot& step, PileRef pile) {
    std::string text;
    const auto cards = step.piles.Cards(pile);
    text.reserve(cards.size() * GroupWidth);
    for (CardCode code : cards) {
        if (code < 1) {
            text += EmptyPosition;
            continue;
        }
        text += CodeText(code);
        text += step.faces.IsFaceDown(code) ? '0' : '1';
    }
    return text;
}

std::vector<std::string> SnapshotTexts(const StepSnapshot& step) {
    std::vector<std::string> texts;
    texts.reserve(Slots::Total);
    for (int index = 0; index < Slots::Total; ++index)
        texts.push_back(SnapshotPileText(step, PileRef::FromFlatIndex(index)));
    return texts;
}

std::optional<std::vector<TextCard>> ParseSnapshotPileText(std::string_view text) {
    if (text.size() % GroupWidth != 0)
        return std::nullopt; // a cut-off card group is damage, not an empty position
    std::vector<TextCard> cards;
    cards.reserve(text.size() / GroupWidth);
    for (size_t at = 0; at + GroupWidth <= text.size(); at += GroupWidth) {
        const auto code = ThreeDigits(text.substr(at, CodeWidth));
        const char flag = text[at + CodeWidth];
        if (!code || *code > Card::Highest || (flag != '0' && flag != '1'))
            return std::nullopt;
        cards.push_back({static_cast<CardCode>(*code), flag == '1'});
    }
    return cards;
}

std::optional<StepSnapshot> StepFromTexts(std::span<const std::string> texts) {
    if (texts.size() != static_cast<size_t>(Slots::Total))
        return std::nullopt;
    StepSnapshot step;
    std::bitset<Card::Highest + 1> seen;
    for (int index = 0; index < Slots::Total; ++index) {
        const auto cards = ParseSnapshotPileText(texts[static_cast<size_t>(index)]);
        if (!cards)
            return std::nullopt;
        const PileRef pile = PileRef::FromFlatIndex(index);
        for (const TextCard& card : *cards) {
            if (card.code > Card::Placeholder) {
                if (seen.test(static_cast<size_t>(card.code)))
                    return std::nullopt;
                seen.set(static_cast<size_t>(card.code));
                step.faces.SetFace(card.code, card.faceUp);
            }
            step.piles.Append(pile, card.code);
        }
    }
    return step;
}

bool RestorePileFromText(Table& table, PileRef pile, std::string_view text) {
    const auto cards = ParseSnapshotPileText(text);
    if (!cards)
        return false;
    table.piles.Clear(pile);
    for (const TextCard& card : *cards) {
        table.piles.Append(pile, card.code);
        if (card.code > Card::Placeholder)
            table.faces.SetFace(card.code, card.faceUp);
    }
    return true;
}

std::string LogText(const StepStack& steps) {
    std::string text;
    for (const StepSnapshot& step : steps) {
        if (step.event != UndoEvent::None)
            text += FixedWidthNumber(step.event, CodeWidth);
        text += LogSeparator;
    }
    return text;
}

std::optional<std::vector<int>> ParseLogText(std::string_view text) {
    std::vector<int> entries;
    while (!text.empty()) {
        const size_t end = text.find(LogSeparator);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view entry = text.substr(0, end);
        if (entry.empty()) {
            entries.push_back(UndoEvent::None);
        } else {
            const auto code = ThreeDigits(entry);
            if (!code)
                return std::nullopt;
            entries.push_back(*code);
        }
        text.remove_prefix(end + 1);
    }
    return entries;
}

} // namespace cw::model

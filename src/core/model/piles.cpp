#include "model/piles.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace cw::model {

void Piles::Shift(int fromFlatIndex, int delta) {
    for (size_t i = static_cast<size_t>(fromFlatIndex) + 1; i < starts_.size(); ++i)
        starts_[i] = static_cast<std::uint16_t>(starts_[i] + delta);
}

void Piles::Unlocate(int begin, int end) {
    for (int i = begin; i < end; ++i) {
        const CardCode code = cards_[static_cast<size_t>(i)];
        if (IsRealCard(code))
            pileOf_[static_cast<size_t>(code)] = Nowhere;
    }
}

void Piles::Insert(PileRef pile, int index, CardCode code) {
    cards_.insert(cards_.begin() + Begin(pile) + index, code);
    Shift(pile.FlatIndex(), 1);
    Locate(code, pile.FlatIndex());
}

void Piles::Erase(PileRef pile, int index, int count) {
    if (count <= 0)
        return;
    Unlocate(Begin(pile) + index, Begin(pile) + index + count);
    const auto first = cards_.begin() + Begin(pile) + index;
    cards_.erase(first, first + count);
    Shift(pile.FlatIndex(), -count);
}

void Piles::Assign(PileRef pile, std::span<const CardCode> codes) {
    const int oldSize = Size(pile);
    Unlocate(Begin(pile), End(pile));
    const auto first = cards_.begin() + Begin(pile);
    cards_.erase(first, first + oldSize);
    cards_.insert(cards_.begin() + Begin(pile), codes.begin(), codes.end());
    Shift(pile.FlatIndex(), static_cast<int>(codes.size()) - oldSize);
    for (const CardCode code : codes)
        Locate(code, pile.FlatIndex());
}

void Piles::MoveAll(PileRef from, PileRef to) {
    const auto cards = Cards(from);
    const std::vector<CardCode> moved(cards.begin(), cards.end());
    // Cleared first: clearing a pile forgets where its cards lie.
    Clear(from);
    for (const CardCode code : moved)
        Append(to, code);
}

void Piles::ClearAll() {
    cards_.clear();
    starts_.fill(0);
    pileOf_ = MakeNowhere();
}

std::optional<int> Piles::Find(PileRef pile, CardCode code) const {
    const auto cards = Cards(pile);
    const auto it = std::find(cards.begin(), cards.end(), code);
    if (it == cards.end())
        return std::nullopt;
    return static_cast<int>(it - cards.begin());
}

std::string Piles::PileString(PileRef pile) const {
    return FormatPileString(Cards(pile));
}

bool Piles::SetPileString(PileRef pile, std::string_view text) {
    const auto codes = ParsePileString(text);
    if (!codes)
        return false;
    Assign(pile, *codes);
    return true;
}

namespace {

// Mixes a buffer in eight-byte words: searches hash millions of tables, so a byte-wise hash shows.
std::uint64_t MixWords(const void* data, size_t size, std::uint64_t hash) {
    constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, std::min(sizeof(word), size - at));
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

} // namespace

std::size_t Piles::Hash() const {
    const std::uint64_t hash = MixWords(starts_.data(), sizeof(starts_), 1469598103934665603ull);
    return MixWords(cards_.data(), cards_.size() * sizeof(CardCode), hash);
}

std::optional<std::vector<CardCode>> ParsePileString(std::string_view text) {
    if (text.size() % 3 != 0)
        return std::nullopt;
    std::vector<CardCode> codes;
    codes.reserve(text.size() / 3);
    for (size_t i = 0; i < text.size(); i += 3) {
        std::string_view group = text.substr(i, 3);
        const bool negative = group.front() == '-';
        if (negative)
            group.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(group.data(), group.data() + group.size(), value);
        const bool allDigits =
            !group.empty() && group.find_first_not_of("0123456789") == std::string_view::npos;
        if (!allDigits || error != std::errc() || end != group.data() + group.size())
            return std::nullopt;
        codes.push_back(static_cast<CardCode>(negative ? -value : value));
    }
    return codes;
}

std::string FormatPileString(std::span<const CardCode> codes) {
    std::string text;
    text.reserve(codes.size() * 3);
    for (auto code : codes)
        text += CodeText(code);
    return text;
}

} // namespace cw::model

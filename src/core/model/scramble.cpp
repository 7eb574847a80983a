#include "model/scramble.h"

#include <array>

namespace cw::model {

namespace {
constexpr int FirstPrintable = 0x20;
constexpr int LastPrintable = 0x7e;
constexpr char KeptAsIs = '[';
constexpr int PrintableCount = LastPrintable - FirstPrintable + 1;
// The paired characters: every printable one but "[". An even count, and an odd mirror point,
// so no character is paired with itself.
constexpr int PairedCount = PrintableCount - 1;
constexpr int MirrorPoint = 51;
static_assert(PairedCount % 2 == 0 && MirrorPoint % 2 == 1);

constexpr int PairedIndex(int c) {
    return c < KeptAsIs ? c - FirstPrintable : c - FirstPrintable - 1;
}
constexpr int PairedChar(int index) {
    const int c = index + FirstPrintable;
    return c < KeptAsIs ? c : c + 1;
}

constexpr std::array<int, 15> DescriptionKey = {7, 3, 12, 5, 14, 1, 9, 4, 11, 2, 13, 6, 10, 8, 15};

constexpr bool IsPrintable(unsigned char c) {
    return c >= FirstPrintable && c <= LastPrintable;
}

constexpr char PartnerOf(unsigned char u) {
    if (!IsPrintable(u) || u == KeptAsIs)
        return static_cast<char>(u);
    const int partner = ((MirrorPoint - PairedIndex(u)) % PairedCount + PairedCount) % PairedCount;
    return static_cast<char>(PairedChar(partner));
}

// Every byte's partner, worked out once: the rule table's hundreds of thousands of characters are
// read at every start.
constexpr std::array<char, 256> Partners = [] {
    std::array<char, 256> partners{};
    for (int u = 0; u < 256; ++u)
        partners[static_cast<size_t>(u)] = PartnerOf(static_cast<unsigned char>(u));
    return partners;
}();

std::string ShiftDescription(std::string_view text, int sign) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (!IsPrintable(c))
            continue;
        const int shift = sign * DescriptionKey[i % DescriptionKey.size()];
        const int index = ((c - FirstPrintable + shift) % PrintableCount + PrintableCount) % PrintableCount;
        out[i] = static_cast<char>(FirstPrintable + index);
    }
    return out;
}
} // namespace

char ScrambleChar(char c) {
    return Partners[static_cast<unsigned char>(c)];
}

std::string ScrambleText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ScrambleChar(c);
    return out;
}

std::string EncodeDescriptionText(std::string_view text) {
    return ShiftDescription(text, +1);
}
std::string DecodeDescriptionText(std::string_view text) {
    return ShiftDescription(text, -1);
}

} // namespace cw::model

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cw::model {

// Characters first..first + length - 1 of a line, counting from 1; cut short (possibly empty)
// where the line ends.
std::string_view FieldAt(std::string_view line, int first, int length);

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);

// A signed decimal integer with blanks around it allowed; nothing for anything else, for an empty
// text and for values outside int.
std::optional<int> ParseNumber(std::string_view text);

// The text with ASCII letters made lower case.
std::string AsciiLowered(std::string_view text);
// Non-empty and made of the digits 0-9 only.
bool AllDigits(std::string_view text);

// Text cut or padded with blanks on the right to the width.
std::string PadRight(std::string_view text, int width);

} // namespace cw::model

#pragma once

// UTF-8 as typed, pasted or piped in: strict decoding, and quoting that shows every byte a message
// echoes, so that a control character or a broken sequence never reaches a terminal raw.

#include <optional>
#include <string>
#include <string_view>

namespace resistor {

// The code points of valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view points);

bool isValidUtf8(std::string_view text);

// Characters a message quotes at most: a screenful of a huge line is enough to recognise it.
constexpr std::size_t longestVisibleText = 200;

// The text with bytes of broken sequences as \xFF, control and format characters as \x10,
// \u0085 or \u200E, and cut after longestVisibleText characters with "…".
std::string visibleText(std::string_view text);

// Format characters (direction marks, zero-width spaces, the byte-order mark…): invisible, and
// carried along by copying from right-to-left text.
bool isFormatCharacter(char32_t c);

// The spaces a typed value or code may carry around it: space, tab, line ends and the no-break
// spaces that copying from formatted text brings.
bool isSpaceCharacter(char32_t c);
// The text without such spaces at either end.
std::string_view withoutSurroundingSpaces(std::string_view utf8);

} // namespace resistor

// Strict UTF-8 decoding and visible quoting. The decoder agrees with Qt's validator on what is
// UTF-8 and encodes back to the same bytes; quoting shows every byte as printable text with
// nothing invisible in it, leaves printable, visible UTF-8 as it is and cuts a long text after a
// screenful.

#include "fuzz_checks.h"

#include <QByteArrayView>

#include <algorithm>

using namespace resistor;
using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text = fuzzing::textOf(data, size);
    const auto points = decodeUtf8(text);
    require(points.has_value() == isValidUtf8(text), "decodeUtf8 and isValidUtf8 agree", text);
    require(points.has_value() == QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8(),
        "the decoder agrees with Qt's validator", text);
    if (points) {
        for (const char32_t c : *points) {
            require(c <= 0x10ffff && (c < 0xd800 || c > 0xdfff), "code points are scalars", text);
        }
        require(encodeUtf8(*points) == text, "decoding encodes back to the same bytes", text);
    }
    const std::string visible = visibleText(text);
    require(fuzzing::isPrintable(visible), "quoted text is printable UTF-8", text);
    const auto shownPoints = decodeUtf8(visible);
    require(std::none_of(shownPoints->begin(), shownPoints->end(), isInvisibleCharacter),
        "quoted text holds nothing invisible and no space but U+0020", text);
    // Printable text without invisible characters is quoted as it is, cut after a screenful.
    if (points && fuzzing::isPrintable(text)
        && std::none_of(points->begin(), points->end(), isInvisibleCharacter)) {
        const std::u32string_view shown
            = std::u32string_view(*points).substr(0, longestVisibleText);
        const std::string expected = encodeUtf8(shown) + (shown.size() < points->size() ? "…" : "");
        require(
            visible == expected, "printable text is quoted as it is, cut after a screenful", text);
    }
    // Each character shown takes an escape of at most ten bytes.
    require(visible.size() <= 10 * longestVisibleText + std::string_view("…").size(),
        "quoted text stays within a screenful", text);
    return 0;
}

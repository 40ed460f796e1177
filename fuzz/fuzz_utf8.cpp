// Strict UTF-8 decoding and visible quoting. The decoder agrees with Qt's validator on what is
// UTF-8 and encodes back to the same bytes; quoting shows every byte as printable text, leaves
// printable UTF-8 as it is.

#include "fuzz_checks.h"

#include <QByteArrayView>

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
    if (fuzzing::isPrintable(text)) {
        require(visible == text, "printable text is quoted as it is", text);
    }
    return 0;
}

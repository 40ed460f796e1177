#include "milliohms.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace resistor {

std::int64_t powerOfTen(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

int digitCount(std::uint64_t number)
{
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

std::optional<Figures> significantFigures(Milliohms value, int figures)
{
    if (value <= 0) {
        return std::nullopt;
    }
    const int exponent = digitCount(static_cast<std::uint64_t>(value)) - figures;
    if (exponent < 0) {
        return Figures { static_cast<int>(value * powerOfTen(-exponent)), exponent };
    }
    if (value % powerOfTen(exponent) != 0) {
        return std::nullopt;
    }
    return Figures { static_cast<int>(value / powerOfTen(exponent)), exponent };
}

std::string decimalText(std::uint64_t units, int fractionDigits, std::string_view decimalMark)
{
    // Written straight from the digits: values are written for every box change and every line.
    char buffer[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const std::string_view digits(buffer,
        static_cast<std::size_t>(std::to_chars(buffer, std::end(buffer), units).ptr - buffer));
    const auto fraction = static_cast<std::size_t>(std::max(fractionDigits, 0));
    const std::size_t whole = digits.size() > fraction ? digits.size() - fraction : 0;
    std::size_t significant = digits.size();
    while (significant > whole && digits[significant - 1] == '0') {
        --significant;
    }
    std::string text(whole == 0 ? std::string_view("0") : digits.substr(0, whole));
    if (significant > whole) {
        text += decimalMark;
        text.append(fraction - (digits.size() - whole), '0');
        text += digits.substr(whole, significant - whole);
    }
    return text;
}

std::string withDecimalMark(std::string_view commaText, std::string_view decimalMark)
{
    // Only a comma between digits is a decimal mark; one before a space is punctuation.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string text;
    for (std::size_t i = 0; i < commaText.size(); ++i) {
        const bool mark = commaText[i] == ',' && i > 0 && isDigit(commaText[i - 1])
            && i + 1 < commaText.size() && isDigit(commaText[i + 1]);
        if (mark) {
            text += decimalMark;
        } else {
            text += commaText[i];
        }
    }
    return text;
}

DisplayUnit displayUnit(Milliohms value)
{
    if (value < 1000 * milliohmsPerOhm) {
        return { 3, " Ом" };
    }
    if (value < 1'000'000 * milliohmsPerOhm) {
        return { 6, " кОм" };
    }
    if (value < 1'000'000'000 * milliohmsPerOhm) {
        return { 9, " МОм" };
    }
    return { 12, " ГОм" };
}

} // namespace resistor

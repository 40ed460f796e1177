#include "milliohms.h"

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
    std::string digits = std::to_string(units);
    if (static_cast<int>(digits.size()) <= fractionDigits) {
        digits.insert(0, static_cast<std::size_t>(fractionDigits) - digits.size() + 1, '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
    std::string fraction = digits.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? whole : whole + std::string(decimalMark) + fraction;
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

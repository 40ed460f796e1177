#pragma once

// Exact decimal texts shared by the value, range and deviation texts of the core.

#include "value_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace resistor {

// units × 10^-fractionDigits written out exactly: no trailing zeros, no grouping, "0" before the
// mark below one, decimalMark in place of the point.
std::string decimalText(std::uint64_t units, int fractionDigits, std::string_view decimalMark);

std::int64_t powerOfTen(int exponent); // 0 .. 18

int digitCount(std::uint64_t number); // 1 for 0

// The unit the result line would show a value in: " Ом" below 1000 Ом, " кОм" below 1 000 000 Ом,
// " МОм" above, with the power of ten of milliohms it stands for (3, 6 or 9).
struct DisplayUnit
{
    int milliohmExponent;
    std::string_view name;
};
DisplayUnit displayUnit(Milliohms value);

} // namespace resistor

#pragma once

// Exact arithmetic for network values. A network of up to four parts of up to 999 ГОм is a
// fraction whose numerator has about 200 bits; comparing how far two of them lie from a target
// multiplies such numbers once more, so a fixed 512-bit unsigned integer is wide enough. The value
// of a typed formula of up to eight parts still fits (network_formula.h).

#include "value_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace resistor {

class WideUnsigned
{
public:
    WideUnsigned(std::uint64_t value = 0) { m_limbs[0] = value; }

    bool isZero() const;
    double toDouble() const;
    // Only for results known to fit: the bits above 512 are dropped.
    friend WideUnsigned operator+(const WideUnsigned &a, const WideUnsigned &b);
    friend WideUnsigned operator-(const WideUnsigned &a, const WideUnsigned &b); // a ≥ b
    friend WideUnsigned operator*(const WideUnsigned &a, const WideUnsigned &b);
    friend int compare(const WideUnsigned &a, const WideUnsigned &b);
    friend bool operator<(const WideUnsigned &a, const WideUnsigned &b)
    {
        return compare(a, b) < 0;
    }
    friend bool operator==(const WideUnsigned &a, const WideUnsigned &b)
    {
        return compare(a, b) == 0;
    }

    struct Division;
    static Division divide(const WideUnsigned &dividend, const WideUnsigned &divisor);

private:
    static constexpr int limbCount = 8;
    std::array<std::uint64_t, limbCount> m_limbs {};
};

struct WideUnsigned::Division
{
    WideUnsigned quotient;
    WideUnsigned remainder;
};

// A positive rational number, not necessarily in lowest terms.
struct Fraction
{
    WideUnsigned numerator;
    WideUnsigned denominator = 1;
};

Fraction seriesValue(const Fraction &a, const Fraction &b);
Fraction parallelValue(const Fraction &a, const Fraction &b);
int compare(const Fraction &a, const Fraction &b);
// Negative when a lies closer to the target than b, zero when both lie equally far.
int compareDistance(const Fraction &a, const Fraction &b, Milliohms target);
// The nearest whole milliohm, halves away from zero.
Milliohms roundedMilliohms(const Fraction &value);

// (value − target) / target, exact.
struct RelativeDeviation
{
    int sign = 0; // −1 below the target, +1 above
    Fraction magnitude; // |value − target| / target
};
RelativeDeviation relativeDeviation(const Fraction &value, Milliohms target);

// "+0,0123%", "−1,5%", "0%": three significant figures, rounded half away from zero; "0%" only
// when the value is exact.
std::string percentText(const RelativeDeviation &deviation, std::string_view decimalMark);

} // namespace resistor

#include "exact_fraction.h"

#include "milliohms.h"

#include <cmath>

namespace resistor {

bool WideUnsigned::isZero() const
{
    for (const std::uint64_t limb : m_limbs) {
        if (limb != 0) {
            return false;
        }
    }
    return true;
}

double WideUnsigned::toDouble() const
{
    double value = 0;
    for (int i = limbCount - 1; i >= 0; --i) {
        value = value * 18446744073709551616.0 + static_cast<double>(m_limbs[i]);
    }
    return value;
}

WideUnsigned operator+(const WideUnsigned &a, const WideUnsigned &b)
{
    WideUnsigned sum;
    unsigned __int128 carry = 0;
    for (int i = 0; i < WideUnsigned::limbCount; ++i) {
        carry += static_cast<unsigned __int128>(a.m_limbs[i]) + b.m_limbs[i];
        sum.m_limbs[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    return sum;
}

WideUnsigned operator-(const WideUnsigned &a, const WideUnsigned &b)
{
    WideUnsigned difference;
    std::uint64_t borrow = 0;
    for (int i = 0; i < WideUnsigned::limbCount; ++i) {
        const std::uint64_t subtrahend = b.m_limbs[i] + borrow;
        const bool wraps = subtrahend < borrow || a.m_limbs[i] < subtrahend;
        difference.m_limbs[i] = a.m_limbs[i] - subtrahend;
        borrow = wraps ? 1 : 0;
    }
    return difference;
}

WideUnsigned operator*(const WideUnsigned &a, const WideUnsigned &b)
{
    // Only b's limbs up to its highest one that is not zero: the values multiplied here take a
    // few limbs of the eight.
    int used = WideUnsigned::limbCount;
    while (used > 0 && b.m_limbs[used - 1] == 0) {
        --used;
    }
    WideUnsigned product;
    for (int i = 0; i < WideUnsigned::limbCount; ++i) {
        if (a.m_limbs[i] == 0) {
            continue;
        }
        unsigned __int128 carry = 0;
        for (int j = 0; j < used && i + j < WideUnsigned::limbCount; ++j) {
            carry += static_cast<unsigned __int128>(a.m_limbs[i]) * b.m_limbs[j]
                + product.m_limbs[i + j];
            product.m_limbs[i + j] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        // Earlier rows reach no further than this row's last limb: the carry lands on a zero.
        if (i + used < WideUnsigned::limbCount) {
            product.m_limbs[i + used] = static_cast<std::uint64_t>(carry);
        }
    }
    return product;
}

int compare(const WideUnsigned &a, const WideUnsigned &b)
{
    for (int i = WideUnsigned::limbCount - 1; i >= 0; --i) {
        if (a.m_limbs[i] != b.m_limbs[i]) {
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        }
    }
    return 0;
}

// Bit by bit: only texts and rounding divide, never the search.
WideUnsigned::Division WideUnsigned::divide(
    const WideUnsigned &dividend, const WideUnsigned &divisor)
{
    Division result;
    for (int bit = limbCount * 64 - 1; bit >= 0; --bit) {
        result.remainder = result.remainder + result.remainder;
        if ((dividend.m_limbs[bit / 64] >> (bit % 64)) & 1) {
            result.remainder.m_limbs[0] |= 1;
        }
        if (!(result.remainder < divisor)) {
            result.remainder = result.remainder - divisor;
            result.quotient.m_limbs[bit / 64] |= std::uint64_t { 1 } << (bit % 64);
        }
    }
    return result;
}

Fraction seriesValue(const Fraction &a, const Fraction &b)
{
    return { a.numerator * b.denominator + b.numerator * a.denominator,
        a.denominator * b.denominator };
}

Fraction parallelValue(const Fraction &a, const Fraction &b)
{
    return { a.numerator * b.numerator, a.numerator * b.denominator + b.numerator * a.denominator };
}

int compare(const Fraction &a, const Fraction &b)
{
    return compare(a.numerator * b.denominator, b.numerator * a.denominator);
}

namespace {

WideUnsigned wide(Milliohms value)
{
    return WideUnsigned(static_cast<std::uint64_t>(value));
}

// |value − target| · denominator of value, as a numerator over value's denominator.
WideUnsigned distanceNumerator(const Fraction &value, Milliohms target)
{
    const WideUnsigned scaledTarget = wide(target) * value.denominator;
    return value.numerator < scaledTarget ? scaledTarget - value.numerator
                                          : value.numerator - scaledTarget;
}

WideUnsigned roundedQuotient(const WideUnsigned &numerator, const WideUnsigned &denominator)
{
    const WideUnsigned::Division division = WideUnsigned::divide(numerator, denominator);
    const WideUnsigned twice = division.remainder + division.remainder;
    return twice < denominator ? division.quotient : division.quotient + WideUnsigned(1);
}

} // namespace

int compareDistance(const Fraction &a, const Fraction &b, Milliohms target)
{
    return compare(
        distanceNumerator(a, target) * b.denominator, distanceNumerator(b, target) * a.denominator);
}

Milliohms roundedMilliohms(const Fraction &value)
{
    return static_cast<Milliohms>(roundedQuotient(value.numerator, value.denominator).toDouble());
}

RelativeDeviation relativeDeviation(const Fraction &value, Milliohms target)
{
    const WideUnsigned scaledTarget = wide(target) * value.denominator;
    RelativeDeviation deviation;
    deviation.sign = compare(value.numerator, scaledTarget);
    deviation.magnitude = { distanceNumerator(value, target), scaledTarget };
    return deviation;
}

std::string percentText(const RelativeDeviation &deviation, std::string_view decimalMark)
{
    if (deviation.sign == 0) {
        return "0%";
    }
    constexpr int figures = 3;
    const WideUnsigned smallest = powerOfTen(figures - 1);
    const WideUnsigned largest = powerOfTen(figures);
    // percent = numerator / denominator; scale until it has three figures before the point.
    WideUnsigned numerator = deviation.magnitude.numerator * WideUnsigned(100);
    WideUnsigned denominator = deviation.magnitude.denominator;
    int fractionDigits = 0;
    while (numerator < smallest * denominator) {
        numerator = numerator * WideUnsigned(10);
        ++fractionDigits;
    }
    while (!(numerator < largest * denominator)) {
        denominator = denominator * WideUnsigned(10);
        --fractionDigits;
    }
    WideUnsigned figuresValue = roundedQuotient(numerator, denominator);
    if (figuresValue == largest) {
        figuresValue = smallest;
        --fractionDigits;
    }
    auto units = static_cast<std::uint64_t>(figuresValue.toDouble());
    for (; fractionDigits < 0; ++fractionDigits) {
        units *= 10;
    }
    return (deviation.sign > 0 ? "+" : "−") + decimalText(units, fractionDigits, decimalMark) + "%";
}

} // namespace resistor

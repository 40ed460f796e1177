#include "divider_text.h"

#include "milliohms.h"
#include "network_formula.h"
#include "value_text.h"

#include <algorithm>
#include <cstdlib>

namespace resistor {

namespace {

constexpr std::uint64_t billion = 1'000'000'000;
constexpr std::uint64_t million = 1'000'000;

WideUnsigned wide(std::int64_t value)
{
    return WideUnsigned(static_cast<std::uint64_t>(value));
}

Fraction scaled(const Fraction &value, std::uint64_t numerator, std::uint64_t denominator)
{
    return { value.numerator * WideUnsigned(numerator),
        value.denominator * WideUnsigned(denominator) };
}

// The output for legs of these values, and for feedback a reference of referenceTwice / 2.
Fraction outputOf(const DividerQuestion &question, const Fraction &upper, const Fraction &lower,
    Nanounits referenceTwice)
{
    const Fraction total = seriesValue(upper, lower);
    switch (question.mode) {
    case DividerMode::Divider:
        return { wide(question.input) * lower.numerator * total.denominator,
            lower.denominator * total.numerator };
    case DividerMode::Ratio:
        return { WideUnsigned(billion) * lower.numerator * total.denominator,
            lower.denominator * total.numerator };
    case DividerMode::Feedback:
        break;
    }
    return { wide(referenceTwice) * total.numerator * lower.denominator,
        WideUnsigned(2) * total.denominator * lower.numerator };
}

Quantity outputQuantity(const DividerQuestion &question)
{
    return question.mode == DividerMode::Ratio ? Quantity::Ratio : Quantity::Voltage;
}

// The most each part may drift, in millionths: its tolerance, and its coefficient over the
// temperature farthest from 25 °C.
std::uint64_t driftMillionths(const DividerQuestion &question)
{
    const int farthest = std::max(
        std::abs(question.temperatures.first - 25), std::abs(question.temperatures.second - 25));
    return static_cast<std::uint64_t>(question.toleranceHundredths) * 100
        + static_cast<std::uint64_t>(question.coefficientPpm)
        * static_cast<std::uint64_t>(farthest);
}

std::string percentOfHundredths(int hundredths, std::string_view decimalMark)
{
    return decimalText(static_cast<std::uint64_t>(hundredths), 2, decimalMark) + "%";
}

std::string degreesText(int degrees)
{
    return (degrees < 0 ? "−" + std::to_string(-degrees) : std::to_string(degrees)) + " °C";
}

std::string worstCaseLine(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark)
{
    const std::uint64_t drift = driftMillionths(question);
    const Fraction upperHigh = scaled(divider.upperValue, million + drift, million);
    const Fraction upperLow = scaled(divider.upperValue, million - drift, million);
    const Fraction lowerHigh = scaled(divider.lowerValue, million + drift, million);
    const Fraction lowerLow = scaled(divider.lowerValue, million - drift, million);
    const bool feedback = question.mode == DividerMode::Feedback;
    // A divider's output falls as R1 grows and R2 shrinks; a regulator's rises.
    const Fraction lowest = feedback
        ? outputOf(question, upperLow, lowerHigh, 2 * question.reference.lowest)
        : outputOf(question, upperHigh, lowerLow, 0);
    const Fraction highest = feedback
        ? outputOf(question, upperHigh, lowerLow, 2 * question.reference.highest)
        : outputOf(question, upperLow, lowerHigh, 0);
    std::string line
        = rangeFiguresText(lowest, highest, question.output, outputQuantity(question), decimalMark)
        + ": допуск " + percentOfHundredths(question.toleranceHundredths, decimalMark);
    if (question.coefficientPpm != 0) {
        const auto [coldest, hottest] = question.temperatures;
        line += ", " + std::to_string(question.coefficientPpm) + " ppm/°C "
            + (coldest == hottest ? "при " + degreesText(coldest)
                                  : "от " + degreesText(coldest) + " до " + degreesText(hottest));
    }
    if (feedback && question.reference.lowest != question.reference.highest) {
        line += ", Vref от "
            + quantityText(question.reference.lowest, Quantity::Voltage, decimalMark) + " до "
            + quantityText(question.reference.highest, Quantity::Voltage, decimalMark);
    }
    return line;
}

// A resistance of whole milliohms exactly, otherwise to three figures after "≈".
std::string resistanceText(const Fraction &value, std::string_view decimalMark)
{
    const Milliohms whole = roundedMilliohms(value);
    const Fraction wholeValue { wide(whole), 1 };
    if (compare(value, wholeValue) == 0) {
        return valueText(whole, decimalMark);
    }
    const int extraDigits = std::max(0, digitCount(static_cast<std::uint64_t>(whole)) - 3);
    const std::int64_t step = powerOfTen(extraDigits);
    const Milliohms rounded
        = roundedMilliohms(scaled(value, 1, static_cast<std::uint64_t>(step))) * step;
    return "≈ " + valueText(rounded, decimalMark);
}

std::string powerLine(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark)
{
    const Fraction total = seriesValue(divider.upperValue, divider.lowerValue);
    const WideUnsigned input = wide(question.input);
    // nV / mΩ = µA; in nA, times a thousand.
    const Fraction current { input * WideUnsigned(1000) * total.denominator, total.numerator };
    // nV² / mΩ = 10^-15 W; in nW, over a million.
    const auto power = [&](const Fraction &leg) {
        return Fraction { input * input * leg.numerator * total.denominator * total.denominator,
            leg.denominator * total.numerator * total.numerator * WideUnsigned(million) };
    };
    return "ток " + roundedText(current, Quantity::Current, decimalMark) + "; на R1 "
        + roundedText(power(divider.upperValue), Quantity::Power, decimalMark) + ", на R2 "
        + roundedText(power(divider.lowerValue), Quantity::Power, decimalMark);
}

} // namespace

DividerKind dividerKind(DividerMode mode)
{
    return mode == DividerMode::Feedback ? DividerKind::Feedback : DividerKind::Divider;
}

std::string questionProblem(const DividerQuestion &question, std::string_view decimalMark)
{
    const auto voltage
        = [&](Nanounits value) { return quantityText(value, Quantity::Voltage, decimalMark); };
    if (question.mode == DividerMode::Divider && question.output >= question.input) {
        return "Vout " + voltage(question.output) + " не меньше Vin " + voltage(question.input)
            + ": делитель даёт напряжение ниже входного";
    }
    if (question.mode == DividerMode::Feedback
        && 2 * question.output <= question.reference.lowest + question.reference.highest) {
        return "Vout " + voltage(question.output) + " не больше Vref "
            + rangeText(question.reference, Quantity::Voltage, decimalMark)
            + ": делитель обратной связи поднимает выход над опорным";
    }
    return {};
}

Fraction wantedQuotient(const DividerQuestion &question)
{
    switch (question.mode) {
    case DividerMode::Divider:
        return { wide(question.input - question.output), wide(question.output) };
    case DividerMode::Ratio:
        return { wide(static_cast<Nanounits>(billion) - question.output), wide(question.output) };
    case DividerMode::Feedback:
        break;
    }
    const Nanounits referenceTwice = question.reference.lowest + question.reference.highest;
    return { wide(2 * question.output - referenceTwice), wide(referenceTwice) };
}

Fraction dividerOutput(const Divider &divider, const DividerQuestion &question)
{
    return outputOf(question, divider.upperValue, divider.lowerValue,
        question.reference.lowest + question.reference.highest);
}

std::string dividerLine(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark)
{
    return "R1 = " + networkFormula(divider.upper, decimalMark)
        + "; R2 = " + networkFormula(divider.lower, decimalMark) + ": "
        + quantityFiguresText(dividerOutput(divider, question), question.output,
            outputQuantity(question), decimalMark)
        + " (" + percentText(divider.deviation, decimalMark) + ")";
}

std::vector<std::string> dividerDetails(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark)
{
    std::vector<std::string> lines { worstCaseLine(divider, question, decimalMark) };
    if (question.mode == DividerMode::Divider) {
        lines.push_back(powerLine(divider, question, decimalMark));
    }
    lines.push_back("выходное сопротивление R1 ‖ R2 "
        + resistanceText(parallelValue(divider.upperValue, divider.lowerValue), decimalMark));
    return lines;
}

std::string dividerText(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark)
{
    std::string text = dividerLine(divider, question, decimalMark);
    for (const std::string &line : dividerDetails(divider, question, decimalMark)) {
        text += "\n  " + line;
    }
    return text;
}

std::string nothingFitsText(
    DividerObstacle obstacle, const DividerOptions &options, std::string_view decimalMark)
{
    const std::string range = "R1 + R2 от " + resistanceText(options.lowestTotal, decimalMark)
        + " до " + resistanceText(options.highestTotal, decimalMark);
    switch (obstacle) {
    case DividerObstacle::Range:
        return "Ни один делитель не укладывается в " + range + ": расширьте диапазон";
    case DividerObstacle::Stock:
        return "В запасе не хватает частей ни на один делитель: нужны хотя бы две";
    case DividerObstacle::FixedLeg:
        break;
    }
    std::string fixed;
    if (options.fixedUpper) {
        fixed = "R1 = " + valueText(*options.fixedUpper, decimalMark);
    }
    if (options.fixedLower) {
        fixed
            += (fixed.empty() ? "R2 = " : " и R2 = ") + valueText(*options.fixedLower, decimalMark);
    }
    return "С " + fixed + " ни один делитель не укладывается в " + range
        + ": измените закреплённое плечо или диапазон";
}

} // namespace resistor

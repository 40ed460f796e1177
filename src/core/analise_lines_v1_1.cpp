#include "analise_lines_v1_1.h"

#include "colours.h"

#include <charconv>
#include <iterator>

namespace decoding {

namespace {

using resistor::ColourFacts;
using resistor::countOf;

// Multiplier of each position of the multiplier list, as a power of ten: silver .. white.
constexpr auto multiplierExponents = resistor::column<countOf(resistor::isMultiplier)>(
    resistor::isMultiplier, &ColourFacts::multiplierExponent);
constexpr double powersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };

constexpr std::string_view toleranceTexts[]
    = { "10%", "5%", "1%", "2%", "0,5%", "0,25%", "0,1%", "0,05%" };

constexpr std::string_view coefficientTexts[] = { "  100 PPM/C", "  50 PPM/C", "  15 PPM/C",
    "  25 PPM/C", "  10 PPM/C", "  5 PPM/C", "  1 PPM/C" };

constexpr int firstDigitCount = static_cast<int>(countOf(resistor::isLeadingDigit));
constexpr int secondDigitCount = static_cast<int>(countOf(resistor::isDigit));
constexpr int thirdDigitCount = firstDigitCount;

template<typename Table> bool inTable(int position, const Table &table)
{
    return position >= 0 && position < static_cast<int>(std::size(table));
}

bool inRange(int position, int count)
{
    return position >= 0 && position < count;
}

int position(const BandSelection &selection, int box)
{
    return selection.positions[static_cast<std::size_t>(box - 1)];
}

bool isFourBands(const BandSelection &selection)
{
    return selection.bandCount != 5 && selection.bandCount != 6;
}

// 0.01 and 0.1 are not exact doubles; dividing by 100 or 10 instead stores the double nearest the
// exact decimal value, so 47 x silver is 0.47 and not 0.47000000000000003.
double applyMultiplier(double value, int multiplierPosition)
{
    const int exponent = multiplierExponents[multiplierPosition];
    return exponent < 0 ? value / powersOfTen[-exponent] : value * powersOfTen[exponent];
}

// The shown tolerance comes from the current selection only: a box without a selection must not
// leave an earlier evaluation's text on screen.
void setTolerance(EvaluationState &state, int tolerancePosition)
{
    state.tolerance = inTable(tolerancePosition, toleranceTexts)
        ? std::string(toleranceTexts[tolerancePosition])
        : std::string();
}

} // namespace

void line1(EvaluationState &state, const BandSelection &selection)
{
    const int p = position(selection, 1);
    if (inRange(p, firstDigitCount)) {
        state.total = 100.0 * (p + 1);
    }
}

void line2(EvaluationState &state, const BandSelection &selection)
{
    const int p = position(selection, 2);
    if (inRange(p, secondDigitCount)) {
        state.total += 10.0 * p;
    }
    if (isFourBands(selection)) {
        state.total /= 10;
    }
}

void line3(EvaluationState &state, const BandSelection &selection)
{
    const int p = position(selection, 3);
    if (!isFourBands(selection)) {
        if (inRange(p, thirdDigitCount)) {
            state.total += p + 1;
        }
    } else if (inTable(p, multiplierExponents)) {
        state.total = applyMultiplier(state.total, p);
    }
}

void line4(EvaluationState &state, const BandSelection &selection)
{
    const int p = position(selection, 4);
    if (!isFourBands(selection)) {
        if (inTable(p, multiplierExponents)) {
            state.total = applyMultiplier(state.total, p);
        }
    } else {
        setTolerance(state, p);
    }
}

void line5(EvaluationState &state, const BandSelection &selection)
{
    if (!isFourBands(selection)) {
        setTolerance(state, position(selection, 5));
    }
}

void line6(EvaluationState &state, const BandSelection &selection)
{
    const int p = position(selection, 6);
    state.tcr = selection.bandCount == 6 && inTable(p, coefficientTexts)
        ? std::string(coefficientTexts[p])
        : std::string();
}

void scale_units(EvaluationState &state)
{
    if (state.total < 1000) {
        state.unit_name = " Ом   ";
    } else if (state.total < 1000000) {
        state.total /= 1000;
        state.unit_name = " кОм   ";
    } else {
        state.total /= 1000000;
        state.unit_name = " МОм   ";
    }
}

std::string numberText(double value, std::string_view decimalMark)
{
    // Enough for any double at 15 significant digits, exponent included.
    char buffer[32];
    const auto result = std::to_chars(
        std::begin(buffer), std::end(buffer), value, std::chars_format::general, 15);
    std::string text(std::begin(buffer), result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalMark);
    }
    return text;
}

std::string resultText(const EvaluationState &state, std::string_view decimalMark)
{
    std::string text = numberText(state.total, decimalMark);
    text.reserve(text.size() + state.unit_name.size() + state.tolerance.size() + state.tcr.size());
    text += state.unit_name;
    text += state.tolerance;
    text += state.tcr;
    return text;
}

void runSteps(EvaluationState &state, const BandSelection &selection)
{
    state.total = 0;
    line1(state, selection);
    line2(state, selection);
    line3(state, selection);
    line4(state, selection);
    line5(state, selection);
    line6(state, selection);
    scale_units(state);
}

std::string evaluate(
    EvaluationState &state, const BandSelection &selection, std::string_view decimalMark)
{
    runSteps(state, selection);
    return resultText(state, decimalMark);
}

} // namespace decoding

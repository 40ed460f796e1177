#pragma once

// The text of a network, written and read: "3,9 кОм + 1 кОм ‖ 680 Ом".
//
//   Network --networkFormula--> text --parseNetworkFormula--> Network (the same one)
//
// A typed formula is outside text: its nesting and its size are bounded, so that neither the
// reader's stack nor the exact fractions of its value can overflow.

#include "networks.h"
#include "sentence.h"

#include <optional>
#include <string>
#include <string_view>

namespace resistor {

// Parallel binds tighter than series, so brackets appear only around a series inside a parallel.
std::string networkFormula(const Network &network, std::string_view decimalMark);
// The same with each part a link that shows it with partOptions' bands.
Sentence formulaSentence(
    const Network &network, const BandOptions &partOptions, std::string_view decimalMark);

// "= 4,3 кОм" for a value of whole milliohms, "= 0,0005 Ом" for one that ends within the figures
// shown; otherwise "≈ 3,1974 кОм": the fewest figures, at least four, at which the value and the
// target, both rounded, differ, so that the text never reads as the target. A value equal to a
// target that is not a whole milliohm, and without an end in fifteen figures, shows its first four
// and "…": "= 3,197… кОм".
std::string networkValueText(
    const Fraction &value, const Fraction &target, std::string_view decimalMark);

// "от 2,98 до 3,30 кОм": the value's range at the tolerance, its ends to the digit that a tenth of
// the tolerance still tells apart, in the unit of the value.
std::string toleranceRangeText(
    const Fraction &value, int toleranceHundredths, std::string_view decimalMark);

// Bracket levels a typed formula may open inside each other.
constexpr int deepestFormulaNesting = 32;
// Parts a typed formula may hold: the exact value of eight parts of up to 999 ГОм stays within
// the fractions' 512 bits (50 bits and a factor of at most eight per part).
constexpr int largestFormulaParts = 8;

struct ParsedNetwork
{
    std::optional<Network> network; // set when the text was understood
    std::string message; // otherwise one Russian line: what was not understood
};

// Reads what networkFormula writes, and what a user types: values in any form parseValue takes,
// "+" for series, "‖" or "||" for parallel (binding tighter), brackets. A single value is a part.
ParsedNetwork parseNetworkFormula(std::string_view utf8, std::string_view decimalMark = ",");

} // namespace resistor

#pragma once

// The decoding core. A band selection (band count and the list position picked in each of the six
// colour boxes, -1 for none) goes in; the result text ("229 кОм   2%") comes out. The core knows
// list positions only, never colour names or widgets. The main window keeps one EvaluationState
// for the whole run and calls runSteps() and resultText() on every change of a box:
//
//   line1 .. line6   build `total` band by band and set the tolerance and coefficient texts
//   scale_units      picks Ом / кОм / МОм and rescales `total`
//   resultText       number text + unit + tolerance + coefficient, no separators added

#include <array>
#include <string>
#include <string_view>

namespace decoding {

struct BandSelection
{
    int bandCount = 4; // 4, 5 or 6
    std::array<int, 6> positions { -1, -1, -1, -1, -1, -1 }; // boxes 1..6, -1: no selection
};

struct EvaluationState
{
    double total = 0;
    std::string unit_name;
    std::string tolerance;
    std::string tcr;
};

void line1(EvaluationState &state, const BandSelection &selection);
void line2(EvaluationState &state, const BandSelection &selection);
void line3(EvaluationState &state, const BandSelection &selection);
void line4(EvaluationState &state, const BandSelection &selection);
void line5(EvaluationState &state, const BandSelection &selection);
void line6(EvaluationState &state, const BandSelection &selection);
void scale_units(EvaluationState &state);

// General format, at most 15 significant digits, no grouping; decimalMark replaces the point.
std::string numberText(double value, std::string_view decimalMark);
std::string resultText(const EvaluationState &state, std::string_view decimalMark);

// Resets total and runs line1 .. line6 and scale_units in order.
void runSteps(EvaluationState &state, const BandSelection &selection);

// runSteps followed by resultText.
std::string evaluate(
    EvaluationState &state, const BandSelection &selection, std::string_view decimalMark);

} // namespace decoding

#pragma once

// The question a divider answers and the sentences of its answers, for the command line and the
// window alike:
//
//   DividerQuestion --wantedQuotient--> R1/R2 --divideFrom…--> Divider
//                                                 --dividerLine-----> "R1 = …; R2 = …: 1,176 В
//                                                 (−1,96%)"
//                                                 --dividerDetails--> worst case, current and
//                                                 power,
//                                                                     source impedance

#include "dividers.h"
#include "quantity_text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resistor {

enum class DividerMode {
    Divider, // Vin and Vout
    Ratio, // K = R2 / (R1 + R2)
    Feedback, // Vout = Vref × (1 + R1/R2)
};

struct DividerQuestion
{
    DividerMode mode = DividerMode::Divider;
    Nanounits input = 0; // Vin
    Nanounits output = 0; // Vout wanted; K in billionths for a ratio
    QuantityBounds reference {}; // Vref, its nominal the middle
    int toleranceHundredths = 500; // the parts'
    int coefficientPpm = 0; // the parts' temperature coefficient, ±
    std::pair<int, int> temperatures { 25, 25 }; // °C
};

DividerKind dividerKind(DividerMode mode);

// What makes the question impossible, as one line naming what to change; empty when it is fine.
std::string questionProblem(const DividerQuestion &question, std::string_view decimalMark);

// R1 / R2 wanted; the question must be fine.
Fraction wantedQuotient(const DividerQuestion &question);

// Vout (billionths of a volt) or K (billionths), exact.
Fraction dividerOutput(const Divider &divider, const DividerQuestion &question);

// "R1 = 3,9 кОм; R2 = 1,2 кОм: 1,176 В (−1,96%)": the legs as combine writes networks, the output
// with the figures that tell it from the one wanted.
std::string dividerLine(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark);

// The lines under it: the worst case over tolerance (and temperature, and Vref's range); the
// current and the legs' power of a divider; the output's source impedance R1 ‖ R2.
std::vector<std::string> dividerDetails(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark);

// The line and its details indented under it: one answer as the command line prints it and the
// window copies it.
std::string dividerText(
    const Divider &divider, const DividerQuestion &question, std::string_view decimalMark);

enum class DividerObstacle {
    Range, // no pair of legs has a total within the range
    Stock, // the stock has too few parts
    FixedLeg, // no other leg fits with the fixed one
};

// One line: which limit holds every divider back.
std::string nothingFitsText(
    DividerObstacle obstacle, const DividerOptions &options, std::string_view decimalMark);

} // namespace resistor

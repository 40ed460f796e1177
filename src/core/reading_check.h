#pragma once

// The other end: a complete band selection read forward as the main window reads it, and the same
// colours read from the other end under the same band count. A reading outside its implied series
// whose reverse lies inside is probably read from the wrong end.

#include "analise_lines_v1_1.h"
#include "encoding.h"
#include "standard_values.h"
#include "value_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resistor {

struct Reading
{
    decoding::BandSelection selection;
    std::vector<Colour> colours; // physical order, black for a black digit
    Milliohms value = 0;
    int tolerancePosition = -1;
    int coefficientPosition = -1; // six bands only
    SeriesVerdict verdict;

    BandOptions options() const
    {
        return { selection.bandCount, tolerancePosition, coefficientPosition };
    }
};

struct ReadingCheck
{
    // Boxes 1..6 of the band count without a colour; four bands may lack the tolerance (±20 %).
    std::vector<int> missingBoxes;
    std::optional<Reading> forward; // set when complete
    bool reversePossible = false;
    std::string whyNoReverse; // when impossible: "полоса 1 была бы «<colour>», а он не бывает …"
    std::optional<Reading> reverse;
    bool probablyReversed = false;

    bool complete() const { return missingBoxes.empty(); }
};

ReadingCheck checkReading(const decoding::BandSelection &selection);

// The parts of the check on their own, for a complete selection.
Reading readingOf(const decoding::BandSelection &selection);
Milliohms readingValue(const decoding::BandSelection &selection); // without the verdict

} // namespace resistor

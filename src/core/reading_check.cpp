#include "reading_check.h"

#include "encoding.h"
#include "milliohms.h"

#include <algorithm>

namespace resistor {

namespace {

// The exact value of a complete selection: the digits' number times the multiplier, read as the
// decoding core reads them.
Milliohms valueOf(const decoding::BandSelection &selection, const std::vector<BoxRole> &roles)
{
    Milliohms figures = 0;
    int multiplierPosition = 0;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const int position = selection.positions[box];
        switch (roles[box]) {
        case BoxRole::FirstDigit:
        case BoxRole::ThirdDigit:
            figures = figures * 10 + position + 1;
            break;
        case BoxRole::SecondDigit:
            figures = figures * 10 + position;
            break;
        case BoxRole::Multiplier:
            multiplierPosition = position;
            break;
        default:
            break;
        }
    }
    // Position 0 is ×0,01 Ом, that is ×10 mОм.
    return figures * powerOfTen(multiplierPosition + 1);
}

// Four bands may lack the tolerance band (±20 %): such a resistor has three bands.
std::vector<BoxRole> presentRoles(const decoding::BandSelection &selection)
{
    std::vector<BoxRole> roles = boxRoles(selection.bandCount);
    if (selection.bandCount == 4 && selection.positions[3] == -1) {
        roles.pop_back();
    }
    return roles;
}

} // namespace

Milliohms readingValue(const decoding::BandSelection &selection)
{
    // Only digits and the multiplier count, so a missing tolerance band changes nothing here.
    return valueOf(selection, boxRoles(selection.bandCount));
}

Reading readingOf(const decoding::BandSelection &selection)
{
    const auto roles = presentRoles(selection);
    Reading reading;
    reading.selection = selection;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const int position = selection.positions[box];
        reading.colours.push_back(colourAt(roles[box], position));
        if (roles[box] == BoxRole::Tolerance) {
            reading.tolerancePosition = position;
        } else if (roles[box] == BoxRole::Coefficient) {
            reading.coefficientPosition = position;
        }
    }
    reading.value = valueOf(selection, roles);
    reading.verdict = seriesVerdict(reading.value, reading.options());
    return reading;
}

namespace {

// The same colours from the other end, or why they cannot be read so.
std::optional<decoding::BandSelection> reversed(const Reading &forward, std::string &whyNot)
{
    const auto roles = presentRoles(forward.selection);
    decoding::BandSelection selection;
    selection.bandCount = forward.selection.bandCount;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const Colour colour = forward.colours[roles.size() - 1 - box];
        const auto position = positionOf(roles[box], colour);
        if (!position) {
            whyNot = "полоса " + std::to_string(box + 1) + " была бы «"
                + std::string(colourName(colour)) + "», а он не бывает "
                + std::string(roleWord(roles[box]));
            return std::nullopt;
        }
        selection.positions[box] = *position;
    }
    return selection;
}

} // namespace

ReadingCheck checkReading(const decoding::BandSelection &selection)
{
    ReadingCheck check;
    const auto roles = presentRoles(selection);
    for (std::size_t box = 0; box < roles.size(); ++box) {
        if (colourAt(roles[box], selection.positions[box]) == Colour::None) {
            check.missingBoxes.push_back(static_cast<int>(box) + 1);
        }
    }
    if (!check.complete()) {
        // An empty third box reads as black only in a finished reading; while others are still
        // empty, the user has most likely not reached it either.
        if (selection.bandCount != 4 && selection.positions[2] == -1) {
            check.missingBoxes.insert(
                std::upper_bound(check.missingBoxes.begin(), check.missingBoxes.end(), 3), 3);
        }
        return check;
    }
    check.forward = readingOf(selection);
    if (const auto reverse = reversed(*check.forward, check.whyNoReverse)) {
        check.reversePossible = true;
        check.reverse = readingOf(*reverse);
        check.probablyReversed
            = !check.forward->verdict.inImplied && check.reverse->verdict.inImplied;
    }
    return check;
}

} // namespace resistor

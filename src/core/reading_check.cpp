#include "reading_check.h"

#include "decimal_text.h"
#include "encoding.h"

#include <algorithm>

namespace resistor {

namespace {

enum class Role { FirstDigit, SecondDigit, ThirdDigit, Multiplier, Tolerance, Coefficient };

// The role of each box under a band count, boxes 1.. in order.
std::vector<Role> rolesOf(int bandCount)
{
    if (bandCount == 5) {
        return { Role::FirstDigit, Role::SecondDigit, Role::ThirdDigit, Role::Multiplier,
            Role::Tolerance };
    }
    if (bandCount == 6) {
        return { Role::FirstDigit, Role::SecondDigit, Role::ThirdDigit, Role::Multiplier,
            Role::Tolerance, Role::Coefficient };
    }
    return { Role::FirstDigit, Role::SecondDigit, Role::Multiplier, Role::Tolerance };
}

template<std::size_t N>
std::vector<std::string_view> asVector(const std::array<std::string_view, N> &list)
{
    return { list.begin(), list.end() };
}

std::vector<std::string_view> listOf(Role role)
{
    switch (role) {
    case Role::FirstDigit:
        return asVector(firstDigitColours);
    case Role::SecondDigit:
        return asVector(secondDigitColours);
    case Role::ThirdDigit:
        return asVector(thirdDigitColours);
    case Role::Multiplier:
        return asVector(multiplierColours);
    case Role::Tolerance:
        return asVector(toleranceColours);
    case Role::Coefficient:
        return asVector(coefficientColours);
    }
    return {};
}

std::string_view roleWord(Role role)
{
    switch (role) {
    case Role::FirstDigit:
        return "первой цифрой";
    case Role::SecondDigit:
    case Role::ThirdDigit:
        return "цифрой";
    case Role::Multiplier:
        return "множителем";
    case Role::Tolerance:
        return "допуском";
    case Role::Coefficient:
        return "ТКС";
    }
    return {};
}

// Black as the third digit of five and six bands has no list entry: the box stays empty.
constexpr std::string_view black = "Чёрный";

std::string_view colourAt(Role role, int position)
{
    if (role == Role::ThirdDigit && position == -1) {
        return black;
    }
    const auto list = listOf(role);
    return position >= 0 && position < static_cast<int>(list.size())
        ? list[static_cast<std::size_t>(position)]
        : std::string_view();
}

std::optional<int> positionOf(Role role, std::string_view colour)
{
    if (role == Role::ThirdDigit && colour == black) {
        return -1;
    }
    const auto list = listOf(role);
    const auto found = std::find(list.begin(), list.end(), colour);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - list.begin());
}

// The exact value of a complete selection: the digits' number times the multiplier, read as the
// decoding core reads them.
Milliohms valueOf(const decoding::BandSelection &selection, const std::vector<Role> &roles)
{
    Milliohms figures = 0;
    int multiplierPosition = 0;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const int position = selection.positions[box];
        switch (roles[box]) {
        case Role::FirstDigit:
        case Role::ThirdDigit:
            figures = figures * 10 + position + 1;
            break;
        case Role::SecondDigit:
            figures = figures * 10 + position;
            break;
        case Role::Multiplier:
            multiplierPosition = position;
            break;
        default:
            break;
        }
    }
    // Position 0 is ×0,01 Ом, that is ×10 mОм.
    return figures * powerOfTen(multiplierPosition + 1);
}

Reading readingOf(const decoding::BandSelection &selection)
{
    const auto roles = rolesOf(selection.bandCount);
    Reading reading;
    reading.selection = selection;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const int position = selection.positions[box];
        reading.colours.push_back(colourAt(roles[box], position));
        if (roles[box] == Role::Tolerance) {
            reading.tolerancePosition = position;
        } else if (roles[box] == Role::Coefficient) {
            reading.coefficientPosition = position;
        }
    }
    reading.value = valueOf(selection, roles);
    reading.verdict = seriesVerdict(reading.value, reading.tolerancePosition);
    return reading;
}

// The same colours from the other end, or why they cannot be read so.
std::optional<decoding::BandSelection> reversed(const Reading &forward, std::string &whyNot)
{
    const auto roles = rolesOf(forward.selection.bandCount);
    decoding::BandSelection selection;
    selection.bandCount = forward.selection.bandCount;
    for (std::size_t box = 0; box < roles.size(); ++box) {
        const std::string_view colour = forward.colours[roles.size() - 1 - box];
        const auto position = positionOf(roles[box], colour);
        if (!position) {
            whyNot = "С другого конца полоса " + std::to_string(box + 1) + " — «"
                + std::string(colour) + "», а он не бывает " + std::string(roleWord(roles[box]));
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
    const auto roles = rolesOf(selection.bandCount);
    for (std::size_t box = 0; box < roles.size(); ++box) {
        if (colourAt(roles[box], selection.positions[box]).empty()) {
            check.missingBoxes.push_back(static_cast<int>(box) + 1);
        }
    }
    if (!check.complete()) {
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

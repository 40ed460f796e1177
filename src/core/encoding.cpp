#include "encoding.h"

namespace resistor {

int toleranceHundredths(int)
{
    return 2000;
}

std::string toleranceText(int)
{
    return {};
}

int coefficientPpm(int)
{
    return 0;
}

std::optional<int> tolerancePosition(std::string_view)
{
    return std::nullopt;
}

std::optional<int> coefficientPosition(std::string_view)
{
    return std::nullopt;
}

Encoding encode(Milliohms, int, int, int)
{
    return {};
}

} // namespace resistor

#include "value_text.h"

namespace resistor {

ParsedValue parseValue(std::string_view)
{
    return { std::nullopt, "Не реализовано" };
}

std::string valueText(Milliohms, std::string_view)
{
    return {};
}

std::string rkmCode(Milliohms)
{
    return {};
}

} // namespace resistor

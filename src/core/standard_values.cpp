#include "standard_values.h"

namespace resistor {

std::string_view seriesName(Series)
{
    return {};
}

int seriesFigures(Series)
{
    return 2;
}

const std::vector<int> &seriesEntries(Series)
{
    static const std::vector<int> none;
    return none;
}

Series impliedSeries(int)
{
    return Series::E6;
}

SeriesVerdict seriesVerdict(Milliohms, int)
{
    return {};
}

std::string deviationText(int, std::string_view)
{
    return {};
}

std::string rangeText(Milliohms, int, std::string_view)
{
    return {};
}

} // namespace resistor

#include "reading_check.h"

namespace resistor {

ReadingCheck checkReading(const decoding::BandSelection &)
{
    return {};
}

} // namespace resistor

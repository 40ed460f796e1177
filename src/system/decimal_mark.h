#pragma once

#include <string>

// The user's regional decimal mark ("." when the system gives none), read at every call so that a
// change of the regional settings during the run shows at the next evaluation.
std::string decimalMark();

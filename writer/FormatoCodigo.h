#pragma once
// The two number-to-text conversions the stored codes are written with, reproduced
// digit for digit: codes written elsewhere are compared as texts.
#include <string>

namespace formatocodigo {

// General format: at most 15 significant digits (halves away from zero), no trailing
// zeros, no separator for a whole number; scientific ("1.5E-7", "1E20") for more than
// 15 integer digits or a magnitude below 0.00001.
std::string FloatToStr(long double valor, char separador);

// The pattern "0" followed by "." and n zeros: at least one integer digit, exactly n
// decimals, halves away from zero, a leading minus only when the rounded value is not 0.
std::string FormatFloat(const std::string& patron, long double valor, char separador);

}  // namespace formatocodigo

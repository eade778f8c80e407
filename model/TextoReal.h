#pragma once
// How the model's getters show a stored single-precision value.
#include <string>

// The general notation: the shortest text that reads back as the same value (2.76 rather
// than the widened 2.75999999046326), written with up to 15 significant digits and the
// regional separator (so -1e10 is "-10000000000").
std::string TextoRealGeneral(float valor);

// A real as the description blocks write it: printf "%14.7g" in the "C" locale.
std::string TextoRealBloque(float valor);

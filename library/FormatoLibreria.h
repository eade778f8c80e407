#pragma once
// Texts shared by the library elements' writers and getters.
#include <string>

namespace formatolibreria {

// A text between double quotes for a description file. A quote or a line break inside
// would end the value or the line and let the text add keys or lines to the file, so
// they become an apostrophe and a blank.
std::string entreComillas(const std::string& texto);

// printf "%g" with the regional decimal separator.
std::string formatoG(double valor);

// "YES" or "NO".
inline const char* siNo(bool valor) { return valor ? "YES" : "NO"; }

}  // namespace formatolibreria

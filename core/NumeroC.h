#pragma once
// Locale-independent number text: files always carry a full stop, whatever the
// process locale (Qt sets LC_ALL from the environment on Linux).
#include <string>
#include <string_view>

namespace numeroc {

// printf with the "C" locale, e.g. formato("%14.7g", x).
std::string formato(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// strtod with the "C" locale: leading blanks skipped, the longest numeric prefix read.
// fin (when given) receives the number of bytes consumed; 0 when nothing was read.
double strtodC(std::string_view texto, size_t* fin = nullptr);

// The whole text (blanks around allowed) as a number; false when it is not one.
bool leeReal(std::string_view texto, double& valor);
bool leeEntero(std::string_view texto, long& valor);

// atof / atoi as the C library answers them (0 when nothing is read).
double atofC(std::string_view texto);
int atoiC(std::string_view texto);

}  // namespace numeroc

#pragma once
// The command line's usage of each program: "--help" (or "-h") prints it on standard
// output and ends with 0; a call that matches none of the program's forms prints it on
// standard error and ends with 2.
#include <string>

namespace uso {

inline constexpr int kSigue = -1;

// kSigue when the program goes on; otherwise the exit code, the usage already printed.
// Forms: the numbers of arguments the program takes (bit n set = n arguments). An
// argument that begins with "-" and is no existing file is an option the suite has not.
int Comprueba(int argc, const char* const* argv, const std::string& texto, unsigned formas);

// The set of forms for n arguments, to or-together.
constexpr unsigned Con(int n) { return 1u << n; }
// Any number of arguments from n on (up to 31).
constexpr unsigned Desde(int n) { return ~0u << n; }

}  // namespace uso

#pragma once
// The command line's usage of each program: "--help" (or "-h") prints it on standard
// output and ends with 0; a call that matches none of the program's forms prints it on
// standard error and ends with 2.
//
// Every program also takes "--edicion N" anywhere on its line: the edition it starts in,
// in front of the one config.ini names. The option is taken out of the arguments before
// the forms are matched, so the program sees its line without it.
#include <string>

namespace uso {

inline constexpr int kSigue = -1;

// kSigue when the program goes on; otherwise the exit code, the usage already printed.
// Forms: the numbers of arguments the program takes (bit n set = n arguments). An
// argument that begins with "-" and is no existing file is an option the suite has not.
// "--edicion N" is removed from argc/argv; a code that is no edition is a wrong call.
int Comprueba(int& argc, char** argv, const std::string& texto, unsigned formas);

// The edition given with "--edicion N", or -1 when the line gave none.
int EdicionPedida();
// Sets it (a program that reads its own line, tests).
void PonEdicionPedida(int codigo);
// The suite's edition codes: 0, 1, 4, 7, 8, 9 and 10.
bool EsCodigoEdicion(int codigo);
// Takes "--edicion N" at argv[i] (and argv[i + 1]) when it is there: 1 when taken, 0 when
// argv[i] is another argument, -1 when the code is missing or no edition.
int TomaEdicion(int argc, const char* const* argv, int i);
// "<program> <version of the suite>\n", what "--version" prints (Comprueba does so and
// ends with 0).
std::string Version(const char* programa);
// The line the usage of every program ends with.
extern const char* const kUsoEdicion;

// The set of forms for n arguments, to or-together.
constexpr unsigned Con(int n) { return 1u << n; }
// Any number of arguments from n on (up to 31).
constexpr unsigned Desde(int n) { return ~0u << n; }

}  // namespace uso

#pragma once
// The reading primitives of the engine's text results file, as its readers consume it
// with line reads and scanf-style formats: a "\n" (or a blank) in those formats eats
// every whitespace that follows, blank lines included, and the line skips count on it.
// Lines may end in CRLF or LF. Nothing here is bounded: a line or a name is read whole.
#include <iosfwd>
#include <string>
#include <vector>

namespace lectorrestarvo {

// Skips up to and including the next line feed.
void SaltaLinea(std::istream& entrada);
void SaltaLineas(std::istream& entrada, int n);
// The next line without its line end; false at the end of the file.
bool LeeLinea(std::istream& entrada, std::string& linea);
// "%d\n": an integer after any whitespace, then every whitespace after it. False (the
// value unchanged) when no integer follows.
bool LeeEntero(std::istream& entrada, int& valor);
// "%f\n" for one real.
bool LeeReal(std::istream& entrada, float& valor);
// n reals separated by commas ("%f, %f\n", "%f,%f,...\n"), then the whitespace after the
// last; stops at the first that is missing and gives how many were read.
int LeeReales(std::istream& entrada, float* valores, int n);

// Splits a line at its commas; blanks and tabs after a comma are skipped; the line ends
// at a line feed (a CR before it dropped). A field that starts with a double quote runs
// to its closing quote, so a quoted name may hold commas. n is the index of the last
// field; the fields keep their quotes.
void SeparaPorComas(const std::string& linea, int& n, std::vector<std::string>& campos);
// Field i (counted from 0) or an empty text when the line has fewer.
const std::string& Campo(const std::vector<std::string>& campos, size_t i);
// A field as the C library's atof reads it (0 when it holds no number).
float Real(const std::vector<std::string>& campos, size_t i);
// The field without its enclosing double quotes (inner ones stay).
std::string SinComillas(const std::vector<std::string>& campos, size_t i);

// Skips one space block of the results file in its reference layout: two, nine and two
// lines, the component count, one header line and the component lines. Gives the count.
int SaltaBloqueEspacio(std::istream& entrada);

}  // namespace lectorrestarvo

#pragma once
// The engine's text results read as the C library's line and formatted reads take them:
// whole lines, and "%d"/"%f" conversions where blanks and line ends before a number are
// skipped and a blank or "\n" in the format swallows every blank and empty line that
// follows. The line skips of the results readers count on that swallowing. CR LF and
// LF line ends read alike; lines have no length limit. Numbers always use a full stop.
#include <cstddef>
#include <iosfwd>
#include <string>

class LectorTexto {
 public:
  // Takes the whole stream (the results files are small).
  explicit LectorTexto(std::istream& entrada);
  explicit LectorTexto(std::string texto);

  // One line without its line end; false (and the line empty) at the end of the text.
  bool LeeLinea(std::string& linea);
  // Reads and drops n lines; false when the text ended first.
  bool SaltaLineas(int n);

  // "%d": blanks and line ends skipped, then an integer; false (value unchanged) when
  // none stands there.
  bool LeeEntero(int& valor);
  // "%f": the same for a real.
  bool LeeReal(float& valor);
  // A plain character of the format: matches only that character, nothing skipped.
  bool Literal(char c);
  // A blank or "\n" of the format: every blank and line end from here on.
  void SaltaBlancos();

  // "%d\n".
  bool LeeEnteroYFinLinea(int& valor) {
    const bool leido = LeeEntero(valor);
    if (leido) SaltaBlancos();
    return leido;
  }

  bool Fin() const { return posicion_ >= texto_.size(); }
  // Line number (from 1) of the next character, for messages.
  int NumeroLinea() const;

 private:
  std::string texto_;
  std::size_t posicion_ = 0;
};

#pragma once
// Reads the engine's result texts the way its readers were written: numbers and
// literals as the C library's scanning takes them (a blank or line end in the pattern
// skips every blank, line end and empty line that follows) mixed with whole-line reads.
// Lines are growable (no fixed buffer) and CRLF reads as LF.
#include <iosfwd>
#include <string>
#include <string_view>

class LectorFscanf {
 public:
  explicit LectorFscanf(std::istream& entrada);
  explicit LectorFscanf(std::string texto);

  // A blank or "\n" of the pattern: skips all white space.
  void SaltaBlancos();
  // "%f" / "%d": white space, then the number; false (nothing consumed but the blanks)
  // when no number stands there.
  bool LeeReal(double& valor);
  bool LeeEntero(long& valor);
  // A literal character of the pattern: consumed only when it is the next character.
  bool Literal(char c);
  // The rest of the current line, its line end consumed; false at the end of the text.
  bool LeeLinea(std::string& linea);
  bool Fin() const { return pos_ >= texto_.size(); }
  // The 1-based line the cursor stands on, for messages.
  int Linea() const;

 private:
  std::string texto_;
  size_t pos_ = 0;
};

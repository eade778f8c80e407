#pragma once
// The whitespace-separated record files of the schedule libraries (HDiario.bin,
// HAnual.bin): token reading, the blank protection of names and the whole-file write.
// Records are one line each; blanks inside a name or type word travel as byte 0xCD.
#include <iosfwd>
#include <string>

class RegistroHorarios {
 public:
  // The text as one token: every blank becomes 0xCD. An empty text would vanish
  // from the line and shift every later field, so it travels as the given stand-in.
  static std::string Protege(const std::string& texto, const std::string& siVacio = "");
  static std::string Restaura(const std::string& token);

  // The next whitespace-separated token, a C-locale real or an integer. On failure
  // the stream's failbit is set and the value is left unchanged.
  static bool LeeToken(std::istream& entrada, std::string& token);
  static bool LeeReal(std::istream& entrada, float& valor);
  static bool LeeEntero(std::istream& entrada, int& valor);

  // True when only blanks and line ends are left.
  static bool AlFinal(std::istream& entrada);

  // Writes the text with CRLF line ends through a temporary file renamed over the
  // target; on failure shows catalogue message 0 with the file name. Returns success.
  static bool Guarda(const std::string& ruta, const std::string& nombreFichero, const std::string& texto);
};

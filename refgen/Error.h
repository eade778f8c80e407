#pragma once
// The generator's numbered message catalogue and its message boxes.
#include <string>

namespace refgen {

class Error {
 public:
  static Error* DameInstancia();
  static void Libera();

  // Formats message codigo (the first "%s" takes texto, a second one an empty text) and
  // shows it with the message's caption and icon; returns when the box is closed. A code
  // without a message shows an empty text under an empty caption.
  void Muestra(int codigo, const std::string& texto);

  // The formatted text (UTF-8), the caption and whether the icon is the error one.
  static std::string Texto(int codigo, const std::string& texto);
  static std::string Titulo(int codigo);
  static bool EsError(int codigo);

 private:
  Error() = default;
};

}  // namespace refgen

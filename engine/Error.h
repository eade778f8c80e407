#pragma once
// The engine's numbered message catalogue. The engine has no dialogs: a message is
// composed (Windows-1252 bytes, with its caption) and the caller decides where it goes.
#include <string>
#include <string_view>

namespace motor {

class Error {
 public:
  struct Texto {
    std::string texto;
    std::string titulo;
  };

  static Error* DameInstancia();
  static void Libera();

  // The message of the code with texto in place of its "%s" (an empty text for a
  // second one); a code without message gives an empty text. Code 35 sets hayError.
  Texto Mensaje(int codigo, std::string_view texto = {});
  Texto Muestra(int codigo, std::string_view texto = {}) { return Mensaje(codigo, texto); }

  bool hayError = false;
};

}  // namespace motor

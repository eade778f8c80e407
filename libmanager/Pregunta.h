#pragma once
// The library manager's question box. Buttons and icon come as the message-box flags
// of the manager's callers; the answer is the code of the button pressed.
#include <string>

namespace kalp {

class Error {
 public:
  // Button sets and icons (one of each, added together).
  static constexpr int kOk = 0, kOkCancelar = 1, kSiNoCancelar = 3, kSiNo = 4;
  static constexpr int kIconoError = 16, kIconoPregunta = 32, kIconoAviso = 48, kIconoInformacion = 64;
  // Answers.
  static constexpr int kRespuestaOk = 1, kRespuestaCancelar = 2, kRespuestaSi = 6, kRespuestaNo = 7;

  // Lets pending window events through first, then shows the modal box.
  static int Pregunta(const std::string& texto, const std::string& titulo, int botones);
};

}  // namespace kalp

#pragma once
// The manager's own modal dialogs behind one call: the desktop waits for the user, a run
// without a display shows nothing (nobody could answer; the caller sees nothing chosen),
// tests act on the dialog from a script instead of waiting.
#include <functional>

class QDialog;

namespace kalp {

using RespuestaDialogo = std::function<void(QDialog&)>;
// Installs the script of every later dialog (tests); an empty function restores them.
void InstalaRespuestaDialogo(RespuestaDialogo respuesta);
void EjecutaModal(QDialog& dialogo);

}  // namespace kalp

/*
 * Hands the dialog to the installed script, or else waits in exec if there is a display.
 */
#include "libmanager/ui/DialogoModal.h"

#include <QDialog>

#include "platform/ui/AplicacionEscritorio.h"

namespace kalp {

namespace {
RespuestaDialogo& respuestaInstalada() {
  static RespuestaDialogo r;
  return r;
}
}  // namespace

void InstalaRespuestaDialogo(RespuestaDialogo respuesta) { respuestaInstalada() = std::move(respuesta); }

void EjecutaModal(QDialog& dialogo) {
  if (respuestaInstalada()) {
    // Unlike exec, show returns at once, so the script can act.
    dialogo.show();
    respuestaInstalada()(dialogo);
    dialogo.hide();
    return;
  }
  if (HayPantalla()) dialogo.exec();
}

}  // namespace kalp

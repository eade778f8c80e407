/*
 * Runs the start-up checks in order (home, configuration, written folders) and shows a message for
 * the first that fails, so one call gives at most one error.
 */
#include "core/InstalacionEncontrada.h"

#include "core/Directorios.h"
#include "platform/Mensajes.h"

namespace instalacionencontrada {

bool Comprueba() {
  const Directorios* directorios = Directorios::DameInstancia();
  if (!directorios->DameRechazoCasa().empty()) {
    mensajes::muestra(directorios->DameRechazoCasa(), "Error", mensajes::Icono::Error);
    return false;
  }
  // The folders are checked only once a configuration exists; without one, control drops to the
  // message about config.ini.
  if (directorios->HayConfiguracion()) {
    // Every folder a run writes is the user's own before anything is written there.
    const std::string rechazo = directorios->RechazoCarpetas();
    // An empty text means no objection.
    if (rechazo.empty()) return true;
    mensajes::muestra(rechazo, "Error", mensajes::Icono::Error);
    return false;
  }
  mensajes::muestra("El fichero de configuración no existe, el programa no se puede ejecutar.\n"
                    "Se ha buscado en: " + directorios->DameConfiguracionBuscada() + ".\n",
                    "Error", mensajes::Icono::Error);
  return false;
}

}  // namespace instalacionencontrada

#include "core/InstalacionEncontrada.h"

#include "core/Directorios.h"
#include "platform/Mensajes.h"

namespace instalacionencontrada {

bool Comprueba() {
  const Directorios* directorios = Directorios::DameInstancia();
  if (directorios->HayConfiguracion()) return true;
  mensajes::muestra("El fichero de configuración no existe, el programa no se puede ejecutar.\n"
                    "Se ha buscado en: " + directorios->DameConfiguracionBuscada() + ".\n",
                    "Error", mensajes::Icono::Error);
  return false;
}

}  // namespace instalacionencontrada

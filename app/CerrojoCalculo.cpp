#include "app/CerrojoCalculo.h"

#include <filesystem>

#include "core/Directorios.h"
#include "platform/CerrojoFichero.h"
#include "platform/MotivoEscritura.h"

namespace {

CerrojoFichero& cerrojo() {
  static CerrojoFichero c;
  return c;
}

int usos = 0;

}  // namespace

const char* const CerrojoCalculo::kMensaje =
    "La instalaci\xC3\xB3n est\xC3\xA1 calculando otro proyecto. Espere a que termine ese c\xC3\xA1lculo y "
    "vuelva a calcular.";

std::string CerrojoCalculo::Ruta() { return Directorios::DameInstancia()->DameRutaTemporal("Calculo.lck"); }

CerrojoCalculo::CerrojoCalculo() {
  if (usos == 0) {
    const std::string ruta = Ruta();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path(), ec);
    if (!cerrojo().Toma(ruta)) {
      // A folder the user cannot write is not another calculation: say which it is.
      const int error = cerrojo().ErrorApertura();
      motivo_ = error == 0 ? std::string(kMensaje)
                           : ficheros::noSeEscribe(ruta, error) +
                                 " La carpeta temporal de la instalaci\xC3\xB3n ha de poder escribirse (compruebe "
                                 "los permisos de su carpeta personal, HOME, o XDG_CACHE_HOME).";
      return;
    }
  }
  ++usos;
  tomado_ = true;
}

CerrojoCalculo::~CerrojoCalculo() {
  if (!tomado_) return;
  if (--usos == 0) cerrojo().Suelta();
}

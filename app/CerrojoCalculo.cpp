#include "app/CerrojoCalculo.h"

#include <filesystem>

#include "core/Directorios.h"
#include "platform/CerrojoFichero.h"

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
    if (!cerrojo().Toma(ruta)) return;
  }
  ++usos;
  tomado_ = true;
}

CerrojoCalculo::~CerrojoCalculo() {
  if (!tomado_) return;
  if (--usos == 0) cerrojo().Suelta();
}

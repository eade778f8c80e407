#include "app/CerrojoCalculo.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/Directorios.h"
#include "platform/CerrojoFichero.h"
#include "platform/MotivoEscritura.h"

namespace {

// The folders whose work files a calculation writes and reads under fixed names: the
// temporary folder, the data folder (the engine's and the generator's inputs) and the
// results folder (their outputs). Each is locked on its own, so two installations that
// share one of them (one home, two cache folders) never calculate into it at once.
struct Carpeta {
  std::string ruta;
  const char* cual;
};
std::vector<Carpeta> rutas() {
  Directorios* d = Directorios::DameInstancia();
  std::vector<Carpeta> r = {{d->DameRutaTemporal("Calculo.lck"), "temporal"}};
  for (const Carpeta& otra : {Carpeta{d->DameRutaDatos("Calculo.lck"), "de datos"},
                              Carpeta{d->DameRutaResultados("Calculo.lck"), "de resultados"}})
    if (std::none_of(r.begin(), r.end(), [&](const Carpeta& c) { return c.ruta == otra.ruta; })) r.push_back(otra);
  return r;
}

std::vector<std::unique_ptr<CerrojoFichero>>& cerrojos() {
  static std::vector<std::unique_ptr<CerrojoFichero>> c;
  return c;
}

int usos = 0;

void sueltaTodos() {
  for (auto& c : cerrojos()) c->Suelta();
  cerrojos().clear();
}

}  // namespace

const char* const CerrojoCalculo::kMensaje =
    "La instalaci\xC3\xB3n est\xC3\xA1 calculando otro proyecto. Espere a que termine ese c\xC3\xA1lculo y "
    "vuelva a calcular.";

std::string CerrojoCalculo::Ruta() { return Directorios::DameInstancia()->DameRutaTemporal("Calculo.lck"); }

CerrojoCalculo::CerrojoCalculo() {
  if (usos == 0) {
    for (const auto& [ruta, cual] : rutas()) {
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(ruta).parent_path(), ec);
      auto cerrojo = std::make_unique<CerrojoFichero>();
      if (!cerrojo->Toma(ruta)) {
        // A folder the user cannot write is not another calculation: say which it is.
        const int error = cerrojo->ErrorApertura();
        motivo_ = error == 0 ? std::string(kMensaje)
                             : ficheros::noSeEscribe(ruta, error) + " La carpeta " + cual +
                                   " de la instalaci\xC3\xB3n ha de poder escribirse (compruebe los permisos de su "
                                   "carpeta personal, HOME, XDG_DATA_HOME o XDG_CACHE_HOME).";
        sueltaTodos();
        return;
      }
      cerrojos().push_back(std::move(cerrojo));
    }
  }
  ++usos;
  tomado_ = true;
}

CerrojoCalculo::~CerrojoCalculo() {
  if (!tomado_) return;
  if (--usos == 0) sueltaTodos();
}

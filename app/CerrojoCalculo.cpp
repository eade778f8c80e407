/*
 * Guards the folders that one project's calculation writes to with one lock file in each, and
 * shares those locks inside the process. The constructor walks the distinct lock paths, joins the
 * ones already in the process-wide table and takes the others from the file system. The first path
 * that fails undoes the ones before it and leaves the reason for the user. The destructor gives
 * back each path it holds, and a file lock is released with its last user.
 */
#include "app/CerrojoCalculo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "core/Directorios.h"
#include "platform/CerrojoFichero.h"
#include "platform/MotivoEscritura.h"

namespace {

const char* const kFichero = "Calculo.lck";

struct Carpeta {
  std::string ruta;
  const char* cual;
};

std::vector<Carpeta> carpetas(const std::string& rutaProyecto) {
  std::vector<Carpeta> r;
  const std::vector<std::string> propias = CerrojoCalculo::RutasProyecto(rutaProyecto);
  const char* const cuales[] = {"de datos", "de resultados", "temporal", "de documentos"};
  // The labels are matched by index with the order RutasProyecto returns, so the two lists must
  // change together. Folders that resolve to one path give one entry, under the first label.
  for (size_t i = 0; i < propias.size(); ++i)
    if (std::none_of(r.begin(), r.end(), [&](const Carpeta& c) { return c.ruta == propias[i]; }))
      r.push_back({propias[i], cuales[i]});
  return r;
}

// The locks this process holds, each with the count of the calculations that joined it.
struct Retenido {
  std::unique_ptr<CerrojoFichero> cerrojo;
  int usos = 0;
};
std::map<std::string, Retenido>& tomados() {
  static std::map<std::string, Retenido> t;
  return t;
}

void suelta(const std::string& ruta) {
  auto it = tomados().find(ruta);
  // With two calculations joined, the first release takes usos from 2 to 1 and the file stays
  // locked; the second reaches 0, unlocks it and drops the entry.
  if (it == tomados().end() || --it->second.usos > 0) return;
  it->second.cerrojo->Suelta();
  tomados().erase(it);
}

}  // namespace

const char* const CerrojoCalculo::kMensaje =
    "La instalación está calculando otro proyecto. Espere a que termine ese cálculo y "
    "vuelva a calcular.";

std::vector<std::string> CerrojoCalculo::RutasProyecto(const std::string& rutaProyecto) {
  const Directorios* d = Directorios::DameInstancia();
  const std::string carpeta = Directorios::CarpetaProyecto(rutaProyecto);
  return {d->DameRutaDatos("") + carpeta + kFichero, d->DameRutaResultados("") + carpeta + kFichero,
          d->DameRutaTemporalDe(rutaProyecto, kFichero), d->DameRutaDocumentos("") + carpeta + kFichero};
}

CerrojoCalculo::CerrojoCalculo(const std::string& rutaProyecto) {
  for (const auto& [ruta, cual] : carpetas(rutaProyecto)) {
    auto it = tomados().find(ruta);
    if (it == tomados().end()) {
      std::error_code ec;
      const std::filesystem::path carpeta = std::filesystem::path(ruta).parent_path();
      std::filesystem::create_directories(carpeta, ec);
      // A folder that could not be made says why (a read-only disk), not that it is missing.
      std::error_code hay;
      const int errorCarpeta = ec && !std::filesystem::is_directory(carpeta, hay) ? ec.value() : 0;
      auto cerrojo = std::make_unique<CerrojoFichero>();
      if (errorCarpeta != 0 || !cerrojo->Toma(ruta)) {
        // A folder the user cannot write is not another calculation: say which it is.
        const int error = errorCarpeta != 0 ? errorCarpeta : cerrojo->ErrorApertura();
        if (error != 0)
          motivo_ = ficheros::noSeEscribe(ruta, error) + " La carpeta " + cual +
                    " de la instalación ha de poder escribirse (compruebe los permisos de su carpeta "
                    "personal, HOME, XDG_DATA_HOME o XDG_CACHE_HOME).";
        else if (Directorios::CarpetaProyecto(rutaProyecto).empty())
          motivo_ = kMensaje;
        else
          motivo_ = "Otro programa está calculando este mismo proyecto (" + rutaProyecto + ", cerrojo " +
                    ruta + "). Espere a que termine ese cálculo y vuelva a calcular.";
        // The locks are all or nothing: a failure at the third path gives back the first two, and
        // the emptied list leaves the destructor nothing to release.
        for (const std::string& r : tomadas_) suelta(r);
        tomadas_.clear();
        return;
      }
      // The entry starts at 0 uses because the increment below serves new and joined locks alike.
      it = tomados().emplace(ruta, Retenido{std::move(cerrojo), 0}).first;
    }
    ++it->second.usos;
    tomadas_.push_back(ruta);
  }
  tomado_ = true;
}

CerrojoCalculo::~CerrojoCalculo() {
  for (const std::string& r : tomadas_) suelta(r);
}

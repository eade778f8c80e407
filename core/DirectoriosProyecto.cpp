// The folder of one project inside the data, results, temporary and documents folders.
#include <filesystem>
#include <system_error>

#include "core/CodigoIntegridad.h"
#include "core/Directorios.h"
#include "platform/Instalacion.h"

namespace fs = std::filesystem;

namespace {

bool sinProyecto(const std::string& ruta) { return ruta.empty() || ruta == "Defecto"; }

std::string enCarpeta(const std::string& base, const std::string& carpeta, const std::string& fichero) {
  return base + carpeta + fichero;
}

}  // namespace

// The same, the project's folder made on first use (what the calculation writes there,
// its inputs and its reports, needs it before the first write), through real folders of
// the user's only.
std::string Directorios::creadaProyecto(const char* clave, const std::string& dir, const std::string& fichero) const {
  const std::string& carpeta = carpetaProyecto_;
  if (!carpeta.empty() && hayConfiguracion_) instalacion_->Prepara(clave, dir, carpeta);
  return enCarpeta(ruta(clave, dir, ""), carpeta, fichero);
}

std::string Directorios::RechazoCarpetasProyecto(const std::string& rutaProyecto) const {
  const std::string carpeta = CarpetaProyecto(rutaProyecto);
  if (!hayConfiguracion_ || carpeta.empty()) return {};
  const std::pair<const char*, const std::string*> claves[] = {{"RES", &res_}, {"DAT", &dat_}, {"TMP", &tmp_}, {"DOC", &doc_}};
  for (const auto& [clave, dir] : claves)
    if (std::string r = instalacion_->Prepara(clave, *dir, carpeta, false); !r.empty()) return r;
  return {};
}

std::string Directorios::CarpetaProyecto(const std::string& rutaProyecto) {
  if (sinProyecto(rutaProyecto)) return {};
  std::error_code ec;
  fs::path absoluta = fs::weakly_canonical(fs::absolute(rutaProyecto, ec), ec);
  if (absoluta.empty()) absoluta = fs::absolute(rutaProyecto, ec).lexically_normal();
  std::string nombre = fs::path(rutaProyecto).stem().string();
  if (nombre.empty() || nombre == "." || nombre == "..") nombre = "proyecto";
  // The folder's name, its 17 bytes of digest included, within a file name's 255 bytes;
  // cut where a character begins.
  constexpr size_t kMaximo = 255 - 17;
  if (nombre.size() > kMaximo) {
    size_t corte = kMaximo;
    while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80) --corte;
    nombre.resize(corte);
  }
  return nombre + "-" + inspector::CalculaMD5Texto(absoluta.string()).substr(0, 16) + "/";
}

void Directorios::PonProyecto(const std::string& rutaProyecto) {
  proyecto_ = sinProyecto(rutaProyecto) ? std::string() : rutaProyecto;
  carpetaProyecto_ = CarpetaProyecto(proyecto_);
  version_ = nuevaVersion();
}

std::string Directorios::DameRutaResultadosProyecto(const std::string& f) const {
  return enCarpeta(DameRutaResultados(""), carpetaProyecto_, f);
}

std::string Directorios::DameRutaTemporalProyecto(const std::string& f) const {
  // The engine's and the generator's scratch files lie there too: it is there before
  // they start.
  return creadaProyecto("TMP", tmp_, f);
}

std::string Directorios::DameRutaResultadosDe(const std::string& rutaProyecto, const std::string& f) const {
  return enCarpeta(DameRutaResultados(""), CarpetaProyecto(rutaProyecto), f);
}

std::string Directorios::DameRutaTemporalDe(const std::string& rutaProyecto, const std::string& f) const {
  return enCarpeta(DameRutaTemporalComun(""), CarpetaProyecto(rutaProyecto), f);
}

std::string Directorios::DameRutaDatosProyecto(const std::string& f) const {
  return creadaProyecto("DAT", dat_, f);
}

std::string Directorios::DameRutaDocumentosProyecto(const std::string& f) const {
  return creadaProyecto("DOC", doc_, f);
}

std::string Directorios::DameRutaDocumentosDe(const std::string& rutaProyecto, const std::string& f) const {
  const std::string carpeta = CarpetaProyecto(rutaProyecto);
  if (!carpeta.empty() && hayConfiguracion_) instalacion_->Prepara("DOC", doc_, carpeta);
  return enCarpeta(ruta("DOC", doc_, ""), carpeta, f);
}

std::vector<std::string> Directorios::DameEntornoProyecto() const {
  const std::string entrada = buscainstalacion::EntornoProyecto(carpetaProyecto_);
  if (entrada.empty()) return {};
  return {entrada};
}

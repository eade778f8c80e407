#include "core/Directorios.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>
#include <unistd.h>

#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Registro.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/CarpetasUsuario.h"
#include "platform/Instalacion.h"
#include "platform/Uso.h"

namespace fs = std::filesystem;

namespace {

Directorios*& instancia() {
  static Directorios* d = nullptr;
  return d;
}

std::string& directorioForzado() {
  static std::string d;
  return d;
}

// Folders of config.ini are written the Windows way; here they use "/" and end with one.
std::string carpeta(std::string valor) {
  for (char& c : valor)
    if (c == '\\') c = '/';
  if (!valor.empty() && valor.back() != '/') valor += '/';
  return valor;
}

}  // namespace

Directorios* Directorios::DameInstancia() {
  if (!instancia()) instancia() = new Directorios();
  return instancia();
}

void Directorios::Libera() {
  delete instancia();
  instancia() = nullptr;
}

void Directorios::PonDirectorioPrograma(const std::string& directorio) { directorioForzado() = directorio; }

std::uint64_t Directorios::nuevaVersion() {
  static std::atomic<std::uint64_t> ultima{0};
  return ++ultima;
}

Directorios::Directorios() : version_(nuevaVersion()) {
  // Nothing is read, nor written, for a user who has no folder of his own to keep it in.
  rechazoCasa_ = carpetasusuario::RechazoCasa();
  if (!rechazoCasa_.empty()) {
    instalacion_ = std::make_unique<buscainstalacion::Instalacion>();
    hayConfiguracion_ = false;
    return;
  }
  // A folder given on purpose is the only one looked at; otherwise the program's own
  // folder, the installation of the program that started this one, the installed one.
  const bool forzado = !directorioForzado().empty();
  instalacion_ = std::make_unique<buscainstalacion::Instalacion>(
      buscainstalacion::Busca(forzado ? carpeta(directorioForzado()) : buscainstalacion::CarpetaEjecutable(), forzado));
  buscado_ = instalacion_->buscado;
  dirPrograma_ = instalacion_->Encontrada() ? instalacion_->raiz
                                            : (forzado ? carpeta(directorioForzado()) : buscainstalacion::CarpetaEjecutable());
  // A shared installation keeps the user's current folder, so that the names given on
  // the command line are the user's.
  if (!instalacion_->Compartida() && chdir(dirPrograma_.c_str()) != 0) {
    // The current folder only matters to relative names; the paths built here are full.
  }

  const std::string fichero = dirPrograma_ + "config.ini";
  if (!instalacion_->Encontrada()) {
    hayConfiguracion_ = false;
    return;
  }
  buscainstalacion::Transmite(*instalacion_);

  configUsuario_ = instalacion_->ConfiguracionUsuario();
  std::error_code ec;
  if (!configUsuario_.empty() && !std::filesystem::is_regular_file(configUsuario_, ec)) configUsuario_.clear();
  const LeerBDL config(fichero);
  const LeerBDL usuario = configUsuario_.empty() ? LeerBDL() : LeerBDL(configUsuario_);
  // Each key from the first file that holds it, with that file's name for the messages.
  const auto lee = [&](const char* clave, auto& valor) -> const std::string* {
    using Fuente = std::pair<const LeerBDL*, const std::string*>;
    for (const Fuente& f : {Fuente{&usuario, &configUsuario_}, Fuente{&config, &fichero}}) {
      const auto& [bdl, nombre] = f;
      if (nombre->empty()) continue;
      if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, int>) {
        if (bdl->LeeEntero(clave, valor) == 0) return nombre;
      } else if (bdl->LeeCadena(clave, valor) == 0) {
        return nombre;
      }
    }
    return nullptr;
  };
  struct Clave {
    const char* clave;
    std::string* valor;
  };
  const Clave claves[] = {{"PER ", &per_}, {"MET ", &met_}, {"TMP ", &tmp_}, {"RES ", &res_}, {"LIB ", &lib_},
                          {"EXE ", &exe_}, {"DAT", &dat_},  {"IMG", &img_},  {"FOT", &fot_},  {"DOC", &doc_},
                          {"BIN", &bin_},  {"IMT", &imt_},  {"PLA", &pla_}};
  for (const Clave& c : claves) {
    std::string v;
    if (lee(c.clave, v)) {
      Util::QuitaComillas(v);
      *c.valor = carpeta(v);
    }
  }

  int idioma = 0;
  // Any code is kept as it was asked for: the program refuses at start one it does not
  // have, naming the file that asked for it; a value that is no number at all is such a
  // code, never the default edition.
  std::string edicion;
  if (const std::string* de = lee("EDICION", edicion)) {
    Util::QuitaComillas(edicion);
    const bool numero = !edicion.empty() && edicion.size() < 6 && edicion.find_first_not_of("0123456789") == std::string::npos;
    edicionInicial_ = numero ? std::stoi(edicion) : kEdicionIlegible;
    if (!numero) edicionEscrita_ = edicion.empty() ? "(vacío)" : edicion;
    origenEdicion_ = *de;
  }
  // The command line's edition has been checked with the line.
  if (uso::EdicionPedida() >= 0) {
    edicionInicial_ = uso::EdicionPedida();
    origenEdicion_.clear();
  }
  if (const std::string* de = lee("IDIOMA", idioma)) {
    if (idioma >= 0 && idioma <= 2) idiomaInicial_ = idioma;
    else std::fprintf(stderr, "%s: IDIOMA = %d no es un código de idioma válido; se usa 0.\n", de->c_str(), idioma);
  }

  Registro* r = Registro::DameInstancia();
  r->DameValor("VOSK", dirVosk_);
  r->DameValor("PLOX", dirTarvo_);
  r->DameValor("BRIMSEL", dirBrimsel_);
  r->DameValor("Hovnar", dirHovnar_);
  r->DameValor("MisDocumentos", misDocumentos_);
  r->DameIndicador("NuevaVersionBRM", nuevaVersionBRM_);
}

void Directorios::AplicaEdicionIdioma() {
  Directorios* d = DameInstancia();
  if (Version::EsCodigoValido(d->edicionInicial_))
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(d->edicionInicial_));
  Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(d->idiomaInicial_));
}

Directorios::~Directorios() = default;

bool Directorios::LeeAjuste(const std::string& clave, std::string& valor) const {
  if (!hayConfiguracion_) return false;
  for (const std::string& fichero : {configUsuario_, dirPrograma_ + "config.ini"}) {
    if (fichero.empty()) continue;
    const LeerBDL lector(fichero);
    if (lector.LeeCadena(clave, valor) == 0) {
      Util::QuitaComillas(valor);
      return true;
    }
  }
  return false;
}

std::string Directorios::ruta(const char* clave, const std::string& dir, const std::string& fichero) const {
  if (!hayConfiguracion_) return dirPrograma_ + dir + fichero;
  return instalacion_->Carpeta(clave, dir) + fichero;
}

bool Directorios::Compartida() const { return hayConfiguracion_ && instalacion_->Compartida(); }

bool Directorios::EnInstalacion(const std::string& ruta) const {
  if (!Compartida() || ruta.empty()) return false;
  std::error_code ec;
  const std::string r = std::filesystem::weakly_canonical(std::filesystem::absolute(ruta, ec), ec).string();
  for (const std::string& carpeta : {instalacion_->raiz, instalacion_->programas}) {
    if (carpeta.empty()) continue;
    std::string c = std::filesystem::weakly_canonical(carpeta, ec).string();
    if (!c.empty() && c.back() != '/') c += '/';
    if (r.rfind(c, 0) == 0) return true;
  }
  return false;
}

std::string Directorios::RechazoCarpetas() const {
  if (!hayConfiguracion_ || !rechazoCasa_.empty()) return {};
  const std::pair<const char*, const std::string*> claves[] = {{"RES", &res_}, {"DAT", &dat_}, {"TMP", &tmp_},
                                                               {"DOC", &doc_}, {"PLA", &pla_}, {"IMT", &imt_}};
  for (const auto& [clave, dir] : claves)
    if (std::string r = instalacion_->Prepara(clave, *dir); !r.empty()) return r;
  if (!instalacion_->Compartida()) return {};
  if (std::string r = instalacion_->PreparaLibreriaUsuario(lib_); !r.empty()) return r;
  return carpetasusuario::Prepara(buscainstalacion::CarpetaConfiguracionUsuario(), buscainstalacion::kNombre);
}

std::string Directorios::DameRutaEjecutables(const std::string& f) const { return ruta("EXE", exe_, f); }
std::string Directorios::DameRutaMeteo(const std::string& f) const {
  if (!hayConfiguracion_) return ruta("MET", met_, f);
  return instalacion_->Lee("MET", met_, f);
}

std::string Directorios::DameRutaMeteoPropia(const std::string& f) const {
  if (!hayConfiguracion_) return ruta("MET", met_, f);
  return instalacion_->Escribe("MET", met_, f);
}
std::string Directorios::DameRutaResultados(const std::string& f) const { return ruta("RES", res_, f); }
std::string Directorios::DameRutaTemporalComun(const std::string& f) const { return ruta("TMP", tmp_, f); }
std::string Directorios::DameRutaTemporal(const std::string& f) const {
  return proyecto_.empty() ? DameRutaTemporalComun(f) : DameRutaTemporalProyecto(f);
}
std::string Directorios::DameRutaDatos(const std::string& f) const { return ruta("DAT", dat_, f); }
std::string Directorios::DameRutaImagenes(const std::string& f) const { return ruta("IMG", img_, f); }
std::string Directorios::DameRutaPlanos(const std::string& f) const { return ruta("PLA", pla_, f); }
std::string Directorios::DameRutaDocumentos(const std::string& f) const { return ruta("DOC", doc_, f); }

std::string Directorios::DameRutaLibreria(const std::string& f) const {
  // A shared installation's libraries are read-only: the user's own copy of a file, when
  // there is one, stands in front of the installed one.
  if (!hayConfiguracion_) return ruta("LIB", lib_, f);
  return instalacion_->Lee("LIB", lib_, f);
}

std::string Directorios::DameCarpetaLibreriaUsuario() const {
  if (!hayConfiguracion_ || !instalacion_->Compartida()) return ruta("LIB", lib_, "");
  return instalacion_->LibreriaUsuario(lib_);
}

std::string Directorios::DameRutaBrimselGT(const std::string& f) const {
  if (nuevaVersionBRM_) return misDocumentos_ + "BRIMSEL-GT/" + f;
  return dirBrimsel_ + f;
}

std::string Directorios::DameRutaInstalacionBrimsel(const std::string& f) const { return dirBrimsel_ + f; }

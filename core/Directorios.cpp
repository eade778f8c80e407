#include "core/Directorios.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Registro.h"
#include "core/Util.h"
#include "core/Version.h"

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

std::string carpetaDelPrograma() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::current_path(ec) / "programa";
  return carpeta(exe.parent_path().string());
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

Directorios::Directorios() {
  dirPrograma_ = directorioForzado().empty() ? carpetaDelPrograma() : carpeta(directorioForzado());
  if (chdir(dirPrograma_.c_str()) != 0) {
    // The current folder only matters to relative names; the paths built here are full.
  }

  const std::string fichero = dirPrograma_ + "config.ini";
  std::error_code ec;
  if (!fs::is_regular_file(fichero, ec)) {
    hayConfiguracion_ = false;
    return;
  }

  LeerBDL config(fichero);
  struct Clave {
    const char* clave;
    std::string* valor;
  };
  const Clave claves[] = {{"PER ", &per_}, {"MET ", &met_}, {"TMP ", &tmp_}, {"RES ", &res_}, {"LIB ", &lib_},
                          {"EXE ", &exe_}, {"DAT", &dat_},  {"IMG", &img_},  {"FOT", &fot_},  {"DOC", &doc_},
                          {"BIN", &bin_},  {"IMT", &imt_},  {"PLA", &pla_}};
  for (const Clave& c : claves) {
    std::string v;
    if (config.LeeCadena(c.clave, v) == 0) {
      Util::QuitaComillas(v);
      *c.valor = carpeta(v);
    }
  }

  int edicion = 4, idioma = 0;
  if (config.LeeEntero("EDICION", edicion) == 0) {
    if (Version::EsCodigoValido(edicion)) edicionInicial_ = edicion;
    else std::fprintf(stderr, "%s: EDICION = %d no es un código de edición válido; se usa 4.\n", fichero.c_str(), edicion);
  }
  if (config.LeeEntero("IDIOMA", idioma) == 0) {
    if (idioma >= 0 && idioma <= 2) idiomaInicial_ = idioma;
    else std::fprintf(stderr, "%s: IDIOMA = %d no es un código de idioma válido; se usa 0.\n", fichero.c_str(), idioma);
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
  Version::DameInstancia()->PonVersion(static_cast<unsigned char>(d->edicionInicial_));
  Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(d->idiomaInicial_));
}

std::string Directorios::ruta(const std::string& dir, const std::string& fichero) const {
  return dirPrograma_ + dir + fichero;
}

std::string Directorios::DameRutaEjecutables(const std::string& f) const { return ruta(exe_, f); }
std::string Directorios::DameRutaLibreria(const std::string& f) const { return ruta(lib_, f); }
std::string Directorios::DameRutaMeteo(const std::string& f) const { return ruta(met_, f); }
std::string Directorios::DameRutaResultados(const std::string& f) const { return ruta(res_, f); }
std::string Directorios::DameRutaTemporal(const std::string& f) const { return ruta(tmp_, f); }
std::string Directorios::DameRutaDatos(const std::string& f) const { return ruta(dat_, f); }
std::string Directorios::DameRutaImagenes(const std::string& f) const { return ruta(img_, f); }
std::string Directorios::DameRutaPlanos(const std::string& f) const { return ruta(pla_, f); }
std::string Directorios::DameRutaDocumentos(const std::string& f) const { return ruta(doc_, f); }

std::string Directorios::DameRutaBrimselGT(const std::string& f) const {
  if (nuevaVersionBRM_) return misDocumentos_ + "BRIMSEL-GT/" + f;
  return dirBrimsel_ + f;
}

std::string Directorios::DameRutaInstalacionBrimsel(const std::string& f) const { return dirBrimsel_ + f; }

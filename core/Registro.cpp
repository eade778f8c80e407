#include "core/Registro.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/CarpetasUsuario.h"
#include "platform/FicheroIni.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"
#include "platform/Instalacion.h"

namespace fs = std::filesystem;

namespace {

Registro*& instancia() {
  static Registro* r = nullptr;
  return r;
}

const char* const kCarpetasShell = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char* const kClaveGT = "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRIMSEL-GT";
const char* const kFabricante = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quenvar";

// Registry folders come with Windows separators; here they use "/" and end with one.
std::string carpeta(std::string valor) {
  for (char& c : valor)
    if (c == '\\') c = '/';
  if (!valor.empty() && valor.back() != '/') valor += '/';
  return valor;
}

// The first start makes the stand-in with what Linux knows of the keys: the user's
// documents folder. The other programs of the family are outside programs not installed
// here, so their keys stay absent. A file that is there is never rewritten. One that an
// earlier version kept straight in the configuration folder is carried over whole, and
// the user told, so its keys still count.
void creaSiFalta(const std::string& ruta) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(ruta, ec))) return;
  const std::string carpeta = buscainstalacion::CarpetaConfiguracionUsuario();
  if (carpeta.empty() || !carpetasusuario::Prepara(carpeta, buscainstalacion::kNombre).empty()) {
    std::fprintf(stderr, "No se puede crear %s; el registro queda vacío.\n", ruta.c_str());
    return;
  }
  const std::string antigua = FicheroIni::rutaRegistroAntigua();
  std::string texto;
  if (fs::is_regular_file(antigua, ec) && ficheros::leeFichero(antigua, texto)) {
    if (ficheros::escribeFicheroAtomico(ruta, texto))
      std::fprintf(stderr, "El registro %s se ha copiado a %s, donde se lee desde ahora; el antiguo puede borrarse.\n",
                   antigua.c_str(), ruta.c_str());
    else
      std::fprintf(stderr, "%s\n", ficheros::noSeEscribe(ruta, ficheros::ultimoErrorEscritura()).c_str());
    return;
  }
  FicheroIni ini(ruta);
  ini.escribe(kCarpetasShell, "Personal", buscainstalacion::CarpetaDocumentosUsuario());
  if (!ini.guarda())
    std::fprintf(stderr, "No se puede crear %s; el registro queda vacío.\n", ruta.c_str());
}

}  // namespace

Registro::Registro() {
  creaSiFalta(FicheroIni::rutaRegistro());
  Lee(FicheroIni::rutaRegistroVigente());
}

Registro* Registro::DameInstancia() {
  if (!instancia()) instancia() = new Registro();
  return instancia();
}

void Registro::Libera() {
  delete instancia();
  instancia() = nullptr;
}

void Registro::Lee(const std::string& rutaIni) {
  misDocumentos_.clear();
  dirTarvo_.clear();
  dirVosk_.clear();
  dirBrimsel_.clear();
  dirHovnar_.clear();
  tarvo_ = vosk_ = brimsel_ = hovnar_ = nuevaVersionBRM_ = false;

  FicheroIni ini(rutaIni);
  if (rutaIni.empty() || !ini.carga()) return;

  misDocumentos_ = carpeta(ini.lee(kCarpetasShell, "Personal", ""));

  if (ini.tieneSeccion(kClaveGT)) {
    dirBrimsel_ = carpeta(ini.lee(kClaveGT, "Install_Dir", ""));
    brimsel_ = true;
    nuevaVersionBRM_ = true;
  }

  const std::string fab = kFabricante;
  auto programa = [&](const char* subclave, bool& instalado, std::string& dir) {
    std::string seccion = fab + "\\" + subclave;
    if (!ini.tieneSeccion(seccion)) return;
    dir = carpeta(ini.lee(seccion, "App", ""));
    instalado = true;
  };
  programa("TARVO", tarvo_, dirTarvo_);
  programa("VOSK", vosk_, dirVosk_);
  if (!nuevaVersionBRM_) programa("BRIMSEL", brimsel_, dirBrimsel_);
  programa("Hovnar", hovnar_, dirHovnar_);
}

void Registro::DameValor(const std::string& nombre, std::string& valor) const {
  if (nombre == "PLOX") valor = dirTarvo_;
  else if (nombre == "VOSK") valor = dirVosk_;
  else if (nombre == "BRIMSEL") valor = dirBrimsel_;
  else if (nombre == "Hovnar") valor = dirHovnar_;
  else if (nombre == "MisDocumentos") valor = misDocumentos_;
}

void Registro::DameIndicador(const std::string& nombre, bool& indicador) const {
  if (nombre == "PLOX") indicador = tarvo_;
  else if (nombre == "VOSK") indicador = vosk_;
  else if (nombre == "BRIMSEL") indicador = brimsel_;
  else if (nombre == "Hovnar") indicador = hovnar_;
  else if (nombre == "NuevaVersionBRM") indicador = nuevaVersionBRM_;
}

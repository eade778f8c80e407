#include "platform/Instalacion.h"

#include "platform/CarpetasUsuario.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace buscainstalacion {

const char* const kNombre = "brimsel-qyt";

namespace {

const char* const kVariableRaiz = "BRIMSEL_QYT_INSTALACION";
const char* const kVariableCompartida = "BRIMSEL_QYT_COMPARTIDA";
const char* const kVariableProyecto = "BRIMSEL_QYT_CARPETA_PROYECTO";
const char* const kMarcaArbol = "arbol-compilacion.ini";

std::string conBarra(std::string d) {
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

bool existeConfig(const std::string& carpeta) {
  std::error_code ec;
  return !carpeta.empty() && fs::is_regular_file(fs::path(carpeta) / "config.ini", ec);
}

std::string normal(const fs::path& p) {
  std::error_code ec;
  fs::path n = fs::weakly_canonical(p, ec);
  return conBarra((ec ? p.lexically_normal() : n).string());
}

std::string variable(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? std::string(v) : std::string();
}

// An XDG folder: the variable when it holds an absolute path (the rules ignore a
// relative one), otherwise the default under HOME; "" when there is no home (the
// programs refuse to start then, see CarpetasUsuario.h).
std::string xdg(const char* nombre, const char* defecto) {
  const std::string v = variable(nombre);
  if (!v.empty() && v.front() == '/') return conBarra(v);
  const std::string casa = CarpetaPersonal();
  return casa.empty() ? std::string() : conBarra(casa + "/" + defecto);
}

// The prefix a build-tree program names in the marker file CMake writes beside it.
std::string prefijoArbol(const std::string& carpeta) {
  std::ifstream f(fs::path(carpeta) / kMarcaArbol);
  std::string linea;
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    const size_t igual = linea.find('=');
    if (linea.rfind("PREFIJO", 0) != 0 || igual == std::string::npos) continue;
    std::string v = linea.substr(igual + 1);
    const size_t a = v.find('"'), b = v.rfind('"');
    if (a != std::string::npos && b > a) v = v.substr(a + 1, b - a - 1);
    return conBarra(v);
  }
  return {};
}

Instalacion compartida(const std::string& prefijo) {
  Instalacion i;
  i.raiz = normal(fs::path(prefijo) / "share" / kNombre);
  i.programas = normal(fs::path(prefijo) / "bin");
  i.usuario = CarpetaDatosUsuario() + kNombre + "/";
  i.cache = CarpetaCacheUsuario() + kNombre + "/";
  return i;
}

std::string sinBlancos(std::string clave) {
  while (!clave.empty() && clave.back() == ' ') clave.pop_back();
  return clave;
}

// A user's folder as the home it lies in and the rest: the suite's own folder there is
// walked as a real folder too.
std::pair<std::string, std::string> enCasa(const std::string& carpeta, const std::string& resto) {
  std::string sin = carpeta;
  while (sin.size() > 1 && sin.back() == '/') sin.pop_back();
  const size_t barra = sin.rfind('/');
  if (barra == std::string::npos) return {carpeta, resto};
  return {sin.substr(0, barra + 1), sin.substr(barra + 1) + "/" + resto};
}

// The folder resto inside base, made when missing through real folders of the user's
// only (a link in its way is never followed: the start-up has refused it by name).
std::string creada(const std::string& base, const std::string& resto) {
  if (!base.empty()) carpetasusuario::Prepara(base, resto);
  return base + resto;
}

}  // namespace

std::string CarpetaPersonal() {
  // A relative HOME names no folder of its own (it would be taken from wherever the
  // program runs, the installation's folder among them); an unset one is the account's.
  const std::string h = variable("HOME");
  if (!h.empty()) return h.front() == '/' ? h : std::string();
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

std::string CarpetaDatosUsuario() { return xdg("XDG_DATA_HOME", ".local/share"); }
std::string CarpetaCacheUsuario() { return xdg("XDG_CACHE_HOME", ".cache"); }
std::string CarpetaConfiguracionUsuario() { return xdg("XDG_CONFIG_HOME", ".config"); }

std::string FicheroConfiguracionUsuario() { return CarpetaConfiguracionUsuario() + kNombre + "/config.ini"; }

std::string CarpetaDocumentosUsuario() {
  // Lines of the form XDG_DOCUMENTS_DIR="$HOME/Documentos"; a value that is neither under
  // $HOME nor absolute is ignored, as the user-dirs rules say.
  std::ifstream f(CarpetaConfiguracionUsuario() + "user-dirs.dirs");
  for (std::string linea; std::getline(f, linea);) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.rfind("XDG_DOCUMENTS_DIR=\"", 0) != 0 || linea.back() != '"') continue;
    std::string v = linea.substr(19, linea.size() - 20);
    if (v.rfind("$HOME", 0) == 0) v = CarpetaPersonal() + v.substr(5);
    if (!v.empty() && v.front() == '/') return conBarra(v);
  }
  return conBarra(CarpetaPersonal() + "/Documents");
}

std::string CarpetaEjecutable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return conBarra(fs::current_path(ec).string());
  return conBarra(exe.parent_path().string());
}

namespace {

Instalacion buscaInstalacion(const std::string& local, bool soloLocal) {
  const std::string propia = conBarra(local);
  std::string buscado = propia + "config.ini";
  if (existeConfig(propia) || soloLocal) {
    Instalacion i;
    if (existeConfig(propia)) i.raiz = propia;
    i.propia = i.Encontrada();
    i.buscado = buscado;
    return i;
  }

  const std::string heredada = conBarra(variable(kVariableRaiz));
  if (existeConfig(heredada)) {
    Instalacion i;
    if (variable(kVariableCompartida) == "1") {
      i = compartida(normal(fs::path(heredada) / ".." / ".."));
    }
    i.raiz = heredada;
    return i;
  }
  if (!heredada.empty()) buscado += ", " + heredada + "config.ini";

  const std::string ejecutable = CarpetaEjecutable();
  std::string prefijo = prefijoArbol(ejecutable);
  if (prefijo.empty()) prefijo = normal(fs::path(ejecutable) / "..");
  Instalacion i = compartida(prefijo);
  buscado += ", " + i.raiz + "config.ini";
  if (!existeConfig(i.raiz)) {
    Instalacion nada;
    nada.buscado = buscado;
    return nada;
  }
  i.buscado = buscado;
  return i;
}

// One folder's name, never a path: a value that could lead out of the data or results
// folder is no project's.
bool nombreDeCarpeta(const std::string& v) {
  return !v.empty() && v != "." && v != ".." && v.find('/') == std::string::npos;
}

}  // namespace

Instalacion Busca(const std::string& local, bool soloLocal) {
  Instalacion i = buscaInstalacion(local, soloLocal);
  const std::string proyecto = variable(kVariableProyecto);
  if (i.Encontrada() && nombreDeCarpeta(proyecto)) i.proyecto = proyecto + "/";
  return i;
}

std::string EntornoProyecto(const std::string& carpeta) {
  std::string nombre = carpeta;
  while (!nombre.empty() && nombre.back() == '/') nombre.pop_back();
  return nombreDeCarpeta(nombre) ? std::string(kVariableProyecto) + "=" + nombre : std::string();
}

void Transmite(const Instalacion& i) {
  if (!i.Encontrada()) return;
  setenv(kVariableRaiz, i.raiz.c_str(), 1);
  if (i.Compartida())
    setenv(kVariableCompartida, "1", 1);
  else
    unsetenv(kVariableCompartida);
}

Instalacion::Lugar Instalacion::Ubica(const std::string& claveConfig, const std::string& relativo,
                                      const std::string& extra) const {
  const std::string clave = sinBlancos(claveConfig);
  // A calculation's own inputs, outputs and scratch files lie in its project's folder.
  const std::string propio = extra.empty() ? proyecto : extra;
  const bool delProyecto = !propio.empty() && (clave == "RES" || clave == "DAT" || clave == "TMP" || clave == "DOC");
  const std::string sub = delProyecto && (extra.empty() ? clave != "DOC" : true) ? propio : std::string();
  if (!Compartida()) {
    // A scratch installation's work folders are its own; the others it only reads.
    if (clave == "RES" || clave == "DAT" || clave == "TMP" || clave == "DOC") return {raiz, relativo + sub, !sub.empty()};
    return {"", raiz + relativo, false};
  }
  if (clave == "EXE") return {"", programas, false};
  if (clave == "TMP" || clave == "IMT") {
    const auto [base, resto] = enCasa(cache, relativo + sub);
    return {base, resto};
  }
  // The plans folder holds the user's own drawings, copied there when a plan is chosen.
  if (clave == "RES" || clave == "DAT" || clave == "DOC" || clave == "PER" || clave == "FOT" || clave == "BIN" ||
      clave == "PLA") {
    const auto [base, resto] = enCasa(usuario, relativo + sub);
    return {base, resto};
  }
  return {"", raiz + relativo, false};
}

std::string Instalacion::Carpeta(const std::string& clave, const std::string& relativo) const {
  const Lugar l = Ubica(clave, relativo);
  return l.hace ? creada(l.base, l.resto) : l.base + l.resto;
}

std::string Instalacion::Prepara(const std::string& clave, const std::string& relativo, const std::string& extra,
                                 bool crea) const {
  const Lugar l = Ubica(clave, relativo, extra);
  return l.base.empty() ? std::string() : carpetasusuario::Prepara(l.base, l.resto, crea);
}

std::string Instalacion::LibreriaUsuario(const std::string& relativo) const {
  if (!Compartida()) return {};
  const auto [base, resto] = enCasa(usuario, relativo);
  return creada(base, resto);
}

std::string Instalacion::PreparaLibreriaUsuario(const std::string& relativo) const {
  if (!Compartida()) return {};
  const auto [base, resto] = enCasa(usuario, relativo);
  return carpetasusuario::Prepara(base, resto);
}

std::string Instalacion::Lee(const std::string& clave, const std::string& relativo, const std::string& fichero) const {
  const std::string instalada = Carpeta(clave, relativo) + fichero;
  if (!Compartida() || fichero.empty()) return instalada;
  const std::string propia = usuario + relativo + fichero;
  std::error_code ec;
  return fs::exists(propia, ec) ? propia : instalada;
}

std::string Instalacion::Escribe(const std::string& clave, const std::string& relativo, const std::string& fichero) const {
  return Compartida() ? LibreriaUsuario(relativo) + fichero : Carpeta(clave, relativo) + fichero;
}

std::string Instalacion::ConfiguracionUsuario() const {
  return Compartida() ? FicheroConfiguracionUsuario() : std::string();
}

}  // namespace buscainstalacion

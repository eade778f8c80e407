#include "core/FicheroLog.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"

namespace {

FicheroLog*& instancia() {
  static FicheroLog* f = nullptr;
  return f;
}

constexpr size_t kLargoEstado = 99;

// The state each element kind sets; -1 for the kinds that set none.
int estadoDeTipo(int tipo) {
  switch (tipo) {
    case 0: return FicheroLog::Edificio;
    case 1: return FicheroLog::Planta;
    case 2: return FicheroLog::Espacio;
    case 3: return FicheroLog::MuroExt;
    case 4: return FicheroLog::Ventana;
    case 5: return FicheroLog::MuroInt;
    case 6: return FicheroLog::MuroCT;
    case 16: return FicheroLog::Hueco;
    case 36: return FicheroLog::Condicion;
    default: return -1;
  }
}

// Windows-1252 letters folded to lower case, so "Á" and "á" compare equal.
unsigned char minuscula(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

int comparaSinCaso(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = minuscula(static_cast<unsigned char>(a[i]));
    const unsigned char y = minuscula(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

namespace {

// The text last written, where, and that file's size and time then (there is one log).
struct Escrito {
  std::string texto, ruta;
  std::pair<std::uintmax_t, std::int64_t> huella;
};
Escrito& escrito() {
  static Escrito e;
  return e;
}

// What identifies a file as the one last written: its size and time (one look at it:
// this is asked at every element's state).
std::pair<std::uintmax_t, std::int64_t> huella(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {static_cast<std::uintmax_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::string textoDe(const std::array<std::string, FicheroLog::kEstados>& estados,
                    const std::vector<std::string>& errores) {
  static const char* const kCabezas[] = {"EDIFICIO  =", "PLANTA    =", "ESPACIO   =", "MUROEXT   =", "MUROINT   =",
                                         "MUROCT    =", "MUROTR    =", "VENTANA   =", "HUECO     =", "CONDICION ="};
  static const FicheroLog::Estado kOrden[] = {FicheroLog::Edificio, FicheroLog::Planta, FicheroLog::Espacio,
                                              FicheroLog::MuroExt,  FicheroLog::MuroInt, FicheroLog::MuroCT,
                                              FicheroLog::MuroTr,   FicheroLog::Ventana, FicheroLog::Hueco,
                                              FicheroLog::Condicion};
  std::string texto;
  for (size_t i = 0; i < FicheroLog::kEstados; ++i) texto += std::string(kCabezas[i]) + estados[kOrden[i]] + "\n";
  texto += "\n**** LISTA DE ERRORES **** \n";
  for (const std::string& linea : errores) texto += linea;
  texto += "**************************";
  return texto;
}

// The states are set once per element while a building is written: the file is only
// written again when its text changes, or when it is no longer the file last written.
bool yaEscrito(const std::string& texto, const std::string& ruta) {
  const Escrito& e = escrito();
  return !e.texto.empty() && e.texto == texto && e.ruta == ruta && huella(ruta) == e.huella;
}

}  // namespace

FicheroLog* FicheroLog::DameInstancia() {
  if (!instancia()) {
    instancia() = new FicheroLog();
    instancia()->Inicializa();
  }
  return instancia();
}

void FicheroLog::Libera() {
  delete instancia();
  instancia() = nullptr;
}

FicheroLog::FicheroLog() {
  estados_.fill("bien");
  escrito() = {};
}

std::string FicheroLog::Prefijo(int tipo) {
  switch (tipo) {
    case 0: return "EDIFICIO: ";
    case 1: return "PLANTA: ";
    case 2: return "ESPACIO: ";
    case 3: return "MURO EXTERIOR: ";
    case 4: return "VENTANA: ";
    case 5: return "MURO INTERIOR: ";
    case 6: return "MURO CONT TER: ";
    case 7: return "SOMBRA: ";
    case 10: return "VIDRIO: ";
    case 11: return "MARCO: ";
    case 12: return "CERRAMIENTO: ";
    case 13: return "MATERIAL: ";
    case 16: return Idioma::DameInstancia()->DameIdioma() == Idioma::Regional ? "VANO: " : "HUECO: ";
    case 36: return "CONDICI\xd3N OPERACI\xd3N: ";
    default: return "";
  }
}

std::string FicheroLog::ruta() const { return Directorios::DameInstancia()->DameRutaTemporal(nombreFichero_); }

// Finding the path makes sure of the project's folder, which takes several looks at the
// disk: the checks of every element's state take it again only when the folders may have
// changed. A folder removed since holds no file that passes for the one written, and the
// write that follows makes it again.
const std::string& FicheroLog::rutaConocida() {
  const std::uint64_t version = Directorios::DameInstancia()->Version();
  if (version != versionRuta_) {
    rutaConocida_ = ruta();
    versionRuta_ = version;
  }
  return rutaConocida_;
}

std::string FicheroLog::DameRuta() {
  const std::string aqui = Directorios::DameInstancia()->DameRutaTemporal("VaveRoz.log");
  std::error_code ec;
  FicheroLog* log = instancia();
  if (log && !log->nombreFichero_.empty() && !escrito().ruta.empty() && escrito().ruta != aqui &&
      !std::filesystem::exists(aqui, ec))
    log->Escribe();
  return aqui;
}

void FicheroLog::Inicializa() {
  nombreFichero_ = "VaveRoz.log";
  versionRuta_ = 0;
  estados_.fill("bien");
  inspeccionados_.fill(false);
  errores_.clear();
  Escribe();
}

void FicheroLog::PonEstado(int tipo, const std::string& estado) {
  const int e = estadoDeTipo(tipo);
  if (e >= 0) {
    inspeccionados_[static_cast<size_t>(e)] = true;
    if (estado == "mal") estados_[static_cast<size_t>(e)] = "mal";
  }
  if (nombreFichero_.empty() || !yaEscrito(textoDe(estados_, errores_), rutaConocida())) Escribe();
}

void FicheroLog::AnadeError(int tipo, const std::string& texto) {
  const std::string linea = Prefijo(tipo) + texto + "\n";
  auto lugar = std::lower_bound(errores_.begin(), errores_.end(), linea,
                                [](const std::string& a, const std::string& b) { return comparaSinCaso(a, b) < 0; });
  if (lugar == errores_.end() || comparaSinCaso(*lugar, linea) != 0) errores_.insert(lugar, linea);
  if (nombreFichero_.empty() || !yaEscrito(textoDe(estados_, errores_), rutaConocida())) Escribe();
}

void FicheroLog::Escribe() {
  if (nombreFichero_.empty()) return;
  const std::string anterior = escrito().ruta;
  escrito() = {};
  const std::string t = textoDe(estados_, errores_);
  const std::string destino = ruta();
  if (!ficheros::escribeFicheroAtomico(destino, texto1252::aCrLf(t))) {
    Error::DameInstancia()->Muestra(0, destino);
    return;
  }
  escrito() = {t, destino, huella(destino)};
  // The log follows the project into its own folder: none is left behind in the folder
  // of the one before (or in the one every project shares).
  if (std::error_code ec; !anterior.empty() && anterior != destino) std::filesystem::remove(anterior, ec);
}

void FicheroLog::Lee() {
  // A project opened since the last write has its own folder: what is read back there is
  // this check's, never an earlier run's file of that project.
  if (!nombreFichero_.empty() && escrito().ruta != ruta()) Escribe();
  LeerBDL lector(ruta());
  if (!lector.TieneTexto()) return;
  static const std::pair<const char*, Estado> kClaves[] = {
      {"EDIFICIO ", Edificio}, {"PLANTA ", Planta}, {"ESPACIO ", Espacio},   {"MUROINT ", MuroInt},  {"MUROEXT ", MuroExt},
      {"MUROCT ", MuroCT},     {"VENTANA ", Ventana}, {"HUECO ", Hueco}, {"CONDICION ", Condicion}};
  for (const auto& [clave, estado] : kClaves) {
    std::string valor;
    if (lector.LeeCadena(clave, valor) == 0) estados_[estado] = valor.substr(0, kLargoEstado);
  }
}

bool FicheroLog::TodoCorrecto() {
  Lee();
  static const Estado kExaminados[] = {Edificio, Planta, Espacio, MuroInt, MuroExt, MuroCT, Ventana, Hueco, Condicion};
  for (Estado e : kExaminados)
    if (estados_[e] == "mal" && inspeccionados_[e]) return false;
  return true;
}

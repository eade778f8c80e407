/*
 * Creates objects by kind number through functions that other code registers, and hands out the
 * counters used to number them. A fixed table decides which kinds exist, which creation route
 * admits them and how their counter is written; registration and counting both consult it.
 * Creators, counters and the reset callback live in one process-wide state. A kind can be known
 * and still have no creator, in which case creation returns null.
 */
#include "core/FabricaHijos.h"

#include <array>
#include <map>

#include "core/NumeroC.h"
#include "core/ObjetoBase.h"

namespace {

using Formato = FabricaHijos::Formato;

// Tells which of the two creation queries accept a kind. Ninguna is the default of every table
// slot, so a number not listed counts as unknown.
enum class Via { Ninguna, Ambas, SoloCreaHijo, SoloConNombre };

struct Clase {
  Via via = Via::Ninguna;
  Formato formato = Formato::Ninguno;
};

constexpr int kTipos = 256;
constexpr int kTipoPoliLinea = 37;

// Built once, on the first call, and constant from then on. The helper pon writes without a range
// check, so each number must lie between 0 and 255; listing a number twice keeps the last entry.
const std::array<Clase, kTipos>& tablaTipos() {
  static const std::array<Clase, kTipos> tabla = [] {
    std::array<Clase, kTipos> t{};
    auto pon = [&t](int tipo, Via via, Formato f) { t[static_cast<size_t>(tipo)] = Clase{via, f}; };
    const Formato dos = Formato::DosCifras, tres = Formato::TresCifras, simple = Formato::Simple;
    pon(1, Via::Ambas, dos);     // Planta
    pon(2, Via::Ambas, dos);     // Espacio
    pon(3, Via::Ambas, tres);    // ParedExterior
    pon(4, Via::Ambas, dos);     // Ventana
    pon(5, Via::Ambas, tres);    // ParedInterior
    pon(6, Via::Ambas, tres);    // ParedContactoTerreno
    pon(7, Via::Ambas, tres);    // Sombra
    pon(8, Via::Ambas, tres);    // MuroCubierta
    pon(9, Via::Ambas, tres);    // Poligono
    pon(10, Via::Ambas, tres);   // Acristalamiento
    pon(11, Via::Ambas, tres);   // Marco
    pon(12, Via::Ambas, tres);   // Layers
    pon(13, Via::Ambas, tres);   // Material
    pon(16, Via::Ambas, tres);   // Hueco
    pon(17, Via::Ambas, tres);   // ListaPoligono
    pon(27, Via::Ambas, tres);   // TipoHueco
    pon(28, Via::Ambas, tres);   // Caso
    pon(29, Via::Ambas, tres);   // Vidrio
    pon(30, Via::Ambas, tres);   // Linea
    pon(31, Via::Ambas, tres);   // MarcoK
    pon(32, Via::Ambas, tres);   // Plano
    pon(33, Via::Ambas, dos);    // HorarioAnual
    pon(34, Via::Ambas, tres);   // HorarioSemanal
    pon(35, Via::Ambas, tres);   // HorarioDiario
    pon(36, Via::Ambas, tres);   // CondicionOperacion
    pon(37, Via::Ambas, dos);    // PoliLinea
    pon(38, Via::SoloConNombre, tres);  // DescripcionCondicion
    pon(41, Via::Ambas, tres);   // ParedTrombe
    pon(63, Via::Ambas, tres);   // PuenteTermico
    pon(64, Via::Ambas, tres);   // BuildingShade
    for (int tipo : {65, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82})
      pon(tipo, Via::Ambas, simple);  // correction factors, equipment, systems
    pon(83, Via::SoloCreaHijo, Formato::Ninguno);  // SIS_Multizona_ED2
    pon(84, Via::SoloCreaHijo, Formato::Ninguno);  // SIS_Multizona_CD2
    for (int tipo : {85, 86, 87, 88, 89, 90, 91, 92})
      pon(tipo, Via::Ambas, simple);  // systems, terminal units, demands, profiles, carriers
    pon(94, Via::Ambas, tres);   // CapacidadAdicional
    pon(99, Via::Ambas, tres);   // Ventilacion
    pon(100, Via::Ambas, tres);  // MurosEspeciales
    pon(101, Via::Ambas, tres);  // Radiante
    return t;
  }();
  return tabla;
}

const Clase* clase(int tipo) {
  // The range is checked before indexing, so callers may pass any int. Out of range, such as 300,
  // and unlisted, such as 15, both give null.
  if (tipo < 0 || tipo >= kTipos) return nullptr;
  const Clase& c = tablaTipos()[static_cast<size_t>(tipo)];
  return c.via == Via::Ninguna ? nullptr : &c;
}

// Building shades draw from the shades' counter.
int ranuraContador(int tipo) { return tipo == 64 ? 7 : tipo; }

// The counters are indexed by kind and hold the last number given, with 0 meaning none yet.
// Creators for kinds and for results sit in separate maps because their numbers overlap: 1 is
// valid in both.
struct Estado {
  std::array<int, kTipos> contadores{};
  int compartido = 0;
  std::map<int, FabricaHijos::Creador> creadores;
  FabricaHijos::CreadorVentana creadorVentana;
  std::map<int, FabricaHijos::Creador> creadoresResultado;
  std::function<void()> alReiniciar;
};

// Never destroyed: a process-wide container freed during exit still resets the counters.
Estado& estado() {
  static Estado* e = new Estado;
  return *e;
}

}  // namespace

bool FabricaHijos::esConocido(int tipo) { return clase(tipo) != nullptr; }

FabricaHijos::Formato FabricaHijos::formato(int tipo) {
  const Clase* c = clase(tipo);
  return c ? c->formato : Formato::Ninguno;
}

bool FabricaHijos::creaConCreaHijo(int tipo) {
  const Clase* c = clase(tipo);
  return c && (c->via == Via::Ambas || c->via == Via::SoloCreaHijo);
}

bool FabricaHijos::creaConCreaHijoConNombre(int tipo) {
  const Clase* c = clase(tipo);
  return c && (c->via == Via::Ambas || c->via == Via::SoloConNombre);
}

bool FabricaHijos::esSelectorResultado(int selector) {
  switch (selector) {
    case 1: case 2: case 4: case 56: case 57: case 59: case 60:
      return true;
    default:
      return false;
  }
}

void FabricaHijos::registra(int tipo, Creador creador) {
  // Unknown kinds are ignored without notice. For a known one, an empty function removes the
  // creator, so crea does not find an entry that cannot be called.
  if (!esConocido(tipo)) return;
  if (creador)
    estado().creadores[tipo] = std::move(creador);
  else
    estado().creadores.erase(tipo);
}

// An empty function is stored as it is; creaVentana tests for it before calling.
void FabricaHijos::registraVentana(CreadorVentana creador) { estado().creadorVentana = std::move(creador); }

void FabricaHijos::registraResultado(int selector, Creador creador) {
  if (!esSelectorResultado(selector)) return;
  if (creador)
    estado().creadoresResultado[selector] = std::move(creador);
  else
    estado().creadoresResultado.erase(selector);
}

std::unique_ptr<ObjetoBase> FabricaHijos::crea(int tipo, const std::string& nombre) {
  auto it = estado().creadores.find(tipo);
  // The creation route is not checked here: a caller that cares must ask creaConCreaHijo or
  // creaConCreaHijoConNombre first.
  if (it == estado().creadores.end()) return nullptr;
  return it->second(nombre);
}

std::unique_ptr<ObjetoBase> FabricaHijos::creaVentana(const std::string& nombre, unsigned char subtipo) {
  if (!estado().creadorVentana) return nullptr;
  return estado().creadorVentana(nombre, subtipo);
}

std::unique_ptr<ObjetoBase> FabricaHijos::creaResultado(int selector, const std::string& nombre) {
  auto it = estado().creadoresResultado.find(selector);
  if (it == estado().creadoresResultado.end()) return nullptr;
  return it->second(nombre);
}

int FabricaHijos::siguienteContador(int tipo) {
  // Kinds without a format, such as 83, get 0 and use up no number. The test also rejects kinds
  // out of range, which keeps the index below valid.
  if (formato(tipo) == Formato::Ninguno) return 0;
  // Incremented before use, so the first number is 1. Kinds 7 and 64 share a slot: asking for 7,
  // 64 and 7 gives 1, 2 and 3.
  return ++estado().contadores[static_cast<size_t>(ranuraContador(tipo))];
}

int FabricaHijos::siguienteCompartido() { return ++estado().compartido; }

std::string FabricaHijos::escribeContador(int tipo, int valor) {
  // The value 5 is written "05", "005" or "5" according to the kind; a kind without a format gives
  // an empty string.
  switch (formato(tipo)) {
    case Formato::DosCifras:
      return numeroc::formato("%02d", valor);
    case Formato::TresCifras:
      return numeroc::formato("%03d", valor);
    case Formato::Simple:
      return numeroc::formato("%d", valor);
    case Formato::Ninguno:
      break;
  }
  return std::string();
}

void FabricaHijos::reiniciaContadores() {
  Estado& e = estado();
  // The counter of kind 37 survives the reset: if it stood at 4, its next number is 5, while the
  // other kinds start again at 1.
  const int poliLinea = e.contadores[kTipoPoliLinea];
  e.contadores.fill(0);
  e.contadores[kTipoPoliLinea] = poliLinea;
  e.compartido = 0;
  // Called last, so the callback already sees the counters reset.
  if (e.alReiniciar) e.alReiniciar();
}

void FabricaHijos::alReiniciar(std::function<void()> funcion) { estado().alReiniciar = std::move(funcion); }

// Unlike reiniciaContadores, this also clears the counter of kind 37 and removes the creators. The
// reset callback is neither called nor removed.
void FabricaHijos::reiniciaParaPruebas() {
  Estado& e = estado();
  e.contadores.fill(0);
  e.compartido = 0;
  e.creadores.clear();
  e.creadorVentana = nullptr;
  e.creadoresResultado.clear();
}

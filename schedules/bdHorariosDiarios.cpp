#include "schedules/bdHorariosDiarios.h"

#include <array>
#include <sstream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioDiario.h"
#include "schedules/LectorBloquesHorario.h"
#include "schedules/RegistroHorarios.h"

namespace {

const char kFichero[] = "HDiario.bin";

std::array<bdHorariosDiarios*, 8>& registro() {
  static std::array<bdHorariosDiarios*, 8> r{};
  return r;
}

// An existing file of the name in another letter case is the one meant.
std::string rutaLibreria(Directorios* d) {
  const std::string ruta = d->DameRutaLibreria(kFichero);
  const std::string existente = buscafichero::busca(ruta);
  return existente.empty() ? ruta : existente;
}

}  // namespace

std::string bdHorariosDiarios::NombreLista(unsigned char tipoLista) {
  switch (tipoLista) {
    case 0:
    case 1: return "ListaEstandar";
    case 2: return "ListaUsuario";
    case 3: return "ListaPrograma";
    case 5: return "Hora_Capa";
    case 7: return "Ventilaci\xF3n";
    default: return "";
  }
}

bdHorariosDiarios* bdHorariosDiarios::DameInstancia(unsigned char tipoLista) {
  const std::string nombreLista = NombreLista(tipoLista);
  if (nombreLista.empty()) return nullptr;
  bdHorariosDiarios*& r = registro()[tipoLista];
  if (!r) r = new bdHorariosDiarios(nombreLista, tipoLista);
  return r;
}

bdHorariosDiarios* bdHorariosDiarios::DameInstanciaUsuario() { return DameInstancia(2); }

bdHorariosDiarios::bdHorariosDiarios(std::string nombreLista, unsigned char tipo)
    : Contenedor(std::move(nombreLista)), tipoLista(tipo) {}

bdHorariosDiarios::~bdHorariosDiarios() {
  if (tipoLista < registro().size() && registro()[tipoLista] == this) registro()[tipoLista] = nullptr;
}

void bdHorariosDiarios::LiberaInstancia() {
  bdHorariosDiarios* r = tipoLista < registro().size() ? registro()[tipoLista] : nullptr;
  if (tipoLista < registro().size()) registro()[tipoLista] = nullptr;
  delete r;
}

void bdHorariosDiarios::Vacia() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    for (int i = 0; i < NumeroHijos(); ++i) {
      ObjetoBase* h = DameHijo(i);
      if (h->nombre != n) continue;
      QuitaHijo(h);
      delete h;
      break;
    }
  }
}

void bdHorariosDiarios::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosDiarios::LeeBDL(LeerBDL& lector) {
  LectorBloquesHorario::Lee(*this, lector, {"DAY-SCHEDULE-PD", "DAY-SCHEDULE-PD ", "DAY-SCHEDULE-PD"},
                            HorarioDiario::kTipo, nullptr,
                            [](ObjetoBase& horario, LeerBDL& bloque) { horario.LeeBDL(bloque); });
}

bool bdHorariosDiarios::GuardaFichero() {
  directorios = Directorios::DameInstancia();
  std::ostringstream texto;
  texto << NumeroHijos() << "\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeFichero(texto);
  return RegistroHorarios::Guarda(rutaLibreria(directorios), kFichero, texto.str());
}

void bdHorariosDiarios::CargaFichero() {
  nombresFichero.clear();
  directorios = Directorios::DameInstancia();
  std::string bytes;
  if (!ficheros::leeFichero(rutaLibreria(directorios), bytes)) {
    Error::DameInstancia()->Muestra(0, kFichero);
    return;
  }
  std::istringstream entrada(texto1252::normalizaFinesDeLinea(bytes));
  int cuenta = 0;
  if (!RegistroHorarios::LeeEntero(entrada, cuenta)) return;
  // The list holds exactly the file's schedules, however often it is loaded.
  Vacia();
  FabricaHorarios::Registra();
  for (int n = 0; n < cuenta; ++n) {
    const std::string temporal = CreaHijo("Tovisca", HorarioDiario::kTipo);
    ObjetoBase* horario = BuscaPorNombre(temporal);
    if (!horario || horario == this) break;
    horario->LeeFichero(entrada);
    bool repetido = false;
    for (int i = 0; i < NumeroHijos() && !repetido; ++i)
      repetido = DameHijo(i) != horario && DameHijo(i)->nombre == horario->nombre;
    if (entrada.fail() || repetido) {
      // A record cut short is no schedule; a repeated name could never be found.
      QuitaHijo(horario);
      delete horario;
      if (entrada.fail()) break;
      continue;
    }
    nombresFichero.push_back(horario->nombre);
    if (RegistroHorarios::AlFinal(entrada)) break;
  }
}

#include "schedules/bdHorariosAnuales.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/LectorBloquesHorario.h"
#include "schedules/RegistroHorarios.h"

namespace {

const char kFichero[] = "HAnual.bin";

std::array<bdHorariosAnuales*, 8>& registro() {
  static std::array<bdHorariosAnuales*, 8> r{};
  return r;
}

std::string rutaLibreria(Directorios* d) {
  const std::string ruta = d->DameRutaLibreria(kFichero);
  const std::string existente = buscafichero::busca(ruta);
  return existente.empty() ? ruta : existente;
}

}  // namespace

std::string bdHorariosAnuales::NombreLista(unsigned char tipoLista) {
  switch (tipoLista) {
    case 0:
    case 1: return "ListaEstandar";
    case 2: return "ListaUsuario";
    case 3: return "ListaPrograma";
    case 5: return "Hora_Capa";
    case 7: return "Ventilacion";
    default: return "";
  }
}

bdHorariosAnuales* bdHorariosAnuales::DameInstancia(unsigned char tipoLista) {
  const std::string nombreLista = NombreLista(tipoLista);
  if (nombreLista.empty()) return nullptr;
  bdHorariosAnuales*& r = registro()[tipoLista];
  if (!r) r = new bdHorariosAnuales(nombreLista, tipoLista);
  return r;
}

bdHorariosAnuales* bdHorariosAnuales::DameInstanciaUsuario() { return DameInstancia(2); }

bdHorariosAnuales::bdHorariosAnuales(std::string nombreLista, unsigned char tipo)
    : Contenedor(std::move(nombreLista)), tipoLista(tipo) {}

bdHorariosAnuales::~bdHorariosAnuales() {
  if (tipoLista < registro().size() && registro()[tipoLista] == this) registro()[tipoLista] = nullptr;
}

void bdHorariosAnuales::LiberaInstancia() {
  bdHorariosAnuales* r = tipoLista < registro().size() ? registro()[tipoLista] : nullptr;
  if (tipoLista < registro().size()) registro()[tipoLista] = nullptr;
  delete r;
}

void bdHorariosAnuales::Vacia() {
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

void bdHorariosAnuales::AnadeDesde(Contenedor* otra) {
  if (!otra || otra == this) return;
  FabricaHorarios::Registra();
  for (int i = 0; i < otra->NumeroHijos(); ++i) {
    ObjetoBase* origen = otra->DameHijo(i);
    if (BuscaPorNombre(origen->nombre)) continue;
    const std::string n = CreaHijoConNombre(origen->nombre, HorarioAnual::kTipo, false);
    if (ObjetoBase* copia = BuscaPorNombre(n)) copia->Copia(origen);
  }
}

void bdHorariosAnuales::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosAnuales::LeeBloques(LeerBDL& lector, const ListaCadenas* nombres) {
  const unsigned char tipo = tipoLista;
  LectorBloquesHorario::Lee(
      *this, lector, {"SCHEDULE-PD ", "SCHEDULE-PD ", "SCHEDULE-PD "}, HorarioAnual::kTipo,
      [nombres](const std::string& n) {
        // "SSHA" is the season schedule every description carries; it is no list's.
        if (n == "SSHA") return false;
        return !nombres || std::find(nombres->begin(), nombres->end(), n) != nombres->end();
      },
      [tipo](ObjetoBase& horario, LeerBDL& bloque) {
        static_cast<HorarioAnual&>(horario).LeeBDLAmpliado(bloque, tipo);
      });
}

void bdHorariosAnuales::LeeBDL(LeerBDL& lector) { LeeBloques(lector, nullptr); }

void bdHorariosAnuales::CargaFichero(LeerBDL& lector, const ListaCadenas& nombres) { LeeBloques(lector, &nombres); }

bool bdHorariosAnuales::GuardaFichero() {
  directorios = Directorios::DameInstancia();
  std::ostringstream texto;
  texto << NumeroHijos() << "\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeFichero(texto);
  return RegistroHorarios::Guarda(rutaLibreria(directorios), kFichero, texto.str());
}

void bdHorariosAnuales::CargaFicheroUsuario() {
  directorios = Directorios::DameInstancia();
  nombresFichero.clear();
  std::string bytes;
  if (!ficheros::leeFichero(rutaLibreria(directorios), bytes)) return;
  std::istringstream entrada(texto1252::normalizaFinesDeLinea(bytes));
  int cuenta = 0;
  if (!RegistroHorarios::LeeEntero(entrada, cuenta)) return;
  // Loaded again each time the load dialog fills its list: start from the file alone,
  // so the next save cannot repeat every record.
  Vacia();
  FabricaHorarios::Registra();
  for (int n = 0; n < cuenta; ++n) {
    const std::string temporal = CreaHijoConNombre("horario", HorarioAnual::kTipo, false);
    ObjetoBase* horario = BuscaPorNombre(temporal);
    if (!horario || horario == this) break;
    horario->LeeFichero(entrada);
    bool repetido = false;
    for (int i = 0; i < NumeroHijos() && !repetido; ++i)
      repetido = DameHijo(i) != horario && DameHijo(i)->nombre == horario->nombre;
    if (entrada.fail() || repetido) {
      QuitaHijo(horario);
      delete horario;
      if (entrada.fail()) break;
      continue;
    }
    nombresFichero.push_back(horario->nombre);
    if (RegistroHorarios::AlFinal(entrada)) break;
  }
}

void bdHorariosAnuales::EscribeBDLLibreria(std::ostream& salida, bool indice) {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (size_t i = 0; i < nombres.size(); ++i) {
    auto* h = dynamic_cast<HorarioAnual*>(BuscaPorNombre(nombres[i]));
    if (!h) continue;
    if (indice)
      h->EscribeBDLIndice(salida, static_cast<int>(i));
    else
      h->EscribeBDLLibreria(salida, static_cast<int>(i), tipoLista);
  }
}

void bdHorariosAnuales::EscribeBDLLibreria(std::ostream& salida) { EscribeBDLLibreria(salida, false); }

void bdHorariosAnuales::EscribePD2(std::ostream& salida) {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (size_t i = 0; i < nombres.size(); ++i)
    if (auto* h = dynamic_cast<HorarioAnual*>(BuscaPorNombre(nombres[i]))) h->EscribeBDL(salida, static_cast<int>(i));
}

void bdHorariosAnuales::LlenaListaHijos(ListaCadenas& lista) { Contenedor::LlenaListaHijos(lista); }

void bdHorariosAnuales::LlenaListaPorGrupo(ListaCadenas& lista, const std::string& grupoBuscado) {
  for (int i = 0; i < NumeroHijos(); ++i) {
    std::string g;
    DameHijo(i)->DamePropiedad("Grupo", g);
    if (g == grupoBuscado) lista.push_back(DameHijo(i)->nombre);
  }
}

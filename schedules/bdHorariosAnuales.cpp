#include "schedules/bdHorariosAnuales.h"

#include <algorithm>

#include "core/LeerBDL.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/LectorBloquesHorario.h"

namespace {

const char kFichero[] = "HAnual.bin";

ListaHorarios::Registro& registro() {
  static ListaHorarios::Registro r{};
  return r;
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
  return Instancia<bdHorariosAnuales>(registro(), tipoLista, NombreLista(tipoLista));
}

bdHorariosAnuales* bdHorariosAnuales::DameInstanciaUsuario() { return DameInstancia(2); }

bdHorariosAnuales::bdHorariosAnuales(std::string nombreLista, unsigned char tipo)
    : ListaHorarios(std::move(nombreLista), tipo, registro()) {}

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

bool bdHorariosAnuales::GuardaFichero() { return GuardaRegistros(kFichero); }

void bdHorariosAnuales::CargaFicheroUsuario() {
  // A missing file leaves the list as it was.
  CargaRegistros(
      kFichero, [this] { return CreaHijoConNombre("horario", HorarioAnual::kTipo, false); }, nombresFichero);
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

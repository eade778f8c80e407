/*
 * Reads every weekly schedule block of a description into the list of its kind, each object
 * parsing its own block, and writes the list back by letting each child emit itself.
 */
#include "schedules/bdHorariosSemanales.h"

#include "core/LeerBDL.h"
#include "schedules/HorarioSemanal.h"
#include "schedules/LectorBloquesHorario.h"
#include "schedules/bdHorariosDiarios.h"

namespace {

ListaHorarios::Registro& registro() {
  // The lookup and the constructor below must use this same registry; as a function static it
  // exists before its first use, whatever the initialisation order.
  static ListaHorarios::Registro r{};
  return r;
}

}  // namespace

bdHorariosSemanales* bdHorariosSemanales::DameInstancia(unsigned char tipoLista) {
  return Instancia<bdHorariosSemanales>(registro(), tipoLista, bdHorariosDiarios::NombreLista(tipoLista));
}

bdHorariosSemanales::bdHorariosSemanales(std::string nombreLista, unsigned char tipo)
    : ListaHorarios(std::move(nombreLista), tipo, registro()) {}

void bdHorariosSemanales::LeeBDL(LeerBDL& lector) {
  LectorBloquesHorario::Lee(*this, lector, {"WEEK-SCHEDULE-PD", "WEEK-SCHEDULE-PD ", "WEEK-SCHEDULE-PD"},
                            HorarioSemanal::kTipo, nullptr,
                            [](ObjetoBase& horario, LeerBDL& bloque) { horario.LeeBDL(bloque); });
}

void bdHorariosSemanales::EscribeBDL(std::ostream& salida) {
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}

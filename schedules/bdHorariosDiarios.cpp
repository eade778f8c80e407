#include "schedules/bdHorariosDiarios.h"

#include "core/Error.h"
#include "core/LeerBDL.h"
#include "schedules/HorarioDiario.h"
#include "schedules/LectorBloquesHorario.h"

namespace {

const char kFichero[] = "HDiario.bin";

ListaHorarios::Registro& registro() {
  static ListaHorarios::Registro r{};
  return r;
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
  return Instancia<bdHorariosDiarios>(registro(), tipoLista, NombreLista(tipoLista));
}

bdHorariosDiarios* bdHorariosDiarios::DameInstanciaUsuario() { return DameInstancia(2); }

bdHorariosDiarios::bdHorariosDiarios(std::string nombreLista, unsigned char tipo)
    : ListaHorarios(std::move(nombreLista), tipo, registro()) {}

void bdHorariosDiarios::LeeBDL(LeerBDL& lector) {
  LectorBloquesHorario::Lee(*this, lector, {"DAY-SCHEDULE-PD", "DAY-SCHEDULE-PD ", "DAY-SCHEDULE-PD"},
                            HorarioDiario::kTipo, nullptr,
                            [](ObjetoBase& horario, LeerBDL& bloque) { horario.LeeBDL(bloque); });
}

bool bdHorariosDiarios::GuardaFichero() { return GuardaRegistros(kFichero); }

void bdHorariosDiarios::CargaFichero() {
  const bool leido = CargaRegistros(
      kFichero, [this] { return CreaHijo("Tovisca", HorarioDiario::kTipo); }, nombresFichero);
  if (!leido) Error::DameInstancia()->Muestra(0, kFichero);
}

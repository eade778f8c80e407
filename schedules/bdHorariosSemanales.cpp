#include "schedules/bdHorariosSemanales.h"

#include <array>

#include "core/LeerBDL.h"
#include "schedules/HorarioSemanal.h"
#include "schedules/LectorBloquesHorario.h"
#include "schedules/bdHorariosDiarios.h"

namespace {

std::array<bdHorariosSemanales*, 8>& registro() {
  static std::array<bdHorariosSemanales*, 8> r{};
  return r;
}

}  // namespace

bdHorariosSemanales* bdHorariosSemanales::DameInstancia(unsigned char tipoLista) {
  const std::string nombreLista = bdHorariosDiarios::NombreLista(tipoLista);
  if (nombreLista.empty()) return nullptr;
  bdHorariosSemanales*& r = registro()[tipoLista];
  if (!r) r = new bdHorariosSemanales(nombreLista, tipoLista);
  return r;
}

bdHorariosSemanales::bdHorariosSemanales(std::string nombreLista, unsigned char tipo)
    : Contenedor(std::move(nombreLista)), tipoLista(tipo) {}

bdHorariosSemanales::~bdHorariosSemanales() {
  if (tipoLista < registro().size() && registro()[tipoLista] == this) registro()[tipoLista] = nullptr;
}

void bdHorariosSemanales::LiberaInstancia() {
  bdHorariosSemanales* r = tipoLista < registro().size() ? registro()[tipoLista] : nullptr;
  if (tipoLista < registro().size()) registro()[tipoLista] = nullptr;
  delete r;
}

void bdHorariosSemanales::Vacia() {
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

void bdHorariosSemanales::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosSemanales::LeeBDL(LeerBDL& lector) {
  LectorBloquesHorario::Lee(*this, lector, {"WEEK-SCHEDULE-PD", "WEEK-SCHEDULE-PD ", "WEEK-SCHEDULE-PD"},
                            HorarioSemanal::kTipo, nullptr,
                            [](ObjetoBase& horario, LeerBDL& bloque) { horario.LeeBDL(bloque); });
}

void bdHorariosSemanales::EscribeBDL(std::ostream& salida) {
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}

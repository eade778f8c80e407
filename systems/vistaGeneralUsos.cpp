// The controller's usage queries: the shared answers, with the user told where asked.
#include "platform/Mensajes.h"
#include "systems/UsoSistemas.h"
#include "systems/vistaGeneral.h"

namespace {

// A plain box: an empty caption shows the application's title.
bool Avisa(bool usada, bool avisa, const std::string& texto) {
  if (usada && avisa) mensajes::muestra(texto, "");
  return usada;
}

}  // namespace

bool vistaGeneral::EquipoUsadoPorSistema(const std::string& nombre) { return usos::EquipoUsadoPorSistema(nombre); }

bool vistaGeneral::AcumuladorUsadoPorSistema(const std::string& nombre) {
  return usos::AcumuladorUsadoPorSistema(nombre);
}

bool vistaGeneral::DemandaUsadaPorSistema(const std::string& nombre, bool avisa) {
  return Avisa(usos::DemandaUsadaPorSistema(nombre), avisa,
               "La demanda " + nombre + " esta siendo usada por un sistema");
}

bool vistaGeneral::FactorUsadoPorEquipo(const std::string& nombre, bool avisa) {
  return Avisa(usos::FactorUsadoPorEquipo(nombre), avisa,
               "El factor de corrección '" + nombre + "' . Esta siendo usado por un equipo");
}

bool vistaGeneral::UnidadTerminalUsadaPorSistema(const std::string& nombre, bool avisa) {
  return Avisa(usos::UnidadTerminalUsadaPorSistema(nombre), avisa,
               "La unidad terminal " + nombre + " esta siendo usado por un sistema");
}

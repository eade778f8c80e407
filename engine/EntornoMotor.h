#pragma once
// What the envelope elements read of the run: the run-wide state and the defaults
// (with the built-in values when a test runs without them), and, until the
// excitations' per-surface tables and the building's zones land, the two seams through
// which the elements reach them. Tests set those seams directly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Global2.h"
#include "engine/ValoresPorDefecto.h"

namespace motor {

class RadiacionInterior;
class Zona;

namespace entorno {

using Fin = FinEjecucion;

// Inline, as the two below: every zone and element asks for them every hour.
inline int numHoras() {  // Global2::numHoras
  const Global2* g = Global2::DameInstancia();
  return g ? g->numHoras : 8760;
}
inline int horaInicial() {  // Global2::horaInicial
  const Global2* g = Global2::DameInstancia();
  return g ? g->horaInicial : 0;
}
inline int numEspacios() {  // Global2::numEspacios
  const Global2* g = Global2::DameInstancia();
  return g ? g->numEspacios : 0;
}

// The built-in values, for a run (or a test) without defaults of its own.
const ValoresPorDefecto& defectosIntegrados();
// The run's defaults, or the built-in values when the run has none.
inline const ValoresPorDefecto& defectos() {
  const ValoresPorDefecto* d = ValoresPorDefecto::DameInstancia();
  return d ? *d : defectosIntegrados();
}

// Global2::Comprobar (exit code 3); the message is Windows-1252 bytes.
void comprobar(bool ok, std::string_view mensaje);
// Global2::AnotarIncumplimiento; without a run-wide object the note is lost.
void anotarIncumplimiento(bool ok, std::string_view texto, int tipo);

// The variable names of each FUNCTION, in order (Global2 evaluates them as X1, X2, ...).
const std::vector<std::string>& variablesFuncion(int indice);
void ponVariablesFunciones(std::vector<std::vector<std::string>> variables);

// The excitation series of one exterior surface (the excitations' hourly tables of the
// run); null entries read as zero.
struct SeriesExterior {
  const float* directa = nullptr;     // RDIR
  const float* difusa = nullptr;      // RDIF
  const float* angulo = nullptr;      // ANG (the excitation's third series)
  const float* temperatura = nullptr; // TEXT
  const float* radiante = nullptr;    // TREXT
  const float* conveccion = nullptr;  // HCEXT
  const float* radiacion = nullptr;   // HREXT
  const float* viento = nullptr;      // VEXT
};
// Selects exterior surface `indice` (computing its series when the method needs it) and
// answers its series; the selection stays until the next call.
SeriesExterior seleccionaSuperficie(int indice);
const SeriesExterior& superficieSeleccionada();
// Makes series an element keeps the current selection (a Trombe wall puts its own back).
void ponSuperficieSeleccionada(const SeriesExterior& series);
void ponProveedorSuperficies(std::function<SeriesExterior(int)> proveedor);

// The run's hourly outdoor air temperature (°C), humidity ratio (kg/kg) and sky
// temperature (°C), as the excitations hold them; null entries read as zero.
struct ClimaRun {
  const std::vector<float>* temperatura = nullptr;
  const std::vector<float>* humedad = nullptr;
  const std::vector<float>* cielo = nullptr;
};
namespace detalle {
inline ClimaRun climaRun;  // set by ponClima
}  // namespace detalle
// Inline: every zone reads it every hour.
inline const ClimaRun& clima() { return detalle::climaRun; }
void ponClima(ClimaRun clima);

// The excitations' method flag (1 = DIRECTO, 0 otherwise).
int metodo();
void ponMetodo(int metodo);
// The building's zone of the space with face code c (entry -c-1); null when none.
Zona* zona(int codigo);
void ponZonas(std::vector<Zona*> zonas);
// Every entry of that list, one per space (null for a space without a zone).
const std::vector<Zona*>& zonas();
// The first zone of that list whose name, without its quotes, is nombre's; null if none.
const Zona* zonaPorNombre(const std::string& nombre);
// Whether each zone of the list is the entry of its own code, as the building lays it
// (so zona(c) finds every zone of code c), when the list was handed over.
bool zonasPorCodigo();

// The climate object's classification of an element's two face codes (1 both toward
// spaces; else 4 exterior window, 2 exterior roof, 0 other); without a climate object
// 1 or 0.
int clasificaCaras(const int caras[2]);
void ponClasificadorCaras(std::function<int(const int*)> clasificador);

// The climate object's interior solar distribution; null while the run has none.
RadiacionInterior* radiacionInterior();
void ponRadiacionInterior(RadiacionInterior* radiacion);

// Clears the seams (tests).
void reinicia();

}  // namespace entorno
}  // namespace motor

#pragma once
// The year of the building's systems, hour by hour: each system takes its zones' loads
// and its hot-water demand, passes them through its terminal units to its equipment, and
// each equipment meets what it can at the hour's conditions and draws on its carrier.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/SistemaSustitutivo.h"
#include "simulador/Documento.h"
#include "simulador/Entradas.h"
#include "simulador/Equipos.h"

namespace simulador {

using PorServicio = std::array<double, 3>;

struct ResultadoSistema {
  std::string nombre, clase;
  PorServicio demanda{};     // heat or cold asked of the system, kWh
  PorServicio entregada{};   // what its equipment delivered, kWh
  PorServicio final{};       // final energy, kWh
  PorServicio noCubierta{};  // left unmet, kWh
  PorServicio aireExterior{};  // of the demand, its outdoor air's, kWh
  // Of the demand, what its heat recovery gave the outdoor air (demand = delivered +
  // recovered + unmet), kWh.
  PorServicio recuperada{};
  double caudalAireExterior = 0;  // the outdoor air its units bring, m³/h, of all its copies
  std::array<int, 3> horasNoCubiertas{};
  std::array<std::set<std::string>, 3> vectores;  // the carriers its equipment drew on
  double perdidasAcumulador = 0;  // storage-tank losses (in the hot-water demand), kWh
  // What its equipment is scaled by in the same design sized to its loads, which prices
  // the energy left unmet (1: it meets every hour's load).
  double escalaDimensionado = 1;
};

// One zone's heating (0) and cooling (1) for one copy of it, kWh: the engine's demand,
// what its systems delivered and what was left unmet (delivered + unmet = demand).
struct ResultadoZona {
  std::string nombre;
  std::array<double, 2> demanda{}, entregada{}, noCubierta{};
};

struct Resultados {
  // The systems' and the substitute system's together.
  PorServicio final{}, primaria{}, co2{};                // kWh, kWh, kg
  std::map<std::string, PorServicio> finalPorVector;     // kWh by carrier
  std::array<PorServicio, 12> finalMensual{};            // kWh by month
  PorServicio demanda{};     // the zones', the systems' outdoor air's and the hot water's, kWh
  PorServicio aireExterior{};  // of it, the systems' outdoor air's
  double caudalAireExterior = 0;  // the outdoor air the systems bring, m³/h
  PorServicio noCubierta{};  // left unmet, kWh: by the systems and by no system
  PorServicio sinSistema{};  // of it, what none of a zone's systems gives
  // What the substitute system draws for the unmet energy (in the totals above).
  PorServicio finalSustitucion{}, primariaSustitucion{}, co2Sustitucion{};
  std::array<PorServicio, 12> noCubiertaMensual{};  // kWh by month
  std::vector<ResultadoSistema> sistemas;
  std::vector<ResultadoZona> zonas;
  std::vector<std::string> avisos;  // a service left unmet beyond 5 % of its demand
  // The climate year's annual mean dry-bulb and mean mains water temperature, °C.
  double temperaturaMedia = 0, temperaturaRedMedia = 0;
};

// The annual mean of the climate year's hourly dry-bulb, °C.
double TemperaturaMedia(const Clima& clima);
// The mains water temperature of each day of the year (365, °C) from the climate year:
// its annual mean and the spread of its monthly means.
std::vector<double> TemperaturasRed(const Clima& clima);

// Throws ErrorSimulacion naming the element at fault; 'avance' hears the share of the
// systems done (0 to 1).
Resultados Simula(const Documento& documento, const Clima& clima, const std::map<std::string, ZonaTarvo>& zonas,
                  const std::function<void(double)>& avance = {});

// The system that unmet energy is charged to: the constant-efficiency system the suite
// gives a space that no system of its own heats or cools (the automatic systems of a
// residential building, the reference building's of a tertiary one); hot water, the
// reference building's rule (final energy equal to the demand, electricity).
struct Sustituto {
  double rendimiento;
  const char* vector;
};
constexpr Sustituto kSustitutos[3] = {{kSustitutoRendimientoCalefaccion, kSustitutoVectorCalefaccion},
                                      {kSustitutoRendimientoRefrigeracion, kSustitutoVectorRefrigeracion},
                                      {1.0, "Electricidad"}};

// Heat to warm one litre of water by one kelvin, kWh (4.18 kJ/(kg·K), 1 L = 1 kg).
constexpr double kCalorAguaKWh = 4.18 / 3600.0;
// Heat of one m³/h of air per kelvin, kW (1.2 kg/m³ × 1.005 kJ/(kg·K) / 3600 s/h).
constexpr double kCalorAireKW = 1.2 * 1.005 / 3600.0;
// Wet-bulb temperature of zone air at the given dry-bulb and 50 % relative humidity, °C.
double BulboHumedoZona(double seca);

}  // namespace simulador

/*
 * Reads a space's operating conditions from its block and turns them into hourly series of gains
 * and infiltration. Both constructors first load defaults, and the block constructor then replaces
 * what the block states. calculaSeries runs last, because it multiplies the final powers,
 * fractions and schedules hour by hour. Schedules are held as plain pointers, either to series
 * found by name or to this object's own constant arrays, so those arrays must not be resized
 * afterwards.
 */
#include "engine/CondicionesOperacionales.h"

#include <utility>

#include "core/DeclaracionesBDL.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"

namespace motor {

namespace {

// A name that must resolve: a schedule no annual schedule carries ends the run.
const float* leeHorario(const LeerBDL& bloque, const char* clave, const float* siFalta) {
  std::string nombreHorario;
  // A block without the key is normal and gets the fallback series.
  if (bloque.LeeCadena(clave, nombreHorario) != 0) return siFalta;
  const ListaSchedule* lista = ListaSchedule::DameInstancia();
  const float* serie = lista ? lista->BuscaNombrado(bloque, clave, nombreHorario) : nullptr;
  return serie ? serie : siFalta;
}

// The kind the blocks read here are, for the dictionary's defaults.
constexpr const char* kCondiciones = "SPACE-CONDITIONS";

// Convective share of the interior surface coefficient: hcInt 3 and hrInt 5 give 0.375. A zero sum
// gives 0 instead of a division by zero.
float repartoPorDefecto() {
  const ValoresPorDefecto& d = entorno::defectos();
  const float suma = d.hcInt + d.hrInt;
  return suma != 0.0f ? d.hcInt / suma : 0.0f;
}

}  // namespace

// The constant arrays are filled before their addresses are taken, since a later assign could move
// them. Their length is the number of hours in the run.
void CondicionesOperacionales::iniciaPorDefecto() {
  const int n = entorno::numHoras();
  ceros.assign(size_t(n), 0.0f);
  mitades.assign(size_t(n), 0.5f);
  temperaturaHoraria.assign(size_t(n), static_cast<float>(declaracionesbdl::PorDefecto(kCondiciones, "TEMPERATURE")));
  humedadHoraria = mitades.data();
  // Zero schedules mean that a gain stays off unless the block names a schedule for it.
  horarioOcupacion = horarioIluminacion = horarioEquipos = horarioInfiltracion = ceros.data();
  repartoOcupantes = repartoIluminacion = repartoEquipos = repartoPorDefecto();
  const ValoresPorDefecto& d = entorno::defectos();
  fraccionMobiliario = d.furnFraction;
  pesoMobiliario = d.furnWeight;
}

// Conditions without a block: zero schedules and zero arguments make the gain and infiltration
// series zero throughout.
CondicionesOperacionales::CondicionesOperacionales() : nombre("SIN-FUENTES-INTERNAS-POR-DEFECTO") {
  iniciaPorDefecto();
  calculaSeries(0.0f, 0.0f);
}

// Where two keys describe the same quantity, the first one tested wins and the other is not used.
// v is scratch space that the reads reuse, so each value is stored before the next read.
CondicionesOperacionales::CondicionesOperacionales(const LeerBDL& b, std::string nombreBloque)
    : nombre(std::move(nombreBloque)) {
  iniciaPorDefecto();
  float v = 0.0f;

  v = b.RealDeclarado(kCondiciones, "TEMPERATURE");
  b.CompruebaDeclarado(kCondiciones, "TEMPERATURE", v, "la temperatura va ");
  // One constant temperature for the whole run; the block gives no schedule for it here.
  temperaturaHoraria.assign(temperaturaHoraria.size(), v);
  humedadHoraria = leeHorario(b, "RH-SCHEDULE", mitades.data());
  horarioInfiltracion = leeHorario(b, "INF-SCHEDULE", ceros.data());
  // Flow per area goes before air changes when the block has both.
  if (b.LeeReal("INF-FLOW/AREA", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "INF-FLOW/AREA", v, "el caudal de infiltración va ");
    infiltracion = v;
  } else if (b.LeeReal("AIR-CHANGES/HR", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "AIR-CHANGES/HR", v, "las renovaciones van ");
    infiltracion = v;
    infiltracionRenovaciones = 1;
  } else {
    infiltracion = b.RealDeclarado(kCondiciones, "AIR-CHANGES/HR");
  }

  horarioOcupacion = leeHorario(b, "PEOPLE-SCHEDULE", ceros.data());
  float basePersonas = 1.0f;
  if (b.LeeReal("NUMBER-OF-PEOPLE", v) == 0) {
    // Area per person is the common form, so a head count becomes its inverse: 4 people give 0.25,
    // and dividing by 0.25 in calculaSeries multiplies by 4. Zero people give 0, which
    // calculaSeries treats as nobody.
    basePersonas = v > 0.0f ? 1.0f / v : 0.0f;
    ocupacionAbsoluta = 1;
  } else if (b.LeeReal("AREA/PERSON", v) == 0) {
    basePersonas = v;
  } else {
    // With neither key there is no occupant density, so the schedule is dropped even if the block
    // names one.
    horarioOcupacion = ceros.data();
  }
  latenteOcupante = b.RealEnRango(kCondiciones, "PEOPLE-HG-LAT", "el calor latente de los ocupantes va ");
  sensibleOcupante = b.RealEnRango(kCondiciones, "PEOPLE-HG-SENS", "el calor sensible de los ocupantes va ");
  // A block that omits the sensible heat gets no occupants at all, so their latent gain disappears
  // too.
  if (b.LeeReal("PEOPLE-HG-SENS", v) != 0) horarioOcupacion = ceros.data();
  if (b.LeeReal("PEOPLE-SPLIT-CR", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "PEOPLE-SPLIT-CR", v, "la fracción convectiva va ");
    repartoOcupantes = v;
  }

  horarioIluminacion = leeHorario(b, "LIGHTING-SCHEDULE", ceros.data());
  // The -KW keys are kilowatts, the hourly series watts.
  if (b.LeeReal("LIGHTING-KW", v) == 0) {
    potenciaIluminacion = v * 1000.0f;
    iluminacionAbsoluta = 1;
  } else {
    potenciaIluminacion = b.RealEnRango(kCondiciones, "LIGHTING-W/AREA", "la potencia de iluminación va ");
  }
  std::string palabra;
  tipoIluminacion = b.CadenaDeclarada(kCondiciones, "LIGHTING-TYPE").substr(0, 20);
  // For these two types only 0.8 of the power counts, whether it was given in total or per area:
  // 1000 becomes 800.
  if (tipoIluminacion == "REC-FLUOR-RV" || tipoIluminacion == "REC-FLUOR-RSV") potenciaIluminacion *= 0.8f;
  if (b.LeeReal("LIGHTING-SPLIT-CR", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "LIGHTING-SPLIT-CR", v, "la fracción convectiva va ");
    repartoIluminacion = v;
  }

  horarioEquipos = leeHorario(b, "EQUIP-SCHEDULE", ceros.data());
  float potenciaEquipos = 0.0f;
  if (b.LeeReal("EQUIPMENT-KW", v) == 0) {
    // Kilowatts to watts, as for the lighting; the flag records that the figure is a total and not
    // per area.
    potenciaEquipos = v * 1000.0f;
    equiposAbsolutos = 1;
  } else {
    potenciaEquipos = b.RealEnRango(kCondiciones, "EQUIPMENT-W/AREA", "la potencia de equipos va ");
  }
  // Written in percent by the main program, read as a fraction: the cap keeps it whole.
  fraccionSensibleEquipos = b.RealEnRango(kCondiciones, "EQUIP-SENSIBLE", "la fracción sensible va ");
  // The second spelling counts only when the first is absent.
  if (b.LeeReal("EQUIP-SENSIBLE", v) != 0 && b.LeeReal("EQUIPMENT-SENSIBLE", v) == 0) fraccionSensibleEquipos = v;
  if (fraccionSensibleEquipos > 1.0f) fraccionSensibleEquipos = 1.0f;
  // Without a latent key the equipment is wholly sensible, whatever fraction was read above.
  if (b.LeeReal("EQUIP-LATENT", v) != 0) fraccionSensibleEquipos = 1.0f;
  // The two fractions add up to 1, and the cap above keeps the latent one from going negative.
  fraccionLatenteEquipos = 1.0f - fraccionSensibleEquipos;
  if (b.LeeReal("EQUIPMENT-SPLIT-CR", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "EQUIPMENT-SPLIT-CR", v, "la fracción convectiva va ");
    repartoEquipos = v;
  }

  // The PEAK-LOAD-SOURCE key, when present, is taken as written; otherwise HEATING-PONDERATION is
  // read. Cooling works the same way with its own pair.
  ponderacionCalefaccion = b.LeeReal("PEAK-LOAD-SOURCE-W", v) == 0
                               ? v
                               : b.RealEnRango(kCondiciones, "HEATING-PONDERATION", "la ponderación va ");
  ponderacionRefrigeracion = b.LeeReal("PEAK-LOAD-SOURCE-S", v) == 0
                                 ? v
                                 : b.RealEnRango(kCondiciones, "COOLING-PONDERATION", "la ponderación va ");
  if (b.LeeReal("FURN-FRACTION", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "FURN-FRACTION", v, "la fracción del mobiliario va ");
    fraccionMobiliario = v;
  }
  if (b.LeeReal("FURN-WEIGHT", v) == 0) {
    b.CompruebaDeclarado(kCondiciones, "FURN-WEIGHT", v, "el peso del mobiliario va ");
    pesoMobiliario = v;
  }
  fraccionSolarSuelo = b.RealEnRango(kCondiciones, "FRACCION-SOLAR-SUELO", "la fracción solar del suelo va ");
  // CRACK gives 0, CRACK-AIR-CHANGE gives 1 and other words give 2; without the key the member
  // keeps its initial value.
  if (b.LeeCadena("INF-METHOD", palabra) == 0)
    metodoInfiltracion = palabra == "CRACK" ? 0 : palabra == "CRACK-AIR-CHANGE" ? 1 : 2;

  calculaSeries(basePersonas, potenciaEquipos);
}

CondicionesOperacionales::~CondicionesOperacionales() = default;

// p is the area per person, or the inverse of the head count, and e the equipment power in watts.
// Each schedule must hold at least as many hours as ceros.
void CondicionesOperacionales::calculaSeries(float p, float e) {
  const size_t n = ceros.size();
  ocupantesSensibleHorario.assign(n, 0.0f);
  iluminacionHoraria.assign(n, 0.0f);
  equiposSensibleHorario.assign(n, 0.0f);
  infiltracionHoraria.assign(n, 0.0f);
  gananciaConvectivaHoraria.assign(n, 0.0f);
  latenteHorario.assign(n, 0.0f);
  // Summed in double, because adding thousands of hourly values in float would lose digits.
  double suma = 0.0;
  for (size_t h = 0; h < n; ++h) {
    // Heat per person × schedule / p: 75 at a schedule of 0.5 and p of 10 gives 3.75. The test on
    // p avoids dividing by zero when there are no people.
    const float personas = p > 0.0f ? sensibleOcupante * horarioOcupacion[h] / p : 0.0f;
    ocupantesSensibleHorario[h] = personas;
    iluminacionHoraria[h] = potenciaIluminacion * horarioIluminacion[h];
    equiposSensibleHorario[h] = fraccionSensibleEquipos * e * horarioEquipos[h];
    infiltracionHoraria[h] = infiltracion * horarioInfiltracion[h];
    // Only the convective share of each sensible gain goes in; the split fractions differ by
    // source.
    gananciaConvectivaHoraria[h] = personas * repartoOcupantes + iluminacionHoraria[h] * repartoIluminacion +
                                   equiposSensibleHorario[h] * repartoEquipos;
    // The equipment's latent part does not depend on the occupants.
    const float latentePersonas = p > 0.0f ? latenteOcupante * horarioOcupacion[h] / p : 0.0f;
    latenteHorario[h] = latentePersonas + fraccionLatenteEquipos * e * horarioEquipos[h];
    // Sensible gains only, before the convective split; latent heat stays out of the mean.
    suma += double(personas) + iluminacionHoraria[h] + equiposSensibleHorario[h];
  }
  // A run of no hours gives a mean of 0.
  gananciaSensibleMedia = n > 0 ? float(suma / double(n)) : 0.0f;
}

}  // namespace motor

/*
 * Turns one system-conditions block into hourly series for the run: set points, heating and
 * cooling capacity, fan and season. Zero-filled defaults come first; then the block's schedules
 * and limits are read, and one loop over the hours combines them with the season and month queries
 * of Global2. Set points are published as pointers, which start on the object's own copies and may
 * be moved to a schedule of the main description at the end.
 */
#include "engine/CondicionesSistemas.h"

#include "core/DeclaracionesBDL.h"
#include "core/Texto1252.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"

namespace motor {

namespace {

constexpr const char* kSistemas = "SYSTEM-CONDITIONS";

// tipoZona is the position in this table, so the order carries meaning: FULLY-MIXED-FREE-COOLING
// is 1, the value tested before OA-CONTROL is read, and SISTEMA-IDEAL is 5, the default of the
// field.
const char* const kTiposZona[] = {
    "ZONAL-MODEL",  "FULLY-MIXED-FREE-COOLING", "FULLY-MIXED-PDEC",         "SISTEMA-IDEAL-PDEC",
    "FULLY-MIXED",  "SISTEMA-IDEAL",            "FULLY-MIXED-AIR-RADIATOR", "SISTEMA-IDEAL-AIR-RADIATOR",
};

// Null means that the block names no schedule under this key, that there is no schedule list, or
// that the lookup returned null. The caller indexes the result by hour of the run, without a
// length check.
const float* horario(const LeerBDL& bloque, const char* clave) {
  std::string nombre;
  if (bloque.LeeCadena(clave, nombre) != 0) return nullptr;
  const ListaSchedule* lista = ListaSchedule::DameInstancia();
  return lista ? lista->BuscaNombrado(bloque, clave, nombre) : nullptr;
}

}  // namespace

void CondicionesSistemas::iniciaPorDefecto() {
  const size_t n = size_t(entorno::numHoras());
  ceros.assign(n, 0.0f);
  consignaRefrigeracionPropia.assign(n, 0.0f);
  consignaCalefaccionPropia.assign(n, 0.0f);
  // These point into the vectors' storage, so resizing either vector later would leave its pointer
  // dangling.
  consignaRefrigeracion = consignaRefrigeracionPropia.data();
  consignaCalefaccion = consignaCalefaccionPropia.data();
  potenciaCalefaccion.assign(n, 0.0f);
  potenciaRefrigeracion.assign(n, 0.0f);
  ventiladorHorario.assign(n, 0.0f);
  temporada.assign(n, 0.0f);
  horarioCalefaccion = horarioRefrigeracion = ceros.data();
}

CondicionesSistemas::CondicionesSistemas() { iniciaPorDefecto(); }

CondicionesSistemas::CondicionesSistemas(const LeerBDL& b) {
  iniciaPorDefecto();
  consignasPropiasCalefaccion = consignasPropiasRefrigeracion = 1;
  Global2* global = Global2::DameInstancia();
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  const LeerBDL& descripcion = principal ? *principal : b;

  // The air model as declared when absent; an unknown word takes that one too, and the run
  // log says so.
  const std::string porDefecto = declaracionesbdl::PorDefectoTexto(kSistemas, "ZONAL-ZONE-METHOD");
  const std::string palabra = b.CadenaDeclarada(kSistemas, "ZONAL-ZONE-METHOD");
  int indice = -1, indiceDefecto = 0;
  for (int i = 0; i < 8; ++i) {
    if (palabra == kTiposZona[i]) indice = i;
    if (porDefecto == kTiposZona[i]) indiceDefecto = i;
  }
  if (indice < 0 && global)
    global->EscribeLog(texto1252::desdeUtf8("ZONAL-ZONE-METHOD desconocido: ") + palabra +
                       texto1252::desdeUtf8(", se toma ") + porDefecto + "\n");
  tipoZona = std::uint8_t(indice < 0 ? indiceDefecto : indice);

  const float* consignaCal = horario(b, "HEAT-TEMP-SCH");
  const float* consignaRef = horario(b, "COOL-TEMP-SCH");
  if (const float* s = horario(b, "HEATING-SCHEDULE")) horarioCalefaccion = s;
  if (const float* s = horario(b, "COOLING-SCHEDULE")) horarioRefrigeracion = s;
  const float* ventilador = horario(b, "FAN-SCHEDULE");
  const float* estacion = horario(b, "SEASON-SCH");

  const float potenciaMaxCal = b.RealEnRango(kSistemas, "MAX-HEAT-RATE", "la potencia de calefacción va ");
  const float potenciaMaxRef = b.RealEnRango(kSistemas, "MAX-COOL-RATE", "la potencia de refrigeración va ");
  caudalImpulsion = b.RealEnRango(kSistemas, "FLOW/AREA", "el caudal de impulsión va ") / 3000.0f;
  caudalAireExterior = b.RealEnRango(kSistemas, "OUTSIDE-AIR-FLOW", "el caudal de aire exterior va ") / 3000.0f;
  temperaturaRecuperacion = b.RealEnRango(kSistemas, "RECOV-TEMP", "la temperatura de recuperación va ");
  potenciaRecuperacion = b.RealEnRango(kSistemas, "RECOV-KW", "la potencia de recuperación va ") * 1000.0f;
  eficienciaRecuperacion = b.RealEnRango(kSistemas, "RECOV-EFF", "la eficiencia de recuperación va ");
  rangoEstrangulamiento = b.RealEnRango(kSistemas, "THROTTLING-RANGE", "el rango de estrangulamiento va ");
  if (tipoZona == 1) controlEntalpia = b.CadenaDeclarada(kSistemas, "OA-CONTROL") == "ENTHALPY";

  // -100 stands for a temperature that was not given; only a value above it replaces the scheduled
  // set point in the loop below.
  float verano = -100.0f, invierno = -100.0f;
  descripcion.LeeReal("SUMMER-INTERNAL-TEMPERATURE", verano);
  descripcion.LeeReal("WINTER-INTERNAL-TEMPERATURE", invierno);

  const size_t n = ceros.size();
  for (size_t h = 0; h < n; ++h) {
    consignaRefrigeracionPropia[h] = consignaRef ? consignaRef[h] : 0.0f;
    consignaCalefaccionPropia[h] = consignaCal ? consignaCal[h] : 0.0f;
    if (estacion) {
      temporada[h] = estacion[h];
      // The season goes to the run-wide series too, so a block built later with its own season
      // overwrites it hour by hour.
      if (global && h < global->calefaccionHoraria.size()) global->calefaccionHoraria[h] = estacion[h];
      if (global) {
        if (global->EsPeriodoRefrigeracion(int(h)) && verano > -100.0f) consignaRefrigeracionPropia[h] = verano;
        if (global->EsPeriodoCalefaccion(int(h)) && invierno > -100.0f) consignaCalefaccionPropia[h] = invierno;
      }
    }
    // The months of the run's own hours, so a run that starts later in the year
    // takes the capacities of its real months.
    const bool mesCal = global ? global->EsMesCalefaccion(int(h)) : false;
    const bool mesRef = global ? global->EsMesRefrigeracion(int(h)) : false;
    // Outside the heating months, or without Global2, the capacity is 0. In a heating month a
    // maximum of 5000 with a schedule value of 0.5 gives 2500; without HEATING-SCHEDULE the factor
    // comes from ceros and the result is 0 too.
    potenciaCalefaccion[h] = mesCal ? potenciaMaxCal * horarioCalefaccion[h] : 0.0f;
    potenciaRefrigeracion[h] = mesRef ? potenciaMaxRef * horarioRefrigeracion[h] : 0.0f;
    ventiladorHorario[h] = ventilador ? ventilador[h] : 0.0f;
  }

  // From here the set point is the schedule itself, not a copy, so the schedule must outlive this
  // object; the hourly capacities computed above do not change.
  if (const float* s = horario(descripcion, "MIN-INTERNAL-TEMPERATURE-SCH")) {
    consignaCalefaccion = s;
    consignasPropiasCalefaccion = 0;
  }
  if (const float* s = horario(descripcion, "MAX-INTERNAL-TEMPERATURE-SCH")) {
    consignaRefrigeracion = s;
    consignasPropiasRefrigeracion = 0;
  }
}

CondicionesSistemas::~CondicionesSistemas() = default;

}  // namespace motor

// The zone in a peak-load run (PUNTA): the temperature it presents to its neighbours by
// its PEAK-LOAD-TYPE, the infiltration share of its outdoor air, and its hourly loads at
// the reference temperature in the constant-temperature table.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Util.h"
#include "engine/CargasPunta.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Zona.h"

namespace motor {

namespace {

// Reads hour h of a series and gives 0 outside its range, so a series that was not filled counts
// as zero instead of being read past its end.
float en(const std::vector<float>& v, int h) { return h >= 0 && h < static_cast<int>(v.size()) ? v[h] : 0.0f; }

// With no global instance this answers false, and the zone then behaves as in an ordinary run.
bool enPunta() {
  const Global2* g = Global2::DameInstancia();
  return g && g->programa == "PUNTA";
}

// The key in the space's block, else in its conditions' block.
template <typename T>
bool leeEnBloques(const LeerBDL& espacio, const LeerBDL& condiciones, const char* clave, T& valor) {
  // The reader has one call for texts and another for reals, so the branch is picked at compile
  // time from the type of valor.
  if constexpr (std::is_same_v<T, std::string>) {
    // A result of 0 counts as found. The || stops at the space's block, so the conditions' block
    // is read just when the space does not give the key.
    return espacio.LeeCadena(clave, valor) == 0 || condiciones.LeeCadena(clave, valor) == 0;
  } else {
    return espacio.LeeReal(clave, valor) == 0 || condiciones.LeeReal(clave, valor) == 0;
  }
}

}  // namespace

// Outside a PUNTA run the zone's own air temperature is returned as it is. In one, tipoPunta
// chooses how it is replaced, from the series that LeeCondicionesPunta prepares.
float Zona::DameTemperaturaAire(int h) const {
  const float t = en(temperaturaAire, h);
  if (!enPunta()) return t;
  switch (tipoPunta) {
    case 1: {
      // The series holds a difference here. A positive one is added to the cooling setpoint, zero
      // or a negative one to the heating setpoint: 2 over a cooling setpoint of 25 gives 27, and
      // -3 under a heating setpoint of 20 gives 17.
      const float s = en(temperaturasPunta[0], h);
      return s + (s > 0.0f ? ConsignaRefrigeracion(h) : ConsignaCalefaccion(h));
    }
    case 2:
      return en(temperaturasPunta[0], h);
    case 3:
      return (TemperaturaExterior(h) + t) * 0.5f;
    case 4:
      // Mean weighted by fraccionExterior: with 0.25, 0 degrees outdoors and 20 in the zone, the
      // neighbours see 15.
      return fraccionExterior * TemperaturaExterior(h) + (1.0f - fraccionExterior) * t;
    case 5:
      // Series 1 keeps the reference temperature given by LeeCondicionesPunta, since schedules and
      // seasonal values overwrite series 0 alone.
      return en(temperaturasPunta[1], h);
    default:
      return t;
  }
}

// Both series start at the reference temperature, then the type is read, and last series 0 is
// replaced by a schedule or by seasonal values.
void Zona::LeeCondicionesPunta() {
  // A negative hour count would turn into a huge size in assign, so it is cut to 0.
  const int horas = std::max(entorno::numHoras(), 0);
  for (auto& s : temperaturasPunta) {
    s.assign(horas, 0.0f);
    for (int h = 0; h < horas; ++h) s[h] = TemperaturaReferencia(h);
  }
  std::unique_ptr<LeerBDL> espacio = bloqueEspacio();
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  LeerBDL condiciones(*principal, "SPACE-CONDITIONS", condicionesOperacionales->nombre);
  entorno::comprobar(condiciones.DameTexto() != nullptr, "No se encuentra: " + condicionesOperacionales->nombre);

  std::string palabra;
  // Type 0 remains when the key is missing or its word is none of the five below, and
  // DameTemperaturaAire then returns the zone's own temperature.
  tipoPunta = 0;
  if (leeEnBloques(*espacio, condiciones, "PEAK-LOAD-TYPE ", palabra)) {
    Util::QuitaComillas(palabra);
    if (palabra == "CONDITIONED-DELTA-TI") tipoPunta = 1;
    else if (palabra == "CONDITIONED-TI") tipoPunta = 2;
    else if (palabra == "CONDITIONED-TM") tipoPunta = 3;
    else if (palabra == "CONDITIONED-TP") tipoPunta = 4;
    else if (palabra == "UNCONDITIONED") tipoPunta = 5;
  }

  std::string horario;
  const ListaSchedule* lista = ListaSchedule::DameInstancia();
  const float* serie = nullptr;
  // Absolute and difference schedules land in the same series 0, the absolute one being tried
  // first. How the values are used depends on tipoPunta, not on which key supplied them.
  if (leeEnBloques(*espacio, condiciones, "PEAK-LOAD-TEMP-SCH", horario) ||
      leeEnBloques(*espacio, condiciones, "PEAK-LOAD-DELTA-T-SCH", horario)) {
    // Without a schedule list serie stays null, so the check below covers a missing list as well
    // as an unknown name.
    serie = lista ? lista->Busca(horario) : nullptr;
    entorno::comprobar(serie != nullptr, "Error no se encuentra el schedule " + horario);
    // Copies horas values, so the schedule must hold at least that many. The destination was sized
    // to horas at the start.
    std::copy(serie, serie + horas, temperaturasPunta[0].begin());
    return;
  }
  // Starting values for when neither block gives the seasonal keys; the results of the two reads
  // are therefore not looked at.
  float invierno = 20.0f, verano = 25.0f;
  leeEnBloques(*espacio, condiciones, "PEAK-LOAD-TEMP-W", invierno);
  leeEnBloques(*espacio, condiciones, "PEAK-LOAD-TEMP-S", verano);
  // A Temporada other than 0 takes the winter value.
  for (int h = 0; h < horas; ++h) temperaturasPunta[0][h] = Temporada(h) != 0.0f ? invierno : verano;
}

// Returns the part of the outdoor air, from 0 to 1, that counts as infiltration. The air loads use
// the remainder as ventilation.
float Zona::FraccionInfiltracion(int h, float** caudales, float* fraccion) const {
  float f = 0.0f;
  switch (condicionesOperacionales->metodoInfiltracion) {
    case 0: {
      const float exterior = caudales ? caudales[0][h] : 0.0f;
      // Infiltration is what ventilation does not explain: a flow of 100 with 60 of ventilation
      // gives 0.4. More ventilation than flow gives 0, and so does an hour without flow, which
      // also avoids dividing by zero.
      f = exterior > 0.0f ? std::max(0.0f, 1.0f - CaudalVentilacion(h) / exterior) : 0.0f;
      break;
    }
    case 1:
      // All or nothing by occupancy: the outdoor air is infiltration while the zone is empty and
      // ventilation while it is occupied.
      f = Ocupantes(h) <= 0.0f ? 1.0f : 0.0f;
      break;
    default:
      break;
  }
  // The output pointer may be null for callers that need just the returned value.
  if (fraccion) *fraccion = f;
  return f;
}

void Zona::AnotaCargasReferencia() {
  TablasCargasPunta* tablas = entorno::tablasCargasPunta();
  if (!tablas) return;
  const int horas = static_cast<int>(carga.size());
  float c[kComponentes];
  for (int h = 0; h < horas; ++h) {
    const float tr = TemperaturaReferencia(h);
    // Must come before CalculaCargasAire, which takes the outdoor air heat and its infiltration
    // share from c.
    CalculaComponentes(h, c);
    const CargasAire aire = CalculaCargasAire(h, c, tr, FactorPunta(h));
    // The sensible infiltration is added to the hour's load, while the ventilation load goes in
    // just as a component below.
    tablas->AnotarCargasTC(h, indice, carga[h] + aire.infiltracionSensible, 99.0f, tr);
    // The order of the values is fixed by position. Those in c and the convective series are per
    // m2 and are multiplied by the area; those in aire go in unscaled. c[6] and c[7] are absent
    // because their heat is given split, by occupants, lighting and equipment, and by infiltration
    // and ventilation.
    const TablasCargasPunta::Componentes componentes{c[0] * area,
                                                     c[1] * area,
                                                     c[2] * area,
                                                     c[3] * area,
                                                     c[4] * area,
                                                     c[5] * area,
                                                     c[9] * area,
                                                     en(convectivaOcupantes, h) * area,
                                                     aire.ocupantesLatente,
                                                     en(convectivaIluminacion, h) * area,
                                                     en(convectivaEquipos, h) * area,
                                                     aire.equiposLatente,
                                                     aire.infiltracionSensible,
                                                     aire.infiltracionLatente,
                                                     aire.ventilacionSensible,
                                                     aire.ventilacionLatente};
    tablas->AnotarComponentesTC(h, indice, componentes, c[8] * area);
  }
}

}  // namespace motor

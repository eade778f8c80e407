// The zone's air flows: outdoor air (ventilation and envelope infiltration) and the air
// it receives from other spaces.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Texto1252.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

// Fills the zone's flow table in m3/s, where row 0 is outdoor air and each later row the air from
// another space. LeeVentilacionEntreZonas writes the whole run from the description;
// caudalExteriorHora then rewrites row 0 hour by hour, combining ventilation and infiltration, and
// keeps its last result for RepiteCaudalExteriorHora. A space's row is its index plus 1, or its
// place in espaciosSerie plus 1 once PonSeriesCortas has shortened the table. SeriesAire and
// ElementosEntreZonas keep lists for the hourly work and invalidate horaRepetida whenever they
// rebuild them.
constexpr int kDiasAcumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

}  // namespace

float Zona::CaudalVentilacion(int h) const {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  float v;
  if (co.infiltracion != 0.0f) {
    // Rescales the hourly series to the zone's own rate: rate 2 against 1, hourly 0.5 and 100 m2
    // give 2 * 100 * 0.5 / 3600 = 0.028 m3/s.
    v = ventilacion / co.infiltracion * area * en(co.infiltracionHoraria, h) / 3600.0f;
  } else {
    // With no base rate to divide by, the bare schedule is used; hours beyond it, or no schedule
    // at all, give 0.
    const float horario = co.horarioInfiltracion && h >= 0 && h < co.NumeroHoras() ? co.horarioInfiltracion[h] : 0.0f;
    v = ventilacion * horario * area / 3600.0f;
  }
  // A rate in air changes needs the volume, so the area used above is completed with the net
  // height.
  if (ventilacionRenovaciones) v *= AlturaNeta();
  return v;
}

namespace {

// One AIR-FLOW entry of a space: the flow (m3/h), its schedule and the series it fills
// (0 for a zone outside the flow set).
struct FlujoEntreZonas {
  float caudal;
  const float* horario;
  int serie;
};

// The space's AIR-FLOW entries in the order of the description.
std::vector<FlujoEntreZonas> flujosEntreZonas(LeerBDL& espacio, const std::string& nombre) {
  std::vector<float> caudal;
  // A space without flow rates has no entries, and its other two lists are not even read.
  if (espacio.LeeListaReales("AIR-FLOW-RATE", caudal) <= 0) return {};
  std::vector<std::string> horarios, origenes;
  const int nHorarios = espacio.LeeListaCadenas("AIR-FLOW-SCH", horarios);
  const int nOrigenes = espacio.LeeListaCadenas("AIR-FLOW-FROM", origenes);
  const int n = static_cast<int>(caudal.size());
  // The three lists are read in parallel by position, so their lengths must match before the loop
  // indexes them.
  entorno::comprobar(nHorarios == n && nOrigenes == n, texto1252::desdeUtf8("Error en definición de ventilación entre zonas ") + nombre);

  const int espacios = std::max(entorno::numEspacios(), 0);
  const ListaSchedule* lista = ListaSchedule::DameInstancia();
  std::vector<FlujoEntreZonas> flujos;
  for (int j = 0; j < n; ++j) {
    const Zona* origen = entorno::zonaPorNombre(origenes[j]);
    // The lines below read origen->indice and rely on this check to stop an unknown zone.
    entorno::comprobar(origen != nullptr, "Error no se encuentra la zona " + origenes[j]);
    const float* horario = lista ? lista->Busca(horarios[j]) : nullptr;
    entorno::comprobar(horario != nullptr, "Error no se encuentra el schedule " + horarios[j]);
    const int serie = origen->indice + 1;
    // Row 0 is taken by outdoor air, so the zone with index 4 gets series 5. A zone beyond the
    // flow set keeps its entry with series 0, which the callers skip.
    flujos.push_back({caudal[size_t(j)], horario, serie >= 1 && serie <= espacios ? serie : 0});
  }
  return flujos;
}

}  // namespace

std::vector<int> Zona::OrigenesAire() const {
  std::unique_ptr<LeerBDL> espacio = bloqueEspacio();
  std::vector<int> series;
  for (const FlujoEntreZonas& f : flujosEntreZonas(*espacio, nombre))
    if (f.serie > 0) series.push_back(f.serie);
  std::sort(series.begin(), series.end());
  // unique only joins neighbours, hence the sort first; a zone named in two entries is returned
  // once.
  series.erase(std::unique(series.begin(), series.end()), series.end());
  return series;
}

void Zona::PonSeriesCortas(std::vector<int> espacios) {
  // These are zone indices from 0, not series numbers, and must be in ascending order:
  // LeeVentilacionEntreZonas finds them by binary search.
  espaciosSerie = std::move(espacios);
  seriesCortas = true;
  seriesIndexadas = nullptr;  // SeriesAire looks at the table again
  nZonasIndexadas = -1;
}

void Zona::LeeVentilacionEntreZonas(float** caudales) {
  // Only the pointer is kept, so the table must outlive its use by the zone.
  caudalesZona = caudales;
  const int horas = std::max(entorno::numHoras(), 0);
  const int espacios = seriesCortas ? static_cast<int>(espaciosSerie.size()) : std::max(entorno::numEspacios(), 0);
  // Row 0 starts with ventilation alone; caudalExteriorHora overwrites it with infiltration taken
  // into account.
  for (int h = 0; h < horas; ++h) caudales[0][h] = CaudalVentilacion(h);
  for (int k = 1; k <= espacios; ++k)
    if (caudales[k]) std::fill(caudales[k], caudales[k] + horas, 0.0f);

  std::unique_ptr<LeerBDL> espacio = bloqueEspacio();
  for (const FlujoEntreZonas& f : flujosEntreZonas(*espacio, nombre)) {
    if (f.serie == 0) continue;
    int k = f.serie;
    if (seriesCortas) {
      const auto it = std::lower_bound(espaciosSerie.begin(), espaciosSerie.end(), f.serie - 1);
      // With espaciosSerie {1, 4}, series 5 looks for index 4, finds it at place 1 and gets row 2.
      // A space not listed gives -1, which fails the check instead of landing in a neighbour's
      // row.
      k = it != espaciosSerie.end() && *it == f.serie - 1 ? int(it - espaciosSerie.begin()) + 1 : -1;
    }
    // The building reserves every series OrigenesAire names.
    entorno::comprobar(k > 0 && caudales[k] != nullptr,
                       texto1252::desdeUtf8("Error en definición de ventilación entre zonas ") + nombre);
    // From m3/h to m3/s: 360 at a schedule value of 0.5 gives 0.05.
    for (int h = 0; h < horas; ++h) caudales[k][h] = f.caudal * f.horario[h] / 3600.0f;
  }
}

const std::vector<int>& Zona::SeriesAire(float** caudales, int nZonas) {
  // Only the table's address and the zone count are compared, so rows must be reserved before the
  // first call or announced through PonSeriesCortas.
  if (caudales != seriesIndexadas || nZonas != nZonasIndexadas) {
    if (horaRepetida) horaRepetida->hora = -1;  // it holds seriesAire's places
    seriesAire.clear();
    // In the short form the list's own length rules and nZonas serves only as part of the key.
    const int ultima = seriesCortas ? static_cast<int>(espaciosSerie.size()) : nZonas;
    for (int k = 1; caudales && k <= ultima; ++k)
      if (caudales[k]) seriesAire.push_back(k);
    seriesIndexadas = caudales;
    nZonasIndexadas = nZonas;
  }
  return seriesAire;
}

const std::vector<Zona::ElementoEntreZonas>& Zona::ElementosEntreZonas() {
  // otrosElementos counts the elements left out, so the two parts must add up to the whole list: 8
  // elements with 3 between zones leave 5.
  if (elementos.data() != entreZonasIndexados || elementos.size() != entreZonasHora.size() + otrosElementos) {
    const ValoresPorDefecto& d = entorno::defectos();
    const float hInt = d.hcInt + d.hrInt;
    if (horaRepetida) horaRepetida->hora = -1;  // it holds entreZonasHora's copies
    entreZonasHora.clear();
    conductanciaEntreZonas = 0.0f;
    for (Elemento* e : elementos) {
      if (e->codigos.size() < 2) continue;
      const int a = e->codigos[0], b = e->codigos[1];
      // Only negative codes stand for zones, and two equal ones mean the element has the same zone
      // on both sides.
      if (a >= 0 || b >= 0 || a == b) continue;
      const float U = ConductanciaElemento(e, hInt, hInt);
      // Keeps the zone across the element as an index: code -4 becomes 4 - 1 = 3.
      entreZonasHora.push_back({e, -(a == codigo ? b : a) - 1, U});
      conductanciaEntreZonas += U;
    }
    entreZonasIndexados = elementos.data();
    otrosElementos = elementos.size() - entreZonasHora.size();
  }
  return entreZonasHora;
}

void Zona::PonInfiltracion(float renovaciones) { infiltracionInvierno = infiltracionVerano = renovaciones; }

void Zona::CalculaCaudalesExteriores(int nHoras, float** caudales) {
  // The infiltration share is required by the call but dropped here; only the flows remain.
  float fraccion = 0.0f;
  const Global2* global = Global2::DameInstancia();
  const bool horaria = global && global->TemporadaHoraria();  // the same for every hour
  for (int h = 0; h < nHoras; ++h) caudalExteriorHora(h, caudales, &fraccion, horaria);
}

void Zona::CalculaCaudalExteriorHora(int hora, float** caudales, float* fraccion) {
  const Global2* global = Global2::DameInstancia();
  caudalExteriorHora(hora, caudales, fraccion, global && global->TemporadaHoraria());
}

void Zona::caudalExteriorHora(int hora, float** caudales, float* fraccion, bool temporadaHoraria) {
  // The season and the calendar month are asked only by the method that reads them.
  auto verano = [&] {
    if (temporadaHoraria)  // the season series is read in place: this runs for every zone every hour
      return condicionesSistemas ? en(condicionesSistemas->temporada, hora) == 0.0f : true;
    const Global2* global = Global2::DameInstancia();
    return global && global->EsMesRefrigeracion(hora);
  };
  auto mes = [&] {
    int horaDia = 0, dia = 0, m = 0;
    // hora counts from the start of the run, so the start hour is added to reach the calendar; the
    // month comes back from 0.
    HoraAFecha(hora + entorno::horaInicial(), &horaDia, &dia, &m);
    return m;
  };

  const float volumen = AlturaNeta() * area;
  const CondicionesOperacionales& co = *condicionesOperacionales;
  // Turns m3/s into air changes per hour, the unit of the infiltration rates, and gives 0 for a
  // zone without volume.
  auto ventilacionHora = [&] { return volumen > 0.0f ? CaudalVentilacion(hora) / (volumen / 3600.0f) : 0.0f; };
  float e = 0.0f, f = 0.0f;
  switch (co.metodoInfiltracion) {
    case 0:
      e = ventilacionHora();
      f = verano() ? infiltracionVerano : infiltracionInvierno;
      // The larger of the two governs and is not added to the other: 0.6 of ventilation and 0.8 of
      // infiltration give 0.8. It all stays in f, so the share handed back is 1 whenever there is
      // flow.
      f = std::max(e, f);
      e = 0.0f;
      break;
    case 1:
      // Infiltration counts only in hours without people; with people present the flow is
      // ventilation alone and the share is 0.
      if (en(co.ocupantesSensibleHorario, hora) <= 0.0f) {
        const int m = mes();
        // Months run from 0, so 3 to 8 are April to September.
        f = (m >= 3 && m <= 8) ? infiltracionVerano : infiltracionInvierno;
        f = std::max(f, 0.0f);
      } else {
        e = ventilacionHora();
      }
      break;
    default:
      e = ventilacionHora();
      break;
  }
  const float q = (e + f) * volumen / 3600.0f;
  caudales[0][hora] = q;
  if (hora >= 0 && hora < static_cast<int>(aireReducido.size())) aireReducido[hora] = 0;
  *fraccion = q > 0.0f ? f / (e + f) : 0.0f;
  // Hour, flow and share are kept together; RepiteCaudalExteriorHora trusts the other two only
  // when the hour matches.
  horaCaudalExterior_ = hora;
  caudalExterior_ = q;
  fraccionExterior_ = *fraccion;
}

void Zona::RepiteCaudalExteriorHora(int hora, float** caudales, float* fraccion) {
  // The hour's first iteration kept the same flow and share, and without a conditioning
  // element nothing set the hour's reduced-air flag since.
  if (const HoraRepetida* r = horaRepetida; r && r->hora == hora && r->caudales == caudales) {
    *r->caudalExterior = r->v0;
    *fraccion = r->fraccion;
    return;
  }
  // Another hour was worked out last, so the kept values do not apply and the full calculation
  // runs.
  if (hora != horaCaudalExterior_) {
    CalculaCaudalExteriorHora(hora, caudales, fraccion);
    return;
  }
  caudales[0][hora] = caudalExterior_;
  // A repeated iteration must leave the same state as the full calculation, which also clears this
  // flag.
  if (hora >= 0 && hora < static_cast<int>(aireReducido.size())) aireReducido[hora] = 0;
  *fraccion = fraccionExterior_;
}

void Zona::HoraAFecha(int hora, int* horaDelDia, int* dia, int* mes) {
  if (hora < 0) hora = 0;
  *horaDelDia = hora % 24;
  // Every year has 365 days, and longer runs wrap round to January.
  const int d = (hora / 24) % 365;
  if (d < kDiasAcumulados[0]) {
    *mes = 0;
    *dia = d;
    return;
  }
  // Starts at 1 because each month needs the previous total, and January was settled above. Hour
  // 1500 is day 62, hour 12: 59 <= 62 < 90 gives month 2 and day 3, both from 0, that is 4 March.
  for (int j = 1; j < 12; ++j)
    if (kDiasAcumulados[j - 1] <= d && d < kDiasAcumulados[j]) {
      *mes = j;
      *dia = d - kDiasAcumulados[j - 1];
      return;
    }
}

}  // namespace motor

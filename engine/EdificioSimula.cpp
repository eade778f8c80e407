// The run of the calculation method and the hour loop of the thermal zones.
#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/Texto1252.h"
#include "engine/AlmacenTemporal.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/PasosZona.h"
#include "engine/Progreso.h"
#include "engine/Zona.h"

namespace motor {

namespace {

Global2& global() {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal("Edificio: no hay estado de la ejecución");
  return *g;
}

// TEMPERATURE of the zone's space conditions at the hour.
float referencia(const Zona& z, int h) {
  const CondicionesOperacionales* c = z.condicionesOperacionales;
  if (!c || h < 0 || h >= int(c->temperaturaHoraria.size())) return 0.0f;
  return c->temperaturaHoraria[size_t(h)];
}

}  // namespace

void Edificio::PonPasosZona(std::unique_ptr<PasosZona> pasos) { pasosZona = std::move(pasos); }

PasosZona& Edificio::DamePasosZona() {
  if (!pasosZona) pasosZona = std::make_unique<PasosZona>();
  return *pasosZona;
}

void Edificio::SimulaConProgreso(Progreso* barra, const std::string& defectos) {
  if (metodo == "DIRECTO") {
    excitacion.Calcula();
    SimulaDirecto();
  } else if (metodo == "MATRICIAL") {
    excitacion.Calcula();
    Simula(barra, defectos);
  } else {
    // The surfaces' own series would need the inter-reflection matrix, which only the
    // Plintovar mode builds, and hold the outdoor air at 20 °C: outside that mode the
    // elements read the run's weather from the hourly tables, as in MATRICIAL.
    if (!excitacion.plintovar) excitacion.Calcula();
    Simula(barra, defectos);
  }
}

void Edificio::pasoProgreso() {
  if (!progreso) return;
  ++posicionProgreso;
  // The bar shows percent; a run whose steps pass the maximum stays full.
  progreso->PonPosicion(std::min(100, posicionProgreso * 100 / std::max(maximoProgreso, 1)));
  progreso->ProcesaEventos();
}

std::vector<int> Edificio::ordenSolucion() const {
  std::vector<int> orden;
  for (int pasada = 0; pasada < 2; ++pasada)
    for (int k = 0; k < numeroEspacios; ++k)
      if (Simulado(k) && zonas[size_t(k)] && (zonas[size_t(k)]->habitable != 0) == (pasada == 1)) orden.push_back(k);
  return orden;
}

void Edificio::Simula(Progreso* barra, const std::string&) {
  Global2& g = global();
  PasosZona& pasos = DamePasosZona();
  const bool tarvo = g.programa == "Tarvo", punta = g.programa == "PUNTA", matricial = metodo == "MATRICIAL";
  const int n = numeroEspacios, horas = std::max(g.numHoras, 0);
  std::vector<int> simulados;
  for (int k = 0; k < n; ++k)
    if (Simulado(k) && zonas[size_t(k)]) simulados.push_back(k);
  auto zona = [this](int k) -> Zona& { return *zonas[size_t(k)]; };

  apuntaSeries();
  // Filled only by the final pass: a run without it holds none.
  cargasEspacio.assign(size_t(n), {});

  // 1. Progress.
  progreso = barra;
  posicionProgreso = 0;
  maximoProgreso = tarvo ? n + 4 : 2 * n + 4;

  // 2. Something must be conditioned.
  int acondicionadas = 0;
  for (int k : simulados)
    if (zona(k).acondicionada) ++acondicionadas;
  g.Comprobar(acondicionadas > 0, "No existen espacios acondicionados en el edificio");

  // 3-4.
  for (int k : simulados) pasos.IniciaSuperficies(zona(k));
  for (int k : simulados) {
    // Only the air a zone receives gets a series of its own.
    std::vector<int>& origenes = origenesSerie[size_t(k)];
    origenes.clear();
    for (int s : zona(k).OrigenesAire()) origenes.push_back(s - 1);
    std::vector<std::vector<float>>& series = seriesZona[size_t(k)];
    series.resize(origenes.size() + 1);
    for (size_t j = 1; j < series.size(); ++j) series[j].assign(size_t(horas), 0.0f);
    apuntaSeries(k);
    pasos.LeeVentilacionEntreZonas(zona(k), caudales(k));
  }

  // 5-6. The building's air change, the outdoor air and the loads of every hour.
  const float renovaciones = CalculaRenovaciones(seriesZona);
  // How many zones still weigh each element.
  const bool pasajeras = entradasPasajeras() && !matricial && !punta;
  std::unordered_map<Elemento*, int> pendientes;
  if (pasajeras)
    for (int k : simulados)
      for (Elemento* e : zona(k).elementos) ++pendientes[e];
  for (int k = 0; k < n; ++k) {
    if (Simulado(k) && zonas[size_t(k)]) {
      pasos.PonInfiltracion(zona(k), renovaciones);
      pasos.CalculaCaudalesExteriores(zona(k), horas, caudales(k));
      if (!matricial) pasos.CalculaCargasVentilacion(zona(k));
      if (pasajeras) {
        for (Elemento* e : zona(k).elementos)
          if (--pendientes[e] == 0) {
            e->LiberaEntradas();
            e->AparcaSeries();
          }
        zona(k).ReuneConvectivas();
      }
    }
    pasoProgreso();
  }

  // 7-8.
  if (matricial) CalculaMatricial();
  if (punta)
    for (int k : simulados) pasos.LeeCondicionesPunta(zona(k));

  if (!matricial) bucleHorario();

  // Loads and results.
  if (!tarvo && !matricial) {
    for (int k : ordenSolucion()) {
      pasos.PasadaFinal(zona(k));
      cargasEspacio[size_t(k)].assign(size_t(horas), 0.0f);
      pasos.EscalaCarga(zona(k), multiplicadorEspacio[size_t(k)], cargasEspacio[size_t(k)].data());
      pasoProgreso();
    }
  }
  pasoProgreso();
  // Each habitable zone's record goes straight to its place in the summary file.
  if (!punta) {
    ResumenEnCurso::Libera();  // a summary begun by an earlier building starts anew
    int registro = 0;
    for (int k : simulados)
      if (zona(k).habitable) zona(k).registroResumen = registro++;
  }
  for (int k : simulados) pasos.EscribeResultados(zona(k));
  pasoProgreso();
  progreso = nullptr;
}

// The zones take their flow sets as arrays of series.
void Edificio::apuntaSeries() {
  punterosSeries.assign(size_t(numeroEspacios), {});
  for (int k = 0; k < numeroEspacios; ++k) apuntaSeries(k);
}

void Edificio::apuntaSeries(int k) {
  std::vector<float*>& punteros = punterosSeries[size_t(k)];
  punteros.clear();
  for (auto& serie : seriesZona[size_t(k)]) punteros.push_back(serie.empty() ? nullptr : serie.data());
  if (size_t(k) < zonas.size() && zonas[size_t(k)]) zonas[size_t(k)]->PonSeriesCortas(origenesSerie[size_t(k)]);
}

// What the hour loop keeps: each zone's block for the later iterations, side by side in
// the order of solution, groups of four of them solved together, and each zone's flow
// set in that order.
struct Edificio::Bucle {
  static constexpr size_t kCarriles = Zona::Cuarteto::kCarriles;
  static constexpr size_t kJuntos = Zona::kGruposJuntos * kCarriles;  // blocks solved at once
  PasosZona& pasos;
  std::vector<int> orden;
  int iteraciones = 1;
  // The zones' own steps: a later iteration takes each zone's air and reference
  // temperatures from what the hour's first one left in hand (the same values).
  bool pasosPropios = false;
  std::vector<Zona::HoraRepetida> bloques;
  std::vector<Zona::Cuarteto> cuartetos;
  std::vector<float**> flujos;
  std::vector<unsigned> carrilesHora;  // each group's lanes whose block holds the hour
  // The next iteration's deviations a group's solve left, by zone.
  std::vector<float> siguientes;
  std::vector<unsigned char> dejada;
  std::vector<std::unique_ptr<Zona>>& zonas;
  Bucle(PasosZona& p, std::vector<int> o, std::vector<std::unique_ptr<Zona>>& z)
      : pasos(p), orden(std::move(o)), zonas(z) {}
  Bucle(const Bucle&) = delete;
  Bucle& operator=(const Bucle&) = delete;
  ~Bucle() {
    for (int k : orden) zonas[size_t(k)]->horaRepetida = nullptr;
  }
};

void Edificio::bucleHorario() {
  Global2& g = global();
  const int n = numeroEspacios, horas = std::max(g.numHoras, 0);
  Bucle b(DamePasosZona(), ordenSolucion(), zonas);
  b.iteraciones = (n > 1 || g.programa == "PUNTA") ? 10 : 1;
  b.pasosPropios = typeid(b.pasos) == typeid(PasosZona);
  const size_t bloques = b.orden.size();
  b.bloques.resize(bloques);
  b.cuartetos.resize((bloques + Bucle::kCarriles - 1) / Bucle::kCarriles);
  b.flujos.resize(bloques);
  b.carrilesHora.resize(b.cuartetos.size());
  b.siguientes.assign(size_t(n), 0.0f);
  b.dejada.assign(size_t(n), 0);
  for (size_t j = 0; j < bloques; ++j) {
    zonas[size_t(b.orden[j])]->horaRepetida = &b.bloques[j];
    b.flujos[j] = caudales(b.orden[j]);
    b.bloques[j].cuarteto = &b.cuartetos[j / Bucle::kCarriles];
    b.bloques[j].carril = int(j % Bucle::kCarriles);
    b.cuartetos[j / Bucle::kCarriles].bloque[j % Bucle::kCarriles] = &b.bloques[j];
  }

  int reinicios = 5;
  for (int h = 0; h < horas; ++h) {
    if (h == horas / 3 || h == 2 * horas / 3) pasoProgreso();
    // Warm-up: the first day is computed again, the zones' histories relaxed toward
    // the day just computed.
    if (horas >= 24 && h == 25 && reinicios > 0) {
      const float f = float(reinicios + 1) * 0.2f;
      for (Zona::HoraRepetida& r : b.bloques) Zona::VuelcaBloque(r);
      for (int k : b.orden) b.pasos.RelajaArranque(*zonas[size_t(k)], f);
      --reinicios;
      h = 0;
    }
    for (int i = 0; i < b.iteraciones; ++i) {
      desviacionesIteracion(b, h, i);
      resuelveIteracion(b, h, i);
    }
    // The zones' own steps write a block's hour into the series when the zone's next
    // hour begins, while its series' lines are at hand: until then nothing reads it.
    if (!b.pasosPropios)
      for (Zona::HoraRepetida& r : b.bloques) Zona::VuelcaBloque(r);
  }
  for (Zona::HoraRepetida& r : b.bloques) Zona::VuelcaBloque(r);
}

// Each zone's deviation for the iteration, its air less its reference weighted against
// the last one. The order of solution holds every simulated zone once, and its blocks
// lie in it; a group's solve of the iteration before left its zones' values.
void Edificio::desviacionesIteracion(Bucle& b, int h, int i) {
  const float w = float(i + 1) / float(b.iteraciones);
  const bool primera = i == 0;
  for (size_t j = 0; j < b.orden.size(); ++j) {
    const int k = b.orden[j];
    float& t = temperaturasZona[size_t(k)];
    if (b.dejada[size_t(k)] != 0) {
      t = b.siguientes[size_t(k)];
      b.dejada[size_t(k)] = 0;
      continue;
    }
    float aire = 0.0f, tr = 0.0f;
    if (const Zona::HoraRepetida& r = b.bloques[j]; !primera && b.pasosPropios && r.hora == h) {
      aire = r.aire;
      tr = r.tr;
    } else {
      Zona& z = *zonas[size_t(k)];
      aire = b.pasos.DameTemperaturaAire(z, h);
      tr = referencia(z, h);
    }
    t = w * (aire - tr) + (1.0f - w) * t;
  }
}

// The iteration's solves. A later iteration of a zone whose block holds the hour needs no
// look at the zone's object, its series or its flows: the solve from the block, the
// blocks of several groups at once, which keeps the hour's values in the blocks until
// the hour ends. Within an iteration no solve changes what another reads.
void Edificio::resuelveIteracion(Bucle& b, int h, int i) {
  const int n = numeroEspacios;
  const bool primera = i == 0;
  const size_t total = b.orden.size();
  float fraccion = 0.0f;  // the infiltration share of the hour, not used here
  auto repetible = [&](size_t j) {
    if (j >= total) return false;
    const Zona::HoraRepetida& r = b.bloques[j];
    return !primera && b.pasosPropios && r.hora == h && r.nZonas == n && r.caudales == b.flujos[j];
  };
  // Each group's lanes whose block holds the hour: those of the second iteration stay so
  // (only a zone's own solve changes its block, and theirs do not run), and a zone that
  // takes its block later is solved from it by ResuelveHora, to the same bits.
  if (i == 1)
    for (size_t q = 0; q < b.cuartetos.size(); ++q) {
      unsigned m = 0;
      for (size_t l = 0; l < Bucle::kCarriles; ++l)
        if (repetible(q * Bucle::kCarriles + l)) m |= 1u << l;
      b.carrilesHora[q] = m;
    }
  // The next iteration's deviations of the groups' zones, left by their solves.
  const Zona::Siguiente siguiente{float(i + 2) / float(b.iteraciones), b.siguientes.data(), b.dejada.data()};
  const Zona::Siguiente* deja = i + 1 < b.iteraciones ? &siguiente : nullptr;
  // The first iteration: each zone up to its load, then the thermostat of the groups'
  // zones whose blocks took the hour, side by side (a group's solve reads only the row
  // and its own blocks, and writes the series when the zones' next hour begins).
  if (primera && b.pasosPropios) {
    for (size_t j0 = 0; j0 < total; j0 += Bucle::kJuntos) {
      Zona::Cuarteto* grupos[Zona::kGruposJuntos] = {};
      unsigned carriles[Zona::kGruposJuntos] = {};
      for (size_t j = j0; j < total && j < j0 + Bucle::kJuntos; ++j) {
        Zona& z = *zonas[size_t(b.orden[j])];
        z.CalculaCaudalExteriorHora(h, b.flujos[j], &fraccion);
        const size_t g = (j - j0) / Bucle::kCarriles;
        grupos[g] = &b.cuartetos[j / Bucle::kCarriles];
        if (z.PreparaHora(h, n, b.flujos[j], temperaturasZona.data())) carriles[g] |= 1u << (j % Bucle::kCarriles);
      }
      Zona::RepiteCuartetos(grupos, carriles, Zona::kGruposJuntos, temperaturasZona.data(), deja, true);
    }
    return;
  }
  unsigned enGrupo = 0;  // the lanes of the groups from j solved together, one bit per block
  for (size_t j = 0; j < total; ++j) {
    if (!primera && j % Bucle::kJuntos == 0) {
      Zona::Cuarteto* grupos[Zona::kGruposJuntos] = {};
      unsigned carriles[Zona::kGruposJuntos] = {};
      enGrupo = 0;
      for (size_t g = 0; g < size_t(Zona::kGruposJuntos) && j / Bucle::kCarriles + g < b.cuartetos.size(); ++g) {
        grupos[g] = &b.cuartetos[j / Bucle::kCarriles + g];
        carriles[g] = b.carrilesHora[j / Bucle::kCarriles + g];
        enGrupo |= carriles[g] << (g * Bucle::kCarriles);
      }
      Zona::RepiteCuartetos(grupos, carriles, Zona::kGruposJuntos, temperaturasZona.data(), deja);
    }
    if (!primera && (enGrupo >> (j % Bucle::kJuntos) & 1u) != 0) continue;
    Zona& z = *zonas[size_t(b.orden[j])];
    if (primera)
      b.pasos.CalculaCaudalExteriorHora(z, h, b.flujos[j], &fraccion);
    else
      b.pasos.RepiteCaudalExteriorHora(z, h, b.flujos[j], &fraccion);
    b.pasos.ResuelveHora(z, primera, h, n, b.flujos[j], temperaturasZona.data());
  }
}

}  // namespace motor

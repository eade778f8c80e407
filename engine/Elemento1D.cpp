/*
 * Computes the hourly heat flux of a layered element, with its thermal bridges, by describing each
 * face as a set of hourly sun, temperature and film series. The response methods clear the result
 * series, decide from the two face codes which face is the zone's, fill one set per face and hand
 * both to AplicaExcitaciones, which an heir overrides to do the conduction. Bridges go separately
 * into flujoPuentes[0] as a steady balance of sol-air temperatures. The sets live in per-thread
 * storage, and the outside climate comes from a shared selected surface, so the order of selecting
 * and reading matters. Climate responses towards the outside are remembered by their inputs and
 * reused.
 */
#include "engine/Elemento1D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/EntornoMotor.h"
#include "engine/HuellaBits.h"
#include "engine/PoliArea.h"
#include "engine/Zona.h"

namespace motor {

namespace {

// A null series stands for 0 at every hour; the index itself is not checked against the length.
float en(const float* serie, int j) { return serie ? serie[j] : 0.0f; }

// The result has exactly `horas` entries whether or not there is a source, so the pointers later
// taken by vista cover the whole period.
void copia(std::vector<float>& destino, const float* origen, int horas) {
  if (origen)
    destino.assign(origen, origen + horas);
  else
    destino.assign(horas, 0.0f);
}

}  // namespace

// A face's seven series, owned.
struct Elemento1D::Conjunto {
  // t1 is the temperature weighed with hc and t2 the one weighed with hr. vista fills SeriesCara
  // by position, so a change of order must be made in both places.
  std::vector<float> rdir, rdif, ang, t1, t2, hc, hr;
  // Zeros over the hours, in the storage already held.
  void anula(int horas) {
    for (auto* v : {&rdir, &rdif, &ang, &t1, &t2, &hc, &hr}) v->assign(size_t(horas), 0.0f);
  }
  // The pointers are borrowed: they hold only until the set is cleared for another length or asked
  // for again through enBlanco.
  SeriesCara vista() const {
    return {rdir.data(), rdif.data(), ang.data(), t1.data(), t2.data(), hc.data(), hr.data()};
  }
  // Air and radiant temperature are made equal, so without sun the sol-air temperature of the face
  // is t itself, whatever its films.
  void temperaturas(const float* t, int horas) {
    copia(t1, t, horas);
    copia(t2, t, horas);
  }
  // Fills the length the set already has, so enBlanco must have sized it first.
  void constante(float t) {
    std::fill(t1.begin(), t1.end(), t);
    std::fill(t2.begin(), t2.end(), t);
  }
  // A face without a value keeps films of 0.
  void peliculas(const float* c, const float* r) {
    // The pointers are to a single value for the face, not to a series, and that value is spread
    // over all the hours.
    if (c) std::fill(hc.begin(), hc.end(), *c);
    if (r) std::fill(hr.begin(), hr.end(), *r);
  }
};

// A response is asked of every element of every zone: the faces' series are held once
// and refilled rather than allocated and faulted in on every call.
Elemento1D::Conjunto& Elemento1D::enBlanco(int indice, int horas) {
  // One pool per thread, kept between calls. Asking again for an index wipes the set already
  // handed out under it, so sets in use together need different indices; CalculaRespuestaZonas
  // goes up to 5, so kConjuntos must be at least 6.
  static thread_local std::array<Conjunto, kConjuntos> reserva;
  Conjunto& c = reserva[size_t(indice)];
  c.anula(horas);
  return c;
}

Elemento1D::Elemento1D() = default;

Elemento1D::~Elemento1D() { LiberaCaras(); }

// tieneCamara must be set before this call, or the channel's series are not sized. The codes start
// at 0, which means outside surface 0, until the caller writes the real ones.
void Elemento1D::ReservaCaras(int caras) {
  numCaras = std::max(caras, 0);
  codigos.assign(numCaras, 0);
  areas.assign(numCaras, 0.0f);
  ReservaPuentes();
  const int horas = horasRun();
  flujo[0].assign(horas, 0.0f);
  flujo[1].assign(horas, 0.0f);
  if (tieneCamara == 1) {
    camara[0].assign(horas, 0.0f);
    camara[1].assign(horas, 0.0f);
  }
}

// Must run after the codes are written. Entries are added only for faces toward a space, so
// position k is the k-th such face and not face k: codes {0, -3} give one entry, at index 0, that
// belongs to the second face.
void Elemento1D::ReservaCoeficientesInteriores() {
  const auto& v = entorno::defectos();
  carasHaciaEspacios = 0;
  hcInterior.clear();
  hrInterior.clear();
  for (int c : codigos)
    if (c < 0) {
      ++carasHaciaEspacios;
      hcInterior.push_back(v.hcInt);
      hrInterior.push_back(v.hrInt);
    }
}

// Only the vectors are emptied; numCaras and carasHaciaEspacios keep their values. The response
// methods test the size of codigos, so after this they return at once.
void Elemento1D::LiberaCaras() {
  codigos.clear();
  areas.clear();
  hcInterior.clear();
  hrInterior.clear();
  camara[0].clear();
  camara[1].clear();
}

// Evaluates a user function for one hour by building its arguments in the order of its own
// variable list. Without an instance or with an index out of range the answer is 0.
float Elemento1D::EvaluaFuncion(int funcion, int zona, int hora, float TEXT, float TREXT,
                                float RDIR, float RDIF, float ANG) {
  Global2* global = Global2::DameInstancia();
  if (!global || funcion < 0 || funcion >= global->NumeroFunciones()) return 0.0f;
  int horaDia = 0, dia = 0, mes = 0;
  // `hora` counts from the start of the run, so the run's first hour is added before it is turned
  // into a date.
  Global2::HoraAFecha(hora + entorno::horaInicial(), &horaDia, &dia, &mes);
  // VEXT, HCEXT and HREXT come from whichever surface is selected at this moment, so the caller
  // must have selected the right one. They are not affected by the climate arguments being 0.
  const auto& sel = entorno::superficieSeleccionada();
  const Zona* z = entorno::zona(zona);
  std::vector<double> valores;
  for (const std::string& nombreVar : entorno::variablesFuncion(funcion)) {
    double x = 0.0;  // a name the table does not know
    if (nombreVar == "TEXT") x = TEXT;
    else if (nombreVar == "TREXT") x = TREXT;
    else if (nombreVar == "RDIR") x = RDIR;
    else if (nombreVar == "RDIF") x = RDIF;
    else if (nombreVar == "RGLO") x = RDIR + RDIF;
    else if (nombreVar == "ANG") x = ANG;
    else if (nombreVar == "VEXT") x = en(sel.viento, hora);
    else if (nombreVar == "HCEXT") x = en(sel.conveccion, hora);
    else if (nombreVar == "HREXT") x = en(sel.radiacion, hora);
    else if (nombreVar == "HCINT") x = hcInterior.empty() ? 0.0f : hcInterior[0];
    else if (nombreVar == "HRINT") x = hrInterior.empty() ? 0.0f : hrInterior[0];
    else if (nombreVar == "TINT")
      x = z && hora < static_cast<int>(z->temperaturaAire.size()) ? z->temperaturaAire[hora] : 0.0f;
    else if (nombreVar == "HORA") x = horaDia;
    else if (nombreVar == "DIA") x = dia;
    else if (nombreVar == "MES") x = mes;
    valores.push_back(x);
  }
  return global->EvaluarFuncion(funcion, valores);
}

// Needs the polygon of the first face: poligonoA is used without a null check.
void Elemento1D::CalculaOrientacion(float* inclinacion, float* acimut) const {
  Punto n;
  poligonoA->DameNormal(n);
  OrientacionNormal(n, inclinacion, acimut);
}

// Adds up the outside sun of a space's windows over the whole run; a, b and c must each hold
// horasRun() values. It changes the selected surface on the way, so a caller that needs a
// particular one must select it again afterwards.
void Elemento1D::SumaRadiacionVentanas(int zona, float* a, float* b, float* c) {
  const int horas = horasRun();
  std::fill(a, a + horas, 0.0f);
  std::fill(b, b + horas, 0.0f);
  std::fill(c, c + horas, 0.0f);
  const Zona* z = entorno::zona(zona);
  if (!z) return;
  for (Elemento* e : z->elementos) {
    if (!e || e->tipo != "window" || e->codigos.size() < 2) continue;
    const int c0 = e->codigos[0], c1 = e->codigos[1];
    float peso = 1.0f;
    entorno::SeriesExterior s;
    // A window to another space has no outside surface of its own: PreparaExcitacion is called for
    // the code behind it, and the surface selected after that is the one read.
    if (c0 == zona && c1 < 0) {
      PreparaExcitacion(c1);
      s = entorno::superficieSeleccionada();
    } else if (c0 == zona) {
      s = entorno::seleccionaSuperficie(c1);
    } else if (c0 >= 0) {
      // The share of that zone's window sun that reaches this element.
      s = entorno::seleccionaSuperficie(c0);
      DameValorZona(zona, 0, &peso);
    } else {
      // A window whose first face looks into some other space adds nothing here.
      continue;
    }
    for (int j = 0; j < horas; ++j) {
      a[j] += peso * en(s.directa, j);
      b[j] += peso * en(s.difusa, j);
      c[j] += en(s.angulo, j);
    }
  }
}

// Sum of psi times length in W/K over all slots but the last, the extra one beyond the bridge
// types: with numPuentes 3, slots 0 and 1 count. With no slots it is 0.
float Elemento1D::conductanciaPuentes() const {
  float k = 0.0f;
  for (int i = 0; i + 1 < numPuentes; ++i) k += psiMedio[i] * longitudPuente[i];
  return k;
}

// Sol-air temperature of a face set; a face without films sees its air temperature.
float Elemento1D::temperaturaPuente(const ValoresCara& v, float absortancia) const {
  // With absorptance 0.6, sun of 500, films 20 and 5 and both temperatures at 10, the sun adds 0.6
  // * 500 / 25 = 12 and the result is 22. The test is written negated so that a NaN film also
  // returns the air temperature instead of spreading through the division.
  const float h = v.hc + v.hr;
  if (!(h > 0.001f)) return v.t1;
  return absortancia * (v.rdir + v.rdif) / h + (v.hc * v.t1 + v.hr * v.t2) / h;
}

namespace {
// Takes one hour out of the set, by position in ValoresCara's field order; a missing series gives
// 0.
ValoresCara hora(const SeriesCara& s, int j) {
  return {en(s.rdir, j), en(s.rdif, j), en(s.ang, j), en(s.t1, j),
          en(s.t2, j),   en(s.hc, j),   en(s.hr, j)};
}
}  // namespace

// Flux per m2 of the first face, positive from a towards b. For an element facing outside, the
// callers pass the outdoor set first, each with its own absorptance, so that positive means into
// the zone. With 2 W/K, 10 degrees of difference and 4 m2 it is 5 W/m2; without area it is 0.
void Elemento1D::puentes(int horas, const SeriesCara& a, float absA, const SeriesCara& b,
                         float absB) {
  const float k = conductanciaPuentes();
  const float area = areas.empty() ? 0.0f : areas[0];
  auto& serie = flujoPuentes[0];
  // The series only grows, so a shorter period leaves the later hours as they were.
  if (static_cast<int>(serie.size()) < horas) serie.resize(horas, 0.0f);
  for (int j = 0; j < horas; ++j)
    serie[j] = area > 0.0f ? k * (temperaturaPuente(hora(a, j), absA) -
                                  temperaturaPuente(hora(b, j), absB)) /
                                 area
                           : 0.0f;
}

void Elemento1D::CalculaFlujoPuentes(int horas, int, const SeriesCara& a, const SeriesCara& b) {
  puentes(horas, a, absortanciaA, b, absortanciaB);
}

// The single-hour form of the same balance. It does not grow the series: an hour outside its
// present length is ignored, so the series must have been sized before.
void Elemento1D::CalculaFlujoPuentesHora(int j, int, const ValoresCara& a, const ValoresCara& b) {
  auto& serie = flujoPuentes[0];
  if (j < 0 || j >= static_cast<int>(serie.size())) return;
  const float area = areas.empty() ? 0.0f : areas[0];
  serie[j] = area > 0.0f ? conductanciaPuentes() *
                               (temperaturaPuente(a, absortanciaA) -
                                temperaturaPuente(b, absortanciaB)) /
                               area
                         : 0.0f;
}

// Moves the bridge flux from one output to the other: what salida1 loses salida2 gains, so their
// sum is kept. Without area both outputs are set to 0 instead of being corrected.
void Elemento1D::RestaPuentes(int horas, int, const SeriesCara& a, const SeriesCara& b,
                              float* salida1, float* salida2) {
  const float area = areas.empty() ? 0.0f : areas[0];
  if (!(area > 0.0f)) {
    std::fill(salida1, salida1 + horas, 0.0f);
    std::fill(salida2, salida2 + horas, 0.0f);
    return;
  }
  const float k = conductanciaPuentes();
  for (int j = 0; j < horas; ++j) {
    const float r = k *
                    (temperaturaPuente(hora(a, j), absortanciaA) -
                     temperaturaPuente(hora(b, j), absortanciaB)) /
                    area;
    salida1[j] -= r;
    salida2[j] += r;
  }
}

// ---- Whole-run operations ----

namespace {

// Grows the series to `horas` if needed, never shortens it, and zeroes its whole length, including
// hours past `horas`.
void anula(std::vector<float>& s, int horas) {
  if (static_cast<int>(s.size()) < horas) s.resize(horas, 0.0f);
  std::fill(s.begin(), s.end(), 0.0f);
}

}  // namespace

// Pass conFlujo as false only when flujo[0] will be replaced or cleared afterwards, as otherwise
// the previous response stays in it.
void Elemento1D::anulaSeries(int horas, bool conFlujo) {
  if (conFlujo) anula(flujo[0], horas);
  anula(flujo[1], horas);
  anula(flujoPuentes[0], horas);
  // The swap gives the memory back, which clear would not. Empty is the agreed form of an all-zero
  // series here, and SumaPuenteZona grows it again when needed.
  std::vector<float>().swap(flujoPuentes[1]);
}

// hc out and hr out of the face looking at exterior surface `codigo`: the excitation's
// series, or the user FUNCTIONs per hour (with the hour's climate, or with all five
// climate arguments 0).
void Elemento1D::conjuntoPeliculasExteriores(int zona, int codigo, int horas, Conjunto& c,
                                             bool climaNulo) {
  // Selecting the surface also matters to EvaluaFuncion, which reads wind and films from the
  // current selection; nothing in the loop may select another one.
  const auto s = entorno::seleccionaSuperficie(codigo);
  for (int j = 0; j < horas; ++j) {
    const float tx = climaNulo ? 0.0f : en(s.temperatura, j);
    const float tr = climaNulo ? 0.0f : en(s.radiante, j);
    const float rd = climaNulo ? 0.0f : en(s.directa, j);
    const float rf = climaNulo ? 0.0f : en(s.difusa, j);
    const float an = climaNulo ? 0.0f : en(s.angulo, j);
    c.hc[j] = funcionConveccion == -1 ? en(s.conveccion, j)
                                      : EvaluaFuncion(funcionConveccion, zona, j, tx, tr, rd, rf, an);
    c.hr[j] = funcionRadiacion == -1 ? en(s.radiacion, j)
                                     : EvaluaFuncion(funcionRadiacion, zona, j, tx, tr, rd, rf, an);
  }
}

void Elemento1D::conjuntoExterior(int zona, int codigo, int horas, Conjunto& c) {
  // Between two spaces the climate of outside surface 0 drives the functions, with no sun.
  const bool entreEspacios = codigo < 0;
  // A negative code is a space and not an index into the surfaces, so surface 0 stands in for it.
  const auto s = entorno::seleccionaSuperficie(entreEspacios ? 0 : codigo);
  if (!entreEspacios) {
    copia(c.rdir, s.directa, horas);
    copia(c.rdif, s.difusa, horas);
    copia(c.ang, s.angulo, horas);
  }
  // Air temperature goes to t1 and radiant temperature to t2, matching the hc and hr they are
  // weighed with.
  copia(c.t1, s.temperatura, horas);
  copia(c.t2, s.radiante, horas);
  conjuntoPeliculasExteriores(zona, entreEspacios ? 0 : codigo, horas, c, false);
  if (entreEspacios) {
    std::fill(c.rdir.begin(), c.rdir.end(), 0.0f);
    std::fill(c.rdif.begin(), c.rdif.end(), 0.0f);
    std::fill(c.ang.begin(), c.ang.end(), 0.0f);
  }
}

namespace {
// Falls back to the last entry when there are fewer than k + 1: with a single entry, k = 1 gives
// entry 0. Null when there are none, which peliculas takes as leaving the films at 0.
const float* interior(const std::vector<float>& s, size_t k) {
  return s.empty() ? nullptr : &s[std::min(k, s.size() - 1)];
}
}  // namespace

namespace {

// The climate responses already computed in this process, found by the bits of all they
// read: the hourly series (each kept once, by content) and the element's parameters.
struct RespuestasClima {
  struct Respuesta {
    std::vector<float> flujo, puentes;
    std::vector<std::vector<float>> propias;  // what the heir keeps beside them
  };
  // Both stores are built with a limit of 4 * 2^20 = 4,194,304; each remembered response is
  // charged by its number of floats.
  SeriesPorContenido series{size_t(4) << 20};
  MemoriaPorClave<Respuesta> respuestas{size_t(4) << 20};
};

}  // namespace

// The base answers false, which turns remembering off. An heir that answers true must add to the
// key every parameter its response depends on, or two different elements would share a result.
bool Elemento1D::ClaveRespuestaClima(int, std::vector<std::uint32_t>&, SeriesPorContenido&) { return false; }
// What this returns is handed unchanged to PonRespuestaClima when the response is found again, so
// an heir must override the two together.
std::vector<std::vector<float>> Elemento1D::GuardaRespuestaClima(int) const { return {}; }
void Elemento1D::PonRespuestaClima(const std::vector<std::vector<float>>&, int) {}

// Response of the element to the outside climate with the zone's side held at the temperatures T,
// one value per hour of the run. Elements with an air channel or fewer than two faces are left
// untouched, with their series as they were.
void Elemento1D::CalculaRespuestaClima(int z, const float* T) {
  if (tieneCamara == 1 || codigos.size() < 2) return;
  const int horas = horasRun();
  // A remembered response replaces the whole flux; every other way clears it below.
  anulaSeries(horas, false);
  const int c0 = codigos[0], c1 = codigos[1];
  // Between a zone and an exterior surface, with the outside films of the excitations:
  // the response is that of any element alike that faced the same series.
  thread_local RespuestasClima recordadas;
  std::vector<std::uint32_t> clave;
  // True when one face is the zone's and the other looks outside; only these cases are remembered.
  const bool haciaFuera = (z == c0 && c1 >= 0) || (c0 >= 0 && z == c1);
  // With a user function the films may depend on the date or the zone's air temperature, which are
  // not in the key, so such elements are computed each time.
  if (haciaFuera && horas > 0 && funcionConveccion == -1 && funcionRadiacion == -1 &&
      ClaveRespuestaClima(z, clave, recordadas.series)) {
    const int exterior = z == c0 ? c1 : c0;
    const entorno::SeriesExterior s = entorno::seleccionaSuperficie(exterior);
    // The side the zone is on is part of the key, because the same element turned round gives
    // another response.
    clave.push_back(z == c0 ? 0u : 1u);
    clave.push_back(std::uint32_t(horas));
    bool cabe = true;
    // anade is called before testing cabe, so a series that does not fit does not stop the others
    // from being added; one failure is enough to give up the key.
    for (const float* p : {T, s.directa, s.difusa, s.angulo, s.temperatura, s.radiante, s.conveccion, s.radiacion})
      cabe = recordadas.series.anade(clave, p, size_t(horas)) && cabe;
    for (const auto* v : {&hcInterior, &hrInterior}) {
      // The flag tells an absent film from a film of 0, whose bits are also 0. Entry 0 is enough,
      // since just one face looks into a space here.
      clave.push_back(v->empty() ? 0u : 1u);
      clave.push_back(v->empty() ? 0u : bitsDe((*v)[0]));
    }
    // The bridge balance depends on the element only through this conductance, the area, the
    // absorptances and the films, so the separate bridge slots need not be in the key.
    clave.push_back(bitsDe(conductanciaPuentes()));
    clave.push_back(bitsDe(areas.empty() ? 0.0f : areas[0]));
    clave.push_back(bitsDe(absortanciaA));
    clave.push_back(bitsDe(absortanciaB));
    if (!cabe) {
      // An empty key means "do not remember" to the storing step at the end.
      clave.clear();
    } else if (const RespuestasClima::Respuesta* r = recordadas.respuestas.busca(clave)) {
      // The computed path selects the surface twice, the last selection staying.
      entorno::seleccionaSuperficie(exterior);
      // The flux is replaced whole, while the bridges are copied into a series that anulaSeries
      // has already made long enough.
      flujo[0] = r->flujo;
      std::copy(r->puentes.begin(), r->puentes.end(), flujoPuentes[0].begin());
      PonRespuestaClima(r->propias, horas);
      return;
    }
  } else {
    clave.clear();
  }
  // Not found: the flux left out of the first clearing is cleared now, also for elements that
  // return just below with no response.
  anula(flujo[0], horas);
  const bool ventanaEntreZonas = c0 < 0 && c1 < 0 && tipo == "window";
  // Between two spaces an element other than a window has no climate response: the faces'
  // sets are not even cleared for it.
  if (!haciaFuera && !ventanaEntreZonas) return;
  Conjunto &a = enBlanco(0, horas), &b = enBlanco(1, horas);
  if (z == c0 && c1 >= 0) {
    a.temperaturas(T, horas);
    a.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    conjuntoExterior(z, c1, horas, b);
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, b.vista(), absortanciaB, a.vista(), absortanciaA);
  } else if (c0 >= 0 && z == c1) {
    conjuntoExterior(z, c0, horas, a);
    b.temperaturas(T, horas);
    // The zone is on the second face, but its films are entry 0, as the outside face has no entry.
    b.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, a.vista(), absortanciaA, b.vista(), absortanciaB);
  } else if (ventanaEntreZonas) {
    const int otra = z == c0 ? c1 : c0;
    // Writes straight into the set's storage, which holds horasRun() values because enBlanco was
    // called with that length.
    SumaRadiacionVentanas(otra, a.rdir.data(), a.rdif.data(), a.ang.data());
    a.temperaturas(T, horas);
    a.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    b.temperaturas(T, horas);
    b.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, a.vista(), absortanciaA, b.vista(), absortanciaB);
  }
  if (!clave.empty()) {
    RespuestasClima::Respuesta nueva{flujo[0], {flujoPuentes[0].begin(), flujoPuentes[0].begin() + horas},
                                     GuardaRespuestaClima(horas)};
    // The cost of the entry is counted in floats over all its series, and must be taken before
    // `nueva` is moved away.
    size_t valores = nueva.flujo.size() + nueva.puentes.size();
    for (const auto& p : nueva.propias) valores += p.size();
    recordadas.respuestas.guarda(std::move(clave), std::move(nueva), valores);
  }
}

// Response to a constant 22.5 in the zone with no sun and the outside at 0, since the outdoor
// set's temperatures stay as enBlanco left them. The series are cleared over the whole run but
// computed only for the hours asked, so the later hours remain 0.
void Elemento1D::CalculaRespuestaReferencia(int z, int horasPedidas) {
  if (tieneCamara == 1 || codigos.size() < 2) return;
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  anulaSeries(horasRun());
  const auto& v = entorno::defectos();
  const int c0 = codigos[0], c1 = codigos[1];
  Conjunto &a = enBlanco(0, horas), &b = enBlanco(1, horas);
  // Outside films: the defaults, or the functions with no climate.
  auto exterior = [&](int codigo, Conjunto& c) {
    if (funcionConveccion == -1 && funcionRadiacion == -1) {
      std::fill(c.hc.begin(), c.hc.end(), v.hcExt);
      std::fill(c.hr.begin(), c.hr.end(), v.hrExt);
      return;
    }
    conjuntoPeliculasExteriores(z, codigo, horas, c, true);
    // When only one of the two films has a function, the helper has filled the other from the
    // surface's series; it is put back to the default here.
    if (funcionConveccion == -1) std::fill(c.hc.begin(), c.hc.end(), v.hcExt);
    if (funcionRadiacion == -1) std::fill(c.hr.begin(), c.hr.end(), v.hrExt);
  };
  if (z == c0 && c1 >= 0) {
    a.constante(22.5f);
    a.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    exterior(c1, b);
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, b.vista(), absortanciaB, a.vista(), absortanciaA);
  } else if (c0 >= 0 && z == c1) {
    exterior(c0, a);
    b.constante(22.5f);
    b.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, a.vista(), absortanciaA, b.vista(), absortanciaB);
  } else if (c0 < 0 && c1 < 0) {
    // Both sides are at the same temperature without sun, so there is no bridge flux to compute
    // and its series stays at the zeros set above.
    a.constante(22.5f);
    a.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    b.constante(22.5f);
    b.peliculas(interior(hcInterior, 1), interior(hrInterior, 1));
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
  }
}

void Elemento1D::CalculaRespuestaZonas(int z) {
  if (tieneCamara == 1 || codigos.size() < 2) return;
  const int horas = horasRun();
  anulaSeries(horas);
  const int c0 = codigos[0], c1 = codigos[1];
  std::vector<float> G(horas, 0.0f), I(horas, 0.0f);
  if (const Zona* propia = entorno::zona(z)) propia->DameTemperaturasAire(horas, G.data());
  const int otra = z == c0 ? c1 : c0;
  if (otra < 0) {
    // Both faces look into the same space, so its temperatures are copied rather than asked for
    // twice.
    if (otra == z) {
      I = G;
    } else if (const Zona* vecina = entorno::zona(otra)) {
      vecina->DameTemperaturasAire(horas, I.data());
    }
  }
  Conjunto &a = enBlanco(0, horas), &b = enBlanco(1, horas);
  if (c0 < 0 && c1 < 0) {
    // The zone's own face sees the zone's air; the far face sees the other space's air
    // and, for a window between the spaces, the other space's windows' radiation.
    Conjunto &propio = enBlanco(2, horas), &lejano = enBlanco(3, horas);
    if (tipo == "window")
      SumaRadiacionVentanas(otra, lejano.rdir.data(), lejano.rdif.data(), lejano.ang.data());
    lejano.temperaturas(I.data(), horas);
    propio.temperaturas(G.data(), horas);
    // AplicaExcitaciones takes the sets in face order, not zone first, and films 0 and 1 are also
    // in face order, so both swap places with the zone's side.
    if (z == c0) {
      propio.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
      lejano.peliculas(interior(hcInterior, 1), interior(hrInterior, 1));
      AplicaExcitaciones(horas, z, propio.vista(), lejano.vista(), 1);
    } else {
      lejano.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
      propio.peliculas(interior(hcInterior, 1), interior(hrInterior, 1));
      AplicaExcitaciones(horas, z, lejano.vista(), propio.vista(), 1);
    }
    // Bridges between spaces: the windows' radiation with the zone's air against the
    // other space's air.
    Conjunto &pa = enBlanco(4, horas), &pb = enBlanco(5, horas);
    // Sets 4 and 5 are separate from 2 and 3 because the radiation is copied from the far face's
    // set, which must still be intact. It is all zeros unless the element is a window.
    pa.rdir = lejano.rdir;
    pa.rdif = lejano.rdif;
    pa.ang = lejano.ang;
    pa.temperaturas(G.data(), horas);
    pa.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    pb.temperaturas(I.data(), horas);
    pb.peliculas(interior(hcInterior, 1), interior(hrInterior, 1));
    puentes(horas, pa.vista(), absortanciaA, pb.vista(), absortanciaB);
  } else if (z == c0 && c1 >= 0) {
    a.temperaturas(G.data(), horas);
    a.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    conjuntoExterior(z, c1, horas, b);
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, b.vista(), absortanciaB, a.vista(), absortanciaA);
  } else if (c0 >= 0 && z == c1) {
    conjuntoExterior(z, c0, horas, a);
    b.temperaturas(G.data(), horas);
    b.peliculas(interior(hcInterior, 0), interior(hrInterior, 0));
    AplicaExcitaciones(horas, z, a.vista(), b.vista(), 1);
    puentes(horas, a.vista(), absortanciaA, b.vista(), absortanciaB);
  }
}

// Prepares the films of both faces and leaves the unit responses to the heir's
// CalculaRespuestaUnitaria. The four outputs need room for the smaller of horasPedidas and the
// hours of the run.
void Elemento1D::CalculaRespuestasUnitarias(int z, int horasPedidas, float* s1, float* s2,
                                            float* s3, float* s4) {
  if (codigos.size() < 2) return;
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  anulaSeries(horasRun());
  const auto& v = entorno::defectos();
  const int c0 = codigos[0], c1 = codigos[1];
  Conjunto &interiorPar = enBlanco(0, horas), &exteriorPar = enBlanco(1, horas);
  std::fill(interiorPar.hc.begin(), interiorPar.hc.end(), v.hcInt);
  std::fill(interiorPar.hr.begin(), interiorPar.hr.end(), v.hrInt);
  // With a space on both sides, surface 0 is taken only to have a valid index: both faces then get
  // the inside set and the outside one goes unused.
  const int codigoExterior = c0 >= 0 ? c0 : (c1 >= 0 ? c1 : 0);
  // Without functions the outside films are the surface's hourly series, not the defaults that the
  // reference response uses.
  conjuntoPeliculasExteriores(z, codigoExterior, horas, exteriorPar, true);
  const Conjunto& caraA = (z == c0 || c0 < 0) ? interiorPar : exteriorPar;
  const Conjunto& caraB = ((z == c0 && c1 < 0) || z != c0) ? interiorPar : exteriorPar;
  // CalculaRespuestaUnitaria orders its outputs by the element's faces. With the zone on the first
  // face each pair is passed swapped, so the caller gets s1 to s4 in the same order relative to
  // the zone from either side.
  if (z == c0)
    CalculaRespuestaUnitaria(z, horas, s2, s1, s4, s3, caraA.hc.data(), caraA.hr.data(),
                             caraB.hc.data(), caraB.hr.data());
  else
    CalculaRespuestaUnitaria(z, horas, s1, s2, s3, s4, caraA.hc.data(), caraA.hr.data(),
                             caraB.hc.data(), caraB.hr.data());
}

// By default the selected surface stays as it was, and SumaRadiacionVentanas then reads that one.
void Elemento1D::PreparaExcitacion(int) {}

// The default writes nothing, so the caller's four buffers keep what they held.
void Elemento1D::CalculaRespuestaUnitaria(int, int, float*, float*, float*, float*,
                                          const float*, const float*, const float*,
                                          const float*) {}

// Without an override flujo[0] stays at the zeros the callers set, and the element conducts
// nothing apart from its bridges.
void Elemento1D::AplicaExcitaciones(int, int, const SeriesCara&, const SeriesCara&, int) {}

}  // namespace motor

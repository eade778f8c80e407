// The minimum-requirements check of the building before the simulation: every envelope
// element of every habitable space against the transmittance limits of its climate
// zone, the surface-condensation factor fRsi, and, outside the national reference
// longitudes, the window shares by glazing kind and the weighted transmittance.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CorrienteAire.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/Tablas.h"
#include "engine/Underground.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

namespace motor {

namespace {

std::string f2(float v) { return numeroc::formato("%1.2f", double(v)); }
std::string f0(float v) { return numeroc::formato("%1.0f", double(v)); }
// The accented literals of this file pass through here; plain ASCII ones are joined directly,
// since their bytes are the same in both encodings.
std::string u8(const char* t) { return texto1252::desdeUtf8(t); }

// The zone files an element next to a non-habitable space as wall, roof or floor of its
// envelope; the check reads every opaque element between two spaces as one between
// spaces, so that such elements get the reduction of the non-habitable space.
int claseElemento(const Zona& z, int j) {
  const int clase = z.TipoElemento(j);
  const Elemento* e = z.elementos[size_t(j)];
  // Negative codes stand for spaces: space m has code -1 - m, so space 2 is -3. Two negative codes
  // therefore mean a space on both sides.
  const bool entre = e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0;
  // Windows and elements in contact with the ground keep the class the zone gave them, even with
  // two space codes.
  return entre && clase != Zona::kHueco && !e->enTerreno ? int(Zona::kInterior) : clase;
}

float inclinacion(const Elemento* e) {
  float t = 0.0f, az = 0.0f;
  Zona::OrientacionElemento(e, &t, &az);
  // Brings negative tilts into the positive turn before the roof and floor tests: -90 becomes 270.
  if (t < 0.0f) t += 360.0f;
  return t;
}

// A missing code reads as 0, which is no space code, so an element with a single code is not taken
// as lying between spaces.
int codigo(const Elemento* e, int k) { return int(e->codigos.size()) > k ? e->codigos[size_t(k)] : 0; }
bool entreEspacios(const Elemento* e) { return codigo(e, 0) < 0 && codigo(e, 1) < 0; }
// The space on the other side of an element from the space of code propio.
int otroEspacio(const Elemento* e, int propio) { return codigo(e, 0) == propio ? codigo(e, 1) : codigo(e, 0); }
float area(const Elemento* e) { return e->areas.empty() ? 0.0f : e->areas[0]; }

// Gives the conductance of the whole element, not per unit of area; callers divide by the area to
// get U, after checking that it is not zero.
float conductancia(Elemento* e, float hA, float hB) {
  float ua = 0.0f;
  e->DameUATotal(&ua, hA, hB);
  return ua;
}

// The list as "( a , b )" with two decimals; an empty list shows its first slot.
std::string listaTexto(const std::vector<float>& lista, int n) {
  std::string t = "( ";
  const int k = std::max(n, 1);
  for (int i = 0; i < k; ++i) {
    if (i > 0) t += " , ";
    // A value beyond the end of the list prints as 0.00, so n = 0 gives "( 0.00 )" and two values
    // give, for instance, "( 0.35 , 0.50 )".
    t += f2(size_t(i) < lista.size() ? lista[size_t(i)] : 0.0f);
  }
  return t + " )";
}

}  // namespace

// Finds the surface temperature whose saturation pressure is 1.25 times the indoor vapour
// pressure, and expresses it as a fraction of the step from te to 20 °C. A surface temperature of
// 12 with te = 4 gives 8 / 16 = 0.5. hri is in percent, and te must differ from 20.
void Edificio::FRsiMinimo(float te, float hri, float& fRsi) {
  CorrienteAire aire;
  fRsi = (aire.tsat(1.25f * hri / 100.0f * 2337.0f) - te) / (20.0f - te);
}

// Derives the indoor humidity from the moisture released and the air change, then leaves the
// factor to FRsiMinimo. That step measures from 20 °C, whatever ti is.
void Edificio::FRsiProduccion(float ti, float te, float hre, float volumen, float g, float n, float& fRsi,
                              float& hri) {
  const float aporte = n > 0.0f && volumen > 0.0f ? g / n / volumen : 0.0f;
  // Outdoor vapour pressure plus the indoor gain by the gas law: 462 is the gas constant of water
  // vapour and the bracket halves to the mean absolute temperature. With ti = 20 and te = 10 it is
  // 576.3 / 2 = 288.15 K.
  const float pi = hre * CorrienteAire::psat(te) / 100.0f + aporte * 462.0f * (ti + te + 546.3f) / 2.0f;
  hri = 100.0f * pi / CorrienteAire::psat(ti);
  FRsiMinimo(te, hri, fRsi);
}

// Keeps the distinct transmittances at two decimals: 0.354 and 0.351 both become 0.35 and take one
// entry. The early return can skip the maximum because an equal value was already counted in it.
void Edificio::AnadeTransmitancia(int& n, std::vector<float>& lista, float& maximo, float u) {
  const float r = Global2::RedondearDecimales(u, 2);
  for (int i = 0; i < n; ++i)
    if (std::fabs(lista[size_t(i)] - r) < 0.001f) return;
  // n counts the values in use, not the list's size. The lists start with one zero slot, which the
  // first value overwrites; after that they grow by one.
  if (size_t(n) >= lista.size()) lista.resize(size_t(n) + 1, 0.0f);
  lista[size_t(n++)] = r;
  maximo = std::max(maximo, r);
}

// Scales u by the share of the non-habitable space's heat exchange that goes outdoors. It scans
// the simulated zones for elements touching that space and sums their conductances towards
// habitable spaces (hiu) and towards the outside (heu).
void Edificio::ReduccionNoHabitable(float& u, int elemento, int codigoA, int codigoB) const {
  // elemento: the code of the space the element is met from.
  const int x = codigoA == elemento ? codigoB : codigoA;
  // Reverses the code into an index: -3 gives space 2. A code of 0 or more is no space, and then u
  // stays as it was.
  const int ix = -x - 1;
  if (x >= 0 || ix >= numeroEspacios || !zonas[size_t(ix)]) return;
  const ValoresPorDefecto& d = entorno::defectos();
  const float he = d.hcExt + d.hrExt, hi = d.hcInt + d.hrInt;
  float hiu = 0.0f, heu = 0.0f;
  for (int m = 0; m < numeroEspacios; ++m) {
    if (!Simulado(m) || !zonas[size_t(m)]) continue;
    for (Elemento* e : zonas[size_t(m)]->elementos) {
      if (!e) continue;
      const int a = codigo(e, 0), b = codigo(e, 1);
      if (a != x && b != x) continue;
      const int otro = a == x ? b : a;
      // The far side is no space, so the element counts as a loss to the outside, with the
      // exterior film on one face.
      if (otro >= 0) {
        heu += conductancia(e, he, hi);
      } else if (otro != x) {
        const int io = -otro - 1;
        const Zona* z = io < numeroEspacios ? zonas[size_t(io)].get() : nullptr;
        // Conductance towards another non-habitable space enters neither sum.
        if (z && z->habitable) hiu += conductancia(e, hi, hi);
      }
    }
  }
  // Every element between the two spaces was met from both of them.
  hiu /= 2.0f;
  const Zona& z = *zonas[size_t(ix)];
  const float n = z.ventilacion;
  heu += 0.34f * n * z.area;
  if (z.ventilacionRenovaciones && z.altura > d.alturaForjado) heu += 0.34f * n * z.area * (z.altura - d.alturaForjado);
  // With u = 1.2, hiu = 30 and heu = 10 the result is 1.2 · 10 / 40 = 0.3. If both sums are 0, u
  // stays unreduced instead of becoming NaN.
  if (hiu + heu != 0.0f) u = u * heu / (hiu + heu);
}

// What the checks share: the run, the limits, each space's fRsi and indoor humidity, and
// the envelope's totals of the second rule set.
struct Edificio::Requisitos {
  Requisitos(Global2* global, const ValoresPorDefecto& d, const std::string& zonaClimatica, const std::string& tablas)
      : g(global),
        he(d.hcExt + d.hrExt),
        hi(d.hcInt + d.hrInt),
        reglas1(global->longitudEnRango),
        zona(zonaClimatica),
        limites(zonaClimatica, tablas) {}
  void anota(bool ok, const std::string& texto) const { g->AnotarIncumplimiento(ok, texto, 0); }

  Global2* g;
  const float he, hi;
  const bool reglas1;
  // A reference to the caller's string, so this object must not outlive the call that built it.
  const std::string& zona;
  const Tablas limites;
  // Both are indexed by space number and filled by FRsiEspacios before the elements are checked;
  // spaces without a simulated zone keep 0.
  std::vector<float> fRsiEspacio, hriEspacio;
  float fRsiEdificio = 0.0f;
  float areaOpaca = 0.0f, areaVentanas = 0.0f, areaTotal = 0.0f, sumaUA = 0.0f, areaParticionBloque = 0.0f;
  // The zero slot is what the log shows for a group without elements; the counters below tell it
  // apart from a real value.
  std::vector<float> listaMuros{0.0f}, listaTechos{0.0f}, listaSuelos{0.0f};
  int nMuros = 0, nTechos = 0, nSuelos = 0;
  float maxMuros = 0.0f, maxTechos = 0.0f, maxSuelos = 0.0f;
  float areaVidrio[3] = {0.0f, 0.0f, 0.0f};  // monolithic, hermetic double, hermetic low-emissivity
  float porcentajeFachada[3] = {0, 0, 0}, porcentajeMaximo[3] = {0, 0, 0};
  float uPonderada = 0.0f;
};

// Null stands for an index out of range, a space left out of the simulation or a missing zone, so
// callers need a single test. The building keeps ownership.
Zona* Edificio::ZonaSimulada(int m) const {
  return m >= 0 && m < numeroEspacios && size_t(m) < zonas.size() && Simulado(m) ? zonas[size_t(m)].get() : nullptr;
}

// A space whose zone is missing (a multiplied copy) counts as habitable.
bool Edificio::EspacioHabitable(int codigoEspacio) const {
  // Codes of 0 or more turn into a negative index, for which ZonaSimulada gives null; they too
  // count as habitable.
  const Zona* z = ZonaSimulada(-codigoEspacio - 1);
  return !z || z->habitable;
}

// The steps depend on each other: the elements need the fRsi and humidity of the spaces, the
// percentages need the envelope totals, and the summary needs both totals and percentages. They
// all share one Requisitos object.
void Edificio::CompruebaRequerimientosMinimos(const float* te, float, const float* ti, const float* hre,
                                              const float*, const std::string& zona, const std::string& tablas) {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal(u8("Edificio: no hay estado de la ejecución"));
  // 0. (The console line goes out with the run's end: a run that stops prints nothing
  // on standard output, where it would mix with the caller's.)
  Requisitos r(g, entorno::defectos(), zona, tablas);
  // 1. The fRsi and indoor humidity of each space.
  FRsiEspacios(r, te, ti, hre);
  // 2. Rule set 2: totals of the envelope.
  if (!r.reglas1) TotalesEnvolvente(r);
  // Also runs under rule set 1, where the totals are still zero: the glazing loop skips its three
  // kinds and the weighted transmittance is 0.
  PorcentajesVentanas(r);
  // 3. The elements of every habitable space.
  CompruebaElementos(r, te, ti, hre);
  // 4. Rule set 2: the summary in the log.
  if (!r.reglas1) ResumenRequisitos(r);
  // 6. The stop after a failing check, when asked for.
  std::string parar = pararTrasRequisitos;
  // The value may arrive wrapped in double quotes. The length test keeps a lone quote character
  // from being taken for a pair.
  if (parar.size() >= 2 && parar.front() == '"' && parar.back() == '"') parar = parar.substr(1, parar.size() - 2);
  // The checks only record failures while they run, so the whole list is complete before the run
  // can end here.
  if (parar == "YES" && g->tipoEdificio == "OBJETO" && g->incumple) g->TerminarConVeredicto(2);
}

// Takes the most specific humidity data a space has: a given relative humidity first, then
// moisture production, then the hygrometry class. Of te, ti and hre it reads just the first value.
void Edificio::FRsiEspacios(Requisitos& r, const float* te, const float* ti, const float* hre) const {
  r.fRsiEspacio.assign(size_t(numeroEspacios), 0.0f);
  r.hriEspacio.assign(size_t(numeroEspacios), 0.0f);
  for (int m = 0; m < numeroEspacios; ++m) {
    const Zona* z = ZonaSimulada(m);
    if (!z) continue;
    float f = 0.0f, h = 0.0f;
    if (z->higrometriaHR > 0.0f) {
      // Five points are added to the given humidity, so 55 % is checked as 60 %.
      h = z->higrometriaHR + 5.0f;
      FRsiMinimo(te[0], h, f);
    } else if (z->higrometriaG > 0.0f) {
      FRsiProduccion(ti[0], te[0], hre[0], z->area * z->altura, z->higrometriaG, z->higrometriaN, f, h);
    } else {
      int clase = z->claseHigrometria > 0.0f ? int(z->claseHigrometria) : 5;
      // A class that is missing or outside 3 to 5 is treated as 5, which also keeps the index
      // clase - 3 within 0 to 2.
      if (clase < 3 || clase > 5) clase = 5;
      f = r.limites.fRsiMinimo[clase - 3];
      h = clase == 3 ? 55.0f : clase == 4 ? 62.0f : 70.0f;
    }
    r.fRsiEspacio[size_t(m)] = f;
    r.hriEspacio[size_t(m)] = h;
    // The maximum also takes in non-habitable spaces, and it is the value each element's fRsi is
    // later compared with.
    r.fRsiEdificio = std::max(r.fRsiEdificio, f);
  }
}

// Walks the habitable zones and collects distinct U values for walls, roofs and floors, plus the
// areas and UA sums behind the window percentages and the weighted transmittance. Opaque roofs and
// floors enter the U lists but not the areas.
void Edificio::TotalesEnvolvente(Requisitos& r) const {
  for (int m = 0; m < numeroEspacios; ++m) {
    Zona* z = ZonaSimulada(m);
    if (!z || !z->habitable) continue;
    const int propio = -1 - m;
    for (int j = 0; j < int(z->elementos.size()); ++j) {
      Elemento* e = z->elementos[size_t(j)];
      if (!e) continue;
      const int clase = claseElemento(*z, j);
      const float t = inclinacion(e), A = area(e);
      // With a space on each side both faces get the interior film; otherwise the first face gets
      // the exterior one.
      const float hA = entreEspacios(e) ? r.hi : r.he;
      switch (clase) {
        case Zona::kMuro: {
          const float ua = conductancia(e, hA, r.hi);
          r.areaOpaca += A;
          r.areaTotal += A;
          r.sumaUA += ua;
          if (A > 0.0f) AnadeTransmitancia(r.nMuros, r.listaMuros, r.maxMuros, ua / A);
          break;
        }
        case Zona::kInterior: {
          const float ua = conductancia(e, r.hi, r.hi);
          float u = A > 0.0f ? ua / A : 0.0f;
          const int otro = otroEspacio(e, propio);
          const bool ambosHabitables = EspacioHabitable(otro);
          if (InclinacionDeTecho(t) || InclinacionDeSuelo(t)) {
            // A floor or ceiling between two habitable spaces is not part of the envelope and
            // leaves no trace in the totals.
            if (ambosHabitables) break;
            ReduccionNoHabitable(u, propio, codigo(e, 0), codigo(e, 1));
            if (InclinacionDeTecho(t))
              AnadeTransmitancia(r.nTechos, r.listaTechos, r.maxTechos, u);
            else
              AnadeTransmitancia(r.nSuelos, r.listaSuelos, r.maxSuelos, u);
          } else if (e->tipo == "PARTY-WALL") {
            // A party wall counts in the areas and in the UA sum, but its U stays out of the wall
            // list, so it cannot set the wall maximum in the summary.
            r.areaOpaca += A;
            r.areaTotal += A;
            r.sumaUA += ua;
          } else if (ambosHabitables) {
            // Partitions count in blocks of flats alone, and one between two simulated habitable
            // spaces is met from both. A partition of 20 adds 40 here and is halved at the end.
            if (tipoEdificio == "Bloque") r.areaParticionBloque += A;
          } else {
            r.areaOpaca += A;
            r.areaTotal += A;
            r.sumaUA += ua;
            if (A > 0.0f) AnadeTransmitancia(r.nMuros, r.listaMuros, r.maxMuros, ua / A);
          }
          break;
        }
        case Zona::kTecho:
          if (A > 0.0f) AnadeTransmitancia(r.nTechos, r.listaTechos, r.maxTechos, conductancia(e, hA, r.hi) / A);
          break;
        case Zona::kSuelo:
          // Underground walls arrive under the floor class and are kept out of the floor list.
          if (e->clase != "underground_wall" && A > 0.0f)
            AnadeTransmitancia(r.nSuelos, r.listaSuelos, r.maxSuelos, conductancia(e, hA, r.hi) / A);
          break;
        case Zona::kHueco: {
          if (e->clase == "puertaOpaca") break;
          const float ua = conductancia(e, hA, r.hi);
          const float u = A > 0.0f ? ua / A : 0.0f;
          if (InclinacionDeTecho(t)) {
            r.areaTotal += A;
            r.sumaUA += ua;
            // The comparison is alphabetical, so a text such as "35" would also fall between "3"
            // and "7"; the length test limits it to a single character.
            if (r.zona >= "3" && r.zona <= "7" && r.zona.size() == 1)
              r.anota(u <= 3.6f, "Ventana proyecto techumbre U = " + f2(u) + u8(" W/m2K U máximo permitido = 3.6 W/m2K "));
          } else if (!InclinacionDeSuelo(t)) {
            // Facade windows are sorted by U: above 3.6 kind 0, above 2.4 up to 3.6 kind 1, the
            // rest kind 2. A window of 2.8 is of kind 1.
            r.areaVentanas += A;
            r.areaTotal += A;
            if (u > 3.6f) {
              r.areaVidrio[0] += A;
              r.sumaUA += u * A;
            } else {
              r.areaVidrio[u > 2.4f ? 1 : 2] += A;
              // Better windows still weigh in at 3.6: an area of 10 with U = 2.8 adds 36, not 28.
              // Good glazing thus cannot make up for poor walls in the weighted value.
              r.sumaUA += 3.6f * A;
            }
          }
          break;
        }
        default:
          break;
      }
    }
  }
  r.areaOpaca += r.areaParticionBloque / 2.0f;
}

// Compares each glazing kind with the whole facade and scales its limit by its share of the
// windows. With 40 of windows, 160 of opaque facade and 10 of one kind, the facade share is 5 %;
// the kind is 25 % of the windows, so a limit of 60 becomes 15 %.
void Edificio::PorcentajesVentanas(Requisitos& r) const {
  for (int k = 0; k < 3; ++k) {
    // A kind with some area implies window area, so past this test neither division below has a
    // zero divisor.
    if (!(r.areaVidrio[k] > 0.0f)) continue;
    r.porcentajeFachada[k] = 100.0f * r.areaVidrio[k] / (r.areaVentanas + r.areaOpaca);
    const float deVentanas = r.areaVidrio[k] / (r.areaVentanas * 0.01f);
    r.porcentajeMaximo[k] = deVentanas * r.limites.porcentajeMaximoVentanas[k] / 100.0f;
  }
  r.uPonderada = r.areaTotal > 0.0f ? r.sumaUA / r.areaTotal : 0.0f;
}

void Edificio::CompruebaElementos(Requisitos& r, const float* te, const float* ti, const float* hre) const {
  for (int m = 0; m < numeroEspacios; ++m) {
    Zona* z = ZonaSimulada(m);
    if (!z || !z->habitable) continue;
    // The space has one humidity value; it is repeated for the twelve months that the condensation
    // check takes.
    const std::vector<float> hriMensual(12, r.hriEspacio[size_t(m)]);
    for (int j = 0; j < int(z->elementos.size()); ++j) {
      Elemento* e = z->elementos[size_t(j)];
      if (!e) continue;
      // The element's own flag can exempt it under rule set 1; rule set 2 does not look at it.
      if (r.reglas1 && !e->compruebaRequisitos) continue;
      CompruebaElemento(r, *z, m, j, hriMensual, te, ti, hre);
    }
  }
}

// Picks the limit by the element's class and records one verdict, with messages whose wording
// depends on the rule set. The flag comprobado then decides whether the fRsi check follows.
void Edificio::CompruebaElemento(Requisitos& r, Zona& z, int m, int j, const std::vector<float>& hriMensual,
                                 const float* te, const float* ti, const float* hre) const {
  Elemento* e = z.elementos[size_t(j)];
  const int propio = -1 - m;
  const bool reglas1 = r.reglas1;
  const float he = r.he, hi = r.hi;
  const Tablas& limites = r.limites;
  const std::string ulimite = "W/m2K Ulimite = ";
  const int clase = claseElemento(z, j);
  const float t = inclinacion(e), A = area(e);
  const float hA = entreEspacios(e) ? hi : he;
  // U is rounded before it is compared, so the verdict agrees with the figure printed: 0.354
  // against a limit of 0.35 passes.
  auto uDe = [&]() { return Global2::RedondearDecimales(A > 0.0f ? conductancia(e, hA, hi) / A : 0.0f, 2); };
  auto compara = [&](float u, float limite, const std::string& texto) {
    // A value equal to its limit passes.
    r.anota(!(u > limite), e->nombre + ": U = " + f2(u) + texto + f2(limite) + "W/m2K");
  };
  auto condensaciones = [&]() {
    // Uses the fRsi of this space, unlike the check at the end of the method, which uses the
    // building's maximum.
    if (reglas1)
      e->CompruebaCondensaciones(r.fRsiEspacio[size_t(m)], hA, hi, te, ti, hre, hriMensual.data());
  };
  bool comprobado = true;
  switch (clase) {
    case Zona::kMuro:
      compara(uDe(), limites.transmitanciaMaximaMuros,
              reglas1 ? ulimite : u8("W/m2K U máximo permitido muros = "));
      condensaciones();
      break;
    case Zona::kInterior: {
      const int otro = otroEspacio(e, propio);
      if (e->tipo == "PARTY-WALL") {
        compara(uDe(), limites.transmitanciaMaximaMedianeras, ulimite);
      } else if (!EspacioHabitable(otro)) {
        float u = A > 0.0f ? conductancia(e, hi, hi) / A : 0.0f;
        ReduccionNoHabitable(u, propio, codigo(e, 0), codigo(e, 1));
        // Rounding comes after the reduction; rounding first would carry its error into the
        // reduced value.
        u = Global2::RedondearDecimales(u, 2);
        if (InclinacionDeTecho(t))
          compara(u, limites.transmitanciaMaximaCubiertas,
                  reglas1 ? ulimite : u8("W/m2K U máximo permitido techumbres = "));
        else if (InclinacionDeSuelo(t))
          compara(u, limites.transmitanciaMaximaSuelos,
                  reglas1 ? ulimite : u8("W/m2K U máximo permitido pisos ventilados = "));
        else
          compara(u, limites.transmitanciaMaximaMuros,
                  reglas1 ? ulimite : u8("W/m2K U máximo permitido muros = "));
      } else {
        comprobado = false;  // between two habitable spaces
      }
      break;
    }
    case Zona::kTecho:
      compara(uDe(), limites.transmitanciaMaximaCubiertas,
              reglas1 ? ulimite : u8("W/m2K U máximo permitido techumbres = "));
      condensaciones();
      break;
    case Zona::kSuelo:
      if (e->clase == "underground_wall") {
        // Under rule set 2 underground walls get no check at all.
        if (!reglas1) {
          comprobado = false;
          break;
        }
        // Perimeter insulation, given by thickness or by resistance, changes the check: the U of
        // the ground is compared with the wall limit. Without it the wall goes on to the floor
        // check below.
        if (espesorAislamientoPerimetral > 0.0f || resistenciaAislamientoPerimetral > 0.0f) {
          if (const auto* terreno = dynamic_cast<const Underground*>(e)) {
            const float u = Global2::RedondearDecimales(terreno->CalculaUTerreno(), 2);
            r.anota(!(u > limites.transmitanciaMaximaMuros),
                    "\"Aislamiento Perimetral de la Solera\": U = " + f2(u) + ulimite +
                        f2(limites.transmitanciaMaximaMuros) + "W/m2K");
          }
          // Leaves the switch with comprobado still true, so the fRsi check runs for this element
          // too.
          break;
        }
      }
      compara(uDe(), limites.transmitanciaMaximaSuelos, ulimite);
      break;
    case Zona::kHueco:
      // Under rule set 2 windows are judged by their shares and the weighted value in
      // ResumenRequisitos, not one by one.
      if (reglas1) e->CompruebaULimite(limites.transmitanciaMaximaHuecos, 0.0f, 0.0f, limites.permeabilidadMaximaHuecos);
      break;
    default:
      comprobado = false;
      break;
  }
  if (reglas1 && comprobado) e->CompruebaFRsi(r.fRsiEdificio);
}

// Writes the key = value lines to the report and records the verdicts for the building as a whole.
// It changes r when the weighted rule is met, so it belongs after the element checks.
void Edificio::ResumenRequisitos(Requisitos& r) const {
  struct Grupo {
    const char* clave;
    const char* nombre;
    // Points into r and does not copy, so the table is valid while r is.
    const std::vector<float>* lista;
    int n;
    float maximo, limite;
  } grupos[] = {
      {"UMUROS", "muros", &r.listaMuros, r.nMuros, r.maxMuros, r.limites.transmitanciaMaximaMuros},
      {"UTECHUMBRES", "techumbres", &r.listaTechos, r.nTechos, r.maxTechos, r.limites.transmitanciaMaximaCubiertas},
      {"UPISOS", "pisos", &r.listaSuelos, r.nSuelos, r.maxSuelos, r.limites.transmitanciaMaximaSuelos},
  };
  for (const Grupo& gr : grupos) {
    r.g->EscribeInforme(std::string(gr.clave) + " = " + listaTexto(*gr.lista, gr.n) + "\n");
    r.g->EscribeInforme(std::string(gr.clave) + "-MAXIMA = " + f2(gr.limite) + "\n");
    // A group without elements has a maximum of 0 and passes any limit that is not negative.
    r.anota(!(gr.maximo > gr.limite), u8("Transmitancia Térmica de ") + gr.nombre + ": " + f2(gr.maximo) +
                                        u8(" W/m2K Máxima permitida: ") + f2(gr.limite) + " W/m2K");
  }
  bool excedido = false;
  for (int k = 0; k < 3; ++k)
    if (r.areaVidrio[k] > 0.0f && r.porcentajeFachada[k] > r.porcentajeMaximo[k]) excedido = true;
  // The weighted rule comes in when some glazing kind is over its share, and not for zones 1 and
  // 2. Otherwise its two lines are written as 0, so the keys are present either way.
  if (excedido && r.zona != "1" && r.zona != "2") {
    r.g->EscribeInforme("UPONDERADA = " + f2(r.uPonderada) + "\n");
    r.g->EscribeInforme("UPONDERADA-MAXIMA = " + f2(r.limites.transmitanciaMaximaPonderada) + "\n");
    if (!(r.uPonderada > r.limites.transmitanciaMaximaPonderada)) {
      // The weighted rule stands for the glazing shares: all windows count as monolithic.
      r.areaVidrio[0] = r.areaVentanas;
      // With these areas at 0 the loop at the end writes 0 for both kinds and records no verdict
      // on them.
      r.areaVidrio[1] = r.areaVidrio[2] = 0.0f;
      r.porcentajeMaximo[0] = r.limites.porcentajeMaximoPonderadoVentanas;
      r.porcentajeFachada[0] =
          r.areaVentanas + r.areaOpaca > 0.0f ? 100.0f * r.areaVentanas / (r.areaVentanas + r.areaOpaca) : 0.0f;
    }
    r.anota(!(r.uPonderada > r.limites.transmitanciaMaximaPonderada),
          u8("Transmitancia Térmica ponderada: ") + f2(r.uPonderada) + u8(" W/m2K Máxima permitida: ") +
              f2(r.limites.transmitanciaMaximaPonderada) + " W/m2K");
  } else {
    r.g->EscribeInforme("UPONDERADA = 0\n");
    r.g->EscribeInforme("UPONDERADA-MAXIMA = 0\n");
  }
  // Texts, keys and areas share the index k, so the order of the three glazing kinds must be the
  // same in all of them.
  const char* textos[3] = {"Porcentaje de ventanas proyecto vidrio monolítico: ",
                           "Porcentaje de ventanas proyecto doble vidriado hermético: ",
                           "Porcentaje de ventanas proyecto doble vidriado hermético baja emisividad: "};
  const char* claves[3] = {"PORCENTAJE-MONOLITICO", "PORCENTAJE-HERMETICO", "PORCENTAJE-HERMETICO-BE"};
  for (int k = 0; k < 3; ++k) {
    if (r.areaVidrio[k] > 0.0f) {
      r.anota(!(r.porcentajeFachada[k] > r.porcentajeMaximo[k]), u8(textos[k]) + f0(r.porcentajeFachada[k]) +
                                                              u8("% Máximo permitido: ") + f0(r.porcentajeMaximo[k]) +
                                                              "%");
      r.g->EscribeInforme(std::string(claves[k]) + " = " + f0(r.porcentajeFachada[k]) + "\n");
      r.g->EscribeInforme(std::string(claves[k]) + "-MAXIMO = " + f0(r.porcentajeMaximo[k]) + "\n");
    } else {
      r.g->EscribeInforme(std::string(claves[k]) + " = 0\n");
      r.g->EscribeInforme(std::string(claves[k]) + "-MAXIMO = 0\n");
    }
  }
}

}  // namespace motor

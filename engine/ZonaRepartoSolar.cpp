// How the sun entering a zone's windows is shared among its inner surfaces: a simple
// area rule with a floor share, the simplified model over an equivalent box, or the
// ray tracer. The shares and the area shares go into the elements' per-space tables.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Texto1252.h"
#include "core/Util.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/RadiacionInterior.h"
#include "engine/Zona.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

// Takes the shorter way round the circle, for azimuths from 0 to 360: 350 and 10 differ by 340,
// which gives 20.
float distanciaAngular(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360.0f - d);
}

// Index of the box wall (0..3) whose azimuth is nearest to a; the first on a tie.
int muroMasCercano(const float acimutes[4], float a) {
  int k = 0;
  for (int j = 1; j < 4; ++j)
    if (distanciaAngular(acimutes[j], a) < distanciaAngular(acimutes[k], a)) k = j;
  return k;
}

// Divides every entry of v by the sum of its first n, so that those sum 1; a set whose
// sum is 0 stays as it is.
void normaliza(std::vector<float>& v, int n) {
  float suma = 0.0f;
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) suma += v[i];
  if (suma == 0.0f) return;
  // Entries past n are divided too, so they stay in scale with the others: {2, 2, 1} with n = 2
  // becomes {0.5, 0.5, 0.25}.
  for (float& x : v) x /= suma;
}

}  // namespace

// FraccionesArea goes first because CopiaFraccionesArea just copies what it stored. In the
// elements' tables, slot 0 takes the solar shares and slot 1 the area shares.
void Zona::IniciaSuperficies() {
  FraccionesArea();
  repartoSolar.assign(elementos.size(), 0.0f);
  CalculaRepartoSolar(0, repartoSolar.data());
  PonValoresElementos(0, repartoSolar.data());
  std::vector<float> areas(elementos.size(), 0.0f);
  CopiaFraccionesArea(areas.data());
  PonValoresElementos(1, areas.data());
}

// valores must hold one value per element, in the order of elementos.
void Zona::PonValoresElementos(int k, const float* valores) {
  for (size_t i = 0; i < elementos.size(); ++i) elementos[i]->PonValorZona(codigo, k, valores[i]);
}

void Zona::FraccionesArea() {
  float total = 0.0f;
  for (const Elemento* e : elementos) total += areaDe(e);
  fraccionesArea.assign(elementos.size(), 0.0f);
  // With no area at all the shares stay at 0 instead of dividing by zero.
  if (total == 0.0f) return;
  for (size_t i = 0; i < elementos.size(); ++i) fraccionesArea[i] = areaDe(elementos[i]) / total;
}

// Shares by area among the other elements. The excluded entry of fracciones is not written, so the
// caller must give it a value. Areas of 10, 20 and 30 without the third give 1/3 and 2/3.
void Zona::FraccionesAreaSin(int excluido, float* fracciones) const {
  float total = 0.0f;
  for (size_t i = 0; i < elementos.size(); ++i)
    if (static_cast<int>(i) != excluido) total += areaDe(elementos[i]);
  for (size_t i = 0; i < elementos.size(); ++i)
    if (static_cast<int>(i) != excluido) fracciones[i] = total == 0.0f ? 0.0f : areaDe(elementos[i]) / total;
}

// destino needs room for one value per element.
void Zona::CopiaFraccionesArea(float* destino) const { std::copy(fraccionesArea.begin(), fraccionesArea.end(), destino); }

// Picks the method, gets shares per surface from it and leaves NormalizaRepartoSolar to turn them
// into shares per element. The area rule skips that step and writes fracciones directly.
void Zona::CalculaRepartoSolar(int modo, float* fracciones) {
  std::unique_ptr<LeerBDL> espacio = bloqueEspacio();
  std::string metodo;
  espacio->LeeCadena("INTERIOR-RADIATION ", metodo);
  Util::QuitaComillas(metodo);
  const Global2* global = Global2::DameInstancia();
  // The reference building takes the area rule whatever method its space asks for.
  const bool referencia = global && global->tipoEdificio == "REFERENCIA";
  const bool rayos = !referencia && metodo == "CALCULATED";
  const bool aproximado = !referencia && metodo == "APPROACHED";

  float orientaciones[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int numOrientaciones = 0;
  OrientacionesVentanas(&numOrientaciones, orientaciones);
  // Besides the choice of method, a zone without windows ends here: the box needs at least one
  // window orientation.
  if (numOrientaciones == 0 || !(rayos || aproximado)) {
    RepartoSolarSimple(nombresSuelos.data(), static_cast<int>(nombresSuelos.size()), fracciones);
    return;
  }

  CajaSolar caja;
  std::vector<int> mapa;
  // The ray tracer does not receive this box, but mapa gets its size here and is refilled below.
  CajaEquivalente(numOrientaciones, orientaciones, caja, mapa);
  RadiacionInterior* radiacion = entorno::radiacionInterior();
  entorno::comprobar(radiacion != nullptr,
                     texto1252::desdeUtf8("El motor no puede completar el cálculo: falta el reparto de la "
                                          "radiación interior.\n"));
  int rayosTrazados = 49;
  radiacion->CreaRadiacion(indice, 13, 5, 7, &rayosTrazados);
  std::vector<float> reparto[2];
  int numCaja = caja.NumeroSuperficies();
  bool mobiliario = caja.fraccionMobiliario > 0.0f;
  if (aproximado) {
    radiacion->ReparteRadiacion(caja, 0, reparto);
  } else {
    // Every element is its own target.
    radiacion->PreparaRadiacion(elementos, indice);
    radiacion->CalculaRadiacion(0, 0, reparto);
    // From here the surfaces are the elements themselves: the count changes, mapa becomes the
    // identity and there is no furniture entry at the end. The three must change together, or
    // NormalizaRepartoSolar would read the shares by the wrong index.
    numCaja = static_cast<int>(elementos.size());
    mobiliario = false;
    for (size_t i = 0; i < mapa.size(); ++i) mapa[i] = static_cast<int>(i);
  }
  radiacion->BorraRadiacion();
  int numSuelos = 0;
  // This count is used as a divisor just when the floors add up to no area.
  for (size_t i = 0; i < elementos.size(); ++i) numSuelos += TipoElemento(static_cast<int>(i)) == kSuelo ? 1 : 0;
  NormalizaRepartoSolar(modo, numCaja, mobiliario, reparto, mapa, numSuelos, fracciones);
}

// Splits the sun between floors and the rest by the solar floor share and the furniture share,
// then within each group by area.
void Zona::RepartoSolarSimple(const std::string* suelos, int numSuelos, float* fracciones) {
  const CondicionesOperacionales& co = *condicionesOperacionales;
  const float fs = co.fraccionSolarSuelo, ff = co.fraccionMobiliario;
  auto esSuelo = [&](const std::string& n) { return std::find(suelos, suelos + std::max(numSuelos, 0), n) != suelos + std::max(numSuelos, 0); };
  float sumaSuelos = 0.0f, sumaResto = 0.0f;
  bool haySuelo = false;
  for (size_t i = 0; i < elementos.size(); ++i) {
    // The weight enters the sums but not the numerators below, so within a group it is the shares
    // times their weights that add up to the group's part.
    const float pa = PesoElemento(static_cast<int>(i)) * areaDe(elementos[i]);
    if (esSuelo(elementos[i]->nombre)) {
      haySuelo = true;
      sumaSuelos += pa;
    } else {
      sumaResto += pa;
    }
  }
  // A habitable zone must have a floor among its elements; others may go without.
  entorno::comprobar(haySuelo || !habitable,
                     "La zona " + nombre + texto1252::desdeUtf8(" no tiene definido ningún suelo"));
  // With every gain on furnished floors (ff × fs = 1) the floors take it all.
  const float d = 1.0f - ff * fs;
  // The furniture's part, ff × fs, is taken out and the rest scaled back to 1. With ff = 0.2 and
  // fs = 0.6, d is 0.88, the floors take 0.48 / 0.88 = 0.545 and the rest 0.4 / 0.88 = 0.455.
  const float parteSuelos = d > 0.0f ? (1.0f - ff) * fs / d : 1.0f;
  const float parteResto = d > 0.0f ? (1.0f - fs) / d : 0.0f;
  for (size_t i = 0; i < elementos.size(); ++i) {
    const float a = areaDe(elementos[i]);
    if (esSuelo(elementos[i]->nombre))
      fracciones[i] = sumaSuelos > 0.0f ? parteSuelos * a / sumaSuelos : 0.0f;
    else
      fracciones[i] = sumaResto > 0.0f ? parteResto * a / sumaResto : 0.0f;
  }
}

// Rounds an azimuth to a quarter of the circle and answers the opposite direction: 100 falls in
// the quarter around 90 and gives 270. The upper limit belongs to each quarter, so 45 gives 180
// and 315 gives 90.
void Zona::OrientacionCardinal(float a, float* cardinal) {
  if (a > 315.0f || a <= 45.0f) *cardinal = 180.0f;
  else if (a <= 135.0f) *cardinal = 270.0f;
  else if (a <= 225.0f) *cardinal = 0.0f;
  else *cardinal = 90.0f;
}

// acimutes must have room for four values; n receives how many distinct ones were found.
void Zona::OrientacionesVentanas(int* n, float* acimutes) {
  *n = 0;
  for (size_t i = 0; i < elementos.size(); ++i) {
    if (TipoElemento(static_cast<int>(i)) != kHueco) continue;
    float incl = 0.0f, az = 0.0f, c = 0.0f;
    OrientacionElemento(elementos[i], &incl, &az);
    OrientacionCardinal(az, &c);
    // Comparing floats exactly works because OrientacionCardinal writes one of four constants.
    if (std::find(acimutes, acimutes + *n, c) == acimutes + *n && *n < 4) acimutes[(*n)++] = c;
  }
  // The order matters: CajaEquivalente takes the first orientation as the azimuth of its wall 0
  // and numbers the window groups in this order.
  std::sort(acimutes, acimutes + *n);
}

// Gathers the elements into the box's surfaces: 0 to 3 are walls, 4 the floor, 5 the roof, from 6
// on one window group per orientation, and the furniture last if there is any. mapa records the
// surface of each element.
void Zona::CajaEquivalente(int numOrientaciones, const float* orientaciones, CajaSolar& caja, std::vector<int>& mapa) {
  const float ff = condicionesOperacionales->fraccionMobiliario;
  const bool mobiliario = ff > 0.0f;
  // Two orientations with furniture make 9 surfaces, the furniture being number 8.
  const int n = 6 + numOrientaciones + (mobiliario ? 1 : 0);
  caja = CajaSolar{};
  caja.orientaciones.assign(orientaciones, orientaciones + numOrientaciones);
  caja.caraVentana.assign(numOrientaciones, 0);
  caja.proporciones.assign(numOrientaciones, 1.0f);
  caja.areas.assign(n, 0.0f);
  caja.reflectancias.assign(n, 0.0f);
  caja.transmitancias.assign(n, 0.0f);
  caja.fraccionMobiliario = ff;
  std::vector<bool> grupoVisto(numOrientaciones, false);

  const float o = numOrientaciones > 0 ? orientaciones[0] : 0.0f;
  // Walls k and k + 2 face each other, which the proportions at the end rely on. From o = 90 they
  // are 90, 0, 270 and 180.
  float muros[4] = {o, o + 270.0f, o + 180.0f, o + 90.0f};
  for (float& m : muros)
    if (m >= 360.0f) m -= 360.0f;

  mapa.assign(elementos.size(), 0);
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    float abs = 0.0f, tau = 0.0f;
    e->DameAbsortancia(&abs);
    e->DameTransmitancia(&tau);
    // What is neither absorbed nor transmitted is reflected: 0.6 and 0.1 leave 0.3. Data adding up
    // to more than 1 give 0.
    const float rho = std::max(0.0f, 1.0f - abs - tau);
    tau = std::max(0.0f, tau);
    float incl = 0.0f, az = 0.0f, cardinal = 0.0f;
    OrientacionElemento(e, &incl, &az);
    OrientacionCardinal(az, &cardinal);
    int s;
    switch (TipoElemento(static_cast<int>(i))) {
      case kTecho:
        s = 5;
        break;
      case kSuelo:
        s = 4;
        break;
      case kHueco: {
        const int k = static_cast<int>(std::find(orientaciones, orientaciones + numOrientaciones, cardinal) - orientaciones);
        // Keeps the index within the window groups even if the orientation is not in the list.
        s = 6 + std::min(k, numOrientaciones - 1);
        if (!grupoVisto[s - 6]) {
          grupoVisto[s - 6] = true;
          // The first window met in a group gives the group its face code, or 0 if it has no
          // codes.
          caja.caraVentana[s - 6] = e->codigos.empty() ? 0 : e->codigos[0];
        }
        break;
      }
      default:
        s = muroMasCercano(muros, cardinal);
        break;
    }
    mapa[i] = s;
    const float a = areaDe(e);
    caja.areas[s] += a;
    // Sums weighted by area, turned into means further down: 10 m2 at 0.5 and 30 m2 at 0.3 give 14
    // / 40 = 0.35.
    caja.reflectancias[s] += rho * a;
    caja.transmitancias[s] += tau * a;
  }

  // The furniture gets final values here, not sums, so the division below must leave it out.
  const int ultima = mobiliario ? n - 1 : n;
  if (mobiliario) {
    caja.areas[n - 1] = area * ff;
    caja.reflectancias[n - 1] = 0.1f;
    caja.transmitancias[n - 1] = 0.0f;
  }
  for (int s = 0; s < ultima; ++s) {
    // A surface with almost no area has no meaningful mean and takes fixed values.
    if (caja.areas[s] > 0.01f) {
      caja.reflectancias[s] /= caja.areas[s];
      caja.transmitancias[s] /= caja.areas[s];
    } else {
      caja.reflectancias[s] = 0.3f;
      caja.transmitancias[s] = 0.0f;
    }
  }

  for (int i = 0; i < numOrientaciones; ++i) {
    const int k = muroMasCercano(muros, orientaciones[i]);
    // The windows' area joins their wall's once the means are done; earlier, it would have lowered
    // the wall's mean reflectance.
    caja.areas[k] += caja.areas[6 + i];
    // Compares the larger wall of the pair that holds the window with the larger of the other
    // pair: 12 and 8 m2 give 1.5. If either is nearly empty the ratio is 1.
    const float a = std::max(caja.areas[k], caja.areas[(k + 2) % 4]);
    const float b = std::max(caja.areas[(k + 1) % 4], caja.areas[(k + 3) % 4]);
    caja.proporciones[i] = a > 0.01f && b > 0.01f ? a / b : 1.0f;
  }
}

void Zona::NormalizaRepartoSolar(int modo, int numCaja, bool mobiliario, std::vector<float> reparto[2],
                                 const std::vector<int>& mapa, int numSuelos, float* fracciones) {
  // Short sets are filled with zeros, so an index below numCaja can be read in both.
  for (int k = 0; k < 2; ++k) reparto[k].resize(std::max(numCaja, 0), 0.0f);
  // The furniture's entry stays out of the sum but is scaled with the rest, so at this point it
  // comes on top of 1.
  const int sinMobiliario = mobiliario ? numCaja - 1 : numCaja;
  normaliza(reparto[0], sinMobiliario);
  normaliza(reparto[1], sinMobiliario);
  auto valor = [&](int s) {
    if (s < 0 || s >= numCaja) return 0.0f;
    // Mode 0 reads the first set, mode 1 the second and other modes the mean of both.
    return modo == 0 ? reparto[0][s] : modo == 1 ? reparto[1][s] : 0.5f * (reparto[0][s] + reparto[1][s]);
  };

  // A box surface's share goes to its elements in proportion to their areas, so that
  // splitting a surface into several elements does not change what it receives.
  std::vector<float> areaSuperficie(std::max(numCaja, 0), 0.0f);
  // The counts serve for surfaces whose elements add up to no area: these share equally.
  std::vector<int> elementosSuperficie(std::max(numCaja, 0), 0);
  float areaSuelos = 0.0f;
  std::vector<bool> suelo(elementos.size(), false);
  for (size_t i = 0; i < elementos.size(); ++i) {
    const int s = mapa[i];
    if (s >= 0 && s < numCaja) {
      areaSuperficie[s] += areaDe(elementos[i]);
      ++elementosSuperficie[s];
    }
    suelo[i] = TipoElemento(static_cast<int>(i)) == kSuelo;
    if (suelo[i]) areaSuelos += areaDe(elementos[i]);
  }
  std::vector<float> v(elementos.size(), 0.0f);
  for (size_t i = 0; i < elementos.size(); ++i) {
    const int s = mapa[i];
    const float a = areaDe(elementos[i]);
    // A surface with 0.4 and elements of 10 and 30 m2 gives them 0.1 and 0.3.
    if (s >= 0 && s < numCaja)
      v[i] = valor(s) * (areaSuperficie[s] > 0.0f ? a / areaSuperficie[s] : 1.0f / elementosSuperficie[s]);
    // The furniture is not an element, so its share falls on the floors by area, on top of what
    // they receive themselves.
    if (mobiliario && suelo[i])
      v[i] += valor(numCaja - 1) * (areaSuelos > 0.0f ? a / areaSuelos : 1.0f / std::max(numSuelos, 1));
  }
  // The furniture raises the total above 1, and a surface without elements lowers it. This last
  // scaling restores the sum: with 0.25 of furniture the total is 1.25, and an element at 0.5 ends
  // at 0.4.
  normaliza(v, static_cast<int>(v.size()));
  std::copy(v.begin(), v.end(), fracciones);
}

}  // namespace motor

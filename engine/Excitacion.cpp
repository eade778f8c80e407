/*
 * Turns the run's hourly weather into the series that the surfaces of a Recinto receive: direct
 * and diffuse radiation, incidence angle, air and radiant temperature, and film coefficients.
 * PonSitio sets the surfaces and registers the object with entorno, whose callbacks then ask for
 * one surface at a time. After Calcula those requests only select stored series, which equal
 * surfaces share. Before it, CalculaSuperficie works out the one surface into seriesVariante, by a
 * direct or an indirect variant that reads the tables left by CalculaFactoresCielo.
 */
#include "engine/Excitacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/ClimaTexto.h"
#include "engine/EntornoMotor.h"
#include "engine/FactoresForma.h"
#include "engine/HuellaBits.h"
#include "engine/Global2.h"
#include "engine/Mattrix.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/PoliArea.h"
#include "engine/PropRadVariables.h"
#include "engine/Radiacion.h"
#include "engine/Recinto.h"
#include "engine/Superficie.h"

namespace motor {

namespace {

constexpr double kMedioPi = 1.5707963268;

struct Sol {
  double x, y, z;
};

// Unit vector towards the sun; azimuth from south (west positive) and altitude, degrees.
Sol vectorSol(double azimut, double altura, double aRad) {
  // aRad scales the angles to radians, and is 1.0 when they already are. Azimuth 0 at altitude 0
  // gives (0, -1, 0) and azimuth 90 gives (-1, 0, 0), so south is -y and west is -x.
  const double a = azimut * aRad, b = altura * aRad;
  return {-std::cos(b) * std::sin(a), -std::cos(b) * std::cos(a), std::sin(b)};
}

// The fixed coefficient is used only if the caller allows it and the defaults mark it 'S'.
// Otherwise it follows the cube of the absolute temperature: at 20 °C t is 293.15 and the factor
// on emisividad is about 5.71.
float coeficienteRadiativo(const ValoresPorDefecto& d, float radiante, bool conHrext) {
  if (conHrext && d.hrextDado == 'S') return d.hrExt;
  const float t = radiante + 273.15f;
  return d.emisividad * 2.268e-7f * t * t * t;
}

[[noreturn]] void falla(const std::string& utf8) { Global2::FallaFatal(texto1252::desdeUtf8(utf8)); }

// Compares contents bit for bit, so 0.0 and -0.0 count as different. Two nulls are equal, and a
// null never equals a table.
bool mismaTabla(const std::vector<float>* a, const std::vector<float>* b) {
  if (!a || !b) return a == b;
  return a->size() == b->size() && (a->empty() || std::memcmp(a->data(), b->data(), a->size() * sizeof(float)) == 0);
}

// What the hourly series of a surface are made from in Excitacion::Calcula, besides the
// run's weather and defaults: the normal's and the two sky factors' bits, whether it is
// a window, its sky-patch table and a window's own.
struct Entradas {
  std::array<std::uint32_t, 5> bits;
  bool ventana;
  // Both pointers borrow tables held in matricesDadas, so they are valid only while that vector is
  // neither resized nor reassigned, as during the loop of Calcula.
  const std::vector<float>* superficie;
  const std::vector<float>* tablaVentana;
  // The tables stay out of the hash: surfaces that differ only in them share a bucket, and
  // operator== tells them apart.
  std::uint64_t huella() const { return huellaBits(bits.data(), bits.size()) ^ std::uint64_t(ventana); }
  bool operator==(const Entradas& o) const {
    return bits == o.bits && ventana == o.ventana && mismaTabla(superficie, o.superficie) &&
           mismaTabla(tablaVentana, o.tablaVentana);
  }
};

}  // namespace

// A null path becomes an empty one. sombras is narrowed to a byte, and Calcula applies the
// surface's sunlit fraction only when that byte is 1.
Excitacion::Excitacion(const char* fichero, int sombras)
    : ObjetoBase("Excitacion"),
      ficheroClima(fichero ? fichero : ""),
      conSombras(static_cast<unsigned char>(sombras)),
      factorCieloConstante(entorno::defectos().ffSkyC) {}

Excitacion::~Excitacion() {
  // The registered callbacks capture this object and the climate entry holds addresses of its
  // vectors, so they are withdrawn before it dies. The interior radiation is cleared only if it
  // still points here.
  if (conectado) {
    entorno::ponProveedorSuperficies(nullptr);
    entorno::ponClasificadorCaras(nullptr);
    entorno::ponClima({});
    if (entorno::radiacionInterior() == this) entorno::ponRadiacionInterior(nullptr);
  }
}

// At least 2 nodes each way, because the grid steps divide by the count minus one.
int Excitacion::nAzimut() const { return std::max(entorno::defectos().discrFi, 2); }
int Excitacion::nAltura() const { return std::max(entorno::defectos().discrTe, 2); }

void Excitacion::PonMetodo(std::string_view m) {
  if (m.empty()) return;
  if (m[0] == 'I')
    metodo = 0;
  else if (m[0] == 'D')
    metodo = 1;
}

void Excitacion::PonSitio(Recinto* r, const int* listaVentanas, const int* listaPuertas,
                          const RegistroVentana* valores, int nVentanas, int nPuertas) {
  recinto = r;
  numeroSuperficies = r ? r->NumeroSuperficies() : 0;
  // The lists are searched in ascending order; a window keeps its own record.
  std::vector<std::pair<int, RegistroVentana>> v;
  // A null list counts as empty whatever count comes with it.
  if (!listaVentanas) nVentanas = 0;
  if (!listaPuertas) nPuertas = 0;
  for (int i = 0; i < std::max(nVentanas, 0); ++i)
    v.emplace_back(listaVentanas[i], valores ? valores[i] : RegistroVentana{});
  // Index and record are sorted as pairs so that they stay aligned: windows 7 and 3 become 3 and 7
  // and their records swap too. Being stable, the sort makes the first record given for a repeated
  // index the one indiceVentana finds.
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ventanas.clear();
  valoresVentana.clear();
  for (const auto& [s, reg] : v) {
    ventanas.push_back(s);
    valoresVentana.push_back(reg);
  }
  puertas.clear();
  for (int i = 0; i < std::max(nPuertas, 0); ++i) puertas.push_back(listaPuertas[i]);
  std::sort(puertas.begin(), puertas.end());
  // Matrices of the former site are dropped here, so PonMatrices has to be called after PonSitio.
  matricesDadas.assign(size_t(numeroSuperficies), MatricesSuperficie{});
  calculadas = false;
  superficieActual = -1;
  // From here on the elements ask this object for the series of their exterior faces.
  ConectaEntorno();
}

void Excitacion::PonReflectancias(std::vector<float> r) { reflectancias = std::move(r); }

bool Excitacion::enLista(const std::vector<int>& lista, int codigo) const {
  const auto it = std::lower_bound(lista.begin(), lista.end(), codigo);
  return it != lista.end() && *it == codigo;
}

// Position of the surface in ventanas, which is also that of its record in valoresVentana, or -1
// if it is no window.
int Excitacion::indiceVentana(int superficie) const {
  const auto it = std::lower_bound(ventanas.begin(), ventanas.end(), superficie);
  return it != ventanas.end() && *it == superficie ? int(it - ventanas.begin()) : -1;
}

bool Excitacion::tieneProtecciones(const RegistroVentana& v) {
  // The reveals need a setback, a fin or the overhang a depth.
  return v[15] != 0.0f || v[9] != 0.0f || v[13] != 0.0f || v[4] != 0.0f;
}

// Gives 1 when neither face has a code, 4 for a window, 2 for a door and 0 for the rest. The first
// non-negative code decides, so {-1, 7} looks up 7, and a code in both lists counts as a window.
int Excitacion::ClasificaCaras(const int caras[2]) const {
  if (caras[0] < 0 && caras[1] < 0) return 1;
  const int c = caras[0] >= 0 ? caras[0] : caras[1];
  if (enLista(ventanas, c)) return 4;
  if (enLista(puertas, c)) return 2;
  return 0;
}

// True only for a code in the window list; doors and other faces give false.
bool Excitacion::EsCaraExterior(int a, int b) const {
  if (a < 0 && b < 0) return false;
  return enLista(ventanas, a >= 0 ? a : b);
}

void Excitacion::compruebaSuperficie(int indice) const {
  if (!recinto || indice < 0 || indice >= recinto->NumeroSuperficies())
    falla(numeroc::formato("Error en excitaciones: no existe la superficie exterior %d", indice));
}

void Excitacion::PonMatrices(int superficie, MatricesSuperficie m) {
  compruebaSuperficie(superficie);
  matricesDadas.resize(size_t(recinto->NumeroSuperficies()));
  // The mark makes Calcula use this matrix instead of computing one; its size is checked there,
  // not here.
  m.dadas = true;
  matricesDadas[size_t(superficie)] = std::move(m);
}

// Calcula sets the same mark on the matrices it computes, so these are returned as well. The
// pointer lasts until PonSitio replaces the vector.
const Excitacion::MatricesSuperficie* Excitacion::DameMatrices(int superficie) const {
  if (superficie < 0 || superficie >= int(matricesDadas.size()) || !matricesDadas[size_t(superficie)].dadas)
    return nullptr;
  return &matricesDadas[size_t(superficie)];
}

// The surface's view factor of the sky, (1/pi) times the integral over the sky of the
// patch's unshaded share times cos(incidence) dOmega, with dOmega = cos(altitude)
// dalt dazimuth. Scaled by the open surface's own sum so that an unobstructed surface
// of tilt b gets exactly (1 + cos b) / 2 on the coarse patch grid. Weighing the patches
// by altitude alone instead overweights the high sky an overhang hides and gave a
// window under a 1 m overhang a third of the sky it sees.
float Excitacion::FactorCielo(const float* matriz, int nAz, int nAlt, int superficie) const {
  compruebaSuperficie(superficie);
  Punto pn;
  recinto->DameSuperficie(superficie)->DameNormal(pn);
  double visto = 0.0, abierto = 0.0;
  for (int i = 0; i < nAlt; ++i) {
    const double alfa = i * kMedioPi / (nAlt - 1);
    const double fila = (i == 0 || i == nAlt - 1 ? 0.5 : 1.0) * std::cos(alfa);  // trapezoid in altitude
    // The last column is azimuth 360, the same direction as column 0, so it is left out to avoid
    // counting it twice.
    for (int j = 0; j < nAz - 1; ++j) {
      const double fi = 2.0 * M_PI * j / (nAz - 1);
      const Sol d = vectorSol(fi, alfa, 1.0);  // the patch's direction, as the sun's at its place
      const double dn = d.x * pn.x + d.y * pn.y + d.z * pn.z;
      // Patches behind the face enter neither sum.
      if (dn <= 0.0) continue;
      const double w = fila * dn;
      // Altitude runs fastest in the matrix: row i of column j is at i + nAlt * j.
      visto += w * double(matriz[i + nAlt * j]);
      abierto += w;
    }
  }
  if (abierto <= 0.0) return 0.0f;  // a face turned to the ground
  // A vertical wall has pn.z = 0; if obstacles hide half of its weighted sky the result is 0.5 * 1
  // * 0.5 = 0.25.
  return float(0.5 * (1.0 + std::clamp(double(pn.z), -1.0, 1.0)) * visto / abierto);
}

// Interpolates the table linearly, first in altitude and then in azimuth. With nAz 37 and nAlt 10
// both steps are 10 degrees: azimuth -95 becomes 265, halfway between columns 26 and 27, and
// altitude 25 lies halfway between rows 2 and 3.
float Excitacion::FraccionSoleada(float azimut, float altura, const float* matriz) const {
  const int nAz = nAzimut(), nAlt = nAltura();
  const double pasoAz = 360.0 / (nAz - 1), pasoAl = 90.0 / (nAlt - 1);
  double a = std::fmod(double(azimut), 360.0);
  if (a < 0.0) a += 360.0;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which is the same direction
  // as 0.
  if (a >= 360.0) a = 0.0;
  const int h = std::clamp(int(a / pasoAz), 0, nAz - 2);
  // Stopping one row short of the end leaves a row above to interpolate with: altitude 90 uses the
  // last pair with t = 1.
  const int m = std::clamp(int(std::floor(altura / pasoAl)), 0, nAlt - 2);
  const int total = nAz * nAlt;
  auto v = [&](int fila, int col) {
    const int k = fila + nAlt * col;
    return k >= total ? 1.0 : double(matriz[k]);
  };
  const double t = std::clamp((altura - m * pasoAl) / pasoAl, 0.0, 1.0);
  const double u = (a - h * pasoAz) / pasoAz;
  const double izq = v(m, h) + (v(m + 1, h) - v(m, h)) * t;
  const double der = v(m, h + 1) + (v(m + 1, h + 1) - v(m, h + 1)) * t;
  return float(izq + (der - izq) * u);
}

void Excitacion::ComponentesSoleadas(float azimut, float altura, const TablasComponentes& m, float c[3]) const {
  // An empty component table counts as 0, not as fully lit.
  for (int k = 0; k < 3; ++k) c[k] = m[size_t(k)].empty() ? 0.0f : FraccionSoleada(azimut, altura, m[size_t(k)].data());
}

void Excitacion::CalculaFactoresCielo(std::string_view programa) {
  const int ns = recinto ? recinto->NumeroSuperficies() : 0;
  const int nAz = nAzimut(), nAlt = nAltura();
  numeroSuperficies = ns;
  plintovar = programa == "Plintovar" || programa == "plintovar" ? 1 : 0;
  // Everything is emptied before the early return, so a second call in another mode cannot leave
  // earlier tables behind.
  factoresCielo.clear();
  matricesParche.clear();
  componentes.clear();
  inversaInterreflexion.clear();
  componentesInterreflejadas.clear();
  if (!plintovar && metodo != 1) return;

  factoresCielo.assign(size_t(ns), 0.0f);
  matricesParche.assign(size_t(ns), Tabla{});
  componentes.assign(size_t(ns), TablasComponentes{});
  // One index is built for the whole Recinto and lent to each Mattrix, so it must outlive the
  // loop.
  const std::unique_ptr<IndiceRecinto> indice = ns > 0 ? std::make_unique<IndiceRecinto>(*recinto) : nullptr;
  for (int i = 0; i < ns; ++i) {
    Mattrix m;
    m.PonRecinto(recinto);
    m.PonIndice(indice.get());
    m.CalculaMatriz(nAlt, nAz, i);
    m.TablaSoleada(matricesParche[size_t(i)], nAz, nAlt, i);
    factoresCielo[size_t(i)] = FactorCielo(matricesParche[size_t(i)].data(), nAz, nAlt, i);
    // Outside the Plintovar mode the DIRECTO variant still needs each surface's own
    // components.
    m.TablasComponentes(componentes[size_t(i)], nAz, nAlt, i);
  }
  if (!plintovar) return;

  // Each row of the matrix below is scaled by its own surface's reflectance, so there must be
  // exactly one per surface.
  if (int(reflectancias.size()) != ns)
    falla(numeroc::formato("Error en excitaciones: se esperaban las reflectancias de %d superficies y hay %zu",
                           ns, reflectancias.size()));
  FactoresForma ff;
  ff.PonRecinto(recinto);
  ff.Calcula();
  const std::vector<float>& F = ff.DameMatriz();
  Global2::Matriz M(size_t(ns), std::vector<float>(size_t(ns), 0.0f));
  for (int i = 0; i < ns; ++i) {
    // Builds the identity minus reflectance times view factor, F being stored by rows of ns. With
    // reflectance 0.5 and a factor of 0.4 towards another surface, that entry is -0.2; the
    // diagonal is 1 when a surface does not see itself.
    M[size_t(i)][size_t(i)] = 1.0f - reflectancias[size_t(i)] * F[size_t(i * ns + i)];
    for (int k = i + 1; k < ns; ++k) {
      M[size_t(i)][size_t(k)] = -reflectancias[size_t(i)] * F[size_t(i * ns + k)];
      M[size_t(k)][size_t(i)] = -reflectancias[size_t(k)] * F[size_t(k * ns + i)];
    }
  }
  // The inversion works in place on M. A temporary Global2 does it when there is no shared one.
  if (Global2* g = Global2::DameInstancia()) {
    g->InvertirMatriz(M);
  } else {
    Global2 local;
    local.InvertirMatriz(M);
  }
  inversaInterreflexion = std::move(M);
  // The indirect variant combines the components itself for the surface requested; only the direct
  // one needs them combined beforehand.
  if (metodo != 1) return;
  componentesInterreflejadas.assign(size_t(ns), TablasComponentes{});
  const size_t nv = size_t(nAz) * size_t(nAlt);
  for (int i = 0; i < ns; ++i)
    for (size_t k = 0; k < 3; ++k) {
      Tabla& t = componentesInterreflejadas[size_t(i)][k];
      t.assign(nv, 0.0f);
      for (int j = 0; j < ns; ++j) {
        // Surface i gets the components of every surface j, weighted by row i of the inverse.
        const float w = inversaInterreflexion[size_t(i)][size_t(j)];
        const Tabla& cj = componentes[size_t(j)][k];
        for (size_t p = 0; p < nv; ++p) t[p] += w * cj[p];
      }
    }
}

void Excitacion::Calcula() {
  const ValoresPorDefecto& def = entorno::defectos();
  factorCieloConstante = def.ffSkyC;
  const int ns = recinto ? recinto->NumeroSuperficies() : 0;
  const int nAz = nAzimut(), nAlt = nAltura();
  const size_t nv = size_t(nAz) * size_t(nAlt);
  const int horas = int(temperaturaExterior.size());
  // Resizing keeps matrices already given or computed, so only the surfaces without one are worked
  // out below.
  matricesDadas.resize(size_t(ns));
  seriesGuardadas.clear();
  seriesPorHuella.clear();
  std::array<Tabla, kNumSeries> hora;  // the surface's series, before they are kept
  for (auto& t : hora) t.assign(size_t(horas), 0.0f);
  // An all-zero series is stored first and every entry starts out pointing to it. Surfaces skipped
  // below, and the window series of surfaces that are no windows, thus stay readable.
  const int ceros = guardaSerie(hora[0]);
  for (auto& t : tablas) t.assign(size_t(ns), ceros);
  conProtecciones.assign(size_t(ns), 0);
  const float rg = def.groundReflectance, FF = factorCieloConstante;
  std::unique_ptr<IndiceRecinto> indice;  // made when the first matrix is
  std::unordered_map<std::uint64_t, std::vector<std::pair<Entradas, int>>> porEntradas;

  for (int i = 0; i < ns; ++i) {
    Superficie* s = recinto->DameSuperficie(i);
    // A surface that cannot be prepared is reported and keeps its zero series; the run goes on.
    if (!s || !s->Prepara()) {
      std::printf("\nError en recinto Sistema Local");
      continue;
    }
    Punto n;
    s->DameNormal(n);
    const bool esVentana = enLista(ventanas, i);

    MatricesSuperficie& mm = matricesDadas[size_t(i)];
    if (!mm.dadas) {
      if (!indice) indice = std::make_unique<IndiceRecinto>(*recinto);
      Mattrix m;
      m.PonRecinto(recinto);
      m.PonIndice(indice.get());
      m.CalculaMatrizPuntos(nAlt, nAz, i, esVentana ? def.numPunVen : def.numPunMur);
      m.TablaSoleada(mm.superficie, nAz, nAlt, i);
      if (esVentana) {
        const int k = indiceVentana(i);
        m.AplicaProtecciones(mm.ventana, i, k >= 0 ? valoresVentana[size_t(k)] : RegistroVentana{});
      }
      // Marked as given, so a later Calcula reuses it until PonSitio clears it.
      mm.dadas = true;
    }
    if (esVentana && !mm.ventana.empty()) {
      const int k = indiceVentana(i);
      // Read by SeriesActuales to choose between the window's own series and the surface's.
      conProtecciones[size_t(i)] = k >= 0 && tieneProtecciones(valoresVentana[size_t(k)]);
    }
    // The lookups index these tables with the current grid, so a table of another size would be
    // read at wrong places or past its end.
    if (mm.superficie.size() != nv || (esVentana && !mm.ventana.empty() && mm.ventana.size() != nv))
      falla(numeroc::formato("Error en excitaciones: la superficie %d tiene matrices de cielo de otro tamaño", i));
    // A window without a table of its own falls back on the surface's, which makes Fv equal to Fs.
    const Tabla& tablaVentana = esVentana && !mm.ventana.empty() ? mm.ventana : mm.superficie;
    const float Fs = FactorCielo(mm.superficie.data(), nAz, nAlt, i);
    const float Fv = esVentana ? FactorCielo(tablaVentana.data(), nAz, nAlt, i) : 0.0f;
    factorSuperficie = Fs;
    factorVentana = Fv;

    // The hours below read nothing of the surface but these: a surface like an earlier
    // one gets that one's series, which the same operations would give again bit for bit.
    const Entradas e{{bitsDe(n.x), bitsDe(n.y), bitsDe(n.z), bitsDe(Fs), bitsDe(Fv)}, esVentana, &mm.superficie,
                     esVentana ? &tablaVentana : nullptr};
    std::vector<std::pair<Entradas, int>>& parecidas = porEntradas[e.huella()];
    const auto igual = std::find_if(parecidas.begin(), parecidas.end(), [&](const auto& p) { return p.first == e; });
    if (igual != parecidas.end()) {
      // Only indices are copied, so both surfaces share the stored series.
      for (auto& t : tablas) t[size_t(i)] = t[size_t(igual->second)];
      continue;
    }
    parecidas.emplace_back(e, i);

    for (auto& t : hora) std::fill(t.begin(), t.end(), 0.0f);
    for (int t = 0; t < horas; ++t) {
      const float aire = temperaturaExterior[size_t(t)];
      cieloActual = temperaturaCielo[size_t(t)];
      directaActual = directaHorizontal[size_t(t)];
      difusaActual = difusaHorizontal[size_t(t)];
      azimutActual = azimutSolar[size_t(t)];
      alturaActual = 90.0f - cenitSolar[size_t(t)];
      // Mean of sky and air weighted by the view of the sky: Fs 0.5, sky 0 and air 20 give 10.
      const float Tr = Fs * cieloActual + (1.0f - Fs) * aire;
      float angulo = 0.0f, directa = 0.0f, directaV = 0.0f, directaVS = 0.0f;
      // Below 2 degrees the direct part stays 0. This also bounds the division by the sine of the
      // altitude, which at 2 degrees already multiplies by about 28.7.
      if (alturaActual >= 2.0f) {
        const Sol sol = vectorSol(azimutActual, alturaActual, gradosARadianes);
        const double c = sol.x * n.x + sol.y * n.y + sol.z * n.z;
        // With the sun behind the face both the direct radiation and the angle stay 0, so an angle
        // of 0 does not by itself mean normal incidence.
        if (c > 0.0) {
          // Rounding can push the product slightly above 1, where acos would give NaN.
          angulo = c >= 1.0 ? 0.0f : float(std::acos(c) / gradosARadianes);
          // Carries the radiation from the horizontal plane to the face. For a south wall with the
          // sun due south at 30 degrees, c is 0.866 and the sine 0.5, so R is about 1.73.
          const float R = float(std::fabs(c) / std::fabs(sol.z));
          const float f = conSombras == 1 ? FraccionSoleada(azimutActual, alturaActual, mm.superficie.data()) : 1.0f;
          directa = f * R * directaActual;
          if (esVentana) {
            // A window keeps two more direct series, one without any shade and one reduced by its
            // own table; neither depends on conSombras.
            directaV = R * directaActual;
            directaVS = FraccionSoleada(azimutActual, alturaActual, tablaVentana.data()) * R * directaActual;
          }
        }
      }
      const float global = directaActual + difusaActual;
      auto& T = hora;
      const size_t it = size_t(t);
      T[kDirecta][it] = directa;
      // The part of the view that is not sky sees ground reflecting the global radiation. With rg
      // 0.2, Fs 0.5, direct 300 and diffuse 100 this gives 0.2 * 0.5 * 400 + 0.5 * 100 = 90.
      T[kDifusa][it] = rg * (1.0f - Fs) * global + Fs * difusaActual;
      T[kAngulo][it] = angulo;
      T[kRadiante][it] = Tr;
      T[kAire][it] = aire;
      T[kHumedad][it] = humedadAbsoluta[it];
      T[kConveccion][it] = def.hcExt;
      T[kRadiacion][it] = coeficienteRadiativo(def, Tr, true);
      if (esVentana) {
        T[kDirectaVentana][it] = directaV;
        T[kDirectaVentanaSombra][it] = directaVS;
        // Same balance with the constant sky factor of the defaults instead of the one worked out
        // from the geometry.
        T[kDifusaVentanaConstante][it] = rg * (1.0f - FF) * global + FF * difusaActual;
        T[kDifusaVentana][it] = rg * (1.0f - Fv) * global + Fv * difusaActual;
      }
    }
    for (size_t k = 0; k < kNumSeries; ++k) tablas[k][size_t(i)] = guardaSerie(hora[k]);
  }
  calculadas = true;
  // No surface is selected yet: SeriesActuales returns an empty set until CalculaSuperficie
  // chooses one.
  superficieActual = -1;
}

// The reference points into the stored series, which the next Calcula clears.
const Excitacion::Tabla& Excitacion::DameSerie(Serie serie, int superficie) const {
  if (!calculadas) falla("Error en excitaciones: las series de las superficies no se han calculado");
  compruebaSuperficie(superficie);
  return tabla(serie, superficie);
}

// The index of a series equal to this one bit for bit, kept now if there is none.
int Excitacion::guardaSerie(const Tabla& serie) {
  // The hash only narrows the candidates and the byte comparison decides, so a collision cannot
  // merge two different series.
  std::vector<int>& iguales = seriesPorHuella[huellaBits(serie.data(), serie.size())];
  for (int k : iguales) {
    const Tabla& t = seriesGuardadas[size_t(k)];
    if (t.size() == serie.size() && (serie.empty() || std::memcmp(t.data(), serie.data(), serie.size() * sizeof(float)) == 0))
      return k;
  }
  seriesGuardadas.push_back(serie);
  // Kept by index, because the push above may move the stored tables.
  iguales.push_back(int(seriesGuardadas.size()) - 1);
  return iguales.back();
}

void Excitacion::CalculaSuperficie(int indice) {
  compruebaSuperficie(indice);
  // With everything calculated, choosing the surface is enough; SeriesActuales then reads the
  // stored series.
  if (calculadas) {
    superficieActual = indice;
    actualDeTablas = true;
    return;
  }
  // modoAntiguo is always 1: the method picks the variant.
  if (metodo == 1)
    CalculaSuperficieDirecto(indice);
  else
    CalculaSuperficieIndirecto(indice);
}

// Fills hour t of seriesVariante. The caller must already have sized those series and set the sky,
// radiation and sun members for the hour.
void Excitacion::horaVariante(int t, float aire, float humedad, const TablasComponentes& C, float fs,
                              const float n[3], bool conHrext) {
  const ValoresPorDefecto& def = entorno::defectos();
  const float Tr = fs * cieloActual + (1.0f - fs) * aire;
  float angulo = 0.0f, directa = 0.0f;
  if (alturaActual >= 2.0f) {
    const Sol sol = vectorSol(azimutActual, alturaActual, gradosARadianes);
    const double c = sol.x * n[0] + sol.y * n[1] + sol.z * n[2];
    if (c > 0.0) angulo = c >= 1.0 ? 0.0f : float(std::acos(c) / gradosARadianes);
    float k[3];
    ComponentesSoleadas(azimutActual, alturaActual, C, k);
    // Each component table is weighted by the size of the sun vector along its axis, and the sum
    // is divided by the vertical part to start from horizontal radiation.
    directa = float((k[0] * std::fabs(sol.x) + k[1] * std::fabs(sol.y) + k[2] * std::fabs(sol.z)) * directaActual /
                    std::fabs(sol.z));
  }
  const size_t it = size_t(t);
  seriesVariante[kDirecta][it] = directa;
  // Unlike in Calcula, no ground reflection is added here.
  seriesVariante[kDifusa][it] = difusaActual * fs;
  seriesVariante[kAngulo][it] = angulo;
  seriesVariante[kRadiante][it] = Tr;
  seriesVariante[kAire][it] = aire;
  seriesVariante[kHumedad][it] = humedad;
  seriesVariante[kConveccion][it] = def.hcExt;
  seriesVariante[kRadiacion][it] = coeficienteRadiativo(def, Tr, conHrext);
}

void Excitacion::CalculaSuperficieDirecto(int indice) {
  compruebaSuperficie(indice);
  const TablasComponentes* C = nullptr;
  // In the Plintovar mode the components already combined through the inverse take precedence over
  // the surface's own.
  if (plintovar && size_t(indice) < componentesInterreflejadas.size())
    C = &componentesInterreflejadas[size_t(indice)];
  else if (size_t(indice) < componentes.size())
    C = &componentes[size_t(indice)];
  // Reached when CalculaFactoresCielo has not prepared this surface.
  if (!C || size_t(indice) >= factoresCielo.size())
    falla(numeroc::formato("Error en excitaciones: faltan los factores de cielo de la superficie %d", indice));
  Punto pn;
  recinto->DameSuperficie(indice)->DameNormal(pn);
  const float n[3] = {pn.x, pn.y, pn.z};
  const float v = factoresCielo[size_t(indice)];
  const int horas = int(temperaturaExterior.size());
  for (auto& s : seriesVariante) s.assign(size_t(horas), 0.0f);
  for (int t = 0; t < horas; ++t) {
    cieloActual = temperaturaCielo[size_t(t)];
    directaActual = directaHorizontal[size_t(t)];
    difusaActual = difusaHorizontal[size_t(t)];
    azimutActual = azimutSolar[size_t(t)];
    alturaActual = 90.0f - cenitSolar[size_t(t)];
    // The air is passed as a constant 20.0, so both the air series and the radiant mean use it;
    // sky and humidity come from the weather.
    horaVariante(t, 20.0f, humedadAbsoluta[size_t(t)], *C, v, n, true);
  }
  superficieActual = indice;
  actualDeTablas = false;
}

void Excitacion::CalculaSuperficieIndirecto(int indice) {
  compruebaSuperficie(indice);
  // The variant couples the surfaces through the inverted inter-reflection matrix and
  // reads the text climate again: without either it would compute from nothing.
  if (!plintovar || inversaInterreflexion.empty())
    falla("Error en excitaciones: el método INDIRECTO necesita la matriz de interreflexiones (PROGRAM Plintovar)");
  if (EsClimaBinario(ficheroClima))
    falla("Error en excitaciones: el método INDIRECTO necesita un fichero de clima de texto: " + ficheroClima);
  const int ns = int(inversaInterreflexion.size());
  const size_t nv = size_t(nAzimut()) * size_t(nAltura());
  TablasComponentes C;
  float Fs = 0.0f;
  for (size_t k = 0; k < 3; ++k) C[k].assign(nv, 0.0f);
  for (int j = 0; j < ns; ++j) {
    // The same weight applies to the sky factor and to the three component tables, so they stay
    // consistent with each other.
    const float w = inversaInterreflexion[size_t(j)][size_t(indice)];
    Fs += w * factoresCielo[size_t(j)];
    for (size_t k = 0; k < 3; ++k)
      for (size_t p = 0; p < nv; ++p) C[k][p] += w * componentes[size_t(j)][k][p];
  }
  Punto pn;
  recinto->DameSuperficie(indice)->DameNormal(pn);
  const float n[3] = {pn.x, pn.y, pn.z};

  const std::string error = "Error en fichero " + ficheroClima;
  std::vector<std::string> lineas;
  if (!climatexto::LeeLineas(ficheroClima, lineas) || lineas.size() < 2) Global2::FallaFatal(error);
  const int horas = int(temperaturaExterior.size());
  // The first two lines are skipped and then the hours before the start: with a start hour of 24,
  // hour 0 reads index 26.
  const size_t primera = 2 + size_t(std::max(entorno::horaInicial(), 0));
  for (auto& s : seriesVariante) s.assign(size_t(horas), 0.0f);
  for (int t = 0; t < horas; ++t) {
    const size_t l = primera + size_t(t);
    // A file that ends before the last hour stops the run instead of leaving zeros.
    if (l >= lineas.size()) Global2::FallaFatal(error);
    const std::vector<double> v = climatexto::Numeros(lineas[l]);
    if (v.size() < 14) Global2::FallaFatal(error);
    cieloActual = float(v[4]);
    directaActual = float(v[5]);
    difusaActual = float(v[6]);
    // The sign is turned because vectorSol takes west as positive; the next line turns the zenith
    // angle into altitude.
    azimutActual = -float(v[11]);
    alturaActual = 90.0f - float(v[12]);
    horaVariante(t, 20.0f, 0.01f, C, Fs, n, false);
  }
  superficieActual = indice;
  actualDeTablas = false;
}

// Returns borrowed pointers, not copies. Those into seriesVariante are overwritten when a variant
// computes another surface, and those into the stored tables last until the next Calcula.
entorno::SeriesExterior Excitacion::SeriesActuales() const {
  entorno::SeriesExterior s;
  if (superficieActual < 0) return s;
  auto serie = [&](Serie k) -> const float* {
    const Tabla& t = actualDeTablas ? tabla(k, superficieActual) : seriesVariante[size_t(k)];
    // An empty series is handed over as null.
    return t.empty() ? nullptr : t.data();
  };
  // Without devices the window's own series are the surface's: it keeps them.
  const bool protegida = actualDeTablas && conProtecciones[size_t(superficieActual)];
  s.directa = serie(protegida ? kDirectaVentanaSombra : kDirecta);
  s.difusa = serie(protegida ? kDifusaVentana : kDifusa);
  s.angulo = serie(kAngulo);
  s.temperatura = serie(kAire);
  s.radiante = serie(kRadiante);
  s.conveccion = serie(kConveccion);
  s.radiacion = serie(kRadiacion);
  s.viento = velocidadViento.empty() ? nullptr : velocidadViento.data();
  return s;
}

void Excitacion::ConectaEntorno() {
  // One request both selects or computes the surface and returns its series, so the current
  // surface changes with each call.
  entorno::ponProveedorSuperficies([this](int indice) {
    CalculaSuperficie(indice);
    return SeriesActuales();
  });
  entorno::ponClasificadorCaras([this](const int* caras) { return ClasificaCaras(caras); });
  // entorno receives the addresses of these vectors, so the object must stay in place while it is
  // connected.
  entorno::ponClima({&temperaturaExterior, &humedadAbsoluta, &temperaturaCielo});
  entorno::ponRadiacionInterior(this);
  conectado = true;
}

}  // namespace motor

/*
 * Works out factors that turn horizontal irradiance into direct, diffuse and reflected irradiance
 * on a surface, then applies them hour by hour. The constructor fixes the sun directions, days
 * first and then their hours. TrazaSuperficie averages TrazaPunto over the surface's grid and
 * hands the means to the property object, from which RadiacionHoraria later reads and interpolates
 * them. TrazaPunto and ReflexionDifusa add into shared members, so one object can trace only one
 * point at a time. direccionesA and direccionesB must be filled beforehand, because a sample
 * outside its table is skipped.
 */
#include "engine/Radiacion.h"

#include <algorithm>
#include <cmath>

#include "engine/Global2.h"
#include "engine/PropRad.h"
#include "engine/PropRadVariables.h"
#include "engine/Rayo.h"
#include "engine/Recinto.h"
#include "engine/Superficie.h"
#include "engine/Vector3d.h"
#include "engine/possol.h"

namespace motor {

namespace {

constexpr double kGrados = 3.141592654 / 180.0;
// A transmission chain that goes on longer than this has met degenerate geometry.
constexpr int kMaximoTramos = 1000;

Punto unitario(const Punto& p) { return Vector3d(p).normalizado().aPunto(); }

// A surface without a normal yields the zero vector, so its cosine with any direction is 0 and it
// counts as facing nothing.
Punto normalDe(const Superficie* s) {
  std::optional<Punto> n = s->DameNormalNueva();
  return n ? *n : Punto{};
}

double productoEscalar(const Punto& a, const Punto& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

}  // namespace

// x is not limited to the interval: beyond either end the line is extended, which RadiacionHoraria
// relies on near sunrise and sunset.
float InterpolaLineal(float x1, float y1, float x2, float y2, float x) {
  if (x2 == x1) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

float InterpolaBilineal(float x1, float x2, float y1, float y2, float v11, float v12, float v21, float v22, float x,
                        float y) {
  const float u1 = InterpolaLineal(y1, v11, y2, v12, y);
  const float u2 = InterpolaLineal(y1, v21, y2, v22, y);
  return InterpolaLineal(x1, u1, x2, u2, x);
}

std::vector<std::array<float, 2>> Radiacion::DireccionesDifusas(int n) {
  std::vector<std::array<float, 2>> t;
  if (n <= 0) return t;
  // Built only to ask AjustaMalla for the ring layout; with both factors at 0 no distribution file
  // is read.
  PropRadVariables malla(1, "", "", 0.0f, 0.0f);
  int N = n, anillos = 0, sectores = 0;
  malla.AjustaMalla(&N, &anillos, &sectores);
  for (int a = 0; a < n; ++a) {
    if (a < 1 || sectores < 1 || anillos < 1) {
      t.push_back({90.0f, 0.0f});
      continue;
    }
    const int j = (a - 1) / sectores + 1, x = (a - 1) % sectores + 1;
    // Each ring is turned by a further fraction of a sector so that sectors do not line up. With 3
    // rings of 4 sectors, a = 6 is ring 2, sector 2: 90 + 30 = 120 degrees.
    const double azimut = (x - 1) * 360.0 / sectores + (j * 360.0 - 360.0) / (anillos * sectores);
    const double p = std::clamp(double(N - a) / N, 0.0, 1.0);
    t.push_back({float(std::asin(std::sqrt(p)) * 180.0 / 3.141592654), float(azimut)});
  }
  return t;
}

// At least two days and two hours per day are kept, because the spacings divide by nDias - 1 and
// nHoras - 1 and the interpolation needs a cell on both axes. With 5 days, 32 positions become 30
// (6 hours a day), and 3 become 10.
Radiacion::Radiacion(int a, int b, int dias, int* n, float lat) : nA(a), nB(b), nDias(std::max(dias, 2)), latitud(lat) {
  nSol = nDias * (std::max(*n, 0) / nDias);
  if (nSol < 2 * nDias) nSol = 2 * nDias;
  *n = nSol;
  nHoras = nSol / nDias;
  diaRepresentativo.assign(size_t(nDias), 0);
  posicionNormalizada.assign(size_t(nDias), 0.0f);
  sol.assign(size_t(nSol), Punto{});
  directa.assign(size_t(nSol), 0.0f);
  directaReflejada.assign(size_t(nSol), 0.0f);
  // The chosen days must exist before their sun directions are computed.
  EligeDias();
  CalculaDireccionesSol();
}

Radiacion::~Radiacion() = default;

float Radiacion::alturaMediodia(int mes, int dia) const {
  possol ps;
  float az = 0.0f, alt = 0.0f, cenit = 0.0f;
  ps.PosicionSolar(latitud, mes, dia, 12.0f, &az, &alt, &cenit);
  return alt;
}

// Works on a 365-day year with j from 0. For j = 171 five months have ended, the last at 151,
// which gives month 6 and day 171 - 151 + 1 = 21.
void Radiacion::DiaAFecha(int j, int* mes, int* dia) {
  static constexpr int kFin[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  int m = 0;
  while (m < 11 && kFin[m] <= j) ++m;
  *mes = m + 1;
  *dia = j - (m > 0 ? kFin[m - 1] : 0) + 1;
}

// Walks from 21 June to 22 December, while k runs down from the summer end, looking for the day
// whose normalised noon altitude is nearest each evenly spaced target. The extra day after 21
// December lets that date itself be chosen, since a day is accepted only once its successor has
// been compared.
void Radiacion::EligeDias() {
  const float a12 = alturaMediodia(12, 21), a6 = alturaMediodia(6, 21);
  for (int k = 0; k < nDias; ++k) posicionNormalizada[size_t(k)] = float(k) / float(nDias - 1);
  int k = nDias - 1;
  float previo = 1e10f;
  for (int j = 171; j <= 355 && k >= 0; ++j) {
    int mes = 0, dia = 0;
    DiaAFecha(j, &mes, &dia);
    const float c = (alturaMediodia(mes, dia) - a12) / (a6 - a12);
    const float t = posicionNormalizada[size_t(k)];
    // The previous day wins when it is at least as close as the current one. For target 0.5,
    // positions 0.504 then 0.495 select the first, and 0.504 replaces the target so that
    // interpolation uses the real position.
    if (std::fabs(previo - t) <= std::fabs(c - t)) {
      posicionNormalizada[size_t(k)] = previo;
      diaRepresentativo[size_t(k)] = j - 1;
      // The huge value makes the next comparison fail, so one is never picked straight after a
      // match.
      previo = 1e10f;
      --k;
    } else {
      previo = c;
    }
  }
}

// Moves the solar components into the x east, y north, z up frame; unit length is needed because
// later products with normals are used as cosines.
void Radiacion::VectorSol(int indice, float p, float q, float r) {
  sol[size_t(indice)] = unitario(Punto{-q, -p, r});
}

void Radiacion::CalculaDireccionesSol() {
  possol ps;
  for (int d = 0; d < nDias; ++d) {
    int mes = 0, dia = 0;
    DiaAFecha(diaRepresentativo[size_t(d)], &mes, &dia);
    float salida = 0.0f, puesta = 0.0f;
    ps.SalidaPuesta(latitud, mes, dia, &salida, &puesta);
    for (int h = 0; h < nHoras; ++h) {
      // Hours cover 10 % to 90 % of the daylight. With 5 hours and daylight from 6 to 18 they are
      // 7.2, 9.6, 12, 14.4 and 16.8. RadiacionHoraria rebuilds this same grid, so both must change
      // together.
      const float hora = salida + (puesta - salida) * (h * 0.8f / float(nHoras - 1) + 0.1f);
      float p = 0.0f, q = 0.0f, r = 0.0f;
      ps.VectorSolar(latitud, mes, dia, hora, &p, &q, &r);
      VectorSol(d * nHoras + h, p, q, r);
    }
  }
}

float Radiacion::DameTransmitancia(Superficie* s, float coseno) const {
  PropRad* p = PropRad::DameDe(s);
  return p ? p->DameTransmitancia(coseno) : 0.0f;
}

float Radiacion::DameReflectancia(Superficie* s, float coseno) const {
  PropRad* p = PropRad::DameDe(s);
  return p ? p->DameReflectancia(coseno) : 0.0f;
}

// Asks the enclosures in the order A, B, C and returns the first hit, so the order of the
// arguments to TrazaSuperficie matters. With no hit the index stays -1, which is what EsCielo
// tests.
Radiacion::Impacto Radiacion::Intersecta(const Rayo& rayo) const {
  Impacto r;
  for (Recinto* recinto : {recintoA, recintoB, recintoC}) {
    if (!recinto || (recinto->NumeroSuperficies() == 0 && recinto->NumeroGrupos() == 0)) continue;
    Punto p;
    int cara = -1, grupo = -1;
    if (!recinto->IntersectaRayo(rayo, p, cara, grupo)) continue;
    // The face number counts within the list that was hit, either the enclosure's own surfaces or
    // those of one group.
    const Recinto* lista = grupo == Recinto::kGrupoPropio ? recinto : recinto->DameGrupo(grupo);
    Superficie* s = lista ? lista->DameSuperficie(cara) : nullptr;
    if (!s) continue;
    r.superficie = s;
    r.punto = p;
    r.indice = cara;
    return r;
  }
  return r;
}

bool Radiacion::RayoHacia(Superficie* superficie, const Punto& punto, const Punto& s, Rayo& rayo,
                          float* coseno) const {
  const float c = float(productoEscalar(normalDe(superficie), s));
  // Written before the refusal below, so a caller has the cosine even when no ray is made.
  if (coseno) *coseno = c;
  // A direction behind the surface is accepted only if the surface transmits.
  if (!(c > 0.0f) && !(DameTransmitancia(superficie, c) > 0.0f)) return false;
  rayo.origen = punto;
  rayo.direccion = unitario(s);
  rayo.valido = 1;
  return true;
}

bool Radiacion::RayoMuestra(Superficie* superficie, const Punto& punto, int conjunto, int k, Rayo& rayo) const {
  const auto& tabla = conjunto == 0 ? direccionesA : direccionesB;
  if (k < 0 || k >= int(tabla.size())) return false;
  float altura = tabla[size_t(k)][0], azimut = tabla[size_t(k)][1];
  // A transmitting surface replaces the table's angles with the patch direction of its own
  // property object; k must still lie inside the table.
  if (DameTransmitancia(superficie) != 0.0f) {
    if (PropRad* p = PropRad::DameDe(superficie))
      p->DireccionPatch(k, conjunto == 0 ? nA : nB, &altura, &azimut);
  }
  const double a = altura * kGrados, z = azimut * kGrados;
  const Punto local{float(std::cos(a) * std::cos(z)), float(std::cos(a) * std::sin(z)), float(std::sin(a))};
  std::optional<Punto> g = superficie->AGlobalesNueva(local);
  if (!g) return false;
  rayo.origen = punto;
  rayo.direccion = unitario(*g);
  rayo.valido = 1;
  return true;
}

float Radiacion::FactorDirecto(Superficie* superficie, const Punto& s) const {
  if (!(s.z > 0.0f)) return 0.0f;
  float c = float(productoEscalar(normalDe(superficie), s));
  if (c <= 0.0f && DameTransmitancia(superficie, c) == 0.0f) c = 0.0f;
  return c / s.z;
}

// Follows one unchanged direction through successive transparent surfaces, multiplying the weight
// by each transmittance: 0.8 then 0.5 leaves 0.4 of peso if the sky is reached. An opaque surface
// gives 0. On false, resultado has not been written.
bool Radiacion::Transmite(float tau, Superficie* superficie, const Punto& punto, const Punto& s, float peso,
                          float* resultado) const {
  Superficie* actual = superficie;
  Punto desde = punto;
  float w = peso;
  for (int tramo = 0; tramo < kMaximoTramos; ++tramo) {
    Rayo rayo;
    if (!RayoHacia(actual, desde, s, rayo, nullptr)) return false;
    w = tau * w;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      *resultado = w;
      return true;
    }
    const float t2 = DameTransmitancia(imp.superficie);
    if (!(t2 > 0.0f)) {
      *resultado = 0.0f;
      return true;
    }
    tau = t2;
    actual = imp.superficie;
    desde = imp.punto;
  }
  *resultado = 0.0f;
  return true;
}

// Ends in one of three ways: at the sky, with null and indice -1; at an opaque reflecting surface,
// which is returned with its point and weight; or with null and the outputs untouched. Callers
// therefore start indice at a value other than -1.
Superficie* Radiacion::TransmiteYRefleja(float tau, Superficie* superficie, const Punto& punto, Punto* puntoFinal,
                                         const Punto& s, float peso, float* resultado, int profundidad, int c,
                                         float d, int* indice, int profundidadMaxima) {
  Superficie* actual = superficie;
  Punto desde = punto;
  float w = peso;
  for (int tramo = 0; tramo < kMaximoTramos; ++tramo) {
    Rayo rayo;
    if (!RayoHacia(actual, desde, s, rayo, nullptr)) return nullptr;
    w = tau * w;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      *resultado = w;
      *indice = -1;
      return nullptr;
    }
    const float t2 = DameTransmitancia(imp.superficie);
    const float r2 = DameReflectancia(imp.superficie);
    if (t2 > 0.0f) {
      if (r2 > 0.0f) ReflexionDifusa(imp.superficie, imp.punto, w, profundidad, c, d, profundidadMaxima);
      tau = t2;
      actual = imp.superficie;
      desde = imp.punto;
      continue;
    }
    if (r2 > 0.0f) {
      *resultado = w;
      *puntoFinal = imp.punto;
      *indice = imp.indice;
      return imp.superficie;
    }
    return nullptr;
  }
  return nullptr;
}

// Adds the light one point reflects to directaReflejada and difusaReflejada, calling itself for
// surfaces its samples meet. The depth is raised first, so a maximum of 0 allows no reflection at
// all.
void Radiacion::ReflexionDifusa(Superficie* superficie, const Punto& punto, float peso, int profundidad, int c,
                                float d, int profundidadMaxima) {
  ++profundidad;
  if (profundidad > profundidadMaxima) return;
  // d is the number of sample paths sharing the result. With nA = 100 and nB = 20 it is 100 at the
  // first level and 2000 at the second.
  if (profundidad > 1) d = d * float(c);
  const float rho = DameReflectancia(superficie);
  const float r = peso * rho;
  for (int k = 0; k < nSol; ++k) {
    const Punto& s = sol[size_t(k)];
    Rayo rayo;
    float coseno = 0.0f;
    // RayoHacia also admits directions behind a transmitting surface, but reflected sun must
    // arrive from the front, hence the second test.
    if (!RayoHacia(superficie, punto, s, rayo, &coseno) || !(coseno > 0.0f)) continue;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      directaReflejada[size_t(k)] += FactorDirecto(superficie, s) * r / d;
    } else {
      const float t = DameTransmitancia(imp.superficie);
      float o = 0.0f;
      if (t > 0.0f && Transmite(t, imp.superficie, imp.punto, s, FactorDirecto(superficie, s) * r, &o))
        directaReflejada[size_t(k)] += o / d;
    }
  }
  float acumulado = 0.0f;
  for (int j = 0; j < nB; ++j) {
    Rayo rayo;
    if (!RayoMuestra(superficie, punto, 1, j, rayo)) continue;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      acumulado += r;
      continue;
    }
    const float t = DameTransmitancia(imp.superficie);
    if (t > 0.0f) {
      float o = 0.0f;
      int indice = 0;
      Punto p2;
      // Traced with weight 1, so o is the path's transmittance alone and r is applied to it
      // afterwards.
      Superficie* refleja = TransmiteYRefleja(t, imp.superficie, imp.punto, &p2, rayo.direccion, 1.0f, &o,
                                              profundidad, nB, d, &indice, profundidadMaxima);
      if (indice == -1)
        acumulado += r * o;
      else if (refleja)
        ReflexionDifusa(refleja, p2, r * o, profundidad, nB, d, profundidadMaxima);
    }
    // A surface that reflects nothing would add nothing from its own reflection.
    if (r > 0.0f && DameReflectancia(imp.superficie) > 0.0f)
      ReflexionDifusa(imp.superficie, imp.punto, r, profundidad, nB, d, profundidadMaxima);
  }
  difusaReflejada += acumulado / (d * float(nB));
}

// Leaves the factors of one point in the members, which are cleared first because the reflections
// only ever add to them.
void Radiacion::TrazaPunto(Superficie* superficie, const Punto& punto, int profundidadMaxima) {
  std::fill(directa.begin(), directa.end(), 0.0f);
  std::fill(directaReflejada.begin(), directaReflejada.end(), 0.0f);
  cielo = 0.0f;
  difusaReflejada = 0.0f;
  for (int k = 0; k < nSol; ++k) {
    const Punto& s = sol[size_t(k)];
    Rayo rayo;
    if (!RayoHacia(superficie, punto, s, rayo, nullptr)) continue;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      directa[size_t(k)] = FactorDirecto(superficie, s);
    } else {
      const float t = DameTransmitancia(imp.superficie);
      float o = 0.0f;
      if (t > 0.0f && Transmite(t, imp.superficie, imp.punto, s, FactorDirecto(superficie, s), &o))
        directa[size_t(k)] = o;
    }
  }
  if (nA <= 0) return;
  for (int j = 0; j < nA; ++j) {
    Rayo rayo;
    if (!RayoMuestra(superficie, punto, 0, j, rayo)) continue;
    const Impacto imp = Intersecta(rayo);
    if (EsCielo(imp)) {
      cielo += 1.0f;
      continue;
    }
    const float t = DameTransmitancia(imp.superficie);
    const float rho = DameReflectancia(imp.superficie);
    if (t > 0.0f) {
      float o = 0.0f;
      int indice = 0;
      Punto p2;
      Superficie* refleja = TransmiteYRefleja(t, imp.superficie, imp.punto, &p2, rayo.direccion, 1.0f, &o, 0, nA,
                                              float(nA), &indice, profundidadMaxima);
      if (indice == -1)
        cielo += o;
      else if (rho > 0.0f && refleja)
        ReflexionDifusa(refleja, p2, o, 0, nA, float(nA), profundidadMaxima);
    }
    // Independent of the transmission branch: a surface that both transmits and reflects
    // contributes in both ways.
    if (rho > 0.0f) ReflexionDifusa(imp.superficie, imp.punto, 1.0f, 0, nA, float(nA), profundidadMaxima);
  }
  // Turns the tally into a share of the hemisphere: 60 clear samples of 80 give 0.75.
  // difusaReflejada needs no such step, as ReflexionDifusa already divides.
  cielo /= float(nA);
}

void Radiacion::TrazaSuperficie(Superficie* superficie, Recinto* a, Recinto* b, Recinto* c, int profundidadMaxima) {
  recintoA = a;
  recintoB = b;
  recintoC = c;
  nSupA = a ? a->NumeroSuperficies() : 0;
  nSupB = b ? b->NumeroSuperficies() : 0;
  nSupC = c ? c->NumeroSuperficies() : 0;
  PropRad* prop = PropRad::DameDe(superficie);
  if (!superficie || !prop) Global2::FallaFatal("Error en la radiación: superficie sin propiedades radiativas");
  int nx = 0, ny = 0;
  superficie->DivideMalla(float(std::max(prop->DameNumeroPuntos(), 1)), nx, ny);
  nx = std::max(nx, 1);
  ny = std::max(ny, 1);
  prop->PonMalla(nx * ny, nx, ny, nSol, nSupA + nSupB + nSupC);
  float sumaCielo = 0.0f, sumaDifusa = 0.0f;
  std::vector<float> sumaDirecta(size_t(nSol), 0.0f), sumaReflejada(size_t(nSol), 0.0f);
  for (int r = 0; r < ny; ++r)
    for (int col = 0; col < nx; ++col) {
      std::optional<Punto> p = superficie->PuntoMallaNuevo(r, ny, col, nx);
      if (!p) continue;
      TrazaPunto(superficie, *p, profundidadMaxima);
      sumaCielo += cielo;
      sumaDifusa += difusaReflejada;
      for (int k = 0; k < nSol; ++k) {
        sumaDirecta[size_t(k)] += directa[size_t(k)];
        sumaReflejada[size_t(k)] += directaReflejada[size_t(k)];
      }
    }
  const float n = float(nx * ny);
  for (int k = 0; k < nSol; ++k) {
    sumaDirecta[size_t(k)] /= n;
    sumaReflejada[size_t(k)] /= n;
  }
  prop->PonDatosMalla(sumaCielo / n, sumaDirecta.data(), sumaDifusa / n, sumaReflejada.data());
}

// The outputs are zeroed first, so every early return leaves usable values. The diffuse parts are
// set before the sun is considered and remain when the direct parts stay 0.
void Radiacion::RadiacionHoraria(Superficie* superficie, int mes, int dia, float hora, float directaHorizontal,
                                 float difusaHorizontal, float* rd, float* rrd, float* rdif, float* rrdif) {
  *rd = *rrd = *rdif = *rrdif = 0.0f;
  PropRad* prop = PropRad::DameDe(superficie);
  const PropRad::DatosMalla* datos = prop ? prop->DameDatosMalla() : nullptr;
  if (!datos) return;
  *rdif = datos->cielo * difusaHorizontal;
  *rrdif = difusaHorizontal * datos->difusaReflejada;

  const float a12 = alturaMediodia(12, 21), a6 = alturaMediodia(6, 21);
  const float pos = (alturaMediodia(mes, dia) - a12) / (a6 - a12);
  int i = -1;
  // Takes the highest representative day strictly below pos, then limits it so that row i + 1
  // exists. With positions 0, 0.5 and 1, pos = 0.7 gives i = 1, and so does pos = 1.
  for (int k = nDias - 1; k >= 0; --k)
    if (pos > posicionNormalizada[size_t(k)]) {
      i = k;
      break;
    }
  if (i < 0) i = 0;
  if (i > nDias - 2) i = nDias - 2;

  possol ps;
  float salida = 0.0f, puesta = 0.0f;
  ps.SalidaPuesta(latitud, mes, dia, &salida, &puesta);
  if (!(puesta > salida)) return;
  const float f = (hora - salida) / (puesta - salida);
  // Outside daylight there is no direct sun.
  if (f <= 0.0f || f >= 1.0f) return;
  const float paso = 0.8f / float(nHoras - 1);
  int j = 1;
  while (j < nHoras - 1 && f >= 0.1f + j * paso) ++j;
  // j is the upper hour of the cell. With 5 hours the step is 0.2, so f = 0.35 gives j = 2 between
  // 0.3 and 0.5. Below 0.1 or above 0.9 the end cell is extrapolated.
  const float f0 = 0.1f + (j - 1) * paso, f1 = 0.1f + j * paso;
  const float x1 = posicionNormalizada[size_t(i)], x2 = posicionNormalizada[size_t(i + 1)];
  // The tables are indexed like sol, day times nHoras plus hour, so the four corners are hours j -
  // 1 and j of days i and i + 1.
  auto valor = [&](const std::vector<float>& T) {
    const float v = InterpolaBilineal(x1, x2, f0, f1, T[size_t(i * nHoras + j - 1)], T[size_t(i * nHoras + j)],
                                      T[size_t((i + 1) * nHoras + j - 1)], T[size_t((i + 1) * nHoras + j)], pos, f);
    return v > 0.0f ? v : 0.0f;  // negative or undefined counts as 0
  };
  *rrd = directaHorizontal * valor(datos->directaReflejada);
  *rd = directaHorizontal * valor(datos->directa);
}

}  // namespace motor

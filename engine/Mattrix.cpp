/*
 * Samples how much of a surface is free towards a grid of directions over its half space, then
 * interpolates that grid for sun positions. llena sends rays from points on the surface along each
 * direction that DireccionParche gives and stores the unblocked fraction. Interpola reads the same
 * grid, so CalculaMatriz or CalculaMatrizPuntos has to come first, for the same surface.
 * AplicaProtecciones works the shading devices into the grid before tabulating it.
 */
#include "engine/Mattrix.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NumeroC.h"
#include "engine/Global2.h"
#include "engine/Rayo.h"
#include "engine/Recinto.h"
#include "engine/SombraVentana.h"
#include "engine/Superficie.h"
#include "engine/Vector3d.h"

namespace motor {

namespace {

constexpr double kMedioPi = 1.5707963268;
constexpr double kDosPi = 360.0 * 0.01745329252;
constexpr double kGradosARadianes = 0.01745329251994;

// Azimuth from south (west positive) and altitude, degrees, to a global unit vector.
Vector3d direccionSolar(double azimut, double altura) {
  // South is -y and west is -x: azimuth 90 at altitude 0 gives (-1, 0, 0).
  const double a = azimut * kGradosARadianes, b = altura * kGradosARadianes;
  return {-std::cos(b) * std::sin(a), -std::cos(b) * std::cos(a), std::sin(b)};
}

std::string superficieInvalida(int indice) {
  return numeroc::formato("Error en la matriz de cielo: no existe la superficie %d", indice);
}

}  // namespace

Mattrix::Mattrix() {
  if (const Global2* g = Global2::DameInstancia()) directorios = g->directorios;
}

Mattrix::~Mattrix() = default;

Superficie& Mattrix::superficieDe(int indice) const {
  Superficie* s = recinto ? recinto->DameSuperficie(indice) : nullptr;
  if (!s) Global2::FallaFatal(superficieInvalida(indice));
  return *s;
}

void Mattrix::CalculaMatriz(int alturas, int azimuts, int superficie) {
  nAltura = alturas;
  nAzimut = azimuts;
  LlenaMatriz(superficie);
}

void Mattrix::CalculaMatrizPuntos(int alturas, int azimuts, int superficie, int nPuntos) {
  nAltura = alturas;
  nAzimut = azimuts;
  LlenaMatrizPuntos(superficie, nPuntos);
}

void Mattrix::LlenaMatriz(int superficie) { llena(superficie, 9, 0.0f); }

void Mattrix::LlenaMatrizPuntos(int superficie, int nPuntos) { llena(superficie, nPuntos, 1.0f); }

void Mattrix::llena(int superficie, int n, float sinPuntos) {
  // Both angular steps divide by the count minus one.
  if (nAltura < 2 || nAzimut < 2)
    Global2::FallaFatal("Error en la matriz de cielo: se necesitan al menos 2 filas y 2 columnas");
  Superficie& s = superficieDe(superficie);
  s.Prepara();
  s.Area();
  puntos.clear();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      Punto p;
      if (s.PuntoMalla(p, r, n, c, n)) puntos.push_back(p);
    }
  // This value stays when no mesh point falls on the surface: 0 from LlenaMatriz, 1 from
  // LlenaMatrizPuntos.
  matriz.assign(size_t(nAltura) * size_t(nAzimut), sinPuntos);
  if (puntos.empty()) return;
  IndiceRecinto::Haz haz;
  // A beam pays for itself over many rays; a single ray walks the tree and stops at its
  // first hit.
  const bool conHaz = puntos.size() > 1;
  for (int i = 0; i < nAltura; ++i)
    for (int j = 0; j < nAzimut; ++j) {
      Punto d;
      DireccionParche(d, i, j, superficie);
      int libres = 0;
      if (indice && conHaz) {
        indice->PreparaHaz(d, puntos, haz);
        if (indice->Despejado(haz)) {
          matriz[size_t(j + i * nAzimut)] = 1.0f;  // every point of puntos is free
          continue;
        }
      }
      for (const Punto& p : puntos) {
        Rayo rayo;
        rayo.valido = 1;
        rayo.origen = p;
        rayo.direccion = d;
        bool tapado;
        if (indice) {
          tapado = conHaz ? indice->HayInterseccion(rayo, haz) : indice->HayInterseccion(rayo);
        } else {
          Punto choque;
          int cara = -1;
          tapado = recinto->Intersecta(rayo, choque, cara);
        }
        if (!tapado) ++libres;
      }
      matriz[size_t(j + i * nAzimut)] = float(libres) / float(puntos.size());
    }
}

// Rows rise from the surface's plane to its normal and columns turn around that normal. With 10
// rows the step is 10 degrees and row 0 sits at 0.1. The last column is a full turn from the first
// and points the same way, so Interpola needs no wrap-around.
void Mattrix::DireccionParche(Punto& d, int fila, int columna, int superficie) const {
  const double paso = kMedioPi / (nAltura - 1);
  // The first row leaves the plane slightly so that its rays can miss the surface's
  // neighbours in that plane.
  const double alfa = fila == 0 ? 0.01 * paso : paso * fila;
  const double fi = 2.0 * M_PI / (nAzimut - 1) * columna;
  const Punto local{float(std::cos(alfa) * std::cos(fi)), float(std::cos(alfa) * std::sin(fi)),
                    float(std::sin(alfa))};
  Punto g;
  superficieDe(superficie).AGlobales(g, local);
  d = Vector3d(g).normalizado().aPunto();
}

float Mattrix::Interpola(float azimut, float altura, int superficie) const {
  if (matriz.empty()) Global2::FallaFatal("Error en la matriz de cielo: matriz sin calcular");
  const Superficie& s = superficieDe(superficie);
  const Vector3d d = direccionSolar(azimut, altura);
  Punto pn, pu, pw;
  s.DameNormal(pn);
  s.AGlobales(pu, Punto{1, 0, 0});
  s.AGlobales(pw, Punto{0, 1, 0});
  const double x = Vector3d(pn).punto(d);
  if (x <= -0.00001) return 0.0f;
  const double h = Vector3d(pu).punto(d), v = Vector3d(pw).punto(d);
  // atan covers half a turn, so the signs of h and v restore the rest: h = -1 and v = 1 give pi -
  // pi/4, or 135 degrees. Along the normal the angle is undefined and a fixed value is used.
  double g;
  if (std::fabs(h) < 0.00001 && std::fabs(v) < 0.00001)
    g = kMedioPi;
  else if (h > 0 && v > 0)
    g = std::atan(v / h);
  else if (h < 0 && v != 0)
    g = M_PI + std::atan(v / h);
  else if (h < 0)
    g = M_PI;
  else if (h > 0)
    g = kDosPi + std::atan(v / h);
  else
    g = v > 0 ? kMedioPi : 3.0 * kMedioPi;
  const double e = std::asin(std::clamp(x, -1.0, 1.0));

  const double pasoFi = kDosPi / (nAzimut - 1), pasoAlfa = kMedioPi / (nAltura - 1);
  // Each loop stops at the first node not below the angle and then steps back one: with 10-degree
  // steps, g = 25 degrees stops at 3 and K becomes 2. K is then held low enough for column K + 1
  // to exist.
  int K = 0;
  while (K < nAzimut && K * pasoFi < g) ++K;
  if (g != 0.0) --K;
  int L = 0;
  while (L < nAltura && L * pasoAlfa < e) ++L;
  if (e > 0.0) --L;
  K = std::clamp(K, 0, nAzimut - 2);
  L = std::clamp(L, 0, nAltura - 1);
  const int total = nAltura * nAzimut;
  // From the last row, L + 1 lies outside the matrix; the 1.0 avoids reading there and goes
  // unused, since the function then returns f alone.
  auto m = [&](int fila, int col) {
    const int k = col + fila * nAzimut;
    return k >= total ? 1.0 : double(matriz[size_t(k)]);
  };
  const double f = m(L, K), e1 = m(L, K + 1), d1 = m(L + 1, K + 1), c1 = m(L + 1, K);
  if (L + 1 == nAltura) return float(f);
  const double t = (e - L * pasoAlfa) / pasoAlfa;
  const double abajo = f + (c1 - f) * t, arriba = e1 + (d1 - e1) * t;
  return float(abajo + (g - K * pasoFi) * (arriba - abajo) / pasoFi);
}

// Altitude varies fastest here, whereas in matriz azimuth does. nAz and nAlt must be at least 2,
// because the steps divide by one less.
void Mattrix::TablaSoleada(std::vector<float>& tabla, int nAz, int nAlt, int superficie) const {
  tabla.assign(size_t(nAz) * size_t(nAlt), 0.0f);
  for (int i = 0; i < nAz; ++i)
    for (int j = 0; j < nAlt; ++j)
      tabla[size_t(j + nAlt * i)] = Interpola(360.0f / (nAz - 1) * i, 90.0f / (nAlt - 1) * j, superficie);
}

void Mattrix::TablasComponentes(std::array<std::vector<float>, 3>& tablas, int nAz, int nAlt,
                                int superficie) const {
  Superficie& s = superficieDe(superficie);
  s.Prepara();
  Punto n;
  s.DameNormal(n);
  // The weights are the sizes of the normal's components: a south-facing wall, with normal (0, -1,
  // 0), fills the second table alone.
  const float eje[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
  const float pasoAz = 360.0f / float(nAz - 1), pasoAlt = 90.0f / float(nAlt - 1);
  for (auto& t : tablas) t.assign(size_t(nAz) * size_t(nAlt), 0.0f);
  for (int i = 0; i < nAz; ++i)
    for (int j = 0; j < nAlt; ++j) {
      const float v = Interpola(float(i) * pasoAz, float(j) * pasoAlt, superficie);
      for (int k = 0; k < 3; ++k) tablas[size_t(k)][size_t(j + nAlt * i)] = v * eje[k];
    }
}

void Mattrix::AplicaProtecciones(std::vector<float>& salida, int superficie, const RegistroVentana& v) {
  const float W = v[0], H = v[1];
  // The order is the one SombraVentana receives. Some entries are what remains after an offset and
  // the window's size: v[6] = 2.4, v[2] = 0.3 and W = 1.5 give 0.6.
  const float par[kParametrosSombraVentana] = {
      W,     H,    v[15], v[4],  0.0f,  v[3], v[2],  v[6] - v[2] - W,   v[5],  v[9],
      v[7],  -v[8], v[10] - v[8] - H, 90.0f, v[13], v[11], -v[12], v[14] - v[12] - H, 90.0f};
  for (int i = 0; i < nAltura; ++i)
    for (int j = 0; j < nAzimut; ++j) {
      float& m = matriz[size_t(j + i * nAzimut)];
      // Patches already partly blocked keep their fraction. The matrix is changed in place, so
      // another set of protections needs a newly calculated one.
      if (m == 1.0f) m = FraccionProtecciones(par, i, j, superficie);
    }
  TablaSoleada(salida, nAzimut, nAltura, superficie);
}

float Mattrix::FraccionProtecciones(const float* parametros, int fila, int columna, int superficie) const {
  Punto pd, pn;
  DireccionParche(pd, fila, columna, superficie);
  superficieDe(superficie).DameNormal(pn);
  const Vector3d d(pd), n(pn);
  const double zw = n.punto(d);
  // e is the horizontal length of the normal, and arriba points up the slope: normal (0, -1, 0)
  // gives (0, 0, 1). A horizontal surface has no slope, so a fixed direction within its plane is
  // used.
  const double e = std::sqrt(n.x * n.x + n.y * n.y);
  const Vector3d arriba = e != 0.0 ? Vector3d(-n.z * n.x / e, -n.z * n.y / e, e)
                                   : Vector3d(std::sqrt(0.5), std::sqrt(0.5), 0.0);
  const double yw = arriba.punto(d);
  // The unit length gives the size of xw but not its sign. Near 1 the root is replaced by 0, since
  // rounding could make its argument negative.
  double xw = zw * zw + yw * yw <= 0.9999 ? std::sqrt(1.0 - zw * zw - yw * yw) : 0.0;
  // The side the sun stands on decides which fin shades: the window's x axis is up × n,
  // so the left fin (negative x, on the left seen from outside) shades suns from the left.
  if (arriba.cruz(n).punto(d) < 0.0) xw = -xw;
  float f = 0.0f;
  SombraVentana(float(xw), float(yw), float(zw), parametros, &f);
  return f;
}

}  // namespace motor

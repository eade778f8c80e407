/*
 * Computes how much light a slatted blind lets through, by following it in the gap between two
 * neighbouring slats. PonOrientacion comes first: it sets the window azimuth, solves the diffuse
 * case and fills a table of beam values for seven days from December to June. For each sun
 * position, the geometry step stores the lit slat length and the share of beam that passes
 * untouched, and these fields select and feed a four- or six-surface enclosure solved as a small
 * linear system. DameTransmitanciaDirecta then interpolates the table by noon sun height and by
 * fraction of daylight.
 */
#include "engine/lamas.h"

#include <algorithm>
#include <cmath>

#include "engine/EntornoMotor.h"
#include "engine/Global2.h"

namespace motor {

namespace {

constexpr double kRad = 0.017453292;
constexpr double kPi = 3.14159265358979;

double distancia(const double a[2], const double b[2]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Gaussian elimination with partial pivoting on a small dense system; x = b on entry.
void resuelve(int n, double m[4][4], double x[4]) {
  for (int c = 0; c < n; ++c) {
    // The row with the largest entry in this column becomes the pivot, which avoids dividing by a
    // zero or tiny diagonal. Only the top left n by n part of the matrix is used.
    int piv = c;
    for (int i = c + 1; i < n; ++i)
      if (std::fabs(m[i][c]) > std::fabs(m[piv][c])) piv = i;
    if (piv != c) {
      for (int j = 0; j < n; ++j) std::swap(m[c][j], m[piv][j]);
      std::swap(x[c], x[piv]);
    }
    if (std::fabs(m[c][c]) < 1e-300) continue;  // cannot happen for ρ + τ ≤ 1
    for (int i = c + 1; i < n; ++i) {
      const double f = m[i][c] / m[c][c];
      for (int j = c; j < n; ++j) m[i][j] -= f * m[c][j];
      x[i] -= f * x[c];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    double s = x[i];
    for (int j = i + 1; j < n; ++j) s -= m[i][j] * x[j];
    x[i] = std::fabs(m[i][i]) < 1e-300 ? 0.0 : s / m[i][i];
  }
}

float lerp(float x0, float x1, float y0, float y1, float x) {
  // Coinciding nodes return y0 instead of dividing by zero. An x outside the nodes is
  // extrapolated, not clamped.
  return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// The interval k - 1, k of an ascending list that holds x, clamped to the ends.
int intervalo(const float* nodos, int n, float x) {
  // The result lies between 1 and n - 1, so k - 1 is a valid index; n must be at least 2. With
  // nodes 0, 0.5 and 1, x = 0.5 gives 2, because a node belongs to the interval it opens.
  int k = 1;
  while (k < n - 1 && nodos[k] <= x) ++k;
  return k;
}

}  // namespace

// The division is between integers, so 72 points give 10 per day. The minimum of 2 is needed
// because CalculaTabla divides by n - 1 and the interpolation needs two nodes.
lamas::lamas(float w, float s, float phi, float lat, int puntos, float tau, float rho, bool vert)
    : anchoLama(w), distanciaLamas(s), anguloLama(phi), latitud(lat), reflectancia(rho),
      transmitancia(tau), vertical(vert), numeroPuntos(std::max(puntos / kDias, 2)) {
  sol.gradosARadianes = 0.0174532925199433;
  sol.pi = 3.141592654;
}

void lamas::PonOrientacion(float azimut) {
  acimutVentana = azimut - 180.0f;
  sol = possol();
  // The fresh possol has lost the constants set in the constructor, so they are set again before
  // the tables use it.
  sol.gradosARadianes = 0.0174532925199433;
  sol.pi = 3.141592654;
  transmitanciaDifusa = CalculaDifusa();
  CalculaTabla();
}

// ---- Geometry of one sun position ----

static bool solDelante(double beta, double gamma) {
  if (beta < 0.0 || beta > kPi / 2) return false;
  // gamma is a plain difference of azimuths and may lie a full turn away, so the same front
  // half-plane is tested three times: 350 degrees counts as -10.
  return (gamma > -kPi / 2 && gamma < kPi / 2) || (gamma > 3 * kPi / 2 && gamma <= 2 * kPi) ||
         (gamma >= -2 * kPi && gamma < -3 * kPi / 2);
}

float lamas::GeometriaHorizontal() {
  const double beta = (90.0 - cenitSol) * kRad, gamma = (acimutSol - acimutVentana) * kRad;
  const double phi = anguloLama * kRad, w = anchoLama, s = distanciaLamas;
  longitudIluminada = fraccionDirecta = 0.0f;
  if (!solDelante(beta, gamma)) return 0.0f;
  const double D = std::sin(beta) + std::tan(phi) * std::cos(beta) * std::cos(gamma);
  // The rays run parallel to the slats: the whole beam passes and x, y would divide by zero.
  if (D == 0.0) {
    fraccionDirecta = 1.0f;
    longitudIluminada = anchoLama;
    return 0.0f;
  }
  const double x = -s * std::cos(beta) * std::cos(gamma) / D;
  const double y = s * std::cos(beta) * std::cos(gamma) * std::tan(phi) / D;
  const double L = std::sqrt(x * x + y * y);
  if (L < w) {
    longitudIluminada = static_cast<float>(L);
  } else {
    longitudIluminada = anchoLama;
    const double h = s - w * std::cos(phi) * std::tan(beta), ws = w * std::sin(phi);
    // Share of the beam that misses the slats. With flat slats, w = 0.04, s = 0.05 and the sun
    // straight ahead at 45 degrees, h = 0.01 and ws = 0, so g = 0.2.
    double g = 0.0;
    if (h >= ws + s && h <= ws + 2 * s) g = (ws + 2 * s - h) / s;
    else if (h >= ws && h < ws + s) g = (h - ws) / s;
    fraccionDirecta = static_cast<float>(g);
  }
  return static_cast<float>(x);
}

float lamas::GeometriaVertical() {
  const double beta = (90.0 - cenitSol) * kRad, gamma = (acimutSol - acimutVentana) * kRad;
  const double phi = anguloLama * kRad, w = anchoLama, s = distanciaLamas;
  longitudIluminada = fraccionDirecta = 0.0f;
  if (!solDelante(beta, gamma)) return 0.0f;
  const double D = std::tan(phi) * std::cos(gamma) - std::sin(gamma);
  if (D == 0.0) {
    fraccionDirecta = 1.0f;
    longitudIluminada = anchoLama;
    return 0.0f;
  }
  const double x = s * std::cos(gamma) / D;
  const double y = -s * std::cos(gamma) * std::tan(phi) / D;
  const double L = std::sqrt(x * x + y * y);
  if (L < w) {
    longitudIluminada = static_cast<float>(L);
  } else {
    longitudIluminada = anchoLama;
    const double h = w * std::cos(phi) * std::tan(gamma) - s, ws = w * std::sin(phi);
    // With phi = 0, w = 0.04 and s = 0.05, gamma = 30 degrees gives h of about -0.027 and g of
    // about 0.54; -30 degrees takes the second formula and gives the same share.
    double g = (h >= ws - s && h <= ws) ? (ws - h) / s : (2 * s - ws + h) / s;
    // Outside [0, 1] the formula has left the geometry it describes.
    fraccionDirecta = static_cast<float>(std::clamp(g, 0.0, 1.0));
  }
  return static_cast<float>(x);
}

// ---- The enclosure between two slats ----

double lamas::FactorForma(const double p1[2], const double p2[2], const double q1[2],
                          const double q2[2]) {
  const double longitud = distancia(p1, p2);
  if (longitud <= 0.0) return 0.0;
  const double cruzadas = distancia(p1, q2) + distancia(p2, q1);
  const double directas = distancia(p1, q1) + distancia(p2, q2);
  // Swapping the ends of one segment swaps the crossed and direct sums, so the absolute value
  // makes the end order irrelevant. Two facing unit segments at distance 1 give (2.828 - 2) / 2 =
  // 0.414.
  return std::fabs(cruzadas - directas) / (2.0 * longitud);
}

lamas::Factores4 lamas::FactoresCuatroSuperficies() const {
  const double phi = (vertical ? -anguloLama : anguloLama) * kRad;
  const double w = anchoLama, s = distanciaLamas;
  const double a0[2] = {0, 0}, a1[2] = {w * std::cos(phi), w * std::sin(phi)};
  const double b0[2] = {0, s}, b1[2] = {w * std::cos(phi), s + w * std::sin(phi)};
  Factores4 f;
  f.f10 = FactorForma(a0, a1, a0, b0);
  f.f13 = FactorForma(a0, a1, b0, b1);
  f.f30 = FactorForma(b0, b1, a0, b0);
  f.f31 = FactorForma(b0, b1, a0, a1);
  f.f20 = FactorForma(a1, b1, a0, b0);
  f.f21 = FactorForma(a1, b1, a0, a1);
  f.f23 = FactorForma(a1, b1, b0, b1);
  return f;
}

double lamas::cuatro(double a, double b, bool caraB) const {
  const Factores4 f = FactoresCuatroSuperficies();
  const double rho = reflectancia, tau = transmitancia, g = fraccionDirecta;
  const double e1 = a * f.f10 + (caraB ? 0.0 : b * (1.0 - g));
  const double e3 = a * f.f30 + (caraB ? b * (1.0 - g) : 0.0);
  // Surfaces are 0 front opening, 1 and 3 the slats, 2 back opening. The gap repeats from slat to
  // slat, so light striking slat 3 emerges, by tau, as if from slat 1, and the reverse; this puts
  // tau on the diagonal.
  double m[4][4] = {{1.0 - tau * f.f31, -rho * f.f13}, {-rho * f.f31, 1.0 - tau * f.f13}};
  double x[4] = {rho * e1 + tau * e3, rho * e3 + tau * e1};
  resuelve(2, m, x);
  return a * f.f20 + f.f21 * x[0] + f.f23 * x[1] + b * g;
}

double lamas::TransmitanciaCuatro(double a, double b) const { return cuatro(a, b, false); }
double lamas::TransmitanciaCuatroB(double a, double b) const { return cuatro(a, b, true); }

double lamas::seis(bool caraB) const {
  const double phi = (vertical ? -anguloLama : anguloLama) * kRad;
  const double w = anchoLama, s = distanciaLamas, l = longitudIluminada;
  const double c = std::cos(phi), sn = std::sin(phi);
  const double a0[2] = {0, 0}, al[2] = {l * c, l * sn}, a1[2] = {w * c, w * sn};
  const double b0[2] = {0, s}, bl[2] = {l * c, s + l * sn}, b1[2] = {w * c, s + w * sn};
  // Strips: 1 = a0-al, 2 = al-a1, 4 = bl-b1, 5 = b0-bl; 3 is the back opening a1-b1.
  const double f14 = FactorForma(a0, al, bl, b1), f15 = FactorForma(a0, al, b0, bl);
  const double f24 = FactorForma(al, a1, bl, b1), f25 = FactorForma(al, a1, b0, bl);
  const double f41 = FactorForma(bl, b1, a0, al), f42 = FactorForma(bl, b1, al, a1);
  const double f51 = FactorForma(b0, bl, a0, al), f52 = FactorForma(b0, bl, al, a1);
  const double f31 = FactorForma(a1, b1, a0, al), f32 = FactorForma(a1, b1, al, a1);
  const double f34 = FactorForma(a1, b1, bl, b1), f35 = FactorForma(a1, b1, b0, bl);
  const double rho = reflectancia, tau = transmitancia;
  // Unknowns J1, J2, J4, J5; E_i = fuente_i + sum W[i][j] J_j.
  const double W[4][4] = {{0, 0, f14, f15}, {0, 0, f24, f25}, {f41, f42, 0, 0}, {f51, f52, 0, 0}};
  const double fuente[4] = {caraB ? 0.0 : 1.0, 0.0, 0.0, caraB ? 1.0 : 0.0};
  const int par[4] = {3, 2, 1, 0};  // 1 with 5, 2 with 4
  double m[4][4], x[4];
  for (int i = 0; i < 4; ++i) {
    // Each strip reflects its own incoming light and passes on that of its partner on the other
    // slat, so strip 1 also emits tau times what reaches strip 5.
    for (int j = 0; j < 4; ++j) m[i][j] = (i == j ? 1.0 : 0.0) - rho * W[i][j] - tau * W[par[i]][j];
    x[i] = rho * fuente[i] + tau * fuente[par[i]];
  }
  resuelve(4, m, x);
  return f31 * x[0] + f32 * x[1] + f34 * x[2] + f35 * x[3];
}

double lamas::TransmitanciaSeisA() const { return seis(false); }
double lamas::TransmitanciaSeisB() const { return seis(true); }

float lamas::TransmitanciaPosicion() {
  // The geometry must run first, as it sets the two fields tested below. A partly lit slat needs
  // the six-surface model, a fully lit one the four-surface model, and the sign of x tells which
  // slat face is lit. With the sun behind the window neither test holds and the result is 0.
  const float x = vertical ? GeometriaVertical() : GeometriaHorizontal();
  if (fraccionDirecta == 0.0f && longitudIluminada > 0.0f && longitudIluminada < anchoLama)
    return static_cast<float>(x <= 0.0f ? TransmitanciaSeisA() : TransmitanciaSeisB());
  if (longitudIluminada == anchoLama)
    return static_cast<float>(x <= 0.0f ? TransmitanciaCuatro(0.0, 1.0) : TransmitanciaCuatroB(0.0, 1.0));
  return 0.0f;
}

float lamas::CalculaDifusa() {
  const float g = fraccionDirecta;
  fraccionDirecta = 0.0f;  // b = 0: the direct share plays no part
  const float t = static_cast<float>(TransmitanciaCuatro(1.0, 0.0));
  fraccionDirecta = g;
  return t;
}

// ---- Table over the year ----

float lamas::alturaMediodia(int mes, int dia) {
  float az = 0.0f, alt = 0.0f, cen = 0.0f;
  sol.PosicionSolar(latitud, mes, dia, 12.0f, &az, &alt, &cen);
  return alt;
}

float lamas::coordenada(float altura) const {
  const float rango = alturaJunio - alturaDiciembre;
  // At the equator both solstices have the same noon sun: one row stands for the year.
  if (std::fabs(rango) < 1e-3f) return 0.0f;
  // December maps to 0 and June to 1 in both hemispheres, since a negative range flips both signs.
  return (altura - alturaDiciembre) / rango;
}

void lamas::CalculaTabla() {
  const int n = numeroPuntos;
  fracciones.assign(n, 0.0f);
  // The nodes span 0.1 to 0.9 of the daylight; five points give 0.1, 0.3, 0.5, 0.7 and 0.9.
  for (int i = 0; i < n; ++i) fracciones[i] = 0.1f + i * 0.8f / (n - 1);
  alturaJunio = alturaMediodia(6, 21);
  alturaDiciembre = alturaMediodia(12, 21);
  for (int k = 0; k < kDias; ++k) {
    const int mes = k == 0 ? 12 : k;
    coordenadasEstacion[k] = k == 0 ? 0.0f : coordenada(alturaMediodia(mes, 21));
    // Spreads the nodes evenly so that they stay ascending; coordenada then returns 0, which
    // selects row 0.
    if (std::fabs(alturaJunio - alturaDiciembre) < 1e-3f) coordenadasEstacion[k] = k / 6.0f;
    tabla[k].assign(n, 0.0f);
    float salida = 0.0f, puesta = 0.0f;
    sol.SalidaPuesta(latitud, mes, 21, &salida, &puesta);
    if (!(puesta > salida)) continue;  // the sun never rises
    for (int i = 0; i < n; ++i) {
      float alt = 0.0f;
      // The sun position is written to the members that TransmitanciaPosicion reads.
      sol.PosicionSolar(latitud, mes, 21, salida + (puesta - salida) * fracciones[i], &acimutSol,
                        &alt, &cenitSol);
      tabla[k][i] = TransmitanciaPosicion();
    }
  }
}

float lamas::DameTransmitanciaDirecta(int hora) {
  if (fracciones.empty()) return 0.0f;
  int horaDia = 0, dia = 0, mes = 0;
  // HoraAFecha counts days and months from 0, hence the + 1 in the calls below.
  Global2::HoraAFecha(hora + entorno::horaInicial(), &horaDia, &dia, &mes);
  float salida = 0.0f, puesta = 0.0f;
  sol.SalidaPuesta(latitud, mes + 1, dia + 1, &salida, &puesta);
  if (!(puesta > salida)) return 0.0f;
  const float f = (horaDia - salida) / (puesta - salida);
  const int n = numeroPuntos;
  // Outside the tabulated daylight the beam counts as 0. With sunrise at 7 and sunset at 17, hour
  // 12 gives 0.5, but hour 7 gives 0 and returns here.
  if (f < fracciones[0] || f > fracciones[n - 1]) return 0.0f;
  // Rows are found by noon height, not by date, so a day in the second half of the year uses the
  // rows of the days with a similar sun in the first half.
  const float e = coordenada(alturaMediodia(mes + 1, dia + 1));
  const int k = intervalo(coordenadasEstacion, kDias, e);
  const int j = intervalo(fracciones.data(), n, f);
  const float e0 = coordenadasEstacion[k - 1], e1 = coordenadasEstacion[k];
  const float v0 = lerp(e0, e1, tabla[k - 1][j - 1], tabla[k][j - 1], e);
  const float v1 = lerp(e0, e1, tabla[k - 1][j], tabla[k][j], e);
  return lerp(fracciones[j - 1], fracciones[j], v0, v1, f);
}

}  // namespace motor

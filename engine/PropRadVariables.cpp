/*
 * Gives a surface optics whose angles come from tables of angle against cumulative probability.
 * The constructor loads one table for each positive factor; SorteaAngulos then draws from a table
 * at random for Refleja, while DireccionPatch reads one at fixed steps over a grid of rings and
 * sectors. PonMalla has to size the result arrays before PonDatosMalla copies traced values into
 * them. Random draws come from the generator shared by the process, so adding or reordering one
 * changes the results that follow.
 */
#include "engine/PropRadVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/Asercion.h"
#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "engine/AleatorioC.h"
#include "engine/Directorios.h"
#include "engine/Global2.h"
#include "engine/Rayo.h"
#include "engine/Superficie.h"

namespace motor {

namespace {

constexpr double kPi = 3.141592654;

double sorteo() { return AleatorioC::DelProceso().Siguiente() / double(AleatorioC::kMaximo); }

// A distribution file is a plain name inside the library directory.
bool nombrePlano(const std::string& n) {
  if (n.empty() || n == "." || n == "..") return false;
  return n.find('/') == std::string::npos && n.find('\\') == std::string::npos;
}

}  // namespace

int CorrigeSeparadorDecimal(std::string_view texto, std::string& salida) {
  salida.assign(texto);
  ConfiguracionRegional::AjustaSeparadorDecimal(salida);
  return 1;
}

PropRadVariables::Distribucion PropRadVariables::LeeDistribucion(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) {
    std::printf("ERROR AL ABRIR EL FICHERO\n");
    Global2::FallaFatal("ERROR AL ABRIR EL FICHERO " + ruta);
  }
  std::stringstream ss;
  ss << f.rdbuf();
  // Parsed as tokens split at white space: line breaks carry no meaning, and whatever follows the
  // n pairs is ignored.
  std::istringstream in(ss.str());
  auto malo = [&](const char* que) { Global2::FallaFatal("Error en el fichero " + ruta + ": " + que); };
  std::string t;
  long n = 0;
  if (!(in >> t) || !numeroc::leeEntero(t, n) || n < 1) malo("se esperaba el numero de puntos");
  Distribucion d;
  d.n = int(n);
  for (long i = 0; i < n; ++i) {
    std::string a, p;
    double va = 0.0, vp = 0.0;
    if (!(in >> a >> p) || !numeroc::leeReal(a, va) || !numeroc::leeReal(p, vp))
      malo(numeroc::formato("se esperaban %ld pares de angulo y probabilidad, hay %ld", n, i).c_str());
    // The lookups stop at the first probability that reaches their target, which finds the right
    // point only if the columns do not fall.
    if (i > 0 && (va < d.angulos.back() || vp < d.probabilidades.back()))
      malo(numeroc::formato("el punto %ld no sigue el orden creciente", i + 1).c_str());
    d.angulos.push_back(float(va));
    d.probabilidades.push_back(float(vp));
  }
  return d;
}

PropRadVariables::PropRadVariables(int puntos, const std::string& fichero1, const std::string& fichero2, float t,
                                   float r, Superficie* s)
    : PropRad(s), numeroPuntos(puntos), f1(t), f2(r) {
  auto lee = [](const std::string& nombre) {
    if (!nombrePlano(nombre))
      Global2::FallaFatal("ERROR AL ABRIR EL FICHERO " + nombre + ": se esperaba un nombre de la biblioteca");
    return LeeDistribucion(DameDirectorios()->DameRutaLib(nombre));
  };
  // A factor of zero leaves its table empty, and its file name is not even checked.
  if (f1 > 0.0f) {
    transmision = lee(fichero1);
    leidoF1 = true;
  }
  if (f2 > 0.0f) {
    reflexion = lee(fichero2);
    leidoF2 = true;
  }
}

// The flag only sets a preference: if that table was not loaded the other one serves. With neither
// loaded the result is an empty table, which angulo and SorteaAngulos answer with 0.
const PropRadVariables::Distribucion& PropRadVariables::distribucion(bool transmisionPrimero) const {
  if (transmisionPrimero) return leidoF1 ? transmision : reflexion;
  return leidoF2 ? reflexion : transmision;
}

// The angle at which the cumulative probability reaches p, linear between the points.
float PropRadVariables::angulo(float p, const Distribucion& d) const {
  if (d.angulos.empty()) return 0.0f;
  if (p <= d.probabilidades.front()) return d.angulos.front();
  for (size_t i = 1; i < d.angulos.size(); ++i) {
    if (d.probabilidades[i] < p) continue;
    const double dp = double(d.probabilidades[i]) - d.probabilidades[i - 1];
    if (dp <= 0.0) return d.angulos[i];
    // With points (10, 0.2) and (30, 0.6), p = 0.3 gives 10 + 0.1 * 20 / 0.4 = 15.
    return float(d.angulos[i - 1] + (p - d.probabilidades[i - 1]) * (double(d.angulos[i]) - d.angulos[i - 1]) / dp);
  }
  return d.angulos.back();
}

// Takes the angle of the last point before the first probability above u, without interpolating:
// for probabilities 0, 0.5, 1 and angles 0, 30, 90, u = 0.6 stops at i = 2 and yields 30.
void PropRadVariables::SorteaAngulos(float* a, float* z) {
  const Distribucion& d = distribucion(false);
  const double u = sorteo();
  size_t i = 0;
  while (i < d.probabilidades.size() && !(d.probabilidades[i] > u)) ++i;
  if (d.angulos.empty())
    *a = 0.0f;
  else
    *a = d.angulos[i == 0 ? 0 : std::min(i, d.angulos.size()) - 1];
  *z = float(sorteo() * 360.0);
}

int PropRadVariables::Refleja(int* tipo, Rayo& rayo) {
  // Drawn before tipo is tested, so a ray that passes unchanged still uses up one number of the
  // sequence.
  const double u = sorteo();
  if (*tipo != 1) return 1;
  if (u < umbral) return 0;
  float a = 0.0f, z = 0.0f;
  SorteaAngulos(&a, &z);
  const double t = a * kPi / 180.0, p = z * kPi / 180.0;
  rayo.direccion = {float(std::sin(t) * std::cos(p)), float(std::sin(t) * std::sin(p)), float(std::cos(t))};
  rayo.valido = 1;
  return 1;
}

Punto PropRadVariables::DireccionDifusa() {
  // The square root weights directions by their cosine to the local z axis: a draw of 0.25 gives
  // 30 degrees, and 0.5 gives 45.
  const double t = std::asin(std::sqrt(sorteo()));
  const double p = 6.283185308 * sorteo();
  const Punto local{float(std::sin(t) * std::cos(p)), float(std::sin(t) * std::sin(p)), float(std::cos(t))};
  std::optional<Punto> g = superficie ? superficie->AGlobalesNueva(local) : std::nullopt;
  SUITE_ASERCION(g.has_value(), "vecDif!=NULL (PropRadVariables)");
  return *g;
}

float PropRadVariables::Absortancia() {
  float a = 1.0f;
  if (leidoF2) a -= f2;
  if (leidoF1) a -= f1;
  return a;
}

// Finds the grid of one pole point plus r rings of k * r sectors whose size k * r * r + 1 lies
// nearest to n. For n = 100 the candidates are 109, 101 and 81, so it returns 101 points, 5 rings
// and 20 sectors.
void PropRadVariables::AjustaMalla(int* n, int* anillos, int* sectores) {
  const double m = double(*n - 1);
  int mejor = 0, mejorAnillos = 0, mejorSectores = 0;
  long mejorDistancia = -1;
  for (int k = 3; k <= 5; ++k) {
    const int r = int(std::lround(std::sqrt(m / k)));
    const int c = k * r * r + 1;
    const long dist = std::labs(long(c) - *n);
    // On a tie the larger k wins.
    if (mejorDistancia < 0 || dist <= mejorDistancia) {
      mejorDistancia = dist;
      mejor = c;
      mejorAnillos = r;
      mejorSectores = k * r;
    }
  }
  *n = mejor;
  *anillos = mejorAnillos;
  *sectores = mejorSectores;
}

void PropRadVariables::DireccionPatch(int indice, int n, float* a, float* z) {
  if (!(f1 + f2 > 0.0f)) {
    *a = 0.0f;
    *z = 0.0f;
    return;
  }
  // The grid is adjusted again here, so n = 100 really means indices 0 to 100 of 101 points.
  int N = n, anillos = 0, s = 0;
  AjustaMalla(&N, &anillos, &s);
  // Index 0 is the pole. The test also stops a grid without rings, as n = 1 gives, before the
  // division by s.
  if (indice < 1 || s < 1 || anillos < 1) {
    *a = 90.0f;
    *z = 0.0f;
    return;
  }
  // Ring j and sector x count from 1, and each ring is turned by a further 1/anillos of a sector.
  // On the 101-point grid index 27 is ring 2, sector 7: azimuth 108 + 3.6 = 111.6, looked up at
  // probability 74/101.
  const int j = (indice - 1) / s + 1, x = (indice - 1) % s + 1;
  *z = float((x - 1) * 360.0 / s + (j * 360.0 - 360.0) / (anillos * s));
  *a = angulo(float(double(N - indice) / N), distribucion(true));
}

Punto PropRadVariables::DireccionPatchMalla(int indice, int n) {
  float a = 0.0f, z = 0.0f;
  DireccionPatch(indice, n, &a, &z);
  const double ra = a * kPi / 180.0, rz = z * kPi / 180.0;
  const Punto local{float(std::cos(ra) * std::cos(rz)), float(std::cos(ra) * std::sin(rz)), float(std::sin(ra))};
  std::optional<Punto> g = superficie ? superficie->AGlobalesNueva(local) : std::nullopt;
  // Without a surface, or if the conversion fails, the local vector is returned, where
  // DireccionDifusa asserts instead.
  return g ? *g : local;
}

void PropRadVariables::PonMalla(int puntos, int nx, int ny, int nSol, int nSuperficies) {
  puntosMalla = puntos;
  nxMalla = nx;
  nyMalla = ny;
  // A negative count would become a huge size in the assign calls below.
  nSolMalla = std::max(nSol, 0);
  nSuperficiesMalla = nSuperficies;
  datos = DatosMalla{};
  datos.directa.assign(size_t(nSolMalla), 0.0f);
  datos.directaReflejada.assign(size_t(nSolMalla), 0.0f);
  trazada = false;
}

void PropRadVariables::DameMalla(int* puntos, int* nx, int* ny) const {
  *puntos = puntosMalla;
  *nx = nxMalla;
  *ny = nyMalla;
}

// Both arrays must hold at least nSolMalla values, the count from the last PonMalla; with a count
// of 0 neither pointer is read.
void PropRadVariables::PonDatosMalla(float cielo, const float* directa, float difusaReflejada,
                                     const float* directaReflejada) {
  datos.cielo = cielo;
  datos.difusaReflejada = difusaReflejada;
  for (int k = 0; k < nSolMalla; ++k) {
    datos.directa[size_t(k)] = directa[k];
    datos.directaReflejada[size_t(k)] = directaReflejada[k];
  }
  trazada = true;
}

}  // namespace motor

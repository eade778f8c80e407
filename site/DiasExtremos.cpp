/*
 * Builds two hourly design days, heating at index 0 and cooling at index 1, from the monthly
 * climate figures of one locality in a text table. Calcula drives the work: it reads the table,
 * spreads each needed month over one-degree temperature bins, accumulates the seasons and takes
 * the design temperatures from the requested percentiles. Each day is then filled in a fixed
 * order, temperature, radiation, humidity and sky, because later steps read what earlier ones left
 * in the object. Month means, harmonic coefficients and the clearness index are such shared
 * members, so two calculations cannot run on one object at the same time.
 */
#include "site/DiasExtremos.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "site/PosicionSolar.h"

namespace {

// February has 28 days: hours and probabilities are those of a common year.
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// As single-precision values this and kPiGrados round to the same number, slightly below pi.
constexpr float kPi = 3.1415925f;      // the model's own rounded values
constexpr float kPiGrados = 3.1415926f;
constexpr float kGradoRadian = 0.017453292f;
// Clearness-index distributions of the mean clearness classes 0.3 to 0.7.
constexpr float kClaridadMaxima[5] = {0.69f, 0.74f, 0.76f, 0.79f, 0.82f};
// Paired by position with kClaridadMaxima; claridadClase takes classes 1 to 5 and subtracts one
// for both.
constexpr float kGamma[5] = {-2.112f, 0.126f, 2.366f, 4.669f, 8.24f};
constexpr float kClaridadMinima = 0.05f;
constexpr float kPresion = 29.921f;  // inches of mercury at sea level

float densidad(float x) { return std::exp(-x * x / 2.0f) / std::sqrt(2.0f * 3.1415926f); }

// Each access to a Distribucion goes through this shift, since bins may be negative and array
// positions may not.
int indice(int bin) { return bin - DiasExtremos::kBinMinimo; }

// The bin of a temperature: its integer part toward zero, one less when negative.
int binDe(float t) {
  int b = static_cast<int>(t);
  // Truncation alone would put -0.5 and 0.5 together in bin 0. With the step down 3.7 goes to 3
  // and -2.3 to -3; a whole negative value moves as well, -3.0 to -4.
  if (t < 0.0f) --b;
  // Everything colder or hotter is gathered in the end bins, -49 and 50, so no temperature leads
  // outside that range.
  if (b < -48) b = -49;
  if (b > 50) b = 50;
  return b;
}

// Mode 1: the temperature of a cumulative probability p over the bins lo..hi. Past the
// last bin the upper edge of the highest occupied bin, never a probability.
float temperaturaDe(const DiasExtremos::Distribucion& f, int lo, int hi, float p) {
  for (int b = lo; b <= hi; ++b) {
    const float actual = f[static_cast<size_t>(indice(b))];
    // The bin before the first counts as zero, so interpolation in bin lo starts at its lower
    // edge.
    const float previo = b > lo ? f[static_cast<size_t>(indice(b - 1))] : 0.0f;
    // Linear inside the bin: with 0.02 accumulated up to bin 5 and 0.06 up to bin 6, p = 0.03
    // gives 6 + 0.01 / 0.04 = 6.25. The strict comparison also skips bins that add nothing, so the
    // divisor is above zero for p from 0 up.
    if (p < actual) return static_cast<float>(b) + (p - previo) / (actual - previo);
  }
  return static_cast<float>(hi + 1);
}

// Mode 2: the cumulative probability at the bin of the temperature's integer part.
float probabilidadDe(const DiasExtremos::Distribucion& f, float t) {
  int b = static_cast<int>(t);
  // The limits keep the position inside the array. The result is the bin's whole accumulated
  // value, without interpolation.
  if (b < DiasExtremos::kBinMinimo) b = DiasExtremos::kBinMinimo;
  if (b > DiasExtremos::kBinMaximo) b = DiasExtremos::kBinMaximo;
  return f[static_cast<size_t>(indice(b))];
}

// Replaces each bin by the running sum, in place, so it must run once per copy. An inverted range,
// as left by a season without months, makes it do nothing.
void acumula(DiasExtremos::Distribucion& f, int lo, int hi) {
  float suma = 0.0f;
  for (int b = lo; b <= hi; ++b) {
    suma += f[static_cast<size_t>(indice(b))];
    f[static_cast<size_t>(indice(b))] = suma;
  }
}

float senoGrados(float g) { return std::sin(g * kPiGrados / 180.0f); }
float cosenoGrados(float g) { return std::cos(g * kPiGrados / 180.0f); }

// Sunset hour angle in radians (0 when the sun never rises, pi when it never sets).
float anguloPuesta(float latitud, float declinacion) {
  // x is the cosine of the sunset angle; at or beyond 1 and -1 there is no sunset to solve for,
  // and the square root below would have no real value past them.
  const float x = -std::tan(latitud * kPiGrados / 180.0f) * std::tan(declinacion * kPiGrados / 180.0f);
  if (x >= 1.0f) return 0.0f;
  if (x <= -1.0f) return kPi;
  // The arctangent stands in for an arccosine and comes out negative when x is, hence the added
  // pi. Latitude 40 and declination 23 give x = -0.356, an arctangent of -1.207 and so 1.935
  // radians, some 7.4 hours after noon.
  float w = std::atan(std::sqrt(1.0f - x * x) / x);
  if (w < 0.0f) w += kPi;
  return w;
}

// The units differ: n is a day of the year, declinacion is in degrees and puesta in radians.
struct Sol {
  float n, declinacion, puesta, extraterrestre;
};

Sol solDelMes(float latitud, int mes) {
  Sol s{};
  // An even spacing of months gives a day near the middle of each: 15 for January, 197.4 for July.
  s.n = 30.4f * static_cast<float>(mes - 1) + 15.0f;
  s.declinacion = 23.45f * std::sin(2.0f * kPi * (s.n + 284.0f) / 365.0f);
  s.puesta = anguloPuesta(latitud, s.declinacion);
  const float e = 1.0f + 0.033f * cosenoGrados(360.0f * s.n / 365.0f);
  // A whole day's total outside the atmosphere. When the sun never rises, puesta is 0 and both
  // terms vanish, so the result is 0; DiaRadiacion tests for that before dividing.
  s.extraterrestre = 24.0f / kPi * e * 1353.0f *
                     (cosenoGrados(latitud) * cosenoGrados(s.declinacion) * std::sin(s.puesta) +
                      s.puesta * senoGrados(latitud) * senoGrados(s.declinacion));
  return s;
}

// Inverts the class's distribution: q is a cumulative probability and the result a clearness
// index. At q = 0 it returns the minimum, 0.05, and at q = 1 the maximum of the class, 0.69 for
// class 1.
float claridadClase(int k, float q) {
  const float g = kGamma[k - 1];
  const float e1 = std::exp(kClaridadMinima * g);
  const float e2 = std::exp(g * kClaridadMaxima[k - 1]);
  return std::log(e1 - (e1 - e2) * q) / g;
}

// Saturation pressure in inches of mercury.
float presionSaturacion(float t) {
  const float tf = t * 1.8f + 32.0f;
  // Celsius through Fahrenheit to kelvin: 0 °C becomes 32 °F and 273.16 K, so r is 1 there.
  const float tk = (tf + 459.688f) * 5.0f / 9.0f;
  const float r = 273.16f / tk;
  float l;
  // One formula from the freezing point up and another below it. At r = 1 both reduce to
  // log10(0.0060273), so they join at 0.1803 inches of mercury.
  if (tk >= 273.16f)
    l = 10.79586f * (1.0f - r) + 5.02808f * std::log10(r) +
        0.000150474f * (1.0f - std::pow(10.0f, -8.29692f * (1.0f / r - 1.0f))) +
        0.00042873f * (std::pow(10.0f, 4.76955f * (1.0f - r)) - 1.0f) + std::log10(0.0060273f);
  else
    l = -9.09718f * (r - 1.0f) - 3.56654f * std::log10(r) + 0.876793f * (1.0f - 1.0f / r) + std::log10(0.0060273f);
  return kPresion * std::pow(10.0f, l);
}

float puntoRocioDe(float pv) {
  // The floor keeps the logarithm finite when the air holds no moisture at all.
  const float a = std::log(pv > 1e-6f ? pv : 1e-6f);
  // Two fits in °F, changing over close to the 0.1803 that presionSaturacion gives at 0 °C; the
  // last line converts to Celsius.
  const float f = pv >= 0.18063f ? 79.05f + 30.579f * a + 1.8893f * a * a : 71.98f + 24.873f * a + 0.8927f * a * a;
  return (f - 32.0f) * 5.0f / 9.0f;
}

// Consumes exactly one line. Words past the twelfth are ignored, while a short line or a word that
// does not begin with a number fails, by which time the earlier values of v are already
// overwritten.
bool leeDoce(std::istream& s, std::array<float, 12>& v, float factor) {
  std::string linea;
  if (!std::getline(s, linea)) return false;
  std::istringstream l(linea);
  for (float& x : v) {
    std::string palabra;
    if (!(l >> palabra)) return false;
    double d = 0.0;
    std::istringstream n(palabra);
    n.imbue(std::locale::classic());
    if (!(n >> d)) return false;
    x = static_cast<float>(d) * factor;
  }
  return true;
}

std::string rutaTabla() {
  return buscafichero::existente(Directorios::DameInstancia()->DameRutaLibreria("GDR.TXT"));
}

}  // namespace

DiasExtremos::DiasExtremos() : ObjetoBase("DiasExtremos") {}

DiasExtremos::~DiasExtremos() = default;

// Cumulative normal probability by Simpson's rule: forty panels of two steps cover 0 to x,
// starting from the 0.5 below zero. A negative x makes h negative and the panels subtract, so 1
// gives about 0.841 and -1 about 0.159.
float DiasExtremos::Normal(float x) {
  const float h = x / 80.0f;
  float anterior = 0.5f;  // F at the node two back
  for (int i = 3; i <= 81; i += 2) {
    const float g0 = densidad(static_cast<float>(i - 3) * h);
    const float g1 = densidad(static_cast<float>(i - 2) * h);
    const float g2 = densidad(static_cast<float>(i - 1) * h);
    anterior += (g0 + 4.0f * g1 + g2) * h / 3.0f;
  }
  return anterior;
}

// The deviation exceeded with probability p. Panels 0.1 wide are added until the target is passed,
// and the last one is interpolated: p = 1/310, one day in ten Januaries, gives about 2.72. A p too
// small to be reached within the forty panels gives 4.
float DiasExtremos::Cuantil(float p) {
  const float h = 0.05f;
  const float objetivo = 1.0f - p;
  if (0.5f > objetivo) return 0.0f;  // the upper half only: p at most 0.5
  float previo = 0.5f;
  for (int i = 3; i <= 81; i += 2) {
    const float x0 = static_cast<float>(i - 3) * h;
    const float f = previo + (densidad(x0) + 4.0f * densidad(x0 + h) + densidad(x0 + 2.0f * h)) * h / 3.0f;
    if (f > objetivo) return x0 + 0.1f * (objetivo - previo) / (f - previo);
    previo = f;
  }
  return 4.0f;
}

bool DiasExtremos::LeeTabla(const std::string& ruta, std::vector<Registro>& registros, std::string& error) {
  registros.clear();
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) {
    error = "No se puede abrir la tabla de días de diseño " + texto1252::aUtf8(ruta);
    return false;
  }
  std::istringstream s(texto1252::normalizaFinesDeLinea(bytes));
  for (int k = 0; k < kRegistros; ++k) {
    const int lineaCabecera = k * 7 + 1;
    std::string cabecera;
    if (!std::getline(s, cabecera)) break;  // fewer records: the ones read serve
    Registro r;
    std::istringstream c(cabecera);
    c.imbue(std::locale::classic());
    // Name and type are read as single words; a blank inside a name would push the rest out of
    // place and be reported here. An empty line where a header is due fails the same way.
    if (!(c >> r.nombre >> r.tipo >> r.latitud >> r.longitud >> r.altitud >> r.anos)) {
      error = texto1252::aUtf8(ruta) + ", línea " + std::to_string(lineaCabecera) +
              ": se esperaba nombre, tipo, latitud, dos números y años";
      return false;
    }
    std::array<float, 12>* filas[6] = {&r.tmax, &r.tmin, &r.desviacionTmax, &r.desviacionTmin, &r.irradiacion,
                                       &r.humedad};
    // The row order is that of the array above. Only the fifth row, irradiacion, is scaled, 3600
    // becoming 1000, so that DiaRadiacion can divide it by the extraterrestrial total.
    for (int f = 0; f < 6; ++f)
      if (!leeDoce(s, *filas[f], f == 4 ? 0.2777778f : 1.0f)) {
        error = texto1252::aUtf8(ruta) + ", línea " + std::to_string(lineaCabecera + f + 1) +
                ": se esperaban doce valores mensuales";
        // Records read before the bad line stay in the vector although the result is false, so a
        // caller has to look at the result before relying on them.
        return false;
      }
    registros.push_back(std::move(r));
  }
  if (registros.empty()) error = texto1252::aUtf8(ruta) + ": no tiene localidades";
  return !registros.empty();
}

void DiasExtremos::LeeGDR(ListaCadenas& lista) {
  std::vector<Registro> registros;
  std::string error;
  // The result and the message are not used: the list gets the names read up to any failure, and
  // nothing when the table cannot be opened.
  LeeTabla(rutaTabla(), registros, error);
  for (const Registro& r : registros) lista.push_back(r.nombre);
}

void DiasExtremos::DistribucionMes(const Registro& r, int mes, Distribucion& horas, int& bajo, int& alto) {
  horas.fill(0.0f);
  const int m = mes - 1;
  // These four are members, overwritten on each call, so a caller that needs a month's means must
  // take them before asking for the next month. The harmonics and anos, in turn, must be set
  // before the call.
  tmaxMedia = r.tmax[static_cast<size_t>(m)];
  tminMedia = r.tmin[static_cast<size_t>(m)];
  desviacionTmax = r.desviacionTmax[static_cast<size_t>(m)];
  desviacionTmin = r.desviacionTmin[static_cast<size_t>(m)];
  const float dias = static_cast<float>(kDiasMes[m]);
  // The deviation expected to be exceeded by one day in all those observed in this month; it
  // bounds the classes below.
  const float zmax = Cuantil(1.0f / (dias * anos));
  // Fifteen equal classes run from zmax down to -zmax, class i lying between limite[i] and
  // limite[i + 1]; position 0 of the arrays is not used.
  const float paso = 2.0f * zmax / 15.0f;
  float limite[17];
  for (int i = 1; i <= 16; ++i) limite[i] = zmax - static_cast<float>(i - 1) * paso;
  float peso[16] = {}, nivel[16] = {};
  for (int i = 1; i <= 8; ++i) {
    const float a = Normal(limite[i]), b = Normal(limite[i + 1]);
    peso[i] = std::fabs(a - b);
    // The mean deviation within the class, not its midpoint. Classes of no width, as when zmax is
    // 0, would divide by zero and get 0.
    nivel[i] = a != b ? (densidad(limite[i + 1]) - densidad(limite[i])) / (a - b) : 0.0f;
  }
  // The normal curve is symmetric, so class 9 mirrors 7 and class 15 mirrors 1 with the sign
  // changed.
  for (int i = 9; i <= 15; ++i) {
    nivel[i] = -nivel[16 - i];
    peso[i] = peso[16 - i];
  }
  float suma = 0.0f;
  for (int i = 1; i <= 15; ++i) suma += peso[i];
  // The tails beyond zmax on both sides go to the middle class, which makes the weights add up to
  // 1.
  peso[8] += 1.0f - suma;

  // Start inverted so that the first temperature sets both ends.
  bajo = kBinMaximo;
  alto = kBinMinimo;
  std::array<float, kBins> cuenta{};
  for (int i = 1; i <= 15; ++i) {
    const float tx = tmaxMedia + desviacionTmax * nivel[i];
    const float tn = tminMedia + desviacionTmin * nivel[i];
    const float medio = (tx + tn) / 2.0f, semi = (tx - tn) / 2.0f;
    std::array<int, kBins> n{};
    // One day of the class sampled every twenty minutes: its mean temperature plus half its range
    // times a daily and a half-daily wave.
    for (int s = 1; s <= 72; ++s) {
      const float t = static_cast<float>(s) / 3.0f;
      const float temp = medio + semi * (amplitud1 * std::cos((15.0f * t - fase1) * kGradoRadian) +
                                         amplitud2 * std::cos((30.0f * t - fase2) * kGradoRadian));
      const int b = binDe(temp);
      ++n[static_cast<size_t>(indice(b))];
      if (b < bajo) bajo = b;
      if (b > alto) alto = b;
    }
    // Each sample is 1/72 of the day, weighted by how likely the class is, so over all bins cuenta
    // adds up to 1.
    for (int k = 0; k < kBins; ++k) cuenta[static_cast<size_t>(k)] += static_cast<float>(n[static_cast<size_t>(k)]) * peso[i] / 72.0f;
  }
  // Shares become hours of the month: the bins of a 31-day month add up to 744.
  for (int b = bajo; b <= alto; ++b)
    horas[static_cast<size_t>(indice(b))] = dias * 24.0f * cuenta[static_cast<size_t>(indice(b))];
}

// Joins three cosine arcs: the tail of last night's fall, the rise from minimum to maximum, and
// the new fall. It needs 0 < horaMinimo < horaMaximo < 24, or an arc has no length to divide by.
void DiasExtremos::DiaTemperatura(int dia, float minimo, float maximo, float horaMinimo, float horaMaximo) {
  const float medio = (maximo + minimo) / 2.0f, semi = (maximo - minimo) / 2.0f;
  for (int j = 1; j <= 24; ++j) {
    // Each value is taken at the middle of its hour. With the minimum at 7 and the maximum at 14,
    // hour 11 is t = 10.5, halfway up the rise, and gets the mean of the two temperatures.
    const float t = static_cast<float>(j) - 0.5f;
    float v;
    if (t <= horaMinimo)
      v = medio + semi * std::cos((t - horaMaximo + 24.0f) * kPi / (24.0f - horaMaximo + horaMinimo));
    else if (t > horaMaximo)
      v = medio + semi * std::cos((t - horaMaximo) * kPi / (24.0f - horaMaximo + horaMinimo));
    else
      v = medio - semi * std::cos((t - horaMinimo) * kPi / (horaMaximo - horaMinimo));
    temperatura[static_cast<size_t>(dia)][static_cast<size_t>(j - 1)] = v;
  }
}

void DiasExtremos::DiaRadiacion(int dia, const Registro& r, int mes, float probabilidad) {
  const Sol sol = solDelMes(r.latitud, mes);
  const float h0 = sol.extraterrestre;
  // The month's mean clearness, the share of the extraterrestrial total that reaches the ground; 0
  // where there is no sun.
  const float media = h0 > 0.0f ? r.irradiacion[static_cast<size_t>(mes - 1)] / h0 : 0.0f;
  // Classes 1 to 4 mean that the clearness lies between two tabulated distributions; 0 and 5 lie
  // outside them and use the nearest one alone.
  int clase = media <= 0.3f ? 0 : media <= 0.4f ? 1 : media <= 0.5f ? 2 : media <= 0.6f ? 3 : media <= 0.7f ? 4 : 5;
  float k;
  if (clase == 0)
    k = claridadClase(1, probabilidad);
  else if (clase == 5)
    k = claridadClase(5, probabilidad);
  else {
    const float a = claridadClase(clase, probabilidad), b = claridadClase(clase + 1, probabilidad);
    // Interpolates between the two neighbours: a mean of 0.55 falls in class 3, whose
    // distributions belong to 0.5 and 0.6, so each counts half.
    k = a + (b - a) * (media - (0.1f * static_cast<float>(clase) + 0.2f)) / 0.1f;
  }
  const float h = h0 > 0.0f ? k * h0 : 0.0f;

  // The day's irradiation split into hours.
  indiceClaridad = h0 > 0.0f ? h / h0 : 0.0f;
  // indiceClaridad is a member because DiaCielo derives the cloud cover from it; it holds the
  // value of the last day computed.
  const float kt = indiceClaridad;
  // f is the diffuse part of the day's total, nearly all of it under a dull sky and a fifth under
  // a very clear one.
  float f;
  if (kt <= 0.17f)
    f = 0.99f;
  else if (kt <= 0.75f)
    f = 1.188f - 2.272f * kt + 9.473f * kt * kt - 21.856f * kt * kt * kt + 14.648f * kt * kt * kt * kt;
  else if (kt < 0.8f)
    f = 0.632f - 0.54f * kt;
  else
    f = 0.2f;
  float hb = h - f * h;
  if (hb < 0.0f) hb = 0.0f;
  const float hd = h - hb;
  const float ws = sol.puesta;
  // Zero when the sun never rises; the tests on d below then give hours without radiation instead
  // of a division by zero.
  const float d = std::sin(ws) - ws * std::cos(ws);
  const float a = 0.409f + 0.5016f * std::sin(ws - 1.047f);
  const float b = 0.6609f - 0.4767f * std::sin(ws - 1.047f);
  float directa[15] = {}, difusa[15] = {};
  // Only the morning is worked out, from the hour centred on 5.5 to the one on 11.5; the next loop
  // mirrors it, position 8 repeating 7.
  for (int q = 1; q <= 7; ++q) {
    const float cw = cosenoGrados((static_cast<float>(q) + 4.5f - 12.0f) * 15.0f);
    float rd = d != 0.0f ? 0.1308997f * (cw - std::cos(ws)) / d : 0.0f;
    float rt = d != 0.0f ? 0.1308997f * (a + b * cw) * (cw - std::cos(ws)) / d : 0.0f;
    // Hours before sunrise come out negative and are set to none.
    if (rd < 0.0f) rd = 0.0f;
    if (rt < 0.0f) rt = 0.0f;
    const float g = h * rt;
    float df = hd * rd;
    // Diffuse may not exceed the hour's total, so the direct part left over is not negative.
    if (df > g) df = g;
    float bm = g - df;
    // Direct radiation is not allowed to fall as noon approaches: an hour below the one before
    // takes its value.
    if (q >= 2 && !(bm > directa[q - 1])) bm = directa[q - 1];
    directa[q] = bm;
    difusa[q] = df;
  }
  for (int q = 8; q <= 14; ++q) {
    directa[q] = directa[15 - q];
    difusa[q] = difusa[15 - q];
  }
  auto& fd = radiacionDirecta[static_cast<size_t>(dia)];
  auto& ff = radiacionDifusa[static_cast<size_t>(dia)];
  fd.fill(0.0f);
  ff.fill(0.0f);
  // Hours 6 to 19 take positions 1 to 14; the others keep the zero just filled in.
  for (int j = 6; j <= 19; ++j) {
    fd[static_cast<size_t>(j - 1)] = directa[j - 5];
    ff[static_cast<size_t>(j - 1)] = difusa[j - 5];
  }
}

void DiasExtremos::DiaHumedad(int dia, const Registro& r, int mes) {
  // Grams to kilograms of water per kilogram of dry air. A monthly 8 becomes 0.008 and a vapour
  // pressure of about 0.38 inches of mercury.
  const float w = 0.001f * r.humedad[static_cast<size_t>(mes - 1)];
  const float pvDia = kPresion * w / (w + 0.62198f);
  const float rocioDia = puntoRocioDe(pvDia);
  for (size_t j = 0; j < 24; ++j) {
    // DiaTemperatura must have filled this day already.
    const float t = temperatura[static_cast<size_t>(dia)][j];
    const float psat = presionSaturacion(t);
    float razon, rocio, relativa;
    // An hour too cold to hold the month's moisture is put at 90 % relative humidity, and its
    // ratio and dew point are lowered to match. Other hours keep the daily moisture, and only
    // their relative humidity varies.
    if (t <= rocioDia + 1.0f) {
      const float pv = 0.9f * psat;
      razon = 0.62198f * pv / (kPresion - pv);
      rocio = puntoRocioDe(pv);
      relativa = 0.9f;
    } else {
      razon = w;
      relativa = pvDia / psat;
      rocio = rocioDia;
    }
    humedadAbsoluta[static_cast<size_t>(dia)][j] = razon * 1000.0f;
    humedadRelativa[static_cast<size_t>(dia)][j] = relativa * 100.0f;
    puntoRocio[static_cast<size_t>(dia)][j] = rocio;
  }
}

void DiasExtremos::DiaCielo(int dia) {
  // Cloud cover falls in a straight line with clearness: fully covered at 0.25, none from 0.73 on.
  // The limits below hold it between 0 and 1.
  float nubes = 1.0f - 2.0833334f * (indiceClaridad - 0.25f);
  if (nubes < 0.0f) nubes = 0.0f;
  if (nubes > 1.0f) nubes = 1.0f;
  const float n = 10.0f * nubes;
  const float factor = 1.0f + 0.0224f * n - 0.0035f * n * n + 0.00028f * n * n * n;
  for (size_t j = 0; j < 24; ++j) {
    // The sky's emissivity grows with the dew point and the cloud, so DiaRadiacion and DiaHumedad
    // must have run for this same day. With no cloud, a dew point of 10 gives 0.815, and air at 20
    // °C sees a sky at about 5.4 °C.
    const float e = factor * (0.787f + 0.0028f * puntoRocio[static_cast<size_t>(dia)][j]);
    temperaturaCielo[static_cast<size_t>(dia)][j] =
        (temperatura[static_cast<size_t>(dia)][j] + 273.0f) * std::pow(e, 0.25f) - 273.0f;
  }
}

namespace {

// The locality's line of the design-day table (read into registros), after saying why when
// the table cannot be read, lacks it or its data or months are out of range.
const DiasExtremos::Registro* localidadDeLaTabla(const std::string& nombreLocalidad, int mesCal, int mesRef,
                                                 std::vector<DiasExtremos::Registro>& registros) {
  const std::string ruta = rutaTabla();
  std::string error;
  if (!DiasExtremos::LeeTabla(ruta, registros, error)) {
    mensajes::muestra(error, "Error", mensajes::Icono::Error);
    return nullptr;
  }
  // The result points into registros, so the caller has to keep that vector alive and unchanged
  // while using it. Names are compared exactly and the first match counts.
  const DiasExtremos::Registro* r = nullptr;
  for (const DiasExtremos::Registro& x : registros)
    if (x.nombre == nombreLocalidad) {
      r = &x;
      break;
    }
  if (!r) {
    mensajes::muestra("La localidad " + texto1252::aUtf8(nombreLocalidad) +
                          " no figura en la tabla de días de diseño " + texto1252::aUtf8(ruta),
                      "Error", mensajes::Icono::Error);
    return nullptr;
  }
  // The months index arrays of twelve and the years divide in DistribucionMes, so both are checked
  // before any calculation.
  if (mesCal < 1 || mesCal > 12 || mesRef < 1 || mesRef > 12 || r->anos <= 0.0f) {
    mensajes::muestra("Datos fuera de rango para los días de diseño de " + texto1252::aUtf8(nombreLocalidad),
                      "Error", mensajes::Icono::Error);
    return nullptr;
  }
  return r;
}

}  // namespace

// Works from its arguments, not from the percentiles, months and locality that PonPropiedad
// stores. When it returns false no member has been touched, so earlier results remain.
bool DiasExtremos::Calcula(const std::string& nombreLocalidad, float percentilCal, float percentilRef,
                           const int mesesCal[12], const int mesesRef[12], int mesCal, int mesRef) {
  std::vector<Registro> registros;
  const Registro* r = localidadDeLaTabla(nombreLocalidad, mesCal, mesRef, registros);
  if (!r) return false;
  // Every type other than COSTA takes the second set of harmonics; the type also moves the hottest
  // hour of the cooling day further down.
  const bool costa = r->tipo == "COSTA";
  if (costa) {
    amplitud1 = 0.9141667f;
    fase1 = 219.8167f;
    amplitud2 = 0.2391667f;
    fase2 = 18.61667f;
  } else {
    amplitud1 = 0.9208333f;
    fase1 = 236.0008f;
    amplitud2 = 0.2175f;
    fase2 = 62.37083f;
  }
  anos = r->anos;

  Distribucion estCal{}, estRef{}, mesC{}, mesR{};
  float horasCal = 0.0f, horasRef = 0.0f;
  int loCal = kBinMaximo, hiCal = kBinMinimo, loRef = kBinMaximo, hiRef = kBinMinimo;
  int loMesC = kBinMaximo, hiMesC = kBinMinimo, loMesR = kBinMaximo, hiMesR = kBinMinimo;
  std::array<float, 12> rango{};  // tmaxMedia - tminMedia of each month
  for (int m = 1; m <= 12; ++m) {
    const bool cal = mesesCal[m - 1] != 0, ref = mesesRef[m - 1] != 0;
    // A design month is computed even when its season does not include it; months that serve
    // neither purpose are skipped.
    if (!cal && !ref && m != mesCal && m != mesRef) continue;
    Distribucion h{};
    int lo = 0, hi = 0;
    DistribucionMes(*r, m, h, lo, hi);
    // Taken now, because the next month's call overwrites both means.
    rango[static_cast<size_t>(m - 1)] = tmaxMedia - tminMedia;
    // Hours of the month itself, so that its probabilities reach 1 in a short month.
    const float horasMes = 24.0f * static_cast<float>(kDiasMes[m - 1]);
    for (int b = lo; b <= hi; ++b) {
      const size_t i = static_cast<size_t>(indice(b));
      if (m == mesCal) mesC[i] = h[i] / horasMes;
      if (m == mesRef) mesR[i] = h[i] / horasMes;
      // Seasons add up hours and are divided once at the end, so long months weigh more: December
      // to February make 744 + 744 + 672 = 2160 hours.
      if (cal) estCal[i] += h[i];
      if (ref) estRef[i] += h[i];
    }
    if (m == mesCal) loMesC = lo, hiMesC = hi;
    if (m == mesRef) loMesR = lo, hiMesR = hi;
    if (cal) {
      horasCal += horasMes;
      loCal = std::min(loCal, lo);
      hiCal = std::max(hiCal, hi);
    }
    if (ref) {
      horasRef += horasMes;
      loRef = std::min(loRef, lo);
      hiRef = std::max(hiRef, hi);
    }
  }
  // A season with no month marked has no hours; it stays at zero instead of dividing by them.
  for (float& v : estCal) v = horasCal > 0.0f ? v / horasCal : 0.0f;
  for (float& v : estRef) v = horasRef > 0.0f ? v / horasRef : 0.0f;

  temporadaCalefaccion = estCal;
  temporadaRefrigeracion = estRef;
  rangoTemporadaCalefaccion = {loCal, hiCal};
  rangoTemporadaRefrigeracion = {loRef, hiRef};
  // The plain distribution is kept beside the accumulated one, so the sum is made on a second
  // copy.
  acumuladaTemporadaCalefaccion = estCal;
  acumuladaTemporadaRefrigeracion = estRef;
  acumula(acumuladaTemporadaCalefaccion, loCal, hiCal);
  acumula(acumuladaTemporadaRefrigeracion, loRef, hiRef);
  distribucionMesCalefaccion = mesC;
  distribucionMesRefrigeracion = mesR;
  rangoMesCalefaccion = {loMesC, hiMesC};
  rangoMesRefrigeracion = {loMesR, hiMesR};
  acumuladaMesCalefaccion = mesC;
  acumuladaMesRefrigeracion = mesR;
  acumula(acumuladaMesCalefaccion, loMesC, hiMesC);
  acumula(acumuladaMesRefrigeracion, loMesR, hiMesR);

  // Percentiles are counted from the warm end: 99 for heating gives p = 0.01, the temperature with
  // one hundredth of the season's hours below it, and 1 for cooling gives 0.99.
  temperaturaCalefaccion =
      temperaturaDe(acumuladaTemporadaCalefaccion, loCal, hiCal, (100.0f - percentilCal) / 100.0f);
  temperaturaRefrigeracion =
      temperaturaDe(acumuladaTemporadaRefrigeracion, loRef, hiRef, (100.0f - percentilRef) / 100.0f);
  // How far up the design month's own distribution that temperature lies; DiaRadiacion uses the
  // same probability to choose the day's clearness.
  const float qCal = probabilidadDe(acumuladaMesCalefaccion, temperaturaCalefaccion);
  const float qRef = probabilidadDe(acumuladaMesRefrigeracion, temperaturaRefrigeracion);
  // Every calculation keeps its own probabilities: a second one must not leave the
  // first one's behind.
  probabilidadMesCalefaccion = qCal;
  probabilidadMesRefrigeracion = qRef;

  // Sunrise on the 15th serves as the coldest hour of each day.
  const float salidaCal = PosicionSolar(r->latitud, mesCal, 15, 12.0f).DameHoraSalida();
  const float salidaRef = PosicionSolar(r->latitud, mesRef, 15, 12.0f).DameHoraSalida();
  // The heating day has the design temperature as its minimum and the cooling day as its maximum;
  // the other end is the month's mean daily range away.
  DiaTemperatura(0, temperaturaCalefaccion, temperaturaCalefaccion + rango[static_cast<size_t>(mesCal - 1)],
                 salidaCal, 14.0f);
  DiaTemperatura(1, temperaturaRefrigeracion - rango[static_cast<size_t>(mesRef - 1)], temperaturaRefrigeracion,
                 salidaRef, costa ? 13.0f : 15.0f);
  for (int dia = 0; dia < 2; ++dia) {
    const int mes = dia == 0 ? mesCal : mesRef;
    // The order matters: humidity reads the temperatures, and the sky reads the dew points and the
    // clearness index, which the second day replaces.
    DiaRadiacion(dia, *r, mes, dia == 0 ? qCal : qRef);
    DiaHumedad(dia, *r, mes);
    DiaCielo(dia);
  }
  return true;
}

// serie runs from 1 to 7 in the order of this array and dia is 0 for heating or 1 for cooling;
// neither is checked. The reference is to the object's own storage, so the next Calcula changes
// what it shows.
const std::array<float, 24>& DiasExtremos::DameSerie(int dia, int serie) const {
  const Dia* series[7] = {&temperatura,     &temperaturaCielo, &puntoRocio,     &radiacionDirecta,
                          &radiacionDifusa, &humedadAbsoluta,  &humedadRelativa};
  return (*series[serie - 1])[static_cast<size_t>(dia)];
}

// An unknown key leaves valor alone. Months go through the same formatting as the percentiles and
// so carry one decimal.
void DiasExtremos::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Localidad")
    valor = localidad;
  else if (propiedad == "Percentil calefacción")
    valor = ConfiguracionRegional::RealATextoFijo(percentilCalefaccion, 1);
  else if (propiedad == "Percentil refrigeración")
    valor = ConfiguracionRegional::RealATextoFijo(percentilRefrigeracion, 1);
  else if (propiedad == "Mes calefacción")
    valor = ConfiguracionRegional::RealATextoFijo(mesCalefaccion, 1);
  else if (propiedad == "Mes refrigeración")
    valor = ConfiguracionRegional::RealATextoFijo(mesRefrigeracion, 1);
}

void DiasExtremos::DamePropiedad(const std::string& propiedad, float& valor) {
  if (propiedad == "Percentil calefacción")
    valor = percentilCalefaccion;
  else if (propiedad == "Percentil refrigeración")
    valor = percentilRefrigeracion;
}

void DiasExtremos::DamePropiedad(const std::string& propiedad, int& valor) {
  if (propiedad == "Mes calefacción")
    valor = mesCalefaccion;
  else if (propiedad == "Mes refrigeración")
    valor = mesRefrigeracion;
}

void DiasExtremos::DameColor(const std::string& propiedad, int& estadoValor) {
  if (propiedad == "Localidad")
    estadoValor = estadoLocalidad;
  else if (propiedad == "Percentil calefacción")
    estadoValor = estadoPercentilCalefaccion;
  else if (propiedad == "Percentil refrigeración")
    estadoValor = estadoPercentilRefrigeracion;
  else if (propiedad == "Mes calefacción")
    estadoValor = estadoMesCalefaccion;
  else if (propiedad == "Mes refrigeración")
    estadoValor = estadoMesRefrigeracion;
}

// Each numeric key passes its range and default along: percentiles 0 to 100 with 99 for heating
// and 1 for cooling, months 1 to 12 with January and July. Another key changes nothing.
void DiasExtremos::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad == "Localidad")
    AsignaCadena(localidad, estadoLocalidad, valor, "Ninguno");
  else if (propiedad == "Percentil calefacción")
    AsignaReal(percentilCalefaccion, estadoPercentilCalefaccion, valor, 0.0f, 100.0f, 99.0f);
  else if (propiedad == "Percentil refrigeración")
    AsignaReal(percentilRefrigeracion, estadoPercentilRefrigeracion, valor, 0.0f, 100.0f, 1.0f);
  else if (propiedad == "Mes calefacción")
    AsignaEntero(mesCalefaccion, estadoMesCalefaccion, valor, 1, 12, 1);
  else if (propiedad == "Mes refrigeración")
    AsignaEntero(mesRefrigeracion, estadoMesRefrigeracion, valor, 1, 12, 7);
}

// A float is ignored whatever the key; the properties are changed through the text overload.
void DiasExtremos::PonPropiedad(const std::string&, float) {}

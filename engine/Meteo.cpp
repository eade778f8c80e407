/*
 * Loads a climate year of hourly values from a packed binary or a text file and reduces it to
 * monthly sums, means and two seasonal severity figures. Lee picks the reader by file name; both
 * readers fill the same hourly vectors in the same units and mark the year as read only after its
 * last hour. DatosMensuales loads the file itself if no year is present and fills the caller's
 * arrays, which SeveridadInvierno and SeveridadVerano then take as input. It also leaves latitud
 * in radians, with a flag to remember it. Bad input never comes back as a return value: it ends
 * the run.
 */
#include "engine/Meteo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/Global2.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/possol.h"
#include "platform/BuscaFichero.h"

namespace motor {

namespace {
// 365 days of 24 hours; there is no room for a leap day.
constexpr int kHoras = 8760;

// Bad climate data end the run with exit code 1; the detail names what is wrong.
[[noreturn]] void climaMalo(std::string_view fichero, std::string_view detalle) {
  // The readers go on without a return after calling this, so FallaFatal must not come back.
  Global2::FallaFatal(texto1252::desdeUtf8("Error en los datos meteorológicos: " + std::string(fichero) + ": " +
                                           std::string(detalle)),
                      1);
}
}

Meteo::Meteo()
    : temperatura(kHoras),
      humedadRelativa(kHoras),
      directaHorizontal(kHoras),
      difusaHorizontal(kHoras),
      cenit(kHoras),
      azimut(kHoras),
      velocidadViento(kHoras),
      direccionViento(kHoras) {}

Meteo::~Meteo() = default;

void Meteo::Lee(const char* fichero) {
  leido = false;
  // The layout follows the name as given; the file itself may differ in case on disk.
  std::string ruta = buscafichero::busca(fichero);
  // When the search finds nothing, the name goes on unchanged and the reader reports the failure
  // under it.
  if (ruta.empty()) ruta = fichero;
  if (EsClimaBinario(fichero))
    LeeBinario(ruta.c_str());
  else
    LeeTexto(ruta.c_str());
}

void Meteo::LeeBinario(const char* fichero) {
  std::vector<int> meses(kHoras);
  std::vector<float> dias(kHoras), horas(kHoras), humeda(kHoras), directaNormal(kHoras), global(kHoras),
      humedad(kHoras), nubes(kHoras), presion(kHoras);
  float mensual[12];
  std::string error;
  // Dry bulb, wind speed and direction land in place and are converted below.
  if (LeeMeteoBinDOE2(fichero, meses.data(), dias.data(), horas.data(), temperatura.data(), humeda.data(),
                      directaNormal.data(), global.data(), humedad.data(), nubes.data(), presion.data(),
                      velocidadViento.data(), direccionViento.data(), &latitud, &longitud, &husoHorario, mensual,
                      &error) != 0)
    climaMalo(fichero, error);
  // DOE-2 weather files count longitude positive to the west; the sign is turned so that east is
  // positive.
  longitud = -longitud;
  // From Btu per hour and square foot to W/m²: joules per Btu, divided by 3600 s and by the square
  // metres in a square foot. 100 units become about 315.5 W/m².
  const float aWatios = static_cast<float>(1055.05585262 * 0.0029899751157527);
  possol sol;
  for (int i = 0; i < kHoras; ++i) {
    // Fahrenheit to Celsius, 68 giving 20. temperatura still holds the file's value here and is
    // overwritten just below, so this must come first.
    const float ts = (temperatura[i] - 32.0f) * 5.0f / 9.0f;
    const float th = (humeda[i] - 32.0f) * 5.0f / 9.0f;
    // Inches of mercury to pascals: 29.92 gives about 101321 Pa. The humidity of each hour is thus
    // worked out at that hour's own pressure.
    const float p = presion[i] * 3386.38815789f;
    temperatura[i] = ts;
    CorrienteAire aire;
    aire.ponth(ts, th, p);
    humedadRelativa[i] = aire.dame("hr");
    float az = 0.0f, alt = 0.0f, z = 90.0f;
    const int d = static_cast<int>(dias[i]);
    sol.PosicionSolar(latitud, meses[i], d, horas[i], &az, &alt, &z);
    // Projects the beam onto the horizontal. With 60 units of normal beam and the sun 60 degrees
    // from the zenith, this is about 94.6 W/m².
    const float directa = directaNormal[i] * aWatios * static_cast<float>(std::cos(z * 3.14159 / 180.0));
    directaHorizontal[i] = directa;
    // Diffuse is what remains of the global radiation, so the two horizontal parts add up to it
    // again: 100 units of global leave about 220.8 W/m² in the same example.
    difusaHorizontal[i] = global[i] * aWatios - directa;
    azimut[i] = az;
    cenit[i] = z;
    // Knots to m/s, then one of sixteen compass sectors to degrees: sector 4 becomes 90.
    velocidadViento[i] *= 0.51444f;
    direccionViento[i] *= 22.5f;
    mes = meses[i];
    dia = d;
    hora = static_cast<int>(horas[i]);
  }
  leido = true;
}

void Meteo::LeeTexto(const char* fichero) {
  std::vector<std::string> lineas;
  if (!climatexto::LeeLineas(fichero, lineas)) climaMalo(fichero, "no se puede abrir");
  if (lineas.size() < 2) climaMalo(fichero, "falta la línea de latitud");
  const std::vector<double> sitio = climatexto::Numeros(lineas[1]);
  if (sitio.empty()) climaMalo(fichero, "línea 2: se esperaba la latitud");
  latitud = static_cast<float>(sitio[0]);
  if (lineas.size() < 2 + static_cast<size_t>(kHoras))
    climaMalo(fichero, numeroc::formato("faltan datos: %zu horas de %d", lineas.size() - 2, kHoras));
  for (int i = 0; i < kHoras; ++i) {
    const size_t linea = 2 + static_cast<size_t>(i);
    const std::vector<double> v = climatexto::Numeros(lineas[linea]);
    if (v.size() < 13)
      climaMalo(fichero,
                            numeroc::formato("línea %zu: se esperaban 13 números y hay %zu", linea + 1, v.size()));
    // Converting a double outside the range of int is undefined, so the test comes before the
    // casts. Written in the negative, it also rejects NaN.
    for (int q = 0; q < 3; ++q)
      if (!(v[q] > -2147483649.0 && v[q] < 2147483648.0))
        climaMalo(fichero, numeroc::formato("línea %zu: mes, día u hora fuera de rango", linea + 1));
    mes = static_cast<int>(v[0]);
    dia = static_cast<int>(v[1]);
    hora = static_cast<int>(v[2]);
    temperatura[i] = static_cast<float>(v[3]);
    directaHorizontal[i] = static_cast<float>(v[5]);
    difusaHorizontal[i] = static_cast<float>(v[6]);
    const float w = static_cast<float>(v[7]);
    velocidadViento[i] = static_cast<float>(v[9]);
    direccionViento[i] = static_cast<float>(v[10]);
    azimut[i] = static_cast<float>(v[11]);
    cenit[i] = static_cast<float>(v[12]);
    CorrienteAire aire;
    // This layout is given no pressure, so relative humidity is derived from the humidity ratio at
    // standard sea-level pressure.
    aire.pontw(temperatura[i], w, 101325.0f);
    humedadRelativa[i] = aire.dame("hr");
  }
  leido = true;
}

}  // namespace motor

namespace motor {

const float Meteo::kCieloClaroA[12] = {1058.07f, 1044.5f, 1020.08f, 976.68f, 949.55f, 935.98f,
                                       933.27f,  952.53f, 990.24f,  1025.51f, 1049.93f, 1060.78f};
const float Meteo::kCieloClaroB[12] = {0.142f, 0.144f, 0.156f, 0.18f,  0.196f, 0.205f,
                                       0.207f, 0.201f, 0.177f, 0.16f, 0.149f, 0.142f};

void Meteo::DatosMensuales(const char* fichero, float* latitudGrados, float gc[12], float gr[12],
                           float dh[12], float dv[8][12], float fh[12], float cl[12], float hs[12]) {
  // A year already loaded is kept and the name ignored. With a null name and no year, the sums run
  // over the zeros set by the constructor.
  if (!leido && fichero) Lee(fichero);
  constexpr float pi = 3.14159f;
  constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int kFinales[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  for (int m = 0; m < 12; ++m) {
    gc[m] = gr[m] = dh[m] = fh[m] = cl[m] = hs[m] = 0.0f;
    for (int k = 0; k < 8; ++k) dv[k][m] = 0.0f;
    temperaturaMensual[m] = humedadMensual[m] = 0.0f;
  }
  temperaturaEnero = temperaturaAnual = humedadEnero = 0.0f;
  const int horas = std::min<int>(kHoras, static_cast<int>(temperatura.size()));
  for (int i = 0; i < horas; ++i) {
    // A local day counted from 0, which hides the member of the same name. Hour 743 falls on day
    // 30, still January; hour 744 on day 31, which is no longer below 31 and so belongs to
    // February.
    const int dia = i / 24;
    int m = 0;
    while (m < 11 && dia >= kFinales[m]) ++m;
    const float z = cenit[i] * pi / 180.0f;
    const float T = temperatura[i], Dh = directaHorizontal[i], df = difusaHorizontal[i];
    if (T < 20.0f) gc[m] += 20.0f - T;
    if (T > 20.0f) gr[m] += T - 20.0f;
    dh[m] += Dh;
    fh[m] += df;
    // Horizontal beam times tan z is the beam's horizontal component, which each façade receives
    // by the cosine of its angle to the sun. Orientation 0 faces a sun at azimuth 180. A sun at or
    // below the horizon gives 0, and façades turned away add nothing.
    const float t = z < pi / 2.0f ? std::tan(z) : 0.0f;
    for (int k = 0; k < 8; ++k) {
      const float u = std::cos((azimut[i] + 180.0f - 45.0f * k) * pi / 180.0f);
      if (u > 0.0f) dv[k][m] += u * Dh * t;
    }
    // An hour counts as daylight when it has diffuse radiation. Its clearness is the measured beam
    // over the clear-sky one, at most 1: in January, with cos z = 0.5 and 200 W/m², about 0.50.
    // Within some 0.6 degrees of the horizon the hour counts but adds no clearness, which keeps
    // the division by c in range.
    if (df > 0.0f) {
      hs[m] += 1.0f;
      const float c = std::cos(z);
      const float In = c > 0.01f ? kCieloClaroA[m] / std::exp(kCieloClaroB[m] / c) : 0.0f;
      const float Ic = c * In;
      if (Ic > 0.0f) cl[m] += Ic > Dh ? Dh / Ic : 1.0f;
    }
    temperaturaMensual[m] += T;
    humedadMensual[m] += humedadRelativa[i];
    temperaturaAnual += T;
    if (m == 0) {
      temperaturaEnero += T;
      humedadEnero += humedadRelativa[i];
    }
  }
  for (int m = 0; m < 12; ++m) {
    // Hourly sums become daily units here, while temperature and humidity become means over the
    // hours of the month. Clearness and daylight hours stay as plain sums, because the severities
    // need their ratio over a season.
    gc[m] /= 24.0f;
    gr[m] /= 24.0f;
    dh[m] /= 24.0f;
    fh[m] /= 24.0f;
    for (int k = 0; k < 8; ++k) dv[k][m] /= 24.0f;
    temperaturaMensual[m] /= static_cast<float>(kDias[m] * 24);
    humedadMensual[m] /= static_cast<float>(kDias[m] * 24);
  }
  temperaturaAnual /= 8760.0f;
  temperaturaEnero /= 744.0f;
  humedadEnero /= 744.0f;
  // A second call must not convert the latitude again.
  if (!latitudEnRadianes) {
    *latitudGrados = latitud;
    latitud = latitud * pi / 180.0f;
    latitudEnRadianes = true;
  } else {
    *latitudGrados = latitud * 180.0f / pi;
  }
}

namespace {
float cociente(float claridad, float horas) { return horas > 0.0f ? claridad / horas : 0.0f; }
}  // namespace

float Meteo::SeveridadInvierno(const float gc[12], const float cl[12], const float hs[12]) const {
  // The seasonal sums are divided, rather than the monthly ratios averaged, so months with more
  // daylight weigh more. A ratio of 0.5 with 300 degree-days a month gives a severity of about
  // 0.565.
  const float r = cociente(cl[0] + cl[1] + cl[11], hs[0] + hs[1] + hs[11]);
  const float G = (gc[0] + gc[1] + gc[11]) / 3.0f;
  return -1.1111146f * r + 0.00239515f * G + 1.88547e-6f * G * G + 0.7025703f * r * r + 0.05708794f;
}

float Meteo::SeveridadVerano(const float gr[12], const float cl[12], const float hs[12]) const {
  float c = 0.0f, h = 0.0f, g = 0.0f;
  for (int m = 5; m <= 8; ++m) {
    c += cl[m];
    h += hs[m];
    g += gr[m];
  }
  const float r = cociente(c, h);
  const float G = 0.25f * g;
  // G is the mean of four months, against three in winter. A ratio of 0.7 with G = 100 gives about
  // 1.012. The result is not held at 0: without sun or cooling degree-days it is -0.337.
  return 1.0227436f * r + 0.010901764f * G - 0.0000163829f * G * G - 0.59771353f * r * r - 0.33700135f;
}

}  // namespace motor

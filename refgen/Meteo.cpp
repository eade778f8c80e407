/*
 * Reads a year of hourly climate data and condenses it into the monthly sums from which the winter
 * and summer severities are worked out. Lee picks the text or the binary reader by extension, and
 * both fill the same hourly vectors and latitud. DatosMensuales then works from those vectors
 * alone, so Lee has to run first. A file that cannot be read in full ends the run through falla.
 */
#include "refgen/Meteo.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/possol.h"
#include "refgen/Global2.h"

namespace refgen {
namespace {

constexpr double kPi = 3.14159;
// The product is about 3.1546, so a packed value of 100 becomes about 315.5.
constexpr double kBtuAWatios = 1055.05585262 * 0.0029899751157527;
// Days elapsed at the end of each month in a year of 365 days.
constexpr int kDiasAcumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr double kA[12] = {1058.07, 1044.5, 1020.08, 976.68, 949.55, 935.98,
                           933.27,  952.53, 990.24,  1025.51, 1049.93, 1060.78};
constexpr double kB[12] = {0.142, 0.144, 0.156, 0.18, 0.196, 0.205, 0.207, 0.201, 0.177, 0.16, 0.149, 0.142};

[[noreturn]] void falla(const std::string& utf8) { Global2::FallaFatal(texto1252::desdeUtf8(utf8)); }

bool terminaEnBin(const std::string& fichero) {
  const size_t punto = fichero.rfind('.');
  return punto != std::string::npos && fichero.compare(punto, std::string::npos, ".bin") == 0;
}

}  // namespace

Meteo::Meteo()
    : temperatura(kHoras), directaHorizontal(kHoras), difusaHorizontal(kHoras), cenit(kHoras), azimut(kHoras) {}

Meteo::~Meteo() = default;

// Hours count from 0: hour 743 falls on day 30 and gives month 0, hour 744 on day 31 and gives
// month 1. Hours past the year's end give 11.
int Meteo::MesDeHora(int hora) {
  const int dia = hora / 24;
  for (int m = 0; m < 12; ++m)
    if (kDiasAcumulados[m] > dia) return m;
  return 11;
}

void Meteo::Lee(const std::string& fichero) {
  if (terminaEnBin(fichero))
    LeeBinario(fichero);
  else
    LeeTexto(fichero);
}

void Meteo::LeeTexto(const std::string& fichero) {
  std::ifstream f(fichero, std::ios::binary);
  if (!f) falla("No se puede abrir el fichero de clima " + fichero);
  std::string linea;
  std::getline(f, linea);  // header
  if (!std::getline(f, linea)) falla("El fichero de clima " + fichero + " no tiene la latitud en la línea 2");
  latitud = numeroc::strtodC(linea);
  for (int h = 0; h < kHoras; ++h) {
    if (!std::getline(f, linea))
      falla("El fichero de clima " + fichero + " tiene " + std::to_string(h) + " horas; se esperaban 8760");
    // Month, day and hour, then ten reals.
    const char* p = linea.c_str();
    char* fin = nullptr;
    bool bien = true;
    for (int i = 0; i < 3 && bien; ++i) {
      // The values of month, day and hour are discarded, only their presence is checked; an hour's
      // place in the vectors comes from the order of the lines.
      std::strtol(p, &fin, 10);
      bien = fin != p;
      p = fin;
    }
    double v[10] = {};
    size_t pos = static_cast<size_t>(p - linea.c_str());
    for (int i = 0; i < 10 && bien; ++i) {
      size_t leidos = 0;
      v[i] = numeroc::strtodC(std::string_view(linea).substr(pos), &leidos);
      bien = leidos > 0;
      pos += leidos;
    }
    // Two lines come before the data and h starts at 0, hence h + 3 in the message.
    if (!bien)
      falla("El fichero de clima " + fichero + ", línea " + std::to_string(h + 3) +
            ": se esperaban mes, día, hora y diez valores");
    // All ten values must be present, but only these five columns are kept.
    temperatura[static_cast<size_t>(h)] = v[0];
    directaHorizontal[static_cast<size_t>(h)] = v[2];
    difusaHorizontal[static_cast<size_t>(h)] = v[3];
    azimut[static_cast<size_t>(h)] = v[8];
    cenit[static_cast<size_t>(h)] = v[9];
  }
}

void Meteo::LeeBinario(const std::string& fichero) {
  std::vector<int> mes(kHoras);
  std::vector<float> dia(kHoras), hora(kHoras), seca(kHoras), humeda(kHoras), directaNormal(kHoras), global(kHoras),
      humedad(kHoras), nubes(kHoras), presion(kHoras), velocidad(kHoras), direccion(kHoras);
  float lat = 0, longitud = 0, huso = 0, mensual[12] = {};
  std::string error;
  if (Global2::LeeMeteoBinDOE2(fichero, mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(),
                               directaNormal.data(), global.data(), humedad.data(), nubes.data(), presion.data(),
                               velocidad.data(), direccion.data(), &lat, &longitud, &huso, mensual, error) != 0)
    falla("El fichero de clima " + fichero + " no se puede leer: " + error);
  latitud = lat;
  motor::possol sol;
  for (size_t h = 0; h < static_cast<size_t>(kHoras); ++h) {
    // Fahrenheit to Celsius: 68 gives 20.
    temperatura[h] = (seca[h] - 32.0) * 5.0 / 9.0;
    float az = 0, altura = 0, z = 90;
    sol.PosicionSolar(lat, mes[h], static_cast<int>(dia[h]), hora[h], &az, &altura, &z);
    azimut[h] = az;
    cenit[h] = z;
    // Projects the beam onto the horizontal with the zenith angle just computed; the diffuse part
    // below is what remains of the global value, so it has to come second.
    directaHorizontal[h] = directaNormal[h] * kBtuAWatios * std::cos(z * kPi / 180);
    difusaHorizontal[h] = global[h] * kBtuAWatios - directaHorizontal[h];
  }
}

double Meteo::DatosMensuales(SumasMensuales& s) const {
  s = SumasMensuales{};
  for (int h = 0; h < kHoras; ++h) {
    const size_t i = static_cast<size_t>(h);
    const size_t m = static_cast<size_t>(MesDeHora(h));
    const double t = temperatura[i];
    // These are degree-hours until the division by 24 at the end: a whole day at 14 adds 24 times
    // 6, or 144, which becomes 6 degree-days.
    if (t < 20) s.hdd[m] += 20 - t;
    if (t > 20) s.cdd[m] += t - 20;
    // Diffuse radiation above zero marks an hour as daylight, and N counts those hours.
    if (difusaHorizontal[i] > 0) {
      s.N[m] += 1;
      const double c = std::cos(cenit[i] * kPi / 180);
      // With the sun at or near the horizon the clear-sky value is set to 0, which avoids dividing
      // by a tiny cosine; such an hour counts in N but adds nothing to n.
      const double despejado = c > 0.01 ? c * kA[m] / std::exp(kB[m] / c) : 0;
      // Each hour adds its share of the clear-sky beam, capped at 1: half the clear value adds
      // 0.5.
      if (despejado > 0) s.n[m] += directaHorizontal[i] >= despejado ? 1 : directaHorizontal[i] / despejado;
    }
  }
  for (size_t m = 0; m < 12; ++m) {
    s.hdd[m] /= 24;
    s.cdd[m] /= 24;
  }
  return latitud;
}

}  // namespace refgen

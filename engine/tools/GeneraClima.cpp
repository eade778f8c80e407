// Builds one typical climate year per climate zone from monthly climate normals and
// writes it in both climate layouts: the packed binary ("zona<Z>.bin", standard clock
// time) and the hourly text file ("zona<Z>.met", solar time).
//
//   GeneraClima <normales.csv> <output directory>
//
// Method (deterministic; the only randomness is a generator with a fixed seed):
// - Daily clearness index: the month's Kt = H / H0 (H0 the extraterrestrial daily
//   irradiation of the month) times a day-to-day factor from a first-order
//   autoregressive sequence; each hour's global irradiance is Kt times the
//   extraterrestrial irradiance on the horizontal at the middle of the hour, times a
//   monthly scale that brings the month to the normal's irradiation, never more than
//   the clear-sky value (1098 cos z exp(-0.057 / cos z)).
// - Direct and diffuse split of every hour by the Erbs correlation on its hourly
//   clearness index; below 5 degrees of sun altitude everything is diffuse.
// - Temperature: the monthly mean, smoothed between days, plus an autoregressive daily
//   anomaly, plus a cosine diurnal profile of the day's range with its maximum at
//   15 h solar time; every month is shifted to the normal's mean.
// - Humidity: one humidity ratio per month, chosen so that the mean hourly relative
//   humidity of the month equals the normal (never above 99 % in any hour).
// - Wind: the monthly mean with a day-to-day factor and a diurnal cosine (+-30 %, most
//   at 15 h), scaled to the normal's mean; direction constant (west, not in the normals).
// - Sky temperature from the dew point and a cloud amount derived from the daily
//   clearness; pressure of the standard atmosphere at the site's altitude.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/Meteorologia.h"
#include "engine/possol.h"

using namespace motor;

namespace {

constexpr double kPi = 3.14159265358979;
const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Normales {
  std::string zona, capital;
  double latitud = 0, longitud = 0, altitud = 0, longitudReferencia = 15;
  double T[12] = {}, osc[12] = {}, H[12] = {}, HR[12] = {}, V[12] = {};
  int variables = 0;  // one bit per variable read
};

bool leeNormales(const std::string& fichero, std::vector<Normales>& zonas) {
  std::ifstream f(fichero);
  if (!f) return false;
  std::string linea;
  int numero = 0;
  while (std::getline(f, linea)) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty() || linea[0] == '#') continue;
    std::vector<std::string> campos;
    std::stringstream ss(linea);
    std::string campo;
    while (std::getline(ss, campo, ',')) campos.push_back(campo);
    auto error = [&](const char* que) {
      std::cerr << fichero << ":" << numero << ": " << que << "\n";
      return false;
    };
    if (campos[0] == "zona") {
      if (campos.size() != 7) return error("se esperaba zona,<zona>,<capital>,lat,lon,alt,lonref");
      if (!zonas.empty() && zonas.back().variables != 31) return error("a la zona anterior le faltan variables");
      Normales n;
      n.zona = campos[1];
      n.capital = campos[2];
      n.latitud = numeroc::atofC(campos[3]);
      n.longitud = numeroc::atofC(campos[4]);
      n.altitud = numeroc::atofC(campos[5]);
      n.longitudReferencia = numeroc::atofC(campos[6]);
      zonas.push_back(n);
      continue;
    }
    if (zonas.empty()) return error("valores antes de la primera zona");
    if (campos.size() != 13) return error("se esperaban doce valores mensuales");
    double* destino = campos[0] == "T" ? zonas.back().T
                      : campos[0] == "osc" ? zonas.back().osc
                      : campos[0] == "H"   ? zonas.back().H
                      : campos[0] == "HR"  ? zonas.back().HR
                      : campos[0] == "V"   ? zonas.back().V
                                           : nullptr;
    if (!destino) return error("variable desconocida");
    const int bit = 1 << (destino == zonas.back().T     ? 0
                          : destino == zonas.back().osc ? 1
                          : destino == zonas.back().H   ? 2
                          : destino == zonas.back().HR  ? 3
                                                        : 4);
    if (zonas.back().variables & bit) return error("variable repetida");
    zonas.back().variables |= bit;
    for (int m = 0; m < 12; ++m) {
      double v = 0;
      if (!numeroc::leeReal(campos[static_cast<size_t>(m) + 1], v)) return error("valor no numérico");
      destino[m] = v;
    }
  }
  if (zonas.empty() || zonas.back().variables != 31) {
    std::cerr << fichero << ": faltan zonas o variables\n";
    return false;
  }
  return true;
}

// Fixed-seed generator (the classic C runtime recurrence), values in [-1, 1].
struct Aleatorio {
  unsigned estado;
  explicit Aleatorio(unsigned semilla) : estado(semilla) {}
  double siguiente() {
    estado = estado * 214013u + 2531011u;
    return ((estado >> 16) & 0x7fff) / 16383.5 - 1.0;
  }
};

struct Fecha {
  int mes, dia;  // 1-based
};

Fecha fechaDeDia(int diaDelAnyo) {  // 0-based day of the year
  int m = 0;
  while (diaDelAnyo >= kDiasMes[m]) diaDelAnyo -= kDiasMes[m++];
  return {m + 1, diaDelAnyo + 1};
}

double excentricidad(int diaDelAnyo) { return 1.0 + 0.033 * std::cos(2 * kPi * (diaDelAnyo + 1) / 365.0); }

// Sine of the sun's altitude at a solar time of a day (0 at night).
double senoAltura(float latitud, int diaDelAnyo, double horaSolar) {
  const Fecha f = fechaDeDia(diaDelAnyo);
  possol sol;
  float p, q, r;
  sol.VectorSolar(latitud, f.mes, f.dia, static_cast<float>(horaSolar), &p, &q, &r);
  return r > 0 ? r : 0.0;
}

double erbs(double kt) {
  if (kt <= 0.22) return 1.0 - 0.09 * kt;
  if (kt <= 0.80) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
  return 0.165;
}

// The generated year as functions of the solar time of the year (hours from 1 January
// 00:00 solar time); each hour is evaluated at its middle.
class Modelo {
 public:
  explicit Modelo(const Normales& n, unsigned semilla) : n_(n) {
    Aleatorio azar(semilla);
    double a = 0, b = 0, c = 0;
    kt_.resize(365);
    anomalia_.resize(365);
    factorViento_.resize(365);
    for (int d = 0; d < 365; ++d) {
      a = 0.6 * a + 0.8 * azar.siguiente();
      b = 0.7 * b + 0.7 * azar.siguiente();
      c = 0.5 * c + 0.5 * azar.siguiente();
      kt_[static_cast<size_t>(d)] = a;
      anomalia_[static_cast<size_t>(d)] = 1.8 * b;
      factorViento_[static_cast<size_t>(d)] = 1.0 + 0.35 * c;
    }
    // Monthly clearness from the normal irradiation and the extraterrestrial one.
    for (int m = 0, d0 = 0; m < 12; d0 += kDiasMes[m++]) {
      double h0 = 0;
      for (int d = d0; d < d0 + kDiasMes[m]; ++d)
        for (int h = 0; h < 24; ++h)
          h0 += 1367.0 * excentricidad(d) * senoAltura(static_cast<float>(n_.latitud), d, h + 0.5);
      ktMes_[m] = n_.H[m] * 1000.0 * kDiasMes[m] / h0;
      for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
        double k = ktMes_[m] * (1.0 + 0.35 * kt_[static_cast<size_t>(d)]);
        kt_[static_cast<size_t>(d)] = std::fmin(std::fmax(k, 0.08), 0.80);
      }
    }
    calibra();
  }

  int mesDeDia(int d) const { return fechaDeDia(d).mes - 1; }

  // Global horizontal, W/m², before and after the monthly scaling.
  double global(double tau) const {
    int d;
    double s;
    parte(tau, d, s);
    const double sa = senoAltura(static_cast<float>(n_.latitud), d, s);
    if (sa <= 0) return 0;
    const double g0 = 1367.0 * excentricidad(d) * sa;
    const double claro = 1098.0 * sa * std::exp(-0.057 / sa);
    return std::fmin(kt_[static_cast<size_t>(d)] * g0 * escalaRadiacion_[mesDeDia(d)], claro);
  }

  // Direct and diffuse on the horizontal, W/m².
  void reparte(double tau, double& directaH, double& difusa, double& senoAlt) const {
    int d;
    double s;
    parte(tau, d, s);
    senoAlt = senoAltura(static_cast<float>(n_.latitud), d, s);
    const double g = global(tau);
    if (senoAlt <= 0 || g <= 0) {
      directaH = difusa = 0;
      return;
    }
    const double kt = g / (1367.0 * excentricidad(d) * senoAlt);
    const double fd = senoAlt < std::sin(5 * kPi / 180) ? 1.0 : erbs(kt);
    difusa = fd * g;
    directaH = g - difusa;
  }

  double temperatura(double tau) const {
    int d;
    double s;
    parte(tau, d, s);
    // Daily means joined linearly between the middles of the days.
    const double centro = tau / 24.0 - 0.5;
    const int d0 = static_cast<int>(std::floor(centro));
    const double f = centro - d0;
    const double media = (1 - f) * mediaDiaria((d0 % 365 + 365) % 365) + f * mediaDiaria(((d0 + 1) % 365 + 365) % 365);
    const int m = mesDeDia(d);
    const double rango = n_.osc[m] * (0.75 + 0.25 * kt_[static_cast<size_t>(d)] / ktMes_[m]);
    return media + 0.5 * rango * std::cos(2 * kPi * (s - 15.0) / 24.0) + desplazamientoT_[m];
  }

  double humedadRatio(double tau, double presion) const {
    int d;
    double s;
    parte(tau, d, s);
    return limitaHumedad(humedadMes_[mesDeDia(d)], temperatura(tau), presion);
  }

  double viento(double tau) const {
    int d;
    double s;
    parte(tau, d, s);
    const int m = mesDeDia(d);
    return n_.V[m] * factorViento_[static_cast<size_t>(d)] * (1.0 + 0.3 * std::cos(2 * kPi * (s - 15.0) / 24.0)) *
           escalaViento_[m];
  }

  // Cloud amount in tenths from the day's clearness.
  double nubes(double tau) const {
    int d;
    double s;
    parte(tau, d, s);
    const double x = (0.75 - kt_[static_cast<size_t>(d)]) / 0.55;
    return std::round(10.0 * std::fmin(std::fmax(x, 0.0), 1.0));
  }

  double presion() const { return 101325.0 * std::pow(1.0 - 2.25577e-5 * n_.altitud, 5.25588); }
  double ktMes(int m) const { return ktMes_[m]; }

 private:
  static void parte(double tau, int& d, double& s) {
    tau = std::fmod(std::fmod(tau, 8760.0) + 8760.0, 8760.0);
    d = static_cast<int>(tau / 24.0);
    if (d > 364) d = 364;
    s = tau - 24.0 * d;
  }

  double mediaDiaria(int d) const {
    // Monthly means placed at the middle of each month and joined linearly.
    const Fecha f = fechaDeDia(d);
    const int m = f.mes - 1;
    const double medio = (kDiasMes[m] + 1) / 2.0;
    const int otro = f.dia < medio ? (m + 11) % 12 : (m + 1) % 12;
    const double distancia = std::fabs(f.dia - medio) / (0.5 * (kDiasMes[m] + kDiasMes[otro]));
    return (1 - distancia) * n_.T[m] + distancia * n_.T[otro] + anomalia_[static_cast<size_t>(d)];
  }

  static double limitaHumedad(double w, double t, double p) {
    const double ps = 0.99 * CorrienteAire::psat(static_cast<float>(t));
    return std::fmin(w, 0.6219779385109357 * ps / (p - ps));
  }

  // Monthly scalings so that the hourly year reproduces the normals.
  void calibra() {
    for (int m = 0; m < 12; ++m) escalaRadiacion_[m] = escalaViento_[m] = 1.0, desplazamientoT_[m] = 0.0;
    double sumaG[12] = {}, sumaT[12] = {}, sumaV[12] = {};
    for (int i = 0; i < 8760; ++i) {
      const double tau = i + 0.5;
      const int m = mesDeDia(i / 24);
      sumaT[m] += temperatura(tau);
      sumaV[m] += viento(tau);
    }
    for (int m = 0; m < 12; ++m) {
      const double horas = 24.0 * kDiasMes[m];
      desplazamientoT_[m] = n_.T[m] - sumaT[m] / horas;
      escalaViento_[m] = sumaV[m] > 0 ? n_.V[m] * horas / sumaV[m] : 0.0;
    }
    // The clear-sky cap makes the irradiation grow less than the scale: a few rounds.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
      for (int m = 0; m < 12; ++m) sumaG[m] = 0;
      for (int i = 0; i < 8760; ++i) sumaG[mesDeDia(i / 24)] += global(i + 0.5);
      for (int m = 0; m < 12; ++m)
        if (sumaG[m] > 0) escalaRadiacion_[m] *= n_.H[m] * 1000.0 * kDiasMes[m] / sumaG[m];
    }
    // Humidity ratio of each month by bisection on the mean hourly relative humidity.
    const double p = presion();
    for (int m = 0, d0 = 0; m < 12; d0 += kDiasMes[m++]) {
      double bajo = 0.0001, alto = 0.05;
      for (int it = 0; it < 60; ++it) {
        const double w = 0.5 * (bajo + alto);
        double suma = 0;
        for (int i = d0 * 24; i < (d0 + kDiasMes[m]) * 24; ++i) {
          const double t = temperatura(i + 0.5);
          const double wh = limitaHumedad(w, t, p);
          const double pv = p * wh / (0.6219779385109357 + wh);
          suma += 100.0 * pv / CorrienteAire::psat(static_cast<float>(t));
        }
        (suma / (24.0 * kDiasMes[m]) < n_.HR[m] ? bajo : alto) = w;
      }
      humedadMes_[m] = 0.5 * (bajo + alto);
    }
  }

  const Normales& n_;
  std::vector<double> kt_, anomalia_, factorViento_;
  double ktMes_[12] = {}, escalaRadiacion_[12] = {}, desplazamientoT_[12] = {}, escalaViento_[12] = {},
         humedadMes_[12] = {};
};

float cieloDesdeNubes(float seca, float rocio, float nubes) {
  const float C = ((0.0224f - 0.0035f * nubes) + 0.00028f * nubes * nubes) * nubes + 1.0f;
  const float e = 0.787f + 0.764f * std::log((rocio + 273.15f) / 273.15f);
  return (seca + 273.15f) * std::pow(C * e, 0.25f) - 273.15f;
}

constexpr double kBtu = 1055.05585262 * 0.0029899751157527;  // W/m² per Btu/(h ft²)
constexpr double kDireccion = 270.0;

bool escribeTexto(const Normales& n, const Modelo& modelo, const std::string& fichero) {
  ClimaTexto clima;
  clima.titulo = "Clima tipo zona " + n.zona + " (" + n.capital + "), generado de normales mensuales";
  clima.latitud = static_cast<float>(n.latitud);
  clima.longitud = static_cast<float>(n.longitud);
  clima.altitud = static_cast<float>(n.altitud);
  const double p = modelo.presion();
  possol sol;
  for (int d = 0; d < 365; ++d) {
    const Fecha f = fechaDeDia(d);
    for (int h = 1; h <= 24; ++h) {
      const double tau = 24.0 * d + h - 0.5;
      RegistroClimaTexto r;
      r.mes = f.mes;
      r.dia = f.dia;
      r.hora = h;
      r.seca = static_cast<float>(modelo.temperatura(tau));
      r.humedad = static_cast<float>(modelo.humedadRatio(tau, p));
      CorrienteAire aire;
      aire.pontw(r.seca, r.humedad, static_cast<float>(p));
      r.cielo = cieloDesdeNubes(r.seca, aire.dame("tr"), static_cast<float>(modelo.nubes(tau)));
      double directa, difusa, sa;
      modelo.reparte(tau, directa, difusa, sa);
      r.directa = static_cast<float>(directa);
      r.difusa = static_cast<float>(difusa);
      r.viento = static_cast<float>(modelo.viento(tau));
      r.direccion = static_cast<float>(kDireccion);
      float alt;
      sol.PosicionSolar(static_cast<float>(n.latitud), f.mes, f.dia, static_cast<float>(h - 0.5), &r.azimut, &alt,
                        &r.cenit);
      clima.registros.push_back(r);
    }
  }
  std::string error;
  if (!EscribeClimaTexto(fichero, clima, &error)) {
    std::cerr << error << "\n";
    return false;
  }
  return true;
}

bool escribeBinario(const Normales& n, const Modelo& modelo, const std::string& fichero) {
  AnyoDOE2 anyo;
  anyo.estacion = "ZONA " + n.zona;
  anyo.anyo = 2000;
  anyo.latitud = static_cast<float>(n.latitud);
  anyo.longitud = static_cast<float>(-n.longitud);  // west positive in this layout
  anyo.huso = static_cast<int>(std::lround(-n.longitudReferencia / 15.0));
  double media = 0;
  for (int m = 0; m < 12; ++m) media += n.T[m] / 12.0;
  for (int m = 0; m < 12; ++m) {
    anyo.claridad[m] = static_cast<float>(modelo.ktMes(m));
    // Ground: the annual mean with a damped wave one month late, °F like the other temperatures.
    const double suelo = media + 0.5 * (n.T[(m + 11) % 12] - media);
    anyo.temperaturaSuelo[m] = static_cast<float>(suelo * 9.0 / 5.0 + 32.0);
  }
  const Meteorologia reloj(static_cast<float>(n.latitud), static_cast<float>(n.longitud),
                           static_cast<float>(n.longitudReferencia));
  const double p = modelo.presion();
  for (int d = 0; d < 365; ++d) {
    const Fecha f = fechaDeDia(d);
    for (int h = 1; h <= 24; ++h) {
      // The middle of clock hour h in solar time, as the reader converts it.
      const double tau = 24.0 * d + reloj.HoraSolar(f.dia, f.mes, static_cast<float>(h - 0.5));
      const double t = modelo.temperatura(tau);
      const double w = modelo.humedadRatio(tau, p);
      CorrienteAire aire;
      aire.pontw(static_cast<float>(t), static_cast<float>(w), static_cast<float>(p));
      double directa, difusa, sa;
      modelo.reparte(tau, directa, difusa, sa);
      HoraDOE2 x;
      x.seca = static_cast<float>(t * 9.0 / 5.0 + 32.0);
      x.humeda = static_cast<float>(aire.dame("th") * 9.0 / 5.0 + 32.0);
      x.presion = static_cast<float>(p / 3386.38815789);
      x.nubes = static_cast<float>(modelo.nubes(tau));
      x.direccion = static_cast<float>(std::fmod(std::round(kDireccion / 22.5), 16.0));
      x.humedad = static_cast<float>(w);
      x.densidad = aire.dame("ro") * 0.062428f;
      const double tF = t * 9.0 / 5.0 + 32.0;
      x.entalpia = static_cast<float>(0.24 * tF + w * (1061.0 + 0.444 * tF));
      x.global = static_cast<float>((directa + difusa) / kBtu);
      x.directaNormal = static_cast<float>(sa > 0 ? directa / sa / kBtu : 0.0);
      x.velocidad = static_cast<float>(modelo.viento(tau) / 0.51444);
      anyo.horas.push_back(x);
    }
  }
  std::string error;
  if (!EscribeMeteoBinDOE2(fichero, anyo, &error)) {
    std::cerr << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: GeneraClima <normales.csv> <directorio de salida>\n";
    return 2;
  }
  std::vector<Normales> zonas;
  if (!leeNormales(argv[1], zonas)) {
    std::cerr << "no se pueden leer las normales de " << argv[1] << "\n";
    return 1;
  }
  std::string salida = argv[2];
  if (!salida.empty() && salida.back() != '/') salida += '/';
  for (size_t z = 0; z < zonas.size(); ++z) {
    const Modelo modelo(zonas[z], 1000u + static_cast<unsigned>(z));
    const std::string base = salida + "zona" + zonas[z].zona;
    if (!escribeTexto(zonas[z], modelo, base + ".met") || !escribeBinario(zonas[z], modelo, base + ".bin")) return 1;
    std::cout << base << ".bin / .met\n";
  }
  return 0;
}

// Converts an hourly EnergyPlus weather file (.epw, 8760 rows; a 29 February is
// dropped) to the packed binary climate layout the engine reads.
//
//   EpwAClima <in.epw> <out.bin>
//
// Field mapping (EPW fields numbered from 1):
// - dry bulb (7) to °F; pressure (10) to inHg with the engine's factor.
// - humidity ratio from the dew point (8) and the station pressure; the layout's wet
//   bulb (not in the EPW) is the whole-°F code for which the engine's own psychrometrics
//   (dry bulb, wet bulb and pressure as decoded) give the humidity ratio nearest to it.
// - wind speed (22) to knots, direction (21) to the 16 sectors; cloud cover (23, else
//   24, else 5 tenths).
// - direct normal (15) to Btu/(h ft²); the total horizontal is written so that what the
//   engine derives as diffuse (total minus the beam on the horizontal for its own sun
//   position of that hour) is the EPW's diffuse horizontal (16): the EPW's own global
//   horizontal agrees with its beam and diffuse only for a sun some half hour early.
//   Below 7° of sun altitude the engine books the whole total as diffuse, so the beam
//   enters the total as it falls on the horizontal.
// - longitude: the layout has no time zone the engine uses; the file keeps the site's
//   longitude less its time-zone meridian (west positive), so that a description with
//   LONGITUD-DE-REFERENCIA = 0 gives the site's true solar time.
// - density and enthalpy in the layout's units; ground temperature of the first depth of
//   "GROUND TEMPERATURES" (°F), 10 °C without it.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "engine/CorrienteAire.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/Meteorologia.h"
#include "engine/possol.h"

using namespace motor;

namespace {

constexpr double kInHg = 3386.38815789;                      // Pa per inHg
constexpr double kBtu = 1055.05585262 * 0.0029899751157527;  // W/m² per Btu/(h ft²)
constexpr double kNudo = 0.51444;                            // m/s per knot
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Fallo {
  std::string mensaje;
};

std::vector<std::string> campos(const std::string& linea) {
  std::vector<std::string> c;
  std::stringstream ss(linea);
  std::string x;
  while (std::getline(ss, x, ',')) c.push_back(x);
  return c;
}

// Field i (1-based) of a row as a number; a missing marker (value >= ausente) or an
// empty field is an error unless a default is given.
double numero(const std::vector<std::string>& c, int i, double ausente, int fila, const char* que,
              const double* defecto = nullptr) {
  double v = 0.0;
  const bool hay = static_cast<int>(c.size()) >= i && numeroc::leeReal(c[static_cast<size_t>(i - 1)], v);
  if (hay && v < ausente) return v;
  if (defecto) return *defecto;
  throw Fallo{"fila " + std::to_string(fila) + ": falta " + que + " (campo " + std::to_string(i) + ")"};
}

double limita(double v, double a, double b) { return v < a ? a : v > b ? b : v; }

float humedadDe(float seca, float humeda, float presion) {
  CorrienteAire aire;
  aire.ponth(seca, humeda, presion);
  return aire.dame("w");
}

void convierte(const std::string& entrada, const std::string& salida) {
  std::ifstream f(entrada, std::ios::binary);
  if (!f) throw Fallo{"no se puede abrir"};
  std::vector<std::string> lineas;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  if (lineas.empty() || campos(lineas[0]).size() < 10 || campos(lineas[0])[0] != "LOCATION")
    throw Fallo{"la primera línea no es la línea LOCATION de un fichero EPW"};
  const std::vector<std::string> lugar = campos(lineas[0]);
  double lat = 0, lon = 0, huso = 0;
  if (!numeroc::leeReal(lugar[6], lat) || !numeroc::leeReal(lugar[7], lon) || !numeroc::leeReal(lugar[8], huso))
    throw Fallo{"LOCATION sin latitud, longitud o huso"};

  double suelo[12];
  for (double& s : suelo) s = 10.0;
  size_t cabecera = 0;
  for (size_t i = 0; i < lineas.size() && i < 20; ++i) {
    const std::vector<std::string> c = campos(lineas[i]);
    if (c.empty()) continue;
    if (c[0] == "GROUND TEMPERATURES" && c.size() >= 18 && numeroc::atofC(c[1]) > 0)
      for (int m = 0; m < 12; ++m) suelo[m] = numeroc::atofC(c[static_cast<size_t>(6 + m)]);
    if (c[0] == "DATA PERIODS") cabecera = i + 1;
  }
  if (cabecera == 0) throw Fallo{"no hay línea DATA PERIODS"};

  AnyoDOE2 anyo;
  anyo.estacion = lugar[1];
  const double lonOeste = -lon, husoOeste = -huso;
  anyo.latitud = static_cast<float>(lat);
  anyo.longitud = static_cast<float>(lonOeste - 15.0 * husoOeste);
  anyo.huso = static_cast<int>(std::lround(husoOeste));
  for (int m = 0; m < 12; ++m) {
    anyo.claridad[m] = 1.0f;
    anyo.temperaturaSuelo[m] = static_cast<float>(suelo[m] * 9.0 / 5.0 + 32.0);
  }
  // The sun as the engine places it: longitude negated, reference meridian 0, the
  // middle of the clock hour.
  const Meteorologia reloj(anyo.latitud, -anyo.longitud, 0.0f);
  possol sol;

  for (size_t i = cabecera; i < lineas.size(); ++i) {
    if (lineas[i].find_first_not_of(" \t") == std::string::npos) continue;
    const int fila = static_cast<int>(i) + 1;
    const std::vector<std::string> c = campos(lineas[i]);
    const int mes = static_cast<int>(numero(c, 2, 1e9, fila, "el mes"));
    const int dia = static_cast<int>(numero(c, 3, 1e9, fila, "el día"));
    const int hora = static_cast<int>(numero(c, 4, 1e9, fila, "la hora"));
    if (mes == 2 && dia == 29) continue;
    const size_t n = anyo.horas.size();
    int d = static_cast<int>(n / 24), m = 0;
    while (m < 12 && d >= kDiasMes[m]) d -= kDiasMes[m++];
    if (m >= 12) throw Fallo{"fila " + std::to_string(fila) + ": más de 8760 horas"};
    if (mes != m + 1 || dia != d + 1 || hora != static_cast<int>(n % 24) + 1)
      throw Fallo{"fila " + std::to_string(fila) + ": se esperaba " + std::to_string(m + 1) + "/" +
                  std::to_string(d + 1) + " hora " + std::to_string(n % 24 + 1)};
    if (anyo.horas.empty()) anyo.anyo = static_cast<int>(numero(c, 1, 1e9, fila, "el año"));

    const double seca = numero(c, 7, 99.9, fila, "la temperatura seca");
    const double rocio = numero(c, 8, 99.9, fila, "la temperatura de rocío");
    const double p = numero(c, 10, 999999, fila, "la presión");
    const double normal = numero(c, 15, 9999, fila, "la radiación directa normal");
    const double difusa = numero(c, 16, 9999, fila, "la radiación difusa");
    const double cero = 0.0, cinco = 5.0, falta = -1.0;
    const double direccion = numero(c, 21, 999, fila, "", &cero);
    const double viento = numero(c, 22, 999, fila, "la velocidad del viento");
    double nubes = numero(c, 23, 99, fila, "", &falta);
    if (nubes < 0.0) nubes = numero(c, 24, 99, fila, "", &cinco);

    HoraDOE2 x;
    x.seca = static_cast<float>(limita(std::round(seca * 1.8 + 32.0), -99.0, 156.0));
    x.presion = static_cast<float>(15.0 + 0.1 * limita(std::round((p / kInHg - 15.0) / 0.1), 0.0, 32767.0));
    const float tq = (x.seca - 32.0f) * 5.0f / 9.0f;
    const float pq = x.presion * static_cast<float>(kInHg);
    const double ps = CorrienteAire::psat(static_cast<float>(std::fmin(rocio, seca)));
    const double w = 0.6219779 * ps / (p - ps);
    // The wet bulb whose humidity, as the engine derives it, is nearest the EPW's.
    float mejor = x.seca, error = 1e30f;
    for (float th = x.seca; th >= std::fmax(x.seca - 80.0f, -99.0f); th -= 1.0f) {
      const float e = std::fabs(humedadDe(tq, (th - 32.0f) * 5.0f / 9.0f, pq) - static_cast<float>(w));
      if (e < error) error = e, mejor = th;
    }
    x.humeda = mejor;
    x.humedad = static_cast<float>(w);
    const double densidad = p / ((1.6078 * w + 1.0) * (seca + 273.15) * 287.055);
    x.densidad = static_cast<float>(densidad * 0.0624279606);
    const double tf = seca * 1.8 + 32.0;
    x.entalpia = static_cast<float>(0.240 * tf + w * (1061.0 + 0.444 * tf));
    x.velocidad = static_cast<float>(std::round(viento / kNudo));
    x.direccion = static_cast<float>(static_cast<int>(std::lround(direccion / 22.5)) % 16);
    x.nubes = static_cast<float>(limita(std::round(nubes), 0.0, 10.0));
    x.tipoNubes = 2.0f;

    x.directaNormal = static_cast<float>(limita(std::round(normal / kBtu), 0.0, 1023.0));
    const float hs = reloj.HoraSolar(dia, mes, static_cast<float>(hora) - 0.5f);
    float azimut = 0.0f, altura = 0.0f, cenit = 90.0f;
    sol.PosicionSolar(anyo.latitud, mes, dia, hs, &azimut, &altura, &cenit);
    const double cosz = std::cos(cenit * 3.14159265358979 / 180.0);
    double total = difusa;
    if (cenit < 83.0f) total += x.directaNormal * kBtu * cosz;
    else if (cenit < 90.0f) total += normal * cosz;
    double codigo = limita(std::round(total / kBtu), 0.0, 2047.0);
    // The engine takes a negative diffuse as 0: rounding must not leave the total short.
    if (cenit < 83.0f)
      while (codigo * kBtu < x.directaNormal * kBtu * cosz - 1e-9 && codigo < 2047.0) codigo += 1.0;
    x.global = static_cast<float>(codigo);
    anyo.horas.push_back(x);
  }
  if (anyo.horas.size() != 8760)
    throw Fallo{std::to_string(anyo.horas.size()) + " horas (sin el 29 de febrero); se esperaban 8760"};
  std::string error;
  if (!EscribeMeteoBinDOE2(salida, anyo, &error)) throw Fallo{error};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: EpwAClima <entrada.epw> <salida.bin>\n";
    return 2;
  }
  try {
    convierte(argv[1], argv[2]);
  } catch (const Fallo& f) {
    std::cerr << argv[1] << ": " << f.mensaje << "\n";
    return 1;
  }
  return 0;
}

// The climate years shipped in data/meteo reproduce the monthly normals they were
// generated from, in both layouts, and read as a whole year through both readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/Meteo.h"

namespace {

using namespace motor;

// A year without 29 February: 365 days, 8760 hours.
const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Monthly means of one zone: T in °C, H as daily radiation on the horizontal in thousands of the
// hourly unit, HR in % and V in the unit of the wind speed.
struct Zona {
  std::string nombre;
  float latitud = 0, altitud = 0, longitudReferencia = 15;
  double T[12], H[12], HR[12], V[12];
};

// A "zona" row opens a zone and the T, H, HR and V rows after it fill the latest one, so a zone's
// own row must come before its values. Blank lines, lines starting with # and rows with another
// key are passed over.
std::vector<Zona> leeNormales() {
  std::vector<Zona> zonas;
  std::ifstream f(std::string(SUITE_DATA_DIR) + "/meteo/normales.csv");
  std::string linea;
  while (std::getline(f, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    std::vector<std::string> c;
    std::stringstream ss(linea);
    std::string campo;
    while (std::getline(ss, campo, ',')) c.push_back(campo);
    if (c[0] == "zona") {
      Zona z;
      z.nombre = c[1];
      z.latitud = static_cast<float>(numeroc::atofC(c[3]));
      z.altitud = static_cast<float>(numeroc::atofC(c[5]));
      z.longitudReferencia = static_cast<float>(numeroc::atofC(c[6]));
      zonas.push_back(z);
      continue;
    }
    double* v = c[0] == "T" ? zonas.back().T : c[0] == "H" ? zonas.back().H : c[0] == "HR" ? zonas.back().HR
              : c[0] == "V" ? zonas.back().V : nullptr;
    // Field 0 is the key, so month m is in field m + 1 and a row of values needs 13 fields.
    if (v)
      for (int m = 0; m < 12; ++m) v[m] = numeroc::atofC(c[static_cast<size_t>(m) + 1]);
  }
  return zonas;
}


TEST(DatosClima, EveryZoneOfTheRegulationHasItsYear) {
  const std::vector<Zona> zonas = leeNormales();
  std::vector<std::string> nombres;
  for (const Zona& z : zonas) nombres.push_back(z.nombre);
  const std::vector<std::string> esperadas = {"A3", "A4", "B3", "B4", "C1", "C2", "C3",
                                              "C4", "D1", "D2", "D3", "E1", "alfa3"};
  // Compares whole lists, so a missing, repeated or reordered zone in the normals fails too.
  EXPECT_EQ(nombres, esperadas);
  for (const std::string& z : esperadas)
    for (const char* ext : {".bin", ".met"})
      EXPECT_TRUE(std::filesystem::exists(std::string(SUITE_DATA_DIR) + "/meteo/zona" + z + ext)) << z << ext;
}

TEST(DatosClima, YearsMatchTheirNormals) {
  Global2 global;
  // Installs the run-wide state the readers use; it is taken out again at the end, before the
  // local object is destroyed.
  Global2::PonInstancia(&global);
  for (const Zona& z : leeNormales()) {
    for (const char* ext : {".met", ".bin"}) {
      const std::string ruta = std::string(SUITE_DATA_DIR) + "/meteo/zona" + z.nombre + ext;
      SCOPED_TRACE(ruta);
      const bool texto = std::string(ext) == ".met";
      Meteo m;
      m.Lee(ruta.c_str());
      ASSERT_TRUE(m.Leido());
      EXPECT_NEAR(m.latitud, z.latitud, 1e-3);
      // i runs on through the whole year while k starts again each month, so i reaches 8760 after
      // December.
      for (int mes = 0, i = 0; mes < 12; ++mes) {
        double t = 0, g = 0, hr = 0, v = 0;
        const int horas = 24 * kDiasMes[mes];
        for (int k = 0; k < horas; ++k, ++i) {
          t += m.temperatura[i];
          g += m.directaHorizontal[i] + m.difusaHorizontal[i];
          hr += m.humedadRelativa[i];
          v += m.velocidadViento[i];
        }
        EXPECT_NEAR(t / horas, z.T[mes], 0.25) << "month " << mes + 1;
        // The month's sum of hourly values divided by its days and by 1000 gives the daily figure
        // of the normals. The margin is 3 % of the normal, as winter and summer values differ
        // widely.
        EXPECT_NEAR(g / kDiasMes[mes] / 1000.0, z.H[mes], 0.03 * z.H[mes]) << "month " << mes + 1;
        // The whole-year reader takes the text file's humidity ratio at standard
        // pressure, so at altitude the relative humidity reads higher in proportion.
        const double presion = 101325.0 * std::pow(1.0 - 2.25577e-5 * z.altitud, 5.25588);
        // (Near saturation single hours stop at 100 %, so the mean stays below.)
        const double alta = texto ? std::min(z.HR[mes] * 101325.0 / presion, 100.0) : z.HR[mes];
        // The lower limit uses the plain normal and the upper one the value raised for altitude.
        // At 650 m the pressure factor is about 1.081, so a normal of 60 % accepts 57.5 to 67.3
        // from the text file, but 57.5 to 62.5 from the packed one.
        EXPECT_GE(hr / horas, z.HR[mes] - 2.5) << "month " << mes + 1;
        EXPECT_LE(hr / horas, alta + 2.5) << "month " << mes + 1;
        EXPECT_NEAR(v / horas, z.V[mes], 0.15) << "month " << mes + 1;
      }
    }
    // The run's reader takes the packed year with the zone's reference meridian.
    global.longitudReferencia = z.longitudReferencia;
    // Must be set together with the reference meridian and before the reading, since the reader
    // takes its longitude and clock convention from it.
    global.longitudEnRango = true;
    Excitacion e((std::string(SUITE_DATA_DIR) + "/meteo/zona" + z.nombre + ".bin").c_str());
    e.LeeClima();
    double maximo = 0;
    for (int i = 0; i < 8760; ++i) {
      ASSERT_GE(e.difusaHorizontal[i], 0.0f);
      // The sky has to be colder than the air; the 0.01 only absorbs rounding.
      ASSERT_LT(e.temperaturaCielo[i], e.temperaturaExterior[i] + 0.01f);
      maximo = std::max(maximo, static_cast<double>(e.directaHorizontal[i] + e.difusaHorizontal[i]));
    }
    // The year's strongest hour must be a plausible figure in W/m². Radiation left in Btu units
    // would be about 3.15 times smaller, some 317 for 1000, and fall below the lower limit.
    EXPECT_GT(maximo, 700.0) << z.nombre;
    EXPECT_LT(maximo, 1100.0) << z.nombre;
  }
  Global2::PonInstancia(nullptr);
}

}  // namespace

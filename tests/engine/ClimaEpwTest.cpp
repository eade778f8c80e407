// A real typical year (Denver, an hourly EnergyPlus weather file) converted to the
// line-per-hour climate layout, read back, and the solar position checked against the
// site's published sun times and against the year's own beam radiation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/Meteo.h"
#include "engine/Meteorologia.h"
#include "engine/possol.h"

namespace {

using namespace motor;

// The validation weather year kept with the validation tests.
const std::string kEpw = std::string(SUITE_DATA_DIR) + "/../tests/validation/DRYCOLDTMY.epw";
constexpr float kLatitud = 39.76f, kLongitud = -104.86f, kMeridiano = -105.0f;

struct HoraEpw {
  int mes, dia, hora;
  float seca, humedad, presion, infrarroja, global, normal, difusa, direccion, viento;
};

std::vector<HoraEpw> leeEpw() {
  std::vector<HoraEpw> horas;
  std::ifstream f(kEpw);
  std::string linea;
  for (int i = 0; i < 8 && std::getline(f, linea); ++i) {
  }
  while (std::getline(f, linea)) {
    std::vector<std::string> c;
    std::stringstream ss(linea);
    std::string campo;
    while (std::getline(ss, campo, ',')) c.push_back(campo);
    if (c.size() < 22) continue;
    auto r = [&](int i) { return static_cast<float>(numeroc::atofC(c[static_cast<size_t>(i)])); };
    horas.push_back({numeroc::atoiC(c[1]), numeroc::atoiC(c[2]), numeroc::atoiC(c[3]), r(6), r(8), r(9), r(12), r(13),
                     r(14), r(15), r(20), r(21)});
  }
  return horas;
}

// The weather file is in local standard time, each value for the hour ending at its
// hour; the sun is placed at the middle of that hour.
ClimaTexto convierte(const std::vector<HoraEpw>& horas) {
  ClimaTexto c;
  c.titulo = "Denver-Stapleton TMY";
  c.latitud = kLatitud;
  c.longitud = kLongitud;
  c.altitud = 1611.0f;
  const Meteorologia reloj(kLatitud, kLongitud, kMeridiano);
  possol sol;
  for (const HoraEpw& h : horas) {
    RegistroClimaTexto r;
    r.mes = h.mes;
    r.dia = h.dia;
    r.hora = h.hora;
    r.seca = h.seca;
    CorrienteAire aire;
    aire.ponthr(h.seca, h.humedad, h.presion);
    r.humedad = aire.dame("w");
    r.cielo = static_cast<float>(std::pow(h.infrarroja / 5.6697e-8, 0.25) - 273.15);
    r.directa = std::max(h.global - h.difusa, 0.0f);
    r.difusa = h.difusa;
    r.viento = h.viento;
    r.direccion = h.direccion;
    float altura;
    sol.PosicionSolar(kLatitud, h.mes, h.dia, reloj.HoraSolar(h.dia, h.mes, h.hora - 0.5f), &r.azimut, &altura,
                      &r.cenit);
    c.registros.push_back(r);
  }
  return c;
}

class ClimaDenver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(kEpw)) return;
    horas = new std::vector<HoraEpw>(leeEpw());
    std::filesystem::create_directories(std::string(SUITE_TEST_WORK));
    ruta = std::string(SUITE_TEST_WORK) + "/denver.met";
    std::string error;
    ASSERT_TRUE(EscribeClimaTexto(ruta, convierte(*horas), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete horas;
    horas = nullptr;
  }
  void SetUp() override {
    // The weather file is part of the repository: without it this is a broken checkout.
    ASSERT_NE(horas, nullptr) << "no validation weather file " << kEpw;
    ASSERT_EQ(horas->size(), 8760u);
    global.longitudReferencia = kMeridiano;
    global.longitudEnRango = false;
    Global2::PonInstancia(&global);
  }
  void TearDown() override { Global2::PonInstancia(nullptr); }

  static std::vector<HoraEpw>* horas;
  static std::string ruta;
  Global2 global;
};

std::vector<HoraEpw>* ClimaDenver::horas = nullptr;
std::string ClimaDenver::ruta;

TEST_F(ClimaDenver, ConvertedYearReadsBack) {
  Meteo m;
  m.Lee(ruta.c_str());
  ASSERT_TRUE(m.Leido());
  double enero = 0, julio = 0;
  for (int i = 0; i < 8760; ++i) {
    const HoraEpw& h = (*horas)[static_cast<size_t>(i)];
    ASSERT_NEAR(m.temperatura[i], h.seca, 0.051f) << i;
    ASSERT_NEAR(m.difusaHorizontal[i], h.difusa, 0.51f) << i;
    // The whole-year reader takes the humidity ratio at standard pressure, so at the
    // site's 83 kPa the relative humidity reads higher in proportion.
    CorrienteAire sitio, estandar;
    sitio.ponthr(h.seca, h.humedad, h.presion);
    estandar.pontw(h.seca, sitio.dame("w"), 101325.0f);
    // the file keeps the humidity ratio to 0.0001
    const float tolerancia = 0.5f + estandar.dame("hr") * 0.00005f / sitio.dame("w");
    ASSERT_NEAR(m.humedadRelativa[i], estandar.dame("hr"), tolerancia) << i;
    if (h.mes == 1) enero += m.temperatura[i] / 744.0;
    if (h.mes == 7) julio += m.temperatura[i] / 744.0;
  }
  EXPECT_LT(enero, 2.0);
  EXPECT_GT(julio, 20.0);

  // The excitations read the same file; outside [-30, 30] of reference longitude the
  // file hour less one is the clock hour, so a winter hour takes the next line and a
  // summer-time hour its own.
  Excitacion e(ruta.c_str());
  e.LeeClima();
  ASSERT_EQ(e.temperaturaExterior.size(), 8760u);
  for (int s : {100, 1000, 8000}) EXPECT_NEAR(e.temperaturaExterior[s], (*horas)[s + 1].seca, 0.051f) << s;
  for (int s : {3000, 5000}) EXPECT_NEAR(e.temperaturaExterior[s], (*horas)[s].seca, 0.051f) << s;
}

TEST_F(ClimaDenver, SunTimesOfTheSite) {
  possol sol;
  const Meteorologia reloj(kLatitud, kLongitud, kMeridiano);
  float salida, puesta;
  sol.SalidaPuesta(kLatitud, 6, 21, &salida, &puesta);
  // Published for 21 June: sunrise 4:32 and sunset 19:31 standard time; these include
  // refraction and the sun's half-disc (about 5 minutes each), the geometric times do not.
  EXPECT_NEAR(reloj.HoraReloj(21, 6, salida), 4 + 32 / 60.0f + 0.08f, 0.06f);
  EXPECT_NEAR(reloj.HoraReloj(21, 6, puesta), 19 + 31 / 60.0f - 0.08f, 0.06f);
  // Sun altitude at solar noon: 90 - 39.76 - 23.45 at the winter solstice.
  float az, alt, cenit;
  sol.PosicionSolar(kLatitud, 12, 21, 12, &az, &alt, &cenit);
  EXPECT_NEAR(alt, 26.79f, 0.05f);
  sol.PosicionSolar(kLatitud, 6, 21, 12, &az, &alt, &cenit);
  EXPECT_NEAR(alt, 73.69f, 0.05f);
}

TEST_F(ClimaDenver, BeamRadiationFollowsTheComputedSun) {
  // On clear hours the measured direct share of the horizontal, (global - diffuse) /
  // direct normal, is the cosine of the zenith angle. This file's radiation is labelled
  // one hour after the clock hour it starts at (an older series' hour convention), so
  // the sun is taken there; half an hour either way, or a wrong equation of time or
  // declination, would leave errors of 0.02 and more.
  const Meteorologia reloj(kLatitud, kLongitud, kMeridiano);
  possol sol;
  double suma = 0;
  int n = 0;
  for (const HoraEpw& h : *horas) {
    if (h.normal < 500) continue;
    float az, alt, cenit;
    sol.PosicionSolar(kLatitud, h.mes, h.dia, reloj.HoraSolar(h.dia, h.mes, h.hora - 1.0f), &az, &alt, &cenit);
    if (alt < 15) continue;
    const double medido = (h.global - h.difusa) / h.normal;
    suma += std::fabs(medido - std::cos(cenit * 3.14159265 / 180));
    ++n;
  }
  ASSERT_GT(n, 500);
  EXPECT_LT(suma / n, 0.01);
}

}  // namespace

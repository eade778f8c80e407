// The EPW converter: the packed year it writes, read back through the engine's reader,
// gives the EPW's hours within the layout's resolution, and the diffuse the engine
// derives for its own sun is the EPW's diffuse; bad input stops it with the row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/CorrienteAire.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/Meteorologia.h"
#include "engine/possol.h"

namespace fs = std::filesystem;

namespace {

const fs::path kEpw = fs::path(SUITE_VALIDATION_DIR) / "DRYCOLDTMY.epw";
constexpr double kBtu = 3.15459;  // W/m² per Btu/(h ft²)

struct Salida {
  int codigo;
  std::string error;
};

Salida convierte(const fs::path& epw, const fs::path& bin) {
  const fs::path err = bin.string() + ".err";
  const int e = std::system(("'" + std::string(EPWACLIMA_EXE) + "' '" + epw.string() + "' '" + bin.string() + "' 2> '" +
                             err.string() + "'")
                                .c_str());
  std::ifstream f(err);
  std::stringstream s;
  s << f.rdbuf();
  return {WIFEXITED(e) ? WEXITSTATUS(e) : -1, s.str()};
}

std::vector<std::vector<double>> filas(const fs::path& epw) {
  std::ifstream f(epw);
  std::vector<std::vector<double>> v;
  std::string l;
  for (int i = 0; i < 8 && std::getline(f, l); ++i) {
  }
  while (std::getline(f, l)) {
    std::vector<double> c;
    std::stringstream ss(l);
    for (std::string x; std::getline(ss, x, ',');) c.push_back(std::atof(x.c_str()));
    v.push_back(c);
  }
  return v;
}

}  // namespace

TEST(EpwAClima, PackedYearReadsBackAsTheEpw) {
  const fs::path d = fs::path(SUITE_TEST_WORK) / "EpwAClima";
  fs::remove_all(d);
  fs::create_directories(d);
  const fs::path bin = d / "DRYCOLDTMY.bin";
  const Salida s = convierte(kEpw, bin);
  ASSERT_EQ(s.codigo, 0) << s.error;

  std::vector<int> mes(8760);
  std::vector<float> dia(8760), hora(8760), seca(8760), humeda(8760), normal(8760), total(8760), w(8760), nubes(8760),
      presion(8760), viento(8760), direccion(8760);
  float lat = 0, lon = 0, huso = 0, mensual[12];
  std::string error;
  ASSERT_EQ(motor::LeeMeteoBinDOE2(bin.c_str(), mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(),
                                   normal.data(), total.data(), w.data(), nubes.data(), presion.data(), viento.data(),
                                   direccion.data(), &lat, &lon, &huso, mensual, &error),
            0)
      << error;
  // Denver 39.76 N, 104.86 W, clock of 105 W: the file keeps 104.86 - 105 (west positive).
  EXPECT_NEAR(lat, 39.76, 1e-4);
  EXPECT_NEAR(lon, -0.14, 1e-4);
  EXPECT_EQ(huso, 7.0f);

  const std::vector<std::vector<double>> epw = filas(kEpw);
  ASSERT_EQ(epw.size(), 8760u);
  const motor::Meteorologia reloj(lat, -lon, 0.0f);
  motor::possol sol;
  double peorDifusa = 0.0, sumaDifusa = 0.0, sumaEpw = 0.0, cuadrados = 0.0;
  for (int i = 0; i < 8760; ++i) {
    const std::vector<double>& e = epw[size_t(i)];
    SCOPED_TRACE(i);
    ASSERT_EQ(mes[size_t(i)], int(e[1]));
    ASSERT_EQ(int(dia[size_t(i)]), int(e[2]));
    ASSERT_EQ(int(hora[size_t(i)]), int(e[3]));
    // The layout's resolutions: 1 °F, 0.1 inHg, one code of radiation, one knot.
    ASSERT_NEAR((seca[size_t(i)] - 32.0) * 5.0 / 9.0, e[6], 0.5 / 1.8 + 1e-4);
    ASSERT_NEAR(presion[size_t(i)] * 3386.38815789, e[9], 0.05 * 3386.4 + 1e-2);
    ASSERT_NEAR(normal[size_t(i)] * kBtu, e[14], 0.5 * kBtu + 1e-3);
    ASSERT_NEAR(viento[size_t(i)] * 0.51444, e[21], 0.5 * 0.51444 + 1e-4);
    // Humidity as the engine derives it from dry bulb, wet bulb and pressure, against
    // the EPW's dew point: a wet bulb of whole degrees F is within about 0.5 g/kg in the
    // most humid hours, 0.2 g/kg in the mean.
    motor::CorrienteAire aire;
    aire.ponth(float((seca[size_t(i)] - 32.0) * 5.0 / 9.0), float((humeda[size_t(i)] - 32.0) * 5.0 / 9.0),
               float(presion[size_t(i)] * 3386.38815789));
    const double ps = motor::CorrienteAire::psat(float(std::fmin(e[7], e[6])));
    const double dw = aire.dame("w") - 0.6219779 * ps / (e[9] - ps);
    ASSERT_LT(std::fabs(dw), 6e-4);
    cuadrados += dw * dw;
    // The diffuse the engine keeps for its sun of the hour's middle.
    const float hs = reloj.HoraSolar(int(e[2]), int(e[1]), float(e[3]) - 0.5f);
    float az = 0, alt = 0, cenit = 90;
    sol.PosicionSolar(lat, int(e[1]), int(e[2]), hs, &az, &alt, &cenit);
    const double directaH = cenit < 83.0f ? normal[size_t(i)] * kBtu * std::cos(cenit * M_PI / 180.0) : 0.0;
    const double difusa = std::fmax(total[size_t(i)] * kBtu - directaH, 0.0);
    if (cenit < 83.0f) peorDifusa = std::fmax(peorDifusa, std::fabs(difusa - e[15]));
    sumaDifusa += difusa;
    sumaEpw += e[15] + (cenit >= 83.0f && cenit < 90.0f ? e[14] * std::cos(cenit * M_PI / 180.0) : 0.0);
  }
  EXPECT_LT(std::sqrt(cuadrados / 8760.0), 2e-4);
  EXPECT_LT(peorDifusa, kBtu + 1e-3);  // one code of the total
  EXPECT_NEAR(sumaDifusa, sumaEpw, 0.001 * sumaEpw);
}

TEST(EpwAClima, BadInputStopsWithTheRow) {
  const fs::path d = fs::path(SUITE_TEST_WORK) / "EpwAClimaMal";
  fs::remove_all(d);
  fs::create_directories(d);
  std::ifstream f(kEpw, std::ios::binary);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(f, l);) lineas.push_back(l);
  ASSERT_EQ(lineas.size(), 8768u);
  auto escribe = [&](const std::vector<std::string>& v) {
    std::ofstream o(d / "mal.epw", std::ios::binary);
    for (const std::string& l : v) o << l << "\n";
  };
  struct Caso {
    const char* que;
    std::vector<std::string> texto;
    const char* mensaje;
  };
  std::vector<std::string> corto(lineas.begin(), lineas.end() - 24);
  std::vector<std::string> salto = lineas;
  salto.erase(salto.begin() + 8 + 100);
  std::vector<std::string> sinSeca = lineas;
  {
    // Field 7 of row 10 (file line 18) marked missing.
    std::string& l = sinSeca[17];
    size_t p = 0;
    for (int k = 0; k < 6; ++k) p = l.find(',', p) + 1;
    l.replace(p, l.find(',', p) - p, "99.9");
  }
  const Caso casos[] = {
      {"a year a day short", corto, "8736 horas"},
      {"an hour missing", salto, "fila 109: se esperaba 1/5 hora 5"},
      {"a missing dry bulb", sinSeca, "fila 18: falta la temperatura seca"},
      {"not an EPW file", {"hola"}, "LOCATION"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    escribe(c.texto);
    fs::remove(d / "mal.bin");
    const Salida s = convierte(d / "mal.epw", d / "mal.bin");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_NE(s.error.find("mal.epw"), std::string::npos) << s.error;
    EXPECT_FALSE(fs::exists(d / "mal.bin"));
  }
  EXPECT_EQ(convierte(d / "no-existe.epw", d / "x.bin").codigo, 1);
}

// The extreme design days over the delivered design-day table and small tables made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "site/DiasExtremos.h"

namespace fs = std::filesystem;

namespace {

// One flag per month from January, 1 when the month belongs to the season: December to February
// for heating, June to September for cooling.
const int kInvierno[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const int kVerano[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};

// One line of a table: the same value for the twelve months, separated by spaces.
std::string doce(double v) {
  std::string s;
  for (int i = 0; i < 12; ++i) s += std::to_string(v) + " ";
  return s + "\n";
}

// One record of a table: flat monthly values.
std::string registro(const std::string& nombre, const std::string& tipo, double tmax, double tmin, double sd,
                     double irradiacion, double humedad) {
  // A record is seven lines: a heading with name, type and site data, then maximum temperature,
  // minimum temperature, two lines of deviations, irradiation and humidity. Both deviation lines
  // get the same value.
  return nombre + " " + tipo + " 40.0 -3.7 600 30 resto de linea\n" + doce(tmax) + doce(tmin) + doce(sd) + doce(sd) +
         doce(irradiacion) + doce(humedad);
}

// Each test starts with an empty library folder, found through config.ini. It must call
// entregada() or tabla() to have a table; without either, the missing table is what gets tested.
class DiasExtremosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) / "diasextremos";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "lib");
    std::ofstream(dir_ / "config.ini") << "LIB = \"lib\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  void entregada() { fs::copy_file(fs::path(SUITE_DATA_DIR) / "librerias" / "GDR.TXT", dir_ / "lib" / "GDR.TXT"); }
  // Opening the file truncates it, so a second call replaces the table. The temporary stream is
  // closed at the end of the statement, so the text is on disk before the next calculation.
  void tabla(const std::string& texto) { std::ofstream(dir_ / "lib" / "GDR.TXT", std::ios::binary) << texto; }

  fs::path dir_;
  mensajes::SumideroGrabador grabador_;
};

// Converts an index from 0 to 23 into an hour from 1 to 24: a maximum at index 13 is hour 14. With
// equal values the first one counts.
int horaMaxima(const std::array<float, 24>& v) {
  return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin()) + 1;
}

TEST(DiasExtremosNormal, SimpsonYCuantil) {
  // Normal() is the area to the left, so values of opposite sign add up to 1: 0.8413 and 0.1587.
  EXPECT_NEAR(DiasExtremos::Normal(1.0f), 0.8413f, 1e-4f);
  EXPECT_NEAR(DiasExtremos::Normal(-1.0f), 0.1587f, 1e-4f);
  EXPECT_NEAR(DiasExtremos::Normal(0.0f), 0.5f, 1e-6f);
  // Cuantil() takes the area to the right: 0.0228 is what lies above 2, so a small probability
  // gives a positive value.
  EXPECT_NEAR(DiasExtremos::Cuantil(0.05f), 1.647f, 0.005f);
  EXPECT_NEAR(DiasExtremos::Cuantil(0.0228f), 2.0f, 0.01f);
}

TEST_F(DiasExtremosTest, TablaEntregadaListaSusOchoLocalidades) {
  entregada();
  ListaCadenas nombres;
  DiasExtremos().LeeGDR(nombres);
  ASSERT_EQ(nombres.size(), 8u);
  EXPECT_EQ(nombres.front(), "ALMERIA");
  EXPECT_NE(std::find(nombres.begin(), nombres.end(), "MADRID"), nombres.end());
}

TEST_F(DiasExtremosTest, DiasDeDisenoDeCostaYDeInterior) {
  entregada();
  for (const char* nombre : {"ALMERIA", "MADRID"}) {
    SCOPED_TRACE(nombre);
    const bool costa = std::string(nombre) == "ALMERIA";
    DiasExtremos d;
    // The arguments are the percentages of hours for heating and cooling, the months of each
    // season and the design month of each, here January and July.
    ASSERT_TRUE(d.Calcula(nombre, 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
    EXPECT_LT(d.temperaturaCalefaccion, d.temperaturaRefrigeracion);
    // The cooling curve peaks at 13 h on the coast and 15 h inland: the hour starting there.
    EXPECT_EQ(horaMaxima(d.temperatura[1]), costa ? 14 : 16);
    EXPECT_EQ(horaMaxima(d.temperatura[0]), 15);
    EXPECT_LE(*std::max_element(d.temperatura[1].begin(), d.temperatura[1].end()), d.temperaturaRefrigeracion);
    // The small margin absorbs the rounding of floats.
    EXPECT_GE(*std::min_element(d.temperatura[0].begin(), d.temperatura[0].end()), d.temperaturaCalefaccion - 1e-4f);
    for (int dia = 0; dia < 2; ++dia) {
      // Hours 1 to 5 and 20 to 24 are dark on both days, so the radiation must be exactly 0 and
      // not merely small.
      for (int j : {1, 2, 3, 4, 5, 20, 21, 22, 23, 24}) {
        EXPECT_EQ(d.radiacionDirecta[dia][j - 1], 0.0f) << j;
        EXPECT_EQ(d.radiacionDifusa[dia][j - 1], 0.0f) << j;
      }
      // The day is symmetric about noon: hour j equals hour 25 - j, so 6 pairs with 19 and 12 with
      // 13. The further -1 turns an hour into an index.
      for (int j = 6; j <= 12; ++j) {
        EXPECT_EQ(d.radiacionDirecta[dia][j - 1], d.radiacionDirecta[dia][25 - j - 1]) << j;
        EXPECT_EQ(d.radiacionDifusa[dia][j - 1], d.radiacionDifusa[dia][25 - j - 1]) << j;
      }
      EXPECT_GT(d.radiacionDirecta[dia][11] + d.radiacionDifusa[dia][11], 20.0f);
    }
    // The summer noon of a clear design day outshines the winter one.
    EXPECT_GT(d.radiacionDirecta[1][11], d.radiacionDirecta[0][11]);
  }
}

TEST_F(DiasExtremosTest, PercentilesExtremos) {
  entregada();
  DiasExtremos d;
  // 100 % of the heating hours above: the lowest occupied bin. 0 % of the cooling hours
  // above: the upper edge of the highest bin, a temperature and not a probability.
  ASSERT_TRUE(d.Calcula("MADRID", 100.0f, 0.0f, kInvierno, kVerano, 1, 7));
  EXPECT_FLOAT_EQ(d.temperaturaCalefaccion, static_cast<float>(d.rangoTemporadaCalefaccion[0]));
  // The bins are one degree wide and named by their lower edge: if the highest were 38, the result
  // would be 39.
  EXPECT_NEAR(d.temperaturaRefrigeracion, static_cast<float>(d.rangoTemporadaRefrigeracion[1] + 1), 0.01f);
  EXPECT_GT(d.temperaturaRefrigeracion, 30.0f);
}

TEST_F(DiasExtremosTest, CadaCalculoGuardaSusProbabilidades) {
  entregada();
  DiasExtremos d;
  ASSERT_TRUE(d.Calcula("MADRID", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  const float cal = d.probabilidadMesCalefaccion, ref = d.probabilidadMesRefrigeracion;
  // The same object is used again with looser percentages. A probability left over from the first
  // call would equal the kept value and fail the strict comparisons below.
  ASSERT_TRUE(d.Calcula("MADRID", 90.0f, 10.0f, kInvierno, kVerano, 1, 7));
  EXPECT_GT(d.probabilidadMesCalefaccion, cal);
  EXPECT_LT(d.probabilidadMesRefrigeracion, ref);
}

TEST_F(DiasExtremosTest, MesDeDisenoCortoLlegaAProbabilidadUno) {
  entregada();
  DiasExtremos d;
  ASSERT_TRUE(d.Calcula("MADRID", 99.0f, 1.0f, kInvierno, kVerano, 2, 7));
  // A bin for t degrees is at index t + 49, so -49 is index 0 and 50 is index 99. The accumulated
  // probability at the highest occupied bin must reach 1, also in a month as short as February.
  EXPECT_NEAR(d.acumuladaMesCalefaccion[d.rangoMesCalefaccion[1] + 49], 1.0f, 1e-4f);
  // A month of both seasons counts in both.
  const int ambos[12] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  ASSERT_TRUE(d.Calcula("MADRID", 99.0f, 1.0f, ambos, ambos, 7, 7));
  EXPECT_EQ(d.temporadaCalefaccion, d.temporadaRefrigeracion);
  EXPECT_NEAR(d.acumuladaTemporadaCalefaccion[d.rangoTemporadaCalefaccion[1] + 49], 1.0f, 1e-4f);
}

TEST_F(DiasExtremosTest, SinTablaOLocalidadFueraDeSusOchoRegistros) {
  DiasExtremos d;
  ListaCadenas nombres;
  d.LeeGDR(nombres);
  EXPECT_TRUE(nombres.empty());
  EXPECT_FALSE(d.Calcula("MADRID", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  // Exactly one message for both calls above: listing the names adds none beyond the one that
  // names the table.
  ASSERT_EQ(grabador_.mensajes.size(), 1u);
  EXPECT_NE(grabador_.mensajes[0].texto.find("GDR.TXT"), std::string::npos);

  std::string texto;
  // Nine valid records are written, but only the first eight can be used: "L8" is found and
  // "NOVENA" is not.
  for (int i = 1; i <= 8; ++i) texto += registro("L" + std::to_string(i), "INTERIOR", 25, 10, 3, 15000, 7);
  texto += registro("NOVENA", "INTERIOR", 25, 10, 3, 15000, 7);
  tabla(texto);
  EXPECT_TRUE(d.Calcula("L8", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  grabador_.limpia();
  // A failed calculation must leave the results of the last good one in place, so they are copied
  // for comparison.
  const auto antes = d.temperatura;
  EXPECT_FALSE(d.Calcula("NOVENA", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  EXPECT_EQ(grabador_.mensajes.size(), 1u);
  EXPECT_EQ(d.temperatura, antes);

  // The second line has three numbers where twelve are needed, and the message must say which line
  // is at fault.
  tabla("MALA COSTA 40 0 0 30\n1 2 3\n");
  EXPECT_FALSE(d.Calcula("MALA", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  EXPECT_NE(grabador_.mensajes.back().texto.find("línea 2"), std::string::npos);
}

TEST_F(DiasExtremosTest, BinsExtremosHumedadSaturadaYCieloCubierto) {
  // Air far beyond the bins' range; a mild place with a humidity ratio its air cannot
  // hold and almost no sun.
  tabla(registro("EXTREMA", "INTERIOR", 75, -75, 1, 15000, 5) + registro("HUMEDA", "COSTA", 12, 8, 1, 200, 40));
  DiasExtremos d;
  ASSERT_TRUE(d.Calcula("EXTREMA", 99.0f, 1.0f, kInvierno, kVerano, 1, 7));
  // The range stops at the outer bins although the air goes from -75 to 75 degrees. Values beyond
  // it are gathered in the first and last bins, so neither of them may be empty.
  EXPECT_EQ(d.rangoTemporadaCalefaccion[0], -49);
  EXPECT_EQ(d.rangoTemporadaCalefaccion[1], 50);
  EXPECT_GT(d.temporadaCalefaccion[0], 0.0f);
  EXPECT_GT(d.temporadaCalefaccion[99], 0.0f);

  ASSERT_TRUE(d.Calcula("HUMEDA", 99.0f, 99.0f, kInvierno, kVerano, 1, 7));
  for (int j = 0; j < 24; ++j) {
    // Humidity is limited to 90 %, which keeps the dew point under the air temperature and the
    // humidity ratio under the 40 given in the table.
    EXPECT_FLOAT_EQ(d.humedadRelativa[1][j], 90.0f) << j;
    EXPECT_LT(d.puntoRocio[1][j], d.temperatura[1][j]) << j;
    EXPECT_LT(d.humedadAbsoluta[1][j], 40.0f) << j;
  }
  // Cloud cover of ten tenths: factor 1 + 0.224 - 0.35 + 0.28.
  ASSERT_LE(d.indiceClaridad, 0.25f);
  // 1.154 is the sum above. With a dew point of 10 degrees, e would be 1.154 * 0.815 = 0.941; its
  // fourth root, 0.985, takes air at 12 degrees (285 K) to a sky at about 7.7 degrees.
  const float e = 1.154f * (0.787f + 0.0028f * d.puntoRocio[1][12]);
  EXPECT_NEAR(d.temperaturaCielo[1][12], (d.temperatura[1][12] + 273.0f) * std::pow(e, 0.25f) - 273.0f, 1e-3f);
}

TEST_F(DiasExtremosTest, Propiedades) {
  DiasExtremos d;
  std::string v;
  d.DamePropiedad("Percentil calefacción", v);
  EXPECT_EQ(v, "99.0");
  d.DamePropiedad("Mes refrigeración", v);
  EXPECT_EQ(v, "7.0");
  // A month out of range goes back to the default, January, and is marked as rejected.
  d.PonPropiedad("Mes calefacción", std::string("13"));
  int mes = 0, estado = 0;
  d.DamePropiedad("Mes calefacción", mes);
  d.DameColor("Mes calefacción", estado);
  EXPECT_EQ(mes, 1);
  EXPECT_EQ(estado, estadovalor::kRechazado);
  // This text is stored like a name, yet the state stays at the default instead of becoming typed.
  d.PonPropiedad("Localidad", std::string("Ninguno"));
  d.DamePropiedad("Localidad", v);
  d.DameColor("Localidad", estado);
  EXPECT_EQ(v, "Ninguno");
  EXPECT_EQ(estado, estadovalor::kPorDefecto);
}

}  // namespace

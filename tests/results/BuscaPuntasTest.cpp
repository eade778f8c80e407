#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "CargasPrueba.h"
#include "results/ResEspacio.h"
#include "results/VentanaResultados.h"

namespace fs = std::filesystem;
using E = ResEspacio;

namespace {

using pruebas::Cargas;

// Distinct constants in every row of one hour, so each formula of the peak table shows.
void PlantaHora(Cargas& c, int zona, int dia, int hora, float base) {
  for (int f = 0; f < E::kFilasDia; ++f) c.at(zona, dia, f, hora) = base + 10.0f * float(f + 1);
  c.at(zona, dia, E::Q_T, hora) = 4.0f * base;  // the room load above its parts
}

void CompruebaTabla(const E::TablaPunta& t, Cargas& c, int zona, int dia, int h) {
  auto v = [&](int fila) { return c.at(zona, dia, fila, h); };
  const float esperada[10][3] = {
      {v(E::Q_T) - v(E::Q_L), v(E::Q_L), v(E::Q_T)},
      {v(E::Ven_S), v(E::Ven_L), v(E::Ven_S) + v(E::Ven_L)},
      {v(E::Q_T) - v(E::Q_L) + v(E::Ven_S), v(E::Q_L) + v(E::Ven_L), v(E::Q_T) + v(E::Ven_S) + v(E::Ven_L)},
      {v(E::ME), 0, v(E::ME)},
      {v(E::CU), 0, v(E::CU)},
      {v(E::SU), 0, v(E::SU)},
      {v(E::CV), 0, v(E::CV)},
      {v(E::RV), 0, v(E::RV)},
      {v(E::Ocu_S) + v(E::Ilu) + v(E::Equ_S), v(E::Ocu_L) + v(E::Equ_L),
       v(E::Ocu_S) + v(E::Ilu) + v(E::Equ_S) + v(E::Ocu_L) + v(E::Equ_L)},
      {v(E::Ven_S), v(E::Ven_L), v(E::Ven_S) + v(E::Ven_L)},
  };
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(t[size_t(r)][size_t(k)], esperada[r][k]) << "row " << r << " col " << k;
}

struct Llamadas : FormularioResEspacio {
  void Mostrar() override {}
  int IzquierdaRejilla(const std::string&) override { return 0; }
  void PonEjeVertical(const std::string& g, double mn, double mx) override {
    ejes.push_back(g);
    limites[g] = {mn, mx};
  }
  void Repinta(const std::string& g) override { repintados.push_back(g); }
  void PonMesMaximo(const std::string& m, int mes) override { meses[m] = mes; }
  std::vector<std::string> ejes, repintados;
  std::map<std::string, std::pair<double, double>> limites;
  std::map<std::string, int> meses;
};

struct BuscaPuntas : ::testing::Test {
  void SetUp() override {
    MaxMin::Libera();
    ventanasresultados::PonForResEspacio(&forma);
  }
  void TearDown() override {
    ventanasresultados::PonForResEspacio(nullptr);
    MaxMin::Libera();
  }
  Llamadas forma;
};

}  // namespace

// Two zones; the second has constant heating loads and its cooling peak in July, day 3,
// hour 15.
TEST_F(BuscaPuntas, JulyCoolingPeakAndConstantHeatingOfTheSecondZone) {
  Cargas c(2);
  c.Llena(0, 0, 168, E::Q_T, 9999.0f);  // the first zone must not leak into the second
  c.Llena(1, 0, 84, E::Q_T, -800.0f);
  c.Llena(1, 84, 168, E::Q_T, 300.0f);
  c.Llena(1, 84, 168, E::Q_L, 50.0f);
  const int julio3 = 84 + 7 * 6 + 3;
  PlantaHora(c, 1, julio3, 15, 3000.0f);
  const fs::path ruta = c.Escribe("julio/Cargas1.TV");
  std::ifstream tv(ruta, std::ios::binary);

  E e("E2");
  e.indiceZona = 1;
  e.ficheroCargasTV = &tv;
  ASSERT_TRUE(e.BuscaPuntasTV());
  EXPECT_EQ(e.diasCargas, 168.0f);
  EXPECT_EQ(e.indiceMesPuntaLocal[0], 6);
  EXPECT_EQ(e.mesPuntaRefTV, 7.0f);
  EXPECT_EQ(e.diaPuntaRefTV[12], julio3);
  EXPECT_EQ(e.horaPuntaRefTV, 15.0f);
  EXPECT_EQ(e.diaMesPuntaRefTV, 3);
  CompruebaTabla(e.cargasPuntaRefTV, c, 1, julio3, 15);
  for (int m = 0; m < 12; ++m) {
    // Equal heating loads everywhere: the earliest day and hour of each month wins.
    EXPECT_EQ(e.diaPuntaCalTV[size_t(m)], 7 * m);
    EXPECT_EQ(e.diaPuntaCalBateriaTV[size_t(m)], 7 * m);
    // Every month gets its own cooling day, also those below the year's peak.
    EXPECT_EQ(e.diaPuntaRefTV[size_t(m)], m == 6 ? julio3 : 84 + 7 * m);
  }
  EXPECT_EQ(e.indiceMesPuntaLocal[1], 0);
  EXPECT_EQ(e.diaPuntaCalTV[12], 0);
  EXPECT_EQ(e.horaPuntaCalTV, 0.0f);
  EXPECT_EQ(e.mesPuntaCalTV, 1.0f);
  EXPECT_EQ(e.diaMesPuntaCalTV, 0);
  EXPECT_FLOAT_EQ(e.cargasPuntaCalTV[0][2], -800.0f);
  EXPECT_EQ(forma.meses["mesMaximoRefTV"], 6);
  EXPECT_EQ(forma.meses["mesMaximoCalTV"], 0);
  // The hourly ranges hold the planted hour's coil total and the heating loads.
  const MaxMin* r = MaxMin::DameInstancia();
  auto v = [&](int fila) { return c.at(1, julio3, fila, 15); };
  const float bateria = v(E::Q_T) + v(E::Ven_S) + v(E::Ven_L);
  const float conduccion = v(E::ME) + v(E::CU) + v(E::SU) + v(E::CV) + v(E::RV) + v(E::Inf_S);
  EXPECT_FLOAT_EQ(r->maxEspHVer, std::max(bateria, conduccion));
  EXPECT_GT(conduccion, bateria);  // the sum of the parts is in the range too
  EXPECT_FLOAT_EQ(r->minEspHInv, -800.0f);
  EXPECT_EQ(r->maxEspHInv, 0.0f);

  // The accessors give the annual day for month 12 and a month's own day otherwise.
  auto anual = e.LeeDiaRefTV(12, 0);
  ASSERT_TRUE(anual);
  EXPECT_FLOAT_EQ((*anual)[24 * E::Q_T + 15], c.at(1, julio3, E::Q_T, 15));
  auto enero = e.LeeDiaCalTV(0, 1);
  ASSERT_TRUE(enero);
  EXPECT_FLOAT_EQ((*enero)[0], -800.0f);
  EXPECT_FALSE(e.LeeDiaRefTV(13, 0));
  EXPECT_FALSE(e.LeeDiaRefTC(12, 0));  // no TC file attached
}

TEST_F(BuscaPuntas, CoilCriterionFindsItsOwnDayAndALaterLargerPeakReplacesTheWholeTable) {
  Cargas c(1);
  c.Llena(0, 84, 168, E::Q_T, 100.0f);
  // Room peak in July (day 2, hour 10); a larger one in September (day 5, hour 8).
  const int julio = 84 + 42 + 2, septiembre = 84 + 56 + 5;
  PlantaHora(c, 0, julio, 10, 1000.0f);
  PlantaHora(c, 0, septiembre, 8, 2000.0f);
  // Ventilation makes August (day 1, hour 20) the coil peak, below the room peaks' rooms.
  const int agosto = 84 + 49 + 1;
  c.at(0, agosto, E::Q_T, 20) = 900.0f;
  c.at(0, agosto, E::Ven_S, 20) = 15000.0f;
  c.at(0, agosto, E::Ven_L, 20) = 1500.0f;
  // Heating: the room peak in March, the coil peak (ventilation sensible only) in November.
  c.Llena(0, 0, 84, E::Q_T, -100.0f);
  const int marzo = 14 + 4, noviembre = 70 + 6;
  c.at(0, marzo, E::Q_T, 7) = -3000.0f;
  c.at(0, noviembre, E::Q_T, 3) = -2000.0f;
  c.at(0, noviembre, E::Ven_S, 3) = -4000.0f;
  c.at(0, noviembre, E::Ven_L, 3) = 99999.0f;  // latent ventilation stays out of the heating coil
  const fs::path ruta = c.Escribe("criterios/Cargas1.TC");
  std::ifstream tcf(ruta, std::ios::binary);

  E e("E1");
  e.ficheroCargasTC = &tcf;
  ASSERT_TRUE(e.BuscaPuntasTC());
  EXPECT_EQ(e.diaPuntaRefTC[12], septiembre);
  EXPECT_EQ(e.indiceMesPuntaLocal[2], 8);
  EXPECT_EQ(e.mesPuntaRefTC, 9.0f);
  EXPECT_EQ(e.horaPuntaRefTC, 8.0f);
  EXPECT_EQ(e.diaMesPuntaRefTC, 5);
  CompruebaTabla(e.cargasPuntaRefTC, c, 0, septiembre, 8);  // nothing left of July
  EXPECT_EQ(e.diaPuntaRefTC[6], julio);
  EXPECT_EQ(e.diaPuntaRefBateriaTC[12], agosto);
  EXPECT_EQ(e.indiceMesPuntaBateria[2], 7);
  EXPECT_EQ(e.horaPuntaRefBateriaTC, 20.0f);
  EXPECT_EQ(e.diaMesPuntaRefBateriaTC, 1);
  CompruebaTabla(e.cargasPuntaRefBateriaTC, c, 0, agosto, 20);

  EXPECT_EQ(e.diaPuntaCalTC[12], marzo);
  EXPECT_EQ(e.indiceMesPuntaLocal[3], 2);
  EXPECT_EQ(e.diaPuntaCalBateriaTC[12], noviembre);
  EXPECT_EQ(e.indiceMesPuntaBateria[3], 10);
  EXPECT_EQ(e.mesPuntaCalBateriaTC, 11.0f);
  CompruebaTabla(e.cargasPuntaCalBateriaTC, c, 0, noviembre, 3);
  EXPECT_NE(e.diaPuntaCalTC, e.diaPuntaCalBateriaTC);

  // The day accessors follow the criterion the caller passes.
  auto sala = e.LeeDiaRefTC(12, 0), bateria = e.LeeDiaRefTC(12, 1);
  ASSERT_TRUE(sala && bateria);
  EXPECT_FLOAT_EQ((*sala)[24 * E::Q_T + 8], c.at(0, septiembre, E::Q_T, 8));
  EXPECT_FLOAT_EQ((*bateria)[24 * E::Ven_S + 20], 15000.0f);
  EXPECT_EQ(forma.meses["mesMaximoRefTC"], 8);
  EXPECT_EQ(forma.meses["mesMaximoCalTC"], 2);
}

TEST_F(BuscaPuntas, ConstantTemperatureSearchFixesTheScalesOfTheHourlyCharts) {
  MaxMin* r = MaxMin::DameInstancia();
  r->minEspHVer = -2000;
  r->maxEspHVer = 3000;
  r->minEspHInv = -4000;
  r->maxEspHInv = 500;
  E e("E");
  EXPECT_FALSE(e.BuscaPuntasTC());  // no file: the scales are set all the same
  EXPECT_EQ(forma.ejes, (std::vector<std::string>{"HorarioC1Ver", "ChartTemp1", "HorarioC1Inv", "HorarioC1VerC",
                                                  "ChartTemp1C", "HorarioC1InvC"}));
  EXPECT_EQ(forma.repintados,
            (std::vector<std::string>{"HorarioC1InvC", "HorarioC1VerC", "HorarioC1Inv", "HorarioC1Ver"}));
  EXPECT_DOUBLE_EQ(forma.limites["HorarioC1Ver"].first, -2100);
  EXPECT_DOUBLE_EQ(forma.limites["HorarioC1Ver"].second, 3150);
  EXPECT_DOUBLE_EQ(forma.limites["HorarioC1InvC"].first, -4200);
  EXPECT_DOUBLE_EQ(forma.limites["HorarioC1InvC"].second, 525);
  EXPECT_EQ(forma.limites["ChartTemp1C"], (std::pair<double, double>{-20, 55}));
  EXPECT_EQ(r->maxEdiInv, 100.0f);
  EXPECT_EQ(r->minEdiVer, 0.0f);
  EXPECT_EQ(r->maxTemp, 55.0f);
  EXPECT_EQ(r->minTemp, -20.0f);
  EXPECT_EQ(forma.meses["mesMaximoRefTC"], -1);

  r->minEspHVer = 500;
  forma.limites.clear();
  e.BuscaPuntasTC();
  EXPECT_DOUBLE_EQ(forma.limites["HorarioC1Ver"].first, 475);
}

TEST_F(BuscaPuntas, AShortFileStopsTheSearchWithEveryIndexUnknown) {
  Cargas c(2);
  c.Llena(1, 84, 168, E::Q_T, 700.0f);
  const fs::path ruta = c.Escribe("corto/Cargas1.TV", 168 + 100);  // zone 1 has 100 of its 168 days
  std::ifstream tv(ruta, std::ios::binary);
  E e("E");
  e.indiceZona = 1;
  e.ficheroCargasTV = &tv;
  EXPECT_FALSE(e.BuscaPuntasTV());
  EXPECT_EQ(e.indiceMesPuntaLocal[0], -1);
  EXPECT_EQ(e.indiceMesPuntaLocal[1], -1);
  EXPECT_EQ(e.indiceMesPuntaBateria[0], -1);
  for (int d : e.diaPuntaRefTV) EXPECT_EQ(d, -1);
  for (int d : e.diaPuntaCalBateriaTV) EXPECT_EQ(d, -1);
  EXPECT_EQ(e.diaMesPuntaRefTV, -1);
  for (int mes : {0, 6, 12})
    for (int criterio : {0, 1}) EXPECT_FALSE(e.LeeDiaRefTV(mes, criterio));
  EXPECT_EQ(forma.meses["mesMaximoRefTV"], -1);

  // Zone 0 is whole in the same file.
  E primera("P");
  primera.ficheroCargasTV = &tv;
  EXPECT_TRUE(primera.BuscaPuntasTV());
}

#include "engine/Elemento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/AlmacenTemporal.h"
#include "engine/Elemento1D.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/ValoresPorDefecto.h"

using namespace motor;

namespace {

// A run with 24 hours, three spaces and two thermal-bridge types in the defaults.
struct RunElementos : ::testing::Test {
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  void SetUp() override {
    global = std::make_unique<Global2>();
    global->numHoras = 24;
    global->numEspacios = 3;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PuenteTermico a, b;
    a.nombre = "\"PILAR\"";
    a.ttl = 0.1f;
    a.frsi = 0.8f;
    b.nombre = "\"FRENTE\"";
    b.ttl = 0.2f;  // FRSI left at its default 1.0
    defectos->puentesTermicos = {a, b};
    ValoresPorDefecto::PonInstancia(defectos.get());
    entorno::reinicia();
  }
  void TearDown() override {
    entorno::reinicia();
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
  }
};

using ElementoTest = RunElementos;

TEST_F(ElementoTest, StartsWithTheDefaults) {
  defectos->absCorta = 0.55f;
  defectos->emisividad = 0.85f;
  Elemento e;
  EXPECT_EQ(e.tipo, "none");
  EXPECT_FLOAT_EQ(e.absortanciaA, 0.55f);
  EXPECT_FLOAT_EQ(e.absortanciaB, 0.55f);
  EXPECT_FLOAT_EQ(e.emisividadA, 0.85f);
  EXPECT_EQ(e.compruebaRequisitos, 1);
  EXPECT_EQ(e.funcionConveccion, -1);
  EXPECT_EQ(e.funcionRadiacion, -1);
  EXPECT_EQ(e.funcionAbsortancia, -1);
  EXPECT_EQ(e.tieneCamara, 0);
  float x = 7.0f;
  e.DameEmisionPolutante(0, &x);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(e.DameCoeficienteInterior(1, 2, 3, 4), 0.0f);
  EXPECT_EQ(e.DamePermeabilidad(), 0.0f);
}

TEST_F(ElementoTest, BridgesAccumulateALengthWeightedMeanPerType) {
  Elemento e;
  e.ReservaPuentes();
  ASSERT_EQ(e.numPuentes, 3);
  EXPECT_FLOAT_EQ(e.psiMedio[0], 0.1f);  // TTL default until a length arrives
  EXPECT_FLOAT_EQ(e.fRsiPuente[1], 1.0f);
  EXPECT_FLOAT_EQ(e.fRsiPuente[2], 1.0f);
  EXPECT_FLOAT_EQ(e.psiMedio[2], 0.0f);

  e.AcumulaPuenteTermico(0, 0.3f, 0.75f, 2.0f, 1.0f);
  e.AcumulaPuenteTermico(0, 0.6f, 0.7f, 1.0f, 1.0f);
  EXPECT_NEAR(e.psiMedio[0], 0.4f, 1e-6);
  EXPECT_FLOAT_EQ(e.longitudPuente[0], 3.0f);
  EXPECT_FLOAT_EQ(e.fRsiPuente[0], 0.7f);

  // A shared contour: psi x factor, the length without the factor.
  e.AcumulaPuenteTermico(1, 0.5f, 0.9f, 4.0f, 0.5f);
  EXPECT_NEAR(e.psiMedio[1], 0.25f, 1e-6);
  EXPECT_FLOAT_EQ(e.longitudPuente[1], 4.0f);

  // Unknown types only lengthen the extra slot.
  for (int tipo : {-1, 2, 7}) e.AcumulaPuenteTermico(tipo, 9.0f, 0.1f, 1.5f, 1.0f);
  EXPECT_FLOAT_EQ(e.longitudPuente[2], 4.5f);
  EXPECT_FLOAT_EQ(e.psiMedio[2], 0.0f);
  EXPECT_FLOAT_EQ(e.fRsiPuente[2], 1.0f);
  EXPECT_NEAR(e.psiMedio[0], 0.4f, 1e-6);
}

TEST_F(ElementoTest, FrsiCheckNotesOnlyTheFailingTypes) {
  Elemento e;
  e.ReservaPuentes();
  e.AcumulaPuenteTermico(0, 0.3f, 0.7f, 2.0f, 1.0f);
  e.CompruebaFRsi(1.0f);
  // "FRENTE" never received a length and keeps FRSI 1.00: it passes at 1.00.
  ASSERT_EQ(global->Notas(4).size(), 1u);
  EXPECT_EQ(global->Notas(4)[0], "\"PILAR\": fRsi = 0.70 fRsi_minimo = 1.00");
  EXPECT_TRUE(global->incumple);

  e.CompruebaFRsi(1.1f);
  ASSERT_EQ(global->Notas(4).size(), 3u);
  EXPECT_EQ(global->Notas(4)[1], "\"PILAR\": fRsi = 0.70 fRsi_minimo = 1.10");
  EXPECT_EQ(global->Notas(4)[2], "\"FRENTE\": fRsi = 1.00 fRsi_minimo = 1.10");
  // The same failure again is not noted twice.
  e.CompruebaFRsi(1.1f);
  EXPECT_EQ(global->Notas(4).size(), 3u);
}

TEST_F(ElementoTest, PerSpaceTableRowsFollowTheZoneCode) {
  Elemento e;
  e.PonValorZona(-3, 0, 1.5f);
  e.PonValorZona(-3, 1, 2.5f);
  e.PonValorZona(-1, 1, 9.0f);
  float v = 0.0f;
  e.DameValorZona(-3, 0, &v);
  EXPECT_EQ(v, 1.5f);
  e.DameValorZona(-3, 1, &v);
  EXPECT_EQ(v, 2.5f);
  e.DameValorZona(-1, 1, &v);
  EXPECT_EQ(v, 9.0f);
  // Codes outside the building's three spaces store nothing and read 0.
  e.PonValorZona(-4, 0, 3.0f);
  e.PonValorZona(2, 0, 3.0f);
  e.DameValorZona(-4, 0, &v);
  EXPECT_EQ(v, 0.0f);
  e.DameValorZona(-3, 2, &v);
  EXPECT_EQ(v, 0.0f);
  // A row never written reads 0; writing one entry of a row keeps the other.
  v = 5.0f;
  e.DameValorZona(-2, 0, &v);
  EXPECT_EQ(v, 0.0f);
  e.DameValorZona(-1, 0, &v);
  EXPECT_EQ(v, 0.0f);
  e.PonValorZona(-2, 1, 4.0f);
  e.PonValorZona(-3, 0, 7.0f);
  e.DameValorZona(-3, 1, &v);
  EXPECT_EQ(v, 2.5f);
  e.DameValorZona(-2, 1, &v);
  EXPECT_EQ(v, 4.0f);
  e.DameValorZona(-1, 1, &v);
  EXPECT_EQ(v, 9.0f);
}

// The weighted bridge series stays empty, read as +0 at every hour, until a value that
// is no zero has to be added to it; a series of zeros with a -0 among them is kept.
TEST_F(ElementoTest, WeightedBridgeSeriesIsHeldOnlyWhenItIsNotAllPlusZero) {
  Elemento e;
  e.ReservaPuentes();
  EXPECT_TRUE(e.flujoPuentes[1].empty());
  e.SumaPuenteZona(3, 0.0f);
  e.SumaPuenteZona(3, -0.0f);
  e.SumaPuenteZona(24, 1.0f);  // beyond the run's 24 hours
  e.SumaPuenteZona(-1, 1.0f);
  EXPECT_TRUE(e.flujoPuentes[1].empty());
  e.SumaPuenteZona(5, std::nanf(""));
  ASSERT_EQ(e.flujoPuentes[1].size(), 24u);
  EXPECT_TRUE(std::isnan(e.flujoPuentes[1][5]));
  EXPECT_EQ(e.flujoPuentes[1][4], 0.0f);
  e.SumaPuenteZona(6, 2.0f);
  EXPECT_EQ(e.flujoPuentes[1][6], 2.0f);

  std::vector<float> ceros(24, 0.0f), conNegativo(24, 0.0f), conNan(24, 0.0f);
  conNegativo[7] = -0.0f;
  conNan[0] = std::nanf("");
  Elemento::SueltaSiCeros(ceros);
  Elemento::SueltaSiCeros(conNegativo);
  Elemento::SueltaSiCeros(conNan);
  EXPECT_TRUE(ceros.empty());
  EXPECT_EQ(conNegativo.size(), 24u);
  EXPECT_EQ(conNan.size(), 24u);
}

TEST_F(ElementoTest, FactorMatricesAreHandedOutAsCopies) {
  Elemento e;
  EXPECT_FALSE(e.TieneFactoresA());
  const float v[] = {1.0f, 2.0f, 3.0f};
  e.PonFactoresA(3, v);
  EXPECT_TRUE(e.TieneFactoresA());
  EXPECT_FALSE(e.TieneFactoresB());
  auto copia = e.DameFactoresA(3);
  copia[0] = 99.0f;
  EXPECT_EQ(e.DameFactoresA(3), (std::vector<float>{1.0f, 2.0f, 3.0f}));
  const float w[] = {4.0f, 5.0f, 6.0f};
  e.PonFactoresA(3, w);
  EXPECT_EQ(e.DameFactoresA(3)[2], 6.0f);
  e.PonFactoresC(2, w);
  EXPECT_EQ(e.DameFactoresC(2), (std::vector<float>{4.0f, 5.0f}));
}

std::unique_ptr<PoliArea> poligono(std::vector<Punto> vertices) {
  auto linea = std::make_unique<PLinea>(static_cast<int>(vertices.size()));
  for (size_t i = 0; i < vertices.size(); ++i) linea->PonVertice(static_cast<int>(i), vertices[i]);
  auto p = std::make_unique<PoliArea>(1);
  p->PonContorno(0, std::move(linea));
  p->Prepara();
  return p;
}

TEST_F(ElementoTest, FacesAreOwnCopiesOfTheCallersPolygons) {
  Elemento1D e;
  auto techo = poligono({{0, 0, 3}, {2, 0, 3}, {2, 1, 3}, {0, 1, 3}});
  auto contorno = poligono({{0, 0, 3}, {2, 0, 3}, {2, 1, 3}});
  e.PonCaraA(techo.get(), contorno.get());
  techo.reset();
  contorno.reset();
  EXPECT_EQ(e.numPuntos, 4);
  ASSERT_EQ(e.puntosA[0].size(), 4u);
  EXPECT_EQ(e.puntosA[0][2].x, 2.0f);
  EXPECT_EQ(e.puntosA[1].size(), 3u);
  EXPECT_NEAR(e.poligonoA->Area(), 2.0f, 1e-6);
  EXPECT_NEAR(e.contornoA->Area(), 1.0f, 1e-6);
}

TEST_F(ElementoTest, OrientationOfTheFirstFace) {
  struct Caso {
    std::vector<Punto> v;
    float inclinacion, acimut;
  } casos[] = {
      {{{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}}, 0.0f, 270.0f},   // roof, normal +z
      {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, 90.0f, 90.0f},   // facing +x
      {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 90.0f, 180.0f},  // facing -y
      {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 180.0f, 270.0f}, // floor, normal -z
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}, 45.0f, 180.0f},  // sloped toward -y
  };
  for (const auto& c : casos) {
    Elemento1D e;
    auto p = poligono(c.v);
    e.PonCaraA(p.get(), p.get());
    float incl = -1.0f, az = -1.0f;
    e.CalculaOrientacion(&incl, &az);
    EXPECT_NEAR(incl, c.inclinacion, 1e-3);
    EXPECT_NEAR(az, c.acimut, 1e-3);
  }
}

}  // namespace

TEST_F(ElementoTest, ParkedSeriesComeBackBitForBitAndOnlyMarkedChangesAreWritten) {
  Elemento e;
  const std::vector<float> flujo{1.0f, -0.0f, std::nanf("7"), 3.5f};
  e.flujo[1] = flujo;
  // Never parked: nothing to bring back or free.
  e.TraeSeries();
  e.VuelveAAparcar();
  EXPECT_EQ(e.flujo[1].size(), flujo.size());

  e.AparcaSeries();
  EXPECT_TRUE(e.flujo[1].empty());
  e.TraeSeries();
  ASSERT_EQ(e.flujo[1].size(), flujo.size());
  EXPECT_EQ(std::memcmp(e.flujo[1].data(), flujo.data(), flujo.size() * sizeof(float)), 0);
  EXPECT_TRUE(e.flujoPuentes[1].empty());  // an empty series comes back empty

  // Freed again without a mark: the store keeps what it had.
  e.flujo[1][0] = 9.0f;
  e.VuelveAAparcar();
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1][0], 1.0f);
  // Marked: the new values, in a series of another length too.
  e.flujo[1][0] = 9.0f;
  e.flujoPuentes[1].assign(24, 0.5f);
  e.MarcaSeriesCambiadas();
  e.VuelveAAparcar();
  EXPECT_TRUE(e.flujoPuentes[1].empty());
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1][0], 9.0f);
  EXPECT_EQ(e.flujoPuentes[1], std::vector<float>(24, 0.5f));

  // Only the flux brought back: the bridges stay in the store; only the marked series
  // is written, the other one's changes in hand go.
  e.VuelveAAparcar();
  e.TraeSeries(Elemento::kSerieFlujo);
  EXPECT_EQ(e.flujo[1][0], 9.0f);
  EXPECT_TRUE(e.flujoPuentes[1].empty());
  e.TraeSeries(Elemento::kSeriePuentes);
  ASSERT_EQ(e.flujoPuentes[1].size(), 24u);
  e.flujo[1][0] = 4.0f;
  e.flujoPuentes[1][0] = 7.0f;
  e.MarcaSeriesCambiadas(Elemento::kSerieFlujo);
  e.VuelveAAparcar();
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1][0], 4.0f);
  EXPECT_EQ(e.flujoPuentes[1][0], 0.5f);

  // An element with an air channel, which the hour loop weighs, keeps its series.
  Elemento camara;
  camara.tieneCamara = 1;
  camara.flujo[1] = flujo;
  camara.AparcaSeries();
  EXPECT_EQ(camara.flujo[1].size(), flujo.size());
  AlmacenTemporal::Libera();
}

TEST_F(ElementoTest, ParkedSeriesOfZerosTakeNoRoomInTheStoreAndComeBackAsZeros) {
  AlmacenTemporal& almacen = AlmacenTemporal::DameInstancia();
  const char byte = 0;
  // Where the next append goes: the bytes the store took so far, and one more.
  std::int64_t fin = almacen.Guarda(&byte, 1) + 1;
  auto crecido = [&] {
    const std::int64_t ahora = almacen.Guarda(&byte, 1);
    const std::int64_t n = ahora - fin;
    fin = ahora + 1;
    return n;
  };
  Elemento e;
  e.flujo[1].assign(48, 0.0f);
  const std::vector<float> puentes{0.0f, -0.0f, 0.0f};  // a -0 is a value of its own
  e.flujoPuentes[1] = puentes;
  e.AparcaSeries();
  EXPECT_EQ(crecido(), std::int64_t(puentes.size() * sizeof(float)));
  EXPECT_TRUE(e.flujo[1].empty());
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1], std::vector<float>(48, 0.0f));
  ASSERT_EQ(e.flujoPuentes[1].size(), puentes.size());
  EXPECT_EQ(std::memcmp(e.flujoPuentes[1].data(), puentes.data(), puentes.size() * sizeof(float)), 0);

  // Values where there were zeros are written; zeros again write nothing, and the
  // series' room in the store serves its next values.
  e.flujo[1][5] = 2.0f;
  e.MarcaSeriesCambiadas(Elemento::kSerieFlujo);
  e.VuelveAAparcar();
  EXPECT_EQ(crecido(), std::int64_t(48 * sizeof(float)));
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1][5], 2.0f);
  e.flujo[1].assign(48, 0.0f);
  e.MarcaSeriesCambiadas(Elemento::kSerieFlujo);
  e.VuelveAAparcar();
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1], std::vector<float>(48, 0.0f));
  e.flujo[1][0] = 3.0f;
  e.MarcaSeriesCambiadas(Elemento::kSerieFlujo);
  e.VuelveAAparcar();
  EXPECT_EQ(crecido(), 0);
  e.TraeSeries();
  EXPECT_EQ(e.flujo[1][0], 3.0f);
  EXPECT_EQ(e.flujo[1][5], 0.0f);
  AlmacenTemporal::Libera();
}

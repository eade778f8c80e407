// The zonal model's balances, its trace files and the step driver.
#include "FicherosPrueba.h"
#include "engine/ZonalModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TerminaMotor.h"
#include "engine/Algebra.h"
#include "engine/Cell.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Energy.h"
#include "engine/Mass.h"
#include "engine/Mesh.h"
#include "engine/Properties.h"
#include "engine/Results.h"
#include "engine/ValoresPorDefecto.h"

using namespace motor;

namespace {

std::string leeFichero(const std::filesystem::path& ruta) { return prueba::lee(ruta); }

// Two unit cells side by side along x (cell 1 South of cell 2), walls elsewhere.
struct Pareja {
  Properties propiedades;
  Cell c1, c2;
  // These pointers refer to this object's own cells, so a copied Pareja would still point at the
  // cells of the one it was copied from.
  Cell* celdas[2] = {&c1, &c2};
  Domain dominio;
  Pareja() {
    propiedades.Inicia();
    // Serves as both position and number: the first pass builds a cell from x = 0 to 1 and then
    // numbers it 1, the second builds one from 1 to 2 and numbers it 2. The increment therefore
    // has to stay last in the loop.
    int x = 0;
    for (Cell* c : celdas) {
      const float a[4] = {float(x), 0, float(x + 1), 0}, b[4] = {0, 1, 0, 1}, cc[4] = {float(x), 0, float(x + 1), 0},
                  d[4] = {0, 0, 0, 0};
      c->PonVertices(a, b, cc, d);
      c->PonY(0, 1);
      c->PonPropiedades(&propiedades);
      c->CalculaCentro();
      c->CalculaCaras();
      c->CalculaVolumen();
      // Marks the six faces as walls, −1 to −6; the shared face is overwritten after the loop.
      for (int f = 0; f < 6; ++f) c->PonVecino(f, -f - 1);
      c->PonNumero(++x);
    }
    // Neighbour numbers count from 1, and the link has to be set from both sides: face 2 of cell 1
    // and face 3 of cell 2. The distance of 1 is that between the centres, 0.5 and 1.5.
    c1.PonVecino(2, 2);
    c2.PonVecino(3, 1);
    c1.PonDistancia(2, 1);
    c2.PonDistancia(3, 1);
    dominio.PonLargo(2);
    dominio.PonAncho(1);
    dominio.PonAltura(1);
  }
};

}  // namespace

TEST(Energia, AssemblyOfFacesFlowsAndSources) {
  Pareja p;
  Energy e;
  e.PonPropiedades(&p.propiedades);
  e.PonDominio(&p.dominio);
  e.LeeDominio();
  e.PonNumeroCeldas(2);
  e.PonCeldas(p.celdas);
  e.ReservaSistema();
  p.c1.PonVecino(0, 0);  // touches nothing: adds nothing
  p.c1.PonTemperatura(290);
  p.c2.PonTemperatura(300);
  // Order matters: convection coefficients depend on the face temperatures, and the assembly uses
  // both.
  e.ActualizaTemperaturasCaras();
  e.ActualizaCoeficientes();
  e.EnsamblaConduccion();
  const float k = p.propiedades.conductividad, cp = p.propiedades.calorEspecifico;
  float ha = 0, hat = 0;
  // Walls of cell 1 alone: face 0 touches nothing and face 2 is shared. Areas are 1 m², so a
  // coefficient is also its conductance, and conduction to cell 2 is k · 1 / 1 = k.
  for (int f : {1, 3, 4, 5}) {
    ha += p.c1.DameCoeficientesConveccion()[size_t(f)];
    hat += p.c1.DameCoeficientesConveccion()[size_t(f)] * p.c1.DameTemperaturasCara()[size_t(f)];
  }
  EXPECT_NEAR(e.Matriz()[0][0], ha + k, 1e-5f);
  EXPECT_FLOAT_EQ(e.Matriz()[0][1], -k);
  EXPECT_NEAR(e.TerminoIndependiente()[0], hat, 1e-3f);

  // Flow leaving cell 1 into cell 2: on 1's diagonal; arriving at 2: off its diagonal.
  p.c1.PonCaudal(2, 0.01f);
  // The same flow seen from cell 2. Positive leaves a cell and negative enters it, so the two
  // sides carry opposite signs.
  p.c2.PonCaudal(3, -0.01f);
  // The code −7 marks an outlet face, so the 0.002 below leaves the room instead of going to a
  // neighbour.
  p.c2.PonVecino(2, -7);
  p.c2.PonCaudal(2, 0.002f);
  p.c1.PonCaudalFuente(0.003f);
  p.c2.PonRecibeChorro(0.1f, 285.0f, 0.004f);
  p.c2.CalculaCaudalFuente();
  // Builds the system afresh: the conduction terms from the earlier call must appear once, not
  // twice.
  e.Ensambla();
  const float h2 = p.c2.DameCoeficientesConveccion()[2];
  EXPECT_NEAR(e.Matriz()[0][0], ha + k + 0.01f * cp + 0.003f * cp, 1e-3f);
  EXPECT_FLOAT_EQ(e.Matriz()[0][1], -k);
  // Enthalpy is referred to 273.15 K, so a flow leaving carries m · cp · (T − 273.15). The T part
  // goes on the diagonal and the constant moves to the right-hand side, here for 0.01 + 0.003 =
  // 0.013 kg/s.
  EXPECT_NEAR(e.TerminoIndependiente()[0], hat + 0.013f * cp * 273.15f, 0.05f);
  EXPECT_NEAR(e.Matriz()[1][0], -k - 0.01f * cp, 1e-4f);
  float ha2 = 0, hat2 = 0;
  for (int f : {0, 1, 2, 4, 5}) {
    ha2 += p.c2.DameCoeficientesConveccion()[size_t(f)];
    hat2 += p.c2.DameCoeficientesConveccion()[size_t(f)] * p.c2.DameTemperaturasCara()[size_t(f)];
  }
  EXPECT_NEAR(e.Matriz()[1][1], ha2 + k + 0.002f * cp, 1e-3f);
  (void)h2;
  // Air from cell 1 subtracts its reference term and the outlet adds one. The jet arrives at a
  // known 285 K, so its heat, 0.004 · cp · 11.85, goes entirely to the right-hand side.
  EXPECT_NEAR(e.TerminoIndependiente()[1],
              hat2 - 0.01f * cp * 273.15f + 0.002f * cp * 273.15f + 0.004f * cp * (285.0f - 273.15f), 0.05f);
}

TEST(Energia, TwoFacesTowardOneNeighbourKeepTheLastConductance) {
  Pareja p;
  // Gives cell 1 two faces toward cell 2, at distances 2 and 1, with conductances k / 2 and k. The
  // diagonal adds both, 1.5 k, while the off-diagonal entry is overwritten by the later face.
  p.c1.PonVecino(0, 2);
  p.c1.PonDistancia(0, 2);
  Energy e;
  e.PonPropiedades(&p.propiedades);
  e.PonDominio(&p.dominio);
  e.PonNumeroCeldas(2);
  e.PonCeldas(p.celdas);
  e.ReservaSistema();
  // Air at the temperature of the walls removes convection, leaving conduction alone in the
  // matrix.
  p.c1.PonTemperatura(291);
  p.c2.PonTemperatura(291);
  e.ActualizaTemperaturasCaras();
  e.ActualizaCoeficientes();
  e.EnsamblaConduccion();
  const float k = p.propiedades.conductividad;
  EXPECT_FLOAT_EQ(e.Matriz()[0][1], -k);  // the North face came last
  EXPECT_NEAR(e.Matriz()[0][0], k / 2 + k, 1e-6f);
}

TEST(Energia, MeanMixesTheJetCells) {
  Pareja p;
  Energy e;
  e.PonNumeroCeldas(2);
  e.PonCeldas(p.celdas);
  p.c1.PonChorro(0.1f, 0.2f, 1, 2, 280, 284);
  p.c1.PonTemperatura(290);
  p.c2.PonTemperatura(300);
  // The jet's mean temperature is (280 + 284) / 2 = 282, so cell 1 counts as 0.67 · 282 + 0.33 ·
  // 290 = 284.64 and the mean is (284.64 + 300) / 2 = 292.32.
  EXPECT_NEAR(e.TemperaturaMedia(), (0.67f * 282 + 0.33f * 290 + 300) / 2, 1e-3f);
  // TemperaturaMedia is not a plain query: it stores the mixed temperature back in the jet cell.
  EXPECT_NEAR(p.c1.DameTemperatura(), 0.67f * 282 + 0.33f * 290, 1e-3f);
}

TEST(Masa, FacesFlowsAndTheOutlet) {
  Pareja p;
  Mass m;
  m.PonCoeficienteFlujo();
  m.PonDominio(&p.dominio);
  // Has to be set before LeeDominio, which is where the mass balance takes its data from the
  // domain.
  p.dominio.presionExterior = 5.0f;
  m.LeeDominio();
  m.PonNumeroCeldas(2);
  m.PonCeldas(p.celdas);
  m.ReservaSistemas();
  for (Cell* c : p.celdas) {
    c->PonTemperatura(291);
    c->CalculaDensidad();
  }
  // Energy is used here just to hand the cells their neighbours' densities, which the mass
  // assembly needs.
  Energy e;
  e.PonNumeroCeldas(2);
  e.PonCeldas(p.celdas);
  e.ActualizaDensidadesVecinas();
  m.PonPresiones(3.0f);
  m.ActualizaPresionesVecinas();
  m.Ensambla();
  // Equal pressure, density and height: the shared face carries nothing.
  EXPECT_EQ(m.Matriz()[0][1], 0.0f);
  EXPECT_EQ(m.Matriz()[0][0], 0.0f);
  m.CalculaCaudales();
  EXPECT_EQ(p.c1.DameCaudales()[2], 0.0f);

  // An outlet on cell 2 below the outside pressure lets air in.
  p.c2.PonVecino(2, -7);
  p.c2.PonSalidaCuadrada(2, 0.5f, 0.5f);
  // The outlet now faces the outside, so its neighbour pressure must be refreshed before
  // assembling again.
  m.ActualizaPresionesVecinas();
  m.Ensambla();
  const float rho = p.c2.DameDensidad(), zf = p.c2.DameExchangeZ()[2];
  // The 0.5 by 0.5 opening has an area of 0.25 m², giving 1.2042 · 1.2 · 0.25 = 0.361 per pascal.
  EXPECT_NEAR(m.Matriz()[1][1], 1.2042f * 1.2f * 0.25f, 1e-6f);
  EXPECT_NEAR(m.TerminoIndependiente()[1], (rho * 9.8f * zf + 5.0f) * 1.2042f * 1.2f * 0.25f, 1e-5f);
  m.CalculaCaudales();
  // The face is at z = 0.5, so the column weighs about 1.2153 · 9.8 · 0.5 = 5.96 Pa. The driving
  // difference is 3 − 5 − 5.96 = −7.96 Pa, and the negative flow means air coming in. This step
  // uses the cell's own density, not 1.2042.
  EXPECT_NEAR(p.c2.DameCaudales()[2], (3.0f - 5.0f - rho * 9.8f * zf) * rho * 1.2f * 0.25f, 1e-5f);

  // Without an opening the rows sum to zero; the solve still fixes a level.
  p.c2.PonVecino(2, -3);
  // The pressures must differ, because at equal pressure the shared face contributes nothing and
  // the zero sums would prove little.
  p.c1.PonPresion(10.0f);
  m.ActualizaPresionesVecinas();
  m.Ensambla();
  EXPECT_NEAR(m.Matriz()[0][0] + m.Matriz()[0][1], 0.0f, 1e-6f);
  EXPECT_NEAR(m.Matriz()[1][0] + m.Matriz()[1][1], 0.0f, 1e-6f);
  Algebra al;
  float sol[2];
  // Rows that sum to zero leave the pressure level undetermined, and a singular system ends the
  // run in Algebra. ResuelvePresiones must therefore fix a level itself; with no sources, both
  // cells end at the same pressure.
  m.ResuelvePresiones(al, sol);
  EXPECT_TRUE(std::isfinite(sol[0]) && std::isfinite(sol[1]));
  EXPECT_NEAR(sol[0], sol[1], 1e-4f);
}

TEST(Masa, PollutantWithoutDiffusivityAdvectsAndStores) {
  Pareja p;
  // The domain must hold the pollutant data before LeeDominio and the reservations that follow.
  p.dominio.numeroPolutantes = 1;
  p.dominio.difusividades = {0.0f};
  p.dominio.concentracionesChorro = {0.0f};
  Mass m;
  m.PonDominio(&p.dominio);
  m.LeeDominio();
  m.PonNumeroCeldas(2);
  m.PonCeldas(p.celdas);
  m.ReservaSistemas();
  m.ReservaPolutantes();
  m.PonTransferenciaParedes();
  for (Cell* c : p.celdas) {
    c->PonTemperatura(291);
    c->CalculaDensidad();
  }
  p.c1.PonCaudal(2, 0.02f);
  p.c2.PonCaudal(3, -0.02f);
  // Concentrations of the previous step, one per cell. They reach the right-hand side through the
  // storage term: for cell 2, density · 2e-6 / 600, about 4.05e-9.
  const float anteriores[2] = {1e-6f, 2e-6f};
  m.PonConcentracionesAnteriores(0, anteriores);
  m.EnsamblaPolutante(0, 600.0f);
  const float rho = p.c1.DameDensidad(), hm = 0.01f;
  const float paredes = 5 * rho * hm;  // five wall faces of 1 m² each
  // Wall deposition, 5 · 1.2153 · 0.01 = 0.0608, plus the outgoing 0.02 plus storage, 1.2153 / 600
  // = 0.0020, gives about 0.0828.
  EXPECT_NEAR(m.DameMatrizPolutante()[0][0], paredes + 0.02f + rho / 600.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.DameMatrizPolutante()[0][1], 0.0f);
  // Advection takes the concentration of the cell the air comes from, so the flow shows up in cell
  // 2's row and not in cell 1's. With no diffusion, entry [0][1] stays zero.
  EXPECT_NEAR(m.DameMatrizPolutante()[1][0], -0.02f, 1e-7f);
  EXPECT_NEAR(m.DameTerminoPolutante()[1], rho * 2e-6f / 600.0f, 1e-10f);
}

TEST(Modelo, RelaxationAndClock) {
  // The factor grows by 0.02 per iteration up to 0.18 at the ninth, then jumps to 0.25 and stays
  // there.
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(ZonalModel::FactorRelajacion(k), 0.02 * k, 1e-7) << k;
  for (int k : {10, 11, 30}) EXPECT_FLOAT_EQ(ZonalModel::FactorRelajacion(k), 0.25f) << k;
  // Step numbers are shown less 576, so 600 becomes 024 and earlier steps turn negative. The same
  // text starts the names of the step's files.
  EXPECT_EQ(Results::NumeroPaso(576), "000");
  EXPECT_EQ(Results::NumeroPaso(600), "024");
  EXPECT_EQ(Results::NumeroPaso(0), "-576");
  const std::string banner = Results::TextoCabecera();
  EXPECT_EQ(banner.substr(0, 41), "\n\n*************************************\n*");
  EXPECT_NE(banner.find("*          ZONAL MODEL V.1          *\n"), std::string::npos);
  EXPECT_NE(banner.find("*             1999-2000             *\n"), std::string::npos);
  EXPECT_EQ(banner.substr(banner.size() - 41), "*************************************\n\n\n\n");
  Room101 r;
  const float viejo[2] = {3, 4}, nuevo[2] = {3, 4.004f};
  float ratio;
  int ok;
  // The change has length 0.004 against a vector of length 5, so the ratio is 0.0008, under the
  // 0.001 limit.
  r.Converge(2, viejo, nuevo, 0.001f, &ratio, &ok);
  EXPECT_NEAR(ratio, 0.0008f, 1e-6f);
  EXPECT_EQ(ok, 1);
  float salida[2];
  // Moves a quarter of the way from old to new: 4 + 0.25 · 0.004 = 4.001.
  r.Relaja(salida, 2, 0.25f, viejo, nuevo);
  EXPECT_NEAR(salida[1], 4.001f, 1e-6f);
}

struct Paso : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "zonal";
  // The model works through a pointer to this domain, so it must outlive the model. As a fixture
  // member it outlives the models declared inside the tests.
  Domain dominio;
  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    ValoresPorDefecto::PonInstancia(nullptr);
    dominio.PonLargo(4);
    dominio.PonAncho(3);
    dominio.PonAltura(3);
    dominio.temperaturaReferencia = 293.0f;
  }
  void TearDown() override { LiberaDirectorios(); }
};

TEST_F(Paso, UniformRoomStaysUniform) {
  ZonalModel modelo(&dominio);
  testing::internal::CaptureStdout();
  // The clock shows the hour less 96: 100.5 prints as 04:30. Step 576 prints no banner, unlike
  // step 0.
  modelo.Prepara(576, 3600.0f, 100.5f, 0);
  const std::string consola = testing::internal::GetCapturedStdout();
  EXPECT_EQ(consola, "\n\n04:30\n\n");
  ASSERT_EQ(modelo.DameNumeroCeldas(), 64);
  // The domain has no pollutants, so there is no table of previous concentrations to pass. The
  // room starts at its solution, hence the single iteration.
  modelo.Resuelve(nullptr);
  EXPECT_EQ(modelo.iteracion, 1);
  EXPECT_NEAR(modelo.DameTemperaturaMedia(), 293.0f, 1e-3f);
  for (int i = 1; i <= 64; ++i) {
    const Cell& c = *modelo.DameMalla().DameCelda(i);
    // With walls at the air temperature the walls barely convect, and residual flows of
    // about 1e-6 kg/s carrying enthalpy referred to 273.15 K leave some hundredths.
    EXPECT_NEAR(c.DameTemperatura(), 293.0f, 5e-2f);
    EXPECT_TRUE(std::isfinite(c.DamePresion()));
    for (float m : c.DameCaudales()) EXPECT_NEAR(m, 0.0f, 1e-6f);
  }
  EXPECT_TRUE(modelo.DameConcentraciones().empty());
  // The domain sees the step's cells until the step is closed.
  EXPECT_EQ(dominio.DameNumeroCeldas(), 64);
  // Closing the step detaches its cells from the domain, so the checks on cells and flows come
  // before this call.
  modelo.Libera();
  EXPECT_EQ(dominio.DameNumeroCeldas(), 0);

  const std::string malla = leeFichero(dir / "000_Mesh.dat");
  EXPECT_EQ(malla.rfind("04:30\r\n\r\n========================================\r\nKorvaxen, v.1, 1999-2000\r\n", 0), 0u);
  EXPECT_NE(malla.find("Jet is not present\r\n\r\nJet partition: 4\r\nY-direction partition: 4\r\nTOTAL number of cells: 64"),
            std::string::npos);
  const std::string polutantes = leeFichero(dir / "Pollutants.dat");
  EXPECT_EQ(polutantes.substr(polutantes.size() - 12), "        64  ");
  const std::string res = leeFichero(dir / "000_Results.dat");
  EXPECT_EQ(res.rfind("4 16 0\r\n4.000000 3.000000\r\n0.000000 3.000000 1.000000 3.000000 ", 0), 0u);
  int lineas = 0;
  for (char c : res) lineas += c == '\n';
  // Two header lines, 16 more, and then 64, as many as there are cells.
  EXPECT_EQ(lineas, 2 + 16 + 64);
  EXPECT_NE(leeFichero(dir / "Temps.dat").find("\r\nIT. N.1:\t  29"), std::string::npos);
}

TEST_F(Paso, FirstStepPrintsTheBannerAndItsStepNumber) {
  ZonalModel modelo(&dominio);
  testing::internal::CaptureStdout();
  modelo.Prepara(0, 3600.0f, 0.0f, 0);
  const std::string consola = testing::internal::GetCapturedStdout();
  EXPECT_NE(consola.find("ZONAL MODEL V.1"), std::string::npos);
  // Hour 0 less 96 gives a negative clock, just as step 0 gives −576 in the file names.
  EXPECT_NE(consola.find("-96:00"), std::string::npos);
  modelo.Resuelve(nullptr);
  EXPECT_TRUE(std::filesystem::exists(dir / "-576_Mesh.dat"));
  EXPECT_TRUE(std::filesystem::exists(dir / "-576_Res.dat"));
}

TEST_F(Paso, JetStepClosesItsMassBalance) {
  dominio.formaEntrada = Domain::kRedonda;
  dominio.diametroEntrada = 0.1f;
  dominio.puntoEntrada = {0, 1.5f, 2.0f};
  dominio.velocidadEntrada = 1.0f;
  dominio.temperaturaEntrada = 288.0f;
  dominio.temperaturaReferencia = 291.0f;
  dominio.formaSalida = Domain::kCuadrada;
  dominio.salidaDimX = 0.2f;
  dominio.salidaDimY = 0.2f;
  dominio.puntoSalida = {4, 1.4f, 0.3f};
  dominio.numeroPolutantes = 1;
  dominio.difusividades = {1.6e-5f};
  dominio.concentracionesChorro = {1e-3f};
  ZonalModel modelo(&dominio);
  testing::internal::CaptureStdout();
  modelo.Prepara(600, 3600.0f, 120.0f, 1);
  ASSERT_EQ(modelo.DameNumeroCeldas(), 87);
  // Previous concentrations, one per cell, so the length must match the 87 cells asserted above.
  // The table holds a pointer per pollutant, here one.
  std::vector<float> previas(87, 0.0f);
  float* tabla[1] = {previas.data()};
  modelo.Resuelve(tabla);
  testing::internal::GetCapturedStdout();

  const Mesh& malla = modelo.DameMalla();
  const float chorro = malla.caudalSeccion[3];
  float salida = 0.0f, peor = 0.0f;
  for (int i = 1; i <= 87; ++i) {
    const Cell& c = *malla.DameCelda(i);
    float neto = 0.0f;
    for (int f = 0; f < 6; ++f) {
      neto += c.DameCaudales()[size_t(f)];
      // Outlet faces are those with neighbour −7. Positive flow leaves the cell, so this adds up
      // the air leaving the room.
      if (c.DameVecinos()[size_t(f)] == -7) salida += c.DameCaudales()[size_t(f)];
    }
    // Keeps the worst single cell, since a plain sum would let errors of opposite sign cancel. It
    // is then judged against the jet's flow.
    peor = std::max(peor, std::fabs(neto));
  }
  EXPECT_LT(peor, 0.05f * chorro);
  // What leaves through the outlet is what the inlet supplies.
  EXPECT_NEAR(salida, malla.m[0], 0.05f * malla.m[0]);
  EXPECT_GT(modelo.DameTemperaturaMedia(), 280.0f);
  EXPECT_LT(modelo.DameTemperaturaMedia(), 295.0f);
  ASSERT_EQ(modelo.DameConcentraciones().size(), 1u);
  EXPECT_GT(modelo.DameConcentraciones()[0], 0.0f);
  // The jet, at 1e-3, is the sole source and the room starts at zero, so the result must lie
  // strictly between the two.
  EXPECT_LT(modelo.DameConcentraciones()[0], 1e-3f);
  EXPECT_NE(leeFichero(dir / "024_Mesh.dat").find("Jet present\r\n\r\nJet partition: 3\r\nY-direction partition: 3\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(leeFichero(dir / "Pol_Matrix.dat").find("POLLUTANT MATRIX:"), std::string::npos);
}

// The supply jet and the zonal mesh.
#include "engine/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TerminaMotor.h"
#include "engine/Cell.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Properties.h"
#include "engine/ValoresPorDefecto.h"

using namespace motor;

namespace {

// A 4 x 3 x 3 m room with a round cold wall jet and a square outlet on the wall x = L.
struct Malla : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "malla";
  Domain dominio;
  Properties propiedades;
  Mesh malla;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    LiberaDirectorios();
    // The mesh writes its reports, Jet.dat and M_r.dat, into this folder, where the tests read
    // them back.
    PonDirectorioPrograma(dir.string() + "/");
    ValoresPorDefecto::PonInstancia(nullptr);
    propiedades.Inicia();
    dominio.PonLargo(4);
    dominio.PonAncho(3);
    dominio.PonAltura(3);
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
    malla.PonDominio(&dominio);
    malla.PonPropiedades(&propiedades);
  }
  void TearDown() override { LiberaDirectorios(); }

  // Runs the full jet mesh in the order it depends on: the room is read, storage reserved, the jet
  // classified, its trajectory computed, and the cells then built around that trajectory and
  // prepared. Tests change dominio before calling this, because LeeDominio is where the mesh takes
  // the values in.
  void chorro() {
    malla.LeeDominio();
    malla.ReservaMallaChorro();
    malla.ClasificaChorro();
    malla.CalculaChorro();
    malla.ConstruyeMallaChorro();
    malla.PreparaCeldasChorro();
  }
  // Cells are numbered from 1. The sum should equal the room, 4 × 3 × 3 = 36, so a missing or
  // overlapping cell shows up, unless a gap and an overlap of equal size cancel.
  double volumen() const {
    double v = 0;
    for (int i = 1; i <= malla.DameNumeroCeldas(); ++i) v += malla.DameCelda(i)->DameVolumen();
    return v;
  }
};

}  // namespace

TEST_F(Malla, ClassifiesTheJet) {
  struct Caso {
    int forma;
    float bx, by, x0, z0, t0;
    int tipo, posicion, termico;
  };
  // Both slots are nominally 40 times as long as they are thick, yet they differ in type. 0.0625
  // and 2.5 are exact in binary and give exactly 40; 0.05f is stored slightly above 0.05, so its
  // ratio is about 39.9999994. A quotient rounded to float would be 40 for both and lose the
  // distinction.
  const Caso casos[] = {
      {1, 0, 0, 0.005f, 2.0f, 288, Mesh::kRedondo, Mesh::kPared, Mesh::kFrio},
      {2, 0.0625f, 2.5f, 0, 2.0f, 295, Mesh::kPlano, Mesh::kPared, Mesh::kCaliente},
      {2, 0.05f, 2.0f, 0, 2.0f, 291, Mesh::kRedondo, Mesh::kPared, Mesh::kIsotermo},
      {1, 0, 0, 0.005f, 2.995f, 288, Mesh::kRedondo, Mesh::kTecho, Mesh::kFrio},
      {1, 0, 0, 1.0f, 1.0f, 288, Mesh::kRedondo, 0, Mesh::kFrio},
      {0, 0, 0, 0, 2.0f, 288, Mesh::kNinguno, Mesh::kPared, Mesh::kFrio},
  };
  // An inlet 5 mm from a surface still counts as lying on it, and the fourth case, 5 mm from both
  // wall and ceiling, is a ceiling jet. One away from both gets position 0. The thermal case
  // compares the supply with the 291 K reference set in SetUp.
  for (const Caso& c : casos) {
    dominio.formaEntrada = c.forma;
    dominio.entradaDimX = c.bx;
    dominio.entradaDimY = c.by;
    dominio.puntoEntrada = {c.x0, 1.5f, c.z0};
    dominio.temperaturaEntrada = c.t0;
    malla.LeeDominio();
    malla.ClasificaChorro();
    EXPECT_EQ(malla.tipoChorro, c.tipo) << c.bx;
    EXPECT_EQ(malla.posicionChorro, c.posicion) << c.x0 << " " << c.z0;
    EXPECT_EQ(malla.casoTermico, c.termico) << c.t0;
  }
  EXPECT_FLOAT_EQ(malla.diametroEquivalente, 0.1f);
  dominio.formaEntrada = 2;
  dominio.entradaDimX = 0.05f;
  dominio.entradaDimY = 2.0f;
  malla.LeeDominio();
  malla.ClasificaChorro();
  // The expected value is sqrt(0.05 × 2 / 3.1416), about 0.1784. The rounded constant matters:
  // with full-precision pi the result would differ by more than the four units in the last place
  // that EXPECT_FLOAT_EQ allows.
  EXPECT_FLOAT_EQ(malla.diametroEquivalente, std::sqrt(0.1f / 3.1416f));
}

TEST_F(Malla, WallJetFollowsItsCentreline) {
  dominio.velocidadEntrada = 2.0f;
  dominio.PonLargo(8);
  dominio.PonAltura(4);
  malla.LeeDominio();
  malla.ClasificaChorro();
  malla.CalculaChorro();
  EXPECT_NEAR(malla.extincion, 4.96f, 1e-5f);
  ASSERT_GT(malla.pasos, 100);
  const float ta = 291, dT = -3, d = 0.1f, vo = 2;
  for (int i : {10, 50, 100}) {
    const float x = malla.X[size_t(i)];
    EXPECT_NEAR(x, 0.01f * i, 1e-4f);
    // The drop grows with the cube of the distance and takes its sign from dT. At i = 100, x = 1
    // m: -77.91 / (0.1 × 291 × 12.4²) is about -0.0174, so the centreline is at 1.9826 m.
    EXPECT_NEAR(malla.Z[size_t(i)], 2.0f + dT * 0.53f * 5 * 9.8f * x * x * x / (d * ta * 6.2f * vo * 6.2f * vo), 1e-5f);
    EXPECT_NEAR(malla.T[size_t(i)], ta + dT * 5 * d / malla.S[size_t(i)], 1e-3f);
    EXPECT_NEAR(malla.b[size_t(i)], 0.45888403f * malla.S[size_t(i)], 1e-5f);
  }
  // The trajectory stops at the first point whose edges leave the room.
  const size_t u = size_t(malla.pasos);
  // pasos is the index of the failing point itself, so the points wholly inside the room are those
  // before it.
  EXPECT_FALSE(malla.LX[u] > 0 && malla.DZ[u] > 0 && malla.RX[u] < 8 && malla.UZ[u] < 4 && malla.RX[u] > 0 &&
               malla.LX[u] < 8 && malla.UZ[u] > 0 && malla.DZ[u] < 4);

  // Read in binary because the checks below match \r\n and the single byte \xB3 exactly.
  std::ifstream f((dir / "Jet.dat").string(), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  const std::string t = s.str();
  EXPECT_EQ(t.rfind("Korvaxen, v.1, 1999-2000\r\n\r\n\r\nSTATUS REPORT:", 0), 0u);
  EXPECT_NE(t.find("Jet type: 1, 1, 1 jet"), std::string::npos);
  EXPECT_NE(t.find("m_f(kg/m\xB3)"), std::string::npos);
  EXPECT_NE(t.find("\r\n0\t0.000000\t2.000000\t0.000000\t"), std::string::npos);
}

TEST_F(Malla, IsothermalJetStaysLevel) {
  // Supply and reference are now equal, so the buoyancy term is zero and the height stays at the
  // inlet's 2 m.
  dominio.temperaturaEntrada = 291.0f;
  malla.LeeDominio();
  malla.ClasificaChorro();
  malla.CalculaChorro();
  for (int i = 1; i < malla.pasos; i += 37) {
    EXPECT_FLOAT_EQ(malla.Z[size_t(i)], 2.0f);
    EXPECT_FLOAT_EQ(malla.theta[size_t(i)], 0.0f);
    EXPECT_FLOAT_EQ(malla.T[size_t(i)], 291.0f);
  }
}

TEST_F(Malla, SectionsOutsideTheRoomEndTheRun) {
  malla.LeeDominio();
  malla.ClasificaChorro();
  // Only the arrays are prepared here; CalculaChorro is not run. Point 1 is then filled in by
  // hand, which puts a section outside the room without having to find an inlet that produces one.
  malla.IniciaTrayectoria();
  malla.extincion = 3.0f;
  malla.pasos = 2;
  malla.S[1] = 0.5f;
  malla.LX[1] = malla.RX[1] = 5.0f;  // beyond L = 4
  malla.UZ[1] = malla.DZ[1] = 2.0f;
  EXPECT_TERMINA(malla.SeccionesChorro(), 3,
                 "Error Grave: CAUTION:Jet points out of range. Please change the Y-inlet position. ");
}

TEST_F(Malla, PlainGridOfTheDefaults) {
  malla.LeeDominio();
  malla.ReservaMallaSimple();
  malla.ConstruyeMallaSimple();
  malla.PreparaCeldas();
  // Four divisions each way: cells of 1 × 0.75 × 0.75 m, 16 to a slice.
  ASSERT_EQ(malla.DameNumeroCeldas(), 64);
  const Cell& c1 = *malla.DameCelda(1);
  EXPECT_EQ(c1.DameE0(), (Cell::Nodo{0, 0, 3}));
  EXPECT_EQ(c1.DameE3(), (Cell::Nodo{1, 0, 2.25f}));
  // Numbers advance first along x, then downwards from the ceiling, then by slice along y. The
  // neighbours are listed as above, below, +x, -x, -y and +y. A positive entry is a cell; a
  // negative one is a room face, -1 for the ceiling to -6 for the far y wall. Cell 1, in an upper
  // corner, thus has 5 below, 2 ahead and 17 in the next slice.
  EXPECT_EQ(c1.DameVecinos(), (std::array<int, 6>{-1, 5, 2, -4, -5, 17}));
  EXPECT_FLOAT_EQ(c1.DameVolumen(), 1.0f * 0.75f * 0.75f);
  EXPECT_EQ(malla.DameCelda(64)->DameVecinos(), (std::array<int, 6>{60, -2, -3, 63, 48, -6}));
  EXPECT_NEAR(volumen(), 36.0, 1e-5);
  EXPECT_FLOAT_EQ(c1.DameDistancias()[1], 0.75f);
  // The room does have an outlet, but the plain grid does not mark its cells.
  for (int i = 1; i <= 64; ++i) EXPECT_EQ(malla.DameCelda(i)->DameTipo(), Cell::kComun);
}

TEST_F(Malla, JetMeshOfAColdWallJet) {
  chorro();
  // Three slices of 29 cells. The jet takes the first three cells of the middle slice, 29 + 1 to
  // 29 + 3.
  ASSERT_EQ(malla.DameNumeroCeldas(), 87);
  EXPECT_EQ(malla.DameCeldasPorRebanada(), 29);
  for (int i = 1; i <= 87; ++i) {
    const int tipo = malla.DameCelda(i)->DameTipo();
    EXPECT_EQ(tipo == Cell::kChorro, i >= 30 && i <= 32) << i;
  }
  const int receptora = malla.DameCelda(32)->DameVecinos()[2];
  // Zero or a negative entry would not be a cell number, so the test must stop here before using
  // it as one.
  ASSERT_GT(receptora, 0);
  EXPECT_EQ(malla.DameCelda(receptora)->DameTipo(), Cell::kRecibeChorro);
  EXPECT_EQ(malla.DameCelda(31)->DameVecinos()[3], 30);
  // The middle slice is exactly the jet's final width, and the slices fill the room.
  EXPECT_NEAR(malla.divY[2] - malla.divY[1], malla.anchoFinal, 1e-6f);
  EXPECT_NEAR(volumen(), 36.0, 1e-4);
  int salidas = 0;
  for (int i = 1; i <= 87; ++i) salidas += malla.DameCelda(i)->DameTipo() == Cell::kSalida;
  EXPECT_GE(salidas, 1);
  // Entrained flow of a jet cell: the mass flow gained across its section.
  const Cell& j = *malla.DameCelda(31);
  // Cell 31 is the second jet cell and lies between sections 1 and 2.
  EXPECT_NEAR(j.DameCaudalFuente(), malla.caudalSeccion[2] - malla.caudalSeccion[1], 1e-7f);
  std::ifstream f((dir / "M_r.dat").string(), std::ios::binary);
  std::string linea;
  int filas = 0;
  while (std::getline(f, linea)) filas += linea.rfind("r", 0) == 0;
  EXPECT_EQ(filas, 2 * 3 + 8);
}

TEST_F(Malla, EvenSliceCountIsNotCentred) {
  dominio.particionTransversal = 2;
  chorro();
  EXPECT_EQ(malla.DameNumeroCeldas(), 58);
  // With two slices the jet's width is added to the first one, and the second keeps only the
  // margin. For a final width of 0.6 m they would measure 1.2 + 0.6 = 1.8 m and 1.2 m. The jet
  // cells still open the second slice, so the first is number 29 + 1 = 30.
  EXPECT_NEAR(malla.divY[1] - malla.divY[0], (3 - malla.anchoFinal) / 2 + malla.anchoFinal, 1e-6f);
  EXPECT_EQ(malla.DameCelda(30)->DameTipo(), Cell::kChorro);
  EXPECT_NEAR(volumen(), 36.0, 1e-4);
}

TEST_F(Malla, WarmAndIsothermalJetsCoverTheRoom) {
  for (float t0 : {296.0f, 291.0f}) {
    dominio.temperaturaEntrada = t0;
    dominio.puntoEntrada = {0, 1.5f, 1.0f};
    chorro();
    EXPECT_NEAR(volumen(), 36.0, 1e-4) << t0;
    // The last jet cell is derived from the slice size because the number of cells may change with
    // the jet's temperature and height.
    const int ultima = malla.DameCeldasPorRebanada() + 3;
    EXPECT_EQ(malla.DameCelda(ultima)->DameTipo(), Cell::kChorro) << t0;
    EXPECT_GT(malla.DameCelda(malla.DameCelda(ultima)->DameVecinos()[2])->DameTipo(), 0) << t0;
  }
}

TEST_F(Malla, RefusedLayouts) {
  dominio.particionTransversal = 1;
  // A single slice is refused as soon as the room is read, before any mesh work.
  EXPECT_TERMINA(malla.LeeDominio(), 3, "CROSS-PARTITION");
  dominio.particionTransversal = 3;
  dominio.puntoEntrada = {0.5f, 1.5f, 2.995f};
  // An inlet 5 mm below the ceiling makes a ceiling jet. Its trajectory can be computed on its
  // own, as the ceiling test does, but the full mesh sequence ends the run.
  EXPECT_TERMINA(chorro(), 3, "solo malla chorros");
}

TEST_F(Malla, PartlySharedFaceIsNoNeighbour) {
  malla.LeeDominio();
  malla.ReservaMallaSimple();
  malla.ConstruyeMallaSimple();
  malla.PreparaCeldas();
  // Confirms that the two cells start out linked, so the zeros below come from the moved vertices.
  ASSERT_EQ(malla.DameCelda(1)->DameVecinos()[2], 2);
  // Cell 2's South face now reaches only half-way up cell 1's North face.
  Cell& c2 = *malla.DameCelda(2);
  auto e = c2.DameVerticesE(), w = c2.DameVerticesW();
  // Both top vertices of the South face drop from 3 to 2.625 m, so it covers 0.375 m of a face
  // 0.75 m high. The arrays are copies and must be written back to the cell.
  e[0][2] = w[0][2] = 2.625f;
  c2.PonVerticesE(e);
  c2.PonVerticesW(w);
  malla.BuscaVecinas();
  // The link disappears in both directions. Zero means no neighbour, unlike the negative numbers
  // of the room's faces.
  EXPECT_EQ(malla.DameCelda(1)->DameVecinos()[2], 0);
  EXPECT_EQ(c2.DameVecinos()[3], 0);
}

TEST_F(Malla, CeilingJetsFallWithTheirLaws) {
  dominio.puntoEntrada = {2, 1.5f, 3.0f};
  struct Caso {
    float t0;
    int forma;
    float ensanche;
  } casos[] = {{288, 1, 0.44341603f}, {296, 1, 0.56716f}, {288, 2, 0.56716f}, {296, 2, 0.56716f}};
  for (const Caso& c : casos) {
    dominio.temperaturaEntrada = c.t0;
    dominio.formaEntrada = c.forma;
    dominio.entradaDimX = 0.02f;
    dominio.entradaDimY = 2.0f;
    malla.LeeDominio();
    malla.ClasificaChorro();
    ASSERT_EQ(malla.posicionChorro, Mesh::kTecho);
    malla.CalculaChorro();
    ASSERT_GT(malla.pasos, 10) << c.t0;
    // The jet falls straight down, so x stays at the inlet's 2 m and ten steps of 0.01 m give a
    // path of 0.1 m.
    EXPECT_FLOAT_EQ(malla.X[10], 2.0f);
    EXPECT_NEAR(malla.S[10], 0.1f, 1e-5f);
    EXPECT_NEAR(malla.b[10], c.ensanche * malla.S[10], 1e-6f);
    EXPECT_NEAR(malla.RX[10] - malla.LX[10], 1.3f * malla.b[10], 1e-5f);
    // Every point carries a temperature between the supply's and the room's.
    EXPECT_GT((malla.T[10] - 291.0f) * (c.t0 - 291.0f), 0.0f);
    if (c.t0 < 291) EXPECT_FLOAT_EQ(malla.extincion, 3.0f);
  }
}

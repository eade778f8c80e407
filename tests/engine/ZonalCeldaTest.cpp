// The zonal model's toolbox, cells and domain.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FicherosPrueba.h"
#include "SuperficiesPrueba.h"
#include "TerminaMotor.h"
#include "engine/Algebra.h"
#include "engine/Cell.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/LeerBDL.h"
#include "engine/Properties.h"
#include "engine/Rayo.h"
#include "engine/ValoresPorDefecto.h"

using namespace motor;

namespace {

std::string leeFichero(const std::filesystem::path& ruta) { return prueba::lee(ruta); }

// A cell with corners x in [x0, x1], z in [z0, z1] and y in [y0, y1], geometry computed.
Cell caja(float x0, float x1, float z0, float z1, float y0, float y1) {
  Cell c;
  // PonVertices reads x from entries 0 and 2 and z from entries 1 and 3; the zeros fill the other
  // slots. The first two arrays give the upper edge, the last two the lower one, which is why z1
  // goes in b and z0 in d.
  const float a[4] = {x0, 0, x1, 0}, b[4] = {0, z1, 0, z1}, cc[4] = {x0, 0, x1, 0}, d[4] = {0, z0, 0, z0};
  c.PonVertices(a, b, cc, d);
  // The y range has to be in place before the three calculations below, since centre, faces and
  // volume depend on it.
  c.PonY(y0, y1);
  c.CalculaCentro();
  c.CalculaCaras();
  c.CalculaVolumen();
  return c;
}

}  // namespace

TEST(Algebra, KnownGeometryAndSystems) {
  Algebra al;
  // The matrix goes in as an array of row pointers. The system is 2x + y = 3 and x + 3y = 5, so x
  // = 0.8 and y = 1.4.
  float x[2];
  float f0[2] = {2, 1}, f1[2] = {1, 3};
  float* a[2] = {f0, f1};
  const float b[2] = {3, 5};
  al.ResuelveSistema(x, 2, a, b);
  EXPECT_NEAR(x[0], 0.8f, 1e-6f);
  EXPECT_NEAR(x[1], 1.4f, 1e-6f);

  // The points are listed row by row, not around the edge. The area is still that of the unit
  // square, but the perimeter follows the listed order and crosses both diagonals: 1 + √2 + 1 +
  // √2.
  const float p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {0, 0, 1}, p3[3] = {1, 0, 1};
  EXPECT_FLOAT_EQ(al.AreaCuadrilatero(p0, p1, p2, p3), 1.0f);
  EXPECT_FLOAT_EQ(al.PerimetroCuadrilatero(p0, p1, p2, p3), 2.0f + 2.0f * std::sqrt(2.0f));
  // With height 0 the cone flattens into a ring: 3.1416 · (2 + 1) · √(0 + 1) = 9.4248. The
  // tolerance pins the rounded constant too, because full-precision pi would be about 2.2e-5 away.
  EXPECT_NEAR(al.AreaTroncoCono(2, 1, 0), 3.1416f * 3, 1e-5f);
  // With r1 > r2 the formula is the lateral area of the truncated cone.
  EXPECT_NEAR(al.AreaTroncoCono(0.2f, 0.1f, 1.0f), 3.1416f * 0.3f * std::sqrt(1.0f + 0.01f), 1e-5f);

  // The three points lie on one line, so there is no triangle. Starting from 9 shows that the call
  // writes zeros instead of leaving the output alone; a plain average would give 1.
  float c[3] = {9, 9, 9};
  const float q0[3] = {0, 0, 0}, q1[3] = {1, 0, 1}, q2[3] = {2, 0, 2};
  al.CentroTriangulo(c, q0, q1, q2);
  EXPECT_EQ(c[0], 0.0f);
  EXPECT_EQ(c[2], 0.0f);
  // A real triangle gives the mean of its corners, (0 + 3 + 0) / 3 = 1 in x and in z.
  const float r0[3] = {0, 0, 0}, r1[3] = {3, 0, 0}, r2[3] = {0, 0, 3};
  al.CentroTriangulo(c, r0, r1, r2);
  EXPECT_NEAR(c[0], 1.0f, 1e-6f);
  EXPECT_NEAR(c[2], 1.0f, 1e-6f);

  // Ordena sorts in place, ascending, and keeps duplicates: both 2s must survive.
  float v[5] = {3, -1, 2, 2, 0};
  al.Ordena(v, 5);
  EXPECT_TRUE(al.VectoresIguales(v, std::array<float, 5>{-1, 0, 2, 2, 3}.data(), 5));
  const float e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0};
  EXPECT_NEAR(al.Angulo2D(e1, e2), 1.5707963f, 1e-6f);
}

TEST(Algebra, SingularSystemEndsTheRun) {
  Algebra al;
  float x[2];
  // The second row is the first with its sign changed, so the determinant is 1·1 − (−1)·(−1) = 0.
  // The zero right-hand side makes the system consistent, with endless solutions, and it must
  // still end the run.
  float f0[2] = {1, -1}, f1[2] = {-1, 1};
  float* a[2] = {f0, f1};
  const float b[2] = {0, 0};
  EXPECT_TERMINA(al.ResuelveSistema(x, 2, a, b), 3, "sistema singular");
}

TEST(Celda, UnitCubeGeometry) {
  Cell c = caja(0, 1, 0, 1, 0, 1);
  // Face arrays run Up, Down, North, South, East, West from 0 to 5, the same order as the header
  // of the text dump below. North is the x1 face and South the x0 face.
  for (float a : c.DameAreas()) EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(c.DameVolumen(), 1.0f);
  EXPECT_FLOAT_EQ(c.DameCentro()[0], 0.5f);
  EXPECT_FLOAT_EQ(c.DameCentro()[1], 0.5f);
  EXPECT_FLOAT_EQ(c.DameCentro()[2], 0.5f);
  // Exchange points: Up at the top of the cell, East on its y = 0 face.
  EXPECT_FLOAT_EQ(c.DameExchangeZ()[0], 1.0f);
  EXPECT_FLOAT_EQ(c.DameExchangeZ()[1], 0.0f);
  EXPECT_FLOAT_EQ(c.DameExchangeX()[2], 1.0f);
  EXPECT_FLOAT_EQ(c.DameExchangeY()[4], 0.0f);
  EXPECT_FLOAT_EQ(c.DameExchangeY()[5], 1.0f);
}

TEST(Celda, TriangularVariantsLoseAFace) {
  // These are the unit square's corners in the layout that caja uses, so a full cell would have
  // volume 1.
  const float a[4] = {0, 0, 1, 0}, b[4] = {0, 1, 0, 1}, c[4] = {0, 0, 1, 0}, d[4] = {0, 0, 0, 0};
  using Pon = void (Cell::*)(const float*, const float*, const float*, const float*);
  // A pointer to member function lets one body check the six variants; the setter is the sole
  // difference between the passes.
  for (Pon pon : {&Cell::PonVerticesT1, &Cell::PonVerticesT2, &Cell::PonVerticesT3, &Cell::PonVerticesT4,
                  &Cell::PonVerticesT5, &Cell::PonVerticesT6}) {
    Cell t;
    (t.*pon)(a, b, c, d);
    t.PonY(0, 1);
    t.CalculaCentro();
    t.CalculaCaras();
    t.CalculaVolumen();
    int vacias = 0;
    // Faces 0 to 3 bound the x-z section, and cutting the square to a triangle collapses one of
    // them. East and West are left out because they become the triangles themselves, with area
    // 0.5. Times a depth of 1, that gives the volume checked below.
    for (int f = 0; f < 4; ++f) vacias += std::fabs(t.DameAreas()[size_t(f)]) < 1e-6f;
    EXPECT_EQ(vacias, 1);
    EXPECT_NEAR(t.DameVolumen(), 0.5f, 1e-6f);
  }
}

TEST(Celda, JetReceivingAndOutletOpenings) {
  Cell j = caja(0, 1, 0, 1, 0, 1);
  // The first two arguments are radii, at the South and North faces, followed by the two mass
  // flows and the two temperatures. The jet widens from South to North, so North loses 3.1416 ·
  // 0.2² = 0.12566 and South 3.1416 · 0.1² = 0.031416.
  j.PonChorro(0.1f, 0.2f, 0.5f, 0.8f, 290, 292);
  j.CalculaChorro();
  j.DescuentaChorro();
  j.CalculaCaudalFuente();
  EXPECT_NEAR(j.DameAreas()[2], 1.0f - 0.12566f, 1e-5f);
  EXPECT_NEAR(j.DameAreas()[3], 1.0f - 0.031416f, 1e-6f);
  // The source is the jet's flow at North less that at South, 0.8 − 0.5 = 0.3. Positive means air
  // that the jet draws out of the cell.
  EXPECT_NEAR(j.DameCaudalFuente(), 0.3f, 1e-6f);
  EXPECT_EQ(j.DameTipo(), Cell::kChorro);

  Cell r = caja(0, 1, 0, 1, 0, 1);
  // A receiving cell takes the whole jet through its South face, so that face loses the opening.
  // Its source is minus the full flow: the jet delivers 0.8 to the cell.
  r.PonRecibeChorro(0.2f, 292, 0.8f);
  r.DescuentaRecepcion();
  r.CalculaCaudalFuente();
  EXPECT_NEAR(r.DameAreas()[3], 1.0f - 0.12566f, 1e-5f);
  EXPECT_FLOAT_EQ(r.DameCaudalFuente(), -0.8f);

  Cell s = caja(0, 1, 0, 1, 0, 1);
  s.PonSalidaCuadrada(5, 0.1f, 0.1f);
  s.DescuentaSalida();
  EXPECT_NEAR(s.DameAreas()[5], 0.99f, 1e-6f);
  // The round outlet takes a diameter, unlike the jet openings, which take radii: 0.2 gives 3.1416
  // · 0.1² = 0.031416.
  s.PonSalidaRedonda(0, 0.2f);
  EXPECT_NEAR(s.DameAreaSalida(), 3.1416f * 0.01f, 1e-7f);
}

TEST(Celda, StateFromTheAirProperties) {
  Properties p;
  p.Inicia();
  EXPECT_NEAR(p.Densidad(291.0f), 1.2153f, 1e-4f);
  EXPECT_NEAR(p.Densidad(293.15f), 1.2064f, 1e-4f);
  EXPECT_NEAR(p.difusividad, 25.64e-3f / (1.2042f * 1006.1f), 1e-10f);
  // The cell spans z from 2 to 3 so that its centre height, 2.5, shows up in the hydrostatic part
  // of the pressure.
  Cell c = caja(0, 1, 2, 3, 0, 1);
  c.PonPropiedades(&p);
  c.PonTemperatura(291.0f);
  c.CalculaDensidad();
  c.CalculaPresion();
  const float rho = 29.0f / (0.082f * 291.0f);
  // The ideal-gas part cancels against 101325, leaving about 1.2153 · 9.8 · 2.5 = 29.8 Pa. The
  // tolerance is wide because subtracting numbers near 1e5 in float leaves errors of about a
  // hundredth.
  EXPECT_NEAR(c.DamePresion(), rho * 0.082f * 291.0f / 29.0f * 101325.0f - 101325.0f + rho * 9.8f * 2.5f, 0.05f);

  // Convection: only boundary faces get a coefficient; equal temperatures give none.
  c.PonVecino(0, -1);
  c.PonVecino(1, 7);
  c.PonVecino(2, -3);
  c.PonTemperaturaCara(0, 291.0f);
  c.PonTemperaturaCara(2, 301.0f);
  c.CalculaConveccion(4, 5, 3);
  EXPECT_EQ(c.DameCoeficientesConveccion()[0], 0.0f);
  EXPECT_EQ(c.DameCoeficientesConveccion()[1], 0.0f);
  // The third argument of CalculaConveccion, 3, is the length used for the North face: it enters
  // here cubed, as 27, and divides the final coefficient. The 10 is the gap between the 301 K face
  // and the 291 K air.
  const float ra = 9.8f * 10 * 27 / (291.0f * p.viscosidadCinematica * p.difusividad);
  const float nu = std::pow(0.825f + 0.387f * std::pow(ra, 0.1667f) /
                                         std::pow(1 + std::pow(0.492f / 0.713f, 0.5625f), 0.2963f), 2.0f);
  EXPECT_NEAR(c.DameCoeficientesConveccion()[2], p.conductividad * nu / 3, 1e-4f);
  // The deposition table needs its storage reserved before the defaults are set. Its first index
  // is the pollutant and its second the face: face 0 is a wall and gets 0.01, while face 1 leads
  // to cell 7 and gets 0.
  c.ReservaContaminantes(2);
  c.PonDeposicionDefecto();
  EXPECT_FLOAT_EQ(c.DameCoeficientesDeposicion()[1][0], 0.01f);
  EXPECT_FLOAT_EQ(c.DameCoeficientesDeposicion()[1][1], 0.0f);
}

TEST(Celda, HorizontalCorrelationPicksItsPair) {
  Properties p;
  p.Inicia();
  const float l = 1.0f;
  // Rebuilds the expected coefficient independently. The length is 1, so its cube is left out of
  // ra. The sign of dT is dropped here because it affects which pair of constants applies, not the
  // magnitude.
  auto h = [&](float c, float n, float dT) {
    const float ra = 9.8f * std::fabs(dT) / (290.0f * p.viscosidadCinematica * p.difusividad);
    return p.conductividad * c * std::pow(ra, n) / l;
  };
  // Up face under a warmer ceiling is stable (0.15); under a colder one it is not.
  EXPECT_NEAR(p.CoeficienteHorizontal(0, 290, 295, l), h(0.15f, 0.3333f, 5), 1e-4f);
  EXPECT_NEAR(p.CoeficienteHorizontal(0, 290, 285, l), h(0.27f, 0.25f, 5), 1e-4f);
  // The Down face mirrors the Up face: a floor colder than the air is the stable case and takes
  // 0.15, while a warmer one takes 0.27.
  EXPECT_NEAR(p.CoeficienteHorizontal(1, 290, 285, l), h(0.15f, 0.3333f, 5), 1e-4f);
  EXPECT_NEAR(p.CoeficienteHorizontal(1, 290, 295, l), h(0.27f, 0.25f, 5), 1e-4f);
  EXPECT_EQ(p.CoeficienteHorizontal(0, 290, 290, l), 0.0f);
  EXPECT_EQ(p.CoeficienteVertical(0.0f, 290, 3), 0.0f);  // no division at 0 K
}

TEST(Celda, DumpLayouts) {
  Properties p;
  p.Inicia();
  Cell c = caja(0, 1, 0, 1, 0, 1);
  c.PonNumero(3);
  c.PonPropiedades(&p);
  c.PonVecino(0, -1);
  c.PonVecino(1, 4);
  // Gives faces 2 to 5 the codes −3 to −6, which the Neighbor row of the dump must show.
  for (int f = 2; f < 6; ++f) c.PonVecino(f, -f - 1);
  c.PonTemperatura(295);
  c.CalculaDensidad();
  c.ReservaContaminantes(1);
  // The row prints this as 2.00000, so concentrations come out multiplied by 1e9.
  c.PonConcentracion(0, 2e-9f);
  c.PonTemperaturaCara(0, 300);
  c.PonTemperaturaCara(1, 299);  // a neighbour face: printed as 0
  const std::string ficha = c.TextoFicha();
  const std::string esperada =
      "Cell:   3\n=========\nType: common-cell\n\nNodal positions(m):\n\n"
      "               X         Y         Z\n\n"
      "             -------------------------   \n"
      "     E0)     0.000     0.000     1.000 \n"
      "     E1)     1.000     0.000     1.000 \n"
      "     E2)     0.000     0.000     0.000 \n"
      "     E3)     1.000     0.000     0.000 \n\n"
      "     W0)     0.000     1.000     1.000 \n"
      "     W1)     1.000     1.000     1.000 \n"
      "     W2)     0.000     1.000     0.000 \n"
      "     W3)     1.000     1.000     0.000 \n\n\n"
      "Mass centre position: ( 0.500, 0.500, 0.500 ) m\n\n"
      "                              Up     Down    North    South     East     West\n"
      "                             ------------------------------------------------\n"
      "Neighbor:                     -1        4       -3       -4       -5       -6\n"
      "X of exchange(m):          0.500    0.500    1.000    0.000    0.500    0.500\n"
      "Y of exchange(m):          0.500    0.500    0.500    0.500    0.000    1.000\n"
      "Z of exchange(m):          1.000    0.000    0.500    0.500    0.500    0.500\n\n\n\n";
  EXPECT_EQ(ficha, esperada);
  const std::string fila = c.TextoFila();
  EXPECT_EQ(fila.substr(0, fila.find('\n') + 1),
            "   3\t 0.500\t 0.500\t 0.500\t 295.000\t 2.00000\t   1.199\t 0.000\t"
            " 0.00000\t 0.00000\t 0.00000\t 0.00000\t 0.00000\t 0.00000\n");
  // The second line starts with the face temperatures. Face 0 shows its 300, face 1 shows 0 in
  // spite of the 299 set above, and 40 characters reach into the fifth value.
  EXPECT_EQ(fila.substr(fila.find('\n') + 1, 40), " 300.000\t   0.000\t   0.000\t   0.000\t   0");

  const std::string ruta = (std::filesystem::path(SUITE_TEST_WORK) / "ficha.dat").string();
  std::filesystem::create_directories(SUITE_TEST_WORK);
  // Both writers append to the file, so a copy left by an earlier run would spoil the exact
  // comparison below.
  std::filesystem::remove(ruta);
  c.EscribeNumero(ruta);
  c.EscribeTemperatura(ruta);
  EXPECT_EQ(leeFichero(ruta), "         3    295.0000  ");
}

// The domain: axes, rays and the element-cell table.
struct Dominio : ::testing::Test {
  std::filesystem::path dir = std::filesystem::path(SUITE_TEST_WORK) / "dominio";
  void SetUp() override {
    std::filesystem::create_directories(dir);
    // Directories and default values are static state that outlives a test, so they are reset
    // before this test sets its own.
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    ValoresPorDefecto::PonInstancia(nullptr);
  }
  void TearDown() override { LiberaDirectorios(); }
};

TEST_F(Dominio, LocalAndBuildingAxes) {
  Domain d;
  // With the direction along x there is no rotation, just a shift: (3, 5, 1) − (1, 2, 0) = (2, 3,
  // 1). PasaALocales changes the point in place, and AGlobales must undo it.
  d.PonOrigen(1, 2, 0);
  d.PonDireccion(1, 0);
  d.puntoEntrada = {3, 5, 1};
  d.PasaALocales();
  EXPECT_FLOAT_EQ(d.puntoEntrada.x, 2);
  EXPECT_FLOAT_EQ(d.puntoEntrada.y, 3);
  EXPECT_FLOAT_EQ(d.puntoEntrada.z, 1);
  const Punto g = d.AGlobales(d.puntoEntrada);
  EXPECT_FLOAT_EQ(g.x, 3);
  EXPECT_FLOAT_EQ(g.y, 5);
  EXPECT_FLOAT_EQ(g.z, 1);

  Domain girado;
  // The domain's x axis now points along the building's y. Face 2, local +x, therefore looks along
  // building +y, and face 4, local −y, looks along building +x.
  girado.PonDireccion(0, 1);
  const Rayo norte = girado.RayoDesde({0, 0, 0}, 2), este = girado.RayoDesde({0, 0, 0}, 4);
  EXPECT_FLOAT_EQ(norte.direccion.y, 1.0f);
  EXPECT_FLOAT_EQ(norte.direccion.x, 0.0f);
  EXPECT_FLOAT_EQ(este.direccion.x, 1.0f);
  EXPECT_FLOAT_EQ(este.direccion.y, 0.0f);
  EXPECT_FLOAT_EQ(girado.RayoDesde({0, 0, 0}, 1).direccion.z, -1.0f);
}

TEST_F(Dominio, ReadsInletAndOutlet) {
  const std::string ruta = (dir / "d.inp").string();
  std::ofstream(ruta, std::ios::binary)
      << "\"S1\" = SPACE\r\n   INLET-WALL = \"M1\"\r\n   OUTLET-WALL = \"M2\"\r\n   INLET-X = 0.5\r\n"
         "   INLET-Y = 2.2\r\n   OUTLET-X = 1.5\r\n   OUTLET-Y = 0.3\r\n   INLET-TYPE = \"IT\"\r\n"
         "   INLET-CONDITIONS = \"IC\"\r\n   OUTLET-TYPE = \"OT\"\r\n   ..\r\n"
         "\"IT\" = INLET-TYPE\r\n   INLET-SHAPE = SQUARE\r\n   INLET-X-DIMENSION = 0.2\r\n"
         "   INLET-Y-DIMENSION = 0.4\r\n   ..\r\n"
         "\"IC\" = INLET-CONDITIONS\r\n   INLET-V0 = 2.5\r\n   INLET-T0 = 288\r\n   ..\r\n"
         "\"OT\" = OUTLET-TYPE\r\n   OUTLET-SHAPE = ROUND\r\n   OUTLET-DIAMETER = 0.15\r\n   ..\r\n"
         "\"PC\" = POLLUTANT-CONDITIONS\r\n   POLLUTANT-LIST = ( \"CO2\" )\r\n"
         "   DIFFUSIVITY-ON-AIR = ( 1.6E-5 )\r\n   JET-CONCENTRATIONS = ( 6E-4 )\r\n   ..\r\n";
  LeerBDL bdl(ruta);
  LeerBDL espacio(bdl, "SPACE", "\"S1\"");
  LeerBDL bloquePc(bdl, "POLLUTANT-CONDITIONS", "\"PC\"");
  CondicionesPolutantes pc(bloquePc, "\"PC\"");

  // The constructor reports on stdout. The space names no outlet conditions, so one message is
  // expected while the rest of the data is still read.
  testing::internal::CaptureStdout();
  Domain d(espacio, bdl, &pc);
  const std::string salida = testing::internal::GetCapturedStdout();
  // Names keep their quotation marks as read from the file.
  EXPECT_EQ(d.paredEntrada, "\"M1\"");
  EXPECT_EQ(d.paredSalida, "\"M2\"");
  EXPECT_FLOAT_EQ(d.entradaY, 2.2f);
  EXPECT_EQ(d.formaEntrada, Domain::kCuadrada);
  EXPECT_FLOAT_EQ(d.entradaDimY, 0.4f);
  EXPECT_FLOAT_EQ(d.temperaturaEntrada, 288.0f);
  EXPECT_EQ(d.formaSalida, Domain::kRedonda);
  EXPECT_FLOAT_EQ(d.diametroSalida, 0.15f);
  EXPECT_EQ(d.numeroPolutantes, 1);
  EXPECT_FLOAT_EQ(d.concentracionesChorro[0], 6e-4f);
  EXPECT_EQ(salida, "\nError reading outlet conditions...\n");
  // The space sets no partitions, so the default of 4 per direction applies.
  EXPECT_EQ(d.particiones, (std::array<int, 3>{4, 4, 4}));

  // Without pollutant conditions the same space block yields no inlet or outlet walls, even though
  // it names M1 and M2.
  Domain sin(espacio, bdl, nullptr);
  EXPECT_EQ(sin.paredEntrada, "none");
  EXPECT_EQ(sin.paredSalida, "none");
  EXPECT_FLOAT_EQ(sin.temperaturaReferencia, 291.0f);
}

TEST_F(Dominio, CellsMeetTheirElements) {
  // Element 0 the floor, 1 a window in the ceiling, 2 a wall far away.
  pruebas::Escena general, huecos;
  general.con(pruebas::horizontal()).con(pruebas::horizontal());
  general.con(pruebas::muroNorte(5)).con(pruebas::muroNorte(5));
  huecos.con(pruebas::techo(1)).con(pruebas::techo(1));
  Domain d;
  d.PonRecintoGeneral(general.monta(), {0, 1, 0});
  d.PonRecintoHuecos(huecos.monta());
  d.ReservaSuperficies(3);
  d.PonTemperaturaSuperficie(0, 280);
  d.PonTemperaturaSuperficie(1, 300);
  // From inside the cell, face 0 looks up at element 1 and face 1 looks down at element 0.
  EXPECT_FLOAT_EQ(d.TemperaturaSuperficieVista({0.5f, 0.5f, 0.5f}, 0), 300.0f);
  EXPECT_FLOAT_EQ(d.TemperaturaSuperficieVista({0.5f, 0.5f, 0.5f}, 1), 280.0f);

  Cell c = caja(0, 1, 0, 1, 0, 1);
  for (int f = 0; f < 6; ++f) c.PonVecino(f, -f - 1);
  c.PonTemperatura(295);
  c.ReservaContaminantes(1);
  c.PonConcentracion(0, 0.3f);
  Cell* celdas[1] = {&c};
  d.PonNumeroCeldas(1);
  d.PonCeldas(celdas);
  // Fills the table as well as writing the file, so it has to run before the table and the lookups
  // below are read. Entries hold the face index plus one: Up, face 0, is stored as 1.
  d.EscribeCorrespondencia();
  EXPECT_EQ(d.correspondencia[1][0], 1);  // through the Up face
  EXPECT_EQ(d.correspondencia[0][0], 6);  // rays that meet nothing count as the first wall; the last face stays
  EXPECT_FLOAT_EQ(d.TemperaturaJuntoSuperficie(1), 295.0f);
  EXPECT_FLOAT_EQ(d.ConcentracionJuntoSuperficie(0, 1), 0.3f);
  // Element 2 is not paired with the cell, so it gets 291 and a zero concentration instead of the
  // cell's 295 and 0.3.
  EXPECT_FLOAT_EQ(d.TemperaturaJuntoSuperficie(2), 291.0f);
  EXPECT_FLOAT_EQ(d.ConcentracionJuntoSuperficie(0, 2), 0.0f);
  const std::string fichero = leeFichero((dir / "Correspondencia.dat").string());
  EXPECT_NE(fichero.find("Element:  1\t 1\t\r\n"), std::string::npos) << fichero;
}

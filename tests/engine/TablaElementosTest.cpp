// The element table and its reading by the reference-building generator.
#include "engine/TablaElementos.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SalidasPrueba.h"
#include "TerminaMotor.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"

namespace {

using namespace salidas;
using motor::TablaElementos;

// Normal (nx, ny, nz) of a unit square: built from two edges whose cross product is it.
std::unique_ptr<motor::PoliArea> cara(float nx, float ny, float nz) {
  // Scaling to unit length lets callers pass (1, 1, 0) as it is: the length 1.414 gives 0.707 in x
  // and in y. The normal must not be the zero vector, which has no length to divide by.
  const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= n, ny /= n, nz /= n;
  // u: any unit vector across the normal, v = n × u.
  float ux = -ny, uy = nx, uz = 0.0f;
  // For a vertical normal (-ny, nx) is zero and could not be normalised, so the x axis takes its
  // place. With n = (0, 0, 1) that gives u = (1, 0, 0) and v = (0, 1, 0).
  if (std::fabs(ux) + std::fabs(uy) < 1e-6f) ux = 1.0f, uy = 0.0f;
  const float m = std::sqrt(ux * ux + uy * uy + uz * uz);
  ux /= m, uy /= m, uz /= m;
  // As v = n × u, the turn from u to v is counterclockwise seen from the side the normal points
  // to, and the vertex order below depends on it. For n = (0, -1, 0), u = (1, 0, 0) and v = (0, 0,
  // 1), a square in the plane y = 0 facing south.
  const float vx = ny * uz - nz * uy, vy = nz * ux - nx * uz, vz = nx * uy - ny * ux;
  return pruebas::superficie({{0, 0, 0}, {ux, uy, uz}, {ux + vx, uy + vy, uz + vz}, {vx, vy, vz}});
}

class TablaElementosTest : public RunSalidas {
 protected:
  void SetUp() override {
    prepara(24, "Tabla");
    // Exterior surfaces 5 and 6 are windows of the climate object.
    motor::entorno::ponClasificadorCaras([](const int* c) {
      // Zones on both faces make an interior element, settled first so that the line below always
      // finds an exterior code.
      if (c[0] < 0 && c[1] < 0) return 1;
      const int s = c[0] >= 0 ? c[0] : c[1];
      return s == 5 || s == 6 ? 4 : 0;
    });
  }
  std::string escribe() {
    // The path goes in with the extension .res and Escribe changes the string itself to .tbl, so
    // the file read back below is the one the table was written to.
    std::string ruta = (dir / "res" / "NewBDL.res").string();
    TablaElementos t(edificio);
    t.Escribe(ruta);
    EXPECT_EQ(ruta, (dir / "res" / "NewBDL.tbl").string());
    return lee(ruta);
  }
  EdificioPrueba edificio;
};

// Checks the whole file byte for byte, so the column order, the six decimals and the CRLF line
// ends are all fixed here.
TEST_F(TablaElementosTest, ExteriorWallRecordWithFilmsAndZoneRecords) {
  motor::Zona* z = edificio.zona("\"SALA\"", 100.0f);
  auto* muro = edificio.elemento("\"M1\"", "onedimensional_wall", 0, -1, 10.0f, cara(-1, 0, 0));
  muro->u = 2.0f;
  z->condicionesOperacionales = nullptr;
  const std::string t = escribe();
  // Outer film HCEXT + HREXT first, inner HCINT + HRINT second: 1 / (1/2 + 1/24.63 + 1/7.7).
  EXPECT_FLOAT_EQ(muro->hA, 24.63f);
  // The inner film 7.7 is on face B because the codes are 0, -1: outside first, zone second. The
  // sum 0.5 + 0.040601 + 0.129870 = 0.670471 gives the U of 1.491489 expected below.
  EXPECT_FLOAT_EQ(muro->hB, 7.7f);
  EXPECT_EQ(t,
            "Nombre\r\n A U p f fv angNorte tilt tipo codigo0 codigo1\r\n1 1\r\n"
            "\"M1\"\r\n 10.000000 1.491489 0.000000 0.000000 0.000000 270.000000 90.000000 0 0 -1\r\n"
            "\"SALA\"\r\n -1 1 100.000000 0.000000\r\n");
}

// Each case changes the class, type, face codes or normal that decides the kind of a row.
TEST_F(TablaElementosTest, KindsFollowFacesClassAndNeighbours) {
  edificio.zona("\"A\"", 20.0f);
  edificio.zona("\"B\"", 20.0f);
  // Third zone, so its face code is -3. It is the non-habitable neighbour that makes "hacia NH"
  // kOtro where "tabique", with the same normal, is a vertical partition.
  edificio.zona("\"NH\"", 10.0f, false, false);
  struct Caso {
    const char* nombre;
    const char* clase;
    const char* tipo;
    int c0, c1;
    std::unique_ptr<motor::PoliArea> poligono;
    int esperado;
  };
  std::vector<Caso> casos;
  casos.push_back({"\"muro\"", "onedimensional_wall", "none", 0, -1, cara(0, -1, 0), TablaElementos::kOtro});
  casos.push_back({"\"ventana\"", "window", "window", 5, -1, cara(0, -1, 0), TablaElementos::kHueco});
  // Differs from the window above in its class, which is what makes it a door: both have type
  // window and a surface the classifier answers 4 for.
  casos.push_back({"\"puerta\"", "puertaOpaca", "window", 6, -1, cara(0, -1, 0), TablaElementos::kPuerta});
  casos.push_back({"\"medianera\"", "onedimensional_wall", "PARTY-WALL", 1, -1, cara(1, 0, 0),
                   TablaElementos::kMedianera});
  casos.push_back({"\"terreno\"", "underground_wall", "none", 2, -1, cara(0, 0, -1), TablaElementos::kTerreno});
  casos.push_back({"\"tabique\"", "onedimensional_wall", "none", -1, -2, cara(1, 0, 0),
                   TablaElementos::kParticionVertical});
  // Same codes as "tabique"; the vertical normal alone turns the partition into a horizontal one.
  casos.push_back({"\"forjado\"", "onedimensional_wall", "none", -1, -2, cara(0, 0, 1),
                   TablaElementos::kParticionHorizontal});
  casos.push_back({"\"hacia NH\"", "onedimensional_wall", "none", -1, -3, cara(1, 0, 0), TablaElementos::kOtro});
  casos.push_back({"\"ventana interior\"", "window", "window", -1, -2, cara(1, 0, 0), TablaElementos::kHueco});
  for (Caso& c : casos) {
    // The polygon is moved into the building, so the case no longer owns one after this call. That
    // is why the loop takes a non-const reference.
    auto* e = edificio.elemento(c.nombre, c.clase, c.c0, c.c1, 1.0f, std::move(c.poligono));
    e->tipo = c.tipo;
  }
  // A Trombe-like party wall with its own channel is not a party wall.
  auto* camara = edificio.elemento("\"con camara\"", "trombe_wall", 3, -1, 1.0f, cara(1, 0, 0));
  camara->tipo = "PARTY-WALL";
  camara->tieneCamara = 1;
  TablaElementos t(edificio);
  t.Calcula();
  // Rows are matched to cases by index, so elements must be added in the order of casos, with the
  // chamber wall last for back() to find it.
  for (size_t i = 0; i < casos.size(); ++i) EXPECT_EQ(t.Filas()[i].tipo, casos[i].esperado) << casos[i].nombre;
  EXPECT_EQ(t.Filas().back().tipo, TablaElementos::kOtro);
}

// Azimuth runs clockwise from +y: 0 for +y, 90 for +x, 180 for -y. Horizontal faces have no
// direction of their own and get 270. A face looking straight down has tilt 180 when marked as
// floor and 0 otherwise.
TEST_F(TablaElementosTest, TiltAndAzimuthOfTheNormal) {
  edificio.zona("\"A\"", 20.0f);
  struct Caso {
    float nx, ny, nz;
    bool suelo;
    float tilt, az;
  } casos[] = {
      {0, -1, 0, false, 90, 180},  {-1, 0, 0, false, 90, 270}, {1, 0, 0, false, 90, 90},
      {0, 1, 0, false, 90, 0},     {1, 1, 0, false, 90, 45},   {-1, 1, 0, false, 90, 315},
      {1, -1, 0, false, 90, 135},  {-1, -1, 0, false, 90, 225}, {0, 0, 1, false, 0, 270},
      {0, 0, -1, true, 180, 270},  {0, 0, -1, false, 0, 270},  {0, -1, 1, false, 45, 180},
      {0, -1, -1, false, 135, 180},
  };
  for (const Caso& c : casos) {
    edificio.elemento("\"e\"", "onedimensional_wall", 0, -1, 1.0f, cara(c.nx, c.ny, c.nz), c.suelo);
    const auto* e = edificio.elementos.back().get();
    // -1 is no expected result, so an output left unwritten fails the checks.
    float tilt = -1, az = -1;
    TablaElementos::Orientacion(e, c.suelo, &tilt, &az);
    EXPECT_NEAR(tilt, c.tilt, 1e-3) << c.nx << " " << c.ny << " " << c.nz;
    EXPECT_NEAR(az, c.az, 1e-3) << c.nx << " " << c.ny << " " << c.nz;
  }
  // The building's floor mark reaches the table.
  TablaElementos t(edificio);
  t.Calcula();
  // Rows 9 and 10 are the two cases with normal (0, 0, -1), with and without the floor mark.
  // Inserting a case before them shifts these indices.
  EXPECT_FLOAT_EQ(t.Filas()[9].tilt, 180.0f);
  EXPECT_FLOAT_EQ(t.Filas()[10].tilt, 0.0f);
}

TEST_F(TablaElementosTest, OnlyElementsFacingAHabitableZoneAreWrittenAndCounted) {
  edificio.zona("\"A\"", 20.0f);
  edificio.zona("\"NH\"", 10.0f, false, false);
  edificio.multiplicada();
  edificio.elemento("\"exterior de A\"", "onedimensional_wall", 0, -1, 1.0f);
  // Its only zone is the non-habitable one, so it is left out of both the rows and the count.
  edificio.elemento("\"exterior de NH\"", "onedimensional_wall", 1, -2, 1.0f);
  // Between two zones both films are the inner one: 1 / (1/2 + 2/7.7).
  edificio.elemento("\"A a NH\"", "onedimensional_wall", -1, -2, 1.0f)->u = 2.0f;
  edificio.elemento("\"sombra\"", "onedimensional_wall", 2, 3, 1.0f);
  auto* sinMasa = edificio.elemento("\"terreno\"", "underground_wall", 4, -1, 1.0f, cara(0, 0, -1));
  sinMasa->conMasa = false;
  // A mass that would show up as 77.000000 in the row if conMasa were ignored.
  sinMasa->masa = 77.0f;
  const std::string t = escribe();
  EXPECT_EQ(t.find("\"exterior de NH\""), std::string::npos) << t;
  EXPECT_EQ(t.find("\"sombra\""), std::string::npos);
  EXPECT_NE(t.find("\"A a NH\"\r\n 1.000000 1.316239 0.000000 0.000000 0.000000 180.000000 90.000000 0 -1 -2"),
            std::string::npos)
      << t;
  // A ground-contact wall that gives no mass writes 0.
  EXPECT_NE(t.find("\"terreno\"\r\n 1.000000 0.000000 0.000000"), std::string::npos);
  // Three elements and two zone records (no record for the MULTIPLIED space).
  EXPECT_NE(t.find("codigo1\r\n3 2\r\n"), std::string::npos);
  EXPECT_NE(t.find("\"NH\"\r\n -2 0 10.000000 0.000000\r\n"), std::string::npos);
}

// Round trip: the engine writes the table and the generator's parser reads it, so a change of
// format on one side alone fails here.
TEST_F(TablaElementosTest, TheGeneratorReadsTheTableTheEngineWrites) {
  edificio.zona("\"SALA\"", 50.0f);
  edificio.zona("\"ALTILLO\"", 30.0f, false, false);
  auto* m = edificio.elemento("\"MURO SUR\"", "onedimensional_wall", 0, -1, 12.5f, cara(0, -1, 0));
  m->u = 0.5f;
  m->masa = 210.0f;
  auto* v = edificio.elemento("\"VENTANA SUR\"", "window", 5, -1, 2.0f, cara(0, -1, 0));
  v->u = 3.3f;
  v->factorA = 0.6f;
  v->factorB = 0.55f;
  edificio.elemento("\"FORJADO\"", "onedimensional_wall", -1, -2, 50.0f, cara(0, 0, 1))->u = 1.0f;
  std::string ruta = (dir / "res" / "NewBDL.inp").string();
  // Escribe leaves the .tbl path in ruta, and the generator is given that path below.
  TablaElementos(edificio).Escribe(ruta);

  const std::string entrada = (dir / "NewBDL.inp").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // generator opens it.
  std::ofstream(entrada, std::ios::binary) << "$ vacio\r\n";
  try {
    refgen::EdificioReferencia r(entrada, ruta, (dir / "newBDL.REF").string(), (dir / "newBDL.pro").string(),
                                 "clima.bin");
    ASSERT_EQ(r.Elementos().size(), 3u);
    const refgen::ElementoTabla& muro = r.Elementos()[0];
    EXPECT_EQ(muro.nombre, "\"MURO SUR\"");
    EXPECT_NEAR(muro.area, 12.5, 1e-6);
    EXPECT_NEAR(muro.u, 1.0 / (1 / 0.5 + 1 / 24.63 + 1 / 7.7), 1e-5);
    EXPECT_NEAR(muro.p, 210.0, 1e-6);
    EXPECT_NEAR(muro.azimut, 180.0, 1e-6);
    EXPECT_NEAR(muro.inclinacion, 90.0, 1e-6);
    EXPECT_EQ(muro.tipo, refgen::EdificioReferencia::kEnvolvente);
    const refgen::ElementoTabla& ventana = r.Elementos()[1];
    EXPECT_EQ(ventana.tipo, refgen::EdificioReferencia::kVentana);
    // The names cross over: factorB is read as f and factorA as fv.
    EXPECT_NEAR(ventana.f, 0.55, 1e-6);
    EXPECT_NEAR(ventana.fv, 0.6, 1e-6);
    EXPECT_EQ(ventana.codigo0, 5);
    EXPECT_EQ(ventana.codigo1, -1);
    EXPECT_EQ(r.Elementos()[2].tipo, refgen::EdificioReferencia::kEnvolvente);
    ASSERT_EQ(r.Espacios().size(), 2u);
    EXPECT_EQ(r.Espacios()[1].nombre, "\"ALTILLO\"");
    EXPECT_EQ(r.Espacios()[1].entero, -2);
    EXPECT_EQ(r.Espacios()[0].acondicionado, 1);
    EXPECT_NEAR(r.Espacios()[0].area, 50.0, 1e-6);
  } catch (const refgen::FinEjecucion& fin) {
    // The message holds Windows-1252 bytes and is converted so that accents print properly in the
    // test log.
    FAIL() << texto1252::aUtf8(fin.mensaje);
  }
}

}  // namespace

namespace {

// The folder "falta" is not created, so the file cannot be opened and Escribe must end the run
// with code 3.
TEST_F(TablaElementosTest, ATableThatCannotBeWrittenEndsTheRun) {
  edificio.zona("\"A\"", 20.0f);
  std::string ruta = (dir / "falta" / "NewBDL.res").string();
  TablaElementos t(edificio);
  EXPECT_TERMINA(t.Escribe(ruta), 3, "No se puede abrir el fichero: ");
}

}  // namespace

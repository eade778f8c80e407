// The element table and the report over the engine's own building.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ObraPrueba.h"
#include "engine/Edificio.h"
#include "engine/EdificioSalidas.h"
#include "engine/Elemento.h"
#include "engine/TablaElementos.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

using pruebas::objeto;

// One 5 × 4 m space on a floor, with a U-value wall on its south side (V1-V2) and one
// on its west side (V4-V1).
const std::string kDescripcion =
    "\"PF\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 10, 0 )\r\n   V3 = ( 10, 8 )\r\n   V4 = ( 0, 8 )\r\n   ..\r\n"
    "\"PQ\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 5, 0 )\r\n   V3 = ( 5, 4 )\r\n   V4 = ( 0, 4 )\r\n   ..\r\n"
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n" +
    objeto("PL", "FLOOR", "   POLYGON = \"PF\"\r\n") +
    objeto("S1", "SPACE",
           "   POLYGON = \"PQ\"\r\n   HEIGHT = 2.5\r\n   LOCATION = FLOOR-SPACE\r\n"
           "   SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\r\n"
           "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\r\n") +
    objeto("SUR", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V1\r\n") +
    objeto("OESTE", "EXTERIOR-WALL", "   CONSTRUCTION = \"C-U2\"\r\n   LOCATION = SPACE-V4\r\n");

// The run settings precede the description in the text given to the base, and construye() runs in
// this constructor's body, so a test has its building as soon as an Obra exists.
struct Obra : pruebas::ObraPrueba {
  Obra() : ObraPrueba("SalidasEdificio", "NUM-HORAS = 24\r\nBUILDING-TYPE = REFERENCIA\r\n" + kDescripcion) { construye(); }
};

TEST(SalidasEdificio, TheElementTableOfARealBuilding) {
  // Declared before the view and the table, so it is destroyed after both.
  Obra obra;
  std::unique_ptr<EdificioSalidas> vista = CreaEdificioSalidas(*obra.edificio);
  ASSERT_EQ(vista->NumeroZonas(), 1);
  ASSERT_EQ(vista->NumeroPlantas(), 1);
  EXPECT_EQ(vista->NombrePlanta(0), "\"PL\"");
  EXPECT_NE(vista->DameZona(0), nullptr);
  // A lower bound is enough, because the loop below finds the walls by name and ignores other
  // rows.
  ASSERT_GE(vista->NumeroElementos(), 2);

  TablaElementos tabla(*vista);
  tabla.Calcula();
  const ValoresPorDefecto& d = *obra.defectos;
  // Resistances in series: the wall's 1/2.0 plus one film per side, each film adding its
  // convective and radiative coefficients. With sums of 25 and 8, for example, 0.5 + 0.04 + 0.125
  // = 0.665, giving about 1.504.
  const float u = 1.0f / (1.0f / 2.0f + 1.0f / (d.hcExt + d.hrExt) + 1.0f / (d.hcInt + d.hrInt));
  bool sur = false, oeste = false;
  for (const TablaElementos::Fila& f : tabla.Filas()) {
    if (f.nombre == "\"SUR\"") {
      sur = true;
      // The edge from V1 to V2 is 5 m long and the space 2.5 m high: 5 × 2.5 = 12.5.
      EXPECT_NEAR(f.area, 12.5f, 1e-4);
      EXPECT_NEAR(f.u, u, 1e-4);
      EXPECT_FLOAT_EQ(f.p, 0.0f);
      // Angles run clockwise from north, so south is 180 and the west wall below 270.
      EXPECT_NEAR(f.angNorte, 180.0f, 1e-3);
      EXPECT_NEAR(f.tilt, 90.0f, 1e-3);
      EXPECT_EQ(f.tipo, TablaElementos::kOtro);
      EXPECT_EQ(f.codigo1, -1);
    }
    if (f.nombre == "\"OESTE\"") {
      oeste = true;
      // The edge from V4 back to V1 is 4 m long: 4 × 2.5 = 10.
      EXPECT_NEAR(f.area, 10.0f, 1e-4);
      EXPECT_NEAR(f.angNorte, 270.0f, 1e-3);
    }
  }
  // Without these flags a missing row would go unnoticed, since the checks inside the loop would
  // simply not run.
  EXPECT_TRUE(sur);
  EXPECT_TRUE(oeste);
}

}  // namespace

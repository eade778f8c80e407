// The element table and the report over the engine's own building.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Edificio.h"
#include "engine/EdificioSalidas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/TablaElementos.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Directorios.h"
#include "engine/Zona.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

std::string objeto(const std::string& nombre, const std::string& tipo, const std::string& claves) {
  return "\"" + nombre + "\" = " + tipo + "\r\n" + claves + "   ..\r\n";
}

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

struct Obra {
  fs::path dir;
  std::string clima;
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ListaSchedule> horarios;
  std::unique_ptr<Excitacion> excitacion;
  std::unique_ptr<Edificio> edificio;

  Obra() {
    dir = fs::path(SUITE_TEST_WORK) / "SalidasEdificio";
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "config.ini", dir / "config.ini");
    PonDirectorioPrograma(dir.string() + "/");
    LiberaDirectorios();
    const std::string ruta = (dir / "NewBDL.inp").string();
    std::ofstream(ruta, std::ios::binary) << "$ prueba\r\nNUM-HORAS = 24\r\nBUILDING-TYPE = REFERENCIA\r\n"
                                          << kDescripcion;
    clima = (fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.met").string();
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    defectos = std::make_unique<ValoresPorDefecto>((fs::path(SUITE_DATA_DIR) / "defectos.inp").string());
    ValoresPorDefecto::PonInstancia(defectos.get());
    global = std::make_unique<Global2>();
    Global2::PonInstancia(global.get());
    global->PonPrograma("DEMANDA");
    global->LeeParametrosCalculo(*bdl, ruta);
    horarios = std::make_unique<ListaSchedule>(bdl.get());
    ListaSchedule::PonInstancia(horarios.get());
    excitacion = std::make_unique<Excitacion>(clima.c_str(), 1);
    edificio = std::make_unique<Edificio>("INDIRECTO", "DEMANDA", clima, *excitacion);
  }
  ~Obra() {
    edificio.reset();
    excitacion.reset();
    ListaSchedule::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    ValoresPorDefecto::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    entorno::reinicia();
    PonDirectorioPrograma("");
    LiberaDirectorios();
  }
};

TEST(SalidasEdificio, TheElementTableOfARealBuilding) {
  Obra obra;
  std::unique_ptr<EdificioSalidas> vista = CreaEdificioSalidas(*obra.edificio);
  ASSERT_EQ(vista->NumeroZonas(), 1);
  ASSERT_EQ(vista->NumeroPlantas(), 1);
  EXPECT_EQ(vista->NombrePlanta(0), "\"PL\"");
  EXPECT_NE(vista->DameZona(0), nullptr);
  ASSERT_GE(vista->NumeroElementos(), 2);

  TablaElementos tabla(*vista);
  tabla.Calcula();
  const ValoresPorDefecto& d = *obra.defectos;
  const float u = 1.0f / (1.0f / 2.0f + 1.0f / (d.hcExt + d.hrExt) + 1.0f / (d.hcInt + d.hrInt));
  bool sur = false, oeste = false;
  for (const TablaElementos::Fila& f : tabla.Filas()) {
    if (f.nombre == "\"SUR\"") {
      sur = true;
      EXPECT_NEAR(f.area, 12.5f, 1e-4);
      EXPECT_NEAR(f.u, u, 1e-4);
      EXPECT_FLOAT_EQ(f.p, 0.0f);
      EXPECT_NEAR(f.angNorte, 180.0f, 1e-3);
      EXPECT_NEAR(f.tilt, 90.0f, 1e-3);
      EXPECT_EQ(f.tipo, TablaElementos::kOtro);
      EXPECT_EQ(f.codigo1, -1);
    }
    if (f.nombre == "\"OESTE\"") {
      oeste = true;
      EXPECT_NEAR(f.area, 10.0f, 1e-4);
      EXPECT_NEAR(f.angNorte, 270.0f, 1e-3);
    }
  }
  EXPECT_TRUE(sur);
  EXPECT_TRUE(oeste);
}

}  // namespace

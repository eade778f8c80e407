// A peak-load run of the built engine over the extreme-day climate the main window
// writes: the example house's engine input in its peak-load form, Extremo.ext of Madrid's
// design days, the five arguments of the peak-load runs, and the load files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "platform/Procesos.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

using prueba::lee;

class CargasRealTest : public EntornoPrograma {};

TEST_F(CargasRealTest, ElMotorCalculaLaPuntaSobreLosDiasExtremos) {
  instalaEntregada(1, {{ZEMBRA_EXE, "Zembra"}});

  // The example's engine input as a peak-load description over 4032 hours.
  std::string texto = lee(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "NewBDL.inp");
  texto.replace(texto.find("$PROGRAM = Tarvo"), 16, "PROGRAM = PUNTA");
  const size_t periodo = texto.find("\"Run Period 1\" = RUN-PERIOD-PD");
  ASSERT_NE(periodo, std::string::npos);
  const size_t cierre = texto.find("..", periodo);
  texto.replace(periodo, cierre - periodo, "\"Run Period 1\" = RUN-PERIOD-PD\r\n           NUM-HORAS = 4032\r\n           ");
  // Every zone of a peak-load run reads its space's conditions: the store gets the house's.
  const size_t almacen = texto.find("SPACE-CONDITIONS  = SIN-FUENTES-INTERNAS-POR-DEFECTO");
  ASSERT_NE(almacen, std::string::npos);
  texto.replace(almacen, 52, "SPACE-CONDITIONS  = \"Residencial\"");
  std::ofstream(dir_ + "datos/Punta.inp", std::ios::binary) << texto;

  VentanaDoble v;
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  ASSERT_TRUE(p.EscribeDiaExtremo("Madrid", 99.0f, 1.0f, -3.70f, 15.0f, 40.42f));
  const int codigo = procesos::EjecutaYEspera(
      dir_ + "Zembra", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(Plox).dat"}, dir_);
  ASSERT_EQ(codigo, 0) << lee(dir_ + "temporal/Error.log");
  for (const char* f : {"cargas.TV", "cargas.TC"}) {
    const std::string ruta = dir_ + "temporal/" + f;
    ASSERT_TRUE(fs::exists(ruta)) << f;
    EXPECT_GT(fs::file_size(ruta), 0u) << f;
  }
}

}  // namespace

#endif

// The bundled example calculated through the main window's run and its results loaded
// by the program's own results factory: the demand-limitation results of both buildings
// read into their tree, and the verdict against the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

class CargaResultadosRealTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    subsistemas::PonFabricaResultados(nullptr);
    EntornoPrograma::TearDown();
  }
};

TEST_F(CargaResultadosRealTest, ResultadosDelEjemploLeidosPorLaFabricaDelPrograma) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  copiaEjemplo();
  FabricaResultadosPrograma fabrica;
  subsistemas::PonFabricaResultados(&fabrica);

  VentanaDoble v;
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  ASSERT_TRUE(p.LeeProyecto(dir_ + "obra/vivienda.cte", false));
  ASSERT_TRUE(p.CalculaEdificioObjeto()) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);

  ASSERT_TRUE(p.CargaResultadosTarvo());
  ResultadosTarvo* r = p.DameResultadosTarvo();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DameNombre(), "vivienda");
  ResEdificioTarvo* e = r->DameResEdificio();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->NumeroHijos(), 2);
  EXPECT_EQ(e->objeto.nZonas, 6);
  EXPECT_EQ(e->referencia.nZonas, 6);
  float cal = 0, ref = 0;
  EXPECT_TRUE(r->DameDemandaZona("p01_e01", cal, ref));
  // The example's demands stay below those of its reference building.
  EXPECT_LT(std::fabs(e->objeto.calTotal), std::fabs(e->referencia.calTotal));
  EXPECT_TRUE(e->CalculaCumple());
}

}  // namespace

#endif

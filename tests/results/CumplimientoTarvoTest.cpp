// The demand-limitation verdict of the standard and the regional building results.
#include <gtest/gtest.h>

#include <string>

#include "EntornoResultados.h"
#include "model/Edificio.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"

namespace {

class CumplimientoTarvoTest : public EntornoResultados {};

// Heating and cooling of the object, then heating and cooling of the reference; the rows below
// depend on this order.
struct Caso {
  float co, ro, cr, rr;
  bool cumple;
  const char* que;
};

TEST_F(CumplimientoTarvoTest, TenPerCentRule) {
  // A demand below 10 % of the other is left out, and what remains must be strictly below its
  // reference. In the first row 5 is under 10 % of 100, so heating is ignored and cooling fails
  // with 100 against 100. With 100 and 11 both count: 100 < 101 passes, but 11 against 10 fails.
  const Caso casos[] = {
      {5, 100, 999, 100, false, "heating 5 % of cooling: cooling alone, equal to the reference"},
      {5, 100, 0, 101, true, "heating negligible: cooling below the reference"},
      {100, 10, 101, 0, true, "cooling exactly 10 %: heating alone decides"},
      {100, 10, 100, 0, false, "heating alone, equal to the reference"},
      {100, 11, 101, 10, false, "cooling above 10 %: both decide"},
      {100, 11, 101, 12, true, "both below"},
      {0, 0, 0, 5, false, "no demand against no reference heating"},
      {0, 0, 1, 0, true, "no demand against a reference heating"},
      {40, 0, 50, 0, true, "no cooling: heating decides"},
      {0, 30, 0, 29, false, "no heating: cooling decides"},
      {-40, -20, 50, -25, true, "signs do not count"},
  };
  for (const Caso& c : casos) {
    ResEdificioTarvo e("e");
    // The verdict starts as true, so the failing rows prove that CalculaCumple stores its result
    // as well as returning it.
    EXPECT_TRUE(e.cumple);
    e.objeto.calTotal = c.co;
    e.objeto.refTotal = c.ro;
    e.referencia.calTotal = c.cr;
    e.referencia.refTotal = c.rr;
    EXPECT_EQ(e.CalculaCumple(), c.cumple) << c.que;
    EXPECT_EQ(e.cumple, c.cumple) << c.que;
    ListaCadenas l;
    EXPECT_EQ(e.FormateaResumen(l), c.cumple) << c.que;
  }
}

TEST_F(CumplimientoTarvoTest, RegionalRuleDependsOnTheBuildingType) {
  struct CasoRegional {
    const char* tipo;
    float calO, refO, calM, refM;
    bool cumple;
  };
  // Only the Unifamiliar rows depend on the figures: the other two types pass even with 500
  // against 1. Here equality passes, unlike in the rule above: 50 against 50 complies and 50.5
  // does not. Either demand can fail alone, as 7 against 6 does.
  const CasoRegional casos[] = {
      {"Bloque", 500, 500, 1, 1, true},     {"Terciario", 500, 0, 1, 0, true},
      {"Unifamiliar", 50, 10, 50, 10, true}, {"Unifamiliar", 50.5f, 10, 50, 10, false},
      {"Unifamiliar", -20, -5, 30, 6, true}, {"Unifamiliar", 20, 7, 30, 6, false},
  };
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  for (const CasoRegional& c : casos) {
    edificio->PonPropiedad("Tipo edificio", std::string(c.tipo));
    ResEdificioKweltTarvo e("e");
    e.O.calSuma = c.calO;
    e.O.refSuma = c.refO;
    e.M.calSuma = c.calM;
    e.M.refSuma = c.refM;
    EXPECT_EQ(e.CalculaCumple(), c.cumple) << c.tipo << " " << c.calO;
    ListaCadenas l;
    EXPECT_EQ(e.FormateaResumen(l), c.cumple);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[2], "0.0");  // P is never filled
  }
}

}  // namespace

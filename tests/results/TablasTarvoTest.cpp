// The building's figures as the results view and the compliance report show them.
#include <gtest/gtest.h>

#include <string>

#include "EntornoResultados.h"
#include "results/PatronTarvo.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioKweltTarvo.h"
#include "results/ResPlantaKweltTarvo.h"
#include "results/ResultadosTarvo.h"

namespace {

// Places the two engine results under the names that the tests later pass to LeeResultados as
// "obj" and "ref".
class TablasTarvoTest : public EntornoResultados {
 protected:
  void SetUp() override {
    EntornoResultados::SetUp();
    resultado("objeto.res", "obj.res");
    resultado("referencia.res", "ref.res");
  }
};

TEST_F(TablasTarvoTest, PatternsRoundTheDecimalTextHalfAwayFromZero) {
  // 2.25 is exact in binary, so it shows the rule: 2.3, where rounding half to even gives 2.2.
  // -0.04 must lose its sign along with its digits.
  struct {
    double v;
    int d;
    const char* texto;
  } casos[] = {{12.35f, 1, "12.4"}, {2.25, 1, "2.3"}, {-2.25, 1, "-2.3"}, {-0.04, 1, "0.0"},
               {99.95, 1, "100.0"}, {7, 0, "7"},      {0.005, 2, "0.01"},  {61.25f, 1, "61.3"}};
  for (const auto& c : casos) EXPECT_EQ(patrontarvo::Formatea(c.v, c.d), c.texto) << c.v;
  EXPECT_EQ(patrontarvo::Formatea(12.35f, 1), "12.4");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(patrontarvo::Formatea(12.35f, 1), "12,4");
}

TEST_F(TablasTarvoTest, SummaryZoneColumnsAndMonthlyTable) {
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  ListaCadenas resumen;
  EXPECT_TRUE(r.FormateaValorEdificio(resumen));
  // 45.5 / 60, 12.25 / 20, and the shares of 45.5 + 12.25.
  EXPECT_EQ(resumen, (ListaCadenas{"75.8", "61.3", "78.8", "21.2"}));
  float pc = 0, pr = 0, sc = 0, sr = 0;
  r.DameResEdificio()->DamePorcentajes(pc, pr, sc, sr);
  // DamePorcentajes gives the unrounded numbers behind the texts, 75.8333 for "75.8".
  EXPECT_NEAR(pc, 75.8333, 1e-3);
  EXPECT_NEAR(sr, 12.25 / 57.75 * 100, 1e-3);

  ListaCadenas l1, l2, l3, l4, l5, l6, l7;
  r.FormateaValoresEdificio(l1, l2, l3, l4, l5, l6, l7);
  EXPECT_EQ(l1, (ListaCadenas{"p01_e01", "p01_e02", "p02_e01"}));
  EXPECT_EQ(l2, (ListaCadenas{"20.0  ", "15.0  ", "30.0  "}));
  EXPECT_EQ(l3, (ListaCadenas{"1  ", "2  ", "1  "}));
  // Each zone's heating as a share of the largest: the regional table below shows 50, 40 and 45,
  // hence 100, 80 and 90.
  EXPECT_EQ(l4, (ListaCadenas{"100.0  ", "80.0  ", "90.0  "}));
  // Object over reference: 40 / 50 = 80 and 45 / 60 = 75. The first zone would divide by 0 and
  // shows 0.0 instead.
  EXPECT_EQ(l5, (ListaCadenas{"0.0  ", "80.0  ", "75.0  "}));  // reference heating 0: "0.0  "
  EXPECT_EQ(l6, (ListaCadenas{"66.7  ", "100.0  ", "80.0  "}));
  EXPECT_EQ(l7, (ListaCadenas{"90.9  ", "75.0  ", "75.0  "}));

  ListaCadenas e1, e2, e3, e4, e5, e6, e7;
  r.DameResEdificio()->LlenaListasEspacios(e1, e2, e3, e4, e5, e6, e7);
  EXPECT_EQ(e1, (ListaCadenas{"p01_e01", "p01_e02", "p02_e01", "Total"}));
  // The total area counts repeated spaces: 20 x 1 + 15 x 2 + 30 x 1 = 80, with the multipliers of
  // l3.
  EXPECT_EQ(e2, (ListaCadenas{"20.0", "15.0", "30.0", "80.0"}));
  // The percentage column gets no total, so it is one entry shorter than the names.
  EXPECT_EQ(e5, (ListaCadenas{"0.0", "80.0", "75.0"}));

  ListaCadenas m1, m2, m3, m4, m5;
  r.DameResEdificio()->LlenaTablaMensual(m1, m2, m3, m4, m5);
  // Twelve months and the total; index 7 is therefore August.
  ASSERT_EQ(m1.size(), 13u);
  EXPECT_EQ(m1.front(), "Enero");
  EXPECT_EQ(m1[11], "Diciembre");
  EXPECT_EQ(m1.back(), "Total");
  EXPECT_EQ(m2.front(), "9.0");
  EXPECT_EQ(m2.back(), "45.5");
  EXPECT_EQ(m3.back(), "60.0");
  EXPECT_EQ(m4[7], "4.3");  // 4.25
  EXPECT_EQ(m5.back(), "20.0");
}

// Heating comes negative from the engine: opposite demands of equal size still have
// their shares.
TEST_F(TablasTarvoTest, SharesOfOppositeDemands) {
  ResEdificioTarvo e("e");
  e.objeto.calTotal = -5;
  e.objeto.refTotal = 5;
  e.referencia.calTotal = -10;
  e.referencia.refTotal = 20;
  ListaCadenas l;
  EXPECT_TRUE(e.FormateaResumen(l));
  // -5 / -10 = 50 and 5 / 20 = 25. The shares use sizes, 5 / (5 + 5) = 50 each; the signed sum
  // would be 0.
  EXPECT_EQ(l, (ListaCadenas{"50.0", "25.0", "50.0", "50.0"}));
}

// A reference with fewer rows than the object: the missing rows count as 0.
TEST_F(TablasTarvoTest, ShorterReferenceRowsCountAsZero) {
  ResEdificioTarvo e("e");
  // nZonas counts the real zones. The lists have a third entry, TOTAL, which must not become a
  // row.
  e.objeto.nZonas = 2;
  e.objeto.nombresZonas = {"a", "b", "TOTAL"};
  e.objeto.areaZona = {1, 2, 3};
  e.objeto.multiplicadorZona = {1, 1, 0};
  e.objeto.calZona = {10, 20, 30};
  e.objeto.refZona = {1, 2, 3};
  e.objeto.calMaxima = 30;
  e.objeto.refMaxima = 3;
  e.referencia.nZonas = 1;
  e.referencia.calZona = {40};
  e.referencia.refZona = {4};
  ListaCadenas l1, l2, l3, l4, l5, l6, l7;
  e.ResultadosTotal(l1, l2, l3, l4, l5, l6, l7);
  // 10 / 40 = 25; the second zone has no reference row, so it divides by nothing and shows 0.0.
  EXPECT_EQ(l5, (ListaCadenas{"25.0  ", "0.0  "}));
  EXPECT_EQ(l7, (ListaCadenas{"25.0  ", "0.0  "}));
}

TEST_F(TablasTarvoTest, RegionalTables) {
  // The language is chosen before the results are read, and the regional building is then expected
  // to exist.
  Idioma::DameInstancia()->PonIdioma(2);
  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
  ResEdificioKweltTarvo* e = r.DameResEdificioKwelt();
  ASSERT_NE(e, nullptr);
  ListaCadenas resumen;
  r.FormateaValorEdificio(resumen);
  // Sums O, P, M, then consumption of O and M under 0.75 and 2.0.
  EXPECT_EQ(resumen, (ListaCadenas{"45.5", "12.3", "0.0", "0.0", "60.0", "20.0", "60.7", "6.1", "80.0", "10.0"}));

  ListaCadenas l1, l2, l3, l4, l5, l6, l7;
  r.FormateaValoresEdificio(l1, l2, l3, l4, l5, l6, l7);
  EXPECT_EQ(l2, (ListaCadenas{"20.00", "15.00", "30.00"}));
  EXPECT_EQ(l4, (ListaCadenas{"50.0", "40.0", "45.0"}));
  // These are the reference demands themselves, not percentages, so the 0.0 here is a real value.
  EXPECT_EQ(l5, (ListaCadenas{"0.0", "50.0", "60.0"}));
  EXPECT_EQ(l7, (ListaCadenas{"11.0", "20.0", "16.0"}));

  ListaCadenas m1, m2, m3, m4, m5, m6, m7;
  e->LlenaTablaMensual7(m1, m2, m3, m4, m5, m6, m7);
  EXPECT_EQ(m1.back(), "Total");
  EXPECT_EQ(m2.back(), "45.50");
  EXPECT_EQ(m3.back(), "0.00");
  EXPECT_EQ(m6.back(), "60.00");
  EXPECT_EQ(m7[5], "4.00");

  // The floors work out their object results here, before the table reads them.
  for (int i = 0; i < e->NumeroHijos(); ++i) static_cast<Contenedor*>(e->DameHijo(i))->ResultadosObjeto();
  ListaCadenas p1, p2, p3, p4, p5, p6, p7;
  e->LlenaTablaPlantas(p1, p2, p3, p4, p5, p6, p7);
  EXPECT_EQ(p1, (ListaCadenas{"P01", "P02"}));
  // Means are weighted by area alone: p01_e02 counts once with its 15 m², although its multiplier
  // is 2. P02 has a single space and shows that space's value.
  EXPECT_EQ(p2, (ListaCadenas{"-18.37", "-29.50"}));  // (20·-24.65 + 15·-10) / 35
  EXPECT_EQ(p3, (ListaCadenas{"0.00", "0.00"}));
}

// A floor whose spaces have no area has means of 0, not a division by zero.
TEST_F(TablasTarvoTest, FloorWithoutAreaHasZeroMeans) {
  Idioma::DameInstancia()->PonIdioma(2);
  ResPlantaKweltTarvo planta("P");
  planta.AnadeHijo(new ResEspacioKweltTarvo("s"));
  // A demand other than 0 makes sure that the 0.00 below comes from the missing area and not from
  // an empty space.
  static_cast<ResEspacioKweltTarvo*>(planta.DameHijo(0))->O.calNeto[8] = 5;
  planta.ResultadosObjeto();
  planta.ResultadosM();
  std::string t;
  planta.DamePropiedad("Calefacción O", t);
  EXPECT_EQ(t, "0.00");
}

}  // namespace

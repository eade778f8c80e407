// The special-wall view's numbers: the leaf values of openings and closures, the colour
// absorptances, the cavity coefficients of the four cavity walls (against the
// correlations worked by hand) and the gallery's envelope and base-wall values.
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "MurosEspecialesPrueba.h"

namespace {

using pruebame::u;
using pruebame::VistaPrueba;

// Adds nothing to the shared environment: tests put openings, closures and special walls in it,
// create the view with crea(), call one calculation and read either the form's fields or the
// members stored in the special wall. Messages are collected in cajas, so an empty cajas proves a
// silent result.
class MurosEspecialesCalculo : public pruebame::EntornoMurosEspeciales {};

// The radio decides where the name is looked up: among the openings while rbTransparente is
// checked, among the closures under rbOpaco. The frame share weights U between frame and glass,
// and the frame contributes nothing to the solar factor, so a share of 100 gives 5.70 and 0.00.
TEST_F(MurosEspecialesCalculo, OuterLeafCombinesGlazingAndFrameByTheFrameShare) {
  abertura("H0", 3.3, 0.75, 5.7, 0);
  abertura("H100", 3.3, 0.75, 5.7, 100);
  abertura("SinMarco", 3.3, 0.75, -1, 20);
  VistaPrueba& v = crea();
  struct Caso {
    const char* hueco;
    const char* U;
    const char* g;
  } casos[] = {{"H1", "3.78", "0.60"},  // 0.2 x 5.7 + 0.8 x 3.3; 0.8 x 0.75
               {"H0", "3.30", "0.75"},      {"H100", "5.70", "0.00"},
               {"SinMarco", "0.00", "0.00"}, {"NoEsta", "0.00", "0.00"}};
  v.f().rbTransparente->setChecked(true);
  for (const Caso& c : casos) {
    v.MuestraHojaExterior(c.hueco);
    EXPECT_EQ(v.f().edU->text().toStdString(), c.U) << c.hueco;
    EXPECT_EQ(v.f().edALPHAg->text().toStdString(), c.g) << c.hueco;
    EXPECT_FALSE(v.f().edALPHAg->isEnabled());
  }
  // An opaque leaf shows its closure's U (1 / (0.17 + 0.1 / 1.0)) and frees the alpha.
  v.f().rbOpaco->setChecked(true);
  v.MuestraHojaExterior("C1");
  EXPECT_EQ(v.f().edU->text().toStdString(), "3.70");
  EXPECT_TRUE(v.f().edALPHAg->isEnabled());
  v.MuestraHojaExterior("NoEsta");
  EXPECT_EQ(v.f().edU->text().toStdString(), "0.00");
  EXPECT_TRUE(cajas.mensajes.empty()) << ::testing::PrintToString(textos());
}

TEST_F(MurosEspecialesCalculo, GalleryLeafTakesTheOpeningsGlassAndFrame) {
  ObjetoBase* h = abertura("H2", 3.3, 0.75, 5.7, 20);
  // Values the opening stored from an earlier glass: the gallery takes its glass and frame.
  h->PonPropiedad("ConductanciaA", "2.0");
  h->PonPropiedad("Factor solar", "0.5");
  // Without a frame in the catalogue the opening's stored values are all there is.
  ObjetoBase* s = abertura("SinMarco", 3.3, 0.75, -1, 20);
  s->PonPropiedad("ConductanciaA", "2.0");
  s->PonPropiedad("ConductanciaM", "5.0");
  s->PonPropiedad("Factor solar", "0.5");
  VistaPrueba& v = crea();
  // Using the stored 2.0 for the glass would give 0.2 x 5.7 + 0.8 x 2.0 = 2.74, so 3.78 shows that
  // the catalogue wins.
  EXPECT_NEAR(v.MuestraHojaGaleria("H2", true), 0.2 * 5.7 + 0.8 * 3.3, 1e-5);
  EXPECT_EQ(v.f().edUtranspGal->text().toStdString(), "3.78");
  EXPECT_EQ(v.f().edgTranspGal->text().toStdString(), "0.60");
  // The stored values are weighted the same way: 1.0 + 1.6 = 2.60 for the leaf and 0.8 x 0.5 =
  // 0.40 for the solar factor.
  EXPECT_NEAR(v.MuestraHojaGaleria("SinMarco", true), 0.2 * 5.0 + 0.8 * 2.0, 1e-5);
  EXPECT_EQ(v.f().edUtranspGal->text().toStdString(), "2.60");
  EXPECT_EQ(v.f().edgTranspGal->text().toStdString(), "0.40");
  // The tolerance tells the two-decimal text from the full quotient: 1 / 0.27 is 3.7037, and the
  // value returned is the rounded 3.70.
  EXPECT_NEAR(v.MuestraHojaGaleria("C1", false), 3.70, 1e-6);
  EXPECT_EQ(v.f().edUtranspGal->text().toStdString(), "2.60");  // an opaque leaf writes nothing
  EXPECT_EQ(v.MuestraHojaGaleria("NoEsta", true), 0.0f);
  EXPECT_EQ(v.f().edgTranspGal->text().toStdString(), "0.00");
}

TEST_F(MurosEspecialesCalculo, ColourAbsorptancesInTheirOrder) {
  VistaPrueba& v = crea();
  ASSERT_EQ(VistaMurosEspeciales::Colores().size(), 23u);
  const std::pair<const char*, const char*> casos[] = {{"Blanco Claro", "0.20"}, {"Blanco Medio", "0.30"},
                                                       {"Amarillo Claro", "0.30"}, {"Marrón Oscuro", "0.92"},
                                                       {"Azul Oscuro", "0.95"}, {"Negro", "0.95"}};
  for (const auto& [color, alfa] : casos) {
    const auto& c = VistaMurosEspeciales::Colores();
    // The absorptance is asked for by position, so the colour is first turned into its index; a
    // colour missing from the list would give 23, which answers an empty text.
    const int i = static_cast<int>(std::find(c.begin(), c.end(), u(color)) - c.begin());
    EXPECT_EQ(v.DameAbsortividad(i), alfa) << color;
  }
  EXPECT_EQ(v.DameAbsortividad(10), "0.92");
  // One past the last index and a negative one, as an unselected list reports, both give an empty
  // text.
  EXPECT_EQ(v.DameAbsortividad(23), "");
  EXPECT_EQ(v.DameAbsortividad(-1), "");
}

// The cavity step worked from the correlations with H = 2.5 m and e = 0.05 m.
struct Camara {
  double nu, hc, hr, rc;
};
// H counts only through the ratio H / e, here 2.5 / 0.05 = 50. Nu comes to about 0.18 with the
// solar correlation and 6.80 with the other. The last value adds half of hc to hr before
// inverting: for the solar wall, 1 / (0.0368 + 4.2592) = 0.2328.
Camara aMano(bool solar, double H, double e) {
  const double r = H / e;
  const double nu = solar ? 0.288 * std::pow(51000 * e * e * e, 0.252) * std::pow(r, -0.234)
                          : 0.937 * std::pow(1.6e9 * e * e * e, 0.256) * std::pow(r, -0.292);
  const double hc = 0.02 * nu / e;
  const double F = 1 - 1.8763 * std::pow(r, -0.9892);
  const double hr = 22.68e-8 * F / (1 / 0.9 + 1 / 0.9 - 1) * 288 * 288 * 288;
  return {nu, hc, hr, 1 / (0.5 * hc + hr)};
}

TEST_F(MurosEspecialesCalculo, CavityCoefficientsOfTheCavityWalls) {
  VistaPrueba& v = crea();
  // The published digits for the solar wall: Nu 0.183892, h_c 0.0735567, h_r 4.25920.
  const Camara s = aMano(true, 2.5, 0.05);
  // The hand calculation is held to known digits first, since the rest of the test uses it as the
  // reference.
  EXPECT_NEAR(s.nu, 0.183892, 1e-5);
  EXPECT_NEAR(s.hc, 0.0735567, 1e-6);
  EXPECT_NEAR(s.hr, 4.25920, 1e-4);
  EXPECT_NEAR(s.rc, 0.232776, 1e-5);
  for (const std::string& tipo : {u("Muro solar"), u("Muro Trombe"), u("Fachada ventilada"), u("Parietodinámico")}) {
    MurosEspeciales* e = especial("P01_E01_PE001111", tipo);
    e->AlturaEsp = 2.5f;
    e->PonPropiedad("Altura", "2.5");
    e->PonPropiedad("Espesor", "0.05");
    e->PonPropiedad("Velocidad", "0.5");
    e->PonPropiedad("U", "2.0");
    e->PonPropiedad("Uee", "5.0");
    ASSERT_TRUE(v.CalculaCamara(e)) << tipo;
    // Of the four kinds, just the solar wall takes the first correlation.
    const Camara k = aMano(tipo == u("Muro solar"), 2.5, 0.05);
    EXPECT_NEAR(e->h_c, k.hc, 1e-5 * k.hc) << tipo;
    EXPECT_NEAR(e->h_r, k.hr, 1e-5 * k.hr) << tipo;
    EXPECT_NEAR(e->Rc, k.rc, 1e-5 * k.rc) << tipo;
    // 0.17 is taken off the inverse of each transmittance, leaving 0.33 for 2.0 and 0.03 for 5.0.
    EXPECT_NEAR(e->Rei, 1 / 2.0 - 0.17, 1e-6) << tipo;
    EXPECT_NEAR(e->Ree, 1 / 5.0 - 0.17, 1e-6) << tipo;
    // Emptied so that the next kind can use the same name; e is not used after this point.
    bdMEspeciales::DameLista(3)->Vacia();
  }
  EXPECT_TRUE(cajas.mensajes.empty());
}

// The five results are preset to -7, so a partial write before a refusal would show. The last case
// has a zero velocity too, yet it is computed.
TEST_F(MurosEspecialesCalculo, CavityRefusalsStoreNothing) {
  VistaPrueba& v = crea();
  struct Caso {
    const char* tipo;
    const char* altura;
    const char* velocidad;
    const char* aviso;  // empty: computed
  } casos[] = {
      {"Muro solar", "0.45", "0.5", "Cuidado: Relacion H/e (Altura y espesor) no válida."},  // H/e = 9
      {"Muro Trombe", "0.45", "0.5", "Cuidado: Relacion H/e (Altura y espesor) no válida."},
      {"Fachada ventilada", "2.5", "0", "Atención: Introduzca una velocidad de aire válida."},
      {"Parietodinámico", "2.5", "0", "Atención: Introduzca una velocidad de aire válida."},
      {"Muro solar", "2.5", "0", ""},  // its correlation has no velocity
  };
  for (const Caso& c : casos) {
    cajas.limpia();
    MurosEspeciales* e = especial("P01_E01_PE001111", u(c.tipo));
    e->AlturaEsp = 2.5f;
    e->PonPropiedad("Altura", c.altura);
    e->PonPropiedad("Espesor", "0.05");
    e->PonPropiedad("Velocidad", c.velocidad);
    e->PonPropiedad("U", "2.0");
    e->PonPropiedad("Uee", "5.0");
    e->Rc = e->h_c = e->h_r = e->Rei = e->Ree = -7;
    const bool hecho = v.CalculaCamara(e);
    EXPECT_EQ(hecho, *c.aviso == 0) << c.tipo << " " << c.altura;
    if (*c.aviso) {
      ASSERT_EQ(textos(), std::vector<std::string>{c.aviso}) << c.tipo;
      for (float r : {e->Rc, e->h_c, e->h_r, e->Rei, e->Ree}) EXPECT_EQ(r, -7) << c.tipo;
    } else {
      EXPECT_TRUE(cajas.mensajes.empty());
      EXPECT_GT(e->h_c, 0);
    }
    bdMEspeciales::DameLista(3)->Vacia();
  }
}

TEST_F(MurosEspecialesCalculo, GalleryEnvelopeAndBaseWall) {
  material("M2", 0.2, 0.5, 1000, 1000);
  cerramiento("C2", {"M2"});  // U = 1 / (0.17 + 0.4), shown "1.75"
  abertura("HG", 3.0, 0.8, 4.0, 25);  // U = 0.25 x 4 + 0.75 x 3 = 3.25, g = 0.6
  muro();
  VistaPrueba& v = crea();
  MurosEspeciales* e = especial("P01_E01_PE001111", u("Galería acristalada"));
  e->PonPropiedad("AlturaEsp", "2.5");
  // The width and AlturaEsp give the 5 x 2.5 = 12.5 of base wall that is split below between
  // opaque part and windows.
  e->Ancho = 5;
  e->PonPropiedad("Suelo", "C2");
  e->PonPropiedad("Techo", "C1");
  e->PonPropiedad("ConstrucciónInt", "C2");
  e->PonPropiedad("ConstrucciónExt", "HG");
  // Without windows the whole base wall is opaque.
  ASSERT_TRUE(v.CalculaCamara(e));
  // Each resistance from the U as the closure shows it.
  EXPECT_NEAR(e->R_sueloGal, 1 / 1.75 - 0.17, 1e-5);
  EXPECT_NEAR(e->R_techoGal, 1 / 3.70 - 0.17, 1e-5);  // the closure's U as shown, "3.70"
  EXPECT_NEAR(e->R_opacoGal, 1 / 1.75 - 0.17, 1e-5);
  EXPECT_NEAR(e->R_semitranspGal, 1 / 3.25 - 0.17, 1e-5);
  EXPECT_NEAR(e->R_MURO_BASE, 1 / 3.70 - 0.17, 1e-5);
  EXPECT_EQ(e->R_VENTANA_BASE, 0);
  EXPECT_EQ(e->AreaVentanasBase, 0);
  EXPECT_EQ(e->G_ventanasBase, 0);
  EXPECT_NEAR(e->AreaOpacaBase, 12.5, 1e-5);
  // One 1.2 x 1.0 window of the opening HG.
  ventana("P01_E01_PE001_V1", "HG", "1.2", "1.0");
  // Run again on the same special wall: the results are replaced, and the 1.2 of window leaves
  // 11.3 opaque.
  ASSERT_TRUE(v.CalculaCamara(e));
  EXPECT_NEAR(e->AreaVentanasBase, 1.2, 1e-5);
  EXPECT_NEAR(e->AreaOpacaBase, 12.5 - 1.2, 1e-5);
  EXPECT_NEAR(e->R_VENTANA_BASE, 1 / 3.25 - 0.17, 1e-5);
  EXPECT_NEAR(e->G_ventanasBase, 0.6, 1e-5);
  // The fields are left showing the gallery's own glazing.
  EXPECT_EQ(v.f().edUtranspGal->text().toStdString(), "3.25");
  EXPECT_TRUE(cajas.mensajes.empty());
}

TEST_F(MurosEspecialesCalculo, GalleryWithAMissingConstructionStoresNothing) {
  muro();
  VistaPrueba& v = crea();
  MurosEspeciales* e = especial("P01_E01_PE001111", u("Galería acristalada"));
  e->PonPropiedad("AlturaEsp", "2.5");
  e->Ancho = 5;
  e->PonPropiedad("Suelo", "C1");
  e->PonPropiedad("Techo", "Perdido");
  e->PonPropiedad("ConstrucciónInt", "C1");
  e->PonPropiedad("ConstrucciónExt", "H1");
  // The floor's construction does exist, so its unchanged value shows that nothing is stored until
  // the roof has been found too.
  e->R_sueloGal = e->AreaOpacaBase = -7;
  EXPECT_FALSE(v.CalculaCamara(e));
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("\"Perdido\""), std::string::npos) << cajas.mensajes[0].texto;
  EXPECT_EQ(e->R_sueloGal, -7);
  EXPECT_EQ(e->AreaOpacaBase, -7);
  // Windows without any area would divide by zero.
  e->PonPropiedad("Techo", "C1");
  ventana("P01_E01_PE001_V1", "H1", "0", "0");
  cajas.limpia();
  EXPECT_FALSE(v.CalculaCamara(e));
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(e->AreaOpacaBase, -7);
  // Checks that no infinity or NaN reached the stored members.
  for (float r : {e->R_sueloGal, e->R_techoGal, e->R_VENTANA_BASE, e->G_ventanasBase}) EXPECT_TRUE(std::isfinite(r));
}

}  // namespace

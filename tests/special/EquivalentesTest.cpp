// The equivalent parameters against values worked out by hand from the closed forms
// (surface resistances 0.04 and 0.13, air 1200 J/(m3 K), the 0.84 / 0.16 split).
#include <cmath>

#include "PruebaEspecial.h"
#include "core/Texto1252.h"
#include "special/MurosEspeciales.h"

namespace {

// Relative agreement of a 32-bit result with the hand value.
#define EXPECT_CERCA(valor, esperado) EXPECT_NEAR((valor), (esperado), 2e-6 * std::fabs(esperado) + 1e-7)

class Equivalentes : public prueba::EntornoEspecial {
 protected:
  // The cavity of the worked example: h_r 5, h_c 3, Ree 0.1, Rei 0.2, Rc 0.15, a wall
  // 2 m high and 1 m wide, air at 0.2 m/s in a 5 cm cavity, opaque outer leaf.
  static void Camara(MurosEspeciales& m, const std::string& tipo) {
    m.tipoElementoCA = tipo;
    m.h_r = 5, m.h_c = 3, m.Ree = 0.1f, m.Rei = 0.2f, m.Rc = 0.15f;
    m.altura = 2, m.Ancho = 1, m.Velocidad = 0.2f, m.Espesor = 0.05f;
    m.transparente = false;
    m.ALPHAExt = 0.6f, m.FS = 0.5f, m.Efusividad = 1000;
  }
};

TEST_F(Equivalentes, CavityStepOfTheWorkedExample) {
  MurosEspeciales m("M111");
  Camara(m, "Muro Trombe");
  m.CalculaResistenciasCamara();
  EXPECT_CERCA(m.R_vr, 5.0 / 39.0);              // h_r / ((2 h_r + h_c) h_c)
  EXPECT_CERCA(m.U_e, 1 / 0.215);                // 1 / (0.04 + 0.1 + 0.075)
  EXPECT_CERCA(m.U_i, 1 / 0.405);                // 1 / (0.13 + 0.2 + 0.075)
  EXPECT_CERCA(m.U_0, 1.6129032);                // U_i U_e / (U_i + U_e) = 1 / 0.62
  EXPECT_CERCA(m.HCamara, 3.7223336);
  EXPECT_CERCA(m.AreaCamara, 2.0);
  EXPECT_CERCA(m.CaudalCamara, 0.01);
  EXPECT_CERCA(m.kappa, 0.46226475);             // 1 - e^(-2 x 3.7223 / 12)
  EXPECT_CERCA(m.R_absv_ext, 0.04);              // opaque: the outer surface alone
  EXPECT_CERCA(m.R_vent, 0.04 * 1.6129032 / (1 / 0.405));
  m.transparente = true;
  m.CalculaResistenciasCamara();
  EXPECT_CERCA(m.R_absv_ext, 0.04 + 0.1 + 0.15);
  EXPECT_CERCA(m.R_vent, 0.33 * 1.6129032 * 0.215);
}

TEST_F(Equivalentes, WidthComesFromAnchoOrAnchura) {
  MurosEspeciales m("M111");
  Camara(m, "Muro Trombe");
  m.Ancho = 0, m.anchura = 2;
  m.CalculaResistenciasCamara();
  EXPECT_EQ(m.Ancho, 2.0f);
  EXPECT_EQ(m.anchura, 2.0f);
  EXPECT_CERCA(m.AreaCamara, 4.0);
  m.Ancho = 3;
  m.CalculaResistenciasCamara();
  EXPECT_EQ(m.anchura, 3.0f);
  EXPECT_EQ(m.AlturaForm, 2.0f);
}

TEST_F(Equivalentes, TrombeWallWithOpenSummerCavity) {
  MurosEspeciales m("M111");
  Camara(m, "Muro Trombe");
  m.camara = true;
  m.CalculaEquivalentes();
  // c = 1200 Q kappa = 5.5471770, f = 0.9 e^-1 + 0.1 = 0.4310915, alpha = ALPHAExt.
  EXPECT_CERCA(m.U_vent, 0.7810428);
  EXPECT_CERCA(m.U_cvTotal, 0.9846248);
  EXPECT_CERCA(m.U_verano, 1.946434);
  EXPECT_CERCA(m.A_0, 0.03870968);
  EXPECT_CERCA(m.A_vent, 0.01874503);
  EXPECT_CERCA(m.A_cvTotal, 0.023631);
  EXPECT_CERCA(m.As_verano, 0.0118155);
  EXPECT_CERCA(m.ALPHAVerano, 0.02217391);
  EXPECT_CERCA(m.ALPHA_sv, 0.08275862);
  EXPECT_CERCA(m.ALPHA_v, 0.03500506);
  EXPECT_CERCA(m.h_c0_ext, 0.84 / 0.29);
  EXPECT_CERCA(m.h_r0_ext, 0.16 / 0.29);
  EXPECT_CERCA(m.h_cv_ext, 1.225177);
  EXPECT_CERCA(m.h_rv_ext, 0.233367);
  EXPECT_CERCA(m.h_cVerano, 3.06838);
  EXPECT_CERCA(m.h_rVerano, 0.5844533);
  EXPECT_TRUE(avisos.empty());
}

TEST_F(Equivalentes, NoFlowMeansNoVentilationTerms) {
  for (const std::string& tipo : {tiposmuroespecial::MuroTrombe(), tiposmuroespecial::Parietodinamico()}) {
    MurosEspeciales m("M111");
    Camara(m, tipo);
    m.Velocidad = 0;
    m.CalculaEquivalentes();
    EXPECT_EQ(m.kappa, 1.0f);
    EXPECT_EQ(m.U_vent, 0.0f);
    EXPECT_EQ(m.A_vent, 0.0f);
    EXPECT_CERCA(m.U_cvTotal, 1.6129032);
    EXPECT_CERCA(m.U_verano, 1.6129032);
  }
}

TEST_F(Equivalentes, SolarWallTakesTheInnerResistanceInItsSummerValues) {
  MurosEspeciales m("M111");
  Camara(m, "Muro solar");
  m.U_vent = 7, m.h_cv_ext = 8;  // no ventilation terms: left as they were
  m.CalculaEquivalentes();
  const double rsv = 0.62 - 0.2 - 0.13;  // 1 / U_0 - Rei - 0.13
  EXPECT_CERCA(m.U_verano, 1.6129032);
  EXPECT_CERCA(m.A_0, 0.6 * 1.6129032 * 0.04);
  EXPECT_CERCA(m.ALPHAVerano, 0.6 * 0.04 * 0.5 / rsv);
  EXPECT_CERCA(m.h_cVerano, 0.84 / rsv);
  EXPECT_CERCA(m.h_rVerano, 0.16 / rsv);
  EXPECT_CERCA(m.A_cvTotal, m.A_0);
  EXPECT_EQ(m.U_vent, 7.0f);
  EXPECT_EQ(m.h_cv_ext, 8.0f);
  // A transparent outer leaf: the inner leaf's absorptance behind the glass.
  m.transparente = true, m.g = 0.7f, m.ALPHAInt = 0.9f;
  m.CalculaEquivalentes();
  EXPECT_CERCA(m.ALPHA_sv, 0.63);
}

TEST_F(Equivalentes, VentilatedFacadeIgnoresTransparency) {
  MurosEspeciales a("A111"), b("B111");
  Camara(a, "Fachada ventilada");
  Camara(b, "Fachada ventilada");
  b.transparente = true, b.g = 0.7f, b.ALPHAInt = 0.9f;
  a.CalculaEquivalentes();
  b.CalculaEquivalentes();
  // c U_0^2 / (A U_e^2), with c = 5.5471770.
  EXPECT_CERCA(a.U_cvTotal, 1.6129032 + 5.5471770 * 1.6129032 * 1.6129032 / (2 * 4.6511628 * 4.6511628));
  EXPECT_CERCA(b.A_0, 0.6 * 1.6129032 * 0.29);  // ALPHAExt, with the transparent leaf's 0.04 + Ree + Rc
  EXPECT_EQ(a.U_verano, 0.0f);  // the summer values are not the facade's
}

TEST_F(Equivalentes, DynamicWallSignsAndClosedSummerCavity) {
  MurosEspeciales m("M111");
  Camara(m, texto1252::desdeUtf8("Parietodinámico"));
  m.CalculaEquivalentes();
  const double c = 5.5471770, f = 0.43109149, u0 = 1.6129032, ue = 4.6511628;
  EXPECT_CERCA(m.U_vent, -c * f * (u0 / ue) / 2);
  EXPECT_CERCA(m.U_cvTotal, u0 + c * u0 * u0 / (2 * ue * ue));
  EXPECT_CERCA(m.U_verano, u0);  // closed cavity
  const double rsv = 1 / u0 - 0.2 - 0.04;
  EXPECT_CERCA(m.h_cVerano, 0.84 / rsv);
}

TEST_F(Equivalentes, GlazedGalleryCases) {
  struct Caso {
    const char* que;
    float x1, aop, aw;
    bool ld, li;
    float g;
    double t, rEv, fi2, b, hOp, alfa, hcv;
  };
  // H 2.5, W 3, X2 1, Y1 0.8, Y2 1.2; resistances floor 0.5, roof 0.3, opaque 0.4,
  // glazing 0.05, base wall 0.37, base windows 0.2; g 0.75, ALPHAInt 0.6, ALPHASuelo 0.7.
  const Caso casos[] = {
      {"right side, windows", 1.5f, 5, 2.5f, true, false, 0.75f, 0.546647, 0.02721381, 1.291453, 0.8996002, 4.777998,
       1.215337, 4.115557},
      {"no sides, no windows", 1.5f, 7.5f, 0, false, false, 0.75f, 0.546647, 0.03038504, 1.291453, 0.8821872, 6.14788,
       0.8720079, 3.686025},
      {"floor shaded by the front", 0.5f, 5, 2.5f, true, true, 0.75f, 0, 0.03005772, 0, 0.8733706, 4.722063, 0.8921684,
       3.726165},
  };
  for (const Caso& c : casos) {
    MurosEspeciales m("G111");
    m.tipoElementoCA = tiposmuroespecial::GaleriaAcristalada();
    m.altura = 2.5f, m.Ancho = 3, m.X1 = c.x1, m.X2 = c.x1 < 1 ? 0.5f : 1.0f, m.Y1 = 0.8f, m.Y2 = 1.2f;
    m.lateralDerecho = c.ld, m.lateralIzquierdo = c.li;
    m.R_sueloGal = 0.5f, m.R_techoGal = 0.3f, m.R_opacoGal = 0.4f, m.R_semitranspGal = 0.05f;
    m.R_MURO_BASE = 0.37f, m.R_VENTANA_BASE = 0.2f, m.AreaOpacaBase = c.aop, m.AreaVentanasBase = c.aw;
    m.g = c.g, m.ALPHAInt = 0.6f, m.ALPHASuelo = 0.7f, m.G_ventanasBase = 0.6f;
    EXPECT_TRUE(m.CalculaEquivalentesGaleria());
    SCOPED_TRACE(c.que);
    EXPECT_CERCA(m.R_EV_GAL, c.rEv);
    EXPECT_CERCA(m.FI_1_ALPHA_V, 0.75 * 0.6 * c.aop);
    EXPECT_CERCA(m.FI_2_ALPHA_V, c.fi2);
    EXPECT_CERCA(m.B_ALPHA_V, c.b);
    EXPECT_CERCA(m.H_OP_ALPHA_V, c.hOp);
    EXPECT_CERCA(m.ALPHA_V_GAL, c.alfa);
    EXPECT_CERCA(m.G_ventanasGal, 0.45);
    EXPECT_CERCA(m.h_cv_ext, c.hcv);
    EXPECT_CERCA(m.h_rv_ext, c.hcv * 0.16 / 0.84);
  }
}

TEST_F(Equivalentes, GalleryWithoutSolarFactorHasNoEquivalentAbsorptance) {
  MurosEspeciales m("G111");
  m.tipoElementoCA = tiposmuroespecial::GaleriaAcristalada();
  m.altura = 2.5f, m.Ancho = 3, m.X1 = 1.5f, m.X2 = 1, m.Y1 = 0.8f, m.Y2 = 1.2f;
  m.R_sueloGal = m.R_techoGal = m.R_opacoGal = m.R_semitranspGal = 0.3f;
  m.AreaOpacaBase = 7.5f;
  m.g = 0;
  m.CalculaEquivalentes();
  EXPECT_EQ(m.FI_1_ALPHA_V, 0.0f);
  EXPECT_EQ(m.ALPHA_V_GAL, 0.0f);
}

TEST_F(Equivalentes, ZeroWidthOrBaseAreaKeepsThePreviousValuesAndSaysSo) {
  MurosEspeciales gal("G111");
  gal.tipoElementoCA = tiposmuroespecial::GaleriaAcristalada();
  gal.R_EV_GAL = 0.5f, gal.h_cv_ext = 3;
  gal.Ancho = 0, gal.AreaOpacaBase = 5;
  gal.CalculaEquivalentes();
  EXPECT_EQ(gal.R_EV_GAL, 0.5f);
  EXPECT_EQ(gal.h_cv_ext, 3.0f);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].first, 100);

  MurosEspeciales trombe("M111");
  Camara(trombe, "Muro Trombe");
  trombe.altura = 0;
  trombe.U_vent = 0.25f, trombe.kappa = 0.5f;
  trombe.CalculaEquivalentes();
  EXPECT_EQ(trombe.U_vent, 0.25f);
  EXPECT_EQ(trombe.kappa, 0.5f);
  EXPECT_EQ(avisos.size(), 2u);
  for (float v : {trombe.U_0, trombe.h_cv_ext, trombe.ALPHA_v}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace

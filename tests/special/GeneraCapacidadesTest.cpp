// The standard capacities of special walls: their texts written by hand from the
// templates ("%6.4g" values), their numbering and the names the wall is given.
#include "PruebaEspecial.h"
#include "core/Texto1252.h"
#include "special/MurosEspeciales.h"

namespace {

using prueba::escrito;

const std::string kBanner =
    "$++++++++++++++++++++++++++++++\n$    CAPACIDADES ADICIONALES     \n$++++++++++++++++++++++++++++++\n";
const std::string kMuro = "P01_E01_PE001";  // its space prefix is "P01_E01"

std::string cabecera(const std::string& nombre, const char* tipo, const char* variable) {
  return "\"" + nombre + "\" = CAPACIDAD-ADICIONAL\n    TYPE = " + tipo + "\n    VARIABLE = \"" + variable + "\"\n";
}

class Genera : public prueba::EntornoEspecial {
 protected:
  MurosEspeciales& Especial(const std::string& muro, const std::string& tipo) {
    bdMEspeciales& l = *bdMEspeciales::DameLista(3);
    const std::string n = l.CreaHijoConNombre(muro + "111", MurosEspeciales::kTipo, false);
    auto* m = dynamic_cast<MurosEspeciales*>(l.BuscaPorNombre(n));
    m->tipoElementoCA = tipo;
    m->AlturaEsp = 2.5f;
    return *m;
  }
  ListaCadenas Generadas(const std::string& muro, float area = 20, float renovaciones = 1) {
    ListaCadenas nombres{"antes"};
    bdCapacidadAdicional::GeneraCapacidadesMurosEspeciales(muro, area, renovaciones, nombres);
    return nombres;
  }
  static bdCapacidadAdicional& Capa() { return *bdCapacidadAdicional::DameLista(5); }
  static std::string Bloque(const std::string& nombre) {
    ObjetoBase* c = Capa().BuscaPorNombre(nombre);
    return c ? prueba::libreria(*c) : "(no está " + nombre + ")";
  }
};

TEST_F(Genera, VentilatedFacadeGivesThreeConstants) {
  MurosEspeciales& m = Especial(kMuro, "Fachada ventilada");
  m.h_cv_ext = 12, m.h_rv_ext = 4.5f, m.ALPHA_v = 0.6f;
  const ListaCadenas nombres = Generadas(kMuro);
  EXPECT_EQ(nombres, (ListaCadenas{kMuro + "_CA_HCEXT001", kMuro + "_CA_HREXT002", kMuro + "_CA_ABS003"}));
  EXPECT_EQ(escrito(Capa()), kBanner + cabecera(kMuro + "_CA_HCEXT001", "CONSTANT", "HCEXT") +
                                 "    VALUE = 12.000000\n..\n" + cabecera(kMuro + "_CA_HREXT002", "CONSTANT", "HREXT") +
                                 "    VALUE = 4.500000\n..\n" + cabecera(kMuro + "_CA_ABS003", "CONSTANT", "ABS") +
                                 "    VALUE = 0.600000\n..\n");
  EXPECT_TRUE(avisos.empty());
}

TEST_F(Genera, SolarWallPadsEachValueToSixCharacters) {
  MurosEspeciales& m = Especial(kMuro, "Muro solar");
  m.h_c0_ext = 10, m.h_cVerano = 25, m.h_r0_ext = 12.3456f, m.h_rVerano = 10000, m.ALPHA_sv = 0.00005f,
  m.ALPHAVerano = 0.5f;
  Generadas(kMuro);
  const std::string mes = "    VARIABLES-INDEPENDIENTES = (\"MES\")\n    ELEMENT = (\"EXTERIOR\")\n    TIMESTEP = (0)\n";
  EXPECT_EQ(Bloque(kMuro + "_CA_HCEXT001"), cabecera(kMuro + "_CA_HCEXT001", "FUNCTION", "HCEXT") + mes +
                                                "    CALCULATE = \"if(X1<6 or X1>9,     10,     25)\"\n..\n");
  // Four significant digits; exponent form from 10000 up and below 0.0001.
  EXPECT_EQ(Bloque(kMuro + "_CA_HREXT002"), cabecera(kMuro + "_CA_HREXT002", "FUNCTION", "HREXT") + mes +
                                                "    CALCULATE = \"if(X1<6 or X1>9,  12.35,  1e+04)\"\n..\n");
  EXPECT_EQ(Bloque(kMuro + "_CA_ABS003"), cabecera(kMuro + "_CA_ABS003", "FUNCTION", "ABS") + mes +
                                              "    CALCULATE = \"if(X1<6 or X1>9,  5e-05,    0.5)\"\n..\n");
}

TEST_F(Genera, TrombeWallWithItsVentilationAndAirTemperature) {
  MurosEspeciales& m = Especial(kMuro, "Muro Trombe");
  m.U_vent = 0.4f, m.A_vent = 2.5f;
  m.h_c0_ext = 10, m.h_cv_ext = 12.3456f, m.h_cVerano = 25;
  m.h_r0_ext = 4.5f, m.h_rv_ext = 4.6f, m.h_rVerano = 5;
  m.ALPHA_sv = 0.6f, m.ALPHA_v = 0.7f, m.ALPHAVerano = 0.3f;
  const ListaCadenas nombres = Generadas(kMuro);
  EXPECT_EQ(nombres, (ListaCadenas{kMuro + "_CA_HCEXT001", kMuro + "_CA_HREXT002", kMuro + "_CA_ABS003"}));
  const std::string cuatro = "    VARIABLES-INDEPENDIENTES = (\"TEXT\", \"TINT\", \"RGLO\", \"MES\")\n"
                             "    ELEMENT = (\"EXTERIOR\", \"P01_E01\", \"P01_E01_PE001\", \"EXTERIOR\")\n"
                             "    TIMESTEP = (0, 0, 0, 0)\n";
  EXPECT_EQ(Bloque(kMuro + "_CA_HCEXT001"),
            cabecera(kMuro + "_CA_HCEXT001", "FUNCTION", "HCEXT") + cuatro +
                "    X5 = \"if ((-   0.4*(X2-X1)+   2.5*X3)<=0.2 ,     10 ,  12.35)\"\n"
                "    CALCULATE = \"if(X4<6 or X4>9,X5,    25)\"\n..\n");
  EXPECT_EQ(Bloque(kMuro + "_CA_HREXT002"),
            cabecera(kMuro + "_CA_HREXT002", "FUNCTION", "HREXT") + cuatro +
                "    X5 = \"if ((-   0.4*(X2-X1)+   2.5*X3)<=0.2 ,    4.5 ,    4.6)\"\n"
                "    CALCULATE = \"if(X4<6 or X4>9,X5,     5)\"\n..\n");
  EXPECT_EQ(Bloque(kMuro + "_CA_ABS003"),
            cabecera(kMuro + "_CA_ABS003", "FUNCTION", "ABS") + cuatro +
                "    X5 = \"if ((-   0.4*(X2-X1)+   2.5*X3)<=0.2 ,    0.6 ,    0.7)\"\n"
                "    CALCULATE = \"if(X4<6 or X4>9,X5,   0.3)\"\n..\n");
  // Area 20 x height 2.5 x 1 air change = 50 m3: 0.96 x 50 x 6 = 288 before 9 o'clock.
  EXPECT_EQ(Bloque(kMuro + "_VENT004"),
            cabecera(kMuro + "_VENT004", "FUNCTION", "FLOW") +
                "    VARIABLES-INDEPENDIENTES = (\"HORA\", \"MES\")\n    ELEMENT = (\"EXTERIOR\", \"EXTERIOR\")\n"
                "    TIMESTEP = (0, 0)\n    X3 = \"if(X1<9,   288,    48)\"\n"
                "    CALCULATE = \"if(X2<6 or X2>9,    48,X3)\"\n..\n");
  EXPECT_EQ(Bloque(kMuro + "_TEMP005"),
            cabecera(kMuro + "_TEMP005", "FUNCTION", "TEMP") +
                "    VARIABLES-INDEPENDIENTES = (\"TEXT\", \"TINT\", \"RGLO\", \"P01_E01_PE001_VENT004\", \"MES\")\n"
                "    ELEMENT = (\"EXTERIOR\", \"P01_E01\", \"P01_E01_PE001\", \"CAPACIDAD\", \"EXTERIOR\")\n"
                "    TIMESTEP = (0, 0, 0, 0, 0)\n    X6 = \"-   0.4*(X2-X1)+   2.5*X3\"\n"
                "    X7 = \"X1 + X6 / (0.33 * X4)\"\n    X8 = \"if (X6<=0.2 , X1 , X7)\"\n"
                "    CALCULATE = \"if(X5<6 or X5>9,X8,X1)\"\n..\n");
  EXPECT_EQ(Capa().NumeroHijos(), 5);
}

TEST_F(Genera, DynamicWallHeatingFlowAndItsSeparators) {
  MurosEspeciales& m = Especial(kMuro, tiposmuroespecial::Parietodinamico());
  m.ReducVent = 0.2f, m.h_cv_ext = 12, m.h_cVerano = 20, m.h_rv_ext = 4, m.h_rVerano = 5, m.ALPHA_v = 0.5f,
  m.ALPHAVerano = 0.25f, m.U_vent = -0.4f, m.A_vent = 2.5f;
  Generadas(kMuro);
  const std::string mes = "    VARIABLES-INDEPENDIENTES = (\"MES\")\n    ELEMENT = (\"EXTERIOR\")\n    TIMESTEP = (0)\n";
  EXPECT_EQ(Bloque(kMuro + "_CA_HCEXT001"), cabecera(kMuro + "_CA_HCEXT001", "FUNCTION", "HCEXT") + mes +
                                                "    CALCULATE = \"if(X1<6 or X1>9,    12,    20)\"\n..\n");
  EXPECT_EQ(Bloque(kMuro + "_CA_HREXT002"), cabecera(kMuro + "_CA_HREXT002", "FUNCTION", "HREXT") + mes +
                                                "    CALCULATE = \"if(X1<6 or X1>9,     4,      5)\"\n..\n");
  // 0.2 x 50 + 3600 x 50 = 180010.
  const std::string flujo = Bloque(kMuro + "_VENT004");
  EXPECT_NE(flujo.find("    CALCULATE = \"if(X2<6 or X2>9,1.8e+05,X3)\"\n"), std::string::npos) << flujo;
  const std::string temperatura = Bloque(kMuro + "_TEMP005");
  EXPECT_NE(temperatura.find("    X6 = \"-  -0.4*(X2-X1)+   2.5*X3\"\n    X7 = \"X1 + X6 / (0.33 * X4)\"\n"
                             "    CALCULATE = \"if (X5<6 or X5>9 , X7 , X1)\"\n"),
            std::string::npos)
      << temperatura;
}

TEST_F(Genera, GalleryShadingCoefficientFollowsTheAbsorptance) {
  MurosEspeciales& m = Especial(kMuro, tiposmuroespecial::GaleriaAcristalada());
  m.h_cv_ext = 4, m.h_rv_ext = 0.75f, m.FS = 0.5f, m.G_ventanasGal = 0.435f;
  m.B_ALPHA_V = 0.9f, m.FI_1_ALPHA_V = 2.25f, m.FI_2_ALPHA_V = 1.3f, m.R_EV_GAL = 0.027f, m.H_OP_ALPHA_V = 4.8f;
  const ListaCadenas nombres = Generadas(kMuro);
  EXPECT_EQ(nombres, (ListaCadenas{kMuro + "_CA_HCEXT001", kMuro + "_CA_HREXT002", kMuro + "_CA_ABS003"}));
  EXPECT_EQ(Bloque(kMuro + "_CA_ABS003"),
            cabecera(kMuro + "_CA_ABS003", "FUNCTION", "ABS") +
                "    VARIABLES-INDEPENDIENTES = (\"MES\", \"RDIR\", \"ANG\")\n"
                "    ELEMENT = (\"EXTERIOR\", \"P01_E01_PE001\", \"P01_E01_PE001\")\n    TIMESTEP = (0, 0, 0)\n"
                "    X4 = \"if(X3>=0 and X3<89, X2*tan(X3), 0)\"\n"
                "    X5 = \"if(X2<0.1,0.1,(1 -    0.9)*(  2.25*X2 +    1.3*X4)/( 0.027*   4.8*  2.25*X2))\"\n"
                "    CALCULATE = \"if(X1<6 or X1>9, X5,    0.5* X5)\"\n..\n");
  // 0.435 / 0.87 = 0.5 in the heating months, times FS in summer.
  EXPECT_EQ(Bloque(kMuro + "_CA_SHGC004"),
            cabecera(kMuro + "_CA_SHGC004", "FUNCTION", "SC") +
                "    VARIABLES-INDEPENDIENTES = (\"MES\")\n    ELEMENT = (\"EXTERIOR\")\n    TIMESTEP = (0)\n"
                "    CALCULATE = \"if(X1<6 or X1>9,    0.5,   0.25)\"\n..\n");
}

TEST_F(Genera, FlowIsSharedByTheSpecialWallsOfOneSpace) {
  Especial(kMuro, "Muro Trombe");
  Especial("P01_E01_PE002", "Muro solar");  // same 7-character prefix, any kind
  Especial("P01_E02_PE001", "Muro solar");  // another space
  Generadas(kMuro);
  EXPECT_NE(Bloque(kMuro + "_VENT004").find("X3 = \"if(X1<9,   144,    24)\""), std::string::npos);
}

TEST_F(Genera, ShortNameIsItsOwnPrefixAndAMissingWallGeneratesNothing) {
  Especial("PE1", "Muro Trombe");
  Generadas("PE1");
  EXPECT_NE(Bloque("PE1_CA_HCEXT001").find("    ELEMENT = (\"EXTERIOR\", \"PE1\", \"PE1\", \"EXTERIOR\")\n"),
            std::string::npos);
  const int antes = Capa().NumeroHijos();
  EXPECT_TRUE(Generadas("SIN_ESPECIAL").empty());
  EXPECT_EQ(Capa().NumeroHijos(), antes);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].second.find("SIN_ESPECIAL111"), std::string::npos);
}

TEST_F(Genera, WritingTwiceReplacesOnlyTheFirstNumbers) {
  MurosEspeciales& m = Especial(kMuro, "Fachada ventilada");
  m.h_cv_ext = 12;
  Generadas(kMuro);
  const ListaCadenas segunda = Generadas(kMuro);
  // The capacity numbered 001 went; the other two of the first write stay until the
  // catalogue is emptied.
  EXPECT_EQ(segunda, (ListaCadenas{kMuro + "_CA_HCEXT004", kMuro + "_CA_HREXT005", kMuro + "_CA_ABS006"}));
  ListaCadenas todas;
  Capa().LlenaListaHijos(todas);
  EXPECT_EQ(todas, (ListaCadenas{kMuro + "_CA_HREXT002", kMuro + "_CA_ABS003", kMuro + "_CA_HCEXT004",
                                 kMuro + "_CA_HREXT005", kMuro + "_CA_ABS006"}));
  // Emptied before each write, the names come back the same.
  bdCapacidadAdicional::VaciaListaCapa();
  const ListaCadenas tercera = Generadas(kMuro);
  EXPECT_EQ(tercera, (ListaCadenas{kMuro + "_CA_HCEXT001", kMuro + "_CA_HREXT002", kMuro + "_CA_ABS003"}));
  EXPECT_EQ(Capa().NumeroHijos(), 3);
}

}  // namespace

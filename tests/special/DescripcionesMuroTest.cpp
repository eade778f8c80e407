// The special wall's three descriptions, written by hand from their layouts with a
// decimal comma, their paragraphs per kind, and how the block and the report pages use
// them.
#include "PruebaEspecial.h"
#include "core/Texto1252.h"
#include "special/LectorHTML.h"
#include "special/MurosEspeciales.h"

namespace {

using tiposmuroespecial::FachadaVentilada;
using tiposmuroespecial::GaleriaAcristalada;
using tiposmuroespecial::MuroSolar;
using tiposmuroespecial::MuroTrombe;
using tiposmuroespecial::Parietodinamico;

std::string w(const char* utf8) { return texto1252::desdeUtf8(utf8); }

class ReporteGrabado : public DocumentoMurosEspeciales {
 public:
  void EscribeTitulo(const std::string& texto, int nivel) override { lineas.push_back(std::to_string(nivel) + " " + texto); }
  void EscribeFilaTabla(const ListaCadenas& t, const ListaCadenas& a, const ListaCadenas& e) override {
    std::string l = "|";
    for (size_t i = 0; i < t.size(); ++i) l += t[i] + ";" + a[i] + ";" + e[i] + "|";
    lineas.push_back(l);
  }
  ListaCadenas lineas;
};

class DescripcionesMuro : public prueba::EntornoEspecial {
 protected:
  void SetUp() override {
    prueba::EntornoEspecial::SetUp();
    ConfiguracionRegional::PonSeparadorDecimal(',');
  }
  static int Parrafos(const std::string& html) { return LectorHTML(html).NumeroParrafos(); }
  static std::string Baja(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  }
};

TEST_F(DescripcionesMuro, LeavesOfACavityWallAndOfAGallery) {
  // Filed under its wall's name and "111": it names the wall, both in its heading and
  // in its row.
  MurosEspeciales m("P01_E01_PE001111");
  m.tipoElementoCA = MuroTrombe();
  m.transparente = true, m.transparenteInt = false;
  m.construccionExt = "Vidrio", m.construccionInt = "Ladrillo", m.colorInt = "Blanco";
  m.g = 0.75f, m.ALPHAInt = 0.6f, m.Uee = 2.8f, m.U = 1.25f, m.altura = 2.5f, m.Espesor = 0.05f, m.Velocidad = 0.3f;
  EXPECT_EQ(m.HtmlDatosHojas(),
            w("<p>Muro Trombe P01_E01_PE001<TABLE><TR><TD><B>Datos de la hoja exterior</B></TD></TR>"
              "<TR><TD>Nombre del Muro</TD> <TD>P01_E01_PE001</TD></TR>"
              "<TR><TD>Tipo de hoja exterior</TD> <TD>Transparente</TD></TR>"
              "<TR><TD>Hueco</TD> <TD>Vidrio</TD></TR><TR><TD>Factor solar</TD> <TD>0,75</TD></TR>"
              "<TR><TD>Transmitancia térmica</TD><TD>2,80 W/m²K</TD></TR>"
              "<TR><TD><B>Datos de la hoja interior</B></TD></TR>"
              "<TR><TD>Tipo de hoja interior</TD><TD>Opaca </TD></TR><TR><TD>Construcción</TD><TD>Ladrillo</TD></TR>"
              "<TR><TD>Absortividad</TD><TD>0,60</TD></TR><TR><TD>Color</TD><TD>Blanco</TD></TR>"
              "<TR><TD>Transmitancia térmica</TD><TD>1,25 W/m²K</TD></TR>"
              "<TR><TD><B>Parámetros descriptivos</B></TD></TR><TR><TD>Altura del muro</TD><TD>2,50 m</TD></TR>"
              "<TR><TD>Espesor cámara de aire</TD><TD>0,05 m</TD></TR>"
              "<TR><TD>Velocidad del aire</TD><TD>0,30 m/s</TD></TR></TABLE></p>"));

  // An opaque outer leaf names no wall; a ventilated facade has no inner leaf.
  m.transparente = false;
  m.tipoElementoCA = FachadaVentilada();
  const std::string fachada = m.HtmlDatosHojas();
  EXPECT_EQ(fachada.find("Nombre del Muro"), std::string::npos);
  EXPECT_NE(fachada.find("<TR><TD>Tipo de hoja exterior</TD> <TD>Opaca </TD></TR>"), std::string::npos);
  EXPECT_EQ(fachada.find("hoja interior"), std::string::npos);

  m.tipoElementoCA = GaleriaAcristalada();
  m.X1 = 1, m.FS = 0.5f;
  const std::string galeria = m.HtmlDatosHojas();
  EXPECT_NE(galeria.find(w("<TR><TD><B>Parte semitransparente de la envuelta exterior</B></TD></TR>"
                           "<TR><TD>Tipo de hoja exterior</TD> <TD>Transparente </TD></TR>")),
            std::string::npos);
  EXPECT_NE(galeria.find("<TR><TD>Nombre del Muro</TD> <TD>P01_E01_PE001</TD></TR>"), std::string::npos);
  EXPECT_NE(galeria.find("<TR><TD>Transmitancia t\xE9rmica</TD> <TD>2,80</TD></TR>"), std::string::npos);
  EXPECT_NE(galeria.find("<TR><TD>X1</TD><TD>1,00 m</TD></TR>"), std::string::npos);
}

TEST_F(DescripcionesMuro, ParagraphsOfEachKind) {
  struct Caso {
    std::string tipo;
    int equivalencia, caracterizacion;
  };
  const Caso casos[] = {{MuroTrombe(), 2, 2}, {Parietodinamico(), 2, 2}, {MuroSolar(), 2, 2},
                        {FachadaVentilada(), 1, 1}, {GaleriaAcristalada(), 1, 1}, {"", 2, 0}};
  for (const Caso& c : casos) {
    MurosEspeciales m("M111");
    m.tipoElementoCA = c.tipo;
    EXPECT_EQ(Parrafos(Baja(m.HtmlVariablesEquivalencia())), c.equivalencia) << c.tipo;
    EXPECT_EQ(Parrafos(Baja(m.HtmlVariablesTrombe())), c.caracterizacion) << c.tipo;
  }
}

TEST_F(DescripcionesMuro, EquivalenceVariables) {
  MurosEspeciales m("M111");
  m.tipoElementoCA = MuroTrombe();
  m.A_vent = 2.5f, m.U_vent = 0.4f, m.h_cVerano = 7, m.camara = true;
  const std::string trombe = m.HtmlVariablesEquivalencia();
  EXPECT_NE(trombe.find("<TR><TD></TD><TD>2,50 x I - 0,40 (Ti - Te) > 0.2</TD></TR>"), std::string::npos) << trombe;
  EXPECT_NE(trombe.find(w("<P>Régimen de refrigeración<TABLE BORDER=3><TR><TD><B>Cámara ventilada exterior-exterior"
                          "</B></TD></TR><TR><TD>Coeficiente convectivo equivalente exterior</TD><TD>7,00 W/m²K</TD></TR>")),
            std::string::npos);
  m.camara = false;
  EXPECT_NE(m.HtmlVariablesEquivalencia().find(w("Cámara no ventilada")), std::string::npos);

  // The dynamic wall goes from its without-circulation heading straight to the criterion.
  m.tipoElementoCA = Parietodinamico();
  EXPECT_NE(m.HtmlVariablesEquivalencia().find(w("<TR><TD><B>Cuando NO hay circulación de aire</B></TD></TR>"
                                                 "<TR><TD></TD><TD>Funciona la circulación de aire, si la temperatura </TD></TR>")),
            std::string::npos);
  // A solar wall's cooling paragraph names no cavity.
  m.tipoElementoCA = MuroSolar();
  const std::string solar = m.HtmlVariablesEquivalencia();
  EXPECT_EQ(solar.find(w("Cámara")), std::string::npos);
  EXPECT_EQ(solar.find("Criterio"), std::string::npos);

  m.tipoElementoCA = FachadaVentilada();
  m.h_cv_ext = 12.5f;
  EXPECT_EQ(m.HtmlVariablesEquivalencia(),
            w("<P>Régimen de calefacción<TABLE BORDER=3><TR><TD>Descripción de la variable de equivalencia.</TD>"
              "<TD>Variable de equivalencia/Unidades</TD></TR><TR><TD>Coeficiente convectivo equivalente exterior</TD>"
              "<TD>12,50 W/m²K</TD></TR><TR><TD>Coeficiente radiante equivalente exterior</TD><TD>0,00 W/m²K</TD></TR>"
              "<TR><TD>Absortividad equivalente</TD><TD>0,00</TD></TR></TABLE></P>"));

  m.tipoElementoCA = GaleriaAcristalada();
  m.ALPHA_V_GAL = 0.8f, m.FS = 0.5f, m.G_ventanasGal = 0.6f;
  const std::string galeria = m.HtmlVariablesEquivalencia();
  EXPECT_NE(galeria.find(w("<TD>Absortividad solar en régimen de refrigeración:</TD><TD>0,40</TD>")), std::string::npos);
  EXPECT_NE(galeria.find(w("<TD>Factor de ganancias solares en régimen de refrigeración:</TD><TD>0,30</TD>")),
            std::string::npos);
}

TEST_F(DescripcionesMuro, CharacterisationVariables) {
  MurosEspeciales m("M111");
  m.tipoElementoCA = MuroSolar();
  m.U_0 = 1.1f, m.A_0 = 0.05f, m.As_verano = 0.025f;
  EXPECT_EQ(m.HtmlVariablesTrombe(),
            w("<P>VARIABLES DE CARACTERIZACIÓN. Régimen de calefacción<TABLE BORDER=3>"
              "<TR><TD>Transmitancia térmica de conducción</TD><TD>1,10 W/m²K</TD></TR>"
              "<TR><TD>Área solar de conducción</TD><TD>0,05 m²/m²</TD></TR></TABLE></P>"
              "<P>Régimen de refrigeración<TABLE BORDER=3>"
              "<TR><TD>Transmitancia térmica de conducción</TD><TD>1,10 W/m²K</TD></TR>"
              "<TR><TD>Área solar de conducción</TD><TD>0,03 m²/m²</TD></TR></TABLE></P>"));

  m.tipoElementoCA = MuroTrombe();
  m.U_cvTotal = 2, m.U_vent = 0.4f;
  const std::string trombe = m.HtmlVariablesTrombe();
  EXPECT_NE(trombe.find(w("<TR><TD>Transmitancia térmica de conducción</TD><TD>1,10 W/m²K</TD><TD>2,00 W/m²K</TD></TR>"
                          "<TR><TD>Transmitancia térmica de ventilación</TD><TD></TD><TD>0,40 W/m²K</TD></TR>")),
            std::string::npos);
  EXPECT_NE(trombe.find(w("<TR><TD> </TD><TD>Cámara no ventilada</TD></TR>")), std::string::npos);

  // The gallery: 1 / (0.13 + 0.37 + 0.5) = 1 and 0.8 × 0.5 / 1 for the heating solar area.
  m.tipoElementoCA = GaleriaAcristalada();
  m.R_MURO_BASE = 0.37f, m.R_EV_GAL = 0.5f, m.R_VENTANA_BASE = 0.37f, m.ALPHA_V_GAL = 0.8f, m.FS = 0.5f, m.g = 0.6f;
  const std::string galeria = m.HtmlVariablesTrombe();
  EXPECT_NE(galeria.find(w("<TR><TD>Transmitancia térmica:</TD><TD>1,00 W/m²K</TD></TR>"
                           "<TR><TD>Área solar en régimen de calefacción:</TD><TD>0,40 m²/m²</TD></TR>"
                           "<TR><TD>Área solar en régimen de refrigeración:</TD><TD>0,20 m²/m²</TD></TR>")),
            std::string::npos)
      << galeria;
  EXPECT_NE(galeria.find(w("<TD>Área solar en régimen de refrigeración:</TD><TD>0,30 m²/m²</TD>")), std::string::npos);
}

TEST_F(DescripcionesMuro, BuildersAreIndependentAndTheBlockWritesThemFresh) {
  MurosEspeciales m("M111");
  m.tipoElementoCA = MuroTrombe();
  m.U_0 = 1.1f, m.A_vent = 2.5f;
  const std::string a = m.HtmlDatosHojas(), b = m.HtmlVariablesTrombe(), c = m.HtmlVariablesEquivalencia();
  EXPECT_EQ(m.TextoHtml, c);
  EXPECT_EQ(m.HtmlVariablesEquivalencia(), c);
  EXPECT_EQ(m.HtmlVariablesTrombe(), b);
  EXPECT_EQ(m.HtmlDatosHojas(), a);
  EXPECT_EQ(m.TextoHtml, a);

  const std::string bloque = prueba::escrito(m);
  EXPECT_NE(bloque.find("         INFO-MUROESPECIAL    =   \"" + a + "\"\n"), std::string::npos);
  EXPECT_NE(bloque.find("         INFO-ESTANDAR    =   \"" + b + "\"\n"), std::string::npos);
  EXPECT_NE(bloque.find("         INFO-DETALLADA    =   \"" + c + "\"\n"), std::string::npos);
  EXPECT_TRUE(m.DATOSMESPECIAL.empty() && m.INFOESTANDAR.empty() && m.INFODETALLADA.empty());

  // A quote in a construction name would end the value early: it is written as an apostrophe.
  m.construccionExt = "Muro \"A\"";
  m.transparente = true;
  EXPECT_NE(prueba::escrito(m).find("<TD>Muro 'A'</TD>"), std::string::npos);
}

TEST_F(DescripcionesMuro, ReportPagesPrintTheDescriptionsLowered) {
  bdMEspeciales& l = *bdMEspeciales::DameLista(3);
  l.CreaHijoConNombre("M111", MurosEspeciales::kTipo, false);
  auto* m = dynamic_cast<MurosEspeciales*>(l.BuscaPorNombre("M111"));
  ASSERT_NE(m, nullptr);
  m->tipoElementoCA = MuroTrombe();
  m->U_0 = 1.1f, m->U_cvTotal = 2;
  ReporteGrabado d;
  l.DameInformeResumido(d, 0);
  ASSERT_GE(d.lineas.size(), 4u);
  EXPECT_EQ(d.lineas[0], "0 Informe Resumido");
  EXPECT_EQ(d.lineas[1], "1 variables de caracterización. régimen de calefacción");
  EXPECT_EQ(d.lineas[2], "|;0,333333333333333;Normal-dch|cuando no hay circulación de aire;0,333333333333333;Normal-dch|"
                         "cuando hay circulación de aire;0,333333333333333;Normal-dch|");
  EXPECT_EQ(d.lineas[3], "|transmitancia térmica de conducción;0,333333333333333;Normal-dch|1,10 w/m²k;"
                         "0,333333333333333;Normal-dch|2,00 w/m²k;0,333333333333333;Normal-dch|");
  EXPECT_EQ(m->INFOESTANDAR, m->HtmlVariablesTrombe());

  ReporteGrabado e;
  l.DameDescripcionElemento(e, 0);
  ASSERT_GE(e.lineas.size(), 3u);
  EXPECT_EQ(e.lineas[1], "1 muro trombe m");  // the wall's name, not its list's "m111"
  EXPECT_EQ(e.lineas[2], "|datos de la hoja exterior;1;Black-Izq|");
  EXPECT_FALSE(m->DATOSMESPECIAL.empty());

  // No kind: nothing under the heading.
  m->tipoElementoCA.clear();
  ReporteGrabado f;
  l.DameInformeResumido(f, 0);
  EXPECT_EQ(f.lineas, (ListaCadenas{"0 Informe Resumido"}));
}

}  // namespace

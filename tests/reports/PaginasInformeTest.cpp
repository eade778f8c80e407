// Cover, general data, conformity, minimum requirements and notices.
#include <gtest/gtest.h>

#include <regex>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"

namespace hp = herramientaspdf;

namespace {
// Points per centimetre. The other measures derive from it: kM is 2.54 * 28.34, kL is kM plus half
// a centimetre (the left edge of the tables), and kAlto is a row of 0.8 cm.
constexpr float kCm = 28.34f;
constexpr float kM = 71.9836f;
constexpr float kL = 86.1536f;
constexpr float kAlto = 22.672f;

// The position decides the meaning: 0 is the project, 1 the place, 3 the author, 4 the evaluator,
// 7 the region and 10 the cadastral reference. Reordering the list breaks the expectations of
// several tests.
const ListaCadenas kDatos = {"Casa Olmo", "Soria",         "Calle Mayor 3", "A. Autora", "B. Evaluador", "a@b.es",
                             "",          "Castilla y León", "975000000",   "Unifamiliar", "1234567AB"};

// The size the text was drawn at: the last setfont before it.
float tamanoDe(const PDFGrabador& g, const std::string& texto) {
  // Replays the calls in order and stops at the first matching text. The result is 0 if no font
  // was set before it and -1 if the text was not drawn, so neither passes for a real size.
  float tamano = 0;
  for (const auto& l : g.llamadas) {
    if (l.op == "setfont") tamano = l.v[1];
    if (l.op == "show_xy" && l.texto == texto) return tamano;
  }
  return -1;
}

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class PaginasInformeTest : public DocumentoGrabado {};
}  // namespace

TEST_F(PaginasInformeTest, PortadaSegunEdicion) {
  // With the pictures in place the covers draw one; the demand-limitation test copies none and
  // expects none.
  for (const char* logo : {"LogoC.jpg", "logoPo.jpg", "VCapa.JPG"}) copiaLogo(logo);

  // The first argument is the edition and the second the language. Both are set before the
  // document is created.
  ponEdicion(4, 0);
  auto doc = nuevo();
  doc->EscribePortada(kDatos);
  const auto* titulo = grabador_->texto("Calificación Energética");
  ASSERT_NE(titulo, nullptr);
  // x is 1.5 * kM, and y is 842 - 3.8 cm, measured from the top of an A4 page.
  EXPECT_NEAR(titulo->v[0], 107.9754, 1e-3);
  EXPECT_NEAR(titulo->v[1], 734.308, 1e-3);
  EXPECT_EQ(tamanoDe(*grabador_, "Calificación Energética"), 24);
  // The 40 x 20 picture at half scale under the title.
  ASSERT_EQ(grabador_->de("place_image").size(), 1u);
  const auto im = grabador_->de("place_image")[0];
  // At half scale the picture is 20 points wide, so its left edge lies 10 to the left of the
  // centre at 297. The 445.24 is 842 - 14 cm.
  EXPECT_NEAR(im.v[0], 297 - 10, 1e-3);
  EXPECT_NEAR(im.v[1], 445.24 - 2 * kCm, 1e-3);
  EXPECT_FLOAT_EQ(im.v[2], 0.5f);
  const auto* lineaProyecto = grabador_->texto("Proyecto: Casa Olmo");
  ASSERT_NE(lineaProyecto, nullptr);
  // The 5 equals half the drawn height of the picture (20 * 0.5 = 10). The cover tested without a
  // picture drops by the 18 alone.
  EXPECT_NEAR(lineaProyecto->v[1], 445.24 - 5 - 18, 1e-3);
  EXPECT_EQ(veces("Localidad: Soria"), 0);  // only the demand-limitation cover names the place
  // A cover has no header and no page number; the report's pages carry its reference.
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  // The cover closes the page it opened, so whatever follows has to start with NuevaPagina.
  EXPECT_EQ(grabador_->de("end_page").size(), 1u);
  // regex_match takes the whole string: two groups of at least four uppercase hexadecimal digits.
  // The value itself is not fixed.
  EXPECT_TRUE(std::regex_match(doc->referencia, std::regex("[0-9A-F]{4,}-[0-9A-F]{4,}"))) << doc->referencia;
  EXPECT_EQ(doc->proyecto, "Casa Olmo");
  EXPECT_EQ(doc->localidad, "Soria");
  EXPECT_EQ(doc->comunidad, "Castilla y León");
  // Checks the shape of the date and not its value, so the test does not depend on the day it
  // runs.
  EXPECT_TRUE(std::regex_match(doc->fecha, std::regex(R"(\d\d/\d\d/\d{4})"))) << doc->fecha;
  doc->NuevaPagina();
  EXPECT_NE(grabador_->texto("Ref: " + doc->referencia), nullptr);

  // The frames edition has no reference code: its footers show an empty one.
  ponEdicion(7, 0);
  doc = nuevo();
  doc->EscribePortada(kDatos);
  EXPECT_EQ(doc->referencia, "");
  EXPECT_NE(grabador_->texto("Comportamiento Térmico de Carpinterías y Acristalamientos"), nullptr);
  doc->NuevaPagina();
  EXPECT_NE(grabador_->texto("Ref: "), nullptr);

  // Edition 8: logo, project and date, no title and no locality lines.
  ponEdicion(8, 0);
  doc = nuevo();
  doc->EscribePortada(kDatos);
  // The recorder starts afresh with each nuevo(), so the pictures and texts of the two earlier
  // covers are not counted here.
  EXPECT_EQ(grabador_->de("place_image").size(), 1u);
  const auto vistos = textos();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0], "Proyecto: Casa Olmo");
  // rfind with position 0 tests for a prefix; the date after it varies.
  EXPECT_EQ(vistos[1].rfind("Fecha: ", 0), 0u);
  EXPECT_FALSE(doc->referencia.empty());
}

TEST_F(PaginasInformeTest, PortadaDeLimitacionDeDemanda) {
  struct Caso {
    int idioma;
    std::vector<std::string> lineas;
    // Measured from the top of the page: 842 - 14 cm = 445.24, and 842 - 17 cm = 360.22 for the
    // regional cover, whose lines stand lower.
    float yLogo;
  } casos[] = {
      {0, {"Código Técnico de la Edificación", "Proyecto: Casa Olmo", "Localidad: Soria", "Comunidad: Castilla y León"}, 445.24f},
      {2, {"Certificación de Comportamiento", "Térmico de la Edificación", "Proyecto: Casa Olmo", "Comuna: Soria",
           "Región: Castilla y León"}, 360.22f},
  };
  for (const auto& c : casos) {
    ponEdicion(0, c.idioma);
    // Without its picture the lines still stand where the logo would end.
    auto doc = nuevo();
    doc->EscribePortada(kDatos);
    EXPECT_TRUE(grabador_->de("place_image").empty());
    for (const auto& t : c.lineas) EXPECT_EQ(veces(t), 1) << t;
    const auto* p = grabador_->texto("Proyecto: Casa Olmo");
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->v[1], c.yLogo - 18, 1e-3);
    // Right-aligned in [M + 1 cm, 595 - M].
    const float ancho = grabador_->stringwidth("Proyecto: Casa Olmo", grabador_->findfont("Helvetica-Bold", "winansi", 0), 12);
    // The text ends 0.2 cm inside the right margin, at 595 - 71.98 - 5.67 = 517.35, whatever its
    // length.
    EXPECT_NEAR(p->v[0], 595 - kM - ancho - 0.2 * kCm, 1e-2);
    // The regional cover ends with the credit line.
    EXPECT_EQ(veces(DocumentoPDFTarvo::DameCreditoRegional()), c.idioma == 2 ? 1 : 0);
    if (c.idioma != 2) continue;
    // The title of the regional cover is centred on the page.
    const auto* t = grabador_->texto("Térmico de la Edificación");
    ASSERT_NE(t, nullptr);
    const float w = grabador_->stringwidth("Térmico de la Edificación", grabador_->findfont("Helvetica-Bold", "winansi", 0), 24);
    // 297.5 is half the page width of 595.
    EXPECT_NEAR(t->v[0], 297.5 - w / 2, 1e-2);
  }
}

TEST_F(PaginasInformeTest, DatosGenerales) {
  ponEdicion(0, 2);
  auto doc = nuevo();
  doc->NuevaPagina();
  // Opening a page draws its header, so the recorder is cleared afterwards; otherwise the
  // rectangle counts below would include the header's calls.
  grabador_->limpia();
  doc->EscribeDatosGenerales({"Casa Olmo", "Soria"});  // a short list prints empty values
  EXPECT_NE(grabador_->texto("1. DATOS GENERALES"), nullptr);
  for (const char* t : {"Comuna", "Región", "Evaluador del Proyecto", "Teléfono de contacto", "Tipo de edificio"})
    EXPECT_EQ(veces(t), 1) << t;
  const auto* v = grabador_->texto("Soria");
  ASSERT_NE(v, nullptr);
  // Values are indented 1.3 cm from the table's left edge.
  EXPECT_NEAR(v->v[0], kL + 1.3 * kCm, 1e-3);
  // The table's top is 842 - 6.9 cm = 646.454. The place is in the second row, so its text hangs
  // from one row down: 646.454 - 22.672 + 2.834 = 626.616.
  EXPECT_NEAR(v->v[1], 646.454 - kAlto + 0.1 * kCm, 1e-3);
  // Seven rows, two of them split (the heading adds a frame of its own).
  EXPECT_EQ(grabador_->de("rect").size(), 1u + 7 + 2);
  // 646.454 - 7 * 22.672 = 487.75, the bottom of the seventh row.
  EXPECT_NEAR(doc->lineaActual, 646.454 - 7 * kAlto, 1e-3);

  // The certification form keeps Localidad and Comunidad Autónoma even in language 2, where the
  // form above prints Comuna and Región.
  ponEdicion(4, 2);
  doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  doc->EscribeDatosGeneralesCertificacion(kDatos);
  for (const char* t : {"Localidad", "Comunidad Autónoma", "Autor de la Calificación", "Edificio existente",
                        "Referencia catastral", "1234567AB"})
    EXPECT_EQ(veces(t), 1) << t;
  const auto* ref = grabador_->texto("1234567AB");
  // 211.3464 is half the table width of 422.6928, so the reference stands in the right half of a
  // split row, the eighth and last.
  EXPECT_NEAR(ref->v[0], kL + 211.3464 + 1.3 * kCm, 1e-3);
  EXPECT_NEAR(ref->v[1], 646.454 - 7 * kAlto + 0.1 * kCm, 1e-3);
  EXPECT_EQ(grabador_->de("rect").size(), 1u + 8 + 3);
  EXPECT_NEAR(doc->ultimaLinea, 646.454 - 8 * kAlto, 1e-3);
  // The certificate's author is the description's person, on the label's row; the
  // company or institution on its own row. The compliance report keeps its rows.
  for (bool cumplimiento : {false, true}) {
    ponEdicion(4, 0);
    doc = nuevo();
    // Set before the page is opened and the table written, since it decides which rows the same
    // edition prints.
    if (cumplimiento) doc->PonCumplimiento();
    doc->NuevaPagina();
    grabador_->limpia();
    doc->EscribeDatosGenerales(kDatos);
    const auto* rotulo = grabador_->texto("Autor de la Calificación");
    ASSERT_NE(rotulo, nullptr);
    const auto* autora = grabador_->texto(cumplimiento ? "B. Evaluador" : "A. Autora");
    ASSERT_NE(autora, nullptr);
    // The value sits 0.4 cm below its label, which ties the name to this row and not to a
    // neighbouring one.
    EXPECT_NEAR(autora->v[1], rotulo->v[1] - 0.4 * kCm, 1e-3);
    EXPECT_EQ(veces("Empresa o Institución"), cumplimiento ? 0 : 1);
    EXPECT_EQ(veces("Autor del Proyecto"), cumplimiento ? 1 : 0);
  }
}

TEST_F(PaginasInformeTest, ConformidadConVeredicto) {
  // Pairs of heating and cooling: 2 and 3 are the relative shares, 4 and 5 the project's demand, 6
  // and 7 the reference's. 45,0 occurs twice, so it cannot serve in a check that a value appears
  // once.
  const ListaCadenas valores = {"80,0", "45,0", "55,0", "45,0", "50,0", "20,0", "70,0", "30,0", "72,0", "33,0"};
  for (bool cumple : {true, false}) {
    ponEdicion(0, 0);
    auto doc = nuevo();
    doc->NuevaPagina();
    // The section starts from ultimaLinea; a round 600 makes the offsets below easy to follow.
    doc->ultimaLinea = 600;
    grabador_->limpia();
    doc->EscribeConformidad(cumple, valores);
    // The leading spaces are part of the drawn text, and the sentence is split over two calls, so
    // each half is looked up by itself.
    const std::string frase = std::string("  El edificio descrito en este informe ") + (cumple ? "CUMPLE" : "NO CUMPLE") +
                              " con la reglamentación establecida por el código";
    const auto* f = grabador_->texto(frase);
    ASSERT_NE(f, nullptr) << cumple;
    EXPECT_NEAR(f->v[1], 600 - 1.7 * kCm - kCm, 1e-3);
    EXPECT_EQ(veces("técnico de la edificación, en su documento básico HE1."), 1);
    EXPECT_NE(grabador_->texto("1. CONFORMIDAD CON LA REGLAMENTACIÓN"), nullptr);
    // Top of the table: 600 - 4.7 cm = 466.80. Row n has its text at y - n * kAlto + 0.3 cm.
    const float y = 600 - 1.7f * kCm - 3 * kCm;
    const auto* fila = grabador_->texto("Proporción relativa calefacción refrigeración");
    ASSERT_NE(fila, nullptr);
    EXPECT_NEAR(fila->v[1], y - 2 * kAlto + 0.3 * kCm, 1e-3);
    // Pairs: heating in [x - 6 cm, x - 3 cm], cooling in [x - 3 cm, x].
    const auto* cal = grabador_->texto("55,0");
    ASSERT_NE(cal, nullptr);
    // 508.8464 is the table's right edge, kL + 422.6928. Heating therefore lies between 338.81 and
    // 423.83, and 55,0 is the heating share.
    EXPECT_LT(cal->v[0], 508.8464 - 3 * kCm);
    EXPECT_GT(cal->v[0], 508.8464 - 6 * kCm);
    // The certification box belongs to the regional wording, checked further down with language 2.
    EXPECT_EQ(veces("Certificación Oficial KESTO"), 0);
    // The demands of the project and of the reference, kWh/m², in the two rows below.
    const char* demandas[] = {"Demanda del proyecto (kWh/m² año)", "Demanda del edificio de Referencia (kWh/m² año)"};
    for (int k = 0; k < 2; ++k) {
      const auto* d = grabador_->texto(demandas[k]);
      ASSERT_NE(d, nullptr) << demandas[k];
      EXPECT_NEAR(d->v[1], y - (k + 3) * kAlto + 0.3 * kCm, 1e-3);
      // k = 0 takes entries 4 and 5 for the third row, k = 1 takes 6 and 7 for the fourth. Each
      // value must share the baseline of its label.
      for (const std::string& v : {valores[size_t(4 + 2 * k)], valores[size_t(5 + 2 * k)]}) {
        const auto* t = grabador_->texto(v);
        ASSERT_NE(t, nullptr) << v;
        EXPECT_NEAR(t->v[1], d->v[1], 1e-3) << v;
      }
    }
    // 466.80 - 6 * 22.672 = 330.77. Two of the six row heights belong to the demands, as the
    // shorter table below shows.
    EXPECT_NEAR(doc->lineaActual, y - 6 * kAlto, 1e-3);
    EXPECT_EQ(doc->ultimaLinea, doc->lineaActual);
  }
  // Given the shares only, the table has only their two rows.
  {
    ponEdicion(0, 0);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->ultimaLinea = 600;
    grabador_->limpia();
    // Four entries stop just before the demands. The table must leave those rows out instead of
    // reading past the end of the list.
    doc->EscribeConformidad(true, ListaCadenas(valores.begin(), valores.begin() + 4));
    EXPECT_EQ(veces("Demanda del proyecto (kWh/m² año)"), 0);
    EXPECT_NEAR(doc->lineaActual, 600 - 1.7f * kCm - 3 * kCm - 4 * kAlto, 1e-3);
  }

  // The same edition in language 2 has other sentences, other rows and the certification box.
  ponEdicion(0, 2);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = 600;
  grabador_->limpia();
  doc->EscribeConformidad(false, valores);
  EXPECT_EQ(veces("  El proyecto no cumple con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones "), 1);
  EXPECT_EQ(veces("de Kwelt, correspondiente a las exigencias de acondicionamiento térmico para viviendas."), 1);
  const float y = 600 - 1.7f * kCm - 3 * kCm;
  const char* filas[] = {"Demanda del proyecto ", "Demanda del edificio de Referencia ", "Consumo del proyecto ",
                         "Consumo del edificio de Referencia "};
  for (int k = 0; k < 4; ++k) {
    const auto* f = grabador_->texto(filas[k]);
    ASSERT_NE(f, nullptr) << filas[k];
    // The rows start right at y with no row above them: the first label is at 466.80 - 22.67 +
    // 8.50 = 452.63.
    EXPECT_NEAR(f->v[1], y - (k + 1) * kAlto + 0.3 * kCm, 1e-3);
  }
  for (const char* v : {"80,0", "50,0", "20,0", "70,0", "30,0", "72,0", "33,0"}) EXPECT_EQ(veces(v), 1) << v;
  const auto* kesto = grabador_->texto("Certificación Oficial KESTO");
  ASSERT_NE(kesto, nullptr);
  // The box title is at 310.37, which is 2.9 rows below the 376.11 where lineaActual stays.
  EXPECT_NEAR(kesto->v[1], y - 6.9 * kAlto, 1e-3);
  EXPECT_NE(grabador_->texto("Nombre:"), nullptr);
  EXPECT_NE(grabador_->texto("Fecha:"), nullptr);
  // The box lies below the line the page goes on from.
  EXPECT_NEAR(doc->lineaActual, y - 4 * kAlto, 1e-3);

  // The regional page with consumption: two tables, then the box.
  doc = nuevo();
  doc->NuevaPagina();
  // ultimaLinea is not set by hand this time, so the section starts at the first line of a fresh
  // page, 705.968, which is 842 - 4.8 cm.
  grabador_->limpia();
  doc->EscribeConformidadConsumo(true, valores);
  EXPECT_EQ(veces("  El proyecto cumple con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones "), 1);
  EXPECT_NE(grabador_->texto("1.1. Información de Demanda y Consumo de Climatización"), nullptr);
  EXPECT_EQ(veces("kWh/m² año"), 4);
  // 5.3 cm below the first line, 555.77. The second table starts four row heights further down, at
  // 465.08.
  const float y1 = 705.968f - 1.8f * kCm - kCm - 2.5f * kCm;
  EXPECT_NEAR(grabador_->texto("Demanda del edificio de Referencia ")->v[1], y1 - 2 * kAlto + 0.3 * kCm, 1e-3);
  const float y2 = y1 - 4 * kAlto;
  EXPECT_NEAR(grabador_->texto("Consumo de energía final del edificio de Referencia ")->v[1], y2 - 2 * kAlto + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("Certificación Oficial KESTO")->v[1], y2 - 4 * kAlto, 1e-3);
  // Here the page goes on from the very line of the box title, unlike after EscribeConformidad.
  EXPECT_NEAR(doc->lineaActual, y2 - 4 * kAlto, 1e-3);
}

TEST_F(PaginasInformeTest, RequerimientosMinimosAgrupadosPorClave) {
  const std::string aviso0 = "Existe riesgo de formación de condensaciones superficiales en los siguientes cerramientos y/o";
  const std::string aviso2 = "La permeabilidad de los siguientes huecos es superior a la máxima permitida.";
  const std::string aviso3 = "Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos mínimos.";
  ponEdicion(0, 0);

  // Nothing failing: nothing at all, and no page.
  auto doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  doc->EscribeRequerimientosMinimos({}, {}, {});
  EXPECT_TRUE(grabador_->llamadas.empty());

  // Only permeability: its notice, each element 0.8 cm under the previous, a new page.
  doc->EscribeRequerimientosMinimos({"Ventana 1", "Ventana 2", "Ventana 3"},
                                    {"PERMEABILIDAD", "PERMEABILIDAD", "PERMEABILIDAD"}, {": 12 > 9", ": 30 > 9", ": 10 > 9"});
  // An element is printed as its name followed directly by its value, so the value brings its own
  // colon and space.
  auto vistos = textos();
  ASSERT_GE(vistos.size(), 4u);  // notice and three elements, then the header of the new page
  EXPECT_EQ(vistos[0], aviso2);
  EXPECT_EQ(veces(aviso2), 1);
  EXPECT_EQ(veces(aviso0) + veces(aviso3), 0);
  EXPECT_NEAR(grabador_->texto(aviso2)->v[1], 705.968, 1e-3);
  // The first element is at 662.04, the next two at 639.37 and 616.70.
  const float y0 = 705.968f - 0.75f * kCm - 0.8f * kCm;
  for (int i = 0; i < 3; ++i) {
    const auto* e = grabador_->texto(vistos[1 + i]);
    EXPECT_NEAR(e->v[0], kM, 1e-3);
    EXPECT_NEAR(e->v[1], y0 - i * 0.8 * kCm, 1e-3) << i;
  }
  EXPECT_EQ(vistos[1], "Ventana 1: 12 > 9");
  // The page opened before limpia is not counted: this pair is the section ending its page and
  // starting the next.
  EXPECT_EQ(grabador_->de("end_page").size(), 1u);
  EXPECT_EQ(grabador_->de("begin_page").size(), 1u);

  // Several keys: the sections in their fixed order, whatever the order of the log.
  doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  // The three lists run in parallel: entry i of each describes one failure. Suelo stays before
  // Muro E because order within a section follows the log.
  doc->EscribeRequerimientosMinimos({"Hueco N", "Muro S", "Suelo", "Muro E"},
                                    {"PERMEABILIDAD", "CONDENSACIONES SUPERFICIALES", "REQUERIMIENTOS MÍNIMOS",
                                     "REQUERIMIENTOS MÍNIMOS"},
                                    {": a", ": b", ": c", ": d"});
  vistos = textos();
  const std::vector<std::string> esperado = {aviso3, "Suelo: c", "Muro E: d", aviso2, "Hueco N: a", aviso0,
                                             "particiones interiores.", "Muro S: b"};
  ASSERT_GE(vistos.size(), esperado.size());
  // Compares just the beginning, because the header of the new page is recorded after the last
  // element.
  EXPECT_EQ(std::vector<std::string>(vistos.begin(), vistos.begin() + esperado.size()), esperado);
}

TEST_F(PaginasInformeTest, AvisosConSusTextosYPasos) {
  ponEdicion(0, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  // Both lines are set alike, so the start does not depend on which of them a notice reads.
  doc->ultimaLinea = doc->lineaActual = 600;
  grabador_->limpia();
  doc->EscribeAvisoParticiones();
  const auto vistos = textos();
  ASSERT_EQ(vistos.size(), 3u);
  // Matched character by character, with the double space and the trailing one, because each drawn
  // line is a separate text.
  EXPECT_EQ(vistos[1],
            "límite de 1,2 W/m²K establecida para las particiones interiores que separan las unidades de uso con  "
            "sistema de ");
  EXPECT_NEAR(grabador_->texto(vistos[0])->v[0], kM + 0.5 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto(vistos[0])->v[1], 600, 1e-3);
  EXPECT_EQ(tamanoDe(*grabador_, vistos[0]), 8);
  EXPECT_NEAR(doc->lineaActual, 600 - 1.5 * kCm, 1e-3);

  struct Caso {
    // A pointer to member lets one loop run notices that differ in method, text and step; paso is
    // in centimetres.
    void (DocumentoPDFTarvo::*aviso)();
    const char* texto;
    float paso;
  } casos[] = {
      {&DocumentoPDFTarvo::EscribeAvisoPuentesTermicos,
       "En el cálculo de la demanda energética, se han utilizado los siguientes valores de transmitancias", 2},
      {&DocumentoPDFTarvo::EscribeAvisoRendimientoConstante,
       "En el edificio se utilizan los sistemas de rendimiento constante:", 1.5f},
      {&DocumentoPDFTarvo::EscribeAvisoJustificacion, "cuyos rendimientos deben ser justificados en el proyecto.", 1.5f},
  };
  for (const auto& c : casos) {
    // Each notice starts where the last one ended. The line goes from 557.49 down to 415.79, still
    // high enough that no page change upsets the difference.
    const float antes = doc->lineaActual;
    ((*doc).*c.aviso)();
    ASSERT_NE(grabador_->texto(c.texto), nullptr) << c.texto;
    EXPECT_NEAR(doc->lineaActual, antes - c.paso * kCm, 1e-3) << c.texto;
    EXPECT_EQ(doc->ultimaLinea, doc->lineaActual);
  }

  // The hygrometry notice stands on the last line and leaves the current one.
  doc->ultimaLinea = 300;
  doc->lineaActual = 320;
  doc->EscribeAvisoHumedad();
  const auto* h = grabador_->texto("Los espacios que se indican, se debe acreditar la producción de humedad utilizada.");
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->v[1], 300 - 1.5 * kCm, 1e-3);
  EXPECT_EQ(doc->lineaActual, 320);

  // A notice under the lower limit goes to the top of a new page.
  doc->ultimaLinea = doc->lineaActual = 170;
  grabador_->limpia();
  doc->EscribeAvisoRequerimiento(3);
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  EXPECT_NEAR(grabador_->texto("Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos mínimos.")->v[1],
              705.968, 1e-3);
}

// The demand-report layout: cover, pages, headings, breaks, rows, landscape, and the
// description tables, against positions worked out by hand from the page lengths.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"
#include "reports/DocumentoPDF.h"

namespace hp = herramientaspdf;

namespace {
constexpr float kCm = 28.34f;
constexpr float kM = 71.9836f;
constexpr float kWp = 451.0328f;     // 595 - 2 M
constexpr float kL = 86.1536f;       // M + 0.5 cm
constexpr float kR = 508.8464f;      // 595 - (M + 0.5 cm)
constexpr float kAnchoT = 422.6928f;  // 595 - 2 M - 1 cm
constexpr float kPrimera = 720.138f;  // 842 - 4.3 cm
constexpr float kLimite = 218.218f;   // 7.7 cm

// A recorder whose text widths the test can set (others measure by the font).
class PDFMedido : public PDFGrabador {
 public:
  std::map<std::string, float> anchos;
  float stringwidth(const std::string& t, int f, float s) override {
    const auto i = anchos.find(t);
    return i != anchos.end() ? i->second : PDF::stringwidth(t, f, s);
  }
};

class DocumentoPDFTest : public EntornoInforme {
 protected:
  std::unique_ptr<DocumentoPDF> nuevo() {
    auto g = std::make_unique<PDFMedido>();
    g_ = g.get();
    return std::make_unique<DocumentoPDF>(std::move(g));
  }
  std::string documento(const std::string& nombre) { return dir_ + "documentos/" + nombre + ".pdf"; }
  int veces(const std::string& op) const { return int(g_->de(op).size()); }
  int vecesTexto(const std::string& t) const {
    int n = 0;
    for (const auto& l : g_->de("show_xy")) n += l.texto == t;
    return n;
  }
  // Horizontal rules from x0 to x1, by their ordinate.
  std::vector<float> rayas(float x0, float x1) const {
    std::vector<float> r;
    const auto& ll = g_->llamadas;
    for (size_t i = 0; i + 1 < ll.size(); ++i)
      if (ll[i].op == "moveto" && ll[i + 1].op == "lineto" && std::abs(ll[i].v[0] - x0) < 1e-3 &&
          std::abs(ll[i + 1].v[0] - x1) < 1e-3 && std::abs(ll[i].v[1] - ll[i + 1].v[1]) < 1e-3)
        r.push_back(ll[i].v[1]);
    return r;
  }
  int verticales() const {
    int n = 0;
    const auto& ll = g_->llamadas;
    for (size_t i = 0; i + 1 < ll.size(); ++i)
      n += ll[i].op == "moveto" && ll[i + 1].op == "lineto" && std::abs(ll[i].v[0] - ll[i + 1].v[0]) < 1e-3;
    return n;
  }
  PDFMedido* g_ = nullptr;
};

}  // namespace

TEST_F(DocumentoPDFTest, TituloEnUnaODosLineas) {
  // The text width as the layout works it out, so that "exactly as wide" is exact.
  const float wp = 595.0f - 2 * kM;
  struct Caso {
    const char* nombre;
    std::string texto;
    std::map<std::string, float> anchos;  // besides "1. " = 20
    std::string primera, segunda;         // segunda empty: one line
  } casos[] = {
      {"justo", "aaa bbb ccc", {{"aaa bbb ccc", wp - 20}}, "aaa bbb ccc", ""},
      {"un punto más", "aaa bbb ccc", {{"aaa bbb ccc", wp - 19}, {"aaa bbb", wp - 23}, {"aaa", 30}}, "aaa bbb", " ccc"},
      // The prefix must stay below W' - wN - 2, not reach it.
      {"prefijo igual al límite", "aaa bbb ccc", {{"aaa bbb ccc", wp - 19}, {"aaa bbb", wp - 22}, {"aaa", 30}}, "aaa",
       " bbb ccc"},
      {"sin blancos", "aaabbbccc", {{"aaabbbccc", wp}}, "", "aaabbbccc"},
  };
  for (const auto& c : casos) {
    auto doc = nuevo();
    g_->anchos = c.anchos;
    g_->anchos["1. "] = 20;
    doc->NuevaPagina();
    g_->limpia();
    doc->EscribeTitulo(c.texto, 0);
    const float y = kPrimera - 22.672f;
    const float xTexto = kM + 0.3f * kCm + 20;
    ASSERT_NE(g_->texto("1. "), nullptr) << c.nombre;
    EXPECT_NEAR(g_->texto("1. ")->v[1], y + 0.2f * kCm, 1e-3) << c.nombre;
    if (c.segunda.empty()) {
      ASSERT_NE(g_->texto(c.primera), nullptr) << c.nombre;
      EXPECT_NEAR(g_->texto(c.primera)->v[0], xTexto, 1e-3);
      ASSERT_EQ(rayas(kM, 595 - kM).size(), 1u) << c.nombre;
      EXPECT_NEAR(rayas(kM, 595 - kM)[0], y, 1e-3) << c.nombre;
      EXPECT_NEAR(doc->lineaActual, y - 1.5f * 22.672f, 1e-3) << c.nombre;
    } else {
      if (!c.primera.empty()) {
        ASSERT_NE(g_->texto(c.primera), nullptr) << c.nombre;
        EXPECT_NEAR(g_->texto(c.primera)->v[1], y + 0.2f * kCm, 1e-3) << c.nombre;
      }
      EXPECT_EQ(veces("show_xy"), c.primera.empty() ? 2 : 3) << c.nombre;
      ASSERT_NE(g_->texto(c.segunda), nullptr) << c.nombre;
      EXPECT_NEAR(g_->texto(c.segunda)->v[0], xTexto, 1e-3) << c.nombre;
      EXPECT_NEAR(g_->texto(c.segunda)->v[1], y + 0.2f * kCm - 22.672f, 1e-3) << c.nombre;
      EXPECT_EQ(rayas(kM, 595 - kM).size(), 1u);
      EXPECT_NEAR(rayas(kM, 595 - kM).at(0), y - 22.672f, 1e-3) << c.nombre;
      EXPECT_NEAR(doc->lineaActual, y - 2.5f * 22.672f, 1e-3) << c.nombre;
    }
  }
}

TEST_F(DocumentoPDFTest, SaltosDePaginaDeFilasEImagenes) {
  auto doc = nuevo();
  doc->NuevaPagina();
  ASSERT_NEAR(doc->limiteInferior - 50, 168.218f, 1e-3);
  doc->lineaActual = doc->limiteInferior - 50;
  EXPECT_FALSE(doc->CompruebaSaltoPagina());
  doc->lineaActual = 168.2f;
  doc->ultimaLinea = 300;
  EXPECT_TRUE(doc->CompruebaSaltoPagina());
  EXPECT_NEAR(doc->lineaActual, kPrimera, 1e-3);
  EXPECT_NEAR(doc->ultimaLinea, 842 + 0.8f * kCm, 1e-3);  // the page's top, raised by a row

  // A paragraph below the limit goes on the next page, one row under its first line.
  doc->lineaActual = 168.2f;
  g_->limpia();
  doc->EscribeParrafo("Texto", " seguido", 2.5f, 10);
  EXPECT_EQ(veces("begin_page"), 1);
  ASSERT_NE(g_->texto("Texto seguido"), nullptr);
  EXPECT_NEAR(g_->texto("Texto seguido")->v[1], kPrimera - 0.8f * kCm, 1e-3);
  EXPECT_NEAR(g_->texto("Texto seguido")->v[0], 2.5f * kCm, 1e-3);

  // The 40 x 20 picture: its lower edge exactly at 158.218 stays, just below it moves.
  const std::string imagen = fixture("cuadro40x20.jpg");
  doc->lineaActual = doc->limiteInferior - 60 + 20;
  g_->limpia();
  doc->InsertaImagen(imagen, 1);
  EXPECT_EQ(veces("begin_page"), 0);
  EXPECT_NEAR(g_->de("place_image").at(0).v[1], 158.218f, 1e-3);
  EXPECT_NEAR(g_->de("place_image").at(0).v[0], 297 - 20, 1e-3);
  doc->lineaActual = doc->limiteInferior - 60 + 19.9f;
  g_->limpia();
  doc->InsertaImagen(imagen, 1);
  EXPECT_EQ(veces("begin_page"), 1);
  EXPECT_NEAR(g_->de("place_image").at(0).v[1], kPrimera - 20, 1e-3);
  EXPECT_NEAR(doc->lineaActual, kPrimera - 20 - 22.672f, 1e-3);
  doc->InsertaImagen(dir_ + "no-existe.jpg", 1);  // skipped, position kept
  EXPECT_NEAR(doc->lineaActual, kPrimera - 20 - 22.672f, 1e-3);
}

TEST_F(DocumentoPDFTest, PortadaYCabecerasPorEdicion) {
  for (const char* logo : {"HOVNAR.jpg", "logoHOVNARCABE.jpg", "logoPo.jpg", "logoCabe.jpg", "logoPie.jpg"})
    copiaLogo(logo);
  struct Caso {
    int edicion;
    const char* titulo;  // on the cover, empty for none
    const char* cabecera;
    int imagenes;        // cover and one page
  } casos[] = {
      {1, "Informe de Demanda", "Hovnar: Informe de Demanda", 2},
      {7, "Comportamiento Térmico de Carpinterías y Acristalamientos",
       "Comportamiento Térmico de Carpinterías y Acristalamientos", 3},
      {4, "", "", 0},
  };
  for (const auto& c : casos) {
    ponEdicion(c.edicion, 0);
    const std::string ruta = documento("portada" + std::to_string(c.edicion));
    {
      auto doc = nuevo();
      ASSERT_TRUE(doc->Abre(ruta));
      doc->EscribePortada({"Casa Prueba", "Informe de Demanda"});
      doc->NuevaPagina();
      doc->EscribeParrafo("Cuerpo", "", 3, 12);
      doc->FinPagina();
      ASSERT_TRUE(doc->Cierra());
      EXPECT_EQ(veces("place_image"), c.imagenes) << c.edicion;
      // Cover lines: from H - M, five rows and a step of 18 down, then another 18.
      ASSERT_NE(g_->texto("Proyecto: Casa Prueba"), nullptr);
      EXPECT_NEAR(g_->texto("Proyecto: Casa Prueba")->v[1], 842 - kM - 5 * 22.672f - 18, 1e-3);
      EXPECT_NEAR(g_->texto("Proyecto: Casa Prueba")->v[0], kM + kCm, 1e-3);
      if (*c.titulo) {
        ASSERT_NE(g_->texto(c.titulo), nullptr) << c.edicion;
        EXPECT_NEAR(g_->texto(c.titulo)->v[1], 842 - 3.8f * kCm, 1e-3);
      }
    }
    const std::string texto = hp::Texto(ruta);
    const auto corte = texto.find('\f');
    ASSERT_NE(corte, std::string::npos);
    const std::string portada = texto.substr(0, corte), pagina = texto.substr(corte);
    EXPECT_NE(portada.find("Proyecto: Casa Prueba"), std::string::npos);
    EXPECT_EQ(portada.find("Página"), std::string::npos) << c.edicion;
    EXPECT_NE(pagina.find("Página: 1"), std::string::npos) << c.edicion;
    EXPECT_EQ(hp::Paginas(ruta), 2);
    if (*c.cabecera) {
      EXPECT_NE(pagina.find(c.cabecera), std::string::npos) << c.edicion;
    } else {
      EXPECT_EQ(portada.find("Informe de Demanda"), std::string::npos);
      EXPECT_EQ(pagina.find("Hovnar"), std::string::npos);
    }
  }
  EXPECT_EQ(hp::Info(documento("portada1"), "Title"), "Hovnar");
  EXPECT_EQ(hp::Info(documento("portada7"), "Title"), "Comportamiento Térmico de Carpinterias y Acristalamientos");
  EXPECT_EQ(hp::Info(documento("portada7"), "Creator"), "DUSKAREL");
  EXPECT_EQ(hp::Info(documento("portada4"), "Title"), "");
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(DocumentoPDFTest, FicheroQueNoSePuedeCrearYPaginaAbiertaAlCerrar) {
  auto doc = nuevo();
  EXPECT_FALSE(doc->Abre(dir_ + "no-hay-carpeta/informe.pdf"));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto,
            "No se puede crear la documentación. Puede ser que tenga el fichero abierto\n");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");

  // A report that stops with a page begun still gives a readable file.
  const std::string ruta = documento("abierta");
  {
    auto d = nuevo();
    ASSERT_TRUE(d->Abre(ruta));
    d->NuevaPagina();
    EXPECT_TRUE(d->Cierra());
    EXPECT_GE(veces("end_page"), 1);
  }
  EXPECT_EQ(hp::Paginas(ruta), 1);
}

TEST_F(DocumentoPDFTest, ApaisadoYFilasDeTabla) {
  ponEdicion(1, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->FinPagina();
  doc->PonApaisado(true);
  g_->limpia();
  doc->NuevaPagina();
  EXPECT_EQ(g_->de("begin_page").at(0).v, (std::vector<float>{842, 595}));
  EXPECT_NEAR(doc->lineaActual, 595 - 4.3f * kCm, 1e-3);
  EXPECT_EQ(rayas(kM, 842 - kM).size(), 2u);  // header and footer rules
  EXPECT_NEAR(rayas(kM, 842 - kM).at(0), 595 - 2.7f * kCm, 1e-3);
  EXPECT_NEAR(rayas(kM, 842 - kM).at(1), 1.5f * kCm, 1e-3);
  g_->limpia();
  doc->EscribeFilaTabla({"a", "1,5"}, {"0.5", "0.5"});
  EXPECT_NEAR(g_->de("rect").at(0).v[2], 842 - 2 * kM, 1e-3);
  // Body cells: the first left-aligned 0.1 cm in, the next right-aligned 0.2 cm short.
  const float y0 = 595 - 4.3f * kCm;
  EXPECT_NEAR(g_->texto("a")->v[0], kM + 0.3f * kCm + 0.1f * kCm, 1e-3);
  EXPECT_NEAR(g_->texto("a")->v[1], y0 - 0.15f * 22.672f, 1e-3);
  g_->limpia();
  doc->EscribeEspacio({"E1", "P1", "Residencial", "1", "20,0", "2,7"});
  EXPECT_NEAR(g_->de("rect").at(0).v[2], 842 - 2 * kM - kCm, 1e-3);
  EXPECT_NEAR(doc->posX, 842 - kL, 1e-3);
  doc->FinPagina();
  doc->PonApaisado(false);
  g_->limpia();
  doc->NuevaPagina();
  EXPECT_EQ(g_->de("begin_page").at(0).v, (std::vector<float>{595, 842}));
  EXPECT_NEAR(doc->lineaActual, kPrimera, 1e-3);
  // Only the header draws in other editions: no footer rule.
  ponEdicion(4, 0);
  g_->limpia();
  doc->FinPagina();
  doc->NuevaPagina();
  ASSERT_EQ(rayas(kM, 595 - kM).size(), 1u);
  EXPECT_NEAR(rayas(kM, 595 - kM)[0], 842 - 2.7f * kCm, 1e-3);
}

TEST_F(DocumentoPDFTest, TextoAjustadoALaCelda) {
  auto doc = nuevo();
  doc->NuevaPagina();
  g_->anchos = {{"abcd", 50}, {"abc", 40}, {"ab", 20}};
  struct Caso {
    const char* alineacion;
    float x2;  // cell [100, x2]
    std::string visto;
    float x;
  } casos[] = {
      {"Izquierda", 151, "abcd", 100 + 0.1f * kCm},
      {"Izquierda", 150, "abc", 100 + 0.1f * kCm},  // L = w: one character less
      {"Izquierda", 141, "ab", 100 + 0.1f * kCm},   // "abc" is not below L - 2
      {"Derecha", 150, "abc", 150 - 40 - 0.2f * kCm},
      {"Derecha", 151, "abcd", 151 - 50 - 0.2f * kCm},
      {"Centrado", 150, "abc", 125 - 20},
      {"Otra", 200, "", 0},
  };
  for (const auto& c : casos) {
    g_->limpia();
    doc->EscribeTextoAlineado("abcd", 100, c.x2, 400, c.alineacion);
    if (c.visto.empty()) {
      EXPECT_EQ(veces("show_xy"), 0);
      continue;
    }
    ASSERT_EQ(veces("show_xy"), 1) << c.alineacion << c.x2;
    EXPECT_EQ(g_->de("show_xy")[0].texto, c.visto) << c.alineacion << c.x2;
    EXPECT_NEAR(g_->de("show_xy")[0].v[0], c.x, 1e-3) << c.alineacion << c.x2;
  }
  // A non-ASCII text loses whole characters.
  g_->limpia();
  doc->EscribeTextoAlineado("Área útil de la planta baja", 100, 130, 400, "Izquierda");
  ASSERT_EQ(veces("show_xy"), 1);
  const std::string t = g_->de("show_xy")[0].texto;
  EXPECT_EQ(std::string("Área útil de la planta baja").rfind(t, 0), 0u);
  EXPECT_NE(static_cast<unsigned char>(t.back()) & 0xC0, 0xC0);
}

TEST_F(DocumentoPDFTest, NumeracionPorDocumentoYPies) {
  for (int n = 0; n < 2; ++n) {
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->EscribeTitulo("Demanda", 0);
    doc->EscribeTitulo("Calefacción", 1);
    doc->EscribeTitulo("Mensual", 2);
    doc->EscribePieFigura("Demanda mensual");
    doc->EscribePieFigura("Demanda anual");
    EXPECT_NE(g_->texto("1.1.1. "), nullptr);
    // Every report numbers its figures from 1 again.
    EXPECT_NE(g_->texto("Figura 1.1: Demanda mensual"), nullptr) << n;
    EXPECT_NE(g_->texto("Figura 1.2: Demanda anual"), nullptr) << n;
    // A positioned heading numbers on without moving the line; level 2 has no final point.
    const float antes = doc->lineaActual;
    doc->EscribeTituloPosicion(*doc->pdf, "Lamas", 2, kM, 400);
    EXPECT_NE(g_->texto("1.1.2 "), nullptr);
    EXPECT_NEAR(g_->texto("Lamas")->v[1], 400 + 0.2f * kCm, 1e-3);
    EXPECT_EQ(doc->lineaActual, antes);
  }
}

TEST_F(DocumentoPDFTest, CabecerasDoblesYLineas) {
  auto doc = nuevo();
  doc->NuevaPagina();
  const float y = doc->lineaActual;
  g_->limpia();
  doc->EscribeTablaHorario({"Hora", "1", "2"}, {"0.5", "0.25", "0.25"}, {"No", "Si", "No"});
  // One framed cell; rules at the two inner edges and the right end.
  ASSERT_EQ(veces("rect"), 1);
  EXPECT_NEAR(g_->de("rect")[0].v[0], kM + 0.5f * kWp, 1e-3);
  EXPECT_NEAR(g_->de("rect")[0].v[1], y - 0.2f * kCm, 1e-3);
  EXPECT_EQ(verticales(), 3);
  EXPECT_EQ(g_->de("setfont").at(0).v[1], 8);
  EXPECT_NEAR(g_->texto("1")->v[1], y, 1e-3);
  EXPECT_NEAR(g_->texto("2")->v[1], y - 0.5f * 22.672f, 1e-3);
  EXPECT_NEAR(doc->posX, kM + kWp, 1e-3);
  g_->limpia();
  doc->EscribeLineaIzquierda({"Zona", "Clima"}, {"0.5", "0.5"});
  EXPECT_EQ(veces("rect"), 0);
  EXPECT_NEAR(g_->texto("Zona")->v[0], kM + 0.5f * kCm + 0.1f * kCm, 1e-3);
  EXPECT_NEAR(g_->texto("Clima")->v[0], kM + 0.5f * kCm + 0.5f * kWp + 0.1f * kCm, 1e-3);
  EXPECT_EQ(g_->de("setfont").at(0).v[1], 10);
  g_->limpia();
  const float y2 = doc->lineaActual;
  doc->EscribeTexto("Zona: ", "D3", 2);
  EXPECT_NEAR(g_->texto("Zona: D3")->v[0], 2 * kCm, 1e-3);
  EXPECT_NEAR(doc->lineaActual, y2 - 22.672f, 1e-3);
  g_->limpia();
  doc->EscribeLeyenda("Calefacción", 1, 0, 0);
  EXPECT_NEAR(g_->de("rect").at(0).v[2], 0.25f * kCm, 1e-3);
  EXPECT_NEAR(g_->texto("Calefacción")->v[0], kM + kCm + 0.1f * kCm, 1e-3);
}

// ---- Description tables ----

TEST_F(DocumentoPDFTest, MaterialesPorPropiedadesOResistencia) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = kPrimera;
  doc->EscribeTituloMateriales();
  // The heading 1.5 cm down, the header 1.5 cm under it.
  EXPECT_NEAR(g_->texto("Materiales")->v[1], kPrimera - 1.5f * kCm + 0.2f * kCm, 1e-3);
  const float yCab = kPrimera - 3 * kCm;
  EXPECT_NEAR(g_->de("rect").back().v[1], yCab, 1e-3);
  EXPECT_NEAR(g_->texto("(m²sPa/kg)")->v[1], yCab + 0.1f * kCm, 1e-3);
  struct Caso {
    ListaCadenas valores;
    std::vector<float> guiones;  // left boundaries of the columns showing "-"
  } casos[] = {
      {{"Ladrillo", "PROPIEDADES", "0,85", "1800", "1000", "10", "0,00", "SI"}, {4.25f}},
      {{"Cámara", "RESISTENCIA", "", "", "", "", "0,18", "--"}, {9.2f, 7.55f, 5.9f, 2.6f}},
  };
  const float bordes[] = {9.2f, 7.55f, 5.9f, 4.25f, 2.6f, 0.75f};
  float yFila = yCab;
  for (const auto& c : casos) {
    yFila -= 0.8f * kCm;
    g_->limpia();
    doc->EscribeMaterial(c.valores);
    std::vector<float> vistos;
    for (const auto& l : g_->de("show_xy"))
      if (l.texto == "-")
        for (int i = 0; i < 5; ++i)
          if (l.v[0] > kR - bordes[i] * kCm && l.v[0] < kR - bordes[i + 1] * kCm) vistos.push_back(bordes[i]);
    EXPECT_EQ(vistos, c.guiones) << c.valores[0];
    EXPECT_NEAR(g_->texto(c.valores[0])->v[0], kL + 0.1f * kCm, 1e-3);
    EXPECT_NEAR(g_->texto(c.valores[0])->v[1], yFila + 0.3f * kCm, 1e-2);
    // The justification is centred in the last column.
    const auto* just = g_->texto(c.valores[7]);
    ASSERT_NE(just, nullptr);
    EXPECT_GT(just->v[0], kR - 0.75f * kCm);
  }
  ASSERT_NE(g_->texto("0,18"), nullptr);  // resistance centred under "R"
  EXPECT_GT(g_->texto("0,18")->v[0], kR - 4.25f * kCm);
  EXPECT_LT(g_->texto("0,18")->v[0], kR - 2.6f * kCm);
}

TEST_F(DocumentoPDFTest, NombreDeAcristalamientosYMarcos) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = kPrimera;
  doc->EscribeTituloAcristalamientos();
  g_->limpia();
  doc->EscribeAcristalamiento({" -- ", "Doble 4-6-4", "3,3", "0,75", "SI"});
  doc->EscribeAcristalamiento({"Simple", "ignorado", "5,7", "0,85", "NO"});
  doc->EscribeAcristalamiento({});
  EXPECT_NE(g_->texto(" -- Doble 4-6-4"), nullptr);
  EXPECT_NE(g_->texto("Simple"), nullptr);
  EXPECT_EQ(g_->texto("ignorado"), nullptr);
  EXPECT_EQ(veces("rect"), 2);  // the empty list writes no row
  EXPECT_NEAR(g_->texto("3,3")->v[0], kR - 3.5f * kCm - 0.2f * kCm - g_->stringwidth("3,3", doc->fuente, 8), 1e-2);
  doc->EscribeTituloMarcos();
  g_->limpia();
  // A long word fills its cell's first line and goes on whole on the second; after " -- "
  // the first line holds less.
  const std::string largo(100, 'x');
  doc->EscribeMarco({largo, "", "2,2", "SI"});
  doc->EscribeMarco({" -- ", largo, "2,2", "SI"});
  const auto celdas = g_->de("show_xy");
  ASSERT_EQ(celdas.size(), 8u);
  EXPECT_EQ(celdas[0].texto + celdas[1].texto, largo);
  EXPECT_GT(celdas[0].v[1], celdas[1].v[1]) << "the second line under the first";
  EXPECT_EQ(celdas[2].texto, "2,2");
  ASSERT_EQ(celdas[4].texto.rfind(" -- x", 0), 0u);
  EXPECT_EQ(celdas[4].texto.substr(4) + celdas[5].texto, largo);
  EXPECT_LT(celdas[4].texto.size() - 4, celdas[0].texto.size());
}

TEST_F(DocumentoPDFTest, SaltoDePaginaRepiteLaCabecera) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeTituloEspacios();
  EXPECT_NE(g_->texto("DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA"), nullptr);
  EXPECT_NEAR(g_->texto("Espacios")->v[1], 842 - 6.3f * kCm + 0.2f * kCm, 1e-3);
  EXPECT_NEAR(g_->de("rect").back().v[1], 842 - 8.1f * kCm, 1e-3);
  // A row whose position is just below the limit goes under a repeated header.
  doc->lineaActual = 168.2f;
  doc->ultimaLinea = 168.2f + 0.8f * kCm;
  g_->limpia();
  doc->EscribeEspacio({"E1", "P1", "Residencial", "1", "20,0", "2,7"});
  EXPECT_EQ(veces("begin_page"), 1);
  EXPECT_EQ(vecesTexto("Multiplicador"), 1);
  const auto rects = g_->de("rect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_NEAR(rects[0].v[1], kPrimera, 1e-3);
  EXPECT_NEAR(rects[1].v[1], kPrimera - 0.8f * kCm, 1e-3);
  EXPECT_NEAR(rects[1].v[2], kAnchoT, 1e-3);
  EXPECT_NEAR(g_->texto("E1")->v[1], kPrimera - 0.5f * kCm, 1e-3);
  // Centred, right, left: orientation centred, area right, name left.
  EXPECT_NEAR(g_->texto("E1")->v[0], kL + 0.1f * kCm, 1e-3);

  // A section heading after a break lies 4 cm below the top, its header 1.5 cm lower.
  doc->lineaActual = 160;
  g_->limpia();
  doc->EscribeTituloHuecos();
  EXPECT_EQ(veces("begin_page"), 1);
  EXPECT_NEAR(g_->texto("Huecos")->v[1], 842 - 4 * kCm + 0.2f * kCm, 1e-3);
  EXPECT_NE(g_->texto("1.2. "), nullptr);
  EXPECT_NEAR(g_->de("rect").back().v[1], 842 - 5.5f * kCm, 1e-3);
  EXPECT_EQ(verticales(), 5);  // six columns
}

TEST_F(DocumentoPDFTest, CerramientoQueCruzaElLimite) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = kPrimera;
  doc->EscribeTituloComposicion();
  // Put the closure's first row two rows above the bottom limit.
  const float y0 = kLimite + 1 + 1.6f * kCm;
  doc->ultimaLinea = y0 + 0.8f * kCm;
  doc->lineaActual = 300;
  g_->limpia();
  doc->EscribeCerramiento({"Muro", "0,45", "250"}, {"Ladrillo", "Aislante", "Yeso", "Revoco"},
                          {"0,115", "0,04", "0,015", "0,02"});
  // Rows at y0, y0 - 0.8 and y0 - 1.6 (1 point above the limit); the fourth breaks.
  EXPECT_EQ(veces("begin_page"), 1);
  EXPECT_EQ(vecesTexto("Muro"), 2);
  EXPECT_EQ(vecesTexto("0,45"), 2);
  EXPECT_EQ(vecesTexto("Material"), 1);
  const auto r = rayas(kL, kL + kAnchoT);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0], y0 - 2 * 0.8f * kCm, 1e-2);            // bottom of the third row
  const float yNueva = kPrimera - 0.8f * kCm;                // under the repeated header
  EXPECT_NEAR(g_->texto("Revoco")->v[1], yNueva + 0.3f * kCm, 1e-2);
  EXPECT_NEAR(r[1], yNueva, 1e-2);
  EXPECT_NEAR(doc->ultimaLinea, yNueva, 1e-2);
  EXPECT_EQ(verticales(), 4 * 6 + 4);  // six per layer, four in the repeated header

  // No layers: the cells without rules, the closing rule on the row's top edge.
  g_->limpia();
  doc->EscribeCerramiento({"Vacio", "1,0", "10"}, {}, {});
  EXPECT_EQ(verticales(), 0);
  EXPECT_NEAR(rayas(kL, kL + kAnchoT).at(0), yNueva, 1e-2);
  EXPECT_NEAR(g_->texto("Vacio")->v[1], yNueva - 0.8f * kCm + 0.3f * kCm, 1e-2);
}

// A closure's name or a layer's material too wide for its column goes on two lines of its
// row, whole words, instead of losing its end.
TEST_F(DocumentoPDFTest, NombresLargosDeLaComposicionEnDosLineas) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = kPrimera;
  doc->EscribeTituloComposicion();
  g_->limpia();
  const std::string nombre = "C01 Cubierta plana invertida con acabado de grava";
  const std::string material = "Mortero de cemento o cal para albañilería y para revoco o enlucido";
  doc->EscribeCerramiento({nombre, "0,45", "250"}, {material, "Yeso"}, {"0,02", "0,015"});
  const float yFila = doc->ultimaLinea + 0.8f * kCm + 0.3f * kCm;  // the block's first row
  for (const std::string& largo : {nombre, material}) {
    SCOPED_TRACE(largo);
    EXPECT_EQ(vecesTexto(largo), 0);
    std::vector<PDFGrabador::Llamada> partes;
    for (const auto& l : g_->de("show_xy"))
      if (!l.texto.empty() && largo.find(l.texto) != std::string::npos && l.texto != "Yeso") partes.push_back(l);
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_EQ(partes[0].texto + " " + partes[1].texto, largo);
    EXPECT_NEAR(partes[0].v[1], yFila + 0.18f * kCm, 1e-2);
    EXPECT_NEAR(partes[1].v[1], yFila - 0.14f * kCm, 1e-2);
    EXPECT_NEAR(partes[0].v[0], partes[1].v[0], 1e-3);
  }
  // A name that fits keeps its one line.
  EXPECT_NEAR(g_->texto("Yeso")->v[1], yFila - 0.8f * kCm, 1e-2);
}

TEST_F(DocumentoPDFTest, CapituloDescriptivoEnElFichero) {
  ponEdicion(1, 0);
  const std::string ruta = documento("descripcion");
  {
    DocumentoPDF doc;
    ASSERT_TRUE(doc.Abre(ruta));
    doc.EscribePortada({"Casa", "Informe de Demanda"});
    doc.NuevaPagina();
    doc.EscribeTituloEspacios();
    for (int i = 0; i < 30; ++i) doc.EscribeEspacio({"E" + std::to_string(i), "P1", "Residencial", "1", "20,0", "2,7"});
    doc.EscribeTituloExteriores();
    doc.EscribeCerramientoExterior({"M1", "Muro", "E1", "Medio", "12,0", "N"});
    doc.EscribeTituloTerreno();
    doc.EscribeCerramientoTerreno({"S1", "Solera", "E1", "50,0"});
    doc.EscribeTituloInteriores();
    doc.EscribeCerramientoInterior({"T1", "Tabique", "E1", "8,0", "Horizontal"});
    doc.EscribeTituloObstaculos();
    doc.EscribeObstaculo({"V1", "0,10", "0,50", "0,00", "0,00"});
    doc.EscribeTituloLamas();
    doc.EscribeLama({"V1", "Horizontal", "0,10", "0,10", "45"});
    doc.FinPagina();
    ASSERT_TRUE(doc.Cierra());
  }
  const std::string t = hp::Texto(ruta);
  for (const char* s : {"1.2. Cerramientos exteriores", "1.3. Cerramientos en contacto con el terreno",
                        "1.4. Cerramientos interiores", "1.4.1 Obstáculos de fachada", "1.4.2 Lamas", "TipoLama",
                        "Sal. Der.", "E29", "Página: 2", "Hovnar: Informe de Demanda"})
    EXPECT_NE(t.find(s), std::string::npos) << s;
  // "1. DESCRIPCIÓN..." with its sections 1.1 to 1.4.
  EXPECT_NE(t.find("1. DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA"), std::string::npos);
  // Cover; 19 space rows; 11 more with three sections; the obstacles break to a fourth.
  EXPECT_EQ(hp::Paginas(ruta), 4);
}

#include "reports/DocumentoPDFTarvo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"

namespace fs = std::filesystem;
namespace hp = herramientaspdf;

namespace {

constexpr float kCm = 28.34f;
constexpr float kPrimeraLinea = 705.968f;
constexpr float kAltoLinea = 22.672f;
constexpr float kMargenTabla = 86.1536f;
constexpr float kAnchoTabla = 422.6928f;

class DocumentoPDFTarvoTest : public EntornoInforme {
 protected:
  // A layout drawing through a recorder; the recorder stays owned by the layout.
  std::unique_ptr<DocumentoPDFTarvo> nuevo() {
    auto g = std::make_unique<PDFGrabador>();
    grabador_ = g.get();
    return std::make_unique<DocumentoPDFTarvo>(std::move(g));
  }
  std::string documento(const std::string& nombre) { return dir_ + "documentos/" + nombre + ".pdf"; }

  PDFGrabador* grabador_ = nullptr;
};

std::vector<std::string> textos(const PDFGrabador& g) {
  std::vector<std::string> r;
  for (const auto& l : g.de("show_xy")) r.push_back(l.texto);
  return r;
}

}  // namespace

TEST_F(DocumentoPDFTarvoTest, InformacionDelDocumentoSegunEdicionEIdioma) {
  struct Caso {
    int edicion, idioma;
    std::vector<std::string> info;
  } casos[] = {
      {0, 0, {"Title=TARVO", "Creator=TARVO"}},
      {0, 2, {"Title=PLOX_KW", "Creator=PLOX_KW"}},
      {1, 1, {"Title=Hovnar", "Creator=HOVNAR"}},
      {4, 0, {"Title=Limitación de demanda energética", "Creator=BRIMSEL_V"}},
      {7, 0, {"Title=Comportamiento Térmico de Carpinterias y Acristalamientos", "Creator=DUSKAREL"}},
      {8, 0, {}},
      {9, 2, {}},
      {10, 0, {}},
  };
  for (const auto& c : casos) {
    ponEdicion(c.edicion, c.idioma);
    auto doc = nuevo();
    ASSERT_TRUE(doc->Abre("info"));
    auto esperado = c.info;
    esperado.push_back("Author=Suite energética");
    std::vector<std::string> visto;
    for (const auto& l : grabador_->de("set_info")) visto.push_back(l.texto);
    EXPECT_EQ(visto, esperado) << "edición " << c.edicion << ", idioma " << c.idioma;
  }

  // The settings of the installation replace the neutral texts.
  // config.ini is Windows-1252.
  escribeConfiguracion("AUTOR-INFORMES = \"Estudio P\xE9rez\"\r\nCREADOR-INFORMES-REGIONAL = \"Consultora\"\r\n");
  ponEdicion(0, 2);
  {
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("regional"));
    doc.NuevaPagina();
    doc.FinPagina();
    ASSERT_TRUE(doc.Cierra());
  }
  EXPECT_EQ(hp::Info(documento("regional"), "Title"), "PLOX_KW");
  EXPECT_EQ(hp::Info(documento("regional"), "Creator"), "Consultora");
  EXPECT_EQ(hp::Info(documento("regional"), "Author"), "Estudio Pérez");

  ponEdicion(4, 0);
  {
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("certificacion"));
    doc.NuevaPagina();
    ASSERT_TRUE(doc.Cierra());
  }
  EXPECT_EQ(hp::Info(documento("certificacion"), "Title"), "Limitación de demanda energética");
  EXPECT_EQ(hp::Info(documento("certificacion"), "Creator"), "BRIMSEL_V");
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(DocumentoPDFTarvoTest, FicheroQueNoSePuedeCrearAvisaYNoDejaNada) {
  const std::string aviso = "No se puede crear la documentación. Puede ser que el fichero ya este abierto\n";
  escribeConfiguracion("", "sin-carpeta");
  {
    DocumentoPDFTarvo doc;
    EXPECT_FALSE(doc.Abre("informe"));
  }
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, aviso);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  EXPECT_EQ(sumidero_->mensajes[0].icono, mensajes::Icono::Informacion);
  EXPECT_FALSE(fs::exists(dir_ + "sin-carpeta"));

  // A project name cannot lead the report out of the documents folder.
  escribeConfiguracion("");
  sumidero_->limpia();
  for (const char* nombre : {"../fuera", "/tmp/fuera", "sub/../../fuera"}) {
    DocumentoPDFTarvo doc;
    EXPECT_FALSE(doc.Abre(nombre)) << nombre;
  }
  EXPECT_EQ(sumidero_->mensajes.size(), 3u);
  EXPECT_FALSE(fs::exists(dir_ + "fuera.pdf"));
  EXPECT_TRUE(fs::is_empty(dir_ + "documentos"));
}

// A heading never stands alone at a page's foot: where its first three rows would not
// fit under it, it opens the next page; with room for them it stays.
TEST_F(DocumentoPDFTarvoTest, UnTituloSinSitioParaSusFilasPasaALaPaginaSiguiente) {
  struct Caso {
    float filasLibres;  // rows of room above the page's lower limit before the heading
    bool salta;
  };
  for (const Caso& c : {Caso{2.5f, true}, Caso{3.5f, true}, Caso{4.5f, false}}) {
    SCOPED_TRACE(c.filasLibres);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->lineaActual = doc->limiteInferior + c.filasLibres * kAltoLinea;
    grabador_->limpia();
    doc->EscribeTitulo("Iluminación", 0);
    doc->DibujaLineaHorizontal();  // its first row
    EXPECT_EQ(grabador_->de("end_page").size(), c.salta ? 1u : 0u);
    const auto* t = grabador_->texto("1. Iluminación");
    ASSERT_NE(t, nullptr);
    const float linea = c.salta ? kPrimeraLinea : doc->limiteInferior + (c.filasLibres - 1) * kAltoLinea;
    EXPECT_NEAR(t->v[1], linea + 0.2 * kCm, 1e-3);
  }
}

// A paragraph that reaches the foot of a page goes on at the top of the next, under its
// header, and what follows it comes under it there: no line is lost under the foot or
// printed over the header.
TEST_F(DocumentoPDFTarvoTest, UnParrafoQueLlegaAlPieSigueEnLaPaginaSiguiente) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->lineaActual = doc->limiteInferior + 12;
  doc->ultimaLinea = doc->lineaActual;
  grabador_->limpia();
  doc->EscribeParrafo("uno dos tres", 8);
  doc->EscribeParrafo("cuatro cinco", 8);
  doc->EscribeFilaTabla({"Bomba"}, {"1"}, {"Normal"});
  ASSERT_EQ(grabador_->de("end_page").size(), 1u);
  const auto* primera = grabador_->texto("uno dos tres");
  const auto* segunda = grabador_->texto("cuatro cinco");
  const auto* fila = grabador_->texto("Bomba");
  ASSERT_TRUE(primera && segunda && fila);
  // The first line fits above the foot; the second opens the next page under the header.
  EXPECT_GT(primera->v[1], doc->limiteInferior);
  EXPECT_LE(segunda->v[1], kPrimeraLinea);
  EXPECT_GT(segunda->v[1], kPrimeraLinea - 3 * kAltoLinea);
  EXPECT_LT(fila->v[1], segunda->v[1]);
}

// What comes after a heading decides its page: a page ended right under it carries it to
// the top of the next (a chapter whose first element begins its own page); anything
// written under it, or no page following, leaves it where it was placed.
TEST_F(DocumentoPDFTarvoTest, UnTituloAlPieDeUnaPaginaQueTerminaPasaALaSiguiente) {
  struct Caso {
    const char* nombre;
    bool filaDebajo;
    bool otraPagina;
    int paginaDelTitulo;  // 0: the first page, 1: the next
  };
  for (const Caso& c : {Caso{"nueva pagina", false, true, 1}, Caso{"fila y nueva pagina", true, true, 0},
                        Caso{"cierre", false, false, 0}}) {
    SCOPED_TRACE(c.nombre);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->lineaActual = doc->limiteInferior + 6 * kAltoLinea;
    grabador_->limpia();
    doc->EscribeTitulo("Equipos", 0);
    if (c.filaDebajo) doc->EscribeFilaTabla({"Nombre"}, {"1"}, {"Black"});
    doc->FinPagina();
    if (c.otraPagina) {
      doc->NuevaPagina();
      doc->EscribeFilaTabla({"Bomba"}, {"1"}, {"Normal"});
    }
    doc->Cierra();
    // Which page the heading was shown on: the number of page ends recorded before it.
    int pagina = -1, finales = 0;
    for (const auto& l : grabador_->llamadas) {
      if (l.op == "end_page") ++finales;
      if (l.op == "show_xy" && l.texto == "1. Equipos") pagina = finales;
    }
    EXPECT_EQ(pagina, c.paginaDelTitulo);
    ASSERT_NE(grabador_->texto("1. Equipos"), nullptr);
    const float linea = c.paginaDelTitulo == 1 ? kPrimeraLinea : doc->limiteInferior + 5 * kAltoLinea;
    EXPECT_NEAR(grabador_->texto("1. Equipos")->v[1], linea + 0.2 * kCm, 1e-3);
  }
}

namespace {

// Where a text was shown: the page (page ends recorded before it) and its base line.
struct Lugar {
  int pagina = -1;
  float y = 0;
};
std::vector<Lugar> lugares(const PDFGrabador& g, const std::string& texto) {
  std::vector<Lugar> r;
  int finales = 0;
  for (const auto& l : g.llamadas) {
    if (l.op == "end_page") ++finales;
    if (l.op == "show_xy" && l.texto == texto) r.push_back({finales, l.v[1]});
  }
  return r;
}
// Rules across the table (from its left edge to its right one) on each page, by ordinate.
std::vector<std::vector<float>> rayasTabla(const PDFGrabador& g) {
  std::vector<std::vector<float>> r(1);
  const auto& ll = g.llamadas;
  for (size_t i = 0; i + 1 < ll.size(); ++i) {
    if (ll[i].op == "end_page") r.emplace_back();
    if (ll[i].op == "moveto" && ll[i + 1].op == "lineto" && std::abs(ll[i].v[0] - kMargenTabla) < 1e-3 &&
        std::abs(ll[i + 1].v[0] - (kMargenTabla + kAnchoTabla)) < 1e-3 && std::abs(ll[i].v[1] - ll[i + 1].v[1]) < 1e-3)
      r.back().push_back(ll[i].v[1]);
  }
  return r;
}

// A table of small rows closed by rules, as the terminal units print theirs: its header
// row "Nombre", then rows "fila 1" .. "fila n".
void tablaPequena(DocumentoPDFTarvo& doc, int filas) {
  doc.EmpiezaTabla(1);
  doc.DibujaLineaHorizontal();
  doc.EscribeFilaTablaPequena({"Nombre", "Unidad"}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
  doc.DibujaLineaHorizontal();
  for (int i = 1; i <= filas; ++i) {
    doc.EscribeFilaTablaPequena({"fila " + std::to_string(i), "1.00"}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
    doc.DibujaLineaHorizontal();
  }
  doc.BajaLinea();
  doc.TerminaTabla();
}

}  // namespace

// A table that fits a page is never split: with room for it, it stays under the current
// line; without, it begins the next page and takes its heading along.
TEST_F(DocumentoPDFTarvoTest, UnaTablaQueCabeEnUnaPaginaNoSeParte) {
  struct Caso {
    const char* nombre;
    float filasLibres;  // rows of room above the page's lower limit before the heading
    int filas;
    int pagina;  // of the heading and every row
  };
  for (const Caso& c : {Caso{"cabe aquí", 12, 6, 0}, Caso{"pasa entera a la siguiente", 5, 8, 1}}) {
    SCOPED_TRACE(c.nombre);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->EscribeFilaTabla({"antes"}, {"1"}, {"Normal"});
    doc->lineaActual = doc->ultimaLinea = doc->limiteInferior + c.filasLibres * kAltoLinea;
    grabador_->limpia();
    doc->EscribeTitulo("Unidades terminales", 0);
    tablaPequena(*doc, c.filas);
    doc->Cierra();
    ASSERT_EQ(lugares(*grabador_, "1. Unidades terminales").size(), 1u);
    EXPECT_EQ(lugares(*grabador_, "1. Unidades terminales")[0].pagina, c.pagina);
    EXPECT_EQ(lugares(*grabador_, "Nombre").size(), 1u);
    for (int i = 1; i <= c.filas; ++i) {
      const auto fila = lugares(*grabador_, "fila " + std::to_string(i));
      ASSERT_EQ(fila.size(), 1u) << i;
      EXPECT_EQ(fila[0].pagina, c.pagina) << i;
    }
    // On the next page the heading is the page's first line, the table right under it.
    if (c.pagina == 1) {
      EXPECT_NEAR(lugares(*grabador_, "1. Unidades terminales")[0].y, kPrimeraLinea + 0.2 * kCm, 1e-3);
      EXPECT_NEAR(lugares(*grabador_, "Nombre")[0].y, kPrimeraLinea - 1.5 * kAltoLinea, 1e-3);
    }
  }
}

// A table longer than a page begins where it is; on each page it runs on to, the last row
// of the page is closed by a rule at its lower edge, and the header row comes again at the
// top, closed above.
TEST_F(DocumentoPDFTarvoTest, UnaTablaMasLargaQueUnaPaginaRepiteSuCabeceraYCierraSuBorde) {
  auto doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  doc->EscribeTitulo("Equipos", 0);
  tablaPequena(*doc, 40);
  doc->Cierra();
  const auto cabeceras = lugares(*grabador_, "Nombre");
  ASSERT_EQ(cabeceras.size(), 2u);
  EXPECT_EQ(cabeceras[0].pagina, 0);
  EXPECT_EQ(cabeceras[1].pagina, 1);
  EXPECT_EQ(lugares(*grabador_, "1. Equipos")[0].pagina, 0);
  // The rows in order, each once, the first page's lowest above the page's lower limit.
  int ultimaDeLaPrimera = 0;
  for (int i = 1; i <= 40; ++i) {
    const auto fila = lugares(*grabador_, "fila " + std::to_string(i));
    ASSERT_EQ(fila.size(), 1u) << i;
    if (fila[0].pagina == 0) ultimaDeLaPrimera = i;
    else EXPECT_LT(fila[0].y, cabeceras[1].y) << i;
  }
  ASSERT_GT(ultimaDeLaPrimera, 10);
  ASSERT_LT(ultimaDeLaPrimera, 40);
  const float yUltima = lugares(*grabador_, "fila " + std::to_string(ultimaDeLaPrimera))[0].y;
  EXPECT_GE(yUltima, 155.87f - kAltoLinea);
  const auto rayas = rayasTabla(*grabador_);
  ASSERT_GE(rayas.size(), 2u);
  // Closed at the first page's foot: a rule at the lower edge of its last row (0.2 cm under
  // its text).
  EXPECT_NEAR(*std::min_element(rayas[0].begin(), rayas[0].end()), yUltima - 0.2 * kCm, 1e-3);
  // Closed over the repeated header at the top of the next.
  EXPECT_NEAR(*std::max_element(rayas[1].begin(), rayas[1].end()), cabeceras[1].y + kAltoLinea - 0.2 * kCm, 1e-3);
  EXPECT_NEAR(cabeceras[1].y, kPrimeraLinea, 1e-3);
}

// An element that begins its own page (the heat pumps print so) is still one table: its
// heading goes with it, no blank page is left, and a longer one repeats its header.
TEST_F(DocumentoPDFTarvoTest, UnaTablaQueEmpiezaSuPropiaPaginaNoDejaUnaEnBlanco) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeFilaTabla({"antes"}, {"1"}, {"Normal"});
  grabador_->limpia();
  doc->EscribeTitulo("Equipos", 0);
  doc->EmpiezaTabla(1);
  doc->FinPagina();
  doc->NuevaPagina();
  doc->EscribeFilaTabla({"Nombre", "Bomba"}, {"0.4", "0.6"}, {"Black", "Normal"});
  for (int i = 1; i <= 30; ++i) doc->EscribeFilaTabla({"fila " + std::to_string(i)}, {"1"}, {"Normal"});
  doc->TerminaTabla();
  doc->Cierra();
  EXPECT_EQ(lugares(*grabador_, "1. Equipos")[0].pagina, 1);
  const auto cabeceras = lugares(*grabador_, "Nombre");
  ASSERT_EQ(cabeceras.size(), 2u);
  EXPECT_EQ(cabeceras[0].pagina, 1);
  EXPECT_EQ(cabeceras[1].pagina, 2);
  EXPECT_EQ(lugares(*grabador_, "fila 30")[0].pagina, 2);
}

// A note that fits a page is never split: where its lines would run past the foot, it
// begins the next page whole.
TEST_F(DocumentoPDFTarvoTest, UnaNotaQueCabeEnUnaPaginaNoSeParte) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeFilaTabla({"antes"}, {"1"}, {"Normal"});
  doc->lineaActual = doc->ultimaLinea = doc->limiteInferior + 20;
  grabador_->limpia();
  std::string nota;
  for (int i = 0; i < 60; ++i) nota += "palabra ";
  doc->EscribeParrafo(nota + "fin", 8);
  doc->Cierra();
  // Its lines by page: none on the first, all of them (three or more) on the next.
  int paginas[3] = {0, 0, 0};
  int finales = 0;
  for (const auto& l : grabador_->llamadas) {
    if (l.op == "end_page") ++finales;
    if (l.op == "show_xy" && l.texto.rfind("palabra", 0) == 0) ++paginas[std::min(finales, 2)];
  }
  EXPECT_EQ(paginas[0], 0);
  EXPECT_GE(paginas[1], 3);
  EXPECT_EQ(paginas[2], 0);
}

// A heading keeps clear of what is drawn above it: under a table closed at its last rule,
// or a note's last line, its capitals stand at least 0.7 of a row lower.
TEST_F(DocumentoPDFTarvoTest, UnTituloNoTocaLoQueTieneEncima) {
  auto doc = nuevo();
  doc->NuevaPagina();
  // A table closed at its rule, and the line left at that rule, as the closures' tables do.
  doc->EscribeFilaTablaPequena({"Cerramiento"}, {"1"}, {"Normal"}, 1.0f);
  doc->DibujaLineaHorizontal();
  const float borde = doc->lineaActual + kAltoLinea - 0.2f * kCm;
  doc->lineaActual = borde;
  doc->EscribeTitulo("Cerramientos semitransparentes", 1);
  doc->DibujaLineaHorizontal();
  const auto* t = grabador_->texto("0.1. Cerramientos semitransparentes");
  ASSERT_NE(t, nullptr);
  EXPECT_LE(t->v[1] + 10, borde - 0.7 * kAltoLinea + 1e-3);
  // Under a table row as the rows leave the line, the heading stands where it always did.
  const float y = doc->lineaActual;
  doc->EscribeFilaTabla({"fila"}, {"1"}, {"Normal"});
  doc->EscribeTitulo("Huecos", 1);
  doc->DibujaLineaHorizontal();
  EXPECT_NEAR(grabador_->texto("0.2. Huecos")->v[1], y - 2 * kAltoLinea + 0.2 * kCm, 1e-3);
}

TEST_F(DocumentoPDFTarvoTest, TitulosNumeradosYContadoresQueRecomienzan) {
  auto doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  doc->EscribeTitulo("A", 0);
  doc->EscribeTitulo("B", 1);
  doc->EscribeTitulo("C", 2);
  doc->EscribeTitulo("D", 2);
  doc->EscribeTitulo("E", 1);
  doc->EscribeTitulo("F", 0);
  doc->EscribeTitulo("G", 1);
  doc->DibujaLineaHorizontal();  // something under the last heading draws it
  EXPECT_EQ(textos(*grabador_), (std::vector<std::string>{"1. A", "1.1. B", "1.1.1 C", "1.1.2 D", "1.2. E", "2. F", "2.1. G"}));

  // The rule under a chapter is 2 wide, under a section 1; the text stands 0.2 cm above it.
  grabador_->limpia();
  const float y = doc->lineaActual - kAltoLinea;
  doc->EscribeTitulo("Capítulo", 0);
  doc->DibujaLineaHorizontal();
  const auto anchos = grabador_->de("setlinewidth");
  ASSERT_EQ(anchos.size(), 2u);
  EXPECT_EQ(anchos[0].v[0], 2);
  EXPECT_EQ(anchos[1].v[0], 1);
  const auto* t = grabador_->texto("3. Capítulo");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->v[0], 71.9836 + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(t->v[1], y + 0.2 * kCm, 1e-3);
  EXPECT_NEAR(doc->ultimaLinea, y, 1e-3);
  EXPECT_NEAR(doc->lineaActual, y - 1.5 * kAltoLinea, 1e-3);
  grabador_->limpia();
  doc->EscribeTitulo("Sección", 1);
  doc->DibujaLineaHorizontal();
  EXPECT_EQ(grabador_->de("setlinewidth")[0].v[0], 1);

  // Headings at a position share the counters, leave the position alone and keep the
  // bold font active.
  grabador_->limpia();
  const float linea = doc->lineaActual;
  doc->EscribeTituloEn(*doc->pdf, "H", 0, 100, 400);
  doc->EscribeTituloEn(*doc->pdf, "I", 2, 100, 300);
  EXPECT_EQ(textos(*grabador_), (std::vector<std::string>{"4. H", "4.0.1 I"}));
  const auto rect = grabador_->de("rect");
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_NEAR(rect[0].v[2], 451.0328, 1e-3);
  EXPECT_NEAR(rect[0].v[3], 0.7 * kCm, 1e-3);
  EXPECT_FLOAT_EQ(grabador_->de("setfont").back().v[1], 14);
  EXPECT_EQ(doc->lineaActual, linea);

  // A new document numbers from 1 again.
  auto otro = nuevo();
  otro->NuevaPagina();
  otro->EscribeTitulo("Otro", 0);
  otro->DibujaLineaHorizontal();
  EXPECT_NE(grabador_->texto("1. Otro"), nullptr);
}

TEST_F(DocumentoPDFTarvoTest, SaltoDePaginaPorFilaEImagen) {
  auto doc = nuevo();
  doc->NuevaPagina();
  EXPECT_NEAR(doc->limiteInferior, 155.87, 1e-3);
  EXPECT_NEAR(doc->lineaActual, kPrimeraLinea, 1e-3);

  // At the limit no break; just under it the next row opens a page and is drawn at its top.
  doc->ultimaLinea = 155.87f;
  doc->lineaActual = 150;
  grabador_->limpia();
  doc->EscribeFilaTabla({"a"}, {"1"}, {"Normal"});
  EXPECT_TRUE(grabador_->de("begin_page").empty());

  doc->ultimaLinea = 155.86f;
  doc->lineaActual = 150;
  grabador_->limpia();
  doc->EscribeFilaTabla({"a", "b"}, {"0.5", "0.5"}, {"Normal", "Normal"});
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  EXPECT_NE(grabador_->texto("Página: 2"), nullptr);
  const auto rect = grabador_->de("rect");
  const auto& marco = rect.back();
  EXPECT_NEAR(marco.v[0], kMargenTabla, 1e-3);
  EXPECT_NEAR(marco.v[1], kPrimeraLinea - 0.2 * kCm, 1e-3);
  EXPECT_NEAR(marco.v[2], kAnchoTabla, 1e-3);
  EXPECT_NEAR(marco.v[3], kAltoLinea, 1e-3);
  EXPECT_NEAR(doc->ultimaLinea, kPrimeraLinea - kAltoLinea, 1e-3);

  // Moving the line by hand does not break until a row has recorded it.
  doc->lineaActual = 100;
  EXPECT_FALSE(doc->CompruebaSaltoPagina());

  // Pictures may reach 60 points below the rows' limit.
  const std::string foto = fixture("grande300x400.jpg");  // 40 points high at 0.1
  doc->lineaActual = 135.88f;                              // bottom at 95.88: stays
  grabador_->limpia();
  doc->InsertaImagen(foto, 0.1f);
  ASSERT_EQ(grabador_->de("place_image").size(), 1u);
  EXPECT_TRUE(grabador_->de("begin_page").empty());
  EXPECT_NEAR(grabador_->de("place_image")[0].v[0], 297 - 15, 1e-3);
  EXPECT_NEAR(grabador_->de("place_image")[0].v[1], 95.88, 1e-3);
  EXPECT_NEAR(doc->lineaActual, 95.88 - kAltoLinea, 1e-3);

  doc->lineaActual = 135.86f;  // bottom at 95.86: to the top of a new page
  grabador_->limpia();
  doc->InsertaImagen(foto, 0.1f);
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  const auto im = grabador_->de("place_image").back();
  EXPECT_NEAR(im.v[1], kPrimeraLinea - 40, 1e-3);
  EXPECT_FLOAT_EQ(im.v[2], 0.1f);

  grabador_->limpia();
  const float antes = doc->lineaActual;
  doc->InsertaImagen(dir_ + "no-esta.jpg", 1);
  doc->InsertaImagen(dir_ + "config.ini", 1);  // not a JPEG
  EXPECT_TRUE(grabador_->de("place_image").empty());
  EXPECT_EQ(doc->lineaActual, antes);
}

// Helvetica 8: "M" is 6.664 points wide, "i" 1.776, "ó" 4.448.
TEST_F(DocumentoPDFTarvoTest, TextoAjustadoALaCelda) {
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->fuente = doc->pdf->findfont("Helvetica", "winansi", 0);
  doc->pdf->setfont(doc->fuente, 8);
  const std::string m40(40, 'M');
  struct Caso {
    std::string texto, alineacion;
    float x1, x2;
    std::string visto;  // empty: nothing shown
    float x;
  } casos[] = {
      {m40, "Derecha", 100, 130, "MMMM", 130 - 26.656f - 0.2f * kCm},
      {m40, "Centrado", 100, 130, "MMMM", 115 - 13.328f},
      {m40, "Izquierda", 100, 130, "MMMM", 100 + 0.1f * kCm},
      // A text that fits whole needs no 2-point slack; a cut one does.
      {"MMMM", "Izquierda", 100, 127.5f, "MMMM", 100 + 0.1f * kCm},
      {"MMMMM", "Izquierda", 100, 128, "MMM", 100 + 0.1f * kCm},
      {"MMM", "Centrado", 0, 100, "MMM", 50 - 9.996f},
      {"óóóó", "Derecha", 0, 10, "óó", 10 - 8.896f - 0.2f * kCm},
      {"MMM", "Justificado", 0, 100, "", 0},
      {"M", "Derecha", 50, 50, "", 0},
  };
  for (const auto& c : casos) {
    grabador_->limpia();
    doc->EscribeTextoAlineado(c.texto, c.x1, c.x2, 300, c.alineacion);
    const auto vistos = grabador_->de("show_xy");
    if (c.visto.empty()) {
      EXPECT_TRUE(vistos.empty()) << c.texto << " " << c.alineacion;
      continue;
    }
    ASSERT_EQ(vistos.size(), 1u) << c.texto << " " << c.alineacion;
    EXPECT_EQ(vistos[0].texto, c.visto) << c.alineacion;
    EXPECT_NEAR(vistos[0].v[0], c.x, 1e-3) << c.texto << " " << c.alineacion;
    EXPECT_EQ(vistos[0].v[1], 300);
  }
  grabador_->limpia();
  doc->EscribeTextoCentrado(0, 10, 300, m40);  // never shortened
  ASSERT_EQ(grabador_->de("show_xy").size(), 1u);
  EXPECT_EQ(grabador_->de("show_xy")[0].texto, m40);
  EXPECT_NEAR(grabador_->de("show_xy")[0].v[0], 5 - 133.28, 1e-2);
}

TEST_F(DocumentoPDFTarvoTest, FilasConEstilosYListasIncompletas) {
  auto doc = nuevo();
  doc->NuevaPagina();
  const float y = doc->lineaActual;
  grabador_->limpia();
  doc->EscribeFilaTabla({"Nombre", "Centro", "Derecha", "Izq", "Normal"}, {"0.2", "0.2", "0.2", "0.2", "0.2"},
                        {"Black", "Normal-cnt", "Normal-dch", "Black-Izq", "otra"});
  // Each cell's font: bold for the two Black styles, Helvetica for the rest, all at 8.
  const auto fuentes = grabador_->de("setfont");
  ASSERT_EQ(fuentes.size(), 7u);
  const int normal = doc->pdf->findfont("Helvetica", "winansi", 0);
  const int negrita = doc->pdf->findfont("Helvetica-Bold", "winansi", 0);
  const int esperadas[] = {normal, negrita, normal, normal, negrita, normal, normal};
  for (size_t i = 0; i < fuentes.size(); ++i) EXPECT_EQ(static_cast<int>(fuentes[i].v[0]), esperadas[i]) << i;
  EXPECT_EQ(fuentes.front().v[1], 12);
  EXPECT_EQ(fuentes[1].v[1], 8);
  EXPECT_EQ(fuentes.back().v[1], 12);
  const float celda = 0.2f * kAnchoTabla;
  const auto* centro = grabador_->texto("Centro");
  const auto* derecha = grabador_->texto("Derecha");
  const auto* izq = grabador_->texto("Izq");
  ASSERT_TRUE(centro && derecha && izq);
  const float anchoCentro = doc->pdf->stringwidth("Centro", normal, 8);
  EXPECT_NEAR(centro->v[0], kMargenTabla + 1.5f * celda - anchoCentro / 2, 1e-3);
  EXPECT_NEAR(derecha->v[0], kMargenTabla + 3 * celda - doc->pdf->stringwidth("Derecha", normal, 8) - 0.2 * kCm, 1e-3);
  EXPECT_NEAR(izq->v[0], kMargenTabla + 3 * celda + 0.1 * kCm, 1e-3);
  EXPECT_EQ(izq->v[1], y);
  EXPECT_NEAR(doc->lineaActual, y - kAltoLinea, 1e-3);

  // A width that is no number is a cell 0 wide, either separator is read, and a missing
  // style or width never throws: the cell is plain.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  grabador_->limpia();
  EXPECT_NO_THROW(doc->EscribeFilaTabla({"x", "medio", "sin estilo", "sin ancho"}, {"x", "0.5", "0,25"}, {"Black"}));
  std::vector<float> reglas;
  for (const auto& l : grabador_->de("moveto")) reglas.push_back(l.v[0]);
  ASSERT_EQ(reglas.size(), 4u);
  EXPECT_NEAR(reglas[0], kMargenTabla, 1e-3);
  EXPECT_NEAR(reglas[1], kMargenTabla + 0.5f * kAnchoTabla, 1e-3);
  EXPECT_NEAR(reglas[2], kMargenTabla + 0.75f * kAnchoTabla, 1e-3);
  EXPECT_NEAR(reglas[3], kMargenTabla + 0.75f * kAnchoTabla, 1e-3);
  EXPECT_NE(grabador_->texto("medio"), nullptr);
  EXPECT_NE(grabador_->texto("sin estilo"), nullptr);
  EXPECT_EQ(grabador_->texto("sin ancho"), nullptr);
}

TEST_F(DocumentoPDFTarvoTest, FilasPequenasYAltoDeFilaDeLaEdicion8) {
  ponEdicion(8, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  float y = doc->lineaActual;
  doc->EscribeFilaTabla({"a"}, {"1"}, {"Normal"});
  EXPECT_EQ(grabador_->de("rect").back().v[3], 17);
  EXPECT_NEAR(doc->lineaActual, y - 17, 1e-3);
  y = doc->lineaActual;
  doc->EscribeTitulo("Después", 0);
  doc->DibujaLineaHorizontal();
  EXPECT_NEAR(doc->lineaActual, y - 17 - 1.5 * 17, 1e-3);
  doc->InicializaTabla();
  EXPECT_NEAR(doc->altoLinea, kAltoLinea, 1e-3);
  EXPECT_NEAR(doc->posX, 508.8464, 1e-3);

  ponEdicion(4, 0);
  // A small row 1.5 high: rules from its lower edge, texts 0.2 cm above it, only for this row.
  y = doc->lineaActual;
  grabador_->limpia();
  doc->EscribeFilaTablaPequena({"Título", "valor"}, {"0.5", "0.5"}, {"Black", "Normal"}, 1.5f);
  EXPECT_TRUE(grabador_->de("rect").empty());
  const auto desde = grabador_->de("moveto");
  const auto hasta = grabador_->de("lineto");
  ASSERT_EQ(desde.size(), 4u);
  EXPECT_NEAR(desde[0].v[0], kMargenTabla, 1e-3);
  EXPECT_NEAR(desde[3].v[0], 508.8464, 1e-3);
  EXPECT_NEAR(desde[0].v[1], y, 1e-3);
  EXPECT_NEAR(hasta[0].v[1] - desde[0].v[1], 34.008, 1e-3);
  EXPECT_NEAR(grabador_->texto("valor")->v[1], y + 0.2 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("valor")->v[0], kMargenTabla + 0.5f * kAnchoTabla + 0.1f * kCm, 1e-3);
  EXPECT_NEAR(doc->lineaActual, y - 34.008, 1e-3);
  EXPECT_NEAR(doc->altoLinea, kAltoLinea, 1e-3);

  // A text too wide for its cell at 8 points (a column of the rating table, 0.62 / 6 of
  // its width) is set smaller and shown whole; one that
  // fits keeps its 8 points.
  grabador_->limpia();
  doc->EscribeFilaTablaPequena({"no disponible", "1.0"}, {"0.104", "0.104"}, {"Normal", "Normal"}, 0.75f);
  EXPECT_NE(grabador_->texto("no disponible"), nullptr);
  const auto tamanos = grabador_->de("setfont");
  ASSERT_GE(tamanos.size(), 3u);
  EXPECT_LT(tamanos[tamanos.size() - 3].v[1], 8.0f);
  EXPECT_EQ(tamanos[tamanos.size() - 2].v[1], 8.0f);

  // At factor 1 the rules hang 0.2 cm below the line and the texts stand on it.
  y = doc->lineaActual;
  grabador_->limpia();
  doc->EscribeFilaTablaPequena({"x"}, {"1"}, {"Normal"}, 1);
  EXPECT_NEAR(grabador_->de("moveto")[0].v[1], y - 0.2 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("x")->v[1], y, 1e-3);

  // The horizontal rule closes the row above it.
  y = doc->lineaActual;
  grabador_->limpia();
  doc->DibujaLineaHorizontal();
  const auto m = grabador_->de("moveto"), l = grabador_->de("lineto");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NEAR(m[0].v[0], 71.9836 + 0.5 * kCm, 1e-3);
  EXPECT_NEAR(l[0].v[0], 595 - 71.9836 - 0.5 * kCm, 1e-3);
  EXPECT_NEAR(m[0].v[1], y + kAltoLinea - 0.2 * kCm, 1e-3);
}

TEST_F(DocumentoPDFTarvoTest, CabeceraYPieDeCadaEdicion) {
  struct Caso {
    int edicion, idioma;
    std::vector<std::string> esta, noEsta;
    const char* logo;
    float dx, dy, escala;
    bool cumplimiento = false;
  } casos[] = {
      {4, 0, {"Calificación", "Energética", "Localidad", "Comunidad"}, {" HE-1", "Comuna"}, "logoCa.jpg", -34, -24, 0.11f},
      // The compliance report of the certification edition is headed as the demand
      // edition's, on every page.
      {4, 0, {" HE-1", "Opción", "General"}, {"Calificación", "Energética"}, "logo.jpg", -30, -24, 0.11f, true},
      {0, 0, {" HE-1", "Opción", "General", "Localidad"}, {"Calificación"}, "logo.jpg", -30, -24, 0.11f},
      {0, 2, {"Comuna", "Región"}, {" HE-1", "Localidad", "Comunidad"}, "logoKwelt.jpg", -10, -19, 0.1f},
      {8, 0, {"Localidad"}, {" HE-1", "Calificación"}, "logo.jpg", -30, -24, 0.11f},
  };
  for (const auto& c : casos) {
    ponEdicion(c.edicion, c.idioma);
    auto doc = nuevo();
    if (c.cumplimiento) doc->PonCumplimiento();
    doc->proyecto = "Casa";
    doc->localidad = "Madrid";
    doc->comunidad = "Comunidad de Madrid";
    doc->fecha = "17/12/2026";
    doc->referencia = "081A-00AB";
    // Without its picture the header is drawn without a logo.
    doc->NuevaPagina();
    EXPECT_TRUE(grabador_->de("place_image").empty());
    copiaLogo(c.logo);
    grabador_->limpia();
    doc->NuevaPagina();
    const auto vistos = textos(*grabador_);
    for (const auto& t : c.esta) EXPECT_NE(std::find(vistos.begin(), vistos.end(), t), vistos.end()) << c.edicion << ": " << t;
    for (const auto& t : c.noEsta) EXPECT_EQ(std::find(vistos.begin(), vistos.end(), t), vistos.end()) << c.edicion << ": " << t;
    const auto im = grabador_->de("place_image");
    ASSERT_EQ(im.size(), 1u) << c.logo;
    EXPECT_NEAR(im[0].v[0], 111.6596 + c.dx, 1e-3);
    EXPECT_NEAR(im[0].v[1], 785.32 + c.dy, 1e-3);
    EXPECT_FLOAT_EQ(im[0].v[2], c.escala);
    const auto* pie = grabador_->texto("Página: 2");
    ASSERT_NE(pie, nullptr);
    EXPECT_NEAR(pie->v[0], 474.8384, 1e-3);
    EXPECT_NEAR(pie->v[1], 62.348, 1e-3);
    const auto* ref = grabador_->texto("Ref: 081A-00AB");
    ASSERT_NE(ref, nullptr);
    EXPECT_NEAR(ref->v[0], 269.16, 1e-3);
    const auto* proyecto = grabador_->texto("Casa");
    ASSERT_NE(proyecto, nullptr);
    EXPECT_NEAR(proyecto->v[0], 71.9836 + 5.2 * kCm, 1e-3);
    EXPECT_NEAR(proyecto->v[1], 842 - 2.2 * kCm, 1e-3);
    EXPECT_NE(grabador_->texto("Fecha: 17/12/2026"), nullptr);
    // The body goes on in Helvetica 12.
    EXPECT_EQ(grabador_->de("setfont").back().v[1], 12);
    fs::remove(dir_ + "librerias/" + c.logo);
  }
}

// A whole report as a reader sees it: header, footer with page numbers and reference,
// a table with accented texts, a picture, and rendered pages to look at.
TEST_F(DocumentoPDFTarvoTest, InformeCompletoLegible) {
  ponEdicion(4, 0);
  copiaLogo("logoCa.jpg");
  {
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("completo"));
    doc.proyecto = "Vivienda Ñandú";
    doc.localidad = "Madrid";
    doc.comunidad = "Comunidad de Madrid";
    doc.fecha = "17/12/2026";
    doc.GeneraReferencia();
    doc.NuevaPagina();
    doc.EscribeTitulo("Datos del edificio", 0);
    doc.EscribeTitulo("Envolvente", 1);
    doc.EscribeFilaTabla({"Nombre", "U (W/m²K)", "Área (m²)", "Orientación"}, {"0.5", "0.26", "0.12", "0.12"},
                         {"Black", "Black", "Black", "Black"});
    for (int i = 0; i < 30; ++i)
      doc.EscribeFilaTabla({"Fachada º" + std::to_string(i), "0,45", "12,30", "Sur"}, {"0.5", "0.26", "0.12", "0.12"},
                           {"Normal", "Normal-dch", "Normal-dch", "Normal-cnt"});
    doc.InsertaImagen(fixture("grande300x400.jpg"), 0.5f);
    doc.FinPagina();
    ASSERT_TRUE(doc.Cierra());
  }
  const std::string f = documento("completo");
  const std::string texto = hp::Texto(f);
  for (const char* t : {"1. Datos del edificio", "1.1. Envolvente", "U (W/m²K)", "Fachada º29", "Vivienda Ñandú",
                        "Página: 1", "Página: 2", "Calificación"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(texto, m, std::regex("Ref: [0-9A-F]{4,}-[0-9A-F]{4,}"))) << texto;
  EXPECT_GE(hp::Paginas(f), 2);
  hp::Dibuja(f, dir_ + "completo");
}

TEST(DocumentoPDFTarvoReferencia, DosGruposHexadecimales) {
  // 17 + 12 + 2026 + 14 + 5 = 2074 = 0x81A.
  EXPECT_EQ(DocumentoPDFTarvo::FormaReferencia(17, 12, 2026, 14, 5, 0, 0xAB), "081A-00AB");
  EXPECT_EQ(DocumentoPDFTarvo::FormaReferencia(1, 1, 2026, 0, 0, 59999, 65535), "F24B-FFFF");
}

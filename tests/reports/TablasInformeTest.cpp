// Library chapters, space tables and the checklist.
#include <gtest/gtest.h>

#include <functional>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"

namespace hp = herramientaspdf;

namespace {
constexpr float kCm = 28.34f;
constexpr float kL = 86.1536f;
constexpr float kR = 508.8464f;
constexpr float kAncho = 422.6928f;
constexpr float kAlto = 22.672f;
constexpr float kPrimera = 705.968f;

const ListaCadenas kPorPropiedades = {"Ladrillo", "PROPIEDADES", "0,85", "1800", "1000", "10", "0,00", "SI"};
const ListaCadenas kPorResistencia = {"Cámara", "RESISTENCIA", "", "", "", "", "0,18", "--"};

class TablasInformeTest : public DocumentoGrabado {
 protected:
  // The texts shown since the recorder was last cleared, with their abscissa.
  std::vector<std::pair<std::string, float>> celdas() const {
    std::vector<std::pair<std::string, float>> r;
    for (const auto& l : grabador_->de("show_xy")) r.emplace_back(l.texto, l.v[0]);
    return r;
  }
  // How many "-" cells were shown, and whether one fell in [x1, x2].
  int guiones(float x1, float x2) const {
    int n = 0;
    for (const auto& [t, x] : celdas()) n += t == "-" && x >= x1 && x < x2;
    return n;
  }
};
}  // namespace

TEST_F(TablasInformeTest, MaterialesPorEdicion) {
  struct Caso {
    int edicion, idioma;
    int guionesResistencia;  // "-" cells of a material given by its resistance
    std::pair<float, float> columnaR;
    bool just;
  } casos[] = {
      {0, 0, 4, {4.25f, 2.6f}, true},
      {4, 0, 4, {4.25f, 2.6f}, false},
      {0, 2, 3, {2.5f, 0}, false},
  };
  for (const auto& c : casos) {
    ponEdicion(c.edicion, c.idioma);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->ultimaLinea = kPrimera + 1.5f * kCm;  // the heading on the first line
    grabador_->limpia();
    doc->EscribeCapituloMateriales();
    EXPECT_NEAR(grabador_->texto("0.0.1 Materiales")->v[1], kPrimera + 0.2 * kCm, 1e-3);
    EXPECT_EQ(veces("Just."), c.just ? 1 : 0);
    const float x1 = kR - c.columnaR.first * kCm, x2 = kR - c.columnaR.second * kCm;

    grabador_->limpia();
    doc->EscribeTablaMateriales(kPorPropiedades);
    // Given by its properties: only the resistance is "-".
    EXPECT_EQ(guiones(0, 600), 1) << c.edicion;
    EXPECT_EQ(guiones(x1, x2), 1) << c.edicion;
    EXPECT_EQ(veces("0,85"), 1);
    EXPECT_EQ(veces("SI"), c.just ? 1 : 0);

    grabador_->limpia();
    doc->EscribeTablaMateriales(kPorResistencia);
    EXPECT_EQ(guiones(0, 600), c.guionesResistencia) << c.edicion << "/" << c.idioma;
    EXPECT_EQ(guiones(x1, x2), 0);
    const auto* r = grabador_->texto("0,18");
    ASSERT_NE(r, nullptr);
    EXPECT_GT(r->v[0], x1);
    EXPECT_LT(r->v[0], x2);

    // Rows follow each other 0.8 cm apart below the header.
    EXPECT_NEAR(doc->ultimaLinea, kPrimera - 1.5 * kCm - 2 * kAlto, 1e-3);
    // The material to justify is listed in every edition.
    EXPECT_EQ(doc->justificados, ListaCadenas{"Ladrillo"});
    EXPECT_EQ(doc->tiposJustificados, ListaCadenas{"Material"});
    grabador_->limpia();
    doc->EscribeTablaMateriales({});
    EXPECT_TRUE(grabador_->llamadas.empty());
  }
}

TEST_F(TablasInformeTest, NombreRegionalDeMaterialNoInvadeLaConductividad) {
  ponEdicion(0, 2);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeCapituloMateriales();
  grabador_->limpia();
  ListaCadenas m = kPorPropiedades;
  m[0] = "Mortero de cemento o cal para albañilería y para revoco o enlucido de densidad alta";
  doc->EscribeTablaMateriales(m);
  const auto nombre = grabador_->de("show_xy")[0];
  ASSERT_NE(nombre.texto, m[0]);
  EXPECT_EQ(m[0].rfind(nombre.texto, 0), 0u);
  const float ancho = grabador_->stringwidth(nombre.texto, grabador_->findfont("Helvetica", "winansi", 0), 8);
  EXPECT_LT(nombre.v[0] + ancho, kR - 10 * kCm);
}

TEST_F(TablasInformeTest, VidriosYMarcos) {
  ponEdicion(0, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeCapituloVidrios();
  EXPECT_NE(grabador_->texto("Factor solar"), nullptr);
  doc->EscribeTablaVidrios({"Doble 4-12-4", "2,80", "0,75", "SI"});
  doc->EscribeCapituloMarcos();
  doc->EscribeTablaMarcos({"Madera", "2,20", "SI"});
  doc->EscribeTablaMarcos({"Madera", "2,20", "SI"});  // listed once
  doc->EscribeTablaMarcos({"Aluminio", "5,70", "--"});
  EXPECT_EQ(doc->justificados, (ListaCadenas{"Doble 4-12-4", "Madera"}));
  EXPECT_EQ(doc->tiposJustificados, (ListaCadenas{"Acristalamiento", "Marco"}));
  EXPECT_EQ(veces("Just."), 2);

  // The regional layout: name and U only.
  ponEdicion(0, 2);
  doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeCapituloVidrios();
  grabador_->limpia();
  doc->EscribeTablaVidrios({"Doble 4-12-4", "2,80", "0,75", "--"});
  EXPECT_EQ(textos(), (std::vector<std::string>{"Doble 4-12-4", "2,80"}));
  EXPECT_TRUE(doc->justificados.empty());
}

TEST_F(TablasInformeTest, CerramientoQueCruzaElLimiteSigueEnLaPaginaSiguiente) {
  ponEdicion(0, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeCapituloComposicion();
  // The first row at 210: layers 1 to 3 fit above the limit (155.87), layer 4 does not.
  doc->ultimaLinea = 210 + kAlto;
  grabador_->limpia();
  doc->EscribeTablaCerramientos({"Muro Sur", "0,45", "", "SI"}, {"Capa 1", "Capa 2", "Capa 3", "Capa 4", "Capa 5"},
                                {"0,010", "0,115", "0,040", "0,115", "0,015"});
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  // The name again on the new page says the closure continues there.
  const auto nombres = [&] {
    std::vector<float> y;
    for (const auto& l : grabador_->de("show_xy"))
      if (l.texto == (y.empty() ? "Muro Sur" : "Muro Sur (continuación)")) y.push_back(l.v[1]);
    return y;
  }();
  ASSERT_EQ(nombres.size(), 2u);
  EXPECT_NEAR(nombres[0], 210 + 0.3 * kCm, 1e-3);
  // A rule under the third layer closes the page.
  const auto rayas = this->rayas(kL, kL + kAncho);
  ASSERT_GE(rayas.size(), 2u);
  EXPECT_NEAR(rayas[0], 210 - 2 * kAlto, 1e-3);
  // The new page: the header, then the name and U again beside the fourth layer.
  const float y4 = kPrimera - kAlto;
  EXPECT_NEAR(nombres[1], y4 + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("Capa 4")->v[1], y4 + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("Capa 5")->v[1], y4 - kAlto + 0.3 * kCm, 1e-3);
  EXPECT_EQ(veces("0,45"), 2);
  EXPECT_EQ(veces("Espesor"), 1);
  // The closure ends on its last layer with a rule; no justification outside the regional layout.
  EXPECT_NEAR(rayas.back(), y4 - kAlto, 1e-3);
  EXPECT_NEAR(doc->ultimaLinea, y4 - kAlto, 1e-3);
  EXPECT_TRUE(doc->justificados.empty());

  ponEdicion(0, 2);
  doc->EscribeTablaCerramientos({"Muro Norte", "0,50", "", "SI"}, {}, {});  // no layers: a row of its own
  EXPECT_NEAR(doc->ultimaLinea, y4 - 2 * kAlto, 1e-3);
  EXPECT_EQ(doc->justificados, ListaCadenas{"Muro Norte"});
}

TEST_F(TablasInformeTest, ListaDeComprobacion) {
  ponEdicion(0, 0);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->EscribeCapituloMateriales();
  for (const char* m : {"Ladrillo", "Yeso", "Madera"}) {
    ListaCadenas fila = kPorPropiedades;
    fila[0] = m;
    doc->EscribeTablaMateriales(fila);
  }
  doc->EscribeCapituloMarcos();
  doc->EscribeTablaMarcos({"Madera", "2,20", "SI"});  // named like a material: still a frame to justify
  doc->EscribeTablaMarcos({"Aluminio", "5,70", "SI"});
  grabador_->limpia();
  doc->EscribeListaComprobacion({"Pilar", "Esquina"});
  EXPECT_EQ(grabador_->de("begin_page").size(), 1u);
  EXPECT_EQ(veces("Los parámetros característicos de los siguientes elementos del edificio deben acreditarse en el proyecto"), 1);
  EXPECT_EQ(veces("Material"), 1);
  EXPECT_EQ(veces("Marco"), 1);
  EXPECT_EQ(veces("Madera"), 2);
  EXPECT_EQ(veces("Puentes térmicos"), 1);
  const auto* marco = grabador_->texto("Marco");
  const auto* material = grabador_->texto("Material");
  // Header one row under the introduction, three material rows, then the frames.
  const float y0 = kPrimera - 0.8f * kCm - 19.75f - 2 * kAlto;
  EXPECT_NEAR(material->v[1], y0 + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(marco->v[1], y0 - 3 * kAlto + 0.3 * kCm, 1e-3);
  const auto rayas = this->rayas(kL, kL + kAncho);
  // One rule between the kinds, one closing the elements, one closing the bridges.
  ASSERT_EQ(rayas.size(), 3u);
  EXPECT_NEAR(rayas[0], y0 - 2 * kAlto, 1e-3);
  EXPECT_NEAR(rayas[1], y0 - 4 * kAlto, 1e-3);
  EXPECT_NEAR(grabador_->texto("Puentes térmicos")->v[1], y0 - 5 * kAlto + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("Pilar")->v[1], y0 - 5 * kAlto + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(rayas[2], y0 - 6 * kAlto, 1e-3);

  // Regional, nothing to certify: the two-line introduction, the sentence and the bare header.
  ponEdicion(0, 2);
  doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  doc->EscribeListaComprobacion({});
  EXPECT_EQ(veces("Construcción."), 1);
  EXPECT_EQ(veces("No existen elementos a Certificar."), 1);
  EXPECT_EQ(veces("Tipo"), 1);
  EXPECT_EQ(veces("Nombre"), 1);
  // A bridge to justify suppresses the sentence, though the regional list prints no bridge.
  grabador_->limpia();
  doc->EscribeListaComprobacion({"Pilar"});
  EXPECT_EQ(veces("No existen elementos a Certificar."), 0);
  EXPECT_EQ(veces("Puentes térmicos") + veces("Pilar"), 0);
}

TEST_F(TablasInformeTest, TablaDeEspacios) {
  const ListaCadenas fila = {"P01_E01", "P01", "Residencial", "4", "25,00", "2,70"};
  ponEdicion(0, 2);
  auto doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = 500;
  grabador_->limpia();
  doc->EscribeCapituloEspacios();
  const auto* titulo = grabador_->texto("1. DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA");
  ASSERT_NE(titulo, nullptr);
  EXPECT_NEAR(titulo->v[1], 500 - 1.5 * kCm + 0.2 * kCm, 1e-3);
  EXPECT_EQ(veces("Clase") + veces("higrometría"), 0);
  grabador_->limpia();
  doc->EscribeFilaEspacio(fila);
  EXPECT_EQ(textos(), (std::vector<std::string>{"P01_E01", "P01", "Residencial", "25,00", "2,70"}));

  // Elsewhere six columns, the chapter at the top of the page, and the header repeated
  // at the top of the next page.
  ponEdicion(0, 0);
  doc = nuevo();
  doc->NuevaPagina();
  doc->ultimaLinea = 500;
  grabador_->limpia();
  doc->EscribeCapituloEspacios();
  EXPECT_NEAR(grabador_->texto("1. DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA")->v[1], kPrimera + 0.2 * kCm, 1e-3);
  EXPECT_EQ(veces("higrometría"), 1);
  grabador_->limpia();
  doc->EscribeFilaEspacio(fila);
  EXPECT_EQ(textos(), fila);
  for (int i = 0; i < 30; ++i) doc->EscribeFilaEspacio(fila);
  EXPECT_EQ(grabador_->de("begin_page").size(), 1u);
  EXPECT_EQ(veces("Planta"), 1);
  EXPECT_NEAR(grabador_->texto("Planta")->v[1], kPrimera + 0.3 * kCm, 1e-3);

  // Hygrometry: its header 1.8 cm under the last line, and again on a new page.
  doc->ultimaLinea = doc->lineaActual = 400;
  grabador_->limpia();
  doc->IniciaTablaHigrometria();
  EXPECT_NEAR(grabador_->texto("Nombre")->v[1], 400 - 3.3 * kCm + 0.3 * kCm, 1e-3);
  doc->ultimaLinea = 150;
  grabador_->limpia();
  doc->EscribeFilaHigrometria({"P01_E01", "0,20", "1,50", "-"});
  ASSERT_EQ(grabador_->de("begin_page").size(), 1u);
  EXPECT_NEAR(grabador_->texto("Tasa")->v[1], kPrimera - 1.8 * kCm + 0.3 * kCm, 1e-3);
  EXPECT_NEAR(grabador_->texto("P01_E01")->v[1], kPrimera - 1.8 * kCm - kAlto + 0.3 * kCm, 1e-3);
}

TEST_F(TablasInformeTest, ResultadosPorEspacios) {
  const ListaCadenas nombres = {"E1", "E2"}, areas = {"20,00", "30,00"}, iguales = {"1", "2"}, c1 = {"40,0", "41,0"},
                     c2 = {"80,0", "81,0"}, r1 = {"10,0", "11,0"}, r2 = {"20,0", "21,0"};
  for (int idioma : {0, 2}) {
    ponEdicion(0, idioma);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->EscribeCapituloResultados();
    grabador_->limpia();
    doc->EscribeCapituloResultadosEspacios();
    EXPECT_NE(grabador_->texto("1.1. Resultados por espacios"), nullptr);
    // The band above the column labels: group labels in the regional layout, empty elsewhere.
    EXPECT_EQ(veces("(kWh/m² año)"), idioma == 2 ? 2 : 0);
    EXPECT_EQ(veces("Nº espacios"), idioma == 2 ? 0 : 1);
    const float yCabecera = kPrimera - 3 * kCm - 0.8f * kCm;
    EXPECT_NEAR(grabador_->texto("Espacios")->v[1], yCabecera + 0.3 * kCm, 1e-3);
    grabador_->limpia();
    doc->EscribeTablaResultadosEspacios(nombres, areas, iguales, c1, c2, r1, r2);
    EXPECT_EQ(veces("2"), idioma == 2 ? 0 : 1);
    EXPECT_NEAR(grabador_->texto("E2")->v[1], yCabecera - 2 * kAlto + 0.3 * kCm, 1e-3);
    EXPECT_NEAR(grabador_->texto("21,0")->v[0], kR - 0.2 * kCm - grabador_->stringwidth("21,0", doc->fuente, 8), 1e-2);
    EXPECT_NEAR(doc->lineaActual, yCabecera - 2 * kAlto, 1e-3);
    EXPECT_EQ(doc->ultimaLinea, doc->lineaActual);
  }
}

// The pages and tables as a reader of the file sees them.
TEST_F(TablasInformeTest, InformeLegible) {
  ponEdicion(0, 0);
  const std::string f = documento("tablas");
  {
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("tablas"));
    doc.EscribePortada({"Casa Olmo", "Soria", "Calle Mayor 3", "A. Autora", "B. Evaluador", "a@b.es", "",
                        "Castilla y León", "975000000", "Unifamiliar", ""});
    doc.NuevaPagina();
    doc.EscribeDatosGenerales({"Casa Olmo", "Soria", "Calle Mayor 3", "A. Autora", "B. Evaluador", "a@b.es", "",
                               "Castilla y León", "975000000", "Unifamiliar", ""});
    doc.EscribeConformidad(true, {"80,0", "45,0", "55,0", "45,0"});
    doc.EscribeRequerimientosMinimos({"Muro Sur"}, {"REQUERIMIENTOS MÍNIMOS"}, {": 1,20 > 0,95"});
    doc.ultimaLinea = doc.lineaActual + 1.5f * kCm;  // the report goes on at the top of the new page
    doc.EscribeCapituloMateriales();
    doc.EscribeTablaMateriales(kPorPropiedades);
    doc.EscribeCapituloComposicion();
    doc.EscribeTablaCerramientos({"Muro Sur", "0,45", "", "--"}, {"Ladrillo", "Yeso"}, {"0,115", "0,015"});
    doc.SaltaFila();
    doc.FinPagina();
    doc.NuevaPagina();
    doc.EscribeCapituloEspacios();
    doc.EscribeFilaEspacio({"P01_E01", "P01", "Residencial", "4", "25,00", "2,70"});
    doc.EscribeListaComprobacion({"Pilar"});
    doc.FinPagina();
    ASSERT_TRUE(doc.Cierra());
  }
  const std::string texto = hp::Texto(f);
  for (const char* t : {"Código Técnico de la Edificación", "Proyecto: Casa Olmo", "Comunidad: Castilla y León",
                        "DATOS GENERALES", "El edificio descrito en este informe CUMPLE", "Muro Sur: 1,20 > 0,95",
                        "Materiales", "Ladrillo", "Composición de Cerramientos", "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA",
                        "P01_E01", "Lista de comprobación", "Puentes térmicos", "Pilar", "Página: 4"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_EQ(hp::Paginas(f), 5);
  hp::Dibuja(f, dir_ + "tablas");
}

// A name too long for its cell comes out whole, on two lines of its row, in every table
// that has a name or material column.
TEST_F(TablasInformeTest, NombresLargosEnterosEnDosLineas) {
  const std::string espacio = "Dormitorio principal de la planta alta con baño";
  const std::string corto = "Dormitorio principal planta alta";
  const std::string cerramiento = "C01 Cubierta plana transitable invertida con acabado de grava";
  const std::string material = "Mortero de cemento o cal para albañilería y para revoco o enlucido";
  struct Caso {
    const char* tabla;
    std::string largo;
    std::function<void(DocumentoPDFTarvo&)> escribe;
  };
  const Caso casos[] = {
      {"espacios", espacio,
       [&](DocumentoPDFTarvo& d) { d.EscribeFilaEspacio({espacio, "P01", "Residencial", "4", "25,00", "2,70"}); }},
      {"resultados por espacios", corto,
       [&](DocumentoPDFTarvo& d) {
         d.EscribeTablaResultadosEspacios({corto}, {"20,00"}, {"1"}, {"40,0"}, {"80,0"}, {"10,0"}, {"20,0"});
       }},
      {"materiales", "Mortero de cemento o cal para albañilería y revoco",
       [&](DocumentoPDFTarvo& d) {
         ListaCadenas m = kPorPropiedades;
         m[0] = "Mortero de cemento o cal para albañilería y revoco";
         d.EscribeTablaMateriales(m);
       }},
      {"composición: cerramiento", cerramiento,
       [&](DocumentoPDFTarvo& d) { d.EscribeTablaCerramientos({cerramiento, "0,45"}, {"Yeso"}, {"0,015"}); }},
      {"composición: material", material,
       [&](DocumentoPDFTarvo& d) { d.EscribeTablaCerramientos({"C02", "0,45"}, {material}, {"0,015"}); }},
  };
  for (int idioma : {0, 2})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.tabla) + ", idioma " + std::to_string(idioma));
      ponEdicion(0, idioma);
      auto doc = nuevo();
      doc->NuevaPagina();
      doc->ultimaLinea = 500;
      grabador_->limpia();
      c.escribe(*doc);
      std::vector<PDFGrabador::Llamada> partes;
      for (const auto& l : grabador_->de("show_xy"))
        if (l.texto.size() > 4 && c.largo.find(l.texto) != std::string::npos) partes.push_back(l);
      std::string vistos;
      for (const auto& t : textos()) vistos += "[" + t + "]";
      // The regional layout's wider columns may hold a name on one line.
      ASSERT_EQ(partes.size(), idioma == 0 ? 2u : partes.size()) << vistos;
      ASSERT_FALSE(partes.empty()) << vistos;
      if (partes.size() == 1) {
        EXPECT_EQ(partes[0].texto, c.largo);
        continue;
      }
      ASSERT_EQ(partes.size(), 2u) << vistos;
      EXPECT_EQ(partes[0].texto + " " + partes[1].texto, c.largo);
      EXPECT_NEAR(partes[0].v[1] - partes[1].v[1], 0.32f * kCm, 1e-2) << "one line under the other";
      EXPECT_NEAR(partes[0].v[0], partes[1].v[0], 1e-3);
    }
}

// A system's name of forty characters, the most its panel takes, comes out whole in the
// certificate's narrow cells: in a plain table row ("Contribución solar") set smaller and
// on two lines, and without a blank in the services table's "Sistema" column, broken
// inside its word.
TEST_F(TablasInformeTest, UnNombreDeSistemaDeCuarentaCaracteresSaleEntero) {
  const std::string conBlancos = "Calefacción y ACS: caldera de gas nº 123";
  const std::string sinBlancos = "CALEFACCION_Y_ACS_CALDERA_DE_GAS_NUM_001";
  struct Caso {
    const char* tabla;
    std::string nombre;
    std::function<void(DocumentoPDFTarvo&, const std::string&)> escribe;
  };
  const Caso casos[] = {
      {"contribución solar", conBlancos,
       [](DocumentoPDFTarvo& d, const std::string& n) {
         d.EscribeFilaTabla({n, "0.0", "no disponible"}, {"0.3", "0.35", "0.35"}, {"Entero", "", ""});
       }},
      {"contribución solar, sin blancos", sinBlancos,
       [](DocumentoPDFTarvo& d, const std::string& n) {
         d.EscribeFilaTabla({n, "0.0", "no disponible"}, {"0.3", "0.35", "0.35"}, {"Entero", "", ""});
       }},
      {"servicios, sin blancos", sinBlancos,
       [](DocumentoPDFTarvo& d, const std::string& n) {
         d.EscribeFilaTablaPequena({"Calefacción", n, "Sistema mixto", "Gas Natural", "0.92", "4472.7", "4861.6", "100.0"},
                                   {"0.12", "0.21", "0.22", "0.11", "0.08", "0.09", "0.09", "0.08"},
                                   {"", "", "", "", "", "", "", ""}, 0.75f);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    size_t caracteres = 0;
    for (unsigned char b : c.nombre) caracteres += (b & 0xC0) != 0x80;
    ASSERT_EQ(caracteres, 40u);
    ponEdicion(4, 0);
    auto doc = nuevo();
    doc->NuevaPagina();
    doc->ultimaLinea = 500;
    grabador_->limpia();
    c.escribe(*doc, c.nombre);
    std::vector<std::string> partes;
    for (const auto& l : grabador_->de("show_xy"))
      if (!l.texto.empty() && c.nombre.find(l.texto) != std::string::npos && l.texto.size() > 3) partes.push_back(l.texto);
    std::string vistos;
    for (const auto& t : textos()) vistos += "[" + t + "]";
    ASSERT_FALSE(partes.empty()) << vistos;
    ASSERT_LE(partes.size(), 2u) << vistos;
    const std::string junto = partes.size() == 1 ? partes[0] : partes[0] + partes[1];
    const std::string separado = partes.size() == 1 ? partes[0] : partes[0] + " " + partes[1];
    EXPECT_TRUE(junto == c.nombre || separado == c.nombre) << vistos;
  }
}

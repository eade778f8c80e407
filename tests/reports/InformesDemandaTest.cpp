// The demand and peak-load reports and their description chapters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"
#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMateriales.h"
#include "model/Ventana.h"
#include "reports/DocumentoPDF.h"
#include "reports/InformesDemanda.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"

namespace hp = herramientaspdf;

namespace {
// One centimetre in PDF points, 72 / 2.54 cut to two decimals.
constexpr float kCm = 28.34f;

// A model or result object that prints what it is given.
class Objeto : public Contenedor {
 public:
  // In these tests tipo 1 is a floor, 2 a space, and 3, 6 and 5 are the enclosures whose rows are
  // called exterior, ground and interior. The default 0 serves for objects found by name or by
  // list.
  Objeto(std::string nombre, int tipo = 0, ListaCadenas celdas = {}) : Contenedor(std::move(nombre)), celdas(std::move(celdas)) {
    this->tipo = static_cast<std::uint8_t>(tipo);
  }
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::ImprimeElementoPDF;
  // Cells are appended to what the caller already holds, not put in its place.
  void ImprimeElementoPDF(ListaCadenas& c) override { c.insert(c.end(), celdas.begin(), celdas.end()); }
  // An unused opening type adds no cells at all, which lets a test see that its row is left out.
  void DameFilaAcristalamiento(ListaCadenas& c) override {
    if (utilizado) c.insert(c.end(), {"Vidrio-" + nombre, "2.80", "0.75", "SI"});
  }
  void DameFilaMarco(ListaCadenas& c) override {
    if (utilizado) c.insert(c.end(), {"Marco-" + nombre, "3.20", "SI"});
  }
  // A key that is not known here leaves v as the caller set it. The using declaration above keeps
  // the base's other overloads from being hidden by these.
  void DamePropiedad(const std::string& clave, bool& v) override {
    if (clave == "Utilizado") v = utilizado;
  }
  // SpaceCondiciones ties a space to an operating condition by name: the tests give the space "C1"
  // to have the condition "C1" printed.
  void DamePropiedad(const std::string& clave, std::string& v) override {
    if (clave == "NombreProyecto") v = "Casa de prueba";
    if (clave == "SpaceCondiciones") v = condicion;
  }
  void DamePropiedad(const std::string& clave, int& v) override {
    if (clave == "Repetidor") v = repetidor;
  }
  int repetidor = 1;
  // The chapter is one paragraph that names the object.
  void ImprimeDescripcionPDF(DocumentoPDF& d) override {
    // An object without a description draws nothing, so a test can tell from the page whether a
    // chapter was printed.
    if (!descripcion.empty()) d.EscribeParrafo(descripcion, "", 3, 12);
  }
  void EliminaHijos() { EliminaHijosListados(); }
  ListaCadenas celdas;
  std::string descripcion, condicion;
};

// Returns the child with its own type, so calls can be nested and fields set in the same
// statement. The tests leave the object to its parent and never delete it.
Objeto* anade(ObjetoBase& padre, Objeto* o) {
  padre.AnadeHijo(o);
  return o;
}

// Stands in for the user interface and the result writers: it gives prepared answers and records
// what was asked. The writers put a marker with the object's name on the page, such as
// "cargas-Sala", which can be searched for in the finished PDF.
class EntornoFalso : public InformesDemanda::Entorno {
 public:
  bool DialogoGuardar(const std::string& t, const std::string& c, std::string& f) override {
    titulo = t;
    carpeta = c;
    // The file name is handed over even when acepta is false, so only the return value tells a
    // cancelled dialog.
    f = fichero;
    return acepta;
  }
  // cursor returns to 0 when the switches on and off balance; cambiosCursor tells that apart from
  // a cursor that was never touched.
  void CursorEspera(bool e) override { cursor += e ? 1 : -1; ++cambiosCursor; }
  ObjetoBase* Descripcion() override { return &descripcion; }
  ObjetoBase* ResultadosEdificio() override { return &resultados; }
  bool ArbolResultados(NodoInforme& r) override {
    r = arbol;
    return true;
  }
  // Records which object was asked for and leaves a real JPEG at the path, so the report has a
  // picture to place. Overwriting allows the same path to be used for several spaces.
  bool GuardaImagenEspacio(ObjetoBase& e, const std::string& ruta) override {
    imagenes.push_back(&e);
    std::filesystem::copy_file(std::string(SUITE_TEST_FIXTURES) + "/cuadro40x20.jpg", ruta,
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }
  void EscribePDFCargas(ObjetoBase& r, DocumentoPDF& d) override { d.EscribeParrafo("cargas-" + r.nombre, "", 3, 12); }
  void EscribePDFMensualAgrupacion(ObjetoBase& g, DocumentoPDF& d) override {
    d.EscribeParrafo("mensual-grupo-" + g.nombre, "", 3, 12);
  }
  void EscribePDFCargasAgrupacion(ObjetoBase& g, DocumentoPDF& d) override {
    d.EscribeParrafo("cargas-grupo-" + g.nombre, "", 3, 12);
  }
  void EscribePDFGraficos(DocumentoPDF& d) override {
    ++graficos;
    d.EscribeParrafo("graficos-adicionales", "", 3, 12);
  }
  void AbreDocumento(const std::string& r) override { abiertos.push_back(r); }

  bool acepta = true;
  std::string fichero, titulo, carpeta;
  int cursor = 0, cambiosCursor = 0, graficos = 0;
  Objeto descripcion{"Descripcion"};
  Objeto resultados{"Edificio"};
  NodoInforme arbol;
  // Borrowed pointers, kept only to be compared with the spaces of the model.
  std::vector<ObjetoBase*> imagenes;
  std::vector<std::string> abiertos;
};

class InformesDemandaTest : public EntornoInforme {
 protected:
  void SetUp() override {
    EntornoInforme::SetUp();
    // The base SetUp comes first because it sets dir_. The file is then written again with an EXE
    // folder, which the default report path needs.
    escribeConfiguracion("EXE = \"programas\\\"\r\n");
    std::filesystem::create_directories(dir_ + "programas");
    ponEdicion(1, 0);
    Defectos::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    // The lists of library 3 are shared by the whole process, so what one test adds would show up
    // in the next, above all in the one that expects empty catalogues. Registrada can return null
    // when a test never asked for the list.
    if (auto* l = bdHuecos::Registrada(3)) l->Libera();
    if (auto* l = bdCerramientos::Registrada(3)) l->Libera();
    if (auto* l = bdMateriales::Registrada(3)) l->Libera();
    bdCondicionOperacion::DameInstancia(3)->LiberaInstancia();
    bdHorariosAnuales::DameInstancia(3)->LiberaInstancia();
    Defectos::Libera();
    EntornoInforme::TearDown();
  }

  // Two floors with a space "Sala" each, a space "Aseo" that the model no longer holds,
  // and the group "Zona día".
  void resultadosDeDosPlantas() {
    // Both floors have a "Sala" on purpose: a search by name alone would take the one of P1 twice.
    for (const char* p : {"P1", "P2"}) {
      auto* planta = anade(modelo_, new Objeto(p, 1));
      anade(*planta, new Objeto("Sala", 2));
      auto* res = anade(entorno_.resultados, new Objeto(p));
      anade(*res, new Objeto("Sala"))->descripcion = std::string("mensual-") + p + "-Sala";
    }
    // Child 1 is P2, so this has to follow the loop. The model gets no "Aseo", which makes it the
    // space without a picture.
    anade(*entorno_.resultados.DameHijo(1), new Objeto("Aseo"))->descripcion = "mensual-P2-Aseo";
    entorno_.resultados.descripcion = "capitulo-edificio";
    // Only the group node carries its object; floors and spaces have null and must be found by
    // their names. The groups stand last because a later test removes them with pop_back().
    entorno_.arbol = {"Edificio", nullptr,
                      {{"P1", nullptr, {{"Sala", nullptr, {}}}},
                       {"P2", nullptr, {{"Sala", nullptr, {}}, {"Aseo", nullptr, {}}}},
                       {"Agrupaciones", nullptr, {{"Zona día", &grupo_, {}}}}}};
  }

  std::string ruta(const std::string& n) { return dir_ + "documentos/" + n; }
  // Gives the page of the first occurrence, or -1. Words are split at spaces, so a marker joined
  // by hyphens such as "mensual-P1-Sala" is one word, while "mensual-grupo-Zona día" is found by
  // its first part.
  static int pagina(const std::vector<hp::Palabra>& p, const std::string& t) {
    const hp::Palabra* w = hp::Busca(p, t);
    return w ? w->pagina : -1;
  }

  Objeto modelo_{"Edificio"};
  Objeto grupo_{"Zona día"};
  EntornoFalso entorno_;
};

// Runs the whole demand report with space results on and extra charts off, then checks the calls
// made to the environment, the text, the pictures and the page of each chapter.
TEST_F(InformesDemandaTest, InformeDeDemandaRecorreElArbol) {
  resultadosDeDosPlantas();
  auto* o = Defectos::DameInstancia();
  o->cbResEsp = 1;
  o->cbCarConst = 0;
  o->cbGraficosAd = 0;
  entorno_.fichero = ruta("demanda.pdf");
  InformesDemanda(modelo_, entorno_).InformeDemanda();

  EXPECT_EQ(entorno_.titulo, "Generar Informe de Demanda");
  EXPECT_EQ(entorno_.carpeta, Directorios::DameInstancia()->DameRutaDocumentos(""));
  ASSERT_EQ(entorno_.abiertos, std::vector<std::string>{ruta("demanda.pdf")});
  // Back at 0: the wait cursor was switched off as often as it was switched on.
  EXPECT_EQ(entorno_.cursor, 0);
  EXPECT_EQ(entorno_.graficos, 0);
  const std::string texto = hp::Texto(ruta("demanda.pdf"));
  for (const char* t : {"Informe de Demanda Energética", "Casa de prueba", "capitulo-edificio",
                        "Resultados por Espacios", "Resultados Para las Uniones de Espacios", "Zona día",
                        "mensual-grupo-Zona"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;

  // Each space is found within its own floor; the one the model lacks has no picture.
  ASSERT_EQ(entorno_.imagenes.size(), 2u);
  // Compared as pointers, since both spaces have the same name and only the address tells the
  // floors apart.
  EXPECT_EQ(entorno_.imagenes[0], modelo_.DameHijo(0)->DameHijo(0));
  EXPECT_EQ(entorno_.imagenes[1], modelo_.DameHijo(1)->DameHijo(0));
  // pdfimages prints two header lines before the pictures, so the count starts at the third line.
  EXPECT_EQ(hp::Ejecuta("pdfimages -list '" + ruta("demanda.pdf") + "' | tail -n +3 | wc -l"), "2\n");

  // Each chapter heading heads its first space's or group's page, never a page of its
  // own; every space after the first starts a new page.
  const auto p = hp::Palabras(ruta("demanda.pdf"));
  // "Espacios" also stands in the later heading of the groups; the search takes the first one,
  // which belongs to the chapter of spaces.
  const int capitulo = pagina(p, "Espacios");
  EXPECT_GT(capitulo, pagina(p, "capitulo-edificio"));
  // With the chapter on page n, the three spaces fall on n, n + 1 and n + 2, and the groups with
  // their first entry on n + 3.
  EXPECT_EQ(pagina(p, "mensual-P1-Sala"), capitulo);
  EXPECT_EQ(pagina(p, "mensual-P2-Sala"), capitulo + 1);
  EXPECT_EQ(pagina(p, "mensual-P2-Aseo"), capitulo + 2);
  EXPECT_EQ(pagina(p, "Uniones"), capitulo + 3);
  EXPECT_EQ(pagina(p, "mensual-grupo-Zona"), capitulo + 3);
}

// Runs both reports with different options on the same tree. With cbResEsp at 0 the demand report
// leaves out spaces and groups, though the tree has them, while the peak report prints its spaces
// all the same.
TEST_F(InformesDemandaTest, OpcionesDeCadaInforme) {
  // In the peak cases the spaces start on page 2, straight after the cover, because that report
  // has no building chapter.
  struct Caso {
    const char* nombre;
    bool punta;
    int resEsp, carConst, graficos;
    bool grupos;
    std::vector<std::string> estan, faltan;
    int paginaEspacios;  // page of "Resultados por Espacios", 0 when absent
  } casos[] = {
      {"sin espacios", false, 0, 0, 1, true, {"capitulo-edificio", "graficos-adicionales"},
       {"Resultados por Espacios", "Uniones", "mensual-P1-Sala"}, 0},
      {"punta", true, 0, 0, 0, true, {"Informe de Cargas Punta", "cargas-Sala", "cargas-grupo-Zona"},
       {"capitulo-edificio", "mensual-P1-Sala", "graficos-adicionales"}, 2},
      {"punta sin grupos", true, 1, 0, 1, false, {"cargas-Aseo", "graficos-adicionales"}, {"Uniones"}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // resultadosDeDosPlantas() appends, so without this the second case would have four floors.
    modelo_.EliminaHijos();
    entorno_.resultados.EliminaHijos();
    entorno_.abiertos.clear();
    entorno_.graficos = 0;
    resultadosDeDosPlantas();
    // Not carried into the next case, because the tree is assigned afresh each time.
    if (!c.grupos) entorno_.arbol.hijos.pop_back();
    auto* o = Defectos::DameInstancia();
    o->cbResEsp = c.resEsp;
    o->cbCarConst = c.carConst;
    o->cbGraficosAd = c.graficos;
    // The cases write to one file, so each must be read back before the next one runs.
    entorno_.fichero = ruta("informe.pdf");
    InformesDemanda informes(modelo_, entorno_);
    c.punta ? informes.InformeCargasPunta() : informes.InformeDemanda();

    EXPECT_EQ(entorno_.titulo, c.punta ? "Generar Informe de Punta" : "Generar Informe de Demanda");
    EXPECT_EQ(entorno_.abiertos.size(), 1u);
    // The option is 0 or 1 and the charts are written at most once, so both numbers must agree.
    EXPECT_EQ(entorno_.graficos, c.graficos);
    const std::string texto = hp::Texto(ruta("informe.pdf"));
    for (const auto& t : c.estan) EXPECT_NE(texto.find(t), std::string::npos) << t;
    for (const auto& t : c.faltan) EXPECT_EQ(texto.find(t), std::string::npos) << t;
    // 0 skips the check; the absence of the heading is then tested through faltan.
    if (c.paginaEspacios) EXPECT_EQ(pagina(hp::Palabras(ruta("informe.pdf")), "Espacios"), c.paginaEspacios);
  }
}

// Three ways to end early or without a name, each with the peak report: a cancelled dialog, an
// empty file name and a tree without floors.
TEST_F(InformesDemandaTest, CanceladoNombreVacioYArbolVacio) {
  resultadosDeDosPlantas();
  Defectos::DameInstancia()->cbCarConst = 0;
  entorno_.acepta = false;
  entorno_.fichero = ruta("no.pdf");
  InformesDemanda(modelo_, entorno_).InformeCargasPunta();
  EXPECT_FALSE(std::filesystem::exists(ruta("no.pdf")));
  // The cursor's balance would also be 0 after a switch on and off; this asks that it was not
  // switched at all.
  EXPECT_EQ(entorno_.cambiosCursor, 0);
  EXPECT_TRUE(entorno_.abiertos.empty());

  // An empty name is the program folder's "Prueba.pdf", whatever the current folder is.
  entorno_.acepta = true;
  entorno_.fichero.clear();
  InformesDemanda(modelo_, entorno_).InformeCargasPunta();
  const std::string prueba = dir_ + "programas/Prueba.pdf";
  // The EXE folder written in SetUp, joined with the fixed file name.
  EXPECT_EQ(InformesDemanda::RutaPorDefecto(), prueba);
  EXPECT_TRUE(std::filesystem::exists(prueba));
  EXPECT_EQ(entorno_.abiertos, std::vector<std::string>{prueba});

  // Without floors in the tree the report ends after its heading: whole, but not shown.
  entorno_.abiertos.clear();
  // The results keep their floors; only the tree is emptied, so it is the tree that decides what
  // is printed.
  entorno_.arbol.hijos.clear();
  entorno_.fichero = ruta("vacio.pdf");
  InformesDemanda(modelo_, entorno_).InformeCargasPunta();
  EXPECT_TRUE(entorno_.abiertos.empty());
  EXPECT_EQ(entorno_.cursor, 0);
  // Cover and the heading's page, ended on closing.
  EXPECT_EQ(hp::Paginas(ruta("vacio.pdf")), 2);
  EXPECT_EQ(pagina(hp::Palabras(ruta("vacio.pdf")), "Espacios"), 2);
}

// ---------------------------------------------------------------- description chapters

class CapitulosDescripcionTest : public InformesDemandaTest {
 protected:
  // Opens the layout on a begun page, so text on it counts as page 1 in paginasAntes. grabador_
  // moves to the newest layout, and the queries then see only that one.
  std::unique_ptr<DocumentoPDF> documento() {
    auto g = std::make_unique<PDFGrabador>();
    grabador_ = g.get();
    auto d = std::make_unique<DocumentoPDF>(std::move(g));
    // An ASSERT would not compile in a function that returns a value.
    EXPECT_TRUE(d->Abre(ruta("capitulos.pdf")));
    d->NuevaPagina();
    return d;
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& l : grabador_->de("show_xy")) r.push_back(l.texto);
    return r;
  }
  bool hay(const std::string& t) const { return grabador_->texto(t) != nullptr; }
  // Pages begun before the text was shown.
  int paginasAntes(const std::string& t) const {
    // Gives the page on which the text is first shown, or -1 when it never is. With begin_page,
    // show_xy "A", begin_page, show_xy "B", the answer for "B" is 2.
    int n = 0;
    for (const auto& l : grabador_->llamadas) {
      if (l.op == "begin_page") ++n;
      if (l.op == "show_xy" && l.texto == t) return n;
    }
    return -1;
  }
  Ventana* ventana(ObjetoBase& muro, const std::string& nombre) {
    auto* v = new Ventana(nombre);
    muro.AnadeHijo(v);
    return v;
  }
  PDFGrabador* grabador_ = nullptr;
};

// Draws the constructions chapter twice: first with the three kinds of enclosure, one recessed
// window and one used opening type, then with a window that has a blind.
TEST_F(CapitulosDescripcionTest, ConstruccionesPorTipoYVentanas) {
  auto* planta = anade(modelo_, new Objeto("P1", 1));
  // A space named as its floor is still printed as a space, once.
  // Its fourth cell is its hygrometry class (3); the table's column is the multiplier (2).
  auto* espacio = anade(*planta, new Objeto("P1", 2, {"EspP1", "P1", "Residencial", "3", "20.00", "3.00"}));
  // Differs from the fourth cell "3", so the check of the table's column can tell the two values
  // apart.
  espacio->repetidor = 2;
  auto* exterior = anade(*espacio, new Objeto("ME", 3, {"FilaExterior"}));
  anade(*espacio, new Objeto("MT", 6, {"FilaTerreno"}));
  anade(*espacio, new Objeto("MI", 5, {"FilaInterior"}));
  // A window with nothing set, which must stay out of the sections for obstacles and louvres.
  ventana(*exterior, "VSin");
  ventana(*exterior, "VRetranqueo")->retranqueo = 0.01f;

  auto* huecos = bdHuecos::DameLista(3);
  // Glazing and frame rows come from the list of opening types, not from the windows above;
  // utilizado alone separates this type from "Libre".
  anade(*huecos, new Objeto("Usado"))->utilizado = true;
  anade(*huecos, new Objeto("Libre"));

  auto d = documento();
  InformesDemanda(modelo_, entorno_).EscribePDFConstrucciones(*d);
  const auto t = textos();
  for (const char* s : {"EspP1", "FilaExterior", "FilaTerreno", "FilaInterior", "VSin", "Huecos",
                        "Obstáculos de fachada", "Acristalamientos", "Marcos", "Vidrio-Usado", "Marco-Usado"})
    EXPECT_TRUE(hay(s)) << s;
  EXPECT_EQ(std::count(t.begin(), t.end(), "EspP1"), 1);
  const auto fila = std::find(t.begin(), t.end(), "EspP1");
  // When the row is absent fila equals t.end(); this stops the test before fila + 3 is read.
  ASSERT_GE(t.end() - fila, 4);
  EXPECT_EQ(*(fila + 3), "2") << "the multiplier, not the hygrometry class";
  // Rows under their own section.
  EXPECT_LT(std::find(t.begin(), t.end(), "FilaTerreno") - t.begin(),
            std::find(t.begin(), t.end(), "FilaInterior") - t.begin());
  // The window with one dimension of 0.01 m is the only obstacle row; no blinds, no louvres.
  const auto obst = std::find(t.begin(), t.end(), "Obstáculos de fachada");
  // Counting starts at the heading, because the windows' names are also shown further up in their
  // own table.
  ASSERT_NE(obst, t.end());
  EXPECT_EQ(std::count(obst, t.end(), "VRetranqueo"), 1);
  EXPECT_EQ(std::count(obst, t.end(), "VSin"), 0);
  // The obstacle row shows four dimensions: the recess of 0.01 and three at 0.00. No later table
  // uses these two texts, so counting to the end gives 1 and 3.
  EXPECT_EQ(std::count(obst, t.end(), "0.01"), 1);
  EXPECT_EQ(std::count(obst, t.end(), "0.00"), 3);
  EXPECT_FALSE(hay("Lamas"));
  // An opening type no window uses has neither a glazing nor a frame row.
  EXPECT_FALSE(hay("Vidrio-Libre"));
  EXPECT_FALSE(hay("Marco-Libre"));

  // A blind opens the louvres section, with its window alone.
  modelo_.EliminaHijos();
  // planta and exterior are set again, since the objects they pointed to have left the model.
  planta = anade(modelo_, new Objeto("P1", 1));
  exterior = anade(*anade(*planta, new Objeto("S", 2)), new Objeto("ME", 3));
  ventana(*exterior, "VSin");
  ventana(*exterior, "VLama")->tipoLama = "Horizontal";
  // A new recorder, so the texts of the first run cannot satisfy or spoil the checks below.
  d = documento();
  InformesDemanda(modelo_, entorno_).EscribePDFConstrucciones(*d);
  EXPECT_TRUE(hay("Lamas"));
  EXPECT_TRUE(hay("Horizontal"));
  EXPECT_FALSE(hay("Obstáculos de fachada"));
}

// Checks which entries of each catalogue are printed. Walls, materials and schedules go by
// utilizado; an operating condition is printed when a space of the model names it.
TEST_F(CapitulosDescripcionTest, CondicionesUsadosYPaginasDeHorarios) {
  auto* cerramientos = bdCerramientos::DameLista(3);
  auto* usado = new Layers("MuroUsado");
  usado->utilizado = true;
  cerramientos->AnadeHijo(usado);
  cerramientos->AnadeHijo(new Layers("MuroLibre"));
  auto* materiales = bdMateriales::DameLista(3);
  auto* m = anade(*materiales, new Objeto("LadrilloUsado", 0, {"LadrilloUsado", "PROPIEDADES"}));
  m->utilizado = true;
  anade(*materiales, new Objeto("LanaLibre", 0, {"LanaLibre", "PROPIEDADES"}));
  auto* condiciones = bdCondicionOperacion::DameInstancia(3);
  anade(*condiciones, new Objeto("C1"))->descripcion = "condicion-C1";
  anade(*condiciones, new Objeto("C2"))->descripcion = "condicion-C2";  // no space is under it
  anade(*anade(modelo_, new Objeto("P1", 1)), new Objeto("S1", 2))->condicion = "C1";

  // The first used schedule stands under the heading, each later one on a page of its own.
  struct Caso {
    bool primeroUsado;
    int paginaSegundo;  // pages after the heading's
  } casos[] = {{false, 0}, {true, 1}};
  for (const auto& c : casos) {
    // The list is shared and outlives the pass, so the schedules of the case before must be
    // cleared.
    auto* horarios = bdHorariosAnuales::DameInstancia(3);
    horarios->Vacia();
    auto* a = anade(*horarios, new Objeto("HA"));
    a->descripcion = "horario-HA";
    a->utilizado = c.primeroUsado;
    auto* b = anade(*horarios, new Objeto("HB"));
    b->descripcion = "horario-HB";
    b->utilizado = true;

    auto d = documento();
    InformesDemanda(modelo_, entorno_).EscribePDFCondiciones(*d);
    EXPECT_TRUE(hay("MuroUsado"));
    EXPECT_FALSE(hay("MuroLibre"));
    EXPECT_TRUE(hay("LadrilloUsado"));
    EXPECT_FALSE(hay("LanaLibre"));
    EXPECT_TRUE(hay("condicion-C1"));
    EXPECT_FALSE(hay("condicion-C2"));
    // The text is compared whole, so the final space is part of the heading.
    const int titulo = paginasAntes("Horarios ");
    // The schedules start on a later page than the conditions.
    ASSERT_GT(titulo, paginasAntes("condicion-C1"));
    // In the first case HA is unused and never shown, and HB stands under the heading: titulo + 0.
    // In the second HA takes that place and HB goes to titulo + 1.
    EXPECT_EQ(paginasAntes("horario-HA"), c.primeroUsado ? titulo : -1);
    EXPECT_EQ(paginasAntes("horario-HB"), titulo + c.paginaSegundo);
    // The chapter must leave the line height at 0.6 cm for what follows it: 0.6 * 28.34 = 17.004
    // points.
    EXPECT_NEAR(d->altoLinea, 0.6f * kCm, 1e-4);
  }
}

// With no entries, operating conditions and schedules lose even their headings, whereas materials,
// glazing and frames keep theirs. It depends on TearDown having emptied the shared lists.
TEST_F(CapitulosDescripcionTest, CatalogosVaciosSinTitulos) {
  auto d = documento();
  InformesDemanda(modelo_, entorno_).EscribePDFCondiciones(*d);
  EXPECT_FALSE(hay("Condiciones Operacionales"));
  EXPECT_FALSE(hay("Horarios "));
  EXPECT_TRUE(hay("Materiales"));
  d = documento();
  InformesDemanda(modelo_, entorno_).EscribePDFConstrucciones(*d);
  EXPECT_TRUE(hay("Acristalamientos") && hay("Marcos"));
  EXPECT_FALSE(hay("Huecos"));
}
}  // namespace

// An installed suite's executables folder is not the user's: there the empty name goes
// to the user's documents folder.
TEST(InformesDemandaInstalado, ElNombreVacioVaALosDocumentosDelUsuario) {
  namespace fs = std::filesystem;
  // This test has no fixture, so it makes its own folders and must itself undo the settings it
  // changes.
  const fs::path raiz = fs::path(SUITE_TEST_WORK) / "instalado";
  const fs::path compartida = raiz / "share" / "brimsel-qyt";
  fs::create_directories(compartida);
  std::ofstream(compartida / "config.ini") << "EXE = \"ejecutables\\\"\r\nDOC = \"documentos\\\"\r\n";
  // The environment is set before the instances are released, so that the next use of Directorios
  // builds its paths from it.
  setenv("XDG_DATA_HOME", (raiz / "datos").c_str(), 1);
  setenv("BRIMSEL_QYT_INSTALACION", (compartida.string() + "/").c_str(), 1);
  setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
  Directorios::Libera();
  // An empty program folder leaves the location to the environment variables.
  Directorios::PonDirectorioPrograma("");
  // The result lies under the data folder of XDG_DATA_HOME, neither in the shared folder nor in
  // the EXE folder that its config.ini names.
  EXPECT_EQ(InformesDemanda::RutaPorDefecto(), (raiz / "datos" / "brimsel-qyt" / "documentos" / "Prueba.pdf").string());
  // Released again so that a later test does not keep paths built from these variables, which are
  // then removed.
  Directorios::Libera();
  for (const char* v : {"XDG_DATA_HOME", "BRIMSEL_QYT_INSTALACION", "BRIMSEL_QYT_COMPARTIDA"}) unsetenv(v);
}

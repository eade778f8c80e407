// The plan editor's plants and spaces on the real model: the selectors, a new plant and
// what it takes from the plant below, deleting plants and spaces with all they own,
// space creation with the polyline and the right button, the kind items and the checks.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "PlanoPrueba.h"
#include "Pulsa.h"
#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "platform/Mensajes.h"

namespace {

// Drives the plan editor's window with clicks, keys and menu items over a real building, then
// checks the model behind it. A test builds its storeys, spaces and walls with planta, espacio and
// pared, and then calls abre, which shows the editor on them. Plants and spaces name their outline
// and the polygon itself lives in bdPoligonos, so the checks look it up there by name, also to see
// that a deletion took it away. Questions to the user go to a recorder that gives the queued
// answers, and the forms for plants and names are replaced by callbacks. Building, polygons, lines
// and defaults are shared by the process and are reset around each test.
class PlantasPlano : public PlanoTest {
 protected:
  void SetUp() override {
    PlanoTest::SetUp();
    // The counter is static and would carry on from the previous test; from zero, the first
    // proposed name is Planta_1.
    TforVentanaPoligono::plantasCreadas = 0;
    editor = std::make_unique<TforVentanaPoligono>();
  }
  void TearDown() override {
    // The editor goes first because it holds pointers into the polygon library and the building,
    // such as poligonoActual, and the base class empties both.
    editor.reset();
    // Tests that switch to manual names leave 0 behind in an object shared by the process, so the
    // default is put back here.
    Defectos::DameInstancia()->NombresAutomaticos = 1;
    PlanoTest::TearDown();
  }
  // Puts the outline in the library before the plant that names it. The building owns the plant,
  // and the pointer is good until the plant is deleted. alturaEspacios is the height a space
  // created in the plant takes.
  Planta* planta(const std::string& n, float z, const std::string& contorno, std::vector<std::pair<double, double>> v) {
    poligono(contorno, std::move(v));
    auto* p = new Planta(n);
    p->poligono = contorno;
    p->z = z;
    p->alturaEspacios = 3.0f;
    edificio->AnadeHijo(p);
    return p;
  }
  // Gives a space its outline twice over: by name as the property "Poligono", and as the polygon
  // itself through ponPoligono. The two must agree, since the checks here go by the name.
  Espacio* espacio(Planta* p, const std::string& n, const std::string& contorno,
                   std::vector<std::pair<double, double>> v) {
    Poligono* pol = poligono(contorno, std::move(v));
    auto* e = new Espacio(n);
    p->AnadeHijo(e);
    e->PonPropiedad("Poligono", contorno);
    Planta::DameOperacionesEspacio().ponPoligono(*e, pol);
    return e;
  }
  // Generates an exterior wall on one side of the space and hangs windows on it. lado counts from
  // 0 while the wall's "Origen" counts from 1, so lado 11 gives "ESPCO-V12". Returns null if no
  // wall comes out, which the callers check.
  static Muro* pared(Espacio* e, int lado, int ventanas) {
    e->PonPropiedad("Contorno", lado);
    auto* m = dynamic_cast<Muro*>(e->GeneraCerramientos("ParedExterior", 3));
    if (!m) return nullptr;
    m->CalculaGeometria();
    for (int i = 0; i < ventanas; ++i) m->CreaHijoVentana(m->DameNombre() + "_V", 0, 4);
    return m;
  }
  // A null object gives an empty string, and realDe gives 0, so a check on something that was not
  // found fails instead of crashing.
  static std::string cadenaDe(ObjetoBase* o, const char* p) {
    std::string v;
    if (o) o->DamePropiedad(p, v);
    return v;
  }
  static float realDe(ObjetoBase* o, const char* p) {
    float v = 0;
    if (o) o->DamePropiedad(p, v);
    return v;
  }
  // -1 means that the outline is not in the library, as distinct from 0, an outline without
  // vertices.
  static int contornoVertices(ObjetoBase* o) {
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(cadenaDe(o, "Poligono"));
    return p ? p->DameNumeroVertices() : -1;
  }
  // Turns metres into a pixel of the drawing: 10 pixels to the metre, the origin at pixel (300,
  // 300) and y upwards. So (2.5, 7.5) is pixel (325, 225). It holds for the view the editor opens
  // with.
  static QPoint px(double x, double y) { return QPoint(300 + static_cast<int>(x * 10), 300 - static_cast<int>(y * 10)); }
  static bool hayPoligono(const std::string& n) { return bdPoligonos::DameInstancia()->DamePoligono(n) != nullptr; }
  // The editor shown on the building as it stands.
  TforVentanaPoligono& abre() {
    editor->show();
    // The handler is called directly, so the tests do not depend on the window system activating
    // the window.
    editor->FormActivate();
    return *editor;
  }
  std::unique_ptr<TforVentanaPoligono> editor;
};

const std::vector<std::pair<double, double>> kCuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST_F(PlantasPlano, CrearPlantaProponeNombreReferenciasYContorno) {
  planta("B0", 0, "PB0", kCuadrado);
  planta("B1", 3, "PB1", kCuadrado);
  TforVentanaPoligono& f = abre();
  std::vector<std::string> referencias, entradas;
  std::string propuesto, actual;
  bool ninguna = true;
  // Stands in for the new plant's form and records what the form would be told. It runs during the
  // click, so the captured variables have to outlive each later use of the command in this test.
  f.dialogoPlanta = [&](ObjetoBase* p, const std::vector<std::string>& e, const std::string& a,
                        const std::vector<std::string>& r, bool n) {
    propuesto = p->DameNombre();
    entradas = e;
    actual = a;
    referencias = r;
    ninguna = n;
  };
  QTest::mouseClick(f.btnCrearPlanta, Qt::LeftButton);
  // The factory makes "Planta_1" unique with the plant kind's counter.
  EXPECT_EQ(propuesto.rfind("Planta_1", 0), 0u) << propuesto;
  // The proposed elevations are the tops of the plants, elevation plus height: 0 + 3 = 3 and 3 + 3
  // = 6, followed by ground level.
  EXPECT_EQ(referencias, (std::vector<std::string>{"3", "6", "0.000"}));
  EXPECT_EQ(entradas, (std::vector<std::string>{"B0", "B1"}));
  EXPECT_EQ(actual, "B0");
  EXPECT_FALSE(ninguna);
  EXPECT_EQ(f.plantaActual, propuesto);
  EXPECT_EQ(f.cbListaPlantas->currentText().toStdString(), propuesto);
  ASSERT_NE(f.poligonoActual, nullptr);
  // The outline is named after its plant. The test compares just the prefix, because a suffix may
  // be added to keep the name unique.
  EXPECT_EQ(f.poligonoActual->DameNombre().rfind(propuesto + "_Poligono", 0), 0u) << f.poligonoActual->DameNombre();
  EXPECT_EQ(cadenaDe(edificio->BuscaPorNombre(propuesto), "Poligono"), f.poligonoActual->DameNombre());
  // An empty new plant: the polyline drawn next starts at vertex 1.
  EXPECT_EQ(f.numVertices, 0);
  EXPECT_EQ(f.SG_Capas->rowCount(), 2);
  // The one entry is the empty one, which stands for the plant itself.
  ASSERT_EQ(f.cbEspacio->count(), 1);
  EXPECT_EQ(f.edCota->text().toStdString(), "0,0");

  // Proposals are not reused after a deletion; the menu item runs the same command.
  const std::string contorno = f.poligonoActual->DameNombre();
  // No answer is queued, and the recorder then lets the question through as confirmed, so the
  // plant is really deleted.
  mensajes::SumideroGrabador grabador;
  f.btnEliminarPlanta1->trigger();
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto,
            "¿Está seguro de que desea eliminar la planta " + propuesto + "?");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(edificio->BuscaPorNombre(propuesto), nullptr);
  EXPECT_FALSE(hayPoligono(contorno));
  // With the current plant gone the editor has to move to one that exists; here it returns to B0.
  EXPECT_EQ(f.plantaActual, "B0");
  f.CrearPlanta1->trigger();
  EXPECT_EQ(propuesto.rfind("Planta_2", 0), 0u) << propuesto;
  // Without a current plant the dialog is told the plant below is "Ninguna".
  f.cbListaPlantas->clear();
  // The list was emptied from code, so its handler is run by hand to make the editor notice that
  // there is no current plant.
  f.cbListaPlantasChange();
  ASSERT_TRUE(f.plantaActual.empty());
  f.btnCrearPlantaClick();
  EXPECT_TRUE(ninguna);
}

TEST_F(PlantasPlano, AceptarCosasTomaElContornoYLosEspaciosDeLaPlantaDeAbajo) {
  Planta* baja = planta("B0", 0, "PB0", kCuadrado);
  espacio(baja, "S1", "PS1", kCuadrado);
  // Both values run on the same building, so the second pass also finds the plant made by the
  // first.
  for (int aceptar : {0, 1}) {
    TforVentanaPoligono& f = abre();
    f.dialogoPlanta = [&](ObjetoBase* p, const std::vector<std::string>&, const std::string&,
                          const std::vector<std::string>&, bool) {
      // The form hands its answers back as properties of the new plant, and the editor reads them
      // when the callback returns.
      p->PonPropiedad("PlantaAnterior", std::string("B0"));
      p->PonPropiedad("AceptarCosas", aceptar);
    };
    f.btnCrearPlantaClick();
    ASSERT_NE(f.poligonoActual, nullptr);
    // With 1 the new plant takes the four vertices of the outline below; with 0 it starts empty.
    // Neither value copies the space S1.
    EXPECT_EQ(f.poligonoActual->DameNumeroVertices(), aceptar ? 4 : 0) << aceptar;
    EXPECT_EQ(edificio->BuscaPorNombre(f.plantaActual)->NumeroHijos(), 0);
  }
}

TEST_F(PlantasPlano, CopiaDeEspaciosSigueLosLadosYCopiaLasVentanas) {
  // A twelve-sided outline, so that side 12 exists.
  std::vector<std::pair<double, double>> doce;
  // Twelve points 30 degrees apart on a circle of radius 5 round (10, 10). A two-digit side number
  // is needed to see that the copy matches whole numbers.
  for (int i = 0; i < 12; ++i) doce.emplace_back(10 + 5 * std::cos(i * M_PI / 6), 10 + 5 * std::sin(i * M_PI / 6));
  Planta* baja = planta("B0", 0, "PB0", doce);
  Espacio* abajo = espacio(baja, "S1", "PS1", doce);
  // Side 11 has two windows and side 4 has none, so the copy is tested with and without children.
  Muro* m12 = pared(abajo, 11, 2);
  Muro* m5 = pared(abajo, 4, 0);
  ASSERT_TRUE(m12 && m5);
  ASSERT_EQ(cadenaDe(m12, "Origen"), "ESPCO-V12");
  ASSERT_EQ(cadenaDe(m5, "Origen"), "ESPCO-V5");
  ASSERT_EQ(m12->NumeroHijos(), 2);
  // With manual names the copy still names the new spaces itself.
  Defectos::DameInstancia()->NombresAutomaticos = 0;
  TforVentanaPoligono& f = abre();
  // Fails the test if the copy asks for a name; it still returns one so that the run can go on to
  // its other checks.
  f.pideNombre = [] { ADD_FAILURE() << "the copy asked for a name"; return std::string("X"); };
  f.dialogoPlanta = [](ObjetoBase* p, const std::vector<std::string>&, const std::string&,
                       const std::vector<std::string>&, bool) {
    p->PonPropiedad("PlantaAnterior", std::string("B0"));
    // The value 2 takes the spaces too, with their walls and windows, not just the outline.
    p->PonPropiedad("AceptarCosas", 2);
  };
  f.btnCrearPlantaClick();
  ObjetoBase* nueva = edificio->BuscaPorNombre(f.plantaActual);
  ASSERT_NE(nueva, nullptr);
  ASSERT_EQ(nueva->NumeroHijos(), 1);
  ObjetoBase* copia = nueva->DameHijo(0);
  EXPECT_EQ(copia->DameNombre().rfind(f.plantaActual + "_E", 0), 0u) << copia->DameNombre();
  EXPECT_EQ(contornoVertices(copia), 12);
  std::vector<std::string> origenes;
  ObjetoBase* copia12 = nullptr;
  // The copied walls are found by the side they come from, since their names are new and their
  // order is not part of what is tested.
  for (ObjetoBase* e : hijos::Todos(copia)) {
    origenes.push_back(cadenaDe(e, "Origen"));
    if (origenes.back() == "ESPCO-V12") copia12 = e;
  }
  EXPECT_NE(std::find(origenes.begin(), origenes.end(), "ESPCO-V5"), origenes.end());
  ASSERT_NE(copia12, nullptr);
  ASSERT_EQ(copia12->NumeroHijos(), 2);
  for (ObjetoBase* v : hijos::Todos(copia12))
    EXPECT_EQ(v->DameNombre().rfind(copia12->DameNombre() + "_V", 0), 0u) << v->DameNombre();
  // Looks for an interior element, type 5, that comes from the floor or the ceiling. The copy must
  // have the floor, and the space below must have gained the ceiling that goes with it.
  auto interior = [](ObjetoBase* e, const char* origen) {
    for (ObjetoBase* h : hijos::Todos(e))
      if (h->DameTipo() == 5 && cadenaDe(h, "Origen") == origen) return true;
    return false;
  };
  EXPECT_TRUE(interior(copia, "SUELO")) << "no interior floor";
  EXPECT_TRUE(interior(abajo, "TECHO")) << "no interior ceiling below";
  ASSERT_EQ(f.cbEspacio->count(), 2);
  EXPECT_EQ(f.cbEspacio->itemText(1).toStdString(), copia->DameNombre());
}

TEST_F(PlantasPlano, EliminarPlantaQuitaSusEspaciosContornosYLineas) {
  // The plants go in as B, C, A. Once B is deleted the current plant is A, although C is the first
  // one left in the building, so the choice does not follow the order of insertion.
  Planta* b = planta("B", 0, "PB", kCuadrado);
  planta("C", 3, "PC", kCuadrado);
  planta("A", 6, "PA", kCuadrado);
  Espacio* s1 = espacio(b, "S1", "PS1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  espacio(b, "S2", "PS2", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  ASSERT_NE(pared(s1, 0, 2), nullptr);
  // A line belongs to a plant by the name in OWNERF, not as its child, so deleting the plant has
  // to search the list of lines for it. The list owns the lines made here.
  auto linea = [](const char* n, const char* planta, int tipo) {
    auto* l = new Linea(n);
    l->OWNERF = planta;
    l->tipoLinea = tipo;
    bdLineas::DameInstancia()->AnadeHijo(l);
  };
  linea("L1", "B", 0);
  linea("L2", "B", 1);
  linea("L3", "B", 2);
  linea("L4", "C", 0);
  TforVentanaPoligono& f = abre();
  f.cbListaPlantas->setCurrentIndex(f.cbListaPlantas->findText("B"));
  f.cbListaPlantasChange();
  ASSERT_EQ(f.plantaActual, "B");
  mensajes::SumideroGrabador grabador;
  // Just the first question gets a "No"; the second Delete finds the queue empty and goes ahead.
  grabador.respuestas.push_back(mensajes::Respuesta::No);
  QTest::keyClick(f.cbListaPlantas, Qt::Key_Delete);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_EQ(edificio->NumeroHijos(), 3);
  EXPECT_EQ(b->NumeroHijos(), 2);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 4);
  EXPECT_EQ(f.SG_Capas->rowCount(), 2);  // the grid goes whatever the answer

  QTest::keyClick(f.cbListaPlantas, Qt::Key_Delete);
  EXPECT_EQ(edificio->BuscaPorNombre("B"), nullptr);
  for (const char* n : {"PB", "PS1", "PS2"}) EXPECT_FALSE(hayPoligono(n)) << n;
  for (const char* n : {"PA", "PC"}) EXPECT_TRUE(hayPoligono(n)) << n;
  // Lines of the three tipoLinea values used for B are gone, and L4, which belongs to plant C,
  // stays.
  ASSERT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  EXPECT_EQ(bdLineas::DameInstancia()->DameHijo(0)->DameNombre(), "L4");
  EXPECT_EQ(f.plantaActual, "A");
  EXPECT_EQ(f.cbListaPlantas->count(), 2);
}

TEST_F(PlantasPlano, SelectoresDePlantaYEspacio) {
  Planta* p1 = planta("P1", 0, "PP1", kCuadrado);
  espacio(p1, "E1", "PE1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  Planta* p2 = planta("P2", 3, "PP2", kCuadrado);
  // X goes in before E1, so the shared name E1 has position 1 on the first plant and 2 on the
  // second. The selector must follow the name, not the position.
  espacio(p2, "X", "PX", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  espacio(p2, "E1", "P2E1", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  planta("P3", 6, "PP3", {});
  TforVentanaPoligono& f = abre();
  f.cbEspacio->setCurrentIndex(1);
  // The tests set the index from code and then call the handler themselves, as a choice by the
  // user would.
  f.cbEspacioChange();
  ASSERT_EQ(f.espacioActual, "E1");
  EXPECT_EQ(f.poligonoActual->DameNombre(), "PE1");
  // The same name on the next plant is its second space.
  f.cbListaPlantas->setCurrentIndex(1);
  f.cbListaPlantasChange();
  EXPECT_EQ(f.cbEspacio->currentIndex(), 2);
  EXPECT_EQ(f.espacioActual, "E1");
  EXPECT_EQ(f.edCota->text().toStdString(), "3,0");
  // The empty entry is the plant, drawn in blue.
  f.cbEspacio->setCurrentIndex(0);
  f.cbEspacioChange();
  EXPECT_EQ(f.poligonoActual->DameNombre(), "PP2");
  // The point (10, 8) lies on the plant's right side, above the spaces, which end at y = 5, so the
  // colour found there can come from the plant's outline alone.
  EXPECT_EQ(f.Dibujo().pixel(f.APixel("X", 10), f.APixel("Y", 8)), kAzul);
  // A plant without the current space's name selects the empty entry; one without
  // spaces or vertices leaves a two-row grid.
  f.cbEspacio->setCurrentIndex(2);
  f.cbEspacioChange();
  f.cbListaPlantas->setCurrentIndex(2);
  f.cbListaPlantasChange();
  EXPECT_EQ(f.numVertices, 0);
  EXPECT_EQ(f.SG_Capas->rowCount(), 2);
  // A plant without spaces leaves the selector with no entries, not even the empty one.
  EXPECT_EQ(f.cbEspacio->count(), 0);
  // Choosing the current plant again leaves even the grid alone.
  escribe(f, 1, 1, "7");
  f.cbListaPlantasChange();
  // The 7 survives because the handler stops when the chosen plant is already the current one.
  // Refilling the grid would lose what the user was typing.
  EXPECT_EQ(celda(f, 1, 1), "7");
  // Enter in the elevation field stores it.
  f.edCota->setText("4,5");
  // PlanoTest sets the comma as the decimal separator, so "4,5" is read as 4.5.
  QTest::keyClick(f.edCota, Qt::Key_Return);
  EXPECT_FLOAT_EQ(dynamic_cast<Planta*>(edificio->BuscaPorNombre("P3"))->z, 4.5f);

  // The plant queries.
  p1->PonPropiedad("PlantaAnterior", std::string("Ninguna"));
  p2->PonPropiedad("PlantaAnterior", std::string("P1"));
  EXPECT_TRUE(f.EsPlantaInicial("P1"));
  // P2 has P1 below it, and the next call shows that a name not in the building is simply not an
  // initial plant.
  EXPECT_FALSE(f.EsPlantaInicial("P2"));
  EXPECT_FALSE(f.EsPlantaInicial("Z"));
  EXPECT_FALSE(f.TienePlantaSiguiente());  // P3 is the last child
  f.cbListaPlantas->setCurrentIndex(0);
  f.cbListaPlantasChange();
  EXPECT_TRUE(f.TienePlantaSiguiente());
  f.cbEspacio->setCurrentIndex(1);
  f.cbEspacioChange();
  EXPECT_FALSE(f.TieneTecho());
  // The ceiling is recognised by its name, "Techo" plus the space's name: this child is no real
  // ceiling element, and it is enough.
  p1->DameHijo(0)->AnadeHijo(new EspacioPlano("TechoE1", ""));
  EXPECT_TRUE(f.TieneTecho());
}

TEST_F(PlantasPlano, CrearEspacioDibujaSuContornoYElBotonDerechoEmpiezaOtro) {
  planta("P1", 0, "PP1", kCuadrado);
  TforVentanaPoligono& f = abre();
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);
  ASSERT_EQ(edificio->BuscaPorNombre("P1")->NumeroHijos(), 1);
  ObjetoBase* s1 = edificio->BuscaPorNombre("P1")->DameHijo(0);
  EXPECT_EQ(s1->DameNombre().rfind("P1_E", 0), 0u) << s1->DameNombre();
  EXPECT_EQ(cadenaDe(s1, "Poligono").rfind(s1->DameNombre() + "_Poligono", 0), 0u) << cadenaDe(s1, "Poligono");
  // Taken from the plant's alturaEspacios, which planta sets to 3.
  EXPECT_FLOAT_EQ(realDe(s1, "Altura"), 3.0f);
  EXPECT_EQ(f.espacioActual, s1->DameNombre());
  EXPECT_EQ(f.poligonoActual->DameNombre(), cadenaDe(s1, "Poligono"));
  EXPECT_TRUE(f.btnPoliLinea->isChecked());
  EXPECT_TRUE(f.btnCrearEspacio->isChecked());
  // Each click adds a vertex to the outline as it is made. Four clicks are enough for a four-sided
  // space; there is no closing click on the first point.
  for (QPoint p : {px(0, 0), px(5, 0), px(5, 5), px(0, 5)}) QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, p);
  EXPECT_EQ(contornoVertices(s1), 4);
  // The right button keeps this space and starts the next one.
  QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(2, 2));
  ASSERT_EQ(edificio->BuscaPorNombre("P1")->NumeroHijos(), 2);
  ObjetoBase* s2 = edificio->BuscaPorNombre("P1")->DameHijo(1);
  EXPECT_EQ(f.espacioActual, s2->DameNombre());
  EXPECT_TRUE(f.btnPoliLinea->isChecked());
  EXPECT_EQ(contornoVertices(s1), 4);
  // The empty entry plus the two spaces.
  EXPECT_EQ(f.cbEspacio->count(), 3);
  // A click on the button while it is drawn cancels it: the empty space goes.
  const std::string poligono2 = cadenaDe(s2, "Poligono");
  // The name of the outline was read just before, because the space that knows it is deleted by
  // this click.
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);
  EXPECT_FALSE(f.btnPoliLinea->isChecked());
  EXPECT_FALSE(f.btnCrearEspacio->isChecked());
  EXPECT_EQ(edificio->BuscaPorNombre("P1")->NumeroHijos(), 1);
  EXPECT_FALSE(hayPoligono(poligono2));
  EXPECT_EQ(f.cbEspacio->count(), 2);
  EXPECT_TRUE(f.espacioActual.empty());

  // Manual names come from the name form; an empty one gives the kind's default name.
  Defectos::DameInstancia()->NombresAutomaticos = 0;
  std::string nombre = "Cocina";
  // nombre is captured by reference, so clearing it further down changes what the form returns
  // next time.
  f.pideNombre = [&] { return nombre; };
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);
  // Just the start is compared, since the name given may carry a suffix that makes it unique.
  EXPECT_EQ(f.espacioActual.rfind("Cocina", 0), 0u) << f.espacioActual;
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);  // cancels the empty Cocina
  EXPECT_EQ(edificio->BuscaPorNombre("P1")->NumeroHijos(), 1);
  nombre.clear();
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);
  EXPECT_FALSE(f.espacioActual.empty());
  EXPECT_NE(hijos::Llamado(*edificio->BuscaPorNombre("P1"), f.espacioActual), nullptr);
  QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);

  // Without a plant the button goes back up.
  f.plantaActual.clear();
  // A click would check the button before its handler runs; both steps are done by hand here so
  // that the handler's undoing of the check can be seen.
  f.btnCrearEspacio->setChecked(true);
  f.btnCrearEspacioClick(true);
  EXPECT_FALSE(f.btnCrearEspacio->isChecked());
  EXPECT_EQ(edificio->BuscaPorNombre("P1")->NumeroHijos(), 1);
}

// A space started and left for another command ends as its own button would end it: without
// an outline it goes, and "Crear Muros" makes nothing for it.
TEST_F(PlantasPlano, OtraOrdenTerminaElEspacioEmpezado) {
  Planta* p1 = planta("P1", 0, "PP1", kCuadrado);
  planta("P2", 3, "PP2", kCuadrado);
  struct Caso {
    const char* que;
    // At most 2, one short of the three points an outline needs, so the started space has to go in
    // every case.
    int vertices;  // clicked before leaving
  } casos[] = {{"Crear Muros", 0}, {"Crear Muros", 2}, {"Crea una Ventana", 0}, {"Crea una Linea Auxiliar", 1},
               {"la planta de la lista", 0}};
  TforVentanaPoligono& f = abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.que) + " after " + std::to_string(c.vertices));
    if (f.plantaActual != "P1") {
      f.cbListaPlantas->setFocus();
      QTest::keyClick(f.cbListaPlantas, Qt::Key_Up);
    }
    ASSERT_EQ(f.plantaActual, "P1");
    QTest::mouseClick(f.btnCrearEspacio, Qt::LeftButton);
    // A count of exactly 1 also shows that the space of the previous case did not remain.
    ASSERT_EQ(p1->NumeroHijos(), 1);
    // Kept now because the space will be gone when its polygon and its list entry are checked.
    const std::string poligono = cadenaDe(p1->DameHijo(0), "Poligono");
    // The points are 3 m apart along y = 2: (2, 2) and then (5, 2).
    for (int i = 0; i < c.vertices; ++i) QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(2 + 3 * i, 2));
    if (std::string(c.que) == "la planta de la lista") {
      f.cbListaPlantas->setFocus();
      QTest::keyClick(f.cbListaPlantas, Qt::Key_Down);
      EXPECT_EQ(f.plantaActual, "P2");
    } else {
      QToolButton* b = std::string(c.que) == "Crear Muros"        ? f.btnCrearMuros
                       : std::string(c.que) == "Crea una Ventana" ? f.btnVentana
                                                                  : f.btnLinea;
      QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_FALSE(f.btnCrearEspacio->isChecked());
    EXPECT_FALSE(f.btnPoliLinea->isChecked());
    EXPECT_EQ(p1->NumeroHijos(), 0) << "a space without an outline stayed";
    EXPECT_FALSE(hayPoligono(poligono));
    // The outline's name is the space's name followed by "_Poligono" and perhaps a suffix, so the
    // part in front of that word is the space to look for in the selector.
    EXPECT_EQ(f.cbEspacio->findText(QString::fromStdString(poligono).section("_Poligono", 0, 0)), -1);
    // The window and line tools stay pressed after their click. They are released so that the next
    // case starts without a tool in hand.
    if (f.btnVentana->isChecked()) QTest::mouseClick(f.btnVentana, Qt::LeftButton);
    if (f.btnLinea->isChecked()) QTest::mouseClick(f.btnLinea, Qt::LeftButton);
  }
}

TEST_F(PlantasPlano, EliminarEspacioYTipoDeEspacio) {
  Planta* p = planta("P1", 0, "PP1", kCuadrado);
  Espacio* s1 = espacio(p, "S1", "PS1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  espacio(p, "S2", "PS2", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  // Names in the model are held in a single-byte encoding, where \xed is the accented i. The
  // literal is split because the "a" after it would otherwise be read as another hexadecimal
  // digit. Selector and question must show the name converted.
  espacio(p, "Enfermer\xed" "a", "PS3", {{0, 5}, {5, 5}, {5, 10}, {0, 10}});
  ASSERT_NE(pared(s1, 0, 2), nullptr);
  TforVentanaPoligono& f = abre();
  {
    // Picked by a click inside it; the question names the space as the user wrote it.
    mensajes::SumideroGrabador grabador;
    grabador.respuestas.push_back(mensajes::Respuesta::No);
    QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(2.5, 7.5));
    ASSERT_EQ(f.espacioActual, "Enfermer\xed" "a");
    EXPECT_EQ(f.cbEspacio->currentText(), QString::fromUtf8("Enfermería"));
    QTest::keyClick(f.cbEspacio, Qt::Key_Delete);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, "¿Está seguro de que desea eliminar el espacio Enfermería?");
    EXPECT_EQ(p->NumeroHijos(), 3);
  }

  // Kind items of the space's menu (a right click in it): a radio group by their ticks;
  // the ticked one does nothing.
  const auto eligeEnSuMenu = [&](const char* titulo) {
    // (2.5, 2.5) is inside S1, so the right click selects that space as well as opening its menu.
    QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(2.5, 2.5));
    return eligeEnMenu(QString::fromUtf8(titulo));
  };
  ASSERT_TRUE(eligeEnSuMenu("Acondicionado"));
  ASSERT_EQ(f.espacioActual, "S1");
  EXPECT_EQ(cadenaDe(s1, "TipoEspacio"), "Acondicionado");
  EXPECT_TRUE(f.btnAcondicionado->isChecked());
  // The titles of the items and the stored words differ in their capitals, "No Habitable" against
  // "No habitable", so one cannot be used in place of the other.
  for (auto [titulo, item, palabra] : {std::tuple{"No Habitable", f.btnNoHabitable, "No habitable"},
                                       std::tuple{"No Acondicionado", f.btnNoAcondicionado, "No acondicionado"},
                                       std::tuple{"Acondicionado", f.btnAcondicionado, "Acondicionado"}}) {
    ASSERT_TRUE(eligeEnSuMenu(titulo)) << titulo;
    EXPECT_EQ(cadenaDe(s1, "TipoEspacio"), palabra);
    // The checks behave as a group: exactly the chosen item is ticked and the other two are
    // cleared.
    for (QAction* a : {f.btnAcondicionado, f.btnNoAcondicionado, f.btnNoHabitable}) EXPECT_EQ(a->isChecked(), a == item);
  }

  mensajes::SumideroGrabador grabador;
  grabador.respuestas.push_back(mensajes::Respuesta::No);
  QTest::keyClick(f.cbEspacio, Qt::Key_Delete);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  // Its walls' windows go with it: said, by the key and by the menu alike.
  const std::string pregunta =
      "¿Está seguro de que desea eliminar el espacio S1?\nSe eliminan con él las 2 ventanas de sus muros.";
  EXPECT_EQ(grabador.mensajes[0].texto, pregunta);
  EXPECT_EQ(p->NumeroHijos(), 3);
  // S1 still has its one wall after the "No", and with it the two windows the question counted.
  EXPECT_EQ(s1->NumeroHijos(), 1);
  // No answer is left in the queue, so this time the deletion goes through.
  ASSERT_TRUE(eligeEnSuMenu("Eliminar Espacio"));
  ASSERT_EQ(grabador.mensajes.size(), 2u);
  EXPECT_EQ(grabador.mensajes[1].texto, pregunta);
  EXPECT_EQ(hijos::Llamado(*p, "S1"), nullptr);
  EXPECT_EQ(p->NumeroHijos(), 2);
  EXPECT_FALSE(hayPoligono("PS1"));
  EXPECT_TRUE(hayPoligono("PS2"));
  EXPECT_TRUE(f.espacioActual.empty());
  // With its space gone the editor falls back to the plant: the outline PP1 and its 4 vertices.
  EXPECT_EQ(f.poligonoActual->DameNombre(), "PP1");
  EXPECT_EQ(f.numVertices, 4);
  // The empty entry plus the two spaces that remain.
  EXPECT_EQ(f.cbEspacio->count(), 3);
  // With no space selected only the marks change.
  f.btnNoHabitable->trigger();
  EXPECT_TRUE(f.btnNoHabitable->isChecked());
}

TEST_F(PlantasPlano, CompruebaPoligonosDeLaPlanta) {
  struct Caso {
    const char* que;
    std::vector<std::pair<double, double>> otro;
    int mensaje;  // 0: accepted
  } casos[] = {
      {"lado compartido", {{5, 0}, {10, 0}, {10, 5}, {5, 5}}, 0},
      {"toca en un vertice", {{5, 5}, {10, 5}, {10, 10}, {5, 10}}, 0},
      {"vertice dentro", {{4, 4}, {8, 4}, {8, 8}, {4, 8}}, 19},
      {"en cruz", {{2, -2}, {3, -2}, {3, 7}, {2, 7}}, 19},
      {"menos de tres puntos", {{1, 1}, {2, 2}}, 0},
  };
  // Each case starts from an empty library and a new building, because the same names are used
  // again, and gets an editor of its own. Sharing a side or a vertex is no overlap. "en cruz" is a
  // bar from x = 2 to 3 that crosses S1 with no vertex of either inside the other, so the check
  // has to look at crossing sides as well as at vertices. Two points enclose nothing and are
  // passed over.
  for (const Caso& c : casos) {
    bdPoligonos::DameInstancia()->Vacia();
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    Planta* p = planta("P1", 0, "PP1", kCuadrado);
    espacio(p, "S1", "PS1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    espacio(p, "S2", "PS2", c.otro);
    editor = std::make_unique<TforVentanaPoligono>();
    TforVentanaPoligono& f = abre();
    mensajes::SumideroGrabador grabador;
    // The result and the message go together: true without a message, or false with exactly one.
    EXPECT_EQ(f.CompruebaPoligonosPlanta(), c.mensaje == 0) << c.que;
    if (c.mensaje == 19) {
      ASSERT_EQ(grabador.mensajes.size(), 1u) << c.que;
      EXPECT_NE(grabador.mensajes[0].texto.find("Solapa a otro pol"), std::string::npos) << c.que;
    } else {
      EXPECT_TRUE(grabador.mensajes.empty()) << c.que;
    }
  }
  // No plant: false without a message.
  mensajes::SumideroGrabador grabador;
  editor->plantaActual.clear();
  EXPECT_FALSE(editor->CompruebaPoligonosPlanta());
  EXPECT_TRUE(grabador.mensajes.empty());
}

TEST_F(PlantasPlano, TipoDelLadoElegidoDelSueloYDelTecho) {
  Planta* p = planta("P1", 0, "PP1", kCuadrado);
  Espacio* s1 = espacio(p, "S1", "PS1", kCuadrado);
  Muro* exterior = pared(s1, 0, 2);
  ASSERT_NE(exterior, nullptr);
  TforVentanaPoligono& f = abre();
  Muro* visto = nullptr;
  // Takes the place of opening the wall's view and records which wall would have been shown.
  f.muestraParedExterior = [&](Muro* m) { visto = m; };
  // The space picked by a click inside it; side 0's kind from the menu of a right click on
  // that side.
  QTest::mouseClick(f.Imagen, Qt::LeftButton, {}, px(5, 5));
  ASSERT_EQ(f.espacioActual, "S1");
  const auto ladoComo = [&](const char* tipo) {
    // (5, 0) is the middle of side 0, which runs from (0, 0) to (10, 0), away from both corners,
    // so the click can mean no other side.
    QTest::mouseClick(f.Imagen, Qt::RightButton, {}, px(5, 0));
    // The kinds are in a submenu, so "Contorno" is chosen first; if it is missing, the second step
    // is not tried and the caller's assertion fails.
    return eligeEnMenu("Contorno") && eligeEnMenu(QString::fromUtf8(tipo));
  };
  ASSERT_TRUE(ladoComo("Exterior"));
  EXPECT_EQ(visto, exterior);  // kept, and its view still opens
  EXPECT_EQ(s1->NumeroHijos(), 1);
  {
    // Its windows would go with it: the user is asked first, naming them; "No" keeps all.
    mensajes::SumideroGrabador grabador;
    grabador.respuestas.push_back(mensajes::Respuesta::No);
    ASSERT_TRUE(ladoComo("Medianera"));
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    const std::string& pregunta = grabador.mensajes[0].texto;
    for (ObjetoBase* v : hijos::Todos(exterior))
      EXPECT_NE(pregunta.find(v->DameNombre() + " (" + exterior->DameNombre() + ")"), std::string::npos) << pregunta;
    ASSERT_EQ(s1->NumeroHijos(), 1);
    // The same object and not a replacement: after a "No" the wall is left untouched.
    EXPECT_EQ(s1->DameHijo(0), exterior);
    EXPECT_EQ(exterior->NumeroHijos(), 2);
    // "Sí": the windows go with it.
    grabador.respuestas.push_back(mensajes::Respuesta::Si);
    ASSERT_TRUE(ladoComo("Medianera"));
    // Counts the confirmations by their title, the refused one and the accepted one, so that a
    // message of another sort would not upset the number.
    EXPECT_EQ(std::count_if(grabador.mensajes.begin(), grabador.mensajes.end(),
                            [](const mensajes::Mensaje& m) { return m.titulo == "Confirmación"; }),
              2);
  }
  ASSERT_EQ(s1->NumeroHijos(), 1);
  // The exterior wall has been replaced, so the pointer exterior must not be used any more and the
  // new element is fetched from the space.
  ObjetoBase* medianera = s1->DameHijo(0);
  const std::string nombreMedianera = medianera->DameNombre();
  EXPECT_EQ(medianera->DameTipo(), 5);
  EXPECT_EQ(medianera->NumeroHijos(), 0);  // the windows went with the exterior wall, as agreed
  ASSERT_TRUE(ladoComo("Medianera"));
  ASSERT_EQ(s1->NumeroHijos(), 1);
  // Choosing the kind the side already has keeps the element, and so its name.
  EXPECT_EQ(s1->DameHijo(0)->DameNombre(), nombreMedianera);
  // Floor and ceiling: made, then replaced by another kind.
  auto horizontales = [&](const char* origen) {
    // Returns the kinds as a list, so that a result of one entry proves both the kind and that the
    // old element was replaced rather than joined by a second.
    std::vector<int> tipos;
    for (ObjetoBase* h : hijos::Todos(s1))
      if (cadenaDe(h, "Origen") == origen) tipos.push_back(h->DameTipo());
    return tipos;
  };
  f.mnuExterior->trigger();
  // An exterior floor has type 3 and one towards another space type 5, the same numbers walls
  // have.
  EXPECT_EQ(horizontales("SUELO"), std::vector<int>{3});
  f.mnuOtroEspacio->trigger();
  EXPECT_EQ(horizontales("SUELO"), std::vector<int>{5});
  f.mnuOtroEspacio->trigger();
  EXPECT_EQ(horizontales("SUELO"), std::vector<int>{5});
  f.OtroEspacio1->trigger();
  EXPECT_EQ(horizontales("TECHO"), std::vector<int>{5});
  EXPECT_EQ(cadenaDe(s1->DameHijo(0), "Origen"), "ESPCO-V1");  // the side wall stays
  // The second argument chooses between the floor, true, and the ceiling, false.
  Muro* techo = TforVentanaPoligono::SueloOTecho(s1, false);
  // "Cubierta" leaves the roof-line tool armed and the ceiling alone.
  f.btnCubierta->trigger();
  EXPECT_TRUE(f.btnLineaCubierta->isChecked());
  EXPECT_FALSE(f.btnDefCubierta->isChecked());
  EXPECT_EQ(TforVentanaPoligono::SueloOTecho(s1, false), techo);
  // Without a current space nothing changes.
  f.espacioActual.clear();
  // Menu items can still be triggered with no space selected, so their handlers have to check for
  // one themselves.
  const int antes = s1->NumeroHijos();
  f.mnuContactoTerreno->trigger();
  f.Medianero1->trigger();
  EXPECT_EQ(s1->NumeroHijos(), antes);
}

TEST_F(PlantasPlano, CrearMurosDaParedesYSuelosSegunLaPlanta) {
  struct Caso {
    float z;
    bool conAnterior;
    int tipoSuelo;
  } casos[] = {{0, false, 6}, {3, false, 3}, {3, true, 5}};
  // The three cases separate elevation from what lies below. At z = 0 with nothing below, the
  // floor has type 6; at z = 3 with nothing below, type 3; at z = 3 over A0, type 5. In the last
  // two the geometry is the same, with the top of A0 at 0 + 3 = 3, so the choice follows from
  // "PlantaAnterior" and not from the heights.
  for (const Caso& c : casos) {
    bdPoligonos::DameInstancia()->Vacia();
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    Planta* baja = planta("A0", 0, "PA0", kCuadrado);
    Espacio* abajo = espacio(baja, "B1", "PB1", kCuadrado);
    Planta* p = planta("A1", c.z, "PA1", kCuadrado);
    Espacio* s = espacio(p, "S1", "PS1", kCuadrado);
    baja->PonPropiedad("PlantaAnterior", std::string("Ninguna"));
    p->PonPropiedad("PlantaAnterior", std::string(c.conAnterior ? "A0" : "Ninguna"));
    editor = std::make_unique<TforVentanaPoligono>();
    TforVentanaPoligono& f = abre();
    // The plant to test is chosen explicitly, because the command works on the current plant and
    // A0 is in the list too.
    f.cbListaPlantas->setCurrentIndex(f.cbListaPlantas->findText("A1"));
    f.cbListaPlantasChange();
    QTest::mouseClick(f.btnCrearMuros, Qt::LeftButton);
    int paredes = 0;
    // Adds 1 for each element whose "Origen" starts with ESPCO-V, that is, for each side wall; a
    // square outline must give 4, whatever the floor and ceiling add.
    for (ObjetoBase* e : hijos::Todos(s)) paredes += cadenaDe(e, "Origen").rfind("ESPCO-V", 0) == 0;
    EXPECT_EQ(paredes, 4) << c.z;
    Muro* suelo = TforVentanaPoligono::SueloOTecho(s, true);
    ASSERT_NE(suelo, nullptr) << c.z;
    EXPECT_EQ(suelo->DameTipo(), c.tipoSuelo) << c.z;
    // Over another floor the floor is the slab over the space below, naming it: the space
    // below has its top in it, none of its own (two would couple the storeys twice).
    if (c.conAnterior) EXPECT_EQ(cadenaDe(suelo, "Vecino"), "B1");
    EXPECT_EQ(TforVentanaPoligono::SueloOTecho(abajo, false), nullptr) << c.z;
    // A second pass leaves the same elements.
    const int antes = s->NumeroHijos();
    // The command can be repeated: it must recognise the walls and floors already there, both in
    // this space and for the space below, and add nothing.
    QTest::mouseClick(f.btnCrearMuros, Qt::LeftButton);
    EXPECT_EQ(s->NumeroHijos(), antes) << c.z;
    EXPECT_EQ(TforVentanaPoligono::SueloOTecho(abajo, false), nullptr) << c.z;
  }
}

}  // namespace

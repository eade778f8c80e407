// The project tree window and its context menu over a small model, with a recording
// stand-in for the 3D view's scene and commands.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

#include "EntornoPrograma.h"
#include "app/ui/TforVentanaArbol.h"
#include "core/Cambios.h"
#include "editors/ui/TforVentanaCerramientoMuros.h"
#include "editors/ui/TforVentanaHuecoVentanas.h"
#include "library/bdHuecos.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include "model/BuildingShade.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/poligono.h"

namespace {

using Textos = std::vector<std::string>;

// Writes each command of the tree window into one log as plain text, so a test can compare the
// exact sequence of calls. Scene questions are answered from a map and a flag that the test sets,
// which lets it take an element out of the scene while the model still has it.
class Vista3DGrabadora : public Vista3DArbol {
 public:
  // Calls in the order they arrive. Tests clear it before the step under test when they compare
  // the whole list, and look at back() when just the last call matters.
  std::vector<std::string> llamadas;
  // Keyed by the identificador3D of the element. BuscaElemento hands out pointers into this map,
  // which stay valid while other entries are added or erased.
  std::map<int, poligono> escena;
  // Trees received by the four list commands, in call order. The pointers are borrowed from the
  // window under test.
  std::vector<QTreeWidget*> listas;

  void RestauraColores() override { llamadas.push_back("RestauraColores"); }
  void MarcaEspacio(int id) override { llamadas.push_back("MarcaEspacio " + std::to_string(id)); }
  void MarcaElementoArbol(const std::vector<std::string>& ids) override {
    // The ids are joined with spaces in the order received: ids 4 and 6 give "MarcaElementoArbol 4
    // 6".
    std::string s = "MarcaElementoArbol";
    for (const auto& i : ids) s += " " + i;
    llamadas.push_back(s);
  }
  void RenderizaVista3D() override { llamadas.push_back("Renderiza"); }
  // An id without an entry gives null, which is how a test makes an element missing from the
  // scene.
  poligono* BuscaElemento(int id) override {
    auto it = escena.find(id);
    return it == escena.end() ? nullptr : &it->second;
  }
  bool construida = true;
  bool EscenaConstruida() const override { return construida; }
  void SueltaBotonArbol() override { llamadas.push_back("SueltaBotonArbol"); }
  // Logs the command and the element's name, as in "EliminarElemento M1". It needs a non-null p,
  // and the two walls named M1 look the same in the log.
  void orden(const char* que, poligono* p) { llamadas.push_back(std::string(que) + " " + p->nombre); }
  void MarcarElemento(poligono* p) override { orden("MarcarElemento", p); }
  void EditarElemento(poligono* p) override { orden("EditarElemento", p); }
  void EliminarElemento(poligono* p) override { orden("EliminarElemento", p); }
  void EliminarMuros(poligono* p) override { orden("EliminarMuros", p); }
  void NoVisible1Click(poligono* p) override { orden("NoVisible", p); }
  void MostrarFloor1Click(poligono* p) override { orden("MostrarFloor", p); }
  void OcultarFloor1Click(poligono* p) override { orden("OcultarFloor", p); }
  void MostrarSpace1Click(poligono* p) override { orden("MostrarSpace", p); }
  void OcultarSpaceClick(poligono* p) override { orden("OcultarSpace", p); }
  void MostrarNormal(poligono* p) override { orden("MostrarNormal", p); }
  void EspacioMultiplicado(poligono* p) override { orden("EspacioMultiplicado", p); }
  void Acondicionado(poligono* p) override { orden("Acondicionado", p); }
  void NoAcondicionado(poligono* p) override { orden("NoAcondicionado", p); }
  void NoHabitable(poligono* p) override { orden("NoHabitable", p); }
  // The condition goes between command and name. The joined string is a temporary that lives until
  // orden returns, so its c_str() is valid for the call.
  void ListarCondiciones(poligono* p, const std::string& c) override { orden(("ListarCondiciones " + c).c_str(), p); }
  void CambiarAMuroExt(poligono* p) override { orden("CambiarAMuroExt", p); }
  void CambiarAMuroInt(poligono* p) override { orden("CambiarAMuroInt", p); }
  void CambiarAMuroCub(poligono* p) override { orden("CambiarAMuroCub", p); }
  void CambiarAMuroTer(poligono* p) override { orden("CambiarAMuroTer", p); }
  void CambiarAMuroMed(poligono* p) override { orden("CambiarAMuroMed", p); }
  void Triangular(poligono* p) override { orden("Triangular", p); }
  void CambiarAMuroExtLista(QTreeWidget* a) override { listas.push_back(a); llamadas.push_back("ExtLista"); }
  void CambiarAMuroCubLista(QTreeWidget* a) override { listas.push_back(a); llamadas.push_back("CubLista"); }
  void CambiarAMuroTerLista(QTreeWidget* a) override { listas.push_back(a); llamadas.push_back("TerLista"); }
  void CambiarAMuroMedLista(QTreeWidget* a) override { listas.push_back(a); llamadas.push_back("MedLista"); }
};

// Captions in menu order, leaving out hidden actions, so an expected list states what the user
// would see.
Textos titulos(QMenu* m) {
  Textos t;
  for (QAction* a : m->actions())
    if (a->isVisible()) t.push_back(a->text().toStdString());
  return t;
}

// Null means either that no action has this caption or that the action has no sub-menu. The first
// match wins.
QMenu* submenu(QMenu* m, const std::string& titulo) {
  for (QAction* a : m->actions())
    if (a->text().toStdString() == titulo) return a->menu();
  return nullptr;
}

// Polls about every 10 ms for up to 200 rounds, roughly two seconds, and runs the event loop
// between checks so that menus and forms can open or close. A condition that already holds costs
// no wait; the last evaluation gives the result.
template <class Condicion>
bool espera(Condicion condicion) {
  for (int i = 0; i < 200 && !condicion(); ++i) QTest::qWait(10);
  return condicion();
}

// Hidden actions are found too, unlike in titulos. The result is null when the caption is absent,
// so a caller that triggers it directly relies on the item being there.
QAction* accion(QMenu* m, const std::string& titulo) {
  for (QAction* a : m->actions())
    if (a->text().toStdString() == titulo) return a;
  return nullptr;
}

// Adds to the base environment a small building and the recording view that the window under test
// talks to. The element pointers are borrowed from the model and are set by modelo(), so a test
// must call it before using them.
class TforVentanaArbolTest : public EntornoPrograma {
 protected:
  // The shade lists are released before the base environment is taken down. Some tests also call
  // this directly between cases, so it has to work more than once within a test.
  void TearDown() override {
    bdBuildingShades::Libera(bdBuildingShades::DameLista());
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    EntornoPrograma::TearDown();
  }

  // P1 > E1 { M1 (window V1), C1 roof, MI interior, S1 ground, T1 Trombe }, P1 > E2 { M1 },
  // and a remote shade R1; each drawn element with a 3D identifier of its own.
  void modelo() {
    Sombra::Registra();
    BuildingShade::Registra();
    Edificio* e = Edificio::DameInstancia("Edificio");
    auto* p = new Planta("P1");
    e->AnadeHijo(p);
    e1 = new Espacio("E1");
    p->AnadeHijo(e1);
    auto* e2 = new Espacio("E2");
    p->AnadeHijo(e2);
    m1 = new ParedExterior("M1");
    e1->AnadeHijo(m1);
    auto* v1 = new Ventana("V1");
    m1->AnadeHijo(v1);
    c1 = new MuroCubierta("C1");
    e1->AnadeHijo(c1);
    mi = new ParedInterior("MI");
    e1->AnadeHijo(mi);
    e1->AnadeHijo(new ParedContactoTerreno("S1"));
    e1->AnadeHijo(new ParedTrombe("T1"));
    // Repeats the name M1 in another space on purpose: tests can then tell what goes by name, such
    // as the blue style, from what goes by object or path.
    otroM1 = new ParedExterior("M1");
    e2->AnadeHijo(otroM1);
    bdBuildingShades::DameLista()->CreaHijoConNombre("R1", BuildingShade::kTipoRemota, false);
    // Identifiers follow the order of the list below: P1 1, E1 2, E2 3, M1 4, V1 5, C1 6, MI 7,
    // the second M1 8. Tests use these numbers directly, so a new element belongs at the end. S1,
    // T1 and R1 receive no identifier and no scene entry here.
    int id = 1;
    for (ObjetoBase* o : std::initializer_list<ObjetoBase*>{p, e1, e2, m1, v1, c1, mi, otroM1}) {
      o->identificador3D = id;
      poligono entrada;
      entrada.tipo = o->DameTipo();
      entrada.elemento = o;
      entrada.planta = "P1";
      entrada.espacio = o == e2 ? "E2" : "E1";
      entrada.nombre = o->DameNombre();
      // The entry is stored under the identifier just given to the element, and the counter then
      // moves on to the next one.
      vista.escena[id++] = entrada;
    }
  }

  // Walks down from the root node, whose own caption is not part of the path: "Edificio/P1/E1"
  // takes three steps and an empty path gives the root. At each step the first child with an equal
  // caption is taken. A step that finds nothing leaves n null, and the remaining steps then pass
  // without touching it.
  QTreeWidgetItem* busca(TforVentanaArbol& v, const QString& ruta) {
    QTreeWidgetItem* n = v.tvGeometria->topLevelItem(0);
    for (const QString& parte : ruta.split('/', Qt::SkipEmptyParts)) {
      QTreeWidgetItem* siguiente = nullptr;
      for (int i = 0; n && i < n->childCount() && !siguiente; ++i)
        if (n->child(i)->text(0) == parte) siguiente = n->child(i);
      n = siguiente;
    }
    return n;
  }

  // Replaces the selection with the given nodes and makes the last one current. A path that is not
  // found fails the test, but the assertion leaves just this helper, so the caller goes on.
  void selecciona(TforVentanaArbol& v, std::initializer_list<const char*> rutas) {
    v.tvGeometria->clearSelection();
    for (const char* r : rutas) {
      QTreeWidgetItem* n = busca(v, r);
      ASSERT_NE(n, nullptr) << r;
      n->setSelected(true);
      // The Select flag moves the current item while keeping the nodes selected so far; the
      // default call could replace them according to the tree's selection mode.
      v.tvGeometria->setCurrentItem(n, 0, QItemSelectionModel::Select);
    }
  }

  // A member rather than a local, so it outlives the window that each test builds with a pointer
  // to it.
  Vista3DGrabadora vista;
  Espacio* e1 = nullptr;
  ParedExterior *m1 = nullptr, *otroM1 = nullptr;
  MuroCubierta* c1 = nullptr;
  ParedInterior* mi = nullptr;
};

// With a building that has no floors, constructing and showing the window is enough to produce the
// root and its two fixed groups, with no call to RellenaArbol.
TEST_F(TforVentanaArbolTest, ProyectoVacioYEdicionDeSoloEspacios) {
  instala(4, 0);
  Edificio::DameInstancia("Edificio");
  TforVentanaArbol v(&vista);
  v.show();
  QTreeWidgetItem* raiz = v.tvGeometria->topLevelItem(0);
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->text(0), "Proyecto");
  // Fatal on purpose: the lines below dereference child 0 and child 1.
  ASSERT_EQ(raiz->childCount(), 2);
  EXPECT_EQ(raiz->child(0)->text(0), "Edificio");
  EXPECT_EQ(raiz->child(1)->text(0), QString::fromUtf8("Obstáculos Remotos"));
  // Counts cannot be negative, so a zero sum means both groups are empty.
  EXPECT_EQ(raiz->child(0)->childCount() + raiz->child(1)->childCount(), 0);
  EXPECT_TRUE(raiz->isExpanded() && raiz->child(0)->isExpanded());
  EXPECT_EQ(v.windowTitle(), "Elementos del Edificio");
  // A right click on the project or the obstacle group opens an empty menu; on the
  // building, outside the capacities edition, too.
  for (const char* r : {"", "Obstáculos Remotos", "Edificio"}) {
    // The empty path selects the project root itself, since splitting it leaves no steps to walk.
    selecciona(v, {r});
    v.PopupMenu2Popup();
    EXPECT_TRUE(v.PopupMenu2->isEmpty()) << r;
  }
  v.close();
  // Closing the window is reported to the 3D view, and nothing else follows it in the log.
  EXPECT_EQ(vista.llamadas.back(), "SueltaBotonArbol");
}

// Checks one path per element kind, the icon index of each node and the link from a node back to
// its model object, then rebuilds the tree under an edition that stops at the spaces.
TEST_F(TforVentanaArbolTest, ArbolDelModeloConSusIconos) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  QTreeWidgetItem* espacio = busca(v, "Edificio/P1/E1");
  ASSERT_NE(espacio, nullptr);
  EXPECT_EQ(TforVentanaArbol::Icono(busca(v, "Edificio/P1")), 0);
  EXPECT_EQ(TforVentanaArbol::Icono(espacio), 1);
  // Listed in the order in which modelo() adds the walls to E1, so the loop checks both position
  // and icon: child 0 must be M1 with icon 3, child 4 must be T1 with icon 17.
  const std::pair<const char*, int> muros[] = {{"M1", 3}, {"C1", 18}, {"MI", 4}, {"S1", 5}, {"T1", 17}};
  ASSERT_EQ(espacio->childCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(espacio->child(i)->text(0).toStdString(), muros[i].first);
    EXPECT_EQ(TforVentanaArbol::Icono(espacio->child(i)), muros[i].second);
  }
  EXPECT_EQ(TforVentanaArbol::Icono(busca(v, "Edificio/P1/E1/M1/V1")), 2);
  // Comparing pointers tells this wall from the one in E2 that bears the same name.
  EXPECT_EQ(TforVentanaArbol::Objeto(busca(v, "Edificio/P1/E1/M1")), m1);
  EXPECT_EQ(TforVentanaArbol::Icono(busca(v, QString::fromUtf8("Obstáculos Remotos/R1"))), 11);
  EXPECT_TRUE(v.marcados.empty());
  QDir().mkpath(APP_UI_CAPTURAS);
  v.grab().save(QString(APP_UI_CAPTURAS) + "/TforVentanaArbol.png");

  // The edition changes while the window exists, so the tree has to be filled again to follow it.
  // E1 is looked up anew instead of reusing the node found before the refill. The model still
  // holds its five walls; they are just not listed.
  Version::DameInstancia()->PonVersion(10);
  v.RellenaArbol();
  EXPECT_EQ(busca(v, "Edificio/P1/E1")->childCount(), 0);
}

// The marks are gathered when the tree is filled and applied later by caption, so one special wall
// also colours its namesake in another space.
TEST_F(TforVentanaArbolTest, EdicionDeCapacidadesMarcaLosElementosEspecialesPorSuNombre) {
  instala(8, 0);
  modelo();
  // Set before the fill, because that is when marcados is built.
  m1->PonPropiedad("TipoElementoCA", std::string("Muro solar"));
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  // The name appears once: just one of the two walls has the property.
  EXPECT_EQ(v.marcados, Textos{"M1"});
  // Both walls named M1 are drawn blue and bold; the others stay black.
  auto estilo = [&](QTreeWidgetItem* n) {
    // An invalid colour to start with, so the comparison with black below also proves that
    // EstiloNodo wrote its output argument.
    QColor color;
    bool negrita = false;
    v.EstiloNodo(n->text(0), color, negrita);
    return std::make_pair(color, negrita);
  };
  EXPECT_EQ(estilo(busca(v, "Edificio/P1/E1/M1")), std::make_pair(QColor(0, 0, 255), true));
  EXPECT_EQ(estilo(busca(v, "Edificio/P1/E2/M1")), std::make_pair(QColor(0, 0, 255), true));
  EXPECT_EQ(estilo(busca(v, "Edificio/P1/E1/MI")), std::make_pair(QColor(Qt::black), false));
}

// Calls the click and mouse-release handlers directly on prepared selections, and compares what
// reaches the 3D view for one element, for a group that fits together and for a group that does
// not.
TEST_F(TforVentanaArbolTest, SeleccionEnElArbolMarcaEn3DSoloSiEsDelMismoTipo) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  selecciona(v, {"Edificio/P1/E1/M1"});
  v.tvGeometriaClick();
  // The 4 is the identifier modelo() gave to M1. A single selection goes through MarcaEspacio even
  // when it is a wall; the list command is for several.
  EXPECT_EQ(vista.llamadas, (Textos{"RestauraColores", "MarcaEspacio 4"}));
  // The Trombe wall does not select in 3D: the marks are cleared.
  vista.llamadas.clear();
  selecciona(v, {"Edificio/P1/E1/T1"});
  v.tvGeometriaClick();
  EXPECT_EQ(vista.llamadas, (Textos{"RestauraColores", "Renderiza"}));

  // An exterior wall and a roof go together.
  vista.llamadas.clear();
  selecciona(v, {"Edificio/P1/E1/M1", "Edificio/P1/E1/C1"});
  // Releasing the right button must leave the 3D marks alone, so the log stays empty until the
  // left button is released.
  v.tvGeometriaMouseUp(Qt::RightButton);
  EXPECT_TRUE(vista.llamadas.empty());
  v.tvGeometriaMouseUp(Qt::LeftButton);
  ASSERT_EQ(vista.llamadas.size(), 2u);
  EXPECT_EQ(vista.llamadas[0], "RestauraColores");
  // Both orders are accepted because the ids follow the tree's list of selected items, whose order
  // is not tied to the order of selecting.
  EXPECT_TRUE(vista.llamadas[1] == "MarcaElementoArbol 4 6" || vista.llamadas[1] == "MarcaElementoArbol 6 4");
  EXPECT_EQ(v.tvGeometria->selectedItems().size(), 2);

  // An interior wall does not: the message, nothing marked, the first node dropped.
  vista.llamadas.clear();
  selecciona(v, {"Edificio/P1/E1/M1", "Edificio/P1/E1/C1", "Edificio/P1/E1/MI"});
  // Taken before the handler runs, since the handler deselects it. The node stays in the tree, so
  // the pointer can still be asked for its state afterwards.
  QTreeWidgetItem* primero = v.tvGeometria->selectedItems().first();
  v.tvGeometriaMouseUp(Qt::LeftButton);
  EXPECT_TRUE(vista.llamadas.empty());
  EXPECT_EQ(cuenta("El elemento seleccionado no es del mismo tipo que los anteriores"), 1);
  // Three were selected and one was dropped; the group is not cleared as a whole.
  EXPECT_EQ(v.tvGeometria->selectedItems().size(), 2);
  EXPECT_FALSE(primero->isSelected());
}

// With several walls selected the commands stand directly in the popup, with no element title
// above them, and the conversions go to the list commands of the view.
TEST_F(TforVentanaArbolTest, MenuDeVariosMurosCambiaTodos) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  auto* otro = new ParedInterior("MI2");
  e1->AnadeHijo(otro);
  // Outside the range 1 to 8 used by modelo(), so it clashes with none of its identifiers. MI2
  // gets no scene entry, and the group menu is offered all the same.
  otro->identificador3D = 40;
  // The first fill came before MI2 existed; without this one its path would not be found.
  v.RellenaArbol();
  selecciona(v, {"Edificio/P1/E1/MI", "Edificio/P1/E1/MI2"});
  v.PopupMenu2Popup();
  ASSERT_EQ(titulos(v.PopupMenu2), (Textos{"Asignar composición de cerramiento...", "Cambiar a..."}));
  QMenu* cambiar = submenu(v.PopupMenu2, "Cambiar a...");
  EXPECT_EQ(titulos(cambiar),
            (Textos{"Cerramiento Exterior", "Cubierta", "Cerramiento en Contacto con el Terreno", "Medianera"}));
  accion(cambiar, "Cubierta")->trigger();
  EXPECT_EQ(vista.llamadas.back(), "CubLista");
  // The command receives the tree itself, from which the selection can be read, and not a list of
  // elements.
  EXPECT_EQ(vista.listas.back(), v.tvGeometria);
  // An exterior wall's group leaves out its own kind.
  selecciona(v, {"Edificio/P1/E1/M1", "Edificio/P1/E1/C1"});
  // selecciona leaves C1 current, and the conversions offered depend on the current item. NoUpdate
  // makes M1 current without altering the selection, so the exterior kind is the one left out.
  v.tvGeometria->setCurrentItem(busca(v, "Edificio/P1/E1/M1"), 0, QItemSelectionModel::NoUpdate);
  v.PopupMenu2Popup();
  EXPECT_EQ(titulos(submenu(v.PopupMenu2, "Cambiar a...")),
            (Textos{"Cubierta", "Cerramiento en Contacto con el Terreno", "Medianera"}));
}

// Three exterior walls selected with the control key, one construction given to all of
// them from the menu; the form offers the closures of their kind, and accepted without a
// choice it changes nothing.
TEST_F(TforVentanaArbolTest, VariosMurosRecibenUnaComposicionDeUnaVez) {
  instala(4, 0);
  modelo();
  auto* m2 = new ParedExterior("M2");
  e1->AnadeHijo(m2);
  m2->identificador3D = 41;
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  // Six closures across five groups. Those in Fachadas and Otro must be offered for exterior
  // walls, while the roof, partition and slab ones must not, so three of the six remain, in
  // creation order.
  for (const auto& [nombre, grupo] : std::vector<std::pair<const char*, const char*>>{
           {"F01 Fachada", "Fachadas"}, {"C01 Cubierta", "Cubiertas"}, {"P01 Tabique", "Particiones"},
           {"S01 Forjado", "Forjados"}, {"Propia", "Otro"}, {"F02 Fachada", "Fachadas"}}) {
    lista->CreaHijoConNombre(nombre, Layers::kTipo, false);
    lista->BuscaPorNombre(nombre)->PonPropiedad("Grupo", std::string(grupo));
  }
  // The three walls start as F01 Fachada, Propia and F01 Fachada, a mixed state, so the form has
  // no common value to show.
  m1->PonPropiedad("Construcción", std::string("F01 Fachada"));
  otroM1->PonPropiedad("Construcción", std::string("Propia"));
  m2->PonPropiedad("Construcción", std::string("F01 Fachada"));
  // Clears the change flags after the model is prepared, so that what is read later comes from the
  // form alone.
  Cambios::DameInstancia()->Inicializa();

  TforVentanaArbol v(&vista);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  // Clicks as a user would, to exercise the tree's own handling of the control key. The node is
  // scrolled into view first because its rectangle is in viewport coordinates and the click is
  // sent to the viewport.
  auto pulsa = [&](const char* ruta, Qt::KeyboardModifiers teclas) {
    QTreeWidgetItem* n = busca(v, ruta);
    ASSERT_NE(n, nullptr) << ruta;
    v.tvGeometria->scrollToItem(n);
    QTest::mouseClick(v.tvGeometria->viewport(), Qt::LeftButton, teclas, v.tvGeometria->visualItemRect(n).center());
  };
  // Sends the context-menu event over M2, a wall that is already part of the selection, and the
  // group must survive it. The test goes on only when the menu is on screen and its first window
  // events have had 50 ms to pass.
  auto abreMenu = [&] {
    QTreeWidgetItem* n = busca(v, "Edificio/P1/E1/M2");
    const QPoint punto = v.tvGeometria->visualItemRect(n).center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, v.tvGeometria->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(v.tvGeometria->viewport(), &clic);
    ASSERT_TRUE(espera([&] { return v.PopupMenu2->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.PopupMenu2));
    QTest::qWait(50);
  };
  // What the form shows, and what the user then does in it: pick the item named (none:
  // no choice) and press "Aceptar".
  struct Visto {
    Textos opciones;
    // Starts as "?" because an empty text is a real result, meaning that no closure is chosen; the
    // two cases must not look alike.
    std::string elegida = "?";
    std::string padre;
  };
  // Must be called before the menu item is clicked: the form is modal, so the work inside it has
  // to be queued already. The name is captured by copy because the parameter is gone when the
  // timer fires, while visto is captured by reference and has to outlive it.
  auto operaFormulario = [&](Visto& visto, const std::string& elegir) {
    QTimer::singleShot(0, [&visto, elegir] {
      auto* f = dynamic_cast<TforVentanaCerramientoMuros*>(QApplication::activeModalWidget());
      // If the form is not the active modal window, the options stay empty and the caller's wait
      // then fails.
      if (!f) return;
      for (int i = 0; i < f->cbCerramiento->count(); ++i) visto.opciones.push_back(f->cbCerramiento->itemText(i).toStdString());
      // Read before any key is sent, so it holds what the form proposed and not what was picked.
      visto.elegida = f->cbCerramiento->currentText().toStdString();
      f->cbCerramiento->setFocus();
      // Presses Down until the wanted item shows, at most once per item, so an unknown name cannot
      // loop forever. With three options and none chosen, F02 Fachada takes three presses, exactly
      // the limit. An empty name sends no key.
      for (int i = 0; i < f->cbCerramiento->count() && !elegir.empty() &&
                      f->cbCerramiento->currentText().toStdString() != elegir;
           ++i)
        QTest::keyClick(f->cbCerramiento, Qt::Key_Down);
      QTest::mouseClick(f->btnAceptar, Qt::LeftButton);
    });
  };
  // Clicks the item's rectangle instead of triggering the action, so the path from the visible
  // menu to the form is covered too.
  auto eligeEnMenu = [&] {
    QAction* asignar = accion(v.PopupMenu2, "Asignar composición de cerramiento...");
    ASSERT_NE(asignar, nullptr);
    QTest::mouseClick(v.PopupMenu2, Qt::LeftButton, Qt::NoModifier, v.PopupMenu2->actionGeometry(asignar).center());
  };
  // Reads the property back from the model in a fixed order: M1 of E1, M1 of E2, then M2. The
  // expected lists below use that order.
  auto construcciones = [&] {
    Textos t;
    for (ObjetoBase* m : std::initializer_list<ObjetoBase*>{m1, otroM1, m2}) {
      std::string c;
      m->DamePropiedad("Construcción", c);
      t.push_back(c);
    }
    return t;
  };

  // The plain click starts a new selection; the two control clicks extend it across both spaces.
  pulsa("Edificio/P1/E1/M1", Qt::NoModifier);
  pulsa("Edificio/P1/E2/M1", Qt::ControlModifier);
  pulsa("Edificio/P1/E1/M2", Qt::ControlModifier);
  ASSERT_EQ(v.tvGeometria->selectedItems().size(), 3);

  // Accepted without a choice: nothing changes.
  abreMenu();
  Visto primero;
  operaFormulario(primero, "");
  eligeEnMenu();
  // Waits for two things: the timer has read the form, and the form has closed. The values
  // compared next are then final.
  ASSERT_TRUE(espera([&] { return !primero.opciones.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(primero.opciones, (Textos{"F01 Fachada", "Propia", "F02 Fachada"})) << "façade closures and the user's own";
  EXPECT_EQ(primero.elegida, "") << "the walls differ: none chosen";
  EXPECT_EQ(construcciones(), (Textos{"F01 Fachada", "Propia", "F01 Fachada"}));
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // One choice for the three.
  ASSERT_EQ(v.tvGeometria->selectedItems().size(), 3);
  abreMenu();
  Visto segundo;
  operaFormulario(segundo, "F02 Fachada");
  eligeEnMenu();
  ASSERT_TRUE(espera([&] { return !segundo.opciones.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(construcciones(), (Textos{"F02 Fachada", "F02 Fachada", "F02 Fachada"}));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Assigning a closure also marks it as used in its list.
  EXPECT_TRUE(lista->BuscaPorNombre("F02 Fachada")->EsUtilizado());
  bool modificado = false;
  // The wall of the other space is the one checked, which shows that the change reached beyond the
  // space where the menu was opened.
  otroM1->DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);

  // The construction they now share comes chosen, and accepting it again is no change.
  Cambios::DameInstancia()->Inicializa();
  abreMenu();
  Visto tercero;
  operaFormulario(tercero, "");
  eligeEnMenu();
  ASSERT_TRUE(espera([&] { return !tercero.opciones.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(tercero.elegida, "F02 Fachada");
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // The closures live in a list reached through a static accessor and not in this test, so they
  // are taken out at the end.
  lista->Vacia();
}

// Three windows of two spaces selected with the control key get one opening type from
// their menu, as the walls get one construction; in the additional-capacities edition
// their menu keeps to its own item.
TEST_F(TforVentanaArbolTest, VariasVentanasRecibenUnTipoDeHuecoDeUnaVez) {
  instala(4, 0);
  modelo();
  for (const char* n : {"H1", "H2"}) bdHuecos::DameLista(3)->CreaHijoConNombre(n, 16, false);
  auto* v2 = new Ventana("V2");
  m1->AnadeHijo(v2);
  auto* v3 = new Ventana("V3");
  otroM1->AnadeHijo(v3);
  // modelo() keeps no pointer to this window, so it is found by name under its wall and cast to
  // its own type.
  auto* v1 = dynamic_cast<Ventana*>(m1->BuscaPorNombre("V1"));
  ASSERT_NE(v1, nullptr);
  // Two windows with H1 and one with H2, so the form again starts without a choice. The first pair
  // is spelled out so that the type of the list can be deduced for the other two.
  for (auto [v, h] : {std::pair{v1, "H1"}, {v2, "H1"}, {v3, "H2"}}) v->PonPropiedad("Hueco", std::string(h));
  Cambios::DameInstancia()->Inicializa();

  TforVentanaArbol v(&vista);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  auto pulsa = [&](const char* ruta, Qt::KeyboardModifiers teclas) {
    QTreeWidgetItem* n = busca(v, ruta);
    ASSERT_NE(n, nullptr) << ruta;
    v.tvGeometria->scrollToItem(n);
    QTest::mouseClick(v.tvGeometria->viewport(), Qt::LeftButton, teclas, v.tvGeometria->visualItemRect(n).center());
  };
  // V1 and V2 are in the M1 of E1 and V3 is in the M1 of E2, so the group spans two walls of the
  // same name.
  pulsa("Edificio/P1/E1/M1/V1", Qt::NoModifier);
  pulsa("Edificio/P1/E1/M1/V2", Qt::ControlModifier);
  pulsa("Edificio/P1/E2/M1/V3", Qt::ControlModifier);
  ASSERT_EQ(v.tvGeometria->selectedItems().size(), 3);
  // The menu is asked for over V3, which already belongs to the selection.
  const QPoint punto = v.tvGeometria->visualItemRect(busca(v, "Edificio/P1/E2/M1/V3")).center();
  QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, v.tvGeometria->viewport()->mapToGlobal(punto));
  QApplication::sendEvent(v.tvGeometria->viewport(), &clic);
  ASSERT_TRUE(espera([&] { return v.PopupMenu2->isVisible(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.PopupMenu2));
  // Windows get no conversion entry, unlike a group of walls.
  EXPECT_EQ(titulos(v.PopupMenu2), (Textos{"Asignar tipo de hueco..."}));
  Textos opciones;
  std::string elegido = "?";
  // Queued before the click on the item for the same reason as with the walls: the form holds
  // control until it is accepted.
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<TforVentanaHuecoVentanas*>(QApplication::activeModalWidget());
    if (!f) return;
    for (int i = 0; i < f->cbHueco->count(); ++i) opciones.push_back(f->cbHueco->itemText(i).toStdString());
    elegido = f->cbHueco->currentText().toStdString();
    f->cbHueco->setFocus();
    // Stops at H2 or at the last item, whichever comes first. From no choice, index -1, it takes
    // two presses: H1, then H2.
    while (f->cbHueco->currentText() != "H2" && f->cbHueco->currentIndex() + 1 < f->cbHueco->count())
      QTest::keyClick(f->cbHueco, Qt::Key_Down);
    QTest::mouseClick(f->btnAceptar, Qt::LeftButton);
  });
  QAction* asignar = accion(v.PopupMenu2, "Asignar tipo de hueco...");
  ASSERT_NE(asignar, nullptr);
  QTest::mouseClick(v.PopupMenu2, Qt::LeftButton, Qt::NoModifier, v.PopupMenu2->actionGeometry(asignar).center());
  ASSERT_TRUE(espera([&] { return !opciones.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(opciones, (Textos{"H1", "H2"}));
  EXPECT_EQ(elegido, "") << "the windows differ: none chosen";
  // The assignment is checked window by window, including V3, which already had H2.
  for (Ventana* h : {v1, v2, v3}) {
    std::string tipo;
    h->DamePropiedad("Hueco", tipo);
    EXPECT_EQ(tipo, "H2") << h->DameNombre();
  }
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_TRUE(bdHuecos::DameLista(3)->BuscaPorNombre("H2")->EsUtilizado());

  // The same window and selection are kept and just the edition changes. The popup is rebuilt from
  // that state and the assignment entry gives way to the one of this edition.
  Version::DameInstancia()->PonVersion(8);
  v.PopupMenu2Popup();
  EXPECT_EQ(titulos(v.PopupMenu2), (Textos{"Definir Capacidades Adicionales"}));
  bdHuecos::DameLista(3)->Vacia();
}

// Builds the popup for one selected element and compares the whole command list in order, since
// both the element kind and the edition decide which entries appear and where they stand.
TEST_F(TforVentanaArbolTest, MenuDeUnElementoPorTipoYEdicion) {
  struct Caso {
    int edicion;
    const char* ruta;
    Textos esperado;
  };
  const Caso casos[] = {
      {4, "Edificio/P1", {"Editar", "Eliminar", "Eliminar Cerramientos", "Ocultar", "Mostrar Planta Completa",
                          "Ocultar Planta Completa"}},
      {7, "Edificio/P1", {"Eliminar", "Eliminar Cerramientos", "Ocultar", "Mostrar Planta Completa",
                          "Ocultar Planta Completa"}},
      {4, "Edificio/P1/E1/M1", {"Editar", "Eliminar", "Cambiar a...", "Ocultar", "Mostrar la normal exterior"}},
      {4, "Edificio/P1/E1/C1", {"Editar", "Eliminar", "Triangular", "Cambiar a...", "Ocultar",
                                "Mostrar la normal exterior"}},
      {4, "Edificio/P1/E1/MI", {"Editar", "Eliminar", "Cambiar a...", "Mostrar la normal exterior", "Ocultar"}},
      {4, "Edificio/P1/E1/M1/V1", {"Editar", "Eliminar", "Ocultar", "Mostrar la normal exterior"}},
      {8, "Edificio/P1/E1/M1", {"Editar", "Ocultar", "Mostrar la normal exterior"}},
      {8, "Edificio/P1/E1", {"Editar", "Ocultar", "Mostrar Espacio Completo", "Ocultar Espacio Completo",
                             "Mostrar la normal exterior"}},
  };
  for (const Caso& c : casos) {
    instala(c.edicion, 0);
    modelo();
    {
      // The inner block destroys the window before TearDown releases the model, because the tree's
      // nodes refer to the model's objects.
      TforVentanaArbol v(&vista);
      v.RellenaArbol();
      selecciona(v, {c.ruta});
      v.PopupMenu2Popup();
      // For a single element the popup holds one title, and the commands hang below it as a
      // sub-menu.
      ASSERT_EQ(v.PopupMenu2->actions().size(), 1) << c.ruta;
      QMenu* elemento = v.PopupMenu2->actions().first()->menu();
      ASSERT_NE(elemento, nullptr) << c.ruta;
      EXPECT_EQ(titulos(elemento), c.esperado) << c.edicion << " " << c.ruta;
      accion(elemento, c.esperado.front())->trigger();
    }
    // The scene entries keep pointers to elements of this case's model, so they are dropped before
    // that model goes.
    vista.escena.clear();
    // The renewal comes at the end of the pass here: the first case uses the framework's own
    // SetUp, and the last one leaves a fresh environment for its TearDown.
    TearDown();
    SetUp();
  }
}

// An exterior wall on a side another space of the floor shares may become their
// partition; one on a side of its own may not.
TEST_F(TforVentanaArbolTest, MuroEntreDosEspaciosOfreceLaParticion) {
  instala(4, 0);
  modelo();
  // Adds a named polygon to the shared list, giving the vertex count first and then the
  // coordinates by zero-based index. Within this test the name hides the type poligono.
  auto poligono = [](const std::string& nombre, std::vector<std::pair<float, float>> v) {
    auto* p = new Poligono(nombre);
    p->PonPropiedad("nVertices", static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
      p->PonVertices("X", static_cast<int>(i), v[i].first);
      p->PonVertices("Y", static_cast<int>(i), v[i].second);
    }
    bdPoligonos::DameInstancia()->AnadeHijo(p);
  };
  // Two squares of side 5 placed next to each other. They share the edge at x = 5 from y = 0 to y
  // = 5, which for PE1 runs from its second vertex to its third; its edge from (0, 0) to (5, 0)
  // belongs to it alone.
  poligono("PE1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  poligono("PE2", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  e1->PonPropiedad("Poligono", std::string("PE1"));
  // E2 has no member in the fixture, so it is found by name from the building; it must have its
  // polygon for the shared edge to be noticed.
  Edificio::DameInstancia("Edificio")->BuscaPorNombre("E2")->PonPropiedad("Poligono", std::string("PE2"));
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  const Textos propio{"Cubierta", "Cerramiento en Contacto con el Terreno", "Medianera"};
  Textos compartido{"Cerramiento Interior"};
  // The shared case is the ordinary list with the partition placed in front, and the order is
  // compared too.
  compartido.insert(compartido.end(), propio.begin(), propio.end());
  // ESPCO-V1 stands for the edge of PE1's own and ESPCO-V2 for the one it shares with PE2. Nothing
  // but the wall's origin changes between passes, so the difference in the menu comes from there.
  for (auto [origen, esperado] : {std::pair{"ESPCO-V1", propio}, std::pair{"ESPCO-V2", compartido}}) {
    m1->PonPropiedad("Origen", std::string(origen));
    selecciona(v, {"Edificio/P1/E1/M1"});
    v.PopupMenu2Popup();
    QMenu* elemento = v.PopupMenu2->actions().first()->menu();
    ASSERT_NE(elemento, nullptr);
    EXPECT_EQ(titulos(submenu(elemento, "Cambiar a...")), esperado) << origen;
  }
  // Uses the menu left by the last pass, the shared edge; after the first pass this entry would
  // not exist.
  accion(submenu(v.PopupMenu2->actions().first()->menu(), "Cambiar a..."), "Cerramiento Interior")->trigger();
  EXPECT_EQ(vista.llamadas.back(), "CambiarAMuroInt M1");
  bdPoligonos::DameInstancia()->Vacia();
}

// Follows one space through changes of its type, of the building's type and of its multiplied
// state. Ticks and enabled states are worked out when the popup is filled, so each change is
// followed by a new PopupMenu2Popup and a new lookup of the sub-menu.
TEST_F(TforVentanaArbolTest, MenuDeUnEspacioYEdicionDeSoloEspacios) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  selecciona(v, {"Edificio/P1/E1"});
  v.PopupMenu2Popup();
  QMenu* espacio = v.PopupMenu2->actions().first()->menu();
  EXPECT_EQ(v.PopupMenu2->actions().first()->text(), "E1");
  EXPECT_EQ(titulos(espacio), (Textos{"Tipo de Espacio", "Espacio Multiplicado", "Eliminar", "Editar", "Ocultar",
                                      "Mostrar Espacio Completo", "Ocultar Espacio Completo",
                                      "Mostrar la normal exterior"}));
  // A residential building in the certification edition: no "No acondicionado"; a type
  // that is none of the three ticks "Acondicionado".
  e1->PonPropiedad("TipoEspacio", std::string("Otro"));
  v.PopupMenu2Popup();
  QMenu* tipo = submenu(v.PopupMenu2->actions().first()->menu(), "Tipo de Espacio");
  EXPECT_EQ(titulos(tipo), (Textos{"Acondicionado", "No habitable"}));
  EXPECT_TRUE(accion(tipo, "Acondicionado")->isChecked());
  // For a building of this type the unconditioned kind is added between the other two.
  Edificio::DameInstancia("")->PonPropiedad("Tipo edificio", std::string("Terciario"));
  e1->PonPropiedad("TipoEspacio", std::string("No habitable"));
  v.PopupMenu2Popup();
  tipo = submenu(v.PopupMenu2->actions().first()->menu(), "Tipo de Espacio");
  EXPECT_EQ(titulos(tipo), (Textos{"Acondicionado", "No acondicionado", "No habitable"}));
  EXPECT_TRUE(accion(tipo, "No habitable")->isChecked());
  accion(tipo, "No habitable")->trigger();
  // The chosen type is passed to the 3D view as a command; the recording view does not alter the
  // model.
  EXPECT_EQ(vista.llamadas.back(), "NoHabitable E1");

  // A multiplied space: ticked, and neither edited nor retyped.
  e1->PonPropiedad("Multiplicado", 1);
  v.PopupMenu2Popup();
  espacio = v.PopupMenu2->actions().first()->menu();
  EXPECT_TRUE(accion(espacio, "Espacio Multiplicado")->isChecked());
  // The blocked entries remain in the menu, greyed out, so they must still be found by caption.
  EXPECT_FALSE(accion(espacio, "Editar")->isEnabled());
  EXPECT_FALSE(accion(espacio, "Tipo de Espacio")->isEnabled());

  // Edition 10: one item without caption that marks the element.
  Version::DameInstancia()->PonVersion(10);
  selecciona(v, {"Edificio/P1"});
  v.PopupMenu2Popup();
  ASSERT_EQ(v.PopupMenu2->actions().size(), 1);
  EXPECT_TRUE(v.PopupMenu2->actions().first()->text().isEmpty());
  // There is no sub-menu to open in this edition, so the item's own trigger has to carry the
  // command.
  EXPECT_EQ(v.PopupMenu2->actions().first()->menu(), nullptr);
  v.PopupMenu2->actions().first()->trigger();
  EXPECT_EQ(vista.llamadas.back(), "MarcarElemento P1");
}

// The element item's own command runs when the user opens its sub-menu (Qt never triggers
// a sub-menu's title): once per opening, by mouse or keyboard, and not again when the
// open title is triggered.
TEST_F(TforVentanaArbolTest, TituloDeSubmenuEjecutaSuOrdenAlAbrirse) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  // Nothing is selected beforehand; the menu titled M1 further down comes from the right click on
  // the node alone.
  QTreeWidgetItem* muro = busca(v, "Edificio/P1/E1/M1");
  ASSERT_NE(muro, nullptr);
  const QPoint punto = v.tvGeometria->visualItemRect(muro).center();
  QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, v.tvGeometria->viewport()->mapToGlobal(punto));
  QApplication::sendEvent(v.tvGeometria->viewport(), &clic);
  ASSERT_TRUE(espera([&] { return v.PopupMenu2->isVisible(); }));
  // The window system's enter and leave events of the new popup come first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.PopupMenu2));
  QTest::qWait(50);
  ASSERT_EQ(titulos(v.PopupMenu2), Textos{"M1"});
  QAction* titulo = v.PopupMenu2->actions().first();
  QMenu* sub = titulo->menu();
  // Counts exact entries in the log instead of looking at the last one, so a command that ran
  // twice for one opening would show as 2.
  auto marcas = [&] { return std::count(vista.llamadas.begin(), vista.llamadas.end(), "MarcarElemento M1"); };
  // Makes the counts below start from zero, whatever opening the popup may have logged.
  vista.llamadas.clear();

  QTest::mouseClick(v.PopupMenu2, Qt::LeftButton, Qt::NoModifier, v.PopupMenu2->actionGeometry(titulo).center());
  ASSERT_TRUE(espera([&] { return sub->isVisible(); }));
  EXPECT_EQ(marcas(), 1);
  titulo->trigger();
  EXPECT_EQ(marcas(), 1);

  // Closed with the left arrow and opened again with the right one: a second opening.
  QTest::keyClick(sub, Qt::Key_Left);
  ASSERT_TRUE(espera([&] { return !sub->isVisible(); }));
  EXPECT_EQ(marcas(), 1);
  QTest::keyClick(v.PopupMenu2, Qt::Key_Right);
  ASSERT_TRUE(espera([&] { return sub->isVisible(); }));
  EXPECT_EQ(marcas(), 2);
  // A sub-item runs its own command and closes the menus.
  QAction* editar = accion(sub, "Editar");
  // Clicking an entry inside the open sub-menu must not count as another opening, so the total of
  // marks stays at 2.
  QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->actionGeometry(editar).center());
  ASSERT_TRUE(espera([&] { return !v.PopupMenu2->isVisible(); }));
  EXPECT_EQ(vista.llamadas.back(), "EditarElemento M1");
  EXPECT_EQ(marcas(), 2);
  // From code, with the menu closed, the title runs it once.
  titulo->trigger();
  EXPECT_EQ(marcas(), 3);
}

// In the demand edition each space type is a sub-menu of its conditions; opening it gives
// the space that type.
TEST_F(TforVentanaArbolTest, TipoDeEspacioConCondicionesSeAplicaAlAbrirSuSubmenu) {
  instala(1, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  selecciona(v, {"Edificio/P1/E1"});
  // The popup is filled and shown by hand, without a context-menu event. popup() returns at once,
  // so the test can go on working with the open menu.
  v.PopupMenu2Popup();
  v.PopupMenu2->popup(v.mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(espera([&] { return v.PopupMenu2->isVisible(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.PopupMenu2));
  QTest::qWait(50);
  QMenu* espacio = v.PopupMenu2->actions().first()->menu();
  vista.llamadas.clear();
  // Making the title active from code opens its sub-menu here without a pointer, and the mark of
  // the element shows that this way of opening runs the command as well.
  v.PopupMenu2->setActiveAction(espacio->menuAction());
  ASSERT_TRUE(espera([&] { return espacio->isVisible(); }));
  EXPECT_EQ(vista.llamadas, Textos{"MarcarElemento E1"});
  QMenu* tipo = submenu(espacio, "Tipo de Espacio");
  espacio->setActiveAction(tipo->menuAction());
  ASSERT_TRUE(espera([&] { return tipo->isVisible(); }));
  QAction* noHabitable = accion(tipo, "No habitable");
  // In the certification edition this entry is a plain tickable item; the conditions below it make
  // it a sub-menu here.
  ASSERT_NE(noHabitable->menu(), nullptr);
  // Opening the outer title has already logged a mark, which would spoil the comparison of the
  // whole log below.
  vista.llamadas.clear();
  // The pointer resting on the title opens it after the style's delay.
  QMouseEvent mover(QEvent::MouseMove, tipo->actionGeometry(noHabitable).center(), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  // The move carries no pressed button, so the sub-menu has to open by hovering alone. The wait of
  // about two seconds leaves room for the delay.
  QApplication::sendEvent(tipo, &mover);
  ASSERT_TRUE(espera([&] { return noHabitable->menu()->isVisible(); }));
  EXPECT_EQ(vista.llamadas, Textos{"NoHabitable E1"});
  // Puts the menus away while the window still exists.
  v.PopupMenu2->hide();
}

// Takes elements out of the recorded scene while the model keeps them, and follows what the menu
// does before and after the scene counts as built. Walls and windows are treated differently.
TEST_F(TforVentanaArbolTest, MuroQueFaltaEnLaEscenaSeEliminaYElProyectoQuedaModificado) {
  instala(4, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  // Setup may have raised the unsaved flag, so it is cleared to make the removal the sole cause of
  // a later change.
  Cambios::DameInstancia()->Inicializa();
  vista.escena.erase(7);  // MI
  selecciona(v, {"Edificio/P1/E1/MI"});
  // Before the scene is built a wall the scene lacks is offered only for removal, and
  // stays until that is chosen.
  vista.construida = false;
  v.PopupMenu2Popup();
  ASSERT_EQ(titulos(v.PopupMenu2), Textos{"MI"});
  EXPECT_EQ(titulos(submenu(v.PopupMenu2, "MI")), Textos{"Eliminar"});
  // Opening the menu before the scene is built must not touch the model, hence these two checks
  // ahead of the second opening.
  EXPECT_NE(e1->BuscaPorNombre("MI"), nullptr);
  EXPECT_FALSE(Cambios::DameInstancia()->DameSinGuardar());
  vista.construida = true;
  // With the scene built, opening the menu is enough to remove the wall: message, tree node and
  // model element are checked in turn. The model is searched by name, not through the member mi.
  v.PopupMenu2Popup();
  EXPECT_TRUE(v.PopupMenu2->isEmpty());
  EXPECT_EQ(cuenta("El elemento seleccionado está corrupto, y será eliminado"), 1);
  EXPECT_EQ(busca(v, "Edificio/P1/E1/MI"), nullptr);
  EXPECT_EQ(e1->BuscaPorNombre("MI"), nullptr);
  EXPECT_TRUE(Cambios::DameInstancia()->DameSinGuardar());
  // A window missing from the scene only gets an empty menu.
  vista.escena.erase(5);
  selecciona(v, {"Edificio/P1/E1/M1/V1"});
  v.PopupMenu2Popup();
  EXPECT_TRUE(v.PopupMenu2->isEmpty());
  EXPECT_NE(busca(v, "Edificio/P1/E1/M1/V1"), nullptr);
  // The Delete key removes the selected element as its menu's "Eliminar" does.
  selecciona(v, {"Edificio/P1/E1/M1"});
  vista.llamadas.clear();
  QTest::keyClick(v.tvGeometria, Qt::Key_Delete);
  // The whole log is compared, so the key must send this one command and nothing before or after
  // it.
  EXPECT_EQ(vista.llamadas, Textos{"EliminarElemento M1"});
}

// The building node opens an empty menu in edition 4; in edition 8 it gets a title with a single
// command below it.
TEST_F(TforVentanaArbolTest, EdificioEnLaEdicionDeCapacidades) {
  instala(8, 0);
  modelo();
  TforVentanaArbol v(&vista);
  v.RellenaArbol();
  selecciona(v, {"Edificio"});
  v.PopupMenu2Popup();
  ASSERT_EQ(titulos(v.PopupMenu2), Textos{"Definir Capacidades Adicionales"});
  EXPECT_EQ(titulos(submenu(v.PopupMenu2, "Definir Capacidades Adicionales")),
            Textos{"Definición de ventilación"});
}

}  // namespace

// The element context menu of the 3D view (its entries by kind, edition and language,
// and the right click that picks what lies under the pointer), the camera items of the
// drawing menus, the floor list and the menus' check marks.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/ParedExterior.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

// Collects the labels in menu order, leaving out separators and hidden entries. Disabled entries
// are kept, so whether an entry can be used has to be checked on its action.
std::vector<std::string> textos(QMenu* menu) {
  std::vector<std::string> v;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible()) v.push_back(a->text().toStdString());
  return v;
}

// Null can mean two things: no entry has this text, or the first one that has it opens no submenu.
QMenu* submenu(QMenu* menu, const std::string& texto) {
  for (QAction* a : menu->actions())
    if (a->text().toStdString() == texto) return a->menu();
  return nullptr;
}

// Unlike textos, this also finds hidden entries, which the check-mark test needs in order to ask
// whether "Nuevo Elemento" is visible.
QAction* accion(QMenu* menu, const std::string& texto) {
  for (QAction* a : menu->actions())
    if (a->text().toStdString() == texto) return a;
  return nullptr;
}

// Sets up a 3D form over a small building: floors P1 at level 0 and P2 at 3, a 5 by 4 space A on
// P1, and one exterior wall ME on its side V1. The tests fill or open the form's menus and read
// the entries back. No menu really opens: the EjecutaMenu hook only notes in mostrado which one
// was asked for.
class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    forma = std::make_unique<TFormVisualizacion3D>();
    obra = std::make_unique<Obra>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(expuesta(*forma, 400, 300));
    p1 = obra->planta("P1", 0);
    obra->planta("P2", 3);
    espacio = obra->espacio(p1, "A", rectangulo(0, 0, 5, 4));
    fachada = obra->elemento<ParedExterior>(espacio, "ME", "ESPCO-V1", {{"Altura", "3"}});
    // Both pointers borrow the building that obra owns, and they have to be set before it is
    // drawn.
    forma->edificio = forma->EdificioModelo = &obra->edificio;
    forma->DibujaEdificio();
    for (const char* p : {"P1", "P2"}) forma->cbListaPlantas->addItem(p);
    forma->cbListaPlantas->setCurrentIndex(0);
    forma->NombrePlantaActual = "P1";
    // Running a real popup would block the test in its own event loop until somebody closed it.
    forma->EjecutaMenu = [this](QMenu& m) { mostrado = &m; };
  }
  void TearDown() override {
    // Edition and language live in process-wide instances, so a test that changes them would
    // otherwise affect the ones after it.
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(0);
    // The form goes first because it points into obra's building. Left to the members' own
    // destruction, which runs in reverse order of declaration, obra would go before it.
    forma.reset();
    obra.reset();
  }
  // Finds the first node with this name, or null, which is also how a test sees that an element
  // has left the scene.
  NodoVedificio* nodo(const std::string& nombre) {
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->nombre == nombre) return n;
    return nullptr;
  }
  // Refills PopupMenu2 with this one node and returns its submenu. Every call replaces the menu's
  // contents, so take the submenu and its actions again after each call instead of keeping old
  // pointers. With an empty menu, value(0) gives null and so does this.
  QMenu* entrada(NodoVedificio* n) {
    EXPECT_EQ(forma->LlenaMenuElementos({n}, {}), 1);
    return forma->PopupMenu2->actions().value(0) ? forma->PopupMenu2->actions().value(0)->menu() : nullptr;
  }

  std::unique_ptr<TFormVisualizacion3D> forma;
  std::unique_ptr<Obra> obra;
  Planta* p1 = nullptr;
  Espacio* espacio = nullptr;
  ParedExterior* fachada = nullptr;
  QMenu* mostrado = nullptr;
};

}  // namespace

TEST_F(Menus, TheSpaceEntryByEditionLanguageAndBuilding) {
  // These five entries are common to every edition tested here; the default one puts three more
  // before them.
  const std::vector<std::string> ultimas{"Editar", "Ocultar", "Mostrar Espacio Completo", "Ocultar Espacio Completo",
                                         "Mostrar la normal exterior"};
  std::vector<std::string> completa{"Tipo de Espacio", "Eliminar", "Espacio Multiplicado"};
  completa.insert(completa.end(), ultimas.begin(), ultimas.end());
  QMenu* e = entrada(nodo("A"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->title().toStdString(), "A");
  EXPECT_EQ(textos(e), completa);
  EXPECT_EQ(TFormVisualizacion3D::DameImagen(e->menuAction()), 1);
  // A residential building has no unconditioned spaces to offer; a tertiary one has.
  EXPECT_EQ(textos(submenu(e, "Tipo de Espacio")), (std::vector<std::string>{"Acondicionado", "No habitable"}));
  EXPECT_TRUE(accion(submenu(e, "Tipo de Espacio"), "Acondicionado")->isChecked());
  // The building's type is read when the menu is filled, so the entry has to be built again before
  // the new choice shows.
  obra->edificio.PonPropiedad("Tipo edificio", std::string("Terciario"));
  e = entrada(nodo("A"));
  EXPECT_EQ(textos(submenu(e, "Tipo de Espacio")),
            (std::vector<std::string>{"Acondicionado", "No acondicionado", "No habitable"}));
  // A multiplied space: ticked, and neither edited nor retyped.
  espacio->PonPropiedad("Multiplicado", 1);
  e = entrada(nodo("A"));
  EXPECT_TRUE(accion(e, "Espacio Multiplicado")->isChecked());
  EXPECT_FALSE(accion(e, "Editar")->isEnabled());
  EXPECT_FALSE(accion(e, "Tipo de Espacio")->isEnabled());
  // Both editions drop the three leading entries, even though the space is still marked as
  // multiplied at this point.
  for (auto edicion : {Version::CapacidadesAdicionales, Version::SegundaMarca}) {
    Version::DameInstancia()->PonVersion(edicion);
    EXPECT_EQ(textos(entrada(nodo("A"))), ultimas) << int(edicion);
  }
  // Back to the default edition first, so that the language alone accounts for the entry that
  // disappears.
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  Idioma::DameInstancia()->PonIdioma(2);
  e = entrada(nodo("A"));
  EXPECT_EQ(accion(e, "Espacio Multiplicado"), nullptr);
}

TEST_F(Menus, OtherKindsAndEditionEight) {
  QMenu* e = entrada(nodo("ME"));
  EXPECT_EQ(textos(e), (std::vector<std::string>{"Editar", "Eliminar", "Cambiar a...", "Ocultar",
                                                 "Mostrar la normal exterior"}));
  EXPECT_EQ(textos(submenu(e, "Cambiar a...")),
            (std::vector<std::string>{"Cubierta", "Cerramiento en Contacto con el Terreno", "Medianera"}));
  e = entrada(nodo("P1"));
  EXPECT_EQ(textos(e), (std::vector<std::string>{"Editar", "Eliminar", "Eliminar Cerramientos", "Ocultar",
                                                 "Mostrar Planta Completa", "Ocultar Planta Completa"}));
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  // The count is checked directly because entrada expects exactly one entry and would report a
  // failure here.
  EXPECT_EQ(forma->LlenaMenuElementos({nodo("P1")}, {}), 0) << "no floors in edition 8";
  // In this edition the wall can be neither deleted nor changed into another kind.
  EXPECT_EQ(textos(entrada(nodo("ME"))), (std::vector<std::string>{"Editar", "Ocultar", "Mostrar la normal exterior"}));
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  // The entries in the order given: one per node.
  EXPECT_EQ(forma->LlenaMenuElementos({nodo("P1"), nodo("A"), nodo("ME")}, {}), 3);
  EXPECT_EQ(textos(forma->PopupMenu2), (std::vector<std::string>{"P1", "A", "ME"}));
  // "Editar" of the entry reaches the element command.
  int editados = 0;
  // The editor is registered by type number, 3 being the exterior wall. It counts only calls that
  // receive this very wall, so a command sent with another object leaves editados at 0.
  TFormVisualizacion3D::RegistraEditor(3, [&](ObjetoBase* o) { editados += o == fachada; });
  accion(submenu(forma->PopupMenu2, "ME"), "Editar")->trigger();
  EXPECT_EQ(editados, 1);
  // The registration is static and its lambda refers to locals of this test, so it has to be
  // cleared before they go out of scope.
  TFormVisualizacion3D::RegistraEditor(3, nullptr);
}

// A wall on a side another space of the floor shares may become their partition: one wall
// for the side, naming the neighbour, whose own wall there goes.
TEST_F(Menus, AWallBetweenTwoSpacesOffersThePartition) {
  // The rectangle is given as corner, width and height: A covers x from 0 to 5 and B from 5 to 10.
  // They meet at x = 5, which is side V2 of A and side V4 of B.
  Espacio* b = obra->espacio(p1, "B", rectangulo(5, 0, 5, 4));
  obra->elemento<ParedExterior>(espacio, "MEA", "ESPCO-V2", {{"Altura", "3"}});
  obra->elemento<ParedExterior>(b, "MEB", "ESPCO-V4", {{"Altura", "3"}});
  // SetUp drew the building before B and these walls existed; without a second drawing they would
  // have no nodes to open a menu on.
  forma->DibujaEdificio();
  EXPECT_EQ(accion(submenu(entrada(nodo("ME")), "Cambiar a..."), "Cerramiento Interior"), nullptr)
      << "a side no other space shares";
  QAction* interior = accion(submenu(entrada(nodo("MEA")), "Cambiar a..."), "Cerramiento Interior");
  ASSERT_NE(interior, nullptr);
  interior->trigger();
  std::vector<std::string> enLado;
  for (Espacio* e : {espacio, b})
    for (int i = 0; i < e->NumeroHijos(); ++i) {
      // Declared inside the loop so that a child without "Origen" compares as empty and not with
      // the value of the child before it.
      std::string origen;
      e->DameHijo(i)->DamePropiedad("Origen", origen);
      // The shared side has a different name in each space, so each child is compared with its own
      // space's name for it.
      if (origen == (e == b ? "ESPCO-V4" : "ESPCO-V2")) enLado.push_back(e->DameHijo(i)->DameNombre());
    }
  // Two walls stood on this side, MEA and MEB; a single element must be left, whichever space
  // holds it.
  ASSERT_EQ(enLado.size(), 1u);
  // Searching from A also shows that the partition belongs to the space whose wall was changed.
  ObjetoBase* particion = espacio->BuscaPorNombre(enLado[0]);
  ASSERT_NE(particion, nullptr);
  EXPECT_EQ(particion->DameTipo(), 5);
  std::string vecino;
  particion->DamePropiedad("Vecino", vecino);
  EXPECT_EQ(vecino, "B");
  // The command itself has to update the scene, as the test does not draw the building again.
  EXPECT_EQ(nodo("MEB"), nullptr) << "the neighbour's wall left the scene";
}

TEST_F(Menus, BridgeEntriesShowTheirLengths) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  // The points are 3 and 4 apart along x and y, which gives the length of 5.
  const float p[6] = {0, 0, 0, 3, 4, 0};
  forma->Escena->AnadeMarcador(p, 2, 44, "P1", "A", "Frente", 50001);
  // Actual is the node just added.
  NodoVedificio* puente = forma->Escena->Actual;
  QMenu* e = entrada(puente);
  EXPECT_EQ(textos(e), std::vector<std::string>{"Longitud: 5,00"}) << "no types read: no total";
  EXPECT_EQ(TFormVisualizacion3D::DameImagen(e->menuAction()), 24);
  // The total is looked up by type: 44 less 42 is index 2. The vector needs its nine entries
  // before that one can be set.
  forma->Escena->LongitudesPuente.assign(9, 0.0f);
  forma->Escena->LongitudesPuente[2] = 7.5f;
  EXPECT_EQ(textos(entrada(puente)), (std::vector<std::string>{"Longitud: 5,00", "Longitud Total: 7,50"}));
  // TearDown does not restore the separator, so the test does it here.
  ConfiguracionRegional::PonSeparadorDecimal('.');
}

// Calls the click handler directly after placing the pointer in the interactor. From above, the
// ray through the middle of the window goes down through the space and the floors.
TEST_F(Menus, TheRightClickPicksWhatLiesUnderThePointer) {
  forma->Escena->VistaPlanta();
  forma->RenderizaVista3D();
  vtkRenderWindowInteractor* i = forma->Escena->Interactor;
  ASSERT_NE(i, nullptr);
  auto clic = [&](int x, int y) {
    // Cleared before each click, so that null afterwards means this click asked for no menu.
    mostrado = nullptr;
    // SetEventPosition also moves the current position into the last one. Setting it twice makes
    // both equal, so the click carries no movement over from the one before.
    i->SetEventPosition(x, y);
    i->SetEventPosition(x, y);
    forma->VentanaVisualizacionDblClick(nullptr);
  };
  // Over the middle of the plan: the floors and the space lie on the ray.
  const int* tamano = forma->VentanaVisualizacion->GetRenderWindow()->GetSize();
  clic(tamano[0] / 2, tamano[1] / 2);
  ASSERT_EQ(mostrado, forma->PopupMenu2);
  const auto entradas = textos(forma->PopupMenu2);
  EXPECT_NE(std::find(entradas.begin(), entradas.end(), "P1"), entradas.end());
  EXPECT_TRUE(forma->TrasDobleClick);
  EXPECT_FALSE(forma->stX->text().isEmpty());
  // With everything hidden the ray meets nothing: the floor popup, and nothing stays marked.
  forma->Escena->MarcaElemento(nodo("ME")->codigo);
  // The three types cover everything the fixture draws.
  for (int tipo : {1, 2, 3}) forma->Escena->OcultaTipo(tipo);
  clic(tamano[0] / 2, tamano[1] / 2);
  EXPECT_EQ(mostrado, forma->PopupPlantaSeleccionada);
  EXPECT_EQ(forma->Escena->IdMarcado, -1);
  // While an outline is drawn, or with selection off, no menu.
  forma->ModoEspacio = true;
  clic(tamano[0] / 2, tamano[1] / 2);
  EXPECT_EQ(mostrado, nullptr);
  // Switched off again so that the next null can only come from the disabled selection.
  forma->ModoEspacio = false;
  forma->SeleccinDesactivada2->trigger();
  clic(tamano[0] / 2, tamano[1] / 2);
  EXPECT_EQ(mostrado, nullptr);
}

// Right presses on the panel itself: each list is of what lies under that press, never
// under the one before it.
TEST_F(Menus, EachRightPressListsWhatLiesUnderItNow) {
  forma->Escena->VistaPlanta();
  forma->RenderizaVista3D();
  QWidget* panel = forma->VentanaVisualizacion;
  const QPoint centro(panel->width() / 2, panel->height() / 2), esquina(2, 2);
  auto pulsa = [&](QPoint p) {
    mostrado = nullptr;
    QTest::mousePress(panel, Qt::RightButton, {}, p);
    QTest::mouseRelease(panel, Qt::RightButton, {}, p);
  };
  pulsa(esquina);
  EXPECT_EQ(mostrado, forma->PopupPlantaSeleccionada);
  // The presses alternate between corner and centre, so a position left from the previous press
  // would bring up the wrong menu in the second or the third.
  pulsa(centro);
  ASSERT_EQ(mostrado, forma->PopupMenu2);
  const auto entradas = textos(forma->PopupMenu2);
  EXPECT_NE(std::find(entradas.begin(), entradas.end(), "P1"), entradas.end());
  pulsa(esquina);
  EXPECT_EQ(mostrado, forma->PopupPlantaSeleccionada);
}

TEST_F(Menus, CameraItemsFloorListAndCheckMarks) {
  QMenu* derecho = forma->PopupDerecho;
  accion(derecho, "TrackBall")->trigger();
  accion(derecho, "Zoom")->trigger();
  EXPECT_TRUE(forma->ModoTrackball) << "zoom does not end free rotation";
  EXPECT_TRUE(forma->ModoZoom);
  EXPECT_TRUE(forma->btnZoom3->isChecked());
  EXPECT_EQ(forma->VentanaVisualizacion->cursor().shape(), Qt::SplitVCursor);
  // The only one of these items that ends every camera mode at once.
  accion(derecho, "Definir Puntos")->trigger();
  EXPECT_FALSE(forma->ModoTrackball || forma->ModoZoom || forma->ModoDesplazar || forma->ModoNavegacion);
  EXPECT_TRUE(accion(derecho, "Definir Puntos")->isChecked());
  // The handler is called without a real click on the button, so it has to set the check mark
  // itself. It works as a toggle: the second call undoes the first.
  forma->btnMoverClick();
  EXPECT_TRUE(forma->ModoNavegacion && forma->ModoDesplazar);
  EXPECT_TRUE(forma->btnMover->isChecked());
  forma->btnMoverClick();
  EXPECT_FALSE(forma->ModoNavegacion || forma->ModoDesplazar);
  EXPECT_FALSE(forma->btnMover->isChecked());

  // The marks are set as the menu opens; the 2D line tool offers no new element.
  forma->ModoDesplazar = true;
  forma->btnLinea->setChecked(true);
  forma->PopupDerechoPopup();
  EXPECT_TRUE(accion(derecho, "Desplazar")->isChecked());
  EXPECT_FALSE(accion(derecho, "Definir Puntos")->isChecked());
  EXPECT_FALSE(accion(derecho, "Nuevo Elemento")->isVisible());
  EXPECT_FALSE(submenu(derecho, "Tipo de Elemento")->menuAction()->isVisible());
  forma->btnLinea->setChecked(false);
  // ModoDesplazar is still on from above, and this second menu has to show it too.
  forma->PopUpZoomPopup();
  EXPECT_TRUE(accion(forma->PopUpZoom, "Desplazar")->isChecked());
  EXPECT_FALSE(accion(forma->PopUpZoom, "Zoom")->isChecked());

  // The floor list: refused while a space is drawn, else the floor and its level.
  forma->ModoEspacio = true;
  forma->cbListaPlantas->setCurrentIndex(1);
  // With a space being drawn, the handler puts the list back on P1, so the list and the current
  // floor stay in agreement.
  forma->cbListaPlantasChange();
  EXPECT_EQ(forma->cbListaPlantas->currentText().toStdString(), "P1");
  EXPECT_EQ(forma->NombrePlantaActual, "P1");
  forma->ModoEspacio = false;
  forma->cbListaPlantas->setCurrentIndex(1);
  forma->cbListaPlantasChange();
  EXPECT_EQ(forma->NombrePlantaActual, "P2");
  // The level P2 was created with in SetUp.
  EXPECT_FLOAT_EQ(forma->CotaPlantaActual, 3.0f);
  forma->cbListaPlantas->addItem("Ninguna");
  forma->cbListaPlantas->setCurrentIndex(2);
  forma->cbListaPlantasChange();
  EXPECT_EQ(forma->NombrePlantaActual, "P2") << "a text naming no floor changes nothing";
  // "Mostrar Sólo la Planta Actual" of the floor popup keeps only the chosen floor.
  forma->cbListaPlantas->setCurrentIndex(0);
  // The floor popup's first entry; with the list on index 0, the floor to keep is P1.
  forma->PopupPlantaSeleccionada->actions().value(0)->trigger();
  // Every node is checked in both directions: those of P1 must still be shown, and those of
  // another floor must be hidden.
  for (NodoVedificio* n : forma->Escena->DameNodos()) EXPECT_EQ(n->EnEscena, n->planta == "P1" ? 1 : 0) << n->nombre;
}

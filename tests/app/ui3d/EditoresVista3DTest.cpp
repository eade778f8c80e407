// The desktop program's 3D view: its "Editar" on an exterior wall and on an interior wall
// opens their dialogs (under an X server, as the view renders).
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <gtest/gtest.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaArbol.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Vista.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/bdSombras.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// Two routes to a wall's dialog are driven here. The first test builds a tiny model by hand, puts
// its walls into the 3D scene and calls the view's edit command, with a recorder in place of the
// step that shows the dialog. The second opens the example house and goes by mouse events from the
// element tree through its popup menu to the real modal dialog. Both work on the global view
// FormVisualizacion3D and hide it before they end.
class EditoresVista3DTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    aplicacion();
    EntornoPrograma::SetUp();
    instala(4, 0);
  }
  void TearDown() override {
    // Existe is asked first, so DameInstancia is reached only when there is an instance to
    // release.
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    EntornoPrograma::TearDown();
  }
};

TEST_F(EditoresVista3DTest, EditarOnAWallOpensItsDialog) {
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& principal = programa.Ventana();
  // Declared after programa, so it is destroyed first, while the reference it holds is still
  // valid.
  VaciaModelo<ProgramaPrincipal> vacia{principal.Programa()};
  ASSERT_TRUE(principal.FormCreate());
  Edificio* e = Edificio::DameInstancia("Edificio");
  auto* p = new Planta("P1");
  e->AnadeHijo(p);
  auto* s = new Espacio("E1");
  p->AnadeHijo(s);
  auto* exterior = new ParedExterior("M1");
  s->AnadeHijo(exterior);
  auto* interior = new ParedInterior("MI");
  s->AnadeHijo(interior);

  TFormVisualizacion3D* f = FormVisualizacion3D;
  ASSERT_NE(f, nullptr) << "made with the program";
  f->resize(400, 300);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  // An upright rectangle in the plane y = 0, 5 wide and 3 high, its corners in order round the
  // outline. Both walls share it, since the test looks at which dialog opens and not at the
  // geometry.
  Coordenadas cuadro;
  cuadro.DimensionaPuntos(4);
  cuadro.AsignaPunto(0, 0, 0, 0);
  cuadro.AsignaPunto(1, 5, 0, 0);
  cuadro.AsignaPunto(2, 5, 0, 3);
  cuadro.AsignaPunto(3, 0, 0, 3);
  int id = 1;
  for (ObjetoBase* o : std::initializer_list<ObjetoBase*>{exterior, interior}) {
    // The object and its scene node must carry the same number: the exterior wall gets 1 and the
    // interior wall 2, the numbers BuscaNodo is asked for below.
    o->identificador3D = id;
    f->Escena->AnadeElemento(cuadro, id++, o->DameTipo(), "P1", "E1", o->DameNombre(), "", o);
  }

  std::vector<std::string> abiertas;
  f->MuestraVista = [&](Vista& vista) {
    // The exterior entry also records the wall's name, which shows that the view was given M1 and
    // not just some wall.
    if (auto* v = dynamic_cast<VistaParedExterior*>(&vista)) abiertas.push_back("exterior " + v->DamePared()->DameNombre());
    else if (dynamic_cast<VistaParedInterior*>(&vista)) abiertas.push_back("interior");
  };
  f->EditarElemento(f->Escena->BuscaNodo(1));
  f->EditarElemento(f->Escena->BuscaNodo(2));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"exterior M1", "interior"}));
  // The recorder holds a reference to the local abiertas, so it must be gone before that vector
  // is.
  f->MuestraVista = nullptr;
  f->hide();
}

template <class Condicion>
bool esperaDialogo(Condicion condicion) {
  // Up to 300 waits of 10 ms, about 3 s in all. qWait keeps events running, so windows can appear
  // meanwhile; a condition already true costs no wait, and one met during the last wait still
  // counts.
  for (int i = 0; i < 300 && !condicion(); ++i) QTest::qWait(10);
  return condicion();
}

// "Editar" of a wall in the project tree: the wall's dialog is the main window's, centred on
// the screen, and the tree does not keep itself above it.
TEST_F(EditoresVista3DTest, TheWallDialogFromTheTreeComesInFrontCentredOnTheScreen) {
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& principal = ejemplo.v;
  const std::string ruta = dir_ + "vivienda.cte";
  std::filesystem::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
  ASSERT_TRUE(ejemplo.Abre(ruta, 900, 700));
  // The 3D view as its toolbar button shows it, inside the main window.
  ASSERT_TRUE(ejemplo.Pulsa3D());
  TFormVisualizacion3D* f = FormVisualizacion3D;
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(esperaDialogo([&] { return f->isVisible(); }));
  ASSERT_EQ(f->window(), &principal);

  QTest::mouseClick(f->btnArbol, Qt::LeftButton);
  ASSERT_NE(f->forVentanaArbol, nullptr);
  auto* arbol = dynamic_cast<TforVentanaArbol*>(f->forVentanaArbol);
  ASSERT_NE(arbol, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(arbol));
  EXPECT_FALSE(arbol->windowFlags() & Qt::WindowStaysOnTopHint) << "it would cover the dialogs opened from it";
  // The first exterior wall of the tree.
  QTreeWidgetItem* nodo = nullptr;
  for (QTreeWidgetItemIterator it(arbol->tvGeometria); *it && !nodo; ++it)
    if (TforVentanaArbol::Icono(*it) == 3) nodo = *it;
  ASSERT_NE(nodo, nullptr);
  // Scrolled into view first, because the rectangle read next is in viewport coordinates and would
  // lie outside it for a hidden row.
  arbol->tvGeometria->scrollToItem(nodo);
  const QPoint punto = arbol->tvGeometria->visualItemRect(nodo).center();
  QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, arbol->tvGeometria->viewport()->mapToGlobal(punto));
  QApplication::sendEvent(arbol->tvGeometria->viewport(), &clic);
  ASSERT_TRUE(esperaDialogo([&] { return arbol->PopupMenu2->isVisible(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(arbol->PopupMenu2));
  QTest::qWait(50);
  QMenu* sub = arbol->PopupMenu2->actions().first()->menu();
  ASSERT_NE(sub, nullptr);
  QTest::mouseClick(arbol->PopupMenu2, Qt::LeftButton, Qt::NoModifier,
                    arbol->PopupMenu2->actionGeometry(sub->menuAction()).center());
  ASSERT_TRUE(esperaDialogo([&] { return sub->isVisible(); }));
  QAction* editar = nullptr;
  for (QAction* a : sub->actions())
    if (a->text() == "Editar") editar = a;
  ASSERT_NE(editar, nullptr);

  QWidget* dueno = nullptr;
  QPoint centro, centroPantalla;
  bool visto = false;
  // Armed before the click on "Editar": a modal dialog running its own event loop keeps that click
  // from returning, so only a callback can inspect and cancel it. If no dialog turns up, visto
  // stays false and the assertion after the click fails.
  QTimer::singleShot(0, [&] {
    esperaDialogo([&] { return dynamic_cast<TforVentanaParedExterior*>(QApplication::activeModalWidget()) != nullptr; });
    auto* d = dynamic_cast<TforVentanaParedExterior*>(QApplication::activeModalWidget());
    if (!d) return;
    visto = true;
    dueno = d->parentWidget();
    centro = d->frameGeometry().center();
    centroPantalla = d->screen()->availableGeometry().center();
    QTest::mouseClick(d->btnCancelar, Qt::LeftButton);
  });
  QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->actionGeometry(editar).center());
  ASSERT_TRUE(esperaDialogo([&] { return visto && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(dueno, &principal);
  // Whole-pixel centres can be off by rounding: an offset of (1, 1) adds up to 2 and passes, (2,
  // 1) adds up to 3 and fails.
  EXPECT_LE((centro - centroPantalla).manhattanLength(), 2);
  arbol->hide();
  f->hide();
}

}  // namespace

// The project tree window as the program reaches it: the 3D view's tree button opens
// and closes the one window, and the window's selection and menu act on the real scene.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTimer>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "AplicacionPrueba.h"
#include "EntornoPrograma.h"
#include "app/ui/TforVentanaArbol.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "editors/ui/TforVentanaEditarPlanta.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

template <class Condicion>
bool espera(Condicion condicion) {
  for (int i = 0; i < 200 && !condicion(); ++i) QTest::qWait(10);
  return condicion();
}

struct Rgb {
  double c[3];
  bool operator==(const Rgb& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
};

class VentanaArbol3DTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    aplicacion();
    EntornoPrograma::SetUp();
    instala(4, 0);
    TforVentanaArbol::Registra();
  }
  void TearDown() override {
    forma_.reset();
    bdBuildingShades::Libera(bdBuildingShades::DameLista());
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    EntornoPrograma::TearDown();
  }

  // P1 > E1 > M1 in the model, each drawn in the view's scene under its 3D identifier.
  TFormVisualizacion3D& forma() {
    Edificio* e = Edificio::DameInstancia("Edificio");
    auto* p = new Planta("P1");
    e->AnadeHijo(p);
    auto* s = new Espacio("E1");
    p->AnadeHijo(s);
    auto* m = new ParedExterior("M1");
    s->AnadeHijo(m);
    forma_ = std::make_unique<TFormVisualizacion3D>();
    forma_->resize(400, 300);
    forma_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(forma_.get()));
    Coordenadas cuadro;
    cuadro.DimensionaPuntos(4);
    cuadro.AsignaPunto(0, 0, 0, 0);
    cuadro.AsignaPunto(1, 5, 0, 0);
    cuadro.AsignaPunto(2, 5, 0, 3);
    cuadro.AsignaPunto(3, 0, 0, 3);
    int id = 1;
    for (ObjetoBase* o : std::initializer_list<ObjetoBase*>{p, s, m}) {
      o->identificador3D = id;
      forma_->Escena->AnadeElemento(cuadro, id++, o->DameTipo(), "P1", "E1", o->DameNombre(), "", o);
    }
    return *forma_;
  }

  Rgb color(int id) {
    Rgb k;
    forma_->Escena->BuscaNodo(id)->Actor->GetProperty()->GetColor(k.c);
    return k;
  }

  static TforVentanaArbol* arbol(TFormVisualizacion3D& f) { return dynamic_cast<TforVentanaArbol*>(f.forVentanaArbol); }

  static QTreeWidgetItem* nodo(TforVentanaArbol* v, const QString& nombre) {
    const auto n = v->tvGeometria->findItems(nombre, Qt::MatchExactly | Qt::MatchRecursive);
    return n.isEmpty() ? nullptr : n.first();
  }

  std::unique_ptr<TFormVisualizacion3D> forma_;
};

TEST_F(VentanaArbol3DTest, ElBotonAbreYCierraLaUnicaVentanaDelArbol) {
  TFormVisualizacion3D& f = forma();
  EXPECT_EQ(f.btnArbol->toolTip(), QString::fromUtf8("Visualizar árbol del Edificio"));
  EXPECT_EQ(f.forVentanaArbol, nullptr);
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  TforVentanaArbol* v = arbol(f);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  EXPECT_TRUE(f.btnArbol->isChecked());
  EXPECT_EQ(v->windowTitle(), "Elementos del Edificio");
  QTreeWidgetItem* muro = nodo(v, "M1");
  ASSERT_NE(muro, nullptr) << "filled from the model as it opens";

  // A click on the wall's node marks it in the scene, and only it.
  const Rgb muroSinMarcar = color(3), espacioSinMarcar = color(2);
  QTest::mouseClick(v->tvGeometria->viewport(), Qt::LeftButton, Qt::NoModifier,
                    v->tvGeometria->visualItemRect(muro).center());
  EXPECT_TRUE(muro->isSelected());
  EXPECT_FALSE(color(3) == muroSinMarcar);
  EXPECT_TRUE(color(2) == espacioSinMarcar);

  // The button again: hidden, released, the scene's colours back.
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(f.btnArbol->isChecked());
  EXPECT_TRUE(color(3) == muroSinMarcar);

  // Once more: the same window, refilled.
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  EXPECT_EQ(arbol(f), v);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(f.btnArbol->isChecked());
  EXPECT_NE(nodo(v, "M1"), nullptr);

  // Its own close box releases the button; the next click opens it again.
  v->close();
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(f.btnArbol->isChecked());
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(f.btnArbol->isChecked());
}

TEST_F(VentanaArbol3DTest, ElMenuMarcaEnLaEscenaYLoQueFaltaLoDice) {
  TFormVisualizacion3D& f = forma();
  f.btnArbolClick();
  TforVentanaArbol* v = arbol(f);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  QTreeWidgetItem* muro = nodo(v, "M1");
  ASSERT_NE(muro, nullptr);
  const Rgb sinMarcar = color(3);
  auto abreMenu = [&] {
    const QPoint punto = v->tvGeometria->visualItemRect(muro).center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, v->tvGeometria->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(v->tvGeometria->viewport(), &clic);
    EXPECT_TRUE(espera([&] { return v->PopupMenu2->isVisible(); }));
    // The window system's enter and leave events of the new popup come first.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v->PopupMenu2));
    QTest::qWait(50);
    QAction* titulo = v->PopupMenu2->actions().value(0);
    EXPECT_TRUE(titulo && titulo->menu());
    const auto abierto = [&] { return titulo->menu()->isVisible(); };
    // The click opens it after the menu's pop-up delay; a popup that does not hold the
    // pointer yet (offscreen, a loaded X server) can drop it: the user's other way in, the
    // Right arrow on the highlighted item, opens it at once.
    QTest::mouseClick(v->PopupMenu2, Qt::LeftButton, Qt::NoModifier, v->PopupMenu2->actionGeometry(titulo).center());
    if (!espera(abierto)) {
      v->PopupMenu2->setActiveAction(titulo);
      if (!abierto()) QTest::keyClick(v->PopupMenu2, Qt::Key_Right);
      espera(abierto);
    }
    EXPECT_TRUE(abierto());
    return titulo->menu();
  };

  // Opening the wall's sub-menu marks it.
  QMenu* sub = abreMenu();
  EXPECT_FALSE(color(3) == sinMarcar);
  // "Editar" opens the wall's editor, which is not built yet: the user is told.
  QAction* editar = nullptr;
  for (QAction* a : sub->actions())
    if (a->text() == "Editar") editar = a;
  ASSERT_NE(editar, nullptr);
  // Chosen with the keyboard: the sub-menu may have come up without the pointer.
  sub->setActiveAction(editar);
  QTest::keyClick(sub, Qt::Key_Return);
  EXPECT_EQ(cuenta("La orden \"Editar\" de este elemento no está disponible todavía."), 1);
  EXPECT_TRUE(espera([&] { return !v->PopupMenu2->isVisible(); }));

  // With marking turned off in the project defaults nothing is marked.
  f.RestauraColores();
  Defectos::DameInstancia()->Marcar3D = 0;
  abreMenu();
  EXPECT_TRUE(color(3) == sinMarcar);
  v->PopupMenu2->hide();
  Defectos::DameInstancia()->Marcar3D = 1;
}

// The menu's element commands reach the 3D view's: "Editar" on a floor opens the floor
// dialog, "Eliminar" on a wall takes it out of the model and the scene.
TEST_F(VentanaArbol3DTest, EditarYEliminarDelMenuLleganALaVista3D) {
  TFormVisualizacion3D& f = forma();
  f.btnArbolClick();
  TforVentanaArbol* v = arbol(f);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  auto orden = [&](const char* elemento, const char* texto) {
    QTreeWidgetItem* it = nodo(v, elemento);
    EXPECT_NE(it, nullptr) << elemento;
    if (!it) return;
    const QPoint punto = v->tvGeometria->visualItemRect(it).center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, v->tvGeometria->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(v->tvGeometria->viewport(), &clic);
    EXPECT_TRUE(espera([&] { return v->PopupMenu2->isVisible(); }));
    QAction* titulo = v->PopupMenu2->actions().value(0);
    ASSERT_TRUE(titulo && titulo->menu());
    QAction* accion = nullptr;
    for (QAction* a : titulo->menu()->actions())
      if (a->text() == QString::fromUtf8(texto)) accion = a;
    ASSERT_NE(accion, nullptr) << texto;
    v->PopupMenu2->hide();
    accion->trigger();
  };
  QString dialogo, multiplicador;
  QTimer::singleShot(0, [&] {
    espera([] { return QApplication::activeModalWidget() != nullptr; });
    if (auto* d = dynamic_cast<TforVentanaEditarPlanta*>(QApplication::activeModalWidget())) {
      dialogo = d->windowTitle();
      multiplicador = d->edMultiplicador->text();
      d->reject();
    } else if (QWidget* w = QApplication::activeModalWidget()) {
      w->close();
    }
  });
  orden("P1", "Editar");
  EXPECT_FALSE(dialogo.isEmpty()) << "the floor dialog opened";
  EXPECT_EQ(multiplicador, "1");

  Cambios::DameInstancia()->Inicializa();
  Espacio* e1 = dynamic_cast<Espacio*>(Edificio::DameInstancia("Edificio")->BuscaPorNombre("E1"));
  ASSERT_NE(e1, nullptr);
  orden("M1", "Eliminar");
  EXPECT_EQ(cuenta("¿Está seguro de que desea eliminar el elemento M1?"), 1);
  EXPECT_EQ(e1->NumeroHijos(), 0);
  EXPECT_EQ(f.Escena->BuscaNodo(3), nullptr);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

// What the window system delivers: a right click on a node opens its menu, the Delete
// key deletes the selected element, and closing the window gives the focus back to the
// 3D view it came from.
TEST_F(VentanaArbol3DTest, ClicDerechoSuprimirYCierreComoLosEntregaElSistema) {
  TFormVisualizacion3D& f = forma();
  // Another window of the program, as the main window is, behind the 3D view.
  QWidget otra;
  otra.setWindowTitle("otra");
  otra.resize(200, 100);
  otra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
  f.raise();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  TforVentanaArbol* v = arbol(f);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  QTreeWidgetItem* muro = nodo(v, "M1");
  ASSERT_NE(muro, nullptr);
  QWindow* ventana = v->windowHandle();
  auto enVentana = [&](QTreeWidgetItem* it) {
    return v->tvGeometria->viewport()->mapTo(v, v->tvGeometria->visualItemRect(it).center());
  };

  // The right click, pressed and released on the wall's node.
  QTest::mouseClick(ventana, Qt::RightButton, Qt::NoModifier, enVentana(muro));
  EXPECT_TRUE(espera([&] { return v->PopupMenu2->isVisible(); })) << "the right click opened no menu";
  EXPECT_TRUE(muro->isSelected());
  QAction* titulo = v->PopupMenu2->actions().value(0);
  ASSERT_TRUE(titulo && titulo->menu());
  EXPECT_EQ(titulo->text(), "M1");
  QTest::keyClick(v->PopupMenu2, Qt::Key_Escape);
  EXPECT_TRUE(espera([&] { return !v->PopupMenu2->isVisible(); }));
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));

  // Delete on the selected wall: asked, then gone from the model, the scene and the tree.
  Espacio* e1 = dynamic_cast<Espacio*>(Edificio::DameInstancia("Edificio")->BuscaPorNombre("E1"));
  ASSERT_NE(e1, nullptr);
  QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier, enVentana(muro));
  ASSERT_TRUE(nodo(v, "M1")->isSelected());
  EXPECT_EQ(QApplication::focusWidget(), v->tvGeometria);
  QTest::keyClick(ventana, Qt::Key_Delete);
  EXPECT_EQ(cuenta("¿Está seguro de que desea eliminar el elemento M1?"), 1);
  EXPECT_EQ(e1->NumeroHijos(), 0);
  EXPECT_EQ(f.Escena->BuscaNodo(3), nullptr);
  EXPECT_EQ(nodo(v, "M1"), nullptr);

  // Closed by its close box: the 3D view is active again.
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  v->close();
  QApplication::processEvents();
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(f.btnArbol->isChecked());
  EXPECT_TRUE(espera([&] { return QApplication::activeWindow() == &f; }))
      << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
}

TEST_F(VentanaArbol3DTest, SinVentanaRegistradaElBotonLoDiceYQuedaSuelto) {
  TFormVisualizacion3D::RegistraVentanaArbol(nullptr);
  TFormVisualizacion3D& f = forma();
  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  EXPECT_FALSE(f.btnArbol->isChecked());
  EXPECT_EQ(f.forVentanaArbol, nullptr);
  EXPECT_EQ(cuenta("El árbol del Edificio no está disponible todavía."), 1);
}

}  // namespace

// The "3D" command in the program's own main window (ProgramaEscritorio, as main()
// starts it): the 3D view comes up maximised in the MDI area over the opened project,
// and the user cannot close it.
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>

#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaArbol.h"
#include "app/ui/TforVentanaCoordenadasPuntos.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

class Orden3D : public EntornoPrograma {};

TEST_F(Orden3D, MuestraLaVistaDelProyecto) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Muestra(900, 700, true));
  ASSERT_NE(FormVisualizacion3D, nullptr) << "made with the program";
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  EXPECT_FALSE(f.isVisible());
  // No project, no 3D view to show.
  EXPECT_FALSE(v.Boton("btn3D")->isEnabled());
  ASSERT_TRUE(ejemplo.Carga(dir_ + "obra/vivienda.cte"));

  sumidero_->limpia();
  QToolButton* boton = v.Boton("btn3D");
  ASSERT_TRUE(ejemplo.Pulsa3D());
  for (const auto& m : sumidero_->mensajes)
    EXPECT_EQ(m.texto.find("no está disponible"), std::string::npos) << m.texto;
  EXPECT_TRUE(boton->isChecked());

  auto* marco = v.findChild<QMdiArea*>("mdiArea")->activeSubWindow();
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->widget(), &f) << marco->widget()->objectName().toStdString();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(marco->isMaximized());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

  // The house's floors in the list and its elements in the scene.
  std::map<int, int> tipos;
  for (NodoVedificio* n : f.Escena->DameNodos()) {
    ++tipos[n->tipo];
    if (n->EnEscena) {
      EXPECT_TRUE(f.VentanaVisualizacion->GetRenderer()->HasViewProp(n->Actor)) << n->nombre;
    }
  }
  EXPECT_EQ(f.cbListaPlantas->count(), tipos[1]);
  EXPECT_GE(tipos[1], 2) << "floors";
  EXPECT_GE(tipos[2], 2) << "spaces";
  EXPECT_GE(tipos[3], 1) << "exterior walls";
  EXPECT_GE(tipos[4], 1) << "windows";
  EXPECT_EQ(f.cbListaPlantas->currentIndex(), 0);
  f.PVEsteClick();
  // The view's own picture, for a person to look at.
  std::string motivo;
  EXPECT_TRUE(f.GuardaImagen(std::string(SUITE_TEST_WORK) + "/orden3d.bmp", 1, motivo)) << motivo;
  QImage(QString::fromUtf8(SUITE_TEST_WORK) + "/orden3d.bmp").save(QString::fromUtf8(SUITE_TEST_WORK) + "/orden3d.png");

  // The frame ignores a close by the user.
  QCloseEvent cierre;
  QApplication::sendEvent(marco, &cierre);
  EXPECT_FALSE(cierre.isAccepted());
  EXPECT_TRUE(f.isVisible());
}

// The element tree over the program's 3D view of the example: a right click on a space,
// as the window system delivers it, opens the space's menu, and closing the tree gives
// the focus back to the 3D view's frame, not to another window of the main window.
TEST_F(Orden3D, ElArbolDevuelveElFocoALaVista3D) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte", 900, 700, true));
  ASSERT_TRUE(ejemplo.Pulsa3D());
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  auto* mdi = v.findChild<QMdiArea*>("mdiArea");
  ASSERT_TRUE(mdi->activeSubWindow() && mdi->activeSubWindow()->widget() == &f);
  // Another window of the main window's area, behind the 3D view.
  QWidget* otra = new QWidget;
  otra->setWindowTitle("otra");
  QMdiSubWindow* marcoOtra = mdi->addSubWindow(otra);
  marcoOtra->show();
  mdi->setActiveSubWindow(f.parentWidget() ? qobject_cast<QMdiSubWindow*>(f.parentWidget()) : nullptr);
  ASSERT_EQ(mdi->activeSubWindow()->widget(), &f);

  QTest::mouseClick(f.btnArbol, Qt::LeftButton);
  QWidget* arbol = f.forVentanaArbol ? f.forVentanaArbol->Ventana() : nullptr;
  ASSERT_NE(arbol, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(arbol));
  arbol->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(arbol));
  auto* tv = arbol->findChild<QTreeWidget*>("tvGeometria");
  ASSERT_NE(tv, nullptr);
  // The first node showing a space (its icon).
  QTreeWidgetItem* espacio = nullptr;
  for (QTreeWidgetItem* it : tv->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
    if (it->data(0, Qt::UserRole + 1).toInt() == 1) {
      espacio = it;
      break;
    }
  ASSERT_NE(espacio, nullptr) << "a space in the tree";
  tv->scrollToItem(espacio);
  const QPoint punto = tv->viewport()->mapTo(arbol, tv->visualItemRect(espacio).center());
  QTest::mouseClick(arbol->windowHandle(), Qt::RightButton, Qt::NoModifier, punto);
  auto* menu = arbol->findChild<QMenu*>("PopupMenu2");
  ASSERT_NE(menu, nullptr);
  for (int i = 0; i < 200 && !menu->isVisible(); ++i) QTest::qWait(10);
  EXPECT_TRUE(menu->isVisible()) << "the right click on " << espacio->text(0).toStdString() << " opened no menu";
  QAction* titulo = menu->actions().value(0);
  EXPECT_TRUE(titulo && titulo->menu() && titulo->text() == espacio->text(0));
  QTest::keyClick(menu, Qt::Key_Escape);
  for (int i = 0; i < 200 && menu->isVisible(); ++i) QTest::qWait(10);

  arbol->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(arbol));
  arbol->close();
  for (int i = 0; i < 200 && QApplication::activeWindow() != &v; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &v);
  ASSERT_NE(mdi->activeSubWindow(), nullptr);
  EXPECT_EQ(mdi->activeSubWindow()->widget(), &f) << mdi->activeSubWindow()->windowTitle().toStdString();
  // The keyboard is the 3D view's (its frame's).
  QWidget* foco = QApplication::focusWidget();
  QWidget* marco3D = mdi->activeSubWindow();
  EXPECT_TRUE(foco && (foco == marco3D || marco3D->isAncestorOf(foco)))
      << (foco ? foco->metaObject()->className() + std::string(" ") + foco->objectName().toStdString() : "none");
  EXPECT_FALSE(f.btnArbol->isChecked());
}

// The desktop takes the activation away while the user resizes the floating tree by its
// border (its window manager holds the pointer and the keyboard) and gives it back when
// the user clicks on the main window again. The 3D view stays the active, front window
// of the main window and keeps the keyboard, whichever window was opened before it.
TEST_F(Orden3D, LaVista3DSigueDelanteTrasRedimensionarElArbol) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte", 900, 700, true));
  auto* mdi = v.findChild<QMdiArea*>("mdiArea");
  auto activa = [](QWidget* w) {
    for (int i = 0; i < 300 && QApplication::activeWindow() != w; ++i) QTest::qWait(10);
    return QApplication::activeWindow() == w;
  };
  // The desktop moves the focus: the program's own requests would be refused for their
  // older time.
  auto enfoca = [](const std::string& ventana) {
    return std::system(("xdotool windowfocus " + ventana + " 2>/dev/null").c_str()) == 0;
  };
  for (const auto& [orden, nombreMarco] : {std::pair{"btnComparar", "subVentanaDescripcion"},
                                           std::pair{"btnOpciones", "forVentanaOpciones_marco"}}) {
    SCOPED_TRACE(orden);
    ASSERT_TRUE(pulsa(v.Boton(orden)));
    QMdiSubWindow* antes = v.findChild<QMdiSubWindow*>(nombreMarco);
    ASSERT_TRUE(antes && mdi->activeSubWindow() == antes);
    ASSERT_TRUE(ejemplo.Pulsa3D());
    TFormVisualizacion3D& f = *FormVisualizacion3D;
    QMdiSubWindow* marco3D = mdi->activeSubWindow();
    ASSERT_TRUE(marco3D && marco3D->widget() == &f);

    if (!f.btnArbol->isChecked()) QTest::mouseClick(f.btnArbol, Qt::LeftButton);
    QWidget* arbol = f.forVentanaArbol ? f.forVentanaArbol->Ventana() : nullptr;
    ASSERT_NE(arbol, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(arbol));
    // The tree the active window for real (a tool window counts as active with its owner).
    arbol->activateWindow();
    ASSERT_TRUE(activa(arbol));
    // The window manager takes the keyboard for the drag (the root window gets it), the
    // tree takes its new size, and the user's click on the main window gives it back.
    ASSERT_TRUE(enfoca("$(xdotool search --maxdepth 0 '' 2>/dev/null)")) << "xdotool could not move the focus";
    ASSERT_TRUE(activa(nullptr)) << "the program is still active";
    arbol->resize(arbol->width() + 40, arbol->height() + 60);
    ASSERT_TRUE(enfoca(std::to_string(v.winId())));
    ASSERT_TRUE(activa(&v));
    QTest::qWait(50);

    ASSERT_NE(mdi->activeSubWindow(), nullptr);
    EXPECT_EQ(mdi->activeSubWindow(), marco3D) << mdi->activeSubWindow()->objectName().toStdString();
    QList<QMdiSubWindow*> pila = mdi->subWindowList(QMdiArea::StackingOrder);
    while (!pila.isEmpty() && !pila.last()->isVisible()) pila.removeLast();
    ASSERT_FALSE(pila.isEmpty());
    EXPECT_EQ(pila.last(), marco3D) << "in front: " << pila.last()->objectName().toStdString();
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco && (foco == marco3D || marco3D->isAncestorOf(foco)))
        << (foco ? foco->metaObject()->className() + std::string(" ") + foco->objectName().toStdString() : "none");
    EXPECT_TRUE(antes->isVisible()) << "the window before stays open behind the view";
  }
}

// Clicks that only select or look (in the 3D view, on the tree's nodes, one or several)
// mark nothing: "Nuevo" after them asks nothing. Deleting an element from the tree is an
// edit and still marks the project changed.
TEST_F(Orden3D, LosClicsQueSoloSeleccionanNoCambianElProyecto) {
  aplicacion();
  instala(0, 0);
  const std::string proyecto = copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(proyecto, 900, 700, true));
  Cambios* cambios = Cambios::DameInstancia();
  auto sinCambios = [cambios] { return !cambios->DameIndicador("Cambios") && !cambios->DameSinGuardar(); };
  ASSERT_TRUE(sinCambios()) << "the example opens as saved";
  ASSERT_TRUE(ejemplo.Pulsa3D());
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QWidget* vista = f.VentanaVisualizacion;
  for (const QPoint& p : {vista->rect().center(), QPoint(20, 20), vista->rect().center() + QPoint(40, -30)})
    QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, p);
  QApplication::processEvents();
  EXPECT_TRUE(sinCambios()) << "clicks in the 3D view";

  // The tree: a floor, a space, a wall and a window, then two walls together.
  auto abreArbol = [&f]() -> QTreeWidget* {
    if (!f.btnArbol->isChecked()) QTest::mouseClick(f.btnArbol, Qt::LeftButton);
    QWidget* arbol = f.forVentanaArbol ? f.forVentanaArbol->Ventana() : nullptr;
    if (!arbol || !QTest::qWaitForWindowExposed(arbol)) return nullptr;
    return arbol->findChild<QTreeWidget*>("tvGeometria");
  };
  QTreeWidget* tv = abreArbol();
  ASSERT_NE(tv, nullptr);
  auto nodos = [tv](int icono) {
    std::vector<QTreeWidgetItem*> r;
    for (QTreeWidgetItem* it : tv->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
      if (it->data(0, TforVentanaArbol::kRolIcono).toInt() == icono) r.push_back(it);
    return r;
  };
  auto pulsaNodo = [tv](QTreeWidgetItem* n, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    tv->scrollToItem(n);
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, teclas, tv->visualItemRect(n).center());
  };
  const auto plantas = nodos(0), espacios = nodos(1), muros = nodos(3), ventanas = nodos(2);
  ASSERT_TRUE(!plantas.empty() && !espacios.empty() && muros.size() >= 2 && !ventanas.empty());
  for (QTreeWidgetItem* n : {plantas[0], espacios[0], muros[0], ventanas[0]}) {
    pulsaNodo(n);
    EXPECT_TRUE(n->isSelected()) << n->text(0).toStdString();
  }
  pulsaNodo(muros[0]);
  pulsaNodo(muros[1], Qt::ControlModifier);
  EXPECT_EQ(tv->selectedItems().size(), 2);
  QApplication::processEvents();
  EXPECT_TRUE(sinCambios()) << "clicks on the tree's nodes";

  sumidero_->limpia();
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  QApplication::processEvents();
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << "\"Nuevo\" asked: " << m.texto;
  EXPECT_NE(v.Programa().rutaProyecto, proyecto) << "the new project replaces the example";

  // The example again: a window deleted from the tree by its key is an edit.
  ASSERT_TRUE(ejemplo.Carga(proyecto));
  ASSERT_TRUE(sinCambios());
  ASSERT_TRUE(ejemplo.Pulsa3D());
  tv = abreArbol();
  ASSERT_NE(tv, nullptr);
  const auto otras = nodos(2);
  ASSERT_FALSE(otras.empty());
  pulsaNodo(otras[0]);
  QTest::keyClick(tv, Qt::Key_Delete);
  EXPECT_EQ(nodos(2).size(), otras.size() - 1);
  EXPECT_TRUE(cambios->DameIndicador("Cambios"));
  EXPECT_TRUE(cambios->DameSinGuardar());
}

// The view's drawing tools from the program's own window: the ruler and the slab tool
// take points typed in "Definir vértices", and so does a new space's outline.
TEST_F(Orden3D, LasHerramientasTomanLosPuntosTecleados) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte", 900, 700));
  ASSERT_TRUE(ejemplo.Pulsa3D());
  ASSERT_NE(FormVisualizacion3D, nullptr);
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  ASSERT_EQ(f.NombrePlantaActual, "P01");

  f.btnCoordenadas->click();
  auto* puntos = TforVentanaCoordenadasPuntos::Instancia();
  ASSERT_NE(puntos, nullptr);
  EXPECT_TRUE(puntos->isVisible());
  auto teclea = [&](const char* x, const char* y) {
    puntos->edtX->setText(x);
    puntos->edtY->setText(y);
    puntos->btnAceptar->click();
  };
  sumidero_->limpia();
  f.btnRegla->click();
  teclea("0", "0");
  teclea("3", "4");
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto.rfind("La distancia entre los puntos marcados es: 5", 0), 0u)
      << sumidero_->mensajes[0].texto;
  f.btnRegla->click();

  // A ground slab over the first space of the ground floor, by its automatic kind.
  f.btnForjados->click();
  f.PopupForjados->findChild<QAction*>("btnSueloCT")->trigger();
  sumidero_->limpia();
  teclea("2", "4");
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  auto* planta = v.Programa().edificio->BuscaPorNombre("P01");
  ASSERT_NE(planta, nullptr);
  auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(f.NombreEspacioActual));
  ASSERT_NE(espacio, nullptr) << f.NombreEspacioActual;
  Muro* suelo = espacio->DameSuelo();
  ASSERT_NE(suelo, nullptr);
  EXPECT_EQ(suelo->DameTipo(), 6);
  f.btnForjados->click();

  // A new space of the ground floor, its outline typed point by point.
  const int antes = planta->NumeroHijos();
  f.btnCrearEspacio->click();
  ASSERT_TRUE(f.ModoEspacio);
  const std::string nuevo = f.NombreEspacioActual;
  teclea("20", "0");
  teclea("25", "0");
  teclea("25", "5");
  f.btnCrearEspacio->click();
  EXPECT_FALSE(f.ModoEspacio);
  ASSERT_EQ(planta->NumeroHijos(), antes + 1);
  auto* creado = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nuevo));
  ASSERT_NE(creado, nullptr) << nuevo;
  EXPECT_EQ(creado->DameNumeroPuntos(), 3);
  f.btnCoordenadas->click();
  EXPECT_FALSE(puntos->isVisible());
}

}  // namespace

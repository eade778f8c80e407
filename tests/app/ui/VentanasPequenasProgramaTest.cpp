// The small windows as the program makes them: the blank background window behind the
// MDI children, the hidden file-option dialog that the description window's handler
// shows, the hidden chart window, and the plan editor's shade "Editar" opening the shade
// form in the program's own window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/ui/Editor3DQt.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "editors/ui/TforGrafico.h"
#include "editors/ui/TforVentanaBlanca.h"
#include "editors/ui/TforVentanaFichero.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "editors/ui/TforVentanaSombra.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/poligono.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "model/Sombra.h"
#include "model/bdSombras.h"

namespace {

class VentanasPequenasPrograma : public EntornoPrograma {};

TEST_F(VentanasPequenasPrograma, VentanasDelArranqueYLaSombraDelPlano) {
  instala(0, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.MuestraVentanaBlanca();
  QApplication::processEvents();
  auto* blanca = dynamic_cast<TforVentanaBlanca*>(v.findChild<QWidget*>("TforVentanaBlanca"));
  ASSERT_NE(blanca, nullptr);
  auto* marco = qobject_cast<QMdiSubWindow*>(blanca->parentWidget());
  ASSERT_NE(marco, nullptr);
  // Whenever it is activated it maximises itself.
  marco->showNormal();
  v.AreaMdi()->setActiveSubWindow(nullptr);
  v.AreaMdi()->setActiveSubWindow(marco);
  QApplication::processEvents();
  EXPECT_TRUE(marco->isMaximized());
  auto* grafico = dynamic_cast<TforGrafico*>(v.findChild<QWidget*>("forGrafico"));
  ASSERT_NE(grafico, nullptr);
  EXPECT_FALSE(grafico->isVisible());

  // The file-option dialog: hidden until the description window's handler shows it;
  // accepting it with nothing chosen only hides it and enables the five buttons.
  TforVentanaFichero* fichero = TforVentanaFichero::Instancia();
  ASSERT_NE(fichero, nullptr);
  EXPECT_EQ(fichero->parentWidget(), &v);
  EXPECT_FALSE(fichero->isVisible());
  for (const char* b : {"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"}) v.PonHabilitado(b, false);
  ASSERT_NE(TforVentanaDescripcion::Instancia(), nullptr);
  TforVentanaDescripcion::Instancia()->btnAnteriorClick();
  EXPECT_TRUE(fichero->isVisible());
  fichero->btnAceptar->click();
  EXPECT_FALSE(fichero->isVisible());
  for (const char* b : {"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"})
    EXPECT_TRUE(v.DameHabilitado(b)) << b;

  // The plan editor's shade menu opens the shade form on the picked shade.
  v.Programa().btnNuevoClick();
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  auto* sombra = new Sombra("Toldo");
  sombra->x = 2;
  sombra->y = 2;
  sombra->anchura = 4;
  sombra->azimuth = 180;
  bdSombras::DameInstancia()->AnadeHijo(sombra);
  editor->abreMenu = [](QMenu*) {};
  editor->xMetros = 4;
  editor->yMetros = 2;
  editor->MenuContextual();
  ASSERT_EQ(editor->sombraSeleccionada, sombra);
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  bool abierta = false;
  QTimer::singleShot(0, [&] {
    auto* forma = dynamic_cast<TforVentanaSombra*>(QApplication::activeModalWidget());
    if (!forma) return;
    abierta = true;
    forma->edAltura->setText("2.5");
    forma->btAceptar->click();
  });
  editor->Editar1->trigger();
  EXPECT_TRUE(abierta);
  EXPECT_FLOAT_EQ(sombra->altura, 2.5f);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  editor->sombraSeleccionada = nullptr;

  // The 3D view's "Editar" on a space opens the space view, and on a shade the shade form.
  auto* vista3D = dynamic_cast<Editor3DQt*>(subsistemas::DameEditor3D());
  ASSERT_NE(vista3D, nullptr);
  ASSERT_NE(vista3D->Ventana(), nullptr);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  auto* planta = new Planta("P3D");
  edificio->AnadeHijo(planta);
  auto* espacio = new Espacio("Cocina");
  planta->AnadeHijo(espacio);
  poligono nodo;
  nodo.tipo = 2;
  nodo.elemento = espacio;
  std::string mostrado;
  QTimer::singleShot(0, [&] {
    auto* forma = dynamic_cast<TforVentanaEspacio*>(QApplication::activeModalWidget());
    if (!forma) return;
    mostrado = forma->EdNombre->text().toStdString();
    forma->btnCancelar->click();
  });
  vista3D->Ventana()->EditarElemento(&nodo);
  EXPECT_EQ(mostrado, "Cocina");
  nodo.tipo = 7;
  nodo.elemento = sombra;
  abierta = false;
  QTimer::singleShot(0, [&] {
    if (auto* forma = dynamic_cast<TforVentanaSombra*>(QApplication::activeModalWidget())) {
      abierta = forma->SombraActual == sombra;
      forma->close();
    }
  });
  vista3D->Ventana()->EditarElemento(&nodo);
  EXPECT_TRUE(abierta);
  bdSombras::DameInstancia()->Libera();
}

}  // namespace

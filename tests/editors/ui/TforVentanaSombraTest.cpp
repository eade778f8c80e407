// The shade form: the obstacle fills it and reads it back, the accept marks the project
// and rebuilds the 3D view's tree only while its button is down; the plan editor's shade
// menu "Editar" opens it on the picked shade, and the form is freed afterwards. The
// editor's manual names come from the name dialog.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "PlanoPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "editors/ui/OrdenesPlantaPlano.h"
#include "editors/ui/TforVentanaNombre.h"
#include "editors/ui/TforVentanaSombra.h"
#include "model/BuildingShade.h"
#include "model/DialogoSombra.h"
#include "model/Sombra.h"
#include "platform/Mensajes.h"

namespace {

// These tests drive the shade form and the name dialog through their real widgets and then check
// the model objects and the project's change flag. Shades reach the form directly, through the
// process-wide dialog, or from the plan editor's menu. The form's tree callbacks, the change flag
// and the decimal separator are shared state, so the fixture sets or clears them around each test.
// The callbacks capture locals of a test body by reference, so they must be dropped in TearDown,
// before another test can reach them.
class TforVentanaSombraTest : public PlanoTest {
 protected:
  void SetUp() override {
    PlanoTest::SetUp();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    Cambios::Libera();
  }
  void TearDown() override {
    TforVentanaSombra::PonArbol({});
    Cambios::Libera();
    PlanoTest::TearDown();
  }
  static bool cambiado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
};

TEST_F(TforVentanaSombraTest, AceptarActualizaSoloLaSombraYElArbolConSuBoton) {
  Sombra sombra("S1");
  BuildingShade remota("R1");
  remota.altura = 7.0f;
  int rellenos = 0;
  bool abajo = false;
  // The first callback reports whether the button is down and the second counts rebuilds. Both
  // capture by reference, so changing abajo later takes effect without registering them again.
  TforVentanaSombra::PonArbol({[&] { return abajo; }, [&] { ++rellenos; }});
  {
    // The inner scope destroys the form, so the check after it can tell that the process-wide
    // dialog no longer points to it.
    TforVentanaSombra forma;
    EXPECT_EQ(forma.windowTitle().toStdString(), "Sombra ");
    EXPECT_FALSE(forma.edtTransmi->isVisibleTo(&forma));
    forma.SombraActual = &sombra;
    // Both kinds of shade are attached on purpose: the accept must write 3.5 to the Sombra and
    // leave the other at 7.
    forma.SombraEdificioActual = &remota;
    DialogoSombra::PonDialogo(&forma);
    sombra.Muestra();
    EXPECT_EQ(forma.windowTitle().toStdString(), "Obstáculo Remoto - S1");
    EXPECT_EQ(forma.edInclinacion->text().toStdString(), "90.00");
    forma.edAltura->setText("3.5");
    forma.edAzimuth->setText("45");
    forma.show();
    forma.btAceptar->click();
    EXPECT_FALSE(forma.isVisible());
  }
  EXPECT_FLOAT_EQ(sombra.altura, 3.5f);
  EXPECT_FLOAT_EQ(sombra.azimuth, 45.0f);
  EXPECT_FLOAT_EQ(remota.altura, 7.0f);
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(rellenos, 0);
  // Freed, the form is no longer the process-wide dialog.
  EXPECT_EQ(dynamic_cast<TforVentanaSombra*>(DialogoSombra::DameInstancia()), nullptr);

  // With nothing attached the accept only marks the project, and the tree button down
  // rebuilds the tree.
  Cambios::Libera();
  abajo = true;
  TforVentanaSombra vacia;
  vacia.show();
  vacia.btAceptar->click();
  EXPECT_FALSE(vacia.isVisible());
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(rellenos, 1);
}

TEST_F(TforVentanaSombraTest, UnValorFueraDeLimitesTomaSuDefectoYLaFormaSeCierra) {
  BuildingShade remota("R1");
  remota.colorX = estadovalor::kLeido;  // a rectangle read from a project
  mensajes::SumideroGrabador grabador;
  TforVentanaSombra forma;
  forma.SombraEdificioActual = &remota;
  DialogoSombra::PonDialogo(&forma);
  remota.Muestra();
  // 20000 is out of range for the height, so the accept stores 5, marks the field as rejected and
  // still closes the form.
  forma.edAltura->setText("20000");
  forma.show();
  forma.btAceptar->click();
  EXPECT_FALSE(forma.isVisible());
  EXPECT_FLOAT_EQ(remota.altura, 5.0f);
  EXPECT_EQ(remota.colorAltura, estadovalor::kRechazado);
  ASSERT_FALSE(grabador.mensajes.empty());
  EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
}

TEST_F(TforVentanaSombraTest, ObstaculoRemotoPorDefectoNoSeEdita) {
  BuildingShade remota("R1");
  mensajes::SumideroGrabador grabador;
  bool abierta = false;
  // Queued before the call because a modal dialog would block it; the timer would then fire inside
  // the dialog's loop and close it. If no dialog opens, processEvents below runs the timer while
  // the captured locals still exist.
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      abierta = true;
      w->close();
    }
  });
  TforVentanaSombra::EditaRemota(&remota);
  QApplication::processEvents();
  EXPECT_FALSE(abierta);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "No es posible editar el elemento");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
}

TEST_F(TforVentanaSombraTest, EditarDelMenuDeSombrasDelPlano) {
  auto* sombra = new Sombra("S1");
  sombra->x = 2;
  sombra->y = 2;
  sombra->anchura = 4;
  sombra->azimuth = 180;  // from (2, 2) to (6, 2)
  bdSombras::DameInstancia()->AnadeHijo(sombra);
  TforVentanaPoligono editor;
  ordenesplanta::InstalaOrdenesPlantaPlano(editor);
  std::vector<QMenu*> abiertos;
  // Collects the menus instead of showing them, so the test can trigger the action itself.
  editor.abreMenu = [&](QMenu* m) { abiertos.push_back(m); };
  // (4, 2) is the midpoint of the shade from (2, 2) to (6, 2), so the shade menu is chosen.
  editor.xMetros = 4;
  editor.yMetros = 2;
  editor.MenuContextual();
  ASSERT_EQ(abiertos.size(), 1u);
  ASSERT_EQ(abiertos[0], editor.popupSombras);
  std::string titulo, altura;
  // Runs inside the modal loop that trigger() enters. A failed ASSERT leaves only this lambda, not
  // the test.
  QTimer::singleShot(0, [&] {
    auto* forma = dynamic_cast<TforVentanaSombra*>(QApplication::activeModalWidget());
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(DialogoSombra::DameInstancia(), forma);
    EXPECT_EQ(forma->SombraActual, sombra);
    EXPECT_EQ(forma->SombraEdificioActual, nullptr);
    titulo = forma->windowTitle().toStdString();
    // Despite its name, altura takes the width field's text, hence "4.00" for a width of 4.
    altura = forma->edAnchura->text().toStdString();
    forma->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/TforVentanaSombra.png"));
    forma->edNombre->setText("Pérgola");
    forma->edAnchura->setText("6");
    forma->btAceptar->click();
  });
  editor.Editar1->trigger();
  EXPECT_EQ(titulo, "Obstáculo Remoto - S1");
  EXPECT_EQ(altura, "4.00");
  // The model holds the name in Latin-1, where é is the single byte E9.
  EXPECT_EQ(sombra->DameNombre(), "P\xE9rgola");
  EXPECT_FLOAT_EQ(sombra->anchura, 6.0f);
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(dynamic_cast<TforVentanaSombra*>(DialogoSombra::DameInstancia()), nullptr);
}

}  // namespace

namespace {

// The plan editor's "Crear Espacio" with manual names asks in the name dialog.
class NombrePlano : public PlanoTest {
 protected:
  // The defaults object outlives the test, so automatic names are switched back on for later
  // tests.
  void TearDown() override {
    Defectos::DameInstancia()->NombresAutomaticos = 1;
    PlanoTest::TearDown();
  }
};

TEST_F(NombrePlano, CrearEspacioConNombresManualesPreguntaEnElDialogo) {
  poligono("PP1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  auto* p = new Planta("P1");
  p->poligono = "PP1";
  p->alturaEspacios = 3.0f;
  edificio->AnadeHijo(p);
  TforVentanaPoligono editor;
  editor.show();
  // Activation makes P1 the current plant, which the new space is then added to.
  editor.FormActivate();
  Defectos::DameInstancia()->NombresAutomaticos = 0;
  std::string etiqueta;
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<TforVentanaNombre*>(QApplication::activeModalWidget());
    // Without the dialog etiqueta stays empty and the label check below fails, with no null
    // pointer used.
    if (!d) return;
    etiqueta = d->Label2->text().toStdString();
    d->edtNombre->setText("Cocina");
    d->edtNombreKeyDown(13);
  });
  editor.btnCrearEspacio->click();
  EXPECT_EQ(etiqueta, "Introduzca el nombre del elemento");
  ASSERT_EQ(p->NumeroHijos(), 1);
  // rfind from position 0 is a prefix test: the name must start with "Cocina", and more may
  // follow.
  EXPECT_EQ(p->DameHijo(0)->DameNombre().rfind("Cocina", 0), 0u) << p->DameHijo(0)->DameNombre();
}

}  // namespace

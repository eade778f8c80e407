// Edits made in the 3D view of the program's own window count as edits: the project is
// marked changed and unsaved and its results out of date; a refused edit leaves the
// project as it was.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaCoordenadasPuntos.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "model/Espacio.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

class EdicionesRecordadas3D : public EntornoPrograma {
 protected:
  // The example opened in the program's window, saved and calculated as far as the
  // flags go, its 3D view up on the ground floor.
  TFormVisualizacion3D& abre(EjemploEnVentana& ejemplo) {
    EXPECT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte", 900, 700));
    EXPECT_TRUE(ejemplo.Pulsa3D());
    Cambios* c = Cambios::DameInstancia();
    c->PonIndicador("Cambios", false);
    c->MarcaGuardado();
    c->PonIndicador("Calculado", true);
    return *FormVisualizacion3D;
  }
  static void compruebaEditado(const char* que) {
    Cambios* c = Cambios::DameInstancia();
    EXPECT_TRUE(c->DameIndicador("Cambios")) << que;
    EXPECT_TRUE(c->DameSinGuardar()) << que;
    EXPECT_FALSE(c->DameIndicador("Calculado")) << que;
  }
  // A floor chosen from the list as a user does: the list opened and the item clicked.
  static void eligePlanta(TFormVisualizacion3D& f, const QString& planta) {
    QComboBox* lista = f.cbListaPlantas;
    const int i = lista->findText(planta);
    ASSERT_GE(i, 0) << planta.toStdString();
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista->window()));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(vista->model()->index(i, 0)).center());
    QApplication::processEvents();
    ASSERT_EQ(f.NombrePlantaActual, planta.toStdString());
  }
};

TEST_F(EdicionesRecordadas3D, BorrarUnaPlantaConSuprMarcaElProyecto) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  TFormVisualizacion3D& f = abre(ejemplo);
  eligePlanta(f, "P02");
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  QTest::keyClick(f.cbListaPlantas, Qt::Key_Delete);
  ASSERT_EQ(v.Programa().edificio->BuscaPorNombre("P02"), nullptr) << "the floor is still there";
  compruebaEditado("a floor deleted with the Delete key");
}

TEST_F(EdicionesRecordadas3D, VentanaRechazadaYPuntosTecleados) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  TFormVisualizacion3D& f = abre(ejemplo);
  auto* planta = v.Programa().edificio->BuscaPorNombre("P01");
  ASSERT_NE(planta, nullptr);
  auto* almacen = dynamic_cast<Espacio*>(planta->BuscaPorNombre("P01_E04"));
  ASSERT_NE(almacen, nullptr);
  const int lineasAntes = bdLineas::DameInstancia()->NumeroHijos();
  auto ventanas = [almacen] {
    int n = 0;
    for (int i = 0; i < almacen->NumeroHijos(); ++i) n += almacen->DameHijo(i)->NumeroHijos();
    return n;
  };

  QTest::mouseClick(f.btnCoordenadas, Qt::LeftButton);
  auto* puntos = TforVentanaCoordenadasPuntos::Instancia();
  ASSERT_TRUE(puntos && puntos->isVisible());
  auto teclea = [&](const char* x, const char* y) {
    puntos->edtX->clear();
    QTest::keyClicks(puntos->edtX, x);
    puntos->edtY->clear();
    QTest::keyClicks(puntos->edtY, y);
    QTest::mouseClick(puntos->btnAceptar, Qt::LeftButton);
    QApplication::processEvents();
  };

  // A window typed point by point on the store's south side: placed, no drag line left.
  QTest::mouseClick(f.btnCrearVentana, Qt::LeftButton);
  ASSERT_TRUE(f.ModoVentana);
  // Only what the tool places counts here.
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  Cambios::DameInstancia()->MarcaGuardado();
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  sumidero_->limpia();
  const int ventanasAntes = ventanas();
  teclea("13.5", "0");
  teclea("14.5", "0");
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), lineasAntes) << "a drag line is left in the project";
  EXPECT_EQ(ventanas(), ventanasAntes + 1) << "the typed window was not placed";
  compruebaEditado("a window placed by typed points");

  // The store's east side bare, and a window taller than its wall: refused, and the
  // exterior wall its first point made goes with it.
  ObjetoBase* este = almacen->BuscaPorNombre("P01_E04_ME");
  ASSERT_NE(este, nullptr);
  este->Borra3D();
  almacen->QuitaHijo(este);
  Defectos::DameInstancia()->VAltura = 4;
  const int muros = almacen->NumeroHijos();
  sumidero_->limpia();
  teclea("15", "0.5");
  teclea("15", "7.5");
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_EQ(sumidero_->mensajes.back().texto,
            "El área de la ventana definida es mayor que el área del cerramiento.\n");
  EXPECT_EQ(almacen->NumeroHijos(), muros) << "the refused window left the wall its press made";
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), lineasAntes);
  QTest::mouseClick(f.btnCrearVentana, Qt::LeftButton);
  f.btnCoordenadas->click();
}

}  // namespace

// The plan editor that the geometry command brings up in the program's own main window:
// a right click on the plan pops up its menu, whose "Datos generales" opens the
// general-data dialog, which takes the project description's common locality.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>


#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "editors/ui/TforVentanaDatosGenerales.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "site/Ciudad.h"
#include "core/Cambios.h"
#include "site/Descripcion.h"

namespace {

class DialogosPlantaPrograma : public EntornoPrograma {};

TEST_F(DialogosPlantaPrograma, PlanMenuOpensTheGeneralDataWithTheDescriptionsLocality) {
  instala(0, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  QApplication::processEvents();
  ASSERT_TRUE(pulsa(v.Boton("btnOpciones")));
  QApplication::processEvents();
  v.findChild<QPushButton*>("btnSiguiente")->click();
  QApplication::processEvents();
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);

  std::vector<std::string> localidades;
  Ciudad::DameInstancia()->LlenaNombres(localidades);
  ASSERT_GE(localidades.size(), 3u);
  ASSERT_TRUE(v.Programa().descripcion);
  v.Programa().descripcion->localidadElegida = localidades[2];

  QTest::mouseClick(editor->Imagen, Qt::RightButton, {}, QPoint(20, 20));
  QApplication::processEvents();
  // No floor yet: the outside menu.
  auto* menu = editor->findChild<QMenu*>("pmPropiedadesExternas");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  QAction* datos = menu->findChild<QAction*>("mnuDatosGenerales");
  ASSERT_NE(datos, nullptr);
  ASSERT_NE(menu->findChild<QAction*>("CrearPlanta1"), nullptr);

  // The dialog, once it shows, accepted untouched.
  bool visto = false;
  QTimer acepta;
  acepta.setInterval(20);
  QObject::connect(&acepta, &QTimer::timeout, [&visto] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TforVentanaDatosGenerales*>(w); f && f->isVisible()) {
        visto = true;
        f->btnAceptar->click();
      }
  });
  acepta.start();
  datos->trigger();
  acepta.stop();
  EXPECT_TRUE(visto);
  std::string localidad;
  Edificio::DameInstancia("Edificio")->DamePropiedad("Localidad", localidad);
  EXPECT_EQ(localidad, localidades[2]);
  // A new project's building starts on 1 January, a date the hidden day and month carry
  // through: the dialog still closes and marks the project.
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

}  // namespace

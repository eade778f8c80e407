// The geometry command in the program's own main window (ProgramaEscritorio, as main()
// starts it): from the options window's "next" button it brings up the plan editor on the
// open project, with the project's grid size.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "editors/ui/TforVentanaPoligono.h"

namespace {

class OrdenGeometria : public EntornoPrograma {};

TEST_F(OrdenGeometria, AbreElEditorDePlanosSobreElProyecto) {
  instala(0, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  v.Programa().btnNuevoClick();
  QApplication::processEvents();
  auto* opciones = v.findChild<QToolButton*>("btnOpciones");
  ASSERT_NE(opciones, nullptr);
  opciones->setEnabled(true);
  opciones->click();
  QApplication::processEvents();
  auto* siguiente = v.findChild<QPushButton*>("btnSiguiente");
  ASSERT_NE(siguiente, nullptr);
  sumidero_->limpia();
  siguiente->click();
  QApplication::processEvents();
  for (const auto& m : sumidero_->mensajes)
    EXPECT_EQ(m.texto.find("no est\xC3\xA1 disponible"), std::string::npos) << m.texto;

  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  auto* marco = v.findChild<QMdiArea*>("mdiArea")->activeSubWindow();
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->widget(), editor);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Definici\xC3\xB3n Geom\xC3\xA9trica");
  EXPECT_FLOAT_EQ(editor->tamRejilla, Defectos::DameInstancia()->TamCuad);
  EXPECT_EQ(editor->Edit1->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(Defectos::DameInstancia()->TamCuad, 4));
  EXPECT_EQ(editor->Dibujo().pixel(editor->origenX, 5), qRgb(0, 0, 0));

  // A second time it is the same editor.
  sumidero_->limpia();
  siguiente->click();
  QApplication::processEvents();
  EXPECT_EQ(v.findChildren<QWidget*>("forVentanaPoligono").size(), 1);
}

}  // namespace

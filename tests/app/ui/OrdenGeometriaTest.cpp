// The plan editor in the program's own main window (ProgramaEscritorio, as main() starts
// it): reached from the toolbar's "Geometría" on the open project, with the project's grid
// size, and from the "Ventana" list, which names every open window and marks the active one.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Poligono.h"

namespace {

class OrdenGeometria : public EntornoPrograma {
 protected:
  // The captions of the "Ventana" list, the active one starred, after a click on the button.
  static QMenu* abreLista(TforVentanaPrincipal& v) {
    QToolButton* boton = v.Boton("btnVentana");
    EXPECT_TRUE(boton && boton->isVisible() && boton->isEnabled());
    if (!boton) return nullptr;
    QTest::mouseClick(boton, Qt::LeftButton);
    // Under a real X server the list is up once the server has shown it.
    QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static std::vector<std::string> titulos(QMenu* lista) {
    std::vector<std::string> t;
    for (QAction* a : lista->actions()) t.push_back((a->isChecked() ? "*" : "") + a->text().toStdString());
    return t;
  }
  // Chooses the entry of that caption with the pointer.
  static void elige(QMenu* lista, const std::string& titulo) {
    for (QAction* a : lista->actions())
      if (a->text().toStdString() == titulo) {
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(a).center());
        QApplication::processEvents();
        return;
      }
    ADD_FAILURE() << "no entry " << titulo;
  }
};

const std::string kEditor = "Definición Geométrica";
const std::string k3D = "Visualización del Edificio";

TEST_F(OrdenGeometria, AbreElEditorDePlanosSobreElProyecto) {
  instala(0, 0);
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  QToolButton* geometria = v.Boton("btnGeometria");
  ASSERT_NE(geometria, nullptr);
  EXPECT_TRUE(geometria->isVisible());
  EXPECT_FALSE(geometria->isEnabled());  // no project yet
  EXPECT_FALSE(geometria->toolTip().isEmpty());
  QTest::mouseClick(v.Boton("btnNuevo"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(geometria->isEnabled());
  sumidero_->limpia();
  QTest::mouseClick(geometria, Qt::LeftButton);
  QApplication::processEvents();
  for (const auto& m : sumidero_->mensajes)
    EXPECT_EQ(m.texto.find("no está disponible"), std::string::npos) << m.texto;

  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  auto* marco = v.findChild<QMdiArea*>("mdiArea")->activeSubWindow();
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->widget(), editor);
  EXPECT_EQ(editor->windowTitle().toStdString(), kEditor);
  EXPECT_FALSE(geometria->isChecked());
  EXPECT_FLOAT_EQ(editor->tamRejilla, Defectos::DameInstancia()->TamCuad);
  EXPECT_EQ(editor->Edit1->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(Defectos::DameInstancia()->TamCuad, 4));
  EXPECT_EQ(editor->Dibujo().pixel(editor->origenX, 5), qRgb(0, 0, 0));

  // A second time it is the same editor.
  QTest::mouseClick(geometria, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(v.findChildren<QWidget*>("forVentanaPoligono").size(), 1);

  // On the new project its buttons make a plant and a space drawn with the polyline.
  // The new-floor dialog comes up modal: it is closed, and the floor stays as created.
  bool dialogo = false;
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      dialogo = true;
      m->close();
    }
  });
  espera.start(10);
  QTest::mouseClick(editor->btnCrearPlanta, Qt::LeftButton);
  espera.stop();
  EXPECT_TRUE(dialogo);
  ASSERT_EQ(editor->plantaActual.rfind("Planta_", 0), 0u) << editor->plantaActual;
  ObjetoBase* planta = editor->edificio->BuscaPorNombre(editor->plantaActual);
  ASSERT_NE(planta, nullptr);
  QTest::mouseClick(editor->btnCrearEspacio, Qt::LeftButton);
  ASSERT_EQ(planta->NumeroHijos(), 1);
  EXPECT_EQ(editor->espacioActual, planta->DameHijo(0)->DameNombre());
  for (QPoint p : {QPoint(300, 300), QPoint(350, 300), QPoint(350, 250), QPoint(300, 250)})
    QTest::mouseClick(editor->Imagen, Qt::LeftButton, {}, p);
  ASSERT_NE(editor->poligonoActual, nullptr);
  EXPECT_EQ(editor->poligonoActual->DameNumeroVertices(), 4);
  EXPECT_EQ(editor->poligonoActual->DameNombre().rfind(editor->espacioActual + "_Poligono", 0), 0u);
}

TEST_F(OrdenGeometria, ElEditorEstaDesdeElArranqueDetrasDeLaVentanaEnBlanco) {
  instala(0, 0);
  copiaEjemplo();
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& v = programa.Ventana();
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  ASSERT_TRUE(v.FormCreate());
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  v.show();
  v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
  v.MuestraVentanaBlanca();
  QApplication::processEvents();
  auto* area = v.findChild<QMdiArea*>("mdiArea");
  ASSERT_NE(area->activeSubWindow(), nullptr);
  EXPECT_NE(area->activeSubWindow()->widget(), editor);
  EXPECT_TRUE(editor->parentWidget()->isVisible());

  // The list names every open window, the active one marked; choosing the editor brings
  // it up on the opened project (the open also brings up the 3D view).
  QMenu* lista = abreLista(v);
  ASSERT_NE(lista, nullptr);
  const std::vector<std::string> antes = titulos(lista);
  // The blank window behind everything has no caption and is not listed.
  EXPECT_EQ(area->activeSubWindow()->widget()->windowTitle(), "");
  EXPECT_EQ(std::count_if(antes.begin(), antes.end(), [](const std::string& t) { return t[0] == '*'; }), 0);
  EXPECT_NE(std::find(antes.begin(), antes.end(), k3D), antes.end());
  EXPECT_NE(std::find(antes.begin(), antes.end(), kEditor), antes.end());
  elige(lista, kEditor);
  ASSERT_NE(area->activeSubWindow(), nullptr);
  ASSERT_EQ(area->activeSubWindow()->widget(), editor);
  EXPECT_FALSE(editor->plantaActual.empty());
  EXPECT_GT(editor->cbListaPlantas->count(), 0);
  lista = abreLista(v);
  ASSERT_NE(lista, nullptr);
  const std::vector<std::string> despues = titulos(lista);
  EXPECT_NE(std::find(despues.begin(), despues.end(), "*" + kEditor), despues.end());
  lista->close();

  // From the 3D view, where the keys go to the picture, the list leads back to the editor.
  QTest::mouseClick(v.Boton("btn3D"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(area->activeSubWindow(), nullptr);
  ASSERT_EQ(area->activeSubWindow()->widget()->windowTitle().toStdString(), k3D);
  lista = abreLista(v);
  ASSERT_NE(lista, nullptr);
  const std::vector<std::string> en3D = titulos(lista);
  EXPECT_NE(std::find(en3D.begin(), en3D.end(), "*" + k3D), en3D.end());
  elige(lista, kEditor);
  ASSERT_EQ(area->activeSubWindow()->widget(), editor);

  // Its tools answer the pointer: the ruler measures 10 m over 100 pixels at 10 pixels a metre.
  sumidero_->limpia();
  editor->escala = 1.0f;
  editor->btnRegla->click();
  QTest::mousePress(editor->Imagen, Qt::LeftButton, {}, QPoint(100, 100));
  QMouseEvent arrastre(QEvent::MouseMove, QPoint(200, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor->Imagen, &arrastre);
  QTest::mouseRelease(editor->Imagen, Qt::LeftButton, {}, QPoint(200, 100));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("vale: 10"), std::string::npos) << sumidero_->mensajes[0].texto;
}

}  // namespace

// The slab tool in the program's own window: the 3D view's "Crear Forjados" puts up the
// spheres of the floor above, the "Techo" and "Suelo" entries of its popup switch the
// level shown, the options window's new radius reaches the spheres, and "Fin" ends the
// tool with its spheres.
#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

#include <vtkActorCollection.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Defectos.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "view3d/ui/EsferasAuxiliares.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

class ForjadosPrograma : public EntornoPrograma {};

TEST_F(ForjadosPrograma, HerramientaDesdeLaVista3D) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte", 900, 700));
  // The upper floor stands on the ground floor.
  auto* alta = dynamic_cast<Planta*>(v.Programa().edificio->BuscaPorNombre("P02"));
  ASSERT_NE(alta, nullptr);
  alta->PonPropiedad("PlantaAnterior", std::string("P01"));
  ASSERT_TRUE(ejemplo.Pulsa3D());
  ASSERT_NE(FormVisualizacion3D, nullptr);
  TFormVisualizacion3D& f = *FormVisualizacion3D;
  ASSERT_EQ(f.NombrePlantaActual, "P01");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

  sumidero_->limpia();
  f.btnForjados->click();
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  ASSERT_TRUE(f.ModoForjados);
  EsferasAuxiliares& e = *f.Esferas;
  ASSERT_GT(e.NumeroEsferasSuperior, 0);
  EXPECT_EQ(e.NumeroEsferasInferior, 0) << "the ground floor has none below";
  vtkRenderer* r = f.VentanaVisualizacion->GetRenderer();
  auto mostradas = [&] {
    int n = 0;
    for (vtkActor* a : e.ActoresVertices) n += r->GetActors()->IsItemPresent(a) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(mostradas(), e.NumeroEsferasVertices);

  // The entries show their level as they open.
  auto abre = [&](const char* nombre) {
    QMenu* m = f.PopupForjados->findChild<QMenu*>(nombre);
    ASSERT_NE(m, nullptr);
    m->popup(QPoint(10, 10));
    m->close();
  };
  abre("btnSuelo");
  EXPECT_EQ(mostradas(), 0);
  abre("btnTecho");
  EXPECT_EQ(mostradas(), e.NumeroEsferasVertices);
  abre("btnSuelo");

  // A new marker radius in the options window reaches the spheres, the hidden ones too.
  ASSERT_TRUE(pulsa(v.Boton("btnOpciones")));
  QApplication::processEvents();
  QWidget* opciones = v.forVentanaOpciones();
  ASSERT_NE(opciones, nullptr);
  const float radio = Defectos::DameInstancia()->Radio;
  opciones->findChild<QLineEdit*>("edtRadioSeleccion")->setText("0.3");
  opciones->findChild<QPushButton*>("BitBtn2")->click();
  QApplication::processEvents();
  ASSERT_FLOAT_EQ(Defectos::DameInstancia()->Radio, 0.3f);
  EXPECT_FLOAT_EQ(float(e.FuentesVertices[0]->GetRadius()), 0.3f);
  EXPECT_EQ(mostradas(), e.NumeroEsferasVertices);
  Defectos::DameInstancia()->Radio = radio;

  // The tool's "Fin" in automatic mode ends it, and the spheres go.
  f.PopupForjados->findChild<QAction*>("btnFin2")->trigger();
  EXPECT_FALSE(f.ModoForjados);
  EXPECT_FALSE(f.btnForjados->isChecked());
  EXPECT_EQ(e.NumeroEsferasVertices, 0);
  EXPECT_EQ(mostradas(), 0);
}

}  // namespace

// The plan editor's "Definir Cubierta" in the program's own main window on the example
// house: the current plant's spaces with their markers, and the roof lines of every plant
// with theirs, put once into the roof window, however many times it runs.
#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/HijosObjeto.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"

namespace {

class CubiertasPlano : public EntornoPrograma {};

TEST_F(CubiertasPlano, DefinirCubiertaLlenaLaVentanaDeCubiertasUnaVez) {
  aplicacion();
  instala(0, 0);
  copiaEjemplo();
  EjemploEnVentana ejemplo;
  TforVentanaPrincipal& v = ejemplo.v;
  ASSERT_TRUE(ejemplo.Abre(dir_ + "obra/vivienda.cte"));
  auto* editor = dynamic_cast<TforVentanaPoligono*>(v.findChild<QWidget*>("forVentanaPoligono"));
  ASSERT_NE(editor, nullptr);
  editor->FormActivate();
  ASSERT_FALSE(editor->plantaActual.empty());
  Edificio* edificio = Edificio::DameInstanciaExistente();
  std::vector<ObjetoBase*> plantas = hijos::Todos(edificio);
  ASSERT_GE(plantas.size(), 2u);
  auto* planta = dynamic_cast<Planta*>(edificio->BuscaPorNombre(editor->plantaActual));
  ASSERT_NE(planta, nullptr);
  // A roof line of another plant.
  ObjetoBase* otra = plantas[0] == planta ? plantas[1] : plantas[0];
  auto* linea = new Linea("LCubierta");
  linea->tipoLinea = 1;
  linea->OWNERF = otra->DameNombre();
  linea->enCreacion = false;
  linea->p0 = {0, 0, 3};
  linea->p1 = {5, 0, 3};
  bdLineas::DameInstancia()->AnadeHijo(linea);

  editor->btnDefCubierta->click();
  TforVentanaVisualizacionCubiertas* cubiertas = editor->VentanaCubiertas();
  ASSERT_NE(cubiertas, nullptr);
  EXPECT_TRUE(editor->modoCubierta);
  EXPECT_FALSE(editor->btnDefCubierta->isChecked());
  EXPECT_TRUE(cubiertas->isVisible());
  EXPECT_EQ(cubiertas->planta, planta);
  EXPECT_TRUE(linea->marcasVisibles);
  std::vector<Espacio*> espacios;
  for (ObjetoBase* o : hijos::Todos(planta))
    if (auto* e = dynamic_cast<Espacio*>(o)) espacios.push_back(e);
  ASSERT_FALSE(espacios.empty());
  auto marcas = [&] {
    std::vector<size_t> r;
    for (Espacio* e : espacios) r.push_back(e->marcasVertices.size());
    return r;
  };
  const std::vector<size_t> primera = marcas();
  // A marker at each corner of the outline, at its floor and at its top.
  for (size_t i = 0; i < espacios.size(); ++i) EXPECT_EQ(primera[i], 2 * size_t(espacios[i]->DameNumeroPuntos()));
  vtkRenderer* r = cubiertas->VentanaCubierta->GetRenderer();
  const int actores = r->GetActors()->GetNumberOfItems();
  // Twice: each space once.
  editor->btnDefCubierta->click();
  EXPECT_EQ(marcas(), primera);
  EXPECT_EQ(r->GetActors()->GetNumberOfItems(), actores);

  // The roof line's "Eliminar" takes it and its markers out.
  vtkRenderer* marcas3D = r;
  const int antes = marcas3D->GetActors()->GetNumberOfItems();
  editor->lineaSeleccionada = linea;
  editor->btnEliminarLineaCubierta->trigger();
  EXPECT_EQ(bdLineas::DameInstancia()->BuscaPorNombre("LCubierta"), nullptr);
  EXPECT_EQ(marcas3D->GetActors()->GetNumberOfItems(), antes - 2);
  EXPECT_EQ(editor->lineaSeleccionada, nullptr);

  // A space still being drawn (two points) keeps the window from being filled.
  cubiertas->hide();
  editor->modoCubierta = false;
  auto* pol = new Poligono("EspacioCorto_P");
  pol->PonPropiedad("nVertices", 2);
  pol->PonVertices("X", 1, 1.0f);
  bdPoligonos::DameInstancia()->AnadeHijo(pol);
  auto* corto = new Espacio("EspacioCorto");
  planta->AnadeHijo(corto);
  corto->PonPropiedad("Poligono", "EspacioCorto_P");
  Planta::DameOperacionesEspacio().ponPoligono(*corto, pol);
  editor->btnDefCubierta->click();
  EXPECT_FALSE(editor->modoCubierta);
  EXPECT_FALSE(cubiertas->isVisible());
}

}  // namespace

// The floor results viewer over the building view's scene.
#include "results/ui/TforVentanaVideo.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include "../../view3d/ObraPrueba.h"
#include "../../view3d/ui/AplicacionPrueba.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/Resultados.h"
#include "results/ui/GrupoRadio.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

// The application comes before the fixture's widgets.
struct ConAplicacion {
  ConAplicacion() { aplicacion(); }
};

struct Visor : ::testing::Test {
  void SetUp() override {
    p1 = obra.planta("P1", 0);
    obra.espacio(p1, "A", rectangulo(0, 0, 5, 4));
    obra.espacio(p1, "B", rectangulo(5, 0, 5, 4));
    vista.resize(400, 300);
    vista.edificio = &obra.edificio;
    // The scene nodes that nodo() looks up come from this drawing, so the floor and its spaces are
    // added and the building assigned before it.
    vista.DibujaEdificio();
    resultados.resEdificio = std::make_unique<ResEdificio>("Edificio");
    auto* planta = new ResPlanta("P1");
    resultados.resEdificio->AnadeHijo(planta);
    planta->AnadeHijo(new ResEspacio("A"));
    planta->AnadeHijo(new ResEspacio("B"));
    // Each item is built with its parent, which inserts and owns it, so the fixture keeps no list
    // of items and deletes none.
    auto* edificio = new QTreeWidgetItem(&arbol, QStringList("Edificio"));
    auto* nodo = new QTreeWidgetItem(edificio, QStringList("P1"));
    // "Fantasma" has neither a space in the building nor a result, so it is the tree name that the
    // viewer has to skip.
    for (const char* e : {"A", "B", "Fantasma"}) new QTreeWidgetItem(nodo, QStringList(e));
    new QTreeWidgetItem(new QTreeWidgetItem(&arbol, QStringList("Agrupaciones")), QStringList("Zona"));
  }
  NodoVedificio* nodo(ObjetoBase* o) { return vista.Escena->BuscaNodo(o->DameIdentificador3D()); }
  // Looks in the viewer's own tree, at any depth because of the recursive flag; value(0) gives a
  // null pointer when no text matches, where indexing an empty list would be invalid.
  QTreeWidgetItem* item(TforVentanaVideo& v, const char* texto) {
    return v.Arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  }
  // Returns a copy of the RGB values, so a colour taken now can be compared after the actor has
  // been repainted.
  std::array<double, 3> color(vtkActor* a) {
    std::array<double, 3> c;
    a->GetProperty()->GetColor(c.data());
    return c;
  }

  // Members are built in declaration order: the application first, since Qt widgets need one, and
  // datos before resultados, which takes its address.
  ConAplicacion app;
  Obra obra{"visor"};
  Planta* p1 = nullptr;
  TFormVisualizacion3D vista;
  ArbolResultados datos;
  Resultados resultados{&datos};
  QTreeWidget arbol;
};

}  // namespace

TEST_F(Visor, PlantaElegidaEnBlancoConSusEspacios) {
  TforVentanaVideo v(nullptr, &resultados, &arbol);
  v.edificio = &obra.edificio;
  v.escena = vista.Escena;
  EXPECT_EQ(v.windowTitle(), "Resultados");
  EXPECT_EQ(v.RG->NumeroElementos(), 14);
  EXPECT_EQ(v.RG->ItemIndex(), 0);
  vtkRenderer* r = v.Ventana->GetRenderer();
  EXPECT_TRUE(r->HasViewProp(v.etiquetaHora));
  EXPECT_STREQ(v.etiquetaHora->GetInput(), "Hora");
  // The renderer may already hold actors of its own, so the test measures the change against this
  // count and not against zero.
  const int antes = r->GetActors()->GetNumberOfItems();
  NodoVedificio* planta = nodo(p1);
  ASSERT_NE(planta, nullptr);
  // Taken before any selection, as the reference for the colours expected back after closing.
  const auto propio = color(planta->Actor);

  // Only floor nodes are picked: the building, the groups or a space change nothing.
  for (const char* n : {"Edificio", "Agrupaciones", "Zona", "A"}) {
    v.Arbol->setCurrentItem(item(v, n));
    v.ArbolClick();
  }
  EXPECT_EQ(r->GetActors()->GetNumberOfItems(), antes);
  EXPECT_TRUE(v.nodosEspacios.empty());

  v.Arbol->setCurrentItem(item(v, "P1"));
  v.ArbolClick();
  // Choosing the floor adds one actor, the floor's; its two spaces are gathered as nodes without
  // raising this count.
  EXPECT_EQ(r->GetActors()->GetNumberOfItems(), antes + 1);
  EXPECT_TRUE(r->HasViewProp(planta->Actor));
  // The viewer shows the very actor of the building scene, not a copy, so painting it white alters
  // the building view too. That is why closing has to restore it.
  EXPECT_EQ(color(planta->Actor), (std::array<double, 3>{1.0, 1.0, 1.0}));
  // The spaces with a scene node, with their results; the unknown name is left out.
  ASSERT_EQ(v.nodosEspacios.size(), 2u);
  // Nodes and results follow the order of the tree: A lands at index 0 and B at index 1 in both
  // lists, and the three names under P1 give two entries.
  EXPECT_EQ(v.nodosEspacios[0], nodo(p1->BuscaPorNombre("A")));
  ASSERT_EQ(v.resultadosEspacios.size(), 2u);
  EXPECT_EQ(v.resultadosEspacios[1]->nombre, "B");
  // Nothing is checked on the outcome; the call only has to run through with a floor selected.
  v.Reproduce();

  // Closing gives the building view its colours back.
  v.show();
  v.close();
  EXPECT_EQ(color(planta->Actor), propio);
}

TEST_F(Visor, UnNombreDesconocidoNoCambiaNada) {
  TforVentanaVideo v(nullptr, &resultados, &arbol);
  v.edificio = &obra.edificio;
  v.escena = vista.Escena;
  NodoVedificio* planta = nodo(p1);
  ASSERT_NE(planta, nullptr);
  // A marked floor stays marked: no colours are restored for a name of nothing.
  vista.Escena->MarcaElemento(p1->DameIdentificador3D());
  // Read after the marking, so a restore of the floor's own colours would show up as a difference
  // below.
  const auto marcado = color(planta->Actor);
  // Items outside any tree are handed straight to SeleccionaPlanta, without ArbolClick and its
  // choice of node. Both an unknown name and an empty one are tried.
  QTreeWidgetItem otra(QStringList("P9"));
  v.SeleccionaPlanta(&otra);
  QTreeWidgetItem vacia(QStringList(""));
  v.SeleccionaPlanta(&vacia);
  EXPECT_EQ(color(planta->Actor), marcado);
  EXPECT_TRUE(v.nodosEspacios.empty());
  EXPECT_FALSE(v.Ventana->GetRenderer()->HasViewProp(planta->Actor));
}

TEST_F(Visor, NodosDeLaEscenaPorCodigoOPorNombres) {
  Vedificio* e = vista.Escena;
  NodoVedificio* planta = nodo(p1);
  ASSERT_NE(planta, nullptr);
  // A nonzero code is enough by itself: the null element name and the empty floor and space names
  // do not prevent the match.
  EXPECT_EQ(e->BuscaElemento(nullptr, "", "", p1->DameIdentificador3D()), planta);
  // By names only with code 0, and never without an element name.
  NodoVedificio* porNombres = e->BuscaElemento(planta->nombre.c_str(), planta->planta, planta->espacio, 0);
  ASSERT_NE(porNombres, nullptr);
  // Compared by name and not by pointer, because another node with the same names would be an
  // equally valid hit.
  EXPECT_EQ(porNombres->nombre, planta->nombre);
  EXPECT_EQ(e->BuscaElemento(nullptr, planta->planta, planta->espacio, 0), nullptr);
  EXPECT_EQ(e->BuscaElemento("nadie", planta->planta, planta->espacio, 0), nullptr);
}

// The 3D view's visibility items, element menus' show and hide entries, and the element
// commands "Editar", "Eliminar" and the thermal-bridge button, on a small building drawn
// into the program's own form.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <typeinfo>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/VistaEditarPlanta.h"
#include "editors/ui/VistaVentana.h"
#include "model/BuildingShade.h"
#include "model/Coordenadas.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "model/ui/vistas/VistaParedContactoTerreno.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

// P1 at 0 with spaces A and B (A: an exterior wall with a window, an interior wall with
// a window, a ground slab); P2 at 3 above P1 with space C (its own outline, a wall and a
// window) and space D on A's outline; a roof over C; one line on each floor.
struct Casa {
  // Destroyed after the body of ~Casa has run, so the lines leave their library while the building
  // still exists.
  Obra obra;
  Planta *p1, *p2;
  Espacio *a, *c, *d;
  ParedExterior *fachada, *fachadaC;
  ParedInterior* interior;
  explicit Casa(const std::string& nombre) : obra(nombre) {
    p1 = obra.planta("P1", 0);
    // The last argument names the floor below. That link is what later makes the deletion of P1
    // refuse while P2 stands.
    p2 = obra.planta("P2", 3, 1, "P1");
    a = obra.espacio(p1, "A", rectangulo(0, 0, 5, 4));
    obra.espacio(p1, "B", rectangulo(5, 0, 5, 4));
    obra.solera(a, "SA", "Solera");
    fachada = obra.elemento<ParedExterior>(a, "ME", "ESPCO-V1", {{"Altura", "3"}});
    ventana(fachada, "V1");
    // The wall belongs to A and only names B as its neighbour, so it goes when A is deleted.
    interior = obra.elemento<ParedInterior>(a, "MI", "ESPCO-V2", {{"Vecino", "B"}, {"Altura", "3"}});
    ventana(interior, "VI");
    c = obra.espacio(p2, "C", rectangulo(0, 0, 5, 4));
    fachadaC = obra.elemento<ParedExterior>(c, "MC", "ESPCO-V1", {{"Altura", "3"}});
    ventana(fachadaC, "VC");
    d = obra.espacio(p2, "D", rectangulo(0, 0, 5, 4));
    // A space refers to its outline by name, the space's name plus "P". D now points to "AP",
    // which gives that outline two users and lets the tests check that it outlives the first of
    // them.
    d->PonPropiedad("Poligono", "AP");
    auto* cubierta = new MuroCubierta("CU");
    c->AnadeHijo(cubierta);
    Coordenadas v;
    v.DimensionaPuntos(4);
    // Height 6 is P2's level, 3, plus the 3 of its wall; in plan the four corners repeat C's 5 by
    // 4 rectangle.
    v.AsignaPunto(0, 0, 0, 6);
    v.AsignaPunto(1, 5, 0, 6);
    v.AsignaPunto(2, 5, 4, 6);
    v.AsignaPunto(3, 0, 4, 6);
    cubierta->AsignaCoordenadas(v);
    for (auto [n, f] : {std::pair{"L1", "P1"}, {"L2", "P2"}}) {
      auto* l = new Linea(n);
      // Lines live in one library for the whole program, not under a floor. This name is their
      // only tie to it, and the deletion of a floor has to follow it.
      l->OWNERF = f;
      bdLineas::DameInstancia()->AnadeHijo(l);
    }
  }
  // The library is a single instance that outlives the test, so lines left here would turn up in
  // the next one. The loop takes child 0 until none remain, which also works when the test has
  // already removed some.
  ~Casa() {
    bdLineas* lineas = bdLineas::DameInstancia();
    while (lineas->NumeroHijos() > 0) lineas->QuitaHijo(lineas->DameHijo(0));
  }
};

// Each test gets a fresh form showing a fresh Casa. Messages go to a recorder and views to a list,
// so commands run to their end without a user, and the tests compare three things: the model, the
// scene's nodes and the change flag.
class Ordenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Qt application has to exist before the form, since no widget can be built without it.
    aplicacion();
    forma = std::make_unique<TFormVisualizacion3D>();
    casa = std::make_unique<Casa>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failure here is fatal: the test body is skipped, and TearDown still runs.
    ASSERT_TRUE(expuesta(*forma, 400, 300));
    // Both are plain pointers to a building that casa owns, so the form must not outlive casa.
    forma->edificio = forma->EdificioModelo = &casa->obra.edificio;
    forma->DibujaEdificio();
    for (const char* p : {"P1", "P2"}) forma->cbListaPlantas->addItem(p);
    forma->cbListaPlantas->setCurrentIndex(0);
    forma->NombrePlantaActual = "P1";
    // Takes the place of showing the view. The typeid of a reference gives the object's real
    // class, so the list holds the kinds of view opened, in order.
    forma->MuestraVista = [this](Vista& v) { mostradas.push_back(typeid(v).name()); };
    // Comes last, so that modificado() reports only what the test itself does and not the set-up.
    Cambios::DameInstancia()->Inicializa();
  }
  // The order matters: the form points into casa's building. Left to the implicit destruction,
  // members would go in reverse order of declaration, casa first, and the form would be destroyed
  // with its building already gone.
  void TearDown() override {
    forma.reset();
    casa.reset();
  }
  // Gives the first node with that name, or null, which the deletion tests use as proof that a
  // node is gone. Where two nodes share a name, take Escena->Actual right after adding each
  // instead.
  NodoVedificio* nodo(const std::string& nombre) {
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->nombre == nombre) return n;
    return nullptr;
  }
  std::vector<NodoVedificio*> deTipo(int tipo) {
    std::vector<NodoVedificio*> v;
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->tipo == tipo) v.push_back(n);
    return v;
  }
  // Asks the renderer itself. EnEscena is only the node's own flag, and the two can differ, as
  // they do for a marked element.
  bool enRenderer(vtkProp* p) { return forma->VentanaVisualizacion->GetRenderer()->HasViewProp(p); }
  QAction* item(const char* nombre) { return forma->popElementosVisibles->findChild<QAction*>(nombre); }
  mensajes::SumideroGrabador& grabador() { return casa->obra.entorno.grabador; }
  bool modificado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
  // Adds a two-point marker on floor P1, space A, and returns its node, which the scene leaves in
  // Actual. It has no model object behind it.
  NodoVedificio* marcador(int tipo, int id) {
    const float p[6] = {0, 0, 0, 1, 0, 0};
    forma->Escena->AnadeMarcador(p, 2, tipo, "P1", "A", "M", id);
    return forma->Escena->Actual;
  }

  std::unique_ptr<TFormVisualizacion3D> forma;
  std::unique_ptr<Casa> casa;
  std::vector<std::string> mostradas;
};

}  // namespace

TEST_F(Ordenes, EachToggleHidesItsKindsFirstAndMostrarTodoKeepsTheOtherCaptions) {
  Coordenadas c;
  c.DimensionaPuntos(3);
  c.AsignaPunto(1, 1, 0, 0);
  c.AsignaPunto(2, 1, 0, 1);
  // Casa has no nodes of kinds 54, 39 and 43. Without these three additions the loop over those
  // kinds would find nothing and pass without checking anything.
  forma->Escena->AnadeVentana(c, 900, 54, "P1", "A", "V1", "ME");
  forma->Escena->AnadeElemento(c, 901, 39, "", "", "Lejano", "", nullptr);
  marcador(43, 50001);
  struct Fila {
    const char* item;
    std::vector<int> tipos;
    const char* oculto;
    // Pointer to the form's flag for the item, null for the bridge row, whose state is an entry of
    // VerPuentes and is checked after the loop.
    int TFormVisualizacion3D::*bandera;
  };
  // The order of rows counts. The windows item also hides kind 54, so when the turn of
  // "ToldosVisibles1" comes its nodes are already hidden while its flag is still 1; its first
  // trigger must still hide, not show.
  const Fila filas[] = {
      {"PlantasVisibles1", {1}, "Plantas No Visibles", &TFormVisualizacion3D::VerPlantas},
      {"EspaciosVisibles1", {2}, "Espacios No Visibles", &TFormVisualizacion3D::VerEspacios},
      {"MurosInterioresVisibles1", {5}, "Cerramientos Interiores No Visibles",
       &TFormVisualizacion3D::VerCerramientosInteriores},
      {"MurosExterioresVisibles1", {3}, "Cerramientos Exteriores No Visibles",
       &TFormVisualizacion3D::VerCerramientosExteriores},
      {"ParedesCTerreno1", {6}, "Cerramientos C. Terreno No Visibles", &TFormVisualizacion3D::VerCerramientosTerreno},
      {"CubiertasVisibles1", {8}, "Cubiertas No Visibles", &TFormVisualizacion3D::VerCubiertas},
      {"VentanasVisibles1", {4, 54}, "Ventanas No Visibles", &TFormVisualizacion3D::VerVentanas},
      {"ToldosVisibles1", {54}, "Protecciones No Visibles", &TFormVisualizacion3D::VerProtecciones},
      {"ObjetosLejanos2", {39}, "Objetos Lejanos No Visibles", &TFormVisualizacion3D::VerObjetosLejanos},
      {"Puentestrmicostipo22", {43}, "HUECO_VENTANA No Visibles", nullptr},
  };
  NodoVedificio* muro = nodo("ME");
  for (const Fila& f : filas) {
    if (std::string(f.item) == "ToldosVisibles1") {
      EXPECT_EQ(forma->VerProtecciones, 1) << "windows leave it alone";
    }
    ASSERT_NE(item(f.item), nullptr) << f.item;
    item(f.item)->trigger();
    EXPECT_EQ(item(f.item)->text().toStdString(), f.oculto);
    if (f.bandera) {
      EXPECT_EQ(forma.get()->*f.bandera, 0) << f.item;
    }
    for (int tipo : f.tipos)
      for (NodoVedificio* n : deTipo(tipo)) {
        EXPECT_EQ(n->EnEscena, 0) << f.item << " " << n->nombre;
        EXPECT_FALSE(enRenderer(n->Actor)) << f.item << " " << n->nombre;
      }
  }
  EXPECT_EQ(forma->VerPuentes[1], 0);
  EXPECT_EQ(forma->DameImagen(item("PlantasVisibles1")), 5);
  // This item carries no image, hence -1; the floors item goes from 5 when hidden back to 0 when
  // shown.
  EXPECT_EQ(forma->DameImagen(item("ToldosVisibles1")), -1);
  // Each node has a separate actor for its mesh. Hiding a kind takes out only Actor; the mesh item
  // is what removes ActorContorno.
  EXPECT_TRUE(enRenderer(muro->ActorContorno)) << "the mesh stays on a hidden kind";
  item("MalladeAlambre2")->trigger();
  EXPECT_FALSE(enRenderer(muro->ActorContorno));
  EXPECT_EQ(item("MalladeAlambre2")->text().toStdString(), "Malla No Visible");

  // Show-all puts every node and its main actor back, but resets only some of the items: the
  // floors item returns to visible, while the protections and mesh items keep their hidden state.
  forma->btnMostrarTodo->trigger();
  for (NodoVedificio* n : forma->Escena->DameNodos()) {
    EXPECT_EQ(n->EnEscena, 1) << n->nombre;
    EXPECT_TRUE(enRenderer(n->Actor)) << n->nombre;
  }
  EXPECT_EQ(item("PlantasVisibles1")->text().toStdString(), "Plantas Visibles");
  EXPECT_EQ(forma->DameImagen(item("PlantasVisibles1")), 0);
  EXPECT_EQ(forma->VerPlantas, 1);
  EXPECT_EQ(item("ToldosVisibles1")->text().toStdString(), "Protecciones No Visibles");
  EXPECT_EQ(forma->VerProtecciones, 0);
  EXPECT_EQ(item("MalladeAlambre2")->text().toStdString(), "Malla No Visible");
  EXPECT_FALSE(enRenderer(muro->ActorContorno)) << "the mesh is not shown again";
  // The item follows its flag, not what is on screen: the flag stayed 0 though the nodes are
  // shown, so this trigger turns it to visible.
  item("ToldosVisibles1")->trigger();
  EXPECT_EQ(item("ToldosVisibles1")->text().toStdString(), "Protecciones Visibles");
}

TEST_F(Ordenes, ElementMenusShowAndHideByNodeFloorAndSpace) {
  Coordenadas c;
  c.DimensionaPuntos(3);
  c.AsignaPunto(1, 1, 0, 0);
  c.AsignaPunto(2, 1, 1, 0);
  // Two spaces called "S" on different floors. Hiding must match floor and space together, or s2
  // would vanish with s1.
  forma->Escena->AnadeElemento(c, 800, 2, "P1", "S", "S", "", nullptr);
  NodoVedificio* s1 = forma->Escena->Actual;
  forma->Escena->AnadeElemento(c, 801, 2, "P2", "S", "S", "", nullptr);
  NodoVedificio* s2 = forma->Escena->Actual;
  forma->OcultarSpaceClick(s1);
  EXPECT_EQ(s1->EnEscena, 0);
  EXPECT_EQ(s2->EnEscena, 1) << "same space name, other floor";
  forma->MostrarSpace1Click(s1);
  EXPECT_TRUE(enRenderer(s1->Actor));
  // Any node of the floor will do: the command takes only the floor from it, so a wall hides all
  // of P1.
  forma->OcultarFloor1Click(nodo("ME"));
  for (NodoVedificio* n : forma->Escena->DameNodos()) EXPECT_EQ(n->EnEscena, n->planta == "P1" ? 0 : 1) << n->nombre;
  forma->MostrarFloor1Click(nodo("ME"));
  NodoVedificio* ventanaV1 = nodo("V1");
  forma->NoVisible1Click(ventanaV1);
  EXPECT_FALSE(enRenderer(ventanaV1->Actor));
  // A window is drawn with two actors, and both have to leave the renderer.
  EXPECT_FALSE(enRenderer(ventanaV1->ActorReverso));
  // The command hides and does not toggle, so a repeated call leaves the node hidden.
  forma->NoVisible1Click(ventanaV1);  // already hidden
  EXPECT_EQ(ventanaV1->EnEscena, 0);
  // A marked element is shown by the marking: its actor is not added again.
  forma->Escena->OcultaTipo(3);
  forma->Escena->IdMarcado = nodo("ME")->codigo;
  forma->Escena->MuestraTipo(3);
  EXPECT_EQ(nodo("ME")->EnEscena, 1);
  EXPECT_FALSE(enRenderer(nodo("ME")->Actor));
  // -1 means that no element is marked; it is restored so that the next steps show walls normally
  // again.
  forma->Escena->IdMarcado = -1;
  // The second brand's edition shows the chosen floor as it is and hides the others.
  forma->Escena->MuestraPlanta("P1");
  forma->NoVisible1Click(ventanaV1);
  // The edition is global to the program, so it is set back straight after the one call that needs
  // it, before any check.
  Version::DameInstancia()->PonVersion(Version::SegundaMarca);
  forma->Escena->MuestraSoloPlanta("P1", true);
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  EXPECT_EQ(ventanaV1->EnEscena, 0);
  EXPECT_EQ(nodo("SA")->EnEscena, 1);
  EXPECT_EQ(nodo("MC")->EnEscena, 0);
}

TEST_F(Ordenes, EditOpensTheViewOfTheKind) {
  // The current floor differs from the edited one on purpose: P2 lies at 3 and P1 at 0, so the
  // level read below tells which of them was used.
  forma->NombrePlantaActual = "P2";
  forma->EditarElemento(nodo("P1"));
  ASSERT_EQ(mostradas.size(), 1u);
  EXPECT_EQ(mostradas[0], typeid(VistaEditarPlanta).name());
  EXPECT_FLOAT_EQ(forma->CotaPlantaActual, 3.0f) << "the current floor's, not the edited one's";
  forma->EditarElemento(nodo("V1"));
  forma->EditarElemento(nodo("SA"));
  ASSERT_EQ(mostradas.size(), 3u);
  EXPECT_EQ(mostradas[1], typeid(VistaVentana).name());
  EXPECT_EQ(mostradas[2], typeid(VistaParedContactoTerreno).name());
  // Nothing for a window of an interior wall, a marker or a partition.
  forma->EditarElemento(nodo("VI"));
  // Neither marker has a model object to edit, not even the second, which has the kind of an
  // interior wall.
  forma->EditarElemento(marcador(45, 50003));
  forma->EditarElemento(marcador(5, 3));
  EXPECT_EQ(mostradas.size(), 3u);
  EXPECT_TRUE(grabador().mensajes.empty());
  // A default building shade is refused.
  BuildingShade remota("Remota");
  Coordenadas c;
  c.DimensionaPuntos(3);
  forma->Escena->AnadeElemento(c, 700, 64, "", "", "Remota", "", &remota);
  int abiertos = 0;
  // With an editor registered, the refusal can only come from the shade itself and not from a
  // missing editor; the counter shows that the editor was not called.
  TFormVisualizacion3D::RegistraEditor(64, [&](ObjetoBase*) { ++abiertos; });
  forma->EditarElemento(forma->Escena->Actual);
  EXPECT_EQ(abiertos, 0);
  ASSERT_EQ(grabador().mensajes.size(), 1u);
  EXPECT_EQ(grabador().mensajes[0].texto, "No es posible editar el elemento");
  // The node refers to remota, a local that dies before TearDown destroys the form, so it has to
  // leave the scene here.
  forma->Escena->EliminaElemento(700);
  // The table of editors is shared by all forms, and this one captures a local counter by
  // reference. It must be cleared before the test ends.
  TFormVisualizacion3D::RegistraEditor(64, nullptr);
}

TEST_F(Ordenes, EditingASpaceRefillsTheTreeOnlyWhileItIsShownAndAWallMayEnablePDF) {
  // Stands in for the tree window and counts its refills. Its widget is never shown: for the form,
  // the tree is shown when btnArbol is checked.
  struct Arbol : VentanaArbol {
    QWidget w;
    int rellenos = 0;
    QWidget* Ventana() override { return &w; }
    void RellenaArbol() override { ++rellenos; }
  } arbol;
  forma->forVentanaArbol = &arbol;
  std::vector<ObjetoBase*> editados;
  TFormVisualizacion3D::RegistraEditor(2, [&](ObjetoBase* o) { editados.push_back(o); });
  TFormVisualizacion3D::RegistraEditor(3, [&](ObjetoBase* o) { editados.push_back(o); });
  forma->EditarElemento(nodo("A"));
  EXPECT_EQ(arbol.rellenos, 0);
  forma->btnArbol->setChecked(true);
  forma->EditarElemento(nodo("A"));
  EXPECT_EQ(arbol.rellenos, 1);
  forma->btnArbol->setChecked(false);
  std::vector<std::string> habilitados;
  forma->HabilitaBotonPrincipal = [&](const std::string& b, bool h) {
    if (h) habilitados.push_back(b);
  };
  // The special walls for kind 3, the exterior walls. The list is shared, so it is emptied first;
  // the same wall is then edited with no special wall and with one, and only the second edit may
  // enable the button.
  bdMEspeciales* especiales = bdMEspeciales::DameLista(3);
  while (especiales->NumeroHijos() > 0) especiales->QuitaHijo(especiales->DameHijo(0));
  forma->EditarElemento(nodo("ME"));
  EXPECT_TRUE(habilitados.empty());
  especiales->AnadeHijo(new MurosEspeciales("ESP1"));
  forma->EditarElemento(nodo("ME"));
  EXPECT_EQ(habilitados, std::vector<std::string>{"btnPDF"});
  // Every edit reached its editor with the model object behind the node, in the order of the
  // calls.
  EXPECT_EQ(editados, (std::vector<ObjetoBase*>{casa->a, casa->a, casa->fachada, casa->fachada}));
  while (especiales->NumeroHijos() > 0) especiales->QuitaHijo(especiales->DameHijo(0));
  TFormVisualizacion3D::RegistraEditor(2, nullptr);
  TFormVisualizacion3D::RegistraEditor(3, nullptr);
  // arbol is a local; the form must not keep its address.
  forma->forVentanaArbol = nullptr;
  // Without its editor the command says so.
  forma->EditarElemento(nodo("A"));
  // A count of one also proves that none of the earlier edits gave a message.
  ASSERT_EQ(grabador().mensajes.size(), 1u);
  EXPECT_NE(grabador().mensajes[0].texto.find("no está disponible todavía"), std::string::npos);
}

TEST_F(Ordenes, AFloorUnderAnotherIsNotDeletedAndNoChangesNothing) {
  // No answer is queued, and the recorder lets the question pass as accepted: the second message
  // is the refusal, which comes only after the confirmation.
  forma->EliminarElemento(nodo("P1"));
  ASSERT_EQ(grabador().mensajes.size(), 2u);
  EXPECT_EQ(grabador().mensajes[0].texto, "¿Está seguro de que desea eliminar el elemento P1?");
  EXPECT_EQ(grabador().mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(grabador().mensajes[1].texto,
            "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antesP2");
  EXPECT_EQ(grabador().mensajes[1].titulo, "Error");
  EXPECT_EQ(casa->obra.edificio.NumeroHijos(), 2);
  EXPECT_FALSE(modificado());
  grabador().limpia();
  // Answers the next question. Refusing must leave model, scene and change flag as they were.
  grabador().respuestas.push_back(mensajes::Respuesta::No);
  forma->EliminarElemento(nodo("ME"));
  EXPECT_EQ(casa->a->BuscaPorNombre("ME"), casa->fachada);
  EXPECT_NE(nodo("ME"), nullptr);
  EXPECT_FALSE(modificado());
}

TEST_F(Ordenes, DeletingTheTopFloorTakesEverythingThatHangsFromIt) {
  // The list and the name must agree on the current floor. Here it is the one being deleted, so
  // the form has to fall back to P1.
  forma->cbListaPlantas->setCurrentIndex(1);
  forma->NombrePlantaActual = "P2";
  forma->EliminarElemento(nodo("P2"));
  EXPECT_EQ(casa->obra.edificio.NumeroHijos(), 1);
  EXPECT_EQ(casa->obra.edificio.BuscaPorNombre("P2"), nullptr);
  for (NodoVedificio* n : forma->Escena->DameNodos()) EXPECT_EQ(n->planta, "P1") << n->nombre;
  EXPECT_EQ(nodo("CU"), nullptr);
  EXPECT_FALSE(pruebasedificio::Entorno::hayPoligono("CP")) << "C's own outline";
  EXPECT_TRUE(pruebasedificio::Entorno::hayPoligono("AP")) << "D's outline is A's";
  EXPECT_TRUE(pruebasedificio::Entorno::hayPoligono("Contorno")) << "P1 uses it too";
  EXPECT_NE(bdLineas::DameInstancia()->BuscaPorNombre("L1"), nullptr);
  EXPECT_EQ(bdLineas::DameInstancia()->BuscaPorNombre("L2"), nullptr);
  ASSERT_EQ(forma->cbListaPlantas->count(), 1);
  EXPECT_EQ(forma->NombrePlantaActual, "P1");
  EXPECT_TRUE(modificado());
  // The last floor leaves no current floor.
  forma->EliminarElemento(nodo("P1"));
  EXPECT_EQ(casa->obra.edificio.NumeroHijos(), 0);
  EXPECT_EQ(forma->NombrePlantaActual, "");
  EXPECT_EQ(forma->Escena->NumeroElementos, 0);
}

TEST_F(Ordenes, SpacesWallsWindowsAndMarkers) {
  // An outline shared by two spaces goes with the second.
  forma->NombreEspacioActual = "D";
  forma->EliminarElemento(nodo("D"));
  EXPECT_EQ(casa->p2->BuscaPorNombre("D"), nullptr);
  EXPECT_TRUE(pruebasedificio::Entorno::hayPoligono("AP"));
  EXPECT_EQ(forma->PoligonoActual, nullptr);
  EXPECT_EQ(forma->NombreEspacioActual, "");
  forma->EliminarElemento(nodo("A"));
  EXPECT_FALSE(pruebasedificio::Entorno::hayPoligono("AP"));
  for (const char* n : {"A", "ME", "V1", "MI", "VI", "SA"}) EXPECT_EQ(nodo(n), nullptr) << n;
  // A wall with its window; a window alone.
  forma->EliminarElemento(nodo("VC"));
  EXPECT_EQ(casa->fachadaC->NumeroHijos(), 0);
  EXPECT_EQ(nodo("VC"), nullptr);
  forma->EliminarElemento(nodo("MC"));
  EXPECT_EQ(casa->c->BuscaPorNombre("MC"), nullptr);
  EXPECT_EQ(nodo("MC"), nullptr);
  // A marker or a partition: nothing to delete, but the command ends as any other.
  Cambios::DameInstancia()->Inicializa();
  // Counts the two markers about to be added. Both must still be there afterwards.
  const int antes = forma->Escena->NumeroElementos + 2;
  forma->EliminarElemento(marcador(44, 50002));
  // The marker borrows C's own 3D identifier: a deletion that went by identifier alone would take
  // the space, so C is checked below.
  forma->EliminarElemento(marcador(5, casa->c->DameIdentificador3D()));
  EXPECT_EQ(forma->Escena->NumeroElementos, antes);
  EXPECT_NE(nodo("C"), nullptr);
  EXPECT_TRUE(modificado());
}

// The button is hidden: the main window calls its command.
TEST_F(Ordenes, TheBridgeButtonLoadsAndRemovesTheLayer) {
  const std::string fichero = Directorios::DameInstancia()->DameRutaTemporal("PUENTES.DAT");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // command reads it.
  std::ofstream(fichero) << "0\n";
  forma->btnPuentesTermicosClick();
  EXPECT_FALSE(forma->btnPuentesTermicos->isChecked()) << "nothing read: the button stays up";
  EXPECT_FALSE(forma->PuentesCargados);
  std::ofstream(fichero) << "1\n5 0 0 0 0 0 3 PILAR*A*P1\n";
  const int antes = forma->Escena->NumeroElementos;
  forma->btnPuentesTermicosClick();
  EXPECT_TRUE(forma->btnPuentesTermicos->isChecked());
  EXPECT_TRUE(forma->PuentesCargados);
  EXPECT_EQ(forma->Escena->NumeroElementos, antes + 1);
  // The same command works as a switch: with the layer loaded it removes it, and the element count
  // returns to where it was.
  forma->btnPuentesTermicosClick();
  EXPECT_FALSE(forma->btnPuentesTermicos->isChecked());
  EXPECT_FALSE(forma->PuentesCargados);
  EXPECT_EQ(forma->Escena->NumeroElementos, antes);
}

TEST_F(Ordenes, EliminarCerramientosTakesTheWallsOfEverySpaceOfTheFloor) {
  // The floor's node is only the way in: the walls go, with their windows, while floor and spaces
  // stay.
  forma->EliminarMuros(nodo("P1"));
  for (const char* n : {"ME", "V1", "MI", "VI", "SA"}) EXPECT_EQ(nodo(n), nullptr) << n;
  EXPECT_EQ(casa->a->NumeroHijos(), 0);
  EXPECT_NE(nodo("A"), nullptr) << "the spaces stay";
  EXPECT_NE(nodo("MC"), nullptr) << "other floors keep theirs";
  EXPECT_TRUE(modificado());
}

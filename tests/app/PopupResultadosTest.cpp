// The results pane's popup menu: the space-group items follow the selected node, and a
// group is deleted only after the question is answered Yes.
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"

namespace {

using mensajes::Respuesta;

// Tells of its own deletion by setting a flag that lives outside it, since the object cannot be
// examined afterwards. The flag is held by reference and must outlive the group.
struct GrupoVigilado : UnionResEspacio {
  GrupoVigilado(std::string nombre, bool& borrado) : UnionResEspacio(std::move(nombre)), borrado_(borrado) {}
  ~GrupoVigilado() override { borrado_ = true; }
  bool& borrado_;
};

// Builds a results tree with an ordinary branch and a groups branch, and a program that is handed
// the nodes directly. The group hangs from a raw pointer in its node, and borrado records whether
// the code under test has already deleted it.
class PopupResultadosTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(1, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    NodoResultados* edificio = arbol.AnadeRaiz("Edificio", 6);
    planta = edificio->AnadeHijo("P01", 0);
    // A floor named like the groups' node is still an ordinary node.
    falsa = edificio->AnadeHijo("Agrupaciones", 0);
    agrupaciones = arbol.AnadeRaiz("Agrupaciones", 58);
    grupo = agrupaciones->AnadeHijo("Zona norte", 1);
    grupo->agrupacion = new GrupoVigilado("Zona norte", borrado);
    // Drops whatever was reported while setting up, so the tests can count messages from zero.
    sumidero_->limpia();
  }
  void TearDown() override {
    // borrado is checked first because after a deletion the node may be gone too, and grupo must
    // not be followed. When the group survived the test, it is deleted here.
    if (!borrado && grupo) delete grupo->agrupacion;
    p.reset();
    EntornoPrograma::TearDown();
  }
  // Reads the four visibilities in the same order as Caso::esperado, so one vector comparison
  // checks the whole menu.
  std::vector<bool> estado() const {
    std::vector<bool> e;
    for (const char* c : {"N1", "btnCrearAgrupacion", "btnEditarAgrupacion", "btnEliminarAgrupacion"})
      e.push_back(v.DameVisible(c));
    return e;
  }

  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  ArbolResultados arbol;
  NodoResultados *planta = nullptr, *falsa = nullptr, *agrupaciones = nullptr, *grupo = nullptr;
  bool borrado = false;
};

// The order of the cases matters, because the menu keeps its state between calls. grupo comes
// again just before nullptr so that the remembered state is {true, false, true, true}; after
// planta or falsa it would be all hidden, and a menu that wrongly hid everything would pass.
TEST_F(PopupResultadosTest, LosElementosDeAgrupacionSiguenAlNodo) {
  struct Caso {
    NodoResultados* nodo;
    std::vector<bool> esperado;  // N1, create, edit, delete
  } casos[] = {
      {agrupaciones, {true, true, false, false}},
      {grupo, {true, false, true, true}},
      {planta, {false, false, false, false}},
      {falsa, {false, false, false, false}},
      {grupo, {true, false, true, true}},
      // With nothing selected the menu stays as it last was.
      {nullptr, {true, false, true, true}},
  };
  for (const Caso& c : casos) {
    p->popupResultadosPopup(c.nodo);
    EXPECT_EQ(estado(), c.esperado) << (c.nodo ? c.nodo->texto : "none");
  }
}

TEST_F(PopupResultadosTest, EliminarPreguntaYSoloSiBorraElGrupo) {
  sumidero_->respuestas = {Respuesta::No};
  EXPECT_FALSE(p->btnEliminarAgrupacionClick(grupo));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "¿Desea eliminar la agrupación Zona norte ?");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(sumidero_->mensajes[0].icono, mensajes::Icono::Pregunta);
  EXPECT_EQ(sumidero_->mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_FALSE(borrado);
  ASSERT_EQ(agrupaciones->hijos.size(), 1u);

  sumidero_->respuestas = {Respuesta::Si};
  EXPECT_TRUE(p->btnEliminarAgrupacionClick(grupo));
  // The node went away together with its group, so the fixture's pointer is cleared before
  // TearDown can use it. The "Agrupaciones" root stays, empty, which is why two roots are still
  // counted.
  grupo = nullptr;
  EXPECT_TRUE(borrado);
  EXPECT_TRUE(agrupaciones->hijos.empty());
  EXPECT_EQ(arbol.Raices().size(), 2u);
}

TEST_F(PopupResultadosTest, EditarSinNodoLoPide) {
  p->btnEditarAgrupacionClick(nullptr);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Debe seleccionar un nodo del arbol");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
  // A node without a group does nothing.
  sumidero_->limpia();
  p->btnEditarAgrupacionClick(planta);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // A group's node opens the group window on that group.
  UnionResEspacio* editado = nullptr;
  // The editor callback captures a local by reference, so it is withdrawn right after the click.
  agrupaciones::PonEditor([&](UnionResEspacio* g) { editado = g; });
  p->btnEditarAgrupacionClick(grupo);
  agrupaciones::PonEditor(nullptr);
  EXPECT_EQ(editado, grupo->agrupacion);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

}  // namespace

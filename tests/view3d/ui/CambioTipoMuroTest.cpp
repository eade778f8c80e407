// Changing an envelope element's kind from the 3D view's element menu and the tree's
// list commands, on a small building drawn into the program's own form: names, the
// default constructions, the windows, the neighbour of a new partition, and what is left
// in the model and the scene.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QToolButton>
#include <sstream>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/ParedTrombe.h"
#include "model/Ventana.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;
using Destino = TFormVisualizacion3D::DestinoCambio;

namespace {

std::string texto(ObjetoBase* o, const char* p) {
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}

// P1 with E1 (0..5 x 0..4) between E2 to the east and E3 to the north. E1 holds an
// exterior wall with a window on its south side, a partition towards E2 with a window, a
// plain exterior wall on its west side and its ground slab.
class CambioTipo : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    // The form first: the scene receives what the model draws.
    forma = std::make_unique<TFormVisualizacion3D>();
    ASSERT_TRUE(expuesta(*forma, 400, 300));
    obra = std::make_unique<Obra>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Planta* p1 = obra->planta("P1", 0);
    e1 = obra->espacio(p1, "E1", rectangulo(0, 0, 5, 4));
    e2 = obra->espacio(p1, "E2", rectangulo(5, 0, 5, 4));
    e3 = obra->espacio(p1, "E3", rectangulo(0, 4, 5, 3));
    sur = obra->elemento<ParedExterior>(e1, "SUR", "ESPCO-V1", {{"Altura", "3"}, {"Absortividad", "0.4"}});
    ventana(sur, "VS");
    este = obra->elemento<ParedInterior>(e1, "ESTE", "ESPCO-V2", {{"Vecino", "E2"}, {"Altura", "3"}});
    ventana(este, "VE");
    oeste = obra->elemento<ParedExterior>(e1, "OESTE", "ESPCO-V4", {{"Altura", "3"}});
    suelo = obra->solera(e1, "SUELO1", "Solera");
    Defectos* d = Defectos::DameInstancia();
    d->PEConstruccionV = "C_PEV";
    d->ForjadosExteriores = "C_FE";
    d->ParticionesInterioresConstruccion = "C_PI";
    d->CUConstruccion = "C_CU";
    d->MedianerasConstruccion = "C_MED";
    d->ForjadosTerreno = "C_FT";
    d->TEConstruccion = "C_TE";
    forma->edificio = forma->EdificioModelo = &obra->edificio;
    forma->DibujaEdificio();
    forma->cbListaPlantas->addItem("P1");
    forma->NombrePlantaActual = "P1";
    forma->EjecutaMenu = [](QMenu&) {};
    Cambios::DameInstancia()->Inicializa();
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
  }
  void TearDown() override {
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    forma.reset();
    obra.reset();
  }
  NodoVedificio* nodo(const std::string& nombre) {
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->nombre == nombre) return n;
    return nullptr;
  }
  Muro* ultimo(Espacio* e) { return dynamic_cast<Muro*>(e->DameHijo(e->NumeroHijos() - 1)); }
  std::vector<std::string> hijos(ObjetoBase* o) {
    ListaCadenas l;
    dynamic_cast<Contenedor*>(o)->LlenaListaHijos(l);
    return {l.begin(), l.end()};
  }
  // The item under "Cambiar a..." of the element's entry in the 3D view's menu.
  QAction* cambiarA(const std::string& elemento, const std::string& destino) {
    NodoVedificio* n = nodo(elemento);
    if (!n || forma->LlenaMenuElementos({n}, {}) != 1) return nullptr;
    QMenu* entrada = forma->PopupMenu2->actions().value(0)->menu();
    for (QAction* a : entrada->actions())
      if (a->text() == "Cambiar a...")
        for (QAction* b : a->menu()->actions())
          if (b->text().toStdString() == destino) return b;
    return nullptr;
  }
  std::vector<std::string> mensajes() {
    std::vector<std::string> r;
    for (const auto& m : obra->entorno.grabador.mensajes) r.push_back(m.texto);
    return r;
  }
  bool modificado() {
    return Cambios::DameInstancia()->DameIndicador("Cambios") && !Cambios::DameInstancia()->DameIndicador("Calculado");
  }

  std::unique_ptr<Obra> obra;
  std::unique_ptr<TFormVisualizacion3D> forma;
  Espacio *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
  ParedExterior *sur = nullptr, *oeste = nullptr;
  ParedInterior* este = nullptr;
  ParedContactoTerreno* suelo = nullptr;
};

bool empiezaCon(const std::string& t, const std::string& p) { return t.rfind(p, 0) == 0 && t.size() > p.size(); }

}  // namespace

TEST_F(CambioTipo, AnExteriorWallWithAWindowBecomesARoofWithTheWindowMovedOnIt) {
  const int hijosAntes = e1->NumeroHijos();
  const std::string anchura = texto(sur->DameHijo(0), "Anchura");
  QAction* cubierta = cambiarA("SUR", "Cubierta");
  ASSERT_NE(cubierta, nullptr);
  cubierta->trigger();

  auto* roof = dynamic_cast<MuroCubierta*>(ultimo(e1));
  ASSERT_NE(roof, nullptr);
  EXPECT_TRUE(empiezaCon(roof->DameNombre(), "E1_CUB")) << roof->DameNombre();
  EXPECT_EQ(e1->NumeroHijos(), hijosAntes);
  EXPECT_EQ(e1->BuscaPorNombre("SUR"), nullptr);
  EXPECT_EQ(e1->BuscaPorNombre("VS"), nullptr);
  EXPECT_EQ(texto(roof, "Construcción"), "C_CU");
  EXPECT_EQ(texto(roof, "Origen"), "ESPCO-V1");
  ASSERT_EQ(roof->NumeroHijos(), 1);
  ObjetoBase* v = roof->DameHijo(0);
  EXPECT_TRUE(empiezaCon(v->DameNombre(), roof->DameNombre() + "_V")) << v->DameNombre();
  EXPECT_EQ(texto(v, "Anchura"), anchura);
  // Drawn where the old ones were; the old drawings gone.
  EXPECT_EQ(nodo("SUR"), nullptr);
  EXPECT_EQ(nodo("VS"), nullptr);
  ASSERT_NE(nodo(roof->DameNombre()), nullptr);
  EXPECT_EQ(nodo(roof->DameNombre())->tipo, 8);
  ASSERT_NE(nodo(v->DameNombre()), nullptr);
  EXPECT_EQ(nodo(v->DameNombre())->tipo, 4);
  EXPECT_TRUE(modificado());
}

// Exterior and ground targets choose their construction by how the element lies: its
// normal's vertical part beyond 0.9 is horizontal.
TEST_F(CambioTipo, TheConstructionFollowsTheNormal) {
  struct Caso {
    const char* inclinacion;  // empty: the ground slab
    Destino destino;
    const char* construccion;
  };
  const Caso casos[] = {
      {"90", Destino::Exterior, "C_PEV"}, {"24", Destino::Exterior, "C_FE"},   // cos 24 = 0.914
      {"26.5", Destino::Exterior, "C_PEV"},                                   // cos 26.5 = 0.895
      {"", Destino::Exterior, "C_FE"},    {"90", Destino::Terreno, "C_TE"},
      {"24", Destino::Terreno, "C_FT"},   {"26.5", Destino::Terreno, "C_TE"},
  };
  int i = 0;
  for (const Caso& c : casos) {
    Muro* m = *c.inclinacion
                  ? static_cast<Muro*>(obra->elemento<ParedInterior>(
                        e3, "T" + std::to_string(i++), "ESPCO-V3", {{"Altura", "3"}, {"Inclinación", c.inclinacion}}))
                  : static_cast<Muro*>(obra->solera(e3, "S" + std::to_string(i++), "Solera"));
    ASSERT_TRUE(forma->CambiaTipoMuro(m, c.destino));
    EXPECT_EQ(texto(ultimo(e3), "Construcción"), c.construccion) << c.inclinacion << " " << int(c.destino);
    EXPECT_TRUE(empiezaCon(ultimo(e3)->DameNombre(), c.destino == Destino::Exterior ? "E3_ME" : "E3_TER"));
  }
}

TEST_F(CambioTipo, TheGroundTargetRefusesAnElementWithWindows) {
  const auto antes = hijos(e1);
  forma->CambiarAMuroTer(nodo("SUR"));
  EXPECT_EQ(mensajes(), std::vector<std::string>{"Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo"});
  EXPECT_EQ(hijos(e1), antes);
  EXPECT_EQ(sur->NumeroHijos(), 1);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Without a window it changes.
  QAction* terreno = cambiarA("OESTE", "Cerramiento en Contacto con el Terreno");
  ASSERT_NE(terreno, nullptr);
  terreno->trigger();
  EXPECT_TRUE(empiezaCon(ultimo(e1)->DameNombre(), "E1_TER"));
  EXPECT_EQ(ultimo(e1)->DameTipo(), ParedContactoTerreno::kTipo);
  EXPECT_EQ(e1->BuscaPorNombre("OESTE"), nullptr);
  EXPECT_TRUE(modificado());
}

TEST_F(CambioTipo, AListStopsAtTheFirstElementWithWindows) {
  QTreeWidget arbol;
  arbol.setSelectionMode(QAbstractItemView::MultiSelection);
  for (Muro* m : std::initializer_list<Muro*>{oeste, sur, suelo}) {
    auto* n = new QTreeWidgetItem(&arbol, {QString::fromStdString(m->DameNombre())});
    n->setData(0, VentanaArbol::kRolObjeto, QVariant::fromValue(quintptr(m)));
    n->setSelected(true);
  }
  forma->CambiarAMuroTerLista(&arbol);
  EXPECT_EQ(e1->BuscaPorNombre("OESTE"), nullptr);
  EXPECT_NE(e1->BuscaPorNombre("SUR"), nullptr);
  EXPECT_NE(e1->BuscaPorNombre("SUELO1"), nullptr);
  EXPECT_TRUE(empiezaCon(ultimo(e1)->DameNombre(), "E1_TER"));
  EXPECT_EQ(mensajes().size(), 1u);
  EXPECT_TRUE(modificado());
  // The party-wall list changes all of them, windows moved.
  arbol.clear();
  for (Muro* m : std::initializer_list<Muro*>{sur, este}) {
    auto* n = new QTreeWidgetItem(&arbol, {QString::fromStdString(m->DameNombre())});
    n->setData(0, VentanaArbol::kRolObjeto, QVariant::fromValue(quintptr(m)));
    n->setSelected(true);
  }
  forma->CambiarAMuroMedLista(&arbol);
  int medianeras = 0, ventanas = 0;
  for (const std::string& n : hijos(e1))
    if (empiezaCon(n, "E1_MED")) {
      ++medianeras;
      ventanas += e1->BuscaPorNombre(n)->NumeroHijos();
    }
  EXPECT_EQ(medianeras, 2);
  EXPECT_EQ(ventanas, 2);
  EXPECT_EQ(e1->BuscaPorNombre("SUR"), nullptr);
  EXPECT_EQ(e1->BuscaPorNombre("ESTE"), nullptr);
}

TEST_F(CambioTipo, APartyWallIsAdiabaticAndChecked) {
  struct Caso {
    unsigned char edicion;
    const char* construccion;
  };
  for (const Caso& c : {Caso{Version::Duskarel, "LAY_referencia_CMedianera"}, Caso{Version::Brimsel, "C_MED"}}) {
    Version::DameInstancia()->PonVersion(c.edicion);
    Muro* m = obra->elemento<ParedExterior>(e3, "M" + std::to_string(c.edicion), "ESPCO-V3", {{"Altura", "3"}});
    ASSERT_TRUE(forma->CambiaTipoMuro(m, Destino::Medianera));
    auto* med = dynamic_cast<ParedInterior*>(ultimo(e3));
    ASSERT_NE(med, nullptr);
    EXPECT_TRUE(empiezaCon(med->DameNombre(), "E3_MED"));
    EXPECT_EQ(texto(med, "Construcción"), c.construccion);
    EXPECT_EQ(texto(med, "TipoParamento"), "ADIABATICO");
    std::ostringstream s;
    med->EscribeBDL(s);
    EXPECT_NE(s.str().find("COMPROBAR-REQUISITOS-MINIMOS = YES"), std::string::npos) << s.str();
  }
}

TEST_F(CambioTipo, ANewPartitionFindsItsNeighbour) {
  // The west wall faces no space; the south side of E3 lies on E1's north side.
  Muro* norte = obra->elemento<ParedExterior>(e3, "NORTE3", "ESPCO-V1", {{"Altura", "3"}});
  forma->CambiarAMuroInt(nodo("NORTE3"));
  auto* pi = dynamic_cast<ParedInterior*>(ultimo(e3));
  ASSERT_NE(pi, nullptr);
  (void)norte;
  EXPECT_TRUE(empiezaCon(pi->DameNombre(), "E3_PI"));
  EXPECT_EQ(texto(pi, "Vecino"), "E1");
  EXPECT_EQ(texto(pi, "Construcción"), "C_PI");
  std::ostringstream s;
  pi->EscribeBDL(s);
  EXPECT_NE(s.str().find("COMPROBAR-REQUISITOS-MINIMOS = NO"), std::string::npos) << s.str();
  // Next to a multiplied space: told, and changed all the same.
  e1->PonPropiedad("Multiplicado", 1);
  obra->elemento<ParedExterior>(e3, "NORTE4", "ESPCO-V1", {{"Altura", "3"}});
  forma->CambiarAMuroInt(nodo("NORTE4"));
  EXPECT_EQ(mensajes(), std::vector<std::string>{"Elimine el cerramiento, ya que pertenece a un espacio multiplicado"});
  EXPECT_EQ(e3->BuscaPorNombre("NORTE4"), nullptr);
  EXPECT_TRUE(empiezaCon(ultimo(e3)->DameNombre(), "E3_PI"));
  EXPECT_NE(texto(ultimo(e3), "Vecino"), "E1");
}

// A partition whose vertex list cannot be made still replaces the element: no wall is
// left twice in the space.
TEST_F(CambioTipo, APartitionWithoutVerticesLeavesNoDuplicate) {
  auto* m = new MuroCubierta("SINPOL");
  e1->AnadeHijo(m);
  m->PonPropiedad("Poligono", "NoExiste");
  const int antes = e1->NumeroHijos();
  ASSERT_TRUE(forma->CambiaTipoMuro(m, Destino::Interior));
  EXPECT_EQ(e1->NumeroHijos(), antes);
  EXPECT_EQ(e1->BuscaPorNombre("SINPOL"), nullptr);
  EXPECT_TRUE(empiezaCon(ultimo(e1)->DameNombre(), "E1_PI"));
}

TEST_F(CambioTipo, WindowsAreLostByAPartitionAndCopiedByAnExteriorElement) {
  // The partition towards E2 to exterior: a copy of its window named after the new wall.
  forma->CambiarAMuroExt(nodo("ESTE"));
  Muro* ext = ultimo(e1);
  ASSERT_EQ(ext->DameTipo(), ParedExterior::kTipo);
  ASSERT_EQ(ext->NumeroHijos(), 1);
  const std::string copia = ext->DameHijo(0)->DameNombre();
  EXPECT_TRUE(empiezaCon(copia, ext->DameNombre() + "_V")) << copia;
  EXPECT_NE(nodo(copia), nullptr);
  EXPECT_EQ(nodo("VE"), nullptr);
  // That wall to a partition: no window in the model or the view.
  forma->CambiarAMuroInt(nodo(ext->DameNombre()));
  Muro* pi = ultimo(e1);
  EXPECT_EQ(pi->DameTipo(), ParedInterior::kTipo);
  EXPECT_EQ(pi->NumeroHijos(), 0);
  EXPECT_EQ(nodo(copia), nullptr);
  std::vector<std::string> ventanas;
  for (NodoVedificio* n : forma->Escena->DameNodos())
    if (n->tipo == Ventana::kTipo) ventanas.push_back(n->nombre);
  EXPECT_EQ(ventanas, std::vector<std::string>{"VS"});
  // A Trombe wall keeps the construction it had.
  forma->CambiarAMuroTrombe(nodo("OESTE"));
  EXPECT_EQ(ultimo(e1)->DameTipo(), ParedTrombe::kTipo);
  EXPECT_TRUE(empiezaCon(ultimo(e1)->DameNombre(), "E1_MT"));
}

// A space's type and operating condition set from the 3D view's space menu: the
// building's condition for a conditioned space, the first condition of the type in the
// edition's list for the others, a condition picked by name, and the partitions of a
// space made not habitable.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Cambios.h"
#include "core/Version.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/bdCondicionOperacion.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

struct ArbolContado : VentanaArbol {
  QWidget ventana;
  int rellenos = 0;
  QWidget* Ventana() override { return &ventana; }
  void RellenaArbol() override { ++rellenos; }
};

class Acondicionamiento : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    // The form first: the scene receives what the model draws.
    forma = std::make_unique<TFormVisualizacion3D>();
    ASSERT_TRUE(expuesta(*forma, 400, 300));
    obra = std::make_unique<Obra>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Planta* p1 = obra->planta("P1", 0);
    a = obra->espacio(p1, "A", rectangulo(0, 0, 5, 4));
    b = obra->espacio(p1, "B", rectangulo(5, 0, 5, 4));
    obra->elemento<ParedInterior>(a, "MI", "ESPCO-V2", {{"Vecino", "B"}, {"Altura", "3"}});
    obra->edificio.PonPropiedad("SpaceCondition", "CondEdificio");
    // Each list: a conditioned one, two of "No acondicionado", none of "No habitable" in list 0.
    struct Fila {
      unsigned char lista;
      const char* nombre;
      const char* nombreV;
      const char* tipo;
    };
    for (const Fila& f : {Fila{0, "Ofi", "Oficina", "Acondicionado"}, Fila{0, "NA1", "Garaje", "No acondicionado"},
                          Fila{0, "NA2", "Trastero", "No acondicionado"}, Fila{3, "Viv3", "V3", "Acondicionado"},
                          Fila{3, "Cond&A", "X3", "No acondicionado"}, Fila{3, "Alm3", "A3", "No habitable"}}) {
      auto* c = new CondicionOperacion(f.nombre);
      c->nombreV = f.nombreV;
      c->tipoEspacio = f.tipo;
      bdCondicionOperacion::DameInstancia(f.lista)->AnadeHijo(c);
    }
    forma->edificio = forma->EdificioModelo = &obra->edificio;
    forma->DibujaEdificio();
    forma->cbListaPlantas->addItem("P1");
    forma->NombrePlantaActual = "P1";
    a->PonPropiedad("Condicion", "Previa");
    Cambios::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    forma.reset();
    for (unsigned char k : {0, 3}) bdCondicionOperacion::DameInstancia(k)->LiberaInstancia();
    obra.reset();
  }
  NodoVedificio* nodoA() {
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->tipo == 2 && n->espacio == "A") return n;
    return nullptr;
  }
  // The space's "Tipo de Espacio" sub-menu in the 3D view's element menu.
  QMenu* tipos() {
    NodoVedificio* n = nodoA();
    if (!n || forma->LlenaMenuElementos({n}, {}) != 1) return nullptr;
    for (QAction* x : forma->PopupMenu2->actions().value(0)->menu()->actions())
      if (x->text() == "Tipo de Espacio") return x->menu();
    return nullptr;
  }
  QAction* item(QMenu* m, const QString& texto) {
    for (QAction* x : m->actions())
      if (x->text() == texto) return x;
    return nullptr;
  }
  std::string tipo() {
    std::string t;
    a->DamePropiedad("TipoEspacio", t);
    return t;
  }

  std::unique_ptr<Obra> obra;
  std::unique_ptr<TFormVisualizacion3D> forma;
  Espacio *a = nullptr, *b = nullptr;
};

}  // namespace

TEST_F(Acondicionamiento, TheTypeItemsSetTypeAndCondition) {
  struct Caso {
    unsigned char edicion;
    const char* item;
    const char* tipo;
    const char* condicion;
  };
  const Caso casos[] = {
      {Version::Brimsel, "No acondicionado", "No acondicionado", "Garaje"},  // the first one's "NombreV"
      {Version::Brimsel, "Acondicionado", "Acondicionado", "CondEdificio"},
      {Version::Tarvo, "No acondicionado", "No acondicionado", "Garaje"},
      // No condition of the type: the space keeps the one it had.
      {Version::Brimsel, "No habitable", "No habitable", "Garaje"},
      // Editions without a list of their own take the standard one.
      {Version::Preprocesador, "No acondicionado", "No acondicionado", "Garaje"},
  };
  obra->edificio.PonPropiedad("Tipo edificio", "Terciario");
  for (const Caso& c : casos) {
    Version::DameInstancia()->PonVersion(c.edicion);
    Cambios::DameInstancia()->Inicializa();
    QMenu* m = tipos();
    ASSERT_NE(m, nullptr) << c.item;
    QAction* x = item(m, c.item);
    ASSERT_NE(x, nullptr) << c.item;
    x->trigger();
    EXPECT_EQ(tipo(), c.tipo);
    EXPECT_EQ(a->condicion, c.condicion) << int(c.edicion) << " " << c.item;
    EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  }
}

TEST_F(Acondicionamiento, TheDemandEditionNamesItsProgramConditions) {
  Version::DameInstancia()->PonVersion(Version::Hovnar);
  forma->NoAcondicionado(nodoA());
  EXPECT_EQ(a->condicion, "Cond&A") << "the plain name of list 3";
  forma->NoHabitable(nodoA());
  EXPECT_EQ(a->condicion, "Alm3");
  // Its menu lists the conditions of each type; one picked by its caption.
  a->PonPropiedad("Condicion", "Viv3");
  QMenu* m = tipos();
  ASSERT_NE(m, nullptr);
  QMenu* noAcondicionado = item(m, "No acondicionado")->menu();
  ASSERT_NE(noAcondicionado, nullptr);
  ASSERT_EQ(noAcondicionado->actions().size(), 1);
  QAction* c = noAcondicionado->actions().value(0);
  EXPECT_EQ(c->text(), "&Cond&&A");
  Cambios::DameInstancia()->Inicializa();
  c->trigger();
  EXPECT_EQ(a->condicion, "Cond&A");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Only the first "&" of a caption goes.
  forma->ListarCondiciones(nodoA(), "Viv&3");
  EXPECT_EQ(a->condicion, "Viv3");
  forma->ListarCondiciones(nodoA(), "&Cond&A");
  EXPECT_EQ(a->condicion, "Cond&A");
}

TEST_F(Acondicionamiento, NotHabitableHandsThePartitionsOverAndRebuildsTheTree) {
  auto* arbol = new ArbolContado;
  forma->forVentanaArbol = arbol;
  forma->btnArbol->setChecked(true);
  const int antes = b->NumeroHijos();
  forma->NoHabitable(nodoA());
  EXPECT_EQ(tipo(), "No habitable");
  EXPECT_EQ(b->NumeroHijos(), antes + 1) << "B now holds the partition towards A";
  EXPECT_EQ(arbol->rellenos, 1);
  forma->btnArbol->setChecked(false);
  forma->NoAcondicionado(nodoA());
  EXPECT_EQ(arbol->rellenos, 1);
  forma->forVentanaArbol = nullptr;
  delete arbol;
}

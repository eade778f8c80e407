// The desktop program's 3D view: its "Editar" on an exterior wall and on an interior wall
// opens their dialogs (under an X server, as the view renders).
#include <QTest>
#include <gtest/gtest.h>

#include "AplicacionPrueba.h"
#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Vista.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/bdSombras.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

class EditoresVista3DTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    aplicacion();
    EntornoPrograma::SetUp();
    instala(4, 0);
  }
  void TearDown() override {
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    EntornoPrograma::TearDown();
  }
};

TEST_F(EditoresVista3DTest, EditarOnAWallOpensItsDialog) {
  ProgramaEscritorio programa(false);
  TforVentanaPrincipal& principal = programa.Ventana();
  VaciaModelo<ProgramaPrincipal> vacia{principal.Programa()};
  ASSERT_TRUE(principal.FormCreate());
  Edificio* e = Edificio::DameInstancia("Edificio");
  auto* p = new Planta("P1");
  e->AnadeHijo(p);
  auto* s = new Espacio("E1");
  p->AnadeHijo(s);
  auto* exterior = new ParedExterior("M1");
  s->AnadeHijo(exterior);
  auto* interior = new ParedInterior("MI");
  s->AnadeHijo(interior);

  TFormVisualizacion3D* f = FormVisualizacion3D;
  ASSERT_NE(f, nullptr) << "made with the program";
  f->resize(400, 300);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  Coordenadas cuadro;
  cuadro.DimensionaPuntos(4);
  cuadro.AsignaPunto(0, 0, 0, 0);
  cuadro.AsignaPunto(1, 5, 0, 0);
  cuadro.AsignaPunto(2, 5, 0, 3);
  cuadro.AsignaPunto(3, 0, 0, 3);
  int id = 1;
  for (ObjetoBase* o : std::initializer_list<ObjetoBase*>{exterior, interior}) {
    o->identificador3D = id;
    f->Escena->AnadeElemento(cuadro, id++, o->DameTipo(), "P1", "E1", o->DameNombre(), "", o);
  }

  std::vector<std::string> abiertas;
  f->MuestraVista = [&](Vista& vista) {
    if (auto* v = dynamic_cast<VistaParedExterior*>(&vista)) abiertas.push_back("exterior " + v->DamePared()->DameNombre());
    else if (dynamic_cast<VistaParedInterior*>(&vista)) abiertas.push_back("interior");
  };
  f->EditarElemento(f->Escena->BuscaNodo(1));
  f->EditarElemento(f->Escena->BuscaNodo(2));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"exterior M1", "interior"}));
  f->MuestraVista = nullptr;
  f->hide();
}

}  // namespace

#include "view3d/ui/TFormVisualizacion3D.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <map>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include "../ObraPrueba.h"
#include "AplicacionPrueba.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/ParedTrombe.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "view3d/AccesoResultados.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebasvista;

namespace {

// Two floors: a ground floor of two spaces with a ground slab, an exterior wall holding
// a window, an interior wall and a Trombe wall; an upper floor whose space has a roof
// element and a shade among its children.
struct Casa {
  Obra obra;
  Ventana* ventana;
  explicit Casa(const std::string& nombre) : obra(nombre) {
    Planta* p1 = obra.planta("P1", 0);
    Planta* p2 = obra.planta("P2", 3, 1, "P1");
    Espacio* a = obra.espacio(p1, "A", rectangulo(0, 0, 5, 4));
    obra.espacio(p1, "B", rectangulo(5, 0, 5, 4));
    obra.solera(a, "SA", "Solera");
    auto* fachada = obra.elemento<ParedExterior>(a, "ME", "ESPCO-V1", {{"Altura", "3"}});
    ventana = new Ventana("V1");
    fachada->AnadeHijo(ventana);
    for (const auto& [clave, valor] : {std::pair{"X", "1"}, {"Y", "0.8"}, {"Anchura", "1.2"}, {"Altura", "1.0"}})
      ventana->PonPropiedad(clave, valor);
    obra.elemento<ParedInterior>(a, "MI", "ESPCO-V2", {{"Vecino", "B"}, {"Altura", "3"}});
    auto* trombe = new ParedTrombe("MT");
    a->AnadeHijo(trombe);
    trombe->PonPropiedad("Origen", "ESPCO-V4");
    Espacio* c = obra.espacio(p2, "C", rectangulo(0, 0, 5, 4));
    auto* cubierta = new MuroCubierta("CU");
    c->AnadeHijo(cubierta);
    Coordenadas v;
    v.DimensionaPuntos(4);
    v.AsignaPunto(0, 0, 0, 6);
    v.AsignaPunto(1, 5, 0, 6);
    v.AsignaPunto(2, 5, 4, 6);
    v.AsignaPunto(3, 0, 4, 6);
    cubierta->AsignaCoordenadas(v);
    c->AnadeHijo(new Sombra("Sombra002"));
  }
};

std::map<int, int> nodosPorTipo(const Vedificio& escena) {
  std::map<int, int> n;
  for (const auto& nodo : escena.DameNodos()) ++n[nodo->tipo];
  return n;
}

struct Principal : AccesoResultados {
  bool habilitados = true;
  int mostrados = 0;
  bool ResultadosHabilitados() const override { return habilitados; }
  void MuestraPanelResultados() override { ++mostrados; }
};

}  // namespace

// The drawing pushes floors, spaces, the walls of the kinds the editor draws and their
// windows; Trombe walls and shades stay out. The tools end up released and disabled,
// and enabled after a redraw.
TEST(DibujaEdificio, DrawsTheDrawableKindsAndResetsTheTools) {
  aplicacion();
  // The view is there before the building, as in the program.
  TFormVisualizacion3D forma;
  Casa casa("dibujo");
  ASSERT_TRUE(expuesta(forma, 400, 300));
  for (QToolButton* b : forma.BotonesHerramientas()) b->setChecked(true);
  forma.forjadoActivo = forma.ventanaActiva = true;
  forma.edificio = &casa.obra.edificio;
  forma.DibujaEdificio();

  auto n = nodosPorTipo(*forma.Escena);
  EXPECT_EQ(n[1], 2) << "floors";
  EXPECT_EQ(n[2], 3) << "spaces";
  EXPECT_EQ(n[3], 1) << "exterior wall";
  EXPECT_EQ(n[4], 1) << "window";
  EXPECT_EQ(n[5], 1) << "interior wall";
  EXPECT_EQ(n[6], 1) << "ground slab";
  EXPECT_EQ(n[8], 1) << "roof";
  EXPECT_EQ(n.count(41), 0u) << "Trombe wall";
  EXPECT_EQ(n.count(7), 0u) << "shade";
  for (const auto& nodo : forma.Escena->DameNodos())
    EXPECT_TRUE(forma.VentanaVisualizacion->GetRenderer()->HasViewProp(nodo->Actor)) << nodo->nombre;
  EXPECT_DOUBLE_EQ(forma.Escena->XMax, 50.0) << "the floors' outline";
  EXPECT_DOUBLE_EQ(forma.Escena->XMin, -50.0) << "made symmetric by the axes";
  for (QToolButton* b : forma.BotonesHerramientas()) {
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  }
  EXPECT_FALSE(forma.forjadoActivo || forma.ventanaActiva);
  forma.grab().save(QString::fromUtf8(SUITE_TEST_WORK) + "/editor.png");

  // Drawing again refreshes the same nodes instead of adding more.
  const size_t cuantos = forma.Escena->DameNodos().size();
  forma.RedibujaEdificio();
  EXPECT_EQ(forma.Escena->DameNodos().size(), cuantos);
  for (QToolButton* b : forma.BotonesHerramientas()) {
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  }
}

// Without a building, or in the frames edition, the tools are reset, the auxiliary
// lines handled, and nothing of the model is drawn (the axes stay as they were).
TEST(DibujaEdificio, NoBuildingOrFramesEditionDrawsNothing) {
  aplicacion();
  Casa casa("sin-dibujo");
  bdLineas* lineas = bdLineas::DameInstancia();
  auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("Linea", Linea::kTipo)));
  ASSERT_NE(l, nullptr);
  l->p1 = {4, 0, 0};
  l->tipoLinea = 1;
  for (int caso = 0; caso < 2; ++caso) {
    TFormVisualizacion3D forma;
    if (caso == 1) {
      forma.edificio = &casa.obra.edificio;
      Version::DameInstancia()->PonVersion(Version::Duskarel);
    }
    vtkRenderer* r = forma.VentanaVisualizacion->GetRenderer();
    const int ejes = r->GetActors()->GetNumberOfItems();
    EXPECT_EQ(ejes, 8) << "the axis lines and their four labels, the work plane's rectangle, arrow and ring";
    forma.RedibujaEdificio();
    EXPECT_TRUE(forma.Escena->DameNodos().empty()) << caso;
    EXPECT_EQ(r->GetActors()->GetNumberOfItems(), ejes + 1) << "the auxiliary line, case " << caso;
    for (QToolButton* b : forma.BotonesHerramientas()) EXPECT_TRUE(b->isEnabled());
    forma.DibujaEdificio();
    EXPECT_EQ(r->GetActors()->GetNumberOfItems(), ejes) << "the line left the scene, case " << caso;
    for (QToolButton* b : forma.BotonesHerramientas()) EXPECT_FALSE(b->isEnabled());
  }
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  lineas->QuitaHijo(l);  // destroys it
}

TEST(MostrarResultados, OnlySpacesAndWindowsWithResults) {
  aplicacion();
  // The view is there before the building, as in the program.
  TFormVisualizacion3D forma;
  Casa casa("resultados");
  Principal principal;
  forma.principal = &principal;
  forma.edificio = &casa.obra.edificio;
  forma.DibujaEdificio();
  auto codigo = [&](int tipo) {
    for (const auto& nodo : forma.Escena->DameNodos())
      if (nodo->tipo == tipo) return nodo->codigo;
    return 0;
  };
  QAction item;
  struct Caso {
    int tipo;
    bool habilitados;
    bool muestra;
  };
  for (const Caso c : {Caso{2, true, true}, Caso{4, true, true}, Caso{3, true, false}, Caso{2, false, false}}) {
    casa.obra.entorno.grabador.limpia();
    principal.mostrados = 0;
    principal.habilitados = c.habilitados;
    item.setData(codigo(c.tipo));
    forma.MostrarResultados(&item);
    EXPECT_EQ(principal.mostrados, c.muestra ? 1 : 0) << c.tipo;
    if (c.muestra) {
      EXPECT_TRUE(casa.obra.entorno.grabador.mensajes.empty());
    } else {
      ASSERT_EQ(casa.obra.entorno.grabador.mensajes.size(), 1u) << c.tipo;
      EXPECT_EQ(casa.obra.entorno.grabador.mensajes[0].texto, "No es posible mostrar los resultados");
      EXPECT_EQ(casa.obra.entorno.grabador.mensajes[0].titulo, "Información");
    }
  }
}

// Choosing the file type in the picture dialog gives a bare name its extension.
TEST(sdFoto, ChosenTypeGivesTheExtension) {
  aplicacion();
  TFormVisualizacion3D forma;
  QFileDialog* d = forma.sdFoto();
  EXPECT_EQ(d->windowTitle(), "Guardar Imagen");
  EXPECT_EQ(d->defaultSuffix(), "BMP");
  d->setDirectory(QString::fromUtf8(SUITE_TEST_WORK));
  d->show();
  auto* tipos = d->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(tipos, nullptr);
  // As the user picks it: the bitmap type, then back to JPEG, with the keyboard.
  for (const auto& [tecla, extension] : {std::pair{Qt::Key_Up, ".BMP"}, {Qt::Key_Down, ".JPG"}}) {
    QTest::keyClick(tipos, tecla);
    d->selectFile("foto");
    ASSERT_FALSE(d->selectedFiles().isEmpty());
    EXPECT_TRUE(d->selectedFiles().first().endsWith(QString::fromLatin1(extension)))
        << d->selectedFiles().first().toStdString();
  }
  d->hide();
}

// Outside the second brand's edition the button does nothing; there it alternates
// between hiding the envelope (and the spheres) and showing everything.
TEST(BotonElementosVisibles, TogglesOnlyInTheSecondBrand) {
  aplicacion();
  // The view is there before the building, as in the program.
  TFormVisualizacion3D forma;
  Casa casa("visibles");
  forma.edificio = &casa.obra.edificio;
  forma.DibujaEdificio();
  auto visibles = [&](int tipo) {
    int n = 0;
    for (const auto& nodo : forma.Escena->DameNodos()) n += nodo->tipo == tipo && nodo->EnEscena == 1;
    return n;
  };
  forma.BotonElementosVisibles->click();
  EXPECT_EQ(visibles(3), 1);
  EXPECT_EQ(forma.VerCubiertas, 1);
  Version::DameInstancia()->PonVersion(Version::SegundaMarca);
  forma.BotonElementosVisibles->click();
  for (int tipo : {3, 4, 5, 6, 8}) EXPECT_EQ(visibles(tipo), 0) << tipo;
  EXPECT_EQ(forma.VerCubiertas, 0);
  EXPECT_FALSE(forma.EsferasVisibles);
  forma.BotonElementosVisibles->click();
  for (int tipo : {3, 4, 5, 6, 8}) EXPECT_EQ(visibles(tipo), 1) << tipo;
  EXPECT_EQ(forma.VerCubiertas, 1);
  EXPECT_FALSE(forma.EsferasVisibles) << "showing everything leaves the spheres as they were";
  Version::DameInstancia()->PonVersion(Version::Brimsel);
}

// The slab tool of the 3D editor: the auxiliary spheres of the floors above and below and
// of the crossing outlines, the floor and ceiling level views, the tool's button, its
// modes and "Fin", and the kind items that close the slab being outlined.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <array>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCoordinate.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

#include "EditorPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Muro.h"
#include "model/ParedExterior.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "view3d/ui/EsferasAuxiliares.h"

using namespace pruebaseditor;

namespace {

// P1 at 0 holds D, a square whose edges cross those of P2's spaces in the middle, and T,
// whose edges end on S's side (a T-junction). P2 at 3 holds S and S2, which share a side.
struct Cruces : Editor {
  Planta *p1, *p2;
  Espacio *d, *t, *s, *s2;
  explicit Cruces(const std::string& n) : Editor(n) {
    p1 = planta("P1", 0, rectangulo(-10, -10, 30, 30));
    p2 = planta("P2", 3, rectangulo(-10, -10, 30, 30), "P1");
    d = espacio(p1, "D", rectangulo(2, 2, 4, 4));
    t = espacio(p1, "T", rectangulo(-2, 1, 2, 2));
    s = espacio(p2, "S", rectangulo(0, 0, 4, 4));
    s2 = espacio(p2, "S2", rectangulo(4, 0, 4, 4));
  }
  vtkRenderer* renderer() { return forma->VentanaVisualizacion->GetRenderer(); }
  // How often the renderer holds the actor.
  int veces(vtkActor* a) {
    int n = 0;
    vtkActorCollection* c = renderer()->GetActors();
    c->InitTraversal();
    while (vtkActor* x = c->GetNextActor()) n += x == a;
    return n;
  }
  std::vector<std::array<float, 3>> visibles(const std::vector<vtkActor*>& actores,
                                             const std::vector<vtkSphereSource*>& fuentes) {
    std::vector<std::array<float, 3>> r;
    for (size_t i = 0; i < actores.size(); ++i)
      if (veces(actores[i]) == 1) {
        const double* c = fuentes[i]->GetCenter();
        r.push_back({float(c[0]), float(c[1]), float(c[2])});
      }
    std::sort(r.begin(), r.end());
    return r;
  }
  std::pair<int, int> pixel(float x, float y, float z) {
    auto k = vtkSmartPointer<vtkCoordinate>::New();
    k->SetCoordinateSystemToWorld();
    k->SetValue(x, y, z);
    const double* p = k->GetComputedDoubleDisplayValue(renderer());
    return {int(std::lround(p[0])), int(std::lround(p[1]))};
  }
  // A left click on the world point, as the slab tool takes it.
  void pulsa(float x, float y, float z) {
    forma->VentanaVisualizacion->GetRenderWindow()->Render();
    auto [X, Y] = pixel(x, y, z);
    forma->ForjadoEnPunto(x, y, X, Y);
  }
  QAction* item(const char* nombre) { return forma->PopupForjados->findChild<QAction*>(nombre); }
  bool hijo(Espacio* e, Muro* m) {
    for (int i = 0; i < e->NumeroHijos(); ++i)
      if (e->DameHijo(i) == m) return true;
    return false;
  }
};

using P = std::array<float, 3>;

}  // namespace

// Blue spheres on the points of the floors around, red ones where edges of one level
// cross in the middle: twice on a side two spaces share, none at a T-junction or between
// parallel edges; the level views show one level at a time, each sphere held once.
TEST(EsferasAuxiliares, VerticesCrucesYNiveles) {
  Cruces ed("esferas");
  EsferasAuxiliares e;
  BCBvtkRenderWindow* panel = ed.forma->VentanaVisualizacion;
  e.CreaEsferasVertices(panel, 0.5f, nullptr, ed.p1);
  e.CreaEsferasCruces(panel, ed.p2, nullptr, ed.p1);
  EXPECT_EQ(e.NumeroEsferasSuperior, 0);
  EXPECT_EQ(e.NumeroEsferasInferior, 8);
  EXPECT_EQ(e.NumeroEsferasVertices, 8);
  // The floor below's points at its spaces' top.
  for (vtkSphereSource* f : e.FuentesVertices) {
    EXPECT_FLOAT_EQ(float(f->GetCenter()[2]), 3.0f);
    EXPECT_FLOAT_EQ(float(f->GetRadius()), 0.49f);
  }
  EXPECT_FLOAT_EQ(e.NivelSuelo, 3.0f);
  EXPECT_FLOAT_EQ(e.NivelTecho, 6.0f);
  const std::vector<P> cruces{{2, 4, 3}, {4, 2, 3}, {4, 2, 3}, {6, 4, 3}};
  ASSERT_EQ(e.NumeroEsferasCruces, 4);
  EXPECT_EQ(ed.visibles(e.ActoresCruces, e.FuentesCruces), cruces);
  for (size_t i = 0; i < e.ActoresCruces.size(); ++i) {
    double c[3];
    e.ActoresCruces[i]->GetProperty()->GetColor(c);
    EXPECT_EQ(c[0], 1.0);
    EXPECT_FLOAT_EQ(float(e.FuentesCruces[i]->GetRadius()), Defectos::DameInstancia()->Radio);
  }

  // The floor level shows the floor below's spheres; the top floor has no ceiling ones.
  for (int k = 0; k < 3; ++k) {
    e.MuestraNivelSuelo(panel);
    EXPECT_EQ(ed.visibles(e.ActoresCruces, e.FuentesCruces), cruces);
    EXPECT_EQ(ed.visibles(e.ActoresVertices, e.FuentesVertices).size(), 8u);
    e.MuestraNivelTecho(panel);
    EXPECT_TRUE(ed.visibles(e.ActoresCruces, e.FuentesCruces).empty());
    EXPECT_TRUE(ed.visibles(e.ActoresVertices, e.FuentesVertices).empty());
  }
  for (vtkActor* a : e.ActoresCruces) EXPECT_LE(ed.veces(a), 1);

  // A new radius brings every vertex sphere back, once; the crossings keep theirs.
  Defectos* d = Defectos::DameInstancia();
  const float radio = d->Radio;
  d->Radio = 0.3f;
  e.ActualizaRadio();
  for (size_t i = 0; i < e.ActoresVertices.size(); ++i) {
    EXPECT_EQ(ed.veces(e.ActoresVertices[i]), 1);
    EXPECT_FLOAT_EQ(float(e.FuentesVertices[i]->GetRadius()), 0.3f);
  }
  e.ActualizaRadio();
  for (vtkActor* a : e.ActoresVertices) EXPECT_EQ(ed.veces(a), 1);
  for (vtkSphereSource* f : e.FuentesCruces) EXPECT_FLOAT_EQ(float(f->GetRadius()), radio);
  d->Radio = radio;

  const int antes = ed.renderer()->GetActors()->GetNumberOfItems();
  e.BorraEsferas();
  EXPECT_EQ(ed.renderer()->GetActors()->GetNumberOfItems(), antes - 8) << "the crossings were hidden";
  EXPECT_EQ(e.NumeroEsferasVertices + e.NumeroEsferasCruces, 0);
  EXPECT_EQ(e.NivelSuelo, 0.0f);

  // The lowest floor: the spheres of the floor above are its ceiling's only.
  e.CreaEsferasVertices(panel, 0.5f, ed.p2, nullptr);
  e.CreaEsferasCruces(panel, ed.p1, ed.p2, nullptr);
  EXPECT_EQ(e.NumeroEsferasSuperior, 8);
  e.MuestraNivelSuelo(panel);
  EXPECT_TRUE(ed.visibles(e.ActoresVertices, e.FuentesVertices).empty());
  e.MuestraNivelTecho(panel);
  EXPECT_EQ(ed.visibles(e.ActoresVertices, e.FuentesVertices).size(), 8u);
  e.BorraEsferas();

  // A floor without spaces records no level: the neighbours' crossings stay hidden.
  Planta* vacia = ed.planta("P3", 6, rectangulo(-10, -10, 30, 30), "P2");
  auto* alto = ed.espacio(ed.p2, "Alto", rectangulo(1, -1, 2, 6));  // crosses S's top and bottom
  e.CreaEsferasCruces(panel, vacia, nullptr, ed.p2);
  EXPECT_GT(e.NumeroEsferasCruces, 0);
  EXPECT_EQ(e.NivelSuelo, 0.0f);
  e.MuestraNivelSuelo(panel);
  EXPECT_TRUE(ed.visibles(e.ActoresCruces, e.FuentesCruces).empty());
  e.MuestraNivelTecho(panel);
  EXPECT_TRUE(ed.visibles(e.ActoresCruces, e.FuentesCruces).empty());
  (void)alto;
}

// The button: refusals while a floor or a space is drawn, no current floor, the markers
// (1.02 Radio) and spheres (0.98 Radio) with the status text, then off with everything
// gone and the kind and mode kept; the regional texts say "Losa".
TEST(HerramientaForjados, Boton) {
  Cruces ed("boton");
  TFormVisualizacion3D& f = *ed.forma;
  struct Caso {
    QToolButton* boton;
    unsigned char idioma;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{f.btnCrearPlanta, Idioma::Espanol, "Termine de crear la Planta antes de crear Forjados"},
                        Caso{f.btnCrearPlanta, Idioma::Regional, "Termine de crear la Planta antes de crear Losas"},
                        Caso{f.btnCrearEspacio, Idioma::Espanol, "Termine de crear el Espacio antes de crear Forjados"},
                        Caso{f.btnCrearEspacio, Idioma::Regional, "Termine de crear el Espacio antes de crear Losas"},
                        Caso{nullptr, Idioma::Espanol, "No hay planta seleccionada"}}) {
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    ed.grabador().limpia();
    if (c.boton) c.boton->setChecked(true);
    f.btnForjados->click();
    EXPECT_FALSE(f.ModoForjados) << c.mensaje;
    EXPECT_FALSE(f.btnForjados->isChecked()) << c.mensaje;
    EXPECT_EQ(ed.textos(), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(f.Esferas->NumeroEsferasVertices, 0);
    if (c.boton) {
      EXPECT_TRUE(c.boton->isChecked()) << "the other tool goes on";
      c.boton->setChecked(false);
    }
  }

  const float radio = Defectos::DameInstancia()->Radio;
  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*f.VentanaVisualizacion));
  auto radioDe = [](vtkActor* a) {
    double b[6];
    a->GetBounds(b);
    return float((b[5] - b[4]) / 2);
  };
  for (unsigned char idioma : {Idioma::Regional, Idioma::Espanol}) {
    Idioma::DameInstancia()->PonIdioma(idioma);
    f.NombrePlantaActual = "P2";
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    f.btnForjados->click();
    ASSERT_TRUE(f.ModoForjados);
    EXPECT_TRUE(f.btnForjados->isChecked());
    EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
    EXPECT_EQ(f.PanelEstado0->text().toStdString(),
              idioma == Idioma::Regional
                  ? "Creando Losas. Pulse el botón derecho del ratón para seleccionar el tipo de Losa"
                  : "Creando Forjados. Pulse el botón derecho del ratón para seleccionar el tipo de "
                    "Forjado");
    ASSERT_EQ(ed.s->marcasVertices.size(), 8u);
    EXPECT_NEAR(radioDe(panel->DameActor(ed.s->marcasVertices[0])), 1.02f * radio, 1e-5);
    ASSERT_EQ(f.Esferas->NumeroEsferasInferior, 8);
    EXPECT_NEAR(radioDe(f.Esferas->ActoresVertices[0]), 0.98f * radio, 1e-5);
    EXPECT_EQ(f.Esferas->NumeroEsferasCruces, 4);
    ed.item("btnForjadoManual")->trigger();
    ed.item("btnTechoExt")->trigger();

    f.btnForjados->click();
    EXPECT_FALSE(f.ModoForjados);
    EXPECT_EQ(f.PanelEstado0->text(), " ");
    EXPECT_TRUE(ed.s->marcasVertices.empty());
    EXPECT_EQ(f.Esferas->NumeroEsferasVertices + f.Esferas->NumeroEsferasCruces, 0);
    EXPECT_EQ(f.TipoForjado, 6) << "kept";
    EXPECT_TRUE(f.ForjadoManual) << "kept";
    EXPECT_TRUE(ed.item("btnForjadoManual")->isChecked());
    EXPECT_FALSE(ed.item("btnForjadoAutomatico")->isChecked());
  }
  // The top floor has no spheres of a floor above, the lowest none of a floor below.
  f.NombrePlantaActual = "P1";
  f.btnForjados->click();
  EXPECT_EQ(f.Esferas->NumeroEsferasInferior, 0);
  EXPECT_EQ(f.Esferas->NumeroEsferasSuperior, 8);
  f.btnForjados->click();
}

// Manual slabs picked on the floor level's markers: a kind item closes the slab being
// outlined (its plane and geometry with four points, silently gone with two, adiabatic
// for the adiabatic kinds); "Fin" tells of a slab under three points and keeps the tool
// on; edition 7 gives closed slabs its reference construction, except on the switch to
// "Igual al Espacio".
TEST(HerramientaForjados, TiposYFin) {
  Cruces ed("tipos");
  TFormVisualizacion3D& f = *ed.forma;
  Defectos* d = Defectos::DameInstancia();
  f.NombrePlantaActual = "P2";
  f.btnForjados->click();
  ASSERT_TRUE(f.ModoForjados);
  f.PVPlantaClick();
  ed.item("btnForjadoManual")->trigger();
  float h = 0;
  ed.p2->DamePropiedad("AlturaEspacios", h);
  auto esquinas = [&](int n, float z) {
    const std::pair<float, float> p[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int i = 0; i < n; ++i) ed.pulsa(p[i].first, p[i].second, z);
  };
  auto texto = [](Muro* m, const char* propiedad) {
    std::string v;
    m->DamePropiedad(propiedad, v);
    return v;
  };

  // A ground floor of four points, closed by "Techo" > "Exterior".
  ed.item("btnSueloCT")->trigger();
  f.btnSueloClick();
  esquinas(4, 3);
  Muro* suelo = f.ForjadoTerreno;
  ASSERT_NE(suelo, nullptr);
  EXPECT_EQ(suelo->nombre.rfind("SF", 0), 0u) << suelo->nombre;
  EXPECT_EQ(suelo->DameTipo(), 6);
  EXPECT_EQ(suelo->nVertices, 4);
  EXPECT_EQ(texto(suelo, "Construcción"), d->CUConstruccion);
  ed.grabador().limpia();
  ed.item("btnTechoExt")->trigger();
  EXPECT_EQ(f.ForjadoTerreno, nullptr);
  EXPECT_TRUE(ed.hijo(ed.s, suelo));
  EXPECT_EQ(suelo->DameNumeroVertices(), 4);
  EXPECT_NEAR(std::fabs(suelo->normal.z), 1.0f, 1e-5);
  EXPECT_EQ(f.TipoForjado, 6);
  EXPECT_EQ(f.NumeroPuntos, 0);
  EXPECT_TRUE(f.ElementoNuevo);

  // An exterior ceiling of two points goes without a word as the kind changes.
  f.btnTechoClick();
  esquinas(2, 3 + h);
  Muro* corto = f.ForjadoExterior;
  ASSERT_NE(corto, nullptr);
  EXPECT_EQ(corto->DameTipo(), 3);
  ed.item("SueloAdiabatico")->trigger();
  EXPECT_EQ(f.ForjadoExterior, nullptr);
  EXPECT_FALSE(ed.hijo(ed.s, corto));
  EXPECT_EQ(f.TipoForjado, 7);

  // An adiabatic ceiling closed by "Suelo" > "Adiabático".
  ed.item("TechoAdiabatico")->trigger();
  f.btnTechoClick();
  esquinas(3, 3 + h);
  Muro* adiabatico = f.ForjadoInterior;
  ASSERT_NE(adiabatico, nullptr);
  ed.item("SueloAdiabatico")->trigger();
  EXPECT_EQ(f.ForjadoInterior, nullptr);
  EXPECT_EQ(texto(adiabatico, "TipoParamento"), "ADIABATICO");
  EXPECT_EQ(adiabatico->DameNumeroVertices(), 3);
  EXPECT_EQ(f.TipoForjado, 7);
  EXPECT_TRUE(ed.textos().empty());

  // "Fin" with two points: the message, the slab gone, the tool still on; a second "Fin"
  // has nothing to close and leaves it on too.
  ed.item("btnSueloInt")->trigger();
  f.btnSueloClick();
  esquinas(2, 3);
  Muro* dos = f.ForjadoInterior;
  ASSERT_NE(dos, nullptr);
  ed.item("btnFin2")->trigger();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"El elemento definido no es correcto"});
  EXPECT_FALSE(ed.hijo(ed.s, dos));
  EXPECT_TRUE(f.ModoForjados);
  EXPECT_EQ(f.PanelEstado0->text(), "");
  ed.grabador().limpia();
  ed.item("btnFin2")->trigger();
  EXPECT_TRUE(ed.textos().empty());
  EXPECT_TRUE(f.ModoForjados);

  // Edition 7: "Fin" gives the interior slab its reference construction and ends the tool.
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  esquinas(3, 3);
  Muro* referencia = f.ForjadoInterior;
  ASSERT_NE(referencia, nullptr);
  ed.item("btnFin2")->trigger();
  EXPECT_FALSE(f.ModoForjados);
  EXPECT_EQ(texto(referencia, "Construcción"), "LAY_referencia_Forjado");
  EXPECT_EQ(referencia->DameNumeroVertices(), 3);

  // The switch to "Igual al Espacio" closes without a word and keeps the construction.
  f.btnForjados->click();
  f.btnSueloClick();
  esquinas(3, 3);
  Muro* automatico = f.ForjadoInterior;
  ASSERT_NE(automatico, nullptr);
  ed.item("btnForjadoAutomatico")->trigger();
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  EXPECT_EQ(f.ForjadoInterior, nullptr);
  EXPECT_FALSE(f.ForjadoManual);
  EXPECT_TRUE(ed.item("btnForjadoAutomatico")->isChecked());
  EXPECT_FALSE(ed.item("btnForjadoManual")->isChecked());
  EXPECT_EQ(texto(automatico, "Construcción"), d->ParticionesInterioresConstruccion);
  EXPECT_EQ(automatico->DameNumeroVertices(), 3);
  EXPECT_TRUE(ed.textos().empty());

  // "Fin" in automatic mode ends the tool and touches no element.
  const int hijos = ed.s->NumeroHijos();
  ed.item("btnFin2")->trigger();
  EXPECT_FALSE(f.ModoForjados);
  EXPECT_EQ(ed.s->NumeroHijos(), hijos);
}

// A first point on an auxiliary sphere asks for the slab's space among all the floor's
// spaces; a crossing sphere is the next point. With no kind chosen a click only says so.
TEST(HerramientaForjados, PuntosEnLasEsferas) {
  Cruces ed("esferas");
  TFormVisualizacion3D& f = *ed.forma;
  f.NombrePlantaActual = "P2";
  std::vector<std::string> ofrecidos;
  f.EjecutaMenu = [&](QMenu& m) {
    for (QAction* a : m.actions()) {
      if (!a->menu()) continue;
      ofrecidos.push_back(a->data().toString().toStdString());
      if (ofrecidos.back() == "S2")
        for (QAction* s : a->menu()->actions()) s->trigger();
    }
  };
  f.btnForjados->click();
  f.PVPlantaClick();
  ed.item("btnForjadoManual")->trigger();
  ed.pulsa(6, 6, 3);
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Seleccione el tipo de forjado a crear"});
  EXPECT_EQ(f.NumeroPuntos, 0);

  ed.item("btnSueloExt")->trigger();
  f.btnSueloClick();
  ed.pulsa(6, 6, 3);  // a corner of D, below
  EXPECT_EQ(ofrecidos, (std::vector<std::string>{"S", "S2"}));
  Muro* m = f.ForjadoExterior;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DamePadre(), ed.s2);
  ed.pulsa(2, 4, 3);  // where D's side crosses S's
  ASSERT_EQ(m->puntos.size(), 2u);
  EXPECT_EQ((P{m->puntos[0].x, m->puntos[0].y, m->puntos[0].z}), (P{6, 6, 3}));
  EXPECT_EQ((P{m->puntos[1].x, m->puntos[1].y, m->puntos[1].z}), (P{2, 4, 3}));
  double c[3];
  size_t cruce = 0;
  for (size_t i = 0; i < f.Esferas->FuentesCruces.size(); ++i)
    if (f.Esferas->FuentesCruces[i]->GetCenter()[0] == 2.0) cruce = i;
  f.Esferas->ActoresCruces[cruce]->GetProperty()->GetColor(c);
  EXPECT_EQ((std::array<double, 3>{c[0], c[1], c[2]}), (std::array<double, 3>{0, 1, 0})) << "picked";
  f.btnForjados->click();
  EXPECT_EQ(f.ForjadoExterior, nullptr);
  EXPECT_FALSE(ed.hijo(ed.s2, m)) << "two points do not make a slab";
}

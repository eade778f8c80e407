// Slabs by clicks, singular enclosures by clicks on the vertex markers, and the
// singular-enclosure tool's button, over a real building in the 3D editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <vtkActor.h>
#include <vtkCoordinate.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "EditorPrueba.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/BuildingShade.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/ParedExterior.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebaseditor;

namespace {

struct Elemento {
  std::string nombre;
  int tipo;
  std::string paramento, vecino, construccion;
};

std::vector<Elemento> elementos(Espacio* e) {
  std::vector<Elemento> r;
  for (int i = 0; i < e->NumeroHijos(); ++i) {
    auto* m = dynamic_cast<Muro*>(e->DameHijo(i));
    if (!m) continue;
    Elemento x{m->nombre, m->DameTipo(), "", "", ""};
    m->DamePropiedad("TipoParamento", x.paramento);
    m->DamePropiedad("Vecino", x.vecino);
    m->DamePropiedad("Construcción", x.construccion);
    r.push_back(x);
  }
  return r;
}

// Two floors: A and B side by side on P1 at 0, C over A on P2 at 3.
struct Dos : Editor {
  Planta *p1, *p2;
  Espacio *a, *b, *c;
  explicit Dos(const std::string& n) : Editor(n) {
    p1 = planta("P1", 0, rectangulo(0, 0, 10, 4));
    p2 = planta("P2", 3, rectangulo(0, 0, 10, 4), "P1");
    a = espacio(p1, "A", rectangulo(0, 0, 5, 4));
    b = espacio(p1, "B", rectangulo(5, 0, 5, 4));
    c = espacio(p2, "C", rectangulo(0, 0, 5, 4));
    for (Espacio* e : {a, b, c}) obra.elemento<ParedContactoTerreno>(e, e->nombre + "_suelo0", "SUELO");
    for (Espacio* e : {a, b, c}) obra.elemento<ParedExterior>(e, e->nombre + "_techo0", "TECHO");
  }
  // The display pixel of a world point, as the picking takes it.
  std::pair<int, int> pixel(float x, float y, float z) {
    auto k = vtkSmartPointer<vtkCoordinate>::New();
    k->SetCoordinateSystemToWorld();
    k->SetValue(x, y, z);
    const double* d = k->GetComputedDoubleDisplayValue(forma->VentanaVisualizacion->GetRenderer());
    return {int(std::lround(d[0])), int(std::lround(d[1]))};
  }
  void pulsa(float x, float y, float z) {
    forma->VentanaVisualizacion->GetRenderWindow()->Render();
    auto [X, Y] = pixel(x, y, z);
    if (forma->ModoCubiertas) forma->CerramientoEnPunto(X, Y);
    else forma->ForjadoEnPunto(x, y, X, Y);
  }
};

}  // namespace

// The automatic slab of every kind on the space under the click; a refused slab leaves
// the space's floor or ceiling where it was.
TEST(ForjadosVista3D, ForjadoAutomaticoDeCadaTipo) {
  Dos ed("forjados");
  TFormVisualizacion3D& f = *ed.forma;
  Defectos* d = Defectos::DameInstancia();
  const std::string terreno = d->ForjadosTerreno, exteriores = d->ForjadosExteriores;
  d->ForjadosTerreno = "CT";
  d->ForjadosExteriores = "FE";
  f.ModoForjados = true;
  struct Caso {
    int tipo;
    const char* planta;
    float x;
    const char* espacio;
    const char* mensaje;      // empty: none
    const char* queda;        // the element at the floor or the top after the click
    int tipoMuro;
    const char* paramento;
    const char* vecino;
    const char* construccion;  // null: not checked
  };
  const Caso casos[] = {
      {0, "P1", 2, "A", "Seleccione el tipo de forjado a crear", "A_suelo0", 0, "", "", nullptr},
      {1, "P1", 2, "A", "", "A_FTER", 6, "", "", "CT"},
      {2, "P1", 7, "B", "No es posible crear un suelo interior en una planta que no tiene planta anterior",
       "B_suelo0", 0, "", "", nullptr},
      {2, "P2", 2, "C", "", "C_FI", 5, "", "A", nullptr},
      {3, "P2", 2, "C", "Bajo el suelo exterior definido hay una zona. Compruebe si es correcto", "C__FE", 3, "", "",
       nullptr},
      {7, "P2", 2, "C", "", "C_FI", 5, "ADIABATICO", "Ninguno", nullptr},
      {4, "P1", 2, "A", "", "A_FTER", 6, "", "", nullptr},
      {5, "P1", 7, "B", "No se ha encontrado el espacio al que da el Techo interior. No se creará ningún Techo",
       "B_techo0", 0, "", "", nullptr},
      {5, "P1", 2, "A", "", "A_FI", 5, "", "C", nullptr},
      {6, "P2", 2, "C", "", "C_FE", 3, "", "", "FE"},
      {8, "P2", 2, "C", "", "C_FI", 5, "ADIABATICO", "Ninguno", nullptr},
  };
  for (const Caso& c : casos) {
    ed.grabador().limpia();
    f.TipoForjado = c.tipo;
    f.NombrePlantaActual = c.planta;
    ed.teclea(c.x, 2);
    const std::string que = std::to_string(c.tipo) + " " + c.espacio;
    const auto t = ed.textos();
    if (*c.mensaje) {
      ASSERT_EQ(t.size(), 1u) << que;
      EXPECT_EQ(t[0], c.mensaje) << que;
    } else {
      EXPECT_TRUE(t.empty()) << que << ": " << (t.empty() ? "" : t[0]);
    }
    Espacio* e = c.planta == std::string("P1") ? (c.espacio == std::string("A") ? ed.a : ed.b) : ed.c;
    const bool suelo = c.tipo <= 3 || c.tipo == 7 || (c.tipo == 0);
    Muro* m = suelo ? e->DameSuelo() : e->DameTecho();
    ASSERT_NE(m, nullptr) << que;
    EXPECT_EQ(m->nombre.rfind(c.queda, 0), 0u) << que << ": " << m->nombre;
    int enSuPlano = 0;
    for (const Elemento& x : elementos(e)) {
      auto* otro = dynamic_cast<Muro*>(e->BuscaPorNombre(x.nombre));
      enSuPlano += suelo ? otro->EsSuelo() : otro->EsTecho();
    }
    EXPECT_EQ(enSuPlano, 1) << que << ": one element in that place";
    if (c.tipoMuro) {
      EXPECT_EQ(m->DameTipo(), c.tipoMuro) << que;
      std::string paramento, vecino, construccion;
      m->DamePropiedad("TipoParamento", paramento);
      m->DamePropiedad("Vecino", vecino);
      m->DamePropiedad("Construcción", construccion);
      if (*c.paramento) {
        EXPECT_EQ(paramento, c.paramento) << que;
      }
      EXPECT_EQ(vecino, c.vecino) << que;
      if (c.construccion) {
        EXPECT_EQ(construccion, c.construccion) << que;
      }
      EXPECT_EQ(f.NombreEspacioActual, c.espacio);
      NodoVedificio* nodo = f.Escena->BuscaElemento(c.espacio, c.planta, c.espacio, 0);
      ASSERT_NE(nodo, nullptr);
      EXPECT_EQ(f.Escena->IdMarcado, nodo->codigo) << que << ": the space is marked";
    }
  }
  // Multiplied and uninhabitable spaces, and a click on no space.
  ed.grabador().limpia();
  f.NombrePlantaActual = "P1";
  ed.b->PonPropiedad("TipoEspacio", std::string("No habitable"));
  f.TipoForjado = 5;
  ed.teclea(7, 2);
  ed.a->PonPropiedad("Multiplicado", 1);
  f.TipoForjado = 1;
  ed.teclea(2, 2);
  ed.teclea(20, 2);
  EXPECT_EQ(ed.textos(), (std::vector<std::string>{
                             "Imposible añadir Forjado. El Espacio seleccionado es no habitable",
                             "Imposible añadir Forjado. El Espacio seleccionado está Multiplicado"}));
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  ed.grabador().limpia();
  f.TipoForjado = 0;
  ed.teclea(2, 2);
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Seleccione el tipo de losa a crear"});
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  d->ForjadosTerreno = terreno;
  d->ForjadosExteriores = exteriores;
}

// The slab button puts the markers up; a manual slab takes the picked markers' points
// into an element "F<space>"; a click beside every marker adds nothing and colours the
// markers of lines red and of spaces blue.
TEST(ForjadosVista3D, ForjadoManualSobreLosMarcadores) {
  Dos ed("manual");
  TFormVisualizacion3D& f = *ed.forma;
  f.NombrePlantaActual = "P2";
  bdLineas* lineas = bdLineas::DameInstancia();
  auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("L3", Linea::kTipo)));
  ASSERT_NE(l, nullptr);
  l->tipoLinea = 1;
  l->p0 = {20, 20, 3};
  l->p1 = {20, 25, 6};
  l->CreaMarcasExtremos(DamePanelVista(*f.VentanaVisualizacion), 0.2f);
  f.btnForjados->click();
  EXPECT_TRUE(f.ModoForjados);
  EXPECT_EQ(ed.c->marcasVertices.size(), 8u);
  f.PopupForjados->findChild<QAction*>("btnForjadoManual")->trigger();
  f.PopupForjados->findChild<QAction*>("btnSueloInt")->trigger();
  EXPECT_TRUE(f.ForjadoManual);
  EXPECT_EQ(f.TipoForjado, 2);
  f.PVPlantaClick();

  ed.pulsa(2.5, 2, 3);
  EXPECT_EQ(f.NumeroPuntos, 0);
  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*f.VentanaVisualizacion));
  auto color = [&](int actor) {
    std::array<double, 3> k{};
    panel->DameActor(actor)->GetProperty()->GetColor(k.data());
    return k;
  };
  EXPECT_EQ(color(l->marca0), (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(color(ed.c->marcasVertices[0]), (std::array<double, 3>{0, 0, 1}));

  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 4.0f}}) ed.pulsa(x, y, 3);
  ASSERT_NE(f.ForjadoInterior, nullptr);
  Muro* m = f.ForjadoInterior;
  EXPECT_EQ(m->nombre.rfind("CF", 0), 0u) << m->nombre;
  EXPECT_EQ(m->DameTipo(), 5);
  EXPECT_EQ(m->nVertices, 3);
  EXPECT_EQ(m->DamePadre(), ed.c);
  EXPECT_EQ(color(ed.c->marcasVertices[2]), (std::array<double, 3>{0, 1, 0})) << "the last picked";
  EXPECT_EQ(color(ed.c->marcasVertices[1]), (std::array<double, 3>{0, 0, 1}));
  // The slab tool's "Fin" finishes the element and takes the markers away.
  f.PopupForjados->findChild<QAction*>("btnFin2")->trigger();
  EXPECT_FALSE(f.ModoForjados);
  EXPECT_TRUE(ed.c->marcasVertices.empty());
  EXPECT_NE(m->DameCoordenadas(), nullptr);
  EXPECT_EQ(m->DameNumeroVertices(), 3);
  lineas->QuitaHijo(l);
}

// The tool's button: refusals while an outline is drawn, no current floor, the status of
// the ticked kind, markers for the spaces and the 3D lines only, off on a second click
// and from the slab button.
TEST(CerramientosVista3D, BotonDeLaHerramienta) {
  Dos ed("boton");
  TFormVisualizacion3D& f = *ed.forma;
  f.btnCrearPlanta->setChecked(true);
  f.btnCrearCubiertas->click();
  EXPECT_FALSE(f.ModoCubiertas);
  EXPECT_FALSE(f.btnCrearCubiertas->isChecked());
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Termine de crear la Planta antes de crear una Cubierta"});
  f.btnCrearPlanta->setChecked(false);

  for (int idioma : {0, 2}) {
    Idioma::DameInstancia()->PonIdioma(idioma == 2 ? Idioma::Regional : Idioma::Espanol);
    ed.grabador().limpia();
    f.btnCrearCubiertas->click();
    EXPECT_FALSE(f.ModoCubiertas);
    EXPECT_FALSE(f.btnCrearCubiertas->isChecked());
    ASSERT_EQ(ed.textos().size(), 1u);
    EXPECT_EQ(ed.textos()[0], idioma == 2 ? "No hay piso seleccionado" : "No hay planta seleccionada");
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);

  bdLineas* lineas = bdLineas::DameInstancia();
  Linea* l[2];
  for (int k = 0; k < 2; ++k) {
    l[k] = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("L", Linea::kTipo)));
    l[k]->tipoLinea = k;  // a 2D line, then a 3D one
    l[k]->p1 = {1, 1, 3};
  }
  f.NombrePlantaActual = "P1";
  f.ItemTipoElemento("ElementodeSombra1")->trigger();
  EXPECT_EQ(f.PanelEstado0->text(), "Creando Elementos de Sombra");
  f.ItemTipoElemento("Cubierta2")->trigger();
  f.ItemTipoElemento("ElementodeSombra1")->setChecked(true);
  f.btnCrearCubiertas->click();
  EXPECT_TRUE(f.ModoCubiertas);
  EXPECT_TRUE(f.btnCrearCubiertas->isChecked());
  EXPECT_TRUE(f.ElementoNuevo);
  EXPECT_EQ(f.PanelEstado0->text(), "Creando Elementos de Sombra");
  EXPECT_EQ(ed.a->marcasVertices.size(), 8u);
  EXPECT_EQ(ed.b->marcasVertices.size(), 8u);
  EXPECT_TRUE(ed.c->marcasVertices.empty()) << "another floor";
  EXPECT_FALSE(l[0]->marcasVisibles);
  EXPECT_TRUE(l[1]->marcasVisibles);
  const PanelVista3D::Actor marca = l[1]->marca0;

  f.btnCrearCubiertas->click();
  EXPECT_FALSE(f.ModoCubiertas);
  EXPECT_EQ(f.PanelEstado0->text(), " ");
  EXPECT_TRUE(ed.a->marcasVertices.empty());
  EXPECT_TRUE(l[1]->marcasVisibles) << "the lines keep theirs";
  f.btnCrearCubiertas->click();
  EXPECT_EQ(l[1]->marca0, marca) << "no second pair";
  f.btnForjados->click();
  EXPECT_FALSE(f.ModoCubiertas);
  EXPECT_FALSE(f.btnCrearCubiertas->isChecked());
  EXPECT_TRUE(f.ModoForjados);
  for (Linea* x : l) lineas->QuitaHijo(x);
  f.ItemTipoElemento("Cubierta2")->trigger();
}

// Clicks on the markers: a repeated marker, a click on no marker, a corner shared by two
// spaces, fewer than three points, the conversion into a party wall, the reference
// construction of edition 7 and a shading element from 3D line ends.
TEST(CerramientosVista3D, CerramientosPorPuntos) {
  Dos ed("singulares");
  TFormVisualizacion3D& f = *ed.forma;
  f.NombrePlantaActual = "P1";
  std::string elegir;  // the space the popup assigns
  int menus = 0;
  f.EjecutaMenu = [&](QMenu& m) {
    ++menus;
    for (QAction* a : m.actions())
      if (a->menu() && a->data().toString().toStdString() == elegir)
        for (QAction* s : a->menu()->actions()) s->trigger();
  };
  f.btnCrearCubiertas->click();
  ASSERT_TRUE(f.ModoCubiertas);
  f.PVPlantaClick();

  // The corner of A and B: both offered, B chosen.
  elegir = "B";
  ed.pulsa(5, 0, 0);
  EXPECT_EQ(menus, 1);
  ASSERT_NE(f.ElementoActual, nullptr);
  EXPECT_EQ(f.ElementoActual->DamePadre(), ed.b);
  EXPECT_EQ(f.ElementoActual->nombre.rfind("CB", 0), 0u);
  EXPECT_EQ(f.ElementoActual->DameTipo(), 8);
  ed.grabador().limpia();
  ed.pulsa(5, 0, 0);
  ed.pulsa(7.5, 2, 0);
  EXPECT_EQ(ed.textos(), (std::vector<std::string>{
                             "Ha seleccionado un vértice repetido que no se añadirá",
                             "No ha seleccionado un vértice válido.\n Sólo vértices de espacios y líneas 3D son válidos"}));
  EXPECT_EQ(f.NumeroPuntos, 1);
  ed.pulsa(10, 0, 0);
  // Two points: finishing removes the element.
  ed.grabador().limpia();
  Muro* corto = f.ElementoActual;
  f.PopupDerecho->findChild<QAction*>("btnNuevoElemento")->trigger();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"No se puede crear un elemento con menos de tres vértices"});
  EXPECT_EQ(f.ElementoActual, nullptr);
  for (int i = 0; i < ed.b->NumeroHijos(); ++i) EXPECT_NE(ed.b->DameHijo(i), corto);
  EXPECT_TRUE(f.ModoCubiertas) << "the tool stays on for the next element";

  // A party wall over three corners of A, in the edition with reference constructions.
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  f.ItemTipoElemento("Medianera2")->trigger();
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {0.0f, 4.0f}, {2.5f, 4.0f}}) ed.pulsa(x, y, 0);
  ASSERT_NE(f.ElementoActual, nullptr);
  EXPECT_EQ(f.ElementoActual->DamePadre(), ed.a);
  EXPECT_EQ(f.NumeroPuntos, 2) << "the third click missed";
  std::string construccion;
  f.ElementoActual->DamePropiedad("Construcción", construccion);
  EXPECT_EQ(construccion, "LAY_referencia_Cubierta");
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  ed.pulsa(5, 4, 0);  // shared with B, but the element has its space
  EXPECT_EQ(f.NumeroPuntos, 3);
  EXPECT_EQ(f.ElementoActual->nVertices, 3);
  f.PopupDerecho->findChild<QAction*>("btnFin")->trigger();
  EXPECT_FALSE(f.ModoCubiertas);
  EXPECT_TRUE(ed.a->marcasVertices.empty());
  Muro* medianera = nullptr;
  for (int i = 0; i < ed.a->NumeroHijos(); ++i)
    if (auto* m = dynamic_cast<Muro*>(ed.a->DameHijo(i)); m && m->nombre.rfind("A_MED", 0) == 0) medianera = m;
  ASSERT_NE(medianera, nullptr);
  EXPECT_EQ(medianera->DameTipo(), 5);
  std::string paramento;
  medianera->DamePropiedad("TipoParamento", paramento);
  EXPECT_EQ(paramento, "ADIABATICO");
  for (int i = 0; i < ed.a->NumeroHijos(); ++i) EXPECT_NE(ed.a->DameHijo(i)->DameTipo(), 8) << "the roof went";
  f.ItemTipoElemento("Cubierta2")->trigger();
}

// With "Elemento de Sombra" the ends of 3D lines alone make a building shade.
TEST(CerramientosVista3D, SombraDeLineas3D) {
  Dos ed("sombra");
  TFormVisualizacion3D& f = *ed.forma;
  f.NombrePlantaActual = "P1";
  f.EjecutaMenu = [](QMenu&) {};  // the space menu closed without a choice
  bdLineas* lineas = bdLineas::DameInstancia();
  Linea* l[2];
  for (int k = 0; k < 2; ++k) {
    l[k] = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("L", Linea::kTipo)));
    l[k]->tipoLinea = 1;
    l[k]->p0 = {20.0f + 5 * k, 20, 0};
    l[k]->p1 = {20.0f + 5 * k, 25, 0};
  }
  f.ItemTipoElemento("ElementodeSombra1")->trigger();
  f.btnCrearCubiertas->click();
  f.PVPlantaClick();
  const int antes = bdBuildingShades::DameLista()->NumeroHijos();
  for (auto [x, y] : {std::pair{20.0f, 20.0f}, {25.0f, 20.0f}, {25.0f, 25.0f}}) ed.pulsa(x, y, 0);
  EXPECT_EQ(f.ElementoActual, nullptr);
  EXPECT_EQ(f.NumeroPuntos, 3);
  f.PopupDerecho->findChild<QAction*>("btnFin")->trigger();
  bdBuildingShades* sombras = bdBuildingShades::DameLista();
  ASSERT_EQ(sombras->NumeroHijos(), antes + 1);
  auto* s = dynamic_cast<BuildingShade*>(sombras->DameHijo(sombras->NumeroHijos() - 1));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->nombre, "Sombra002");
  EXPECT_EQ(s->DameCoordenadas().DameNumeroPuntos(), 3);
  sombras->QuitaHijo(s);
  for (Linea* x : l) lineas->QuitaHijo(x);
  f.ItemTipoElemento("Cubierta2")->trigger();
}

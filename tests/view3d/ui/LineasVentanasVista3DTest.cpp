// The 3D editor's auxiliary lines, windows and shades by the mouse: the 2D and 3D line
// clicks with their minimum length, splits and end fitting, the line tool's button, the
// lines and spheres toggles, the shade drag with its azimuth and numbered names, and the
// window drag along a wall from the default window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include "EditorPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/ListaCadenas.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/BuildingShade.h"
#include "model/Coordenadas.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdSombras.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"

using namespace pruebaseditor;

namespace {

// The process-wide lists start empty and are left empty.
struct Listas {
  Listas() { vacia(); }
  ~Listas() { vacia(); }
  static void vacia() {
    bdLineas::DameInstancia()->Libera();
    bdPoliLineas::DameInstancia()->Vacia();
    bdSombras::DameInstancia()->Libera();
    if (bdBuildingShades::Existe()) bdBuildingShades::DameLista()->Libera();
  }
};

std::vector<Linea*> lineas() {
  std::vector<Linea*> r;
  bdLineas* l = bdLineas::DameInstancia();
  for (int i = 0; i < l->NumeroHijos(); ++i) r.push_back(dynamic_cast<Linea*>(l->DameHijo(i)));
  return r;
}

Linea* linea(float x0, float y0, float x1, float y1, int tipo, const std::string& planta) {
  bdLineas* l = bdLineas::DameInstancia();
  auto* n = dynamic_cast<Linea*>(l->BuscaPorNombre(l->CreaHijo("Linea", Linea::kTipo)));
  n->p0 = {x0, y0, 0};
  n->p1 = {x1, y1, 0};
  n->tipoLinea = tipo;
  n->OWNERF = planta;
  n->enCreacion = false;
  return n;
}

bool enRenderer(TFormVisualizacion3D& f, PanelVista3D::Actor a) {
  auto* panel = dynamic_cast<PanelVtk*>(DamePanelVista(*f.VentanaVisualizacion));
  return a && panel->DameActor(a) && f.VentanaVisualizacion->GetRenderer()->HasViewProp(panel->DameActor(a));
}

float real(ObjetoBase* o, const char* p) {
  float v = 0;
  o->DamePropiedad(p, v);
  return v;
}

std::string texto(ObjetoBase* o, const char* p) {
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}

bool modificado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
void limpiaModificado() { Cambios::DameInstancia()->PonIndicador("Cambios", false); }

}  // namespace

// A 2D line shorter than the marker radius is dropped and the next click starts anew; a
// longer one crossing two lines of its floor is cut at both crossings.
TEST(LineasVista3D, Linea2DCortaYCortes) {
  Editor ed("linea2d");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  f.NombrePlantaActual = "P1";
  Defectos::DameInstancia()->Radio = 0.2f;
  linea(3, 1, 3, 9, 0, "P1");
  linea(6, 1, 6, 9, 0, "P1");
  f.btnLinea->click();
  ASSERT_TRUE(f.ModoLinea2D);
  EXPECT_EQ(f.PanelEstado0->text(), "Creando Línea Auxiliar. Pulse el ratón para definir cada extremo de la línea");

  ed.teclea(2, 2);
  EXPECT_TRUE(f.PrimerPuntoLinea);
  ASSERT_EQ(lineas().size(), 3u);
  EXPECT_TRUE(lineas().back()->enCreacion);
  ed.teclea(2.1, 2);
  EXPECT_FALSE(f.PrimerPuntoLinea);
  EXPECT_EQ(lineas().size(), 2u) << "the short line is gone";
  EXPECT_FLOAT_EQ(lineas()[0]->p1.y, 9.0f) << "no earlier line changed";

  ed.teclea(1, 5);
  EXPECT_TRUE(f.PrimerPuntoLinea) << "the next click started a new line";
  ed.teclea(8, 5);
  EXPECT_FALSE(f.PrimerPuntoLinea);
  const std::vector<Linea*> todas = lineas();
  ASSERT_EQ(todas.size(), 5u);
  std::vector<std::pair<float, float>> trozos;
  for (size_t i = 2; i < todas.size(); ++i) {
    EXPECT_FALSE(todas[i]->enCreacion);
    EXPECT_FLOAT_EQ(todas[i]->p0.y, 5.0f);
    trozos.push_back({std::min(todas[i]->p0.x, todas[i]->p1.x), std::max(todas[i]->p0.x, todas[i]->p1.x)});
  }
  std::sort(trozos.begin(), trozos.end());
  const std::vector<std::pair<float, float>> esperados{{1, 3}, {3, 6}, {6, 8}};
  ASSERT_EQ(trozos.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(trozos[i].first, esperados[i].first, 1e-4);
    EXPECT_NEAR(trozos[i].second, esperados[i].second, 1e-4);
  }
  for (size_t i = 2; i < todas.size(); ++i) EXPECT_TRUE(enRenderer(f, todas[i]->actor));
}

// The free ends of a new line move onto the crossing with the floor's side they lie on,
// or with a line near them: for the start only a line of its kind on this floor or the
// floor below, for the end any line. An end placed on a point is not touched, and an
// outline of two vertices stops everything with its message.
TEST(LineasVista3D, AjusteDeExtremos) {
  Editor ed("extremos");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P0", 0, rectangulo(0, 0, 10, 10));
  ed.planta("P1", 3, rectangulo(0, 0, 10, 10), "P0");
  ed.planta("P2", 6, rectangulo(0, 0, 10, 10), "Ninguna");
  Defectos::DameInstancia()->Radio = 0.2f;

  struct Caso {
    const char* nombre;
    const char* planta;
    int tipoGuia;
    const char* plantaGuia;
    int estadoFin;
    float x0, x1;  // expected
    int e0, e1;
  };
  const Caso casos[] = {
      // Guide lines at x = 2 (kind tipoGuia, on plantaGuia) and x = 8 (kind 1, on P9).
      {"start on a line of its kind and floor", "P1", 0, "P1", Linea::Libre, 2, 8, 2, 2},
      {"start on a line of the floor below", "P1", 0, "P0", Linea::Libre, 2, 8, 2, 2},
      {"another kind is ignored for the start", "P1", 1, "P1", Linea::Libre, 2.3f, 8, 0, 2},
      {"another floor is ignored for the start", "P1", 0, "P9", Linea::Libre, 2.3f, 8, 0, 2},
      {"without a floor below only this floor counts", "P2", 0, "P0", Linea::Libre, 2.3f, 8, 0, 2},
      {"an end on a point stays", "P1", 0, "P1", Linea::EnPunto, 2, 7.7f, 2, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Listas::vacia();
    f.NombrePlantaActual = c.planta;
    linea(2, 1, 2, 9, c.tipoGuia, c.plantaGuia);
    linea(8, 1, 8, 9, 1, "P9");
    Linea* nueva = linea(2.3f, 5, 7.7f, 5, 0, c.planta);
    nueva->estado1 = c.estadoFin;
    f.AjustaExtremosLinea(nueva);
    EXPECT_NEAR(nueva->p0.x, c.x0, 1e-4);
    EXPECT_NEAR(nueva->p1.x, c.x1, 1e-4);
    EXPECT_FLOAT_EQ(nueva->p0.y, 5);
    EXPECT_EQ(nueva->estado0, c.e0);
    EXPECT_EQ(nueva->estado1, c.e1);
  }

  // A start on the outline's side of a line across it goes to the exact crossing.
  Listas::vacia();
  f.NombrePlantaActual = "P1";
  Linea* cruza = linea(0.05f, 5, 5, 9, 0, "P1");
  f.AjustaExtremosLinea(cruza);
  EXPECT_NEAR(cruza->p0.x, 0, 1e-4);
  EXPECT_EQ(cruza->estado0, Linea::AjustadoALinea);
  EXPECT_EQ(cruza->estado1, Linea::Libre) << "the end lies far from everything";
  EXPECT_TRUE(ed.grabador().mensajes.empty());

  ed.planta("P3", 9, {{0, 0}, {10, 0}});
  f.NombrePlantaActual = "P3";
  Linea* sola = linea(0.05f, 5, 5, 9, 0, "P3");
  f.AjustaExtremosLinea(sola);
  ASSERT_EQ(ed.textos(), std::vector<std::string>{"La planta actual tiene menos de tres vértices"});
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Información");
  EXPECT_FLOAT_EQ(sola->p0.x, 0.05f);
  EXPECT_EQ(sola->estado0, Linea::Libre);
}

// A 3D line: its unsnapped end is at elevation 0 when the elevation dialog opens, the
// typed elevations are kept, and it is not cut by the lines it crosses.
TEST(LineasVista3D, Linea3D) {
  Editor ed("linea3d");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P1", 3, rectangulo(0, 0, 10, 10));
  f.NombrePlantaActual = "P1";
  f.CotaPlantaActual = 3;
  linea(5, 1, 5, 9, 1, "P1");
  float vistoZ0 = -1, vistoZ1 = -1;
  f.PideCotasLinea = [&](float& z0, float& z1) {
    vistoZ0 = z0;
    vistoZ1 = z1;
    z0 = 4;
    z1 = 5.5f;
  };
  f.ModoLinea3D = true;
  ed.teclea(2, 4);
  ASSERT_TRUE(f.PrimerPuntoLinea);
  ed.teclea(7.3, 6);
  EXPECT_FALSE(f.PrimerPuntoLinea);
  EXPECT_FLOAT_EQ(vistoZ0, 3);
  EXPECT_FLOAT_EQ(vistoZ1, 0);
  ASSERT_EQ(lineas().size(), 2u);
  Linea* l = lineas()[1];
  EXPECT_EQ(l->tipoLinea, 1);
  EXPECT_FLOAT_EQ(l->p0.z, 4);
  EXPECT_FLOAT_EQ(l->p1.z, 5.5f);
  EXPECT_FLOAT_EQ(l->p1.x, 7.3f);
  EXPECT_FALSE(l->enCreacion);
  EXPECT_TRUE(enRenderer(f, l->actor));
}

// The 2D line tool: refused without a floor and while a floor or a space is drawn; on
// and off by its button; with a line half made, answering No keeps the tool and the line.
TEST(LineasVista3D, BotonLinea) {
  Editor ed("boton");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  limpiaModificado();
  f.btnLinea->click();
  EXPECT_FALSE(f.ModoLinea2D);
  EXPECT_FALSE(f.btnLinea->isChecked());
  ASSERT_EQ(ed.textos(), std::vector<std::string>{"Debe seleccionar una planta antes de crear Líneas Auxiliares"});
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Error");
  EXPECT_TRUE(modificado());

  ed.grabador().limpia();
  f.NombrePlantaActual = "P1";
  f.btnCrearEspacio->setChecked(true);
  f.btnLinea->click();
  EXPECT_FALSE(f.btnLinea->isChecked());
  f.btnCrearEspacio->setChecked(false);
  f.btnCrearPlanta->setChecked(true);
  f.btnLinea->click();
  f.btnCrearPlanta->setChecked(false);
  EXPECT_EQ(ed.textos(), (std::vector<std::string>{"Termine de crear el Espacio antes de crear una nueva Planta",
                                                   "Termine de crear la Planta antes de crear un nuevo Espacio"}));
  EXPECT_FALSE(f.ModoLinea2D);

  f.ModoBorrarVertices = f.ModoPoligono = f.ModoDividir = f.ModoLinea3D = true;
  f.btnLinea->click();
  EXPECT_TRUE(f.ModoLinea2D);
  EXPECT_TRUE(f.btnLinea->isChecked());
  EXPECT_FALSE(f.ModoBorrarVertices || f.ModoPoligono || f.ModoDividir || f.ModoLinea3D);
  EXPECT_FALSE(f.btnBorrar->isEnabled());
  ed.teclea(2, 2);
  ASSERT_TRUE(f.PrimerPuntoLinea);
  ed.grabador().limpia();
  ed.grabador().respuestas.push_back(mensajes::Respuesta::No);
  f.btnLinea->click();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Va a cancelar la creación de una línea auxiliar ¿Desea continuar?"});
  EXPECT_TRUE(f.ModoLinea2D);
  EXPECT_TRUE(f.btnLinea->isChecked());
  EXPECT_TRUE(f.PrimerPuntoLinea);
  EXPECT_EQ(lineas().size(), 1u);

  ed.teclea(5, 2);
  f.btnLinea->click();
  EXPECT_FALSE(f.ModoLinea2D);
  EXPECT_FALSE(f.btnLinea->isChecked());
  EXPECT_EQ(f.PanelEstado0->text(), " ");
}

// A dividing polyline goes on while its points lie inside the space; the click that lands
// on the outline divides the space, and the next click starts a new polyline.
TEST(LineasVista3D, PoliLineaDivideElEspacio) {
  Editor ed("divide");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  // The polyline finds its floor in the program's one building.
  struct Unico {
    Edificio* edificio = Edificio::DameInstancia("Edificio");
    ~Unico() { Edificio::Libera(); }
  } unico;
  f.EdificioModelo = unico.edificio;
  f.edificio = unico.edificio;
  pruebasedificio::Entorno::poligono("P1_Poligono", rectangulo(0, 0, 10, 10));
  auto* p = new Planta("P1");
  p->PonPropiedad("Poligono", "P1_Poligono");
  unico.edificio->AnadeHijo(p);
  p->Dibuja3D();
  ed.espacio(p, "E1", rectangulo(0, 0, 10, 10));
  f.NombrePlantaActual = "P1";
  f.ModoDividir = true;
  bdPoliLineas* lista = bdPoliLineas::DameInstancia();
  ed.teclea(4, 0);
  ed.teclea(5, 5);
  ASSERT_EQ(lista->NumeroHijos(), 1);
  PoliLinea* corte = lista->DamePoliLineas()[0];
  EXPECT_TRUE(corte->abierta);
  EXPECT_EQ(p->NumeroHijos(), 1);
  EXPECT_EQ(corte->plantaPropietaria, "P1");
  ed.teclea(6, 10);
  EXPECT_FALSE(corte->abierta);
  EXPECT_EQ(p->NumeroHijos(), 2) << "the space was divided";
  EXPECT_TRUE(enRenderer(f, corte->actor));
  ed.teclea(2, 0);
  ASSERT_EQ(lista->NumeroHijos(), 2);
  EXPECT_TRUE(lista->DamePoliLineas()[1]->abierta);
  EXPECT_EQ(p->NumeroHijos(), 2);

  // The lines toggle hides and shows the polylines too.
  QAction* item = f.popElementosVisibles->findChild<QAction*>("btnMostrarLineas");
  item->trigger();
  EXPECT_FALSE(enRenderer(f, corte->actor));
  item->trigger();
  EXPECT_TRUE(enRenderer(f, corte->actor));
}

// "Ocultar Lineas Auxiliares" hides every line and a new line is still drawn; showing
// them brings the others back. The spheres item takes the 3D lines' end markers away and
// gives them back; 2D lines never get any.
TEST(LineasVista3D, MostrarLineasYEsferas) {
  Editor ed("mostrar");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
  f.NombrePlantaActual = "P1";
  PanelVista3D* panel = DamePanelVista(*f.VentanaVisualizacion);
  Linea* plana = linea(1, 1, 1, 9, 0, "P1");
  Linea* alta = linea(4, 1, 4, 9, 1, "P1");
  plana->Dibuja3D(panel);
  alta->Dibuja3D(panel);
  alta->CreaMarcasExtremos(panel, 0.2f);
  QAction* item = f.popElementosVisibles->findChild<QAction*>("btnMostrarLineas");
  ASSERT_EQ(item->text(), "Ocultar Lineas Auxiliares");

  item->trigger();
  EXPECT_EQ(item->text(), "Mostrar Lineas Auxiliares");
  EXPECT_FALSE(f.LineasVisibles);
  EXPECT_FALSE(enRenderer(f, plana->actor));
  EXPECT_FALSE(enRenderer(f, alta->actor));
  f.btnLinea->click();
  ed.teclea(6, 2);
  ed.teclea(6, 8);
  Linea* nueva = lineas().back();
  EXPECT_TRUE(enRenderer(f, nueva->actor));
  item->trigger();
  EXPECT_EQ(item->text(), "Ocultar Lineas Auxiliares");
  for (Linea* l : lineas()) EXPECT_TRUE(enRenderer(f, l->actor)) << l->DameNombre();

  f.btnEsferas->trigger();
  EXPECT_EQ(f.btnEsferas->text(), "Mostrar Esferas");
  EXPECT_FALSE(alta->marcasVisibles);
  EXPECT_FALSE(enRenderer(f, alta->marca0));
  f.btnEsferas->trigger();
  EXPECT_EQ(f.btnEsferas->text(), "Ocultar Esferas");
  EXPECT_TRUE(f.EsferasVisibles);
  EXPECT_TRUE(alta->marcasVisibles);
  EXPECT_TRUE(enRenderer(f, alta->marca0) && enRenderer(f, alta->marca1));
  EXPECT_FALSE(plana->marcasVisibles || nueva->marcasVisibles);
}

// A shade drag from (0, 0): its width, 5 m height and azimuth for the eight compass
// directions; a click without a drag leaves nothing and the project unchanged.
TEST(SombrasVista3D, AzimutDelArrastre) {
  Editor ed("azimut");
  Listas listas;
  TFormVisualizacion3D& f = *ed.forma;
  Defectos::DameInstancia()->NombresAutomaticos = 1;
  struct Caso {
    float x, y, azimut;
  };
  const Caso casos[] = {{0, 3, 90},   {3, 0, 180},  {-3, 0, 0},  {0, -3, 270},
                        {1, 1, 135},  {1, -1, 225}, {-1, 1, 45}, {-1, -1, 315}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    f.btnSombra->setChecked(true);
    ed.teclea(0, 0);
    ASSERT_TRUE(f.SueltaEnPunto(c.x, c.y));
    EXPECT_FALSE(f.btnSombra->isChecked());
    EXPECT_EQ(f.PanelEstado0->text(), " ");
    ObjetoBase* s = bdSombras::DameInstancia()->DameHijo(bdSombras::DameInstancia()->NumeroHijos() - 1);
    EXPECT_NEAR(real(s, "Anchura"), std::hypot(c.x, c.y), 1e-3);
    EXPECT_FLOAT_EQ(real(s, "Altura"), 5);
    EXPECT_NEAR(real(s, "Azimuth"), c.azimut, 1e-3);
  }
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 8);

  limpiaModificado();
  f.btnSombra->setChecked(true);
  ed.teclea(2, 2);
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 9);
  EXPECT_FALSE(f.SueltaEnPunto(2.005f, 2));
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 8);
  EXPECT_FALSE(modificado());

  // Only a placement changes the project: no release without a tool does, whichever its
  // button, nor a camera drag.
  f.VentanaVisualizacionMouseUp(f.VentanaVisualizacion, Qt::RightButton, {}, 10, 10);
  f.ModoZoom = true;
  f.VentanaVisualizacionMouseUp(f.VentanaVisualizacion, Qt::LeftButton, {}, 10, 10);
  EXPECT_FALSE(modificado());
  f.ModoZoom = false;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton})
    f.VentanaVisualizacionMouseUp(f.VentanaVisualizacion, b, {}, 10, 10);
  EXPECT_FALSE(modificado());
  EXPECT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 8);
}

// New shades are "Sombra" and a three-digit count of the run, skipping names the building
// shades hold; asked names replace it, and a closed name form keeps it.
TEST(SombrasVista3D, Nombres) {
  Editor ed("nombres");
  Listas listas;
  BuildingShade::Registra();
  TFormVisualizacion3D& f = *ed.forma;
  Defectos::DameInstancia()->NombresAutomaticos = 1;
  auto sombra = [&](float x) {
    f.btnSombra->setChecked(true);
    ed.teclea(x, 0);
    f.SueltaEnPunto(x, 4);
    bdSombras* l = bdSombras::DameInstancia();
    return l->DameHijo(l->NumeroHijos() - 1)->DameNombre();
  };
  const std::string primera = sombra(0);
  ASSERT_EQ(primera.size(), 9u);
  ASSERT_EQ(primera.substr(0, 6), "Sombra");
  const int n = std::stoi(primera.substr(6));
  auto numerada = [](int i) {
    char t[32];
    std::snprintf(t, sizeof t, "Sombra%03d", i);
    return std::string(t);
  };
  EXPECT_EQ(sombra(1), numerada(n + 1));
  bdBuildingShades* remotas = bdBuildingShades::DameLista();
  remotas->CreaHijoConNombre(numerada(n + 2), BuildingShade::kTipoRemota, false);
  ASSERT_TRUE(remotas->BuscaPorNombre(numerada(n + 2)));
  EXPECT_EQ(sombra(2), numerada(n + 3));

  Defectos::DameInstancia()->NombresAutomaticos = 0;
  f.PideNombreSombra = [] { return std::string("Toldo"); };
  EXPECT_EQ(sombra(3), "Toldo");
  f.PideNombreSombra = [] { return std::string(); };
  EXPECT_EQ(sombra(4), numerada(n + 5)) << "the named one was numbered first";
  Defectos::DameInstancia()->NombresAutomaticos = 1;
}

namespace {

// A space whose south side (0,0)-(4,0) makes a wall of 4 x 2.5 = 10 m2.
struct Fachada {
  Editor ed;
  Listas listas;
  TFormVisualizacion3D& f;
  Planta* planta;
  Espacio* espacio;
  explicit Fachada(const std::string& nombre) : ed(nombre), f(*ed.forma) {
    planta = ed.planta("P1", 0, rectangulo(0, 0, 10, 10));
    espacio = ed.espacio(planta, "E1", rectangulo(0, 0, 4, 4));
    espacio->PonPropiedad("Altura", "2,5");
    f.NombrePlantaActual = "P1";
    f.ModoVentana = true;
    Defectos* d = Defectos::DameInstancia();
    d->VAnchura = 1.2f;
    d->VAltura = 2;
    d->VY = 0.9f;
    d->VRetranqueo = 0.05f;
    d->VTIPO = "Hueco1";
    d->VlongLD = d->VlongLA = d->VlongLB = d->VlongLH = 0;
    d->VlongRD = d->VlongOD = 0;
    d->VlongLA = 0.5f;
  }
  // A press at (x0, 0) and a release at (x1, 0): the window made, or null.
  Ventana* arrastra(float x0, float x1, float y = 0) {
    ed.teclea(x0, y);
    const int antes = f.MuroVentana ? f.MuroVentana->NumeroHijos() : 0;
    f.SueltaEnPunto(x1, y);
    if (!f.MuroVentana || f.MuroVentana->NumeroHijos() == antes) return nullptr;
    return dynamic_cast<Ventana*>(f.MuroVentana->DameHijo(f.MuroVentana->NumeroHijos() - 1));
  }
  bool sinLineaArrastre() {
    for (Linea* l : lineas())
      if (l->tipoLinea == 2) return false;
    return true;
  }
};

}  // namespace

// The window drag: its start, width and the default window's values (texts with the
// regional comma, read back as numbers), the
// wall's width with "Igual al muro", the fins only when their depth is set, and a click
// without a drag giving the default width.
TEST(VentanasVista3D, ColocaVentana) {
  Fachada fa("ventana");
  TFormVisualizacion3D& f = fa.f;
  Ventana* v = fa.arrastra(3.5f, 1.0f);
  ASSERT_TRUE(v);
  Muro* muro = f.MuroVentana;
  EXPECT_EQ(muro->DameTipo(), 3);
  EXPECT_EQ(v->DameNombre().substr(0, muro->DameNombre().size() + 2), muro->DameNombre() + "_V");
  EXPECT_FLOAT_EQ(real(v, "X"), 1.0f);
  EXPECT_FLOAT_EQ(real(v, "Anchura"), 2.5f);
  EXPECT_EQ(texto(v, "Hueco"), "Hueco1");
  EXPECT_FLOAT_EQ(real(v, "Y"), 0.9f);
  EXPECT_FLOAT_EQ(real(v, "Altura"), 2.0f);
  EXPECT_FLOAT_EQ(real(v, "Retranqueo"), 0.05f);
  EXPECT_FLOAT_EQ(real(v, "longLA"), 0) << "no left fin without its depth";
  EXPECT_TRUE(fa.sinLineaArrastre());
  EXPECT_TRUE(fa.ed.grabador().mensajes.empty());

  // A click without a drag: the default width from the click.
  muro->QuitaHijo(v);
  delete v;
  v = fa.arrastra(0.7f, 0.72f);
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ(real(v, "X"), 0.7f);
  EXPECT_FLOAT_EQ(real(v, "Anchura"), 1.2f);
  muro->QuitaHijo(v);
  delete v;

  // "Igual al muro": as wide as the wall less 2 cm, from 1 cm.
  QAction* igual = f.PopupVentanas->findChild<QAction*>("mnuigualmuro");
  igual->setCheckable(true);
  igual->setChecked(true);
  Defectos::DameInstancia()->VlongLD = 0.3f;
  v = fa.arrastra(1, 2);
  igual->setChecked(false);
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ(real(v, "X"), 0.01f);
  EXPECT_FLOAT_EQ(real(v, "Anchura"), 3.98f);
  EXPECT_FLOAT_EQ(real(v, "longLA"), 0.5f);
  EXPECT_FLOAT_EQ(real(v, "longLD"), 0.3f);
  EXPECT_TRUE(fa.sinLineaArrastre());
}

// The window and the wall's windows must fit in the wall; a ground-contact wall refuses
// it after that check; a press away from every side finds no wall. No refusal leaves the
// drag line behind, and a press on a side with an interior wall keeps that wall.
TEST(VentanasVista3D, Rechazos) {
  Fachada fa("rechazos");
  TFormVisualizacion3D& f = fa.f;
  const std::string area = "El área de la ventana definida es mayor que el área del cerramiento.\n";
  EXPECT_FALSE(fa.arrastra(0, 5));
  EXPECT_EQ(fa.ed.textos(), std::vector<std::string>{area});
  EXPECT_EQ(fa.ed.grabador().mensajes[0].titulo, "Error");
  EXPECT_TRUE(fa.sinLineaArrastre());
  Ventana* justa = fa.arrastra(0, 4.9f);
  ASSERT_TRUE(justa) << "4.9 x 2 fits in 10 m2";
  f.MuroVentana->QuitaHijo(justa);
  delete justa;
  fa.ed.grabador().limpia();
  ASSERT_TRUE(fa.arrastra(0, 2));  // 2 x 2 in 10 m2
  EXPECT_FALSE(fa.arrastra(0.5f, 3.5f)) << "4 + 6 do not fit in 10";
  EXPECT_EQ(fa.ed.textos(), std::vector<std::string>{area});
  EXPECT_TRUE(fa.sinLineaArrastre());

  // Away from the sides: no wall, no drag line, and the release says so.
  fa.ed.grabador().limpia();
  limpiaModificado();
  EXPECT_FALSE(fa.arrastra(2, 3, 2));
  EXPECT_EQ(f.MuroVentana, nullptr);
  ASSERT_EQ(fa.ed.textos().size(), 1u);
  EXPECT_EQ(fa.ed.textos()[0].rfind("Imposible situar la ventana.\nUna ventana se coloca pulsando sobre un lado", 0), 0u)
      << fa.ed.textos()[0];
  EXPECT_FALSE(modificado());
  EXPECT_TRUE(fa.sinLineaArrastre());

  // No glazing chosen: said, and the window is still placed.
  fa.ed.grabador().limpia();
  Defectos::DameInstancia()->VTIPO = "Ninguno";
  fa.ed.teclea(4, 1);
  Muro* este = f.MuroVentana;
  ASSERT_TRUE(este);
  EXPECT_FALSE(fa.sinLineaArrastre()) << "the press starts the drag line";
  EXPECT_TRUE(f.SueltaEnPunto(4, 2));
  EXPECT_EQ(este->NumeroHijos(), 1);
  EXPECT_EQ(fa.ed.textos(), std::vector<std::string>{"No ha definido un acristalamiento para la ventana"});
  Defectos::DameInstancia()->VTIPO = "Hueco1";

  // The west side holds an interior wall, the north one a ground-contact wall.
  fa.ed.grabador().limpia();
  auto* interior = fa.ed.obra.elemento<ParedInterior>(fa.espacio, "Interior", "ESPCO-V4");
  const std::string construccion = texto(interior, "Construcción");
  fa.ed.teclea(0, 2);
  EXPECT_EQ(f.MuroVentana, interior);
  EXPECT_EQ(interior->DameTipo(), 5);
  EXPECT_EQ(texto(interior, "Construcción"), construccion);
  f.SueltaEnPunto(0, 3);
  auto* terreno = fa.ed.obra.elemento<ParedContactoTerreno>(fa.espacio, "Terreno", "ESPCO-V3");
  fa.ed.grabador().limpia();
  EXPECT_FALSE(fa.arrastra(0.5f, 5.5f, 4)) << "too large: the area comes first";
  EXPECT_EQ(fa.ed.textos(), std::vector<std::string>{area});
  fa.ed.grabador().limpia();
  EXPECT_FALSE(fa.arrastra(1, 2, 4));
  EXPECT_EQ(f.MuroVentana, terreno);
  EXPECT_EQ(fa.ed.textos(),
            std::vector<std::string>{"No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno"});
  EXPECT_EQ(terreno->NumeroHijos(), 0);
  EXPECT_TRUE(fa.sinLineaArrastre());
}

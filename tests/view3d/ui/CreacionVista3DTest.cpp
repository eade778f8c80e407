// Creating floors and spaces in the 3D editor, "Nuevo Elemento" and "Fin", the
// automatic slabs, the copy of a model floor's spaces and the walls of a floor.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include "EditorPrueba.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "editors/ui/TforVentanaPlanta.h"
#include "editors/ui/VistaPlanta.h"
#include "model/Muro.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"

using namespace pruebaseditor;

namespace {

// What the floor dialog is given and answers.
struct Dialogo {
  std::string nombre, cota = "0", multiplicador = "1", anterior = "Ninguna", igual = "Ninguna";
  bool espacioIgual = false, espaciosAnteriores = false, cancela = false;
  std::vector<std::string> cotas;  // the tops it was handed
};

void instala(TFormVisualizacion3D& f, Dialogo& d) {
  f.MuestraVistaPlanta = [&d](VistaPlanta& v) {
    v.CargaDatos();
    TforVentanaPlanta& w = *v.DameFormulario();
    if (w.referencia) d.cotas = *w.referencia;
    if (d.cancela) {
      v.PonCancelado(true);
      return;
    }
    if (!d.nombre.empty()) w.edtNombre->setText(QString::fromStdString(d.nombre));
    w.edtCota->setText(QString::fromStdString(d.cota));
    w.edMultiplicador->setText(QString::fromStdString(d.multiplicador));
    w.cbPlantaAnterior->setCurrentText(QString::fromStdString(d.anterior));
    w.cbPlanta->setCurrentText(QString::fromStdString(d.igual));
    w.cbEspIgualPlanta->setChecked(d.espacioIgual);
    w.cbEspacio->setChecked(d.espaciosAnteriores);
    v.Aceptar();
  };
}

std::vector<std::string> nombres(ObjetoBase* o) {
  std::vector<std::string> r;
  for (int i = 0; i < o->NumeroHijos(); ++i) r.push_back(o->DameHijo(i)->nombre);
  return r;
}

Muro* hijo(Espacio* e, int tipo, const std::string& origen) {
  for (int i = 0; i < e->NumeroHijos(); ++i)
    if (auto* m = dynamic_cast<Muro*>(e->DameHijo(i)); m && m->DameTipo() == tipo) {
      std::string o;
      m->DamePropiedad("Origen", o);
      if (origen.empty() || o == origen) return m;
    }
  return nullptr;
}

void cuadrado(Editor& ed, double x, double y, double lado) {
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {lado, 0.0}, {lado, lado}, {0.0, lado}}) ed.teclea(x + dx, y + dy);
}

}  // namespace

// A floor drawn by clicks, two spaces, "Fin", the walls and the automatic slabs, all from
// the view's buttons and menu items.
TEST(CreacionVista3D, PlantaYEspaciosPorPuntos) {
  Editor ed("creacion");
  TFormVisualizacion3D& f = *ed.forma;
  Dialogo d;
  d.nombre = "PB";
  instala(f, d);
  f.btnCrearPlanta->click();
  EXPECT_TRUE(f.ModoPlanta && f.ModoPoligono && f.btnCrearPlanta->isChecked());
  EXPECT_EQ(f.NombrePlantaActual, "PB");
  EXPECT_EQ(f.cbListaPlantas->currentText(), "PB");
  ASSERT_NE(f.PoligonoActual, nullptr);
  EXPECT_EQ(f.PoligonoActual->nombre.rfind("PB_Poligono", 0), 0u) << f.PoligonoActual->nombre;
  EXPECT_EQ(d.cotas, std::vector<std::string>{"0,000"}) << "no floor before it";
  // The floor's own vertices; the tool's second click finishes it.
  f.ModoPlanta = true;
  ed.teclea(0, 0);
  ed.teclea(10, 0);
  ed.teclea(10, 4);
  ed.teclea(0, 4);
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 4);
  f.btnCrearPlanta->click();
  EXPECT_FALSE(f.ModoPlanta || f.ModoPoligono || f.btnCrearPlanta->isChecked());
  EXPECT_EQ(f.PanelEstado0->text(), " ");
  auto* pb = dynamic_cast<Planta*>(ed.obra.edificio.BuscaPorNombre("PB"));
  ASSERT_NE(pb, nullptr);

  f.btnCrearEspacio->click();
  EXPECT_TRUE(f.ModoEspacio && f.ModoPoligono);
  EXPECT_EQ(f.PanelEstado0->text(), "Creando Espacio. Pulse el ratón sobre cada uno de los vértices del mismo");
  const std::string primero = f.NombreEspacioActual;
  EXPECT_EQ(primero.rfind("PB_E", 0), 0u) << primero;
  EXPECT_EQ(f.PoligonoActual->nombre.rfind(primero + "_Poligono", 0), 0u) << f.PoligonoActual->nombre;
  cuadrado(ed, 0, 0, 4);
  f.PopupDerecho->findChild<QAction*>("btnNuevoElemento")->trigger();
  const std::string segundo = f.NombreEspacioActual;
  EXPECT_NE(segundo, primero);
  // A clicked vertex is snapped onto the first space's corner.
  ed.teclea(4, 0);
  ed.teclea(10, 0);
  ed.teclea(10, 4);
  f.AnadeVerticeContorno(4.1f, 4.1f, false);
  EXPECT_DOUBLE_EQ(f.PoligonoActual->DameX(3), 4.0);
  f.PopupDerecho->findChild<QAction*>("btnFin")->trigger();
  EXPECT_FALSE(f.ModoEspacio || f.ModoPoligono || f.btnCrearEspacio->isChecked());
  for (QToolButton* b : {f.btnBorrar, f.btnPoliLinea, f.btnInsertarVertice}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(nombres(pb), (std::vector<std::string>{primero, segundo}));

  f.btnCrearMuros->click();
  auto* a = dynamic_cast<Espacio*>(pb->BuscaPorNombre(primero));
  auto* b = dynamic_cast<Espacio*>(pb->BuscaPorNombre(segundo));
  ASSERT_TRUE(a && b);
  EXPECT_NE(hijo(a, 3, ""), nullptr) << "exterior walls on the floor's outline";
  Muro* interior = hijo(a, 5, "");
  EXPECT_TRUE(interior || hijo(b, 5, "")) << "the shared side";
  f.btnForjadosA->click();
  for (Espacio* e : {a, b}) {
    Muro* suelo = e->DameSuelo();
    ASSERT_NE(suelo, nullptr) << e->nombre;
    EXPECT_EQ(suelo->DameTipo(), 6) << "a first floor at 0 lies on the ground";
  }
}

// Two clicks without drawing, a cancelled dialog, the tops handed to the dialog, a floor
// equal to another with its space, and "Fin" after a space of two vertices.
TEST(CreacionVista3D, CicloDeLaPlanta) {
  Editor ed("ciclo");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p0 = ed.planta("P0", 0, rectangulo(0, 0, 10, 10));
  p0->PonPropiedad("AlturaEspacios", std::string("3"));
  p0->PonPropiedad("Multiplicador", std::string("2"));
  Planta* p1 = ed.planta("P1", 6, rectangulo(0, 0, 10, 10), "P0");
  p1->PonPropiedad("AlturaEspacios", std::string("3"));
  for (const char* n : {"P0", "P1"}) f.cbListaPlantas->addItem(n);
  Dialogo d;
  instala(f, d);

  f.btnCrearPlanta->click();
  EXPECT_EQ(d.cotas, (std::vector<std::string>{"6", "9", "0,000"}));
  const std::string nueva = f.NombrePlantaActual;
  EXPECT_EQ(f.cbListaPlantas->count(), 3);
  f.btnCrearPlanta->click();
  EXPECT_EQ(ed.obra.edificio.BuscaPorNombre(nueva), nullptr) << "no vertex: the floor goes";
  EXPECT_EQ(f.cbListaPlantas->count(), 2);
  EXPECT_EQ(f.cbListaPlantas->currentIndex(), 0);
  EXPECT_EQ(f.NombrePlantaActual, "P0");

  d.cancela = true;
  f.btnCrearPlanta->click();
  EXPECT_EQ(ed.obra.edificio.NumeroHijos(), 2);
  EXPECT_FALSE(f.btnCrearPlanta->isChecked());
  EXPECT_EQ(f.PanelEstado0->text(), " ");

  // Equal to P0 with a space equal to the floor: its outline and the space at once.
  d = Dialogo{};
  d.nombre = "P2";
  d.cota = "9";
  d.anterior = "P1";
  d.igual = "P0";
  d.espacioIgual = true;
  f.btnCrearPlanta->click();
  auto* p2 = dynamic_cast<Planta*>(ed.obra.edificio.BuscaPorNombre("P2"));
  ASSERT_NE(p2, nullptr);
  EXPECT_FALSE(f.ModoPlanta);
  EXPECT_EQ(f.PoligonoActual->DameNumeroVertices(), 4) << "the model floor's outline";
  EXPECT_EQ(p2->NumeroHijos(), 1) << "the space equal to the floor";

  // A space left at two vertices is deleted by "Fin", and every tool ends.
  f.btnCrearEspacio->click();
  const std::string corto = f.NombreEspacioActual;
  ed.teclea(1, 1);
  ed.teclea(3, 1);
  f.PopupDerecho->findChild<QAction*>("btnFin")->trigger();
  EXPECT_EQ(p2->BuscaPorNombre(corto), nullptr);
  EXPECT_TRUE(f.NombreEspacioActual.empty());
  EXPECT_FALSE(f.ModoEspacio || f.ModoPoligono || f.ModoPlanta || f.ModoCubiertas);
  for (QToolButton* b : {f.btnCrearEspacio, f.btnCrearPlanta, f.btnPoliLinea}) EXPECT_FALSE(b->isChecked());
  for (QToolButton* b : {f.btnBorrar, f.btnPoliLinea, f.btnInsertarVertice}) EXPECT_FALSE(b->isEnabled());

  // A space while the floor is drawn is refused.
  d = Dialogo{};
  f.btnCrearPlanta->click();
  ed.grabador().limpia();
  f.btnCrearEspacio->click();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Termine de crear la Planta antes de crear un nuevo Espacio"});
  EXPECT_FALSE(f.ModoEspacio || f.btnCrearEspacio->isChecked());
}

// The automatic slabs: adiabatic slabs between multiplied floors, ground or exterior
// floors without a floor below, refusals while drawing.
TEST(CreacionVista3D, ForjadosAutomaticos) {
  Editor ed("automaticos");
  TFormVisualizacion3D& f = *ed.forma;
  Defectos* d = Defectos::DameInstancia();
  const std::string horizontal = d->PEConstruccionH;
  d->PEConstruccionH = "FH";
  Planta* p0 = ed.planta("P0", 0, rectangulo(0, 0, 10, 4));
  Planta* p1 = ed.planta("P1", 3, rectangulo(0, 0, 10, 4), "P0");
  p1->PonPropiedad("Multiplicador", std::string("2"));
  Espacio* a = ed.espacio(p0, "A", rectangulo(0, 0, 5, 4));
  Espacio* b = ed.espacio(p0, "B", rectangulo(5, 0, 5, 4));
  Espacio* c = ed.espacio(p1, "C", rectangulo(0, 0, 5, 4));
  Espacio* m = ed.espacio(p1, "M", rectangulo(5, 0, 5, 4));
  m->PonPropiedad("Multiplicado", 1);

  f.NombrePlantaActual = "P1";
  f.btnForjadosA->click();
  Muro* sc = c->DameSuelo();
  ASSERT_NE(sc, nullptr);
  std::string paramento, construccion;
  sc->DamePropiedad("TipoParamento", paramento);
  sc->DamePropiedad("Construcción", construccion);
  EXPECT_EQ(sc->DameTipo(), 5);
  EXPECT_EQ(paramento, "ADIABATICO");
  EXPECT_EQ(construccion, "FH");
  EXPECT_EQ(m->DameSuelo(), nullptr) << "a multiplied space gets nothing";
  for (Espacio* e : {a, b}) {
    Muro* t = e->DameTecho();
    ASSERT_NE(t, nullptr) << e->nombre;
    EXPECT_EQ(t->DameTipo(), 5);
  }
  int suelos = 0;
  for (int i = 0; i < c->NumeroHijos(); ++i)
    if (auto* x = dynamic_cast<Muro*>(c->DameHijo(i)); x && x->EsSuelo()) ++suelos;
  f.btnForjadosA->click();
  int otra = 0;
  for (int i = 0; i < c->NumeroHijos(); ++i)
    if (auto* x = dynamic_cast<Muro*>(c->DameHijo(i)); x && x->EsSuelo()) ++otra;
  EXPECT_EQ(suelos, 1);
  EXPECT_EQ(otra, 1) << "a second run makes no second floor";

  // Without a floor below: ground at 0, outdoor air above it.
  f.NombrePlantaActual = "P0";
  f.btnForjadosA->click();
  ASSERT_NE(a->DameSuelo(), nullptr);
  EXPECT_EQ(a->DameSuelo()->DameTipo(), 6);
  p0->PonPropiedad("Z", std::string("3"));
  p0->Dibuja3D();
  for (Espacio* e : {a, b}) e->Dibuja3D();
  f.btnForjadosA->click();
  ASSERT_NE(a->DameSuelo(), nullptr);
  EXPECT_EQ(a->DameSuelo()->DameTipo(), 3);

  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  f.btnCrearPlanta->setChecked(true);
  ed.grabador().limpia();
  f.btnForjadosA->click();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Termine de crear el Piso antes de crear Losas"});
  f.btnCrearPlanta->setChecked(false);
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  d->PEConstruccionH = horizontal;
}

// The spaces of a model floor: outlines, side walls on their whole side number with the
// windows of the exterior ones, no floors or ceilings, a multiplied space without walls.
TEST(CreacionVista3D, EspaciosDeLaPlantaModelo) {
  Editor ed("modelo");
  TFormVisualizacion3D& f = *ed.forma;
  // A floor of 124 sides, so that side 123 exists.
  Vertices circulo;
  for (int i = 0; i < 124; ++i)
    circulo.push_back({20 * std::cos(2 * M_PI * i / 124), 20 * std::sin(2 * M_PI * i / 124)});
  Planta* p0 = ed.planta("P0", 0, circulo);
  Espacio* s0 = ed.espacio(p0, "S0", circulo);
  Espacio* s1 = ed.espacio(p0, "S1", rectangulo(30, 0, 2, 2));
  s1->PonPropiedad("Multiplicado", 1);
  auto* w12 = ed.obra.elemento<ParedExterior>(s0, "W12", "ESPCO-V12", {{"Construcción", "MuroX"}});
  for (int k = 0; k < 2; ++k) {
    auto* v = new Ventana("V" + std::to_string(k));
    w12->AnadeHijo(v);
    v->PonPropiedad("Anchura", std::string("0.2"));
    v->PonPropiedad("Altura", std::string("0.5"));
  }
  ed.obra.elemento<ParedExterior>(s0, "W123", "ESPCO-V123");
  ed.obra.solera(s0, "SUELO0", "Solera");
  ed.obra.elemento<ParedExterior>(s1, "W1", "ESPCO-V1");

  Dialogo d;
  d.nombre = "P1";
  d.cota = "3";
  d.anterior = "P0";
  d.igual = "P0";
  d.espaciosAnteriores = true;
  instala(f, d);
  f.cbListaPlantas->addItem("P0");
  f.btnCrearPlanta->click();
  auto* p1 = dynamic_cast<Planta*>(ed.obra.edificio.BuscaPorNombre("P1"));
  ASSERT_NE(p1, nullptr);
  ASSERT_EQ(p1->NumeroHijos(), 2);
  auto* c0 = dynamic_cast<Espacio*>(p1->DameHijo(0));
  auto* c1 = dynamic_cast<Espacio*>(p1->DameHijo(1));
  ASSERT_TRUE(c0 && c1);
  EXPECT_EQ(c0->nombre.rfind("P1_E", 0), 0u);
  EXPECT_EQ(c0->poligono.rfind(c0->nombre + "_Poligono", 0), 0u) << c0->poligono;
  EXPECT_EQ(c0->DameNumeroPuntos(), 124);
  Muro* lado12 = hijo(c0, 3, "ESPCO-V12");
  ASSERT_NE(lado12, nullptr);
  std::string construccion;
  lado12->DamePropiedad("Construcción", construccion);
  EXPECT_EQ(construccion, "MuroX");
  ASSERT_EQ(lado12->NumeroHijos(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lado12->DameHijo(i)->nombre.rfind(lado12->nombre + "_V", 0), 0u);
  EXPECT_NE(hijo(c0, 3, "ESPCO-V123"), nullptr) << "the whole side number";
  // The floor comes from the automatic slabs over P0, not from the copy of SUELO0.
  for (int i = 0; i < c0->NumeroHijos(); ++i) EXPECT_NE(c0->DameHijo(i)->nombre, "SUELO0");
  EXPECT_EQ(hijo(c1, 3, ""), nullptr) << "a multiplied space is copied without walls";
}

// The walls of a floor: a multiplied space gets none; a space of two vertices leaves the
// floor and the current space's name with it.
TEST(CreacionVista3D, MurosDeLaPlanta) {
  Editor ed("muros");
  TFormVisualizacion3D& f = *ed.forma;
  Planta* p0 = ed.planta("P0", 0, rectangulo(0, 0, 15, 4));
  Espacio* a = ed.espacio(p0, "A", rectangulo(0, 0, 5, 4));
  Espacio* b = ed.espacio(p0, "B", rectangulo(5, 0, 5, 4));
  Espacio* c = ed.espacio(p0, "C", rectangulo(10, 0, 5, 4));
  ed.espacio(p0, "D", {{1, 1}, {2, 1}});
  b->PonPropiedad("Multiplicado", 1);
  f.NombrePlantaActual = "P0";
  f.NombreEspacioActual = "D";
  f.btnCrearMuros->click();
  EXPECT_EQ(p0->BuscaPorNombre("D"), nullptr);
  EXPECT_TRUE(f.NombreEspacioActual.empty());
  EXPECT_EQ(b->NumeroHijos(), 0);
  EXPECT_NE(hijo(a, 3, ""), nullptr);
  EXPECT_NE(hijo(c, 3, ""), nullptr);
  EXPECT_TRUE(hijo(a, 5, "") || hijo(c, 5, "")) << "walls towards the multiplied space";
  ed.grabador().limpia();
  f.NombrePlantaActual.clear();
  f.btnCrearMuros->click();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"Debe seleccionar una planta para crear los cerramientos"});
}

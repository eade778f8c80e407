// The dividing polyline: its AUX-LINE block, its list, the points it takes and refuses,
// how the ends of its newest segment snap onto the floor, lines and other polylines, its
// geometric queries and what it asks the panel to draw.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/Defectos.h"
#include "core/LeerBDL.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/PanelVista3D.h"
#include "model/PoliLinea.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"

using namespace pruebasedificio;

namespace {

// The table test compares this word for word with the last recorded message, so it has to match
// the text PoliLinea reports.
const std::string kCoincidentes = "No se pueden definir puntos coincidentes";

// A panel that records the figures it is asked for.
class PanelPoli : public PanelVista3D {
 public:
  // Filled by position as {p, e, rt, re, l, d, c}, which is not the parameter order of
  // CreaPoliTubo. Reordering these fields would swap the two point lists or the two radii without
  // a compile error.
  struct Figura {
    std::vector<Punto3D> puntos, esferas;
    double radioTubo = 0, radioEsferas = 0;
    int lados = 0, divisiones = 0;
    Color color;
  };
  Actor CreaTuboConEsferas(const Punto3D&, const Punto3D&, double, int, double, int, Color) override { return 0; }
  void RehaceTuboConEsferas(Actor, const Punto3D&, const Punto3D&, double, int, double, int, Color) override {}
  Actor CreaPoliTubo(const std::vector<Punto3D>& p, double rt, int l, const std::vector<Punto3D>& e, double re, int d,
                     Color c) override {
    figuras.push_back({p, e, rt, re, l, d, c});
    // The handle is the 1-based position of the figure, so the first polyline drawn is actor 1 and
    // its redrawing actor 2. It never clashes with the 0 the other creators return.
    return static_cast<Actor>(figuras.size());
  }
  void RehacePoliTubo(Actor, const std::vector<Punto3D>& p, double rt, int l, const std::vector<Punto3D>& e,
                      double re, int d, Color c) override {
    // Kept apart from figuras, so a test can tell an actor rebuilt in place from a newly created
    // one.
    rehechas.push_back({p, e, rt, re, l, d, c});
  }
  Actor CreaEsfera(const Punto3D&, double, int, Color) override { return 0; }
  void CreaContorno(const std::vector<Punto3D>&, Color, double, Color, Actor&, Actor&) override {}
  void AnadeActor(Actor a) override { dentro.push_back(a); }
  // Removes every copy of the handle, whereas AnadeActor appends without looking for one already
  // there. An actor added twice therefore shows up as a larger dentro.
  void QuitaActor(Actor a) override { std::erase(dentro, a); }
  void LiberaActor(Actor a) override { liberados.push_back(a); }
  void ReiniciaRecorteCamara() override {}
  void Renderiza() override { ++renders; }
  std::vector<Figura> figuras, rehechas;
  std::vector<Actor> dentro, liberados;
  int renders = 0;
};

// Two floors: P1 the 10 x 10 square, P2 above it with P1 as its previous floor.
struct Plantas {
  // First member, so it is built before the constructor body runs and is destroyed last, after the
  // lists, the building and the defaults have been released.
  Entorno entorno{"polilinea"};
  Edificio* edificio;
  bdPoliLineas* lista;
  Plantas() {
    Defectos::DameInstancia()->Inicializa();
    RadioSeleccion::Restablece();
    Linea::Registra();
    edificio = Edificio::DameInstancia("Edificio");
    Entorno::poligono("P1_Pol", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Entorno::poligono("P2_Pol", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // P1 has to go in first: it becomes child 0, which ConsultasGeometricas relies on, and P2
    // refers to it by name as its previous floor.
    for (const char* n : {"P1", "P2"}) {
      auto* p = new PlantaDoble(n);
      p->textos["Poligono"] = std::string(n) + "_Pol";
      p->textos["PlantaAnterior"] = n == std::string("P1") ? "Ninguna" : "P1";
      edificio->AnadeHijo(p);
    }
    lista = bdPoliLineas::DameInstancia();
  }
  ~Plantas() {
    // The lists go first, then the building, and last the defaults, which were the first thing set
    // up. These are shared instances, so whatever stayed behind would reach the next test.
    bdPoliLineas::DameInstancia()->Libera();
    bdLineas::DameInstancia()->Libera();
    Edificio::Libera();
    Defectos::Libera();
  }
  // CreaHijo returns the new child's name, not a pointer, hence the lookup. The owner floor is set
  // before any point is added because AnadePunto depends on it: with an empty owner a snapped
  // point is dropped.
  PoliLinea* nueva(const std::string& planta) {
    auto* p = dynamic_cast<PoliLinea*>(lista->BuscaPorNombre(lista->CreaHijo("PoliLinea", PoliLinea::kTipo)));
    p->plantaPropietaria = planta;
    return p;
  }
  Linea* linea(const std::string& planta, Punto3D a, Punto3D b) {
    bdLineas* l = bdLineas::DameInstancia();
    auto* r = dynamic_cast<Linea*>(l->BuscaPorNombre(l->CreaHijo("L", Linea::kTipo)));
    r->OWNERF = planta;
    r->p0 = a;
    r->p1 = b;
    return r;
  }
};

}  // namespace

TEST(PoliLinea, BloqueAuxLineYSuLectura) {
  Entorno entorno("polilinea_bloque");
  PoliLinea p("PoliLinea1");
  EXPECT_EQ(p.DameTipo(), 37);
  // Three points on purpose: the block holds only the first and the last, so (4, 5, 3) must not
  // appear in the text. The values are exact in binary, which keeps the six printed decimals free
  // of rounding.
  p.PonPuntos({{1.5f, 2.25f, 3}, {4, 5, 3}, {7.125f, -8, 3}});
  p.plantaPropietaria = "P1";
  std::ostringstream s;
  p.EscribeBDL(s);
  EXPECT_EQ(s.str(),
            "\"PoliLinea1\" = AUX-LINE\n"
            "           TYPE = 37\n"
            "           X0   = 1.500000\n"
            "           Y0   = 2.250000\n"
            "           Z0   = 3.000000\n"
            "           X1   = 7.125000\n"
            "           Y1   = -8.000000\n"
            "           Z1   = 3.000000\n"
            "           OWNERF = \"P1\"\n"
            "           OWNERS = \"\"\n"
            "           ..\n");

  // Read into a polyline of two points: the ends and owners change, the count and the
  // kind do not, and it is closed.
  PoliLinea q("Q");
  q.PonPuntos({{0, 0, 0}, {1, 1, 0}});
  // This property ends up in tipoLinea and is separate from DameTipo. The block below says TYPE =
  // 5, and neither value may change on reading: tipoLinea stays 1 and DameTipo stays 37.
  q.PonPropiedad("Tipo", 1);
  const std::string bloque =
      "\"Q\" = AUX-LINE\n TYPE = 5\n X0   = 1.5\n Y0   = 2\n Z0   = 3\n X1   = 4\n Y1   = 5\n Z1   = 6\n"
      " OWNERF = \"P2\"\n OWNERS = \"S1\"\n ..\n";
  const LeerBDL texto = LeerBDL::DesdeTexto(bloque);
  bool encontrado = false;
  // The name is looked up with its quotation marks, as it stands in the block.
  LeerBDL lector = LeerBDL::LeerBDLBloqueConDefectos(texto, "AUX-LINE", "\"Q\"", encontrado);
  ASSERT_TRUE(encontrado);
  q.LeeBDL(lector);
  float v = 0;
  const std::pair<const char*, float> esperados[] = {{"X0", 1.5f}, {"Y0", 2}, {"Z0", 3}, {"X1", 4}, {"Y1", 5}, {"Z1", 6}};
  for (const auto& [clave, valor] : esperados) {
    // Neighbouring expected values differ and none is 0, so a key that left v untouched would fail
    // here instead of passing on the previous value.
    q.DamePropiedad(clave, v);
    EXPECT_FLOAT_EQ(v, valor) << clave;
  }
  EXPECT_EQ(q.plantaPropietaria, "P2");
  EXPECT_EQ(q.espacioPropietario, "S1");
  EXPECT_FALSE(q.abierta);
  EXPECT_EQ(q.numeroPuntos, 2);
  EXPECT_EQ(q.DameTipo(), 37);
  EXPECT_EQ(q.tipoLinea, 1);
}

TEST(PoliLinea, ListaDeUsuario) {
  bdPoliLineas* lista = bdPoliLineas::DameInstancia();
  std::string nombre;
  lista->DamePropiedad("Nombre", nombre);
  EXPECT_EQ(nombre, "ListaPoliUsuario");
  const std::string a = lista->CreaHijo("PoliLinea", PoliLinea::kTipo);
  const std::string b = lista->CreaHijo("PoliLinea", PoliLinea::kTipo);
  EXPECT_NE(a, b);
  ASSERT_NE(dynamic_cast<PoliLinea*>(lista->BuscaPorNombre(a)), nullptr);
  lista->Libera();
  // Checked before the next line, because DameInstancia makes a new, empty list and Existente
  // would then no longer be null.
  EXPECT_EQ(bdPoliLineas::Existente(), nullptr);
  EXPECT_EQ(bdPoliLineas::DameInstancia()->NumeroHijos(), 0);
  bdPoliLineas::DameInstancia()->Libera();
}

// The points taken and refused, and when the polyline is complete (R = 0.5).
TEST(PoliLinea, AnadePuntoYAjustes) {
  Plantas casa;
  struct Paso {
    float x, y;
    // How the point was picked, as passed to AnadePunto: 0 a free point, 1 one snapped to the
    // floor, 2 the end of an auxiliary line.
    int tipo;
    bool completa;
  };
  struct Caso {
    const char* que;
    const char* planta;
    std::vector<Paso> pasos;
    Punto3D fin;  // the last point after the steps
    int numero;
    bool abierta;
    bool mensaje;
  };
  // A snapped end slides along its own segment instead of dropping squarely onto the side. From
  // (5, 5) towards (5.2, 9.8) the line meets y = 10 at x = 5 + 0.2 * 5 / 4.8 = 5.20833. Completion
  // and abierta are separate results: a vertex of the outline completes and closes, while a side
  // completes and leaves the polyline open.
  const Caso casos[] = {
      {"the first point, snapped, never completes", "P1", {{5, 0, 1, false}}, {5, 0, 0}, 1, true, false},
      {"a point 0.3 m from the first is refused", "P1", {{5, 5, 0, false}, {5.3f, 5, 0, false}}, {5, 5, 0}, 1, true,
       true},
      {"a vertex of the outline completes at once", "P1", {{5, 5, 0, false}, {10, 10, 1, true}}, {10, 10, 0}, 2, false,
       false},
      {"an auxiliary line's end keeps it open", "P1", {{5, 5, 0, false}, {7, 7, 2, false}}, {7, 7, 0}, 2, true, false},
      {"a snapped point without a floor is dropped", "", {{5, 5, 0, false}, {7, 7, 1, false}}, {5, 5, 0}, 1, true,
       false},
      {"a free end near a side goes onto it and completes", "P1", {{5, 5, 0, false}, {5.2f, 9.8f, 0, true}},
       {5.2083335f, 10, 0}, 2, true, false},
      {"a free end inside, near nothing, stays", "P1", {{5, 5, 0, false}, {6, 6, 0, false}}, {6, 6, 0}, 2, true, false},
      {"a segment parallel to the side it nears is not snapped", "P1", {{1, 9.8f, 0, false}, {3, 9.8f, 0, false}},
       {3, 9.8f, 0}, 2, true, false},
  };
  for (const Caso& c : casos) {
    casa.entorno.grabador.limpia();
    PoliLinea* p = casa.nueva(c.planta);
    for (const Paso& paso : c.pasos) EXPECT_EQ(p->AnadePunto(paso.x, paso.y, 0, paso.tipo), paso.completa) << c.que;
    EXPECT_EQ(p->numeroPuntos, c.numero) << c.que;
    // The end is held twice, in the point list and in ultimoPunto, and a snap has to move both.
    const Punto3D u = p->DamePunto(p->numeroPuntos - 1);
    EXPECT_NEAR(u.x, c.fin.x, 1e-4) << c.que;
    EXPECT_NEAR(u.y, c.fin.y, 1e-4) << c.que;
    if (p->numeroPuntos > 1) {
      EXPECT_NEAR(p->ultimoPunto.x, c.fin.x, 1e-4) << c.que;
      EXPECT_NEAR(p->ultimoPunto.y, c.fin.y, 1e-4) << c.que;
    }
    EXPECT_EQ(p->abierta, c.abierta) << c.que;
    const auto& ms = casa.entorno.grabador.mensajes;
    EXPECT_EQ(!ms.empty() && ms.back().texto == kCoincidentes, c.mensaje) << c.que;
    // QuitaHijo only detaches, so the test deletes the polyline itself. Left in the list, it could
    // attract the ends of the next cases, since polylines of the same floor snap to each other.
    casa.lista->QuitaHijo(p);
    delete p;
  }
}

// Lines and polylines of the floor and of the floor below as the newest segment's ends.
TEST(PoliLinea, AjusteALineasYOtrasPoliLineas) {
  Plantas casa;
  casa.linea("P1", {0, 5, 0}, {10, 5, 0});
  // On P2 the end near the floor below's line moves onto it and the polyline goes on.
  PoliLinea* p = casa.nueva("P2");
  // The points are at z = 3 and the line at z = 0, so the snap has to be judged in plan: 0.2 m
  // apart there, but over 3 m in space.
  p->AnadePunto(2, 2, 3, 0);
  EXPECT_FALSE(p->AnadePunto(2, 4.8f, 3, 0));
  EXPECT_NEAR(p->ultimoPunto.y, 5, 1e-5);
  EXPECT_EQ(p->tipoFin, 0);
  EXPECT_TRUE(p->abierta);
  // On P1 the same line is its own: the end moves and the polyline is complete.
  PoliLinea* q = casa.nueva("P1");
  q->AnadePunto(3, 2, 0, 0);
  // This end overshoots the line by 0.2 m and is drawn back to y = 5; the one on P2 fell short of
  // it.
  EXPECT_TRUE(q->AnadePunto(3, 5.2f, 0, 0));
  EXPECT_NEAR(q->ultimoPunto.y, 5, 1e-5);
  EXPECT_EQ(q->tipoFin, 2);
  // A start near another polyline of the floor moves onto that polyline's segment.
  PoliLinea* r = casa.nueva("P1");
  // Depends on q still being in the list, running along x = 3 from y = 2 to y = 5. The start is
  // 0.2 m from it and slides along y = 3 to x = 3, while the end at (7, 3) is 2 m or more from
  // everything on the floor.
  r->AnadePunto(3.2f, 3, 0, 0);
  r->AnadePunto(7, 3, 0, 0);
  EXPECT_EQ(r->tipoInicio, 2);
  EXPECT_NEAR(r->primerPunto.x, 3, 1e-5);
}

TEST(PoliLinea, ConsultasGeometricas) {
  Plantas casa;
  PoliLinea* p = casa.nueva("P1");
  p->PonPuntos({{0, 0, 0}, {4, 4, 0}});
  Punto3D a, b;
  // Measured across the diagonal, the point is (2.424 - 1.576) / sqrt(2), about 0.5996, away and
  // is accepted. On the horizontal segment below, 0.6 is refused and 0.4 accepted.
  EXPECT_TRUE(p->BuscaTramoCercano({2.424f, 1.576f, 0}, a, b));
  EXPECT_FLOAT_EQ(b.x, 4);
  p->PonPuntos({{0, 0, 0}, {4, 0, 0}});
  EXPECT_FALSE(p->BuscaTramoCercano({2, 0.6f, 0}, a, b));
  EXPECT_TRUE(p->BuscaTramoCercano({2, 0.4f, 0}, a, b));

  Punto3D I;
  p->PonPuntos({{0, 0, 0}, {4, 4, 0}});
  ASSERT_TRUE(IntersecaRectas(*p, {0, 2, 0}, {10, 2, 0}, I));
  EXPECT_FLOAT_EQ(I.x, 2);
  // A vertical line has no finite slope, so it needs its own check: y = x meets x = 3 at (3, 3).
  // The line after it, y = x + 1, is parallel to the polyline and gives no crossing.
  ASSERT_TRUE(IntersecaRectas(*p, {3, 0, 0}, {3, 9, 0}, I));
  EXPECT_FLOAT_EQ(I.y, 3);
  EXPECT_FALSE(IntersecaRectas(*p, {0, 1, 0}, {5, 6, 0}, I));

  // The first, the last, then the others.
  p->PonPuntos({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
  // About 0.32 m from (5, 0), the middle vertex, so the search has to go past both ends to find
  // it.
  const Punto3D* v = p->BuscaVerticeCercano(5.3f, 0.1f);
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(v->x, 5);
  EXPECT_EQ(p->BuscaVerticeCercano(2, 2), nullptr);

  auto* planta = casa.edificio->DameHijo(0);
  Entorno::poligono("S1_Pol", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  auto* s = new Espacio("S1");
  s->PonPropiedad("Poligono", "S1_Pol");
  planta->AnadeHijo(s);
  s->Dibuja3D();
  PoliLinea uno("U");
  uno.AnadePunto(5, 5, 0, 0);
  // A single point lies inside S1 but forms no segment, and the answer is null. The two-point
  // polyline below is found although both its ends lie on the outline of S1.
  EXPECT_EQ(uno.BuscaEspacioContenedor(planta), nullptr);
  p->PonPuntos({{0, 5, 0}, {10, 5, 0}});
  EXPECT_EQ(p->BuscaEspacioContenedor(planta), s);
}

// The 82nd point is refused with a message and nothing is written past the store.
TEST(PoliLinea, OchentaYUnPuntosComoMucho) {
  Plantas casa;
  PoliLinea* p = casa.nueva("P1");
  // Steps of 0.6 m stay above the 0.5 m at which a point is refused as coincident, and type 2
  // keeps the polyline from completing, so every call stores a point.
  for (int i = 0; i < PoliLinea::kMaxPuntos; ++i) p->AnadePunto(1, 0.6f * static_cast<float>(i), 0, 2);
  EXPECT_EQ(p->numeroPuntos, PoliLinea::kMaxPuntos);
  casa.entorno.grabador.limpia();
  // 8 m from the column of points at x = 1, so only the limit can refuse it, not the coincidence
  // check.
  EXPECT_FALSE(p->AnadePunto(9, 1, 0, 2));
  EXPECT_EQ(p->numeroPuntos, PoliLinea::kMaxPuntos);
  ASSERT_EQ(casa.entorno.grabador.mensajes.size(), 1u);
}

TEST(PoliLinea, Dibujo) {
  Plantas casa;
  Defectos::DameInstancia()->Radio = 0.2f;
  PanelPoli panel;
  PoliLinea* p = casa.nueva("P1");
  p->AnadePunto(1, 1, 0, 0);
  p->Dibuja(&panel);
  ASSERT_EQ(panel.figuras.size(), 1u);
  EXPECT_EQ(panel.figuras[0].esferas.size(), 1u);
  // The spheres follow the default radius: 0.99 * 0.2 = 0.198 here and 0.99 * 0.5 = 0.495 after
  // the change. The tube is compared as an exact double 0.1, which half of the float 0.2f would
  // not meet.
  EXPECT_NEAR(panel.figuras[0].radioEsferas, 0.198, 1e-6);
  EXPECT_DOUBLE_EQ(panel.figuras[0].radioTubo, 0.1);
  EXPECT_EQ(panel.figuras[0].lados, 6);
  EXPECT_EQ(panel.figuras[0].divisiones, 6);
  EXPECT_DOUBLE_EQ(panel.figuras[0].color.r, 0.729);
  p->AnadePunto(4, 1, 0, 0);
  p->PonPropiedad("Tipo", 1);
  p->Dibuja(&panel);
  ASSERT_EQ(panel.figuras.size(), 2u);
  EXPECT_EQ(panel.figuras[1].puntos.size(), 2u);
  EXPECT_EQ(panel.figuras[1].esferas.size(), 2u);
  EXPECT_DOUBLE_EQ(panel.figuras[1].color.g, 0.2);
  // Redrawing replaces the actor: the old one is freed and only the new one remains in the panel.
  EXPECT_EQ(panel.liberados, std::vector<PanelVista3D::Actor>{1});
  EXPECT_EQ(panel.dentro, std::vector<PanelVista3D::Actor>{2});
  // After the defaults changed the figure is rebuilt into the same actor.
  Defectos::DameInstancia()->Radio = 0.5f;
  casa.lista->ActualizaTodas(&panel);
  ASSERT_EQ(panel.rehechas.size(), 1u);
  EXPECT_NEAR(panel.rehechas[0].radioEsferas, 0.495, 1e-6);
  p->Oculta(&panel);
  EXPECT_TRUE(panel.dentro.empty());
  p->Muestra(&panel);
  EXPECT_EQ(panel.dentro.size(), 1u);
  // Destroying it takes it out of the panel.
  casa.lista->QuitaHijo(p);
  // Must happen while panel is alive, because the destructor removes the actor from it. The panel
  // is declared after casa and so is destroyed before the fixture releases its lists.
  delete p;
  EXPECT_TRUE(panel.dentro.empty());
}

/*
 * Checks auxiliary lines and the list that holds them: text blocks, nearness, snapping, splitting
 * at crossings and drawing. Each test builds a Lineas fixture and adds lines to the single list
 * given by bdLineas::DameInstancia, which the fixture releases when it goes. Tests that draw also
 * use a PanelGrabador, which logs calls and keeps track of the actors alive and those in the
 * scene. The panel must be declared before the fixture, since lines still drawn at the end take
 * their actors out of it when the list is released.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/AvisoCarga.h"
#include "core/Defectos.h"
#include "core/LeerBDL.h"
#include "model/Linea.h"
#include "model/PanelVista3D.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"

using namespace pruebasedificio;

namespace {

// A panel that records what it is asked; actors are numbered from 1.
class PanelGrabador : public PanelVista3D {
 public:
  // One record serves all the logged calls. The drawing calls fill it by position, so the order of
  // the fields must match their lists; whatever a call does not have is left at its default.
  struct Hecho {
    std::string que;
    Actor actor = 0;
    Punto3D a, b;
    double radio = 0, radioEsferas = 0;
    int lados = 0, divisiones = 0;
    Color color;
  };
  // A new actor is alive at once but enters the scene only through AnadeActor, so the two lists
  // can be checked separately.
  Actor CreaTuboConEsferas(const Punto3D& a, const Punto3D& b, double radioTubo, int lados, double radioEsferas,
                           int divisiones, Color color) override {
    hechos.push_back({"Tubo", ++ultimo, a, b, radioTubo, radioEsferas, lados, divisiones, color});
    vivos.push_back(ultimo);
    return ultimo;
  }
  // Keeps the actor's number and leaves vivos alone, which is how a redraw in place differs from
  // releasing and creating.
  void RehaceTuboConEsferas(Actor actor, const Punto3D& a, const Punto3D& b, double radioTubo, int lados,
                            double radioEsferas, int divisiones, Color color) override {
    hechos.push_back({"Rehace", actor, a, b, radioTubo, radioEsferas, lados, divisiones, color});
  }
  // Only the first point is logged. The test for an empty list is needed because front() on an
  // empty vector is undefined.
  Actor CreaPoliTubo(const std::vector<Punto3D>& puntos, double radioTubo, int lados, const std::vector<Punto3D>&,
                     double radioEsferas, int divisiones, Color color) override {
    hechos.push_back({"PoliTubo", ++ultimo, puntos.empty() ? Punto3D{} : puntos.front(), {}, radioTubo, radioEsferas,
                      lados, divisiones, color});
    vivos.push_back(ultimo);
    return ultimo;
  }
  void RehacePoliTubo(Actor, const std::vector<Punto3D>&, double, int, const std::vector<Punto3D>&, double, int,
                      Color) override {}
  Actor CreaEsfera(const Punto3D& centro, double radio, int divisiones, Color color) override {
    hechos.push_back({"Esfera", ++ultimo, centro, {}, radio, 0, 0, divisiones, color});
    vivos.push_back(ultimo);
    return ultimo;
  }
  // Hands out two numbers through the reference arguments but neither logs the call nor lists them
  // as alive, so contours do not show in the checks on vivos.
  void CreaContorno(const std::vector<Punto3D>&, Color, double, Color, Actor& relleno, Actor& lineas) override {
    relleno = ++ultimo;
    lineas = ++ultimo;
  }
  // Adds without looking for the actor first, so a line that added itself twice would appear twice
  // in enEscena.
  void AnadeActor(Actor a) override {
    anota("Anade", a);
    enEscena.push_back(a);
  }
  // Takes out every entry with this number and does nothing if there is none; the call is logged
  // in either case.
  void QuitaActor(Actor a) override {
    anota("Quita", a);
    std::erase(enEscena, a);
  }
  // Touches only vivos. An actor released without being taken out of the scene would remain in
  // enEscena, where a test can see it.
  void LiberaActor(Actor a) override {
    anota("Libera", a);
    std::erase(vivos, a);
  }
  void ReiniciaRecorteCamara() override { anota("Recorte"); }
  void Renderiza() override { anota("Renderiza"); }
  void anota(const std::string& que, Actor a = 0) {
    Hecho h;
    h.que = que;
    h.actor = a;
    hechos.push_back(h);
  }
  int cuenta(const std::string& que) const {
    int n = 0;
    for (const auto& h : hechos) n += h.que == que;
    return n;
  }
  std::vector<Hecho> hechos;
  std::vector<Actor> vivos, enEscena;
  // Incremented before use, so the first actor is 1 and 0 is left to mean that a line has none.
  // Numbers of released actors are not used again.
  Actor ultimo = 0;
};

struct Lineas {
  Entorno entorno;
  std::vector<std::pair<int, std::string>> avisos;
  explicit Lineas(const std::string& nombre) : entorno(nombre) {
    // The handler keeps the address of this fixture, so the destructor has to uninstall it before
    // avisos is destroyed.
    AvisoCarga::Instala([this](int tipo, const std::string& t) { avisos.emplace_back(tipo, t); });
    // The defaults are a shared instance and one test here changes Radio, so they are initialised
    // again for each fixture.
    Defectos::DameInstancia()->Inicializa();
  }
  ~Lineas() {
    // The destructor's body runs before the members are destroyed, so the lines are released while
    // the environment still exists.
    bdLineas::DameInstancia()->Libera();
    AvisoCarga::Instala(nullptr);
  }
  // Creates the line through the list and finds it again under the name the list returned, which
  // need not be the one asked for. The fields are then set directly and the line marked as
  // finished. The default floor puts lines together on "P1" unless a test says otherwise.
  static Linea* linea(const std::string& nombre, Punto3D a, Punto3D b, int tipo = 0, const std::string& planta = "P1") {
    bdLineas* lista = bdLineas::DameInstancia();
    const std::string dado = lista->CreaHijoConNombre(nombre, Linea::kTipo, false);
    auto* l = dynamic_cast<Linea*>(lista->BuscaPorNombre(dado));
    l->p0 = a;
    l->p1 = b;
    l->tipoLinea = tipo;
    l->OWNERF = planta;
    l->enCreacion = false;
    return l;
  }
  static LeerBDL lector(const std::string& texto) {
    const auto ruta = std::filesystem::path(SUITE_TEST_WORK) / "lineas.inp";
    std::filesystem::create_directories(ruta.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LeerBDL opens the file. Binary mode keeps the line ends as written.
    std::ofstream(ruta, std::ios::binary) << texto;
    return LeerBDL(ruta.string());
  }
};

// The tolerance of 1e-5 is wider than what a coordinate loses when written with six decimals.
void esperaPunto(const Punto3D& p, float x, float y, float z, const std::string& que) {
  EXPECT_NEAR(p.x, x, 1e-5) << que;
  EXPECT_NEAR(p.y, y, 1e-5) << que;
  EXPECT_NEAR(p.z, z, 1e-5) << que;
}

// The heading comes before the blocks and is written even when the list is empty.
const std::string kCabecera =
    "$ -----------------------------------\n$         Lineas Auxiliares\n$ -----------------------------------\n$\n";

}  // namespace

TEST(Linea, BlockRoundTripKeepsTypeEndsAndOwnersWithFreeEnds) {
  Lineas l("linea-bloque");
  Linea* a = Lineas::linea("L1", {1.5f, -2.25f, 3.0f}, {4.0f, 5.1234567f, 0.0f}, 1);
  a->OWNERS = "S1";
  // The block has no entry for the state of an end, so this one is lost on the way and reads back
  // as free.
  a->estado0 = Linea::EnPunto;
  std::ostringstream s;
  bdLineas::DameInstancia()->Escribe(s);
  const std::string escrito = s.str();
  EXPECT_EQ(escrito, kCabecera +
                         "\"L1\" = AUX-LINE\n"
                         "           TYPE = 1\n"
                         "           X0   = 1.500000\n"
                         "           Y0   = -2.250000\n"
                         "           Z0   = 3.000000\n"
                         "           X1   = 4.000000\n"
                         "           Y1   = 5.123456\n"  // the single-precision value, to six decimals
                         "           Z1   = 0.000000\n"
                         "           OWNERF = \"P1\"\n"
                         "           OWNERS = \"S1\"\n"
                         "           ..\n");

  // The list is asked for again after each release, since the next request gives a new one and an
  // old pointer would no longer serve.
  bdLineas::DameInstancia()->Libera();
  LeerBDL lector = Lineas::lector(escrito);
  bdLineas::DameInstancia()->Carga(lector);
  ASSERT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  auto* b = dynamic_cast<Linea*>(bdLineas::DameInstancia()->DameHijo(0));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->nombre, "L1");
  EXPECT_EQ(b->tipoLinea, 1);
  esperaPunto(b->p0, 1.5f, -2.25f, 3.0f, "start");
  esperaPunto(b->p1, 4.0f, 5.123456f, 0.0f, "end");
  EXPECT_EQ(b->OWNERF, "P1");
  EXPECT_EQ(b->OWNERS, "S1");
  EXPECT_EQ(b->estado0, Linea::Libre);
  EXPECT_EQ(b->estado1, Linea::Libre);
  EXPECT_FALSE(b->enCreacion);
  // Writing what was read gives the same text, so further saving and loading does not make the
  // coordinates drift.
  std::ostringstream otra;
  bdLineas::DameInstancia()->Escribe(otra);
  EXPECT_EQ(otra.str(), escrito);
}

TEST(Linea, LoadingGoesOnPastBadBlocksAndReadsDuplicatesUnderTheirNewName) {
  Lineas l("linea-carga");
  // Nothing in the description: an empty list, and the heading alone.
  LeerBDL vacio = Lineas::lector("$ nada\n");
  bdLineas::DameInstancia()->Carga(vacio);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 0);
  std::ostringstream s;
  bdLineas::DameInstancia()->Escribe(s);
  EXPECT_EQ(s.str(), kCabecera);

  // TYPE and X1 carry the number of the block, which shows where each line was read from. The
  // second block repeats the name "A", and the last has no closing "..", so it fails to load.
  LeerBDL lector = Lineas::lector(
      "\"A\" = AUX-LINE\n TYPE = 1\n X1 = 1\n ..\n"
      "\"A\" = AUX-LINE\n TYPE = 2\n X1 = 2\n ..\n"
      "\"B\" = AUX-LINE\n TYPE = 3\n X1 = 3\n ..\n"
      "\"C\" = AUX-LINE\n TYPE = 4\n X1 = 4\n");
  bdLineas* lista = bdLineas::DameInstancia();
  lista->Carga(lector);
  ASSERT_EQ(lista->NumeroHijos(), 3);
  std::vector<int> tipos;
  for (int i = 0; i < 3; ++i) tipos.push_back(dynamic_cast<Linea*>(lista->DameHijo(i))->tipoLinea);
  EXPECT_EQ(tipos, (std::vector<int>{1, 2, 3}));  // text order; the second "A" read from its own block
  EXPECT_EQ(lista->DameHijo(0)->nombre, "A");
  EXPECT_NE(lista->DameHijo(1)->nombre, "A");
  EXPECT_EQ(lista->DameHijo(2)->nombre, "B");
  ASSERT_EQ(l.avisos.size(), 1u);
  EXPECT_EQ(l.avisos[0], std::make_pair(30, std::string("C no se ha podido cargar.")));

  // Released, the next request gives a new, empty list.
  lista->Libera();
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 0);
}

TEST(Linea, NearnessAndEndSearchInPlan) {
  Lineas l("linea-cerca");
  // Because the squared distance is compared with 0.5, the real limit is about 0.707. For the
  // first two cases 0.98 / sqrt(2) = 0.693 squares to 0.48, which is near, and 1.02 / sqrt(2) =
  // 0.721 squares to 0.52, which is not.
  RadioSeleccion::Pon(0.5);
  Linea* diagonal = Lineas::linea("D", {0, 0, 0}, {10, 10, 0});
  Linea* recta = Lineas::linea("R", {0, 0, 0}, {10, 0, 0});
  struct Caso {
    Linea* linea;
    Punto3D p;
    bool cerca;
  };
  // In the last case the height decides: 0.3 and 0.7 give 0.09 + 0.49 = 0.58, over the limit,
  // while in plan alone 0.09 would pass.
  const std::vector<Caso> casos = {
      {diagonal, {5.49f, 4.51f, 0}, true},    // 0.69 from the line: squared below the radius itself
      {diagonal, {5.51f, 4.49f, 0}, false},   // 0.72
      {recta, {5.0f, 0.45f, 0}, true},
      {recta, {5.0f, 0.6f, 0}, false},        // 0.36 < 0.5 but outside the widened box
      {recta, {10.4f, 0.0f, 0}, true},        // 4% past the end
      {recta, {11.05f, 0.0f, 0}, false},      // more than 10% past the end
      {recta, {5.0f, 0.3f, 0.7f}, false},     // the point's own height counts
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.linea->EstaCerca(c.p), c.cerca) << c.linea->nombre << " " << c.p.x << "," << c.p.y << "," << c.p.z;

  // The result points at the line's own end, so addresses are compared and not coordinates. The
  // middle of the line is 5 from both ends and gives null.
  EXPECT_EQ(recta->BuscaExtremoCercano(0.3f, 0.3f), &recta->p0);
  EXPECT_EQ(recta->BuscaExtremoCercano(9.7f, -0.3f), &recta->p1);
  EXPECT_EQ(recta->BuscaExtremoCercano(5.0f, 0.0f), nullptr);

  // A line of no length is its start.
  Linea* punto = Lineas::linea("P", {1, 1, 0}, {1, 1, 0});
  // There is no direction to project on, so the distance to the start counts: 0.2, squared 0.04,
  // under 0.5.
  EXPECT_TRUE(punto->EstaCerca({1.2f, 1.0f, 0}));
}

TEST(Linea, SnappingMovesOnlyFreeEndsAndGivesThePlanCrossing) {
  Lineas l("linea-ajuste");
  // Marker radius 0.2: squared distances below it snap.
  Linea* v = Lineas::linea("V", {3.0f, 0.3f, 1.0f}, {3.0f, 5.0f, 1.0f});
  float p[2] = {0, 0};
  // The start is 0.3 from the target, squared 0.09, and drops onto it in plan while keeping its
  // own height of 1. The other end is 5 away and stays free.
  ASSERT_TRUE(v->AjustaExtremosALinea({0, 0, 0}, {10, 0, 0}, p));
  esperaPunto(v->p0, 3.0f, 0.0f, 1.0f, "snapped start");
  EXPECT_EQ(v->estado0, Linea::AjustadoALinea);
  EXPECT_EQ(v->estado1, Linea::Libre);
  EXPECT_FLOAT_EQ(p[0], 3.0f);
  EXPECT_FLOAT_EQ(p[1], 0.0f);

  Linea* fija = Lineas::linea("F", {2.0f, 1.3f, 0}, {6.0f, 5.3f, 0});
  // This end is also 0.3 above the target and would snap if it were free.
  fija->estado0 = Linea::EnPunto;
  ASSERT_TRUE(fija->AjustaExtremosALinea({0, 1, 0}, {10, 1, 0}, p));
  esperaPunto(fija->p0, 2.0f, 1.3f, 0.0f, "attached start stays");
  // The line follows y = x - 0.7, so it meets y = 1 at x = 1.7. That is before its start at x = 2:
  // the crossing is that of the lines extended, not of the segments.
  EXPECT_NEAR(p[0], 1.7f, 1e-5);
  EXPECT_NEAR(p[1], 1.0f, 1e-5);
  // Against a vertical line, and parallel lines.
  ASSERT_TRUE(fija->AjustaExtremosALinea({4, -3, 0}, {4, 3, 0}, p));
  // At x = 4 the same line gives y = 3.3, which is beyond the end of the target at y = 3.
  EXPECT_NEAR(p[0], 4.0f, 1e-5);
  EXPECT_NEAR(p[1], 3.3f, 1e-5);
  EXPECT_FALSE(fija->AjustaExtremosALinea({0, 0, 0}, {4, 4, 0}, p));
  // Both lines are vertical, the parallel case in which neither has a slope of y over x to
  // compare.
  EXPECT_FALSE(v->AjustaExtremosALinea({8, 0, 0}, {8, 1, 0}, p));
}

TEST(Linea, SplittingAtCrossings) {
  PanelGrabador panel;  // outlives the lines drawn into it
  Lineas l("linea-corte");
  Linea* a = Lineas::linea("A", {0, 0, 0}, {10, 0, 0});
  // A state different from the default, so that it can be followed to the new piece.
  a->estado1 = Linea::EnPunto;
  a->panel = &panel;
  Linea* b = Lineas::linea("B", {5, -5, 0}, {5, 5, 0});
  Lineas::linea("OtraPlanta", {7, -5, 0}, {7, 5, 0}, 0, "P2");
  Lineas::linea("OtroTipo", {8, -5, 0}, {8, 5, 0}, 1);
  Lineas::linea("Paralela", {0, 1, 0}, {10, 1, 0});
  Lineas::linea("Colineal", {11, 0, 0}, {12, 0, 0});
  Lineas::linea("DesdeSuInicio", {0, 0, 0}, {0, 5, 0});  // crosses at this line's start
  a->DivideEnIntersecciones();

  bdLineas* lista = bdLineas::DameInstancia();
  // Seven lines plus one piece, which is added at the end. Of the six others only B cuts A; the
  // rest differ in floor or type, never meet it, or touch it at its start.
  ASSERT_EQ(lista->NumeroHijos(), 8);
  auto* trozo = dynamic_cast<Linea*>(lista->DameHijo(7));
  esperaPunto(a->p0, 0, 0, 0, "A start");
  esperaPunto(a->p1, 5, 0, 0, "A cut");
  EXPECT_EQ(a->estado1, Linea::PuntoDeCorte);
  esperaPunto(trozo->p0, 5, 0, 0, "piece start");
  esperaPunto(trozo->p1, 10, 0, 0, "piece end");
  EXPECT_EQ(trozo->estado0, Linea::PuntoDeCorte);
  // The piece takes over the old end of A together with its state, and the two new ends at the
  // crossing are marked as cuts.
  EXPECT_EQ(trozo->estado1, Linea::EnPunto);
  EXPECT_EQ(trozo->OWNERF, "P1");
  EXPECT_TRUE(trozo->OWNERS.empty());
  EXPECT_FALSE(trozo->enCreacion);
  EXPECT_EQ(trozo->panel, &panel);
  EXPECT_NE(trozo->actor, 0);  // the piece is drawn; the cut line is left to its caller
  EXPECT_EQ(a->actor, 0);
  // Only the line that was asked to divide is cut, although the crossing is also in the middle of
  // B.
  esperaPunto(b->p0, 5, -5, 0, "B untouched");
  esperaPunto(b->p1, 5, 5, 0, "B untouched");

  // A crossing within 0.001 of this line's end makes no piece and stops the split: the
  // later crossing is not cut.
  Linea* c = Lineas::linea("C", {0, 20, 0}, {5.0005f, 20, 0});
  Lineas::linea("CruzaFinal", {5, 15, 0}, {5, 25, 0});
  // It comes after CruzaFinal in the list and meets C at x = 2, well inside, so it would make a
  // piece if the split went on.
  Lineas::linea("CruzaMedio", {2, 15, 0}, {2, 25, 0});
  // The lines of the first part reach no higher than y = 5, so they cannot cross C at y = 20.
  const int antes = lista->NumeroHijos();
  c->DivideEnIntersecciones();
  EXPECT_EQ(lista->NumeroHijos(), antes);
  esperaPunto(c->p1, 5.0005f, 20, 0, "C unchanged");
}

TEST(Linea, DrawingMarkersAndRemoval) {
  PanelGrabador panel;
  Lineas l("linea-3d");
  Linea* a = Lineas::linea("A", {0, 0, 0}, {1, 2, 3});
  a->Dibuja3D(&panel);
  ASSERT_EQ(panel.hechos.size(), 4u);
  // A reference into hechos, good only until the next panel call appends to the vector and may
  // move its contents.
  const auto& tubo = panel.hechos[0];
  EXPECT_EQ(tubo.que, "Tubo");
  EXPECT_DOUBLE_EQ(tubo.radio, 0.1);
  EXPECT_EQ(tubo.lados, 6);
  // The end spheres take 0.99 of the default Radio, 0.2 here. With Radio at 0.4, further down,
  // they grow to 0.396.
  EXPECT_NEAR(tubo.radioEsferas, 0.99 * 0.2, 1e-6);
  EXPECT_EQ(tubo.divisiones, 6);
  EXPECT_DOUBLE_EQ(tubo.color.g, 0.957);
  EXPECT_EQ(panel.hechos[1].que, "Anade");
  EXPECT_EQ(panel.hechos[2].que, "Recorte");
  EXPECT_EQ(panel.hechos[3].que, "Renderiza");

  // Drawn again: the old actor is released; a type-1 line is red.
  a->tipoLinea = 1;
  a->Dibuja3D(&panel);
  EXPECT_EQ(panel.vivos, (std::vector<int>{a->actor}));
  // A full draw ends with four records, tube, add, clipping and render, so the tube is the fourth
  // from the end.
  EXPECT_DOUBLE_EQ(panel.hechos[panel.hechos.size() - 4].color.g, 0.2);
  // Redrawn in place, without rendering.
  const int renders = panel.cuenta("Renderiza");
  a->Redibuja(&panel);
  EXPECT_EQ(panel.cuenta("Rehace"), 1);
  EXPECT_EQ(panel.cuenta("Renderiza"), renders);
  EXPECT_EQ(panel.enEscena, (std::vector<int>{a->actor}));
  a->OcultaEnEscena(&panel);
  EXPECT_TRUE(panel.enEscena.empty());
  // Shown twice on purpose: the panel would list the actor twice, so a size of 1 means the line
  // itself knows it is already there.
  a->MuestraEnEscena(&panel);
  a->MuestraEnEscena(&panel);
  EXPECT_EQ(panel.enEscena.size(), 1u);

  a->CreaMarcasExtremos(&panel, 0.5f);
  EXPECT_TRUE(a->marcasVisibles);
  // The line and one marker at each end.
  EXPECT_EQ(panel.enEscena.size(), 3u);
  EXPECT_DOUBLE_EQ(panel.hechos[panel.hechos.size() - 3].radio, 0.5);
  a->QuitaMarcasExtremos(&panel);
  EXPECT_FALSE(a->marcasVisibles);
  // Created again so that the deletion below has to remove the markers as well as the line.
  a->CreaMarcasExtremos(&panel, 0.5f);

  // Deleting the line takes everything out of the panel.
  bdLineas::DameInstancia()->QuitaHijo(a);
  EXPECT_TRUE(panel.enEscena.empty());
  EXPECT_TRUE(panel.vivos.empty());

  // The provisional sphere: pure red for type 1.
  Linea* b = Lineas::linea("B", {4, 4, 0}, {4, 4, 0}, 1);
  b->DibujaProvisional(&panel);
  // The provisional drawing leaves three records, with the sphere as the first of them.
  EXPECT_EQ(panel.hechos[panel.hechos.size() - 3].que, "Esfera");
  EXPECT_DOUBLE_EQ(panel.hechos[panel.hechos.size() - 3].color.g, 0.0);
  b->QuitaProvisional(&panel);
  EXPECT_EQ(b->actor, 0);
  EXPECT_TRUE(panel.vivos.empty());

  // Every line redrawn after the defaults changed.
  Linea* c = Lineas::linea("C", {0, 0, 0}, {1, 0, 0});
  c->Dibuja3D(&panel);
  Defectos::DameInstancia()->Radio = 0.4f;
  bdLineas::DameInstancia()->RedibujaTodas(&panel);
  // An add record has no sizes, so its sphere radius is the default 0; the redrawn tube is the
  // record before it.
  EXPECT_NEAR(panel.hechos.back().radioEsferas, 0, 1e-9);  // the last is the re-add
  EXPECT_NEAR(panel.hechos[panel.hechos.size() - 2].radioEsferas, 0.99 * 0.4, 1e-6);
  bdLineas::DameInstancia()->Libera();
  EXPECT_TRUE(panel.vivos.empty());
}

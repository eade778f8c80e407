// Partitions handed over by non-habitable spaces, slabs held twice, repeated elements
// and the slab sums behind a space's free height.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EntornoEdificio.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Ventana.h"

using namespace pruebasedificio;

namespace {

using Rect = std::vector<std::pair<double, double>>;

// The corners run from (x0, y0) along the bottom edge and round counter-clockwise. For rect(0, 0,
// 4, 4) side 2 is therefore the right edge, (4,0) to (4,4), and side 3 the top one, (4,4) to
// (0,4). The "ESPCO-V" numbers in the tests depend on this order.
Rect rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v;
  o.DamePropiedad(clave, v);
  return v;
}

// Starts from -1, so a call that leaves the value untouched is not mistaken for a plausible 0.
float real(ObjetoBase& o, const std::string& clave) {
  float v = -1.0f;
  o.DamePropiedad(clave, v);
  return v;
}

// A small building put together by each test. The helpers create floors, spaces and elements with
// new and hand them to their parent with AnadeHijo; nothing here deletes them.
struct Obra {
  // Declared first, so it is built before the building and destroyed after it.
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  explicit Obra(const std::string& nombre) : entorno(nombre) {
    // One outline, 200 by 200 around the origin, serves all the floors, so the spaces of these
    // tests lie well inside it.
    Entorno::poligono("PlantaP", rect(-100, -100, 100, 100));
    ParedExterior::Registra();
    ParedInterior::Registra();
  }
  // Floors differ only in name and Z. Spaces are 3 high, so floors at 0, 3 and 6 stack without a
  // gap and the top of one space meets the bottom of the next.
  PlantaDoble* planta(const std::string& nombre, float z) {
    auto* p = new PlantaDoble(nombre);
    p->textos["Poligono"] = "PlantaP";
    p->reales["Z"] = z;
    edificio.AnadeHijo(p);
    return p;
  }
  // The polygon is created before the space refers to it by name, and the space joins its floor
  // before Dibuja3D, which then runs with the parent in place.
  Espacio* espacio(PlantaDoble* planta, const std::string& nombre, const Rect& xy, const char* tipo) {
    Entorno::poligono(nombre + "P", xy);
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", nombre + "P");
    s->PonPropiedad("Altura", "3");
    s->PonPropiedad("TipoEspacio", tipo);
    planta->AnadeHijo(s);
    s->Dibuja3D();
    return s;
  }
  // The element joins its space first, then takes its properties in the order given, and its
  // geometry is calculated last, when "Origen" is already known. A property that a test sets
  // afterwards, such as "Inclinación", comes after that calculation.
  template <class Pared>
  Pared* elemento(Espacio* s, const std::string& nombre, std::vector<std::pair<std::string, std::string>> props) {
    auto* m = new Pared(nombre);
    s->AnadeHijo(m);
    for (const auto& [clave, valor] : props) m->PonPropiedad(clave, valor);
    m->CalculaGeometria();
    return m;
  }
  // Counts over everything recorded since the fixture was built, so a second call in the same test
  // includes the earlier messages.
  int mensajes(const std::string& parte) const {
    int n = 0;
    for (const auto& m : entorno.grabador.mensajes) n += m.texto.find(parte) != std::string::npos ? 1 : 0;
    return n;
  }
};

// Gives null for no interior wall and also for more than one, so a result that is not null proves
// there is exactly one. Children of other types are ignored.
ParedInterior* unicaInterior(Espacio& s) {
  ParedInterior* r = nullptr;
  int n = 0;
  for (int i = 0; i < s.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<ParedInterior*>(s.DameHijo(i))) r = p, ++n;
  return n == 1 ? r : nullptr;
}

constexpr const char* kNoHabitable = "No habitable";
constexpr const char* kAcondicionado = "Acondicionado";

}  // namespace

TEST(MurosVecinos, FloorOfANonHabitableSpaceGoesToTheHabitableOneBelow) {
  Obra obra("vecinos-forjado");
  Espacio* l = obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 6, 4), kAcondicionado);
  Espacio* s = obra.espacio(obra.planta("P1", 3), "S", rect(0, 0, 6, 4), kNoHabitable);
  auto* f = obra.elemento<ParedInterior>(s, "S_FI001", {{"Origen", "SUELO"}, {"Vecino", "L"}, {"Construcción", "Losa"}});
  // The vertices are copied before the hand-over because f leaves S there and is not used again.
  const std::vector<Punto3D> antes = f->DameCoordenadas()->DamePuntos();
  ASSERT_EQ(antes.size(), 4u);

  s->ActualizaMurosVecinos();
  EXPECT_EQ(s->NumeroHijos(), 0);
  ParedInterior* d = unicaInterior(*l);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DameNombre().rfind("L_FI", 0), 0u);
  EXPECT_EQ(texto(*d, "Vecino"), "S");
  EXPECT_EQ(texto(*d, "Construcción"), "Losa");
  EXPECT_TRUE(d->RequisitosMinimos);
  // The same vertices, the first kept, the others the other way round.
  ASSERT_EQ(d->puntos.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // The indices 0, 1, 2, 3 read 0, 3, 2, 1 of the old list. This reverses the winding, which
    // turns the slab round for the space on its other side.
    const Punto3D& esperado = antes[i == 0 ? 0 : 4 - i];
    EXPECT_FLOAT_EQ(d->puntos[i].x, esperado.x) << i;
    EXPECT_FLOAT_EQ(d->puntos[i].y, esperado.y) << i;
    EXPECT_FLOAT_EQ(d->puntos[i].z, esperado.z) << i;
  }
  // What was the floor of S is now the ceiling of L.
  EXPECT_TRUE(d->EsTecho());
  std::ostringstream bloque;
  d->EscribeBDL(bloque);
  EXPECT_NE(bloque.str().find("COMPROBAR-REQUISITOS-MINIMOS = YES"), std::string::npos) << bloque.str();
}

TEST(MurosVecinos, WallBetweenTwoNonHabitableSpacesStaysUnflagged) {
  Obra obra("vecinos-no-habitables");
  PlantaDoble* p = obra.planta("P0", 0);
  Espacio* a = obra.espacio(p, "A", rect(0, 0, 4, 4), kNoHabitable);
  obra.espacio(p, "B", rect(4, 0, 8, 4), kNoHabitable);
  auto* w = obra.elemento<ParedInterior>(a, "A_Med001", {{"Origen", "ESPCO-V2"}, {"Vecino", "B"}});
  // Set by hand, so that the check below proves the pass clears the flag and does not merely leave
  // it unset.
  w->RequisitosMinimos = true;
  // No space has the name "Nadie". The element is expected to stay in A, which gives the count of
  // two.
  obra.elemento<ParedInterior>(a, "A_Med002", {{"Origen", "ESPCO-V3"}, {"Vecino", "Nadie"}});
  a->ActualizaMurosVecinos();
  ASSERT_EQ(a->NumeroHijos(), 2);
  // The same object in the same place, not a copy that was put back.
  EXPECT_EQ(a->DameHijo(0), w);
  EXPECT_FALSE(w->RequisitosMinimos);
}

TEST(MurosVecinos, ContourWallMovesToTheNeighboursMatchingSideWithItsWindows) {
  Obra obra("vecinos-contorno");
  PlantaDoble* p = obra.planta("P0", 0);
  // S's side 2 runs (4,0)-(4,4); N's side 2 runs back from its vertex 1 (4,4) to (4,0).
  Espacio* s = obra.espacio(p, "S", rect(0, 0, 4, 4), kNoHabitable);
  Espacio* n = obra.espacio(p, "N", {{8, 4}, {4, 4}, {4, 0}, {8, 0}}, kAcondicionado);
  auto* w = obra.elemento<ParedInterior>(s, "S_Med001",
                                          {{"Origen", "ESPCO-V2"}, {"Vecino", "N"}, {"Construcción", "Tabique"}});
  w->PonPropiedad("TipoParamento", "ESTANDAR");
  Ventana::Registra();
  // CreaHijo returns the name the child received, and the lookup uses that instead of the one
  // asked for.
  const std::string puerta = w->CreaHijo("Puerta", Ventana::kTipo);
  ObjetoBase* v = w->BuscaPorNombre(puerta);
  ASSERT_NE(v, nullptr);
  v->PonPropiedad("X", "0.5");
  v->PonPropiedad("Anchura", "1");

  s->ActualizaMurosVecinos();
  EXPECT_EQ(s->NumeroHijos(), 0);
  ParedInterior* d = unicaInterior(*n);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DameNombre().rfind("N_PI", 0), 0u);
  EXPECT_EQ(texto(*d, "Origen"), "ESPCO-V2");
  EXPECT_EQ(texto(*d, "Vecino"), "S");
  EXPECT_EQ(texto(*d, "Construcción"), "Tabique");
  EXPECT_TRUE(d->RequisitosMinimos);
  // The window goes along with its wall. It began 0.5 from one end and is 1 wide, so from the
  // other end it begins at 4 - 0.5 - 1 = 2.5.
  ASSERT_EQ(d->NumeroHijos(), 1);
  // Measured now from the other end of the 4 m side.
  EXPECT_FLOAT_EQ(real(*d->DameHijo(0), "X"), 2.5f);
}

TEST(MurosVecinos, SideNumbersFollowTheNeighboursOutline) {
  Obra obra("vecinos-lado-4");
  PlantaDoble* p = obra.planta("P0", 0);
  Espacio* s = obra.espacio(p, "S", rect(0, 0, 4, 4), kNoHabitable);
  // N's side 4 runs from its vertex 3 (4,4) to vertex 0 (4,0): S's side 2 reversed.
  Espacio* n = obra.espacio(p, "N", {{4, 0}, {8, 0}, {8, 4}, {4, 4}}, kAcondicionado);
  obra.elemento<ParedInterior>(s, "S_Med001", {{"Origen", "ESPCO-V2"}, {"Vecino", "N"}});
  s->ActualizaMurosVecinos();
  ParedInterior* d = unicaInterior(*n);
  ASSERT_NE(d, nullptr);
  // Side 4 closes the outline, from the last vertex back to the first, so the search for the
  // matching side has to wrap round.
  EXPECT_EQ(texto(*d, "Origen"), "ESPCO-V4");
}

TEST(MurosVecinos, NoCommonVertexIsReported) {
  Obra obra("vecinos-sin-vertice");
  PlantaDoble* p = obra.planta("P0", 0);
  Espacio* s = obra.espacio(p, "S", rect(0, 0, 4, 4), kNoHabitable);
  obra.espacio(p, "N", rect(4, 4, 8, 8), kAcondicionado);  // shares only S's corner (4,4)
  // Side 2 ends at (4,4), which N has, but starts at (4,0), which N has not: the whole
  // hand-over stops there.
  auto* w2 = obra.elemento<ParedInterior>(s, "S_Med001", {{"Origen", "ESPCO-V2"}, {"Vecino", "N"}});
  auto* w3 = obra.elemento<ParedInterior>(s, "S_Med002", {{"Origen", "ESPCO-V3"}, {"Vecino", "N"}});
  // The failure on S_Med001 ends the pass before S_Med002 is reached, hence a single message and
  // both children still in S.
  s->ActualizaMurosVecinos();
  EXPECT_EQ(obra.mensajes("No hay vértice común entre los dos espacios"), 1);
  EXPECT_EQ(s->NumeroHijos(), 2);

  // Side 3 starts at (4,4) but its end (0,4) has no match: it stays, reported, and the
  // later elements are still handed over.
  s->QuitaHijo(w2);
  // It has no "Origen", so no vertices need matching. It comes after w3 in the list, and its
  // departure shows that the pass went on beyond the failure.
  obra.elemento<ParedInterior>(s, "S_Otro", {{"Vecino", "N"}, {"Anchura", "4"}});
  s->ActualizaMurosVecinos();
  // One message from each pass, not two from the second.
  EXPECT_EQ(obra.mensajes("No hay vértice común entre los dos espacios"), 2);
  ASSERT_EQ(s->NumeroHijos(), 1);
  EXPECT_EQ(s->DameHijo(0), w3);
}

TEST(MurosVecinos, InteriorFloorUnderANeighboursCeilingIsRemovedOnce) {
  Obra obra("vecinos-techo");
  Espacio* l = obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 6, 4), kAcondicionado);
  Espacio* s = obra.espacio(obra.planta("P1", 3), "S", rect(0, 0, 6, 4), kNoHabitable);
  obra.elemento<ParedInterior>(l, "L_FI001", {{"Origen", "TECHO"}, {"Vecino", "S"}});
  auto* f = obra.elemento<ParedInterior>(s, "S_FI001", {{"Origen", "SUELO"}, {"Vecino", "L"}});
  Ventana::Registra();
  f->CreaHijo("Lucernario", Ventana::kTipo);
  obra.elemento<ParedInterior>(s, "S_FI002", {{"Origen", "SUELO"}, {"Vecino", "Otro"}});
  // The slab is held twice, as the ceiling of L with neighbour S and as the floor of S with
  // neighbour L. S gives up its copy, skylight included, and L keeps its own. S_FI002 names a
  // different neighbour and stays.
  s->ActualizaVecinos();
  ASSERT_EQ(s->NumeroHijos(), 1);
  EXPECT_EQ(s->DameHijo(0)->DameNombre(), "S_FI002");
  EXPECT_EQ(l->NumeroHijos(), 1);
}

TEST(MurosVecinos, RepeatedVertexListsLeaveTheFirstElement) {
  Obra obra("vecinos-repetidos");
  Espacio* s = obra.espacio(obra.planta("P0", 0), "S", rect(0, 0, 4, 4), kAcondicionado);
  auto lado = [&](const std::string& nombre, const char* origen) {
    return obra.elemento<ParedExterior>(s, nombre, {{"Origen", origen}});
  };
  // B and D repeat the vertices of A with C in between, so repeats are found even when they are
  // not adjacent.
  auto* a = lado("A", "ESPCO-V1");
  lado("B", "ESPCO-V1");
  auto* c = lado("C", "ESPCO-V2");
  lado("D", "ESPCO-V1");
  // Same points a little apart, and the same points from another start.
  auto* e = obra.elemento<ParedExterior>(s, "E", {{"Origen", "ESPCO-V2"}});
  // Moving a single vertex by 0.002 is enough for E to count as different from C.
  e->DameCoordenadas()->AsignaPunto(2, e->DameCoordenadas()->DameX(2) + 0.002f, e->DameCoordenadas()->DameY(2),
                                    e->DameCoordenadas()->DameZ(2));
  auto* g = obra.elemento<ParedExterior>(s, "G", {{"Origen", "ESPCO-V2"}});
  {
    Coordenadas* k = g->DameCoordenadas();
    // This must be a copy: the loop overwrites vertex 0 first, and its last turn still needs the
    // old value of it.
    std::vector<Punto3D> p = k->DamePuntos();
    for (int i = 0; i < 4; ++i) k->AsignaPunto(i, p[(i + 1) % 4].x, p[(i + 1) % 4].y, p[(i + 1) % 4].z);
  }
  s->EmparejaMurosCoincidentes();
  // Six elements less B and D. G covers the same outline as C but starts one vertex later, so the
  // comparison goes vertex by vertex from the first.
  ASSERT_EQ(s->NumeroHijos(), 4);
  EXPECT_EQ(s->DameHijo(0), a);
  EXPECT_EQ(s->DameHijo(1), c);
  EXPECT_EQ(s->DameHijo(2), e);
  EXPECT_EQ(s->DameHijo(3), g);
}

TEST(AcumulaSuperficies, SlabsAboveGiveTheFreeHeight) {
  Obra obra("vecinos-acumula");
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  // Each closure has a single layer, so its total thickness is the one value given.
  auto cerramiento = [&](const std::string& nombre, const char* espesor) {
    auto* c = new Layers(nombre);
    c->PonLista("Espesores", ListaCadenas{espesor});
    lista->AnadeHijo(c);
  };
  cerramiento("Cubierta30", "0.3");
  cerramiento("Forjado25", "0.25");
  Espacio* l = obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 6, 4), kAcondicionado);
  Espacio* u = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 6, 4), kAcondicionado);
  // Solo lies clear of the others in plan and gets no slabs, which makes it the case without sums.
  Espacio* solo = obra.espacio(obra.planta("P2", 6), "Solo", rect(10, 0, 16, 4), kAcondicionado);
  obra.elemento<ParedExterior>(l, "L_FE001", {{"Origen", "TECHO"}, {"Construcción", "Cubierta30"}});
  obra.elemento<ParedInterior>(u, "U_FI001", {{"Origen", "SUELO"}, {"Construcción", "Forjado25"}, {"Vecino", "L"}});
  // A second slab of the same upper space counts once; a floor by its tilt counts too.
  auto* otro = obra.elemento<ParedInterior>(u, "U_FI002", {{"Construcción", "Forjado25"}, {"Vecino", "L"}});
  otro->PonPropiedad("Inclinación", "180");
  // A roof recognised by its tilt counts even without a known closure.
  auto* sinCerramiento = obra.elemento<ParedExterior>(u, "U_FE001", {{"Construcción", "Desconocido"}});
  sinCerramiento->PonPropiedad("Inclinación", "0");

  // The export's pass, space by space in building order.
  const std::vector<Espacio*> espacios = {l, u, solo};
  auto pasada = [&] {
    for (Espacio* e : espacios) e->AcumulaSuperficies();
  };
  // A loop of its own, because the slabs of one space can count in the sums of another: all are
  // cleared before the first one adds anything.
  for (Espacio* e : espacios) e->AcumulaSuperficies2();
  pasada();
  // The roof of L gives 0.3 and the floor of U 0.25, 0.55 in all over two slabs. The free height
  // loses their mean: 3 - 0.55 / 2 = 2.725.
  EXPECT_EQ(l->numeroForjados, 2);
  EXPECT_NEAR(l->espesorForjados[0], 0.55f, 1e-6);
  EXPECT_NEAR(std::stof(texto(*l, "AlturaEsp")), 3.0f - 0.275f, 1e-6);
  // The roof with the unknown closure is counted but adds no thickness, so the mean is 0 and the
  // height stays 3. Solo, with no slab counted, loses a fixed 0.25 instead.
  EXPECT_EQ(u->numeroForjados, 1);
  EXPECT_NEAR(std::stof(texto(*u, "AlturaEsp")), 3.0f, 1e-6);
  EXPECT_EQ(solo->numeroForjados, 0);
  EXPECT_NEAR(std::stof(texto(*solo, "AlturaEsp")), 3.0f - 0.25f, 1e-6);

  // The reset clears the sums for the next pass, which gives the same figures.
  for (Espacio* e : espacios) e->AcumulaSuperficies2();
  EXPECT_EQ(l->numeroForjados, 0);
  EXPECT_TRUE(l->forjadosSumados.empty());
  pasada();
  // Two again and not four, so the second pass began from zero.
  EXPECT_EQ(l->numeroForjados, 2);
  delete lista;
}

// Floor slabs and roofs cut from a space's outline by the spaces of the floors below
// and above.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntornoEdificio.h"
#include "core/Defectos.h"
#include "core/Version.h"
#include "model/AreaBooleana.h"
#include "model/Edificio.h"
#include "model/EscalaBooleana.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"

using namespace pruebasedificio;

namespace {

using Rect = std::vector<std::pair<double, double>>;

// Runs counter-clockwise from the lower-left corner, so areaConSigno gives a positive area for it
// as long as x0 < x1 and y0 < y1.
Rect rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// v starts empty, so a property that DamePropiedad leaves unwritten reads as an empty string
// instead of failing here.
std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v;
  o.DamePropiedad(clave, v);
  return v;
}

// A building of floors standing on one another, 3 m apart, with rectangular spaces.
struct Obra {
  // Members are destroyed in reverse order of declaration, so the building goes first, while the
  // scene recorder and the environment still exist. Keep this order when adding members.
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  // One large polygon, PlantaP, serves as the outline of every floor made by planta(). Just the
  // outdoor and interior wall classes are registered here; a test that expects ground-contact
  // slabs registers that class itself.
  explicit Obra(const std::string& nombre) : entorno(nombre) {
    Entorno::poligono("PlantaP", rect(-1000, -1000, 1000, 1000));
    ParedExterior::Registra();
    ParedInterior::Registra();
  }
  // z is the absolute level of the floor, not its height above the previous one. The floor becomes
  // a child of the building, and the returned pointer is for access, not for deleting.
  PlantaDoble* planta(const std::string& nombre, float z) {
    auto* p = new PlantaDoble(nombre);
    p->textos["Poligono"] = "PlantaP";
    p->textos["Nombre"] = nombre;
    p->reales["Z"] = z;
    edificio.AnadeHijo(p);
    return p;
  }
  // The polygon is stored under the space's name plus P, so "L" uses "LP". Names must therefore
  // differ within one test, or two spaces would share an outline.
  Espacio* espacio(PlantaDoble* planta, const std::string& nombre, const Rect& xy) {
    Entorno::poligono(nombre + "P", xy);
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", nombre + "P");
    s->PonPropiedad("Altura", "3");
    planta->AnadeHijo(s);
    // Drawing comes after attaching because the outline takes its level from the parent floor. The
    // slab generators then work on this drawn outline.
    s->Dibuja3D();
    return s;
  }
  // Counts the recorded messages containing the text; a message that holds it twice still counts
  // once.
  int mensajes(const std::string& parte) const {
    int n = 0;
    for (const auto& m : entorno.grabador.mensajes) n += m.texto.find(parte) != std::string::npos ? 1 : 0;
    return n;
  }
};

// A negative tipo selects walls of every kind. The result keeps the order of the children and
// holds borrowed pointers, which go stale once the space drops a wall.
std::vector<Muro*> elementos(Espacio& s, int tipo = -1) {
  std::vector<Muro*> r;
  for (int i = 0; i < s.NumeroHijos(); ++i)
    if (auto* m = dynamic_cast<Muro*>(s.DameHijo(i)); m && (tipo < 0 || m->DameTipo() == tipo)) r.push_back(m);
  return r;
}

// Plan area of a vertex list, signed: positive when it runs counter-clockwise seen from above.
double areaConSigno(const std::vector<Punto3D>& p) {
  // Shoelace sum: each edge adds u.x*v.y - v.x*u.y, and half the total is the area. For
  // rect(0,0,2,1) the terms are 0, 2, 2 and 0, giving 2. Coordinates are widened to double before
  // multiplying to limit cancellation error, and an empty list gives 0.
  double a = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += double(u.x) * v.y - double(v.x) * u.y;
  }
  return a / 2.0;
}

std::string puntos(Muro& m) {
  std::string r;
  for (const auto& p : m.DameCoordenadas()->DamePuntos())
    r += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return r;
}

// The kit area of an element's placed vertices.
std::unique_ptr<AreaBooleana> areaKit(Muro& m) {
  // The Boolean polygon has to be prepared from the current vertices before it is dereferenced.
  // The caller gets its own AreaBooleana, so intersecting it leaves the wall's polygon alone.
  m.DameCoordenadas()->PreparaPoligonoBooleano();
  return std::make_unique<AreaBooleana>(*m.DameCoordenadas()->DamePoligonoBooleano());
}

// Placed slabs: at the level, horizontal, summing to the outline's area without overlap.
void esperaParticion(const std::vector<Muro*>& piezas, double areaTotal, float cota) {
  double suma = 0.0;
  for (Muro* m : piezas) {
    // A failed ASSERT leaves just this helper, not the test that called it, so checks after the
    // call still run.
    ASSERT_GE(m->DameNumeroVertices(), 3) << m->DameNombre();
    for (const auto& p : m->DameCoordenadas()->DamePuntos()) EXPECT_NEAR(p.z, cota, 1e-4) << m->DameNombre();
    // Floors run clockwise and roofs counter-clockwise, so the sign is dropped before adding;
    // otherwise pieces of opposite direction would cancel out.
    suma += std::fabs(areaConSigno(m->DameCoordenadas()->DamePuntos()));
  }
  // The tolerance is a millionth of the total plus a small constant: for 100 square metres it is
  // about 0.0001.
  EXPECT_NEAR(suma, areaTotal, 1e-6 * areaTotal + 1e-6);
  // The sum alone would accept an overlap balanced by an equal gap, so each pair of pieces is also
  // intersected once. A null intersection counts as no common area.
  for (size_t i = 0; i < piezas.size(); ++i)
    for (size_t j = i + 1; j < piezas.size(); ++j) {
      auto a = areaKit(*piezas[i]);
      auto b = areaKit(*piezas[j]);
      auto comun = AreaBooleana::Interseccion(a.get(), b.get());
      // Placed vertices carry single-precision noise, which the grid's truncation turns
      // into slivers of a tenth of a millimetre along shared edges.
      EXPECT_TRUE(!comun || comun->DameAreaMetros() < 1e-3)
          << piezas[i]->DameNombre() << " overlaps " << piezas[j]->DameNombre() << ": " << puntos(*piezas[i])
          << " / " << puntos(*piezas[j]) << " area " << (comun ? comun->DameAreaMetros() : 0.0);
    }
}

}  // namespace

TEST(ForjadosInferiores, SpaceOverAnIdenticalSpaceGetsOneWholeInteriorFloor) {
  Obra obra("forjados-identico");
  Espacio* abajo = obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 10, 8));
  Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 8));
  arriba->GeneraForjadosInferiores("P0");
  const auto hijos = elementos(*arriba);
  ASSERT_EQ(hijos.size(), 1u);
  Muro* f = hijos[0];
  EXPECT_EQ(f->DameTipo(), ParedInterior::kTipo);
  // rfind with start position 0 can match just at the beginning, so this is a prefix test that
  // leaves the generated number free.
  EXPECT_EQ(f->DameNombre().rfind("U_FI", 0), 0u);
  EXPECT_EQ(texto(*f, "Poligono"), "Ninguno");
  EXPECT_EQ(texto(*f, "Origen"), "SUELO");
  EXPECT_EQ(texto(*f, "Vecino"), abajo->DameNombre());
  EXPECT_EQ(texto(*f, "Construcción"), "Ninguno");  // the project default
  int color = -1;
  f->DameColor("X", color);
  EXPECT_EQ(color, estadovalor::kPorDefecto);
  // Its own plan polygon went with the whole-space rule.
  EXPECT_FALSE(Entorno::hayPoligono(f->Npoligono.empty() ? "-" : f->Npoligono));
  // 10 x 8 = 80 square metres, at level 3, where the upper floor stands.
  esperaParticion(hijos, 80.0, 3.0f);
  EXPECT_TRUE(f->EsSuelo());
}

TEST(ForjadosInferiores, OverhangAndContainedSpacesAreCoveredOnceAndOutdoorFloorsFaceDown) {
  struct Caso {
    const char* nombre;
    std::vector<Rect> debajo;
    int interiores;
  };
  // The upper space is 10 x 10. The cases leave 60 interior and 40 outdoor, 16 interior with an 84
  // outdoor ring around it, and 40 + 10 interior with 50 outdoor. In the last one the first
  // neighbour sticks out 2 m beyond the outline, and the third lies clear of it and must give no
  // slab.
  const std::vector<Caso> casos = {
      {"voladizo", {rect(0, 0, 10, 6)}, 1},
      {"contenido", {rect(3, 3, 7, 7)}, 1},
      {"dos-vecinos", {rect(-2, 0, 4, 10), rect(4, 0, 6, 5), rect(20, 20, 30, 30)}, 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Obra obra(std::string("forjados-") + caso.nombre);
    PlantaDoble* p0 = obra.planta("P0", 0);
    for (size_t i = 0; i < caso.debajo.size(); ++i) obra.espacio(p0, "L" + std::to_string(i), caso.debajo[i]);
    Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 10));
    arriba->GeneraForjadosInferiores("P0");
    const auto interiores = elementos(*arriba, ParedInterior::kTipo);
    const auto exteriores = elementos(*arriba, ParedExterior::kTipo);
    EXPECT_EQ(static_cast<int>(interiores.size()), caso.interiores);
    ASSERT_FALSE(exteriores.empty());
    std::vector<Muro*> todas = interiores;
    todas.insert(todas.end(), exteriores.begin(), exteriores.end());
    // Both kinds are checked together, since it is their union that has to fill the outline
    // exactly once.
    esperaParticion(todas, 100.0, 3.0f);
    for (Muro* m : exteriores) {
      EXPECT_EQ(m->DameNombre().rfind("U_FE", 0), 0u);
      // The kit's counter-clockwise boundary, taken last vertex first.
      EXPECT_LT(areaConSigno(m->puntos), 0.0) << m->DameNombre();
      // The clockwise vertex order has to survive placement: a normal pointing down makes the slab
      // an outdoor floor rather than a roof.
      EXPECT_LT(m->DameCoordenadas()->CalculaNormal()->z, -0.999f) << m->DameNombre();
      // A slab covering part of the space needs a polygon of its own; "Ninguno" marks one that
      // takes the space's whole outline.
      EXPECT_NE(texto(*m, "Poligono"), "Ninguno");
    }
    for (Muro* m : interiores) {
      EXPECT_FLOAT_EQ(m->inclinacion, 180.0f);
      EXPECT_EQ(m->colorInclinacion, 0);
      EXPECT_EQ(texto(*m, "Vecino").substr(0, 1), "L");
    }
  }
}

TEST(ForjadosInferiores, EmptyFloorBelowGivesOneWholeOutdoorFloorAndKeepsTheSpaceArea) {
  Obra obra("forjados-planta-vacia");
  obra.planta("P0", 0);
  Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 10));
  // Kept to show that generating slabs neither replaces nor uses up the space's own Boolean
  // polygon, which later cuts still need.
  const AreaBooleana* propia = arriba->DameCoordenadas().DamePoligonoBooleano();
  arriba->GeneraForjadosInferiores("P0");
  const auto hijos = elementos(*arriba);
  ASSERT_EQ(hijos.size(), 1u);
  EXPECT_EQ(hijos[0]->DameTipo(), ParedExterior::kTipo);
  EXPECT_EQ(texto(*hijos[0], "Poligono"), "Ninguno");
  EXPECT_EQ(texto(*hijos[0], "Origen"), "SUELO");
  esperaParticion(hijos, 100.0, 3.0f);
  // This must be an ASSERT: propia is dereferenced next, and that is valid just while it is still
  // the space's current polygon.
  ASSERT_EQ(arriba->DameCoordenadas().DamePoligonoBooleano(), propia);
  EXPECT_NEAR(propia->DameAreaMetros(), 100.0, 1e-9);
}

// The footprints match, so the slab would otherwise be a standard partition towards L. The
// multiplied space turns it adiabatic, and no neighbour is named.
TEST(ForjadosInferiores, MultipliedSpaceBelowMakesTheFloorAdiabatic) {
  Obra obra("forjados-multiplicado");
  Espacio* abajo = obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 10, 10));
  abajo->PonPropiedad("Multiplicado", 1);
  Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 10));
  arriba->GeneraForjadosInferiores("P0");
  const auto hijos = elementos(*arriba);
  ASSERT_EQ(hijos.size(), 1u);
  EXPECT_EQ(texto(*hijos[0], "TipoParamento"), "ADIABATICO");
  EXPECT_EQ(texto(*hijos[0], "Vecino"), "Ninguno");
}

TEST(ForjadosInferiores, WholeSpaceThresholdsAndSmallPieces) {
  // The space below is 0.15 per mille short of the upper one (a 10 m x 1.5 mm strip),
  // or only that strip: the thin piece is dropped, and the large one is the whole
  // space for an interior floor but not for an outdoor floor.
  struct Caso {
    const char* nombre;
    Rect debajo;
    int tipo;
    bool entero;
  };
  const std::vector<Caso> casos = {
      {"interior", rect(0, 0, 10, 9.9985), ParedInterior::kTipo, true},
      {"exterior", rect(0, 9.9985, 10, 10), ParedExterior::kTipo, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Obra obra(std::string("forjados-umbral-") + caso.nombre);
    obra.espacio(obra.planta("P0", 0), "L", caso.debajo);
    Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 10));
    arriba->GeneraForjadosInferiores("P0");
    const auto hijos = elementos(*arriba);
    ASSERT_EQ(hijos.size(), 1u);
    EXPECT_EQ(hijos[0]->DameTipo(), caso.tipo);
    // Both cases keep a slab of 99.985 or 0.015 short of 100 square metres, yet the interior one
    // counts as whole and the outdoor one gets its own polygon.
    EXPECT_EQ(texto(*hijos[0], "Poligono") == "Ninguno", caso.entero);
  }
}

TEST(ForjadosInferiores, EditionSevenTakesTheReferenceConstructions) {
  Obra obra("forjados-edicion7");
  // Defectos is one shared instance, so values set here would reach later tests unless they are
  // put back at the end.
  Defectos* d = Defectos::DameInstancia();
  d->PEConstruccionH = "Forjado propio";
  d->ForjadosExteriores = "Voladizo propio";
  obra.espacio(obra.planta("P0", 0), "L", rect(0, 0, 10, 5));
  Espacio* arriba = obra.espacio(obra.planta("P1", 3), "U", rect(0, 0, 10, 10));
  for (unsigned char edicion : {Version::Brimsel, Version::Duskarel}) {
    Version::DameInstancia()->PonVersion(edicion);
    while (arriba->NumeroHijos() > 0) arriba->QuitaHijo(arriba->DameHijo(0));
    // The same building is cut once per edition. The children were removed first, so the slabs
    // found below were made under the edition just set.
    arriba->GeneraForjadosInferiores("P0");
    const bool siete = edicion == Version::Duskarel;
    for (Muro* m : elementos(*arriba)) {
      const bool interior = m->DameTipo() == ParedInterior::kTipo;
      EXPECT_EQ(texto(*m, "Construcción"), siete ? (interior ? "LAY_referencia_Forjado" : "LAY_referencia_Cubierta")
                                                 : (interior ? "Forjado propio" : "Voladizo propio"));
    }
    // One interior and one outdoor slab, each 10 x 5. More than two would mean that slabs of the
    // previous edition were left behind.
    EXPECT_EQ(elementos(*arriba).size(), 2u);
  }
  // The checks above are all EXPECTs, so a failed one does not skip this reset to the value other
  // tests read as the project default.
  d->PEConstruccionH = d->ForjadosExteriores = "Ninguno";
}

TEST(ForjadosInferiores, WithoutAFloorBelowTheElevationChoosesTheFloorKind) {
  Obra obra("forjados-sin-planta");
  // Needed before generating, because the lower space stands at level 0 and its slab is of this
  // class.
  ParedContactoTerreno::Registra();
  Espacio* bajo = obra.espacio(obra.planta("P0", 0), "B", rect(0, 0, 10, 10));
  Espacio* alto = obra.espacio(obra.planta("P1", 3), "A", rect(0, 0, 10, 10));
  // An empty name and a name no floor has are handled alike: the space gets a single whole slab,
  // ground contact at level 0 and outdoor at level 3.
  bajo->GeneraForjadosInferiores("");
  alto->GeneraForjadosInferiores("No existe");
  const auto suelosBajo = elementos(*bajo);
  const auto suelosAlto = elementos(*alto);
  ASSERT_EQ(suelosBajo.size(), 1u);
  ASSERT_EQ(suelosAlto.size(), 1u);
  EXPECT_EQ(suelosBajo[0]->DameTipo(), ParedContactoTerreno::kTipo);
  EXPECT_EQ(suelosAlto[0]->DameTipo(), ParedExterior::kTipo);
  esperaParticion(suelosBajo, 100.0, 0.0f);
  esperaParticion(suelosAlto, 100.0, 3.0f);

  // A floor of the right kind stays; one of the other kind is replaced.
  Muro* mismo = suelosBajo[0];
  // Comparing pointers shows that the slab was kept; a count of one would also hold if it had been
  // deleted and made again.
  bajo->GeneraForjadosInferiores("");
  ASSERT_EQ(elementos(*bajo).size(), 1u);
  EXPECT_EQ(elementos(*bajo)[0], mismo);
  // The upper floor goes below ground: its floor, redrawn there, is now the wrong kind.
  static_cast<PlantaDoble*>(obra.edificio.DameHijo(1))->reales["Z"] = -3.0f;
  // The order matters: the outline moves to level -3 first, then the old slab is recomputed from
  // it, and just then does the generator meet an outdoor floor lying below ground.
  alto->Dibuja3D();
  suelosAlto[0]->CalculaGeometria();
  alto->GeneraForjadosInferiores("");
  const auto cambiado = elementos(*alto);
  ASSERT_EQ(cambiado.size(), 1u);
  EXPECT_EQ(cambiado[0]->DameTipo(), ParedContactoTerreno::kTipo);
}

TEST(ForjadosSuperiores, RoofsAreTheUncoveredPartsAndReplaceTheOldRoofsOnly) {
  Obra obra("forjados-cubiertas");
  Espacio* s = obra.espacio(obra.planta("P0", 0), "S", rect(0, 0, 10, 10));
  PlantaDoble* p1 = obra.planta("P1", 3);
  obra.espacio(p1, "A", rect(0, 0, 10, 4));
  auto* viejo = new ParedExterior("Vieja");
  s->AnadeHijo(viejo);
  viejo->PonPropiedad("Origen", "TECHO");
  // Geometry is computed after Origen is set, so the wall takes its place at the ceiling and
  // counts as a roof below.
  viejo->CalculaGeometria();
  auto* techo = new ParedInterior("TechoInterior");
  s->AnadeHijo(techo);
  techo->PonPropiedad("Origen", "TECHO");
  techo->CalculaGeometria();
  ASSERT_TRUE(viejo->EsTecho());

  // Unlike the floors, where a missing floor below still yields a slab, a missing floor above
  // leaves the space as it was.
  s->GeneraForjadosSuperiores("No existe");
  ASSERT_EQ(elementos(*s).size(), 2u);  // no floor above: nothing changes

  s->GeneraForjadosSuperiores("P1");
  EXPECT_EQ(s->BuscaPorNombre("Vieja"), nullptr);
  EXPECT_EQ(s->BuscaPorNombre("TechoInterior"), techo);
  const auto cubiertas = elementos(*s, ParedExterior::kTipo);
  ASSERT_EQ(cubiertas.size(), 1u);
  Muro* c = cubiertas[0];
  EXPECT_EQ(c->DameNombre().rfind("S_FE", 0), 0u);
  EXPECT_EQ(texto(*c, "Origen"), "TECHO");
  EXPECT_NE(texto(*c, "Poligono"), "Ninguno");
  EXPECT_EQ(c->colorInclinacion, estadovalor::kPorDefecto);
  EXPECT_GT(c->DameCoordenadas()->CalculaNormal()->z, 0.999f);
  // The space above covers 10 x 4 of the 100 square metres, leaving 60. The roof lies at 3 because
  // the space starts at 0 and is 3 m high.
  esperaParticion(cubiertas, 60.0, 3.0f);
  EXPECT_TRUE(c->EsTecho());

  // With an empty floor above, the whole outline is the roof.
  PlantaDoble* p2 = obra.planta("P2", 3);
  // The roof made for P1 is an old roof by now, so this pass has to replace it: one outdoor
  // element remains, not two.
  s->GeneraForjadosSuperiores("P2");
  const auto entera = elementos(*s, ParedExterior::kTipo);
  ASSERT_EQ(entera.size(), 1u);
  EXPECT_EQ(texto(*entera[0], "Poligono"), "Ninguno");
  esperaParticion(entera, 100.0, 3.0f);
  (void)p2;
}

TEST(ForjadosSuperiores, RoofThresholdIsTheOutdoorOne) {
  Obra obra("forjados-umbral-cubierta");
  Espacio* s = obra.espacio(obra.planta("P0", 0), "S", rect(0, 0, 10, 10));
  obra.espacio(obra.planta("P1", 3), "A", rect(0, 9.9985, 10, 10));
  s->GeneraForjadosSuperiores("P1");
  const auto hijos = elementos(*s);
  // The strip above covers 0.015 of 100 square metres. The remaining roof is a single piece, but
  // not near enough to the full outline to count as whole.
  ASSERT_EQ(hijos.size(), 1u);
  EXPECT_NE(texto(*hijos[0], "Poligono"), "Ninguno");
}

TEST(ForjadosSuperiores, CoordinatesBeyondTheGridAreRefusedOnceAndChangeNothing) {
  Obra obra("forjados-rango");
  Espacio* s = obra.espacio(obra.planta("P0", 0), "S", rect(590, 0, 600, 10));
  // Drawing this far out has already moved the grid to its coarser scale, so the refusal below
  // happens in spite of that scale.
  ASSERT_EQ(EscalaBooleana::Dame(), 1000.0f);
  PlantaDoble* p1 = obra.planta("P1", 3);
  obra.espacio(p1, "A", rect(590, 0, 595, 10));
  obra.espacio(p1, "B", rect(595, 0, 600, 5));
  auto* viejo = new ParedExterior("Vieja");
  s->AnadeHijo(viejo);
  viejo->PonPropiedad("Origen", "TECHO");
  viejo->CalculaGeometria();

  s->GeneraForjadosSuperiores("P1");
  // Two spaces lie above, yet one call reports the problem once rather than once per space.
  EXPECT_EQ(obra.mensajes("Las coordenadas suministradas son demasiado grandes"), 1);
  ASSERT_EQ(elementos(*s).size(), 1u);
  // The refusal has to come before the old roofs are removed, or the space would end up without
  // any.
  EXPECT_EQ(s->DameHijo(0), viejo);

  Espacio* t = obra.espacio(p1, "T", rect(590, 0, 600, 10));
  t->GeneraForjadosInferiores("P0");
  // The count is cumulative: one message from the roofs and one from this call for the floors.
  EXPECT_EQ(obra.mensajes("Las coordenadas suministradas son demasiado grandes"), 2);
  EXPECT_TRUE(elementos(*t).empty());
}

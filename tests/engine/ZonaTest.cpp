/*
 * Checks the zone object from its construction to its stored results, together with the sliding
 * window of hourly histories it uses. Most tests follow the same path: RunZona builds a run from
 * text blocks, run.zona reads a space's keys into a zone, IniciaElementos selects the elements
 * that touch it and derives its factors, and PreparaResumen writes the binary record. Conditions,
 * building data, the zone list and the face classifier are shared through the run or the global
 * motor::entorno, so they must be set before the step that reads them. AparcaResultados comes last
 * and moves the results out of the zone.
 */
#include "engine/Zona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Excitacion.h"
#include "tests/engine/TerminaMotor.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Zona;
using pruebas::espacio;
using pruebas::ElementoPrueba;
using pruebas::RunZona;

// Hour by hour over a year, the window of the histories holds every hour the sums read
// back (the 23 before the hour), and the hour itself starts at 0 when the window moves.
TEST(HistoriaHoras, LasUltimasHorasSiguenAMano) {
  motor::HistoriaHoras v;
  v.assign(8760, 0.0f);
  // The size is the logical length of the year, although only a window of hours is held in memory.
  EXPECT_EQ(v.size(), 8760u);
  for (int h = 0; h < 8760; ++h) {
    // Worked out before the call to desde, because that call moves the window and changes primera.
    const bool mueve = h >= motor::HistoriaHoras::kHorasEnMano && size_t(h) - v.primera() >= size_t(motor::HistoriaHoras::kHorasEnMano);
    float* p = v.desde(size_t(h));
    // Has to be checked before the hour is written: storage that is reused after a move must not
    // show an old value.
    if (mueve) ASSERT_EQ(*p, 0.0f) << h;
    *p = float(h);
    // The pointer reaches back into earlier hours with negative indices. The limit i <= h keeps
    // the first hours from reading before hour 0: at hour 2 it reads 2, 1 and 0.
    for (int i = 0; i < motor::HistoriaHoras::kHorasAtras && i <= h; ++i) ASSERT_EQ(p[-i], float(h - i)) << h << " " << i;
  }
  // Confirms that the window has moved, without which hour 0 would still be held and the next
  // check would have no meaning.
  EXPECT_GT(v.primera(), 0u);
  // An hour that has left the window ends the run.
  EXPECT_TERMINA(v[0] = 1.0f, 3, "ya no tiene la hora 0");
}

TEST(ZonaConstruccion, SinBloqueDelEspacioTerminaElCalculo) {
  RunZona run(espacio("S1", ""));
  // A zone cannot be built without its block in the description; the message carries the name with
  // its quotes, as it was asked for.
  EXPECT_TERMINA(run.zona("\"OTRO\"", -1), 3, "No se encuentra: \"OTRO\"");
}

TEST(ZonaConstruccion, ClavesDelEspacio) {
  RunZona run(espacio("S1", "   INF-FLOW/AREA = 1.5\r\n   POWER = 7\r\n   MULTIPLIER = 3\r\n"
                            "   RANGO-CONFORT = 1.5\r\n   PEAK-LOAD-TYPE = UNHABITED\r\n") +
              espacio("S2", "   AIR-CHANGES/HR = 0.8\r\n") + espacio("S3", ""));
  // The conditions are filled in before any zone is built, because the constructor takes its
  // fallback values and the temperature series from them.
  run.co->infiltracion = 4.0f;
  run.co->infiltracionRenovaciones = 1;
  run.co->temperaturaHoraria.assign(RunZona::kHoras, 21.0f);
  // One hour that differs shows the series is taken hour by hour and not as a single value.
  run.co->temperaturaHoraria[5] = 18.0f;

  auto s1 = run.zona("\"S1\"", -1);
  // The key decides the unit: a flow per area sets the renewals flag to 0 and air changes per hour
  // set it to 1. S3 gives neither and takes both value and flag from the conditions.
  EXPECT_FLOAT_EQ(s1->ventilacion, 1.5f);
  EXPECT_EQ(s1->ventilacionRenovaciones, 0);
  EXPECT_FLOAT_EQ(s1->potenciaIluminacion, 7.0f);
  EXPECT_EQ(s1->multiplicador, 3);
  EXPECT_FLOAT_EQ(s1->rangoConfort, 1.5f);
  // " TYPE " is not found inside PEAK-LOAD-TYPE.
  EXPECT_EQ(s1->habitable, 1);
  EXPECT_EQ(s1->acondicionada, 1);
  EXPECT_EQ(s1->condiciones, "\"OFICINA\"");
  ASSERT_EQ(s1->temperaturaAire.size(), size_t(RunZona::kHoras));
  EXPECT_FLOAT_EQ(s1->temperaturaAire[0], 21.0f);
  EXPECT_FLOAT_EQ(s1->temperaturaAire[5], 18.0f);
  EXPECT_EQ(s1->sistemaActua, std::vector<std::uint8_t>(RunZona::kHoras, 1));
  EXPECT_TRUE(s1->filasEdicion.empty());  // the edition rows come with the results

  auto s2 = run.zona("\"S2\"", -2);
  EXPECT_FLOAT_EQ(s2->ventilacion, 0.8f);
  EXPECT_EQ(s2->ventilacionRenovaciones, 1);

  auto s3 = run.zona("\"S3\"", -3);
  EXPECT_FLOAT_EQ(s3->ventilacion, 4.0f);
  EXPECT_EQ(s3->ventilacionRenovaciones, 1);
  // -99 marks a lighting power that was not given, so 0 remains a usable value.
  EXPECT_FLOAT_EQ(s3->potenciaIluminacion, -99.0f);
  EXPECT_EQ(s3->multiplicador, 1);
  EXPECT_FLOAT_EQ(s3->rangoConfort, 2.5f);
}

TEST(ZonaConstruccion, HabitableYAcondicionada) {
  struct Caso {
    const char* nombre;
    const char* claves;
    const char* condicion;
    int habitable, acondicionada;
  };
  // The list of names clears the habitable flag but leaves the zone conditioned, while TYPE =
  // UNHABITED clears both and UNCONDITIONED clears the second alone. Names match by containment in
  // either direction, so short condition names such as ALM also match a longer entry.
  const Caso casos[] = {
      {"GARAJE", "", "\"OFICINA\"", 0, 1},                          // listed by name
      {"S1", "", "\"TRASTERO-NIVEL-1\"", 0, 1},                      // the entry is in the condition's name
      {"S1", "", "\"ALM\"", 0, 1},                                   // the condition's name is in the entry
      {"S1", "   TYPE = UNHABITED\r\n", "\"OFICINA\"", 0, 0},
      {"S1", "   TYPE = UNCONDITIONED\r\n", "\"OFICINA\"", 1, 0},
      {"S1", "", "\"OFICINA\"", 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " " + c.condicion);
    RunZona run(espacio(c.nombre, c.claves), "NO-HABITABLES = ( \"GARAJE\", \"TRASTERO\", \"ALMACEN\" )");
    // Has to precede the zone, since habitability is settled while it is being built.
    run.co->nombre = c.condicion;
    auto z = run.zona("\"" + std::string(c.nombre) + "\"", -1);
    EXPECT_EQ(z->habitable, c.habitable);
    EXPECT_EQ(z->acondicionada, c.acondicionada);
  }
}

TEST(ZonaConstruccion, Higrometria) {
  struct Caso {
    const char* claves;
    float hr, g, n, clase;
  };
  const float x = Zona::kNoDado;
  // A humidity may be written as a fraction or a percentage: 0.55 is stored as 55 and 62 stays 62.
  // The way that was given leaves the others at kNoDado, and with no key at all the class is 5.
  const Caso casos[] = {
      {"   HIGROMETRIA-HR = 0.55\r\n", 55.0f, x, x, x},
      {"   HIGROMETRIA-HR = 62\r\n", 62.0f, x, x, x},
      {"   HIGROMETRIA-G = 0.4\r\n   HIGROMETRIA-n = 0.7\r\n", x, 0.4f, 0.7f, x},
      {"   CLASE-HIGROMETRIA = 4\r\n", x, x, x, 4.0f},
      {"", x, x, x, 5.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.claves);
    RunZona run(espacio("S1", c.claves));
    auto z = run.zona("\"S1\"", -1);
    EXPECT_FLOAT_EQ(z->higrometriaHR, c.hr);
    EXPECT_FLOAT_EQ(z->higrometriaG, c.g);
    EXPECT_FLOAT_EQ(z->higrometriaN, c.n);
    EXPECT_FLOAT_EQ(z->claseHigrometria, c.clase);
  }
  // Values that end the run: a humidity of zero, a G without its n, an n of zero and a class of 2.
  for (const char* malo : {"   HIGROMETRIA-HR = 0\r\n", "   HIGROMETRIA-G = 0.4\r\n",
                           "   HIGROMETRIA-G = 0.4\r\n   HIGROMETRIA-n = 0\r\n", "   CLASE-HIGROMETRIA = 2\r\n"}) {
    SCOPED_TRACE(malo);
    RunZona run(espacio("S1", malo));
    EXPECT_TERMINA(run.zona("\"S1\"", -1), 3, "Error en definición de higrometría en la zona: \"S1\"");
  }
}

TEST(ZonaConstruccion, HigrometriaDelEdificio) {
  RunZona run(espacio("S1", "") + espacio("S2", "   CLASE-HIGROMETRIA = 3\r\n"));
  run.global->higrometriaHR = 0.7f;
  // The building's value goes through the same conversion from fraction to percentage, 0.7 to 70.
  EXPECT_FLOAT_EQ(run.zona("\"S1\"", -1)->higrometriaHR, 70.0f);
  // The space's own value wins.
  auto s2 = run.zona("\"S2\"", -2);
  EXPECT_FLOAT_EQ(s2->claseHigrometria, 3.0f);
  // The building's humidity is not mixed in: a space that defines its own class ignores the
  // building's data altogether.
  EXPECT_FLOAT_EQ(s2->higrometriaHR, Zona::kNoDado);
  // For the building, zero means not given, so its class is used next. In a space's own keys a
  // zero humidity is an error.
  run.global->higrometriaHR = 0.0f;
  run.global->claseHigrometria = 4.0f;
  EXPECT_FLOAT_EQ(run.zona("\"S1\"", -1)->claseHigrometria, 4.0f);
}

// ---- Elements ----

// A zone of 20 m2 with an exterior wall facing south (10 m2, U 1), a roof (20 m2, U 0.5),
// a floor toward space 2 (20 m2, U 2) and an element of another zone.
struct Envolvente {
  // The foreign element touches spaces neither -1 nor -2, and lista puts it second, so the
  // selection has to skip an entry in the middle and close the gap.
  Envolvente()
      : muro("\"MURO\"", {0, -1}, 10.0f, pruebas::haciaSur(), 1.0f),
        cubierta("\"CUBIERTA\"", {-1, 1}, 20.0f, pruebas::haciaArriba(), 0.5f),
        forjado("\"FORJADO\"", {-1, -2}, 20.0f, pruebas::haciaAbajo(), 2.0f),
        ajeno("\"AJENO\"", {2, -3}, 5.0f, pruebas::haciaNorte(), 1.0f) {}
  // The pointers refer to members of this object, which must outlive the zone's use of them.
  std::vector<motor::Elemento*> lista() { return {&muro, &ajeno, &cubierta, &forjado}; }
  ElementoPrueba muro, cubierta, forjado, ajeno;
};

TEST(ZonaElementos, SeleccionFraccionExteriorYUA) {
  RunZona run(espacio("S1", ""));
  auto z = run.zona("\"S1\"", -1);
  Envolvente env;
  auto lista = env.lista();
  z->IniciaElementos(int(lista.size()), lista.data());
  ASSERT_EQ(z->numElementos, 3);
  // The order of the building's list is kept, and later indices such as those of PesoElemento
  // count within this selection.
  EXPECT_EQ(z->elementos, (std::vector<motor::Elemento*>{&env.muro, &env.cubierta, &env.forjado}));
  // Wall and roof face outside: 10 + 20 of 50 m2. The foreign 5 m2 count neither above nor below
  // the line.
  EXPECT_FLOAT_EQ(z->fraccionExterior, 30.0f / 50.0f);
  // UA: HCEXT alone outside, HCINT + HRINT inside.
  const float hi = run.defectos->hcInt + run.defectos->hrInt, he = run.defectos->hcExt;
  // The films are added as resistances to the element's own: 1 / 1 = 1 for the wall and 1 / 0.5 =
  // 2 for the roof. The floor toward space 2 has no term, because UA is the conductance to the
  // outside.
  const float ua = 10.0f / (1.0f + 1.0f / he + 1.0f / hi) + 20.0f / (2.0f + 1.0f / he + 1.0f / hi);
  EXPECT_NEAR(z->ua, ua, 1e-4);
  // The first factor is the precalculated one times the floor area, plus UA: 205.6 + UA for 20 m2
  // and the medium set.
  EXPECT_FLOAT_EQ(z->g[0], 10.28f * 20.0f + ua);
}

TEST(ZonaElementos, FactoresPrecalculadosPorPesoDelForjado) {
  struct Caso {
    float peso, p1, wConduccion, wSolar, g0, g1, g2;
  };
  // The weight picks one of three sets. 488.3 still belongs to the medium set and 488.31 is heavy,
  // while a weight of zero or below falls back to medium.
  const Caso casos[] = {
      {100.0f, -0.82f, 0.703f, 0.224f, 9.54f, -9.82f, 0.28f},   // light
      {244.15f, -0.87f, 0.681f, 0.197f, 10.28f, -10.73f, 0.45f},
      {488.3f, -0.87f, 0.681f, 0.197f, 10.28f, -10.73f, 0.45f},
      {488.31f, -0.91f, 0.676f, 0.187f, 10.5f, -11.07f, 0.57f},  // heavy
      {-5.0f, -0.87f, 0.681f, 0.197f, 10.28f, -10.73f, 0.45f},
      {0.0f, -0.87f, 0.681f, 0.197f, 10.28f, -10.73f, 0.45f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.peso);
    RunZona run(espacio("S1", ""));
    // Both the weight and the 10 m2 floor area are passed explicitly; the g factors grow with that
    // area and the other weights do not.
    auto z = run.zona("\"S1\"", -1, {}, "", c.peso, 10.0f);
    z->IniciaElementos(0, nullptr);  // no elements: UA 0
    ASSERT_EQ(z->numDenominadores, 2);
    EXPECT_FLOAT_EQ(z->denominadores[0], 1.0f);
    EXPECT_FLOAT_EQ(z->denominadores[1], c.p1);
    EXPECT_FLOAT_EQ(z->conduccion[0], c.wConduccion);
    // The second weight is derived so that numerators and denominators have the same sum. For the
    // light set 1 - 0.82 - 0.703 = -0.523, and 0.703 - 0.523 = 0.18 = 1 - 0.82. Change one
    // coefficient and the other has to follow.
    EXPECT_FLOAT_EQ(z->conduccion[1], 1.0f + c.p1 - c.wConduccion);
    EXPECT_FLOAT_EQ(z->conduccion[2], 0.0f);
    EXPECT_FLOAT_EQ(z->solar[0], c.wSolar);
    EXPECT_FLOAT_EQ(z->iluminacion[0], 0.45f);
    EXPECT_FLOAT_EQ(z->iluminacion[1], 1.0f + c.p1 - 0.45f);
    EXPECT_FLOAT_EQ(z->g[0], c.g0 * 10.0f);
    EXPECT_FLOAT_EQ(z->g[1], c.g1 * 10.0f);
    // With UA 0 the three factors cancel: 9.54 - 9.82 + 0.28 = 0, so a constant temperature asks
    // for no load.
    EXPECT_FLOAT_EQ(z->g[2], c.g2 * 10.0f);
    EXPECT_EQ(z->gCorregido, z->g);
    // The tables are sized by the defaults and not by the terms in use, so the places after the
    // third hold zeros.
    EXPECT_EQ(z->g.size(), size_t(24));
    EXPECT_EQ(z->denominadores.size(), size_t(2));
    EXPECT_EQ(z->historiaDesviacion.size(), size_t(RunZona::kHoras));
  }
}

TEST(ZonaElementos, FactoresConTablasCortas) {
  // The defaults may ask for fewer terms than the precalculated sets hold.
  RunZona run(espacio("S1", ""), "MAX-DEN = 1\r\nMAX-NUM = 2");
  ASSERT_EQ(run.defectos->maxNum, 2);
  auto z = run.zona("\"S1\"", -1, {}, "", 600.0f, 10.0f);
  z->IniciaElementos(0, nullptr);
  // A table holds one term more than its maximum, since term 0 counts too: MAX-DEN 1 gives 2
  // places and MAX-NUM 2 gives 3.
  ASSERT_EQ(z->denominadores.size(), size_t(2));
  ASSERT_EQ(z->g.size(), size_t(3));
  // The last place of the shortened table still gets its factor, 0.57 x 10 from the heavy set.
  EXPECT_FLOAT_EQ(z->g[2], 5.7f);
}

TEST(ZonaElementos, PuenteDePilares) {
  const std::string defectos =
      "\"FRENTE\" = THERMAL-BRIDGE\r\n   TYPE = SLAB\r\n   TTL = 0.9\r\n   ..\r\n"
      "\"PILAR-DEF\" = THERMAL-BRIDGE\r\n   TYPE = PILLAR\r\n   TTL = 0.6\r\n   FRSI = 0.7\r\n   ..\r\n";
  {
    RunZona run(espacio("S1", ""), defectos);
    // Built directly and not through run.zona, to pass the pillar count and the height, 4 and 3 m.
    motor::Zona z(nullptr, -1, "\"S1\"", 0.0f, 20.0f, "", nullptr, 0, run.co.get(), run.cs.get(), 4, 3.0f);
    Envolvente env;
    auto lista = env.lista();
    z.IniciaElementos(int(lista.size()), lista.data());
    // Two exterior elements share 4 pillars of 3 m.
    for (ElementoPrueba* e : {&env.muro, &env.cubierta}) {
      // The elements both carry the full 4 x 3 = 12 m and the coefficient is divided between them.
      // The total loss stays right: 2 x 12 x 0.3 equals 12 x 0.6. Dividing the length as well
      // would count half.
      EXPECT_FLOAT_EQ(e->longitudPuente[1], 12.0f);
      EXPECT_FLOAT_EQ(e->psiMedio[1], 0.6f * 0.5f);
      EXPECT_FLOAT_EQ(e->fRsiPuente[1], 0.7f);
    }
    // An element between spaces gets no pillar length and does not count in the division.
    EXPECT_FLOAT_EQ(env.forjado.longitudPuente[1], 0.0f);
  }
  {
    // The description's "PILAR" overrides TTL, and FRSI through EFE.
    RunZona run(espacio("S1", "") + "\"PILAR\" = THERMAL-BRIDGE\r\n   TTL = 1.2\r\n   EFE = 0.55\r\n   ..\r\n",
                defectos);
    motor::Zona z(nullptr, -1, "\"S1\"", 0.0f, 20.0f, "", nullptr, 0, run.co.get(), run.cs.get(), 1, 3.0f);
    Envolvente env;
    auto lista = env.lista();
    z.IniciaElementos(int(lista.size()), lista.data());
    // The description's 1.2 replaces the default 0.6 and is then divided between the two exterior
    // elements.
    EXPECT_FLOAT_EQ(env.muro.psiMedio[1], 0.6f);
    EXPECT_FLOAT_EQ(env.muro.fRsiPuente[1], 0.55f);
  }
  {
    // Without a PILLAR type the length goes to the extra slot.
    RunZona run(espacio("S1", ""));
    motor::Zona z(nullptr, -1, "\"S1\"", 0.0f, 20.0f, "", nullptr, 0, run.co.get(), run.cs.get(), 2, 3.0f);
    Envolvente env;
    auto lista = env.lista();
    z.IniciaElementos(int(lista.size()), lista.data());
    // No bridge type is defined in this run, so the extra slot is the first and only one, and it
    // receives 2 x 3 = 6 m.
    ASSERT_EQ(env.muro.numPuentes, 1);
    EXPECT_FLOAT_EQ(env.muro.longitudPuente[0], 6.0f);
  }
}

TEST(ZonaElementos, Orientacion) {
  struct Caso {
    std::unique_ptr<motor::PoliArea> (*poligono)();
    float inclinacion, acimut;
  };
  // Inclination is measured from the upward vertical: 0 looks up, 90 is a wall and 180 looks down.
  // Azimuth runs clockwise from north, so east is 90 and west 270.
  const Caso casos[] = {
      {pruebas::haciaArriba, 0.0f, 0.0f},  {pruebas::haciaAbajo, 180.0f, 0.0f},
      {pruebas::haciaEste, 90.0f, 90.0f},  {pruebas::haciaOeste, 90.0f, 270.0f},
      {pruebas::haciaSur, 90.0f, 180.0f},  {pruebas::haciaNorte, 90.0f, 0.0f},
  };
  RunZona run(espacio("S1", ""));
  for (const Caso& c : casos) {
    ElementoPrueba e("\"E\"", {0, -1}, 1.0f, c.poligono());
    float incl = -1.0f, az = -1.0f;
    Zona::OrientacionElemento(&e, &incl, &az);
    motor::Punto n;
    // The normal is needed just for the trace text, to tell the cases apart when one fails.
    e.poligonoA->DameNormal(n);
    SCOPED_TRACE(std::to_string(n.x) + " " + std::to_string(n.y) + " " + std::to_string(n.z));
    EXPECT_NEAR(incl, c.inclinacion, 1e-3);
    // The azimuth of a horizontal normal is whatever its tiny x, y give; skip it.
    if (c.inclinacion == 90.0f) EXPECT_NEAR(az, c.acimut, 1e-3);
  }
  // Tilted 45 degrees facing south, and a normal pointing down and north-east.
  ElementoPrueba e("\"E\"", {0, -1}, 1.0f, pruebas::inclinada(45.0));
  float incl = 0.0f, az = 0.0f;
  Zona::OrientacionElemento(&e, &incl, &az);
  EXPECT_NEAR(incl, 45.0f, 1e-3);
  EXPECT_NEAR(az, 180.0f, 1e-3);
  // With x to the east and y to the north, equal x and y give an azimuth of 45, and a z of -0.707
  // tilts the normal 135 degrees from the vertical.
  motor::OrientacionNormal({0.5f, 0.5f, -0.70710678f}, &incl, &az);
  EXPECT_NEAR(incl, 135.0f, 1e-3);
  EXPECT_NEAR(az, 45.0f, 1e-3);
}

TEST(ZonaElementos, TipoDeElemento) {
  RunZona run(espacio("S1", "") + espacio("S2", "") + espacio("NH", "   TYPE = UNHABITED\r\n"));
  auto s1 = run.zona("\"S1\"", -1, {"\"SUELO\""}, "\"TECHO\"");
  auto s2 = run.zona("\"S2\"", -2);
  auto nh = run.zona("\"NH\"", -3, {"\"FORJADO-NH\""}, "\"TECHO-NH\"");
  // The zone list has to be registered because the type of an element between spaces depends on
  // whether the neighbour is habitable.
  motor::entorno::ponZonas({s1.get(), s2.get(), nh.get()});
  // Exterior surface 7 is a window surface, 8 a roof surface.
  motor::entorno::ponClasificadorCaras([](const int* c) {
    if (c[0] < 0 && c[1] < 0) return 1;
    const int k = c[0] >= 0 ? c[0] : c[1];
    return k == 7 ? 4 : k == 8 ? 2 : 0;
  });
  struct Caso {
    const char* nombre;
    std::vector<int> caras;
    std::unique_ptr<motor::PoliArea> (*poligono)();
    const char* clase;
    bool terreno;
    int tipo;
  };
  // The zone's own floor and roof names win over the geometry: TECHO facing south is a roof and
  // SUELO facing up is a floor. Windows and opaque doors are openings even between spaces. A
  // partition toward a habitable space is interior, but toward an uninhabited one it counts as
  // envelope. Names from that neighbour are reversed: its roof is this zone's floor and its floor
  // is this zone's roof.
  const Caso casos[] = {
      {"\"M\"", {0, -1}, pruebas::haciaSur, "onedimensional_wall", false, Zona::kMuro},
      {"\"C\"", {0, -1}, pruebas::haciaArriba, "onedimensional_wall", false, Zona::kTecho},
      {"\"S\"", {0, -1}, pruebas::haciaAbajo, "onedimensional_wall", false, Zona::kSuelo},
      {"\"TECHO\"", {0, -1}, pruebas::haciaSur, "onedimensional_wall", false, Zona::kTecho},
      {"\"SUELO\"", {0, -1}, pruebas::haciaArriba, "onedimensional_wall", false, Zona::kSuelo},
      {"\"V\"", {7, -1}, pruebas::haciaSur, "window", false, Zona::kHueco},
      {"\"R\"", {8, -1}, pruebas::haciaSur, "onedimensional_wall", false, Zona::kTecho},
      {"\"T\"", {0, -1}, pruebas::haciaSur, "underground_wall", true, Zona::kSuelo},
      {"\"P\"", {-1, -2}, pruebas::haciaSur, "onedimensional_wall", false, Zona::kInterior},
      {"\"PUERTA\"", {-1, -2}, pruebas::haciaSur, "puertaOpaca", false, Zona::kHueco},
      {"\"VI\"", {-2, -1}, pruebas::haciaSur, "window", false, Zona::kHueco},
      {"\"MNH\"", {-1, -3}, pruebas::haciaSur, "onedimensional_wall", false, Zona::kMuro},
      {"\"TECHO-NH\"", {-3, -1}, pruebas::haciaArriba, "onedimensional_wall", false, Zona::kSuelo},
      {"\"FORJADO-NH\"", {-1, -3}, pruebas::haciaAbajo, "onedimensional_wall", false, Zona::kTecho},
      {"\"TECHO\"", {-1, -3}, pruebas::haciaArriba, "onedimensional_wall", false, Zona::kTecho},
      {"\"SUELO\"", {-3, -1}, pruebas::haciaAbajo, "onedimensional_wall", false, Zona::kSuelo},
  };
  std::vector<std::unique_ptr<ElementoPrueba>> elementos;
  for (const Caso& c : casos) {
    elementos.push_back(std::make_unique<ElementoPrueba>(c.nombre, c.caras, 1.0f, c.poligono(), 1.0f, c.clase));
    elementos.back()->enTerreno = c.terreno ? 1 : 0;
    // Assigned directly, without IniciaElementos, so the element under test is at index 0 and just
    // its type is examined.
    s1->elementos = {elementos.back().get()};
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(s1->TipoElemento(0), c.tipo);
  }
}

TEST(ZonaElementos, ClasificacionDelClima) {
  RunZona run(espacio("S1", ""));
  // Codes for a window surface, a roof surface given on the second side, a plain exterior surface
  // and an element between two spaces.
  const int caras[][2] = {{3, -1}, {-1, 5}, {4, -1}, {-1, -2}};
  {
    motor::Excitacion clima("clima.met");
    const int ventanas[] = {3}, cubiertas[] = {5};
    // Giving the site its window and roof surfaces is what makes them recognisable; the last two
    // arguments are the lengths of those lists.
    clima.PonSitio(nullptr, ventanas, cubiertas, nullptr, 1, 1);
    EXPECT_EQ(motor::entorno::clasificaCaras(caras[0]), 4);
    EXPECT_EQ(motor::entorno::clasificaCaras(caras[1]), 2);
    EXPECT_EQ(motor::entorno::clasificaCaras(caras[2]), 0);
    EXPECT_EQ(motor::entorno::clasificaCaras(caras[3]), 1);
  }
  // Gone with the climate object.
  EXPECT_EQ(motor::entorno::clasificaCaras(caras[0]), 0);
  EXPECT_EQ(motor::entorno::clasificaCaras(caras[3]), 1);
}

TEST(ZonaElementos, TablasYPesos) {
  RunZona run(espacio("S1", "   MULTIPLIER = 4\r\n"));
  auto z = run.zona("\"S1\"", -1);
  ElementoPrueba muro("\"MURO\"", {0, -1}, 10.0f, pruebas::haciaSur(), 1.0f);
  ElementoPrueba interior("\"INT\"", {-1, -2}, 8.0f, pruebas::haciaEste(), 2.0f);
  // Distinct attribute values, one of them negative, to see them arrive unchanged in the element's
  // table.
  muro.atributos[0] = 3;
  muro.atributos[2] = -1;
  std::vector<motor::Elemento*> lista{&muro, &interior};
  z->IniciaElementos(2, lista.data());
  EXPECT_FLOAT_EQ(z->PesoElemento(0), 1.0f);
  // An element shared with another space weighs as much as the space's multiplier, here 4, while
  // an exterior one weighs 1.
  EXPECT_FLOAT_EQ(z->PesoElemento(1), 4.0f);
  // Comes after IniciaElementos, since the tables describe the elements that were selected.
  z->IniciaNombresElementos();
  ASSERT_TRUE(z->hayTablasElementos);
  ASSERT_EQ(z->tablasElementos.size(), size_t(2));
  const auto& d = *run.defectos;
  // Here the outside film includes radiation, unlike in the zone's UA, which takes the convective
  // part alone. The two conductances of the same wall therefore differ and are not
  // interchangeable.
  const float hi = d.hcInt + d.hrInt, he = d.hcExt + d.hrExt;
  const auto& t0 = z->tablasElementos[0];
  EXPECT_EQ(t0.nombre, "\"MURO\"");
  EXPECT_FLOAT_EQ(t0.area, 10.0f);
  EXPECT_NEAR(t0.u, 1.0f / (1.0f + 1.0f / he + 1.0f / hi), 1e-5);
  EXPECT_EQ(t0.codigos[0], 0);
  EXPECT_EQ(t0.codigos[1], -1);
  EXPECT_NEAR(t0.inclinacion, 90.0f, 1e-3);
  EXPECT_NEAR(t0.acimut, 180.0f, 1e-3);
  EXPECT_EQ(t0.tipo, Zona::kMuro);
  EXPECT_EQ(t0.atributos[0], 3);
  EXPECT_EQ(t0.atributos[2], -1);
  // Between spaces both films are interior ones, hence 2 / hi; the 0.5 is the resistance for a
  // conductance of 2.
  EXPECT_NEAR(z->tablasElementos[1].u, 1.0f / (0.5f + 2.0f / hi), 1e-5);
  EXPECT_EQ(z->tablasElementos[1].tipo, Zona::kInterior);
}

// ---- Summary record ----

TEST(ZonaResumen, CabeceraDelRegistro) {
  // With its quotes the name has 62 characters, more than its field can hold.
  const std::string largo(60, 'N');
  RunZona run(espacio(largo, "") + espacio("S2", "") + espacio("S3", ""),
              "ALTURA-FORJADO = 0.3");
  auto z = run.zona("\"" + largo + "\"", -1, {}, "", 100.0f, 20.0f, 2.8f);
  auto s2 = run.zona("\"S2\"", -2);
  auto s3 = run.zona("\"S3\"", -3);
  motor::entorno::ponZonas({z.get(), s2.get(), s3.get()});
  // The record stores this multiplier as an integer and drops the fraction, so 2.9 is read back as
  // 2.
  z->multiplicadorEspacio = 2.9f;
  ElementoPrueba muro("\"MURO\"", {0, -1}, 10.0f, pruebas::haciaSur(), 1.0f);
  ElementoPrueba tabique("\"TAB\"", {-2, -1}, 8.0f, pruebas::haciaEste(), 2.0f);
  ElementoPrueba tabique2("\"TAB2\"", {-1, -2}, 4.0f, pruebas::haciaEste(), 2.0f);
  std::vector<motor::Elemento*> lista{&muro, &tabique, &tabique2};
  z->IniciaElementos(3, lista.data());
  z->PreparaResumen();

  const auto& r = z->resumen;
  // The size is fixed: a header of 5576 bytes and eight hourly blocks of 8760 four-byte values,
  // 5576 + 8 x 35040.
  ASSERT_EQ(r.size(), size_t(285896));
  const auto& d = *run.defectos;
  const float hi = d.hcInt + d.hrInt, he = d.hcExt + d.hrExt;
  // The quoted name cut to 51 bytes and terminated at byte 51.
  EXPECT_EQ(pruebas::texto(r, 0, 52), ("\"" + largo).substr(0, 51));
  EXPECT_EQ(r[51], 0);
  EXPECT_FLOAT_EQ(pruebas::real(r, 52), 20.0f);
  // The slab thickness is taken off the height: 2.8 - 0.3 = 2.5 m, times 20 m2 of floor.
  EXPECT_FLOAT_EQ(pruebas::real(r, 56), 2.5f * 20.0f);
  EXPECT_EQ(pruebas::entero(r, 60), 2);
  EXPECT_FLOAT_EQ(pruebas::real(r, 64), 1.0f);
  EXPECT_FLOAT_EQ(pruebas::real(r, 68), -0.82f);
  EXPECT_FLOAT_EQ(pruebas::real(r, 72), z->g[0]);
  EXPECT_FLOAT_EQ(pruebas::real(r, 80), z->g[2]);
  EXPECT_FLOAT_EQ(pruebas::real(r, 84), 0.0f);
  // One neighbour: count 0, one conductance, one name.
  EXPECT_EQ(pruebas::entero(r, 168), 0);
  EXPECT_NEAR(pruebas::real(r, 172), 10.0f / (1.0f + 1.0f / he + 1.0f / hi), 1e-4);
  // TAB and TAB2 lead to the same space, so their 8 and 4 m2 are merged into a single entry of 12
  // m2.
  EXPECT_NEAR(pruebas::real(r, 176), 12.0f / (0.5f + 2.0f / hi), 1e-4);
  EXPECT_FLOAT_EQ(pruebas::real(r, 180), 0.0f);
  EXPECT_EQ(pruebas::texto(r, 576, 50), "\"S2\"");
  EXPECT_EQ(pruebas::texto(r, 626, 50), "");
  // One step per hourly block; the first hour of the eight must start at zero.
  for (int at = 5576; at < 285896; at += 35040) EXPECT_EQ(pruebas::entero(r, at), 0);

  // Two neighbours store count 1; none stores 0 and no entries.
  ElementoPrueba otro("\"OTRO\"", {-1, -3}, 2.0f, pruebas::haciaNorte(), 1.0f);
  lista.push_back(&otro);
  z->IniciaElementos(4, lista.data());
  z->PreparaResumen();
  EXPECT_EQ(pruebas::entero(r, 168), 1);
  EXPECT_EQ(pruebas::texto(r, 626, 50), "\"S3\"");
  // Only the exterior wall is left. Preparing the record again has to clear the names and
  // conductances of the earlier neighbours.
  z->IniciaElementos(1, lista.data());
  z->PreparaResumen();
  EXPECT_EQ(pruebas::entero(r, 168), 0);
  EXPECT_FLOAT_EQ(pruebas::real(r, 176), 0.0f);
  EXPECT_EQ(pruebas::texto(r, 576, 50), "");

  // The neighbours follow the building's list, not the elements: S3's wall first, and a
  // list laid out by code or not.
  std::vector<motor::Elemento*> alReves{&otro, &tabique, &muro, &tabique2};
  z->IniciaElementos(4, alReves.data());
  // By code, the zone with code -1 is first in the list, -2 second and so on. The other layout
  // breaks that and has an empty place, which must be skipped.
  for (bool porCodigo : {true, false}) {
    SCOPED_TRACE(porCodigo);
    if (porCodigo)
      motor::entorno::ponZonas({z.get(), s2.get(), s3.get()});
    else
      motor::entorno::ponZonas({s3.get(), z.get(), nullptr, s2.get()});
    EXPECT_EQ(motor::entorno::zonasPorCodigo(), porCodigo);
    z->PreparaResumen();
    EXPECT_EQ(pruebas::entero(r, 168), 1);
    EXPECT_EQ(pruebas::texto(r, 576, 50), porCodigo ? "\"S2\"" : "\"S3\"");
    EXPECT_EQ(pruebas::texto(r, 626, 50), porCodigo ? "\"S3\"" : "\"S2\"");
    // The conductance has to move together with the name: S2's value is at 176 when S2 is listed
    // first and at 180 otherwise.
    EXPECT_NEAR(pruebas::real(r, porCodigo ? 176 : 180), 12.0f / (0.5f + 2.0f / hi), 1e-4);
    EXPECT_NEAR(pruebas::real(r, porCodigo ? 180 : 176), 2.0f / (1.0f + 2.0f / hi), 1e-4);
  }
}

TEST(ZonaResumen, ValoresEnOrdenLittleEndian) {
  RunZona run(espacio("S1", ""));
  auto z = run.zona("\"S1\"", -1);
  // Four different bytes make the order visible: the lowest, 0x04, is stored first, at 5576 + 4 =
  // 5580.
  z->EscribeEnteroResumen(Zona::kResumenCalefaccion + 4, 0x01020304);
  z->EscribeRealResumen(Zona::kResumenMasaAireExterior, 1.0f);
  const auto& r = z->resumen;
  EXPECT_EQ(r[5580], 0x04);
  EXPECT_EQ(r[5583], 0x01);
  // 1.0 is 0x3F800000 in IEEE format, so its bytes are 00 00 80 3F from the start of the last
  // block.
  EXPECT_EQ(r[250856], 0x00);
  EXPECT_EQ(r[250858], 0x80);
  EXPECT_EQ(r[250859], 0x3F);
  // Out of the record: nothing written, nothing broken.
  z->EscribeEnteroResumen(Zona::kTamanoResumen - 2, 7);
  EXPECT_EQ(r.size(), size_t(Zona::kTamanoResumen));
}

// Once its results are written a zone parks its record and edition rows in the run's
// store: what the later steps change and read is the same as in hand.
TEST(ZonaResumen, RegistroYFilasAparcados) {
  RunZona run(espacio("S1", ""));
  auto z = run.zona("\"S1\"", -1);
  // The values start at 1, so that the hours zeroed later can be told from hours that held zero
  // before.
  for (int h = 0; h < 30; ++h) z->EscribeEnteroResumen(Zona::kResumenCalefaccion + 4 * h, h + 1);
  z->EscribeRealResumen(Zona::kResumenMasaAireExterior + 4 * 8759, 2.5f);
  z->filasEdicion = {1.0f, -0.0f, 3.5f, 7.25f};
  std::vector<unsigned char> enMano(Zona::kTamanoResumen);
  // Taken before parking, as the reference. LeeResumen gives the same bytes whether the record is
  // in hand or parked.
  z->LeeResumen(enMano.data());
  z->AparcaResultados();
  // Parking empties the zone's own vectors, so later code must go through the reading and writing
  // methods and not through resumen or filasEdicion.
  EXPECT_TRUE(z->resumen.empty());
  EXPECT_TRUE(z->filasEdicion.empty());

  std::vector<unsigned char> aparcado(Zona::kTamanoResumen);
  z->LeeResumen(aparcado.data());
  EXPECT_EQ(aparcado, enMano);
  const std::vector<float> filas = z->LeeFilasEdicion();
  ASSERT_EQ(filas.size(), 4u);
  // A plain comparison would not notice a lost sign, because -0 equals 0.
  EXPECT_TRUE(std::signbit(filas[1]));
  EXPECT_EQ(filas[3], 7.25f);

  // Hours 10 to 19 zeroed, the others kept; one more value written at its place.
  z->AnulaResumen(Zona::kResumenCalefaccion, 10, 20);
  z->EscribeEnteroResumen(Zona::kResumenCalefaccion + 4 * 25, -7);
  z->LeeResumen(aparcado.data());
  for (int h = 0; h < 30; ++h)
    EXPECT_EQ(pruebas::entero(aparcado, Zona::kResumenCalefaccion + 4 * h),
              h >= 10 && h < 20 ? 0 : h == 25 ? -7 : h + 1)
        << h;
  EXPECT_FLOAT_EQ(pruebas::real(aparcado, Zona::kResumenMasaAireExterior + 4 * 8759), 2.5f);
  // A range beyond the record stops at its end.
  z->AnulaResumen(Zona::kResumenMasaAireExterior, 8750, 9000);
  z->LeeResumen(aparcado.data());
  EXPECT_EQ(pruebas::real(aparcado, Zona::kResumenMasaAireExterior + 4 * 8759), 0.0f);
}

// The edition rows are parked without their columns of one value all year and read back
// whole, bit for bit: a column of +0 with a -0 or a NaN in it is kept.
TEST(ZonaResumen, FilasAparcadasSinSusColumnasDeCeros) {
  RunZona run(espacio("S1", ""));
  auto z = run.zona("\"S1\"", -1);
  // The rows lie one after another, so the value of column c at hour h is at h * k + c.
  const int horas = 3, k = Zona::kValoresEdicion;
  std::vector<float> filas(size_t(horas * k), 0.0f);
  for (int h = 0; h < horas; ++h) {
    // Three kinds of column: one with the same value in all hours, and two that vary, one of them
    // in the last place to check the edge.
    filas[size_t(h * k + 0)] = 1.0f;
    filas[size_t(h * k + 4)] = 0.5f * float(h);
    filas[size_t(h * k + k - 1)] = float(h) - 1.5f;
  }
  // Columns 7 and 9 are zero except for one value, -0 and NaN. Testing for zero with == would take
  // the first for an empty column and lose its sign.
  filas[size_t(2 * k + 7)] = -0.0f;
  filas[size_t(1 * k + 9)] = std::nanf("");
  z->filasEdicion = filas;
  z->AparcaResultados();
  EXPECT_TRUE(z->filasEdicion.empty());
  const std::vector<float> leidas = z->LeeFilasEdicion();
  ASSERT_EQ(leidas.size(), filas.size());
  // The bytes are compared because NaN differs from itself and -0 equals 0, so comparing floats
  // would fail on one and miss the other.
  EXPECT_EQ(std::memcmp(leidas.data(), filas.data(), filas.size() * sizeof(float)), 0);
  // One hour: every column is its own value. Rows that are no whole hours are parked
  // as they are.
  for (const std::vector<float>& otras : {std::vector<float>(filas.begin(), filas.begin() + k),
                                          std::vector<float>{0.0f, 2.0f, 0.0f}}) {
    // A new zone for each set, as the first one has already parked its rows.
    auto otra = run.zona("\"S1\"", -1);
    otra->filasEdicion = otras;
    otra->AparcaResultados();
    // Comparing by value is enough here: the first hour contains neither the NaN nor the -0, which
    // are in the later hours.
    EXPECT_EQ(otra->LeeFilasEdicion(), otras);
  }
}

TEST(Zona, QuitaComillas) {
  for (auto [entrada, salida] : std::vector<std::pair<std::string, std::string>>{
           {"\"GARAJE\"", "GARAJE"}, {"GARAJE", "GARAJE"}, {"\"\"", ""}, {"", ""}}) {
    std::string t = entrada;
    // The text is changed in place. Quotes with nothing between them leave an empty string, and
    // text without quotes stays as it was.
    Zona::QuitaComillas(t);
    EXPECT_EQ(t, salida);
  }
}

}  // namespace

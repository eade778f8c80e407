/*
 * Checks how a zone splits the solar gain inside it among its elements: by a simple area rule,
 * through an equivalent box, or by ray tracing. A test sets the run's conditions, builds a zone
 * from a text block, passes it elements with IniciaElementos and then asks for shares; that order
 * matters because the later steps read the zone's own element list. Where a tracer takes part,
 * TrazadorPrueba is registered in the global motor::entorno, logs the calls it gets and answers
 * with shares loaded beforehand. Expected numbers follow from the areas in Elementos.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/RadiacionInterior.h"
#include "engine/Zona.h"
#include "tests/engine/TerminaMotor.h"
#include "tests/engine/ZonaPrueba.h"

namespace {

using motor::Zona;
using pruebas::espacio;
using pruebas::ElementoPrueba;
using pruebas::RunZona;

// The climate object's interior distribution, answering given shares.
class TrazadorPrueba : public motor::RadiacionInterior {
 public:
  // Calls are logged as text with their arguments, so one comparison of string vectors checks both
  // the order and the values of the whole exchange.
  void CreaRadiacion(int espacio, int nx, int ny, int nz, int* nRayos) override {
    llamadas.push_back("crea " + std::to_string(espacio) + " " + std::to_string(nx) + " " + std::to_string(ny) +
                       " " + std::to_string(nz) + " " + std::to_string(*nRayos));
  }
  void PreparaRadiacion(const std::vector<motor::Elemento*>& objetivos, int espacio) override {
    llamadas.push_back("prepara " + std::to_string(objetivos.size()) + " " + std::to_string(espacio));
  }
  // Both vectors are replaced, so the caller receives as many shares as the test loaded. Fill
  // respuesta before the zone asks, with one value per element here and one per box surface in
  // ReparteRadiacion.
  void CalculaRadiacion(int, int, std::vector<float> f[2]) override {
    llamadas.push_back("calcula");
    f[0] = respuesta[0];
    f[1] = respuesta[1];
  }
  void ReparteRadiacion(const motor::CajaSolar& c, int temporada, std::vector<float> f[2]) override {
    llamadas.push_back("reparte " + std::to_string(c.NumeroSuperficies()) + " " + std::to_string(temporada));
    caja = c;
    f[0] = respuesta[0];
    f[1] = respuesta[1];
  }
  void BorraRadiacion() override { llamadas.push_back("borra"); }

  std::vector<std::string> llamadas;
  // Row 0 answers for the heating season and row 1 for the cooling season.
  std::vector<float> respuesta[2];
  motor::CajaSolar caja;
};

// A 20 m2 room: floor and roof over the outside, walls to the south (with two windows),
// east and north, an east window, and a west partition toward a second space.
std::unique_ptr<ElementoPrueba> elemento(const char* nombre, std::vector<int> caras, float area,
                                         std::unique_ptr<motor::PoliArea> (*p)(), const char* clase = "onedimensional_wall") {
  // The 1.0 is the element's conductance before any surface films are added.
  return std::make_unique<ElementoPrueba>(nombre, std::move(caras), area, p(), 1.0f, clase);
}

// In the face codes a negative number is a space (-1 the first, -2 the second) and zero or more is
// an exterior surface. The opaque areas add up to 76 m2 and the windows to 4.5 m2; several
// expected fractions depend on these totals.
struct Elementos {
  Elementos()
      : suelo(elemento("\"SUELO\"", {4, -1}, 20.0f, pruebas::haciaAbajo)),
        techo(elemento("\"TECHO\"", {0, -1}, 20.0f, pruebas::haciaArriba)),
        sur(elemento("\"SUR\"", {1, -1}, 12.0f, pruebas::haciaSur)),
        este(elemento("\"ESTE\"", {2, -1}, 8.0f, pruebas::haciaEste)),
        norte(elemento("\"NORTE\"", {3, -1}, 10.0f, pruebas::haciaNorte)),
        oeste(elemento("\"OESTE\"", {-1, -2}, 6.0f, pruebas::haciaOeste)),
        v1(elemento("\"V1\"", {7, -1}, 2.0f, pruebas::haciaSur, "window")),
        v2(elemento("\"V2\"", {8, -1}, 1.0f, pruebas::haciaSur, "window")),
        v3(elemento("\"V3\"", {9, -1}, 1.5f, pruebas::haciaEste, "window")) {
    // What is neither absorbed nor transmitted is reflected: 1 - 0.1 - 0.8 = 0.1 for the windows,
    // and 1 - 0.9 = 0.1 for the north wall below. The box test reads both values back.
    for (ElementoPrueba* v : {v1.get(), v2.get(), v3.get()}) {
      v->absortancia = 0.1f;
      v->transmitancia = 0.8f;
    }
    norte->absortancia = 0.9f;
  }
  // The order fixes each element's index in the zone, so the expected map and shares must change
  // with it.
  std::vector<ElementoPrueba*> todos() {
    return {suelo.get(), techo.get(), sur.get(), este.get(), norte.get(), oeste.get(), v1.get(), v2.get(), v3.get()};
  }
  std::vector<ElementoPrueba*> opacos() {
    return {suelo.get(), techo.get(), sur.get(), este.get(), norte.get(), oeste.get()};
  }
  std::unique_ptr<ElementoPrueba> suelo, techo, sur, este, norte, oeste, v1, v2, v3;
};

// Exterior surfaces 7 to 9 are windows.
void clasificaVentanas() {
  // Two negative codes mean an element between spaces and give 1. Otherwise the exterior code
  // decides, whichever side it is on: {7, -1} gives 4, a window, and {4, -1} gives 0.
  motor::entorno::ponClasificadorCaras([](const int* c) {
    if (c[0] < 0 && c[1] < 0) return 1;
    const int k = c[0] >= 0 ? c[0] : c[1];
    return k >= 7 && k <= 9 ? 4 : 0;
  });
}

float suma(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

TEST(ZonaRepartoSolar, ReglaSimpleConFraccionAlSuelo) {
  // The multiplier is where the weight of 2 below comes from: elements between two spaces weigh as
  // much as the multiplier, exterior ones weigh 1.
  RunZona run(espacio("S1", "   MULTIPLIER = 2\r\n"));
  run.co->fraccionSolarSuelo = 0.5f;
  run.co->fraccionMobiliario = 0.0f;
  auto z = run.zona("\"S1\"", -1, {"\"SUELO\"", "\"SUELO2\""});
  Elementos e;
  auto suelo2 = elemento("\"SUELO2\"", {-1, -2}, 10.0f, pruebas::haciaAbajo);
  std::vector<motor::Elemento*> lista{e.suelo.get(), suelo2.get(), e.techo.get(), e.oeste.get()};
  z->IniciaElementos(4, lista.data());
  // Starting at -1 makes a share that was never written fail the comparison.
  std::vector<float> f(4, -1.0f);
  z->RepartoSolarSimple(z->nombresSuelos.data(), 2, f.data());
  // The floors share half by area; the one toward another space weighs 2.
  EXPECT_FLOAT_EQ(f[0], 0.5f * 20.0f / (20.0f + 2.0f * 10.0f));
  // The weight appears in the denominator only, so the plain sum is not 0.5: the shares are 0.25
  // and 0.125, and it is 0.25 + 2 x 0.125 that gives 0.5.
  EXPECT_FLOAT_EQ(f[1], 0.5f * 10.0f / (20.0f + 2.0f * 10.0f));
  // The roof weighs 1 and the partition 2.
  EXPECT_FLOAT_EQ(f[2], 0.5f * 20.0f / (20.0f + 2.0f * 6.0f));
  // The same holds for the rest: 0.3125 + 2 x 0.09375 = 0.5.
  EXPECT_FLOAT_EQ(f[3], 0.5f * 6.0f / (20.0f + 2.0f * 6.0f));

  // With furniture: (1 - ff) fs / (1 - ff fs) for the floors.
  run.co->fraccionMobiliario = 0.4f;
  z->RepartoSolarSimple(z->nombresSuelos.data(), 2, f.data());
  // In numbers: 0.3 / 0.8 = 0.375 for the floors, times 30 / 40 because of the double weight,
  // gives 0.28125.
  EXPECT_FLOAT_EQ(f[0] + f[1], 0.6f * 0.5f / 0.8f * 30.0f / 40.0f);

  // Every gain on furnished floors (ff = fs = 1): the floors take it all, the rest none.
  run.co->fraccionMobiliario = 1.0f;
  // Here the furniture formula would be 0 / 0, so the case needs its own branch; floor one then
  // gets 20 / 40 = 0.5.
  run.co->fraccionSolarSuelo = 1.0f;
  z->RepartoSolarSimple(z->nombresSuelos.data(), 2, f.data());
  EXPECT_FLOAT_EQ(f[0], 20.0f / 40.0f);
  EXPECT_FLOAT_EQ(f[2], 0.0f);
  EXPECT_FLOAT_EQ(f[3], 0.0f);
}

TEST(ZonaRepartoSolar, SinSuelo) {
  RunZona run(espacio("S1", "") + espacio("NH", "   TYPE = UNHABITED\r\n"));
  Elementos e;
  auto z = run.zona("\"S1\"", -1);
  std::vector<motor::Elemento*> lista{e.techo.get()};
  z->IniciaElementos(1, lista.data());
  std::vector<float> f(1);
  // A habitable zone must have a floor, and the run ends with code 3 if it has none.
  EXPECT_TERMINA(z->RepartoSolarSimple(nullptr, 0, f.data()), 3, "La zona \"S1\" no tiene definido ningún suelo");
  // A non-habitable zone without floors is accepted.
  auto nh = run.zona("\"NH\"", -1);
  // The zone takes code -1 as well, because the roof's faces name that space and IniciaElementos
  // keeps the elements that touch the zone's code. With no floor the roof receives the whole gain.
  nh->IniciaElementos(1, lista.data());
  nh->RepartoSolarSimple(nullptr, 0, f.data());
  EXPECT_FLOAT_EQ(f[0], 1.0f);
}

TEST(ZonaRepartoSolar, OrientacionCardinal) {
  // Compass azimuths (0 north, 90 east) become box angles counted from the south: south 0, west
  // 90, north 180, east 270. A sector includes its upper limit, so 45 is still north and 45.5 is
  // already east, and north wraps around from above 315 through 0.
  const std::pair<float, float> casos[] = {{0.0f, 180.0f},  {45.0f, 180.0f}, {45.5f, 270.0f}, {135.0f, 270.0f},
                                           {180.0f, 0.0f},  {225.0f, 0.0f},  {300.0f, 90.0f},  {315.0f, 90.0f},
                                           {315.5f, 180.0f}, {359.0f, 180.0f}};
  for (auto [acimut, cardinal] : casos) {
    float c = -1.0f;
    Zona::OrientacionCardinal(acimut, &c);
    EXPECT_FLOAT_EQ(c, cardinal) << acimut;
  }
}

TEST(ZonaRepartoSolar, CajaEquivalente) {
  RunZona run(espacio("S1", ""));
  clasificaVentanas();
  run.co->fraccionMobiliario = 0.25f;
  auto z = run.zona("\"S1\"", -1, {"\"SUELO\""}, "\"TECHO\"");
  Elementos e;
  auto todos = e.todos();
  std::vector<motor::Elemento*> lista(todos.begin(), todos.end());
  z->IniciaElementos(int(lista.size()), lista.data());

  // Two south windows and one east window: two orientations, ascending.
  int n = 0;
  float o[4];
  // V1 and V2 face the same way and share one entry, so three windows give n = 2.
  z->OrientacionesVentanas(&n, o);
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(o[0], 0.0f);    // south windows
  EXPECT_FLOAT_EQ(o[1], 270.0f);  // the east window

  motor::CajaSolar caja;
  std::vector<int> mapa;
  z->CajaEquivalente(n, o, caja, mapa);
  // Six box faces, two window groups and one furniture surface, in that order, which puts the
  // furniture at index 8.
  ASSERT_EQ(caja.NumeroSuperficies(), 6 + 2 + 1);
  // Box walls at 0, 270, 180 and 90: south, east, north, west.
  EXPECT_EQ(mapa, (std::vector<int>{4, 5, 0, 1, 2, 3, 6, 6, 7}));
  // A group is represented by the face of its first window: 7 stands for surfaces 7 and 8.
  EXPECT_EQ(caja.caraVentana, (std::vector<int>{7, 9}));
  // Window areas join their walls after the optics are averaged.
  EXPECT_FLOAT_EQ(caja.areas[0], 12.0f + 3.0f);
  EXPECT_FLOAT_EQ(caja.areas[1], 8.0f + 1.5f);
  EXPECT_FLOAT_EQ(caja.areas[2], 10.0f);
  EXPECT_FLOAT_EQ(caja.areas[4], 20.0f);
  EXPECT_FLOAT_EQ(caja.areas[6], 3.0f);
  EXPECT_FLOAT_EQ(caja.areas[7], 1.5f);
  // Averaging the windows into the south wall would give (12 x 0.4 + 3 x 0.1) / 15 = 0.34; the
  // unchanged 0.4 shows they are added afterwards.
  EXPECT_FLOAT_EQ(caja.reflectancias[0], 0.4f);
  EXPECT_NEAR(caja.reflectancias[2], 0.1f, 1e-6);
  EXPECT_NEAR(caja.reflectancias[6], 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(caja.transmitancias[6], 0.8f);
  EXPECT_FLOAT_EQ(caja.transmitancias[0], 0.0f);
  // Furniture: a quarter of the floor.
  EXPECT_FLOAT_EQ(caja.areas[8], 5.0f);
  EXPECT_FLOAT_EQ(caja.reflectancias[8], 0.1f);
  EXPECT_FLOAT_EQ(caja.fraccionMobiliario, 0.25f);
  // Shape ratios: south max(15, 10) / max(9.5, 6); east max(9.5, 6) / max(10, 15).
  EXPECT_FLOAT_EQ(caja.proporciones[0], 15.0f / 8.0f);  // east not yet holding its window
  // When the east ratio is computed the south wall already holds its 3 m2 of windows, hence the 15
  // below the line. The ratios therefore depend on the order in which the orientations are
  // handled.
  EXPECT_FLOAT_EQ(caja.proporciones[1], 9.5f / 15.0f);

  // A box surface without area reads as reflectance 0.3.
  std::vector<motor::Elemento*> pocos{e.suelo.get(), e.v1.get()};
  // The same zone, box and map are used again, so old contents must be replaced. With the east and
  // west walls empty the south ratio would divide by zero, and it falls back to 1.
  z->IniciaElementos(2, pocos.data());
  z->OrientacionesVentanas(&n, o);
  z->CajaEquivalente(n, o, caja, mapa);
  EXPECT_FLOAT_EQ(caja.reflectancias[5], 0.3f);
  EXPECT_FLOAT_EQ(caja.proporciones[0], 1.0f);
}

TEST(ZonaRepartoSolar, MetodoAproximado) {
  RunZona run(espacio("S1", "   INTERIOR-RADIATION = APPROACHED\r\n"));
  clasificaVentanas();
  TrazadorPrueba trazador;
  // The zone reaches the tracer through the global environment, so it has to be registered before
  // IniciaSuperficies and stay alive until the last distribution.
  motor::entorno::ponRadiacionInterior(&trazador);
  run.co->fraccionMobiliario = 0.25f;
  auto z = run.zona("\"S1\"", -1, {"\"SUELO\"", "\"SUELO2\""}, "\"TECHO\"");
  Elementos e;
  // The floor split into two elements of 20 and 10 m2.
  auto suelo2 = elemento("\"SUELO2\"", {5, -1}, 10.0f, pruebas::haciaAbajo);
  std::vector<motor::Elemento*> lista{e.suelo.get(), suelo2.get(), e.techo.get(), e.sur.get(), e.v1.get()};
  z->IniciaElementos(int(lista.size()), lista.data());
  // Box: 4 walls, floor, ceiling, one window group, furniture. Shares of the heating row.
  trazador.respuesta[0] = {0.1f, 0.0f, 0.0f, 0.0f, 0.3f, 0.05f, 0.05f, 0.5f};
  trazador.respuesta[1] = std::vector<float>(8, 0.0f);
  z->IniciaSuperficies();
  // The box method does not prepare or trace the elements: it creates the distribution, asks for
  // the shares of 8 surfaces in season 0 and releases it.
  EXPECT_EQ(trazador.llamadas, (std::vector<std::string>{"crea 0 13 5 7 49", "reparte 8 0", "borra"}));
  const auto& f = z->repartoSolar;
  ASSERT_EQ(f.size(), size_t(5));
  // Scaled by the sum without furniture (0.5): floor 0.6 and furniture 1.0 go to the
  // two floors by area, wall 0.2, ceiling 0.1, window 0.1; then all sum to 1.
  EXPECT_NEAR(f[0], 1.6f * 2.0f / 3.0f / 2.0f, 1e-6);
  EXPECT_NEAR(f[1], 1.6f / 3.0f / 2.0f, 1e-6);
  EXPECT_NEAR(f[2], 0.05f, 1e-6);
  EXPECT_NEAR(f[3], 0.1f, 1e-6);
  EXPECT_NEAR(f[4], 0.05f, 1e-6);
  // Both share sets land in the elements' per-space tables.
  float v = 0.0f;
  // Value 0 of the table is the solar share and value 1 the area fraction; the five elements cover
  // 20 + 10 + 20 + 12 + 2 = 64 m2.
  e.suelo->DameValorZona(-1, 0, &v);
  EXPECT_FLOAT_EQ(v, f[0]);
  e.suelo->DameValorZona(-1, 1, &v);
  EXPECT_FLOAT_EQ(v, 20.0f / 64.0f);
  e.v1->DameValorZona(-1, 1, &v);
  EXPECT_FLOAT_EQ(v, 2.0f / 64.0f);

  // The cooling row of a heating-season distribution is empty: its shares stay 0
  // instead of dividing by a zero sum.
  std::vector<float> verano(5, -1.0f);
  z->CalculaRepartoSolar(1, verano.data());
  EXPECT_EQ(verano, std::vector<float>(5, 0.0f));
}

TEST(ZonaRepartoSolar, MetodoDeRayos) {
  RunZona run(espacio("S1", "   INTERIOR-RADIATION = CALCULATED\r\n"));
  clasificaVentanas();
  TrazadorPrueba trazador;
  motor::entorno::ponRadiacionInterior(&trazador);
  // Code -2 reaches the tracer as space 1, counted from zero, and the elements may name the space
  // on either side.
  auto z = run.zona("\"S1\"", -2, {"\"SUELO\""}, "\"TECHO\"");
  auto suelo = elemento("\"SUELO\"", {-2, -1}, 20.0f, pruebas::haciaAbajo);
  auto techo = elemento("\"TECHO\"", {0, -2}, 20.0f, pruebas::haciaArriba);
  auto v = elemento("\"V\"", {7, -2}, 2.0f, pruebas::haciaSur, "window");
  std::vector<motor::Elemento*> lista{suelo.get(), techo.get(), v.get()};
  z->IniciaElementos(3, lista.data());
  trazador.respuesta[0] = {2.0f, 1.0f, 1.0f};
  trazador.respuesta[1] = {1.0f, 1.0f, 0.0f};
  std::vector<float> f(3);
  // Mode 2 averages the two rows after each is normalised: the roof gets (0.25 + 0.5) / 2 = 0.375.
  // Adding the raw rows first would give 2 / 6 instead.
  for (auto [modo, esperado] : std::vector<std::pair<int, std::vector<float>>>{
           {0, {0.5f, 0.25f, 0.25f}}, {1, {0.5f, 0.5f, 0.0f}}, {2, {0.5f, 0.375f, 0.125f}}}) {
    trazador.llamadas.clear();
    z->CalculaRepartoSolar(modo, f.data());
    EXPECT_EQ(trazador.llamadas,
              (std::vector<std::string>{"crea 1 13 5 7 49", "prepara 3 1", "calcula", "borra"}));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], esperado[i], 1e-6) << modo << " " << i;
  }
}

TEST(ZonaRepartoSolar, CuandoSeUsaLaReglaSimple) {
  struct Caso {
    const char* claves;
    const char* tipoEdificio;
    bool ventanas;
  };
  // Any one of these conditions is enough to bypass the tracer, even with a method that would use
  // it: no windows, a reference building, or a method that is unknown or not given.
  const Caso casos[] = {
      {"   INTERIOR-RADIATION = CALCULATED\r\n", "OBJETO", false},    // no windows
      {"   INTERIOR-RADIATION = CALCULATED\r\n", "REFERENCIA", true},  // reference building
      {"   INTERIOR-RADIATION = APPROACHED\r\n", "REFERENCIA", true},
      {"   INTERIOR-RADIATION = OTRA\r\n", "OBJETO", true},
      {"", "OBJETO", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.claves) + c.tipoEdificio);
    RunZona run(espacio("S1", c.claves));
    run.global->tipoEdificio = c.tipoEdificio;
    clasificaVentanas();
    TrazadorPrueba trazador;
    motor::entorno::ponRadiacionInterior(&trazador);
    run.co->fraccionSolarSuelo = 0.5f;
    auto z = run.zona("\"S1\"", -1, {"\"SUELO\""});
    Elementos e;
    std::vector<ElementoPrueba*> elegidos = c.ventanas ? e.todos() : e.opacos();
    std::vector<motor::Elemento*> lista(elegidos.begin(), elegidos.end());
    z->IniciaElementos(int(lista.size()), lista.data());
    std::vector<float> f(lista.size());
    z->CalculaRepartoSolar(0, f.data());
    // A tracer is registered, so an empty log shows the rule was chosen, not that the tracer was
    // absent.
    EXPECT_TRUE(trazador.llamadas.empty());
    EXPECT_FLOAT_EQ(f[0], 0.5f);
    // Without a multiplier the partition weighs 1 and the plain sum is 1, unlike in the first
    // test.
    EXPECT_NEAR(suma(f), 1.0f, 1e-6);
  }
}

TEST(ZonaRepartoSolar, SinTrazadorTerminaElCalculo) {
  RunZona run(espacio("S1", "   INTERIOR-RADIATION = CALCULATED\r\n"));
  clasificaVentanas();
  auto z = run.zona("\"S1\"", -1, {"\"SUELO\""});
  Elementos e;
  auto todos = e.todos();
  std::vector<motor::Elemento*> lista(todos.begin(), todos.end());
  z->IniciaElementos(int(lista.size()), lista.data());
  std::vector<float> f(lista.size());
  // There are windows and the method asks for rays, so the simple rule cannot step in. The test
  // needs a run with no tracer registered.
  EXPECT_TERMINA(z->CalculaRepartoSolar(0, f.data()), 3, "falta el reparto de la radiación interior");
}

TEST(ZonaRepartoSolar, FraccionesDeArea) {
  RunZona run(espacio("S1", ""));
  auto z = run.zona("\"S1\"", -1, {"\"SUELO\""});
  Elementos e;
  auto opacos = e.opacos();
  std::vector<motor::Elemento*> lista(opacos.begin(), opacos.end());
  z->IniciaElementos(int(lista.size()), lista.data());
  z->FraccionesArea();
  ASSERT_EQ(z->fraccionesArea.size(), size_t(6));
  EXPECT_FLOAT_EQ(z->fraccionesArea[0], 20.0f / 76.0f);
  EXPECT_NEAR(suma(z->fraccionesArea), 1.0f, 1e-6);
  std::vector<float> sin(6, -7.0f);
  // Element 1, the 20 m2 roof, is left out of the total as well: 76 - 20 = 56, so the other
  // fractions grow and still add up to 1.
  z->FraccionesAreaSin(1, sin.data());
  EXPECT_FLOAT_EQ(sin[0], 20.0f / 56.0f);
  EXPECT_FLOAT_EQ(sin[1], -7.0f);  // left untouched
  EXPECT_FLOAT_EQ(sin[5], 6.0f / 56.0f);
  std::vector<float> copia(6);
  z->CopiaFraccionesArea(copia.data());
  EXPECT_EQ(copia, z->fraccionesArea);
}

}  // namespace

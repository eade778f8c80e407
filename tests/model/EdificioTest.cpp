/*
 * Checks the building through its text keys, its public fields and the tree of floors, spaces and
 * walls hung below it. Each test declares an Entorno first: its constructor resets the edition,
 * language, check log, locality catalogue and polygon library, and being declared first it is also
 * destroyed last. Values go in through PonPropiedad and come back through the small helpers, whose
 * starting values show when a key gave no answer. An edition other than the initial one has to be
 * set before the building is constructed, because the defaults are chosen there.
 */
#include "model/Edificio.h"

#include <gtest/gtest.h>

#include <string>

#include "EntornoEdificio.h"

using namespace pruebasedificio;

namespace {

// The starting text survives when the object does not answer the key, so an unknown key can be
// told from one whose value is the empty string.
std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v = "<sin cambio>";
  o.DamePropiedad(clave, v);
  return v;
}

// Returns -1 when the key has no state, which keeps that case apart from the estadovalor constants
// compared in the tests.
int estado(ObjetoBase& o, const std::string& clave) {
  int e = -1;
  o.DameColor(clave, e);
  return e;
}

// Matches a part of an entry, so a test need not know what else the log puts on the line.
bool contieneError(const std::string& linea) {
  for (const std::string& e : FicheroLog::DameInstancia()->DameErrores())
    if (e.find(linea) != std::string::npos) return true;
  return false;
}

// The new floor is handed to the building's tree, and the tests do not delete it; the returned
// pointer is of use only while the floor stays in that tree.
PlantaDoble* planta(Edificio& e, const std::string& nombre, const std::string& poligono = "Ninguno") {
  auto* p = new PlantaDoble(nombre);
  p->textos["Poligono"] = poligono;
  e.AnadeHijo(p);
  return p;
}

Espacio* espacio(Contenedor& planta, const std::string& nombre, const std::string& poligono) {
  auto* s = new Espacio(nombre);
  s->PonPropiedad("Poligono", poligono);
  planta.AnadeHijo(s);
  return s;
}

}  // namespace

TEST(Edificio, NewBuildingHasTheDefaultsOfItsEdition) {
  Entorno entorno("nuevo");
  Edificio e("Edificio1");
  EXPECT_EQ(e.DameTipo(), 0);
  EXPECT_EQ(e.NumeroHijos(), 0);
  EXPECT_EQ(texto(e, "Localidad"), "Ninguna");
  EXPECT_EQ(texto(e, "Zona"), "-- Todas --");
  EXPECT_EQ(texto(e, "Tipo edificio"), "Unifamiliar");
  EXPECT_EQ(texto(e, "Clase higrometría"), "3");
  EXPECT_EQ(texto(e, "Renovaciones"), "1.0");
  EXPECT_EQ(texto(e, "Latitud"), "0.00");
  EXPECT_EQ(texto(e, "Dia"), "1");
  EXPECT_EQ(texto(e, "Parar cálculos"), "YES");
  EXPECT_EQ(texto(e, "RefCatastral"), "-");
  EXPECT_EQ(texto(e, "SpaceCondition"), "Residencial");
  bool peninsular = false;
  e.DamePropiedad("Peninsular", peninsular);
  EXPECT_TRUE(peninsular);
  for (const char* clave : {"Dia", "Latitud", "Altitud", "Mes", "Localidad", "Zona", "Ángulo", "Renovaciones"})
    EXPECT_EQ(estado(e, clave), estadovalor::kPorDefecto) << clave;
  EXPECT_EQ(estado(e, "Tipo edificio"), -1);  // a key without a state word leaves it
  EXPECT_EQ(texto(e, "Desconocida"), "<sin cambio>");
  // These are the two rows, in file order, of the catalogue that Entorno writes.
  EXPECT_EQ(e.nombresCiudades, (ListaCadenas{"Sevilla", "Palma"}));
  EXPECT_EQ(e.condicionOperacion, nullptr);

  // A second building is needed because the change of edition shows in the defaults of a building
  // constructed after it.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  Edificio otra("Edificio2");
  EXPECT_EQ(texto(otra, "SpaceCondition"), "");
}

TEST(Edificio, DemandAndPeakLoadEditionOwnsItsOperatingCondition) {
  Entorno entorno("condicion");
  // The building makes its condition inside its constructor, so the maker for type 36 has to be
  // registered before that point.
  FabricaHijos::registra(36, [](const std::string& n) { return std::make_unique<Elemento>(n, 36); });
  Version::DameInstancia()->PonVersion(Version::Hovnar);
  Edificio e("E");
  ASSERT_NE(e.condicionOperacion, nullptr);
  EXPECT_EQ(e.condicionOperacion->DameTipo(), 36);
  // The name is held in the one-byte Windows-1252 encoding, where F3 is the accented o. The n that
  // follows is no hexadecimal digit, so the escape ends before it.
  EXPECT_EQ(e.condicionOperacion->DameNombre(), "Condici\xF3n");
  FabricaHijos::registra(36, nullptr);
}

TEST(Edificio, TextSettersAssignWithLimitsAndDefaults) {
  Entorno entorno("asigna");
  struct Caso {
    const char* clave;
    const char* valor;
    const char* leido;
    int estado;
    bool mensaje;
  };
  // A rejected value does not always leave what was there before: a new building has day 1, yet
  // "x" leaves 14. Accepted latitudes and altitudes are read back with two decimals ("43.5" gives
  // "43.50"), while 0.5 air changes stay "0.5".
  const Caso casos[] = {
      {"Latitud", "95", "0.00", estadovalor::kRechazado, true},
      // The dictionary's ranges: the country's latitudes, the lowest and highest ground.
      {"Latitud", "43.5", "43.50", estadovalor::kTecleado, false},
      {"Latitud", "-40.42", "0.00", estadovalor::kRechazado, true},
      {"Altitud", "-600", "0.00", estadovalor::kRechazado, true},
      {"Altitud", "-3", "-3.00", estadovalor::kTecleado, false},
      {"Dia", "x", "14", estadovalor::kRechazado, true},
      {"Dia", "28", "28", estadovalor::kTecleado, false},
      {"Mes", "13", "1", estadovalor::kRechazado, true},
      {"Ángulo", "370", "0.00", estadovalor::kRechazado, true},
      {"Renovaciones", "0.5", "0.5", estadovalor::kTecleado, false},
      {"Zona", "C2", "C2", estadovalor::kTecleado, false},
  };
  for (const Caso& c : casos) {
    // A new building for each row keeps the value and state of one case out of the next.
    Edificio e("E");
    // Emptied after the construction, so that a recorded message can come only from the setter or
    // the reads below.
    entorno.grabador.limpia();
    e.PonPropiedad(c.clave, std::string(c.valor));
    EXPECT_EQ(texto(e, c.clave), c.leido) << c.clave << " " << c.valor;
    EXPECT_EQ(estado(e, c.clave), c.estado) << c.clave << " " << c.valor;
    EXPECT_EQ(!entorno.grabador.mensajes.empty(), c.mensaje) << c.clave << " " << c.valor;
  }
}

TEST(Edificio, StatelessTextsAndPlainStores) {
  Entorno entorno("planos");
  Edificio e("E");
  e.PonPropiedad("Parar cálculos", std::string("NO"));
  e.PonPropiedad("RefCatastral", std::string("1234ABC"));
  e.PonPropiedad("Tipo edificio", std::string("Terciario"));
  e.PonPropiedad("Building", 45.0f);
  e.PonPropiedad("Clase higrometría", 5);
  EXPECT_EQ(texto(e, "Parar cálculos"), "NO");
  EXPECT_EQ(texto(e, "RefCatastral"), "1234ABC");
  EXPECT_EQ(texto(e, "Tipo edificio"), "Terciario");
  EXPECT_FLOAT_EQ(e.DameAnguloEdificio(), 45.0f);
  EXPECT_EQ(texto(e, "Clase higrometría"), "5");

  // The flag setter does not take "Tipo edificio" for the insulation flag.
  e.PonPropiedad("Tipo edificio", true);
  // Starts as true, so the false expected below proves both that the key was answered and that the
  // flag was still off.
  bool aislamiento = true;
  e.DamePropiedad("Aislamiento", aislamiento);
  EXPECT_FALSE(aislamiento);
  e.PonPropiedad("Aislamiento", true);
  e.DamePropiedad("Aislamiento", aislamiento);
  EXPECT_TRUE(aislamiento);
}

TEST(Edificio, LocalityComesFromTheCatalogue) {
  Entorno entorno("localidad");
  Edificio e("E");
  EXPECT_EQ(texto(e, "Meteorologico"), "<sin cambio>");  // no locality yet
  EXPECT_TRUE(e.EsPeninsular());  // no locality: the building's own flag
  // With no locality chosen the answer follows this field directly.
  e.peninsular = false;
  EXPECT_FALSE(e.EsPeninsular());

  e.PonPropiedad("Localidad", std::string("Sevilla"));
  EXPECT_EQ(texto(e, "Localidad"), "Sevilla");
  EXPECT_EQ(texto(e, "Zona"), "B4");
  EXPECT_EQ(texto(e, "Meteorologico"), "sevilla.bin");
  EXPECT_EQ(texto(e, "Meteorologico_"), "Sevilla");
  // The flag was cleared above, so this true comes from the catalogue, where Sevilla has region
  // "P"; Palma has "B" and gives false below.
  EXPECT_TRUE(e.EsPeninsular());

  e.PonPropiedad("Localidad", std::string("Palma"));
  EXPECT_EQ(texto(e, "Zona"), "B3");
  EXPECT_FALSE(e.EsPeninsular());

  // A plain store: the catalogue keeps its selection.
  e.PonPropiedad("Meteorologico", std::string("Sevilla"));
  EXPECT_EQ(texto(e, "Meteorologico"), "palma.bin");
}

TEST(Edificio, CountsPolygonUsesOverFloorsSpacesAndWalls) {
  Entorno entorno("usos");
  Edificio e("E");
  EXPECT_EQ(e.CuentaUsosPoligono("P"), 0);
  auto* p1 = planta(e, "Planta1", "P");
  auto* s = espacio(*p1, "S1", "P");
  elemento(*s, "S1_PE001", 3, {{"Poligono", "P"}});
  elemento(*s, "S1_PE002", 3, {{"Poligono", "Q"}});
  auto* p2 = planta(e, "Planta2", "R");
  espacio(*p2, "S2", "P");
  // Planta1, S1, the wall S1_PE001 and S2 make 4. S2 counts although its own floor uses another
  // polygon.
  EXPECT_EQ(e.CuentaUsosPoligono("P"), 4);
  EXPECT_EQ(e.CuentaUsosPoligono("Q"), 1);
  EXPECT_EQ(e.CuentaUsosPoligono("Nada"), 0);
}

TEST(Edificio, LimpiaDeletesTheTreeAndOnlyPolygonsNoOneElseUses) {
  Entorno entorno("limpia");
  // Its constructor installs it as the current scene, so it must exist before the removals it is
  // to record.
  EscenaGrabadora escena;
  Entorno::poligono("PF", {{0, 0}, {10, 0}, {10, 10}});
  Entorno::poligono("P1", {{0, 0}, {1, 0}, {1, 1}});
  Entorno::poligono("Libre", {{0, 0}, {1, 0}, {1, 1}});
  Edificio e("E");
  auto* p = planta(e, "Planta1", "PF");
  auto* s1 = espacio(*p, "S1", "P1");
  auto* s2 = espacio(*p, "S2", "P1");
  // Copied now because Limpia deletes the spaces and the pointers can no longer be followed
  // afterwards.
  const int codigo1 = s1->identificador3D, codigo2 = s2->identificador3D;
  auto* muro1 = elemento(*s1, "S1_PE001", 3);
  auto* ventana = elemento(*muro1, "S1_PE001_V001", 4);
  auto* muro2 = elemento(*s2, "S2_PE001", 3);
  int ventanasBorradas = 0;
  ventana->alBorrar3D = [&] { ++ventanasBorradas; };
  // The shared polygon outlives the first space and goes with the second.
  bool poligonoAlBorrarSegundo = false;
  // Samples the library in the middle of Limpia. Afterwards P1 is gone either way, so a later look
  // could not show whether it went too early with the first space.
  muro2->alBorrar3D = [&] { poligonoAlBorrarSegundo = Entorno::hayPoligono("P1"); };

  // Typed, catalogue and read values are all put in place, so that the defaults expected at the
  // end show a real reset.
  e.PonPropiedad("Latitud", std::string("40"));
  e.PonPropiedad("Localidad", std::string("Sevilla"));
  e.estadoXRef = estadovalor::kLeido;
  e.xRef = 12.0f;

  e.Limpia();
  EXPECT_EQ(e.NumeroHijos(), 0);
  EXPECT_EQ(ventanasBorradas, 1);
  EXPECT_TRUE(poligonoAlBorrarSegundo);
  EXPECT_FALSE(Entorno::hayPoligono("P1"));
  EXPECT_FALSE(Entorno::hayPoligono("PF"));
  // No floor, space or wall names this polygon, so the clearing has no reason to touch it.
  EXPECT_TRUE(Entorno::hayPoligono("Libre"));
  EXPECT_EQ(escena.cuenta("Elimina", codigo1), 1);
  EXPECT_EQ(escena.cuenta("Elimina", codigo2), 1);

  // The next project does not inherit the previous one's site data.
  EXPECT_EQ(e.DameNombre(), "E");
  EXPECT_EQ(texto(e, "Localidad"), "Ninguna");
  EXPECT_EQ(texto(e, "Zona"), "-- Todas --");
  EXPECT_EQ(estado(e, "Localidad"), estadovalor::kPorDefecto);
  EXPECT_EQ(texto(e, "Latitud"), "0.00");
  EXPECT_EQ(estado(e, "Latitud"), estadovalor::kPorDefecto);
  EXPECT_EQ(e.estadoXRef, estadovalor::kPorDefecto);
  EXPECT_EQ(e.xRef, 0.0f);
}

TEST(Edificio, FindsElementsOnlyWhenItHasFloors) {
  Entorno entorno("busca");
  Edificio e("E");
  // The building does not find even itself by name while it has no floors.
  EXPECT_EQ(e.BuscaElemento("E"), nullptr);
  auto* p = planta(e, "Planta1");
  auto* s = espacio(*p, "S1", "Ninguno");
  EXPECT_EQ(e.BuscaElemento("E"), &e);
  EXPECT_EQ(e.BuscaElemento("S1"), s);
  EXPECT_EQ(e.BuscaElemento("Otro"), nullptr);
  // Removing null is accepted and leaves the floors as they were.
  e.QuitaHijo(nullptr);
  EXPECT_EQ(e.NumeroHijos(), 1);
}

TEST(Edificio, AreasAndLightingAveragesOverTheFloors) {
  Entorno entorno("areas");
  Edificio e("E");
  // Starting values that no average here can give, so a result of 0 must have been written by the
  // call.
  double a = -1.0, b = -1.0;
  e.DameConsumoEspacios(a, b);  // no area: 0, not a division by zero
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  e.DameConsumoEspacios2(a, b);
  EXPECT_EQ(a, 0.0);

  auto* p1 = planta(e, "P1");
  p1->superficie = 100.0;
  p1->superficieHabitable = 80.0;
  p1->consumo = {300.0, 600.0};
  p1->consumo2 = {160.0, 320.0};
  p1->enteros["Multiplicador"] = 3;
  auto* p2 = planta(e, "P2");  // answers no multiplier: counted once
  p2->superficie = 50.0;
  p2->superficieHabitable = 20.0;
  p2->consumo = {150.0, 0.0};
  p2->consumo2 = {40.0, 80.0};
  // The plain area ignores the multiplier, 100 + 50 = 150, while the habitable one applies it: 80
  // x 3 + 20 = 260.
  EXPECT_DOUBLE_EQ(e.DameSuperficie(), 150.0);
  EXPECT_DOUBLE_EQ(e.DameSuperficieHabitable(), 260.0);
  e.DameConsumoEspacios(a, b);
  // Sums over the plain area, without the multiplier: (300 + 150) / 150 = 3 and (600 + 0) / 150 =
  // 4.
  EXPECT_DOUBLE_EQ(a, 3.0);
  EXPECT_DOUBLE_EQ(b, 4.0);
  e.DameConsumoEspacios2(a, b);
  // Here the divisor is the habitable area. Weighted by the multiplier this is 520 / 260 = 2 and
  // 1040 / 260 = 4; unweighted, 200 / 100 and 400 / 100 give the same.
  EXPECT_DOUBLE_EQ(a, 2.0);
  EXPECT_DOUBLE_EQ(b, 4.0);
}

TEST(Edificio, CheckLogEntry) {
  Entorno entorno("comprueba");
  FicheroLog* log = FicheroLog::DameInstancia();
  {
    Edificio e("E");
    e.PonPropiedad("SpaceCondition", std::string("Ninguno"));
    e.Comprueba();  // the floors error wins over the condition
    EXPECT_EQ(log->DameEstado(FicheroLog::Edificio), "mal");
    EXPECT_TRUE(contieneError(" no tiene plantas definidas."));
    EXPECT_FALSE(contieneError("E Ninguno"));
    planta(e, "P1");
    // The log keeps its entries between checks, so it is emptied to let the next expectations see
    // the latest check alone.
    log->Inicializa();
    e.Comprueba();
    EXPECT_EQ(log->DameEstado(FicheroLog::Edificio), "mal");
    EXPECT_TRUE(contieneError("E Ninguno"));
    e.PonPropiedad("SpaceCondition", std::string("Residencial"));
    log->Inicializa();
    e.Comprueba();
    EXPECT_EQ(log->DameEstado(FicheroLog::Edificio), "bien");
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  log->Inicializa();
  // The default condition is valid here, which leaves the missing floors as the cause of the
  // entry; the regional language says "pisos" for "plantas".
  Edificio e("E");
  e.Comprueba();
  EXPECT_TRUE(contieneError(" no tiene pisos definidos."));
}

TEST(Edificio, SingleInstanceIgnoresLaterNames) {
  Entorno entorno("instancia");
  Edificio* e = Edificio::DameInstancia("Primero");
  EXPECT_EQ(Edificio::DameInstancia("Segundo"), e);
  EXPECT_EQ(e->DameNombre(), "Primero");
  EXPECT_EQ(Edificio::DameInstanciaExistente(), e);
  // The single instance is static and would carry its name into later tests. The existing-instance
  // getter then gives null, since it does not create one.
  Edificio::Libera();
  EXPECT_EQ(Edificio::DameInstanciaExistente(), nullptr);
}

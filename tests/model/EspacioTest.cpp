/*
 * Checks how a space answers reads and writes made through text keys, and how its parents change
 * those answers. Values go in through PonPropiedad, whose text, whole-number and boolean forms do
 * different things to the same key, and come back through DamePropiedad, with DameColor reporting
 * a state word beside the value. Tests that need inheritance hang the space under a floor and a
 * building; the others use a space with no parent. Each test declares an Entorno before its model
 * objects, so it is destroyed after them. Edition, language, log and decimal separator are reached
 * through shared instances or static calls, so where a test changes them its order of steps
 * matters.
 */
#include "model/Espacio.h"

#include <gtest/gtest.h>

#include <string>

#include "EntornoEdificio.h"
#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"

using namespace pruebasedificio;

namespace {

// The starting text tells a key that was not answered from one answered with an empty string:
// "Desconocida" returns the marker, "Carga punta" returns "".
std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v = "<sin cambio>";
  o.DamePropiedad(clave, v);
  return v;
}

// Returns -1 when DameColor leaves its argument alone, so -1 here means that the key has no state
// word, not that it holds a state.
int estado(ObjetoBase& o, const std::string& clave) {
  int e = -1;
  o.DameColor(clave, e);
  return e;
}

// A building with one floor holding the space.
struct Arbol {
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;
  Espacio* espacio;
  Arbol() {
    planta = new PlantaDoble("Planta1");
    // "Ninguno" on the floor counts as no choice, which lets the building's condition reach the
    // space. Another text here would hide the building's value in the cascade and copy tests.
    planta->textos["Condición operación"] = "Ninguno";
    edificio.AnadeHijo(planta);
    espacio = new Espacio("Espacio1");
    planta->AnadeHijo(espacio);
  }
};

}  // namespace

TEST(Espacio, NewSpaceAnswersItsDefaults) {
  Entorno entorno("nuevo");
  Espacio s("S");
  EXPECT_EQ(s.DameTipo(), 2);
  EXPECT_GT(s.identificador3D, 0);
  // The temporary is built while s is still alive, so two spaces existing together must have
  // different 3D identifiers.
  EXPECT_NE(Espacio("T").identificador3D, s.identificador3D);
  const std::pair<const char*, const char*> esperados[] = {
      {"Nombre", "S"},
      {"Poligono", "Ninguno"},
      {"Altura", "0"},
      {"Repetidor", "1"},
      {"TipoEspacio", "Acondicionado"},
      {"Radiación", "FIXED"},
      {"Origen", "Ninguno"},
      {"X", "-10000000000"},
      {"Y", "-10000000000"},
      {"Azimuth", "-10000000000"},
      {"AlturaEsp", "-0.25"},
      {"Potencia iluminación", "4.40"},
      {"VEEI Obj", "7.0"},
      {"VEEI Ref", "10.0"},
      {"Renovaciones", "1.0"},
      {"Humedad", "65"},
      {"Clase higrometría", "3"},
      {"Temperatura verano", "30.00"},
      {"Temperatura invierno", "10.00"},
      {"Ritmo", "10.00"},
      {"Tasa", "2.00"},
      {"CondicionesOperacionales", ""},
      {"Carga punta", ""},
      {"Desconocida", "<sin cambio>"},
  };
  for (const auto& [clave, valor] : esperados) EXPECT_EQ(texto(s, clave), valor) << clave;
  int opcion = 0;
  s.DamePropiedad("Opción", opcion);
  EXPECT_EQ(opcion, 1);
  float azimut = 0.0f, xReal = -1.0f;
  s.DamePropiedad("Azimuth", azimut);
  s.DamePropiedad("X", xReal);
  // Exact comparison works because 1e10 is 1024 × 9765625, and 9765625 fits in a float's 24-bit
  // significand. The two real reads differ: an unset azimuth gives the absent marker, while an
  // unset X gives 0 even though its text form gives the marker.
  EXPECT_EQ(azimut, -1e10f);
  EXPECT_EQ(xReal, 0.0f);  // the real getter answers the stored X
  for (const char* clave : {"Nombre", "Altura", "Poligono", "X", "Azimuth", "Radiacion", "Ritmo", "Tasa",
                            "Clase higrometría", "Renovaciones", "Volumen"})
    EXPECT_EQ(estado(s, clave), estadovalor::kPorDefecto) << clave;
  EXPECT_EQ(estado(s, "Radiación"), -1);  // the state key has no accent
}

TEST(Espacio, TextSetterLimitsAndDefaults) {
  Entorno entorno("asigna");
  struct Caso {
    const char* clave;
    const char* valor;
    const char* leido;
    int estado;  // -1: the state word does not move
  };
  // A refused value is not dropped in favour of the previous one; a fallback is stored, and it can
  // differ from a new space's value. Height starts at 0, but "150" leaves 3; air changes start at
  // 1.0, but "abc" leaves 4.0. Empty text also selects a fallback for lighting power, 65.00
  // instead of the initial 4.40, yet its state is default and not refused.
  const Caso casos[] = {
      {"Altura", "150", "3", estadovalor::kRechazado},
      {"Altura", "2.7", "2.7", estadovalor::kTecleado},
      {"Repetidor", "0", "1", estadovalor::kRechazado},
      {"X", "12.5", "12.5", estadovalor::kTecleado},
      {"X", "200000", "0", estadovalor::kRechazado},
      {"Azimuth", "-90", "-90", estadovalor::kTecleado},
      {"Potencia iluminación", "", "65.00", estadovalor::kPorDefecto},
      {"Renovaciones", "abc", "4.0", estadovalor::kRechazado},
      {"VEEI Obj", "25", "10.0", estadovalor::kRechazado},
      {"Poligono", "", "", estadovalor::kTecleado},
      {"Poligono", "Ninguno", "Ninguno", estadovalor::kPorDefecto},
      {"Ritmo", "2000", "10.00", -1},
      {"Tasa", "3.5", "3.50", -1},
      {"Humedad", "120", "65", -1},
  };
  for (const Caso& c : casos) {
    Espacio s("S");
    // Read before the write, as a row with -1 is compared with this value. The comparison also
    // holds for a key without a state word, since both reads then give -1.
    const int antes = estado(s, c.clave);
    s.PonPropiedad(c.clave, std::string(c.valor));
    EXPECT_EQ(texto(s, c.clave), c.leido) << c.clave << " " << c.valor;
    EXPECT_EQ(estado(s, c.clave), c.estado < 0 ? antes : c.estado) << c.clave << " " << c.valor;
  }
  Espacio s("S");
  s.PonPropiedad("Altura", 5.0f);  // reals are set as text only
  EXPECT_EQ(texto(s, "Altura"), "0");
  s.PonPropiedad("TipoEspacio", std::string("No habitable"));
  EXPECT_EQ(texto(s, "TipoEspacio"), "No habitable");
  // These two keys take whole numbers; the contour is checked on the member and the multiplied
  // mark through its getter.
  s.PonPropiedad("Contorno", 4);
  s.PonPropiedad("Multiplicado", 2);
  EXPECT_EQ(s.contorno, 4);
  int multiplicado = 0;
  s.DamePropiedad("Multiplicado", multiplicado);
  EXPECT_EQ(multiplicado, 2);
}

TEST(Espacio, ConditionKeyFollowsTheEdition) {
  Entorno entorno("condicion");
  Espacio s("S");
  // The key written differs from the keys read: one write to "Condicion" is visible under three
  // names in this edition.
  s.PonPropiedad("Condicion", std::string("Residencial"));
  EXPECT_EQ(texto(s, "CondicionesOperacionales"), "Residencial");
  EXPECT_EQ(texto(s, "SistemaCondiciones"), "Residencial");
  EXPECT_EQ(texto(s, "SpaceCondiciones"), "Residencial");
  EXPECT_EQ(estado(s, "CondicionesOperacionales"), estadovalor::kTecleado);

  // The edition changes before the second space is built. The same write is now ignored: the
  // member stays "Ninguno", while the getter answers with an empty string and not with that word.
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  Espacio t("T");
  t.PonPropiedad("Condicion", std::string("Residencial"));
  EXPECT_EQ(t.condicion, "Ninguno");
  EXPECT_EQ(texto(t, "SistemaCondiciones"), "");
}

TEST(Espacio, ConditionCascadesFromSpaceToFloorToBuilding) {
  Entorno entorno("cascada");
  Arbol a;
  a.edificio.PonPropiedad("SpaceCondition", std::string("Intensidad Alta - 12h"));
  EXPECT_EQ(texto(*a.espacio, "CondicionesOperacionales"), "Intensidad Alta - 12h");
  // The nearest level with a choice wins, so the floor's text now hides the building's, and the
  // space's own text will hide both.
  a.planta->textos["Condición operación"] = "Intensidad Baja - 8h";
  EXPECT_EQ(texto(*a.espacio, "CondicionesOperacionales"), "Intensidad Baja - 8h");
  a.espacio->PonPropiedad("Condicion", std::string("Propia"));
  EXPECT_EQ(texto(*a.espacio, "CondicionesOperacionales"), "Propia");
  a.espacio->PonPropiedad("Condicion", std::string(""));
  a.planta->textos["Condición operación"] = "";
  a.edificio.PonPropiedad("SpaceCondition", std::string("Ninguno"));
  // With no choice on any level the key is still answered, with an empty string. Neither "Ninguno"
  // nor the helper's marker comes through.
  EXPECT_EQ(texto(*a.espacio, "CondicionesOperacionales"), "");
}

TEST(Espacio, HygrometryClassFollowsTheBuildingUntilAnOptionIsChosen) {
  Entorno entorno("higrometria");
  Arbol a;
  a.edificio.PonPropiedad("Clase higrometría", 4);
  EXPECT_EQ(texto(*a.espacio, "Clase higrometría"), "4");
  EXPECT_EQ(a.espacio->claseHigrometria, 4);
  // The boolean form selects the class as the space's option and does not set a number. From then
  // on the class stays at the 4 already taken from the building, so the building's later 5 is not
  // seen.
  a.espacio->PonPropiedad("Clase higrometría", true);
  EXPECT_EQ(estado(*a.espacio, "Clase higrometría"), estadovalor::kTecleado);
  a.edificio.PonPropiedad("Clase higrometría", 5);
  int clase = 0;
  a.espacio->DamePropiedad("Clase higrometría", clase);
  EXPECT_EQ(clase, 4);

  // Each option sets its own state word and clears the other two.
  a.espacio->PonPropiedad("Ritmo", true);
  EXPECT_EQ(estado(*a.espacio, "Clase higrometría"), estadovalor::kPorDefecto);
  EXPECT_EQ(estado(*a.espacio, "Tasa"), estadovalor::kTecleado);
  // Switching off an option that is not the chosen one leaves the choice alone: "Ritmo" was
  // selected just before, so the option still reads 2.
  a.espacio->PonPropiedad("Clase higrometría", false);
  int opcion = 0;
  a.espacio->DamePropiedad("Opción", opcion);
  EXPECT_EQ(opcion, 2);
  // The whole-number form sets the class itself. The fallback is 3, not the 4 held before, and the
  // class state becomes refused even though "Ritmo" was the chosen option.
  a.espacio->PonPropiedad("Clase higrometría", 9);  // out of 3..5
  EXPECT_EQ(a.espacio->claseHigrometria, 3);
  EXPECT_EQ(estado(*a.espacio, "Clase higrometría"), estadovalor::kRechazado);
}

TEST(Espacio, CheckLogEntryAndEngineName) {
  Entorno entorno("comprueba");
  FicheroLog* log = FicheroLog::DameInstancia();
  // Returns a copy of the error list on each call, so every check sees the errors logged up to
  // that moment.
  auto errores = [&] { return log->DameErrores(); };

  Espacio noHabitable("NH");
  noHabitable.PonPropiedad("TipoEspacio", std::string("No habitable"));
  noHabitable.PonPropiedad("Condicion", std::string("Residencial"));
  // An uninhabitable space passes without walls, and its short name becomes the engine name
  // unchanged.
  noHabitable.Comprueba();
  EXPECT_EQ(log->DameEstado(FicheroLog::Espacio), "bien");
  EXPECT_EQ(noHabitable.nombreBrimsel, "NH");

  Espacio sinMuros("Salon");
  sinMuros.PonPropiedad("Condicion", std::string("Residencial"));
  sinMuros.Comprueba();
  EXPECT_EQ(log->DameEstado(FicheroLog::Espacio), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_NE(errores()[0].find("Salon: no tiene definido los muros."), std::string::npos);

  // The log must be emptied between cases; otherwise the previous error would still be there and
  // the count of one would fail.
  log->Inicializa();
  Espacio sinCondicion("Cocina");
  // One wall is enough to get past the missing-walls error, leaving the absent condition as the
  // single thing reported.
  elemento(sinCondicion, "Cocina_PE001", 3);
  sinCondicion.Comprueba();
  EXPECT_EQ(log->DameEstado(FicheroLog::Espacio), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_NE(errores()[0].find("Cocina Ninguno"), std::string::npos);

  log->Inicializa();
  Espacio multiplicado("M");
  multiplicado.PonPropiedad("Multiplicado", 1);
  // A multiplied space passes with neither walls nor condition, and its engine name is left empty.
  multiplicado.Comprueba();
  EXPECT_EQ(log->DameEstado(FicheroLog::Espacio), "bien");
  EXPECT_TRUE(multiplicado.nombreBrimsel.empty());

  const std::string largo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";  // 40 characters
  Espacio s(largo);
  s.Comprueba();
  // The cut loses both ends: the first seven characters and the last one go, so the result runs
  // from "H" to "c". Taking simply the last 32 characters would start one place later and fail.
  EXPECT_EQ(s.nombreBrimsel, largo.substr(7, 32));  // characters 8 to 39
}

TEST(Espacio, RemovingAChildDeletesAPolygonOnlyItUses) {
  Entorno entorno("quitahijo");
  Arbol a;
  Entorno::poligono("Solo", {{0, 0}, {1, 0}, {1, 1}});
  Entorno::poligono("Compartido", {{0, 0}, {1, 0}, {1, 1}});
  auto* solo = elemento(*a.espacio, "S_PE001", 3, {{"Poligono", "Solo"}});
  auto* compartido = elemento(*a.espacio, "S_PE002", 3, {{"Poligono", "Compartido"}});
  auto* otro = new Espacio("Otro");
  // This second user keeps "Compartido" alive when the wall that shares it is removed.
  otro->PonPropiedad("Poligono", std::string("Compartido"));
  a.planta->AnadeHijo(otro);

  a.espacio->QuitaHijo(solo);
  EXPECT_FALSE(Entorno::hayPoligono("Solo"));
  a.espacio->QuitaHijo(compartido);
  EXPECT_TRUE(Entorno::hayPoligono("Compartido"));
  EXPECT_EQ(a.espacio->NumeroHijos(), 0);

  // Someone else's element is neither unlinked nor destroyed.
  auto* ajeno = elemento(*otro, "Otro_PE001", 3);
  a.espacio->QuitaHijo(ajeno);
  a.espacio->QuitaHijo(nullptr);
  EXPECT_EQ(otro->NumeroHijos(), 1);
}

TEST(Espacio, ListsOfConstructionsOpeningsAndVentilation) {
  Entorno entorno("listas");
  Espacio s("S");
  elemento(s, "S_PE001", 3, {{"Construcción", "C1"}});
  elemento(s, "S_PE002", 3, {{"Construcción", "C1"}});
  // "Ninguno" is not a construction name and must not reach the list; "C1", used by two walls,
  // must appear once.
  elemento(s, "S_Suelo", 6, {{"Construcción", "Ninguno"}});
  auto* fachada = dynamic_cast<Elemento*>(s.DameHijo(0));
  elemento(*fachada, "V1", 4, {{"Hueco", "H1"}});
  elemento(*fachada, "V2", 4, {{"Hueco", "H2"}});
  elemento(*fachada, "V3", 4, {{"Hueco", "H1"}});
  auto* interior = elemento(s, "S_PI001", 5, {{"Construcción", "C2"}});
  // An opening in an interior wall is left out of the openings list, so "H9" is not expected,
  // although the same wall's construction "C2" is listed.
  elemento(*interior, "V4", 4, {{"Hueco", "H9"}});

  ListaCadenas cerramientos, huecos;
  s.DameLista("Cerramientos", cerramientos);
  s.DameLista("Huecos", huecos);
  EXPECT_EQ(cerramientos, (ListaCadenas{"C1", "C2"}));
  EXPECT_EQ(huecos, (ListaCadenas{"H1", "H2"}));

  s.PonLista("Ventilacion", {"Rejilla1", "", "Rejilla2"});
  // The list starts non-empty to show that DameLista appends to what the caller passes. The empty
  // name between the two grilles is gone when the list is read.
  ListaCadenas ventilacion{"Previa"};
  s.DameLista("Ventilacion", ventilacion);
  EXPECT_EQ(ventilacion, (ListaCadenas{"Previa", "Rejilla1", "Rejilla2"}));
}

TEST(Espacio, CopyTakesTheListedPropertiesThroughTheGetters) {
  Entorno entorno("copia");
  Arbol a;
  a.edificio.PonPropiedad("SpaceCondition", std::string("Intensidad Alta - 12h"));
  Espacio& origen = *a.espacio;
  origen.PonPropiedad("Poligono", std::string("P1"));
  origen.PonPropiedad("Altura", std::string("2.8"));
  origen.PonPropiedad("Repetidor", std::string("3"));
  origen.PonPropiedad("X", std::string("4"));
  origen.PonPropiedad("Z", std::string("1.5"));
  origen.PonPropiedad("Pdec", std::string("D1"));
  origen.PonPropiedad("Renovaciones", std::string("0.8"));
  origen.PonPropiedad("Humedad", std::string("55"));
  // Text and boolean forms of the same key fill different members: the first gives the humidity
  // value 55, the second turns its option on.
  origen.PonPropiedad("Humedad", true);
  origen.PonPropiedad("Multiplicado", 1);
  origen.PonLista("Ventilacion", {"R1"});

  // The copy has no parent, so a condition found in it must have been resolved from the source's
  // building and stored during Copia.
  Espacio copia("Copia");
  copia.Copia(&origen);
  EXPECT_EQ(copia.DameNombre(), "Copia");
  EXPECT_EQ(texto(copia, "Poligono"), "P1");
  EXPECT_EQ(texto(copia, "Altura"), "2.8");
  EXPECT_EQ(texto(copia, "Repetidor"), "3");
  EXPECT_EQ(copia.x, 4.0f);
  EXPECT_EQ(copia.azimut, -1e10f);  // unset azimuth arrives as the absent marker
  EXPECT_EQ(copia.condicion, "Intensidad Alta - 12h");  // with the cascade
  EXPECT_EQ(copia.humedad, 55);
  EXPECT_TRUE(copia.opcionHumedad);
  EXPECT_EQ(copia.renovaciones, 0.8f);
  // The state of the air changes travels with the value. Height and X were typed in the source
  // too, but arrive with the default state.
  EXPECT_EQ(estado(copia, "Renovaciones"), estadovalor::kTecleado);
  EXPECT_EQ(copia.multiplicado, 1);
  EXPECT_EQ(copia.elementosVentilacion, (ListaCadenas{"R1"}));
  // Not copied: Z, Pdec and the other state words.
  EXPECT_EQ(copia.z, 0.0f);
  EXPECT_EQ(copia.pdec, "Ninguno");
  EXPECT_EQ(estado(copia, "Altura"), estadovalor::kPorDefecto);
  EXPECT_EQ(estado(copia, "X"), estadovalor::kPorDefecto);
}

TEST(Espacio, ReportRows) {
  Entorno entorno("informe");
  Arbol a;
  Espacio& s = *a.espacio;
  s.PonPropiedad("Condicion", std::string("Nivel de estanqueidad 2"));
  s.PonPropiedad("Altura", std::string("2.5"));
  s.PonPropiedad("Repetidor", std::string("2"));
  ListaCadenas fila;
  s.ImprimeElementoPDF(fila);
  // An air-tightness level is an unheated space's, not a use, in every language.
  EXPECT_EQ(fila, (ListaCadenas{"Espacio1", "Planta1", "Espacio no habitable", "3", "0.00", "2.50"}));
  s.PonPropiedad("Condicion", std::string("Residencial"));
  fila.clear();
  s.ImprimeElementoPDF(fila);
  EXPECT_EQ(fila[2], "Residencial");
  s.PonPropiedad("Condicion", std::string("Nivel de estanqueidad 2"));

  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  // With the class option switched off, its column shows a dash instead of a number.
  s.PonPropiedad("Clase higrometría", false);
  fila.clear();
  s.ImprimeElementoPDF(fila);
  EXPECT_EQ(fila[2], "Espacio no habitable");
  EXPECT_EQ(fila[3], "-");

  s.PonPropiedad("Ritmo", true);
  fila.clear();
  s.DameFilaResumen(fila);
  // The summary row prints the condition as stored, unlike the report row, which replaces an
  // air-tightness level with the uninhabitable label. Choosing "Ritmo" fills the two rate columns
  // and leaves a dash for the class.
  EXPECT_EQ(fila, (ListaCadenas{"Espacio1", "10.00", "2.00", "-", "Nivel de estanqueidad 2", "2", "0.00", "2.50"}));
}

TEST(Espacio, FloorsBuildSpacesThroughTheFactory) {
  Entorno entorno("fabrica");
  PlantaDoble planta("Planta1");
  const std::string nombre = planta.CreaHijo("Salon", Espacio::kTipo);
  // The lookup uses the name CreaHijo returned, not the one requested. The cast gives null both
  // for a missing child and for one of another type, so the assertion covers both before s is
  // dereferenced.
  auto* s = dynamic_cast<Espacio*>(planta.BuscaPorNombre(nombre));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->DamePadre(), &planta);
  EXPECT_EQ(texto(*s, "TipoEspacio"), "Acondicionado");
}

TEST(Espacio, TypedAndShownNumbersUseTheRegionalSeparator) {
  Entorno entorno("regional");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  Espacio s("S");
  s.PonPropiedad("Altura", std::string("2,5"));
  // Both texts are read while the comma is in force, and the point is put back before any check
  // runs, so a failed expectation cannot leave the comma set for later tests.
  const std::string altura = texto(s, "Altura");
  const std::string potencia = texto(s, "Potencia iluminación");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  EXPECT_EQ(altura, "2,5");
  EXPECT_EQ(potencia, "4,40");
}

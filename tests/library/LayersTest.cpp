/*
 * Tests closures made of material layers: how thicknesses are rounded and filled in, what each
 * written form contains, and how the transmittance and weight in the report come about. carga
 * reads materials and then closures from one text into the program lists, and cerramiento builds
 * the closure blocks for it. Layers refer to materials by name, so the material list is shared
 * state: writing or marking a closure also changes the materials it uses. Expected texts are
 * compared exactly, since spacing and number format are part of the result.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EntornoLibreria.h"
#include "core/BaseDatosSQLite.h"
#include "library/Layers.h"
#include "library/Material.h"

namespace {

class LayersTest : public EntornoLibreria {
 protected:
  // Program-list materials and closures from one library text.
  bdCerramientos* carga(const std::string& texto) {
    // One reader serves both lists. The materials go first, and their list is handed to the
    // closure list, because reading a closure turns its layer names into full names and fills in
    // thicknesses from the materials.
    LeerBDL l = lector(texto);
    bdMateriales::DameLista(3)->LeeBDL(l);
    bdCerramientos* c = bdCerramientos::DameLista("ListaPrograma", bdMateriales::DameLista(3), 3);
    c->LeeBDL(l);
    return c;
  }
  // The other names are derived from the short one: "C" gives "C completo" and "CB", so a test can
  // tell which of the three was written. Materials are passed with their quotes and thicknesses as
  // bare numbers, both separated by commas.
  static std::string cerramiento(const std::string& nombre, const std::string& materiales, const std::string& espesores,
                                 const std::string& util = "NO") {
    return "\"" + nombre + "\" = LAYERS\n    GROUP        = \"Fachadas\"\n    NAME         = \"" + nombre +
           " completo\"\n    NAME_BRIMSEL = \"" + nombre + "B\"\n    MATERIAL     = (" + materiales +
           ")\n    THICKNESS = (" + espesores + ")\n    LIBRARY       =  NO\n    UTIL          =  " + util + "\n..\n";
  }
};

// A closure with no layers has nothing to describe, so all three written forms stay empty even
// when it is marked as used.
TEST_F(LayersTest, NewClosureHasDefaultsAndWritesNothing) {
  Layers c("C");
  std::string t;
  c.DamePropiedad("Grupo", t);
  EXPECT_EQ(t, "Otro");
  // Starting from -1 shows that the call really stored a 0; a variable that began at 0 would pass
  // even if the property were unknown.
  int n = -1, estado = 0;
  c.DamePropiedad("Numero materiales", n);
  EXPECT_EQ(n, 0);
  float ifr = -1;
  c.DamePropiedad("Ifr", ifr);
  EXPECT_EQ(ifr, 0.0f);
  for (const char* k : {"Nombre", "Nombre completo", "Grupo", "Ifr"}) {
    c.DameColor(k, estado);
    // 0x8000 is the state of a value still at its default. A refused edit gives 255 and an
    // accepted one 0.
    EXPECT_EQ(estado, 0x8000) << k;
  }
  c.PonPropiedad("Utilizado", true);
  EXPECT_EQ(escribe<ObjetoBase>(c, &ObjetoBase::EscribeBDL), "");
  EXPECT_EQ(escribe<ObjetoBase>(c, &ObjetoBase::EscribeBDLCerramiento), "");
  EXPECT_EQ(escribe<ObjetoBase>(c, &ObjetoBase::EscribePD2Libreria), "");
}

// The engine form writes a second closure, "I_C", with the layers in reverse order, so the same
// wall can be used from its other side. The twin carries no NAME line, and its other names take
// the same prefix.
TEST_F(LayersTest, ClosureFormAddsTheReversedTwin) {
  bdCerramientos* lista = carga(bloqueMaterial("A", 0.01, 0.8, "A largo") + bloqueMaterial("B", 0.1, 0.5) +
                                cerramiento("C", "\"A\",\"B\"", "0.0154, 0.2"));
  ObjetoBase* c = lista->BuscaPorNombre("C");
  ASSERT_NE(c, nullptr);
  ListaCadenas materiales, espesores;
  c->DameLista("Materiales", materiales);
  c->DameLista("Espesores", espesores);
  EXPECT_EQ(materiales, (ListaCadenas{"A largo", "B"}));  // full names in memory
  // Thicknesses are held as text with three decimals, so 0.0154 becomes 0.015 before anything is
  // written.
  EXPECT_EQ(espesores, (ListaCadenas{"0.015", "0.200"}));

  const std::string libreria = escribe<ObjetoBase>(*c, &ObjetoBase::EscribeBDL);
  // Layers are written with the short name "A", although memory holds "A largo". Thicknesses
  // before the last have six decimals; the last one is written in short form, padded with spaces.
  EXPECT_EQ(libreria,
            "\"C\" = LAYERS\n    GROUP        = \"Fachadas\"\n    NAME         = \"C completo\"\n"
            "    NAME_BRIMSEL = \"CB\"\n    MATERIAL     = (\"A\",\"B\")\n"
            "    THICKNESS = ( 0.015000,            0.2)\n    LIBRARY       =  NO\n    UTIL          =  NO\n..\n");
  const std::string motor = escribe<ObjetoBase>(*c, &ObjetoBase::EscribeBDLCerramiento);
  EXPECT_EQ(motor,
            "\"C\" = LAYERS\n    NAME         = \"C completo\"\n    GROUP        = \"Fachadas\"\n"
            "    NAME_BRIMSEL = \"CB\"\n    MATERIAL     = (\"A\",\"B\")\n"
            "    THICKNESS = ( 0.015000,            0.2)\n    LIBRARY       =  NO\n    UTIL          =  NO\n..\n"
            "\"I_C\" = LAYERS\n    GROUP        = \"Fachadas\"\n    NAME_BRIMSEL = \"I_CB\"\n"
            "    MATERIAL     = (\"B\",\"A\")\n    THICKNESS = ( 0.200000,          0.015)\n"
            "    LIBRARY       =  NO\n    UTIL          =  NO\n..\n");
  // Writing marks the materials used and leaves full names in memory.
  bool usado = false;
  bdMateriales::DameLista(3)->BuscaPorNombre("A")->DamePropiedad("Cambio Espesor", usado);
  EXPECT_TRUE(bdMateriales::DameLista(3)->BuscaPorNombre("A")->EsUtilizado());
  materiales.clear();
  c->DameLista("Materiales", materiales);
  EXPECT_EQ(materiales[0], "A largo");
}

// Covers a zero thickness, a very thin layer and a list shorter than the layers.
TEST_F(LayersTest, ThicknessEdgeCases) {
  bdCerramientos* lista = carga(bloqueMaterial("A", 0.01, 0.8) + bloqueMaterial("B", 0.1, 0.5) +
                                cerramiento("Cero", "\"A\",\"B\",\"A\"", "0, 0.0004, 0") +
                                cerramiento("Corto", "\"A\",\"B\"", "0.05"));
  // With the usual three decimals 0.0004 would round to zero, so a thin layer has to keep more
  // digits. The two zeros get different treatment because of their place: the first becomes 0.005
  // and the last stays 0.
  const std::string cero = escribe<ObjetoBase>(*lista->BuscaPorNombre("Cero"), &ObjetoBase::EscribeBDL);
  // A membrane keeps its thickness; a zero goes out as 5 mm except in the last place.
  EXPECT_NE(cero.find("    THICKNESS = ( 0.005000, 0.000400,              0)\n"), std::string::npos) << cero;
  EXPECT_FALSE(avisos.empty());
  // A short list takes the material's own thickness for the missing layers.
  ListaCadenas espesores;
  lista->BuscaPorNombre("Corto")->DameLista("Espesores", espesores);
  // "Corto" gives one thickness for two layers; the second, 0.100, is that of material "B".
  EXPECT_EQ(espesores, (ListaCadenas{"0.050", "0.100"}));
}

// U is the inverse of the layer resistances plus 0.17 for the two surfaces. "Muro" gives 0.24 /
// 0.8 = 0.30, and 1 / 0.47 = 2.13.
TEST_F(LayersTest, ReportRowsGiveTheTransmittance) {
  bdCerramientos* lista =
      carga(bloqueMaterial("Hormigon", 0.2, 0.8) +
            "\"Camara\" = MATERIAL\n    TYPE               = RESISTANCE\n    RESISTANCE         = 0.5\n    ..\n" +
            bloqueMaterial("Raro", 0.1, 0.0) + cerramiento("Muro", "\"Hormigon\"", "0.24", "YES") +
            cerramiento("Aire", "\"Camara\"", "0.05", "YES") + cerramiento("Malo", "\"Raro\"", "0.1", "YES") +
            cerramiento("Libre", "\"Hormigon\"", "0.24"));
  struct Caso {
    const char* nombre;
    ListaCadenas fila;
    ListaCadenas espesores;
  };
  // The weight: density (1000 kg/m³) times thickness of the layers given by their
  // properties; an air gap adds none.
  for (const Caso& c : {Caso{"Muro", {"Muro", "2.13", "240.00"}, {"0.240"}},
                        Caso{"Aire", {"Aire", "1.49", "0.00"}, {"0.000"}},
                        Caso{"Malo", {"Malo", "--", "100.00"}, {"0.100"}}, Caso{"Libre", {}, {}}}) {
    ListaCadenas fila, mats, esp;
    static_cast<Layers*>(lista->BuscaPorNombre(c.nombre))->DameFilaInforme(fila, mats, esp);
    EXPECT_EQ(fila, c.fila) << c.nombre;
    EXPECT_EQ(esp, c.espesores) << c.nombre;
  }
  // With no layers, the surfaces alone remain: 1 / 0.17 = 5.88.
  Layers vacio("Vacio");
  vacio.PonPropiedad("Utilizado", true);
  ListaCadenas fila, mats, esp;
  vacio.DameFilaInforme(fila, mats, esp);
  EXPECT_EQ(fila, (ListaCadenas{"Vacio", "5.88", "0.00"}));
  // The additional-capacities edition reports unused closures too, and language 2 adds
  // the justification cell.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  fila.clear();
  static_cast<Layers*>(lista->BuscaPorNombre("Libre"))->DameFilaInforme(fila, mats, esp);
  EXPECT_EQ(fila, (ListaCadenas{"Libre", "2.13", "240.00", "SI"}));
}

// The export form needs the used mark, and setting it on the closure passes it on to the
// materials. "A" is exported under its NAME_BRIMSEL and "B", which has none, under its own name.
// The closure and its reversed twin each get a LAYERS block and a CONSTRUCTION that points to it.
TEST_F(LayersTest, ExportFormWritesBothLayersAndConstructions) {
  bdCerramientos* lista = carga(bloqueMaterial("A", 0.01, 0.8, "", "    NAME_BRIMSEL   = \"A-cert\"\n") +
                                bloqueMaterial("B", 0.1, 0.5) + cerramiento("C", "\"A\",\"B\"", "0.015, 0.2"));
  ObjetoBase* c = lista->BuscaPorNombre("C");
  EXPECT_EQ(escribe<ObjetoBase>(*c, &ObjetoBase::EscribePD2Libreria), "");
  c->PonPropiedad("Utilizado", true);
  EXPECT_TRUE(bdMateriales::DameLista(3)->BuscaPorNombre("B")->EsUtilizado());
  EXPECT_EQ(escribe<ObjetoBase>(*c, &ObjetoBase::EscribePD2Libreria),
            "\"C\" = LAYERS\n    MATERIAL = (\"A-cert\",\n \"B\")\n    THICKNESS = (0.015, 0.200)\n..\n"
            "\"I_C\" = LAYERS\n    MATERIAL = (\"B\",\n \"A-cert\")\n    THICKNESS = (0.200, 0.015)\n..\n"
            "    \"C-C\" =  CONSTRUCTION\n    TYPE   = LAYERS  \n    LAYERS = \"C\" \n    ..\n"
            "    \"I_C-C\" =  CONSTRUCTION\n    TYPE   = LAYERS  \n    LAYERS = \"I_C\" \n    ..\n");
}

// One closure gives one row in Layers and one per layer in LayersMaterial, tied to it by the id
// that InsertaSQL returns. Ordering by id recovers the order of the layers, which no column
// stores.
TEST_F(LayersTest, DatabaseRowsHangFromTheClosureRow) {
  bdCerramientos* lista = carga(bloqueMaterial("A", 0.01, 0.8) + bloqueMaterial("B", 0.1, 0.5) +
                                cerramiento("C", "\"A\",\"B\"", "0.015, 0.2"));
  BaseDatosSQLite bd(":memory:");
  bd.ejecuta("CREATE TABLE Layers (id INTEGER PRIMARY KEY, vertical, nuMateriales, materiaNueva, ifr, idPadre, nombre)");
  bd.ejecuta("CREATE TABLE LayersMaterial (id INTEGER PRIMARY KEY, idPadre, listaMateriales, listaEspesores)");
  const std::int64_t id = lista->BuscaPorNombre("C")->InsertaSQL(bd, 0);
  SentenciaSQLite s = bd.prepara("SELECT idPadre, listaMateriales, listaEspesores FROM LayersMaterial ORDER BY id");
  std::vector<std::string> filas;
  while (s.paso()) {
    EXPECT_EQ(s.texto(0), std::to_string(id));
    filas.push_back(s.texto(1) + "|" + s.texto(2));
  }
  EXPECT_EQ(filas, (std::vector<std::string>{"A|0.015", "B|0.200"}));
  SentenciaSQLite l = bd.prepara("SELECT vertical, ifr, nombre FROM Layers");
  ASSERT_TRUE(l.paso());
  EXPECT_EQ(l.texto(0), "0");
  EXPECT_EQ(l.texto(1), "0.00000");
  EXPECT_EQ(l.texto(2), "C");
}

// Two kinds of unusable name behave differently. "C/1" is refused and marked 255. The name of the
// list itself is dropped quietly: the state goes back to 0 but the closure is still "C".
TEST_F(LayersTest, RenameAndCopy) {
  bdCerramientos* lista = carga(bloqueMaterial("A", 0.01, 0.8) + cerramiento("C", "\"A\"", "0.1"));
  ObjetoBase* c = lista->BuscaPorNombre("C");
  int estado = 0;
  c->PonPropiedad("Nombre", std::string("C/1"));
  c->DameColor("Nombre", estado);
  EXPECT_EQ(estado, 255);
  c->PonPropiedad("Nombre", std::string("ListaPrograma"));
  c->DameColor("Nombre", estado);
  EXPECT_EQ(estado, 0);
  EXPECT_EQ(c->DameNombre(), "C");

  Layers copia("D");
  // The layers and thicknesses are copied; the name isn't. "Espesor" is the sum of the layers,
  // here a single one of 0.1.
  copia.Copia(c);
  EXPECT_EQ(copia.DameNombre(), "D");
  EXPECT_TRUE(copia.UsaElementoLibreria("A"));
  EXPECT_EQ(copia.NumeroCapas(), 1);
  float suma = 0;
  copia.DamePropiedad("Espesor", suma);
  EXPECT_FLOAT_EQ(suma, 0.1f);
}

TEST_F(LayersTest, AbbreviatedBlock) {
  Layers c("C");
  LeerBDL l = lector("\"C\" = LAYERS\n    MAT = (\"A\",\"B\")\n    TH = (0.01234, 0.2)\n    I-F-R = 0.35\n    ..\n");
  c.LeeCapas(l);
  ListaCadenas esp;
  c.DameLista("Espesores", esp);
  EXPECT_EQ(esp, (ListaCadenas{"0.0123", "0.2000"}));
  float ifr = 0;
  c.DamePropiedad("Ifr", ifr);
  EXPECT_FLOAT_EQ(ifr, 0.35f);
}

}  // namespace

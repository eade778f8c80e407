// The boiler: its keys, both XML forms and their reader, its database rows, its report
// rows, its use by a system and its import from the library with its factors.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/factors/FactCorreccion.h"

using namespace pruebasequipos;

namespace {

// Each test builds boilers directly or in the registries that DameInstancia returns, sets them
// with PonPropiedad through text keys and reads the effect back as text, XML, table rows or report
// lines. The registries are told apart by number: the tests take 0 as the library and 3 as the
// project, while 4 holds systems that do not count as the project's. Messages gather in sumidero,
// which a test clears when its own set-up could have added some. The fixture takes everything from
// Entorno and gives the suite its name.
class Caldera : public Entorno {};

// A correction factor whose copy only names itself in the project catalogue: enough to
// see which factors an import brings along.
class FactorPrueba : public FactCorreccion {
 public:
  using FactCorreccion::FactCorreccion;
  using FactCorreccion::LeeTablaEquipo;
  // Adds a factor that has nothing but its name to the project registry and returns the name it
  // was stored under, so the caller can refer to the copy. With nombreNuevo set, "Curva A" becomes
  // "Curva A1"; otherwise the name stays. The registry receives a raw pointer that nothing here
  // deletes.
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override {
    bdTablas* proyecto = bdTablas::DameInstancia(3);
    const std::string n = nombreNuevo ? fuente->nombre + "1" : fuente->nombre;
    proyecto->AnadeHijo(new FactorPrueba(n));
    return n;
  }
};

}  // namespace

TEST_F(Caldera, NewBoilerAndItsKeys) {
  EQ_Caldera b("B1");
  EXPECT_EQ(b.DameTipo(), 71);
  EXPECT_EQ(b.grupo, "Caldera eléctrica o de combustible");
  EXPECT_EQ(dame(b, "capNom"), "11.0");
  EXPECT_EQ(dame(b, "renNom"), "0.92");
  EXPECT_EQ(dame(b, "tipoEnergia"), "Electricidad");
  // A role without a factor reads as "Sin Definir", the same text that the XML, the database rows
  // and the report carry for it.
  for (const char* rol : {"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"}) EXPECT_EQ(dame(b, rol), "Sin Definir");
  EXPECT_EQ(dame(b, "multiplicador"), "1");
  EXPECT_EQ(dame(b, "CapNom"), "(sin tocar)");  // keys are exact
  // One table for each role in the loop above. DameTabla counts from 0, with cap_T at 0 and ren_T
  // at 1.
  EXPECT_EQ(b.DameNumeroTablas(), 4);

  // The quotes are stripped on the way in, so a name taken from the XML, where it stands between
  // quotes, equals one typed without them.
  b.PonPropiedad("ren_T", "\"Curva A\"");
  EXPECT_EQ(b.DameTabla(1), "Curva A");
  b.PonPropiedad("tipoEnergia", "Gas natural");
  EXPECT_EQ(dame(b, "tipoEnergia"), "Gas natural");
}

TEST_F(Caldera, RejectedValuesKeepTheDefaultWithTheMessage) {
  // Each case gives the key, the text set, the text expected back and the expected message. A
  // rejected value goes to the default, not to the value held before.
  compruebaCasos<EQ_Caldera>(
      {
          {"capNom", "-3", "11.0", "-3.000000 < 0.000000 (mínimo), valor por defecto: 11.000000"},
          {"capNom", "abc", "11.0", "abc No es un flotante, valor por defecto: 11.000000"},
          {"renNom", "x", "0.92", "x No es un flotante, valor por defecto: 0.920000"},
          {"capNom", "", "11.0", ""},
          {"multiplicador", "10001", "1", "10001 > 10000 (máximo), valor por defecto: 1"},
          {"multiplicador", "2.7", "2", ""},  // the number read, cut to its integer part
      },
      [](EQ_Caldera& b) {
        // All three differ from the defaults 11.0, 0.92 and 1, so a case can tell the two outcomes
        // apart: "-3" must read back as 11.0, whereas 30.0 would mean that the old value had been
        // kept.
        b.PonPropiedad("capNom", "30");
        b.PonPropiedad("renNom", "0.8");
        b.PonPropiedad("multiplicador", "3");
      });
}

// Written by hand from the element's layout; a decimal comma must not reach the file.
TEST_F(Caldera, BothXmlFormsDifferOnlyInTheName) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_Caldera b("B1");
  b.PonPropiedad("capNom", "24,37");
  b.PonPropiedad("cap_T", "\"Curva A\"");
  pugi::xml_document doc;
  pugi::xml_node grupo = doc.append_child("Equipos");
  // A child already in place shows where the writers insert: both boilers must come out ahead of
  // it.
  grupo.append_child("Otro");
  b.EscribeXML(grupo);
  // EscribeXMLNodo puts EQ_ before the name, while EscribeXML leaves the name as it is.
  b.EscribeXMLNodo(grupo, true);
  // The body has no multiplicador, so a reader cannot recover that value from the element.
  const std::string cuerpo =
      "<capNom>24.37</capNom><renNom>0.92</renNom><ren_FCP_Potencia>\"Sin Definir\"</ren_FCP_Potencia>"
      "<ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo><ren_T>\"Sin Definir\"</ren_T><cap_T>\"Curva A\"</cap_T>"
      "<tipoEnergia>\"Electricidad\"</tipoEnergia></EQ_Caldera>";
  // Each boiler goes first: the simulator form, written last, leads.
  EXPECT_EQ(xml(grupo), "<Equipos><EQ_Caldera nombre=\"EQ_B1\">" + cuerpo + "<EQ_Caldera nombre=\"B1\">" + cuerpo +
                            "<Otro/></Equipos>");
}

// The document keeps the user's digits: 1.099 rounded to two decimals would be the
// bound 1.10 itself.
TEST_F(Caldera, TheEfficiencyIsWrittenWithTheDigitsGiven) {
  // 1.099 and 0.925 would lose their third decimal if rounded to two places, and 1.1 would gain a
  // zero in a fixed two-decimal format. A new document for each value keeps first_child() on the
  // boiler just written.
  for (const char* ren : {"1.099", "1.1", "0.925"}) {
    EQ_Caldera b("B1");
    b.PonPropiedad("renNom", ren);
    pugi::xml_document doc;
    pugi::xml_node grupo = doc.append_child("Equipos");
    b.EscribeXMLNodo(grupo, true);
    EXPECT_STREQ(grupo.first_child().child("renNom").text().get(), ren);
  }
}

TEST_F(Caldera, ReaderTakesBackWhatTheWriterWrote) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_Caldera b("B1");
  b.PonPropiedad("capNom", "24,5");
  b.PonPropiedad("renNom", "0,87");
  b.PonPropiedad("tipoEnergia", "Gasoleo");
  // Set without quotes: the writer adds them and the reader strips them, so the comparison below
  // covers that pair of steps too.
  b.PonPropiedad("ren_FCP_Tiempo", "Curva T");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Equipos");
  b.EscribeXML(raiz);

  // The different starting name shows that LeeXML takes the name from its first argument, for both
  // nombre and DameNombreEquipo().
  EQ_Caldera leida("Caldera1");
  leida.LeeXML(raiz.first_child().attribute("nombre").value(), raiz.first_child());
  EXPECT_EQ(leida.nombre, "B1");
  EXPECT_EQ(leida.DameNombreEquipo(), "B1");
  // The comparison is between display texts, so capNom is checked to one decimal and renNom to
  // two. multiplicador is left out because the element does not hold it.
  for (const char* clave : {"capNom", "renNom", "tipoEnergia", "cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"})
    EXPECT_EQ(dame(leida, clave), dame(b, clave)) << clave;
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(Caldera, ReaderLeavesMissingValuesAndTakesEitherSeparator) {
  pugi::xml_document doc;
  // renNom and three of the roles are absent, so the constructor's 0.92 and "Sin Definir" have to
  // survive the reading.
  ASSERT_TRUE(doc.load_string("<EQ_Caldera nombre=\"C\"><capNom>12,5</capNom><cap_T>\"F1\"</cap_T></EQ_Caldera>"));
  EQ_Caldera b("Caldera1");
  b.LeeXML("C", doc.first_child());
  EXPECT_FLOAT_EQ(b.capNom, 12.5f);
  EXPECT_FLOAT_EQ(b.renNom, 0.92f);
  EXPECT_EQ(b.DameTabla(0), "F1");
  EXPECT_EQ(b.DameTabla(1), "Sin Definir");
}

TEST_F(Caldera, DatabaseRowsAreBoundAndCarryTheRoles) {
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "caldera.sdb");
  // The name holds a quote followed by SQL text. As a bound value it comes back whole in the row;
  // pasted into the statement it would end the literal early.
  EQ_Caldera b("x'); DROP TABLE EQ_Caldera;--");
  b.PonPropiedad("capNom", "24.37");
  b.PonPropiedad("cap_T", "O'Neil");
  // The id returned is what the role rows use to point to their boiler, hence its reuse as padre
  // below.
  const std::int64_t id = b.InsertaSQL(bd, 0);
  EXPECT_GT(id, 0);
  EXPECT_EQ(filas(bd, "EQ_Caldera"),
            (std::vector<std::string>{"Electricidad|24.37000|0.92000|x'); DROP TABLE EQ_Caldera;--|1"}));
  const std::string padre = std::to_string(id);
  // Undefined roles get a row as well. The expected rows show no role name, so their position
  // tells the role: cap_T, table 0, comes first.
  EXPECT_EQ(filas(bd, "EQ_CalderaTablas"),
            (std::vector<std::string>{padre + "|O'Neil", padre + "|Sin Definir", padre + "|Sin Definir",
                                      padre + "|Sin Definir"}));
  // The separator reaches the database rows, unlike the XML: the default 11 is expected back as
  // 11,00000.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_Caldera("B2").InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_Caldera").back(), "Electricidad|11,00000|0,92000|B2|1");
}

TEST_F(Caldera, InUseOnlyWhenAProjectSystemNamesItExactly) {
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  proyecto->CreaHijoConNombre("B1", EQ_Caldera::kTipo, false);
  proyecto->CreaHijoConNombre("B2", EQ_Caldera::kTipo, false);
  // The cast holds because B1 was created with EQ_Caldera::kTipo.
  auto* b1 = static_cast<EQ_Caldera*>(proyecto->BuscaPorNombre("B1"));
  ASSERT_NE(b1, nullptr);
  EXPECT_FALSE(b1->Valida());
  bdSistemaBase::DameInstancia(4)->AnadeHijo(new SistemaPrueba("R", {"B1"}));
  EXPECT_FALSE(b1->Valida());  // only the project's systems count
  // b1 differs from B1 in case alone, so the search has to go on past the first name to find the
  // match.
  sistemaQueNombra({"b1", "B1"});
  EXPECT_TRUE(b1->Valida());
  EXPECT_FALSE(static_cast<EQ_Caldera*>(proyecto->BuscaPorNombre("B2"))->Valida());

  // The recorder keeps the report's calls as text in order, so comparing the whole vector fixes
  // the sequence as well as the wording. Capacity has two decimals here, 11.00, against 11.0 from
  // its key.
  InformeGrabador informe;
  proyecto->ImprimePropiedadesPDF(informe);
  const std::vector<std::string> esperado = {
      "titulo 0|Equipos",
      "fila|Nombre;B1|0.4;0.6|Black;Normal",
      "fila|Tipo;Caldera eléctrica o de combustible|0.4;0.6|Black;Normal",
      "fila|Capacidad nominal (kW);11.00|0.4;0.6|Black;Normal",
      "fila|Rendimiento nominal;0.92|0.4;0.6|Black;Normal",
      "linea",
      "pequena 1|Capacidad en función de;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|la temperatura de impulsión|0.4|Black",
      "linea",
      "linea",
      "pequena 1|Rendimiento nominal en función;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|de la temperatura de impulsión|0.4|Black",
      "linea",
      "pequena 1|Rendimiento en función de la carga;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|parcial en términos de potencia|0.4|Black",
      "linea",
      "pequena 1|Rendimiento en función de la carga;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|parcial en términos de tiempo|0.4|Black",
      "linea",
      "fila|Tipo energía;Electricidad|0.4;0.6|Black;Normal",
      "baja",
  };
  EXPECT_EQ(informe.lineas, esperado);  // B2 is named by no system
}

TEST_F(Caldera, ImportBringsItsFactorsAlongOnceAtFullPrecision) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  libreria->CreaHijoConNombre("B1", EQ_Caldera::kTipo, false);
  auto* fuente = static_cast<EQ_Caldera*>(libreria->BuscaPorNombre("B1"));
  fuente->PonPropiedad("capNom", "24.37");
  fuente->PonPropiedad("renNom", "0.876");
  fuente->PonPropiedad("tipoEnergia", "Gasoleo");
  fuente->PonPropiedad("cap_T", "Curva A");
  fuente->PonPropiedad("multiplicador", "4");
  // Boiler and factor are linked by name alone, so the library needs a factor called exactly
  // "Curva A" for the import to bring along.
  bdTablas::DameInstancia(0)->AnadeHijo(new FactorPrueba("Curva A"));
  // Drops what the set-up may have reported, so that the check of the messages sees those of the
  // import and no others.
  sumidero.limpia();

  // An import takes two steps: LeeTablaEquipo copies the boiler into the project and returns the
  // name given to it, then ImportaTablas, called on that copy, brings the factors. The copy is
  // looked up by the returned name because it can differ from the source's.
  const std::string nuevo = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_EQ(nuevo, "B1");
  auto* copia = static_cast<EQ_Caldera*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  copia->ImportaTablas(nuevo);
  EXPECT_FLOAT_EQ(copia->capNom, 24.37f);  // not the display's 24.4
  EXPECT_FLOAT_EQ(copia->renNom, 0.876f);
  EXPECT_EQ(copia->tipoEnergia, "Gasoleo");
  EXPECT_EQ(copia->DameTabla(0), "Curva A");
  // The source has 4: the multiplier is not carried over and the copy starts at 1.
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
  EXPECT_NE(bdTablas::DameInstancia(3)->BuscaPorNombre("Curva A"), nullptr);
  // The three roles without a factor are not factors the library lacks.
  EXPECT_EQ(textos(), std::vector<std::string>{"El equipo: B1 tiene tablas asociadas se importaran estas tablas"});

  // A second import of the boiler finds the factor already there: it is not copied again.
  const std::string otra = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_NE(otra, "B1") << "the taken name gives way to a default name";
  static_cast<EQ_Caldera*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(otra))->ImportaTablas(otra);
  // FactorPrueba adds a child each time it is copied, so a second copy would raise this count to
  // 2.
  EXPECT_EQ(bdTablas::DameInstancia(3)->NumeroHijos(), 1);

  // With the new-name flag the copy always takes a default name, and says which.
  const std::string tercera = fuente->LeeTablaEquipo(fuente, true);
  EXPECT_NE(tercera, "B1");
  EXPECT_NE(bdEquipos::DameInstancia(3)->BuscaPorNombre(tercera), nullptr);
}

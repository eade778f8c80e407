// The cooling-only air-to-air unit: its keys and get texts, the defaults derived from
// the capacity at the moment of a set, both XML forms and the reader, its database rows,
// its report blocks and its copy into the project.
#include <gtest/gtest.h>

#include <map>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"

using namespace pruebasequipos;

namespace {
// Drives one equipment class through its text keys, XML, SQL rows and report, and compares each
// output with literal expected text. Values go in through PonPropiedad and come back through dame,
// the public fields or DameTabla, so a rounded display can be told from the stored number. The
// Entorno base empties the shared catalogues before and after each test and restores the decimal
// point, so a test may switch to a comma or fill catalogues 0 and 3 without touching the next. In
// the last test the rows and the report are checked before the capacity changes for the copy.
class AireAireSF : public Entorno {};
}  // namespace

TEST_F(AireAireSF, KeysDefaultsAndRejectedValues) {
  EQ_ED_AireAire_SF u("F1");
  EXPECT_EQ(u.DameTipo(), 74);
  EXPECT_EQ(u.grupo, "Expansión directa aire-aire sólo frío");
  // The starting values agree with a capacity of 4: 0.65 × 4 = 2.6 here and 4 / 2.5 = 1.6 for the
  // consumption.
  EXPECT_EQ(u.capSenRefNom, 2.6f);
  EXPECT_EQ(u.conRefNom, 1.6f);
  const std::pair<const char*, const char*> esperado[] = {
      {"capTotRefNom", "4.0"}, {"capSenRefNom", "2.60"},     {"conRefNom", "1.6"},
      {"vImpulsionNom", "1200.0"}, {"dtTermostato", "1.0"}, {"multiplicador", "1"},
      {"capSenRef_T", "Sin Definir"}, {"tipoEnergia", "(sin tocar)"}, {"vVentilacion", "(sin tocar)"}};
  // dame starts from "(sin tocar)", so the last two keys show that the unit leaves them
  // unanswered, which differs from answering with an empty text.
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(u, clave), texto) << clave;
  u.PonPropiedad("capTotRefNom", "3.46");
  EXPECT_EQ(dame(u, "capTotRefNom"), "3.5");
  u.PonPropiedad("capSenRefNom", "2.5");
  EXPECT_EQ(dame(u, "capSenRefNom"), "2.50");
  // The quotes around the name are dropped on a set. Index 2 is the place of capSenRef_T in the
  // order in which the factors are written to XML.
  u.PonPropiedad("capSenRef_T", "\"Curva S\"");
  EXPECT_EQ(u.DameTabla(2), "Curva S");

  // Each case gets a new unit with capacity 10, and the fallbacks follow that 10 and not the
  // initial 4: 300 × 10 = 3000 for the flow, 10 / 2.5 = 4 for the consumption, 0.65 × 10 = 6.5 for
  // the sensible capacity. The thermostat difference falls back to 1 whatever the capacity. An
  // empty text takes the default without a message, while a bad or out-of-range one reports it.
  compruebaCasos<EQ_ED_AireAire_SF>(
      {
          {"vImpulsionNom", "abc", "3000.0", "abc No es un flotante, valor por defecto: 3000.000000"},
          {"conRefNom", "-2", "4.0", "-2.000000 < 0.000000 (mínimo), valor por defecto: 4.000000"},
          {"capSenRefNom", "", "6.50", ""},
          {"dtTermostato", "0.05", "1.0", "0.050000 < 0.100000 (mínimo), valor por defecto: 1.000000"},
          {"dtTermostato", "12", "1.0", "12.000000 > 10.000000 (máximo), valor por defecto: 1.000000"},
          {"multiplicador", "x", "1", "x No es un flotante, valor por defecto: 1"},
      },
      [](EQ_ED_AireAire_SF& e) { e.PonPropiedad("capTotRefNom", "10"); });
}

// Written by hand from the element's layout.
TEST_F(AireAireSF, ElementsInTheOrderWrittenAndTheirRoundTrip) {
  // Two units go under one parent so that the expected text also fixes their order: the second is
  // placed after the first.
  EQ_ED_AireAire_SF u("F1"), v("F2");
  u.PonPropiedad("capSenRef_T", "Curva S");
  pugi::xml_document doc;
  pugi::xml_node sistema = doc.append_child("Sistema");
  // The true argument gives the name with its EQ_ prefix, so F1 becomes EQ_F1.
  u.EscribeXMLNodo(sistema, true);
  v.EscribeXMLNodo(sistema, true);
  const auto cuerpo = [](const std::string& sensible) {
    return "<capTotRefNom>4</capTotRefNom><capSenRefNom>2.6</capSenRefNom>"
           "<conRefNom>1.6</conRefNom><vImpulsionNom>1200</vImpulsionNom><dtTermostato>1</dtTermostato>"
           "<capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\"</capTotRef_FCP>"
           "<capSenRef_T>\"" + sensible + "\"</capSenRef_T><conRef_T>\"Sin Definir\"</conRef_T>"
           "<conRef_FCP>\"Sin Definir\"</conRef_FCP></EQ_ED_AireAire_SF>";
  };
  EXPECT_EQ(xml(sistema), "<Sistema><EQ_ED_AireAire_SF nombre=\"EQ_F1\">" + cuerpo("Curva S") +
                              "<EQ_ED_AireAire_SF nombre=\"EQ_F2\">" + cuerpo("Sin Definir") + "</Sistema>");

  // From here the numeric texts use a comma, so the values below are parsed with it and the
  // element must still be read back to the same numbers.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_ED_AireAire_SF fuente("F3");
  // The map hands out its keys in alphabetical order, so capSenRefNom is set before capTotRefNom.
  // The checks compare with the fields of fuente, not with these texts.
  for (const auto& [clave, texto] : std::map<std::string, std::string>{{"capTotRefNom", "5,55"},
                                                                        {"capSenRefNom", "3,21"},
                                                                        {"conRefNom", "2,22"},
                                                                        {"vImpulsionNom", "1666,6"},
                                                                        {"dtTermostato", "0,7"},
                                                                        {"conRef_FCP", "\"P\" 2"}})
    fuente.PonPropiedad(clave, texto);
  pugi::xml_node equipos = doc.append_child("Equipos");
  fuente.EscribeXML(equipos);
  // Built under another name; the reader is told which name to take and is given the element
  // itself, not its parent.
  EQ_ED_AireAire_SF leida("sf1");
  leida.LeeXML("F3", equipos.first_child());
  // Exact equality on floats: the written text must keep enough digits to recover the same value,
  // so rounding to the display's one or two decimals would fail here.
  EXPECT_EQ(leida.capTotRefNom, fuente.capTotRefNom);
  EXPECT_EQ(leida.capSenRefNom, fuente.capSenRefNom);
  EXPECT_EQ(leida.conRefNom, fuente.conRefNom);
  EXPECT_EQ(leida.vImpulsionNom, fuente.vImpulsionNom);
  EXPECT_EQ(leida.dtTermostato, fuente.dtTermostato);
  // Quotes are removed wherever they stand, not only at the ends: "P" 2 becomes P 2.
  EXPECT_EQ(leida.DameTabla(4), "P 2");
  EXPECT_EQ(leida.DameTabla(2), "Sin Definir");
}

TEST_F(AireAireSF, DatabaseRowsReportAndCopy) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  libreria->CreaHijoConNombre("F1", EQ_ED_AireAire_SF::kTipo, false);
  auto* u = static_cast<EQ_ED_AireAire_SF*>(libreria->BuscaPorNombre("F1"));
  // The apostrophe would end an SQL text literal early if it were pasted in unescaped; the same
  // name must come back from the rows, the report and the copy.
  u->PonPropiedad("conRef_FCP", "a'b");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "aireairesf.sdb");
  const std::int64_t id = u->InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_ED_AireAire_SF"),
            (std::vector<std::string>{"4.00000|2.60000|1.60000|1200.00000|1.00000|Electricidad|F1|1"}));
  // The id returned by the insert links the factor rows to their unit. There is one row for each
  // of the five factors, in index order, including those still undefined.
  const std::string p = std::to_string(id) + "|";
  EXPECT_EQ(filas(bd, "EQ_ED_AireAire_SFTablas"),
            (std::vector<std::string>{p + "Sin Definir", p + "Sin Definir", p + "Sin Definir", p + "Sin Definir",
                                      p + "a'b"}));

  InformeGrabador informe;
  u->ImprimePropiedadesPDF(informe);
  // These helpers build the lines as InformeGrabador records them: texts, then column widths, then
  // styles, parted by bars.
  const auto fila = [](const std::string& a, const std::string& v) { return "fila|" + a + ";" + v + "|0.4;0.6|Black;Normal"; };
  const auto pequena = [](const std::string& a, const std::string& v) {
    return "pequena 1|" + a + ";" + v + "|0.4;0.6|Black;Normal";
  };
  // A continuation line of a long label has a single column and a smaller factor, so it carries
  // one width and one style.
  const auto otra = [](const std::string& a) { return "pequena 0.75|" + a + "|0.4|Black"; };
  const std::string sd = "Sin Definir";
  // The report prints two decimals with units, so the capacity is 4.00 kW here although its get
  // text is 4.0.
  const std::vector<std::string> esperado = {
      "fin", "nueva",
      fila("Nombre", "F1"), fila("Tipo", "Expansión directa aire-aire sólo frío"), "linea",
      pequena("Capacidad total", "4.00 kW"), otra("refrigeración nominal"), "linea",
      pequena("Capacidad sensible refrigeración nominal", "2.60 kW"), "linea",
      pequena("Consumo refrigeración", "1.60 kW"), otra("nominal"), "linea",
      pequena("Caudal de aire", "1200.00 m³/h"), otra("impulsión nominal"), "linea",
      fila("Dif. temperatura termostato", "1.00 °C"), "linea",
      pequena("Capacidad total", sd), otra("refrigeración en función"), otra("de la temperatura"), "linea",
      pequena("Capacidad total", sd), otra("refrigeración en función"), otra("de la carga parcial"), "linea",
      pequena("Capacidad sensible refrigeración en", sd), otra("función de temperaturas"), "linea",
      pequena("Consumo de", sd), otra("refrigeración en función"), otra("de la temperatura"), "linea",
      pequena("Consumo de", "a'b"), otra("refrigeración en función"), otra("de la carga parcial"), "linea",
      fila("Tipo energía", "Electricidad"), "baja"};
  EXPECT_EQ(informe.lineas, esperado);

  u->PonPropiedad("capTotRefNom", "3.46");
  // Set away from 1 so that the last check can tell a multiplier that was left behind from one
  // that was copied.
  u->PonPropiedad("multiplicador", "5");
  // The call returns the name the copy got in the project catalogue, which is the one to search
  // for in instance 3.
  const std::string nuevo = u->LeeTablaEquipo(u, false);
  auto* copia = static_cast<EQ_ED_AireAire_SF*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->capTotRefNom, 3.46f);  // at full precision, not the display's 3.5
  EXPECT_EQ(copia->DameTabla(4), "a'b");
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
}

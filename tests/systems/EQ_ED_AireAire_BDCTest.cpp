// The air-to-air heat pump: its seven reals with the defaults derived from the
// capacities at the moment of a set, its eight roles, both XML forms and the reader,
// its database rows, its report rows and its copy into the project.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_ED_AireAire_BDC.h"

using namespace pruebasequipos;

namespace {
// The reals of this heat pump lean on its two capacities: total cooling capacity gives the
// fallback for sensible capacity, cooling consumption and flow, and heating capacity the one for
// heating consumption. A fallback is worked out when a value is rejected, from the capacity held
// then, so capacities have to be set or read first, and changing one later does not move what was
// derived before. The tests follow this through the keys and the reader, then check what reaches
// the rows, the report and the project copy.
class AireAireBDC : public Entorno {};
// The position in this list is the index DameTabla takes: conRef_T, the fifth, is table 4. The XML
// elements and the database rows follow the same order, so a role moved here must move in those
// expectations too.
const char* const kRoles[] = {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T",
                              "conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP"};
}  // namespace

TEST_F(AireAireBDC, NewHeatPumpAndItsKeys) {
  // Set before the texts are read, so the keys answer with a comma. They show two decimals: 4 /
  // 2.8 = 1.42857 reads 1,43.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_ED_AireAire_BDC b("H1");
  EXPECT_EQ(b.DameTipo(), 72);
  EXPECT_EQ(b.grupo, "Expansión directa aire-aire bomba de calor");
  // 0.65 × 4, 4 / 2.5, 4 / 2.8 and 300 × 4, each stored as a single.
  EXPECT_EQ(b.capSenRefNom, 2.6f);
  EXPECT_EQ(b.conRefNom, 1.6f);
  // Divided in double and rounded once to single. Dividing by 2.8f would round the divisor first
  // and could differ in the last bit, which an exact comparison does not forgive.
  EXPECT_EQ(b.conCalNom, static_cast<float>(4.0 / 2.8));
  EXPECT_EQ(b.vImpulsionNom, 1200.0f);
  const std::pair<const char*, const char*> esperado[] = {
      {"capTotRefNom", "4,00"}, {"capSenRefNom", "2,60"},  {"conRefNom", "1,60"},
      {"capCalNom", "4,00"},    {"conCalNom", "1,43"},     {"vImpulsionNom", "1200,00"},
      {"dtTermostato", "1,00"}, {"multiplicador", "1"},    {"tipoEnergia", "(sin tocar)"},
      {"nombre", "(sin tocar)"}, {"vVentilacion", "(sin tocar)"}};
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(b, clave), texto) << clave;
  for (const char* rol : kRoles) EXPECT_EQ(dame(b, rol), "Sin Definir") << rol;
  b.PonPropiedad("conRef_T", "Tabla R");
  // Index 4 is the place of conRef_T in kRoles.
  EXPECT_EQ(b.DameTabla(4), "Tabla R");
  // None of the three is a key here, so neither the energy type nor the name may change.
  for (const char* clave : {"tipoEnergia", "nombre", "vVentilacion"}) b.PonPropiedad(clave, "5");
  EXPECT_EQ(b.tipoEnergia, "Electricidad");
  EXPECT_EQ(b.nombre, "H1");
}

// The hand values: with capTotRefNom 10 the flow falls back to 3000 and the cooling
// consumption to 4; with capCalNom 5 the heating consumption to 5 / 2.8.
TEST_F(AireAireBDC, DefaultsFollowTheCapacitiesAtTheMomentOfTheSet) {
  // The lambda's capacities are in place before each case, so a rejected sensible capacity becomes
  // 0.65 × 10 = 6.5. The bounds belong to the range: 1e5, 0.1 and 10 are kept, while 2e5, 0.05 and
  // 10.5 are not. Flow has a higher maximum than the consumptions, 1e6 against 1e5. Thermostat and
  // multiplier go back to a fixed 1, whatever the capacities.
  compruebaCasos<EQ_ED_AireAire_BDC>(
      {
          {"vImpulsionNom", "2e6", "3000.00",
           "2000000.000000 > 1000000.000000 (máximo), valor por defecto: 3000.000000"},
          {"conRefNom", "-2", "4.00", "-2.000000 < 0.000000 (mínimo), valor por defecto: 4.000000"},
          {"capSenRefNom", "abc", "6.50", "abc No es un flotante, valor por defecto: 6.500000"},
          {"conCalNom", "", "1.79", ""},
          {"conRefNom", "1e5", "100000.00", ""},  // the maximum itself
          {"conCalNom", "2e5", "1.79", "200000.000000 > 100000.000000 (máximo), valor por defecto: 1.785714"},
          {"dtTermostato", "0.1", "0.10", ""},
          {"dtTermostato", "10", "10.00", ""},
          {"dtTermostato", "0.05", "1.00", "0.050000 < 0.100000 (mínimo), valor por defecto: 1.000000"},
          {"dtTermostato", "10.5", "1.00", "10.500000 > 10.000000 (máximo), valor por defecto: 1.000000"},
          {"multiplicador", "2.7", "2", ""},
          {"multiplicador", "10001", "1", "10001 > 10000 (máximo), valor por defecto: 1"},
      },
      [](EQ_ED_AireAire_BDC& b) {
        // 10 and 5 differ from the constructor's 4 and from each other, so a fallback taken from
        // the wrong capacity, or from the old one, gives another number.
        b.PonPropiedad("capTotRefNom", "10");
        b.PonPropiedad("capCalNom", "5");
        EXPECT_FLOAT_EQ(b.conCalNom, 4 / 2.8f) << "a new capacity leaves the consumption derived from the old";
      });
  EQ_ED_AireAire_BDC b("H1");
  b.PonPropiedad("capCalNom", "5");
  b.PonPropiedad("conCalNom", "");
  EXPECT_FLOAT_EQ(b.conCalNom, 5 / 2.8f);
}

// Written by hand from the element's layout, under a decimal comma.
TEST_F(AireAireBDC, ElementInTheGeneralFormAndItsRoundTrip) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_ED_AireAire_BDC b("H1");
  // Quotes inside the name are dropped too: the element below holds Tabla R within the single pair
  // the writer adds.
  b.PonPropiedad("conRef_T", "Tabla \"R\"");
  pugi::xml_document doc;
  pugi::xml_node sistema = doc.append_child("Sistema");
  sistema.append_child("Otro");
  // Both forms are appended after Otro, so here the elements keep the order of the calls.
  b.EscribeXMLNodo(sistema, true);
  b.EscribeXML(sistema);
  // The derived 1.4285715 is written with more digits than the 1.43 of the key, and the numbers
  // use a point despite the comma set above. Energy type and multiplier have no element.
  const std::string cuerpo =
      "<capTotRefNom>4</capTotRefNom><capSenRefNom>2.6</capSenRefNom>"
      "<conRefNom>1.6</conRefNom><capCalNom>4</capCalNom><conCalNom>1.4285715</conCalNom>"
      "<vImpulsionNom>1200</vImpulsionNom><dtTermostato>1</dtTermostato>"
      "<capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\"</capTotRef_FCP>"
      "<capSenRef_T>\"Sin Definir\"</capSenRef_T><capCal_T>\"Sin Definir\"</capCal_T>"
      "<conRef_T>\"Tabla R\"</conRef_T><conRef_FCP>\"Sin Definir\"</conRef_FCP>"
      "<conCal_T>\"Sin Definir\"</conCal_T><conCal_FCP>\"Sin Definir\"</conCal_FCP></EQ_ED_AireAire_BDC>";
  EXPECT_EQ(xml(sistema), "<Sistema><Otro/><EQ_ED_AireAire_BDC nombre=\"EQ_H1\">" + cuerpo +
                              "<EQ_ED_AireAire_BDC nombre=\"H1\">" + cuerpo + "</Sistema>");

  // Every real comes back bit for bit, every role intact.
  EQ_ED_AireAire_BDC fuente("H2");
  // None of these equals its default or what the capacities would give: conRefNom is 1,234567
  // where 3.33 / 2.5 would be 1.332. A field the reader skipped or derived could not pass by
  // chance. 0,00001 checks that a very small number is not lost in the text.
  const char* valores[][2] = {{"capTotRefNom", "3,33"}, {"capSenRefNom", "2,1"},    {"conRefNom", "1,234567"},
                              {"capCalNom", "4,4"},     {"conCalNom", "0,00001"},   {"vImpulsionNom", "987,65"},
                              {"dtTermostato", "0,3"}};
  for (const auto& v : valores) fuente.PonPropiedad(v[0], v[1]);
  // A different name for each role, F0 to F7, makes a swap of two roles visible.
  for (int i = 0; i < 8; ++i) fuente.PonPropiedad(kRoles[i], "F" + std::to_string(i));
  pugi::xml_node equipos = doc.append_child("Equipos");
  fuente.EscribeXML(equipos);
  EQ_ED_AireAire_BDC leida("aire aire bomba de calor1");
  leida.LeeXML(equipos.first_child().attribute("nombre").value(), equipos.first_child());
  EXPECT_EQ(leida.nombre, "H2");
  EXPECT_EQ(leida.DameNombreEquipo(), "H2");
  // Same order as valores, because the loop below takes the key for its failure message from
  // there.
  const float* a[] = {&fuente.capTotRefNom, &fuente.capSenRefNom, &fuente.conRefNom, &fuente.capCalNom,
                      &fuente.conCalNom,    &fuente.vImpulsionNom, &fuente.dtTermostato};
  const float* l[] = {&leida.capTotRefNom, &leida.capSenRefNom, &leida.conRefNom, &leida.capCalNom,
                      &leida.conCalNom,    &leida.vImpulsionNom, &leida.dtTermostato};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*l[i], *a[i]) << valores[i][0];
  for (int i = 0; i < 8; ++i) EXPECT_EQ(leida.DameTabla(i), "F" + std::to_string(i));
  // A rejected value would have left a message, so silence shows that no number came from a
  // fallback.
  EXPECT_TRUE(sumidero.mensajes.empty());

  // A bad flow in a file falls back to 300 times the capacity read before it.
  pugi::xml_document fichero;
  ASSERT_TRUE(fichero.load_string("<EQ_ED_AireAire_BDC nombre=\"X\"><vImpulsionNom>abc</vImpulsionNom>"
                                  "<capTotRefNom>7</capTotRefNom></EQ_ED_AireAire_BDC>"));
  EQ_ED_AireAire_BDC mala("aire aire bomba de calor2");
  mala.LeeXML("X", fichero.first_child());
  // The flow stands before the capacity in the document, yet the result is 300 × 7 and not 300 × 4
  // = 1200. The reader thus goes by its own order, capacity first, and not by that of the
  // elements.
  EXPECT_EQ(mala.vImpulsionNom, 2100.0f);
}

TEST_F(AireAireBDC, DatabaseRowsReportAndCopy) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  libreria->CreaHijoConNombre("H'1", EQ_ED_AireAire_BDC::kTipo, false);
  auto* b = static_cast<EQ_ED_AireAire_BDC*>(libreria->BuscaPorNombre("H'1"));
  // The factor goes to table 4, so T'4 must turn up in the fifth role row, with its quote
  // unchanged.
  b->PonPropiedad("conRef_T", "T'4");
  b->PonPropiedad("multiplicador", "3");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "aireairebdc.sdb");
  const std::int64_t id = b->InsertaSQL(bd, 0);
  // Reals come back with five decimals, and the multiplier set above closes the row.
  EXPECT_EQ(filas(bd, "EQ_ED_AireAire_BDC"),
            (std::vector<std::string>{
                "4.00000|2.60000|1.60000|4.00000|1.42857|1200.00000|1.00000|Electricidad|H'1|3"}));
  const std::string p = std::to_string(id) + "|";
  EXPECT_EQ(filas(bd, "EQ_ED_AireAire_BDCTablas"),
            (std::vector<std::string>{p + "Sin Definir", p + "Sin Definir", p + "Sin Definir", p + "Sin Definir",
                                      p + "T'4", p + "Sin Definir", p + "Sin Definir", p + "Sin Definir"}));

  InformeGrabador informe;
  // Called on the heat pump itself, so it prints although no system in this test names it.
  b->ImprimePropiedadesPDF(informe);
  // These three helpers spell out the recorder's line for a normal row, for a small row with label
  // and value, and for the second line of a label, which has no value.
  const auto fila = [](const std::string& a, const std::string& v) { return "fila|" + a + ";" + v + "|0.4;0.6|Black;Normal"; };
  const auto pequena = [](const std::string& a, const std::string& v) {
    return "pequena 1|" + a + ";" + v + "|0.4;0.6|Black;Normal";
  };
  const auto segunda = [](const std::string& a) { return "pequena 0.75|" + a + "|0.4|Black"; };
  // A label too long for one line is split between pequena and segunda. The separators belong to
  // the expected sequence: two in a row part the cooling values from the heating ones, and there
  // is none between the flow and the thermostat.
  const std::vector<std::string> esperado = {
      "fin", "nueva",
      fila("Nombre", "H'1"),
      fila("Tipo", "Expansión directa aire-aire bomba de calor"), "linea",
      pequena("Capacidad total refrigeración", "4.00 kW"), "linea",
      pequena("Capacidad sensible refrigeración nominal", "2.60 kW"), "linea",
      pequena("Consumo refrigeración nominal", "1.60 kW"), "linea", "linea",
      pequena("Capacidad calefacción nominal", "4.00 kW"), "linea",
      pequena("Consumo calefacción nominal", "1.43 kW"), "linea",
      pequena("Caudal aire impulsión nominal", "1200.00 m³/h"),
      fila("Dif. temperatura termostato", "1.00 °C"), "linea",
      pequena("Capacidad total refrigeración en", "Sin Definir"), segunda("función temperaturas"), "linea",
      pequena("Capacidad total de refrigeración", "Sin Definir"), segunda("en función de la carga parcial"), "linea",
      pequena("Capacidad sensible refrigeración en", "Sin Definir"), segunda("función de temperaturas"), "linea",
      pequena("Capacidad calefacción en función", "Sin Definir"), segunda("de la temperatura"), "linea",
      pequena("Consumo de refrigeración en función", "T'4"), segunda("de la temperatura"), "linea",
      pequena("Consumo de refrigeración en función", "Sin Definir"), segunda("de la carga parcial"), "linea",
      pequena("Consumo calefacción en función", "Sin Definir"), segunda("de la temperatura"), "linea",
      pequena("Consumo calefacción en función", "Sin Definir"), segunda("de la carga parcial"), "linea",
      fila("Tipo energía", "Electricidad"), "baja"};
  EXPECT_EQ(informe.lineas, esperado);

  // Without the new-name flag, and with no H'1 put in the project by this test, the copy keeps its
  // name, quote included.
  const std::string nuevo = b->LeeTablaEquipo(b, false);
  auto* copia = static_cast<EQ_ED_AireAire_BDC*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(nuevo, "H'1");
  EXPECT_EQ(copia->conCalNom, b->conCalNom);  // at full precision, not the display's 1.43
  EXPECT_EQ(copia->capSenRefNom, b->capSenRefNom);
  EXPECT_EQ(copia->DameTabla(4), "T'4");
  // The source has 3; the multiplier is not part of the copy.
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
  // Copying alone reports nothing, even though conRef_T names a factor that this test never adds
  // to the library.
  EXPECT_TRUE(sumidero.mensajes.empty());
}

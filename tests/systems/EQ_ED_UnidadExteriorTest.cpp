// The direct-expansion outdoor unit: its keys and get texts, the heating capacity that
// falls back to 1.1 times the cooling capacity, its sensible rating (not given until set:
// then written, read back, copied and stored like its other reals), the role order, both XML forms and the
// reader, its database rows, its report blocks (no row for the heating capacity's
// factor) and its copy into the project.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"

using namespace pruebasequipos;

namespace {
// Follows an outdoor unit from text keys to fields, then to XML, SQL, report and project copy,
// checking at each stage that a sensible capacity which was not given stays absent. That state is
// asked with TieneCapacidadSensible and shows as an empty get text, a missing element, an empty
// column and a phrase in the report. The factor names in kRoles are shared by the tests that set
// all eight, and their position is the index passed to DameTabla. Fallbacks depend on what is
// already stored, so the order of the sets matters.
class UnidadExterior : public Entorno {};
// The order is part of the check: entry i must be the factor that DameTabla(i) returns, and also
// the i-th factor element in XML. Consumptions come before capacities, so the indices differ from
// those of the cooling-only unit.
const char* const kRoles[] = {"conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP",
                              "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"};
}  // namespace

TEST_F(UnidadExterior, KeysDefaultsAndTheDerivedFallbacks) {
  EQ_ED_UnidadExterior u("X");
  EXPECT_EQ(u.DameTipo(), 78);
  EXPECT_EQ(u.grupo, "Unidad exterior en expansión directa");
  EXPECT_EQ(u.conRefNom, 1.6f);
  // 4 / 2.8 = 1.42857, worked out in double and then narrowed, because EXPECT_EQ needs the
  // identical float.
  EXPECT_EQ(u.conCalNom, static_cast<float>(4.0 / 2.8));
  EXPECT_FALSE(u.TieneCapacidadSensible());
  const std::pair<const char*, const char*> esperado[] = {
      {"capTotRefNom", "4.0"}, {"capSenRefNom", ""}, {"conRefNom", "1.60"}, {"capCalNom", "4.00"},
      {"conCalNom", "1.43"},   {"multiplicador", "1"},     {"tipoEnergia", "(sin tocar)"}};
  // capCalNom starts at 4.00, equal to the cooling capacity; the factor 1.1 comes in only when a
  // set falls back.
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(u, clave), texto) << clave;
  // A different text for each role exposes two keys that write to the same slot or are swapped.
  for (int i = 0; i < 8; ++i) {
    u.PonPropiedad(kRoles[i], "R" + std::to_string(i));
    EXPECT_EQ(u.DameTabla(i), "R" + std::to_string(i)) << kRoles[i];
  }
  u.PonPropiedad("capSenRefNom", "3.25");
  EXPECT_EQ(u.capSenRefNom, 3.25f);
  // Setting the energy type has no effect and shows no message; the unit stays electric.
  u.PonPropiedad("tipoEnergia", "Gasoleo");
  EXPECT_EQ(u.tipoEnergia, "Electricidad");

  // An empty heating capacity takes 1.1 × 4 = 4.4, and then its consumption 4.4 / 2.8.
  u.PonPropiedad("capCalNom", "");
  EXPECT_FLOAT_EQ(u.capCalNom, 4.4f);
  // This must follow the heating capacity's set, because the fallback uses the value stored at
  // that moment: 4.4 / 2.8 = 1.571, against 1.429 if it were still 4.
  u.PonPropiedad("conCalNom", "");
  EXPECT_FLOAT_EQ(u.conCalNom, 4.4f / 2.8f);
  // Covers the sets above as well: an empty text takes its fallback, and the energy type is
  // ignored, without a message.
  EXPECT_TRUE(sumidero.mensajes.empty());

  // With a cooling capacity of 10 the fallbacks are 10 / 2.5 = 4, 0.65 × 10 = 6.5 and 1.1 × 10 =
  // 11. A rejected cooling capacity returns to the fixed 4, not to the 10 it held. The limits are
  // inclusive, as the accepted 1e5 shows. For the sensible capacity a negative number brings the
  // 6.5, but an empty text clears it.
  compruebaCasos<EQ_ED_UnidadExterior>(
      {
          {"conRefNom", "-1", "4.00", "-1.000000 < 0.000000 (mínimo), valor por defecto: 4.000000"},
          // The sensible rating falls back to 0.65 of the cooling capacity, as its siblings'.
          {"capSenRefNom", "-1", "6.50", "-1.000000 < 0.000000 (mínimo), valor por defecto: 6.500000"},
          {"capSenRefNom", "5", "5.00", ""},
          {"capSenRefNom", "", "", ""},  // an empty text: not given
          {"capCalNom", "abc", "11.00", "abc No es un flotante, valor por defecto: 11.000000"},
          {"capTotRefNom", "2e5", "4.0", "200000.000000 > 100000.000000 (máximo), valor por defecto: 4.000000"},
          {"capTotRefNom", "1e5", "100000.0", ""},  // the maximum itself
          {"multiplicador", "10001", "1", "10001 > 10000 (máximo), valor por defecto: 1"},
      },
      [](EQ_ED_UnidadExterior& e) { e.PonPropiedad("capTotRefNom", "10"); });
}

// Written by hand from the element's layout, under a decimal comma.
TEST_F(UnidadExterior, ElementAndItsRoundTrip) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_ED_UnidadExterior u("X");
  u.PonPropiedad("capCal_T", "Curva C");
  pugi::xml_document doc;
  pugi::xml_node sistema = doc.append_child("Sistema");
  // An element already in place shows that the units are added after what the parent holds, in the
  // order of the calls.
  sistema.append_child("Otro");
  // The two writers give the same body and differ in the name: EQ_X with this call, plain X with
  // the next.
  u.EscribeXMLNodo(sistema, true);
  u.EscribeXML(sistema);
  // Numbers keep the decimal point although the regional separator is a comma. The consumption is
  // written as 1.4285715, enough digits to recover the float, and there is no capSenRefNom because
  // none was given.
  const std::string cuerpo =
      "<capTotRefNom>4</capTotRefNom><conRefNom>1.6</conRefNom><capCalNom>4</capCalNom>"
      "<conCalNom>1.4285715</conCalNom><conRef_T>\"Sin Definir\"</conRef_T>"
      "<conRef_FCP>\"Sin Definir\"</conRef_FCP><conCal_T>\"Sin Definir\"</conCal_T>"
      "<conCal_FCP>\"Sin Definir\"</conCal_FCP><capTotRef_T>\"Sin Definir\"</capTotRef_T>"
      "<capTotRef_FCP>\"Sin Definir\"</capTotRef_FCP><capSenRef_T>\"Sin Definir\"</capSenRef_T>"
      "<capCal_T>\"Curva C\"</capCal_T></EQ_ED_UnidadExterior>";
  EXPECT_EQ(xml(sistema), "<Sistema><Otro/><EQ_ED_UnidadExterior nombre=\"EQ_X\">" + cuerpo +
                              "<EQ_ED_UnidadExterior nombre=\"X\">" + cuerpo + "</Sistema>");

  // The texts carry commas, the file carries points, and the reader has to bring back the same
  // floats, so they are compared exactly. The quotes around each factor name must not pile up on
  // the way.
  EQ_ED_UnidadExterior fuente("Y");
  fuente.PonPropiedad("capTotRefNom", "12,34");
  fuente.PonPropiedad("capSenRefNom", "8,5");
  fuente.PonPropiedad("conRefNom", "3,333");
  fuente.PonPropiedad("capCalNom", "13,5");
  fuente.PonPropiedad("conCalNom", "4,1");
  for (int i = 0; i < 8; ++i) fuente.PonPropiedad(kRoles[i], "\"F" + std::to_string(i) + "\"");
  pugi::xml_node equipos = doc.append_child("Equipos");
  fuente.EscribeXML(equipos);
  EQ_ED_UnidadExterior leida("UnidadExterior1");
  leida.LeeXML("Y", equipos.first_child());
  EXPECT_EQ(leida.DameNombreEquipo(), "Y");
  EXPECT_EQ(leida.capTotRefNom, fuente.capTotRefNom);
  EXPECT_EQ(leida.capSenRefNom, 8.5f);
  EXPECT_EQ(leida.conRefNom, fuente.conRefNom);
  EXPECT_EQ(leida.capCalNom, fuente.capCalNom);
  EXPECT_EQ(leida.conCalNom, fuente.conCalNom);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(leida.DameTabla(i), "F" + std::to_string(i));

  // A bad heating capacity in a file follows the cooling capacity read before it.
  pugi::xml_document fichero;
  // The -3 is below the minimum, so the fallback applies: 1.1 × 10 = 11. With the cooling capacity
  // still at its initial 4 it would be 4.4.
  ASSERT_TRUE(fichero.load_string("<EQ_ED_UnidadExterior nombre=\"Z\"><capTotRefNom>10</capTotRefNom>"
                                  "<capSenRefNom>7</capSenRefNom><capCalNom>-3</capCalNom></EQ_ED_UnidadExterior>"));
  EQ_ED_UnidadExterior mala("UnidadExterior2");
  mala.LeeXML("Z", fichero.first_child());
  EXPECT_FLOAT_EQ(mala.capCalNom, 11.0f);

  // File, model, file: the sensible rating a file gives is the one written back.
  EXPECT_EQ(mala.capSenRefNom, 7.0f);
  pugi::xml_document otra;
  pugi::xml_node padre = otra.append_child("Equipos");
  mala.EscribeXML(padre);
  EXPECT_EQ(padre.first_child().child("capSenRefNom").text().as_string(), std::string("7"));
  // When given, the element stands right after capTotRefNom, which makes it the second child.
  EXPECT_EQ(std::string(padre.first_child().first_child().next_sibling().name()), "capSenRefNom");
  // A file without it: nothing made up, and written back without it.
  pugi::xml_document sin;
  ASSERT_TRUE(sin.load_string("<EQ_ED_UnidadExterior nombre=\"S\"><capTotRefNom>10</capTotRefNom>"
                              "</EQ_ED_UnidadExterior>"));
  EQ_ED_UnidadExterior sinSensible("UnidadExterior3");
  sinSensible.LeeXML("S", sin.first_child());
  EXPECT_FALSE(sinSensible.TieneCapacidadSensible());
  pugi::xml_document otraVez;
  pugi::xml_node raiz = otraVez.append_child("Equipos");
  sinSensible.EscribeXML(raiz);
  // A missing child is an empty pugi node, which converts to false, so this fails even if the
  // element is written without text.
  EXPECT_FALSE(raiz.first_child().child("capSenRefNom"));
}

TEST_F(UnidadExterior, DatabaseRowsReportAndCopy) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  libreria->CreaHijoConNombre("U1", EQ_ED_UnidadExterior::kTipo, false);
  auto* u = static_cast<EQ_ED_UnidadExterior*>(libreria->BuscaPorNombre("U1"));
  // The apostrophe tests the quoting in SQL; the last factor is set as well, so both ends of the
  // factor rows are told apart from the undefined ones.
  u->PonPropiedad("capSenRef_T", "O'Neil");
  u->PonPropiedad("capCal_T", "Curva C");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "unidadexterior.sdb");
  const std::int64_t id = u->InsertaSQL(bd, 0);
  // The empty field between the first two bars is the sensible capacity that was not given, not a
  // zero.
  EXPECT_EQ(filas(bd, "EQ_ED_UnidadExterior"),
            (std::vector<std::string>{"4.00000||1.60000|4.00000|1.42857|Electricidad|U1|1"}));
  const std::string p = std::to_string(id) + "|";
  const std::string sd = "Sin Definir";
  EXPECT_EQ(filas(bd, "EQ_ED_UnidadExteriorTablas"),
            (std::vector<std::string>{p + sd, p + sd, p + sd, p + sd, p + sd, p + sd, p + "O'Neil", p + "Curva C"}));

  InformeGrabador informe;
  u->ImprimePropiedadesPDF(informe);
  const auto fila = [](const std::string& a, const std::string& v) { return "fila|" + a + ";" + v + "|0.4;0.6|Black;Normal"; };
  const auto pequena = [](const std::string& a, const std::string& v) {
    return "pequena 1|" + a + ";" + v + "|0.4;0.6|Black;Normal";
  };
  const auto otra = [](const std::string& a) { return "pequena 0.75|" + a + "|0.4|Black"; };
  // The report has its own order, capacities before consumptions, unlike kRoles. "Curva C" was set
  // on the unit, yet it must not appear here. The sensible row prints a phrase in place of a
  // number, and the trailing space in one label is part of the expected text.
  const std::vector<std::string> esperado = {
      "fin", "nueva", fila("Nombre", "U1"), fila("Tipo", "Unidad exterior en expansión directa"), "linea",
      pequena("Capacidad total máxima", "4.00"), otra("refrigeración en condiciones"), otra("nominales (kW)"), "linea",
      pequena("Capacidad sensible", "la de sus unidades interiores"), otra("refrigeración en condiciones"),
      otra("nominales (kW)"), "linea",
      pequena("Consumo eléctrico del", "1.60"), otra("equipo en condiciones "), otra("nominales de refrigeración (kW)"),
      "linea",
      pequena("Capacidad calorífica", "4.00"), otra("máxima en condiciones"), otra("nominales (kW)"), "linea",
      pequena("Consumo eléctrico", "1.43"), otra("en condiciones nominales"), otra("de calefacción (kW)"), "linea",
      pequena("Capacidad total de", sd), otra("refrigeración nominal en"), otra("función de la temperatura"), "linea",
      pequena("Capacidad total de", sd), otra("refrigeración nominal en"), otra("función del factor de carga"),
      otra("parcial en refrigeración"), "linea",
      pequena("Capacidad sensible de refrigeración", "O'Neil"), otra("nominal en función de las temperaturas"), "linea",
      pequena("Consumo nominal de", sd), otra("refrigeración en función"), otra("de temperatura"), "linea",
      pequena("Consumo nominal de", sd), otra("refrigeración en función"), otra("de la fracción de carga parcial"),
      "linea",
      pequena("Consumo nominal de", sd), otra("calefacción en función"), otra("de la temperatura"), "linea",
      pequena("Consumo nominal de", sd), otra("calefacción en función de"), otra("la fracción de carga parcial"),
      "linea",
      fila("Tipo energía", "Electricidad"), "baja"};
  EXPECT_EQ(informe.lineas, esperado);

  // The new values have more decimals than the get texts show, so a copy made through those texts
  // would lose them: 4.26 would arrive as 4.3.
  u->PonPropiedad("capTotRefNom", "4.26");
  u->PonPropiedad("conRefNom", "1.234");
  u->PonPropiedad("capSenRefNom", "3.456");
  u->PonPropiedad("multiplicador", "6");
  const std::string nuevo = u->LeeTablaEquipo(u, false);
  auto* copia = static_cast<EQ_ED_UnidadExterior*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->capTotRefNom, 4.26f);  // at full precision, not the display's 4.3 and 1.23
  EXPECT_EQ(copia->conRefNom, 1.234f);
  EXPECT_EQ(copia->capSenRefNom, 3.456f);
  // Clearing the source after the first copy checks that "not given" is carried over too, and does
  // not turn into 0 or the 0.65 fallback.
  u->PonPropiedad("capSenRefNom", "");
  // copia is read again below, so the first copy has to survive this second call.
  auto* sinDar = static_cast<EQ_ED_UnidadExterior*>(
      bdEquipos::DameInstancia(3)->BuscaPorNombre(u->LeeTablaEquipo(u, true)));
  ASSERT_NE(sinDar, nullptr);
  EXPECT_FALSE(sinDar->TieneCapacidadSensible());
  EXPECT_EQ(copia->DameTabla(7), "Curva C");
  EXPECT_EQ(copia->tipoEnergia, "Electricidad");
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
}

// The hot-water storage tank: its keys and ranges, the inlet temperature that follows
// the selected locality (and never shows the "no locality" mark), both XML forms and the
// reader, its database row, and its use by a system through the system's tank name.
#include <gtest/gtest.h>

#include <fstream>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "systems/equipment/EQ_Acumulador_AC.h"

using namespace pruebasequipos;

namespace {

// Adds localities with known mean temperatures, so an expected inlet temperature identifies the
// locality it came from.
class Acumulador : public pruebassistemas::EntornoSistemas {
 protected:
  // The base setup goes first because the file is written under its dir_. The stream closes when
  // this method returns, so the list is complete on disk before a test selects a locality.
  void SetUp() override {
    EntornoSistemas::SetUp();
    // Two localities of our own, mean temperatures 14.6 and 12.0.
    std::ofstream f(dir_ / "clima" / "Localidades", std::ios::binary);
    // The first line gives the number of localities that follow.
    f << "2\n";
    for (const char* linea : {"Loc146,x.bin,40,-3,600,15,111100000011,000001110000,9,10,P,D3,3,14.6",
                              "Loc120,x.bin,40,-3,600,15,111100000011,000001110000,9,10,P,D3,3,12.0"}) {
      f << linea;
      // The text above supplies 14 fields, the last being the mean temperature. The loop adds
      // fields 15 to 38, each holding its own position.
      for (int c = 15; c <= 38; ++c) f << "," << c;
      f << "\n";
    }
  }
};

}  // namespace

TEST_F(Acumulador, NewTankAndTheInletTemperatureOfTheLocality) {
  localidad("Loc146");
  EQ_Acumulador_AC t("T1");
  EXPECT_EQ(t.DameTipo(), 77);
  EXPECT_EQ(t.grupo, "Acumulador Agua Caliente");
  EXPECT_EQ(t.DameNumeroTablas(), 0);
  // Keys are case-sensitive: "Volumen", the name of the XML element, is not a key of the getter
  // and leaves the text as it was. Each key also has its own number of decimals.
  const std::pair<const char*, const char*> esperado[] = {
      {"volumen", "100"},           {"UA", "1.0"},
      {"tConsignaBaja", "60.00"},   {"tConsignaAlta", "80.0"},
      {"temperaturaEntrada", "14.6"}, {"temperaturaAmbiente", "25.0"},
      {"multiplicador", "1"},       {"Volumen", "(sin tocar)"}};
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(t, clave), texto) << clave;

  // The text given is ignored: the tank keeps following the locality.
  t.PonPropiedad("temperaturaEntrada", "40");
  EXPECT_EQ(dame(t, "temperaturaEntrada"), "14.6");
  EXPECT_FLOAT_EQ(t.temperaturaEntrada, 14.6f);

  // A new locality shows at once in the get text and the XML; the stored value (the
  // database's) waits for the next set.
  localidad("Loc120");
  EXPECT_EQ(dame(t, "temperaturaEntrada"), "12.0");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Equipos");
  t.EscribeXML(raiz);
  EXPECT_STREQ(raiz.child("EQ_Acumulador_AC").child_value("temperaturaEntrada"), "12.0");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "acumulador.sdb");
  t.InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_Acumulador_AC"),
            (std::vector<std::string>{"100.00000|1.00000|60.00000|80.00000|14.60000|25.00000|T1|1"}));
  // Any set of this key, even with empty text, copies the current locality's temperature into the
  // field.
  t.PonPropiedad("temperaturaEntrada", "");
  EXPECT_FLOAT_EQ(t.temperaturaEntrada, 12.0f);
}

// A rejected value may end up different from a new tank's: the volume becomes 200 although the
// constructor gives 100, and UA becomes 0 instead of 1.
TEST_F(Acumulador, RejectedValuesTakeTheSetDefaults) {
  localidad("Loc146");
  // Each row holds the key, the text given, the text then shown and the message expected, empty
  // for none. The limits themselves are valid: 20 and 100 are accepted, whereas 10 and 120 are
  // replaced.
  compruebaCasos<EQ_Acumulador_AC>(
      {
          {"volumen", "abc", "200", "abc No es un flotante, valor por defecto: 200.000000"},
          {"UA", "-1", "0.0", "-1.000000 < 0.000000 (mínimo), valor por defecto: 0.000000"},
          {"tConsignaBaja", "10", "60.00", "10.000000 < 20.000000 (mínimo), valor por defecto: 60.000000"},
          {"tConsignaAlta", "120", "80.0", "120.000000 > 100.000000 (máximo), valor por defecto: 80.000000"},
          {"tConsignaBaja", "20", "20.00", ""},
          {"tConsignaAlta", "100", "100.0", ""},
          {"temperaturaAmbiente", "x", "25.0", "x No es un flotante, valor por defecto: 25.000000"},
          {"volumen", "250.5", "250.5", ""},
      },
      [](EQ_Acumulador_AC&) {});
}

// Without a locality the tank never shows, writes or stores -1000 as a temperature; a
// locality chosen later reaches it.
TEST_F(Acumulador, NoLocalityNeverBecomesATemperature) {
  localidad("");
  EQ_Acumulador_AC t("T1");
  // With no locality, 15 stands in for the inlet temperature in the text, the XML and the database
  // row alike.
  EXPECT_EQ(dame(t, "temperaturaEntrada"), "15.0");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Equipos");
  t.EscribeXMLNodo(raiz, true);
  EXPECT_STREQ(raiz.first_child().child_value("temperaturaEntrada"), "15.0");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "acumulador-sin.sdb");
  t.InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_Acumulador_AC").back(), "100.00000|1.00000|60.00000|80.00000|15.00000|25.00000|T1|1");

  // The 40 is not even examined: the message shows that the value tested was the mark -1000, which
  // is below the minimum 0 and so is replaced by 15.
  t.PonPropiedad("temperaturaEntrada", "40");
  EXPECT_EQ(textos(), (std::vector<std::string>{"-1000.000000 < 0.000000 (mínimo), valor por defecto: 15.000000"}));
  EXPECT_FLOAT_EQ(t.temperaturaEntrada, 15.0f);

  // This tank is created while there is still no locality and is never set afterwards. Its row
  // nevertheless gets 12, unlike a tank that already stored a real temperature, which keeps the
  // old one in the database.
  EQ_Acumulador_AC antes("T2");
  localidad("Loc120");
  EXPECT_EQ(dame(antes, "temperaturaEntrada"), "12.0");
  antes.InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_Acumulador_AC").back(), "100.00000|1.00000|60.00000|80.00000|12.00000|25.00000|T2|1");
}

// Written by hand from the element's layout, under a decimal comma.
TEST_F(Acumulador, ElementGoesLastAndReadsBackItsSurroundingTemperature) {
  localidad("Loc146");
  // The comma applies to what is typed and displayed; the XML below is still written with points.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_Acumulador_AC t("T1");
  t.PonPropiedad("UA", "1,5");
  t.PonPropiedad("tConsignaBaja", "0,1");  // below the minimum: 60
  t.PonPropiedad("temperaturaAmbiente", "18");
  EXPECT_EQ(dame(t, "volumen"), "100");
  t.PonPropiedad("volumen", "0,1");
  // The volume is shown with up to 15 significant digits, which exposes the float nearest to 0.1;
  // the XML writes the same value as 0.1.
  EXPECT_EQ(dame(t, "volumen"), "0,100000001490116");
  pugi::xml_document doc;
  pugi::xml_node grupo = doc.append_child("Sistema");
  // An existing child makes the position visible: tanks are appended after it.
  grupo.append_child("Otro");
  t.EscribeXML(grupo);
  t.EscribeXMLNodo(grupo, true);
  // Both forms share this body and differ only in the name, where the flag true adds "EQ_".
  const std::string cuerpo =
      "<Volumen>0.1</Volumen><UA>1.5</UA><tConsignaBaja>60</tConsignaBaja>"
      "<tConsignaAlta>80</tConsignaAlta><temperaturaEntrada>14.6</temperaturaEntrada>"
      "<temperaturaAmbiente>18</temperaturaAmbiente></EQ_Acumulador_AC>";
  EXPECT_EQ(xml(grupo), "<Sistema><Otro/><EQ_Acumulador_AC nombre=\"T1\">" + cuerpo +
                            "<EQ_Acumulador_AC nombre=\"EQ_T1\">" + cuerpo + "</Sistema>");

  // The element carries both "Volumen" and "volumen"; the result 300 shows that only the
  // capitalised one is read. The comma in "75,5" is accepted as a decimal mark.
  pugi::xml_document fichero;
  ASSERT_TRUE(fichero.load_string(
      "<EQ_Acumulador_AC nombre=\"A\"><Volumen>300</Volumen><tConsignaAlta>75,5</tConsignaAlta>"
      "<temperaturaEntrada>40</temperaturaEntrada><temperaturaAmbiente>18</temperaturaAmbiente>"
      "<volumen>7</volumen></EQ_Acumulador_AC>"));
  // The tank starts under another name to show that the first argument of LeeXML replaces it.
  EQ_Acumulador_AC leido("AcumuladorACS1");
  leido.LeeXML("A", fichero.first_child());
  EXPECT_EQ(leido.nombre, "A");
  EXPECT_EQ(leido.DameNombreEquipo(), "A");
  EXPECT_FLOAT_EQ(leido.volumen, 300);
  EXPECT_FLOAT_EQ(leido.UA, 1);  // absent: as constructed
  EXPECT_FLOAT_EQ(leido.tConsignaAlta, 75.5f);
  EXPECT_FLOAT_EQ(leido.temperaturaAmbiente, 18);
  EXPECT_FLOAT_EQ(leido.temperaturaEntrada, 14.6f);  // the locality's, not the file's
}

// A tank counts as used only when a system gives its exact name as the tank; unused ones are left
// out of the report.
TEST_F(Acumulador, InUseOnlyAsASystemsTankAndThenPrinted) {
  localidad("Loc146");
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  proyecto->CreaHijoConNombre("T1", EQ_Acumulador_AC::kTipo, false);
  auto* t = static_cast<EQ_Acumulador_AC*>(proyecto->BuscaPorNombre("T1"));
  ASSERT_NE(t, nullptr);
  // This system lists T1 among its ordinary equipment, which is not enough to make the tank valid.
  sistemaQueNombra({"T1"});
  EXPECT_FALSE(t->Valida());
  InformeGrabador vacio;
  proyecto->ImprimePropiedadesPDF(vacio);
  // The heading is printed even though no equipment qualifies.
  EXPECT_EQ(vacio.lineas, (std::vector<std::string>{"titulo 0|Equipos"}));

  // The third argument is the system's tank name, here in lower case.
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaPrueba("S2", {}, "t1"));
  EXPECT_FALSE(t->Valida());  // names compare exactly
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaPrueba("S3", {}, "T1"));
  EXPECT_TRUE(t->Valida());
  // The nearest float to 2.345 lies slightly above it, so two decimals print 2.35.
  t->PonPropiedad("UA", "2.345");
  InformeGrabador informe;
  proyecto->ImprimePropiedadesPDF(informe);
  // Long labels are split in two: the first line carries the value, and the rest of the label
  // follows in smaller type without one.
  const std::vector<std::string> esperado = {
      "titulo 0|Equipos",
      "fila|Nombre;T1|0.4;0.6|Black;Normal",
      "fila|Tipo;Acumulador Agua Caliente|0.4;0.6|Black;Normal",
      "fila|Volumen del depósito (L);100.00|0.4;0.6|Black;Normal",
      "linea",
      "pequena 1|Coeficiente de pérdidas;2.35 W/K|0.4;0.6|Black;Normal",
      "pequena 0.7|global del depósito, UA|0.4|Black",
      "linea",
      "pequena 1|Temperatura de consigna;60.00|0.4;0.6|Black;Normal",
      "pequena 0.75|baja del depósito (°C)|0.4|Black",
      "linea",
      "pequena 1|Temperatura de consigna;80.00|0.4;0.6|Black;Normal",
      "pequena 0.75|alta del depósito (°C)|0.4|Black",
      "linea",
      "baja",
  };
  EXPECT_EQ(informe.lineas, esperado);
}

TEST_F(Acumulador, DatabaseRowAndCopyIntoTheProject) {
  localidad("Loc146");
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  // The apostrophe must survive both the SQL insert and the search by name.
  libreria->CreaHijoConNombre("A'1", EQ_Acumulador_AC::kTipo, false);
  auto* fuente = static_cast<EQ_Acumulador_AC*>(libreria->BuscaPorNombre("A'1"));
  fuente->PonPropiedad("UA", "1.234");
  fuente->PonPropiedad("tConsignaBaja", "55.555");
  fuente->PonPropiedad("temperaturaAmbiente", "18.25");
  fuente->PonPropiedad("multiplicador", "3");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "acumulador-copia.sdb");
  EXPECT_GT(fuente->InsertaSQL(bd, 0), 0);
  EXPECT_EQ(filas(bd, "EQ_Acumulador_AC"),
            (std::vector<std::string>{"100.00000|1.23400|55.55500|80.00000|14.60000|18.25000|A'1|3"}));

  // The locality changes between filling the source and copying it, so the copy's inlet
  // temperature tells which one it follows: 12.0 means the current one, not the source's 14.6.
  localidad("Loc120");
  const std::string nuevo = fuente->LeeTablaEquipo(fuente, false);
  // The name was free in the project catalogue, so the copy keeps it.
  EXPECT_EQ(nuevo, "A'1");
  auto* copia = static_cast<EQ_Acumulador_AC*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_FLOAT_EQ(copia->UA, 1.234f);  // at full precision, not the display's 1.2
  EXPECT_FLOAT_EQ(copia->tConsignaBaja, 55.555f);
  EXPECT_FLOAT_EQ(copia->temperaturaAmbiente, 18.25f);
  EXPECT_FLOAT_EQ(copia->temperaturaEntrada, 12.0f);
  // The multiplier is not carried over: the source has 3, the copy starts at 1.
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
  // Earlier messages are discarded so that only those of ImportaTablas would show. The tank has no
  // tables, so that call has nothing to report.
  sumidero.limpia();
  copia->ImportaTablas(nuevo);  // no factors: no message
  EXPECT_TRUE(sumidero.mensajes.empty());
}

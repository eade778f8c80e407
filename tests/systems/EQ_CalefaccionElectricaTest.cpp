// The electric single-zone heater: its keys, the consumption that falls back to the
// capacity held, the thermostat's range, both XML forms and the reader, its database
// rows and its report rows on a page of its own.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"

using namespace pruebasequipos;

namespace {
// Heaters are set through text keys and followed into the XML, the database, the report and a copy
// in the project. The consumption depends on what the heater holds at the time: a rejected conNom
// takes the capacity of that moment, while a missing one leaves the value already there. Capacity
// therefore has to be set or read before consumption. Values keep their precision inside, and
// rounding shows in the texts alone.
class Calefaccion : public Entorno {};
}  // namespace

TEST_F(Calefaccion, NewHeaterAndItsKeys) {
  EQ_CalefaccionElectrica c("C1");
  EXPECT_EQ(c.DameTipo(), 76);
  EXPECT_EQ(c.grupo, "Calefacción eléctrica unizona");
  const std::pair<const char*, const char*> esperado[] = {
      {"capNom", "4.0"},  {"conNom", "4.0"},          {"dtTermostato", "1.0"},
      {"con_FCP", "Sin Definir"}, {"multiplicador", "1"}, {"tipoEnergia", "(sin tocar)"}};
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(c, clave), texto) << clave;
  // tipoEnergia is not a key of this heater: the read above left dame's own text in place, and
  // this set must leave the field unchanged.
  c.PonPropiedad("tipoEnergia", "Gasoleo");
  EXPECT_EQ(c.tipoEnergia, "Electricidad");
  // A factor name keeps no quotes, so it still matches the factor it names.
  c.PonPropiedad("con_FCP", "\"Curva P\"");
  EXPECT_EQ(dame(c, "con_FCP"), "Curva P");
}

TEST_F(Calefaccion, RejectedValuesAndTheConsumptionThatFollowsTheCapacity) {
  // The lambda raises the capacity to 6 first, so a rejected conNom becomes 6.0 and not the
  // constructor's 4.0. A rejected capNom goes to the fixed 4.0 instead. The thermostat's range
  // includes both its ends, 0.1 and 10.
  compruebaCasos<EQ_CalefaccionElectrica>(
      {
          {"conNom", "x", "6.0", "x No es un flotante, valor por defecto: 6.000000"},
          {"conNom", "", "6.0", ""},
          {"conNom", "5.54", "5.5", ""},  // "0.0" rounds the text only
          {"capNom", "-1", "4.0", "-1.000000 < 0.000000 (mínimo), valor por defecto: 4.000000"},
          {"dtTermostato", "0.05", "1.0", "0.050000 < 0.100000 (mínimo), valor por defecto: 1.000000"},
          {"dtTermostato", "12", "1.0", "12.000000 > 10.000000 (máximo), valor por defecto: 1.000000"},
          {"dtTermostato", "0.1", "0.1", ""},
          {"dtTermostato", "10", "10.0", ""},
          {"multiplicador", "2.7", "2", ""},
      },
      [](EQ_CalefaccionElectrica& e) { e.PonPropiedad("capNom", "6"); });
}

// Written by hand from the element's layout, under a decimal comma.
TEST_F(Calefaccion, ElementGoesFirstInTheGeneralFormAndReadsBack) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_CalefaccionElectrica c("C1");
  c.PonPropiedad("dtTermostato", "0,1");
  c.PonPropiedad("conNom", "3,5");
  c.PonPropiedad("con_FCP", "Curva P");
  pugi::xml_document doc;
  pugi::xml_node grupo = doc.append_child("Equipos");
  grupo.append_child("Otro");
  c.EscribeXML(grupo);
  // Both writers insert at the head of the group, so this element, written second, comes out
  // before the plain C1 and ahead of Otro.
  c.EscribeXMLNodo(grupo, true);
  // 4 is written without decimals and 3.5 with a point, so the element follows neither the display
  // format, which gives 4.0, nor the regional separator. It holds no energy type and no
  // multiplier.
  const std::string cuerpo =
      "<capNom>4</capNom><conNom>3.5</conNom><con_FCP>\"Curva P\"</con_FCP>"
      "<dtTermostato>0.1</dtTermostato></EQ_CalefaccionElectrica>";
  EXPECT_EQ(xml(grupo), "<Equipos><EQ_CalefaccionElectrica nombre=\"EQ_C1\">" + cuerpo +
                            "<EQ_CalefaccionElectrica nombre=\"C1\">" + cuerpo + "<Otro/></Equipos>");

  EQ_CalefaccionElectrica leida("Calefaccion1");
  // The last child is Otro, so the one before it is the heater under its plain name.
  leida.LeeXML("C1", grupo.last_child().previous_sibling());
  EXPECT_EQ(leida.DameNombreEquipo(), "C1");
  // These are exact comparisons: the decimal text in the file, 0.1 included, has to give back the
  // very same number.
  EXPECT_EQ(leida.capNom, c.capNom);
  EXPECT_EQ(leida.conNom, c.conNom);
  EXPECT_EQ(leida.dtTermostato, c.dtTermostato);
  EXPECT_EQ(leida.DameTabla(0), "Curva P");

  // Without its consumption the file leaves the constructor's 4, not the capacity read.
  pugi::xml_document corto;
  // Accepted capacity, rejected consumption: conNom has to be worked out after capNom is stored to
  // end at 5.
  ASSERT_TRUE(corto.load_string("<EQ_CalefaccionElectrica nombre=\"C\"><capNom>5</capNom>"
                                "<conNom>abc</conNom></EQ_CalefaccionElectrica>"));
  EQ_CalefaccionElectrica rechazada("Calefaccion2");
  rechazada.LeeXML("C", corto.first_child());
  EXPECT_FLOAT_EQ(rechazada.conNom, 5.0f);  // rejected: the capacity just read
  corto.first_child().remove_child("conNom");
  // A new heater is needed, as the one before already holds a consumption of 5 and would hide
  // whether the value was kept or derived.
  EQ_CalefaccionElectrica sinConsumo("Calefaccion3");
  sinConsumo.LeeXML("C", corto.first_child());
  EXPECT_FLOAT_EQ(sinConsumo.capNom, 5.0f);
  EXPECT_FLOAT_EQ(sinConsumo.conNom, 4.0f);
}

TEST_F(Calefaccion, DatabaseRowsReportAndCopy) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  // The quote in this name, and the one in F'1 below, must pass through the registry search and
  // the insertion unchanged.
  libreria->CreaHijoConNombre("C'1", EQ_CalefaccionElectrica::kTipo, false);
  auto* c = static_cast<EQ_CalefaccionElectrica*>(libreria->BuscaPorNombre("C'1"));
  // conNom is not set, so it stays at 4 in the row and in the report: a new capacity alone does
  // not move it.
  c->PonPropiedad("capNom", "5.25");
  c->PonPropiedad("dtTermostato", "0.75");
  c->PonPropiedad("con_FCP", "F'1");
  c->PonPropiedad("multiplicador", "2");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "calefaccion.sdb");
  // The heater has one role, con_FCP, and so one row in the second table, tied to the heater by
  // this id.
  const std::int64_t id = c->InsertaSQL(bd, 0);
  EXPECT_EQ(filas(bd, "EQ_CalefaccionElectrica"),
            (std::vector<std::string>{"5.25000|4.00000|0.75000|Electricidad|C'1|2"}));
  EXPECT_EQ(filas(bd, "EQ_CalefaccionElectricaTablas"), (std::vector<std::string>{std::to_string(id) + "|F'1"}));

  InformeGrabador informe;
  // Called on the heater itself, the report prints although this test has no system that names it.
  c->ImprimePropiedadesPDF(informe);
  const std::vector<std::string> esperado = {
      "fin",
      "nueva",
      "fila|Nombre;C'1|0.4;0.6|Black;Normal",
      "fila|Tipo;Calefacción eléctrica unizona|0.4;0.6|Black;Normal",
      "fila|Capacidad nominal;5.25 kW|0.4;0.6|Black;Normal",
      "fila|Consumo nominal;4.00 kW|0.4;0.6|Black;Normal",
      "fila|Consumo a carga parcial;F'1|0.4;0.6|Black;Normal",
      "fila|Dif. temperatura del termostato (°C);0.75|0.4;0.6|Black;Normal",
      "fila|Tipo energía;Electricidad|0.4;0.6|Black;Normal",
      "baja",
  };
  EXPECT_EQ(informe.lineas, esperado);

  // The flag asks for a default name even though nothing here has put a C'1 in the project, so the
  // result must differ from the source's name.
  const std::string nuevo = c->LeeTablaEquipo(c, true);
  auto* copia = static_cast<EQ_CalefaccionElectrica*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_NE(nuevo, "C'1");
  EXPECT_FLOAT_EQ(copia->capNom, 5.25f);  // not the display's 5.3
  EXPECT_FLOAT_EQ(copia->dtTermostato, 0.75f);
  // The role keeps the factor's name, although this test adds no such factor to the library.
  EXPECT_EQ(copia->DameTabla(0), "F'1");
  // The source has 2; the multiplier stays behind.
  EXPECT_EQ(dame(*copia, "multiplicador"), "1");
}

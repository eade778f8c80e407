// The two ducted systems: their keys, the sharing of the outdoor air among their zones,
// both XML elements, the database rows and the listing.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Multizona_CD.h"
#include "systems/SIS_Multizona_CD2.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdUnidadesTerminales.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;
using pruebasequipos::dame;

// Shared ground for both ducted kinds. The systems refer to units by name only, so a test that
// needs flows or zones first has to place real units in the project's catalogue.
class SisConductos : public pruebassistemas::EntornoSistemas {
 protected:
  // The units go before the base teardown, so that the flows of one test cannot enter the sums of
  // the next.
  void TearDown() override {
    bdUnidadesTerminales::DameInstancia(3)->Libera();
    pruebassistemas::EntornoSistemas::TearDown();
  }
  // The catalogue takes over the new unit, so callers keep no pointer. The flow passes through
  // PonPropiedad as text and is thus read with the decimal separator in force at the time of the
  // call.
  static void impulsion(const std::string& nombre, const std::string& zona, const std::string& caudal) {
    auto* u = new UT_ImpulsionAire(nombre);
    u->PonZona(zona);
    u->PonPropiedad("vImpulsionNom", caudal);
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(u);
  }
  // Taking the base class lets the same helper run the writer of either kind. Only the first child
  // is returned, without the scratch root.
  static std::string simulador(SistemaBase& s) {
    pugi::xml_document doc;
    pugi::xml_node raiz = doc.append_child("S");
    s.EscribeXMLSistema(raiz);
    return texto(raiz.first_child());
  }
};

TEST_F(SisConductos, NuevosYSusClaves) {
  SIS_Multizona_CD r("R1");
  SIS_Multizona_CD2 t("T1");
  EXPECT_EQ(r.DameTipo(), 'R');
  EXPECT_EQ(t.DameTipo(), 'T');
  EXPECT_EQ(r.grupo, "Climatización multizona por conductos");
  EXPECT_EQ(t.grupo, "Climatización multizona por conductos");
  EXPECT_EQ(dame(r, "Ambito"), "Viviendas");
  EXPECT_EQ(dame(t, "Ambito"), "QytMT");
  EXPECT_EQ(t.enfriamientoGratuito, "No tiene");
  EXPECT_EQ(t.recuperacionCalor, "No tiene");
  EXPECT_FLOAT_EQ(t.vRetorno + t.eficienciaRecuperador, 0.0f);
  // SIS_Multizona_CD2 derives from SIS_Multizona_CD, so one loop through the base pointer checks
  // the shared behaviour while each object still answers with its own overrides.
  for (SIS_Multizona_CD* s : {&r, static_cast<SIS_Multizona_CD*>(&t)}) {
    EXPECT_EQ(s->multiplicador, 1);
    EXPECT_FLOAT_EQ(s->vVentilacion, 0.0f);
    EXPECT_EQ(s->zonaControl, "Sin Definir");
    EXPECT_EQ(s->Equipo, "Sin Definir");
    // Counts cannot be negative, so a zero sum proves that all three lists are empty.
    EXPECT_EQ(s->DameNumeroEquipos() + s->DameNumeroZonas() + s->DameNumeroUnidadesTerminales(), 0);
    EXPECT_EQ(s->DameEquipoAcumulador(), "");
    EXPECT_THROW(s->DameUnidadTerminal(0), std::out_of_range);

    s->PonPropiedad("Equipo", "E1");
    // The second assignment replaces the entry instead of appending: the list still has one
    // element, now E2. Code that reads DameEquipo(0) relies on this.
    s->PonPropiedad("Equipo", "E2");
    EXPECT_EQ(s->DameNumeroEquipos(), 1);
    EXPECT_EQ(s->DameEquipo(0), "E2");
    EXPECT_EQ(dame(*s, "Equipo"), "E2");
    // These keys are accepted silently and change nothing; in particular the name cannot be
    // altered through a property.
    for (const char* clave : {"Ambito", "tipoControl", "EquipoAcumulador", "nombre"}) s->PonPropiedad(clave, "X");
    EXPECT_EQ(s->nombre, s == &r ? "R1" : "T1");
    EXPECT_EQ(dame(*s, "Ambito"), s == &r ? "Viviendas" : "QytMT");
    EXPECT_EQ(s->DameEquipoAcumulador(), "");
    for (const char* clave : {"tipoControl", "EquipoAcumulador", "desconocida"}) EXPECT_EQ(dame(*s, clave), "") << clave;

    // The valid range starts at 1, so 0 leaves the multiplier at 1.
    s->PonPropiedad("multiplicador", "0");
    EXPECT_EQ(s->multiplicador, 1);
    // Cleared after the 0 so that the count below belongs to 10001 alone, the first value above
    // the maximum.
    sumidero.mensajes.clear();
    s->PonPropiedad("multiplicador", "10001");
    EXPECT_EQ(s->multiplicador, 1);
    ASSERT_EQ(sumidero.mensajes.size(), 1u);
    EXPECT_NE(sumidero.mensajes[0].texto.find("(máximo)"), std::string::npos);
    // The 7 comes first so that the final zero can only stem from the empty text, which counts as
    // 0 and adds no message.
    s->PonPropiedad("vVentilacion", "7");
    s->PonPropiedad("vVentilacion", "");
    EXPECT_FLOAT_EQ(s->vVentilacion, 0.0f);
    EXPECT_EQ(sumidero.mensajes.size(), 1u);
  }
  sumidero.mensajes.clear();
  t.PonPropiedad("eficienciaRecuperador", "0.5");
  // A rejected efficiency does not keep the previous value: 0.5 was in place, yet 1.5 leaves 0
  // behind and reports once.
  t.PonPropiedad("eficienciaRecuperador", "1.5");
  EXPECT_FLOAT_EQ(t.eficienciaRecuperador, 0.0f);
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
  // No exchanger passes the best counter-flow ones' 0.95; that itself is taken.
  t.PonPropiedad("eficienciaRecuperador", "0.99");
  EXPECT_FLOAT_EQ(t.eficienciaRecuperador, 0.0f);
  ASSERT_EQ(sumidero.mensajes.size(), 2u);
  EXPECT_NE(sumidero.mensajes[1].texto.find("0.950000 (máximo)"), std::string::npos) << sumidero.mensajes[1].texto;
  t.PonPropiedad("eficienciaRecuperador", "0.95");
  EXPECT_FLOAT_EQ(t.eficienciaRecuperador, 0.95f);
  // Drops the message about 0.99, leaving one. If the empty text below reported anything, the
  // count would rise to two again.
  sumidero.mensajes.pop_back();
  t.PonPropiedad("eficienciaRecuperador", "");
  EXPECT_EQ(sumidero.mensajes.size(), 1u);

  // With a comma as separator both "12,5" and "12.5" are read as 12.5, and the getters answer with
  // the comma. Decimals depend on the key: two for vVentilacion and eficienciaRecuperador, three
  // for vRetorno.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  r.PonPropiedad("vVentilacion", "12,5");
  t.PonPropiedad("vVentilacion", "12.5");
  t.PonPropiedad("vRetorno", "12,5");
  t.PonPropiedad("eficienciaRecuperador", "0,75");
  EXPECT_EQ(dame(r, "vVentilacion"), "12,50");
  EXPECT_EQ(dame(t, "vVentilacion"), "12,50");
  EXPECT_EQ(dame(t, "vRetorno"), "12,500");
  EXPECT_EQ(dame(t, "eficienciaRecuperador"), "0,75");

  // Both kinds come out of the kind factory.
  bdSistemaBase* proyecto = bdSistemaBase::DameInstancia(3);
  // CreaHijo returns the name of the new child, which then serves to look it up. The cast gives
  // null if the object found is of another kind.
  EXPECT_NE(dynamic_cast<SIS_Multizona_CD*>(proyecto->BuscaPorNombre(proyecto->CreaHijo("C", 'R'))), nullptr);
  EXPECT_NE(dynamic_cast<SIS_Multizona_CD2*>(proyecto->BuscaPorNombre(proyecto->CreaHijo("D", 'T'))), nullptr);
}

// The outdoor air is divided in proportion to supply flow. Zone A has units of 300 and 100 and
// zone B one of 100, so of 1000 units of outdoor air A receives 1000 * 400 / 500 = 800 and B
// receives 200.
TEST_F(SisConductos, ReparteElAireExteriorPorCaudalDeImpulsion) {
  impulsion("U1", "A", "300");
  impulsion("U2", "B", "100");
  impulsion("U3", "A", "100");
  SIS_Multizona_CD r("R");
  r.PonPropiedad("vVentilacion", "1000");
  for (const char* u : {"U1", "U2", "U3"}) r.AnadeUnidadTerminal(u);
  const float total = r.DameCaudalImpulsionTotal();
  EXPECT_FLOAT_EQ(total, 500.0f);
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionZona("A"), 400.0f);
  // Zone names are compared with case, so "a" matches no unit and adds up to zero.
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionZona("a"), 0.0f);
  EXPECT_FLOAT_EQ(r.DameCaudalVentilacionZona(r.DameCaudalImpulsionZona("A"), total), 800.0f);
  EXPECT_FLOAT_EQ(r.DameCaudalVentilacionZona(r.DameCaudalImpulsionZona("B"), total), 200.0f);
  EXPECT_EQ(r.DameNumeroUnidadesZona("A"), 2);
  // The index follows the order in which the names were added to the system: 1 is U2, with its
  // flow of 100.
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionUnidad(1), 100.0f);
  EXPECT_EQ(r.DameZonaUnidadTerminal(2), "A");

  SIS_Multizona_CD2 t("T");
  t.PonPropiedad("vVentilacion", "1000");
  t.AnadeUnidadTerminal("U1");
  t.AnadeUnidadTerminal("U2");
  // The derived kind shares by the same rule. With U1 and U2 only, the total is 400, giving 1000 *
  // 300 / 400 = 750 for A and 250 for B.
  EXPECT_FLOAT_EQ(t.DameCaudalVentilacionZona(t.DameCaudalImpulsionZona("A"), t.DameCaudalImpulsionTotal()), 750.0f);
  EXPECT_FLOAT_EQ(t.DameCaudalVentilacionZona(t.DameCaudalImpulsionZona("B"), t.DameCaudalImpulsionTotal()), 250.0f);
  EXPECT_EQ(t.DameNumeroUnidadesZona("A"), 0);  // this kind does not answer it
  // U1 has a flow of 300, yet this kind also leaves the question per unit unanswered. Its zone
  // sums above do work.
  EXPECT_FLOAT_EQ(t.DameCaudalImpulsionUnidad(0), 0.0f);

  // A flow counts as its getter shows it; a unit the project lacks counts nothing.
  impulsion("U4", "C", "1234.56");
  r.AnadeUnidadTerminal("U4");
  r.AnadeUnidadTerminal("Falta");
  // The separator changes only after U4 was stored, so the getter's text now carries a comma and
  // has to be read back with it. That text has one decimal: 1234.56 counts as 1234.6, and the
  // total becomes 500 + 1234.6 = 1734.6.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionTotal(), 1734.6f);
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionUnidad(3), 1234.6f);
  // Index 4 is a listed name without an object: it gives an empty zone and no flow, whereas asking
  // an empty list for a unit throws.
  EXPECT_EQ(r.DameZonaUnidadTerminal(4), "");
  EXPECT_FLOAT_EQ(r.DameCaudalImpulsionUnidad(4), 0.0f);

  // Zones without supplying units get no share rather than NaN.
  SIS_Multizona_CD vacio("V");
  vacio.PonPropiedad("vVentilacion", "1000");
  EXPECT_FLOAT_EQ(vacio.DameCaudalImpulsionTotal(), 0.0f);
  EXPECT_FLOAT_EQ(vacio.DameCaudalVentilacionZona(0.0f, 0.0f), 0.0f);
}

TEST_F(SisConductos, ElementoDelSimulador) {
  SIS_Multizona_CD r("R");
  // The first kind prefixes its name with S_ in the simulator element; the second, checked further
  // down, writes the bare name. Text values such as the control zone carry literal quotes inside
  // the element.
  EXPECT_EQ(simulador(r), "<SIS_MULTIZONA_CD nombre=\"S_R\"><zonaControl>\"Sin Definir\"</zonaControl>"
                          "<vVentilacion>0</vVentilacion><multiplicador>1</multiplicador></SIS_MULTIZONA_CD>");

  // Outside a tertiary building the simulator gets no outdoor air; the system keeps it.
  edificio("Unifamiliar", 100);
  r.PonPropiedad("vVentilacion", "12.5");
  // The value is suppressed only while writing. The field still holds 12.5, as the getter shows
  // next.
  EXPECT_NE(simulador(r).find("<vVentilacion>0</vVentilacion>"), std::string::npos);
  EXPECT_EQ(dame(r, "vVentilacion"), "12.50");
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", "Terciario");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  r.PonPropiedad("vVentilacion", "0,1");
  // The float nearest to 0.1, widened to double and printed with 15 significant digits, gives this
  // text. It keeps the point although the regional separator is a comma.
  EXPECT_NE(simulador(r).find("<vVentilacion>0.100000001490116</vVentilacion>"), std::string::npos);
  ConfiguracionRegional::PonSeparadorDecimal('.');
  // Back to a dwelling while r still holds 0.1: the comparison further down expects its flow as 0,
  // which depends on this line.
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", "Unifamiliar");

  SIS_Multizona_CD2 t("T");
  EXPECT_EQ(simulador(t), "<SIS_MULTIZONA_CD2 nombre=\"T\"><vRetorno>0</vRetorno>"
                          "<enfriamientoGratuito>\"No tiene\"</enfriamientoGratuito>"
                          "<recuperacionCalor>\"No tiene\"</recuperacionCalor>"
                          "<eficienciaRecuperador>0</eficienciaRecuperador><zonaControl>\"Sin Definir\"</zonaControl>"
                          "<multiplicador>1</multiplicador><vVentilacion>0</vVentilacion></SIS_MULTIZONA_CD2>");

  // Units come first, the last one first; the equipment goes where its writer puts it.
  // Only Equipo is looked up, and only in the project's catalogue.
  impulsion("U1", "A", "300");
  impulsion("U2", "B", "100");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("E", 'H', "Bomba", false));
  bdEquipos::DameInstancia(4)->AnadeHijo(new EquipoPrueba("Ref", 'H', "Bomba", false));
  // Both systems get the same lists. "Falta" has no object and yields no element, and the zones
  // added by name do not appear in the simulator output either.
  for (SIS_Multizona_CD* s : {&r, static_cast<SIS_Multizona_CD*>(&t)}) {
    s->PonPropiedad("Equipo", "E");
    s->AnadeUnidadTerminal("U1");
    s->AnadeUnidadTerminal("U2");
    s->AnadeUnidadTerminal("Falta");
    s->AnadeZona("A");
  }
  // The building is a dwelling here, yet the second kind writes its 12.5 unchanged; the
  // suppression belongs to the first kind alone.
  t.PonPropiedad("vVentilacion", "12.5");
  t.PonPropiedad("enfriamientoGratuito", "Control por entalpía");
  const std::string unidades =
      "<UT_ImpulsionAire nombre=\"UT_U2\"><zona>\"B\"</zona><vImpulsionNom>100</vImpulsionNom>"
      "<multiplicador>1</multiplicador></UT_ImpulsionAire><UT_ImpulsionAire nombre=\"UT_U1\"><zona>\"A\"</zona>"
      "<vImpulsionNom>300</vImpulsionNom><multiplicador>1</multiplicador></UT_ImpulsionAire>";
  EXPECT_EQ(simulador(r), "<SIS_MULTIZONA_CD nombre=\"S_R\">" + unidades +
                              "<zonaControl>\"Sin Definir\"</zonaControl><vVentilacion>0</vVentilacion>"
                              "<multiplicador>1</multiplicador><EQ nombre=\"EQ_E\"/></SIS_MULTIZONA_CD>");
  EXPECT_EQ(simulador(t), "<SIS_MULTIZONA_CD2 nombre=\"T\">" + unidades +
                              "<vRetorno>0</vRetorno><enfriamientoGratuito>\"Control por entalpía\"</enfriamientoGratuito>"
                              "<recuperacionCalor>\"No tiene\"</recuperacionCalor>"
                              "<eficienciaRecuperador>0</eficienciaRecuperador><zonaControl>\"Sin Definir\"</zonaControl>"
                              "<multiplicador>1</multiplicador><vVentilacion>12.5</vVentilacion>"
                              "<EQ nombre=\"EQ_E\"/></SIS_MULTIZONA_CD2>");
  // Ref is only in instance 4, so the lookup in instance 3 finds nothing and the EQ element is
  // left out without failing.
  r.PonPropiedad("Equipo", "Ref");
  EXPECT_EQ(simulador(r).find("EQ_Ref"), std::string::npos);
}

// Writes an element, reads it into a fresh system and writes it again. Equal texts show that
// whatever the format carries survives, including the order of the lists.
TEST_F(SisConductos, ElementoDelProyectoIdaYVuelta) {
  SIS_Multizona_CD2 t("T1");
  t.PonPropiedad("Equipo", "E");
  // The ampersand must be escaped in the element and come back plain, both as a property and as a
  // list entry.
  t.PonPropiedad("zonaControl", "Sala & 1");
  // Neither 0.1 nor the 0.7 below is exact in a float, so the expected text shows the widened
  // digits, not the ones typed.
  t.PonPropiedad("vVentilacion", "0.1");
  t.PonPropiedad("vRetorno", "250");
  t.PonPropiedad("enfriamientoGratuito", "Control por temperatura");
  t.PonPropiedad("recuperacionCalor", "Rotativo");
  t.PonPropiedad("eficienciaRecuperador", "0.7");
  t.PonPropiedad("multiplicador", "3");
  t.AnadeUnidadTerminal("U1");
  t.AnadeZona("Sala & 1");
  t.AnadeZona("Cocina");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  t.EscribeXML(raiz);
  EXPECT_EQ(texto(raiz.first_child()),
            "<SIS_MULTIZONA_CD2 nombre=\"T1\"><Equipo>E</Equipo><zonaControl>Sala &amp; 1</zonaControl>"
            "<vVentilacion>0.100000001490116</vVentilacion><vRetorno>250</vRetorno>"
            "<enfriamientoGratuito>Control por temperatura</enfriamientoGratuito>"
            "<recuperacionCalor>Rotativo</recuperacionCalor><eficienciaRecuperador>0.699999988079071</eficienciaRecuperador>"
            "<multiplicador>3</multiplicador><UnidadesTerminales><Terminal>U1</Terminal></UnidadesTerminales>"
            "<Zonas><Zona>Sala &amp; 1</Zona><Zona>Cocina</Zona></Zonas></SIS_MULTIZONA_CD2>");
  // The system starts under another name; LeeXML receives the final one as an argument, and the
  // rewritten element must carry it.
  SIS_Multizona_CD2 leido("Multizona_CD2_1");
  leido.LeeXML("T1", raiz.first_child());
  // The element has no equipment list of its own, so reading Equipo must also fill the first
  // entry.
  EXPECT_EQ(leido.DameEquipo(0), "E");
  pugi::xml_node otra = doc.append_child("Sistemas");
  leido.EscribeXML(otra);
  EXPECT_EQ(texto(otra), texto(raiz));

  SIS_Multizona_CD r("R1");
  r.PonPropiedad("Equipo", "E");
  r.PonPropiedad("vVentilacion", "12.5");
  r.AnadeUnidadTerminal("U1");
  pugi::xml_node tercera = doc.append_child("Sistemas");
  r.EscribeXML(tercera);
  // The first kind omits the return air, free cooling and recovery elements. An empty zone list is
  // still written, as an empty element.
  EXPECT_EQ(texto(tercera.first_child()),
            "<SIS_MULTIZONA_CD nombre=\"R1\"><Equipo>E</Equipo><zonaControl>Sin Definir</zonaControl>"
            "<vVentilacion>12.5</vVentilacion><multiplicador>1</multiplicador>"
            "<UnidadesTerminales><Terminal>U1</Terminal></UnidadesTerminales><Zonas/></SIS_MULTIZONA_CD>");
  SIS_Multizona_CD r2("Multizona_CD1");
  r2.LeeXML("R1", tercera.first_child());
  pugi::xml_node cuarta = doc.append_child("Sistemas");
  r2.EscribeXML(cuarta);
  EXPECT_EQ(texto(cuarta), texto(tercera));

  // An element with only its name gives the defaults.
  pugi::xml_node solo = doc.append_child("SIS_MULTIZONA_CD2");
  SIS_Multizona_CD2 nuevo("x");
  // The node has no attributes or children: the name comes from the argument and the rest keeps
  // its defaults, with empty lists.
  nuevo.LeeXML("N", solo);
  EXPECT_EQ(nuevo.nombre, "N");
  EXPECT_EQ(nuevo.Equipo, "Sin Definir");
  EXPECT_EQ(nuevo.enfriamientoGratuito, "No tiene");
  EXPECT_EQ(nuevo.multiplicador, 1);
  EXPECT_EQ(nuevo.DameNumeroEquipos() + nuevo.DameNumeroUnidadesTerminales() + nuevo.DameNumeroZonas(), 0);
}

// Runs both kinds through the same steps. The main row must be accompanied by rows for units,
// zones and equipment that carry its id.
TEST_F(SisConductos, FilasDeLaBaseDeDatos) {
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "conductos.sdb");
  // The separator reaches the stored text: the figures in the main rows read 12,50000 with a
  // comma.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  // The child table names are not formed alike for both kinds, one ending in Zona and Equipos, the
  // other in Zonas and Equipo, so they are listed. Only the unit table is derived, by adding UT.
  struct Caso {
    std::unique_ptr<SIS_Multizona_CD> s;
    const char* tabla;
    const char* zonas;
    const char* equipos;
    const char* principal;
  };
  // The apostrophe in the name would end an SQL string literal early, so the row must come back
  // with it intact.
  Caso casos[] = {
      {std::make_unique<SIS_Multizona_CD>("Sala'1"), "SIS_Multizona_CD", "SIS_Multizona_CDZona",
       "SIS_Multizona_CDEquipos", "12,50000|Z1|E|E||Viviendas|2|Sala'1"},
      {std::make_unique<SIS_Multizona_CD2>("Sala'1"), "SIS_Multizona_CD2", "SIS_Multizona_CD2Zonas",
       "SIS_Multizona_CD2Equipo", "12,50000|Z1|0,00000|No tiene|No tiene|0,00000|E|E||QytMT|2|Sala'1"}};
  for (Caso& c : casos) {
    c.s->PonPropiedad("vVentilacion", "12,5");
    c.s->PonPropiedad("zonaControl", "Z1");
    c.s->PonPropiedad("Equipo", "E");
    c.s->PonPropiedad("multiplicador", "2");
    // Three units, two zones and one equipment make the pairing by position visible: U1 gets Z1
    // and E, U2 gets Z2 and a blank, U3 gets two blanks. No such units are in the catalogue.
    for (const char* u : {"U1", "U2", "U3"}) c.s->AnadeUnidadTerminal(u);
    c.s->AnadeZona("Z1");
    c.s->AnadeZona("Z2");
    const std::string id = std::to_string(c.s->InsertaSQL(bd, 0));
    EXPECT_EQ(pruebasequipos::filas(bd, c.tabla), (std::vector<std::string>{c.principal}));
    EXPECT_EQ(pruebasequipos::filas(bd, std::string(c.tabla) + "UT"),
              (std::vector<std::string>{id + "|U1|Z1|E", id + "|U2|Z2|", id + "|U3||"}));
    EXPECT_EQ(pruebasequipos::filas(bd, c.zonas), (std::vector<std::string>{id + "|Z1|E", id + "|Z2|"}));
    EXPECT_EQ(pruebasequipos::filas(bd, c.equipos), (std::vector<std::string>{id + "|E"}));
  }
}

TEST_F(SisConductos, FilasDelListado) {
  const std::string celdas = "|0.4;0.6|Black;Normal";
  ConfiguracionRegional::PonSeparadorDecimal(',');
  impulsion("U1", "A", "300");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("E", 'H', "Bomba de calor"));
  SIS_Multizona_CD r("R");
  r.PonPropiedad("vVentilacion", "12,5");
  pruebasequipos::InformeGrabador informe;
  // With neither equipment nor units the listing goes straight from the type to the control zone,
  // with no empty rows in between.
  r.ImprimePropiedadesPDF(informe);
  const std::vector<std::string> aire{"linea", "pequena 1|Caudal de aire exterior;12,5" + celdas,
                                      "pequena 0.75|impulsado (m³/h)|0.4|Black", "linea", "baja"};
  std::vector<std::string> esperado{"fila|Nombre;R" + celdas, "fila|Tipo;Climatización multizona por conductos" + celdas,
                                    "fila|Zona de control;Sin Definir" + celdas};
  esperado.insert(esperado.end(), aire.begin(), aire.end());
  EXPECT_EQ(informe.lineas, esperado);

  r.PonPropiedad("Equipo", "E");
  r.AnadeUnidadTerminal("U1");
  informe.lineas.clear();
  r.ImprimePropiedadesPDF(informe);
  // The iterators below reach begin() + 6, so a shorter listing must stop the test here instead of
  // reading past the end.
  ASSERT_GE(informe.lineas.size(), 6u);
  // Skips Nombre and Tipo. The equipment and unit rows come right after them, their type and zone
  // taken from the catalogue objects.
  EXPECT_EQ(std::vector<std::string>(informe.lineas.begin() + 2, informe.lineas.begin() + 6),
            (std::vector<std::string>{"fila|Nombre Equipo;E" + celdas, "fila|Tipo Equipo;Bomba de calor" + celdas,
                                      "fila|Nombre unidad terminal;U1" + celdas, "fila|Zona asociada;A" + celdas}));

  struct Caso {
    const char* recuperacion;
    const char* enfriamiento;
    const char* si;
    const char* modo;
  };
  // Only the exact text "No tiene" prints NO for recovery; even an empty value prints SI. Free
  // cooling knows "No tiene" and "Control por temperatura", and anything else, such as "otra
  // cosa", prints as enthalpy control.
  for (const Caso& c : {Caso{"No tiene", "No tiene", "NO", "NO"},
                        Caso{"", "Control por temperatura", "SI", "Control por temperatura"},
                        Caso{"Rotativo", "otra cosa", "SI", "Control por entalpía"}}) {
    // A new system per case keeps one case's values out of the next, while the recorder is shared
    // and has to be cleared.
    SIS_Multizona_CD2 t("T");
    t.PonPropiedad("recuperacionCalor", c.recuperacion);
    t.PonPropiedad("enfriamientoGratuito", c.enfriamiento);
    informe.lineas.clear();
    t.ImprimePropiedadesPDF(informe);
    // This kind prints no control zone. Return air shows one decimal and ventilation two, while
    // the first kind shows its outdoor air with one.
    EXPECT_EQ(informe.lineas,
              (std::vector<std::string>{"fila|Nombre;T" + celdas, "fila|Tipo;Climatización multizona por conductos" + celdas,
                                        "linea", "pequena 1|Caudal de aire retornado;0,0" + celdas,
                                        "pequena 0.75|desde las zonas|0.4|Black", "pequena 0.75|acondicionadas|0.4|Black",
                                        "linea", "fila|Recuparación de calor;" + std::string(c.si) + celdas,
                                        "fila|Eficiencia del recuperador;0,00" + celdas,
                                        "fila|Enfriamiento gratuito;" + std::string(c.modo) + celdas,
                                        "fila|Caudal ventilación;0,00" + celdas, "baja"}))
        << c.recuperacion << " / " << c.enfriamiento;
  }
}

/*
 * Checks a water heating system that serves several zones through terminal units, from its
 * defaults to its written forms. The system keeps the names of its equipment, units and zones in
 * lists, and the units themselves live in a catalogue of their own. The simulator's element and
 * the report look those names up, while the project XML and the database rows are made from the
 * lists alone. A name that is not found must leave a gap, not stop the output.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Cal_Multizona_Agua.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/bdUnidadesTerminales.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;

class SisAgua : public pruebassistemas::EntornoSistemas {
 protected:
  // The base tear-down does not empty the catalogue of terminal units. Without this, a "U1" from
  // one test would still be there when the next one adds its own.
  void TearDown() override {
    bdUnidadesTerminales::DameInstancia(3)->Libera();
    pruebassistemas::EntornoSistemas::TearDown();
  }
  // Makes a unit for that zone and places it in the project catalogue. A system is linked to it
  // just by adding the same name, so a test that skips this call has names without units.
  static UT_AguaCaliente* radiador(const std::string& nombre, const std::string& zona) {
    auto* u = new UT_AguaCaliente(nombre);
    u->PonZona(zona);
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(u);
    return u;
  }
};

TEST_F(SisAgua, NuevoYSusPropiedades) {
  SIS_Cal_Multizona_Agua s("P1");
  EXPECT_EQ(s.DameTipo(), 'P');
  EXPECT_EQ(s.grupo, "Calefacción multizona por agua");
  EXPECT_EQ(s.Equipo, "Sin definir");
  EXPECT_FLOAT_EQ(s.DameCaudalVentilacion(), 0.0f);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  std::string t;
  s.DamePropiedad("tImpulsion", t);
  EXPECT_EQ(t, "80,0");
  // 20 and 95 are both accepted, so the range includes its limits. Just outside it, 19,9 and 95.5
  // bring back the default of 80 and send one message each.
  for (auto [texto, esperado, mensajes] : {std::tuple{"101", 80.0f, 1u}, std::tuple{"19,9", 80.0f, 1u},
                                          std::tuple{"20", 20.0f, 0u}, std::tuple{"95", 95.0f, 0u},
                                          std::tuple{"95.5", 80.0f, 1u}}) {
    // Cleared each turn, so that the count belongs to this value alone.
    sumidero.limpia();
    s.PonPropiedad("tImpulsion", texto);
    EXPECT_FLOAT_EQ(s.tImpulsion, esperado) << texto;
    EXPECT_EQ(sumidero.mensajes.size(), mensajes) << texto;
  }
  // None of these keys can be set: the scope still reads "Viviendas" afterwards.
  for (const char* clave : {"Ambito", "tipoControl", "zonaControl"}) s.PonPropiedad(clave, "x");
  s.DamePropiedad("Ambito", t);
  EXPECT_EQ(t, "Viviendas");
  // A marker text: for a key it does not know, the getter leaves the argument as it was.
  t = "sin tocar";
  s.DamePropiedad("tipoControl", t);
  EXPECT_EQ(t, "sin tocar");
  // Setting the property replaces the equipment, so the list holds one name after two calls;
  // AnadeEquipo, used in the next test, adds to the list.
  s.PonPropiedad("Equipo", "C1");
  s.PonPropiedad("Equipo", "C2");
  s.PonPropiedad("EquipoAcumulador", "D");
  EXPECT_EQ(s.DameNumeroEquipos(), 1);
  EXPECT_EQ(s.DameEquipo(0), "C2");
  EXPECT_EQ(s.DameEquipoAcumulador(), "D");
}

TEST_F(SisAgua, ElProyectoSeLeeComoSeEscribio) {
  SIS_Cal_Multizona_Agua s("P1");
  s.AnadeEquipo("C1");
  s.AnadeEquipo("C2");
  s.AnadeUnidadTerminal("U1");
  s.AnadeUnidadTerminal("U2");
  s.AnadeZona("Z1");
  s.PonPropiedad("tImpulsion", "72.5");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXML(raiz);
  EXPECT_EQ(texto(raiz), "<Sistemas><SIS_CAL_MULTIZONA_AGUA nombre=\"P1\"><Equipos><Equipo>C1</Equipo>"
                         "<Equipo>C2</Equipo></Equipos><tImpulsion>72.5</tImpulsion><multiplicador>1</multiplicador>"
                         "<UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal></UnidadesTerminales>"
                         "<Zonas><Zona>Z1</Zona></Zonas></SIS_CAL_MULTIZONA_AGUA></Sistemas>");
  // The provisional name must give way to the one passed to LeeXML.
  SIS_Cal_Multizona_Agua leido("Multizona_Cal");
  leido.LeeXML("P1", raiz.first_child());
  pugi::xml_node otra = doc.append_child("Sistemas");
  leido.EscribeXML(otra);
  EXPECT_EQ(texto(otra), texto(raiz));
  // After reading a list, the single-equipment field holds the last name read.
  EXPECT_EQ(leido.Equipo, "C2");
  // With no accumulator in the file the field says "ninguno", and the getter turns that into empty
  // text.
  EXPECT_EQ(leido.DameAcumulador(), "");
  EXPECT_EQ(leido.EquipoAcumulador, "ninguno");

  // A project may also carry one Equipo directly under the system, without the Equipos list around
  // it; it must fill both the list and the single field.
  pugi::xml_node suelto = doc.append_child("SIS_CAL_MULTIZONA_AGUA");
  suelto.append_child("Equipo").text().set("Caldera");
  SIS_Cal_Multizona_Agua uno("x");
  uno.LeeXML("P2", suelto);
  EXPECT_EQ(uno.DameNumeroEquipos(), 1);
  EXPECT_EQ(uno.DameEquipo(0), "Caldera");
  EXPECT_EQ(uno.Equipo, "Caldera");
}

TEST_F(SisAgua, ElementoDelSimuladorUnidadesYGeneradores) {
  Planta* planta = edificio("Unifamiliar", 50.0);
  espacio(planta, "Z1");
  radiador("U1", "Z1");
  // Its zone is not in the building, yet the unit is written with that zone's name.
  radiador("U2", "Ninguna");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("Caldera", 'G', "Caldera"));
  ConfiguracionRegional::PonSeparadorDecimal(',');
  SIS_Cal_Multizona_Agua s("P1");
  s.AnadeEquipo("Caldera");
  s.AnadeUnidadTerminal("U1");
  s.AnadeUnidadTerminal("U2");
  // No unit of this name exists: it gives no element, but keeps its place in the list, so index 2
  // below is valid and answers with an empty zone.
  s.AnadeUnidadTerminal("Falta");
  s.PonPropiedad("tImpulsion", "72,5");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXMLSistema(raiz);
  // The units come out in reverse order of adding, U2 before U1, between the system's own values
  // and the generator. The temperature typed as 72,5 is written with a point.
  EXPECT_EQ(texto(raiz),
            "<Sistemas><SIS_CAL_MULTIZONA_AGUA nombre=\"S_P1\"><tImpulsion>72.5</tImpulsion><multiplicador>1</multiplicador>"
            "<UT_AguaCaliente nombre=\"UT_U2\"><zona>\"Ninguna\"</zona><capNom>4</capNom><dtTermostato>1</dtTermostato>"
            "<multiplicador>1</multiplicador></UT_AguaCaliente>"
            "<UT_AguaCaliente nombre=\"UT_U1\"><zona>\"Z1\"</zona><capNom>4</capNom><dtTermostato>1</dtTermostato>"
            "<multiplicador>1</multiplicador></UT_AguaCaliente>"
            "<EQ nombre=\"EQ_Caldera\"/></SIS_CAL_MULTIZONA_AGUA></Sistemas>");
  EXPECT_EQ(s.DameZonaUnidadTerminal(0), "Z1");
  EXPECT_EQ(s.DameZonaUnidadTerminal(2), "");
}

TEST_F(SisAgua, FilasDeLaBaseDeDatosYDelListado) {
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "agua.sdb");
  SIS_Cal_Multizona_Agua s("P1");
  // Three units, two zones and one equipment: lists of unequal length, to see how the rows pair
  // them.
  for (const char* u : {"U1", "U2", "U3"}) s.AnadeUnidadTerminal(u);
  s.AnadeZona("z1");
  s.AnadeZona("z2");
  s.PonPropiedad("Equipo", "e");
  const std::string i = std::to_string(s.InsertaSQL(bd, 0));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Cal_Multizona_Agua"),
            (std::vector<std::string>{"80.00000||e|ninguno|e||Viviendas|1|P1"}));
  // Each unit takes the zone and the equipment at its own position. U1 gets z1 and e, U2 gets z2,
  // and U3 has neither left. No unit is in the catalogue yet, so these zones come from the
  // system's list.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Cal_Multizona_AguaUT"),
            (std::vector<std::string>{i + "|U1|z1|e", i + "|U2|z2|", i + "|U3||"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Cal_Multizona_AguaZonas"), (std::vector<std::string>{i + "|z1|e", i + "|z2|"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Cal_Multizona_AguaEquipos"), (std::vector<std::string>{i + "|e"}));

  // Added now because the report asks the unit itself for its zone: U1 shows z1, while U2 and U3,
  // still without a unit, show nothing even though the list has a z2.
  radiador("U1", "z1");
  pruebasequipos::InformeGrabador informe;
  s.ImprimePropiedadesPDF(informe);
  std::vector<std::string> esperado;
  // The equipment "e" is in no catalogue, hence its empty kind. Unlike the hot-water report, there
  // is no rule between rows.
  for (auto [etiqueta, valor] :
       {std::pair{"Nombre", "P1"}, std::pair{"Tipo", "Calefacción multizona por agua"}, std::pair{"Nombre Equipo", "e"},
        std::pair{"Tipo Equipo", ""}, std::pair{"Nombre unidad terminal", "U1"}, std::pair{"Zona asociada", "z1"},
        std::pair{"Nombre unidad terminal", "U2"}, std::pair{"Zona asociada", ""},
        std::pair{"Nombre unidad terminal", "U3"}, std::pair{"Zona asociada", ""},
        std::pair{"Temperatura impulsión (°C)", "80.0"}, std::pair{"multiplicador", "1"}})
    esperado.push_back(std::string("fila|") + etiqueta + ";" + valor + "|0.4;0.6|Black;Normal");
  esperado.push_back("baja");
  EXPECT_EQ(informe.lineas, esperado);
}

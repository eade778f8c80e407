/*
 * Checks two related direct expansion systems, SIS_Multizona_ED and the SIS_Multizona_ED2 derived
 * from it, mostly through a base pointer so that shared rules are tested once. Units are added to
 * a system by name and looked up in a shared catalogue when a question or the simulator writer
 * needs their data. The tests cover properties, questions per unit, both XML elements, database
 * rows and the listing, including names that have no object.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "systems/SIS_Multizona_ED.h"
#include "systems/SIS_Multizona_ED2.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/bdUnidadesTerminales.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;

class SisExpansion : public pruebassistemas::EntornoSistemas {
 protected:
  // Empties the shared unit catalogue so that U1 of one test is not found by the next, which
  // creates its own or expects none.
  void TearDown() override {
    bdUnidadesTerminales::DameInstancia(3)->Libera();
    pruebassistemas::EntornoSistemas::TearDown();
  }
  // The catalogue owns the unit; the returned pointer only lets a test adjust it afterwards and
  // must not be deleted.
  static UT_ED_UnidadInterior* interior(const std::string& nombre, const std::string& zona) {
    auto* u = new UT_ED_UnidadInterior(nombre);
    u->PonZona(zona);
    bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(u);
    return u;
  }
};

// Both objects bear the same name on purpose, so that the differing name attributes in the
// simulator output come from the kind alone.
TEST_F(SisExpansion, LosDosGemelos) {
  SIS_Multizona_ED q("M");
  SIS_Multizona_ED2 s("M");
  EXPECT_EQ(q.DameTipo(), 'Q');
  EXPECT_EQ(s.DameTipo(), 'S');
  EXPECT_EQ(q.grupo, "Climatización multizona por expansión directa");
  EXPECT_EQ(s.grupo, "Climatización multizona por expansión directa2");
  EXPECT_EQ(s.recuperacionCalor, "No tiene");
  for (SIS_Multizona_ED* m : {&q, static_cast<SIS_Multizona_ED*>(&s)}) {
    EXPECT_EQ(m->Equipo, "Sin Definir");
    m->PonPropiedad("Ambito", "Otro");
    m->PonPropiedad("Equipo", "E1");
    m->PonPropiedad("Equipo", "E2");
    EXPECT_EQ(m->DameNumeroEquipos(), 1);
    EXPECT_EQ(m->DameEquipo(0), "E2");
    // Order matters: 10001 is too large and "dos" is no number, and both leave 1. The accepted
    // limit, 10000, comes last and is the multiplier expected in the simulator element below.
    for (auto [texto, esperado] : {std::pair{"10001", 1}, std::pair{"dos", 1}, std::pair{"10000", 10000}}) {
      m->PonPropiedad("multiplicador", texto);
      EXPECT_EQ(m->multiplicador, esperado) << texto;
    }
  }
  std::string t;
  q.DamePropiedad("Ambito", t);
  EXPECT_EQ(t, "Viviendas");
  s.DamePropiedad("Ambito", t);
  EXPECT_EQ(t, "QytMT");

  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("E2", 'N', "Unidad exterior", false));
  interior("U1", "Z1");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  // Only the first system gets the unit, whose element precedes the multiplier, with the equipment
  // last.
  q.AnadeUnidadTerminal("U1");
  q.EscribeXMLSistema(raiz);
  s.EscribeXMLSistema(raiz);
  EXPECT_STREQ(raiz.first_child().attribute("nombre").value(), "S_M");
  EXPECT_STREQ(raiz.last_child().attribute("nombre").value(), "M");
  EXPECT_EQ(texto(raiz.first_child()),
            "<SIS_MULTIZONA_ED nombre=\"S_M\"><UT_ED_UnidadInterior nombre=\"UT_U1\"><zona>\"Z1\"</zona>"
            "<capTotRefNom>4</capTotRefNom><capSenRefNom>2.6</capSenRefNom><capCalNom>4</capCalNom>"
            "<vImpulsionNom>1200</vImpulsionNom><vVentilacion>0</vVentilacion><dtTermostato>1</dtTermostato>"
            "<multiplicador>1</multiplicador></UT_ED_UnidadInterior><multiplicador>10000</multiplicador>"
            "<EQ nombre=\"EQ_E2\"/></SIS_MULTIZONA_ED>");
}

TEST_F(SisExpansion, PreguntasPorUnidad) {
  UT_ED_UnidadInterior* frio = interior("U1", "Sala");
  // A heating capacity of zero means the unit does not heat. The cooling capacity keeps its
  // default, so it still cools.
  frio->PonPropiedad("capCalNom", "0");
  // The question answers with the value rounded to one decimal, 12.3 instead of 12.34.
  frio->PonPropiedad("vVentilacion", "12.34");
  for (SIS_Multizona_ED* m : {static_cast<SIS_Multizona_ED*>(new SIS_Multizona_ED("Q")),
                              static_cast<SIS_Multizona_ED*>(new SIS_Multizona_ED2("S"))}) {
    m->AnadeUnidadTerminal("U1");
    // A name without an object counts as a unit, but has no zone, no heating, no cooling and no
    // ventilation flow.
    m->AnadeUnidadTerminal("Falta");
    EXPECT_EQ(m->DameNumeroUnidadesTerminales(), 2);
    EXPECT_EQ(m->DameZonaUnidadTerminal(0), "Sala");
    EXPECT_FALSE(m->TieneCalefaccionUnidad(0));
    EXPECT_TRUE(m->TieneRefrigeracionUnidad(0));
    EXPECT_FLOAT_EQ(m->DameCaudalVentilacionUnidad(0), 12.3f);
    EXPECT_EQ(m->DameZonaUnidadTerminal(1), "");
    EXPECT_FALSE(m->TieneCalefaccionUnidad(1) || m->TieneRefrigeracionUnidad(1));
    EXPECT_FLOAT_EQ(m->DameCaudalVentilacionUnidad(1), 0.0f);
    // The objects were created in the loop's list and are owned by nobody else; deletion goes
    // through the base pointer.
    delete m;
  }
}

TEST_F(SisExpansion, ProyectoBaseDeDatosYListado) {
  SIS_Multizona_ED2 s("S1");
  s.PonPropiedad("Equipo", "Ext");
  s.PonPropiedad("recuperacionCalor", "Entalpica");
  s.PonPropiedad("multiplicador", "2");
  s.AnadeUnidadTerminal("U1");
  s.AnadeUnidadTerminal("U2");
  s.AnadeZona("Z1");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXML(raiz);
  EXPECT_EQ(texto(raiz), "<Sistemas><SIS_MULTIZONA_ED2 nombre=\"S1\"><Equipo>Ext</Equipo>"
                         "<recuperacionCalor>Entalpica</recuperacionCalor><multiplicador>2</multiplicador>"
                         "<UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal></UnidadesTerminales>"
                         "<Zonas><Zona>Z1</Zona></Zonas></SIS_MULTIZONA_ED2></Sistemas>");
  SIS_Multizona_ED2 leido("x");
  leido.LeeXML("S1", raiz.first_child());
  pugi::xml_node otra = doc.append_child("Sistemas");
  // Rewriting from a system that began with another name must give the same text, so name, lists
  // and properties all come from LeeXML.
  leido.EscribeXML(otra);
  EXPECT_EQ(texto(otra), texto(raiz));
  EXPECT_EQ(leido.DameEquipo(0), "Ext");

  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "expansion.sdb");
  const std::string i = std::to_string(s.InsertaSQL(bd, 0));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_ED2"),
            (std::vector<std::string>{"Ext|Entalpica|Ext||QytMT|2|S1"}));
  // Pairing is by position: U1 takes Z1 and Ext, while U2 finds neither a second zone nor a second
  // equipment and gets blanks.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_ED2UT"), (std::vector<std::string>{i + "|U1|Z1|Ext", i + "|U2||"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_ED2Zonas"), (std::vector<std::string>{i + "|Z1|Ext"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_ED2Equipos"), (std::vector<std::string>{i + "|Ext"}));
  SIS_Multizona_ED q("Q1");
  q.AnadeUnidadTerminal("U1");
  q.InsertaSQL(bd, 0);
  // An unset Equipo is stored as its default text, but the column fed by the empty equipment list
  // stays blank.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_ED"), (std::vector<std::string>{"Sin Definir|||Viviendas|1|Q1"}));
  // One row shows that the first kind's units go to a table of their own, apart from the two
  // stored for the other kind.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Multizona_EDUT").size(), 1u);

  const std::string celdas = "|0.4;0.6|Black;Normal";
  // Only the exact text "No tiene" prints No; an empty value counts as having recovery.
  for (auto [recuperacion, valor] : {std::pair{"No tiene", "No"}, std::pair{"", "Si"}, std::pair{"Entalpica", "Si"}}) {
    SIS_Multizona_ED2 sin("S2");
    sin.PonPropiedad("recuperacionCalor", recuperacion);
    pruebasequipos::InformeGrabador informe;
    sin.ImprimePropiedadesPDF(informe);
    EXPECT_EQ(informe.lineas,
              (std::vector<std::string>{"fila|Nombre;S2" + celdas,
                                        "fila|Tipo;Climatización multizona por expansión directa2" + celdas, "linea",
                                        std::string("pequena 1|Capacidad de recuperacion;") + valor + celdas,
                                        "pequena 0.75|de calor|0.4|Black", "linea", "baja"}))
        << recuperacion;
  }
}

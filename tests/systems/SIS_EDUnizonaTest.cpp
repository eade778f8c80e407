/*
 * Checks the system that serves a single zone with a single equipment, and what it does to the
 * space it serves. AsignaSistemaAZona finds the space by its name, marks it as heated or cooled
 * according to the kind of the equipment, and adds the ventilation flow to it. Building, spaces
 * and equipment must therefore be in place before that call. The remaining tests follow the same
 * fields into the simulator's element, the project XML, the database and the report.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_EDUnizona.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;

class SisUnizona : public pruebassistemas::EntornoSistemas {};

TEST_F(SisUnizona, NuevoYSusPropiedades) {
  SIS_EDUnizona s("U");
  EXPECT_EQ(s.DameTipo(), 'O');
  EXPECT_EQ(s.grupo, "Sistemas Unizona");
  EXPECT_EQ(s.Zona, "No definida");
  EXPECT_EQ(s.Equipo, "No definida");
  EXPECT_EQ(s.multiplicador, 1);
  // The "No definida" texts are placeholders and do not count as a zone or an equipment.
  EXPECT_EQ(s.DameNumeroZonas() + s.DameNumeroEquipos(), 0);
  EXPECT_EQ(s.DameEquipoAcumulador(), "");
  std::string t;
  s.DamePropiedad("vVentilacion", t);
  EXPECT_EQ(t, "0.0");
  s.DamePropiedad("Ambito", t);
  EXPECT_EQ(t, "Viviendas");

  // Zone and equipment hold one name each: the second value replaces the first, in the lists as
  // well.
  s.PonPropiedad("Zona", "P01_E01");
  s.PonPropiedad("Zona", "P01_E02");
  s.PonPropiedad("equipo", "E1");
  s.PonPropiedad("equipo", "E2");
  EXPECT_EQ(s.DameListaZonas(), (ListaCadenas{"P01_E02"}));
  EXPECT_EQ(s.DameNumeroEquipos(), 1);
  EXPECT_EQ(s.DameEquipo(0), "E2");
  // None of these keys is accepted. Keys are case-sensitive: "equipo" sets the equipment, "Equipo"
  // does nothing.
  for (const char* clave : {"Equipo", "Ambito", "multiplicador", "nombre"}) s.PonPropiedad(clave, "x");
  EXPECT_EQ(s.Equipo, "E2");
  EXPECT_EQ(s.multiplicador, 1);
  EXPECT_EQ(s.nombre, "U");
  s.DamePropiedad("equipo", t);
  EXPECT_EQ(t, "E2");
  // The getter makes the same distinction, and leaves its argument alone for the capitalised key.
  t = "sin tocar";
  s.DamePropiedad("Equipo", t);
  EXPECT_EQ(t, "sin tocar");

  // A negative flow and one that is far too large become 0 with one message each; 150 is taken
  // silently.
  for (auto [texto, esperado, mensajes] :
       {std::tuple{"-1", 0.0f, 1u}, std::tuple{"1e16", 0.0f, 1u}, std::tuple{"150", 150.0f, 0u}}) {
    sumidero.limpia();
    s.PonPropiedad("vVentilacion", texto);
    EXPECT_FLOAT_EQ(s.DameCaudalVentilacion(), esperado) << texto;
    EXPECT_EQ(sumidero.mensajes.size(), mensajes) << texto;
  }
  s.DamePropiedad("vVentilacion", t);
  EXPECT_EQ(t, "150.0");
}

TEST_F(SisUnizona, MarcaSuEspacioPorElTipoDelEquipo) {
  // The kinds are written as letters, the characters of the numeric codes: 'H' is 72 and 'J' is
  // 74. The two texts are what the equipment answers when asked whether it heats and whether it
  // cools.
  struct Caso {
    std::uint8_t tipo;
    const char* daCal;
    const char* daRef;
    bool calefaccion, refrigeracion;
  };
  // For 'K' the answers decide, one case each way. 'G' answers "True" to both and still marks
  // nothing, so its kind alone settles it.
  for (const Caso& c : {Caso{'J', "", "", false, true}, Caso{'H', "", "", true, true}, Caso{'L', "", "", true, false},
                        Caso{'K', "True", "False", true, false}, Caso{'K', "False", "True", false, true},
                        Caso{'G', "True", "True", false, false}, Caso{'M', "", "", false, false}}) {
    // A new building and empty catalogues each turn, so that marks and flows do not build up from
    // case to case.
    Edificio::Libera();
    bdEquipos::LiberaInstancias();
    Espacio* sala = espacio(edificio("Unifamiliar", 50.0), "Sala");
    auto* equipo = new EquipoPrueba("E", c.tipo, "");
    equipo->daCal = c.daCal;
    equipo->daRef = c.daRef;
    bdEquipos::DameInstancia(3)->AnadeHijo(equipo);
    SIS_EDUnizona s("U");
    s.PonPropiedad("Zona", "Sala");
    s.PonPropiedad("equipo", "E");
    s.PonPropiedad("vVentilacion", "120");
    s.AsignaSistemaAZona();
    EXPECT_EQ(sala->TieneCalefaccion(), c.calefaccion) << c.tipo;
    EXPECT_EQ(sala->TieneRefrigeracion(), c.refrigeracion) << c.tipo;
    // The flow reaches the space for every kind, including those that leave it unmarked.
    EXPECT_FLOAT_EQ(sala->DameCaudalVentilacion(), 120.0f) << c.tipo;
  }
}

TEST_F(SisUnizona, CaudalesSobreElMismoEspacioSeSumanConAviso) {
  Planta* planta = edificio("Unifamiliar", 50.0);
  Espacio* sala = espacio(planta, "Sala");
  Espacio* otra = espacio(planta, "Otra");
  // Three systems share "Sala", one names a zone that does not exist, and one has no equipment.
  SIS_EDUnizona a("A"), b("B"), cero("C"), perdido("D"), sinEquipo("E");
  for (SIS_EDUnizona* s : {&a, &b, &cero}) s->PonPropiedad("Zona", "Sala");
  a.PonPropiedad("vVentilacion", "100");
  b.PonPropiedad("vVentilacion", "50");
  // The first flow on a space is no conflict, so no warning is expected yet.
  a.AsignaSistemaAZona();
  EXPECT_TRUE(sumidero.mensajes.empty());
  b.AsignaSistemaAZona();
  cero.AsignaSistemaAZona();  // a flow of 0 on a space that has one is still told
  // Fatal because the first message is read next. The second and third systems warn once each, and
  // the total is 100 + 50 + 0 = 150.
  ASSERT_EQ(sumidero.mensajes.size(), 2u);
  EXPECT_EQ(sumidero.mensajes[0].texto,
            "Existen mas de un sistema con caudal de ventilación sobre la zona: 'Sala' \nSe sumaran los caudales de "
            "ventilación");
  EXPECT_FLOAT_EQ(sala->DameCaudalVentilacion(), 150.0f);
  // The equipment is in no catalogue: no marks, the flow still added.
  EXPECT_FALSE(sala->TieneCalefaccion() || sala->TieneRefrigeracion());

  perdido.PonPropiedad("Zona", "Ninguna");
  perdido.PonPropiedad("vVentilacion", "10");
  // With no such space the call has no effect: "Sala" still has its 150 afterwards.
  perdido.AsignaSistemaAZona();
  sinEquipo.PonPropiedad("Zona", "Otra");
  sinEquipo.PonPropiedad("vVentilacion", "7");
  // Having no equipment does not stop the flow of 7 from reaching the space.
  sinEquipo.AsignaSistemaAZona();
  EXPECT_FLOAT_EQ(sala->DameCaudalVentilacion(), 150.0f);
  EXPECT_FLOAT_EQ(otra->DameCaudalVentilacion(), 7.0f);
}

TEST_F(SisUnizona, ElementoDelSimuladorConLasRepeticionesDelEspacio) {
  // The floor counts twice and the space three times, so the element must carry a multiplier of 2
  // × 3 = 6.
  Planta* planta = edificio("Unifamiliar", 50.0, 2);
  espacio(planta, "Sala", 3);
  // The same name in catalogues 4 and 2, told apart by the suffix. The one from 2 must be written,
  // although 4 was filled first.
  bdEquipos::DameInstancia(4)->AnadeHijo(new EquipoPrueba("E", 'K', "", true, "-referencia"));
  bdEquipos::DameInstancia(2)->AnadeHijo(new EquipoPrueba("E", 'K', "", true, "-automatico"));
  ConfiguracionRegional::PonSeparadorDecimal(',');
  SIS_EDUnizona s("U1");
  s.PonPropiedad("Zona", "Sala");
  s.PonPropiedad("equipo", "E");
  s.PonPropiedad("vVentilacion", "12,5");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXMLSistema(raiz);
  EXPECT_EQ(texto(raiz), "<Sistemas><SIS_UNIZONA nombre=\"S_U1\"><EQ nombre=\"EQ_E-automatico\"/>"
                         "<zona>\"Sala\"</zona><vVentilacion>12.5</vVentilacion><multiplicador>6</multiplicador>"
                         "</SIS_UNIZONA></Sistemas>");

  // The project's equipment comes first; a zone the building lacks repeats once.
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("E", 'K', "", false, "-proyecto"));
  // Changed together with the new equipment, so the second element tests both rules at once: the
  // suffix shows the catalogue used, and the multiplier drops from 6 to 1.
  s.PonPropiedad("Zona", "Ninguna");
  pugi::xml_node otra = doc.append_child("Otra");
  s.EscribeXMLSistema(otra);
  EXPECT_EQ(texto(otra), "<Otra><SIS_UNIZONA nombre=\"S_U1\"><zona>\"Ninguna\"</zona><vVentilacion>12.5</vVentilacion>"
                         "<multiplicador>1</multiplicador><EQ nombre=\"EQ_E-proyecto\"/></SIS_UNIZONA></Otra>");
}

// The apostrophe in the name has to survive both the XML and the SQL text literal.
TEST_F(SisUnizona, ProyectoBaseDeDatosYListado) {
  SIS_EDUnizona s("U'1");
  s.PonPropiedad("Zona", "Sala");
  s.PonPropiedad("equipo", "E");
  s.PonPropiedad("vVentilacion", "0.1");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXML(raiz);
  // The flow is written as 0.1, not as the widened float 0.100000001490116. The multiplier is not
  // part of this element, and the zone has no quotes, unlike in the simulator's.
  EXPECT_EQ(texto(raiz), "<Sistemas><SIS_UNIZONA nombre=\"U'1\"><zona>Sala</zona><Equipo>E</Equipo>"
                         "<vVentilacion>0.1</vVentilacion></SIS_UNIZONA></Sistemas>");
  SIS_EDUnizona leido("x");
  leido.LeeXML("U'1", raiz.child("SIS_UNIZONA"));
  EXPECT_EQ(leido.Zona, "Sala");
  // Reading has to fill the zone list as well as the field, because the two are read separately.
  EXPECT_EQ(leido.DameListaZonas(), (ListaCadenas{"Sala"}));
  EXPECT_EQ(leido.DameEquipo(0), "E");
  EXPECT_FLOAT_EQ(leido.vVentilacion, 0.1f);

  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "unizona.sdb");
  EXPECT_GT(s.InsertaSQL(bd, 0), 0);
  // The equipment's name fills two columns of the row, and the empty one after them is the
  // accumulator the system lacks.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_EDUnizona"),
            (std::vector<std::string>{"0.10000|Sala|E|E||Viviendas|1|U'1"}));

  // Added after the row was stored: the report needs it, since the kind shown is taken from the
  // catalogue by name.
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("E", 'J', "Aire-aire solo frio"));
  pruebasequipos::InformeGrabador informe;
  s.ImprimePropiedadesPDF(informe);
  std::vector<std::string> esperado;
  for (auto [etiqueta, valor] : {std::pair{"Nombre", "U'1"}, std::pair{"Tipo", "Sistemas Unizona"},
                                 std::pair{"Zona", "Sala"}, std::pair{"Nombre Equipo", "E"},
                                 std::pair{"Tipo Equipo", "Aire-aire solo frio"},
                                 std::pair{"Caudal de ventilación", "0.1"}})
    esperado.push_back(std::string("fila|") + etiqueta + ";" + valor + "|0.4;0.6|Black;Normal");
  esperado.push_back("baja");
  EXPECT_EQ(informe.lineas, esperado);
}

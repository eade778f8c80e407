/*
 * Checks a hot-water system from its defaults and text properties to each form in which it is
 * written out. The fixture gives the localities climate years, so the current locality decides the
 * solar zone and with it the minimum solar share. The tests set properties as text, then follow
 * them into the project XML and back, the simulator's element, the database rows and the report.
 * Equipment, accumulator and demands are held by name and looked up in the catalogues when the
 * simulator's element or the report needs them. Locality, decimal separator and catalogues are
 * shared state that the environment's set-up and tear-down surround.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Acs.h"
#include "systems/demandaACS.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;

// Its localities' solar zones are those of their climate years (15 °C every hour: mains
// water at 15 + 6 × 5/9 = 18.33 °C by the correlation, without a yearly swing).
class SisAcs : public pruebassistemas::EntornoSistemas {
 protected:
  // The order matters: the base set-up creates the climate directory and deletes old solar files,
  // so years written before it would be lost.
  void SetUp() override {
    EntornoSistemas::SetUp();
    AnosSolares();
  }
};

TEST_F(SisAcs, ContribucionSolarMinimaPorZonaSolar) {
  // A minimum of 0 stands for "none known"; zones 1 and 2 share the same 30.
  struct Caso {
    const char* localidad;
    int minimo;
  };
  // No locality, and a locality whose climate year cannot be read, ask for no known
  // minimum.
  for (const Caso& c : {Caso{"Zona1", 30}, Caso{"Zona2", 30}, Caso{"Zona3", 50}, Caso{"Zona4", 60},
                        Caso{"Zona5", 70}, Caso{"Zona0", 0}, Caso{"Zona6", 0}, Caso{"", 0}}) {
    localidad(c.localidad);
    // The static query and a newly built system must agree, since the constructor takes its
    // minimum from the current locality.
    EXPECT_EQ(SIS_Acs::DameContribucionSolarMinima(), c.minimo) << c.localidad;
    SIS_Acs s("A");
    EXPECT_FLOAT_EQ(s.contribucionSolarMinima, static_cast<float>(c.minimo)) << c.localidad;
    // The text of a share with no sourced zone says it is not available.
    std::string t;
    // A known minimum comes with one decimal, 30 as "30.0".
    s.DamePropiedad("contribucionSolarMinima", t);
    EXPECT_EQ(t, c.minimo ? std::to_string(c.minimo) + ".0" : "no disponible") << c.localidad;
  }
  // Localities without a readable year, and no locality at all, must also pass without a message
  // to the user.
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(SisAcs, NuevoYSusPropiedades) {
  localidad("Zona3");
  SIS_Acs s("A");
  EXPECT_EQ(s.DameTipo(), 'U');
  EXPECT_EQ(s.grupo, "agua caliente sanitaria");
  EXPECT_EQ(s.Equipo, "Sin Definir");
  EXPECT_EQ(s.EquipoAcumulador, "ninguno");
  EXPECT_EQ(s.DameEquipoAcumulador(), "");
  // One sum covers three counters of a system that has nothing attached yet.
  EXPECT_EQ(s.DameNumeroZonas() + s.DameNumeroEquipos() + s.DameObjetoAsociado(), 0);
  EXPECT_EQ(s.DameNumeroUnidadesTerminales(), 0);
  // An index past the end gives empty text for terminal units, whereas zones, equipment and
  // associated names throw.
  EXPECT_EQ(s.DameUnidadTerminal(0) + s.DameZonaUnidadTerminal(0), "");
  EXPECT_THROW(s.DameZona(0), std::out_of_range);
  EXPECT_THROW(s.DameEquipo(0), std::out_of_range);
  EXPECT_THROW(s.DameNombreAsociado(0), std::out_of_range);
  EXPECT_FLOAT_EQ(s.porcentajeES, 0.0f);
  EXPECT_FLOAT_EQ(s.tImpulsion, 60.0f);

  // Empty text gives 50, not the 0 that a new system starts with: the fallback of the setter and
  // the constructor's default are different values.
  s.PonPropiedad("porcentajeES", "");
  EXPECT_FLOAT_EQ(s.porcentajeES, 50.0f);
  localidad("Zona4");
  // The number given is not kept. The system, built in Zona3, takes the 60 of the locality that is
  // current now.
  s.PonPropiedad("contribucionSolarMinima", "80");
  EXPECT_FLOAT_EQ(s.contribucionSolarMinima, 60.0f);
  // 15 and 101 are out of range and fall back to 50, which again is not the constructor's 60; 20
  // is accepted as it stands.
  for (auto [texto, esperado] : {std::pair{"15", 50.0f}, std::pair{"101", 50.0f}, std::pair{"20", 20.0f}}) {
    s.PonPropiedad("tImpulsion", texto);
    EXPECT_FLOAT_EQ(s.tImpulsion, esperado) << texto;
  }
  // Setting 3 first makes the fallback visible: a rejected value resets the multiplier to 1
  // instead of leaving the previous one.
  s.PonPropiedad("multiplicador", "3");
  s.PonPropiedad("multiplicador", "10001");
  EXPECT_EQ(s.multiplicador, 1);
  s.PonPropiedad("multiplicador", "3");
  s.PonPropiedad("multiplicador", "0");  // a system is there once at least
  EXPECT_EQ(s.multiplicador, 1);
  s.PonPropiedad("EquipoAcumulador", "Deposito");
  EXPECT_EQ(s.DameEquipoAcumulador(), "Deposito");
  EXPECT_EQ(s.DameAcumulador(), "Deposito");
  // The name cannot be changed through the properties.
  s.PonPropiedad("nombre", "B");
  EXPECT_EQ(s.nombre, "A");

  // The text getter rounds to one decimal, 35.27 to "35.3", while the stored value keeps its
  // digits, as the real getter shows further down.
  s.PonPropiedad("porcentajeES", "35.27");
  std::string t;
  s.DamePropiedad("porcentajeES", t);
  EXPECT_EQ(t, "35.3");
  s.DamePropiedad("Ambito", t);
  EXPECT_EQ(t, "Viviendas");
  s.DamePropiedad("contribucionSolarMinima", t);
  EXPECT_EQ(t, "60.0");
  s.DamePropiedad("porcentajesES", t);
  EXPECT_EQ(t, "");
  // A marker value: if it is still -1 after the call, the getter did not touch its argument.
  float r = -1.0f;
  s.DamePropiedad("porcentajeES", r);
  EXPECT_FLOAT_EQ(r, -1.0f);  // the real getter knows only "porcentajesES"
  s.DamePropiedad("porcentajesES", r);
  EXPECT_FLOAT_EQ(r, 35.27f);
  int n = -1;
  s.DamePropiedad("multiplicador", n);
  EXPECT_EQ(n, 1);
}

TEST_F(SisAcs, ElProyectoSeLeeComoSeEscribio) {
  localidad("Zona2");
  // Both separators must lead to the same file text, so that a project can be opened under another
  // regional setting.
  for (char separador : {'.', ','}) {
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    SIS_Acs s("ACS 1");
    s.AnadeEquipo("Caldera");
    s.AnadeEquipo("Bomba");
    s.PonPropiedad("EquipoAcumulador", "Deposito");
    // Typed with the separator in force; the 55.5 below keeps its point in both turns and has to
    // be understood under the comma too.
    s.PonPropiedad("porcentajeES", separador == '.' ? "35.27" : "35,27");
    s.PonPropiedad("tImpulsion", "55.5");
    s.PonPropiedad("multiplicador", "3");
    s.AnadeDemanda("Cocina");
    s.AnadeDemanda("Bano");
    pugi::xml_document doc;
    pugi::xml_node sistemas = doc.append_child("Sistemas");
    s.EscribeXML(sistemas);
    const std::string escrito = texto(sistemas);
    // The long share is the float nearest to 35.27, widened to double and written with 15
    // significant digits. Equipment and demands keep the order in which they were added.
    EXPECT_EQ(escrito,
              "<Sistemas><SIS_ACS nombre=\"ACS 1\"><Equipos><Equipo>Caldera</Equipo><Equipo>Bomba</Equipo></Equipos>"
              "<EquipoAcumulador>Deposito</EquipoAcumulador><porcentajeES>35.2700004577637</porcentajeES>"
              "<contribucionSolarMinima>30</contribucionSolarMinima><multiplicador>3</multiplicador>"
              "<tImpulsion>55.5</tImpulsion><DemandasACS><DemandaACS>Cocina</DemandaACS>"
              "<DemandaACS>Bano</DemandaACS></DemandasACS></SIS_ACS></Sistemas>");
    // Built under another name to show that the name comes from LeeXML. Comparing a second writing
    // with the first covers every field that is written.
    SIS_Acs leido("provisional");
    leido.LeeXML("ACS 1", sistemas.child("SIS_ACS"));
    pugi::xml_document otro;
    pugi::xml_node otros = otro.append_child("Sistemas");
    leido.EscribeXML(otros);
    EXPECT_EQ(texto(otros), escrito) << separador;
    EXPECT_EQ(leido.DameEquipoAcumulador(), "Deposito");
  }
  EXPECT_TRUE(sumidero.mensajes.empty());

  // Only the name: everything else keeps its default; the minimum is the locality's.
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("SIS_ACS");
  // The stored minimum is ignored on reading: 99 in the file still gives the 30 of Zona2.
  e.append_child("contribucionSolarMinima").text().set("99");
  SIS_Acs vacio("x");
  vacio.LeeXML("Solo", e);
  EXPECT_EQ(vacio.nombre, "Solo");
  EXPECT_FLOAT_EQ(vacio.contribucionSolarMinima, 30.0f);
  EXPECT_FLOAT_EQ(vacio.tImpulsion, 60.0f);
  EXPECT_EQ(vacio.EquipoAcumulador, "ninguno");
}

TEST_F(SisAcs, ElementoDelSimulador) {
  localidad("Zona3");
  edificio("Unifamiliar", 100.0);
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  bdEquipos* referencia = bdEquipos::DameInstancia(4);
  // This one appends itself and C1 prepends itself, so the expected text also fixes the order in
  // which the system calls them.
  proyecto->AnadeHijo(new EquipoPrueba("Deposito", 'M', "Acumulador", false));
  proyecto->AnadeHijo(new EquipoPrueba("C1", 'G', "Caldera"));
  // C3 exists in both catalogues with different suffixes, so the text written tells which of the
  // two was used.
  proyecto->AnadeHijo(new EquipoPrueba("C3", 'G', "Caldera", true, "-proyecto"));
  referencia->AnadeHijo(new EquipoPrueba("C2", 'G', "Caldera", false, "-referencia"));
  referencia->AnadeHijo(new EquipoPrueba("C3", 'G', "Caldera", false, "-referencia"));
  bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Cocina"));

  ConfiguracionRegional::PonSeparadorDecimal(',');
  SIS_Acs s("A1");
  s.PonPropiedad("porcentajeES", "35,27");
  s.PonPropiedad("EquipoAcumulador", "Deposito");
  // C2 is only the reference building's: C3 after it is taken from there too.
  for (const char* e : {"C1", "C2", "C3"}) s.AnadeEquipo(e);
  s.AnadeDemanda("Cocina");
  // A demand that no catalogue holds adds no element and does not stop the writing.
  s.AnadeDemanda("Falta");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  s.EscribeXMLSistema(raiz);
  // The demand comes out ahead of C1, although C1 puts itself first, so demands have to be placed
  // in front after the equipment. The accumulator follows the system's own values, before the
  // generators that append themselves. TRed is the fixture's mains temperature, 15 + 6 × 5/9, and
  // the share typed with a comma is written with a point.
  EXPECT_EQ(texto(raiz),
            "<Sistemas><SIS_ACS nombre=\"S_A1\">"
            "<DemandaACS nombre=\"dem_Cocina\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>90</conACSDiario>"
            "<multiplicador>1</multiplicador><TUso>60</TUso><TRed>18.333334</TRed></DemandaACS>"
            "<EQ nombre=\"EQ_C1\"/>"
            "<tImpulsion>60</tImpulsion><porcentajeES>35.2700004577637</porcentajeES><multiplicador>1</multiplicador>"
            "<EQ nombre=\"EQ_Deposito\"/><EQ nombre=\"EQ_C2-referencia\"/><EQ nombre=\"EQ_C3-referencia\"/>"
            "</SIS_ACS></Sistemas>");

  // With no equipment, accumulator or demand, the element is reduced to the three values of the
  // system itself.
  SIS_Acs sinDeposito("A2");
  pugi::xml_node otra = doc.append_child("Otro");
  sinDeposito.EscribeXMLSistema(otra);
  EXPECT_EQ(texto(otra), "<Otro><SIS_ACS nombre=\"S_A2\"><tImpulsion>60</tImpulsion><porcentajeES>0</porcentajeES>"
                         "<multiplicador>1</multiplicador></SIS_ACS></Otro>");
}

TEST_F(SisAcs, FilasDeLaBaseDeDatos) {
  localidad("Zona3");
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "acs.sdb");
  // The apostrophe would end an SQL text literal if it were not escaped; the row must give the
  // name back unchanged.
  SIS_Acs s("Sala'1");
  s.PonPropiedad("EquipoAcumulador", "Deposito");
  s.AnadeEquipo("Caldera");
  s.AnadeDemanda("Cocina");
  s.AnadeDemanda("Bano");
  const std::int64_t id = s.InsertaSQL(bd, 0);
  // The three leading numbers are the solar share, the supply temperature and the minimum of
  // Zona3, with five decimals.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Acs"),
            (std::vector<std::string>{"0.00000|60.00000|50.00000|Sin Definir|Deposito||Deposito|Viviendas|1|Sala'1"}));
  const std::string i = std::to_string(id);
  // Demands and equipment are paired by position: the first demand gets the first equipment, and
  // the second finds none left and keeps an empty column.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_AcsDemandas"),
            (std::vector<std::string>{i + "|Cocina|Caldera", i + "|Bano|"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_AcsEquipos"), (std::vector<std::string>{i + "|Caldera"}));

  // A failure inside the caller's transaction leaves nothing of the system behind.
  bd.ejecuta("DROP TABLE SIS_AcsEquipos");
  // The insertion has to run inside the transaction its caller opened. The counts of 1 and 2
  // afterwards are the rows of the first, successful call.
  bd.ejecuta("BEGIN");
  EXPECT_THROW(s.InsertaSQL(bd, 0), ErrorSQLite);
  bd.ejecuta("ROLLBACK");
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Acs").size(), 1u);
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_AcsDemandas").size(), 2u);
}

TEST_F(SisAcs, FilasDelListado) {
  localidad("Zona4");
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("Caldera", 'G', "Caldera de gas"));
  SIS_Acs s("A");
  s.AnadeEquipo("Caldera");
  // In no catalogue: its name is still listed, with an empty kind.
  s.AnadeEquipo("Otra");
  s.AnadeDemanda("Cocina");
  s.PonPropiedad("porcentajeES", "62.5");
  pruebasequipos::InformeGrabador informe;
  s.ImprimePropiedadesPDF(informe);
  std::vector<std::string> esperado;
  // Label and value in printing order. Each row is followed by a rule, and the list closes with a
  // move down the page. The share has two decimals here, but one in the summary row below.
  for (auto [etiqueta, valor] :
       {std::pair{"Nombre", "A"}, std::pair{"Tipo", "agua caliente sanitaria"}, std::pair{"Nombre Equipo", "Caldera"},
        std::pair{"Tipo Equipo", "Caldera de gas"}, std::pair{"Nombre Equipo", "Otra"}, std::pair{"Tipo Equipo", ""},
        std::pair{"Nombre demanda ACS", "Cocina"}, std::pair{"Nombre equipo acumulador", "ninguno"},
        std::pair{"Porcentaje abastecido con energía solar", "62.50"},
        std::pair{"Temperatura impulsión (°C)", "60.0"}, std::pair{"Multiplicador", "1"}}) {
    esperado.push_back(std::string("pequena 1|") + etiqueta + ";" + valor + "|0.4;0.6|Black;Normal");
    esperado.push_back("linea");
  }
  esperado.push_back("baja");
  EXPECT_EQ(informe.lineas, esperado);

  informe.lineas.clear();
  s.ImprimeSistemaPDF(informe);
  // The last column is the minimum of Zona4, which happens to equal the supply temperature of
  // 60.0. The change of locality below tells them apart, and shows that the minimum is worked out
  // when printing.
  EXPECT_EQ(informe.lineas, (std::vector<std::string>{"linea", "fila|A;62.5;60.0|0.3;0.35;0.35|Entero;;"}));
  // In a locality without a sourced solar zone the minimum is not shown as 0.0.
  localidad("Zona0");
  informe.lineas.clear();
  s.ImprimeSistemaPDF(informe);
  EXPECT_EQ(informe.lineas, (std::vector<std::string>{"linea", "fila|A;62.5;no disponible|0.3;0.35;0.35|Entero;;"}));
}

/*
 * Exercises SIS_Mixto through its text keys and its outputs: project XML, simulator XML, database
 * rows and printed listing. Each test chooses a locality before building the system, because the
 * solar minimum depends on it. The system holds its units, zones, demands and equipment by name,
 * while the objects live in shared catalogues that outlast a single system. The outputs therefore
 * differ in how they treat a name that has no object behind it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Mixto.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/demandaACS.h"

using pruebassistemas::EquipoPrueba;
using pruebassistemas::texto;

// Its localities' solar zones are those of their climate years (15 °C every hour: mains
// water at 18.33 °C).
class SisMixto : public pruebassistemas::EntornoSistemas {
 protected:
  // The base prepares the environment first; the solar years are laid on top of it and must be in
  // place before a test calls localidad.
  void SetUp() override {
    pruebassistemas::EntornoSistemas::SetUp();
    AnosSolares();
  }
  // Tests hand units created with new to the shared catalogue and never delete them, so it is
  // emptied here, before the base takes down the rest.
  void TearDown() override {
    bdUnidadesTerminales::DameInstancia(3)->Libera();
    pruebassistemas::EntornoSistemas::TearDown();
  }
};

TEST_F(SisMixto, NuevoYSusPropiedades) {
  localidad("Zona4");
  SIS_Mixto m("V1");
  EXPECT_EQ(m.DameTipo(), 'V');
  EXPECT_EQ(m.grupo, "Sistema mixto");
  EXPECT_EQ(m.Equipo, "sin definir");
  EXPECT_FLOAT_EQ(m.contribucionSolarMinima, 60.0f);
  EXPECT_FLOAT_EQ(m.tImpulsionACS, 50.0f);
  EXPECT_FLOAT_EQ(m.tImpulsionCal, 80.0f);
  localidad("Zona3");
  // An excessive percentage is not clamped to 100: it falls back to the solar minimum of the
  // current locality, 50 in Zona3, not the 60 that Zona4 gave at construction.
  m.PonPropiedad("porcentajeES", "150");
  EXPECT_FLOAT_EQ(m.porcentajeES, 50.0f);
  // The minimum follows the locality and cannot be imposed from outside, so the 99 is not kept.
  m.PonPropiedad("contribucionSolarMinima", "99");
  EXPECT_FLOAT_EQ(m.contribucionSolarMinima, 50.0f);
  // Both spellings of the key reach the same field, for writing and for reading.
  m.PonPropiedad("porcentajesES", "62.5");
  std::string t;
  m.DamePropiedad("porcentajeES", t);
  EXPECT_EQ(t, "62.5");
  // The -1 makes a getter that leaves its argument untouched fail the check.
  float r = -1.0f;
  m.DamePropiedad("porcentajeES", r);
  EXPECT_FLOAT_EQ(r, 62.5f);
  r = -1.0f;
  m.DamePropiedad("porcentajesES", r);
  EXPECT_FLOAT_EQ(r, 62.5f);
  // One value lies below its range and one above it; both leave the default in place and report
  // exactly one message.
  for (auto [clave, texto, campo, esperado] :
       {std::tuple{"tImpulsionACS", "10", &SIS_Mixto::tImpulsionACS, 50.0f},
        std::tuple{"tImpulsionCal", "101", &SIS_Mixto::tImpulsionCal, 80.0f}}) {
    sumidero.limpia();
    m.PonPropiedad(clave, texto);
    EXPECT_FLOAT_EQ(m.*campo, esperado) << clave;
    EXPECT_EQ(sumidero.mensajes.size(), 1u) << clave;
  }
  m.PonPropiedad("tipoControl", "x");
  // The string still holds "62.5" from the earlier read, so the empty result shows that the getter
  // overwrites it.
  m.DamePropiedad("tipoControl", t);
  EXPECT_EQ(t, "");
  m.AnadeEquipo("C");
  // Setting Equipo neither adds to the equipment list nor replaces its first entry: C stays alone.
  m.PonPropiedad("Equipo", "Otra");
  EXPECT_EQ(m.DameNumeroEquipos(), 1);
  EXPECT_EQ(m.DameEquipo(0), "C");
  pruebasequipos::InformeGrabador informe;
  m.ImprimeSistemaPDF(informe);
  EXPECT_EQ(informe.lineas, (std::vector<std::string>{"linea", "fila|V1;62.5;50.0|0.3;0.35;0.35|Entero;;"}));
}

TEST_F(SisMixto, ProyectoSimuladorYBaseDeDatos) {
  localidad("Zona2");
  edificio("Unifamiliar", 100.0);
  bdEquipos::DameInstancia(3)->AnadeHijo(new EquipoPrueba("Caldera", 'G', "Caldera"));
  auto* u = new UT_AguaCaliente("R1");
  u->PonZona("Z1");
  bdUnidadesTerminales::DameInstancia(3)->AnadeHijo(u);
  bddemandaACS::DameInstancia(3)->AnadeHijo(new demandaACS("Cocina"));
  SIS_Mixto m("V1");
  m.AnadeEquipo("Caldera");
  m.AnadeDemanda("Cocina");
  // Only R1 exists as an object. R2 and R3 are bare names, kept in the project XML and the
  // database but left out of the simulator element.
  for (const char* r : {"R1", "R2", "R3"}) m.AnadeUnidadTerminal(r);
  for (const char* z : {"Z1", "Z2", "Z3"}) m.AnadeZona(z);
  m.PonPropiedad("porcentajeES", "40");
  m.PonPropiedad("Equipo", "Caldera");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Sistemas");
  m.EscribeXML(raiz);
  SIS_Mixto leido("x");
  leido.LeeXML("V1", raiz.first_child());
  pugi::xml_node otra = doc.append_child("Sistemas");
  leido.EscribeXML(otra);
  EXPECT_EQ(texto(otra), texto(raiz));
  // Equipo does not survive the round trip even though both XML texts are equal, so equal elements
  // do not imply equal fields.
  EXPECT_EQ(leido.Equipo, "sin definir");
  EXPECT_EQ(leido.DameNumeroUnidadesTerminales(), 3);

  pugi::xml_node simulador = doc.append_child("Simulador");
  m.EscribeXMLSistema(simulador);
  EXPECT_EQ(texto(simulador),
            "<Simulador><SIS_MIXTO nombre=\"S_V1\">"
            "<DemandaACS nombre=\"dem_Cocina\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>90</conACSDiario>"
            "<multiplicador>1</multiplicador><TUso>60</TUso><TRed>18.333334</TRed></DemandaACS>"
            "<UT_AguaCaliente nombre=\"UT_R1\"><zona>\"Z1\"</zona><capNom>4</capNom><dtTermostato>1</dtTermostato>"
            "<multiplicador>1</multiplicador></UT_AguaCaliente><EQ nombre=\"EQ_Caldera\"/>"
            "<porcentajeES>40</porcentajeES><tImpulsionACS>50</tImpulsionACS><tImpulsionCal>80</tImpulsionCal>"
            "<multiplicador>1</multiplicador></SIS_MIXTO></Simulador>");

  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "mixto.sdb");
  // The returned row id is the first column of every child table checked below.
  const std::string i = std::to_string(m.InsertaSQL(bd, 0));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_Mixto"),
            (std::vector<std::string>{"40.00000|50.00000|80.00000|30.00000|Caldera|ninguno|Caldera||Viviendas|1|V1"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_MixtoDemanda"), (std::vector<std::string>{i + "|Cocina|R1|Z1|Caldera"}));
  // Lists are paired by position: R2 meets Z2 although it has no object, and its equipment column
  // is empty because the list holds a single entry.
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_MixtoUT"),
            (std::vector<std::string>{i + "|R1|Z1|Caldera", i + "|R2|Z2|", i + "|R3|Z3|"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_MixtoZonas"), (std::vector<std::string>{i + "|Z1|Caldera", i + "|Z2|", i + "|Z3|"}));
  EXPECT_EQ(pruebasequipos::filas(bd, "SIS_MixtoEquipos"), (std::vector<std::string>{i + "|Caldera"}));
}

TEST_F(SisMixto, LineasDelListado) {
  localidad("Zona1");
  SIS_Mixto m("V1");
  m.AnadeEquipo("C");
  m.AnadeUnidadTerminal("R1");
  m.AnadeUnidadTerminal("R2");
  m.AnadeDemanda("D1");
  m.AnadeDemanda("D2");
  pruebasequipos::InformeGrabador informe;
  // No catalogue object backs these names, so the equipment type and the units' zones print empty
  // while their rows remain. The solar percentage prints 0.00: the locality's minimum is not
  // applied to a system that was never given one.
  m.ImprimePropiedadesPDF(informe);
  auto f = [](const std::string& etiqueta, const std::string& valor) {
    return "pequena 1|" + etiqueta + ";" + valor + "|0.4;0.6|Black;Normal";
  };
  // Every row closed under itself: the first unit's zone and the second unit are two frames.
  EXPECT_EQ(informe.lineas,
            (std::vector<std::string>{"linea", f("Nombre", "V1"), "linea", f("Tipo", "Sistema mixto"), "linea",
                                      f("Nombre Equipo", "C"), "linea", f("Tipo Equipo", ""), "linea",
                                      f("Nombre unidad terminal", "R1"), "linea", f("Zona asociada", ""), "linea",
                                      f("Nombre unidad terminal", "R2"), "linea", f("Zona asociada", ""), "linea",
                                      f("Nombre demanda ACS", "D1"), "linea", f("Nombre demanda ACS", "D2"), "linea",
                                      f("Nombre equipo acumulador", "ninguno"), "linea",
                                      f("Porcentaje abastecido con energía solar", "0.00"), "linea",
                                      f("Temperatura impulsión del ACS (°C)", "50.0"), "linea",
                                      f("Temp. impulsión de la calefacción (°C)", "80.0"), "linea", "baja"}));
}

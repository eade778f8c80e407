#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/Perfil_Diario.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"

using pruebassistemas::texto;

class DemandaACS : public pruebassistemas::EntornoSistemas {};

TEST_F(DemandaACS, ConsumoPorDefectoDelTipoYAreaDelEdificio) {
  localidad("Zona3");
  struct Caso {
    const char* tipo;
    float litros;
  };
  for (const Caso& c : {Caso{"Unifamiliar", 108.0f}, Caso{"Terciario", 79.2f}, Caso{"Bloque", 79.2f}}) {
    Edificio::Libera();
    edificio(c.tipo, 120.0);
    demandaACS d("D");
    EXPECT_FLOAT_EQ(d.conACSDiario, c.litros) << c.tipo;
    d.PonPropiedad("conACSDiario", "5");
    d.PonPropiedad("conACSDiario", "defecto");
    EXPECT_FLOAT_EQ(d.conACSDiario, c.litros) << c.tipo;
  }
  demandaACS d("D");
  EXPECT_EQ(d.DameTipo(), 'Z');
  EXPECT_EQ(d.grupo, "Demanda ACS");
  EXPECT_FLOAT_EQ(d.multiplicador, 1.0f);
  EXPECT_FLOAT_EQ(d.TUso, 60.0f);
  EXPECT_FLOAT_EQ(d.Tred, 13.0f);  // the locality's mean temperature
  EXPECT_EQ(d.perfilDiario, "Demanda_Hor");
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(DemandaACS, ValoresConLimitesYDefectos) {
  localidad("Zona4");
  edificio("Unifamiliar", 100.0);
  struct Caso {
    const char* clave;
    const char* valor;
    float demandaACS::*campo;
    float esperado;
    size_t mensajes;
  };
  for (const Caso& c : {Caso{"multiplicador", "0.5", &demandaACS::multiplicador, 3.0f, 1},
                        Caso{"multiplicador", "2,5", &demandaACS::multiplicador, 2.5f, 0},
                        Caso{"TUso", "95", &demandaACS::TUso, 45.0f, 1},
                        Caso{"TUso", "30", &demandaACS::TUso, 30.0f, 0},
                        Caso{"TUso", "", &demandaACS::TUso, 45.0f, 0},
                        Caso{"TredLibre", "12.5", &demandaACS::Tred, 12.5f, 0},
                        Caso{"TredLibre", "31", &demandaACS::Tred, 14.0f, 1},
                        Caso{"Tred", "3", &demandaACS::Tred, 14.0f, 0},
                        Caso{"conACSDiario", "-1", &demandaACS::conACSDiario, 0.0f, 1},
                        Caso{"conACSDiario", "abc", &demandaACS::conACSDiario, 0.0f, 1}}) {
    demandaACS d("D");
    d.PonPropiedad("TredLibre", "20");
    sumidero.limpia();
    d.PonPropiedad(c.clave, c.valor);
    EXPECT_FLOAT_EQ(d.*c.campo, c.esperado) << c.clave << " " << c.valor;
    EXPECT_EQ(sumidero.mensajes.size(), c.mensajes) << c.clave << " " << c.valor;
  }
  demandaACS d("D");
  d.PonPropiedad("perfilDiario", "Otro");
  EXPECT_EQ(d.perfilDiario, "1/24");
  d.PonPropiedad("nombre", "x");
  d.PonPropiedad("Nombre", "x");  // demands are renamed by the systems window directly
  EXPECT_EQ(d.nombre, "D");

  d.conACSDiario = 108.456f;
  std::string t = "previo";
  for (auto [clave, esperado] : {std::pair{"conACSDiario", "108.46"}, std::pair{"multiplicador", "1.00"},
                                 std::pair{"TUso", "60.0"}, std::pair{"Tred", "14.0"},
                                 std::pair{"perfilDiario", "1/24"}, std::pair{"Nombre", "D"},
                                 std::pair{"desconocida", ""}}) {
    d.DamePropiedad(clave, t);
    EXPECT_EQ(t, esperado) << clave;
  }
  ConfiguracionRegional::PonSeparadorDecimal(',');
  d.DamePropiedad("TUso", t);
  EXPECT_EQ(t, "60,0");
  float r = -1;
  d.DamePropiedad("Tred", r);
  EXPECT_FLOAT_EQ(r, 14.0f);
}

TEST_F(DemandaACS, SinLocalidadLaTemperaturaDeRedEsUnaMarcaQueNuncaSeEscribe) {
  edificio("Unifamiliar", 100.0);
  demandaACS d("Cocina");
  EXPECT_FLOAT_EQ(d.Tred, -1000.0f);
  d.PonPropiedad("Tred", "");
  EXPECT_FLOAT_EQ(d.Tred, 15.0f);  // -1000 is below the minimum
  EXPECT_EQ(sumidero.mensajes.size(), 1u);

  demandaACS tardia("Tardia");
  localidad("Zona2");  // chosen after the demand was made
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("SIS_ACS");
  tardia.EscribeXMLElemento(padre, true);
  EXPECT_STREQ(padre.child("DemandaACS").child_value("TRed"), "12");
  EXPECT_FLOAT_EQ(tardia.Tred, 12.0f);
}

TEST_F(DemandaACS, ElementoConPrefijoPrimeroBajoElPadreYConPunto) {
  localidad("Zona1");
  edificio("Unifamiliar", 120.0);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  demandaACS cocina("Cocina"), bano("Bano");
  cocina.PonPropiedad("TUso", "55,5");
  cocina.PonPropiedad("multiplicador", "2.1");
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("SIS_ACS");
  padre.append_child("tImpulsion");
  cocina.EscribeXMLElemento(padre, true);
  bano.EscribeXMLElemento(padre, false);
  EXPECT_EQ(texto(padre),
            "<SIS_ACS>"
            "<DemandaACS nombre=\"Bano\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>108</conACSDiario>"
            "<multiplicador>1</multiplicador><TUso>60</TUso><TRed>11</TRed></DemandaACS>"
            "<DemandaACS nombre=\"dem_Cocina\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>108</conACSDiario>"
            "<multiplicador>2.1</multiplicador><TUso>55.5</TUso><TRed>11</TRed></DemandaACS>"
            "<tImpulsion/></SIS_ACS>");
  pugi::xml_node proyecto = doc.append_child("DemandasACS");
  cocina.EscribeXML(proyecto);
  EXPECT_STREQ(proyecto.first_child().attribute("nombre").value(), "Cocina");
}

TEST_F(DemandaACS, FilaDeLaBaseDeDatos) {
  localidad("Zona5");
  edificio("Terciario", 120.0);
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "demanda.sdb");
  demandaACS d("Ducha's");
  EXPECT_GT(d.InsertaSQL(bd, 0), 0);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  d.PonPropiedad("perfilDiario", "");
  d.InsertaSQL(bd, 0);
  EXPECT_EQ(pruebasequipos::filas(bd, "demandaACS"),
            (std::vector<std::string>{"79.20000|1.00000|60.00000|15.00000|Demanda_Hor|Ducha's",
                                      "79,20000|1,00000|60,00000|15,00000|1/24|Ducha's"}));
}

TEST_F(DemandaACS, CatalogoPorTipoYSuTitulo) {
  edificio("Unifamiliar", 10.0);
  for (int tipo : {1, 4, 5, -1}) EXPECT_EQ(bddemandaACS::DameInstancia(tipo), nullptr) << tipo;
  for (auto [tipo, nombre] : {std::pair{0, "ListaTablEstandar"}, std::pair{2, "ListaAcrUsuario"},
                              std::pair{3, "ListaPrograma"}}) {
    bddemandaACS* c = bddemandaACS::DameInstancia(tipo);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DameNombre(), nombre);
    EXPECT_EQ(bddemandaACS::DameInstancia(tipo), c);
  }
  bddemandaACS* proyecto = bddemandaACS::DameInstancia(3);
  pruebasequipos::InformeGrabador informe;
  proyecto->ImprimePropiedadesPDF(informe);
  EXPECT_TRUE(informe.lineas.empty());

  const std::string creado = proyecto->CreaHijo("Demanda", demandaACS::kTipo);
  ASSERT_NE(proyecto->BuscaPorNombre(creado), nullptr);
  EXPECT_EQ(proyecto->BuscaPorNombre(creado)->DameTipo(), 'Z');
  EXPECT_NE(proyecto->CreaHijo("Perfil", Perfil_Diario::kTipo), "");
  proyecto->ImprimePropiedadesPDF(informe);
  EXPECT_EQ(informe.lineas, (std::vector<std::string>{"titulo 0|Demandas"}));

  proyecto->Libera();
  bddemandaACS* nuevo = bddemandaACS::DameInstancia(3);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->NumeroHijos(), 0);
}

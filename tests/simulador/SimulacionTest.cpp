// The year of each equipment kind against figures worked by hand from the document's
// nominal values, its factors and the hour's loads and temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "EntornoSimulador.h"
#include "systems/equipment/EQ_ED_UnidadExterior.h"
#include "core/AguaDeRed.h"
#include "simulador/Entradas.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Simulacion.h"

namespace {

using namespace prueba_simulador;
using simulador::kACS;
using simulador::kCalefaccion;
using simulador::kRefrigeracion;

class Simulacion : public ::testing::Test {
 protected:
  simulador::Resultados simula(const std::string& sistemas, const std::string& factores = "") {
    const std::string ruta = std::string(SUITE_TEST_WORK) + "/documento.xml";
    documento_ = leeTexto(documento(sistemas, factores), ruta);
    return simulador::Simula(documento_, clima, zonas);
  }
  void zonaConCargas(const std::map<int, double>& cargas, double resto = 0) {
    simulador::ZonaTarvo z = zona("Z1", resto);
    for (const auto& [h, q] : cargas) z.carga[size_t(h)] = q;
    zonas["Z1"] = z;
  }
  simulador::Clima clima = climaConstante(15);
  std::map<std::string, simulador::ZonaTarvo> zonas;
  simulador::Documento documento_;
};

void cerca(double obtenido, double esperado, const char* que) {
  EXPECT_NEAR(obtenido, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << que;
}

// A hot-water heating system of one 20 kW radiator in Z1 and a 10 kW gas boiler of
// efficiency 0.9 at the given supply temperature, with its factors by role.
std::string sistemaCaldera(const std::string& tImpulsion, const std::string& capT, const std::string& renT,
                           const std::string& renP) {
  return "<SIS_CAL_MULTIZONA_AGUA nombre=\"S_Agua\"><tImpulsion>" + tImpulsion +
         "</tImpulsion><multiplicador>1</multiplicador>"
         "<UT_AguaCaliente nombre=\"UT_Rad\"><zona>\"Z1\"</zona><capNom>20</capNom><dtTermostato>1</dtTermostato>"
         "<multiplicador>1</multiplicador></UT_AguaCaliente>"
         "<EQ_Caldera nombre=\"EQ_Gas\"><capNom>10.00</capNom><renNom>0.90</renNom><ren_FCP_Potencia>\"" + renP +
         "\"</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo><ren_T>\"" + renT + "\"</ren_T><cap_T>\"" +
         capT + "\"</cap_T><tipoEnergia>\"Gas Natural\"</tipoEnergia></EQ_Caldera></SIS_CAL_MULTIZONA_AGUA>";
}

const char* kUnizonaCte =
    "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>1</multiplicador>"
    "<EQ_RendimientoCte nombre=\"EQ_Cte\"><daCal>True</daCal><daRef>True</daRef><renCal>0.90</renCal>"
    "<renRef>2.50</renRef><demandaMinLimCal>1.20</demandaMinLimCal><demandaMinLimRef>1.50</demandaMinLimRef>"
    "<tipoEnergiaRef>\"Electricidad\"</tipoEnergiaRef><tipoEnergiaCal>\"Gas Natural\"</tipoEnergiaCal>"
    "</EQ_RendimientoCte></SIS_UNIZONA>";

TEST_F(Simulacion, RendimientoConstanteDaCargaEntreRendimientoYLosFactoresDelVector) {
  // Every even hour 3 kW of heating, every odd hour 1.5 kW of cooling.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h % 2 ? 1500.0 : -3000.0;
  zonas["Z1"] = z;
  const simulador::Resultados r = simula(kUnizonaCte);
  cerca(r.final[kCalefaccion], 4380 * 3.0 / 0.9, "final CAL");  // 14600 kWh
  cerca(r.final[kRefrigeracion], 4380 * 1.5 / 2.5, "final REF");  // 2628 kWh
  cerca(r.primaria[kCalefaccion], 14600 * 1.011, "primaria CAL");
  cerca(r.primaria[kRefrigeracion], 2628 * 2.603, "primaria REF");
  cerca(r.co2[kCalefaccion], 14600 * 0.204, "CO2 CAL");
  cerca(r.co2[kRefrigeracion], 2628 * 0.649, "CO2 REF");
  cerca(r.finalPorVector.at("Gas Natural")[kCalefaccion], 14600, "gas");
  cerca(r.finalPorVector.at("Electricidad")[kRefrigeracion], 2628, "electricidad");
  cerca(r.finalMensual[1][kCalefaccion], 28 * 12 * 3.0 / 0.9, "febrero");
  ASSERT_EQ(r.sistemas.size(), 1u);
  EXPECT_EQ(r.sistemas[0].horasNoCubiertas[kCalefaccion], 0);
}

TEST_F(Simulacion, CalderaConCurvaDeCargaParcialYDeTemperaturaDeImpulsion) {
  // 10 kW at 70 °C supply: capacity 10 × (1.1 − 0.002 × 70) = 9.6 kW; efficiency
  // 0.9 × 0.925 (table 40 → 1, 80 → 0.9) × (0.8 + 0.2 PLR).
  const std::string factores =
      "<CurvaComportamiento nombre=\"CapT\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>"
      "<numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>T</nombreVI_1><minVI_1>20</minVI_1>"
      "<maxVI_1>90</maxVI_1><coeficientes>\"1.1;-0.002\"</coeficientes><exponentes>\"1\"</exponentes>"
      "</CurvaComportamiento>"
      "<TablaComportamiento nombre=\"RenT\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>ren_T</tipoPropiedad>"
      "<numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>T</nombreVI_1><minVI_1>40</minVI_1>"
      "<maxVI_1>80</maxVI_1><valoresVI_1>\"40;80\"</valoresVI_1><valoresVD>\"1;0.9\"</valoresVD></TablaComportamiento>"
      "<CurvaComportamiento nombre=\"RenP\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>ren_FCP_Potencia"
      "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1>"
      "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1><coeficientes>\"0.8;0.2\"</coeficientes><exponentes>\"1\"</exponentes>"
      "</CurvaComportamiento>";
  const std::string sistema = sistemaCaldera("70", "CapT", "RenT", "RenP");
  zonaConCargas({{100, -4800}, {101, -9600}, {102, -12000}});
  const simulador::Resultados r = simula(sistema, factores);
  // Hour 100: PLR 0.5, efficiency 0.74925; hours 101 and 102: full load, 0.8325.
  // The 2.4 kWh the boiler cannot give in hour 102 go to the substitute system, gas oil
  // at 0.75.
  const double hora100 = 4.8 / (0.9 * 0.925 * 0.9), hora101 = 9.6 / (0.9 * 0.925), sustituto = 2.4 / 0.75;
  const simulador::ResultadoSistema& s = r.sistemas.at(0);
  cerca(s.final[kCalefaccion], 6.406406406406406 + 2 * 11.531531531531531, "final de la caldera");
  cerca(r.final[kCalefaccion], hora100 + 2 * hora101 + sustituto, "final");  // 32.669469 kWh
  cerca(s.demanda[kCalefaccion], 26.4, "demanda");
  cerca(s.entregada[kCalefaccion], 24.0, "entregada");
  cerca(s.noCubierta[kCalefaccion], 2.4, "no cubierta");
  EXPECT_EQ(s.horasNoCubiertas[kCalefaccion], 1);
  cerca(r.co2[kCalefaccion], (hora100 + 2 * hora101) * 0.204 + sustituto * 0.287, "CO2");
  cerca(r.co2Sustitucion[kCalefaccion], sustituto * 0.287, "CO2 del sustituto");
}

TEST_F(Simulacion, BombaDeCalorAireAireEnSuPuntoNominalYFueraDeEl) {
  auto curva = [](const char* nombre, const char* coeficientes, const char* rango) {
    return std::string("<CurvaComportamiento nombre=\"") + nombre +
           "\"><tipoObjeto>EQ_ED_AireAire_BDC</tipoObjeto><tipoPropiedad>x</tipoPropiedad>"
           "<numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>Text</nombreVI_1>" +
           rango + "<coeficientes>\"" + coeficientes + "\"</coeficientes><exponentes>\"1\"</exponentes></CurvaComportamiento>";
  };
  // Each curve is 1 at its rating point: 7 °C outdoors heating, 35 °C cooling; each over
  // the range where its COP or EER stays physical (1.1 to 5.9, 1.6 to 5).
  const char* invierno = "<minVI_1>-10</minVI_1><maxVI_1>20</maxVI_1>";
  const char* verano = "<minVI_1>15</minVI_1><maxVI_1>50</maxVI_1>";
  const std::string factores = curva("CapCal", "0.79;0.03", invierno) + curva("ConCal", "1.14;-0.02", invierno) +
                               curva("CapSen", "1.35;-0.01", verano) + curva("ConRef", "0.3;0.02", verano);
  const std::string sistema =
      "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>1</multiplicador>"
      "<EQ_ED_AireAire_BDC nombre=\"EQ_Bomba\"><capTotRefNom>4</capTotRefNom><capSenRefNom>3</capSenRefNom>"
      "<conRefNom>1.2</conRefNom><capCalNom>5</capCalNom><conCalNom>1.6</conCalNom><vImpulsionNom>1200</vImpulsionNom>"
      "<dtTermostato>1</dtTermostato><capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\""
      "</capTotRef_FCP><capSenRef_T>\"CapSen\"</capSenRef_T><capCal_T>\"CapCal\"</capCal_T><conRef_T>\"ConRef\""
      "</conRef_T><conRef_FCP>\"Sin Definir\"</conRef_FCP><conCal_T>\"ConCal\"</conCal_T><conCal_FCP>\"Sin Definir\""
      "</conCal_FCP></EQ_ED_AireAire_BDC></SIS_UNIZONA>";
  clima.seca[0] = 7, clima.seca[1] = -3, clima.seca[2] = 35, clima.seca[3] = 25;
  zonaConCargas({{0, -2500}, {1, -2500}, {2, 1500}, {3, 1500}});
  const simulador::Resultados r = simula(sistema, factores);
  // Heating: at 7 °C 5 kW, PLR 0.5, 1.6 × 0.5 = 0.8 kWh; at −3 °C 5 × 0.7 = 3.5 kW,
  // input 1.6 × 1.2 × 2.5 / 3.5. Cooling: at 35 °C 3 kW sensible, 1.2 × 0.5 = 0.6 kWh; at
  // 25 °C 3.3 kW, input 1.2 × 0.8 × 1.5 / 3.3.
  cerca(r.final[kCalefaccion], 0.8 + 1.6 * 1.2 * 2.5 / 3.5, "calefacción");  // 2.171428571
  cerca(r.final[kRefrigeracion], 0.6 + 1.2 * 0.8 * 1.5 / 3.3, "refrigeración");  // 1.036363636
  cerca(r.finalPorVector.at("Electricidad")[kCalefaccion], 0.8 + 1.6 * 1.2 * 2.5 / 3.5, "electricidad");
}

TEST_F(Simulacion, EquipoPequenoDejaSinCubrirLoQueNoAlcanza) {
  // Two spaces alike, each with a 2 kW heater: 100 hours asking 3 kW, the rest 1 kW.
  const std::string sistema =
      "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>2</multiplicador>"
      "<EQ_CalefaccionElectrica nombre=\"EQ_Estufa\"><capNom>2</capNom><conNom>2</conNom><con_FCP>\"Sin Definir\""
      "</con_FCP><dtTermostato>1</dtTermostato></EQ_CalefaccionElectrica></SIS_UNIZONA>";
  std::map<int, double> cargas;
  for (int h = 0; h < 100; ++h) cargas[h] = -3000;
  zonaConCargas(cargas, -1000);
  const simulador::Resultados r = simula(sistema);
  const simulador::ResultadoSistema& s = r.sistemas.at(0);
  cerca(s.noCubierta[kCalefaccion], 2 * 100 * 1.0, "no cubierta");
  EXPECT_EQ(s.horasNoCubiertas[kCalefaccion], 100);
  cerca(s.entregada[kCalefaccion], 2 * (100 * 2.0 + 8660 * 1.0), "entregada");
  // Input proportional to output without a part-load factor; the unmet 200 kWh at 0.75.
  cerca(s.final[kCalefaccion], 2 * (100 * 2.0 + 8660 * 2.0 * 0.5), "final de la estufa");
  cerca(r.final[kCalefaccion], 2 * (100 * 2.0 + 8660 * 2.0 * 0.5) + 200 / 0.75, "final");
  EXPECT_EQ(r.final[kRefrigeracion], 0.0);
}

TEST_F(Simulacion, AguaCalienteDelPerfilHorarioConLasPerdidasDelAcumulador) {
  const std::string sistema =
      "<SIS_ACS nombre=\"S_ACS\"><tImpulsion>60</tImpulsion><porcentajeES>30</porcentajeES>"
      "<multiplicador>1</multiplicador><EQ_Acumulador_AC nombre=\"EQ_Deposito\"><Volumen>150</Volumen><UA>1.5</UA>"
      "<tConsignaBaja>60</tConsignaBaja><tConsignaAlta>80</tConsignaAlta><temperaturaEntrada>15</temperaturaEntrada>"
      "<temperaturaAmbiente>20</temperaturaAmbiente></EQ_Acumulador_AC>" +
      std::string(
          "<EQ_RendimientoCte nombre=\"EQ_Cte\"><daCal>True</daCal><daRef>False</daRef><renCal>0.90</renCal>"
          "<demandaMinLimCal>1.20</demandaMinLimCal><demandaMinLimRef>1.50</demandaMinLimRef>"
          "<tipoEnergiaRef>\"Electricidad\"</tipoEnergiaRef><tipoEnergiaCal>\"Gas Natural\"</tipoEnergiaCal>"
          "</EQ_RendimientoCte><DemandaACS nombre=\"dem_Vivienda\"><perfilDiario>Demanda_Hor</perfilDiario>"
          "<conACSDiario>120</conACSDiario><multiplicador>1</multiplicador><TUso>60</TUso><TRed>15</TRed>"
          "</DemandaACS></SIS_ACS>");
  const simulador::Resultados r = simula(sistema);
  // The mains water of a year at 15 °C every hour is 15 °C + 6 °F = 18.333 °C every day
  // (its monthly means do not spread); the document's TRed is not used. 120 L × 365 d ×
  // 4.18 kJ/(kg·K) / 3600 × 41.667 K = 2119.03 kWh, 70 % of it not solar; the tank
  // 1.5 W/K × (70 − 20) K × 8760 h = 657 kWh.
  const double acs = 120 * 365 * 4.18 / 3600 * (60 - (15 + 6 / 1.8)) * 0.7 + 657;
  const simulador::ResultadoSistema& s = r.sistemas.at(0);
  EXPECT_NEAR(s.demanda[kACS], acs, 1e-6);  // 2140.319 kWh
  EXPECT_NEAR(r.temperaturaRedMedia, 15 + 6 / 1.8, 1e-9);
  EXPECT_NEAR(s.perdidasAcumulador, 657, 1e-9);
  EXPECT_NEAR(r.final[kACS], acs / 0.9, 1e-6);
  EXPECT_EQ(r.final[kCalefaccion], 0.0);
}

TEST_F(Simulacion, LasVariablesConNombreSeTomanPorSuNombre) {
  // A boiler's capacity over outdoor and supply temperature, in that order (the role's own
  // order is supply first): levels (0, 40) 1, (10, 40) 1.1, (0, 60) 0.9, (10, 60) 1.0. At
  // 0 °C outdoors and a 60 °C supply the 10 kW boiler gives 9 kW, so 12 kW leave 3 unmet.
  const std::string factores =
      "<TablaComportamiento nombre=\"CapT2\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>cap_T</tipoPropiedad>"
      "<numeroVariablesIndependientes>2</numeroVariablesIndependientes><nombreVI_1>TempExt</nombreVI_1>"
      "<minVI_1>0</minVI_1><maxVI_1>10</maxVI_1><nombreVI_2>Temperatura de impulsión</nombreVI_2>"
      "<minVI_2>40</minVI_2><maxVI_2>60</maxVI_2><valoresVI_1>\"0;10\"</valoresVI_1><valoresVI_2>\"40;60\""
      "</valoresVI_2><valoresVD>\"1;1.1;0.9;1.0\"</valoresVD></TablaComportamiento>";
  const std::string sistema = sistemaCaldera("60", "CapT2", "Sin Definir", "Sin Definir");
  clima.seca[5] = 0;
  zonaConCargas({{5, -12000}});
  const simulador::Resultados r = simula(sistema, factores);
  cerca(r.sistemas.at(0).noCubierta[kCalefaccion], 3.0, "no cubierta");
  cerca(r.sistemas.at(0).final[kCalefaccion], 9.0 / 0.9, "final");
}

TEST(Factores, TablasYCurvasInterpolanSinSalirDeSusNiveles) {
  pugi::xml_document x;
  x.load_string(
      "<F><TablaComportamiento nombre=\"T2\"><numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
      "<valoresVI_1>\"10;20\"</valoresVI_1><valoresVI_2>\"0;10;20\"</valoresVI_2>"
      "<valoresVD>\"1;1.2;0.9;1.1;0.8;1.0\"</valoresVD></TablaComportamiento>"
      "<TablaComportamiento nombre=\"T3\"><numeroVariablesIndependientes>3</numeroVariablesIndependientes>"
      "<valoresVI_1>\"0;1\"</valoresVI_1><valoresVI_2>\"0;1\"</valoresVI_2><valoresVI_3>\"0;1\"</valoresVI_3>"
      "<valoresVD>\"1;1.2;1.4;1.6;1.1;1.3;1.5;1.7\"</valoresVD></TablaComportamiento>"
      "<CurvaComportamiento nombre=\"C2\"><numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
      "<minVI_1>0</minVI_1><maxVI_1>10</maxVI_1><minVI_2>0</minVI_2><maxVI_2>10</maxVI_2>"
      "<coeficientes>\"0.5;0.1;0.02\"</coeficientes><exponentes>\"1/0;1/1\"</exponentes></CurvaComportamiento></F>");
  const simulador::Factor t2 = simulador::Factor::Lee(x.child("F").child("TablaComportamiento"));
  // Values j × N1 + i: (10, 0) 1, (20, 0) 1.2, (10, 10) 0.9, (20, 10) 1.1, ...
  struct Caso {
    double a, b, esperado;
  };
  for (const Caso& c : {Caso{15, 5, 1.05}, Caso{12, 15, 0.89}, Caso{25, 25, 1.0}, Caso{0, -5, 1.0}})
    EXPECT_NEAR(t2.Evalua(std::vector<double>{c.a, c.b}), c.esperado, 1e-12) << c.a << " " << c.b;
  // Values (i1 × N3 + i3) × N2 + i2 of 1 + 0.1 x1 + 0.2 x2 + 0.4 x3.
  const simulador::Factor t3 = simulador::Factor::Lee(x.child("F").child("TablaComportamiento").next_sibling());
  EXPECT_NEAR(t3.Evalua(std::vector<double>{0.5, 0.25, 0.75}), 1.4, 1e-12);
  // 0.5 + 0.1 x1 + 0.02 x1 x2, the variables held to 0..10.
  const simulador::Factor c2 = simulador::Factor::Lee(x.child("F").child("CurvaComportamiento"));
  EXPECT_NEAR(c2.Evalua(std::vector<double>{2, 3}), 0.82, 1e-12);
  EXPECT_NEAR(c2.Evalua(std::vector<double>{20, 3}), 0.5 + 1 + 0.6, 1e-12);
}

TEST(Factores, UnFactorMalFormadoSeRechazaNombrandolo) {
  for (const char* texto :
       {"<CurvaComportamiento nombre=\"C\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
        "<coeficientes>\"1;2;3\"</coeficientes><exponentes>\"1\"</exponentes></CurvaComportamiento>",
        "<TablaComportamiento nombre=\"C\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
        "<valoresVI_1>\"2;1\"</valoresVI_1><valoresVD>\"1;1\"</valoresVD></TablaComportamiento>",
        "<TablaComportamiento nombre=\"C\"><numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
        "<valoresVI_1>\"1;2\"</valoresVI_1><valoresVI_2>\"1;2\"</valoresVI_2><valoresVD>\"1;1;1\"</valoresVD>"
        "</TablaComportamiento>",
        "<TablaComportamiento nombre=\"C\"><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
        "<valoresVI_1>\"1;dos\"</valoresVI_1><valoresVD>\"1;1\"</valoresVD></TablaComportamiento>"}) {
    pugi::xml_document x;
    x.load_string(texto);
    try {
      simulador::Factor::Lee(x.first_child());
      ADD_FAILURE() << texto;
    } catch (const simulador::ErrorSimulacion& e) {
      EXPECT_EQ(e.Elemento(), "factor de corrección \"C\"") << e.what();
    }
  }
}

TEST(AguaDeRed, LaCorrelacionDeBurchYChristensenSobreElAnoClimatico) {
  // January to June at 0 °C, July to December at 20 °C: an annual mean of (0 × 4344 +
  // 20 × 4416) / 8760 = 10.0822 °C = 50.148 °F, monthly means spread by 36 °F. Ratio
  // 0.4 + 0.01 × (50.148 − 44) = 0.46148, lag 35 − 6.148 = 28.852 days: the coldest water
  // on day 15 + 28.852 ≈ 44 (sine −1), the warmest half a period (182.6 days) later,
  // 50.148 + 6 ∓ 0.46148 × 18 °F.
  simulador::Clima c = prueba_simulador::climaConstante(0);
  for (size_t h = 4344; h < c.seca.size(); ++h) c.seca[h] = 20;
  const std::vector<double> red = simulador::TemperaturasRed(c);
  ASSERT_EQ(red.size(), 365u);
  const double media = (20.0 * 4416 / 8760) * 1.8 + 32, razon = 0.4 + 0.01 * (media - 44), retraso = 35 - (media - 44);
  auto celsius = [](double f) { return (f - 32) / 1.8; };
  EXPECT_NEAR(simulador::TemperaturaMedia(c), 20.0 * 4416 / 8760, 1e-12);
  const double fria = celsius(media + 6 - razon * 18), calida = celsius(media + 6 + razon * 18);
  EXPECT_NEAR(*std::min_element(red.begin(), red.end()), fria, 1e-3);
  EXPECT_NEAR(*std::max_element(red.begin(), red.end()), calida, 1e-3);
  const auto diaFrio = std::min_element(red.begin(), red.end()) - red.begin() + 1;
  EXPECT_NEAR(double(diaFrio), 15 + retraso, 1.0);
  // The year's mean mains water: 10.082 °C + 6 °F = 13.416 °C (the sine's year averages
  // out).
  double suma = 0;
  for (double t : red) suma += t;
  EXPECT_NEAR(celsius(media + 6), 13.4155, 1e-3);
  EXPECT_NEAR(suma / 365, 13.4155, 0.01);
}

TEST(AguaDeRed, LaVentanaYElSimuladorLeenElMismoAnoYDanLaMismaAgua) {
  // The systems window reads the packed year's dry-bulb itself (it cannot link the
  // simulator's reader): hour by hour the same year, and the same mean mains water.
  const std::string fichero = std::string(SUITE_DATA_DIR) + "/meteo/zonaD3.bin";
  const simulador::Clima clima = simulador::LeeClima(fichero);
  std::vector<double> seca;
  std::vector<int> mes;
  ASSERT_TRUE(aguadered::LeeSecaEmpaquetada(fichero, seca, mes));
  EXPECT_EQ(seca, clima.seca);
  EXPECT_EQ(mes, clima.mes);
  // The correlation worked here from the year's own means, in °F: the annual mean, the
  // spread of the monthly means, and each day's water averaged over the 365 days.
  double anual = 0;
  std::array<double, 12> mensual{}, horas{};
  for (size_t h = 0; h < clima.seca.size(); ++h) {
    const double f = clima.seca[h] * 1.8 + 32;
    anual += f / double(clima.seca.size());
    mensual[size_t(clima.mes[h] - 1)] += f, horas[size_t(clima.mes[h] - 1)] += 1;
  }
  for (size_t m = 0; m < 12; ++m) mensual[m] /= horas[m];
  const double salto = *std::max_element(mensual.begin(), mensual.end()) - *std::min_element(mensual.begin(), mensual.end());
  const double razon = 0.4 + 0.01 * (anual - 44), retraso = 35 - (anual - 44);
  double media = 0;
  for (int dia = 1; dia <= 365; ++dia) {
    const double grados = 0.986 * (dia - 15 - retraso) - 90;
    const double f = anual + 6 + razon * salto / 2 * std::sin(grados * M_PI / 180);
    media += (f - 32) / 1.8 / 365;
  }
  const std::optional<double> ventana = aguadered::MediaRedDelFichero(fichero);
  ASSERT_TRUE(ventana);
  EXPECT_NEAR(*ventana, media, 1e-9);
  double simulada = 0;
  for (double t : simulador::TemperaturasRed(clima)) simulada += t / 365;
  EXPECT_NEAR(simulada, media, 1e-9);
  // The yearly mean is the annual mean dry-bulb plus 6 °F (the sine's year averages out).
  EXPECT_NEAR(*ventana, simulador::TemperaturaMedia(clima) + 6 / 1.8, 0.02);
  EXPECT_FALSE(aguadered::MediaRedDelFichero(fichero + ".falta"));
}

TEST(Psicrometria, BulboHumedoDeLaZonaAlCincuentaPorCiento) {
  // Psychrometric chart at sea level: 20 °C and 50 % give 13.7 °C wet-bulb; 26.7 °C and
  // 50 % about 19.4 °C (the indoor rating point of DX coils).
  EXPECT_NEAR(simulador::BulboHumedoZona(20.0), 13.7, 0.15);
  EXPECT_NEAR(simulador::BulboHumedoZona(26.7), 19.4, 0.2);
}

}  // namespace

namespace {

using namespace prueba_simulador;
using simulador::kCalefaccion;
using simulador::kRefrigeracion;

// An air-to-air heat pump of COP 3 and EER 3 (heating and cooling at their nominal
// capacity, the given part-load factor on both inputs) in Z1; capacities of whole tenths
// of 3 kW keep the document's figures exact.
std::string bombaUnizona(double capacidad, const std::string& fcp = "Sin Definir", double cop = 3, double eer = 3) {
  char b[3][32];
  std::snprintf(b[0], sizeof b[0], "%.17g", capacidad);
  std::snprintf(b[1], sizeof b[1], "%.17g", capacidad / eer);
  std::snprintf(b[2], sizeof b[2], "%.17g", capacidad / cop);
  const std::string c = b[0], conRef = b[1], conCal = b[2];
  return "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>1"
         "</multiplicador><EQ_ED_AireAire_BDC nombre=\"EQ_Bomba\"><capTotRefNom>" + c + "</capTotRefNom><capSenRefNom>" +
         c + "</capSenRefNom><conRefNom>" + conRef + "</conRefNom><capCalNom>" + c + "</capCalNom><conCalNom>" + conCal +
         "</conCalNom><capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\"</capTotRef_FCP>"
         "<capSenRef_T>\"Sin Definir\"</capSenRef_T><capCal_T>\"Sin Definir\"</capCal_T><conRef_T>\"Sin Definir\""
         "</conRef_T><conRef_FCP>\"" + fcp + "\"</conRef_FCP><conCal_T>\"Sin Definir\"</conCal_T><conCal_FCP>\"" + fcp +
         "\"</conCal_FCP></EQ_ED_AireAire_BDC></SIS_UNIZONA>";
}

// Input 0.2 + 0.8 PLR of the full-load input: a usual part-load curve.
const char* kCurvaFCP =
    "<CurvaComportamiento nombre=\"FCP\"><tipoObjeto>EQ_ED_AireAire_BDC</tipoObjeto><tipoPropiedad>con_FCP"
    "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1>"
    "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1><coeficientes>\"0.2;0.8\"</coeficientes><exponentes>\"1\"</exponentes>"
    "</CurvaComportamiento>";

class LoQuePideElMotor : public ::testing::Test {
 protected:
  simulador::Resultados simula(const std::string& sistemas, const std::string& factores = "") {
    documento_ = leeTexto(documento(sistemas, factores), std::string(SUITE_TEST_WORK) + "/documento_motor.xml");
    return simulador::Simula(documento_, clima, zonas);
  }
  simulador::Clima clima = climaConstante(15);
  std::map<std::string, simulador::ZonaTarvo> zonas;
  simulador::Documento documento_;
};

TEST_F(LoQuePideElMotor, ElRuidoDelBalanceNoEsCargaNiConsume) {
  // Every hour a load of a thousandth of a watt either way, the engine's rounding; 100
  // hours 3 kW of heating and 100 hours 3 kW of cooling on a 6 kW unit (PLR 0.5, input
  // (0.2 + 0.4) × 2 kW = 1.2 kWh an hour).
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h % 2 ? 1e-3 : -1e-3;
  for (int h = 0; h < 100; ++h) z.carga[size_t(h)] = -3000, z.carga[size_t(1000 + h)] = 3000;
  zonas["Z1"] = z;
  const simulador::Resultados r = simula(bombaUnizona(6, "FCP"), kCurvaFCP);
  cerca(r.final[kCalefaccion], 100 * 1.2, "calefacción");
  cerca(r.final[kRefrigeracion], 100 * 1.2, "refrigeración");
  cerca(r.finalMensual[0][kRefrigeracion], 0, "frío de enero");
  cerca(r.demanda[kCalefaccion], 300, "demanda");
}

TEST_F(LoQuePideElMotor, SoloSeSirvenLasHorasQueElMotorCuentaComoDemanda) {
  // 2 kW to add every hour, 1 kW to remove every hour; the engine counts heating in the
  // first 1000 hours and cooling in hours 5000 to 5999 only.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) {
    z.carga[size_t(h)] = h % 2 ? 1000 : -2000;
    z.calefaccion[size_t(h)] = h < 1000;
    z.refrigeracion[size_t(h)] = h >= 5000 && h < 6000;
  }
  zonas["Z1"] = z;
  const simulador::Resultados r = simula(bombaUnizona(6));
  cerca(r.demanda[kCalefaccion], 500 * 2.0, "demanda de calefacción");
  cerca(r.demanda[kRefrigeracion], 500 * 1.0, "demanda de refrigeración");
  cerca(r.sistemas.at(0).entregada[kCalefaccion], 1000, "calefacción entregada");
  cerca(r.final[kCalefaccion], 1000 / 3.0, "calefacción final");
  cerca(r.final[kRefrigeracion], 500 / 3.0, "refrigeración final");
  ASSERT_EQ(r.zonas.size(), 1u);
  cerca(r.zonas[0].entregada[kCalefaccion] + r.zonas[0].noCubierta[kCalefaccion], 1000, "balance de la zona");
}

TEST_F(LoQuePideElMotor, UnaBombaPequenaNuncaCalificaMejorQueLaSuya) {
  // 6 kW of heating every hour of the first half of the year, 6 kW of cooling in the
  // second; the heat pump sized to it (6 kW) and at a tenth of it, same COP and EER.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h < 4380 ? -6000 : 6000;
  zonas["Z1"] = z;
  const simulador::Resultados justa = simula(bombaUnizona(6));
  const simulador::Resultados pequena = simula(bombaUnizona(0.6));
  // Sized: 4380 × 2 kWh of electricity each. Small: 0.6 kW served for 0.2 kWh, 5.4 kW
  // unmet, to gas oil at 0.75 (heating) and electricity at 1.7 (cooling).
  cerca(justa.co2[kCalefaccion], 4380 * 2 * 0.649, "CO2 calefacción, justa");
  cerca(pequena.co2[kCalefaccion], 4380 * (0.2 * 0.649 + 5.4 / 0.75 * 0.287), "CO2 calefacción, pequeña");
  cerca(pequena.co2[kRefrigeracion], 4380 * (0.2 + 5.4 / 1.7) * 0.649, "CO2 refrigeración, pequeña");
  cerca(pequena.noCubierta[kCalefaccion], 4380 * 5.4, "no cubierta");
  for (size_t s : {size_t(kCalefaccion), size_t(kRefrigeracion)}) {
    EXPECT_GT(pequena.co2[s], justa.co2[s]) << s;
    EXPECT_GT(pequena.primaria[s], justa.primaria[s]) << s;
  }
  // 90 % of each service unmet: both said; none for the sized one.
  ASSERT_EQ(pequena.avisos.size(), 2u);
  EXPECT_NE(pequena.avisos[0].find("el 90.0 % de la demanda de calefacción"), std::string::npos)
      << pequena.avisos[0];
  EXPECT_TRUE(justa.avisos.empty());
}

TEST_F(LoQuePideElMotor, ConUnaCurvaDeCargaParcialLaBombaPequenaPagaLoQueGastariaLaSuya) {
  // 4000 hours of 0.6 kW of heating and 100 of 6 kW, then as many of cooling; heat pumps
  // of COP and EER 3 whose input is 0.2 + 0.8 PLR of their full-load input.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < 4100; ++h) z.carga[size_t(h)] = h < 4000 ? -600 : -6000;
  for (int h = 4200; h < 8300; ++h) z.carga[size_t(h)] = h < 8200 ? 600 : 6000;
  zonas["Z1"] = z;
  // Sized (6 kW, 2 kW of input): 4000 h at PLR 0.1, 2 × 0.28 = 0.56 kWh, and 100 h at
  // 2 kWh: 2440 kWh of electricity for 3000 kWh, 1583.56 kg of CO2 and 6351.32 kWh of
  // primary energy a service.
  const simulador::Resultados justa = simula(bombaUnizona(6, "FCP"), kCurvaFCP);
  for (size_t s : {size_t(kCalefaccion), size_t(kRefrigeracion)}) {
    cerca(justa.co2[s], 2440 * 0.649, "CO2 de la justa");
    cerca(justa.primaria[s], 2440 * 2.603, "primaria de la justa");
  }
  EXPECT_EQ(justa.noCubierta[kCalefaccion], 0);
  EXPECT_EQ(justa.sistemas.at(0).escalaDimensionado, 1);
  // Half (3 kW, 1 kW): 4000 h at PLR 0.2, 0.36 kWh, and 100 h at 1 kWh leaving 3 kWh
  // each: 1540 kWh for 2700, 999.46 kg, and 300 kWh unmet. At the substitute's rate
  // (0.287 / 0.75 a kWh of heat) they would add 114.8 kg, 1114.3 in all, less than the
  // sized pump's; the sized pump spends 1583.56 − 999.46 = 584.1 kg more to give them,
  // and that is their charge. A tenth (0.6 kW, 0.2 kW): every hour at full load, 820 kWh
  // for 2460, 532.18 kg, 540 kWh unmet charged 1051.38 kg.
  struct Caso {
    double capacidad, electricidad, noCubierta;
  };
  for (const Caso& c : {Caso{3, 1540, 300}, Caso{0.6, 820, 540}}) {
    SCOPED_TRACE(c.capacidad);
    const simulador::Resultados pequena = simula(bombaUnizona(c.capacidad, "FCP"), kCurvaFCP);
    for (size_t s : {size_t(kCalefaccion), size_t(kRefrigeracion)}) {
      cerca(pequena.noCubierta[s], c.noCubierta, "no cubierta");
      cerca(pequena.co2Sustitucion[s], (2440 - c.electricidad) * 0.649, "CO2 de lo no cubierto");
      cerca(pequena.primariaSustitucion[s], (2440 - c.electricidad) * 2.603, "primaria de lo no cubierto");
      cerca(pequena.co2[s], justa.co2[s], "CO2");
      cerca(pequena.primaria[s], justa.primaria[s], "primaria");
    }
    // Priced by the same pump scaled to the 6 kW peak.
    cerca(pequena.sistemas.at(0).escalaDimensionado, 6 / c.capacidad, "escala");
    // Its final energy is the substitute's own: gas oil at 0.75, electricity at 1.7.
    cerca(pequena.finalSustitucion[kCalefaccion], c.noCubierta / 0.75, "final del sustituto");
    cerca(pequena.finalSustitucion[kRefrigeracion], c.noCubierta / 1.7, "final del sustituto");
  }
}

TEST_F(LoQuePideElMotor, UnEquipoPeorQueElSustitutoCargaLoQueNoCubreASuPropioPrecio) {
  // 6 kW of heating every hour of the first half of the year, 6 kW of cooling in the
  // second, on a heat pump sized to it and on one a tenth of its size; cooling at EER
  // 1.5, heating at the COP of each case. Per kWh of heat the substitute (gas oil at
  // 0.75) takes 1.081 / 0.75 = 1.4413 kWh of primary energy and 0.287 / 0.75 = 0.3827 kg
  // of CO2; the pump 2.603 / COP and 0.649 / COP. Per kWh of cold the substitute (1.7)
  // takes 2.603 / 1.7 and 0.649 / 1.7, the pump (1.5) more: its own rate holds.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h < 4380 ? -6000 : 6000;
  zonas["Z1"] = z;
  struct Caso {
    double cop;
    double primaria, co2;  // per kWh of unmet heat
  };
  // COP 1: the pump is worse on both; 1.7: worse on primary energy (1.5312) only, its
  // CO2 (0.3818) below the substitute's; 3: better on both.
  for (const Caso& c : {Caso{1.0, 2.603, 0.649}, Caso{1.7, 2.603 / 1.7, 0.287 / 0.75}, Caso{3.0, 1.081 / 0.75, 0.287 / 0.75}}) {
    SCOPED_TRACE(c.cop);
    const simulador::Resultados justa = simula(bombaUnizona(6, "Sin Definir", c.cop, 1.5));
    const simulador::Resultados pequena = simula(bombaUnizona(0.6, "Sin Definir", c.cop, 1.5));
    // Served 0.6 kW at the pump's rate, 5.4 kW unmet at the worse one, every hour.
    cerca(pequena.primaria[kCalefaccion], 4380 * (0.6 * 2.603 / c.cop + 5.4 * c.primaria), "primaria de calefacción");
    cerca(pequena.co2[kCalefaccion], 4380 * (0.6 * 0.649 / c.cop + 5.4 * c.co2), "CO2 de calefacción");
    cerca(pequena.primaria[kRefrigeracion], 4380 * 6 * 2.603 / 1.5, "primaria de refrigeración");
    cerca(pequena.co2Sustitucion[kRefrigeracion], 4380 * 5.4 * 0.649 / 1.5, "CO2 del sustituto");
    // The substitute's final energy is its own, on its carrier.
    cerca(pequena.finalSustitucion[kCalefaccion], 4380 * 5.4 / 0.75, "final del sustituto");
    cerca(pequena.finalPorVector.at("Gasoleo")[kCalefaccion], 4380 * 5.4 / 0.75, "gasóleo");
    for (size_t s : {size_t(kCalefaccion), size_t(kRefrigeracion)}) {
      EXPECT_GE(pequena.primaria[s], justa.primaria[s] * (1 - 1e-12)) << s;
      EXPECT_GE(pequena.co2[s], justa.co2[s] * (1 - 1e-12)) << s;
    }
  }
}

TEST_F(LoQuePideElMotor, ElAireExteriorCuentaSiempreQueFuncionaElVentiladorYLoQueNoSeTrataSeCarga) {
  // The engine heats the zone (20 °C) in the first half of the year at 5 °C outdoors and
  // cools it in the second at 30 °C; the zone itself asks 2 kW of heat in its first
  // 1000 hours and 1 kW of cold in the first 1000 of the second half, nothing else. A
  // unit of 4 kW of cooling (EER 3) brings 864 m³/h: 1.2 × 1.005 / 3600 × 864 =
  // 0.28944 kW/K, 4.3416 kW to warm it in each of the 4380 heating hours and 2.8944 kW
  // to cool it in each of the 4380 cooling hours, whether the zone asks or not.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) {
    const bool invierno = h < 4380;
    z.calefaccion[size_t(h)] = invierno;
    z.refrigeracion[size_t(h)] = !invierno;
    clima.seca[size_t(h)] = clima.humeda[size_t(h)] = invierno ? 5 : 30;
    if (h < 1000) z.carga[size_t(h)] = -2000;
    if (h >= 4380 && h < 5380) z.carga[size_t(h)] = 1000;
  }
  zonas["Z1"] = z;
  auto unidad = [](const char* equipo, const char* calor) {
    return std::string("<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>864</vVentilacion>"
                       "<multiplicador>1</multiplicador><") + equipo + " nombre=\"EQ_U\"><capTotRefNom>4</capTotRefNom>"
                       "<capSenRefNom>4</capSenRefNom><conRefNom>1.3333333333333333</conRefNom>" + calor + "</" + equipo +
           "></SIS_UNIZONA>";
  };
  const double aireCal = 4380 * 0.28944 * 15, aireRef = 4380 * 0.28944 * 10;  // 19016.208, 12677.472 kWh
  const simulador::Resultados frio = simula(unidad("EQ_ED_AireAire_SF", ""));
  const simulador::ResultadoSistema& s = frio.sistemas.at(0);
  cerca(s.aireExterior[kCalefaccion], aireCal, "aire exterior de calefacción");
  cerca(s.aireExterior[kRefrigeracion], aireRef, "aire exterior de refrigeración");
  // The unit cannot warm its air: unmet in each heating hour, with the zone's 2000 kWh
  // that no system gives, all at the substitute's 0.75 on gas oil.
  cerca(s.noCubierta[kCalefaccion], aireCal, "aire no tratado");
  EXPECT_EQ(s.horasNoCubiertas[kCalefaccion], 4380);
  cerca(frio.noCubierta[kCalefaccion], aireCal + 2000, "no cubierta");
  cerca(frio.demanda[kCalefaccion], aireCal + 2000, "demanda con el aire");
  cerca(frio.co2[kCalefaccion], (aireCal + 2000) / 0.75 * 0.287, "CO2 de calefacción");
  cerca(frio.final[kRefrigeracion], (aireRef + 1000) / 3, "refrigeración");
  ASSERT_EQ(frio.zonas.size(), 1u);
  for (size_t k : {size_t(kCalefaccion), size_t(kRefrigeracion)})
    cerca(frio.zonas[0].entregada[k] + frio.zonas[0].noCubierta[k], k == 0 ? 2000 : 1000, "balance de la zona");

  // The heat pump of the same cooling and 8 kW of heating at COP 3 warms the air itself;
  // the cooling-only unit never rates better than it.
  const simulador::Resultados bomba = simula(unidad(
      "EQ_ED_AireAire_BDC", "<capCalNom>8</capCalNom><conCalNom>2.6666666666666665</conCalNom>"));
  cerca(bomba.noCubierta[kCalefaccion], 0, "no cubierta de la bomba");
  cerca(bomba.final[kCalefaccion], (aireCal + 2000) / 3, "calefacción de la bomba");
  for (size_t k : {size_t(kCalefaccion), size_t(kRefrigeracion)}) {
    EXPECT_GE(frio.co2[k], bomba.co2[k]) << k;
    EXPECT_GE(frio.primaria[k], bomba.primaria[k]) << k;
  }
}

TEST_F(LoQuePideElMotor, UnServicioQueNingunSistemaDaSeCargaAlSustituto) {
  // A cooling-only unit in a zone that asks 2 kW of heating every hour of the first
  // 1000 and 1 kW of cooling in the rest: the heating is unmet whole, and charged.
  simulador::ZonaTarvo z = zona("Z1", 0);
  for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h < 1000 ? -2000 : 1000;
  zonas["Z1"] = z;
  const std::string sf =
      "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>1</multiplicador>"
      "<EQ_ED_AireAire_SF nombre=\"EQ_Frio\"><capTotRefNom>4</capTotRefNom><capSenRefNom>3</capSenRefNom>"
      "<conRefNom>1</conRefNom><capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\""
      "</capTotRef_FCP><capSenRef_T>\"Sin Definir\"</capSenRef_T><conRef_T>\"Sin Definir\"</conRef_T>"
      "<conRef_FCP>\"Sin Definir\"</conRef_FCP></EQ_ED_AireAire_SF></SIS_UNIZONA>";
  const simulador::Resultados r = simula(sf);
  cerca(r.demanda[kCalefaccion], 2000, "demanda");
  cerca(r.sinSistema[kCalefaccion], 2000, "sin sistema");
  cerca(r.noCubierta[kCalefaccion], 2000, "no cubierta");
  cerca(r.finalSustitucion[kCalefaccion], 2000 / 0.75, "final del sustituto");
  cerca(r.co2[kCalefaccion], 2000 / 0.75 * 0.287, "CO2 calefacción");
  cerca(r.finalPorVector.at("Gasoleo")[kCalefaccion], 2000 / 0.75, "gasóleo");
  cerca(r.finalMensual[0][kCalefaccion], 744 * 2 / 0.75, "enero");
  cerca(r.final[kRefrigeracion], 7760 * 1.0 / 3, "refrigeración");
  ASSERT_EQ(r.zonas.size(), 1u);
  cerca(r.zonas[0].noCubierta[kCalefaccion], 2000, "no cubierta en la zona");
}

TEST_F(LoQuePideElMotor, EntregadaMasNoCubiertaEsLaDemandaDeCadaZona) {
  // Two zones on a multizone water system (radiators of 1.5 and 3 kW, a 3 kW boiler),
  // each also with an electric heater of 0.5 kW after it: 2 kW and 3 kW every hour.
  simulador::ZonaTarvo a = zona("Z1", -2000), b = zona("Z2", -3000);
  zonas["Z1"] = a;
  zonas["Z2"] = b;
  auto estufa = [](const char* nombre, const char* z) {
    return std::string("<SIS_UNIZONA nombre=\"") + nombre + "\"><zona>\"" + z +
           "\"</zona><vVentilacion>0</vVentilacion><multiplicador>1</multiplicador>"
           "<EQ_CalefaccionElectrica nombre=\"EQ_E\"><capNom>0.5</capNom><conNom>0.5</conNom><con_FCP>\"Sin "
           "Definir\"</con_FCP></EQ_CalefaccionElectrica></SIS_UNIZONA>";
  };
  const std::string agua =
      "<SIS_CAL_MULTIZONA_AGUA nombre=\"S_Agua\"><tImpulsion>60</tImpulsion><multiplicador>1</multiplicador>"
      "<UT_AguaCaliente nombre=\"R1\"><zona>\"Z1\"</zona><capNom>1.5</capNom><multiplicador>1</multiplicador>"
      "</UT_AguaCaliente><UT_AguaCaliente nombre=\"R2\"><zona>\"Z2\"</zona><capNom>3</capNom><multiplicador>1"
      "</multiplicador></UT_AguaCaliente><EQ_Caldera nombre=\"EQ_Gas\"><capNom>3</capNom><renNom>0.9</renNom>"
      "<ren_FCP_Potencia>\"Sin Definir\"</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo>"
      "<ren_T>\"Sin Definir\"</ren_T><cap_T>\"Sin Definir\"</cap_T><tipoEnergia>\"Gas Natural\"</tipoEnergia>"
      "</EQ_Caldera></SIS_CAL_MULTIZONA_AGUA>";
  const simulador::Resultados r = simula(agua + estufa("S_E1", "Z1") + estufa("S_E2", "Z2"));
  // The radiators take 1.5 and 3 kW, the boiler gives 3 of 4.5: each zone gets 2/3 of
  // what its radiator took. The heaters take what the radiators left: 0.5 kW in Z1,
  // nothing in Z2.
  ASSERT_EQ(r.zonas.size(), 2u);
  const double pedida[2] = {2, 3}, entregada[2] = {1.5 * 2 / 3 + 0.5, 3 * 2 / 3.0};
  for (size_t k = 0; k < 2; ++k) {
    const simulador::ResultadoZona& z = r.zonas[k];
    SCOPED_TRACE(z.nombre);
    cerca(z.demanda[kCalefaccion], 8760 * pedida[k], "demanda");
    cerca(z.entregada[kCalefaccion], 8760 * entregada[k], "entregada");
    cerca(z.entregada[kCalefaccion] + z.noCubierta[kCalefaccion], z.demanda[kCalefaccion], "balance");
  }
  cerca(r.noCubierta[kCalefaccion], 8760 * (5 - 3 - 0.5), "no cubierta de todo el edificio");
}

TEST_F(LoQuePideElMotor, LaUnidadExteriorEnfriaConSuCapacidadSensible) {
  // The outdoor unit of 5 kW in total serves one indoor unit rated 3 kW in total, 2 kW
  // sensible; the room asks 3 kW of cooling every hour.
  zonas["Z1"] = zona("Z1", 3000);
  auto sistema = [](const std::string& sensible) {
    return "<SIS_MULTIZONA_ED nombre=\"S_ED\"><multiplicador>1</multiplicador><UT_ED_UnidadInterior nombre=\"UI\">"
           "<zona>\"Z1\"</zona><capTotRefNom>3</capTotRefNom><capSenRefNom>2</capSenRefNom><capCalNom>3</capCalNom>"
           "<vImpulsionNom>600</vImpulsionNom><multiplicador>1</multiplicador></UT_ED_UnidadInterior>"
           "<EQ_ED_UnidadExterior nombre=\"EQ_Ext\"><capTotRefNom>5</capTotRefNom>" + sensible +
           "<conRefNom>2</conRefNom><capCalNom>5</capCalNom><conCalNom>2</conCalNom><conRef_T>\"Sin Definir\""
           "</conRef_T><conRef_FCP>\"Sin Definir\"</conRef_FCP><conCal_T>\"Sin Definir\"</conCal_T><conCal_FCP>\"Sin "
           "Definir\"</conCal_FCP><capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\""
           "</capTotRef_FCP><capSenRef_T>\"Sin Definir\"</capSenRef_T><capCal_T>\"Sin Definir\"</capCal_T>"
           "</EQ_ED_UnidadExterior></SIS_MULTIZONA_ED>";
  };
  struct Caso {
    const char* sensible;
    double capacidad;  // kW sensible of the outdoor unit
  };
  // Its own sensible rating, or without one its indoor unit's sensible share (2/3).
  for (const Caso& c : {Caso{"<capSenRefNom>3.5</capSenRefNom>", 3.5}, Caso{"", 5 * 2 / 3.0}}) {
    SCOPED_TRACE(c.sensible);
    const simulador::Resultados r = simula(sistema(c.sensible));
    // The indoor unit passes its 2 kW sensible; the outdoor unit gives them at PLR 2 / cap.
    cerca(r.final[kRefrigeracion], 8760 * (2 * 2 / c.capacidad + 1 / 1.7), "final");
    cerca(r.noCubierta[kRefrigeracion], 8760 * 1.0, "no cubierta");
  }

  // The unit as the systems window keeps it, written into the simulator's document by its
  // own writer: its sensible rating of 3.5 kW reaches the simulation.
  EQ_ED_UnidadExterior modelo("Ext");
  for (const auto& [clave, valor] : {std::pair{"capTotRefNom", "5"}, std::pair{"capSenRefNom", "3.5"},
                                     std::pair{"conRefNom", "2"}, std::pair{"capCalNom", "5"},
                                     std::pair{"conCalNom", "2"}})
    modelo.PonPropiedad(clave, valor);
  pugi::xml_document d;
  pugi::xml_node padre = d.append_child("S");
  modelo.EscribeXMLNodo(padre, true);
  std::ostringstream escrito;
  padre.first_child().print(escrito, "", pugi::format_raw);
  std::string documento = sistema("");
  const size_t desde = documento.find("<EQ_ED_UnidadExterior"), hasta = documento.find("</SIS_MULTIZONA_ED>");
  documento.replace(desde, hasta - desde, escrito.str());
  ASSERT_NE(documento.find("<capSenRefNom>3.5</capSenRefNom><conRefNom>"), std::string::npos) << documento;
  const simulador::Resultados r = simula(documento);
  cerca(r.final[kRefrigeracion], 8760 * (2 * 2 / 3.5 + 1 / 1.7), "final del modelo");
  cerca(r.noCubierta[kRefrigeracion], 8760 * 1.0, "no cubierta del modelo");
}

TEST_F(LoQuePideElMotor, ElAireExteriorDelSistemaEsSuCargaYAlDoblarloSeDobla) {
  // 2 kW of heating every hour at 20 °C in the zone and 15 °C outdoors, heated at 0.9;
  // the system's outdoor air is warmed by 5 K: 1.2 × 1.005 / 3600 × V × 5 kW. Only the
  // engine's heating hours count (the first 4000).
  simulador::ZonaTarvo z = zona("Z1", -2000);
  for (int h = 4000; h < simulador::kHoras; ++h) z.calefaccion[size_t(h)] = 0;
  zonas["Z1"] = z;
  auto conAire = [](const char* caudal) {
    std::string s = kUnizonaCte;
    const std::string cero = "<vVentilacion>0</vVentilacion>";
    return s.replace(s.find(cero), cero.size(), std::string("<vVentilacion>") + caudal + "</vVentilacion>");
  };
  const double k = 1.2 * 1.005 / 3600 * 5;
  double antes = 0;
  for (const auto& [caudal, v] : {std::pair{"864", 864.0}, std::pair{"1728", 1728.0}}) {
    SCOPED_TRACE(caudal);
    const simulador::Resultados r = simula(conAire(caudal));
    cerca(r.aireExterior[kCalefaccion], 4000 * k * v, "aire exterior");
    cerca(r.sistemas.at(0).aireExterior[kCalefaccion], 4000 * k * v, "aire exterior del sistema");
    cerca(r.demanda[kCalefaccion], 4000 * (2 + k * v), "demanda");
    cerca(r.final[kCalefaccion], 4000 * (2 + k * v) / 0.9, "final");
    // The zone's own balance is the engine's demand still.
    cerca(r.zonas.at(0).demanda[kCalefaccion], 4000 * 2, "demanda de la zona");
    if (antes > 0) cerca(r.final[kCalefaccion] - antes, 4000 * k * 864 / 0.9, "lo que mueve doblarlo");
    antes = r.final[kCalefaccion];
  }
}

TEST_F(LoQuePideElMotor, UnaCalderaConLosDosFactoresDeCargaParcialPagaUnaVez) {
  // Both part-load roles name the same curve 0.8 + 0.2 PLR; at PLR 0.5 the efficiency is
  // 0.9 × 0.9, not 0.9 × 0.9².
  const std::string factores =
      "<CurvaComportamiento nombre=\"RenP\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>ren_FCP_Potencia"
      "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1>"
      "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1><coeficientes>\"0.8;0.2\"</coeficientes><exponentes>\"1\"</exponentes>"
      "</CurvaComportamiento>";
  std::string sistema = sistemaCaldera("60", "Sin Definir", "Sin Definir", "RenP");
  const std::string sin = "<ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo>";
  sistema.replace(sistema.find(sin), sin.size(), "<ren_FCP_Tiempo>\"RenP\"</ren_FCP_Tiempo>");
  zonas["Z1"] = zona("Z1", -5000);
  const simulador::Resultados r = simula(sistema, factores);
  cerca(r.final[kCalefaccion], 8760 * 5 / (0.9 * 0.9), "final");
}

// A ducted system bringing 100 m³/h of outdoor air to two zones in the share of their
// supply air (300 m³/h each): Z1, its control zone, at 24 °C and Z2 at 16 °C, each asking
// 1 kW of heating every hour with 10 °C outdoors, heated at 1 on electricity.
std::string conducto(const std::string& eficiencia) {
  auto unidad = [](const char* nombre, const char* zona) {
    return std::string("<UT_ImpulsionAire nombre=\"") + nombre + "\"><zona>\"" + zona +
           "\"</zona><vImpulsionNom>300</vImpulsionNom><multiplicador>1</multiplicador></UT_ImpulsionAire>";
  };
  return "<SIS_MULTIZONA_CD2 nombre=\"CD2\"><multiplicador>1</multiplicador><vVentilacion>100</vVentilacion>"
         "<zonaControl>\"Z1\"</zonaControl><recuperacionCalor>\"Rotativo\"</recuperacionCalor><eficienciaRecuperador>" +
         eficiencia + "</eficienciaRecuperador><enfriamientoGratuito>\"No tiene\"</enfriamientoGratuito>" +
         unidad("UT_A", "Z1") + unidad("UT_B", "Z2") +
         "<EQ_RendimientoCte nombre=\"EQ_Cte\"><daCal>True</daCal><daRef>False</daRef><renCal>1</renCal>"
         "<tipoEnergiaRef>\"Electricidad\"</tipoEnergiaRef><tipoEnergiaCal>\"Electricidad\"</tipoEnergiaCal>"
         "</EQ_RendimientoCte></SIS_MULTIZONA_CD2>";
}

// The recovery takes at most its effectiveness times the hour's own outdoor-air load:
// 1.2 × 1.005 / 3600 × (50 × (24 − 10) + 50 × (16 − 10)) kW, never the control zone's
// 14 K over the whole 100 m³/h, which would take 0.95 × 1400 / 1000 of the air's load
// and some of the zones' own heating. What it recovers is delivered by it, inside the
// system's balance; above 0.95 it is refused naming the bound.
TEST_F(LoQuePideElMotor, ElRecuperadorRecuperaComoMuchoSuEficienciaPorLaCargaDelAire) {
  clima = climaConstante(10);
  zonas["Z1"] = zona("Z1", -1000);
  zonas["Z2"] = zona("Z2", -1000);
  zonas["Z1"].temperatura.assign(simulador::kHoras, 24.0);
  zonas["Z2"].temperatura.assign(simulador::kHoras, 16.0);
  const double aire = 1.2 * 1.005 / 3600 * 1000;  // 0.335 kW an hour
  const simulador::Resultados r = simula(conducto("0.95"));
  const simulador::ResultadoSistema& s = r.sistemas.at(0);
  cerca(s.aireExterior[kCalefaccion], 8760 * aire, "aire exterior");
  cerca(s.recuperada[kCalefaccion], 8760 * 0.95 * aire, "recuperada");
  cerca(s.entregada[kCalefaccion], 8760 * (2 + 0.05 * aire), "entregada por el equipo");
  cerca(s.final[kCalefaccion], 8760 * (2 + 0.05 * aire), "final");
  cerca(s.entregada[kCalefaccion] + s.recuperada[kCalefaccion] + s.noCubierta[kCalefaccion], s.demanda[kCalefaccion],
        "balance del sistema");
  cerca(s.noCubierta[kCalefaccion], 0, "no cubierta");
  for (const simulador::ResultadoZona& z : r.zonas)
    cerca(z.entregada[kCalefaccion] + z.noCubierta[kCalefaccion], z.demanda[kCalefaccion], z.nombre.c_str());
  for (const char* eficiencia : {"0.99", "1"}) {
    try {
      simula(conducto(eficiencia));
      ADD_FAILURE() << eficiencia;
    } catch (const simulador::ErrorSimulacion& e) {
      EXPECT_EQ(std::string(e.what()), std::string("sistema \"CD2\": eficienciaRecuperador = ") + eficiencia +
                                           ": la eficiencia del recuperador va de 0 a 0.95 (la de los mejores "
                                           "recuperadores en contracorriente)");
    }
  }
}

}  // namespace

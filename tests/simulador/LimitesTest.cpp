// A document whose figures leave their physical range anywhere the equipment works is
// refused before anything is simulated, naming the element, the factor and the
// condition.
#include <gtest/gtest.h>

#include <algorithm>

#include "EntornoSimulador.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Simulacion.h"

namespace {

using namespace prueba_simulador;

std::string cambia(std::string texto, const std::string& de, const std::string& a) {
  const size_t i = texto.find(de);
  EXPECT_NE(i, std::string::npos) << de;
  if (i != std::string::npos) texto.replace(i, de.size(), a);
  return texto;
}

// A curve of one variable named for what it is, with its range and coefficients (the
// constant first, then the first power, the second ...).
std::string curva(const std::string& nombre, const std::string& propiedad, const std::string& variable,
                  const std::string& minimo, const std::string& maximo, const std::string& coeficientes) {
  std::string exponentes;
  for (size_t t = 0, n = size_t(std::count(coeficientes.begin(), coeficientes.end(), ';')); t < n; ++t)
    exponentes += (t ? ";" : "") + std::to_string(t + 1);
  return "<CurvaComportamiento nombre=\"" + nombre + "\"><tipoPropiedad>" + propiedad +
         "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>" + variable +
         "</nombreVI_1><minVI_1>" + minimo + "</minVI_1><maxVI_1>" + maximo + "</maxVI_1><coeficientes>\"" +
         coeficientes + "\"</coeficientes><exponentes>\"" + exponentes + "\"</exponentes></CurvaComportamiento>";
}

// A heat pump of 5 kW heating on 1.6 kW (COP 3.125) and 3 kW of cooling on 1.2 kW, with
// the factors its heating roles name.
std::string bomba(const std::string& capCal, const std::string& conCal, const std::string& conCalFCP) {
  return "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>600</vVentilacion><multiplicador>1"
         "</multiplicador><EQ_ED_AireAire_BDC nombre=\"EQ_Bomba\"><capTotRefNom>4</capTotRefNom><capSenRefNom>3"
         "</capSenRefNom><conRefNom>1.2</conRefNom><capCalNom>5</capCalNom><conCalNom>1.6</conCalNom><capCal_T>\"" +
         capCal + "\"</capCal_T><conCal_T>\"" + conCal + "\"</conCal_T><conCal_FCP>\"" + conCalFCP +
         "\"</conCal_FCP></EQ_ED_AireAire_BDC></SIS_UNIZONA>";
}

// A gas boiler of 10 kW at 0.9 whose efficiency the factor corrects against the supply
// water.
std::string caldera(const std::string& renT) {
  return "<SIS_CAL_MULTIZONA_AGUA nombre=\"S_Agua\"><tImpulsion>70</tImpulsion><multiplicador>1</multiplicador>"
         "<UT_AguaCaliente nombre=\"UT_Rad\"><zona>\"Z1\"</zona><capNom>20</capNom><multiplicador>1</multiplicador>"
         "</UT_AguaCaliente><EQ_Caldera nombre=\"EQ_Gas\"><capNom>10</capNom><renNom>0.90</renNom><ren_T>\"" + renT +
         "\"</ren_T><tipoEnergia>\"Gas Natural\"</tipoEnergia></EQ_Caldera></SIS_CAL_MULTIZONA_AGUA>";
}

TEST(Limites, CadaFiguraFueraDeSuRangoFisicoSeRechazaNombrandoFactorEquipoYCondicion) {
  const std::string sd = "Sin Definir";
  // Heating capacity 1 + 0.02 (T − 7), input 1 − 0.01 (T − 7): within −10 to 20 °C a COP
  // of 3.125 × 1.26 / 0.87 = 4.53 at most.
  const std::string capBuena = curva("CapCal", "capCal_T", "Text", "-10", "20", "0.86;0.02");
  const std::string conBuena = curva("ConCal", "conCal_T", "Text", "-10", "20", "1.07;-0.01");
  struct Caso {
    const char* que;
    std::string sistemas, factores;
    const char* motivo;
  };
  const Caso casos[] = {
      // A capacity curve that reaches 1e30: the heat of 5e30 kW on 1.6 kW is free.
      {"capacidad enorme", bomba("Enorme", sd, sd), curva("Enorme", "capCal_T", "Text", "-10", "20", "1e30"),
       "equipo \"Bomba\" del sistema \"Sala\": con los factores de corrección \"Enorme\" (capCal_T), el COP da "
       "3.125e+30, y no puede ser mayor que 10 con -10 °C exteriores y al 1 % de su capacidad"},
      // An input that falls to 0.28 of its rating at 20 °C: on the 3 K steps of the range a
      // COP of 3.125 × 1.2 / 0.343 = 10.93 at 17 °C.
      {"consumo que se anula", bomba("CapCal", "Gratis", sd),
       capBuena + curva("Gratis", "conCal_T", "Text", "-10", "20", "0.7;-0.021"),
       "el COP da 10.93, y no puede ser mayor que 10 con 17 °C exteriores"},
      // Input as the square of the part load: at 1 % of its capacity a COP of 312.5.
      {"carga parcial gratis", bomba(sd, sd, "Cuadrado"), curva("Cuadrado", "conCal_FCP", "FCP", "0", "1", "0;0;1"),
       "\"Cuadrado\" (conCal_FCP), el COP da 312.5, y no puede ser mayor que 10 al 1 % de su capacidad"},
      // The input 0.728272 − 0.2424 T + 0.0202 T² = 0.0202 (T − 6)² + 0.001072 over −30 to
      // 50 °C: at the even levels (2 and 10 °C) a COP of 3.125 / 0.324272 = 9.64, at its
      // minimum, 6 °C, 3.125 / 0.001072 = 2915.
      {"calor gratis entre los puntos de la curva", bomba(sd, "Valle", sd),
       curva("Valle", "conCal_T", "Text", "-30", "50", "0.728272;-0.2424;0.0202"),
       "\"Valle\" (conCal_T), el COP da 2915, y no puede ser mayor que 10 con 6 °C exteriores y al 1 % de su capacidad"},
      // A table whose input falls to 0.001 at its level of 10 °C, between the even levels
      // of 8 and 11 °C where it is 1: a COP of 3125 there.
      {"calor gratis en un nivel de la tabla", bomba(sd, "Pozo", sd),
       "<TablaComportamiento nombre=\"Pozo\"><tipoPropiedad>conCal_T</tipoPropiedad><numeroVariablesIndependientes>1"
       "</numeroVariablesIndependientes><nombreVI_1>Text</nombreVI_1><valoresVI_1>\"-10;9.9;10;10.1;20\"</valoresVI_1>"
       "<valoresVD>\"1;1;0.001;1;1\"</valoresVD></TablaComportamiento>",
       "el COP da 3125, y no puede ser mayor que 10 con 10 °C exteriores"},
      {"límites cruzados", bomba("CapCal", "Cruzada", sd),
       capBuena + curva("Cruzada", "conCal_T", "Text", "20", "-10", "1.07;-0.01"),
       "el factor de corrección \"Cruzada\" de conCal_T tiene minVI_1 = 20 mayor que maxVI_1 = -10"},
      {"capacidad con la curva de carga parcial", bomba("ConP", "ConCal", "ConP"),
       conBuena + curva("ConP", "conCal_FCP", "FCP", "0", "1", "0.2;0.8"),
       "el factor de corrección \"ConP\" de capCal_T es de la propiedad conCal_FCP, y capCal_T corrige con las "
       "temperaturas"},
      // Boiler efficiency 0.9 × (0.8 + 0.006 T) over supply water of 40 to 90 °C: 1.098 at
      // 70 °C, 1.125 at 75 °C, above 1.10 on net calorific value.
      {"caldera por encima del poder calorífico", caldera("RenT"),
       curva("RenT", "ren_T", "Timp", "40", "90", "0.8;0.006"),
       "equipo \"Gas\" del sistema \"Agua\": con los factores de corrección \"RenT\" (ren_T), el rendimiento da "
       "1.125, y no puede ser mayor que 1.1 con 75 °C de impulsión y al 1 % de su capacidad"},
      {"CO2 absurdo", bomba(sd, sd, sd), "",
       "tipo de energía \"Gasoleo\": conversionEmisionesCO2 = 28.7: no puede ser mayor que 2 kg/kWh"},
      {"caudal absurdo", cambia(bomba(sd, sd, sd), "<vVentilacion>600<", "<vVentilacion>6e9<"), "",
       "sistema \"Sala\": vVentilacion = 6e+09: no puede ser mayor que 1e+06 m³/h"},
      {"consumo absurdo", cambia(bomba(sd, sd, sd), "<conRefNom>1.2<", "<conRefNom>1.2e12<"), "",
       "conRefNom = 1.2e+12: no puede ser mayor que 1e+05 kW"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::string texto = documento(c.sistemas, c.factores);
    if (std::string(c.que) == "CO2 absurdo")
      texto = cambia(texto, "<conversionEmisionesCO2>0.287<", "<conversionEmisionesCO2>28.7<");
    try {
      leeTexto(texto, std::string(SUITE_TEST_WORK) + "/limites.xml");
      ADD_FAILURE() << "aceptado";
    } catch (const simulador::ErrorSimulacion& e) {
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
  }
  // The same pump with curves that stay physical over their whole range is accepted.
  EXPECT_NO_THROW(leeTexto(documento(bomba("CapCal", "ConCal", sd), capBuena + conBuena),
                           std::string(SUITE_TEST_WORK) + "/limites.xml"));
}

// A factor beyond its bound in an hour of the year stops the year there, whatever let it
// through: the pump's input curve changed to the one with free heat at 6 °C once the
// document was read, and the zone asking 2.5 kW on 15 January at 7 h at 6 °C outdoors.
TEST(Limites, UnaHoraMasAllaDelLimiteParaLaSimulacion) {
  const std::string sd = "Sin Definir";
  simulador::Documento d =
      leeTexto(documento(cambia(bomba(sd, "ConCal", sd), "<vVentilacion>600<", "<vVentilacion>0<"),
                         curva("ConCal", "conCal_T", "Text", "-10", "20", "1.07;-0.01")),
               std::string(SUITE_TEST_WORK) + "/limites_hora.xml");
  pugi::xml_document x;
  ASSERT_TRUE(x.load_string(curva("ConCal", "conCal_T", "Text", "-30", "50", "0.728272;-0.2424;0.0202").c_str()));
  d.factores.at("ConCal") = simulador::Factor::Lee(x.first_child());
  simulador::Clima clima = climaConstante(15);
  const int hora = 14 * 24 + 7;
  clima.seca[size_t(hora)] = 6;
  std::map<std::string, simulador::ZonaTarvo> zonas{{"Z1", zona("Z1", 0)}};
  zonas["Z1"].carga[size_t(hora)] = -2500;
  zonas["Z1"].calefaccion.assign(simulador::kHoras, 0);
  zonas["Z1"].calefaccion[size_t(hora)] = 1;
  try {
    simulador::Simula(d, clima, zonas);
    ADD_FAILURE() << "simulado";
  } catch (const simulador::ErrorSimulacion& e) {
    EXPECT_EQ(std::string(e.what()),
              "equipo \"Bomba\" del sistema \"Sala\": con los factores de corrección \"ConCal\" (conCal_T), el COP da "
              "2915, y no puede ser mayor que 10, el 15 de enero a las 7 h (hora 344 del año), con 6 °C exteriores y "
              "al 50 % de su capacidad");
  }
}

// A constant-efficiency machine cooling 1.5 kW every hour on the given carrier at the
// given EER.
std::string frioCte(const std::string& vector, const std::string& eer) {
  return "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Z1\"</zona><vVentilacion>0</vVentilacion><multiplicador>1"
         "</multiplicador><EQ_RendimientoCte nombre=\"EQ_Cte\"><daCal>False</daCal><daRef>True</daRef><renRef>" +
         eer + "</renRef><tipoEnergiaRef>\"" + vector + "\"</tipoEnergiaRef><tipoEnergiaCal>\"Electricidad\""
         "</tipoEnergiaCal></EQ_RendimientoCte></SIS_UNIZONA>";
}

// No heat-driven machine cools at 3: on a fuel the EER is held to 2, at the read and in
// every hour; on electricity 3 is a heat pump's. A bound is compared with a relative
// tolerance, so the stated maximum itself calculates.
TEST(Limites, LaEficienciaDeFrioSegunSuVectorYElMaximoMismoCalcula) {
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/vector.xml";
  try {
    leeTexto(documento(frioCte("Gas Natural", "3")), ruta);
    ADD_FAILURE() << "aceptado";
  } catch (const simulador::ErrorSimulacion& e) {
    EXPECT_EQ(std::string(e.what()),
              "equipo \"Cte\" del sistema \"Sala\": renRef = 3: con tipoEnergiaRef \"Gas Natural\" no puede ser mayor "
              "que 2 (una máquina de frío que no es eléctrica es de absorción)");
  }
  std::map<std::string, simulador::ZonaTarvo> zonas{{"Z1", zona("Z1", 1500)}};
  const simulador::Clima clima = climaConstante(30);
  // 8760 h × 1.5 kWh over 2 of gas, over 3 of electricity.
  for (const auto& [vector, eer] : {std::pair{"Gas Natural", 2.0}, std::pair{"Electricidad", 3.0}}) {
    const simulador::Resultados r =
        simulador::Simula(leeTexto(documento(frioCte(vector, eer == 2 ? "2.0" : "3")), ruta), clima, zonas);
    EXPECT_NEAR(r.finalPorVector.at(vector)[simulador::kRefrigeracion], 8760 * 1.5 / eer, 1e-6) << vector;
  }
  // Whatever let the document through, the hour stops the year.
  simulador::Documento d = leeTexto(documento(frioCte("Gas Natural", "2")), ruta);
  d.sistemas.at(0).equipos.at(0).valores.Pon("renRef", "3");
  try {
    simulador::Simula(d, clima, zonas);
    ADD_FAILURE() << "simulado";
  } catch (const simulador::ErrorSimulacion& e) {
    EXPECT_NE(std::string(e.what()).find("equipo \"Cte\" del sistema \"Sala\": sin factores de corrección, el EER da 3, "
                                         "y no puede ser mayor que 2, el 1 de enero a las 0 h (hora 1 del año)"),
              std::string::npos)
        << e.what();
  }
  // The boiler at its stated maximum, 1.10, and just under it: 10 kW asked every hour.
  for (const char* ren : {"1.10", "1.1", "1.099"}) {
    SCOPED_TRACE(ren);
    const std::string sistema = cambia(caldera("Sin Definir"), "<renNom>0.90<", std::string("<renNom>") + ren + "<");
    std::map<std::string, simulador::ZonaTarvo> calor{{"Z1", zona("Z1", -10000)}};
    const simulador::Resultados r = simulador::Simula(leeTexto(documento(sistema), ruta), climaConstante(5), calor);
    EXPECT_NEAR(r.finalPorVector.at("Gas Natural")[simulador::kCalefaccion], 8760 * 10 / std::stod(ren), 1e-6);
  }
}

}  // namespace

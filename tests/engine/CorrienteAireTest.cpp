/*
 * Checks the moist-air stream against psychrometric relations: saturation pressure, the setters
 * that fix a state from a pair of properties, and the free functions that mix, cool, heat and
 * compare streams. A stream is given its state first and its mass flow afterwards, because
 * volumetric flows are converted with the density of that state. Properties are read back through
 * dame by a short code, and the processes combine whole streams. Invalid input ends the run with a
 * code and message, which EXPECT_TERMINA checks.
 */
#include "engine/CorrienteAire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "TerminaMotor.h"
#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "platform/Ficheros.h"

namespace {

using namespace motor;

// Humidity ratio of saturated air at temperature t and total pressure p, worked out apart from the
// setters. At 20 degrees and 101325 Pa it is 0.622 * 2339 / 98986, about 0.0147. The pressure must
// exceed the saturation pressure.
float ws(float t, float p) {
  const float ps = CorrienteAire::psat(t);
  return 0.6219779385109357f * ps / (p - ps);
}

TEST(CorrienteAire, NewStreamIsTwentyFiveDegreesHalfSaturated) {
  CorrienteAire c;
  EXPECT_NEAR(c.dame("hr"), 50.0f, 1e-3);
  EXPECT_FLOAT_EQ(c.dame("t"), 25.0f);
  EXPECT_FLOAT_EQ(c.dame("m"), 15.0f);
  EXPECT_FLOAT_EQ(c.dame("p"), 101325.0f);
}

TEST(CorrienteAire, SaturationPressureMatchesPublishedValues) {
  struct Caso {
    float t, psat;
  };
  // Over ice below 0 °C, over water from 0 °C (ASHRAE Fundamentals tables).
  const Caso casos[] = {{-20, 103.24f}, {-10, 259.9f}, {0, 611.2f}, {20, 2339.3f}, {50, 12352.0f}, {90, 70183.0f}};
  // The tolerance is relative, 0.2 % of each value, because the pressures range from about 100 to
  // 70000 Pa.
  for (const Caso& c : casos) EXPECT_NEAR(CorrienteAire::psat(c.t), c.psat, c.psat * 2e-3) << c.t;
  EXPECT_NEAR(CorrienteAire::psat(20), 2339.0f, 2.0f);
}

TEST(CorrienteAire, SettersClampToTheirRanges) {
  CorrienteAire c;
  // A relative humidity of 150 is cut to 100, so the humidity ratio is the saturated one at 30
  // degrees.
  c.ponthr(30, 150, 101325);
  EXPECT_FLOAT_EQ(c.dame("w"), ws(30, 101325));
  EXPECT_NEAR(c.dame("hr"), 100.0f, 0.01f);
  c.pontw(120, 0.01f, 101325);
  EXPECT_FLOAT_EQ(c.dame("t"), 99.0f);
  c.pontw(20, -1, 101325);  // pontw allows a dry stream
  EXPECT_FLOAT_EQ(c.dame("w"), 0.0f);
  c.ponthr(20, 0, 101325);  // the others keep at least 0.0001
  EXPECT_FLOAT_EQ(c.dame("w"), 0.0001f);
  c.ponm(-5, "kg/s");
  EXPECT_FLOAT_EQ(c.dame("m"), 0.0f);
}

TEST(CorrienteAire, PairsOfPropertiesGiveTheSameState) {
  CorrienteAire a;
  a.ponthr(28, 40, 101325);
  const float th = a.dame("th"), h = a.dame("h"), w = a.dame("w"), hr = a.dame("hr");
  // For unsaturated air the wet bulb lies between the dew point and the dry bulb.
  EXPECT_GT(th, a.dame("tr"));
  EXPECT_LT(th, 28.0f);

  CorrienteAire b;
  // The same stream is rebuilt from three different pairs of properties. Each setter inverts other
  // relations, so agreement shows that they are consistent with one another, within tolerances
  // that allow for iteration and float rounding.
  b.ponth(28, th, 101325);
  EXPECT_NEAR(b.dame("w"), w, 2e-5);
  b.ponwh(w, h, 101325);
  EXPECT_NEAR(b.dame("t"), 28.0f, 0.01f);
  b.ponhr_h(hr, h, 101325);
  EXPECT_NEAR(b.dame("t"), 28.0f, 0.05f);
  EXPECT_NEAR(b.dame("w"), w, 2e-5);
  // The dew point is where the vapour pressure saturates.
  EXPECT_NEAR(CorrienteAire::psat(a.dame("tr")), a.dame("pv"), a.dame("pv") * 1e-3);
  // tsat undoes psat, so 12.5 degrees must come back.
  EXPECT_NEAR(a.tsat(CorrienteAire::psat(12.5f)), 12.5f, 1e-3);
  // Density of moist air and its inverse.
  EXPECT_NEAR(a.dame("ro") * a.dame("ve"), 1.0f, 1e-6);
  EXPECT_NEAR(a.dame("ro"), 1.1545f, 0.002f);
}

TEST(CorrienteAire, SaturatedWetBulbEqualsDryBulb) {
  CorrienteAire c;
  c.ponthr(20, 100, 101325);
  // At saturation the dry bulb, the wet bulb and the dew point coincide.
  EXPECT_NEAR(c.dame("hr"), 100.0f, 0.01f);
  EXPECT_NEAR(c.dame("th"), 20.0f, 0.05f);
  EXPECT_NEAR(c.dame("tr"), 20.0f, 0.05f);
}

TEST(CorrienteAire, VolumetricFlowsUseTheStateDensity) {
  CorrienteAire c;
  c.ponthr(20, 50, 101325);
  // The density is taken once the state is set, since ponm uses it for the volumetric units: 7200
  // m3/h is 2 m3/s, and that times ro is the mass flow. The units in kg need no density.
  const float ro = c.dame("ro");
  const struct {
    float valor;
    const char* unidad;
    float m;
  } casos[] = {{2, "kg/s", 2}, {7200, "kg/h", 2}, {2, "m3/s", 2 * ro}, {7200, "m3/h", 2 * ro}};
  for (const auto& k : casos) {
    c.ponm(k.valor, k.unidad);
    EXPECT_NEAR(c.dame("m"), k.m, 1e-5) << k.unidad;
  }
  EXPECT_TERMINA(c.ponm(1, "l/s"), 3, "Fallo en CorrienteAire::ponm");
  EXPECT_TERMINA(c.dame("x"), 3, "** cod no valido: float CorrienteAire::dame(char* cod)");
}

TEST(CorrienteAire, MixingEqualStreamsDoublesTheFlow) {
  CorrienteAire a, b, c;
  a.ponthr(22, 45, 101325);
  a.ponm(1, "kg/s");
  b = a;
  mezclar(a, b, c);
  EXPECT_FLOAT_EQ(c.dame("m"), 2.0f);
  EXPECT_NEAR(c.dame("t"), 22.0f, 1e-3);
  EXPECT_NEAR(c.dame("w"), a.dame("w"), 1e-7);

  // A cold and a warm stream mix between the two, nearer the larger flow.
  b.ponthr(2, 80, 101325);
  b.ponm(3, "kg/s");
  mezclar(a, b, c);
  EXPECT_GT(c.dame("t"), 2.0f);
  EXPECT_LT(c.dame("t"), 12.0f);

  CorrienteAire otraPresion;
  otraPresion.ponthr(20, 50, 90000);
  EXPECT_TERMINA(mezclar(a, otraPresion, c), 3, "**Las dos corrientes deben tener la misma presión,mezclar");
}

TEST(CorrienteAire, MixToAnOutletTemperature) {
  CorrienteAire a, b, c;
  a.ponthr(15, 60, 101325);
  b.ponthr(24, 50, 101325);
  c.pontw(18, 0.008f, 101325);
  c.ponm(2, "kg/s");
  // The outlet supplies the wanted temperature and total flow, and the flows of a and b are the
  // result. For 18 degrees between 15 and 24, a carries roughly (24 - 18) / 9, two thirds of the 2
  // kg/s.
  mezclartSal(a, b, c);
  EXPECT_NEAR(a.dame("m") + b.dame("m"), 2.0f, 1e-4);
  EXPECT_NEAR(c.dame("t"), 18.0f, 0.01f);

  // An outlet at a's temperature takes all the flow from a.
  c.pontw(15, 0.008f, 101325);
  c.ponm(2, "kg/s");
  mezclartSal(a, b, c);
  EXPECT_NEAR(a.dame("m"), 2.0f, 1e-3);
  EXPECT_NEAR(b.dame("m"), 0.0f, 1e-3);

  c.pontw(30, 0.008f, 101325);
  EXPECT_TERMINA(mezclartSal(a, b, c), 3, "**La temperatura de salida no está entre las de entrada,mezclartSal");
}

TEST(CorrienteAire, CoolingCoilWithBypass) {
  CorrienteAire entrada;
  entrada.ponthr(26, 50, 101325);
  entrada.ponm(1, "kg/s");
  const CorrienteAire salida = enfriar(entrada, 14);
  // A share of 0.3 of the air passes the coil unchanged, so 14 = 0.3 * 26 + 0.7 * tAdp. The outlet
  // humidity is the same mixture of inlet air and saturated air at tAdp.
  const float tAdp = (14 - 0.3f * 26) / 0.7f;
  EXPECT_NEAR(tAdp, 8.857f, 1e-3);
  const float wAdp = ws(tAdp, 101325);
  CorrienteAire s = salida;
  EXPECT_FLOAT_EQ(s.dame("t"), 14.0f);
  EXPECT_NEAR(s.dame("w"), wAdp + 0.3f * (entrada.dame("w") - wAdp), 1e-6);
  EXPECT_LT(s.dame("w"), entrada.dame("w"));
  EXPECT_FLOAT_EQ(s.dame("m"), 1.0f);

  // A dry inlet keeps its humidity.
  CorrienteAire seco;
  // At 10 % the inlet holds about 0.002, less than saturated air at the coil temperature, about
  // 0.007, so nothing condenses.
  seco.ponthr(26, 10, 101325);
  CorrienteAire s2 = enfriar(seco, 14);
  EXPECT_FLOAT_EQ(s2.dame("w"), seco.dame("w"));
}

TEST(CorrienteAire, HeatingNeverLowers) {
  CorrienteAire c;
  c.ponthr(25, 40, 101325);
  // A target below the current 25 degrees returns the stream at 25 instead of cooling it.
  CorrienteAire igual = calentar(c, "t", 20);
  EXPECT_FLOAT_EQ(igual.dame("t"), 25.0f);
  CorrienteAire caliente = calentar(c, "t", 35);
  EXPECT_FLOAT_EQ(caliente.dame("t"), 35.0f);
  EXPECT_FLOAT_EQ(caliente.dame("w"), c.dame("w"));
  CorrienteAire porEntalpia = calentar(c, "h", c.dame("h") + 10060);
  EXPECT_NEAR(porEntalpia.dame("h"), c.dame("h") + 10060, 1.0f);
  EXPECT_TERMINA(calentar(c, "q", 30), 1, "Error en los datos meteorológicos");
}

TEST(CorrienteAire, UnknownHeatingCodeIsBadClimateData) {
  const std::string dir = std::string(SUITE_TEST_WORK) + "/aire";
  std::filesystem::create_directories(dir);
  const std::string informe = dir + "/Error.log";
  Global2 global;
  // The report is opened before the instance is published, so the message of the failing call ends
  // up in this file.
  global.informe.Abre(informe);
  Global2::PonInstancia(&global);
  CorrienteAire c;
  EXPECT_TERMINA(calentar(c, "q", 30), 1, "Error en los datos meteorológicos");
  // The instance lives on the stack, so the global pointer is cleared before the test returns.
  Global2::PonInstancia(nullptr);
  std::string texto;
  ASSERT_TRUE(ficheros::leeFichero(informe, texto));
  // The log holds exactly the message in code page 1252, with no line end after it.
  EXPECT_EQ(texto, texto1252::desdeUtf8("Error en los datos meteorológicos"));
}

TEST(CorrienteAire, SensibleAndLatentHeat) {
  CorrienteAire ent, sal;
  ent.pontw(20, 0.008f, 101325);
  ent.ponm(1, "kg/s");
  sal.pontw(30, 0.010f, 101325);
  sal.ponm(1.05f, "kg/s");
  // Sensible heat uses the inlet flow and humidity: 1 * 10 * (1805 * 0.008 + 1006) = 10204.4 W.
  // The flows differ by 5 % here, which is accepted, while the 10 % further down ends the run.
  EXPECT_NEAR(dameQSen(ent, sal), 10 * (1805 * 0.008f + 1006), 1e-2);
  // The latent part takes the vapour enthalpy at the outlet temperature: 0.002 * (54150 +
  // 2501000), about 5110 W.
  EXPECT_NEAR(dameQLat(ent, sal), 0.002f * (1805 * 30 + 2.501e6f), 1e-1);
  sal.ponm(1.1f, "kg/s");
  EXPECT_TERMINA(dameQSen(ent, sal), 3, "**Corrientes con caudales diferentes:float dameQSen");
  EXPECT_TERMINA(dameQLat(ent, sal), 3, "**Corrientes con caudales diferentes:float dameQLat");
  // No flow at all carries no heat instead of ending the run.
  ent.ponm(0, "kg/s");
  sal.ponm(0, "kg/s");
  EXPECT_FLOAT_EQ(dameQSen(ent, sal), 0.0f);
}

TEST(CorrienteAire, DewPointOfDryAirStaysInRange) {
  CorrienteAire c;
  // Zero humidity means zero vapour pressure, whose logarithm is not finite. The dew point must
  // still come out as a finite, very low temperature.
  c.pontw(20, 0, 101325);
  const float tr = c.dame("tr");
  EXPECT_FALSE(std::isnan(tr));
  EXPECT_GE(tr, -100.0f);
  EXPECT_LT(tr, -50.0f);
}

}  // namespace

// The main program's own writer of the input document, on a project holding one of every
// system, equipment and terminal-unit kind, and PIVR2 run by it from the executables
// folder as the certification chain runs it: every kind reaches the report with the
// figures worked by hand from the nominal values.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "../systems/EntornoSistemas.h"
#include "FicherosPrueba.h"
#include "core/Texto1252.h"
#include "jorvel/LeeRegistroZona.h"
#include "systems/TipoEnergia.h"
#include "simulador/Entradas.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

// One INFORME object's key of the report.
double valor(const std::string& informe, const std::string& objeto, const std::string& clave) {
  const size_t o = informe.find("\"" + objeto + "\" = INFORME\n");
  if (o == std::string::npos) {
    ADD_FAILURE() << "no está " << objeto;
    return -1;
  }
  const size_t fin = informe.find("..", o);
  const size_t k = informe.find("   " + clave + " = ", o);
  if (k == std::string::npos || k > fin) {
    ADD_FAILURE() << "no está " << objeto << " " << clave;
    return -1;
  }
  return std::stod(informe.substr(k + clave.size() + 6));
}

class CadenaSistemas : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    EntornoSistemas::SetUp();
    for (const char* d : {"ejecutables", "datos", "temporal", "resultados", "clima"}) {
      fs::remove_all(dir_ / d);
      fs::create_directories(dir_ / d);
    }
    std::ofstream(dir_ / "config.ini") << "EXE = \"ejecutables\\\"\r\nDAT = \"datos\\\"\r\nTMP = \"temporal\\\"\r\n"
                                          "RES = \"resultados\\\"\r\nMET = \"clima\\\"\r\nLIB = \"lib\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
    // Madrid with its climate year, a mean temperature of 15 °C and solar zone 4.
    {
      std::ofstream f(dir_ / "clima" / "Localidades", std::ios::binary);
      f << "1\nMadrid,zonaD3.bin,40.41,-3.70,667,15,111110000111,000001111000,0,0,P,D3,4,15";
      for (int c = 15; c <= 38; ++c) f << ",0";
      f << "\n";
    }
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.bin", dir_ / "clima" / "zonaD3.bin");
    fs::copy_file(PIVR2_EXE, dir_ / "ejecutables" / "PIVR2");
    Ciudad::BorraLocalidades();
    localidad("Madrid");
    pruebassistemas::PlantaPrueba* planta = edificio("Unifamiliar", 96);
    for (int e = 1; e <= 8; ++e) espacio(planta, "P01_E0" + std::to_string(e));
    Edificio::DameInstancia("Edificio")->PonPropiedad("Localidad", std::string("Madrid"));
    for (const auto& [nombre, primaria, co2] :
         {std::tuple{"Electricidad", "2.603", "0.649"}, std::tuple{"Gas Natural", "1.011", "0.204"},
          std::tuple{"Gasoleo", "1.081", "0.287"}}) {
      auto* t = new TipoEnergia(nombre);
      for (const char* sitio : {"Pen", "Ins"}) {
        t->PonPropiedad(std::string("conversionEnergiaPrimaria") + sitio, std::string(primaria));
        t->PonPropiedad(std::string("conversionEmisionesCO2") + sitio, std::string(co2));
      }
      bdTipoEnergia::DameInstancia(0)->AnadeHijo(t);
    }
    inicio_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(inicio_);
    EntornoSistemas::TearDown();
  }
  // The engine's summary of the eight rooms, every hour at 20 °C: P01_E01 2 kW of
  // heating, P01_E02, E03 and E06 1 kW of heating, the others 1 kW of cooling.
  void zonas() {
    namespace w = jorvel::palabrazona;
    std::ofstream f(dir_ / "temporal" / "casaORCC.bin", std::ios::binary);
    const std::int32_t n = 8;
    f.write(reinterpret_cast<const char*>(&n), 4);
    const float cargas[8] = {-2000, -1000, -1000, 1000, 1000, -1000, 1000, 1000};
    for (int z = 0; z < 8; ++z) {
      const std::string nombre = "\"P01_E0" + std::to_string(z + 1) + "\"";
      const float carga = cargas[z];
      std::vector<char> r(jorvel::kBytesRegistroZona, 0);
      std::memcpy(r.data(), nombre.data(), nombre.size());
      const float t = 20.0f;
      const std::int32_t marca = 1;
      for (int h = 0; h < 8760; ++h) {
        std::memcpy(r.data() + 4 * (w::kCarga + h), &carga, 4);
        std::memcpy(r.data() + 4 * (w::kTemperatura + h), &t, 4);
        std::memcpy(r.data() + 4 * (w::kCalefaccion + h), &marca, 4);
        std::memcpy(r.data() + 4 * (w::kRefrigeracion + h), &marca, 4);
      }
      f.write(r.data(), std::streamsize(r.size()));
    }
  }
  fs::path inicio_;
};

TEST_F(CadenaSistemas, CadaClaseDeSistemaYDeEquipoLlegaAlInforme) {
  vistaGeneral v("", 0);
  v.CargaProyectoXML(std::string(SUITE_TEST_FIXTURES) + "/todos-los-sistemas.xml");
  zonas();
  pugi::xml_document xml;
  ASSERT_TRUE(v.EscribeEntradaSimulador("casa", xml, *Edificio::DameInstancia("Edificio")))
      << prueba::lee((dir_ / "temporal" / "PIVR2.log").string());
  const std::string informe = texto1252::aUtf8(prueba::lee((dir_ / "resultados" / "casaObj.res").string()));

  // Hand figures, a year of 8760 hours:
  // Unizona1, constant efficiency 0.8 on 2 kW: 21900 kWh of gas.
  EXPECT_NEAR(valor(informe, "Sistema Unizona1", "FINAL_CAL"), 8760 * 2 / 0.8, 1e-3);
  // Unizona2, a 2 kW heater drawing 2 kW at full load, on 1 kW: 8760 kWh.
  EXPECT_NEAR(valor(informe, "Sistema Unizona2", "FINAL_CAL"), 8760 * 2 * 0.5, 1e-3);
  // Calefaccion: its 0.8 kW radiator leaves 0.2 kW of the room's 1 kW unmet; the
  // boiler's capacity at 70 °C is 24 × (1.14 − 0.14), its efficiency 0.9.
  EXPECT_NEAR(valor(informe, "Sistema Calefaccion", "FINAL_CAL"), 8760 * 0.8 / 0.9, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Calefaccion", "NO_CUBIERTA_CAL"), 8760 * 0.2, 1e-3);
  EXPECT_EQ(valor(informe, "Sistema Calefaccion", "HORAS_NO_CUBIERTAS_CAL"), 8760);
  // ED1 and ED2: the outdoor unit is rated 5 kW in total; its sensible capacity is its
  // indoor unit's sensible share, 5 × 2/3 kW. 1 kW of it at 2 kW of input at full load:
  // 0.6 kWh an hour.
  EXPECT_NEAR(valor(informe, "Sistema ED1", "FINAL_REF"), 8760 * 2 * 0.3, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema ED2", "FINAL_REF"), 8760 * 2 * 0.3, 1e-3);
  // ACS1: 120 L a day to 60 °C from the mains water of Madrid's year, 70 % not solar,
  // and the tank's 1.5 W/K × 50 K; the air-to-water heat pump draws 2 kW for 6 kW. The
  // mains water by Burch and Christensen (2007) from the year's annual mean and the spread
  // of its monthly means, in °F: T_avg + 6 + ratio × ΔT/2 × sin(0.986 (day − 15 − lag) −
  // 90°), ratio 0.4 + 0.01 (T_avg − 44), lag 35 − (T_avg − 44) days.
  const simulador::Clima madrid = simulador::LeeClima((dir_ / "clima" / "zonaD3.bin").string());
  double acs = 0;
  {
    double suma = 0, meses[12] = {}, horas[12] = {};
    for (size_t h = 0; h < 8760; ++h) {
      suma += madrid.seca[h];
      meses[madrid.mes[h] - 1] += madrid.seca[h];
      horas[madrid.mes[h] - 1] += 1;
    }
    double minimo = 1e9, maximo = -1e9;
    for (int m = 0; m < 12; ++m) minimo = std::min(minimo, meses[m] / horas[m]), maximo = std::max(maximo, meses[m] / horas[m]);
    const double media = suma / 8760 * 1.8 + 32, dt = (maximo - minimo) * 1.8;
    for (int dia = 1; dia <= 365; ++dia) {
      const double f = media + 6 + (0.4 + 0.01 * (media - 44)) * dt / 2 *
                                       std::sin((0.986 * (dia - 15 - (35 - (media - 44))) - 90) * M_PI / 180);
      acs += 120 * 4.18 / 3600 * (60 - (f - 32) / 1.8) * 0.7;
    }
  }
  EXPECT_NEAR(valor(informe, "Sistema ACS1", "DEMANDA_ACS"), acs + 657, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema ACS1", "FINAL_ACS"), (acs + 657) / 3, 1e-3);
  // Mixto1: its 0.5 kW radiator takes half the room's 1 kW; the boiler heats it and the
  // hot water at 0.9. The other half goes to Unizona3, the room's next system, whose
  // 0.3 kW heater leaves 0.2 kW unmet.
  EXPECT_NEAR(valor(informe, "Sistema Mixto1", "DEMANDA_CAL"), 8760, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Mixto1", "NO_CUBIERTA_CAL"), 0, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Mixto1", "FINAL_CAL"), 4380 / 0.9, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Mixto1", "FINAL_ACS"), acs / 0.9, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Unizona3", "DEMANDA_CAL"), 4380, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Unizona3", "FINAL_CAL"), 8760 * 0.3, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema Unizona3", "NO_CUBIERTA_CAL"), 8760 * 0.2, 1e-3);
  EXPECT_EQ(valor(informe, "Sistema Unizona3", "HORAS_NO_CUBIERTAS_CAL"), 8760);
  // CD1: the heat pump's 2.5 kW sensible, 1.25 kW of input at full load: 0.5 kWh an hour.
  EXPECT_NEAR(valor(informe, "Sistema CD1", "FINAL_REF"), 8760 * 1.25 * 0.4, 1e-3);
  // CD2: the room's 1 kW at 20 °C each hour of Madrid's year and its 100 m³/h of outdoor
  // air: above 20 °C outdoors the air asks 1.2 × 1.005 / 3600 × 100 m³/h × (To − 20) kW
  // and the wheel recovers half of it; below it free cooling gives 1.2 × 1.005 / 3600 ×
  // (300 − 100) m³/h × (20 − To) kW; the rest at 1 kW of input for 2 kW sensible.
  const double k = 1.2 * 1.005 / 3600;
  double cd2 = 0, aireCd2 = 0;
  for (double to : madrid.seca) {
    const double aire = to > 20 ? k * 100 * (to - 20) : 0, alivio = to > 20 ? 0.5 * aire : k * 200 * (20 - to);
    cd2 += std::max(0.0, 1 + aire - alivio) / 2;
    aireCd2 += aire;
  }
  EXPECT_NEAR(valor(informe, "Sistema CD2", "FINAL_REF"), cd2, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema CD2", "AIRE_EXTERIOR_REF"), aireCd2, 1e-3);
  EXPECT_NEAR(valor(informe, "Sistema CD2", "RECUPERADA_REF"), 0.5 * aireCd2, 1e-3);
  EXPECT_GT(aireCd2, 10.0);
  EXPECT_LT(cd2, 8760 * 0.5 - 100);  // free cooling does take a share
  // The globals are the sums by service, the unmet heating of Calefaccion and Unizona3
  // (2 × 8760 × 0.2 kWh) charged to the substitute system: gas oil at 0.75.
  const double gas = 21900 + 8760 * 0.8 / 0.9 + 4380 / 0.9, electricidad = 8760 + 8760 * 0.3;
  const double gasoleo = 2 * 8760 * 0.2 / 0.75;
  EXPECT_NEAR(valor(informe, "Global Energía Final", "CAL"), gas + electricidad + gasoleo, 1e-2);
  EXPECT_NEAR(valor(informe, "Global Energía No Cubierta", "CAL"), 2 * 8760 * 0.2, 1e-2);
  EXPECT_NEAR(valor(informe, "Sustitución Energía Final", "CAL"), gasoleo, 1e-2);
  EXPECT_NEAR(valor(informe, "Sustitución Emisiones CO2", "CAL"), gasoleo * 0.287, 1e-2);
  EXPECT_NEAR(valor(informe, "Global Energía Final", "ACS"), (acs + 657) / 3 + acs / 0.9, 1e-2);
  EXPECT_NEAR(valor(informe, "Global Energía Final", "REF"), 2 * 8760 * 0.6 + 4380 + cd2, 1e-2);
  EXPECT_NEAR(valor(informe, "Global Emisiones CO2", "CAL"),
              gas * 0.204 + electricidad * 0.649 + gasoleo * 0.287, 1e-2);
  EXPECT_NEAR(valor(informe, "Energía Final Gas Natural", "CAL"), gas, 1e-2);
  EXPECT_NEAR(valor(informe, "Energía Final Gasoleo", "CAL"), gasoleo, 1e-2);
}

}  // namespace

// The certification results view: simulator result files, climate-zone reference values
// and the residential and tertiary letters, on a locality file, a building and result
// files written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "AnoSolarPrueba.h"
#include "EntornoResultados.h"
#include "core/Contenedor.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "model/Espacio.h"
#include "results/VistaResultadosTB.h"
#include "site/Ciudad.h"

namespace {

// A floor with the areas and lighting the building sums.
class PlantaPrueba : public Contenedor {
 public:
  // The one area serves as both the total and the habitable surface, so a value per square metre
  // is the same whichever of them the view divides by.
  explicit PlantaPrueba(double util) : Contenedor("P1"), util_(util) { tipo = 1; }
  double DameSuperficie() override { return util_; }
  double DameSuperficieHabitable() override { return util_; }
  // The lighting pair is per square metre and is multiplied by the area here, while the energy
  // pair below is handed over as a total. With 100 m², {5, 5} gives 500 and {1000, 1000} means 10
  // kWh/m².
  void DameConsumoEspacios(double& a, double& b) override { a = iluminacion.first * util_; b = iluminacion.second * util_; }
  void DameConsumoEspacios2(double& a, double& b) override { a = energia.first; b = energia.second; }
  std::pair<double, double> iluminacion{0.0, 0.0}, energia{0.0, 0.0};

 private:
  double util_;
};

// A hot-water system or demand with its named reals.
class ObjetoPrueba : public ObjetoBase {
 public:
  ObjetoPrueba(std::string n, int t, std::map<std::string, float> v, std::vector<std::string> d = {})
      : ObjetoBase(std::move(n)), valores(std::move(v)), demandas(std::move(d)) { tipo = std::uint8_t(t); }
  using ObjetoBase::DamePropiedad;
  // An unknown property leaves the caller's variable as it was, so a demand without "TUso" or
  // "Tred" runs on whatever default the caller put there. The using declaration above keeps the
  // base's other overloads visible, which these two would hide.
  void DamePropiedad(const std::string& p, float& v) override {
    if (auto it = valores.find(p); it != valores.end()) v = it->second;
  }
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (auto it = textos.find(p); it != textos.end()) v = it->second;
  }
  // The associated objects of a system are its demands, given by name. The view has to find them
  // in the demands catalogue, so the names in the list must match objects added there.
  int DameObjetoAsociado() override { return int(demandas.size()); }
  std::string DameNombreAsociado(int i) override { return demandas[size_t(i)]; }
  std::map<std::string, float> valores;
  std::map<std::string, std::string> textos;
  std::vector<std::string> demandas;
};

// Hands out the addresses of its own containers, so it must stay registered only while it exists.
// The fixture holds one as a member and takes it out in TearDown.
class Catalogos : public CatalogosCertificacion {
 public:
  Contenedor* DameSistemas() override { return &sistemas; }
  Contenedor* DameDemandasACS() override { return &demandas; }
  ObjetoBase* DameTipoEnergia(const std::string&) override { return nullptr; }
  Contenedor* DameSistemasAutomaticos() override { return &automaticos; }
  Contenedor sistemas{"Sistemas"}, demandas{"Demandas"}, automaticos{"Automaticos"};
};

// Columns 15-18 and 21-38 of the locality line, in the catalogue's key order.
const float kEscala[22] = {50, 10, 40, 8, 80, 15, 25, 4, 3, 60, 70, 12, 22, 3.5f, 2.5f, 50, 110, 16, 12, 100, 14, 11};

// On the climate year x.bin (solar zone II, a minimum solar share of 30 %; the solar zone
// column is not read), then the placeholder mean temperature.
std::string linea(const std::string& nombre, const std::string& region, const std::string& zona) {
  std::string l = nombre + ",x.bin,40,-3,600,0,111100000011,000001110000,0.93,0.59," + region + "," + zona + ",2,15";
  // The values are split around two filler columns: the first four go to columns 15 to 18, "1,2"
  // fills 19 and 20, and the remaining eighteen follow from 21 to 38. A change in the array's
  // order shifts the values that the zone tests expect.
  for (int i = 0; i < 4; ++i) l += "," + std::to_string(kEscala[i]);
  l += ",1,2";
  for (int i = 4; i < 22; ++i) l += "," + std::to_string(kEscala[i]);
  return l;
}

// No scale values, and a climate file that cannot be read: no solar zone either.
std::string sinEscala(const std::string& nombre, const std::string& zona) {
  // The layout is that of linea with zeros for the 22 scale values. The climate file named here is
  // not created by SetUp, which is what leaves the locality without a solar zone.
  std::string l = nombre + ",falta.bin,40,-3,600,0,111100000011,000001110000,0.93,0.59,P," + zona + ",0,15,0,0,0,0,1,2";
  for (int i = 4; i < 22; ++i) l += ",0";
  return l;
}

class VistaResultadosTBTest : public EntornoResultados {
 protected:
  void SetUp() override {
    EntornoResultados::SetUp();
    std::filesystem::create_directories(dir_ + "clima");
    prueba::EscribeAnoSolar(dir_ + "clima/x.bin", 4.0);
    // Added at the end of the config.ini that the base fixture's directory uses. The directories
    // are released and set again afterwards, so that the new MET entry is taken into account when
    // they are next asked for.
    std::ofstream(dir_ + "config.ini", std::ios::app) << "MET = \"clima\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    Version::DameInstancia()->PonVersion(4);
    // The catalogue of localities is shared by the whole process, so it is emptied before the new
    // file is written and again in TearDown. The 6 on the file's first line is the number of
    // localities that follow.
    Ciudad::BorraLocalidades();
    std::ofstream(dir_ + "clima/Localidades", std::ios::binary)
        << "6\n" << linea("Madrid", "P", "C2") << "\n" << linea("Tenerife", "C", "C2") << "\n"
        << linea("Burgos", "P", "B4") << "\n" << linea("Almeria", "P", "C1") << "\n" << linea("Rara", "P", "A1") << "\n"
        // A locality of the catalogue as shipped: its zone, none of the scale's values.
        << sinEscala("Sinescala", "D3") << "\n";
    certificacion::PonCatalogos(&catalogos);
  }
  void TearDown() override {
    // Takes the catalogues out while the fixture's member still exists, and puts the version back
    // before the base fixture cleans up.
    certificacion::PonCatalogos(nullptr);
    Ciudad::BorraLocalidades();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    EntornoResultados::TearDown();
  }
  // The building of the run with one floor of that useful area at the locality.
  PlantaPrueba* edificio(const std::string& tipo, const std::string& localidad, double util = 100.0) {
    Ciudad::DameInstancia()->AsignaValorCadena("Ciudad", localidad);
    // The building is a single shared object, so a second call adds another floor to it and the
    // areas add up. Tests that need a new building call Edificio::Libera() first. The floor is
    // returned so that its lighting can be set after it has joined the building.
    Edificio* e = Edificio::DameInstancia("Edificio");
    e->PonPropiedad("Tipo edificio", tipo);
    auto* p = new PlantaPrueba(util);
    e->AnadeHijo(p);
    return p;
  }
  // The name is converted from UTF-8 to Windows-1252, the encoding in which the view reads the
  // accents of a report name. The body is written as it comes, so it has to be plain ASCII or
  // already converted.
  static std::string informe(const std::string& nombreUtf8, const std::string& cuerpo) {
    return "\"" + texto1252::desdeUtf8(nombreUtf8) + "\" = INFORME\n" + cuerpo + "   ..\n";
  }
  // Takes the numbers as text, so a test can write them with a decimal comma.
  static std::string claves(const std::string& cal, const std::string& ref, const std::string& acs,
                            const std::string& tot) {
    return "   CAL = " + cal + "\n   REF = " + ref + "\n   ACS = " + acs + "\n   TOT = " + tot + "\n";
  }
  Catalogos catalogos;
};

}  // namespace

TEST(VistaResultadosTB, RedondeaKeepsTheOneDecimalThreshold) {
  struct Caso { float x, esperado; };
  // The threshold lies lower than in ordinary rounding: 2.345 already goes up to 2.4 while 2.344
  // stays at 2.3. Negative values mirror this, with −2.345 going to −2.4.
  for (const Caso& c : {Caso{2.34f, 2.3f}, Caso{2.345f, 2.4f}, Caso{2.344f, 2.3f}, Caso{0.05f, 0.1f},
                        Caso{-2.34f, -2.3f}, Caso{-2.345f, -2.4f}})
    EXPECT_FLOAT_EQ(VistaResultadosTB::Redondea(c.x, 1), c.esperado) << c.x;
}

TEST_F(VistaResultadosTBTest, ObjectFileIsReadPerSquareMetre) {
  edificio("Unifamiliar", "Madrid");
  escribeResultado("CasaObj.res",
                   "\"Otro\" = INFORME\n   CAL = 9\n   ..\n" +
                       informe("Global Energía Final", claves("1500", "300", "200", "2000")) +
                       informe("Global Energía Primaria", claves("1800", "400", "250", "2450")) +
                       informe("Global Emisiones CO2", claves("450", "100", "60", "610")) +
                       // Differs by an accent, and by case: both ignored.
                       informe("Global Energia Final", claves("1", "1", "1", "1")) +
                       informe("global emisiones co2", claves("1", "1", "1", "1")) +
                       // A repeated name: the later one wins; its missing key keeps the value.
                       informe("Global Energía Primaria", "   CAL = 2000\n   REF = 500\n   ACS = 300\n"));
  VistaResultadosTB v;
  // Has to come before LeeResultados, because it sets superficieUtil, the area by which the
  // report's totals are divided.
  v.LeeDatosZona();
  ASSERT_TRUE(v.LeeResultados("Casa", false));
  EXPECT_EQ(v.nombreResultados, "Casa");
  // 1500 kWh over 100 m² is 15. Positions 0, 1, 2 and 6 hold the object's heating, cooling, hot
  // water and total; the reference uses 3, 4, 5 and 7.
  EXPECT_FLOAT_EQ(v.energiaFinal[0], 15.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[1], 3.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[2], 2.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[6], 20.0f);
  EXPECT_FLOAT_EQ(v.energiaPrimaria[0], 20.0f);
  EXPECT_FLOAT_EQ(v.energiaPrimaria[1], 5.0f);
  EXPECT_FLOAT_EQ(v.energiaPrimaria[2], 3.0f);
  // The second primary energy block has no TOT, so the 2450 of the first one stays and gives 24.5.
  // Dividing at each block read would have made it 0.245.
  EXPECT_FLOAT_EQ(v.energiaPrimaria[6], 24.5f);  // divided once only
  EXPECT_FLOAT_EQ(v.emisiones[0], 4.5f);
  EXPECT_FLOAT_EQ(v.emisiones[6], 6.1f);
}

TEST_F(VistaResultadosTBTest, CommaSeparatorReadsCommaValues) {
  // With 1 m² the value per square metre equals the figure in the file, so only the reading of the
  // comma is tested.
  edificio("Unifamiliar", "Madrid", 1.0);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  escribeResultado("CasaObj.res", informe("Global Emisiones CO2", claves("1,5", "0", "0", "1,5")));
  VistaResultadosTB v;
  v.LeeDatosZona();
  EXPECT_TRUE(v.LeeResultados("Casa", false));
  EXPECT_FLOAT_EQ(v.emisiones[0], 1.5f);
}

TEST_F(VistaResultadosTBTest, FilesWithoutTheirObjectsAreNotResults) {
  edificio("Unifamiliar", "Madrid");
  VistaResultadosTB v;
  v.LeeDatosZona();
  // Each says which report and what it lacks, for a run that must say why it failed.
  auto motivo = [&v](const char* que) {
    // The lambda holds the view by reference, so each call sees the reason left by the latest
    // reading. The reason must name the file as well as what it lacks.
    const std::string m = v.MotivoSinResultados();
    EXPECT_NE(m.find("CasaObj.res"), std::string::npos) << m;
    EXPECT_NE(m.find(que), std::string::npos) << m;
  };
  EXPECT_FALSE(v.LeeResultados("Casa", false));
  motivo("no existe");
  escribeResultado("CasaObj.res", "");
  EXPECT_FALSE(v.LeeResultados("Casa", false));
  motivo("ningún INFORME");
  // The right name with a kind other than INFORME does not count, so the reason is the same as for
  // the empty file.
  escribeResultado("CasaObj.res", "\"Global Emisiones CO2\" = RESULTADO\n   CAL = 5\n   ..\n");
  EXPECT_FALSE(v.LeeResultados("Casa", false));
  motivo("ningún INFORME");
  escribeResultado("CasaObj.res", "\"Otro\" = INFORME\n   CAL = 5\n   ..\n");
  EXPECT_FALSE(v.LeeResultados("Casa", false));
  motivo("ninguno de los resultados");
  EXPECT_FALSE(v.CalculaResidencial("Casa"));
  motivo("ninguno de los resultados");
  // Failing to read results is reported through the return value and the reason only. No message
  // box is shown for it, either by LeeResultados or by CalculaResidencial.
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // A rating that read its report keeps no reason of an earlier one.
  escribeResultado("CasaObj.res", informe("Global Emisiones CO2", claves("450", "100", "60", "610")));
  EXPECT_TRUE(v.CalculaResidencial("Casa"));
  EXPECT_EQ(v.MotivoSinResultados(), "");
}

TEST_F(VistaResultadosTBTest, ReferenceFileTakesItsDhwFromTheProjectDemands) {
  edificio("Terciario", "Madrid");
  catalogos.demandas.AnadeHijo(new ObjetoPrueba("D1", 0, {{"conACSDiario", 100}, {"multiplicador", 1}, {"TUso", 60}, {"Tred", 10}}));
  catalogos.sistemas.AnadeHijo(
      new ObjetoPrueba("S1", VistaResultadosTB::kSisAcs, {{"contribucionSolarMinima", 30}, {"multiplicador", 2}}, {"D1"}));
  // The 777 is a hot water figure that must not turn up in the results: for the reference,
  // positions 5 are computed from the demands and the file's value is passed over.
  escribeResultado("OfiRef.res", informe("Global Energía Final", claves("1000", "500", "777", "2000")) +
                                     informe("Global Energía Primaria", claves("1000", "500", "777", "2000")) +
                                     informe("Global Emisiones CO2", claves("300", "200", "777", "600")));
  VistaResultadosTB v;
  v.LeeDatosZona();
  ASSERT_TRUE(v.LeeResultados("Ofi", true));
  // 0.7 is what the 30 % solar share leaves, 2 the system's multiplier, 100 the litres a day, and
  // 50 the rise from 10 to 60 °C. The factor 4.182 / 3600 turns litres and degrees into kWh. Over
  // 100 m² this makes 29.68 kWh/m², from which primary energy and CO2 follow by 2.603 and 0.649.
  const double f = 0.7 * 2 * 100 * 4.182 * 365 / 3600 * 50;  // 2968.06 kWh a year
  EXPECT_NEAR(v.energiaFinal[5], f / 100, 1e-3);
  EXPECT_NEAR(v.energiaPrimaria[5], f * 2.603 / 100, 1e-3);
  EXPECT_NEAR(v.emisiones[5], f * 0.649 / 100, 1e-3);
  EXPECT_FLOAT_EQ(v.contribucionSolarMinima, 30.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[3], 10.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[4], 5.0f);
  EXPECT_FLOAT_EQ(v.emisiones[7], 6.0f);
  // With the climate year's mains water in the report (20 °C), that is the water heated,
  // as the systems simulator heats it, not the demand's TRed.
  escribeResultado("OfiRef.res", "\"Global Clima\" = INFORME\n   TEMPERATURA_MEDIA = 14.000000\n"
                                 "   TEMPERATURA_RED_MEDIA = 20.000000\n   ..\n" +
                                     informe("Global Energía Final", claves("1000", "500", "777", "2000")));
  VistaResultadosTB conRed;
  conRed.LeeDatosZona();
  ASSERT_TRUE(conRed.LeeResultados("Ofi", true));
  // The rise is now 60 − 20 = 40 and no longer 50, so the energy falls by a fifth, to 23.74
  // kWh/m². A new view is used so that nothing from the first reading remains.
  EXPECT_NEAR(conRed.energiaFinal[5], 0.7 * 2 * 100 * 4.182 * 365 / 3600 * 40 / 100, 1e-3);
  EXPECT_FLOAT_EQ(conRed.temperaturaMedia, 14.0f);
}

TEST_F(VistaResultadosTBTest, ZoneTablesByWinterLetterSummerDigitAndType) {
  edificio("Unifamiliar", "Madrid");
  VistaResultadosTB v;
  v.LeeDatosZona();
  EXPECT_EQ(v.zona, "C2");
  EXPECT_EQ(v.zonaClimatica, 2);
  // The catalogue's "Temperatura media" (15 here) is a placeholder: the mean comes from
  // the climate year, in the systems simulator's report.
  EXPECT_FLOAT_EQ(v.temperaturaMedia, 0.0f);
  EXPECT_TRUE(v.peninsular);
  EXPECT_FLOAT_EQ(v.superficieUtil, 100.0f);
  v.CalculaDemandaACS();
  v.DameValoresReferenciaTipo(v.zona);
  v.DameCoeficientes(v.sevInv, v.sevVer);
  // In each row the even columns are ratios and the odd ones reference values, in pairs for
  // heating, cooling and hot water. Rows 0 and 1 serve the first index of object and reference,
  // rows 2 and 3 the second.
  for (int fila : {0, 1}) {
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][0], 1.5f);
    EXPECT_FLOAT_EQ(v.parametrosEmisiones[fila][0], 1.5f);
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][2], 1.5f);
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][1], 50.0f);
    EXPECT_FLOAT_EQ(v.parametrosEmisiones[fila][1], 0.32f * 50.0f);
    EXPECT_FLOAT_EQ(v.parametrosEmisiones[fila][3], 0.25f * 10.0f);
    // The values build on each other: a demand of 50 times 0.32 gives 16 of CO2, and 16 × 4.52 =
    // 72.32 of primary energy. An error in the first factor therefore shows up in both tables.
    EXPECT_FLOAT_EQ(v.parametrosPrimaria[fila][1], 4.52f * 0.32f * 50.0f);
  }
  for (int fila : {2, 3}) {
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][0], 1.2f);
    EXPECT_FLOAT_EQ(v.parametrosEmisiones[fila][0], 1.4f);
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][2], 1.3f);
    EXPECT_FLOAT_EQ(v.parametrosDemanda[fila][1], 80.0f);  // medCalDemObj2Uni
    EXPECT_FLOAT_EQ(v.parametrosEmisiones[fila][5], 3.0f);  // medAcsEmiObj2Uni
  }
  EXPECT_FLOAT_EQ(v.parametrosPrimariaC2.rCal, 1.3f);
  EXPECT_FLOAT_EQ(v.parametrosPrimariaC2.iCal, 110.0f);
  EXPECT_FLOAT_EQ(v.mediaPrimariaReferencia[2], 12.0f);
  EXPECT_FLOAT_EQ(v.totalEmisionesObjeto.r, 1.5f);
  EXPECT_FLOAT_EQ(v.totalEmisionesReferencia.r2, 1.25f);
  EXPECT_FLOAT_EQ(v.totalPrimariaObjeto.r2, 1.2f);
  // The sum of the house's three average values, 32, is also the fifth class limit, checked below.
  // The sixth limit, 60, comes straight from the locality's scale.
  EXPECT_FLOAT_EQ(v.totalEmisionesObjeto.i2, 25.0f + 4.0f + 3.0f);
  EXPECT_FLOAT_EQ(v.limiteClase[4], 25.0f + 4.0f + 3.0f);
  EXPECT_FLOAT_EQ(v.limiteClase[5], 60.0f);
  EXPECT_FLOAT_EQ(v.totalEmisionesReferencia.i,
                  v.parametrosEmisiones[1][1] + v.parametrosEmisiones[1][3] + v.parametrosEmisiones[1][5]);

  VistaResultadosTB b;
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", "Bloque");
  b.LeeDatosZona();
  b.DameValoresReferenciaTipo("B4");
  // Here the type is a block and the zone is passed in directly, so the letter B and the block's
  // own scale columns are used although the building's locality is still Madrid.
  EXPECT_FLOAT_EQ(b.parametrosDemanda[0][0], 1.7f);
  EXPECT_FLOAT_EQ(b.parametrosEmisiones[0][0], 1.6f);
  EXPECT_FLOAT_EQ(b.limiteClase[4], 22.0f + 3.5f + 2.5f);
  EXPECT_FLOAT_EQ(b.limiteClase[5], 50.0f);
  b.DameValoresReferenciaTipo("C1");
  // A cooling ratio of 1 stands for a zone without a cooling class. The index divides by 2 · (R −
  // 1), which is 0 for it, and that is why such a zone gets "-" and not a letter.
  for (int fila = 0; fila < 4; ++fila) {
    EXPECT_FLOAT_EQ(b.parametrosDemanda[fila][2], 1.0f);
    EXPECT_FLOAT_EQ(b.parametrosEmisiones[fila][2], 1.0f);
  }
}

TEST_F(VistaResultadosTBTest, IslandsChangeTheCoefficientsNotTheRatios) {
  edificio("Unifamiliar", "Tenerife");
  VistaResultadosTB v;
  v.LeeDatosZona();
  EXPECT_FALSE(v.peninsular);
  v.CalculaDemandaACS();
  v.DameValoresReferenciaTipo(v.zona);
  v.DameCoeficientes(v.sevInv, v.sevVer);
  // Same demand of 50 as on the mainland, but with 0.38 of CO2 in place of 0.32 and 4.06 of
  // primary energy in place of 4.52. The ratios checked further down keep their mainland values.
  EXPECT_FLOAT_EQ(v.parametrosEmisiones[0][1], 0.38f * 50.0f);
  EXPECT_FLOAT_EQ(v.parametrosPrimaria[1][1], 4.06f * 0.38f * 50.0f);
  EXPECT_FLOAT_EQ(v.parametrosPrimaria[1][3], 3.41f * 0.38f * 10.0f);
  EXPECT_FLOAT_EQ(v.parametrosDemanda[0][0], 1.5f);
  EXPECT_FLOAT_EQ(v.totalEmisionesObjeto.r2, 1.25f);

  // Without demand-limitation results the demands stay as set; heating counts by magnitude.
  v.demanda = {-20.0f, 5.0f, -40.0f, 10.0f, 0.0f, 0.0f};
  // The demand array is laid out differently from the emissions: object heating and cooling, then
  // reference heating and cooling at 2 and 3. That is how the −40 at position 2 becomes emission
  // 3, and the 10 at position 3 becomes emission 4.
  v.emisiones[0] = 12.35f;  // 12.3499994 as a float
  v.emisiones[1] = 12.349f;
  v.CalculaDemandas();
  EXPECT_FLOAT_EQ(v.emisiones[0], 12.4f);
  // This rounding is not the one in Redondea: 12.349 goes down to 12.3 here, although Redondea
  // already takes 2.345 up to 2.4. Swapping one for the other would change figures near the half.
  EXPECT_FLOAT_EQ(v.emisiones[1], 12.3f);
  EXPECT_FLOAT_EQ(v.demanda[0], 20.0f);
  EXPECT_FLOAT_EQ(v.emisiones[3], 15.2f);  // 0.38 × 40
  EXPECT_FLOAT_EQ(v.emisiones[4], 5.8f);   // 0.58 × 10
  // Primary energy is the demand times a factor, 1.55 × 40 = 62, and final energy is the demand
  // over a performance, 10 / 1.7 = 5.88. Both start from the magnitude of the demand.
  EXPECT_NEAR(v.energiaPrimaria[3], 1.55 * 40, 1e-4);
  EXPECT_NEAR(v.energiaFinal[4], 10 / 1.7, 1e-5);
}

TEST_F(VistaResultadosTBTest, UntabulatedZoneOrNoUsefulAreaIsNotRated) {
  // Zone A1 has no reference values in the tables. The rating stops with one error message and
  // leaves the letters empty, which differs from the "-" of a letter that was considered and not
  // given.
  edificio("Unifamiliar", "Rara");
  escribeResultado("CasaObj.res", informe("Global Emisiones CO2", claves("450", "100", "60", "610")));
  VistaResultadosTB v;
  EXPECT_FALSE(v.CalculaResidencial("Casa"));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
  EXPECT_TRUE(v.claseEmisiones[0].empty());

  // Without this the next call would add its floor to the first building, whose 100 m² would hide
  // the case of no useful area.
  Edificio::Libera();
  sumidero_->limpia();
  edificio("Unifamiliar", "Madrid", 0.0);
  VistaResultadosTB w;
  EXPECT_FALSE(w.CalculaResidencial("Casa"));
  EXPECT_EQ(sumidero_->mensajes.size(), 1u);
  // With 0 m² the division per square metre must not take place, so the figures stay finite even
  // though the rating fails.
  EXPECT_TRUE(std::isfinite(w.emisiones[0]));

  // A tabulated zone whose locality lacks the scale's values: every letter would be
  // measured against zero, so none is given; the figures are, with the reason in a
  // sentence naming the locality, and no error box.
  Edificio::Libera();
  sumidero_->limpia();
  edificio("Unifamiliar", "Sinescala");
  VistaResultadosTB x;
  // True here means that the figures could be computed, and Calificado() tells whether they were
  // also given letters. Callers need both answers.
  EXPECT_TRUE(x.CalculaResidencial("Casa"));
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_FALSE(x.Calificado());
  EXPECT_NE(x.MotivoSinCalificacion().find("\"Sinescala\""), std::string::npos) << x.MotivoSinCalificacion();
  // The sentence is meant for the user, so it must not carry the catalogue's internal key names.
  EXPECT_EQ(x.MotivoSinCalificacion().find("demCal"), std::string::npos);
  EXPECT_EQ(x.claseEmisiones[0], "-");
  EXPECT_EQ(x.totalEmisionesObjeto.clase, "-");
  EXPECT_EQ(x.totalPrimariaReferencia.clase, "-");
  EXPECT_GT(x.emisiones[0], 0.0f);
  EXPECT_GT(x.totalEmisionesObjeto.valor, 0.0f);
}

TEST(VistaResultadosTB, ResidentialLettersAtTheirLimits) {
  struct Caso { float c1, c2; const char* letra; };
  // The first index alone decides up to D, whose upper end is 1.75. From there the second index
  // separates E, F and G at 1.0 and 1.5. The −10 marks an index that was not computed; it gives
  // "-" only when the letter depends on it, so 0.5 with a missing second index is still a C.
  for (const Caso& c : {Caso{-10.0f, 0, "-"}, Caso{0.149f, 9, "A"}, Caso{0.15f, 9, "B"}, Caso{0.5f, 0, "C"},
                        Caso{1.0f, 0, "D"}, Caso{1.75f, 0.99f, "E"}, Caso{1.75f, 1.0f, "F"}, Caso{1.8f, 1.5f, "G"},
                        Caso{1.8f, -10.0f, "-"}, Caso{0.5f, -10.0f, "C"}})
    EXPECT_EQ(VistaResultadosTB::DameClaseResidencial(c.c1, c.c2), c.letra) << c.c1 << " " << c.c2;
  struct Razon { float r; const char* letra; };
  // Here a letter depends on a single ratio of object to reference, and a value on a limit belongs
  // to the worse letter: 0.4 is already B and 1.0 already D.
  for (const Razon& r : {Razon{-10.0f, "-"}, Razon{0.0f, "A"}, Razon{0.4f, "B"}, Razon{0.65f, "C"}, Razon{0.9f, "C"},
                         Razon{1.0f, "D"}, Razon{1.3f, "E"}, Razon{1.6f, "F"}, Razon{2.0f, "G"}})
    EXPECT_EQ(VistaResultadosTB::DameClaseTerciario(r.r), r.letra) << r.r;
}

TEST(VistaResultadosTB, ClassLimitsMatchTheIndexThresholds) {
  VistaResultadosTB v;
  v.tipoEdificio = "Unifamiliar";
  v.totalEmisionesObjeto.r = v.totalEmisionesReferencia.r = 1.5f;
  v.totalEmisionesReferencia.i = 20.0f;
  v.CalculaLimitesClase();
  // These are the index formula solved for the CO2: ((t − 0.6) · 2 · (R − 1) + 1) · I / R. For t =
  // 0.5, R = 1.5 and I = 20 that is 0.9 × 20 / 1.5 = 12. The loop puts each limit back into the
  // formula and must get its threshold again.
  const float esperado[4] = {7.3333333f, 12.0f, 18.666667f, 28.666667f};
  const float umbral[4] = {0.15f, 0.5f, 1.0f, 1.75f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(v.limiteClase[size_t(k)], esperado[k], 1e-4);
    const float c1 = ((v.limiteClase[size_t(k)] / 20.0f) * 1.5f - 1.0f) / (2.0f * 0.5f) + 0.6f;
    EXPECT_NEAR(c1, umbral[k], 1e-5);
  }
  v.tipoEdificio = "Terciario";
  v.CalculaLimitesClase();
  // For a tertiary building the limits are the ratios themselves, from 0.4 to 2.0, and do not
  // depend on the reference's CO2.
  EXPECT_FLOAT_EQ(v.limiteClase[0], 0.4f);
  EXPECT_FLOAT_EQ(v.limiteClase[5], 2.0f);
}

TEST_F(VistaResultadosTBTest, ResidentialRatingByHand) {
  edificio("Unifamiliar", "Almeria");  // C1: no cooling class
  catalogos.demandas.AnadeHijo(new ObjetoPrueba("D1", 0, {{"conACSDiario", 120}, {"multiplicador", 1}}));
  catalogos.sistemas.AnadeHijo(new ObjetoPrueba(
      "S1", VistaResultadosTB::kSisAcs, {{"porcentajesES", 60}, {"contribucionSolarMinima", 60}}, {"D1"}));
  // The climate year's mean of 15 °C, as the simulator reports it.
  escribeResultado("CasaObj.res", informe("Global Emisiones CO2", claves("1234.9", "100", "60", "610")) +
                                      informe("Global Energía Primaria", claves("5000", "400", "250", "5650")) +
                                      "\"Global Clima\" = INFORME\n   TEMPERATURA_MEDIA = 15.000000\n"
                                      "   TEMPERATURA_RED_MEDIA = 18.333333\n   ..\n");
  VistaResultadosTB v;
  // Runs the whole chain from zone data to letters, so unlike the tests above it needs no earlier
  // call to LeeDatosZona.
  ASSERT_TRUE(v.CalculaResidencial("Casa"));
  EXPECT_FLOAT_EQ(v.temperaturaMedia, 15.0f);
  EXPECT_NEAR(v.temperaturaRed, 18.333333f, 1e-5);
  // 0.4 is what the system's 60 % solar share leaves. Object and reference get the same hot water
  // demand, as the two checks below require.
  const double acs = 0.4 * 30 * 4.182 * 45 * 365 / 3600 * 0.03;  // 6.869 kWh/m²
  EXPECT_NEAR(v.parametrosDemanda[0][5], acs, 1e-4);
  EXPECT_NEAR(v.parametrosDemanda[1][5], acs, 1e-4);
  EXPECT_FLOAT_EQ(v.emisiones[0], 12.3f);  // 12.349 through "0.0"
  // The total is the sum of the three figures as shown, 12.3 + 1.0 + 0.6 = 13.9. The report's own
  // TOT of 610, which would give 6.1, is not used for it.
  EXPECT_FLOAT_EQ(v.totalEmisionesObjeto.valor, 12.3f + 1.0f + 0.6f);
  // Positions 1 and 4 are the cooling of object and reference. In zone C1 they get no letter even
  // though the report does contain a cooling figure.
  for (size_t k : {size_t(1), size_t(4)}) {
    EXPECT_EQ(v.claseEmisiones[k], "-");
    EXPECT_EQ(v.clasePrimaria[k], "-");
  }
  EXPECT_EQ(v.claseDemanda[1], "-");
  EXPECT_EQ(v.claseDemanda[3], "-");
  // Object heating CO2 by hand: R 1.5, I = 0.32 × 50.
  const double c1 = ((12.3 / 16.0) * 1.5 - 1) / (2 * 0.5) + 0.6;
  // 12.3 / 16 × 1.5 = 1.153, less 1 and plus 0.6 gives 0.753, which lies between 0.5 and 1.0 and
  // is a C. It starts from the rounded 12.3, not from 12.349.
  EXPECT_NEAR(v.c1Emisiones[0], c1, 1e-5);
  EXPECT_EQ(v.claseEmisiones[0], "C");
  // Object primary heating against the CO2 reference times 4.52.
  const double p1 = ((50.0 / (16.0 * 4.52)) * 1.5 - 1) / (2 * 0.5) + 0.6;
  // 50 / 72.32 × 1.5 = 1.037, so the index is 0.637, again a C.
  EXPECT_NEAR(v.c1Primaria[0], p1, 1e-5);
  EXPECT_EQ(v.clasePrimaria[0], "C");
  // The class limits of the label: the CO2 at which C1 reaches each threshold.
  const double i = v.totalEmisionesReferencia.i;
  EXPECT_NEAR(v.limiteClase[1], ((0.5 - 0.6) * 2 * 0.5 + 1) * i / 1.5, 1e-4);
  EXPECT_FLOAT_EQ(v.limiteClase[5], 60.0f);
}

TEST_F(VistaResultadosTBTest, NoHotWaterSystemGivesNoDhwRatherThanNaN) {
  edificio("Unifamiliar", "Madrid");
  VistaResultadosTB v;
  v.LeeDatosZona();
  // With no system there is no hot water to share the solar contribution over, and the average
  // must come out as 0 and not as 0 / 0. A NaN here would spread to the demands and to the totals
  // built on them.
  v.CalculaIndicadoresResidencial();
  EXPECT_EQ(v.contribucionSolarMinima, 0.0f);
  EXPECT_EQ(v.parametrosDemanda[0][5], 0.0f);
  EXPECT_EQ(v.demanda[5], 0.0f);
}

TEST_F(VistaResultadosTBTest, TertiaryRatiosAndLighting) {
  PlantaPrueba* p = edificio("Terciario", "Madrid");
  p->iluminacion = {5.0, 5.0};
  p->energia = {1000.0, 1000.0};  // 10 kWh/m² over the useful area
  escribeResultado("OfiObj.res", informe("Global Emisiones CO2", claves("900", "0", "0", "900")) +
                                     informe("Global Energía Primaria", claves("2000", "0", "0", "2000")));
  escribeResultado("OfiRef.res", informe("Global Emisiones CO2", claves("1000", "0", "0", "1000")) +
                                     informe("Global Energía Primaria", claves("1000", "0", "0", "1000")));
  VistaResultadosTB v;
  ASSERT_TRUE(v.CalculaTerciario("Ofi"));
  // 900 and 1000 over 100 m² are 9 and 10, a ratio of 0.9. The area cancels out in the ratio, but
  // not in the figures shown.
  EXPECT_NEAR(v.c1Emisiones[0], 0.9f, 1e-6);
  EXPECT_EQ(v.claseEmisiones[0], "C");
  EXPECT_EQ(v.clasePrimaria[0], "G");  // 20 / 10
  // With neither cooling in the object nor in the reference the service counts as the best letter.
  // Hot water missing from both is treated differently and gets "-".
  EXPECT_EQ(v.claseEmisiones[1], "A");  // 0 over 0
  // No hot water, neither the building's nor its reference's: no letter for it.
  EXPECT_EQ(v.claseEmisiones[2], "-");
  EXPECT_EQ(v.clasePrimaria[2], "-");
  EXPECT_EQ(v.claseIluminacionEmisiones, "D");
  // The lighting's CO2 is its final energy per useful m² (10 kWh/m², the same the
  // primary energy is made of) times electricity's 0.649, shown rounded: 6.5.
  EXPECT_NEAR(v.iluminacionEmisiones[1], 10 * 0.649f, 1e-5);
  EXPECT_FLOAT_EQ(v.totalEmisionesObjeto.valor, 9.0f + 6.5f);
  // The object's lighting enters rounded, 6.5, and the reference's unrounded, 6.49, so the ratio
  // is 15.5 / 16.49 = 0.94. With both rounded the result would fall outside the tolerance.
  EXPECT_NEAR(v.totalEmisionesObjeto.c1, 15.5f / (10 + 6.49f), 1e-6);
  EXPECT_FLOAT_EQ(v.iluminacionPrimaria[0], 10.0f * 2.603f);
  // Lighting is added to both sides before dividing: 46.03 / 36.03 = 1.28, against 2 for the
  // heating alone.
  EXPECT_NEAR(v.totalPrimariaObjeto.c1, (20 + 26.03) / (10 + 26.03), 1e-5);
}

// The office's outdoor air as its pair of runs reads it: the object's and the reference's
// systems with the same flows. Below its spaces' own ventilation (one conditioned space
// of 576 m³ at the description's 0.63 air changes an hour: 362.88 m³/h), however little
// they bring, the certificate and the print say so with both flows.
TEST_F(VistaResultadosTBTest, TertiarySystemsBelowTheSpacesOwnVentilationAreWarned) {
  PlantaPrueba* p = edificio("Terciario", "Madrid");
  Edificio::DameInstancia("Edificio")->PonPropiedad("Renovaciones", "0.63");
  auto* espacio = new Espacio("E1");
  p->AnadeHijo(espacio);
  espacio->PonPropiedad("Volumen", "576");
  const std::string emisiones = informe("Global Emisiones CO2", claves("900", "100", "0", "1000")) +
                                informe("Global Energía Primaria", claves("2000", "300", "0", "2300"));
  struct Caso {
    const char *caudal, *aviso;
  };
  for (const Caso& c : {Caso{"0", "traen 0.0 m³/h de aire exterior, menos que los 362.9 m³/h"},
                        Caso{"1", "traen 1.0 m³/h de aire exterior, menos que los 362.9 m³/h"},
                        Caso{"362.8", "traen 362.8 m³/h de aire exterior, menos que los 362.9 m³/h"},
                        Caso{"362.88", nullptr}, Caso{"864", nullptr}}) {
    SCOPED_TRACE(c.caudal);
    // Both reports are written anew for each case with the same outdoor air, since the tertiary
    // rating reads the object's and the reference's.
    for (const char* res : {"OfiObj.res", "OfiRef.res"})
      escribeResultado(res, emisiones + informe("Global Demanda", claves("5000", "3000", "0", "8000")) +
                                informe("Global Caudal Aire Exterior", std::string("   CAUDAL = ") + c.caudal + "\n"));
    VistaResultadosTB v;
    ASSERT_TRUE(v.CalculaTerciario("Ofi"));
    // The building's air change rate applies to the space because the space sets none of its own:
    // 0.63 × 576 = 362.88 m³/h.
    EXPECT_NEAR(v.ventilacionEspacios, 0.63 * 576, 1e-3);
    const std::vector<std::string> avisos = v.AvisosNoCubierta();
    const auto dicho = std::find_if(avisos.begin(), avisos.end(), [](const std::string& a) {
      return a.find("Los sistemas del edificio objeto traen") != std::string::npos;
    });
    // A null text stands for a case that must not be warned about. The comparison uses the flow
    // before it is rounded for display: 362.8 is warned about, while exactly 362.88 is not,
    // although the sentence would print it as 362.9.
    if (!c.aviso) {
      EXPECT_TRUE(dicho == avisos.end()) << (dicho == avisos.end() ? "" : *dicho);
      continue;
    }
    ASSERT_NE(dicho, avisos.end());
    EXPECT_NE(dicho->find(c.aviso), std::string::npos) << *dicho;
  }
}

TEST_F(VistaResultadosTBTest, TheTertiaryReferenceHotWaterShownIsTheOneRated) {
  // The reference's hot water from its demands (100 L a day, 2 systems' worth, 50 K, 30 %
  // solar, electricity): what the rating divides by, and what the form and the report
  // show once the view is drawn, not the residential formula's value.
  PlantaPrueba* p = edificio("Terciario", "Madrid");
  p->energia = {1000.0, 1000.0};
  catalogos.demandas.AnadeHijo(new ObjetoPrueba("D1", 0, {{"conACSDiario", 100}, {"multiplicador", 1}, {"TUso", 60}, {"Tred", 10}}));
  catalogos.sistemas.AnadeHijo(
      new ObjetoPrueba("S1", VistaResultadosTB::kSisAcs, {{"contribucionSolarMinima", 30}, {"multiplicador", 2}}, {"D1"}));
  escribeResultado("OfiObj.res", informe("Global Emisiones CO2", claves("900", "0", "10", "910")) +
                                     informe("Global Energía Primaria", claves("2000", "0", "40", "2040")));
  escribeResultado("OfiRef.res", informe("Global Emisiones CO2", claves("1000", "0", "0", "1000")) +
                                     informe("Global Energía Primaria", claves("1000", "0", "0", "1000")));
  VistaResultadosTB v;
  ASSERT_TRUE(v.CalculaTerciario("Ofi"));
  const double acs = 0.7 * 2 * 100 * 4.182 * 365 / 3600 * 50 * 0.649 / 100;  // 19.26 kg/m²
  EXPECT_NEAR(v.emisiones[5], acs, 1e-3);
  // The object's 10 kg over 100 m² is 0.1, divided by the reference's 19.26. A wrong reference
  // value would therefore change this index, not only the figure displayed.
  EXPECT_NEAR(v.c1Emisiones[2], 0.1f / acs, 1e-4);
  // Drawing the view runs steps that a residential building shares. The value is checked again
  // afterwards because those steps must leave a tertiary reference as the rating left it.
  v.CargaDatos();
  EXPECT_NEAR(v.emisiones[5], acs, 1e-3);
}

// The reference's hot water needs the locality's minimum solar share (HE-4), from the
// solar zone of its climate year: where that cannot be read, with hot water it is not
// computed, nor any total or letter made from it, and the reason is said; without hot
// water the rating is made.
TEST_F(VistaResultadosTBTest, WithoutTheMinimumSolarShareTheReferenceHotWaterIsNotComputed) {
  auto conACS = [&] {
    catalogos.demandas.AnadeHijo(
        new ObjetoPrueba("D1", 0, {{"conACSDiario", 100}, {"multiplicador", 1}, {"TUso", 60}, {"Tred", 10}}));
    // The system's own solar share is 0, so the share can only come from the locality, and that is
    // what is lacking here.
    catalogos.sistemas.AnadeHijo(
        new ObjetoPrueba("S1", VistaResultadosTB::kSisAcs, {{"contribucionSolarMinima", 0}, {"multiplicador", 1}}, {"D1"}));
  };
  auto resultados = [&] {
    escribeResultado("OfiObj.res", informe("Global Emisiones CO2", claves("900", "100", "10", "1010")) +
                                       informe("Global Energía Primaria", claves("2000", "300", "40", "2340")));
    escribeResultado("OfiRef.res", informe("Global Emisiones CO2", claves("1000", "200", "0", "1200")) +
                                       informe("Global Energía Primaria", claves("3000", "600", "0", "3600")));
  };
  // Joins the cells of the printed tables into one text, so a single search can show that no NaN
  // reaches the print and that a row reads as expected.
  auto columnas = [](VistaResultadosTB& v) {
    std::vector<std::string> t;
    v.EscribePDFTablas(t);
    std::string todo;
    for (const std::string& c : t) todo += c + "|";
    return todo;
  };

  // A tertiary building with hot water in a locality without a solar zone.
  edificio("Terciario", "Sinescala");
  conACS();
  resultados();
  VistaResultadosTB v;
  ASSERT_TRUE(v.CalculaTerciario("Ofi"));
  EXPECT_FALSE(v.Calificado());
  EXPECT_NE(v.MotivoSinCalificacion().find("\"Sinescala\""), std::string::npos) << v.MotivoSinCalificacion();
  EXPECT_NE(v.MotivoSinCalificacion().find("HE-4"), std::string::npos) << v.MotivoSinCalificacion();
  // A figure that could not be computed is kept as a non-finite number, not as 0, which would pass
  // for a reference without hot water. Whatever writes these figures has to test for it and print
  // "no disponible".
  for (float x : {v.emisiones[5], v.energiaPrimaria[5], v.energiaFinal[5]}) EXPECT_FALSE(std::isfinite(x));
  EXPECT_EQ(v.totalEmisionesObjeto.clase, "-");
  EXPECT_EQ(v.claseEmisiones[0], "-");
  // The object's own figures are all there.
  EXPECT_FLOAT_EQ(v.emisiones[0], 9.0f);
  EXPECT_EQ(columnas(v).find("nan"), std::string::npos) << columnas(v);
  std::ostringstream pcal;
  v.EscribeCoeficientes(pcal);
  EXPECT_NE(pcal.str().find("emisRefACS , no disponible"), std::string::npos) << pcal.str();
  EXPECT_NE(pcal.str().find("emisRefTot , no disponible"), std::string::npos) << pcal.str();

  // The same building without hot water rates as it always did.
  Catalogos sinSistemas;
  // The empty catalogues are a local object, so the fixture's are put back right after the
  // calculation. The checks that follow rest on what the view stored, not on the catalogues
  // registered by then.
  certificacion::PonCatalogos(&sinSistemas);
  VistaResultadosTB sinACS;
  ASSERT_TRUE(sinACS.CalculaTerciario("Ofi"));
  certificacion::PonCatalogos(&catalogos);
  EXPECT_TRUE(sinACS.Calificado()) << sinACS.MotivoSinCalificacion();
  EXPECT_FLOAT_EQ(sinACS.emisiones[5], 0.0f);
  EXPECT_NE(sinACS.totalEmisionesObjeto.clase, "-");

  // A house with hot water there: the reference's hot water and its totals read "no
  // disponible" beside the object's figures, with both reasons.
  Edificio::Libera();
  // The previous building was released first, so this house has one floor and its figures are
  // divided by 100 m².
  edificio("Unifamiliar", "Sinescala");
  conACS();
  escribeResultado("CasaObj.res", informe("Global Emisiones CO2", claves("900", "100", "240", "1240")) +
                                      informe("Global Energía Primaria", claves("2000", "300", "1200", "3500")));
  VistaResultadosTB casa;
  ASSERT_TRUE(casa.CalculaResidencial("Casa"));
  EXPECT_FALSE(casa.Calificado());
  // Two separate things are lacking, the scale's values and the solar share, and the reason has to
  // mention both. Reporting only the first would leave the user to find the second later.
  EXPECT_NE(casa.MotivoSinCalificacion().find("escala"), std::string::npos) << casa.MotivoSinCalificacion();
  EXPECT_NE(casa.MotivoSinCalificacion().find("HE-4"), std::string::npos) << casa.MotivoSinCalificacion();
  casa.CargaDatos();
  EXPECT_FALSE(std::isfinite(casa.emisiones[5]));
  EXPECT_TRUE(std::isfinite(casa.emisiones[3]));
  const std::string tabla = columnas(casa);
  // The object's 240 kg appear in total and as 2.4 per square metre. Its row keeps these figures
  // while the reference's two cells say that they are not available.
  EXPECT_NE(tabla.find("Emisiones CO2 ACS| - | 2.4 | 240.0 | - | no disponible | no disponible |"), std::string::npos)
      << tabla;
  EXPECT_NE(tabla.find("Emisiones CO2 totales|"), std::string::npos);
  EXPECT_EQ(tabla.find("nan"), std::string::npos) << tabla;
}

TEST_F(VistaResultadosTBTest, TertiaryObjectAboveAZeroReferenceIsNotAnA) {
  edificio("Terciario", "Madrid");
  escribeResultado("OfiObj.res", informe("Global Emisiones CO2", claves("500", "0", "0", "500")));
  escribeResultado("OfiRef.res", informe("Global Emisiones CO2", claves("0", "0", "0", "0")));
  VistaResultadosTB v;
  ASSERT_TRUE(v.CalculaTerciario("Ofi"));
  // 5 over 0 has no ratio, so the letter is "-". This differs from 0 over 0, which for cooling
  // counts as an A.
  EXPECT_EQ(v.claseEmisiones[0], "-");
  // A name without report files makes the rating fail, even in a view that has just rated another
  // building.
  EXPECT_FALSE(v.CalculaTerciario("Nada"));
}

TEST_F(VistaResultadosTBTest, TwoSystemsEachMultiplyTheirOwnDemands) {
  edificio("Terciario", "Madrid");
  catalogos.demandas.AnadeHijo(new ObjetoPrueba("D1", 0, {{"conACSDiario", 100}, {"multiplicador", 1}, {"TUso", 60}, {"Tred", 10}}));
  // Both systems serve the same demand, so it counts once for each of them with that system's
  // multiplier: 2 + 3 = 5 times 2120 kWh. Mixed systems count as well as pure hot water ones.
  catalogos.sistemas.AnadeHijo(new ObjetoPrueba("S1", VistaResultadosTB::kSisAcs, {{"multiplicador", 2}}, {"D1"}));
  catalogos.sistemas.AnadeHijo(new ObjetoPrueba("S2", VistaResultadosTB::kSisMixto, {{"multiplicador", 3}}, {"D1"}));
  VistaResultadosTB v;
  v.LeeDatosZona();
  v.CalculaACS();
  // Less the 30 % of the locality's solar zone II, whatever the systems hold.
  const double e = 100 * 4.182 * 365 / 3600 * 50;
  // 0.7 × 5 × 2120.04 / 100 = 74.2 kWh/m². Neither system states a solar share, so the 0.7 shows
  // that it was taken from the locality.
  EXPECT_NEAR(v.energiaFinal[5], 0.7 * (2 * e + 3 * e) / 100, 1e-3);
}

TEST_F(VistaResultadosTBTest, CargaDatosRunsTheStepsInOrderAndKeepsTertiaryLetters) {
  struct Formulario : FormularioResultadosTB {
    // Records the calls in a list that belongs to the test, because the view owns the form and the
    // form is gone once the view is.
    explicit Formulario(std::vector<std::string>& r) : registro(r) {}
    void Muestra(VistaResultadosTB& v) override { registro.push_back("Muestra " + v.claseEmisiones[0]); }
    void DibujaEtiquetas(VistaResultadosTB&) override { registro.push_back("DibujaEtiquetas"); }
    void MuestraModal() override { registro.push_back("MuestraModal"); }
    void TraeAlFrente() override { registro.push_back("TraeAlFrente"); }
    std::vector<std::string>& registro;
  };
  std::vector<std::string> registro;
  certificacion::PonCreaFormulario([&](VistaResultadosTB&) { return std::make_unique<Formulario>(registro); });
  edificio("Terciario", "Madrid");
  escribeResultado("OfiObj.res", informe("Global Emisiones CO2", claves("900", "0", "0", "900")));
  escribeResultado("OfiRef.res", informe("Global Emisiones CO2", claves("1000", "0", "0", "1000")));
  {
    VistaResultadosTB v;
    ASSERT_TRUE(v.CalculaTerciario("Ofi"));
    v.Mostrar();
    // The recorded letter, C, is that of the ratio 9 / 10. It shows that loading the data before
    // the form is displayed did not replace the tertiary letters with residential ones.
    EXPECT_EQ(registro, (std::vector<std::string>{"Muestra C", "DibujaEtiquetas", "MuestraModal", "TraeAlFrente"}));
    registro.clear();
    // Refreshing redraws the form that is already open, so it must not open it or bring it to the
    // front again.
    v.Refresca();
    EXPECT_EQ(registro, (std::vector<std::string>{"Muestra C", "DibujaEtiquetas"}));
  }
  // The factory refers to the local list, so it is removed before the test ends. The view that
  // used it has already been destroyed with the inner block.
  certificacion::PonCreaFormulario(nullptr);
  VistaResultadosTB nueva;  // a new view starts empty
  EXPECT_TRUE(nueva.claseEmisiones[0].empty());
  EXPECT_EQ(nueva.emisiones[0], 0.0f);
  EXPECT_EQ(nueva.DameFormulario(), nullptr);
}

// A system's heat recovery serves its outdoor air: named with its share beside the
// system's equipment, the shares adding to the whole demand.
TEST_F(VistaResultadosTBTest, TheHeatRecoveryIsNamedWithItsShare) {
  edificio("Terciario", "Madrid");
  auto* s = new ObjetoPrueba("Conductos", VistaResultadosTB::kSisAcs, {});
  s->grupo = "Climatización multizona por conductos";
  catalogos.sistemas.AnadeHijo(s);
  escribeResultado("OfiObj.res", informe("Global Energía Final", claves("1000", "0", "0", "1000")) +
                                     informe("Global Demanda", claves("4000", "0", "0", "4000")) +
                                     informe("Sistema Conductos", "   ENTREGADA_CAL = 3000\n   FINAL_CAL = 1000\n"
                                                                  "   RECUPERADA_CAL = 1000\n   VECTOR_CAL = "
                                                                  "\"Electricidad\"\n"));
  VistaResultadosTB v;
  v.LeeDatosZona();
  ASSERT_TRUE(v.LeeResultados("Ofi", false));
  const auto filas = v.Atenciones();
  ASSERT_EQ(filas.size(), 2u);
  // The recovery comes before the equipment of its system. It delivers 1000 of the 4000 kWh
  // demanded and the system 3000, hence 25 % and 75 %.
  EXPECT_EQ(filas[0].origen, VistaResultadosTB::Origen::Recuperacion);
  EXPECT_NEAR(filas[0].parte + filas[1].parte, 100.0f, 1e-4);
  // One line for each service with something to tell, its sources separated by semicolons.
  // Recovery uses no energy, so its performance is "-", while the system's is 3000 / 1000 = 3.00.
  const auto lineas = v.TextosAtencion();
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0],
            "Calefacción: recuperador de calor de Conductos, al aire exterior, sin consumo, rendimiento -: 1000.0 kWh, el "
            "25.0 % de la demanda; Conductos (Climatización multizona por conductos), Electricidad, rendimiento 3.00: "
            "3000.0 kWh, el 75.0 % de la demanda");
}

// Whatever served a service is named: the project's systems by their kind, the automatic
// systems the program added (not in the project's catalogue) together, and the substitute
// for what was left unmet; their shares make the whole demand, and the automatic ones are
// warned about.
TEST_F(VistaResultadosTBTest, EveryServiceNamesWhatServedIt) {
  edificio("Unifamiliar", "Madrid");
  for (const char* n : {"Caldera ACS", "Multisplit"}) {
    auto* s = new ObjetoPrueba(n, VistaResultadosTB::kSisAcs, {});
    s->grupo = std::string(n) == "Multisplit" ? "Climatización multizona por expansión directa" : "agua caliente sanitaria";
    catalogos.sistemas.AnadeHijo(s);
  }
  // The calculation's automatic systems, each with the space it serves.
  for (auto [n, zona] : {std::pair{"UnizonaC_Acondicionado", "Sal\xf3n"}, std::pair{"UnizonaC_Acondicionado1", "Cocina"}}) {
    auto* a = new ObjetoPrueba(n, 0, {});
    // The zone name is in Windows-1252, and the view must give it back in UTF-8 as "Salón". The
    // hex escape ends at the n only because n is not a hex digit; a letter from a to f there would
    // be read as part of it.
    a->textos["Zona"] = zona;
    catalogos.automaticos.AnadeHijo(a);
  }
  auto sistema = [](const std::string& nombre, const std::string& cuerpo) { return informe("Sistema " + nombre, cuerpo); };
  // The heating figures close: 3000 + 1500 from the automatic systems plus 500 unmet make the
  // demand of 5000, and 4000 + 2000 + 666.67 make the final energy of 6666.67.
  escribeResultado("CasaObj.res",
                   informe("Global Energía Final", claves("6666.67", "400", "2200", "9266.67")) +
                       informe("Global Demanda", claves("5000", "1000", "2000", "8000")) +
                       informe("Global Energía No Cubierta", claves("500", "0", "0", "500")) +
                       informe("Sustitución Energía Final", claves("666.67", "0", "0", "666.67")) +
                       sistema("Caldera ACS", "   ENTREGADA_ACS = 2000\n   FINAL_ACS = 2200\n   VECTOR_ACS = \"Gas Natural\"\n"
                                              "   VECTOR_CAL = \"\"\n") +
                       sistema("Multisplit", "   ENTREGADA_REF = 1000\n   FINAL_REF = 400\n   VECTOR_REF = \"Electricidad\"\n") +
                       sistema("UnizonaC_Acondicionado",
                               "   ENTREGADA_CAL = 3000\n   FINAL_CAL = 4000\n   VECTOR_CAL = \"Gasoleo\"\n") +
                       sistema("UnizonaC_Acondicionado1",
                               "   ENTREGADA_CAL = 1500\n   FINAL_CAL = 2000\n   VECTOR_CAL = \"Gasoleo\"\n"));
  VistaResultadosTB v;
  v.LeeDatosZona();
  ASSERT_TRUE(v.LeeResultados("Casa", false));
  ASSERT_EQ(v.sistemasObjeto.size(), 4u);
  using O = VistaResultadosTB::Origen;
  struct Fila {
    size_t servicio;
    O origen;
    const char *vector;
    float rendimiento, kWh, parte;
  };
  // Services are numbered 0 for heating, 1 for cooling and 2 for hot water. The two automatic
  // systems merge into one row, 4500 kWh for 6000 consumed, a performance of 0.75; the substitute
  // gives 500 / 666.67, also 0.75.
  const Fila esperadas[] = {{0, O::Automatico, "Gasóleo", 0.75f, 4500, 90},
                            {0, O::Sustitutivo, "Gasóleo", 0.75f, 500, 10},
                            {1, O::Proyecto, "Electricidad", 2.5f, 1000, 100},
                            {2, O::Proyecto, "Gas Natural", 2000.0f / 2200.0f, 2000, 100}};
  const auto filas = v.Atenciones();
  ASSERT_EQ(filas.size(), std::size(esperadas));
  for (size_t i = 0; i < filas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(filas[i].servicio, esperadas[i].servicio);
    EXPECT_EQ(filas[i].origen, esperadas[i].origen);
    EXPECT_EQ(filas[i].vector, esperadas[i].vector);
    EXPECT_NEAR(filas[i].rendimiento, esperadas[i].rendimiento, 1e-4);
    EXPECT_NEAR(filas[i].kWh, esperadas[i].kWh, 1e-3);
    EXPECT_NEAR(filas[i].parte, esperadas[i].parte, 1e-3);
  }
  EXPECT_EQ(filas[0].cuantos, 2u);
  EXPECT_EQ(filas[0].nombres, (std::vector<std::string>{"Salón", "Cocina"}));
  // Tells that the names are those of the spaces served, not of the systems, whose generated names
  // would mean nothing to the user.
  EXPECT_TRUE(filas[0].deEspacios);
  EXPECT_EQ(filas[1].final, 666.67f);
  EXPECT_EQ(filas[2].clase, "Climatización multizona por expansión directa");

  const auto lineas = v.TextosAtencion();
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0],
            "Calefacción: sistemas automáticos de los espacios Salón, Cocina (unizona de rendimiento "
            "constante), Gasóleo, rendimiento 0.75: 4500.0 kWh, el 90.0 % de la demanda; sistema sustitutivo (de "
            "rendimiento constante), por la energía no cubierta, Gasóleo, rendimiento 0.75: 500.0 kWh, el 10.0 % de la "
            "demanda");
  // Searching backwards from position 0 can only match at the start of the text, so this checks
  // the beginning of the line and leaves the rest open.
  EXPECT_EQ(lineas[2].rfind("ACS: Caldera ACS (agua caliente sanitaria), Gas Natural, rendimiento 0.91: 2000.0 kWh", 0), 0u)
      << lineas[2];
  const auto avisos = v.AvisosNoCubierta();
  // Heating causes both warnings, one for the part left unmet and one for the automatic systems.
  // Cooling and hot water are fully covered by the project's systems and add none.
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_NE(avisos[0].find("dejan sin cubrir el 10.0 % de la demanda de calefacción"), std::string::npos) << avisos[0];
  EXPECT_EQ(avisos[1],
            "El programa ha dado a los espacios que ningún sistema del proyecto atiende en calefacción los 2 sistemas "
            "automáticos de los espacios Salón, Cocina, de rendimiento constante 0.75 con Gasóleo: dan "
            "el 90.0 % de la demanda de calefacción del edificio objeto (4500 kWh al año), que se cuenta en su consumo y "
            "sus emisiones.");
}

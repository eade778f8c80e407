// What the certification results view hands on: the rating table rows of the report,
// the text summary and the coefficient lines of the project export, from a view whose
// results are set by hand and a small energy-type catalogue.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "CertificacionPrueba.h"
#include "EntornoResultados.h"
#include "core/Contenedor.h"
#include "results/VistaResultadosTB.h"
#include "site/Ciudad.h"

namespace {

using pruebas::CatalogoEnergias;
using pruebas::PlantaLuz;

// Gives each test a registered catalogue and a fresh view. The view also reads the shared
// building, so a test calls edificio(), directly or through vistaTerciaria() or
// vistaResidencial(), before it has anything written.
class SalidasCertificacionTest : public EntornoResultados {
 protected:
  void SetUp() override {
    EntornoResultados::SetUp();
    Ciudad::BorraLocalidades();
    ConfiguracionRegional::PonSeparadorDecimal(',');
    // Only electricity carries a second pair, 3,347 and 0,981, which the island test expects; each
    // fuel has a single pair. The texts use the decimal comma, while the coefficient lines show
    // the same numbers with a point.
    catalogo.anade("Electricidad", "2,603", "0,649", "3,347", "0,981");
    catalogo.anade("Gas Natural", "1,011", "0,252");
    catalogo.anade("Gasoleo", "1,182", "0,311");
    catalogo.anade("Fuel-oil", "1,179", "0,310");
    catalogo.anade("Carbon", "1,084", "0,472");
    catalogo.anade("GLP", "1,201", "0,254");
    catalogo.anade("Biomasa", "1,037", "0,018");
    // Hands over the address of a fixture member, so a test can still erase an entry from catalogo
    // later and the view will find it missing.
    certificacion::PonCatalogos(&catalogo);
    vista = std::make_unique<VistaResultadosTB>();
  }
  void TearDown() override {
    // The view goes while its catalogue is still registered. The pointer is then cleared, because
    // catalogo dies with the fixture and the next test would otherwise start with a dangling
    // address.
    vista.reset();
    certificacion::PonCatalogos(nullptr);
    Ciudad::BorraLocalidades();
    EntornoResultados::TearDown();
  }
  // The building of the run (lighting 10 and 20 kWh/m²) and the view's type.
  void edificio(const std::string& tipo, bool peninsular = true) {
    // The type is stored twice, in the shared building and in the view. A test that wants the two
    // to differ has to change vista->tipoEdificio after this call.
    Edificio* e = Edificio::DameInstancia("Edificio");
    e->PonPropiedad("Tipo edificio", tipo);
    e->PonPropiedad("Peninsular", peninsular);
    e->AnadeHijo(new PlantaLuz(100.0, 10.0, 20.0));
    vista->tipoEdificio = tipo;
  }
  std::string resumen() { return dir_ + "resultados/resumen.txt"; }
  // Binary mode keeps the \r\n line ends, so they take part in the comparisons. A file that cannot
  // be opened gives an empty text, not an error, and the comparison with the expected text then
  // fails.
  static std::string lee(const std::string& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream t;
    t << entrada.rdbuf();
    return t.str();
  }

  void vistaTerciaria() {
    edificio("Terciario");
    vista->demanda = {12.34f, 5.06f, 20.0f, 8.0f, 0.0f, 0.0f};
    vista->claseDemanda = {"C", "D", "-", "-"};
    // Three times 1.04 adds up to 3.12, but to 3.0 if each value is first rounded to one decimal,
    // so these figures tell a sum of exact values from a sum of rounded ones.
    vista->energiaFinal = {1.04f, 1.04f, 1.04f, 2.0f, 3.0f, 4.0f, 0.0f, 0.0f};
    vista->energiaPrimaria = {10.0f, 20.0f, 30.0f, 11.0f, 21.0f, 31.0f, 0.0f, 0.0f};
    vista->emisiones = {2.5f, 3.25f, 0.04f, 3.0f, 4.0f, 1.0f, 0.0f, 0.0f};
    vista->claseEmisiones = {"A", "-", "E", "", "", ""};
    vista->claseIluminacionEmisiones = "F";
    // 5.79 is 2.5 + 3.25 + 0.04, the first three emissions. It is set by hand and holds no
    // lighting.
    vista->totalEmisionesObjeto.valor = 5.79f;
    vista->totalEmisionesObjeto.clase = "B";
  }
  void vistaResidencial() {
    edificio("Unifamiliar");
    vista->demanda = {50.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.0f};
    vista->claseDemanda = {"C", "-", "D", "-"};
    vista->energiaFinal = {1.04f, 1.04f, 1.04f, 1.5f, 1.5f, 1.5f, 0.0f, 0.0f};
    vista->energiaPrimaria = {40.0f, 0.0f, 12.35f, 50.0f, 0.0f, 13.0f, 0.0f, 0.0f};
    vista->emisiones = {10.0f, 0.0f, 3.0f, 12.0f, 0.0f, 3.5f, 0.0f, 0.0f};
    vista->claseEmisiones = {"C", "-", "B", "D", "-", "C"};
    // The totals 30 and 40 differ on purpose from the sums of their rows, 10 + 0 + 3 = 13 and 12 +
    // 0 + 3.5 = 15.5, so a total added up anew cannot pass for the stored one.
    vista->totalEmisionesObjeto.valor = 30.0f;
    vista->totalEmisionesObjeto.clase = "C";
    vista->totalEmisionesReferencia.valor = 40.0f;
    vista->totalEmisionesReferencia.clase = "D";
  }

  CatalogoEnergias catalogo;
  std::unique_ptr<VistaResultadosTB> vista;
};

}  // namespace

// ---- Rating table rows

TEST_F(SalidasCertificacionTest, TablasTerciariasSinGruposDeReferencia) {
  // Replaces the comma from SetUp before any cell is formatted; the expected cells below have a
  // point.
  ConfiguracionRegional::PonSeparadorDecimal('.');
  edificio("Terciario");
  vista->superficieUtil = 100.0f;
  // The same 12.345 goes into demand and primary energy to show their different rounding. Demand
  // goes straight to one decimal, 12.3; primary energy becomes 12.35 first and then 12.4. Both
  // whole-building figures come from the unrounded value: 12.345 x 100 m² = 1234.5.
  vista->energiaPrimaria[0] = 12.345f;
  vista->demanda[0] = 12.345f;
  vista->iluminacionEmisiones = {4.04f, 0.0f};
  vista->iluminacionPrimaria = {30.0f, 0.0f};
  vista->emisiones = {1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  vista->claseDemanda = {"B", "C", "D", "E"};
  vista->claseEmisiones = {"B", "C", "D", "E", "F", "G"};
  vista->clasePrimaria = {"A", "B", "C", "D", "E", "F"};
  vista->claseIluminacionEmisiones = "D";
  vista->claseIluminacionPrimaria = "E";
  vista->totalEmisionesObjeto.clase = "C";
  vista->totalPrimariaObjeto.clase = "G";
  std::vector<std::string> lista;
  vista->EscribePDFTablas(lista);
  // Twelve rows of four cells: title, letter, value per m² and value for the whole area. Row r
  // starts at r * 4, so primary heating, row 7, has its values at 29 to 31.
  ASSERT_EQ(lista.size(), 48u);
  const std::vector<std::string> titulos = {
      "Demanda calefacción", "Demanda refrigeración", "Emisiones CO2 calefacción", "Emisiones CO2 refrigeración",
      "Emisiones CO2 ACS", "Emisiones CO2 iluminación", "Emisiones CO2 totales",
      "Consumo energía primaria calefacción", "Consumo energía primaria refrigeración",
      "Consumo energía primaria ACS", "Consumo energía primaria iluminación", "Consumo energía primaria totales"};
  for (size_t r = 0; r < titulos.size(); ++r) EXPECT_EQ(lista[r * 4], titulos[r]);
  // Demand takes the pattern only, primary energy is rounded first.
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 1, lista.begin() + 4),
            (std::vector<std::string>{" B ", " 12.3 ", " 1234.5 "}));
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 29, lista.begin() + 32),
            (std::vector<std::string>{" A ", " 12.4 ", " 1234.5 "}));
  // Lighting and the totals with lighting.
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 21, lista.begin() + 24),
            (std::vector<std::string>{" D ", " 4.0 ", " 404.0 "}));
  // The emissions total is 1 + 2 + 3 + 4.04 for lighting = 10.04, shown as 10.0, and 1004.0 over
  // 100 m².
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 25, lista.begin() + 28),
            (std::vector<std::string>{" C ", " 10.0 ", " 1004.0 "}));
  // The primary total is 12.345 + 30 for lighting = 42.345, rounded to 42.35 and then to 42.4.
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 45, lista.end()),
            (std::vector<std::string>{" G ", " 42.4 ", " 4234.5 "}));
}

TEST_F(SalidasCertificacionTest, TablasResidencialesConReferenciaYRefrigeracionSinCalificar) {
  edificio("Bloque");
  vista->superficieUtil = 100.0f;
  // Object values come first and reference values after them: heating is 25.04 against 30.0.
  // Cooling has real figures, 3 and 4, which must still give way to dashes.
  vista->demanda = {25.04f, 3.0f, 30.0f, 4.0f, 0.0f, 0.0f};
  vista->claseDemanda = {"C", "-", "D", "-"};
  vista->claseEmisiones = {"C", "-", "B", "D", "-", "C"};
  // The primary-energy cooling letters are ignored: the CO2 letter decides.
  vista->clasePrimaria = {"C", "A", "B", "D", "A", "C"};
  vista->energiaPrimaria = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 0.0f, 0.0f};
  vista->totalPrimariaReferencia.clase = "E";
  std::vector<std::string> lista;
  vista->EscribePDFTablas(lista);
  // Ten rows of seven cells: the title, three cells for the object and three for the reference.
  // Residential buildings have no lighting rows.
  ASSERT_EQ(lista.size(), 70u);
  EXPECT_EQ(std::vector<std::string>(lista.begin(), lista.begin() + 7),
            (std::vector<std::string>{"Demanda calefacción", " C ", " 25,0 ", " 2504,0 ", " D ", " 30,0 ", " 3000,0 "}));
  const std::vector<std::string> sinCalificar(6, "-");
  // Rows 1, 3 and 7 are cooling in demand, emissions and primary energy. An unrated row loses its
  // figures as well as its letters, and its dashes have no blanks around them.
  for (size_t fila : {1u, 3u, 7u})
    EXPECT_EQ(std::vector<std::string>(lista.begin() + fila * 7 + 1, lista.begin() + fila * 7 + 7), sinCalificar)
        << lista[fila * 7];
  EXPECT_EQ(lista[63], "Consumo energía primaria totales");
  // Only the reference group of the row is compared: 4 + 5 + 6 = 15, and 1500 over 100 m².
  EXPECT_EQ(std::vector<std::string>(lista.begin() + 67, lista.end()),
            (std::vector<std::string>{" E ", " 15,0 ", " 1500,0 "}));
}

// The type is read from the building anew: "terciario" in lower case is residential.
TEST_F(SalidasCertificacionTest, TablasLeenElTipoDelEdificio) {
  edificio("terciario");
  // Set after edificio(), which has just copied the lower case text here. Were this field used,
  // the list would have 48 cells.
  vista->tipoEdificio = "Terciario";
  std::vector<std::string> lista;
  vista->EscribePDFTablas(lista);
  EXPECT_EQ(lista.size(), 70u);
}

// ---- Text summary

TEST_F(SalidasCertificacionTest, ResumenTerciarioComoElFicheroDeReferencia) {
  vistaTerciaria();
  ASSERT_TRUE(vista->EscribeResumen(resumen()));
  EXPECT_EQ(lee(resumen()), leeFixture("resumen_terciario.txt"));
}

TEST_F(SalidasCertificacionTest, ResumenResidencialConPuntoDecimal) {
  // The fixture's catalogue stays in comma texts, so this run mixes them with a point as the
  // regional separator.
  ConfiguracionRegional::PonSeparadorDecimal('.');
  vistaResidencial();
  ASSERT_TRUE(vista->EscribeResumen(resumen()));
  EXPECT_EQ(lee(resumen()), leeFixture("resumen_residencial.txt"));
  // Written again: truncated, not appended.
  ASSERT_TRUE(vista->EscribeResumen(resumen()));
  EXPECT_EQ(lee(resumen()), leeFixture("resumen_residencial.txt"));
}

TEST_F(SalidasCertificacionTest, ResumenQueNoSePuedeEscribir) {
  vistaResidencial();
  EXPECT_FALSE(vista->EscribeResumen(""));
  EXPECT_FALSE(vista->EscribeResumen(dir_ + "no_existe/resumen.txt"));
  // The writer reports the missing folder and does not create it.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "no_existe"));
}

// A summary that cannot be completed never looks like a result: heading and "Error".
TEST_F(SalidasCertificacionTest, ResumenSinElectricidadDejaError) {
  vistaResidencial();
  // An earlier summary is already there, so the check below also shows that its text is replaced
  // and not left standing.
  std::ofstream(resumen()) << "resumen anterior";
  catalogo.tipos.erase("Electricidad");
  EXPECT_FALSE(vista->EscribeResumen(resumen()));
  const std::string error =
      "Resumen Resultado Brimsel qyt\r\n-------------------------------\r\n-------------------------------\r\nError\r\n";
  EXPECT_EQ(lee(resumen()), error);
  EXPECT_FALSE(std::filesystem::exists(resumen() + ".tmp"));
  // Removed so that the second comparison can only pass if EscribeResumenError, called without a
  // view, writes the file itself.
  std::filesystem::remove(resumen());
  EXPECT_TRUE(VistaResultadosTB::EscribeResumenError(resumen()));
  EXPECT_EQ(lee(resumen()), error);
}

// The view's display writes resumenresultados.txt in the results folder.
TEST_F(SalidasCertificacionTest, MuestraEscribeElResumen) {
  vistaTerciaria();
  vista->Muestra();
  EXPECT_EQ(lee(dir_ + "resultados/resumenresultados.txt"), leeFixture("resumen_terciario.txt"));
}

// ---- Coefficient lines

TEST_F(SalidasCertificacionTest, CoeficientesResidencialesComoElFicheroDeReferencia) {
  edificio("Unifamiliar");
  vista->superficieUtil = 87.25f;
  // The object's three places stay 0 and only the reference places, 3 to 5, are filled, so a line
  // that took the wrong half would show 0.
  vista->energiaFinal = {0, 0, 0, 10.0f, 5.0f, 2.5f, 0, 0};
  vista->energiaPrimaria = {0, 0, 0, 20.0f, 10.0f, 5.0f, 0, 0};
  vista->emisiones = {0, 0, 0, 4.0f, 2.0f, 1.0f, 0, 0};
  vista->totalEmisionesObjeto.r = 1.6f;
  vista->totalEmisionesReferencia.i = 20.0f;
  vista->limiteEF = 35.5f;
  vista->limiteFG = 44.0f;
  std::ostringstream salida;
  vista->EscribeCoeficientes(salida);
  EXPECT_EQ(salida.str(), leeFixture("coeficientes_residencial.pcal"));
  // 10 + 5 + 2.5 = 17.5: the reference lighting of 20 set by edificio() is left out for a
  // residential building.
  EXPECT_FLOAT_EQ(vista->DameEnergiaFinalRefTotal(), 17.5f);
}

// Islands: the electricity lines change, the fuels keep their peninsular factors; a
// tertiary building adds the reference lighting to the totals and has fixed limits.
TEST_F(SalidasCertificacionTest, CoeficientesTerciariosEnLasIslas) {
  edificio("Terciario", false);
  vista->superficieUtil = 1.0e6f;
  vista->energiaFinal = {0, 0, 0, 10.0f, 5.0f, 2.5f, 0, 0};
  vista->energiaPrimaria = {0, 0, 0, 20.0f, 10.0f, 5.0f, 0, 0};
  vista->emisiones = {0, 0, 0, 4.0f, 2.0f, 1.0f, 0, 0};
  std::ostringstream salida;
  // Runs the overload for C streams. The rewind is needed between writing and reading the same
  // stream, and closing a tmpfile also deletes it.
  std::FILE* f = std::tmpfile();
  vista->EscribeCoeficientes(f);
  std::rewind(f);
  char buffer[2048] = {};
  // One byte is kept back for the closing zero. Output beyond 2047 bytes would be cut here, so the
  // buffer has to grow with the text.
  buffer[std::fread(buffer, 1, sizeof buffer - 1, f)] = '\0';
  std::fclose(f);
  std::istringstream lineas{std::string(buffer)};
  std::vector<std::string> l;
  for (std::string s; std::getline(lineas, s);) l.push_back(s);
  ASSERT_EQ(l.size(), 18u);
  // Only the lines listed are compared, by position. Reference lighting of 20 gives 20 x 0.981 =
  // 19.62 and 20 x 3.347 = 66.94; the totals are then 7 + 19.62 = 26.62, 17.5 + 20 = 37.5 and 35 +
  // 66.94 = 101.94.
  const std::map<size_t, std::string> esperadas = {
      {0, "coefPriElec, 3.347 "},
      {1, "coefEmiElec, 0.981 "},
      {2, "coefPriComb, 1.011 , 1.182, 1.179, 1.084, 1.201, 1.037 "},
      {3, "coefEmiComb, 0.252, 0.311, 0.310, 0.472, 0.254, 0.018 "},
      {4, "areaSuelo, 1e+06 "},
      {5, "emisRefTot , 26.62"},
      {6, "eFinRefTot , 37.5"},
      {7, "ePriRefTot , 101.94"},
      {11, "emisRefIlu , 19.62"},
      {13, "ePriRefIlu , 66.94"},
      {17, "limEtiqueta, 0.4, 0.65, 1, 1.3, 1.6, 2"},
  };
  for (const auto& [i, texto] : esperadas) EXPECT_EQ(l[i], texto) << i;
}

TEST_F(SalidasCertificacionTest, CoeficientesSinUnaEntradaDelCatalogo) {
  edificio("Unifamiliar");
  catalogo.tipos.erase("GLP");
  std::ostringstream salida;
  vista->EscribeCoeficientes(salida);
  // The missing fuel leaves an empty place between its commas. Fuels are told apart by position
  // alone, so dropping the place would move 1.037 into the one for GLP.
  EXPECT_NE(salida.str().find("coefPriComb, 1.011 , 1.182, 1.179, 1.084, , 1.037 \n"), std::string::npos);
}

TEST(NumerosCoeficientes, GConPunto) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  struct Caso { float v; const char* texto; };
  // Six significant digits, as with %g: 999999 still fits, a million turns to 1e+06, and 0.0001 is
  // the smallest power of ten written without an exponent.
  for (const Caso& c : {Caso{150.0f, "150"}, Caso{87.25f, "87.25"}, Caso{999999.0f, "999999"}, Caso{1.0e6f, "1e+06"},
                        Caso{0.0001f, "0.0001"}, Caso{0.4f, "0.4"}})
    EXPECT_EQ(VistaResultadosTB::NumeroATexto(c.v), c.texto);
  // Only the first comma is changed.
  EXPECT_EQ(VistaResultadosTB::ComaAPunto("1,5,2"), "1.5,2");
  // The separator is global and this test has no fixture to put it back.
  ConfiguracionRegional::PonSeparadorDecimal('.');
}

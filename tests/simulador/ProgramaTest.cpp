// PIVR2 started as the main program starts it: a zone-results file written here in the
// engine's record layout, the installation's climate of Madrid, the report read back by
// the certification results, and each bad document stopping with its reason.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoSimulador.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "jorvel/LeeRegistroZona.h"
#include "platform/Instalacion.h"
#include "platform/Procesos.h"
#include "results/VistaResultadosTB.h"

namespace fs = std::filesystem;

namespace {

using namespace prueba_simulador;

std::string lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The engine's zone summary: a count, then one record per zone with its name, area and
// the hourly load (W) and air temperature.
void escribeZonas(const fs::path& ruta, const std::vector<simulador::ZonaTarvo>& zonas) {
  namespace w = jorvel::palabrazona;
  std::ofstream f(ruta, std::ios::binary);
  const std::int32_t n = std::int32_t(zonas.size());
  f.write(reinterpret_cast<const char*>(&n), 4);
  for (const simulador::ZonaTarvo& z : zonas) {
    std::vector<char> r(jorvel::kBytesRegistroZona, 0);
    // The engine writes the name in Windows-1252 between double quotes.
    const std::string nombre = "\"" + texto1252::desdeUtf8(z.nombre) + "\"";
    std::memcpy(r.data(), nombre.data(), nombre.size());
    auto pon = [&](int palabra, float v) { std::memcpy(r.data() + 4 * palabra, &v, 4); };
    pon(w::kSuperficie, float(z.superficie));
    for (int h = 0; h < simulador::kHoras; ++h) {
      pon(w::kCarga + h, float(z.carga[size_t(h)]));
      pon(w::kTemperatura + h, float(z.temperatura[size_t(h)]));
      const std::int32_t cal = z.calefaccion[size_t(h)], ref = z.refrigeracion[size_t(h)];
      std::memcpy(r.data() + 4 * (w::kCalefaccion + h), &cal, 4);
      std::memcpy(r.data() + 4 * (w::kRefrigeracion + h), &ref, 4);
    }
    f.write(r.data(), std::streamsize(r.size()));
  }
}

class Programa : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(SUITE_TEST_WORK) / info->name();
    fs::remove_all(dir_);
    for (const char* d : {"ejecutables", "temporal", "resultados", "datos"}) fs::create_directories(dir_ / d);
    escribeZonas(dir_ / "temporal" / "casaORCC.bin", {zona("Salón", -3000)});
    // The installation the main program hands down to the programs it starts.
    std::ofstream(dir_ / "config.ini") << "TMP = \"temporal\\\"\r\nRES = \"resultados\\\"\r\n";
    buscainstalacion::Transmite(buscainstalacion::Busca(dir_.string(), true));
  }
  // The document saved in the data folder and the simulator run on it from the
  // executables folder; the exit code.
  int ejecuta(const std::string& texto) {
    const fs::path doc = dir_ / "datos" / "casa_DS.XML";
    std::ofstream(doc, std::ios::binary) << texto;
    return procesos::EjecutaYEspera(PIVR2_EXE, {doc.string()}, (dir_ / "ejecutables").string());
  }
  std::string documentoCon(const std::string& sistemas, const std::string& factores = "",
                           const std::string& clima = "zonaD3.bin") {
    return documento(sistemas, factores, (dir_ / "temporal").string() + "/", std::string(SUITE_DATA_DIR) + "/meteo/",
                     (dir_ / "resultados").string() + "/", clima);
  }
  std::string log() { return lee(dir_ / "temporal" / "PIVR2.log"); }
  fs::path informe() { return dir_ / "resultados" / "casaObj.res"; }
  fs::path dir_;
};

// A heating and cooling constant-efficiency equipment serving a zone.
std::string unizona(const std::string& zona = "Salón", const std::string& renCal = "0.90",
                    const std::string& clase = "EQ_RendimientoCte") {
  return "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"" + zona +
         "\"</zona><vVentilacion>0</vVentilacion><multiplicador>1</multiplicador><" + clase +
         " nombre=\"EQ_Cte\"><daCal>True</daCal><daRef>False</daRef><renCal>" + renCal +
         "</renCal><demandaMinLimCal>1.20</demandaMinLimCal><demandaMinLimRef>1.50</demandaMinLimRef>"
         "<tipoEnergiaRef>\"Electricidad\"</tipoEnergiaRef><tipoEnergiaCal>\"Gas Natural\"</tipoEnergiaCal></" +
         clase + "></SIS_UNIZONA>";
}

TEST_F(Programa, EscribeElInformeQueLeenLosResultadosDeCertificacion) {
  ASSERT_EQ(ejecuta(documentoCon(unizona())), 0) << log();
  EXPECT_EQ(log().find("abortado"), std::string::npos) << log();
  const std::string texto = lee(informe());
  // Windows-1252: the object names' accents are one byte each.
  EXPECT_NE(texto.find("\"Global Energ\xED" "a Final\" = INFORME"), std::string::npos) << texto;

  // The certification results read it back per m² of useful area: 3 kW all year from
  // gas at 0.9 is 29200 kWh, 29521.2 kWh primary and 5956.8 kg of CO2.
  Directorios::Libera();
  Directorios::PonDirectorioPrograma(dir_.string() + "/");
  ConfiguracionRegional::PonSeparadorDecimal('.');
  VistaResultadosTB v;
  v.superficieUtil = 100.0f;
  ASSERT_TRUE(v.LeeResultados("casa", false));
  EXPECT_FLOAT_EQ(v.energiaFinal[0], 292.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[1], 0.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[2], 0.0f);
  EXPECT_FLOAT_EQ(v.energiaFinal[6], 292.0f);
  EXPECT_FLOAT_EQ(v.energiaPrimaria[0], 295.212f);
  EXPECT_FLOAT_EQ(v.emisiones[6], 59.568f);
  Directorios::PonDirectorioPrograma("");
  Directorios::Libera();
}

// "--comprueba", as the main program asks before its engine runs: the document read and
// checked, no order run (its zone file may not be there yet), no report; a document the
// run would refuse is refused with the same reason.
TEST_F(Programa, ComprobarLeeElDocumentoSinSimularYRechazaLoQueLaSimulacionRechazaria) {
  const fs::path doc = dir_ / "datos" / "casa_DS.XML";
  auto comprueba = [&](const std::string& texto) {
    std::ofstream(doc, std::ios::binary) << texto;
    return procesos::EjecutaYEspera(PIVR2_EXE, {"--comprueba", doc.string()}, (dir_ / "ejecutables").string());
  };
  fs::remove(dir_ / "temporal" / "casaORCC.bin");
  ASSERT_EQ(comprueba(documentoCon(unizona())), 0) << log();
  EXPECT_NE(log().find("Documento comprobado; no se simula"), std::string::npos) << log();
  EXPECT_FALSE(fs::exists(informe()));
  EXPECT_EQ(comprueba(documentoCon(unizona("Salón", "12"))), 1);
  const std::string motivo = log();
  EXPECT_NE(motivo.find("abortado"), std::string::npos) << motivo;
  EXPECT_NE(motivo.find("renCal"), std::string::npos) << motivo;
  EXPECT_FALSE(fs::exists(informe()));
}

std::string cambia(std::string texto, const std::string& de, const std::string& a) {
  const size_t i = texto.find(de);
  if (i != std::string::npos) texto.replace(i, de.size(), a);
  return texto;
}

// A part-load curve of one variable with the given coefficients (the constant first).
std::string curva(const std::string& coeficientes) {
  const size_t terminos = size_t(std::count(coeficientes.begin(), coeficientes.end(), ';'));
  std::string exponentes;
  for (size_t t = 0; t < terminos; ++t) exponentes += (t ? ";" : "") + std::to_string(t + 1);
  return "<CurvaComportamiento nombre=\"Lineal\"><tipoPropiedad>con_FCP</tipoPropiedad>"
         "<numeroVariablesIndependientes>1</numeroVariablesIndependientes><nombreVI_1>FCP</nombreVI_1>"
         "<minVI_1>0</minVI_1><maxVI_1>1</maxVI_1><coeficientes>\"" + coeficientes + "\"</coeficientes><exponentes>\"" +
         exponentes + "\"</exponentes></CurvaComportamiento>";
}

TEST_F(Programa, CadaDocumentoMaloParaConSuMotivoYSinInforme) {
  const std::string factorIndefinido =
      "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Salón\"</zona><multiplicador>1</multiplicador>"
      "<EQ_CalefaccionElectrica nombre=\"EQ_Estufa\"><capNom>2</capNom><conNom>2</conNom><con_FCP>\"Curva rara\""
      "</con_FCP><dtTermostato>1</dtTermostato></EQ_CalefaccionElectrica></SIS_UNIZONA>";
  const std::string capacidadNula =
      "<SIS_UNIZONA nombre=\"S_Sala\"><zona>\"Salón\"</zona><multiplicador>1</multiplicador>"
      "<EQ_CalefaccionElectrica nombre=\"EQ_Estufa\"><capNom>0</capNom><conNom>2</conNom><con_FCP>\"Sin Definir\""
      "</con_FCP><dtTermostato>1</dtTermostato></EQ_CalefaccionElectrica></SIS_UNIZONA>";
  struct Caso {
    std::string documento;
    const char* motivo;  // the line after the banner holds it
    bool conInforme = true;  // the document names its report (so a stale one goes)
  };
  const Caso casos[] = {
      {"<PIVR2xml><Edificio>", "no se puede leer", false},
      {documentoCon(factorIndefinido), "equipo \"Estufa\" del sistema \"Sala\": el factor de corrección \"Curva rara\""},
      {documentoCon(capacidadNula), "equipo \"Estufa\" del sistema \"Sala\": la capacidad capNom es nula"},
      {documentoCon(unizona("Cocina")), "sistema \"Sala\": la zona \"Cocina\" no está en los resultados"},
      {documentoCon(unizona("Salón", "0,9x")), "renCal: \"0,9x\" no es un número"},
      // A value read whole (a CDATA section does not cut it), and one root.
      {documentoCon(unizona("Salón", "0,9<![CDATA[x]]>")), "renCal: \"0,9x\" no es un número"},
      {documentoCon(unizona()) + "<PIVR2xml/>", "hay otro elemento raíz tras el final del documento"},
      // The report it names read whole too: a comment inside the name leaves no stale one.
      {cambia(documentoCon(unizona("Salón", "0,9x")), "escribirInforme(\"casaObj.res\")",
              "escribirInforme(\"casa<!-- -->Obj.res\")"),
       "renCal: \"0,9x\" no es un número"},
      {documentoCon(unizona("Salón", "0.9", "EQ_Solar")), "no se sabe simular un equipo de la clase EQ_Solar"},
      {documentoCon(unizona(), "", "noexiste.bin"), "noexiste.bin: no existe"},
      // Values outside their physical range, names given twice, factors that leave their
      // range, text that is not what the document declares.
      {cambia(documentoCon(unizona()), "<conversionEnergiaPrimaria>1.011", "<conversionEnergiaPrimaria>-1.011"),
       "tipo de energía \"Gas Natural\": conversionEnergiaPrimaria = -1.011: ha de ser mayor que 0"},
      {cambia(documentoCon(unizona()), "</TipoEnergia>",
              "</TipoEnergia><TipoEnergia nombre=\"Electricidad\"><conversionEnergiaPrimaria>1</conversionEnergiaPrimaria>"
              "<conversionEmisionesCO2>0</conversionEmisionesCO2></TipoEnergia>"),
       "tipo de energía \"Electricidad\": está definido dos veces"},
      {cambia(documentoCon(unizona()), "<multiplicador>1</multiplicador>", "<multiplicador>1e306</multiplicador>"),
       "sistema \"Sala\": multiplicador = 1e+306: ha de ser un número entero de 1 a 10000"},
      {documentoCon(unizona() + unizona()), "sistema \"Sala\": hay otro sistema con el mismo nombre"},
      {documentoCon(unizona("Salón", "92")), "renCal = 92: no puede ser mayor que 10"},
      {documentoCon(cambia(factorIndefinido, "\"Curva rara\"", "\"Lineal\""), curva("1e308;1e308")),
       "factor de corrección \"Lineal\": da inf con FCP = 0.8"},
      {documentoCon(cambia(factorIndefinido, "\"Curva rara\"", "\"Lineal\""), curva("-5;1")),
       "factor de corrección \"Lineal\": da -5 con FCP = 0"},
      {documentoCon(cambia(factorIndefinido, "\"Curva rara\"", "\"Lineal\""), curva("0")),
       "factor de corrección \"Lineal\": da 0 con FCP = 0.1"},
      {documentoCon(unizona("Sal\xF3n")), "línea 2: el byte 0xF3 no es UTF-8 válido"},
  };
  for (const Caso& c : casos) {
    std::ofstream(informe()) << "de antes";
    EXPECT_NE(ejecuta(c.documento), 0) << c.motivo;
    const std::string l = texto1252::aUtf8(log());
    const size_t banner = l.find("### Proceso de simulación abortado ###\n");
    ASSERT_NE(banner, std::string::npos) << l;
    const size_t desde = l.find('\n', banner) + 1;
    const std::string linea = l.substr(desde, l.find('\n', desde) - desde);
    EXPECT_NE(linea.find(c.motivo), std::string::npos) << linea;
    if (c.conInforme) {
      EXPECT_FALSE(fs::exists(informe())) << c.motivo;
    }
  }
}

}  // namespace

namespace {

// The report never takes the place of its own input; a folder is no document; a report
// whose log cannot be written does not stay behind.
TEST_F(Programa, NoEscribeSobreSuEntradaNiDejaUnInformeSinRegistro) {
  const fs::path doc = dir_ / "datos" / "casa_DS.XML";
  std::string texto = documento(unizona(), "", (dir_ / "temporal").string() + "/", std::string(SUITE_DATA_DIR) + "/meteo/",
                                (dir_ / "datos").string() + "/");
  texto = cambia(texto, "escribirInforme(\"casaObj.res\")", "escribirInforme(\"casa_DS.XML\")");
  std::ofstream(doc, std::ios::binary) << texto;
  EXPECT_EQ(procesos::EjecutaYEspera(PIVR2_EXE, {doc.string()}, (dir_ / "ejecutables").string()), 1);
  EXPECT_EQ(lee(doc), texto);
  EXPECT_NE(texto1252::aUtf8(log()).find("es el propio documento de entrada"), std::string::npos) << log();

  // Nor does its log take the place of a document given under the log's name.
  const fs::path comoLog = dir_ / "temporal" / "PIVR2.log";
  std::ofstream(comoLog, std::ios::binary) << texto;
  EXPECT_EQ(procesos::EjecutaYEspera(PIVR2_EXE, {comoLog.string()}, (dir_ / "ejecutables").string()), 1);
  EXPECT_EQ(lee(comoLog), texto);

  EXPECT_EQ(procesos::EjecutaYEspera(PIVR2_EXE, {(dir_ / "datos").string()}, (dir_ / "ejecutables").string()), 1);
  EXPECT_NE(texto1252::aUtf8(log()).find("es una carpeta, no un documento"), std::string::npos) << log();

  fs::remove(dir_ / "temporal" / "PIVR2.log");
  fs::create_directories(dir_ / "temporal" / "PIVR2.log" / "ocupado");
  EXPECT_EQ(ejecuta(documentoCon(unizona())), 1);
  EXPECT_FALSE(fs::exists(informe()));
}

TEST_F(Programa, UnaCarpetaConJavaEnSuNombreNoHaceFallarLaEjecucion) {
  // The main program takes a log holding "java." for a failed run: a good run's log
  // names no folder.
  const fs::path raro = dir_ / "java.proyectos";
  fs::create_directories(raro);
  fs::rename(dir_ / "temporal", raro / "temporal");
  fs::create_directories(dir_ / "temporal");  // the installation's, for the log
  const std::string texto = documento(unizona(), "", raro.string() + "/temporal/", std::string(SUITE_DATA_DIR) + "/meteo/",
                                      (dir_ / "resultados").string() + "/");
  const fs::path doc = raro / "casa_DS.XML";
  std::ofstream(doc, std::ios::binary) << texto;
  ASSERT_EQ(procesos::EjecutaYEspera(PIVR2_EXE, {doc.string()}, (dir_ / "ejecutables").string()), 0) << log();
  EXPECT_EQ(log().find("java."), std::string::npos) << log();
  EXPECT_TRUE(fs::exists(informe()));
}

}  // namespace

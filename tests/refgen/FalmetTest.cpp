// Runs the real generator executable in a scratch installation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "PruebaRefgen.h"
#include "refgen/Meteo.h"

#ifdef FALMET_EXE

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(SUITE_TEST_FIXTURES) + "/referencia/";

struct Salida {
  int codigo;
  std::string error;
};

// Started from the folder, with no display (progress on standard error) unless a
// platform is given.
Salida falmet(const fs::path& carpeta, const std::string& argumentos, const std::string& plataforma = "") {
  const fs::path err = carpeta / "stderr.txt";
  const std::string entorno = plataforma.empty() ? "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
                                                 : "env QT_QPA_PLATFORM=" + plataforma;
  const std::string orden = "cd '" + carpeta.string() + "' && " + entorno + " '" + FALMET_EXE + "' " + argumentos +
                            " 2> '" + err.string() + "'";
  const int estado = std::system(orden.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, prueba::lee(err.string())};
}

// An installation with config.ini, the project's description and element table, the
// limit tables and the defaults file.
fs::path instalacion(const std::string& nombre, const std::string& tablas = kFixtures + "Tablas.dat") {
  const fs::path d = fs::path(prueba::ruta(nombre));
  fs::remove_all(d);
  for (const char* c : {"datos", "librerias", "resultados", "meteo"}) fs::create_directories(d / c);
  prueba::escribe(nombre + "/config.ini",
                  "$ carpetas\r\nLIB = \"librerias\\\"\r\nRES = \"resultados\\\"\r\nTMP = \"temporal\\\"\r\n"
                  "DAT = \"datos\\\"\r\nMET = \"meteo\\\"\r\n");
  const auto copia = [&](const std::string& de, const fs::path& a) {
    fs::copy_file(de, d / a, fs::copy_options::overwrite_existing);
  };
  copia(kFixtures + "proyecto.inp2", "datos/newBDL.inp2");
  copia(kFixtures + "NewBDLO.tbl", "resultados/NewBDLO.tbl");
  copia(tablas, "librerias/Tablas(Plox).dat");
  copia(std::string(SUITE_DATA_DIR) + "/defectos.inp", "librerias/defectos.inp");
  return d;
}

const std::string kOrden = "newBDL.inp2 NewBDLO.tbl newBDL.REF C3 'Tablas(Plox).dat'";

}  // namespace

TEST(Falmet, EmptyCommandLineAndMissingConfiguration) {
  const fs::path d = fs::path(prueba::ruta("vacio"));
  fs::create_directories(d);
  // Nothing to generate is a wrong call, with the usage.
  const Salida nada = falmet(d, "");
  EXPECT_EQ(nada.codigo, 2);
  EXPECT_NE(nada.error.find("uso: Falmet"), std::string::npos) << nada.error;

  const Salida sinConfig = falmet(d, kOrden);
  EXPECT_EQ(sinConfig.codigo, 3);
  EXPECT_NE(sinConfig.error.find("No se pueden llevar a cabo los cálculos."), std::string::npos) << sinConfig.error;
  EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);  // only our stderr.txt
}

TEST(Falmet, MissingInputsAreEachReported) {
  const fs::path d = instalacion("faltan");
  fs::remove(d / "resultados/NewBDLO.tbl");
  fs::remove(d / "librerias/defectos.inp");
  const Salida s = falmet(d, kOrden);
  EXPECT_EQ(s.codigo, 3);
  const size_t tabla = s.error.find("El fichero NewBDLO.tbl no se encuentra.");
  const size_t defectos = s.error.find("El fichero defectos.inp no se encuentra.");
  EXPECT_NE(tabla, std::string::npos) << s.error;
  EXPECT_NE(defectos, std::string::npos) << s.error;
  EXPECT_LT(tabla, defectos);
  EXPECT_FALSE(fs::exists(d / "datos/newBDL.REF"));
  EXPECT_EQ(prueba::lee((d / "temporal/Error.log").string()),
            "El fichero NewBDLO.tbl no se encuentra.\r\nEl fichero defectos.inp no se encuentra.\r\n");

  // A name that would leave its directory counts as missing.
  const Salida fuera = falmet(instalacion("fuera"), "../newBDL.inp2 NewBDLO.tbl newBDL.REF C3 'Tablas(Plox).dat'");
  EXPECT_EQ(fuera.codigo, 3);
  EXPECT_NE(fuera.error.find("El fichero ../newBDL.inp2 no se encuentra."), std::string::npos) << fuera.error;
  const fs::path salida = instalacion("salida");
  const Salida s2 = falmet(salida, "newBDL.inp2 NewBDLO.tbl ../newBDL.REF C3 'Tablas(Plox).dat'");
  EXPECT_EQ(s2.codigo, 3);
  EXPECT_NE(s2.error.find("Nombre de fichero de salida no válido: ../newBDL.REF"), std::string::npos) << s2.error;
  EXPECT_FALSE(fs::exists(salida / "newBDL.REF"));
}

TEST(Falmet, WholeRunWithAZoneCode) {
  const fs::path d = instalacion("completo");
  fs::remove_all(d / "meteo");  // a zone code needs no climate
  const Salida s = falmet(d, kOrden);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_NE(s.error.find("100 %"), std::string::npos) << s.error;
  EXPECT_EQ(prueba::lee((d / "datos/newBDL.REF").string()), prueba::lee(kFixtures + "newBDL.REF"));
  const std::string pro = prueba::lee((d / "resultados/newBDL.pro").string());
  EXPECT_EQ(pro.rfind("$Datos M\xE9todo Prescriptivo\r\n\r\nCASO\r\nZONA-CLIMATICA = C3\r\n", 0), 0u);
  EXPECT_NE(pro.find("EDIFICIO = newBDL\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(d / "temporal/Error.log"));

  // The command line as one argument, as the main program's original form passes it.
  const Salida una = falmet(instalacion("una"), "'newBDL.inp2 NewBDLO.tbl newBDL.REF C3 Tablas(Plox).dat'");
  EXPECT_EQ(una.codigo, 0) << una.error;
}

TEST(Falmet, ClimateFileGivesTheZone) {
  // Winter of 12 degree-days a day without sunshine, summer at 20 °C: SCI 1.16 (D) and
  // SCV below 0.6 (1).
  const fs::path d = instalacion("clima", std::string(SUITE_DATA_DIR) + "/Tablas(Plox).dat");
  prueba::clima("clima/meteo/clima.met", [](int h, double& T, double&, double& difusa, double& cenit) {
    const int m = refgen::Meteo::MesDeHora(h);
    if (m == 0 || m == 1 || m == 11) T = 8;
    if (h % 24 == 12) difusa = 80, cenit = 40;
  });
  const Salida s = falmet(d, "newBDL.inp2 NewBDLO.tbl newBDL.REF clima.met 'Tablas(Plox).dat'");
  EXPECT_EQ(s.codigo, 0) << s.error;
  const std::string pro = prueba::lee((d / "resultados/newBDL.pro").string());
  EXPECT_NE(pro.find("ZONA-CLIMATICA = clima\r\n"), std::string::npos);
  EXPECT_NE(pro.find("TRANSMITANCIA-MEDIA-CUBIERTA = 0.38\r\n"), std::string::npos) << pro;  // zone D1

  // Capital letters are no climate file: the token is the zone code, of no zone, and
  // the tables have no limits for it.
  const Salida mayusculas = falmet(d, "newBDL.inp2 NewBDLO.tbl newBDL.REF clima.MET 'Tablas(Plox).dat'");
  EXPECT_EQ(mayusculas.codigo, 3) << mayusculas.error;
  EXPECT_NE(mayusculas.error.find("no tienen la zona climática \"clima.MET\""), std::string::npos) << mayusculas.error;
}

TEST(Falmet, BadInputsStopTheRun) {
  const fs::path d = instalacion("defectos");
  prueba::escribe("defectos/librerias/defectos.inp", "$\r\nNO-HABITABLES = ( &D, \"No habitable\" )\r\n");
  const Salida s = falmet(d, kOrden);
  EXPECT_EQ(s.codigo, 3);
  EXPECT_NE(s.error.find("Uno de los Schedules esta mal definido"), std::string::npos) << s.error;
  EXPECT_FALSE(fs::exists(d / "datos/newBDL.REF"));
  EXPECT_EQ(prueba::lee((d / "temporal/Error.log").string()), "Uno de los Schedules esta mal definido\r\n");

  const fs::path sin = instalacion("sinParametros");
  prueba::escribe("sinParametros/datos/newBDL.inp2", "\"S\" = SPACE\r\n  ..\r\n$      Fin del Fichero de Datos\r\n");
  prueba::escribe("sinParametros/resultados/NewBDLO.tbl", prueba::tabla({}, {{"\"S\"", 1, 10, 1}}));
  const Salida p = falmet(sin, kOrden);
  EXPECT_EQ(p.codigo, 3);
  EXPECT_NE(prueba::lee((sin / "temporal/Error.log").string())
                .find(" Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS"),
            std::string::npos);
}

// A run that stops leaves no reference building and no prescriptive file: neither a
// half one of its own nor a previous run's, and a link planted at the output name is
// removed, never written through. A full disk (a file-size limit) is such a stop.
TEST(Falmet, AStoppedRunLeavesNoReferenceBuilding) {
  const fs::path d = instalacion("parada");
  std::ofstream(d / "victima.txt") << "intacto";
  const auto planta = [&] {
    fs::remove(d / "datos/newBDL.REF");
    fs::create_symlink(d / "victima.txt", d / "datos/newBDL.REF");
    std::ofstream(d / "resultados/newBDL.pro") << "de la ejecucion anterior";
  };
  const auto nadaQueda = [&] {
    EXPECT_FALSE(fs::exists(fs::symlink_status(d / "datos/newBDL.REF")));
    EXPECT_FALSE(fs::exists(d / "resultados/newBDL.pro"));
    EXPECT_EQ(prueba::lee((d / "victima.txt").string()), "intacto");
    for (const auto& e : fs::recursive_directory_iterator(d)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  };
  planta();
  prueba::escribe("parada/resultados/NewBDLO.tbl", "basura\r\n");
  const Salida basura = falmet(d, kOrden);
  EXPECT_EQ(basura.codigo, 3) << basura.error;
  nadaQueda();

  fs::copy_file(kFixtures + "NewBDLO.tbl", d / "resultados/NewBDLO.tbl", fs::copy_options::overwrite_existing);
  planta();
  const fs::path err = d / "stderr.txt";
  const std::string orden = "cd '" + d.string() +
                            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c \"trap '' XFSZ; "
                            "ulimit -f 4; exec '" + std::string(FALMET_EXE) + "' " + kOrden + "\" 2> '" +
                            err.string() + "'";
  const int estado = std::system(orden.c_str());
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 3) << prueba::lee(err.string());
  const std::string error = prueba::lee(err.string());
  // The file and the reason.
  const size_t fichero = error.find("No se puede escribir el fichero ");
  EXPECT_NE(fichero, std::string::npos) << error;
  EXPECT_NE(error.find(": el fichero supera el tamaño máximo permitido.", fichero), std::string::npos)
      << error;
  nadaQueda();
}

// The window runs the generation as soon as it is painted (at once without a screen):
// the whole program takes far less than the three seconds its old timer waited.
TEST(Falmet, ProgressWindowRunsAtOnce) {
  const fs::path d = instalacion("ventana");
  std::vector<std::string> plataformas = {"offscreen"};
  if (const char* x = std::getenv("DISPLAY"); x && *x) plataformas.push_back("xcb");
  for (const std::string& plataforma : plataformas) {
    SCOPED_TRACE(plataforma);
    fs::remove(d / "datos/newBDL.REF");
    const auto inicio = std::chrono::steady_clock::now();
    const Salida s = falmet(d, kOrden, plataforma);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(s.codigo, 0) << s.error;
    EXPECT_LT(segundos, 2.5);
    EXPECT_EQ(prueba::lee((d / "datos/newBDL.REF").string()), prueba::lee(kFixtures + "newBDL.REF"));
  }
  // Without a real screen a message box cannot be answered: it goes to standard error.
  fs::remove(d / "config.ini");
  const Salida sinConfig = falmet(d, kOrden, "offscreen");
  EXPECT_EQ(sinConfig.codigo, 3);
  EXPECT_NE(sinConfig.error.find("No se pueden llevar a cabo los cálculos."), std::string::npos) << sinConfig.error;
}

#endif

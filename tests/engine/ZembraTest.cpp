// Runs the real engine executable.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

struct Salida {
  int codigo;
  std::string error;
};

// Started from the folder, with no display (progress on standard error) unless a
// platform is given.
Salida zembra(const fs::path& carpeta, const std::string& argumentos, const std::string& exe = ZEMBRA_EXE,
              const std::string& plataforma = "") {
  const fs::path err = carpeta / "stderr.txt";
  const std::string entorno =
      plataforma.empty() ? "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM" : "env QT_QPA_PLATFORM=" + plataforma;
  const std::string orden = "cd '" + carpeta.string() + "' && " + entorno + " '" + exe + "' " + argumentos + " 2> '" +
                            err.string() + "'";
  const int estado = std::system(orden.c_str());
  std::ifstream f(err);
  std::stringstream s;
  s << f.rdbuf();
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, s.str()};
}

}  // namespace

TEST(Zembra, ExitCodesOfTheProgram) {
  const fs::path d = fs::path(SUITE_TEST_WORK) / "Zembra";
  fs::remove_all(d);
  fs::create_directories(d);

  // Nothing to calculate is a wrong call, with the usage: no arguments, or blank ones.
  for (const char* vacia : {"", "\" \""}) {
    const Salida nada = zembra(d, vacia);
    EXPECT_EQ(nada.codigo, 2) << vacia;
    EXPECT_NE(nada.error.find("uso: Zembra"), std::string::npos) << nada.error;
  }

  const Salida sinConfig = zembra(d, "NewBDL.inp zonaD3.bin D3 newbdl.res Tablas.dat");
  EXPECT_NE(sinConfig.codigo, 0);
  EXPECT_NE(sinConfig.error.find("No se pueden llevar a cabo los cálculos."), std::string::npos) << sinConfig.error;

  std::ofstream(d / "config.ini") << "DAT = \"datos\\\"\n";
  const Salida sinEntrada = zembra(d, "\"NoExiste.inp zonaD3.bin D3 newbdl.res Tablas.dat\"");
  EXPECT_EQ(sinEntrada.codigo, 3);
  EXPECT_NE(sinEntrada.error.find("El fichero NoExiste.inp no se encuentra."), std::string::npos)
      << sinEntrada.error;

  const Salida pocas = zembra(d, "NewBDL.inp zonaD3.bin");
  EXPECT_EQ(pocas.codigo, 3);
  EXPECT_NE(pocas.error.find("5 palabras"), std::string::npos) << pocas.error;
}

// An installed engine with its inputs and a building with nothing to condition: the run
// stops with exit code 3 and says why, never with made-up results.
TEST(Zembra, InstalledRunOfABuildingWithoutConditionedSpacesStops) {
  const fs::path prog = fs::path(SUITE_TEST_WORK) / "ZembraInstalado";
  fs::remove_all(prog);
  for (const char* d : {"datos", "lib", "met", "tmp"}) fs::create_directories(prog / d);
  fs::copy_file(ZEMBRA_EXE, prog / "Zembra");
  fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "config.ini", prog / "config.ini");
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "meteo" / "zonaD3.met", prog / "met" / "zonaD3.met");
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "defectos.inp", prog / "lib" / "defectos.inp");
  std::ofstream(prog / "lib" / "Tablas.dat") << "$ tablas\r\n" << "\"D3\" = ZONA\r\n   ..\r\n\"NORTE-D3\" = ORIENTACION\r\n   ..\r\n\"ESTE/OESTE-D3\" = ORIENTACION\r\n   ..\r\n"
              "\"SURESTE/SUROESTE-D3\" = ORIENTACION\r\n   ..\r\n\"SUR-D3\" = ORIENTACION\r\n   ..\r\n";
  std::ofstream(prog / "lib" / "BDCatalogo.bdc") << "$ catalogo\n";
  std::ofstream(prog / "datos" / "NewBDL.inp") << "$ prueba\nNUM-HORAS = 24\n$      Fin del Fichero de Datos\n";

  const std::string argumentos = "NewBDL.inp zonaD3.met D3 newbdl.res Tablas.dat";
  // The progress window runs the calculation as soon as it is painted (at once without a
  // screen), not seconds later.
  std::vector<std::string> plataformas = {"", "offscreen"};
  if (const char* x = std::getenv("DISPLAY"); x && *x) plataformas.push_back("xcb");
  for (const std::string& plataforma : plataformas) {
    SCOPED_TRACE(plataforma);
    fs::remove(prog / "tmp" / "Error.log");
    const auto inicio = std::chrono::steady_clock::now();
    const Salida s = zembra(prog, argumentos, (prog / "Zembra").string(), plataforma);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 2.5);
    EXPECT_EQ(s.codigo, 3);
    EXPECT_NE(s.error.find("No existen espacios acondicionados en el edificio"), std::string::npos) << s.error;
    std::ifstream f(prog / "tmp" / "Error.log");
    std::stringstream log;
    log << f.rdbuf();
    EXPECT_NE(log.str().find("No existen espacios acondicionados en el edificio"), std::string::npos);
    // The results file of word 4 is opened early in the run; nothing is written into it.
    EXPECT_TRUE(!fs::exists(prog / "newbdl.res") || fs::file_size(prog / "newbdl.res") == 0);
  }
}

#endif

// The README's main job: the bundled example project calculated from its file to the
// compliance verdict and its PDF report through the main program's own commands
// (scripts/calculate.sh and its driver CalculaProyecto), without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"

#ifdef CALCULA_PROYECTO_EXE

namespace fs = std::filesystem;

namespace {

const fs::path kProyecto = fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "vivienda.cte";

using prueba::lee;

struct Salida {
  int codigo;
  std::string salida, error;
};

Salida ejecuta(const std::string& orden, const fs::path& donde) {
  const std::string out = (donde.string() + ".out"), err = (donde.string() + ".err");
  const std::string todo = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + orden + " > '" + out +
                           "' 2> '" + err + "' < /dev/null";
  const int r = std::system(todo.c_str());
  return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, lee(out), lee(err)};
}

// The README's command on a project, into a folder of its own.
Salida calcula(const fs::path& proyecto, const fs::path& destino) {
  return ejecuta("BUILD_DIR='" + std::string(SUITE_BUILD_DIR) + "' bash '" + SUITE_SOURCE_DIR +
                     "/scripts/calculate.sh' '" + proyecto.string() + "' '" + destino.string() + "'",
                 destino);
}

// The two figures after "<que>: calefacción " on the driver's output.
std::pair<double, double> demandas(const std::string& texto, const std::string& que) {
  const std::regex r(que + ": calefacci\xC3\xB3n (-?[0-9.]+) kWh/m2, refrigeraci\xC3\xB3n (-?[0-9.]+) kWh/m2");
  std::smatch m;
  if (!std::regex_search(texto, m, r)) return {NAN, NAN};
  return {std::stod(m[1]), std::stod(m[2])};
}

// The first figures of the building-level block of an engine report.
std::pair<double, double> demandasInforme(const std::string& informe) {
  std::string t;
  for (char c : informe)
    if (c != '\r') t += c;
  const size_t p = t.find("RESULTADOS A NIVEL EDIFICIO");
  if (p == std::string::npos) return {NAN, NAN};
  std::istringstream s(t.substr(p));
  std::string linea;
  std::getline(s, linea);
  std::getline(s, linea);
  std::getline(s, linea);
  double a = NAN, b = NAN;
  char coma;
  std::istringstream(linea) >> a >> coma >> b;
  return {a, b};
}

std::string pdfATexto(const fs::path& pdf) {
  const fs::path txt = pdf.string() + ".txt";
  const std::string orden = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  if (std::system(orden.c_str()) != 0) return "";
  return lee(txt);
}

class CalculaProyecto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::remove_all(trabajo());
    fs::create_directories(trabajo());
    primera_ = new Salida(calcula(kProyecto, trabajo() / "primera"));
  }
  static void TearDownTestSuite() {
    delete primera_;
    primera_ = nullptr;
  }
  static fs::path trabajo() { return fs::path(SUITE_TEST_WORK) / "CalculaProyecto"; }
  static fs::path instalacion() { return trabajo() / "primera" / "instalacion"; }
  static Salida* primera_;
};
Salida* CalculaProyecto::primera_ = nullptr;

TEST_F(CalculaProyecto, ElEjemploCumpleConSusDemandasYSuInforme) {
  const Salida& s = *primera_;
  ASSERT_EQ(s.codigo, 0) << s.salida << s.error;
  // Progress as each step starts, in the order of the chain.
  const char* pasos[] = {"apertura del proyecto", "entradas del motor y del generador", "Zembra newBDL.inp zonaD3.bin D3",
                         "Falmet newBDL.inp2 NewBDLO.tbl newBDL.REF D3", "Zembra newBDL.ref zonaD3.bin D3",
                         "resultados y cumplimiento", "informe"};
  size_t desde = 0;
  for (const char* paso : pasos) {
    const size_t p = s.error.find(paso, desde);
    EXPECT_NE(p, std::string::npos) << paso << "\n" << s.error;
    if (p != std::string::npos) desde = p;
  }

  // Every kept result with its layout: the engine reports, their 64-digit codes, the
  // element table, the reference description, the zone results and the run log.
  const fs::path res = instalacion() / "resultados", tmp = instalacion() / "temporal";
  for (const char* n : {"viviendaO", "viviendaR"}) {
    SCOPED_TRACE(n);
    EXPECT_NE(lee(res / (std::string(n) + ".res")).find("RESULTADOS A NIVEL EDIFICIO"), std::string::npos);
    EXPECT_TRUE(std::regex_match(lee(res / (std::string(n) + ".cl")), std::regex("[0-9A-F]{64}")));
  }
  EXPECT_GT(fs::file_size(tmp / "viviendaRRCC.bin"), 0u);
  EXPECT_EQ(lee(res / "NewBDLO.tbl").rfind("Nombre\r\n", 0), 0u);
  EXPECT_NE(lee(instalacion() / "datos" / "newBDL.REF").find("= SPACE"), std::string::npos);
  const std::string registro = lee(tmp / "vivienda.log");
  EXPECT_NE(registro.find("CUMPLE"), std::string::npos);
  EXPECT_EQ(registro.find("NO CUMPLE"), std::string::npos);

  // The demands are the engine's figures of the two kept reports, and those of the
  // example's own engine input, calculated alone by the engine chain.
  const auto objeto = demandas(s.salida, "Edificio objeto");
  const auto referencia = demandas(s.salida, "Edificio de referencia");
  const auto informeObjeto = demandasInforme(lee(res / "viviendaO.res"));
  const auto informeReferencia = demandasInforme(lee(res / "viviendaR.res"));
  EXPECT_NEAR(objeto.first, informeObjeto.first, 5e-6);
  EXPECT_NEAR(objeto.second, informeObjeto.second, 5e-6);
  EXPECT_NEAR(referencia.first, informeReferencia.first, 5e-6);
  EXPECT_NEAR(referencia.second, informeReferencia.second, 5e-6);
  // The engine-input chain (scripts/run-example.sh) on the inputs the program wrote.
  const fs::path entradas = trabajo() / "entradas";
  fs::create_directories(entradas);
  for (const char* f : {"NewBDL.inp", "NewBDL.inp2"}) fs::copy_file(instalacion() / "datos" / f, entradas / f);
  const Salida cadena =
      ejecuta("ZEMBRA='" + std::string(ZEMBRA_EXE) + "' FALMET='" + std::string(FALMET_EXE) + "' bash '" +
                  SUITE_SOURCE_DIR + "/scripts/run-example.sh' '" + entradas.string() + "' '" +
                  (trabajo() / "cadena").string() + "'",
              trabajo() / "cadena");
  ASSERT_EQ(cadena.codigo, 0) << cadena.error;
  const auto cadenaObjeto = demandasInforme(lee(trabajo() / "cadena" / "objeto" / "newBDL.res"));
  const auto cadenaReferencia = demandasInforme(lee(trabajo() / "cadena" / "referencia" / "newBDL.res"));
  EXPECT_NEAR(objeto.first, cadenaObjeto.first, 5e-6);
  EXPECT_NEAR(objeto.second, cadenaObjeto.second, 5e-6);
  EXPECT_NEAR(referencia.first, cadenaReferencia.first, 5e-6);
  EXPECT_NEAR(referencia.second, cadenaReferencia.second, 5e-6);
  // A Madrid house: it needs heating (a loss, negative) and less than its reference.
  EXPECT_LT(objeto.first, -10.0);
  EXPECT_LT(referencia.first, objeto.first);

  // The limit tables' verdict: heating well below the reference's, cooling below it.
  EXPECT_NE(s.salida.find("Veredicto: CUMPLE\n"), std::string::npos) << s.salida;
  const fs::path pdf = trabajo() / "primera" / "vivienda.pdf";
  EXPECT_NE(s.salida.find("Informe: " + pdf.string() + "\n"), std::string::npos) << s.salida;
  const std::string texto = pdfATexto(pdf);
  ASSERT_FALSE(texto.empty()) << "no report text";
  // The project, its locality, the verdict, and the two buildings' demands as the
  // report gives them: the object's as a percentage of the reference's.
  char calefaccion[16], refrigeracion[16];
  std::snprintf(calefaccion, sizeof calefaccion, "%.1f", std::fabs(objeto.first / referencia.first) * 100.0);
  std::snprintf(refrigeracion, sizeof refrigeracion, "%.1f", std::fabs(objeto.second / referencia.second) * 100.0);
  for (const std::string& trozo : {std::string("Proyecto: vivienda"), std::string("Localidad: Madrid"),
                                  std::string("El edificio descrito en este informe CUMPLE"),
                                  std::string(calefaccion) + " ", std::string(refrigeracion)})
    EXPECT_NE(texto.find(trozo), std::string::npos) << trozo << "\n" << texto.substr(0, 3000);
}

TEST_F(CalculaProyecto, DosCalculosDanLosMismosResultados) {
  ASSERT_EQ(primera_->codigo, 0);
  const Salida otra = calcula(kProyecto, trabajo() / "segunda");
  ASSERT_EQ(otra.codigo, 0) << otra.error;
  // The same figures and verdict (the lines after the project's path, before the report's).
  const auto cifras = [](const std::string& t) {
    const size_t a = t.find('\n') + 1;
    return t.substr(a, t.find("Informe:") - a);
  };
  EXPECT_EQ(cifras(otra.salida), cifras(primera_->salida));
  for (const char* f : {"resultados/viviendaO.res", "resultados/viviendaR.res", "resultados/viviendaO.cl",
                        "resultados/viviendaR.cl", "resultados/NewBDLO.tbl", "temporal/viviendaRRCC.bin",
                        "datos/NewBDL.inp", "datos/newBDL.REF"}) {
    SCOPED_TRACE(f);
    const std::string a = lee(instalacion() / f), b = lee(trabajo() / "segunda" / "instalacion" / f);
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "differs between two runs";
  }
}

TEST_F(CalculaProyecto, CadaFalloParaConSuMensajeYSinInforme) {
  ASSERT_EQ(primera_->codigo, 0);
  const std::string texto = lee(kProyecto);
  struct Caso {
    const char* que;
    std::string proyecto;
    const char* mensaje;
  };
  std::string cortado = texto.substr(0, texto.find("\"P02\" = FLOOR") + 20);
  std::string otraLocalidad = texto;
  otraLocalidad.replace(otraLocalidad.find("LOCALIDAD = \"Madrid\""), 20, "LOCALIDAD = \"Atlantida\"");
  const Caso casos[] = {
      {"cortado", cortado, "no se ha podido leer el proyecto"},
      {"localidad", otraLocalidad, "el c\xC3\xA1lculo no ha terminado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const fs::path carpeta = trabajo() / c.que;
    fs::create_directories(carpeta);
    std::ofstream(carpeta / "vivienda.cte", std::ios::binary) << c.proyecto;
    const Salida s = calcula(carpeta / "vivienda.cte", carpeta / "calculo");
    EXPECT_EQ(s.codigo, 1) << s.error;
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_FALSE(fs::exists(carpeta / "calculo" / "vivienda.pdf"));
    EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
  }

  // The engine gone from the installation: the run stops before it and writes nothing.
  const fs::path sinMotor = trabajo() / "sinmotor";
  fs::copy(instalacion(), sinMotor, fs::copy_options::recursive);
  fs::remove(sinMotor / "Zembra");
  fs::create_directories(trabajo() / "obra");
  fs::copy_file(kProyecto, trabajo() / "obra" / "vivienda.cte", fs::copy_options::overwrite_existing);
  const fs::path pdf = trabajo() / "obra" / "informe.pdf";
  const Salida s = ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' '" +
                               (trabajo() / "obra" / "vivienda.cte").string() + "' --pdf '" + pdf.string() + "'",
                           trabajo() / "sinmotor-salida");
  EXPECT_EQ(s.codigo, 1) << s.error;
  EXPECT_NE(s.error.find("No se pudo abrir el programa"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find("el c\xC3\xA1lculo no ha terminado"), std::string::npos) << s.error;
  EXPECT_FALSE(fs::exists(pdf));

  // A wrong call.
  EXPECT_EQ(ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' --pdf", trabajo() / "uso").codigo, 2);
}

// A building the engine could not hold in the memory the job may take is refused as soon
// as its input is written, saying why, and the engine never starts. The example needs
// about 49 MiB; the driver itself opens it in less than the 46 MiB given here.
TEST_F(CalculaProyecto, UnEdificioQueNoCabeEnMemoriaSeRechazaAntesDelMotor) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit a data limit";
#endif
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path inst = trabajo() / "memoria";
  fs::copy(instalacion(), inst, fs::copy_options::recursive);
  fs::remove(inst / "resultados" / "newBDL.res");
  fs::create_directories(trabajo() / "obra-memoria");
  fs::copy_file(kProyecto, trabajo() / "obra-memoria" / "vivienda.cte", fs::copy_options::overwrite_existing);
  const Salida s = ejecuta("sh -c \"ulimit -d 47104 && exec '" + (inst / "CalculaProyecto").string() + "' '" +
                               (trabajo() / "obra-memoria" / "vivienda.cte").string() + "'\"",
                           trabajo() / "memoria-salida");
  EXPECT_EQ(s.codigo, 1) << s.error;
  EXPECT_TRUE(std::regex_search(s.error, std::regex("El edificio es demasiado grande para calcularlo con la memoria "
                                                    "de este equipo: sus 7 espacios y 49 cerramientos y huecos "
                                                    "necesitan unos [0-9]+ MiB y hay [0-9]+ MiB disponibles\\.")))
      << s.error;
  EXPECT_EQ(s.error.find("Zembra newBDL.inp"), std::string::npos) << s.error;
  EXPECT_FALSE(fs::exists(inst / "resultados" / "newBDL.res"));
}

}  // namespace

#endif

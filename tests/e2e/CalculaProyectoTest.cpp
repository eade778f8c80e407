// The README's main job: the bundled example project calculated from its file to the
// compliance verdict and its PDF report through the main program's own commands
// (scripts/calculate.sh and its driver CalculaProyecto), without a display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

// The two figures after "<que>: calefacción " on the driver's output: what heating and
// cooling must supply, two decimals, both positive.
std::pair<double, double> demandas(const std::string& texto, const std::string& que) {
  const std::regex r(que + ": calefacción ([0-9]+\\.[0-9]{2}) kWh/m², refrigeración ([0-9]+\\.[0-9]{2}) kWh/m²\n");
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

// The house in w/a and its 90°-turned twin of one file name in w/b.
bool casaYGemela(const fs::path& w) {
  const std::string angulo = "           ANGLE              = 0.000000";
  std::string girada = lee(kProyecto);
  if (girada.find(angulo) == std::string::npos) return false;
  girada.replace(girada.find(angulo), angulo.size(), "           ANGLE              = 90.000000");
  fs::create_directories(w / "a");
  fs::create_directories(w / "b");
  fs::copy_file(kProyecto, w / "a" / "vivienda.cte");
  std::ofstream(w / "b" / "vivienda.cte", std::ios::binary) << girada;
  return true;
}

// An engine results file anywhere in a results folder (a project's own folder included).
bool hayResultadoDelMotor(const fs::path& resultados) {
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(resultados, ec)) {
    const std::string n = e.path().filename().string();
    if (n == "newbdl.res" || n == "newBDL.res") return true;
  }
  return false;
}

std::string pdfATexto(const fs::path& pdf) {
  const fs::path txt = pdf.string() + ".txt";
  const std::string orden = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  if (std::system(orden.c_str()) != 0) return "";
  return lee(txt);
}

// The images a PDF holds, as pdfimages lists them (one line each after its heading).
int imagenesPDF(const fs::path& pdf) {
  const fs::path lista = pdf.string() + ".imagenes";
  const std::string orden = "pdfimages -list '" + pdf.string() + "' > '" + lista.string() + "'";
  if (std::system(orden.c_str()) != 0) return -1;
  std::istringstream texto(lee(lista));
  int lineas = 0;
  for (std::string l; std::getline(texto, l);)
    if (!l.empty()) ++lineas;
  return lineas - 2;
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

// The driver draws its reports' pictures with no widget: it loads nothing of VTK, which
// only the window's forms need, and links none of the window's forms.
TEST(CalculaProyectoSinVentana, NoCargaVTK) {
  const fs::path donde = fs::path(SUITE_TEST_WORK) / "ldd";
  fs::create_directories(donde.parent_path());
  const Salida ldd = ejecuta("ldd '" + std::string(CALCULA_PROYECTO_EXE) + "'", donde);
  ASSERT_EQ(ldd.codigo, 0) << ldd.error;
  EXPECT_NE(ldd.salida.find("libQt5Charts"), std::string::npos) << ldd.salida;
  std::string minusculas = ldd.salida;
  std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(minusculas.find("vtk"), std::string::npos) << ldd.salida;
  // The window's form libraries are static, so ldd cannot name them: none of their forms
  // (the Tfor classes) is in the program.
  const Salida nm = ejecuta(
      "sh -c \"nm -C --defined-only '" + std::string(CALCULA_PROYECTO_EXE) + "' | grep -c 'Tfor[A-Z]' || true\"", donde);
  ASSERT_EQ(nm.codigo, 0) << nm.error;
  EXPECT_EQ(nm.salida, "0\n") << "a form of the window is linked into the driver";
}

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
  const fs::path res = prueba::propio(instalacion() / "resultados", "vivienda", ""),
                 tmp = prueba::propio(instalacion() / "temporal", "vivienda", "");
  for (const char* n : {"viviendaO", "viviendaR"}) {
    SCOPED_TRACE(n);
    EXPECT_NE(lee(res / (std::string(n) + ".res")).find("RESULTADOS A NIVEL EDIFICIO"), std::string::npos);
    EXPECT_TRUE(std::regex_match(lee(res / (std::string(n) + ".cl")), std::regex("[0-9A-F]{64}")));
  }
  EXPECT_GT(fs::file_size(tmp / "viviendaRRCC.bin"), 0u);
  EXPECT_EQ(lee(res / "NewBDLO.tbl").rfind("Nombre\r\n", 0), 0u);
  EXPECT_NE(lee(prueba::propio(instalacion() / "datos", "vivienda", "newBDL.REF")).find("= SPACE"), std::string::npos);
  const std::string registro = lee(tmp / "vivienda.log");
  EXPECT_NE(registro.find("CUMPLE"), std::string::npos);
  EXPECT_EQ(registro.find("NO CUMPLE"), std::string::npos);

  // The demands are the engine's figures of the two kept reports, heating (a loss there,
  // negative) as the demand to supply, rounded to two decimals; and those of the
  // example's own engine input, calculated alone by the engine chain.
  const auto objeto = demandas(s.salida, "Edificio objeto");
  const auto referencia = demandas(s.salida, "Edificio de referencia");
  const auto informeObjeto = demandasInforme(lee(res / "viviendaO.res"));
  const auto informeReferencia = demandasInforme(lee(res / "viviendaR.res"));
  EXPECT_NEAR(objeto.first, -informeObjeto.first, 0.005 + 1e-9);
  EXPECT_NEAR(objeto.second, informeObjeto.second, 0.005 + 1e-9);
  EXPECT_NEAR(referencia.first, -informeReferencia.first, 0.005 + 1e-9);
  EXPECT_NEAR(referencia.second, informeReferencia.second, 0.005 + 1e-9);
  // The engine-input chain (scripts/run-example.sh) on the inputs the program wrote.
  const fs::path entradas = trabajo() / "entradas";
  fs::create_directories(entradas);
  for (const char* f : {"NewBDL.inp", "NewBDL.inp2"})
    fs::copy_file(prueba::propio(instalacion() / "datos", "vivienda", f), entradas / f);
  const Salida cadena =
      ejecuta("ZEMBRA='" + std::string(ZEMBRA_EXE) + "' FALMET='" + std::string(FALMET_EXE) + "' bash '" +
                  SUITE_SOURCE_DIR + "/scripts/run-example.sh' '" + entradas.string() + "' '" +
                  (trabajo() / "cadena").string() + "'",
              trabajo() / "cadena");
  ASSERT_EQ(cadena.codigo, 0) << cadena.error;
  const auto cadenaObjeto = demandasInforme(lee(trabajo() / "cadena" / "objeto" / "newBDL.res"));
  const auto cadenaReferencia = demandasInforme(lee(trabajo() / "cadena" / "referencia" / "newBDL.res"));
  EXPECT_NEAR(informeObjeto.first, cadenaObjeto.first, 5e-6);
  EXPECT_NEAR(informeObjeto.second, cadenaObjeto.second, 5e-6);
  EXPECT_NEAR(informeReferencia.first, cadenaReferencia.first, 5e-6);
  EXPECT_NEAR(informeReferencia.second, cadenaReferencia.second, 5e-6);
  // A Madrid house: it needs heating, and less than its reference.
  EXPECT_GT(objeto.first, 10.0);
  EXPECT_GT(referencia.first, objeto.first);

  // The limit tables' verdict: heating well below the reference's, cooling below it.
  EXPECT_NE(s.salida.find("Veredicto: CUMPLE\n"), std::string::npos) << s.salida;
  const fs::path pdf = trabajo() / "primera" / "vivienda.pdf";
  EXPECT_NE(s.salida.find("Informe: " + pdf.string() + "\n"), std::string::npos) << s.salida;
  const std::string texto = pdfATexto(pdf);
  ASSERT_FALSE(texto.empty()) << "no report text";
  // The chart of the two buildings' demands, drawn by the program's results view as in
  // the window's report.
  EXPECT_GT(fs::file_size(prueba::propio(instalacion() / "temporal", "vivienda", "graficoEdi.jpg")), 0u);
  EXPECT_EQ(imagenesPDF(pdf), 1) << "the report has no chart";
  // The project, its locality, the verdict, and the two buildings' demands as the
  // report gives them: the object's as a percentage of the reference's.
  char calefaccion[16], refrigeracion[16];
  std::snprintf(calefaccion, sizeof calefaccion, "%.1f",
                std::fabs(informeObjeto.first / informeReferencia.first) * 100.0);
  std::snprintf(refrigeracion, sizeof refrigeracion, "%.1f",
                std::fabs(informeObjeto.second / informeReferencia.second) * 100.0);
  for (const std::string& trozo : {std::string("Proyecto: Vivienda pareada de dos plantas con almacen"),
                                  std::string("Comunidad de Madrid"),
                                  std::string("Localidad: Madrid, zona climática D3"),
                                  std::string("Marta Ibarrola Quintana"), std::string("912345678"),
                                  std::string("El edificio descrito en este informe CUMPLE"),
                                  std::string(calefaccion) + " ", std::string(refrigeracion)})
    EXPECT_NE(texto.find(trozo), std::string::npos) << trozo << "\n" << texto.substr(0, 3000);
  // The openings' own rows, each label beside its value.
  for (const char* fila : {"Acristalamiento +Doble bajo emisivo 4-16-4 Ar", "Permeabilidad m³/hm² a 100Pa +9\\.00"})
    EXPECT_TRUE(std::regex_search(texto, std::regex(fila))) << fila;
  // The bridge table: the project names none, so each kind has the library values of its
  // default bridge for the climate zone D3 (data/librerias/Defectos.inp, Puentes.inp).
  for (const char* fila : {"Encuentro forjado-fachada +0\\.60 +0\\.70", "Encuentro cubierta-fachada +0\\.55 +0\\.70",
                           "Pilar +0\\.05 +0\\.90", "Unión solera pared exterior +0\\.20 +0\\.80"})
    EXPECT_TRUE(std::regex_search(texto, std::regex(fila))) << fila;
}

// Under one keyword a name stands for one object: two LAYERS named alike (a closure's
// reversed twin and a project closure called like it) would leave the engine to pick one.
// A wall's CONSTRUCTION written again with each wall is the same object, word for word.
TEST_F(CalculaProyecto, LaEntradaDelMotorNoRepiteNombres) {
  ASSERT_EQ(primera_->codigo, 0) << primera_->error;
  for (const char* fichero : {"NewBDL.inp", "NewBDL.inp2"}) {
    SCOPED_TRACE(fichero);
    std::istringstream texto(lee(prueba::propio(instalacion() / "datos", "vivienda", fichero)));
    const std::regex cabecera(R"re(^\s*"([^"]*)"\s*=\s*([A-Z][A-Z0-9-]*)\s*$)re");
    std::map<std::string, std::set<std::string>> bloques;
    std::vector<std::pair<std::string, std::string>> abiertos;  // (keyword and name, words so far)
    for (std::string linea; std::getline(texto, linea);) {
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      std::smatch m;
      if (std::regex_match(linea, m, cabecera)) {
        abiertos.emplace_back(m[2].str() + " \"" + m[1].str() + "\"", std::string());
        continue;
      }
      if (abiertos.empty()) continue;
      std::istringstream palabras(linea);
      for (std::string w; palabras >> w;) abiertos.back().second += w + ' ';
      if (linea.find_first_not_of(' ') != std::string::npos && linea.substr(linea.find_first_not_of(' ')) == "..") {
        bloques[abiertos.back().first].insert(abiertos.back().second);
        abiertos.pop_back();
      }
    }
    ASSERT_GT(bloques.size(), 10u);
    for (const auto& [nombre, formas] : bloques) EXPECT_EQ(formas.size(), 1u) << nombre << " names different objects";
  }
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
  // The project's own files, the engine's and the generator's among them, are in its
  // folder, named after its path: each run's own.
  const auto ruta = [](const fs::path& inst, const std::string& f) {
    const size_t barra = f.find('/');
    return prueba::propio(inst / f.substr(0, barra), "vivienda", f.substr(barra + 1));
  };
  for (const char* f : {"resultados/viviendaO.res", "resultados/viviendaR.res", "resultados/viviendaO.cl",
                        "resultados/viviendaR.cl", "resultados/NewBDLO.tbl", "temporal/viviendaRRCC.bin",
                        "temporal/vivienda.log", "datos/NewBDL.inp", "datos/newBDL.REF"}) {
    SCOPED_TRACE(f);
    const std::string a = lee(ruta(instalacion(), f)), b = lee(ruta(trabajo() / "segunda" / "instalacion", f));
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "differs between two runs";
  }
}

// The digest folder of a project in the data, results, temporary and documents folders.
std::string carpetaDe(const fs::path& proyecto) {
  const fs::path canonico = fs::weakly_canonical(proyecto);
  const fs::path suma = proyecto.string() + ".md5";
  const std::string orden = "printf %s '" + canonico.string() + "' | md5sum > '" + suma.string() + "'";
  if (std::system(orden.c_str()) != 0) return "";
  std::string digitos = lee(suma).substr(0, 16);
  for (char& c : digitos) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return proyecto.stem().string() + "-" + digitos;
}

// The suite installed (programs in <prefix>/bin, the installation in
// <prefix>/share/brimsel-qyt) from the first run's scratch installation; its bin folder.
fs::path instalada(const fs::path& scratch, const fs::path& w) {
  const fs::path bin = w / "prefijo" / "bin", raiz = w / "prefijo" / "share" / "brimsel-qyt";
  fs::create_directories(bin);
  fs::create_directories(raiz);
  for (const auto& e : fs::directory_iterator(scratch)) {
    const std::string n = e.path().filename().string();
    if (n == "CalculaProyecto" || n == "Zembra" || n == "Falmet" || n == "PIVR2")
      fs::copy_file(e.path(), bin / n);
    else if (n != "resultados" && n != "temporal" && n != "datos" && n != "documentos")
      fs::copy(e.path(), raiz / n, fs::copy_options::recursive);
  }
  for (const char* c : {"resultados", "temporal", "datos", "documentos"}) fs::create_directories(raiz / c);
  return bin;
}

// One user, one home, one installed suite: the house, its 90°-turned twin of one file
// name in another folder and the office's certification are calculated at once. All end,
// each prints its own project's figures and hands out its own report, and every file they
// wrote lies in a project's own folder (nothing in the folders every project shares, the
// temporary folder's check log, charts and simulator log included). One project is still
// never calculated twice at a time: while a program holds the house's lock, the house is
// refused at once (exit 1, saying so) and the twin calculates. A second cache folder on
// the same data folder (one home used from two machines) mixes nothing either.
TEST_F(CalculaProyecto, ProyectosDistintosALaVezYCadaUnoUnaVez) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path w = trabajo() / "a-la-vez";
  fs::remove_all(w);
  const fs::path bin = instalada(instalacion(), w);
  ASSERT_TRUE(casaYGemela(w));
  fs::create_directories(w / "c");
  for (const char* f : {"oficina.cte", "oficina.xml"})
    fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / f, w / "c" / f);

  const auto orden = [&](const char* que, const char* cache) {
    const bool oficina = std::string(que) == "c";
    const fs::path proyecto = w / que / (oficina ? "oficina.cte" : "vivienda.cte");
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u BRIMSEL_QYT_INSTALACION -u BRIMSEL_QYT_COMPARTIDA "
           "HOME='" + w.string() + "' XDG_CONFIG_HOME='" + (w / "config").string() + "' XDG_DATA_HOME='" +
           (w / "datos").string() + "' XDG_CACHE_HOME='" + (w / cache).string() + "' '" + (bin / "CalculaProyecto").string() +
           "'" + (oficina ? " --certificacion" : "") + " '" + proyecto.string() + "' --pdf '" + (w / que).string() + ".pdf' > '" +
           (w / que).string() + ".out' 2> '" +
           (w / que).string() + ".err' < /dev/null; echo $? > '" + (w / que).string() + ".rc'";
  };
  const auto cifras = [](const std::string& t) {
    const size_t a = t.find('\n') + 1;
    return t.substr(a, t.find("Informe:") - a);
  };
  const auto rc = [&](const char* que) { return lee((w / que).string() + ".rc"); };
  ASSERT_EQ(std::system(("(" + orden("a", "cache") + ") & (" + orden("b", "cache") + ") & (" + orden("c", "cache") +
                         ") & wait").c_str()),
            0);
  std::map<std::string, std::string> aLaVez;
  for (const char* que : {"a", "b", "c"}) {
    SCOPED_TRACE(que);
    EXPECT_EQ(rc(que), "0\n") << lee((w / que).string() + ".err");
    aLaVez[que] = cifras(lee((w / que).string() + ".out"));
    EXPECT_FALSE(pdfATexto((w / que).string() + ".pdf").empty()) << "its report handed out";
  }
  EXPECT_NE(aLaVez["a"], aLaVez["b"]) << "the twin is turned";
  EXPECT_EQ(aLaVez["a"], cifras(primera_->salida)) << "the house is the example";
  EXPECT_NE(aLaVez["c"].find("Calificaci"), std::string::npos) << aLaVez["c"];
  // Nothing but projects' own folders in the folders every project shares.
  const fs::path usuario = w / "datos" / "brimsel-qyt", temporal = w / "cache" / "brimsel-qyt" / "temporal";
  for (const fs::path& c : {usuario / "datos", usuario / "resultados", usuario / "documentos", temporal})
    for (const auto& e : fs::directory_iterator(c)) EXPECT_TRUE(e.is_directory()) << e.path();
  EXPECT_TRUE(fs::exists(temporal / carpetaDe(w / "c" / "oficina.cte") / "PIVR2.log"));
  EXPECT_TRUE(fs::exists(temporal / carpetaDe(w / "a" / "vivienda.cte") / "VaveRoz.log"));

  // The house's lock held by another program: the house is refused, the twin goes on.
  const fs::path cerrojo = temporal / carpetaDe(w / "a" / "vivienda.cte") / "Calculo.lck";
  ASSERT_TRUE(fs::exists(cerrojo));
  const fs::path guion = w / "con-cerrojo.sh";
  std::ofstream(guion) << orden("a", "cache") << "\n" << orden("b", "cache") << "\n";
  const std::string conCerrojo = "flock '" + cerrojo.string() + "' sh '" + guion.string() + "'";
  ASSERT_EQ(std::system(conCerrojo.c_str()), 0);
  EXPECT_EQ(rc("a"), "1\n");
  const std::string negado = lee((w / "a").string() + ".err");
  EXPECT_NE(negado.find("calculando este mismo proyecto (" + (w / "a" / "vivienda.cte").string()), std::string::npos)
      << negado;
  EXPECT_EQ(lee((w / "a").string() + ".out"), "");
  EXPECT_EQ(rc("b"), "0\n") << lee((w / "b").string() + ".err");
  EXPECT_EQ(cifras(lee((w / "b").string() + ".out")), aLaVez["b"]) << "alone, the twin's own figures";

  // From a second cache folder on the same data folder, alone: the house's own figures.
  ASSERT_EQ(std::system(orden("a", "otraCache").c_str()), 0);
  EXPECT_EQ(rc("a"), "0\n") << lee((w / "a").string() + ".err");
  EXPECT_EQ(cifras(lee((w / "a").string() + ".out")), aLaVez["a"]);
}

// A folder of projects calculated at once by scripts/calculate-many.sh: a line per
// project in the order given (its subfolders searched), with its own figures, the one that
// is no project with the reason, a closing count, and the exit code says one failed. A
// name that finds nothing is a wrong call and nothing runs. Three jobs at once on any
// machine, a two-core one too (--forzar).
TEST_F(CalculaProyecto, UnaCarpetaDeProyectosALaVez) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path w = trabajo() / "carpeta";
  fs::remove_all(w);
  ASSERT_TRUE(casaYGemela(w));
  std::ofstream(w / "mala.cte") << "basura\n";
  const std::string guion = "bash '" + std::string(SUITE_SOURCE_DIR) + "/scripts/calculate-many.sh' --programa '" +
                            (instalacion() / "CalculaProyecto").string() + "' --jobs 3 --forzar ";
  const Salida s = ejecuta(guion + "'" + w.string() + "'", w.string() + "-todo");
  EXPECT_EQ(s.codigo, 1) << s.error;
  const auto [cal, ref] = demandas(primera_->salida, "Edificio objeto");
  char cifras[96];
  std::snprintf(cifras, sizeof cifras, "calculado; calefacción %.2f y refrigeración %.2f kWh/m²", cal,
                ref);
  std::istringstream lineas(s.salida);
  std::vector<std::string> l;
  for (std::string x; std::getline(lineas, x);) l.push_back(x);
  ASSERT_EQ(l.size(), 4u) << s.salida;
  EXPECT_EQ(l[0].rfind((w / "a" / "vivienda.cte").string() + ": " + cifras + " (referencia ", 0), 0u) << l[0];
  EXPECT_NE(l[0].find("); CUMPLE"), std::string::npos) << l[0];
  EXPECT_EQ(l[1].rfind((w / "b" / "vivienda.cte").string() + ": calculado; ", 0), 0u) << l[1];
  EXPECT_EQ(l[1].find(cifras), std::string::npos) << "the twin is turned: " << l[1];
  // Why, in the words the program said it.
  EXPECT_EQ(l[2].rfind((w / "mala.cte").string() + ": no calculado (código 1): ", 0), 0u) << l[2];
  EXPECT_NE(l[2].find("mala.cte no es un proyecto: no tiene ningún objeto"), std::string::npos) << l[2];
  EXPECT_EQ(l[3], "Calculados 2 de 3 proyectos; 1 sin calcular.");

  const Salida nada = ejecuta(guion + "'" + (w / "no-existe").string() + "'", w.string() + "-nada");
  EXPECT_EQ(nada.codigo, 2);
  EXPECT_NE(nada.error.find("no existe el proyecto o la carpeta " + (w / "no-existe").string()), std::string::npos)
      << nada.error;
  EXPECT_EQ(nada.salida, "");
}

// The office calculated for its demands, then certified: the demand run's record does
// not stand for the certification, which rates it. The folder command with
// --certificacion gives each of two projects its letters in its line.
TEST_F(CalculaProyecto, LaOficinaCalculadaYLuegoCertificada) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path w = trabajo() / "certificadas", ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "oficina";
  fs::remove_all(w);
  for (const char* c : {"a", "b"}) {
    fs::create_directories(w / c);
    for (const char* f : {"oficina.cte", "oficina.xml"}) fs::copy_file(ejemplo / f, w / c / f);
  }
  const std::string driver = "'" + (instalacion() / "CalculaProyecto").string() + "' ";
  const std::string a = "'" + (w / "a" / "oficina.cte").string() + "'";
  const Salida demanda = ejecuta(driver + a, w.string() + "-demanda");
  ASSERT_EQ(demanda.codigo, 0) << demanda.error;
  const Salida certificada = ejecuta(driver + "--certificacion " + a, w.string() + "-certificada");
  EXPECT_EQ(certificada.codigo, 0) << certificada.error;
  EXPECT_TRUE(std::regex_search(certificada.salida, std::regex("\n  Emisiones CO2 totales: [A-G] [0-9]")))
      << certificada.salida;

  const Salida s = ejecuta("bash '" + std::string(SUITE_SOURCE_DIR) + "/scripts/calculate-many.sh' --programa '" +
                               (instalacion() / "CalculaProyecto").string() + "' --certificacion --jobs 2 '" +
                               w.string() + "'",
                           w.string() + "-muchos");
  EXPECT_EQ(s.codigo, 0) << s.salida << s.error;
  std::istringstream lineas(s.salida);
  std::vector<std::string> l;
  for (std::string x; std::getline(lineas, x);) l.push_back(x);
  ASSERT_EQ(l.size(), 3u) << s.salida;
  const std::regex letras("; CUMPLE; letras: demanda [A-G] [A-G], emisiones [A-G], energía primaria [A-G]$");
  for (const char* c : {"a", "b"}) {
    const std::string& linea = l[c[0] - 'a'];
    EXPECT_EQ(linea.rfind((w / c / "oficina.cte").string() + ": calculado; ", 0), 0u) << linea;
    EXPECT_TRUE(std::regex_search(linea, letras)) << linea;
  }
  EXPECT_EQ(l[2], "Calculados 2 de 2 proyectos; 0 sin calcular.");
}

// A run under a umask of 000 leaves every file and folder it makes the user's alone
// (files 0600, folders 0700); the next run under 022 takes them, and a project folder
// an older run left open to everyone is closed again, not refused.
TEST_F(CalculaProyecto, LosFicherosDelCalculoSonDelUsuarioSeaCualSeaLaUmask) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path w = trabajo() / "umask", obra = w / "obra";
  fs::remove_all(w);
  fs::create_directories(obra);
  fs::copy_file(kProyecto, obra / "vivienda.cte");
  const char* carpetas[] = {"resultados", "temporal", "datos", "documentos"};
  std::map<std::string, std::set<fs::path>> antes;
  for (const char* c : carpetas)
    for (const auto& e : fs::directory_iterator(instalacion() / c)) antes[c].insert(e.path());
  const auto corre = [&](const char* mascara) {
    return ejecuta("sh -c \"umask " + std::string(mascara) + " && exec '" + (instalacion() / "CalculaProyecto").string() +
                       "' --pdf '" + (obra / "informe.pdf").string() + "' '" + (obra / "vivienda.cte").string() + "'\"",
                   w / mascara);
  };
  const Salida abierta = corre("000");
  ASSERT_EQ(abierta.codigo, 0) << abierta.error;
  // What the run made: the project's own folder in each of the installation's, and the
  // files beside the project.
  std::vector<fs::path> hechos;
  for (const char* c : carpetas)
    for (const auto& e : fs::directory_iterator(instalacion() / c))
      if (!antes[c].count(e.path())) {
        hechos.push_back(e.path());
        for (const auto& d : fs::recursive_directory_iterator(e.path())) hechos.push_back(d.path());
      }
  for (const auto& e : fs::directory_iterator(obra))
    if (e.path().filename() != "vivienda.cte") hechos.push_back(e.path());
  EXPECT_GE(hechos.size(), 10u);
  fs::path carpetaResultados;
  for (const fs::path& h : hechos) {
    struct stat st {};
    ASSERT_EQ(::lstat(h.c_str(), &st), 0) << h;
    EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << h;
    if (S_ISDIR(st.st_mode) && h.parent_path() == instalacion() / "resultados") carpetaResultados = h;
  }
  ASSERT_FALSE(carpetaResultados.empty());
  fs::permissions(carpetaResultados, fs::perms::all);
  const Salida cerrada = corre("022");
  EXPECT_EQ(cerrada.codigo, 0) << cerrada.error;
  struct stat st {};
  ASSERT_EQ(::stat(carpetaResultados.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// The report a run writes for itself lies in its project's own documents folder: the
// twin of one file name never hands out the house's. A report of its own that cannot be
// replaced (here a folder in its place, as a read-only one would be for a user who is
// not root) stops the run naming the file and why, and nothing is handed out.
TEST_F(CalculaProyecto, UnInformeQueNoSePuedeReponerParaElCalculo) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path w = trabajo() / "documentos", inst = w / "instalacion";
  fs::remove_all(w);
  fs::create_directories(inst);
  for (const auto& e : fs::directory_iterator(instalacion())) {
    const std::string n = e.path().filename().string();
    if (n != "resultados" && n != "temporal" && n != "datos" && n != "documentos")
      fs::copy(e.path(), inst / n, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  for (const char* c : {"resultados", "temporal", "datos", "documentos"}) fs::create_directories(inst / c);
  ASSERT_TRUE(casaYGemela(w));
  const auto corre = [&](const char* que) {
    return ejecuta("'" + (inst / "CalculaProyecto").string() + "' '" + (w / que / "vivienda.cte").string() +
                       "' --pdf '" + (w / que).string() + ".pdf'",
                   w / (std::string(que) + "-salida"));
  };
  // The report's folder of each project: the one its run added.
  const auto carpetas = [&] {
    std::set<fs::path> r;
    for (const auto& e : fs::directory_iterator(inst / "documentos")) r.insert(e.path());
    return r;
  };
  const Salida a = corre("a");
  ASSERT_EQ(a.codigo, 0) << a.error;
  const std::set<fs::path> soloA = carpetas();
  ASSERT_EQ(soloA.size(), 1u);
  const fs::path propioA = *soloA.begin() / "vivienda.pdf";
  ASSERT_TRUE(fs::is_directory(*soloA.begin()));
  ASSERT_TRUE(fs::is_regular_file(propioA));
  const Salida b = corre("b");
  ASSERT_EQ(b.codigo, 0) << b.error;
  std::set<fs::path> ambas = carpetas();
  ASSERT_EQ(ambas.size(), 2u);
  ambas.erase(*soloA.begin());
  const fs::path propioB = *ambas.begin() / "vivienda.pdf";
  ASSERT_TRUE(fs::is_regular_file(propioB));
  const std::string informeA = lee(propioA);
  EXPECT_NE(informeA, lee(propioB));
  EXPECT_EQ(lee(w / "a.pdf"), informeA);

  fs::remove(propioB);
  fs::create_directories(propioB / "ocupado");
  fs::remove(w / "b.pdf");
  const Salida bloqueada = corre("b");
  EXPECT_EQ(bloqueada.codigo, 1);
  EXPECT_NE(bloqueada.error.find("No se puede escribir el fichero " + propioB.string() + ": "), std::string::npos)
      << bloqueada.error;
  EXPECT_FALSE(fs::exists(w / "b.pdf")) << "nothing handed out";
  EXPECT_EQ(lee(propioA), informeA) << "the house's report is the house's";
}

// A report named as the project, as its systems file or as the other report is refused
// before anything runs, and the inputs are left as they were.
TEST_F(CalculaProyecto, UnInformeQueEsUnaEntradaSeRechaza) {
  const fs::path w = trabajo() / "salida-entrada";
  fs::remove_all(w);
  fs::create_directories(w);
  fs::copy_file(kProyecto, w / "vivienda.cte");
  std::ofstream(w / "vivienda.xml") << "<sistemas/>";
  const std::string proyecto = lee(w / "vivienda.cte");
  const std::string driver = "'" + (instalacion() / "CalculaProyecto").string() + "' ";
  const std::string cte = "'" + (w / "vivienda.cte").string() + "'", xml = "'" + (w / "vivienda.xml").string() + "'";
  const std::string otro = "'" + (w / "otro.pdf").string() + "'";
  const std::string casos[] = {driver + cte + " --pdf " + cte,
                               driver + "--certificacion " + cte + " --pdf " + xml + " --pdf-certificacion " + otro,
                               driver + "--certificacion " + cte + " --pdf " + otro + " --pdf-certificacion " + cte,
                               driver + "--certificacion " + cte + " --pdf " + otro + " --pdf-certificacion " + otro};
  for (const std::string& orden : casos) {
    SCOPED_TRACE(orden);
    const Salida s = ejecuta(orden, w / "salida");
    EXPECT_EQ(s.codigo, 2) << s.error;
    EXPECT_NE(s.error.find("elija"), std::string::npos) << s.error;
    EXPECT_EQ(s.salida, "");
    EXPECT_EQ(lee(w / "vivienda.cte"), proyecto);
    EXPECT_EQ(lee(w / "vivienda.xml"), "<sistemas/>");
    EXPECT_FALSE(fs::exists(w / "otro.pdf"));
  }
}

TEST_F(CalculaProyecto, CadaFalloParaConSuMensajeYSinInforme) {
  ASSERT_EQ(primera_->codigo, 0);
  const std::string texto = lee(kProyecto);
  struct Caso {
    const char* que;
    std::string proyecto;
    std::vector<std::string> mensajes;
    bool unaVez = false;  // each message once only: the engine's stop is told by the program alone
  };
  auto cambia = [&texto](std::vector<std::pair<std::string, std::string>> cambios) {
    std::string t = texto;
    for (const auto& [de, a] : cambios) {
      const size_t p = t.find(de);
      EXPECT_NE(p, std::string::npos) << de;
      if (p != std::string::npos) t.replace(p, de.size(), a);
    }
    return t;
  };
  const std::string cortado = texto.substr(0, texto.find("\"P02\" = FLOOR") + 20);
  const std::string atlantida = "LOCALIDAD = \"Atlantida\"";
  std::string azar(20000, '\0');
  unsigned x = 2024;
  for (char& c : azar) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  std::string utf16 = "\xFF\xFE";
  for (char c : texto) utf16 += std::string{c, '\0'};
  const std::string comillas = cambia({{"\"P01_E02\" = SPACE", "\"P01\"E02\" = SPACE"}});
  const size_t espacio = comillas.find("\"P01\"E02\"");
  const int linea = 1 + static_cast<int>(std::count(comillas.begin(), comillas.begin() + espacio, '\n'));
  const std::string copia = "El fichero " + (trabajo() / "X" / "calculo" / "proyecto" / "vivienda.cte").string();
  auto fichero = [&copia](const char* que) {
    std::string f = copia;
    f.replace(f.find("/X/"), 3, std::string("/") + que + "/");
    return f;
  };
  const Caso casos[] = {
      {"cortado", cortado, {"objeto \"P02\" (FLOOR): el objeto no se cierra: le falta su línea \"..\""}},
      {"vacio", "", {fichero("vacio") + " no es un proyecto: está vacío."}},
      {"azar", azar, {fichero("azar") + " no es un proyecto: la línea 1 tiene bytes que no son texto."}},
      {"pdf", "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n",
       {fichero("pdf") + " no es un proyecto: es un documento PDF."}},
      {"utf16", utf16, {fichero("utf16") + " está escrito en UTF-16, que el programa no lee: guárdelo como texto "
                        "Windows-1252 (ANSI) y vuelva a abrirlo."}},
      {"comillas", comillas,
       {fichero("comillas") + ", línea " + std::to_string(linea) + ": el nombre \"P01\"E02\" lleva comillas dentro"}},
      {"localidad", cambia({{"LOCALIDAD = \"Madrid\"", atlantida}}),
       {"La localidad \"Atlantida\" del proyecto " + fichero("localidad").substr(11) +
            " no está en el catálogo de localidades",
        "el cálculo no ha terminado"}},
      // A bow tie, and an outline folded onto a line: refused at the open.
      {"cruzado", cambia({{"V3   =( 4, 8 )\r\n    V4   =( 0, 8 )", "V3   =( 0, 8 )\r\n    V4   =( 4, 8 )"}}),
       {"vivienda.cte, línea 404, objeto \"P01_E01\": POLYGON = \"P01_E01_POL\": el polígono se corta a sí mismo."}},
      {"plano", cambia({{"V3   =( 4, 8 )\r\n    V4   =( 0, 8 )", "V3   =( 4, 0 )\r\n    V4   =( 0, 0 )"}}),
       {"vivienda.cte, línea 404, objeto \"P01_E01\": POLYGON = \"P01_E01_POL\": el polígono no tiene superficie."}},
      // The first vertex again at the end (a polyline closed by a click on its start): the
      // open refuses it naming the space, before the engine could refuse the repeated node
      // without a name.
      {"repite", cambia({{"V3   =( 4, 8 )\r\n    V4   =( 0, 8 )\r\n", "V3   =( 4, 8 )\r\n    V4   =( 0, 8 )\r\n    V5   =( 0, 0 )\r\n"}}),
       {"objeto \"P01_E01\": POLYGON = \"P01_E01_POL\": el polígono repite el vértice V1 en V5 (un lado de longitud nula)."}},
      // A 40 m window in a 4 m wall: the open stops before the engine; its message names
      // the window and its wall, once.
      {"ventana",
       cambia({{"HEIGHT         =            1.5\r\n                        WIDTH          =              2\r\n",
                "HEIGHT         =            1.5\r\n                        WIDTH          =             40\r\n"}}),
       {"objeto \"P01_E01_VS\": WIDTH = 40: la ventana es más ancha que el muro \"P01_E01_MS\", de 4 m de largo"},
       true},
      // A name another kind already took: read under the container's new one, and said.
      {"repetido", cambia({{"\"P01_E01_VS\" = WINDOW", "\"P01_E01_MS\" = WINDOW"}, {"LOCALIDAD = \"Madrid\"", atlantida}}),
       {"VENTANA: P01_E01_MS se ha cargado como P01_E01_MS01."}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const fs::path carpeta = trabajo() / c.que;
    fs::create_directories(carpeta);
    std::ofstream(carpeta / "vivienda.cte", std::ios::binary) << c.proyecto;
    const Salida s = calcula(carpeta / "vivienda.cte", carpeta / "calculo");
    EXPECT_EQ(s.codigo, 1) << s.error;
    // A file the open refused ends on its refusal alone.
    if (std::none_of(c.mensajes.begin(), c.mensajes.end(),
                     [](const std::string& m) { return m.find("no se ha podido leer") != std::string::npos; }))
      EXPECT_EQ(s.error.find("no se ha podido leer"), std::string::npos) << s.error;
    for (const std::string& m : c.mensajes) {
      EXPECT_NE(s.error.find(m), std::string::npos) << m << "\n" << s.error;
      if (c.unaVez) {
        EXPECT_EQ(s.error.find(m), s.error.rfind(m)) << "told twice: " << m << "\n" << s.error;
      }
    }
    EXPECT_EQ(s.error.find("NewBDL.inp, línea"), std::string::npos) << s.error;
    EXPECT_EQ(s.error.find("no tiene plantas definidas"), std::string::npos) << s.error;
    EXPECT_FALSE(fs::exists(carpeta / "calculo" / "vivienda.pdf"));
    // A file refused as no project gets no backup.
    if (c.mensajes[0].rfind("El fichero", 0) == 0) {
      EXPECT_FALSE(fs::exists(carpeta / "calculo" / "proyecto" / "vivienda.BAK"));
    }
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
  EXPECT_NE(s.error.find("el cálculo no ha terminado"), std::string::npos) << s.error;
  EXPECT_FALSE(fs::exists(pdf));

  // An engine killed before it writes its log: the run says which program, on which
  // building, how it ended and where the log was expected, never just "an unexpected error".
  std::ofstream(sinMotor / "Zembra", std::ios::binary) << "#!/bin/sh\nkill -9 $$\n";
  fs::permissions(sinMotor / "Zembra", fs::perms::owner_all);
  const Salida muerto = ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' '" +
                                    (trabajo() / "obra" / "vivienda.cte").string() + "' --pdf '" + pdf.string() + "'",
                                trabajo() / "motor-muerto");
  EXPECT_EQ(muerto.codigo, 1) << muerto.error;
  EXPECT_NE(muerto.error.find("El cálculo del edificio objeto no ha terminado: Zembra ha terminado por la señal 9 "
                              "(SIGKILL) sin escribir su registro de errores \"Error.log\" en " +
                              sinMotor.string()),
            std::string::npos)
      << muerto.error;
  EXPECT_EQ(muerto.error.find("error inesperado"), std::string::npos) << muerto.error;
  EXPECT_FALSE(fs::exists(pdf));

  // A wrong call.
  EXPECT_EQ(ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' --pdf", trabajo() / "uso").codigo, 2);

  // The dictionary of the project language, as a user reads it.
  const Salida d = ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' --diccionario", trabajo() / "diccionario");
  EXPECT_EQ(d.codigo, 0) << d.error;
  for (const char* linea : {"WINDOW — la ventana\n", "    FRAME-CONDUCT  número de más de 0 a 10 W/m2K\n",
                            "    WIDTH  número de más de 0 a 1000 m; requerida\n",
                            "    DAY-SCHEDULES  lista de 1–7 nombres de DAY-SCHEDULE-PD del fichero; requerida\n"})
    EXPECT_NE(d.salida.find(linea), std::string::npos) << linea << d.salida;
  // The systems document's fields with their ranges, and the schema made from them.
  const Salida c = ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' --campos-sistemas", trabajo() / "campos");
  EXPECT_EQ(c.codigo, 0) << c.error;
  EXPECT_NE(c.salida.find("Equipos EQ_Caldera renNom: número, ha de ser mayor que 0 y a lo sumo 1.1"), std::string::npos)
      << c.salida;
  const Salida esquema =
      ejecuta("'" + (sinMotor / "CalculaProyecto").string() + "' --esquema-sistemas", trabajo() / "esquema");
  EXPECT_EQ(esquema.codigo, 0) << esquema.error;
  EXPECT_NE(esquema.salida.find("<xs:element name=\"EQ_Caldera\">"), std::string::npos) << esquema.salida;
}

// An installation in English, whose texts define no demand calculation: the run says so
// and why, where it used to end on "véanse los mensajes anteriores" with nothing before.
TEST_F(CalculaProyecto, UnaInstalacionEnInglesDiceQueNoCalcula) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path ingles = trabajo() / "ingles";
  fs::copy(instalacion(), ingles, fs::copy_options::recursive);
  const std::string ini = std::regex_replace(lee(ingles / "config.ini"), std::regex("IDIOMA = [0-9]+"), "IDIOMA = 1");
  std::ofstream(ingles / "config.ini", std::ios::binary) << ini;
  fs::create_directories(trabajo() / "obra-ingles");
  fs::copy_file(kProyecto, trabajo() / "obra-ingles" / "vivienda.cte", fs::copy_options::overwrite_existing);
  const Salida s = ejecuta("'" + (ingles / "CalculaProyecto").string() + "' '" +
                               (trabajo() / "obra-ingles" / "vivienda.cte").string() + "'",
                           trabajo() / "ingles-salida");
  EXPECT_EQ(s.codigo, 1) << s.error;
  EXPECT_NE(s.error.find("IDIOMA = 1"), std::string::npos) << s.error;
  EXPECT_EQ(s.error.find("mensajes anteriores"), std::string::npos) << s.error;
  EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
}

// Every element a project names is found and every value it carries is possible, or the
// open refuses it naming file, line, element and field: one case for each rule, each an
// edit of the example. Nothing is written: no engine input, no results, no report.
TEST_F(CalculaProyecto, LoQueFaltaOEsImposibleSeRechazaSinEscribirNada) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path inst = trabajo() / "datos-inst";
  fs::copy(instalacion(), inst, fs::copy_options::recursive);
  const std::string texto = lee(kProyecto);
  const std::string material = "\"Mortero de cemento\" = MATERIAL\r\n    TYPE = PROPERTIES\r\n    THICKNESS = 0.01\r\n"
                               "    CONDUCTIVITY = 0\r\n    DENSITY = 1900\r\n    SPECIFIC-HEAT = 1000\r\n    ..\r\n";
  struct Caso {
    const char* que;
    std::string de, a;
    std::string objeto;  // "línea N, objeto "X" (KIND): " as the message gives it
    std::string fallo;
    std::string ejemplo = "vivienda";
  };
  const std::string nadaEn = " con ese nombre ni en el proyecto ni en el catálogo de la instalación.";
  const Caso casos[] = {
      {"material", "MATERIAL     = (\"Mortero de cemento\",", "MATERIAL     = (\"Mortero de cementX\",",
       "248, objeto \"F02 Fachada SATE y ladrillo\"",
       "MATERIAL = \"Mortero de cementX\": no hay ningún material (MATERIAL)" + nadaEn},
      {"cerramiento", "CONSTRUCTION  = \"F02 Fachada SATE y ladrillo\"", "CONSTRUCTION  = \"F02 Fachada\"",
       "422, objeto \"P01_E01_MS\"",
       "CONSTRUCTION = \"F02 Fachada\": no hay ninguna composición de cerramiento (LAYERS) con ese nombre en el "
       "proyecto."},
      {"vidrio", "GLASS-TYPE          = \"Doble bajo emisivo 4-16-4 Ar\"", "GLASS-TYPE          = \"Doble\"",
       "330, objeto \"Bajo emisivo argon con marco PVC\"",
       "GLASS-TYPE = \"Doble\": no hay ningún vidrio (GLASS-TYPE)" + nadaEn},
      {"marco", "NAME-FRAME        = \"PVC tres camaras\"", "NAME-FRAME        = \"PVC\"",
       "332, objeto \"Bajo emisivo argon con marco PVC\"",
       "NAME-FRAME = \"PVC\": no hay ningún marco (NAME-FRAME)" + nadaEn},
      {"hueco", "GAP            = \"Bajo emisivo argon con marco PVC\"", "GAP            = \"Bajo emisivo\"",
       "435, objeto \"P01_E01_VS\"", "GAP = \"Bajo emisivo\": no hay ningún hueco (GAP) con ese nombre en el proyecto."},
      {"espesor", "THICKNESS = ( 0.010000, 0.080000", "THICKNESS = ( 0.010000, -0.040000",
       "249, objeto \"F02 Fachada SATE y ladrillo\" (LAYERS)",
       "THICKNESS = ( 0.010000, -0.040000, 0.240000,          0.015): el valor 2 (-0.040000) fuera de su rango: se "
       "espera de más de 0 a 10 m."},
      {"espesores", "THICKNESS = ( 0.010000, 0.080000, 0.240000,          0.015)",
       "THICKNESS = ( 0.010000, 0.080000, 0.240000)", "249, objeto \"F02 Fachada SATE y ladrillo\" (LAYERS)",
       "THICKNESS da 3 espesores para 4 materiales (MATERIAL): cada capa lleva el suyo."},
      {"conductividad", "$           MATERIALES\r\n", "$           MATERIALES\r\n" + material,
       "243, objeto \"Mortero de cemento\" (MATERIAL)",
       "CONDUCTIVITY = 0: fuera de su rango: se espera de 0.001 a 1000 W/mK."},
      {"factor-solar", "SHADING-COEF      =         0.7294", "SHADING-COEF      =         1.7294",
       "314, objeto \"Doble bajo emisivo 4-16-4 Ar\" (GLASS-TYPE)",
       "SHADING-COEF = 1.7294: fuera de su rango: se espera de 0 a 1."},
      {"fraccion-marco", "PORCENTAGE        = 25.000000", "PORCENTAGE        = 125.000000",
       "333, objeto \"Bajo emisivo argon con marco PVC\" (GAP)",
       "PORCENTAGE = 125.000000: fuera de su rango: se espera de 0 a 100 %."},
      {"absortividad", "ABSORPTANCE   =            0.6", "ABSORPTANCE   =            1.6",
       "420, objeto \"P01_E01_MS\" (EXTERIOR-WALL)", "ABSORPTANCE = 1.6: fuera de su rango: se espera de 0 a 1."},
      {"puente", "      BRIDGE-NAME = \"FOR2-D\"", "      BRIDGE-NAME = \"FOR9-Z\"", "2208, objeto \"FRENTE_FORJADO\"",
       "BRIDGE-NAME = \"FOR9-Z\": no hay ningún puente térmico (BRIDGE)" + nadaEn},
      {"condicion", "SPACE-TYPE        = \"Residencial\"", "SPACE-TYPE        = \"Residencia\"",
       "406, objeto \"P01_E01\"",
       "SPACE-TYPE = \"Residencia\": no hay ninguna condición operacional con ese nombre en las condiciones "
       "de la instalación."},
      // Geometry that no building has, and data out of their range.
      {"espacio-alto", "\"P01_E01\" = SPACE\r\n             HEIGHT        =              3",
       "\"P01_E01\" = SPACE\r\n             HEIGHT        =              6", "402, objeto \"P01_E01\"",
       "HEIGHT = 6: el espacio es más alto que su planta, de 3 m."},
      {"planta-sin-altura", "FLOOR-HEIGHT  =              3", "FLOOR-HEIGHT  =              0", "395, objeto \"P01\" (FLOOR)",
       "FLOOR-HEIGHT = 0: fuera de su rango: se espera de más de 0 a 100 m."},
      {"planta-negativa", "SPACE-HEIGHT  =              3", "SPACE-HEIGHT  =             -3", "396, objeto \"P01\" (FLOOR)",
       "SPACE-HEIGHT = -3: fuera de su rango: se espera de más de 0 a 100 m."},
      {"espacios-solapados", "\"P01_E02_POL\" = POLYGON\r\n    V1   =( 4, 0 )",
       "\"P01_E02_POL\" = POLYGON\r\n    V1   =( 2, 0 )", "567, objeto \"P01_E02\"",
       "POLYGON = \"P01_E02_POL\": el espacio se solapa con el espacio \"P01_E01\" de su planta en 8 m²."},
      {"ventana-fuera", "\"P01_E01_VS\" = WINDOW\r\n                        X              =              1",
       "\"P01_E01_VS\" = WINDOW\r\n                        X              =             10", "430, objeto \"P01_E01_VS\"",
       "X = 10: la ventana, de 2 m de ancho, se sale del muro \"P01_E01_MS\", de 4 m de largo y 3 m de alto."},
      {"ventana-alta", "HEIGHT         =            1.5\r\n                        WIDTH          =              2",
       "HEIGHT         =              5\r\n                        WIDTH          =              2",
       "433, objeto \"P01_E01_VS\"", "HEIGHT = 5: la ventana es más alta que el muro \"P01_E01_MS\""},
      {"alero", "OVERHANG-W     =            2.6", "OVERHANG-W     =        1000000", "444, objeto \"P01_E01_VS\" (WINDOW)",
       "OVERHANG-W = 1000000: fuera de su rango: se espera de 0 a 10000 m"},
      {"latitud", "LATITUDE  = 40.419998", "LATITUDE  = 95", "355, objeto \"Vivienda de ejemplo\" (BUILD-PARAMETERS)",
       "LATITUDE = 95: fuera de su rango: se espera de 26 a 45 °."},
      {"angulo", "ANGLE              = 0.000000", "ANGLE              = NaN", "362, objeto \"Vivienda de ejemplo\" (BUILD-PARAMETERS)",
       "ANGLE = NaN: no es un número: se espera un número de -360 a 360 °."},
      {"zona-climatica", "ZONE      = \"D3\"", "ZONE      = \"A3\"", "353, objeto \"Vivienda de ejemplo\"",
       "ZONE = \"A3\": la zona climática de Madrid es D3."},
      {"horario-de-23-horas", "0.50, 0.50, 1.00)", "0.50, 1.00)", "1417, objeto \"HA0_SS_Residencial ocupacion laborable\" (DAY-SCHEDULE-PD)",
       "VALUES: el horario da 23 valores, y un día tiene 24 horas.", "oficina"},
      {"horario-de-25-horas", "0.50, 0.50, 1.00)", "0.50, 0.50, 0.50, 1.00)",
       "1417, objeto \"HA0_SS_Residencial ocupacion laborable\" (DAY-SCHEDULE-PD)",
       "VALUES: el horario da 25 valores, y un día tiene 24 horas.", "oficina"},
      {"fraccion", "VALUES  = ( 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 0.25",
       "VALUES  = ( 1e308, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 0.25",
       "1417, objeto \"HA0_SS_Residencial ocupacion laborable\" (DAY-SCHEDULE-PD)",
       "VALUES: el valor 1, 1e308, es una fracción y va de 0 a 1.", "oficina"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::string t = c.ejemplo == "vivienda" ? texto : lee(fs::path(SUITE_EXAMPLES_DIR) / c.ejemplo / (c.ejemplo + ".cte"));
    const size_t i = t.find(c.de);
    ASSERT_NE(i, std::string::npos) << c.de;
    t.replace(i, c.de.size(), c.a);
    const fs::path carpeta = trabajo() / "datos" / c.que;
    fs::create_directories(carpeta);
    const fs::path proyecto = carpeta / (c.ejemplo + ".cte");
    std::ofstream(proyecto, std::ios::binary) << t;
    for (const char* d : {"datos", "resultados"}) {
      fs::remove_all(inst / d);
      fs::create_directories(inst / d);
    }
    const fs::path pdf = carpeta / "informe.pdf";
    const Salida s = ejecuta("'" + (inst / "CalculaProyecto").string() + "' '" + proyecto.string() + "' --pdf '" +
                                 pdf.string() + "'",
                             carpeta / "salida");
    EXPECT_EQ(s.codigo, 1) << s.error;
    const std::string esperado = proyecto.string() + ", línea " + c.objeto + ": " + c.fallo;
    EXPECT_NE(s.error.find(esperado), std::string::npos) << esperado << "\n" << s.error;
    EXPECT_EQ(s.error.find("no se ha podido leer el proyecto"), std::string::npos) << "its refusal alone\n" << s.error;
    // Nothing at all: no engine input, no results, no lock for a file that is no project.
    for (const char* carpeta : {"datos", "resultados"})
      for (const auto& e : fs::directory_iterator(inst / carpeta))
        ADD_FAILURE() << carpeta << ": " << e.path().filename() << ", no engine input, no results";
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
    EXPECT_EQ(lee(proyecto), t) << "the project file is left as it was";
  }
}

// A project written before the catalogue's names got their accents: the house in "Avila"
// (zone E1), its layers naming "Baldosa ceramica" and "Hormigon armado". It calculates with
// the catalogue's "Ávila" and its climate, and the report spells the names with their
// accents in its own encoding (pdftotext gives them back as UTF-8).
TEST(CalculaProyectoNombresAntiguos, LaLocalidadYLosMaterialesSinAcentoSeEncuentranYElInformeLosAcentua) {
  const fs::path carpeta = fs::path(SUITE_TEST_WORK) / "CalculaNombresAntiguos";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  std::string texto = lee(kProyecto);
  ASSERT_NE(texto.find("Baldosa ceramica"), std::string::npos);
  for (auto [antes, despues] : {std::pair{"\"Madrid\"", "\"Avila\""}, std::pair{"ZONE      = \"D3\"", "ZONE      = \"E1\""}}) {
    for (size_t p = texto.find(antes); p != std::string::npos; p = texto.find(antes, p + 1))
      texto.replace(p, std::string(antes).size(), despues);
  }
  ASSERT_EQ(texto.find("\"Madrid\""), std::string::npos);
  const fs::path proyecto = carpeta / "vivienda.cte";
  std::ofstream(proyecto, std::ios::binary) << texto;

  const Salida s = calcula(proyecto, carpeta / "calculo");
  ASSERT_EQ(s.codigo, 0) << s.salida << s.error;
  EXPECT_NE(s.error.find("Zembra newBDL.inp zonaE1.bin E1"), std::string::npos) << s.error;
  EXPECT_NE(s.salida.find("Veredicto: "), std::string::npos) << s.salida;

  // The engine input names the locality as the catalogue does (Windows-1252 "\xC1"), and
  // the materials as the project does.
  const std::string entrada = lee(prueba::propio(carpeta / "calculo" / "instalacion" / "datos", "vivienda", "NewBDL.inp"));
  EXPECT_NE(entrada.find("LOCALIDAD = \"\xC1vila\""), std::string::npos);
  EXPECT_NE(entrada.find("\"Baldosa ceramica\""), std::string::npos);

  const std::string informe = pdfATexto(carpeta / "calculo" / "vivienda.pdf");
  for (const char* t : {"Ávila, zona climática E1", "Castilla y León", "Baldosa cerámica",
                        "Hormigón armado"})
    EXPECT_NE(informe.find(t), std::string::npos) << t << "\n" << informe.substr(0, 2000);
}

// The example names its opening and that opening's frame as the catalogue did before its
// names took their accents ("Bajo emisivo argon con marco PVC", "PVC tres camaras", a frame
// the project does not hold): it calculates with the catalogue's "PVC tres cámaras" to the
// very demands of the same project naming the elements as the catalogue now does.
TEST(CalculaProyectoNombresAntiguos, UnHuecoYSuMarcoSinAcentoDanLasMismasDemandasQueConAcentos) {
  const fs::path carpeta = fs::path(SUITE_TEST_WORK) / "CalculaMarcoSinAcento";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  std::string texto = lee(kProyecto);
  ASSERT_EQ(texto.find("= NAME-FRAME"), std::string::npos) << "the frame comes from the catalogue";
  for (auto [antes, despues] : {std::pair{"\"Bajo emisivo argon con marco PVC\"", "\"Bajo emisivo arg\xF3n con marco PVC\""},
                                std::pair{"\"PVC tres camaras\"", "\"PVC tres c\xE1maras\""}}) {
    ASSERT_NE(texto.find(antes), std::string::npos) << antes;
    for (size_t p = texto.find(antes); p != std::string::npos; p = texto.find(antes, p + 1))
      texto.replace(p, std::string(antes).size(), despues);
  }
  const fs::path nuevo = carpeta / "vivienda.cte";
  std::ofstream(nuevo, std::ios::binary) << texto;

  const Salida antiguo = calcula(kProyecto, carpeta / "antiguo");
  const Salida acentuado = calcula(nuevo, carpeta / "acentuado");
  ASSERT_EQ(antiguo.codigo, 0) << antiguo.salida << antiguo.error;
  ASSERT_EQ(acentuado.codigo, 0) << acentuado.salida << acentuado.error;
  for (const char* que : {"Edificio objeto", "Edificio de referencia"}) {
    SCOPED_TRACE(que);
    const auto a = demandas(antiguo.salida, que);
    EXPECT_FALSE(std::isnan(a.first)) << antiguo.salida;
    EXPECT_EQ(a, demandas(acentuado.salida, que));
  }
  // The window's frame is the catalogue's PVC (2 W/m²K), not the engine's default.
  const std::string entrada = lee(prueba::propio(carpeta / "antiguo" / "instalacion" / "datos", "vivienda", "NewBDL.inp"));
  EXPECT_NE(entrada.find("FRAME-CONDUCT =              2\r\n"), std::string::npos);
}

// Jobs started together into one output folder: one of them has it, the others stop at
// once with the script's own message and leave it alone (a project that fails to open
// keeps the winner short).
TEST(CalculaSh, TrabajosALaVezEnUnaCarpetaLaTieneUnoSolo) {
  const fs::path carpeta = fs::path(SUITE_TEST_WORK) / "CalculaCarrera";
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const std::string texto = lee(kProyecto);
  std::ofstream(carpeta / "vivienda.cte", std::ios::binary) << texto.substr(0, texto.find("\"P02\" = FLOOR") + 20);
  const fs::path destino = carpeta / "salida";
  std::string orden = "bash -c 'for i in 1 2 3 4; do (BUILD_DIR=\"" + std::string(SUITE_BUILD_DIR) + "\" bash \"" +
                      SUITE_SOURCE_DIR + "/scripts/calculate.sh\" \"" + (carpeta / "vivienda.cte").string() + "\" \"" +
                      destino.string() + "\" > \"" + carpeta.string() + "/out.$i\" 2> \"" + carpeta.string() +
                      "/err.$i\"; echo $? > \"" + carpeta.string() + "/rc.$i\") & done; wait'";
  ejecuta(orden, carpeta / "todos");
  int ganadores = 0;
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    const int rc = std::atoi(lee(carpeta / ("rc." + n)).c_str());
    const std::string err = lee(carpeta / ("err." + n));
    SCOPED_TRACE(err);
    EXPECT_EQ(err.find("File exists"), std::string::npos);
    if (rc == 2) {
      EXPECT_NE(err.find("la carpeta de salida " + destino.string() + " no está vacía"), std::string::npos);
    } else {
      EXPECT_EQ(rc, 1);  // the cut project
      ++ganadores;
    }
  }
  EXPECT_EQ(ganadores, 1);
}

// An installation as the README's command makes it, left by a run on a project that
// does not open.
fs::path instalacionDe(const fs::path& carpeta) {
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const std::string texto = lee(kProyecto);
  std::ofstream(carpeta / "cortado.cte", std::ios::binary) << texto.substr(0, texto.find("\"P02\" = FLOOR") + 20);
  calcula(carpeta / "cortado.cte", carpeta / "calculo");
  fs::copy_file(kProyecto, carpeta / "vivienda.cte");
  return carpeta / "calculo" / "instalacion";
}

// The child of a process called so, from the process table.
pid_t hijoLlamado(pid_t padre, const std::string& nombre) {
  const auto llamado = [&](const fs::path& proceso) {
    const std::string stat = lee(proceso / "stat");
    const size_t a = stat.find('('), b = stat.rfind(')');
    if (a == std::string::npos || b == std::string::npos || stat.substr(a + 1, b - a - 1) != nombre) return false;
    std::istringstream resto(stat.substr(b + 2));
    char estado;
    long ppid = 0;
    resto >> estado >> ppid;
    return ppid == padre;
  };
  // The parent's own list of children: a small project's engine runs for a tenth of a
  // second, less than a scan of every process takes on a loaded machine.
  const fs::path tareas = fs::path("/proc") / std::to_string(padre) / "task";
  std::error_code ec;
  bool listas = false;
  for (const auto& t : fs::directory_iterator(tareas, ec)) {
    if (!fs::exists(t.path() / "children")) continue;
    listas = true;
    std::istringstream hijos(lee(t.path() / "children"));
    for (long pid = 0; hijos >> pid;)
      if (llamado(fs::path("/proc") / std::to_string(pid))) return static_cast<pid_t>(pid);
  }
  if (listas) return 0;
  for (const auto& e : fs::directory_iterator("/proc"))
    if (llamado(e.path())) return static_cast<pid_t>(std::atol(e.path().filename().c_str()));
  return 0;
}

// A stopped job stops its engine: CalculaProyecto ended by a signal while Zembra runs
// ends it and waits for it, so nothing of the run goes on writing afterwards, and itself
// ends as a failed run that says why, leaving no temporary file behind.
TEST(CalculaProyectoParado, UnaSenalTerminaElMotorYLoEspera) {
  const fs::path carpeta = fs::path(SUITE_TEST_WORK) / "CalculaParado";
  for (int senal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(senal);
    const fs::path inst = instalacionDe(carpeta);
    ASSERT_TRUE(fs::exists(inst / "CalculaProyecto"));
    const std::string programa = (inst / "CalculaProyecto").string(), proyecto = (carpeta / "vivienda.cte").string();
    const pid_t driver = fork();
    ASSERT_GE(driver, 0);
    if (driver == 0) {
      // Started as from a terminal: a job a shell without job control puts in the
      // background inherits SIGINT and SIGQUIT ignored, and keeps ignoring them.
      for (int s : {SIGTERM, SIGINT}) signal(s, SIG_DFL);
      std::freopen((carpeta / "err").c_str(), "w", stderr);
      std::freopen((carpeta / "out").c_str(), "w", stdout);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      execl(programa.c_str(), programa.c_str(), proyecto.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    pid_t motor = 0;
    for (int i = 0; i < 30000 && motor == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      motor = hijoLlamado(driver, "Zembra");
    }
    ASSERT_GT(motor, 0) << lee(carpeta / "err");
    kill(driver, senal);
    int estado = 0;
    ASSERT_EQ(waitpid(driver, &estado, 0), driver);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 1) << estado;
    EXPECT_NE(lee(carpeta / "err").find("CalculaProyecto: detenido por una señal; no se ha escrito ningún informe."),
              std::string::npos)
        << lee(carpeta / "err");
    EXPECT_EQ(kill(motor, 0), -1) << "the engine runs on after its job";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(hayResultadoDelMotor(inst / "resultados"));
    for (const auto& e : fs::recursive_directory_iterator(inst))
      EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

// A write that fails names the file and why: a full disk says so.
TEST(CalculaProyectoEscritura, UnDiscoLlenoLoDice) {
  const fs::path carpeta = fs::path(SUITE_TEST_WORK) / "CalculaDiscoLleno";
  const fs::path inst = instalacionDe(carpeta);
  ASSERT_TRUE(fs::exists(inst / "CalculaProyecto"));
  const std::string orden = "'" + (inst / "CalculaProyecto").string() + "' '" + (carpeta / "vivienda.cte").string() + "'";
  // A full disk: a small file system of its own on the engine inputs' folder, where user
  // namespaces allow one; else a file-size limit, which fails the same write.
  const bool tmpfs = std::system("unshare -r -m true > /dev/null 2>&1") == 0;
  const std::string envuelta =
      tmpfs ? "unshare -r -m sh -c \"mount -t tmpfs -o size=16k,mode=0755 tmpfs '" + (inst / "datos").string() + "' && exec " +
                  orden + "\""
            : "bash -c \"trap '' XFSZ; ulimit -f 16; exec " + orden + "\"";
  const Salida s = ejecuta(envuelta, carpeta / "lleno");
  EXPECT_EQ(s.codigo, 1) << s.error;
  const std::string motivo = tmpfs ? "no queda espacio en el disco" : "el fichero supera el tamaño máximo permitido";
  // The engine's input of the project's own data folder.
  EXPECT_NE(s.error.find("No se puede escribir el fichero " + (inst / "datos").string() + "/vivienda-"), std::string::npos)
      << s.error;
  EXPECT_NE(s.error.find("/NewBDL.inp: " + motivo + "."), std::string::npos) << s.error;
  EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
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
  std::vector<fs::path> deAntes;
  for (const auto& e : fs::recursive_directory_iterator(inst / "resultados"))
    if (e.path().filename() == "newbdl.res" || e.path().filename() == "newBDL.res") deAntes.push_back(e.path());
  for (const fs::path& f : deAntes) fs::remove(f);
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
  EXPECT_FALSE(hayResultadoDelMotor(inst / "resultados"));
}

// What is given as a project or a systems file and is no file the program can read whole
// (a named pipe, which waits for a writer; a device, which never ends; a file larger than
// any project), and a project whose name the program cannot store in its work files, is
// refused at once, naming the file and why, before anything is read or written.
TEST_F(CalculaProyecto, LoQueNoEsUnFicheroSeRechazaEnSeguida) {
  ASSERT_EQ(primera_->codigo, 0);
  const fs::path obra = trabajo() / "especiales";
  fs::remove_all(obra);
  fs::create_directories(obra);
  const fs::path tuberia = obra / "tuberia.cte", grande = obra / "grande.cte";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  std::ofstream(grande, std::ios::binary) << lee(kProyecto);
  fs::resize_file(grande, (65u << 20));
  // The office with a named pipe for its systems file, in the certification edition.
  const fs::path oficina = obra / "oficina";
  fs::create_directories(oficina);
  fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / "oficina.cte", oficina / "oficina.cte");
  ASSERT_EQ(::mkfifo((oficina / "oficina.xml").c_str(), 0600), 0);
  // The house under names the program cannot store.
  const fs::path comillas = obra / "casa\"1.cte", barra = obra / "casa\\1.cte", largo = obra / (std::string(240, 'x') + ".cte");
  for (const fs::path& p : {comillas, barra, largo}) fs::copy_file(kProyecto, p);
  struct Caso {
    const char* que;
    std::string argumentos;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"comillas", "'" + comillas.string() + "'",
       "El nombre del proyecto " + comillas.string() + " lleva comillas dobles (\")"},
      {"barra", "'" + barra.string() + "'",
       "El nombre del proyecto " + barra.string() + " lleva una barra invertida (\\)"},
      {"largo", "'" + largo.string() + "'",
       "El nombre del proyecto " + largo.string() + " tiene 240 bytes, y los ficheros del cálculo"},
      {"tuberia", "'" + tuberia.string() + "'",
       "El fichero " + tuberia.string() + " no es un proyecto: es una tubería con nombre, no un fichero."},
      {"dispositivo", "/dev/zero", "El fichero /dev/zero no es un proyecto: es un dispositivo, no un fichero."},
      {"grande", "'" + grande.string() + "'",
       "El fichero " + grande.string() + " no es un proyecto: ocupa 65 MiB, y ninguno ocupa más de 64 MiB."},
      {"sistemas", "--certificacion '" + (oficina / "oficina.cte").string() + "'",
       "El fichero " + (oficina / "oficina.xml").string() +
           " no es un fichero de sistemas: es una tubería con nombre, no un fichero"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto antes = std::chrono::steady_clock::now();
    const Salida s = ejecuta("timeout 60 '" + (instalacion() / "CalculaProyecto").string() + "' " + c.argumentos,
                             obra / c.que);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(20));
    EXPECT_EQ(s.codigo, 1) << s.error;
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << c.mensaje << "\n" << s.error;
    EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
  }
}

}  // namespace

#endif

// The calculation chain of a project through the built programs, on the bundled
// example (examples/vivienda): the engine on the building, the generator on its element
// table, the engine on the reference building. scripts/run-example.sh runs the chain,
// exactly as the README's main-job command does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "FicherosPrueba.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

const fs::path kEjemplo = fs::path(SUITE_EXAMPLES_DIR) / "vivienda";

using prueba::lee;

// Text of a file with its line ends turned into "\n".
std::string leeTexto(const fs::path& p) {
  std::string t = lee(p), r;
  for (char c : t)
    if (c != '\r') r += c;
  return r;
}

struct Salida {
  int codigo;
  std::string texto;  // standard output and error of the chain
};

// Runs the chain on an example into a folder, without a display; extra holds
// environment assignments ("CLIMA=...").
Salida cadena(const fs::path& ejemplo, const fs::path& destino, const std::string& extra = "") {
  const fs::path log = destino.string() + ".log";
  const std::string orden = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZEMBRA='" + std::string(ZEMBRA_EXE) +
                            "' FALMET='" + std::string(FALMET_EXE) + "' " + extra + " bash '" + SUITE_SOURCE_DIR +
                            "/scripts/run-example.sh' '" + ejemplo.string() + "' '" + destino.string() + "' > '" +
                            log.string() + "' 2>&1";
  const int estado = std::system(orden.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, leeTexto(log)};
}

std::vector<std::string> lineas(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream s(t);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

// The building's annual heating and cooling demands of a results report, kWh/m2; the
// report gives heating as a negative number.
std::pair<double, double> demandaAnual(const std::string& informe) {
  const std::vector<std::string> v = lineas(informe);
  for (size_t i = 0; i + 2 < v.size(); ++i) {
    if (v[i] != "RESULTADOS A NIVEL EDIFICIO") continue;
    EXPECT_EQ(v[i + 1], "Calefacci\xF3n, Refrigeraci\xF3n anual");
    double h = NAN, c = NAN;
    EXPECT_EQ(std::sscanf(v[i + 2].c_str(), "%lf, %lf", &h, &c), 2) << v[i + 2];
    return {-h, c};
  }
  ADD_FAILURE() << "the report has no building section";
  return {NAN, NAN};
}

struct Registro {
  std::string nombre;
  double A, U, p, f, fv, angNorte, tilt;
  int tipo, codigo0, codigo1;
};

struct Tabla {
  std::vector<Registro> elementos;
  int zonas = 0;
};

// Reads an element table, checking its layout on the way.
Tabla leeTabla(const fs::path& ruta) {
  Tabla t;
  const std::vector<std::string> v = lineas(leeTexto(ruta));
  EXPECT_GE(v.size(), 3u);
  if (v.size() < 3) return t;
  EXPECT_EQ(v[0], "Nombre");
  EXPECT_EQ(v[1], " A U p f fv angNorte tilt tipo codigo0 codigo1");
  int n = -1;
  EXPECT_EQ(std::sscanf(v[2].c_str(), "%d %d", &n, &t.zonas), 2) << v[2];
  size_t i = 3;
  for (int k = 0; k < n && i + 1 < v.size(); ++k, i += 2) {
    Registro r;
    r.nombre = v[i];
    EXPECT_EQ(std::sscanf(v[i + 1].c_str(), " %lf %lf %lf %lf %lf %lf %lf %d %d %d", &r.A, &r.U, &r.p, &r.f, &r.fv,
                          &r.angNorte, &r.tilt, &r.tipo, &r.codigo0, &r.codigo1),
              10)
        << v[i + 1];
    t.elementos.push_back(r);
  }
  EXPECT_EQ(t.elementos.size(), size_t(n));
  EXPECT_EQ(v.size(), i + 2 * size_t(t.zonas)) << "a name line and a value line per zone record";
  return t;
}

// Every file of a folder tree, relative path to contents.
std::vector<std::pair<std::string, std::string>> ficheros(const fs::path& raiz) {
  std::vector<std::pair<std::string, std::string>> v;
  for (const auto& e : fs::recursive_directory_iterator(raiz))
    if (e.is_regular_file()) v.emplace_back(fs::relative(e.path(), raiz).string(), lee(e.path()));
  std::sort(v.begin(), v.end());
  return v;
}

// What one building's run leaves: the report, the element table, the results file and
// the zone summary, each with its layout. Returns the element table.
Tabla compruebaSalidas(const fs::path& carpeta, int zonasHabitables) {
  SCOPED_TRACE(carpeta.string());
  // The report, named after the description word.
  const std::string informe = leeTexto(carpeta / "newBDL.res");
  EXPECT_EQ(informe.rfind("Numero de plantas\n2\n", 0), 0u) << informe.substr(0, 80);
  EXPECT_NE(informe.find("\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n"), std::string::npos);
  EXPECT_NE(informe.find("Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n"),
            std::string::npos);
  EXPECT_NE(informe.find("Calefacci\xF3n mensual por zonas\n"), std::string::npos);
  EXPECT_NE(informe.find("\n\nNumero de zonas\n" + std::to_string(zonasHabitables) + "\n"), std::string::npos);

  // The results file of word 4: the run is a demand-limitation run, which writes no
  // section into it.
  EXPECT_TRUE(fs::is_regular_file(carpeta / "rr"));

  // The zone summary: a count, then one fixed-size record per habitable zone.
  const std::string resumen = lee(carpeta / "ResumenRCC.bin");
  constexpr size_t kRegistro = 285896;
  std::int32_t n = -1;
  EXPECT_GE(resumen.size(), 4u);
  if (resumen.size() >= 4) std::memcpy(&n, resumen.data(), 4);
  EXPECT_EQ(n, zonasHabitables);
  EXPECT_EQ(resumen.size(), 4 + size_t(zonasHabitables) * kRegistro);
  if (resumen.size() > 4 + 52) {
    EXPECT_EQ(std::string(resumen.data() + 4), "\"P01_E01\"");
  }

  return leeTabla(carpeta / "newBDL.tbl");
}

// The installation the chain script makes, by hand: data/, the tables and defaults in
// the library folder, the example's inputs and the engine beside them.
fs::path instala(const fs::path& inst) {
  fs::remove_all(inst);
  fs::create_directories(inst);
  fs::copy(SUITE_DATA_DIR, inst, fs::copy_options::recursive);
  for (const char* f : {"Tablas(Plox).dat", "defectos.inp"})
    fs::copy_file(fs::path(SUITE_DATA_DIR) / f, inst / "librerias" / f, fs::copy_options::overwrite_existing);
  for (const char* d : {"datos", "resultados", "temporal"}) fs::create_directories(inst / d);
  for (const char* f : {"NewBDL.inp", "NewBDL.inp2"}) fs::copy_file(kEjemplo / f, inst / "datos" / f);
  fs::copy_file(ZEMBRA_EXE, inst / "Zembra");
  return inst;
}

// Names of the files under a folder that no run leaves whole: temporaries.
std::vector<std::string> temporales(const fs::path& raiz) {
  std::vector<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(raiz))
    if (e.path().extension() == ".tmp") v.push_back(e.path().string());
  return v;
}

// The pid of a running process whose executable is that file, or 0.
pid_t procesoDe(const fs::path& exe) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string n = e.path().filename().string();
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
    const fs::path destino = fs::read_symlink(e.path() / "exe", ec);
    if (!ec && destino == fs::weakly_canonical(exe, ec)) return static_cast<pid_t>(std::stoi(n));
  }
  return 0;
}

}  // namespace

// A full disk (a file-size limit on the engine, which needs no privileges) at the end of
// the year: the run stops with code 3 and says why, no results file of this run or of
// the previous one is left, whole or half, nothing was written through a link planted
// at an output name, and nothing went to standard output.
TEST(CadenaEjemplo, FullDiskLeavesNoResultsAndNoHalfFiles) {
  const fs::path inst = instala(fs::path(SUITE_TEST_WORK) / "lleno");
  const fs::path res = inst / "resultados", tmp = inst / "temporal";
  std::ofstream(inst / "victima.txt") << "intacto";
  fs::create_symlink(inst / "victima.txt", res / "rr");
  for (const fs::path& viejo : {res / "newBDL.res", res / "newBDL.tbl", tmp / "E001.txt", tmp / "E009.txt"})
    std::ofstream(viejo) << "de la ejecucion anterior";
  const fs::path out = inst / "stdout.txt", err = inst / "stderr.txt";
  const std::string orden = "cd '" + inst.string() +
                            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c \"trap '' XFSZ; "
                            "ulimit -f 256; exec ./Zembra 'newBDL.inp zonaD3.met D3 rr Tablas(Plox).dat'\" > '" +
                            out.string() + "' 2> '" + err.string() + "'";
  const int estado = std::system(orden.c_str());
  ASSERT_TRUE(WIFEXITED(estado));
  const std::string error = leeTexto(err);
  EXPECT_EQ(WEXITSTATUS(estado), 3) << error;
  // The zones' summary records, written to their places in the summary's temporary
  // file as their results end (286 kB each), are the first past the limit: the run's
  // store keeps its first block in hand.
  const std::string mensaje = "Error abriendo archivo de escritura de datos";
  EXPECT_NE(error.find(mensaje), std::string::npos) << error;
  EXPECT_EQ(lee(out), "");
  for (const fs::path& p : {res / "rr", res / "newBDL.res", res / "newBDL.tbl", tmp / "E001.txt", tmp / "E009.txt"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
  EXPECT_EQ(lee(inst / "victima.txt"), "intacto");
  EXPECT_EQ(temporales(inst), std::vector<std::string>{});
  // The message is whole in the run's error log.
  EXPECT_NE(leeTexto(tmp / "Error.log").find(mensaje), std::string::npos);
  EXPECT_FALSE(fs::exists(tmp / "ResumenRCC.bin"));
}

// One year of the example building and of its reference, as a consultant's run makes
// them, with the plausible band of each building's annual demands worked out by hand.
//
// The example (examples/vivienda/NewBDL.inp): a two-storey terraced house in Madrid
// (zone D3), 12 x 8 m, three 4 x 8 m rooms per floor, 3 m floor to floor, and a
// one-storey unheated store (3 x 8 m) against its east side. Conditioned floor
// A = 6 x 32 = 192 m2, conditioned volume V = 576 m2.
//
// Heat-loss coefficient of the conditioned envelope, with the U values the engine
// takes from the layers and the film coefficients (1/(20 + 4.63) outside, 1/(2 + 5.7)
// inside):
//   exterior walls  F02 (EPS 8 cm on brick), U 0.358, 186.5 m2     66.8 W/K
//   windows         low-e argon in PVC, U 1.325, 29.5 m2           39.1 W/K
//   roofs           C01 inverted flat roof, U 0.328, 96 m2         31.5 W/K
//   ground slabs    T02, U 0.431 from its layers, 96 m2            41.4 W/K
//   sum (UA), which the test also reads back from the element table: 178.8 W/K
//   wall to the store, P03 (two brick leaves with mineral wool), U 0.588, 24 m2,
//     UA 14.1 W/K; the store's own envelope has UA 33.3 W/K, so the store sits at
//     b = 33.3 / (33.3 + 14.1) = 0.70 of the way to outdoors: 0.70 x 14.1 = 9.9 W/K
//   air change 0.63 /h x 576 m3 x 1212 J/m3K / 3600 = 122 W/K
//   H = 178.8 + 9.9 + 122 = 311 W/K
// The reference building keeps the geometry, leaves the store out and takes the D3
// limits of Tablas(Plox).dat: walls 0.66 over 210.5 m2, the wall to the store now
// counted as exterior wall (139 W/K), windows 3.0 to 3.5 by orientation and glazed
// share (99.7 W/K), roofs 0.38 (36.5 W/K), ground floors 0.49 (47 W/K; the
// generator writes them as exterior elements facing down, open to the outdoor air), the
// sum (UA, also read back) 322.1 W/K; with the same air change H = 444 W/K.
//
// Degree-hours of the D3 climate year (data/meteo/zonaD3.met) over the heating months
// (January to May, October to December): 47 740 Kh below the residential set point
// (20 C from 7 to 23 h, 17 C at night), 53 570 Kh below a constant 20 C. Over the
// cooling months (June to September) 4 190 Kh above 25 C.
//
// Heating. Losses alone, at the set point: 311 x 47.74 / 192 = 77 kWh/m2 (reference
// 444 x 47.74 / 192 = 110). Upper bound: the losses at a constant 20 C, 87 (124), with
// a quarter more for what the hand sum leaves out (the engine's ground model, frame and
// bridge details): 110 (150) kWh/m2. The gains only lower it: internal gains
// (lighting and equipment 4.4 W/m2 each at a mean schedule of 0.42, occupants 2.15
// W/m2 at 0.6) are about 5 W/m2, 29 kWh/m2 over the 5 830 heating hours, of which a
// heavy house uses most; the sun through 29.5 m2 of glazing (g about 0.53, a
// 75 % glass share) adds about 20 kWh/m2. Net 77 - 25 - 20 = 32 kWh/m2 (reference
// about 60); a lower bound of 15 (20) leaves room for a better use of the gains than
// assumed, and still fails a building that gains heat from nowhere.
// Cooling. A cooling demand needs the gains: internal 5 W/m2 over 2 930 h = 15 kWh/m2,
// sun through the glazing over the summer about 25 kWh/m2 (less behind the ground-floor
// overhangs), conduction and air above 25 C at most 311 x 4.19 / 192 = 7 kWh/m2: at
// most about 47 kWh/m2, bounded here by 60 (reference, with its higher solar factors,
// 70). The summer of Madrid has days well above the set points, so the demand is
// positive.
TEST(CadenaEjemplo, YearOfTheBuildingAndItsReference) {
  const fs::path w = fs::path(SUITE_TEST_WORK);
  fs::remove_all(w);
  fs::create_directories(w);
  const Salida s = cadena(kEjemplo, w / "cadena");
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("Resultados en " + (w / "cadena").string()), std::string::npos) << s.texto;
  // The object run checked the minimum requirements and says with what outcome once it
  // has ended well: the house's walls, roofs, floors and glazing are within the limits.
  EXPECT_NE(s.texto.find("\nComprobacion de Requerimientos Minimos: CUMPLE\n"), std::string::npos) << s.texto;

  const fs::path objeto = w / "cadena" / "objeto", referencia = w / "cadena" / "referencia";
  const Tabla tablaObjeto = compruebaSalidas(objeto, 6);
  const Tabla tablaReferencia = compruebaSalidas(referencia, 6);
  ASSERT_FALSE(HasFailure());

  // The element table: every element of a habitable zone, none of the store's own
  // envelope; a record per zone, the store included.
  EXPECT_EQ(tablaObjeto.elementos.size(), 44u);
  EXPECT_EQ(tablaObjeto.zonas, 7);
  EXPECT_EQ(tablaReferencia.elementos.size(), tablaObjeto.elementos.size());
  // The envelopes the bands were derived from: the elements with a face outdoors or on
  // the ground.
  const auto ua = [](const Tabla& t) {
    double s = 0.0;
    for (const Registro& r : t.elementos)
      if (r.codigo0 >= 0 || r.codigo1 >= 0) s += r.A * r.U;
    return s;
  };
  EXPECT_NEAR(ua(tablaObjeto), 178.8, 0.02 * 178.8);
  EXPECT_NEAR(ua(tablaReferencia), 322.1, 0.02 * 322.1);

  // The example meets the minimum requirements: the object run's log gives the verdict.
  const std::string verdicto = leeTexto(objeto / "newBDL.log");
  EXPECT_NE(verdicto.find("CUMPLE"), std::string::npos) << verdicto;
  EXPECT_EQ(verdicto.find("NO CUMPLE"), std::string::npos) << verdicto;

  // The generator's outputs.
  EXPECT_NE(lee(referencia / "newBDL.REF").find("SPACE"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(referencia / "newBDL.pro"));

  // The demands, within their hand-derived bands.
  const auto [calObjeto, refObjeto] = demandaAnual(leeTexto(objeto / "newBDL.res"));
  const auto [calReferencia, refReferencia] = demandaAnual(leeTexto(referencia / "newBDL.res"));
  for (double d : {calObjeto, refObjeto, calReferencia, refReferencia}) {
    EXPECT_TRUE(std::isfinite(d)) << d;
    EXPECT_GT(d, 0.0);
  }
  std::printf("objeto: calefaccion %.2f, refrigeracion %.2f kWh/m2; referencia: %.2f, %.2f kWh/m2\n", calObjeto,
              refObjeto, calReferencia, refReferencia);
  EXPECT_GE(calObjeto, 15.0);
  EXPECT_LE(calObjeto, 110.0);
  EXPECT_LE(refObjeto, 60.0);
  EXPECT_GE(calReferencia, 20.0);
  EXPECT_LE(calReferencia, 150.0);
  EXPECT_LE(refReferencia, 70.0);

  // A second run gives the same bytes.
  fs::rename(w / "cadena", w / "primera");
  const Salida otra = cadena(kEjemplo, w / "cadena");
  ASSERT_EQ(otra.codigo, 0) << otra.texto;
  for (const char* que : {"objeto", "referencia"}) {
    SCOPED_TRACE(que);
    const auto a = ficheros(w / "primera" / que), b = ficheros(w / "cadena" / que);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].first, b[i].first);
      EXPECT_TRUE(a[i].second == b[i].second) << a[i].first << " differs between two runs";
    }
  }
}

// A climate file that is not installed stops the chain at the engine's first check.
TEST(CadenaEjemplo, MissingClimateFileStopsWithItsName) {
  const fs::path w = fs::path(SUITE_TEST_WORK);
  fs::remove_all(w);
  fs::create_directories(w);
  const Salida s = cadena(kEjemplo, w / "cadena", "CLIMA=zonaX9.bin");
  EXPECT_EQ(s.codigo, 3) << s.texto;
  EXPECT_NE(s.texto.find("El fichero zonaX9.bin no se encuentra."), std::string::npos) << s.texto;
  EXPECT_FALSE(fs::exists(w / "cadena" / "objeto" / "newBDL.res"));
  EXPECT_FALSE(fs::exists(w / "cadena" / "referencia"));
}

// A corrupt description stops the engine with a message that names what is wrong,
// before any result is written.
TEST(CadenaEjemplo, CorruptDescriptionStopsWithAMessage) {
  const std::string original = lee(kEjemplo / "NewBDL.inp");
  const std::string poligono = "\"P01_E02_POL\" = POLYGON";
  const size_t p = original.find(poligono);
  const size_t corte = original.find("\"P01_E01_MI\" = INTERIOR-WALL");
  ASSERT_NE(p, std::string::npos);
  ASSERT_NE(corte, std::string::npos);
  struct Caso {
    const char* que;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      // the polygon a space names is not in the file
      {"missing polygon", original.substr(0, p) + "\"P01_E02_OTRO\"" + original.substr(p + 13), "P01_E02_POL"},
      // the file ends after the first space: it lacks the banner that closes every description
      {"cut short", original.substr(0, original.find("..", corte) + 4),
       "NewBDL.inp está incompleto: falta la línea final \"$      Fin del Fichero de Datos\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const fs::path w = fs::path(SUITE_TEST_WORK) / c.que;
    fs::remove_all(w);
    fs::create_directories(w / "ejemplo");
    std::ofstream(w / "ejemplo" / "NewBDL.inp", std::ios::binary) << c.texto;
    fs::copy_file(kEjemplo / "NewBDL.inp2", w / "ejemplo" / "NewBDL.inp2");
    const Salida s = cadena(w / "ejemplo", w / "cadena");
    EXPECT_EQ(s.codigo, 3) << s.texto;
    EXPECT_NE(s.texto.find(c.mensaje), std::string::npos) << s.texto;
    EXPECT_FALSE(fs::exists(w / "cadena" / "objeto" / "newBDL.res"));
    EXPECT_FALSE(fs::exists(w / "cadena" / "referencia"));
  }
}

// The chain script's own calls: a name starting with "-" is a folder, a blank inside a
// climate or zone name is refused before anything is made, and an output that cannot be
// written (a file-size limit stands for a full disk) ends with code 2 and takes away
// what was copied.
TEST(CadenaEjemplo, ScriptNamesAndAnUnwritableOutput) {
  const fs::path w = fs::path(SUITE_TEST_WORK);
  fs::remove_all(w);
  fs::create_directories(w);
  const std::string entorno = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZEMBRA='" + std::string(ZEMBRA_EXE) +
                              "' FALMET='" + std::string(FALMET_EXE) + "' ";
  const std::string script = "'" + std::string(SUITE_SOURCE_DIR) + "/scripts/run-example.sh' '" + kEjemplo.string() + "' ";
  auto ejecuta = [&](const std::string& antes, const std::string& salida) {
    const fs::path log = w / "script.log";
    const std::string orden = "cd '" + w.string() + "' && " + entorno + "bash -c \"" + antes + " exec bash " + script +
                              salida + "\" > '" + log.string() + "' 2>&1";
    const int estado = std::system(orden.c_str());
    return Salida{WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, leeTexto(log)};
  };

  // The engine stops at once on a climate that is not installed: the folder "-guion" of
  // the working folder holds what it left.
  const Salida guion = ejecuta("export CLIMA=zonaX9.bin;", "-guion");
  EXPECT_EQ(guion.codigo, 3) << guion.texto;
  EXPECT_TRUE(fs::is_directory(w / "-guion" / "objeto")) << guion.texto;

  const Salida blanco = ejecuta("export ZONA='D 3';", "blanco");
  EXPECT_EQ(blanco.codigo, 2) << blanco.texto;
  EXPECT_NE(blanco.texto.find("tiene blancos"), std::string::npos) << blanco.texto;
  EXPECT_FALSE(fs::exists(w / "blanco"));

  const Salida nueva = ejecuta("trap '' XFSZ; ulimit -f 1024;", "llena");
  EXPECT_EQ(nueva.codigo, 2) << nueva.texto;
  EXPECT_NE(nueva.texto.find("no se puede escribir en la carpeta de salida"), std::string::npos) << nueva.texto;
  EXPECT_FALSE(fs::exists(w / "llena"));
  fs::create_directories(w / "vacia");
  const Salida vacia = ejecuta("trap '' XFSZ; ulimit -f 1024;", "vacia");
  EXPECT_EQ(vacia.codigo, 2) << vacia.texto;
  EXPECT_TRUE(fs::is_directory(w / "vacia"));
  EXPECT_TRUE(fs::is_empty(w / "vacia"));
}

// SIGTERM to the chain script reaches the engine it is running: the script ends with
// 128 + 15 and leaves no engine behind without a parent.
TEST(CadenaEjemplo, TerminatingTheScriptStopsTheEngine) {
  const fs::path w = fs::path(SUITE_TEST_WORK);
  fs::remove_all(w);
  fs::create_directories(w);
  const fs::path salida = w / "cadena", log = w / "cadena.log";
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    const std::string zembra = std::string("ZEMBRA=") + ZEMBRA_EXE, falmet = std::string("FALMET=") + FALMET_EXE;
    const std::string script = std::string(SUITE_SOURCE_DIR) + "/scripts/run-example.sh";
    freopen(log.c_str(), "w", stdout);
    dup2(fileno(stdout), 2);
    execlp("env", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", zembra.c_str(),
           falmet.c_str(), "bash", script.c_str(), kEjemplo.c_str(), salida.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const fs::path motor = salida / "instalacion" / "Zembra";
  pid_t pidMotor = 0;
  for (int i = 0; i < 600 && !pidMotor; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pidMotor = procesoDe(motor);
  }
  ASSERT_NE(pidMotor, 0) << "the engine never started: " << leeTexto(log);
  ASSERT_EQ(kill(hijo, SIGTERM), 0);
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado)) << leeTexto(log);
  EXPECT_EQ(WEXITSTATUS(estado), 128 + SIGTERM) << leeTexto(log);
  // The script waited for the engine: it is gone already.
  EXPECT_EQ(procesoDe(motor), 0);
}

#endif

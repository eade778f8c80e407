/*
 * Checks the run-wide object Global2 from its inputs to its report files. Most tests write a small
 * description text into a folder of their own, register a Global2 as the current instance, read
 * the parameters through LeerBDL, and then look at the public fields, the stop that was thrown or
 * the bytes of Error.log and NewBDL.log. The registered instance and the defaults object are
 * shared by the whole process, so the fixture sets them up anew for each case. The run log is read
 * only after the object has been destroyed, since that is when it appears. The later tests call
 * the calendar, rounding, matrix and function helpers on bare objects without any description.
 */
#include "FicherosPrueba.h"
#include "engine/Global2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Directorios.h"
#include "engine/LeerBDL.h"
#include "engine/ValoresPorDefecto.h"

namespace fs = std::filesystem;
using motor::FinEjecucion;
using motor::Global2;
using motor::LeerBDL;

namespace {

// Deletes what an earlier run or loop pass left under the same name, so that a test for a missing
// file cannot be misled by an old one. Tests that loop over cases reuse one name and depend on
// this.
fs::path carpeta(const std::string& nombre) {
  fs::path d = fs::path(SUITE_TEST_WORK) / "Global2" / nombre;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

using prueba::lee;

// Turns the exception that ends a run into a value to compare. When f returns normally the code is
// -1, which fails the comparisons with 3 or 1; an exception of another type passes through to the
// test framework.
template <typename F>
FinEjecucion fin(F&& f) {
  try {
    f();
  } catch (const FinEjecucion& e) {
    return e;
  }
  return {-1, "no termina"};
}

// A run-wide object over a description text, with its reports in a folder of its own.
struct Ejecucion {
  fs::path dir;
  std::unique_ptr<Global2> g;

  explicit Ejecucion(const std::string& nombre, const std::string& descripcion) : dir(carpeta(nombre)) {
    motor::ValoresPorDefecto::PonInstancia(nullptr);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before lee() opens it. Binary mode keeps the line ends as written.
    std::ofstream(dir / "NewBDL.inp", std::ios::binary) << "$ prueba\n" << descripcion;
    g = std::make_unique<Global2>((dir / "Error.log").string());
    Global2::PonInstancia(g.get());
  }
  // Unregisters only its own object. With two fixtures in one test the second has replaced the
  // first as instance; it is destroyed first and clears the pointer, and the first then leaves it
  // alone.
  ~Ejecucion() {
    if (Global2::DameInstancia() == g.get()) Global2::PonInstancia(nullptr);
  }
  void lee() {
    LeerBDL bdl((dir / "NewBDL.inp").string());
    g->LeeParametrosCalculo(bdl, (dir / "NewBDL.inp").string());
  }
  std::string informe() const { return lee_(dir / "Error.log"); }
  std::string log() const { return lee_(dir / "NewBDL.log"); }
  // Inside this struct the name lee means the member function above, which hides the file reader,
  // so the reader has to be called as ::lee.
  static std::string lee_(const fs::path& p) { return ::lee(p); }
};

// Copies the twelve month flags, January first, so that EXPECT_EQ compares and prints them as a
// whole; m must point to at least twelve values.
std::vector<int> meses(const int* m) { return std::vector<int>(m, m + 12); }

}  // namespace

TEST(Global2, PeriodoPorDefecto) {
  Ejecucion e("defecto", "BUILDING-TYPE = OBJETO\n");
  e.lee();
  const Global2& g = *e.g;
  EXPECT_EQ(g.horaInicial, 0);
  EXPECT_EQ(g.numHoras, 8760);
  EXPECT_EQ(g.horaFinal, 8759);
  EXPECT_EQ(g.numPasos, 8760.0f);
  EXPECT_EQ(meses(g.mesesCalefaccion), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(meses(g.mesesRefrigeracion), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
  ASSERT_EQ(g.calefaccionHoraria.size(), 8760u);
  EXPECT_EQ(g.calefaccionHoraria[0], 1.0f);
  EXPECT_EQ(g.calefaccionHoraria[59 * 24], 0.0f);  // 1 March
  EXPECT_EQ(g.calefaccionHoraria[8759], 1.0f);
  EXPECT_EQ(g.latitud, 40.0f);
  EXPECT_EQ(g.altitud, -99.0f);
  EXPECT_EQ(g.longitudReferencia, 15.0f);
  EXPECT_TRUE(g.longitudEnRango);
  // The run log appears whole when the run ends.
  EXPECT_TRUE(g.log.Abierta());
  EXPECT_FALSE(fs::exists(e.dir / "NewBDL.log"));
  // Destroying the object is what ends the run here. The reference g dangles from this point, so
  // only the folder may be used.
  e.g.reset();
  EXPECT_TRUE(fs::exists(e.dir / "NewBDL.log"));
}

// The expected hours follow from the calendar of a 365-day year: 1 July comes after 181 days, so
// the start is 181 * 24 = 4344, with 8760 - 4344 = 4416 hours left and 8759 as the last. NUM-HORAS
// and TIME-STEP act separately: 48 hours in steps of 900 s make 48 * 4 = 192 steps, while the
// hourly vector still has 48 entries.
TEST(Global2, VentanaDeCalculo) {
  struct Caso {
    const char* claves;
    int horaInicial, numHoras, horaFinal;
    float numPasos;
  } casos[] = {
      {"START-DAY = 1\nSTART-MONTH = 7\n", 4344, 4416, 8759, 4416},
      {"START-MONTH = 2\nEND-DAY = 28\nEND-MONTH = 2\n", 744, 672, 1415, 672},
      {"NUM-HORAS = 48\nTIME-STEP = 900\n", 0, 48, 47, 192},
  };
  for (const auto& c : casos) {
    Ejecucion e("ventana", std::string("BUILDING-TYPE = REFERENCIA\n") + c.claves);
    e.lee();
    EXPECT_EQ(e.g->horaInicial, c.horaInicial) << c.claves;
    EXPECT_EQ(e.g->numHoras, c.numHoras) << c.claves;
    EXPECT_EQ(e.g->horaFinal, c.horaFinal) << c.claves;
    EXPECT_EQ(e.g->numPasos, c.numPasos) << c.claves;
    EXPECT_EQ(e.g->calefaccionHoraria.size(), static_cast<size_t>(c.numHoras));
  }
}

// One case for each kind of bad window: a month past 12, a day its month lacks, an end before the
// start, more hours than the year's 8760, and a month past 12 in a period list.
TEST(Global2, VentanaFueraDelAnyoTerminaLaEjecucion) {
  const char* malas[] = {
      "START-MONTH = 13\n",
      "START-DAY = 31\nSTART-MONTH = 2\n",
      "START-MONTH = 6\nEND-MONTH = 3\n",
      "NUM-HORAS = 9000\n",
      "HEATING-PERIOD = ( 1, 13 )\n",
  };
  for (const char* claves : malas) {
    Ejecucion e("mala", std::string("BUILDING-TYPE = OBJETO\n") + claves);
    FinEjecucion f = fin([&] { e.lee(); });
    EXPECT_EQ(f.codigo, 3) << claves;
    // An empty message would be found in any report, so the next check means something only after
    // this one.
    EXPECT_FALSE(f.mensaje.empty()) << claves;
    EXPECT_NE(e.informe().find(f.mensaje), std::string::npos) << claves;
  }
}

TEST(Global2, PeriodosDeCalefaccionYRefrigeracion) {
  Ejecucion e("periodos", "HEATING-PERIOD = ( 0 )\nCOOLING-PERIOD = ( 7 )\n");
  e.lee();
  EXPECT_EQ(meses(e.g->mesesCalefaccion), std::vector<int>(12, 0));
  for (float v : e.g->calefaccionHoraria) ASSERT_EQ(v, 0.0f);
  EXPECT_EQ(meses(e.g->mesesRefrigeracion), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  // July starts after 181 days, so hour 4344 is its first and 4343 the last of June. The run
  // starts at hour 0, which makes hours of the run and of the year the same here.
  EXPECT_TRUE(e.g->EsMesRefrigeracion(181 * 24));
  EXPECT_FALSE(e.g->EsMesRefrigeracion(181 * 24 - 1));
}

TEST(Global2, PeriodoDeCalefaccionSegunPrograma) {
  Ejecucion e("programa", "START-MONTH = 12\n");
  e.lee();
  Global2& g = *e.g;
  ASSERT_EQ(g.horaInicial, 334 * 24);
  EXPECT_TRUE(g.EsMesCalefaccion(0));  // hours of the run count from 1 December
  // Hour 5 now has a zero in the hourly vector although its month, December, is a heating month.
  // The two sources disagree, which shows which one each program name follows: PUNTA the vector,
  // OTRO the month.
  g.calefaccionHoraria[5] = 0.0f;      // as a SEASON-SCH schedule may set it
  g.PonPrograma("PUNTA");
  EXPECT_FALSE(g.EsPeriodoCalefaccion(5));
  EXPECT_TRUE(g.EsPeriodoRefrigeracion(5));
  g.PonPrograma("OTRO");
  EXPECT_TRUE(g.EsPeriodoCalefaccion(5));
}

// HoraAFecha gives day and month counted from 0, so hour 59 * 24 + 5 is hour 5 of day 0 in month
// 2, 1 March. One step past either end wraps round: 8760 gives the first hour and -1 the last. The
// -7 values show whether the outputs were written.
TEST(Global2, Calendario) {
  struct Caso {
    int hora, horaDelDia, dia, mes;
  } casos[] = {{8760, 0, 0, 0}, {-1, 23, 30, 11}, {0, 0, 0, 0}, {59 * 24 + 5, 5, 0, 2}, {8759, 23, 30, 11}};
  for (const auto& c : casos) {
    int h = -7, d = -7, m = -7;
    Global2::HoraAFecha(c.hora, &h, &d, &m);
    EXPECT_EQ(h, c.horaDelDia) << c.hora;
    EXPECT_EQ(d, c.dia) << c.hora;
    EXPECT_EQ(m, c.mes) << c.hora;
  }
  int h = -7, d = -7, m = -7;
  Global2::HoraAFecha(20000, &h, &d, &m);
  EXPECT_EQ(h, -7) << "outside the year: untouched";
  // DiaDelAnyo and FechaAHora count days and months from 1, unlike HoraAFecha: 1 July is day 181 +
  // 1, and 12.5 h on 2 January is 24 + 12.5 = 36.5.
  EXPECT_EQ(Global2::DiaDelAnyo(1, 7), 182);
  float hora = 0;
  Global2::FechaAHora(&hora, 12.5f, 2, 1);
  EXPECT_EQ(hora, 36.5f);
}

TEST(Global2, NotasYVeredicto) {
  {
    Ejecucion e("veredicto", "BUILDING-TYPE = OBJETO\n");
    e.lee();
    e.g->AnotarIncumplimiento(false, "Muro 1", 0);
    // A repeated note for the same element and category must be kept once, and a check that holds
    // (true) leaves none, so numNotas[0] ends at 1 after three calls.
    e.g->AnotarIncumplimiento(false, "Muro 1", 0);
    e.g->AnotarIncumplimiento(true, "Muro 2", 0);
    e.g->AnotarIncumplimiento(false, "Vidrio", 3);
    e.g->Avisar(false, "aviso");
    EXPECT_EQ(e.g->numNotas[0], 1);
    e.g.reset();
    EXPECT_EQ(e.log(),
              "Muro 1, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
              "Vidrio, \"PERMEABILIDAD\"\r\n"
              "NO CUMPLE");
    EXPECT_EQ(e.informe(), "aviso\r\nNO CUMPLE");
  }
  {
    Ejecucion e("cumple", "BUILDING-TYPE = OBJETO\n");
    e.lee();
    e.g.reset();
    EXPECT_EQ(e.log(), "CUMPLE");
    EXPECT_EQ(e.informe(), "CUMPLE");
  }
  {
    Ejecucion e("referencia", "BUILDING-TYPE = REFERENCIA\n");
    e.lee();
    e.g->AnotarIncumplimiento(false, "x", 1);
    e.g.reset();
    EXPECT_FALSE(fs::exists(e.dir / "Error.log")) << "only OBJETO runs write reports";
  }
}

TEST(Global2, FinPorComprobacionSinVeredicto) {
  Ejecucion e("comprobar", "LONGITUD-DE-REFERENCIA = -45\n");
  e.lee();
  EXPECT_FALSE(e.g->longitudEnRango);
  // This pending note would make the verdict NO CUMPLE. After the fatal stop neither the report
  // nor the log may carry a verdict, even once the object is destroyed.
  e.g->AnotarIncumplimiento(false, "Muro", 0);
  FinEjecucion f = fin([&] { e.g->Comprobar(false, "Fallo grave"); });
  EXPECT_EQ(f.codigo, 3);
  e.g.reset();  // even if the object were destroyed afterwards
  EXPECT_EQ(e.informe(), "$\r\nFallo grave");
  EXPECT_EQ(e.log(), "");

  Ejecucion a("abortar", "");
  a.lee();
  EXPECT_EQ(fin([&] { a.g->AbortarConError(false); }).codigo, 3);
  EXPECT_EQ(a.informe(), "Error");
  a.g->AbortarConError(true);  // true checks do nothing
}

TEST(Global2, FallosDeLectoresLleganAlInforme) {
  Ejecucion e("lectores", "");
  e.lee();
  std::ofstream(e.dir / "h.inp") << "$\nVALUES = ( &D, 1 )\n";
  // The reader is not given the Global2 object, so its failure text can reach Error.log only
  // through the registered instance.
  LeerBDL h((e.dir / "h.inp").string());
  std::vector<float> v;
  EXPECT_EQ(fin([&] { h.LeeValoresSchedule("VALUES", 24, v); }).codigo, 3);
  EXPECT_EQ(e.informe(), "El schedule VALUES esta mal definido");

  Ejecucion clima("clima", "");
  clima.lee();
  // The second argument becomes the exit code, 1 here instead of the 3 of the other stops. The
  // text must land in the report of clima, the instance registered last.
  FinEjecucion f = fin([] { Global2::FallaFatal("Error en los datos meteorol\xF3gicos", 1); });
  EXPECT_EQ(f.codigo, 1);
  EXPECT_EQ(clima.informe(), "Error en los datos meteorol\xF3gicos");
}

// A message joins a name of the description (Windows-1252, "Sal\xF3n") to this program's
// own words, written in UTF-8 ("v\xC3\xA9rtice"): the report holds one code page, so that
// the main program never shows "v\xC3\x83\xC2\xA9rtice".
TEST(Global2, UnMensajeConNombreYTextoPropioLlegaAlInformeEnUnaSolaCodificacion) {
  Ejecucion e("codificacion", "");
  e.lee();
  const std::string nombre = "Sal\xF3n";
  EXPECT_EQ(fin([&] { e.g->Comprobar(false, "El elemento " + nombre + " no tiene el vértice V5"); }).codigo, 3);
  EXPECT_EQ(e.informe(), "El elemento Sal\xF3n no tiene el v\xE9rtice V5");

  Ejecucion aviso("codificacionAviso", "");
  aviso.lee();
  aviso.g->Avisar(false, "El espacio " + nombre + " tiene más de 30 suelos");
  aviso.g.reset();
  // rfind with position 0 tests only the beginning of the report, leaving out whatever the closing
  // adds after the notice.
  EXPECT_EQ(aviso.informe().rfind("El espacio Sal\xF3n tiene m\xE1s de 30 suelos\r\n", 0), 0u) << aviso.informe();
}

TEST(Global2, InformeQueNoSePuedeAbrirTerminaLaEjecucion) {
  Ejecucion e("sinCarpeta", "");
  // The assignment destroys the object the fixture registered, so the new one has to be registered
  // in its place. Nothing creates the folder "no", and the stop is expected from the reading, not
  // from the constructor, which runs outside fin.
  e.g = std::make_unique<Global2>((e.dir / "no" / "Error.log").string());
  Global2::PonInstancia(e.g.get());
  EXPECT_EQ(fin([&] { e.lee(); }).codigo, 3);
}

// Only a dot in the file name itself starts an extension: the one in "datos.v2" is left alone and
// the extension is appended. An extension longer than three letters is cut, so "logs" gives
// "a.log".
TEST(Global2, NombresYExtensiones) {
  struct Caso {
    const char* nombre;
    const char* ext;
    const char* esperado;
  } casos[] = {
      {"newBDL.REF", "res", "newBDL.res"},
      {"/tmp/datos.v2/NewBDL.inp", "log", "/tmp/datos.v2/NewBDL.log"},
      {"/tmp/datos.v2/NewBDL", "log", "/tmp/datos.v2/NewBDL.log"},
      {"a.b", "tbl", "a.tbl"},
      {"a.inp", "logs", "a.log"},
  };
  for (const auto& c : casos) {
    std::string n = c.nombre;
    Global2::CambiarExtension(n, c.ext);
    EXPECT_EQ(n, c.esperado) << c.nombre;
  }
  std::string s = "Muro";
  Global2::EntreComillas(s);
  EXPECT_EQ(s, "\"Muro\"");

  Global2 g;
  // Each counter returns its value before advancing and runs apart from the others; walls and
  // Trombe walls start at 0, windows at 1.
  EXPECT_EQ(g.SiguienteNumeroMuro(), 0);
  EXPECT_EQ(g.SiguienteNumeroMuro(), 1);
  EXPECT_EQ(g.SiguienteNumeroTrombe(), 0);
  EXPECT_EQ(g.SiguienteNumeroVentana(), 1);
}

TEST(Global2, UtilidadesNumericas) {
  motor::ValoresPorDefecto::PonInstancia(nullptr);
  struct {
    // The halves tested go towards zero, 2.5 to 2 and -2.5 to -2, where std::round would give 3
    // and -3.
    float x, r;
  } redondeos[] = {{-0.5f, 0}, {0.51f, 1}, {2.5f, 2}, {-2.5f, -2}, {2.6f, 3}, {-2.6f, -3}};
  for (auto c : redondeos) EXPECT_EQ(Global2::Redondear(c.x), c.r) << c.x;
  EXPECT_FLOAT_EQ(Global2::RedondearDecimales(1.2345f, 2), 1.23f);

  // NaN compares false with both limits, so a plain pair of comparisons would let it through; it
  // must become the lower limit.
  float v = NAN;
  Global2::Acotar(&v, 0, 1);
  EXPECT_EQ(v, 0.0f);
  v = 5;
  Global2::Acotar(&v, 0, 1);
  EXPECT_EQ(v, 1.0f);
  float l[] = {1, 7, 3};
  EXPECT_EQ(Global2::Maximo(l, 3), 7.0f);
  EXPECT_EQ(Global2::Maximo(l, 0), -1e20f);

  Global2 g;
  g.altitud = 1000;  // ALTITUDE given: the climate's altitude is not used
  g.PonAltitud(0);
  EXPECT_NEAR(g.roCp, 1212.0 * std::exp(-0.1219755), 0.01);
  Global2 h;
  h.PonAltitud(0);
  EXPECT_FLOAT_EQ(h.roCp, 1212.0f);
  EXPECT_FLOAT_EQ(h.RoCpAire(20), 1212.0f);
}

TEST(Global2, Matrices) {
  Global2 g;
  Global2::PonInstancia(nullptr);
  // The zero at the top left means that elimination without a row exchange would divide by zero.
  // This matrix is its own inverse.
  Global2::Matriz permutacion = {{0, 1}, {1, 0}};
  g.InvertirMatriz(permutacion);
  EXPECT_EQ(permutacion, (Global2::Matriz{{0, 1}, {1, 0}}));

  Global2::Matriz a = {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}};
  Global2::Matriz inversa = a;
  g.InvertirMatriz(inversa);
  Global2::Matriz producto;
  g.MultiplicarMatrices(a, inversa, producto);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(producto[i][j], i == j ? 1.0 : 0.0, 1e-5) << i << j;

  Global2::MatrizDoble d = {{2, 0}, {0, 4}};
  g.InvertirMatrizDoble(d);
  EXPECT_EQ(d, (Global2::MatrizDoble{{0.5, 0}, {0, 0.25}}));
  std::vector<float> r;
  // d already holds its inverse here, so the product is 0.5 * 2 and 0.25 * 4.
  g.MultiplicarMatrizVectorDoble(d, {2, 4}, r);
  EXPECT_EQ(r, (std::vector<float>{1, 1}));

  Global2::Matriz s = {{2, 1}, {1, 3}};
  std::vector<float> b = {3, 5};
  // The solution replaces the right-hand side in b: 2 * 0.8 + 1.4 = 3 and 0.8 + 3 * 1.4 = 5.
  g.ResolverSistema(s, b);
  EXPECT_NEAR(b[0], 0.8, 1e-6);
  EXPECT_NEAR(b[1], 1.4, 1e-6);

  // The second row is twice the first, so the determinant 1 * 4 - 2 * 2 is zero. The stop must
  // also work with no instance registered.
  Global2::Matriz singular = {{1, 2}, {2, 4}};
  EXPECT_EQ(fin([&] { g.InvertirMatriz(singular); }).codigo, 3);
  Global2::MatrizDoble cero = {{0, 0}, {0, 0}};
  EXPECT_EQ(fin([&] { g.InvertirMatrizDoble(cero); }).codigo, 3);
}

TEST(Global2, FuncionesDeUsuario) {
  Global2 g;
  // X1, X2 and so on stand for the arguments by position, whatever names the third list declares.
  // F1 with {3, 5} is 3 * 2 + 5 = 11, and with {3, -5} the max gives 1, so 7.
  g.CreaFunciones({"\"F1\"", "\"F2\""}, {"X1*2+max(X2,1)", "sum(X1,X2,X3)/3"}, {{"A", "B"}, {"A", "B", "C"}});
  EXPECT_EQ(g.NumeroFunciones(), 2);
  EXPECT_FLOAT_EQ(g.EvaluarFuncion(0, {3, 5}), 11.0f);
  EXPECT_FLOAT_EQ(g.EvaluarFuncion(0, {3, -5}), 7.0f);
  EXPECT_FLOAT_EQ(g.EvaluarFuncion(1, {1, 2, 6}), 3.0f);

  Global2 mal;
  // Creation and evaluation share one lambda, so the test accepts the stop from either of them.
  FinEjecucion sintaxis = fin([&] {
    mal.CreaFunciones({"\"M\""}, {"X1*(2"}, {{"A"}});
    mal.EvaluarFuncion(0, {1});
  });
  EXPECT_EQ(sintaxis.codigo, 3);
  Global2 otra;
  FinEjecucion sinDeclarar = fin([&] {
    otra.CreaFunciones({"\"N\""}, {"X1+X2"}, {{"A"}});
    otra.EvaluarFuncion(0, {1});
  });
  EXPECT_EQ(sinDeclarar.codigo, 3) << "X2 is not a declared variable";
  Global2 vacia;
  EXPECT_EQ(fin([&] { vacia.EvaluarFuncion(0, {1}); }).codigo, 3);
}

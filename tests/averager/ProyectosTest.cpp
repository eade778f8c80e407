/*
 * Exercises the project list at two levels: verdict thresholds, multiplier and text splitting on
 * values in memory, then loading and judging on a scratch installation. The installation tests
 * follow one order: Anade puts a row in the list, CargaProyecto checks its files and returns a
 * code, LeeResultados reads the demands, and only then are figures or the verdict asked for. The
 * damaged inputs start from a complete, accepted one, so a refusal comes from the change just
 * made.
 */
#include "averager/Proyectos.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "InstalacionPromedio.h"
#include "core/Texto1252.h"

using promedio::InstalacionPromedio;

namespace {

// One pair of shares, in percent of the reference's demand (a heating, b cooling), and the verdict
// expected for it.
struct CasoCumple {
  float a, b;
  bool cumple;
};

TEST(Proyectos, CumpleConLosUmbralesDel10PorCientoYDel100) {
  // Both shares must be strictly below 100: 95 with 99.9 passes, 95 with 100 does not. A small
  // share does not make up for the other, so 5 with 120 fails. One share of 0 is accepted (0 with
  // 50), but 0 with 0 fails.
  const CasoCumple casos[] = {{0, 0, false},   {95, 99.9f, true}, {95, 100, false}, {5, 120, false},
                              {120, 5, false}, {80, 5, true},     {4, 90, true},    {0, 50, true},
                              {50, 0, true},   {100, 50, false},  {10, 100, false}, {10, 99, true}};
  for (const auto& c : casos) {
    Proyectos p;
    p.PonPorcentajeCalefaccion(c.a);
    p.PonPorcentajeRefrigeracion(c.b);
    EXPECT_EQ(p.Cumple(), c.cumple) << c.a << ", " << c.b;
  }
}

TEST(Proyectos, MultiplicadorEsUnEnteroO1) {
  // Text that is not a whole number counts as 1, so "2.5" gives 1 and not 2. Whole numbers come
  // back unchanged, even 0 and -3: this class does not enforce a minimum.
  const std::pair<const char*, int> casos[] = {{"3", 3}, {"2.5", 1}, {"", 1}, {"x", 1}, {"0", 0}, {"-3", -3}};
  for (const auto& [texto, valor] : casos) {
    Proyectos p;
    p.Anade(" ", "/a/b.cte", " ", " ", " ", " ", " ", " ", " ", texto);
    EXPECT_EQ(p.DameMultiplicador(0), valor) << texto;
  }
}

TEST(Proyectos, SeparaLasDemandasAnualesYLaSuperficieTotal) {
  std::string cal, ref, sup;
  // The figures are returned as text exactly as the file writes them, with their six decimals;
  // nothing is rounded or reformatted.
  ASSERT_TRUE(Proyectos::SeparaResultados(
      inspector::TextoDescripcion(promedio::resultados("-45.318001", "12.004000", "250.500000")), cal, ref, sup));
  EXPECT_EQ(cal, "-45.318001");
  EXPECT_EQ(ref, "12.004000");
  EXPECT_EQ(sup, "250.500000");

  // Without the blank after the comma the cooling text loses its first character.
  std::string texto = inspector::TextoDescripcion(promedio::resultados("-45.3", "12.0", "80"));
  // The first match is the annual line; the TOTAL row holds the same pair further down and keeps
  // its blank. Getting "2.0" instead of "12.0" therefore also shows that the cooling demand is
  // taken from the annual line.
  const size_t linea = texto.find("-45.3, 12.0");
  texto.replace(linea, 11, "-45.3,12.0");
  ASSERT_TRUE(Proyectos::SeparaResultados(texto, cal, ref, sup));
  EXPECT_EQ(cal, "-45.3");
  EXPECT_EQ(ref, "2.0");
}

TEST(Proyectos, UnFicheroSinUnaDeSusPartesNoSeLee) {
  const std::string completo = inspector::TextoDescripcion(promedio::resultados("-30.0", "5.0", "100.0"));
  // Returns the complete text with every occurrence of one part replaced. The searched part is
  // converted to Windows-1252 because the results text is in that encoding, and accented titles
  // would not match otherwise. The loop ends only if the replacement does not contain the searched
  // part.
  const auto sin = [&](const std::string& utf8, const std::string& por) {
    std::string t = completo;
    const std::string quita = texto1252::desdeUtf8(utf8);
    for (size_t i; (i = t.find(quita)) != std::string::npos;) t.replace(i, quita.size(), por);
    return t;
  };
  // In order: no annual title, no monthly title, no TOTAL row, no zone header, no cooling figure,
  // and an area that is not a number. The fifth pattern ends in a bare \n, so it relies on
  // TextoDescripcion having dropped the carriage returns; otherwise that copy would stay whole and
  // be accepted.
  const std::string rotos[] = {sin("Calefacción, Refrigeración anual", "X"), sin("Calefacción mensual", "X"),
                               sin("TOTAL,", "TOT"), sin("Nombre, m2, multiplicador", "X"),
                               sin("-30.0, 5.0\n", "-30.0, \n"), sin("TOTAL, 100.0", "TOTAL, abc")};
  for (const auto& t : rotos) {
    std::string cal, ref, sup;
    EXPECT_FALSE(Proyectos::SeparaResultados(t, cal, ref, sup)) << t.substr(0, 120);
  }
}

TEST_F(InstalacionPromedio, NombreCarpetaYFicherosDeResultados) {
  Proyectos p;
  const std::string ruta = proyecto("bloque A", {"-30", "5", "-40", "10", "100"});
  // The name goes in blank, yet "bloque A" is expected back: the file's name without folder or
  // extension.
  p.Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", "1");
  EXPECT_EQ(p.CargaProyecto(0, ruta, (raiz / "Resultados").string()), Proyectos::kCorrecto);
  EXPECT_EQ(p.DameNombre(0), "bloque A");
  EXPECT_EQ(p.DameCarpeta(0), (raiz / "obras").string() + "/");
  EXPECT_EQ(p.DameFicheroObjeto(0), resultadoPropio(ruta, "bloque AO.res").string());
  EXPECT_EQ(p.DameFicheroReferencia(0), resultadoPropio(ruta, "bloque AR.res").string());
  // Results do not lie directly in Resultados but one level down, in a folder of the project's
  // own.
  EXPECT_EQ(fs::path(p.DameFicheroObjeto(0)).parent_path().parent_path(), raiz / "Resultados");
  // The first argument picks the file, 0 for the object and 1 for the reference; the second is the
  // project's index in the list.
  ASSERT_TRUE(p.LeeResultados(0, 0));
  ASSERT_TRUE(p.LeeResultados(1, 0));
  EXPECT_EQ(p.DameCalefaccionObjeto(0), "-30");
  EXPECT_EQ(p.DameRefrigeracionObjeto(0), "5");
  EXPECT_EQ(p.DameCalefaccionReferencia(0), "-40");
  EXPECT_EQ(p.DameRefrigeracionReferencia(0), "10");
  EXPECT_EQ(p.DameSuperficie(0), "100");
}

TEST_F(InstalacionPromedio, CodigosDeLasComprobaciones) {
  const std::string ruta = proyecto("casa", {"-30", "5", "-40", "10", "100"}, ".CTE");
  const fs::path res = resultadoPropio(ruta, "").parent_path();
  const std::string objeto = promedio::lee(res / "casaO.res");
  const std::string referencia = promedio::lee(res / "casaR.res");
  // Changes one sign and keeps the length, so the file's size cannot give the alteration away.
  const auto altera = [](const fs::path& p) {
    std::string b = promedio::lee(p);
    b[b.find("-30")] = '+';
    promedio::escribe(p, b);
  };
  struct Caso {
    const char* que;
    // Damages the installation; it runs inside the loop, after the intact folders are restored,
    // not when the table is built.
    std::function<void()> prepara;
    int codigo;
  };
  const Caso casos[] = {
      {"todo en orden (casa.CTE como se eligio)", [] {}, Proyectos::kCorrecto},
      {"sin proyecto", [&] { fs::rename(ruta, raiz / "obras" / "otra.cte"); }, Proyectos::kSinProyecto},
      {"sin sello", [&] { fs::remove(res / "casa.sello"); }, Proyectos::kSinSello},
      {"proyecto cambiado tras calcularlo", [&] { std::ofstream(ruta, std::ios::app) << "$ otra planta\r\n"; },
       Proyectos::kSinSello},
      {"sistemas nuevos tras calcularlo", [&] { promedio::escribe(raiz / "obras" / "casa.xml", "<sistemas/>"); },
       Proyectos::kSinSello},
      {"sin objeto", [&] { fs::remove(res / "casaO.res"); }, Proyectos::kSinObjeto},
      {"objeto alterado", [&] { altera(res / "casaO.res"); }, Proyectos::kObjetoAlterado},
      {"objeto sin codigo", [&] { fs::remove(res / "casaO.cl"); }, Proyectos::kObjetoAlterado},
      {"sin referencia", [&] { fs::remove(res / "casaR.res"); }, Proyectos::kSinReferencia},
      {"referencia alterada", [&] { promedio::escribe(res / "casaR.res", referencia + " "); },
       Proyectos::kReferenciaAlterada},
  };
  // The copy lies beside raiz, not inside it, so SetUp does not clear it and a previous run's copy
  // has to be removed here.
  const fs::path copia = raiz.string() + "-copia";
  fs::remove_all(copia);
  fs::create_directories(copia);
  fs::copy(raiz / "obras", copia / "obras");
  // Recursive because each project has its own subfolder; a plain copy takes only the files
  // directly inside.
  fs::copy(raiz / "Resultados", copia / "Resultados", fs::copy_options::recursive);
  for (const auto& c : casos) {
    // Both folders are emptied before restoring: some cases add or rename files (casa.xml,
    // otra.cte) that would otherwise reach the next case, and fs::copy fails on files that already
    // exist.
    fs::remove_all(raiz / "obras");
    fs::remove_all(raiz / "Resultados");
    fs::copy(copia / "obras", raiz / "obras");
    fs::copy(copia / "Resultados", raiz / "Resultados", fs::copy_options::recursive);
    c.prepara();
    Proyectos p;
    p.Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", "1");
    EXPECT_EQ(p.CargaProyecto(0, ruta, (raiz / "Resultados").string()), c.codigo) << c.que;
  }
}

// The given results folder's files are the ones checked and read, whatever another
// folder holds: an intact copy there cannot vouch for an altered file here.
TEST_F(InstalacionPromedio, LaCopiaIntactaDeLaConfiguracionNoValidaUnFicheroAlterado) {
  const std::string ruta = proyecto("casa", {"-30", "5", "-40", "10", "100"});
  const fs::path inicio = raiz / "inicio";
  fs::create_directories(inicio);
  fs::copy(raiz / "Resultados", inicio / "Resultados", fs::copy_options::recursive);
  {
    Proyectos p;
    p.Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", "1");
    ASSERT_EQ(p.CargaProyecto(0, ruta, (inicio / "Resultados").string()), Proyectos::kCorrecto);
  }
  const fs::path alterado = fs::path(sellocalculo::RutaEn((inicio / "Resultados").string(), ruta)).parent_path() / "casaO.res";
  std::string b = promedio::lee(alterado);
  // Same length again, and the file still has a valid layout, so LeeResultados must refuse it
  // because of the failed check and not because of its form. Left unnoticed, the heating share
  // would drop from 75 % (30 of 40) to 25 %.
  b.replace(b.find("-30"), 3, "-10");
  promedio::escribe(alterado, b);
  Proyectos p;
  p.Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", "1");
  EXPECT_EQ(p.CargaProyecto(0, ruta, (inicio / "Resultados").string()), Proyectos::kObjetoAlterado);
  EXPECT_FALSE(p.LeeResultados(0, 0));
}

// Two projects of one name in two folders: each is averaged with its own results, and
// one never calculated is refused by name, whatever the other left under that name.
TEST_F(InstalacionPromedio, DosProyectosDeUnNombreNoSePrestanResultados) {
  const std::string vivienda = proyecto("vivienda", {"-30", "5", "-40", "10", "100"});
  const fs::path otra = raiz / "otra" / "vivienda.cte";
  fs::create_directories(otra.parent_path());
  // A byte-for-byte copy: only the folder tells the two projects apart, so content and name alone
  // must not be enough to find a record.
  fs::copy_file(vivienda, otra);
  {
    Proyectos p;
    p.Anade(" ", otra.string(), " ", " ", " ", " ", " ", " ", " ", "1");
    EXPECT_EQ(p.CargaProyecto(0, otra.string(), (raiz / "Resultados").string()), Proyectos::kSinSello);
    EXPECT_FALSE(p.LeeResultados(0, 0));
  }
  proyecto("vivienda", {"-20", "7", "-40", "10", "50"}, ".cte", "otra");
  Proyectos p;
  p.Anade(" ", vivienda, " ", " ", " ", " ", " ", " ", " ", "1");
  p.Anade(" ", otra.string(), " ", " ", " ", " ", " ", " ", " ", "1");
  ASSERT_EQ(p.CargaProyecto(0, vivienda, (raiz / "Resultados").string()), Proyectos::kCorrecto);
  ASSERT_EQ(p.CargaProyecto(1, otra.string(), (raiz / "Resultados").string()), Proyectos::kCorrecto);
  ASSERT_TRUE(p.LeeResultados(0, 0) && p.LeeResultados(0, 1));
  EXPECT_EQ(p.DameCalefaccionObjeto(0), "-30");
  EXPECT_EQ(p.DameSuperficie(0), "100");
  EXPECT_EQ(p.DameCalefaccionObjeto(1), "-20");
  EXPECT_EQ(p.DameSuperficie(1), "50");
}

// Each project's verdict is its calculation record's: demands that pass do not make a
// project pass that failed its minimum requirements, a record without a verdict is no
// result, and a reference of 0 (a share that is no number) never passes.
TEST_F(InstalacionPromedio, CadaProyectoConElVeredictoDeSuRegistro) {
  struct Caso {
    const char* que;
    promedio::Demandas demandas;
    const char* veredicto;
    int codigo;
    bool cumple;
  };
  // The first two cases share the same demands (75 % and 50 %) and differ only in the recorded
  // verdict. The last two record CUMPLE and load correctly, but dividing by a reference of 0 must
  // still deny the pass.
  const Caso casos[] = {
      {"cumple", {"-30", "5", "-40", "10", "100"}, "CUMPLE", Proyectos::kCorrecto, true},
      {"requisitos minimos incumplidos", {"-30", "5", "-40", "10", "100"}, "NO CUMPLE", Proyectos::kCorrecto, false},
      {"registro sin veredicto", {"-30", "5", "-40", "10", "100"}, "", Proyectos::kSinSello, false},
      {"referencia de calefaccion 0", {"-30", "5", "0", "10", "100"}, "CUMPLE", Proyectos::kCorrecto, false},
      {"referencia de refrigeracion 0", {"-30", "5", "-40", "0", "100"}, "CUMPLE", Proyectos::kCorrecto, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    fs::remove_all(raiz / "Resultados");
    const std::string ruta = proyecto("casa", c.demandas, ".cte", "obras", c.veredicto);
    Proyectos p;
    p.Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", "1");
    ASSERT_EQ(p.CargaProyecto(0, ruta, (raiz / "Resultados").string()), c.codigo);
    // A refused project is not read, and its verdict below must then be false with no figures
    // loaded.
    if (c.codigo == Proyectos::kCorrecto) {
      ASSERT_TRUE(p.LeeResultados(0, 0) && p.LeeResultados(1, 0));
    }
    EXPECT_EQ(p.CumpleProyecto(0), c.cumple);
  }
  // Averaged shares that are no number never pass either.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Every ordered comparison with NaN is false, so a check written as "fail if the share is 100 or
  // more" would let it pass; the condition has to be stated as what passes.
  EXPECT_FALSE(Proyectos::CumpleCon(nan, 50));
  EXPECT_FALSE(Proyectos::CumpleCon(50, std::numeric_limits<float>::infinity()));
}

}  // namespace

/*
 * Checks groups of spaces: the BDL block, the matching of member names to spaces, the search for
 * peak days and the filling of the results windows. Hourly loads come from streams built with
 * Cargas; members point to a stream and a zone in it, and the group adds their loads and pushes
 * texts, cells and series into a form that records them. Tests on the Grupo fixture share the
 * registered form, the MaxMin ranges and the decimal separator, which are reset around each test.
 * Day indices are 7 · month + day for heating, with 84 more for cooling, months counted from 0.
 */
#include "results/UnionResEspacio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "platform/Mensajes.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "CargasPrueba.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/VentanaResEdificio.h"
#include "results/VentanaResultados.h"

using E = ResEspacio;

namespace {

using pruebas::Cargas;

// The SPC-UNION block of a text read as the project reader reads it.
std::unique_ptr<UnionResEspacio> Lee(const std::string& texto, const std::string& nombre, int tipoAntes = 0) {
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/union.cdp";
  std::filesystem::create_directories(SUITE_TEST_WORK);
  // The temporary stream dies at the end of this statement, so the text is flushed and the file
  // closed before LeerBDL opens it. Opening truncates, so a second call in the same test replaces
  // the earlier block, and binary mode keeps the line ends as given.
  std::ofstream(ruta, std::ios::binary) << texto;
  LeerBDL l(ruta);
  bool ok = false;
  LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "SPC-UNION ", "\"" + nombre + "\"", ok);
  // An EXPECT because this helper returns a value: the ASSERT macros expand to a plain return and
  // do not compile here.
  EXPECT_TRUE(ok);
  auto g = std::make_unique<UnionResEspacio>(nombre);
  // Set before the block is read, so a test can tell a type that was read from one that was left
  // alone: G2 starts at 1 and must become 0, G3 starts at 1 and must stay 1.
  g->tipoUnion = tipoAntes;
  g->LeeBDL(bloque);
  return g;
}

std::string Escribe(const UnionResEspacio& g) {
  std::ostringstream s;
  g.EscribeBDL(s);
  return s.str();
}

// The space results window as the group fills use it: every value kept by name.
struct Forma : FormularioResEspacio {
  void Mostrar() override {}
  int IzquierdaRejilla(const std::string&) override { return 0; }
  void PonEjeVertical(const std::string&, double, double) override {}
  void PonEjeAutomatico(const std::string& g) override { automaticos.push_back(g); }
  void Repinta(const std::string& g) override { repintados.push_back(g); }
  void PonMesMaximo(const std::string& m, int mes) override { meses[m] = mes; }
  void PonTexto(const std::string& c, const std::string& t) override { textos[c] = t; }
  // The key is grid, column, row, in that order: "sgCalMax:3,1" is column 3 of row 1. Checks that
  // a cell was not written count the key instead of reading it, since operator[] would insert an
  // empty text.
  void PonCelda(const std::string& r, int c, int f, const std::string& t) override { celdas[r + ":" + std::to_string(c) + "," + std::to_string(f)] = t; }
  // A selector that a test has not set reads as 0. Tests put 1 in "rgCriterioCal" or
  // "rgCriterioRef" for the coil days and in "rgUnidades" for summed energy, so 0 stands for the
  // room criterion and the values per area.
  int DameIndice(const std::string& g) const override {
    auto it = indices.find(g);
    return it == indices.end() ? 0 : it->second;
  }
  // Keeps the latest 24 values for each list and series number. The number must stay below 48, the
  // size of the array that the map creates, zero-filled, on first use of a list.
  void PonValoresSerie(const std::string& lista, int i, const std::array<double, 24>& v) override {
    series[lista][size_t(i)] = v;
  }
  GeometriaRejillaEspacio DameGeometriaRejilla(const std::string& r) const override {
    auto it = rejillas.find(r);
    return it == rejillas.end() ? GeometriaRejillaEspacio{} : it->second;
  }
  void PonGeometriaRejilla(const std::string& r, const GeometriaRejillaEspacio& g) override { rejillas[r] = g; }
  void PonSeriesMensuales(const SerieResultados& c, const SerieResultados& r) override {
    mensualCal = c;
    mensualRef = r;
  }
  void PonTitulo(const std::string& t) override { titulo = t; }
  void PonAgrupacionActual(UnionResEspacio* g) override { agrupacion = g; }
  UnionResEspacio* DameAgrupacionActual() const override { return agrupacion; }
  std::map<std::string, GeometriaRejillaEspacio> rejillas;
  SerieResultados mensualCal, mensualRef;
  std::string titulo;
  UnionResEspacio* agrupacion = nullptr;
  std::map<std::string, std::array<std::array<double, 24>, 48>> series;
  std::map<std::string, std::string> textos, celdas;
  std::map<std::string, int> indices, meses;
  std::vector<std::string> automaticos, repintados;
};

struct Grupo : ::testing::Test {
  // Starts from released ranges and a decimal point, whatever ran before. The form is registered
  // by address, which works because it is a member of the fixture and lives as long as the test.
  void SetUp() override {
    MaxMin::Libera();
    ventanasresultados::PonForResEspacio(&forma);
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // Runs before the fixture's members are destroyed, so the form is unregistered while it still
  // exists. Releasing MaxMin and restoring the point keeps a range or a comma set by one test out
  // of the next.
  void TearDown() override {
    ventanasresultados::PonForResEspacio(nullptr);
    MaxMin::Libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // A member on zone `zona` of its run's files.
  std::unique_ptr<ResEspacio> Miembro(const std::string& nombre, int zona, float area, std::istream* tv,
                                      std::istream* tc) {
    // The member borrows the streams and does not delete them. Tests therefore declare the streams
    // before the members, so that they are destroyed after them. A null stream stands for a run
    // without that file.
    auto e = std::make_unique<ResEspacio>(nombre);
    e->indiceZona = float(zona);
    e->superficie = area;
    e->ficheroCargasTV = tv;
    e->ficheroCargasTC = tc;
    return e;
  }
  Forma forma;
  mensajes::SumideroGrabador sumidero;
};

}  // namespace

TEST(UnionResEspacio, BlockIsWrittenByteForByteAndReadsBack) {
  UnionResEspacio g("G1");
  g.tipoUnion = 1;
  g.nombresEspacios = {"P01_E01", "P01_E02"};
  const std::string bloque =
      "\"G1\" = SPC-UNION \n"
      "    UNION-TYPE = 1\n"
      "    MEMBER-SPACES = (\"P01_E01\",\n"
      "\"P01_E02\")\n"
      "  ..\n";
  EXPECT_EQ(Escribe(g), bloque);
  auto leido = Lee(bloque, "G1");
  EXPECT_EQ(leido->tipoUnion, 1);
  EXPECT_EQ(Escribe(*leido), bloque);

  // Three names and type 0 keep their order; the first two end their own lines.
  const std::string tres =
      "\"G2\" = SPC-UNION \n    UNION-TYPE = 0\n    MEMBER-SPACES = (\"C\",\n\"A\",\n\"B\")\n  ..\n";
  auto g2 = Lee(tres, "G2", 1);
  EXPECT_EQ(g2->tipoUnion, 0);
  EXPECT_EQ(g2->nombresEspacios, (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(Escribe(*g2), tres);

  // Without UNION-TYPE the type stays; a list far beyond a hundred names stays whole.
  std::string lista = "\"G3\" = SPC-UNION \n    MEMBER-SPACES = (";
  // The last name closes the parenthesis where the others take a comma and a line end, so the 150
  // names form one list spread over 150 lines.
  for (int i = 0; i < 150; ++i) lista += "\"E" + std::to_string(i) + "\"" + (i < 149 ? ",\n" : ")\n");
  lista += "  ..\n";
  auto g3 = Lee(lista, "G3", 1);
  EXPECT_EQ(g3->tipoUnion, 1);
  ASSERT_EQ(g3->nombresEspacios.size(), 150u);
  EXPECT_EQ(g3->nombresEspacios.back(), "E149");
}

TEST(UnionResEspacio, ResolvesMembersByNameDropsTheMissingAndSumsAreas) {
  ResEdificio edificio("Edificio");
  auto* p1 = new ResPlanta("P01");
  auto* p2 = new ResPlanta("P02");
  edificio.AnadeHijo(p1);
  edificio.AnadeHijo(p2);
  auto* a = new ResEspacio("A");
  auto* c = new ResEspacio("C");
  a->superficie = 20.0f;
  a->numComponentes = 3;
  c->superficie = 35.5f;
  c->numComponentes = 8;
  p1->AnadeHijo(a);
  p2->AnadeHijo(c);

  // Both groups have the same name and the same members, but only g is resolved. This shows that
  // the result is kept in the object and not found by the group's name.
  UnionResEspacio g("G"), otro("G");
  g.nombresEspacios = {"A", "missing", "C"};
  otro.nombresEspacios = g.nombresEspacios;
  // Looks the names up through the whole building, so A on one floor and C on the other are both
  // found. Names and pointers stay parallel: "missing" leaves the name list too, and index 1 is
  // then C in both.
  g.AnadeEspacio(&edificio);
  EXPECT_EQ(g.nombresEspacios, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(g.espacios, (std::vector<ResEspacio*>{a, c}));
  g.SumaSuperficies();
  EXPECT_FLOAT_EQ(g.superficie, 55.5f);
  EXPECT_EQ(g.numComponentes, 11);
  // Another group of the same names is a separate object.
  EXPECT_TRUE(otro.espacios.empty());
  EXPECT_EQ(otro.nombresEspacios.size(), 3u);

  // A group whose spaces are all gone writes no broken block.
  UnionResEspacio vacio("V");
  vacio.nombresEspacios = {"X"};
  vacio.AnadeEspacio(&edificio);
  EXPECT_TRUE(vacio.nombresEspacios.empty());
  std::ostringstream s;
  // An empty group returns false and leaves the stream untouched, so a caller can tell that no
  // block was written.
  EXPECT_FALSE(vacio.EscribeBDL(s));
  EXPECT_EQ(s.str(), "");
}

TEST(UnionResEspacio, BuildingGroupShowsInTheBuildingWindow) {
  ResEspacio a("A"), b("B");
  a.superficie = 10.0f;
  b.superficie = 15.5f;
  ResEdificio edificio("E");
  UnionResEspacio& grupo = *edificio.agrupacionTotal;
  EXPECT_EQ(grupo.tipoUnion, UnionResEspacio::kSumaDeMaximos);
  grupo.AnadeMiembro(&a);
  grupo.AnadeMiembro(&b);
  grupo.SumaSuperficies();
  EXPECT_FLOAT_EQ(grupo.superficie, 25.5f);
  VentanaResEdificio::PonVentana(nullptr);
  // The cast relies on the instance handed out after PonVentana(nullptr) being a
  // FormularioResEdificio. Its texts and cells are what the checks read.
  auto& v = *static_cast<FormularioResEdificio*>(VentanaResEdificio::DameInstancia());
  grupo.PonTituloEdificio();
  EXPECT_EQ(v.titulo, "Resultados del Edificio");
  EXPECT_EQ(v.etiqueta, &grupo);
}

// Two members from two runs' files: room loads that peak at hours 10 and 14 alone sum
// to their extreme at hour 12.
TEST_F(Grupo, PeaksOfTheSumAreFoundAtTheirOwnBlockAndHour) {
  // One Cargas for each run, with one and two zones. Both runs have a zone 0, so the group has to
  // pair each member's zone with that member's own stream.
  Cargas run1(1), run2(2);
  const int marzo3 = 7 * 2 + 3, junio1 = 7 * 5 + 1;
  for (int dia : {marzo3, junio1}) {  // the same sum twice: the earlier keeps it
    // At hour 10 the sum is −10000, at hour 14 again −10000, and at hour 12 it is −6000 − 6000 =
    // −12000. Adding the members' separate peaks would give −20000, which occurs at no hour.
    run1.at(0, dia, E::Q_T, 10) = -10000, run1.at(0, dia, E::Q_T, 12) = -6000;
    run2.at(1, dia, E::Q_T, 14) = -10000, run2.at(1, dia, E::Q_T, 12) = -6000;
  }
  run2.at(0, marzo3, E::Q_T, 0) = -99999;  // another zone of run 2: never read
  run1.at(0, marzo3, E::Ven_S, 12) = -500;
  const int julio2 = 84 + 7 * 6 + 2, julio4 = 84 + 7 * 6 + 4;
  run1.at(0, julio2, E::Q_T, 15) = 8000;
  // Latent ventilation counts for the coil but not for the room. The room peak thus stays at 8000
  // on julio2, hour 15, while the coil peak moves to julio4, hour 9, within the same month.
  run2.at(1, julio4, E::Ven_L, 9) = 30000;  // the coil peak only
  auto tv1 = run1.Flujo(), tv2 = run2.Flujo();
  auto a = Miembro("A", 0, 2.0f, tv1.get(), nullptr);
  auto b = Miembro("B", 1, 2.0f, tv2.get(), nullptr);
  UnionResEspacio g("G");
  g.tipoUnion = 1;
  g.espacios = {a.get(), b.get()};
  g.CalculaPuntas();

  // The month index counts from 0 and mesCal from 1, so March is 2 here and 3 below. Day 17 is 7 ·
  // 2 + 3, and diaCal is its remainder, 3.
  EXPECT_EQ(g.mesPuntaCal, 2);
  EXPECT_EQ(g.diaPuntaCal, marzo3);
  EXPECT_EQ(g.diasCal[2], marzo3);
  EXPECT_EQ(g.diasCal[5], junio1);
  EXPECT_FLOAT_EQ(g.horaCal, 12);
  EXPECT_FLOAT_EQ(g.mesCal, 3);
  EXPECT_EQ(g.diaCal, 3);
  // Area 2 × load × 0.001 summed over the members.
  EXPECT_FLOAT_EQ(g.maxCal[0][2], 2 * -12000 * 0.001f);
  // Row 0 holds the room load, row 1 the ventilation and row 2 their sum, at the hour of the peak:
  // −12000 − 500 = −12500, times area 2 and 0.001, gives −25.
  EXPECT_FLOAT_EQ(g.maxCal[1][0], 2 * -500 * 0.001f);
  EXPECT_FLOAT_EQ(g.maxCal[2][2], 2 * -12500 * 0.001f);

  EXPECT_EQ(g.mesPuntaRef, 6);
  EXPECT_EQ(g.diaPuntaRef, julio2);
  EXPECT_FLOAT_EQ(g.horaRef, 15);
  EXPECT_EQ(g.diaRef, 2);
  EXPECT_EQ(g.diaPuntaRefB, julio4);
  EXPECT_FLOAT_EQ(g.horaRefB, 9);
  EXPECT_EQ(g.mesPuntaRefB, 6);
  // Months without loads also get a day, and it must lie in its own half of the year table: 0 to
  // 83 for heating, 84 to 167 for cooling.
  for (int m = 0; m < 12; ++m) {
    EXPECT_GE(g.diasRef[size_t(m)], 84) << m;
    EXPECT_LE(g.diasRef[size_t(m)], 167) << m;
    EXPECT_GE(g.diasCal[size_t(m)], 0) << m;
    EXPECT_LE(g.diasCal[size_t(m)], 83) << m;
  }
  // After the search the group holds the stream of the last member it read.
  EXPECT_EQ(g.ficheroTV, tv2.get());
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(Grupo, AreaFactorAtVariableAndNoneAtConstantTemperature) {
  Cargas c(1);
  c.at(0, 30, E::Q_T, 5) = -2.0f;
  c.at(0, 84 + 30, E::Q_T, 5) = 2.0f;
  // Two separate streams with the same content, so the variable and constant temperature results
  // differ only by how they are scaled.
  auto tv = c.Flujo(), tc = c.Flujo();
  auto e = Miembro("E", 0, 50.0f, tv.get(), tc.get());
  // A value unlike the range's reset value, so the later check can show that reading the hourly
  // results left the monthly range alone.
  MaxMin::DameInstancia()->maxEspMInv = 7.0f;
  UnionResEspacio g("G");
  g.espacios = {e.get()};
  g.CalculaPuntas();
  g.LeeResultadosHorarios();
  // −2 × 50 × 0.001 = −0.1 with the area at variable temperature; at constant temperature the same
  // load gives −2 × 0.001 = −0.002. Day 30 is 7 · 4 + 2, hence month 5 counted from 1.
  EXPECT_FLOAT_EQ(g.maxCal[0][2], -0.1f);
  EXPECT_FLOAT_EQ(g.maxRef[0][2], 0.1f);
  EXPECT_FLOAT_EQ(g.maxCalC[0][2], -0.002f);
  EXPECT_FLOAT_EQ(g.maxRefC[0][2], 0.002f);
  EXPECT_EQ(g.diaPuntaCalC, 30);
  EXPECT_EQ(g.diaPuntaRefC, 114);
  EXPECT_FLOAT_EQ(g.horaCalC, 5);
  EXPECT_FLOAT_EQ(g.mesCalC, 5);
  // The hourly ranges are reset; the monthly ones stay.
  MaxMin* r = MaxMin::DameInstancia();
  EXPECT_FLOAT_EQ(r->maxEspHInv, 100);
  EXPECT_FLOAT_EQ(r->minEspHVer, 0);
  EXPECT_FLOAT_EQ(r->maxTemp, 100);
  EXPECT_FLOAT_EQ(r->maxEspMInv, 7);
}

TEST_F(Grupo, AShortOrMissingFileContributesNothingAndIsToldOnce) {
  Cargas c(1);
  c.at(0, 3, E::Q_T, 1) = -1000;
  auto tv = c.Flujo(), tvCorto = c.Flujo(2);
  auto bueno = Miembro("A", 0, 1.0f, tv.get(), nullptr);
  auto corto = Miembro("B", 0, 1.0f, tvCorto.get(), nullptr);
  UnionResEspacio g("G");
  g.tipoUnion = 1;
  g.espacios = {bueno.get(), corto.get()};
  g.CalculaPuntas();
  g.LeeResultadosHorarios();  // no TC file at all
  EXPECT_EQ(g.diaPuntaCal, 3);
  EXPECT_FLOAT_EQ(g.maxCal[0][2], -1.0f);
  // With no constant temperature stream at all there is no peak month, and −1 says so. The
  // variable temperature side still has its peak from the member whose stream is complete: −1000 ×
  // 1 × 0.001 = −1.
  EXPECT_EQ(g.mesPuntaCalC, -1);
  EXPECT_EQ(sumidero.mensajes.size(), 2u);  // one per calculation
  // The page of a month without a peak day draws zeros.
  g.RellenaGraficoMaximos(3, 3);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(forma.series["listaSeriesCalTC"][0][size_t(h)], 0.0);
}

// Type 0: each member's own peak days; the series are the sums of the members' formulas.
TEST_F(Grupo, SumOfMaximaAddsTheMembersDaysAndTables) {
  Cargas c(2);
  uint32_t semilla = 7;
  // A fixed-seed generator whose unsigned arithmetic wraps by definition, so the loads are the
  // same on every platform. The shift binds before the mask, giving 0 to 32767 and loads from
  // −160.00 to 167.67, of both signs.
  auto aleatorio = [&] {
    semilla = semilla * 1103515245u + 12345u;
    return float(semilla >> 16 & 0x7fff) / 100.0f - 160.0f;
  };
  for (int z = 0; z < 2; ++z)
    for (int dia : {20, 21, 84 + 40, 84 + 41})
      for (int f = 0; f < E::kFilasDia; ++f)
        for (int h = 0; h < 24; ++h) c.at(z, dia, f, h) = aleatorio();
  auto tv = c.Flujo();
  auto a = Miembro("A", 0, 10.0f, tv.get(), nullptr);
  auto b = Miembro("B", 1, 30.0f, tv.get(), nullptr);
  for (ResEspacio* e : {a.get(), b.get()}) {
    // −1 marks a month without a peak day. Only March for heating and June for cooling get days,
    // with different ones for the room and the coil so the two criteria cannot be confused.
    e->diaPuntaCalTV.fill(-1), e->diaPuntaRefTV.fill(-1);
    e->diaPuntaCalBateriaTV.fill(-1), e->diaPuntaRefBateriaTV.fill(-1);
    e->diaPuntaCalTV[2] = 20, e->diaPuntaCalBateriaTV[2] = 21;
    e->diaPuntaRefTV[5] = 84 + 40, e->diaPuntaRefBateriaTV[5] = 84 + 41;
  }
  // The first entry is the cooling month and the second the heating month. The members disagree on
  // purpose, to show whose months reach the form.
  a->indiceMesPuntaLocal = {5, 2, 0, 0};
  b->indiceMesPuntaLocal = {7, 1, 0, 0};
  a->cargasPuntaCalTV[0][0] = 1234.5f;
  a->cargasPuntaRefBateriaTV[9][2] = 250.0f;
  b->cargasPuntaRefBateriaTV[9][2] = 500.0f;
  UnionResEspacio g("G");
  g.espacios = {a.get(), b.get()};
  g.superficie = 40.0f;
  // A leftover from an earlier display. A sum of maxima has no single month or hour, so filling
  // the page must blank this text and not merely skip it.
  forma.textos["edtMesCal"] = "viejo";

  // The cooling month comes first, then the heating month: June and March here, counted from 0.
  g.RellenaGraficoEspacio(5, 2);
  const auto cal = forma.series["listaSeriesCalTV"], ref = forma.series["listaSeriesRefTV"];
  const auto sa = E::SeriesHorarias(*a->LeeDiaCalTV(2, 0)), sb = E::SeriesHorarias(*b->LeeDiaCalTV(2, 0));
  const auto ra = E::SeriesHorarias(*a->LeeDiaRefTV(5, 0)), rb = E::SeriesHorarias(*b->LeeDiaRefTV(5, 0));
  for (size_t i = 0; i < 48; ++i)
    for (size_t h = 0; h < 24; ++h) {
      EXPECT_NEAR(cal[i][h], sa[i][h] + sb[i][h], 1e-9) << i;
      EXPECT_NEAR(ref[i][h], ra[i][h] + rb[i][h], 1e-9) << i;
    }
  for (size_t h = 0; h < 24; ++h) {
    // Series 9 is the sum of series 6 to 8. The 48 series are three blocks of 16, and the last
    // block repeats the first wherever the middle one is zero.
    EXPECT_NEAR(cal[9][h], cal[6][h] + cal[7][h] + cal[8][h], 1e-6);
    EXPECT_NEAR(cal[32 + 6][h], cal[6][h], 1e-9);
    for (size_t i : {1, 2, 3, 4, 5, 6, 7, 11}) EXPECT_EQ(ref[16 + i][h], 0.0) << i;
  }
  EXPECT_EQ(forma.textos["edtMesCal"], "");
  EXPECT_EQ(forma.textos["edtHoraVerB"], "");
  EXPECT_EQ(forma.textos["edtSup1"], "40.0");
  // Tables summed unweighted, shown in kW; heating grids without the total column.
  EXPECT_EQ(forma.celdas["sgCalMax:1,1"], "1.23");
  // Index [0][0] goes to column 1, row 1: 1234.5 W is shown as 1.23 kW. For the cooling coil, 250
  // + 500 = 750 gives 0.75, without the areas 10 and 30 entering.
  EXPECT_EQ(forma.celdas.count("sgCalMax:3,1"), 0u);
  EXPECT_EQ(forma.celdas["sgDRefMaxB:3,11"], "0.75");  // the ventilation, last of the breakdown
  // The months of the maximum are the last member's.
  EXPECT_EQ(forma.meses["mesMaximoRefTV"], 7);
  EXPECT_EQ(forma.meses["mesMaximoCalTV"], 1);
  EXPECT_EQ(forma.automaticos, (std::vector<std::string>{"HorarioC1Ver", "HorarioC1Inv"}));

  // Twice gives the same; another heating day leaves the cooling series as they were;
  // the coil criterion reads the members' coil days.
  g.RellenaGraficoEspacio(5, 2);
  EXPECT_EQ(forma.series["listaSeriesCalTV"], cal);
  forma.indices["rgCriterioCal"] = 1;
  g.RellenaGraficoEspacio(5, 2);
  EXPECT_EQ(forma.series["listaSeriesRefTV"], ref);
  EXPECT_NE(forma.series["listaSeriesCalTV"], cal);
  EXPECT_NEAR(forma.series["listaSeriesCalTV"][0][0],
              E::SeriesHorarias(*a->LeeDiaCalTV(2, 1))[0][0] + E::SeriesHorarias(*b->LeeDiaCalTV(2, 1))[0][0], 1e-9);

  // A month nobody picked draws nothing and reads nothing.
  g.RellenaGraficoEspacio(-1, 2);
  for (size_t h = 0; h < 24; ++h) EXPECT_EQ(forma.series["listaSeriesRefTV"][0][h], 0.0);

  ConfiguracionRegional::PonSeparadorDecimal(',');
  g.RellenaGraficoEspacio(5, 2);
  EXPECT_EQ(forma.celdas["sgCalMax:1,1"], "1,23");
}

// Type 1: the group's own peak days, by the criterion selected, from each member's file.
TEST_F(Grupo, MaximumOfTheSumReadsTheGroupsDays) {
  Cargas run1(1), run2(2);
  run1.at(0, 84 + 7 * 6 + 1, E::Q_T, 3) = 100;  // room day of July
  run2.at(1, 84 + 7 * 6 + 1, E::Q_T, 3) = 50;
  run1.at(0, 84 + 7 * 6 + 5, E::Ven_S, 3) = 7;  // coil day of July
  run1.at(0, 9, E::Q_T, 4) = -3;
  auto tv1 = run1.Flujo(), tv2 = run2.Flujo(), tc1 = run1.Flujo(), tc2 = run2.Flujo();
  auto a = Miembro("A", 0, 1.0f, tv1.get(), tc1.get());
  auto b = Miembro("B", 1, 1.0f, tv2.get(), tc2.get());
  UnionResEspacio g("G");
  g.tipoUnion = 1;
  g.espacios = {a.get(), b.get()};
  g.diasRef.fill(-1), g.diasRefB.fill(-1), g.diasCal.fill(-1), g.diasCalB.fill(-1);
  // Index 127 is 84 + 7 · 6 + 1 and 131 is 84 + 7 · 6 + 5, the two July days loaded above. The
  // days are set by hand, so this test does not depend on CalculaPuntas.
  g.diasRef[6] = 84 + 43, g.diasRefB[6] = 84 + 47, g.diasCal[1] = 9;
  g.diasRefC = g.diasRef, g.diasCalC = g.diasCal;
  g.maxRef[0][2] = 150000.0f;
  g.mesCal = 2, g.horaCal = 4, g.mesRef = 7, g.horaRef = 3;
  g.mesCalC = 2, g.horaCalC = 4.5f;

  g.RellenaGraficoEspacio(6, 1);
  EXPECT_DOUBLE_EQ(forma.series["listaSeriesRefTV"][32][3], 150.0);
  EXPECT_DOUBLE_EQ(forma.series["listaSeriesCalTV"][32][4], -3.0);
  EXPECT_EQ(forma.textos["edtMesRef"], "7");
  EXPECT_EQ(forma.textos["edtHoraInv"], "4");
  EXPECT_EQ(forma.celdas["sgRefMax:3,1"], "150.00");  // the group's own table, kept
  forma.indices["rgCriterioRef"] = 1;
  g.RellenaGraficoEspacio(6, 1);
  // The coil day has no room load, so total series 32 falls from 100 + 50 = 150 to 0, while series
  // 47 shows the 7 of sensible ventilation. Choosing the criterion changes the curves and not the
  // stored table.
  EXPECT_DOUBLE_EQ(forma.series["listaSeriesRefTV"][32][3], 0.0);
  EXPECT_DOUBLE_EQ(forma.series["listaSeriesRefTV"][47][3], 7.0);
  EXPECT_FLOAT_EQ(g.maxRef[0][2], 150000.0f);

  // Constant temperature: the criterion plays no part for this type.
  g.RellenaGraficoMaximos(6, 1);
  const auto antes = forma.series["listaSeriesRefTC"];
  EXPECT_DOUBLE_EQ(antes[32][3], 150.0);
  forma.indices["rgCriterioRefC"] = 1;
  g.RellenaGraficoMaximos(6, 1);
  EXPECT_EQ(forma.series["listaSeriesRefTC"], antes);
  EXPECT_EQ(forma.textos["edtHoraInvC"], "4.5");
  EXPECT_EQ(forma.textos["edtMesCalCB"], "");
  // SumaSuperficies was not called for this group, so its area is still 0.
  EXPECT_EQ(forma.textos["edtSup2C"], "0.0");
}

TEST_F(Grupo, FormShowsAreaWeightedConceptsAllComponentsAndMonthlyBars) {
  auto a = Miembro("A", 0, 10.0f, nullptr, nullptr);
  auto b = Miembro("B", 1, 30.0f, nullptr, nullptr);
  a->nombresConceptos[0] = std::string(40, 'x');
  a->conceptoCalGanancias[0] = 4.0f, b->conceptoCalGanancias[0] = 8.0f;
  a->conceptoRefNeto[8] = 1.0f, b->conceptoRefNeto[8] = 3.0f;  // the totals' line
  a->CreaComponentes(3), b->CreaComponentes(8);
  a->numComponentes = 3, b->numComponentes = 8;
  b->nombresComponentes[0] = "B_PE001";
  b->componenteCalNeto[0] = -1.5f;
  a->demandaMensualCal[0] = -20.0f, b->demandaMensualCal[0] = -40.0f;
  UnionResEspacio g("Zona sur");
  g.espacios = {a.get(), b.get()};
  g.SumaSuperficies();
  // The grid starts at 300 with width 400, so its right edge is at 700. Widening the first column
  // from 60 to 210 moves the left side to 150 and the width to 550, which ends at 700 again.
  forma.rejillas["sgConceptos"] = {300, 400, 200, 8, 60};
  // A static member, so it has to be set to match the grid given here. It is the left position
  // from which the shift is measured.
  UnionResEspacio::izquierdaConceptos = 300;

  g.Muestra();
  EXPECT_EQ(forma.titulo, "Resultados de la agrupación - Zona sur");
  EXPECT_EQ(forma.agrupacion, &g);
  EXPECT_EQ(forma.celdas["sgConceptos:1,0"], "7.00");  // (10·4 + 30·8) / 40
  EXPECT_EQ(forma.textos["stRefNet"], "2.50");
  // A 40-character name needs 210 pixels: the grid moves left and keeps its right edge.
  EXPECT_EQ(forma.rejillas["sgConceptos"].anchoColumna0, 210);
  EXPECT_EQ(forma.rejillas["sgConceptos"].izquierda, 150);
  EXPECT_EQ(forma.rejillas["sgConceptos"].ancho, 550);
  // Every member's components, their own values.
  EXPECT_EQ(forma.rejillas["sgComponentes"].filas, 11);
  // Eleven rows of 25 pixels would take 275, but the height stops at 225, which is nine rows.
  // Below that limit it follows the rows, as the 125 for five rows further down shows.
  EXPECT_EQ(forma.rejillas["sgComponentes"].alto, 225);
  // Rows run on across members: A fills rows 0 to 2, so B's first component lands in row 3.
  EXPECT_EQ(forma.celdas["sgComponentes:0,3"], "B_PE001");
  EXPECT_EQ(forma.celdas["sgComponentes:3,3"], "-1.50");
  ASSERT_EQ(forma.mensualCal.NumeroPuntos(), 12);
  // The monthly demand is weighted by area: (10 · −20 + 30 · −40) / 40 = −35. With the energy unit
  // chosen, the division is left out and the result is −1400.
  EXPECT_DOUBLE_EQ(forma.mensualCal.Valor(0), -35.0);
  EXPECT_EQ(forma.mensualCal.puntos[0].etiqueta, "Ene");
  // Both peak-load pages are filled for the group.
  EXPECT_EQ(forma.textos["edtSup1"], "40.0");
  EXPECT_EQ(forma.textos["edtSup1C"], "40.0");

  // "Kwh": the summed energy of the members.
  forma.indices["rgUnidades"] = 1;
  g.RellenaGraficosMensuales();
  EXPECT_DOUBLE_EQ(forma.mensualCal.Valor(0), -1400.0);

  // 2 + 3 components: five rows of 25 pixels.
  a->CreaComponentes(2), b->CreaComponentes(3);
  a->numComponentes = 2, b->numComponentes = 3;
  // The group keeps its own totals, so they are summed again after the members' component counts
  // change.
  g.SumaSuperficies();
  g.RellenaComponentes();
  EXPECT_EQ(forma.rejillas["sgComponentes"].filas, 5);
  EXPECT_EQ(forma.rejillas["sgComponentes"].alto, 125);

  // A group without area shows zeros, not a division by zero.
  a->superficie = b->superficie = 0.0f;
  g.SumaSuperficies();
  g.RellenaConceptos();
  EXPECT_EQ(forma.celdas["sgConceptos:1,0"], "0.00");
}

// The building's group on the building window's hourly page.
TEST_F(Grupo, BuildingPageWeighsTablesByAreaAndHasNoInteriorWallSeries) {
  VentanaResEdificio::PonVentana(nullptr);
  auto& v = *static_cast<FormularioResEdificio*>(VentanaResEdificio::DameInstancia());
  Cargas c(1);
  for (int h = 0; h < 24; ++h) c.at(0, 20, E::MI, h) = 1000.0f + float(h);  // only interior walls
  auto tv = c.Flujo();
  auto e = Miembro("E", 0, 120.0f, tv.get(), nullptr);
  e->diaPuntaCalTV.fill(-1), e->diaPuntaRefTV.fill(-1);
  e->diaPuntaCalBateriaTV.fill(-1), e->diaPuntaRefBateriaTV.fill(-1);
  e->diaPuntaCalTV[2] = 20;
  e->cargasPuntaCalTV[0][0] = 50.0f;
  UnionResEspacio edificio;

  // Without members: zeros everywhere, the area as it is.
  edificio.superficie = 7.0f;
  edificio.RellenaGraficoEdificio(5, 2);
  // A group without members still writes its cells and series, which clears whatever the window
  // showed before.
  EXPECT_EQ((v.celdasPunta["sgCalMax"][{1, 1}]), "0.00");
  EXPECT_EQ((v.celdasPunta["sgDRefMax"][{3, 7}]), "0.00");
  EXPECT_EQ(v.textos["edtSup1"], "7.0");
  for (const auto& s : v.series["listaSeriesCal"]) EXPECT_EQ(s[0], 0.0);

  edificio.AnadeMiembro(e.get());
  edificio.SumaSuperficies();
  v.automaticos.clear();
  edificio.RellenaGraficoEdificio(5, 2);
  EXPECT_EQ((v.celdasPunta["sgCalMax"][{1, 1}]), "6.00");  // 120 m² × 50 W, in kW
  EXPECT_EQ((v.celdasPunta["sgCalMax"].count({3, 1})), 1u);  // all three columns
  for (const char* b : {"edtMesCal", "edtMesRef", "edtHoraInv", "edtHoraVer"}) EXPECT_EQ(v.textos[b], "") << b;
  EXPECT_EQ(v.textos["edtSup1"], "120.0");
  const auto& cal = v.series["listaSeriesCal"];
  // The building page has 45 series, three blocks of 15. The interior wall load appears in 5 and 8
  // of the first block and again in 35 and 38 of the last. At hour 7 it is 1000 + 7, without the
  // area of 120.
  for (size_t i = 0; i < 45; ++i) {
    const bool conduccion = i == 5 || i == 8 || i == 35 || i == 38;
    EXPECT_EQ(cal[i][7], conduccion ? 1007.0 : 0.0) << i;
  }
  EXPECT_EQ(v.automaticos, (std::vector<std::string>{"HorarioC1Ver", "HorarioC1Inv"}));

  // "Máximo de la suma": the building's own days, its tables and the hour and month.
  edificio.tipoUnion = 1;
  edificio.diasCal[2] = 20;
  edificio.maxCal[0][0] = 1234.5f;
  edificio.mesCal = 3, edificio.horaCal = 7, edificio.mesRef = 8, edificio.horaRef = 16;
  edificio.RellenaGraficoEdificio(5, 2);
  // The group's own table is shown as it stands, only turned into kW: 1234.5 becomes 1.23, with no
  // weighting by the area of 120.
  EXPECT_EQ((v.celdasPunta["sgCalMax"][{1, 1}]), "1.23");
  EXPECT_EQ(v.textos["edtMesCal"], "3");
  EXPECT_EQ(v.textos["edtHoraVer"], "16");
  EXPECT_EQ(v.series["listaSeriesCal"][5][7], 1007.0);
}

TEST_F(Grupo, WindowsForgetAGroupThatGoesAway) {
  FormularioResEdificio edificio;
  VentanaResEdificio::PonVentana(&edificio);
  UnionResEspacio otro("O");
  auto g = std::make_unique<UnionResEspacio>("G");
  forma.PonAgrupacionActual(g.get());
  edificio.PonAgrupacionEdificio(g.get());
  // Destroying the group must clear the pointer in both windows, which would otherwise keep the
  // address of a deleted object. A window showing a different group has to keep it, as the
  // temporary group below checks.
  g.reset();
  EXPECT_EQ(forma.agrupacion, nullptr);
  EXPECT_EQ(edificio.agrupacion, nullptr);
  // Another group's end leaves the shown one alone.
  forma.PonAgrupacionActual(&otro);
  edificio.PonAgrupacionEdificio(&otro);
  { UnionResEspacio pasajero("P"); }
  EXPECT_EQ(forma.agrupacion, &otro);
  EXPECT_EQ(edificio.agrupacion, &otro);
  // The window is a local of this test, so it is unregistered before it goes out of scope.
  VentanaResEdificio::PonVentana(nullptr);
}

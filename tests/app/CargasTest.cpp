// The demand and peak-load edition: the engine inputs Demanda.inp and Punta.inp, the
// extreme-day files Extremo.ext and Tempera.e, and the demand and peak-load runs with a
// stand-in engine that records its calls and plays a script (tests/support/falso).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/bdBuildingShades.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "schedules/CondicionOperacion.h"
#include "site/Meteorologia.h"
#include "site/NivelesDiseno.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Splits at LF and drops one CR before it, so CRLF and LF texts give the same vector. A closing
// line end adds no empty element, which is why the size check on the climate file counts real
// lines.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream s(texto);
  std::string l;
  while (std::getline(s, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

// Reads until the first token that is not a number, so a count of 14 on an hourly line also shows
// that its first 14 columns parse. A trailing space adds nothing.
std::vector<double> numeros(const std::string& linea) {
  std::vector<double> v;
  std::istringstream s(linea);
  double x;
  while (s >> x) v.push_back(x);
  return v;
}

// A floor, space, wall or window that writes which writer was called and carries the
// space's operating condition.
class Sonda : public Contenedor {
 public:
  // The defaults make a plain probe: no operating condition and a multiplied flag of 0.
  Sonda(std::string n, std::string condicion = "", int multiplicado = 0)
      : Contenedor(std::move(n)), condicion_(std::move(condicion)), multiplicado_(multiplicado) {}
  using ObjetoBase::DamePropiedad;
  // A name other than this one leaves v as the caller set it, so the writer sees its own starting
  // value for properties the probe does not carry.
  void DamePropiedad(const std::string& p, int& v) override {
    if (p == "Multiplicado") v = multiplicado_;
  }
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "SpaceCondiciones") v = condicion_;
  }
  // The two writers leave different words, so the text of the engine input tells which one was
  // called for each object and in what order.
  void EscribeBDL(std::ostream& s) override { s << "\"" << nombre << "\" EscribeBDL\n"; }
  void EscribeBDLCerramiento(std::ostream& s) override { s << "\"" << nombre << "\" EscribeBDLCerramiento\n"; }

 private:
  std::string condicion_;
  int multiplicado_;
};

// Returns the pointer it has just hung, so that a test can go on to add children below it.
Sonda* sonda(Contenedor& padre, Sonda* s) {
  padre.AnadeHijo(s);
  return s;
}

using Llamadas = std::vector<std::vector<std::string>>;

class CargasTest : public EntornoPrograma {
 protected:
  // The program goes first: it works on v_ and inside the installation that the base fixture then
  // takes down.
  void TearDown() override {
    programa_.reset();
    EntornoPrograma::TearDown();
  }

  void prepara() {
    // The climate folder is written to (Extremo.ext): a copy, never the delivered one.
    instala(1, 0, false, true, true);
    for (const char* p : {"Zembra", "Falmet"}) fs::copy_file(PROGRAMA_FALSO, dir_ + p);
    programa_ = std::make_unique<ProgramaPrincipal>(v_);
    ASSERT_TRUE(programa_->FormCreate());
    // Messages of the start are dropped here, so a later cuenta() counts those of the tested call
    // alone.
    sumidero_->limpia();
    programa_->nombreProyecto = "Casa";
    programa_->edificio->PonPropiedad("Localidad", "Madrid");
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/results/fixtures/dos_plantas.res", dir_ + "demanda.fixture");
  }

  // The smallest model the element check lets through: a floor with one space.
  void modelo() {
    // The space and the building name the same condition, C1. Tests that run CalculaDemandaYCargas
    // call this after prepara().
    auto* planta = new Sonda("P1");
    programa_->edificio->AnadeHijo(planta);
    planta->AnadeHijo(new Sonda("E1", "C1"));
    programa_->edificio->PonPropiedad("SpaceCondition", "C1");
  }

  // A script is named after the program and the number of the call it plays in: Zembra.1.guion for
  // the demand run, Zembra.2.guion for the first peak-load run. A test that calculates a second
  // time with new scripts removes llamadas.txt first and numbers from 1 again. Writing a script
  // again replaces the old one.
  void guion(const std::string& programa, const std::string& texto) { std::ofstream(dir_ + programa) << texto; }

  // Turns llamadas.txt into one vector per call, in the order of the calls: the program's name,
  // then its arguments, cut at the '|' signs.
  Llamadas llamadas() const {
    Llamadas r;
    std::istringstream s(lee(dir_ + "llamadas.txt"));
    std::string linea, trozo;
    while (std::getline(s, linea)) {
      std::vector<std::string> p;
      std::istringstream l(linea);
      while (std::getline(l, trozo, '|')) p.push_back(trozo);
      // The second field of a record takes no part in the comparisons. The erase needs it to be
      // there, so a record must have at least two fields.
      p.erase(p.begin() + 1);
      r.push_back(p);
    }
    return r;
  }
  bool existe(const std::string& ruta) const { return fs::exists(dir_ + ruta); }

  // Declared before programa_, which is built on it: members are destroyed in reverse order, so
  // the window outlives the program.
  VentanaDoble v_;
  std::unique_ptr<ProgramaPrincipal> programa_;
};

// Paths in the scripts are relative to the program folder, where prepara() left the fixture. With
// no "codigo" line the run counts as a success.
const char* const kDemandaBien = "copia demanda.fixture resultados/Demanda.res\n";
// The engine writes the same two names at each level. The program has to rename them to Cargas1,
// Cargas2 and so on before the next run writes them again.
const char* const kPuntaBien = "escribe temporal/cargas.TV cargas de verano\nescribe temporal/cargas.TC cargas de invierno\n";
// The arguments do not depend on the design level. What changes between levels is the content of
// Extremo.ext.
const std::vector<std::string> kArgumentosPunta = {"Zembra",  "Punta.inp", "Extremo.ext",
                                                   "A3",      "Res1E.res", "Tablas(Plox).dat"};

// Value i belongs to half past i, so 7.75 lies a quarter of the way from v[7] = 17 to v[8] = 18
// and gives 17.25. Before 0.5 and after 23.5 the neighbours are v[23] and v[0]: 0.2 comes 0.7 h
// after 23.5, giving 33 - 0.7 * 23 = 16.9.
TEST(InterpolaHora, MediasHorasYVueltaDelDia) {
  float v[24];
  // A ramp that falls by 23 at midnight, so an interpolation that does not wrap round gives a
  // plainly different value.
  for (int i = 0; i < 24; ++i) v[i] = 10.0f + static_cast<float>(i);  // v0 = 10, v23 = 33
  struct Caso {
    float t, esperado;
  } casos[] = {
      {24.0f, 33.0f + 0.5f * (10.0f - 33.0f)},  // 24 is not reduced
      {7.5f, 17.0f},                            // on a half hour: that value
      {0.2f, 33.0f + 0.7f * (10.0f - 33.0f)},   // before the first half hour: across midnight
      {23.75f, 33.0f + 0.25f * (10.0f - 33.0f)},
      {7.75f, 17.25f},
      {0.5f, 10.0f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(ProgramaPrincipal::InterpolaHora(c.t, v), c.esperado) << c.t;
}

// Checks the two files against each other and against the calendar they imply: 12 months of
// heating days, then 12 of cooling days, with each day repeated for a week. That makes 24 * 7 * 24
// = 4032 hourly lines after two header lines.
TEST_F(CargasTest, FicherosDelDiaExtremo) {
  prepara();
  ASSERT_TRUE(programa_->EscribeDiaExtremo("Madrid", 99.0f, 1.0f, -3.70f, 15.0f, 40.42f));
  const std::string texto = lee(dir_ + "meteo/Extremo.ext");
  const auto l = lineas(texto);
  ASSERT_EQ(l.size(), 4034u);
  // The same site as in the call above, but in another order: the latitude goes first here and
  // last in EscribeDiaExtremo.
  const Meteorologia meteo(40.42f, -3.70f, 15.0f, 1.0f);
  EXPECT_EQ(texto.find("\n"), texto.find("\r\n") + 1);
  EXPECT_EQ(texto1252::aUtf8(l[0]), "Día extremo generado para la ciudad de Madrid, para programa Cálculo de Cargas");
  // 40.42 has no exact float, and six decimals show the nearest one.
  EXPECT_EQ(l[1], "40.419998 -3.700000 15.000000");
  const std::string tempera = lee(dir_ + "temporal/Tempera.e");
  // 168 records of 24 four-byte floats, one record per day: 168 * 96 = 16128.
  ASSERT_EQ(tempera.size(), 16128u);
  auto registro = [&](int r) { return tempera.substr(static_cast<size_t>(r) * 96, 96); };
  // Hour h of record r, copied out because the bytes of a string need not be aligned for a float.
  // real(84, 14) starts at byte 84 * 96 + 14 * 4 = 8120.
  auto real = [&](int r, int h) {
    float f;
    std::memcpy(&f, tempera.data() + r * 96 + h * 4, 4);
    return f;
  };
  // Records 0 to 6 are January's heating week, one day written seven times. Records 84 to 90 are
  // its cooling week, since 12 months * 7 days come before it.
  for (int r = 1; r < 7; ++r) EXPECT_EQ(registro(r), registro(0)) << r;
  for (int r = 85; r < 91; ++r) EXPECT_EQ(registro(r), registro(84)) << r;
  EXPECT_NE(registro(84), registro(0));
  // January's cooling day is warmer than its heating day, July's than January's.
  EXPECT_GT(real(84, 14), real(0, 14));
  // Six months further on within the cooling half: record 84 + 42 = 126 is July's first cooling
  // day.
  EXPECT_GT(real(84 + 6 * 7, 14), real(84, 14));
  for (size_t i = 2; i < l.size(); ++i) {
    const auto n = numeros(l[i]);
    ASSERT_EQ(n.size(), 14u) << i;
    EXPECT_EQ(l[i].back(), ' ') << i;
    // Month, day of the week and hour follow from k alone. For k = 1020 they are 1020 / 168 + 1 =
    // 7, 42 % 7 + 1 = 1 and 12 + 1 = 13. The % 12 starts the months again at k = 2016, where the
    // cooling days begin.
    const size_t k = i - 2;  // hourly line from 0
    EXPECT_EQ(n[0], static_cast<double>(k / 168 % 12 + 1)) << i;
    EXPECT_EQ(n[1], static_cast<double>(k / 24 % 7 + 1)) << i;
    EXPECT_EQ(n[2], static_cast<double>(k % 24 + 1)) << i;
    EXPECT_EQ(n[9], 0.0);
    EXPECT_EQ(n[10], 0.0);
    EXPECT_EQ(n[13], 0.0);
    EXPECT_GE(n[12], 0.0);
    EXPECT_LE(n[12], 90.0 + 1e-3) << i;
    EXPECT_LT(n[7], 0.05) << i;  // a humidity ratio in kg/kg
    // Record r holds the half-hour temperatures behind lines 24 r + 1 to 24 r + 24, which
    // take them at the line's solar time.
    const int r = static_cast<int>(k / 24);
    // The line for hour n[2] stands for the middle of that hour, hence the added 0.5. The clock
    // time is turned into solar time before the temperature is looked up.
    float t = meteo.HoraSolar(15, static_cast<int>(n[0]), static_cast<float>(k % 24) + 0.5f);
    // The shift to solar time can leave the day at either end. One day is added or taken away, and
    // exactly 24 stays as it is, a value InterpolaHora accepts.
    if (t < 0.0f) t += 24.0f;
    if (t > 24.0f) t -= 24.0f;
    float v[24];
    for (int h = 0; h < 24; ++h) v[h] = real(r, h);
    // Ties the text file to the binary one: the temperature column must be the record's curve read
    // at solar time, within the rounding of the printed decimals.
    EXPECT_NEAR(n[3], ProgramaPrincipal::InterpolaHora(t, v), 1e-5) << i;
  }
  // Noon carries sun, midnight none.
  EXPECT_GT(numeros(l[2 + 168 * 6 + 12])[5] + numeros(l[2 + 168 * 6 + 12])[6], 100.0);
  // The 2 skips the header lines and 168 * 6 the weeks of January to June. With + 1 this is the
  // second hour of July's first heating day.
  EXPECT_EQ(numeros(l[2 + 168 * 6 + 1])[5], 0.0);
  EXPECT_EQ(numeros(l[2 + 168 * 6 + 1])[6], 0.0);
}

// The call returns false with one message naming the place in capitals, and neither output file is
// left behind, so a later run cannot pick up half a climate.
TEST_F(CargasTest, DiaExtremoDeUnaLocalidadSinDiasDeDisenoNoEscribeNada) {
  prepara();
  EXPECT_FALSE(programa_->EscribeDiaExtremo("Albacete", 99.0f, 1.0f, -1.86f, 15.0f, 38.99f));
  EXPECT_EQ(cuenta("ALBACETE"), 1);
  EXPECT_FALSE(existe("meteo/Extremo.ext"));
  EXPECT_FALSE(existe("temporal/Tempera.e"));
}

// Writes both engine inputs from one model and compares them. The model has a space for each case
// of the export: ordinary, with walls and a window, without a condition, and multiplied.
TEST_F(CargasTest, EntradasDeDemandaYPunta) {
  prepara();
  // C1 is used by two spaces, C2 by the multiplied one and C3 by none, to show which definitions
  // reach the file and how often.
  bdCondicionOperacion* lista = bdCondicionOperacion::DameInstancia(3);
  for (const char* c : {"C1", "C2", "C3"}) lista->AnadeHijo(new CondicionOperacion(c));
  auto* planta = sonda(*programa_->edificio, new Sonda("P1"));
  sonda(*planta, new Sonda("E1", "C1"));
  auto* e2 = sonda(*planta, new Sonda("E2", "C1"));
  auto* muro = sonda(*e2, new Sonda("M1"));
  sonda(*muro, new Sonda("V1"));
  sonda(*planta, new Sonda("E3", "Ninguno"));
  sonda(*planta, new Sonda("E4", ""));
  // The flag of 1 leaves this space out of the input, together with its wall M5 and the condition
  // that no other space uses.
  auto* multiplicado = sonda(*planta, new Sonda("E5", "C2", 1));
  sonda(*multiplicado, new Sonda("M5"));
  // A neighbouring building south of the house.
  std::ofstream(dir_ + "vecino.inp", std::ios::binary)
      << "\"Vecino\" = BUILDING-SHADE\n X = 0\n Y = -12\n Z = 0\n WIDTH = 20\n HEIGHT = 7\n TILT = 90\n AZIMUTH = 180\n ..\n";
  // The shade goes into the shared list, not into the building tree, and has to be read before the
  // inputs are written.
  LeerBDL vecino(dir_ + "vecino.inp");
  bdBuildingShades::DameLista()->LeeBDL(vecino);

  // The argument selects the kind of input: -1 writes Demanda.inp without a number of hours, and
  // 4032 writes Punta.inp with it as NUM-HORAS.
  ASSERT_TRUE(programa_->EscribeEntradaCargas(-1));
  ASSERT_TRUE(programa_->EscribeEntradaCargas(4032));
  const std::string demanda = lee(dir_ + "datos/Demanda.inp"), punta = lee(dir_ + "datos/Punta.inp");
  const auto d = lineas(demanda), p = lineas(punta);
  // The file holds single-byte Windows-1252 text, so an accented letter is compared as one byte,
  // here E1.
  EXPECT_EQ(d[1], "$ Fichero de C\xE1lculo de C\xE1lculo de Cargas");
  EXPECT_EQ(d[0], "$ " + std::string(66, '-'));
  EXPECT_NE(std::find(d.begin(), d.end(), "PROGRAM = DEMANDA"), d.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "PROGRAM = PUNTA"), p.end());
  EXPECT_NE(punta.find("NUM-HORAS = 4032"), std::string::npos);
  EXPECT_EQ(demanda.find("NUM-HORAS"), std::string::npos);
  EXPECT_EQ(demanda.find("$CODE"), std::string::npos);
  EXPECT_EQ(d.back(), "$#?\xBF");
  for (const auto* f : {&demanda, &punta}) {
    // One unbroken piece of text, so it fixes the order as well as the calls: a space, then its
    // walls, each followed by its windows, before the next space. The wall goes through
    // EscribeBDLCerramiento and the rest through EscribeBDL.
    EXPECT_NE(f->find("\"E1\" EscribeBDL\r\n\"E2\" EscribeBDL\r\n\"M1\" EscribeBDLCerramiento\r\n\"V1\" EscribeBDL\r\n"
                      "\"E3\" EscribeBDL\r\n\"E4\" EscribeBDL\r\n"),
              std::string::npos);
    EXPECT_EQ(f->find("E5"), std::string::npos);
    EXPECT_EQ(f->find("M5"), std::string::npos);
    // The neighbour shades these runs too, among the shades before the polygons.
    const size_t vecinoEscrito = f->find("\"Vecino\" = BUILDING-SHADE");
    EXPECT_NE(vecinoEscrito, std::string::npos);
    EXPECT_LT(vecinoEscrito, f->find("$             POLIGONOS"));
    // C1 once, C2 only through the multiplied space: not written.
    const size_t c1 = f->find("\"C1");
    // c1 is the first mention of the condition. A definition found after it would be a second one,
    // written because two spaces share C1.
    ASSERT_NE(c1, std::string::npos);
    EXPECT_EQ(f->find("\"C1\" = SPACE-CONDITIONS", c1 + 1), std::string::npos);
    EXPECT_EQ(f->find("\"C2"), std::string::npos);
    EXPECT_NE(f->find("$      Fin del Fichero de Datos"), std::string::npos);
  }
  // Apart from the program line, the building's run period and parameters and the peak
  // flag, the two are one text.
  auto sinEdificio = [](std::vector<std::string> v) {
    const auto banner = std::find(v.begin(), v.end(), "$ DATOS GEOM\xC9TRICOS ");
    const auto planta = std::find(v.begin(), v.end(), "\"P1\" EscribeBDL");
    EXPECT_TRUE(banner != v.end() && planta != v.end());
    v.erase(banner + 2, planta);
    return v;
  };
  const auto d2 = sinEdificio(d), p2 = sinEdificio(p);
  // The comparison is by content, not by position: a line counts as a difference if the other text
  // does not have it anywhere.
  std::vector<std::string> soloDemanda, soloPunta;
  for (const auto& x : d2)
    if (std::find(p2.begin(), p2.end(), x) == p2.end()) soloDemanda.push_back(x);
  for (const auto& x : p2)
    if (std::find(d2.begin(), d2.end(), x) == d2.end()) soloPunta.push_back(x);
  EXPECT_NE(std::find(soloDemanda.begin(), soloDemanda.end(), "PROGRAM = DEMANDA"), soloDemanda.end());
  for (const auto& x : soloPunta)
    EXPECT_TRUE(x == "PROGRAM = PUNTA" || x.find("SEASON-SCH") != std::string::npos) << x;
  // Equal counts mean that no line was added or lost outside the building's block: the differing
  // lines stand one against one.
  EXPECT_EQ(soloDemanda.size(), soloPunta.size());
}

// With no nivelesDiseno set there is one peak-load run, after the demand run. The demand run gets
// a zone's climate file, and the peak-load run gets Extremo.ext.
TEST_F(CargasTest, DemandaYUnNivelDePunta) {
  prepara();
  modelo();
  guion("Zembra.1.guion", kDemandaBien);
  guion("Zembra.2.guion", kPuntaBien);
  programa_->CalculaDemandaYCargas();
  EXPECT_EQ(llamadas(), (Llamadas{{"Zembra", "Demanda.inp", "zonaD3.bin", "D3", "Res1.res", "Tablas(Plox).dat"},
                                  kArgumentosPunta}));
  // The engine's cargas.TV and cargas.TC were renamed with the level's number, and no copy is left
  // under the old name.
  EXPECT_EQ(lee(dir_ + "temporal/Cargas1.TV"), "cargas de verano\n");
  EXPECT_EQ(lee(dir_ + "temporal/Cargas1.TC"), "cargas de invierno\n");
  EXPECT_FALSE(existe("temporal/Cargas2.TV"));
  EXPECT_FALSE(existe("temporal/cargas.TV"));
  ASSERT_NE(programa_->DameResultados(), nullptr);
  // The results carry the number of peak-load runs, which here equals the pairs of load files
  // kept.
  EXPECT_EQ(programa_->DameResultados()->numCalculosPunta, 1);
  EXPECT_TRUE(v_.DameHabilitado("btnResultados"));
  EXPECT_TRUE(v_.DameHabilitado("btnPDF"));
  EXPECT_TRUE(v_.DamePulsado("btnResultados"));
  EXPECT_FALSE(v_.DamePulsado("btnCalcular"));
  EXPECT_TRUE(v_.DameVisible("tvResultados"));
  EXPECT_TRUE(existe("datos/Demanda.inp"));
  EXPECT_TRUE(existe("datos/Punta.inp"));
  EXPECT_TRUE(existe("meteo/Extremo.ext"));
}

TEST_F(CargasTest, TresNivelesConLosMismosArgumentosYOtroClima) {
  prepara();
  modelo();
  // The program is given the address of this object, so it has to last through the calculation.
  // Index 0 is the first level, which needs no flag; indexes 1 and 2 belong to nivel2 and nivel3.
  NivelesDiseno niveles;
  niveles.nivel2 = niveles.nivel3 = true;
  niveles.invierno[1] = 97.5f;
  niveles.verano[1] = 2.5f;
  niveles.invierno[2] = 95.0f;
  niveles.verano[2] = 5.0f;
  programa_->nivelesDiseno = &niveles;
  guion("Zembra.1.guion", kDemandaBien);
  // Each run keeps the climate it was given, to tell the levels apart afterwards.
  for (int n = 2; n <= 4; ++n)
    guion("Zembra." + std::to_string(n) + ".guion",
          std::string(kPuntaBien) + "copia meteo/Extremo.ext nivel" + std::to_string(n - 1) + ".ext\n");
  programa_->CalculaDemandaYCargas();
  EXPECT_EQ(llamadas(),
            (Llamadas{{"Zembra", "Demanda.inp", "zonaD3.bin", "D3", "Res1.res", "Tablas(Plox).dat"},
                      kArgumentosPunta, kArgumentosPunta, kArgumentosPunta}));
  for (const char* f : {"Cargas1.TV", "Cargas2.TV", "Cargas3.TV", "Cargas3.TC"}) EXPECT_TRUE(existe("temporal/" + std::string(f))) << f;
  EXPECT_EQ(programa_->DameResultados()->numCalculosPunta, 3);
  // Extremo.ext is written again before each peak-load run, so the copies made by the scripts are
  // the means to compare the levels. Different percentages must give different climates.
  const std::string n1 = lee(dir_ + "nivel1.ext"), n2 = lee(dir_ + "nivel2.ext"), n3 = lee(dir_ + "nivel3.ext");
  EXPECT_EQ(n1.size() > 0, true);
  EXPECT_NE(n1, n2);
  EXPECT_NE(n2, n3);
}

// With both calculations switched off, the call reads the results already on disk and builds the
// tree again. The user's groups must come through that as the same objects, in the same order.
TEST_F(CargasTest, SinCalcularSeLeenLosResultadosQueHayYLosGruposSeConservan) {
  prepara();
  modelo();
  guion("Zembra.1.guion", kDemandaBien);
  guion("Zembra.2.guion", kPuntaBien);
  programa_->CalculaDemandaYCargas();
  ASSERT_NE(programa_->DameResultados(), nullptr);
  // Two groups the user made under "Agrupaciones".
  ArbolResultados& arbol = programa_->DameArbolResultados();
  NodoResultados* agrupaciones = arbol.BuscaRaiz("Agrupaciones");
  ASSERT_NE(agrupaciones, nullptr);
  UnionResEspacio g1("Norte"), g2("Sur");
  agrupaciones->AnadeHijo("Norte", 1)->agrupacion = &g1;
  agrupaciones->AnadeHijo("Sur", 1)->agrupacion = &g2;
  // The first group names a space of the results and one that is not there.
  ObjetoBase* planta = programa_->DameResultados()->resEdificio->DameHijo(0);
  ASSERT_NE(planta, nullptr);
  ASSERT_NE(planta->DameHijo(0), nullptr);
  const std::string espacio = planta->DameHijo(0)->nombre;
  // The missing name comes first, so the surviving space has to move up to index 0.
  g1.nombresEspacios = {"no existe", espacio};

  Defectos::DameInstancia()->calDemanda = 0;
  Defectos::DameInstancia()->calPunta = 0;
  // Removed so that its absence afterwards proves that no engine was started.
  fs::remove(dir_ + "llamadas.txt");
  programa_->CalculaDemandaYCargas();
  EXPECT_FALSE(existe("llamadas.txt"));
  ASSERT_NE(programa_->DameResultados(), nullptr);
  // The groups' root is looked for at the end, since the tree is filled with the new results
  // before it.
  NodoResultados* ultimo = arbol.Raices().back().get();
  EXPECT_EQ(ultimo->texto, "Agrupaciones");
  ASSERT_EQ(ultimo->hijos.size(), 2u);
  EXPECT_EQ(ultimo->hijos[0]->texto, "Norte");
  EXPECT_EQ(ultimo->hijos[1]->texto, "Sur");
  EXPECT_EQ(ultimo->hijos[0]->agrupacion, &g1);
  EXPECT_EQ(ultimo->hijos[0]->imagen, 1);
  // Resolved against the new results: the missing name leaves the group.
  ASSERT_EQ(g1.espacios.size(), 1u);
  EXPECT_EQ(g1.espacios[0]->nombre, espacio);
  EXPECT_EQ(g1.nombresEspacios, (std::vector<std::string>{espacio}));
  EXPECT_TRUE(v_.DameHabilitado("btnResultados"));
}

// Results that cannot be read keep the user's groups for the next ones (and the save).
TEST_F(CargasTest, ResultadosQueNoSeLeenDejanLosGruposPendientes) {
  prepara();
  modelo();
  guion("Zembra.1.guion", kDemandaBien);
  guion("Zembra.2.guion", kPuntaBien);
  programa_->CalculaDemandaYCargas();
  NodoResultados* agrupaciones = programa_->DameArbolResultados().BuscaRaiz("Agrupaciones");
  ASSERT_NE(agrupaciones, nullptr);
  // Created on the heap because agrupacionesPendientes ends up holding it through a smart pointer.
  auto* grupo = new UnionResEspacio("Norte");
  grupo->nombresEspacios = {"A", "B"};
  agrupaciones->AnadeHijo("Norte", 1)->agrupacion = grupo;

  fs::remove(dir_ + "llamadas.txt");
  // An exit code of 0 is not enough: the run succeeds but writes no Demanda.res, so there is
  // nothing to read.
  guion("Zembra.1.guion", "codigo 0\n");  // a run that leaves no results
  programa_->CalculaDemandaYCargas();
  EXPECT_EQ(programa_->DameArbolResultados().BuscaRaiz("Agrupaciones"), nullptr);
  // The group has moved from the tree to the pending list as the same object. Its names are still
  // "A" and "B", although no space has them, because they are resolved against results that were
  // read.
  ASSERT_EQ(programa_->agrupacionesPendientes.size(), 1u);
  EXPECT_EQ(programa_->agrupacionesPendientes[0].get(), grupo);
  EXPECT_TRUE(grupo->espacios.empty());
  EXPECT_EQ(grupo->nombresEspacios, (std::vector<std::string>{"A", "B"}));
}

TEST_F(CargasTest, FallosDeLasEjecuciones) {
  prepara();
  modelo();
  // The demand engine fails: its error log, no peak-load run, no stale results read.
  std::ofstream(dir_ + "resultados/Demanda.res") << "de un calculo anterior";
  guion("Zembra.1.guion", "codigo 3\n");
  // Taken before the failing run: the test requires that a failure leaves the button as it was,
  // whichever state that is.
  const bool resultados = v_.DameHabilitado("btnResultados");
  programa_->CalculaDemandaYCargas();
  // One call means that the peak-load run was not started after the demand run failed. The old
  // Demanda.res is gone too, so it cannot pass for the new result.
  EXPECT_EQ(llamadas().size(), 1u);
  EXPECT_FALSE(existe("resultados/Demanda.res"));
  EXPECT_EQ(v_.DameHabilitado("btnResultados"), resultados);
  EXPECT_FALSE(v_.DamePulsado("btnCalcular"));

  // A peak-load run fails at level 2: level 1's files stay, the message is shown.
  NivelesDiseno niveles;
  niveles.nivel2 = true;
  niveles.invierno[1] = 97.5f;
  niveles.verano[1] = 2.5f;
  programa_->nivelesDiseno = &niveles;
  fs::remove(dir_ + "llamadas.txt");
  // Drops the messages of the first failure, so the count below belongs to the second one.
  sumidero_->limpia();
  guion("Zembra.1.guion", kDemandaBien);
  guion("Zembra.2.guion", kPuntaBien);
  // Call 3 is level 2: call 1 is the demand run and call 2 is level 1.
  guion("Zembra.3.guion", "codigo 1\n");
  programa_->CalculaDemandaYCargas();
  EXPECT_EQ(llamadas().size(), 3u);
  EXPECT_EQ(cuenta("Error al calcular el edificio"), 1);
  EXPECT_TRUE(existe("temporal/Cargas1.TV"));
  EXPECT_FALSE(existe("temporal/Cargas2.TV"));
  EXPECT_EQ(v_.DameHabilitado("btnResultados"), resultados);
  EXPECT_FALSE(v_.DamePulsado("btnCalcular"));
}

}  // namespace

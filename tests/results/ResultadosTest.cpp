/*
 * Checks the way from the results files to the result objects, the tree nodes and the windows. A
 * test puts a demand file in a scratch folder and reads it through Resultados, which builds floors
 * and spaces together with matching nodes. Where peak loads matter, LeeCargas then walks the
 * project's model and ties load files and window files to those spaces, so it has to come after
 * LeeResultados, with the number of runs set between the two. Folders, registered windows,
 * edition, building and ranges are reached through static calls, so the fixture sets them up and
 * clears them around each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/ResVentana.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace fs = std::filesystem;

namespace {

// A results window that does nothing but count how often it is shown, so a test can tell which one
// a selection opened. Inside this unnamed namespace the name hides the model's global Ventana,
// which is therefore written ::Ventana below.
struct Ventana : VentanaResultados {
  void Mostrar() override { ++mostrada; }
  int mostrada = 0;
};

// Counts showings like the plain window. Its chart calls do nothing, and the grid's left edge is a
// fixed number, because no chart is drawn in these tests.
struct FormaEspacio : FormularioResEspacio {
  void Mostrar() override { ++mostrada; }
  int IzquierdaRejilla(const std::string&) override { return 16; }
  void PonEjeVertical(const std::string&, double, double) override {}
  void Repinta(const std::string&) override {}
  void PonMesMaximo(const std::string&, int) override {}
  int mostrada = 0;
};

// A space group as the tree carries it: its show operation is counted.
struct Grupo : ObjetoBase {
  Grupo() : ObjetoBase("G1") {}
  void Muestra() override { ++mostrado; }
  int mostrado = 0;
};

// The installation of a test: results and temporary folders, edition 1, the results
// windows registered, messages recorded.
struct ResultadosPrueba : ::testing::Test {
  void SetUp() override {
    dir = fs::path(SUITE_TEST_WORK) / "resultados";
    // Removes what an earlier test left, so that a test of a missing file does not find an old
    // Demanda.res.
    fs::remove_all(dir);
    fs::create_directories(dir / "res");
    fs::create_directories(dir / "tmp");
    // The folder names here must be those of the two folders just made.
    std::ofstream(dir / "config.ini", std::ios::binary) << "RES = \"res\\\"\r\nTMP = \"tmp\\\"\r\n";
    // Dropped first, so that folders held since an earlier test do not outlive the change of
    // program folder.
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir.string());
    Error::Libera();
    Version::DameInstancia()->PonVersion(1);
    ventanasresultados::PonForVentanaBlanca(&blanca);
    ventanasresultados::PonForResEdificio(&edificio);
    ventanasresultados::PonForResVentana(&ventana);
    ventanasresultados::PonForResEspacio(&espacio);
    Edificio::DameInstancia("Edificio");  // the project's building, as the main window has it
    // Comes last, so that the messages a test counts are its own and not from the set-up.
    grabador.limpia();
  }
  // The registered windows are members of this fixture and die with it, so they are unregistered
  // here; otherwise the next test could meet dangling pointers.
  void TearDown() override {
    ventanasresultados::PonForVentanaBlanca(nullptr);
    ventanasresultados::PonForResEdificio(nullptr);
    ventanasresultados::PonForResVentana(nullptr);
    ventanasresultados::PonForResEspacio(nullptr);
    Edificio::Libera();
    MaxMin::Libera();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // Puts a fixture in the results folder as Demanda.res, replacing one that is already there. Both
  // streams are binary, so the bytes stay as they are unless crlf is set; then each LF gets a CR,
  // which needs a fixture with bare LF ends.
  void Instala(const std::string& fixture, bool crlf = false) {
    std::ifstream f(fs::path(SUITE_TEST_FIXTURES) / fixture, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string t = s.str(), salida;
    if (crlf)
      for (char c : t) salida += c == '\n' ? std::string("\r\n") : std::string(1, c);
    else
      salida = t;
    std::ofstream(dir / "res" / "Demanda.res", std::ios::binary) << salida;
  }
  fs::path dir;
  // Nodes of the tree point to these windows. Members are destroyed in reverse order, so arbol,
  // declared last, goes before them.
  Ventana blanca, edificio, ventana;
  FormaEspacio espacio;
  mensajes::SumideroGrabador grabador;
  ArbolResultados arbol;
};

// Looks for the floor first and for the space inside it. Gives null when the building, the floor
// or the space is not there, or when what is found is not a ResEspacio.
ResEspacio* Espacio_(Resultados& r, const std::string& planta, const std::string& espacio) {
  ObjetoBase* p = r.resEdificio ? r.resEdificio->BuscaPorNombre(planta) : nullptr;
  return p ? dynamic_cast<ResEspacio*>(p->BuscaPorNombre(espacio)) : nullptr;
}

}  // namespace

TEST_F(ResultadosPrueba, TreeOfFloorsAndSpacesWithTheirResultsInLfAndCrLf) {
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    Instala("dos_plantas.res", crlf);
    // The tree belongs to the fixture and outlives a pass of this loop, unlike r, so it is emptied
    // before the next read.
    arbol.Limpia();
    Resultados r(&arbol);
    ASSERT_TRUE(r.LeeResultados("Demanda", "sin uso"));
    EXPECT_EQ(r.numPlantas, 2);
    ASSERT_EQ(arbol.Raices().size(), 2u);
    NodoResultados* raiz = arbol.PrimeraRaiz();
    EXPECT_EQ(raiz->texto, "Edificio");
    EXPECT_EQ(raiz->imagen, 6);
    EXPECT_EQ(raiz->ventana, &edificio);
    EXPECT_TRUE(raiz->expandido);
    const NodoResultados* agrupaciones = arbol.Raices().back().get();
    EXPECT_EQ(agrupaciones->texto, "Agrupaciones");
    EXPECT_EQ(agrupaciones->imagen, 58);
    EXPECT_EQ(agrupaciones->ventana, &blanca);
    ASSERT_EQ(raiz->hijos.size(), 2u);
    // Names without their quotes; a name written without quotes stays as it is.
    EXPECT_EQ(raiz->hijos[0]->texto, "Planta baja");
    EXPECT_EQ(raiz->hijos[1]->texto, "Planta 1");
    EXPECT_EQ(raiz->hijos[0]->imagen, 0);
    EXPECT_EQ(raiz->hijos[0]->ventana, &blanca);
    ASSERT_EQ(raiz->hijos[0]->hijos.size(), 2u);
    ASSERT_EQ(raiz->hijos[1]->hijos.size(), 1u);
    EXPECT_EQ(raiz->hijos[0]->hijos[0]->texto, "Sala");
    EXPECT_EQ(raiz->hijos[0]->hijos[1]->texto, "Cocina");
    EXPECT_EQ(raiz->hijos[1]->hijos[0]->texto, "Dormitorio");
    EXPECT_EQ(raiz->hijos[1]->hijos[0]->imagen, 1);
    EXPECT_EQ(raiz->hijos[1]->hijos[0]->ventana, &espacio);

    ResEspacio* sala = Espacio_(r, "Planta baja", "Sala");
    ResEspacio* cocina = Espacio_(r, "Planta baja", "Cocina");
    ResEspacio* dormitorio = Espacio_(r, "Planta 1", "Dormitorio");
    ASSERT_TRUE(sala && cocina && dormitorio);
    // Positions count across floors.
    EXPECT_EQ(sala->indiceZona, 0.0f);
    EXPECT_EQ(cocina->indiceZona, 1.0f);
    EXPECT_EQ(dormitorio->indiceZona, 2.0f);
    // The fixture's concept values tell their origin: 100 per space, plus the row, plus a tenth
    // per column. 200.1 is the second space, row 0, first column; 308.6 is the third space, row 8,
    // sixth column. A value from a wrong place is thus plain to see.
    EXPECT_FLOAT_EQ(cocina->conceptoCalGanancias[0], 200.1f);
    EXPECT_FLOAT_EQ(dormitorio->conceptoRefNeto[8], 308.6f);
    EXPECT_EQ(cocina->numComponentes, 0);
    ASSERT_EQ(sala->numComponentes, 2);
    EXPECT_EQ(sala->nombresComponentes[1], "\"V-Sala\"");
    EXPECT_FLOAT_EQ(dormitorio->componenteCalPerdidas[0], 350.2f);
    // The monthly rows go to the spaces by position.
    for (int m = 0; m < 12; ++m) {
      EXPECT_FLOAT_EQ(sala->demandaMensualCal[size_t(m)], -100.0f - float(m));
      EXPECT_FLOAT_EQ(cocina->demandaMensualCal[size_t(m)], -200.0f - float(m));
      EXPECT_FLOAT_EQ(dormitorio->demandaMensualCal[size_t(m)], -300.0f - float(m));
      EXPECT_FLOAT_EQ(sala->demandaMensualRef[size_t(m)], 100.0f + float(m));
      EXPECT_FLOAT_EQ(dormitorio->demandaMensualRef[size_t(m)], 300.0f + float(m));
    }
    // The building block between them was read by the building results.
    EXPECT_FLOAT_EQ(r.resEdificio->calAnual, -30.0f);
    EXPECT_EQ(r.resEdificio->nZonas, 3);
    // This is -300 - 11, December of Dormitorio: the lowest heating month of the three spaces.
    EXPECT_FLOAT_EQ(MaxMin::DameInstancia()->minEspMInv, -311.0f);
  }
}

TEST_F(ResultadosPrueba, TheEnginesOwnResultsFile) {
  // copy_file throws if the target is already there, which the emptied folder rules out.
  fs::copy_file(fs::path(SUITE_TEST_FIXTURES) / "motor" / "Demanda.res", dir / "res" / "Demanda.res");
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  NodoResultados* raiz = arbol.PrimeraRaiz();
  ASSERT_EQ(raiz->hijos.size(), 2u);
  EXPECT_EQ(raiz->hijos[0]->texto, "P01");
  EXPECT_EQ(raiz->hijos[1]->hijos[0]->texto, "P02_E01");
  ResEspacio* e = Espacio_(r, "P02", "P02_E01");
  ASSERT_TRUE(e);
  // P01 has two spaces, at positions 0 and 1, so the first space of P02 is at 2.
  EXPECT_EQ(e->indiceZona, 2.0f);
  EXPECT_FLOAT_EQ(e->demandaMensualCal[0], -17.0041f);
  EXPECT_FLOAT_EQ(e->demandaMensualRef[6], 21.321687f);
  EXPECT_FLOAT_EQ(Espacio_(r, "P01", "P01_E02")->demandaMensualRef[5], 11.127043f);
  EXPECT_EQ(r.resEdificio->nZonas, 3);
}

TEST_F(ResultadosPrueba, AMissingFileShowsMessage7AndKeepsNoResults) {
  Resultados r(&arbol);
  EXPECT_FALSE(r.LeeResultados("Demanda"));
  // A failed read leaves neither a building nor nodes, and LeeCargas has to cope with that state
  // below.
  EXPECT_EQ(r.resEdificio, nullptr);
  EXPECT_TRUE(arbol.Raices().empty());
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "Los resultados no se pueden visualizar.\n");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
  r.LeeCargas();  // nothing to attach to, and no crash
}

TEST_F(ResultadosPrueba, NoFloorsGivesTheBuildingAndTheGroupsNodesOnly) {
  std::ofstream(dir / "res" / "Demanda.res", std::ios::binary)
      << "Numero de plantas\r\n0\r\nRESULTADOS A NIVEL EDIFICIO\r\nCalefacci\xf3n, Refrigeraci\xf3n anual\r\n"
         "-1.000000, 2.000000\r\nCalefacci\xf3n mensual\r\n0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n"
         "Refrigeraci\xf3n mensual\r\n0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n\r\nNumero de zonas\r\n0\r\n";
  // The files are empty but present. With no spaces nothing is looked up in them, so being able to
  // open them is enough to avoid a message. The run count is not set here, and run 1 alone is then
  // asked for.
  for (const char* n : {"Cargas1.TV", "Cargas1.TC"}) std::ofstream(dir / "tmp" / n) << "";
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  ASSERT_EQ(arbol.Raices().size(), 2u);
  EXPECT_TRUE(arbol.PrimeraRaiz()->hijos.empty());
  EXPECT_EQ(arbol.Raices()[1]->texto, "Agrupaciones");
  r.LeeCargas();
  EXPECT_TRUE(r.ficherosCargas[0] && r.ficherosCargas[1]);
  EXPECT_TRUE(grabador.mensajes.empty());
}

namespace {

// The model of the fixture's building: two floors, three spaces of 4 × 5 m, a wall with
// windows in each; carga is each space's extreme-day set.
void ModeloDosPlantas(const std::vector<int>& ventanasPorEspacio, const std::vector<std::string>& cargas) {
  // The same building that SetUp made; LeeCargas takes no argument and finds the model through it.
  // The floor and space names must be those of dos_plantas.res, because model and results are
  // matched by name.
  Edificio* e = Edificio::DameInstancia("Edificio");
  const char* plantas[] = {"Planta baja", "Planta 1"};
  const char* espacios[] = {"Sala", "Cocina", "Dormitorio"};
  Planta* p = nullptr;
  int numero = 0;
  for (int i = 0; i < 3; ++i) {
    // A floor starts at spaces 0 and 2, so Sala and Cocina share the first and Dormitorio is alone
    // on the second.
    if (i == 0 || i == 2) {
      p = new Planta(plantas[i == 0 ? 0 : 1]);
      e->AnadeHijo(p);
    }
    auto* s = new Espacio(espacios[i]);
    s->cargaPunta = cargas[size_t(i)];
    // The corners run in order round a 4 × 5 m rectangle at height 0. Its area of 20 is what
    // superficie is checked against later.
    s->DameCoordenadas().DimensionaPuntos(4);
    s->DameCoordenadas().AsignaPunto(0, 0, 0, 0);
    s->DameCoordenadas().AsignaPunto(1, 4, 0, 0);
    s->DameCoordenadas().AsignaPunto(2, 4, 5, 0);
    s->DameCoordenadas().AsignaPunto(3, 0, 5, 0);
    p->AnadeHijo(s);
    auto* m = new ParedExterior(std::string("M-") + espacios[i]);
    s->AnadeHijo(m);
    for (int v = 0; v < ventanasPorEspacio[size_t(i)]; ++v) {
      // The number runs on over the spaces instead of starting again. With {5, 4, 3} windows, Sala
      // has W1 to W5, Cocina W6 to W9 and Dormitorio W10 to W12.
      auto* w = new ::Ventana("W" + std::to_string(++numero));
      w->PonPropiedad("Hueco", std::string("Hueco-") + std::to_string(numero));
      m->AnadeHijo(w);
    }
  }
}

// A window results file whose every value is the window's number.
void FicheroVentana(const fs::path& dir, int n) {
  char nombre[32];
  // Three digits with leading zeros: window 7 is V007.txt and window 12 is V012.txt.
  std::snprintf(nombre, sizeof nombre, "V%03d.txt", n);
  std::ofstream f(dir / nombre, std::ios::binary);
  f << "W" << n << " Area: 1.500000 m2\n";
  for (int dia = 0; dia < 2; ++dia) {
    // The 71 filler rows and the 25 hours make up the 96 rows of a block. The fillers hold no
    // numbers, so the file reads well only if the rows before the wanted day are passed over by
    // count.
    for (int i = 0; i < 71; ++i) f << "-\n";
    for (int h = 0; h < 25; ++h) {
      f << h;
      for (int k = 0; k < 14; ++k) f << " " << n << ".000000";
      f << "\n";
    }
  }
}

// Writes a load file in which every float of every zone is the same value, so a peak found in it
// tells which file it came from.
void Cargas(const fs::path& ruta, int zonas, float valor) {
  std::ofstream f(ruta, std::ios::binary);
  std::uint32_t u;
  std::memcpy(&u, &valor, 4);
  // The bytes are put out lowest first by shifting, so the file does not depend on the byte order
  // of the machine: -100.0f has the bits C2C80000 and is written as 00 00 C8 C2. The shift binds
  // tighter than the &.
  const char b[4] = {char(u & 0xff), char(u >> 8 & 0xff), char(u >> 16 & 0xff), char(u >> 24 & 0xff)};
  for (long i = 0; i < long(zonas) * ResEspacio::kDiasZona * ResEspacio::kValoresDia; ++i) f.write(b, 4);
}

}  // namespace

TEST_F(ResultadosPrueba, PeakLoadFilesByRunCountAndWindowsNumberedInTheWalk) {
  Instala("dos_plantas.res");
  ModeloDosPlantas({5, 4, 3}, {"1", "2", "3"});
  for (int n = 1; n <= 12; ++n) FicheroVentana(dir / "tmp", n);
  Cargas(dir / "tmp" / "Cargas1.TV", 3, -100.0f);
  Cargas(dir / "tmp" / "Cargas1.TC", 3, -110.0f);
  Cargas(dir / "tmp" / "Cargas2.TV", 3, 200.0f);
  Cargas(dir / "tmp" / "Cargas2.TC", 3, 210.0f);
  Cargas(dir / "tmp" / "Cargas3.TV", 3, 300.0f);  // there but not of this calculation
  Cargas(dir / "tmp" / "Cargas3.TC", 3, 310.0f);
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  // Set before LeeCargas, which opens two files per run: runs 1 and 2 fill entries 0 to 3, and the
  // files of run 3 stay closed although they are on disk.
  r.numCalculosPunta = 2;
  r.LeeCargas();
  r.BorraEdificio();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.ficherosCargas[size_t(i)]) << i;
  EXPECT_FALSE(r.ficherosCargas[4]);
  EXPECT_FALSE(r.ficherosCargas[5]);

  ResEspacio* sala = Espacio_(r, "Planta baja", "Sala");
  ResEspacio* cocina = Espacio_(r, "Planta baja", "Cocina");
  ResEspacio* dormitorio = Espacio_(r, "Planta 1", "Dormitorio");
  // Run n has its TV file at entry 2(n - 1) and its TC file right after it. Sala is in run 1 and
  // gets entry 0; Cocina is in run 2, so its TC file is entry 3. The files are held by r, which
  // must outlive their use by the spaces.
  EXPECT_EQ(sala->ficheroCargasTV, r.ficherosCargas[0].get());
  EXPECT_EQ(cocina->ficheroCargasTC, r.ficherosCargas[3].get());
  EXPECT_FLOAT_EQ(sala->superficie, 20.0f);
  EXPECT_FLOAT_EQ(sala->cargasPuntaCalTV[0][2], -100.0f);   // searched in run 1
  EXPECT_FLOAT_EQ(cocina->cargasPuntaRefTC[0][2], 210.0f);  // searched in run 2
  // Run 3 was not made: the space says so and keeps no peaks.
  EXPECT_EQ(dormitorio->ficheroCargasTV, nullptr);
  EXPECT_EQ(dormitorio->indiceMesPuntaLocal[0], 0);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("Dormitorio"), std::string::npos);
  // The building's group: the searched spaces and their area.
  const UnionResEspacio* grupo = r.resEdificio->agrupacionTotal.get();
  // Dormitorio, whose run was not made, stays out of the group, so the area is 2 × 20 = 40 and not
  // 60.
  ASSERT_EQ(grupo->espacios.size(), 2u);
  EXPECT_FLOAT_EQ(grupo->superficie, 40.0f);

  // Windows 1..12 in the walk's order, across spaces and floors.
  const NodoResultados* nodoSala = arbol.PrimeraRaiz()->hijos[0]->hijos[0].get();
  ASSERT_EQ(nodoSala->hijos.size(), 5u);
  EXPECT_EQ(nodoSala->hijos[0]->texto, "W1");
  EXPECT_EQ(nodoSala->hijos[0]->imagen, 2);
  EXPECT_EQ(nodoSala->hijos[0]->ventana, &ventana);
  int n = 0;
  // The count goes on through Dormitorio: its windows still get files 10 to 12 although its peak
  // loads were not searched.
  for (ResEspacio* e : {sala, cocina, dormitorio})
    for (int i = 0; i < e->NumeroHijos(); ++i) {
      auto* v = dynamic_cast<ResVentana*>(e->DameHijo(i));
      ASSERT_TRUE(v);
      ++n;
      EXPECT_EQ(v->nombre, "W" + std::to_string(n));
      EXPECT_FLOAT_EQ(v->valoresHorarios[0][0], float(n)) << "V" << n;  // V010.txt for the 10th
      EXPECT_EQ(v->tipoHueco, "Hueco-" + std::to_string(n));
    }
  EXPECT_EQ(n, 12);
}

TEST_F(ResultadosPrueba, ASpaceMissingInTheModelStopsTheWalkButTheAreaIsSummed) {
  Instala("dos_plantas.res");
  ModeloDosPlantas({1, 1, 1}, {"1", "1", "1"});
  // The new name is in the model alone, so the second space no longer has a partner of the same
  // name in the results.
  Edificio::DameInstancia("Edificio")->BuscaPorNombre("Cocina")->nombre = "Otra";
  Cargas(dir / "tmp" / "Cargas1.TV", 3, -100.0f);
  Cargas(dir / "tmp" / "Cargas1.TC", 3, -100.0f);
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  r.LeeCargas();
  const UnionResEspacio* grupo = r.resEdificio->agrupacionTotal.get();
  EXPECT_EQ(grupo->espacios.size(), 1u);
  EXPECT_FLOAT_EQ(grupo->superficie, 20.0f);
  // Dormitorio does match, but it comes after the space that stopped the walk and so gets no file.
  // The group keeps just Sala, with its 20 m².
  EXPECT_EQ(Espacio_(r, "Planta 1", "Dormitorio")->ficheroCargasTV, nullptr);
}

TEST_F(ResultadosPrueba, SelectionShowsTheWindowOfEachKindOfNode) {
  Instala("dos_plantas.res");
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  Grupo grupo;
  NodoResultados* agrupaciones = arbol.Raices().back().get();
  NodoResultados* nodoGrupo = agrupaciones->AnadeHijo("G1", 1);
  // A node with agrupacion set shows that object itself; no result is looked up for it, as the
  // last check of this test confirms.
  nodoGrupo->agrupacion = &grupo;
  NodoResultados* raiz = arbol.PrimeraRaiz();
  NodoResultados* planta = raiz->hijos[1].get();
  NodoResultados* dormitorio = planta->hijos[0].get();

  r.MuestraSeleccion(agrupaciones);
  // The groups' root shows nothing when selected, even though its node carries the blank window.
  EXPECT_EQ(blanca.mostrada + edificio.mostrada + espacio.mostrada + grupo.mostrado, 0);
  r.MuestraSeleccion(nodoGrupo);
  EXPECT_EQ(grupo.mostrado, 1);
  r.MuestraSeleccion(planta);
  EXPECT_EQ(blanca.mostrada, 1);
  r.MuestraSeleccion(dormitorio);
  EXPECT_EQ(espacio.mostrada, 1);
  r.MuestraSeleccion(raiz);
  EXPECT_EQ(edificio.mostrada, 1);

  EXPECT_EQ(r.DameResultadoNodo(raiz), r.resEdificio.get());
  EXPECT_EQ(r.DameResultadoNodo(planta), r.resEdificio->BuscaPorNombre("Planta 1"));
  EXPECT_EQ(r.DameResultadoNodo(dormitorio), Espacio_(r, "Planta 1", "Dormitorio"));
  // Results are looked up by the node's text. This node hangs from a real floor, but no space
  // there has its name, so the lookup gives null.
  NodoResultados* perdido = planta->AnadeHijo("Nadie", 1);
  EXPECT_EQ(r.DameResultadoNodo(perdido), nullptr);
  r.MuestraSeleccion(perdido);  // a node without data shows nothing
  EXPECT_EQ(espacio.mostrada, 1);
  EXPECT_EQ(r.DameResultadoNodo(nodoGrupo), nullptr);
}

TEST_F(ResultadosPrueba, APeakLoadFileThatCannotBeOpenedIsToldAndItsSpacesKeepNoPeaks) {
  Instala("dos_plantas.res");
  ModeloDosPlantas({0, 0, 0}, {"1", "2", ""});  // an empty set is the first one
  Cargas(dir / "tmp" / "Cargas1.TV", 3, -100.0f);
  Cargas(dir / "tmp" / "Cargas1.TC", 3, -100.0f);
  Resultados r(&arbol);
  ASSERT_TRUE(r.LeeResultados("Demanda"));
  r.numCalculosPunta = 2;
  r.LeeCargas();
  // The two files of run 2 are told first, in the order TV and TC, while opening; the message for
  // Cocina follows, when the walk reaches the space that needed them.
  ASSERT_EQ(grabador.mensajes.size(), 3u);
  EXPECT_NE(grabador.mensajes[0].texto.find("Cargas2.TV"), std::string::npos);
  EXPECT_NE(grabador.mensajes[1].texto.find("Cargas2.TC"), std::string::npos);
  EXPECT_NE(grabador.mensajes[2].texto.find("Cocina"), std::string::npos);
  EXPECT_EQ(Espacio_(r, "Planta baja", "Cocina")->ficheroCargasTV, nullptr);
  EXPECT_EQ(Espacio_(r, "Planta 1", "Dormitorio")->ficheroCargasTV, r.ficherosCargas[0].get());
  // Sala and Dormitorio with 20 m² each. Cocina is left out but does not end the walk, unlike a
  // space that has no partner by name.
  EXPECT_FLOAT_EQ(r.resEdificio->agrupacionTotal->superficie, 40.0f);
}

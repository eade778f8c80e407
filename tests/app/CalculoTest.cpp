// The calculation runs and the results loading, with stand-in engine and generator
// programs that record their calls and play a script (tests/support/falso).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/CerrojoCalculo.h"
#include "app/ProgramaPrincipal.h"
#include "platform/CerrojoFichero.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

std::vector<std::string> partes(const std::string& linea) {
  std::vector<std::string> v;
  std::string trozo;
  // Empty fields between two bars are kept, while a bar at the very end adds no element.
  std::istringstream s(linea);
  while (std::getline(s, trozo, '|')) v.push_back(trozo);
  return v;
}

// The engine's outputs of a run that ended well (paths from the executables folder).
const char* const kMotorBien =
    "escribe resultados/newBDL.res resultados del edificio\n"
    "escribe resultados/NewBDL.tbl tabla\n"
    "escribe temporal/ResumenRCC.bin zonas del edificio\n"
    "escribe temporal/newBDL.log CUMPLE\n"
    "escribe temporal/Error.log \n";
// This run leaves no table and no log, so the ones found afterwards come from the object's run.
// Its texts differ from the object's, so a mix-up of the two results shows.
const char* const kMotorReferencia =
    "escribe resultados/newBDL.res resultados de la referencia\n"
    "escribe temporal/ResumenRCC.bin zonas de la referencia\n";
// The generator's product, which the second engine run takes as its input.
const char* const kGeneradorBien = "escribe datos/newBDL.REF referencia\n";

class RequerimientosDoble : public VentanaRequerimientos {
 public:
  void Muestra(const std::string& nombre) override { mostrados.push_back(nombre); }
  std::vector<std::string> mostrados;
};

class CalculoTest : public EntornoPrograma {
 protected:
  // The program is destroyed while the requirements double is still registered, and the pointer is
  // withdrawn before the base fixture closes down.
  void TearDown() override {
    programa_.reset();
    subsistemas::PonVentanaRequerimientos(nullptr);
    EntornoPrograma::TearDown();
  }

  // An installation with data, results and temporary folders; the stand-ins sit in the
  // program folder, which is the executables folder.
  void prepara(int edicion, int idioma, bool conProgramas = true) {
    // Tests with several cases call this more than once, so the previous program and the shared
    // state have to go before their folder is deleted.
    programa_.reset();
    liberaTodo();
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "temporal");
    const fs::path datos(SUITE_DATA_DIR);
    // These two are links to the source data, so a test must not write through them; datos and
    // resultados are real folders of this installation.
    fs::create_directory_symlink(datos / "librerias", dir_ + "librerias");
    fs::create_directory_symlink(datos / "meteo", dir_ + "meteo");
    for (const char* d : {"datos", "resultados"}) fs::create_directories(dir_ + d);
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nMET = \"meteo\\\"\r\nTMP = \"temporal\\\"\r\n"
                                       << "RES = \"resultados\\\"\r\nDAT = \"datos\\\"\r\nEXE = \"\"\r\n"
                                       << "EDICION = " << edicion << "\r\nIDIOMA = " << idioma << "\r\n";
    // The folders and config.ini have to be complete before Directorios is pointed at them, and
    // the program is created last, with edition and language already applied.
    Directorios::PonDirectorioPrograma(dir_);
    Directorios::AplicaEdicionIdioma();
    if (conProgramas)
      for (const char* p : {"Zembra", "Falmet"}) fs::copy_file(PROGRAMA_FALSO, dir_ + p);
    programa_ = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(programa_->FormCreate());
    sumidero_->limpia();
    // No project is opened, so the names are given by hand; the kept files take them, as in
    // CasaO.res and CasaR.res.
    programa_->nombreProyecto = "Casa";
    programa_->nombreObjeto = "CasaO";
    programa_->nombreReferencia = "CasaR";
    // Albacete is what leads to the climate file zonaD3.bin and the zone D3 in the expected calls.
    programa_->edificio->PonPropiedad("Localidad", "Albacete");
    // The empty model fails the element check: the batch form goes on all the same.
    programa_->modoLote = true;
    subsistemas::PonVentanaRequerimientos(&requerimientos_);
  }

  void guion(const std::string& programa, const std::string& texto) { std::ofstream(dir_ + programa) << texto; }

  // The recorded calls: program name, then its arguments (the folder is checked apart).
  std::vector<std::vector<std::string>> llamadas() const {
    std::vector<std::vector<std::string>> r;
    std::istringstream s(lee(dir_ + "llamadas.txt"));
    std::string linea;
    while (std::getline(s, linea)) {
      auto p = partes(linea);
      // The second field is the working folder. It is compared as a folder and not as text, so a
      // different spelling of the same path does not matter.
      EXPECT_TRUE(fs::equivalent(p.at(1), dir_)) << "working folder of " << p[0];
      // Removed once checked, which leaves the program name and its arguments for the expected
      // lists.
      p.erase(p.begin() + 1);
      r.push_back(p);
    }
    return r;
  }

  bool existe(const std::string& ruta) const { return fs::exists(dir_ + ruta); }

  VentanaDoble v;
  RequerimientosDoble requerimientos_;
  std::unique_ptr<ProgramaPrincipal> programa_;
};

using Llamadas = std::vector<std::vector<std::string>>;

// Follows one calculation from end to end: the engine on the object, the generator, and the engine
// on the reference. Both engine runs write the same file names, so the object's results have to be
// put aside before the second run starts. The contents prove it: CasaO.res holds the text of the
// first script and CasaR.res that of the second.
TEST_F(CalculoTest, ObjetoYReferenciaPasanSusPalabrasYGuardanLosResultadosConSusCodigos) {
  prepara(4, 0);
  guion("Zembra.1.guion", kMotorBien);
  guion("Falmet.guion", kGeneradorBien);
  guion("Zembra.2.guion", kMotorReferencia);
  // A reference left by another project lies there beforehand and must not hinder the run.
  std::ofstream(dir_ + "datos/newBDL.REF") << "referencia de otro proyecto";
  ASSERT_TRUE(programa_->CalculaEdificioObjeto());
  EXPECT_EQ(llamadas(), (Llamadas{{"Zembra", "newBDL.inp", "zonaD3.bin", "D3", "rr", "Tablas(Plox).dat"},
                                  {"Falmet", "newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "D3", "Tablas(Plox).dat"},
                                  {"Zembra", "newBDL.ref", "zonaD3.bin", "D3", "rr", "Tablas(Plox).dat"}}));
  EXPECT_TRUE(existe("datos/NewBDL.inp"));
  EXPECT_TRUE(existe("datos/NewBDL.inp2"));
  EXPECT_EQ(lee(dir_ + "resultados/CasaO.res"), "resultados del edificio\n");
  EXPECT_EQ(lee(dir_ + "resultados/CasaR.res"), "resultados de la referencia\n");
  // The generator receives the table under this name, so the copy has to exist before it starts.
  EXPECT_EQ(lee(dir_ + "resultados/NewBDLO.tbl"), "tabla\n");
  EXPECT_EQ(lee(dir_ + "temporal/ResumenRCC_O.bin"), "zonas del edificio\n");
  EXPECT_EQ(lee(dir_ + "temporal/CasaORCC.bin"), "zonas del edificio\n");
  EXPECT_EQ(lee(dir_ + "temporal/CasaRRCC.bin"), "zonas de la referencia\n");
  EXPECT_EQ(lee(dir_ + "temporal/Casa.log"), "CUMPLE\n");
  // The log is kept in the results folder as well as in the temporary one.
  EXPECT_TRUE(existe("resultados/Casa.log"));
  // The length is exact, so a line end after the code would fail here.
  EXPECT_EQ(lee(dir_ + "resultados/CasaO.cl").size(), 64u);
  EXPECT_EQ(lee(dir_ + "resultados/CasaR.cl").size(), 64u);
  EXPECT_TRUE(v.DameHabilitado("btnResultados"));
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(CalculoTest, CodigosDeSalidaDelMotorEnElCalculoDelObjeto) {
  prepara(0, 0);
  // The counts are the requirements windows, the engine-log messages and the stop messages
  // expected: code 2 gives 1, 0 and 1, and the other codes give 0, 1 and 0.
  struct Caso {
    int codigo;
    int requerimientos, errores, paradas;
  };
  // Every failed end but the requirements' stop shows the engine's log: a crash (139) too.
  for (const Caso& c : {Caso{1, 0, 1, 0}, Caso{2, 1, 0, 1}, Caso{3, 0, 1, 0}, Caso{139, 0, 1, 0}}) {
    SCOPED_TRACE(c.codigo);
    sumidero_->limpia();
    requerimientos_.mostrados.clear();
    fs::remove(dir_ + "llamadas.txt");
    // The script writes both logs in every case, so what the program shows depends on the exit
    // code alone.
    guion("Zembra.guion", "escribe temporal/newBDL.log NO CUMPLE\nescribe temporal/Error.log Falta el fichero\n"
                          "codigo " + std::to_string(c.codigo) + "\n");
    EXPECT_FALSE(programa_->CalculaEdificioObjeto());
    EXPECT_EQ(llamadas().size(), 1u) << "the generator never starts";
    EXPECT_EQ(requerimientos_.mostrados.size(), size_t(c.requerimientos));
    EXPECT_EQ(cuenta("Falta el fichero"), c.errores);
    // A stop after the requirements says so, and how to go on.
    EXPECT_EQ(cuenta("El cálculo se ha detenido"), c.paradas);
    EXPECT_EQ(cuenta("Continuar cálculos aunque no se cumplan"), c.paradas);
    // The total leaves no room for a message beyond the ones counted above.
    EXPECT_EQ(sumidero_->mensajes.size(), size_t(c.errores + c.paradas));
    if (c.requerimientos) {
      EXPECT_EQ(requerimientos_.mostrados[0], "Casa");
      // The window is given only the name Casa, and the engine's log is found under that name
      // although the run failed.
      EXPECT_EQ(lee(dir_ + "temporal/Casa.log"), "NO CUMPLE\n");
    }
    EXPECT_FALSE(existe("resultados/CasaO.res"));
    EXPECT_FALSE(v.DameHabilitado("btnResultados"));
  }
}

TEST_F(CalculoTest, ElGeneradorQueNoEscribeLaReferenciaHaceFallarElCalculo) {
  prepara(0, 0);
  // The first script ends with code 0 but writes no reference, and the second writes one and ends
  // with code 3. Neither a good exit code nor an existing file is enough alone.
  for (const char* generador : {"codigo 0\n", "escribe datos/newBDL.REF a medias\ncodigo 3\n"}) {
    SCOPED_TRACE(generador);
    sumidero_->limpia();
    fs::remove(dir_ + "llamadas.txt");
    // What an earlier project left: never to be calculated as this one's reference.
    std::ofstream(dir_ + "datos/newBDL.REF") << "referencia de otro proyecto";
    guion("Zembra.guion", kMotorBien);
    std::ofstream(dir_ + "temporal/Error.log") << "El generador se detuvo";
    guion("Falmet.guion", std::string(generador) + "escribe temporal/Error.log El generador se detuvo\n");
    EXPECT_FALSE(programa_->CalculaEdificioObjeto());
    // The two calls are the engine on the object and the generator.
    EXPECT_EQ(llamadas().size(), 2u) << "the engine does not run on the reference";
    EXPECT_EQ(cuenta("El generador se detuvo"), 1);
    EXPECT_FALSE(existe("resultados/CasaR.res"));
    EXPECT_FALSE(v.DameHabilitado("btnResultados"));
  }
}

// Three conditions end the calculation before anything starts, each with its own message; the last
// check shows that no program ran in any of them.
TEST_F(CalculoTest, SinLocalidadSinClimaOSinPrograma) {
  prepara(0, 0, /*conProgramas=*/false);
  programa_->edificio->PonPropiedad("Localidad", "Ninguna");
  // Removed so that its presence afterwards comes from this attempt.
  fs::remove(dir_ + "datos/NewBDL.inp");
  EXPECT_FALSE(programa_->CalculaEdificioObjeto());
  EXPECT_EQ(cuenta("No se puede calcular sin"), 1);
  EXPECT_TRUE(existe("datos/NewBDL.inp")) << "the description is written first";
  EXPECT_TRUE(existe("datos/NewBDL.inp2"));

  sumidero_->limpia();
  programa_->edificio->PonPropiedad("Localidad", "Albacete");
  EXPECT_FALSE(programa_->CalculaEdificioObjeto());
  EXPECT_EQ(cuenta("No se pudo abrir el programa: CÁLCULO"), 1);

  // A locality whose climate file is not installed.
  sumidero_->limpia();
  // The name is a link here: this deletes the link and not the data behind it, and an empty real
  // folder takes its place.
  fs::remove(dir_ + "meteo");
  fs::create_directories(dir_ + "meteo");
  EXPECT_FALSE(programa_->CalculaEdificioObjeto());
  EXPECT_EQ(cuenta("El fichero zonaD3.bin está corrupto"), 1);
  EXPECT_FALSE(existe("llamadas.txt"));
}

TEST_F(CalculoTest, UnaZonaConBlancosNoLlegaAlMotor) {
  prepara(0, 0);
  // The zone is passed to the engine as one word, and this value would read as three. It is
  // refused before any program starts, and the message quotes it.
  programa_->edificio->PonPropiedad("Zona", "D3 rr otra.dat");
  EXPECT_FALSE(programa_->CalculaEdificioObjeto());
  EXPECT_FALSE(existe("llamadas.txt"));
  EXPECT_EQ(cuenta("D3 rr otra.dat"), 1);
}

// Language 2 selects the regional calculation. The calls carry the Kwelt tables, the reference
// gets no code, the zone summaries are not kept under the project's names, and btnGrabarDiscos
// stays off.
TEST_F(CalculoTest, CalculoRegionalConSusTablasSinCodigoNiZonasDeReferencia) {
  prepara(0, 2);
  // This value does not reach the programs: the expected calls still carry D3.
  programa_->edificio->PonPropiedad("Zona", "E1");
  guion("Zembra.1.guion", kMotorBien);
  guion("Falmet.guion", kGeneradorBien);
  guion("Zembra.2.guion", kMotorReferencia);
  ASSERT_TRUE(programa_->CalculaEdificioObjeto());
  EXPECT_EQ(llamadas(), (Llamadas{{"Zembra", "newBDL.inp", "zonaD3.bin", "D3", "rr", "Tablas(Kwelt).dat"},
                                  {"Falmet", "newbdl.inp2", "NewBDLO.tbl", "newBDL.REF", "D3", "Tablas(Kwelt).dat"},
                                  {"Zembra", "newBDL.ref", "zonaD3.bin", "D3", "rr", "Tablas(Kwelt).dat"}}));
  // Only the object's run writes a table, so this file holds that run's text although it bears the
  // reference's name.
  EXPECT_EQ(lee(dir_ + "resultados/CasaR.tbl"), "tabla\n");
  EXPECT_EQ(lee(dir_ + "resultados/CasaR.res"), "resultados de la referencia\n");
  EXPECT_TRUE(existe("resultados/CasaO.cl"));
  EXPECT_FALSE(existe("resultados/CasaR.cl"));
  EXPECT_FALSE(existe("temporal/CasaORCC.bin"));
  EXPECT_FALSE(existe("temporal/CasaRRCC.bin"));
  EXPECT_FALSE(v.DameHabilitado("btnGrabarDiscos"));
}

TEST_F(CalculoTest, CalculoSoloDelObjetoDeUnModeloMalDefinido) {
  prepara(4, 0);
  // With a script in place, a missing llamadas.txt means the refusal came first. The two
  // description files are written all the same.
  guion("Zembra.guion", kMotorBien);
  // Batch mode makes no difference here: the ill-defined model is not calculated.
  EXPECT_FALSE(programa_->CalculaSoloEdificioObjeto());
  EXPECT_EQ(cuenta("El Edificio Casa no está bien definido"), 1);
  EXPECT_FALSE(existe("llamadas.txt"));
  EXPECT_TRUE(existe("datos/NewBDL.inp"));
  EXPECT_TRUE(existe("datos/NewBDL.inp2"));
}

// A record that cannot be written (a folder in its place) is said once for the run,
// naming the file and why, although each building's run stamps it.
TEST_F(CalculoTest, UnRegistroQueNoSePuedeEscribirSeDiceUnaVez) {
  prepara(4, 0);
  guion("Zembra.1.guion", kMotorBien);
  guion("Falmet.guion", kGeneradorBien);
  guion("Zembra.2.guion", kMotorReferencia);
  const std::string sello = programa_->RutaSello();
  // A folder with something in it cannot be opened as a file, nor deleted by a plain remove.
  fs::create_directories(sello + "/ocupado");
  // Failing to write the record does not make the calculation fail.
  ASSERT_TRUE(programa_->CalculaEdificioObjeto());
  const std::string dicho = "No se ha podido escribir el registro del cálculo " + sello + ": ";
  EXPECT_EQ(cuenta(dicho), 1);
  // Looks only at messages that begin with the prefix, and asks for more than two characters after
  // it, so that the cause is really there.
  for (const auto& m : sumidero_->mensajes)
    if (m.texto.rfind(dicho, 0) == 0) EXPECT_GT(m.texto.size(), dicho.size() + 2) << "no cause: " << m.texto;
}

TEST_F(CalculoTest, UnResultadoQueNoSePuedeCopiarHaceFallarElCalculo) {
  prepara(0, 0);
  // The engine ends well but leaves no results file: an earlier project's kept results
  // must not stay under this project's name with a fresh code.
  guion("Zembra.guion", "escribe temporal/Error.log Sin resultados\n");
  // Planted under this project's own name, so a failed copy that left it alone would pass for a
  // new result.
  std::ofstream(dir_ + "resultados/CasaO.res") << "resultados antiguos";
  EXPECT_FALSE(programa_->CalculaEdificioObjeto());
  EXPECT_FALSE(existe("resultados/CasaO.res"));
  EXPECT_FALSE(existe("resultados/CasaO.cl"));
}

// Another program calculating in these folders (a calculation without a project, whose
// files lie in the folders themselves; its lock held by another open file) refuses the
// calculate button and the batch at once: nothing is started, deleted or written. A
// calculation this process already holds (the driver around the button) joins it, and
// the lock goes with the calculation.
TEST_F(CalculoTest, UnCalculoEnLasMismasCarpetasRechazaElCalculo) {
  prepara(0, 0);
  guion("Zembra.1.guion", kMotorBien);
  guion("Falmet.guion", kGeneradorBien);
  guion("Zembra.2.guion", kMotorReferencia);
  // Files that a calculation would delete or overwrite; their text shows whether one was touched.
  const char* const ajenos[] = {"resultados/CasaO.res", "resultados/CasaR.res", "resultados/newbdl.res",
                                "temporal/Casa.log", "datos/NewBDL.inp"};
  for (const char* f : ajenos) std::ofstream(dir_ + f) << "del otro calculo";
  // Of the paths returned, the one at index 2 lies in the temporary folder.
  const std::string temporal = CerrojoCalculo::RutasProyecto("")[2];
  ASSERT_EQ(temporal, dir_ + "temporal/Calculo.lck");
  {
    CerrojoFichero otro;
    // This object plays the other program: it opens the lock file on its own, so it conflicts even
    // inside the same process.
    ASSERT_TRUE(otro.Toma(temporal));
    programa_->btnCalcularClick();
    programa_->CalculaCertificacionLote();
    EXPECT_FALSE(programa_->Resultado().Vigente());
    // One refusal comes from the button and one from the batch. The same count at the end of the
    // test shows that the later click was not refused.
    EXPECT_EQ(cuenta("calculando otro proyecto"), 2);
    EXPECT_FALSE(existe("llamadas.txt"));
    for (const char* f : ajenos) EXPECT_EQ(lee(dir_ + f), "del otro calculo") << f;
  }
  {
    // Here the process itself holds the lock, so the click joins it and runs to the end: engine,
    // generator and engine make 3 calls.
    const CerrojoCalculo propio(Directorios::DameInstancia()->DameProyecto());
    ASSERT_TRUE(propio.Tomado());
    programa_->btnCalcularClick();
    EXPECT_EQ(llamadas().size(), 3u);
    CerrojoFichero otro;
    // The click is over, but propio is still alive and keeps the lock until its scope ends.
    EXPECT_FALSE(otro.Toma(temporal)) << "held until the driver is done";
  }
  CerrojoFichero despues;
  EXPECT_TRUE(despues.Toma(temporal));
  EXPECT_EQ(cuenta("calculando otro proyecto"), 2);
}

// A project's work files are guarded where they lie, in its own folders: another program
// calculating the same project (its lock held by another open file) refuses this one,
// naming it; another project of that name goes on at once.
TEST_F(CalculoTest, UnProyectoSeCalculaUnaVezYOtroDelMismoNombreALaVez) {
  prepara(0, 0, false);
  const std::string a = dir_ + "a/Casa.cte", b = dir_ + "b/Casa.cte";
  const std::vector<std::string> deA = CerrojoCalculo::RutasProyecto(a), deB = CerrojoCalculo::RutasProyecto(b);
  ASSERT_EQ(deA.size(), 4u);
  for (size_t i = 0; i < deA.size(); ++i) {
    EXPECT_NE(deA[i], deB[i]);
    // CarpetaProyecto returns a name with a separator at the end; parent_path takes that off,
    // which leaves the bare folder name to compare with.
    EXPECT_EQ(fs::path(deA[i]).parent_path().filename(), fs::path(Directorios::CarpetaProyecto(a)).parent_path());
  }
  EXPECT_EQ(fs::path(deA[0]).parent_path().parent_path(), fs::path(dir_ + "datos"));
  EXPECT_EQ(fs::path(deA[2]).parent_path().parent_path(), fs::path(dir_ + "temporal"));
  // Holding just one of the four locks is enough to refuse the project, so each is tried alone;
  // otro lets go at the end of each round.
  for (const std::string& ruta : deA) {
    SCOPED_TRACE(ruta);
    fs::create_directories(fs::path(ruta).parent_path());
    CerrojoFichero otro;
    ASSERT_TRUE(otro.Toma(ruta));
    const CerrojoCalculo mismo(a);
    EXPECT_FALSE(mismo.Tomado());
    EXPECT_NE(mismo.Motivo().find("calculando este mismo proyecto (" + a + ", cerrojo " + ruta + ")"), std::string::npos)
        << mismo.Motivo();
    // Project b has the same file name in another folder, and its locks can be taken while one of
    // a's is held.
    const CerrojoCalculo gemelo(b);
    EXPECT_TRUE(gemelo.Tomado()) << gemelo.Motivo();
  }
  // Nothing of a project goes into the folders every project shares.
  for (const char* carpeta : {"datos", "resultados", "temporal"})
    EXPECT_FALSE(existe(std::string(carpeta) + "/Calculo.lck"));
}

// A temporary folder that cannot be written (a HOME the user may not write, here a file
// where the folder should be) is named as such, never taken for another calculation.
TEST_F(CalculoTest, UnaCarpetaQueNoSePuedeEscribirSeNombra) {
  // The temporary, results and data folders each hold work files of the calculation.
  const std::pair<const char*, const char*> casos[] = {
      {"temporal", "temporal"}, {"resultados", "de resultados"}, {"datos", "de datos"}};
  for (const auto& [carpeta, cual] : casos) {
    SCOPED_TRACE(carpeta);
    // Rebuilds the whole installation, which also undoes the plain file that the previous round
    // left in place of a folder.
    prepara(0, 0);
    guion("Zembra.1.guion", kMotorBien);
    fs::remove_all(dir_ + carpeta);
    // Nothing can be created below a plain file, even by a user whom folder permissions would not
    // stop.
    std::ofstream(dir_ + carpeta) << "no es una carpeta";
    sumidero_->limpia();
    programa_->btnCalcularClick();
    EXPECT_EQ(cuenta("calculando otro proyecto"), 0);
    EXPECT_EQ(cuenta("No se puede escribir el fichero " + dir_ + carpeta + "/Calculo.lck"), 1);
    EXPECT_EQ(cuenta(std::string("La carpeta ") + cual + " de la instalación ha de poder escribirse"), 1);
    // The folder problem is found before the engine is started.
    EXPECT_TRUE(llamadas().empty());
  }
}

TEST_F(CalculoTest, HabilitaResultadosPorEdicionEIdioma) {
  struct Caso {
    int edicion, idioma;
    bool pdf, discos;
  };
  // The two flags are the states expected of btnPDF and btnGrabarDiscos once a calculation stands:
  // edition 8 leaves the first off, and language 2 the second.
  for (const Caso& c : {Caso{0, 0, true, true}, Caso{8, 0, false, true}, Caso{0, 2, true, false}}) {
    // Labels the case in a failure: 80 is edition 8 with language 0, and 2 is edition 0 with
    // language 2.
    SCOPED_TRACE(c.edicion * 10 + c.idioma);
    prepara(c.edicion, c.idioma, false);
    // No calculation stands yet: the demand-limitation report is not offered.
    programa_->HabilitaResultados(true);
    if (c.edicion == 0) EXPECT_FALSE(v.DameHabilitado("btnPDF"));
    // A calculation recorded and standing, as the calculate button leaves it.
    std::ofstream(Directorios::DameInstancia()->DameRutaTemporalProyecto(programa_->nombreProyecto + ".log")) << "CUMPLE";
    // The log has to be in place before the record is stamped, and the calculation is marked as
    // standing after that.
    programa_->SellaResultados();
    programa_->MarcaCalculado();
    // Both are turned off again, so that the next call alone decides their state and nothing
    // remains from the first.
    v.PonHabilitado("btnPDF", false);
    v.PonHabilitado("btnGrabarDiscos", false);
    programa_->HabilitaResultados(true);
    EXPECT_TRUE(v.DameHabilitado("btnResultados"));
    EXPECT_EQ(v.DameHabilitado("btnPDF"), c.pdf);
    EXPECT_EQ(v.DameHabilitado("btnGrabarDiscos"), c.discos);
  }
}

TEST_F(CalculoTest, ElProgramaDeCertificacionExteriorSoloDesdeSuInstalacion) {
  prepara(4, 0, false);
  programa_->btnBrimselClick();
  EXPECT_EQ(cuenta("Brimsel.exe no está instalado"), 1);
}

// ---- Results loading.

class ResultadosDoble : public ResultadosTarvo {
 public:
  // Keeps a reference to the factory's vector, which therefore has to outlive this object.
  explicit ResultadosDoble(std::vector<std::string>& registro) : registro_(registro) {}
  bool LeeResultados(const std::string& o, const std::string& r, const std::string& p) override {
    // The names are logged in the order object, reference, project, so that a swap shows in the
    // comparison.
    registro_.push_back("LeeResultados " + o + " " + r + " " + p);
    return leer;
  }
  bool LeeResultadosObjeto(const std::string& o, const std::string& p) override {
    registro_.push_back("LeeResultadosObjeto " + o + " " + p);
    return leer;
  }
  bool LeeResultadosReferencia(const std::string& r, const std::string& p) override {
    registro_.push_back("LeeResultadosReferencia " + r + " " + p);
    return leer;
  }
  bool leer = true;

 private:
  std::vector<std::string>& registro_;
};

class VistaDoble : public AccesoVistaResultadosTarvo {
 public:
  explicit VistaDoble(std::vector<std::string>& registro) : registro_(registro) {}
  bool LeeCumplimiento(const std::string& p, std::vector<std::string>&, std::vector<std::string>&, bool) override {
    // The answer depends only on whether the project's log exists, so a test steers it by deleting
    // that file. The two lists are left untouched.
    return fs::exists(Directorios::DameInstancia()->DameRutaTemporalProyecto(p + ".log"));
  }
  void RellenaTablaEspacios(const std::vector<std::string>&, const std::vector<std::string>&) override {
    registro_.push_back("RellenaTablaEspacios");
  }
  void RellenaTablaEspaciosB(const std::vector<std::string>&, const std::vector<std::string>&) override {
    registro_.push_back("RellenaTablaEspaciosB");
  }
  void OcultaGraficos() override { registro_.push_back("OcultaGraficos"); }
  void OcultaGraficosEspacio() override { registro_.push_back("OcultaGraficosEspacio"); }

 private:
  std::vector<std::string>& registro_;
};

class VistaTBDoble : public VistaResultadosTB {
 public:
  VistaTBDoble(std::vector<std::string>& registro, bool resultado) : registro_(registro), resultado_(resultado) {}
  // A null pointer gets a text of its own, so a rating made without loaded results would show in
  // the log.
  void PonResultadosDemanda(ResultadosTarvo* r) override { registro_.push_back(r ? "PonResultadosDemanda" : "PonResultadosDemanda sin resultados"); }
  bool CalculaResidencial(const std::string& p) override {
    registro_.push_back("CalculaResidencial " + p);
    return resultado_;
  }
  bool CalculaTerciario(const std::string& p) override {
    registro_.push_back("CalculaTerciario " + p);
    return resultado_;
  }

 private:
  std::vector<std::string>& registro_;
  bool resultado_;
};

class FabricaDoble : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override {
    auto r = std::make_unique<ResultadosDoble>(registro);
    r->leer = leer;
    return r;
  }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo&) override {
    return std::make_unique<VistaDoble>(registro);
  }
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override {
    return std::make_unique<VistaTBDoble>(registro, calificado);
  }
  // Shared by the objects this factory makes, so the order of calls between reader and views can
  // be checked.
  std::vector<std::string> registro;
  // Copied into each object when it is created: a change reaches only the ones made afterwards.
  bool leer = true, calificado = true;
};

class CargaTest : public CalculoTest {
 protected:
  void TearDown() override {
    // The factory is withdrawn first, and then the base TearDown destroys the program; fabrica_
    // and its vector are members and still exist at that point.
    subsistemas::PonFabricaResultados(nullptr);
    CalculoTest::TearDown();
  }
  // A whole calculation by the stand-ins, then the factory in place.
  void calcula(int edicion, int idioma) {
    prepara(edicion, idioma);
    guion("Zembra.1.guion", kMotorBien);
    guion("Falmet.guion", kGeneradorBien);
    guion("Zembra.2.guion", kMotorReferencia);
    ASSERT_TRUE(programa_->CalculaEdificioObjeto());
    // Put in place after the calculation, so the log holds only what the loading does.
    subsistemas::PonFabricaResultados(&fabrica_);
    // Turned off, so that an enabled results button afterwards is the work of the loading.
    programa_->HabilitaResultados(false);
    // Forgets the cursor changes, blank views and emptied trees of the calculation, because the
    // tests compare exact counts.
    v.cursores.clear();
    v.blancas = 0;
    v.arbolesVaciados.clear();
  }
  FabricaDoble fabrica_;
};

TEST_F(CargaTest, ResultadosVerificadosEnLaEdicionDeLimitacion) {
  calcula(0, 0);
  ASSERT_TRUE(programa_->CargaResultadosTarvo());
  EXPECT_EQ(fabrica_.registro, (std::vector<std::string>{"LeeResultados CasaO CasaR Casa", "RellenaTablaEspacios"}));
  EXPECT_TRUE(v.DameHabilitado("btnResultados"));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Calculado"));
  EXPECT_EQ(v.blancas, 1);
  EXPECT_EQ(v.arbolesVaciados, (std::vector<std::string>{"tvResultadosTarvo"}));
  EXPECT_EQ(v.cursores, (std::vector<bool>{true, false}));

  // One byte of the kept results changed: still read, no longer valid.
  {
    std::string res = lee(dir_ + "resultados/CasaO.res");
    // The first letter goes from r to R and the length stays the same, so only a check of the
    // contents can notice it.
    res[0] = 'R';
    std::ofstream(dir_ + "resultados/CasaO.res", std::ios::binary) << res;
  }
  fabrica_.registro.clear();
  EXPECT_FALSE(programa_->CargaResultadosTarvo());
  EXPECT_EQ(fabrica_.registro.front(), "LeeResultados CasaO CasaR Casa");
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
}

TEST_F(CargaTest, UnaDescripcionCambiadaOUnCodigoPerdidoInvalidanLosResultados) {
  calcula(0, 0);
  {
    // A line added inside the description's data part.
    std::ifstream f(dir_ + "datos/NewBDL.inp", std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    std::string texto = t.str();
    const size_t fin = texto.find("$      Fin del Fichero de Datos");
    // An insert at npos would throw, so a missing end mark stops the test here with a plain
    // failure.
    ASSERT_NE(fin, std::string::npos);
    texto.insert(fin, "$ otra planta\r\n");
    std::ofstream(dir_ + "datos/NewBDL.inp", std::ios::binary) << texto;
  }
  EXPECT_FALSE(programa_->CargaResultadosTarvo());

  // Calculates again from an empty installation, so that the lost code is the only thing wrong
  // this time.
  calcula(0, 0);
  fs::remove(dir_ + "resultados/CasaR.cl");
  EXPECT_FALSE(programa_->CargaResultadosTarvo());
}

TEST_F(CargaTest, SinLaReferenciaNoSeCargaNada) {
  calcula(0, 0);
  fs::remove(dir_ + "resultados/CasaR.res");
  EXPECT_FALSE(programa_->CargaResultadosTarvo());
  // An empty log shows that the missing file was noticed before any reader was called.
  EXPECT_TRUE(fabrica_.registro.empty());
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
}

TEST_F(CargaTest, SinElRegistroDelCalculoSeOcultanLosGraficos) {
  calcula(0, 2);
  // Makes LeeCumplimiento of the view double return false; the results are still read, but the
  // charts are hidden instead of the table being filled.
  fs::remove(dir_ + "temporal/Casa.log");
  EXPECT_TRUE(programa_->CargaResultadosTarvo()) << "the regional reference carries no code";
  EXPECT_EQ(fabrica_.registro, (std::vector<std::string>{"LeeResultados CasaO CasaR Casa", "OcultaGraficosEspacio"}));
}

// The editions that show the demand-limitation results verify them and enable them.
TEST_F(CargaTest, EstadoTrasLaCargaSegunLaEdicion) {
  struct Caso {
    int edicion;
    bool validos;
  };
  // The flag is whether btnResultados is enabled after the loading; the loading itself succeeds in
  // all four editions.
  for (const Caso& c : {Caso{1, false}, Caso{8, true}, Caso{4, true}, Caso{9, true}}) {
    SCOPED_TRACE(c.edicion);
    fabrica_.registro.clear();
    calcula(c.edicion, 0);
    // Edition 1 reads them without verifying, and enables nothing.
    EXPECT_TRUE(programa_->CargaResultadosTarvo());
    EXPECT_EQ(v.DameHabilitado("btnResultados"), c.validos);
  }
}

TEST_F(CargaTest, CargasDelObjetoYDeLaReferenciaPorSeparadoYCalificacion) {
  calcula(4, 0);
  EXPECT_TRUE(programa_->CargaResultadosObjetoTarvo());
  EXPECT_TRUE(programa_->CargaResultadosReferenciaTarvo());
  // Each load reads its own half and then fills the table, hence two entries for each.
  EXPECT_EQ(fabrica_.registro, (std::vector<std::string>{"LeeResultadosObjeto CasaO Casa", "RellenaTablaEspacios",
                                                         "LeeResultadosReferencia CasaR Casa",
                                                         "RellenaTablaEspacios"}));
  fabrica_.registro.clear();
  // This value leads to CalculaTerciario, where the other double method would log
  // CalculaResidencial.
  programa_->edificio->PonPropiedad("Tipo edificio", "Terciario");
  EXPECT_TRUE(programa_->CalculaCalificacion("Casa"));
  EXPECT_EQ(fabrica_.registro, (std::vector<std::string>{"PonResultadosDemanda", "CalculaTerciario Casa"}));

  // The next rating fails, which also shows that it asks the factory for a new view.
  fabrica_.calificado = false;
  EXPECT_FALSE(programa_->CalculaCalificacion("Casa"));

  // A damaged object file that carries a code does not load.
  std::ofstream(dir_ + "resultados/CasaO.res", std::ios::app) << "x";
  EXPECT_FALSE(programa_->CargaResultadosObjetoTarvo());
}

}  // namespace

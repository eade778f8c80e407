// The command line, the batch runs and their summary file, the calculate button and the
// certification chain, with the stand-in engine and generator (tests/support/falso) and
// a systems controller that records what the chain asks of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/SelloCalculo.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

const std::string kResumenError =
    "Resumen Resultado Brimsel qyt\r\n-------------------------------\r\n-------------------------------\r\nError\r\n";

const char* const kMotorBien =
    "escribe resultados/newBDL.res resultados del edificio\n"
    "escribe resultados/NewBDL.tbl tabla\n"
    "escribe temporal/ResumenRCC.bin zonas del edificio\n"
    "escribe temporal/newBDL.log CUMPLE\n";
const char* const kMotorReferencia =
    "escribe resultados/newBDL.res resultados de la referencia\n"
    "escribe temporal/ResumenRCC.bin zonas de la referencia\n";
const char* const kGeneradorBien = "escribe datos/newBDL.REF referencia\n";

class SistemasDoble : public ControladorSistemas {
 public:
  void AsignaSistemasAZonas() override { llamadas.push_back("asigna"); }
  void RestauraTrasCalculo() override { llamadas.push_back("restaura"); }
  bool CompruebaSistemaACS() override {
    llamadas.push_back("acs");
    return conACS;
  }
  bool CompruebaAmbitoSistemas() override {
    llamadas.push_back("ambito");
    return true;
  }
  void CreaSistemasAutomaticos(ResultadosTarvo*) override { llamadas.push_back("automaticos"); }
  bool EscribeEntradaSimulador(const std::string& proyecto, ObjetoBase&, int modo,
                               const std::string& directorio) override {
    llamadas.push_back("simulador " + proyecto + " " + std::to_string(modo) + " " + directorio);
    return simuladorBien;
  }
  void CreaSistemasReferencia() override { llamadas.push_back("referencia"); }
  bool EscribeEntradaSimuladorReferencia(const std::string& proyecto, ObjetoBase&, int) override {
    llamadas.push_back("simulador referencia " + proyecto);
    return referenciaBien;
  }
  int cuenta(const std::string& que) const {
    int n = 0;
    for (const auto& l : llamadas) n += l.rfind(que, 0) == 0;
    return n;
  }
  std::vector<std::string> llamadas;
  bool conACS = true, simuladorBien = true, referenciaBien = true;
};

// A rating that always succeeds, for the paths after it.
class VistaCalifica : public VistaResultadosTB {
 public:
  bool CalculaResidencial(const std::string&) override { return true; }
};
class FabricaCalifica : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override { return std::make_unique<ResultadosTarvo>(); }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo&) override { return nullptr; }
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override { return std::make_unique<VistaCalifica>(); }
};

class LoteTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }

  // The installation with the stand-in engine and generator in the executables folder.
  void arranca(int edicion, int idioma = 0) {
    // An edition the program refuses at start is set after a start in edition 0: its
    // commands must still do nothing.
    const bool disponible = ProgramaPrincipal::EdicionDisponible(edicion);
    instala(disponible ? edicion : 0, idioma);
    for (const char* programa : {"Zembra", "Falmet"}) fs::copy_file(PROGRAMA_FALSO, dir_ + programa);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    if (!disponible) Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    sumidero_->limpia();
  }

  // A calculable model without a project file: the element checks are passed over as
  // in a batch run.
  void proyectoCasa() {
    p->rutaProyecto = dir_ + "obra/Casa.cte";
    Directorios::DameInstancia()->PonProyecto(p->rutaProyecto);
    p->nombreProyecto = "Casa";
    p->nombreObjeto = "CasaO";
    p->nombreReferencia = "CasaR";
    p->edificio->PonPropiedad("Localidad", "Albacete");
    p->modoLote = true;
    subsistemas::PonControladorSistemas(&sistemas);
  }

  // A tertiary building's object run checks the model: the example's passes.
  void terciario() {
    // A copy: reading a project makes its backup beside it.
    fs::create_directories(dir_ + "obra");
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", dir_ + "obra/Casa.cte",
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(p->LeeProyecto(dir_ + "obra/Casa.cte", false));
    proyectoCasa();
    p->edificio->PonPropiedad("Tipo edificio", "Terciario");
    sumidero_->limpia();
  }

  void guion(const std::string& programa, const std::string& texto) { std::ofstream(dir_ + programa) << texto; }
  void guionesBien() {
    guion("Zembra.1.guion", kMotorBien);
    guion("Falmet.guion", kGeneradorBien);
    guion("Zembra.2.guion", kMotorReferencia);
  }
  int arranques() const {
    std::istringstream s(lee(dir_ + "llamadas.txt"));
    int n = 0;
    std::string l;
    while (std::getline(s, l)) ++n;
    return n;
  }
  void olvidaArranques() { fs::remove(dir_ + "llamadas.txt"); }
  // What a finished calculation of the project leaves: its results, its run log and
  // the stamp that ties them to the project's file, as the program seals them.
  void calculado() {
    for (const char* f : {"resultados/CasaO.res", "resultados/CasaR.res", "temporal/CasaORCC.bin",
                          "temporal/CasaRRCC.bin"})
      std::ofstream(en(f)) << "x";
    std::ofstream(en("temporal/Casa.log")) << "CUMPLE";
    fs::create_directories(dir_ + "obra");
    if (!fs::exists(p->rutaProyecto)) std::ofstream(p->rutaProyecto) << "proyecto";
    ASSERT_TRUE(p->SellaResultados());
    ASSERT_TRUE(fs::exists(en("resultados/Casa.sello")));
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
  }
  // A file of the installation; the project's own ("resultados/Casa…", "temporal/Casa…")
  // in the project's folder there.
  std::string en(const std::string& f) const {
    Directorios* d = Directorios::DameInstancia();
    if (f.rfind("resultados/Casa", 0) == 0) return prueba::enCarpeta(d->DameRutaResultadosProyecto(f.substr(11)));
    if (f.rfind("temporal/Casa", 0) == 0) return prueba::enCarpeta(d->DameRutaTemporalProyecto(f.substr(9)));
    return dir_ + f;
  }
  bool existe(const std::string& f) const { return fs::exists(en(f)); }

  VentanaDoble v;
  SistemasDoble sistemas;
  std::unique_ptr<ProgramaPrincipal> p;
};

// ---------------------------------------------------------------- command line

TEST(LineaComandos, ArgumentosEntreComillas) {
  struct Caso {
    const char* linea;
    int comillas;
    std::vector<std::string> argumentos;
  } casos[] = {
      {R"("a b.cte" "s.xml" "r.txt")", 6, {"a b.cte", "s.xml", "r.txt"}},
      {R"(fuera "p" entre "" "r" fin)", 6, {"p", "", "r"}},
      {R"("p""s""l""r")", 8, {"p", "s", "l", "r"}},
      {R"(/obra/mi casa.cte)", 0, {}},
      {R"("p" "s)", 3, {"p"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    int comillas = -1;
    EXPECT_EQ(ProgramaPrincipal::ArgumentosEntreComillas(c.linea, comillas), c.argumentos);
    EXPECT_EQ(comillas, c.comillas);
  }
}

// No form of the command line: nothing is opened or calculated; the caller gets the
// usage on standard error and the outcome 2.
TEST_F(LoteTest, CuatroComillasOUnNumeroImparNoHacenNada) {
  arranca(0);
  for (const std::string linea : {R"("p.cte" "r.txt")", R"("p.cte" "s.xml" "r.txt)", R"(")"}) {
    SCOPED_TRACE(linea);
    p->resultadoLote = -1;
    testing::internal::CaptureStderr();
    p->ProcesaLineaComandos(linea);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(error.rfind("uso: Brimsel_Qyt [PROYECTO]\n", 0), 0u) << error;
    EXPECT_FALSE(p->modoLote);
    EXPECT_EQ(p->resultadoLote, 2);
    EXPECT_EQ(p->rutaProyecto, "Defecto");
    EXPECT_TRUE(sumidero_->mensajes.empty());
    EXPECT_FALSE(existe("r.txt"));
  }
}

TEST_F(LoteTest, SinComillasLaLineaEnteraEsElProyecto) {
  arranca(0);
  const std::string ruta = dir_ + "mi obra/vivienda nueva.cte";
  fs::create_directories(dir_ + "mi obra");
  fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
  p->ProcesaLineaComandos(ruta);
  EXPECT_EQ(p->rutaProyecto, ruta);
  EXPECT_FALSE(p->modoLote);
  EXPECT_EQ(p->resultadoLote, -1) << "an open is no batch";
  p->ProcesaLineaComandos("\"" + ruta + "\"");
  EXPECT_EQ(p->rutaProyecto, ruta);
}

// ---------------------------------------------------------------- batch runs

TEST_F(LoteTest, TresArgumentosEnLaEdicionDeLimitacionAbrenYResumenError) {
  arranca(0);
  const std::string ruta = dir_ + "obra/vivienda.cte";
  fs::create_directories(dir_ + "obra");
  fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
  for (const std::string extra : {"", R"( "cuarto" "quinto")"}) {
    SCOPED_TRACE(extra);
    fs::remove(dir_ + "resumen.txt");
    testing::internal::CaptureStderr();
    p->ProcesaLineaComandos("\"" + ruta + "\" \"" + dir_ + "obra/vivienda.xml\" \"" + dir_ + "resumen.txt\"" + extra);
    // The caller is told why the summary says "Error".
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("no ha dado resultados: la línea de órdenes solo calcula la certificación"),
              std::string::npos)
        << error;
    EXPECT_TRUE(p->modoLote);
    EXPECT_EQ(p->rutaProyecto, ruta);
    EXPECT_EQ(lee(dir_ + "resumen.txt"), kResumenError);
    EXPECT_EQ(p->resultadoLote, 1);
    EXPECT_FALSE(existe("llamadas.txt")) << "nothing is calculated in this edition";
  }
  EXPECT_TRUE(existe("obra/vivienda.BAK"));
}

TEST_F(LoteTest, ProyectoQueNoSeLeeNoSeCalcula) {
  arranca(4);
  subsistemas::PonControladorSistemas(&sistemas);
  // The example cut inside its second floor.
  std::string texto = lee(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte");
  texto.erase(texto.find("\"P02\" = FLOOR") + 20);
  std::ofstream(dir_ + "roto.cte", std::ios::binary) << texto;
  for (const std::string& proyecto : {dir_ + "roto.cte", dir_ + "no existe.cte"}) {
    SCOPED_TRACE(proyecto);
    testing::internal::CaptureStderr();
    p->CalculoLote(proyecto, dir_ + "s.xml", dir_ + "resumen.txt");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("no ha dado resultados: no se ha podido leer el proyecto " + proyecto), std::string::npos)
        << error;
    EXPECT_EQ(lee(dir_ + "resumen.txt"), kResumenError);
    EXPECT_EQ(p->resultadoLote, 1);
    EXPECT_TRUE(sistemas.llamadas.empty()) << "no chain on a partial model";
    EXPECT_FALSE(existe("llamadas.txt"));
  }
}

TEST_F(LoteTest, LocalidadDelCatalogoSustituyeLaDelProyectoYOtraSeRechaza) {
  arranca(0);
  const std::string ruta = dir_ + "obra/vivienda.cte";
  fs::create_directories(dir_ + "obra");
  fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
  // The old spelling names the catalogue's "Almería" (Windows-1252 in the model).
  p->CalculoLoteLocalidad(ruta, "", "Almeria", dir_ + "resumen.txt");
  std::string localidad, zona;
  p->edificio->DamePropiedad("Localidad", localidad);
  p->edificio->DamePropiedad("Zona", zona);
  EXPECT_EQ(localidad, "Almer\xED" "a");
  EXPECT_EQ(zona, "A4") << "the example's own locality is in D3";
  EXPECT_EQ(cuenta("no está en el catálogo"), 0);

  sumidero_->limpia();
  p->CalculoLoteLocalidad(ruta, "", "Atlantida", dir_ + "resumen.txt");
  EXPECT_EQ(cuenta("La localidad \"Atlantida\" no está en el catálogo de localidades"), 1);
  p->edificio->DamePropiedad("Localidad", localidad);
  EXPECT_NE(localidad, "Atlantida");
  EXPECT_EQ(lee(dir_ + "resumen.txt"), kResumenError);
}

TEST_F(LoteTest, ResumenQueNoSePuedeCrearNoEscribeNada) {
  arranca(0);
  p->CalculoLote(dir_ + "no existe.cte", "", dir_ + "no hay carpeta/resumen.txt");
  EXPECT_FALSE(existe("no hay carpeta"));
  EXPECT_EQ(p->resultadoLote, 1);
}

// A chain that fails must not leave the rating of results loaded at the open to be
// summed up as this calculation's.
TEST_F(LoteTest, CadenaFallidaEnLoteNoDejaResultadosValidos) {
  arranca(4);
  proyectoCasa();
  sistemas.simuladorBien = false;
  guionesBien();
  v.PonHabilitado("btnResultados", true);
  p->CalculaCertificacionLote();
  EXPECT_FALSE(p->CalificacionVigente());
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
  EXPECT_FALSE(v.DameHabilitado("btnPDF"));
  EXPECT_FALSE(v.DamePulsado("btnCalcular"));
}

// The preprocessor edition prints the certification report after every batch run: a run
// whose systems step failed must not leave the earlier project's rating to be printed.
TEST_F(LoteTest, PasoDeSistemasFallidoNoDejaCalificacionQueImprimir) {
  arranca(9);
  proyectoCasa();
  FabricaCalifica fabrica;
  subsistemas::PonFabricaResultados(&fabrica);
  guionesBien();
  calculado();
  p->CalculaCertificacionLote();
  ASSERT_TRUE(p->CalificacionVigente());

  sistemas.conACS = false;
  p->CalculaCertificacionLote();
  EXPECT_FALSE(p->CalificacionVigente());
  sumidero_->limpia();
  p->InformeCertificacion();
  EXPECT_EQ(cuenta("Debe volver a calcular"), 1);
  EXPECT_FALSE(prueba::hayEn(dir_ + "documentos", "CasaBRM.pdf"));
}

// ---------------------------------------------------------------- certification chain

TEST_F(LoteTest, ProyectoCalculadoSinCambiosNoArrancaElMotorPeroSiElSimulador) {
  arranca(4);
  proyectoCasa();
  calculado();
  ASSERT_TRUE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 0);
  EXPECT_EQ(sistemas.cuenta("simulador Casa 0 " + dir_ + "obra/"), 1);
  EXPECT_EQ(p->directorioProyecto, dir_ + "obra/");
  EXPECT_EQ(sistemas.cuenta("restaura"), 1) << "once the calculation ends";

  // Without the reference's kept results the next calculation is stale.
  sistemas.llamadas.clear();
  fs::remove(en("resultados/CasaR.res"));
  guionesBien();
  std::ofstream(en("resultados/CasaObj.res")) << "informe anterior";
  ASSERT_TRUE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 3) << "engine, generator, engine on the reference";
  EXPECT_FALSE(existe("resultados/CasaObj.res")) << "the old simulator report goes first";
  EXPECT_EQ(sistemas.cuenta("simulador Casa"), 1);
  EXPECT_EQ(sistemas.cuenta("automaticos"), 1);
}

TEST_F(LoteTest, CambiosOFicheroDeZonasQueFaltaRecalculan) {
  arranca(4);
  proyectoCasa();
  struct Caso {
    const char* que;
    std::function<void()> prepara;
  } casos[] = {
      {"cambios", [] { Cambios::DameInstancia()->PonIndicador("Cambios", true); }},
      {"sin zonas de la referencia", [this] { fs::remove(en("temporal/CasaRRCC.bin")); }},
      {"sin registro del calculo", [this] { p->BorraSello(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    calculado();
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
    c.prepara();
    olvidaArranques();
    guionesBien();
    EXPECT_TRUE(p->CalculaSiNecesario("Casa"));
    EXPECT_EQ(arranques(), 3);
  }
  // The record alone says whether the kept results are the project's: the change
  // tracker's "Calculado" (read from the file's "CAMBIO") neither forces nor allows a reuse.
  calculado();
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  Cambios::DameInstancia()->PonIndicador("Calculado", false);
  olvidaArranques();
  EXPECT_TRUE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 0);
}

TEST_F(LoteTest, ComprobacionesDeSistemasYMotorFallidoTerminanLaCadena) {
  arranca(4);
  proyectoCasa();
  sistemas.conACS = false;
  EXPECT_FALSE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 0);
  EXPECT_EQ(sistemas.llamadas, (std::vector<std::string>{"asigna", "acs", "restaura"}));

  // A tertiary building needs no hot-water system; its failed engine run ends the chain.
  sistemas.conACS = false;
  sistemas.llamadas.clear();
  terciario();
  guion("Zembra.guion", "codigo 3\n");
  EXPECT_FALSE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 1);
  EXPECT_EQ(sistemas.cuenta("acs"), 0);
  EXPECT_EQ(sistemas.cuenta("simulador"), 0);
  EXPECT_EQ(sistemas.cuenta("restaura"), 1);

  // Without a systems controller there is no chain.
  subsistemas::PonControladorSistemas(nullptr);
  sumidero_->limpia();
  EXPECT_FALSE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(cuenta("no está disponible"), 1);
}

// A tertiary building is rated against its reference: a failed reference run or
// reference simulation fails the calculation and marks nothing calculated.
TEST_F(LoteTest, TerciarioConReferenciaFallidaNoQuedaCalculado) {
  arranca(4);
  terciario();
  guion("Zembra.1.guion", kMotorBien);
  guion("Falmet.guion", "codigo 3\n");
  std::ofstream(en("resultados/CasaRef.res")) << "informe anterior";
  EXPECT_FALSE(p->CalculaSiNecesario("Casa"));
  EXPECT_EQ(arranques(), 2) << "the object's engine run, then the generator";
  EXPECT_EQ(sistemas.cuenta("simulador Casa"), 1);
  EXPECT_EQ(sistemas.cuenta("simulador referencia"), 0) << "the reference report is not renewed";
  EXPECT_EQ(sistemas.cuenta("referencia"), 0);
  EXPECT_FALSE(existe("resultados/CasaRef.res"));
  EXPECT_EQ(sistemas.cuenta("automaticos"), 0) << "residential buildings only";
  EXPECT_EQ(sistemas.cuenta("restaura"), 1);

  // Unchanged and calculated: no engine, both simulators; the reference simulator's
  // failure decides the calculation.
  for (bool referenciaBien : {false, true}) {
    calculado();
    sistemas.llamadas.clear();
    sistemas.referenciaBien = referenciaBien;
    olvidaArranques();
    EXPECT_EQ(p->CalculaSiNecesario("Casa"), referenciaBien);
    EXPECT_EQ(arranques(), 0);
    EXPECT_EQ(sistemas.cuenta("simulador Casa"), 1);
    EXPECT_EQ(sistemas.cuenta("simulador referencia Casa"), 1);
    EXPECT_EQ(sistemas.cuenta("restaura"), 1);
  }
}

// A calculation clears the change flags of staleness; the edits still count as unsaved.
TEST_F(LoteTest, TrasCalcularCerrarSigueProponiendoGuardar) {
  arranca(4);
  proyectoCasa();
  FabricaCalifica fabrica;
  subsistemas::PonFabricaResultados(&fabrica);
  guionesBien();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  calculado();
  p->CalculaCertificacionLote();
  EXPECT_TRUE(p->CalificacionVigente());
  EXPECT_TRUE(v.DameHabilitado("btnPDF"));
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  sumidero_->limpia();
  sumidero_->respuestas.push_back(mensajes::Respuesta::Cancelar);
  EXPECT_FALSE(p->FormClose());
  EXPECT_EQ(cuenta("Desea guardar los cambios?"), 1);
}

// ---------------------------------------------------------------- calculate button

TEST_F(LoteTest, BotonCalcularPorEdicion) {
  struct Caso {
    int edicion, idioma;
    int arranques;
    bool borraResultados;
  } casos[] = {
      {0, 0, 3, true}, {8, 0, 3, true}, {0, 1, 0, true}, {7, 0, 0, false}, {10, 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
    p.reset();
    sumidero_.reset();
    liberaTodo();
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "temporal");
    sumidero_ = std::make_unique<mensajes::SumideroGrabador>();
    v = VentanaDoble();
    arranca(c.edicion, c.idioma);
    proyectoCasa();
    std::ofstream(en("resultados/CasaO.res")) << "anterior";
    std::ofstream(en("temporal/Casa.log")) << "anterior";
    guionesBien();
    p->btnCalcularClick();
    EXPECT_EQ(arranques(), c.arranques);
    EXPECT_FALSE(existe("temporal/Casa.log") && lee(en("temporal/Casa.log")) == "anterior");
    EXPECT_EQ(existe("resultados/CasaO.res") && lee(en("resultados/CasaO.res")) == "anterior",
              !c.borraResultados);
    EXPECT_TRUE(fs::is_directory(dir_ + "temporal"));
    EXPECT_FALSE(v.DamePulsado("btnCalcular"));
    ASSERT_GE(v.cursores.size(), 2u);
    EXPECT_FALSE(v.cursores.back());
    if (c.arranques) {
      EXPECT_TRUE(existe("resultados/CasaO.cl"));
      EXPECT_GE(v.blancas, 1);
    }
  }
}

}  // namespace

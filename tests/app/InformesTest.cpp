// The PDF command: which report each edition builds and when it refuses, the compliance
// report of the bundled example over loaded results (read back with pdftotext), and the
// additional-capacities report paged by special wall.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "VentanaDoble.h"
#include "app/CodigosResultados.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/InformesCalculo.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "core/SelloCalculo.h"
#include "reports/DocumentoPDFTarvo.h"
#include "core/HijosObjeto.h"
#include "model/Edificio.h"
#include "model/Ventana.h"

namespace fs = std::filesystem;

namespace {

const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte";
const std::string kResultados = std::string(SUITE_SOURCE_DIR) + "/tests/results/fixtures/";

using prueba::lee;

// The building's thermal-bridge set as the report reads it: each real property answers
// a value of its own, so a row shows which key it read.
class PuentesFalsos : public ObjetoBase {
 public:
  PuentesFalsos() : ObjetoBase("Puentes") {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, float& v) override {
    static const std::map<std::string, float> valores = {
        {"For trans", 0.11f},    {"For efe", 0.61f},    {"EsqEnt trans", 0.12f}, {"EsqEnt efe", 0.62f},
        {"EsqSal trans", 0.13f}, {"EsqSal efe", 0.63f}, {"CEsqSal trans", 0.14f}, {"CEsqSal efe", 0.64f},
        {"CHue trans", 0.15f},   {"CHue efe", 0.65f},   {"CEsqEnt trans", 0.16f}, {"CEsqEnt efe", 0.66f},
        {"CPil trans", 0.17f},   {"CPil efe", 0.67f},   {"UniSol trans", 0.18f}, {"UniSol efe", 0.68f},
        {"UniVer trans", 1.99f}, {"UniVer efe", 0.99f}};
    auto it = valores.find(p);
    if (it != valores.end()) v = it->second;
  }
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& l) override { l.push_back("Pilar"); }
};

struct InformesFalsos : InformesEdicion {
  std::vector<std::string> llamadas;
  void InformeDemanda() override { llamadas.push_back("demanda"); }
  void InformeCargasPunta() override { llamadas.push_back("punta"); }
};

struct GuardadoFalso : ComandosProyecto {
  std::vector<std::string>* orden;
  explicit GuardadoFalso(std::vector<std::string>* o) : orden(o) {}
  bool Guarda() override {
    orden->push_back("guarda");
    return false;  // the report follows whatever the save did
  }
};

// Two special walls that write their headings as the catalogue does.
struct MurosFalsos : MurosEspecialesInforme {
  int n = 2;
  std::vector<std::string>* orden;
  explicit MurosFalsos(std::vector<std::string>* o) : orden(o) {}
  int NumeroHijos() override { return n; }
  void DameDescripcionElemento(DocumentoPDFTarvo& d, int i) override { bloque(d, "Descripción del Elemento", i); }
  void DameInformeDetallado(DocumentoPDFTarvo& d, int i) override { bloque(d, "Informe Detallado", i); }
  void DameInformeResumido(DocumentoPDFTarvo& d, int i) override { bloque(d, "Informe Resumido", i); }
  void bloque(DocumentoPDFTarvo& d, const std::string& titulo, int i) {
    orden->push_back(titulo + " " + std::to_string(i));
    d.EscribeTitulo(titulo, 0);
  }
};

struct CapacidadesFalsas : ListasCapacidades {
  MurosEspecialesInforme* muros = nullptr;
  Contenedor* DameVentilacion() override { return nullptr; }
  void VaciaListas() override {}
  void VaciaAlCerrar() override {}
  void VaciaListaCapa() override {}
  void EscribeCapacidades(std::ostream&) override {}
  MurosEspecialesInforme* DameMurosEspeciales() override { return muros; }
};

class InformesTest : public EntornoPrograma {
 protected:
  void arranca(int edicion, int idioma = 0) {
    // An edition the program refuses at start is set after a start in edition 0: its
    // commands must still do nothing.
    const bool disponible = ProgramaPrincipal::EdicionDisponible(edicion);
    instala(disponible ? edicion : 0, idioma);
    v = VentanaDoble();
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(disponible ? edicion : 0));
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    if (!disponible) Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    p->PonTitulo("vivienda.cte");
    sumidero_->limpia();
  }
  // The example opened, with the results of a small calculation loaded under its names
  // (codes bound to its engine input) and the run log of the temporary folder.
  void conResultados(const std::string& veredicto, const std::string& proyecto = lee(kEjemplo)) {
    // Read from a copy: the reader leaves its backup beside the project.
    fs::create_directories(dir_ + "obra");
    std::ofstream(dir_ + "obra/vivienda.cte", std::ios::binary) << proyecto;
    ASSERT_TRUE(p->LeeProyecto(dir_ + "obra/vivienda.cte", false));
    p->PonTitulo(dir_ + "obra/vivienda.cte");
    p->rutaProyecto = dir_ + "obra/vivienda.cte";
    Directorios* d = Directorios::DameInstancia();
    fs::copy_file(kResultados + "objeto.res", prueba::enCarpeta(d->DameRutaResultadosProyecto(p->nombreObjeto + ".res")));
    fs::copy_file(kResultados + "referencia.res", d->DameRutaResultadosProyecto(p->nombreReferencia + ".res"));
    ASSERT_TRUE(p->EscribeBDL(codigosresultados::RutaDescripcion(), 0));
    ASSERT_TRUE(codigosresultados::EscribeCodigo(p->nombreObjeto));
    ASSERT_TRUE(codigosresultados::EscribeCodigo(p->nombreReferencia));
    std::ofstream(registro(), std::ios::binary)
        << "\"Muro norte\": U = 1.20W/m2K Ulimite = 0.95W/m2K, \"REQUERIMIENTOS M\xCD" "NIMOS\"\r\n"
        << veredicto;
    ASSERT_TRUE(sellocalculo::Escribe(p->RutaSello(), p->rutaProyecto, sellocalculo::Actuales(p->rutaProyecto),
                                      p->RutaRegistroMotor()));
    subsistemas::PonFabricaResultados(&fabrica);
    ASSERT_TRUE(p->CargaResultadosTarvo());
    p->AnotaVeredicto();
    p->MarcaCalculado();
    sumidero_->limpia();
    v.cursores.clear();
  }
  // The project's run log, in its folder of the temporary folder.
  static std::string registro() {
    return prueba::enCarpeta(Directorios::DameInstancia()->DameRutaTemporalProyecto("vivienda.log"));
  }
  void TearDown() override {
    subsistemas::PonInformesEdicion(nullptr);
    subsistemas::PonPuentesTermicos(nullptr);
    subsistemas::PonDescripcionInformes(nullptr);
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  // The report the run writes for itself, in the project's own documents folder.
  static std::string informe(const std::string& sufijo = "") {
    return Directorios::DameInstancia()->DameRutaDocumentosProyecto("vivienda" + sufijo + ".pdf");
  }
  // The positions of the texts in the report's text, in the order given; -1 where absent.
  static std::vector<long> posiciones(const std::string& texto, const std::vector<std::string>& trozos) {
    std::vector<long> v;
    for (const auto& t : trozos) {
      const size_t i = texto.find(t);
      v.push_back(i == std::string::npos ? -1 : static_cast<long>(i));
    }
    return v;
  }

  // What a report is written from, gathered by hand from the model, the folders and the
  // program's value, not through the program.
  DatosInforme datosSinPrograma() const {
    DatosInforme d;
    d.nombreProyecto = "vivienda";
    d.edificio = Edificio::DameInstanciaExistente();
    d.gestorBD = p->gestorBD.get();
    d.directorios = Directorios::DameInstancia();
    d.resultado = &p->Resultado();
    d.resultados = p->DameResultadosTarvo();
    return d;
  }

  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  FabricaResultadosPrograma fabrica;
  PuentesFalsos puentes;
};

TEST_F(InformesTest, InformeDeCumplimientoConSusCapitulosEnOrden) {
  arranca(0);
  conResultados("CUMPLE");
  subsistemas::PonPuentesTermicos(&puentes);
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  v.hayUsuario = false;  // written where a batch run writes it
  p->btnPDFClick();
  ASSERT_TRUE(fs::exists(informe()));
  EXPECT_EQ(v.abiertos, (std::vector<std::string>{informe()}));
  EXPECT_TRUE(v.DameHabilitado("btnGrabarDiscos"));
  EXPECT_EQ(v.cursores, (std::vector<bool>{true, false}));

  // The pages, for a person to look at.
  herramientaspdf::Dibuja(informe(), std::string(SUITE_TEST_WORK_BASE) + "/informe-cumplimiento");
  const std::string t = herramientaspdf::Texto(informe());
  const std::vector<std::string> capitulos = {"DATOS GENERALES",
                                              "CONFORMIDAD CON LA REGLAMENTACIÓN",
                                              "no cumplen los requisitos mínimos",
                                              "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA",
                                              "Cerramientos opacos",
                                              "Cerramientos semitransparentes",
                                              "Huecos",
                                              "Puentes Térmicos",
                                              "Resultados por espacios",
                                              "Lista de comprobación"};
  const auto pos = posiciones(t, capitulos);
  for (size_t i = 0; i < pos.size(); ++i) {
    EXPECT_GE(pos[i], 0) << capitulos[i];
    if (i > 0) {
      EXPECT_LT(pos[i - 1], pos[i]) << capitulos[i];
    }
  }
  // The failing wall of the log, the results by space of the loaded results; the house's
  // conditions are the library's, with nothing to say of them.
  EXPECT_NE(t.find("Muro norte"), std::string::npos);
  EXPECT_EQ(t.find("Condiciones operacionales y horarios"), std::string::npos);
  EXPECT_NE(t.find("p01_e02"), std::string::npos);
  EXPECT_EQ(t.find("NO CUMPLE"), std::string::npos);
  // Eight bridge rows with their own keys' values; the vertical junction is no row.
  for (const char* valor : {"0.11", "0.61", "0.12", "0.62", "0.13", "0.63", "0.14", "0.64", "0.15", "0.65", "0.16",
                            "0.66", "0.17", "0.67", "0.18", "0.68"})
    EXPECT_NE(t.find(valor), std::string::npos) << valor;
  EXPECT_EQ(t.find("1.99"), std::string::npos);
  EXPECT_EQ(t.find("0.99"), std::string::npos);
  const size_t forjado = t.find("Encuentro forjado-fachada"), suelo = t.find("Encuentro suelo exterior-fachada");
  ASSERT_NE(forjado, std::string::npos);
  EXPECT_LT(forjado, suelo);
  EXPECT_LT(suelo, t.find("Unión solera pared exterior"));
}

// Where the project's own operating conditions differ from the library's the calculation
// took, the report says so, naming the object, the keyword and both values; the house as
// it stands has nothing to say.
TEST_F(InformesTest, ElInformeDiceDondeLasCondicionesDelProyectoNoSonLasDeLaLibreria) {
  std::string casa = lee(kEjemplo);
  const std::string de = "EQUIPMENT-W/AREA      =            4.4";
  ASSERT_NE(casa.find(de), std::string::npos);
  arranca(0);
  conResultados("CUMPLE", casa.replace(casa.find(de), de.size(), "EQUIPMENT-W/AREA      =             44"));
  ASSERT_TRUE(p->InformeCumplimiento());
  const std::string t = herramientaspdf::Texto(informe());
  const size_t capitulo = t.find("Condiciones operacionales y horarios");
  ASSERT_NE(capitulo, std::string::npos) << t;
  EXPECT_NE(t.find("EQUIPMENT-W/AREA = 44 en el proyecto; se calcula con 4.4", capitulo), std::string::npos) << t;
  EXPECT_LT(capitulo, t.find("Lista de comprobación"));
}

// The save dialog is asked first (the project's folder proposed) and the report written
// once, where it says; the user is told where, and that one is opened. A cancelled
// dialog writes nothing anywhere and says nothing; without anyone to ask (a batch run)
// the report goes to the documents folder.
TEST_F(InformesTest, ElInformeVaDondeDiceElDialogoYSeDiceDonde) {
  arranca(0);
  conResultados("CUMPLE");
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  p->rutaProyecto = dir_ + "obra/vivienda.cte";
  fs::create_directories(dir_ + "obra");
  const std::string elegido = dir_ + "obra/informe final.pdf";
  v.elegidos.push_back(elegido);
  p->btnPDFClick();
  ASSERT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(v.dialogos[0].titulo, "Guardar Informe");
  EXPECT_EQ(v.dialogos[0].nombre, dir_ + "obra/vivienda.pdf");
  ASSERT_TRUE(fs::exists(elegido));
  EXPECT_NE(herramientaspdf::Texto(elegido).find("CONFORMIDAD"), std::string::npos);
  EXPECT_FALSE(fs::exists(informe())) << "written twice";
  EXPECT_EQ(v.abiertos, (std::vector<std::string>{elegido}));
  EXPECT_EQ(cuenta("El informe se ha guardado en " + elegido + "."), 1);
  EXPECT_EQ(p->rutaInformeEscrito, elegido);

  // Cancelled: nothing written, nothing said, nothing opened.
  sumidero_->limpia();
  v.abiertos.clear();
  fs::remove(elegido);
  p->btnPDFClick();
  EXPECT_EQ(v.dialogos.size(), 2u);
  EXPECT_FALSE(fs::exists(elegido));
  EXPECT_FALSE(fs::exists(informe()));
  EXPECT_TRUE(v.abiertos.empty());
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes[0].texto;
}

TEST_F(InformesTest, SinNadieAQuienPreguntarElInformeVaALosDocumentos) {
  arranca(0);
  conResultados("CUMPLE");
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  v.hayUsuario = false;
  p->btnPDFClick();
  EXPECT_TRUE(v.dialogos.empty());
  EXPECT_TRUE(fs::exists(informe()));
  EXPECT_EQ(p->rutaInformeEscrito, informe());
}

TEST_F(InformesTest, HigrometriaSoloDeLosEspaciosSinClase) {
  arranca(0);
  conResultados("CUMPLE");
  const char* kAviso = "se debe acreditar la producción de humedad utilizada";
  // Every space with its class: the report ends with the checklist.
  ASSERT_TRUE(p->InformeCumplimiento());
  std::string t = herramientaspdf::Texto(informe());
  EXPECT_EQ(t.find(kAviso), std::string::npos);

  Edificio* e = Edificio::DameInstanciaExistente();
  ObjetoBase* espacio = e->DameHijo(0)->BuscaPorNombre("P01_E02");
  ASSERT_NE(espacio, nullptr);
  espacio->PonPropiedad("Ritmo", true);  // moisture given by its production
  espacio->PonPropiedad("Clase higrometría", false);
  ASSERT_TRUE(p->InformeCumplimiento());
  t = herramientaspdf::Texto(informe());
  const size_t aviso = t.find(kAviso), lista = t.find("Lista de comprobación");
  ASSERT_NE(aviso, std::string::npos);
  EXPECT_LT(lista, aviso);
  EXPECT_NE(t.find("P01_E02", aviso), std::string::npos);
  EXPECT_EQ(t.find("P01_E01", aviso), std::string::npos);
}

// The report is a function of the model, the project's folders and the calculation's
// value: written from them alone it states the value's verdict and the demands of its
// results, and touches no window; once the value no longer stands it writes nothing and
// says why.
TEST_F(InformesTest, ElInformeSaleDelModeloLasCarpetasYElResultadoSinVentana) {
  arranca(0);
  conResultados("CUMPLE");
  const DatosInforme d = datosSinPrograma();
  const std::string ruta = dir_ + "obra/solo.pdf";
  ASSERT_TRUE(informes::Cumplimiento(d, ruta));
  const std::string t = herramientaspdf::Texto(ruta);
  EXPECT_NE(t.find("El edificio descrito en este informe CUMPLE"), std::string::npos) << t;
  // The fixture's demands, kWh/m² a year: the object's 45.50 and 12.25, the reference's
  // 60.00 and 20.00.
  for (const char* cifra : {"45.50", "12.25", "60.00", "20.00"}) EXPECT_NE(t.find(cifra), std::string::npos) << cifra;
  EXPECT_TRUE(v.abiertos.empty());
  EXPECT_TRUE(v.cursores.empty());
  EXPECT_TRUE(sumidero_->mensajes.empty());

  p->MarcaSinCalcular();
  fs::remove(ruta);
  EXPECT_FALSE(informes::Cumplimiento(d, ruta));
  EXPECT_FALSE(fs::exists(ruta));
  EXPECT_EQ(cuenta("Calcule el proyecto de nuevo"), 1);
}

// A building without windows: the report has no glazing chapter, nor a heading of its
// openings with nothing under it; the opaque ones stay.
TEST_F(InformesTest, SinVentanasNoHayCapituloDeSemitransparentesNiDeHuecos) {
  arranca(0);
  conResultados("CUMPLE");
  std::vector<ObjetoBase*> ventanas;
  for (ObjetoBase* planta : hijos::Todos(Edificio::DameInstanciaExistente()))
    for (ObjetoBase* espacio : hijos::Todos(planta))
      for (ObjetoBase* muro : hijos::Todos(espacio))
        for (ObjetoBase* h : hijos::Todos(muro))
          if (dynamic_cast<Ventana*>(h)) ventanas.push_back(h);
  ASSERT_FALSE(ventanas.empty());
  const std::string ruta = dir_ + "obra/sin-ventanas.pdf";
  ASSERT_TRUE(informes::Cumplimiento(datosSinPrograma(), ruta));
  EXPECT_NE(herramientaspdf::Texto(ruta).find("Cerramientos semitransparentes"), std::string::npos);
  for (ObjetoBase* w : ventanas) {
    w->DamePadre()->QuitaHijo(w);
    delete w;  // a child taken out of its list is its taker's
  }
  ASSERT_TRUE(informes::Cumplimiento(datosSinPrograma(), ruta));
  const std::string t = herramientaspdf::Texto(ruta);
  EXPECT_NE(t.find("Cerramientos opacos"), std::string::npos);
  EXPECT_EQ(t.find("Cerramientos semitransparentes"), std::string::npos) << t;
  EXPECT_EQ(t.find("Huecos"), std::string::npos) << t;
}

// The regional texts state the calculation's verdict too, never the demands' own test:
// demands that comply under a record that says NO CUMPLE give the regional "no cumple".
TEST_F(InformesTest, ElVeredictoRegionalEsElDelResultado) {
  arranca(0, 2);
  conResultados("CUMPLE");
  ListaCadenas porcentajes;
  ASSERT_TRUE(p->DameResultadosTarvo()->FormateaValorEdificio(porcentajes));  // the demands comply
  const std::string ruta = dir_ + "obra/regional.pdf";
  ASSERT_TRUE(informes::Cumplimiento(datosSinPrograma(), ruta));
  EXPECT_NE(herramientaspdf::Texto(ruta).find("El proyecto cumple con el artículo 4.1.10"), std::string::npos);

  p->AnotaRegistro("VEREDICTO", "NO CUMPLE");
  p->MarcaCalculado();
  ASSERT_FALSE(p->Resultado().Cumple());
  ASSERT_TRUE(informes::Cumplimiento(datosSinPrograma(), ruta));
  const std::string t = herramientaspdf::Texto(ruta);
  EXPECT_NE(t.find("El proyecto no cumple con el artículo 4.1.10"), std::string::npos) << t;
  EXPECT_EQ(t.find("El proyecto cumple"), std::string::npos);
}

TEST_F(InformesTest, ElRegistroDelCalculoSoloPuedeQuitarElCumplimiento) {
  // Complying results: the log's verdict decides; a log without one gives no verdict at
  // all, hence no report, never a NO CUMPLE.
  struct Caso {
    const char* registro;
    bool informe, noCumple;
  } casos[] = {{"CUMPLE", true, false}, {"NO CUMPLE", true, true}, {"", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    TearDown();
    SetUp();
    arranca(0);
    conResultados(c.registro);
    ASSERT_EQ(p->InformeCumplimiento(), c.informe);
    if (!c.informe) {
      EXPECT_FALSE(fs::exists(informe()));
      continue;
    }
    const std::string t = herramientaspdf::Texto(informe());
    EXPECT_EQ(t.find("NO CUMPLE") != std::string::npos, c.noCumple);
  }
}

// A batch that could not rate its project leaves a result that stands for nothing, yet its
// demands and verdict are that result's: the preprocessor's page of projects gives the
// verdict the record holds, where it gave NO CUMPLE to a complying project.
TEST_F(InformesTest, ProyectoDeLoteSinCalificarLlevaElVeredictoDeSuRegistro) {
  for (const char* veredicto : {"CUMPLE", "NO CUMPLE"}) {
    SCOPED_TRACE(veredicto);
    TearDown();
    SetUp();
    arranca(0);
    conResultados(veredicto);
    p->MarcaSinCalcular();
    const ProgramaPrincipal::ProyectoLote d = p->DatosProyectoLote("Proyecto base", p->rutaProyecto);
    EXPECT_TRUE(d.calculado);
    EXPECT_EQ(d.cumple, std::string(veredicto) == "CUMPLE");
    EXPECT_GT(std::fabs(d.calefaccion), 0.0f);
    EXPECT_FALSE(d.calificado);
    EXPECT_EQ(d.motivo, "no se ha podido calificar");
  }
  // A project the batch did not get to calculate has nothing of its own.
  EXPECT_FALSE(p->DatosProyectoLote("Proyecto base", dir_ + "obra/otro.cte").calculado);
}

TEST_F(InformesTest, UnRegistroVaciadoTrasElCalculoNoDaVeredicto) {
  // The run log emptied after the calculation: the record no longer matches its log.
  arranca(0);
  conResultados("CUMPLE");
  std::ofstream(registro(), std::ios::binary | std::ios::trunc);
  EXPECT_FALSE(p->InformeCumplimiento());
  EXPECT_FALSE(fs::exists(informe()));
  EXPECT_EQ(cuenta("Calcule el proyecto de nuevo"), 1);
}

TEST_F(InformesTest, SinRegistroNoSeDeclaraQueCumpleYSeDice) {
  arranca(0);
  conResultados("CUMPLE");
  fs::remove(registro());
  // No verdict without the log: no report, and the log named once.
  EXPECT_FALSE(p->InformeCumplimiento());
  EXPECT_FALSE(fs::exists(informe()));
  EXPECT_EQ(cuenta("vivienda.log"), 1);
  EXPECT_EQ(cuenta("Calcule el proyecto de nuevo"), 1);
}

TEST_F(InformesTest, LenguasRegionalEInglesa) {
  // Regional: its conformity tables from the results folder's log, "Vanos", no bridges.
  arranca(0, 2);
  conResultados("CUMPLE");
  subsistemas::PonPuentesTermicos(&puentes);
  std::ofstream(Directorios::DameInstancia()->DameRutaResultadosProyecto("vivienda.log"), std::ios::binary)
      << "UMUROS = ( 0.41, 0.52 )\r\nUMUROS-MAXIMA = 0.57\r\nUPONDERADA = 2.1\r\nUPONDERADA-MAXIMA = 3.1\r\n";
  ASSERT_TRUE(p->InformeCumplimiento());
  herramientaspdf::Dibuja(informe(), std::string(SUITE_TEST_WORK_BASE) + "/informe-cumplimiento-regional");
  std::string t = herramientaspdf::Texto(informe());
  EXPECT_NE(t.find("CONFORMIDAD REGLAMENTARIA"), std::string::npos);
  EXPECT_NE(t.find("Conformidad Cerramientos Opacos"), std::string::npos);
  EXPECT_NE(t.find("0.52"), std::string::npos);
  EXPECT_NE(t.find("Vanos"), std::string::npos);
  EXPECT_EQ(t.find("Puentes Térmicos"), std::string::npos);
  EXPECT_NE(t.find("Resultados por espacios"), std::string::npos);
  EXPECT_NE(t.find("Muro norte"), std::string::npos);  // the temporary folder's log
  // The chapter after the requirements' page break stands below the page header (its
  // frame ends 3.2 cm from the top), not over it.
  const auto palabras = herramientaspdf::Palabras(informe());
  const herramientaspdf::Palabra* espacios = nullptr;
  for (const auto& w : palabras)
    if (w.texto == "GEOMÉTRICA") espacios = &w;
  ASSERT_NE(espacios, nullptr);
  EXPECT_GT(espacios->yMin, 3.2 * 28.34);
  // Its verdict is the result's, as every edition's: after an edit there is none to print.
  p->MarcaSinCalcular();
  EXPECT_FALSE(p->InformeCumplimiento());
  EXPECT_EQ(cuenta("Calcule el proyecto de nuevo"), 1);

  // English: the same report without the results chapter.
  TearDown();
  SetUp();
  arranca(0, 1);
  conResultados("CUMPLE");
  ASSERT_TRUE(p->InformeCumplimiento());
  t = herramientaspdf::Texto(informe());
  EXPECT_NE(t.find("Puentes Térmicos"), std::string::npos);
  EXPECT_NE(t.find("Huecos"), std::string::npos);
  EXPECT_EQ(t.find("Resultados por espacios"), std::string::npos);
  EXPECT_NE(t.find("Lista de comprobación"), std::string::npos);
}

TEST_F(InformesTest, UnaGraficaQueDejoOtroInformeNoEntraEnEste) {
  arranca(0);
  conResultados("CUMPLE");
  // Left in the project's own temporary folder, where the report's chart goes.
  const std::string grafico = Directorios::DameInstancia()->DameRutaTemporal("graficoEdi.jpg");
  fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/tests/reports/fixtures/cuadro40x20.jpg", grafico);
  ASSERT_TRUE(p->InformeCumplimiento());
  EXPECT_FALSE(fs::exists(grafico));
  EXPECT_EQ(herramientaspdf::Ejecuta("pdfimages -list '" + informe() + "' | tail -n +3 | wc -l"), "0\n");
}

TEST_F(InformesTest, ResultadosDesfasadosNiAbrenNiBorranElInformeAnterior) {
  arranca(0);
  std::ofstream(informe()) << "anterior";
  v.PonHabilitado("btnResultados", true);
  // No calculation of this project stands, whatever the change tracker says.
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  p->btnPDFClick();
  EXPECT_EQ(cuenta("Ha efectuado un cambio en el edificio. Debe volver a calcular."), 1);
  EXPECT_FALSE(v.DameHabilitado("btnResultados"));
  EXPECT_TRUE(v.abiertos.empty());
  EXPECT_EQ(lee(informe()), "anterior");
}

TEST_F(InformesTest, UnInformeQueNoSePuedeCrearNoSeAbre) {
  arranca(0);
  conResultados("CUMPLE");
  // A file where the documents folder should be: no report can be created there.
  fs::remove_all(dir_ + "documentos");
  std::ofstream(dir_ + "documentos") << "no es una carpeta";
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  v.hayUsuario = false;
  p->btnPDFClick();
  EXPECT_EQ(cuenta("No se puede crear la documentación"), 1);
  EXPECT_TRUE(v.abiertos.empty());
  EXPECT_FALSE(v.DameHabilitado("btnGrabarDiscos"));
}

TEST_F(InformesTest, CadaEdicionSuInformeYLasDemasNada) {
  InformesFalsos informes;
  for (int edicion : {2, 3, 5, 6, 7, 10}) {
    SCOPED_TRACE(edicion);
    TearDown();
    SetUp();
    arranca(edicion);
    subsistemas::PonInformesEdicion(&informes);
    v.PonPulsado("btnCalcular", true);
    p->btnPDFClick();
    EXPECT_FALSE(v.DamePulsado("btnCalcular"));
    EXPECT_TRUE(sumidero_->mensajes.empty());
    EXPECT_TRUE(v.abiertos.empty());
  }
  EXPECT_TRUE(informes.llamadas.empty());
  // The certification edition writes its own report, refused while out of date.
  TearDown();
  SetUp();
  arranca(4);
  subsistemas::PonInformesEdicion(&informes);
  p->btnPDFClick();
  EXPECT_EQ(cuenta("Debe volver a calcular"), 1);
  EXPECT_TRUE(informes.llamadas.empty());
  EXPECT_TRUE(v.abiertos.empty());
}

TEST_F(InformesTest, DemandaYCargasPideCadaCalculoPorSeparado) {
  struct Caso {
    int calDemanda, cbDemanda, calPunta, cbPunta;
    int errores;
    std::vector<std::string> informes;
  } casos[] = {{0, 1, 0, 1, 2, {}},
               {1, 0, 1, 1, 0, {"punta"}},
               {1, 1, 0, 1, 1, {"demanda"}},
               {1, 1, 1, 1, 0, {"demanda", "punta"}}};
  for (const Caso& c : casos) {
    TearDown();
    SetUp();
    arranca(1);
    InformesFalsos informes;
    subsistemas::PonInformesEdicion(&informes);
    Defectos* d = Defectos::DameInstancia();
    d->calDemanda = c.calDemanda;
    d->cbInformeDemanda = c.cbDemanda;
    d->calPunta = c.calPunta;
    d->cbInformePunta = c.cbPunta;
    p->btnPDFClick();
    EXPECT_EQ(cuenta("No se puede generar un informe sin haber calculado los resultados antes"), c.errores);
    for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.titulo, "Error");
    EXPECT_EQ(informes.llamadas, c.informes);
  }
}

TEST_F(InformesTest, CapacidadesPreguntaPorLosCambiosAntesDelInforme) {
  using mensajes::Respuesta;
  struct Caso {
    bool cambios;
    Respuesta respuesta;
    bool conEmisor;
    std::vector<std::string> orden;
  } casos[] = {
      {true, Respuesta::Si, true, {"guarda", "Descripción del Elemento 0", "Informe Resumido 0",
                                   "Descripción del Elemento 1", "Informe Resumido 1"}},
      {true, Respuesta::No, false, {"Descripción del Elemento 0", "Informe Detallado 0",
                                    "Descripción del Elemento 1", "Informe Detallado 1"}},
      {true, Respuesta::Cancelar, true, {}},
      {false, Respuesta::Si, false, {"Descripción del Elemento 0", "Informe Detallado 0",
                                     "Descripción del Elemento 1", "Informe Detallado 1"}},
  };
  for (const Caso& c : casos) {
    TearDown();
    SetUp();
    arranca(8);
    std::vector<std::string> orden;
    GuardadoFalso guardado(&orden);
    MurosFalsos muros(&orden);
    CapacidadesFalsas listas;
    listas.muros = &muros;
    subsistemas::PonComandosProyecto(&guardado);
    subsistemas::PonListasCapacidades(&listas);
    Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", c.cambios);
    sumidero_->respuestas.push_back(c.respuesta);
    p->btnPDFClick(c.conEmisor);
    subsistemas::PonComandosProyecto(nullptr);
    subsistemas::PonListasCapacidades(nullptr);
    EXPECT_EQ(cuenta("¿Desea guardar los cambios?"), c.cambios ? 1 : 0);
    EXPECT_EQ(orden, c.orden);
    const std::string fichero = informe("CMP");
    EXPECT_EQ(v.abiertos.size(), c.orden.empty() ? 0u : 1u);
    if (c.orden.empty()) continue;
    EXPECT_EQ(v.abiertos[0], fichero);
    EXPECT_EQ(herramientaspdf::Paginas(fichero), 3);  // the cover, one page per wall
  }
}

TEST_F(InformesTest, CapacidadesDelPreprocesadorYProyectoSinMurosEspeciales) {
  arranca(9);
  std::vector<std::string> orden;
  MurosFalsos muros(&orden);
  CapacidadesFalsas listas;
  listas.muros = &muros;
  subsistemas::PonListasCapacidades(&listas);
  p->btnPDFClick(false);
  EXPECT_EQ(orden, (std::vector<std::string>{"Informe Resumido 0", "Informe Resumido 1"}));
  const std::string fichero = informe("CMP");
  const std::string t = herramientaspdf::Texto(fichero);
  EXPECT_NE(t.find("Informe Resumido"), std::string::npos);
  EXPECT_EQ(t.find("Descripción del Elemento"), std::string::npos);

  // No special wall: the cover alone, still opened.
  muros.n = 0;
  v.abiertos.clear();
  p->btnPDFClick(true);
  EXPECT_EQ(herramientaspdf::Paginas(fichero), 1);
  EXPECT_EQ(v.abiertos, (std::vector<std::string>{fichero}));
  subsistemas::PonListasCapacidades(nullptr);
}

}  // namespace

// The certification chain from the systems simulator on: the stand-in simulator
// (tests/support/simulador) started on the input documents as the main program starts
// it, the rating read from its reports, the text summary and the certification report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "VentanaDoble.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/InformesCalculo.h"
#include "core/SelloCalculo.h"
#include "app/ProgramaPrincipal.h"
#include "model/Espacio.h"
#include "platform/Procesos.h"
#include "results/ShellAbre.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// A floor of 100 m² of habitable area holding real spaces; its lighting per m² is given.
class PlantaInforme : public Contenedor {
 public:
  PlantaInforme() : Contenedor("P01") { tipo = 1; }
  double DameSuperficie() override { return 100.0; }
  double DameSuperficieHabitable() override { return 100.0; }
  void DameConsumoEspacios(double& a, double& b) override { a = 500.0; b = 1000.0; }
  void DameConsumoEspacios2(double& a, double& b) override { a = 1000.0; b = 2000.0; }
};

class TipoEnergia : public ObjetoBase {
 public:
  explicit TipoEnergia(std::map<std::string, std::string> f) : ObjetoBase("Electricidad"), f_(std::move(f)) {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (auto it = f_.find(p); it != f_.end()) v = it->second;
  }

 private:
  std::map<std::string, std::string> f_;
};

class Catalogos : public CatalogosCertificacion {
 public:
  Contenedor* DameSistemas() override { return nullptr; }
  Contenedor* DameDemandasACS() override { return nullptr; }
  ObjetoBase* DameTipoEnergia(const std::string& n) override { return n == "Electricidad" ? &electricidad : nullptr; }
  TipoEnergia electricidad{{{"conversionEnergiaPrimariaPen", "2.603"}, {"conversionEmisionesCO2Pen", "0.649"},
                            {"conversionEnergiaPrimariaIns", "3.347"}, {"conversionEmisionesCO2Ins", "0.981"}}};
};

// A residential view whose rating is set by hand (the zone tables are another test's).
class VistaFija : public VistaResultadosTB {
 public:
  bool CalculaResidencial(const std::string&) override {
    superficieUtil = 100.0f;
    tipoEdificio = "Unifamiliar";
    demanda = {40.0f, 5.0f, 50.0f, 6.0f, 0.0f, 0.0f};
    claseDemanda = {"C", "B", "D", "C"};
    emisiones = {10.0f, 1.0f, 3.0f, 12.0f, 1.5f, 3.5f, 0.0f, 0.0f};
    claseEmisiones = {"C", "B", "B", "D", "C", "C"};
    clasePrimaria = {"C", "B", "B", "D", "C", "C"};
    totalEmisionesObjeto.clase = "C";
    totalEmisionesReferencia.clase = "D";
    totalPrimariaObjeto.clase = "C";
    totalPrimariaReferencia.clase = "D";
    return true;
  }
};

class Fabrica : public FabricaResultadosPrograma {
 public:
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override {
    if (fija) return std::make_unique<VistaFija>();
    return FabricaResultadosPrograma::CreaVistaResultadosTB();
  }
  bool fija = false;
};

class InformeCertificacionTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    fs::copy_file(SIMULADOR_FALSO, dir_ + "PIVR2");
    // Nobody to ask where: the reports go to the documents folder.
    ventana_.hayUsuario = false;
    programa_ = std::make_unique<ProgramaPrincipal>(ventana_);
    ASSERT_TRUE(programa_->FormCreate());
    sumidero_->limpia();
    programa_->nombreProyecto = "Ofi";
    // The untitled project's calculation: its run log and its record, with the verdict
    // its loaded results gave.
    std::ofstream(dir_ + "temporal/Ofi.log") << "CUMPLE\r\n";
    ASSERT_TRUE(programa_->SellaResultados());
    programa_->AnotaRegistro("VEREDICTO", "CUMPLE");
    programa_->MarcaCalculado();
    subsistemas::PonFabricaResultados(&fabrica_);
    certificacion::PonCatalogos(&catalogos_);
    shellabre::PonAbridor(PROGRAMA_FALSO);
    auto* planta = new PlantaInforme;
    for (const char* nombre : {"Despacho", "Sala"}) {
      auto* e = new Espacio(nombre);
      e->PonPropiedad("Potencia iluminación", std::string("8.5"));
      e->PonPropiedad("VEEI Obj", std::string("3"));
      e->PonPropiedad("VEEI Ref", std::string("4.5"));
      planta->AnadeHijo(e);
    }
    programa_->edificio->AnadeHijo(planta);
  }
  void TearDown() override {
    programa_.reset();
    certificacion::PonCatalogos(nullptr);
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }

  // The simulator's input document of one building as the systems export writes it.
  std::string documento(const std::string& variante) {
    const bool ref = variante == "Ref";
    const std::string f = programa_->nombreProyecto + (ref ? "_DS_REF.XML" : "_DS.XML");
    std::ofstream(dir_ + "datos/" + f)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PIVR2xml nombre=\"" << f << "\">\n <Edificio nombre=\"" << f
        << "\">\n  <pathTarvo>\"" << dir_ << "temporal/\"</pathTarvo>\n  <pathMeteo>\"" << dir_
        << "meteo/\"</pathMeteo>\n  <pathSalida>\"" << dir_ << "resultados/\"</pathSalida>\n"
        << "  <Contenedor nombre=\"TiposEnergia\"/>\n  <ordenPIVR2>cargarZonasTarvo(\"Ofi" << (ref ? "R" : "O")
        << "RCC.bin\")</ordenPIVR2>\n  <Contenedor nombre=\"Sistemas\"/>\n </Edificio>\n"
        << " <ordenPIVR2>simular(\"madrid\")</ordenPIVR2>\n <ordenPIVR2>escribirInforme(\"Ofi" << variante
        << ".res\")</ordenPIVR2>\n</PIVR2xml>\n";
    return dir_ + "datos/" + f;
  }
  // One run of the simulator in the executables folder, judged by its log's markers (in
  // the temporary folder).
  bool simula(const std::string& variante) {
    const std::string doc = documento(variante);
    procesos::EjecutaYEspera(dir_ + "PIVR2", {"\"" + doc + "\""}, dir_);
    const std::string log = lee(dir_ + "temporal/PIVR2.log");
    return fs::exists(dir_ + "temporal/PIVR2.log") && log.find("### Proceso de simulaci\xF3n abortado ###") == std::string::npos &&
           log.find("java.") == std::string::npos;
  }
  void valores(const std::string& texto) { std::ofstream(dir_ + "PIVR2.valores") << texto; }
  std::string informe() const { return dir_ + "documentos/OfiBRM.pdf"; }

  VentanaDoble ventana_;
  std::unique_ptr<ProgramaPrincipal> programa_;
  Fabrica fabrica_;
  Catalogos catalogos_;
};

}  // namespace

TEST_F(InformeCertificacionTest, CadenaTerciariaDesdeElSimulador) {
  programa_->edificio->PonPropiedad("Tipo edificio", std::string("Terciario"));
  for (const char* z : {"OfiORCC.bin", "OfiRRCC.bin"}) std::ofstream(dir_ + "temporal/" + z) << "zonas";
  valores("Obj Final 1000 500 200 1700\nObj Primaria 2600 1300 520 4420\nObj Emisiones 650 325 130 1105\n"
          "Ref Final 2000 1000 0 3000\nRef Primaria 5200 2600 0 7800\nRef Emisiones 1300 650 0 1950\n");
  ASSERT_TRUE(simula("Obj"));
  ASSERT_TRUE(simula("Ref"));
  // The report names its objects in Windows-1252, as the reader expects.
  EXPECT_NE(lee(dir_ + "resultados/OfiObj.res").find("\"Global Energ\xED" "a Final\" = INFORME\n   CAL = 1000\n"),
            std::string::npos);

  programa_->CalculaCalificacion("Ofi");
  ASSERT_TRUE(programa_->Resultado().Calificado());
  VistaResultadosTB* vista = programa_->DameVistaResultadosTB();
  EXPECT_FLOAT_EQ(vista->emisiones[0], 6.5f);
  EXPECT_FLOAT_EQ(vista->emisiones[3], 13.0f);
  EXPECT_EQ(vista->claseEmisiones[0], "B");  // 6.5 / 13 = 0.5

  vista->Refresca();
  const std::string resumen = lee(dir_ + "resultados/resumenresultados.txt");
  EXPECT_NE(resumen.find("Emisiones CO2 Iluminaci\xF3n (kgCO2/m\xB2) \r\n"), std::string::npos);
  EXPECT_NE(resumen.find("Calefacci\xF3n:\t6.5\t\t\t13.0\r\n"), std::string::npos);

  programa_->InformeCertificacion();
  ASSERT_TRUE(fs::exists(informe()));
  const std::string texto = herramientaspdf::Texto(informe());
  for (const char* t : {"Iluminación", "Potencia (W/m²)", "VEEI objeto", "Despacho", "8.50", "4.50", "Resultados",
                        "Emisiones CO2 iluminación", "kgCO2/año", "W/m² por cada 100 lux"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  // The lighting chapter stands between the systems page and the rating.
  EXPECT_LT(texto.find("Iluminación"), texto.find("Emisiones CO2 iluminación"));
  // The user is told where the report went, and it is opened.
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_NE(sumidero_->mensajes.back().texto.find("El informe de certificación se ha guardado en " + informe()),
            std::string::npos)
      << sumidero_->mensajes.back().texto;
  ASSERT_FALSE(ventana_.abiertos.empty());
  EXPECT_EQ(ventana_.abiertos.back(), informe());

  // The summary: cover, general data and the rating, without the project's description.
  programa_->Informeresumido1Click();
  const std::string resumido = herramientaspdf::Texto(informe());
  EXPECT_NE(resumido.find("Resultados"), std::string::npos);
  EXPECT_NE(resumido.find("Emisiones CO2 totales"), std::string::npos);
  for (const char* t : {"Cerramientos opacos", "Iluminación", "Justificación", "Despacho"})
    EXPECT_EQ(resumido.find(t), std::string::npos) << t;
  programa_->Informedetallado1Click();
  const std::string detallado = herramientaspdf::Texto(informe());
  EXPECT_NE(detallado.find("Cerramientos opacos"), std::string::npos);
  // An office with neither hot water nor constant-efficiency equipment has nothing to
  // justify: no empty chapter stands for it.
  EXPECT_EQ(detallado.find("Justificación"), std::string::npos);
}

TEST_F(InformeCertificacionTest, SimuladorQueAbortaNoDejaInforme) {
  std::ofstream(dir_ + "temporal/OfiORCC.bin") << "zonas";
  for (const char* guion : {"aborta Obj\n", "java Obj\n"}) {
    fs::remove(dir_ + "resultados/OfiObj.res");
    valores(guion);
    EXPECT_FALSE(simula("Obj")) << guion;
    EXPECT_FALSE(fs::exists(dir_ + "resultados/OfiObj.res"));
  }
  // Without its zone-results file the run aborts as well.
  valores("");
  EXPECT_FALSE(simula("Ref"));
  programa_->CalculaCalificacion("Ofi");
  EXPECT_FALSE(programa_->Resultado().Calificado());
}

// "terciario" in lower case is residential: no lighting chapter, reference columns.
TEST_F(InformeCertificacionTest, InformeResidencial) {
  programa_->edificio->PonPropiedad("Tipo edificio", std::string("terciario"));
  fabrica_.fija = true;
  programa_->CalculaCalificacion("Ofi");
  ASSERT_TRUE(programa_->Resultado().Calificado());
  programa_->InformeCertificacion();
  // The certificate names itself so; the compliance report of the edition is another title.
  EXPECT_EQ(herramientaspdf::Info(informe(), "Title"), "Certificación Energética");
  const std::string texto = herramientaspdf::Texto(informe());
  EXPECT_EQ(texto.find("Iluminación"), std::string::npos);
  EXPECT_EQ(texto.find("iluminación"), std::string::npos);
  EXPECT_NE(texto.find("Demanda calefacción"), std::string::npos);
  EXPECT_NE(texto.find("4000.0"), std::string::npos);  // 40 kWh/m² over 100 m²
  EXPECT_NE(texto.find("5000.0"), std::string::npos);  // the reference's
  // A building without windows: no chapter of them, nor an orphan heading of its openings.
  EXPECT_NE(texto.find("Cerramientos opacos"), std::string::npos);
  EXPECT_EQ(texto.find("Cerramientos semitransparentes"), std::string::npos);
  EXPECT_EQ(texto.find("Huecos"), std::string::npos);
  // A second report overwrites the same file.
  programa_->InformeCertificacion();
  EXPECT_TRUE(fs::exists(informe()));
}

// The certificate is a function of the model, the folders and the calculation's value with
// its rating: written from them alone, it gives the rating's figures, writes no compliance
// report beside it and touches no window; a value without a rating writes nothing.
TEST_F(InformeCertificacionTest, ElCertificadoSaleDelModeloYDelResultadoSinVentana) {
  fabrica_.fija = true;
  programa_->CalculaCalificacion("Ofi");
  ASSERT_TRUE(programa_->Resultado().Calificado());
  DatosInforme d;
  d.nombreProyecto = "Ofi";
  d.edificio = programa_->edificio;
  d.directorios = Directorios::DameInstancia();
  d.resultado = &programa_->Resultado();
  d.calificacion = programa_->DameVistaResultadosTB();
  sumidero_->limpia();
  const std::string ruta = dir_ + "certificado.pdf";
  ASSERT_TRUE(informes::Certificado(d, ruta));
  EXPECT_EQ(herramientaspdf::Info(ruta, "Title"), "Certificación Energética");
  const std::string texto = herramientaspdf::Texto(ruta);
  // The rating's values a year: 40 and 50 kWh/m² of heating demand over 100 m².
  for (const char* t : {"Demanda calefacción", "4000.0", "5000.0", "Emisiones CO2 totales"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_FALSE(fs::exists(dir_ + "documentos/Ofi.pdf"));
  EXPECT_TRUE(ventana_.abiertos.empty());
  EXPECT_TRUE(sumidero_->mensajes.empty()) << sumidero_->mensajes[0].texto;

  d.calificacion = nullptr;
  fs::remove(ruta);
  EXPECT_FALSE(informes::Certificado(d, ruta));
  EXPECT_FALSE(fs::exists(ruta));
  EXPECT_EQ(cuenta("no tiene calificación"), 1);
}

TEST_F(InformeCertificacionTest, ResultadosCaducadosNoDanInforme) {
  fabrica_.fija = true;
  programa_->CalculaCalificacion("Ofi");
  // An edit since the rating: the result no longer stands for the project.
  Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", true);
  programa_->InformeCertificacion();
  EXPECT_FALSE(fs::exists(informe()));
  EXPECT_EQ(cuenta("Debe volver a calcular"), 1);
  EXPECT_FALSE(ventana_.DameHabilitado("btnResultados"));
  EXPECT_FALSE(programa_->CalificacionVigente());
}

// "No" to replacing the compliance report beside the certificate keeps it, and the
// closing message says so, not only that the certificate was saved.
TEST_F(InformeCertificacionTest, UnInformeDeCumplimientoQueNoSeSustituyeSeDice) {
  fabrica_.fija = true;
  programa_->CalculaCalificacion("Ofi");
  ASSERT_TRUE(programa_->Resultado().Calificado());
  const std::string cumplimiento = dir_ + "documentos/Ofi.pdf";
  std::ofstream(cumplimiento) << "anterior";
  ventana_.hayUsuario = true;
  ventana_.elegidos = {informe()};
  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  programa_->InformeCertificacion();
  ASSERT_TRUE(fs::exists(informe()));
  EXPECT_EQ(lee(cumplimiento), "anterior");
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_NE(sumidero_->mensajes.front().texto.find("Desea sustituirlo"), std::string::npos);
  const std::string& dicho = sumidero_->mensajes.back().texto;
  EXPECT_NE(dicho.find("El informe de certificación se ha guardado en " + informe()), std::string::npos) << dicho;
  EXPECT_NE(dicho.find("no se ha escrito: " + cumplimiento + " queda como estaba"), std::string::npos) << dicho;
}

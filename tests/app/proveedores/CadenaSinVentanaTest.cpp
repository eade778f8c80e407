// The calculation chain with no window and no main-window object: the session's start-up,
// the open, the engine's inputs written by the chain, the engine, the generator and the
// engine on the reference, the results, the systems simulator and the rating, over the
// program a calculation runs over (ProgramaCalculo) with the providers a run without a
// display installs; then the reports written from what it gave. The bundled house and
// office to the figures the headless driver prints for them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "app/CalculoProyecto.h"
#include "app/InformesCalculo.h"
#include "app/ProgramaCalculo.h"
#include "app/SesionProyecto.h"
#include "app/proveedores/FabricaResultadosSinVentana.h"
#include "app/proveedores/ProveedoresPrograma.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE) && defined(PIVR2_EXE)

namespace fs = std::filesystem;

namespace {

class CadenaSinVentanaTest : public EntornoPrograma {
 protected:
  // The report's chart is drawn on a picture, as the driver draws it: the charts need
  // the application object, and no display.
  static void SetUpTestSuite() {
    if (QApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "app_proveedores_tests";
    static char* argv[] = {nombre, nullptr};
    // Never destroyed: its exit routines would run after the GUI library's statics.
    static QApplication* aplicacion = new QApplication(argc, argv);
    (void)aplicacion;
  }

  // The installation as delivered with the built programs, in an edition; the example
  // copied as a user's project with its systems file; the session started.
  void arranca(int edicion, const std::string& ejemplo) {
    instalaEntregada(edicion, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}, {PIVR2_EXE, "PIVR2"}});
    fs::create_directories(dir_ + "obra");
    for (const char* extension : {".cte", ".xml"}) {
      const fs::path f = fs::path(SUITE_EXAMPLES_DIR) / ejemplo / (ejemplo + extension);
      if (fs::exists(f)) fs::copy_file(f, dir_ + "obra/" + ejemplo + extension);
    }
    ruta_ = dir_ + "obra/" + ejemplo + ".cte";
    sesion_ = std::make_unique<SesionProyecto>();
    programa_ = std::make_unique<ProgramaCalculo>(*sesion_);
    ListaProveedores lista;
    lista.fabricaResultados = &fabrica_;
    proveedores_ = std::make_unique<ProveedoresPrograma>(*sesion_, nullptr, lista);
    ASSERT_TRUE(programa_->Arranca()) << primerMensaje();
  }
  void TearDown() override {
    if (sesion_) sesion_->VaciaModelo();
    proveedores_.reset();
    programa_.reset();
    sesion_.reset();
    EntornoPrograma::TearDown();
  }
  std::string primerMensaje() const { return sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto; }

  // The open and the chain of the edition, as the driver runs them.
  CalculoProyecto::Fin calcula(bool certificacion) {
    CalculoProyecto calculo(*programa_);
    if (!calculo.Abre(ruta_)) return CalculoProyecto::Fin::Rechazado;
    if (!calculo.Empieza(CalculoProyecto::Arranque::Reutiliza)) return CalculoProyecto::Fin::Rechazado;
    return certificacion ? calculo.Certificacion(CalculoProyecto::Arranque::Reutiliza) : calculo.Cumplimiento();
  }

  // Both buildings' demands as the driver prints them (kWh/m², two decimals) and CUMPLE.
  void compruebaDemandas(double calefaccion, double refrigeracion, double calefaccionRef, double refrigeracionRef) {
    const ResultadoCalculo& r = programa_->Resultado();
    EXPECT_TRUE(r.Vigente());
    ASSERT_TRUE(r.HayVeredicto());
    EXPECT_TRUE(r.Cumple());
    const CifrasCalculo& c = r.Cifras();
    ASSERT_TRUE(c.demandas);
    EXPECT_NEAR(std::fabs(c.calefaccion), calefaccion, 0.005);
    EXPECT_NEAR(c.refrigeracion, refrigeracion, 0.005);
    EXPECT_NEAR(std::fabs(c.calefaccionReferencia), calefaccionRef, 0.005);
    EXPECT_NEAR(c.refrigeracionReferencia, refrigeracionRef, 0.005);
    ASSERT_NE(programa_->RegistroCalculo(), nullptr);
    EXPECT_EQ(programa_->RegistroCalculo()->Anotacion("VEREDICTO"), "CUMPLE");
  }

  // A report written from what the chain gave: a whole PDF that states the verdict.
  void compruebaInforme(bool escrito, const std::string& ruta, const std::string& texto) {
    ASSERT_TRUE(escrito) << ruta << ": " << primerMensaje();
    EXPECT_EQ(prueba::lee(ruta).substr(0, 5), "%PDF-") << ruta;
    EXPECT_GE(herramientaspdf::Paginas(ruta), 1) << ruta;
    EXPECT_NE(herramientaspdf::Texto(ruta).find(texto), std::string::npos) << ruta << " no dice " << texto;
  }

  // The object building's letter and value of a row of the rating.
  static std::string celda(const CifrasCalculo& c, const std::string& titulo) {
    for (const CifrasCalculo::Fila& f : c.filas)
      if (f.titulo == titulo && !f.celdas.empty()) return f.celdas[0].clase + " " + f.celdas[0].valor;
    return "sin fila " + titulo;
  }

  FabricaResultadosSinVentana fabrica_;
  std::unique_ptr<SesionProyecto> sesion_;
  std::unique_ptr<ProgramaCalculo> programa_;
  std::unique_ptr<ProveedoresPrograma> proveedores_;
  std::string ruta_;
};

// The house in the demand-limitation edition (no engine input but what the chain writes
// from the project it opened): its demands and its reference's, CUMPLE, and the
// compliance report.
TEST_F(CadenaSinVentanaTest, LaViviendaHastaSusDemandasSuVeredictoYSuInforme) {
  arranca(0, "vivienda");
  ASSERT_EQ(calcula(false), CalculoProyecto::Fin::Calculado) << primerMensaje();
  compruebaDemandas(23.93, 26.15, 53.67, 30.07);
  const std::string informe = programa_->RutaInforme("");
  compruebaInforme(informes::Cumplimiento(programa_->ParaInformes(), informe), informe, "CUMPLE");
}

// The office in the certification edition: its demands, CUMPLE, its letters and values,
// the compliance report and the certificate.
TEST_F(CadenaSinVentanaTest, LaOficinaHastaSuCalificacionYSusDosInformes) {
  arranca(4, "oficina");
  ASSERT_EQ(calcula(true), CalculoProyecto::Fin::Calificado) << primerMensaje();
  compruebaDemandas(12.52, 28.63, 26.96, 30.79);
  const CifrasCalculo& c = programa_->Resultado().Cifras();
  ASSERT_TRUE(programa_->Resultado().Calificado());
  EXPECT_TRUE(c.terciario);
  EXPECT_TRUE(c.conLetras);
  EXPECT_EQ(celda(c, "Demanda calefacción"), "B 12.5");
  EXPECT_EQ(celda(c, "Demanda refrigeración"), "C 28.6");
  EXPECT_EQ(celda(c, "Emisiones CO2 totales"), "A 29.4");
  EXPECT_EQ(c.claseEmisiones, "A");
  const std::string cumplimiento = programa_->RutaInforme(""), certificado = programa_->RutaInforme("BRM");
  compruebaInforme(informes::Cumplimiento(programa_->ParaInformes(), cumplimiento), cumplimiento, "CUMPLE");
  compruebaInforme(informes::Certificado(programa_->ParaInformes(), certificado), certificado, "29.4");
}

}  // namespace

#endif

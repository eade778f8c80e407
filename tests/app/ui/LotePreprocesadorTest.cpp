// The preprocessor edition's batch in the program's own main window with the real engine,
// generator and systems simulator: the calculate button's options dialog answered with
// both ratings and the report; the bundled office as the base project (it is rated) and
// the bundled house as the other (its rating cannot be made here). The capacities report
// names both projects with each one's verdict and rating, and the failed rating is said
// once, by name, never as "a change in the building". A copy of the house as the other
// project is calculated with the base's systems, as the base itself.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforOpcPreBrimsel.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "platform/Escritorio.h"
#include "results/PatronTarvo.h"
#include "results/ShellAbre.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

class LotePreprocesador : public EntornoPrograma {
 protected:
  void TearDown() override {
    programa_.reset();
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
  // The preprocessor's window with what its two-file open leaves: the base project's
  // names, the other project read last. In obra/: the bundled project 'base' with its
  // systems, and the bundled 'copiaDe' as 'capacidades'.
  ProgramaPrincipal* abre(const std::string& base, const std::string& copiaDe, const std::string& capacidades) {
    instalaEntregada(9, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}, {SIMULADOR_SISTEMAS_EXE, "PIVR2"}});
    const std::string obra = dir_ + "obra/";
    fs::create_directories(obra);
    for (const char* extension : {".cte", ".xml"})
      fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / base / (base + extension), obra + base + extension);
    fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / copiaDe / (copiaDe + ".cte"), obra + capacidades);
    shellabre::PonAbridor("/bin/true");
    programa_ = std::make_unique<ProgramaEscritorio>(true);
    TforVentanaPrincipal& v = programa_->Ventana();
    if (!v.FormCreate()) return nullptr;
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return nullptr;
    ProgramaPrincipal& p = v.Programa();
    p.CargaProyecto(obra + capacidades);
    p.ficheroBase = obra + base + ".cte";
    p.ficheroCapacidades = obra + capacidades;
    p.directorioProyecto = obra;
    p.ficheroSistemas = obra + base + ".xml";
    p.ficheroComparacion1 = obra + base + ".cmp1";
    p.ficheroComparacion2 = obra + base + ".cmp2";
    return &p;
  }
  std::unique_ptr<ProgramaEscritorio> programa_;
};

// "Procesar" with its options dialog answered: each box set as asked with its space key
// (a click at the widget's middle may miss a short label), accepted with its own button.
// True when the dialog came and was accepted so.
bool procesa(TforVentanaPrincipal& v, bool base, bool modificado, bool informe) {
  bool respondido = false;
  std::function<void(int)> responde = [&](int quedan) {
    auto* d = dynamic_cast<TforOpcPreBrimsel*>(QApplication::activeModalWidget());
    if (!d) {
      if (quedan > 0) QTimer::singleShot(50, [&, quedan] { responde(quedan - 1); });
      return;
    }
    if (!QTest::qWaitForWindowExposed(d)) return;
    for (auto [c, marcada] : {std::pair{d->ChkBase, base}, {d->ChkModificado, modificado}, {d->ChkInforme, informe}})
      if (c->isChecked() != marcada) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
      }
    respondido = d->ChkBase->isChecked() == base && d->ChkModificado->isChecked() == modificado &&
                 d->ChkInforme->isChecked() == informe;
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  };
  QTimer::singleShot(50, [&] { responde(200); });
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  return respondido;
}

}  // namespace

TEST_F(LotePreprocesador, ElInformeNombraAmbosProyectosConSuVeredictoYSuCalificacion) {
  ProgramaPrincipal* abierto = abre("oficina", "vivienda", "vivienda.cte");
  ASSERT_NE(abierto, nullptr);
  ProgramaPrincipal& p = *abierto;
  TforVentanaPrincipal& v = programa_->Ventana();
  sumidero_->limpia();
  // A desktop that shows no PDF: each report of the batch is said, with where it is.
  shellabre::PonAbridor("/bin/false");

  // The options dialog: both ratings and the report.
  ASSERT_TRUE(procesa(v, true, true, true));
  EXPECT_EQ(p.proyectosLote.size(), 2u);

  // Each batch left its summary; the base project's certification report was written.
  EXPECT_TRUE(fs::exists(p.ficheroComparacion1));
  EXPECT_TRUE(fs::exists(p.ficheroComparacion2));
  EXPECT_TRUE(prueba::hayEn(dir_ + "documentos", "oficinaBRM.pdf"));
  int fallidos = 0;
  for (const auto& m : sumidero_->mensajes) {
    EXPECT_EQ(m.texto.find("Debe volver a calcular"), std::string::npos) << m.texto;
    if (m.texto.find("Proyecto con capacidades adicionales " + dir_ + "obra/vivienda.cte: no se ha podido") == 0)
      ++fallidos;
  }
  EXPECT_EQ(fallidos, 1);

  ASSERT_EQ(p.proyectosLote.size(), 2u);
  const auto& base = p.proyectosLote[0];
  EXPECT_TRUE(base.calificado);
  ASSERT_EQ(base.clase.size(), 1u);

  const std::string informe = prueba::propio(dir_ + "documentos", "vivienda", "viviendaCMP.pdf").string();
  ASSERT_TRUE(fs::is_regular_file(informe)) << [&] {
    std::string t;
    for (const auto& e : fs::directory_iterator(dir_ + "documentos")) t += e.path().string() + "\n";
    for (const auto& m : sumidero_->mensajes) t += m.titulo + ": " + m.texto + "\n";
    return t;
  }();
  for (const std::string& escrito : {prueba::propio(dir_ + "documentos", "oficina", "oficinaBRM.pdf").string(), informe}) {
    int dichos = 0;
    for (const auto& m : sumidero_->mensajes) dichos += m.texto == escritorio::NoSeMuestra(escrito);
    EXPECT_EQ(dichos, 1) << escrito;
  }
  const std::string texto = herramientaspdf::Texto(informe);
  EXPECT_NE(texto.find("Proyectos calculados"), std::string::npos) << texto;
  const size_t pb = texto.find("Proyecto base"), pc = texto.find("Proyecto con capacidades adicionales");
  ASSERT_NE(pb, std::string::npos) << texto;
  ASSERT_NE(pc, std::string::npos) << texto;
  ASSERT_LT(pb, pc);
  const std::string deBase = texto.substr(pb, pc - pb), deOtro = texto.substr(pc);
  EXPECT_NE(deBase.find("oficina.cte"), std::string::npos) << deBase;
  EXPECT_TRUE(std::regex_search(deBase, std::regex("Limitación de demanda\\s+(NO )?CUMPLE"))) << deBase;
  EXPECT_TRUE(std::regex_search(deBase, std::regex("Calificación energética\\s+" + base.clase)))
      << deBase;
  EXPECT_NE(deOtro.find("vivienda.cte"), std::string::npos) << deOtro;
  EXPECT_NE(deOtro.find("Sin calificar"), std::string::npos) << deOtro;
}


// The capacities project is the same house as the base one, calculated with the base's
// systems file: the batch gives it the base's demands, verdict and CO2. Processed a second
// time, after its own rating alone, the batch reopens it with the results of that rating
// (its run log deleted by the button) without a word about a log it is about to write.
// A third batch whose capacities project fails gives it its own summary and report.
TEST_F(LotePreprocesador, ElProyectoConCapacidadesSeCalculaConLosSistemasDelBase) {
  ProgramaPrincipal* abierto = abre("vivienda", "vivienda", "viviendaCA.cte");
  ASSERT_NE(abierto, nullptr);
  ProgramaPrincipal& p = *abierto;
  TforVentanaPrincipal& v = programa_->Ventana();

  ASSERT_TRUE(procesa(v, false, true, false));
  ASSERT_EQ(p.proyectosLote.size(), 1u);
  EXPECT_TRUE(p.proyectosLote[0].calificado) << p.proyectosLote[0].motivo;
  sumidero_->limpia();
  ASSERT_TRUE(procesa(v, true, true, true));
  for (const auto& m : sumidero_->mensajes)
    EXPECT_EQ(m.texto.find("registro del cálculo"), std::string::npos) << m.texto;

  ASSERT_EQ(p.proyectosLote.size(), 2u);
  const auto &base = p.proyectosLote[0], &otro = p.proyectosLote[1];
  ASSERT_TRUE(base.calculado && base.calificado) << base.motivo;
  EXPECT_TRUE(otro.calculado);
  EXPECT_TRUE(otro.calificado) << otro.motivo;
  EXPECT_GT(std::fabs(base.calefaccion), 1.0f);
  EXPECT_FLOAT_EQ(otro.calefaccion, base.calefaccion);
  EXPECT_FLOAT_EQ(otro.refrigeracion, base.refrigeracion);
  EXPECT_EQ(otro.cumple, base.cumple);
  EXPECT_FLOAT_EQ(otro.emisiones, base.emisiones);

  // The report says so of both.
  const std::string texto = herramientaspdf::Texto(prueba::propio(dir_ + "documentos", "viviendaCA", "viviendaCACMP.pdf").string());
  const size_t pc = texto.find("Proyecto con capacidades adicionales");
  ASSERT_NE(pc, std::string::npos) << texto;
  const std::string deOtro = texto.substr(pc);
  EXPECT_NE(deOtro.find(patrontarvo::Formatea(std::fabs(base.calefaccion), 1)), std::string::npos) << deOtro;
  EXPECT_TRUE(std::regex_search(deOtro, std::regex(std::string("Limitación de demanda\\s+") +
                                                   (base.cumple ? "CUMPLE" : "NO CUMPLE"))))
      << deOtro;
  EXPECT_EQ(deOtro.find("Sin calificar"), std::string::npos) << deOtro;

  // The capacities project gone from its folder: the batch says which project failed and
  // why; its summary is its own (the error form, never the batch before's, which may be
  // another project's), and its report is named after it, where the batch said.
  const std::string antes = prueba::lee(p.ficheroComparacion2);
  ASSERT_NE(antes.find("Resumen Resultado Brimsel qyt"), std::string::npos) << antes;
  ASSERT_EQ(antes.find("\nError"), std::string::npos) << antes;
  const fs::path informe = prueba::propio(dir_ + "documentos", "viviendaCA", "viviendaCACMP.pdf");
  fs::remove(informe);
  fs::remove(p.ficheroCapacidades);
  sumidero_->limpia();
  ASSERT_TRUE(procesa(v, false, true, true));
  EXPECT_NE(prueba::lee(p.ficheroComparacion2).find("\r\nError\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(p.ficheroComparacion2 + ".nuevo"));
  EXPECT_TRUE(fs::is_regular_file(informe));
  EXPECT_FALSE(prueba::hayEn(dir_ + "documentos", "DefectoCMP.pdf"));
  int dichos = 0, guardado = 0;
  for (const auto& m : sumidero_->mensajes) {
    guardado += m.texto == "El informe se ha guardado en " + informe.string() + ".";
    if (m.texto.find("Proyecto con capacidades adicionales " + p.ficheroCapacidades + ": no se ha podido calcular (") == 0) {
      ++dichos;
      EXPECT_NE(m.texto.find("no se ha podido leer el proyecto " + p.ficheroCapacidades), std::string::npos) << m.texto;
      EXPECT_NE(m.texto.find("su resumen " + p.ficheroComparacion2 + " lo dice"), std::string::npos) << m.texto;
    }
  }
  EXPECT_EQ(guardado, 1);
  EXPECT_EQ(dichos, 1) << [&] {
    std::string t;
    for (const auto& m : sumidero_->mensajes) t += m.titulo + ": " + m.texto + "\n";
    return t;
  }();
}

#endif

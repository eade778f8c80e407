// The preprocessor edition's batch in the program's own main window with the real engine,
// generator and systems simulator: the calculate button's options dialog answered with
// both ratings and the report; the bundled office as the base project (it is rated) and
// the bundled house as the other (its rating cannot be made here). The capacities report
// names both projects with each one's verdict and rating, and the failed rating is said
// once, by name, never as "a change in the building".
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforOpcPreBrimsel.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "results/ShellAbre.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

class LotePreprocesador : public EntornoPrograma {
 protected:
  void TearDown() override {
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
};

}  // namespace

TEST_F(LotePreprocesador, ElInformeNombraAmbosProyectosConSuVeredictoYSuCalificacion) {
  instalaEntregada(9, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}, {SIMULADOR_SISTEMAS_EXE, "PIVR2"}});
  fs::create_directories(dir_ + "obra");
  for (const char* f : {"oficina.cte", "oficina.xml"})
    fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / f, dir_ + "obra/" + f);
  fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "vivienda.cte", dir_ + "obra/vivienda.cte");
  shellabre::PonAbridor("/bin/true");

  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  // What the two-file open leaves: the base project's names, the other project read last.
  ProgramaPrincipal& p = v.Programa();
  p.CargaProyecto(dir_ + "obra/vivienda.cte");
  p.ficheroBase = dir_ + "obra/oficina.cte";
  p.ficheroCapacidades = dir_ + "obra/vivienda.cte";
  p.directorioProyecto = dir_ + "obra/";
  p.ficheroSistemas = dir_ + "obra/oficina.xml";
  p.ficheroComparacion1 = dir_ + "obra/oficina.cmp1";
  p.ficheroComparacion2 = dir_ + "obra/oficina.cmp2";
  sumidero_->limpia();

  // The options dialog: both ratings and the report, accepted with its own button.
  bool respondido = false;
  std::function<void(int)> responde = [&](int quedan) {
    auto* d = dynamic_cast<TforOpcPreBrimsel*>(QApplication::activeModalWidget());
    if (!d) {
      if (quedan > 0) QTimer::singleShot(50, [&, quedan] { responde(quedan - 1); });
      return;
    }
    if (!QTest::qWaitForWindowExposed(d)) return;
    for (QCheckBox* c : {d->ChkBase, d->ChkModificado, d->ChkInforme})
      if (!c->isChecked()) {
        // The box's space key: a click at the widget's middle may miss a short label.
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
      }
    respondido = d->ChkBase->isChecked() && d->ChkModificado->isChecked() && d->ChkInforme->isChecked();
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  };
  QTimer::singleShot(50, [&] { responde(200); });
  QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
  ASSERT_TRUE(respondido);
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
  const std::string texto = herramientaspdf::Texto(informe);
  EXPECT_NE(texto.find("Proyectos calculados"), std::string::npos) << texto;
  const size_t pb = texto.find("Proyecto base"), pc = texto.find("Proyecto con capacidades adicionales");
  ASSERT_NE(pb, std::string::npos) << texto;
  ASSERT_NE(pc, std::string::npos) << texto;
  ASSERT_LT(pb, pc);
  const std::string deBase = texto.substr(pb, pc - pb), deOtro = texto.substr(pc);
  EXPECT_NE(deBase.find("oficina.cte"), std::string::npos) << deBase;
  EXPECT_TRUE(std::regex_search(deBase, std::regex("Limitaci\xC3\xB3n de demanda\\s+(NO )?CUMPLE"))) << deBase;
  EXPECT_TRUE(std::regex_search(deBase, std::regex("Calificaci\xC3\xB3n energ\xC3\xA9tica\\s+" + base.clase)))
      << deBase;
  EXPECT_NE(deOtro.find("vivienda.cte"), std::string::npos) << deOtro;
  EXPECT_NE(deOtro.find("Sin calificar"), std::string::npos) << deOtro;
}

#endif

// The editions other than demand limitation and certification in the program's own main
// window with the real engine and generator, on the bundled house: what the calculate
// button shows, what the report prints, and the engine's own files, read against each
// other.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Directorios.h"
#include "results/PatronTarvo.h"
#include "results/ShellAbre.h"
#include "results/ui/TforResEdificioTarvo.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE)

namespace fs = std::filesystem;

namespace {

class EdicionesVentana : public EntornoPrograma {
 protected:
  void TearDown() override {
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
  // Every message box that comes up while 'accion' runs, answered with its default and noted.
  void conRespuestas(const std::function<void()>& accion) {
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [&] {
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        cajas_ += caja->text().toStdString() + "\n";
        caja->defaultButton() ? caja->defaultButton()->click() : caja->reject();
      }
    });
    responde.start(50);
    accion();
  }
  static TforResEdificioTarvo* resultadoEdificio() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TforResEdificioTarvo*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
  // The building's annual heating and cooling demands of a kept engine results file: the
  // line after the one that follows "RESULTADOS A NIVEL EDIFICIO".
  static std::pair<float, float> demandasAnuales(const std::string& res) {
    std::ifstream f(res, std::ios::binary);
    std::string linea;
    while (std::getline(f, linea) && linea.rfind("RESULTADOS A NIVEL EDIFICIO", 0) != 0) {
    }
    std::getline(f, linea);
    float cal = NAN, ref = NAN;
    char coma = 0;
    f >> cal >> coma >> ref;
    EXPECT_TRUE(f && coma == ',') << res;
    return {std::fabs(cal), std::fabs(ref)};
  }
  std::string cajas_;
};

// Calculated in the capacities edition, the house's results are shown as soon as the run
// ends, "Resultados" brings them back, and the capacities report prints the same demands
// and verdict, which are the engine's own.
TEST_F(EdicionesVentana, CapacidadesMuestraEImprimeLaLimitacionDeDemanda) {
  instalaEntregada(8, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  copiaEjemplo();
  shellabre::PonAbridor("/bin/true");
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.resize(2400, 900);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  ProgramaPrincipal& p = v.Programa();
  p.CargaProyecto(dir_ + "obra/vivienda.cte");
  ASSERT_EQ(p.rutaProyecto, dir_ + "obra/vivienda.cte");

  conRespuestas([&] { QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton); });
  EXPECT_TRUE(cajas_.empty()) << cajas_;
  TforResEdificioTarvo* f = resultadoEdificio();
  ASSERT_NE(f, nullptr) << "no results after the calculation";
  auto* arbol = v.findChild<QTreeWidget*>("tvResultadosTarvo");
  ASSERT_NE(arbol, nullptr);
  EXPECT_TRUE(arbol->isVisible());
  EXPECT_GT(arbol->topLevelItemCount(), 0);

  const std::string cumple = f->lbCumple->text().toStdString();
  ASSERT_TRUE(cumple == "CUMPLE" || cumple == "NO CUMPLE") << cumple;
  const Directorios* d = Directorios::DameInstancia();
  const auto [calObjeto, refObjeto] = demandasAnuales(d->DameRutaResultadosProyecto(p.nombreObjeto + ".res"));
  const auto [calReferencia, refReferencia] =
      demandasAnuales(d->DameRutaResultadosProyecto(p.nombreReferencia + ".res"));
  const std::string cal = f->edCalefaccion->text().toStdString(), ref = f->edRefrigeracion->text().toStdString();
  const std::string calRef = f->edCaleMinima->text().toStdString(), refRef = f->edRefriMinima->text().toStdString();
  EXPECT_EQ(cal, patrontarvo::Formatea(calObjeto, 1));
  EXPECT_EQ(ref, patrontarvo::Formatea(refObjeto, 1));
  EXPECT_EQ(calRef, patrontarvo::Formatea(calReferencia, 1));
  EXPECT_EQ(refRef, patrontarvo::Formatea(refReferencia, 1));
  EXPECT_GT(calObjeto, 1.0f);

  // Closed, the results come back with "Resultados".
  auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  ASSERT_NE(marco, nullptr);
  marco->close();
  QApplication::processEvents();
  ASSERT_EQ(resultadoEdificio(), nullptr);
  ASSERT_TRUE(v.Boton("btnResultados")->isVisible() && v.Boton("btnResultados")->isEnabled());
  conRespuestas([&] { QTest::mouseClick(v.Boton("btnResultados"), Qt::LeftButton); });
  ASSERT_NE(resultadoEdificio(), nullptr) << cajas_;
  EXPECT_EQ(resultadoEdificio()->edCalefaccion->text().toStdString(), cal);

  // The report: the verdict and the four demands, as the window shows them.
  const std::string informe = dir_ + "documentos/viviendaCMP.pdf";
  conRespuestas([&] { QTest::mouseClick(v.Boton("btnPDF"), Qt::LeftButton); });
  ASSERT_TRUE(fs::is_regular_file(informe)) << cajas_;
  const std::string texto = herramientaspdf::Texto(informe);
  EXPECT_NE(texto.find("El edificio descrito en este informe " + cumple + " "), std::string::npos) << texto;
  const std::regex objeto("Edificio objeto\\s+" + cal + "\\s+" + ref);
  const std::regex referencia("Edificio de referencia\\s+" + calRef + "\\s+" + refRef);
  EXPECT_TRUE(std::regex_search(texto, objeto)) << texto;
  EXPECT_TRUE(std::regex_search(texto, referencia)) << texto;
}

}  // namespace

#endif

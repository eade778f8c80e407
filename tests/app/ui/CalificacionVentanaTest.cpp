// The certification edition in the program's own main window (ProgramaEscritorio, as
// main() starts it) with the real engine, generator and systems simulator: "C.Calif" on
// the bundled office reaches the certification results form with its label and tables,
// and "PDF" prints the certification report with the same figures.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "results/ShellAbre.h"
#include "results/VistaResultadosTB.h"
#include "results/ui/TforResultadosTB.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

class CalificacionVentana : public EntornoPrograma {
 protected:
  // The installation as delivered in the certification edition, with the three programs
  // beside config.ini, and the office in a folder of its own.
  void instalaCertificacion() {
    instalaEntregada(4, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}, {SIMULADOR_SISTEMAS_EXE, "PIVR2"}});
    fs::create_directories(dir_ + "obra");
    for (const char* f : {"oficina.cte", "oficina.xml"})
      fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "oficina" / f, dir_ + "obra/" + f);
    // The report is handed to the desktop's opener: here one that does nothing.
    shellabre::PonAbridor("/bin/true");
  }
  void TearDown() override {
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
  static std::string celda(QTableWidget* g, int fila, int columna) {
    QTableWidgetItem* i = g->item(fila, columna);
    return i ? i->text().trimmed().toStdString() : std::string();
  }
};

}  // namespace

TEST_F(CalificacionVentana, CCalifMuestraElFormularioYPDFImprimeSusCifras) {
  instalaCertificacion();
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.Programa().CargaProyecto(dir_ + "obra/oficina.cte");
  ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/oficina.cte");
  sumidero_->limpia();

  QToolButton* calcular = v.Boton("btnCalcular");
  ASSERT_TRUE(calcular && calcular->isVisible() && calcular->isEnabled());
  EXPECT_EQ(calcular->text(), "C.Calif");
  // The form is shown modally at the end of the calculation: read it, then close it
  // with its own button.
  std::string letraTotal, valorTotal;
  bool visto = false;
  std::function<void(int)> espera = [&](int quedan) {
    auto* form = dynamic_cast<TforResultadosTB*>(QApplication::activeModalWidget());
    if (!form) {
      if (quedan > 0) QTimer::singleShot(50, [&, quedan] { espera(quedan - 1); });
      return;
    }
    visto = true;
    form->grab().save(QString::fromStdString(dir_ + "formulario.png"));
    // The indicator grid's total CO2: the object's letter and value per m².
    QTableWidget* g = form->GrdEmisiones;
    for (int f = 0; f < g->rowCount(); ++f)
      if (celda(g, f, 0) == "Emisiones CO2 totales") {
        letraTotal = celda(g, f, 1);
        valorTotal = celda(g, f, 2);
      }
    QTest::mouseClick(form->Cerrar, Qt::LeftButton);
  };
  QTimer::singleShot(50, [&] { espera(20 * 60 * 5); });
  QTest::mouseClick(calcular, Qt::LeftButton);
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  ASSERT_TRUE(visto);
  ASSERT_EQ(letraTotal.size(), 1u);
  EXPECT_GE(letraTotal[0], 'A');
  EXPECT_LE(letraTotal[0], 'G');
  ASSERT_FALSE(valorTotal.empty());

  // The report's rating table carries the form's figures.
  QToolButton* pdf = v.Boton("btnPDF");
  ASSERT_TRUE(pdf->isEnabled());
  QTest::mouseClick(pdf, Qt::LeftButton);
  const fs::path informe = dir_ + "documentos/oficinaBRM.pdf";
  ASSERT_TRUE(fs::is_regular_file(informe));
  ASSERT_EQ(std::system(("pdftotext -layout '" + informe.string() + "' '" + dir_ + "informe.txt'").c_str()), 0);
  const std::string texto = prueba::lee(dir_ + "informe.txt");
  const std::regex fila("Emisiones CO2 totales\\s+" + letraTotal + "\\s+" +
                        std::regex_replace(valorTotal, std::regex("\\."), "\\.") + "\\s");
  EXPECT_TRUE(std::regex_search(texto, fila)) << valorTotal << "\n" << texto;
  // The systems' listing: the system, its equipment and its outlets.
  for (const char* t : {"Climatizacion todo aire", "Bomba de calor compacta", "Impulsion P02_E03"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  // The label went into the report as its picture.
  EXPECT_TRUE(fs::is_regular_file(dir_ + "temporal/graficoEdi.jpg"));
}

#endif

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
#include "core/Directorios.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"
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
  // "C.Calif" pressed: the certification results form it shows at the end, read (the
  // total CO2's letter and value) and closed with its own button; empty when none showed.
  static std::string ccalif(TforVentanaPrincipal& v) {
    std::string leido;
    std::function<void(int)> espera = [&](int quedan) {
      auto* form = dynamic_cast<TforResultadosTB*>(QApplication::activeModalWidget());
      if (!form) {
        if (quedan > 0) QTimer::singleShot(50, [&, quedan] { espera(quedan - 1); });
        return;
      }
      QTableWidget* g = form->GrdEmisiones;
      for (int f = 0; f < g->rowCount(); ++f)
        if (celda(g, f, 0) == "Emisiones CO2 totales") leido = celda(g, f, 1) + " " + celda(g, f, 2);
      if (leido.empty()) leido = "?";
      QTest::mouseClick(form->Cerrar, Qt::LeftButton);
    };
    QTimer::singleShot(50, [&] { espera(20 * 60 * 5); });
    QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
    return leido;
  }
  static double calefaccion(TforVentanaPrincipal& v) {
    float cal = 0;
    ResultadosTarvo* r = v.Programa().DameResultadosTarvo();
    if (!r || !r->DameResEdificio()) return -1;
    r->DameResEdificio()->DamePropiedad("CalTotal", cal);
    return cal;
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

// Two offices named oficina.cte in two folders, rated one after the other in the
// window: each shows its own figures; rated again unchanged, the same letters with no
// warning and no engine run; edited on disk, its old results are not shown and the
// next rating is fresh; without its run log, "PDF" prints nothing and says why.
TEST_F(CalificacionVentana, CadaProyectoSusResultadosYUnaSegundaCalificacionIgual) {
  instalaCertificacion();
  const std::string cte = prueba::lee(dir_ + "obra/oficina.cte");
  const std::string angulo = "           ANGLE              = 0.000000";
  std::string girada = cte;
  ASSERT_NE(girada.find(angulo), std::string::npos);
  girada.replace(girada.find(angulo), angulo.size(), "           ANGLE              = 90.000000");
  fs::create_directories(dir_ + "girada");
  std::ofstream(dir_ + "girada/oficina.cte", std::ios::binary) << girada;
  fs::copy_file(dir_ + "obra/oficina.xml", dir_ + "girada/oficina.xml");

  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  auto abre = [&](const std::string& ruta) {
    v.Programa().CargaProyecto(ruta);
    return v.Programa().rutaProyecto == ruta;
  };
  ASSERT_TRUE(abre(dir_ + "girada/oficina.cte"));
  const std::string deGirada = ccalif(v);
  const double calGirada = calefaccion(v);
  ASSERT_FALSE(deGirada.empty());

  ASSERT_TRUE(abre(dir_ + "obra/oficina.cte"));
  EXPECT_FALSE(v.Boton("btnResultados")->isEnabled()) << "no results of its own yet";
  sumidero_->limpia();
  const std::string deObra = ccalif(v);
  const double calObra = calefaccion(v);
  ASSERT_FALSE(deObra.empty());
  EXPECT_GT(std::abs(calObra - calGirada), 0.5) << "the other folder's office is another building";

  // Again, unchanged: the same letters and figures, no message, the engine not run.
  Directorios* d = Directorios::DameInstancia();
  const fs::path zonas = d->DameRutaTemporalProyecto("oficinaORCC.bin");
  const auto antes = fs::last_write_time(zonas);
  EXPECT_EQ(ccalif(v), deObra);
  EXPECT_DOUBLE_EQ(calefaccion(v), calObra);
  EXPECT_EQ(fs::last_write_time(zonas), antes);
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;

  // Without the run log "PDF" prints no verdict, and says which file is missing, once.
  const std::string informe = dir_ + "documentos/oficinaBRM.pdf";
  fs::remove(informe);
  fs::remove(d->DameRutaTemporalProyecto("oficina.log"));
  sumidero_->limpia();
  QTest::mouseClick(v.Boton("btnPDF"), Qt::LeftButton);
  EXPECT_FALSE(fs::exists(informe));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find(d->DameRutaTemporalProyecto("oficina.log")), std::string::npos);

  // The file turned on disk and opened again: the old results are not its own.
  std::ofstream(dir_ + "obra/oficina.cte", std::ios::binary) << girada;
  ASSERT_TRUE(abre(dir_ + "obra/oficina.cte"));
  EXPECT_FALSE(v.Boton("btnResultados")->isEnabled());
  EXPECT_FALSE(v.Boton("btnPDF")->isEnabled());
  EXPECT_EQ(ccalif(v), deGirada);
  EXPECT_DOUBLE_EQ(calefaccion(v), calGirada);
  EXPECT_NE(fs::last_write_time(zonas), antes);
}

#endif

// The certification edition in the program's own main window (ProgramaEscritorio, as
// main() starts it) with the real engine, generator and systems simulator: "C.Calif" on
// the bundled office reaches the certification results form with its label and tables,
// and "PDF" prints the certification report with the same figures and the compliance
// report beside it; the house, whose locality lacks the rating scale, gets both reports
// with its rating marked not available; the office's heat pump edited in "Sistema" is
// rated again with the new figure.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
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
#include "Pulsa.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Directorios.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ShellAbre.h"
#include "results/VistaResultadosTB.h"
#include "results/ui/TforResultadosTB.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TFormVentanaSistemas.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

class CalificacionVentana : public EntornoPrograma {
 protected:
  // The installation as delivered in the certification edition, with the three programs
  // beside config.ini, and the office in a folder of its own.
  void instalaCertificacion(const char* ejemplo = "oficina") {
    instalaEntregada(4, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}, {SIMULADOR_SISTEMAS_EXE, "PIVR2"}});
    fs::create_directories(dir_ + "obra");
    for (const char* extension : {".cte", ".xml"})
      fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / ejemplo / (std::string(ejemplo) + extension),
                    dir_ + "obra/" + ejemplo + extension);
    // The report is handed to the desktop's opener: here one that does nothing.
    shellabre::PonAbridor("/bin/true");
  }
  void TearDown() override {
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
  // "C.Calif" pressed; the results form shown at the end is closed with its button. True
  // when it was shown.
  static bool califica(TforVentanaPrincipal& v, const std::function<void(TforResultadosTB&)>& lee = {}) {
    return conFormulario(v, "btnCalcular", lee, 20 * 60 * 5);
  }
  // The button pressed; the certification results form it shows, within so many tenths
  // of a second twice over, read and closed with its button. True when it was shown.
  static bool conFormulario(TforVentanaPrincipal& v, const char* boton,
                            const std::function<void(TforResultadosTB&)>& lee, int intentos) {
    bool visto = false;
    std::function<void(int)> espera = [&](int quedan) {
      auto* form = dynamic_cast<TforResultadosTB*>(QApplication::activeModalWidget());
      if (!form) {
        if (quedan > 0) QTimer::singleShot(50, [&, quedan] { espera(quedan - 1); });
        return;
      }
      visto = true;
      if (lee) lee(*form);
      QTest::mouseClick(form->Cerrar, Qt::LeftButton);
    };
    QTimer::singleShot(50, [&] { espera(intentos); });
    QTest::mouseClick(v.Boton(boton), Qt::LeftButton);
    return visto;
  }
  // "PDF" (or the button named) pressed, or (with a caption) that entry of its menu chosen
  // with the pointer; the save dialog answered with the path, typed into its name field.
  static void imprime(TforVentanaPrincipal& v, const std::string& ruta, const QString& entrada = {},
                      const char* boton = "btnPDF") {
    bool elegida = entrada.isEmpty();
    if (!elegida)
      QTimer::singleShot(0, [&] {
        QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
          if (a->text() == entrada && a->isEnabled() && a->isVisible()) {
            const QPoint centro = menu->actionGeometry(a).center();
            QTest::mouseMove(menu, centro);
            QTest::mouseClick(menu, Qt::LeftButton, {}, centro);
            elegida = true;
            return;
          }
      });
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(ruta));
      if (auto* lista = d->findChild<QListView*>("listView")) lista->selectionModel()->clear();
      QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    responde.start(20);
    QToolButton* pdf = v.Boton(boton);
    ASSERT_TRUE(pdf->isEnabled());
    if (entrada.isEmpty())
      QTest::mouseClick(pdf, Qt::LeftButton);
    else  // the button's arrow opens its menu
      QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(pdf->width() - 4, pdf->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(elegida) << entrada.toStdString();
  }
  std::string texto(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    if (std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()) != 0) return {};
    return prueba::lee(txt);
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
  // "Sistema" opened, the heat pump picked in its tree and its nominal heating
  // consumption typed and accepted; the systems window, or null when a step failed.
  static TFormVentanaSistemas* editaConsumoBomba(TforVentanaPrincipal& v, const char* valor) {
    QTest::mouseClick(v.Boton("btnSistema"), Qt::LeftButton);
    QApplication::processEvents();
    auto ventanas = v.findChildren<TFormVentanaSistemas*>();
    if (ventanas.size() != 1) return nullptr;
    TFormVentanaSistemas* w = ventanas[0];
    const auto nodos = w->tvProyecto->findItems("Bomba de calor compacta", Qt::MatchExactly | Qt::MatchRecursive);
    if (nodos.size() != 1) return nullptr;
    w->tvProyecto->scrollToItem(nodos[0]);
    QTest::mouseClick(w->tvProyecto->viewport(), Qt::LeftButton, {},
                      w->tvProyecto->visualItemRect(nodos[0]).center());
    QApplication::processEvents();
    auto* consumo = qobject_cast<QLineEdit*>(w->DameControl("AA_BDC_conCalNom"));
    if (!consumo || !consumo->isVisible()) return nullptr;
    QTest::mouseClick(consumo, Qt::LeftButton);
    QTest::keyClick(consumo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(consumo, valor);
    QTest::mouseClick(w->findChild<QPushButton*>("AA_BDC_Aceptar"), Qt::LeftButton);
    QApplication::processEvents();
    return w;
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
  const bool visto = califica(v, [&](TforResultadosTB& form) {
    form.grab().save(QString::fromStdString(dir_ + "formulario.png"));
    // The indicator grid's total CO2: the object's letter and value per m².
    QTableWidget* g = form.GrdEmisiones;
    for (int f = 0; f < g->rowCount(); ++f)
      if (celda(g, f, 0) == "Emisiones CO2 totales") {
        letraTotal = celda(g, f, 1);
        valorTotal = celda(g, f, 2);
      }
  });
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  ASSERT_TRUE(visto);
  ASSERT_EQ(letraTotal.size(), 1u);
  EXPECT_GE(letraTotal[0], 'A');
  EXPECT_LE(letraTotal[0], 'G');
  ASSERT_FALSE(valorTotal.empty());

  // The report goes where the dialog says, with the compliance report beside it, and
  // the user is told where both went.
  sumidero_->limpia();
  imprime(v, dir_ + "obra/oficinaBRM.pdf");
  const std::string informe = dir_ + "obra/oficinaBRM.pdf";
  ASSERT_TRUE(fs::is_regular_file(informe));
  ASSERT_TRUE(fs::is_regular_file(dir_ + "obra/oficina.pdf"));
  // (Then, offscreen, that no viewer could open it.)
  ASSERT_GE(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find(informe), std::string::npos) << sumidero_->mensajes[0].texto;
  EXPECT_NE(sumidero_->mensajes[0].texto.find(dir_ + "obra/oficina.pdf"), std::string::npos);
  const std::string texto = this->texto(informe);
  const std::regex fila("Emisiones CO2 totales\\s+" + letraTotal + "\\s+" +
                        std::regex_replace(valorTotal, std::regex("\\."), "\\.") + "\\s");
  EXPECT_TRUE(std::regex_search(texto, fila)) << valorTotal << "\n" << texto;
  // The systems' listing: the system, its equipment and its outlets, the last row whole.
  for (const char* t : {"Climatizacion todo aire", "Bomba de calor compacta", "Impulsion P02_E03"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_TRUE(std::regex_search(texto, std::regex("Caudal de aire exterior[^\\n]*864\\s+impulsado \\(m³/h\\)"))) << texto;
  // The certificate's blemishes: the lighting chapter with its accent, its values
  // without float noise and their units; the air flow's unit.
  EXPECT_NE(texto.find("Iluminación"), std::string::npos);
  EXPECT_EQ(texto.find("Iluminacion"), std::string::npos);
  EXPECT_FALSE(std::regex_search(texto, std::regex("\\d\\.\\d{7,}"))) << texto;
  EXPECT_NE(texto.find("Potencia (W/m²)"), std::string::npos);
  EXPECT_NE(texto.find("m³/h"), std::string::npos);
  EXPECT_EQ(texto.find("(m/h)"), std::string::npos);
  // The label went into the report as its picture.
  EXPECT_TRUE(fs::is_regular_file(Directorios::DameInstancia()->DameRutaTemporal("graficoEdi.jpg")));
  // The compliance report is titled as what it is.
  const std::string cumplimiento = this->texto(dir_ + "obra/oficina.pdf");
  EXPECT_NE(cumplimiento.find("Código Técnico de la Edificación"), std::string::npos);
  EXPECT_EQ(cumplimiento.find("Calificación Energética"), std::string::npos);

  // "Informe resumido" from the button's menu: the cover, the general data and the
  // rating, without the project's description; "Informe detallado" is the whole report.
  imprime(v, dir_ + "obra/resumido.pdf", QStringLiteral("Informe resumido"));
  const std::string resumido = this->texto(dir_ + "obra/resumido.pdf");
  EXPECT_TRUE(std::regex_search(resumido, fila)) << resumido;
  for (const char* t : {"Cerramientos opacos", "Iluminación", "Justificación", "Bomba de calor compacta"})
    EXPECT_EQ(resumido.find(t), std::string::npos) << t;
  imprime(v, dir_ + "obra/detallado.pdf", QStringLiteral("Informe detallado"));
  const std::string detallado = this->texto(dir_ + "obra/detallado.pdf");
  for (const char* t : {"Cerramientos opacos", "Iluminación", "Bomba de calor compacta"})
    EXPECT_NE(detallado.find(t), std::string::npos) << t;
  // The office has neither hot water nor constant-efficiency equipment: nothing to justify.
  EXPECT_EQ(detallado.find("Justificación"), std::string::npos);
  EXPECT_TRUE(std::regex_search(detallado, fila));
}

// The house, whose locality has no values of the residential rating scale: its figures
// are shown and reported with the rating not available and why, and no error is shown.
TEST_F(CalificacionVentana, LaViviendaSinEscalaTieneSusInformesSinCalificacion) {
  instalaCertificacion("vivienda");
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
  ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
  sumidero_->limpia();
  std::string calefaccion;
  QStringList celdas;
  ASSERT_TRUE(califica(v, [&](TforResultadosTB& form) {
    calefaccion = celda(form.sgEspaciosEF, 2, 1);
    for (QTableWidget* t : form.findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (QTableWidgetItem* i = t->item(r, c)) celdas << i->text().trimmed();
  }));
  // The reference's hot water takes the minimum solar share of Madrid's solar zone (IV
  // of its climate year): the form gives it a figure, never "no disponible" nor "nan".
  EXPECT_FALSE(celdas.contains("no disponible")) << celdas.join("|").toStdString();
  EXPECT_FALSE(celdas.join("|").contains("nan")) << celdas.join("|").toStdString();
  // No error: at most the systems' warnings.
  for (const auto& m : sumidero_->mensajes) EXPECT_NE(m.titulo, "Error") << m.texto;
  VistaResultadosTB* vista = v.Programa().DameVistaResultadosTB();
  ASSERT_NE(vista, nullptr);
  EXPECT_FALSE(vista->Calificado());
  EXPECT_NE(vista->MotivoSinCalificacion().find("Madrid"), std::string::npos);
  EXPECT_EQ(vista->MotivoSinCalificacion().find("HE-4"), std::string::npos) << vista->MotivoSinCalificacion();
  EXPECT_GT(vista->energiaFinal[0], 0.0f);
  EXPECT_FALSE(calefaccion.empty());
  EXPECT_TRUE(v.Boton("btnResultados")->isEnabled());

  imprime(v, dir_ + "obra/viviendaBRM.pdf");
  ASSERT_TRUE(fs::is_regular_file(dir_ + "obra/viviendaBRM.pdf"));
  ASSERT_TRUE(fs::is_regular_file(dir_ + "obra/vivienda.pdf"));
  const std::string certificado = texto(dir_ + "obra/viviendaBRM.pdf");
  EXPECT_NE(certificado.find("Calificación energética: no disponible"), std::string::npos) << certificado;
  EXPECT_NE(certificado.find("Madrid"), std::string::npos);
  EXPECT_NE(certificado.find("Consumo energía primaria totales"), std::string::npos);
  EXPECT_NE(certificado.find("HE-4"), std::string::npos) << certificado;
  EXPECT_NE(certificado.find("no disponible"), std::string::npos);
  for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.texto.find("demCal"), std::string::npos) << m.texto;
}

// The office's heat pump edited in "Sistema" with the keyboard and the pointer: its
// heating consumption doubled (the COP halved) doubles its heating final energy.
TEST_F(CalificacionVentana, LaBombaDeCalorEditadaSeCalificaDeNuevo) {
  instalaCertificacion();
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.Programa().CargaProyecto(dir_ + "obra/oficina.cte");
  ASSERT_TRUE(califica(v));
  ASSERT_NE(v.Programa().DameVistaResultadosTB(), nullptr);
  const float antes = v.Programa().DameVistaResultadosTB()->energiaFinal[0];
  ASSERT_GT(antes, 0.0f);

  sumidero_->limpia();
  TFormVentanaSistemas* w = editaConsumoBomba(v, "13");
  ASSERT_NE(w, nullptr);
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  // Every role shows its caption, the key in its tooltip, and holds its neutral factor.
  for (QLabel* l : w->DamePanel("PanelEQ_ED_AireAire_BDC")->findChildren<QLabel*>())
    EXPECT_FALSE(l->text().contains("_T") || l->text().contains("_FCP")) << l->text().toStdString();

  ASSERT_TRUE(califica(v));
  const float despues = v.Programa().DameVistaResultadosTB()->energiaFinal[0];
  EXPECT_NEAR(despues / antes, 2.0f, 0.01f) << antes << " " << despues;

  // "Borrar Sistema" from the system's right-click menu asks first; "No" keeps it.
  QTest::mouseClick(v.Boton("btnSistema"), Qt::LeftButton);
  QApplication::processEvents();
  const auto sistemas = w->tvProyecto->findItems("Climatizacion todo aire", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(sistemas.size(), 1);
  w->tvProyecto->scrollToItem(sistemas[0]);
  QTest::mouseClick(w->tvProyecto->viewport(), Qt::RightButton, {}, w->tvProyecto->visualItemRect(sistemas[0]).center());
  QApplication::processEvents();
  ASSERT_TRUE(w->MenuSistemaPR->isVisible());
  QAction* borrar = w->MenuSistemaPR->findChild<QAction*>("BorrarSistema1");
  ASSERT_TRUE(borrar && borrar->isVisible());
  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  const QPoint centro = w->MenuSistemaPR->actionGeometry(borrar).center();
  QTest::mouseMove(w->MenuSistemaPR, centro);
  QTest::mouseClick(w->MenuSistemaPR, Qt::LeftButton, {}, centro);
  QApplication::processEvents();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "¿Desea borrar el sistema \"Climatizacion todo aire\"?");
  EXPECT_EQ(w->tvProyecto->findItems("Climatizacion todo aire", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

// The office rated, then edited by keys and clicks (its heat pump's heating consumption
// in "Sistema", the building's orientation in "Descripción") and reopened: each time
// "PDF" is greyed and a click on it prints nothing until the project is rated again, so
// no certificate carries the figures of another state of the design.
TEST_F(CalificacionVentana, TrasEditarOReabrirPDFNoImprimeHastaCalificarDeNuevo) {
  instalaCertificacion();
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.Programa().CargaProyecto(dir_ + "obra/oficina.cte");
  // A rating just made: its form carries no mark.
  const auto sinMarca = [](TforResultadosTB& f) { EXPECT_FALSE(f.lbSinCalcular->isVisible()); };
  ASSERT_TRUE(califica(v, sinMarca));
  QToolButton* pdf = v.Boton("btnPDF");
  ASSERT_TRUE(pdf->isEnabled());
  const std::string certificado = dir_ + "obra/oficinaBRM.pdf";
  // "Resultados" clicked: the certification results form says in words that its figures
  // are not those of the project as it stands.
  auto marcaSinCalcular = [&](const char* tras) {
    SCOPED_TRACE(tras);
    ASSERT_TRUE(v.Boton("btnResultados")->isEnabled());
    EXPECT_TRUE(conFormulario(v, "btnResultados", [](TforResultadosTB& form) {
      EXPECT_TRUE(form.lbSinCalcular->isVisible());
      EXPECT_TRUE(form.lbSinCalcular->text().startsWith("SIN CALCULAR")) << form.lbSinCalcular->text().toStdString();
      // Read whole: the text fits its label, which stays inside the form.
      QLabel* nota = form.lbSinCalcular;
      const QRect necesita = nota->fontMetrics().boundingRect(nota->contentsRect(), int(nota->alignment()) | Qt::TextWordWrap,
                                                              nota->text());
      EXPECT_LE(necesita.height(), nota->contentsRect().height()) << nota->text().toStdString();
      EXPECT_LE(necesita.width(), nota->contentsRect().width());
      EXPECT_TRUE(form.rect().contains(nota->geometry()));
      EXPECT_EQ(form.windowTitle().toStdString(), "Resultados SIN CALCULAR");
    }, 200));
  };
  // A click on "PDF", with any save dialog it opened answered with the certificate's name.
  auto noImprime = [&](const char* tras) {
    SCOPED_TRACE(tras);
    EXPECT_FALSE(pdf->isEnabled());
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(certificado));
      QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    responde.start(20);
    QTest::mouseClick(pdf, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(certificado));
  };

  // The heat pump's heating consumption, typed in "Sistema" and accepted.
  ASSERT_NE(editaConsumoBomba(v, "13"), nullptr);
  noImprime("el consumo de la bomba de calor editado");
  marcaSinCalcular("el consumo de la bomba de calor editado");
  ASSERT_TRUE(califica(v, sinMarca));
  EXPECT_TRUE(pdf->isEnabled());

  // Saved with "Guardar": the rating stands for the file written, and prints.
  QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
  QApplication::processEvents();
  ASSERT_TRUE(pdf->isEnabled());
  imprime(v, certificado);
  EXPECT_TRUE(fs::exists(certificado));
  fs::remove(certificado);
  fs::remove(dir_ + "obra/oficina.pdf");

  // Saved under another name with "Guardar como..." of the button's menu: the file the
  // results were calculated for is another.
  const std::string otra = dir_ + "obra/otra.cte";
  imprime(v, otra, QString::fromUtf8("Guardar como..."), "btnGuardar");
  ASSERT_EQ(v.Programa().rutaProyecto, otra);
  noImprime("guardado como otra.cte");
  marcaSinCalcular("guardado como otra.cte");

  // The orientation, typed in "Descripción" and accepted.
  QTest::mouseClick(v.Boton("btnComparar"), Qt::LeftButton);
  QApplication::processEvents();
  TforVentanaDescripcion* descripcion = v.VentanaDescripcion();
  ASSERT_TRUE(descripcion && descripcion->isVisible());
  auto* angulo = descripcion->findChild<QLineEdit*>("edAngulo");
  ASSERT_TRUE(angulo && angulo->isVisible());
  QTest::mouseClick(angulo, Qt::LeftButton);
  QTest::keyClick(angulo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(angulo, "90");
  QTest::mouseClick(descripcion->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
  QApplication::processEvents();
  noImprime("la orientacion editada");
  marcaSinCalcular("la orientacion editada");

  // Reopened (the edit not saved): what is kept is not this session's calculation.
  sumidero_->respuestas = {mensajes::Respuesta::No};
  v.Programa().CargaProyecto(otra);
  ASSERT_EQ(v.Programa().rutaProyecto, otra);
  noImprime("reabierto");
  marcaSinCalcular("reabierto");
}

// The house's mixed system replaced by keys and clicks in "Sistema": the old one deleted
// from its menu, a new mixed system named in its panel ("Nombre", accented letters and
// signs typed key by key) with its radiators, demand and boiler; the cooling system
// refused a name another system holds, then renamed. Saved, reopened and rated: the
// systems file, the reopened tree, the results form and the certificate carry both names,
// and no system of the program's own numbering is left.
TEST_F(CalificacionVentana, UnSistemaNuevoSeNombraEnSuPanelYElCertificadoLoNombra) {
  instalaCertificacion("vivienda");
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  const std::string ruta = dir_ + "obra/vivienda.cte";
  v.Programa().CargaProyecto(ruta);
  ASSERT_EQ(v.Programa().rutaProyecto, ruta);
  const QString mixto = QString::fromUtf8("Calefacción y ACS: caldera de gas nº 1");
  const QString frio = QString::fromUtf8("Refrigeración multisplit");

  QTest::mouseClick(v.Boton("btnSistema"), Qt::LeftButton);
  QApplication::processEvents();
  const auto ventanas = v.findChildren<TFormVentanaSistemas*>();
  ASSERT_EQ(ventanas.size(), 1);
  TFormVentanaSistemas* w = ventanas[0];
  QTabBar* pestanas = w->CompletarSistemasReferencia->tabBar();
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  auto nodo = [&](const QString& texto) -> QTreeWidgetItem* {
    w->tvProyecto->expandAll();
    const auto n = w->tvProyecto->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return n.size() == 1 ? n[0] : nullptr;
  };
  auto clica = [&](QTreeWidgetItem* n, Qt::MouseButton boton) {
    w->tvProyecto->scrollToItem(n);
    QTest::mouseClick(w->tvProyecto->viewport(), boton, {}, w->tvProyecto->visualItemRect(n).center());
    QApplication::processEvents();
  };
  // The panel's field of that key.
  auto campo = [&](const char* clave) -> QWidget* {
    const auto& claves = w->Panel().Claves();
    for (size_t i = 0; i < claves.size(); ++i)
      if (claves[i] == clave) return w->Panel().Controles()[i].control;
    return nullptr;
  };
  // Typed key by key over what the field held.
  auto teclea = [](QLineEdit* e, const QString& texto) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : texto)
      QTest::sendKeyEvent(QTest::Click, e, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  };
  // A drop-down list walked with the keys to that item.
  auto elige = [](QComboBox* c, const QString& texto) {
    const int i = c->findText(texto);
    if (i < 0) return false;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int k = 0; k < i; ++k) QTest::keyClick(c, Qt::Key_Down);
    return c->currentText() == texto;
  };
  auto pagina = [&](const QString& titulo) {
    auto* paginas = qobject_cast<QTabWidget*>(w->Panel().Controles()[0].control);
    if (!paginas) return false;
    for (int i = 0; i < paginas->count(); ++i)
      if (paginas->tabText(i) == titulo) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
        return paginas->currentIndex() == i;
      }
    return false;
  };
  auto acepta = [&] {
    sumidero_->limpia();
    QTest::mouseClick(w->findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    QApplication::processEvents();
  };

  // Each system shown and accepted as it is, and saved: the systems file keeps the bytes
  // of a save without them.
  auto guarda = [&] {
    QTest::mouseClick(v.Boton("btnGuardar"), Qt::LeftButton, {}, QPoint(8, 8));
    QApplication::processEvents();
    return prueba::lee(dir_ + "obra/vivienda.xml");
  };
  const std::string original = guarda();
  ASSERT_NE(original.find("<SIS_MIXTO nombre=\"Caldera mixta\">"), std::string::npos);
  for (const char* s : {"Caldera mixta", "Refrigeracion multisplit"}) {
    SCOPED_TRACE(s);
    QTreeWidgetItem* n = nodo(s);
    ASSERT_NE(n, nullptr);
    clica(n, Qt::LeftButton);
    ASSERT_NE(campo("Nombre"), nullptr);
    acepta();
    for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  }
  EXPECT_EQ(guarda(), original);

  // The old mixed system deleted from its menu: its radiators, demand and boiler are free.
  QTreeWidgetItem* viejo = nodo("Caldera mixta");
  ASSERT_NE(viejo, nullptr);
  clica(viejo, Qt::RightButton);
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  ASSERT_TRUE(eligeEnMenu("Borrar Sistema"));
  ASSERT_EQ(nodo("Caldera mixta"), nullptr);

  // The new one from the menu of "Sistemas", named first.
  clica(w->raizSistemas, Qt::RightButton);
  ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Añadir Sistema")));
  ASSERT_TRUE(eligeEnMenu(QString::fromUtf8("Sistema mixto de calefacción y agua caliente sanitaria")));
  auto* nombre = qobject_cast<QLineEdit*>(campo("Nombre"));
  ASSERT_TRUE(nombre && nombre->isVisible());
  EXPECT_TRUE(nombre->text().isEmpty()) << "a new system's name is the user's to give";
  // Without it the accept says which field is missing and stores nothing.
  acepta();
  ASSERT_FALSE(sumidero_->mensajes.empty());
  EXPECT_EQ(sumidero_->mensajes.back().texto.rfind("Debe Completar todos los campos: falta \"Nombre\"", 0), 0u)
      << sumidero_->mensajes.back().texto;
  // At most 40 characters, which the certificate's narrowest cell holds whole; a double
  // quote, which would end the name in the simulator's report, is not taken.
  teclea(nombre, QString(45, 'x'));
  EXPECT_EQ(nombre->text(), QString(40, 'x'));
  teclea(nombre, "\"" + mixto + "\"");
  EXPECT_EQ(nombre->text(), mixto);
  ASSERT_TRUE(pagina("Unidades Terminales"));
  for (const char* zona : {"P01_E01", "P01_E02", "P01_E03", "P02_E01", "P02_E02", "P02_E03"}) {
    ASSERT_TRUE(elige(w->Terminales, QString("Radiador ") + zona)) << zona;
    ASSERT_TRUE(elige(w->Zonas, zona)) << zona;
    QTest::mouseClick(w->findChild<QPushButton*>("AnadirTerminalZona"), Qt::LeftButton);
  }
  ASSERT_EQ(w->ListaTerminales->topLevelItemCount(), 6);
  ASSERT_TRUE(pagina("Demandas de ACS"));
  ASSERT_TRUE(elige(w->Demandas, "Vivienda"));
  QTest::mouseClick(w->findChild<QPushButton*>("Agregar"), Qt::LeftButton);
  ASSERT_TRUE(pagina("Equipos"));
  ASSERT_TRUE(elige(w->Calderas, "Caldera de gas natural"));
  QTest::mouseClick(w->findChild<QPushButton*>("AceptarCalder"), Qt::LeftButton);
  acepta();
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  ASSERT_NE(nodo(mixto), nullptr);

  // The cooling system renamed in its own panel: a name another system holds is refused
  // and changes nothing; a free one is taken, the blanks around it left out.
  clica(nodo("Refrigeracion multisplit"), Qt::LeftButton);
  nombre = qobject_cast<QLineEdit*>(campo("Nombre"));
  ASSERT_TRUE(nombre && nombre->isVisible());
  EXPECT_EQ(nombre->text().toStdString(), "Refrigeracion multisplit");
  teclea(nombre, mixto);
  acepta();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Ya existe un sistema con ese Nombre");
  EXPECT_TRUE(nombre->isVisible()) << "the refused panel stays for the user to mend";
  EXPECT_NE(nodo("Refrigeracion multisplit"), nullptr);
  teclea(nombre, " " + frio + " ");
  acepta();
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  EXPECT_EQ(nodo("Refrigeracion multisplit"), nullptr);
  ASSERT_NE(nodo(frio), nullptr);

  // Saved and opened again: the names are in the systems file and in the tree.
  const std::string xml = guarda();
  EXPECT_NE(xml.find("<SIS_MIXTO nombre=\"" + mixto.toStdString() + "\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<SIS_MULTIZONA_ED nombre=\"" + frio.toStdString() + "\">"), std::string::npos);
  EXPECT_EQ(xml.find("SIS_MIXTO1"), std::string::npos);
  v.Programa().CargaProyecto(ruta);
  ASSERT_EQ(v.Programa().rutaProyecto, ruta);
  QTest::mouseClick(v.Boton("btnSistema"), Qt::LeftButton);
  QApplication::processEvents();
  w = v.findChildren<TFormVentanaSistemas*>().value(0);
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  QTreeWidgetItem* reabierto = nodo(mixto);
  ASSERT_NE(reabierto, nullptr);
  clica(reabierto, Qt::LeftButton);
  nombre = qobject_cast<QLineEdit*>(campo("Nombre"));
  ASSERT_NE(nombre, nullptr);
  EXPECT_EQ(nombre->text(), mixto);
  EXPECT_EQ(w->ListaTerminales->topLevelItemCount(), 6);

  // Rated: the results form and the certificate name both systems.
  QStringList celdas;
  ASSERT_TRUE(califica(v, [&](TforResultadosTB& form) {
    for (QTableWidget* t : form.findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (QTableWidgetItem* i = t->item(r, c)) celdas << i->text().trimmed();
    for (QLabel* l : form.findChildren<QLabel*>()) celdas << l->text();
  }));
  EXPECT_TRUE(celdas.join("|").contains(mixto)) << celdas.join("|").toStdString();
  imprime(v, dir_ + "obra/viviendaBRM.pdf");
  const std::string certificado = texto(dir_ + "obra/viviendaBRM.pdf");
  const size_t sistemas = certificado.find("3. Sistemas");
  ASSERT_NE(sistemas, std::string::npos) << certificado;
  for (const QString& n : {mixto, frio})
    EXPECT_NE(certificado.find(n.toStdString(), sistemas), std::string::npos) << n.toStdString() << "\n" << certificado;
  EXPECT_EQ(certificado.find("SIS_MIXTO1"), std::string::npos);
  // Its hot water's solar share is listed under its name, whole.
  const size_t solar = certificado.find("Contribución solar", sistemas);
  ASSERT_NE(solar, std::string::npos);
  EXPECT_NE(certificado.find(mixto.toStdString(), solar), std::string::npos) << certificado.substr(solar, 600);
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
  const std::string informe = d->DameRutaDocumentosProyecto("oficinaBRM.pdf");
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

// Bad variants of both examples, each an edit of its systems or project file, opened in
// the window after the sound office: the open refuses each naming the file and the
// element, and "Calcular" pressed then calculates nothing: no results form, no verdict,
// no report.
TEST_F(CalificacionVentana, UnProyectoRechazadoNoSeCalculaConCalcular) {
  instalaCertificacion();
  for (const char* extension : {".cte", ".xml"})
    fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / (std::string("vivienda") + extension),
                  dir_ + "obra/vivienda" + extension);
  struct Caso {
    const char* que;
    const char* ejemplo;
    const char* extension;  // the file edited
    std::string de, a;
    std::string mensaje;  // after the file's path
    bool sinLeer = false;  // refused before any reader ran: the office stays open as it was
  };
  const Caso casos[] = {
      {"radiador-en-todo-aire", "oficina", ".xml", "<UT_ImpulsionAire nombre=\"Impulsion P02_E03\">\n    <zona>\"P02_E03\"</zona>\n"
       "    <vImpulsionNom>560</vImpulsionNom>\n    <multiplicador>1</multiplicador>\n   </UT_ImpulsionAire>",
       "<UT_AguaCaliente nombre=\"Impulsion P02_E03\">\n    <zona>\"P02_E03\"</zona>\n    <capNom>2</capNom>\n"
       "    <multiplicador>1</multiplicador>\n   </UT_AguaCaliente>",
       "SIS_MULTIZONA_CD \"Climatizacion todo aire\": Terminal = \"Impulsion P02_E03\": una unidad UT_AguaCaliente"},
      {"temperatura-de-uso", "vivienda", ".xml", "<TUso>60</TUso>", "<TUso>10</TUso>",
       "DemandaACS \"Vivienda\": TUso = 10: ha de estar entre 30 y 90"},
      {"espacio-alto", "vivienda", ".cte", "\"P01_E01\" = SPACE\r\n             HEIGHT        =              3",
       "\"P01_E01\" = SPACE\r\n             HEIGHT        =              6",
       "objeto \"P01_E01\": HEIGHT = 6: el espacio es más alto que su planta"},
      {"horario-de-23-horas", "oficina", ".cte", "0.50, 0.50, 1.00)", "0.50, 1.00)",
       "objeto \"HA0_SS_Residencial ocupacion laborable\" (DAY-SCHEDULE-PD): VALUES: el horario da 23 valores", true},
  };
  ProgramaEscritorio programa(true);
  TforVentanaPrincipal& v = programa.Ventana();
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    v.Programa().CargaProyecto(dir_ + "obra/oficina.cte");
    ASSERT_TRUE(v.Boton("btnCalcular")->isEnabled());
    const std::string carpeta = dir_ + "obra/" + c.que + "/";
    fs::create_directories(carpeta);
    for (const char* extension : {".cte", ".xml"}) {
      std::string t = prueba::lee(dir_ + "obra/" + c.ejemplo + extension);
      if (std::string(extension) == c.extension) {
        const size_t i = t.find(c.de);
        ASSERT_NE(i, std::string::npos) << c.de;
        t.replace(i, c.de.size(), c.a);
      }
      std::ofstream(carpeta + c.ejemplo + extension, std::ios::binary) << t;
    }
    sumidero_->limpia();
    v.Programa().CargaProyecto(carpeta + c.ejemplo + ".cte");
    const std::string esperado = carpeta + c.ejemplo + c.extension + ", línea ";
    EXPECT_EQ(cuenta(esperado), 1) << esperado;
    bool nombrado = false;
    for (const auto& m : sumidero_->mensajes)
      nombrado = nombrado || (m.texto.find(esperado) != std::string::npos && m.texto.find(c.mensaje) != std::string::npos);
    EXPECT_TRUE(nombrado) << c.mensaje;
    if (c.sinLeer) {
      EXPECT_EQ(v.Programa().rutaProyecto, dir_ + "obra/oficina.cte");
      continue;
    }

    // "Calcular" pressed: nothing is calculated and no results form is shown.
    QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_EQ(dynamic_cast<TforResultadosTB*>(QApplication::activeModalWidget()), nullptr);
    EXPECT_EQ(v.Programa().DameVistaResultadosTB(), nullptr);
    EXPECT_FALSE(v.Boton("btnPDF")->isEnabled());
    EXPECT_FALSE(v.Boton("btnResultados")->isEnabled());
    for (const auto& e : fs::directory_iterator(carpeta)) EXPECT_NE(e.path().extension(), ".pdf") << e.path();
  }
}

#endif

/*
 * Shows the about box under several program editions and checks its captions, buttons and credits
 * text. The form is built after instala has put an edition in place, so each check reads what that
 * edition gives. A second test replaces the form's abrePagina callback to record the page that a
 * click asks for. The last lets the static Muestra run its modal loop and inspects the box from a
 * timer queued beforehand.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TforAcercaDe.h"

namespace {

using TforAcercaDeTest = EntornoPrograma;

std::string texto(QLabel* l) { return l->text().toStdString(); }

TEST_F(TforAcercaDeTest, TextosPorEdicion) {
  struct Caso {
    int edicion;
    const char *producto, *titulo, *d1, *d2, *version, *cte;
    bool conCTE;
  } casos[] = {
      {0, "Tarvo", "Tarvo", "Código Técnico de la Edificación", "",
       "Versión 1.0 - 15 de diciembre de 2010",
       "Acceso a los Programas del Código Técnico de la Edificación en la Web", false},
      // The demand and peak-load edition names itself, not the certification.
      {1, "Hovnar", "Hovnar", "Demanda y Cargas Punta", "", "",
       "Acceso a los Programas del Código Técnico de la Edificación en la Web", false},
      {4, "Brimsel Qyt", "Brimsel Qyt", "Calificacion Energética de la Edificación", "",
       "Versión 1.0 - 11 de abril de 2013",
       "Acceso a los Programas de Certificación Energética en la Web", false},
      {8, "Brimsel-CA ed2009", "Brimsel-CA", "Brimsel", "Capacidad Adicional ed2009",
       "Versión 0.9 - 15 de Diciembre de 2010",
       "Acceso a los Programas del Código Técnico de la Edificación en la Web", true},
      {9, "PreBrimsel", "PreBrimsel", "Preprocesador de Brimsel", "", "Versión 0.5 - 15 de diciembre de 2009",
       "Acceso a los Programas del Código Técnico de la Edificación en la Web", true},
  };
  for (const Caso& c : casos) {
    // The framework has already run SetUp once, so each pass undoes it first and sets up afresh.
    // The SetUp of the last pass is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    instala(c.edicion, 0);
    TforAcercaDe caja;
    caja.show();
    QApplication::processEvents();
    SCOPED_TRACE(c.edicion);
    EXPECT_EQ(texto(caja.lbNombreProducto), c.producto);
    EXPECT_TRUE(caja.lbNombreProducto->font().bold());
    EXPECT_EQ(caja.windowTitle().toStdString(), c.titulo);
    EXPECT_EQ(texto(caja.lbD1), c.d1);
    EXPECT_EQ(caja.lbD1->font().family().toStdString(), "Times New Roman");
    EXPECT_EQ(texto(caja.lbD2), c.d2);
    EXPECT_EQ(texto(caja.lbVersion), c.version);
    EXPECT_EQ(caja.btnAccesoCTE->text().toStdString(), c.cte);
    // isVisible is true for a child only while its window is shown too, so these checks need the
    // show() above; the caption is compared even where the button stays hidden.
    EXPECT_EQ(caja.btnAccesoCTE->isVisible(), c.conCTE);
    EXPECT_FALSE(caja.btnAccesoVomb->isVisible());
    EXPECT_FALSE(caja.pnHovnar->isVisible());
    EXPECT_FALSE(caja.lbPagina->isVisible());
    EXPECT_TRUE(caja.mmTarvo->isVisible());
    // No blank panel: the credits name the program's installation and its edition.
    EXPECT_TRUE(caja.mmTarvo->toPlainText().contains(QString::fromStdString(dir_))) << caja.mmTarvo->toPlainText().toStdString();
    EXPECT_TRUE(caja.mmTarvo->toPlainText().contains(QString::fromUtf8("Edición %1 ").arg(c.edicion)));
    EXPECT_EQ(caja.size(), QSize(420, 365));
    EXPECT_EQ(caja.btnAceptar->text().toStdString(), "Aceptar");
    EXPECT_TRUE(caja.btnAceptar->isDefault());
    if (c.edicion == 4) {
      QDir().mkpath(APP_UI_CAPTURAS);
      caja.grab().save(QString(APP_UI_CAPTURAS) + "/TforAcercaDe.png");
    }
  }
}

TEST_F(TforAcercaDeTest, BotonDeLaWebAbreLaPaginaDeSuEdicion) {
  for (int edicion : {8, 9}) {
    TearDown();
    SetUp();
    instala(edicion, 0);
    // Append mode keeps what config.ini already holds. The stream is a temporary, closed at the
    // end of this statement, so the line is on disk before the form is built.
    std::ofstream(dir_ + "config.ini", std::ios::app)
        << "WEB-PROGRAMAS-CTE = \"https://programas.example/cte\"\r\n";
    TforAcercaDe caja;
    std::vector<std::string> abiertas;
    caja.abrePagina = [&](const std::string& p) { abiertas.push_back(p); };
    caja.show();
    caja.btnAccesoCTE->click();
    // The preprocessor edition shows the button but has no page.
    EXPECT_EQ(abiertas, edicion == 8 ? std::vector<std::string>{"https://programas.example/cte"}
                                     : std::vector<std::string>{})
        << edicion;
    caja.btnAceptar->click();
    EXPECT_FALSE(caja.isVisible());
  }
}

TEST_F(TforAcercaDeTest, LaOrdenOcultaElCentroDeAtencion) {
  instala(4, 0);
  // Each flag starts opposite to its expected value, so the test fails if the timer finds no box.
  bool vista = false, foro = true, cte = true;
  // Queued before Muestra because that call returns only once the box is closed; the zero delay
  // makes it fire inside the modal loop.
  QTimer::singleShot(0, [&] {
    auto* caja = dynamic_cast<TforAcercaDe*>(QApplication::activeModalWidget());
    if (!caja) return;
    vista = true;
    foro = caja->btnAccesoForo->isVisible();
    cte = caja->btnAccesoCTE->isVisible();
    // Accepting ends the modal loop; without this click Muestra would not return and the test
    // would hang.
    caja->btnAceptar->click();
  });
  TforAcercaDe::Muestra(nullptr);
  EXPECT_TRUE(vista);
  // In the certification edition no web button is left.
  EXPECT_FALSE(foro);
  EXPECT_FALSE(cte);
}

}  // namespace

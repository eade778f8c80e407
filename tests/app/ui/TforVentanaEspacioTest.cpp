// The space dialog's own behaviour, with a space view double that records what the form
// forwards to it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "editors/ui/VistaEspacio.h"

namespace {

// Keeps each recorded call as one line of text, arguments included, so a test can compare the
// whole sequence in a single expectation. The overrides with empty bodies leave no trace, so a
// call to them can't be told from no call at all.
class VistaEspacioDoble : public VistaEspacio {
 public:
  // The result means "refused": with true the form stays open and the change flag stays unset,
  // with false it closes.
  bool Aceptar() override {
    llamadas.push_back("Aceptar");
    return rechaza;
  }
  void Configura() override { llamadas.push_back("Configura"); }
  void Mostrar() override {}
  void CargaDatos() override {}
  void Cancelar() override { llamadas.push_back("Cancelar"); }
  void CuadAnDblClick() override { llamadas.push_back("CuadAnDblClick"); }
  // Counted apart from the call list. How many cells a repaint draws depends on what is in view,
  // and those entries would upset the exact comparisons made on the list.
  void CuadAnDrawCell(QPainter&, int, int, const QRect&) override { ++dibujosAnual; }
  void CuadAnMouseDown(bool p) override { llamadas.push_back(std::string("CuadAnMouseDown ") + (p ? "1" : "0")); }
  void CuadriculaColorClick() override { llamadas.push_back("CuadriculaColorClick"); }
  void CuadriculaColorDblClick() override { llamadas.push_back("CuadriculaColorDblClick"); }
  void CuadriculaColorDrawCell(QPainter&, int, int, const QRect&) override {}
  // Column first, then row, the reverse of the order that item() and index() take.
  void CuadriculaColorSetEditText(int c, int f) override {
    llamadas.push_back("CuadriculaColorSetEditText " + std::to_string(c) + "," + std::to_string(f));
  }
  void BtnAsignarClick() override { llamadas.push_back("BtnAsignarClick"); }
  void CuadriculaSetEditText(int c, int f) override {
    llamadas.push_back("CuadriculaSetEditText " + std::to_string(c) + "," + std::to_string(f));
  }
  void GraficoClickSeries(int, int) override { llamadas.push_back("GraficoClickSeries"); }
  void PonArrastrando(bool a) override { llamadas.push_back(std::string("PonArrastrando ") + (a ? "1" : "0")); }
  void PonSerieSeleccionada(int i) override { llamadas.push_back("PonSerieSeleccionada " + std::to_string(i)); }
  void GraficoMouseMove(int, int) override {}
  void HabilitaVentilacion(bool h) override {
    llamadas.push_back(std::string("HabilitaVentilacion ") + (h ? "1" : "0"));
  }
  bool rechaza = false;
  std::vector<std::string> llamadas;
  int dibujosAnual = 0;
};

class TforVentanaEspacioTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    // The program environment has to stand before the form is built, since the form is constructed
    // inside it.
    instala(4, 0);
    forma = std::make_unique<TforVentanaEspacio>(nullptr, &vista);
  }
  void TearDown() override {
    // The form holds a plain pointer to the view double and lives in the installed environment, so
    // it goes before either of them.
    forma.reset();
    EntornoPrograma::TearDown();
  }
  // A value typed into a cell of the hourly grid, through the grid's own delegate.
  void teclea(int columna, int fila, const char* texto) {
    // setModelData is the step in which a delegate hands over a finished edit, so its checks run
    // without opening an editor or sending keys. The index takes the row first, the reverse of
    // this helper's parameters.
    QTableWidget* g = forma->cuadricula;
    QLineEdit editor;
    editor.setText(texto);
    g->itemDelegate()->setModelData(&editor, g->model(), g->model()->index(fila, columna));
  }
  // The events go to the viewport because visualRect gives viewport coordinates. The cell must
  // already be laid out and scrolled into view, or the point falls outside what the grid shows.
  // The release says that no button is still held.
  void pulsa(QTableWidget* g, int columna, int fila) {
    const QPoint p = g->visualRect(g->model()->index(fila, columna)).center();
    QMouseEvent pulsar(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &pulsar);
    QMouseEvent soltar(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &soltar);
  }
  TforVentanaEspacio::Rango seleccion() const { return forma->SeleccionCuadAn(); }

  VistaEspacioDoble vista;
  std::unique_ptr<TforVentanaEspacio> forma;
};

TEST_F(TforVentanaEspacioTest, ValorHorarioQueNoEsNumeroSeBorraSinTocarElHorario) {
  // The old value makes the erasing visible. Writing to the item goes round the delegate, and the
  // empty call list checked below shows that the view isn't told of such a write.
  forma->cuadricula->item(1, 3)->setText("50");
  teclea(3, 1, "abc");
  EXPECT_EQ(forma->cuadricula->item(1, 3)->text().toStdString(), "");
  EXPECT_TRUE(vista.llamadas.empty());
  // An empty text is not forwarded either; the first call recorded is the one for the valid number
  // in column 5, row 1.
  teclea(4, 1, "");
  EXPECT_TRUE(vista.llamadas.empty());
  teclea(5, 1, "35.5");
  EXPECT_EQ(vista.llamadas, (std::vector<std::string>{"CuadriculaSetEditText 5,1"}));
  EXPECT_EQ(forma->cuadricula->item(1, 5)->text().toStdString(), "35.5");
}

TEST_F(TforVentanaEspacioTest, SeleccionDeLaRejillaAnual) {
  forma->resize(900, 1400);
  forma->show();
  // Cell positions and painting depend on the page that holds the grid being the current one, and
  // on the pending layout events having run.
  forma->pcPropiedades->setCurrentWidget(forma->tsVentilacion);
  QApplication::processEvents();
  // A range reads left column, top row, right column, bottom row. Row 0 holds the day headers and
  // column 0 the week headers, so {3, 1, 3, 53} is column 3 over all 53 weeks.
  struct Caso {
    int columna, fila;
    TforVentanaEspacio::Rango esperado;
  } casos[] = {
      {3, 0, {3, 1, 3, 53}},  // a day's header: that day in every week
      {0, 10, {1, 10, 7, 10}},  // a week's header: its seven days
      {2, 5, {2, 5, 2, 5}},  // a day of a week: itself
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.columna) + "," + std::to_string(c.fila));
    forma->CuadAn->scrollToItem(forma->CuadAn->item(c.fila, c.columna));
    // Cleared after the scrolling, so that the first entry is the one caused by the press. The
    // release may add more, hence front() and not the whole list.
    vista.llamadas.clear();
    pulsa(forma->CuadAn, c.columna, c.fila);
    EXPECT_EQ(seleccion(), c.esperado);
    EXPECT_EQ(vista.llamadas.front(), "CuadAnMouseDown 1");
  }
}

TEST_F(TforVentanaEspacioTest, ReglasDeSeleccionAlSoltarYAlElegirCelda) {
  using R = TforVentanaEspacio::Rango;
  // The row given is the one where the button is released. The first case only loses header row 0.
  // The second starts in column 0, so it widens to columns 1 to 7 and its top moves from 6 to the
  // release row 8, while the bottom stays at 12.
  struct Caso {
    R seleccion;
    int fila;
    R esperado;
  } soltar[] = {
      {{2, 0, 4, 53}, 9, {2, 1, 4, 53}},   // dragged down a whole header column
      {{0, 6, 3, 12}, 8, {1, 8, 7, 12}},   // from a week's header: whole weeks
      {{2, 6, 3, 12}, 8, {2, 6, 3, 12}},   // inside the days: kept
  };
  for (const Caso& c : soltar) EXPECT_EQ(TforVentanaEspacio::SeleccionAlSoltar(c.seleccion, c.fila), c.esperado);
  // A selection lying on the header takes its column from the second argument, 5 and not 4, and
  // runs from row 3 to 53. One that starts at row 2 comes back unchanged.
  EXPECT_EQ(TforVentanaEspacio::SeleccionAlElegirCelda({4, 0, 4, 0}, 5), (R{5, 3, 5, 53}));
  EXPECT_EQ(TforVentanaEspacio::SeleccionAlElegirCelda({4, 2, 4, 2}, 5), (R{4, 2, 4, 2}));
}

TEST_F(TforVentanaEspacioTest, DibujoDeLaRejillaHoraria) {
  // Expected colours come from the grid's own palette, so the test holds under any desktop theme;
  // the pale green of row 2, the white and the black are fixed.
  const QPalette p = forma->cuadricula->palette();
  struct Caso {
    int columna, fila;
    bool seleccionada, propio;
    QColor fondo, texto;
  } casos[] = {
      {3, 0, false, true, p.color(QPalette::Button), Qt::white},
      {0, 1, false, true, p.color(QPalette::Button), p.color(QPalette::Text)},
      {3, 1, true, false, p.color(QPalette::Highlight), p.color(QPalette::HighlightedText)},
      {3, 1, false, false, p.color(QPalette::Base), Qt::black},
      {3, 2, false, false, QColor(224, 255, 224), Qt::black},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.columna) + "," + std::to_string(c.fila));
    const auto e = forma->EstiloCuadricula(c.columna, c.fila, c.seleccionada);
    EXPECT_EQ(e.propio, c.propio);
    EXPECT_EQ(e.texto, c.texto);
    // For the header cells, which have "propio" set, the background in the table is not compared,
    // only the text colour.
    if (!c.propio) {
      EXPECT_EQ(e.fondo, c.fondo);
    }
  }
}

TEST_F(TforVentanaEspacioTest, GruposRadiantesSiguenSusCasillas) {
  EXPECT_TRUE(forma->ckCalefaccion->isChecked());
  EXPECT_TRUE(forma->rbHueco->isChecked());
  // click() toggles the box and emits the signals of a user's click, which is what enables or
  // disables the group. Each box must act on its own group alone.
  forma->ckCalefaccion->click();
  EXPECT_FALSE(forma->gbCalefaccion->isEnabled());
  EXPECT_TRUE(forma->gbRefrigeracion->isEnabled());
  forma->ckCalefaccion->click();
  EXPECT_TRUE(forma->gbCalefaccion->isEnabled());
  forma->ckRefrigeracion->click();
  EXPECT_FALSE(forma->gbRefrigeracion->isEnabled());
  // The groups' defaults: both surfaces, no control.
  for (QCheckBox* c : {forma->CheckBox2, forma->CheckBox3, forma->CheckBox4, forma->CheckBox5})
    EXPECT_TRUE(c->isChecked());
  EXPECT_TRUE(forma->rbSinControl->isChecked());
  EXPECT_TRUE(forma->RadioButton1->isChecked());
  EXPECT_EQ(forma->RadioButton4->text().toStdString(), "Temperatura superficial en función de la demanda");
}

TEST_F(TforVentanaEspacioTest, EventosQueLlegaALaVista) {
  forma->show();
  forma->rbExiste->click();
  forma->rbNoExiste->click();
  forma->rbRitmo->click();
  // The button starts disabled, and click() on a disabled button does nothing.
  forma->btnAsignar->setEnabled(true);
  forma->btnAsignar->click();
  forma->graficoMouseDown();
  forma->graficoMouseUp();
  EXPECT_EQ(vista.llamadas, (std::vector<std::string>{"HabilitaVentilacion 1", "HabilitaVentilacion 0", "Configura",
                                                      "BtnAsignarClick", "PonArrastrando 1", "PonArrastrando 1",
                                                      "PonSerieSeleccionada -1"}));
  vista.llamadas.clear();
  // A refused accept must leave both the window and the change flag as they were. As the flag is
  // still unset here, none of the earlier clicks has set it either.
  vista.rechaza = true;
  forma->btnAceptar->click();
  EXPECT_TRUE(forma->isVisible());
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  vista.rechaza = false;
  forma->btnAceptar->click();
  EXPECT_FALSE(forma->isVisible());
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Accepting has closed the form, so it is shown again to see that cancelling closes it too.
  forma->show();
  forma->btnCancelar->click();
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(vista.llamadas, (std::vector<std::string>{"Aceptar", "Aceptar", "Cancelar"}));
}

// Every caption of the properties page shows whole ("Multiplicador", "Tipo de espacio",
// "Volumen (m³)" were cut at a label's default width).
TEST_F(TforVentanaEspacioTest, LasEtiquetasDeLaPaginaSeVenEnteras) {
  forma->show();
  forma->pcPropiedades->setCurrentWidget(forma->tsPropiedades);
  QApplication::processEvents();
  int vistas = 0;
  for (QLabel* l : forma->tsPropiedades->findChildren<QLabel*>()) {
    // isVisible() is false for a label whose page isn't shown, which is why the page is made
    // current first.
    if (!l->isVisible() || l->text().isEmpty()) continue;
    ++vistas;
    // The area the text really needs: from the label's left edge, as wide as the text in the
    // label's font. It can be wider than the label itself.
    const QRect texto(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
    EXPECT_GE(l->width(), texto.width()) << l->text().toStdString();
    // Nor does a control beside it cover the end of the text.
    for (QWidget* w : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w != l && w->isVisible() && !qobject_cast<QLabel*>(w))
        EXPECT_FALSE(w->geometry().intersects(texto)) << l->text().toStdString() << " under " << w->objectName().toStdString();
  }
  // Without a minimum the loop could skip all the labels and the test would pass having measured
  // nothing.
  EXPECT_GE(vistas, 5);
}

TEST_F(TforVentanaEspacioTest, ConstructoresYCaptura) {
  // Built without a view, the form must still come up, with a null pointer in its place.
  TforVentanaEspacio sencilla(nullptr);
  EXPECT_EQ(sencilla.vista, nullptr);
  EXPECT_EQ(sencilla.property("contextoAyuda").toInt(), 42);
  // The fields' place, or further right where the desktop's font needs it for their labels.
  for (QWidget* w : {static_cast<QWidget*>(sencilla.CB_TipoEspacio), static_cast<QWidget*>(sencilla.edPilares)})
    EXPECT_GE(w->x(), 119);
  EXPECT_LE(sencilla.lbMultiplicador->x(), 54);
  EXPECT_EQ(forma->size(), QSize(666, 639));
  // One header column and 24 hours; the annual grid below has one header row and 53 weeks.
  EXPECT_EQ(forma->cuadricula->columnCount(), 25);
  EXPECT_EQ(forma->CuadAn->rowCount(), 54);
  EXPECT_EQ(forma->edCaudal->text().toStdString(), "1");
  EXPECT_TRUE(forma->rbNoExiste->isChecked());
  EXPECT_FALSE(forma->btnAsignar->isEnabled());
  forma->show();
  forma->pcPropiedades->setCurrentWidget(forma->tsVentilacion);
  QApplication::processEvents();
  const QImage imagen = forma->grab().toImage();
  ASSERT_FALSE(imagen.isNull());
  // Shows that painting the annual grid is handed to the view, which needs the ventilation page in
  // front.
  EXPECT_GT(vista.dibujosAnual, 0);
  QDir().mkpath(APP_UI_CAPTURAS);
  // The result of saving is not checked, so a picture that can't be written doesn't fail the test.
  imagen.save(QString(APP_UI_CAPTURAS) + "/TforVentanaEspacio.png");
}

}  // namespace

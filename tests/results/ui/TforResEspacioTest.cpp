/*
 * Drives the space results window and checks what its charts, lists, grids, menu actions and
 * dialogs show afterwards. Tests fill the window either through ResEspacio::Muestra, which takes
 * the axis limits from the MaxMin singleton, or by calling the window's own members.
 * forResEspacio() gives back the same window when asked again, so a test that changes the group,
 * the unit or the fill callbacks must put them back before its local objects die.
 */
#include "results/ui/TforResEspacio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest/QTest>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <filesystem>

#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/SerieResultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;

namespace {

// The series must already be in a chart, since s->chart() is dereferenced. The empty check has to
// come before front(), which is undefined on an empty list.
bool enLeyenda(QLineSeries* s) {
  const auto marcas = s->chart()->legend()->markers(s);
  return !marcas.isEmpty() && marcas.front()->isVisible();
}

// Indices of the series of a list that are visible, and of those in the legend.
std::vector<int> visibles(const std::vector<QLineSeries*>& l) {
  // Indices are pushed in ascending order, so the result compares directly with rango or with a
  // sorted literal.
  std::vector<int> r;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i]->isVisible()) r.push_back(int(i));
  return r;
}
// Asks the legend marker instead of the line, so a test can tell a hidden line from a missing
// legend entry.
std::vector<int> enLaLeyenda(const std::vector<QLineSeries*>& l) {
  std::vector<int> r;
  for (size_t i = 0; i < l.size(); ++i)
    if (enLeyenda(l[i])) r.push_back(int(i));
  return r;
}
// Half-open range: rango(16, 30) gives the fourteen indices 16 to 29, and it is empty when hasta
// is not above desde.
std::vector<int> rango(int desde, int hasta) {
  std::vector<int> r;
  for (int i = desde; i < hasta; ++i) r.push_back(i);
  return r;
}

// The cast is unchecked: the chart must have a vertical axis and the first one must be a
// QValueAxis.
QValueAxis* ejeY(QChartView* g) { return static_cast<QValueAxis*>(g->chart()->axes(Qt::Vertical).front()); }

// Needs a chart whose first series is a QBarSeries with at least one set. The pointer still
// belongs to the chart.
QBarSet* barras(QChartView* g) {
  return static_cast<QBarSeries*>(g->chart()->series().front())->barSets().front();
}

// ASSERT_EQ only leaves this helper, not the calling test. Setting the check state from code emits
// the list's itemChanged, as a click on the box does.
void marca(QListWidget* l, const QString& texto, bool marcado) {
  const auto items = l->findItems(texto, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << texto.toStdString();
  items.front()->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Monthly demands of a space, shown through the space's own fill.
std::unique_ptr<ResEspacio> espacio(const char* nombre, float superficie) {
  auto e = std::make_unique<ResEspacio>(nombre);
  e->superficie = superficie;
  // Values grow with the month: December (m = 11) gets -1.5 × 12 = -18 and 0.75 × 12 = 9, the
  // extremes the tests hand to MaxMin.
  for (size_t m = 0; m < 12; ++m) {
    e->demandaMensualCal[m] = -1.5f * float(m + 1);
    e->demandaMensualRef[m] = 0.75f * float(m + 1);
  }
  return e;
}

// v is borrowed and not deleted here. grabador is a member, so each test starts with an empty
// record of messages.
struct VentanaEspacio : ::testing::Test {
  void SetUp() override {
    MaxMin::Libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    v = forResEspacio();
    // The legend's markers count as visible only in a window on the screen.
    v->show();
    // Lets the pending show and layout events run before a test reads visibility or geometry.
    QApplication::processEvents();
  }
  void TearDown() override { MaxMin::Libera(); }
  TforResEspacio* v = nullptr;
  mensajes::SumideroGrabador grabador;
};

}  // namespace

TEST_F(VentanaEspacio, ConstruccionMuestraSoloLosConceptosSensibles) {
  EXPECT_EQ(v->windowTitle(), "Resultados de Espacios");
  EXPECT_EQ(v->numeroConceptos, 16);
  EXPECT_EQ(v->numeroTemperaturas, 4);
  EXPECT_FALSE(v->esAgrupacion);
  EXPECT_EQ(v->unidadesMensuales, 0);
  EXPECT_EQ(v->PageControl2->tabText(v->PageControl2->currentIndex()), "Mensuales");
  // The lists have 14 rows for 16 concepts: the last two, ventilation and coil, are picked with
  // the place radio group instead.
  for (QListWidget* l : {v->cbSeriesCal, v->cbSeriesRef, v->cbSeriesCalC, v->cbSeriesRefC}) {
    ASSERT_EQ(l->count(), 14);
    EXPECT_EQ(l->item(13)->text(), "Total Cargas Internas");
    EXPECT_EQ(l->item(13)->checkState(), Qt::Checked);
  }
  for (auto* l : {&v->listaSeriesCalTV, &v->listaSeriesRefTV, &v->listaSeriesCalTC, &v->listaSeriesRefTC}) {
    // 48 = 3 types × 16 concepts, indexed as type × 16 + concept: sensible from 0, latent from 16,
    // total from 32. So 16 + 14 is latent ventilation and 32 + 15 is the coil's total.
    ASSERT_EQ(l->size(), 48u);
    EXPECT_EQ(visibles(*l), rango(0, 14));
    EXPECT_EQ(enLaLeyenda(*l), rango(0, 14));
    EXPECT_EQ((*l)[0]->count(), 24);
    EXPECT_EQ((*l)[0]->pen().width(), 2);
  }
  // Titles and colours of the place rows differ by type.
  EXPECT_EQ(v->listaSeriesRefTV[16 + 14]->name(), QString::fromUtf8("Ventilación Latente"));
  EXPECT_EQ(v->listaSeriesRefTV[32 + 15]->name(), QString::fromUtf8("Batería Total"));
  EXPECT_EQ(v->listaSeriesRefTV[32 + 15]->pen().color(), QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(v->listaSeriesRefTV[7]->pen().color(), QColor(0xE6, 0xC0, 0x6A));
  ASSERT_EQ(v->listaSeriesTempTV.size(), 4u);
  EXPECT_EQ(v->listaSeriesTempTC[3]->name(), "Temp. ext Verano");
  // The temperature pages are not offered.
  EXPECT_FALSE(v->pgCargaPuntaVar->isTabVisible(4));
  EXPECT_FALSE(v->pcCargaPuntaCte->isTabVisible(4));
  // Headings of the peak grids; the heating grids show no total column.
  auto celda = [&](const char* g, int c, int r) {
    // The arguments are column then row, the reverse of QTableWidget::item. A grid or cell that is
    // not found gives "?", so the comparison fails instead of dereferencing null.
    auto* t = v->findChild<QTableWidget*>(g);
    return t && t->item(r, c) ? t->item(r, c)->text() : QString("?");
  };
  EXPECT_EQ(celda("sgRefMaxCB", 0, 0), "KW");
  EXPECT_EQ(celda("sgRefMaxCB", 3, 0), "Total");
  EXPECT_EQ(celda("sgCalMax", 0, 2), QString::fromUtf8("Ventilación"));
  EXPECT_EQ(celda("sgDCalMaxB", 0, 2), "Cond. Muros Int.");
  EXPECT_EQ(celda("sgDCalMaxB", 0, 8), "Cargas Internas");
  EXPECT_EQ(celda("sgDCalMaxB", 0, 11), QString::fromUtf8("Ventilación"));
  EXPECT_TRUE(v->findChild<QTableWidget*>("sgCalMax")->isColumnHidden(3));
  EXPECT_FALSE(v->findChild<QTableWidget*>("sgRefMax")->isColumnHidden(3));
  EXPECT_EQ(v->findChild<QTableWidget*>("sgDRefMaxC")->rowCount(), 12);
}

TEST_F(VentanaEspacio, CambioDeUnidadesMultiplicaPorLaSuperficie) {
  auto e = espacio("SALA", 25.0f);
  // The larger magnitude sets both charts: 18 with 5 % of headroom gives 18.9, so the cooling axis
  // reaches well past its own highest bar of 9.
  MaxMin::DameInstancia()->Actualiza("EspMInv", -18.0f);
  MaxMin::DameInstancia()->Actualiza("EspMVer", 9.0f);
  e->Muestra();
  // These pointers are read again after the unit changes, so the window must rewrite the values of
  // the same sets and not build new ones.
  const QBarSet* ref = barras(v->ChartRef);
  const QBarSet* cal = barras(v->ChartCal);
  ASSERT_EQ(ref->count(), 12);
  EXPECT_DOUBLE_EQ(ejeY(v->ChartRef)->max(), 1.05 * 18.0);
  EXPECT_DOUBLE_EQ(ejeY(v->ChartCal)->min(), -1.05 * 18.0);

  // With 25 m², December's cooling goes from 9 to 225 and the axis limit from 18.9 to 472.5.
  v->rgUnidades->Pulsa(1);
  EXPECT_EQ(v->unidadesMensuales, 1);
  EXPECT_EQ(v->Label4->text(), "Demanda Mensual (KWh)");
  for (int m = 0; m < 12; ++m) {
    EXPECT_NEAR(ref->at(m), 25.0 * 0.75 * (m + 1), 1e-4);
    EXPECT_NEAR(cal->at(m), -25.0 * 1.5 * (m + 1), 1e-4);
  }
  EXPECT_NEAR(ejeY(v->ChartRef)->max(), 25.0 * 1.05 * 18.0, 1e-3);
  EXPECT_NEAR(ejeY(v->ChartCal)->min(), -25.0 * 1.05 * 18.0, 1e-3);

  // The same unit again changes nothing.
  v->rgUnidades->Pulsa(1);
  // Multiplying a second time would give 5625 here instead of 225.
  EXPECT_NEAR(ref->at(11), 25.0 * 9.0, 1e-4);

  v->rgUnidades->Pulsa(0);
  EXPECT_EQ(v->Label4->text(), QString::fromUtf8("Demanda Mensual (KWh/m²)"));
  // The tolerance is relative, one part in 100,000, because the values have gone to kWh and back
  // in floating point.
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(ref->at(m), 0.75 * (m + 1), 1e-5 * 0.75 * (m + 1));
  EXPECT_NEAR(ejeY(v->ChartCal)->min(), -1.05 * 18.0, 1e-4);

  // A space shown while "Kwh" is chosen is shown in kWh.
  v->rgUnidades->Pulsa(1);
  auto otro = espacio("PASILLO", 50.0f);
  otro->Muestra();
  // The new space's own area counts: 50 × 0.75 = 37.5 for January, and 50 × 18.9 = 945 for the
  // axis.
  EXPECT_NEAR(barras(v->ChartRef)->at(0), 50.0 * 0.75, 1e-4);
  EXPECT_NEAR(ejeY(v->ChartRef)->max(), 50.0 * 1.05 * 18.0, 1e-3);
  v->rgUnidades->Pulsa(0);
}

TEST_F(VentanaEspacio, SinSuperficieLasUnidadesNoCambian) {
  auto e = espacio("VACIO", 0.0f);
  e->Muestra();
  v->rgUnidades->Pulsa(1);
  // With an area of zero the press is refused: the unit, the selected button and the bars stay as
  // they were.
  EXPECT_EQ(v->unidadesMensuales, 0);
  EXPECT_EQ(v->rgUnidades->ItemIndex(), 0);
  EXPECT_DOUBLE_EQ(barras(v->ChartRef)->at(3), 0.75 * 4);
  // This wording, with a small "m" and a space after the bracket, is not the one a change of unit
  // writes, so the label was left alone.
  EXPECT_EQ(v->Label4->text(), QString::fromUtf8("Demanda mensual ( KWh/m²)"));

  // A group's area is its members' sum.
  UnionResEspacio grupo("G");
  // The bars are still those of "VACIO"; only the area now comes from the group, so April goes
  // from 3 to 30.
  grupo.superficie = 10.0f;
  v->agrupacionActual = &grupo;
  v->esAgrupacion = true;
  v->rgUnidades->Pulsa(1);
  EXPECT_DOUBLE_EQ(barras(v->ChartRef)->at(3), 10.0 * 0.75 * 4);
  // The unit goes back while the group is still set. Once the flag is cleared the area is the
  // space's zero again and the press would be refused.
  v->rgUnidades->Pulsa(0);
  v->esAgrupacion = false;
  v->agrupacionActual = nullptr;
}

TEST_F(VentanaEspacio, ListaDeConceptosQuitaYPoneSuSerie) {
  SerieResultados s;
  s.titulo = "Muros";
  for (int i = 0; i < 6; ++i) s.Anade(i + 0.5, "x", 0xFF00FF);
  // Emptied first, so that the count of 8 below covers just the sets placed here.
  v->VaciaConceptos();
  for (int i = 0; i < 8; ++i) v->PonConcepto(i, s);
  auto* serie = static_cast<QBarSeries*>(v->chartGrafico->chart()->series().front());
  ASSERT_EQ(serie->count(), 8);
  // Index 3 pairs with row 3 of the list. The pointer is used after the set has left the series,
  // so unchecking must take the set out without deleting it, as QBarSeries::take does and remove
  // does not.
  QBarSet* tercero = v->seriesConceptos[3];
  v->CheckConceptos->item(3)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(serie->count(), 7);
  EXPECT_FALSE(serie->barSets().contains(tercero));
  v->CheckConceptos->item(3)->setCheckState(Qt::Checked);
  EXPECT_TRUE(serie->barSets().contains(tercero));
  ASSERT_EQ(tercero->count(), 6);
  EXPECT_DOUBLE_EQ(tercero->at(5), 5.5);
}

TEST_F(VentanaEspacio, FiltroDeConceptosTipoYSitio) {
  // Unchecking "Cond. Suelos" under "Latente" hides its three series.
  v->rgTipoCal->Pulsa(1);
  EXPECT_EQ(visibles(v->listaSeriesCalTV), rango(16, 30));
  marca(v->cbSeriesCal, "Cond. Suelos", false);
  // Concept 4 in its three types: 4, 4 + 16 and 4 + 32.
  for (int i : {4, 20, 36}) {
    EXPECT_FALSE(v->listaSeriesCalTV[size_t(i)]->isVisible()) << i;
    EXPECT_FALSE(enLeyenda(v->listaSeriesCalTV[size_t(i)])) << i;
  }
  marca(v->cbSeriesCal, "Cond. Suelos", true);
  EXPECT_TRUE(v->listaSeriesCalTV[20]->isVisible());
  EXPECT_TRUE(enLeyenda(v->listaSeriesCalTV[20]));
  // Checking the concept again brings back only the selected type, so its sensible and total
  // series stay hidden.
  EXPECT_FALSE(v->listaSeriesCalTV[4]->isVisible());
  EXPECT_FALSE(v->listaSeriesCalTV[36]->isVisible());
  // Heating offers no total type.
  EXPECT_EQ(v->rgTipoCal->NumeroElementos(), 2);

  // Cooling "Total" shows the total series of the checked concepts.
  marca(v->cbSeriesRefC, "Equipos", false);
  v->rgTipoRefC->Pulsa(2);
  std::vector<int> totales = rango(32, 46);
  // "Equipos" is concept 12, so 44 drops out and thirteen of the indices 32 to 45 remain.
  totales.erase(std::find(totales.begin(), totales.end(), 32 + 12));
  EXPECT_EQ(visibles(v->listaSeriesRefTC), totales);

  // "Ventilación": exactly its three series, whatever list and type say; back to "Local".
  v->rgSitioRefC->Pulsa(1);
  EXPECT_EQ(visibles(v->listaSeriesRefTC), (std::vector<int>{14, 30, 46}));
  EXPECT_EQ(enLaLeyenda(v->listaSeriesRefTC), (std::vector<int>{14, 30, 46}));
  EXPECT_FALSE(v->rgTipoRefC->isEnabled());
  EXPECT_FALSE(v->cbSeriesRefC->isEnabled());
  v->rgSitioRefC->Pulsa(2);
  EXPECT_EQ(visibles(v->listaSeriesRefTC), (std::vector<int>{15, 31, 47}));
  // The criterion re-applies the place.
  v->rgCriterioRefC->Pulsa(1);
  EXPECT_EQ(visibles(v->listaSeriesRefTC), (std::vector<int>{15, 31, 47}));
  v->rgSitioRefC->Pulsa(0);
  EXPECT_TRUE(v->rgTipoRefC->isEnabled());
  // The return to "Local" rebuilds the choice from the list and the type, so the unchecked
  // "Equipos" is still absent.
  EXPECT_EQ(visibles(v->listaSeriesRefTC), totales);
  // Heating "Total(Bateria)" still shows all three coil series.
  v->rgSitioCal->Pulsa(2);
  EXPECT_EQ(visibles(v->listaSeriesCalTV), (std::vector<int>{15, 31, 47}));
  // The other charts kept theirs.
  EXPECT_EQ(visibles(v->listaSeriesRefTV), rango(0, 14));
}

// A group's hourly chart spans what it shows.
TEST_F(VentanaEspacio, EjeAutomaticoAbarcaLasSeriesVisibles) {
  std::array<double, 24> valores{};
  // The values run from -5 at hour 0 to 18 at hour 23, and the axis must match them exactly, with
  // no headroom.
  for (size_t h = 0; h < 24; ++h) valores[h] = double(h) - 5.0;
  // Clears whatever the other series held, which could widen the axis. Zero lies inside -5 to 18
  // and so does not move it.
  for (int i = 0; i < 48; ++i) v->PonValoresSerie("listaSeriesCalTV", i, std::array<double, 24>{});
  v->PonValoresSerie("listaSeriesCalTV", 0, valores);
  v->PonEjeAutomatico("HorarioC1Inv");
  EXPECT_DOUBLE_EQ(ejeY(v->HorarioC1Inv)->min(), -5.0);
  EXPECT_DOUBLE_EQ(ejeY(v->HorarioC1Inv)->max(), 18.0);
}

TEST_F(VentanaEspacio, MostrarMaximoEligeElMesYRellenaUnaVez) {
  UnionResEspacio grupo("Planta baja");
  // Each fill is recorded as a (cooling month, heating month) pair, in tv for the first callback
  // and tc for the second.
  std::vector<std::pair<int, int>> tv, tc;
  FormularioResEspacio* forma = ventanasresultados::forResEspacio();
  ASSERT_EQ(forma, v);
  forma->PonRellenosAgrupacion(
      [&](UnionResEspacio* g, int ref, int cal) {
        EXPECT_EQ(g, &grupo);
        tv.push_back({ref, cal});
      },
      [&](UnionResEspacio*, int ref, int cal) { tc.push_back({ref, cal}); });
  forma->PonAgrupacionActual(&grupo);
  EXPECT_TRUE(v->esAgrupacion);
  // Setting the index this way must not start a fill: tv holds a single entry after the click
  // below.
  v->rgCal->PonItemIndex(2);
  // Months count from 0, so 6 is July.
  v->mesMaximoRefTV = 6;
  v->cbMaximoRef->click();
  EXPECT_EQ(v->rgRef->ItemIndex(), 6);
  EXPECT_EQ(v->rgRef->Boton(6)->text(), "Jul");
  ASSERT_EQ(tv.size(), 1u);
  EXPECT_EQ(tv[0], std::make_pair(6, 2));
  EXPECT_TRUE(tc.empty());
  EXPECT_FALSE(v->rgRef->isEnabled());
  // Unticking frees the month buttons but keeps July selected and does not fill again.
  v->cbMaximoRef->click();
  EXPECT_TRUE(v->rgRef->isEnabled());
  EXPECT_EQ(v->rgRef->ItemIndex(), 6);
  EXPECT_EQ(tv.size(), 1u);
  // A month picked on the TC page fills the TC pages with both of its months.
  v->rgRefC->Pulsa(10);
  ASSERT_EQ(tc.size(), 1u);
  // The heating half is the TC page's own month, 0, not the 2 set on the TV page.
  EXPECT_EQ(tc[0], std::make_pair(10, 0));
  // Without a group or a space a month fills nothing.
  v->esAgrupacion = false;
  v->agrupacionActual = nullptr;
  v->rgRef->Pulsa(3);
  EXPECT_EQ(tv.size(), 1u);
  // The callbacks capture this test's locals by reference, so they must be removed before it
  // returns.
  forma->PonRellenosAgrupacion(nullptr, nullptr);
}

TEST_F(VentanaEspacio, ImagenesDelMenuConSuLeyenda) {
  v->PonNombreResultado("DESPACHO 1");
  v->show();
  QApplication::processEvents();
  QTreeWidget* arbol = forVentanaVisualizarFotos()->Arbol;
  // Reads the caption of the last image under the first root, or a null string while there is
  // none.
  auto ultima = [&] {
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    return raiz && raiz->childCount() ? raiz->child(raiz->childCount() - 1)->text(0) : QString();
  };
  const struct {
    QChartView* grafico;
    const char* leyenda;
  } casos[] = {{v->HorarioC1InvC, "C. Cal. Ext. T=cte DESPACHO 1"}, {v->chartGrafico, "Desglose DESPACHO 1"},
               {v->ChartTemp1, "Temperaturas DESPACHO 1"},          {v->HorarioC1Ver, "C. Ref. Ext. DESPACHO 1"},
               {v->ChartCal, "D. Cal. DESPACHO 1"},                 {v->HorarioC1VerC, "C. Ref. Ext. T=cte DESPACHO 1"}};
  for (const auto& c : casos) {
    // Opening the popup records the chart that the menu actions then work on, so it must come
    // before each action.
    v->ChartRefContextPopup(c.grafico, QPoint(0, 0));
    v->PopupMenu1->hide();
    EXPECT_EQ(v->graficoSeleccionado(), c.grafico);
    v->FormVisualizacion3DAadiraListadeImgenes1Click();
    EXPECT_EQ(ultima(), c.leyenda);
  }
  // Adding from the menu leaves the image list hidden, unlike the double click further down.
  EXPECT_FALSE(forVentanaVisualizarFotos()->isVisible());

  v->ChartRefContextPopup(v->HorarioC1Inv, QPoint(0, 0));
  v->PopupMenu1->hide();
  v->VisualizarenVentana1Click();
  TforVentanaImagen* imagen = nullptr;
  // The image window is found as a child of the results window; the last match is kept.
  for (QObject* o : v->children())
    if (auto* w = dynamic_cast<TforVentanaImagen*>(o)) imagen = w;
  ASSERT_NE(imagen, nullptr);
  EXPECT_EQ(imagen->windowTitle(), "C. Cal. Ext. DESPACHO 1");

  // A double click on the cooling monthly chart adds it and brings the list forward.
  QTest::mouseDClick(v->ChartRef->viewport(), Qt::LeftButton);
  EXPECT_EQ(ultima(), "D. Ref. DESPACHO 1");
  EXPECT_TRUE(forVentanaVisualizarFotos()->isVisible());
}

TEST_F(VentanaEspacio, PistaDelValorPulsadoEnUnGraficoHorario) {
  v->PonEjeVertical("HorarioC1InvC", -3000.0, 1000.0);
  v->show();
  // Both the outer and the inner page must be current and laid out before values are mapped to
  // pixels, or the plot area would not have its final size.
  v->PageControl1->setCurrentWidget(v->tsPuntaCte);
  v->pcCargaPuntaCte->setCurrentWidget(v->TabSheet1);
  QApplication::processEvents();
  QChartView* g = v->HorarioC1InvC;
  QChart* c = g->chart();
  // The pixel row of -1000 W.
  const QPointF enGrafico = c->mapToPosition(QPointF(5, -1000.0), v->listaSeriesCalTC[0]);
  // Goes from chart to scene to viewport coordinates, the ones a mouse press carries, and rounds
  // to a whole pixel.
  const QPoint pixel = g->mapFromScene(c->mapToScene(enGrafico));
  QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
  const QString pista = g->toolTip();
  EXPECT_TRUE(QRegularExpression("^-?\\d+\\.\\d\\d$").match(pista).hasMatch()) << pista.toStdString();
  // The axis spans 4000 W, so a plot 200 pixels high would give 20 W a pixel. The hint may be off
  // by that much, as the press was rounded.
  const double porPixel = 4000.0 / c->plotArea().height();
  EXPECT_NEAR(pista.toDouble(), -1000.0, porPixel);
  EXPECT_TRUE(v->HorarioC1Inv->toolTip().isEmpty());
}

TEST_F(VentanaEspacio, CapturaDeCadaPagina) {
  auto e = espacio("SALA", 20.0f);
  MaxMin::DameInstancia()->Actualiza("EspMInv", -18.0f);
  MaxMin::DameInstancia()->Actualiza("EspMVer", 9.0f);
  e->Muestra();
  v->show();
  // QImage::save does not create folders, so the target must exist first.
  std::filesystem::create_directories(SUITE_TEST_WORK);
  const struct {
    QWidget* exterior;
    QTabWidget* interior;
    QWidget* pagina;
    const char* fichero;
  } paginas[] = {{v->tsDemanda, v->PageControl2, v->TabSheet3, "forResEspacio-mensuales.png"},
                 {v->tsDemanda, v->PageControl2, v->TabSheet7, "forResEspacio-conceptos.png"},
                 {v->tsDemanda, v->PageControl2, v->tsConceptos, "forResEspacio-tabla.png"},
                 {v->tsDemanda, v->PageControl2, v->tsComponentes, "forResEspacio-componentes.png"},
                 {v->tsPuntaVar, v->pgCargaPuntaVar, v->tsVerano, "forResEspacio-puntaVar.png"},
                 {v->tsPuntaCte, v->pcCargaPuntaCte, v->TabSheet6, "forResEspacio-puntaCte.png"}};
  for (const auto& p : paginas) {
    v->PageControl1->setCurrentWidget(p.exterior);
    p.interior->setCurrentWidget(p.pagina);
    QApplication::processEvents();
    const QImage imagen = v->grab().toImage();
    const QString ruta = QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + p.fichero);
    ASSERT_TRUE(imagen.save(ruta));
    // Not blank: more than one colour.
    const QRgb primero = imagen.pixel(0, 0);
    bool distinto = false;
    // Samples every third pixel in both directions and stops at the first one that differs from
    // the corner.
    for (int y = 0; y < imagen.height() && !distinto; y += 3)
      for (int x = 0; x < imagen.width() && !distinto; x += 3) distinto = imagen.pixel(x, y) != primero;
    EXPECT_TRUE(distinto) << p.fichero;
  }
}

TEST_F(VentanaEspacio, CerrarLaDejaEnSuSitio) {
  v->show();
  QApplication::processEvents();
  // close() sends a close event; the window stays visible only if it turns that event down.
  v->close();
  EXPECT_TRUE(v->isVisible());
}

namespace {
// Answers the save dialog once it runs.
void responde(QFileDialog* d, const QString& fichero, int filtro) {
  // Must be called before the action that opens the dialog, which blocks: the zero timer fires
  // inside the dialog's own event loop. The values are captured by copy because this function has
  // returned by then, and d as context cancels the call if the dialog is destroyed.
  QTimer::singleShot(0, d, [d, fichero, filtro] {
    d->selectNameFilter(d->nameFilters().at(filtro));
    d->selectFile(fichero);
    // The line edit has this name in Qt's own dialog. Writing the path there makes accept use it
    // exactly.
    if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(fichero);
    // accept is protected in QFileDialog, so it is invoked by name as a slot.
    QMetaObject::invokeMethod(d, "accept");
  });
}
// Three bytes are enough to tell a JPEG (FF D8 FF) from a bitmap ("BM"). A file that cannot be
// opened gives an empty array, which matches neither.
QByteArray cabecera(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.read(3) : QByteArray();
}
}  // namespace

TEST_F(VentanaEspacio, GuardarImagenYSuFallo) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  v->ChartRefContextPopup(v->HorarioC1Ver, QPoint(0, 0));
  v->PopupMenu1->hide();
  // The name ends in .bmp while filter 1 is chosen: the JPEG header below shows that the filter
  // decides the format, not the extension.
  const QString jpeg = QString::fromStdString(std::string(SUITE_TEST_WORK) + "/horario.bmp");
  responde(v->sdFoto(), jpeg, 1);
  v->GuardarImagen1Click();
  EXPECT_EQ(cabecera(jpeg), QByteArray("\xFF\xD8\xFF", 3));
  const QString bmp = QString::fromStdString(std::string(SUITE_TEST_WORK) + "/horario2.bmp");
  responde(v->sdFoto(), bmp, 0);
  v->GuardarImagen1Click();
  EXPECT_EQ(cabecera(bmp).left(2), QByteArray("BM"));
  EXPECT_TRUE(grabador.mensajes.empty());
  // A folder that does not exist: the user is told, nothing escapes.
  const QString mal = QString::fromStdString(std::string(SUITE_TEST_WORK) + "/no/existe/x.jpg");
  responde(v->sdFoto(), mal, 1);
  v->GuardarImagen1Click();
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].titulo, "Guardar Imagen");
}

TEST_F(VentanaEspacio, PistasDeLasBarrasMensuales) {
  auto e = espacio("SALA", 20.0f);
  e->Muestra();
  // The argument is the month from 0: April is 0.75 × 4 = 3.00 and, below, February is -1.5 × 2 =
  // -3.00.
  v->ChartRefClickSeries(3);
  EXPECT_EQ(v->ChartRef->toolTip(), "3.00");
  v->ChartCalClickSeries(1);
  EXPECT_EQ(v->ChartCal->toolTip(), "-3.00");
  v->TabSheet3MouseMove();
  EXPECT_TRUE(v->ChartRef->toolTip().isEmpty());
  EXPECT_TRUE(v->ChartCal->toolTip().isEmpty());
}

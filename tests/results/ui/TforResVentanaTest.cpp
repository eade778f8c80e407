/*
 * Loads a window's results from a fixture file, shows them with ResVentana::Muestra and checks the
 * form's charts, check boxes and value hints. Muestra leaves the series in seriesVentanaActual,
 * indexed by a season or temperature constant plus the stage, and the form keeps a pointer to the
 * shown object. forResVentana() supplies the form, and each test calls Muestra on a freshly loaded
 * object.
 */
#include "results/ui/TforResVentana.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <filesystem>
#include <fstream>

#include "results/ResVentana.h"

using namespace QtCharts;

namespace {

// The data are the same whatever the name. The open check is EXPECT because ASSERT cannot be used
// in a function that returns a value.
std::unique_ptr<ResVentana> ventana(const char* nombre) {
  auto v = std::make_unique<ResVentana>(nombre);
  std::ifstream f(std::string(RESULTADOS_FIXTURES) + "/V001.txt", std::ios::binary);
  EXPECT_TRUE(f.is_open());
  v->LeeFicheroVentana(f);
  return v;
}

bool contiene(QChartView* g, QLineSeries* s) { return g->chart()->series().contains(s); }

}  // namespace

TEST(TforResVentana, MuestraLasSeriesEnSusGraficos) {
  TforResVentana* f = forResVentana();
  auto v = ventana("VENTANA_SUR");
  v->Muestra();
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->windowTitle(), "Resultados de ventana - VENTANA_SUR");
  // The form points at the object itself, so v must stay alive while the form uses it.
  EXPECT_EQ(f->etiqueta, v.get());
  ASSERT_EQ(f->HorarioC1Ver->chart()->series().size(), 6);
  ASSERT_EQ(f->HorarioC1Inv->chart()->series().size(), 6);
  ASSERT_EQ(f->ChartTemp1->chart()->series().size(), 4);
  // Six stages per season, so + 5 is the last one, the frame gain.
  QLineSeries* negroVerano = f->seriesVentanaActual[ResVentana::kVerano + 5];
  EXPECT_EQ(negroVerano->pen().color(), QColor(Qt::black));
  EXPECT_EQ(negroVerano->pen().width(), 2);
  // 25 points run from hour 0 to hour 24, both ends included, so at(24) has x = 24.
  EXPECT_EQ(negroVerano->count(), 25);
  EXPECT_TRUE(contiene(f->HorarioC1Ver, negroVerano));
  QLineSeries* rojoVerano = f->seriesVentanaActual[ResVentana::kVerano];
  // The first stage at hour 0 is the sum of two figures: 1171 + 1081 = 2252.
  EXPECT_DOUBLE_EQ(rojoVerano->at(0).y(), 1171.0 + 1081.0);
  EXPECT_DOUBLE_EQ(rojoVerano->at(24).x(), 24.0);
  // Temperatures in the legend, the stages not.
  EXPECT_TRUE(f->ChartTemp1->chart()->legend()->markers(f->seriesVentanaActual[ResVentana::kTempVidrioVerano])
                  .front()
                  ->isVisible());
  EXPECT_FALSE(f->HorarioC1Ver->chart()->legend()->markers(rojoVerano).front()->isVisible());
  EXPECT_EQ(f->seriesVentanaActual[ResVentana::kTempExteriorInvierno]->name(), "Temp. Exterior Invierno");
  f->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/forResVentana.png"));
}

TEST(TforResVentana, CasillasQuitanYPonenLasDosSeries) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  TforResVentana* f = forResVentana();
  auto v = ventana("V1");
  v->Muestra();
  QCheckBox* marco = f->CheckBoxes[5];
  EXPECT_EQ(marco->text(), "Ganancia Marco");
  // Kept from before the click, since the same series objects must leave the charts and come back.
  QLineSeries* verano = f->seriesVentanaActual[ResVentana::kVerano + 5];
  QLineSeries* invierno = f->seriesVentanaActual[ResVentana::kInvierno + 5];
  marco->click();
  EXPECT_FALSE(marco->isChecked());
  EXPECT_FALSE(contiene(f->HorarioC1Ver, verano));
  EXPECT_FALSE(contiene(f->HorarioC1Inv, invierno));
  EXPECT_EQ(f->HorarioC1Ver->chart()->series().size(), 5);
  marco->click();
  EXPECT_TRUE(contiene(f->HorarioC1Ver, verano));
  EXPECT_TRUE(contiene(f->HorarioC1Inv, invierno));
  // Another window after a box was cleared: all six stages, every box ticked.
  f->CheckBoxes[2]->click();
  auto otra = ventana("V2");
  otra->Muestra();
  EXPECT_EQ(f->HorarioC1Ver->chart()->series().size(), 6);
  EXPECT_EQ(f->HorarioC1Inv->chart()->series().size(), 6);
  for (QCheckBox* c : f->CheckBoxes) EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
  f->CheckBoxes[2]->click();
  EXPECT_EQ(f->HorarioC1Inv->chart()->series().size(), 5) << "the boxes act on the new window's series";
}

TEST(TforResVentana, PistasDeValorYSuBorrado) {
  TforResVentana* f = forResVentana();
  // A fixed size keeps the value of one pixel, and so the tolerance of the hint below, steady.
  f->resize(790, 536);
  f->show();
  QApplication::processEvents();
  // A chart without series gives no hint.
  f->HorarioC1Ver->chart()->removeAllSeries();
  f->ChartMouseDown(f->HorarioC1Ver, 50);
  EXPECT_EQ(f->HorarioC1Ver->toolTip(), "");
  auto v = ventana("V1");
  v->Muestra();
  QApplication::processEvents();
  QChartView* g = f->HorarioC1Inv;
  // mapToPosition takes the axes from the series passed in, so the window must have been shown
  // with its series first.
  const QPointF arriba = g->chart()->mapToPosition(QPointF(0, 1000.0), g->chart()->series().front());
  QMouseEvent pulsa(QEvent::MouseButtonPress, g->mapFromScene(g->chart()->mapToScene(arriba)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &pulsa);
  ASSERT_FALSE(g->toolTip().isEmpty());
  // The press falls on a whole pixel, so the value read back is only close to 1000.
  EXPECT_NEAR(g->toolTip().toDouble(), 1000.0, 10.0);
  // Set by hand on the chart that was not pressed, so the move must be seen to clear both hints.
  f->HorarioC1Ver->setToolTip("1.00");
  QMouseEvent mueve(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // The move goes to the page around the charts, not to a chart.
  QApplication::sendEvent(f->TabSheet4, &mueve);
  EXPECT_EQ(g->toolTip(), "");
  EXPECT_EQ(f->HorarioC1Ver->toolTip(), "");
}

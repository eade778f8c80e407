#include "editors/ui/TforGrafico.h"

#include <QChart>
#include <QChartView>
#include <QIcon>
#include <QLegend>
#include <QPainter>
#include <QVBoxLayout>

using namespace QtCharts;

TforGrafico::TforGrafico(QWidget* owner) : QDialog(owner) {
  setObjectName("forGrafico");
  setWindowTitle(QString::fromUtf8("Gráfico"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(692, 523);
  // Its own icon: a small bar chart.
  QPixmap dibujo(32, 32);
  dibujo.fill(Qt::white);
  {
    QPainter p(&dibujo);
    p.fillRect(4, 18, 6, 10, QColor(0, 0, 128));
    p.fillRect(13, 8, 6, 20, QColor(0, 128, 0));
    p.fillRect(22, 13, 6, 15, QColor(128, 0, 0));
  }
  setWindowIcon(QIcon(dibujo));
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  auto* grafico = new QChart;
  grafico->setTitle(QString());
  grafico->setMargins(QMargins(0, 0, 0, 0));
  grafico->setAnimationOptions(QChart::SeriesAnimations);
  grafico->setBackgroundBrush(QColor(192, 192, 192));
  // Silver behind the plot as on the back wall; the charts here have no side walls nor a
  // 3D view to turn.
  grafico->setPlotAreaBackgroundBrush(QColor(192, 192, 192));
  grafico->setPlotAreaBackgroundVisible(true);
  grafico->legend()->setAlignment(Qt::AlignBottom);
  grafico->legend()->setVisible(true);
  chartGrafico = new QChartView(grafico, this);
  chartGrafico->setObjectName("chartGrafico");
  // Zoom by a drawn rectangle, no panning.
  chartGrafico->setRubberBand(QChartView::RectangleRubberBand);
  columna->addWidget(chartGrafico);
}

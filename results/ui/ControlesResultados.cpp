/*
 * Builds the labels, charts and chart page that result windows share, and fits a chart's vertical
 * axis to its data. The widgets belong to their Qt parents, except the page, which is returned
 * without one for the caller to place. EjeAutomatico reads the series as they stand, so it has to
 * be called again after their values or visibility change.
 */
#include "results/ui/ControlesResultados.h"

#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace controlesresultados {

QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, bool negrita) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(x, y, ancho, 17);
  if (negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

QtCharts::QChartView* GraficoLimpio(QWidget* padre, const QString& nombre) {
  auto* g = new QtCharts::QChartView(padre);
  g->setObjectName(nombre);
  QtCharts::QChart* c = g->chart();
  c->legend()->setAlignment(Qt::AlignBottom);
  c->setAnimationOptions(QtCharts::QChart::NoAnimation);
  c->setMargins(QMargins(2, 2, 2, 2));
  // The layout has contents margins of its own besides the chart's margins; both have to be set
  // for the plot to fill the view.
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setBackgroundRoundness(0);
  return g;
}

void EjeAutomatico(QtCharts::QChartView* g) {
  if (!g) return;
  const auto ejes = g->chart()->axes(Qt::Vertical);
  // The first vertical axis is the one scaled, and it must be a value axis.
  auto* eje = ejes.isEmpty() ? nullptr : qobject_cast<QtCharts::QValueAxis*>(ejes.front());
  if (!eje) return;
  // Tells whether a point has been seen, so the first one sets both limits and the starting zeros
  // don't count. Values 3 and 8 give 3..8, a lone 5 gives 5..6, and no points give 0..1.
  bool hay = false;
  double minimo = 0.0, maximo = 0.0;
  for (QtCharts::QAbstractSeries* a : g->chart()->series()) {
    auto* s = qobject_cast<QtCharts::QLineSeries*>(a);
    if (!s || !s->isVisible()) continue;
    for (const QPointF& p : s->pointsVector()) {
      if (!hay || p.y() < minimo) minimo = p.y();
      if (!hay || p.y() > maximo) maximo = p.y();
      hay = true;
    }
  }
  // An axis without extent (no results yet) still needs one to draw.
  if (!(maximo > minimo)) maximo = minimo + 1.0;
  eje->setRange(minimo, maximo);
}

// Both buttons have the page as parent, so Qt makes them exclusive: choosing one clears the other.
// The caller gets them through ref and cal to connect its handlers, and putting the chart in the
// layout makes it the page's child.
QWidget* PaginaRefrigeracionCalefaccion(QRadioButton*& ref, const char* nombreRef, QRadioButton*& cal,
                                        const char* nombreCal, QtCharts::QChartView* grafico) {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  auto* botones = new QHBoxLayout;
  ref = new QRadioButton(QString::fromUtf8("Refrigeración"), w);
  ref->setObjectName(nombreRef);
  ref->setChecked(true);
  cal = new QRadioButton(QString::fromUtf8("Calefacción"), w);
  cal->setObjectName(nombreCal);
  botones->addWidget(ref);
  botones->addWidget(cal);
  botones->addStretch();
  l->addLayout(botones);
  l->addWidget(grafico, 1);
  return w;
}

}  // namespace controlesresultados

#include "results/ui/ControlesResultados.h"

#include <QGraphicsLayout>
#include <QLabel>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>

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
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setBackgroundRoundness(0);
  return g;
}

}  // namespace controlesresultados

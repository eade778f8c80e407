#include "results/ui/ControlesResultados.h"

#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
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

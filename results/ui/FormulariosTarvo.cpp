#include "results/ui/FormulariosTarvo.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace formulariostarvo {

QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, int ancho) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(x, y, ancho, 20);
  return l;
}

QLineEdit* Edicion(QWidget* padre, int x, int y, bool visible) {
  auto* e = new QLineEdit(padre);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setGeometry(x, y, 80, 22);
  e->setVisible(visible);
  return e;
}

QtCharts::QChartView* Grafico(QWidget* padre, int x, int y) {
  auto* chart = new QtCharts::QChart();
  chart->setTitle(QString());
  chart->legend()->setVisible(false);
  auto* v = new QtCharts::QChartView(chart, padre);
  v->setGeometry(x, y, 400, 260);
  return v;
}

QTableWidget* Rejilla(QWidget* padre, int columnas, const QStringList& cabecera1, const QStringList& cabecera2) {
  auto* g = new QTableWidget(2, columnas, padre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setDefaultSectionSize(21);
  g->horizontalHeader()->setDefaultSectionSize(90);
  g->setColumnWidth(0, 76);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < columnas; ++c) {
    g->setItem(0, c, new QTableWidgetItem(c < cabecera1.size() ? cabecera1[c] : QString()));
    g->setItem(1, c, new QTableWidgetItem(c < cabecera2.size() ? cabecera2[c] : QString()));
  }
  g->setGeometry(8, 8, 622, 75);
  return g;
}

}  // namespace formulariostarvo

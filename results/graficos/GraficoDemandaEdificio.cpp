#include "results/graficos/GraficoDemandaEdificio.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "results/ResEdificioTarvo.h"
#include "results/graficos/GuardaJpeg.h"

using namespace QtCharts;

namespace graficodemanda {

namespace {

// The chart's place on the building form, and the band of keys below it in the picture.
constexpr int kAncho = 400, kAlto = 230, kClaves = 24;

float real(ResEdificioTarvo& b, const char* propiedad) {
  float v = 0.0f;
  b.DamePropiedad(propiedad, v);
  return std::fabs(v);
}

void vacia(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* eje : chart.axes()) {
    chart.removeAxis(eje);
    delete eje;
  }
}

void dibujaClaves(QPainter& pintor, const Barras& barras, int y) {
  int x = 40;
  const auto clave = [&](const QList<QColor>& colores, const QString& texto) {
    for (int i = 0; i < colores.size(); ++i)
      pintor.fillRect(x + 14 * i / int(colores.size()), y, 14 / int(colores.size()), 14, colores[i]);
    pintor.setPen(Qt::black);
    pintor.drawRect(x, y, 13, 13);
    pintor.drawText(x + 20, y + 12, texto);
    x += 20 + pintor.fontMetrics().horizontalAdvance(texto) + 30;
  };
  clave(barras.ClavesObjeto(), QStringLiteral("Objeto"));
  clave({QColor(Qt::cyan)}, QStringLiteral("Referencial"));
}

}  // namespace

QList<QColor> Barras::ClavesObjeto() const {
  QList<QColor> colores{color[0]};
  if (color[1] != color[0]) colores << color[1];
  return colores;
}

Barras Calcula(float ho, float co, float hr, float cr, bool regional) {
  Barras b;
  const double suma = double(ho) + double(co);
  double maximo = 0;
  const float objeto[2] = {ho, co}, referencia[2] = {hr, cr};
  for (int i = 0; i < 2; ++i) {
    const float o = objeto[i], ref = referencia[i];
    const double v = suma == 0.0 ? 0.0 : o / suma * 100.0;
    // The reference bar keeps the object's share scaled by the reference's demand.
    const double r = (ref == 0.0f || o / ref == 0.0f) ? 0.0 : v / (o / ref * 100.0) * 100.0;
    b.objeto[i] = float(v);
    b.referencia[i] = float(r);
    b.color[i] = regional || v < r ? QColor(Qt::green) : QColor(Qt::red);
    maximo = std::max({maximo, v, r});
  }
  b.maximoEje = maximo * 1.1;
  return b;
}

Barras DeEdificio(ResEdificioTarvo& e) {
  return Calcula(real(e, "CalTotal"), real(e, "RefTotal"), real(e, "CalTotal referencia"),
                 real(e, "RefTotal referencia"), false);
}

void Dibuja(QChart& chart, const Barras& b) {
  vacia(chart);
  // Qt Charts colours a set, not a bar: every bar has a place of its own (heating object
  // and reference, a gap, cooling object and reference) in a stacked series, and each
  // place holds a value in one set only, the set of its colour.
  auto* series = new QStackedBarSeries();
  auto* verde = new QBarSet(QStringLiteral("Objeto"));
  auto* rojo = new QBarSet(QStringLiteral("Objeto"));
  auto* cian = new QBarSet(QStringLiteral("Referencial"));
  verde->setColor(Qt::green);
  rojo->setColor(Qt::red);
  cian->setColor(Qt::cyan);
  series->setLabelsVisible(false);
  series->setBarWidth(0.9);
  for (int i = 0; i < 2; ++i) {
    if (i == 1)
      for (QBarSet* hueco : {verde, rojo, cian}) *hueco << 0.0;
    const bool esVerde = b.color[i] == QColor(Qt::green);
    *verde << (esVerde ? b.objeto[i] : 0.0) << 0.0;
    *rojo << (esVerde ? 0.0 : b.objeto[i]) << 0.0;
    *cian << 0.0 << b.referencia[i];
  }
  series->append(verde);
  series->append(rojo);
  series->append(cian);
  chart.addSeries(series);
  // The places 0 to 4: one label under each pair.
  auto* categorias = new QCategoryAxis();
  categorias->setRange(-0.5, 4.5);
  categorias->setStartValue(-0.5);
  categorias->append(QStringLiteral("Calefacción"), 1.5);
  categorias->append(QStringLiteral(" "), 2.5);
  categorias->append(QStringLiteral("Refrigeración"), 4.5);
  categorias->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  categorias->setGridLineVisible(false);
  categorias->setLabelsFont(Letra());
  chart.addAxis(categorias, Qt::AlignBottom);
  auto* eje = new QValueAxis();
  eje->setRange(0.0, b.maximoEje);
  // Both bars on the scale of the object's whole annual demand (100): the object's bars
  // are its shares, the reference's stand to them as the demands do (the form's heading
  // says so).
  eje->setTitleText(QStringLiteral("%"));
  eje->setLabelsFont(Letra());
  eje->setTitleFont(Letra());
  chart.addAxis(eje, Qt::AlignLeft);
  series->attachAxis(categorias);
  series->attachAxis(eje);
  chart.legend()->setVisible(false);
}

QFont Letra() {
  QFont letra;
  letra.setPointSizeF(std::min(letra.pointSizeF() > 0 ? letra.pointSizeF() : 8.0, 8.0));
  return letra;
}

QImage Imagen(const Barras& barras) {
  // The chart in a scene of its own, never in a view: nothing is shown or needs a window.
  QGraphicsScene escena;
  auto* chart = new QChart();
  escena.addItem(chart);
  const QRectF marco(0, 0, kAncho, kAlto);
  chart->setGeometry(marco);
  Dibuja(*chart, barras);
  // The chart lays itself out on posted events: done before it is painted, or it prints blank.
  QCoreApplication::sendPostedEvents();
  QImage imagen(kAncho, kAlto + kClaves, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  escena.render(&pintor, marco, marco);
  dibujaClaves(pintor, barras, kAlto + 4);
  return imagen;
}

bool Guarda(const Barras& barras, const std::string& ruta) { return graficoimagen::GuardaJpeg(Imagen(barras), ruta); }

}  // namespace graficodemanda

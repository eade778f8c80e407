#include "results/ui/GraficoImagen.h"

#include <QImage>
#include <QPainter>
#include <QtCharts/QChartView>

namespace graficoimagen {

QImage Dibuja(QtCharts::QChartView* grafico) {
  const QSize tamano = grafico->viewport()->size().isEmpty() ? grafico->size() : grafico->viewport()->size();
  QImage imagen(tamano.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  grafico->render(&p, QRectF(QPointF(0, 0), QSizeF(imagen.size())), grafico->viewport()->rect());
  return imagen;
}

bool Guarda(QtCharts::QChartView* grafico, const QString& ruta, bool bmp) {
  return Dibuja(grafico).save(ruta, bmp ? "BMP" : "JPG");
}

}  // namespace graficoimagen

/*
 * Draws a chart view into an image and saves images, directly or through a dialog. Dibuja renders
 * the view itself when it has a usable size, and otherwise resizes the chart for the drawing and
 * puts it back. The save dialog keeps BMP as its first type and JPEG as its second; the extension
 * and the format written are both chosen by that position.
 */
#include "results/ui/GraficoImagen.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace graficoimagen {

namespace {

// The size a chart is drawn at when its view has not been laid out (a window never shown
// keeps the few pixels it was made with).
const QSize kTamanoSinVentana(640, 360);

// Works on the live chart: its size and the scene's rectangle are changed for the drawing and
// restored before returning. The chart must already be in a scene.
QImage dibujaGrafico(QtCharts::QChart* grafico, const QSize& tamano) {
  QGraphicsScene* escena = grafico->scene();
  const QSizeF antes = grafico->size();
  const QRectF rectanguloEscena = escena->sceneRect();
  grafico->resize(tamano);
  // Applies the new size to the chart's layout now; otherwise the drawing could still use the old
  // geometry.
  if (grafico->layout()) grafico->layout()->activate();
  // The zone begins at the chart's position in the scene and has the image's size, so the drawing
  // is not scaled.
  const QRectF zona(grafico->pos(), QSizeF(tamano));
  escena->setSceneRect(zona);
  QImage imagen(tamano, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    escena->render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)), zona);
  }
  grafico->resize(antes);
  escena->setSceneRect(rectanguloEscena);
  return imagen;
}

}  // namespace

QImage Dibuja(QtCharts::QChartView* grafico) {
  const QSize tamano = grafico->viewport()->size().isEmpty() ? grafico->size() : grafico->viewport()->size();
  // One short side is enough to leave the view's size aside: 300 by 90 is drawn at 640 by 360,
  // while 300 by 150 is drawn as it is.
  if ((tamano.width() < 200 || tamano.height() < 100) && grafico->chart() && grafico->chart()->scene())
    return dibujaGrafico(grafico->chart(), kTamanoSinVentana);
  // A QImage with a zero side is null and can't be painted on, so each side is at least 1.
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

QFileDialog* CreaDialogoGuardar(QWidget* padre) {
  auto* d = new QFileDialog(padre, "Guardar Imagen");
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setAcceptMode(QFileDialog::AcceptSave);
  // The order matters: position 0 is read as BMP both here and in GuardaImagenConDialogo.
  d->setNameFilters({"Mapa de bits (.BMP) (*.BMP)", "JPEG (.JPG) (*.JPG)"});
  d->selectNameFilter(d->nameFilters().at(1));
  // The extension follows the type chosen, so the dialog asks before replacing that file.
  d->setDefaultSuffix("jpg");
  QObject::connect(d, &QFileDialog::filterSelected, d, [d](const QString& filtro) {
    d->setDefaultSuffix(d->nameFilters().indexOf(filtro) == 0 ? "bmp" : "jpg");
  });
  return d;
}

bool GuardaImagenConDialogo(QFileDialog* d, const QImage& imagen) {
  // Runs the dialog modally; cancelling returns false with no message, unlike a failed write.
  if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return false;
  QString nombre = d->selectedFiles().front();
  if (nombre.isEmpty()) return false;
  const bool bmp = d->nameFilters().indexOf(d->selectedNameFilter()) == 0;
  // A bare name takes the extension of the type chosen, so it never holds the other's data.
  if (QFileInfo(nombre).suffix().isEmpty()) nombre += bmp ? ".bmp" : ".jpg";
  if (imagen.save(nombre, bmp ? "BMP" : "JPG")) return true;
  mensajes::muestra("No se pudo guardar la imagen en " + nombre.toStdString(), "Guardar Imagen",
                    mensajes::Icono::Error);
  return false;
}

void GuardaConDialogo(QFileDialog* d, QtCharts::QChartView* grafico) {
  // The picture is drawn before the dialog opens, so it shows the chart as it was when saving was
  // asked for. Without a chart no dialog appears.
  if (grafico) GuardaImagenConDialogo(d, Dibuja(grafico));
}

}  // namespace graficoimagen

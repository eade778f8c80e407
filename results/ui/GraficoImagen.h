#pragma once
// Chart images of the result windows: a chart drawn into a bitmap on a white background
// at its client size, and its saving as BMP or JPEG.
#include <string>

#include "results/graficos/GuardaJpeg.h"

class QFileDialog;
class QImage;
class QString;
class QWidget;
namespace QtCharts {
class QChartView;
}

namespace graficoimagen {
QImage Dibuja(QtCharts::QChartView* grafico);
// JPEG (or BMP when bmp is set) data under exactly the given name. False when the file
// cannot be written.
bool Guarda(QtCharts::QChartView* grafico, const QString& ruta, bool bmp = false);
// The windows' "Guardar Imagen" dialog: BMP or JPEG, JPEG chosen first.
QFileDialog* CreaDialogoGuardar(QWidget* padre);
// Asks for a name with the dialog and saves the picture there, as BMP for the first type
// and JPEG otherwise; a name without an extension takes the chosen type's. A failed
// write is shown. False when nothing was written.
bool GuardaImagenConDialogo(QFileDialog* dialogo, const QImage& imagen);
// The same with a chart's picture.
void GuardaConDialogo(QFileDialog* dialogo, QtCharts::QChartView* grafico);
}  // namespace graficoimagen

#pragma once
// A window of its own for one picture under its caption: always on top, centred on the
// desktop, the picture stretched over it. It frees itself when the user closes it.
#include <QWidget>

class QLabel;

class TforVentanaImagen : public QWidget {
 public:
  explicit TforVentanaImagen(QWidget* propietario);
  // Shows the picture under the caption, not modal.
  void Muestra(const QImage& imagen, const QString& texto);
  QLabel* Imagen;
};

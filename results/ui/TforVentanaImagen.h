#pragma once
// A window showing one image under a caption; it frees itself when the user closes it.
#include <QWidget>

class QLabel;

class TforVentanaImagen : public QWidget {
 public:
  explicit TforVentanaImagen(QWidget* propietario);
  void MuestraImagen(const QImage& imagen, const QString& texto);
  QLabel* Image1;
};

#include "results/ui/TforVentanaImagen.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TforVentanaImagen::TforVentanaImagen(QWidget* propietario) : QWidget(propietario, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  (new QVBoxLayout(this))->addWidget(Image1);
}

void TforVentanaImagen::MuestraImagen(const QImage& imagen, const QString& texto) {
  Image1->setPixmap(QPixmap::fromImage(imagen));
  setWindowTitle(texto);
  show();
}

/*
 * Shows one image in a floating window that Muestra fills, titles, centres on the primary screen
 * and opens.
 */
#include "results/ui/TforVentanaImagen.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TforVentanaImagen::TforVentanaImagen(QWidget* propietario)
    : QWidget(propietario, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("forVentanaImagen");
  // Closing deletes the object, so it must be created with new, and callers must not keep using
  // the pointer afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(544, 375);
  Imagen = new QLabel(this);
  Imagen->setObjectName("Imagen");
  Imagen->setScaledContents(true);
  // Lets the user shrink the window below the picture's own size.
  Imagen->setMinimumSize(1, 1);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Imagen);
}

void TforVentanaImagen::Muestra(const QImage& imagen, const QString& texto) {
  Imagen->setPixmap(QPixmap::fromImage(imagen));
  setWindowTitle(texto);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    QRect r = frameGeometry();
    r.moveCenter(pantalla->availableGeometry().center());
    move(r.topLeft());
  }
  show();
}

// The start-up's splash window: borderless, of the given size, centred on the screen,
// showing what is drawn on it.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "systems/ui/TSplash_Form.h"

namespace {

using Borde = TSplash_Form::EstiloBorde;
using Posicion = TSplash_Form::Posicion;

// Paints a picture that tells its own ends apart: blue all over with a yellow band on the bottom
// 40 rows, so a sample near each end shows which part of it landed there. The painter is a
// temporary that ends with its statement, so the pixmap is no longer being painted on when it is
// returned.
QPixmap dibujo(int ancho, int alto) {
  QPixmap p(ancho, alto);
  p.fill(QColor(20, 60, 140));
  QPainter(&p).fillRect(0, alto - 40, ancho, 40, QColor(240, 200, 0));
  return p;
}

}  // namespace

TEST(SplashForm, SinBordeCentradoYDelTamanoDado) {
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  for (const QSize tamano : {QSize(720, 453), QSize(510, 319), QSize(720, 586)}) {
    TSplash_Form splash(nullptr, Borde::bsNone, tamano.width(), tamano.height(), Posicion::poScreenCenter, true, true);
    EXPECT_TRUE(splash.isWindow());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.isEnabled());
    EXPECT_EQ(splash.geometry().size(), tamano);
    // The sum of the horizontal and vertical deviations may reach one pixel, because an odd
    // remainder cannot be split evenly: 453 rows on a screen of 1080 leave 627, that is 313 on one
    // side and 314 on the other.
    const QPoint desvio = splash.geometry().center() - pantalla.center();
    EXPECT_LE(desvio.manhattanLength(), 1) << tamano.width() << "x" << tamano.height();

    // Before anything is drawn the window is plain; then it shows the picture from its
    // top left corner.
    QImage vacia = splash.grab().toImage();
    // Holds at a device pixel ratio of 1; at 2 a grab of 720x453 would be 1440x906.
    EXPECT_EQ(vacia.size(), tamano);
    EXPECT_NE(vacia.pixelColor(5, 5), QColor(20, 60, 140));
    splash.Dibuja(0, 0, dibujo(tamano.width(), tamano.height()));
    const QImage imagen = splash.grab().toImage();
    EXPECT_EQ(imagen.pixelColor(5, 5), QColor(20, 60, 140));
    // For 720x453 this is pixel (715, 448), inside the band that starts at row 413.
    EXPECT_EQ(imagen.pixelColor(tamano.width() - 5, tamano.height() - 5), QColor(240, 200, 0));
    QDir().mkpath(SUITE_TEST_WORK);
    EXPECT_TRUE(splash.grab().save(QString(SUITE_TEST_WORK) + QString("/splash-%1x%2.png").arg(tamano.width()).arg(tamano.height())));
  }
}

TEST(SplashForm, LosArgumentosMandan) {
  QWidget propietario;
  // Created with new and never deleted here: the parent widget destroys it when propietario leaves
  // scope. Having a parent must not turn it into an embedded child, hence the isWindow check.
  auto* oculta = new TSplash_Form(&propietario, Borde::bsSingle, 300, 200, Posicion::poDesigned, false, false);
  EXPECT_TRUE(oculta->isWindow());
  EXPECT_EQ(oculta->parentWidget(), &propietario);
  EXPECT_FALSE(oculta->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(oculta->isVisible());
  EXPECT_FALSE(oculta->isEnabled());
  EXPECT_EQ(oculta->size(), QSize(300, 200));
  // Equal minimum and maximum sizes are what makes the window fixed; bsSizeable below must leave
  // them apart.
  EXPECT_EQ(oculta->minimumSize(), oculta->maximumSize());
  TSplash_Form libre(nullptr, Borde::bsSizeable, 300, 200, Posicion::poDesigned, true, true);
  EXPECT_NE(libre.minimumSize(), libre.maximumSize());
}

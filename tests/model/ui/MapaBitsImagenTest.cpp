#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "model/Coordenadas.h"
#include "model/ui/MapaBitsImagen.h"

TEST(MapaBitsImagen, FillsTheOutlineWithTheBgrColour) {
  QImage imagen(100, 100, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  MapaBitsImagen mapa(imagen);
  Coordenadas c;
  c.DimensionaPuntos(4);
  c.AsignaPunto(0, 1, 1, 0);
  c.AsignaPunto(1, 5, 1, 0);
  c.AsignaPunto(2, 5, 5, 0);
  c.AsignaPunto(3, 1, 5, 0);
  // 10 decimetres per metre at scale 2: the square spans pixels x 21..101, y -1..79.
  c.DibujaEnMapaBits(mapa, 0xF0CAA6, 0.0, 0.0, 2.0);
  EXPECT_EQ(imagen.pixelColor(50, 40), QColor(166, 202, 240));  // the brush, BGR turned RGB
  EXPECT_EQ(imagen.pixelColor(21, 40), QColor(Qt::black));     // the pen on the left side
  EXPECT_EQ(imagen.pixelColor(10, 40), QColor(Qt::white));     // left of the outline
  EXPECT_EQ(imagen.pixelColor(50, 90), QColor(Qt::white));     // below it (y grows upwards)
  QDir().mkpath(SUITE_TEST_WORK);
  imagen.save(QString(SUITE_TEST_WORK) + "/MapaBitsImagen.png");
}

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "model/Poligono.h"
#include "model/ui/MapaBitsImagen.h"

namespace {

int rojosEnColumna(const QImage& im, int x, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) n += im.pixelColor(x, y) == QColor(Qt::red);
  return n;
}

}  // namespace

TEST(PoligonoDibujo, RedOutlineHasThreePixelSidesAndEightPixelMarks) {
  QImage imagen(140, 140, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  MapaBitsImagen mapa(imagen);
  Poligono p("P");
  p.PonPropiedad("nVertices", 4);
  const float xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    p.PonVertices("X", i, xy[i][0]);
    p.PonVertices("Y", i, xy[i][1]);
  }
  // 10 pixels per metre at scale 1: the square's corners at (20, 120), (120, 120),
  // (120, 20) and (20, 20).
  p.Dibuja(mapa, 255, 20, 120, 1);
  QDir().mkpath(SUITE_TEST_WORK);
  imagen.save(QString(SUITE_TEST_WORK) + "/PoligonoDibujo.png");

  // Each side 3 pixels across, in red (255 is red in the 0x00BBGGRR words).
  EXPECT_EQ(rojosEnColumna(imagen, 70, 110, 130), 3);
  EXPECT_EQ(rojosEnColumna(imagen, 70, 10, 30), 3);
  EXPECT_EQ(imagen.pixelColor(70, 120), QColor(Qt::red));
  EXPECT_EQ(imagen.pixelColor(70, 70), QColor(Qt::white));
  // The vertex marks are red dots 8 pixels across: they show beyond the sides at a corner.
  EXPECT_EQ(imagen.pixelColor(22, 118), QColor(Qt::red));
  EXPECT_EQ(imagen.pixelColor(118, 22), QColor(Qt::red));
  EXPECT_EQ(imagen.pixelColor(25, 115), QColor(Qt::white));
  int ancho = 0;  // across the dot, 2 pixels below the corner and clear of the sides
  for (int x = 5; x < 40; ++x) ancho += imagen.pixelColor(x, 122) == QColor(Qt::red);
  EXPECT_GE(ancho, 6);
  EXPECT_LE(ancho, 9);
  EXPECT_EQ(imagen.pixelColor(70, 122), QColor(Qt::white));
}

// The compliance report's chart drawn from the demands alone: the picture a run without
// a window prints, with no widget made for it.
#include "results/graficos/GraficoDemandaEdificio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

namespace {

// Whether the band of rows holds each of the colours (pure enough to be a bar or a key).
bool hay(const QImage& imagen, int desde, int hasta, QColor buscado) {
  for (int y = desde; y < hasta; ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      const auto cerca = [](int a, int b) { return std::abs(a - b) < 60; };
      if (cerca(c.red(), buscado.red()) && cerca(c.green(), buscado.green()) && cerca(c.blue(), buscado.blue()))
        return true;
    }
  return false;
}

TEST(GraficoDemandaEdificio, PictureOfTheBarsAndKeysWithoutAWidget) {
  struct Caso {
    float ho, co, hr, cr;
    bool rojo;  // heating above its reference: the object's bar and key in red
  } casos[] = {{40, 10, 50, 20, false}, {40, 10, 30, 20, true}};
  const std::string ruta = (std::filesystem::temp_directory_path() / "GraficoDemandaEdificioTest.jpg").string();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hr);
    std::filesystem::remove(ruta);
    ASSERT_TRUE(QApplication::allWidgets().isEmpty());
    ASSERT_TRUE(graficodemanda::Guarda(graficodemanda::Calcula(c.ho, c.co, c.hr, c.cr, false), ruta));
    EXPECT_TRUE(QApplication::allWidgets().isEmpty()) << "a widget was made to draw the chart";

    std::ifstream f(ruta, std::ios::binary);
    unsigned char cabecera[2] = {0, 0};
    f.read(reinterpret_cast<char*>(cabecera), 2);
    EXPECT_EQ(cabecera[0], 0xFF);
    EXPECT_EQ(cabecera[1], 0xD8);
    QImage imagen;
    ASSERT_TRUE(imagen.load(QString::fromStdString(ruta), "JPG"));
    // The chart at the form's size (400 x 230), the keys in 24 rows below it.
    ASSERT_EQ(imagen.width(), 400);
    ASSERT_EQ(imagen.height(), 254);
    EXPECT_GT(imagen.pixelColor(0, 0).lightness(), 240);
    for (auto [desde, hasta, que] : {std::tuple{0, 230, "bars"}, std::tuple{230, 254, "keys"}}) {
      SCOPED_TRACE(que);
      EXPECT_TRUE(hay(imagen, desde, hasta, Qt::green));  // cooling below its reference
      EXPECT_TRUE(hay(imagen, desde, hasta, Qt::cyan));
      EXPECT_EQ(hay(imagen, desde, hasta, Qt::red), c.rojo);
    }
  }
  std::filesystem::remove(ruta);
}

}  // namespace

// The plan picture of a space for the demand reports, written as a JPEG file.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "../../model/EntornoEdificio.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "reports/ui/ImagenParaPDF.h"

using pruebasedificio::Entorno;

namespace {
// A 20 x 10 m floor with a 4 x 3 m space in its lower left corner.
struct Plano {
  Entorno entorno{"imagenparapdf"};
  Edificio edificio{"Edificio"};
  Planta* planta = new Planta("P1");
  Espacio* espacio = new Espacio("Sala");
  Plano() {
    Entorno::poligono("PlantaP", {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    Entorno::poligono("SalaP", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    planta->PonPropiedad("Poligono", "PlantaP");
    edificio.AnadeHijo(planta);
    planta->Dibuja3D();
    espacio->PonPropiedad("Poligono", "SalaP");
    espacio->PonPropiedad("Altura", "3");
    planta->AnadeHijo(espacio);
    espacio->Dibuja3D();
  }
};

std::string ruta(const std::string& nombre) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  return std::string(SUITE_TEST_WORK) + "/" + nombre;
}

bool rojo(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
}  // namespace

TEST(ImagenParaPDF, ElEspacioEnRojoSobreSuPlantaEnJPEG) {
  Plano p;
  int ancho = 0, alto = 0;
  double escala = 0;
  ASSERT_TRUE(p.planta->DameTamanoMapaBits(ancho, alto, escala));
  const std::string fichero = ruta("espacio.jpg");
  std::filesystem::remove(fichero);
  ASSERT_TRUE(ImagenParaPDF::GuardaEspacio(*p.espacio, fichero));

  QImage imagen;
  ASSERT_TRUE(imagen.load(QString::fromStdString(fichero), "JPG"));
  ASSERT_EQ(imagen.size(), QSize(ancho, alto));
  // The space fills the lower left of the picture (y grows upwards in the plan).
  const int dentroX = int(ancho * 2 / 20.0), dentroY = alto - 1 - int(alto * 1.5 / 10.0);
  EXPECT_TRUE(rojo(imagen.pixelColor(dentroX, dentroY))) << imagen.pixelColor(dentroX, dentroY).name().toStdString();
  EXPECT_FALSE(rojo(imagen.pixelColor(ancho * 3 / 4, alto / 2)));

  // Rewritten for the next space, over a link planted under the name: the link is replaced.
  const std::string destino = ruta("ajeno.txt");
  std::ofstream(destino) << "ajeno";
  std::filesystem::remove(fichero);
  std::filesystem::create_symlink(destino, fichero);
  ASSERT_TRUE(ImagenParaPDF::GuardaEspacio(*p.espacio, fichero));
  EXPECT_FALSE(std::filesystem::is_symlink(fichero));
  std::ifstream ajeno(destino);
  std::string contenido;
  ajeno >> contenido;
  EXPECT_EQ(contenido, "ajeno");
}

TEST(ImagenParaPDF, SinPlantaNoEscribeNada) {
  Entorno entorno{"imagenparapdf-sin"};
  Espacio suelto("Suelto");
  const std::string fichero = ruta("suelto.jpg");
  std::filesystem::remove(fichero);
  EXPECT_FALSE(ImagenParaPDF::GuardaEspacio(suelto, fichero));
  EXPECT_FALSE(std::filesystem::exists(fichero));
}

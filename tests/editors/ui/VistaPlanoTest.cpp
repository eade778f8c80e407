// The plan editor's view control offscreen: the axis arrows, the zoom panel, a background
// plan loaded from a bitmap or a DXF drawing and its calibration, the reset for a new
// project and the texts of each language.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "PlanoPrueba.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Planta.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

class VistaPlano : public PlanoTest {
 protected:
  void SetUp() override {
    PlanoTest::SetUp();
    dir_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir_);
    for (const char* c : {"temporal", "datos", "libreria"}) fs::create_directories(dir_ + c);
    std::ofstream(dir_ + "config.ini") << "TMP = \"temporal\\\"\r\nDAT = \"datos\\\"\r\nLIB = \"libreria\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
  }
  void TearDown() override {
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    PlanoTest::TearDown();
  }
  // A 24-bit picture of that size with a black dot in its top-left corner.
  std::string bitmap(const std::string& nombre, int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB888);
    imagen.fill(Qt::white);
    imagen.setPixel(1, 1, qRgb(0, 0, 0));
    const std::string ruta = dir_ + nombre;
    EXPECT_TRUE(imagen.save(QString::fromStdString(ruta), "BMP"));
    return ruta;
  }
  // Loads a plan as the dialog would have given it.
  void carga(TforVentanaPoligono& f, const std::string& fichero, int filtro) {
    f.ejecutaAbrirPlano = [fichero, filtro](std::string& elegido, int& indice) {
      elegido = fichero;
      indice = filtro;
      return true;
    };
    f.btnCargarPlano->click();
  }
  std::string dir_;
  mensajes::SumideroGrabador avisos;
};

const char* const kPrompt =
    "Marque, manteniendo pulsado el botón izquierdo del ratón, dos puntos, e indique la distancia real "
    "entre ellos.\n";

TEST_F(VistaPlano, LasFlechasMuevenLosEjesUnaCelda) {
  TforVentanaPoligono f;
  ASSERT_EQ(f.origenY, 300);
  f.btnArriba->click();
  EXPECT_EQ(f.origenY, 290);
  f.btnAbajo->click();
  f.btnAbajo->click();
  f.btnAbajo->click();
  EXPECT_EQ(f.origenY, 320);
  f.btnDerecha->click();
  EXPECT_EQ(f.origenX, 310);
  f.btnIzquierda->click();
  f.btnIzquierda->click();
  EXPECT_EQ(f.origenX, 290);
  // The axes are drawn where the origin now lies.
  EXPECT_EQ(f.Dibujo().pixel(290, 305), kNegro);
  EXPECT_EQ(f.Dibujo().pixel(295, 320), kNegro);
}

TEST_F(VistaPlano, CargarUnBitmapActivaElZoomYPideLaCalibracion) {
  TforVentanaPoligono f;
  f.show();
  avisos.limpia();  // what showing the first building of the process may say
  // Before any plan the drawing itself is zoomed: the panel serves from the start.
  ASSERT_TRUE(f.PanelZoom->isEnabled());
  ASSERT_TRUE(f.btnAumentar->isEnabled());
  const int ancho = f.Dibujo().width();
  ASSERT_GT(ancho, 0);
  f.btnAumentar->click();
  EXPECT_EQ(f.Imagen->width(), static_cast<int>(static_cast<float>(ancho) * 1.1f));
  f.btnReducir->click();
  f.btnRectangulo->setChecked(true);
  carga(f, bitmap("plano.bmp", 1200, 600), 1);
  EXPECT_TRUE(f.hayPlano);
  EXPECT_TRUE(f.calibrandoPlano);
  EXPECT_FALSE(f.btnRectangulo->isChecked());
  EXPECT_EQ(f.Imagen->size(), QSize(1200, 600));
  EXPECT_EQ(f.Dibujo().pixel(1, 1), kNegro);
  EXPECT_EQ(f.Dibujo().pixel(11, 11), qRgb(255, 255, 255));  // the picture, not the dot grid
  for (QWidget* w : std::initializer_list<QWidget*>{f.PanelZoom, f.btnAumentar, f.btnReducir, f.btnAjustar,
                                                    f.edtFactorZoom})
    EXPECT_TRUE(w->isEnabled());
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, kPrompt);
  EXPECT_EQ(avisos.mensajes[0].titulo, "Información");
  EXPECT_TRUE(QApplication::overrideCursor() == nullptr);

  // Three steps in at 10 % and three out; the stretched image follows.
  for (int i = 0; i < 3; ++i) f.btnAumentar->click();
  const float tres = 1.1f * 1.1f * 1.1f;
  EXPECT_FLOAT_EQ(f.zoom, tres);
  EXPECT_EQ(f.Imagen->width(), static_cast<int>(1200 * f.zoom));
  for (int i = 0; i < 3; ++i) f.btnReducir->click();
  EXPECT_NEAR(f.zoom, 1.0f, 1e-5);

  // Fit into the scroll box by the smaller ratio.
  f.Scroll->resize(585, 417);
  f.btnAjustar->click();
  EXPECT_FLOAT_EQ(f.zoom, 0.4875f);
  EXPECT_EQ(f.Imagen->width(), static_cast<int>(1200 * 0.4875f));
}

TEST_F(VistaPlano, ElPorcentajeDelZoomYSusLimites) {
  TforVentanaPoligono f;
  struct Caso {
    const char* texto;
    float factor;
    const char* queda;
  };
  for (const Caso& c : {Caso{"25", 1.25f, "25"}, Caso{"abc", 2.0f, "100"}, Caso{"-150", 2.0f, "100"},
                        Caso{"5000", 2.0f, "100"}}) {
    f.factorZoom = 1.1f;
    f.edtFactorZoom->setText(c.texto);
    EXPECT_FLOAT_EQ(f.factorZoom, c.factor) << c.texto;
    EXPECT_EQ(f.edtFactorZoom->text().toStdString(), c.queda) << c.texto;
  }
  // "0." is being typed: left alone, the step as it was.
  f.factorZoom = 1.25f;
  f.edtFactorZoom->setText("0.");
  EXPECT_EQ(f.edtFactorZoom->text().toStdString(), "0.");
  EXPECT_FLOAT_EQ(f.factorZoom, 1.25f);

  // Steps stop at the limits instead of growing or shrinking without end.
  carga(f, bitmap("p.bmp", 100, 50), 1);
  f.factorZoom = 2.0f;
  for (int i = 0; i < 20; ++i) f.btnAumentarClick();
  EXPECT_FLOAT_EQ(f.zoom, TforVentanaPoligono::kZoomMaximo);
  EXPECT_EQ(f.Imagen->width(), 2000);
  for (int i = 0; i < 40; ++i) f.btnReducirClick();
  EXPECT_FLOAT_EQ(f.zoom, TforVentanaPoligono::kZoomMinimo);
  EXPECT_EQ(f.Imagen->width(), 5);
}

TEST_F(VistaPlano, UnFicheroQueNoEsPlanoDejaElPlanoAnterior) {
  TforVentanaPoligono f;
  carga(f, bitmap("bueno.bmp", 300, 200), 1);
  avisos.limpia();
  f.calibrandoPlano = false;
  std::ofstream(dir_ + "roto.bmp") << "BM esto no es un dibujo";
  carga(f, dir_ + "roto.bmp", 1);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].titulo, "Error");
  EXPECT_NE(avisos.mensajes[0].texto.find("roto.bmp"), std::string::npos);
  EXPECT_TRUE(f.hayPlano);
  EXPECT_EQ(f.planoFondo.size(), QSize(300, 200));
  EXPECT_FALSE(f.calibrandoPlano);
  EXPECT_TRUE(QApplication::overrideCursor() == nullptr);

  // A cancelled dialog changes nothing.
  avisos.limpia();
  f.ejecutaAbrirPlano = [](std::string&, int&) { return false; };
  f.btnCargarPlanoClick();
  EXPECT_TRUE(avisos.mensajes.empty());
  EXPECT_EQ(f.planoFondo.size(), QSize(300, 200));
}

TEST_F(VistaPlano, UnDibujoDXFSeVeComoImagenDelPlano) {
  TforVentanaPoligono f;
  carga(f, std::string(SUITE_TEST_FIXTURES) + "/casa.dxf", 2);
  // 40 x 25 drawing units at 32 pixels a unit.
  EXPECT_TRUE(f.hayPlano);
  EXPECT_EQ(f.planoFondo.size(), QSize(1280, 800));
  EXPECT_TRUE(f.PanelZoom->isEnabled());
  EXPECT_TRUE(f.calibrandoPlano);
  EXPECT_TRUE(fs::exists(dir_ + "temporal/casa"));
  // The drawing's line from (0, 0) to (40, 0) runs along the bottom of the picture.
  EXPECT_NE(f.planoFondo.pixel(640, 799), qRgb(255, 255, 255));

  // A malformed drawing says why, and the picture shown before stays.
  avisos.limpia();
  f.calibrandoPlano = false;
  std::ofstream(dir_ + "roto.dxf") << "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\nabc\n";
  carga(f, dir_ + "roto.dxf", 2);
  ASSERT_FALSE(avisos.mensajes.empty());
  EXPECT_NE(avisos.mensajes[0].texto.find("Fichero DXF no válido"), std::string::npos);
  EXPECT_EQ(f.planoFondo.size(), QSize(1280, 800));
  EXPECT_FALSE(f.calibrandoPlano);
}

TEST_F(VistaPlano, LaCalibracionFijaLaEscalaYNoLaCuadricula) {
  TforVentanaPoligono f;
  f.show();
  carga(f, bitmap("plano.bmp", 600, 600), 1);
  ASSERT_TRUE(f.calibrandoPlano);
  float medida = 0;
  f.pideDistancia = [&medida](float d, float* escala) {
    medida = d;
    *escala = 0.1f * 5.0f / d;  // 5 m typed
    return true;
  };
  // Two points 5 pixels apart: the prompt again.
  avisos.limpia();
  f.ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 100, 100);
  f.ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 105, 100);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, kPrompt);
  EXPECT_TRUE(f.calibrandoPlano);
  EXPECT_FLOAT_EQ(f.escala, 1.0f);
  // 100 pixels apart and 5 m: half a metre for ten pixels; the grid keeps its metre.
  f.ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 100, 100);
  f.ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 200, 100);
  EXPECT_FLOAT_EQ(medida, 100.0f);
  EXPECT_FALSE(f.calibrandoPlano);
  EXPECT_FLOAT_EQ(f.escala, 0.5f);
  EXPECT_FLOAT_EQ(f.tamRejilla, 1.0f);
  EXPECT_EQ(f.Edit1->text().toStdString(), "1");
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->TamCuad, 1.0f);
  // The ruler now measures the typed distance between the same points.
  f.btnRegla->click();
  avisos.limpia();
  f.ImagenMouseDown(Qt::LeftButton, Qt::NoModifier, 100, 100);
  f.ImagenMouseUp(Qt::LeftButton, Qt::NoModifier, 200, 100);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, "La distancia entre los dos puntos vale: 5,00 m.\n");
}

TEST_F(VistaPlano, ReiniciaVuelveAlProyectoNuevo) {
  plantaConDosEspacios();
  TforVentanaPoligono f;
  f.FormActivate();
  carga(f, bitmap("plano.bmp", 400, 300), 1);
  f.btnAumentar->click();
  f.btnArriba->click();
  f.numVertices = 4;
  f.modoCubierta = f.polilineaEnCurso = f.movimientoAlterno = true;
  f.tamRejilla = 0.25f;
  f.escala = 0.5f;
  f.factorZoom = 1.5f;
  f.btnPoliLinea->setChecked(true);
  TforVentanaPoligono::plantasCreadas = 3;
  f.edtFactorZoom->setText("30");
  f.Imagen->resize(615, 605);
  f.Reinicia();
  EXPECT_EQ(f.cbListaPlantas->count(), 0);
  EXPECT_EQ(f.cbEspacio->count(), 0);
  EXPECT_TRUE(f.plantaActual.empty());
  EXPECT_EQ(f.poligonoActual, nullptr);
  EXPECT_EQ(f.SG_Capas->rowCount(), 2);
  EXPECT_EQ(f.numVertices, 0);
  EXPECT_EQ(f.verticeSeleccionado, 0);
  EXPECT_FALSE(f.btnPoliLinea->isChecked());
  EXPECT_EQ(TforVentanaPoligono::plantasCreadas, 0);
  EXPECT_EQ(f.anchoImagen, 610);
  EXPECT_EQ(f.altoImagen, 600);
  EXPECT_EQ(f.origenX, 300);
  EXPECT_EQ(f.origenY, 300);
  EXPECT_FLOAT_EQ(f.tamRejilla, 1.0f);
  EXPECT_FLOAT_EQ(f.escala, 1.0f);
  EXPECT_EQ(f.Edit1->text().toStdString(), "1");
  EXPECT_FALSE(f.hayPlano || f.calibrandoPlano || f.modoCubierta || f.polilineaEnCurso || f.movimientoAlterno);
  EXPECT_FLOAT_EQ(f.zoom, 1.0f);
  EXPECT_FLOAT_EQ(f.factorZoom, 1.1f);
  // What stays: the zoom panel, its text, the picture and the image's size.
  EXPECT_TRUE(f.PanelZoom->isEnabled());
  EXPECT_EQ(f.edtFactorZoom->text().toStdString(), "30");
  EXPECT_EQ(f.planoFondo.size(), QSize(400, 300));
  EXPECT_EQ(f.Imagen->size(), QSize(615, 605));
  EXPECT_EQ(celda(f, 0, 0), "Vértices");
}

TEST_F(VistaPlano, TextosPorIdioma) {
  {
    TforVentanaPoligono f;
    EXPECT_EQ(f.lbTamano->text().toStdString(), "Tam cuadrícula(m)");
    EXPECT_EQ(f.mnuSuelo->text().toStdString(), "Suelo");
    EXPECT_EQ(f.mnuContactoTerreno->text().toStdString(), "Contacto terreno");
    EXPECT_EQ(f.mnuOtroEspacio->text().toStdString(), "Otra zona");
    EXPECT_EQ(f.btnRectangulo->toolTip().toStdString(), "Rectángulo");
    EXPECT_EQ(celda(f, 0, 0), "Vértices");
    EXPECT_FALSE(f.ToolBar2->isHidden());
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Ingles);
  {
    TforVentanaPoligono f;
    f.resize(1000, 760);
    f.show();
    EXPECT_EQ(f.lbTamano->text().toStdString(), "Cell size(m)");
    EXPECT_EQ(f.mnuSuelo->text().toStdString(), "Floor");
    EXPECT_EQ(f.lbPlanta->text().toStdString(), "Floor");
    EXPECT_EQ(f.lbCota->text().toStdString(), "Height");
    EXPECT_EQ(f.mnuContorno->text().toStdString(), "Contour");
    EXPECT_EQ(f.mnuCondicionesOperacionales->text().toStdString(), "Operational conditions");
    EXPECT_EQ(f.btnDesplaza->toolTip().toStdString(), "Scroll");
    EXPECT_EQ(f.btnPoliLinea->toolTip().toStdString(), "Poliline");
    EXPECT_EQ(celda(f, 0, 0), "Vertex");
    EXPECT_EQ(f.windowTitle().toStdString(), "Definición Geométrica");
    f.grab().save(QString::fromStdString(dir_ + "plano-ingles.png"));
  }
  // The regional language keeps the drawing tools only; a missing icon file is no obstacle.
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  {
    TforVentanaPoligono f;
    f.resize(1000, 760);
    f.show();
    EXPECT_TRUE(f.ToolBar2->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{f.lbPlanta, f.cbListaPlantas, f.lbCota, f.edCota})
      EXPECT_TRUE(w->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{f.Imagen, f.cbEspacio, f.SG_Capas, f.Edit1, f.PanelEjes,
                                                      f.PanelZoom, f.ToolBar1})
      EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.windowTitle().isEmpty());
    EXPECT_EQ(f.lbTamano->text().toStdString(), "Tam cuadrícula(m)");
    f.grab().save(QString::fromStdString(dir_ + "plano-regional.png"));
  }
}

}  // namespace

/*
 * Tests the window dialog from the user's side: it opens one on a small south-facing scene,
 * presses its buttons and checks button states, messages, files and the drawn actors. The fixture
 * builds the window, wall and shade, and abre turns them into a dialog for a given locality.
 * Opening with a usable locality leaves a file of sun positions, which the playback later needs. A
 * recording message sink is created before each dialog, so that messages raised during
 * construction are caught as well.
 */
#include "model/ui/vistas/TforDialogo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <vtkRenderer.h>

#include "../../../view3d/ui/AplicacionPrueba.h"
#include "core/Directorios.h"
#include "model/Coordenadas.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

class DialogoTest : public ::testing::Test {
 protected:
  // The folder is emptied for each test, so a Posicion.dat found later can only come from the
  // dialog under test.
  void SetUp() override {
    aplicacion();
    dir_ = fs::path(SUITE_TEST_WORK) / "dialogo";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "temporal");
    std::ofstream(dir_ / "config.ini") << "TMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
    // A 1 x 1.2 m window in a south wall (the outline runs about its outward normal).
    ventana_.DimensionaPuntos(4);
    // Going round from (0,0,0) through (1,0,0) to (1,0,1.2) gives a normal along -y, which is the
    // side where the shade stands. Reversing the order would turn the window inwards.
    const float v[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1.2f}, {0, 0, 1.2f}};
    for (int i = 0; i < 4; ++i) ventana_.AsignaPunto(i, v[i][0], v[i][1], v[i][2]);
    muro_.DimensionaPuntos(4);
    // The wall lies in the window's plane, y = 0, runs the same way round and encloses it with a
    // margin on all sides.
    const float m[4][3] = {{-2, 0, -1}, {3, 0, -1}, {3, 0, 3}, {-2, 0, 3}};
    for (int i = 0; i < 4; ++i) muro_.AsignaPunto(i, m[i][0], m[i][1], m[i][2]);
    // A shade 3 m in front of the window.
    sombra_.tipo = 7;
    sombra_.puntos = {{-1, -3, 0}, {2, -3, 0}, {2, -3, 2}, {-1, -3, 2}};
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // Overhang 0.4 m, two fins, setback 0.2 m; the building turned by 0.
  static std::array<float, 17> valores() {
    return {1, 1.2f, 0.1f, 0.05f, 0.4f, float(M_PI / 2), 1.2f, 0.1f, 0, 0.3f, 1.5f, 0.1f, 0, 0.3f, 1.5f, 0.2f, 0};
  }
  // The dialog converts the lengths to centimetres in the caller's array, so 1 becomes 100, which
  // is why a local copy is passed. The reader answers "Latitud" with the given latitude and any
  // other key with -3.7. The shade is handed over by pointer and belongs to the fixture, which
  // outlives the dialog.
  std::unique_ptr<TforDialogo> abre(const std::string& localidad, float latitud = 40) {
    std::array<float, 17> v = valores();
    auto d = std::make_unique<TforDialogo>(nullptr, "Ventana Sur", std::vector<const poligono*>{&sombra_}, ventana_,
                                           muro_, localidad, v, [latitud](const std::string& clave) {
                                             return clave == "Latitud" ? latitud : -3.7f;
                                           });
    EXPECT_FLOAT_EQ(v[0], 100.0f);
    EXPECT_FLOAT_EQ(v[5], float(M_PI / 2));  // the angle is not scaled
    return d;
  }
  fs::path dir_;
  Coordenadas ventana_, muro_;
  poligono sombra_;
};

}  // namespace

TEST_F(DialogoTest, ButtonsFollowThePlaybackState) {
  mensajes::SumideroGrabador registro;
  auto d = abre("Madrid");
  EXPECT_TRUE(registro.mensajes.empty());
  EXPECT_TRUE(fs::exists(dir_ / "temporal" / "Posicion.dat"));
  // At each step of this test exactly one of the two buttons is enabled: playback can start only
  // when there are no trajectories left to clear.
  EXPECT_TRUE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());

  QTest::mouseClick(d->Animacion, Qt::LeftButton);
  EXPECT_FALSE(d->Animacion->isEnabled());
  EXPECT_TRUE(d->BorrarTrayectorias->isEnabled());
  EXPECT_GT(d->vista.numPosicionesVistas, 0);
  EXPECT_EQ(d->Dibujo().Series()[2]->count(), 24);

  QTest::mouseClick(d->BorrarTrayectorias, Qt::LeftButton);
  EXPECT_TRUE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
  EXPECT_TRUE(d->Dibujo().MarcasSol().empty());
  EXPECT_EQ(d->Dibujo().Series()[0]->count(), 0);
  EXPECT_TRUE(registro.mensajes.empty());
}

TEST_F(DialogoTest, WithoutALocalityTheUserIsToldAndNoPlaybackCanStart) {
  struct Caso {
    std::string localidad;
    float latitud;
  };
  // The first three names mean no locality even though the latitude is valid; the last has a name,
  // but -1000 is no possible latitude. All four must take the same path.
  for (const Caso& c : {Caso{"", 40}, Caso{"Ninguno", 40}, Caso{"Ninguna", 40}, Caso{"Atlantida", -1000}}) {
    mensajes::SumideroGrabador registro;
    auto d = abre(c.localidad, c.latitud);
    // Exactly one message: the sink is new in each round, so nothing carries over from the case
    // before.
    ASSERT_EQ(registro.mensajes.size(), 1u) << c.localidad;
    EXPECT_EQ(registro.mensajes[0].texto, "Imposible visualizar animación. No hay ciudad seleccionada.");
    EXPECT_EQ(registro.mensajes[0].titulo, "Información");
    EXPECT_EQ(registro.mensajes[0].icono, mensajes::Icono::Informacion);
    EXPECT_FALSE(d->Animacion->isEnabled());
    EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
    EXPECT_FALSE(fs::exists(dir_ / "temporal" / "Posicion.dat"));
    // The window is still drawn.
    EXPECT_GT(d->Dibujo().Renderer3D()->GetViewProps()->GetNumberOfItems(), 0);
  }
}

TEST_F(DialogoTest, FormHasItsSizeCaptionAndFractionPage) {
  mensajes::SumideroGrabador registro;
  auto d = abre("Madrid");
  d->show();
  EXPECT_EQ(d->size(), QSize(684, 532));
  EXPECT_EQ(d->windowTitle().toStdString(), "Ventana Sur");
  EXPECT_EQ(d->Estereografica->currentIndex(), 0);
  EXPECT_EQ(d->Estereografica->tabText(0).toStdString(), "Estereográfica");
  d->Estereografica->setCurrentIndex(1);
  EXPECT_EQ(d->Estereografica->tabText(1).toStdString(), "Fracción");
  EXPECT_EQ(d->Grafico->chart()->title().toStdString(), "Fracción en sombra");
  // The image button is enabled only on the first page, and it stays hidden there too.
  EXPECT_FALSE(d->ObtenerImagen->isEnabled());
  d->Estereografica->setCurrentIndex(0);
  EXPECT_TRUE(d->ObtenerImagen->isEnabled());
  EXPECT_FALSE(d->ObtenerImagen->isVisible());
  // Each visible button shows its whole caption ("Borrar Trayectorias" lost its "B").
  for (QPushButton* b : d->findChildren<QPushButton*>()) {
    // Hidden buttons are left out. The test needs the dialog shown, because isVisible is false for
    // children of a hidden parent.
    if (b->isVisible()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  }
  const QImage imagen = d->grab().toImage();
  EXPECT_EQ(imagen.size(), QSize(684, 532));
  EXPECT_TRUE(imagen.save(QString::fromStdString((dir_ / "dialogo.png").string())));
  // The obstruction in front is on the chart.
  EXPECT_EQ(d->Dibujo().ActoresObstaculo().size(), 1u);
}

TEST_F(DialogoTest, RefreshPopupRebuildAndRepeatedOpeningsRedrawTheSameScene) {
  mensajes::SumideroGrabador registro;
  for (int vez = 0; vez < 3; ++vez) {
    auto d = abre("Madrid");
    const int props3d = d->Dibujo().Renderer3D()->GetViewProps()->GetNumberOfItems();
    const int propsEst = d->Dibujo().RendererEstereo()->GetViewProps()->GetNumberOfItems();
    // A playback runs before each of the two redraws, so that there are sun marks and button
    // states for the redraw to undo.
    d->AnimacionClick();
    d->ActualizarClick();
    EXPECT_TRUE(d->Animacion->isEnabled());
    EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
    // The redraw must replace the node; a second one would mean that the window had been loaded on
    // top of the old one.
    EXPECT_EQ(d->vista.numNodos, 1);
    EXPECT_EQ(d->Dibujo().Renderer3D()->GetViewProps()->GetNumberOfItems(), props3d);
    EXPECT_EQ(d->Dibujo().RendererEstereo()->GetViewProps()->GetNumberOfItems(), propsEst);
    d->AnimacionClick();
    d->VisualizacindeVentana1->trigger();
    EXPECT_TRUE(d->Animacion->isEnabled());
    EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
    EXPECT_EQ(d->Dibujo().Renderer3D()->GetViewProps()->GetNumberOfItems(), props3d);
    EXPECT_EQ(d->Dibujo().RendererEstereo()->GetViewProps()->GetNumberOfItems(), propsEst);
    // Turning and the other button are used just before closing, so the teardown also runs on a
    // scene that has been handled.
    d->IzquierdaClick();
    d->Button2Click();
    d->reject();
    // Closing empties the renderer at once, while the dialog object still exists.
    EXPECT_EQ(d->Dibujo().Renderer3D()->GetViewProps()->GetNumberOfItems(), 0);
  }
  EXPECT_TRUE(registro.mensajes.empty());
}

TEST_F(DialogoTest, APlaybackWithoutItsSunPositionsIsReportedAndTheDialogStaysUsable) {
  mensajes::SumideroGrabador registro;
  auto d = abre("Madrid");
  // The file is removed after opening, because it is the opening that writes it.
  fs::remove(dir_ / "temporal" / "Posicion.dat");
  d->AnimacionClick();
  ASSERT_EQ(registro.mensajes.size(), 1u);
  EXPECT_EQ(registro.mensajes[0].titulo, "Error");
  EXPECT_NE(registro.mensajes[0].texto.find("Posicion.dat"), std::string::npos);
  // Even a failed playback enables the clear button, which is the way back to a state where
  // playback can be started again.
  EXPECT_TRUE(d->BorrarTrayectorias->isEnabled());
  d->BorrarTrayectoriasClick();
  EXPECT_TRUE(d->Animacion->isEnabled());
}

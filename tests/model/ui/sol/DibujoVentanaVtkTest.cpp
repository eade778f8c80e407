/*
 * Tests the drawing view of a window model by building real scenes and asking the VTK renderers
 * and Qt series what they hold. Escena joins a VVentana model to a DibujoVentanaVtk view and two
 * panels; its muestra loads a geometry and drives the model, after which the tests compare cell
 * counts, renderer membership and camera state. The fixture gives each test a fresh folder, where
 * the obstruction file and the saved picture go. For a playback the graph is prepared and the sun
 * positions are computed first, so that the points have series to go to.
 */
#include "model/ui/vistas/DibujoVentanaVtk.h"

#include <gtest/gtest.h>

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkLightCollection.h>
#include <vtkMapper.h>
#include <vtkPNGWriter.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkWindowToImageFilter.h>

#include "../../../view3d/ui/AplicacionPrueba.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"

namespace fs = std::filesystem;
using namespace QtCharts;

namespace {

// A scratch installation whose temporary folder takes the view's files.
class Instalacion : public ::testing::Test {
 protected:
  // The old folder is wiped so that no file from an earlier run can satisfy a check. Libera comes
  // before the new program folder is set, so the settings are taken from this installation and not
  // from one used before.
  void SetUp() override {
    aplicacion();
    dir_ = fs::path(SUITE_TEST_WORK) / "vistaventana";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "temporal");
    // The stream is a temporary that closes at the end of the statement, so the settings are on
    // disk before Directorios is pointed at the folder.
    std::ofstream(dir_ / "config.ini") << "TMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string() + "/");
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  fs::path dir_;
};

// 100 x 120 cm window, horizontal overhang 40 deep, two fins 30 deep and 150 high, and
// the given setback; OD, LH and RD can be zeroed to take a protection away.
std::vector<float> geometria(float OD = 40, float LH = 150, float RD = 30, float s = 20) {
  // OD lands at index 4, LH at 10, RD at 13 and the setback last at 15. Zeroing one of them leaves
  // the other values of that protection in place, so a single zero dimension must be enough to
  // drop it.
  return {100, 120, 10, 5, OD, float(M_PI / 2), 120, 10, 0, 30, LH, 10, 0, RD, 150, s};
}

// The view keeps working on modelo, so the panels and the model are declared before it: members
// are destroyed in reverse order and the view goes first.
struct Escena {
  BCBvtkRenderWindow panel3d, panelEstereo;
  VVentana modelo;
  DibujoVentanaVtk vista{modelo};
  Escena() {
    for (auto* p : {&panel3d, &panelEstereo}) {
      p->UsevtkInteractor = false;
      p->resize(297, 297);
      p->show();
    }
    vista.AsignaVentanas(&panel3d, &panelEstereo);
  }
  // The order matters: loading the geometry creates the node that front() needs, and the observer
  // is worked out from the node and the radius before the stereographic chart is drawn.
  void muestra(const std::vector<float>& g, std::array<float, 3> n = {0, 1, 0}) {
    poligono portador;
    portador.vector = n;
    portador.geometria = g;
    modelo.CargaVentana(portador);
    modelo.Dibuja3D(*modelo.nodos.front());
    modelo.radioEstereo = 1000.0;
    modelo.CalculaObservador();
    modelo.DibujaEstereografica();
  }
};

// Returns -1 when the mapper's input is not polygon data, which keeps that case apart from an
// actor that is there with 0 cells. The actor must not be null.
vtkIdType celdas(vtkActor* a) {
  auto* d = vtkPolyData::SafeDownCast(a->GetMapper()->GetInputAsDataSet());
  return d ? d->GetNumberOfCells() : -1;
}

// A null actor counts as absent, so the tests can ask about parts that were never created.
bool en(vtkRenderer* r, vtkActor* a) { return a && r->HasViewProp(a); }

}  // namespace

TEST_F(Instalacion, SceneHoldsProtectionsGlassAndWallAndRendersAPictureWithTheShadow) {
  Escena e;
  e.muestra(geometria());
  vtkRenderer* r = e.vista.Renderer3D();
  // One cell for each protection: the overhang and the two fins. Zeroing one of them brings the
  // count to 2.
  EXPECT_EQ(celdas(e.vista.ActorProtecciones()), 3);
  EXPECT_EQ(celdas(e.vista.ActorVidrio()), 1);
  EXPECT_EQ(celdas(e.vista.ActorMuro()), 16);
  EXPECT_TRUE(en(r, e.vista.ActorProtecciones()) && en(r, e.vista.ActorVidrio()) && en(r, e.vista.ActorMuro()));
  // A vertical window has no reference quad; the marker is there.
  EXPECT_FALSE(en(r, e.vista.ActorSuelo()));
  for (auto& a : e.vista.Marcador()) EXPECT_TRUE(en(r, a));

  // One sun high in front: the overhang's shadow falls on the glass.
  const float f = e.modelo.CalculaFraccionSombra({{0, 0, 0}, {0, 0.7071f, -0.7071f}});
  EXPECT_GT(f, 0.0f);
  EXPECT_TRUE(en(r, e.vista.ActorSombra(4)));
  EXPECT_TRUE(en(r, e.vista.ActorSombra(0)));  // the overhang's first shadow reaches above the head

  auto captura = vtkSmartPointer<vtkWindowToImageFilter>::New();
  captura->SetInput(e.panel3d.GetRenderWindow());
  captura->Update();
  double rango[2];
  // Only component 0 is examined. A picture of one flat colour would give equal minimum and
  // maximum, so a strict difference proves that something was drawn.
  captura->GetOutput()->GetPointData()->GetScalars()->GetRange(rango, 0);
  EXPECT_LT(rango[0], rango[1]) << "the picture is uniform";
  auto png = vtkSmartPointer<vtkPNGWriter>::New();
  png->SetFileName((dir_ / "ventana3d.png").c_str());
  png->SetInputConnection(captura->GetOutputPort());
  png->Write();
  EXPECT_GT(fs::file_size(dir_ / "ventana3d.png"), 0u);
}

TEST_F(Instalacion, MissingProtectionsAreNeitherModelledNorOutlined) {
  struct Caso {
    std::vector<float> g;
    vtkIdType celdas;
    bool voladizo, izquierda, derecha;
  };
  // Each of the first three rows takes one protection away and leaves 2 cells; the last takes all
  // three and expects an actor with 0 cells, not a missing one.
  const Caso casos[] = {{geometria(0), 2, false, true, true},
                        {geometria(40, 0), 2, true, false, true},
                        {geometria(40, 150, 0), 2, true, true, false},
                        {geometria(0, 0, 0), 0, false, false, false}};
  for (const Caso& c : casos) {
    Escena e;
    e.muestra(c.g);
    vtkRenderer* est = e.vista.RendererEstereo();
    EXPECT_EQ(celdas(e.vista.ActorProtecciones()), c.celdas);
    const auto& o = e.vista.Estereo();
    EXPECT_EQ(en(est, o[VVentana::kEstVoladizo].relleno), c.voladizo);
    EXPECT_EQ(en(est, o[VVentana::kEstAletaIzquierda].relleno), c.izquierda);
    EXPECT_EQ(en(est, o[VVentana::kEstAletaDerecha].relleno), c.derecha);
    // The loop relies on the enumerators from kEstJambas to kEstBorde being consecutive. These
    // parts must be drawn even in the row without protections.
    for (int k = VVentana::kEstJambas; k <= VVentana::kEstBorde; ++k) {
      EXPECT_TRUE(en(est, o[size_t(k)].relleno)) << k;
      EXPECT_TRUE(en(est, o[size_t(k)].contorno)) << k;
    }
  }
}

TEST_F(Instalacion, TiltedWindowGetsAReferenceQuadAndAFacingUpOneNoGround) {
  Escena e;
  // A unit vector, since 0.64 + 0.36 = 1, leaning about 37 degrees out of the horizontal.
  e.muestra(geometria(), {0, 0.8f, 0.6f});
  EXPECT_TRUE(en(e.vista.Renderer3D(), e.vista.ActorSuelo()));
  EXPECT_EQ(celdas(e.vista.ActorSuelo()), 1);
  Escena arriba;
  arriba.muestra(geometria(), {0, 0, 1});
  // The ground's fill must not exist at all here, which is stricter than being absent from the
  // renderer; the border is still drawn.
  EXPECT_FALSE(arriba.vista.Estereo()[VVentana::kEstSuelo].relleno);
  EXPECT_TRUE(en(arriba.vista.RendererEstereo(), arriba.vista.Estereo()[VVentana::kEstBorde].relleno));
}

TEST_F(Instalacion, PlaybackMarksTheVisibleSunsAndFillsTheDaySeries) {
  Escena e;
  QChart grafico;
  e.vista.PreparaGrafico(&grafico);
  e.muestra(geometria());
  ASSERT_TRUE(e.modelo.CalculaPosicionesSolares(40, -3.7f, 0));
  ASSERT_TRUE(e.vista.Anima());
  const int vistas = e.modelo.numPosicionesVistas;
  EXPECT_GT(vistas, 10);
  // One mark for each position counted as seen, so a skipped or doubled mark shows up.
  EXPECT_EQ(int(e.vista.MarcasSol().size()), vistas);
  for (auto& m : e.vista.MarcasSol()) EXPECT_TRUE(en(e.vista.RendererEstereo(), m));
  // After the playback the shadows are taken away.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(en(e.vista.Renderer3D(), e.vista.ActorSombra(i)));

  const char* nombres[3] = {"21 Dic.", "21 Sep./Mar.", "21 Jun."};
  int sombreados = 0;
  for (int d = 0; d < 3; ++d) {
    QLineSeries* s = e.vista.Series()[size_t(d)];
    EXPECT_EQ(s->name().toStdString(), nombres[d]);
    // Stops the test here on a short series, because at(h) below needs all 24 points.
    ASSERT_EQ(s->count(), 24);
    for (int h = 0; h < 24; ++h) {
      EXPECT_DOUBLE_EQ(s->at(h).x(), h);
      // Adds 1 for each point below 1.0, that is, for each hour with some glass lit; 1.0 means
      // fully shaded.
      sombreados += s->at(h).y() < 1.0;
    }
    EXPECT_DOUBLE_EQ(s->at(0).y(), 1.0);  // midnight: the sun is down
  }
  // Only an hour with the sun in front can leave some glass lit; the others count as shaded.
  EXPECT_GT(sombreados, 0);
  // An upper bound and not an equality, because an hour with the sun in front may still leave the
  // glass fully shaded.
  EXPECT_LE(sombreados, vistas);

  e.modelo.BorraMarcasSol();
  e.vista.BorraGrafico();
  EXPECT_TRUE(e.vista.MarcasSol().empty());
  EXPECT_EQ(e.modelo.numPosicionesVistas, 0);
  // Clearing takes the points away but keeps the three series, which are still dereferenced here.
  for (QLineSeries* s : e.vista.Series()) EXPECT_EQ(s->count(), 0);
}

TEST_F(Instalacion, ChartLabelsTheHoursAndMapsThePositionsOfTheThreeDays) {
  VVentana modelo;
  DibujoVentanaVtk vista(modelo);
  QChart grafico;
  vista.PreparaGrafico(&grafico);
  const QStringList etiquetas = vista.EjeHoras()->categoriesLabels();
  ASSERT_EQ(etiquetas.size(), 24);
  // The label is the index plus one, and single digits are padded on both sides: index 8 gives " 9
  // " and index 9 gives "10".
  EXPECT_EQ(etiquetas[0].toStdString(), " 1 ");
  EXPECT_EQ(etiquetas[8].toStdString(), " 9 ");
  EXPECT_EQ(etiquetas[9].toStdString(), "10");
  EXPECT_EQ(etiquetas[23].toStdString(), "24");
  EXPECT_EQ(grafico.series().size(), 3);
  EXPECT_EQ(grafico.legend()->alignment(), Qt::AlignBottom);

  struct Caso {
    int hora, dia;
    double x;
  };
  // The hour runs on through the three days, so x is the hour minus 24 times the day: 47 on day 1
  // gives 23, and 48 on day 2 gives 0. The cases sit on the day boundaries.
  for (const Caso& c : {Caso{23, 0, 23}, Caso{24, 1, 0}, Caso{47, 1, 23}, Caso{48, 2, 0}, Caso{71, 2, 23}}) {
    vista.AnadePuntoGrafico(c.hora, 0.25f, c.dia);
    QLineSeries* s = vista.Series()[size_t(c.dia)];
    EXPECT_DOUBLE_EQ(s->at(s->count() - 1).x(), c.x) << c.hora;
    EXPECT_EQ(etiquetas[int(c.x)].toStdString(), DibujoVentanaVtk::EtiquetaHora(int(c.x)));
  }
  // Day 3 is outside 0 to 2 and must add nothing, so the total stays at the 5 points of the loop.
  vista.AnadePuntoGrafico(5, 0.5f, 3);
  EXPECT_EQ(vista.Series()[0]->count() + vista.Series()[1]->count() + vista.Series()[2]->count(), 5);
  // A second set-up leaves only its own three series.
  vista.PreparaGrafico(&grafico);
  EXPECT_EQ(grafico.series().size(), 3);
}

TEST_F(Instalacion, TurnsLeftThenRightRestoreTheCameraWithoutAddingLights) {
  Escena e;
  e.muestra(geometria());
  // VTK adds a default light on the first render of a renderer that has none, so this render must
  // come before the lights are counted.
  e.panel3d.GetRenderWindow()->Render();
  vtkCamera* c = e.vista.Camara();
  double antes[3];
  c->GetPosition(antes);
  const int luces = e.vista.Renderer3D()->GetLights()->GetNumberOfItems();
  for (int vez = 0; vez < 3; ++vez) {
    e.vista.Gira(5);
    e.vista.Gira(-5);
  }
  double despues[3];
  c->GetPosition(despues);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(despues[i], antes[i], 1e-6);
  EXPECT_EQ(e.vista.Renderer3D()->GetLights()->GetNumberOfItems(), luces);
  const double angulo = c->GetViewAngle();
  e.vista.Zoom(1.1f);
  // Zooming divides the view angle by the factor: 33 degrees would become 30 with 1.1.
  EXPECT_NEAR(angulo / c->GetViewAngle(), 1.1, 1e-6);
}

TEST_F(Instalacion, RebuildAfterResetOrTeardownStartsFromTheSavedCameraWithNothingLeftOver) {
  Escena e;
  e.muestra(geometria());
  double inicial[3];
  e.vista.Camara()->GetPosition(inicial);
  const int props3d = e.vista.Renderer3D()->GetViewProps()->GetNumberOfItems();
  const int propsEst = e.vista.RendererEstereo()->GetViewProps()->GetNumberOfItems();
  // Moves the camera off its first position; otherwise a reset that left the camera alone would
  // pass too.
  e.vista.Gira(40);

  for (int vez = 0; vez < 2; ++vez) {
    if (vez == 0)
      e.vista.Reinicia();
    else
      e.vista.BorraActores();
    EXPECT_EQ(e.modelo.numNodos, 0);
    EXPECT_EQ(e.vista.Renderer3D()->GetViewProps()->GetNumberOfItems(), 0);
    EXPECT_EQ(e.vista.RendererEstereo()->GetViewProps()->GetNumberOfItems(), 0);
    e.muestra(geometria());
    // Equal counts catch both a prop that was not rebuilt and one that was added twice.
    EXPECT_EQ(e.vista.Renderer3D()->GetViewProps()->GetNumberOfItems(), props3d);
    EXPECT_EQ(e.vista.RendererEstereo()->GetViewProps()->GetNumberOfItems(), propsEst);
    EXPECT_EQ(celdas(e.vista.ActorMuro()), 16);
    double p[3];
    e.vista.Camara()->GetPosition(p);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], inicial[i], 1e-6);
  }
}

TEST_F(Instalacion, EveryObstructionOutlineDrawnIsRemovedByTheTeardown) {
  {
    // The file holds the number of outlines, then for each one its vertex count and its x y z
    // lines. The inner block closes the stream, so the data is flushed before LeeObstaculos reads
    // it.
    std::ofstream f(dir_ / "temporal" / "Objetos.dat");
    f << 12 << "\n";
    for (int i = 0; i < 12; ++i) {
      const double x = -2.0 + 0.3 * i;
      f << "4\n" << x << " -3 0\n" << x + 0.2 << " -3 0\n" << x + 0.2 << " -3 2\n" << x << " -3 2\n";
    }
  }
  Escena e;
  e.muestra(geometria());
  ASSERT_TRUE(e.modelo.LeeObstaculos());
  ASSERT_EQ(e.vista.ActoresObstaculo().size(), 12u);
  for (auto& a : e.vista.ActoresObstaculo()) {
    EXPECT_TRUE(en(e.vista.RendererEstereo(), a));
    EXPECT_NEAR(a->GetPosition()[2], -0.02, 1e-9);
  }
  // The copied smart pointers keep the actors alive after the teardown, so the renderer is asked
  // about the very actors that were drawn.
  std::vector<vtkSmartPointer<vtkActor>> dibujados = e.vista.ActoresObstaculo();
  e.vista.BorraActores();
  for (auto& a : dibujados) EXPECT_FALSE(en(e.vista.RendererEstereo(), a));
}

// The thermal-bridge and partition layers of the scene, read from files of a scratch
// installation whose library holds the shipped bridge types.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkTubeFilter.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "AplicacionPrueba.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "platform/Mensajes.h"
#include "view3d/ui/Vedificio.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway program directory, points Directorios at it and opens a scene on an exposed
// window. Each test then writes the data files a loader reads and checks both the scene's node
// list and what the VTK renderer holds. The directory has to be filled before the scene is made:
// the first test finds the nine bridge types in place before it has called any loader.
class Marcadores : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion();
    raiz_ = fs::path(SUITE_TEST_WORK) / "marcadores";
    // Emptied for each test, because a PUENTES.DAT left by an earlier one would break the test
    // that expects no such file.
    fs::remove_all(raiz_);
    fs::create_directories(raiz_ / "temporal");
    fs::create_directories(raiz_ / "librerias");
    std::ofstream(raiz_ / "config.ini", std::ios::binary) << "LIB = \"librerias\\\"\r\nTMP = \"temporal\\\"\r\n";
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "librerias" / "TPUENTES.DAT", raiz_ / "librerias" / "TPUENTES.DAT");
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(raiz_.string() + "/");
    panel_ = std::make_unique<BCBvtkRenderWindow>();
    // If this fails, SetUp returns with escena still null; gtest skips the test body but still
    // runs TearDown, where resetting a null pointer does nothing.
    ASSERT_TRUE(expuesta(*panel_, 300, 200));
    escena = std::make_unique<Vedificio>(panel_.get());
    escena->PreparaEscena();
  }
  void TearDown() override {
    // The scene was given a raw pointer to the panel, so it has to go first.
    escena.reset();
    panel_.reset();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // The stream is a temporary, so the file is closed by the end of the statement and a loader can
  // read it at once. Earlier content is replaced.
  void escribe(const char* fichero, const std::string& texto) {
    std::ofstream(raiz_ / "temporal" / fichero, std::ios::binary) << texto;
  }
  bool enRenderer(vtkProp* p) { return panel_->GetRenderer()->HasViewProp(p); }
  std::vector<NodoVedificio*> deTipo(int tipo) {
    std::vector<NodoVedificio*> v;
    for (NodoVedificio* n : escena->DameNodos())
      if (n->tipo == tipo) v.push_back(n);
    return v;
  }

  fs::path raiz_;
  std::unique_ptr<BCBvtkRenderWindow> panel_;
  std::unique_ptr<Vedificio> escena;
};

// The row count, then per row an id, the two end points as x y z, and type*space*floor. The
// lengths are 1.5, 2, 3 and 3.
const std::string kPuentes =
    "4\n"
    "7 0 0 0 1.5 0 0 FRENTE_FORJADO*Z1*P1\n"
    "8 0 0 3 0 2 3 FRENTE_FORJADO*Z1*P1\n"
    "9 0 0 0 0 0 3 CAJA_PERSIANA*Z2*P1\n"
    "10 40 -45 0 40 -45 3 DESCONOCIDO*Z2*P1\n";

}  // namespace

// Bridge nodes get the file's id plus 50000 (7 becomes 50007) and the type's index plus 42, so
// index 2 gives 44. The same index selects the entry of LongitudesPuente.
TEST_F(Marcadores, BridgesBecomeTubesOfTheirTypesKind) {
  EXPECT_EQ(escena->NumeroTiposPuente, 9);
  EXPECT_EQ(escena->NumeroNombresOtros, 3);
  escribe("PUENTES.DAT", kPuentes);
  ASSERT_EQ(escena->LeePuentesTermicos(), 4);
  auto nodos = escena->DameNodos();
  ASSERT_EQ(nodos.size(), 4u);
  NodoVedificio* frente = nodos[0];
  EXPECT_EQ(frente->codigo, 50007);
  EXPECT_EQ(frente->tipo, 44) << "the third type";
  EXPECT_EQ(frente->nombre, "Frente de forjado") << "the type's description";
  EXPECT_EQ(frente->planta, "P1");
  EXPECT_EQ(frente->espacio, "Z1");
  EXPECT_EQ(frente->EnEscena, 1);
  EXPECT_TRUE(enRenderer(frente->Actor));
  EXPECT_TRUE(enRenderer(frente->ActorContorno));
  EXPECT_NE(frente->Tubo, nullptr);
  EXPECT_DOUBLE_EQ(frente->Tubo->GetRadius(), 0.2);
  EXPECT_DOUBLE_EQ(frente->Actor->GetProperty()->GetSpecular(), 0.01);
  // A name of the "Otros" list, and a name of no type: both the first kind.
  EXPECT_EQ(nodos[2]->tipo, 42);
  EXPECT_EQ(nodos[2]->nombre, "Otros");
  EXPECT_EQ(nodos[3]->tipo, 42);
  EXPECT_EQ(nodos[3]->nombre, "DESCONOCIDO");
  EXPECT_FLOAT_EQ(escena->YMin, -45.0f) << "the extent widens";
  // 1.5 + 2.0 for the third type; loading again starts the totals afresh.
  EXPECT_FLOAT_EQ(escena->LongitudesPuente[2], 3.5f);
  // Rows 9 and 10 both fall back to index 0, so their lengths add up there.
  EXPECT_FLOAT_EQ(escena->LongitudesPuente[0], 3.0f + 3.0f);
  escena->EliminaPuentesTermicos();
  EXPECT_EQ(escena->LeePuentesTermicos(), 4);
  // A total carried over from the first load would read 7.0 here.
  EXPECT_FLOAT_EQ(escena->LongitudesPuente[2], 3.5f);
  EXPECT_EQ(escena->NumeroElementos, 4);
}

// Three nodes of type 54 and one of type 64 go in before the four bridges, so the removal has to
// take only the bridges out of a mixed list of eight.
TEST_F(Marcadores, RemovingTheBridgesKeepsDevicesAndBuildingShades) {
  Coordenadas c;
  c.DimensionaPuntos(4);
  c.AsignaPunto(0, 0, 0, 0);
  c.AsignaPunto(1, 1, 0, 0);
  c.AsignaPunto(2, 1, 0, 1);
  c.AsignaPunto(3, 0, 0, 1);
  for (int i = 0; i < 3; ++i) escena->AnadeVentana(c, 100 + i, 54, "P1", "Z1", "V1", "M1");
  escena->AnadeElemento(c, 200, 64, "", "", "Sombra001", "", nullptr);
  escribe("PUENTES.DAT", kPuentes);
  escena->LeePuentesTermicos();
  ASSERT_EQ(escena->NumeroElementos, 8);
  escena->EliminaPuentesTermicos();
  EXPECT_EQ(escena->NumeroElementos, 4);
  EXPECT_EQ(deTipo(54).size(), 3u);
  EXPECT_EQ(deTipo(64).size(), 1u);
  for (NodoVedificio* n : escena->DameNodos()) EXPECT_TRUE(enRenderer(n->Actor)) << n->codigo;
  // The bridges were added last, so removing them takes away the node Actual pointed to; it has to
  // move back to a surviving one.
  EXPECT_EQ(escena->Actual, escena->DameNodos().back()) << "the list's tail is still the last node";
}

TEST_F(Marcadores, AMissingBridgeFileIsToldAndLoadsNothing) {
  // Created before the load, so that the message is recorded here.
  mensajes::SumideroGrabador grabador;
  EXPECT_EQ(escena->LeePuentesTermicos(), 0);
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].texto, "No se puede abrir el fichero: Puentes térmicos.\n");
  EXPECT_EQ(grabador.mensajes[0].titulo, "Información");
  EXPECT_EQ(escena->NumeroElementos, 0);
}

TEST_F(Marcadores, PartitionsAreFlatPolygonsOutOfTheModelsIdLookups) {
  Coordenadas c;
  c.DimensionaPuntos(4);
  for (int i = 0; i < 4; ++i) c.AsignaPunto(i, i % 2 ? 5.0f : 0.0f, i < 2 ? 0.0f : 4.0f, 0.0f);
  escena->AnadeElemento(c, 11, 1, "P1", "P1", "P1", "", nullptr);  // a floor at level 0
  // Three announced, two held: one at the floor's level, one with no corners.
  escribe("Particio.dat",
          "PA*P1*Z1*4 11 4 0.000000 0.000000 0.000000 5.000000 0.000000 0.000000 5.000000 4.000000 0.000000 "
          "0.000000 4.000000 0.000000 \nPB*P1*Z2*4 12 0 \n\n3");
  // After the name fields a record holds the id, the corner count and x y z per corner: PA has id
  // 11 and four corners, PB id 12 and none. The announced count comes last, after the records.
  escena->LeeParticiones();
  auto particiones = deTipo(5);
  ASSERT_EQ(particiones.size(), 2u);
  NodoVedificio* a = particiones[0];
  EXPECT_EQ(a->nombre, "PA");
  EXPECT_EQ(a->codigo, 11);
  EXPECT_EQ(a->EnEscena, 1);
  EXPECT_TRUE(enRenderer(a->Actor));
  EXPECT_FALSE(enRenderer(a->ActorContorno));
  // Two faces in the same plane would compete for the same depth, so the actor's position is
  // raised by 0.005 from level 0.
  EXPECT_NEAR(a->Actor->GetPosition()[2], 0.005, 1e-9) << "lifted above its floor";
  double color[3];
  a->Actor->GetProperty()->GetColor(color);
  EXPECT_DOUBLE_EQ(color[1], 0.5);
  EXPECT_EQ(particiones[1]->EnEscena, 0) << "no corners: hidden";
  EXPECT_FALSE(enRenderer(particiones[1]->Actor));
  // The partition shares the floor's id; the model's lookups and removals find the floor.
  EXPECT_EQ(escena->BuscaNodo(11)->tipo, 1);
  escena->EliminaElemento(11);
  EXPECT_EQ(deTipo(1).size(), 0u);
  // Had the removal matched the partition with id 11 as well, only one would be left.
  EXPECT_EQ(deTipo(5).size(), 2u);
  // In perspective, vtkCamera::Zoom divides the view angle by its factor: 45 degrees at 1.3 gives
  // about 34.6.
  EXPECT_DOUBLE_EQ(panel_->GetRenderer()->GetActiveCamera()->GetViewAngle(), 45.0 / 1.3);
  // No file: nothing, and no message.
  mensajes::SumideroGrabador grabador;
  fs::remove(raiz_ / "temporal" / "Particio.dat");
  escena->LeeParticiones();
  EXPECT_TRUE(grabador.mensajes.empty());
  // A load that finds no file also leaves the partitions read earlier in place.
  EXPECT_EQ(deTipo(5).size(), 2u);
}

// The window dialog's own handlers, with a view double that counts what the form asks.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "core/Vista.h"
#include "editors/ui/TforVentanaVentana.h"

namespace {

// Stands in for the real view. Aceptar answers with rechaza, so a test decides whether the dialog
// meets a refusal, and the counters show how often the dialog asked for each step. Mostrar is not
// counted.
class VistaDoble : public Vista {
 public:
  // True means refused: the dialog is expected to stay open on true and to close on false.
  bool Aceptar() override {
    ++aceptar;
    return rechaza;
  }
  void Configura() override { ++configura; }
  void Mostrar() override {}
  void CargaDatos() override { ++carga; }
  bool rechaza = false;
  int aceptar = 0, configura = 0, carga = 0;
};

class TforVentanaVentanaTest : public ::testing::Test {
 protected:
  // Each test works in a folder named after itself, wiped first so that nothing from an earlier
  // run is found there. The singletons are released here as well as in TearDown, since their state
  // belongs to the process and not to the fixture. The config.ini is on disk before Directorios is
  // pointed at the folder.
  void SetUp() override {
    dir_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "librerias");
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nTMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    Version::Libera();
    Cambios::Libera();
  }
  // Gives back the process-wide state, so the next test inherits neither this folder nor the
  // edition set through PonVersion nor the change flag.
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Version::Libera();
    Cambios::Libera();
  }
  std::string dir_;
  VistaDoble vista;
};

TEST_F(TforVentanaVentanaTest, AceptarCierraSoloSinRechazosYRecargaTrasUnRechazo) {
  TforVentanaVentana forma(nullptr, &vista);
  EXPECT_EQ(forma.windowTitle().toStdString(), "Hueco");
  EXPECT_EQ(forma.property("contextoAyuda").toInt(), 85);
  forma.show();
  forma.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/TforVentanaVentana.png"));
  vista.rechaza = true;
  forma.Button1->click();
  EXPECT_TRUE(forma.isVisible());
  // The change flag stays down after a refusal; the accept that goes through further on raises it.
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_EQ(vista.carga, 1);
  vista.rechaza = false;
  forma.Button1->click();
  EXPECT_FALSE(forma.isVisible());
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_EQ(vista.aceptar, 2);
  // Still 1: the reload came from the refusal, and the successful accept asked for no other.
  EXPECT_EQ(vista.carga, 1);
  // Cancel writes nothing.
  forma.show();
  forma.btnCancelar->click();
  EXPECT_FALSE(forma.isVisible());
  // Still 2, the two clicks on Button1: cancelling does not go through the view's Aceptar.
  EXPECT_EQ(vista.aceptar, 2);
}

TEST_F(TforVentanaVentanaTest, AnimacionSoloEnLaPaginaDeSalientes) {
  TforVentanaVentana forma(nullptr, &vista);
  int animaciones = 0;
  // The hook takes the place of the geometry dialog, so the click is counted and returns at once.
  forma.abreDialogoGeometria = [&] { ++animaciones; };
  forma.show();
  EXPECT_FALSE(forma.btnAnimacion->isVisible());
  forma.PageControl1->setCurrentIndex(1);
  EXPECT_TRUE(forma.btnAnimacion->isVisible());
  // One call in total since construction: building and showing the dialog add none to the one of
  // the page change.
  EXPECT_EQ(vista.configura, 1);
  forma.btnAnimacion->click();
  EXPECT_EQ(animaciones, 1);
  // Page 1 is selected again before each of the other pages, so the button is visible first and
  // its hiding is really seen.
  for (int otra : {0, 2}) {
    forma.PageControl1->setCurrentIndex(1);
    forma.PageControl1->setCurrentIndex(otra);
    EXPECT_FALSE(forma.btnAnimacion->isVisible()) << otra;
  }
}

// Each length of the overhang and the fins says what it measures, as the engine takes it.
TEST_F(TforVentanaVentanaTest, CadaMedidaDeLosSalientesDiceQueMide) {
  TforVentanaVentana forma(nullptr, &vista);
  // Pairs each field with the beginning of its tooltip. Only the prefix is compared, so the rest
  // of the sentence can change without touching this table.
  const struct {
    QLineEdit* campo;
    const char* empieza;
  } casos[] = {
      {forma.edOA, "Voladizo: lo que se prolonga a la izquierda"}, {forma.edOB, "Voladizo: su altura sobre"},
      {forma.edOD, "Voladizo: su vuelo"},  {forma.edOW, "Voladizo: su longitud a lo largo del muro"},
      {forma.edAngulo, "Voladizo: su ángulo"}, {forma.edLA, "Saliente izquierdo: su distancia"},
      {forma.edLB, "Saliente izquierdo: lo que su extremo superior"}, {forma.edLH, "Saliente izquierdo: su altura"},
      {forma.edLD, "Saliente izquierdo: su vuelo"}, {forma.edRA, "Saliente derecho: su distancia al borde derecho"},
      {forma.edRB, "Saliente derecho: lo que"}, {forma.edRH, "Saliente derecho: su altura"},
      {forma.edRD, "Saliente derecho: su vuelo"},
  };
  for (const auto& c : casos) {
    // Stops the test here, because the next check reads through the pointer.
    ASSERT_NE(c.campo, nullptr);
    EXPECT_TRUE(c.campo->toolTip().startsWith(QString::fromUtf8(c.empieza)))
        << c.campo->objectName().toStdString() << ": " << c.campo->toolTip().toStdString();
  }
}

TEST_F(TforVentanaVentanaTest, LamasHabilitadasPorSuTipoConSuDibujo) {
  // The delivered picture's name is in lower case.
  QImage dibujo(8, 8, QImage::Format_RGB32);
  dibujo.fill(Qt::darkGray);
  // The picture has to be in place before the click on rbVertical, which is what shows it. The
  // folder is the one LIB names in config.ini.
  ASSERT_TRUE(dibujo.save(QString::fromStdString(dir_ + "librerias/vertical.jpg"), "JPG"));
  TforVentanaVentana forma(nullptr, &vista);
  EXPECT_TRUE(forma.rbNinguno->isChecked());
  EXPECT_FALSE(forma.edAnchoLama->isEnabled());
  EXPECT_FALSE(forma.Label55->isEnabled());
  forma.rbVertical->click();
  EXPECT_TRUE(forma.edReflectividadLama->isEnabled());
  EXPECT_TRUE(forma.Label12->isEnabled());
  // The label may hold no pixmap at all, so the pointer is checked before isNull is asked of it.
  ASSERT_NE(forma.imagen->pixmap(), nullptr);
  EXPECT_FALSE(forma.imagen->pixmap()->isNull());
  // Typed while the field is enabled, to show further down that disabling the slats keeps the
  // text.
  forma.edAnchoLama->setText("0.25");
  forma.rbNinguno->click();
  // An empty frame can be either no pixmap or a null one; both count.
  EXPECT_TRUE(forma.imagen->pixmap() == nullptr || forma.imagen->pixmap()->isNull());
  EXPECT_FALSE(forma.edAnchoLama->isEnabled());
  EXPECT_EQ(forma.edAnchoLama->text().toStdString(), "0.25");
  // A picture that is not installed leaves the frame empty.
  forma.rbHorizontal->click();
  EXPECT_TRUE(forma.edAnchoLama->isEnabled());
  EXPECT_TRUE(forma.imagen->pixmap() == nullptr || forma.imagen->pixmap()->isNull());
}

TEST_F(TforVentanaVentanaTest, PaginaDeCapacidadesSoloEnSuEdicion) {
  for (int edicion : {0, 1, 4, 8, 9}) {
    // The edition is set before the dialog is built, since the page's visibility is checked
    // straight after construction.
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    TforVentanaVentana forma(nullptr, &vista);
    // The page is hidden and not removed, so index 3 still answers with its title in the editions
    // that do not show it.
    EXPECT_EQ(forma.PageControl1->isTabVisible(3), edicion == 8) << edicion;
    EXPECT_EQ(forma.PageControl1->tabText(3).toStdString(), "Capacidades Adicionales");
  }
}

}  // namespace

// The thermal-bridge length calculator over real widgets, a small standard catalogue and
// a lengths file in the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "library/PuentesTermicos.h"
#include "library/bdPuentesTermicos.h"
#include "library/ui/VistaCalculadorPuentesTermicos.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// Builds a program folder, a three-bridge catalogue and the view's widgets for each test. The
// widgets are members, made before SetUp runs, so a QApplication must already exist. The view
// works on the raw pointers it is given, to puentes and to the widgets.
class VistaCalculadorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests running side by side do not share files.
    dir_ = fs::path(SUITE_TEST_WORK) / (std::string("calc_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
    fs::create_directories(dir_ / "img" / "PuentesBMP");
    for (const char* f : {"CHueco.jpg", "CPilar.jpg"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / "imagenes" / "PuentesBMP" / f, dir_ / "img" / "PuentesBMP" / f);
    std::ofstream(dir_ / "config.ini", std::ios::binary) << "TMP = \"tmp\\\"\r\nIMG = \"img\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    ConfiguracionRegional::PonSeparadorDecimal('.');
    // The two window bridges have a pillar between them, and falta.jpg was not copied above. A
    // list that skipped missing pictures, or counted bridges of other groups, would pair H2 with
    // the wrong index.
    puente("H1", "Window and Door Openings", "falta.jpg");
    puente("P1", "Pillars", "CPilar.jpg");
    puente("H2", "Window and Door Openings", "CHueco.jpg");
    puentes = std::make_unique<PuentesTermicos>("Puentes");
    vista = std::make_unique<VistaCalculadorPuentesTermicos>(puentes.get());
    grd.setRowCount(20);
    grd.setColumnCount(4);
    vista->AsignaPadre({&tipo, &total, &grd, &img, [this] { oculta = true; }});
  }
  void TearDown() override {
    // The view goes first because it holds a pointer to puentes. The catalogue and Directorios are
    // global and would otherwise carry over into the next test.
    vista.reset();
    puentes.reset();
    if (auto* l = bdPuentesTermicos::Registrada(0)) l->Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  static void puente(const char* nombre, const char* grupo, const char* imagen) {
    bdPuentesTermicos* l = bdPuentesTermicos::DameLista(0);
    l->CreaHijoConNombre(nombre, 63, false);
    ObjetoBase* b = l->BuscaPorNombre(nombre);
    b->PonPropiedad("Grupo", std::string(grupo));
    // The folder in this path does not exist; the view finds the picture by its file name under
    // img/PuentesBMP.
    b->PonPropiedad("Imagen", std::string("C:\\dibujos\\") + imagen);
  }
  void longitudes(const std::string& texto) { std::ofstream(dir_ / "tmp" / "puentes", std::ios::binary) << texto; }

  fs::path dir_;
  mensajes::SumideroGrabador mensajes;
  std::unique_ptr<PuentesTermicos> puentes;
  std::unique_ptr<VistaCalculadorPuentesTermicos> vista;
  QComboBox tipo;
  QLineEdit total;
  QTableWidget grd;
  QLabel img;
  bool oculta = false;
};

}  // namespace

TEST_F(VistaCalculadorTest, ReadsTheLengthsAndShowsTheChosenKinds) {
  vista->ActualizaPestana();  // no file: nothing read, the page shown
  EXPECT_FALSE(oculta);
  ASSERT_EQ(tipo.count(), 9);
  EXPECT_EQ(tipo.currentText(), QStringLiteral("Encuentro forjado-fachada"));

  // The file uses a decimal point whatever the display does: 12.5 is read here and shown as 12,50
  // once the separator is a comma. Kinds without a line get 0.
  longitudes("ERROR = NO\r\nLONG-PILAR = 12.5\r\n");
  vista->ActualizaPestana();
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(vista->DameLongitud(i), i == 6 ? 12.5f : 0.0f) << i;
  tipo.setCurrentText(QStringLiteral("Pilar"));
  ConfiguracionRegional::PonSeparadorDecimal(',');
  vista->PreparaRejilla();
  EXPECT_EQ(total.text(), QStringLiteral("12,50"));
  EXPECT_EQ(grd.item(0, 3)->text(), QStringLiteral("Longitud restante"));

  // ERROR = SI hides the page and drops the file's lengths, so the pillar keeps 12.5 and not 3.
  longitudes("ERROR = SI\r\nLONG-PILAR = 3\r\n");
  vista->ActualizaPestana();
  EXPECT_TRUE(oculta);
  EXPECT_FLOAT_EQ(vista->DameLongitud(6), 12.5f);
}

TEST_F(VistaCalculadorTest, DetailsOfTheKindsGroupKeepTheirOwnPictures) {
  vista->Mostrar();
  tipo.setCurrentText(QStringLiteral("Hueco ventana"));
  QComboBox detalle;
  vista->CargaImagenes(&detalle);
  ASSERT_EQ(detalle.count(), 2);
  EXPECT_EQ(detalle.itemText(0), QStringLiteral("H1"));
  EXPECT_EQ(detalle.itemText(1), QStringLiteral("H2"));
  // H1's picture is missing: H2 still gets its own, not a shifted one.
  ASSERT_EQ(vista->DameImagenes().size(), 2u);
  EXPECT_TRUE(vista->DameImagenes()[0].isNull());
  EXPECT_FALSE(vista->DameImagenes()[1].isNull());
  // The last argument is the picture's index and the one before it the grid row: H2 has picture 1
  // and lands in row 3.
  vista->MuestraImagen("H2", 1, 3, 1);
  ASSERT_NE(grd.item(3, 0), nullptr);
  EXPECT_FALSE(grd.item(3, 0)->icon().isNull());
  EXPECT_FALSE(img.pixmap()->isNull());
  vista->MuestraImagen("H1", 1, 4, 0);  // no picture: nothing shown
  EXPECT_EQ(grd.item(4, 0), nullptr);
}

TEST_F(VistaCalculadorTest, BothPagesOfferTheSameGroupForAKind) {
  EXPECT_EQ(VistaCalculadorPuentesTermicos::DameGrupo("Encuentro cubierta-fachada"), "Roofs1");
  EXPECT_EQ(VistaCalculadorPuentesTermicos::DameGrupo("Encuentro suelo exterior-fachada"), "Roofs2");
  EXPECT_EQ(VistaCalculadorPuentesTermicos::DameGrupo("Unión solera pared exterior"), "Solera");
  // The buried vertical junction has no group and gives the same empty text as an unknown kind.
  EXPECT_EQ(VistaCalculadorPuentesTermicos::DameGrupo("Unión vertical enterrada exterior"), "");
  EXPECT_EQ(VistaCalculadorPuentesTermicos::DameGrupo("otra"), "");
}

// The ground-contact and Trombe wall dialogs, driven through their widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedTrombe.h"
#include "model/ui/vistas/TforVentanaParedContactoTerreno.h"
#include "model/ui/vistas/TforVentanaParedTrombe.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/ui/vistas/VistaParedContactoTerreno.h"
#include "model/ui/vistas/VistaParedTrombe.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// The installation of the repository (its library folder holds the dialogs' pictures),
// or an installation of our own whose library folder is empty; closures "C1", "C2" and
// glazings "V1", "V2" in the program lists.
struct Instalacion {
  // Recording sink in force for as long as the fixture lives: a message a dialog raises lands in
  // its list of messages. As a member it is built before the constructor body runs and destroyed
  // after the destructor body.
  mensajes::SumideroGrabador mensajes;
  explicit Instalacion(bool conImagenes = true) {
    // The lists, edition, language and separator are shared by the whole process, so what an
    // earlier test left is cleared before this one sets up its own.
    libera();
    if (conImagenes) {
      Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
    } else {
      const fs::path dir = fs::path(SUITE_TEST_WORK) / "sinimagenes";
      fs::create_directories(dir / "lib");
      // The unnamed stream closes at the end of this statement, so config.ini is complete on disk
      // before Directorios is pointed at its folder.
      std::ofstream(dir / "config.ini", std::ios::binary) << "LIB = \"lib\\\"\r\n";
      Directorios::PonDirectorioPrograma(dir.string());
    }
    // The order of creation matters: the tests expect C1 at index 0 of the selector and C2 at
    // index 1.
    for (const char* n : {"C1", "C2"}) bdCerramientos::DameLista(3)->CreaHijoConNombre(n, 12, false);
    for (const char* n : {"V1", "V2"}) bdAcristalamientos::DameLista(3)->CreaHijoConNombre(n, 10, false);
    // Run after the lists are filled, so that the "Cambios" flag starts down and a test can lay a
    // raised flag at the dialog's door.
    Cambios::DameInstancia()->Inicializa();
  }
  ~Instalacion() {
    libera();
    Directorios::PonDirectorioPrograma("");
  }
  // Runs at both ends of a test, which is why a test may change the edition, the language or the
  // decimal separator and leave it so. Registrada can give null when a list is not there, hence
  // the two checks.
  static void libera() {
    if (auto* c = bdCerramientos::Registrada(3)) c->Libera();
    if (auto* a = bdAcristalamientos::Registrada(3)) a->Libera();
    Directorios::Libera();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // The result of the search is used without a null check, so ask just for names the constructor
  // put in the list, such as "C1" or "C2".
  static bool usado(const char* cerramiento) {
    return bdCerramientos::DameLista(3)->BuscaPorNombre(cerramiento)->EsUtilizado();
  }
};

// Compared as QImage because QPixmap has no comparison of contents. A label without a pixmap gives
// a null image, and two null images compare equal.
QImage imagen(const QLabel* l) { return l->pixmap() ? l->pixmap()->toImage() : QImage(); }
// The path is resolved through the library folder in force at the call, so an Instalacion must be
// alive. A file that cannot be read gives a null image.
QImage fichero(const std::string& nombre) {
  return QImage(QString::fromStdString(Directorios::DameInstancia()->DameRutaLibreria(nombre)));
}

}  // namespace

// ---------------------------------------------------------------- ground-contact wall

TEST(VistaParedContactoTerreno, FillsTheFormFromTheWall) {
  // Declared before the wall and the view, so it is destroyed after them and the lists outlive the
  // dialog that shows them.
  Instalacion inst;
  ParedContactoTerreno muro("S1_Suelo");
  muro.construccion = "C2";
  muro.colorConstruccion = estadovalor::kLeido;
  muro.profundidad = 1.5f;
  VistaParedContactoTerreno vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Pared en contacto terreno"));
  EXPECT_EQ(f.lbProfundidad->text(), QStringLiteral("Profundidad"));
  // Asserted rather than expected: the index checked next means nothing unless the two closures
  // are there.
  ASSERT_EQ(f.cbCerramiento->count(), 2);
  EXPECT_EQ(f.cbCerramiento->currentIndex(), 1);
  EXPECT_EQ(f.cbCerramiento->currentText(), QStringLiteral("C2"));
  EXPECT_EQ(vistas::DameColorTexto(f.cbCerramiento), QColor(0, 0, 255)) << "read from a file shows blue";
  // The face type has no colour of its own in a ground-contact wall: the construction's stays.
  EXPECT_EQ(f.cbTipoParamento->count(), 3);
  EXPECT_EQ(vistas::DameColorTexto(f.cbTipoParamento), QColor(0, 0, 255));
  EXPECT_EQ(f.edProfundidad->text(), QStringLiteral("1.50"));
  EXPECT_FALSE(f.edProfundidad->isEnabled());
  // Visibility is asked by index, so the page is looked up first. A page that is not in the tab
  // widget would give -1, which also reads as not visible.
  EXPECT_FALSE(f.pcCapacidad->isTabVisible(f.pcCapacidad->indexOf(f.tsCapacidad)));
  EXPECT_TRUE(f.pcCapacidad->isTabVisible(f.pcCapacidad->indexOf(f.tsDimension)));
  EXPECT_EQ(imagen(f.imgTipo), fichero("solEnt1.jpg"));
  f.grab().save(QString::fromStdString((fs::path(SUITE_TEST_WORK) / "suelo-contacto-terreno.png").string()));

  // The separator takes effect when the value is turned into text, so the form has to be loaded
  // again: the same 1.5 goes from "1.50" to "1,50".
  ConfiguracionRegional::PonSeparadorDecimal(',');
  vista.CargaDatos();
  EXPECT_EQ(f.edProfundidad->text(), QStringLiteral("1,50"));
}

TEST(VistaParedContactoTerreno, PictureByLanguageAndTheFormsOwnWithoutAFile) {
  struct Caso {
    unsigned char idioma;
    bool conImagenes;
    const char* fichero;  // null: the form's own picture stays
  } casos[] = {{Idioma::Espanol, true, "solEnt1.jpg"},
               {Idioma::Ingles, true, "solEntIngles.jpg"},
               {Idioma::Regional, true, nullptr},
               {Idioma::Espanol, false, nullptr}};
  for (const Caso& c : casos) {
    // A new installation for each row. Its constructor puts the language back to Spanish, so the
    // row's language has to be set after it.
    Instalacion inst(c.conImagenes);
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    ParedContactoTerreno muro("S1_Suelo");
    VistaParedContactoTerreno vista(&muro);
    // Taken before CargaDatos, the call that may replace the picture; afterwards there would be
    // nothing to compare with.
    const QImage propia = imagen(vista.DameFormulario()->imgTipo);
    vista.CargaDatos();
    const QImage vista1 = imagen(vista.DameFormulario()->imgTipo);
    // The language is an unsigned char, converted to int so that a failure prints a number and not
    // a character.
    if (c.fichero) EXPECT_EQ(vista1, fichero(c.fichero)) << c.fichero;
    else EXPECT_EQ(vista1, propia) << int(c.idioma) << c.conImagenes;
  }
}

TEST(VistaParedContactoTerreno, CaptionsFollowTheLanguage) {
  Instalacion inst;
  struct Caso {
    unsigned char idioma;
    const char *titulo, *profundidad, *cerramiento, *aceptar;
  } casos[] = {{Idioma::Espanol, "Pared en contacto terreno", "Profundidad", "Comp. Cerramiento", "Aceptar"},
               {Idioma::Ingles, "Underground floor", "Depth", "Layer", "OK"},
               // The closure texts have no regional column: that label stays empty.
               {Idioma::Regional, "Pared en contacto terreno", "Profundidad", "", "Aceptar"}};
  for (const Caso& c : casos) {
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    ParedContactoTerreno muro("S1_Suelo");
    // The language must be set before the view is built: the captions are already in place after
    // construction, without a call to CargaDatos.
    VistaParedContactoTerreno vista(&muro);
    auto& f = *vista.DameFormulario();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f.lbProfundidad->text(), QString::fromUtf8(c.profundidad));
    EXPECT_EQ(f.lbCerramiento->text(), QString::fromUtf8(c.cerramiento));
    EXPECT_EQ(f.btnAceptar->text(), QString::fromUtf8(c.aceptar));
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
}

TEST(VistaParedContactoTerreno, AdditionalCapacitiesEditionShowsOnlyTheConstruction) {
  Instalacion inst;
  // Has to follow the fixture, whose constructor sets the Brimsel edition, and come before the
  // view is built and loaded.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  ParedContactoTerreno muro("S1_Suelo");
  VistaParedContactoTerreno vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  // A widget counts as visible just when its window is shown too. Without this call the checks for
  // hidden widgets would pass whatever the edition did.
  f.show();
  EXPECT_TRUE(f.lbCerramiento->isVisible());
  EXPECT_TRUE(f.cbCerramiento->isVisible());
  EXPECT_FALSE(f.cbCerramiento->isEnabled());
  EXPECT_FALSE(f.cbTipoParamento->isEnabled());
  EXPECT_FALSE(f.pcCapacidad->isVisible());
  EXPECT_FALSE(f.edProfundidad->isVisible());
  EXPECT_FALSE(f.imgTipo->isVisible());
  EXPECT_TRUE(f.btnAceptar->isVisible());
  EXPECT_TRUE(f.btnCancelar->isVisible());
  f.hide();
}

TEST(VistaParedContactoTerreno, AcceptingWritesTheConstructionAndMarksItUsed) {
  Instalacion inst;
  ParedContactoTerreno muro("S1_Suelo");
  muro.construccion = "C1";
  VistaParedContactoTerreno vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  f.btnAceptar->click();
  EXPECT_TRUE(Instalacion::usado("C1")) << "marked even when unchanged";
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  f.cbCerramiento->setCurrentIndex(1);
  // False comes back although the new construction has been stored, as the next lines show, so the
  // result is no sign of a failed accept.
  EXPECT_FALSE(vista.Aceptar());
  EXPECT_EQ(muro.construccion, "C2");
  EXPECT_TRUE(Instalacion::usado("C2"));

  // A name the list lacks is shown and written back, nothing marked.
  muro.construccion = "Perdido";
  // The form keeps what it was loaded with, so a name changed in the wall reaches the selector
  // through another load.
  vista.CargaDatos();
  EXPECT_EQ(f.cbCerramiento->currentText(), QStringLiteral("Perdido"));
  EXPECT_FALSE(vista.Aceptar());
  EXPECT_EQ(muro.construccion, "Perdido");
}

TEST(VistaParedContactoTerreno, CancelLeavesTheWallUntouched) {
  Instalacion inst;
  ParedContactoTerreno muro("S1_Suelo");
  muro.construccion = "C1";
  VistaParedContactoTerreno vista(&muro);
  vista.CargaDatos();
  // Moves the selector alone; the wall still holds C1 until the dialog is accepted.
  vista.DameFormulario()->cbCerramiento->setCurrentIndex(1);
  vista.DameFormulario()->btnCancelar->click();
  EXPECT_EQ(muro.construccion, "C1");
  EXPECT_FALSE(Instalacion::usado("C2"));
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

// ---------------------------------------------------------------- Trombe wall

TEST(VistaParedTrombe, FillsTheSelectorsAndColoursThemFromTheConstruction) {
  Instalacion inst;
  ParedTrombe muro("T1");
  muro.construccion = "C1";
  // The one colour this test sets on the wall. The glazing, the arrangement and the air flow are
  // expected to take it as well.
  muro.colorConstruccion = estadovalor::kTecleado;
  muro.acristalamiento = "V2";
  muro.tipoTrombe = "DENTRO-FUERA";
  muro.caudalAire = 150.0f;
  VistaParedTrombe vista(&muro);
  auto& f = *vista.DameFormulario();
  const QImage propia = imagen(f.imgTipo);
  vista.CargaDatos();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Pared trombe "));
  // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
  // grandparent, not its parent.
  EXPECT_EQ(f.tsPropiedades->parentWidget()->parentWidget(), f.PageControl1);
  EXPECT_EQ(f.cbCerramiento->currentText(), QStringLiteral("C1"));
  EXPECT_EQ(f.cbAcristalamiento->currentText(), QStringLiteral("V2"));
  EXPECT_EQ(f.cbTipo->count(), 4);
  EXPECT_EQ(f.cbTipo->currentText(), QStringLiteral("DENTRO-FUERA"));
  EXPECT_EQ(f.edCaudalAire->text(), QStringLiteral("150.00"));
  for (QWidget* w : std::initializer_list<QWidget*>{f.cbCerramiento, f.cbAcristalamiento, f.cbTipo, f.edCaudalAire})
    EXPECT_EQ(vistas::DameColorTexto(w), QColor(0, 0, 0)) << "typed construction: black for all four";
  EXPECT_EQ(imagen(f.imgTipo), propia) << "the picture waits for a change of the arrangement";
}

TEST(VistaParedTrombe, ChangingTheArrangementLoadsItsPicture) {
  Instalacion inst;
  ParedTrombe muro("T1");
  VistaParedTrombe vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  // Order matters here: a new wall starts at DENTRO-DENTRO and a combo box signals just real
  // changes, so each entry has to differ from the one selected before it.
  for (const char* t : {"FUERA-DENTRO", "DENTRO-DENTRO", "FUERA-FUERA", "DENTRO-FUERA"}) {
    f.cbTipo->setCurrentText(QString::fromLatin1(t));
    EXPECT_EQ(imagen(f.imgTipo), fichero(VistaParedTrombe::ImagenTipo(t))) << t;
  }
  f.grab().save(QString::fromStdString((fs::path(SUITE_TEST_WORK) / "pared-trombe.png").string()));
  // The loop takes its file names from ImagenTipo itself; this line ties one of them to a literal
  // name.
  EXPECT_EQ(VistaParedTrombe::ImagenTipo("FUERA-DENTRO"), "fue-den.jpg");
}

TEST(VistaParedTrombe, AMissingPictureKeepsTheOneShown) {
  Instalacion inst(false);
  ParedTrombe muro("T1");
  VistaParedTrombe vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  const QImage antes = imagen(f.imgTipo);
  // Differs from the initial DENTRO-DENTRO, so the change is signalled and the load of the picture
  // is really tried.
  f.cbTipo->setCurrentText(QStringLiteral("FUERA-DENTRO"));
  EXPECT_EQ(imagen(f.imgTipo), antes);
  EXPECT_TRUE(inst.mensajes.mensajes.empty());
}

TEST(VistaParedTrombe, ARejectedAirFlowKeepsTheDialogOpenWithTheOtherValuesStored) {
  Instalacion inst;
  ParedTrombe muro("T1");
  // Neither the rejected 99999 nor the 0 expected afterwards, so the checks can tell which value
  // the wall ended with.
  muro.caudalAire = 80.0f;
  VistaParedTrombe vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  f.show();
  f.cbCerramiento->setCurrentText(QStringLiteral("C2"));
  f.cbAcristalamiento->setCurrentText(QStringLiteral("V1"));
  f.cbTipo->setCurrentText(QStringLiteral("FUERA-FUERA"));
  f.edCaudalAire->setText(QStringLiteral("99999"));
  // The selectors are stored and the closure is marked as used even though the flow is refused;
  // the "Cambios" flag stays down until an accept succeeds.
  f.btnAceptar->click();
  EXPECT_TRUE(f.isVisible()) << "rejected: the dialog stays open";
  EXPECT_EQ(muro.construccion, "C2");
  EXPECT_EQ(muro.acristalamiento, "V1");
  EXPECT_EQ(muro.tipoTrombe, "FUERA-FUERA");
  EXPECT_TRUE(Instalacion::usado("C2"));
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Asserted because the first message is read on the next line.
  ASSERT_EQ(inst.mensajes.mensajes.size(), 1u);
  EXPECT_NE(inst.mensajes.mensajes[0].texto.find("(máximo)"), std::string::npos);
  // Reloaded from the wall: the flow it fell back to.
  EXPECT_FLOAT_EQ(muro.caudalAire, 0.0f);
  EXPECT_EQ(f.edCaudalAire->text(), QStringLiteral("0.00"));

  // Second try on the same open dialog: 120 is within range, so the flow is stored, the dialog
  // closes and the flag goes up.
  f.edCaudalAire->setText(QStringLiteral("120"));
  f.btnAceptar->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FLOAT_EQ(muro.caudalAire, 120.0f);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

TEST(VistaParedTrombe, CancelAfterChangingTheSelectorsLeavesTheWallUntouched) {
  Instalacion inst;
  ParedTrombe muro("T1");
  muro.construccion = "C1";
  muro.acristalamiento = "V1";
  VistaParedTrombe vista(&muro);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  f.cbCerramiento->setCurrentText(QStringLiteral("C2"));
  f.cbAcristalamiento->setCurrentText(QStringLiteral("V2"));
  f.cbTipo->setCurrentText(QStringLiteral("FUERA-FUERA"));
  f.edCaudalAire->setText(QStringLiteral("5"));
  f.btnCancelar->click();
  EXPECT_EQ(muro.construccion, "C1");
  EXPECT_EQ(muro.acristalamiento, "V1");
  // The test never sets the arrangement or the flow, so DENTRO-DENTRO and 2 are the values a new
  // wall starts with, not the FUERA-FUERA and 5 entered above.
  EXPECT_EQ(muro.tipoTrombe, "DENTRO-DENTRO");
  EXPECT_FLOAT_EQ(muro.caudalAire, 2.0f);
}

// The thermal-bridge page's controller over a page of real widgets, a small standard
// catalogue and the building's climate zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "library/PuentesTermicos.h"
#include "library/bdPuentesTermicos.h"
#include "library/ui/VistaPuentesTermicos.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// The kinds' controls on one page, one row each, as the options window lays them out.
struct Pagina {
  // Qt parent of the widgets made in the constructor, so destroying it deletes them all. The
  // arrays and the controls table hold plain pointers that must not be used once the page is gone.
  QWidget pagina;
  std::array<QComboBox*, 9> listas;
  std::array<QLineEdit*, 9> trans, efe, longitud;
  std::array<QLabel*, 9> imagenes;
  VistaPuentesTermicos::Pagina controles;
  Pagina() {
    auto* rejilla = new QGridLayout(&pagina);
    for (size_t i = 0; i < 9; ++i) {
      const int f = static_cast<int>(i);
      imagenes[i] = new QLabel(&pagina);
      imagenes[i]->setFixedSize(120, 90);
      listas[i] = new QComboBox(&pagina);
      trans[i] = new QLineEdit(&pagina);
      efe[i] = new QLineEdit(&pagina);
      longitud[i] = new QLineEdit(&pagina);
      // The length box is never shown, but it is handed over with the other controls and its text
      // is still checked.
      longitud[i]->hide();
      rejilla->addWidget(imagenes[i], f, 0);
      rejilla->addWidget(listas[i], f, 1);
      rejilla->addWidget(trans[i], f, 2);
      rejilla->addWidget(efe[i], f, 3);
      controles[i] = {listas[i], trans[i], efe[i], longitud[i], imagenes[i]};
    }
  }
};

// An installation whose library holds the defaults file and whose picture folder holds
// the kind pictures of the repository; the standard catalogue built bridge by bridge.
class VistaPuentesTermicosTest : public ::testing::Test {
 protected:
  // Builds a fresh installation in a folder named after the running test, so no two tests of this
  // fixture share files. The files are written before Directorios is pointed at the folder, and
  // the set comes last, once the catalogue, the building and the zone exist.
  void SetUp() override {
    dir_ = fs::path(SUITE_TEST_WORK) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "lib");
    fs::create_directories(dir_ / "img" / "Puentes");
    // "falta.jpg", which bridge A1 names below, is deliberately not copied: a test needs a bridge
    // whose picture does not exist.
    for (const char* f : {"Forjado.jpg", "CPilar.jpg", "EsqSal.jpg"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / "imagenes" / "Puentes" / f, dir_ / "img" / "Puentes" / f);
    std::ofstream(dir_ / "config.ini", std::ios::binary) << "LIB = \"lib\\\"\r\nIMG = \"img\\\"\r\n";
    // Defaults for two kinds only: FD for kind 0 and A1 for kind 6. Kind 1 gets none, which the
    // refill test relies on.
    std::ofstream(dir_ / "lib" / "Defectos.inp", std::ios::binary)
        << "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"FD\"\r\n    ..\r\n"
           "\"PILAR\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"A1\"\r\n    ..\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    // The catalogue's numbers are given as text with a point, such as "0.42", so the separator is
    // fixed before they are set.
    ConfiguracionRegional::PonSeparadorDecimal('.');
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    // Three bridges of one group that differ in their zone: only the "D" of FD fits the building's
    // "D3", while "E" and the empty zone do not.
    puente("FD", "Floors", "D", "0.5", "0.75", "Forjado.jpg");
    puente("FE", "Floors", "E", "0.6", "0.7", "Forjado.jpg");
    puente("FX", "Floors", "", "0.7", "0.7", "Forjado.jpg");
    puente("CD", "Roofs1", "D", "0.3", "0.8", "EsqSal.jpg");
    // A10 goes in before A1 on purpose: a search that stopped at a matching prefix would take the
    // wrong bridge and load 0.9 instead of 0.42.
    puente("A10", "Pillars", "D", "0.9", "0.6", "CPilar.jpg");
    puente("A1", "Pillars", "D", "0.42", "0.81", "falta.jpg");
    edificio = Edificio::DameInstancia("Edificio");
    edificio->PonPropiedad("Zona", "D3");
    // The building's zone, as the main window hands it.
    VistaPuentesTermicos::ZonaEdificio = [] {
      // Captures nothing, so the hook stays valid after the fixture is destroyed. It asks for the
      // building at each call, so a later change of "Zona" is seen, and it returns an empty zone
      // when there is no building.
      std::string zona;
      if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Zona", zona);
      return zona;
    };
    puentes = std::make_unique<PuentesTermicos>("Puentes");
    // What the installation says about itself on the building's first creation (no
    // locality catalogue here) is not the page's business.
    mensajes.limpia();
  }
  // Takes things down in the opposite order to SetUp: the set first, then the building, the
  // catalogue and the folders. These are shared by the whole process, so leaving one behind would
  // leak into the next test.
  void TearDown() override {
    puentes.reset();
    Edificio::Libera();
    if (auto* l = bdPuentesTermicos::Registrada(0)) l->Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // Adds one bridge to list 0: creates the child, finds it again by name and sets its properties.
  // All values go in as text, the numbers included.
  static void puente(const char* nombre, const char* grupo, const char* zona, const char* fi, const char* efe,
                     const char* imagen) {
    bdPuentesTermicos* l = bdPuentesTermicos::DameLista(0);
    l->CreaHijoConNombre(nombre, 63, false);
    ObjetoBase* b = l->BuscaPorNombre(nombre);
    b->PonPropiedad("Grupo", std::string(grupo));
    b->PonPropiedad("Zona", std::string(zona));
    b->PonPropiedad("Fi", std::string(fi));
    b->PonPropiedad("Efe", std::string(efe));
    b->PonPropiedad("Imagen", std::string(imagen));
  }
  // The page shows a value's state through the text colour of its box, so the tests read it from
  // the palette.
  static QColor color(const QWidget& w) { return w.palette().color(QPalette::Text); }
  // A label without a picture gives a null image, which cannot equal a loaded file.
  static QImage imagen(const QLabel& l) { return l.pixmap() ? l.pixmap()->toImage() : QImage(); }
  QImage fichero(const char* f) { return QImage(QString::fromStdString((dir_ / "img" / "Puentes" / f).string())); }

  fs::path dir_;
  // Records messages from the fixture's construction on, which is why SetUp empties it at the end.
  mensajes::SumideroGrabador mensajes;
  Edificio* edificio = nullptr;
  std::unique_ptr<PuentesTermicos> puentes;
};

}  // namespace

TEST_F(VistaPuentesTermicosTest, ListsOnlyTheKindsGroupInTheZone) {
  EXPECT_EQ(VistaPuentesTermicos::ListaTipo(0, "D3"), (std::vector<std::string>{"FD"}));
  EXPECT_EQ(VistaPuentesTermicos::ListaTipo(1, "D3"), (std::vector<std::string>{"CD"}));
  // The names come in catalogue order, not sorted: A10 was created first.
  EXPECT_EQ(VistaPuentesTermicos::ListaTipo(6, "D3"), (std::vector<std::string>{"A10", "A1"}));
  EXPECT_TRUE(VistaPuentesTermicos::ListaTipo(0, "").empty()) << "a bridge without zone never fits";
  // The match is on the whole name: "A1" gives 1, not the 0 of "A10". A name that is not in the
  // list gives -1.
  EXPECT_EQ(VistaPuentesTermicos::Posicion({"A10", "A1"}, "A1"), 1);
  EXPECT_EQ(VistaPuentesTermicos::Posicion({"A10", "A1"}, ""), -1);
}

TEST_F(VistaPuentesTermicosTest, RefillLoadsTheDefaultBridgesValuesForTheZone) {
  VistaPuentesTermicos vista(puentes.get());
  // No zone yet, or a zone that does not list the default: the default bridge's values.
  for (const char* z : {"", "E1"}) {
    SCOPED_TRACE(z);
    vista.AsignaZona(z);
    vista.Rellena();
    EXPECT_EQ(puentes->Dato(0).puente, "FD");
    EXPECT_FLOAT_EQ(puentes->Dato(0).trans, 0.5f);
    EXPECT_FLOAT_EQ(puentes->Dato(0).efe, 0.75f);
  }
  // A kind without a default bridge keeps nothing.
  EXPECT_FLOAT_EQ(puentes->Dato(1).trans, 0.0f);
  vista.AsignaZona("D3");
  vista.Rellena();
  EXPECT_FLOAT_EQ(puentes->Dato(0).trans, 0.5f);
  EXPECT_FLOAT_EQ(puentes->Dato(0).efe, 0.75f);
  // "A1" stored, "A10" listed first: the exact name takes its own bridge's values.
  EXPECT_FLOAT_EQ(puentes->Dato(6).trans, 0.42f);
  EXPECT_FLOAT_EQ(puentes->Dato(6).transDefecto, 0.42f);
  EXPECT_FLOAT_EQ(puentes->Dato(6).efe, 0.81f);
}

TEST_F(VistaPuentesTermicosTest, ApplyMarksOnlyKindsThatDifferAtTwoDecimals) {
  VistaPuentesTermicos vista(puentes.get());
  vista.AsignaZona("D3");
  vista.Rellena();
  // 0.423 is 0.42 at two decimals, the same as A1's value, so kind 6 stays unmarked and nothing is
  // printed.
  puentes->PonPropiedad("CPil trans", std::string("0.423"));
  vista.Aplica();
  ListaCadenas lista;
  puentes->ImprimeElementoPDF(lista);
  EXPECT_TRUE(lista.empty());
  // 0.43 does differ from 0.42. The list is reused without clearing, since the first print left it
  // empty.
  puentes->PonPropiedad("CPil trans", std::string("0.43"));
  vista.Aplica();
  puentes->ImprimeElementoPDF(lista);
  EXPECT_EQ(lista, ListaCadenas{"Pilar"});
}

TEST_F(VistaPuentesTermicosTest, PageShowsTheSetWithItsStateColours) {
  Pagina p;
  VistaPuentesTermicos vista(puentes.get());
  vista.AsignaPuentesTermicos(p.controles);
  // As a project is opened: the zone, the refill, then the project's own values.
  vista.AsignaZona("D3");
  vista.Rellena();
  // The file gives only TTL, so trans becomes 0.55 while efe keeps the default 0.75. It is read
  // after the refill because the refill loads the default bridge's values.
  std::ofstream(dir_ / "obra.cte", std::ios::binary) << "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n      TTL = 0.55\r\n    ..\r\n";
  LeerBDL leido((dir_ / "obra.cte").string());
  puentes->LeeBDL(leido);
  vista.Mostrar();
  EXPECT_EQ(p.listas[0]->count(), 1);
  EXPECT_EQ(p.listas[0]->currentText(), QStringLiteral("FD"));
  EXPECT_EQ(p.trans[0]->text(), QStringLiteral("0.55"));
  EXPECT_EQ(color(*p.trans[0]), QColor(0, 0, 255)) << "read from the project: blue";
  EXPECT_EQ(p.efe[0]->text(), QStringLiteral("0.75"));
  EXPECT_EQ(color(*p.efe[0]), QColor(0, 128, 0)) << "default: green";
  EXPECT_EQ(p.longitud[0]->text(), QStringLiteral("-1.00"));
  EXPECT_EQ(p.listas[6]->currentText(), QStringLiteral("A1"));
  // Kind 0's psi is not its bridge's: the kind's own picture; kind 1 shows its bridge's.
  EXPECT_EQ(imagen(*p.imagenes[0]), fichero("Forjado.jpg"));
  EXPECT_FALSE(p.imagenes[0]->hasScaledContents());
  EXPECT_TRUE(mensajes.mensajes.empty());
  // The picture is saved for a person to look at; no check depends on it.
  p.pagina.grab().save(QString::fromStdString((fs::path(SUITE_TEST_WORK) / "puentes-termicos.png").string()));

  // 3 is rejected as a value, yet Aceptar still returns true. The kind goes back to its default
  // 0.5, not to the 0.55 read from the project.
  p.trans[0]->setText(QStringLiteral("3"));
  EXPECT_TRUE(vista.Aceptar());
  vista.Mostrar();
  EXPECT_FLOAT_EQ(puentes->Dato(0).trans, 0.5f) << "the kind's default";
  EXPECT_EQ(p.trans[0]->text(), QStringLiteral("0.50"));
  EXPECT_EQ(color(*p.trans[0]), QColor(255, 0, 0)) << "rejected: red";
  p.pagina.grab().save(
      QString::fromStdString((fs::path(SUITE_TEST_WORK) / "puentes-termicos-rechazado.png").string()));
}

TEST_F(VistaPuentesTermicosTest, ChoosingABridgeShowsItsValuesWithoutTouchingTheSet) {
  Pagina p;
  VistaPuentesTermicos vista(puentes.get());
  vista.AsignaPuentesTermicos(p.controles);
  // There is no AsignaZona or Rellena before this call: Mostrar alone must find the building's D3
  // and load the values.
  vista.Mostrar();
  EXPECT_EQ(vista.DameZona(), "D3") << "a new zone refills the set first";
  EXPECT_FLOAT_EQ(puentes->Dato(6).trans, 0.42f);
  p.listas[6]->setCurrentIndex(0);  // A10
  // Only the controls change: the box shows A10's 0.90 while the set goes on holding A1.
  vista.MuestraImagen(6);
  EXPECT_EQ(p.trans[6]->text(), QStringLiteral("0.90"));
  EXPECT_EQ(imagen(*p.imagenes[6]), fichero("CPilar.jpg"));
  EXPECT_EQ(puentes->Dato(6).puente, "A1");
  p.listas[6]->setCurrentIndex(1);  // A1: its picture is missing, the kind's default shows
  // A10's picture and the kind's default are the same file, so the label is emptied first;
  // otherwise the old picture would pass the check.
  p.imagenes[6]->clear();
  vista.MuestraImagen(6);
  EXPECT_EQ(imagen(*p.imagenes[6]), fichero("CPilar.jpg"));
  const QString antes = p.trans[0]->text();
  // Kinds run from 0 to 8. The numbers just outside either end must change nothing.
  vista.MuestraImagen(9);
  vista.MuestraImagen(-1);
  EXPECT_EQ(p.trans[0]->text(), antes);
}

TEST_F(VistaPuentesTermicosTest, NoZoneAsksForOneExceptInTheRegionalLanguage) {
  Pagina p;
  VistaPuentesTermicos vista(puentes.get());
  vista.AsignaPuentesTermicos(p.controles);
  edificio->PonPropiedad("Zona", "Ninguna");
  vista.CargaDatos();
  // Stops the test here if there is no message, since the next line reads the first one.
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Información");
  EXPECT_EQ(p.listas[0]->count(), 0);
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  vista.CargaDatos();
  // Still one message: the second load, in the regional language, added none.
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  // The language is shared by the process and TearDown does not reset it, so the test puts it back
  // itself.
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
}

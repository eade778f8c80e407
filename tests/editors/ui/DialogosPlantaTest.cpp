// The floor dialogs and the general-data dialog driven offscreen: fields set, buttons
// clicked, the floor, the general data and the building read back; and the plan
// editor's popup menu that opens them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/ui/OrdenesPlantaPlano.h"
#include "editors/ui/TforVentanaAlturaPlanta.h"
#include "editors/ui/TforVentanaDatosGenerales.h"
#include "editors/ui/TforVentanaEditarPlanta.h"
#include "editors/ui/TforVentanaPlanta.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaDatosGenerales.h"
#include "editors/ui/VistaEditarPlanta.h"
#include "editors/ui/VistaPlanta.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

namespace {

// Drives the floor and general-data forms through their whole cycle: the model is loaded into the
// fields, a test types and clicks, and the accept button writes back. Results are read from the
// model object, the "Cambios" flag and the messages caught by the recorder. Most checks use
// show(), so the test keeps control; the plan editor's menu opens the dialogs modally, and there
// cuandoAparezca has to be armed before each trigger. Building, language, version and decimal
// separator are shared by the whole process, so the fixtures set them before each test and put
// them back after.
const QColor kRojo(255, 0, 0), kVerde(0, 128, 0), kNegro(0, 0, 0), kAzul(0, 0, 255);

// Reads a property in its text form, which can be rounded: the building angle set as 12,345 comes
// back as "12,35". Where the exact value matters the tests compare the float instead.
std::string texto(ObjetoBase* o, const char* p) {
  std::string v;
  o->DamePropiedad(p, v);
  return v;
}
bool cambios() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }

// Runs 'accion' on the modal dialog once it is up.
void cuandoAparezca(std::function<void(QWidget*)> accion) {
  // The function is kept on the heap because it must outlive this call: the timers run it later,
  // inside the dialog's event loop.
  auto intento = std::make_shared<std::function<void(int)>>();
  // A weak reference avoids a cycle, since the function would otherwise own itself. The waiting
  // timer holds the shared one.
  std::weak_ptr<std::function<void(int)>> propio = intento;
  *intento = [accion, propio](int quedan) {
    // The action runs once and ends the polling. It has to close the dialog, or the code that
    // opened it will not continue.
    if (QWidget* m = QApplication::activeModalWidget()) return accion(m);
    if (quedan == 0) return;
    if (auto s = propio.lock()) QTimer::singleShot(20, [s, quedan] { (*s)(quedan - 1); });
  };
  QTimer::singleShot(20, [intento] { (*intento)(200); });
}

// Creates the directory first, because saving a picture does not create missing folders.
void guarda(QWidget* w, const char* nombre) {
  QDir().mkpath(SUITE_TEST_WORK_BASE);
  w->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK_BASE) + "/" + nombre + ".png"));
}

// Every test starts with an empty polygon store and a new building. Pointers to floors are good
// only until the building is released, so no test may keep one past that.
class DialogosPlanta : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a comma configured, the expected field texts are written "3,20", while some tests type
    // a point on purpose to show that it is accepted too.
    ConfiguracionRegional::PonSeparadorDecimal(',');
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Defectos::DameInstancia()->GAlturaEspacios = 3.0f;
    bdPoligonos::DameInstancia()->Vacia();
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    // Cleared last, so that nothing done while building the fixture counts as a change made by the
    // dialog.
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
  }
  void TearDown() override {
    bdPoligonos::DameInstancia()->Vacia();
    Edificio::Libera();
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // Adds the floor to the building and returns a plain pointer that the tests do not delete. It
  // needs the building made in SetUp, so a derived fixture calls the base SetUp first.
  Planta* planta(const std::string& nombre, float z = 0.0f, float alturaEspacios = 3.0f) {
    auto* p = new Planta(nombre);
    p->z = z;
    p->alturaEspacios = alturaEspacios;
    edificio->AnadeHijo(p);
    return p;
  }
  Edificio* edificio = nullptr;
  mensajes::SumideroGrabador grabador;
};

// ---------------------------------------------------------------- new floor

class VistaPlantaTest : public DialogosPlanta {
 protected:
  void SetUp() override {
    DialogosPlanta::SetUp();
    planta("P0", 0.0f, 3.2f);
    nueva = planta("Planta_1");
    // The entries go by position in the list of floors below: entry 0 is the top of P0, 3.2 as a
    // float written out in full, and appears in the field as 3,20.
    cotas = {"3,20000004768372", "0,000"};
  }
  // The new-floor dialog as the plan editor opens it, shown without its modal loop.
  std::unique_ptr<VistaPlanta> abre(bool sinPlantaActual = true) {
    // The lists, the elevations and the selection are filled in before CargaDatos. The view gets
    // the address of cotas, so the vector is a fixture member and outlives it.
    auto vista = std::make_unique<VistaPlanta>(nueva);
    vista->LlenaPlantasAnteriores({"P0"}, sinPlantaActual ? "" : "P0");
    vista->PonReferencia(&cotas);
    if (sinPlantaActual) vista->SeleccionaPlantaAnterior("Ninguna");
    vista->CargaDatos();
    vista->DameFormulario()->show();
    return vista;
  }
  Planta* nueva = nullptr;
  std::vector<std::string> cotas;
};

// The expected mode combines the model floor with the two boxes. With P0 it is 3 for an equal
// floor, 2 for its spaces and 1 for neither; with "Ninguna" it is 0 for neither box and 4 for the
// equal-floor box.
TEST_F(VistaPlantaTest, WhatToCopyFromTheModelFloor) {
  struct Caso {
    const char* modelo;
    bool igual, espacios;
    int modo;
  };
  for (const Caso& c : {Caso{"P0", true, false, 3}, Caso{"P0", false, true, 2}, Caso{"P0", false, false, 1},
                        Caso{"Ninguna", false, false, 0}, Caso{"Ninguna", true, false, 4}}) {
    SCOPED_TRACE(std::string(c.modelo) + (c.igual ? " igual" : "") + (c.espacios ? " espacios" : ""));
    nueva->plantaIgual.clear();
    // No case expects -1, so even the expected 0 proves that accepting wrote the mode.
    nueva->aceptarCosas = -1;
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    auto vista = abre();
    TforVentanaPlanta& f = *vista->DameFormulario();
    f.cbPlanta->setCurrentIndex(f.cbPlanta->findText(c.modelo));
    // Both boxes are set explicitly because the dialog opens with this one already ticked.
    f.cbEspIgualPlanta->setChecked(c.igual);
    f.cbEspacio->setChecked(c.espacios);
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(nueva->aceptarCosas, c.modo);
    // "Ninguna" is a word of the list, not a floor name, and is stored as an empty text.
    EXPECT_EQ(texto(nueva, "PlantaIgual"), std::string(c.modelo) == "Ninguna" ? "" : c.modelo);
    EXPECT_TRUE(cambios());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(vista->DameCancelado());
  }
}

// Ticking one box unticks the other, but both may be off, which is how a floor is created without
// copying spaces.
TEST_F(VistaPlantaTest, TickBoxesExcludeEachOther) {
  auto vista = abre();
  TforVentanaPlanta& f = *vista->DameFormulario();
  EXPECT_TRUE(f.cbEspIgualPlanta->isChecked());
  EXPECT_FALSE(f.cbEspacio->isChecked());
  f.cbEspacio->click();
  EXPECT_TRUE(f.cbEspacio->isChecked());
  EXPECT_FALSE(f.cbEspIgualPlanta->isChecked());
  f.cbEspIgualPlanta->click();
  EXPECT_FALSE(f.cbEspacio->isChecked());
  f.cbEspIgualPlanta->click();  // unticking leaves the other alone
  EXPECT_FALSE(f.cbEspIgualPlanta->isChecked());
  EXPECT_FALSE(f.cbEspacio->isChecked());
}

TEST_F(VistaPlantaTest, SpacesOfNoModelFloorKeepTheDialogOpen) {
  struct Caso {
    unsigned char idioma;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{Idioma::Espanol, "Debe seleccionar la planta a la que es igual la que vamos a crear"},
                        Caso{Idioma::Regional, "Debe seleccionar el piso modelo."},
                        Caso{Idioma::Ingles, "You must select the floor the new one is equal to."}}) {
    // The language is set before the dialog is created, so its texts and its message are both in
    // that language.
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    grabador.limpia();
    auto vista = abre();
    TforVentanaPlanta& f = *vista->DameFormulario();
    f.cbEspacio->click();
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto, c.mensaje);
    EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(cambios());
    // The mode stays at 0 and not at the 2 of an accepted copy of spaces, so the refusal comes
    // before anything is written.
    EXPECT_EQ(nueva->aceptarCosas, 0);
  }
}

TEST_F(VistaPlantaTest, ElevationFollowsTheFloorChosenBelow) {
  {
    auto vista = abre();
    TforVentanaPlanta& f = *vista->DameFormulario();
    EXPECT_EQ(f.cbPlantaAnterior->currentText(), "Ninguna");
    EXPECT_EQ(f.edtCota->text(), "0,00");
    EXPECT_EQ(f.edtAltura->text(), "3,00");
    f.cbPlantaAnterior->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only when the user picks an entry,
    // so the test sends it by hand.
    emit f.cbPlantaAnterior->activated(0);
    EXPECT_EQ(f.edtCota->text(), "3,20");
    // A typed name is no floor of the list: elevation zero, and the name is stored.
    f.cbPlantaAnterior->lineEdit()->selectAll();
    QTest::keyClicks(f.cbPlantaAnterior->lineEdit(), "Sotano");
    EXPECT_EQ(f.edtCota->text(), "0,00");
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(texto(nueva, "PlantaAnterior"), "Sotano");
    EXPECT_FLOAT_EQ(nueva->z, 0.0f);
    EXPECT_FLOAT_EQ(nueva->alturaPlanta, 3.0f);
    EXPECT_FLOAT_EQ(nueva->alturaEspacios, 3.0f);
  }
  // With a current floor nothing below is chosen until the user does.
  auto vista = abre(false);
  // An index of -1 means no entry at all, which differs from "Ninguna" chosen in the list; the
  // elevation is zero in both situations.
  EXPECT_EQ(vista->DameFormulario()->cbPlantaAnterior->currentIndex(), -1);
  EXPECT_EQ(vista->DameFormulario()->edtCota->text(), "0,00");
}

// AdmiteDecimales tells whether one more character may follow the text. With a limit of two,
// "12.3" has room and "12.34" has none; both separators count, so "1.2,3" is full although a
// single digit follows its comma.
TEST_F(VistaPlantaTest, TwoDecimalsAtMostInHeightAndElevation) {
  struct Caso {
    const char* texto;
    bool admite;
  };
  for (const Caso& c : {Caso{"12.34", false}, Caso{"12", true}, Caso{"12.3", true}, Caso{"1.2,3", false},
                        Caso{"1,23", false}, Caso{"", true}})
    EXPECT_EQ(TforVentanaPlanta::AdmiteDecimales(c.texto, 2), c.admite) << c.texto;

  auto vista = abre();
  QLineEdit* cota = vista->DameFormulario()->edtCota;
  cota->setText("12.34");
  cota->setCursorPosition(5);
  // The cursor is at the end of two decimals, so the digit is dropped. Backspace still has to get
  // through, or a full field could not be corrected.
  QTest::keyClick(cota, Qt::Key_5);
  EXPECT_EQ(cota->text(), "12.34");
  QTest::keyClick(cota, Qt::Key_Backspace);
  EXPECT_EQ(cota->text(), "12.3");
  cota->setText("12.34");
  // The last digit is selected, so typing replaces it and the number of decimals stays at two:
  // 12.34 becomes 12.35.
  cota->setSelection(4, 1);
  QTest::keyClick(cota, Qt::Key_5);
  EXPECT_EQ(cota->text(), "12.35");
  QLineEdit* altura = vista->DameFormulario()->edtAltura;
  altura->setText("12");
  altura->setCursorPosition(2);
  // The limit works key by key: "12," then "12,5" then "12,50", and the final 9 is refused.
  QTest::keyClicks(altura, ",509");
  EXPECT_EQ(altura->text(), "12,50");
}

TEST_F(VistaPlantaTest, RejectedMultiplierAndCloseBox) {
  {
    auto vista = abre();
    TforVentanaPlanta& f = *vista->DameFormulario();
    f.edMultiplicador->setText("15000");
    grabador.limpia();
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
    EXPECT_EQ(grabador.mensajes[0].texto.find("15000 > 10000 (m"), 0u) << grabador.mensajes[0].texto;
    EXPECT_EQ(nueva->multiplicador, 1);
    // The rejected value does not reach the model, which keeps 1, but the state records the
    // rejection.
    EXPECT_EQ(nueva->estadoMultiplicador, estadovalor::kRechazado);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(cambios());
    // Nothing changed but everything valid: accepted, and the project is marked.
    f.edMultiplicador->setText("1");
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(cambios());
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  // Gives the floor an elevation other than the 0 it was created with, so the last checks can tell
  // an untouched value from a rewritten one.
  nueva->PonPropiedad("Z", "7");
  auto vista = abre();
  TforVentanaPlanta& f = *vista->DameFormulario();
  f.edMultiplicador->setText("4");
  f.close();
  // Closing the window counts as cancelling: the typed multiplier is dropped and the project is
  // not marked.
  EXPECT_TRUE(vista->DameCancelado());
  EXPECT_EQ(nueva->multiplicador, 1);
  EXPECT_FLOAT_EQ(nueva->z, 7.0f);
  EXPECT_FALSE(cambios());
}

TEST_F(VistaPlantaTest, RegionalWordsAndReadOnlyEdition) {
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  {
    auto vista = abre();
    TforVentanaPlanta& f = *vista->DameFormulario();
    EXPECT_EQ(f.windowTitle(), "Propiedades del piso");
    EXPECT_EQ(f.lbPlantaAnterior->text(), "Piso anterior");
    EXPECT_EQ(f.lbIgualPlanta->text(), "Igual a piso");
    EXPECT_EQ(f.cbEspIgualPlanta->text(), "Crear espacio igual a piso");
    EXPECT_FALSE(f.edMultiplicador->isVisible());
    guarda(&f, "forVentanaPlanta-piso");
    // The hidden multiplier goes back as it was loaded.
    nueva->PonPropiedad("Multiplicador", "5");
    // The form had already loaded the multiplier 1, so it is loaded again to pick up the 5;
    // otherwise accepting would write the old value back.
    vista->CargaDatos();
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(nueva->multiplicador, 5);
  }
  Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  // Under this version the dialog is for looking only: the accept button is hidden and cancel
  // remains. The version is set before the view is created.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  auto vista = abre();
  EXPECT_FALSE(vista->DameFormulario()->btnAceptar->isVisible());
  EXPECT_TRUE(vista->DameFormulario()->btnCancelar->isVisible());
  guarda(vista->DameFormulario(), "forVentanaPlanta-edicion8");
}

// ---------------------------------------------------------------- floor editing

TEST_F(DialogosPlanta, EditFloorWritesTheMultiplierAndNothingRounded) {
  Planta* p = planta("P1");
  p->PonPropiedad("Z", "2,5");
  // The field has room for two decimals and shows 2,76. Accepting must not write that text back,
  // so the float is compared with 2.755 afterwards.
  p->alturaEspacios = 2.755f;
  p->estadoAlturaEspacios = estadovalor::kLeido;
  // No polygon of this name is in the store, so the list has nothing to select and stays at -1.
  p->poligono = "NoEsta";
  VistaEditarPlanta vista(p);
  TforVentanaEditarPlanta& f = *vista.DameFormulario();
  vista.CargaDatos();
  f.show();
  EXPECT_EQ(f.edtNombre->text(), "P1");
  EXPECT_EQ(f.edtAltura->text(), "2,76");
  // The text colour shows where a value comes from: blue for the height marked kLeido, black for
  // the elevation set through PonPropiedad, green for the multiplier still at its default.
  EXPECT_EQ(vistas::DameColorTexto(f.edtAltura), kAzul);
  EXPECT_EQ(vistas::DameColorTexto(f.edtCota), kNegro);
  EXPECT_EQ(vistas::DameColorTexto(f.edMultiplicador), kVerde);
  EXPECT_FALSE(f.edtAltura->isEnabled());
  EXPECT_TRUE(f.edMultiplicador->isEnabled());
  EXPECT_EQ(f.cbPoligono->currentIndex(), -1);

  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(cambios());
  EXPECT_FLOAT_EQ(p->alturaEspacios, 2.755f);
  EXPECT_EQ(p->estadoAlturaEspacios, estadovalor::kLeido);
  // Accepting an untouched multiplier leaves it marked as a default; it does not turn into a value
  // entered by the user.
  EXPECT_EQ(p->estadoMultiplicador, estadovalor::kPorDefecto);

  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  // The same view is used again: loading refreshes the fields and show() brings back the form that
  // accepting had hidden.
  vista.CargaDatos();
  f.show();
  f.edMultiplicador->setText("15000");
  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(cambios());
  EXPECT_EQ(p->multiplicador, 1);
  // The rejection changes only the state and the open dialog; the 4 typed next is accepted from
  // the same form.
  EXPECT_EQ(p->estadoMultiplicador, estadovalor::kRechazado);
  f.edMultiplicador->setText("4");
  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(p->multiplicador, 4);

  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  VistaEditarPlanta soloLectura(p);
  soloLectura.CargaDatos();
  soloLectura.DameFormulario()->show();
  EXPECT_FALSE(soloLectura.DameFormulario()->btnAceptar->isVisible());
  EXPECT_FALSE(soloLectura.DameFormulario()->edMultiplicador->isEnabled());
}

// ---------------------------------------------------------------- floor heights

TEST_F(DialogosPlanta, HeightDialog) {
  struct Caso {
    const char *planta, *espacios;
    float alturaPlanta, alturaEspacios;
    bool cierra;
    size_t mensajes;
  };
  // Typing "2,76", the text already shown, leaves 2.755 unrounded. A floor lower than its spaces,
  // 2.5 against 2.755, is accepted. The two failures differ: "abc" stops before the spaces are
  // read, so they keep 2.755, while 15000 is refused only for the floor and the 2.8 for the spaces
  // is still stored.
  for (const Caso& c : {Caso{"3,2", "2,8", 3.2f, 2.8f, true, 0}, Caso{"3.5", "3,5", 3.5f, 3.5f, true, 0},
                        Caso{"3,2", "2,76", 3.2f, 2.755f, true, 0}, Caso{"2,5", "2,76", 2.5f, 2.755f, true, 0},
                        Caso{"abc", "2,8", 3.0f, 2.755f, false, 1}, Caso{"15000", "2,8", 3.0f, 2.8f, false, 1}}) {
    SCOPED_TRACE(std::string(c.planta) + " / " + c.espacios);
    // Each case gets a new building, so heights stored by one do not reach the next. This also
    // ends the life of the previous floor.
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    Planta* p = planta("P1", 0.0f, 2.755f);
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    grabador.limpia();
    TforVentanaAlturaPlanta f(nullptr, p);
    f.show();
    EXPECT_EQ(f.edtAPlanta->text(), "3,00");
    EXPECT_EQ(f.edtAEspacio->text(), "2,76");
    f.edtAPlanta->setText(c.planta);
    f.edtAEspacio->setText(c.espacios);
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_FLOAT_EQ(p->alturaPlanta, c.alturaPlanta);
    EXPECT_FLOAT_EQ(p->alturaEspacios, c.alturaEspacios);
    EXPECT_EQ(f.isVisible(), !c.cierra);
    EXPECT_EQ(cambios(), c.cierra);
    EXPECT_EQ(grabador.mensajes.size(), c.mensajes);
    // Text that is no number is replaced by the stored height, so the field shows a valid value
    // again.
    if (std::string(c.planta) == "abc") EXPECT_EQ(f.edtAPlanta->text(), "3,00");
  }
  // Takes the floor left by the last case, whose height is still 3.0 because 15000 was refused.
  Planta* p = dynamic_cast<Planta*>(edificio->BuscaPorNombre("P1"));
  const float antes = p->alturaPlanta;
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  TforVentanaAlturaPlanta f(nullptr, p);
  f.show();
  f.edtAPlanta->setText("9");
  f.close();
  EXPECT_FLOAT_EQ(p->alturaPlanta, antes);
  EXPECT_FALSE(cambios());
}

// ---------------------------------------------------------------- general data

class VistaDatosGeneralesTest : public DialogosPlanta {
 protected:
  // The old localities and directories are dropped before the program directory is set, so the
  // names are read from the test data. Two localities are needed: number 1 goes to the building
  // and number 0 serves as the common one. If the assertion fails here, the test body does not
  // run.
  void SetUp() override {
    DialogosPlanta::SetUp();
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(SUITE_DATA_DIR);
    Ciudad::DameInstancia()->LlenaNombres(localidades);
    ASSERT_GE(localidades.size(), 2u);
    edificio->PonPropiedad("Dia", "3");
    edificio->PonPropiedad("Mes", "7");
    edificio->PonPropiedad("Localidad", localidades[1]);
    edificio->PonPropiedad("Building", "12,345");
    // These data are no child of the building, so the fixture owns them and releases them itself.
    datos = std::make_unique<DatosGenerales>("Datos");
    // The localities' climate files are not what these tests look at.
    grabador.limpia();
  }
  void TearDown() override {
    // Clears the static callback first: one test installs a lambda that captures the fixture, and
    // it must not survive it.
    VistaDatosGenerales::PonLocalidadComun({});
    datos.reset();
    Ciudad::BorraLocalidades();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    DialogosPlanta::TearDown();
  }
  std::vector<std::string> localidades;
  std::unique_ptr<DatosGenerales> datos;
};

// Loading is enough to copy the building's date, locality and angle into the general data: they
// are still there after cancelling. The cancel drops only what was typed, here the 90, and leaves
// the project unmarked.
TEST_F(VistaDatosGeneralesTest, TakesTheBuildingsDateLocalityAndOrientation) {
  {
    VistaDatosGenerales vista(datos.get());
    vista.CargaDatos();
    TforVentanaDatosGenerales& f = *vista.DameFormulario();
    f.show();
    EXPECT_EQ(f.edBuilding->text(), "12,35");
    EXPECT_EQ(f.edDia->text(), "3");
    EXPECT_EQ(f.cbMes->currentText(), "Julio");
    EXPECT_EQ(f.cbMes->count(), 12);
    EXPECT_EQ(vistas::AModelo(f.cbLocalidad->currentText()), localidades[1]);
    EXPECT_TRUE(f.edBuilding->isVisible());
    // The date and the locality are filled in although they are hidden, because accepting reads
    // them from these controls.
    EXPECT_FALSE(f.edDia->isVisible());
    EXPECT_FALSE(f.cbLocalidad->isVisible());
    // "Aceptar" then "Cancelar", as in the other dialogs.
    EXPECT_LT(f.btnAceptar->x(), f.btnCancelar->x());
    f.edBuilding->setText("90");
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
  }
  EXPECT_EQ(texto(datos.get(), "Dia"), "3");
  EXPECT_EQ(texto(datos.get(), "Mes"), "7");
  EXPECT_EQ(texto(datos.get(), "Localidad"), localidades[1]);
  EXPECT_EQ(texto(datos.get(), "Building"), "12,35");
  EXPECT_FALSE(cambios());
}

TEST_F(VistaDatosGeneralesTest, AcceptWritesTheDataAndTheDateToTheBuilding) {
  struct Caso {
    unsigned char idioma;
    bool fechaEnDatos;
  };
  for (const Caso& c : {Caso{Idioma::Espanol, true}, Caso{Idioma::Ingles, true}, Caso{Idioma::Regional, false}}) {
    SCOPED_TRACE(int(c.idioma));
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    // The previous pass wrote day 20 and month 2 to the building, so its date is put back. Loading
    // then takes 3 and 7 into the general data again, which the last case depends on.
    edificio->PonPropiedad("Dia", "3");
    edificio->PonPropiedad("Mes", "7");
    // The common locality wins over the building's own: the building has number 1 and the general
    // data end up with number 0.
    VistaDatosGenerales::PonLocalidadComun([this] { return localidades[0]; });
    VistaDatosGenerales vista(datos.get());
    vista.CargaDatos();
    TforVentanaDatosGenerales& f = *vista.DameFormulario();
    EXPECT_EQ(f.windowTitle(), c.idioma == Idioma::Ingles ? "General data" : "Datos generales");
    EXPECT_EQ(f.btnAceptar->text(), c.idioma == Idioma::Ingles ? "OK" : "Aceptar");
    f.show();
    f.edBuilding->setText("45");
    // Typed with a point while a comma is configured, and still read as 2.7.
    f.edAlturaEspacios->setText("2.7");
    f.edDia->setText("20");
    // The list counts from 0 and the model from 1, so index 1 is stored as month 2.
    f.cbMes->setCurrentIndex(1);
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(cambios());
    EXPECT_FLOAT_EQ(datos->orientacion, 45.0f);
    EXPECT_FLOAT_EQ(datos->alturaEspacios, 2.7f);
    EXPECT_EQ(texto(datos.get(), "Localidad"), localidades[0]);
    EXPECT_EQ(texto(edificio, "Dia"), "20");
    EXPECT_EQ(texto(edificio, "Mes"), "2");
    // The building receives the new date in all three languages. With Regional the general data
    // keep the 3 and 7 they took on loading.
    EXPECT_EQ(texto(datos.get(), "Dia"), c.fechaEnDatos ? "20" : "3");
    EXPECT_EQ(texto(datos.get(), "Mes"), c.fechaEnDatos ? "2" : "7");
  }
}

TEST_F(VistaDatosGeneralesTest, HiddenDateOutsideTheCheckDoesNotHoldTheDialog) {
  // The date fields are assigned directly, so PonPropiedad has no say in the values.
  edificio->dia = 1;
  edificio->mes = 1;
  VistaDatosGenerales vista(datos.get());
  vista.CargaDatos();
  TforVentanaDatosGenerales& f = *vista.DameFormulario();
  f.show();
  f.edBuilding->setText("30");
  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(cambios());
  EXPECT_FLOAT_EQ(datos->orientacion, 30.0f);
}

TEST_F(VistaDatosGeneralesTest, RejectedValueKeepsTheDialogOpen) {
  VistaDatosGenerales vista(datos.get());
  vista.CargaDatos();
  TforVentanaDatosGenerales& f = *vista.DameFormulario();
  f.show();
  f.edBuilding->setText("400");
  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(cambios());
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(datos->colorOrientacion, estadovalor::kRechazado);
  // After the rejection the field shows 0,00 in red, neither the typed 400 nor the building's
  // angle, so the next attempt starts from that text.
  EXPECT_EQ(f.edBuilding->text(), "0,00");
  EXPECT_EQ(vistas::DameColorTexto(f.edBuilding), kRojo);
  f.edBuilding->setText("30");
  QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(cambios());
}

// ---------------------------------------------------------------- from the plan editor

TEST_F(VistaDatosGeneralesTest, PlanEditorMenuOpensTheDialogs) {
  // The floor exists before the editor is activated, so it can be the current one when the menu's
  // dialogs open.
  planta("P0", 0.0f, 3.2f);
  TforVentanaPoligono editor;
  editor.show();
  editor.FormActivate();
  ordenesplanta::InstalaOrdenesPlantaPlano(editor);
  // Looks the actions up by object name and gives null until they are installed, hence the
  // assertions before the first trigger.
  auto accion = [&editor](const char* nombre) { return editor.findChild<QAction*>(nombre); };
  ASSERT_NE(accion("mnuDatosGenerales"), nullptr);
  ASSERT_NE(accion("CrearPlanta1"), nullptr);
  ASSERT_NE(accion("AlturaPlanta1"), nullptr);
  EXPECT_EQ(accion("AlturaPlanta1")->text(), "Editar  Alturas");

  // New floor above P0: its top is the elevation; the floor becomes current.
  cuandoAparezca([](QWidget* m) {
    auto* f = dynamic_cast<TforVentanaPlanta*>(m);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cbPlantaAnterior->currentIndex(), -1);
    f->cbPlantaAnterior->setCurrentIndex(0);
    emit f->cbPlantaAnterior->activated(0);
    EXPECT_EQ(f->edtCota->text(), "3,20");
    f->cbPlanta->setCurrentIndex(0);
    // The box opens ticked; unticking it with P0 as the model gives mode 1, which is checked
    // below.
    f->cbEspIgualPlanta->setChecked(false);
    f->btnAceptar->click();
  });
  // The trigger returns only when the dialog has closed, so the lines after it see the finished
  // floor.
  accion("CrearPlanta1")->trigger();
  auto* nueva = dynamic_cast<Planta*>(edificio->BuscaPorNombre(editor.plantaActual));
  ASSERT_NE(nueva, nullptr);
  EXPECT_NE(editor.plantaActual, "P0");
  EXPECT_FLOAT_EQ(nueva->z, 3.2f);
  EXPECT_EQ(texto(nueva, "PlantaAnterior"), "P0");
  EXPECT_EQ(nueva->aceptarCosas, 1);
  // rfind with position 0 matches only at the start, so this checks that the polygon's name begins
  // with the new floor's name.
  EXPECT_EQ(texto(nueva, "Poligono").rfind(editor.plantaActual + "_Poligono", 0), 0u);
  EXPECT_NE(bdPoligonos::DameInstancia()->BuscaPorNombre(texto(nueva, "Poligono")), nullptr);

  // Armed again because each call serves a single dialog.
  cuandoAparezca([](QWidget* m) {
    auto* f = dynamic_cast<TforVentanaAlturaPlanta*>(m);
    ASSERT_NE(f, nullptr);
    f->edtAPlanta->setText("3,2");
    f->edtAEspacio->setText("2,8");
    f->btnAceptar->click();
  });
  accion("AlturaPlanta1")->trigger();
  EXPECT_FLOAT_EQ(nueva->alturaPlanta, 3.2f);
  EXPECT_FLOAT_EQ(nueva->alturaEspacios, 2.8f);

  // General data accepted untouched: nothing of the building is rounded.
  cuandoAparezca([](QWidget* m) {
    auto* f = dynamic_cast<TforVentanaDatosGenerales*>(m);
    ASSERT_NE(f, nullptr);
    f->btnAceptar->click();
  });
  accion("mnuDatosGenerales")->trigger();
  float angulo = 0.0f;
  edificio->DamePropiedad("Building", angulo);
  // Compared as a float: the field showed two decimals, and writing them back would have left
  // 12.35.
  EXPECT_FLOAT_EQ(angulo, 12.345f);

  cuandoAparezca([](QWidget* m) {
    auto* f = dynamic_cast<TforVentanaDatosGenerales*>(m);
    ASSERT_NE(f, nullptr);
    f->edBuilding->setText("45");
    f->edAlturaEspacios->setText("2,6");
    f->btnAceptar->click();
  });
  accion("mnuDatosGenerales")->trigger();
  edificio->DamePropiedad("Building", angulo);
  EXPECT_FLOAT_EQ(angulo, 45.0f);
  // The height for spaces in the general data reaches the existing floor as well, replacing the
  // 2.8 set by the heights dialog.
  EXPECT_FLOAT_EQ(nueva->alturaEspacios, 2.6f);
}

}  // namespace

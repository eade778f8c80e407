// The small entry dialogs and windows: the name, elevation and file-option dialogs, the
// blank background window and the chart window, driven through their own controls.
#include <QApplication>
#include <QDialog>
#include <QChartView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FilaCierrePrueba.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "editors/ui/TforGrafico.h"
#include "editors/ui/TforVentanaBlanca.h"
#include "editors/ui/TforVentanaCota.h"
#include "editors/ui/TforVentanaCotaPlano.h"
#include "editors/ui/TforVentanaFichero.h"
#include "editors/ui/TforVentanaNombre.h"
#include "editors/ui/TforVentanaUnionEspacios.h"
#include "platform/Mensajes.h"

namespace {

// Opens the small dialogs with show() instead of their modal loop, works their own controls and
// then looks at three things: the caller's variable, whether the window is still up, and the
// "Cambios" flag that marks the project as changed. The entry dialogs write straight into
// variables the test lends them, so those variables have to outlive the dialog. An accepted entry
// closes the window and sets the flag; a refused one leaves it open with the flag down. Some tests
// also save a picture of the window to the work directory.
void retrata(QWidget& w, const char* nombre) {
  w.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + nombre + ".png"));
}

// The change flag lives in a singleton, so it is released before each test for a clean start and
// again afterwards. The decimal separator is just as global and goes back to a point.
class DialogosPequenos : public ::testing::Test {
 protected:
  void SetUp() override { Cambios::Libera(); }
  void TearDown() override {
    Cambios::Libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  static bool cambiado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
  // Delivers only the key press, straight to the widget and without needing focus. sendEvent
  // returns after the handler has run, so the checks can follow at once.
  static void pulsaIntro(QWidget* w) {
    QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsar);
  }
};

// Each refusal is tried before the good name on the same open dialog, so the last step also shows
// that an earlier refusal does not block a later acceptance.
TEST_F(DialogosPequenos, NombreConIntroOBotonYNadaSinNombre) {
  std::string nombre = "anterior";
  TforVentanaNombre d(nullptr, nombre);
  EXPECT_EQ(d.windowTitle().toStdString(), "Nombre");
  EXPECT_EQ(d.Label2->text().toStdString(), "Introduzca el nombre del elemento");
  EXPECT_TRUE(d.edtNombre->text().isEmpty());
  // Opening it changes nothing in the project; an empty name is ignored.
  EXPECT_FALSE(cambiado());
  d.show();
  retrata(d, "TforVentanaNombre");
  pulsaIntro(d.edtNombre);
  d.btnAceptar->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(nombre, "anterior");
  EXPECT_FALSE(cambiado());
  // A name that would break its project-file line is refused with a message.
  mensajes::SumideroGrabador grabador;
  d.edtNombre->setText("Sala \"A\"");
  pulsaIntro(d.edtNombre);
  EXPECT_TRUE(d.isVisible());
  // The recorder was created after the two empty attempts, so the single message belongs to the
  // quoted name alone.
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_EQ(grabador.mensajes[0].titulo, "Error");
  EXPECT_EQ(nombre, "anterior");
  // Enter with a name takes it (as model text) and closes.
  d.edtNombre->setText(QString::fromUtf8("Baño"));
  pulsaIntro(d.edtNombre);
  EXPECT_FALSE(d.isVisible());
  // The ñ goes in as two UTF-8 bytes and comes out as the single byte F1, so the model text is in
  // a one-byte encoding. The escape stops at "o" because that is no hexadecimal digit; a letter
  // from a to f there would be swallowed by it.
  EXPECT_EQ(nombre, "Ba\xF1o");
  EXPECT_TRUE(cambiado());
}

TEST_F(DialogosPequenos, NombreCerradoSinAceptarDejaLaVariable) {
  std::string nombre = "Planta_E";
  TforVentanaNombre d(nullptr, nombre);
  d.show();
  d.edtNombre->setText("Otro");
  d.close();
  EXPECT_EQ(nombre, "Planta_E");
  EXPECT_FALSE(cambiado());
}

// Each case types one number with the configured separator and one with the other: with a point
// configured, "2,5" still gives 2.5 and "3.75" gives 3.75. Only the initial text follows the
// configuration.
TEST_F(DialogosPequenos, CotasConCualquierSeparador) {
  struct Caso {
    char separador;
    const char *texto1, *texto2;
    float cota1, cota2;
  };
  for (const Caso& c : {Caso{'.', "2,5", "3.75", 2.5f, 3.75f}, Caso{',', "2.5", "-1,25", 2.5f, -1.25f}}) {
    ConfiguracionRegional::PonSeparadorDecimal(c.separador);
    // Released in each pass, so the flag checked at the end was raised by this pass and not by the
    // one before.
    Cambios::Libera();
    float a = 1.0f, b = 2.0f;
    TforVentanaCota d(nullptr, a, b);
    EXPECT_EQ(d.windowTitle().toStdString(), "Cota");
    EXPECT_EQ(d.edtCota1->text().toStdString(), c.separador == '.' ? "1.00" : "1,00");
    EXPECT_EQ(d.edtCota2->text().toStdString(), c.separador == '.' ? "2.00" : "2,00");
    d.show();
    d.edtCota1->setText(c.texto1);
    d.edtCota2->setText(c.texto2);
    d.btnAceptar->click();
    EXPECT_FALSE(d.isVisible()) << c.separador;
    EXPECT_FLOAT_EQ(a, c.cota1);
    EXPECT_FLOAT_EQ(b, c.cota2);
    EXPECT_TRUE(cambiado());
  }
}

// The two fields are read in order, and the first one that fails stops the acceptance.
TEST_F(DialogosPequenos, CotaQueNoEsNumeroSeQuedaAbierta) {
  float a = 1.0f, b = 2.0f;
  TforVentanaCota d(nullptr, a, b);
  d.show();
  retrata(d, "TforVentanaCota");
  // The first field fails: nothing is stored, the field reads "1.0".
  d.edtCota1->setText("alto");
  d.edtCota2->setText("4");
  d.btnAceptar->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.edtCota1->text().toStdString(), "1.0");
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_FALSE(cambiado());
  // The second fails after a valid first: the first is already stored.
  d.edtCota1->setText("3");
  d.edtCota2->setText("");
  d.btnAceptar->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.edtCota2->text().toStdString(), "1.0");
  // The failed acceptance is not undone: a already holds 3 while b keeps 2, and the change flag
  // stays down although a value was written.
  EXPECT_FLOAT_EQ(a, 3.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_FALSE(cambiado());
}

// The callbacks append to one list, so comparing it checks the order as well as the calls: the
// chosen option first, then the five buttons in the order given in botones.
TEST_F(DialogosPequenos, OpcionDeFicheroYLosCincoBotones) {
  struct Caso {
    int item;
    std::vector<std::string> esperado;
  };
  const std::vector<std::string> botones = {"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"};
  // Takes its list by value and puts the five button names after it, so {"nuevo"} becomes a list
  // of six.
  auto con = [&](std::vector<std::string> antes) {
    antes.insert(antes.end(), botones.begin(), botones.end());
    return antes;
  };
  // Item -1 stands for accepting with neither option picked: no project is created or opened, but
  // the buttons are still enabled.
  for (const Caso& c : {Caso{-1, con({})}, Caso{0, con({"nuevo"})}, Caso{1, con({"abrir:"})}}) {
    TforVentanaFichero d;
    // The form registers itself as the current instance while it lives. Each pass destroys its
    // form, which is why the instance is null after the loop.
    EXPECT_EQ(TforVentanaFichero::Instancia(), &d);
    EXPECT_EQ(d.windowTitle().toStdString(), "Vosk");
    EXPECT_EQ(d.ItemElegido(), -1);
    std::vector<std::string> hecho;
    d.nuevoProyecto = [&] { hecho.push_back("nuevo"); };
    d.abrirProyecto = [&](const std::string& f) { hecho.push_back("abrir:" + f); };
    d.habilitaBoton = [&](const std::string& b) { hecho.push_back(b); };
    d.show();
    if (c.item < 0) retrata(d, "TforVentanaFichero");
    if (c.item == 0) d.rbNuevo->click();
    if (c.item == 1) d.rbExistente->click();
    d.btnAceptar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(hecho, c.esperado) << c.item;
  }
  EXPECT_EQ(TforVentanaFichero::Instancia(), nullptr);
}

TEST_F(DialogosPequenos, VentanaBlancaYVentanaDeGrafico) {
  TforVentanaBlanca blanca;
  EXPECT_EQ(blanca.objectName().toStdString(), "TforVentanaBlanca");
  EXPECT_TRUE(blanca.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(blanca.Image1->alignment(), Qt::AlignCenter);
  blanca.show();
  // Called directly so that the maximised state does not depend on the platform sending an
  // activation event.
  blanca.FormActivate();
  EXPECT_TRUE(blanca.isMaximized());
  TforGrafico grafico;
  EXPECT_EQ(grafico.windowTitle(), QString::fromUtf8("Gráfico"));
  EXPECT_EQ(grafico.size(), QSize(692, 523));
  ASSERT_NE(grafico.chartGrafico->chart(), nullptr);
  EXPECT_EQ(grafico.chartGrafico->chart()->legend()->alignment(), Qt::AlignBottom);
  EXPECT_FALSE(grafico.isVisible());
  // The chart window is never shown: grab() renders a hidden widget too.
  retrata(grafico, "TforGrafico");
}

// The plan's dialogs close as every element dialog does: "Aceptar" then "Cancelar" on one
// row, flush right after a free stretch.
TEST_F(DialogosPequenos, BotonesDeCierreEnElOrdenDeTodosLosDialogos) {
  // The dialogs keep hold of these variables, so they are declared before the array and are
  // destroyed after it.
  float a = 1.0f, b = 2.0f, c = 3.0f;
  struct Caso {
    const char* nombre;
    std::unique_ptr<QWidget> dialogo;
    bool alBorde;  // the row closes the whole dialog, not its left column
  };
  Caso casos[] = {{"TforVentanaCotaPlano", std::make_unique<TforVentanaCotaPlano>(nullptr, &c), true},
                  {"TforVentanaUnionEspacios", std::make_unique<TforVentanaUnionEspacios>(nullptr), false},
                  {"TforVentanaCota", std::make_unique<TforVentanaCota>(nullptr, a, b), true}};
  for (Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QWidget& d = *caso.dialogo;
    d.show();
    // Lets the layouts settle first; the button positions measured next are not final until the
    // pending events are handled.
    QApplication::processEvents();
    // The buttons are looked up by object name through the base class, so renaming one makes
    // findChild return null here.
    filacierre::Comprueba(d, d.findChild<QPushButton*>("btnAceptar"), d.findChild<QPushButton*>("btnCancelar"),
                          caso.alBorde);
    d.hide();
  }
}

}  // namespace

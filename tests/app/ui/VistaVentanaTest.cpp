// The window properties view over a real window in an exterior wall of the run's
// building, with the project's opening library and the sun dialog replaced by a recorder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "core/ConfiguracionRegional.h"
#include "editors/ui/TforVentanaVentana.h"
#include "editors/ui/VistaVentana.h"
#include "library/bdHuecos.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Ventana.h"

namespace {

// Drives the window form as a user would and checks what reaches the model. The fixture builds a
// building, floor, space and exterior wall with two windows, and opens the view on the first one.
// A test types into the form's fields, calls Aceptar, which returns true when some value was
// refused, and reads the window's properties and state codes back. CargaDatos refills the form
// from the window, so tests call it between attempts to discard what was typed.
QColor color(const QWidget* w) { return w->palette().color(QPalette::Text); }

class VistaVentanaTest : public EntornoPrograma {
 protected:
  void prepara(int edicion) {
    instala(edicion, 0);
    // The texts typed and expected below use a point, so the separator is fixed here instead of
    // depending on the machine's locale.
    ConfiguracionRegional::PonSeparadorDecimal('.');
    ParedExterior::Registra();
    edificio = Edificio::DameInstancia("Edificio");
    auto* planta = new Planta("P01");
    edificio->AnadeHijo(planta);
    auto* espacio = new Espacio("P01_E01");
    planta->AnadeHijo(espacio);
    muro = new ParedExterior("P01_E01_PE001");
    espacio->AnadeHijo(muro);
    // The wall is a rectangle 5 wide and 3 high standing in the plane y = 0.
    Coordenadas* c = muro->DameCoordenadas();
    c->DimensionaPuntos(4);
    c->AsignaPunto(0, 0, 0, 0);
    c->AsignaPunto(1, 5, 0, 0);
    c->AsignaPunto(2, 5, 0, 3);
    c->AsignaPunto(3, 0, 0, 3);
    ventana = new Ventana("P01_E01_PE001_V");
    muro->AnadeHijo(ventana);
    ventana->PonPropiedad("Altura", std::string("1.2"));
    ventana->PonPropiedad("Anchura", std::string("1"));
    // The second window exists so that its name is already taken when the renaming test tries it.
    otra = new Ventana("P01_E01_PE001_V2");
    muro->AnadeHijo(otra);
    for (const char* h : {"H1", "H2"}) bdHuecos::DameLista(3)->CreaHijoConNombre(h, 16, false);
    vista = std::make_unique<VistaVentana>(ventana);
    forma = vista->Formulario();
    // Stands in for the sun dialog: it keeps the name and locality joined by @, a copy of the
    // geometry and the wall's vertex count.
    VistaVentana::PonAbreVistaSol([this](const std::string& nombre, const Coordenadas&, const Coordenadas& m,
                                         const std::string& localidad, VistaVentana::GeometriaSol& g) {
      abiertas.push_back(nombre + "@" + localidad);
      geometria = g;
      verticesMuro = m.DameNumeroPuntos();
    });
    vista->CargaDatos();
  }
  void TearDown() override {
    // The view works on a window of the building, so it goes before the base class takes the
    // program down.
    vista.reset();
    VistaVentana::PonAbreVistaSol({});
    // A list that was never registered comes back null and is skipped.
    for (std::uint8_t k : {0, 2, 3})
      if (auto* h = bdHuecos::Registrada(k)) h->Libera();
    EntornoPrograma::TearDown();
  }
  float real(const char* clave) {
    // Starting at -1 keeps a property that was not delivered from passing for a real 0.
    float v = -1.0f;
    ventana->DamePropiedad(clave, v);
    return v;
  }
  int estado(const char* clave) {
    int e = -1;
    ventana->DameColor(clave, e);
    return e;
  }

  Edificio* edificio = nullptr;
  ParedExterior* muro = nullptr;
  Ventana *ventana = nullptr, *otra = nullptr;
  std::unique_ptr<VistaVentana> vista;
  TforVentanaVentana* forma = nullptr;
  std::vector<std::string> abiertas;
  VistaVentana::GeometriaSol geometria{};
  int verticesMuro = 0;
};

TEST_F(VistaVentanaTest, CargaLosValoresConSusColores) {
  prepara(4);
  ventana->PonPropiedad("Anchura", std::string("1.2"));
  ventana->colorAltura = estadovalor::kLeido;
  ventana->PonPropiedad("Hueco", std::string("H2"));
  vista->CargaDatos();
  EXPECT_EQ(forma->windowTitle().toStdString(), "Hueco - P01_E01_PE001_V");
  EXPECT_EQ(forma->edNombre->text().toStdString(), "P01_E01_PE001_V");
  EXPECT_EQ(forma->edAnchura->text().toStdString(), "1.20");
  // The three colours tell the origin of a value: black for one set through PonPropiedad, blue for
  // one marked kLeido, green for the X that nobody has set.
  EXPECT_EQ(color(forma->edAnchura), QColor(Qt::black));
  EXPECT_EQ(color(forma->edAltura), QColor(Qt::blue));
  EXPECT_EQ(color(forma->edX), QColor(0, 0x80, 0));
  EXPECT_EQ(forma->cbHueco->count(), 2);
  EXPECT_EQ(forma->cbHueco->currentText().toStdString(), "H2");
  EXPECT_EQ(forma->PageControl1->tabText(0).toStdString(), "Propiedades del Hueco");
  EXPECT_TRUE(forma->rbNinguno->isChecked());
  // A slat type other than the two named loads as vertical.
  ventana->tipoLama = "Oblicua";
  vista->CargaDatos();
  EXPECT_TRUE(forma->rbVertical->isChecked());
  EXPECT_TRUE(forma->edAnchoLama->isEnabled());
  // An opening type that is not in the library selects nothing.
  ventana->hueco = "Desconocido";
  vista->CargaDatos();
  EXPECT_EQ(forma->cbHueco->currentIndex(), -1);
}

TEST_F(VistaVentanaTest, AceptarPasaCadaValorPorSuRango) {
  prepara(4);
  // Each row names the field by member pointer, the property it feeds, the typed text, the value
  // left in the window and whether Aceptar reports a refusal. A refused value is replaced, not
  // kept: -1 for longOD becomes 0, and 1.5 for the summer transmissivity becomes 1. X and longLB
  // do take -999.
  struct Caso {
    QLineEdit* TforVentanaVentana::*control;
    const char* clave;
    const char* texto;
    float esperado;
    bool rechazado;
  } casos[] = {
      {&TforVentanaVentana::edX, "X", "-999", -999.0f, false},
      {&TforVentanaVentana::edLB, "longLB", "-999", -999.0f, false},
      {&TforVentanaVentana::edRB, "longRB", "-2.5", -2.5f, false},
      {&TforVentanaVentana::edOD, "longOD", "-1", 0.0f, true},
      {&TforVentanaVentana::edLD, "longLD", "-0.5", 0.0f, true},
      {&TforVentanaVentana::edAnchura, "Anchura", "abc", 0.0f, true},
      {&TforVentanaVentana::edAnchura, "Anchura", "0", 0.0f, true},  // a window of no width cannot be
      {&TforVentanaVentana::edTransmisividadVerano, "TransmisividadVerano", "1.5", 1.0f, true},
      {&TforVentanaVentana::edConductanciaInvierno, "ConductanciaInvierno", "0.7", 0.7f, false},
      {&TforVentanaVentana::edAngulo, "Angulo", "45", 45.0f, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    // Without this, the row after a refused width would be refused too, whatever its own value.
    ventana->PonPropiedad("Anchura", std::string("1"));  // a refused width took the default, 0
    vista->CargaDatos();
    (forma->*(c.control))->setText(c.texto);
    EXPECT_EQ(vista->Aceptar(), c.rechazado);
    EXPECT_FLOAT_EQ(real(c.clave), c.esperado);
    if (c.rechazado) {
      EXPECT_EQ(estado(c.clave), estadovalor::kRechazado);
    }
  }
  // The geometry follows the accepted values.
  vista->CargaDatos();
  forma->edX->setText("1");
  forma->edY->setText("0.5");
  forma->edAnchura->setText("2");
  forma->edAltura->setText("1.5");
  ASSERT_FALSE(vista->Aceptar());
  float x = 0, y = 0, z = 0;
  // Point 2 is the corner opposite the window's origin: x = 1 + 2 = 3 and z = 0.5 + 1.5 = 2, the
  // form's Y being height on the wall.
  ventana->DameObjetoPropiedad("Hueco")->DamePunto(2, x, y, z);
  EXPECT_NEAR(x, 3.0f, 1e-5);
  EXPECT_NEAR(z, 2.0f, 1e-5);
}

TEST_F(VistaVentanaTest, LamasQueSumanMasDeUnoVuelvenA01) {
  prepara(4);
  forma->rbHorizontal->setChecked(true);
  // 0.4 + 0.5 = 0.9 stays below the limit, so both values are kept and no message appears.
  forma->edTransmisividadLama->setText("0.4");
  forma->edReflectividadLama->setText("0.5");
  EXPECT_FALSE(vista->Aceptar());
  EXPECT_EQ(ventana->tipoLama, "Horizontal");
  EXPECT_FLOAT_EQ(real("Transmisividad lama"), 0.4f);
  EXPECT_EQ(cuenta("lamas"), 0);

  for (const char* reflectividad : {"0.5", "0.7"}) {
    SCOPED_TRACE(reflectividad);
    sumidero_->limpia();
    vista->CargaDatos();
    // The first round adds 0.5 + 0.5 = 1.0 and the second 0.6 + 0.7 = 1.3. Both are reset, so a
    // sum of exactly 1 already counts as too much.
    forma->edTransmisividadLama->setText(reflectividad[2] == '5' ? "0.5" : "0.6");
    forma->edReflectividadLama->setText(reflectividad);
    forma->show();
    forma->Button1->click();
    EXPECT_TRUE(forma->isVisible());  // the form stays open
    ASSERT_EQ(cuenta("La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser "
                     "mayor de 1. Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos"),
              1);
    EXPECT_EQ(sumidero_->mensajes.back().titulo, "Información");
    EXPECT_FLOAT_EQ(real("Transmisividad lama"), 0.1f);
    EXPECT_FLOAT_EQ(real("Reflectividad lama"), 0.1f);
    EXPECT_EQ(estado("Transmisividad lama"), estadovalor::kPorDefecto);
    EXPECT_EQ(estado("Reflectividad lama"), estadovalor::kPorDefecto);
    EXPECT_EQ(forma->edReflectividadLama->text().toStdString(), "0.10");
    // A click that ends in the defaults does not mark the project as changed.
    EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  }
  // None of the three buttons checked keeps the window's slat type.
  for (QRadioButton* b : {forma->rbNinguno, forma->rbHorizontal, forma->rbVertical}) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted first.
    b->setAutoExclusive(false);
    b->setChecked(false);
  }
  // The reflectivity field still shows 0.10, so the sum is 0.3 and the slat limit plays no part
  // here.
  forma->edTransmisividadLama->setText("0.2");
  EXPECT_FALSE(vista->Aceptar());
  EXPECT_EQ(ventana->tipoLama, "Horizontal");
}

TEST_F(VistaVentanaTest, TipoDeHuecoElegidoQuedaUtilizado) {
  prepara(4);
  ObjetoBase* h1 = bdHuecos::DameLista(3)->BuscaPorNombre("H1");
  ObjetoBase* h2 = bdHuecos::DameLista(3)->BuscaPorNombre("H2");
  forma->cbHueco->setCurrentIndex(forma->cbHueco->findText("H1"));
  EXPECT_FALSE(vista->Aceptar());
  EXPECT_EQ(ventana->hueco, "H1");
  // Accepting marks the chosen library type as used; the one left unchosen stays unmarked.
  EXPECT_TRUE(h1->EsUtilizado());
  EXPECT_FALSE(h2->EsUtilizado());
}

TEST_F(VistaVentanaTest, ElNombreTecleadoRenombraSiNoEstaTomado) {
  prepara(4);
  // This is the sibling window's name, so the rename is refused with one message naming it and the
  // old name stays.
  forma->edNombre->setText("P01_E01_PE001_V2");
  EXPECT_TRUE(vista->Aceptar());
  EXPECT_EQ(ventana->nombre, "P01_E01_PE001_V");
  EXPECT_EQ(estado("Nombre"), estadovalor::kRechazado);
  EXPECT_EQ(cuenta("P01_E01_PE001_V2"), 1);
  vista->CargaDatos();
  // Double quotes make a name unacceptable, while the spaces in the next attempt are fine.
  forma->edNombre->setText("Ventana \"sur\"");
  EXPECT_TRUE(vista->Aceptar());
  EXPECT_EQ(ventana->nombre, "P01_E01_PE001_V");
  vista->CargaDatos();
  forma->edNombre->setText("Ventana sur");
  EXPECT_FALSE(vista->Aceptar());
  EXPECT_EQ(ventana->nombre, "Ventana sur");
  EXPECT_EQ(otra->nombre, "P01_E01_PE001_V2");
}

TEST_F(VistaVentanaTest, PaginasPorEdicion) {
  prepara(8);
  vista->Configura();
  EXPECT_FALSE(forma->PageControl1->tabBar()->isVisibleTo(forma));
  EXPECT_FALSE(forma->btnAnimacion->isVisibleTo(forma));
  // The edition is fixed when the program is installed, so the fixture is rebuilt by hand. prepara
  // then replaces the pointers to the old view, form and model.
  TearDown();
  SetUp();
  prepara(4);
  vista->Configura();
  EXPECT_TRUE(forma->PageControl1->tabBar()->isVisibleTo(forma));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(forma->PageControl1->isTabVisible(i)) << i;
  EXPECT_FALSE(forma->PageControl1->isTabVisible(3));
}

TEST_F(VistaVentanaTest, VistaSolarPideLocalidadYRecibeLaGeometria) {
  prepara(4);
  // With no locality in the building the button only warns, and the sun view is not opened.
  forma->btnAnimacion->click();
  EXPECT_EQ(cuenta("No se puede calcular sin \n elegir antes una localidad\n"), 1);
  EXPECT_TRUE(abiertas.empty());

  edificio->PonPropiedad("Localidad", std::string("Albacete"));
  edificio->PonPropiedad("Ángulo", std::string("90"));
  vista->CargaDatos();
  forma->edAnchura->setText("1.5");
  forma->edAltura->setText("1.2");
  forma->edAngulo->setText("30");
  forma->edOW->setText("0.4");
  forma->edRH->setText("0.7");
  forma->edRetranqueo->setText("0.15");
  // The values must be accepted first, so that the window itself holds them when the button is
  // pressed.
  ASSERT_FALSE(vista->Aceptar());
  forma->btnAnimacion->click();
  ASSERT_EQ(abiertas, (std::vector<std::string>{"P01_E01_PE001_V@Albacete"}));
  EXPECT_EQ(verticesMuro, 4);
  EXPECT_FLOAT_EQ(geometria[0], 1.5f);
  EXPECT_FLOAT_EQ(geometria[1], 1.2f);
  // Angles are handed over in radians: the slats' 30 degrees become about 0.5236, and the
  // building's own 90 degrees, in entry 16, about 1.5708.
  EXPECT_FLOAT_EQ(geometria[5], 30.0f * 3.141592f / 180.0f);
  EXPECT_FLOAT_EQ(geometria[6], 0.4f);
  EXPECT_FLOAT_EQ(geometria[14], 0.7f);
  EXPECT_FLOAT_EQ(geometria[15], 0.15f);
  EXPECT_FLOAT_EQ(geometria[16], 90.0f * 3.141592f / 180.0f);
}

TEST_F(VistaVentanaTest, Captura) {
  prepara(4);
  forma->show();
  QApplication::processEvents();
  const QImage imagen = forma->grab().toImage();
  ASSERT_FALSE(imagen.isNull());
  bool variada = false;
  // Samples every fourth pixel in both directions and stops at the first that differs from the top
  // left corner. A form painted in one flat colour would fail.
  for (int y = 0; y < imagen.height() && !variada; y += 4)
    for (int x = 0; x < imagen.width() && !variada; x += 4) variada = imagen.pixel(x, y) != imagen.pixel(0, 0);
  EXPECT_TRUE(variada);
  // Saving an image does not create its folder, so it is made beforehand.
  QDir().mkpath(APP_UI_CAPTURAS);
  imagen.save(QString(APP_UI_CAPTURAS) + "/TforVentanaVentana.png");
}

}  // namespace

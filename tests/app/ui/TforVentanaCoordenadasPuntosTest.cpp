// The point entry window: what reaches the 3D view's mouse-down handler for typed
// absolute and relative points, and what a typo does.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "FilaCierrePrueba.h"
#include "app/ui/TforVentanaCoordenadasPuntos.h"
#include "core/ConfiguracionRegional.h"
#include "model/EscalaBooleana.h"

namespace {

class TforVentanaCoordenadasPuntosTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    ConfiguracionRegional::PonSeparadorDecimal('.');
    EscalaBooleana::Restablece();
    forma = std::make_unique<TforVentanaCoordenadasPuntos>();
    forma->ratonPulsado = [this](int x, int y) { puntos.push_back({x, y}); };
    forma->liberaBoton = [this] { ++liberados; };
  }
  void TearDown() override {
    forma.reset();
    EscalaBooleana::Restablece();
    EntornoPrograma::TearDown();
  }
  void entra(const char* x, const char* y, const char* z = "0.00") {
    forma->edtX->setText(x);
    forma->edtY->setText(y);
    forma->edtZ->setText(z);
    forma->btnAceptar->click();
  }
  std::string t(QLineEdit* e) { return e->text().toStdString(); }

  std::unique_ptr<TforVentanaCoordenadasPuntos> forma;
  std::vector<std::pair<int, int>> puntos;
  int liberados = 0;
};

TEST_F(TforVentanaCoordenadasPuntosTest, PuntoAbsolutoRedondeadoHaciaArribaALaEscala) {
  EXPECT_EQ(TforVentanaCoordenadasPuntos::Instancia(), forma.get());
  forma->show();
  EXPECT_EQ(t(forma->edtX), "0.00");
  filacierre::Comprueba(*forma, forma->btnAceptar, forma->btnCancelar);
  struct Caso {
    float escala;
    const char *x, *y;
    int ex, ey;
  } casos[] = {
      {10000, "1.23456", "-1.23456", 12346, -12345},
      {10000, "2", "0", 20000, 0},
      // Decimals without an exact binary value land on their own unit.
      {10000, "0.07", "0.56", 700, 5600},
      {1000, "8.05", "16.01", 8050, 16010},
      {1000, "1.23456", "-1.23456", 1235, -1234},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    puntos.clear();
    EscalaBooleana::Pon(c.escala);
    entra(c.x, c.y, "7");
    ASSERT_EQ(puntos.size(), 1u);
    EXPECT_EQ(puntos[0], std::make_pair(c.ex, c.ey));
  }
  // The entry stays, rounded for the eye; the point becomes the reference.
  EXPECT_EQ(t(forma->edtX), "1.23");
  EXPECT_EQ(t(forma->edtYR), "-1.23");
  EXPECT_EQ(t(forma->edtZR), "7.00");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_TRUE(forma->isVisible());
}

TEST_F(TforVentanaCoordenadasPuntosTest, PuntoRelativoAlUltimoVertice) {
  forma->show();
  forma->PuntoElegido(3, 4);  // picked in the 3D view
  EXPECT_EQ(t(forma->edtX), "3.00");
  forma->chkRelativas->click();
  EXPECT_EQ(t(forma->edtX), "0.00");
  EXPECT_TRUE(forma->edtXR->isVisible());
  EXPECT_FALSE(forma->edtZR->isVisible());
  entra("2", "0", "5");
  ASSERT_EQ(puntos.size(), 1u);
  EXPECT_EQ(puntos[0], std::make_pair(50000, 40000));  // the height is never offset nor passed
  EXPECT_EQ(t(forma->edtX), "0.00");
  EXPECT_EQ(t(forma->edtY), "0.00");
  EXPECT_EQ(t(forma->edtXR), "5.00");
  EXPECT_EQ(t(forma->edtYR), "4.00");
  // A pick in relative mode moves only the reference.
  forma->PuntoElegido(1, 1);
  EXPECT_EQ(t(forma->edtX), "0.00");
  EXPECT_EQ(t(forma->edtXR), "1.00");
  // Back to absolute: the entry starts from the last vertex, so "Añadir" repeats it.
  forma->chkRelativas->click();
  EXPECT_EQ(t(forma->edtX), "1.00");
  EXPECT_FALSE(forma->edtXR->isVisibleTo(forma.get()));
  forma->btnAceptar->click();
  EXPECT_EQ(puntos.back(), std::make_pair(10000, 10000));
}

TEST_F(TforVentanaCoordenadasPuntosTest, UnaCoordenadaQueNoEsNumeroNoAnadePunto) {
  forma->show();
  entra("abc", "1");
  EXPECT_TRUE(puntos.empty());
  EXPECT_EQ(cuenta("abc"), 1);
  EXPECT_EQ(sumidero_->mensajes.back().titulo, "Error");
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // An empty field counts as 0.
  entra("", "1");
  ASSERT_EQ(puntos.size(), 1u);
  EXPECT_EQ(puntos[0], std::make_pair(0, 10000));
}

TEST_F(TforVentanaCoordenadasPuntosTest, CerrarSueltaElBotonDeLaVista) {
  forma->show();
  forma->close();
  EXPECT_EQ(liberados, 1);
  forma->show();
  forma->edtX->setText("9");
  forma->hide();
  forma->show();
  EXPECT_EQ(t(forma->edtX), "0.00");  // each showing starts the entry afresh
  forma->btnCancelarClick();
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(liberados, 2);
  forma->show();
  forma->reject();  // Escape
  EXPECT_FALSE(forma->isVisible());
  EXPECT_EQ(liberados, 3);
}

}  // namespace

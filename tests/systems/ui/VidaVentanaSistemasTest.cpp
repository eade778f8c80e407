// The systems window and its controller each outlive the other safely: a controller
// destroyed first leaves its window without panel and without controller; a window
// destroyed first (with the main window) leaves the controller without a window.
#include <gtest/gtest.h>

#include <QPointer>
#include <filesystem>
#include <fstream>

#include "EntornoSistemas.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TFormVentanaSistemas.h"
#include "systems/vistaGeneral.h"

namespace {

class VidaVentanaSistemas : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    EntornoSistemas::SetUp();
    std::filesystem::create_directories(dir_ / "lib");
    std::ofstream(dir_ / "lib" / "control.txt", std::ios::binary) << "[Vacio]\r\nLabel,1,no,i,400,20,Nada,no,\r\n";
    vistaGeneral::PonCreaVentana([this](vistaGeneral& c) -> VentanaSistemas* {
      ventana_ = new TFormVentanaSistemas(nullptr, &c);
      return ventana_;
    });
  }
  void TearDown() override {
    vistaGeneral::PonCreaVentana(nullptr);
    delete ventana_.data();
    EntornoSistemas::TearDown();
  }
  QPointer<TFormVentanaSistemas> ventana_;
};

TEST_F(VidaVentanaSistemas, TheControllerGoesFirst) {
  auto controlador = std::make_unique<vistaGeneral>("Vacio");
  ASSERT_FALSE(ventana_.isNull());
  EXPECT_EQ(controlador->DameSeccion(), "Vacio");
  EXPECT_TRUE(ventana_->isVisible());
  QPointer<QWidget> etiqueta = ventana_->Panel().BuscaControl(1);
  ASSERT_FALSE(etiqueta.isNull());
  controlador.reset();
  ASSERT_FALSE(ventana_.isNull());
  EXPECT_TRUE(etiqueta.isNull());
  EXPECT_EQ(ventana_->Controlador(), nullptr);
  ventana_->FormActivate();  // nothing to tell any more
  ventana_->MarcaCambio();
}

TEST_F(VidaVentanaSistemas, TheWindowGoesFirst) {
  vistaGeneral controlador("Vacio");
  ASSERT_FALSE(ventana_.isNull());
  delete ventana_.data();
  EXPECT_EQ(controlador.DameVentana(), nullptr);
  controlador.OcultaPaneles();
  controlador.ActualizaArbolProyecto();
  controlador.VaciaPanel();
  controlador.CambiaSeccion("Vacio");
  EXPECT_FALSE(controlador.CargaSeccion("Vacio"));
}

}  // namespace

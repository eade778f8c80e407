// The forms the main window opens on a project, accepted without a single edit, leave
// the project exactly as it was: the saved file is the same byte for byte and the
// project is not marked modified. An edit still reaches the project.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "FicherosPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Cambios.h"

namespace fs = std::filesystem;

namespace {

struct Forma {
  const char* boton;
  std::function<QWidget*(TforVentanaPrincipal&)> ventana;
  const char* aceptar;
  // An edit that must reach the saved project.
  const char* campo;
  const char* valor;
};

class FormulariosSinCambiosTest : public EntornoPrograma {
 protected:
  void compruebaForma(const Forma& f) {
    instala(0, 0);
    copiaEjemplo();
    TforVentanaPrincipal v;
    // The opened project's model goes with the test, as the program's close empties it.
    VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
    ASSERT_TRUE(v.FormCreate());
    v.show();
    v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
    ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
    Cambios* cambios = Cambios::DameInstancia();
    ASSERT_FALSE(cambios->DameIndicador("Cambios"));
    const auto guarda = [&](const std::string& nombre) {
      EXPECT_TRUE(v.Programa().EscribeBDL(dir_ + nombre, 0));
      return prueba::lee(dir_ + nombre);
    };
    const std::string antes = guarda("antes.cte");

    // The opened project enables its commands.
    ASSERT_TRUE(pulsa(v.Boton(f.boton)));
    QApplication::processEvents();
    QWidget* ventana = f.ventana(v);
    ASSERT_NE(ventana, nullptr);
    ASSERT_TRUE(ventana->isVisible());
    auto* aceptar = ventana->findChild<QPushButton*>(f.aceptar);
    ASSERT_NE(aceptar, nullptr);
    aceptar->click();
    QApplication::processEvents();
    EXPECT_FALSE(cambios->DameIndicador("Cambios"));
    EXPECT_TRUE(guarda("despues.cte") == antes) << "accepted without edits, the project changed";

    // A second acceptance after an edit stores the edit.
    auto* campo = ventana->findChild<QLineEdit*>(f.campo);
    ASSERT_NE(campo, nullptr);
    campo->setText(f.valor);
    aceptar->click();
    QApplication::processEvents();
    EXPECT_TRUE(cambios->DameIndicador("Cambios"));
    EXPECT_FALSE(guarda("editado.cte") == antes) << "the edit did not reach the project";
    cambios->PonIndicador("Cambios", false);
  }
};

TEST_F(FormulariosSinCambiosTest, Descripcion) {
  compruebaForma({"btnComparar", [](TforVentanaPrincipal& v) -> QWidget* { return v.VentanaDescripcion(); },
                  "btnAceptar", "edRenovaciones", "0.8"});
}

TEST_F(FormulariosSinCambiosTest, Opciones) {
  compruebaForma({"btnOpciones", [](TforVentanaPrincipal& v) -> QWidget* { return v.forVentanaOpciones(); },
                  "BitBtn2", "edtRadioSeleccion", "0.3"});
}

}  // namespace

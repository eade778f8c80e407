// The background plans list "Planos" offscreen, on plans without a scene panel: its grid,
// the visibility and elevation cells, the reference-point start, deleting (the reference
// plan too) and its hand-over to the 3D view's loading.
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaPlanos.h"
#include "model/bdPlanos.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// Builds a fresh program folder and an empty bdPlanos singleton for each test, fills it through
// plano(), and opens the form on it. The form hands work out through callbacks (referenciaPlano,
// pideCota, quitaPlanoCargado, cargaPlano), which the tests replace to see what is passed, and its
// message boxes land in avisos.
class ListaPlanos : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name gives the folder, so tests run side by side do not share files;
    // leftovers of an earlier run are removed next.
    dir_ = std::string(SUITE_TEST_WORK) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "planos");
    std::ofstream(dir_ + "config.ini") << "PLA = \"planos\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    Plano::Registra();
    bdPlanos::Destruye();
    // Fixed because the tests compare elevation texts such as "1.250" character for character.
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  void TearDown() override {
    bdPlanos::Destruye();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // Writes a white 32x16 BMP, creates the child and looks it up again by the name CreaHijo
  // returns. The pointer is the collection's own object: it must not be used after the plan is
  // deleted or bdPlanos destroyed.
  Plano* plano(const std::string& fichero, float cota) {
    QImage imagen(32, 16, QImage::Format_RGB888);
    imagen.fill(Qt::white);
    imagen.save(QString::fromStdString(dir_ + "planos/" + fichero), "BMP");
    bdPlanos* planos = bdPlanos::DameInstancia();
    auto* p = dynamic_cast<Plano*>(planos->BuscaPorNombre(planos->CreaHijo("Plano", Plano::kTipo)));
    EXPECT_TRUE(p->CargaImagen(dir_ + "planos/" + fichero, nullptr, cota));
    return p;
  }
  static std::string celda(const TforVentanaPlanos& f, int fila, int columna) {
    // A cell without an item reads as an empty text instead of dereferencing null.
    QTableWidgetItem* i = f.gdPlanos->item(fila, columna);
    return i ? i->text().toStdString() : "";
  }
  std::string dir_;
  mensajes::SumideroGrabador avisos;
};

TEST_F(ListaPlanos, SinPlanosCadaBotonPideUnPlano) {
  TforVentanaPlanos f;
  f.referenciaPlano = [](Plano*, const std::string&) { FAIL(); };
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Planos");
  EXPECT_EQ(f.gdPlanos->rowCount(), 1);
  EXPECT_EQ(celda(f, 0, 0), "      Nombre");
  EXPECT_EQ(celda(f, 0, 3), "      Cota");
  // Row 0 holds the headings, so a selection there counts as no plan for both buttons.
  f.gdPlanos->setCurrentCell(0, 0);
  f.btnEliminar->click();
  f.btnCalibrar->click();
  ASSERT_EQ(avisos.mensajes.size(), 2u);
  for (const auto& m : avisos.mensajes) {
    EXPECT_EQ(m.texto, "Debe seleccionar un plano antes");
    EXPECT_EQ(m.titulo, "Error");
  }
}

TEST_F(ListaPlanos, VisibilidadCotaYReferencia) {
  Plano* a = plano("a.bmp", 1.25f);
  Plano* b = plano("b.bmp", 0);
  TforVentanaPlanos f;
  f.resize(525, 375);
  f.show();
  ASSERT_EQ(f.gdPlanos->rowCount(), 3);
  EXPECT_EQ(celda(f, 1, 0), a->DameNombre());
  EXPECT_EQ(celda(f, 1, 1), dir_ + "planos/a.bmp");
  EXPECT_EQ(celda(f, 1, 2), "Si");
  EXPECT_EQ(celda(f, 1, 3), "1.250");
  f.grab().save(QString::fromStdString(dir_ + "planos.png"));

  // Two clicks on "Si" hide the plan and show it again.
  f.gdPlanosClick(2, 2);
  EXPECT_EQ(celda(f, 2, 2), "No");
  EXPECT_FALSE(b->visible);
  f.gdPlanosClick(2, 2);
  EXPECT_EQ(celda(f, 2, 2), "Si");
  EXPECT_TRUE(b->visible);
  // The click takes column then row, the reverse of celda(); this one is column 2, row 0.
  f.gdPlanosClick(2, 0);  // the heading
  EXPECT_EQ(celda(f, 0, 2), "      Visible");

  // The elevation form opens on the cell's value; the cell shows two decimals after.
  float abierta = -1;
  f.pideCota = [&abierta](float* cota) { abierta = *cota; };
  f.gdPlanosClick(3, 1);
  EXPECT_FLOAT_EQ(abierta, 1.25f);
  EXPECT_EQ(celda(f, 1, 3), "1.25");
  // The callback changes the value in place through its pointer; the plan and its actor's height
  // must both follow.
  f.pideCota = [](float* cota) { *cota = 3.5f; };
  f.gdPlanosClick(3, 2);
  EXPECT_FLOAT_EQ(b->cota, 3.5f);
  double pos[3];
  ASSERT_TRUE(b->DamePosicionActor(pos));
  EXPECT_DOUBLE_EQ(pos[2], 3.5);

  // The reference points of the selected plan are taken in the 3D view.
  Plano* dado = nullptr;
  std::string estado;
  f.referenciaPlano = [&](Plano* p, const std::string& e) {
    dado = p;
    estado = e;
  };
  f.gdPlanos->setCurrentCell(2, 0);
  f.btnCalibrar->click();
  EXPECT_EQ(dado, b);
  EXPECT_EQ(estado, "Haga clic en el punto de referencia e indique sus coordenadas");
  EXPECT_FALSE(f.isVisible());

  // Cleared first, so that the flag found set below comes from the steps that follow.
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  f.show();
  f.btnAceptar->click();
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

TEST_F(ListaPlanos, EliminarElPlanoDeReferenciaLaQuita) {
  Plano* a = plano("a.bmp", 0);
  plano("b.bmp", 0);
  // Both marks of the reference plan are set by hand: the collection's pointer and the plan's own
  // flag.
  bdPlanos::DameInstancia()->primerPlano = a;
  a->primero = true;
  int avisado = 0;
  TforVentanaPlanos f;
  f.quitaPlanoCargado = [&avisado] { ++avisado; };
  f.show();
  // "No" keeps it.
  avisos.respuestas.push_back(mensajes::Respuesta::No);
  f.gdPlanos->setCurrentCell(1, 0);
  f.btnEliminar->click();
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, "¿Está seguro de que desea eliminar el elemento " + a->DameNombre() + "?");
  EXPECT_EQ(avisos.mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(bdPlanos::DameInstancia()->NumeroHijos(), 2);
  // No answer is queued this time, and the recorder's default reply lets the deletion go ahead.
  f.gdPlanos->setCurrentCell(1, 0);
  f.btnEliminar->click();
  EXPECT_EQ(bdPlanos::DameInstancia()->NumeroHijos(), 1);
  EXPECT_EQ(bdPlanos::DameInstancia()->primerPlano, nullptr);
  // One call in all: the refused deletion must not announce anything.
  EXPECT_EQ(avisado, 1);
  EXPECT_EQ(f.gdPlanos->rowCount(), 2);
}

TEST_F(ListaPlanos, CargarEsLaCargaDeLaVista3D) {
  TforVentanaPlanos f;
  f.show();
  // Starts true so that the check below also fails if the callback is never run.
  bool visible = true;
  f.cargaPlano = [&] {
    visible = f.isVisible() && !f.isMinimized();
    plano("nuevo.bmp", 0);
  };
  f.btnCargar->click();
  EXPECT_FALSE(visible);
  EXPECT_FALSE(f.isVisible());
  f.show();
  EXPECT_EQ(f.gdPlanos->rowCount(), 2);  // shown again, the grid is refilled
}

}  // namespace

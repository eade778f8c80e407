// The special element reached as the program reaches it (run under an X server): the plan
// editor's "Contorno" > "Exterior" in the additional-capacities edition opens the
// exterior-wall dialog, whose "Definir" opens the special-walls form; accepting both
// leaves the wall's committed special wall, with its description shown on the way.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "../ui/ParedesPrueba.h"
#include "core/Directorios.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

using namespace paredes;

namespace {

// The special-walls list 3 and the program directory outlive a single test, so the list is emptied
// before and after each one. The directory is set before the base set-up runs, and the tear-down
// goes in the opposite order.
class EspecialDesdePlano : public ParedesTest {
 protected:
  void SetUp() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(std::string(SUITE_DATA_DIR) + "/");
    ParedesTest::SetUp();
    Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
    bdMEspeciales::DameLista(3)->Vacia();
  }
  void TearDown() override {
    bdMEspeciales::DameLista(3)->Vacia();
    ParedesTest::TearDown();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent by
  // hand to run the form's handler. A text missing from the combo gives index -1, which clears the
  // selection.
  static void elige(QComboBox* c, const char* texto) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(texto)));
    emit c->activated(c->currentIndex());
  }
  static TVentanaMurosEspecialesForm* formularioVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TVentanaMurosEspecialesForm*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
};

TEST_F(EspecialDesdePlano, ContornoExteriorDefinesAndCommitsASolarWall) {
  ParedExterior* m = pared();
  const std::string N = m->DameNombre();
  TforVentanaPoligono editor;
  editor.show();
  editor.FormActivate();
  editor.cbEspacio->setCurrentIndex(1);
  editor.cbEspacioChange();
  editor.xMetros = 5;
  editor.yMetros = 0;
  ASSERT_EQ(editor.LocalizaPuntoActual(), 3);
  std::string elegido, descripcion;
  bool especialVisto = false;
  // The callback is registered before the menu action is triggered and fills the captured locals
  // that the later checks read. An ASSERT in here leaves only the lambda, so especialVisto tells
  // the test body whether the form was reached.
  cuandoAparezca([&](QWidget* w) {
    auto* f = dynamic_cast<TforVentanaParedExterior*>(w);
    ASSERT_NE(f, nullptr);
    elige(f->cbTipoElemento, "Muro solar");
    f->btnDefinir->click();
    TVentanaMurosEspecialesForm* e = formularioVisible();
    ASSERT_NE(e, nullptr);
    especialVisto = true;
    guarda(e, "muros-especiales-desde-plano");
    e->rbOpaco->click();
    e->cbTipoVidrio->showPopup();
    e->cbTipoVidrio->hidePopup();
    elige(e->cbTipoVidrio, "C2");
    elige(e->cbColorHExt, "Negro");
    elige(e->cbColorHInt, "Negro");
    e->btnAcept->click();
    // Both texts are read after the inner form is accepted and before the outer dialog is, while
    // they are still on display.
    elegido = f->cbTipoElemento->currentText().toStdString();
    descripcion = f->HTMLInforme->toPlainText().toStdString();
    f->btnAceptar->click();
  });
  editor.Exterior1->trigger();
  EXPECT_TRUE(especialVisto);
  EXPECT_EQ(elegido.substr(0, N.size()), N);
  EXPECT_FALSE(descripcion.empty());
  ListaCadenas nombres;
  bdMEspeciales::DameLista(3)->LlenaListaHijos(nombres);
  // The comparison is with the whole list, so a special wall left by another test would fail it as
  // surely as a missing one.
  EXPECT_EQ(nombres, ListaCadenas{N + "111"});
  EXPECT_EQ(texto(m, "TipoElementoCA"), "Muro solar");
  auto* s = dynamic_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->BuscaPorNombre(N + "111"));
  ASSERT_NE(s, nullptr);
  EXPECT_GT(s->U_0, 0);
  EXPECT_TRUE(cambios());
  // The streamed text is evaluated only when the expectation fails, that is, when there is a first
  // message to index.
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].titulo << ": " << grabador.mensajes[0].texto;
}

}  // namespace

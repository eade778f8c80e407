// The special element of an exterior wall driven from the exterior-wall dialog in the
// additional-capacities edition: the page's kind list, "Definir" opening the special-walls
// form, its acceptance, the dialog's accept committing the special wall with its
// equivalent parameters and its description, and its cancel dropping the drafts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "ParedesPrueba.h"
#include "core/Directorios.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

using namespace paredes;

namespace {

class ParedExteriorEspecialTest : public ParedesTest {
 protected:
  void SetUp() override {
    // The installation as shipped, with its pictures of the special walls.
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
  static ListaCadenas especiales() {
    ListaCadenas n;
    bdMEspeciales::DameLista(3)->LlenaListaHijos(n);
    return n;
  }
  static void elige(QComboBox* c, const char* texto) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(texto)));
    emit c->activated(c->currentIndex());
  }
  // "Definir" for a kind, an opaque outer leaf of C2 in black, accepted.
  void define(VistaParedExterior& v, const char* tipo) {
    TforVentanaParedExterior& f = *v.DameFormulario();
    elige(f.cbTipoElemento, tipo);
    EXPECT_FALSE(f.btnAceptar->isEnabled()) << tipo;
    f.btnDefinir->click();
    EXPECT_FALSE(f.isEnabled());
    TVentanaMurosEspecialesForm& e = *v.FormularioMurosEspeciales();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle().toStdString(), tipo);
    e.rbOpaco->click();
    e.cbTipoVidrio->showPopup();  // the list of the leaf is filled as it opens
    e.cbTipoVidrio->hidePopup();
    elige(e.cbTipoVidrio, "C2");
    elige(e.cbColorHExt, "Negro");
    elige(e.cbColorHInt, "Negro");
    EXPECT_FALSE(e.imgMuros->pixmap()->isNull());
    e.btnAcept->click();
    for (const auto& m : grabador.mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(f.isEnabled());
  }
};

TEST_F(ParedExteriorEspecialTest, DefinedSpecialWallIsCommittedWithItsParameters) {
  ParedExterior* m = pared();
  const std::string N = m->DameNombre();
  VistaParedExterior v(m);
  v.CargaDatos();
  TforVentanaParedExterior& f = *v.DameFormulario();
  ASSERT_EQ(f.cbTipoElemento->count(), 5);
  define(v, "Muro Trombe");
  // Back on the page the draft is listed first, chosen and described.
  ASSERT_EQ(especiales().size(), 1u);
  EXPECT_EQ(f.cbTipoElemento->currentText().toStdString(), especiales()[0]);
  EXPECT_TRUE(f.btnAceptar->isEnabled());
  EXPECT_FALSE(f.HTMLInforme->toPlainText().isEmpty());
  f.btnAceptarClick();
  EXPECT_TRUE(grabador.mensajes.empty()) << grabador.mensajes[0].texto;
  EXPECT_EQ(especiales(), ListaCadenas{N + "111"});
  EXPECT_EQ(texto(m, "TipoElementoCA"), "Muro Trombe");
  auto* e = dynamic_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->BuscaPorNombre(N + "111"));
  ASSERT_NE(e, nullptr);
  EXPECT_GT(e->h_c, 0);  // the cavity step and the Trombe wall's equivalent parameters
  EXPECT_GT(e->U_0, 0);
  EXPECT_GT(e->U_cvTotal, 0);
  EXPECT_TRUE(cambios());

  // Opened again the committed special wall is first, and "Ninguno" removes it.
  VistaParedExterior otra(m);
  otra.CargaDatos();
  TforVentanaParedExterior& g = *otra.DameFormulario();
  EXPECT_EQ(g.cbTipoElemento->currentText().toStdString(), N + "111");
  elige(g.cbTipoElemento, "Ninguno");
  EXPECT_TRUE(g.btnAceptar->isEnabled());
  g.btnAceptarClick();
  EXPECT_TRUE(especiales().empty());
  EXPECT_EQ(texto(m, "TipoElementoCA"), "");
}

TEST_F(ParedExteriorEspecialTest, CancelDropsTheDraftsAndKeepsTheCommittedOne) {
  ParedExterior* m = pared();
  const std::string N = m->DameNombre();
  {
    VistaParedExterior v(m);
    v.CargaDatos();
    define(v, "Muro solar");
    v.DameFormulario()->btnAceptarClick();
  }
  ASSERT_EQ(especiales(), ListaCadenas{N + "111"});
  VistaParedExterior v(m);
  v.CargaDatos();
  define(v, "Muro solar");  // a second draft beside the committed one
  EXPECT_EQ(especiales().size(), 2u);
  v.DameFormulario()->btnCancelarClick();
  EXPECT_EQ(especiales(), ListaCadenas{N + "111"});
}

TEST_F(ParedExteriorEspecialTest, AWallWithOpeningsOffersOnlyFacadeAndGallery) {
  ParedExterior* m = pared(1);
  VistaParedExterior v(m);
  v.CargaDatos();
  TforVentanaParedExterior& f = *v.DameFormulario();
  ASSERT_EQ(f.cbTipoElemento->count(), 2);
  EXPECT_EQ(f.cbTipoElemento->itemText(0).toStdString(), "Fachada ventilada");
  EXPECT_EQ(f.cbTipoElemento->currentIndex(), -1);
  // Outside the additional-capacities edition the page is not loaded.
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  VistaParedExterior otra(m);
  otra.CargaDatos();
  EXPECT_EQ(otra.DameFormulario()->cbTipoElemento->count(), 0);
}

}  // namespace

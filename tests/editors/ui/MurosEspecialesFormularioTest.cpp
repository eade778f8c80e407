// The special-walls dialog driven through its view: what each kind shows when it opens,
// a stored special wall loaded back, the acceptance with its messages and drafts, the
// form's own switches, the pictures by kind and part, and the exterior-wall dialog
// enabled again when it closes. Screenshots of both sheets go to the build tree.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "FilaCierrePrueba.h"
#include "MurosEspecialesPrueba.h"

namespace {

using pruebame::u;
using pruebame::VistaPrueba;

// Three overloads give the shown text as UTF-8, so a line edit, a list's current entry and a label
// are compared the same way. An unselected list reads as an empty text.
std::string t(const QLineEdit* e) { return e->text().toStdString(); }
std::string t(const QComboBox* c) { return c->currentText().toStdString(); }
std::string t(const QLabel* l) { return l->text().toStdString(); }
// Asks for explicit hiding, which Qt reports even on a sheet that is not in front; a test of
// visibility would also fail for controls whose sheet or form is not shown.
bool oculto(const QWidget* w) { return w->isHidden(); }

// A small bitmap under that name in the library folder, one colour per name.
void dibujo(const std::string& dir, const std::string& nombre, QColor color) {
  QImage i(16, 16, QImage::Format_RGB32);
  i.fill(color);
  ASSERT_TRUE(i.save(QString::fromStdString(dir + "librerias/" + nombre), "BMP"));
}

// Reads the picture the label holds, not the screen. 0 stands for no picture and cannot be taken
// for a colour, as QColor::rgb() is opaque: red is 0xffff0000.
QRgb pixel(const QLabel* l) {
  if (!l->pixmap() || l->pixmap()->isNull()) return 0;
  return l->pixmap()->toImage().pixel(2, 2);
}

// Drives the path a user takes: the page's kind list, "Definir", the form's fields, then one of
// its accept or close buttons. Results are read from the widgets, from cajas and from list 3 of
// bdMEspeciales, where an accepted form leaves a draft. A single view serves a whole test, so the
// form's state carries over from one define() to the next.
class MurosEspecialesFormulario : public pruebame::EntornoMurosEspeciales {
 protected:
  void SetUp() override {
    EntornoMurosEspeciales::SetUp();
    espacio->PonPropiedad("Altura", "2.75");  // "AlturaEsp" 2.50
    muro();
  }
  // The page's kind list at a choice, then "Definir".
  VistaPrueba& define(const char* elegido) {
    VistaPrueba& v = vista ? *vista : crea();
    v.CargaPaginaCapacidad();
    QComboBox* c = v.Pagina().cbTipoElemento;
    // The text may be a kind or the name of a stored special wall. setCurrentIndex sends no
    // activated signal, which Qt keeps for a user's choice, so it is emitted by hand.
    c->setCurrentIndex(c->findText(QString::fromUtf8(elegido)));
    emit c->activated(c->currentIndex());
    v.Pagina().btnDefinir->click();
    return v;
  }
  // Chooses an entry as a user would, signal included. A text that is not in the list leaves it
  // without a selection, because findText returns -1.
  static void elige(QComboBox* c, const char* texto) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(texto)));
    emit c->activated(c->currentIndex());
  }
  void foto(QWidget& w, const std::string& nombre) {
    w.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + nombre + ".png"));
  }
};

TEST_F(MurosEspecialesFormulario, SolarWallOpensResetWithItsControls) {
  dibujo(dir_, "MuroSolar_Base.bmp", Qt::red);
  VistaPrueba& v = define("Muro solar");
  TVentanaMurosEspecialesForm& f = v.f();
  EXPECT_TRUE(f.isVisible());
  // The exterior-wall dialog stays disabled while this form is open; closing the form enables it
  // again.
  EXPECT_FALSE(v.dialogo.isEnabled());
  EXPECT_EQ(f.windowTitle().toStdString(), "Muro solar");
  EXPECT_EQ(f.PageControl1->currentWidget(), f.tsFachadaVentilada);
  EXPECT_TRUE(f.rbTransparente->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(f.lbVelocidad), static_cast<QWidget*>(f.edVelocidad),
                     static_cast<QWidget*>(f.lbPorcentaje), static_cast<QWidget*>(f.edPorcentaje),
                     static_cast<QWidget*>(f.rbCamCerrada), static_cast<QWidget*>(f.RadioButton1)})
    EXPECT_TRUE(oculto(w));
  EXPECT_EQ(t(f.edVelocidad), "0");
  EXPECT_EQ(t(f.edPorcentaje), "0");
  EXPECT_EQ(t(f.edEspesor), "0.05");
  EXPECT_EQ(t(f.edFS), "1.0");
  // Taken from the height set in SetUp: 2.75 for the space gives 2.50 here.
  EXPECT_EQ(t(f.edAltura), "2.50");
  EXPECT_EQ(f.Label1->y(), 45);
  EXPECT_EQ(f.edFS->y(), 45);
  EXPECT_EQ(f.cbColorHExt->count(), 23);
  EXPECT_EQ(pixel(f.imgMuros), QColor(Qt::red).rgb());
  EXPECT_FALSE(oculto(f.lbAvisoCapacidades));
  filacierre::Comprueba(f, f.btnAcept, f.btnCancel);
  foto(f, "muros-especiales-fachada");
}

// The kinds are opened one after another on the same form, so what one set-up leaves untouched is
// inherited by the next. The order of the steps matters: the dynamic wall must follow the
// ventilated facade.
TEST_F(MurosEspecialesFormulario, KindSetUpsAndWhatTheyLeave) {
  VistaPrueba& v = define("Fachada ventilada");
  TVentanaMurosEspecialesForm& f = v.f();
  EXPECT_TRUE(f.rbOpaco->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(f.rbOpaco), static_cast<QWidget*>(f.rbTransparente),
                     static_cast<QWidget*>(f.GroupBox4), static_cast<QWidget*>(f.GroupBox1)})
    EXPECT_TRUE(oculto(w));
  EXPECT_EQ(t(f.cbColorHInt), "Negro");
  // The preset does not come from the colour shown: "Negro" has 0.95 in the colour table.
  EXPECT_EQ(t(f.edALPHAint), "0.8");
  EXPECT_EQ(t(f.edVelocidad), "0.1");
  EXPECT_TRUE(f.imgMuros->pixmap() == nullptr || f.imgMuros->pixmap()->isNull());  // not installed
  f.close();

  // The dynamic wall touches neither the leaf radios nor the two groups.
  MurosEspeciales* p = especial("P01_E01_PE001111", u("Parietodinámico"));
  p->PonPropiedad("AlturaEsp", "2.5");
  define("P01_E01_PE001111");
  EXPECT_EQ(f.windowTitle().toStdString(), "Parietodinámico");
  EXPECT_TRUE(oculto(f.GroupBox4));
  EXPECT_TRUE(oculto(f.GroupBox1));
  EXPECT_TRUE(oculto(f.rbOpaco));
  for (QWidget* w : {static_cast<QWidget*>(f.rbCamAbierta), static_cast<QWidget*>(f.RadioButton1),
                     static_cast<QWidget*>(f.edVelocidad), static_cast<QWidget*>(f.edPorcentaje)})
    EXPECT_FALSE(oculto(w));
  EXPECT_EQ(f.edFS->y(), 64);
  f.close();

  // The Trombe wall shows the velocity only under mechanical drive.
  bdMEspeciales::DameLista(3)->Vacia();
  define("Muro Trombe");
  EXPECT_FALSE(oculto(f.edVelocidad));
  // Leaves the velocity hidden when the form closes, so the next opening has something to reset.
  f.RadioButton1->click();
  f.close();
  define("Muro Trombe");
  EXPECT_TRUE(f.RadioButton2->isChecked());  // the reset checks it again
  EXPECT_FALSE(oculto(f.edVelocidad));
}

TEST_F(MurosEspecialesFormulario, GalleryOpensOnItsSheetWithTheProjectLists) {
  abertura("H2", 2.0, 0.6, 3.0, 10);
  cerramiento("C9", {"M1"});
  VistaPrueba& v = define("Galería acristalada");
  TVentanaMurosEspecialesForm& f = v.f();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.tsInvernadero);
  EXPECT_EQ(f.cbSuelo->count(), 2);
  EXPECT_EQ(f.cbOpacoExt->itemText(1).toStdString(), "C9");
  EXPECT_EQ(f.cbTransparente->count(), 2);
  EXPECT_EQ(f.cbColorIntGal->count(), 23);
  EXPECT_FALSE(oculto(f.GroupBox4));  // no facade control is hidden
  // Where the gallery is defined the user reads that the calculation does not apply it.
  EXPECT_FALSE(oculto(f.lbAvisoCapacidadesGaleria));
  EXPECT_NE(t(f.lbAvisoCapacidadesGaleria).find("el motor de cálculo no las aplica"), std::string::npos);
  filacierre::Comprueba(f, f.Button1, f.Button15);
  foto(f, "muros-especiales-galeria");
}

// Two special walls belong to the same wall and the one created later is loaded. Loading fills the
// fields from the stored properties, except the outer leaf's values, which are worked out again
// from its opening.
TEST_F(MurosEspecialesFormulario, StoredSpecialWallIsLoadedBack) {
  cerramiento("C9", {"M1"});
  MurosEspeciales* viejo = especial("P01_E01_PE001004", "Muro Trombe");
  viejo->PonPropiedad("AlturaEsp", "2.5");
  MurosEspeciales* e = especial("P01_E01_PE001111", "Muro Trombe");  // later: the one loaded
  e->PonPropiedad("AlturaEsp", "2.5");
  e->PonPropiedad("Altura", "2.2");
  e->PonPropiedad("Espesor", "0.08");
  e->PonPropiedad("ConstrucciónExt", "H1");
  e->PonPropiedad("colorExt", u("Marrón Oscuro"));
  e->PonPropiedad("colorInt", "Negro");
  e->PonPropiedad("ALPHAInt", "0.9");
  e->PonPropiedad("g", "0.55");
  // The three flags come back as radios: rbCamAbierta, RadioButton1 and rbTransparente.
  e->PonPropiedad("Camara", true);
  e->PonPropiedad("Conveccion", true);
  e->PonPropiedad("Transparente", true);
  // With this kind on the wall, the page comes up with the stored special wall selected.
  pared->PonPropiedad("TipoElementoCA", "Muro Trombe");
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  ASSERT_EQ(t(v.Pagina().cbTipoElemento), "P01_E01_PE001111");
  v.Pagina().btnDefinir->click();
  TVentanaMurosEspecialesForm& f = v.f();
  EXPECT_EQ(t(f.edAltura), "2.20");
  // The stored thickness is shown with three decimals; the preset of a new one is the plain text
  // "0.05".
  EXPECT_EQ(t(f.edEspesor), "0.080");
  EXPECT_EQ(f.edEspesor->palette().color(QPalette::Text), QColor(0, 0, 0));  // typed
  EXPECT_TRUE(f.rbCamAbierta->isChecked());
  EXPECT_TRUE(f.RadioButton1->isChecked());
  EXPECT_TRUE(f.rbTransparente->isChecked());
  EXPECT_EQ(t(f.cbTipoVidrio), "H1");
  EXPECT_EQ(t(f.edU), "3.78");     // the leaf shown from its opening
  // The opening's 0.8 x 0.75 is shown, not the 0.55 stored above.
  EXPECT_EQ(t(f.edALPHAg), "0.60");
  EXPECT_EQ(t(f.cbColorHExt), "Marrón Oscuro");
  EXPECT_EQ(t(f.cbColorHInt), "Negro");
  // The stored absorptance is kept, although "Negro" alone would give 0.95.
  EXPECT_EQ(t(f.edALPHAint), "0.900");
  EXPECT_EQ(e->AlturaEsp, 2.5f);
  f.close();

  // A stored gallery keeps a list unselected when its value is not in the project.
  bdMEspeciales::DameLista(3)->Vacia();
  MurosEspeciales* g = especial("P01_E01_PE001111", u("Galería acristalada"));
  g->PonPropiedad("AlturaEsp", "2.5");
  g->PonPropiedad("Suelo", "C9");
  g->PonPropiedad("Techo", "Perdido");
  g->PonPropiedad("X1", "1.5");
  g->PonPropiedad("LateralDerecho", false);
  g->PonPropiedad("LateralIzquierdo", true);
  pared->PonPropiedad("TipoElementoCA", u("Galería acristalada"));
  v.CargaPaginaCapacidad();
  v.Pagina().btnDefinir->click();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.tsInvernadero);
  EXPECT_EQ(t(f.cbSuelo), "C9");
  // Left at -1 rather than on the first entry: the lost construction must not be replaced without
  // a choice.
  EXPECT_EQ(f.cbTecho->currentIndex(), -1);
  EXPECT_EQ(t(f.edX1), "1.500");
  EXPECT_FALSE(f.ckExtIntDer->isChecked());
  EXPECT_TRUE(f.ckExtIntIzq->isChecked());
}

// Accepting goes through a draft: the form's values go to a new special wall whose name belongs to
// the exterior wall, the form closes and the page reloads. ConfirmaMuroEspecial then gives it the
// final name P01_E01_PE001111.
TEST_F(MurosEspecialesFormulario, FacadeAcceptWritesANewDraftAndCloses) {
  VistaPrueba& v = define("Muro Trombe");
  TVentanaMurosEspecialesForm& f = v.f();
  // The list of openings is filled when its popup opens, so without a popup it is filled directly.
  v.RellenaComboHuecos();
  elige(f.cbTipoVidrio, "H1");
  elige(f.cbColorHInt, "Negro");
  f.edAltura->setText("4");  // above the space's height: taken as the space's, silently
  // Counted before the click: closing the form must reload the dialog once.
  const int recargas = v.recargas;
  f.btnAcept->click();
  EXPECT_TRUE(cajas.mensajes.empty()) << ::testing::PrintToString(textos());
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(v.dialogo.isEnabled());
  EXPECT_EQ(v.recargas, recargas + 1);
  ASSERT_EQ(especiales().size(), 1u);
  auto* e = static_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->DameHijo(0));
  EXPECT_TRUE(VistaMurosEspeciales::Pertenece(e->nombre, "P01_E01_PE001"));
  EXPECT_EQ(e->tipoElementoCA, "Muro Trombe");
  EXPECT_FLOAT_EQ(e->altura, 2.5f);
  EXPECT_FLOAT_EQ(e->anchura, 5);
  EXPECT_FLOAT_EQ(e->Ancho, 5);
  EXPECT_FLOAT_EQ(e->azimuth, 180);
  EXPECT_EQ(e->construccionExt, "H1");
  // The inner construction and its transmittance are the exterior wall's own; the outer leaf's
  // values come from H1.
  EXPECT_EQ(e->construccionInt, "C1");
  EXPECT_FLOAT_EQ(e->Uee, 3.78f);
  EXPECT_FLOAT_EQ(e->g, 0.6f);
  EXPECT_FLOAT_EQ(e->ALPHAInt, 0.95f);
  EXPECT_FLOAT_EQ(e->U, 3.70f);
  // One layer, 0.1 m of k 1.0: the effusivity of that layer alone.
  EXPECT_NEAR(e->Efusividad, std::sqrt(1.0 * 2000 * 1000), 1e-2);
  // The flags follow the radios as the form opened: glazed leaf, and RadioButton2 for the drive.
  EXPECT_TRUE(e->transparente);
  EXPECT_FALSE(e->camara);
  EXPECT_FALSE(e->conveccion);
  // The new draft is listed first on the page; accepting the dialog commits it.
  EXPECT_EQ(t(v.Pagina().cbTipoElemento), e->nombre);
  v.ConfirmaMuroEspecial();
  EXPECT_EQ(especiales(), ListaCadenas{"P01_E01_PE001111"});
}

// Two messages in a fixed order: first the refusal with the value and its range, then the general
// warning. The form stays open showing the value kept by the special wall, not the 0.2 typed.
TEST_F(MurosEspecialesFormulario, RejectedValueWarnsAndShowsTheDefaults) {
  VistaPrueba& v = define("Muro solar");
  TVentanaMurosEspecialesForm& f = v.f();
  v.RellenaComboHuecos();
  elige(f.cbTipoVidrio, "H1");
  f.edEspesor->setText("0.2");
  f.btnAcept->click();
  ASSERT_EQ(cajas.mensajes.size(), 2u) << ::testing::PrintToString(textos());
  EXPECT_EQ(cajas.mensajes[0].titulo, "Error");
  // The refusal names its field and its range.
  EXPECT_EQ(cajas.mensajes[0].texto, "Espesor de la cámara: 0.200000 > 0.100000 (máximo), fuera de su rango (0.005 a "
                                     "0.1); se toma el valor por defecto.");
  EXPECT_EQ(textos()[1], "Atención: Los datos introducidos se han realizado de forma incorrecta, se colocarán por "
                         "defecto, por favor revíselos.");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(t(f.edEspesor), "0.050");  // the default the special wall took
  EXPECT_TRUE(especiales().empty());   // the draft is dropped
}

// cbTecho is the one list left out, so the refusal must name the roof and come before a draft is
// written.
TEST_F(MurosEspecialesFormulario, GalleryAcceptNeedsEveryList) {
  VistaPrueba& v = define("Galería acristalada");
  TVentanaMurosEspecialesForm& f = v.f();
  for (QComboBox* c : {static_cast<QComboBox*>(f.cbTransparente), static_cast<QComboBox*>(f.cbSuelo),
                       static_cast<QComboBox*>(f.cbOpacoExt), static_cast<QComboBox*>(f.cbColorOpacoExt),
                       static_cast<QComboBox*>(f.cbColorTecho), static_cast<QComboBox*>(f.cbColorSuelo),
                       static_cast<QComboBox*>(f.cbColorIntGal)})
    c->setCurrentIndex(0);
  f.edX1->setText("1.0");
  f.Button1->click();
  EXPECT_EQ(textos(), std::vector<std::string>{"Atención: No se acepta el muro especial: falta la construcción del "
                                               "techo de la envuelta exterior. Elíjalo en su lista."});
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(especiales().empty());
  EXPECT_EQ(t(f.edX1), "1.0");  // nothing was written, nothing is shown back
  // With the roof chosen as well the gallery is accepted, its height the space's.
  cajas.limpia();
  f.cbTecho->setCurrentIndex(0);
  f.edX2->setText("0.5");
  f.edY1->setText("0.5");
  f.edY2->setText("1.5");
  f.edFSgaleria->setText("0.7");
  f.edUtranspGal->setText("3.78");
  f.edgTranspGal->setText("0.60");
  // The absorptances are typed directly, since choosing the colours by index sent no activated
  // signal.
  for (QLineEdit* e : {f.edALPHAOpacoExt, f.edALPHASuelo, f.edALPHATecho, f.edALPHAintGal}) e->setText("0.5");
  f.Button1->click();
  EXPECT_TRUE(cajas.mensajes.empty()) << ::testing::PrintToString(textos());
  ASSERT_EQ(especiales().size(), 1u);
  auto* e = static_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->DameHijo(0));
  EXPECT_FLOAT_EQ(e->altura, 2.5f);
  EXPECT_EQ(e->construccionInt, "C1");  // the opaque outer envelope chosen
  EXPECT_FLOAT_EQ(e->U, 3.70f);          // the inner leaf: the wall's own construction
  EXPECT_FLOAT_EQ(e->X1, 1.0f);
}

// A leaf left without its glazing or construction, or an opaque leaf without its colour,
// is refused naming the list: no default glazing or colour is put in its place.
TEST_F(MurosEspecialesFormulario, ALeafOrColourLeftUnchosenIsRefusedByName) {
  VistaPrueba& v = define("Muro solar");
  TVentanaMurosEspecialesForm& f = v.f();
  v.RellenaComboHuecos();
  // The list is filled and then unselected, so the refusal is about the choice and not about an
  // empty list.
  f.cbTipoVidrio->setCurrentIndex(-1);
  // The message names the list by what the leaf takes: glazing when glazed, a construction when
  // opaque.
  const std::string vidrio = f.rbTransparente->isChecked() ? "el vidrio" : "la construcción";
  f.btnAcept->click();
  EXPECT_EQ(textos(), std::vector<std::string>{"Atención: No se acepta el muro especial: falta " + vidrio +
                                               " de la hoja exterior. Elíjalo en su lista."});
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(especiales().empty());

  cajas.limpia();
  f.rbOpaco->click();
  // The list now has to offer closures instead of openings, so it is filled again before a choice
  // is made.
  v.RellenaComboHuecos();
  ASSERT_GT(f.cbTipoVidrio->count(), 0);
  f.cbTipoVidrio->setCurrentIndex(0);
  f.cbColorHExt->setCurrentIndex(-1);
  f.btnAcept->click();
  ASSERT_FALSE(textos().empty());
  EXPECT_EQ(textos().back(), "Atención: No se acepta el muro especial: falta el color de la hoja exterior. Elíjalo en su lista.");
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(especiales().empty());
}

// The stored gallery carries the committed name. The rejected edit goes to a draft of its own, so
// dropping that draft must leave the committed one in place.
TEST_F(MurosEspecialesFormulario, RejectedGalleryKeepsTheCommittedSpecialWall) {
  MurosEspeciales* g = especial("P01_E01_PE001111", u("Galería acristalada"));
  g->PonPropiedad("AlturaEsp", "2.5");
  for (const char* c : {"Suelo", "Techo", "ConstrucciónInt"}) g->PonPropiedad(c, "C1");
  g->PonPropiedad("ConstrucciónExt", "H1");
  g->PonPropiedad("Uee", "3.78");
  for (const char* c : {"colorExt", "colorInt", "colorSuelo", "colorTecho"}) g->PonPropiedad(c, "Negro");
  pared->PonPropiedad("TipoElementoCA", u("Galería acristalada"));
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  v.Pagina().btnDefinir->click();
  TVentanaMurosEspecialesForm& f = v.f();
  ASSERT_EQ(t(f.cbTecho), "C1");
  f.edX1->setText("1.0");
  f.edX2->setText("2.0");  // deeper roof than floor: refused, X1 taken
  f.Button1->click();
  ASSERT_EQ(cajas.mensajes.size(), 2u) << ::testing::PrintToString(textos());
  // rfind from position 0 tests the start of the text alone; the limit quoted, 1.0, is the value
  // just typed in edX1.
  EXPECT_EQ(cajas.mensajes[0].texto.rfind("X2: 2.000000 > 1.000000 (máximo)", 0), 0u) << cajas.mensajes[0].texto;
  EXPECT_EQ(textos()[1], "Atención: Los datos introducidos se han realizado de forma incorrecta, se colocarán por "
                         "defecto, por favor revíselo.");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(t(f.edX2), "1.000");
  EXPECT_EQ(t(f.edX1), "1.000");
  EXPECT_EQ(especiales(), ListaCadenas{"P01_E01_PE001111"});
}

// The gallery's floor, roof and opaque front each offer the closures of their kind (and
// those of no known group); a stored gallery keeps the constructions it holds, even one
// of another kind, when the form is accepted without an edit.
TEST_F(MurosEspecialesFormulario, GalleryListsOfferTheirKindsAndKeepWhatIsStored) {
  const std::pair<const char*, const char*> grupos[] = {{"F1", "Fachadas"}, {"K1", "Cubiertas"}, {"S1", "Suelos"},
                                                        {"J1", "Forjados"}, {"P1", "Particiones"}};
  // C1 carries no group, so it turns up in the three lists; J1 is offered for both floor and roof.
  for (const auto& [nombre, grupo] : grupos) cerramiento(nombre, {"M1"})->PonPropiedad("Grupo", std::string(grupo));
  MurosEspeciales* g = especial("P01_E01_PE001111", u("Galería acristalada"));
  const std::pair<const char*, const char*> guardado[] = {
      {"AlturaEsp", "2.5"}, {"Suelo", "P1"},  {"Techo", "K1"},   {"ConstrucciónInt", "F1"}, {"ConstrucciónExt", "H1"},
      {"Uee", "3.78"},      {"g", "0.60"},    {"X1", "1.0"},     {"X2", "0.5"},             {"Y1", "0.5"},
      {"Y2", "1.5"},        {"FS", "0.7"},    {"ALPHAExt", "0.5"}, {"ALPHASuelo", "0.5"},   {"ALPHATecho", "0.5"},
      {"ALPHAInt", "0.5"}};
  for (const auto& [clave, valor] : guardado) g->PonPropiedad(clave, std::string(valor));
  for (const char* c : {"colorExt", "colorInt", "colorSuelo", "colorTecho"}) g->PonPropiedad(c, "Negro");
  pared->PonPropiedad("TipoElementoCA", u("Galería acristalada"));
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  v.dialogo.show();
  QTest::mouseClick(v.Pagina().btnDefinir, Qt::LeftButton);
  TVentanaMurosEspecialesForm& f = v.f();
  ASSERT_TRUE(f.isVisible());
  auto elementos = [](const QComboBox* c) {
    std::vector<std::string> n;
    for (int i = 0; i < c->count(); ++i) n.push_back(c->itemText(i).toStdString());
    return n;
  };
  using Nombres = std::vector<std::string>;
  EXPECT_EQ(elementos(f.cbSuelo), (Nombres{"C1", "S1", "J1", "P1"}));  // the partition only as stored
  EXPECT_EQ(elementos(f.cbTecho), (Nombres{"C1", "K1", "J1"}));
  EXPECT_EQ(elementos(f.cbOpacoExt), (Nombres{"C1", "F1"}));
  EXPECT_EQ(t(f.cbSuelo), "P1");
  EXPECT_EQ(t(f.cbTecho), "K1");
  EXPECT_EQ(t(f.cbOpacoExt), "F1");

  QTest::mouseClick(f.Button1, Qt::LeftButton);
  EXPECT_TRUE(cajas.mensajes.empty()) << ::testing::PrintToString(textos());
  EXPECT_FALSE(f.isVisible());
  const ListaCadenas nombres = especiales();
  // The committed gallery and the draft just written, listed after it.
  ASSERT_EQ(nombres.size(), 2u);
  auto* escrito = static_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->BuscaPorNombre(nombres[1]));
  for (const char* clave : {"Suelo", "techo", "ConstrucciónInt", "ConstrucciónExt"}) {
    std::string antes, ahora;
    // The written draft is compared with the stored gallery property by property, so an accept
    // without edits has to reproduce the four constructions.
    g->DamePropiedad(clave, antes);
    escrito->DamePropiedad(clave, ahora);
    EXPECT_EQ(ahora, antes) << clave;
  }

  // A gallery defined anew offers the same lists, with no partition under its floor.
  bdMEspeciales::DameLista(3)->Vacia();
  // Clearing the wall's kind along with the list makes the next opening a new definition rather
  // than a reload.
  pared->PonPropiedad("TipoElementoCA", "");
  define("Galería acristalada");
  EXPECT_EQ(elementos(f.cbSuelo), (Nombres{"C1", "S1", "J1"}));
  EXPECT_EQ(f.cbSuelo->currentIndex(), -1);
}

// AceptarMuroEspecial is called directly for its result. Two separate causes are tried: a height
// out of range, then a wall whose construction is not in the project.
TEST_F(MurosEspecialesFormulario, TallSpaceAndMissingConstructionFailTheAccept) {
  espacio->PonPropiedad("Altura", "12");  // "AlturaEsp" above its 10 m range
  VistaPrueba& v = define("Muro solar");
  EXPECT_FALSE(v.AceptarMuroEspecial());
  ASSERT_FALSE(cajas.mensajes.empty());
  EXPECT_EQ(cajas.mensajes[0].titulo, "Error");
  cajas.limpia();
  // Back to a valid height, so that the second failure can come only from the construction.
  espacio->PonPropiedad("Altura", "2.75");
  pared->PonPropiedad("Construcción", "Perdida");
  EXPECT_FALSE(v.AceptarMuroEspecial());
  EXPECT_NE(textos().back().find("\"Perdida\""), std::string::npos) << textos().back();
}

// Effusivities are summed layer by layer from the first one. "Tres" counts A, B and C, since the
// depth is still 0.04 m after B and reaches 0.06 m with C: 1414.21 + 1039.23 + 692.82 = 3146.26.
// "Aislado" counts its insulating first layer, sqrt(1680) = 40.99, and stops at 0.04 m, before A.
TEST_F(MurosEspecialesFormulario, EffusivityStopsAtAnInsulatingLayerOrFiveCentimetres) {
  material("A", 0.02, 1.0, 2000, 1000);
  material("B", 0.02, 0.8, 1500, 900);
  material("C", 0.02, 0.5, 1200, 800);
  material("Aislante", 0.04, 0.04, 30, 1400);
  cerramiento("Tres", {"A", "B", "C", "Aislante"});
  cerramiento("Aislado", {"Aislante", "A"});
  const double tres = std::sqrt(1.0 * 2000 * 1000) + std::sqrt(0.8 * 1500 * 900) + std::sqrt(0.5 * 1200 * 800);
  for (const auto& [construccion, esperada] :
       {std::pair<const char*, double>{"Tres", tres}, {"Aislado", std::sqrt(0.04 * 30 * 1400)}}) {
    pared->PonPropiedad("Construcción", construccion);
    VistaPrueba& v = vista ? *vista : define("Muro solar");
    // The previous accept may have closed the form; it is then opened again for the next
    // construction.
    if (!v.f().isVisible()) define("Muro solar");
    v.AceptarMuroEspecial();
    // The last special wall in the list is the one this pass has just written.
    auto* e = static_cast<MurosEspeciales*>(
        bdMEspeciales::DameLista(3)->DameHijo(bdMEspeciales::DameLista(3)->NumeroHijos() - 1));
    EXPECT_NEAR(e->Efusividad, esperada, 1e-2) << construccion;
  }
}

// Follows the switches in sequence on one open form; later checks rely on the state left by the
// earlier clicks.
TEST_F(MurosEspecialesFormulario, FormSwitches) {
  VistaPrueba& v = define("Muro Trombe");
  TVentanaMurosEspecialesForm& f = v.f();
  // Opened glazed, the outer leaf shows its solar factor; no colour can replace it.
  ASSERT_TRUE(f.rbTransparente->isChecked());
  EXPECT_TRUE(oculto(f.cbColorHExt));
  EXPECT_FALSE(oculto(f.lbg));
  f.edALPHAg->setText("0.46");
  elige(f.cbColorHExt, "Negro");
  EXPECT_EQ(t(f.edALPHAg), "0.46");
  // The two drives preset different velocities, 0.1 and 0.2, and the first also hides the field.
  f.RadioButton1->click();
  EXPECT_EQ(t(f.edVelocidad), "0.1");
  EXPECT_TRUE(oculto(f.edVelocidad));
  EXPECT_TRUE(oculto(f.lbVelocidad));
  f.RadioButton2->click();
  EXPECT_EQ(t(f.edVelocidad), "0.2");
  EXPECT_FALSE(oculto(f.edVelocidad));

  v.RellenaComboHuecos();
  elige(f.cbTipoVidrio, "H1");
  EXPECT_EQ(t(f.edU), "3.78");
  // Already checked, but Qt sends clicked all the same, and the handler clears the choice and both
  // values again.
  f.rbTransparente->click();
  EXPECT_EQ(f.cbTipoVidrio->currentIndex(), -1);
  EXPECT_EQ(t(f.edU), "");
  EXPECT_EQ(t(f.edALPHAg), "");
  EXPECT_FALSE(oculto(f.lbg));
  EXPECT_TRUE(oculto(f.lbALPHA));
  EXPECT_TRUE(oculto(f.cbColorHExt));
  f.rbOpaco->click();
  EXPECT_TRUE(oculto(f.lbg));
  EXPECT_FALSE(oculto(f.cbColorHExt));
  // The opaque leaf lists the closures; a colour gives its absorptance, none gives "0".
  f.cbTipoVidrio->showPopup();
  f.cbTipoVidrio->hidePopup();
  EXPECT_EQ(f.cbTipoVidrio->itemText(0).toStdString(), "C1");
  elige(f.cbColorHExt, "Negro");
  EXPECT_EQ(t(f.edALPHAg), "0.95");
  f.cbColorHExt->setCurrentIndex(-1);
  // Called directly, because setCurrentIndex(-1) sends no activated signal.
  f.cargaColoresExt();
  EXPECT_EQ(t(f.edALPHAg), "0");
  EXPECT_FALSE(f.edALPHAint->isEnabled());
  elige(f.cbColorHInt, "Amarillo Claro");
  EXPECT_EQ(t(f.edALPHAint), "0.30");
  EXPECT_TRUE(f.edALPHAint->isEnabled());
  // The colour names are held in Windows-1252 and converted before they reach Qt. The list is
  // filled by hand, as this form was opened on the facade sheet.
  for (const std::string& c : VistaMurosEspeciales::Colores()) f.cbColorTecho->addItem(QString::fromStdString(texto1252::aUtf8(c)));
  elige(f.cbColorTecho, "Negro");
  EXPECT_EQ(t(f.edALPHATecho), "0.95");
  f.ckExtIntDer->click();
  f.ckExtIntIzq->click();
  EXPECT_EQ(f.ckExtIntDer->text().toStdString(), "No");
  EXPECT_EQ(f.ckExtIntIzq->text().toStdString(), "No");
  f.ckExtIntIzq->click();
  EXPECT_EQ(f.ckExtIntIzq->text().toStdString(), "Sí");
}

// The window title gives the kind and the field gives the part, which together make the file name:
// edEspesor under "Muro Trombe" loads Trombe_e.bmp. Facade pictures go to imgMuros and the
// gallery's to Image5.
TEST_F(MurosEspecialesFormulario, PicturesByKindAndPart) {
  dibujo(dir_, "Trombe_e.bmp", Qt::blue);
  dibujo(dir_, "Invernadero_X1.bmp", Qt::green);
  dibujo(dir_, "Invernadero_techo.bmp", Qt::yellow);
  VistaPrueba& v = define("Muro Trombe");
  TVentanaMurosEspecialesForm& f = v.f();
  QTest::mouseClick(f.edEspesor, Qt::LeftButton);
  EXPECT_EQ(pixel(f.imgMuros), QColor(Qt::blue).rgb());
  // A part without its picture is said and leaves the picture as it was.
  QTest::mouseClick(f.edVelocidad, Qt::LeftButton);
  EXPECT_EQ(pixel(f.imgMuros), QColor(Qt::blue).rgb());
  // The one message is about the part: opening the form without Trombe_Base.bmp added none.
  EXPECT_EQ(textos(), std::vector<std::string>{"Error: No se puede cargar la imagen Trombe_V.bmp."});
  f.close();
  cajas.limpia();
  define("Galería acristalada");
  QTest::mouseClick(f.edX1, Qt::LeftButton);
  EXPECT_EQ(pixel(f.Image5), QColor(Qt::green).rgb());
  f.cbTechoClick();
  EXPECT_EQ(pixel(f.Image5), QColor(Qt::yellow).rgb());
  EXPECT_NE(pixel(f.imgMuros), QColor(Qt::green).rgb());
  // Only the five kinds have pictures: another caption shows nothing and says nothing.
  f.setWindowTitle("Invernadero");
  QTest::mouseClick(f.edX2, Qt::LeftButton);
  EXPECT_EQ(pixel(f.Image5), QColor(Qt::yellow).rgb());
  f.setWindowTitle("../../secreto");
  // A title that matches none of the kinds must not lead to a load attempt, which would leave a
  // message.
  v.CargaImagenTipo("X1");
  EXPECT_TRUE(cajas.mensajes.empty());
}

TEST_F(MurosEspecialesFormulario, EveryPictureTheDialogAsksForIsInstalled) {
  // Looks in the suite's data folder, not in the test's own folder with its painted bitmaps.
  const std::string carpeta = std::string(SUITE_DATA_DIR) + "/librerias/";
  std::vector<std::string> faltan;
  for (const char* prefijo : {"MuroSolar_", "FV_", "Trombe_", "Parieto_"})
    for (const char* codigo : {"Base", "EE", "EI", "H", "e", "V"})
      faltan.push_back(std::string(prefijo) + codigo + ".bmp");
  for (const char* codigo :
       {"base", "base_suelo", "muro_exterior", "techo", "acristalamiento", "X1", "X2", "Y1", "Y2"})
    faltan.push_back(std::string("Invernadero_") + codigo + ".bmp");
  // Names whose picture loads are struck out, so a failure prints just the remaining ones out of
  // the 33.
  std::erase_if(faltan, [&](const std::string& f) {
    QPixmap p;
    return p.load(QString::fromStdString(carpeta + f)) && p.width() > 0;
  });
  EXPECT_TRUE(faltan.empty()) << ::testing::PrintToString(faltan);
}

TEST_F(MurosEspecialesFormulario, ClosingEnablesAndReloadsTheExteriorWallDialog) {
  VistaPrueba& v = define("Muro solar");
  // Without this, the enabled check after closing would prove nothing.
  ASSERT_FALSE(v.dialogo.isEnabled());
  const int recargas = v.recargas;
  v.f().btnCancel->click();
  EXPECT_FALSE(v.f().isVisible());
  EXPECT_TRUE(v.dialogo.isEnabled());
  EXPECT_EQ(v.recargas, recargas + 1);
  EXPECT_TRUE(especiales().empty());
  // The title-bar close does the same.
  define("Muro solar");
  v.f().close();
  EXPECT_TRUE(v.dialogo.isEnabled());
  // Counted from the first opening: one reload per close, none added by define().
  EXPECT_EQ(v.recargas, recargas + 2);
}

}  // namespace

// The exterior-wall and interior-wall dialogs on the real model, driven through their
// widgets without showing the exterior wall's 3D preview: the openings grid and what it
// does to the wall's windows, accept and cancel, the edition table, the airflow openings
// of both walls, and where the preview's camera looks from.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include "ParedesPrueba.h"
#include "editors/ui/CamaraVistaPrevia.h"
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/TforVentanaParedInterior.h"
#include "editors/ui/TforVentanaVentana.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaParedInterior.h"
#include "model/Coordenadas.h"
#include "model/ui/vistas/UtilVistas.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

using namespace paredes;

namespace {

// A test builds its wall first, opens the view on it and then drives the form's widgets. The view
// works on that same wall, so the tests can read the effect of a click straight from the model.
class ParedExteriorTest : public ParedesTest {
 protected:
  // The view on the wall, loaded as Mostrar loads it.
  std::unique_ptr<VistaParedExterior> abre(ParedExterior* m) {
    auto v = std::make_unique<VistaParedExterior>(m);
    v->CargaDatos();
    return v;
  }
  // Fills the entry fields only; nothing reaches the grid or the wall until btnAnadir or
  // btnCambiar is clicked. A type that is not in the list leaves it at -1.
  static void escribe(TforVentanaParedExterior& f, const char* tipo, const char* x, const char* y, const char* alto,
                      const char* ancho, const char* retranqueo) {
    f.cbHuecos->setCurrentIndex(f.cbHuecos->findText(tipo));
    f.edX->setText(x);
    f.edY->setText(y);
    f.edAlto->setText(alto);
    f.edAncho->setText(ancho);
    f.edRetran->setText(retranqueo);
  }
  // Row 0 holds the headers, so opening n is in row n.
  static void selecciona(TforVentanaParedExterior& f, int fila) { f.sgHuecos->setCurrentCell(fila, 1); }
  // Flattened to floats so that two snapshots can be compared with ==; the comparison is exact,
  // which suits a geometry that must come back unchanged.
  static std::vector<float> puntos(Ventana* v) {
    std::vector<float> xyz;
    for (const Punto3D& p : v->coordenadas->DamePuntos()) xyz.insert(xyz.end(), {p.x, p.y, p.z});
    return xyz;
  }
  // The dialog is not shown here (its preview needs a display): its result tells whether
  // a button closed it.
  static constexpr int kAbierto = -1;
};

// ---------------------------------------------------------------- loading

TEST_F(ParedExteriorTest, LoadsTheConstructionTheGridAndTheHeaders) {
  ParedExterior* m = pared(2);
  // pared() gives the wall C1, the first item. C2 shows that the selection comes from the wall and
  // is not the list's default.
  m->PonPropiedad("Construcción", std::string("C2"));
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  EXPECT_EQ(f.windowTitle(), "Pared exterior");
  EXPECT_EQ(f.cbCerramiento->count(), 2);
  EXPECT_EQ(f.cbCerramiento->currentText(), "C2");
  EXPECT_EQ(vistas::DameColorTexto(f.cbCerramiento), QColor(0, 0, 0)) << "typed";
  EXPECT_EQ(f.cbTipoParamento->count(), 3);
  // isHidden tells whether the widget itself was hidden. isVisible would be false for all of them
  // here, as the dialog is not shown.
  EXPECT_TRUE(f.cbTipoParamento->isHidden());
  EXPECT_EQ(f.cbHuecos->currentText(), "H1");
  // One header row and fifty openings.
  EXPECT_EQ(f.sgHuecos->rowCount(), 51);
  const std::vector<std::string> cabecera{"", "Hueco", "X (m)", "Y (m)", "Alto", "Ancho", "Retranqueo"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(celda(f.sgHuecos, 0, c), cabecera[c]);
  EXPECT_EQ(f.sgHuecos->item(0, 3)->textAlignment(), int(Qt::AlignCenter));
  // The second window has x = 1 + 3 * (2 - 1) = 4, shown with two decimals.
  const std::vector<std::string> fila2{"2", "H1", "4.00", "1.00", "1.20", "1.00", "0.00"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(celda(f.sgHuecos, 2, c), fila2[c]) << c;
  // The alignment value also carries vertical bits, so the mask keeps only the horizontal part.
  EXPECT_EQ(f.sgHuecos->item(2, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
  EXPECT_EQ(f.sgHuecos->item(2, 2)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
  // Rows are numbered only as far as there are openings.
  EXPECT_EQ(celda(f.sgHuecos, 3, 0), "");
  EXPECT_EQ(v->DameNumeroHuecos(), 2);

  // Selecting a row copies it into the fields; an opening type the catalogue lacks
  // leaves the type list without a choice.
  selecciona(f, 2);
  EXPECT_EQ(f.edX->text(), "4.00");
  EXPECT_EQ(f.edAlto->text(), "1.20");
  EXPECT_EQ(f.cbHuecos->currentText(), "H1");
  m->BuscaPorNombre(m->DameNombre() + "_V1")->PonPropiedad("Hueco", std::string("Perdido"));
  // The property was changed in the model, so the grid must be loaded again before the row shows
  // it.
  v->CargaDatos();
  selecciona(f, 1);
  EXPECT_EQ(f.cbHuecos->currentIndex(), -1);

  // English texts.
  Idioma::DameInstancia()->PonIdioma(Idioma::Ingles);
  VistaParedExterior ingles(m);
  ingles.CargaDatos();
  EXPECT_EQ(ingles.DameFormulario()->windowTitle(), "Exterior wall");
  EXPECT_EQ(ingles.DameFormulario()->btnAnadir->text(), "Add Opening");
  EXPECT_EQ(celda(ingles.DameFormulario()->sgHuecos, 0, 1), "Opening");
}

// The list offers what an exterior wall is built of: no roof, floor or partition.
TEST_F(ParedExteriorTest, TheConstructionListOffersTheFacadeClosures) {
  // As created, both closures are offered, as the loading test shows. Their groups are what
  // separates them here.
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  lista->BuscaPorNombre("C1")->PonPropiedad("Grupo", std::string("Fachadas"));
  lista->BuscaPorNombre("C2")->PonPropiedad("Grupo", std::string("Cubiertas"));
  // A closure called P1, unrelated to the storey P1 of the fixture.
  lista->CreaHijoConNombre("P1", 12, false);
  lista->BuscaPorNombre("P1")->PonPropiedad("Grupo", std::string("Particiones"));
  ParedExterior* m = pared(0);
  m->PonPropiedad("Construcción", std::string("C1"));
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  ASSERT_EQ(f.cbCerramiento->count(), 1);
  EXPECT_EQ(f.cbCerramiento->itemText(0), "C1");
  // A party wall may also take a partition's build-up.
  m->PonPropiedad("TipoParamento", std::string("MEDIANERA"));
  // The list is filtered on loading, by the wall's type at that moment. C2, a roof, stays out, so
  // C1 and P1 remain.
  v->CargaDatos();
  ASSERT_EQ(f.cbCerramiento->count(), 2);
  EXPECT_EQ(f.cbCerramiento->itemText(1), "P1");
  // Aceptar returns false when nothing holds the dialog open; true would mean that it has to stay.
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(texto(m, "Construcción"), "C1") << "accepted without edits";
}

// One wall is opened under each edition in turn. The edition is set before the view is created,
// and each view is new, so no state passes from one case to the next through the form.
TEST_F(ParedExteriorTest, EditionTable) {
  // Visible and enabled are separate columns because they vary independently: Duskarel hides the
  // construction list but leaves it enabled, and CapacidadesAdicionales shows it disabled.
  struct Caso {
    unsigned char edicion;
    bool construccionVisible, construccionHabilitada, huecos, capacidad, ventilacion;
  } casos[] = {{Version::Duskarel, false, true, true, false, false},
               {Version::CapacidadesAdicionales, true, false, false, true, true},
               {Version::Brimsel, true, true, true, false, false},
               {Version::Tarvo, true, true, true, false, false}};
  ParedExterior* m = pared(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.edicion));
    Version::DameInstancia()->PonVersion(c.edicion);
    auto v = abre(m);
    auto& f = *v->DameFormulario();
    QTabWidget* p = f.PageControl1;
    EXPECT_EQ(!f.cbCerramiento->isHidden(), c.construccionVisible);
    EXPECT_EQ(!f.lbCerramiento->isHidden(), c.construccionVisible);
    EXPECT_EQ(f.cbCerramiento->isEnabled(), c.construccionHabilitada);
    EXPECT_TRUE(f.edtInclinacion->isHidden());
    EXPECT_EQ(p->isTabVisible(p->indexOf(f.tsHuecos)), c.huecos);
    EXPECT_EQ(p->isTabVisible(p->indexOf(f.tsCapacidad)), c.capacidad);
    EXPECT_EQ(p->isTabVisible(p->indexOf(f.tsVentilacion)), c.ventilacion);
    // The current page must be one that can be seen. This matters most where the openings page is
    // hidden.
    EXPECT_TRUE(p->isTabVisible(p->currentIndex()));
    // The grid is loaded even where its page is hidden.
    EXPECT_EQ(celda(f.sgHuecos, 1, 1), "H1");
    // Hiding a page is done on its tab; the grid itself must not be hidden as well.
    EXPECT_FALSE(f.sgHuecos->isHidden());
    if (c.capacidad) {
      EXPECT_EQ(p->tabText(p->indexOf(f.tsCapacidad)), "Capacidad adicional");
      // The two trailing spaces are part of the caption and of the comparison.
      EXPECT_EQ(p->tabText(p->indexOf(f.tsVentilacion)), QString::fromUtf8("Ventilación  "));
      // The page says what its elements change.
      EXPECT_TRUE(f.tsVentilacion->lbAvisoVentilacion->text().contains(QString::fromUtf8("no los aplica")));
      // No kind of special element has been chosen yet, so there is nothing to define.
      EXPECT_FALSE(f.btnDefinir->isEnabled());
    }
  }
}

// ---------------------------------------------------------------- accept

TEST_F(ParedExteriorTest, AcceptWritesTheConstructionMarksItUsedAndTheWallModified) {
  ParedExterior* m = pared();
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  f.cbCerramiento->setCurrentIndex(1);
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(texto(m, "Construcción"), "C2");
  EXPECT_TRUE(usado("C2"));
  bool modificado = false;
  m->DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);

  // A construction the catalogue lacks: nothing selected, nothing marked, the wall's kept.
  m->PonPropiedad("Construcción", std::string("Perdido"));
  // C2 is still marked from the first accept. Without clearing the marks, the last check on it
  // would fail whatever this accept did.
  bdCerramientos::DameLista(3)->LimpiaUtilizados();
  v->CargaDatos();
  // With no selection, accept has no name to write, and the wall keeps "Perdido" instead of being
  // left without a construction.
  EXPECT_EQ(f.cbCerramiento->currentIndex(), -1);
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(texto(m, "Construcción"), "Perdido");
  EXPECT_FALSE(usado("C1"));
  EXPECT_FALSE(usado("C2"));

  // Edition 7 cannot see the construction: accept writes back what was loaded.
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  m->PonPropiedad("Construcción", std::string("C1"));
  v->CargaDatos();
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(texto(m, "Construcción"), "C1");
}

TEST_F(ParedExteriorTest, ARejectedTiltKeepsTheDialogOpenAndAStaleRowDoesNot) {
  ParedExterior* m = pared(2);
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  // A new QDialog already has result 0, which equals Rejected. Starting from -1 tells "still open"
  // from "cancelled".
  f.setResult(kAbierto);
  f.edtInclinacion->setText("400");
  f.btnAceptar->click();
  EXPECT_EQ(f.result(), kAbierto);
  EXPECT_FALSE(cambios());
  // One rejected field gives exactly one message.
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("(máximo)"), std::string::npos);
  // The rejected text does not remain in the field: it shows the wall's value again, converted
  // here from the display format to the model's. The property keeps the rejected state as a trace.
  EXPECT_EQ(vistas::AModelo(f.edtInclinacion->text()), texto(m, "Inclinación")) << "reloaded";
  EXPECT_EQ(estado(m, "Inclinación"), estadovalor::kRechazado);

  // A window gone behind the dialog's back no longer holds it open.
  Ventana* segunda = dynamic_cast<Ventana*>(m->BuscaPorNombre(m->DameNombre() + "_V2"));
  // The wall's QuitaHijo only detaches the window, so the test deletes it, unlike the space's
  // QuitaHijo used in the lifecycle test. Row 2 of the grid still lists it.
  m->QuitaHijo(segunda);
  delete segunda;
  // The tilt needs no correction before this second click, because the rejection put the wall's
  // own value back in the field.
  f.btnAceptar->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(cambios());
}

// ---------------------------------------------------------------- openings

TEST_F(ParedExteriorTest, OpeningsLifecycleOnAcceptAndCancel) {
  // Both passes make the same three edits, a deletion, a change and an addition, and differ only
  // in the last click. What differs afterwards is therefore the work of accept or cancel.
  for (bool acepta : {true, false}) {
    SCOPED_TRACE(acepta ? "accept" : "cancel");
    while (espacio->NumeroHijos()) espacio->QuitaHijo(espacio->DameHijo(0));  // the space destroys them
    ParedExterior* m = pared(3);
    const std::string n = m->DameNombre();
    // The first window is not edited; it is the control that the other operations leave its data
    // alone.
    Ventana* intacta = dynamic_cast<Ventana*>(m->BuscaPorNombre(n + "_V1"));
    Ventana* cambiada = dynamic_cast<Ventana*>(m->BuscaPorNombre(n + "_V3"));
    // Taken before any edit, to prove later that cancel restores the geometry as well as the
    // properties.
    const std::vector<float> antes = puntos(cambiada);
    auto v = abre(m);
    auto& f = *v->DameFormulario();
    f.setResult(kAbierto);

    // Row 2 deleted: the third opening moves up, row 3 is emptied.
    selecciona(f, 2);
    f.btnEliminar->click();
    // Deletion acts on the wall immediately, without waiting for accept.
    EXPECT_EQ(m->BuscaPorNombre(n + "_V2"), nullptr) << "gone at once";
    EXPECT_EQ(celda(f.sgHuecos, 2, 0), "2");
    // The window at x = 4 is gone, and the one at x = 7 takes its row and the row number 2.
    EXPECT_EQ(celda(f.sgHuecos, 2, 2), "7.00");
    EXPECT_EQ(celda(f.sgHuecos, 3, 1), "");
    EXPECT_EQ(v->DameNumeroHuecos(), 2);

    // Row 2 (the former third) changed.
    selecciona(f, 2);
    escribe(f, "H2", "6", "0.5", "2", "1.5", "0.1");
    f.btnCambiar->click();
    // The same window object is edited; its name still ends in _V3 although it now sits in row 2.
    // Rows and name suffixes stop matching after a deletion.
    EXPECT_EQ(texto(cambiada, "Hueco"), "H2");
    EXPECT_EQ(texto(cambiada, "X"), "6.00");
    EXPECT_NE(puntos(cambiada), antes) << "its geometry follows";

    // Added in row 3: "<wall>_V3" is taken by the changed one, so another name is given.
    escribe(f, "H1", "2", "1", "1", "0.8", "0");
    f.btnAnadir->click();
    EXPECT_EQ(v->DameNumeroHuecos(), 3);
    EXPECT_EQ(celda(f.sgHuecos, 3, 0), "3");
    ASSERT_EQ(m->NumeroHijos(), 3);
    // The children are now _V1, _V3 and the new one, which was appended last.
    Ventana* nueva = dynamic_cast<Ventana*>(m->DameHijo(2));
    EXPECT_NE(nueva->DameNombre(), n + "_V3");
    // rfind with position 0 checks for a prefix: the new name begins with the one that was taken
    // and adds something to it.
    EXPECT_EQ(nueva->DameNombre().rfind(n + "_V3", 0), 0u) << nueva->DameNombre();
    EXPECT_EQ(texto(nueva, "Anchura"), "0.80");
    // Temporal marks an opening that has been added but not yet accepted; accept clears it, and
    // cancel uses up the draft.
    EXPECT_TRUE(nueva->Temporal);
    // Copied now because cancel removes the window, and from then on it has to be looked up by
    // name rather than through the pointer.
    const std::string nombreNueva = nueva->DameNombre();

    if (acepta) {
      f.btnAceptar->click();
      EXPECT_EQ(f.result(), QDialog::Accepted);
      ASSERT_EQ(m->NumeroHijos(), 3);
      EXPECT_EQ(texto(cambiada, "Hueco"), "H2");
      // Accept also clears the mark of a changed window, so a later cancel has no edit left to
      // undo.
      EXPECT_FALSE(cambiada->Modificada);
      EXPECT_FALSE(nueva->Temporal);
      EXPECT_TRUE(cambios());
    } else {
      f.btnCancelar->click();
      EXPECT_EQ(f.result(), QDialog::Rejected);
      // Three windows less the deleted one; the added one is dropped.
      ASSERT_EQ(m->NumeroHijos(), 2);
      EXPECT_EQ(m->BuscaPorNombre(nombreNueva), nullptr);
      EXPECT_EQ(m->BuscaPorNombre(n + "_V2"), nullptr) << "a deletion stays";
      EXPECT_EQ(texto(cambiada, "Hueco"), "H1");
      EXPECT_EQ(texto(cambiada, "X"), "7.00");
      EXPECT_EQ(puntos(cambiada), antes);
      EXPECT_FALSE(cambios());
    }
    EXPECT_EQ(texto(intacta, "X"), "1.00");
    // The accept pass leaves the indicator set, and the cancel pass expects to find it clear.
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
  }
}

// A field that cannot be read does not stop the addition: the opening is created with 0 in its
// place.
TEST_F(ParedExteriorTest, EntryFieldsAreParsedWithTheirBounds) {
  ParedExterior* m = pared();
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  // "abc" is not a number and 1500 is above the width's maximum. Both end as 0.00, so a value out
  // of range is not cut down to the limit.
  escribe(f, "H1", "abc", "1", "1", "1500", "0");
  f.btnAnadir->click();
  ASSERT_EQ(m->NumeroHijos(), 1);
  Ventana* hueco = dynamic_cast<Ventana*>(m->DameHijo(0));
  EXPECT_EQ(celda(f.sgHuecos, 1, 2), "0.00");
  EXPECT_EQ(texto(hueco, "X"), "0.00");
  EXPECT_EQ(celda(f.sgHuecos, 1, 5), "0.00");
  EXPECT_EQ(texto(hueco, "Anchura"), "0.00");
  // One message for each bad field, X first and the width second.
  ASSERT_EQ(grabador.mensajes.size(), 2u);
  EXPECT_NE(grabador.mensajes[0].texto.find("abc No es un flotante"), std::string::npos);
  EXPECT_NE(grabador.mensajes[1].texto.find("(máximo)"), std::string::npos);
  EXPECT_EQ(grabador.mensajes[1].titulo, "Error");

  // The regional separator: both spellings are read.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  escribe(f, "H1", "2.5", "1,5", "1", "1", "0");
  f.btnAnadir->click();
  // Typed with a point and shown with a comma: the reading takes both, the writing follows the
  // setting.
  EXPECT_EQ(celda(f.sgHuecos, 2, 2), "2,50");
  EXPECT_EQ(celda(f.sgHuecos, 2, 3), "1,50");
}

TEST_F(ParedExteriorTest, RowsWithoutAnOpeningAndTheLimits) {
  ParedExterior* m = pared(1);
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  selecciona(f, 3);
  EXPECT_EQ(f.cbHuecos->currentIndex(), -1) << "an empty row has no type";
  // The type is chosen so that the change gets as far as its message; without one it would do
  // nothing, silently, as checked further down.
  f.cbHuecos->setCurrentIndex(0);
  f.btnCambiar->click();
  f.btnEliminar->click();
  ASSERT_EQ(grabador.mensajes.size(), 2u);
  EXPECT_EQ(grabador.mensajes[0].texto, "Debe crear una ventana antes de cambiarla");
  EXPECT_EQ(grabador.mensajes[1].texto, "No ha seleccionado ninguna Ventana");
  EXPECT_EQ(grabador.mensajes[1].titulo, "Error");
  EXPECT_EQ(m->NumeroHijos(), 1);

  // No opening type: add and change do nothing, silently.
  f.cbHuecos->setCurrentIndex(-1);
  f.btnAnadir->click();
  selecciona(f, 1);
  // Selecting row 1 put H1 back in the list, so the choice has to be cleared again.
  f.cbHuecos->setCurrentIndex(-1);
  f.btnCambiar->click();
  EXPECT_EQ(m->NumeroHijos(), 1);
  EXPECT_EQ(texto(m->DameHijo(0), "Hueco"), "H1");
  EXPECT_EQ(grabador.mensajes.size(), 2u);

  // Fifty openings, the fiftieth in a row of its own, then no more.
  f.cbHuecos->setCurrentIndex(0);
  // One opening exists already, so 49 clicks fill the remaining places and the fiftieth must add
  // nothing.
  for (int i = 0; i < 50; ++i) f.btnAnadir->click();
  EXPECT_EQ(m->NumeroHijos(), 50);
  EXPECT_EQ(v->DameNumeroHuecos(), 50);
  // Row 50 is the last of the 51 rows, so the limit and the size of the grid must change together.
  EXPECT_EQ(celda(f.sgHuecos, 50, 0), "50");
}

TEST_F(ParedExteriorTest, ProteccionesOpensTheWindowDialog) {
  ParedExterior* m = pared(2);
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  selecciona(f, 2);
  std::string titulo;
  // Armed before the click, which does not return until the dialog closes. The close is outside
  // the type check, so an unexpected dialog fails the test through the empty title instead of
  // hanging it.
  cuandoAparezca([&](QWidget* w) {
    if (auto* d = dynamic_cast<TforVentanaVentana*>(w)) titulo = d->windowTitle().toStdString();
    w->close();
  });
  f.btnHueco->click();
  EXPECT_NE(titulo.find(m->DameNombre() + "_V2"), std::string::npos) << titulo;
  // Row 0 (the header) opens nothing.
  selecciona(f, 0);
  // No closing action is pending now: a modal dialog opened by mistake here would stop the test.
  f.btnHueco->click();
}

// ---------------------------------------------------------------- airflow

class VentilacionTest : public ParedExteriorTest {
 protected:
  // The edition goes after the base SetUp, which sets Brimsel. Views created in the tests then
  // load the airflow page.
  void SetUp() override {
    ParedExteriorTest::SetUp();
    Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  }
  // Gives null when there is no such element, which the tests use to check removals.
  static ObjetoBase* elemento(const std::string& nombre) { return bdVentilacion::DameLista(3)->BuscaPorNombre(nombre); }
  // The wall stores the names of its elements, while the elements themselves live in the
  // catalogue. Tests check both sides, as one can change without the other.
  static ListaCadenas lista(Muro* m) {
    ListaCadenas l;
    m->DameLista("Ventilacion", l);
    return l;
  }
};

TEST_F(VentilacionTest, EachKindBecomesItsElementInTheWallsOrder) {
  ParedExterior* m = pared();
  const std::string n = m->DameNombre();
  auto v = abre(m);
  PaginaVentilacion& p = *v->DameFormulario()->tsVentilacion;
  EXPECT_EQ(p.pcVentilacion->tabText(1), "Ventana abierta");
  EXPECT_EQ(p.pcVentilacion->tabText(3), "Grieta");
  // The exterior wall starts the grille's area at 0.00; the interior wall starts it at 0.25.
  EXPECT_EQ(p.edAreRej->text(), "0.00");
  EXPECT_EQ(p.edLarGri->text(), "1.20");
  EXPECT_FALSE(p.pnRejilla->isEnabled()) << "no element yet";
  // Each "exists" button enables its group of fields and has accept create the element.
  for (QRadioButton* r : {p.rbExisteRejilla, p.rbExisteGri, p.rbExisteVen, p.rbExistePue}) r->click();
  EXPECT_TRUE(p.pnRejilla->isEnabled());
  EXPECT_TRUE(p.edCoeDesPue->isEnabled());
  p.edAltRej->setText("0.5");
  p.edAreRej->setText("0.3");
  p.edCoeCRej->setText("0.7");
  p.edCoeNRej->setText("0.65");
  p.edAltGri->setText("1");
  p.edAltVen->setText("1.2");
  p.edAncVen->setText("0.8");
  p.edAltPue->setText("2.1");
  p.edAncPue->setText("0.9");
  EXPECT_FALSE(v->Aceptar());

  // The list's order is fixed as grille, crack, window, door. It is not the order of the tabs,
  // where the window is at 1 and the crack at 3.
  EXPECT_EQ(lista(m), (ListaCadenas{n + "_Rejilla", n + "_Grieta", n + "_Ventana", n + "_Puerta"}));
  // The stored types do not follow the suffixes: _Rejilla is CRACK and _Grieta is LEAKAGE. The
  // crack's length and coefficients were not typed, so 1.20, 0.50 and 0.60 are the page's defaults
  // being saved.
  struct Caso {
    const char* sufijo;
    const char* tipo;
    std::vector<std::pair<const char*, const char*>> valores;
    std::vector<const char*> sinTocar;
  } casos[] = {
      {"_Rejilla", "CRACK", {{"altSuelo", "0.50"}, {"area", "0.30"}, {"coeC", "0.70"}, {"coeN", "0.65"}}, {"largo", "altura"}},
      {"_Grieta", "LEAKAGE", {{"altSuelo", "1.00"}, {"largo", "1.20"}, {"coeC", "0.50"}, {"coeN", "0.60"}}, {"area"}},
      {"_Ventana", "OPENWINDOW", {{"altura", "1.20"}, {"anchura", "0.80"}, {"coeDes", "0.00"}}, {"area", "largo"}},
      {"_Puerta", "OPENDOOR", {{"altura", "2.10"}, {"anchura", "0.90"}, {"facRed", "0.00"}}, {"altSuelo", "area"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sufijo);
    ObjetoBase* e = elemento(n + c.sufijo);
    // An assertion that stops the test, since estado below needs the object.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(texto(e, "tipoVentilacion"), c.tipo);
    for (auto [propiedad, valor] : c.valores) EXPECT_EQ(texto(e, propiedad), valor) << propiedad;
    // Checks the state and not the value, to show that accept does not write the properties that
    // its kind does not use.
    for (const char* propiedad : c.sinTocar) EXPECT_EQ(estado(e, propiedad), Ventilacion::kEstadoInicial) << propiedad;
  }

  // A second accept updates the same elements; "No existe" removes its own.
  p.edAreRej->setText("0.4");
  p.rdNoVentana->click();
  EXPECT_FALSE(p.pnVentana->isEnabled());
  EXPECT_FALSE(v->Aceptar());
  // Four less the window. The count also shows that the second accept created no duplicates.
  EXPECT_EQ(bdVentilacion::DameLista(3)->NumeroHijos(), 3);
  EXPECT_EQ(texto(elemento(n + "_Rejilla"), "area"), "0.40");
  EXPECT_EQ(elemento(n + "_Ventana"), nullptr);
  EXPECT_EQ(lista(m), (ListaCadenas{n + "_Rejilla", n + "_Grieta", n + "_Puerta"}));

  // Reopened: the groups that exist with their values and colours, the others disabled.
  VistaParedExterior otra(m);
  otra.CargaDatos();
  PaginaVentilacion& q = *otra.DameFormulario()->tsVentilacion;
  EXPECT_TRUE(q.rbExisteRejilla->isChecked());
  EXPECT_EQ(q.edAreRej->text(), "0.40");
  EXPECT_EQ(vistas::DameColorTexto(q.edAreRej), QColor(0, 0, 0)) << "typed";
  EXPECT_TRUE(q.rdNoVentana->isChecked());
  EXPECT_FALSE(q.edAltVen->isEnabled());
  // With the element gone, the field shows its default and not the 1.2 saved earlier.
  EXPECT_EQ(q.edAltVen->text(), "0.00");

  // Everything at "No existe": no elements, an empty list.
  for (QRadioButton* r : {q.rbNoRejilla, q.rdNoGrieta, q.rdNoVentana, q.rbNoPuerta}) r->click();
  EXPECT_FALSE(otra.Aceptar());
  EXPECT_TRUE(lista(m).empty());
  EXPECT_EQ(bdVentilacion::DameLista(3)->NumeroHijos(), 0);
}

TEST_F(VentilacionTest, ARejectedNumberTakesItsDefaultAndTheWallStillCloses) {
  ParedExterior* m = pared();
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  f.tsVentilacion->rbExisteRejilla->click();
  f.tsVentilacion->edAreRej->setText("5");
  EXPECT_FALSE(v->Aceptar()) << "the element's rejection does not hold the wall's dialog";
  // The rejected 5 becomes the element's own default, 0.25, not the 0.00 that the page showed
  // before.
  EXPECT_EQ(texto(elemento(m->DameNombre() + "_Rejilla"), "area"), "0.25");
  ASSERT_EQ(grabador.mensajes.size(), 1u);
  EXPECT_NE(grabador.mensajes[0].texto.find("(máximo)"), std::string::npos);
}

TEST_F(VentilacionTest, AnElementFollowsItsRenamedWall) {
  ParedExterior* m = pared();
  // Copied before the renaming, to look for the old element afterwards.
  const std::string viejo = m->DameNombre();
  {
    auto v = abre(m);
    v->DameFormulario()->tsVentilacion->rbExisteGri->click();
    v->DameFormulario()->tsVentilacion->edLarGri->setText("2");
    EXPECT_FALSE(v->Aceptar());
  }
  // Renaming the wall leaves the element and the list entry under the old name; the next accept
  // brings them into line.
  m->PonPropiedad("Nombre", std::string("Fachada"));
  auto v = abre(m);
  PaginaVentilacion& p = *v->DameFormulario()->tsVentilacion;
  EXPECT_TRUE(p.rbExisteGri->isChecked()) << "found through the wall's list";
  EXPECT_EQ(p.edLarGri->text(), "2.00");
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(elemento(viejo + "_Grieta"), nullptr);
  ASSERT_NE(elemento("Fachada_Grieta"), nullptr);
  EXPECT_EQ(texto(elemento("Fachada_Grieta"), "largo"), "2.00");
  EXPECT_EQ(lista(m), ListaCadenas{"Fachada_Grieta"});
  // A count of one shows that the element moved to the new name and was not copied.
  EXPECT_EQ(bdVentilacion::DameLista(3)->NumeroHijos(), 1);
}

TEST_F(VentilacionTest, OtherEditionsLeaveTheElementsAlone) {
  ParedExterior* m = pared();
  bdVentilacion::DameLista(3)->CreaHijoConNombre(m->DameNombre() + "_Rejilla", Ventilacion::kTipo, false);
  // Creating the element is not enough: the wall refers to it through this list.
  m->PonLista("Ventilacion", ListaCadenas{m->DameNombre() + "_Rejilla"});
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  auto v = abre(m);
  EXPECT_TRUE(v->DameFormulario()->tsVentilacion->rbNoRejilla->isChecked()) << "not loaded";
  // The page says "No existe" because it was not loaded. If accept processed it in this edition,
  // it would delete an element that the user could not see.
  EXPECT_FALSE(v->Aceptar());
  EXPECT_EQ(lista(m).size(), 1u);
  EXPECT_EQ(bdVentilacion::DameLista(3)->NumeroHijos(), 1);
}

TEST_F(VentilacionTest, TheSpecialElementPageIsLoadedAndCancelDropsTheDrafts) {
  // The fixture does not register this type, and the elements created below need it.
  MurosEspeciales::Registra();
  ParedExterior* m = pared();
  bdMEspeciales* especiales = bdMEspeciales::DameLista(3);
  // The fixture's cleaning does not cover this list, so the test empties it before and after.
  especiales->Vacia();
  auto v = abre(m);
  auto& f = *v->DameFormulario();
  // Without openings or special wall: five kinds, none chosen.
  EXPECT_EQ(f.cbTipoElemento->count(), 5);
  EXPECT_EQ(f.cbTipoElemento->currentIndex(), -1);
  EXPECT_FALSE(f.btnDefinir->isEnabled());

  const std::string n = m->DameNombre();
  // Both are created behind the dialog and differ only in their suffix, so the name is what tells
  // cancel which to keep: 111 is the committed one, 002 a draft.
  especiales->CreaHijoConNombre(n + "111", MurosEspeciales::kTipo, false);
  especiales->CreaHijoConNombre(n + "002", MurosEspeciales::kTipo, false);
  f.btnCancelar->click();
  EXPECT_NE(especiales->BuscaPorNombre(n + "111"), nullptr) << "the committed one stays";
  EXPECT_EQ(especiales->BuscaPorNombre(n + "002"), nullptr) << "the draft goes";
  especiales->Vacia();
}

// ---------------------------------------------------------------- interior wall

class ParedInteriorTest : public ParedesTest {
 protected:
  // Built by hand and given to the space, not generated from one of its sides as the exterior wall
  // is.
  ParedInterior* interior() {
    auto* m = new ParedInterior("S1_Interior");
    espacio->AnadeHijo(m);
    m->PonPropiedad("Construcción", std::string("C1"));
    return m;
  }
};

TEST_F(ParedInteriorTest, OutsideTheCapacitiesEditionOnlyTheTwoLists) {
  ParedInterior* m = interior();
  VistaParedInterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  EXPECT_EQ(f.windowTitle(), "Pared interior");
  EXPECT_EQ(f.lbCerramiento->text(), "Comp. Cerramiento");
  EXPECT_TRUE(f.pcCapacidad->isHidden());
  EXPECT_EQ(f.cbTipoParamento->count(), 2);
  EXPECT_EQ(f.cbTipoParamento->currentText(), "ESTANDAR");
  // This dialog can be shown, so its visibility tells whether a button closed it and no result
  // value is needed.
  f.show();
  f.cbCerramiento->setCurrentIndex(1);
  // Item 0 is ADIABATICO; the wall started at ESTANDAR, so the check below needs a real change.
  f.cbTipoParamento->setCurrentIndex(0);
  f.btnAceptar->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(cambios());
  EXPECT_EQ(texto(m, "Construcción"), "C2");
  EXPECT_EQ(texto(m, "TipoParamento"), "ADIABATICO");
  EXPECT_TRUE(usado("C2"));
  bool modificado = false;
  m->DamePropiedad("Modificado", modificado);
  EXPECT_TRUE(modificado);

  // Values not among the items: nothing selected, and accept keeps them.
  m->PonPropiedad("TipoParamento", std::string("MEDIANERA"));
  m->PonPropiedad("Construcción", std::string("Perdido"));
  v.CargaDatos();
  EXPECT_EQ(f.cbTipoParamento->currentIndex(), -1);
  // A list without a selection writes nothing, so accept does not replace values that the dialog
  // cannot show.
  EXPECT_FALSE(v.Aceptar());
  EXPECT_EQ(texto(m, "TipoParamento"), "MEDIANERA");
  EXPECT_EQ(texto(m, "Construcción"), "Perdido");

  Idioma::DameInstancia()->PonIdioma(Idioma::Ingles);
  // The captions are there without CargaDatos, so they depend on the language at the time the view
  // is created.
  VistaParedInterior ingles(m);
  EXPECT_EQ(ingles.DameFormulario()->windowTitle(), "Interior wall");
  EXPECT_EQ(ingles.DameFormulario()->lbTipo->text(), "Type");
  EXPECT_EQ(ingles.DameFormulario()->btnCancelar->text(), "Cancel");
}

TEST_F(ParedInteriorTest, CancelLeavesTheWallUntouched) {
  ParedInterior* m = interior();
  VistaParedInterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  f.show();
  // Moving the selection touches only the form; the wall and the closure's used mark change on
  // accept.
  f.cbCerramiento->setCurrentIndex(1);
  f.btnCancelar->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(texto(m, "Construcción"), "C1");
  EXPECT_FALSE(usado("C2"));
  EXPECT_FALSE(cambios());
}

TEST_F(ParedInteriorTest, CapacitiesEditionShowsOnlyTheGrilleAndTheCrack) {
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  ParedInterior* m = interior();
  VistaParedInterior v(m);
  v.CargaDatos();
  auto& f = *v.DameFormulario();
  EXPECT_FALSE(f.pcCapacidad->isHidden());
  EXPECT_FALSE(f.cbCerramiento->isEnabled());
  EXPECT_FALSE(f.cbTipoParamento->isEnabled());
  EXPECT_FALSE(f.pcCapacidad->isTabVisible(f.pcCapacidad->indexOf(f.tsCapacidad)));
  PaginaVentilacion& p = *f.tsVentilacion;
  EXPECT_EQ(p.pcVentilacion->count(), 2);
  // The interior wall's page has no window group, and its pointers are null. Code shared by both
  // walls must check them.
  EXPECT_EQ(p.rbExisteVen, nullptr);
  EXPECT_EQ(p.edAreRej->text(), "0.25");
  EXPECT_EQ(p.edCoeCRej->text(), "0.50");
  EXPECT_EQ(p.edCoeNRej->text(), "0.60");
  // No number is typed, so accept must save the defaults shown above.
  p.rbExisteRejilla->click();
  p.rbExisteGri->click();
  f.show();
  f.btnAceptar->click();
  EXPECT_FALSE(f.isVisible());
  // The construction list is disabled in this edition, yet accept must keep the wall's value.
  EXPECT_EQ(texto(m, "Construcción"), "C1");
  ListaCadenas l;
  m->DameLista("Ventilacion", l);
  EXPECT_EQ(l, (ListaCadenas{"S1_Interior_Rejilla", "S1_Interior_Grieta"}));
  EXPECT_EQ(texto(bdVentilacion::DameLista(3)->BuscaPorNombre("S1_Interior_Rejilla"), "area"), "0.25");
  EXPECT_EQ(bdVentilacion::DameLista(3)->NumeroHijos(), 2);
  guarda(&f, "pared-interior-capacidades");
}

// ---------------------------------------------------------------- camera

TEST(CamaraVistaPrevia, LooksAtTheWallAlongItsNormal) {
  using vistaprevia::Punto;
  const Punto vertical = {0, -1, 0};
  // A null normal leaves ColocaCamara to work it out from the vertices. In the five-vertex case
  // the centre is that of the box, z = (0 + 2) / 2 = 1; the mean of the vertices would give 4 / 5
  // = 0.8. In the last case the third vertex repeats the first, so the edge between those two has
  // no length.
  struct Caso {
    const char* que;
    std::vector<Punto> vertices;
    const Punto* normal;
    bool colocada;
    Punto centro, direccion, arriba;  // centre of the wall's box, from it to the camera
  } casos[] = {
      {"vertical", {{0, 0, 0}, {10, 0, 0}, {10, 0, 3}, {0, 0, 3}}, &vertical, true, {5, 0, 1.5}, {0, -1, 0}, {0, 0, 1}},
      {"horizontal", {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}}, nullptr, true, {2, 2, 3}, {0, 0, 1}, {1, 0, 0}},
      {"three first in a line, five vertices",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}},
       nullptr, true, {1, 0, 1}, {0, -1, 0}, {0, 0, 1}},
      {"first edge without length", {{0, 0, 0}, {0, 0, 0}, {1, 0, 1}}, nullptr, false, {}, {}, {}},
      {"second edge without length", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, nullptr, false, {}, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    vtkNew<vtkRenderer> r;
    vtkCamera* camara = r->GetActiveCamera();
    // A recognisable position: when the call is refused, the camera must still be there.
    camara->SetPosition(9, 9, 9);
    EXPECT_EQ(vistaprevia::ColocaCamara(r, c.vertices, c.normal), c.colocada);
    double p[3], f[3], u[3];
    camara->GetPosition(p);
    if (!c.colocada) {
      EXPECT_DOUBLE_EQ(p[0], 9.0);
      continue;
    }
    camara->GetFocalPoint(f);
    camara->GetViewUp(u);
    // Dividing by the distance leaves a unit vector, so the checks fix the direction and not how
    // far away the camera stands.
    const double d = camara->GetDistance();
    EXPECT_NEAR(f[0], c.centro.x, 1e-9);
    EXPECT_NEAR(f[1], c.centro.y, 1e-9);
    EXPECT_NEAR(f[2], c.centro.z, 1e-9);
    EXPECT_NEAR((p[0] - f[0]) / d, c.direccion.x, 1e-9);
    EXPECT_NEAR((p[1] - f[1]) / d, c.direccion.y, 1e-9);
    EXPECT_NEAR((p[2] - f[2]) / d, c.direccion.z, 1e-9);
    EXPECT_NEAR(u[0], c.arriba.x, 1e-9);
    EXPECT_NEAR(u[1], c.arriba.y, 1e-9);
    EXPECT_NEAR(u[2], c.arriba.z, 1e-9);
    // About 32.14 degrees. VTK's own default is 30, so this shows that the call sets the angle.
    EXPECT_NEAR(camara->GetViewAngle(), 45.0 / 1.4, 1e-9);
  }
}

TEST(CamaraVistaPrevia, NewellNormalOfTheWall) {
  // Only the edge from (10, 0, 0) to (10, 0, 3) contributes to y: (0 - 3) * (10 + 10) = -60. The
  // result is not normalised, and reversing the vertices would change its sign.
  const vistaprevia::Punto n = vistaprevia::NormalPoligono({{0, 0, 0}, {10, 0, 0}, {10, 0, 3}, {0, 0, 3}});
  EXPECT_NEAR(n.x, 0.0, 1e-12);
  EXPECT_NEAR(n.y, -60.0, 1e-12);  // twice the area, facing outwards (-y)
  EXPECT_NEAR(n.z, 0.0, 1e-12);
}

}  // namespace

/*
 * Builds a modal wall dialog with a header and three tabs, and passes the user's actions on to its
 * view, which does the work on the wall. The constructor creates the widgets first, then sets
 * texts, connects signals and calls FormCreate, which relies on the tabs being in place. Showing
 * the dialog prepares and draws the preview. Accepting asks the view to apply the data and may
 * leave the dialog open; every cancelled exit goes through reject, which has the view undo the
 * openings.
 */
#include "editors/ui/TforVentanaParedExterior.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/VistaMurosEspeciales.h"
#include "editors/ui/VistaParedExterior.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

// Column widths of sgHuecos in pixels, one for each of its seven columns. They add up to 602,
// against a dialog width of 686, so widening one column uses up room left for margins, frame and
// scroll bar.
constexpr int kAnchos[7] = {20, 256, 61, 65, 65, 51, 84};

}  // namespace

// FormShow is the only handler that tests the view for null; the others use it directly, so a view
// must be given before the controls are used. The language object is taken in the initialiser list
// because PonTextos needs it during construction.
TforVentanaParedExterior::TforVentanaParedExterior(QWidget* propietario, VistaParedExterior* vista_)
    : QDialog(propietario), vista(vista_), idioma(Idioma::DameInstancia()) {
  setObjectName("forVentanaParedExterior");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  ConstruyeCabecera(raiz);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  raiz->addWidget(PageControl1, 1);
  ConstruyePaginaHuecos();
  ConstruyePaginaCapacidad();
  // ---- Airflow openings.
  tsVentilacion = new PaginaVentilacion(true);
  // The page has no parent yet; addTab below gives it to the tab widget, as it does the other two
  // pages. The callback reads the view when a control is pressed, not when it is installed.
  tsVentilacion->alPulsar = [this](const std::string& clave, bool existe) {
    vista->HabilitaVentilacion(clave, existe);
  };

  PageControl1->addTab(tsHuecos, QStringLiteral("Huecos  "));
  PageControl1->addTab(tsCapacidad, QStringLiteral("Capacidad adicional"));
  PageControl1->addTab(tsVentilacion, QString::fromUtf8("Ventilación  "));

  btnAceptar = new QPushButton(this);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton(this);
  btnCancelar->setObjectName("btnCancelar");
  raiz->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  setFixedSize(686, 550);
  vistas::CentraEnPantalla(this);

  PonTextos();
  ConectaControles();
  // Comes after the addTab calls because it finds the pages by indexOf, which gives -1 for a page
  // not yet added, and hiding index -1 does nothing.
  FormCreate();
}

void TforVentanaParedExterior::ConstruyeCabecera(QVBoxLayout* raiz) {
  auto* cabeza = new QGridLayout;
  lbCerramiento = new QLabel(this);
  cbCerramiento = new QComboBox(this);
  cbCerramiento->setObjectName("cbCerramiento");
  lbTipoParamento = new QLabel(this);
  cbTipoParamento = new QComboBox(this);
  cbTipoParamento->setObjectName("cbTipoParamento");
  lbInclinacion = new QLabel(QString::fromUtf8("Inclinación"), this);
  edtInclinacion = new QLineEdit(this);
  edtInclinacion->setObjectName("edtInclinacion");
  lbInclinacionM = new QLabel(QStringLiteral("grad."), this);
  cabeza->addWidget(lbCerramiento, 0, 0);
  cabeza->addWidget(cbCerramiento, 0, 1);
  cabeza->addWidget(lbTipoParamento, 1, 0);
  cabeza->addWidget(cbTipoParamento, 1, 1);
  cabeza->addWidget(lbInclinacion, 2, 0);
  cabeza->addWidget(edtInclinacion, 2, 1);
  cabeza->addWidget(lbInclinacionM, 2, 2);
  cabeza->setColumnStretch(1, 1);
  // An explicit hide survives showing the dialog, so the wall type and tilt controls stay out of
  // sight while their pointers remain valid for code that fills or reads them.
  for (QWidget* w : std::initializer_list<QWidget*>{lbTipoParamento, cbTipoParamento, lbInclinacion, edtInclinacion,
                                                    lbInclinacionM})
    w->hide();
  raiz->addLayout(cabeza);
}

// The openings' page: their table, the row being edited, the commands and the preview.
void TforVentanaParedExterior::ConstruyePaginaHuecos() {
  tsHuecos = new QWidget;
  tsHuecos->setObjectName("tsHuecos");
  auto* huecos = new QVBoxLayout(tsHuecos);
  lbHuecos = new QLabel(tsHuecos);
  lbHuecos->hide();
  huecos->addWidget(lbHuecos);
  sgHuecos = new QTableWidget(kFilas, 7, tsHuecos);
  sgHuecos->setObjectName("sgHuecos");
  sgHuecos->horizontalHeader()->hide();
  sgHuecos->verticalHeader()->hide();
  sgHuecos->verticalHeader()->setDefaultSectionSize(21);
  sgHuecos->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgHuecos->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells cannot be edited in place; values are entered in the row of fields below the table and
  // reach it through the commands.
  sgHuecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgHuecos->setFont(QFont(QStringLiteral("Tahoma")));
  for (int c = 0; c < 7; ++c) sgHuecos->setColumnWidth(c, kAnchos[c]);
  huecos->addWidget(sgHuecos, 1);
  auto* edicion = new QHBoxLayout;
  cbHuecos = new QComboBox(tsHuecos);
  cbHuecos->setObjectName("cbHuecos");
  // Each numeric field starts at "0" instead of empty, so there is a number to read before the
  // user types anything.
  auto campo = [this](const char* nombre) {
    auto* e = new QLineEdit(QStringLiteral("0"), tsHuecos);
    e->setObjectName(nombre);
    return e;
  };
  edX = campo("edX");
  edY = campo("edY");
  edAlto = campo("edAlto");
  edAncho = campo("edAncho");
  edRetran = campo("edRetran");
  // The stretch factors are 4 for the list and 1 for each of the five fields, so the list gets
  // about four ninths of the row.
  edicion->addWidget(cbHuecos, 4);
  for (QWidget* w : std::initializer_list<QWidget*>{edX, edY, edAlto, edAncho, edRetran}) edicion->addWidget(w, 1);
  huecos->addLayout(edicion);
  auto* abajo = new QHBoxLayout;
  auto* comandos = new QVBoxLayout;
  auto boton = [this](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, tsHuecos);
    b->setObjectName(nombre);
    return b;
  };
  btnAnadir = boton("btnAnadir", QString());
  btnCambiar = boton("btnCambiar", QString());
  btnEliminar = boton("btnEliminar", QString());
  btnHueco = boton("btnHueco", QStringLiteral("Protecciones"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnAnadir, btnCambiar, btnEliminar, btnHueco}) comandos->addWidget(w);
  comandos->addStretch();
  abajo->addLayout(comandos);
  auto* vistaPrevia = new QVBoxLayout;
  VentanaRep = new BCBvtkRenderWindow(tsHuecos);
  VentanaRep->setObjectName("VentanaRep");
  VentanaRep->PonColor(BCBvtkRenderWindow::clWhite);
  VentanaRep->UsevtkInteractor = false;  // the mouse does not move the preview
  VentanaRep->setFixedSize(617, 203);
  // The panel's GL child is made with the dialog, before it is shown: one added to a
  // window already on screen shows only black.
  VentanaRep->GetRenderer();
  vistaPrevia->addWidget(VentanaRep);
  auto* zoom = new QHBoxLayout;
  lbZoom = new QLabel(QStringLiteral("Zoom"), tsHuecos);
  Button2 = boton("Button2", QStringLiteral("+"));
  Button1 = boton("Button1", QStringLiteral("-"));
  zoom->addStretch();
  zoom->addWidget(lbZoom);
  zoom->addWidget(Button2);
  zoom->addWidget(Button1);
  vistaPrevia->addLayout(zoom);
  abajo->addLayout(vistaPrevia);
  huecos->addLayout(abajo);
}

// The additional capacity's page: the special element.
void TforVentanaParedExterior::ConstruyePaginaCapacidad() {
  tsCapacidad = new QWidget;
  tsCapacidad->setObjectName("tsCapacidad");
  // The view class lays out the page and returns its controls in a struct. They are copied into
  // this form's members and named here, so the rest of the form can use them like its own.
  const VistaMurosEspeciales::PaginaCapacidad pagina = VistaMurosEspeciales::ConstruyePaginaCapacidad(tsCapacidad);
  cbTipoElemento = pagina.cbTipoElemento;
  cbTipoElemento->setObjectName("cbTipoElemento");
  btnDefinir = pagina.btnDefinir;
  btnDefinir->setObjectName("btnDefinir");
  HTMLInforme = pagina.HTMLInforme;
  HTMLInforme->setObjectName("HTMLInforme");
}

void TforVentanaParedExterior::PonTextos() {
  // The keys are Spanish words that must match the language table's entries exactly, accents
  // included. Tab titles, the tilt labels and the protections button do not pass through here:
  // they keep the fixed text given when they were built.
  auto t = [this](const char* clave) { return QString::fromStdString(idioma->TraduceParedExterior(clave)); };
  setWindowTitle(t("Nombre"));
  lbCerramiento->setText(t("Cerramiento"));
  lbTipoParamento->setText(t("Tipo"));
  lbHuecos->setText(t("Huecos"));
  btnAnadir->setText(t("Añadir"));
  btnEliminar->setText(t("Eliminar"));
  btnCambiar->setText(t("Cambiar"));
  btnAceptar->setText(QString::fromStdString(idioma->TraduceBotones("Aceptar")));
  btnCancelar->setText(QString::fromStdString(idioma->TraduceBotones("Cancelar")));
}

void TforVentanaParedExterior::ConectaControles() {
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  connect(btnAnadir, &QPushButton::clicked, this, [this] { btnAnadirClick(); });
  connect(btnCambiar, &QPushButton::clicked, this, [this] { btnCambiarClick(); });
  connect(btnEliminar, &QPushButton::clicked, this, [this] { btnEliminarClick(); });
  connect(btnHueco, &QPushButton::clicked, this, [this] { btnHuecoClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // The signal carries the new row and column, then the old ones; only the new row is used. It
  // fires for mouse, keyboard and program changes alike, and gives -1 when the table is left
  // without a current cell.
  connect(sgHuecos, &QTableWidget::currentCellChanged, this,
          [this](int fila, int, int, int) { sgHuecosSelectCell(fila); });
}

void TforVentanaParedExterior::FormCreate() {
  sgHuecos->setEnabled(true);
  // takeItem detaches the cell and hands its ownership to the caller, hence the delete. For an
  // empty cell it returns null, which delete accepts.
  for (int c = 0; c < 7; ++c) delete sgHuecos->takeItem(0, c);
  sgHuecos->setRowCount(kFilas);
  // The capacity and ventilation tabs appear only in this version of the program; the openings tab
  // is always there. Hidden pages still exist, so their controls can be used in either case.
  const bool capacidades = Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales;
  PageControl1->setTabVisible(PageControl1->indexOf(tsCapacidad), capacidades);
  PageControl1->setTabVisible(PageControl1->indexOf(tsVentilacion), capacidades);
}

// Without a current row Qt gives -1, which becomes 0 here, so the change, delete and protections
// commands then act on the first row.
int TforVentanaParedExterior::FilaSeleccionada() const {
  return sgHuecos->currentRow() < 0 ? 0 : sgHuecos->currentRow();
}

// Show events also arrive when a minimised window is restored, so FormShow can run more than once
// for the same dialog and must stay repeatable.
void TforVentanaParedExterior::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TforVentanaParedExterior::FormShow() {
  if (!vista) return;
  // The render window is prepared before the openings are drawn in it, and the zoom comes last, on
  // the finished picture. Its factor is all but 1, where the buttons use 1.1 and 0.9.
  vista->PreparaVistaPrevia(VentanaRep);
  vista->MuestraHuecos(VentanaRep);
  vista->Zoom(VentanaRep, 1.0001);
}

void TforVentanaParedExterior::btnAceptarClick() {
  // A true result means the wall refused the data, the reverse of what the name suggests. The
  // dialog then stays open and the project is not marked as changed.
  if (vista->Aceptar()) {
    // The rejecting setter has said why; the dialog shows what the wall now holds.
    vista->CargaDatos();
    return;
  }
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

void TforVentanaParedExterior::btnCancelarClick() { reject(); }

// Cancel, the Esc key and the title bar's close button all arrive here, so the undo covers each of
// them. accept does not pass through, which is why accepted openings are kept.
void TforVentanaParedExterior::reject() {
  // Stops a nested call, made while the dialog is already closing, from undoing twice. The flag is
  // cleared at the end so that the same dialog can be shown and cancelled again.
  if (cerrando_) return;
  cerrando_ = true;
  // Both clean-ups run before QDialog::reject ends the modal loop, so the caller gets control back
  // only after they are done.
  vista->DeshaceHuecos();
  vista->BorraMurosEspecialesPrograma();
  QDialog::reject();
  cerrando_ = false;
}

// Gets the row straight from the table's signal, so unlike the commands below, which use
// FilaSeleccionada, it can pass -1 to the view.
void TforVentanaParedExterior::sgHuecosSelectCell(int fila) { vista->SeleccionaFila(fila); }
void TforVentanaParedExterior::btnAnadirClick() { vista->AnadeHueco(VentanaRep); }
void TforVentanaParedExterior::btnCambiarClick() { vista->CambiaHueco(FilaSeleccionada(), VentanaRep); }
void TforVentanaParedExterior::btnEliminarClick() { vista->EliminaHueco(FilaSeleccionada(), VentanaRep); }
void TforVentanaParedExterior::btnHuecoClick() { vista->AbreProteccionesHueco(FilaSeleccionada()); }
void TforVentanaParedExterior::Button2Click() { vista->Zoom(VentanaRep, 1.1); }
void TforVentanaParedExterior::Button1Click() { vista->Zoom(VentanaRep, 0.9); }
void TforVentanaParedExterior::cbTipoElementoChange() { vista->cbTipoElementoChange(); }
void TforVentanaParedExterior::btnDefinirClick() { vista->btnDefinirClick(); }

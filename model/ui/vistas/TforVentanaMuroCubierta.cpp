/*
 * Builds a modal dialog in code, with a construction selector, a seven-column grid of openings and
 * a small preview, and forwards its commands to vista_, which does the work on the data. The
 * constructor creates the controls, connects them, sets the translated texts and prepares the
 * grid, without calling vista_; the preview is filled when the dialog is shown. Accepting asks
 * vista_ first and may leave the dialog open, while the cancelling routes meet in reject, which
 * tells vista_ before closing. vista_ must therefore stay valid for as long as the dialog is in
 * use.
 */
#include "model/ui/vistas/TforVentanaMuroCubierta.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/ui/vistas/VistaMuroCubierta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/ui/BotonesDialogo.h"

#include <vtkRenderWindow.h>

namespace {
// Column widths in pixels, 602 in total. The entries must match the grid's seven columns, because
// the constructor indexes both with the same counter.
constexpr int kAnchos[7] = {20, 256, 61, 61, 59, 61, 84};
}

TforVentanaMuroCubierta::TforVentanaMuroCubierta(QWidget* propietario, VistaMuroCubierta* vista)
    : QDialog(propietario), vista_(vista), idioma_(Idioma::DameInstancia()) {
  // The flags are set before the dialog is first shown, because changing them on a visible window
  // hides it.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(QStringLiteral("Cubierta"));
  resize(692, 528);
  vistas::CentraEnPantalla(this);
  auto* raiz = new QVBoxLayout(this);

  // The layouts returned by the three creation methods have no parent; adding them to raiz or
  // abajo gives them an owner.
  raiz->addLayout(creaCabecera());

  lbHuecos = new QLabel(QStringLiteral("Huecos"), this);
  QFont negrita = lbHuecos->font();
  negrita.setBold(true);
  lbHuecos->setFont(negrita);
  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::HLine);
  raiz->addWidget(lbHuecos);
  raiz->addWidget(Bevel1);

  // The grid takes the dialog's width, so that all seven columns show; the edits, the
  // commands and the preview share the band below it.
  sgHuecos = new QTableWidget(kFilas, 7, this);
  sgHuecos->horizontalHeader()->hide();
  sgHuecos->verticalHeader()->hide();
  sgHuecos->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgHuecos->setSelectionMode(QAbstractItemView::SingleSelection);
  sgHuecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgHuecos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is off, so columns that did not fit would be out of its reach. The
  // minimum width is therefore the 602 pixels of columns plus both frame edges and room for a
  // vertical scroll bar: with a 1-pixel frame and a 17-pixel bar, 621.
  int ancho = 2 * sgHuecos->frameWidth() + sgHuecos->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < 7; ++c) {
    sgHuecos->setColumnWidth(c, kAnchos[c]);
    ancho += kAnchos[c];
  }
  sgHuecos->setMinimumWidth(ancho);
  // Stretch 1 gives the spare height to the grid; the band below keeps its own.
  raiz->addWidget(sgHuecos, 1);

  auto* abajo = new QHBoxLayout;
  // The edits take the spare width, since the preview beside them has a fixed size.
  abajo->addLayout(creaEdicionYComandos(), 1);

  abajo->addLayout(creaVistaPrevia());
  raiz->addLayout(abajo);
  // Hidden rather than left out, because conectaControles and PonTextos use these buttons without
  // a null check. An explicit hide also survives showing the dialog, and the layouts close up the
  // space.
  for (QWidget* w : std::initializer_list<QWidget*>{cbHuecos, edX, edY, edAlto, edAncho, btnAnadir, btnCambiar,
                                                    btnEliminar, btnHueco})
    w->hide();

  conectaControles();
  PonTextos();
  FormCreate();
}

// The wall's construction, with its type and tilt (hidden).
QLayout* TforVentanaMuroCubierta::creaCabecera() {
  auto* cabeza = new QGridLayout;
  lbCerramiento = new QLabel(QStringLiteral("Comp. Cerramiento"), this);
  cbCerramiento = new QComboBox(this);
  lbTipoParamento = new QLabel(QStringLiteral("Tipo"), this);
  cbTipoParamento = new QComboBox(this);
  Label1 = new QLabel(QString::fromUtf8("Inclinación"), this);
  edtInclinacion = new QLineEdit(this);
  edtInclinacion->setEnabled(false);
  Label2 = new QLabel(QStringLiteral("grad."), this);
  cabeza->addWidget(lbCerramiento, 0, 0);
  cabeza->addWidget(cbCerramiento, 0, 1);
  cabeza->addWidget(lbTipoParamento, 1, 0);
  cabeza->addWidget(cbTipoParamento, 1, 1);
  cabeza->addWidget(Label1, 2, 0);
  cabeza->addWidget(edtInclinacion, 2, 1);
  cabeza->addWidget(Label2, 2, 2);
  // With these hidden, the construction row is all that remains visible of the header.
  for (QWidget* w : std::initializer_list<QWidget*>{lbTipoParamento, cbTipoParamento, Label1, edtInclinacion, Label2})
    w->hide();
  return cabeza;
}

// The edits of a window row, the window commands and the dialog's own buttons.
QLayout* TforVentanaMuroCubierta::creaEdicionYComandos() {
  auto* izquierda = new QVBoxLayout;
  auto* edicion = new QHBoxLayout;
  cbHuecos = new QComboBox(this);
  edX = new QLineEdit(QStringLiteral("0"), this);
  edY = new QLineEdit(QStringLiteral("0"), this);
  edAlto = new QLineEdit(QStringLiteral("0"), this);
  edAncho = new QLineEdit(QStringLiteral("0"), this);
  edRetran = new QLineEdit(QStringLiteral("0"), this);
  edicion->addWidget(cbHuecos, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{edX, edY, edAlto, edAncho, edRetran}) edicion->addWidget(w, 1);
  izquierda->addLayout(edicion);
  auto* comandos = new QGridLayout;
  btnAnadir = new QPushButton(QString::fromUtf8("Añadir Hueco"), this);
  btnCambiar = new QPushButton(QStringLiteral("Cambiar Hueco"), this);
  btnEliminar = new QPushButton(QStringLiteral("Eliminar Hueco"), this);
  btnHueco = new QPushButton(QStringLiteral("Protecciones"), this);
  comandos->addWidget(btnAnadir, 0, 0);
  comandos->addWidget(btnCambiar, 0, 1);
  comandos->addWidget(btnEliminar, 1, 0);
  comandos->addWidget(btnHueco, 1, 1);
  izquierda->addLayout(comandos);
  // Takes up the spare height, keeping the accept and cancel row at the bottom.
  izquierda->addStretch();
  btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  izquierda->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
  return izquierda;
}

// The preview and its zoom buttons.
QLayout* TforVentanaMuroCubierta::creaVistaPrevia() {
  auto* derecha = new QVBoxLayout;
  VentanaRep = new BCBvtkRenderWindow(this);
  VentanaRep->PonColor(BCBvtkRenderWindow::clWhite);
  VentanaRep->UsevtkInteractor = false;  // the preview has no interaction of its own
  VentanaRep->setFixedSize(260, 190);
  derecha->addWidget(VentanaRep);
  auto* zoom = new QHBoxLayout;
  lbZoom = new QLabel(QStringLiteral("Zoom"), this);
  Button2 = new QPushButton(QStringLiteral("+"), this);
  Button1 = new QPushButton(QStringLiteral("-"), this);
  zoom->addWidget(lbZoom);
  zoom->addWidget(Button2);
  zoom->addWidget(Button1);
  derecha->addLayout(zoom);
  return derecha;
}

void TforVentanaMuroCubierta::conectaControles() {
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  connect(btnAnadir, &QPushButton::clicked, this, [this] { btnAnadirClick(); });
  connect(btnCambiar, &QPushButton::clicked, this, [this] { btnCambiarClick(); });
  connect(btnEliminar, &QPushButton::clicked, this, [this] { btnEliminarClick(); });
  connect(btnHueco, &QPushButton::clicked, this, [this] { btnHuecoClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // Qt also emits this when the column changes within a row, so the same row can be reported twice
  // running. With no current cell the row is -1, which is passed on unchanged.
  connect(sgHuecos, &QTableWidget::currentCellChanged, this,
          [this](int fila, int, int, int) { sgHuecosSelectCell(fila); });
}

void TforVentanaMuroCubierta::PonTextos() {
  // fromStdString reads UTF-8, which the accented keys below need.
  auto t = [](const std::string& s) { return QString::fromStdString(s); };
  lbCerramiento->setText(t(idioma_->TraduceParedExterior("Cerramiento")));
  lbTipoParamento->setText(t(idioma_->TraduceParedExterior("Tipo")));
  lbHuecos->setText(t(idioma_->TraduceParedExterior("Huecos")));
  btnAnadir->setText(t(idioma_->TraduceParedExterior("Añadir")));
  btnEliminar->setText(t(idioma_->TraduceParedExterior("Eliminar")));
  btnCambiar->setText(t(idioma_->TraduceParedExterior("Cambiar")));
  btnAceptar->setText(t(idioma_->TraduceBotones("Aceptar")));
  btnCancelar->setText(t(idioma_->TraduceBotones("Cancelar")));
  // This version has no construction choice. The other header controls are already hidden, so the
  // header then shows nothing.
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel) {
    cbCerramiento->hide();
    lbCerramiento->hide();
  }
}

void TforVentanaMuroCubierta::FormCreate() {
  sgHuecos->setEnabled(true);
  // takeItem hands ownership to the caller, hence the delete; an empty cell yields null, which
  // delete ignores.
  for (int c = 0; c < 7; ++c) delete sgHuecos->takeItem(0, c);
  sgHuecos->setRowCount(kFilas);
}

// Qt gives -1 when there is no current cell, and this turns it into 0: the commands then act on
// the first row, just as if it were selected.
int TforVentanaMuroCubierta::FilaSeleccionada() const { return sgHuecos->currentRow() < 0 ? 0 : sgHuecos->currentRow(); }

void TforVentanaMuroCubierta::showEvent(QShowEvent* evento) {
  // The base handler goes first. Qt sends this event at every show, so the preview is filled again
  // each time, not just at the first opening.
  QDialog::showEvent(evento);
  FormShow();
}

void TforVentanaMuroCubierta::FormShow() {
  // Both calls fill the same preview, and the single Render after them puts the combined result on
  // screen.
  vista_->MuestraCubiertaEnVista(VentanaRep);
  vista_->MuestraHuecosEnVista(VentanaRep);
  VentanaRep->GetRenderWindow()->Render();
}

void TforVentanaMuroCubierta::btnAceptarClick() {
  // True means the dialog must stay open: the data is loaded again, nothing is marked as changed
  // and the user can go on editing. False is the way out with success.
  if (vista_->Aceptar()) {
    vista_->CargaDatos();
    return;
  }
  // Set before accept, so the change is already recorded when the caller gets control back.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  accept();
}

// Goes through the override below, as do Escape and the title bar's close button, so Cancela runs
// on these routes too. Accepting does not pass through it.
void TforVentanaMuroCubierta::btnCancelarClick() { reject(); }

void TforVentanaMuroCubierta::reject() {
  // Stops re-entry: if Cancela or the base call leads back here, the nested call returns at once
  // and Cancela is not run twice.
  if (cerrando_) return;
  cerrando_ = true;
  // Called while the dialog is still open; the base reject then hides it and sets the result.
  vista_->Cancela();
  QDialog::reject();
  // Cleared so that the same dialog object can be shown and cancelled again.
  cerrando_ = false;
}

void TforVentanaMuroCubierta::sgHuecosSelectCell(int fila) { vista_->SeleccionaFila(fila); }
void TforVentanaMuroCubierta::btnAnadirClick() { vista_->AnadeHueco(); }
// The row comes from the grid at the moment of the click, not from the last selection sent to
// vista_.
void TforVentanaMuroCubierta::btnCambiarClick() { vista_->CambiaHueco(FilaSeleccionada()); }
void TforVentanaMuroCubierta::btnEliminarClick() { vista_->EliminaHueco(FilaSeleccionada()); }
void TforVentanaMuroCubierta::btnHuecoClick() { vista_->MuestraProtecciones(FilaSeleccionada()); }
void TforVentanaMuroCubierta::Button2Click() { vista_->Zoom(VentanaRep, 1.1); }
void TforVentanaMuroCubierta::Button1Click() { vista_->Zoom(VentanaRep, 0.9); }

/*
 * Builds the About box in code, fills it with the texts of the running edition and sends its
 * buttons to web pages. Muestra is the entry for the menu command and picks one of three boxes by
 * edition and language, running this one modally on the stack. The constructor creates the widgets
 * first, fills in the texts afterwards and ends with FormCreate, which translates the accept
 * button. The page commands all pass through abre, which hands the address to the replaceable
 * function abrePagina.
 */
#include "app/ui/TforAcercaDe.h"

#include <QDesktopServices>
#include <QLayout>
#include <algorithm>
#include <string>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "app/AcercaDe.h"
#include "app/ui/TforAcercadeKwelt.h"
#include "app/ui/VistaAcercaDe.h"
#include "app/Subsistemas.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"

namespace {

// Takes UTF-8, which is what the accented literals and the text functions pass in.
QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* etiqueta(QWidget* padre, const char* nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  return b;
}

QPlainTextEdit* memo(QWidget* padre, const char* nombre) {
  auto* m = new QPlainTextEdit(padre);
  m->setObjectName(nombre);
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  return m;
}

}  // namespace

// A box made with a view must be on the heap, because accepting it turns on deletion at close;
// without a view the caller keeps ownership, as Muestra does with its local box.
TforAcercaDe::TforAcercaDe(QWidget* propietario, VistaAcercaDe* vista) : QDialog(propietario), vista_(vista) {
  setObjectName("forAcercaDe");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(420, 365);
  // Set before any button can be pressed, and public so that a caller can replace it after
  // construction.
  abrePagina = [](const std::string& pagina) { VistaAcercaDe::AbreDocumento(pagina); };

  auto* columna = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  imgTarvo = new QLabel(this);
  imgTarvo->setObjectName("imgTarvo");
  imgTarvo->setFixedSize(32, 32);
  lbNombreProducto = etiqueta(this, "lbNombreProducto");
  QFont negrita = lbNombreProducto->font();
  negrita.setBold(true);
  lbNombreProducto->setFont(negrita);
  cabecera->addWidget(imgTarvo);
  cabecera->addWidget(lbNombreProducto, 1);
  columna->addLayout(cabecera);

  QFont times("Times New Roman", 16);
  times.setBold(true);
  lbD1 = etiqueta(this, "lbD1");
  lbD2 = etiqueta(this, "lbD2");
  lbD1->setFont(times);
  lbD2->setFont(times);
  columna->addWidget(lbD1);
  columna->addWidget(lbD2);
  lbVersion = etiqueta(this, "lbVersion");
  columna->addWidget(lbVersion);

  mmTarvo = memo(this, "mmTarvo");
  mmTarvo->setVisible(false);
  columna->addWidget(mmTarvo, 1);

  pnHovnar = new QWidget(this);
  pnHovnar->setObjectName("pnHovnar");
  auto* filaHovnar = new QHBoxLayout(pnHovnar);
  imgHovnar = new QLabel(pnHovnar);
  imgHovnar->setObjectName("imgHovnar");
  mmHovnar = memo(pnHovnar, "mmHovnar");
  filaHovnar->addWidget(imgHovnar);
  filaHovnar->addWidget(mmHovnar, 1);
  columna->addWidget(pnHovnar);

  lbPagina = etiqueta(this, "lbPagina");
  lbPagina->setStyleSheet("color: blue; text-decoration: underline;");
  lbPagina->setCursor(Qt::PointingHandCursor);
  lbPagina->setVisible(false);
  // A QLabel has no clicked signal, so the mouse release is caught in eventFilter instead.
  lbPagina->installEventFilter(this);
  columna->addWidget(lbPagina);

  btnAccesoCTE = boton(this, "btnAccesoCTE", QString());
  btnAccesoVomb = boton(this, "btnAccesoVomb", q("Acceso a la última versión de los desarrolladores"));
  btnAccesoVomb->setVisible(false);
  btnAccesoForo = boton(this, "btnAccesoForo", q("Acceso al Centro de Atención al Usuario"));
  btnAceptar = boton(this, "btnAceptar", "Aceptar");
  btnAceptar->setDefault(true);
  // The layout gives hidden widgets no room, so the buttons that stay invisible leave no gap in
  // the column.
  for (QPushButton* b : {btnAccesoCTE, btnAccesoVomb, btnAccesoForo}) columna->addWidget(b);
  // The footer is kept in a member because ColocaAceptar may later take it apart.
  pie_ = new QHBoxLayout;
  pie_->addStretch(1);
  pie_->addWidget(btnAceptar);
  pie_->addStretch(1);
  columna->addLayout(pie_);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnAccesoCTE, &QPushButton::clicked, this, [this] { btnAccesoCTEClick(); });
  connect(btnAccesoVomb, &QPushButton::clicked, this, [this] { btnAccesoVombClick(); });
  connect(btnAccesoForo, &QPushButton::clicked, this, [this] { btnAccesoForoClick(); });

  // The construction texts.
  pnHovnar->setVisible(false);
  // The children are hidden one by one as well as their panel: showing the panel alone would not
  // bring them back.
  imgHovnar->setVisible(false);
  mmHovnar->setVisible(false);
  const TextosAcercaDe t = acercade::Textos(Version::DameInstancia()->DameVersion());
  lbNombreProducto->setText(q(t.producto));
  setWindowTitle(q(t.titulo));
  lbD1->setText(q(t.linea1));
  lbD2->setText(q(t.linea2));
  lbVersion->setText(q(t.version));
  btnAccesoCTE->setText(q(t.tituloCTE));
  btnAccesoCTE->setVisible(t.muestraCTE);
  QPixmap logo(q(Directorios::DameInstancia()->DameRutaLibreria(t.imagen)));
  // When the logo can't be loaded the label gets an empty pixmap but keeps its fixed 32 by 32
  // space. A logo that is not square keeps its proportions: one of 64 by 32 is drawn as 32 by 16.
  imgTarvo->setPixmap(logo.isNull() ? QPixmap() : logo.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  imgTarvo->setVisible(true);
  mmTarvo->setVisible(true);
  // The credits say what the box can vouch for: the program and the installation it
  // runs on, with the edition and language of its config.ini.
  Directorios* directorios = Directorios::DameInstancia();
  mmTarvo->setPlainText(
      q("Programa principal de la suite de eficiencia energética de los edificios.\nInstalación: " +
        directorios->DameDirectorioPrograma() + "\nEdición " +
        std::to_string(Version::DameInstancia()->DameVersion()) + " e idioma " +
        std::to_string(Idioma::DameInstancia()->DameIdioma()) + " de " + directorios->DameDirectorioPrograma() + "config.ini"));
  FormCreate();
}

void TforAcercaDe::FormCreate() { btnAceptar->setText(q(Idioma::DameInstancia()->TraduceBotones("Aceptar"))); }

// The first call dissolves the footer layout so that the button can be placed by hand; later calls
// find pie_ null and only move it. arriba is in the box's own pixels.
void TforAcercaDe::ColocaAceptar(int arriba) {
  if (pie_) {
    // The footer leaves the main layout and lets go of the button before it is deleted. The button
    // itself survives, since its parent is the box and not the layout.
    layout()->removeItem(pie_);
    pie_->removeWidget(btnAceptar);
    delete pie_;
    pie_ = nullptr;
  }
  QMargins m = layout()->contentsMargins();
  // The bottom margin ends the rest of the box 4 pixels above the button. With a height of 365 and
  // arriba at 330 the margin is 39, so the contents end at 326. An arriba far below the box gives
  // 0, not a negative margin.
  m.setBottom(std::max(0, height() - arriba + 4));
  layout()->setContentsMargins(m);
  btnAceptar->adjustSize();
  btnAceptar->move((width() - btnAceptar->width()) / 2, arriba);
  // The button no longer belongs to a layout, so it is raised above any widget it might overlap.
  btnAceptar->raise();
}

void TforAcercaDe::Muestra(QWidget* propietario) {
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // This edition is tested before TieneCaja, so its view is shown whatever that function answers.
  if (edicion == Version::Hovnar) {
    VistaAcercaDe vista;
    vista.Mostrar();
    return;
  }
  if (!acercade::TieneCaja(edicion)) return;
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional) {
    TforAcercadeKwelt caja(propietario);
    caja.exec();
    return;
  }
  TforAcercaDe caja(propietario);
  caja.btnAccesoForo->setVisible(false);
  // Centres the box in the part of the primary screen that task bars leave free. With 1920 by 1040
  // free from the origin the centre is (959, 519); half of a 420 by 365 box is (209, 182), so its
  // corner goes to (750, 337).
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    caja.move(pantalla->availableGeometry().center() - caja.rect().center());
  caja.exec();
}

// With a view, the order is: the view forgets the box, the pointer is cleared so that it is told
// once, and deletion at close is turned on before close() runs.
void TforAcercaDe::btnAceptarClick() {
  if (vista_) {
    // The view no longer holds the box: it goes with its closing.
    vista_->OlvidaFormulario();
    vista_ = nullptr;
    setAttribute(Qt::WA_DeleteOnClose);
  }
  close();
}

void TforAcercaDe::btnAccesoCTEClick() { abre(acercade::PaginaAccesoCTE(Version::DameInstancia()->DameVersion())); }
void TforAcercaDe::btnAccesoVombClick() { abre(acercade::PaginaDesarrolladores()); }
void TforAcercaDe::btnAccesoForoClick() { abre(acercade::PaginaAtencionUsuario()); }
void TforAcercaDe::lbPaginaClick() { abre(lbPagina->text().toStdString()); }

// An empty address is ignored, and so is a call when abrePagina holds no function; calling an
// empty std::function would throw.
void TforAcercaDe::abre(const std::string& pagina) {
  if (!pagina.empty() && abrePagina) abrePagina(pagina);
}

// The release of any mouse button over the link label opens the page and is consumed. Other events
// go on to QDialog.
bool TforAcercaDe::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lbPagina && evento->type() == QEvent::MouseButtonRelease) {
    lbPaginaClick();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

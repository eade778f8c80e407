/*
 * Keeps a list of captioned pictures in a tree, shows picked ones in two viewers and writes the
 * list as a PDF chapter. Each picture is stored in its own tree node, while imagen1_ and imagen2_
 * hold what the viewers show, for saving or opening in a window. The viewer that a tree click
 * fills is kept in no field: it is the colour of the two button labels, which DestinoA reads back.
 * The labels have no click signal, so their presses and the viewers' context menus arrive through
 * eventFilter.
 */
#include "results/ui/TforVentanaVisualizarFotos.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Directorios.h"
#include "reports/DocumentoPDF.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/TforVentanaImagen.h"

namespace {

// Two data roles on column 0 of a node: its picture and its viewer mark. The root has a mark but
// no picture.
constexpr int kRolImagen = Qt::UserRole;
constexpr int kRolIndice = Qt::UserRole + 1;

// ImageListG: 0 the list's root, 1 the mark of viewer A, 2 the mark of viewer B.
QIcon icono(int indice) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  if (indice == 0) {
    g.setPen(QColor(64, 64, 64));
    g.setBrush(QColor(255, 255, 255));
    g.drawRect(1, 2, 13, 11);
    g.setBrush(QColor(0, 128, 0));
    g.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 7), QPoint(9, 10), QPoint(11, 8), QPoint(14, 12)}));
    g.setBrush(QColor(255, 200, 0));
    g.drawEllipse(QPoint(11, 5), 1, 1);
  } else {
    g.setPen(Qt::black);
    g.setBrush(indice == 1 ? TforVentanaVisualizarFotos::clSkyBlue : TforVentanaVisualizarFotos::clMoneyGreen);
    g.drawRect(0, 0, 15, 15);
    QFont f = g.font();
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, indice == 1 ? "A" : "B");
  }
  return QIcon(p);
}

QLabel* boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* b = new QLabel(texto, padre);
  b->setObjectName(nombre);
  b->setFrameStyle(QFrame::Panel | QFrame::Raised);
  b->setLineWidth(1);
  // Without its own background a label would not paint the Window colour that ponColor changes,
  // and the chosen viewer would not show.
  b->setAutoFillBackground(true);
  QFont f = b->font();
  f.setPixelSize(24);
  b->setFont(f);
  b->setAlignment(Qt::AlignCenter);
  return b;
}

// A viewer panel: its label over the picture.
QWidget* panel(const char* rotulo, const QColor& color, QLabel*& imagen, const char* nombre) {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  auto* r = new QLabel(rotulo, w);
  r->setAutoFillBackground(true);
  QPalette p = r->palette();
  p.setColor(QPalette::Window, color);
  r->setPalette(p);
  // Keeps the coloured strip no wider than its text instead of stretching across the panel.
  r->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  imagen = new QLabel(w);
  imagen->setObjectName(nombre);
  imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The picture's size must not drive the layout: with this policy a large chart is cut at the
  // right and bottom instead of pushing the splitter and the window wider.
  imagen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  imagen->setContextMenuPolicy(Qt::DefaultContextMenu);
  l->addWidget(r);
  l->addWidget(imagen, 1);
  return w;
}

}  // namespace

const QColor TforVentanaVisualizarFotos::clSkyBlue(166, 202, 240);
const QColor TforVentanaVisualizarFotos::clMoneyGreen(192, 220, 192);
// Read at each call, because the palette belongs to the running application and is not there yet
// when the constants above are initialised.
QColor TforVentanaVisualizarFotos::clBtnFace() { return QApplication::palette().color(QPalette::Button); }

TforVentanaVisualizarFotos::TforVentanaVisualizarFotos(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("forVentanaVisualizarFotos");
  setWindowTitle(QString::fromUtf8("Visualización de Imágenes"));
  resize(760, 560);

  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The root must stay top-level item 0: AnadeImagen and EscribePDF reach it by that position.
  auto* raiz = new QTreeWidgetItem(Arbol, QStringList(QString::fromUtf8("Gráficos")));
  ponIndice(raiz, 0);
  raiz->setExpanded(true);
  btnA = boton("btnA", "    A    ", this);
  btnB = boton("btnB", "    B    ", this);
  // Exactly one button is coloured from the start, here A, so the first click in the tree fills
  // viewer A.
  ponColor(btnA, clSkyBlue);
  ponColor(btnB, clBtnFace());
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnA);
  botones->addWidget(btnB);
  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(botones);
  izquierda->addWidget(Arbol, 1);

  auto* visores = new QSplitter(Qt::Vertical, this);
  visores->addWidget(panel(" A ", clSkyBlue, Imagen1, "Imagen1"));
  visores->addWidget(panel(" B ", clMoneyGreen, Imagen2, "Imagen2"));
  auto* l = new QHBoxLayout(this);
  l->addLayout(izquierda, 1);
  l->addWidget(visores, 3);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  connect(PopupMenu1->addAction("Guardar Imagen"), &QAction::triggered, this, [this] { GuardarImagen1Click(); });
  connect(PopupMenu1->addAction("Visualizar en Ventana"), &QAction::triggered, this,
          [this] { VisualizarenVentana1Click(); });
  sdFoto = graficoimagen::CreaDialogoGuardar(this);
  sdFoto->setObjectName("sdFoto");

  // Must follow the two panel() calls, which create Imagen1 and Imagen2.
  for (QObject* o : {static_cast<QObject*>(btnA), static_cast<QObject*>(btnB), static_cast<QObject*>(Imagen1),
                     static_cast<QObject*>(Imagen2)})
    o->installEventFilter(this);
  connect(Arbol, &QTreeWidget::itemClicked, this, [this] { ArbolClick(); });
}

// Sets mark and icon together so that they cannot disagree; a negative index clears the icon.
void TforVentanaVisualizarFotos::ponIndice(QTreeWidgetItem* nodo, int indice) {
  nodo->setData(0, kRolIndice, indice);
  nodo->setIcon(0, indice >= 0 ? icono(indice) : QIcon());
}

// A null node or one that was never marked reads as -1, the same as a picture shown in no viewer.
int TforVentanaVisualizarFotos::Indice(const QTreeWidgetItem* nodo) {
  const QVariant v = nodo ? nodo->data(0, kRolIndice) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

void TforVentanaVisualizarFotos::ponColor(QLabel* b, const QColor& color) {
  QPalette p = b->palette();
  p.setColor(QPalette::Window, color);
  b->setPalette(p);
}

// Holds as long as btnAClick and btnBClick each colour one button and reset the other to the
// button face.
bool TforVentanaVisualizarFotos::DestinoA() const { return btnA->palette().color(QPalette::Window) != clBtnFace(); }

// The new node goes last, and the order of the nodes is the order of printing. The viewers are not
// touched.
void TforVentanaVisualizarFotos::AnadeImagen(const QImage& imagen, const QString& texto) {
  auto* n = new QTreeWidgetItem(Arbol->topLevelItem(0), QStringList(texto));
  n->setData(0, kRolImagen, imagen);
  ponIndice(n, -1);
}

void TforVentanaVisualizarFotos::btnAClick() {
  ponColor(btnA, clSkyBlue);
  ponColor(btnB, clBtnFace());
}

void TforVentanaVisualizarFotos::btnBClick() {
  ponColor(btnB, clMoneyGreen);
  ponColor(btnA, clBtnFace());
}

// Shows the current node in the chosen viewer and moves that viewer's mark to it. With A chosen,
// the node marked 1 drops to -1 and the clicked one becomes 1; the mark 2 of B stays where it is
// unless the clicked node carried it, as a node has room for one mark.
void TforVentanaVisualizarFotos::ArbolClick() {
  QTreeWidgetItem* seleccionado = Arbol->currentItem();
  if (!seleccionado || ocupado_) return;
  // Read once, before events are processed below: a press on the other button handled there must
  // not change the target halfway through.
  const bool a = DestinoA();
  const int marca = a ? 1 : 2;
  // Only one picture carries a viewer's mark.
  for (QTreeWidgetItemIterator it(Arbol); *it; ++it)
    if (Indice(*it) == marca) ponIndice(*it, -1);
  QLabel* visor = a ? Imagen1 : Imagen2;
  (a ? leyendaA : leyendaB) = seleccionado->text(0);
  const QVariant datos = seleccionado->data(0, kRolImagen);
  QImage& imagen = a ? imagen1_ : imagen2_;
  // The root holds no picture, so clicking it gives a null image and empties the viewer.
  imagen = datos.canConvert<QImage>() ? datos.value<QImage>() : QImage();
  visor->setPixmap(imagen.isNull() ? QPixmap() : QPixmap::fromImage(imagen));
  visor->repaint();
  // processEvents can deliver another click in the tree; the flag makes that nested call return at
  // once.
  ocupado_ = true;
  QCoreApplication::processEvents();
  ocupado_ = false;
  // The root keeps its own icon, index 0, even after a click on it.
  if (Indice(seleccionado) != 0) ponIndice(seleccionado, marca);
  Arbol->viewport()->update();
}

// A label that is neither viewer gives a null image.
QImage TforVentanaVisualizarFotos::ImagenDe(const QLabel* visor) const {
  return visor == Imagen1 ? imagen1_ : visor == Imagen2 ? imagen2_ : QImage();
}

// popup() returns before an action is chosen, so the viewer and its caption are kept in fields for
// the two menu handlers.
void TforVentanaVisualizarFotos::Imagen1ContextPopup(QLabel* visor, const QPoint& posicion) {
  visorPopup = visor;
  leyendaPopup = visor == Imagen1 ? leyendaA : leyendaB;
  PopupMenu1->popup(posicion);
}

void TforVentanaVisualizarFotos::GuardarImagen1Click() {
  if (!visorPopup) return;
  graficoimagen::GuardaImagenConDialogo(sdFoto, ImagenDe(visorPopup));
}

void TforVentanaVisualizarFotos::VisualizarenVentana1Click() {
  if (!visorPopup) return;
  auto* ventana = new TforVentanaImagen(this);
  ventana->Muestra(ImagenDe(visorPopup), leyendaPopup);
}

void TforVentanaVisualizarFotos::EscribePDF(DocumentoPDF& d) {
  QTreeWidgetItem* raiz = Arbol->topLevelItem(0);
  if (!raiz || raiz->childCount() == 0) return;
  // The caller must have a page open: it is closed here, and the chapter in turn ends with a page
  // open for whatever follows.
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Gráficos Adicionales", 1);
  const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal("Imag.jpg");
  // With four pictures, the first stands on the heading's page, the second and third share the
  // next, and the fourth has the last to itself, since pages turn after indices 0 and 2.
  for (int i = 0; i < raiz->childCount(); ++i) {
    const QTreeWidgetItem* n = raiz->child(i);
    const std::string texto = n->text(0).toStdString();
    // The fixed name lives in the temporary folder: a new file renamed over it. A picture
    // that could not be written is left out, never the one before it.
    const bool escrita = graficoimagen::GuardaJpeg(n->data(0, kRolImagen).value<QImage>(), ruta);
    d.EscribeTitulo(texto, 2);
    // The title and the caption are written even when the picture is left out.
    if (escrita) d.InsertaImagen(ruta, 0.52f);
    d.EscribePieFigura(texto);
    // The first page holds the heading and one picture, each later page two.
    if (i % 2 == 0) {
      d.FinPagina();
      d.NuevaPagina();
    }
  }
}

bool TforVentanaVisualizarFotos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    // The press is not consumed: it goes on to the label after the handler has run.
    if (objeto == btnA) btnAClick();
    if (objeto == btnB) btnBClick();
  }
  if (evento->type() == QEvent::ContextMenu && (objeto == Imagen1 || objeto == Imagen2)) {
    Imagen1ContextPopup(static_cast<QLabel*>(objeto), static_cast<QContextMenuEvent*>(evento)->globalPos());
    // Stops the request here, so it does not also climb to the parent widgets.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

TforVentanaVisualizarFotos* forVentanaVisualizarFotos() {
  // The first call must come after the QApplication exists. Closing the window only hides it, as
  // nothing here sets delete-on-close, so the pointer stays valid.
  static TforVentanaVisualizarFotos* ventana = new TforVentanaVisualizarFotos;
  return ventana;
}

/*
 * Builds a dialog that pairs its own copy of the results tree with a VTK panel and a page of
 * display options. A click in the tree goes through ArbolClick to SeleccionaPlanta, which finds
 * the floor by name in the building, then its scene node by 3D identifier, and adds that node's
 * actor to the panel. The actors belong to a scene shared with the building view, so a colour set
 * here shows there too, and done() restores the colours on closing. nodosEspacios and
 * resultadosEspacios are filled in step: entry i of both concerns the same space.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforVentanaVideo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Edificio.h"
#include "model/EscenaEdificio.h"
#include "model/Espacio.h"
#include "results/ui/CopiaArbolResultados.h"
#include "results/ui/GrupoRadio.h"
#include "view3d/ui/Vedificio.h"

namespace arbol = copiaarbolresultados;

namespace {
// The picture of the button that starts the display: a play triangle.
QIcon iconoReproducir() {
  QPixmap p(16, 16);
  // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 128, 0));
  g.drawPolygon(QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)}));
  return QIcon(p);
}
}  // namespace

TforVentanaVideo::TforVentanaVideo(QWidget* propietario, Resultados* r, QTreeWidget* arbolResultados)
    : QDialog(propietario), resultados(r) {
  setObjectName("forVentanaVideo");
  setWindowTitle("Resultados");
  resize(661, 440);

  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  nombresenteros::Arbol(Arbol);
  auto* botones = new QHBoxLayout;
  // The order of this list is the order on screen: 3, 4, 1, 2. It holds the addresses of the
  // members, so each new button lands in its own field.
  for (auto [boton, nombre] : {std::pair{&SpeedButton3, "SpeedButton3"}, {&SpeedButton4, "SpeedButton4"},
                               {&SpeedButton1, "SpeedButton1"}, {&SpeedButton2, "SpeedButton2"}}) {
    *boton = new QToolButton(this);
    (*boton)->setObjectName(nombre);
    botones->addWidget(*boton);
  }
  SpeedButton1->setIcon(iconoReproducir());
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Arbol, 1);
  izquierda->addLayout(botones);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  auto* video = new QWidget;
  Ventana = new BCBvtkRenderWindow(video);
  Ventana->setObjectName("Ventana");
  Ventana->PonColor(BCBvtkRenderWindow::clBlack);
  (new QVBoxLayout(video))->addWidget(Ventana);
  PageControl1->addTab(video, "Video");
  auto* opciones = new QWidget;
  // Seven variables for "Inv." come first and the same seven for "Ver." follow, so entries i and i
  // + 7 are a pair: 2 and 9 are both the opaque enclosures.
  RG = new GrupoRadio("Variables",
                      {QString::fromUtf8("Rad. Ventanas Inv."), "Trans. Ventanas Inv.", "Tran. Cerr. Opacos Inv.",
                       QString::fromUtf8("Vent. Infiltración Inv."), "Otros Inv.", "Total Inv.", "Temperatura Inv.",
                       QString::fromUtf8("Rad. Ventanas Ver."), "Trans. Ventanas Ver.", "Tran. Cerr. Opacos Ver.",
                       QString::fromUtf8("Vent. Infiltración Ver."), "Otros Ver.", "Total Ver.", "Temperatura Ver."},
                      2, opciones);
  RG->setObjectName("RG");
  RG->PonItemIndex(0);
  cbFotos = new QCheckBox("Generar fotos", opciones);
  cbFotos->setObjectName("cbFotos");
  auto* lo = new QVBoxLayout(opciones);
  lo->addWidget(RG);
  lo->addWidget(cbFotos);
  lo->addStretch();
  PageControl1->addTab(opciones, "Opciones");

  auto* l = new QHBoxLayout(this);
  l->addLayout(izquierda, 1);
  l->addWidget(PageControl1, 3);

  arbol::Copia(arbolResultados, Arbol);
  etiquetaHora = vtkSmartPointer<vtkTextActor>::New();
  etiquetaHora->SetInput("Hora");
  // Display coordinates are pixels from the lower left corner of the panel.
  etiquetaHora->SetDisplayPosition(5, 5);
  Ventana->GetRenderer()->AddActor2D(etiquetaHora);

  connect(Arbol, &QTreeWidget::itemClicked, this, [this] { ArbolClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { Reproduce(); });
}

// Defined here because the smart pointer's release needs the full vtkTextActor type, which the
// header only declares.
TforVentanaVideo::~TforVentanaVideo() = default;

// Looked up at each call, so a scene created or set later is found. Null when there is no scene or
// it is no Vedificio; callers must test it.
Vedificio* TforVentanaVideo::dameEscena() const {
  return escena ? escena : dynamic_cast<Vedificio*>(EscenaEdificio::DameInstancia());
}

void TforVentanaVideo::ArbolClick() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (arbol::EsPlanta(nodo)) SeleccionaPlanta(nodo);
}

void TforVentanaVideo::SeleccionaPlanta(QTreeWidgetItem* nodo) {
  if (!nodo || nodo->text(0).isEmpty()) return;
  ObjetoBase* obra = edificio ? edificio : Edificio::DameInstanciaExistente();
  ObjetoBase* planta = obra ? obra->BuscaPorNombre(nodo->text(0).toStdString()) : nullptr;
  if (!planta) return;
  vtkRenderer* renderer = Ventana->GetRenderer();
  for (NodoVedificio* n : nodosEspacios) renderer->RemoveActor(n->Actor);
  nodosEspacios.clear();
  resultadosEspacios.clear();
  Vedificio* e = dameEscena();
  if (!e) return;
  // This has to come before the white below: run after it, it would undo the new floor's colour as
  // well.
  e->RestauraColores();
  if (NodoVedificio* n = e->BuscaElemento(nullptr, "", "", planta->DameIdentificador3D())) {
    renderer->AddActor(n->Actor);
    n->Actor->GetProperty()->SetColor(1.0, 1.0, 1.0);
  }
  // Spaces are searched from the floor, not from the whole building. A child that is no space, or
  // has no scene node, is left out of both lists, which keeps their indices matched.
  for (int i = 0; i < nodo->childCount(); ++i) {
    QTreeWidgetItem* hijo = nodo->child(i);
    auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(hijo->text(0).toStdString()));
    if (!espacio) continue;
    NodoVedificio* n = e->BuscaElemento(nullptr, "", "", espacio->DameIdentificador3D());
    if (!n) continue;
    nodosEspacios.push_back(n);
    resultadosEspacios.push_back(arbol::Resultado(resultados, hijo));
  }
  Ventana->update();
}

void TforVentanaVideo::Reproduce() {}

// Accepting, rejecting and closing the window all end here, so the building view gets its colours
// back whichever way the dialog is left.
void TforVentanaVideo::done(int resultado) {
  if (Vedificio* e = dameEscena()) e->RestauraColores();
  QDialog::done(resultado);
}

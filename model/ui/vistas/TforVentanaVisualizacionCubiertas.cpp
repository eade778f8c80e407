/*
 * Shows the spaces of one floor in a 3D window where roof elements are drawn corner by corner,
 * edited and deleted. DefineCubiertas fills the scene and must run before clicks can find
 * anything. A mouse press records its position, VentanaCubiertaClick turns it into a list of
 * picked actors, and ProcesaClick either adds a corner to the current element or opens the menu of
 * the roofs hit. While an element is being defined, cubiertaActual points to it, and definiendo
 * tells that the next corner has to start a new one. TerminaElemento keeps the element or discards
 * it, and the destructor takes the drawn objects back out of the scene.
 */
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkPicker.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "platform/ui/Iconos.h"
#include "core/Defectos.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/PanelCubiertasVTK.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/ui/vistas/VistaMuroCubierta.h"
#include "platform/Mensajes.h"

namespace {

// Positions in ImageList1, which the constructor sizes to kImagenCubierta + 1 = 36 entries; just
// these two are filled.
constexpr int kImagenEspacio = 1;
constexpr int kImagenCubierta = 35;
constexpr double kCubierta[3] = {0.8, 0.4, 0.4};
constexpr double kEspacio[3] = {0.0, 0.6, 0.0};

QIcon icono(QColor color) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setBrush(color);
  g.setPen(Qt::black);
  g.drawRect(2, 4, 11, 9);
  return QIcon(p);
}

// Gives null for a roof with no VTK objects. ColorActor and contiene both accept null, so callers
// need no check.
vtkActor* superficieDe(MuroCubierta* c) {
  auto* o = dynamic_cast<ObjetosCubiertaVTK*>(c->DameObjetosVista());
  return o ? o->actorSuperficie.Get() : nullptr;
}

bool contiene(const std::vector<vtkActor*>& lista, const vtkActor* a) {
  return a && std::find(lista.begin(), lista.end(), a) != lista.end();
}

// Returns a separate list of pointers, so it does not follow later changes to the space's
// children.
std::vector<MuroCubierta*> cubiertasDe(Espacio* e) {
  std::vector<MuroCubierta*> lista;
  for (int i = 0; i < e->NumeroHijos(); ++i)
    if (e->DameHijo(i)->DameTipo() == MuroCubierta::kTipo)
      if (auto* c = dynamic_cast<MuroCubierta*>(e->DameHijo(i))) lista.push_back(c);
  return lista;
}

}  // namespace

TforVentanaVisualizacionCubiertas::TforVentanaVisualizacionCubiertas(QWidget* propietario) : QWidget(propietario) {
  setObjectName(QStringLiteral("forVentanaVisualizacionCubiertas"));
  setWindowTitle(QString::fromUtf8("Definición de Cubiertas"));
  move(159, 107);
  resize(808, 574);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setFixedHeight(29);
  auto boton = [this](const QString& texto, int ancho) {
    auto* b = new QToolButton(ToolBar1);
    b->setText(texto);
    b->setCheckable(true);
    b->setFixedWidth(ancho);
    ToolBar1->addWidget(b);
    return b;
  };
  // Each is wider than its caption by its picture.
  btnCrear = boton(QStringLiteral("Definir elemento de Cubierta"), 185);
  btnCrear->setObjectName("btnCrear");
  btnCrear->setIcon(iconos::Orden("cubierta"));
  btnCrear->setToolTip(QString::fromUtf8("Empezar un elemento de cubierta: elegir sus puntos en la vista"));
  btnFinCrear = boton(QString::fromUtf8("Terminar definición de elementos de Cubierta"), 256);
  btnFinCrear->setObjectName("btnFinCrear");
  btnFinCrear->setIcon(iconos::Orden("terminar"));
  btnFinCrear->setToolTip(QString::fromUtf8("Terminar el elemento de cubierta que se está definiendo"));
  btnVistaEnPlanta = new QToolButton(ToolBar1);
  btnVistaEnPlanta->setObjectName("btnVistaEnPlanta");
  btnVistaEnPlanta->setFixedSize(23, 22);
  btnVistaEnPlanta->setIcon(iconos::Orden("vista-planta"));
  btnVistaEnPlanta->setToolTip(QStringLiteral("Vista en planta"));
  ToolBar1->addWidget(btnVistaEnPlanta);
  raiz->addWidget(ToolBar1);
  VentanaCubierta = new BCBvtkRenderWindow(this);
  VentanaCubierta->PonColor(BCBvtkRenderWindow::clWhite);
  raiz->addWidget(VentanaCubierta, 1);
  PopupMenu = new QMenu(this);
  ImageList1.resize(kImagenCubierta + 1);
  ImageList1[kImagenEspacio] = icono(QColor(0, 153, 0));
  ImageList1[kImagenCubierta] = icono(QColor(204, 102, 102));

  // The panel's objects are made now; the model's roof elements draw into its renderer.
  VentanaCubierta->GetRenderWindow();
  VentanaCubierta->GetInteractor();
  panelCubiertas_ = std::make_unique<PanelCubiertasVTK>(VentanaCubierta->GetRenderer());

  connect(btnCrear, &QToolButton::clicked, this, [this] { btnCrearClick(); });
  connect(btnFinCrear, &QToolButton::clicked, this, [this] { btnFinCrearClick(); });
  connect(btnVistaEnPlanta, &QToolButton::clicked, this, [this] { btnVistaEnPlantaClick(); });
  // The click callback brings no position or button, so the press stores them here for
  // VentanaCubiertaClick. The right button reaches that handler through its release, below.
  VentanaCubierta->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
    ultimoDerecho_ = b == Qt::RightButton;
    ultimoX_ = p.x();
    ultimoY_ = p.y();
  };
  VentanaCubierta->OnClick = [this] { VentanaCubiertaClick(); };
  VentanaCubierta->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
    if (b == Qt::RightButton) VentanaCubiertaClick();
  };
  // exec blocks until the menu closes. EmpiezaCubierta relies on this: it reads the user's choice
  // straight after the call, so a replacement for this function must block as well.
  EjecutaMenu = [](QMenu& menu) {
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
  };
  // The view lives on the stack and ends when Mostrar returns.
  EditaCubierta = [this](MuroCubierta& c) {
    VistaMuroCubierta vista(&c, this);
    vista.Mostrar();
  };
  definiendo = false;
  nombreEspacioAsignado.clear();
  espacioResaltado = nullptr;
  espacioElegido = false;
}

TforVentanaVisualizacionCubiertas::~TforVentanaVisualizacionCubiertas() {
  // The model keeps pointers to this window's panels: take its objects back first.
  if (llenada_) QuitaEspaciosDeEscena();
  PanelVista3D* marcas = DamePanelMarcas();
  if (bdLineas* lineas = bdLineas::DameInstancia())
    for (int i = 0; i < lineas->NumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i)); l && marcas && l->panel == marcas) {
        l->QuitaMarcasExtremos(marcas);
        if (!l->actor) l->panel = nullptr;
      }
}

PanelVtk* TforVentanaVisualizacionCubiertas::DamePanelMarcas() {
  return dynamic_cast<PanelVtk*>(DamePanelVista(*VentanaCubierta));
}

std::vector<Espacio*> TforVentanaVisualizacionCubiertas::Espacios() {
  std::vector<Espacio*> lista;
  if (!planta) return lista;
  for (int i = 0; i < planta->NumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(planta->DameHijo(i))) lista.push_back(e);
  return lista;
}

// Null when no floor is set, when the name is unknown or when it belongs to something other than a
// space.
Espacio* TforVentanaVisualizacionCubiertas::BuscaEspacio(const std::string& nombre) {
  return planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre)) : nullptr;
}

void TforVentanaVisualizacionCubiertas::Redibuja() { VentanaCubierta->GetRenderWindow()->Render(); }

void TforVentanaVisualizacionCubiertas::ColorActor(vtkActor* a, double r, double g, double b) {
  if (a) a->GetProperty()->SetColor(r, g, b);
}

void TforVentanaVisualizacionCubiertas::ColorSuperficieEspacio(Espacio* e, double r, double g, double b) {
  if (PanelVtk* p = DamePanelMarcas(); p && e) ColorActor(p->DameActor(e->contornoRelleno), r, g, b);
}

// ---------------------------------------------------------------- opening

bool TforVentanaVisualizacionCubiertas::DefineCubiertas(Contenedor* plantaEditada) {
  // Has to run before planta changes, because it goes through the children of the floor shown
  // until now.
  if (llenada_) QuitaEspaciosDeEscena();
  if (!plantaEditada) return false;
  planta = plantaEditada;
  if (auto* p = dynamic_cast<Planta*>(planta)) p->Dibuja3D();
  const float radio = Defectos::DameInstancia()->Radio;
  ListaCadenas nombres;
  planta->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    // Every child of the floor has to be a space with at least 3 points; the first that is not
    // ends the call with false, before the window is shown.
    if (!e) return false;
    e->Dibuja3D();
    if (!e->coordenadas || e->coordenadas->DameNumeroPuntos() < 3) return false;
    e->CreaMarcasVertices(DamePanelMarcas(), radio);
    for (MuroCubierta* c : cubiertasDe(e)) {
      c->CalculaGeometria();
      if (const Coordenadas* v = c->DameCoordenadas()) {
        // The element's own points are replaced by the calculated ones, cut off at
        // kMaximoVertices, and nVertices is set from the same list so that the two agree. Without
        // coordinates the old points stay.
        c->puntos.clear();
        for (int i = 0; i < v->DameNumeroPuntos() && i < MuroCubierta::kMaximoVertices; ++i) {
          float x, y, z;
          v->DamePunto(i, x, y, z);
          c->puntos.push_back({x, y, z});
        }
        c->nVertices = static_cast<int>(c->puntos.size());
      }
      c->CreaActor(panelCubiertas_.get());
    }
  }
  if (bdLineas* lineas = bdLineas::DameInstancia())
    for (int i = 0; i < lineas->NumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i)); l && l->tipoLinea == 1 && !l->marcasVisibles)
        l->CreaMarcasExtremos(DamePanelMarcas(), radio);
  // Tells the next call and the destructor that there is a scene to withdraw.
  llenada_ = true;
  show();
  // The camera is reset after everything has been drawn, so that it frames the whole floor.
  VentanaCubierta->GetRenderer()->ResetCamera();
  Redibuja();
  return true;
}

void TforVentanaVisualizacionCubiertas::QuitaEspaciosDeEscena() {
  // An element still being defined is settled first, while its floor is still the current one:
  // with 3 corners it is kept, with 2 it is deleted.
  if (cubiertaActual) TerminaElemento();
  ListaCadenas nombres;
  if (planta) planta->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (Espacio* e = BuscaEspacio(n)) e->QuitaDeEscena();
  espacioResaltado = nullptr;
}

// ---------------------------------------------------------------- buttons

void TforVentanaVisualizacionCubiertas::btnCrearClick() {
  // Pressing it again while an element is being defined finishes that element first.
  if (cubiertaActual) TerminaElemento();
  // Only arms the start: the element itself is created by EmpiezaCubierta at the first corner
  // picked. Whether clicks define corners at all depends on btnCrear being checked.
  definiendo = true;
  // Reset only after TerminaElemento, which reads this count to decide whether the previous
  // element is kept.
  numeroPuntos = 0;
  puntosElegidos.clear();
  espacioElegido = false;
  btnFinCrear->setChecked(false);
}

void TforVentanaVisualizacionCubiertas::TerminaElemento() {
  MuroCubierta* c = cubiertaActual;
  // Cleared before the element can be deleted, so the member never points to a deleted roof.
  cubiertaActual = nullptr;
  if (!c) return;
  // Fewer than 3 corners enclose no surface, so such an element is removed from its space instead
  // of being drawn.
  if (numeroPuntos < 3 || c->nVertices < 3) {
    // The space deletes what it lets go, and its own plane polygon with it.
    if (Contenedor* e = c->DamePadre()) e->QuitaHijo(c);
    else delete c;
    return;
  }
  c->CreaActor(panelCubiertas_.get());
  c->CalculaPlanoYPoligono();
  c->CalculaAzimutInclinacion();
  c->CalculaGeometria();
  Redibuja();
}

void TforVentanaVisualizacionCubiertas::btnFinCrearClick() {
  // With no definition under way there is nothing to finish; the button, which is checkable, is
  // just released again.
  if (!btnCrear->isChecked()) {
    btnFinCrear->setChecked(false);
    return;
  }
  btnCrear->setChecked(false);
  btnFinCrear->setChecked(false);
  if (!cubiertaActual) return;
  const bool completa = numeroPuntos >= 3;
  TerminaElemento();
  // Resets the counters and arms a new start, but btnCrear stays unchecked, so clicks open the
  // roof menus until it is pressed again.
  if (completa) btnCrearClick();
}

void TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick() {
  vtkRenderer* r = VentanaCubierta->GetRenderer();
  vtkCamera* camara = r->GetActiveCamera();
  camara->SetFocalPoint(0, 0, 0);
  // Looks straight down the z axis with y pointing up. The distance 5 only sets the direction,
  // since ResetCamera moves the camera to fit the scene.
  camara->SetPosition(0, 0, 5);
  camara->SetViewUp(0, 1, 0);
  camara->ComputeViewPlaneNormal();
  camara->OrthogonalizeViewUp();
  // Restoring the angle undoes the zoom of an earlier press. In perspective, Zoom(1.4) narrows 45
  // degrees to about 32, and without this line each press would narrow it further.
  camara->SetViewAngle(45);
  r->ResetCamera();
  // Comes after ResetCamera, which would otherwise fit the scene again and cancel the enlargement.
  camara->Zoom(1.4);
  Redibuja();
}

void TforVentanaVisualizacionCubiertas::FormDeactivate() { espacioResaltado = nullptr; }

void TforVentanaVisualizacionCubiertas::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  // Qt sends this event on gaining activation as well as on losing it; only the loss forgets the
  // highlighted space.
  if (evento->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

// ---------------------------------------------------------------- clicks

void TforVentanaVisualizacionCubiertas::VentanaCubiertaClick() {
  // A right click ends the definition and unchecks btnCrear, then carries on below, so the same
  // click also opens the menu of the roofs under it.
  if (ultimoDerecho_ && btnCrear->isChecked()) {
    btnFinCrearClick();
    btnCrearClick();
    btnCrear->setChecked(false);
  }
  // The picker returns all the actors hit along the line of sight, not just the nearest, so
  // overlapping roofs or corners are all considered.
  std::vector<vtkActor*> elegidos;
  auto picker = vtkSmartPointer<vtkPicker>::New();
  picker->SetTolerance(0.001);
  vtkRenderer* r = VentanaCubierta->GetRenderer();
  if (vtkRenderWindowInteractor* i = VentanaCubierta->GetInteractor()) i->SetPicker(picker);
  // Widget coordinates run down from the top; the renderer's up from the bottom.
  const double escala = VentanaCubierta->devicePixelRatioF();
  const double x = ultimoX_ * escala;
  // Qt gives logical units while VTK wants device pixels. With a height of 400 and a ratio of 2, a
  // press at y = 0 becomes (400 - 1 - 0) * 2 = 798, and one at y = 399 becomes 0.
  const double y = (VentanaCubierta->height() - 1 - ultimoY_) * escala;
  picker->Pick(x, y, 0, r);
  vtkActorCollection* actores = picker->GetActors();
  actores->InitTraversal();
  while (vtkActor* a = actores->GetNextActor()) elegidos.push_back(a);
  const bool antes = VentanaCubierta->UsevtkInteractor;
  // Switched off during ProcesaClick, which can wait inside a menu, and then put back to its
  // earlier value rather than simply to true.
  VentanaCubierta->UsevtkInteractor = false;
  ProcesaClick(elegidos);
  VentanaCubierta->UsevtkInteractor = antes;
  if (vtkRenderWindowInteractor* i = VentanaCubierta->GetInteractor()) i->SetPicker(nullptr);
}

void TforVentanaVisualizacionCubiertas::AnadeMenuEspacio(Espacio* e) {
  std::string nombre;
  e->DamePropiedad("Nombre", nombre);
  // Qt reads a single & as the mark of a shortcut letter, so it is doubled to appear in the
  // caption.
  QMenu* sub = PopupMenu->addMenu(ImageList1[kImagenEspacio], vistas::DeModelo(nombre).replace('&', "&&"));
  // ColorearEspacio finds the space again through this name, so it must be the model's name and
  // not the caption shown.
  sub->menuAction()->setData(vistas::DeModelo(e->nombre));
  QMenu* nivel = PopupMenu;
  connect(sub, &QMenu::aboutToShow, this, [this, nivel, e] { ColorearEspacio(nivel, e); });
  QAction* asignar = sub->addAction(QStringLiteral("Asignar Espacio"));
  asignar->setData(vistas::DeModelo(e->nombre));
  connect(asignar, &QAction::triggered, this, [this, e] { AsignarEspacio(e); });
}

void TforVentanaVisualizacionCubiertas::ProcesaClick(const std::vector<vtkActor*>& elegidos) {
  PopupMenu->clear();
  // Takes away the highlight left by an earlier menu before the new click is handled.
  if (espacioResaltado) ColorSuperficieEspacio(espacioResaltado, kEspacio[0], kEspacio[1], kEspacio[2]);

  if (!btnCrear->isChecked()) {
    MuestraMenuCubiertas(elegidos);
    return;
  }

  PanelVtk* panel = DamePanelMarcas();
  bool hayPunto = false;
  Punto3D punto;
  if (bdLineas* lineas = bdLineas::DameInstancia())
    for (int i = 0; i < lineas->NumeroHijos(); ++i) {
      auto* l = dynamic_cast<Linea*>(lineas->DameHijo(i));
      if (!l || l->tipoLinea != 1 || !panel) continue;
      const PanelVista3D::Actor marcas[2] = {l->marca0, l->marca1};
      const Punto3D extremos[2] = {l->p0, l->p1};
      for (int k = 0; k < 2; ++k) {
        vtkActor* a = panel->DameActor(marcas[k]);
        if (a && contiene(elegidos, a)) {
          ColorActor(a, 0, 1, 0);
          punto = extremos[k];
          hayPunto = true;
        } else {
          ColorActor(a, 1, 0, 0);
        }
      }
    }
  std::vector<Espacio*> candidatos;
  for (Espacio* e : Espacios()) {
    if (!panel || !e->coordenadas) continue;
    // The first n markers stand for the floor corners and the next n for the same corners at the
    // top. With 4 corners there are 8 markers: i = 6 is corner 6 % 4 = 2, raised by h, so z = 0
    // and h = 3 give a point at height 3.
    const int n = static_cast<int>(e->marcasVertices.size()) / 2;
    float h = 0.0f;
    if (ObjetoBase* p = e->DamePlanta()) p->DamePropiedad("AlturaEspacios", h);
    for (int i = 0; i < 2 * n; ++i) {
      vtkActor* a = panel->DameActor(e->marcasVertices[static_cast<size_t>(i)]);
      if (!a || !contiene(elegidos, a) || (i % n) >= e->coordenadas->DameNumeroPuntos()) {
        ColorActor(a, 0, 0, 1);
        continue;
      }
      ColorActor(a, 0, 1, 0);
      float x, y, z;
      e->coordenadas->DamePunto(i % n, x, y, z);
      punto = Punto3D{x, y, i >= n ? z + h : z};
      hayPunto = true;
      // The same space can be added twice, once for its floor marker and once for its top marker;
      // EmpiezaCubierta removes the repeats.
      candidatos.push_back(e);
      AnadeMenuEspacio(e);
    }
  }
  Redibuja();

  // Runs before the point is stored, because it creates the element and empties its points. If it
  // fails, definiendo stays true and the next corner tries again.
  if (definiendo && hayPunto && !EmpiezaCubierta(candidatos)) return;
  if (hayPunto && cubiertaActual) {
    // The corner over the limit is refused, but the element keeps those it has and can still be
    // finished.
    if (numeroPuntos >= kMaximoPuntos) {
      mensajes::muestra("Un elemento de cubierta no puede tener más de 100 vértices", "Error",
                        mensajes::Icono::Error);
      return;
    }
    puntosElegidos.push_back(punto);
    cubiertaActual->puntos.push_back(punto);
    // The counter and nVertices advance together with both point lists; TerminaElemento tests the
    // two counts.
    ++numeroPuntos;
    cubiertaActual->nVertices = numeroPuntos;
  }
}

// Not creating: the roofs under the click, each with its menu to edit or delete it.
void TforVentanaVisualizacionCubiertas::MuestraMenuCubiertas(const std::vector<vtkActor*>& elegidos) {
  for (Espacio* e : Espacios())
    for (MuroCubierta* c : cubiertasDe(e)) {
      // Each roof goes back to its base colour, hit or not, which clears earlier highlights.
      ColorActor(superficieDe(c), kCubierta[0], kCubierta[1], kCubierta[2]);
      if (!contiene(elegidos, superficieDe(c))) continue;
      std::string nombre;
      c->DamePropiedad("Nombre", nombre);
      QMenu* sub = PopupMenu->addMenu(ImageList1[kImagenCubierta], vistas::DeModelo(nombre).replace('&', "&&"));
      sub->menuAction()->setData(vistas::DeModelo(c->nombre));
      connect(sub, &QMenu::aboutToShow, this, [this, c] { ColorearElementoCubierta(c); });
      QAction* editar = sub->addAction(QStringLiteral("Editar"));
      connect(editar, &QAction::triggered, this, [this, c] { SeleccionarElementoCubierta(c); });
      QAction* eliminar = sub->addAction(QStringLiteral("Eliminar"));
      connect(eliminar, &QAction::triggered, this, [this, c] { EliminarElementoCubierta(c); });
    }
  Redibuja();
  // The menu opens after the loops have ended, so its delete command cannot remove a roof while
  // they are still going through the children.
  EjecutaMenu(*PopupMenu);
}

// The first corner of a new roof: the space it belongs to (asked when several share the
// corner) gets a new roof element. False when none is chosen or made.
bool TforVentanaVisualizacionCubiertas::EmpiezaCubierta(const std::vector<Espacio*>& candidatos) {
  std::vector<Espacio*> distintos = candidatos;
  // Sorting by address brings equal pointers together, which unique needs: the list {A, A} becomes
  // {A}.
  std::sort(distintos.begin(), distintos.end());
  distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
  if (distintos.size() == 1) {
    // One space at the corner (listed twice in a plan view, floor and top marker): no menu.
    nombreEspacioAsignado = distintos.front()->nombre;
    espacioElegido = true;
  } else {
    // No candidate means the corner was a line end, so every space is offered. With several
    // candidates, ProcesaClick has already filled the menu.
    if (distintos.empty())
      for (Espacio* e : Espacios()) AnadeMenuEspacio(e);
    EjecutaMenu(*PopupMenu);
  }
  // AsignarEspacio sets this while the menu is open; closing the menu without a choice leaves it
  // false.
  if (!espacioElegido) return false;
  Espacio* e = BuscaEspacio(nombreEspacioAsignado);
  if (!e) return false;
  const std::string nombre = e->CreaHijo(e->nombre + "C", MuroCubierta::kTipo);
  // Looked up by the name CreaHijo returns, not by the one asked for.
  cubiertaActual = dynamic_cast<MuroCubierta*>(e->BuscaPorNombre(nombre));
  if (!cubiertaActual) return false;
  cubiertaActual->PonPropiedad("Construcción", Defectos::DameInstancia()->CUConstruccion);
  cubiertaActual->ElEspacio = e->nombre;
  cubiertaActual->LaPlanta = planta;
  cubiertaActual->puntos.clear();
  // Cleared only once the element exists; from here on, further corners are added to it.
  definiendo = false;
  return true;
}

// ---------------------------------------------------------------- menu items

void TforVentanaVisualizacionCubiertas::ColorearElementoCubierta(MuroCubierta* cubierta) {
  for (Espacio* e : Espacios())
    for (MuroCubierta* c : cubiertasDe(e)) ColorActor(superficieDe(c), kCubierta[0], kCubierta[1], kCubierta[2]);
  ColorActor(superficieDe(cubierta), 1, 1, 0);
  Redibuja();
}

void TforVentanaVisualizacionCubiertas::SeleccionarElementoCubierta(MuroCubierta* cubierta) {
  // The geometry is recalculated from the element's current state before the editor opens.
  cubierta->CalculaPlanoYPoligono();
  cubierta->CalculaAzimutInclinacion();
  cubierta->CalculaGeometria();
  ColorActor(superficieDe(cubierta), 0, 1, 1);
  Redibuja();
  if (EditaCubierta) EditaCubierta(*cubierta);
}

void TforVentanaVisualizacionCubiertas::EliminarElementoCubierta(MuroCubierta* cubierta) {
  // Its drawing is removed first, since letting the element go from its parent deletes it.
  cubierta->Borra3D();
  cubierta->BorraActor();
  // Without this, later clicks would go on adding corners to a deleted element.
  if (cubiertaActual == cubierta) cubiertaActual = nullptr;
  // The space deletes the element it lets go, and with it the element's own polygon from
  // the user polygon library unless another element uses that polygon too.
  if (Espacio* e = BuscaEspacio(cubierta->ElEspacio); e && cubierta->DamePadre() == e) e->QuitaHijo(cubierta);
  else if (Contenedor* padre = cubierta->DamePadre()) padre->QuitaHijo(cubierta);
  Redibuja();
}

void TforVentanaVisualizacionCubiertas::ColorearEspacio(QMenu* nivel, Espacio* espacio) {
  // All the spaces listed at this menu level return to green first, so that only the one being
  // pointed at is blue.
  for (QAction* a : nivel->actions())
    if (Espacio* e = BuscaEspacio(vistas::AModelo(a->data().toString())))
      ColorSuperficieEspacio(e, kEspacio[0], kEspacio[1], kEspacio[2]);
  ColorSuperficieEspacio(espacio, 0, 0, 1);
  // Remembered so that the next click, or AsignarEspacio, can turn it green again.
  espacioResaltado = espacio;
  Redibuja();
}

void TforVentanaVisualizacionCubiertas::AsignarEspacio(Espacio* espacio) {
  // The name is kept rather than the pointer; EmpiezaCubierta looks the space up again once the
  // menu has closed.
  nombreEspacioAsignado = espacio->nombre;
  espacioElegido = true;
  if (espacioResaltado) ColorSuperficieEspacio(espacioResaltado, kEspacio[0], kEspacio[1], kEspacio[2]);
}

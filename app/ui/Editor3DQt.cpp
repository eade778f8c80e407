#include "app/ui/Editor3DQt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include "model/Edificio.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

// The view's frame refuses the user's close: only the program closes it.
class SinCierre : public QObject {
 public:
  explicit SinCierre(QObject* padre) : QObject(padre) {}
  bool cerrando = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Close && !cerrando) {
      evento->ignore();
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

Editor3DQt::Editor3DQt(QMdiArea* area) : area_(area) {
  if (!area_) return;
  // Made with the program, so that the scene takes every element a project pushes; it
  // joins the MDI area the first time the command shows it.
  ventana_ = new TFormVisualizacion3D;
}

Editor3DQt::~Editor3DQt() {
  // Never shown: it has no frame that would take it with the main window.
  if (ventana_ && !marco_) delete ventana_.data();
}

QMdiSubWindow* Editor3DQt::Enmarca() {
  TFormVisualizacion3D* v = Ventana();
  if (marco_ || !v) return marco_.data();
  QMdiSubWindow* marco = area_->addSubWindow(v, Qt::SubWindow | Qt::FramelessWindowHint);
  marco->setObjectName("FormVisualizacion3D_marco");
  marco->installEventFilter(new SinCierre(marco));
  QObject::connect(area_, &QMdiArea::subWindowActivated, v, [v, marco](QMdiSubWindow* w) {
    if (w == marco) v->FormActivate();
  });
  marco_ = marco;
  return marco;
}

TFormVisualizacion3D* Editor3DQt::Ventana() const { return static_cast<TFormVisualizacion3D*>(ventana_.data()); }
QMdiSubWindow* Editor3DQt::Marco() const { return marco_.data(); }

void Editor3DQt::Muestra() {
  TFormVisualizacion3D* v = Ventana();
  if (!v) return;
  if (Edificio* e = Edificio::DameInstanciaExistente()) {
    v->EdificioModelo = e;
    v->edificio = e;
  }
  QMdiSubWindow* marco = Enmarca();
  marco->showMaximized();
  area_->setActiveSubWindow(marco);
  v->show();
  v->FormActivate();
  v->RenderizaVista3D();
}

void Editor3DQt::Cierra() {
  TFormVisualizacion3D* v = Ventana();
  if (!v) return;
  v->FormClose();
  if (!marco_) {
    delete v;
    return;
  }
  if (QMdiSubWindow* m = marco_.data()) {
    // By its own type: findChild would take the frame's first child (its menu) for it, as
    // the filter has no meta-object of its own.
    for (QObject* hijo : m->children())
      if (auto* filtro = dynamic_cast<SinCierre*>(hijo)) filtro->cerrando = true;
    m->close();
    // The view goes with its frame.
    m->deleteLater();
  }
}

void Editor3DQt::RedibujaEdificio() {
  if (TFormVisualizacion3D* v = Ventana()) v->RedibujaEdificio();
}

void Editor3DQt::ReiniciaHerramientas() {
  if (TFormVisualizacion3D* v = Ventana()) v->ReiniciaHerramientas();
}

void Editor3DQt::QuitaEdificio() {
  if (TFormVisualizacion3D* v = Ventana()) {
    v->edificio = nullptr;
    v->EdificioModelo = nullptr;
  }
}

void Editor3DQt::AgrupaSolerasContiguas() {
  if (TFormVisualizacion3D* v = Ventana()) v->AgrupaSolerasContiguas();
}

void Editor3DQt::ActualizaParticionesInteriores() {
  if (TFormVisualizacion3D* v = Ventana()) v->ActualizaParticionesInteriores();
}

void Editor3DQt::VistaPlanta() {
  if (TFormVisualizacion3D* v = Ventana()) v->PVPlantaClick();
}

bool Editor3DQt::ArbolPulsado() const {
  TFormVisualizacion3D* v = Ventana();
  return v && v->btnArbol->isChecked();
}

void Editor3DQt::ApagaArbol() {
  if (TFormVisualizacion3D* v = Ventana()) v->btnArbolClick();
}

bool Editor3DQt::PuentesPulsados() const {
  TFormVisualizacion3D* v = Ventana();
  return v && v->btnPuentesTermicos->isChecked();
}

void Editor3DQt::ApagaPuentes() {
  // The button is down: its command takes the layer out of the scene.
  if (TFormVisualizacion3D* v = Ventana()) v->btnPuentesTermicosClick();
}

bool Editor3DQt::CreandoCubiertas() const {
  TFormVisualizacion3D* v = Ventana();
  return v && v->btnCrearCubiertas->isChecked();
}

void Editor3DQt::ActualizaEjes() {
  if (TFormVisualizacion3D* v = Ventana()) v->Escena->ActualizaEjes();
}

void Editor3DQt::DibujaEdificio() {
  if (TFormVisualizacion3D* v = Ventana()) {
    if (Edificio* e = Edificio::DameInstanciaExistente()) v->edificio = e;
    v->DibujaEdificio();
  }
}

void Editor3DQt::ActualizaEspacioTrabajo() { EspacioTrabajo::DameInstancia().Actualiza(); }

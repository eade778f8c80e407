#include "core/ui/BCBvtkRenderWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVTKInteractor.h>
#include <QVTKOpenGLNativeWidget.h>
#include <cstdlib>
#include <stdexcept>

#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorStyleSwitch.h>
#include <vtkRenderer.h>

const QColor BCBvtkRenderWindow::clMoneyGreen(192, 220, 192);
const QColor BCBvtkRenderWindow::clWhite(255, 255, 255);
const QColor BCBvtkRenderWindow::clBlack(0, 0, 0);

namespace {

constexpr int kShift = 4;
constexpr int kControl = 8;

// The key symbol VTK's styles know for the keys they react to; empty for the others.
const char* simboloTecla(int tecla) {
  switch (tecla) {
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Shift: return "Shift_L";
    case Qt::Key_Control: return "Control_L";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Return: return "Return";
    case Qt::Key_Delete: return "Delete";
    default: return nullptr;
  }
}

}  // namespace

BCBvtkRenderWindow::BCBvtkRenderWindow(QWidget* propietario) : QWidget(propietario), color_(clWhite) {
  // Opaque, takes the keyboard (arrow keys included), no caption and no children of its own.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  // The forms follow the mouse without a button held (hover, rubber lines).
  setMouseTracking(true);
  PonColor(color_);
  // The views draw many data sets of a few points each: VTK's thread pool gains nothing
  // on them and its idle threads spin after every bounds or range it computes, a third
  // of the CPU time of opening a large building. VTK reads the choice when it first
  // runs such a loop, after the first panel is made; a choice in the environment stays.
  setenv("VTK_SMP_BACKEND_IN_USE", "Sequential", 0);
}

BCBvtkRenderWindow::~BCBvtkRenderWindow() {
  interactor_ = nullptr;
  if (renderer_ && ventana_) ventana_->RemoveRenderer(renderer_);
  anexo_.reset();
  renderer_ = nullptr;
  // The widget lets go of the render window before it is released.
  delete vista_;
  vista_ = nullptr;
  ventana_ = nullptr;
  conmutador_ = nullptr;
}

void BCBvtkRenderWindow::PonColor(const QColor& color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

vtkRenderWindow* BCBvtkRenderWindow::GetRenderWindow() {
  if (!ventana_) CreaVentana();
  return ventana_;
}

void BCBvtkRenderWindow::CreaVentana() {
  ventana_ = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
  ventana_->DoubleBufferOn();
  ventana_->SwapBuffersOn();
  ventana_->BordersOff();

  interactor_ = vtkSmartPointer<QVTKInteractor>::New();
  interactor_->SetRenderWindow(ventana_);

  // The render window draws into a child widget covering the panel. The widget would
  // hand the interactor every event it receives: the panel takes them first and passes
  // on only what it forwards itself.
  vista_ = new QVTKOpenGLNativeWidget(this);
  vista_->setFocusPolicy(Qt::NoFocus);
  vista_->setMouseTracking(true);
  vista_->installEventFilter(this);
  vista_->setRenderWindow(ventana_);
  vista_->setGeometry(rect());
  vista_->show();

  conmutador_ = vtkSmartPointer<vtkInteractorStyleSwitch>::New();
  conmutador_->SetInteractor(interactor_);
  SetInteractorMode(InteractorMode);

  interactor_->SetSize(width(), height());
  interactor_->Initialize();
  update();
}

vtkRenderer* BCBvtkRenderWindow::GetRenderer() {
  if (!renderer_) {
    renderer_ = vtkSmartPointer<vtkRenderer>::New();
    GetRenderWindow()->AddRenderer(renderer_);
    renderer_->ResetCamera();
    renderer_->SetBackground(color_.red() / 255.0, color_.green() / 255.0, color_.blue() / 255.0);
  }
  return renderer_;
}

vtkRenderWindowInteractor* BCBvtkRenderWindow::GetInteractor() {
  if (!ventana_) return nullptr;
  if (!interactor_) throw std::runtime_error("Window exists but no Interactor, this shouldn't happen");
  return interactor_;
}

vtkInteractorStyleSwitch* BCBvtkRenderWindow::GetSwitch() const { return conmutador_; }

void BCBvtkRenderWindow::SetInteractorMode(BCBvtkInteractorMode modo) {
  InteractorMode = modo;
  if (!conmutador_) return;
  if (modo == IM_Joystick || modo == IM_Trackball) {
    conmutador_->SetInteractor(interactor_);
    if (modo == IM_Joystick) conmutador_->SetCurrentStyleToJoystickCamera();
    else conmutador_->SetCurrentStyleToTrackballCamera();
  }
  if (interactor_) interactor_->SetInteractorStyle(conmutador_->GetCurrentStyle());
}

int BCBvtkRenderWindow::BanderasTeclas(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kShift : 0) + (m & Qt::ControlModifier ? kControl : 0);
}

// ---------------------------------------------------------------- painting and size

void BCBvtkRenderWindow::paintEvent(QPaintEvent* evento) {
  if (ventana_) {
    ventana_->Render();
    return;
  }
  QPainter pintor(this);
  pintor.fillRect(rect(), color_);
  QWidget::paintEvent(evento);
}

void BCBvtkRenderWindow::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (vista_) vista_->setGeometry(rect());
  if (OnResize) OnResize();
  if (!interactor_) return;
  const int w = evento->size().width(), h = evento->size().height();
  const double escala = vista_ ? vista_->devicePixelRatioF() : 1.0;
  ventana_->SetSize(int(width() * escala), int(height() * escala));
  interactor_->UpdateSize(int(w * escala), int(h * escala));
  interactor_->SetSize(int(width() * escala), int(height() * escala));
}

// ---------------------------------------------------------------- mouse

void BCBvtkRenderWindow::ReenviaBoton(Qt::MouseButton boton, bool pulsado, Qt::KeyboardModifiers modificadores,
                                      QPoint punto) {
  if (!interactor_ || !UsevtkInteractor) return;
  if (boton != Qt::LeftButton && boton != Qt::RightButton) return;
  const int banderas = BanderasTeclas(modificadores);
  const double escala = vista_ ? vista_->devicePixelRatioF() : 1.0;
  // The input reaches an interactor that may not have been rendered since its last size.
  interactor_->SetSize(int(width() * escala), int(height() * escala));
  interactor_->SetEventInformationFlipY(int(punto.x() * escala), int(punto.y() * escala),
                                        (banderas & kControl) ? 1 : 0, (banderas & kShift) ? 1 : 0);
  unsigned long suceso;
  if (boton == Qt::LeftButton) suceso = pulsado ? vtkCommand::LeftButtonPressEvent : vtkCommand::LeftButtonReleaseEvent;
  else suceso = pulsado ? vtkCommand::RightButtonPressEvent : vtkCommand::RightButtonReleaseEvent;
  interactor_->InvokeEvent(suceso, nullptr);
}

void BCBvtkRenderWindow::MouseDown(QMouseEvent* e, bool doble) {
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  ReenviaBoton(e->button(), true, e->modifiers(), e->pos());
  if (e->button() == Qt::LeftButton) pulsadoIzquierdo_ = true;
  if (OnMouseDown) OnMouseDown(e->button(), e->modifiers(), e->pos());
  if (doble && OnDblClick) OnDblClick();
}

void BCBvtkRenderWindow::MouseUp(QMouseEvent* e) {
  ReenviaBoton(e->button(), false, e->modifiers(), e->pos());
  const bool clic = e->button() == Qt::LeftButton && pulsadoIzquierdo_ && rect().contains(e->pos());
  if (e->button() == Qt::LeftButton) pulsadoIzquierdo_ = false;
  if (clic && OnClick) OnClick();
  if (OnMouseUp) OnMouseUp(e->button(), e->modifiers(), e->pos());
}

void BCBvtkRenderWindow::mousePressEvent(QMouseEvent* e) { MouseDown(e, false); }
void BCBvtkRenderWindow::mouseDoubleClickEvent(QMouseEvent* e) { MouseDown(e, true); }
void BCBvtkRenderWindow::mouseReleaseEvent(QMouseEvent* e) { MouseUp(e); }

void BCBvtkRenderWindow::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e->modifiers(), e->pos());
}

void BCBvtkRenderWindow::wheelEvent(QWheelEvent* e) { e->accept(); }

// ---------------------------------------------------------------- keys

void BCBvtkRenderWindow::ReenviaTecla(QKeyEvent* e, bool abajo) {
  if (!interactor_) return;
  const QString t = e->text();
  const char codigo = t.size() == 1 && t[0].unicode() < 128 ? char(t[0].unicode()) : 0;
  // Repeat count 0 and no key flags, as the key messages carry them.
  interactor_->SetKeyEventInformation(0, 0, codigo, 0, simboloTecla(e->key()));
  interactor_->InvokeEvent(abajo ? vtkCommand::KeyPressEvent : vtkCommand::KeyReleaseEvent, nullptr);
}

void BCBvtkRenderWindow::keyPressEvent(QKeyEvent* e) {
  // Only the key down: the character it types is swallowed, so the styles' one-letter
  // commands (quit, wireframe, ...) never run and OnKeyPress never fires.
  ReenviaTecla(e, true);
  if (OnKeyDown) OnKeyDown(e->key(), e->modifiers());
  e->accept();
}

void BCBvtkRenderWindow::keyReleaseEvent(QKeyEvent* e) {
  ReenviaTecla(e, false);
  if (OnKeyUp) OnKeyUp(e->key(), e->modifiers());
  e->accept();
}

// The child widget's input comes to the panel's own handlers and goes no further.
bool BCBvtkRenderWindow::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != vista_) return QWidget::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
      mousePressEvent(static_cast<QMouseEvent*>(evento));
      return true;
    case QEvent::MouseButtonDblClick:
      mouseDoubleClickEvent(static_cast<QMouseEvent*>(evento));
      return true;
    case QEvent::MouseButtonRelease:
      mouseReleaseEvent(static_cast<QMouseEvent*>(evento));
      return true;
    case QEvent::MouseMove:
      mouseMoveEvent(static_cast<QMouseEvent*>(evento));
      return true;
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    case QEvent::ContextMenu:
      // The panel's own menu policy decides, as for a click on the bare panel.
      event(evento);
      return true;
    default:
      return QWidget::eventFilter(objeto, evento);
  }
}

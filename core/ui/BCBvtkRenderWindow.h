#pragma once
// The panel every 3D picture of the main program is drawn on. It owns a render window
// drawing into a VTK Qt widget of its own, a renderer, the interactor and an
// interactor-style switch, created on first demand. It hands the interactor only what
// the hosting forms expect it to see: left and right button presses and releases (unless
// UsevtkInteractor is off), key downs and ups, the size; never a mouse move, the middle
// button or a typed character. Everything else raises the panel's own events, so the
// forms do their picking and their own camera moves.
//
// The model's drawings (auxiliary lines, markers) reach the renderer through a drawing
// panel that the model's ui layer hangs on the panel (DamePanelVista in model/ui/PanelVtk.h).
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include <vtkSmartPointer.h>

class QVTKInteractor;
class QVTKOpenGLNativeWidget;
class vtkGenericOpenGLRenderWindow;
class vtkInteractorStyleSwitch;
class vtkRenderWindow;
class vtkRenderWindowInteractor;
class vtkRenderer;

enum BCBvtkInteractorMode : unsigned char { IM_Joystick = 0, IM_Trackball = 1, IM_Flight = 2, IM_User = 3 };

class BCBvtkRenderWindow : public QWidget {
 public:
  // The colours the hosting forms give their panels.
  static const QColor clMoneyGreen;  // RGB(192, 220, 192), the 3D editor
  static const QColor clWhite;
  static const QColor clBlack;  // the results animation

  explicit BCBvtkRenderWindow(QWidget* propietario = nullptr);
  ~BCBvtkRenderWindow() override;

  // Created with the interactor and the style switch on the first call.
  vtkRenderWindow* GetRenderWindow();
  // Created on the first call (and the render window with it), its camera reset and its
  // background the panel's Color.
  vtkRenderer* GetRenderer();
  // Null while there is no render window; throws when a window exists without one.
  vtkRenderWindowInteractor* GetInteractor();
  // Null before creation; creates nothing.
  vtkInteractorStyleSwitch* GetSwitch() const;
  // Records the mode; with a style switch, selects the matching style.
  void SetInteractorMode(BCBvtkInteractorMode modo);
  void Damepanel(QWidget* panel) { panelAsociado_ = panel; }
  QWidget* DamePanelAsociado() const { return panelAsociado_; }
  // What a layer above hangs on the panel (the model's drawing panel over its renderer):
  // owned by the panel and released before the renderer and the window.
  class Anexo {
   public:
    virtual ~Anexo() = default;
  };
  Anexo* DameAnexo() const { return anexo_.get(); }
  void PonAnexo(std::unique_ptr<Anexo> anexo) { anexo_ = std::move(anexo); }

  // The Color of the form description: the plain panel's fill and the renderer's
  // background.
  void PonColor(const QColor& color);
  QColor Color() const { return color_; }

  // The key flags of a button message: 4 for Shift, plus 8 for Ctrl; nothing else.
  static int BanderasTeclas(Qt::KeyboardModifiers modificadores);

  bool UsevtkInteractor = true;
  BCBvtkInteractorMode InteractorMode = IM_Trackball;

  // The panel's events, raised to the hosting form (empty at construction).
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseUp;
  std::function<void(Qt::KeyboardModifiers, QPoint)> OnMouseMove;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(int tecla, Qt::KeyboardModifiers)> OnKeyDown;
  std::function<void(int tecla, Qt::KeyboardModifiers)> OnKeyUp;
  std::function<void(QChar)> OnKeyPress;  // never raised: typed characters are swallowed
  std::function<void()> OnResize;
  std::function<void()> OnVtkClose;  // never raised by the panel

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CreaVentana();
  void MouseDown(QMouseEvent* evento, bool doble);
  void MouseUp(QMouseEvent* evento);
  void ReenviaBoton(Qt::MouseButton boton, bool pulsado, Qt::KeyboardModifiers modificadores, QPoint punto);
  void ReenviaTecla(QKeyEvent* evento, bool abajo);

  vtkSmartPointer<QVTKInteractor> interactor_;
  vtkSmartPointer<vtkGenericOpenGLRenderWindow> ventana_;
  vtkSmartPointer<vtkRenderer> renderer_;
  vtkSmartPointer<vtkInteractorStyleSwitch> conmutador_;
  QWidget* panelAsociado_ = nullptr;
  QVTKOpenGLNativeWidget* vista_ = nullptr;  // child that the render window draws into
  std::unique_ptr<Anexo> anexo_;
  QColor color_;
  bool pulsadoIzquierdo_ = false;  // a left press inside, for the click on release
};

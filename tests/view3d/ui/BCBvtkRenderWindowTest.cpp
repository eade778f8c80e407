/*
 * Drives the panel with synthetic Qt input and checks three things: what it hands to VTK's
 * interactor, what it raises to its form, and what it draws. Most tests build a PanelVisible, call
 * GetRenderer to bring the VTK objects into being, then attach a Registro to the interactor and an
 * Eventos to the panel's handlers. Input goes to the inner OpenGL widget once it exists, and to
 * the panel itself before that. The two logs are then compared with the expected sequences.
 * GetRenderer has to come before Registro, because GetInteractor returns null until then.
 */
#include "core/ui/BCBvtkRenderWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QVTKOpenGLNativeWidget.h>
#include <string>
#include <vector>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkInteractorStyleJoystickCamera.h>
#include <vtkInteractorStyleSwitch.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkImageData.h>
#include <vtkWindowToImageFilter.h>

#include "AplicacionPrueba.h"

namespace {

// What the interactor was handed: each event with its Shift and Ctrl.
struct Registro {
  struct Suceso {
    unsigned long id;
    int shift, ctrl;
  };
  std::vector<Suceso> sucesos;
  // The callback gets this object's address as client data, so a Registro must not be copied or
  // moved while events can arrive.
  vtkSmartPointer<vtkCallbackCommand> orden = vtkSmartPointer<vtkCallbackCommand>::New();

  // Priority 1 puts the recorder ahead of observers at VTK's default priority of 0, so it sees an
  // event before they can act on it.
  explicit Registro(vtkRenderWindowInteractor* i) {
    orden->SetClientData(this);
    // A lambda without captures converts to the plain function pointer VTK wants; the recorder
    // therefore travels through the client data.
    orden->SetCallback([](vtkObject* o, unsigned long id, void* datos, void*) {
      auto* r = static_cast<Registro*>(datos);
      auto* iren = static_cast<vtkRenderWindowInteractor*>(o);
      // The modifiers are read during the callback, since the interactor holds only the state of
      // its latest event.
      r->sucesos.push_back({id, iren->GetShiftKey(), iren->GetControlKey()});
    });
    for (unsigned long id : {vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent,
                             vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent,
                             vtkCommand::MiddleButtonPressEvent, vtkCommand::MiddleButtonReleaseEvent,
                             vtkCommand::MouseMoveEvent, vtkCommand::KeyPressEvent, vtkCommand::KeyReleaseEvent,
                             vtkCommand::CharEvent, vtkCommand::MouseWheelForwardEvent})
      i->AddObserver(id, orden, 1.0f);
  }
  // Each comparison adds 0 or 1, so an id that was not seen counts 0.
  int cuenta(unsigned long id) const {
    int n = 0;
    for (const auto& s : sucesos) n += s.id == id;
    return n;
  }
};

// What the panel raised to its form.
struct Eventos {
  std::vector<std::string> lista;
  // Replaces the panel's handlers with ones that write to this object, which must stay in place
  // while input is sent. Only a press tells the middle button apart; left and right both log
  // "down", and a release logs no button.
  void conecta(BCBvtkRenderWindow& p) {
    p.OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
      lista.push_back(b == Qt::MiddleButton ? "down-middle" : "down");
    };
    p.OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { lista.push_back("up"); };
    p.OnMouseMove = [this](Qt::KeyboardModifiers, QPoint) { lista.push_back("move"); };
    p.OnClick = [this] { lista.push_back("click"); };
    p.OnKeyDown = [this](int, Qt::KeyboardModifiers) { lista.push_back("keydown"); };
    p.OnKeyUp = [this](int, Qt::KeyboardModifiers) { lista.push_back("keyup"); };
    p.OnKeyPress = [this](QChar) { lista.push_back("keypress"); };
  }
};

// Members are built in declaration order: the application has to exist before the form, because Qt
// allows no widget without one.
struct PanelVisible {
  QApplication& app = aplicacion();
  QWidget forma;
  // Owned by the form as its Qt parent and deleted with it.
  BCBvtkRenderWindow* panel;
  PanelVisible() {
    forma.resize(200, 150);
    panel = new BCBvtkRenderWindow(&forma);
    // The panel fills the form from its corner, so positions in the tests are panel positions and
    // the height of 150 can be used to flip rows.
    panel->setGeometry(0, 0, 200, 150);
    forma.show();
    // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&forma));
  }
  // Where input reaches a live panel: the widget the render window draws into.
  QWidget* superficie() { return panel->findChild<QVTKOpenGLNativeWidget*>(); }
};

}  // namespace

TEST(BCBvtkRenderWindow, ObjectsAreCreatedOnFirstDemand) {
  aplicacion();
  BCBvtkRenderWindow panel;
  EXPECT_EQ(panel.GetInteractor(), nullptr);
  EXPECT_EQ(panel.GetSwitch(), nullptr);
  EXPECT_EQ(panel.GetInteractor(), nullptr) << "asking created nothing";
  // A mode chosen before creation is only recorded, then applied.
  panel.SetInteractorMode(IM_Joystick);
  EXPECT_EQ(panel.InteractorMode, IM_Joystick);
  // This call is the one that creates the objects; the getters above only report them.
  vtkRenderer* r = panel.GetRenderer();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(panel.GetSwitch(), nullptr);
  ASSERT_NE(panel.GetInteractor(), nullptr);
  EXPECT_EQ(panel.GetRenderWindow()->GetRenderers()->GetFirstRenderer(), r);
  EXPECT_EQ(panel.GetRenderWindow()->GetInteractor(), panel.GetInteractor());
  EXPECT_EQ(panel.GetRenderer(), r);
  EXPECT_TRUE(vtkInteractorStyleJoystickCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));
  panel.SetInteractorMode(IM_Trackball);
  EXPECT_TRUE(vtkInteractorStyleTrackballCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));
  // Flight and user modes leave the switch's style as it was.
  panel.SetInteractorMode(IM_Flight);
  EXPECT_TRUE(vtkInteractorStyleTrackballCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));
}

// Shift gives 4 and Ctrl 8, so both together give 12; Alt adds nothing.
TEST(BCBvtkRenderWindow, KeyFlagsOfButtonMessages) {
  EXPECT_EQ(BCBvtkRenderWindow::BanderasTeclas(Qt::ShiftModifier | Qt::ControlModifier), 12);
  EXPECT_EQ(BCBvtkRenderWindow::BanderasTeclas(Qt::ShiftModifier), 4);
  EXPECT_EQ(BCBvtkRenderWindow::BanderasTeclas(Qt::ControlModifier), 8);
  EXPECT_EQ(BCBvtkRenderWindow::BanderasTeclas(Qt::AltModifier), 0);
}

// Left and right buttons reach the interactor with Shift and Ctrl; the middle button,
// moves and typed characters never do; the form sees every press, release and key.
TEST(BCBvtkRenderWindow, ForwardsOnlyWhatTheFormsExpect) {
  PanelVisible v;
  v.panel->GetRenderer();
  // A camera style grabs the interactor's events between a press and its release; the
  // recording needs to see them all.
  v.panel->GetInteractor()->SetInteractorStyle(nullptr);
  Registro registro(v.panel->GetInteractor());
  Eventos eventos;
  eventos.conecta(*v.panel);
  QWidget* s = v.superficie();
  ASSERT_NE(s, nullptr);

  QTest::mousePress(s, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(20, 30));
  QTest::mouseRelease(s, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(20, 30));
  // Exactly two: a stray move or a doubled press would fail here, and the indexing below relies on
  // the size.
  ASSERT_EQ(registro.sucesos.size(), 2u);
  EXPECT_EQ(registro.sucesos[0].id, vtkCommand::LeftButtonPressEvent);
  EXPECT_EQ(registro.sucesos[0].shift, 1);
  EXPECT_EQ(registro.sucesos[0].ctrl, 1);
  EXPECT_EQ(registro.sucesos[1].id, vtkCommand::LeftButtonReleaseEvent);
  int pos[2];
  v.panel->GetInteractor()->GetEventPosition(pos);
  EXPECT_EQ(pos[0], 20);
  EXPECT_EQ(pos[1], 150 - 30 - 1) << "VTK counts rows from the bottom";
  // The press landed on the inner widget, yet the focus belongs to the panel. The form's
  // focusWidget gives this answer even if the window is not the active one.
  EXPECT_EQ(v.forma.focusWidget(), v.panel);

  QTest::mousePress(s, Qt::RightButton, Qt::AltModifier, QPoint(5, 5));
  QTest::mouseRelease(s, Qt::RightButton, Qt::AltModifier, QPoint(5, 5));
  EXPECT_EQ(registro.cuenta(vtkCommand::RightButtonPressEvent), 1);
  EXPECT_EQ(registro.sucesos.back().shift, 0);
  EXPECT_EQ(registro.sucesos.back().ctrl, 0);

  registro.sucesos.clear();
  eventos.lista.clear();
  QTest::mousePress(s, Qt::MiddleButton, {}, QPoint(5, 5));
  QTest::mouseRelease(s, Qt::MiddleButton, {}, QPoint(5, 5));
  QTest::mouseMove(s, QPoint(50, 50));
  // Sent directly, so at least one move is delivered whatever the simulated one above produced.
  // Down, up and this move make the minimum of three; extra moves are tolerated, hence the check
  // on the last entry.
  QMouseEvent mueve(QEvent::MouseMove, QPointF(60, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(s, &mueve);
  EXPECT_TRUE(registro.sucesos.empty());
  ASSERT_GE(eventos.lista.size(), 3u);
  EXPECT_EQ(eventos.lista[0], "down-middle");
  EXPECT_EQ(eventos.lista[1], "up");
  EXPECT_EQ(eventos.lista.back(), "move");

  // A typed character: key down and up for the form and the interactor, no character.
  eventos.lista.clear();
  QTest::keyClick(v.panel, Qt::Key_A);
  EXPECT_EQ(eventos.lista, (std::vector<std::string>{"keydown", "keyup"}));
  EXPECT_EQ(registro.cuenta(vtkCommand::KeyPressEvent), 1);
  EXPECT_EQ(registro.cuenta(vtkCommand::KeyReleaseEvent), 1);
  EXPECT_EQ(registro.cuenta(vtkCommand::CharEvent), 0);
}

TEST(BCBvtkRenderWindow, WithoutTheInteractorFocusAndEventsStay) {
  PanelVisible v;
  v.panel->UsevtkInteractor = false;
  v.panel->GetRenderer();
  Registro registro(v.panel->GetInteractor());
  Eventos eventos;
  eventos.conecta(*v.panel);
  // Takes the focus first, so that finding it on the panel afterwards proves the click moved it.
  // Declared after the form's holder, it is destroyed earlier and leaves its parent's child list
  // before the form deletes its children.
  QWidget otro(&v.forma);
  otro.setFocusPolicy(Qt::StrongFocus);
  otro.setFocus();
  QTest::mouseClick(v.superficie(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(registro.sucesos.empty());
  // The click is raised between press and release, before "up".
  EXPECT_EQ(eventos.lista, (std::vector<std::string>{"down", "click", "up"}));
  EXPECT_EQ(v.forma.focusWidget(), v.panel);
}

// Before creation the panel is a plain panel of its colour, and keys reach no one.
TEST(BCBvtkRenderWindow, BarePanelPaintsItsColour) {
  PanelVisible v;
  v.panel->PonColor(BCBvtkRenderWindow::clMoneyGreen);
  Eventos eventos;
  eventos.conecta(*v.panel);
  QTest::keyClick(v.panel, Qt::Key_Q);
  EXPECT_EQ(eventos.lista, (std::vector<std::string>{"keydown", "keyup"}));
  QTest::mouseClick(v.panel, Qt::LeftButton, {}, QPoint(10, 10));
  // Neither the key nor the click created the VTK objects.
  EXPECT_EQ(v.panel->GetInteractor(), nullptr);
  const QImage imagen = v.panel->grab().toImage();
  EXPECT_EQ(QColor(imagen.pixel(100, 75)), QColor(192, 220, 192));
}

// The renderer's background is the panel's colour: the editor's pale green, the results
// animation's black.
TEST(BCBvtkRenderWindow, RendersTheBackgroundOfItsColour) {
  for (const QColor& color : {BCBvtkRenderWindow::clMoneyGreen, BCBvtkRenderWindow::clBlack}) {
    // A fresh panel for each colour, set before GetRenderer, so the background has to be picked up
    // at creation.
    PanelVisible v;
    v.panel->PonColor(color);
    double fondo[3];
    v.panel->GetRenderer()->GetBackground(fondo);
    // VTK takes components from 0 to 1: a green panel's red of 192 becomes 192 / 255, about 0.753.
    EXPECT_DOUBLE_EQ(fondo[0], color.red() / 255.0);
    EXPECT_DOUBLE_EQ(fondo[1], color.green() / 255.0);
    EXPECT_DOUBLE_EQ(fondo[2], color.blue() / 255.0);
    auto* s = v.panel->findChild<QVTKOpenGLNativeWidget*>();
    ASSERT_NE(s, nullptr);
    v.panel->GetRenderWindow()->Render();
    // Runs the event loop for a moment so that pending paints of the widget are handled before its
    // pixels are read.
    QTest::qWait(50);
    auto captura = vtkSmartPointer<vtkWindowToImageFilter>::New();
    captura->SetInput(v.panel->GetRenderWindow());
    captura->ReadFrontBufferOff();
    captura->Update();
    // The centre of the 200 x 150 panel, as three bytes of RGB. With nothing but background in the
    // scene, the direction in which rows are counted does not matter.
    unsigned char* pixel = static_cast<unsigned char*>(captura->GetOutput()->GetScalarPointer(100, 75, 0));
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(QColor(pixel[0], pixel[1], pixel[2]).rgb(), color.rgb());
    const QImage imagen = s->grabFramebuffer();
    // One file name for each colour, so the second pass does not overwrite the first; no check
    // reads the images back.
    imagen.save(QString::fromUtf8(SUITE_TEST_WORK) + (color == BCBvtkRenderWindow::clBlack ? "/negro.png" : "/verde.png"));
  }
}

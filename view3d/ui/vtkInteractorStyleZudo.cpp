/*
 * Turns mouse events into camera moves. The button handlers start or end an interaction state, or
 * set BotonDerecho, and OnMouseMove then picks Rotate, Pan, Spin or Dolly: by that state when free
 * rotation is on, by the form's pan and zoom tools otherwise. Each of the four works on
 * CurrentRenderer, which FindPokedRenderer must have set, takes the step between the last and the
 * current pointer position, and renders at once. The tools are read from the global form at every
 * event, so a change of tool takes effect at the next one.
 */
#include "view3d/ui/vtkInteractorStyleZudo.h"

#include <cmath>

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

vtkStandardNewMacro(vtkInteractorStyleZudo);

namespace {

// Without a form the three tool queries answer false, so the style then moves no camera on a
// pointer move.
bool trackball() { return FormVisualizacion3D && FormVisualizacion3D->ModoTrackball; }
bool desplazar() { return FormVisualizacion3D && FormVisualizacion3D->ModoDesplazar; }
bool zoom() { return FormVisualizacion3D && FormVisualizacion3D->ModoZoom; }

void representaPuntos() {
  if (FormVisualizacion3D && FormVisualizacion3D->Escena) FormVisualizacion3D->Escena->RepresentaPuntos();
}

void representaSuperficies() {
  if (FormVisualizacion3D && FormVisualizacion3D->Escena) FormVisualizacion3D->Escena->RepresentaSuperficies();
}

}  // namespace

vtkInteractorStyleZudo::vtkInteractorStyleZudo() { AutoAdjustCameraClippingRangeOn(); }

vtkInteractorStyleZudo::~vtkInteractorStyleZudo() = default;

void vtkInteractorStyleZudo::PrintSelf(ostream& os, vtkIndent indent) { Superclass::PrintSelf(os, indent); }

void vtkInteractorStyleZudo::IniciaSegunTeclas() {
  const bool shift = Interactor->GetShiftKey(), ctrl = Interactor->GetControlKey();
  // Both keys are tested first; otherwise Shift with Ctrl would be taken for Shift alone and pan
  // instead of dolly.
  if (shift && ctrl) StartDolly();
  else if (shift) StartPan();
  else if (ctrl) StartSpin();
  else StartRotate();
}

void vtkInteractorStyleZudo::OnLeftButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (!CurrentRenderer) return;
  if (trackball()) {
    representaPuntos();
  } else {
    BotonDerecho = false;
  }
  // The state is started with free rotation off as well, although OnMouseMove then ignores it;
  // that is why the release has to end it in both modes.
  IniciaSegunTeclas();
}

void vtkInteractorStyleZudo::OnLeftButtonUp() {
  if (trackball()) {
    representaSuperficies();
    TerminaEstado();
    return;
  }
  BotonDerecho = false;
  // EndPan and EndDolly do nothing unless their own state is under way, so calling them by tool is
  // harmless when the keys started something else.
  if (desplazar()) EndPan();
  else if (zoom()) EndDolly();
  // A drag begun with Ctrl or Shift started a spin, pan or dolly that the tools did not
  // end: left under way, it would block every later start of the free rotation.
  TerminaEstado();
}

void vtkInteractorStyleZudo::TerminaEstado() {
  switch (State) {
    case VTKIS_ROTATE: EndRotate(); break;
    case VTKIS_PAN: EndPan(); break;
    case VTKIS_SPIN: EndSpin(); break;
    case VTKIS_DOLLY: EndDolly(); break;
    default: break;
  }
}

void vtkInteractorStyleZudo::OnRightButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (!CurrentRenderer) return;
  if (trackball()) {
    representaPuntos();
    StartDolly();
  } else {
    BotonDerecho = true;
  }
}

void vtkInteractorStyleZudo::OnRightButtonUp() {
  if (trackball()) {
    representaSuperficies();
    // Ends just the dolly that the right button starts, so a rotation or pan begun with another
    // button goes on.
    if (State == VTKIS_DOLLY) EndDolly();
    return;
  }
  BotonDerecho = false;
}

void vtkInteractorStyleZudo::OnMiddleButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (CurrentRenderer) StartPan();
}

void vtkInteractorStyleZudo::OnMiddleButtonUp() {
  if (State == VTKIS_PAN) EndPan();
}

void vtkInteractorStyleZudo::OnMouseMove() {
  const int* p = Interactor->GetEventPosition();
  if (trackball()) {
    switch (State) {
      case VTKIS_ROTATE:
        FindPokedRenderer(p[0], p[1]);
        Rotate();
        break;
      case VTKIS_PAN:
        FindPokedRenderer(p[0], p[1]);
        Pan();
        break;
      case VTKIS_DOLLY:
        FindPokedRenderer(p[0], p[1]);
        Dolly();
        break;
      case VTKIS_SPIN:
        FindPokedRenderer(p[0], p[1]);
        Spin();
        break;
      // With no drag under way the move is dropped here, before InteractionEvent is sent to the
      // observers.
      default: return;
    }
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
    return;
  }
  // BotonDerecho is set by a right press with free rotation off; until a release clears it, the
  // pan and zoom tools ignore the pointer.
  if (BotonDerecho) return;
  // The pan and zoom tools move the camera whatever the interaction state.
  if (desplazar()) {
    FindPokedRenderer(p[0], p[1]);
    Pan();
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
  } else if (zoom()) {
    FindPokedRenderer(p[0], p[1]);
    Dolly();
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
  }
}

// The turn is proportional to the part of the window crossed. In a window 800 wide, 40 pixels to
// the right give 40 * (-20 / 800) * 10 = -10 degrees of azimuth with the default MotionFactor of
// 10.
void vtkInteractorStyleZudo::Rotate() {
  if (!CurrentRenderer) return;
  vtkRenderWindowInteractor* rwi = Interactor;
  const int dx = rwi->GetEventPosition()[0] - rwi->GetLastEventPosition()[0];
  const int dy = rwi->GetEventPosition()[1] - rwi->GetLastEventPosition()[1];
  const int* size = CurrentRenderer->GetRenderWindow()->GetSize();
  const double deltaElevation = -20.0 / size[1], deltaAzimuth = -20.0 / size[0];
  vtkCamera* camara = CurrentRenderer->GetActiveCamera();
  camara->Azimuth(dx * deltaAzimuth * MotionFactor);
  camara->Elevation(dy * deltaElevation * MotionFactor);
  // Elevation leaves the view-up vector no longer perpendicular to the line of sight; it is
  // squared up here so that errors do not build up over a long drag.
  camara->OrthogonalizeViewUp();
  if (AutoAdjustCameraClippingRange) CurrentRenderer->ResetCameraClippingRange();
  if (rwi->GetLightFollowCamera()) CurrentRenderer->UpdateLightsGeometryToFollowCamera();
  rwi->Render();
}

// Rolls by the angle the pointer sweeps around the renderer's centre, in degrees. With the centre
// at (400, 300), going from (500, 300) to (400, 400) is 0 to 90, a roll of 90. Where atan2 jumps
// from 179 to -179 the difference is -358, which is the same roll as 2.
void vtkInteractorStyleZudo::Spin() {
  if (!CurrentRenderer) return;
  vtkRenderWindowInteractor* rwi = Interactor;
  const double* centro = CurrentRenderer->GetCenter();
  const double nuevo = std::atan2(rwi->GetEventPosition()[1] - centro[1], rwi->GetEventPosition()[0] - centro[0]) *
                       57.29578;
  const double viejo =
      std::atan2(rwi->GetLastEventPosition()[1] - centro[1], rwi->GetLastEventPosition()[0] - centro[0]) * 57.29578;
  vtkCamera* camara = CurrentRenderer->GetActiveCamera();
  camara->Roll(nuevo - viejo);
  camara->OrthogonalizeViewUp();
  rwi->Render();
}

void vtkInteractorStyleZudo::Pan() {
  if (!CurrentRenderer) return;
  vtkRenderWindowInteractor* rwi = Interactor;
  vtkCamera* camara = CurrentRenderer->GetActiveCamera();
  double foco[3], focoPantalla[3], nuevo[4], viejo[4], punto[3], posicion[3];
  camara->GetFocalPoint(foco);
  // The focal point's display depth is used to bring both pointer positions back to the world, so
  // the scene at that depth keeps pace with the pointer.
  ComputeWorldToDisplay(foco[0], foco[1], foco[2], focoPantalla);
  ComputeDisplayToWorld(rwi->GetEventPosition()[0], rwi->GetEventPosition()[1], focoPantalla[2], nuevo);
  ComputeDisplayToWorld(rwi->GetLastEventPosition()[0], rwi->GetLastEventPosition()[1], focoPantalla[2], viejo);
  double mov[3];
  // Old minus new: the camera goes against the pointer, which makes the scene appear to follow it.
  for (int i = 0; i < 3; ++i) mov[i] = viejo[i] - nuevo[i];
  camara->GetFocalPoint(punto);
  camara->GetPosition(posicion);
  // Focal point and position shift by the same vector, which keeps the viewing direction and
  // distance.
  camara->SetFocalPoint(mov[0] + punto[0], mov[1] + punto[1], mov[2] + punto[2]);
  camara->SetPosition(mov[0] + posicion[0], mov[1] + posicion[1], mov[2] + posicion[2]);
  if (rwi->GetLightFollowCamera()) CurrentRenderer->UpdateLightsGeometryToFollowCamera();
  rwi->Render();
}

void vtkInteractorStyleZudo::Dolly() {
  if (!CurrentRenderer) return;
  vtkRenderWindowInteractor* rwi = Interactor;
  const double* centro = CurrentRenderer->GetCenter();
  const int dy = rwi->GetEventPosition()[1] - rwi->GetLastEventPosition()[1];
  // The step is measured against the height of the renderer's centre: with the centre at 300 and
  // MotionFactor 10, 30 pixels up give 10 * 30 / 300 = 1 and a factor of 1.1, which brings the
  // scene closer. Moving down gives a factor below 1.
  const double dyf = MotionFactor * dy / centro[1];
  Dolly(std::pow(1.1, dyf));
}

void vtkInteractorStyleZudo::Dolly(double factor) {
  vtkCamera* camara = CurrentRenderer->GetActiveCamera();
  // In parallel projection the distance of the camera does not alter the apparent size, so the
  // scale is divided instead: a factor above 1 shows less of the world, larger.
  if (camara->GetParallelProjection()) {
    camara->SetParallelScale(camara->GetParallelScale() / factor);
  } else {
    camara->Dolly(factor);
    if (AutoAdjustCameraClippingRange) CurrentRenderer->ResetCameraClippingRange();
  }
  if (Interactor->GetLightFollowCamera()) CurrentRenderer->UpdateLightsGeometryToFollowCamera();
  Interactor->Render();
}

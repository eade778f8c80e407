#pragma once
// The interactor style of the 3D view. With the free-rotation tool on it is the
// trackball-camera interaction, drawing the scene as points while a drag is under way;
// otherwise a pointer move pans or dollies the camera as the form's pan and zoom tools
// say, frozen while the right button is held. It reads the tools of the one 3D form.
#include <vtkInteractorStyle.h>

class vtkInteractorStyleZudo : public vtkInteractorStyle {
 public:
  static vtkInteractorStyleZudo* New();
  vtkTypeMacro(vtkInteractorStyleZudo, vtkInteractorStyle);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  void OnMouseMove() override;
  void OnLeftButtonDown() override;
  void OnLeftButtonUp() override;
  void OnMiddleButtonDown() override;
  void OnMiddleButtonUp() override;
  void OnRightButtonDown() override;
  void OnRightButtonUp() override;

  void Rotate() override;
  void Spin() override;
  void Pan() override;
  void Dolly() override;

  float MotionFactor = 10.0f;
  bool BotonDerecho = false;

 protected:
  vtkInteractorStyleZudo();
  ~vtkInteractorStyleZudo() override;

 private:
  vtkInteractorStyleZudo(const vtkInteractorStyleZudo&) = delete;
  void operator=(const vtkInteractorStyleZudo&) = delete;
  // Starts rotate, pan, spin or dolly as Shift and Ctrl say.
  void IniciaSegunTeclas();
  // Ends the rotate, pan, spin or dolly under way.
  void TerminaEstado();
  void Dolly(double factor);
};

#pragma once
// The main window's 3D command shows the 3D view through this: the one 3D form of the
// run, made with the program and shown by the command as a maximised MDI child of the
// main window, which owns it from then on. The user cannot close it; the program's close
// does.
#include <QPointer>

#include "app/Subsistemas.h"

class QMdiArea;
class QMdiSubWindow;
class TFormVisualizacion3D;

class Editor3DQt : public Editor3D {
 public:
  explicit Editor3DQt(QMdiArea* area);
  ~Editor3DQt() override;

  void Muestra() override;
  void Cierra() override;
  void RedibujaEdificio() override;
  void ReiniciaHerramientas() override;
  void QuitaEdificio() override;
  void AgrupaSolerasContiguas() override;
  void ActualizaParticionesInteriores() override;
  void VistaPlanta() override;
  bool ArbolPulsado() const override;
  void ApagaArbol() override;
  bool PuentesPulsados() const override;
  void ApagaPuentes() override;
  bool CreandoCubiertas() const override;
  void ActualizaEjes() override;
  void DibujaEdificio() override;
  void ActualizaEspacioTrabajo() override;

  // The form, null once it is closed.
  TFormVisualizacion3D* Ventana() const;
  QMdiSubWindow* Marco() const;

 private:
  // The view's frame in the MDI area, made on the first call.
  QMdiSubWindow* Enmarca();
  QMdiArea* area_;
  QPointer<QWidget> ventana_;
  QPointer<QMdiSubWindow> marco_;
};

// The join-spaces tool: the window is not modal and stays up while the user works on.
#include <QToolButton>

#include "editors/ui/TforVentanaUnionEspacios.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

void TFormVisualizacion3D::btnUnirEspaciosClick() {
  // Done before any check, so even a refused click ends the division mode and later presses no
  // longer go to PuntoPoliLineaDivision.
  btnUnirEspacios->setChecked(false);
  btnHacha->setChecked(false);
  ModoDividir = false;
  const char* const informacion = "Información";
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra("Termine de crear la Planta antes de crear un nuevo Espacio", informacion,
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra("Termine de crear el Espacio antes de crear una nueva Planta", informacion,
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    return;
  }
  TforVentanaUnionEspacios* union_ = TforVentanaUnionEspacios::DameInstancia();
  if (!union_) return;
  // The button works as a switch: a click while the window is up hides it and leaves the tree
  // alone.
  if (union_->isVisible()) {
    union_->hide();
    return;
  }
  // The tree is refilled before each showing because the instance is reused and the spaces may
  // have changed while it was hidden.
  union_->LlenaArbol();
  union_->show();
  union_->raise();
}

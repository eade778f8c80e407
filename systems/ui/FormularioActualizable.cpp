/*
 * Climbs from a control to its top-level window and updates that by interface or repaint.
 */
#include "systems/ui/FormularioActualizable.h"

#include <QWidget>

void ActualizaFormulario(QWidget* control) {
  if (!control) return;
  QWidget* formulario = control->window();
  if (auto* propio = dynamic_cast<FormularioActualizable*>(formulario))
    propio->Actualiza();
  else
    formulario->update();
}

// The element displays of the systems window: the window lays the element clicked in one
// of its trees into the panel of its type.
#include "systems/vistaGeneral.h"

void vistaGeneral::MuestraElementoLibreria() {
  if (ventana_) ventana_->MuestraElementoLibreria();
}

void vistaGeneral::MuestraElementoProyecto() {
  if (ventana_) ventana_->MuestraElementoProyecto();
}

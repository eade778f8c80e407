/*
 * Reads and writes the radius directly in the project defaults, keeping no copy here.
 */
#include "model/RadioSeleccion.h"

#include "core/Defectos.h"

double RadioSeleccion::Dame() { return Defectos::DameInstancia()->RadioSeleccion; }

void RadioSeleccion::Pon(double radio) {
  // NaN fails this comparison too.
  if (radio >= 0.0) Defectos::DameInstancia()->RadioSeleccion = static_cast<float>(radio);
}

void RadioSeleccion::Restablece() { Defectos::DameInstancia()->RadioSeleccion = static_cast<float>(kPorDefecto); }

/*
 * Hands callers one window-results view: the registered window, or a shared keeping form while
 * none is registered; a destroyed window clears its own registration.
 */
#include "results/VentanaResVentana.h"

VentanaResVentana::~VentanaResVentana() {
  if (ventanasresultados::forResVentana() == this) ventanasresultados::PonForResVentana(nullptr);
}

VentanaResVentana* VentanaResVentana::DameInstancia() {
  static FormularioResVentana formulario;
  auto* registrada = dynamic_cast<VentanaResVentana*>(ventanasresultados::forResVentana());
  return registrada ? registrada : &formulario;
}

void VentanaResVentana::PonVentana(VentanaResVentana* ventana) { ventanasresultados::PonForResVentana(ventana); }

#include "results/VentanaResEdificio.h"

VentanaResEdificio::~VentanaResEdificio() {
  if (ventanasresultados::forResEdificio() == this) ventanasresultados::PonForResEdificio(nullptr);
}

VentanaResEdificio* VentanaResEdificio::DameInstancia() {
  static FormularioResEdificio formulario;
  auto* registrada = dynamic_cast<VentanaResEdificio*>(ventanasresultados::forResEdificio());
  return registrada ? registrada : &formulario;
}

int VentanaResEdificio::AnchoNombre(const std::string& nombre) const {
  int caracteres = 0;
  for (unsigned char c : nombre) caracteres += (c & 0xC0) != 0x80;
  return 5 * caracteres;
}

void VentanaResEdificio::PonVentana(VentanaResEdificio* ventana) { ventanasresultados::PonForResEdificio(ventana); }

// The window's design: the grid's columns 92, 74 and five of 70 pixels, ten more for its
// frame, at the left of the page.
FormularioResEdificio::FormularioResEdificio() {
  rejilla.anchosColumnas = {92, 74, 70, 70, 70, 70, 70};
  rejilla.izquierda = 208;
  rejilla.arriba = 48;
  rejilla.ancho = rejilla.SumaColumnas() + 10;
  rejilla.alto = 200;
  rejilla.anchoPagina = 782;
  rejilla.altoTotales = 17;
}

#include "results/VentanaResVentana.h"

namespace {
VentanaResVentana* instalada = nullptr;
}

VentanaResVentana::~VentanaResVentana() {
  if (instalada == this) instalada = nullptr;
}

VentanaResVentana* VentanaResVentana::DameInstancia() {
  static FormularioResVentana formulario;
  return instalada ? instalada : &formulario;
}

void VentanaResVentana::PonVentana(VentanaResVentana* ventana) { instalada = ventana; }

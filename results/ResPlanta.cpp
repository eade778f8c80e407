/*
 * Registers a factory entry that builds floor results by name, and gives each one the blank window
 * as its view.
 */
#include "results/ResPlanta.h"

#include <memory>

#include "core/FabricaHijos.h"
#include "results/VentanaResultados.h"

void ResPlanta::Registra() {
  FabricaHijos::registraResultado(kTipo, [](const std::string& n) { return std::make_unique<ResPlanta>(n); });
}

ResPlanta::ResPlanta(const std::string& nombre) : Contenedor(nombre) {
  tipo = kTipo;
  // A borrowed pointer, not released by the destructor.
  vista = ventanasresultados::forVentanaBlanca();
}

ResPlanta::~ResPlanta() = default;  // the container deletes the space results

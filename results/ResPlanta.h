#pragma once
// The result of one floor in the results tree: the container of its spaces' results,
// with no values of its own; selecting it shows the empty background window.
#include <string>

#include "core/Contenedor.h"

class VentanaResultados;

class ResPlanta : public Contenedor {
 public:
  static constexpr int kTipo = 1;
  // Registers the class with the results factory (kind 1).
  static void Registra();

  explicit ResPlanta(const std::string& nombre);
  ~ResPlanta() override;
  void Muestra() override {}
  void Actualiza() override {}

  VentanaResultados* vista = nullptr;  // view reference: the background window
};

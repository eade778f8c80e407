#pragma once
// A floor of the demand-limitation result tree (standard): it only groups its spaces.
#include <string>

#include "core/Contenedor.h"

class ResPlantaTarvo : public Contenedor {
 public:
  static constexpr int kSelector = 56;
  explicit ResPlantaTarvo(std::string nombre);
  using Contenedor::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
};

#pragma once
// Base of the correction factors (performance curves and tables over one to three
// variables): the class of equipment a factor applies to and the property it corrects.
// A factor is in use when a project equipment names it.
#include <string>

#include "core/Contenedor.h"

class FactCorreccion : public Contenedor {
 public:
  explicit FactCorreccion(std::string nombre) : Contenedor(std::move(nombre)) {}
  ~FactCorreccion() override = default;

  using Contenedor::LeeTablaEquipo;

  // True when some equipment of the project catalogue lists this factor's exact name.
  bool UsadoPorEquipo();
  bool Valida() override { return UsadoPorEquipo(); }

  // A copy of the source in the project factor catalogue; returns the copy's name.
  // The factor kinds give it a body.
  virtual std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo);

  std::string tipoObjeto;
  std::string tipoPropiedad;
};

#pragma once
// The manager's space results: bare containers that answer no property.
#include <string>

#include "libmanager/Contenedor.h"

namespace kalp {

class ResEspacio : public Contenedor {
 public:
  explicit ResEspacio(std::string nombre) : Contenedor(std::move(nombre)) { tipo = 2; }
};

class ResEspacioKwelt : public Contenedor {
 public:
  explicit ResEspacioKwelt(std::string nombre) : Contenedor(std::move(nombre)) { tipo = 2; }
};

}  // namespace kalp

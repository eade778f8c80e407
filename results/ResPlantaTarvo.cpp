/*
 * Answers the name as text; another property name leaves the caller's string untouched.
 */
#include "results/ResPlantaTarvo.h"

#include <utility>

ResPlantaTarvo::ResPlantaTarvo(std::string n) : Contenedor(std::move(n)) { tipo = 1; }

void ResPlantaTarvo::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

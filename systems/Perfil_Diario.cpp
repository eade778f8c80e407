/*
 * Builds a daily profile with its kind code and group name.
 */
#include "systems/Perfil_Diario.h"

#include <utility>


Perfil_Diario::Perfil_Diario(std::string n) : Contenedor(std::move(n)) {
  tipo = kTipo;
  grupo = "Perfil Diario";
}

#pragma once
// The catalogues of additional capacities, one per list kind (0, 2, 3 and 5 "Capa_", the
// capacities generated for the project's special walls), and the generator of a special
// wall's standard capacities (bdCapacidadAdicionalGenera.cpp).
#include <cstdint>
#include <string>

#include "special/CatalogoEspecial.h"

class bdCapacidadAdicional : public CatalogoEspecial {
 public:
  // The catalogue of the kind, made on first call; null for a kind without one.
  static bdCapacidadAdicional* DameLista(std::uint8_t tipoLista);
  // The same instances; one made here bears the given name.
  static bdCapacidadAdicional* DameListaConNombre(const std::string& nombre, std::uint8_t tipoLista);
  // Takes the generated capacities out of the generated-capacities catalogue (the walls
  // generate them again while they write); the other catalogues are left as they are.
  static void VaciaListaCapa();
  // Made by the generator, or named as the generator names the standard capacities of
  // a wall that has a special wall in the program list.
  static bool EsGenerada(const ObjetoBase& capacidad);

  // The standard capacities of the special wall of an exterior wall into the "Capa_"
  // catalogue; the names of the wall's own three (convection, radiation, absorptance)
  // into the list, which is emptied first. A wall whose special wall is not in the
  // program list, or whose kind is none of the five, generates nothing and says so in
  // the check log.
  static void GeneraCapacidadesMurosEspeciales(const std::string& muro, float area, float renovaciones,
                                               ListaCadenas& nombres);

  ~bdCapacidadAdicional() override;

 private:
  bdCapacidadAdicional(std::string nombre, std::uint8_t tipoLista);
  void Olvida() override;
};

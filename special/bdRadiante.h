#pragma once
// The catalogues of radiant elements, one per list kind (0, 2 and 3).
#include <cstdint>

#include "special/CatalogoEspecial.h"

class bdRadiante : public CatalogoEspecial {
 public:
  // The catalogue of the kind, made on first call; null for a kind without one.
  static bdRadiante* DameLista(std::uint8_t tipoLista);
  ~bdRadiante() override;

 private:
  explicit bdRadiante(std::uint8_t tipoLista);
  void Olvida() override;
};

#pragma once
// The catalogues of ventilation elements, one per list kind (0, 2 and 3).
#include <cstdint>

#include "special/CatalogoEspecial.h"

class bdVentilacion : public CatalogoEspecial {
 public:
  // The catalogue of the kind, made on first call; null for a kind without one.
  static bdVentilacion* DameLista(std::uint8_t tipoLista);
  ~bdVentilacion() override;

 private:
  explicit bdVentilacion(std::uint8_t tipoLista);
  void Olvida() override;
};

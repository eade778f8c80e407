#pragma once
// A daily profile of 24 hourly fractions. The simulator's profile is a fixed element of
// the systems window's export; nothing reads or sets these fractions.
#include <array>
#include <cstdint>
#include <string>

#include "core/Contenedor.h"

class Perfil_Diario : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = '[';
  explicit Perfil_Diario(std::string nombre);

  std::array<float, 24> fracciones{};
};

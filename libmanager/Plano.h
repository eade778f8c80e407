#pragma once
// The manager's background plan (kind 32): a BMP or DXF picture placed under the plan,
// its PLANE block.
#include <iosfwd>
#include <memory>
#include <string>

#include "libmanager/Contenedor.h"

namespace kalp {

class Plano : public Contenedor {
 public:
  static constexpr int kTipo = 32;
  explicit Plano(std::string nombre);
  ~Plano() override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;

  // The plan the last reader marked "FIRST = TRUE"; null when none (or it is gone).
  static Plano* DamePlanoActual();

  std::uint8_t esDXF = 0;
  std::string fichero;
  float unidad = 0.0f;
  int estadoUnidad = estadovalor::kPorDefecto;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int estadoX = estadovalor::kPorDefecto, estadoY = estadovalor::kPorDefecto, estadoZ = estadovalor::kPorDefecto;
  std::uint8_t primero = 0;
  std::unique_ptr<ListaCadenas> capas;  // made when a DXF plan is read
};

}  // namespace kalp

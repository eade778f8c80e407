#pragma once
// The peak-load tables of a PUNTA run as the zones fill them: per zone a 19 × 24 day
// block of the constant-temperature table (loads at the reference temperature) and one
// of the variable-temperature table (loads at the simulated temperature). The run-wide
// object keeps them and writes the load files; the zones reach them through
// tablasCargasPunta(), which is null while the run keeps none (nothing is recorded).
#include <array>

namespace motor {

class TablasCargasPunta {
 public:
  static constexpr int kComponentes = 16;
  using Componentes = std::array<float, kComponentes>;

  virtual ~TablasCargasPunta() = default;
  // Total sensible load, latent load and temperature of the hour for zone `zona`
  // (the zone's index, -code - 1).
  virtual void AnotarCargasTC(int hora, int zona, float sensible, float latente, float temperatura) = 0;
  virtual void AnotarCargasTV(int hora, int zona, float sensible, float latente, float temperatura) = 0;
  // The sixteen components of the hour and one further addend; they also replace the
  // hour's total and latent loads.
  virtual void AnotarComponentesTC(int hora, int zona, const Componentes& componentes, float adicional) = 0;
  virtual void AnotarComponentesTV(int hora, int zona, const Componentes& componentes, float adicional) = 0;
};

namespace entorno {
TablasCargasPunta* tablasCargasPunta();
void ponTablasCargasPunta(TablasCargasPunta* tablas);
}  // namespace entorno

}  // namespace motor

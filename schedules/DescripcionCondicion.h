#pragma once
// A named preset of how the heat of occupants or equipment splits into latent and
// sensible parts, and the sensible part into convective and radiant parts. Operating
// conditions copy the values of the one the user picks.
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class DescripcionCondicion : public ObjetoBase {
 public:
  static constexpr int kTipo = 38;

  explicit DescripcionCondicion(std::string nombre);
  ~DescripcionCondicion() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  using ObjetoBase::EscribeBDL;

  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;  // "Modificado"
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;  // "Modificado"

  // The DESCRIPTION-CONDICTION block; a missing key keeps its value.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  // Type and fractions of another object; the name and the modified flag stay.
  void Copia(ObjetoBase* origen) override;

  std::string tipoDescripcion;  // "Ocupación" or "Equipo" (Windows-1252), any text accepted
  float fraccionLatente = 0;
  float fraccionSensible = 0;
  float fraccionConvectivo = 0;
  float fraccionRadiante = 0;
  bool modificado = false;  // never written
};

#pragma once
// The twin of the multizone direct-expansion system for the "QytMT" scope, with a
// heat-recovery setting ("No tiene" for none); its simulator element carries the plain
// name.
#include "systems/SIS_Multizona_ED.h"

class SIS_Multizona_ED2 : public SIS_Multizona_ED {
 public:
  static constexpr std::uint8_t kTipo = 'S';

  explicit SIS_Multizona_ED2(std::string nombre);

  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  using SIS_Multizona_ED::ImprimePropiedadesPDF;
  void ImprimePropiedadesPDF(InformeSistemas& documento) override;

  std::string recuperacionCalor = "No tiene";

 protected:
  void AnadeColumnas(std::vector<std::string>& columnas, std::vector<std::string>& valores) override;
};

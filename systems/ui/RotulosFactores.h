#pragma once
// The captions of the correction factors' roles (the equipment property a factor
// corrects), as the equipment panels and the factor editors show them; the files and
// the simulator keep the key.
#include <string>
#include <utility>

namespace rotulosfactores {

// The caption of a role's key; null for a key without one.
inline const char* Rotulo(const std::string& rol) {
  static const std::pair<const char*, const char*> kRoles[] = {
      {"cap_T", "Capacidad según las temperaturas"},
      {"ren_T", "Rendimiento según las temperaturas"},
      {"ren_FCP_Potencia", "Rendimiento a carga parcial (potencia)"},
      {"ren_FCP_Tiempo", "Rendimiento a carga parcial (tiempo)"},
      {"con_T", "Consumo según las temperaturas"},
      {"con_FCP", "Consumo a carga parcial"},
      {"capTotRef_T", "Capacidad total de refrigeración según las temperaturas"},
      {"capTotRef_FCP", "Capacidad total de refrigeración a carga parcial"},
      {"capSenRef_T", "Capacidad sensible de refrigeración según las temperaturas"},
      {"capCal_T", "Capacidad de calefacción según las temperaturas"},
      {"conRef_T", "Consumo de refrigeración según las temperaturas"},
      {"conRef_FCP", "Consumo de refrigeración a carga parcial"},
      {"conCal_T", "Consumo de calefacción según las temperaturas"},
      {"conCal_FCP", "Consumo de calefacción a carga parcial"},
  };
  for (const auto& [clave, rotulo] : kRoles)
    if (rol == clave) return rotulo;
  return nullptr;
}

// The caption, or the key itself for a key without one.
inline std::string RotuloOClave(const std::string& rol) {
  const char* r = Rotulo(rol);
  return r ? r : rol;
}

}  // namespace rotulosfactores

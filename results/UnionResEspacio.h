#pragma once
// The results of a space group, and the building's own group of all its spaces. The
// group keeps its members (space results owned elsewhere), the peak criterion chosen by
// the user, the members' summed floor area and the months of its annual peaks.
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class UnionResEspacio : public ObjetoBase {
 public:
  explicit UnionResEspacio(std::string nombre = std::string());
  ~UnionResEspacio() override;

  // The criterion of the group's peak loads.
  static constexpr int kSumaDeMaximos = 0;  // "Suma de los máximos"
  static constexpr int kMaximoDeSuma = 1;   // "Máximo de la suma"

  std::vector<ObjetoBase*> espacios;  // the members, not owned
  int criterio = kSumaDeMaximos;
  float superficie = 0.0f;  // m²
  int mesMaximoRef = 0;     // 0..11, month of the annual cooling peak
  int mesMaximoCal = 0;     // 0..11, month of the annual heating peak

  void AnadeEspacio(ObjetoBase* espacio) { espacios.push_back(espacio); }
  // Sums the members' floor areas (their space results') into the group's.
  void SumaSuperficies();
  // Hands the group to the building results window, captioned "Resultados del Edificio".
  void PreparaFormularioEdificio();
};

#pragma once
// A floor of the regional demand-limitation result tree: the area-weighted means of its
// spaces' net heating and cooling, for the sets O, P and M.
#include <string>

#include "core/Contenedor.h"

class ResPlantaKweltTarvo : public Contenedor {
 public:
  static constexpr int kSelector = 59;
  explicit ResPlantaKweltTarvo(std::string nombre);

  using Contenedor::DamePropiedad;
  // "Nombre"; "Calefacción O", "Refrigeración O" and the same for P and M, "0.00".
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // The means of O (and the floor's area); then those of P and of M over that area, so
  // ResultadosObjeto runs first. A floor without area has means of 0.
  void ResultadosObjeto() override;
  void ResultadosP() override;
  void ResultadosM() override;

  float superficie = 0.0f;
  float calO = 0.0f, calP = 0.0f, calM = 0.0f;
  float refO = 0.0f, refP = 0.0f, refM = 0.0f;

 private:
  // Sums area × each space's two properties and divides by the floor's area.
  void media(const char* calefaccion, const char* refrigeracion, float& cal, float& ref, bool sumaArea);
};

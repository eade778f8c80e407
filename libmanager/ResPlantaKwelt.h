#pragma once
// The manager's regional floor result: the area-weighted heating and cooling of its
// space results for the result sets O, P and M.
#include <string>

#include "libmanager/Contenedor.h"

namespace kalp {

class ResPlantaKwelt : public Contenedor {
 public:
  explicit ResPlantaKwelt(std::string nombre);

  using ObjetoBase::DamePropiedad;
  // "Calefacción O" … "Refrigeración M", "0.00".
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // Set O; adds the children's areas to the total.
  void ResultadosObjeto() override;
  // Sets P and M over the total that ResultadosObjeto gathered.
  void ResultadosP() override;
  void ResultadosM() override;

  float DameAreaTotal() const { return areaTotal; }

 private:
  void Promedia(const char* calefaccion, const char* refrigeracion, float& cal, float& ref, bool sumaArea);
  float areaTotal = 0.0f;
  float calefaccionO = 0.0f, calefaccionP = 0.0f, calefaccionM = 0.0f;
  float refrigeracionO = 0.0f, refrigeracionP = 0.0f, refrigeracionM = 0.0f;
};

}  // namespace kalp

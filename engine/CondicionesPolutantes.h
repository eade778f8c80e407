#pragma once
// The pollutants of the zonal air model (the run's POLLUTANT-CONDITIONS block).
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class CondicionesPolutantes {
 public:
  CondicionesPolutantes(const LeerBDL& bloque, std::string nombre);
  virtual ~CondicionesPolutantes();

  CondicionesPolutantes(const CondicionesPolutantes&) = delete;
  CondicionesPolutantes& operator=(const CondicionesPolutantes&) = delete;

  // The run's pollutant conditions; null when the description has none.
  static CondicionesPolutantes* DameInstancia();
  static void PonInstancia(CondicionesPolutantes* condiciones);

  std::string nombre;
  // One value per pollutant; a missing list or value reads as 0.
  std::vector<float> concentracionExterior;
  std::vector<float> concentracionChorro;
  std::vector<float> masaMolecular;
  std::vector<float> difusividadAire;
  std::vector<std::string> polutantes;
  int numeroPolutantes = 0;
};

}  // namespace motor

#pragma once
// The thermal zone of one simulated space, as far as its elements reach it: its codes,
// its elements and its hourly air temperatures.
#include <string>
#include <vector>

namespace motor {

class Elemento;

class Zona {
 public:
  Zona(std::string nombre, int codigo);

  // The zone's air temperature for hours 0 to n - 1 (hours it never held read 0).
  void DameTemperaturasAire(int n, float* valores) const;

  std::string nombre;
  std::string condiciones;  // the space's SPACE-CONDITIONS name, as held
  int codigo;  // negative space code
  int indice;  // space index, -codigo - 1
  std::vector<Elemento*> elementos;         // not owned: the building owns them
  std::vector<float> temperaturaAire;       // one value per hour of the run
};

}  // namespace motor

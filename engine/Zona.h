#pragma once
// The thermal zone of one simulated space, as far as its elements and the building reach
// it: its codes, what the building hands it, its elements and its hourly air temperatures.
#include <string>
#include <vector>

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class Elemento;

class Zona {
 public:
  Zona(std::string nombre, int codigo);
  // The building's zone: the space code (-1 - index), the space's name, FLOOR-WEIGHT, its
  // area, the names of its top element and of its floor elements, the matched
  // conditions (owned by the building), PILLARS-NUMBER and its effective height.
  Zona(int codigo, std::string nombre, float pesoForjado, float area, std::string techo,
       std::vector<std::string> suelos, int numeroSuelos, CondicionesOperacionales* operacionales,
       CondicionesSistemas* sistemas, int pilares, float altura);

  // The building's whole element registry: the zone keeps those with a face toward it.
  void IniciaElementos(int n, Elemento* const* registro);

  // The zone's air temperature for hours 0 to n - 1 (hours it never held read 0).
  void DameTemperaturasAire(int n, float* valores) const;

  std::string nombre;
  std::string condiciones;  // the space's SPACE-CONDITIONS name, as held
  int codigo;  // negative space code
  int indice;  // space index, -codigo - 1
  std::vector<Elemento*> elementos;         // not owned: the building owns them
  std::vector<float> temperaturaAire;       // one value per hour of the run
  float pesoForjado = 0.0f;
  float area = 0.0f;
  float altura = 0.0f;
  std::string techo;
  std::vector<std::string> suelos;
  int pilares = 0;
  CondicionesOperacionales* condicionesOperacionales = nullptr;
  CondicionesSistemas* condicionesSistemas = nullptr;
};

}  // namespace motor

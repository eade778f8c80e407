#pragma once
// The box of air of one space for the zonal air model. Only what the zone air node
// hands it is held here so far: the two enclosures of its elements, the element marks
// and the per-element tables the node fills each step.
#include <vector>

namespace motor {

class Recinto;

class Domain {
 public:
  Domain() = default;
  virtual ~Domain() = default;

  Domain(const Domain&) = delete;
  Domain& operator=(const Domain&) = delete;

  // One surface temperature and one surface value per zone element.
  void ReservaSuperficies(int elementos);
  // Per pollutant and element: the zone's value and the element's own value.
  void ReservaContaminantes(int contaminantes, int elementos);
  // The enclosure of the elements not marked 1, and the marks of every element
  // (0 wall, 1 window or opaque door, 2 radiant panel). Not owned.
  void PonRecintoGeneral(Recinto* recinto, const std::vector<int>& marcas);
  // The enclosure of the elements marked 1. Not owned.
  void PonRecintoHuecos(Recinto* recinto);

  Recinto* recintoGeneral = nullptr;
  Recinto* recintoHuecos = nullptr;
  std::vector<int> marcas;
  int numeroElementos = 0;
  std::vector<float> temperaturasSuperficie;  // K
  std::vector<float> valoresSuperficie;
  int numeroContaminantes = 0;
  std::vector<std::vector<float>> contaminantesZona, contaminantesElemento;  // [k][e]
};

}  // namespace motor

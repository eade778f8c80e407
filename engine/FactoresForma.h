#pragma once
// Exchange factors between the surfaces of an enclosure, estimated point to point from
// centroid to centroid: F[i][j] = A_j cos θ_i cos θ_j / (π ρ²).
#include <vector>

namespace motor {

class Recinto;

class FactoresForma {
 public:
  void PonRecinto(Recinto* r) { recinto = r; }
  void Calcula();
  // Row-major n × n: F[i][j] at i × n + j, n the enclosure's surface count.
  const std::vector<float>& DameMatriz() const { return factores; }

 private:
  Recinto* recinto = nullptr;
  std::vector<float> factores;
};

}  // namespace motor

#pragma once
// An element whose state is a set of n nodes instead of a one-dimensional transfer
// series (the base of the radiant cooling panel). The zone air node drives it through
// DameConductanciaNodos to PonEntrada only.
#include <vector>

#include "engine/Elemento.h"

namespace motor {

class ElementoND : public Elemento {
 public:
  explicit ElementoND(int nodos);
  ~ElementoND() override;

  // Steps of the run: its hours divided by TIME-STEP / 3600, truncated.
  void PonPasos();

  float DameConductanciaNodos(int i, int j) override = 0;
  float DameTerminoNodo(int i) override = 0;
  float DameSalidaA() override = 0;
  float DameSalidaB() override = 0;
  int DameIndiceEntrada() override = 0;
  void PonTemperaturasNodos(int, float, float) override {}
  void AvanzaPaso(int) override {}
  void PonEntrada(float) override {}

  int numeroPasos = 0;
  int numeroNodos = 0;
  std::vector<float> valoresNodos;                // [n]
  std::vector<std::vector<float>> matrizNodos;    // [n][n]
  std::vector<std::vector<float>> seriesNodos1;   // [n][steps]
  std::vector<std::vector<float>> seriesNodos2;   // [n][steps]
};

}  // namespace motor

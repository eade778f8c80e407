/*
 * Sizes the storage of an element described by nodes: one value per node, a square matrix and two
 * series per node. The step count is settled first because it gives those series their length.
 */
#include "engine/ElementoND.h"

#include <algorithm>

#include "engine/EntornoMotor.h"
#include "engine/Global2.h"

namespace motor {

ElementoND::ElementoND(int nodos) {
  PonPasos();
  numeroNodos = std::max(nodos, 0);
  const size_t n = size_t(numeroNodos);
  valoresNodos.assign(n, 0.0f);
  matrizNodos.assign(n, std::vector<float>(n, 0.0f));
  seriesNodos1.assign(n, std::vector<float>(size_t(numeroPasos), 0.0f));
  seriesNodos2.assign(n, std::vector<float>(size_t(numeroPasos), 0.0f));
}

ElementoND::~ElementoND() = default;

void ElementoND::PonPasos() {
  const Global2* g = Global2::DameInstancia();
  const float paso = g ? g->pasoTiempo : 3600.0f;
  const int horas = horasRun();
  // For 8760 hours and a 900 s step, 8760 / 0.25 = 35040 steps. A zero or negative step counts one
  // per hour. Calling this again changes the count but leaves the series at their old length.
  numeroPasos = paso > 0.0f ? std::max(int(float(horas) / (paso / 3600.0f)), 0) : horas;
}

}  // namespace motor

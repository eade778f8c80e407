#include "engine/Domain.h"

#include <algorithm>

namespace motor {

void Domain::ReservaSuperficies(int elementos) {
  numeroElementos = std::max(elementos, 0);
  temperaturasSuperficie.assign(size_t(numeroElementos), 0.0f);
  valoresSuperficie.assign(size_t(numeroElementos), 0.0f);
}

void Domain::ReservaContaminantes(int contaminantes, int elementos) {
  numeroContaminantes = std::max(contaminantes, 0);
  const std::vector<float> fila(size_t(std::max(elementos, 0)), 0.0f);
  contaminantesZona.assign(size_t(numeroContaminantes), fila);
  contaminantesElemento.assign(size_t(numeroContaminantes), fila);
}

void Domain::PonRecintoGeneral(Recinto* recinto, const std::vector<int>& m) {
  recintoGeneral = recinto;
  marcas = m;
}

void Domain::PonRecintoHuecos(Recinto* recinto) { recintoHuecos = recinto; }

}  // namespace motor

#include "engine/Domain.h"

#include <algorithm>

#include "core/Texto1252.h"
#include "engine/Global2.h"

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

namespace motor {

void Domain::PonTemperaturaSuperficie(int e, float valor) {
  if (e >= 0 && size_t(e) < temperaturasSuperficie.size()) temperaturasSuperficie[size_t(e)] = valor;
}

void Domain::PonValorContaminanteZona(int k, int e, float valor) {
  if (k >= 0 && size_t(k) < contaminantesZona.size() && e >= 0 && size_t(e) < contaminantesZona[size_t(k)].size())
    contaminantesZona[size_t(k)][size_t(e)] = valor;
}

void Domain::PonFuenteContaminante(int k, int e, float valor) {
  if (k >= 0 && size_t(k) < contaminantesElemento.size() && e >= 0 &&
      size_t(e) < contaminantesElemento[size_t(k)].size())
    contaminantesElemento[size_t(k)][size_t(e)] = valor;
}

void Domain::PonTemperaturaReferencia(float valor) { temperaturaReferencia = valor; }

namespace {
[[noreturn]] void sinCeldas() {
  Global2::FallaFatal(texto1252::desdeUtf8("ZONAL-MODEL: las celdas del modelo zonal no están disponibles en este motor\n"),
                      3);
}
}  // namespace

void Domain::EscribeCorrespondencia() { sinCeldas(); }
float Domain::TemperaturaJuntoSuperficie(int) { sinCeldas(); }
float Domain::ConcentracionJuntoSuperficie(int, int) { sinCeldas(); }

}  // namespace motor

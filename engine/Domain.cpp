#include "engine/Domain.h"

#include <algorithm>

#include "core/Texto1252.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"

namespace motor {

Domain::Domain(const LeerBDL& espacio) {
  if (!CondicionesPolutantes::DameInstancia()) return;
  if (espacio.LeeCadena("INLET-WALL", paredEntrada) == 0) Global2::NormalizarNombre(paredEntrada);
  if (espacio.LeeCadena("OUTLET-WALL", paredSalida) == 0) Global2::NormalizarNombre(paredSalida);
  espacio.LeeReal("INLET-X", entradaX);
  espacio.LeeReal("INLET-Y", entradaY);
  espacio.LeeReal("OUTLET-X", salidaX);
  espacio.LeeReal("OUTLET-Y", salidaY);
}

void Domain::PasaALocales() {
  for (Punto* p : {&puntoEntrada, &puntoSalida}) {
    const float dx = p->x - origen.x, dy = p->y - origen.y, dz = p->z - origen.z;
    *p = {coseno * dx + seno * dy, -seno * dx + coseno * dy, dz};
  }
}

Punto Domain::AGlobales(const Punto& p) const {
  return {coseno * p.x - seno * p.y + origen.x, seno * p.x + coseno * p.y + origen.y, p.z + origen.z};
}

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

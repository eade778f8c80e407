#include "engine/Domain.h"

#include <algorithm>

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

}  // namespace motor

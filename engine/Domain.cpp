#include "engine/Domain.h"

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

Domain::~Domain() = default;

void Domain::PasaALocales() {
  for (Punto* p : {&puntoEntrada, &puntoSalida}) {
    const float dx = p->x - origen.x, dy = p->y - origen.y, dz = p->z - origen.z;
    *p = {coseno * dx + seno * dy, -seno * dx + coseno * dy, dz};
  }
}

Punto Domain::AGlobales(const Punto& p) const {
  return {coseno * p.x - seno * p.y + origen.x, seno * p.x + coseno * p.y + origen.y, p.z + origen.z};
}

}  // namespace motor

/*
 * Hands out the ventilation-element catalogues, each registered under its list kind until it is
 * destroyed.
 */
#include "special/bdVentilacion.h"

#include <map>

#include "special/Ventilacion.h"

namespace {

// Never destroyed: the instances live until released, and stay reachable at exit.
std::map<std::uint8_t, bdVentilacion*>& instancias() {
  static auto* m = new std::map<std::uint8_t, bdVentilacion*>;
  return *m;
}

}  // namespace

// In the heading the escape \xD3 ends at the N, which is no hexadecimal digit; a letter from A to
// F there would be read as part of it.
bdVentilacion::bdVentilacion(std::uint8_t tipoLista)
    : CatalogoEspecial(NombreLista(tipoLista), tipoLista, Forma{"VENTILATION-ELEMENT ", 99, "$+++++++++++++++++++++++++++++++++\n", "$    ELEMENTOS DE VENTILACI\xD3N     \n", true}) {}

bdVentilacion::~bdVentilacion() { Olvida(); }

void bdVentilacion::Olvida() {
  auto i = instancias().find(tipoLista);
  if (i != instancias().end() && i->second == this) instancias().erase(i);
}

bdVentilacion* bdVentilacion::DameLista(std::uint8_t tipoLista) {
  if (tipoLista == kCapacidadesGeneradas || NombreLista(tipoLista).empty()) return nullptr;
  Ventilacion::Registra();
  // operator[] puts in a null pointer for a new kind; p refers to that slot, so assigning it
  // registers the catalogue.
  bdVentilacion*& p = instancias()[tipoLista];
  if (!p) p = new bdVentilacion(tipoLista);
  return p;
}

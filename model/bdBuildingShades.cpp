/*
 * Keeps the remote shades in one shared list that DameLista creates on demand and Libera destroys.
 * New shades are made through Sombra::CreaSinChoque, loading goes through CargaObjetosDeTipo, and
 * writing asks each child for its own block. The shared pointer is cleared when its list dies, so
 * a later DameLista starts afresh.
 */
#include "model/bdBuildingShades.h"

#include <ostream>

#include "model/BuildingShade.h"
#include "model/CargaLista.h"
#include "model/Sombra.h"

namespace {

bdBuildingShades*& instancia() {
  static bdBuildingShades* lista = nullptr;
  return lista;
}

}  // namespace

bdBuildingShades::bdBuildingShades() : bdLibreria("ListaSombrasUsuario") { BuildingShade::Registra(); }

bdBuildingShades::~bdBuildingShades() {
  Vacia(this);
  if (instancia() == this) instancia() = nullptr;
}

bdBuildingShades* bdBuildingShades::DameLista() {
  if (!instancia()) instancia() = new bdBuildingShades();
  return instancia();
}

bool bdBuildingShades::Existe() { return instancia() != nullptr; }

// An empty name falls back to the list's own; CreaHijoConNombre passes an empty name on unchanged.
std::string bdBuildingShades::CreaHijo(std::string n, int t) {
  return Sombra::CreaSinChoque(*this, n.empty() ? nombre : n, t, true);
}

std::string bdBuildingShades::CreaHijoConNombre(std::string n, int t, bool porDefecto) {
  return Sombra::CreaSinChoque(*this, n, t, porDefecto);
}

void bdBuildingShades::LeeBDL(LeerBDL& lector) {
  CargaObjetosDeTipo(*this, lector, "BUILDING-SHADE", BuildingShade::kTipoRemota, true);
}

void bdBuildingShades::EscribeBDL(std::ostream& s) {
  s << "$ -----------------------------------\n";
  s << "$         Sombras Del Edificio\n";
  s << "$ -----------------------------------\n";
  s << "$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(s);
}

void bdBuildingShades::Vacia(bdBuildingShades* lista) {
  if (!lista) return;
  while (lista->NumeroHijos() > 0) lista->QuitaHijo(lista->DameHijo(0));
}

// The argument only chooses what is emptied first: the shared list is deleted even when it is
// null.
void bdBuildingShades::Libera(bdBuildingShades* lista) {
  Vacia(lista);
  bdBuildingShades* propia = instancia();
  instancia() = nullptr;
  delete propia;
}

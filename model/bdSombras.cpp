/*
 * Keeps the user's shading obstacles in one shared list, reads them from FIXED-SHADE objects and
 * has each child write its own block. Both creation methods go through Sombra::CreaSinChoque,
 * which returns the text they pass back. Existe lets a caller ask about the list without creating
 * it.
 */
#include "model/bdSombras.h"

#include <ostream>

#include "model/CargaLista.h"
#include "model/Sombra.h"

namespace {

bdSombras*& instancia() {
  static bdSombras* lista = nullptr;
  return lista;
}

}  // namespace

bdSombras::bdSombras() : bdLibreria("ListaSombrasUsuario") { Sombra::Registra(); }

bdSombras::~bdSombras() {
  Vacia();
  if (instancia() == this) instancia() = nullptr;
}

bdSombras* bdSombras::DameInstancia() {
  if (!instancia()) instancia() = new bdSombras();
  return instancia();
}

bool bdSombras::Existe() { return instancia() != nullptr; }

void bdSombras::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

// With no name given, the list's own name is the starting point.
std::string bdSombras::CreaHijo(std::string n, int t) {
  return Sombra::CreaSinChoque(*this, n.empty() ? nombre : n, t, true);
}

std::string bdSombras::CreaHijoConNombre(std::string n, int t, bool porDefecto) {
  return Sombra::CreaSinChoque(*this, n, t, porDefecto);
}

void bdSombras::LeeBDL(LeerBDL& lector) { CargaObjetosDeTipo(*this, lector, "FIXED-SHADE", Sombra::kTipo, true); }

void bdSombras::EscribeBDL(std::ostream& s) {
  s << "$ -----------------------------------\n";
  s << "$         Sombras exteriores\n";
  s << "$ -----------------------------------\n";
  s << "$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(s);
}

void bdSombras::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

// The shared pointer is cleared before the delete, and the destructor then empties the list, so no
// separate Vacia is needed here.
void bdSombras::Libera() {
  if (instancia() == this) instancia() = nullptr;
  delete this;
}

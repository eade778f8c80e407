/*
 * Holds the auxiliary lines in one shared list, created on first request, and moves them between a
 * description and memory. Emptying relies on QuitaHijo both unlinking and deleting, so the loop in
 * Vacia always takes child 0 until the count reaches zero.
 */
#include "model/bdLineas.h"

#include <ostream>
#include <vector>

#include "model/CargaLista.h"
#include "model/Linea.h"

namespace {

bdLineas*& instancia() {
  static bdLineas* lista = nullptr;
  return lista;
}

}  // namespace

bdLineas::bdLineas() : bdLibreria("ListaLineas") { Linea::Registra(); }

bdLineas::~bdLineas() {
  Vacia();
  if (instancia() == this) instancia() = nullptr;
}

bdLineas* bdLineas::DameInstancia() {
  if (!instancia()) instancia() = new bdLineas();
  return instancia();
}

void bdLineas::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

void bdLineas::LeeBDL(LeerBDL& lector) { CargaObjetosDeTipo(*this, lector, "AUX-LINE", Linea::kTipo, true); }

void bdLineas::EscribeBDL(std::ostream& s) {
  s << "$ -----------------------------------\n";
  s << "$         Lineas Auxiliares\n";
  s << "$ -----------------------------------\n";
  s << "$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(s);
}

// The pointer is dead once this returns, so callers must drop their own copies.
void bdLineas::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

void bdLineas::Vacia() {
  while (NumeroHijos() > 0) QuitaHijo(DameHijo(0));
}

void bdLineas::Libera() {
  if (instancia() == this) instancia() = nullptr;
  delete this;
}

// Collects the names first and looks each one up again before drawing, so the loop holds no line
// pointers across redraws; a name that no longer yields a Linea is skipped.
void bdLineas::RedibujaTodas(PanelVista3D* panel) {
  std::vector<std::string> nombres;
  LlenaListaHijos(nombres);
  for (const auto& n : nombres)
    if (auto* l = dynamic_cast<Linea*>(Elemento(n))) l->Redibuja(panel);
}

/*
 * Holds the user's polylines in one shared list and rebuilds them in a panel on request. Removal
 * and destruction are separate steps here, so Vacia does both, and Libera empties the list before
 * deleting it.
 */
#include "model/bdPoliLineas.h"

#include "model/PoliLinea.h"

namespace {
bdPoliLineas*& instancia() {
  static bdPoliLineas* lista = nullptr;
  return lista;
}
}  // namespace

bdPoliLineas::bdPoliLineas() : Contenedor("ListaPoliUsuario") { PoliLinea::Registra(); }

bdPoliLineas::~bdPoliLineas() {
  if (instancia() == this) instancia() = nullptr;
}

bdPoliLineas* bdPoliLineas::DameInstancia() {
  if (!instancia()) instancia() = new bdPoliLineas();
  return instancia();
}

bdPoliLineas* bdPoliLineas::Existente() { return instancia(); }

void bdPoliLineas::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

void bdPoliLineas::Vacia() {
  while (NumeroHijos() > 0) {
    ObjetoBase* h = DameHijo(0);
    QuitaHijo(h);
    delete h;
  }
}

void bdPoliLineas::Libera() {
  Vacia();
  // The destructor clears the shared pointer; the caller must not touch the list after this.
  delete this;
}

void bdPoliLineas::ActualizaTodas(PanelVista3D* panel) {
  for (PoliLinea* p : DamePoliLineas()) p->Redibuja(panel);
}

// Returns a fresh vector of borrowed pointers, leaving out children that are not PoliLinea; it
// goes stale once a polyline is deleted.
std::vector<PoliLinea*> bdPoliLineas::DamePoliLineas() {
  std::vector<PoliLinea*> r;
  for (int i = 0; i < NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<PoliLinea*>(DameHijo(i))) r.push_back(p);
  return r;
}

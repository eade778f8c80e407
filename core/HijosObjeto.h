#pragma once
// Walks over an object's direct children by name: the tree is changed while it is
// walked, so callers take the names first and look each child up again.
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "core/ObjetoBase.h"

namespace hijos {

inline std::vector<std::string> Nombres(ObjetoBase& o) {
  std::vector<std::string> r;
  for (int i = 0; i < o.NumeroHijos(); ++i) r.push_back(o.DameHijo(i)->DameNombre());
  return r;
}

// The direct children as they stand, for a walk that changes no list (none for null).
inline std::vector<ObjetoBase*> Todos(ObjetoBase* padre) {
  std::vector<ObjetoBase*> r;
  for (int i = 0; padre && i < padre->NumeroHijos(); ++i) r.push_back(padre->DameHijo(i));
  return r;
}

// The first child of that name, not an object further down the tree.
inline ObjetoBase* Llamado(ObjetoBase& padre, const std::string& nombre) {
  if (auto* c = dynamic_cast<Contenedor*>(&padre)) return c->HijoLlamado(nombre);
  for (int i = 0; i < padre.NumeroHijos(); ++i)
    if (padre.DameHijo(i)->DameNombre() == nombre) return padre.DameHijo(i);
  return nullptr;
}

}  // namespace hijos

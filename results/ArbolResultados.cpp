/*
 * Builds and searches the tree through owning pointers: a parent owns its children, the tree owns
 * its roots, and padre is a bare back pointer.
 */
#include "results/ArbolResultados.h"

NodoResultados* NodoResultados::AnadeHijo(std::string t, int i) {
  auto n = std::make_unique<NodoResultados>();
  n->texto = std::move(t);
  n->imagen = i;
  n->padre = this;
  // Growing the vector moves the unique_ptrs, not the nodes, so pointers handed out earlier stay
  // valid.
  hijos.push_back(std::move(n));
  return hijos.back().get();
}

int NodoResultados::Nivel() const {
  int nivel = 0;
  for (const NodoResultados* p = padre; p; p = p->padre) ++nivel;
  return nivel;
}

NodoResultados* ArbolResultados::AnadeRaiz(std::string t, int i) {
  auto n = std::make_unique<NodoResultados>();
  n->texto = std::move(t);
  n->imagen = i;
  raices_.push_back(std::move(n));
  return raices_.back().get();
}

NodoResultados* ArbolResultados::BuscaRaiz(const std::string& t) const {
  for (const auto& r : raices_)
    if (r->texto == t) return r.get();
  return nullptr;
}

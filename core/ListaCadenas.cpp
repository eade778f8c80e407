/*
 * Bounds-checked lookup by value: the caller gets its own copy of the entry.
 */
#include "core/ListaCadenas.h"

std::string DameCadenaDeLista(const std::vector<std::string>& lista, int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= lista.size()) return {};
  return lista[static_cast<size_t>(indice)];
}

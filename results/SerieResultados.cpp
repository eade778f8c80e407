/*
 * Finds a series' extremes by one scan that starts from the first point, so all-negative or
 * all-positive values come out right.
 */
#include "results/SerieResultados.h"

#include <algorithm>

double SerieResultados::Maximo() const {
  if (puntos.empty()) return 0.0;
  double m = puntos.front().valor;
  for (const PuntoSerie& p : puntos) m = std::max(m, p.valor);
  return m;
}

double SerieResultados::Minimo() const {
  if (puntos.empty()) return 0.0;
  double m = puntos.front().valor;
  for (const PuntoSerie& p : puntos) m = std::min(m, p.valor);
  return m;
}

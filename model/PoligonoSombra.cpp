/*
 * Copies four corners from a flat float array into the contour that the area holds by address,
 * then recomputes the area, so both describe the same polygon.
 */
#include "model/PoligonoSombra.h"

PoligonoSombra::PoligonoSombra() { area.PonContorno(0, &contorno); }

int PoligonoSombra::asigna(const float* valores, int indice, float bajada) {
  for (int i = 0; i < 4; ++i, indice += 3)
    contorno.PonVertice(i, valores[indice], valores[indice + 1] - bajada, valores[indice + 2]);
  area.Calcula();
  creado = 1;
  return indice;
}

int PoligonoSombra::Asigna(const float* valores, int indice) { return asigna(valores, indice, 0.0f); }

int PoligonoSombra::AsignaDesplazado(const float* valores, int indice) {
  return asigna(valores, indice, 0.0001f);
}

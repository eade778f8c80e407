/*
 * Produces the text cells that the wall kinds put in the report tables, reading them from the
 * wall, its parent space, its vertex list and its windows.
 */
#include "model/InformeMuro.h"

#include "core/ConfiguracionRegional.h"
#include "model/Coordenadas.h"
#include "model/Muro.h"

namespace informemuro {

std::string NombreEspacio(Muro& m) {
  std::string n;
  // A wall without a parent gives an empty cell.
  if (ObjetoBase* espacio = m.DamePadre()) espacio->DamePropiedad("Nombre", n);
  return n;
}

std::string Area(Muro& m) { return ConfiguracionRegional::RealATextoFijo(m.DameCoordenadas()->DameArea(), 2); }

std::string AreaNeta(Muro& m) {
  double area = m.DameCoordenadas()->DameArea();
  for (int i = 0; i < m.NumeroHijos(); ++i) {
    // Reset for each child, so one without an area subtracts nothing: a wall of 12 with windows of
    // 2 and 1.5 shows 8.50.
    float hueco = 0.0f;
    m.DameHijo(i)->DamePropiedad("Area", hueco);
    area -= hueco;
  }
  // A wall its windows cover whole shows 0.00, not a rounding's -0.00.
  if (area > -0.005 && area < 0.005) area = 0.0;
  return ConfiguracionRegional::RealATextoFijo(area, 2);
}

std::string Orientacion(Muro& m) {
  // The normal is recalculated first, so the orientation follows the present vertices.
  m.DameCoordenadas()->CalculaNormal();
  return m.DameCoordenadas()->DameOrientacion();
}

void CeldasIniciales(Muro& m, ListaCadenas& celdas) {
  celdas.push_back(m.nombre);
  celdas.push_back(m.construccion);
  celdas.push_back(NombreEspacio(m));
}

// Appends six widths and six alignments, matched by position; a column added to one list needs its
// entry in the other.
void ColumnasConColor(ListaCadenas& anchuras, ListaCadenas& alineaciones) {
  for (const char* a : {"25", "20", "23"}) anchuras.push_back(a);
  for (int i = 0; i < 3; ++i) anchuras.push_back(ConfiguracionRegional::RealATextoFijo(10.7, 2));
  for (const char* a : {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"})
    alineaciones.push_back(a);
}

}  // namespace informemuro

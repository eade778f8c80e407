/*
 * Holds a polygon's vertices and converts them to and from a POLYGON block. LeeBDL replaces the
 * whole list, and the other methods read from it, including the vertex count offered as a
 * property.
 */
#include "libmanager/Poligono.h"

#include <ostream>

#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"

namespace kalp {

Poligono::Poligono(std::string nombreDado) : ObjetoBase(std::move(nombreDado)) { tipo = kTipo; }

void Poligono::LeeBDL(LeerBDL& lector) {
  vertices_.clear();
  const int n = lector.CuentaVertices();
  // The old vertices are already gone here, so a block without vertices leaves the polygon empty.
  if (n <= 0) return;
  std::vector<std::array<double, 2>> leidos;
  lector.LeeVertices2D(leidos, n);
  // The list takes the counted size first, filled with zeros. If the reader delivers fewer pairs
  // than it counted, the remaining vertices stay at (0, 0).
  vertices_.assign(static_cast<size_t>(n), {0.0f, 0.0f});
  for (size_t i = 0; i < vertices_.size() && i < leidos.size(); ++i)
    vertices_[i] = {static_cast<float>(leidos[i][0]), static_cast<float>(leidos[i][1])};
}

void Poligono::EscribeBDL(std::ostream& salida) {
  if (DameNumeroVertices() < 3) {
    ::Error::DameInstancia()->Muestra(9, nombre);
    return;
  }
  salida << '"' << nombre << "\" = POLYGON\n";
  // Vertices are numbered from 1, left-aligned in two places so that V1 and V10 line up. Vertex 0
  // at (1.5, 2) becomes "V1   =( 1.5, 2 )".
  for (int i = 0; i < DameNumeroVertices(); ++i)
    salida << numeroc::formato("    V%-2d  =( %.7g, %.7g )\n", i + 1, static_cast<double>(DameX(i)),
                               static_cast<double>(DameY(i)));
  salida << "    ..\n";
}

void Poligono::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre")
    valor = nombre;
  else if (propiedad == "Numero puntos")
    valor = std::to_string(DameNumeroVertices());
}

void Poligono::DamePropiedad(const std::string& propiedad, int& valor) {
  if (propiedad == "Numero puntos") valor = DameNumeroVertices();
}

// Leaves the table as the caller passed it, whatever the property.
void Poligono::DameVertices(const std::string&, TablaVertices&) {}

void Poligono::DameVertice(int i, float& x, float& y) const {
  x = DameX(i);
  y = DameY(i);
}

}  // namespace kalp

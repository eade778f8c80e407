// Snapping the plan points the drawing tools give onto the geometry near them (vertices
// of the floors and spaces, ends of auxiliary lines, polyline vertices, then sides), so
// that drawn outlines meet exactly. Only x and y change; the caller sets z.
#include <cmath>

#include "core/ListaCadenas.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/RadioSeleccion.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// Children of the floor that are not spaces are dropped, and list order is kept. The order matters
// because callers stop at the first space that attracts the point. The floor must not be null.
std::vector<Espacio*> espaciosDe(Planta* planta) {
  std::vector<Espacio*> r;
  ListaCadenas nombres;
  planta->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

// Writes x and y only on a hit, so after a miss the next candidate still sees the point as it was.
// A null polygon counts as a miss, which lets callers pass a lookup result unchecked.
bool alVertice(Poligono* p, float& x, float& y) {
  if (!p) return false;
  if (Poligono::Vertice* v = p->BuscaVerticeCercano(x, y)) {
    x = float((*v)[0]);
    y = float((*v)[1]);
    return true;
  }
  return false;
}

bool alPunto(const Punto3D* p, float& x, float& y) {
  if (!p) return false;
  x = p->x;
  y = p->y;
  return true;
}

}  // namespace

// Null when no floor is current, when there is no building, or when the name belongs to something
// other than a floor.
Planta* TFormVisualizacion3D::DamePlantaActual() {
  if (NombrePlantaActual.empty() || !EdificioModelo) return nullptr;
  return dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(NombrePlantaActual));
}

namespace {

// Built on the stack for one snap and holding a reference to the form. Its searches take the first
// match in their order, not the nearest of all, and leave the point alone when they return false.
struct Candidatos {
  TFormVisualizacion3D& forma;
  Planta* planta;
  Planta* anterior = nullptr;

  Candidatos(TFormVisualizacion3D& f, Planta* p) : forma(f), planta(p) {
    // The floor may be null here. Without a floor below, anterior stays null and both searches on
    // it simply fail.
    if (p && forma.EdificioModelo && !p->plantaAnterior.empty() && p->plantaAnterior != "Ninguna")
      anterior = dynamic_cast<Planta*>(forma.EdificioModelo->BuscaPorNombre(p->plantaAnterior));
  }
  Poligono* poligonoPlanta(Planta* p) const {
    return p ? bdPoligonos::DameInstancia()->DamePoligono(p->poligono) : nullptr;
  }
  Poligono* poligonoEspacio(Espacio* e) const {
    return bdPoligonos::DameInstancia()->DamePoligono(e->poligono);
  }
  bool extremosLineas(float& x, float& y) const {
    bdLineas* lineas = bdLineas::DameInstancia();
    ListaCadenas nombres;
    lineas->LlenaListaHijos(nombres);
    for (const std::string& n : nombres) {
      auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(n));
      // The window tool's drag line attracts nothing.
      if (!l || l->tipoLinea == 2) continue;
      if (alPunto(l->BuscaExtremoCercano(x, y), x, y)) return true;
    }
    return false;
  }
  bool verticesPoliLineas(float& x, float& y) const {
    // The polyline drawn last wins. The model reset destroys the list: it is looked up each time.
    const std::vector<PoliLinea*> lista = bdPoliLineas::DameInstancia()->DamePoliLineas();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
      if (alPunto((*it)->BuscaVerticeCercano(x, y), x, y)) return true;
    return false;
  }
  bool verticesAnterior(float& x, float& y) const {
    if (!anterior) return false;
    if (alPunto(anterior->DameCoordenadas().BuscaPuntoCercano(x, y), x, y)) return true;
    for (Espacio* e : espaciosDe(anterior))
      if (alVertice(poligonoEspacio(e), x, y)) return true;
    return false;
  }
  bool ladosAnterior(float& x, float& y) const {
    if (!anterior) return false;
    if (Poligono* p = poligonoPlanta(anterior); p && forma.AjustaPuntoALado(x, y, p)) return true;
    for (Espacio* e : espaciosDe(anterior))
      if (Poligono* p = poligonoEspacio(e); p && forma.AjustaPuntoALado(x, y, p)) return true;
    return false;
  }
};

}  // namespace

// Moves the point perpendicularly onto the side that ContienePunto reports, if it lies within the
// selection radius; otherwise x and y stay untouched.
bool TFormVisualizacion3D::AjustaPuntoALado(float& x, float& y, Poligono* poligono) {
  if (!poligono) return false;
  int lado = -1;
  if (poligono->ContienePunto(x, y, lado) != 3 || lado < 0) return false;
  const int n = poligono->DameNumeroVertices();
  if (n < 2) return false;
  const double ax = poligono->DameX(lado), ay = poligono->DameY(lado);
  // The last side closes the outline: with 4 vertices, side 3 runs from vertex 3 to vertex 0.
  const int siguiente = lado == n - 1 ? 0 : lado + 1;
  const double bx = poligono->DameX(siguiente), by = poligono->DameY(siguiente);
  const double radio = RadioSeleccion::Dame();
  // Handled apart because the slope below divides by bx - ax. Only x moves; y is kept.
  if (std::fabs(bx - ax) <= 0.001) {
    // A side along the y axis: the point must lie near it as it must near any other.
    if (std::fabs(x - ax) > radio) return false;
    x = float(ax);
    return true;
  }
  const double m = (by - ay) / (bx - ax);
  const double c = ay - m * ax;
  // Distance from the point to the endless line y = mx + c; the ends of the side play no part in
  // this test.
  if (std::fabs(m * x - y + c) / std::sqrt(m * m + 1) > radio) return false;
  // A nearly level side takes the y of its first vertex exactly and keeps x.
  if (std::fabs(m) <= 0.001) {
    y = float(ay);
    return true;
  }
  // Foot of the perpendicular. For a side from (0,0) to (4,4), m = 1 and c = 0, so the point (3,1)
  // gives xp = (3 + 1) / 2 = 2 and lands on (2,2).
  const double xp = (x + m * (y - c)) / (m * m + 1);
  x = float(xp);
  y = float(m * xp + c);
  return true;
}

// The first hit wins. Vertices come before sides because a point near a corner is also near its
// sides, and a side snap would leave it off the corner.
bool TFormVisualizacion3D::AjustaPuntoCercano(float& x, float& y) {
  Planta* planta = DamePlantaActual();
  if (!planta) return false;
  const Candidatos c(*this, planta);
  if (alVertice(c.poligonoPlanta(planta), x, y)) return true;
  for (Espacio* e : espaciosDe(planta))
    if (alVertice(c.poligonoEspacio(e), x, y)) return true;
  if (c.extremosLineas(x, y)) return true;
  if (c.verticesPoliLineas(x, y)) return true;
  if (c.verticesAnterior(x, y)) return true;
  // In ModoPlanta the current floor's own sides do not attract, while those of the floor below
  // still do.
  if (!ModoPlanta)
    if (Poligono* p = c.poligonoPlanta(planta); p && AjustaPuntoALado(x, y, p)) return true;
  return c.ladosAnterior(x, y);
}

// Returns 1 for a snap to the current floor or its spaces, 2 for auxiliary lines, polylines or the
// floor below, and 0 when the point did not move onto anything.
int TFormVisualizacion3D::AjustaPuntoPoliLinea(float& x, float& y) {
  if (NombrePlantaActual.empty()) return 0;
  Planta* planta = DamePlantaActual();
  const Candidatos c(*this, planta);
  if (planta) {
    // After a side snap the point may still go onto a vertex of the floor below.
    auto refina = [&] { c.verticesAnterior(x, y); };
    if (alVertice(c.poligonoPlanta(planta), x, y)) return 1;
    // Each space is tried whole, vertex then side, so a side of an earlier space wins over a
    // vertex of a later one.
    for (Espacio* e : espaciosDe(planta)) {
      Poligono* p = c.poligonoEspacio(e);
      if (alVertice(p, x, y)) return 1;
      if (p && AjustaPuntoALado(x, y, p)) {
        // Searches from the point already snapped. Its outcome is ignored, so the result stays 1
        // even if the point moves to the floor below.
        refina();
        return 1;
      }
    }
    if (Poligono* p = c.poligonoPlanta(planta); p && AjustaPuntoALado(x, y, p)) {
      refina();
      return 1;
    }
  }
  // Also reached when the current name matches no floor: lines and polylines attract without one.
  if (c.extremosLineas(x, y)) return 2;
  if (c.verticesPoliLineas(x, y)) return 2;
  if (planta && (c.verticesAnterior(x, y) || c.ladosAnterior(x, y))) return 2;
  return 0;
}

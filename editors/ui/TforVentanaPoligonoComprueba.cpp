// The outline checks of the current plant: an outline that crosses itself, a space's
// outline over another's, and the space under a point.
#include <cmath>
#include <memory>
#include <vector>

#include "core/Error.h"
#include "core/HijosObjeto.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/AreaBooleana.h"
#include "model/Edificio.h"
#include "model/Poligono.h"

using namespace plano;

namespace {

// Overlaps smaller than this (m²) are rounding along a shared side, not an overlap.
constexpr double kSolapeMinimo = 1e-4;

AreaBooleana area(const Poligono& p) {
  AreaBooleana::Contorno c;
  for (int i = 0; i < p.DameNumeroVertices(); ++i)
    c.push_back({AreaBooleana::ARejilla(static_cast<float>(p.DameX(i))),
                 AreaBooleana::ARejilla(static_cast<float>(p.DameY(i)))});
  return AreaBooleana(c);
}

bool seSolapan(const Poligono& p, const Poligono& q) {
  // Vertices only would let two rectangles laid across each other pass.
  for (int i = 0; i < p.DameNumeroVertices(); ++i)
    if (q.EsInterior(p.DameX(i), p.DameY(i), true) == 1) return true;
  const AreaBooleana a = area(p), b = area(q);
  bool rechazada = false;
  std::unique_ptr<AreaBooleana> comun = AreaBooleana::Interseccion(&a, &b, &rechazada);
  return comun && std::abs(comun->DameAreaMetros()) > kSolapeMinimo;
}

}  // namespace

bool TforVentanaPoligono::CompruebaPoligonosPlanta() {
  if (plantaActual.empty()) return false;
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  std::vector<Poligono*> contornos;
  if (planta)
    for (ObjetoBase* espacio : hijos::Todos(planta))
      if (Poligono* p = contornoDe(bdPoligonos_, espacio)) contornos.push_back(p);
  if (poligonoActual && poligonoActual->CompruebaPoligono()) {
    Error::DameInstancia()->Muestra(18, "");
    return false;
  }
  for (Poligono* p : contornos) {
    if (p->DameNumeroVertices() < 3) continue;
    for (Poligono* q : contornos) {
      if (q == p || q->DameNumeroVertices() < 3) continue;
      if (seSolapan(*p, *q)) {
        Error::DameInstancia()->Muestra(19, "");
        return false;
      }
    }
  }
  return true;
}

bool TforVentanaPoligono::BuscaEspacioEnPunto(float x, float y, std::string& nombre) {
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return false;
  for (ObjetoBase* espacio : hijos::Todos(planta))
    if (Poligono* p = contornoDe(bdPoligonos_, espacio))
      if (int lado = -1; p->LocalizaClic(x, y, lado) == 1) {
        nombre = espacio->DameNombre();
        return true;
      }
  return false;
}

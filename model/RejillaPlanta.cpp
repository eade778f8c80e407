/*
 * Sorts the boxes of a floor's outlines into square cells, so that a question about a point tests
 * few children instead of the whole floor. The constructor gathers two boxes per child, one from
 * the space's outline and one from its polygon, and files the child's index under the cells each
 * box touches. A question fetches the indices for its point's cell and runs the exact test on them
 * in child order. Both questions refill the same candidate vector, although they are const, so one
 * grid cannot serve two threads at once. The child and polygon pointers are not owned and must
 * stay valid while the grid is used.
 */
#include "model/RejillaPlanta.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/bdPoligonos.h"

namespace {

// Points farther out than this many cells share the boxes tested for every point.
constexpr double kCeldasMaximas = 1.0e9;
// A box over more cells than this is tested for every point instead.
constexpr double kCeldasPorCaja = 1024.0;
// The outline test counts a point on a vertex within 1e-10 as inside: far below this.
constexpr double kMargenContorno = 1.0e-3;
// A polygon's side lies under points up to sqrt(0.005) m from it.
constexpr double kMargenLado = 0.1;

// Packs both cell indices into one key, 32 bits each: cell (-1, 2) gives 0xFFFFFFFF00000002. Keys
// cannot collide because Celda keeps the indices below 1e9 in size, which fits 32 signed bits.
std::uint64_t clave(std::int64_t gx, std::int64_t gy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gx)) << 32) |
         static_cast<std::uint32_t>(gy);
}

}  // namespace

void RejillaPlanta::Caja::Anade(double x, double y) {
  // Once a vertex was not finite, later good ones must not turn the entry back into a box.
  if (uso == kSiempre) return;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    uso = kSiempre;
    return;
  }
  if (uso == kNinguna) {
    uso = kCaja;
    x0 = x1 = x;
    y0 = y1 = y;
    return;
  }
  x0 = std::min(x0, x);
  x1 = std::max(x1, x);
  y0 = std::min(y0, y);
  y1 = std::max(y1, y);
}

bool RejillaPlanta::Rejilla::Celda(double x, double y, std::int64_t& gx, std::int64_t& gy) const {
  const double cx = std::floor(x / celda_), cy = std::floor(y / celda_);
  // Written as a negated "less than" so that NaN is refused as well; past this test the casts
  // cannot overflow.
  if (!(std::fabs(cx) < kCeldasMaximas && std::fabs(cy) < kCeldasMaximas)) return false;
  gx = static_cast<std::int64_t>(cx);
  gy = static_cast<std::int64_t>(cy);
  return true;
}

void RejillaPlanta::Rejilla::Prepara(const std::vector<Caja>& cajas, double margen) {
  // Cells about the size of a typical box: a point meets a handful of boxes.
  double suma = 0.0;
  int n = 0;
  for (const Caja& c : cajas)
    if (c.uso == Caja::kCaja) {
      // Each box adds its two lengths, margins included, and n counts lengths, so suma / n is the
      // mean side: a 4 by 6 box with margin 0.1 gives 10.4 / 2 = 5.2.
      suma += (c.x1 - c.x0) + (c.y1 - c.y0) + 4.0 * margen;
      n += 2;
    }
  celda_ = n > 0 && suma > 0.0 ? std::max(suma / n, 1.0e-3) : 1.0;
  for (int i = 0; i < static_cast<int>(cajas.size()); ++i) {
    const Caja& c = cajas[static_cast<size_t>(i)];
    if (c.uso == Caja::kNinguna) continue;
    std::int64_t ax = 0, ay = 0, bx = 0, by = 0;
    // The tests run left to right, so the cells are counted only when both corners have one. A box
    // over 41 by 31 cells makes 1271 and goes to the list tested for every point.
    const bool dentro = c.uso == Caja::kCaja && Celda(c.x0 - margen, c.y0 - margen, ax, ay) &&
                        Celda(c.x1 + margen, c.y1 + margen, bx, by) &&
                        double(bx - ax + 1) * double(by - ay + 1) <= kCeldasPorCaja;
    if (!dentro) {
      siempre_.push_back(i);
      continue;
    }
    // Indices arrive in ascending order because i grows, so each cell's list is sorted, as the
    // merge in Candidatos requires.
    for (std::int64_t gx = ax; gx <= bx; ++gx)
      for (std::int64_t gy = ay; gy <= by; ++gy) celdas_[clave(gx, gy)].push_back(i);
  }
}

void RejillaPlanta::Rejilla::Candidatos(double x, double y, std::vector<int>& salida) const {
  salida.clear();
  std::int64_t gx = 0, gy = 0;
  const std::vector<int>* enCelda = nullptr;
  if (Celda(x, y, gx, gy))
    if (auto it = celdas_.find(clave(gx, gy)); it != celdas_.end()) enCelda = &it->second;
  // A box filed in cells has both corners within Celda's limit, so a point beyond it can only
  // concern the siempre_ entries.
  if (!enCelda) {
    salida = siempre_;
    return;
  }
  // An index is either in cells or in siempre_, so the merge gives no duplicates and keeps child
  // order, on which EspacioConLado relies to return the first match.
  std::merge(enCelda->begin(), enCelda->end(), siempre_.begin(), siempre_.end(), std::back_inserter(salida));
}

RejillaPlanta::RejillaPlanta(ObjetoBase* planta) {
  const int n = planta ? planta->NumeroHijos() : 0;
  std::vector<Caja> contornos(static_cast<size_t>(n)), lados(static_cast<size_t>(n));
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  for (int i = 0; i < n; ++i) {
    ObjetoBase* h = planta->DameHijo(i);
    hijos_.push_back(h);
    auto* s = dynamic_cast<Espacio*>(h);
    espacios_.push_back(s);
    if (s) {
      Caja& c = contornos[static_cast<size_t>(i)];
      Coordenadas& coordenadas = s->DameCoordenadas();
      if (coordenadas.DameNumeroPuntos() < 3 && !s->ColocaContorno()) {
        c.uso = Caja::kSiempre;  // each question tries to place it again, as the walk does
      } else {
        for (int k = 0; k < coordenadas.DameNumeroPuntos(); ++k) c.Anade(coordenadas.DameX(k), coordenadas.DameY(k));
        // Fewer than three points are placed again by each question.
        if (coordenadas.DameNumeroPuntos() < 3) c.uso = Caja::kSiempre;
      }
    }
    Poligono* p = lista->DamePoligono(textoDe(h, "Poligono"));
    poligonos_.push_back(p);
    if (p)
      for (int k = 0; k < p->DameNumeroVertices(); ++k) lados[static_cast<size_t>(i)].Anade(p->DameX(k), p->DameY(k));
  }
  contornos_.Prepara(contornos, kMargenContorno);
  lados_.Prepara(lados, kMargenLado);
}

bool RejillaPlanta::HayEspacioVecino(const std::string& excluido, float px, float py) const {
  contornos_.Candidatos(px, py, candidatos_);
  for (int i : candidatos_) {
    Espacio* s = espacios_[static_cast<size_t>(i)];
    if (!s || s->DameNombre() == excluido) continue;
    if (s->DameCoordenadas().DameNumeroPuntos() < 3 && !s->ColocaContorno()) continue;
    if (s->DameCoordenadas().ContienePunto(px, py) == 1) return true;
  }
  return false;
}

ObjetoBase* RejillaPlanta::EspacioConLado(double x, double y, Poligono*& poligono) const {
  lados_.Candidatos(x, y, candidatos_);
  for (int i : candidatos_) {
    Poligono* p = poligonos_[static_cast<size_t>(i)];
    if (p && p->BuscaLadoPorDistancia(x, y) == 3) {
      poligono = p;
      return hijos_[static_cast<size_t>(i)];
    }
  }
  poligono = nullptr;
  return nullptr;
}

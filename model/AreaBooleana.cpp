#include "model/AreaBooleana.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/EscalaBooleana.h"
#include "platform/Mensajes.h"

namespace {

namespace cl = ClipperLib;

cl::Path aCamino(const AreaBooleana::Contorno& c) {
  cl::Path p;
  p.reserve(c.size());
  for (const auto& q : c) p.emplace_back(q.x, q.y);
  return p;
}

AreaBooleana::Contorno aContorno(const cl::Path& p) {
  AreaBooleana::Contorno c;
  c.reserve(p.size());
  for (const auto& q : p) c.push_back({static_cast<int32_t>(q.X), static_cast<int32_t>(q.Y)});
  return c;
}

cl::Paths aCaminos(const AreaBooleana& a) {
  cl::Paths r;
  for (const auto& pieza : a.DamePiezas())
    for (const auto& c : pieza.contornos) r.push_back(aCamino(c));
  return r;
}

// Pieces in tree order: each outer boundary with the holes it holds, then the
// islands inside those holes.
void recogePiezas(const cl::PolyNode& nodo, AreaBooleana& destino) {
  for (const cl::PolyNode* hijo : nodo.Childs) {
    if (hijo->IsHole()) continue;
    AreaBooleana::Pieza pieza;
    pieza.contornos.push_back(aContorno(hijo->Contour));
    for (const cl::PolyNode* hueco : hijo->Childs) pieza.contornos.push_back(aContorno(hueco->Contour));
    destino.AnadePieza(std::move(pieza));
    for (const cl::PolyNode* hueco : hijo->Childs) recogePiezas(*hueco, destino);
  }
}

bool rangoAceptado(const AreaBooleana* a, const AreaBooleana* b) {
  if ((a && !a->DentroDeRango()) || (b && !b->DentroDeRango())) {
    mensajes::muestra("Las coordenadas suministradas son demasiado grandes", "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

std::unique_ptr<AreaBooleana> ejecuta(cl::ClipType tipo, const AreaBooleana& a, const AreaBooleana& b) {
  try {
    cl::Clipper clipper;
    clipper.AddPaths(aCaminos(a), cl::ptSubject, true);
    clipper.AddPaths(aCaminos(b), cl::ptClip, true);
    cl::PolyTree arbol;
    if (!clipper.Execute(tipo, arbol, cl::pftNonZero, cl::pftNonZero)) return nullptr;
    auto r = std::make_unique<AreaBooleana>();
    recogePiezas(arbol, *r);
    if (r->EstaVacia()) return nullptr;
    return r;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

AreaBooleana::AreaBooleana(const Contorno& exterior) {
  if (exterior.size() >= 3) AnadePieza(Pieza{{exterior}});
}

void AreaBooleana::AnadePieza(Pieza pieza) {
  // Fewer than three points bound nothing: such a boundary makes no piece, such a hole no hole.
  if (pieza.contornos.empty() || pieza.contornos[0].size() < 3) return;
  std::erase_if(pieza.contornos, [](const Contorno& c) { return c.size() < 3; });
  for (size_t k = 0; k < pieza.contornos.size(); ++k) {
    auto& c = pieza.contornos[k];
    const bool antihorario = AreaContorno(c) > 0;
    if ((k == 0) != antihorario) std::reverse(c.begin(), c.end());
  }
  piezas_.push_back(std::move(pieza));
}

double AreaBooleana::AreaContorno(const Contorno& c) {
  double doble = 0.0;
  const size_t n = c.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& p = c[i];
    const auto& q = c[(i + 1) % n];
    doble += double(p.x) * q.y - double(q.x) * p.y;
  }
  return doble / 2.0;
}

double AreaBooleana::DameAreaRejilla() const {
  double total = 0.0;
  for (const auto& pieza : piezas_)
    for (const auto& c : pieza.contornos) total += AreaContorno(c);
  return total;
}

double AreaBooleana::DameAreaMetros() const {
  const double e = EscalaBooleana::Dame();
  return DameAreaRejilla() / (e * e);
}

bool AreaBooleana::DentroDeRango() const {
  for (const auto& pieza : piezas_)
    for (const auto& c : pieza.contornos)
      for (const auto& p : c)
        if (p.x < kMinimo || p.x > kMaximo || p.y < kMinimo || p.y > kMaximo) return false;
  return true;
}

std::unique_ptr<AreaBooleana> AreaBooleana::Union(const AreaBooleana* a, const AreaBooleana* b) {
  if (!rangoAceptado(a, b)) return nullptr;
  const bool vaciaA = !a || a->EstaVacia(), vaciaB = !b || b->EstaVacia();
  if (vaciaA && vaciaB) return nullptr;
  if (vaciaB) return std::make_unique<AreaBooleana>(*a);
  if (vaciaA) return std::make_unique<AreaBooleana>(*b);
  return ejecuta(cl::ctUnion, *a, *b);
}

std::unique_ptr<AreaBooleana> AreaBooleana::Interseccion(const AreaBooleana* a, const AreaBooleana* b) {
  if (!rangoAceptado(a, b)) return nullptr;
  if (!a || a->EstaVacia() || !b || b->EstaVacia()) return nullptr;
  return ejecuta(cl::ctIntersection, *a, *b);
}

std::unique_ptr<AreaBooleana> AreaBooleana::Diferencia(const AreaBooleana* a, const AreaBooleana* b) {
  if (!rangoAceptado(a, b)) return nullptr;
  if (!a || a->EstaVacia()) return nullptr;
  if (!b || b->EstaVacia()) return std::make_unique<AreaBooleana>(*a);
  return ejecuta(cl::ctDifference, *a, *b);
}

int32_t AreaBooleana::ARejilla(float metros) {
  // The product is taken in single precision, as the outlines are stored.
  const float g = metros * EscalaBooleana::Dame();
  if (std::isnan(g)) return std::numeric_limits<int32_t>::max();
  if (g >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (g <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(g));
}

double AreaBooleana::AMetros(int32_t rejilla) { return double(rejilla) / EscalaBooleana::Dame(); }

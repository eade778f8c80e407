#pragma once
// What the bridge contours and the partition search read of an element's faces: the
// building-coordinate outlines of its two faces, their unit normals and their edges.
#include <cmath>
#include <vector>

#include "engine/ElementContour.h"
#include "engine/Elemento.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Punto.h"

namespace motor::caras {

inline int codigo(const Elemento& e, int k) { return int(e.codigos.size()) > k ? e.codigos[size_t(k)] : -1; }
inline bool haciaFuera(const Elemento& e, int lado) { return codigo(e, lado) >= 0; }
inline bool entreEspacios(const Elemento& e) { return codigo(e, 0) < 0 && codigo(e, 1) < 0; }

// Face 0 (A) or 1 (B) in building coordinates: the element keeps both as its first pair.
inline const PoliArea* cara(const Elemento& e, int lado) {
  return lado == 0 ? e.poligonoA.get() : e.contornoA.get();
}

// The face that looks outside (A first), -1 when none does.
inline int ladoExterior(const Elemento& e) {
  if (haciaFuera(e, 0)) return 0;
  if (haciaFuera(e, 1)) return 1;
  return -1;
}

// The outside face, or face A of an element between two spaces.
inline int ladoElegido(const Elemento& e) {
  const int l = ladoExterior(e);
  return l < 0 ? 0 : l;
}

// The outer outline of a face; empty when the face was never given.
inline std::vector<Punto> contorno(const Elemento& e, int lado) {
  std::vector<Punto> v;
  const PoliArea* p = cara(e, lado);
  const PLinea* l = p ? p->DameContorno(0) : nullptr;
  if (!l) return v;
  for (int i = 0; i < l->NumeroVertices(); ++i)
    if (const Punto* q = l->DameVertice(i)) v.push_back(*q);
  return v;
}

inline float longitud(const Punto& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float producto(const Punto& a, const Punto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Punto resta(const Punto& a, const Punto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// A vector over its length; a length below 1e-10 counts as 1.
inline Punto unitario(const Punto& v) {
  float l = longitud(v);
  if (l < 1e-10f) l = 1.0f;
  return {v.x / l, v.y / l, v.z / l};
}

inline Punto normal(const Elemento& e, int lado) {
  Punto n{0.0f, 0.0f, 0.0f};
  if (const PoliArea* p = cara(e, lado)) p->DameNormal(n);
  return unitario(n);
}

// The edges of an outline: vertex j-1 to j, then the closing one.
inline std::vector<ElementContour> segmentos(const std::vector<Punto>& v) {
  std::vector<ElementContour> s;
  const size_t n = v.size();
  if (n < 2) return s;
  for (size_t j = 1; j < n; ++j) s.emplace_back(v[j - 1], v[j]);
  s.emplace_back(v[n - 1], v[0]);
  return s;
}

}  // namespace motor::caras

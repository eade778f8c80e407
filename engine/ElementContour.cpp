/*
 * Straight-segment geometry for outline edges: tells whether two segments share a line and
 * overlap, and cuts such a pair into a common part and two rests. Colineales is the gate, because
 * ordena places the four ends by signed distance from A, which has meaning only on one line.
 * Solapa judges the overlap from that order and Divide builds its pieces from it. A segment also
 * carries lists of elements and zones, read by position with -1 outside the list.
 */
#include "engine/ElementContour.h"

#include <algorithm>
#include <cmath>

namespace motor {

namespace {

float norma(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
float producto(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void resta(const float a[3], const float b[3], float r[3]) {
  for (int i = 0; i < 3; ++i) r[i] = a[i] - b[i];
}
// Each coordinate strictly within 0.001.
bool coincide(const float a[3], const float b[3]) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(a[i] - b[i]) < 0.001f)) return false;
  return true;
}

}  // namespace

ElementContour::ElementContour() = default;

ElementContour::ElementContour(const Punto& a, const Punto& b) {
  PonExtremoA(a.x, a.y, a.z);
  PonExtremoB(b.x, b.y, b.z);
}

// Keeps the coordinates and the point in step and clears the discarded mark, so setting one end is
// enough to make a default segment count again.
void ElementContour::PonExtremoA(float x, float y, float z) {
  extremoA[0] = x;
  extremoA[1] = y;
  extremoA[2] = z;
  puntoA = {x, y, z};
  descartado = false;
}

void ElementContour::PonExtremoB(float x, float y, float z) {
  extremoB[0] = x;
  extremoB[1] = y;
  extremoB[2] = z;
  puntoB = {x, y, z};
  descartado = false;
}

void ElementContour::Longitud(float* longitud) const {
  float d[3];
  resta(extremoA, extremoB, d);
  *longitud = norma(d);
}

void ElementContour::Direccion(float* direccion) const {
  float d[3];
  resta(extremoA, extremoB, d);
  const float n = norma(d);
  if (n == 0.0f) return;
  for (int i = 0; i < 3; ++i) direccion[i] = d[i] / n;
}

int ElementContour::DameElemento(int k) const {
  return k >= 0 && k < NumeroElementos() ? elementos[k] : -1;
}

// A count of zero or less empties the list.
void ElementContour::PonElementosPuente(int n, const int* lista) {
  elementosPuente.assign(lista, lista + std::max(n, 0));
}

int ElementContour::DameElementoPuente(int k) const {
  return k >= 0 && k < NumeroElementosPuente() ? elementosPuente[k] : -1;
}

void ElementContour::PonZonas(int n, const int* lista) { zonas.assign(lista, lista + std::max(n, 0)); }

int ElementContour::DameZona(int k) const {
  return k >= 0 && k < NumeroZonas() ? zonas[k] : -1;
}

bool ElementContour::SeparaMismaZona() const { return zonas.size() == 2 && zonas[0] == zonas[1]; }

void ElementContour::PonPuenteTermico(int tipo, float valor, float factor, const std::string& nombre) {
  tipoPuente = tipo;
  valorPuente = valor;
  factorPuente = factor;
  nombrePuente = nombre;
}

bool ElementContour::Colineales(const ElementContour& o) const {
  float d[3], q[3], p[3], r[3];
  resta(extremoB, extremoA, d);
  resta(o.extremoB, o.extremoA, q);
  resta(extremoA, o.extremoA, p);
  resta(extremoA, o.extremoB, r);
  // With a zero-length segment on either side c stays 0, so the parallel test below fails.
  float c = producto(d, q), e = producto(d, p), f = producto(d, r);
  const float nd = norma(d), np = norma(p), nr = norma(r), nq = norma(q);
  if (nd != 0.0f) {
    if (np != 0.0f) e = std::fabs(e / (nd * np));
    if (nr != 0.0f) f = std::fabs(f / (nd * nr));
    if (nq != 0.0f) c = std::fabs(c / (nd * nq));
  }
  // c compares the directions, e and f the lines from A to each end of the other segment. One of e
  // and f is enough, since A may coincide with an end: that product is then 0 and only the other
  // can reach 1.
  const bool paralelos = std::fabs(c - 1.0f) < 0.00001f &&
                         (std::fabs(e - 1.0f) < 0.00001f || std::fabs(f - 1.0f) < 0.00001f);
  if (!paralelos) return false;
  float u[3] = {0.0f, 0.0f, 0.0f}, v[3] = {0.0f, 0.0f, 0.0f};
  Direccion(u);
  o.Direccion(v);
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(std::fabs(u[i]) - std::fabs(v[i])) < kTolerancia)) return false;
  return true;
}

bool ElementContour::MismosExtremos(const ElementContour& o) const {
  return (coincide(extremoA, o.extremoA) && coincide(extremoB, o.extremoB)) ||
         (coincide(extremoA, o.extremoB) && coincide(extremoB, o.extremoA));
}

void ElementContour::extremo(const ElementContour& o, int i, float destino[3]) const {
  const float* p = i == 0 ? extremoA : i == 1 ? extremoB : i == 2 ? o.extremoA : o.extremoB;
  std::copy(p, p + 3, destino);
}

void ElementContour::ordena(const ElementContour& o, int orden[4], float s[4]) const {
  float ab[3], aa[3], ab2[3];
  resta(extremoB, extremoA, ab);
  resta(o.extremoA, extremoA, aa);
  resta(o.extremoB, extremoA, ab2);
  s[0] = 0.0f;
  s[1] = norma(ab);
  s[2] = norma(aa);
  s[3] = norma(ab2);
  // The norm has lost the side, so an end lying behind A gets its sign from the product with AB.
  if (producto(aa, ab) < 0.0f) s[2] = -s[2];
  if (producto(ab2, ab) < 0.0f) s[3] = -s[3];
  for (int i = 0; i < 4; ++i) orden[i] = i;
  // Of equal positions the lower index comes first.
  std::stable_sort(orden, orden + 4, [&](int a, int b) { return s[a] < s[b]; });
}

bool ElementContour::Solapa(const ElementContour& o) const {
  if (!Colineales(o)) return false;
  if (MismosExtremos(o)) return true;
  int k[4];
  float s[4];
  ordena(o, k, s);
  // If the two lowest ends belong to one segment, the other starts after it. With A = 0, B = 3, A'
  // = 2, B' = 5 the order is 0, 2, 1, 3: one end from each, and the middle stretch from 2 to 3 is
  // long enough. Segments that only touch have a middle stretch of about 0 and fail.
  const bool deCadaUno = (k[0] < 2) != (k[1] < 2);
  return deCadaUno && std::fabs(s[k[1]] - s[k[2]]) >= kTolerancia;
}

bool ElementContour::Divide(const ElementContour& o, ElementContour* resto1, ElementContour* resto2,
                            ElementContour* comun) const {
  if (!Colineales(o)) return false;
  // True here comes with the three outputs untouched.
  if (MismosExtremos(o)) return true;
  if (!Solapa(o)) return false;
  int k[4];
  float s[4];
  ordena(o, k, s);
  float p[4][3];
  // The four ends are copied before the first write, so an output may be one of the two input
  // segments. Ends 0, 3 and 2, 5 give the rests 0 to 2 and 3 to 5 and the common part 2 to 3.
  for (int i = 0; i < 4; ++i) extremo(o, k[i], p[i]);
  comun->PonExtremoA(p[1][0], p[1][1], p[1][2]);
  comun->PonExtremoB(p[2][0], p[2][1], p[2][2]);
  if (std::fabs(s[k[0]] - s[k[1]]) >= kTolerancia) {
    resto1->PonExtremoA(p[0][0], p[0][1], p[0][2]);
    resto1->PonExtremoB(p[1][0], p[1][1], p[1][2]);
  } else {
    resto1->PonDescartado(true);
  }
  if (std::fabs(s[k[2]] - s[k[3]]) >= kTolerancia) {
    resto2->PonExtremoA(p[2][0], p[2][1], p[2][2]);
    resto2->PonExtremoB(p[3][0], p[3][1], p[3][2]);
  } else {
    resto2->PonDescartado(true);
  }
  return true;
}

}  // namespace motor

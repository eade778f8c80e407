#pragma once
// Ear-cutting triangulation of a simple polygon given in the coordinates of its own plane.
// An ear is a vertex whose two neighbours can be joined by a diagonal inside the polygon;
// cutting it off leaves a polygon with one vertex fewer, so n vertices give n - 2
// triangles, each three indices into the loaded points, in the polygon's own sense of
// rotation. Only an outline running counterclockwise has ears.
//
// Every test rests on the sign of twice the signed area of three points, with values
// within 0.5 (m², absolute) taken as zero. One object serves one polygon: load it once,
// triangulate it once.
#include <array>
#include <iosfwd>
#include <vector>

class Triangulacion {
 public:
  // A plane point, single precision as the plane coordinates are.
  struct tPunto {
    float x = 0.0f;
    float y = 0.0f;
  };

  // One vertex of the working ring.
  struct tVertex {
    int vnum = 0;  // index in the loaded points
    tPunto punto;
    bool ear = false;
    tVertex* next = nullptr;
    tVertex* prev = nullptr;
  };

  using Triangulo = std::array<int, 3>;

  // Values of twice the area within this band count as zero.
  static constexpr double kTolerancia = 0.5;
  // Two points closer than this are the same loaded point.
  static constexpr float kDistanciaIgual = 0.001f;

  Triangulacion() = default;
  ~Triangulacion();
  Triangulacion(const Triangulacion&) = delete;
  Triangulacion& operator=(const Triangulacion&) = delete;

  // Appends the points to the ring in their order and keeps a copy of them.
  void CargaVertices(const tPunto* puntos, int n);
  void CargaVertices(const std::vector<tPunto>& puntos) {
    CargaVertices(puntos.data(), static_cast<int>(puntos.size()));
  }
  // A new vertex at the end of the ring (the head of an empty ring).
  tVertex* NuevoVertice();

  // Fills triangulos with the n - 2 triples in the order the ears are cut. False, with
  // the triangles cut so far, when fewer than three points were loaded or when a walk of
  // the ring finds no ear (an outline that crosses itself, runs clockwise or whose every
  // candidate ear is thinner than the tolerance); the ring is then left as it stood.
  bool Triangula(std::vector<Triangulo>& triangulos);

  // The ring from its head, for diagnosis (standard output, or the stream given).
  void ImprimePoligono() const;
  void ImprimePoligono(std::ostream& salida) const;

  // ---- Predicates on points.
  // 1 when twice the signed area of a, b, c exceeds the tolerance, -1 below its negative,
  // 0 otherwise.
  static int SignoArea(const tPunto& a, const tPunto& b, const tPunto& c);
  static bool Izquierda(const tPunto& a, const tPunto& b, const tPunto& c);
  static bool IzquierdaOSobre(const tPunto& a, const tPunto& b, const tPunto& c);
  static bool Alineados(const tPunto& a, const tPunto& b, const tPunto& c);
  static bool OExclusivo(bool p, bool q) { return p != q; }
  // The segments ab and cd cross at a point interior to both.
  static bool CortePropio(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d);
  // c lies on the segment ab (a, b, c aligned, c between the ends, both included).
  static bool Entre(const tPunto& a, const tPunto& b, const tPunto& c);
  static bool Corta(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d);

  // ---- Tests on ring vertices.
  bool EsDiagonalInterna(const tVertex* a, const tVertex* b) const;
  static bool EnCono(const tVertex* a, const tVertex* b);
  bool EsDiagonal(const tVertex* a, const tVertex* b) const;
  void InicializaOrejas();

  int DameNumeroVertices() const { return nvertices; }

 private:
  void EnlazaVertice(tVertex* v);
  // The loaded index of a ring vertex: the last loaded point within kDistanciaIgual.
  int Indice(const tVertex* p) const;

  tVertex* vertices = nullptr;  // head of the ring
  int nvertices = 0;
  std::vector<tPunto> puntosCargados;
};

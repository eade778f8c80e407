/*
 * Cuts ears off a circular doubly linked ring of vertices that the object owns. Loading builds the
 * ring and a separate copy of the points; triangulating flags the ears, then removes one vertex at
 * a time and refreshes only the flags beside the cut. The ring is consumed on the way, while the
 * copy stays whole so that indices can still be found.
 */
#include "model/Triangulacion.h"

#include <cmath>
#include <cstdio>
#include <iostream>

Triangulacion::~Triangulacion() {
  if (!vertices) return;
  // The walk starts after the head and stops on returning to it, so the head has to be deleted
  // last: the loop compares against it.
  tVertex* v = vertices->next;
  while (v != vertices) {
    tVertex* siguiente = v->next;
    delete v;
    v = siguiente;
  }
  delete vertices;
  vertices = nullptr;
}

void Triangulacion::EnlazaVertice(tVertex* v) {
  if (!vertices) {
    vertices = v;
    v->next = v->prev = v;
    return;
  }
  // Inserting before the head makes v the tail. The old tail must be linked to v while
  // vertices->prev still points at it; with the last two lines swapped, v would become its own
  // successor.
  v->next = vertices;
  v->prev = vertices->prev;
  vertices->prev->next = v;
  vertices->prev = v;
}

Triangulacion::tVertex* Triangulacion::NuevoVertice() {
  auto* v = new tVertex;
  EnlazaVertice(v);
  return v;
}

void Triangulacion::CargaVertices(const tPunto* puntos, int n) {
  if (n < 0) n = 0;
  puntosCargados.reserve(puntosCargados.size() + static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    tVertex* v = NuevoVertice();
    v->vnum = i;
    v->punto = puntos[i];
    puntosCargados.push_back(puntos[i]);
  }
  nvertices = n;
}

int Triangulacion::SignoArea(const tPunto& a, const tPunto& b, const tPunto& c) {
  const long double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
  // Legs of 1 and 1 give 1, which counts as a turn; legs of 0.7 and 0.7 give 0.49, which counts as
  // aligned.
  const double area2 = static_cast<double>((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
  if (area2 > kTolerancia) return 1;
  if (area2 < -kTolerancia) return -1;
  return 0;
}

bool Triangulacion::Izquierda(const tPunto& a, const tPunto& b, const tPunto& c) { return SignoArea(a, b, c) > 0; }

bool Triangulacion::IzquierdaOSobre(const tPunto& a, const tPunto& b, const tPunto& c) {
  return SignoArea(a, b, c) >= 0;
}

bool Triangulacion::Alineados(const tPunto& a, const tPunto& b, const tPunto& c) { return SignoArea(a, b, c) == 0; }

bool Triangulacion::CortePropio(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d) {
  // An end of one segment aligned with the other rules out a proper crossing; Corta leaves
  // touching and overlapping segments to Entre.
  if (Alineados(a, b, c) || Alineados(a, b, d) || Alineados(c, d, a) || Alineados(c, d, b)) return false;
  return OExclusivo(Izquierda(a, b, c), Izquierda(a, b, d)) && OExclusivo(Izquierda(c, d, a), Izquierda(c, d, b));
}

bool Triangulacion::Entre(const tPunto& a, const tPunto& b, const tPunto& c) {
  if (!Alineados(a, b, c)) return false;
  // A vertical segment has no extent in x, so only then is y compared.
  if (a.x != b.x) return (a.x <= c.x && c.x <= b.x) || (a.x >= c.x && c.x >= b.x);
  return (a.y <= c.y && c.y <= b.y) || (a.y >= c.y && c.y >= b.y);
}

bool Triangulacion::Corta(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d) {
  return CortePropio(a, b, c, d) || Entre(a, b, c) || Entre(a, b, d) || Entre(c, d, a) || Entre(c, d, b);
}

bool Triangulacion::EsDiagonalInterna(const tVertex* a, const tVertex* b) const {
  if (!vertices) return true;
  const tVertex* c = vertices;
  do {
    const tVertex* c1 = c->next;
    // Edges that share an end with the diagonal are skipped, since Corta would report that shared
    // point as a cut.
    if (c != a && c1 != a && c != b && c1 != b && Corta(a->punto, b->punto, c->punto, c1->punto)) return false;
    c = c1;
  } while (c != vertices);
  return true;
}

bool Triangulacion::EnCono(const tVertex* a, const tVertex* b) {
  const tVertex* a0 = a->prev;
  const tVertex* a1 = a->next;
  // At a convex or straight corner b must lie strictly between both edges; at a reflex one it only
  // has to stay out of the outer wedge.
  if (IzquierdaOSobre(a->punto, a1->punto, a0->punto))
    return Izquierda(a->punto, b->punto, a0->punto) && Izquierda(b->punto, a->punto, a1->punto);
  return !(IzquierdaOSobre(a->punto, b->punto, a1->punto) && IzquierdaOSobre(b->punto, a->punto, a0->punto));
}

bool Triangulacion::EsDiagonal(const tVertex* a, const tVertex* b) const {
  return EnCono(a, b) && EnCono(b, a) && EsDiagonalInterna(a, b);
}

void Triangulacion::InicializaOrejas() {
  if (!vertices) return;
  tVertex* v = vertices;
  do {
    v->ear = EsDiagonal(v->prev, v->next);
    v = v->next;
  } while (v != vertices);
}

int Triangulacion::Indice(const tVertex* p) const {
  int indice = p->vnum;
  for (size_t j = 0; j < puntosCargados.size(); ++j) {
    const float dx = p->punto.x - puntosCargados[j].x;
    const float dy = p->punto.y - puntosCargados[j].y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // No break, so the last match wins: if points 0 and 4 coincide, both vertices give 4 and the
    // triangles share one index.
    if (d <= kDistanciaIgual) indice = static_cast<int>(j);
  }
  return indice;
}

bool Triangulacion::Triangula(std::vector<Triangulo>& triangulos) {
  triangulos.clear();
  if (nvertices < 3 || !vertices) return false;
  triangulos.reserve(static_cast<size_t>(nvertices - 2));
  InicializaOrejas();
  // m follows the shrinking ring; nvertices keeps the loaded count.
  int m = nvertices;
  while (m > 3) {
    tVertex* e = vertices;
    bool hayOreja = false;
    do {
      if (e->ear) {
        hayOreja = true;
        break;
      }
      e = e->next;
    } while (e != vertices);
    // No ear anywhere: a further walk would find none either.
    if (!hayOreja) return false;

    tVertex* a = e->prev;
    tVertex* c = e->next;
    tVertex* a0 = a->prev;
    tVertex* c1 = c->next;
    // For the square (0,0), (2,0), (2,2), (0,2) the head is already an ear: this gives {3, 0, 1},
    // and the last three vertices give {3, 1, 2}.
    triangulos.push_back({Indice(a), Indice(e), Indice(c)});
    a->ear = EsDiagonal(a0, c);
    c->ear = EsDiagonal(a, c1);
    a->next = c;
    c->prev = a;
    // The head must leave e before e is deleted.
    vertices = c;
    --m;
    delete e;
  }
  triangulos.push_back({Indice(vertices->prev), Indice(vertices), Indice(vertices->next)});
  return true;
}

void Triangulacion::ImprimePoligono() const { ImprimePoligono(std::cout); }

void Triangulacion::ImprimePoligono(std::ostream& salida) const {
  salida << "%Polygon circular list:\n";
  if (!vertices) return;
  const tVertex* v = vertices;
  char linea[64];
  do {
    std::snprintf(linea, sizeof linea, "%% vnum=%5d:\tear=%d\n", v->vnum, v->ear ? 1 : 0);
    salida << linea;
    v = v->next;
  } while (v != vertices);
}

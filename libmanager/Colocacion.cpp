/*
 * Finds a side of a named polygon and turns and moves local plan points onto it. ColocaSobreLado
 * resolves the side through DameLadoPoligono and passes it to TransformaPuntos with the unit x
 * axis as the source direction; ColocaSobreEje does the same with a side given by the caller. The
 * polygon list is shared by the process and is looked up anew on each call.
 */
#include "libmanager/Colocacion.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Error.h"
#include "libmanager/Poligono.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

namespace kalp::colocacion {

namespace {

// Direction as π minus the usual anticlockwise angle, give or take a full turn: (1, 0) gives π and
// (0, 1) gives π/2. The vertical case is split off to avoid dividing by zero, and a zero-length
// vector falls into it with 3π/2.
float g(float vx, float vy) {
  if (vx == 0.0f) return vy > 0.0f ? 1.5707964f : 4.712389f;
  float r = 3.141592654f - std::atan(vy / vx);
  if (vx < 0.0f) r += 3.141592654f;
  return r;
}

int cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : -1; }

}  // namespace

ObjetoBase* BuscaPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* o = lista->BuscaPorNombre(nombre);
  // The search can return the list itself, which is not a polygon and counts as absent.
  return o == lista ? nullptr : o;
}

int PuntosPoligono(ObjetoBase* p) {
  int n = 0;
  if (p) p->DamePropiedad("Numero puntos", n);
  return n;
}

void VerticePoligono(ObjetoBase* p, int i, float& x, float& y) {
  x = y = 0.0f;
  if (i < 0 || i >= PuntosPoligono(p)) return;
  // Two unrelated namespaces each have a Poligono class, so both are tried; an object of neither
  // leaves (0, 0).
  if (auto* k = dynamic_cast<kalp::Poligono*>(p)) {
    k->DameVertice(i, x, y);
  } else if (auto* m = dynamic_cast<::Poligono*>(p)) {
    x = static_cast<float>(m->DameX(i));
    y = static_cast<float>(m->DameY(i));
  }
}

// The text is read by length and position alone; its letters are not checked. PLNTA-V12 has nine
// characters, so the digits are at 7 and 8, and lengths 4 to 7 give 0.
int NumeroVertice(const std::string& r) {
  // A missing first digit gives 0; a missing second one leaves the first digit alone.
  auto dos = [](int a, int b) { return a < 0 ? 0 : (b < 0 ? a : a * 10 + b); };
  const size_t n = r.size();
  if (n == 2) return std::max(cifra(r[1]), 0);
  if (n == 3) return dos(cifra(r[1]), cifra(r[2]));
  if (n >= 4 && n <= 8) return n == 8 ? std::max(cifra(r[7]), 0) : 0;
  if (n >= 9) return dos(cifra(r[7]), cifra(r[8]));
  return 0;
}

bool DameLadoPoligono(const std::string& poligono, const std::string& referencia, Punto2& a, Punto2& b) {
  a = {0.0f, 0.0f};
  b = {1.0f, 0.0f};
  ObjetoBase* o = BuscaPoligono(poligono);
  if (!o) {
    ::Error::DameInstancia()->Muestra(8, poligono);
    return false;
  }
  if (referencia == "V0") return true;
  const int total = PuntosPoligono(o);
  const int n = NumeroVertice(referencia);
  // A reference naming no vertex of the polygon keeps the unit axis.
  if (n < 1 || n > total) return true;
  VerticePoligono(o, n - 1, a[0], a[1]);
  // The last vertex closes the outline: in a polygon of four, V4 runs from index 3 back to index
  // 0.
  VerticePoligono(o, n == total ? 0 : n, b[0], b[1]);
  return true;
}

void TransformaPuntos(Punto2 a, Punto2 b, Punto2 c, Punto2 d, float azimuth, float x, float y, int n,
                      float* salida, const float* entrada, int paso) {
  float alfa;
  // An azimuth in this range is in degrees and turns clockwise: 90 takes (1, 0) to (0, -1).
  // kSinValor lies outside it, so the angle is then the one that turns direction CD onto AB.
  if (azimuth >= -1e8f && azimuth <= 1e8f)
    alfa = azimuth * 0.017453292f;
  else
    alfa = g(b[0] - a[0], b[1] - a[1]) - g(d[0] - c[0], d[1] - c[1]);
  // Each coordinate falls back to point A on its own, so x can be given while y is left unset.
  const float ox = x == kSinValor ? a[0] : x;
  const float oy = y == kSinValor ? a[1] : y;
  const float co = std::cos(alfa), se = std::sin(alfa);
  for (int i = 0; i < n; ++i) {
    // Both coordinates are copied before either is written, which is what allows working in place.
    // With a stride of 3 the third float is not touched.
    const float px = entrada[i * paso], py = entrada[i * paso + 1];
    salida[i * paso] = px * co + py * se + ox;
    salida[i * paso + 1] = -px * se + py * co + oy;
  }
}

bool ColocaSobreLado(const std::string& poligono, const std::string& referencia, float azimuth, float x,
                     float y, int n, float* salida, const float* entrada, int paso) {
  Punto2 a, b;
  // When the polygon is missing the points are still transformed, against the unit axis; the
  // result tells the caller so.
  const bool hay = DameLadoPoligono(poligono, referencia, a, b);
  TransformaPuntos(a, b, {0.0f, 0.0f}, {1.0f, 0.0f}, azimuth, x, y, n, salida, entrada, paso);
  return hay;
}

void ColocaSobreEje(Punto2 a, Punto2 b, float azimuth, float x, float y, int n, float* salida,
                    const float* entrada, int paso) {
  TransformaPuntos(a, b, {0.0f, 0.0f}, {1.0f, 0.0f}, azimuth, x, y, n, salida, entrada, paso);
}

}  // namespace kalp::colocacion

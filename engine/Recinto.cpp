#include "engine/Recinto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <typeinfo>

#include "engine/Global2.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Rayo.h"
#include "engine/Superficie.h"
#include "engine/Vector3d.h"

namespace motor {

Recinto::Recinto(int n) {
  try {
    if (n < 0) throw std::length_error("Recinto");
    superficies.assign(static_cast<size_t>(n), nullptr);
  } catch (const std::exception&) {
    Global2::FallaFatal("No hay memoria para el objeto RECINTO");
  }
}

Superficie* Recinto::DameSuperficie(int i) const {
  if (i < 0 || i >= NumeroSuperficies()) return nullptr;
  return superficies[size_t(i)];
}

void Recinto::PonSuperficie(int i, Superficie* s) {
  if (i < 0 || i >= NumeroSuperficies()) Global2::FallaFatal("Error");
  superficies[size_t(i)] = s;
}

Recinto* Recinto::DameGrupo(int g) const {
  if (g < 0 || g >= NumeroGrupos()) return nullptr;
  return grupos[size_t(g)];
}

void Recinto::AnadeGrupo(Recinto* grupo) { grupos.push_back(grupo); }

bool Recinto::masCercana(const Rayo& rayo, Punto& punto, int& indice) const {
  float mejor = 1e10f;
  bool hay = false;
  for (size_t i = 0; i < superficies.size(); ++i) {
    if (!superficies[i]) continue;
    Punto p;
    float d = 0.0f;
    if (superficies[i]->Intersecta(rayo, p, d) && d < mejor) {
      mejor = d;
      punto = p;
      indice = int(i);
      hay = true;
    }
  }
  return hay;
}

bool Recinto::IntersectaMasCercana(const Rayo& rayo, int& indice) const {
  Punto p;
  return masCercana(rayo, p, indice);
}

bool Recinto::Intersecta(const Rayo& rayo, Punto& punto, int& indice) const {
  return masCercana(rayo, punto, indice);
}

bool Recinto::IntersectaRayo(const Rayo& rayo, Punto& punto, int& cara, int& grupo) const {
  float mejor = 1e10f;
  bool hay = false;
  for (size_t g = 0; g < grupos.size(); ++g) {
    const Recinto* r = grupos[g];
    if (!r) continue;
    for (size_t i = 0; i < r->superficies.size(); ++i) {
      Superficie* s = r->superficies[i];
      Punto p;
      float d = 0.0f;
      if (s && s->Intersecta(rayo, p, d) && d > 0.001f && d < mejor) {
        mejor = d;
        punto = p;
        cara = int(i);
        grupo = int(g);
        hay = true;
      }
    }
  }
  // A surface of the list must beat the best by more than 0.01 m to replace it.
  for (size_t i = 0; i < superficies.size(); ++i) {
    Superficie* s = superficies[i];
    Punto p;
    float d = 0.0f;
    if (s && s->Intersecta(rayo, p, d) && d > 0.01f && double(mejor) - d > 0.01) {
      mejor = d;
      punto = p;
      cara = int(i);
      grupo = kGrupoPropio;
      hay = true;
    }
  }
  return hay;
}

// ---- The index ----

namespace {

// A crossing lies on the outline's plane inside its first contour, up to the single
// precision of the points: the boxes grow by more than that.
constexpr double kHolguraAbsoluta = 1e-3;
constexpr double kHolguraRelativa = 1e-5;
constexpr int kHojaMaxima = 4;

}  // namespace

IndiceRecinto::IndiceRecinto(const Recinto& r) : recinto(r) {
  const int n = r.NumeroSuperficies();
  std::vector<Caja> cajas(static_cast<size_t>(n));
  std::vector<double> centros(3 * size_t(n), 0.0);
  std::vector<Filtro> filtrosPorSuperficie(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Superficie* s = r.DameSuperficie(i);
    if (!s) continue;  // the enclosure skips empty slots too
    const PLinea* contorno = s->DameContorno(0);
    bool completo = contorno && contorno->NumeroVertices() > 0;
    for (int v = 0; completo && v < contorno->NumeroVertices(); ++v) completo = contorno->DameVertice(v) != nullptr;
    if (!completo) {
      sinCaja.push_back(i);
      continue;
    }
    Caja& c = cajas[size_t(i)];
    for (int k = 0; k < 3; ++k) {
      c.min[k] = std::numeric_limits<double>::infinity();
      c.max[k] = -std::numeric_limits<double>::infinity();
    }
    for (int v = 0; v < contorno->NumeroVertices(); ++v) {
      const Punto& p = *contorno->DameVertice(v);
      const double x[3] = {p.x, p.y, p.z};
      for (int k = 0; k < 3; ++k) {
        c.min[k] = std::min(c.min[k], x[k]);
        c.max[k] = std::max(c.max[k], x[k]);
      }
    }
    const Caja bruta = c;
    for (int k = 0; k < 3; ++k) {
      const double holgura = kHolguraAbsoluta + kHolguraRelativa * std::max(std::fabs(c.min[k]), std::fabs(c.max[k]));
      c.min[k] -= holgura;
      c.max[k] += holgura;
      centros[3 * size_t(i) + size_t(k)] = 0.5 * (c.min[k] + c.max[k]);
    }
    filtrosPorSuperficie[size_t(i)] = filtroDe(s, bruta, c);
    orden.push_back(i);
  }
  if (!orden.empty()) {
    nodos.reserve(2 * orden.size());
    construye(0, int(orden.size()), cajas, centros);
  }
  filtros.reserve(orden.size());
  for (int i : orden) filtros.push_back(filtrosPorSuperficie[size_t(i)]);
}

// A plain polygon (no other kind's test is known here) hits only where its own test
// passes: the ray must approach its plane, and the crossing must lie inside its first
// contour. A crossing outside the outline's box by a gap g sees every vertex at least g
// away; projected along the normal onto the crossing's plane each vertex moves by no more
// than its distance off the plane plus the crossing's rounding (D), so the projected
// contour winds zero times around the crossing and each of the winding sum's angles
// differs from its projection's by at most two asin(D/g). With g = D / sin(0.0125/n) for
// n vertices the sum stays under 0.03 plus its rounding, far below the 0.1 a hit needs.
// The normal is the one the polygon's test uses only once the polygon is prepared.
IndiceRecinto::Filtro IndiceRecinto::filtroDe(const Superficie* s, const Caja& bruta, const Caja& crecida) {
  Filtro f;
  if (typeid(*s) != typeid(PoliArea)) return f;
  const PoliArea& poligono = static_cast<const PoliArea&>(*s);
  Punto n;
  poligono.DameNormal(n);
  const Vector3d normal(n);
  const double largo = normal.modulo();
  if (!(largo > 0.5 && largo < 2.0)) return f;
  f.normal = n;
  f.origen = poligono.DameOrigen();
  f.conNormal = true;
  const PLinea* contorno = poligono.DameContorno(0);
  const int nv = contorno->NumeroVertices();
  if (nv < 3 || nv > 100000) return f;
  const Vector3d origen(poligono.DameOrigen());
  double fuera = 0.0, mayor = 0.0;
  for (int v = 0; v < nv; ++v) {
    const Vector3d p(*contorno->DameVertice(v));
    fuera = std::max(fuera, std::fabs((p - origen).punto(normal)) / largo);
    mayor = std::max({mayor, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
  }
  // A crossing is a single-precision point: off its exact place by this at most.
  const double redondeo = std::sqrt(3.0) * std::ldexp(1.0, -24) * (mayor + 1.0);
  const double D = 1.01 * (fuera + redondeo) + 1e-12;
  const double g = D / std::sin(0.0125 / nv);
  if (!(g < 1.0)) return f;
  const double margen = g + 2.0 * redondeo + 1e-9;
  for (int k = 0; k < 3; ++k) {
    f.caja.min[k] = std::min(crecida.min[k], bruta.min[k] - margen);
    f.caja.max[k] = std::max(crecida.max[k], bruta.max[k] + margen);
  }
  f.conCaja = true;
  return f;
}

bool IndiceRecinto::esUnitaria(const Punto& direccion) {
  const Global2* g = Global2::DameInstancia();
  const double t = g ? g->tolerancia : 0.01f;
  const double largo = Vector3d(direccion).modulo();
  return largo > 1.0 - t && largo < 1.0 + t;
}

// As the polygon's test rejects a ray that runs parallel to its plane or leaves it: the
// same product of the same values. A direction that test would refuse as not unit is
// left to it.
bool IndiceRecinto::saleDelPlano(const Filtro& f, const Punto& direccion, bool unitaria) {
  if (!f.conNormal || !unitaria) return false;
  const Vector3d d(direccion), normal(f.normal);
  const double m = normal.punto(d);
  return m > -1e-10;
}

// As the polygon's test rejects, before anything else, a ray that starts on or behind
// its plane: the same product of the same values.
bool IndiceRecinto::empiezaDetras(const Filtro& f, const Punto& origen) {
  if (!f.conNormal) return false;
  const double h = (Vector3d(origen) - Vector3d(f.origen)).punto(Vector3d(f.normal));
  return h < 1e-10;
}

int IndiceRecinto::construye(int primero, int cuantos, const std::vector<Caja>& cajas,
                             const std::vector<double>& centros) {
  const int indice = int(nodos.size());
  nodos.push_back({});
  Caja caja;
  double cmin[3], cmax[3];
  for (int k = 0; k < 3; ++k) {
    caja.min[k] = cmin[k] = std::numeric_limits<double>::infinity();
    caja.max[k] = cmax[k] = -std::numeric_limits<double>::infinity();
  }
  for (int j = primero; j < primero + cuantos; ++j) {
    const size_t i = size_t(orden[size_t(j)]);
    for (int k = 0; k < 3; ++k) {
      caja.min[k] = std::min(caja.min[k], cajas[i].min[k]);
      caja.max[k] = std::max(caja.max[k], cajas[i].max[k]);
      cmin[k] = std::min(cmin[k], centros[3 * i + size_t(k)]);
      cmax[k] = std::max(cmax[k], centros[3 * i + size_t(k)]);
    }
  }
  nodos[size_t(indice)].caja = caja;
  if (cuantos <= kHojaMaxima) {
    nodos[size_t(indice)].primero = primero;
    nodos[size_t(indice)].cuantos = cuantos;
    nodos[size_t(indice)].izquierdo = nodos[size_t(indice)].derecho = -1;
    return indice;
  }
  // Halves by the surfaces' centres along the widest spread of the centres.
  int eje = 0;
  for (int k = 1; k < 3; ++k)
    if (cmax[k] - cmin[k] > cmax[eje] - cmin[eje]) eje = k;
  const int mitad = cuantos / 2;
  auto inicio = orden.begin() + primero;
  std::nth_element(inicio, inicio + mitad, inicio + cuantos, [&](int a, int b) {
    const double ca = centros[3 * size_t(a) + size_t(eje)], cb = centros[3 * size_t(b) + size_t(eje)];
    return ca < cb || (ca == cb && a < b);
  });
  nodos[size_t(indice)].primero = primero;
  nodos[size_t(indice)].cuantos = cuantos;
  const int izquierdo = construye(primero, mitad, cajas, centros);
  const int derecho = construye(primero + mitad, cuantos - mitad, cajas, centros);
  nodos[size_t(indice)].izquierdo = izquierdo;
  nodos[size_t(indice)].derecho = derecho;
  return indice;
}

bool IndiceRecinto::pruebaSuperficie(const Rayo& rayo, int i) const {
  // As the enclosure's nearest-hit search counts a hit.
  Punto p;
  float d = 0.0f;
  return recinto.DameSuperficie(i)->Intersecta(rayo, p, d) && d < 1e10f;
}

IndiceRecinto::Recta IndiceRecinto::recta(const double o[3], const double d[3]) {
  Recta r;
  for (int k = 0; k < 3; ++k) {
    r.o[k] = o[k];
    r.d[k] = d[k];
    r.inv[k] = d[k] != 0.0 ? 1.0 / d[k] : 0.0;
    r.negativa[k] = d[k] < 0.0;
  }
  return r;
}

// Whether the half line from o along d meets the box. Along a negative direction the far
// face gives the nearer parameter: the faces are taken in that order instead of being
// compared and swapped (a direction read from single precision keeps 1/d and the
// parameters finite, so the order is the one the comparison gave). A box inside another
// passes only if the other passes too: the tree's boxes hold their children's.
bool IndiceRecinto::cruza(const Recta& r, const Caja& c) {
  double t0 = 0.0, t1 = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    if (r.d[k] == 0.0) {
      if (r.o[k] < c.min[k] || r.o[k] > c.max[k]) return false;
      continue;
    }
    const double a = ((r.negativa[k] ? c.max[k] : c.min[k]) - r.o[k]) * r.inv[k];
    const double b = ((r.negativa[k] ? c.min[k] : c.max[k]) - r.o[k]) * r.inv[k];
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

bool IndiceRecinto::HayInterseccion(const Rayo& rayo) const {
  for (int i : sinCaja)
    if (pruebaSuperficie(rayo, i)) return true;
  if (nodos.empty()) return false;
  const double o[3] = {rayo.origen.x, rayo.origen.y, rayo.origen.z};
  const double d[3] = {rayo.direccion.x, rayo.direccion.y, rayo.direccion.z};
  const Recta r = recta(o, d);
  const bool unitaria = esUnitaria(rayo.direccion);
  int pila[64];
  int alto = 0;
  pila[alto++] = 0;
  while (alto > 0) {
    const Nodo& nodo = nodos[size_t(pila[--alto])];
    if (!cruza(r, nodo.caja)) continue;
    if (nodo.izquierdo < 0) {
      for (int j = nodo.primero; j < nodo.primero + nodo.cuantos; ++j) {
        const Filtro& f = filtros[size_t(j)];
        if (empiezaDetras(f, rayo.origen) || saleDelPlano(f, rayo.direccion, unitaria)) continue;
        if (f.conCaja && !cruza(r, f.caja)) continue;
        if (pruebaSuperficie(rayo, orden[size_t(j)])) return true;
      }
      continue;
    }
    pila[alto++] = nodo.derecho;
    pila[alto++] = nodo.izquierdo;
  }
  return false;
}

void IndiceRecinto::PreparaHaz(const Punto& direccion, const std::vector<Punto>& origenes, Haz& haz) const {
  haz.direccion = direccion;
  haz.candidatas.clear();
  const double cero[3] = {0.0, 0.0, 0.0};
  const double d[3] = {direccion.x, direccion.y, direccion.z};
  haz.recta = recta(cero, d);
  if (nodos.empty() || origenes.empty()) return;
  double omin[3], omax[3];
  for (int k = 0; k < 3; ++k) {
    omin[k] = std::numeric_limits<double>::infinity();
    omax[k] = -std::numeric_limits<double>::infinity();
  }
  for (const Punto& p : origenes) {
    const double c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
      omin[k] = std::min(omin[k], c[k]);
      omax[k] = std::max(omax[k], c[k]);
    }
  }
  double escala = 1.0;
  for (int k = 0; k < 3; ++k)
    escala = std::max({escala, std::fabs(omin[k]), std::fabs(omax[k]), std::fabs(nodos[0].caja.min[k]),
                       std::fabs(nodos[0].caja.max[k])});
  // A ray from some origin o of the box meets a box B where the ray from 0 meets B less
  // the origins' box; a margin far above the rounding of either test keeps every leaf
  // that one of the rays can reach.
  const double margen = 1e-6 * escala;
  const Recta& r = haz.recta;
  const bool unitaria = esUnitaria(direccion);
  int pila[64];
  int alto = 0;
  pila[alto++] = 0;
  auto alcanza = [&](const Caja& b) {
    Caja c;
    for (int k = 0; k < 3; ++k) {
      c.min[k] = b.min[k] - omax[k] - margen;
      c.max[k] = b.max[k] - omin[k] + margen;
    }
    return cruza(r, c);
  };
  while (alto > 0) {
    const int n = pila[--alto];
    const Nodo& nodo = nodos[size_t(n)];
    if (!alcanza(nodo.caja)) continue;
    if (nodo.izquierdo < 0) {
      for (int j = nodo.primero; j < nodo.primero + nodo.cuantos; ++j) {
        const Filtro& f = filtros[size_t(j)];
        if (saleDelPlano(f, direccion, unitaria) || (f.conCaja && !alcanza(f.caja))) continue;
        haz.candidatas.push_back(j);
      }
      continue;
    }
    pila[alto++] = nodo.derecho;
    pila[alto++] = nodo.izquierdo;
  }
}

bool IndiceRecinto::HayInterseccion(const Rayo& rayo, const Haz& haz) const {
  // The beam's surfaces were chosen for its own direction.
  if (!(rayo.direccion.x == haz.direccion.x && rayo.direccion.y == haz.direccion.y &&
        rayo.direccion.z == haz.direccion.z))
    return HayInterseccion(rayo);
  for (int i : sinCaja)
    if (pruebaSuperficie(rayo, i)) return true;
  if (nodos.empty() || haz.candidatas.empty()) return false;
  // The beam's line, moved to the ray's origin: the direction and its inverse are the
  // same for every ray of the beam.
  Recta r = haz.recta;
  r.o[0] = rayo.origen.x;
  r.o[1] = rayo.origen.y;
  r.o[2] = rayo.origen.z;
  for (int j : haz.candidatas) {
    const Filtro& f = filtros[size_t(j)];
    if (empiezaDetras(f, rayo.origen) || (f.conCaja && !cruza(r, f.caja))) continue;
    if (pruebaSuperficie(rayo, orden[size_t(j)])) return true;
  }
  return false;
}

}  // namespace motor

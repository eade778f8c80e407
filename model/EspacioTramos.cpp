// Stretches of a space's outline sides: a side that several spaces share is cut at their
// corners, so that each stretch has one neighbour and one wall of its own.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/HijosObjeto.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

namespace {

// How far off a side a vertex may lie and still cut it, and how close to another cut or
// to an end a cut may fall (metres).
constexpr double kDistanciaAlLado = 0.05;
constexpr double kCorteMinimo = 0.05;
// Two stretches are one when their ends differ by less than this (metres).
constexpr double kMismoTramo = 0.01;

struct Lado {
  double ax, ay, bx, by, largo;
};

bool ladoDe(Poligono* p, int lado, Lado& l) {
  if (!p) return false;
  const int n = p->DameNumeroVertices();
  if (n < 2 || lado < 0 || lado >= n) return false;
  const int j = (lado + 1) % n;
  l = {p->DameX(lado), p->DameY(lado), p->DameX(j), p->DameY(j), 0.0};
  l.largo = std::hypot(l.bx - l.ax, l.by - l.ay);
  return l.largo > 0.0;
}

// The fraction along the side at which a point that lies on it stands; -1 when it lies off.
double fraccionSobre(const Lado& l, double x, double y, double tolerancia = kDistanciaAlLado) {
  const double dx = l.bx - l.ax, dy = l.by - l.ay;
  const double t = ((x - l.ax) * dx + (y - l.ay) * dy) / (l.largo * l.largo);
  const double distancia = std::fabs((x - l.ax) * dy - (y - l.ay) * dx) / l.largo;
  return distancia <= tolerancia ? t : -1.0;
}

void anadeCortes(Poligono* p, const Lado& l, std::vector<double>& cortes) {
  if (!p) return;
  const double margen = kCorteMinimo / l.largo;
  for (int i = 0; i < p->DameNumeroVertices(); ++i) {
    const double t = fraccionSobre(l, p->DameX(i), p->DameY(i));
    if (t > margen && t < 1.0 - margen) cortes.push_back(t);
  }
}

}  // namespace

std::vector<Espacio::TramoLado> Espacio::TramosDeLado(int lado) {
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  Lado l;
  if (!ladoDe(s, lado, l)) return {TramoLado{}};
  std::vector<double> cortes;
  ObjetoBase* planta = DamePlanta();
  if (planta) {
    anadeCortes(bdPoligonos::DameInstancia()->DamePoligono(planta->DameEtiqueta()), l, cortes);
    for (ObjetoBase* h : hijos::Todos(planta))
      if (auto* otro = dynamic_cast<Espacio*>(h); otro && otro != this)
        anadeCortes(bdPoligonos::DameInstancia()->DamePoligono(otro->poligono), l, cortes);
  }
  std::sort(cortes.begin(), cortes.end());
  std::vector<TramoLado> tramos;
  double desde = 0.0;
  for (double c : cortes) {
    if ((c - desde) * l.largo < kCorteMinimo) continue;
    tramos.push_back({desde, c});
    desde = c;
  }
  if (!tramos.empty() && (1.0 - desde) * l.largo < kCorteMinimo) tramos.back().hasta = 1.0;
  else tramos.push_back({desde, 1.0});
  return tramos;
}

Espacio::TramoLado Espacio::TramoDeMuro(const Muro& m, int lado) {
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  Lado l;
  const bool dado = m.colorX != estadovalor::kPorDefecto && m.colorY != estadovalor::kPorDefecto &&
                    m.colorAnchura != estadovalor::kPorDefecto;
  if (!dado || !ladoDe(s, lado, l)) return TramoLado{};
  const double dx = l.bx - l.ax, dy = l.by - l.ay;
  const double t = ((m.x - l.ax) * dx + (m.y - l.ay) * dy) / (l.largo * l.largo);
  return {t, t + m.anchura / l.largo};
}

bool Espacio::EnTramo(const Muro& m, int lado, const TramoLado& t) {
  if (t.libre) return true;
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  Lado l;
  if (!ladoDe(s, lado, l)) return t.Entero();
  const TramoLado suyo = TramoDeMuro(m, lado);
  return std::fabs(suyo.desde - t.desde) * l.largo < kMismoTramo &&
         std::fabs(suyo.hasta - t.hasta) * l.largo < kMismoTramo;
}

void Espacio::SituaEnTramo(Muro& m, int lado, const TramoLado& t) {
  if (t.libre) return;
  PuntoPlano a, b;
  if (t.Entero() || !ExtremosDeTramo(lado, t, a, b)) {
    m.colorX = m.colorY = m.colorAnchura = estadovalor::kPorDefecto;
    m.x = m.y = m.anchura = 0.0f;
    return;
  }
  // Set directly: a stretch may start at negative plan coordinates, which the typed
  // property refuses.
  m.x = a.x;
  m.y = a.y;
  m.anchura = std::hypot(b.x - a.x, b.y - a.y);
  m.colorX = m.colorY = m.colorAnchura = estadovalor::kTecleado;
}

bool Espacio::ExtremosDeTramo(int lado, const TramoLado& t, PuntoPlano& a, PuntoPlano& b) {
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  Lado l;
  if (!ladoDe(s, lado, l)) return false;
  a = {static_cast<float>(l.ax + t.desde * (l.bx - l.ax)), static_cast<float>(l.ay + t.desde * (l.by - l.ay))};
  b = {static_cast<float>(l.ax + t.hasta * (l.bx - l.ax)), static_cast<float>(l.ay + t.hasta * (l.by - l.ay))};
  return true;
}

bool Espacio::LadoBajo(const PuntoPlano& desde, const PuntoPlano& hasta, int& lado, TramoLado& t) {
  const Coordenadas& c = DameCoordenadas();
  const int n = c.DameNumeroPuntos();
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    Lado l{c.DameX(k), c.DameY(k), c.DameX(j), c.DameY(j), 0.0};
    l.largo = std::hypot(l.bx - l.ax, l.by - l.ay);
    if (l.largo <= 0.0) continue;
    const double margen = kCorteMinimo / l.largo;
    const double a = fraccionSobre(l, desde.x, desde.y), b = fraccionSobre(l, hasta.x, hasta.y);
    // Off the side, outside its ends, or running the same way (a side of this space's own).
    if (a < -margen || b < -margen || a > 1.0 + margen || b > 1.0 + margen || b <= a) continue;
    lado = k;
    t = {std::max(0.0, a), std::min(1.0, b)};
    if (t.desde * l.largo < kMismoTramo) t.desde = 0.0;
    if ((1.0 - t.hasta) * l.largo < kMismoTramo) t.hasta = 1.0;
    return true;
  }
  return false;
}

Muro* Espacio::MuroDeLadoEn(int lado, float x, float y) {
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  Lado l;
  if (!ladoDe(s, lado, l)) return nullptr;
  // The side was picked already: how far off it the point lies does not matter here.
  const double t = fraccionSobre(l, x, y, 1e30);
  const std::string origen = "ESPCO-V" + std::to_string(lado + 1);
  for (ObjetoBase* h : hijos::Todos(this)) {
    auto* m = dynamic_cast<Muro*>(h);
    std::string o;
    if (m) m->DamePropiedad("Origen", o);
    if (!m || o != origen) continue;
    const TramoLado suyo = TramoDeMuro(*m, lado);
    if (t >= suyo.desde && t <= suyo.hasta) return m;
  }
  return nullptr;
}

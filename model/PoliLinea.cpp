#include "model/PoliLinea.h"

#include <cmath>
#include <memory>

#include "core/FabricaHijos.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/RadioSeleccion.h"

namespace {
const bool kRegistrado = (PoliLinea::Registra(), true);
}  // namespace

PoliLinea::PoliLinea(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }

void PoliLinea::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<PoliLinea>(n); });
}

Espacio* PoliLinea::BuscaEspacioContenedor(ObjetoBase* planta) const {
  if (!planta || puntos.size() < 2) return nullptr;
  const float mx = (puntos[0].x + puntos[1].x) * 0.5f;
  const float my = (puntos[0].y + puntos[1].y) * 0.5f;
  for (int i = 0; i < planta->NumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(planta->DameHijo(i));
    int lado = -1;
    if (e && e->DameCoordenadas().LocalizaPunto(mx, my, lado) == 1) return e;
  }
  return nullptr;
}

bool PoliLinea::IntersecaSegmentos(const Punto3D& p, const Punto3D& q, Punto3D& x) const {
  if (puntos.size() < 2) return false;
  const Punto3D& a = puntos[puntos.size() - 2];
  const Punto3D& b = puntos.back();
  const bool verticalL = a.x == b.x;
  const bool verticalPQ = p.x == q.x;
  if (verticalL && verticalPQ) return false;
  if (verticalL || verticalPQ) {
    const Punto3D& r0 = verticalL ? p : a;
    const Punto3D& r1 = verticalL ? q : b;
    const float xv = verticalL ? a.x : p.x;
    const float m = (r1.y - r0.y) / (r1.x - r0.x);
    x = {xv, r0.y + m * (xv - r0.x), 0.0f};
    return true;
  }
  const float m1 = (b.y - a.y) / (b.x - a.x);
  const float m2 = (q.y - p.y) / (q.x - p.x);
  if (std::fabs(m1 - m2) < 1e-6f) return false;
  const float xc = (p.y - a.y + m1 * a.x - m2 * p.x) / (m1 - m2);
  x = {xc, a.y + m1 * (xc - a.x), 0.0f};
  return true;
}

const Punto3D* PoliLinea::BuscaVerticeCercano(float x, float y) const {
  const double radio = RadioSeleccion::Dame();
  for (const Punto3D& p : puntos)
    if (std::hypot(p.x - x, p.y - y) <= radio) return &p;
  return nullptr;
}

// The windows of an outline side's walls when Crear Muros replaces them: each one goes to
// the wall that holds it along the side, and a side cut anew is refused while a window
// would stand across the cut with no stretch wide enough for it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"

namespace {

constexpr std::uint8_t kTerreno = 6;
// A window may stand out of its stretch by this much and still fit it (metres).
constexpr double kHolgura = 0.005;

// A stretch of the side in metres from its start, and the wall standing on it.
struct Pieza {
  double desde = 0.0, hasta = 0.0;
  Muro* muro = nullptr;
};

// The stretch holding the larger part of the window from a to b; null without stretches.
const Pieza* mayorParte(const std::vector<Pieza>& piezas, double a, double b) {
  const Pieza* mejor = nullptr;
  double parte = -1.0;
  for (const Pieza& p : piezas)
    if (const double s = std::max(0.0, std::min(b, p.hasta) - std::max(a, p.desde)); s > parte) {
      parte = s;
      mejor = &p;
    }
  return mejor;
}

void destruye(ObjetoBase* hueco) {
  if (auto* v = dynamic_cast<Ventana*>(hueco)) v->QuitaLinea();
  hueco->Borra3D();
  delete hueco;
}

}  // namespace

double Espacio::LargoDeLado(int lado) {
  PuntoPlano a, b;
  return ExtremosDeTramo(lado, TramoLado{}, a, b) ? std::hypot(b.x - a.x, b.y - a.y) : 0.0;
}

void Espacio::SueltaHuecos(Muro& muro, int lado, std::vector<HuecoSuelto>& sueltos) {
  const double inicio = TramoDeMuro(muro, lado).desde * LargoDeLado(lado);
  for (ObjetoBase* v : hijos::Todos(&muro)) {
    muro.Contenedor::QuitaHijo(v);
    sueltos.push_back({v, inicio + realDe(v, "X"), realDe(v, "Anchura"), muro.DameTipo()});
  }
}

void Espacio::RecogeHuecos(int lado, std::vector<HuecoSuelto>& sueltos) {
  const double largo = LargoDeLado(lado);
  std::vector<Pieza> piezas;
  for (ObjetoBase* h : hijos::Todos(this))
    if (auto* m = dynamic_cast<Muro*>(h);
        m && EsParedDeLado(m->DameTipo()) && origenlado::Numero(textoDe(m, "Origen")) == lado + 1) {
      const TramoLado t = TramoDeMuro(*m, lado);
      piezas.push_back({t.desde * largo, t.hasta * largo, m});
    }
  for (const HuecoSuelto& s : sueltos) {
    const Pieza* mayor = mayorParte(piezas, s.desde, s.desde + s.ancho);
    if (!mayor) {
      destruye(s.hueco);  // the side has no wall left to hold it
      continue;
    }
    // Of the walls on that stretch (one above and one against the ground below), one of
    // its own kind, else one not against the ground.
    const Pieza* elegida = mayor;
    for (const Pieza& p : piezas) {
      if (std::fabs(p.desde - mayor->desde) > 0.01 || std::fabs(p.hasta - mayor->hasta) > 0.01) continue;
      const std::uint8_t tipo = elegida->muro->DameTipo();
      if (tipo != s.tipoMuro && (p.muro->DameTipo() == s.tipoMuro || tipo == kTerreno)) elegida = &p;
    }
    const double x = std::max(0.0, std::min(s.desde - elegida->desde, elegida->hasta - elegida->desde - s.ancho));
    elegida->muro->AcogeHueco(s.hueco, static_cast<float>(x));
  }
  sueltos.clear();
}

std::string Espacio::HuecoQueNoCabe(ObjetoBase& planta) {
  for (ObjetoBase* o : hijos::Todos(&planta)) {
    auto* e = dynamic_cast<Espacio*>(o);
    Poligono* p = e ? bdPoligonos::DameInstancia()->DamePoligono(e->poligono) : nullptr;
    if (!p || p->DameNumeroVertices() < 3 || e->multiplicado != 0) continue;
    for (ObjetoBase* h : hijos::Todos(e)) {
      auto* m = dynamic_cast<Muro*>(h);
      const int lado = m && EsParedDeLado(m->DameTipo()) ? origenlado::Numero(textoDe(m, "Origen")) - 1 : -1;
      if (lado < 0 || lado >= p->DameNumeroVertices() || m->NumeroHijos() == 0 || e->LadoSobreContorno(lado)) continue;
      const double largo = e->LargoDeLado(lado);
      std::vector<Pieza> piezas;
      for (const TramoLado& t : e->TramosDeLado(lado)) piezas.push_back({t.desde * largo, t.hasta * largo, m});
      const double inicio = e->TramoDeMuro(*m, lado).desde * largo;
      for (ObjetoBase* v : hijos::Todos(m)) {
        const double a = inicio + realDe(v, "X"), ancho = realDe(v, "Anchura");
        const Pieza* pieza = mayorParte(piezas, a, a + ancho);
        if (pieza && ancho > pieza->hasta - pieza->desde + kHolgura)
          return texto1252::aUtf8(v->DameNombre()) + " de " + texto1252::aUtf8(m->DameNombre()) + " (" +
                 texto1252::aUtf8(e->DameNombre()) + ")";
      }
    }
  }
  return "";
}

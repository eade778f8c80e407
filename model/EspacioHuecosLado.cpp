// The windows of an outline side's walls when Crear Muros replaces them: each one goes to
// the wall that holds it along the side, and a side cut anew is refused while a window
// would stand across the cut with no stretch wide enough for it. A window stays where it
// stood on the plan when its wall starts elsewhere (a vertex moved).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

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

std::string metros(float v) { return ConfiguracionRegional::RealATextoFijo(v, 2) + " m"; }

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

// The walls of the floor's spaces that stand on outline sides, with a base.
std::vector<Muro*> Espacio::ParedesDeLados(ObjetoBase& planta) {
  std::vector<Muro*> r;
  for (ObjetoBase* e : hijos::Todos(&planta))
    if (dynamic_cast<Espacio*>(e))
      for (ObjetoBase* h : hijos::Todos(e))
        if (auto* m = dynamic_cast<Muro*>(h); m && EsParedDeLado(m->DameTipo()) && m->longi > 0.0f &&
                                              origenlado::Numero(textoDe(m, "Origen")) >= 1)
          r.push_back(m);
  return r;
}

std::vector<Espacio::HuecoDibujado> Espacio::HuecosDibujados(ObjetoBase& planta) {
  std::vector<HuecoDibujado> r;
  for (Muro* m : ParedesDeLados(planta))
    for (ObjetoBase* h : hijos::Todos(m))
      if (dynamic_cast<Ventana*>(h)) {
        const float k = realDe(h, "X") / m->longi;
        r.push_back({h, m, m->DameNombre(), m->origenBase.x + m->direccionBase.x * k,
                     m->origenBase.y + m->direccionBase.y * k});
      }
  return r;
}

void Espacio::RecolocaHuecos(ObjetoBase& planta, const std::vector<HuecoDibujado>& antes) {
  std::string avisos;
  // Only windows still on the floor are looked up: one dropped on the way is never read.
  for (Muro* m : ParedesDeLados(planta))
    for (ObjetoBase* h : hijos::Todos(m)) {
      auto* ventana = dynamic_cast<Ventana*>(h);
      const auto donde = std::find_if(antes.begin(), antes.end(), [h](const HuecoDibujado& d) { return d.hueco == h; });
      if (!ventana || donde == antes.end()) continue;
      // One that went to another wall of a side cut anew was placed there by its stretch.
      if (donde->muro != m || donde->nombreMuro != m->DameNombre()) {
        ventana->SituaLinea();
        continue;
      }
      const float ancho = realDe(h, "Anchura"), x = realDe(h, "X");
      const float t = ((donde->x - m->origenBase.x) * m->direccionBase.x +
                       (donde->y - m->origenBase.y) * m->direccionBase.y) / m->longi;
      float nuevo = std::round(t * 1000.0f) / 1000.0f;
      if (t < -kHolgura || t + ancho > m->longi + kHolgura) {
        nuevo = std::clamp(nuevo, 0.0f, std::max(0.0f, m->longi - ancho));
        const std::string cual = texto1252::aUtf8(h->DameNombre()) + " ya no cabe donde estaba en su muro " +
                                 texto1252::aUtf8(m->DameNombre()) + " (" +
                                 texto1252::aUtf8(m->DamePadre()->DameNombre()) + ")";
        avisos += "La ventana " + cual +
                  (ancho > m->longi + kHolgura
                       ? ": mide " + metros(ancho) + " de ancho y el muro " + metros(m->longi) +
                             "; queda en su inicio. Estréchela o quítela antes de calcular.\n"
                       : ": queda a " + metros(nuevo) + " de su inicio.\n");
      }
      if (std::fabs(nuevo - x) > kHolgura) {
        h->PonPropiedad("X", TextoRealGeneral(nuevo));
        ventana->CalculaGeometria();
      }
      ventana->SituaLinea();
    }
  if (!avisos.empty()) {
    avisos.pop_back();
    mensajes::muestra(avisos, "Crear Muros", mensajes::Icono::Aviso, mensajes::Botones::Ok);
  }
}

#pragma once
// Small helpers the sources of the thermal zone share.
#include <string>
#include <string_view>
#include <vector>

#include "engine/CargasPunta.h"
#include "engine/Elemento.h"
#include "engine/Global2.h"
#include "engine/Zona.h"

namespace motor::zona {

inline float areaDe(const Elemento* e) { return e->areas.empty() ? 0.0f : e->areas[0]; }

// The hour loop asks this many times an hour: a view compares the lengths first and a
// word of known length without a call.
inline bool programa(std::string_view palabra) {
  const Global2* g = Global2::DameInstancia();
  return g && std::string_view(g->programa) == palabra;
}

inline bool periodoCalefaccion(int h) {
  const Global2* g = Global2::DameInstancia();
  return g && g->EsPeriodoCalefaccion(h);
}

inline std::string sinComillas(std::string t) {
  Zona::QuitaComillas(t);
  return t;
}

// The places of an hour's load components (Zona::kComponentes of them), W/m2.
enum { kMuros, kInteriores, kCubiertas, kSuelos, kHuecos, kSolar, kInternas, kAire, kMobiliario, kPuentes, kFraccion };

// A peak table's components of the hour: the envelope's from c, the zone's convective
// gains and the air's loads, all in W.
inline TablasCargasPunta::Componentes componentesTabla(const Zona& z, int h, const float* c,
                                                       const Zona::CargasAire& aire) {
  const float a = z.area;
  return {c[kMuros] * a,
          c[kInteriores] * a,
          c[kCubiertas] * a,
          c[kSuelos] * a,
          c[kHuecos] * a,
          c[kSolar] * a,
          c[kPuentes] * a,
          en(z.convectivaOcupantes, h) * a,
          aire.ocupantesLatente,
          en(z.convectivaIluminacion, h) * a,
          en(z.convectivaEquipos, h) * a,
          aire.equiposLatente,
          aire.infiltracionSensible,
          aire.infiltracionLatente,
          aire.ventilacionSensible,
          aire.ventilacionLatente};
}

}  // namespace motor::zona

#pragma once
// Small helpers the sources of the thermal zone share.
#include <string>
#include <vector>

#include "engine/Elemento.h"
#include "engine/Global2.h"
#include "engine/Zona.h"

namespace motor::zona {

// The hour's value of a series, 0 outside it (or for no series).
inline float en(const std::vector<float>& v, int h) { return h >= 0 && h < static_cast<int>(v.size()) ? v[h] : 0.0f; }
inline float en(const std::vector<float>* v, int h) { return v ? en(*v, h) : 0.0f; }

inline float areaDe(const Elemento* e) { return e->areas.empty() ? 0.0f : e->areas[0]; }

inline bool programa(const char* palabra) {
  const Global2* g = Global2::DameInstancia();
  return g && g->programa == palabra;
}

inline bool periodoCalefaccion(int h) {
  const Global2* g = Global2::DameInstancia();
  return g && g->EsPeriodoCalefaccion(h);
}

inline std::string sinComillas(std::string t) {
  Zona::QuitaComillas(t);
  return t;
}

}  // namespace motor::zona

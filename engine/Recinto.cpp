#include "engine/Recinto.h"

#include <stdexcept>

#include "engine/Global2.h"
#include "engine/Rayo.h"
#include "engine/Superficie.h"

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

}  // namespace motor

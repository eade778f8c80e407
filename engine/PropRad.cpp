/*
 * Keeps one table for the whole process that leads from a surface to its property object: the
 * constructor enters the object, DameDe looks it up and the destructor takes it out. The remaining
 * methods are the neutral answers an heir overrides.
 */
#include "engine/PropRad.h"

#include <unordered_map>

#include "engine/Rayo.h"

namespace motor {

namespace {

// Built on first use, so it is ready even for objects constructed during static initialisation.
std::unordered_map<const Superficie*, PropRad*>& enlaces() {
  static std::unordered_map<const Superficie*, PropRad*> m;
  return m;
}

}  // namespace

PropRad::PropRad(Superficie* s) : superficie(s) {
  // A second object for the same surface takes over the entry.
  if (s) enlaces()[s] = this;
}

PropRad::~PropRad() {
  auto& m = enlaces();
  auto it = m.find(superficie);
  // An object whose entry was taken over must leave the newer one's in place.
  if (it != m.end() && it->second == this) m.erase(it);
}

PropRad* PropRad::DameDe(const Superficie* s) {
  if (!s) return nullptr;
  auto& m = enlaces();
  auto it = m.find(s);
  return it == m.end() ? nullptr : it->second;
}

Punto PropRad::DireccionDifusa() { return {0.0f, 0.0f, 0.0f}; }
void PropRad::SorteaAngulos(float* angulo, float* azimut) {
  *angulo = 0.0f;
  *azimut = 0.0f;
}
void PropRad::DireccionPatch(int, int, float* angulo, float* azimut) {
  *angulo = 0.0f;
  *azimut = 0.0f;
}
Punto PropRad::DireccionPatchMalla(int, int) { return {0.0f, 0.0f, 0.0f}; }
void PropRad::AjustaMalla(int*, int*, int*) {}
int PropRad::Refleja(int*, Rayo&) { return 0; }
float PropRad::Absortancia() { return 1.0f; }
float PropRad::DameReflectancia(float) { return 0.0f; }
float PropRad::DameTransmitancia(float) { return 0.0f; }
int PropRad::DameNumeroPuntos() { return 1; }
void PropRad::PonMalla(int, int, int, int, int) {}
void PropRad::DameMalla(int* puntos, int* nx, int* ny) const {
  *puntos = 0;
  *nx = 0;
  *ny = 0;
}
void PropRad::PonDatosMalla(float, const float*, float, const float*) {}
const PropRad::DatosMalla* PropRad::DameDatosMalla() const { return nullptr; }

}  // namespace motor

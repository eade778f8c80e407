// The window's rectangle and its overhang and fins placed in the plane of its wall, and
// their elements in the building scene.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Coordenadas.h"
#include "model/EscenaEdificio.h"
#include "model/Muro.h"
#include "model/Punto3D.h"
#include "model/TextoReal.h"
#include "model/Vectores.h"
#include "model/Ventana.h"

namespace {

// The constants the placement has always used; results depend on these exact values.
constexpr float kPi = 3.141592f;
constexpr float kMedioPi = 1.570796f;
constexpr float kGrado = 1.0f / 180.0f;

using V3 = Punto3D;
using Vectores::Cruz;
using Vectores::Longitud;
// A zero vector stays zero: a window of no width or height has no axes for its devices.
using Vectores::Unitario;

// The placement reads as its formulas.
V3 operator+(V3 a, V3 b) { return Vectores::Suma(a, b); }
V3 operator-(V3 a, V3 b) { return Vectores::Resta(a, b); }
V3 operator*(float k, V3 a) { return Vectores::Escala(k, a); }

V3 vertice(const Muro& muro, int i) {
  V3 p;
  muro.DameVertice(i, p.x, p.y, p.z);
  return p;
}

V3 punto(const Coordenadas& c, int i) {
  V3 p;
  c.DamePunto(i, p.x, p.y, p.z);
  return p;
}

void pon(Coordenadas& c, int i, V3 p) { c.AsignaPunto(i, p.x, p.y, p.z); }

std::string nombreDe(const ObjetoBase* o) { return o ? o->DameNombre() : std::string(); }

// The wall's frame: its first vertex, its first edge's direction and a second direction
// in its plane; false for a wall with no plane.
bool marcoDe(const Muro& muro, V3& p0, V3& uu, V3& ww) {
  const int n = muro.DameNumeroVertices();
  if (n < 3) return false;
  p0 = vertice(muro, 0);
  const V3 u = vertice(muro, 1) - p0;
  if (Longitud(u) == 0.0f) return false;
  V3 v = vertice(muro, 2) - p0;
  if (Longitud(v) == 0.0f) return false;
  if (Longitud(Cruz(u, v)) <= 1e-6f && n >= 5) {
    v = vertice(muro, n - 1) - p0;
    if (Longitud(v) == 0.0f) return false;
  }
  const V3 normal = Cruz(u, v);
  const V3 w = Cruz(normal, u);
  if (Longitud(w) == 0.0f) return false;
  uu = (1.0f / Longitud(u)) * u;
  ww = (1.0f / Longitud(w)) * w;
  return true;
}

float escalar(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

std::vector<Punto3D> Ventana::Esquinas() {
  CalculaGeometria();
  return coordenadas->DameNumeroPuntos() == 4 ? coordenadas->DamePuntos() : std::vector<Punto3D>{};
}

bool Ventana::SituaSobre(Muro& muro, const std::vector<Punto3D>& esquinas) {
  V3 p0, uu, ww;
  if (esquinas.size() != 4 || !marcoDe(muro, p0, uu, ww)) return false;
  Coordenadas contorno;
  contorno.DimensionaPuntos(muro.DameNumeroVertices());
  for (int i = 0; i < muro.DameNumeroVertices(); ++i) pon(contorno, i, vertice(muro, i));
  float s0 = 1e30f, s1 = -1e30f, t0 = 1e30f, t1 = -1e30f;
  for (const V3& q : esquinas) {
    // A corner off the wall's outline (seen in plan) leaves the window no room on it.
    if (!contorno.ContienePunto(q.x, q.y)) return false;
    const float s = escalar(q - p0, uu), t = escalar(q - p0, ww);
    s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
  }
  const auto metros = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
  muro.AcogeHueco(this, metros(s0));
  PonPropiedad("Y", TextoRealGeneral(metros(t0)));
  PonPropiedad("Anchura", TextoRealGeneral(metros(s1 - s0)));
  PonPropiedad("Altura", TextoRealGeneral(metros(t1 - t0)));
  CalculaGeometria();
  return true;
}

void Ventana::CalculaGeometria() {
  auto* muro = dynamic_cast<Muro*>(padre);
  if (!muro) return;
  coordenadas->DimensionaPuntos(4);
  V3 p0, uu, ww;
  if (!marcoDe(*muro, p0, uu, ww)) return;
  const V3 q0 = p0 + X * uu + Y * ww;
  const V3 q1 = q0 + anchura * uu;
  const V3 q2 = q1 + altura * ww;
  const V3 q3 = q2 - anchura * uu;
  pon(*coordenadas, 0, q0);
  pon(*coordenadas, 1, q1);
  pon(*coordenadas, 2, q2);
  pon(*coordenadas, 3, q3);

  // The devices' axes come back from the stored corners.
  const V3 c0 = punto(*coordenadas, 0);
  const V3 lado = punto(*coordenadas, 1) - c0;
  const V3 alto = punto(*coordenadas, 3) - c0;
  const V3 a = Unitario(lado);
  const V3 b = Unitario(alto);
  const V3 c = Cruz(lado, alto);
  const V3 esquina2 = punto(*coordenadas, 2);
  const V3 esquina3 = punto(*coordenadas, 3);

  if (longOW != 0.0f && !ColocaToldo(c, esquina3, a, b)) return;

  const V3 cc = Unitario(c);
  if (longRD != 0.0f) ColocaAletaDerecha(esquina2, a, b, cc);
  if (longLD != 0.0f) ColocaAletaIzquierda(esquina3, a, b, cc);

  MuestraEnEscena(*muro);
}

// The overhang in the vertical plane through the window's top edge, tilted by its angle;
// false for a window lying in a horizontal plane, which has no such plane.
bool Ventana::ColocaToldo(const Punto3D& c, const Punto3D& esquina3, const Punto3D& a, const Punto3D& b) {
  coordenadasToldo->DimensionaPuntos(4);
  const float c2 = c.x * c.x + c.y * c.y + c.z * c.z;
  float s = std::sqrt(c.x * c.x / c2 + c.y * c.y / c2);
  if (s > 1.0f) s = 1.0f;
  float theta = std::asin(s);
  if (c.z < 0.0f) theta = kPi - theta;
  const float phi = kMedioPi + theta - angulo * kPi * kGrado;
  V3 d;
  d.z = std::cos(phi);
  const float r2 = c.x * c.x + c.y * c.y;
  // A window lying in a horizontal plane has no vertical plane for its overhang.
  if (r2 == 0.0f) return false;
  const float k = std::sqrt((1.0f - d.z * d.z) / r2);
  d.x = c.x * k;
  d.y = c.y * k;
  const V3 r0 = esquina3 - longOA * a + longOB * b;
  const V3 r1 = r0 + longOD * d;
  const V3 r2p = r1 + longOW * a;
  const V3 r3 = r2p - longOD * d;
  pon(*coordenadasToldo, 0, r0);
  pon(*coordenadasToldo, 1, r1);
  pon(*coordenadasToldo, 2, r2p);
  pon(*coordenadasToldo, 3, r3);
  return true;
}

// The fins stand out of the window's plane (cc) at its right and left edges.
void Ventana::ColocaAletaDerecha(const Punto3D& esquina2, const Punto3D& a, const Punto3D& b, const Punto3D& cc) {
  coordenadasRFin->DimensionaPuntos(4);
  const V3 s0 = esquina2 + longRA * a - longRB * b;
  const V3 s1 = s0 + longRD * cc;
  const V3 s2 = s1 - longRH * b;
  const V3 s3 = s2 - longRD * cc;
  pon(*coordenadasRFin, 0, s0);
  pon(*coordenadasRFin, 1, s1);
  pon(*coordenadasRFin, 2, s2);
  pon(*coordenadasRFin, 3, s3);
}

void Ventana::ColocaAletaIzquierda(const Punto3D& esquina3, const Punto3D& a, const Punto3D& b, const Punto3D& cc) {
  coordenadasLFin->DimensionaPuntos(4);
  const V3 t0 = esquina3 - longLA * a - longLB * b;
  const V3 t1 = t0 - longLH * b;
  const V3 t2 = t1 + longLD * cc;
  const V3 t3 = t2 + longLH * b;
  pon(*coordenadasLFin, 0, t0);
  pon(*coordenadasLFin, 1, t1);
  pon(*coordenadasLFin, 2, t2);
  pon(*coordenadasLFin, 3, t3);
}

// The window and each of its devices in the building scene: a device of no size leaves it.
void Ventana::MuestraEnEscena(const Muro& pared) {
  const Muro* muro = &pared;
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  const ObjetoBase* espacio = muro->DamePadre();
  const ObjetoBase* planta = espacio ? espacio->DamePadre() : nullptr;
  const std::string nPlanta = nombreDe(planta), nEspacio = nombreDe(espacio), nMuro = nombreDe(muro);
  if (crear) {
    escena->AnadeElemento(*coordenadas, identificador3D, kTipo, nPlanta, nEspacio, nombre, nMuro, this);
    crear = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, kTipo, nPlanta, nEspacio, nombre, nMuro);
  }
  auto dispositivo = [&](float medida, bool& porCrear, const Coordenadas& esquinas, int codigo, const char* etiqueta) {
    if (medida != 0.0f) {
      if (porCrear) {
        escena->AnadeVentana(esquinas, codigo, kTipoProteccion, nPlanta, nEspacio, etiqueta, nMuro);
        porCrear = false;
      } else {
        escena->ActualizaElemento(esquinas, codigo, kTipoProteccion, nPlanta, nEspacio, etiqueta, nMuro);
      }
    } else if (!porCrear) {
      escena->EliminaElemento(codigo);
      porCrear = true;
    }
  };
  dispositivo(longOW, crearToldo, *coordenadasToldo, codigoToldo, "OVERHANG");
  dispositivo(longRD, crearRFin, *coordenadasRFin, codigoRFin, "RIGHTFIN");
  dispositivo(longLD, crearLFin, *coordenadasLFin, codigoLFin, "LEFTFIN");
}

void Ventana::Borra3D() {
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  for (int codigo : {identificador3D, codigoToldo, codigoRFin, codigoLFin}) escena->EliminaElemento(codigo);
  QuitaLinea();
}

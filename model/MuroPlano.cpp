// Plane, plane polygon, origin, azimuth and tilt of a wall whose vertices were given
// (slabs over other spaces, joined walls, elements edited in 3D, roof elements).
#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/Poligono.h"
#include "model/Vectores.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

constexpr double kUnoEntrePi = 0.31830988654751274;
constexpr double kPi = 3.14159265358979323846;

using Vectores::Cruz;
using Vectores::Escalar;
using Vectores::Normaliza;
using Vectores::Resta;

double grados(double radianes) { return radianes * 180.0 * kUnoEntrePi; }

// Rounding can leave a component of a unit vector just above 1, for which acos would give NaN.
double acosAcotado(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

}  // namespace

// A rejected list marks the wall as having errors and leaves its earlier points in place.
bool Muro::AsignaCoordenadas(const Coordenadas& vertices) {
  const int n = vertices.DameNumeroPuntos();
  if (n < 3) {
    conErrores = true;
    mensajes::muestra("No se puede crear un elemento con menos de tres vértices", "Error",
                      mensajes::Icono::Error, mensajes::Botones::Ok);
    return false;
  }
  if (n > kMaximoVertices) {
    conErrores = true;
    mensajes::muestra("El elemento " + nombre + " tiene " + std::to_string(n) +
                          " vértices; un muro admite como máximo " + std::to_string(kMaximoVertices) +
                          ".",
                      "Error", mensajes::Icono::Error, mensajes::Botones::Ok);
    return false;
  }
  puntos = vertices.DamePuntos();
  nVertices = n;
  // Both computations return at once while their flag is set, so the flags must be cleared first.
  // The plane goes before the angles, which use its normal and its polygon's name.
  PolCreado = false;
  MuroCalculado = false;
  CalculaPlanoYPoligono();
  CalculaAzimutInclinacion();
  return true;
}

void Muro::CalculaPlanoYPoligono() { PlanoYPoligono(false); }

void Muro::CalculaPlanoYPoligonoEnEspacio(bool) { PlanoYPoligono(true); }

void Muro::CalculaAzimutInclinacion() { AzimutInclinacion(false); }

void Muro::CalculaAzimutInclinacionEnEspacio(bool) { AzimutInclinacion(true); }

// True means the old outline no longer stands in the way, false that another element still uses
// it. Npoligono keeps its text either way, so the caller has to clear or replace it.
bool Muro::OlvidaPoligonoPlano() {
  if (Npoligono.empty()) return true;
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* anterior = lista->BuscaPorNombre(Npoligono);
  // The search can answer with the list itself, which must never be deleted as if it were an
  // outline.
  if (!anterior || anterior == lista) return true;
  ObjetoBase* planta = DamePlantaDelEspacio();
  Edificio* edificio = planta ? dynamic_cast<Edificio*>(planta->DamePadre()) : nullptr;
  int usos;
  // Uses are counted as widely as possible: in the building, else in the space, else in this wall
  // alone.
  if (edificio)
    usos = edificio->CuentaUsosPoligono(Npoligono);
  else if (auto* espacio = dynamic_cast<Espacio*>(DameEspacio()))
    usos = espacio->CuentaUsosPoligono(Npoligono);
  else
    usos = poligono == Npoligono ? 1 : 0;
  // Another element copied this outline: it stays for that one.
  if (usos > 1) return false;
  // The list must let go of the polygon before it is deleted, or it would keep a dangling pointer.
  lista->QuitaHijo(anterior);
  delete anterior;
  return true;
}

void Muro::PlanoYPoligono(bool enEspacio) {
  if (PolCreado) return;
  const int n = std::min(nVertices, static_cast<int>(puntos.size()));
  // Without three points there is no plane to take the outline into.
  if (n < 3) return;
  const Punto3D& p0 = puntos[0];
  Punto3D u = Normaliza(Resta(puntos[1], p0));

  PLinea contorno(n);
  for (int i = 0; i < n; ++i) contorno.PonVertice(i, puntos[static_cast<size_t>(i)]);
  PoliArea plano(1);
  plano.PonContorno(0, &contorno);
  plano.Calcula();
  normal = Normaliza(plano.DameNormal());

  // A tilted plane takes its horizontal direction as x axis, so y points up the slope: the normal
  // (0, -1, 0) gives u = (1, 0, 0) and v = (0, 0, 1). A horizontal plane has no such direction and
  // keeps the first edge.
  if (std::fabs(normal.z) != 1.0f) u = Normaliza({-normal.y, normal.x, 0.0f});

  // The old outline goes before the new one is created. If it is shared it stays, and the wall
  // still gets a new one.
  OlvidaPoligonoPlano();
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  Npoligono = lista->CreaHijo(nombre + "_Poligono", Poligono::kTipo);
  ObjetoBase* encontrado = lista->BuscaPorNombre(Npoligono);
  auto* p = encontrado == lista ? nullptr : dynamic_cast<Poligono*>(encontrado);
  if (!p) {
    mensajes::muestra("No se encuentra el poligono", "Error Interno", mensajes::Icono::Ninguno,
                      mensajes::Botones::Ok);
    // PolCreado is still false here, so a later call tries again.
    return;
  }
  p->PonPropiedad("nVertices", n);
  const Punto3D v = Cruz(normal, u);
  if (!enEspacio) {
    // Coordinates are measured from the first point, which becomes (0, 0); the wall's x, y and z
    // then place that point.
    for (int i = 0; i < n; ++i) {
      const Punto3D d = Resta(puntos[static_cast<size_t>(i)], p0);
      p->PonVertices("X", i, Escalar(u, d));
      p->PonVertices("Y", i, Escalar(v, d));
    }
  } else {
    p->PonVertices("Y", 0, 0.0f);
    p->PonVertices("X", 0, 0.0f);
    // Point 0 stays and the rest are taken backwards, 0, 3, 2, 1 for four points, with X and Y
    // exchanged. Each change alone would reverse the turning direction; together they keep it.
    for (int k = 1; k < n; ++k) {
      const Punto3D d = Resta(puntos[static_cast<size_t>(n - k)], p0);
      p->PonVertices("Y", k, Escalar(u, d));
      p->PonVertices("X", k, Escalar(v, d));
    }
  }
  PolCreado = true;
}

void Muro::AzimutInclinacion(bool enEspacio) {
  if (MuroCalculado) return;
  const int n = std::min(nVertices, static_cast<int>(puntos.size()));
  if (n < 2) return;
  // Marks the values as given and the origin as none, so that Calcula uses them and does not look
  // for a side of the space.
  colorX = colorY = colorZ = estadovalor::kTecleado;
  origen = "Ninguno";
  colorOrigen = estadovalor::kTecleado;
  colorPoligono = colorInclinacion = colorAzimuth = estadovalor::kTecleado;

  if (LaPlanta) {
    const std::string aviso = "El espacio " + ElEspacio + " tiene definido un azimtut sobre la planta. \nEl elemento " +
                              nombre + " puede NO SER CORRECTO.";
    if (ObjetoBase* espacio = LaPlanta->BuscaPorNombre(ElEspacio)) {
      float azimutEspacio = 0.0f;
      espacio->DamePropiedad("Azimuth", azimutEspacio);
      const float a = std::fabs(azimutEspacio);
      // A turn under 0.01 degrees counts as none and one over 10000 as no real value. The notice
      // does not stop the computation.
      if (a >= 0.01f && a <= 10000.0f)
        mensajes::muestra(aviso, "Información", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    }
  }

  const Punto3D& p0 = puntos[0];
  ObjetoBase* planta = DamePlantaDelEspacio();
  // A wall not reached through a space yet uses the floor noted in LaPlanta.
  if (!planta) planta = LaPlanta;
  float cotaPlanta = 0.0f;
  if (planta) planta->DamePropiedad("Z", cotaPlanta);
  x = p0.x;
  y = p0.y;
  z = p0.z - cotaPlanta;

  const Punto3D h = Normaliza({normal.x, normal.y, 0.0f});
  // Measured clockwise from +y: a normal along +x gives 90, and one along -x gives 360 - 90 = 270.
  azimuthNormal = static_cast<float>(grados(acosAcotado(h.y)));
  if (h.x < 0.0f) azimuthNormal = 360.0f - azimuthNormal;

  // Within about 0.8 degrees of horizontal, the normal's plan part is too short to give a
  // direction, so the first edge gives the azimuth and the tilt is set to exactly 0 or pi.
  if (std::fabs(normal.z) > 0.9999f) {
    Tilt = normal.z < 0.0f ? static_cast<float>(kPi) : 0.0f;
    const Punto3D e = Normaliza({puntos[1].x - p0.x, puntos[1].y - p0.y, 0.0f});
    const float b = static_cast<float>(grados(acosAcotado(e.y)));
    if (enEspacio)
      azimuth = e.x >= 0.0f ? b : 360.0f - b;
    else
      azimuth = e.x >= 0.0f ? b + 90.0f : 360.0f - b + 90.0f;
  } else {
    azimuth = azimuthNormal;
    Tilt = static_cast<float>(acosAcotado(normal.z));
  }
  // An edge bearing of 315 gives 405 after the quarter turn, brought back here to 45.
  if (azimuth >= 360.0f) azimuth -= 360.0f;
  if (azimuth < -360.0f) azimuth += 360.0f;
  // Tilt is in radians and inclinacion in degrees; they must be changed together.
  inclinacion = static_cast<float>(grados(Tilt));
  // From here on the wall has a polygon of its own, which sends Calcula down its polygon branch.
  poligono = Npoligono;
  MuroCalculado = true;
  colorInclinacion = colorAzimuth = colorZ = colorY = colorX = estadovalor::kTecleado;
}

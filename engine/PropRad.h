#pragma once
// The radiative properties of one surface in the ray calculation of the interior solar
// distribution. The base answers for a black, opaque surface that stores nothing; the
// heirs give real optics. A property object is tied to its surface both ways: it keeps
// the surface, and PropRad::DameDe finds the object of a surface.
#include <vector>

#include "engine/Punto.h"

namespace motor {

class Superficie;
struct Rayo;

class PropRad {
 public:
  explicit PropRad(Superficie* superficie = nullptr);
  virtual ~PropRad();

  PropRad(const PropRad&) = delete;
  PropRad& operator=(const PropRad&) = delete;

  // The property object tied to a surface, null when it has none.
  static PropRad* DameDe(const Superficie* superficie);
  Superficie* DameSuperficie() const { return superficie; }

  // A diffuse direction leaving the surface, in the global frame.
  virtual Punto DireccionDifusa();
  virtual void SorteaAngulos(float* angulo, float* azimut);
  // Altitude and azimuth (degrees) of sample direction `indice` of a set of n.
  virtual void DireccionPatch(int indice, int n, float* angulo, float* azimut);
  // The same direction as a global vector.
  virtual Punto DireccionPatchMalla(int indice, int n);
  virtual void AjustaMalla(int* n, int* anillos, int* sectores);
  // Reflection of a ray that hit the surface: 1 when it goes on, 0 when absorbed.
  virtual int Refleja(int* tipo, Rayo& rayo);
  virtual float Absortancia();
  // Diffuse reflectance and straight transmittance at an incidence cosine.
  virtual float DameReflectancia(float cosenoIncidencia);
  virtual float DameTransmitancia(float cosenoIncidencia);
  virtual int DameNumeroPuntos();

  // The traced results of the surface, averaged over its grid points.
  struct DatosMalla {
    float cielo = 0.0f;
    std::vector<float> directa;
    float difusaReflejada = 0.0f;
    std::vector<float> directaReflejada;
  };
  virtual void PonMalla(int puntos, int nx, int ny, int nSol, int nSuperficies);
  virtual void DameMalla(int* puntos, int* nx, int* ny) const;
  virtual void PonDatosMalla(float cielo, const float* directa, float difusaReflejada, const float* directaReflejada);
  // Null until the surface has been traced.
  virtual const DatosMalla* DameDatosMalla() const;

 protected:
  Superficie* superficie;
};

}  // namespace motor

#pragma once
#include "model/Punto3D.h"

// Small vector helpers shared by the plane geometry and the window placement.
namespace Vectores {

// p + q.
Punto3D Suma(const Punto3D& p, const Punto3D& q);

// The second point minus the first.
void Diferencia(float x1, float y1, float z1, float x2, float y2, float z2,
                float& dx, float& dy, float& dz);

// Length of (x, y, z).
double Modulo(double x, double y, double z);

// In single precision, as the wall and roof planes are worked out.
Punto3D Resta(const Punto3D& a, const Punto3D& b);  // a - b
Punto3D Cruz(const Punto3D& a, const Punto3D& b);   // a x b
float Escalar(const Punto3D& a, const Punto3D& b);  // a . b
// v of length one; a vector shorter than 1e-10 is returned as it is.
Punto3D Normaliza(Punto3D v);
// k v.
Punto3D Escala(float k, const Punto3D& v);
// The length of v, in single precision.
float Longitud(const Punto3D& v);
// (1 / |v|) v; a zero vector stays zero, so no NaN reaches a scene.
Punto3D Unitario(const Punto3D& v);

// In double precision, as the contours and planar polygons measure and locate points.
struct V3 {
  double x, y, z;
};
V3 Doble(const Punto3D& p);
Punto3D Simple(const V3& v);
V3 RestaDoble(const Punto3D& a, const Punto3D& b);  // a - b
V3 Cruz(const V3& a, const V3& b);                  // a x b
double Escalar(const V3& a, const V3& b);           // a . b
double Modulo(const V3& a);

}  // namespace Vectores

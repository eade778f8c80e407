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

}  // namespace Vectores

#pragma once
// The two vector functions of the manager's model, on 3D vectors of three floats.

namespace kalp::Vectores {

// out = b - a, component by component.
void Resta(const float a[3], const float b[3], float out[3]);
float Modulo(float x, float y, float z);

}  // namespace kalp::Vectores

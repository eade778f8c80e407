#include "editors/ui/CamaraVistaPrevia.h"

#include <algorithm>
#include <cmath>

#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkRenderer.h>

namespace vistaprevia {
namespace {

Punto Resta(const Punto& a, const Punto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Punto Cruz(const Punto& a, const Punto& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Largo(const Punto& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

}  // namespace

Punto NormalPoligono(const std::vector<Punto>& v) {
  Punto n;
  const size_t k = v.size();
  for (size_t i = 0; i < k; ++i) {
    const Punto& a = v[i];
    const Punto& b = v[(i + 1) % k];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

bool ColocaCamara(vtkRenderer* renderer, const std::vector<Punto>& v, const Punto* normalEscena) {
  const size_t k = v.size();
  if (!renderer || k < 3) return false;
  Punto c;
  for (const Punto& p : v) {
    c.x += p.x;
    c.y += p.y;
    c.z += p.z;
  }
  c = {c.x / double(k), c.y / double(k), c.z / double(k)};
  const Punto a = Resta(v[1], v[0]);
  Punto b = Resta(v[2], v[0]);
  if (Largo(a) == 0.0 || Largo(b) == 0.0) return false;
  // The first three vertices in a line: the last one gives the plane.
  if (Largo(Cruz(a, b)) <= 1e-6 && k >= 5) {
    b = Resta(v[k - 1], v[0]);
    if (Largo(b) == 0.0) return false;
  }
  Punto n = normalEscena ? *normalEscena : Cruz(a, b);
  double l = Largo(n);
  if (l < 1e-10) l = 1.0;
  n = {n.x / l, n.y / l, n.z / l};

  vtkCamera* camara = renderer->GetActiveCamera();
  camara->SetPosition(c.x + 2 * n.x, c.y + 2 * n.y, c.z + 2 * n.z);
  camara->SetFocalPoint(c.x, c.y, c.z);
  // A wall close to horizontal is looked at with x upwards.
  if (n.x * n.x + n.y * n.y < 0.01) camara->SetViewUp(1, 0, 0);
  else camara->SetViewUp(0, 0, 1);
  camara->OrthogonalizeViewUp();
  camara->SetViewAngle(45);
  // Fitted to the wall: the plan axes around it span at least 66 m and would leave the
  // wall a few pixels wide.
  double caja[6] = {v[0].x, v[0].x, v[0].y, v[0].y, v[0].z, v[0].z};
  for (const Punto& p : v) {
    caja[0] = std::min(caja[0], p.x);
    caja[1] = std::max(caja[1], p.x);
    caja[2] = std::min(caja[2], p.y);
    caja[3] = std::max(caja[3], p.y);
    caja[4] = std::min(caja[4], p.z);
    caja[5] = std::max(caja[5], p.z);
  }
  renderer->ResetCamera(caja);
  // The reset fits for its own view angle; the same fit at 45 degrees is nearer.
  const double angulo = camara->GetViewAngle();
  if (std::fabs(angulo - 45.0) > 1e-9) {
    const double factor = std::tan(vtkMath::RadiansFromDegrees(angulo / 2)) / std::tan(vtkMath::RadiansFromDegrees(22.5));
    camara->SetViewAngle(45);
    camara->Dolly(1.0 / factor);  // nearer along the view, the focal point kept
  }
  camara->Zoom(1.4);
  renderer->ResetCameraClippingRange();
  return true;
}

}  // namespace vistaprevia

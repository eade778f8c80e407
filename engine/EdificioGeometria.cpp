// Placement of local plan points in building coordinates, the two faces of an element
// and the points and size of a space's zonal domain.
#include <cmath>
#include <vector>

#include "engine/Domain.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"

namespace motor {

namespace {

// Moves plan points from one reference line to another, builds the two oppositely wound faces of
// an outline, and works out the inlet point, outlet point and plan size of a zonal domain. The
// placement methods end in TransformaPuntos, which takes its angle and shift either from given
// values or from the two lines. The rectangle variants read the state of the wall in progress, so
// its base, length and tilt must be set first; the polygon variants work on vertices the caller
// has already placed.
constexpr float kPi = 3.141592654f;
constexpr float kGrado = 0.017453292f;

// A range test, because creaCarasMuro adds 180 to an azimuth that may be absent, after which
// equality with the sentinel is no longer dependable. NaN also counts as absent.
bool azimutDado(float a) { return a >= -1e8f && a <= 1e8f; }

std::unique_ptr<PoliArea> cara(const std::vector<Punto>& puntos) {
  auto linea = std::make_unique<PLinea>(int(puntos.size()));
  for (size_t k = 0; k < puntos.size(); ++k) linea->PonVertice(int(k), puntos[k]);
  auto poligono = std::make_unique<PoliArea>(1);
  poligono->PonContorno(0, std::move(linea));
  poligono->Prepara();
  return poligono;
}

// Measures a along the side v[0]-v[1], and b across it in plan for TOP or BOTTOM, straight up
// otherwise. With v[0] = (0,0,3), v[1] = (4,0,3), a = 1 and b = 2, TOP gives (1,2,3) and a side
// wall (1,0,5). A first side of zero length gives v[0].
Punto puntoPoligono(float a, float b, std::string_view ubicacion, const Punto* v) {
  const Punto u{v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
  const float e = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  const Punto f = ubicacion == "TOP" || ubicacion == "BOTTOM" ? Punto{-u.y, u.x, u.z} : Punto{0.0f, 0.0f, e};
  const float ka = e != 0.0f ? a / e : 0.0f, kb = e != 0.0f ? b / e : 0.0f;
  return {v[0].x + ka * u.x + kb * f.x, v[0].y + ka * u.y + kb * f.y, v[0].z + ka * u.z + kb * f.z};
}

}  // namespace

// Equals pi minus the direction angle of the vector, up to whole turns: (1,0) gives pi and (0,1)
// gives pi/2. A zero vx is handled apart to avoid the division.
float Edificio::AnguloColocacion(float vx, float vy) {
  if (vx != 0.0f) {
    float a = kPi - std::atan(vy / vx);
    if (vx < 0.0f) a += kPi;
    return a;
  }
  return vy > 0.0f ? 1.5707964f : 4.712389f;
}

float Edificio::AnguloLado(float x, float y) {
  if (x != 0.0f) {
    float a = std::atan(y / x);
    if (x < 0.0f) a += 3.1416f;
    return a;
  }
  return y > 0.0f ? 1.5708f : -1.5708f;
}

// A positive angle turns clockwise: azimuth 90 takes (1,0) to (0,-1). Without an azimuth the
// direction C-D is turned onto P-Q. Given x and y each replace their own part of the shift from C
// to P, and z passes through unchanged.
void Edificio::TransformaPuntos(const Punto& P, const Punto& Q, const Punto& C, const Punto& D, float azimut,
                                float x, float y, int n, Punto* salida, const Punto* entrada) {
  const float theta = azimutDado(azimut)
                          ? azimut * kGrado
                          : AnguloColocacion(Q.x - P.x, Q.y - P.y) - AnguloColocacion(D.x - C.x, D.y - C.y);
  const float c = std::cos(theta), s = std::sin(theta);
  const float dx = x != kNoDado ? x : P.x - C.x;
  const float dy = y != kNoDado ? y : P.y - C.y;
  // The copy lets callers pass the same array as input and output.
  const std::vector<Punto> copia(entrada, entrada + n);
  for (int k = 0; k < n; ++k) {
    const Punto& p = copia[size_t(k)];
    salida[k] = {c * p.x + s * p.y + dx, -s * p.x + c * p.y + dy, p.z};
  }
}

void Edificio::ColocaSobreReferencia(const Punto& P, const Punto& Q, float azimut, float x, float y, int n,
                                     Punto* salida, const Punto* entrada) {
  TransformaPuntos(P, Q, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, azimut, x, y, n, salida, entrada);
}

// When the side cannot be read, the unit x axis is returned, which makes ColocaSobreReferencia
// leave points unmoved if no azimuth, x or y is given.
void Edificio::LeeLadoReferencia(const std::string& poligono, const std::string& vertice, Punto& P,
                                 Punto& Q) const {
  LeerBDL lector(bdl, "POLYGON", poligono);
  Global2::DameInstancia()->Comprobar(lector.DameTexto() != nullptr, "No se encuentra: " + poligono);
  std::vector<float> p, q;
  if (lector.LeeLado(vertice, 2, p, q) == 0) {
    P = {p[0], p[1], 0.0f};
    Q = {q[0], q[1], 0.0f};
  } else {
    P = {0.0f, 0.0f, 0.0f};
    Q = {1.0f, 0.0f, 0.0f};
  }
}

void Edificio::ColocaSobreLado(const std::string& poligono, const std::string& vertice, float azimut, float x,
                               float y, int n, Punto* salida, const Punto* entrada) const {
  Punto P, Q;
  LeeLadoReferencia(poligono, vertice, P, Q);
  ColocaSobreReferencia(P, Q, azimut, x, y, n, salida, entrada);
}

// Both faces hold the same points in opposite order; BOTTOM exchanges which of the two is A.
void Edificio::CreaCaras(std::string_view ubicacion, int n, const Punto* puntos, std::unique_ptr<PoliArea>& caraA,
                         std::unique_ptr<PoliArea>& caraB) {
  const std::vector<Punto> directa(puntos, puntos + n), inversa(directa.rbegin(), directa.rend());
  const bool abajo = ubicacion == "BOTTOM";
  caraA = cara(abajo ? inversa : directa);
  caraB = cara(abajo ? directa : inversa);
}

namespace {

// A point of the rectangular wall being read: a along its base, b up its slope, in the
// frame of the space's floor.
Punto puntoRectangulo(const Edificio& e, float a, float b) {
  const float L = e.longitudMuro != 0.0f ? e.longitudMuro : 1.0f;
  const Punto& d = e.direccionMuro;
  const float t = e.inclinacionMuro;
  const float qx = e.p1Muro.x + (a / L) * d.x + std::cos(t) * (b / L) * -d.y;
  const float qy = e.p1Muro.y + (a / L) * d.y + std::cos(t) * (b / L) * d.x;
  return {e.giroEspacio[0][0] * qx + e.giroEspacio[0][1] * qy + e.origenLado.x,
          e.giroEspacio[1][0] * qx + e.giroEspacio[1][1] * qy + e.origenLado.y, std::sin(t) * b + e.cotaBaseMuro};
}

}  // namespace

void Edificio::PuntoEntradaRectangulo(Domain& dominio) const {
  dominio.puntoEntrada = puntoRectangulo(*this, dominio.entradaX, dominio.entradaY);
}

void Edificio::PuntoSalidaRectangulo(Domain& dominio) const {
  dominio.puntoSalida = puntoRectangulo(*this, dominio.salidaX, dominio.salidaY);
}

void Edificio::PuntoEntradaPoligono(Domain& dominio, std::string_view ubicacion, const Punto* vertices) {
  dominio.puntoEntrada = puntoPoligono(dominio.entradaX, dominio.entradaY, ubicacion, vertices);
}

void Edificio::PuntoSalidaPoligono(Domain& dominio, std::string_view ubicacion, const Punto* vertices) {
  dominio.puntoSalida = puntoPoligono(dominio.salidaX, dominio.salidaY, ubicacion, vertices);
}

// The length is the first run of sides with exactly equal direction and the width is the next run:
// (0,0), (3,0), (5,0), (5,4), (0,4) gives 3 + 2 = 5 and 4. With only two points the width is 0.
void Edificio::DimensionaDominio(Domain& dominio, const Punto* v, int n) {
  if (n < 2) return;
  // Unit plan direction and length of side k (vertex k to k + 1).
  auto lado = [&](int k, float& ux, float& uy) {
    const float dx = v[k + 1].x - v[k].x, dy = v[k + 1].y - v[k].y;
    const float l = std::sqrt(dx * dx + dy * dy);
    ux = l != 0.0f ? dx / l : 0.0f;
    uy = l != 0.0f ? dy / l : 0.0f;
    return l;
  };
  float ux = 0.0f, uy = 0.0f;
  lado(0, ux, uy);
  dominio.PonDireccion(ux, uy);
  // The closing side is never part of a run.
  auto tramo = [&](int& k, float rx, float ry) {
    float suma = 0.0f;
    for (; k + 1 < n; ++k) {
      float sx = 0.0f, sy = 0.0f;
      const float l = lado(k, sx, sy);
      if (sx != rx || sy != ry) break;
      suma += l;
    }
    return suma;
  };
  int k = 0;
  dominio.PonLargo(tramo(k, ux, uy));
  float ancho = 0.0f;
  if (k + 1 < n) {
    float wx = 0.0f, wy = 0.0f;
    lado(k, wx, wy);
    ancho = tramo(k, wx, wy);
  }
  dominio.PonAncho(ancho);
}

}  // namespace motor

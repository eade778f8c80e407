// The space's 3D outline and the plan placement transforms it is built with.
#include <cctype>
#include <cmath>
#include <vector>

#include "core/Error.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/EscalaBooleana.h"
#include "model/EscenaEdificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kPorDefecto;

constexpr float kPi = 3.141592654f;
constexpr float kMedioPi = 1.5707964f;
constexpr float kTresMediosPi = 4.712389f;
constexpr float kGradosARadianes = 0.017453292f;
// Angles beyond this many degrees either way count as not given; kAusente lies far outside it, so
// one marker serves for angles and offsets.
constexpr float kAnguloMaximo = 1e8f;
constexpr float kAusente = -1e10f;
constexpr float kLimitePlano = 52.0f;  // metres from the origin that the fine grid allows
constexpr float kEscalaGruesa = 1000.0f;

// Direction of a vector as the placement measures it: half a turn minus its
// counter-clockwise angle; only differences of two directions are used.
float direccion(float vx, float vy) {
  // A vertical vector is handled apart because the quotient below would divide by zero; a
  // zero-length vector also ends here, as three quarters of a turn.
  if (vx == 0.0f) return vy > 0.0f ? kMedioPi : kTresMediosPi;
  float a = kPi - std::atan(vy / vx);
  // The arctangent alone can't tell a vector from its opposite, so those pointing to negative x
  // get another half turn: (-1, 1) gives 5π/4 + π = 9π/4, the same direction as π/4.
  if (vx < 0.0f) a += kPi;
  return a;
}

bool esDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The side number of a side reference; -1 when the reference names no side.
int numeroDeLado(const std::string& lado) {
  const size_t n = lado.size();
  auto cifras = [&](size_t primera, size_t cuantas) {
    int v = 0;
    for (size_t i = primera; i < primera + cuantas; ++i) {
      if (i >= n || !esDigito(lado[i])) return -1;
      v = v * 10 + (lado[i] - '0');
    }
    return v;
  };
  if (n == 3) return cifras(1, 2);
  if (n == 2) return cifras(1, 1);
  // Long references carry their digits from index 7 on: "P....-V12" gives 12, and whatever follows
  // index 8 is ignored.
  if (n >= 9) return cifras(7, 2);
  if (n == 8) return cifras(7, 1);
  return -1;  // a lone "V" or 4 to 7 characters
}

}  // namespace

// ---------------------------------------------------------------- Placement transforms

void Espacio::DameLadoPoligono(const std::string& nombrePoligono, const std::string& lado, PuntoPlano& inicio,
                               PuntoPlano& fin) {
  // Without a usable side the points are placed on the reference axis, never on
  // values that were not set.
  inicio = {0.0f, 0.0f};
  // With this axis, an absent angle and absent offsets make GiraYTraslada leave the points where
  // they are.
  fin = {1.0f, 0.0f};
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* encontrado = lista->BuscaPorNombre(nombrePoligono);
  auto* p = encontrado == lista ? nullptr : dynamic_cast<Poligono*>(encontrado);
  if (!p) {
    Error::DameInstancia()->Muestra(8, nombrePoligono);
    return;
  }
  if (lado == "V0") return;
  const int n = numeroDeLado(lado);
  const int c = p->DameNumeroVertices();
  if (n < 1 || n > c) return;
  // Side n runs from vertex n to the next, counted from 1, and the last one closes on the first:
  // in a square, V4 goes from index 3 to index 0.
  const int final = n == c ? 0 : n;
  inicio = {static_cast<float>(p->DameX(n - 1)), static_cast<float>(p->DameY(n - 1))};
  fin = {static_cast<float>(p->DameX(final)), static_cast<float>(p->DameY(final))};
}

void Espacio::GiraYTraslada(PuntoPlano inicio, PuntoPlano fin, PuntoPlano ejeInicio, PuntoPlano ejeFin,
                            float angulo, float dx, float dy, int n, PuntoPlano* salida,
                            const PuntoPlano* entrada) {
  if (n <= 0 || !salida || !entrada) return;
  // Reading from a copy lets salida and entrada be the same buffer, as ColocaContorno passes them.
  const std::vector<PuntoPlano> copia(entrada, entrada + n);
  float a;
  // Without an angle, the turn is the one that lays the axis along the side. A given angle
  // replaces the side's direction, it isn't added to it. A positive angle turns clockwise: 90
  // takes (1, 0) to (0, -1).
  if (angulo < -kAnguloMaximo || angulo > kAnguloMaximo)
    a = direccion(fin.x - inicio.x, fin.y - inicio.y) - direccion(ejeFin.x - ejeInicio.x, ejeFin.y - ejeInicio.y);
  else
    a = angulo * kGradosARadianes;
  // An absent offset falls back to the side's start, and a given one replaces that start. The
  // exact comparison needs callers to pass kAusente itself, not a computed value.
  const float tx = dx == kAusente ? inicio.x : dx;
  const float ty = dy == kAusente ? inicio.y : dy;
  const float c = std::cos(a);
  const float s = std::sin(a);
  for (int i = 0; i < n; ++i) {
    const PuntoPlano& q = copia[static_cast<size_t>(i)];
    salida[i] = {c * q.x + s * q.y + tx, -s * q.x + c * q.y + ty};
  }
}

void Espacio::ColocaPuntosEnLado(const std::string& nombrePoligono, const std::string& lado, float angulo,
                                 float dx, float dy, int n, PuntoPlano* salida, const PuntoPlano* entrada) {
  PuntoPlano inicio, fin;
  DameLadoPoligono(nombrePoligono, lado, inicio, fin);
  GiraYTraslada(inicio, fin, {0.0f, 0.0f}, {1.0f, 0.0f}, angulo, dx, dy, n, salida, entrada);
}

void Espacio::ColocaPuntos(PuntoPlano inicio, PuntoPlano fin, float angulo, float dx, float dy, int n,
                           PuntoPlano* salida, const PuntoPlano* entrada) {
  GiraYTraslada(inicio, fin, {0.0f, 0.0f}, {1.0f, 0.0f}, angulo, dx, dy, n, salida, entrada);
}

// ---------------------------------------------------------------- 3D outline

// "FLOOR-SPACE" (and "PLNTA-SPACE", the form the reader turns it into) stand on vertex 1;
// "P....-V" and one or two digits on that vertex; anything else on none.
int Espacio::VerticeOrigen() const {
  if (origen == "FLOOR-SPACE" || origen == "PLNTA-SPACE") return 1;
  if (origen.empty() || origen[0] != 'P') return 0;
  const int n = numeroDeLado(origen);
  // numeroDeLado also reads two- and three-character names, so the length test keeps "P2" from
  // being taken for vertex 2.
  return origen.size() >= 8 && n > 0 ? n : 0;
}

bool Espacio::ColocaContorno() {
  // Default values go on as absent so that the placement can take them from the side; z has no
  // such fallback and counts as 0 above the floor.
  const float a = estadoAzimut == kPorDefecto ? kAusente : azimut;
  const float px = estadoX == kPorDefecto ? kAusente : x;
  const float py = estadoY == kPorDefecto ? kAusente : y;
  const float pz = estadoZ == kPorDefecto ? 0.0f : z;
  const int verticeOrigen = VerticeOrigen();

  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* encontrado = lista->BuscaPorNombre(poligono);
  auto* p = encontrado == lista ? nullptr : dynamic_cast<Poligono*>(encontrado);
  if (!p) return false;
  poligonoActual = p;

  const int n = p->DameNumeroVertices();
  coordenadas->DimensionaPuntos(n);
  if (n <= 0) return false;

  ObjetoBase* planta = DamePlanta();
  Edificio* edificio = DameEdificio();
  const float h = realDe(planta, "Z") + pz;

  // A single point skips all turns and offsets and keeps the polygon's own x and y; just its
  // height is worked out.
  if (n == 1) {
    coordenadas->AsignaPunto(0, static_cast<float>(p->DameX(0)), static_cast<float>(p->DameY(0)), h);
  } else {
    std::vector<PuntoPlano> puntos(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      puntos[static_cast<size_t>(i)] = {static_cast<float>(p->DameX(i)), static_cast<float>(p->DameY(i))};
    PuntoPlano* q = puntos.data();
    if (verticeOrigen > 0) {
      const std::string poligonoPlanta = planta ? planta->DameEtiqueta() : std::string();
      // First onto the floor's outline, then with the floor into the building; the floor's azimuth
      // and offsets must act on points already in its own axes. On a square floor of side 10 from
      // (0, 0), counter-clockwise, vertex 2 and no azimuth or offsets send (3, 0) to (10, 3).
      ColocaPuntosEnLado(poligonoPlanta, "V" + std::to_string(verticeOrigen), a, px, py, n, q, q);
      ColocaPuntos({0.0f, 0.0f}, {1.0f, 0.0f}, realDe(planta, "Azimuth"), realDe(planta, "X"),
                   realDe(planta, "Y"), n, q, q);
    } else {
      ColocaPuntos({0.0f, 0.0f}, {1.0f, 0.0f}, a, px, py, n, q, q);
    }
    const float orientacion = edificio ? edificio->DameAnguloEdificio() : 0.0f;
    // The building turns about the origin, with explicit zero offsets; XRef and YRef are added
    // afterwards so they aren't turned too.
    GiraYTraslada({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, orientacion, 0.0f, 0.0f, n, q, q);
    const float xRef = realDe(edificio, "XRef");
    const float yRef = realDe(edificio, "YRef");
    for (int i = 0; i < n; ++i) coordenadas->AsignaPunto(i, q[i].x + xRef, q[i].y + yRef, h);
  }
  return true;
}

void Espacio::Dibuja3D() {
  // Without a polygon or vertices the scene and the Boolean copy stay untouched.
  if (!ColocaContorno()) return;
  const int n = coordenadas->DameNumeroPuntos();
  ObjetoBase* planta = DamePlanta();
  Edificio* edificio = DameEdificio();
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  const std::string nombrePlanta = planta ? planta->DameNombre() : std::string();
  // The first drawing adds the element to the scene; later ones update it under the same
  // identificador3D.
  if (pendienteEscena) {
    escena->AnadeElemento(*coordenadas, identificador3D, kTipo, nombrePlanta, nombre, nombre, "NULL", this);
    pendienteEscena = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, kTipo, nombrePlanta, nombre, nombre, "NULL");
  }

  // This has to follow ColocaContorno, since the slab generation overlays these copies and needs
  // the placed points.
  coordenadas->PreparaPoligonoBooleano();

  // The switch to the coarse grid happens only from the initial scale, and a single point never
  // causes it.
  if (n < 2 || EscalaBooleana::Dame() != EscalaBooleana::kInicial) return;
  bool lejos = false;
  for (int i = 0; i < n && !lejos; ++i)
    lejos = std::fabs(coordenadas->DameX(i)) > kLimitePlano || std::fabs(coordenadas->DameY(i)) > kLimitePlano;
  if (!lejos) return;
  // The scale changes before the redraw, so the nested Dibuja3D calls stop at the test above
  // instead of starting another round.
  EscalaBooleana::Pon(kEscalaGruesa);
  // Every outline's Boolean copy has to be made again at the coarser grid.
  if (edificio)
    edificio->Dibuja3D();
  else
    Dibuja3D();
}

void Espacio::DibujaEnMapaBits(MapaBits& mapa) {
  auto* planta = dynamic_cast<Planta*>(DamePlanta());
  if (!planta) return;
  int x0 = 0, y0 = 0;
  double escala = 0.0;
  // Only the scale is kept from this call; a floor that can't give it leaves the bitmap undrawn.
  if (int ancho = 0, alto = 0; !planta->DameTamanoMapaBits(ancho, alto, escala)) return;
  planta->DibujaEnMapaBits(mapa, x0, y0, escala);
  // Drawn after the floor and at the same scale, so the outline lies over it in register.
  coordenadas->DibujaEnMapaBits(mapa, 255, x0, y0, escala);
}

// The wall's 3D vertex list from its position: a polygon raised by its tilt or a
// rectangle on a side of its space, carried through the space, floor and building frames.
#include <cctype>
#include <cmath>
#include <vector>

#include "core/Error.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/EscenaEdificio.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kPorDefecto;

constexpr float kPi = 3.141592654f;
// Angles are held in degrees and turned to radians just before a sine or cosine, by this factor.
constexpr float kGradosARadianes = 0.017453292f;
// An azimuth beyond this size, either way, counts as not given, and TransformaPuntos then takes
// the direction of the side instead.
constexpr float kAnguloMaximo = 1e8f;
constexpr float kAusente = Muro::kAusente;
constexpr float kLimiteCoordenadas = 2000.0f;

// One callback shared by the walls, built on first use, so it can be set during start-up whatever
// the order of static objects. It stays empty until PonCalculoHueco gives it a function.
Muro::CalculoHueco& calculoHueco() {
  static Muro::CalculoHueco calculo;
  return calculo;
}

// Direction of a plan vector as the transform measures it: half a turn minus its
// counter-clockwise angle.
float direccion(float vx, float vy) {
  // A vertical vector is handled apart because vy / vx would divide by zero. A vector of no length
  // also ends here and gives three quarters of a turn.
  if (vx == 0.0f) return vy > 0.0f ? kPi / 2.0f : 3.0f * kPi / 2.0f;
  float a = kPi - std::atan(vy / vx);
  // atan cannot tell a vector from its opposite, so those pointing to negative x need the extra
  // half turn. For (1, 0) the result is pi, which TransformaPuntos cancels to a rotation of zero.
  if (vx < 0.0f) a += kPi;
  return a;
}

bool esDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The side number of a vertex name: "V1", "V12", or a location token "ESPCO-V3",
// "ESPCO-V12"; -1 when the name carries no side number.
int numeroDeLado(const std::string& nombreVertice) {
  // The length of the name decides where the digits are: "V12" has 3 characters and is read from
  // index 1, "ESPCO-V3" has 8 and is read from index 7. The letters themselves are not checked,
  // and lengths of 4 to 7 give -1.
  const size_t n = nombreVertice.size();
  auto cifras = [&](size_t primera, size_t cuantas) {
    int v = 0;
    for (size_t i = primera; i < primera + cuantas; ++i) {
      // A character that is not a digit makes the whole number invalid instead of ending it early.
      if (i >= n || !esDigito(nombreVertice[i])) return -1;
      v = v * 10 + (nombreVertice[i] - '0');
    }
    return v;
  };
  if (n == 2) return cifras(1, 1);
  if (n == 3) return cifras(1, 2);
  if (n == 8) return cifras(7, 1);
  if (n >= 9) return cifras(7, 2);
  return -1;
}

// A placement coordinate of the space: not given (state word default) counts as absent,
// as the space places its own outline.
float coordenadaEspacio(ObjetoBase* espacio, const std::string& clave) {
  // With no space the coordinate is a real 0, not an absent one, so no side's start replaces it.
  if (!espacio) return 0.0f;
  int estado = kPorDefecto;
  espacio->DameColor(clave, estado);
  return estado == kPorDefecto ? kAusente : realDe(espacio, clave);
}

// A point of a polygon wall this far from the origin is a wrong coordinate.
bool fueraDeLimites(const Muro::PuntoPlano* q, const std::vector<float>& cotas, int n) {
  // Plan coordinates and heights share the limit, and a value of exactly 2000 is already outside.
  for (int i = 0; i < n; ++i)
    if (std::fabs(q[i].x) >= kLimiteCoordenadas || std::fabs(q[i].y) >= kLimiteCoordenadas ||
        std::fabs(cotas[static_cast<size_t>(i)]) >= kLimiteCoordenadas)
      return true;
  return false;
}

}  // namespace

// Replaces the callback for the whole program; an empty one makes CalculaGeometriaConHuecos stop
// after the wall itself.
void Muro::PonCalculoHueco(CalculoHueco calculo) { calculoHueco() = std::move(calculo); }

ObjetoBase* Muro::DameEspacio() const { return padre; }

ObjetoBase* Muro::DamePlantaDelEspacio() const { return padre ? padre->DamePadre() : nullptr; }

bool Muro::DameLadoPoligono(const std::string& nombrePoligono, const std::string& vertice, PuntoPlano& inicio,
                            PuntoPlano& fin) {
  // The polygon has to exist even for "V0", since it is looked up first. A missing polygon is
  // reported to the user, whereas a side that does not exist just gives false.
  Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(nombrePoligono);
  if (!p) {
    catalogo->Muestra(8, nombrePoligono);
    return false;
  }
  // "V0" means no side: a unit vector along x from the origin, so that an absent azimuth or offset
  // leaves the points where they are.
  if (vertice == "V0") {
    inicio = {0.0f, 0.0f};
    fin = {1.0f, 0.0f};
    return true;
  }
  const int k = numeroDeLado(vertice);
  int n = 0;
  p->DamePropiedad("Numero puntos", n);
  // A side the polygon does not have would read vertices that are not there.
  if (k < 1 || k > n || k > p->DameNumeroVertices()) return false;
  // Sides count from 1 and vertices from 0, and the last side closes the outline: with 4 points,
  // "V4" runs from vertex 3 back to vertex 0.
  const int final = k == n ? 0 : k;
  inicio = {static_cast<float>(p->DameX(k - 1)), static_cast<float>(p->DameY(k - 1))};
  fin = {static_cast<float>(p->DameX(final)), static_cast<float>(p->DameY(final))};
  return true;
}

void Muro::TransformaPuntos(PuntoPlano a, PuntoPlano b, float azimut, float dx, float dy, int n,
                            PuntoPlano* salida, const PuntoPlano* entrada) {
  if (n <= 0 || !salida || !entrada) return;
  // Calcula passes the same array as input and output, so the points are read from a copy.
  const std::vector<PuntoPlano> copia(entrada, entrada + n);
  // A given azimuth turns the points clockwise by that angle; without one, their x axis is laid
  // along the side from a to b. For a side from (2, 3) to (2, 8) the angle is -90 degrees, and the
  // point (1, 0) lands on (2, 4).
  const float g = (azimut >= -kAnguloMaximo && azimut <= kAnguloMaximo) ? azimut * kGradosARadianes
                                                                          : direccion(b.x - a.x, b.y - a.y) - kPi;
  // Each offset falls back to the side's start on its own, so one may be given and the other not.
  // A given offset replaces the start and is not added to it.
  const float tx = dx == kAusente ? a.x : dx;
  const float ty = dy == kAusente ? a.y : dy;
  const float c = std::cos(g);
  const float s = std::sin(g);
  for (int i = 0; i < n; ++i) {
    const PuntoPlano& q = copia[static_cast<size_t>(i)];
    salida[i] = {q.x * c + q.y * s + tx, -q.x * s + q.y * c + ty};
  }
}

bool Muro::ColocaSobreLado(const std::string& nombrePoligono, const std::string& vertice, float azimut, float dx,
                           float dy, int n, PuntoPlano* salida, const PuntoPlano* entrada) {
  PuntoPlano a, b;
  // When the side cannot be found, the output points are left untouched.
  if (!DameLadoPoligono(nombrePoligono, vertice, a, b)) return false;
  TransformaPuntos(a, b, azimut, dx, dy, n, salida, entrada);
  return true;
}

// Builds the points in the wall's or the space's frame, then carries them through space, floor and
// building, in that order. On return h is the length up the slope, not the rise, and W and Az may
// still be kAusente for a wall on a polygon.
bool Muro::Calcula(float& h, float& W, float& Az) {
  viexw = "V1";
  ObjetoBase* espacio = DameEspacio();
  ObjetoBase* planta = DamePlantaDelEspacio();
  Edificio* edificio = planta ? dynamic_cast<Edificio*>(planta->DamePadre()) : nullptr;
  // A wall not linked to a building through its floor uses the existing one, if there is one.
  if (!edificio) edificio = Edificio::DameInstanciaExistente();
  const float zS = realDe(espacio, "Z");
  const float zF = realDe(planta, "Z");
  const float anguloEdificio = edificio ? edificio->DameAnguloEdificio() : 0.0f;

  // The base height adds up floor, space and, if given, the wall's own z. PlanoDePoligono and
  // PlanoDeLado both read it from zfwall, so it must be set before they are called.
  zfwall = zF + zS;
  if (colorZ != kPorDefecto) zfwall += z;

  h = colorAltura != kPorDefecto ? altura : realDe(espacio, "Altura");
  float t = 90.0f;
  if (colorInclinacion != kPorDefecto) {
    t = inclinacion;
    // The slope length that rises by the height; a tilt of (nearly) 0 or 180 has none.
    const float s = std::sin(t * kGradosARadianes);
    // With a height of 3 and a tilt of 30 degrees the slope is 3 / 0.5 = 6 long. Near 0 or 180 the
    // division would blow up, so the height is kept as it is.
    if (t != 0.0f && std::fabs(s) >= 1e-6f) h = h / s;
  }

  W = colorAnchura != kPorDefecto ? anchura : kAusente;
  Az = colorAzimuth != kPorDefecto ? azimuth : kAusente;
  float X = colorX != kPorDefecto ? x : kAusente;
  float Y = colorY != kPorDefecto ? y : kAusente;
  float Zw = colorZ != kPorDefecto ? z : kAusente;

  const bool techo = origen == "TECHO";
  const bool suelo = origen == "SUELO";
  const bool propio = !poligono.empty() && poligono != "Ninguno";
  // A wall without a side to stand on takes missing coordinates and azimuth as 0. Its width has no
  // such default, and PlanoDeLado fails without one.
  const bool coordenadasPropias = colorOrigen == kPorDefecto || origen == "Ninguno";
  if (coordenadasPropias) {
    if (X == kAusente) X = 0.0f;
    if (Y == kAusente) Y = 0.0f;
    if (Zw == kAusente) Zw = 0.0f;
    if (Az == kAusente) Az = 0.0f;
  } else if (!techo && !suelo) {
    const int lado = numeroDeLado(origen);
    // Rebuilds the plain "V3" form from a token such as "ESPCO-V3"; a name without a side number
    // leaves viexw at "V1".
    if (lado >= 0) viexw = "V" + std::to_string(lado);
  }

  // This comes after the slope length was worked out, so a top or floor with no tilt of its own
  // keeps the plain height in h.
  if (colorInclinacion == kPorDefecto) {
    if (techo) t = 0.0f;
    if (suelo) t = 180.0f;
  }
  const float tr = t * kGradosARadianes;
  const float cosT = std::cos(tr);
  const float sinT = std::sin(tr);

  const bool ramaPoligono = techo || suelo || propio;
  std::vector<PuntoPlano> plano;
  std::vector<float> cotas;
  const std::string poligonoEspacio = textoDe(espacio, "Poligono");

  if (ramaPoligono) {
    // The wall's own polygon wins over the space's outline, even for a top or floor. The space's
    // height is added for a top with no z of its own.
    if (!PlanoDePoligono(propio ? poligono : poligonoEspacio, suelo, techo && Zw == kAusente, h, cosT, sinT, plano,
                         cotas))
      return false;
  } else if (!PlanoDeLado(poligonoEspacio, coordenadasPropias, X, Y, h, cosT, sinT, W, Az, plano, cotas)) {
    return false;
  }

  const int n = static_cast<int>(plano.size());
  PuntoPlano* q = plano.data();
  // The polygon and side names used for the placing are kept in members, not in locals, so they
  // outlast this call.
  polyz = poligonoEspacio;
  polyf = textoDe(planta, "Poligono");
  viz = textoDe(espacio, "Origen");
  if (viz.empty() || viz == "Ninguno") viz = "V0";

  // Only an own polygon needs this step: the space's outline and the rectangle of PlanoDeLado are
  // already in the space's frame. The half turn makes the polygon's x axis run the same way as
  // that rectangle's base, to -x for an azimuth of 0.
  if (propio && ramaPoligono) {
    if (!ColocaSobreLado(polyz, viexw, Az + 180.0f, X, Y, n, q, q)) return false;
  }
  // Places the space on its floor. Without an azimuth or coordinates of its own, the space follows
  // the side of the floor's polygon named by its origin.
  if (!ColocaSobreLado(polyf, viz, realDe(espacio, "Azimuth", kAusente), coordenadaEspacio(espacio, "X"),
                       coordenadaEspacio(espacio, "Y"), n, q, q))
    return false;
  TransformaPuntos({0.0f, 0.0f}, {1.0f, 0.0f}, realDe(planta, "Azimuth"), realDe(planta, "X"), realDe(planta, "Y"),
                   n, q, q);
  // The building's angle turns about the origin, and the reference offset is added afterwards, so
  // XRef and YRef are not turned with it.
  TransformaPuntos({0.0f, 0.0f}, {1.0f, 0.0f}, anguloEdificio, 0.0f, 0.0f, n, q, q);

  const float xRef = realDe(edificio, "XRef");
  const float yRef = realDe(edificio, "YRef");
  const bool invertido = suelo && poligono == "Ninguno";
  coordenadas->DimensionaPuntos(n);
  for (int i = 0; i < n; ++i) {
    // Reverses the order but keeps the first point, so that the floor faces down: 4 points are
    // taken as 0, 3, 2, 1. Heights use the same index, which keeps each with its own point.
    const int j = invertido ? (n - i) % n : i;
    coordenadas->AsignaPunto(i, q[j].x + xRef, q[j].y + yRef, cotas[static_cast<size_t>(j)]);
  }

  // The points tested do not include XRef and YRef, so a large reference offset does not raise the
  // message. Failing here skips the scene, which keeps what it was showing.
  if (ramaPoligono && fueraDeLimites(q, cotas, n)) {
    mensajes::muestra("Coordenadas erróneas", "Error", mensajes::Icono::Informacion, mensajes::Botones::Ok);
    return false;
  }

  MuestraEnEscena(planta, espacio);
  return true;
}

// A wall on a polygon (its own, or the space's for a top or floor): the polygon's points,
// tilted by the wall's slope; a top without its own height stands at the space's height.
bool Muro::PlanoDePoligono(const std::string& nombrePoligono, bool suelo, bool sobreLaAltura, float h, float cosT,
                           float sinT, std::vector<PuntoPlano>& plano, std::vector<float>& cotas) {
  Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(nombrePoligono);
  if (!p) {
    catalogo->Muestra(8, nombrePoligono);
    return false;
  }
  int n = 0;
  p->DamePropiedad("Numero puntos", n);
  // The declared number of points may exceed the vertices held; the smaller count avoids reading
  // past them.
  if (n > p->DameNumeroVertices()) n = p->DameNumeroVertices();
  if (n <= 0) return false;
  // A polygon has no base side, so its reference line starts at the first vertex and runs one unit
  // along x.
  origenBase = {static_cast<float>(p->DameX(0)), static_cast<float>(p->DameY(0))};
  direccionBase = {1.0f, 0.0f};
  longi = 1.0f;
  for (int i = 0; i < n; ++i) {
    const float px = static_cast<float>(p->DameX(i));
    const float py = static_cast<float>(p->DameY(i));
    // The polygon's y is measured up the slope: the cosine gives its share in plan and the sine
    // its rise. A floor keeps y as drawn, since the cosine of 180 degrees would mirror it.
    plano.push_back({px, suelo ? py : py * cosT});
    cotas.push_back(sobreLaAltura ? zfwall + h + py * sinT : zfwall + py * sinT);
  }
  return true;
}

// A wall on a side of the space's outline (or at its own coordinates): the rectangle of
// its width along the azimuth, and its height up the slope.
bool Muro::PlanoDeLado(const std::string& poligonoEspacio, bool coordenadasPropias, float X, float Y, float h,
                       float cosT, float sinT, float& W, float& Az, std::vector<PuntoPlano>& plano,
                       std::vector<float>& cotas) {
  PuntoPlano O{0.0f, 0.0f};
  if (!coordenadasPropias) {
    PuntoPlano E;
    // Here the side comes from the origin token itself and is taken from the space's outline.
    if (!DameLadoPoligono(poligonoEspacio, origen, O, E)) return false;
    const float dx = E.x - O.x;
    const float dy = E.y - O.y;
    // The azimuth is that of the outward normal when the outline runs counterclockwise: a side
    // from (0, 0) to (5, 0) gives 180, and one from (0, 0) to (0, 5) gives 90.
    if (Az == kAusente) {
      if (dy == 0.0f) {
        Az = dx < 0.0f ? 0.0f : 180.0f;
      } else {
        Az = std::atan(dx / dy) * 180.0f / kPi + 90.0f;
        if (dy < 0.0f) Az += 180.0f;
      }
      // A side running straight down gets -90 instead of the equivalent 270.
      if (std::fabs(dx) < 0.001f && dy < 0.0f) Az = -90.0f;
    }
    if (W == kAusente) W = std::sqrt(dx * dx + dy * dy);
  }
  // Coordinates given for the wall replace the side's start and are measured in the space's frame.
  if (X != kAusente) O.x = X;
  if (Y != kAusente) O.y = Y;
  if (W == kAusente) return false;
  origenBase = O;
  // Turns the azimuth back into the counterclockwise angle of the base: 180 gives a base along +x.
  const float b = (180.0f - Az) * kGradosARadianes;
  const PuntoPlano E{O.x + W * std::cos(b), O.y + W * std::sin(b)};
  direccionBase = {E.x - O.x, E.y - O.y};
  longi = std::sqrt(direccionBase.x * direccionBase.x + direccionBase.y * direccionBase.y);
  if (longi == 0.0f) return false;
  // Scales the base vector, turned to the left, to the plan length of the slope. With h 6, tilt 30
  // and width 5, k is about 1.04, so the top edge moves 5.2 across and rises 3.
  const float k = h * cosT / longi;
  const PuntoPlano desplazamiento{-direccionBase.y * k, direccionBase.x * k};
  const float alto = zfwall + h * sinT;
  // Base first, then the top edge backwards, so the four points go round the rectangle; the
  // heights must follow the same order.
  plano = {O, E, {E.x + desplazamiento.x, E.y + desplazamiento.y}, {O.x + desplazamiento.x, O.y + desplazamiento.y}};
  cotas = {zfwall, zfwall, alto, alto};
  return true;
}

// The wall enters the building's scene the first time, and is updated there after.
void Muro::MuestraEnEscena(const ObjetoBase* planta, const ObjetoBase* espacio) {
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  const std::string nombrePlanta = planta ? planta->DameNombre() : std::string();
  const std::string nombreEspacio = espacio ? espacio->DameNombre() : std::string();
  // The scene is handed the wall's pointer when the wall is added, not on later updates.
  if (crear) {
    escena->AnadeElemento(*coordenadas, identificador3D, tipo, nombrePlanta, nombreEspacio, nombre, "NULL", this);
    crear = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, tipo, nombrePlanta, nombreEspacio, nombre, "NULL");
  }
}

// Success or failure is not passed on, and the three measures are dropped.
void Muro::CalculaGeometria() {
  float h, w, az;
  Calcula(h, w, az);
}

void Muro::RecalculaGeometria() {
  float h, w, az;
  // A failed calculation leaves the stored measures as they were.
  if (!Calcula(h, w, az)) return;
  if (Version::DameInstancia()->DameVersion() != Version::CapacidadesAdicionales) return;
  // Keeps the slope length, not the vertical height, and the width and azimuth after any defaults
  // taken from the side.
  alturaCA = h;
  anchuraCA = w;
  azimuthCA = az;
}

void Muro::CalculaGeometriaConHuecos() {
  // The wall goes first, so that each opening is computed after the wall's placing has been
  // brought up to date.
  CalculaGeometria();
  const CalculoHueco& calculo = calculoHueco();
  if (!calculo) return;
  for (ObjetoBase* hueco : hijos) calculo(*hueco);
}

// Takes out the scene's element only; the wall keeps its coordinates and data.
void Muro::Borra3D() { EscenaEdificio::DameInstancia()->EliminaElemento(identificador3D); }

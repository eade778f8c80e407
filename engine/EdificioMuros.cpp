// Readers of the walls, roofs, Trombe walls and cool panels of a space, and of the
// windows of a wall with their shading devices.
//
// Ground-contact walls, Trombe walls and cool panels are placed and registered here, but
// their elements are not part of the engine yet: such a wall stops the run with a
// message that names what is missing, never with a building that silently lacks it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CoolPanel.h"
#include "engine/Domain.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/Muro1D.h"
#include "engine/MuroTrombe.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"
#include "engine/Underground.h"
#include "engine/Ventana.h"
#include "platform/BuscaFichero.h"

namespace motor {

namespace {

// Turns the walls and windows of the building description into faces, numbered surfaces and
// elements. LeeCerramiento runs the steps in order and hands a LecturaMuro from one to the next,
// while the wall's frame (base, direction, length, tilt and base height) stays in members that the
// window and shading code reads. Windows are read in the middle of their wall, because its net
// area depends on theirs, so they take surface numbers before it does. creaCarasMuro leaves its
// result in four face members that the next call overwrites, so faces to be kept must go to
// GuardaCara first.
constexpr float kGrado = 0.017453292f;
constexpr float N = Edificio::kNoDado;

// Indexed by the wall type, 0 to 5, so the order is fixed. VentanasMuro relies on the first three
// entries in the same way.
const char* const kClaveMuro[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL", "TROMBE-WALL",
                                  "COOL-PANEL"};

enum Variante { kGenerico, kTrombe, kPanel };

Global2& global() { return *Global2::DameInstancia(); }
// Code after a check goes on to use the tested value, for instance as an array index, so it relies
// on a failed check not returning.
void comprueba(bool ok, const std::string& mensaje) { global().Comprobar(ok, mensaje); }
bool dado(float v) { return v != N; }

// A number of the object: false when the key is absent or its value is no number.
bool leeNumero(const LeerBDL& l, std::string_view clave, float& valor) {
  // Starting from NaN exposes a read that reports success without storing a number. On failure
  // valor keeps what it had, so callers set their default before the call.
  float v = std::numeric_limits<float>::quiet_NaN();
  if (l.LeeReal(clave, v) != 0 || std::isnan(v)) return false;
  valor = v;
  return true;
}

// A closing quote is removed only if there was an opening one. A text that is a single quote
// becomes empty.
void quitaComillas(std::string& t) {
  if (!t.empty() && t.front() == '"') {
    t.erase(0, 1);
    if (!t.empty() && t.back() == '"') t.pop_back();
  }
}

std::string mal(const std::string& nombre, const std::string& siguiente) {
  return "El cerramiento " + nombre + texto1252::desdeUtf8(" está mal definido. No se encuentra la zona ") + siguiente;
}

}  // namespace

// ---- Shared steps ----

std::string Edificio::leeFicheroBulb(const LeerBDL& objeto, const char* clave) const {
  std::string fichero = "default.bulb";
  // The quotes must go before the name check below, which has to see the name exactly as it is
  // returned.
  if (objeto.LeeCadena(clave, fichero) == 0) quitaComillas(fichero);
  // The file is opened in the library folder: its name must stay inside it.
  if (!buscafichero::nombreSeguro(fichero))
    comprueba(false, std::string(clave) + texto1252::desdeUtf8(": nombre de fichero no válido: ") + fichero +
                         " (debe quedar dentro de la carpeta de la biblioteca)");
  return fichero;
}

// The building owns the record. The list holds pointers, so the address returned here stays valid
// when the list grows.
Edificio::PropiedadesRadiantes* Edificio::nuevasPropiedades(int puntos, std::string tra, std::string ref, float t,
                                                             float r) {
  auto p = std::make_unique<PropiedadesRadiantes>();
  p->puntos = puntos;
  p->ficheroTransmitancia = std::move(tra);
  p->ficheroReflectancia = std::move(ref);
  p->transmitancia = t;
  p->reflectancia = r;
  propiedades.push_back(std::move(p));
  return propiedades.back().get();
}

// Keyed by the address of the face: several faces can share one record, and a second call for the
// same face replaces the first.
void Edificio::adjunta(const PoliArea* cara, const PropiedadesRadiantes* p) { propiedadesCara[cara] = p; }

const Edificio::PropiedadesRadiantes* Edificio::DamePropiedades(const PoliArea* cara) const {
  auto it = propiedadesCara.find(cara);
  return it == propiedadesCara.end() ? nullptr : it->second;
}

// Space to floor coordinates, in place. A space with espacioSinPlanta is laid directly on the
// floor's reference line; any other goes on the side of the floor polygon that starts at
// verticeUbicacion.
void Edificio::colocaEnPlanta(int n, Punto* p) const {
  if (espacioSinPlanta)
    ColocaSobreReferencia(origenReferenciaPlanta, finReferenciaPlanta, azimutEspacio, xEspacio, yEspacio, n, p, p);
  else
    ColocaSobreLado(poligonoPlanta, verticeUbicacion, azimutEspacio, xEspacio, yEspacio, n, p, p);
}

// Expects points that colocaEnPlanta has already moved. The first step is skipped for
// espacioSinPlanta because that space was already laid on the floor's reference line, and
// repeating it would apply the line twice.
void Edificio::colocaEnEdificio(int n, Punto* p) const {
  if (!espacioSinPlanta)
    ColocaSobreReferencia(origenReferenciaPlanta, finReferenciaPlanta, azimutPlanta, xPlanta, yPlanta, n, p, p);
  TransformaPuntos(origenReferenciaEdificio, finReferenciaEdificio, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                   azimutEdificio, xRef, yRef, n, p, p);
}

void Edificio::creaCarasMuro(std::vector<Punto> puntos, std::string_view ubicacion, bool propio, float acimut,
                             float x, float y) {
  // puntos is a private copy that moves through the coordinate systems step by step, so the order
  // matters: the space faces are taken before the floor and building placements, the building
  // faces after them.
  const int n = int(puntos.size());
  // A wall's own polygon is laid on the space polygon's side, turned by its azimuth.
  if (propio) ColocaSobreLado(poligonoEspacio, verticeMuro, acimut + 180.0f, x, y, n, puntos.data(), puntos.data());
  CreaCaras(ubicacion, n, puntos.data(), caraAEspacio, caraBEspacio);
  colocaEnPlanta(n, puntos.data());
  colocaEnEdificio(n, puntos.data());
  CreaCaras(ubicacion, n, puntos.data(), caraAEdificio, caraBEdificio);
}

// Converts a position on the wall, u along the base and v up the slope, to space coordinates; in
// polygon mode the result is still in the polygon's own frame, and creaCarasMuro lays it on its
// side. For a base from (0,0) to (4,0), tilt 60 degrees, base height 3, u = 1 and v = 2, the point
// is (1, 1, 4.73).
Punto Edificio::puntoMarco(float u, float v, int modo) const {
  const float t = inclinacionMuro;
  if (modo == kModoPoligono)
    return {u + v1PoligonoMuro.x, std::cos(t) * (v + v1PoligonoMuro.y),
            cotaBaseMuro + std::sin(t) * (v + v1PoligonoMuro.y)};
  const float L = longitudMuro, dx = direccionMuro.x, dy = direccionMuro.y;
  return {p1Muro.x + (u / L) * dx + std::cos(t) * (v / L) * -dy, p1Muro.y + (u / L) * dy + std::cos(t) * (v / L) * dx,
          cotaBaseMuro + std::sin(t) * v};
}

void Edificio::anadeSuelo(int espacio, const std::string& nombre) {
  int& n = numeroSuelosEspacio[size_t(espacio)];
  // The list of each space has a fixed size, so the limit is tested before the name is written and
  // the count raised.
  comprueba(n < kMaxSuelos, "El espacio " + nombresEspacio[size_t(espacio)] + " tiene más de " +
                                std::to_string(kMaxSuelos) + texto1252::desdeUtf8(" elementos de suelo"));
  suelosEspacio[size_t(espacio)][size_t(n++)] = nombre;
}

// contador is both the next free slot and the number of slots used. It belongs to the caller and
// advances only after the capacity check.
void Edificio::registra(Recinto& recinto, int& contador, PoliArea* cara) {
  comprueba(contador < recinto.NumeroSuperficies(),
            texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies en el recinto"));
  recinto.PonSuperficie(contador++, cara);
}

// ---- Walls ----

// One wall as it is read: what each step of LeeCerramiento leaves for the next.
struct Edificio::LecturaMuro {
  int tipo = 0;
  std::string nombre;
  // espacio counts from 0, and codigoPropio is -1 - espacio: the third space has index 2 and code
  // -3. Negative codes therefore stand for spaces and leave 0 and above for surface numbers.
  int espacio = 0, codigoPropio = 0;
  Variante variante = kGenerico;
  const LeerBDL* m = nullptr;  // the object's reader while it is kept
  std::string lugarMuro;
  // N marks a key that was not given, which later steps must tell apart from a given 0. The tilt
  // starts at 90, a vertical wall, and SituaMuro needs hayInclinacion to know whether that 90 was
  // declared.
  float z0 = 0.0f, t = 90.0f, ancho = N, acimut = N, x = N, y = N, zw = N;
  bool hayInclinacion = false, hayAncho = false, hayUbicacion = false, hayPoligono = false;
  int modo = kModoLado;
  bool volteado = false, suelo = false, arriba = false, abajo = false, rectangulo = false;
  PropiedadesRadiantes* propias = nullptr;
  std::vector<Punto> puntos;
  // Plain pointers to faces already handed to GuardaCara. They are kept here because reading the
  // windows overwrites the caraA and caraB members.
  PoliArea *aEdificio = nullptr, *bEdificio = nullptr, *aEspacio = nullptr, *bEspacio = nullptr;
  float area = 0.0f, perimetroElemento = 0.0f;
  std::vector<int> codigos;
};

void Edificio::LeeCerramiento(int tipo, const std::string& nombre) {
  // Must come first, since the type indexes the table of keywords.
  comprueba(tipo >= 0 && tipo <= 5, "Tipo de cerramiento desconocido: " + std::to_string(tipo));
  LecturaMuro l;
  l.tipo = tipo;
  l.nombre = nombre;
  // espacioActual counts from 1, while the tables by space count from 0.
  l.espacio = espacioActual - 1;
  l.codigoPropio = -1 - l.espacio;
  l.variante = tipo == 4 ? kTrombe : tipo == 5 ? kPanel : kGenerico;
  LeeClavesMuro(l);            // 1. to 3.
  SituaMuro(l);                // 4.
  PropiedadesCaraInterior(l);  // 5.
  GeometriaMuro(l);            // 6.
  DominioZonalMuro(l);
  CarasMuro(l);
  VentanasMuro(l);      // 7.
  RegistraMuro(l);      // 8.
  CreaElementoMuro(l);  // 9.
  lectorMuro.reset();
  lectorPoligonoMuro.reset();
}

// 1. The object, 2. its keys, 3. its location mode.
void Edificio::LeeClavesMuro(LecturaMuro& l) {
  const int tipo = l.tipo;
  const std::string& nombre = l.nombre;
  const int espacio = l.espacio;
  const Variante variante = l.variante;
  float &z0 = l.z0, &t = l.t, &ancho = l.ancho, &acimut = l.acimut, &x = l.x, &y = l.y, &zw = l.zw;
  bool &hayInclinacion = l.hayInclinacion, &hayAncho = l.hayAncho, &hayUbicacion = l.hayUbicacion,
       &hayPoligono = l.hayPoligono;
  int& modo = l.modo;
  lectorMuro = std::make_unique<LeerBDL>(bdl, kClaveMuro[tipo], nombre);
  comprueba(lectorMuro->DameTexto() != nullptr, "No se encuentra: " + nombre);
  const LeerBDL& m = *lectorMuro;
  l.m = &m;
  l.lugarMuro = m.Lugar(0);  // the reader may be replaced before the windows are checked

  // 2. Keys.
  float zPropia = 0.0f;
  const bool hayZ = leeNumero(m, "Z ", zPropia);
  // The object's Z is read twice. Here an absent one simply adds nothing to the height, while zw
  // below keeps the difference between absent and given, which GeometriaMuro needs for roofs.
  z0 = cotaPlanta + cotaEspacio + (hayZ ? zPropia : 0.0f);
  cotaBaseMuro = z0;
  alturaMuro = alturaEspacio;
  leeNumero(m, "HEIGHT ", alturaMuro);
  hayInclinacion = leeNumero(m, "TILT ", t);
  hayAncho = leeNumero(m, "WIDTH ", ancho);
  leeNumero(m, "AZIMUTH ", acimut);
  leeNumero(m, "X ", x);
  leeNumero(m, "Y ", y);
  leeNumero(m, "Z ", zw);
  std::string ubicacion;
  hayUbicacion = m.LeeCadena("LOCATION", ubicacion) == 0;
  poligonoMuro.clear();
  hayPoligono = m.LeeCadena("POLYGON =", poligonoMuro) == 0;
  // Defaults to the wall's own space, so the search for the neighbour in SituaMuro also succeeds
  // for walls that name none.
  siguienteMuro = nombresEspacio[size_t(espacio)];
  if (variante != kTrombe) {
    std::string siguiente;
    if (m.LeeCadena("NEXT-TO", siguiente) == 0) {
      Global2::NormalizarNombre(siguiente);
      siguienteMuro = siguiente;
    }
  }

  // 3. Location mode.
  verticeMuro = "V1";
  modo = kModoLado;
  if (!hayUbicacion) {
    ubicacionMuro = "none";
    modo = kModoCoordenadas;
    // Without a location there is no side to take these values from, so the missing ones become 0
    // and the given ones are kept.
    for (float* v : {&x, &y, &zw, &acimut})
      if (!dado(*v)) *v = 0.0f;
  } else {
    ubicacionMuro = ubicacion;
    if (!ubicacion.empty() && ubicacion[0] == 'S') {
      verticeMuro = "V";
      // Takes up to two characters after the seventh: SPACE-V3 gives V3 and SPACE-V12 gives V12.
      // TOP and BOTTOM keep V1.
      for (size_t c = 7; c < 9 && c < ubicacion.size(); ++c) verticeMuro += ubicacion[c];
    }
  }
  if (hayPoligono) {
    lectorPoligonoMuro = std::make_unique<LeerBDL>(bdl, "POLYGON", poligonoMuro);
    comprueba(lectorPoligonoMuro->DameTexto() != nullptr, "No se encuentra: " + poligonoMuro);
    // A polygon of its own overrides the mode chosen from the location, but verticeMuro still
    // tells which side of the space polygon it is laid on.
    modo = kModoPoligono;
  } else {
    lectorPoligonoMuro.reset();
  }
  if (variante == kGenerico && !hayAncho && !hayUbicacion && !hayPoligono)
    comprueba(false, "El elemento " + nombre + texto1252::desdeUtf8(" no está bien definido geométricamente"));
}

// 4. Top, bottom or side.
void Edificio::SituaMuro(LecturaMuro& l) {
  const int tipo = l.tipo;
  const std::string& nombre = l.nombre;
  const int espacio = l.espacio;
  const Variante variante = l.variante;
  float& t = l.t;
  const bool hayInclinacion = l.hayInclinacion;
  const float zw = l.zw;
  bool &volteado = l.volteado, &suelo = l.suelo, &arriba = l.arriba, &abajo = l.abajo;
  arriba = ubicacionMuro == "TOP";
  abajo = ubicacionMuro == "BOTTOM";
  // Besides finding the neighbour, this checks that it exists; the floor branch of a generic wall
  // calls it only for that check.
  auto buscaSiguiente = [&]() {
    const int k = BuscaEspacio(siguienteMuro);
    comprueba(k >= 0, mal(nombre, siguienteMuro));
    return k;
  };
  if (variante == kGenerico) {
    // A downward-facing slab raised above the floor is treated as a ceiling: its tilt becomes 0,
    // and volteado makes CarasMuro exchange the faces so that they keep their sense.
    if (t > 150.0f && t < 210.0f && zw > 0.0f) {
      t = 0.0f;
      volteado = true;
    }
    // TOP wins over the tilt, and a declared tilt is kept. The limits are exclusive: 45 counts as
    // a roof, while 60 and 150 count as sides.
    if (arriba || t < 60.0f || t > 300.0f) {
      if (!hayInclinacion) t = 0.0f;
      const int k = buscaSiguiente();
      techoEspacio[size_t(espacio)] = nombre;
      // An interior ceiling is also a floor element of the space on its other side.
      if (tipo == 2) anadeSuelo(k, nombre);
    } else if (abajo || (t > 150.0f && t < 210.0f)) {
      if (!hayInclinacion) t = 180.0f;
      buscaSiguiente();
      anadeSuelo(espacio, nombre);
      suelo = true;
    }
  } else if (variante == kTrombe) {
    if (abajo || (t > 150.0f && t < 210.0f)) {
      if (!hayInclinacion) t = 180.0f;
      anadeSuelo(espacio, nombre);
      suelo = true;
    } else if (arriba || t < 60.0f || t > 300.0f) {
      if (!hayInclinacion) t = 0.0f;
      techoEspacio[size_t(espacio)] = nombre;
    }
    // Nothing more is read from the object.
    lectorMuro.reset();
  } else {
    // Panels count as horizontal only at exactly 0 or 180 degrees. Each horizontal panel is
    // entered twice, as the ceiling of the space below and as a floor element of the one above.
    if (arriba || t == 0.0f) {
      if (!hayInclinacion) t = 0.0f;
      const int k = buscaSiguiente();
      techoEspacio[size_t(espacio)] = nombre;
      anadeSuelo(k, nombre);
    } else if (abajo || t == 180.0f) {
      if (!hayInclinacion) t = 180.0f;
      const int k = buscaSiguiente();
      anadeSuelo(espacio, nombre);
      techoEspacio[size_t(k)] = nombre;
    }
  }
  // Converted last, once the branches above have settled the tilt. Everything after this step uses
  // the radians.
  inclinacionMuro = t * kGrado;
}

// 5. Inner-face properties.
void Edificio::PropiedadesCaraInterior(LecturaMuro& l) {
  const Variante variante = l.variante;
  PropiedadesRadiantes*& propias = l.propias;
  if (variante == kGenerico) {
    const LeerBDL& m = *l.m;
    float ref = 0.6f, tra = 0.0f, valor = 0.0f;
    // The first source that applies wins: visible reflectance for daylighting, then solar
    // absorptance, then the REF, TRA and ABS keys. In the last case the three shares add up to 1,
    // so ABS replaces REF: ABS 0.3 with TRA 0.1 gives a reflectance of 0.6.
    if (iluminacionNatural) {
      leeNumero(m, " INSIDE-VIS-REFL", ref);
    } else if (leeNumero(m, " INSIDE-SOL-ABS", valor)) {
      ref = 1.0f - valor;
    } else {
      leeNumero(m, " REF", ref);
      leeNumero(m, " TRA", tra);
      if (leeNumero(m, " ABS", valor)) ref = 1.0f - valor - tra;
    }
    int puntos = 1;
    m.LeeEntero("RADIANT-POINTS", puntos);
    // Only generic walls get a record; for the other variants propias stays null and CarasMuro
    // attaches nothing.
    propias = nuevasPropiedades(puntos, leeFicheroBulb(m, "BULB-TRA"), leeFicheroBulb(m, "BULB-REF"), tra, ref);
  }
}

// 6. Geometry, in space coordinates.
void Edificio::GeometriaMuro(LecturaMuro& l) {
  const std::string& nombre = l.nombre;
  const float z0 = l.z0;
  float &ancho = l.ancho, &acimut = l.acimut;
  const float x = l.x, y = l.y, zw = l.zw;
  const int modo = l.modo;
  const bool arriba = l.arriba, abajo = l.abajo;
  bool& rectangulo = l.rectangulo;
  std::vector<Punto>& puntos = l.puntos;
  const float H = alturaMuro;
  // Side walls without a polygon are built from a base line and a height. TOP, BOTTOM and walls
  // with their own polygon take an outline instead.
  rectangulo = !arriba && !abajo && modo != kModoPoligono;
  if (rectangulo) {
    Punto p1, p2;
    if (modo == kModoLado) {
      std::vector<float> a, b;
      comprueba(lectorPoligonoEspacio && lectorPoligonoEspacio->LeeLado(verticeMuro, 2, a, b) == 0,
                "El elemento " + nombre + texto1252::desdeUtf8(" no está bien definido geométricamente: el polígono ") +
                    poligonoEspacio + texto1252::desdeUtf8(" no tiene el vértice ") + verticeMuro);
      p1 = {a[0], a[1], 0.0f};
      p2 = {b[0], b[1], 0.0f};
      // The azimuth derived here is 180 degrees minus the direction of the side, the inverse of
      // the formula that places p2 below. A side along (1,1) gives 45 + 90 = 135, and (1,-1) gives
      // -45 + 90 + 180 = 225.
      if (!dado(acimut)) {
        const float dx = p2.x - p1.x, dy = p2.y - p1.y;
        if (dy == 0.0f) {
          acimut = dx < 0.0f ? 0.0f : 180.0f;
        } else {
          acimut = std::atan(dx / dy) / kGrado + 90.0f;
          if (dx != 0.0f && dy < 0.0f) acimut += 180.0f;
        }
        // A side pointing straight down the y axis, within a millimetre, is set apart because the
        // arctangent alone would give the azimuth of the opposite direction.
        if (std::fabs(dx) < 0.001f && dy < 0.0f) acimut = -90.0f;
        if (!dado(ancho)) ancho = std::sqrt(dx * dx + dy * dy);
      }
    }
    if (dado(x)) p1.x = x;
    if (dado(y)) p1.y = y;
    if (dado(ancho)) {
      // The far end is rebuilt from p1, so a base moved by X or Y keeps its direction and width.
      const float a = (180.0f - acimut) * kGrado;
      p2 = {p1.x + ancho * std::cos(a), p1.y + ancho * std::sin(a), 0.0f};
    }
    const Punto d{p2.x - p1.x, p2.y - p1.y, 0.0f};
    const float L = std::sqrt(d.x * d.x + d.y * d.y);
    // Guards the divisions by the base length here and in puntoMarco.
    comprueba(L > 0.0f, "El elemento " + nombre + texto1252::desdeUtf8(" no está bien definido geométricamente"));
    // c scales the base vector, turned a quarter to the left, to the horizontal reach of the
    // slope; s is the rise. The corners run along the base and back along the top: a base from
    // (0,0) to (4,0), height 3 and tilt 90 gives (0,0), (4,0) at z0, then (4,0), (0,0) at z0 + 3.
    const float c = std::cos(inclinacionMuro) * H / L, s = std::sin(inclinacionMuro) * H;
    puntos = {{p1.x, p1.y, z0}, {p2.x, p2.y, z0}, {p2.x - c * d.y, p2.y + c * d.x, z0 + s},
              {p1.x - c * d.y, p1.y + c * d.x, z0 + s}};
    p1Muro = p1;
    p2Muro = p2;
    direccionMuro = d;
    longitudMuro = L;
  } else {
    const LeerBDL* pol = modo == kModoPoligono ? lectorPoligonoMuro.get() : lectorPoligonoEspacio.get();
    const std::string& nombrePoligono = modo == kModoPoligono ? poligonoMuro : poligonoEspacio;
    // A missing reader counts as zero vertices, so it fails the same check as a polygon with fewer
    // than three.
    const int n = pol ? pol->CuentaVertices() : 0;
    comprueba(n >= 3, "Poligono mal definido: " + nombrePoligono);
    std::vector<std::array<float, 2>> v;
    pol->LeeVertices2D(v, n);
    const float st = std::sin(inclinacionMuro), ct = std::cos(inclinacionMuro);
    // A TOP element without its own Z is lifted by the wall height; a given Z is already part of
    // z0. With z0 = 0 and height 3 the outline lies at 3.
    const float encima = arriba && !dado(zw) ? H : 0.0f;
    for (const auto& q : v) {
      // A floor keeps its plan y as it is. Scaling by the cosine, -1 at 180 degrees, would mirror
      // the outline.
      if (abajo)
        puntos.push_back({q[0], q[1], z0 + st * q[1]});
      else
        puntos.push_back({q[0], ct * q[1], z0 + st * q[1] + encima});
    }
    // The frame for windows on an outline: its first vertex as origin and a unit x direction, so
    // that dividing by the length in puntoMarco changes nothing.
    p1Muro = {v[0][0], v[0][1], 0.0f};
    p2Muro = {v[0][0] + 1.0f, v[0][1], 0.0f};
    direccionMuro = {1.0f, 0.0f, 0.0f};
    longitudMuro = 1.0f;
    v1PoligonoMuro = p1Muro;
    // Windows of a roof on top of the space lie in the roof's plane.
    cotaBaseMuro = z0 + encima;
  }
}

// The zonal domain: inlet and outlet on their walls, the plan size from the space's
// top or bottom outline.
void Edificio::DominioZonalMuro(LecturaMuro& l) {
  const std::string& nombre = l.nombre;
  const int espacio = l.espacio;
  const float acimut = l.acimut, x = l.x, y = l.y;
  const int modo = l.modo;
  const bool arriba = l.arriba, abajo = l.abajo, rectangulo = l.rectangulo;
  const std::vector<Punto>& puntos = l.puntos;
  Domain* dominio = dominiosEspacio[size_t(espacio)].get();
  if (dominio) {
    // A copy, because CarasMuro still needs the points in space coordinates. Rectangular walls
    // leave it unplaced: their inlet and outlet points come from the wall members instead.
    std::vector<Punto> enPlanta = puntos;
    if (!rectangulo) {
      if (modo == kModoPoligono)
        ColocaSobreLado(poligonoEspacio, verticeMuro, acimut + 180.0f, x, y, int(enPlanta.size()), enPlanta.data(),
                        enPlanta.data());
      colocaEnPlanta(int(enPlanta.size()), enPlanta.data());
      // Runs for a top and for a bottom alike, so if a space has both, the one read later sets the
      // size.
      if (arriba || abajo) DimensionaDominio(*dominio, enPlanta.data(), int(enPlanta.size()));
    }
    const std::string_view lugar = ubicacionMuro;
    // Tested separately from the outlet, since one wall may hold both.
    if (nombre == dominio->paredEntrada) {
      if (rectangulo)
        PuntoEntradaRectangulo(*dominio);
      else
        PuntoEntradaPoligono(*dominio, lugar, enPlanta.data());
    }
    if (nombre == dominio->paredSalida) {
      if (rectangulo)
        PuntoSalidaRectangulo(*dominio);
      else
        PuntoSalidaPoligono(*dominio, lugar, enPlanta.data());
    }
  }
}

// Faces in both coordinate systems; a flipped wall exchanges its two faces.
void Edificio::CarasMuro(LecturaMuro& l) {
  const float acimut = l.acimut, x = l.x, y = l.y;
  const int modo = l.modo;
  PoliArea *&aEdificio = l.aEdificio, *&bEdificio = l.bEdificio, *&aEspacio = l.aEspacio, *&bEspacio = l.bEspacio;
  const std::vector<Punto>& puntos = l.puntos;
  const bool volteado = l.volteado;
  PropiedadesRadiantes* propias = l.propias;
  creaCarasMuro(puntos, ubicacionMuro, modo == kModoPoligono, acimut, x, y);
  // The swap has to come before the faces are stored, so that the pointers kept in LecturaMuro
  // already have the right sense.
  if (volteado) {
    std::swap(caraAEspacio, caraBEspacio);
    std::swap(caraAEdificio, caraBEdificio);
  }
  aEdificio = GuardaCara(std::move(caraAEdificio));
  bEdificio = GuardaCara(std::move(caraBEdificio));
  aEspacio = GuardaCara(std::move(caraAEspacio));
  bEspacio = GuardaCara(std::move(caraBEspacio));
  if (propias) {
    // Only the building faces carry the properties; looking up a space face in DamePropiedades
    // finds nothing from here.
    adjunta(aEdificio, propias);
    adjunta(bEdificio, propias);
  }
}

// 7. Windows and the wall's net area.
void Edificio::VentanasMuro(LecturaMuro& l) {
  const int tipo = l.tipo;
  const std::string& nombre = l.nombre;
  const Variante variante = l.variante;
  const std::string& lugarMuro = l.lugarMuro;
  const float acimut = l.acimut, x = l.x, y = l.y;
  const int modo = l.modo;
  const bool rectangulo = l.rectangulo;
  const PoliArea* aEdificio = l.aEdificio;
  float &area = l.area, &perimetroElemento = l.perimetroElemento;
  // Both lists belong to the wall in progress. LeeVentana adds one entry to each per window, and
  // the net area below is worked out from them.
  contornosVentanas.clear();
  ventanasMuro.clear();
  if (tipo <= 2) {
    size_t inicio = 0, fin = LeerBDL::npos;
    // For each wall type, the keywords of the other two types that can hold windows, used to bound
    // the stretch of text in which this wall's windows are looked for.
    const char* otras[3][2] = {{"ROOF", "INTERIOR-WALL"}, {"EXTERIOR-WALL", "INTERIOR-WALL"}, {"EXTERIOR-WALL", "ROOF"}};
    bdl.LocalizaObjetoEntre(kClaveMuro[tipo], otras[tipo][0], otras[tipo][1], nombre, inicio, fin);
    for (const std::string& ventana : nombresEntre("WINDOW ", inicio, fin))
      LeeVentana(tipo, ventana, acimut, x, y, modo);
  }
  area = aEdificio->Area();
  const float perimetro = aEdificio->Perimetro();
  const float H = alturaMuro;
  // A rectangular panel takes area and perimeter from its base length and height instead of from
  // the face.
  if (variante == kPanel && rectangulo) area = longitudMuro * H;
  perimetroElemento = variante == kPanel && rectangulo ? 2.0f * (longitudMuro + H) : perimetro;
  const float bruta = area;
  for (const PoliArea* v : contornosVentanas) area -= v->Area();
  // Windows larger than their wall are a fault of the description, not a negative area.
  if (area < -0.01f * std::max(bruta, 1.0f))
    comprueba(false, texto1252::desdeUtf8("Las ventanas del muro ") + nombre + " (" + lugarMuro +
                         texto1252::desdeUtf8(") ocupan ") + numeroc::formato("%g", double(bruta - area)) +
                         texto1252::desdeUtf8(" m2, más que el propio muro (") +
                         numeroc::formato("%g", double(bruta)) + " m2)");
  if (area < 0.0f) {
    // A small excess is shared equally, so that wall and windows still add up to the gross area:
    // 0.05 over two windows takes 0.025 from each. The list cannot be empty here, because only
    // windows reduce the area.
    const float parte = area / float(ventanasMuro.size());
    for (Elemento* v : ventanasMuro) v->AnadeArea(parte);
    area = 0.0f;
  }
}

// 8. Registration.
void Edificio::RegistraMuro(LecturaMuro& l) {
  const int tipo = l.tipo;
  const std::string& nombre = l.nombre;
  const int espacio = l.espacio;
  const Variante variante = l.variante;
  const int codigoPropio = l.codigoPropio;
  PoliArea *aEdificio = l.aEdificio, *bEdificio = l.bEdificio;
  std::vector<int>& codigos = l.codigos;
  // Read after the windows, which have already advanced the counter, so the wall's number follows
  // theirs.
  const int s = numeroSuperficies;
  codigos = {s, codigoPropio};
  // A panel takes no surface number. Its codes are replaced by those of two spaces in
  // CreaElementoMuro.
  if (variante != kPanel) {
    comprueba(s < recintoSuperficies->NumeroSuperficies() && size_t(s) < nombresSuperficie.size(),
              texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies"));
    recintoSuperficies->PonSuperficie(s, aEdificio);
    if (variante == kGenerico) {
      if (tipo == 0 || tipo == 1 || tipo == 4) registra(*recintoExteriores, numeroExteriores, aEdificio);
      if (tipo == 0 || tipo == 1)
        superficieCerramientoExterior[size_t(numeroCerramientosExteriores++)] = s;
      // The inner face goes to the enclosure of the space for every generic type, while the outer
      // face entered the exterior enclosure only for exterior walls and roofs.
      registra(*recintosEspacio[size_t(espacio)], superficiesEspacio[size_t(espacio)], bEdificio);
      if (tipo <= 2 || tipo == 4) {
        // An enclosure without obstacles: the wall itself has no shading devices, unlike its
        // windows.
        recintosSuperficie[size_t(s)] = std::make_unique<Recinto>(0);
        nombresSuperficie[size_t(s)] = nombre;
      }
      std::string virtualSi;
      if (l.m->LeeCadena("VIRTUAL-SURFACE", virtualSi) == 0 && virtualSi == "YES") {
        superficieVirtual[size_t(s)] = 1;
        ++numeroSuperficiesVirtuales;
      }
    }
    ++numeroSuperficies;
  }
}

// 9. The element.
void Edificio::CreaElementoMuro(LecturaMuro& l) {
  const int tipo = l.tipo;
  const std::string& nombre = l.nombre;
  const Variante variante = l.variante;
  PoliArea *aEdificio = l.aEdificio, *bEdificio = l.bEdificio, *aEspacio = l.aEspacio, *bEspacio = l.bEspacio;
  const int codigoPropio = l.codigoPropio;
  const float area = l.area, perimetroElemento = l.perimetroElemento;
  std::vector<int>& codigos = l.codigos;
  const bool suelo = l.suelo;
  Global2& g = global();
  std::unique_ptr<Elemento> elemento;
  if (tipo == 2 || variante == kPanel) {
    // The neighbour is looked up and checked before its index becomes a code. For these elements
    // the surface number gives way to the code of the space on the other side.
    const int k = BuscaEspacio(siguienteMuro);
    if (variante == kPanel)
      comprueba(k >= 0, mal(nombre, siguienteMuro));
    else
      comprueba(k >= 0, nombre + ": Cerramiento interior mal definido. No se encuentra el espacio " + siguienteMuro);
    codigos = {-1 - k, codigoPropio, 0};
  }
  if (variante == kPanel) {
    const float areasPanel[2] = {area, area};
    const int codigosPanel[2] = {codigos[0], codigos[1]};
    elemento = std::make_unique<CoolPanel>(nombre, 3, areasPanel, codigosPanel, nombresEspacio);
  } else if (tipo == 3) {
    Underground::RegistroTerreno registro;
    registro.nombre = nombre;
    registro.caras = 2;
    // The first value is the net area, windows already taken off; the second is the perimeter of
    // the whole wall, windows included.
    registro.areas = {area, perimetroElemento};
    registro.codigos = codigos;
    registro.alturaEspacio = alturaEspacio;
    registro.nivelEspacio = cotaPlanta;
    registro.suelo = suelo ? 1 : 0;
    elemento = std::make_unique<Underground>(registro);
  } else if (variante == kTrombe) {
    MuroTrombe::RegistroTrombe registro;
    registro.numero = g.SiguienteNumeroTrombe();
    registro.nombre = nombre;
    registro.caras = 2;
    registro.areas = {area, perimetroElemento};
    registro.codigos = codigos;
    registro.espacios = nombresEspacio;
    elemento = std::make_unique<MuroTrombe>(registro);
  } else {
    Muro1D::RegistroMuro registro;
    registro.nombre = nombre;
    registro.caras = 2;
    registro.areas = {area, perimetroElemento};
    registro.codigos = codigos;
    registro.espacios = nombresEspacio;
    elemento = std::make_unique<Muro1D>(registro);
    elemento->PonNumero(g.SiguienteNumeroMuro());
  }
  elemento->PonCaraA(aEdificio, bEdificio);
  elemento->PonCaraB(aEspacio, bEspacio);
  AnadeElemento(std::move(elemento));
  // Must follow AnadeElemento, because numeroElementos - 1 has to be the index of the element just
  // added. Growing the list keeps earlier marks and fills the gaps with 0.
  if (sueloElemento.size() < size_t(numeroElementos)) sueloElemento.resize(size_t(numeroElementos), 0);
  sueloElemento[size_t(numeroElementos - 1)] = suelo ? 1 : 0;
}

void Edificio::LeeMuroTrombe(const std::string& nombre) { LeeCerramiento(4, nombre); }
void Edificio::LeePanelRadiante(const std::string& nombre) { LeeCerramiento(5, nombre); }

// ---- Windows ----

void Edificio::LeeVentana(int tipoMuro, const std::string& nombre, float acimut, float x, float y, int modo) {
  // Works inside the reading of a wall: acimut, x, y and modo are the wall's, and tilt, location
  // and neighbour come from the members that wall has set. X and Y are the window's own offsets
  // within it.
  Global2& g = global();
  const int espacio = espacioActual - 1;
  lectorVentana = std::make_unique<LeerBDL>(bdl, "WINDOW", nombre);
  comprueba(lectorVentana->DameTexto() != nullptr, "No se encuentra: " + nombre);
  const LeerBDL& w = *lectorVentana;

  // 1. Keys. A window without its size cannot be placed.
  const float X = w.RealEnRango("WINDOW", "X "), Y = w.RealEnRango("WINDOW", "Y ");
  float alto = 0.0f, ancho = 0.0f;
  const bool conAlto = leeNumero(w, " HEIGHT ", alto), conAncho = leeNumero(w, " WIDTH ", ancho);
  comprueba(conAlto && conAncho, "El elemento " + nombre + texto1252::desdeUtf8(" no está bien definido geométricamente"));
  w.CompruebaDeclarado("WINDOW", " WIDTH ", ancho, "el ancho de una ventana va ");
  w.CompruebaDeclarado("WINDOW", " HEIGHT ", alto, "el alto de una ventana va ");
  const std::string bulbTra = leeFicheroBulb(w, "BULB-TRA"), bulbRef = leeFicheroBulb(w, "BULB-REF");
  float ref = 0.0f, tra = 1.0f, abs = 0.0f, vis = 0.0f;
  leeNumero(w, " REF", ref);
  if (iluminacionNatural) {
    tra = leeNumero(w, " VIS-TRANS", vis) ? 1.0f - ref : 0.0f;
  } else {
    leeNumero(w, " TRA", tra);
    // The three shares add up to 1, and ABS takes precedence over TRA: ABS 0.1 with REF 0.2 gives
    // a transmittance of 0.7.
    if (leeNumero(w, " ABS", abs)) tra = 1.0f - abs - ref;
  }
  int puntosRadiantes = 1;
  w.LeeEntero("RADIANT-POINTS", puntosRadiantes);
  PropiedadesRadiantes* propias = nuevasPropiedades(puntosRadiantes, bulbTra, bulbRef, tra, ref);
  Dispositivos registro{};
  // Width and height come first and the fourteen device keys follow from index 2, in the order of
  // the table below. The shading code addresses them by position, so OVERHANG-D is d[4] and
  // SETBACK is d[15]; reordering the names would mix up the devices.
  registro[0] = ancho;
  registro[1] = alto;
  const char* const kDispositivos[14] = {"OVERHANG-A ",  "OVERHANG-B ",  "OVERHANG-D ",  "OVERHANG-ANGLE ",
                                         "OVERHANG-W ",  "LEFT-FIN-A ",  "LEFT-FIN-B ",  "LEFT-FIN-D ",
                                         "LEFT-FIN-H ",  "RIGHT-FIN-A ", "RIGHT-FIN-B ", "RIGHT-FIN-D ",
                                         "RIGHT-FIN-H ", "SETBACK "};
  for (int k = 0; k < 14; ++k) registro[size_t(k + 2)] = w.RealEnRango("WINDOW", kDispositivos[k]);

  // 3. The window's rectangle in the wall's frame.
  const std::vector<Punto> puntos{puntoMarco(X, Y, modo), puntoMarco(X + ancho, Y, modo),
                                  puntoMarco(X + ancho, Y + alto, modo), puntoMarco(X, Y + alto, modo)};
  creaCarasMuro(puntos, ubicacionMuro, modo == kModoPoligono, acimut, x, y);
  PoliArea* aEdificio = GuardaCara(std::move(caraAEdificio));
  PoliArea* bEdificio = GuardaCara(std::move(caraBEdificio));
  PoliArea* aEspacio = GuardaCara(std::move(caraAEspacio));
  PoliArea* bEspacio = GuardaCara(std::move(caraBEspacio));
  // The wall subtracts these building faces to get its net area.
  contornosVentanas.push_back(aEdificio);

  // 4. Registration and element.
  const int s = numeroSuperficies;
  // One surface number and one window number are taken together, so both tables are checked before
  // anything is written.
  comprueba(s < recintoSuperficies->NumeroSuperficies() && numeroVentanas < int(superficieVentana.size()),
            texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies"));
  recintoSuperficies->PonSuperficie(s, aEdificio);
  Ventana::Registro r;
  r.numero = g.SiguienteNumeroVentana();
  r.nombre = nombre;
  r.caras = 2;
  r.valores[0] = aEdificio->Area();
  r.valores[1] = aEdificio->Perimetro();
  r.codigos[0] = s;
  r.codigos[1] = -1 - espacio;
  if (tipoMuro == 2) {
    const int k = BuscaEspacio(siguienteMuro);
    comprueba(k >= 0, mal(nombre, siguienteMuro));
    // In an interior wall the other side is the neighbouring space, not an outdoor surface.
    r.codigos[0] = -1 - k;
  }
  r.inclinacion = inclinacionMuro;
  auto ventana = std::make_unique<Ventana>(r);
  ventana->PonCaraA(aEdificio, bEdificio);
  ventana->PonCaraB(aEspacio, bEspacio);
  ventanasMuro.push_back(AnadeElemento(std::move(ventana)));
  if (sueloElemento.size() < size_t(numeroElementos)) sueloElemento.resize(size_t(numeroElementos), 0);
  superficieVentana[size_t(numeroVentanas)] = s;
  dispositivosVentana[size_t(numeroVentanas)] = registro;

  // With no angle, turn or shift this builds the window rectangle a second time. These separate
  // faces carry the radiant properties and enter the exterior and space enclosures, while the
  // first pair serves the element.
  CreaSuperficieSombra(X, Y, alto, ancho, 0.0f, 0.0f, 0.0f, 0.0f, nombre, acimut, x, y, modo);
  PoliArea* a = GuardaCara(std::move(caraAEdificio));
  PoliArea* b = GuardaCara(std::move(caraBEdificio));
  adjunta(a, propias);
  adjunta(b, propias);
  registra(*recintoExteriores, numeroExteriores, a);
  registra(*recintosEspacio[size_t(espacio)], superficiesEspacio[size_t(espacio)], b);
  nombresSuperficie[size_t(s)] = nombre;
  std::string virtualSi;
  if (w.LeeCadena("VIRTUAL-SURFACE", virtualSi) == 0 && virtualSi == "YES") {
    superficieVirtual[size_t(s)] = 1;
    ++numeroSuperficiesVirtuales;
  }

  // 6. The shading devices, the obstacles this window sees.
  struct Dispositivo {
    bool hay;
    float u, v, c, ancho, angulo, giro, retranqueo;
  };
  // The angle of a device adds to the wall's tilt: 90 on a vertical wall gives 180, a horizontal
  // surface. Fins hang from the window's top edge: with Y = 1, height 1.5, drop 0.2 and fin height
  // 1, a fin starts at 1 + 1.5 - 0.2 - 1 = 1.3.
  const float sb = registro[15];
  const float* d = registro.data();
  const Dispositivo dispositivos[] = {
      {sb > 0.0f, X, Y + alto, sb, ancho, 90.0f, 0.0f, 0.0f},               // top reveal
      {sb > 0.0f, X, Y, alto, sb, 0.0f, -90.0f, -sb},                       // left reveal
      {sb > 0.0f, X, Y, sb, ancho, -90.0f, 0.0f, -sb},                      // bottom reveal
      {sb > 0.0f, X + ancho, Y, alto, sb, 0.0f, 90.0f, 0.0f},               // right reveal
      {d[4] * d[6] > 0.0f, X - d[2], Y + alto + d[3], d[4], d[6], d[5], 0.0f, -sb},  // overhang
      {d[9] * d[10] > 0.0f, X - d[7], Y + alto - d[8] - d[10], d[10], d[9], 0.0f, -90.0f, -d[9] - sb},  // left fin
      {d[13] * d[14] > 0.0f, X + ancho + d[11], Y + alto - d[12] - d[14], d[14], d[13], 0.0f, 90.0f, -sb},  // right
  };
  // Counted beforehand because the enclosure receives its size on construction. A setback gives
  // four reveals, so a setback plus an overhang makes five; a window without devices still gets an
  // empty enclosure.
  int cuantos = 0;
  for (const Dispositivo& k : dispositivos) cuantos += k.hay ? 1 : 0;
  recintosSuperficie[size_t(s)] = std::make_unique<Recinto>(cuantos);
  if (cuantos > 0) {
    // One record shared by all the devices of the window: opaque, with reflectance 0.7 and the
    // window's own file names.
    const PropiedadesRadiantes* deDispositivo = nuevasPropiedades(1, bulbTra, bulbRef, 0.0f, 0.7f);
    int slot = 0;
    for (const Dispositivo& k : dispositivos) {
      if (!k.hay) continue;
      // Each call overwrites the face members, so both building faces are stored before the next
      // device. Only face A becomes an obstacle with properties.
      CreaSuperficieSombra(k.u, k.v, k.c, k.ancho, k.angulo, k.giro, 0.0f, k.retranqueo, nombre, acimut, x, y, modo);
      PoliArea* cara = GuardaCara(std::move(caraAEdificio));
      GuardaCara(std::move(caraBEdificio));
      adjunta(cara, deDispositivo);
      recintosSuperficie[size_t(s)]->PonSuperficie(slot++, cara);
    }
  }

  // Raised last, because s and numeroVentanas index the tables throughout the method. The next
  // window, or the wall itself, takes the following number.
  ++numeroVentanas;
  ++numeroSuperficies;
}

void Edificio::CreaSuperficieSombra(float u, float v, float c, float ancho, float angulo, float giro,
                                    float desplazamiento, float retranqueo, const std::string&, float acimut, float x,
                                    float y, int modo) {
  // 1. The rectangle in the wall's frame: its base from (u, v), raised c along angle a.
  const Punto p0 = puntoMarco(u, v, modo), p1 = puntoMarco(u + ancho, v, modo);
  const float a = inclinacionMuro + angulo * kGrado;
  const float L = longitudMuro != 0.0f ? longitudMuro : 1.0f;
  // The base direction turned a quarter to the left and scaled to unit length, then split by the
  // angle into a horizontal reach and a rise.
  const Punto sube{c * std::cos(a) * -direccionMuro.y / L, c * std::cos(a) * direccionMuro.x / L, c * std::sin(a)};
  std::vector<Punto> p{p0, p1, {p1.x + sube.x, p1.y + sube.y, p1.z + sube.z}, {p0.x + sube.x, p0.y + sube.y, p0.z + sube.z}};
  // 2. Turned about the vertical through P0.
  const float gr = giro * kGrado, cg = std::cos(gr), sg = std::sin(gr);
  for (Punto& q : p) {
    const float dx = q.x - p0.x, dy = q.y - p0.y;
    q.x = p0.x + cg * dx + sg * dy;
    q.y = p0.y - sg * dx + cg * dy;
  }
  // 3. Shifted along and across its base.
  const float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y, le = std::sqrt(ex * ex + ey * ey);
  float mx = 0.0f, my = 0.0f;
  if (le > 0.0f && ex != 0.0f) {
    const float ux = ex / le, uy = ey / le;
    mx = desplazamiento * ux - retranqueo * uy;
    my = desplazamiento * uy + retranqueo * ux;
  } else {
    // The same leftward rule for a base along the y axis: one that runs towards +y moves towards
    // -x.
    mx = ey > 0.0f ? -retranqueo : retranqueo;
  }
  for (Punto& q : p) {
    q.x += mx;
    q.y += my;
  }
  // 4. Placed like the wall.
  creaCarasMuro(p, ubicacionMuro, modo == kModoPoligono, acimut, x, y);
}

}  // namespace motor

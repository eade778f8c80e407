/*
 * Reads a wall block, keeps its properties with a state for each, writes the block back and works
 * out the wall's 3D outline. The states tell a given value from a default, and both the writer and
 * the placement go by them: a default is left out of the text and replaced by a value from the
 * space, or a fixed one, in the outline. DameLugar gathers the placement from wall, space, floor
 * and building; then either the polygon or the rectangle step builds the points and moves them
 * outward, level by level. The four wall kinds add only their number and header line.
 */
#include "libmanager/Muro.h"

#include <QCoreApplication>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "libmanager/Planta.h"
#include "library/bdCerramientos.h"
#include "model/TextoReal.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

using colocacion::kSinValor;
using colocacion::Punto2;

// Degrees to radians: 180 times this is about 3.1415926.
constexpr float kGrado = 0.017453292f;
constexpr int kCerramiento = 12;
constexpr int kPoligono = 9;

// Right-aligned in 14 characters with up to seven significant digits, so 2.5 comes out as eleven
// spaces and "2.5".
std::string real(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }

// A null object yields siNo, which lets DameLugar add up heights and angles even when the floor or
// the building is absent: each then counts as 0.
float realDe(ObjetoBase* o, const char* clave, float siNo = 0.0f) {
  float v = siNo;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

std::string textoDe(ObjetoBase* o, const char* clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// The written form of a placement: TOP, BOTTOM and SPACE-Vn.
std::string lugarEscrito(const std::string& origen) {
  if (origen == "TECHO") return "TOP";
  if (origen == "SUELO") return "BOTTOM";
  // Keeps what follows the first five characters: "ESPCO-V3" becomes "SPACE-V3". This is the
  // reverse of the change LeeBDL makes, so the two must be altered together.
  if (!origen.empty() && origen[0] == 'E') return "SPACE" + (origen.size() > 5 ? origen.substr(5) : std::string());
  return origen;
}

}  // namespace

// The kalp:: prefix is needed: inside the class the plain name would find the member function,
// which returns the field being initialised here.
Muro::Muro(std::string nombreDado) : Contenedor(std::move(nombreDado)), codigoUnico(kalp::DameCodigoUnico()) {}

// Child 0 is taken each time because the list shrinks with every removal; a rising index would
// skip every second window.
Muro::~Muro() {
  while (NumeroHijos() > 0) QuitaHijo(DameHijo(0));
}

// A key that is not listed leaves v as the caller set it. Numbers are returned as text, and the
// accented keys must match exactly.
void Muro::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "Construcción") v = construccion;
  else if (p == "Origen") v = origen;
  else if (p == "Altura") v = TextoRealGeneral(altura);
  else if (p == "Anchura") v = TextoRealGeneral(anchura);
  else if (p == "X") v = TextoRealGeneral(x);
  else if (p == "Y") v = TextoRealGeneral(y);
  else if (p == "Z") v = TextoRealGeneral(z);
  else if (p == "Azimuth") v = TextoRealGeneral(azimuth);
  else if (p == "Inclinación") v = TextoRealGeneral(inclinacion);
  else if (p == "ÁnguloRadianes") v = TextoRealGeneral(anguloRadianes);
}

// Same rule as the text form: an unknown key leaves v alone, so a caller's starting value serves
// as its fallback.
void Muro::DamePropiedad(const std::string& p, float& v) {
  if (p == "Altura") v = altura;
  else if (p == "Anchura") v = anchura;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Azimuth") v = azimuth;
  else if (p == "Inclinación") v = inclinacion;
  else if (p == "ÁnguloRadianes") v = anguloRadianes;
}

// Gives the state of a property rather than its value. ÁnguloRadianes has no state, as it is
// derived from the tilt.
void Muro::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estado;
  else if (p == "Construcción") e = estadoConstruccion;
  else if (p == "Altura") e = estadoAltura;
  else if (p == "Anchura") e = estadoAnchura;
  else if (p == "Origen") e = estadoOrigen;
  else if (p == "Poligono") e = estadoPoligono;
  else if (p == "X") e = estadoX;
  else if (p == "Y") e = estadoY;
  else if (p == "Z") e = estadoZ;
  else if (p == "Azimuth") e = estadoAzimuth;
  else if (p == "Inclinación") e = estadoInclinacion;
}

void Muro::DameLista(const std::string& p, ListaCadenas& l) {
  // The layer-type and ventilation lists are never made by a wall: nothing to add.
  if (p == "Capacidad") l.insert(l.end(), capacidad.begin(), capacidad.end());
  else if (p == "Ventilacion") l.insert(l.end(), ventilacion.begin(), ventilacion.end());
}

// Replaces the old list instead of adding to it, and drops empty entries: "a", "", "b" is kept as
// "a", "b".
void Muro::PonLista(const std::string& p, const ListaCadenas& l) {
  if (p != "Capacidad") return;
  capacidad.clear();
  for (const std::string& t : l)
    if (!t.empty()) capacidad.push_back(t);
}

// Except for the name, each value is handed over together with its state field, so that an edited
// value can be told from a default later on. No branch calls CalculaGeometria; after a change of
// placement the caller has to ask for the new outline.
void Muro::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "Poligono") AsignaCadena(poligono, estadoPoligono, v, "Ninguno");
  else if (p == "Construcción") AsignaCadena(construccion, estadoConstruccion, v, "Ninguno");
  else if (p == "Origen") AsignaCadena(origen, estadoOrigen, v, "Ninguno");
  else if (p == "Altura") AsignaReal(altura, estadoAltura, v, 0, 100, 3);
  else if (p == "Anchura") AsignaReal(anchura, estadoAnchura, v, 0, 8000, 0);
  else if (p == "X") AsignaReal(x, estadoX, v, 0, 8000, 0);
  else if (p == "Y") AsignaReal(y, estadoY, v, 0, 8000, 0);
  else if (p == "Z") AsignaReal(z, estadoZ, v, 0, 8000, 0);
  else if (p == "Azimuth") AsignaReal(azimuth, estadoAzimuth, v, -360, 360, 0);
  else if (p == "Inclinación") AsignaReal(inclinacion, estadoInclinacion, v, -360, 360, 0);
}

// Works through the property keys, so the source need not be a wall. Only values are taken over:
// the state fields, the lists and the outline points stay as they were in this wall.
void Muro::Copia(ObjetoBase* o) {
  if (!o || o == this) return;
  o->DamePropiedad("Nombre", nombre);
  o->DamePropiedad("Poligono", poligono);
  o->DamePropiedad("Construcción", construccion);
  o->DamePropiedad("Origen", origen);
  for (auto [clave, campo] : {std::pair<const char*, float*>{"Altura", &altura}, {"Anchura", &anchura}, {"X", &x},
                              {"Y", &y}, {"Z", &z}, {"Azimuth", &azimuth}, {"Inclinación", &inclinacion},
                              {"ÁnguloRadianes", &anguloRadianes}})
    o->DamePropiedad(clave, *campo);
}

// A wall without a parent is not valid. LeeBDL relies on this before it asks for the outline.
bool Muro::EsValidoPlanta() { return padre && padre->EsValidoPlanta(); }

void Muro::DameVertice(int i, float& px, float& py, float& pz) const {
  // An index out of range gives the origin, which looks the same as a real point at 0, 0, 0;
  // callers should stay within the number of points.
  if (i < 0 || i >= coordenadas.DameNumeroPuntos()) {
    px = py = pz = 0.0f;
    return;
  }
  coordenadas.DamePunto(i, px, py, pz);
}

// ---- The block.

void Muro::LeeBDL(LeerBDL& lector) {
  estado = estadovalor::kLeido;
  std::string lugar;
  // A separate state keeps origen and its own state unchanged when the block has no LOCATION.
  int estadoLugar = estadovalor::kPorDefecto;
  LeeCadena(&lector, "LOCATION ", lugar, estadoLugar);
  if (estadoLugar == estadovalor::kLeido) {
    // Places are held under internal names. "SPACE-V3" is recognised by its second letter P and
    // becomes "ESPCO-V3"; DameLugar later cuts the side number out by position, so the length of
    // this prefix matters.
    if (lugar == "TOP") lugar = "TECHO";
    else if (lugar == "BOTTOM") lugar = "SUELO";
    else if (lugar.size() > 1 && lugar[1] == 'P') lugar = "ESPCO" + (lugar.size() > 5 ? lugar.substr(5) : std::string());
    origen = lugar;
    estadoOrigen = estadovalor::kLeido;
  }
  LeeReal(&lector, "X ", x, estadoX);
  LeeReal(&lector, "Y ", y, estadoY);
  LeeReal(&lector, "Z ", z, estadoZ);
  LeeReal(&lector, "AZIMUTH ", azimuth, estadoAzimuth);
  int estadoLeido = estadovalor::kPorDefecto;
  LeeReal(&lector, "TILT ", inclinacion, estadoLeido);
  if (estadoLeido == estadovalor::kLeido) {
    estadoInclinacion = estadoLeido;
  } else {
    // Without a TILT the placement decides: 0 on top, 180 at the bottom, 90 elsewhere. That is why
    // LOCATION has to be read first. The state stays at default, so EscribeCuerpo does not write
    // the derived angle as if it had been given.
    inclinacion = origen == "TECHO" ? 0.0f : origen == "SUELO" ? 180.0f : 90.0f;
    estadoInclinacion = estadovalor::kPorDefecto;
  }
  // Measured from the vertical: 0 for an upright wall, about 1.57 for tilt 0 and about -1.57 for
  // tilt 180.
  anguloRadianes = (90.0f - inclinacion) * 0.017453289f;
  LeeReal(&lector, "HEIGHT ", altura, estadoAltura);
  LeeReal(&lector, "WIDTH ", anchura, estadoAnchura);
  // A zero height is filled in from the space, but estadoAltura is not changed along with it, so a
  // borrowed height is not marked as the wall's own.
  if (altura == 0.0f && padre) padre->DamePropiedad("Altura", altura);
  std::string t;
  // Zero from the reader is the case in which the text was found. The quotes are removed because
  // the name is compared with plain polygon names, and EscribeCuerpo puts them back.
  if (lector.LeeCadena("POLYGON =", t) == 0) {
    Util::QuitaComillas(t);
    poligono = t;
    estadoPoligono = estadovalor::kLeido;
  } else {
    poligono = "Ninguno";
    estadoPoligono = estadovalor::kPorDefecto;
  }
  LeeCadena(&lector, "CONSTRUCTION =", construccion, estadoConstruccion);
  // Comes last, as the outline depends on all the placement values read above.
  if (EsValidoPlanta()) CalculaGeometria();
}

void Muro::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  ::Error* error = ::Error::DameInstancia();
  const int tipoMuro = DameTipo();
  ObjetoBase* cerramientos = bdCerramientos::Registrada(3);
  // An absent catalogue counts like an unknown construction: the log gets "mal" and the missing
  // reference is shown. An empty name or "Ninguno" ends the same way.
  const bool conConstruccion = !construccion.empty() && construccion != "Ninguno" && cerramientos &&
                               cerramientos->BuscaPorNombre(construccion) != nullptr;
  if (!conConstruccion) {
    log->PonEstado(tipoMuro, "mal");
    error->MuestraReferenciaInexistente(tipoMuro, kCerramiento, nombre, construccion);
  } else {
    log->PonEstado(tipoMuro, "bien");
  }
  // A wall without a polygon of its own is normal, so nothing is logged for it. A wall with one
  // gets a second log entry after the construction's.
  if (!poligono.empty() && poligono != "Ninguno") {
    if (colocacion::BuscaPoligono(poligono)) {
      log->PonEstado(tipoMuro, "bien");
    } else {
      log->PonEstado(tipoMuro, "mal");
      error->MuestraReferenciaInexistente(tipoMuro, kPoligono, nombre, poligono);
    }
  }
}

void Muro::EscribeCuerpo(std::ostream& s, bool pd2) {
  const int d = estadovalor::kPorDefecto;
  const std::string sangria = "                  ";
  // Construction, location and polygon are also tested for "Ninguno", which is a marker for no
  // value and must not be written as a name.
  const bool conConstruccion = construccion != "Ninguno" && !construccion.empty();
  if (conConstruccion)
    s << sangria << "CONSTRUCTION  = \"" << construccion << (pd2 ? "-C" : "") << "\"  \n";
  if (estadoX != d) s << sangria << "X             = " << real(x) << "\n";
  if (estadoY != d) s << sangria << "Y             = " << real(y) << "\n";
  if (estadoZ != d) s << sangria << "Z             = " << real(z) << "\n";
  if (estadoAzimuth != d) s << sangria << "AZIMUTH       = " << real(azimuth) << "\n";
  if (estadoInclinacion != d) s << sangria << "TILT          = " << real(inclinacion) << "\n";
  if (origen != "Ninguno" && !origen.empty()) s << sangria << "LOCATION      = " << lugarEscrito(origen) << "  \n";
  const bool conPoligono = poligono != "Ninguno" && estadoPoligono != d;
  if (conPoligono) s << sangria << "POLYGON       = \"" << poligono << "\"\n";
  // A polygon already fixes the outline, so height and width are written only when there is none.
  if (!conPoligono && estadoAltura != d) s << sangria << " HEIGHT        = " << real(altura) << "\n";
  if (!conPoligono && estadoAnchura != d) s << sangria << " WIDTH         =  " << real(anchura) << "\n";
  s << "                      ..\n";
  // The ".." above closes the wall block. In the pd2 form that is all, and the construction
  // carries the suffix "-C"; the other form goes on with a construction of the same name whose
  // layers also bear that name.
  if (pd2) return;
  s << sangria << "\"" << construccion << "\" =  CONSTRUCTION\n";
  s << "                        TYPE   = LAYERS  \n";
  s << "                        LAYERS = \"" << construccion << "\" \n";
  s << "                        ..\n";
}

void Muro::EscribeBDL(std::ostream& salida) {
  // The check runs before the writing but does not stop it: a wall with a missing reference is
  // still written.
  Comprueba();
  EscribeCuerpo(salida, false);
}

void Muro::EscribePD2Libreria(std::ostream& salida) {
  Comprueba();
  EscribeCuerpo(salida, true);
}

// ---- The outline.

// Where the wall stands: what it was given, or takes from its space, floor and building.
struct Muro::Lugar {
  ObjetoBase* espacio = nullptr;
  ObjetoBase* planta = nullptr;
  // T is in radians once DameLugar ends, while a remains in degrees. W, a, X and Y may hold
  // kSinValor, which the rectangle step must replace or test before it calculates with them.
  float zb = 0, H = 0, T = 0, W = 0, a = 0, X = 0, Y = 0, azB = 0, xRef = 0, yRef = 0;
  std::string referencia = "V1";
  bool sobreLado = false;
  bool propio = false;
  std::string poligonoEspacio, poligonoPlanta, origenEspacio;
};

void Muro::CalculaGeometria() {
  // DameLugar uses the parent without testing it, so this test has to come first.
  if (!padre) return;
  Lugar lugar = DameLugar();
  // Top, bottom and walls with their own polygon follow a polygon; the rest are rectangles on a
  // side of the space or standing free.
  const bool colocado = origen == "TECHO" || origen == "SUELO" || lugar.propio ? ColocaPoligono(lugar)
                                                                              : ColocaRectangulo(lugar);
  if (!colocado) return;
  // Pending events are processed once, after the first outline that succeeds. A failed attempt
  // leaves the flag set, so a later one still does it.
  if (geometriaPendiente) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    geometriaPendiente = false;
  }
}

Muro::Lugar Muro::DameLugar() {
  const int d = estadovalor::kPorDefecto;
  Lugar l;
  l.espacio = padre;
  // The parents are taken to be space, floor and building, in that order. Only the space is
  // certain to exist here.
  l.planta = l.espacio->DamePadre();
  ObjetoBase* edificio = l.planta ? l.planta->DamePadre() : nullptr;
  const float zS = realDe(l.espacio, "Z");
  const float zF = realDe(l.planta, "Z");
  l.azB = realDe(edificio, "Azimuth");
  // Heights add up: floor 3, space 0.5 and wall 1 give a base at 4.5.
  l.zb = zF + zS + (estadoZ != d ? z : 0.0f);
  l.H = estadoAltura != d ? altura : realDe(l.espacio, "Altura");
  l.T = estadoInclinacion != d ? inclinacion : 90.0f;
  // Zero is a legitimate width, position or azimuth, so a value not given is marked with kSinValor
  // instead.
  l.W = estadoAnchura != d ? anchura : kSinValor;
  l.a = estadoAzimuth != d ? azimuth : kSinValor;
  l.X = estadoX != d ? x : kSinValor;
  l.Y = estadoY != d ? y : kSinValor;

  const bool libre = estadoOrigen == d || origen == "Ninguno";
  // A free wall has no side to take its start and direction from, so these become 0. Its width
  // stays unset, and ColocaRectangulo stops if none was given.
  if (libre) {
    if (l.X == kSinValor) l.X = 0.0f;
    if (l.Y == kSinValor) l.Y = 0.0f;
    if (l.a == kSinValor) l.a = 0.0f;
  } else if (origen != "TECHO" && origen != "SUELO") {
    l.sobreLado = true;
    // The side number starts at position 7: "ESPCO-V3" has 8 characters and gives "V3",
    // "ESPCO-V12" has 9 and gives "V12". At most two digits are taken, and a shorter text keeps
    // "V1".
    if (origen.size() > 8) l.referencia = "V" + origen.substr(7, 2);
    else if (origen.size() == 8) l.referencia = "V" + origen.substr(7, 1);
  }
  l.propio = !poligono.empty() && poligono != "Ninguno";
  // On top, a given tilt is respected and only a missing one becomes 0; at the bottom 180 replaces
  // even a given tilt. The change to radians must follow both, since they are in degrees.
  if (origen == "TECHO" && estadoInclinacion == d) l.T = 0.0f;
  if (origen == "SUELO") l.T = 180.0f;
  l.T *= kGrado;

  if (edificio) {
    edificio->DamePropiedad("XRef", l.xRef);
    edificio->DamePropiedad("YRef", l.yRef);
  }
  l.poligonoEspacio = textoDe(l.espacio, "Poligono");
  l.poligonoPlanta = textoDe(l.planta, "Poligono");
  l.origenEspacio = textoDe(l.espacio, "Origen");
  // ColocaEnEdificio needs the name of a side, so a space without a place of its own uses "V0".
  if (l.origenEspacio.empty() || l.origenEspacio == "Ninguno") l.origenEspacio = "V0";
  return l;
}

void Muro::ColocaEnEdificio(const Lugar& l, int n, float* p) {
  const Punto2 a0{0.0f, 0.0f}, b0{1.0f, 0.0f};
  // Works in place, from the inside out: space on floor, floor on building, then the turn by the
  // building's azimuth. Each step expects the coordinates left by the one before, so the order
  // cannot be changed.
  ColocaSobreLado(l.poligonoPlanta, l.origenEspacio, realDe(l.espacio, "Azimuth"), realDe(l.espacio, "X"),
                  realDe(l.espacio, "Y"), n, p, p);
  ColocaSobreEje(a0, b0, realDe(l.planta, "Azimuth"), realDe(l.planta, "X"), realDe(l.planta, "Y"), n, p, p);
  TransformaPuntos(a0, b0, a0, b0, l.azB, 0.0f, 0.0f, n, p, p);
}

bool Muro::ColocaPoligono(const Lugar& l) {
  const int d = estadovalor::kPorDefecto;
  const std::string nombrePoligono = l.propio ? poligono : l.poligonoEspacio;
  ObjetoBase* pol = colocacion::BuscaPoligono(nombrePoligono);
  // Returns before coordenadas is touched, so an earlier outline remains.
  if (!pol) {
    ::Error::DameInstancia()->Muestra(8, poligono);
    return false;
  }
  const int n = colocacion::PuntosPoligono(pol);
  std::vector<float> p(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    float vx = 0.0f, vy = 0.0f;
    colocacion::VerticePoligono(pol, i, vx, vy);
    p[i * 3] = vx;
    // The polygon is flat, and its second coordinate is tilted into depth and height. With T at 90
    // degrees a vertex (2, 3) becomes (2, 0, zb + 3); on top with T at 0 it stays (2, 3). At the
    // bottom the cosine would be -1 and mirror the outline, so the coordinate is kept as it is.
    p[i * 3 + 1] = origen == "SUELO" ? vy : vy * std::cos(l.T);
    // A top without its own Z is raised by the height H; a given Z is already part of zb and takes
    // the place of that rise.
    p[i * 3 + 2] = vy * std::sin(l.T) + l.zb + (origen == "TECHO" && estadoZ == d ? l.H : 0.0f);
  }
  // Only a wall's own polygon is placed against a side. The space's polygon is already in the
  // space's coordinates.
  if (l.propio) ColocaSobreLado(l.poligonoEspacio, l.referencia, l.a + 180.0f, l.X, l.Y, n, p.data(), p.data());
  ColocaEnEdificio(l, n, p.data());
  coordenadas.DimensionaPuntos(n);
  const bool invierte = origen == "SUELO" && !l.propio;
  for (int k = 0; k < n; ++k) {
    // A bottom made from the space's polygon runs the other way round, which turns its face over,
    // while point 0 stays first: four points are taken as 0, 3, 2, 1.
    const int i = invierte && k > 0 ? n - k : k;
    coordenadas.AsignaPunto(k, p[i * 3] + l.xRef, p[i * 3 + 1] + l.yRef, p[i * 3 + 2]);
  }
  for (int i = 0; i < n * 3; ++i)
    if (std::fabs(p[static_cast<size_t>(i)]) >= 2000.0f) {
      mensajes::muestra("Coordenadas erróneas", "Error", mensajes::Icono::Informacion, mensajes::Botones::Ok);
      return false;
    }
  return true;
}

bool Muro::ColocaRectangulo(Lugar& l) {
  Punto2 S{0.0f, 0.0f}, E{0.0f, 0.0f};
  if (l.sobreLado) {
    DameLadoPoligono(l.poligonoEspacio, origen, S, E);
    const float dx = E[0] - S[0], dy = E[1] - S[1];
    // Turns the side's direction into an azimuth that the cosine and sine below turn back. A side
    // with dx 3 and dy 3 gives 45 + 90 = 135, and 180 - 135 is again 45 degrees. The arctangent
    // cannot tell opposite directions apart, so 180 is added when dy is negative.
    if (l.a == kSinValor) {
      if (dy != 0.0f) {
        l.a = std::atan(dx / dy) / kGrado + 90.0f;
        if (dx > 0.0f && dy < 0.0f) l.a += 180.0f;
        if (dy < 0.0f && dx < 0.0f) l.a += 180.0f;
      } else {
        // A level side would divide by zero above. One running towards positive x gets 180, which
        // leads back to direction 0.
        l.a = dx < 0.0f ? 0.0f : 180.0f;
      }
      // A side running straight down has dx 0, so neither correction above applies and it would
      // keep 90, the opposite direction. With -90 the angle used below is 270, which points down.
      if (std::fabs(dx) < 0.001f && dy < 0.0f) l.a = -90.0f;
    }
    if (l.W == kSinValor) l.W = std::hypot(dx, dy);
  }
  // X and Y move only the start, each on its own. Direction and width were taken from the whole
  // side before this, so they are not affected.
  if (l.X != kSinValor) S[0] = l.X;
  if (l.Y != kSinValor) S[1] = l.Y;
  if (l.W == kSinValor) return false;
  const float a = l.a, W = l.W, H = l.H, T = l.T, zb = l.zb;
  E = {S[0] + W * std::cos((180.0f - a) * kGrado), S[1] + W * std::sin((180.0f - a) * kGrado)};
  const float ux = E[0] - S[0], uy = E[1] - S[1];
  const float L = std::hypot(ux, uy);
  // A width of zero has no direction, and L is the divisor below.
  if (L == 0.0f) return false;
  // The share of the height that leans sideways, at right angles to the base. With H 3 and a tilt
  // of 60 degrees the top shifts by 1.5 and rises by about 2.6; at 90 degrees it stands right
  // above the base.
  const float desplaza = H * std::cos(T) / L;
  const float zTop = zb + H * std::sin(T);
  // Goes round the rectangle: base start, base end, top end, top start.
  float p[12] = {S[0], S[1], zb, E[0], E[1], zb, E[0] - uy * desplaza, E[1] + ux * desplaza, zTop,
                 S[0] - uy * desplaza, S[1] + ux * desplaza, zTop};
  ColocaEnEdificio(l, 4, p);
  coordenadas.DimensionaPuntos(4);
  // The building's reference is added only when storing, after all the turns, so it is not rotated
  // with the points.
  for (int i = 0; i < 4; ++i) coordenadas.AsignaPunto(i, p[i * 3] + l.xRef, p[i * 3 + 1] + l.yRef, p[i * 3 + 2]);
  return true;
}

// ---- The wall kinds.

namespace {
// Written before the shared body, which begins with the first property line and has no header of
// its own.
void cabecera(std::ostream& s, const std::string& nombre, const char* palabra) {
  s << "            \"" << nombre << "\" = " << palabra << "\n";
}
}  // namespace

// tipo is inherited, so it is set in the body: a constructor's initialiser list cannot name a base
// class member.
ParedExterior::ParedExterior(std::string n) : Muro(std::move(n)) { tipo = kTipo; }
void ParedExterior::EscribeBDL(std::ostream& s) {
  cabecera(s, nombre, "EXTERIOR-WALL");
  // The Muro:: prefix calls the shared version; without it the function would call itself without
  // end.
  Muro::EscribeBDL(s);
}
void ParedExterior::EscribePD2Libreria(std::ostream& s) {
  cabecera(s, nombre, "EXTERIOR-WALL");
  Muro::EscribePD2Libreria(s);
}

ParedInterior::ParedInterior(std::string n) : Muro(std::move(n)) { tipo = kTipo; }
void ParedInterior::EscribeBDL(std::ostream& s) {
  cabecera(s, nombre, "INTERIOR-WALL");
  Muro::EscribeBDL(s);
}
// Same header as in EscribeBDL; the two forms differ only in the body that Muro writes.
void ParedInterior::EscribePD2Libreria(std::ostream& s) {
  cabecera(s, nombre, "INTERIOR-WALL");
  Muro::EscribePD2Libreria(s);
}

ParedContactoTerreno::ParedContactoTerreno(std::string n) : Muro(std::move(n)) { tipo = kTipo; }
void ParedContactoTerreno::EscribeBDL(std::ostream& s) {
  cabecera(s, nombre, "UNDERGROUND-WALL");
  Muro::EscribeBDL(s);
}
void ParedContactoTerreno::EscribePD2Libreria(std::ostream& s) {
  cabecera(s, nombre, "UNDERGROUND-WALL");
  Muro::EscribePD2Libreria(s);
}

// Differs from the other kinds only in its number and the keyword of its header; placement, checks
// and body are the shared ones.
ParedTrombe::ParedTrombe(std::string n) : Muro(std::move(n)) { tipo = kTipo; }
void ParedTrombe::EscribeBDL(std::ostream& s) {
  cabecera(s, nombre, "TROMBE-WALL");
  Muro::EscribeBDL(s);
}
void ParedTrombe::EscribePD2Libreria(std::ostream& s) {
  cabecera(s, nombre, "TROMBE-WALL");
  Muro::EscribePD2Libreria(s);
}

}  // namespace kalp

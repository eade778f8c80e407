/*
 * Places a floor's polygon in the building and converts the floor to and from its FLOOR block.
 * LeeBDL reads the fields and, when the named polygon can be found with vertices, has
 * CalculaCoordenadas turn them into the placed outline. Other objects get at the values by
 * property name, which is also how Copia reads its source. The state beside a value decides in
 * Escribe whether some of the lines appear.
 */
#include "libmanager/Planta.h"

#include <cmath>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "libmanager/Colocacion.h"
#include "model/TextoReal.h"

namespace kalp {

using colocacion::BuscaPoligono;
using colocacion::PuntosPoligono;
using colocacion::VerticePoligono;

// One counter serves floors, windows and shades, so a code is not repeated between those kinds.
// The increment comes first: the first code is 1.
int DameCodigoUnico() {
  static int siguiente = 0;
  return ++siguiente;
}

// The kalp:: prefix matters: the plain name would find the member function, which returns
// codigoUnico before it has been set.
Planta::Planta(std::string nombreDado) : Contenedor(std::move(nombreDado)), codigoUnico(kalp::DameCodigoUnico()) {
  tipo = kTipo;
}

// Child 0 is taken again on each turn because removing a child shifts the rest. The loop relies on
// QuitaHijo lowering the count.
Planta::~Planta() {
  while (NumeroHijos() > 0) QuitaHijo(DameHijo(0));
}

// The key starts with a small letter here, unlike "AlturaEspacios" in DamePropiedad. Other names
// give 0.
float Planta::DameValorReal(const std::string& propiedad) {
  return propiedad == "alturaEspacios" ? alturaEspacios : 0.0f;
}

// An unknown name leaves v untouched, so callers set their default before asking.
// CalculaCoordenadas does so with its parent's azimuth and reference point.
void Planta::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "Shape") v = forma;
  else if (p == "Multiplicador") v = std::to_string(multiplicador);
  else if (p == "Z") v = TextoRealGeneral(z);
  else if (p == "AlturaPlanta") v = TextoRealGeneral(alturaPlanta);
  else if (p == "AlturaEspacios") v = TextoRealGeneral(alturaEspacios);
  else if (p == "X") v = TextoRealGeneral(x);
  else if (p == "Y") v = TextoRealGeneral(y);
  else if (p == "Azimuth") v = TextoRealGeneral(azimuth);
}

void Planta::DamePropiedad(const std::string& p, float& v) {
  if (p == "Z") v = z;
  else if (p == "Multiplicador") v = static_cast<float>(multiplicador);
  else if (p == "AlturaPlanta") v = alturaPlanta;
  else if (p == "AlturaEspacios") v = alturaEspacios;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Azimuth") v = azimuth;
}

void Planta::LeeBDL(LeerBDL& lector) {
  estado = estadovalor::kLeido;
  std::string t;
  if (lector.LeeCadena("POLYGON =", t) == 0) {
    Util::QuitaComillas(t);
    poligono = t;
    estadoPoligono = estadovalor::kLeido;
  } else {
    // This name differs from the initial "Ninguno": EsValidoPlanta rejects "Ninguno" outright but
    // looks this one up like any other polygon.
    poligono = "DEFECTO POLIGONO";
    estadoPoligono = estadovalor::kPorDefecto;
  }
  float h = 0.0f;
  alturaEspacios = lector.LeeReal("SPACE-HEIGHT", h) == 0 ? h : 0.0f;
  estadoAlturaEspacios = estadovalor::kLeido;
  LeeReal(&lector, "Z ", z, estadoZ);
  LeeReal(&lector, "FLOOR-HEIGHT ", alturaPlanta, estadoAlturaPlanta);
  LeeReal(&lector, "SPACE-HEIGHT ", alturaEspacios, estadoAlturaEspacios);
  LeeEntero(&lector, "MULTIPLIER ", multiplicador, estadoMultiplicador);
  LeeReal(&lector, "X ", x, estadoX);
  LeeReal(&lector, "Y ", y, estadoY);
  LeeReal(&lector, "AZIMUTH ", azimuth, estadoAzimuth);
  // This comes last because the outline uses x, y, z and azimuth. The polygon must be findable by
  // now; if it is not, no outline is computed here.
  if (EsValidoPlanta()) CalculaCoordenadas();
}

bool Planta::EsValidoPlanta() {
  if (poligono == "Ninguno") return false;
  ObjetoBase* p = BuscaPoligono(poligono);
  return p && PuntosPoligono(p) != 0;
}

// Rotates each vertex clockwise by the floor's azimuth, adds the floor's x and y, rotates the
// result by the parent's azimuth and adds the parent's reference point. The order matters, because
// the floor's offset must turn with the parent. Example: vertex (1, 0), floor at (10, 0) with
// azimuth 90 gives (10, -1); a parent azimuth of 90 takes that to (-1, -10).
void Planta::CalculaCoordenadas() {
  ObjetoBase* p = BuscaPoligono(poligono);
  if (!p) return;
  const int n = PuntosPoligono(p);
  coordenadas.DimensionaPuntos(n);
  // Degrees to radians, pi / 180.
  const float k = 0.01745329f;
  float b = 0.0f, xRef = 0.0f, yRef = 0.0f;
  // Without a parent the three values stay 0, so the second rotation and the shift change nothing.
  if (padre) {
    padre->DamePropiedad("Azimuth", b);
    padre->DamePropiedad("XRef", xRef);
    padre->DamePropiedad("YRef", yRef);
  }
  const float ca = std::cos(k * azimuth), sa = std::sin(k * azimuth);
  const float cb = std::cos(k * b), sb = std::sin(k * b);
  for (int i = 0; i < n; ++i) {
    float vx, vy;
    VerticePoligono(p, i, vx, vy);
    const float x1 = x + vx * ca + vy * sa;
    const float y1 = y - vx * sa + vy * ca;
    const float x2 = x1 * cb + y1 * sb;
    const float y2 = -x1 * sb + y1 * cb;
    // The height is the floor's own z for all points; nothing from the parent is added to it.
    coordenadas.AsignaPunto(i, x2 + xRef, y2 + yRef, z);
  }
  geometriaPendiente = false;
}

// Serves both forms. X, Y, Z, AZIMUTH and MULTIPLIER appear only when their state is not the
// default; the PD2 form also leaves out SPACE-HEIGHT and SHAPE.
void Planta::Escribe(std::ostream& s, bool pd2) {
  auto real = [](float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); };
  const int d = estadovalor::kPorDefecto;
  s << '"' << nombre << "\" = FLOOR\n";
  if (estadoX != d) s << "      X             = " << real(x) << "\n";
  if (estadoY != d) s << "      Y             = " << real(y) << "\n";
  if (estadoZ != d) s << "      Z             =  " << real(z) << "\n";
  if (estadoAzimuth != d) s << "      AZIMUTH       = " << real(azimuth) << "\n";
  s << "      POLYGON       =  \"" << poligono << "\"\n";
  s << "      FLOOR-HEIGHT  = " << real(alturaPlanta) << "\n";
  if (!pd2) s << "      SPACE-HEIGHT  = " << real(alturaEspacios) << "\n";
  if (estadoMultiplicador != d) s << "      MULTIPLIER    = " << multiplicador << "\n";
  if (!pd2) s << "      SHAPE         =  \"" << forma << "\"\n";
  s << "      ..\n";
}

void Planta::EscribeBDL(std::ostream& salida) { Escribe(salida, false); }
void Planta::EscribePD2Libreria(std::ostream& salida) { Escribe(salida, true); }

// The fields are passed as outputs, so a property the source does not answer keeps this floor's
// value. The name, the states and the computed outline are not copied.
void Planta::Copia(ObjetoBase* o) {
  if (!o) return;
  std::string t;
  o->DamePropiedad("Poligono", poligono);
  o->DamePropiedad("Shape", forma);
  o->DamePropiedad("AlturaPlanta", alturaPlanta);
  o->DamePropiedad("AlturaEspacios", alturaEspacios);
  o->DamePropiedad("X", x);
  o->DamePropiedad("Y", y);
  o->DamePropiedad("Z", z);
  o->DamePropiedad("Azimuth", azimuth);
  // The multiplier travels as a float, the overload that answers numbers here, and is cut back to
  // an integer. Starting from the present value keeps it if the source has none.
  float m = static_cast<float>(multiplicador);
  o->DamePropiedad("Multiplicador", m);
  multiplicador = static_cast<int>(m);
}

}  // namespace kalp

/*
 * Models a floor of the building as a container of spaces, with a polygon referred to by name, a
 * position, an azimuth, heights and a multiplier. Work on the spaces goes either through
 * ObjetoBase's virtual methods or through a replaceable set of operations shared by all floors,
 * and an operation that is not installed is skipped. Dibuja3D turns the polygon into building
 * coordinates and keeps them in coordenadas, from which the bitmap methods later take their
 * extent, so a floor that has not been drawn has no bitmap. Writing a floor checks it first and
 * logs what is wrong, but the block is still written.
 */
#include "core/DeclaracionesBDL.h"
#include "model/Planta.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Unicodigo.h"
#include "core/Util.h"
#include "model/Coordenadas.h"
#include "model/DefectoPoligono.h"
#include "model/EscalaBooleana.h"
#include "model/EscenaEdificio.h"
#include "model/MapaBits.h"
#include "model/Poligono.h"
#include "model/TextoReal.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

// The factory's creator, and the real space's operations until a test replaces them.
const bool kRegistrado = (Planta::Registra(), Planta::InstalaOperacionesEspacio(), true);

// A function-local static is built on first use, so it is ready even when the static initialiser
// above installs the operations before other globals exist.
Planta::OperacionesEspacio& operaciones() {
  static Planta::OperacionesEspacio ops;
  return ops;
}

constexpr std::uint32_t kCrema = 0xF0FBFF;
constexpr std::uint32_t kCeleste = 0xF0CAA6;
// Degrees to radians, as a 32-bit float.
constexpr float kGrado = 0.0174532905f;

std::string real14(float v) { return TextoRealBloque(v); }
std::string general(float v) { return TextoRealGeneral(v); }
std::string fijo(float v, int decimales) {
  return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), decimales);
}

// Through the "0.00" pattern and back, as the editors show the value.
float redondea2(float v) {
  double leido = v;
  if (!ConfiguracionRegional::TextoAReal(fijo(v, 2), leido)) return v;
  return static_cast<float>(leido);
}

bool vacioONinguno(const std::string& s) { return s.empty() || s == "Ninguno"; }

// Names are held in code page 1252 and the message is UTF-8, so the key and the value are
// converted before the fixed text is added.
void rechazaTexto(const std::string& clave, const std::string& valor) {
  mensajes::muestra(texto1252::aUtf8(clave + ": \"" + valor + "\"") +
                        "\nEl texto no puede contener comillas ni saltos de línea.",
                    "Error", mensajes::Icono::Error);
}

}  // namespace

// Replaces the whole set for every floor at once. A set may leave operations empty, because
// callers test each one before using it.
void Planta::PonOperacionesEspacio(OperacionesEspacio ops) { operaciones() = std::move(ops); }
const Planta::OperacionesEspacio& Planta::DameOperacionesEspacio() { return operaciones(); }

Planta::Planta(std::string n)
    : Contenedor(std::move(n)), catalogo(Error::DameInstancia()), coordenadas(std::make_unique<Coordenadas>()) {
  tipo = kTipo;
  // The code identifies this floor's element in the 3D scene, where Dibuja3D updates it and
  // Borra3D removes it.
  identificador3D = DameCodigoUnico();
}

// Defined here because destroying the owned Coordenadas needs its complete type.
Planta::~Planta() = default;

void Planta::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Planta>(n); });
}

template <class F>
void Planta::ParaCadaEspacio(F&& f) {
  // The count is asked again on each turn and null children are passed over, so the callbacks can
  // take a reference without testing it.
  for (int i = 0; i < NumeroHijos(); ++i)
    if (ObjetoBase* hijo = DameHijo(i)) f(*hijo);
}

Poligono* Planta::DamePoligono() const {
  // Looked up by name on each call, so no pointer can go stale when the polygon list changes. Null
  // when the list has no such name or the object found is not a Poligono; callers must test it.
  return dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(poligono));
}

// ---------------------------------------------------------------- properties

float Planta::DameValorReal(const std::string& propiedad) {
  return propiedad == "alturaEspacios" ? alturaEspacios : 0.0f;
}

// A name not listed leaves the output as it was, so callers should give it a starting value. Z and
// azimuth use the general number format, while heights, X and Y are shown with two decimals.
void Planta::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "Shape") v = shape;
  else if (p == "Z") v = general(z);
  else if (p == "Multiplicador") v = std::to_string(multiplicador);
  else if (p == "AlturaPlanta") v = fijo(alturaPlanta, 2);
  else if (p == "AlturaEspacios") v = fijo(alturaEspacios, 2);
  else if (p == "X") v = fijo(x, 2);
  else if (p == "Y") v = fijo(y, 2);
  else if (p == "Azimuth") v = general(azimut);
  else if (p == "PlantaAnterior") v = plantaAnterior;
  else if (p == "PlantaIgual") v = plantaIgual;
  else if (p == "Condición operación") v = condicion;
}

void Planta::DamePropiedad(const std::string& p, float& v) {
  if (p == "Z") v = z;
  else if (p == "Multiplicador") v = static_cast<float>(multiplicador);
  else if (p == "AlturaPlanta") v = alturaPlanta;
  else if (p == "AlturaEspacios") v = alturaEspacios;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Azimuth") v = azimut;
}

void Planta::DamePropiedad(const std::string& p, int& v) {
  if (p == "Multiplicador") v = multiplicador;
  else if (p == "AceptarCosas") v = aceptarCosas;
  else if (p == "NumeroEspacio") v = numeroEspacio;
}

void Planta::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Poligono") e = estadoPoligono;
  else if (p == "Shape") e = estadoShape;
  else if (p == "Z") e = estadoZ;
  else if (p == "Multiplicador") e = estadoMultiplicador;
  else if (p == "AlturaPlanta") e = estadoAlturaPlanta;
  else if (p == "AlturaEspacios") e = estadoAlturaEspacios;
  else if (p == "X") e = estadoX;
  else if (p == "Y") e = estadoY;
  else if (p == "Azimuth") e = estadoAzimut;
  else if (p == "PlantaAnterior") e = estadoPlantaAnterior;
  else if (p == "PlantaIgual") e = estadoPlantaIgual;
  else if (p == "Condición operación") e = estadoCondicion;
}

void Planta::PonPropiedad(const std::string& p, const std::string& v) {
  // These texts are refused before anything is stored, since a quote or a line break inside them
  // would break the quoted names of the written block. The old value stays in place.
  if (p == "Nombre" || p == "Poligono" || p == "Shape" || p == "PlantaAnterior" || p == "PlantaSiguiente") {
    if (!Util::CabeEntreComillas(v)) {
      rechazaTexto(p, v);
      return;
    }
  }
  if (p == "Nombre") {
    nombre = v;
  } else if (p == "Poligono") {
    poligono = v;
  } else if (p == "Shape") {
    shape = v;
  } else if (p == "Z") {
    AsignaDeclarado(z, estadoZ, v, "FLOOR", "Z", 0.0f);
    // Rounded after the assignment so that the stored number equals the one the editor displays.
    z = redondea2(z);
  } else if (p == "Multiplicador") {
    const auto& m = declaracionesbdl::Declarada("FLOOR", "MULTIPLIER");
    AsignaEntero(multiplicador, estadoMultiplicador, v, int(m.minimo), int(m.maximo), 1);
  } else if (p == "AlturaPlanta") {
    AsignaDeclarado(alturaPlanta, estadoAlturaPlanta, v, "FLOOR", "FLOOR-HEIGHT", 3.0f);
    alturaPlanta = redondea2(alturaPlanta);
    // A new floor height also resets the height of the spaces. To give the two different values,
    // set "AlturaEspacios" after "AlturaPlanta"; the other way round the spaces' height is lost.
    alturaEspacios = alturaPlanta;
  } else if (p == "AlturaEspacios") {
    AsignaDeclarado(alturaEspacios, estadoAlturaEspacios, v, "FLOOR", "SPACE-HEIGHT", 3.0f);
  } else if (p == "X") {
    AsignaDeclarado(x, estadoX, v, "FLOOR", "X", 0.0f);
  } else if (p == "Y") {
    AsignaDeclarado(y, estadoY, v, "FLOOR", "Y", 0.0f);
  } else if (p == "Azimuth") {
    // A whole turn either way, as every azimuth of the language (not 0 to 100).
    AsignaDeclarado(azimut, estadoAzimut, v, "FLOOR", "AZIMUTH", 0.0f);
  } else if (p == "PlantaAnterior") {
    plantaAnterior = v;
  } else if (p == "PlantaSiguiente") {
    plantaSiguiente = v;
  } else if (p == "Condición operación") {
    // Must come before the assignment: DameNombreNuevo does nothing once the floor has a condition
    // of its own. The first condition given therefore reaches the spaces, and a later change does
    // not.
    if (vacioONinguno(condicion)) DameNombreNuevo(v);
    AsignaCadena(condicion, estadoCondicion, v, "Ninguno");
  }
}

void Planta::PonPropiedad(const std::string& p, int v) {
  if (p == "AceptarCosas") aceptarCosas = v;
}

std::string Planta::DameEtiqueta() { return poligono; }

// Each value travels with its state, because EscribeBDL decides from the state whether to write
// the optional lines. The polygon is copied as a name, so both floors then share one polygon and
// an edit to it shows in both. The name, the neighbouring floors and the condition are not copied.
void Planta::Copia(ObjetoBase* origen) {
  if (!origen) return;
  origen->DamePropiedad("Poligono", poligono);
  origen->DameColor("Poligono", estadoPoligono);
  origen->DamePropiedad("AlturaPlanta", alturaPlanta);
  origen->DameColor("AlturaPlanta", estadoAlturaPlanta);
  origen->DamePropiedad("AlturaEspacios", alturaEspacios);
  origen->DameColor("AlturaEspacios", estadoAlturaEspacios);
  origen->DamePropiedad("Shape", shape);
  origen->DameColor("Shape", estadoShape);
  origen->DamePropiedad("X", x);
  origen->DameColor("X", estadoX);
  origen->DamePropiedad("Y", y);
  origen->DameColor("Y", estadoY);
  origen->DamePropiedad("Z", z);
  origen->DameColor("Z", estadoZ);
  origen->DamePropiedad("Azimuth", azimut);
  origen->DameColor("Azimuth", estadoAzimut);
  origen->DamePropiedad("Multiplicador", multiplicador);
  origen->DameColor("Multiplicador", estadoMultiplicador);
}

void Planta::DameNombreNuevo(const std::string& c) {
  // A floor that already has a condition does not pass a new one down.
  if (!vacioONinguno(condicion)) return;
  ParaCadaEspacio([&](ObjetoBase& e) { e.DameNombreNuevo(c); });
}

// ---------------------------------------------------------------- check

void Planta::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  const std::string defecto = DefectoPoligono(poligono);
  if (NumeroHijos() == 0) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + texto1252::desdeUtf8(": no tiene definido ningún espacio."));
  } else if (!defecto.empty()) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + defecto);
  } else if (alturaEspacios == 0.0f) {
    log->PonEstado(kTipo, "mal");
    catalogo->MuestraEnElemento(kTipo, texto1252::aUtf8(nombre), "La altura de los espacios no ha sido indicada.");
  } else {
    log->PonEstado(kTipo, "bien");
  }
}

// ---------------------------------------------------------------- description

void Planta::EscribeBDL(std::ostream& s) {
  Comprueba();
  s << '"' << nombre << "\" = FLOOR\n";
  // State 0x8000 leaves an optional line out; it is the state LeeBDL gives to a polygon name it
  // had to fill in itself. Polygon, heights, shape and previous floor are written whatever their
  // state.
  if (estadoX != 0x8000) s << "      X             = " << real14(x) << '\n';
  if (estadoY != 0x8000) s << "      Y             = " << real14(y) << '\n';
  if (estadoZ != 0x8000) s << "      Z             =  " << real14(z) << '\n';
  if (estadoAzimut != 0x8000) s << "      AZIMUTH       = " << real14(azimut) << '\n';
  s << "      POLYGON       =  \"" << poligono << "\"\n";
  s << "      FLOOR-HEIGHT  = " << real14(alturaPlanta) << '\n';
  s << "      SPACE-HEIGHT  = " << real14(alturaEspacios) << '\n';
  if (estadoMultiplicador != 0x8000) s << "      MULTIPLIER    = " << multiplicador << '\n';
  s << "      SHAPE         =  " << shape << '\n';
  s << "      PREVIOUS      =  \"" << plantaAnterior << "\"\n";
  s << "      ..\n";
}

void Planta::EscribePD2(std::ostream& s) {
  // The exported azimuth is the parent's angle, and stays 0 for a floor without a parent. The
  // floor's own azimuth, X and Y are not part of this block.
  float angulo = 0.0f;
  if (padre) padre->DamePropiedad("Ángulo", angulo);
  Comprueba();
  s << '"' << nombre << "\" = FLOOR\n";
  s << "      Z             =  " << real14(z) << '\n';
  s << "      AZIMUTH       = " << real14(angulo) << '\n';
  s << "      POLYGON       =  \"" << poligono << "\"\n";
  // A floor height of 0 falls back on the spaces' height: with 0 and 2.7 the line says 2.7.
  s << "      FLOOR-HEIGHT  = " << real14(alturaPlanta != 0.0f ? alturaPlanta : alturaEspacios) << '\n';
  s << "      MULTIPLIER    = " << multiplicador << '\n';
  s << "      ..\n";
}

void Planta::LeeBDL(LeerBDL& l) {
  estadoNombre = 0xff0000;
  std::string leido;
  // A result of 0 means the keyword was found. The surrounding quotes are taken off before the
  // check, which would otherwise refuse each quoted name.
  if (l.LeeCadena("POLYGON =", leido) == 0) {
    Util::QuitaComillas(leido);
    if (Util::CabeEntreComillas(leido)) {
      poligono = leido;
      estadoPoligono = 0xff0000;
    } else {
      rechazaTexto("POLYGON", leido);
    }
  } else {
    poligono = "DEFECTO POLIGONO";
    estadoPoligono = 0x8000;
  }
  // Without SPACE-HEIGHT the spaces' height is the declared default, marked read so the
  // next write reports it missing.
  float altura = static_cast<float>(declaracionesbdl::PorDefecto("FLOOR", "SPACE-HEIGHT"));
  l.LeeReal("SPACE-HEIGHT", altura);
  alturaEspacios = altura;
  estadoAlturaEspacios = 0xff0000;
  LeeReal(&l, "Z ", z, estadoZ);
  LeeReal(&l, "FLOOR-HEIGHT ", alturaPlanta, estadoAlturaPlanta);
  LeeReal(&l, "SPACE-HEIGHT ", alturaEspacios, estadoAlturaEspacios);
  LeeEntero(&l, "MULTIPLIER ", multiplicador, estadoMultiplicador);
  LeeReal(&l, "X ", x, estadoX);
  LeeReal(&l, "Y ", y, estadoY);
  LeeReal(&l, "AZIMUTH ", azimut, estadoAzimut);
  // Read into copies so that a refused text changes neither the previous floor nor its state.
  std::string anterior = plantaAnterior;
  int estadoAnterior = estadoPlantaAnterior;
  LeeCadena(&l, "PREVIOUS ", anterior, estadoAnterior);
  if (Util::CabeEntreComillas(anterior)) {
    plantaAnterior = anterior;
    estadoPlantaAnterior = estadoAnterior;
  } else {
    rechazaTexto("PREVIOUS", anterior);
  }
}

void Planta::EscribeZonas(std::ostream& s) {
  // The blank line follows each space even when no zone operation is installed.
  ParaCadaEspacio([&](ObjetoBase& e) {
    if (operaciones().escribeZona) operaciones().escribeZona(e, s);
    s << '\n';
  });
}

// Stops at the first space whose operation returns true, so the spaces after it are not asked.
// False means that none did, or that no operation is installed.
bool Planta::EscribeSistema(std::ostream& s) {
  if (!operaciones().escribeSistema) return false;
  for (int i = 0; i < NumeroHijos(); ++i)
    if (ObjetoBase* e = DameHijo(i))
      if (operaciones().escribeSistema(*e, s)) return true;
  return false;
}

void Planta::EscribeCondicionesEspacios(std::ostream& s) {
  ParaCadaEspacio([&](ObjetoBase& e) {
    std::string tipoEspacio;
    // Spaces of type "No habitable" get no conditions block.
    e.DamePropiedad("TipoEspacio", tipoEspacio);
    if (tipoEspacio != "No habitable" && operaciones().escribeCondiciones) operaciones().escribeCondiciones(e, s);
  });
}

std::int64_t Planta::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // Names and values are paired by position, 17 of each, so a column added to one list needs its
  // value at the same place in the other. The parent's id is not stored.
  static const std::vector<std::string> kColumnas = {
      "PlantaSiguiente", "PlantaAnterior", "PlantaIgual", "AceptarCosas", "poligono", "shape",
      "z", "multiplicador", "alturaPlanta", "alturaEspacios", "x", "y", "azimuth", "crear",
      "nEspacios", "co", "nombre"};
  const std::vector<std::string> valores = {
      plantaSiguiente, plantaAnterior, plantaIgual, std::to_string(aceptarCosas), poligono, shape,
      fijo(z, 5), std::to_string(multiplicador), fijo(alturaPlanta, 5), fijo(alturaEspacios, 5),
      fijo(x, 5), fijo(y, 5), fijo(azimut, 5), crear ? "-1" : "0", std::to_string(numeroEspacio),
      condicion, nombre};
  return bd.inserta("Planta", kColumnas, valores);
}

// ---------------------------------------------------------------- 3D scene

void Planta::Dibuja3D() {
  // Without a polygon nothing is drawn and the earlier coordinates stay as they were.
  Poligono* pol = DamePoligono();
  if (!pol) return;
  float anguloEdificio = 0.0f, xRef = 0.0f, yRef = 0.0f;
  if (padre) {
    padre->DamePropiedad("Building", anguloEdificio);
    padre->DamePropiedad("XRef", xRef);
    padre->DamePropiedad("YRef", yRef);
  }
  int n = 0;
  pol->DamePropiedad("Numero puntos", n);
  if (n < 0) n = 0;
  // The declared number of points can differ from the vertices actually held; taking the smaller
  // keeps DameX and DameY within the polygon.
  if (n > pol->DameNumeroVertices()) n = pol->DameNumeroVertices();
  coordenadas->DimensionaPuntos(n);
  const float a = azimut * kGrado;
  const float b = anguloEdificio * kGrado;
  for (int i = 0; i < n; ++i) {
    const float u = static_cast<float>(pol->DameX(i));
    const float v = static_cast<float>(pol->DameY(i));
    // The floor is turned by its azimuth and moved to its origin, then turned by the building's
    // angle and moved to the reference point. Positive angles turn clockwise: with x = 2, y = 3,
    // an azimuth of 90 and no building angle or reference, the vertex (1, 0) lands on (2, 2).
    const float x1 = x + std::cos(a) * u + std::sin(a) * v;
    const float y1 = y - std::sin(a) * u + std::cos(a) * v;
    const float x2 = std::cos(b) * x1 + std::sin(b) * y1;
    const float y2 = -std::sin(b) * x1 + std::cos(b) * y1;
    const float x3 = x2 + xRef;
    const float y3 = y2 + yRef;
    coordenadas->AsignaPunto(i, x3, y3, z);
    // A far outline needs the coarser grid so the Boolean kit's integers stay in range;
    // everything drawn so far is redrawn at the new scale.
    if ((std::fabs(x3) > 52.0f || std::fabs(y3) > 52.0f) && EscalaBooleana::Dame() == EscalaBooleana::kInicial) {
      // The scale is changed before the redraw so that the spaces are rebuilt with the new one.
      // Since the test asks for the initial scale, further far vertices do not start the redraw
      // again once it has changed.
      EscalaBooleana::Pon(1000.0f);
      if (padre)
        for (int j = 0; j < padre->NumeroHijos(); ++j)
          if (auto* planta = dynamic_cast<Planta*>(padre->DameHijo(j))) planta->Dibuja3DEspacios();
    }
  }
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  // The first drawing adds the element and later ones update it under the same identifier;
  // clearing the flag prevents a second element for the same floor. The scene is also handed this
  // object when the element is added.
  if (crear) {
    escena->AnadeElemento(*coordenadas, identificador3D, kTipo, nombre, nombre, nombre, "NULL", this);
    crear = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, kTipo, nombre, nombre, nombre, "NULL");
  }
}

void Planta::Dibuja3DEspacios() {
  ParaCadaEspacio([](ObjetoBase& e) {
    if (operaciones().dibuja3DConMuros) operaciones().dibuja3DConMuros(e);
  });
}

void Planta::Dibuja3DConEspacios() {
  // The outline goes first because it may change the Boolean scale, which the spaces should then
  // be drawn with.
  Dibuja3D();
  Dibuja3DEspacios();
}

void Planta::Borra3D() { EscenaEdificio::DameInstancia()->EliminaElemento(identificador3D); }

// Works on the points left by the last Dibuja3D. With no points it returns false and leaves the
// three outputs untouched.
bool Planta::DameTamanoMapaBits(int& ancho, int& alto, double& escala) const {
  const int n = coordenadas->DameNumeroPuntos();
  if (n == 0) return false;
  // The extent starts at the first point, so negative or far coordinates size it right.
  double minX = coordenadas->DameX(0), maxX = minX;
  double minY = coordenadas->DameY(0), maxY = minY;
  for (int i = 1; i < n; ++i) {
    minX = std::fmin(minX, coordenadas->DameX(i));
    maxX = std::fmax(maxX, coordenadas->DameX(i));
    minY = std::fmin(minY, coordenadas->DameY(i));
    maxY = std::fmax(maxY, coordenadas->DameY(i));
  }
  // Ten pixels per unit, plus a margin of two, until the drawing would be more than 100 pixels
  // high; then it is shrunk to fit. An outline 30 wide and 20 high gets scale 0.5 and a bitmap of
  // 152 by 102, while one 4 by 5 keeps scale 1 and gets 42 by 52. The width has no limit of its
  // own.
  if ((maxY - minY) * 10.0 > 100.0) {
    escala = 100.0 / ((maxY - minY) * 10.0);
    ancho = static_cast<int>(std::trunc((maxX - minX) * 10.0 * escala + 2.0));
    alto = 102;
  } else {
    escala = 1.0;
    ancho = static_cast<int>(std::trunc((maxX - minX) * 10.0 + 2.0));
    alto = static_cast<int>(std::trunc((maxY - minY) * 10.0 + 2.0));
  }
  return true;
}

void Planta::DibujaEnMapaBits(MapaBits& mapa, int& x0, int& y0, double& escala) {
  int ancho = 0, alto = 0;
  double e = 1.0;
  // A floor without points returns here with the bitmap, the origin and the scale unchanged.
  if (!DameTamanoMapaBits(ancho, alto, e)) return;
  double minX = coordenadas->DameX(0), minY = coordenadas->DameY(0);
  for (int i = 1; i < coordenadas->DameNumeroPuntos(); ++i) {
    minX = std::fmin(minX, coordenadas->DameX(i));
    minY = std::fmin(minY, coordenadas->DameY(i));
  }
  const int w = mapa.DameAncho(), h = mapa.DameAlto();
  mapa.PonColorPluma(kCrema);
  mapa.PonColorBrocha(kCrema);
  // The background covers the bitmap's real size, which the caller chose, and must be painted
  // before the outlines.
  mapa.DibujaPoligono({{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
  // The origin is in tenths of a unit, before scaling, and is cut towards zero: a minimum of -1.25
  // gives -12.
  x0 = static_cast<int>(std::trunc(10.0 * minX));
  y0 = static_cast<int>(std::trunc(10.0 * minY));
  escala = e;
  coordenadas->DibujaEnMapaBits(mapa, kCrema, x0, y0, escala);
  // Painted after the floor so that the spaces lie on top, with the same origin and scale so that
  // they line up with it. A space without coordinates is passed over.
  ParaCadaEspacio([&](ObjetoBase& espacio) {
    if (!operaciones().dameCoordenadas) return;
    if (const Coordenadas* c = operaciones().dameCoordenadas(espacio))
      c->DibujaEnMapaBits(mapa, kCeleste, x0, y0, escala);
  });
}

// ---------------------------------------------------------------- editing

void Planta::EliminaVertice(double px, double py, double tolerancia) {
  // The floor's outline is fixed once it has spaces; they have to be removed before a vertex can
  // be.
  if (NumeroHijos() > 0) {
    mensajes::muestra("No se puede eliminar un vértice cuando hay definidos espacios en la planta", "Error",
                      mensajes::Icono::Error);
    return;
  }
  if (Poligono* pol = DamePoligono()) pol->EliminaVerticeCercano(px, py, tolerancia);
}

void Planta::CreaPoligonoPlanta() {
  // The name returned is the one to search for, as it is the name the new space is known by.
  const std::string nombreEspacio = CreaHijoConNombre(nombre + "_E", 2, true);
  ObjetoBase* espacio = nullptr;
  for (int i = 0; i < NumeroHijos() && !espacio; ++i)
    if (DameHijo(i) && DameHijo(i)->nombre == nombreEspacio) espacio = DameHijo(i);
  if (!espacio) return;
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  const std::string nombrePoligono = lista->CreaHijoConNombre(nombreEspacio + "_Pol", Poligono::kTipo, true);
  auto* nuevo = dynamic_cast<Poligono*>(lista->BuscaPorNombre(nombrePoligono));
  // Without a floor polygon the new one stays empty.
  if (Poligono* dePlanta = DamePoligono(); nuevo && dePlanta) nuevo->Copia(dePlanta);
  espacio->PonPropiedad("Poligono", nombrePoligono);
  espacio->PonPropiedad("Altura", general(alturaEspacios));
  if (operaciones().ponPoligono) operaciones().ponPoligono(*espacio, nuevo);
  // Drawn last, when the space already has its polygon and height.
  if (operaciones().dibuja3D) operaciones().dibuja3D(*espacio);
}

void Planta::EliminaMurosEspacios() {
  ParaCadaEspacio([](ObjetoBase& e) {
    if (operaciones().eliminaMuros) operaciones().eliminaMuros(e);
  });
}

int Planta::CuentaUsosPoligono(const std::string& nombrePoligono) {
  // The floor's own reference counts as one and the spaces add theirs: a polygon used by the floor
  // and by two spaces that report one use each gives 3.
  int usos = poligono == nombrePoligono ? 1 : 0;
  ParaCadaEspacio([&](ObjetoBase& e) {
    if (operaciones().cuentaUsosPoligono) usos += operaciones().cuentaUsosPoligono(e, nombrePoligono);
  });
  return usos;
}

// ---------------------------------------------------------------- over the spaces

void Planta::DameLista(const std::string& p, ListaCadenas& lista) {
  // The spaces receive the same list in turn, and it is not emptied here, so what the caller had
  // in it is kept.
  ParaCadaEspacio([&](ObjetoBase& e) { e.DameLista(p, lista); });
}

double Planta::DameSuperficie() {
  // Counts each space once, whatever its type or repeater, unlike DameSuperficieHabitable.
  double total = 0.0;
  ParaCadaEspacio([&](ObjetoBase& e) { total += e.DameSuperficie(); });
  return total;
}

double Planta::DameSuperficieHabitable() {
  double total = 0.0;
  ParaCadaEspacio([&](ObjetoBase& e) {
    std::string tipoEspacio;
    e.DamePropiedad("TipoEspacio", tipoEspacio);
    // Both types are left out of the habitable area.
    if (tipoEspacio == "No habitable" || tipoEspacio == "Multiplicado") return;
    // Starts at 1 so that a space that does not answer the property counts once. A space of 20
    // with a repeater of 3 adds 60.
    int repetidor = 1;
    e.DamePropiedad("Repetidor", repetidor);
    total += e.DameSuperficie() * repetidor;
  });
  return total;
}

void Planta::DameConsumoEspacios(double& primero, double& segundo) {
  // The outputs are reset first, so the caller gets this floor's sums and not an addition to
  // earlier values. Spaces of type "No habitable" are skipped.
  primero = segundo = 0.0;
  ParaCadaEspacio([&](ObjetoBase& e) {
    std::string tipoEspacio;
    e.DamePropiedad("TipoEspacio", tipoEspacio);
    if (tipoEspacio == "No habitable") return;
    double a = 0.0, b = 0.0;
    e.DameConsumoEspacios(a, b);
    primero += a;
    segundo += b;
  });
}

void Planta::DameConsumoEspacios2(double& primero, double& segundo) {
  // Same rules as DameConsumoEspacios, with the spaces' second pair of figures.
  primero = segundo = 0.0;
  ParaCadaEspacio([&](ObjetoBase& e) {
    std::string tipoEspacio;
    e.DamePropiedad("TipoEspacio", tipoEspacio);
    if (tipoEspacio == "No habitable") return;
    double a = 0.0, b = 0.0;
    e.DameConsumoEspacios2(a, b);
    primero += a;
    segundo += b;
  });
}

void Planta::DameDatosFiltrados(ListaCadenas& lista, const std::string& clave, const std::string& valor) {
  ParaCadaEspacio([&](ObjetoBase& e) {
    // A fresh text for each space, so one that does not know the key cannot match on the answer of
    // the space before it. The comparison is exact, and numbers are compared as the text the space
    // returns.
    std::string leido;
    e.DamePropiedad(clave, leido);
    if (leido == valor) lista.push_back(e.nombre);
  });
}

void Planta::MarcaReferencias() {
  ParaCadaEspacio([](ObjetoBase& e) { e.MarcaReferencias(); });
}

void Planta::AcumulaSuperficies() {
  // The floor keeps no total here; the accumulating is left to the spaces.
  ParaCadaEspacio([](ObjetoBase& e) { e.AcumulaSuperficies(); });
}

void Planta::AcumulaSuperficies2() {
  ParaCadaEspacio([](ObjetoBase& e) { e.AcumulaSuperficies2(); });
}

/*
 * Keeps a rectangular obstacle in step between its fields, the dialog, the written blocks and the
 * 3D scene. Reading a block or the dialog first fills the fields; CalculaGeometria then derives
 * the corners from them and passes these to the scene under identificador3D. Setting a single
 * property changes the field alone, so the corners stay as they were until the next calculation.
 * Names are checked against both shade lists, and CreaSinChoque applies the same check to children
 * that a list has just created.
 */
#include "model/Sombra.h"

#include <cmath>
#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Unicodigo.h"
#include "core/Util.h"
#include "model/Coordenadas.h"
#include "model/DialogoSombra.h"
#include "model/Edificio.h"
#include "model/EscenaEdificio.h"
#include "model/TextoReal.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kTecleado;

// The comma expression runs Registra as part of this constant's initialisation; the true merely
// gives the constant its value.
const bool kRegistrado = (Sombra::Registra(), true);

constexpr float kPi = 3.14159265f;
constexpr float kPiGiro = 3.14159f;  // the turn into the building's frame

std::string f6(float v) { return numeroc::formato("%f", static_cast<double>(v)); }
std::string g14(float v) { return TextoRealBloque(v); }
std::string fijo2(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2); }

std::string general(float v) { return TextoRealGeneral(v); }

// salvo lets an element be checked against the others without clashing with itself. A null list
// counts as holding no names.
bool tieneElemento(Contenedor* lista, const std::string& nombre, const ObjetoBase* salvo) {
  if (!lista) return false;
  for (int i = 0; i < lista->NumeroHijos(); ++i) {
    ObjetoBase* h = lista->DameHijo(i);
    if (h != salvo && h->nombre == nombre) return true;
  }
  return false;
}

// Bearing of (x, y) from +y towards +x, in [0, 2 pi).
float rumbo(float x, float y) {
  // The quadrants are told apart by sign because x / y is the same for (1, 1) and (-1, -1). For
  // (1, -1) the result is pi - atan(1), or 135 degrees. The axes come afterwards, which keeps a
  // zero y out of the divisions.
  if (x > 0 && y > 0) return std::atan(x / y);
  if (x > 0 && y < 0) return kPiGiro - std::atan(x / -y);
  if (x < 0 && y < 0) return kPiGiro + std::atan(x / y);
  if (x < 0 && y > 0) return 2 * kPiGiro - std::atan(-x / y);
  if (x == 0 && y > 0) return 0.0f;
  if (x == 0 && y < 0) return kPiGiro;
  if (y == 0 && x > 0) return kPiGiro / 2;
  if (y == 0 && x < 0) return 3 * kPiGiro / 2;
  return 0.0f;
}

}  // namespace

void Sombra::Registra() {
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Sombra>(n); });
}

Sombra::Sombra(std::string n)
    : Contenedor(std::move(n)),
      colorNombre(kPorDefecto),
      colorX(kPorDefecto),
      colorY(kPorDefecto),
      colorZ(kPorDefecto),
      colorAltura(kPorDefecto),
      colorAnchura(kPorDefecto),
      colorInclinacion(kPorDefecto),
      colorAzimuth(kPorDefecto),
      colorTransmitancia(kPorDefecto),
      colorReflectancia(kPorDefecto),
      coordenadas(std::make_unique<Coordenadas>()),
      catalogo(Error::DameInstancia()) {
  tipo = kTipo;
  // The key under which the scene adds, updates, marks and removes this obstacle.
  identificador3D = DameCodigoUnico();
}

// CalculaGeometria hands the scene this object's address, so the element has to leave before the
// object does.
Sombra::~Sombra() { EscenaEdificio::DameInstancia()->EliminaElemento(identificador3D); }

// ---------------------------------------------------------------- properties

void Sombra::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "X") v = general(x);
  else if (p == "Y") v = general(y);
  else if (p == "Z") v = general(z);
  else if (p == "Altura") v = general(altura);
  else if (p == "Anchura") v = general(anchura);
  else if (p == "Inclinación") v = general(inclinacion);
  else if (p == "Azimuth") v = general(azimuth);
}

void Sombra::DamePropiedad(const std::string& p, float& v) {
  if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Altura") v = altura;
  else if (p == "Anchura") v = anchura;
  else if (p == "Inclinación") v = inclinacion;
  else if (p == "Azimuth") v = azimuth;
}

void Sombra::DameColor(const std::string& p, int& e) {
  if (p == "colorX") e = colorX;
}

void Sombra::PonPropiedad(const std::string& p, const std::string& v) {
  if (p != "Nombre" || v == nombre) return;
  if (NombreDisponible(v)) nombre = v;
}

void Sombra::PonPropiedad(const std::string& p, float v) {
  if (p == "X") x = v;
  else if (p == "Y") y = v;
  else if (p == "Z") z = v;
  else if (p == "Inclinación") inclinacion = v;
  else if (p == "Azimuth") azimuth = v;
  else if (p == "Altura" || p == "Anchura") {
    // AsignaDeclarado works on text, so the number is passed as one. The local estado takes the
    // state word it sets, which leaves colorAltura and colorAnchura alone.
    int estado = kPorDefecto;
    AsignaDeclarado(p == "Altura" ? altura : anchura, estado, ConfiguracionRegional::RealATexto(v, 15), "BUILDING-SHADE",
                    p == "Altura" ? "HEIGHT" : "WIDTH", 5.0f);
  }
}

bool Sombra::NombreDisponible(const std::string& candidato) {
  // Checked first because the blocks write the name between quotes, where a quote or a line break
  // would cut it short.
  if (!Util::CabeEntreComillas(candidato)) {
    mensajes::muestra(texto1252::aUtf8("\"" + candidato + "\"") +
                          "\nEl texto no puede contener comillas ni saltos de línea.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  if (NombreEnListas(candidato, this)) {
    catalogo->MuestraNombreRepetido(tipo, texto1252::aUtf8(candidato));
    return false;
  }
  return true;
}

bool Sombra::NombreEnListas(const std::string& candidato, const ObjetoBase* salvo) {
  // Each list is fetched only when it already exists; otherwise it stays null and holds no clash.
  Contenedor* usuario = bdSombras::Existe() ? bdSombras::DameInstancia() : nullptr;
  Contenedor* remotas = bdBuildingShades::Existe() ? bdBuildingShades::DameLista() : nullptr;
  return tieneElemento(usuario, candidato, salvo) || tieneElemento(remotas, candidato, salvo);
}

std::string Sombra::CreaSinChoque(Contenedor& lista, const std::string& nombreHijo, int tipoHijo,
                                  bool nombrePorDefecto) {
  // The qualified calls run Contenedor's own versions even when the list overrides them, so an
  // override can call this method without recursing.
  std::string dado = lista.Contenedor::CreaHijoConNombre(nombreHijo, tipoHijo, nombrePorDefecto);
  // The new child itself bears the name in its own list; only another one is a clash.
  auto nuevo = [&]() -> ObjetoBase* {
    // Searched from the back, so that among equal names in the list the child nearest the end is
    // taken as the new one.
    for (int i = lista.NumeroHijos() - 1; i >= 0; --i)
      if (lista.DameHijo(i)->nombre == dado) return lista.DameHijo(i);
    return nullptr;
  };
  // When "A" is asked for and the other list holds an "A", the child just made is found to clash,
  // is deleted, and a default-named one takes its place and is checked in turn.
  for (int intentos = 0; intentos < 100000; ++intentos) {
    ObjetoBase* hijo = nuevo();
    if (!NombreEnListas(dado, hijo)) break;
    if (hijo) {
      // Taken out before the delete, so that the list is not left with a dangling pointer.
      lista.Contenedor::QuitaHijo(hijo);
      delete hijo;
    }
    dado = lista.Contenedor::CreaHijoConNombre(nombreHijo, tipoHijo, true);
  }
  return dado;
}

// ---------------------------------------------------------------- dialog

void Sombra::Muestra() {
  DialogoSombra* d = DialogoSombra::DameInstancia();
  d->PonTitulo("Obstáculo Remoto - " + texto1252::aUtf8(nombre));
  d->PonObjeto(this);
  d->PonTexto("edNombre", texto1252::aUtf8(nombre), colorNombre);
  d->PonTexto("edX", fijo2(x), colorX);
  d->PonTexto("edY", fijo2(y), colorY);
  d->PonTexto("edZ", fijo2(z), colorZ);
  d->PonTexto("edAltura", fijo2(altura), colorAltura);
  d->PonTexto("edAnchura", fijo2(anchura), colorAnchura);
  d->PonTexto("edInclinacion", fijo2(inclinacion), colorInclinacion);
  d->PonTexto("edAzimuth", fijo2(azimuth), colorAzimuth);
  d->PonTexto("edtReflec", fijo2(reflectancia), colorReflectancia);
  d->PonTexto("edtTransmi", fijo2(transmitancia), colorTransmitancia);
  EscenaEdificio::DameInstancia()->MarcaElemento(identificador3D);
}

void Sombra::Actualiza() {
  DialogoSombra* d = DialogoSombra::DameInstancia();
  // Names are held in code page 1252 while the dialog uses UTF-8. Converting before the comparison
  // keeps an untouched accented name from looking changed.
  const std::string nuevo = texto1252::desdeUtf8(d->DameTexto("edNombre"));
  // A refused name leaves the old one in place, and the figures below are still read.
  if (nuevo != nombre && NombreDisponible(nuevo)) {
    nombre = nuevo;
    colorNombre = kTecleado;
  }
  // Each figure within what its keyword of the shade's block declares.
  const char* const k = "BUILDING-SHADE";
  AsignaDeclarado(x, colorX, d->DameTexto("edX"), k, "X", 0.0f);
  AsignaDeclarado(y, colorY, d->DameTexto("edY"), k, "Y", 0.0f);
  AsignaDeclarado(z, colorZ, d->DameTexto("edZ"), k, "Z", 0.0f);
  AsignaDeclarado(altura, colorAltura, d->DameTexto("edAltura"), k, "HEIGHT", 5.0f);
  AsignaDeclarado(anchura, colorAnchura, d->DameTexto("edAnchura"), k, "WIDTH", 5.0f);
  AsignaDeclarado(inclinacion, colorInclinacion, d->DameTexto("edInclinacion"), k, "TILT", 90.0f);
  AsignaDeclarado(azimuth, colorAzimuth, d->DameTexto("edAzimuth"), k, "AZIMUTH", 0.0f);
  AsignaDeclarado(reflectancia, colorReflectancia, d->DameTexto("edtReflec"), k, "REFL", 0.7f);
  AsignaDeclarado(transmitancia, colorTransmitancia, d->DameTexto("edtTransmi"), k, "TRAN", 0.0f);
  TrasActualiza();
}

// ---------------------------------------------------------------- blocks

void Sombra::LeeHorarios(LeerBDL& l) {
  int estado = kPorDefecto;
  for (auto [clave, destino] : {std::pair{"BULB-TRA ", &horarioTransmitancia}, std::pair{"BULB-REF ", &horarioReflectancia}}) {
    // Starts from the present text, so a block without the keyword keeps it. Schedules have no
    // state word of their own, hence the shared local estado.
    std::string t = *destino;
    LeeCadena(&l, clave, t, estado);
    // Written back between quotes: a text that cannot be is not taken.
    if (Util::CabeEntreComillas(t)) *destino = t;
  }
  LeeReal(&l, "TRAN ", transmitancia, colorTransmitancia);
  LeeReal(&l, "REFL ", reflectancia, colorReflectancia);
}

void Sombra::LeeBDL(LeerBDL& l) {
  colorNombre = kLeido;
  LeeRectangulo(l);
  LeeHorarios(l);
  // Comes last because the corners depend on the values just read.
  CalculaGeometria();
}

void Sombra::LeeRectangulo(LeerBDL& l) {
  LeeReal(&l, "X", x, colorX);
  LeeReal(&l, "Y", y, colorY);
  LeeReal(&l, "Z", z, colorZ);
  LeeReal(&l, "HEIGHT", altura, colorAltura);
  LeeReal(&l, "WIDTH", anchura, colorAnchura);
  LeeReal(&l, "TILT", inclinacion, colorInclinacion);
  LeeReal(&l, "AZIMUTH", azimuth, colorAzimuth);
}

void Sombra::EscribeRectangulo(std::ostream& s) const {
  s << "      X        = " << f6(x) << '\n';
  s << "      Y        = " << f6(y) << '\n';
  s << "      Z        = " << f6(z) << '\n';
  s << "      HEIGHT   = " << f6(altura) << '\n';
  s << "      WIDTH    = " << f6(anchura) << '\n';
  s << "      TILT     = " << f6(inclinacion) << '\n';
  s << "      AZIMUTH  = " << f6(azimuth) << '\n';
}

void Sombra::EscribeHorarios(std::ostream& s) const {
  s << "      BULB-TRA = \"" << horarioTransmitancia << "\"\n";
  s << "      BULB-REF = \"" << horarioReflectancia << "\"\n";
  s << "      TRAN     = " << g14(transmitancia) << '\n';
  s << "      REFL     = " << g14(reflectancia) << '\n';
}

void Sombra::EscribeBDL(std::ostream& s) {
  s << '"' << nombre << "\" = BUILDING-SHADE\n";
  EscribeRectangulo(s);
  EscribeHorarios(s);
  s << "    ..\n";
}

void Sombra::EscribePD2(std::ostream& s) {
  // Stays 0 when there is no building, which leaves the obstacle unturned.
  float angulo = 0.0f;
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Ángulo", angulo);
  // The origin is turned in polar form, as a bearing and a distance. Since the bearing starts at
  // +y, its sine gives X and its cosine Y. With the origin at (10, 0) and a building angle of 90,
  // the bearing goes from 90 to 180 degrees and the point lands at about (0, -10). Height, width,
  // tilt and Z are unaffected by a turn about the vertical.
  const float theta = rumbo(x, y);
  const float r = std::sqrt(x * x + y * y);
  const float a = angulo * kPiGiro / 180.0f;
  float az = angulo + azimuth;
  // Brings the sum back by one turn: 300 + 90 gives 390, written as 30. Exactly 360 is left as it
  // is.
  if (az > 360.0f) az -= 360.0f;
  else if (az < 0.0f) az += 360.0f;
  s << '"' << nombre << "\" = FIXED-SHADE\n";
  s << "      X-REF        = " << f6(r * std::sin(theta + a)) << '\n';
  s << "      Y-REF        = " << f6(r * std::cos(theta + a)) << '\n';
  s << "      Z-REF        = " << f6(z) << '\n';
  s << "      HEIGHT   = " << f6(altura) << '\n';
  s << "      WIDTH    = " << f6(anchura) << '\n';
  s << "      AZIMUTH  = " << f6(az) << '\n';
  s << "      TILT     = " << f6(inclinacion) << '\n';
  s << "    ..\n";
}

void Sombra::Borra3D() { EscenaEdificio::DameInstancia()->EliminaElemento(identificador3D); }

// ---------------------------------------------------------------- geometry

void Sombra::CalculaGeometria() {
  // Corners 0 and 1 are the ends of the base, 2 stands over 1 and 3 over 0. From (0, 0, 0) with
  // azimuth 0, tilt 90, width 5 and height 3 they are (0, 0, 0), (-5, 0, 0), (-5, 0, 3) and (0, 0,
  // 3), but for rounding.
  const float az = azimuth * kPi / 180.0f;
  const float t = inclinacion * kPi / 180.0f;
  const float w = anchura, h = altura;
  const float x1 = x - w * std::cos(az), y1 = y + w * std::sin(az);
  // How far the top edge shifts in plan: nearly nothing at tilt 90, the full height at tilt 0,
  // where the rectangle lies flat.
  const float sube = h * std::cos(t);
  coordenadas->DimensionaPuntos(4);
  coordenadas->AsignaPunto(0, x, y, z);
  coordenadas->AsignaPunto(1, x1, y1, z);
  coordenadas->AsignaPunto(2, x1 - sube * std::sin(az), y1 - sube * std::cos(az), z + h * std::sin(t));
  coordenadas->AsignaPunto(3, x - sube * std::sin(az), y - sube * std::cos(az), z + h * std::sin(t));
  EscenaEdificio* escena = EscenaEdificio::DameInstancia();
  if (primeraVez) {
    escena->AnadeElemento(*coordenadas, identificador3D, tipo, "La planta", "El espacio", nombre, "NULL", this);
    primeraVez = false;
  } else {
    escena->ActualizaElemento(*coordenadas, identificador3D, tipo, "La planta", "El espacio", nombre, "NULL");
  }
}

bool Sombra::ContienePunto(float px, float py) const {
  const float az = azimuth * kPi / 180.0f;
  const float ax = x, ay = y;
  // The far end of the base, by the same formula as corner 1 in CalculaGeometria; the two must
  // change together. It is worked out from the fields, so the pick does not depend on the stored
  // corners.
  const float bx = x - anchura * std::cos(az), by = y + anchura * std::sin(az);
  const float ux = ax - px, uy = ay - py, vx = bx - px, vy = by - py;
  const float nu = std::sqrt(ux * ux + uy * uy), nv = std::sqrt(vx * vx + vy * vy);
  // On an end of the base one vector has no length, and the division below would fail.
  if (nu == 0.0f || nv == 0.0f) return true;
  // The sine of the angle between the lines from the point to both ends, near 0 when the three are
  // almost in line. For a base from (0, 0) to (-5, 0), the point (-2.5, 0.1) gives about 0.08 and
  // is picked; (-2.5, 0.2) gives about 0.16 and is not.
  float s = std::fabs(ux * vy - uy * vx) / (nu * nv);
  // The sine is small beyond the ends too, so the point must also lie within the base's range in
  // x, a metre more each way. No sine reaches 2, so that value marks a refusal.
  if (ax <= bx ? (px < ax - 1.0f || px > bx + 1.0f) : (px < bx - 1.0f || px > ax + 1.0f)) s = 2.0f;
  // The same metre along the side, so that a side running along y is not picked
  // anywhere on its line.
  const float ex = bx - ax, ey = by - ay;
  const float l = std::sqrt(ex * ex + ey * ey);
  if (l > 0.0f) {
    // Distance along the base from its origin, by projection: a 5 m base accepts -1 to 6.
    const float a = ((px - ax) * ex + (py - ay) * ey) / l;
    if (a < -1.0f || a > l + 1.0f) s = 2.0f;
  }
  return std::fabs(s) < 0.1f;
}

// Readers of the obstacles outside the spaces: building, fixed and block shades, and the
// virtual surfaces of the interior-radiation calculation.
#include <cmath>
#include <limits>

#include "core/DeclaracionesBDL.h"
#include "core/Texto1252.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"

namespace motor {

namespace {

// Turns the shade and virtual-surface objects of the description into faces with radiant
// properties and places them in the building's enclosures. LeeSombras and LeeSuperficiesVirtuales
// gather the names first, then read each object through the same helpers for properties and
// outline. Both share numeroSuperficies as the next free slot of recintoSuperficies: a shade takes
// two slots, a virtual surface one. AjustaRecintos cuts the enclosures to the final counts, so it
// has to follow the readers.
constexpr float kGrado = 0.017453292f;

// Uses the Global2 instance without testing it, so the run's instance must be published before
// these readers are called.
void comprueba(bool ok, const std::string& mensaje) { Global2::DameInstancia()->Comprobar(ok, mensaje); }

// On failure valor keeps what it had, which lets callers load a default first and ignore the
// result. Starting from NaN also rejects a read that reports success but leaves no number.
bool leeNumero(const LeerBDL& l, std::string_view clave, float& valor) {
  float v = std::numeric_limits<float>::quiet_NaN();
  if (l.LeeReal(clave, v) != 0 || std::isnan(v)) return false;
  valor = v;
  return true;
}

// Every obstacle (the fixed and block shades and the virtual surfaces of the engine's own
// input too) takes what it does not give as a building shade is declared.
constexpr const char* kSombra = "BUILDING-SHADE";
float declarado(const char* clave) { return static_cast<float>(declaracionesbdl::PorDefecto(kSombra, clave)); }

// The object's outline: the rectangle of its keys when HEIGHT x WIDTH > 0, else its
// vertices (no HEIGHT or WIDTH: 0). The position keys of these objects carry no blanks.
std::vector<Punto> contorno(const LeerBDL& o, const std::string& nombre) {
  float alto = 0.0f, ancho = 0.0f, acimut = declarado("AZIMUTH"), tilt = declarado("TILT"), x = declarado("X"),
        y = declarado("Y"), z = declarado("Z");
  leeNumero(o, "HEIGHT", alto);
  leeNumero(o, "WIDTH", ancho);
  leeNumero(o, "AZIMUTH", acimut);
  leeNumero(o, "TILT", tilt);
  leeNumero(o, "X", x);
  leeNumero(o, "Y", y);
  leeNumero(o, "Z", z);
  // AZIMUTH turns the base edge and TILT raises the side. With azimuth 180, tilt 90, width 4,
  // height 3 and origin 0, b is 0, so c1 is (4,0,0), and sube is (0,0,3) but for rounding: an
  // upright rectangle. With tilt 0 sube becomes (0,3,0), a flat one.
  if (alto * ancho > 0.0f) {
    const float a = acimut * kGrado, t = tilt * kGrado, b = (180.0f - acimut) * kGrado;
    const Punto c0{x, y, z};
    const Punto c1{x + ancho * std::cos(b), y + ancho * std::sin(b), z};
    const Punto sube{std::cos(t) * alto * -std::sin(a), std::cos(t) * alto * -std::cos(a), std::sin(t) * alto};
    return {c0, c1, {c1.x + sube.x, c1.y + sube.y, c1.z + sube.z}, {c0.x + sube.x, c0.y + sube.y, c0.z + sube.z}};
  }
  // On this path the position and angle keys read above are not applied; the vertices are taken as
  // they come.
  const int n = o.CuentaVertices();
  comprueba(n >= 3, nombre + texto1252::desdeUtf8(": sin geometría (ni HEIGHT y WIDTH ni al menos tres vértices)"));
  std::vector<std::array<float, 3>> v;
  o.LeeVertices(v, n);
  std::vector<Punto> p;
  for (const auto& q : v) p.push_back({q[0], q[1], q[2]});
  return p;
}

// The transmittance and reflectance, found by " TRA" and " REF" (TRAN and REFL as the
// program writes them, TRA and REF in the engine's own input), within their declared range.
void propiedadesSombra(const LeerBDL& o, float& tra, float& ref) {
  tra = declarado("TRAN");
  ref = declarado("REFL");
  if (leeNumero(o, " REF", ref)) o.CompruebaDeclarado(kSombra, "REFL", ref, "la reflectancia va ", " REF");
  if (leeNumero(o, " TRA", tra)) o.CompruebaDeclarado(kSombra, "TRAN", tra, "la transmitancia va ", " TRA");
  float abs = 0.0f;
  // Absorptance comes last because it needs the final transmittance, and it replaces any
  // reflectance read: ABS 0.7 with TRA 0.1 gives 0.2.
  if (leeNumero(o, " ABS", abs)) ref = 1.0f - abs - tra;
}

}  // namespace

// Any key other than the two tested below falls to the block-shade lists. Each call replaces the
// names and count of its own kind.
void Edificio::LeeSombras(const std::string& clave) {
  std::vector<std::string>* nombres = &nombresSombrasBloque;
  int* numero = &numeroSombrasBloque;
  if (clave == "BUILDING-SHADE") {
    nombres = &nombresSombrasEdificio;
    numero = &numeroSombrasEdificio;
  } else if (clave == "FIXED-SHADE") {
    nombres = &nombresSombrasFijas;
    numero = &numeroSombrasFijas;
  }
  bdl.Rebobina();
  *numero = bdl.CuentaObjetos(clave);
  nombres->assign(size_t(*numero), std::string());
  for (auto& nombre : *nombres) bdl.SiguienteNombre(nombre, clave);
  // Building shades turn and move with the building; the others stand in the site.
  const bool delEdificio = clave == "BUILDING-SHADE";
  for (const std::string& nombre : *nombres)
    LeeSombra(clave, nombre, delEdificio ? azimutEdificio : 0.0f, delEdificio ? xRef : 0.0f,
              delEdificio ? yRef : 0.0f);
}

void Edificio::LeeSombra(const std::string& clave, const std::string& nombre, float acimut, float x, float y) {
  LeerBDL o(bdl, clave, nombre);
  comprueba(o.DameTexto() != nullptr, "No se encuentra: " + nombre);
  float ref = 0.0f, tra = 0.0f;
  propiedadesSombra(o, tra, ref);
  // One set of properties serves both faces of the shade.
  const PropiedadesRadiantes* p =
      nuevasPropiedades(1, leeFicheroBulb(o, "BULB-TRA"), leeFicheroBulb(o, "BULB-REF"), tra, ref);

  std::vector<Punto> puntos = contorno(o, nombre);
  // The points are transformed in place: the same array is source and destination.
  TransformaPuntos(origenReferenciaEdificio, finReferenciaEdificio, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, acimut,
                   x, y, int(puntos.size()), puntos.data(), puntos.data());
  std::unique_ptr<PoliArea> a, b;
  CreaCaras("", int(puntos.size()), puntos.data(), a, b);
  PoliArea* caraA = GuardaCara(std::move(a));
  PoliArea* caraB = GuardaCara(std::move(b));
  adjunta(caraA, p);
  adjunta(caraB, p);
  // Both faces must fit. With 10 slots, 8 used passes (9 < 10) and 9 used fails (10 < 10).
  comprueba(numeroSuperficies + 1 < recintoSuperficies->NumeroSuperficies(),
            texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies"));
  recintoSuperficies->PonSuperficie(numeroSuperficies, caraA);
  recintoSuperficies->PonSuperficie(numeroSuperficies + 1, caraB);
  registra(*recintoSombras, numeroCarasSombra, caraA);
  registra(*recintoSombras, numeroCarasSombra, caraB);
  numeroSuperficies += 2;
}

void Edificio::LeeSuperficiesVirtuales() {
  bdl.Rebobina();
  std::vector<std::string> nombres(size_t(bdl.CuentaObjetos("VIRTUAL-SURFACE")));
  for (auto& nombre : nombres) bdl.SiguienteNombre(nombre, "VIRTUAL-SURFACE");
  for (size_t i = 0; i < nombres.size(); ++i) {
    // numeroSuperficies does not move in this loop; it advances as each surface is read below, in
    // the same order. From 40, three names mark slots 40, 41 and 42, and their faces then land in
    // those same slots.
    const size_t indice = size_t(numeroSuperficies) + i;
    comprueba(indice < nombresSuperficie.size(),
              texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies"));
    nombresSuperficie[indice] = nombres[i];
    superficieVirtual[indice] = 1;
    ++numeroSuperficiesVirtuales;
  }
  for (const std::string& nombre : nombres) LeeSuperficieVirtual(nombre);
}

// Once trimmed, recintoSuperficies has no free slot, so the room checks of the readers would fail
// afterwards. A replaced enclosure is destroyed, so no pointer to the old one may be kept across
// this call.
void Edificio::AjustaRecintos() {
  auto recorta = [](std::unique_ptr<Recinto>& r, int n) {
    if (!r || r->NumeroSuperficies() == n) return;
    auto nuevo = std::make_unique<Recinto>(n);
    // The second bound covers a count above the old size: only the slots that exist are copied.
    for (int i = 0; i < n && i < r->NumeroSuperficies(); ++i) nuevo->PonSuperficie(i, r->DameSuperficie(i));
    r = std::move(nuevo);
  };
  recorta(recintoSuperficies, numeroSuperficies);
  recorta(recintoExteriores, numeroExteriores);
  recorta(recintoVirtuales, numeroVirtuales);
  recorta(recintoSombras, numeroCarasSombra);
  for (size_t i = 0; i < recintosEspacio.size(); ++i) recorta(recintosEspacio[i], superficiesEspacio[i]);
}

void Edificio::LeeSuperficieVirtual(const std::string& nombre) {
  LeerBDL o(bdl, "VIRTUAL-SURFACE", nombre);
  comprueba(o.DameTexto() != nullptr, "No se encuentra: " + nombre);
  float ref = 0.0f, tra = 0.0f;
  propiedadesSombra(o, tra, ref);
  // One radiant point, as for a shade, unless the object gives its own number.
  int puntosRadiantes = 1;
  o.LeeEntero("RADIANT-POINTS", puntosRadiantes);
  const PropiedadesRadiantes* p =
      nuevasPropiedades(puntosRadiantes, leeFicheroBulb(o, "BULB-TRA"), leeFicheroBulb(o, "BULB-REF"), tra, ref);

  // In building coordinates as read.
  const std::vector<Punto> puntos = contorno(o, nombre);
  std::unique_ptr<PoliArea> a, b;
  CreaCaras("", int(puntos.size()), puntos.data(), a, b);
  PoliArea* caraA = GuardaCara(std::move(a));
  // The second face is stored but gets neither properties nor a slot, which is why the counter
  // goes up by one here and by two for a shade.
  GuardaCara(std::move(b));
  adjunta(caraA, p);
  comprueba(numeroSuperficies < recintoSuperficies->NumeroSuperficies(),
            texto1252::desdeUtf8("Edificio mal dimensionado: no caben más superficies"));
  recintoSuperficies->PonSuperficie(numeroSuperficies, caraA);
  // A negative espacioRadiacion means no space is selected, and the face goes to the enclosure
  // shared by the virtual surfaces.
  if (espacioRadiacion >= 0)
    registra(*recintosEspacio[size_t(espacioRadiacion)], superficiesEspacio[size_t(espacioRadiacion)], caraA);
  else
    registra(*recintoVirtuales, numeroVirtuales, caraA);
  ++numeroSuperficies;
}

}  // namespace motor

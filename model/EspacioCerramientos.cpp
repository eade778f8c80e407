// The space's envelope-element factory: the floor, ceiling, roof or side wall of a role
// word, found among the space's children or created with its name, origin and default
// construction; and the lookups of the element at the space's floor and at its top.
#include <cstdint>
#include <string>

#include "core/Defectos.h"
#include "core/Version.h"
#include "model/Espacio.h"

namespace {

constexpr std::uint8_t kExterior = 3;
constexpr std::uint8_t kInterior = 5;
constexpr std::uint8_t kTerreno = 6;
constexpr std::uint8_t kTrombe = 41;

enum class Papel { Suelo, Techo, Lado };

// One row of the element words: the kind accepted and created, the name suffix, the
// default construction key and the construction of the edition with reference layers.
struct Fila {
  const char* palabra;
  Papel papel;
  std::uint8_t tipo;
  const char* sufijo;
  const char* claveDefecto;
  const char* construccionEdicion;
};

// Kind alone does not identify an element: kTerreno appears under a floor, a ceiling and a side
// word. The search in GeneraCerramientos therefore also checks the origin.
constexpr Fila kFilas[] = {
    {"Suelo", Papel::Suelo, kTerreno, "_FTER", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"SueloExterior", Papel::Suelo, kExterior, "__FE", "ForjadosExteriores", "LAY_referencia_Cubierta"},
    {"SueloInterior", Papel::Suelo, kInterior, "_FI", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"TechoInterior", Papel::Techo, kInterior, "_FI", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"TechoExterior", Papel::Techo, kExterior, "_FE", "CUConstruccion", "LAY_referencia_Cubierta"},
    {"TechoTerreno", Papel::Techo, kTerreno, "_FTER", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"ParedExterior", Papel::Lado, kExterior, "_PE", "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ParedTrombe", Papel::Lado, kTrombe, "_MT", "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ContactoTerreno", Papel::Lado, kTerreno, "_PCT", "TEConstruccion", "LAY_referencia_CTerreno"},
    {"ParedInterior", Papel::Lado, kInterior, "_Med", "ParticionesInterioresConstruccion",
     "LAY_referencia_CMedianera"},
};

// The match is exact and case-sensitive. "Pared" and "Techo" have no row, so they give null here
// and GeneraCerramientos handles them before it asks for one.
const Fila* filaDe(const std::string& palabra) {
  for (const Fila& f : kFilas)
    if (palabra == f.palabra) return &f;
  return nullptr;
}

std::string origenDe(ObjetoBase* o) {
  std::string v;
  o->DamePropiedad("Origen", v);
  return v;
}

// Three spellings are accepted when reading, but GeneraCerramientos writes only the upper-case one
// on new elements.
bool esOrigenSuelo(const std::string& o) { return o == "Suelo" || o == "BOTTOM" || o == "SUELO"; }
bool esOrigenTecho(const std::string& o) { return o == "Techo" || o == "TOP" || o == "TECHO"; }

// The contour index counts from zero and the origin from one: contorno 0 gives "ESPCO-V1".
std::string origenDeLado(int contorno) { return "ESPCO-V" + std::to_string(contorno + 1); }

}  // namespace

// A new child of the kind; a kind that makes no wall (or none at all) leaves nothing.
Muro* Espacio::CreaCerramiento(const std::string& base, std::uint8_t tipoNuevo) {
  // CreaHijo yields a name that is then resolved, so a lookup that lands on the space itself
  // counts as no creation.
  ObjetoBase* o = BuscaPorNombre(CreaHijo(base, tipoNuevo));
  if (!o || o == this) return nullptr;
  auto* m = dynamic_cast<Muro*>(o);
  // Only a direct child is detached, since the name may resolve to an object held elsewhere.
  if (!m && o->DamePadre() == this) QuitaHijo(o);
  return m;
}

// "Pared" only searches, "Techo" reuses or replaces according to tipoPedido, and the table words
// reuse or create with the kind of their row, ignoring tipoPedido. Sides also depend on the
// space's current contorno and tramo, so these must be set before the call. Null means an unknown
// word, no match for "Pared", or a failed creation. Geometry is left to the caller.
Muro* Espacio::GeneraCerramientos(const std::string& palabra, std::uint8_t tipoPedido) {
  if (palabra == "Pared") {
    const std::string buscado = origenDeLado(contorno);
    ListaCadenas nombres;
    LlenaListaHijos(nombres);
    for (const std::string& n : nombres) {
      ObjetoBase* o = BuscaPorNombre(n);
      // The first child with this origin ends the search, even if it is not a wall and the cast
      // gives null.
      if (o && origenDe(o) == buscado) return dynamic_cast<Muro*>(o);
    }
    return nullptr;
  }

  if (palabra == "Techo") {
    ObjetoBase* actual = nullptr;
    for (ObjetoBase* h : hijos)
      if (esOrigenTecho(origenDe(h))) {
        actual = h;
        break;
      }
    // A top of the requested kind is kept with its construction; only its origin spelling is
    // unified.
    if (actual && actual->DameTipo() == tipoPedido) {
      actual->PonPropiedad("Origen", std::string("TECHO"));
      return dynamic_cast<Muro*>(actual);
    }
    std::string base = nombre + "_Techo";
    std::string construccion;
    // Recorded before the removal, so that the old element need not be consulted afterwards.
    const bool sustituye = actual != nullptr;
    if (sustituye) {
      actual->DamePropiedad("Construcción", construccion);
      // The old top leaves the scene first: the scene keeps its owner for picking.
      actual->Borra3D();
      QuitaHijo(actual);
      // A replacement puts the word in front: space "A" gives "_TechoA", where a first top gives
      // "A_Techo".
      base = "_Techo" + nombre;
    }
    Muro* nuevo = CreaCerramiento(base, tipoPedido);
    if (!nuevo) return nullptr;
    // The construction read from the old top carries over; a first top gets none here.
    if (sustituye) nuevo->PonPropiedad("Construcción", construccion);
    nuevo->PonPropiedad("Origen", std::string("TECHO"));
    return nuevo;
  }

  const Fila* fila = filaDe(palabra);
  if (!fila) return nullptr;

  const std::string origenLado = origenDeLado(contorno);
  for (ObjetoBase* h : hijos) {
    // An element of another kind is passed over, so "TechoInterior" does not reuse an exterior
    // roof and creates its own element.
    if (h->DameTipo() != fila->tipo) continue;
    const std::string o = origenDe(h);
    auto* m = dynamic_cast<Muro*>(h);
    // Floors and ceilings match by origin alone. A side must also lie in the current tramo,
    // because several walls can share one side's origin; the test of m protects the dereference.
    const bool vale = fila->papel == Papel::Suelo   ? esOrigenSuelo(o)
                      : fila->papel == Papel::Techo ? esOrigenTecho(o)
                                                    : o == origenLado && m && EnTramo(*m, contorno, tramo);
    if (vale) return m;
  }

  Muro* nuevo = CreaCerramiento(nombre + fila->sufijo, fila->tipo);
  if (!nuevo) return nullptr;
  nuevo->PonPropiedad("Origen", fila->papel == Papel::Suelo   ? std::string("SUELO")
                                : fila->papel == Papel::Techo ? std::string("TECHO")
                                                              : origenLado);
  if (fila->papel == Papel::Lado) SituaEnTramo(*nuevo, contorno, tramo);
  const std::string construccion = ConstruccionPorDefecto(palabra);
  if (!construccion.empty()) nuevo->PonPropiedad("Construcción", construccion);
  // Written after the default so that in this edition the row's reference layer replaces it.
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel)
    nuevo->PonPropiedad("Construcción", std::string(fila->construccionEdicion));
  return nuevo;
}

// An unknown word gives an empty string, which GeneraCerramientos takes as nothing to assign.
std::string Espacio::ConstruccionPorDefecto(const std::string& palabra) {
  const Fila* fila = filaDe(palabra);
  if (!fila) return "";
  std::string construccion;
  Defectos::DameInstancia()->DamePropiedad(fila->claveDefecto, construccion);
  return construccion;
}

// The literal "Ninguno" counts as no construction, just like an empty value.
bool Espacio::SinConstruccion(ObjetoBase& elemento) {
  std::string construccion;
  elemento.DamePropiedad("Construcción", construccion);
  return construccion.empty() || construccion == "Ninguno";
}

// A repeated call finds the existing floor by kind and origin and recalculates it instead of
// adding another.
void Espacio::CreaSuelo() {
  if (Muro* m = GeneraCerramientos("Suelo", kTerreno)) m->CalculaGeometria();
}

void Espacio::CreaSueloExterior() {
  if (Muro* m = GeneraCerramientos("SueloExterior", kExterior)) m->CalculaGeometria();
}

void Espacio::CreaSueloInterior() {
  if (Muro* m = GeneraCerramientos("SueloInterior", kInterior)) m->CalculaGeometria();
}

void Espacio::CreaTechoInterior() {
  if (Muro* m = GeneraCerramientos("TechoInterior", kInterior)) m->CalculaGeometria();
}

// Asks each wall through EsSuelo instead of comparing kind or origin here, and returns the first
// match in list order. Children that are not walls fail the cast and are skipped.
Muro* Espacio::DameSuelo() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* m = dynamic_cast<Muro*>(BuscaPorNombre(n)); m && m->EsSuelo()) return m;
  return nullptr;
}

// Null tells RehaceForjadosTrasDividir that a part on the top floor still needs an exterior roof.
Muro* Espacio::DameTecho() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* m = dynamic_cast<Muro*>(BuscaPorNombre(n)); m && m->EsTecho()) return m;
  return nullptr;
}

// Partitions shared with neighbouring spaces (hand-over by non-habitable spaces, slabs
// held twice, repeated elements) and the sums of the slabs above each space.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HijosObjeto.h"
#include "core/Util.h"
#include "library/bdCerramientos.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedInterior.h"
#include "model/TextoReal.h"
#include "core/Texto1252.h"
#include "platform/Mensajes.h"

namespace {

bool esHorizontal(const std::string& o) { return o == "TOP" || o == "BOTTOM" || o == "TECHO" || o == "SUELO"; }
bool esArriba(const std::string& o) { return o == "TECHO" || o == "TOP"; }

// The space's own building wins and the existing instance stands in when it has none. The result
// can still be null, so buscaEspacio, nombreOcupado and sigueNombre return at once on null, and
// AcumulaSuperficies skips the credit.
Edificio* edificioDe(const Espacio& e) {
  Edificio* edificio = e.DameEdificio();
  return edificio ? edificio : Edificio::DameInstanciaExistente();
}

// The space of that name in the first floor that holds one.
Espacio* buscaEspacio(Edificio* edificio, const std::string& nombre) {
  if (!edificio) return nullptr;
  for (const std::string& p : hijos::Nombres(*edificio)) {
    ObjetoBase* planta = hijos::Llamado(*edificio, p);
    if (!planta) continue;
    // A child of that name that is not a space fails the cast, and the search goes on to the next
    // floor.
    if (auto* e = dynamic_cast<Espacio*>(hijos::Llamado(*planta, nombre))) return e;
  }
  return nullptr;
}

// The interior element a space has just been given under a name base.
ParedInterior* nuevaParedInterior(Espacio& espacio, const std::string& sufijo) {
  // The child is looked up by the name CreaHijo returns, not by the base passed in. Callers must
  // test the result, since a failed lookup or cast gives null.
  const std::string nombre = espacio.CreaHijo(espacio.DameNombre() + sufijo, ParedInterior::kTipo);
  return dynamic_cast<ParedInterior*>(hijos::Llamado(espacio, nombre));
}

void copiaPuntos(const Coordenadas& de, Coordenadas& a) {
  const int n = de.DameNumeroPuntos();
  a.DimensionaPuntos(n);
  for (int i = 0; i < n; ++i) a.AsignaPunto(i, de.DameX(i), de.DameY(i), de.DameZ(i));
}

// The closure of a construction name in the program's list; null when it has none.
ObjetoBase* cerramiento(const std::string& nombre) {
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  if (!lista) return nullptr;
  ObjetoBase* c = lista->BuscaPorNombre(nombre);
  // A search that answers with the list itself has found no closure, so it counts as not found.
  return c == lista ? nullptr : c;
}

float espesor(ObjetoBase& c) {
  // Preset to zero, so a closure that does not fill in the property adds no thickness.
  float e = 0.0f;
  c.DamePropiedad("Espesor", e);
  return e;
}

// The ends of a wall's base in building coordinates, from its start along its side.
bool baseDeMuro(const Muro& m, Espacio::PuntoPlano& desde, Espacio::PuntoPlano& hasta) {
  // With fewer than two vertices there is no base, and both outputs stay as the caller left them.
  // The heights read below are dropped: the ends are plan points.
  if (m.DameNumeroVertices() < 2) return false;
  float z = 0.0f;
  m.DameVertice(0, desde.x, desde.y, z);
  m.DameVertice(1, hasta.x, hasta.y, z);
  return true;
}

// The point lies on a side of the outline.
bool tocaContorno(const Coordenadas& c, const Espacio::PuntoPlano& p) {
  const int n = c.DameNumeroPuntos();
  for (int k = 0; k < n; ++k) {
    // The last point joins back to the first, which closes the outline.
    const int j = (k + 1) % n;
    const double ax = c.DameX(k), ay = c.DameY(k), dx = c.DameX(j) - ax, dy = c.DameY(j) - ay;
    const double l2 = dx * dx + dy * dy;
    // The foot of the perpendicular is clamped to the side, and a side of no length counts as its
    // start point. For the side (0,0)-(4,0), the point (2,0.03) gives t = 0.5 and distance 0.03,
    // so it touches; (5,0) gives 1.25, clamped to 1, and distance 1, so it does not.
    const double t = l2 > 0.0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    if (std::hypot(ax + t * dx - p.x, ay + t * dy - p.y) < 0.05) return true;
  }
  return false;
}

void avisaSinLadoComun(Espacio& espacio, Espacio& vecino, Muro& muro) {
  mensajes::muestra("No hay vértice común entre los dos espacios: ningún lado de " +
                        texto1252::aUtf8(vecino.DameNombre()) + " corre a lo largo de " +
                        texto1252::aUtf8(muro.DameNombre()) + ", que se queda en " +
                        texto1252::aUtf8(espacio.DameNombre()) + ".",
                    "Información", mensajes::Icono::Informacion, mensajes::Botones::Ok);
}

}  // namespace

// Takes a direct child of this space only; null or another space's wall is ignored. The windows
// still in the wall are erased from the scene, detached and deleted, so those that must survive
// have to be moved out beforehand. The wall's own drawing is cleared by the callers before they
// come here.
void Espacio::EliminaMuro(ObjetoBase* muro) {
  if (!muro || muro->DamePadre() != this) return;
  // QuitaHijo shortens the list, so the next window is again child 0.
  while (muro->NumeroHijos() > 0) {
    ObjetoBase* hueco = muro->DameHijo(0);
    hueco->Borra3D();
    muro->QuitaHijo(hueco);
    delete hueco;
  }
  QuitaHijo(muro);
}

// Each interior element that faces another habitable space is built anew in that space, with this
// one as its neighbour, and then removed from here. Elements towards a non-habitable space stay
// and lose their minimum requirements. The loop walks names and looks each one up again, because
// it removes children as it goes.
void Espacio::ActualizaMurosVecinos() {
  Edificio* edificio = edificioDe(*this);
  for (const std::string& nombreHijo : hijos::Nombres(*this)) {
    auto* c = dynamic_cast<ParedInterior*>(hijos::Llamado(*this, nombreHijo));
    // The cast also accepts classes derived from ParedInterior; the type test limits the hand-over
    // to the plain kind.
    if (!c || c->DameTipo() != ParedInterior::kTipo) continue;
    Espacio* vecino = buscaEspacio(edificio, c->vecino);
    // An unknown neighbour, or the space itself, leaves the element untouched.
    if (!vecino || vecino == this) continue;
    if (vecino->tipoEspacio == "No habitable") {
      c->RequisitosMinimos = false;
      continue;
    }
    const std::string& o = c->origen;
    ParedInterior* d = nullptr;
    // An origin such as "ESPCO-V3" ties a wall to a side of the outline. Slabs, and elements whose
    // origin has no V, have no such side and are handed over by their points.
    if (esHorizontal(o) || o.find('V') == std::string::npos) {
      const bool horizontal = esHorizontal(o);
      d = nuevaParedInterior(*vecino, horizontal ? "_FI" : "_PI");
      if (!d) continue;
      d->ElEspacio = vecino->DameNombre();
      d->LaPlanta = vecino->DamePlanta();
      Coordenadas puntos;
      // A copy, so that reversing the points for the neighbour does not alter the element still
      // held here.
      copiaPuntos(*c->DameCoordenadas(), puntos);
      // The slab seen from the other side faces the other way.
      bool invierte = horizontal;
      if (!horizontal) {
        const Punto3D* normal = puntos.CalculaNormal();
        // Without a horizontal origin the normal decides, with the limit near 45 degrees: a plane
        // tilted 30 degrees has |z| = 0.87 and is reversed, one at 60 degrees has 0.5 and is not.
        // Points that give no normal keep their order.
        invierte = normal && std::fabs(normal->z) > 0.7f;
      }
      if (invierte) puntos.InvierteSentido();
      if (!d->AsignaCoordenadas(puntos)) {
        // Nothing to stand on: the element stays where it was.
        vecino->QuitaHijo(d);
        continue;
      }
      d->PonPropiedad("Construcción", c->construccion);
      d->PonPropiedad("Vecino", nombre);
      d->CalculaGeometria();
    } else {
      // A wall on a side of this outline goes onto the neighbour's side that runs along it.
      Espacio::PuntoPlano desde, hasta;
      int lado = -1;
      Espacio::TramoLado tramo;
      // The ends are passed swapped, because two outlines that turn the same way run in opposite
      // directions along a shared side.
      if (!baseDeMuro(*c, desde, hasta) || !vecino->LadoBajo(hasta, desde, lado, tramo)) {
        avisaSinLadoComun(*this, *vecino, *c);
        // A wall that starts off the neighbour ends the hand-over; one that only ends
        // off it stays here and the others still go.
        if (!baseDeMuro(*c, desde, hasta) || !tocaContorno(vecino->DameCoordenadas(), desde)) return;
        continue;
      }
      d = nuevaParedInterior(*vecino, "_PI");
      if (!d) continue;
      // Copia comes first, so that the origin, position, neighbour and owner set below have the
      // last word over what came from the old wall.
      d->Copia(c);
      // LadoBajo counts sides from 0 and the origin counts from 1: side 2 becomes "ESPCO-V3".
      d->PonPropiedad("Origen", "ESPCO-V" + std::to_string(lado + 1));
      vecino->SituaEnTramo(*d, lado, tramo);
      d->PonPropiedad("Vecino", nombre);
      d->ElEspacio = vecino->DameNombre();
      d->LaPlanta = vecino->DamePlanta();
      // The windows go with the wall; the wall now runs from the other end.
      const float largo = std::hypot(hasta.x - desde.x, hasta.y - desde.y);
      // The wall has to be emptied before EliminaMuro, which deletes the windows it still finds.
      while (c->NumeroHijos() > 0) {
        ObjetoBase* hueco = c->DameHijo(0);
        c->QuitaHijo(hueco);
        float x = 0.0f, ancho = 0.0f;
        hueco->DamePropiedad("X", x);
        hueco->DamePropiedad("Anchura", ancho);
        d->AnadeHijo(hueco);
        // X is measured from the wall's start, so it is mirrored: in a wall 5 long, a window at 1
        // with width 1.5 moves to 5 - 1 - 1.5 = 2.5.
        hueco->PonPropiedad("X", TextoRealGeneral(largo - x - ancho));
      }
      // Runs once the windows are in the new wall at their mirrored positions, since this geometry
      // takes them into account.
      d->CalculaGeometriaConHuecos();
    }
    d->RequisitosMinimos = true;
    c->Borra3D();
    EliminaMuro(c);
  }
}

// Resolves slabs held by both spaces: when the neighbour has a ceiling that names this space, the
// neighbour's element is kept and this space's is removed, together with its windows.
void Espacio::ActualizaVecinos() {
  Edificio* edificio = edificioDe(*this);
  for (const std::string& nombreHijo : hijos::Nombres(*this)) {
    auto* c = dynamic_cast<ParedInterior*>(hijos::Llamado(*this, nombreHijo));
    if (!c || c->DameTipo() != ParedInterior::kTipo) continue;
    Espacio* vecino = buscaEspacio(edificio, c->vecino);
    if (!vecino || vecino == this) continue;
    for (int i = 0; i < vecino->NumeroHijos(); ++i) {
      auto* d = dynamic_cast<ParedInterior*>(vecino->DameHijo(i));
      if (d && d->DameTipo() == ParedInterior::kTipo && d->vecino == nombre && d->EsTecho()) {
        c->Borra3D();
        EliminaMuro(c);
        // c has been removed by now, so the search must end before it is used again.
        break;
      }
    }
  }
}

// Of several walls with equal coordinates the first in child order stays; the later ones go with
// their windows.
void Espacio::EmparejaMurosCoincidentes() {
  std::vector<std::string> nombres = hijos::Nombres(*this);
  // Written as i + 1 < size because size - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < nombres.size(); ++i) {
    auto* a = dynamic_cast<Muro*>(hijos::Llamado(*this, nombres[i]));
    if (!a) continue;
    for (size_t j = i + 1; j < nombres.size();) {
      auto* b = dynamic_cast<Muro*>(hijos::Llamado(*this, nombres[j]));
      if (b && b != a && a->DameCoordenadas()->Iguales(*b->DameCoordenadas())) {
        b->Borra3D();
        EliminaMuro(b);
        // j stays put, since the next name has moved into its place. With A, B, C, D and A equal
        // to C, erasing C leaves D at index 2, which is compared next.
        nombres.erase(nombres.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
}

// Adds the slabs above this space to its own totals and credits those below it to the neighbour
// underneath, for which they are a ceiling. It adds to what is there, so a new pass needs
// AcumulaSuperficies2 first or the slabs count twice.
void Espacio::AcumulaSuperficies() {
  Edificio* edificio = edificioDe(*this);
  auto acreditaAbajo = [&](const std::string& vecino, float t) {
    // Noting the lower neighbour also makes SumaTecho refuse a later slab under that name.
    forjadosSumados.push_back(vecino);
    if (edificio) edificio->AcumulaEdificio(vecino, nombre, t, "TECHO");
  };
  // Here hijos is the member list, not the namespace used before "::". The loop runs over a copy
  // of it.
  for (ObjetoBase* w : std::vector<ObjetoBase*>(hijos)) {
    std::string o, construccion, vecino;
    w->DamePropiedad("Origen", o);
    w->DamePropiedad("Construcción", construccion);
    // A horizontal origin settles the case; the tilt is asked only of the other elements.
    if (esHorizontal(o)) {
      ObjetoBase* c = cerramiento(construccion);
      if (!c) continue;
      const float t = espesor(*c);
      if (esArriba(o)) {
        ++numeroForjados;
        espesorForjados[0] += t;
      } else {
        w->DamePropiedad("Vecino", vecino);
        if (!vecino.empty()) acreditaAbajo(vecino, t);
      }
      continue;
    }
    // Preset to vertical, so an element that gives no tilt counts neither as floor nor as roof.
    // The comparisons below are exact: 180 is a floor, 0 a roof, and 179.5 neither.
    float inclinacion = 90.0f;
    w->DamePropiedad("Inclinación", inclinacion);
    if (inclinacion == 180.0f) {
      w->DamePropiedad("Vecino", vecino);
      ObjetoBase* c = cerramiento(construccion);
      if (!c) continue;
      if (!vecino.empty()) acreditaAbajo(vecino, espesor(*c));
    } else if (inclinacion == 0.0f) {
      ++numeroForjados;
      // A roof whose closure is not found still counts as a slab, with no thickness added.
      if (ObjetoBase* c = cerramiento(construccion)) espesorForjados[0] += espesor(*c);
    }
  }
}

// Resets the totals before a new count. The noted names go too, otherwise SumaTecho would turn
// away spaces summed in the previous pass.
void Espacio::AcumulaSuperficies2() {
  forjadosSumados.clear();
  espesorForjados[0] = 0.0f;
  numeroForjados = 0;
}

void Espacio::SumaTecho(const std::string& superior, double espesorForjado, const std::string& origenForjado) {
  // One slab per upper space: if the same space reports 0.30 twice, the first call adds one slab
  // and 0.30, and the second returns here.
  for (const std::string& n : forjadosSumados)
    if (n == superior) return;
  // Tested before anything is noted, so a slab that is not overhead does not block a later one
  // from the same space.
  if (!esArriba(origenForjado)) return;
  ++numeroForjados;
  forjadosSumados.push_back(superior);
  espesorForjados[0] += static_cast<float>(espesorForjado);
}

// ---------------------------------------------------------------- Renaming

namespace {

// Searches the whole tree below nodo. Only the excepted node itself is passed over; its children
// are still compared.
bool nombreOcupado(ObjetoBase* nodo, const std::string& nombre, const ObjetoBase* excepto) {
  if (!nodo) return false;
  if (nodo != excepto && nodo->nombre == nombre) return true;
  for (ObjetoBase* h : hijos::Todos(nodo))
    if (nombreOcupado(h, nombre, excepto)) return true;
  return false;
}

// Every element that names the space across a side, a floor or a top follows its name.
void sigueNombre(ObjetoBase* nodo, const std::string& anterior, const std::string& nuevo) {
  // Walls alone carry the neighbour's name, but the descent goes through every node to reach them.
  if (!nodo) return;
  if (dynamic_cast<Muro*>(nodo)) {
    std::string vecino;
    nodo->DamePropiedad("Vecino", vecino);
    if (vecino == anterior) nodo->PonPropiedad("Vecino", nuevo);
  }
  for (ObjetoBase* h : hijos::Todos(nodo)) sigueNombre(h, anterior, nuevo);
}

// The elements named after the space (its walls, slabs and roofs, their windows) take its
// new name in place of the old one, unless another element of the building has it.
void renombraElementos(ObjetoBase* nodo, const std::string& anterior, const std::string& nuevo, ObjetoBase* edificio) {
  for (ObjetoBase* h : hijos::Todos(nodo)) {
    const std::string& n = h->nombre;
    // The underscore must follow directly, so renaming "E1" to "Sala" turns "E1_PI001" into
    // "Sala_PI001" and leaves "E10_PI001" alone. The size test comes first to keep the index in
    // range.
    if (n.size() > anterior.size() && n.compare(0, anterior.size(), anterior) == 0 && n[anterior.size()] == '_') {
      const std::string otro = nuevo + n.substr(anterior.size());
      if (!nombreOcupado(edificio, otro, h)) h->nombre = otro;
    }
    // Follows the space even when the element had to keep its own name.
    if (auto* m = dynamic_cast<Muro*>(h); m && m->ElEspacio == anterior) m->ElEspacio = nuevo;
    renombraElementos(h, anterior, nuevo, edificio);
  }
}

Espacio::AvisoRenombrado& avisoRenombrado() {
  // Built on first use, so it can be set from other static initialisers whatever their order.
  static Espacio::AvisoRenombrado aviso;
  return aviso;
}

}  // namespace

// There is one notice for all spaces: a new one replaces the last, and an empty one switches it
// off.
void Espacio::PonAvisoRenombrado(AvisoRenombrado aviso) { avisoRenombrado() = std::move(aviso); }

// All checks come before the first change, so a refusal leaves the building as it was and explains
// itself in motivo. Asking for the current name succeeds without a notice.
bool Espacio::Renombra(const std::string& pedido, std::string& motivo) {
  // Trimmed before the comparison, so the current name with a trailing space counts as no change.
  // isspace needs the unsigned char cast because accented letters can be negative as char.
  std::string nuevo = pedido;
  while (!nuevo.empty() && std::isspace(static_cast<unsigned char>(nuevo.back()))) nuevo.pop_back();
  while (!nuevo.empty() && std::isspace(static_cast<unsigned char>(nuevo.front()))) nuevo.erase(0, 1);
  if (nuevo == nombre) return true;
  if (nuevo.empty() || !Util::CabeEntreComillas(nuevo)) {
    // \xE1 is the accented a in code page 1252, the encoding the names are held in.
    motivo = "El nombre \"" + nuevo + "\" no es v\xE1lido para un espacio.";
    return false;
  }
  Edificio* edificio = edificioDe(*this);
  if (nombreOcupado(edificio, nuevo, this)) {
    motivo = "Ya existe un elemento llamado \"" + nuevo + "\" en el edificio: el espacio " + nombre +
             " conserva su nombre.";
    return false;
  }
  const std::string anterior = nombre;
  nombre = nuevo;
  // The whole building is visited here, as neighbours on other floors may name this space; the
  // next call stays within the space's own elements.
  sigueNombre(edificio, anterior, nuevo);
  renombraElementos(this, anterior, nuevo, edificio);
  // Called last, when the tree already holds the new names.
  if (avisoRenombrado()) avisoRenombrado()(anterior, nuevo);
  return true;
}

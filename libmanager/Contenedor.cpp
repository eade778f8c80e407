/*
 * Creates named children in containers and fills lists of names from them. Creation first settles
 * a name that is free, numbering it from process-wide counters when needed, then builds the object
 * by kind and hands it to the container. The listing and filtering methods walk the direct
 * children in order, read their properties by text key and append to the caller's lists without
 * clearing them. Most operations are static and take the base ::Contenedor, so they also serve
 * containers that are not of this derived class.
 */
#include "libmanager/Contenedor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "core/FabricaHijos.h"
#include "core/Idioma.h"
#include "libmanager/Espacio.h"
#include "libmanager/Muro.h"
#include "libmanager/Planta.h"
#include "libmanager/Plano.h"
#include "libmanager/Poligono.h"
#include "libmanager/Ventana.h"
#include "libmanager/ResEspacio.h"
#include "libmanager/ResPlantaKwelt.h"
#include "libmanager/Util.h"
#include "results/ResPlanta.h"

namespace kalp {

namespace {

// The two lists differ in two kinds: 8 has a counter but is not built here, and 41 is built but
// has no counter.
constexpr int kTiposConContador[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 30, 32, 63};
constexpr int kTiposFabrica[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16, 30, 32, 41, 63};
constexpr int kTrombe = 41;

// The shared number serves names of any kind with an underscore suffix; the map numbers each kind
// separately, and a kind not yet in it starts from 0.
struct Contadores {
  int compartido = 0;
  std::map<int, int> porTipo;
};

Contadores& contadores() {
  // Never destroyed: containers freed during exit still reset it.
  static Contadores* c = [] {
    // The initialiser runs once, on first use, so the reset is registered a single time however
    // many containers are made.
    auto* nuevos = new Contadores();
    FabricaHijos::alReiniciar([] { Contenedor::ReiniciaContadores(); });
    return nuevos;
  }();
  return *c;
}

bool ocupado(::Contenedor& c, const std::string& candidato) { return c.BuscaPorNombre(candidato) != nullptr; }

// The scope a new child's name must also be free in, or null.
const ::Contenedor* ambito(::Contenedor& c, int tipoHijo) {
  ::Contenedor* padre = c.padre;
  // Kind 1 is checked against the container's own children, kind 2 against those of its parent,
  // and kinds 3 to 6 against those of its grandparent. A missing ancestor gives null, which
  // NombreLibre takes as no restriction.
  if (tipoHijo == 1) return &c;
  if (tipoHijo == 2) return padre;
  if (tipoHijo >= 3 && tipoHijo <= 6) return padre ? padre->padre : nullptr;
  return nullptr;
}

// The manager's own model classes; the library kinds come from the kind factory.
std::unique_ptr<ObjetoBase> creaModelo(int tipoHijo, const std::string& nombreHijo) {
  switch (tipoHijo) {
    case Planta::kTipo: return std::make_unique<Planta>(nombreHijo);
    case Espacio::kTipo: return std::make_unique<Espacio>(nombreHijo);
    case Poligono::kTipo: return std::make_unique<Poligono>(nombreHijo);
    case Plano::kTipo: return std::make_unique<Plano>(nombreHijo);
    case ParedExterior::kTipo: return std::make_unique<ParedExterior>(nombreHijo);
    case Ventana::kTipo: return std::make_unique<Ventana>(nombreHijo);
    case ParedInterior::kTipo: return std::make_unique<ParedInterior>(nombreHijo);
    case ParedContactoTerreno::kTipo: return std::make_unique<ParedContactoTerreno>(nombreHijo);
    case Sombra::kTipo: return std::make_unique<Sombra>(nombreHijo);
    case ParedTrombe::kTipo: return std::make_unique<ParedTrombe>(nombreHijo);
    default: return nullptr;
  }
}

// An unknown kind adds nothing and reports nothing. The local classes are tried first, and the
// factory is asked for a kind creaModelo does not handle. The release leaves the container holding
// the object.
void construye(::Contenedor& c, int tipoHijo, const std::string& nombreHijo) {
  if (!Contenedor::ConoceTipo(tipoHijo)) return;
  auto objeto = creaModelo(tipoHijo, nombreHijo);
  if (!objeto) objeto = FabricaHijos::crea(tipoHijo, nombreHijo);
  if (objeto) c.AnadeHijo(objeto.release());
}

std::string texto(ObjetoBase* o, const std::string& clave) {
  // Starts empty, so a property that sets nothing reads as an empty text.
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

bool esObsoleto(ObjetoBase* o) {
  // A child whose property sets nothing counts as current.
  bool v = false;
  o->DamePropiedad("Obsoleto", v);
  return v;
}

bool contiene(const ListaCadenas& l, const std::string& t) { return std::find(l.begin(), l.end(), t) != l.end(); }

// The children of one group that the filter keeps; for "Vigencia" the child's list of
// that key decides through 'porLista'.
template <class F>
void filtra(::Contenedor& c, const std::string& propiedad, const std::string& valor, const std::string& grupoBuscado,
            F&& porLista, ListaCadenas& lista1, ListaCadenas* lista2) {
  // The group must match exactly before anything else is considered. For "Vigencia" the single
  // text value is ignored and the child's list decides.
  for (int i = 0; i < c.NumeroHijos(); ++i) {
    ObjetoBase* h = c.DameHijo(i);
    if (texto(h, "Grupo") != grupoBuscado) continue;
    const std::string t = texto(h, propiedad);
    if (propiedad == "Vigencia") {
      ListaCadenas vigencias;
      h->DameLista(propiedad, vigencias);
      if (!porLista(h, vigencias)) continue;
      // With two lists each match appends one entry to both, so equally long lists stay aligned;
      // with one list the name goes straight into it.
      if (lista2) {
        lista1.push_back(std::string());  // the sixth text field, never filled here
        lista2->push_back(h->nombreCompleto);
      } else {
        lista1.push_back(h->nombreCompleto);
      }
      continue;
    }
    // For "Zona" the test runs the other way round: the child's text must occur inside the value
    // sought, so "B2" passes for "A1B2", and so does an empty zone. Other properties must be
    // equal. These matches go to lista1, even when lista2 is given.
    const bool pasa = propiedad == "Zona" ? valor.find(t) != std::string::npos : t == valor;
    if (pasa) lista1.push_back(h->nombreCompleto);
  }
}

}  // namespace

// Touching the counters here registers their reset as soon as the first container exists, before
// it has numbered any child.
Contenedor::Contenedor(std::string nombreContenedor) : ::Contenedor(std::move(nombreContenedor)) { contadores(); }

Contenedor::~Contenedor() = default;

bool Contenedor::ConoceTipo(int tipoHijo) {
  return std::find(std::begin(kTiposFabrica), std::end(kTiposFabrica), tipoHijo) != std::end(kTiposFabrica);
}

bool Contenedor::TieneContador(int tipoHijo) {
  return std::find(std::begin(kTiposConContador), std::end(kTiposConContador), tipoHijo) !=
         std::end(kTiposConContador);
}

// Numbers start again from 1 afterwards, so a numbered name may already exist; the creation
// methods test each candidate for that reason.
void Contenedor::ReiniciaContadores() {
  Contadores& c = contadores();
  c.compartido = 0;
  c.porTipo.clear();
}

// The number is shared by all bases: after "P01_1", a request for "E01" gives "E01_2".
std::string Contenedor::NombreUnico(const std::string& base) {
  return base + "_" + std::to_string(++contadores().compartido);
}

// Base "P" for a kind used for the first time gives "P1". A kind without a counter gives an empty
// text, which CreaHijoConNombre relies on to stop.
std::string Contenedor::NombrePorDefecto(const std::string& base, int tipoHijo) {
  if (!TieneContador(tipoHijo)) return {};
  return base + std::to_string(++contadores().porTipo[tipoHijo]);
}

// Searches through each child of the scope; the scope's own name is not compared.
bool Contenedor::NombreLibre(const std::string& nombreBuscado, const ::Contenedor* ambitoDado) {
  if (!ambitoDado) return true;
  auto* c = const_cast<::Contenedor*>(ambitoDado);
  for (int i = 0; i < c->NumeroHijos(); ++i)
    if (c->DameHijo(i)->BuscaPorNombre(nombreBuscado)) return false;
  return true;
}

// A container that bears the name itself gives 1 at once, without looking at its children.
// Otherwise direct children are counted, not deeper ones.
int Contenedor::CuentaNombre(::Contenedor& c, const std::string& nombreBuscado) {
  if (c.nombre == nombreBuscado) return 1;
  int n = 0;
  for (int i = 0; i < c.NumeroHijos(); ++i)
    if (c.DameHijo(i)->nombre == nombreBuscado) ++n;
  return n;
}

std::string Contenedor::CreaHijo(::Contenedor& c, const std::string& nombreHijo, int tipoHijo) {
  // An empty name borrows the container's own as the base.
  const std::string base = nombreHijo.empty() ? c.nombre : nombreHijo;
  const ::Contenedor* fuera = ambito(c, tipoHijo);
  // Each retry numbers the base, not the last candidate, so suffixes do not pile up: with the
  // shared counter at 6, a taken "P01" becomes "P01_7".
  std::string candidato = base;
  // The scope test is repeated until it passes: a numbered name can be taken there too.
  while (ocupado(c, candidato) || !NombreLibre(candidato, fuera)) candidato = NombreUnico(base);
  construye(c, tipoHijo, candidato);
  // The name comes back even when the kind is unknown and no child was added.
  return candidato;
}

std::string Contenedor::CreaHijoConNombre(::Contenedor& c, const std::string& nombreHijo, int tipoHijo,
                                          bool numerar) {
  const std::string base = nombreHijo.empty() ? c.nombre : nombreHijo;
  // With numerar the first candidate already carries a number; without it the plain base is tried
  // and numbered only if taken. Unlike CreaHijo, names outside this container's own search are not
  // considered.
  std::string candidato = numerar ? NombrePorDefecto(base, tipoHijo) : base;
  // A kind without a counter numbers to an empty name, which ends the search.
  while (!candidato.empty() && ocupado(c, candidato)) candidato = NombrePorDefecto(base, tipoHijo);
  // Kind 41 gets a name here but no object. It is also the one buildable kind without a counter,
  // so an empty name produced by numbering never reaches a constructor.
  if (tipoHijo != kTrombe) construye(c, tipoHijo, candidato);
  return candidato;
}

std::string Contenedor::CreaResultado(std::string nombreHijo, const std::string&, int tipoHijo) {
  // Language 2 selects the Kwelt result classes. The name is used as given, with no test for
  // duplicates, and kinds other than 1 and 2 add nothing.
  const bool regional = Idioma::DameInstancia()->DameIdioma() == 2;
  // Both arms below are converted to the base pointer because the conditional operator needs one
  // common type.
  std::unique_ptr<ObjetoBase> r;
  if (tipoHijo == 1)
    r = regional ? std::unique_ptr<ObjetoBase>(std::make_unique<ResPlantaKwelt>(nombreHijo))
                 : std::unique_ptr<ObjetoBase>(std::make_unique<ResPlanta>(nombreHijo));
  else if (tipoHijo == 2)
    r = regional ? std::unique_ptr<ObjetoBase>(std::make_unique<ResEspacioKwelt>(nombreHijo))
                 : std::unique_ptr<ObjetoBase>(std::make_unique<ResEspacio>(nombreHijo));
  if (r) AnadeHijo(r.release());
  return nombreHijo;
}

// The member forms apply the static operations to this container.
std::string Contenedor::CreaHijo(std::string nombreHijo, int tipoHijo) { return CreaHijo(*this, nombreHijo, tipoHijo); }

std::string Contenedor::CreaHijoConNombre(std::string nombreHijo, int tipoHijo, bool numerar) {
  return CreaHijoConNombre(*this, nombreHijo, tipoHijo, numerar);
}

void Contenedor::LlenaListaHijos(::Contenedor& c, ListaCadenas& lista) {
  for (int i = 0; i < c.NumeroHijos(); ++i) lista.push_back(c.DameHijo(i)->nombre);
}

// Gives short names and keeps obsolete children, unlike LlenaListaNombresGrupo, which gives full
// names and leaves them out.
void Contenedor::LlenaListaPorGrupo(::Contenedor& c, const std::string& grupoBuscado, ListaCadenas& lista) {
  for (int i = 0; i < c.NumeroHijos(); ++i)
    if (texto(c.DameHijo(i), "Grupo") == grupoBuscado) lista.push_back(c.DameHijo(i)->nombre);
}

// Adds each group once, in order of first appearance, but returns the number of children: five
// children in two groups can add two entries and return 5.
int Contenedor::LlenaListaGrupos(::Contenedor& c, ListaCadenas& lista) {
  for (int i = 0; i < c.NumeroHijos(); ++i) {
    const std::string g = texto(c.DameHijo(i), "Grupo");
    if (Util::Posicion(lista, g) < 0) lista.push_back(g);
  }
  return c.NumeroHijos();
}

// Names already in the list are skipped, so calls on several containers can merge into one list.
// The result is again the number of children, not of names added.
int Contenedor::AnadeNombresCompletos(::Contenedor& c, ListaCadenas& lista) {
  for (int i = 0; i < c.NumeroHijos(); ++i) {
    const std::string& n = c.DameHijo(i)->nombreCompleto;
    if (Util::Posicion(lista, n) < 0) lista.push_back(n);
  }
  return c.NumeroHijos();
}

void Contenedor::LlenaListaNombresGrupo(::Contenedor& c, const std::string& grupoBuscado, ListaCadenas& lista) {
  for (int i = 0; i < c.NumeroHijos(); ++i) {
    ObjetoBase* h = c.DameHijo(i);
    if (texto(h, "Grupo") == grupoBuscado && !esObsoleto(h)) lista.push_back(h->nombreCompleto);
  }
}

// Mode 0 gives one group per child, repeats included, and ignores 'completos'. Mode 1 gives names,
// and any other mode adds nothing.
void Contenedor::LlenaListaNombres(::Contenedor& c, ListaCadenas& lista, std::uint8_t modo, bool completos) {
  for (int i = 0; i < c.NumeroHijos(); ++i) {
    ObjetoBase* h = c.DameHijo(i);
    if (modo == 0) {
      lista.push_back(texto(h, "Grupo"));
    } else if (modo == 1) {
      // In mode 1 the child named "AT" is left out along with the obsolete ones.
      if (h->nombre == "AT" || esObsoleto(h)) continue;
      if (completos) {
        lista.push_back(h->nombreCompleto);
      } else {
        // The "Nombre completo" property is read separately from the nombreCompleto field used
        // above, and one fixed text is filtered out of it.
        const std::string t = texto(h, "Nombre completo");
        if (t != "Hueco sin vidrio") lista.push_back(t);
      }
    }
  }
}

// For "Vigencia" a child passes when the value occurs anywhere inside one of its entries, so part
// of an entry is enough. Those names go to lista2, while other properties put theirs in lista1.
void Contenedor::FiltraPorPropiedad(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                    const std::string& grupoBuscado, ListaCadenas& lista1, ListaCadenas& lista2) {
  filtra(
      c, propiedad, valor, grupoBuscado,
      [&](ObjetoBase*, const ListaCadenas& l) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& e) { return e.find(valor) != std::string::npos; });
      },
      lista1, &lista2);
}

// Here the value must equal a whole entry, and for "Vigencia" the child's "Tipo edificio" list
// must also hold the type. With any other property the type plays no part.
void Contenedor::FiltraPorPropiedadYTipo(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                         const std::string& grupoBuscado, const std::string& tipo,
                                         ListaCadenas& lista1, ListaCadenas& lista2) {
  filtra(
      c, propiedad, valor, grupoBuscado,
      [&](ObjetoBase* h, const ListaCadenas& l) {
        ListaCadenas tipos;
        h->DameLista("Tipo edificio", tipos);
        return contiene(l, valor) && contiene(tipos, tipo);
      },
      lista1, &lista2);
}

// Matches whole entries too, but with no second list every name lands in the one given, whatever
// the property.
void Contenedor::FiltraPorPropiedadSimple(::Contenedor& c, const std::string& propiedad, const std::string& valor,
                                          const std::string& grupoBuscado, ListaCadenas& lista) {
  filtra(
      c, propiedad, valor, grupoBuscado, [&](ObjetoBase*, const ListaCadenas& l) { return contiene(l, valor); }, lista,
      nullptr);
}

}  // namespace kalp

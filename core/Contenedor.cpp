/*
 * Keeps a tree of owned objects that can be found by name without walking it. Each container lists
 * its direct children in the order they were added and indexes the named objects of its whole
 * subtree, itself left out. Adding, removing or renaming an object therefore updates every
 * container above it, and the order of same-named objects depends on the parent links and order
 * numbers, which must stay put while an object is indexed. The creation methods look for a free
 * name, have FabricaHijos build the object and hand it to AnadeHijo; the list methods copy names
 * or properties of the direct children.
 */
#include "core/Contenedor.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/Asercion.h"
#include "core/FabricaHijos.h"
#include "core/NumeroC.h"

namespace {

// Counts the ancestors: 0 for a root, 1 for its children.
int profundidad(const ObjetoBase* o) {
  int d = 0;
  for (; o->padre; o = o->padre) ++d;
  return d;
}

// Depth-first order of two objects of one tree: a container before its children,
// siblings in the order they were added.
struct AntesEnArbol {
  // Lifts the deeper object to the other's depth, then both together until they are siblings,
  // whose order numbers decide. It reads padre and ordenEnPadre on every comparison, so neither
  // may change while a set holds the object.
  bool operator()(const ObjetoBase* a, const ObjetoBase* b) const {
    if (a == b) return false;
    const ObjetoBase* x = a;
    const ObjetoBase* y = b;
    int dx = profundidad(x), dy = profundidad(y);
    for (; dx > dy; --dx) x = x->padre;
    for (; dy > dx; --dy) y = y->padre;
    // x is still a only if a was never lifted, which makes a the container and places it first.
    if (x == y) return x == a;  // one holds the other
    while (x->padre != y->padre) {
      x = x->padre;
      y = y->padre;
    }
    return x->ordenEnPadre < y->ordenEnPadre;
  }
};

// The objects of one name: nearly always one, so a set only when there are more.
struct Candidatos {
  // Either unico or varios is in use, not both; varios holds at least two objects between calls.
  ObjetoBase* unico = nullptr;
  std::unique_ptr<std::set<ObjetoBase*, AntesEnArbol>> varios;

  ObjetoBase* primero() const { return varios ? *varios->begin() : unico; }
  template <class F>
  void cadaUno(F&& f) const {
    if (varios)
      for (ObjetoBase* o : *varios) f(o);
    else if (unico)
      f(unico);
  }
  void anade(ObjetoBase* o) {
    if (varios) {
      varios->insert(o);
    } else if (!unico) {
      unico = o;
    } else if (unico != o) {
      // The second distinct object moves both into a set; adding the same object again changes
      // nothing.
      varios = std::make_unique<std::set<ObjetoBase*, AntesEnArbol>>();
      varios->insert(unico);
      varios->insert(o);
      unico = nullptr;
    }
  }
  // True when no object of the name is left.
  bool quita(ObjetoBase* o) {
    if (!varios) {
      if (unico == o) unico = nullptr;
      return unico == nullptr;
    }
    varios->erase(o);
    // Back to the plain pointer when one object is left, read from the set before the set is
    // freed.
    if (varios->size() == 1) {
      unico = *varios->begin();
      varios.reset();
    }
    return !varios && !unico;
  }
};

// One counter serves all containers, so a child moved elsewhere or added again gets a higher
// number than any given before and sorts last among its siblings.
std::uint64_t siguienteOrden() {
  static std::uint64_t orden = 0;
  return ++orden;
}

const std::string& campoDe(const ObjetoBase& o, int campo) {
  return campo == NombreIndexado::kNombre ? o.nombre.str() : o.nombreCompleto.str();
}

}  // namespace

// One map per name field. Empty names are not entered, so searches for them have to walk the
// children, and a name's entry is erased with its last object.
struct Contenedor::Indice {
  std::unordered_map<std::string, Candidatos> porCampo[2];

  void anade(int campo, const std::string& n, ObjetoBase* o) {
    if (!n.empty()) porCampo[campo][n].anade(o);
  }
  void quita(int campo, const std::string& n, ObjetoBase* o) {
    if (n.empty()) return;
    auto it = porCampo[campo].find(n);
    if (it != porCampo[campo].end() && it->second.quita(o)) porCampo[campo].erase(it);
  }
};

Contenedor::Contenedor(std::string nombreContenedor) : ObjetoBase(std::move(nombreContenedor)) {}

Contenedor::~Contenedor() {
  // Detach the list first, so a child's destructor never sees itself still listed.
  indice_.reset();
  std::vector<ObjetoBase*> lista;
  lista.swap(hijos_);
  for (ObjetoBase* hijo : lista) delete hijo;
  FabricaHijos::reiniciaContadores();
}

// Enters objeto and its named descendants in en's index, or takes them out when dentro is false.
// The descendants come from objeto's own index, which spares a walk of the subtree. en must be
// above objeto: the loop reads one index while it changes the other.
void Contenedor::Indexa(Contenedor& en, ObjetoBase& objeto, bool dentro) {
  if (!en.indice_) {
    if (!dentro) return;
    en.indice_ = std::make_unique<Indice>();
  }
  Indice& indice = *en.indice_;
  auto pon = [&](int campo, const std::string& n, ObjetoBase* o) {
    if (dentro)
      indice.anade(campo, n, o);
    else
      indice.quita(campo, n, o);
  };
  // The object, and what its own index holds of its subtree.
  auto* c = dynamic_cast<Contenedor*>(&objeto);
  for (int campo = 0; campo < 2; ++campo) {
    pon(campo, campoDe(objeto, campo), &objeto);
    if (!c || !c->indice_) continue;
    for (const auto& [n, candidatos] : c->indice_->porCampo[campo])
      candidatos.cadaUno([&, &n = n](ObjetoBase* o) { pon(campo, n, o); });
  }
}

// The old text is kept because it is the key under which the ancestors still hold the object. The
// walk starts at the parent, as a container's index does not hold the container itself.
void NombreIndexado::cambia(std::string nuevo) {
  const std::string viejo = std::exchange(texto_, std::move(nuevo));
  for (Contenedor* c = dueno_->padre; c; c = c->padre) {
    if (!c->indice_) c->indice_ = std::make_unique<Contenedor::Indice>();
    c->indice_->quita(campo_, viejo, dueno_);
    c->indice_->anade(campo_, texto_, dueno_);
  }
}

// Takes ownership of hijo and ignores null. Adding a child that is already listed here moves it to
// the end.
void Contenedor::AnadeHijo(ObjetoBase* hijo) {
  if (!hijo) return;
  // A child is listed by one container only: two would both delete it.
  if (hijo->padre) hijo->padre->Contenedor::QuitaHijo(hijo);
  // Parent and order number are set before indexing, since placing the object among others of its
  // name compares both.
  hijo->padre = this;
  hijo->ordenEnPadre = siguienteOrden();
  hijos_.push_back(hijo);
  for (Contenedor* c = this; c; c = c->padre) Indexa(*c, *hijo, true);
}

// Unlinks the child without deleting it, so ownership passes to the caller. Null or another
// container's child is ignored.
void Contenedor::QuitaHijo(ObjetoBase* hijo) {
  if (!hijo || hijo->padre != this) return;
  // The list stays in the order of ordenEnPadre, which only grows.
  auto it = std::lower_bound(hijos_.begin(), hijos_.end(), hijo->ordenEnPadre,
                             [](const ObjetoBase* h, std::uint64_t orden) { return h->ordenEnPadre < orden; });
  if (it == hijos_.end() || *it != hijo) return;
  // Out of the indexes while the tree still places it.
  for (Contenedor* c = this; c; c = c->padre) Indexa(*c, *hijo, false);
  // padre is cleared last: the index removal above needs it to find the object within its set.
  hijos_.erase(it);
  hijo->padre = nullptr;
}

// The names are gathered first because removal changes the list being read. With two children
// called "A" the list holds "A" twice, and each turn deletes the first one left.
void Contenedor::EliminaHijosListados() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* h = HijoLlamado(n);
    if (!h) continue;
    // Unlinked before deletion, so no index above keeps a pointer to the freed object.
    QuitaHijo(h);
    delete h;
  }
}

int Contenedor::NumeroHijos() { return static_cast<int>(hijos_.size()); }

ObjetoBase* Contenedor::DameHijo(int i) {
  SUITE_ASERCION(i >= 0 && static_cast<size_t>(i) < hijos_.size(), "i >= 0 && i < hijos.size()");
  return hijos_[static_cast<size_t>(i)];
}

// Tests this container first, then its subtree. Of several objects with the name, the first in
// depth-first order is returned.
ObjetoBase* Contenedor::Busca(int campo, const std::string& nombreBuscado) {
  if (campoDe(*this, campo) == nombreBuscado) return this;
  // Nameless objects are in no index, so each child searches its own branch in turn.
  if (nombreBuscado.empty()) {
    for (ObjetoBase* hijo : hijos_)
      if (ObjetoBase* encontrado = campo == NombreIndexado::kNombre ? hijo->BuscaPorNombre(nombreBuscado)
                                                                    : hijo->BuscaPorNombre2(nombreBuscado))
        return encontrado;
    return nullptr;
  }
  if (!indice_) return nullptr;
  auto it = indice_->porCampo[campo].find(nombreBuscado);
  return it == indice_->porCampo[campo].end() ? nullptr : it->second.primero();
}

ObjetoBase* Contenedor::BuscaPorNombre(const std::string& nombreBuscado) {
  return Busca(NombreIndexado::kNombre, nombreBuscado);
}

ObjetoBase* Contenedor::BuscaPorNombre2(const std::string& nombreBuscado) {
  return Busca(NombreIndexado::kNombreCompleto, nombreBuscado);
}

// Finds direct children only; among equal names, the one added first.
ObjetoBase* Contenedor::HijoLlamado(const std::string& nombreHijo) {
  if (nombreHijo.empty() || !indice_) {
    for (ObjetoBase* h : hijos_)
      if (h->nombre == nombreHijo) return h;
    return nullptr;
  }
  auto it = indice_->porCampo[NombreIndexado::kNombre].find(nombreHijo);
  if (it == indice_->porCampo[NombreIndexado::kNombre].end()) return nullptr;
  ObjetoBase* hallado = nullptr;
  // The index also holds deeper objects of this name, hence the test on padre. cadaUno cannot stop
  // early, so hallado guards the first match.
  it->second.cadaUno([&](ObjetoBase* o) {
    if (!hallado && o->padre == this) hallado = o;
  });
  return hallado;
}

void Contenedor::LiberaLista(ListaCadenas&) {}

bool Contenedor::NombreValido(const std::string&) { return true; }

void Contenedor::CopiaListaDesde(ObjetoBase*) {}

ObjetoBase* Contenedor::DameObjetoVinculado() { return nullptr; }

void Contenedor::LlenaListaHijos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos_) lista.push_back(hijo->nombre);
}

void Contenedor::LlenaListaPorGrupo(ListaCadenas&, const std::string&) {}

void Contenedor::LlenaListaSi(const std::string& grupoBuscado, ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (hijo->grupo == grupoBuscado) lista.push_back(hijo->nombre);
}

namespace {

// Zones are listed by part of their name; everything else by the exact value.
bool coincide(const std::string& propiedad, const std::string& valorHijo, const std::string& valor) {
  // "P1" also matches "P10", and an empty valor matches every child.
  if (propiedad == "Zona") return valorHijo.find(valor) != std::string::npos;
  return valorHijo == valor;
}

bool contiene(const ListaCadenas& lista, const std::string& texto) {
  return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

}  // namespace

void Contenedor::LlenaListaPorPropiedad(const std::string& propiedad, const std::string& valor,
                                        ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    // Declared anew for each child, so a value cannot carry over from the one before.
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    if (coincide(propiedad, valorHijo, valor)) lista.push_back(hijo->nombre);
  }
}

void Contenedor::LlenaListaPorPropiedad2(const std::string& propiedad, const std::string& valor,
                                         const std::string& grupoBuscado, ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    if (!coincide(propiedad, valorHijo, valor)) continue;
    // The group narrows the result for "Zona" only; for other properties grupoBuscado has no
    // effect.
    if (propiedad == "Zona" && hijo->grupo != grupoBuscado) continue;
    lista.push_back(hijo->nombre);
  }
}

// Collects the children's groups, not their names; entries already in lista count as repeats too.
void Contenedor::AnadeNombresNoRepetidos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->grupo)) lista.push_back(hijo->grupo);
}

// Repeated and empty values are kept, so the entries added match one to one those LlenaListaSi
// adds for the same group.
void Contenedor::LlenaListaValores(const std::string& propiedad, const std::string& grupoBuscado,
                                   ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    if (hijo->grupo != grupoBuscado) continue;
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    lista.push_back(valorHijo);
  }
}

void Contenedor::AnadeHijosNoRepetidos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->nombreCompleto)) lista.push_back(hijo->nombreCompleto);
}

void Contenedor::LlenaListaNombres(ListaCadenas& lista, unsigned char modo, bool todos) {
  if (modo == 0) {
    for (ObjetoBase* hijo : hijos) {
      std::string valor;
      hijo->DamePropiedad("Grupo", valor);
      lista.push_back(valor);
    }
  } else if (modo == 1) {
    for (ObjetoBase* hijo : hijos) {
      if (todos) {
        lista.push_back(hijo->nombre);
        continue;
      }
      std::string valor;
      hijo->DamePropiedad("Nombre completo", valor);
      if (valor != "Hueco sin vidrio") lista.push_back(valor);
    }
  }
}

std::string Contenedor::DameNombreHijoNuevo(const std::string&) { return std::string(); }

// ---- Factory.

std::string Contenedor::NombrePorDefecto(const std::string& base, int tipoHijo) {
  if (FabricaHijos::formato(tipoHijo) == FabricaHijos::Formato::Ninguno) return base;
  return base + FabricaHijos::escribeContador(tipoHijo, FabricaHijos::siguienteContador(tipoHijo));
}

// The number is padded to three digits but not cut: 7 gives "007", 1234 gives "1234".
std::string Contenedor::NombreUnico(const std::string& base) {
  return base + numeroc::formato("%03d", FabricaHijos::siguienteCompartido());
}

// A type without a counter format would get the bare base from NombrePorDefecto each time, and the
// callers' loops would never end; it takes a shared number instead.
std::string Contenedor::SiguienteCandidato(const std::string& base, int tipoHijo) {
  if (FabricaHijos::formato(tipoHijo) == FabricaHijos::Formato::Ninguno) return NombreUnico(base);
  return NombrePorDefecto(base, tipoHijo);
}

void Contenedor::Adopta(std::unique_ptr<ObjetoBase> hijo) {
  if (hijo) AnadeHijo(hijo.release());
}

// An empty name falls back on the container's own. The name is returned even when the type is not
// one this method creates, so a returned name does not prove that a child was added.
std::string Contenedor::CreaHijo(std::string nombreHijo, int tipoHijo) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  std::string candidato = NombrePorDefecto(base, tipoHijo);
  while (Ocupado(candidato)) candidato = SiguienteCandidato(base, tipoHijo);
  if (FabricaHijos::creaConCreaHijo(tipoHijo)) Adopta(FabricaHijos::crea(tipoHijo, candidato));
  return candidato;
}

std::string Contenedor::CreaHijoConNombre(std::string nombreHijo, int tipoHijo, bool nombrePorDefecto) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  // Without nombrePorDefecto the plain base is tried first, and a number is added only if it is
  // taken.
  std::string candidato = nombrePorDefecto ? NombrePorDefecto(base, tipoHijo) : base;
  while (Ocupado(candidato)) candidato = SiguienteCandidato(base, tipoHijo);
  if (FabricaHijos::creaConCreaHijoConNombre(tipoHijo))
    Adopta(FabricaHijos::crea(tipoHijo, candidato));
  return candidato;
}

std::string Contenedor::CreaHijoVentana(std::string nombreHijo, unsigned char subtipo, int tipoHijo) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  std::string candidato = base;
  while (Ocupado(candidato)) candidato = NombreUnico(base);
  // Only type 4 creates a window; for other types just the free name is returned.
  if (tipoHijo == 4) Adopta(FabricaHijos::creaVentana(candidato, subtipo));
  return candidato;
}

std::string Contenedor::CreaPoligono() {
  std::string candidato;
  // Polygon names are numbered from the first try, without padding, as in "P01_7".
  do {
    candidato = nombre + "_" + std::to_string(FabricaHijos::siguienteCompartido());
  } while (Ocupado(candidato));
  Adopta(FabricaHijos::crea(9, candidato));
  return candidato;
}

// The name is used as given, with no test for duplicates, and comes back unchanged even if the
// selector creates nothing.
std::string Contenedor::CreaResultado(std::string nombreHijo, const std::string&, int selector) {
  if (FabricaHijos::esSelectorResultado(selector))
    Adopta(FabricaHijos::creaResultado(selector, nombreHijo));
  return nombreHijo;
}

// ---- Result hooks: nothing at this level.

bool Contenedor::DameDemandaZona(const std::string&, float&, float&) { return false; }
void Contenedor::ResultadosObjeto() {}
void Contenedor::ResultadosP() {}
void Contenedor::ResultadosM() {}
void Contenedor::LeeBloqueObjeto(std::istream&) {}
void Contenedor::LeeBloqueReferenciaP(std::istream&) {}
void Contenedor::LeeBloqueReferenciaM(std::istream&) {}
void Contenedor::LeeBloqueReferencia(std::istream&) {}
void Contenedor::LlenaTablaMensual7(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                    ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
void Contenedor::LlenaTablaMensual(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                   ListaCadenas&) {}
void Contenedor::LlenaTablaPlantas(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                   ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
void Contenedor::ResultadosTotal(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                 ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
bool Contenedor::FormateaResumen(ListaCadenas&) { return true; }

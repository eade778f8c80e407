/*
 * Gives the catalogues their common behaviour: the set of live lists, the loading loop, copying,
 * merging and the forwarding of requests to the children. CargaObjetos drives a load and leaves
 * the decisions to three virtual hooks, called in a fixed order around the reading of each block.
 * Removal goes through the virtual QuitaHijo, so a derived list decides whether a removed element
 * is also deleted. Constructors and destructor keep the live set in step, and EstaViva answers
 * from it.
 */
#include "library/bdLibreria.h"

#include "core/DocumentoXML.h"

#include <ostream>
#include <set>
#include <vector>

#include "core/LeerBDL.h"
#include "core/AvisoCarga.h"

namespace {
std::set<const ObjetoBase*>& vivas() {
  // A function-local static is built on first use, so it is ready even for a list constructed
  // during static initialisation.
  static std::set<const ObjetoBase*> s;
  return s;
}
}  // namespace

bdLibreria::bdLibreria(std::string nombre) : Contenedor(std::move(nombre)) { vivas().insert(this); }

bdLibreria::bdLibreria(std::string nombre, std::uint8_t tipo) : Contenedor(std::move(nombre)), tipoLista(tipo) {
  vivas().insert(this);
}

// The base destructor runs last, so a list still counts as alive while the destructor of its
// derived class is running.
bdLibreria::~bdLibreria() { vivas().erase(this); }

// Only the address is compared, so a pointer to a destroyed list may be passed in.
bool bdLibreria::EstaViva(const ObjetoBase* lista) { return lista && vivas().count(lista) != 0; }

ObjetoBase* bdLibreria::Elemento(const std::string& nombreElemento) const {
  // The first match in list order wins if two children answer to the same name.
  for (ObjetoBase* h : hijos)
    if (h->TieneNombre(nombreElemento)) return h;
  return nullptr;
}

void bdLibreria::EscribeBDL(std::ostream& salida) {
  for (ObjetoBase* h : hijos) h->EscribeBDLLibreria(salida);
}

void bdLibreria::EscribeBDLCerramiento(std::ostream& salida) {
  for (ObjetoBase* h : hijos) h->EscribeBDLCerramiento(salida);
}

void bdLibreria::EscribePD2Libreria(std::ostream& salida) {
  for (ObjetoBase* h : hijos) h->EscribePD2Libreria(salida);
}

void bdLibreria::EscribeGrupoXML(DocumentoXML& documento, const std::string& grupo) {
  pugi::xml_node nodo = documento.AnadeNodoRaiz(grupo);
  EscribeXML(nodo);
}

void bdLibreria::EscribeXML(pugi::xml_node& nodo) {
  for (ObjetoBase* h : hijos) h->EscribeXML(nodo);
}

void bdLibreria::DameDescripcionElemento(int indice, DocumentoPDF& documento) {
  // An index outside the list writes nothing: with 3 children, -1 and 3 are both ignored.
  if (indice >= 0 && indice < NumeroHijos()) hijos[static_cast<size_t>(indice)]->DameDescripcionElemento(indice, documento);
}

void bdLibreria::DameInformeDetallado(int indice, DocumentoPDF& documento) {
  if (indice >= 0 && indice < NumeroHijos()) hijos[static_cast<size_t>(indice)]->DameInformeDetallado(indice, documento);
}

void bdLibreria::DameInformeResumido(int indice, DocumentoPDF& documento) {
  if (indice >= 0 && indice < NumeroHijos()) hijos[static_cast<size_t>(indice)]->DameInformeResumido(indice, documento);
}

void bdLibreria::QuitaHijo(ObjetoBase* hijo) {
  // The parent is read from the object itself, so the pointer must be null or point to a live
  // object, not to one already deleted.
  if (!hijo || hijo->DamePadre() != this) return;
  Contenedor::QuitaHijo(hijo);
  delete hijo;
}

void bdLibreria::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  std::vector<ObjetoBase*> fuente;
  for (int i = 0; i < origen->NumeroHijos(); ++i) fuente.push_back(origen->DameHijo(i));
  for (ObjetoBase* e : fuente) {
    // A free name is kept as it is; a taken one gets a unique variant.
    const std::string nuevo = CreaHijoConNombre(e->DameNombre(), e->DameTipo(), false);
    // The new child is fetched by the name it was really given, which differs from the source's
    // name when that one was taken.
    ObjetoBase* copia = Elemento(nuevo);
    if (!copia) continue;
    copia->Copia(e);
    // A copy that takes the source's name must not duplicate a name of this list.
    if (copia->DameNombre() != nuevo) {
      // Suppose this list already has "Vidrio" and the source brings another. The new child gets a
      // variant name, but its Copia may set "Vidrio" again. The loop then finds the older child
      // with that name and puts the variant back. If no other child has the name, the copied name
      // stays.
      for (ObjetoBase* h : hijos)
        if (h != copia && h->TieneNombre(copia->DameNombre())) {
          copia->nombre = nuevo;
          break;
        }
    }
  }
}

void bdLibreria::Fusiona(bdLibreria* otra) {
  if (!otra || otra == this) return;
  std::vector<ObjetoBase*> fuente;
  for (int i = 0; i < otra->NumeroHijos(); ++i) fuente.push_back(otra->DameHijo(i));
  for (ObjetoBase* e : fuente) {
    // The test runs against the growing list, so two source elements with the same name add only
    // the first. Copia, by contrast, keeps both under different names.
    if (Elemento(e->DameNombre())) continue;
    const std::string nuevo = CreaHijoConNombre(e->DameNombre(), e->DameTipo(), false);
    if (ObjetoBase* copia = Elemento(nuevo)) copia->Copia(e);
  }
}

std::int64_t bdLibreria::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  for (ObjetoBase* h : hijos) h->InsertaSQL(bd, idPadre);
  // The list has no row of its own: its children are inserted directly under idPadre, and 0 is not
  // a usable row id.
  return 0;
}

void bdLibreria::LimpiaUtilizados() {
  for (ObjetoBase* h : hijos) h->PonPropiedad("Utilizado", false);
}

void bdLibreria::Vacia() {
  // Works on a copy of the pointers because QuitaHijo takes entries out of hijos during the loop.
  std::vector<ObjetoBase*> copia(hijos);
  for (ObjetoBase* h : copia) QuitaHijo(h);
}

void bdLibreria::Libera() {}

bool bdLibreria::OmiteObjeto(const std::string&) { return false; }
void bdLibreria::PreparaElemento(ObjetoBase*) {}
void bdLibreria::CompletaElemento(ObjetoBase*, const std::string&) {}

void bdLibreria::CargaObjetos(LeerBDL& lector, const std::string& palabra, int tipoElemento) {
  const int n = lector.CuentaObjetos(palabra);
  // The walk must start from the beginning of the file, or the n objects counted would not be the
  // n objects read.
  lector.Rebobina();
  for (int i = 0; i < n; ++i) {
    const std::string nombreObjeto = lector.DameSiguienteObjeto(palabra);
    // Asked before the child is created, so a skipped object leaves no trace in the list.
    if (OmiteObjeto(nombreObjeto)) continue;
    const std::string nuevo = CreaHijoConNombre(nombreObjeto, tipoElemento, false);
    ObjetoBase* elemento = Elemento(nuevo);
    // The block is looked up under the file's name, even when the element got another.
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, palabra, "\"" + nombreObjeto + "\"", encontrado);
    if (!elemento || !encontrado) {
      AvisoCarga::AnadeError(tipoElemento, nuevo + " no se ha cargado correctamente.");
      continue;
    }
    // The order matters: PreparaElemento supplies what the element needs while reading, and
    // CompletaElemento can replace it once the block has been read.
    PreparaElemento(elemento);
    elemento->LeeBDL(bloque);
    CompletaElemento(elemento, nombreObjeto);
  }
}

void bdLibreria::EscribeCabecera(std::ostream& salida, bool conDolar, int mas, const std::string& titulo,
                                 bool blancoTrasTitulo) {
  // With the dollar sign and a count of 30 the line has 31 characters. The optional blank goes in
  // front of the closing line, not on a line of its own.
  const std::string linea = (conDolar ? "$" : "") + std::string(static_cast<size_t>(mas), '+');
  salida << linea << '\n' << titulo << '\n';
  if (blancoTrasTitulo) salida << ' ';
  salida << linea << '\n';
}

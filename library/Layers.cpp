/*
 * Keeps a closure as parallel lists of material names and thickness texts, ordered layer by layer,
 * and moves it between BDL text, XML, SQL and report rows. Materials are found by name in a
 * catalogue: the one assigned from outside while it lives, otherwise the one of the parent's list
 * kind. LeeBDL brings missing materials into the own catalogue and leaves full names in the list;
 * the BDL writers change them to short names, write, and change them back. A layer without a
 * thickness text takes its material's thickness through EspesorCapa. Closures can also be written
 * with a twin whose layers run in the opposite order.
 */
#include "library/Layers.h"

#include <cmath>
#include <ostream>
#include <pugixml.hpp>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Version.h"
#include "core/AvisoCarga.h"
#include "library/FormatoLibreria.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"

using formatolibreria::entreComillas;

namespace {

// A thickness text, written with either decimal separator.
double numero(std::string texto) {
  // Regional settings may have written the text with a comma, so "0,125" becomes "0.125" before it
  // is parsed.
  for (char& c : texto)
    if (c == ',') c = '.';
  double v = 0;
  // A text that the strict reading rejects still yields a number through atofC, so callers get no
  // failure signal.
  if (!numeroc::leeReal(texto, v)) v = numeroc::atofC(texto);
  return v;
}

// A thickness read from a file, to the millimetre; a positive thickness below half a
// millimetre (a membrane) keeps its value instead of becoming 0.
std::string textoEspesor(double v, int decimales) {
  // With 3 decimales the limit is 0.0005: a 0.0002 membrane goes through formatoG, while 0.0006 is
  // rounded to 0.001. Zero and negative values skip this branch and are written with fixed
  // decimals.
  if (v > 0 && v < 0.5 * std::pow(10.0, -decimales)) return formatolibreria::formatoG(v);
  return ConfiguracionRegional::RealATextoFijo(v, decimales);
}

// A thickness that is not positive goes to the engine as 5 mm.
double escribible(double e) { return e > 0 ? e : 0.005; }

}  // namespace

Layers::Layers(std::string nombre) : ObjetoBase(std::move(nombre)) {
  tipo = kTipo;
  grupo = "Otro";
  nombreCompleto.clear();
  nombreBrimsel.clear();
}

Layers::~Layers() = default;

// ---- Catalogues.

bdMateriales* Layers::MaterialesPropios() const {
  // The parent may already be destroyed, so EstaViva has to come before the cast. The parent's
  // list kind then chooses the matching material catalogue; outside a live library the result is
  // null, which callers must handle.
  if (padre && bdLibreria::EstaViva(padre))
    return bdMateriales::DameLista(static_cast<bdLibreria*>(padre)->DameTipoLista());
  return nullptr;
}

Contenedor* Layers::Catalogo() const {
  // The liveness test is repeated at each call because the assigned catalogue is only a pointer
  // and can disappear before this closure does.
  if (catalogoMateriales && bdLibreria::EstaViva(catalogoMateriales)) return catalogoMateriales;
  return MaterialesPropios();
}

ObjetoBase* Layers::BuscaMaterial(Contenedor* catalogo, const std::string& entrada, bool primeroCompleto) {
  if (!catalogo) return nullptr;
  ObjetoBase* m = nullptr;
  // The order matters when one material's name equals another's full name: the first search that
  // succeeds wins. Lists normally hold full names after LeeBDL and short names while a BDL block
  // is being written, and callers choose accordingly.
  if (primeroCompleto) {
    m = catalogo->BuscaPorNombre2(entrada);
    if (!m) m = catalogo->BuscaPorNombre(entrada);
  } else {
    m = catalogo->BuscaPorNombre(entrada);
    if (!m) m = catalogo->BuscaPorNombre2(entrada);
  }
  // A search that answers with the catalogue itself counts as not found, so that a container is
  // not handled as a material.
  return m == catalogo ? nullptr : m;
}

void Layers::PonCatalogoMateriales(Contenedor* catalogo) { catalogoMateriales = catalogo; }

double Layers::EspesorCapa(size_t i) const {
  // A written thickness wins even when it is zero or negative. Only a layer beyond the end of the
  // list asks its material, first in the catalogue in use and then in the own one; if neither has
  // it, the result is 0.
  if (i < listaEspesores.size()) return numero(listaEspesores[i]);
  float e = 0;
  if (i < listaMateriales.size()) {
    ObjetoBase* m = BuscaMaterial(Catalogo(), listaMateriales[i], true);
    if (!m) m = BuscaMaterial(MaterialesPropios(), listaMateriales[i], true);
    if (m) m->DamePropiedad("Espesor", e);
  }
  return e;
}

void Layers::TraduceNombresMateriales(ListaCadenas& lista, bool haciaNombreCompleto) {
  // The own catalogue goes first here, the reverse of Catalogo(), because CompruebaMateriales has
  // copied the missing materials into it.
  Contenedor* cat = MaterialesPropios();
  if (!cat) cat = Catalogo();
  if (!cat) return;
  for (std::string& entrada : lista) {
    // Towards full names an entry may already be either kind of name; towards short names only a
    // full name is looked up, so an entry that is already short stays as it is unless it is also
    // some material's full name.
    ObjetoBase* m = haciaNombreCompleto ? BuscaMaterial(cat, entrada, false) : cat->BuscaPorNombre2(entrada);
    if (!m || m == cat) continue;
    bool obsoleto = false;
    m->DamePropiedad("Obsoleto", obsoleto);
    // Obsolete materials keep the text they had, as do entries that are not found.
    if (obsoleto) continue;
    m->DamePropiedad(haciaNombreCompleto ? "Nombre completo" : "Nombre", entrada);
  }
}

void Layers::CompruebaMateriales() {
  bdMateriales* propios = MaterialesPropios();
  if (!propios) return;
  // Without a live assigned catalogue there is no source to copy from, and the loop below changes
  // nothing.
  Contenedor* catalogo = catalogoMateriales && bdLibreria::EstaViva(catalogoMateriales) ? catalogoMateriales : nullptr;
  for (const std::string& entrada : listaMateriales) {
    if (BuscaMaterial(propios, entrada, false)) continue;
    // A material that no catalogue holds stays missing: made-up values would be
    // calculated as if they were the user's.
    ObjetoBase* fuente = catalogo && catalogo != propios ? BuscaMaterial(catalogo, entrada, true) : nullptr;
    if (!fuente) continue;
    // The catalogue returns the name it gave the new element, and the element is looked up by that
    // name rather than by the entry.
    const std::string nuevo = propios->CreaHijoConNombre(entrada, bdMateriales::kTipoElemento, false);
    ObjetoBase* creado = propios->BuscaPorNombre(nuevo);
    if (!creado || creado == propios) continue;
    creado->Copia(fuente);
    // The copy takes the source's name; it must not duplicate another material's.
    for (int i = 0; i < propios->NumeroHijos(); ++i) {
      // Any other child that already has the copied name makes the new material go back to the
      // name it was created with, which keeps lookups by name unambiguous.
      ObjetoBase* otro = propios->DameHijo(i);
      if (otro != creado && otro->TieneNombre(creado->DameNombre())) {
        creado->nombre = nuevo;
        break;
      }
    }
  }
}

ListaCadenas Layers::MaterialesNoEncontrados() const {
  ListaCadenas faltan;
  // With no catalogue at all, BuscaMaterial finds nothing and the whole list is returned as
  // missing. A missing material used in two layers appears twice.
  Contenedor* propios = MaterialesPropios();
  if (!propios) propios = Catalogo();
  for (const std::string& entrada : listaMateriales)
    if (!BuscaMaterial(propios, entrada, false)) faltan.push_back(entrada);
  return faltan;
}

std::vector<double> Layers::Espesores() const {
  std::vector<double> v;
  // Converts only the written texts, so the result can be shorter than the list of materials;
  // EspesorCapa is the one that fills gaps.
  for (const std::string& e : listaEspesores) v.push_back(numero(e));
  return v;
}

void Layers::MarcaMateriales(bool valor) {
  Contenedor* cat = Catalogo();
  for (const std::string& entrada : listaMateriales)
    if (ObjetoBase* m = BuscaMaterial(cat, entrada, false)) m->PonPropiedad("Utilizado", valor);
}

// ---- Properties.

void Layers::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Nombre completo") v = nombreCompleto;
  else if (p == "Grupo") v = grupo;
  else if (p == "Brimsel") v = nombreBrimsel;
  else if (p == "Numero materiales") v = std::to_string(listaMateriales.size());
  else if (p == "Ifr") v = ConfiguracionRegional::RealATexto(static_cast<double>(ifr), 15);
}

void Layers::DamePropiedad(const std::string& p, float& v) {
  if (p == "Ifr") {
    v = ifr;
  } else if (p == "Espesor") {
    float suma = 0;
    // Adds up the written thicknesses only: "0,115" and "0,04" give 0.155. A layer without a text
    // adds nothing, even if its material has a thickness.
    for (const std::string& e : listaEspesores) suma += static_cast<float>(numero(e));
    v = suma;
  }
}

void Layers::DamePropiedad(const std::string& p, int& v) {
  if (p == "Numero materiales") v = static_cast<int>(listaMateriales.size());
}

void Layers::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Vertical") v = vertical;
  else if (p == "Utilizado") v = utilizado;
}

void Layers::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Nombre completo") e = estadoNombreCompleto;
  else if (p == "Grupo") e = estadoGrupo;
  else if (p == "Ifr") e = estadoIfr;
}

void Layers::DameLista(const std::string& p, ListaCadenas& lista) {
  // Appends to the caller's list instead of replacing it, so a caller that wants only these
  // entries must empty the list first, as Copia does.
  if (p == "Materiales") lista.insert(lista.end(), listaMateriales.begin(), listaMateriales.end());
  else if (p == "Espesores") lista.insert(lista.end(), listaEspesores.begin(), listaEspesores.end());
}

bool Layers::NombreValido(const std::string& n) { return formatolibreria::nombreValido(n); }

void Layers::PonNombre(const std::string& texto) { formatolibreria::renombra(*this, estadoNombre, texto); }

void Layers::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") PonNombre(v);
  else if (p == "Nombre completo") AsignaCadena(nombreCompleto, estadoNombreCompleto, v, "Nombre defecto");
  else if (p == "Grupo") AsignaCadena(grupo, estadoGrupo, v, "Grupo defecto");
  else if (p == "Brimsel") nombreBrimsel = v;
}

void Layers::PonPropiedad(const std::string& p, bool v) {
  if (p == "Vertical") {
    vertical = v;
  } else if (p == "Utilizado") {
    utilizado = v;
    // The flag is passed on to the materials of the layers, and a material shared with another
    // closure therefore takes the value set last.
    MarcaMateriales(v);
  }
}

void Layers::PonLista(const std::string& p, const ListaCadenas& lista) {
  // The lists are replaced independently and their lengths are not compared; EspesorCapa covers a
  // thickness list that is left shorter.
  if (p == "Espesores") listaEspesores = lista;
  else if (p == "Materiales") listaMateriales = lista;
}

bool Layers::UsaElementoLibreria(const std::string& nombreMaterial) {
  // Compares the exact text held in the list, which after LeeBDL is the full name of a material
  // that was found and is not obsolete.
  for (const std::string& e : listaMateriales)
    if (e == nombreMaterial) return true;
  return false;
}

int Layers::NumeroCapas() { return static_cast<int>(listaMateriales.size()); }

// ---- Readers.

void Layers::LeeBDL(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  // Both lists are emptied before reading because the thicknesses are appended below, up to the
  // number of materials. MATERIAL must therefore be read before THICKNESS is stored.
  listaMateriales.clear();
  listaEspesores.clear();
  int e = 0;
  LeeCadena(&l, "GROUP ", grupo, estadoGrupo);
  if (grupo.empty()) grupo = "Otro";
  LeeCadena(&l, "NAME ", nombreCompleto, estadoNombreCompleto);
  if (nombreCompleto.empty()) nombreCompleto = nombre;
  LeeCadena(&l, "NAME_BRIMSEL ", nombreBrimsel, e);
  LeeListaCadenas(&l, "MATERIAL ", listaMateriales, e);
  std::vector<double> espesores;
  const int n = l.LeeListaReales("THICKNESS ", espesores);
  // Holds -1 when the reader reports no list, otherwise the number of values read, which can
  // exceed the number of layers kept.
  espesoresLeidos = n < 0 ? -1 : static_cast<int>(espesores.size());
  bool malos = false;
  for (int i = 0; i < n && static_cast<size_t>(i) < espesores.size() && listaEspesores.size() < listaMateriales.size();
       ++i) {
    if (espesores[static_cast<size_t>(i)] <= 0) malos = true;
    listaEspesores.push_back(textoEspesor(espesores[static_cast<size_t>(i)], 3));
  }
  std::string t;
  LeeCadena(&l, "LIBRARY ", t, e);
  if (t == "YES") deLibreria = true;
  // The used flag has a value of its own: a block without it is not used.
  t.clear();
  LeeCadena(&l, "UTIL ", t, e);
  utilizado = (t == "YES");
  // Has to run before the two steps below: filling thicknesses looks the materials up, and the
  // change to full names searches the own catalogue that this call completes.
  CompruebaMateriales();
  // A short thickness list takes the thickness of each remaining layer's material, so
  // that every layer keeps one.
  if (n >= 0 && listaEspesores.size() < listaMateriales.size()) {
    AvisoCarga::AnadeError(kTipo, nombre + ": faltan espesores; se toma el del material.");
    // With three materials and thicknesses 0.1 and 0.02, i starts at 2. Since i equals the current
    // list size at each turn, EspesorCapa finds no text and takes the material's thickness. A
    // negative n skips this, leaving the list empty and EspesorCapa to answer later.
    for (size_t i = listaEspesores.size(); i < listaMateriales.size(); ++i)
      listaEspesores.push_back(textoEspesor(EspesorCapa(i), 3));
  }
  if (malos) AvisoCarga::AnadeError(kTipo, nombre + ": espesor no positivo; se escribe 0.005.");
  TraduceNombresMateriales(listaMateriales, true);
}

void Layers::LeeCapas(LeerBDL& l) {
  estadoNombre = estadovalor::kLeido;
  // Names stay as read, with no catalogue check and no change to full names. Thicknesses keep four
  // decimals, so 0.0127 is preserved where LeeBDL would store 0.013.
  LeeListaCadenas(&l, "MAT", listaMateriales, estadoNuMateriales);
  nuMateriales = static_cast<int>(listaMateriales.size());
  estadoNuMateriales = estadovalor::kLeido;
  std::vector<double> espesores;
  const int n = l.LeeListaReales("TH", espesores);
  for (int i = 0; i < n && static_cast<size_t>(i) < espesores.size() && listaEspesores.size() < listaMateriales.size(); ++i)
    listaEspesores.push_back(textoEspesor(espesores[static_cast<size_t>(i)], 4));
  LeeReal(&l, "I-F-R", ifr, estadoIfr);
}

// ---- Writers.

void Layers::EscribeEspesores(std::ostream& s, bool invertido) const {
  // The count comes from the materials, not the thicknesses, so this list has as many values as
  // the MATERIAL list written before it. Inverted with three layers, k = 0, 1, 2 reads layers 2,
  // 1, 0.
  const size_t n = listaMateriales.size();
  s << "    THICKNESS = (";
  for (size_t k = 0; k < n; ++k) {
    const size_t i = invertido ? n - 1 - k : k;
    if (k + 1 < n)
      s << numeroc::formato(" %f,", escribible(EspesorCapa(i)));
    else
      s << numeroc::formato(" %14.7g)", EspesorCapa(i));
  }
  // The closing parenthesis is otherwise written with the last value, so an empty list needs its
  // own.
  if (n == 0) s << ')';
  s << '\n';
}

void Layers::EscribeBloque(std::ostream& s, bool completoAntes) {
  s << entreComillas(nombre) << " = LAYERS\n";
  // The flag only decides whether NAME goes before or after GROUP; the rest of the block is the
  // same for both callers.
  if (completoAntes) s << "    NAME         = " << entreComillas(nombreCompleto) << '\n';
  s << "    GROUP        = " << entreComillas(grupo) << '\n';
  if (!completoAntes) s << "    NAME         = " << entreComillas(nombreCompleto) << '\n';
  s << "    NAME_BRIMSEL = " << entreComillas(nombreBrimsel) << '\n';
  s << "    MATERIAL     = (";
  Contenedor* cat = Catalogo();
  for (size_t i = 0; i < listaMateriales.size(); ++i) {
    s << entreComillas(listaMateriales[i]) << (i + 1 < listaMateriales.size() ? "," : ")");
    // Writing has a side effect: the materials found are marked as used, even if this closure is
    // not. The search tries the short name first because the callers have already changed the list
    // to short names.
    if (ObjetoBase* m = BuscaMaterial(cat, listaMateriales[i], false)) m->PonPropiedad("Utilizado", true);
  }
  s << '\n';
  EscribeEspesores(s, false);
  s << "    LIBRARY       =  " << formatolibreria::siNo(deLibreria) << '\n';
  s << "    UTIL          =  " << formatolibreria::siNo(utilizado) << '\n';
  s << "..\n";
}

std::string Layers::NombreGemelo() {
  // Under a parent that is not a closure catalogue the cast gives null, and the twin's name is
  // requested with that null.
  return bdCerramientos::NombreGemelo(dynamic_cast<bdCerramientos*>(DamePadre()), nombre);
}

void Layers::EscribeGemelo(std::ostream& s) {
  s << entreComillas(NombreGemelo()) << " = LAYERS\n";
  s << "    GROUP        = " << entreComillas(grupo) << '\n';
  s << "    NAME_BRIMSEL = " << entreComillas("I_" + nombreBrimsel) << '\n';
  s << "    MATERIAL     = (";
  const size_t n = listaMateriales.size();
  for (size_t k = 0; k < n; ++k)
    s << entreComillas(listaMateriales[n - 1 - k]) << (k + 1 < n ? "," : ")");
  s << '\n';
  EscribeEspesores(s, true);
  s << "    LIBRARY       =  " << formatolibreria::siNo(deLibreria) << '\n';
  s << "    UTIL          =  " << formatolibreria::siNo(utilizado) << '\n';
  s << "..\n";
}

void Layers::EscribeBDL(std::ostream& salida) {
  if (listaMateriales.empty()) return;
  // The list itself is changed for the duration of the writing, and the second call restores the
  // full names. Leaving between the two would keep short names in memory.
  TraduceNombresMateriales(listaMateriales, false);
  EscribeBloque(salida, false);
  TraduceNombresMateriales(listaMateriales, true);
}

void Layers::EscribeBDLLibreria(std::ostream& salida) { EscribeBDL(salida); }

void Layers::EscribeBDLCerramiento(std::ostream& salida) {
  if (listaMateriales.empty()) return;
  TraduceNombresMateriales(listaMateriales, false);
  EscribeBloque(salida, true);
  // The twin is written inside the same pair of name changes, so both blocks refer to the
  // materials by the same names.
  EscribeGemelo(salida);
  TraduceNombresMateriales(listaMateriales, true);
}

void Layers::EscribePD2Libreria(std::ostream& s) {
  // Unlike the BDL writers, this one also leaves out closures that are not in use.
  if (listaMateriales.empty() || !utilizado) return;
  // Certification names and thicknesses of the layers whose material is known; a layer
  // without one is left out of both lists so that they stay paired.
  Contenedor* cat = Catalogo();
  ListaCadenas nombres;
  std::vector<double> espesores;
  for (size_t i = 0; i < listaMateriales.size(); ++i) {
    ObjetoBase* m = BuscaMaterial(cat, listaMateriales[i], true);
    if (!m) {
      AvisoCarga::AnadeError(kTipo, nombre + ": material " + listaMateriales[i] + " no encontrado.");
      continue;
    }
    std::string certificacion;
    m->DamePropiedad("Brimsel", certificacion);
    if (certificacion.empty()) {
      const std::string n = m->DameNombre();
      // Without a certification name the end of the material's name is used, at most 32 bytes: one
      // of 40 bytes loses its first 8.
      certificacion = n.size() <= 32 ? n : n.substr(n.size() - 32);
    }
    nombres.push_back(certificacion);
    espesores.push_back(EspesorCapa(i));
  }
  auto lista = [&](bool invertido) {
    const size_t n = nombres.size();
    s << "    MATERIAL = (";
    for (size_t k = 0; k < n; ++k) {
      // The same reversal is applied to names and thicknesses, so the pairs hold in the twin too.
      const size_t i = invertido ? n - 1 - k : k;
      s << entreComillas(nombres[i]) << (k + 1 < n ? ",\n " : ")");
    }
    s << '\n';
    s << "    THICKNESS = (";
    for (size_t k = 0; k < n; ++k) {
      const size_t i = invertido ? n - 1 - k : k;
      s << numeroc::formato(k + 1 < n ? "%.3f, " : "%.3f)", espesores[i]);
    }
    s << '\n';
  };
  s << entreComillas(nombre) << " = LAYERS\n";
  lista(false);
  s << "..\n";
  const std::string gemelo = NombreGemelo();
  s << entreComillas(gemelo) << " = LAYERS\n";
  lista(true);
  s << "..\n";
  // The closure and its twin both get a construction that refers to their layers by name, with
  // "-C" added to its own name.
  for (const std::string& n : {std::string(nombre), gemelo}) {
    s << "    " << entreComillas(n + "-C") << " =  CONSTRUCTION\n";
    s << "    TYPE   = LAYERS  \n";
    s << "    LAYERS = " << entreComillas(n) << " \n";
    s << "    ..\n";
  }
}

void Layers::EscribeXML(pugi::xml_node& nodo) {
  pugi::xml_node c = nodo.append_child("Layer");
  c.append_attribute("name").set_value(nombre.c_str());
  for (size_t i = 0; i < listaMateriales.size(); ++i) {
    pugi::xml_node m = c.append_child("Material");
    m.append_child("name").text().set(listaMateriales[i].c_str());
    // A missing thickness is written as an empty element, not replaced by the material's, and
    // material names go out as held in the list.
    m.append_child("thickness").text().set(i < listaEspesores.size() ? listaEspesores[i].c_str() : "");
  }
  c.append_child("library").text().set(formatolibreria::siNo(deLibreria));
  c.append_child("util").text().set(formatolibreria::siNo(utilizado));
  c.append_child("group").text().set(grupo.c_str());
  c.append_child("nameBrimsel").text().set(nombreBrimsel.c_str());
}

void Layers::Copia(ObjetoBase* origen) {
  // Copying from itself must stop here, because emptying the lists below would also empty the
  // source.
  if (!origen || origen == this) return;
  listaMateriales.clear();
  listaEspesores.clear();
  origen->DameLista("Materiales", listaMateriales);
  origen->DamePropiedad("Ifr", ifr);
  origen->DamePropiedad("Grupo", grupo);
  origen->DamePropiedad("Nombre completo", nombreCompleto);
  // Assigned directly rather than through PonPropiedad, so copying a used closure does not mark
  // its materials. The closure's own name and the status fields are left alone as well.
  origen->DamePropiedad("Utilizado", utilizado);
  origen->DamePropiedad("Brimsel", nombreBrimsel);
  origen->DameLista("Espesores", listaEspesores);
  // The library mark can only be gained by copying; a source without it does not remove it.
  if (origen->EsDeLibreria()) deLibreria = true;
}

std::int64_t Layers::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  bd.ejecuta("INSERT INTO Layers (vertical, nuMateriales, materiaNueva, ifr, idPadre, nombre) VALUES (?, ?, ?, ?, ?, ?)",
             {vertical ? "-1" : "0", std::to_string(nuMateriales), materiaNueva,
              numeroc::formato("%.5f", static_cast<double>(ifr)), std::to_string(idPadre), nombre});
  // The id is taken before the layer rows are inserted, since those inserts would change the last
  // id and the rows need this one as their parent.
  const std::int64_t id = bd.ultimoId();
  for (size_t i = 0; i < listaMateriales.size(); ++i)
    bd.ejecuta("INSERT INTO LayersMaterial (idPadre, listaMateriales, listaEspesores) VALUES (?, ?, ?)",
               {std::to_string(id), listaMateriales[i],
                i < listaEspesores.size() ? listaEspesores[i] : textoEspesor(EspesorCapa(i), 3)});
  return id;
}

void Layers::DameFilaInforme(ListaCadenas& fila, ListaCadenas& materiales, ListaCadenas& espesores) {
  // A skipped closure leaves the three lists untouched, so the caller can recognise it by their
  // being empty.
  if (!utilizado && Version::DameInstancia()->DameVersion() != Version::CapacidadesAdicionales) return;
  fila.push_back(nombre);
  Contenedor* cat = Catalogo();
  float r = 0;
  // The weight per square metre of the layers given by their properties; a layer given
  // by its resistance (an air gap) weighs nothing here.
  double peso = 0;
  bool calculable = true;
  for (size_t i = 0; i < listaMateriales.size(); ++i) {
    materiales.push_back(listaMateriales[i]);
    ObjetoBase* m = BuscaMaterial(cat, listaMateriales[i], true);
    std::string tipologia;
    if (m) m->DamePropiedad("Tipologia", tipologia);
    if (m && tipologia == "PROPIEDADES") {
      float lambda = 0;
      m->DamePropiedad("Conductividad", lambda);
      const double e = EspesorCapa(i);
      float densidad = 0;
      m->DamePropiedad("Densidad", densidad);
      // A layer 0.1 m thick with density 1000 and conductivity 0.5 adds 100 to the weight and 0.1
      // / 0.5 = 0.2 to the resistance.
      peso += double(densidad) * e;
      // A conductivity of zero or less would make the division meaningless, so it rules out the
      // transmittance while the weight and thickness are still reported.
      if (lambda > 0)
        r += static_cast<float>(e / lambda);
      else
        calculable = false;
      espesores.push_back(ConfiguracionRegional::RealATextoFijo(e, 3));
    } else if (m) {
      float resistencia = 0;
      m->DamePropiedad("Resistencia", resistencia);
      r += resistencia;
      // A layer given by its resistance shows zero thickness, which keeps this list aligned with
      // the materials.
      espesores.push_back(ConfiguracionRegional::RealATextoFijo(0, 3));
    } else {
      calculable = false;
      espesores.push_back(ConfiguracionRegional::RealATextoFijo(EspesorCapa(i), 3));
    }
  }
  // A layer that cannot be evaluated must not print a plausible transmittance.
  if (calculable) {
    r += kResistenciasSuperficiales;
    // The transmittance is the inverse of the total resistance, surfaces included: a total of 0.5
    // prints 2.00 with the regional decimal separator.
    fila.push_back(ConfiguracionRegional::RealATextoFijo(1.0 / static_cast<double>(r), 2));
  } else {
    AvisoCarga::AnadeError(kTipo, nombre + ": no se puede calcular la transmitancia.");
    // The dashes fill the column so that the weight stays in its place.
    fila.push_back("--");
  }
  fila.push_back(ConfiguracionRegional::RealATextoFijo(peso, 2));
  // Only the regional language has this extra column, where "SI" marks a closure that does not
  // come from the library.
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional) fila.push_back(deLibreria ? "--" : "SI");
}

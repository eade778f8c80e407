/*
 * Fills the tree of the database window with a section, its groups and its elements for each kind,
 * and carries the window's requests to the page editor of that kind. The shared base does the tree
 * work from the kind number, icon and texts given to its constructor, while the derived branches
 * choose the editor. Materials, glazings, frames and thermal bridges make an editor for each call.
 * Closures and openings keep one editor, so Prepara has to point it at the element before an
 * operation. Closures also work out U from the layer grid on the page.
 */
#include "libmanager/ui/Vistabd.h"
#include "libmanager/ui/Orden.h"
#include "libmanager/ui/TextoQt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "libmanager/Contenedor.h"
#include "libmanager/ui/NodosArbol.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/VistaCerramiento.h"
#include "libmanager/ui/VistaElemento.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"

namespace kalp {

namespace {

// The translated word, the Spanish one where the language has none.
std::string traduce(const Idioma& idioma, const std::string& clave) {
  const std::string t = idioma.TraduceValores(clave);
  return t.empty() ? clave : t;
}

// The editors made for one call.
template <class Editor>
void muestra(ObjetoBase* e, TforGestorBD* f) {
  if (!e || !f) return;
  // The editor lives only for this call and keeps nothing between calls, so what must last has to
  // be in the element or on the form.
  Editor editor(e, f);
  editor.Mostrar();
}
// A refused accept leaves the page as the user left it, on the refused field.
template <class Editor>
bool acepta(ObjetoBase* e, TforGestorBD* f) {
  if (!e || !f) return false;
  Editor editor(e, f);
  if (!editor.Aceptar()) return false;
  // Shown again only after a successful accept, so the page reflects what the element now holds.
  editor.Mostrar();
  return true;
}
template <class Editor>
void reconfigura(ObjetoBase* e, TforGestorBD* f) {
  if (!e || !f) return;
  Editor editor(e, f);
  editor.Configura();
}

}  // namespace

// ---- Shared.

VistabdComun::VistabdComun(::Contenedor* l, TforGestorBD* f, int t, std::string tx, int ic, std::string b, bool orden)
    : lista(l), forma(f), tipo(t), texto(std::move(tx)), icono(ic), base(std::move(b)), gruposOrdenados(orden) {}

// Adds three levels below padre: the section, its groups and their elements. One group with two
// elements gives four new nodes. Without a list the section node is still made, but stays empty.
// CreaElemento relies on this depth to recognise a group node.
void VistabdComun::LlenaRama(QTreeWidgetItem* padre) {
  if (!padre || !forma) return;
  QTreeWidgetItem* rama = NuevoNodo(forma->tvBaseDatos, padre, aQt(texto), 8);
  if (!lista) return;
  ListaCadenas grupos;
  DameGrupos(grupos);
  // Sorting touches only this local list of names; without it the groups stay in the order
  // DameGrupos delivers.
  if (gruposOrdenados) Ordena(grupos);
  for (const std::string& g : grupos) {
    QTreeWidgetItem* grupo = NuevoNodo(forma->tvBaseDatos, rama, aQt(g), 8);
    ListaCadenas textos;
    // Materials by full name, the obsolete ones left out.
    if (tipo == 13) Contenedor::LlenaListaNombresGrupo(*lista, g, textos);
    else Contenedor::LlenaListaPorGrupo(*lista, g, textos);
    for (const std::string& t : textos) NuevoNodo(forma->tvBaseDatos, grupo, aQt(t), icono);
  }
}

// Makes a new element in the list and a node for it under the selected node, and returns its name.
// The result is empty, and nothing is created, when the list, the form or a selection is lacking.
std::string VistabdComun::CreaElemento() {
  if (!lista || !forma) return {};
  QTreeWidgetItem* seleccionado = forma->tvBaseDatos->currentItem();
  if (!seleccionado) return {};
  const std::string nombre = Contenedor::CreaHijo(*lista, base, tipo);
  // A search that answers with the list itself counts as not found; otherwise the full name and
  // the group below would be written on the container.
  ObjetoBase* nuevo = lista->BuscaPorNombre(nombre);
  if (nuevo == lista) nuevo = nullptr;
  // Materials are found and shown by their full name: a new one starts with its name.
  if (tipo == 13 && nuevo && nuevo->nombreCompleto.empty()) nuevo->nombreCompleto = nombre;
  // The element belongs to the group it is made in from the start, so its page shows
  // that group and a library saved before any accept keeps it there.
  const bool esGrupo = seleccionado->parent() && seleccionado->parent()->parent() &&
                       seleccionado->parent()->parent()->parent() && !seleccionado->parent()->parent()->parent()->parent();
  // A group node has exactly three ancestors: section, family and root. A section has two and an
  // element four, so with either of those selected no group is set.
  if (nuevo && esGrupo) nuevo->PonPropiedad("Grupo", deQt(seleccionado->text(0)));
  QTreeWidgetItem* nodo = NuevoNodo(forma->tvBaseDatos, seleccionado, aQt(nombre), icono);
  seleccionado->setExpanded(true);
  // Selecting comes last because Qt signals the change of current item from within this call: a
  // connected handler then finds the element already named, grouped and in the tree.
  forma->tvBaseDatos->setCurrentItem(nodo);
  return nombre;
}

// Leaves grupos as it was when there is no list.
void VistabdComun::DameGrupos(ListaCadenas& grupos) const {
  if (lista) Contenedor::LlenaListaGrupos(*lista, grupos);
}

// ---- Materials.

VistabdMateriales::VistabdMateriales(::Contenedor* l, TforGestorBD* f)
    : VistabdComun(l, f, 13, "Materiales y productos", 9, "Mat", false) {}
void VistabdMateriales::Muestra(ObjetoBase* e) { muestra<VistaMaterial>(e, forma); }
bool VistabdMateriales::Acepta(ObjetoBase* e) { return acepta<VistaMaterial>(e, forma); }
void VistabdMateriales::Reconfigura(ObjetoBase* e) { reconfigura<VistaMaterial>(e, forma); }

// ---- Closures.

VistabdCerramientos::VistabdCerramientos(::Contenedor* l, TforGestorBD* f)
    : VistabdComun(l, f, 12, "Cerramientos y particiones interiores", 19, "Cerramiento", false),
      editor(std::make_unique<VistaCerramiento>(f)) {}

// Defined here, where VistaCerramiento is a complete type, as deleting the owned editor requires.
VistabdCerramientos::~VistabdCerramientos() = default;

// The editor outlives each call and would otherwise still work on the previous element. The
// materials catalogue comes from the closures list itself, and is null when the list is not a
// bdCerramientos.
void VistabdCerramientos::Prepara(ObjetoBase* e) {
  editor->PonElemento(e);
  auto* cerramientos = dynamic_cast<bdCerramientos*>(lista);
  editor->PonCatalogoMateriales(cerramientos ? cerramientos->DameMateriales() : nullptr);
}

void VistabdCerramientos::Muestra(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->Mostrar();
  // Has to follow Mostrar, since CalculaU reads the grid cells and not the element.
  CalculaU();
}

bool VistabdCerramientos::Acepta(ObjetoBase* e) {
  if (!e) return false;
  Prepara(e);
  // A refused accept stored nothing: the form keeps what was typed, to be mended.
  if (!editor->Aceptar()) return false;
  editor->Mostrar();
  CalculaU();
  return true;
}

void VistabdCerramientos::Reconfigura(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->Configura();
}

// This and the four layer operations below do not call CalculaU themselves; Muestra and Acepta do.
void VistabdCerramientos::AnadeCapa(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->AnadeCapa();
}

void VistabdCerramientos::CambiaCapa(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->CambiaCapa();
}

void VistabdCerramientos::EliminaCapa(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->EliminaCapa();
}

void VistabdCerramientos::SubeCapa(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->SubeCapa();
}

void VistabdCerramientos::BajaCapa(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->BajaCapa();
}

// Does not call Prepara: it works on the element of the last operation, and gives false while the
// editor has none.
bool VistabdCerramientos::SeleccionaCapa(const std::string& nombreMaterial) {
  return editor->DameElemento() && editor->SeleccionaCapa(nombreMaterial);
}

// Adds the layer resistances as the grid shows them, then the surface resistances, and writes U =
// 1 / R. A layer with thickness 0.10 and conductivity 0.5 gives 0.20; one without thickness that
// states 0.18 brings the sum to 0.38 before the surfaces are added.
void VistabdCerramientos::CalculaU() {
  if (!forma) return;
  QTableWidget* g = forma->SG_Camaras;
  auto celda = [g](int fila, int columna) {
    QTableWidgetItem* c = g->item(fila, columna);
    return c ? deQt(c->text()) : std::string();
  };
  // What U includes besides the layers: the code's one figure for the two surfaces.
  const double superficies = static_cast<double>(Layers::kResistenciasSuperficiales);
  const std::string rsiRse = "Rsi + Rse = " + ConfiguracionRegional::RealATextoFijo(superficies, 2) +
                             " m²K/W, iguales para todo cerramiento, vertical u horizontal";
  double r = 0;
  // The first and last rows are left out: a grid of 6 rows is read from 1 to 4. With 2 rows or
  // fewer nothing is read and R is the surfaces alone.
  for (int fila = 1; fila <= g->rowCount() - 2; ++fila) {
    // The first row with column 1 empty ends the layers, so anything below it does not count.
    if (celda(fila, 1).empty()) break;
    double resistencia = 0;
    // A thickness in column 2 means the resistance is derived; without one, the resistance in
    // column 6 is taken as it stands.
    if (!celda(fila, 2).empty()) {
      double espesor = 0, conductividad = 0;
      ::Util::TextoAReal(celda(fila, 2), espesor);
      ::Util::TextoAReal(celda(fila, 3), conductividad);
      // A conductivity of 0 (or none known) gives no U at all rather than a false one.
      if (!(conductividad > 0)) {
        // The negated test also brings negative and NaN conductivities here. One such layer clears
        // U for the whole closure, while the surface figure stays visible.
        forma->edU->clear();
        forma->lbResistenciasU->setText(QString::fromUtf8(rsiRse.c_str()));
        return;
      }
      // The thickness must be in metres, as no factor is applied and R is shown in m²K/W.
      resistencia = espesor / conductividad;
    } else {
      ::Util::TextoAReal(celda(fila, 6), resistencia);
    }
    r += resistencia;
  }
  r += superficies;
  // U comes from the unrounded R: 3.0 shows as 0.33, and the rounding to three decimals below
  // affects only the explanatory text.
  forma->edU->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(1.0 / r, 2)));
  forma->lbResistenciasU->setText(QString::fromUtf8(
      ("U = 1 / R, R = " + ConfiguracionRegional::RealATextoFijo(r, 3) + " m²K/W, con " + rsiRse).c_str()));
}

// ---- Glazings and frames.

VistabdAcristalamientos::VistabdAcristalamientos(::Contenedor* l, TforGestorBD* f)
    : VistabdComun(l, f, 10, "Vidrios", 12, "Vidrio", false) {}
void VistabdAcristalamientos::Muestra(ObjetoBase* e) { muestra<VistaAcristalamiento>(e, forma); }
bool VistabdAcristalamientos::Acepta(ObjetoBase* e) { return acepta<VistaAcristalamiento>(e, forma); }
void VistabdAcristalamientos::Reconfigura(ObjetoBase* e) { reconfigura<VistaAcristalamiento>(e, forma); }

// The only branch here that asks for its groups to be sorted.
VistabdMarcos::VistabdMarcos(::Contenedor* l, TforGestorBD* f) : VistabdComun(l, f, 11, "Marcos", 13, "Marco", true) {}
void VistabdMarcos::Muestra(ObjetoBase* e) { muestra<VistaMarco>(e, forma); }
bool VistabdMarcos::Acepta(ObjetoBase* e) { return acepta<VistaMarco>(e, forma); }
void VistabdMarcos::Reconfigura(ObjetoBase* e) { reconfigura<VistaMarco>(e, forma); }

// ---- Openings.

VistabdHuecos::VistabdHuecos(::Contenedor* l, ::Contenedor* acr, ::Contenedor* mar, TforGestorBD* f, const Idioma& idioma)
    : VistabdComun(l, f, 16, traduce(idioma, "Huecos") + " y lucernarios", 2, traduce(idioma, "Hueco"), false),
      acristalamientos(acr),
      marcos(mar),
      editor(std::make_unique<VistaHueco>(f)) {}

VistabdHuecos::~VistabdHuecos() = default;

// Hands over the element and both catalogues before each operation, because this editor too is
// kept between calls.
void VistabdHuecos::Prepara(ObjetoBase* e) {
  editor->PonElemento(e);
  editor->PonCatalogos(acristalamientos, marcos);
}

void VistabdHuecos::Muestra(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->Mostrar();
}

bool VistabdHuecos::Acepta(ObjetoBase* e) {
  if (!e) return false;
  Prepara(e);
  if (!editor->Aceptar()) return false;
  editor->Mostrar();
  return true;
}

void VistabdHuecos::Reconfigura(ObjetoBase* e) {
  if (!e) return;
  Prepara(e);
  editor->Configura();
}

// Reads the text now chosen on the page, which may not have been accepted into the element yet.
std::string VistabdHuecos::DameAcristalamiento() const {
  return forma ? deQt(forma->cbAcristalamiento->currentText()) : std::string();
}

std::string VistabdHuecos::DameMarco() const { return forma ? deQt(forma->cbMarco->currentText()) : std::string(); }

// ---- Thermal bridges.

VistabdPuentesTermicos::VistabdPuentesTermicos(::Contenedor* l, TforGestorBD* f)
    : VistabdComun(l, f, 63, "", 20, "Puente", false) {}
void VistabdPuentesTermicos::Muestra(ObjetoBase* e) { muestra<VistaPuenteTermico>(e, forma); }
// Takes the same steps as the acepta template: a refusal returns before Mostrar, so the typed
// values remain.
bool VistabdPuentesTermicos::Acepta(ObjetoBase* e) {
  if (!e || !forma) return false;
  VistaPuenteTermico editor(e, forma);
  if (!editor.Aceptar()) return false;
  editor.Mostrar();
  return true;
}
void VistabdPuentesTermicos::Reconfigura(ObjetoBase* e) { reconfigura<VistaPuenteTermico>(e, forma); }

}  // namespace kalp

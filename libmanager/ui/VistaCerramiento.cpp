/*
 * Shows and edits the layers of a closure on the database window's page. Mostrar reads the
 * element's materials and thicknesses into two parallel lists, capas and espesores, and fills the
 * grid and the strip of pictures from them. The add, change, remove and move methods alter both
 * lists at the same index and then call Redibuja, so the element itself stays untouched while the
 * user edits. Aceptar goes the other way: it checks the grid, reads its rows back and stores them
 * in the element. In the grid row 0 holds the titles, layer i of the lists sits in row i + 1, and
 * an empty entry row closes it.
 */
#include "libmanager/ui/VistaCerramiento.h"

#include "libmanager/ui/CeldaTabla.h"
#include "libmanager/ui/Orden.h"
#include "libmanager/ui/TextoQt.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "libmanager/Contenedor.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/VistaElemento.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

// A null object gives 0, so callers need no check of their own before reading a number.
float real(ObjetoBase* o, const char* propiedad) {
  float v = 0;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

// False for a null material too. Code that negates it must test for null first, or a material that
// was not found counts as one of another type.
bool esTipo(ObjetoBase* m, const char* tipologia) { return m && texto(m, "Tipologia") == tipologia; }

// A cell without an item reads as empty text, the same as the entry row's empty material.
std::string celda(QTableWidget* t, int fila, int columna) {
  QTableWidgetItem* c = t->item(fila, columna);
  return c ? deQt(c->text()) : std::string();
}

// The table owns its items: setItem deletes the one that was in the cell.
void ponCelda(QTableWidget* t, int fila, int columna, const std::string& valor, bool derecha) {
  t->setItem(fila, columna, CeldaTabla(valor, derecha));
}


}  // namespace

VistaCerramiento::VistaCerramiento(TforGestorBD* f)
    : VistaElemento(nullptr, f, 1, "El nombre del cerramiento es incorrecto.") {}

// The labels belong to the form's panel, so without this the pictures would stay on it after the
// view is gone.
VistaCerramiento::~VistaCerramiento() { BorraDibujos(); }

// A material of the catalogue; the catalogue's own (empty) names find nothing.
ObjetoBase* VistaCerramiento::BuscaMaterial(const std::string& n, bool completo) const {
  if (!catalogoMateriales || n.empty()) return nullptr;
  ObjetoBase* m = completo ? catalogoMateriales->BuscaPorNombre2(n) : catalogoMateriales->BuscaPorNombre(n);
  return m == catalogoMateriales ? nullptr : m;
}

// The order matters when a text matches one material by BuscaPorNombre and another by
// BuscaPorNombre2: here the first search wins, in BuscaPorCompletoYNombre the second.
ObjetoBase* VistaCerramiento::BuscaPorNombreYCompleto(const std::string& n) const {
  ObjetoBase* m = BuscaMaterial(n, false);
  return m ? m : BuscaMaterial(n, true);
}

ObjetoBase* VistaCerramiento::BuscaPorCompletoYNombre(const std::string& n) const {
  ObjetoBase* m = BuscaMaterial(n, true);
  return m ? m : BuscaMaterial(n, false);
}

// Emptied together, because espesores is read by the index of capas, and a list left over would
// give a layer the thickness of another.
void VistaCerramiento::VaciaListas() {
  espesores.clear();
  capas.clear();
  materialesAceptar.clear();
}

// The titles are ordinary cells of row 0, not a table header, so clear() wipes them and they have
// to be written again after it.
void VistaCerramiento::Encabezados() {
  QTableWidget* g = forma->SG_Camaras;
  static const char* const titulos[7] = {"Nº", "Material", "Espesor", "Conductividad", "Densidad", "Cp",
                                         "Res.Térmica"};
  for (int c = 0; c < 7; ++c) {
    auto* t = new QTableWidgetItem(QString::fromUtf8(titulos[c]));
    t->setTextAlignment(Qt::AlignCenter);
    g->setItem(0, c, t);
  }
}

// One layer's row. A material of the catalogue fills its columns; one found nowhere
// shows its stored name and thickness, so nothing of the layer is lost.
void VistaCerramiento::FilaCapa(int fila, const std::string& material, const std::string& espesor, ObjetoBase* m,
                                bool leida) {
  QTableWidget* g = forma->SG_Camaras;
  // Setting a null item deletes the old one, so no column of the layer that was here before shows
  // through where the new one leaves a gap.
  for (int c = 0; c < 7; ++c) g->setItem(fila, c, nullptr);
  ponCelda(g, fila, 0, std::to_string(fila), true);
  ponCelda(g, fila, 1, material, false);
  if (!m || esTipo(m, "PROPIEDADES")) {
    ponCelda(g, fila, 2, espesor, true);
    if (m) {
      // Rows read from the element show the material's properties as their stored text; rows
      // rebuilt after an edit show the numbers with fixed decimals, three for the conductivity and
      // none for density and specific heat.
      if (leida) {
        ponCelda(g, fila, 3, texto(m, "Conductividad"), true);
        ponCelda(g, fila, 4, texto(m, "Densidad"), true);
        ponCelda(g, fila, 5, texto(m, "Calor especifico"), true);
      } else {
        ponCelda(g, fila, 3, fijo(real(m, "Conductividad"), 3), true);
        ponCelda(g, fila, 4, fijo(real(m, "Densidad"), 0), true);
        ponCelda(g, fila, 5, fijo(real(m, "Calor especifico"), 0), true);
      }
      // The layer's own resistance, e / lambda, so each layer's share of U is read.
      ponCelda(g, fila, 6, ResistenciaCapa(espesor, real(m, "Conductividad")), true);
    }
  } else {
    // A material of another type has no thickness to show: columns 2 to 5 stay blank and its own
    // resistance is the only figure.
    ponCelda(g, fila, 6, leida ? texto(m, "Resistencia") : fijo(real(m, "Resistencia"), 3), true);
  }
}

// The empty material marks the end of the layers: Aceptar stops reading at it, and CambiaCapa and
// EliminaCapa return when it is the current row.
void VistaCerramiento::FilaEntrada(int fila) {
  QTableWidget* g = forma->SG_Camaras;
  for (int c = 0; c < 7; ++c) g->setItem(fila, c, nullptr);
  ponCelda(g, fila, 0, std::to_string(fila), true);
  ponCelda(g, fila, 1, "", false);
}

// Refills the list with one group's materials in order and picks elegido again. A name outside the
// group gives index -1, which leaves nothing selected; Mostrar and Configura then fall back on the
// first entry. Signals are held, so the refill does not look like a choice by the user.
void VistaCerramiento::LlenaMateriales(const std::string& grupo, const std::string& elegido) {
  QSignalBlocker bloqueo(forma->losMateriales);
  forma->losMateriales->clear();
  if (!catalogoMateriales) return;
  ListaCadenas nombres;
  Contenedor::LlenaListaNombresGrupo(*catalogoMateriales, grupo, nombres);
  Ordena(nombres);
  for (const std::string& n : nombres) forma->losMateriales->addItem(aQt(n));
  const int i = forma->losMateriales->findText(aQt(elegido), Qt::MatchExactly);
  forma->losMateriales->setCurrentIndex(i);
}

// As the user's selection: the grid's handler sets the buttons and the thickness.
void VistaCerramiento::SeleccionaFila(int fila) {
  forma->SG_Camaras->setCurrentCell(fila, 1);
}

// Loads the element into the page. The lists are filled before DibujaCapas, which draws from them,
// and Configura comes near the end because it works on the material then chosen.
void VistaCerramiento::Mostrar() {
  if (!forma || !elemento) return;
  MuestraComun();
  elemento->PonCatalogoMateriales(catalogoMateriales);
  if (catalogoMateriales) {
    ListaCadenas grupos;
    Contenedor::LlenaListaGrupos(*catalogoMateriales, grupos);
    Ordena(grupos);
    QSignalBlocker bloqueo(forma->cbGrupoMaterial);
    forma->cbGrupoMaterial->clear();
    for (const std::string& g : grupos) forma->cbGrupoMaterial->addItem(aQt(g));
    forma->cbGrupoMaterial->setCurrentIndex(grupos.empty() ? -1 : 0);
    LlenaMateriales(grupos.empty() ? std::string() : grupos.front(), "");
    if (forma->losMateriales->count() > 0) forma->losMateriales->setCurrentIndex(0);
  }
  materialesAceptar.clear();
  ListaCadenas leidos;
  elemento->DameLista("Materiales", materialesAceptar);
  elemento->DameLista("Espesores", leidos);
  espesores.clear();
  capas.clear();
  BorraDibujos();

  QTableWidget* g = forma->SG_Camaras;
  QSignalBlocker bloqueo(g);
  g->setEnabled(true);
  g->clear();
  const int n = static_cast<int>(materialesAceptar.size());
  // One row for the titles, n for the layers and one for entry: three layers take rows 0 to 4,
  // with row 4 empty.
  g->setRowCount(n + 2);
  Encabezados();
  for (int i = 0; i < n; ++i) {
    const std::string& nombre = materialesAceptar[i];
    ObjetoBase* m = BuscaPorNombreYCompleto(nombre);
    capas.push_back(nombre);
    // When fewer thicknesses than materials are stored, a layer without one takes its material's
    // own, so both lists end with the same length.
    std::string espesor = i < static_cast<int>(leidos.size()) ? leidos[i] : texto(m, "Espesor");
    if (m && !esTipo(m, "PROPIEDADES")) {
      // A layer defined by its resistance still needs an entry in espesores to keep the indexes in
      // step, and DibujaCapas takes its width from it.
      espesores.push_back(fijo(0.02, 3));
      espesor.clear();
    } else {
      espesores.push_back(espesor);
    }
    FilaCapa(i + 1, nombre, espesor, m, true);
  }
  FilaEntrada(n + 1);

  if (n > 0) {
    // The group combo follows the first layer's material, so that the list filled below can
    // contain and select it.
    if (ObjetoBase* m = BuscaMaterial(celda(g, 1, 1), true)) {
      QSignalBlocker b(forma->cbGrupoMaterial);
      forma->cbGrupoMaterial->setCurrentIndex(forma->cbGrupoMaterial->findText(aQt(texto(m, "Grupo"))));
    }
  }
  forma->losMateriales->clear();
  // The grid's signals are still held here, so its selection handler does not run; the lines that
  // follow set the inputs themselves. In a closure with no layers, row 1 is the entry row.
  g->setCurrentCell(1, 1);
  LlenaMateriales(deQt(forma->cbGrupoMaterial->currentText()), celda(g, 1, 1));
  forma->Edit1->setText(aQt(celda(g, 1, 2)));
  forma->rbVertical->setChecked(true);
  DibujaCapas();
  Configura();
  // Row 1 selected, as the grid's handler leaves it: nothing above, nothing below a single layer.
  if (!elemento->EsDeLibreria()) {
    // Has to come after Configura, which enables both buttons for an editable element.
    forma->btnSubir->setEnabled(false);
    forma->btnBajar->setEnabled(n > 1);
  }
}

// Sets what can be used: an element of the library is shown but its controls are disabled. The
// thickness field depends further on the material selected in the list, so this is called again
// when that changes in SeleccionaCapa.
void VistaCerramiento::Configura() {
  if (!forma || !elemento) return;
  const bool editable = !elemento->EsDeLibreria();
  for (QWidget* w : std::initializer_list<QWidget*>{
           forma->edNombre[1], forma->SG_Camaras, forma->losMateriales, forma->Edit1, forma->lbEdit1,
           forma->cbGrupoMaterial, forma->btnNuevoMaterial, forma->btnCambiarCer, forma->btnEliminarCer,
           forma->btnSubir, forma->btnBajar, forma->btnAceptarCer})
    w->setEnabled(editable);
  // Filled again from the group now shown, keeping the selected material if that group has it.
  if (catalogoMateriales) LlenaMateriales(deQt(forma->cbGrupoMaterial->currentText()), deQt(forma->losMateriales->currentText()));
  if (forma->losMateriales->currentIndex() < 0 && forma->losMateriales->count() > 0) {
    QSignalBlocker b(forma->losMateriales);
    forma->losMateriales->setCurrentIndex(0);
  }
  ObjetoBase* m = BuscaPorNombreYCompleto(deQt(forma->losMateriales->currentText()));
  if (!m) return;
  if (!esTipo(m, "PROPIEDADES")) {
    forma->Edit1->setEnabled(false);
    forma->lbEdit1->setEnabled(false);
  } else {
    // Starts as false, so a material that does not give this property keeps its thickness fixed.
    bool cambio = false;
    m->DamePropiedad("Cambio Espesor", cambio);
    forma->Edit1->setEnabled(editable && cambio);
    forma->lbEdit1->setEnabled(editable && cambio);
    // The material's own thickness replaces whatever the field held.
    forma->Edit1->setText(aQt(texto(m, "Espesor")));
  }
}

// Reads the thickness field into valor, which is meaningful only when true is returned. Otherwise
// the user is told why and the focus goes back to the field. queNoSeHace closes the message: an
// empty field while adding gives the label, then "el campo está vacío. La capa no se añade."
bool VistaCerramiento::EspesorTecleado(double& valor, const char* queNoSeHace) {
  const std::string campo = deQt(forma->Edit1->text());
  std::string t = campo;
  ConfiguracionRegional::AjustaSeparadorDecimal(t);
  const bool vacio = t.find_first_not_of(" \t") == std::string::npos;
  if (!vacio && ConfiguracionRegional::TextoAReal(t, valor)) return true;
  mensajes::muestra(forma->lbEdit1->text().toStdString() + ": " +
                        (vacio ? std::string("el campo está vacío") : MotivoLegible("", campo)) + ". " +
                        queNoSeHace,
                    "Información", mensajes::Icono::Informacion);
  forma->Edit1->setFocus();
  return false;
}

// Tests the number by assigning it to a scratch variable through the element's AsignaReal and
// collecting the warnings raised. comprobado and estado are then dropped: an empty warning means
// the thickness is accepted. recogidos has to live through the call, and its text is copied out
// before the block ends.
bool VistaCerramiento::CompruebaEspesor(ObjetoBase* m, double valor, const char* queNoSeHace) {
  float comprobado = 0;
  int estado = 0;
  std::string aviso;
  {
    AvisosRecogidos recogidos;
    // The material's limits, inside what a closure's layer may be.
    const declaracionesbdl::Clave& capa = declaracionesbdl::Declarada("LAYERS", "THICKNESS");
    // The narrower limit wins on both sides: with a material of 0.01 to 0.3 and a key of 0 to 0.2,
    // the range is 0.01 to 0.2. nextafter gives the next float above the key's minimum, which
    // leaves that minimum itself out; stepping towards 1 goes upwards only for a minimum below 1.
    const float minimo = std::max(real(m, "EspesorMinimo"), std::nextafter(static_cast<float>(capa.minimo), 1.0f));
    const float maximo = std::min(real(m, "EspesorMaximo"), static_cast<float>(capa.maximo));
    elemento->AsignaReal(comprobado, estado, ConfiguracionRegional::RealATexto(valor), minimo, maximo,
                         real(m, "Espesor"));
    aviso = recogidos.Primero();
  }
  // Outside the material's limits the thickness is refused, as text that is no number is.
  if (aviso.empty()) return true;
  mensajes::muestra(forma->lbEdit1->text().toStdString() + ": " +
                        MotivoLegible(aviso, ConfiguracionRegional::RealATexto(valor)) + ". " + queNoSeHace,
                    "Información", mensajes::Icono::Informacion);
  forma->Edit1->setFocus();
  return false;
}

// To be called once capas and espesores have both been changed, since the grid and the pictures
// are rebuilt from them. The old labels go first, or the new ones would lie on top of them.
void VistaCerramiento::Redibuja() {
  RefrescaRejilla();
  BorraDibujos();
  DibujaCapas();
}

// Adds the layer at the end, whichever row is selected. Every check comes before the first
// push_back, so a refusal leaves both lists as they were.
void VistaCerramiento::AnadeCapa() {
  if (!forma || !elemento) return;
  const std::string nombre = deQt(forma->losMateriales->currentText());
  if (forma->losMateriales->count() == 0 || nombre.empty()) return;
  ObjetoBase* m = BuscaMaterial(nombre, true);
  if (!m) return;
  // More layers than the grid holds would not be accepted: refuse them here.
  if (static_cast<int>(capas.size()) >= kMaximoCapas) {
    mensajes::muestra("Un cerramiento no puede tener más de 16 capas.", "Información",
                      mensajes::Icono::Informacion);
    return;
  }
  if (esTipo(m, "RESISTENCIA")) {
    // The thickness field is not read for such a material; the nominal 0.05 keeps the lists in
    // step and gives the picture a width.
    espesores.push_back(fijo(0.05, 3));
  } else {
    // A layer has the thickness typed for it, never one made up for an empty field.
    double valor = 0;
    const char* const noSeAnade = "La capa no se añade.";
    if (!EspesorTecleado(valor, noSeAnade) || !CompruebaEspesor(m, valor, noSeAnade)) return;
    // Kept as text with three decimals, and the field then shows that same text.
    espesores.push_back(fijo(valor, 3));
    forma->Edit1->setText(aQt(espesores.back()));
  }
  capas.push_back(nombre);
  Redibuja();
}

// Replaces material and thickness in place: grid row 3 is index 2 in the lists. The entry row,
// with its empty material, is turned away, and so is a row past the end of capas.
void VistaCerramiento::CambiaCapa() {
  if (!forma || !elemento) return;
  const int fila = forma->SG_Camaras->currentRow();
  const std::string nombre = deQt(forma->losMateriales->currentText());
  if (forma->losMateriales->count() == 0 || nombre.empty() || fila < 1 || celda(forma->SG_Camaras, fila, 1).empty())
    return;
  if (fila - 1 >= static_cast<int>(capas.size())) return;
  ObjetoBase* m = BuscaMaterial(nombre, true);
  if (!m) return;
  if (esTipo(m, "RESISTENCIA")) {
    espesores[fila - 1] = "0.05";
  } else {
    double valor = 0;
    if (!EspesorTecleado(valor, "La capa no cambia.") || !CompruebaEspesor(m, valor, "La capa no cambia.")) return;
    espesores[fila - 1] = fijo(valor, 3);
    forma->Edit1->setText(aQt(espesores[fila - 1]));
  }
  capas[fila - 1] = nombre;
  Redibuja();
  SeleccionaFila(fila);
}

void VistaCerramiento::EliminaCapa() {
  if (!forma || !elemento) return;
  const int fila = forma->SG_Camaras->currentRow();
  if (forma->losMateriales->count() == 0 || forma->losMateriales->currentText().isEmpty() || fila < 1 ||
      celda(forma->SG_Camaras, fila, 1).empty() || fila - 1 >= static_cast<int>(capas.size()))
    return;
  // The layer of the selected row, even when an earlier layer has the same material.
  capas.erase(capas.begin() + (fila - 1));
  // Removed at the same index as the layer, or the later layers would each take the thickness of
  // the one before.
  espesores.erase(espesores.begin() + (fila - 1));
  Redibuja();
  // The inputs show the layer that took the row, never the one removed; below the last
  // layer they are emptied.
  const int ahora = forma->SG_Camaras->currentRow();
  // With three layers, removing row 2 leaves the old third layer in row 2, and the inputs load it.
  // Removing row 3 leaves two layers and the entry row current, and 3 is more than 2, so the
  // inputs are emptied.
  if (ahora >= 1 && ahora <= static_cast<int>(capas.size())) {
    // Called directly because RefrescaRejilla restores the current row with the grid's signals
    // held.
    forma->SG_CamarasSelectCell(ahora);
  } else {
    QSignalBlocker b(forma->losMateriales);
    forma->losMateriales->setCurrentIndex(-1);
    forma->Edit1->clear();
  }
}

// The first layer and the entry row cannot move up. Row 3 swaps indexes 2 and 1 in both lists, and
// the selection follows the layer to row 2.
void VistaCerramiento::SubeCapa() {
  if (!forma || !elemento) return;
  const int fila = forma->SG_Camaras->currentRow();
  if (fila <= 1 || fila - 1 >= static_cast<int>(capas.size())) return;
  std::swap(capas[fila - 1], capas[fila - 2]);
  std::swap(espesores[fila - 1], espesores[fila - 2]);
  Redibuja();
  SeleccionaFila(fila - 1);
}

void VistaCerramiento::BajaCapa() {
  if (!forma || !elemento) return;
  const int fila = forma->SG_Camaras->currentRow();
  if (fila < 1 || fila >= static_cast<int>(capas.size())) return;  // the last layer or the entry row
  // Row r is index r - 1, so its neighbour below is index r: with three layers, row 2 swaps
  // indexes 1 and 2 and ends in row 3.
  std::swap(capas[fila - 1], capas[fila]);
  std::swap(espesores[fila - 1], espesores[fila]);
  Redibuja();
  SeleccionaFila(fila + 1);
}

void VistaCerramiento::RefrescaRejilla() {
  QTableWidget* g = forma->SG_Camaras;
  // Read before the grid is cleared and resized, so that the selection can be put back at the end.
  const int seleccionada = g->currentRow();
  QSignalBlocker bloqueo(g);
  g->setEnabled(true);
  g->clear();
  const int n = static_cast<int>(capas.size());
  g->setRowCount(n + 2);
  Encabezados();
  for (int i = 0; i < n; ++i) {
    ObjetoBase* m = BuscaMaterial(capas[i], true);
    if (!m) m = BuscaPorNombreYCompleto(capas[i]);
    FilaCapa(i + 1, capas[i], i < static_cast<int>(espesores.size()) ? espesores[i] : std::string(), m, false);
  }
  FilaEntrada(n + 1);
  // A row that no longer exists falls back on the entry row: with two layers left, a selection in
  // row 4 becomes row 3.
  if (seleccionada >= 1) g->setCurrentCell(std::min(seleccionada, n + 1), 1);
}

// Brings the inputs to the material of a layer. A name that finds no material returns false with
// the page unchanged. The group combo is set first because Configura refills the list from it, and
// the move buttons are enabled before Configura so that it can still disable them for an element
// of the library.
bool VistaCerramiento::SeleccionaCapa(const std::string& nombre) {
  if (!forma || nombre.empty()) return false;
  ObjetoBase* m = BuscaMaterial(nombre, true);
  if (!m) return false;
  {
    QSignalBlocker b(forma->cbGrupoMaterial);
    forma->cbGrupoMaterial->setCurrentIndex(forma->cbGrupoMaterial->findText(aQt(texto(m, "Grupo"))));
  }
  LlenaMateriales(texto(m, "Grupo"), nombre);
  forma->btnSubir->setEnabled(true);
  forma->btnBajar->setEnabled(true);
  Configura();
  return true;
}

// Draws the layers side by side, with widths in proportion to their thickness. A layer with no
// material or no picture is skipped without moving izquierda, so the next one closes up and leaves
// no gap.
void VistaCerramiento::DibujaCapas() {
  if (!forma) return;
  // Left to right from the strip's left, below the page's controls.
  int izquierda = 32;
  const int arriba = 0;
  for (size_t i = 0; i < capas.size(); ++i) {
    ObjetoBase* m = BuscaPorNombreYCompleto(capas[i]);
    if (!m) continue;
    // Only the file-name part of a library's picture name, inside the materials folder.
    const std::string ruta = RutaImagen("Materiales/", texto(m, "Imagen"));
    if (ruta.empty()) continue;
    double espesor = 0;
    if (i < espesores.size()) ::Util::TextoAReal(espesores[i], espesor);
    // Single precision, then widened: 0.24 m gives 71 pixels.
    const int ancho = static_cast<int>(static_cast<double>(static_cast<float>(espesor)) * 300.0);
    // The panel is the label's parent and would delete it in the end; dibujos keeps track of it so
    // that BorraDibujos can remove it sooner.
    auto* dibujo = new QLabel(forma->pnCapas);
    dibujo->setScaledContents(true);
    dibujo->setPixmap(QPixmap(QString::fromStdString(ruta)));
    dibujo->setGeometry(izquierda, arriba, ancho, 120);
    dibujo->show();
    dibujos.push_back(dibujo);
    // Thicknesses of 0.05 and 0.24 give widths of 15 and 71, so the second picture starts at 47
    // and a third would start at 118.
    izquierda += ancho;
  }
}

void VistaCerramiento::BorraDibujos() {
  // Read through QPointer, a label already deleted with its panel gives null, and deleting null
  // does nothing.
  for (const QPointer<QLabel>& d : dibujos) delete d.data();
  dibujos.clear();
}

// Looks for at least one layer whose material is found and is not of type RESISTENCIA. Missing
// materials and the empty entry row do not count, so a closure without layers is refused as well.
bool VistaCerramiento::CompruebaCapas() {
  QTableWidget* g = forma->SG_Camaras;
  // Titles, 16 layers and the entry row make 18 rows. A closure read with 17 layers has 19 and
  // passes without the count.
  if (g->rowCount() > 18) return true;
  int conPropiedades = 0;
  for (int fila = 1; fila < g->rowCount(); ++fila) {
    ObjetoBase* m = BuscaPorCompletoYNombre(celda(g, fila, 1));
    if (m && !esTipo(m, "RESISTENCIA")) ++conPropiedades;
  }
  if (conPropiedades > 0) return true;
  mensajes::muestra("Al menos una capa no debe ser definida por su resistencia térmica", "");
  return false;
}

// Stores the page in the element and returns true, or returns false with the element's layers
// untouched. The layers are taken from the grid's cells, and capas is left empty afterwards, so
// the page has to be shown again before further editing.
bool VistaCerramiento::Aceptar() {
  if (!forma || !elemento) return false;
  // A closure must keep a layer of real thickness: a refused check stores nothing.
  if (!CompruebaCapas() || !NombreAceptable()) return false;
  AceptaNombreYGrupo();
  elemento->PonLista("Materiales", {});
  elemento->PonLista("Espesores", {});
  VaciaListas();
  elemento->PonCatalogoMateriales(catalogoMateriales);
  QTableWidget* g = forma->SG_Camaras;
  for (int fila = 1; fila < g->rowCount(); ++fila) {
    const std::string nombre = celda(g, fila, 1);
    // The entry row has no material and ends the reading.
    if (nombre.empty()) break;
    ObjetoBase* m = BuscaPorCompletoYNombre(nombre);
    materialesAceptar.push_back(nombre);
    // A layer whose material is missing keeps its stored thickness.
    espesores.push_back(esTipo(m, "RESISTENCIA") ? fijo(0.05, 3) : celda(g, fila, 2));
  }
  // Both lists were filled in the same pass, so the element receives one thickness per material,
  // in the order of the rows.
  elemento->PonLista("Materiales", materialesAceptar);
  elemento->PonLista("Espesores", espesores);
  return true;
}

}  // namespace kalp

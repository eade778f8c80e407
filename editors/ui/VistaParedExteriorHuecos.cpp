// The openings of the exterior-wall dialog: the grid filled from the wall's windows, and
// the additions, changes and deletions that reach the model at once.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaVentana.h"
#include "library/bdHuecos.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"

namespace {

// In the order of the grid's columns, shifted by one because column 0 holds the row number:
// "Hueco" goes in column 1 and "Retranqueo" in column 6.
const char* const kPropiedades[6] = {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo"};

// A table cell has no item until one is set, so it is created on first use; setItem hands its
// ownership to the table.
QTableWidgetItem* Celda(QTableWidget* g, int f, int c) {
  QTableWidgetItem* i = g->item(f, c);
  if (!i) {
    i = new QTableWidgetItem;
    g->setItem(f, c, i);
  }
  return i;
}

// Reads without creating the item: a cell never filled gives empty text.
std::string TextoCelda(QTableWidget* g, int f, int c) {
  const QTableWidgetItem* i = g->item(f, c);
  return i ? vistas::AModelo(i->text()) : std::string();
}

}  // namespace

// Grid row 1 is the first name in the wall's list, since row 0 holds the headings. The list is
// fetched on every call because additions and deletions change it. The result is null for a row
// outside the list, or a name that does not lead to a window.
Ventana* VistaParedExterior::HuecoDeFila(int fila) {
  ListaCadenas nombres;
  pared->DameLista("Ventanas", nombres);
  if (fila < 1 || fila > static_cast<int>(nombres.size())) return nullptr;
  return dynamic_cast<Ventana*>(pared->BuscaPorNombre(nombres[static_cast<size_t>(fila - 1)]));
}

void VistaParedExterior::CargaHuecos() {
  auto& f = *formulario;
  f.cbHuecos->clear();
  for (const std::string& n : vistas::NombresDe(bdHuecos::DameLista(3))) f.cbHuecos->addItem(vistas::DeModelo(n));
  f.cbHuecos->setCurrentIndex(f.cbHuecos->count() > 0 ? 0 : -1);

  QTableWidget* g = f.sgHuecos;
  auto t = [this](const char* clave) { return QString::fromStdString(idioma->TraduceParedExterior(clave)); };
  Celda(g, 0, 0)->setText(QString());
  Celda(g, 0, 1)->setText(t("Hueco"));
  Celda(g, 0, 2)->setText(QStringLiteral("X (m)"));
  Celda(g, 0, 3)->setText(QStringLiteral("Y (m)"));
  Celda(g, 0, 4)->setText(t("Alto"));
  Celda(g, 0, 5)->setText(t("Ancho"));
  Celda(g, 0, 6)->setText(QStringLiteral("Retranqueo"));
  CentraCabecera();
  // Old text is wiped before filling, so rows beyond the present openings do not keep figures from
  // an earlier load. Cells without an item are left alone.
  for (int r = 1; r < g->rowCount(); ++r)
    for (int c = 0; c < 7; ++c)
      if (QTableWidgetItem* i = g->item(r, c)) i->setText(QString());
  for (int r = 1; r <= numeroHuecos; ++r) {
    Ventana* v = HuecoDeFila(r);
    if (!v) continue;
    Celda(g, r, 0)->setText(QString::number(r));
    for (int c = 0; c < 6; ++c) {
      std::string s;
      v->DamePropiedad(kPropiedades[c], s);
      Celda(g, r, c + 1)->setText(vistas::DeModelo(s));
    }
    AlineaFila(r);
  }
}

void VistaParedExterior::AlineaFila(int fila) {
  QTableWidget* g = formulario->sgHuecos;
  for (int c = 0; c < 7; ++c)
    Celda(g, fila, c)->setTextAlignment(int(c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void VistaParedExterior::CentraCabecera() {
  for (int c = 0; c < 7; ++c) Celda(formulario->sgHuecos, 0, c)->setTextAlignment(Qt::AlignCenter);
}

// Copies a row into the edit fields, the reverse of EscribeFila. Columns 2 to 6 feed the five
// figures and column 1 the type; a blank row empties the fields and deselects the type.
void VistaParedExterior::SeleccionaFila(int fila) {
  auto& f = *formulario;
  if (fila < 0) return;
  QLineEdit* campos[5] = {f.edX, f.edY, f.edAlto, f.edAncho, f.edRetran};
  for (int c = 0; c < 5; ++c) campos[c]->setText(vistas::DeModelo(TextoCelda(f.sgHuecos, fila, c + 2)));
  const QString tipo = vistas::DeModelo(TextoCelda(f.sgHuecos, fila, 1));
  f.cbHuecos->setCurrentIndex(tipo.isEmpty() ? -1 : f.cbHuecos->findText(tipo, Qt::MatchExactly));
}

void VistaParedExterior::EscribeFila(int fila) {
  auto& f = *formulario;
  QTableWidget* g = f.sgHuecos;
  for (int c = 0; c < 7; ++c) Celda(g, fila, c)->setText(QString());
  Celda(g, fila, 0)->setText(QString::number(fila));
  Celda(g, fila, 1)->setText(f.cbHuecos->currentText());
  // The scratch object's parser gives the bounds' messages and the default; the bounds are
  // the window's keywords'.
  ObjetoBase aux("aux");
  const struct {
    QLineEdit* campo;
    const char* clave;
  } campos[5] = {{f.edX, "X"}, {f.edY, "Y"}, {f.edAlto, "HEIGHT"}, {f.edAncho, "WIDTH"}, {f.edRetran, "SETBACK"}};
  // The fields go through the parser and come back as text with two decimals, so the grid shows
  // the figure as accepted, not as typed. PasaFilaAHueco later takes its values from these cells,
  // which is why the row is written first.
  for (int c = 0; c < 5; ++c) {
    float v = 0.0f;
    int estado = 0;
    aux.AsignaDeclarado(v, estado, vistas::AModelo(campos[c].campo->text()), "WINDOW", campos[c].clave, 0.0f);
    Celda(g, fila, c + 2)->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 2)));
  }
  AlineaFila(fila);
}

void VistaParedExterior::PasaFilaAHueco(int fila, Ventana& hueco) {
  // Only what the row changes: a figure the row already refused is not refused again.
  for (int c = 0; c < 6; ++c) {
    const std::string celda = TextoCelda(formulario->sgHuecos, fila, c + 1);
    std::string actual;
    hueco.DamePropiedad(kPropiedades[c], actual);
    // The comparison is between texts, so "1.50" in the cell against "1.5" from the window counts
    // as a change and is written.
    if (celda != actual) hueco.PonPropiedad(kPropiedades[c], celda);
  }
}

void VistaParedExterior::AnadeHueco(BCBvtkRenderWindow* panel) {
  auto& f = *formulario;
  if (f.cbHuecos->currentText().isEmpty() || numeroHuecos >= kMaximoHuecos) return;
  ++numeroHuecos;
  // One row more than the openings, for the headings: the tenth opening needs 11 rows.
  if (f.sgHuecos->rowCount() < numeroHuecos + 1) f.sgHuecos->setRowCount(numeroHuecos + 1);
  EscribeFila(numeroHuecos);
  std::string nombre = pared->DameNombre() + "_V" + std::to_string(numeroHuecos);
  // The name returned is the one looked up, as the one asked for may be taken: with V1, V2 and V3,
  // deleting V1 leaves a count of 2, and the next addition asks for V3 again.
  nombre = pared->CreaHijoVentana(nombre, 1, Ventana::kTipo);
  auto* hueco = dynamic_cast<Ventana*>(pared->BuscaPorNombre(nombre));
  if (!hueco) {
    // The row was written before the window existed, so a failed creation blanks it and takes the
    // count back.
    for (int c = 0; c < 7; ++c) Celda(f.sgHuecos, numeroHuecos, c)->setText(QString());
    --numeroHuecos;
    return;
  }
  // Marks the window as added in this dialog, so that DeshaceHuecos deletes it.
  hueco->Temporal = true;
  PasaFilaAHueco(numeroHuecos, *hueco);
  CentraCabecera();
  // The geometry follows the new properties and must be ready before the preview is drawn again
  // from the openings.
  hueco->CalculaGeometria();
  QuitaHuecos(panel);
  MuestraHuecos(panel);
}

void VistaParedExterior::CambiaHueco(int fila, BCBvtkRenderWindow* panel) {
  auto& f = *formulario;
  if (f.cbHuecos->currentText().isEmpty() || fila < 1) return;
  ListaCadenas nombres;
  pared->DameLista("Ventanas", nombres);
  // The selected row may be an empty one below the last opening; there is then no window to
  // change, and the grid stays untouched.
  if (fila > static_cast<int>(nombres.size())) {
    mensajes::muestra("Debe crear una ventana antes de cambiarla", "Error");
    return;
  }
  EscribeFila(fila);
  Ventana* hueco = HuecoDeFila(fila);
  if (!hueco) return;
  PasaFilaAHueco(fila, *hueco);
  CentraCabecera();
  // Lets DeshaceHuecos bring back the copy. On a window added in this dialog the mark has no
  // effect there, because Temporal is tested first.
  hueco->Modificada = true;
  hueco->CalculaGeometria();
  QuitaHuecos(panel);
  MuestraHuecos(panel);
}

void VistaParedExterior::EliminaHueco(int fila, BCBvtkRenderWindow* panel) {
  if (fila < 1 || fila > kMaximoHuecos) return;
  ListaCadenas nombres;
  pared->DameLista("Ventanas", nombres);
  if (fila > static_cast<int>(nombres.size())) {
    mensajes::muestra("No ha seleccionado ninguna Ventana", "Error");
    return;
  }
  // The preview lets go of its openings before the window is destroyed, and is filled again once
  // the grid and the count agree.
  QuitaHuecos(panel);
  if (Ventana* hueco = HuecoDeFila(fila)) {
    hueco->Borra3D();
    // The wall must release the child before the delete, or it would keep a pointer to freed
    // memory.
    pared->QuitaHijo(hueco);
    delete hueco;  // the wall only lets it go
  }
  QTableWidget* g = formulario->sgHuecos;
  // The rows below move up one and are renumbered. Deleting row 2 of 4 copies row 3 into 2 and row
  // 4 into 3; the old row 4 is then blanked, and the count drops to 3. The blanking needs the
  // count before it is lowered.
  for (int r = fila; r < numeroHuecos; ++r) {
    Celda(g, r, 0)->setText(QString::number(r));
    for (int c = 1; c < 7; ++c) Celda(g, r, c)->setText(Celda(g, r + 1, c)->text());
    AlineaFila(r);
  }
  for (int c = 0; c < 7; ++c) Celda(g, numeroHuecos, c)->setText(QString());
  --numeroHuecos;
  MuestraHuecos(panel);
}

void VistaParedExterior::AbreProteccionesHueco(int fila) {
  ListaCadenas nombres;
  pared->LlenaListaHijos(nombres);
  if (fila < 1 || fila > static_cast<int>(nombres.size())) return;
  auto* hueco = dynamic_cast<Ventana*>(pared->BuscaPorNombre(nombres[static_cast<size_t>(fila - 1)]));
  if (!hueco) return;
  VistaVentana vista(hueco);
  static_cast<Vista&>(vista).Mostrar();
}

void VistaParedExterior::DeshaceHuecos() {
  // The index advances only past children that stay, since a removal brings the next one to the
  // same position. With A kept and B and C added, B goes at index 1, C takes its place and goes
  // too, and the loop ends with one child.
  for (int i = 0; i < pared->NumeroHijos();) {
    auto* v = dynamic_cast<Ventana*>(pared->DameHijo(i));
    if (v && v->Temporal) {
      v->Borra3D();
      pared->QuitaHijo(v);
      delete v;
      --numeroHuecos;
      continue;
    }
    if (v && v->Modificada) {
      v->RestauraCopia();
      // The restored figures need their geometry worked out again, as it still matches the edited
      // ones.
      v->CalculaGeometria();
      v->Modificada = false;
    }
    ++i;
  }
}

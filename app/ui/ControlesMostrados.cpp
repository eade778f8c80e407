/*
 * Stores a text snapshot of each control under its object name and later compares it with a fresh
 * one. The snapshot must be taken once the form is filled and before the user edits it.
 */
#include "app/ui/ControlesMostrados.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

namespace {

// Accepts the same four kinds that Estado can read; a kind added to one must be added to the
// other.
bool esDeValor(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTableWidget*>(w);
}

}  // namespace

QString ControlesMostrados::Estado(const QWidget* control) {
  if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->isChecked() ? "1" : "0";
  if (auto* t = qobject_cast<const QTableWidget*>(control)) {
    QString celdas = QString::number(t->rowCount()) + 'x' + QString::number(t->columnCount());
    for (int f = 0; f < t->rowCount(); ++f)
      for (int c = 0; c < t->columnCount(); ++c) {
        const QTableWidgetItem* i = t->item(f, c);
        // The separator keeps cells apart: "ab" beside an empty cell differs from "a" beside "b".
        // A cell without an item reads as empty.
        celdas += QChar(0x1F) + (i ? i->text() : QString());
      }
    return celdas;
  }
  return {};
}

void ControlesMostrados::RecuerdaTodos(const QWidget* raiz) {
  for (const QWidget* w : raiz->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && esDeValor(w)) Recuerda(w);
}

void ControlesMostrados::Recuerda(const QWidget* control) {
  // Controls sharing a name share one entry, and the last recorded wins.
  if (control) estados_.insert(control->objectName(), Estado(control));
}

bool ControlesMostrados::Cambiado(const QWidget* control) const {
  if (!control) return false;
  const auto it = estados_.constFind(control->objectName());
  return it == estados_.constEnd() || *it != Estado(control);
}

bool ControlesMostrados::AlgunoCambiado(const QWidget* raiz) const {
  for (const QWidget* w : raiz->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && esDeValor(w) && Cambiado(w)) return true;
  return false;
}

#pragma once
// Small helpers the schedule windows share for their trees and grids.
#include <QTableWidget>
#include <QTreeWidget>

namespace arbolceldas {

// The grid's item at row r, column c, made when the cell has none yet.
inline QTableWidgetItem* celda(QTableWidget* t, int r, int c) {
  QTableWidgetItem* i = t->item(r, c);
  if (!i) {
    i = new QTableWidgetItem;
    t->setItem(r, c, i);
  }
  return i;
}

// How deep the node stands: 0 for a top node (and for none).
inline int nivel(const QTreeWidgetItem* n) {
  int k = 0;
  for (const QTreeWidgetItem* p = n ? n->parent() : nullptr; p; p = p->parent()) ++k;
  return k;
}

}  // namespace arbolceldas

#pragma once
// Nodes of the database tree: sorted by text without regard to letter case, as the tree
// view sorts, each with its picture index (image and selected image set together).
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace kalp {

QTreeWidgetItem* NuevoNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& texto, int icono);
void PonIconoNodo(QTreeWidgetItem* nodo, int icono);
int DameIconoNodo(QTreeWidgetItem* nodo);

}  // namespace kalp

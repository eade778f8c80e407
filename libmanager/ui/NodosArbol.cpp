/*
 * Makes the tree's nodes, which sort through VaAntes, and keeps each picture's index in the node's
 * user data, since a QIcon cannot give it back.
 */
#include "libmanager/ui/NodosArbol.h"

#include <QTreeWidget>

#include "libmanager/ui/Orden.h"
#include "libmanager/ui/TforGestorBD.h"

namespace kalp {

namespace {

class Nodo : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& otro) const override {
    return VaAntes(text(0), otro.text(0));
  }
};

}  // namespace

void PonIconoNodo(QTreeWidgetItem* n, int icono) {
  n->setIcon(0, TforGestorBD::Icono(icono));
  n->setData(0, Qt::UserRole, icono);
}

int DameIconoNodo(QTreeWidgetItem* n) { return n->data(0, Qt::UserRole).toInt(); }

QTreeWidgetItem* NuevoNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& texto, int icono) {
  // Without a parent the node goes to the top level; the tree owns it either way.
  auto* n = padre ? new Nodo(padre) : new Nodo(arbol);
  n->setText(0, texto);
  PonIconoNodo(n, icono);
  return n;
}

}  // namespace kalp

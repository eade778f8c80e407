/*
 * Fills a tree widget from the results tree and turns a selected item back into the node it was
 * made from. Llena makes an item for each node, and Pon stores the node's address in it as an
 * integer; Nodo reads the address back, and the handler set by Conecta hands the node on. The
 * items don't own the nodes, so the widget has to be filled again before nodes it points to are
 * used after a change of the tree.
 */
#include "results/ui/ArbolResultadosQt.h"

#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "core/Texto1252.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"

namespace {

constexpr int kRolNodo = Qt::UserRole + 1;

void Pon(QTreeWidgetItem* elemento, NodoResultados* nodo, const std::vector<QIcon>& iconos) {
  elemento->setText(0, QString::fromStdString(texto1252::aUtf8(nodo->texto)));
  if (nodo->imagen >= 0 && static_cast<std::size_t>(nodo->imagen) < iconos.size())
    elemento->setIcon(0, iconos[static_cast<std::size_t>(nodo->imagen)]);
  elemento->setData(0, kRolNodo, QVariant::fromValue(reinterpret_cast<quintptr>(nodo)));
  // The child item is created under its parent item, so it is already in the widget when
  // setExpanded runs on it; on an item outside a tree widget that call does nothing.
  for (const auto& hijo : nodo->hijos) Pon(new QTreeWidgetItem(elemento), hijo.get(), iconos);
  elemento->setExpanded(nodo->expandido);
}

}  // namespace

namespace arbolresultadosqt {

void Llena(QTreeWidget* vista, const ArbolResultados& arbol, const std::vector<QIcon>& iconos) {
  vista->clear();
  for (const auto& raiz : arbol.Raices()) {
    auto* elemento = new QTreeWidgetItem(vista);
    Pon(elemento, raiz.get(), iconos);
  }
}

NodoResultados* Nodo(const QTreeWidgetItem* elemento) {
  if (!elemento) return nullptr;
  const QVariant v = elemento->data(0, kRolNodo);
  return v.isValid() ? reinterpret_cast<NodoResultados*>(v.value<quintptr>()) : nullptr;
}

void Conecta(QTreeWidget* vista, Resultados* resultados) {
  QObject::connect(vista, &QTreeWidget::currentItemChanged, vista,
                   [resultados](QTreeWidgetItem* actual, QTreeWidgetItem*) {
                     // The current item can be null, as when the tree is emptied; Nodo then gives
                     // nullptr and nothing is shown.
                     if (NodoResultados* nodo = Nodo(actual)) resultados->MuestraSeleccion(nodo);
                   });
}

}  // namespace arbolresultadosqt

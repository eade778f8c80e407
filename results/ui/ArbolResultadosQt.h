#pragma once
// The results pane's tree widget (tvResultados) over the results tree's data: each item
// shows a node's text and image and carries the node, so a selection goes back to the
// results reader as the node it stands for.
#include <vector>

class ArbolResultados;
class QIcon;
class QTreeWidget;
class QTreeWidgetItem;
class Resultados;
struct NodoResultados;

namespace arbolresultadosqt {

// Replaces the widget's items with the tree's nodes, in order, expanded as the nodes
// are; an image index outside iconos gives no icon.
void Llena(QTreeWidget* vista, const ArbolResultados& arbol, const std::vector<QIcon>& iconos);
// The node an item stands for; nullptr for an item not made by Llena.
NodoResultados* Nodo(const QTreeWidgetItem* elemento);
// Every change of the current item goes to resultados->MuestraSeleccion.
void Conecta(QTreeWidget* vista, Resultados* resultados);

}  // namespace arbolresultadosqt

#pragma once
// What the comparison and floor windows do with their copy of the results tree: the copy
// itself, and which of its nodes stand for floors and spaces. The results tree holds the
// building "Edificio" with its floors below it and their spaces below those, and the
// space groups apart under "Agrupaciones"; the windows pick floors among the building's
// children and spaces among the floors' children, never a group.
class ObjetoBase;
class QTreeWidget;
class QTreeWidgetItem;
class Resultados;

namespace copiaarbolresultados {

// The items of origen, texts and pictures, in place of those of destino, expanded.
void Copia(const QTreeWidget* origen, QTreeWidget* destino);
int Nivel(const QTreeWidgetItem* nodo);
bool EsPlanta(const QTreeWidgetItem* nodo);
bool EsEspacio(const QTreeWidgetItem* nodo);
// The result object the node stands for, found by the node's texts and its ancestors'
// (as the results reader finds a node of its own tree); nullptr when none.
ObjetoBase* Resultado(Resultados* resultados, const QTreeWidgetItem* nodo);

}  // namespace copiaarbolresultados

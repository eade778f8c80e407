#pragma once
// Tree-node helpers of the shared utilities that need Qt Widgets.
#include <vector>

class QIcon;
class QTreeWidgetItem;

namespace UtilUi {

// The image list the tree views draw their node icons from; the main window fills it.
std::vector<QIcon>& ImagenesNodos();

// Sets the node's image and its selected image to the same index of the image list
// (an index outside the list leaves the node without an icon).
void PonIconoNodo(QTreeWidgetItem* nodo, int indice);

// The index last set with PonIconoNodo, -1 when none.
int DameIconoNodo(const QTreeWidgetItem* nodo);

}  // namespace UtilUi

#include "core/ui/UtilUi.h"

#include <QIcon>
#include <QTreeWidgetItem>

namespace {
constexpr int kRolIndiceImagen = Qt::UserRole + 77;
}

namespace UtilUi {

std::vector<QIcon>& ImagenesNodos() {
  static std::vector<QIcon> imagenes;
  return imagenes;
}

void PonIconoNodo(QTreeWidgetItem* nodo, int indice) {
  if (!nodo) return;
  const auto& imagenes = ImagenesNodos();
  // Qt draws the selected state from the same icon, so one icon serves both images.
  nodo->setIcon(0, indice >= 0 && static_cast<size_t>(indice) < imagenes.size() ? imagenes[indice] : QIcon());
  nodo->setData(0, kRolIndiceImagen, indice);
}

int DameIconoNodo(const QTreeWidgetItem* nodo) {
  if (!nodo) return -1;
  QVariant v = nodo->data(0, kRolIndiceImagen);
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace UtilUi

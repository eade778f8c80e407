/*
 * Copies a results tree between widgets, tells floors and spaces by their depth and texts, and
 * finds the result object for a copied item. The copy holds texts and icons without node
 * addresses, so Resultado rebuilds the path from the texts and lets the results reader look it up.
 */
#include "results/ui/CopiaArbolResultados.h"

#include <QTreeWidget>
#include <memory>
#include <vector>

#include "results/ArbolResultados.h"
#include "results/Resultados.h"

namespace copiaarbolresultados {

namespace {
const char* const kAgrupaciones = "Agrupaciones";

QTreeWidgetItem* copia(const QTreeWidgetItem* n) {
  auto* c = new QTreeWidgetItem(QStringList(n->text(0)));
  c->setIcon(0, n->icon(0));
  for (int i = 0; i < n->childCount(); ++i) c->addChild(copia(n->child(i)));
  return c;
}
}  // namespace

void Copia(const QTreeWidget* origen, QTreeWidget* destino) {
  destino->clear();
  if (!origen) return;
  for (int i = 0; i < origen->topLevelItemCount(); ++i) destino->addTopLevelItem(copia(origen->topLevelItem(i)));
  destino->expandAll();
}

// A top-level item is at level 0 and null also gives 0, which is why the callers test for null
// themselves.
int Nivel(const QTreeWidgetItem* nodo) {
  int nivel = 0;
  for (const QTreeWidgetItem* p = nodo ? nodo->parent() : nullptr; p; p = p->parent()) ++nivel;
  return nivel;
}

bool EsPlanta(const QTreeWidgetItem* nodo) {
  // The level test comes first because it guarantees the parent read at the end. Under "Edificio"
  // (level 0) a child is a floor at level 1; a child of "Agrupaciones" is refused.
  return nodo && Nivel(nodo) == 1 && nodo->text(0) != kAgrupaciones && nodo->parent()->text(0) != kAgrupaciones;
}

bool EsEspacio(const QTreeWidgetItem* nodo) { return nodo && Nivel(nodo) == 2 && EsPlanta(nodo->parent()); }

ObjetoBase* Resultado(Resultados* resultados, const QTreeWidgetItem* nodo) {
  if (!resultados || !nodo) return nullptr;
  std::vector<const QTreeWidgetItem*> camino;
  // Inserting at the front puts the root first, the order the chain is built in.
  for (const QTreeWidgetItem* p = nodo; p; p = p->parent()) camino.insert(camino.begin(), p);
  // A chain of plain nodes with the same texts: the copy never points into the results'
  // own tree, which a recalculation replaces.
  std::vector<std::unique_ptr<NodoResultados>> cadena;
  for (const QTreeWidgetItem* p : camino) {
    auto n = std::make_unique<NodoResultados>();
    n->texto = p->text(0).toStdString();
    // The nodes live on the heap, so growth of the vector doesn't move them and the padre pointers
    // hold. The chain is freed on return, after the lookup has used it.
    n->padre = cadena.empty() ? nullptr : cadena.back().get();
    cadena.push_back(std::move(n));
  }
  return resultados->DameResultadoNodo(cadena.back().get());
}

}  // namespace copiaarbolresultados

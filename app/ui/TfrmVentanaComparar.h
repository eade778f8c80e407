#pragma once
// The comparison window of the preprocessor edition: the tree of the capacities
// project's building on the left, the descriptive text of the selected exterior wall's
// special wall on the right. It keeps the two project databases open while it lives.
#include <QWidget>
#include <memory>

#include "core/BaseDatosSQLite.h"

class QSplitter;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class VistaComparacion;

class TfrmVentanaComparar : public QWidget {
 public:
  // The item data role that holds a node's image index.
  static constexpr int kRolImagen = Qt::UserRole + 1;

  explicit TfrmVentanaComparar(VistaComparacion* vista, QWidget* owner = nullptr);
  ~TfrmVentanaComparar() override;

  void tvArbolChange(QTreeWidgetItem* nodo);
  void tvArbol___Change(QTreeWidgetItem* nodo);

  VistaComparacion* DameVista() const { return vista_; }
  // Widens each column of the tree to its longest text, every level counted whether
  // expanded or not, and the tree's panel with it.
  void AjustaColumnas();

  QWidget* Panel1;
  QTreeWidget* tvArbol;
  QTreeWidget* tvArbol___;  // nothing fills it
  QSplitter* Splitter1;
  QWidget* Panel2;
  QTextBrowser* HTMLInforme;
  BaseDatosSQLite conexionBase;
  BaseDatosSQLite conexionCapa;

 private:
  VistaComparacion* vista_;
};

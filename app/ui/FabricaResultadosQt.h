#pragma once
// The program's results factory on the desktop: the demand-limitation results view over
// the main window's results tree "tvResultadosTarvo", and the report's chart as a run
// without a window draws it.
#include <QMdiArea>
#include <QPointer>
#include <QTreeWidget>

#include "app/proveedores/FabricaResultadosSinVentana.h"

class FabricaResultadosQt : public FabricaResultadosSinVentana {
 public:
  // The tree the views fill; without one the results are read without a view.
  void PonArbol(QTreeWidget* arbol) { arbol_ = arbol; }
  // The main window's area, where the results forms are MDI children.
  void PonArea(QMdiArea* area) { area_ = area; }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) override;

 private:
  QPointer<QTreeWidget> arbol_;
  QPointer<QMdiArea> area_;
};

#pragma once
// The program's results factory on the desktop: the demand-limitation results view over
// the main window's results tree "tvResultadosTarvo".
#include <QMdiArea>
#include <QPointer>
#include <QTreeWidget>

#include "app/FabricaResultadosPrograma.h"

class FabricaResultadosQt : public FabricaResultadosPrograma {
 public:
  // The tree the views fill; without one the results are read without a view.
  void PonArbol(QTreeWidget* arbol) { arbol_ = arbol; }
  // The main window's area, where the results forms are MDI children.
  void PonArea(QMdiArea* area) { area_ = area; }
  // Without a main window (a batch run) the forms are never shown: the view only draws
  // what the reports print.
  void PonSinFormularios() { sinFormularios_ = true; }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) override;

 private:
  QPointer<QTreeWidget> arbol_;
  QPointer<QMdiArea> area_;
  bool sinFormularios_ = false;
};

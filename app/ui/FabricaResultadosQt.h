#pragma once
// The program's results factory on the desktop: the demand-limitation results view over
// the main window's results tree "tvResultadosTarvo".
#include <QPointer>
#include <QTreeWidget>

#include "app/FabricaResultadosPrograma.h"

class FabricaResultadosQt : public FabricaResultadosPrograma {
 public:
  // The tree the views fill; without one the results are read without a view.
  void PonArbol(QTreeWidget* arbol) { arbol_ = arbol; }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) override;

 private:
  QPointer<QTreeWidget> arbol_;
};

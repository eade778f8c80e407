#pragma once
// The program's results factory of a run without a window (the headless driver): the
// results are read without a view, and the compliance report's chart and the
// certificate's rating label are drawn without any widget. The desktop's factory (FabricaResultadosQt.h) adds the view over the tree.
#include "app/FabricaResultadosPrograma.h"

class FabricaResultadosSinVentana : public FabricaResultadosPrograma {
 public:
  bool GuardaGraficoEdificio(ResultadosTarvo& resultados, const std::string& ruta) override;
  bool GuardaEtiquetaCalificacion(VistaResultadosTB& vista, const std::string& ruta) override;
};

#pragma once
// The program's results factory without widgets: the demand-limitation results of
// results/, read without a view (ui/FabricaResultadosQt adds the view, on the desktop and
// in the headless driver).
#include <memory>

#include "app/Subsistemas.h"

class FabricaResultadosPrograma : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override;
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) override;
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override;
};

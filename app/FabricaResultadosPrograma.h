#pragma once
// The program's results factory: the demand-limitation results of results/. The views
// over them are not built in yet, so it makes none, and the results are read without
// one.
#include <memory>

#include "app/Subsistemas.h"

class FabricaResultadosPrograma : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override;
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) override;
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override;
};

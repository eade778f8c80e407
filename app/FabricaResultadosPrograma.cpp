/*
 * Makes each results object anew, owned by the caller, and answers null when asked for the view of
 * the Tarvo results.
 */
#include "app/FabricaResultadosPrograma.h"

std::unique_ptr<ResultadosTarvo> FabricaResultadosPrograma::CreaResultadosTarvo() {
  return std::make_unique<ResultadosTarvo>();
}

std::unique_ptr<AccesoVistaResultadosTarvo> FabricaResultadosPrograma::CreaVistaResultadosTarvo(ResultadosTarvo&) {
  return nullptr;
}

std::unique_ptr<VistaResultadosTB> FabricaResultadosPrograma::CreaVistaResultadosTB() {
  return std::make_unique<VistaResultadosTB>();
}

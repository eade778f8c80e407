#pragma once
// The results of a small calculation put under the open project's names and bound to its
// input, as a finished calculation leaves them; the program then loads them.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CodigosResultados.h"
#include "app/ProgramaPrincipal.h"
#include "core/Cambios.h"

inline bool CargaResultadosEjemplo(ProgramaPrincipal& p, const std::string& dir) {
  const std::string fixtures = std::string(RESULTADOS_FIXTURES) + "/";
  std::filesystem::copy_file(fixtures + "objeto.res", dir + "resultados/" + p.nombreObjeto + ".res");
  std::filesystem::copy_file(fixtures + "referencia.res", dir + "resultados/" + p.nombreReferencia + ".res");
  if (!p.EscribeBDL(codigosresultados::RutaDescripcion(), 0)) return false;
  if (!codigosresultados::EscribeCodigo(p.nombreObjeto) || !codigosresultados::EscribeCodigo(p.nombreReferencia))
    return false;
  std::ofstream(dir + "temporal/" + p.nombreProyecto + ".log", std::ios::binary) << "CUMPLE";
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  if (!p.CargaResultadosTarvo()) return false;
  p.HabilitaResultados(true);
  return true;
}

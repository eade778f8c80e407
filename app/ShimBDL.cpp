// TEMPORARY SHIM (not committed)
#include <fstream>
#include "app/ProgramaPrincipal.h"
bool ProgramaPrincipal::EscribeBDL(const std::string& ruta, unsigned char) {
  // Fixed text whatever the project holds: three lines ended by CR LF. The unnamed stream closes
  // at the semicolon.
  std::ofstream(ruta) << "$          Datos Generales\r\nx\r\n$      Fin del Fichero de Datos\r\n";
  return true;
}
bool ProgramaPrincipal::EscribeBDL2(const std::string& ruta, unsigned char e) { return EscribeBDL(ruta, e); }

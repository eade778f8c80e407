/*
 * Sends one message to standard error as UTF-8 and to the report as Windows-1252, then ends the
 * run by throwing FinEjecucion.
 */
#include "engine/FinClima.h"

#include <cstdio>
#include <string>

#include "core/Texto1252.h"
#include "engine/Global2.h"

namespace motor {

void TerminaDatosMeteorologicos(std::string_view detalle) {
  std::string mensaje = "Error en los datos meteorológicos";
  if (!detalle.empty()) mensaje += ": " + std::string(detalle);
  std::fputs((mensaje + "\n").c_str(), stderr);
  const std::string bytes = texto1252::desdeUtf8(mensaje);
  Global2* global = Global2::DameInstancia();
  // Without the global instance there is no report to write, so the exception leaves directly.
  if (!global) throw FinEjecucion{1, bytes};
  global->EscribeInforme(bytes);
  try {
    global->Terminar(1);
  } catch (FinEjecucion& fin) {
    // Caught by reference, so the bare rethrow carries this text.
    fin.mensaje = bytes;  // the entry prints it; Terminar carries no text of its own
    throw;
  }
}

void TerminaFicheroClima(std::string_view fichero, std::string_view detalle) {
  TerminaDatosMeteorologicos(std::string(fichero) + ": " + std::string(detalle));
}

}  // namespace motor

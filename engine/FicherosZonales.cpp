/*
 * Passes text through texto1252::aCrLf and writes it in one go; creating and appending differ only
 * in the open mode.
 */
#include "engine/FicherosZonales.h"

#include <fstream>

#include "core/Texto1252.h"
#include "engine/Directorios.h"

namespace motor::zonal {

namespace {
void escribe(const std::string& ruta, std::string_view texto, std::ios::openmode modo) {
  // Binary mode matters: a text-mode stream on Windows would expand the LF of each CRLF again.
  std::ofstream f(ruta, std::ios::binary | modo);
  if (f) f << texto1252::aCrLf(texto);
}
}  // namespace

void CreaTexto(const std::string& ruta, std::string_view texto) { escribe(ruta, texto, std::ios::trunc); }
void AnexaTexto(const std::string& ruta, std::string_view texto) { escribe(ruta, texto, std::ios::app); }
std::string RutaTemporal(const std::string& nombre) { return DameDirectorios()->DameRutaTmp(nombre); }

}  // namespace motor::zonal

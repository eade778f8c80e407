/*
 * Counts the name before its conversion to UTF-8, so one Windows-1252 byte is one character: 32
 * fit, 33 give the message.
 */
#include "libmanager/ui/LargoNombre.h"

#include "core/Texto1252.h"

namespace kalp {

std::string AvisoNombreLargo(const std::string& sujeto, const std::string& nombre) {
  if (nombre.size() <= kLargoNombreLibreria) return {};
  return sujeto + " \"" + texto1252::aUtf8(nombre) + "\" tiene " + std::to_string(nombre.size()) +
         " caracteres y la librería admite " + std::to_string(kLargoNombreLibreria) +
         " como máximo; el nombre no cambia. Escriba uno más corto.";
}

}  // namespace kalp

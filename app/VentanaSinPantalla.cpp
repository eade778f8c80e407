/*
 * Prints the information list to standard error, heading first, and returns without waiting for
 * anybody to close it.
 */
#include "app/VentanaSinPantalla.h"

#include <cstdio>

void VentanaSinPantalla::MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                                 const std::vector<std::string>& lineas) {
  std::fprintf(stderr, "[%s] %s\n", titulo.c_str(), cabecera.c_str());
  for (const std::string& l : lineas) std::fprintf(stderr, "  %s\n", l.c_str());
}

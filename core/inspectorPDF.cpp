/*
 * Computes a report's code and writes it to a separate file.
 */
#include "core/inspectorPDF.h"

#include "platform/Ficheros.h"

void inspectorPDF::CalculaCodigo(const std::string& rutaInforme) {
  nombreFichero = rutaInforme;
  // Cleared before the read, which may throw, so EscribeCodigo cannot write an earlier report's
  // code.
  md5Fichero.clear();
  codigo.clear();
  md5Fichero = CalculaMD5Fichero(rutaInforme);
  codigo = FormateaCodigo(md5Fichero);
}

bool inspectorPDF::EscribeCodigo(const std::string& rutaCodigo) const {
  return !codigo.empty() && ficheros::escribeFicheroAtomico(rutaCodigo, codigo);
}

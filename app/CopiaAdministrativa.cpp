/*
 * Finds the report, has an inspectorPDF compute its code and write it to the documents directory,
 * then copies both files to the chosen folder. The steps run strictly in that order, and the first
 * that fails shows its message and ends the run, so the copies start only once a new code file
 * exists.
 */
#include "app/CopiaAdministrativa.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/inspectorPDF.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace copiaadministrativa {
namespace {

namespace fs = std::filesystem;

void informa(const std::string& texto) { mensajes::muestra(texto, "Información", mensajes::Icono::Informacion); }
void falla(const std::string& texto) { mensajes::muestra(texto, "Error", mensajes::Icono::Error); }

// Whole or not at all; a file already in its place (the same folder chosen) stays.
bool copia(const fs::path& origen, const fs::path& destino) {
  std::error_code ec;
  // Without this test, choosing the documents directory itself would rewrite each file with its
  // own contents. The error_code overloads report trouble through ec instead of throwing.
  if (fs::exists(destino, ec) && fs::equivalent(origen, destino, ec)) return true;
  std::string bytes;
  // The source is read completely before the destination is touched, so an unreadable source
  // leaves an earlier copy as it was.
  return ficheros::leeFichero(origen.string(), bytes) && ficheros::escribeFicheroAtomico(destino.string(), bytes);
}

}  // namespace

bool Copia(const std::string& nombreProyecto, const std::string& rutaDocumentos, const std::string& destino,
           const std::string& informe) {
  if (destino.empty()) {
    informa("Debe elegir un lugar para guardar los archivos administrativos");
    return false;
  }
  const std::string nombreInforme = nombreProyecto + ".PDF";
  const std::string nombreCodigo = nombreProyecto + ".CLC";
  const fs::path documentos(rutaDocumentos);
  std::error_code ec;
  // A given report that is not a regular file yields an empty path and ends in the message below;
  // the documents directory is not searched in its place.
  const std::string hallado = !informe.empty() ? (fs::is_regular_file(informe, ec) ? informe : std::string())
                                               : buscafichero::busca((documentos / nombreInforme).string());
  if (hallado.empty()) {
    informa("No se encontró el informe PDF. Debe generarlo antes de continuar");
    return true;
  }
  const fs::path origen(hallado);
  const fs::path codigo = documentos / nombreCodigo;
  {
    inspectorPDF ins;
    try {
      // The code must be computed before EscribeCodigo can store it.
      ins.CalculaCodigo(origen.string());
    } catch (const std::runtime_error&) {
      falla("No se puede leer el informe '" + origen.string() + "'");
      return false;
    }
    if (!ins.EscribeCodigo(codigo.string())) {
      falla("No se puede escribir el fichero de código '" + codigo.string() + "'");
      return false;
    }
  }
  const fs::path carpeta(destino);
  if (!copia(origen, carpeta / nombreInforme)) {
    falla("No se puede copiar el informe en '" + (carpeta / nombreInforme).string() + "'");
    return false;
  }
  if (!copia(codigo, carpeta / nombreCodigo)) {
    falla("No se puede copiar el fichero de código en '" + (carpeta / nombreCodigo).string() + "'");
    return false;
  }
  informa("Se han copiado el informe '" + origen.string() + "' y su fichero de código en '" +
          carpeta.string() + "' como " + nombreInforme + " y " + nombreCodigo + ".");
  return true;
}

}  // namespace copiaadministrativa

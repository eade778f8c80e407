/*
 * Binds kept results to the engine input by a code in a side file, and later checks that they
 * still match. Writing and verifying compute the code from the same description file, so a change
 * to either the results or that input shows up as a mismatch.
 */
#include "app/CodigosResultados.h"

#include <filesystem>
#include <system_error>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/SelloResultados.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"

namespace codigosresultados {

std::string RutaDescripcion() {
  return buscafichero::existente(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp"));
}

bool EscribeCodigo(const std::string& nombre, bool conCodigo) {
  if (!conCodigo) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so having no earlier code counts as
    // success.
    std::filesystem::remove(inspectorResultados::RutaCodigo(nombre), ec);
    return !ec;
  }
  inspectorResultados ins;
  ins.CalculaCodigo(nombre, RutaDescripcion(), true);
  if (ins.EscribeCodigo()) return true;
  mensajes::muestra("No se pudo escribir el código de los resultados '" + inspectorResultados::RutaCodigo(nombre) +
                        "'",
                    "Error", mensajes::Icono::Error);
  return false;
}

bool Verifica(const std::string& nombre, bool codigoObligatorio) {
  std::error_code ec;
  // Without a code file the answer depends only on whether one is required: optional passes,
  // required fails.
  if (!std::filesystem::exists(inspectorResultados::RutaCodigo(nombre), ec)) return !codigoObligatorio;
  inspectorResultados ins;
  ins.CalculaCodigo(nombre, RutaDescripcion(), true);
  ins.LeeCodigo();
  return ins.ComparaCodigo();
}

bool ResultadosValidos(const std::string& nombreObjeto, const std::string& nombreReferencia) {
  const bool obligatorio = Version::DameInstancia()->DameVersion() == Version::Tarvo &&
                           Idioma::DameInstancia()->DameIdioma() != Idioma::Regional;
  const bool objeto = Verifica(nombreObjeto, obligatorio);
  const bool referencia = Verifica(nombreReferencia, obligatorio);
  return objeto && referencia;
}

}  // namespace codigosresultados

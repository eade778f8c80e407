// The library exchange with the library manager: the project's library written into a
// file of the temporary folder, and the file the manager leaves read back.
#include "app/IntercambioLibreria.h"

#include <sstream>
#include <string>

#include "app/CabecerasBDL.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace {

// The construction database's closing line: a library returned without it is not whole.
const char* const kFinBaseDatos = "$ Final de la base de datos ";

}  // namespace

IntercambioLibreria::IntercambioLibreria(SesionProyecto& sesion) : s_(sesion) {}

bool IntercambioLibreria::Escribe(const std::string& nombre) {
  const unsigned char e = s_.version->DameVersion();
  GestorBD* gestorBD = s_.gestorBD.get();
  std::ostringstream s;
  s << cabecerasbdl::kReglaLarga << '\n';
  ListasCapacidades* capacidades = subsistemas::DameListasCapacidades();
  if (e == Version::Tarvo || e == Version::Brimsel) {
    s << "$ Fichero de entrada de datos Tarvo\n$PROGRAM = Tarvo\n\nCAMBIO = NO\n";
    if (gestorBD) gestorBD->EscribeBDL(s);
  } else if (e == Version::Hovnar) {
    s << "$ Fichero de entrada de datos Hovnar\n\nPROGRAM = HV\n CAMBIO = NO\n";
    if (gestorBD) gestorBD->EscribeBDL(s);
  } else if (e == Version::CapacidadesAdicionales || e == Version::Preprocesador) {
    s << (e == Version::CapacidadesAdicionales ? "$ Fichero de entrada de datos CAPACIDAD ADICIONAL\n"
                                               : "$ Fichero de entrada de datos GESTOR RESULTADOS\n")
      << "\nPROGRAM = CA\n CAMBIO = NO\n";
    if (capacidades) capacidades->EscribeGestorCapacidades(s);
  }
  const std::string ruta = s_.directorios->DameRutaTemporal(nombre);
  if (!ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(s.str()))) {
    mensajes::muestra("No se ha podido escribir el fichero " + texto1252::aUtf8(ruta), "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

bool IntercambioLibreria::Recarga(const std::string& nombre) {
  const std::string ruta = s_.directorios->DameRutaTemporal(nombre);
  {
    std::string contenido;
    if (!ficheros::leeFichero(ruta, contenido))
      mensajes::muestra("No se puede abrir la libreria.\n", "Información", mensajes::Icono::Informacion);
  }
  LeerBDL lector(ruta);
  if (!lector.TieneTexto()) {
    s_.error->Muestra(0, ruta);
    return false;
  }
  const unsigned char e = s_.version->DameVersion();
  GestorBD* gestorBD = s_.gestorBD.get();
  ListasCapacidades* capacidades = subsistemas::DameListasCapacidades();
  // The library lives only in this file now: one that a failed or interrupted manager
  // left short is refused, and the project keeps the library it had.
  if (e != Version::CapacidadesAdicionales && lector.Texto().find(kFinBaseDatos) == std::string::npos) {
    mensajes::muestra("La librería devuelta por el gestor no está completa (" + texto1252::aUtf8(ruta) +
                          "). Se conserva la librería del proyecto.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  if (e == Version::CapacidadesAdicionales) {
    if (capacidades) capacidades->VaciaGestorCapacidades();
  } else if (gestorBD) {
    gestorBD->VaciaCatalogos();
  }
  std::string cambio;
  if (lector.LeeCadena("CAMBIO ", cambio) == 0 && cambio == "SI") Cambios::DameInstancia()->PonIndicador("Cambios", true);
  if (e == Version::CapacidadesAdicionales) {
    if (capacidades) capacidades->LeeGestorCapacidades(lector);
  } else if (gestorBD) {
    gestorBD->LeeBDL(lector);
  }
  return true;
}


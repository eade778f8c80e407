// The library exchange with the library manager: the project's library written into a
// file of the temporary folder, the manager started on it, the file read back.
#include <filesystem>
#include <sstream>
#include <string>

#include "app/CabecerasBDL.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"

namespace {

// The construction database's closing line: a library returned without it is not whole.
const char* const kFinBaseDatos = "$ Final de la base de datos ";

}  // namespace

bool ProgramaPrincipal::EscribeFicheroIntercambio(const std::string& nombre) {
  const unsigned char e = version->DameVersion();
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
  const std::string ruta = directorios->DameRutaTemporal(nombre);
  if (!ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(s.str()))) {
    mensajes::muestra("No se ha podido escribir el fichero " + texto1252::aUtf8(ruta), "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

bool ProgramaPrincipal::RecargaLibreria(const std::string& nombre) {
  const std::string ruta = directorios->DameRutaTemporal(nombre);
  {
    std::string contenido;
    if (!ficheros::leeFichero(ruta, contenido))
      mensajes::muestra("No se puede abrir la libreria.\n", "Información", mensajes::Icono::Informacion);
  }
  LeerBDL lector(ruta);
  if (!lector.TieneTexto()) {
    error->Muestra(0, ruta);
    return false;
  }
  const unsigned char e = version->DameVersion();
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

void ProgramaPrincipal::btnBaseDatosClick() {
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  const bool capacidades = version->DameVersion() == Version::CapacidadesAdicionales;
  const std::string fichero = nombreProyecto + (capacidades ? ".CPC" : ".bdc");
  // The second library manager is an outside program; ours is built beside this one.
  const std::string programa = capacidades ? "Trusk.exe" : "Kalp";
  const std::string ruta = directorios->DameRutaEjecutables(programa);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    // The manager is not installed: that is what the user is told, not a corrupt file.
    error->Muestra(56, ruta);
    return;
  }
  if (!capacidades) {
    if (gestorBD) gestorBD->LimpiaUtilizados();
    MarcaReferencias();
  }
  if (!EscribeFicheroIntercambio(fichero)) return;
  // The exchange file's full path is the one argument; the manager's exit code says nothing.
  procesos::EjecutaYEspera(ruta, {directorios->DameRutaTemporal(fichero)}, directorios->DameRutaEjecutables(""));
  RecargaLibreria(fichero);
  MuestraPanelResultados(0);
  ventana_.MuestraVentanaBlanca();
}

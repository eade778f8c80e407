// The library manager's button: the exchange file (IntercambioLibreria) written, the
// manager started on it, the file read back.
#include <filesystem>
#include <string>

#include "app/IntercambioLibreria.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "platform/Procesos.h"

bool ProgramaPrincipal::EscribeFicheroIntercambio(const std::string& nombre) {
  return IntercambioLibreria(sesion_).Escribe(nombre);
}

bool ProgramaPrincipal::RecargaLibreria(const std::string& nombre) {
  return IntercambioLibreria(sesion_).Recarga(nombre);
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

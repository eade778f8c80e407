// The demand and peak-load edition's second "Exportar" button: the building saved as a
// project file of the demand-limitation edition.
#include <string>

#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "core/Directorios.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/Mensajes.h"

void ProgramaPrincipal::btnExportarTarvoClick() { ExportaCte(); }

void ProgramaPrincipal::ExportaCte() {
  CursorEspera(true);
  DialogoFichero dialogo;
  dialogo.titulo = "Guardar";
  dialogo.filtro = "Ficheros Tarvo (*.cte)|*.CTE";
  dialogo.nombre = nombreProyecto;
  dialogo.directorio = directorios->DameRutaDatos("");
  dialogo.extension = "cte";
  std::string ruta;
  if (ventana_.DialogoGuardar(dialogo, ruta) && !ruta.empty()) {
    const std::string mensaje = "Se ha generado con exito " + Util::DameNombreFichero(ruta);
    // The writer reports a file it could not write; success is told only when it was.
    if (EscribeBDL(ruta, Version::Tarvo))
      mensajes::muestra(mensaje, "Información", mensajes::Icono::Informacion);
  }
  CursorEspera(false);
}

// The export for the outside certification program from the window: the surface totals,
// the check and its lists, the folder chosen; the files are ExportacionPD2's.
#include <string>

#include "app/CompruebaExportacion.h"
#include "app/ExportacionPD2.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "app/VistaInformacion.h"
#include "core/Directorios.h"
#include "model/Edificio.h"

// Takes the export from button to file: surface totals first, then the check, and the writing only
// if no errors were found and a path was chosen. Without a building the two accumulators do
// nothing. ExportaPD2 does not total the surfaces itself, so btnExportarClick does it beforehand.
void ProgramaPrincipal::AcumulaSuperficies() {
  if (edificio) edificio->AcumulaSuperficies();
}

void ProgramaPrincipal::AcumulaSuperficies2() {
  if (edificio) edificio->AcumulaSuperficies2();
}

void ProgramaPrincipal::btnExportarClick() {
  AcumulaSuperficies2();
  AcumulaSuperficies();
  ExportaPD2();
}

void ProgramaPrincipal::ExportaPD2() {
  LevantaBotones();
  {
    inspectorExportacion inspector;
    inspector.Comprueba();
    VistaInformacion vista(ventana_);
    vista.PonTextosExportacion();
    vista.MuestraListas(inspector.DameErrores(), inspector.DameAvisos());
    // Warnings are shown but do not stop the export; errors do, before any dialog opens. The block
    // also ends the inspector and its view before the folder is asked for.
    if (!inspector.DameErrores().empty()) return;
  }
  ventana_.PonPulsado("btnBaseDatos", false);

  DialogoFichero dialogo;
  dialogo.titulo = "Guardar Fichero CTE";
  dialogo.filtro = "Proyectos|*.";
  dialogo.extension = "cte";
  dialogo.directorio = directorios->DameRutaBrimselGT("Proyectos");
  std::string elegido;
  if (!ventana_.DialogoGuardar(dialogo, elegido) || elegido.empty()) return;

  if (!ExportacionPD2(sesion_).Escribe(elegido)) return;
  ventana_.PonPulsado("btnExportar", false);
  ventana_.PonPulsado("btnExportarTarvo", false);
  VistaInformacion errores(ventana_);
  errores.MuestraErrores(true);
}

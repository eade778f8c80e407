// Loading a background plan from the plans list's "Cargar": the file chosen, a DXF drawing
// read in the unit asked for or a bitmap, the plan made in the plans library and laid at
// the current floor's elevation, and the calibration of a first bitmap started.
#include <QFileDialog>

#include "core/Directorios.h"
#include "editors/ui/CargaPlanoFondo.h"
#include "editors/ui/Plano.h"
#include "model/bdPlanos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// The open dialog as the form keeps it: filter 1 the drawings, 2 the bitmaps.
bool eligeConDialogo(QFileDialog* d, std::string& fichero, int& filtro) {
  d->setWindowTitle("Cargar Plano");
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setFileMode(QFileDialog::ExistingFile);
  d->setDefaultSuffix("bmp");
  d->setNameFilters({"Archivos DXF (*.dxf *.DXF)", "Bitmap (*.bmp *.BMP)"});
  if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return false;
  fichero = d->selectedFiles().first().toStdString();
  filtro = d->nameFilters().indexOf(d->selectedNameFilter()) + 1;
  return true;
}

}  // namespace

void TFormVisualizacion3D::CargaPlano() {
  cdAbrirPlano->setDirectory(QString::fromStdString(Directorios::DameInstancia()->DameRutaPlanos("")));
  std::string fichero;
  int filtro = 1;
  const bool elegido = EligePlano ? EligePlano(fichero, filtro) : eligeConDialogo(cdAbrirPlano, fichero, filtro);
  if (!elegido || fichero.empty()) return;
  planofondo::Peticion p;
  p.fichero = fichero;
  p.dxf = filtro == 1;
  p.cota = CotaPlantaActual;
  p.ventana = VentanaVisualizacion;
  p.propietario = this;
  p.pideUnidad = PideUnidadDXF;
  p.eligeCapas = EligeCapasDXF;
  CursorEspera(true);
  Plano* plano = planofondo::Carga(p);
  CursorEspera(false);
  if (!plano) {
    // Carga has taken the half-made plan out of the library again.
    PlanoCargado = false;
    NombrePlanoActual.clear();
    NombrePlanoCalibracion.clear();
    return;
  }
  PlanoCargado = true;
  NombrePlanoActual = plano->DameNombre();
  NombrePlanoCalibracion = NombrePlanoActual;
  if (p.dxf) FactorCalibracion = 1.0f;
  else if (!bdPlanos::DameInstancia()->primerPlano) IniciaCalibracion();
}

#include "app/ui/PlanosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>

#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "editors/ui/CargaPlanoFondo.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaPlanos.h"
#include "model/bdPlanos.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace planosqt {

void CargaPlano(TFormVisualizacion3D* v) {
  if (!v) return;
  QFileDialog* d = v->cdAbrirPlano;
  d->setWindowTitle("Cargar Plano");
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setFileMode(QFileDialog::ExistingFile);
  d->setDefaultSuffix("bmp");
  d->setNameFilters({"Archivos DXF (*.dxf *.DXF)", "Bitmap (*.bmp *.BMP)"});
  d->setDirectory(QString::fromStdString(Directorios::DameInstancia()->DameRutaPlanos("")));
  if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return;
  planofondo::Peticion p;
  p.fichero = d->selectedFiles().first().toStdString();
  if (p.fichero.empty()) return;
  p.dxf = d->nameFilters().indexOf(d->selectedNameFilter()) == 0;
  p.cota = v->CotaPlantaActual;
  p.ventana = v->VentanaVisualizacion;
  p.propietario = v;
  v->CursorEspera(true);
  Plano* plano = planofondo::Carga(p);
  v->CursorEspera(false);
  v->NombrePlanoCalibracion = plano ? plano->DameNombre() : std::string();
  if (!plano) return;
  if (p.dxf) v->FactorCalibracion = 1.0f;
  else if (!bdPlanos::DameInstancia()->primerPlano) v->IniciaCalibracion();
}

void Instala(QWidget* principal, TFormVisualizacion3D* v) {
  Plano::Registra();
  Plano::PonVentanaEscena(v ? v->VentanaVisualizacion : nullptr);
  if (!forVentanaPlanos) forVentanaPlanos = new TforVentanaPlanos(principal);
  forVentanaPlanos->hide();
  if (!v) return;
  forVentanaPlanos->cargaPlano = [v] { CargaPlano(v); };
  forVentanaPlanos->referenciaPlano = [v](Plano* plano, const std::string& estado) {
    v->PlanoReferencia = plano;
    v->ModoReferenciaPlano = true;
    v->PanelEstado0->setText(QString::fromStdString(estado));
  };
}

void Retira() {
  delete forVentanaPlanos;
  forVentanaPlanos = nullptr;
  Plano::PonVentanaEscena(nullptr);
}

}  // namespace planosqt

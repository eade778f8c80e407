// Deleting the current floor from the floor list of the toolbar: the Delete key on the
// list, the confirmation and the refusal while another floor stands on it. The list is
// never edited by typing.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Texto1252.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// Every key on the floor list goes to the form; the list's own keyboard search would
// choose another floor.
class TeclasListaPlantas : public QObject {
 public:
  TeclasListaPlantas(TFormVisualizacion3D* forma, QComboBox* lista) : QObject(lista), forma_(forma) {
    lista->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      forma_->cbListaPlantasKeyDown(static_cast<QKeyEvent*>(e)->key());
      return true;
    }
    return e->type() == QEvent::KeyRelease || e->type() == QEvent::ShortcutOverride;
  }

 private:
  TFormVisualizacion3D* forma_;
};

}  // namespace

void TFormVisualizacion3D::ConectaListaPlantas() { new TeclasListaPlantas(this, cbListaPlantas); }

void TFormVisualizacion3D::cbListaPlantasKeyDown(int tecla) {
  auto vuelveAPlantaActual = [this] {
    cbListaPlantas->setCurrentIndex(cbListaPlantas->findText(QString::fromStdString(texto1252::aUtf8(NombrePlantaActual))));
  };
  if (ModoPlanta || ModoEspacio || ModoLinea2D || ModoCubiertas) {
    vuelveAPlantaActual();
    return;
  }
  if (tecla == Qt::Key_Delete) {
    EliminarPlantaActual();
    return;
  }
  vuelveAPlantaActual();
}

void TFormVisualizacion3D::EliminarPlantaActual() {
  NumeroVertices = 0;
  if (NombrePlantaActual.empty()) {
    mensajes::muestra("No hay planta seleccionada", "Error", mensajes::Icono::Error);
    return;
  }
  if (mensajes::muestra("¿Está seguro de que desea eliminar la planta " +
                            texto1252::aUtf8(NombrePlantaActual) + "?",
                        "Confirmación", mensajes::Icono::Pregunta,
                        mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  Edificio* modelo = EdificioModelo ? EdificioModelo : Edificio::DameInstancia("Edificio");
  ObjetoBase* planta = modelo->BuscaPorNombre(NombrePlantaActual);
  if (!planta) {
    mensajes::muestra("No se encuentra la Planta Actual", "Error", mensajes::Icono::Error);
    NombrePlantaActual.clear();
    return;
  }
  // The refusals, the spaces with their walls and windows, the outlines no one else uses,
  // the floor's lines and polylines, and the floor list.
  if (!EliminaPlanta(planta, NombrePlantaActual)) return;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  NombreEspacioActual.clear();
  VentanaVisualizacion->GetRenderer()->ResetCameraClippingRange();
  RenderizaVista3D();
}

#include "app/ui/FabricaResultadosQt.h"

#include <QMdiSubWindow>

#include "results/ui/VistaResultadosTarvo.h"

namespace {

// The view as the main program reaches it; the tree's selection goes to the view.
class AccesoVista : public AccesoVistaResultadosTarvo {
 public:
  AccesoVista(ResultadosTarvo& resultados, QTreeWidget* arbol, QMdiArea* area)
      : vista_(&resultados, arbol), arbol_(arbol), area_(area) {
    // The building form is a maximised child of the main window, closable and shown
    // again by the next selection of the tree's root.
    if (area)
      vista_.muestraFormulario = [this](QWidget* formulario) {
        if (!area_) return formulario->showMaximized();
        if (!marco_) {
          marco_ = area_->addSubWindow(formulario);
          marco_->setAttribute(Qt::WA_DeleteOnClose, false);
          marco_->setObjectName("marcoResultadosEdificio");
        }
        formulario->show();
        marco_->showMaximized();
        area_->setActiveSubWindow(marco_);
      };
    conexion_ = QObject::connect(arbol, &QTreeWidget::currentItemChanged,
                                 [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) {
                                   if (!rellenando_) vista_.MuestraSeleccion(nodo);
                                 });
  }
  ~AccesoVista() override {
    QObject::disconnect(conexion_);
    // The view owns its form: the frame lets it go before it goes itself.
    if (marco_) {
      if (QWidget* formulario = marco_->widget()) {
        formulario->hide();
        marco_->setWidget(nullptr);
        formulario->setParent(nullptr);
      }
      delete marco_.data();
    }
  }

  bool LeeCumplimiento(const std::string& proyecto, std::vector<std::string>& lista1,
                       std::vector<std::string>& lista2, bool avisa) override {
    return vista_.LeeCumplimiento(proyecto, lista1, lista2, avisa);
  }
  void RellenaTablaEspacios(const std::vector<std::string>& l1, const std::vector<std::string>& l2) override {
    vista_.RellenaTablaEspacios(l1, l2);
  }
  void RellenaTablaEspaciosB(const std::vector<std::string>& l1, const std::vector<std::string>& l2) override {
    vista_.RellenaTablaEspaciosB(l1, l2);
  }
  void OcultaGraficos() override { vista_.OcultaGraficos(); }
  void OcultaGraficosEspacio() override { vista_.OcultaGraficosEspacio(); }
  void PonVeredicto(registromotor::Veredicto v) override { vista_.PonVeredicto(v); }
  void RellenaArbol() override {
    // The fill selects the root and shows the building once.
    rellenando_ = true;
    vista_.RellenaArbol();
    rellenando_ = false;
  }
  void MuestraSeleccion() override { vista_.MuestraSeleccion(arbol_ ? arbol_->currentItem() : nullptr); }
  void MarcaSinCalcular() override { vista_.MarcaSinCalcular(); }

 private:
  VistaResultadosTarvo vista_;
  QPointer<QTreeWidget> arbol_;
  QPointer<QMdiArea> area_;
  QPointer<QMdiSubWindow> marco_;
  QMetaObject::Connection conexion_;
  bool rellenando_ = false;
};

}  // namespace

std::unique_ptr<AccesoVistaResultadosTarvo> FabricaResultadosQt::CreaVistaResultadosTarvo(ResultadosTarvo& resultados) {
  if (!arbol_) return nullptr;
  return std::make_unique<AccesoVista>(resultados, arbol_.data(), area_.data());
}

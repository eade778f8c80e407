#include "app/proveedores/DocumentoListadoPrograma.h"

#include "app/VentanaPrograma.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/InformeSistemasTarvo.h"

namespace {

class DocumentoListadoPrograma : public DocumentoListadoSistemas {
 public:
  explicit DocumentoListadoPrograma(VentanaPrograma* ventana) : ventana_(ventana), informe_(documento_) {}
  bool Abre(const std::string& nombre) override { return documento_.Abre(nombre); }
  InformeSistemas& Informe() override { return informe_; }
  // The file is written here: a failure is told as the document tells a file it cannot
  // create.
  bool Cierra() override {
    if (documento_.Cierra()) return true;
    mensajes::muestra("No se puede crear la documentación. Puede ser que el fichero ya este abierto\n",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }
  // Without a window nothing is opened on a desktop.
  void AbreEnEscritorio(const std::string& nombre) override {
    if (ventana_) ventana_->AbreFichero(Directorios::DameInstancia()->DameRutaDocumentos(nombre + ".pdf"));
  }

 private:
  VentanaPrograma* ventana_;
  DocumentoPDFTarvo documento_;
  InformeSistemasTarvo informe_;
};

}  // namespace

vistaGeneral::CreaDocumentoListado CreaDocumentoListadoPrograma(VentanaPrograma* ventana) {
  return [ventana] { return std::make_unique<DocumentoListadoPrograma>(ventana); };
}

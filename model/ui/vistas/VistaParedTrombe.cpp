/*
 * Moves four properties of a wall between the model and its form: construction, glazing, vent
 * arrangement and air flow. Mostrar fills the form through CargaDatos and then runs it, Configura
 * follows the vent selector with a picture, and Aceptar writes the texts back. AModelo and
 * DeModelo stand between form text and model text in both directions, so the property keys and the
 * arrangement names are compared in the model's own form.
 */
#include "model/ui/vistas/VistaParedTrombe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Directorios.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "model/Muro.h"
#include "model/ui/vistas/TforVentanaParedTrombe.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/CerramientosDelMuro.h"

VistaParedTrombe::VistaParedTrombe(Muro* muro, QWidget* propietario)
    : muro_(muro), cerramientos_(bdCerramientos::DameLista(3)) {
  // The mark is this object's address as a number, so it identifies the controller only while the
  // controller lives.
  muro_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  formulario_ = std::make_unique<TforVentanaParedTrombe>(propietario, this);
}

VistaParedTrombe::~VistaParedTrombe() = default;

std::string VistaParedTrombe::ImagenTipo(const std::string& t) {
  if (t == "DENTRO-DENTRO") return "den-den.jpg";
  if (t == "DENTRO-FUERA") return "den-fue.jpg";
  if (t == "FUERA-DENTRO") return "fue-den.jpg";
  if (t == "FUERA-FUERA") return "fue-fue.jpg";
  return {};
}

void VistaParedTrombe::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

void VistaParedTrombe::CargaDatos() {
  auto& f = *formulario_;
  // Filling the vent selector must not load its picture: the form's own stays until the
  // user changes the arrangement.
  const bool bloqueado = f.cbTipo->blockSignals(true);
  // The wall colours only its construction; the later controls keep that colour.
  int color = estadovalor::kPorDefecto;
  // Captures color by reference, so the calls below depend on their order, construction first.
  auto selector = [&](QComboBox* c, const std::vector<std::string>& elementos, const char* clave) {
    std::string valor;
    muro_->DamePropiedad(clave, valor);
    muro_->DameColor(clave, color);
    vistas::LlenaSelector(c, elementos, valor, color);
  };
  selector(f.cbCerramiento, cerramientosdelmuro::Nombres(cerramientos_, *muro_), "Construcción");
  selector(f.cbAcristalamiento, vistas::NombresDe(bdAcristalamientos::DameLista(3)), "Acristalamiento");
  selector(f.cbTipo, {"DENTRO-DENTRO", "DENTRO-FUERA", "FUERA-DENTRO", "FUERA-FUERA"}, "Tipo trombe");
  // Puts back the earlier blocking state instead of forcing it off, so a caller that had already
  // blocked the signals keeps them blocked.
  f.cbTipo->blockSignals(bloqueado);
  std::string caudal;
  muro_->DamePropiedad("Caudal aire", caudal);
  muro_->DameColor("Caudal aire", color);
  f.edCaudalAire->setText(vistas::DeModelo(caudal));
  vistas::PonColorTexto(f.edCaudalAire, color);
}

void VistaParedTrombe::Configura() {
  const std::string fichero = ImagenTipo(vistas::AModelo(formulario_->cbTipo->currentText()));
  // A missing picture file leaves the picture shown as it is.
  if (!fichero.empty()) vistas::CargaImagen(formulario_->imgTipo, Directorios::DameInstancia()->DameRutaLibreria(fichero));
}

bool VistaParedTrombe::Aceptar() {
  auto& f = *formulario_;
  // Cleared before the writes, so the result tells of this acceptance and not of an earlier one.
  muro_->conErrores = false;
  const std::string construccion = vistas::AModelo(f.cbCerramiento->currentText());
  muro_->PonPropiedad("Construcción", construccion);
  muro_->PonPropiedad("Acristalamiento", vistas::AModelo(f.cbAcristalamiento->currentText()));
  muro_->PonPropiedad("Tipo trombe", vistas::AModelo(f.cbTipo->currentText()));
  muro_->PonPropiedad("Caudal aire", vistas::AModelo(f.edCaudalAire->text()));
  // Only a construction found in the list is marked as used; without a list, or with an unknown
  // name, this step is skipped.
  if (cerramientos_)
    if (ObjetoBase* c = cerramientos_->BuscaPorNombre(construccion)) c->PonPropiedad("Utilizado", true);
  return muro_->conErrores;
}

/*
 * Fills the form from the wall's properties, runs it modally and writes the accepted choices back.
 * CargaDatos first lets Configura lay out the form for the edition and then fills both lists;
 * Aceptar clears the wall's conErrores, writes the values and returns that flag. With additional
 * capacities the ventilation tab is also loaded and saved through ventilacionmuro; otherwise its
 * tab control is hidden. The wall is held by raw pointer and must outlive the controller.
 */
#include "editors/ui/VistaParedInterior.h"

#include <QComboBox>
#include <QTabWidget>

#include "core/Version.h"
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/TforVentanaParedInterior.h"
#include "editors/ui/VentilacionMuro.h"
#include "library/bdCerramientos.h"
#include "model/ParedInterior.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/CerramientosDelMuro.h"

namespace {

bool EsEdicionCapacidades() {
  return Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales;
}

std::string Texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

// The match is exact. A value that is not among the items makes findText return -1, which leaves
// the list without a choice; Aceptar relies on that to tell "nothing chosen" from a real
// selection.
void Llena(QComboBox* selector, const std::vector<std::string>& elementos, const std::string& valor, int estado) {
  selector->clear();
  for (const std::string& e : elementos) selector->addItem(vistas::DeModelo(e));
  selector->setCurrentIndex(selector->findText(vistas::DeModelo(valor), Qt::MatchExactly));
  vistas::PonColorTexto(selector, estado);
}

}  // namespace

VistaParedInterior::VistaParedInterior(ParedInterior* pared_, QWidget* propietario) : pared(pared_) {
  pared->PonMarca(reinterpret_cast<std::intptr_t>(this));
  cerramientos = bdCerramientos::DameLista(3);
  formulario = std::make_unique<TforVentanaParedInterior>(propietario, this);
}

// Defined here, where TforVentanaParedInterior is complete: the header only declares it, and
// unique_ptr needs the full type to delete the form.
VistaParedInterior::~VistaParedInterior() = default;

void VistaParedInterior::Mostrar() {
  CargaDatos();
  formulario->exec();
}

void VistaParedInterior::Configura() {
  auto& f = *formulario;
  if (EsEdicionCapacidades()) {
    f.pcCapacidad->show();
    f.cbCerramiento->setEnabled(false);
    f.cbTipoParamento->setEnabled(false);
    // Hiding a tab does not remove it, so the indices of the others stay valid.
    f.pcCapacidad->setTabVisible(f.pcCapacidad->indexOf(f.tsCapacidad), false);
    f.pcCapacidad->setCurrentWidget(f.tsVentilacion);
  } else {
    f.pcCapacidad->hide();
  }
}

void VistaParedInterior::CargaDatos() {
  Configura();
  auto& f = *formulario;
  int estado = estadovalor::kPorDefecto;
  pared->DameColor("Construcción", estado);
  Llena(f.cbCerramiento, cerramientosdelmuro::Nombres(cerramientos, *pared), Texto(pared, "Construcción"), estado);
  // Reset so that the construction's state cannot carry over to the face type if DameColor leaves
  // the variable as it is.
  estado = estadovalor::kPorDefecto;
  pared->DameColor("TipoParamento", estado);
  Llena(f.cbTipoParamento, {"ADIABATICO", "ESTANDAR"}, Texto(pared, "TipoParamento"), estado);
  if (EsEdicionCapacidades()) CargaVentilacion();
}

// The flag is cleared first, so a rejection from an earlier attempt does not count against this
// one.
bool VistaParedInterior::Aceptar() {
  auto& f = *formulario;
  pared->conErrores = false;
  // A list left without a choice (the stored value is not among its items) keeps the
  // wall's value; a value equal to the stored one is not written again.
  const std::string construccion = vistas::AModelo(f.cbCerramiento->currentText());
  if (f.cbCerramiento->currentIndex() >= 0) {
    if (construccion != Texto(pared, "Construcción")) pared->PonPropiedad("Construcción", construccion);
    // The chosen construction is marked as used even when the wall already had it. A missing
    // library or an unknown name just skips the mark.
    if (cerramientos)
      if (ObjetoBase* c = cerramientos->BuscaPorNombre(construccion)) c->PonPropiedad("Utilizado", true);
  }
  const std::string tipo = vistas::AModelo(f.cbTipoParamento->currentText());
  if (f.cbTipoParamento->currentIndex() >= 0 && tipo != Texto(pared, "TipoParamento"))
    pared->PonPropiedad("TipoParamento", tipo);
  // Set on every acceptance, whether or not a list changed.
  pared->PonPropiedad("Modificado", true);
  if (EsEdicionCapacidades()) GuardaVentilacion();
  return pared->conErrores;
}

void VistaParedInterior::GuardaVentilacion() { ventilacionmuro::Guarda(*pared, *formulario->tsVentilacion); }

void VistaParedInterior::CargaVentilacion() { ventilacionmuro::Carga(*pared, *formulario->tsVentilacion); }

void VistaParedInterior::HabilitaVentilacion(const std::string& clave, bool habilitado) {
  ventilacionmuro::Habilita(*formulario->tsVentilacion, clave, habilitado);
}

/*
 * Carries a floor's data between the model and its dialog. The caller fills the previous-floor
 * list with LlenaPlantasAnteriores before Mostrar, because CargaDatos copies those items into the
 * model-floor list. Aceptar writes the fields to the floor, then condenses the model floor and the
 * two check boxes into one number for "AceptarCosas". It returns true when the input is refused.
 * Floor and singletons are raw pointers; just the form is owned.
 */
#include "editors/ui/VistaPlanta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/ui/TforVentanaPlanta.h"
#include "model/Planta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"

namespace {

// Serves both as list text and as the model value it is compared with in Aceptar.
constexpr const char* kNinguna = "Ninguna";

void muestra(ObjetoBase* objeto, const char* propiedad, QLineEdit* campo) {
  std::string texto;
  objeto->DamePropiedad(propiedad, texto);
  campo->setText(vistas::DeModelo(texto));
  int estado = estadovalor::kPorDefecto;
  objeto->DameColor(propiedad, estado);
  vistas::PonColorTexto(campo, estado);
}

QStringList elementos(const QComboBox* selector) {
  QStringList lista;
  for (int i = 0; i < selector->count(); ++i) lista << selector->itemText(i);
  return lista;
}

}  // namespace

VistaPlanta::VistaPlanta(Planta* planta, QWidget* propietario)
    : planta_(planta), error_(Error::DameInstancia()) {
  planta_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  directorios_ = Directorios::DameInstancia();
  idioma_ = Idioma::DameInstancia();
  version_ = Version::DameInstancia();
  // The form is built last: it receives this controller, whose other pointers are set by then.
  formulario_ = std::make_unique<TforVentanaPlanta>(propietario, this);
}

VistaPlanta::~VistaPlanta() = default;

void VistaPlanta::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

void VistaPlanta::LlenaPlantasAnteriores(const std::vector<std::string>& nombres, const std::string&) {
  QComboBox* c = formulario_->cbPlantaAnterior;
  c->clear();
  for (const std::string& n : nombres) c->addItem(vistas::DeModelo(n));
  // The search runs before the fixed item is appended. With the names "A" and "B" it gives -1 and
  // nothing is selected until SeleccionaPlantaAnterior is called. With no names at all Qt selects
  // the item added next, since it is the first in an empty list.
  c->setCurrentIndex(c->findText(kNinguna, Qt::MatchExactly));
  c->addItem(kNinguna);
}

void VistaPlanta::PonReferencia(const std::vector<std::string>* cotas) { formulario_->referencia = cotas; }

// A name that is not in the list clears the selection.
void VistaPlanta::SeleccionaPlantaAnterior(const std::string& nombre) {
  QComboBox* c = formulario_->cbPlantaAnterior;
  c->setCurrentIndex(c->findText(vistas::DeModelo(nombre), Qt::MatchExactly));
}

void VistaPlanta::CargaDatos() {
  auto& f = *formulario_;
  muestra(planta_, "Nombre", f.edtNombre);
  // The height comes from the project defaults, not from the floor, and is shown with two
  // decimals.
  f.edtAltura->setText(QString::fromStdString(
      ConfiguracionRegional::RealATextoFijo(static_cast<double>(Defectos::DameInstancia()->GAlturaEspacios), 2)));
  muestra(planta_, "Z", f.edtCota);
  muestra(planta_, "Multiplicador", f.edMultiplicador);
  // Reset on each load, so a cancel from an earlier showing is forgotten.
  cancelado_ = false;
  f.cbPlanta->clear();
  // Copies the items as they are now; later changes to the previous-floor list do not reach this
  // one.
  f.cbPlanta->addItems(elementos(f.cbPlantaAnterior));
  f.cbPlanta->setCurrentIndex(f.cbPlanta->findText(kNinguna, Qt::MatchExactly));
  Configura();
}

void VistaPlanta::Configura() {
  auto& f = *formulario_;
  if (idioma_->DameIdioma() == Idioma::Regional) {
    f.setWindowTitle(QString::fromUtf8("Propiedades del piso"));
    f.lbPropiedades->setText(QString::fromUtf8("Propiedades del piso"));
    f.lbPlantaAnterior->setText(QString::fromUtf8("Piso anterior"));
    f.lbIgualPlanta->setText(QString::fromUtf8("Igual a piso"));
    f.cbEspIgualPlanta->setText(QString::fromUtf8("Crear espacio igual a piso"));
    // Hidden but still loaded and saved: Aceptar writes back the multiplier that CargaDatos put
    // here.
    f.edMultiplicador->hide();
    f.lbMultiplicador->hide();
  }
  if (Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales) f.btnAceptar->hide();
}

// The fields are written before the model floor is checked, so they are already in the floor when
// the message below appears.
bool VistaPlanta::Aceptar() {
  auto& f = *formulario_;
  planta_->conErrores = false;
  planta_->PonPropiedad("Nombre", vistas::AModelo(f.edtNombre->text()));
  planta_->PonPropiedad("Z", vistas::AModelo(f.edtCota->text()));
  // The field shows the spaces height; the floor's setter gives both heights its value.
  planta_->PonPropiedad("AlturaPlanta", vistas::AModelo(f.edtAltura->text()));
  planta_->PonPropiedad("Multiplicador", vistas::AModelo(f.edMultiplicador->text()));
  planta_->PonPropiedad("PlantaAnterior", vistas::AModelo(f.cbPlantaAnterior->currentText()));

  const std::string modelo = vistas::AModelo(f.cbPlanta->currentText());
  const bool ninguna = modelo == kNinguna;
  if (ninguna && f.cbEspacio->isChecked()) {
    // Without a model floor there are no spaces to take: the user chooses one first.
    const unsigned char idioma = idioma_->DameIdioma();
    const char* texto = idioma == Idioma::Regional ? "Debe seleccionar el piso modelo."
                        : idioma == Idioma::Ingles ? "You must select the floor the new one is equal to."
                                                   : "Debe seleccionar la planta a la que es igual la que vamos a crear";
    mensajes::muestra(texto, "Error");
    // Returned directly, without setting conErrores: the refusal concerns the dialog's choices,
    // not a value of the floor.
    return true;
  }
  // Without a model floor the result is 0, or 4 with cbEspIgualPlanta checked. With one it is 1,
  // or 3 with that box checked, and cbEspacio overrides both with 2: when both boxes are checked,
  // 3 is set first and then replaced by 2.
  int modo = 0;
  if (!ninguna) {
    planta_->plantaIgual = modelo;
    modo = f.cbEspIgualPlanta->isChecked() ? 3 : 1;
    if (f.cbEspacio->isChecked()) modo = 2;
  } else {
    modo = f.cbEspIgualPlanta->isChecked() ? 4 : 0;
  }
  // Written last, when plantaIgual already holds the model floor's name.
  planta_->PonPropiedad("AceptarCosas", modo);
  return planta_->conErrores;
}

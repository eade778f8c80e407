/*
 * Shows a floor's properties in a dialog and writes the level, height and multiplier back. Mostrar
 * loads the values and runs the dialog; loading ends in Configura, which adapts the form to the
 * language and edition. Aceptar stores the fields that differ from the floor's values, then
 * redraws the floor. The form is built last in the constructor, once the view's other members are
 * set.
 */
#include "editors/ui/VistaEditarPlanta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/ui/TforVentanaEditarPlanta.h"
#include "model/Planta.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/UtilVistas.h"

VistaEditarPlanta::VistaEditarPlanta(Planta* planta, QWidget* propietario)
    : planta_(planta), error_(Error::DameInstancia()) {
  planta_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  directorios_ = Directorios::DameInstancia();
  idioma_ = Idioma::DameInstancia();
  version_ = Version::DameInstancia();
  formulario_ = std::make_unique<TforVentanaEditarPlanta>(propietario, this);
}

VistaEditarPlanta::~VistaEditarPlanta() = default;

void VistaEditarPlanta::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

void VistaEditarPlanta::CargaDatos() {
  auto& f = *formulario_;
  const std::pair<const char*, QLineEdit*> campos[] = {
      {"Nombre", f.edtNombre}, {"PlantaAnterior", f.edtPlantaAnterior}, {"AlturaEspacios", f.edtAltura},
      {"Z", f.edtCota},        {"X", f.edX},                            {"Y", f.edY},
      {"Azimuth", f.edAzimuth}, {"Multiplicador", f.edMultiplicador}};
  // The state starts again at the default for each property, so one field's colour cannot carry
  // over to the next.
  for (const auto& [propiedad, campo] : campos) {
    std::string texto;
    planta_->DamePropiedad(propiedad, texto);
    campo->setText(vistas::DeModelo(texto));
    int estado = estadovalor::kPorDefecto;
    planta_->DameColor(propiedad, estado);
    vistas::PonColorTexto(campo, estado);
  }

  std::string poligono;
  planta_->DamePropiedad("Poligono", poligono);
  int estado = estadovalor::kPorDefecto;
  planta_->DameColor("Poligono", estado);
  const std::vector<std::string> nombres = vistas::NombresDe(bdPoligonos::DameLista(3));
  f.cbPoligono->clear();
  for (const std::string& n : nombres) f.cbPoligono->addItem(vistas::DeModelo(n));
  // A polygon name that is not in the list gives -1 and leaves the selector without a choice.
  f.cbPoligono->setCurrentIndex(f.cbPoligono->findText(vistas::DeModelo(poligono), Qt::MatchExactly));
  vistas::PonColorTexto(f.cbPoligono, estado);
  Configura();
}

// Texts are set and controls are hidden or disabled, but nothing is shown or enabled again, so
// repeated calls give the same form.
void VistaEditarPlanta::Configura() {
  auto& f = *formulario_;
  if (idioma_->DameIdioma() == Idioma::Regional) {
    f.setWindowTitle(QString::fromUtf8("Propiedades del piso"));
    f.lbPropiedades->setText(QString::fromUtf8("Propiedades del piso"));
    f.lbPlantaAnterior->setText(QString::fromUtf8("Piso anterior"));
    f.edMultiplicador->hide();
    f.lbMultiplicador->hide();
  }
  // In this edition the dialog is for looking only: without the accept button the form offers no
  // way to store a change.
  if (Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales) {
    f.edMultiplicador->setEnabled(false);
    f.btnAceptar->hide();
  }
}

bool VistaEditarPlanta::Aceptar() {
  auto& f = *formulario_;
  planta_->conErrores = false;
  // A field that shows the floor's value as the floor gives it is not written: that text
  // may be the value rounded.
  const std::pair<const char*, QLineEdit*> campos[] = {
      {"Z", f.edtCota}, {"AlturaEspacios", f.edtAltura}, {"Multiplicador", f.edMultiplicador}};
  for (const auto& [propiedad, campo] : campos) {
    const std::string texto = vistas::AModelo(campo->text());
    std::string actual;
    // The floor is asked again rather than compared with what was loaded, so each test uses its
    // present value, even after an earlier write in this loop. A height given as "3.00" and left
    // alone is equal and is skipped; "3.50" is written.
    planta_->DamePropiedad(propiedad, actual);
    if (texto != actual) planta_->PonPropiedad(propiedad, texto);
  }
  // The spaces keep their own heights: this dialog does not change the spaces height.
  planta_->Dibuja3DConEspacios();
  // The flag is read after the redraw, so an error marked on the floor while drawing counts as
  // well. True means that something was refused.
  return planta_->conErrores;
}

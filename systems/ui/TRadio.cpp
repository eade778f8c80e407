/*
 * Calls ActualizaFormulario on a click; setChecked alone does not trigger it.
 */
#include "systems/ui/TRadio.h"

#include "systems/ui/FormularioActualizable.h"

TRadio::TRadio(QWidget* propietario) : QRadioButton(propietario) {
  connect(this, &QAbstractButton::clicked, this, [this] { ActualizaFormulario(this); });
}

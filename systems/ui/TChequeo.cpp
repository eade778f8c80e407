/*
 * Passes each click on the check box to ActualizaFormulario, with itself.
 */
#include "systems/ui/TChequeo.h"

#include "systems/ui/FormularioActualizable.h"

TChequeo::TChequeo(QWidget* propietario) : QCheckBox(propietario) {
  connect(this, &QAbstractButton::clicked, this, [this] { ActualizaFormulario(this); });
}

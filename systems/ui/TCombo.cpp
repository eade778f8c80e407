/*
 * A user's choice reaches ActualizaFormulario; setCurrentIndex from code emits no activated.
 */
#include "systems/ui/TCombo.h"

#include "systems/ui/FormularioActualizable.h"

TCombo::TCombo(QWidget* propietario) : QComboBox(propietario) {
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { ActualizaFormulario(this); });
}

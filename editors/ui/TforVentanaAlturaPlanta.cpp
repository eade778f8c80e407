/*
 * Edits the height of a floor and of its spaces as text with two decimals, and writes them into
 * the floor on acceptance. The constructor shows both values; btnAceptarClick first validates both
 * fields, then writes the ones whose text differs from what was shown, and reads the floor's
 * conErrores flag to learn whether the setters took them. The dialog closes, and the project is
 * marked as changed, when that flag stays clear.
 */
#include "editors/ui/TforVentanaAlturaPlanta.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "model/Planta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"

namespace {

QString dosDecimales(float valor) {
  return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(static_cast<double>(valor), 2));
}

float real(Planta* planta, const char* propiedad) {
  // The starting zero is what the caller gets if the floor does not fill in the property.
  float v = 0.0f;
  planta->DamePropiedad(propiedad, v);
  return v;
}

// The field's text with the regional separator, or false (the field back at the floor's
// value and the user told) when it is no number.
bool numero(QLineEdit* campo, Planta* planta, const char* propiedad, std::string& texto) {
  texto = vistas::AModelo(campo->text());
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double v = 0.0;
  if (ConfiguracionRegional::TextoAReal(texto, v)) return true;
  mensajes::muestra(campo->text().toStdString() + " no es un flotante", "Error");
  campo->setText(dosDecimales(real(planta, propiedad)));
  return false;
}

}  // namespace

TforVentanaAlturaPlanta::TforVentanaAlturaPlanta(QWidget* propietario, Planta* planta)
    : QDialog(propietario), planta_(planta) {
  setObjectName("forVentanaAlturaPlanta");
  setWindowTitle(QString::fromUtf8("Altura de la Planta"));
  setModal(true);
  auto* g = new QGridLayout(this);
  Label1 = new QLabel(QString::fromUtf8("Altura de la Planta:"), this);
  edtAPlanta = new QLineEdit(this);
  edtAPlanta->setObjectName("edtAPlanta");
  Label2 = new QLabel(QStringLiteral("m"), this);
  Label3 = new QLabel(QString::fromUtf8("Altura de los Espacios:"), this);
  edtAEspacio = new QLineEdit(this);
  edtAEspacio->setObjectName("edtAEspacio");
  Label4 = new QLabel(QStringLiteral("m"), this);
  btnAceptar = new QPushButton(QString::fromUtf8("Aceptar"), this);
  btnAceptar->setObjectName("btnAceptar");
  g->addWidget(Label1, 0, 0);
  g->addWidget(edtAPlanta, 0, 1);
  g->addWidget(Label2, 0, 2);
  g->addWidget(Label3, 1, 0);
  g->addWidget(edtAEspacio, 1, 1);
  g->addWidget(Label4, 1, 2);
  g->addWidget(btnAceptar, 2, 1);
  setTabOrder(edtAPlanta, btnAceptar);
  // Tab goes from the floor height to the accept button, and from there to the spaces height.
  setTabOrder(btnAceptar, edtAEspacio);
  resize(307, 213);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });

  edtAPlanta->setText(dosDecimales(real(planta_, "AlturaPlanta")));
  edtAEspacio->setText(dosDecimales(real(planta_, "AlturaEspacios")));
}

void TforVentanaAlturaPlanta::btnAceptarClick() {
  std::string planta, espacios;
  // Both fields are checked before leaving, so two wrong entries are reported and restored in one
  // press.
  const bool bienPlanta = numero(edtAPlanta, planta_, "AlturaPlanta", planta);
  const bool bienEspacios = numero(edtAEspacio, planta_, "AlturaEspacios", espacios);
  if (!bienPlanta || !bienEspacios) return;

  // A field left as shown is not written, since its text is the value rounded; the
  // spaces height still ends as shown when only the floor height changed.
  const float espaciosAntes = planta_->alturaEspacios;
  // The state is kept together with the height, since both are put back below.
  const int estadoEspaciosAntes = planta_->estadoAlturaEspacios;
  // A floor at 3.004 is shown as 3.00; if the text is still that, nothing is written and the 3.004
  // is kept.
  const std::string mostradoPlanta = vistas::AModelo(dosDecimales(real(planta_, "AlturaPlanta")));
  const std::string mostradoEspacios = vistas::AModelo(dosDecimales(espaciosAntes));
  // Cleared before the setters run: a flag left from an earlier attempt would keep the dialog
  // open.
  planta_->conErrores = false;
  if (planta != mostradoPlanta) planta_->PonPropiedad("AlturaPlanta", planta);
  if (espacios != mostradoEspacios) {
    planta_->PonPropiedad("AlturaEspacios", espacios);
  } else {
    // Put back after the floor height has been written, so that whatever that setter does to the
    // spaces height does not last.
    planta_->alturaEspacios = espaciosAntes;
    planta_->estadoAlturaEspacios = estadoEspaciosAntes;
  }
  if (planta_->conErrores) {
    // The setter said why; the fields show what the floor now holds.
    edtAPlanta->setText(dosDecimales(real(planta_, "AlturaPlanta")));
    edtAEspacio->setText(dosDecimales(real(planta_, "AlturaEspacios")));
    return;
  }
  accept();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

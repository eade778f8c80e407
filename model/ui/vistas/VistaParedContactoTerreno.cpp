/*
 * Runs the dialog of one wall: it shows the wall's construction, type and depth, and on acceptance
 * writes the construction back. Mostrar fills the form and then blocks in it. CargaDatos reads the
 * wall and lets Configura decide which pages and selectors are available. The wall is borrowed,
 * while the form belongs to this object.
 */
#include "model/ui/vistas/VistaParedContactoTerreno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "library/bdCerramientos.h"
#include "model/Muro.h"
#include "model/ui/vistas/TforVentanaParedContactoTerreno.h"
#include "model/ui/vistas/UtilVistas.h"
#include "model/CerramientosDelMuro.h"

VistaParedContactoTerreno::VistaParedContactoTerreno(Muro* muro, QWidget* propietario)
    : muro_(muro),
      cerramientos_(bdCerramientos::DameLista(3)),
      directorios_(Directorios::DameInstancia()),
      idioma_(Idioma::DameInstancia()) {
  muro_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  formulario_ = std::make_unique<TforVentanaParedContactoTerreno>(propietario, this);
}

VistaParedContactoTerreno::~VistaParedContactoTerreno() = default;

void VistaParedContactoTerreno::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

void VistaParedContactoTerreno::CargaDatos() {
  Configura();
  auto& f = *formulario_;
  std::string construccion;
  muro_->DamePropiedad("Construcción", construccion);
  int color = estadovalor::kPorDefecto;
  muro_->DameColor("Construcción", color);
  // A construction absent from the list is still shown, as LlenaSelector adds it as an extra item.
  vistas::LlenaSelector(f.cbCerramiento, cerramientosdelmuro::Nombres(cerramientos_, *muro_), construccion, color);

  // A key the wall gives no colour for keeps the construction's.
  std::string tipo;
  muro_->DamePropiedad("TipoParamento", tipo);
  muro_->DameColor("TipoParamento", color);
  vistas::LlenaSelector(f.cbTipoParamento, {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, tipo, color);

  // Starts at zero, so a read that writes nothing shows a zero depth.
  float profundidad = 0.0f;
  muro_->DamePropiedad("Profundidad", profundidad);
  f.edProfundidad->setText(
      QString::fromStdString(ConfiguracionRegional::RealATextoFijo(static_cast<double>(profundidad), 2)));

  // Language 2 keeps the form's own picture; so does a missing file.
  const unsigned char idioma = idioma_->DameIdioma();
  if (idioma == Idioma::Espanol)
    vistas::CargaImagen(f.imgTipo, directorios_->DameRutaLibreria("solEnt1.jpg"));
  else if (idioma == Idioma::Ingles)
    vistas::CargaImagen(f.imgTipo, directorios_->DameRutaLibreria("solEntIngles.jpg"));
}

void VistaParedContactoTerreno::Configura() {
  auto& f = *formulario_;
  // The page is hidden and not removed, and is located by its widget, so the code depends on no
  // fixed tab position.
  f.pcCapacidad->setTabVisible(f.pcCapacidad->indexOf(f.tsCapacidad), false);
  if (Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales) {
    // In this version the second page and the whole tab control are hidden as well, and neither
    // selector can be changed.
    f.pcCapacidad->setTabVisible(f.pcCapacidad->indexOf(f.tsDimension), false);
    f.pcCapacidad->hide();
    f.cbCerramiento->setEnabled(false);
    f.cbTipoParamento->setEnabled(false);
  }
}

bool VistaParedContactoTerreno::Aceptar() {
  // Reset before writing, so the result reflects only this acceptance; true means an error was
  // recorded.
  muro_->conErrores = false;
  const std::string construccion = vistas::AModelo(formulario_->cbCerramiento->currentText());
  muro_->PonPropiedad("Construcción", construccion);
  // Marks the chosen construction as used in the library. Without a list, or with a name it does
  // not hold, the wall still keeps the name.
  if (cerramientos_)
    if (ObjetoBase* c = cerramientos_->BuscaPorNombre(construccion)) c->PonPropiedad("Utilizado", true);
  return muro_->conErrores;
}

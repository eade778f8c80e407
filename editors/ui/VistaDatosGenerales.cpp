/*
 * Runs the general-data dialog over values held in three places: the building, the general data
 * object and the form. The constructor copies the building's values with their states into the
 * object, CargaDatos shows the object in the form, and Aceptar writes the form back. The form is
 * built last in the constructor, when the data and the list of localities are ready. The source of
 * the common locality belongs to no single dialog: one static function serves them all.
 */
#include "editors/ui/VistaDatosGenerales.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "editors/ui/TforVentanaDatosGenerales.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/ui/vistas/UtilVistas.h"
#include "site/Ciudad.h"

namespace {

// A function-local static is built on first use, so the source can be installed before any dialog
// exists. Until then it is an empty function, which callers must test for.
VistaDatosGenerales::FuenteLocalidad& fuenteLocalidad() {
  static VistaDatosGenerales::FuenteLocalidad f;
  return f;
}

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

int estado(ObjetoBase* o, const char* propiedad) {
  int e = estadovalor::kPorDefecto;
  o->DameColor(propiedad, e);
  return e;
}

// Text that does not parse as a number is shown as zero with the requested decimals.
QString conDecimales(const std::string& valor, int decimales) {
  double v = 0.0;
  if (!ConfiguracionRegional::TextoAReal(valor, v)) v = 0.0;
  return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(v, decimales));
}

// The text is written only when it is not what the object already answers, so a value
// shown rounded and left alone keeps its precision.
void escribe(ObjetoBase* o, const char* propiedad, const std::string& valor) {
  if (valor != texto(o, propiedad)) o->PonPropiedad(propiedad, valor);
}

}  // namespace

void VistaDatosGenerales::PonLocalidadComun(FuenteLocalidad fuente) { fuenteLocalidad() = std::move(fuente); }
const VistaDatosGenerales::FuenteLocalidad& VistaDatosGenerales::DameLocalidadComun() { return fuenteLocalidad(); }

VistaDatosGenerales::VistaDatosGenerales(DatosGenerales* datos, QWidget* propietario) : datos_(datos) {
  datos_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  ciudad_ = Ciudad::DameInstancia();
  ciudad_->LlenaNombres(localidades_);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  // The state is assigned after the value, so the building's state stands whatever state the write
  // itself left.
  auto copia = [&](const char* propiedad) {
    datos_->PonPropiedad(propiedad, texto(edificio, propiedad));
    datos_->AsignaColorPropiedad(propiedad, estado(edificio, propiedad));
  };
  copia("Dia");
  copia("Mes");
  // The date check needs both the day and the month, so it follows their two copies.
  datos_->CalculaDiaAnterior();
  copia("Localidad");
  copia("Building");
  formulario_ = std::make_unique<TforVentanaDatosGenerales>(propietario, this);
}

VistaDatosGenerales::~VistaDatosGenerales() = default;

void VistaDatosGenerales::Mostrar() {
  CargaDatos();
  Configura();
  formulario_->exec();
}

void VistaDatosGenerales::CargaDatos() {
  auto& f = *formulario_;
  f.edNombre->setText(vistas::DeModelo(texto(datos_, "Nombre")));
  vistas::PonColorTexto(f.edNombre, estado(datos_, "Nombre"));

  f.cbLocalidad->clear();
  for (const std::string& n : localidades_) f.cbLocalidad->addItem(vistas::DeModelo(n));
  // A stored locality that is not in the list gives index -1, which leaves the selector without a
  // choice.
  f.cbLocalidad->setCurrentIndex(f.cbLocalidad->findText(vistas::DeModelo(texto(datos_, "Localidad")), Qt::MatchExactly));
  vistas::PonColorTexto(f.cbLocalidad, estado(datos_, "Localidad"));

  f.edAlturaEspacios->setText(conDecimales(texto(datos_, "Altura espacios"), 2));
  vistas::PonColorTexto(f.edAlturaEspacios, estado(datos_, "Altura espacios"));
  f.edBuilding->setText(conDecimales(texto(datos_, "Building"), 2));
  vistas::PonColorTexto(f.edBuilding, estado(datos_, "Building"));
  f.edDia->setText(conDecimales(texto(datos_, "Dia"), 0));
  vistas::PonColorTexto(f.edDia, estado(datos_, "Dia"));

  std::vector<std::string> meses;
  DatosGenerales::LlenaMeses(meses);
  f.cbMes->clear();
  for (const std::string& m : meses) f.cbMes->addItem(vistas::DeModelo(m));
  int mes = 0;
  datos_->DamePropiedad("Mes", mes);
  // Months count from 1 and selector entries from 0, so month 3 selects index 2. A month of 0 or
  // beyond the list selects nothing.
  f.cbMes->setCurrentIndex(mes >= 1 && mes <= f.cbMes->count() ? mes - 1 : -1);
  vistas::PonColorTexto(f.cbMes, estado(datos_, "Mes"));
}

// Returns true when a write was refused. The flag is cleared first so that an error from an
// earlier attempt does not count again.
bool VistaDatosGenerales::Aceptar() {
  auto& f = *formulario_;
  datos_->conErrores = false;
  escribe(datos_, "Nombre", vistas::AModelo(f.edNombre->text()));
  escribe(datos_, "Localidad", vistas::AModelo(f.cbLocalidad->currentText()));
  escribe(datos_, "Altura espacios", vistas::AModelo(f.edAlturaEspacios->text()));
  escribe(datos_, "Building", vistas::AModelo(f.edBuilding->text()));
  const std::string dia = vistas::AModelo(f.edDia->text());
  // Index 2 gives month "3"; a text that is not found gives -1 and therefore "0".
  const std::string mes = std::to_string(f.cbMes->findText(f.cbMes->currentText(), Qt::MatchExactly) + 1);
  const unsigned char idioma = Idioma::DameInstancia()->DameIdioma();
  // This reading is the result for the languages that do not write the date into the general data.
  // The other two read the flag again after the day and month.
  bool rechazado = datos_->conErrores;
  if (idioma == Idioma::Espanol || idioma == Idioma::Ingles) {
    escribe(datos_, "Dia", dia);
    escribe(datos_, "Mes", mes);
    rechazado = datos_->conErrores;
    // The date check marks the data, but a date the user cannot see (the day and month
    // are hidden and come from the building) must not hold the dialog open.
    datos_->CalculaDiaAnterior();
  }
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  // The building gets the date in every language, and the result returned is already settled by
  // then.
  escribe(edificio, "Dia", dia);
  escribe(edificio, "Mes", mes);
  return rechazado;
}

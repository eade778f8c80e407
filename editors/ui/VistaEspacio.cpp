// The space view: loading, configuring and accepting the general-properties and
// lighting pages. The schedule editor and the extractor are in VistaEspacioHorario.cpp.
#include "editors/ui/VistaEspacio.h"

#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValueAxis>
#include <cmath>
#include <initializer_list>

#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"
#include "schedules/HorarioAnual.h"
#include "schedules/bdCondicionOperacion.h"

namespace {

// A null object gives an empty text, which lets the constructor ask for the building type when
// there is no building.
std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

// The caller's default state stands for a null object.
int estado(ObjetoBase* o, const char* propiedad, int porDefecto = estadovalor::kPorDefecto) {
  int e = porDefecto;
  if (o) o->DameColor(propiedad, e);
  return e;
}

void pon(QLineEdit* campo, ObjetoBase* o, const char* propiedad, int porDefecto = estadovalor::kPorDefecto) {
  campo->setText(vistas::DeModelo(texto(o, propiedad)));
  vistas::PonColorTexto(campo, estado(o, propiedad, porDefecto));
}

// A value is written only when it is not what the space already answers, so a value
// shown rounded and left alone keeps its precision.
void escribe(ObjetoBase* o, const char* propiedad, const std::string& valor) {
  if (valor != texto(o, propiedad)) o->PonPropiedad(propiedad, valor);
}

std::string de(const QLineEdit* campo) { return vistas::AModelo(campo->text()); }

// Checks one of the buttons (none for null); buttons of one group otherwise always keep one.
void marca(std::initializer_list<QRadioButton*> botones, QRadioButton* elegido) {
  for (QRadioButton* b : botones) {
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
    // around the change. With a null elegido every button ends unchecked, which is how a space
    // without a stored option is shown.
    b->setAutoExclusive(false);
    b->setChecked(b == elegido);
    b->setAutoExclusive(true);
  }
}

// A value missing from the list gives index -1, so the selector shows no choice rather than a
// wrong one.
void selecciona(QComboBox* c, const std::string& valor) { c->setCurrentIndex(c->findText(vistas::DeModelo(valor))); }

QString tresDecimales(double v) { return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(v, 3)); }

// Hiding a tab keeps the page in the widget, so its fields can still be filled and read while it
// is out of sight.
void muestraPestana(QTabWidget* p, QWidget* pagina, bool visible) { p->setTabVisible(p->indexOf(pagina), visible); }

}  // namespace

VistaEspacio::VistaEspacio() = default;

// The building type comes from the space's own building or, failing that, from the existing
// instance. With neither it stays empty, and an empty type follows the same rules as any type
// other than "Terciario".
VistaEspacio::VistaEspacio(Espacio* espacio) : espacio_(espacio) {
  espacio_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  version_ = Version::DameInstancia();
  idioma_ = Idioma::DameInstancia();
  formulario_ = std::make_unique<TforVentanaEspacio>(nullptr, this);
  tipoEdificio_ = texto(espacio_->DameEdificio() ? static_cast<ObjetoBase*>(espacio_->DameEdificio())
                                                 : Edificio::DameInstanciaExistente(),
                        "Tipo edificio");
}

VistaEspacio::~VistaEspacio() = default;

void VistaEspacio::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

// The types offered depend on the edition, language and building. In edition 0, a building that is
// not "Terciario" gets only "Acondicionado" and "No habitable", unless the language is Regional; a
// "Terciario" one gets all three. The texts are also the stored values, so changing one here
// breaks the match with saved spaces.
std::vector<std::string> VistaEspacio::tiposEspacio() const {
  switch (version_->DameVersion()) {
    case 0: case 4: case 8: case 9: {
      std::vector<std::string> t = {"Acondicionado"};
      if (idioma_->DameIdioma() == Idioma::Regional || tipoEdificio_ == "Terciario") t.push_back("No acondicionado");
      t.push_back("No habitable");
      return t;
    }
    case 1:
      return {"Acondicionado", "No acondicionado", "No habitable"};
    default:
      return {"Acondicionado", "No habitable"};
  }
}

std::vector<std::string> VistaEspacio::condiciones(const std::string& tipo) const {
  ListaCadenas lista;
  switch (version_->DameVersion()) {
    case 0: case 4: case 8: case 9:
      // Conditioned spaces outside a "Terciario" building have one fixed condition and do not
      // consult the catalogue. In such a building "No habitable" still goes to the catalogue.
      if (tipoEdificio_ != "Terciario" && tipo == "Acondicionado") return {"Residencial"};
      bdCondicionOperacion::DameInstancia(0)->DameNombresPorTipo(lista, tipo, true);
      break;
    case 1:
      bdCondicionOperacion::DameInstancia(3)->DameNombresPorTipo(lista, tipo, false);
      break;
    // The remaining editions get an empty list, so the selector can then hold at most the space's
    // stored condition.
    default:
      break;
  }
  return {lista.begin(), lista.end()};
}

// Rebuilds the selector and settles its entry by rank: the entry shown before, if still offered;
// then the space's current condition; then the stored one, added as rejected; then the first
// entry. The type selector must be filled beforehand, because its text decides whether the stored
// condition may be added.
void VistaEspacio::llenaCondiciones(const std::vector<std::string>& lista) {
  QComboBox* c = formulario_->cbSpaceConditions;
  // A condition the user picked survives a rebuild (a hygrometry click) when still offered.
  const QString elegida = c->currentIndex() >= 0 && c->currentIndex() < c->count() ? c->currentText() : QString();
  c->clear();
  for (const std::string& n : lista) c->addItem(vistas::DeModelo(n));
  const std::string actual = texto(espacio_, "CondicionesOperacionales");
  int indice = c->findText(vistas::DeModelo(actual));
  int color = estado(espacio_, "CondicionesOperacionales");
  const std::string tipo = vistas::AModelo(formulario_->CB_TipoEspacio->currentText());
  if (indice < 0 && !condicionGuardada_.empty() && tipo == tipoGuardado_) {
    // Accepting must not swap the space's condition for the list's first entry: the
    // stored one stays, marked as not offered for this type.
    c->addItem(vistas::DeModelo(condicionGuardada_));
    indice = c->count() - 1;
    color = estadovalor::kRechazado;
  }
  // With A and B offered and C stored, C is added at index 2 as rejected. On the next rebuild the
  // earlier choice C is again at index 2, equal to indice, so it keeps the rejected colour. Only
  // an entry different from the space's own takes the typed state.
  if (!elegida.isEmpty() && c->findText(elegida) >= 0 && c->findText(elegida) != indice) {
    indice = c->findText(elegida);
    color = estadovalor::kTecleado;
  }
  // The first entry is the last resort, for instance when the type has changed and the old
  // condition is no longer offered. An empty list keeps -1.
  if (indice < 0 && c->count() > 0) indice = 0;
  c->setCurrentIndex(indice);
  vistas::PonColorTexto(c, color);
}

// The order matters: tipoGuardado_, the type selector and condicionGuardada_ must be set before
// llenaCondiciones, which reads all three. Configura comes last because it decides what to show
// from the type and the radio buttons filled here.
void VistaEspacio::CargaDatos() {
  TforVentanaEspacio& f = *formulario_;
  std::string titulo = Idioma::DameInstancia()->TraduceValores("Espacio");
  f.setWindowTitle(vistas::DeModelo((titulo.empty() ? "Espacio" : titulo) + " - " + espacio_->DameNombre()));
  pon(f.EdNombre, espacio_, "Nombre");
  pon(f.edRepetidor, espacio_, "Repetidor");
  pon(f.E_Altura, espacio_, "Altura");
  f.CB_Poligono->clear();
  // The selector gets a single entry, the space's own polygon, so it shows the value without
  // offering another.
  f.CB_Poligono->addItem(vistas::DeModelo(texto(espacio_, "Poligono")));
  vistas::PonColorTexto(f.CB_Poligono, estado(espacio_, "Poligono"));
  f.CB_Inicio->clear();
  f.CB_Inicio->addItem(vistas::DeModelo(texto(espacio_, "Origen")));
  vistas::PonColorTexto(f.CB_Inicio, estado(espacio_, "Origen", estadovalor::kTecleado));
  pon(f.E_Pesado, espacio_, "PlantaPesada");
  pon(f.edPilares, espacio_, "Pilares", estadovalor::kTecleado);
  pon(f.edX, espacio_, "X", estadovalor::kTecleado);
  pon(f.edY, espacio_, "Y", estadovalor::kTecleado);
  pon(f.edZ, espacio_, "Z", estadovalor::kTecleado);
  pon(f.edAzimuth, espacio_, "Azimuth");

  tipoGuardado_ = texto(espacio_, "TipoEspacio");
  f.CB_TipoEspacio->clear();
  for (const std::string& t : tiposEspacio()) f.CB_TipoEspacio->addItem(vistas::DeModelo(t));
  selecciona(f.CB_TipoEspacio, tipoGuardado_);
  vistas::PonColorTexto(f.CB_TipoEspacio, estado(espacio_, "TipoEspacio", estadovalor::kTecleado));
  // Only a condition of the space's own (read or typed) is kept; one it inherits is not.
  condicionGuardada_ = estado(espacio_, "CondicionesOperacionales") == estadovalor::kPorDefecto
                           ? std::string()
                           : texto(espacio_, "CondicionesOperacionales");
  llenaCondiciones(condiciones(tipoGuardado_));

  // Any other text, an empty one included, is shown as rbPrefijada.
  const std::string radiacion = texto(espacio_, "Radiación");
  if (radiacion == "APPROACHED") f.rbAproximada->setChecked(true);
  else if (radiacion == "CALCULATED") f.rbCalculada->setChecked(true);
  else f.rbPrefijada->setChecked(true);

  int clase = 0;
  espacio_->DamePropiedad("Clase higrometría", clase);
  // A class other than 3, 4 or 5 leaves the three buttons unchecked, and escribeHigrometria reads
  // that as no class chosen.
  marca({f.rbClase3, f.rbClase4, f.rbClase5},
        clase == 3 ? f.rbClase3 : clase == 4 ? f.rbClase4 : clase == 5 ? f.rbClase5 : nullptr);
  pon(f.edRitmo, espacio_, "Ritmo");
  pon(f.edTasa, espacio_, "Tasa");
  pon(f.edHumedad, espacio_, "Humedad");
  pon(f.edPotencia, espacio_, "Potencia iluminación");
  pon(f.edVEEIObj, espacio_, "VEEI Obj");
  pon(f.edVEEIRef, espacio_, "VEEI Ref");
  int opcion = 0;
  espacio_->DamePropiedad("Opción", opcion);
  marca({f.rbClaseHigro, f.rbRitmo, f.rbHumedad},
        opcion == 1 ? f.rbClaseHigro : opcion == 2 ? f.rbRitmo : opcion == 3 ? f.rbHumedad : nullptr);

  ObjetoBase* edificio = espacio_->DameEdificio();
  if (!edificio) edificio = Edificio::DameInstanciaExistente();
  // Outside a "Terciario" building the renewals shown are the building's, with the building's
  // state. Inside one, the space's own value is shown unless its state is the default; then the
  // building's value appears in the default colour.
  if (tipoEdificio_ != "Terciario") {
    pon(f.edRenovaciones, edificio, "Renovaciones");
  } else if (estado(espacio_, "Renovaciones") == estadovalor::kPorDefecto) {
    f.edRenovaciones->setText(vistas::DeModelo(texto(edificio, "Renovaciones")));
    vistas::PonColorTexto(f.edRenovaciones, estadovalor::kPorDefecto);
  } else {
    pon(f.edRenovaciones, espacio_, "Renovaciones");
  }

  float altura = 0.0f;
  espacio_->DamePropiedad("Altura", altura);
  // The plan outline as it is now: the 3D outline is built only when the plan is drawn
  // in 3D, and is empty before.
  double area = espacio_->DameSuperficie();
  // A missing polygon, or one with fewer than three vertices, leaves the area given by
  // DameSuperficie. The sign of the outline's area is dropped, so a negative area is shown as
  // positive.
  if (Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(texto(espacio_, "Poligono"));
      p && p->DameNumeroVertices() >= 3 && p->DameAreaContorno(area) >= 0)
    area = std::fabs(area);
  f.edAltura->setText(tresDecimales(altura));
  f.edArea->setText(tresDecimales(area));
  // A volume that was typed or read is shown as stored. Otherwise it is worked out from the height
  // and the area above: a height of 3 and an area of 20 give 60.
  const int estadoVolumen = estado(espacio_, "Volumen");
  float volumen = 0.0f;
  if (estadoVolumen == estadovalor::kTecleado || estadoVolumen == estadovalor::kLeido)
    espacio_->DamePropiedad("Volumen", volumen);
  else
    volumen = static_cast<float>(altura * area);
  f.edVolumen->setText(tresDecimales(volumen));

  const unsigned char edicion = version_->DameVersion();
  if (edicion == 8 || edicion == 9) CargaVentilacion();
  else if (edicion == 10) CargaRadiante();
  Configura();
}

// Hides the fields of all three options first and then shows those of the checked one, so nothing
// remains from an earlier choice. With no button checked, the humidity field is the one shown.
void VistaEspacio::configuraHigrometria() {
  TforVentanaEspacio& f = *formulario_;
  for (QWidget* w : std::initializer_list<QWidget*>{f.gbClase, f.edRitmo, f.lbRitmoM, f.edTasa, f.lbTasaM,
                                                    f.edHumedad, f.lbHumedadM})
    w->setVisible(false);
  f.lbTasa->setEnabled(false);
  if (f.rbClaseHigro->isChecked()) {
    f.gbClase->setVisible(true);
  } else if (f.rbRitmo->isChecked()) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.edRitmo, f.lbRitmoM, f.edTasa, f.lbTasaM}) w->setVisible(true);
    f.lbTasa->setEnabled(true);
  } else {
    f.edHumedad->setVisible(true);
    f.lbHumedadM->setVisible(true);
  }
}

void VistaEspacio::ajustaTamanos(int idioma, int edicion) {
  TforVentanaEspacio& f = *formulario_;
  const bool regional = idioma == Idioma::Regional;
  for (QWidget* w : std::initializer_list<QWidget*>{f.gbCondiciones, f.gbRedistribucion, f.lbMultiplicador,
                                                    f.edRepetidor, f.lbPilares, f.edPilares})
    if (regional) w->setVisible(false);
  f.gbRenovaciones->move(24, regional ? 191 : 456);
  // The pages take the dialog's width (the fields of the properties page reach past 557
  // pixels) and the height of the language's layout.
  f.tsPropiedades->setMinimumSize(0, 0);
  f.pcPropiedades->setFixedHeight(regional ? 285 : 553);
  // The closing buttons stand in the form's own row, flush right.
  int ancho = regional ? 573 : 666, alto = regional ? 370 : 639;
  // These editions override the size chosen for the language: Regional alone gives 573 by 370, but
  // in edition 8 it becomes 748 by 639. The fixed size must therefore be set after this test.
  if (edicion == 8 || edicion == 9 || edicion == 10) {
    ancho = 748;
    alto = 639;
  }
  f.setFixedSize(ancho, alto);
}

// Can run again after each change of type or option: the three optional tabs are hidden first, and
// the later steps reopen those that the edition, building and type call for.
void VistaEspacio::Configura() {
  TforVentanaEspacio& f = *formulario_;
  for (QWidget* p : {f.tsIluminarias, f.tsVentilacion, f.tsERadiante}) muestraPestana(f.pcPropiedades, p, false);
  // The building type is read again because it may have changed since the view was made. With no
  // building at all, the last known type stays.
  if (Edificio* e = espacio_->DameEdificio()) tipoEdificio_ = texto(e, "Tipo edificio");
  else if (Edificio* e2 = Edificio::DameInstanciaExistente()) tipoEdificio_ = texto(e2, "Tipo edificio");
  const unsigned char edicion = version_->DameVersion();
  const std::string tipo = vistas::AModelo(f.CB_TipoEspacio->currentText());
  std::vector<std::string> lista;
  switch (edicion) {
    case 0: case 4: case 9:
      lista = condiciones(tipo);
      break;
    case 1:
      f.gbRenovaciones->setVisible(false);
      lista = condiciones(tipo);
      break;
    case 8:
      muestraPestana(f.pcPropiedades, f.tsPropiedades, false);
      muestraPestana(f.pcPropiedades, f.tsVentilacion, true);
      f.btnAceptar->setVisible(true);
      lista = condiciones(tipo);
      break;
    default:
      break;
  }
  // The list is still empty for editions without a case above, edition 10 among them; the selector
  // can then show only the stored condition.
  llenaCondiciones(lista);
  configuraHigrometria();
  // Lighting and the space's own renewals share one rule: the building must be "Terciario" and the
  // type selected in the form, not the stored one, must be other than "No habitable".
  const bool iluminacion = tipoEdificio_ == "Terciario" && tipo != "No habitable";
  muestraPestana(f.pcPropiedades, f.tsIluminarias, iluminacion);
  f.edRenovaciones->setEnabled(iluminacion);
  f.lbRenovaciones->setEnabled(iluminacion);
  ajustaTamanos(idioma_->DameIdioma(), edicion);
  if (edicion == 8 || edicion == 9) {
    // The chart may have no vertical axis, or one of another kind for which the cast gives null;
    // the scale is then left alone. Six ticks from 0 to 100 put one at every 20.
    if (auto* eje = qobject_cast<QtCharts::QValueAxis*>(
            f.graficoChart->axes(Qt::Vertical).isEmpty() ? nullptr : f.graficoChart->axes(Qt::Vertical).front())) {
      eje->setRange(0, 100);
      eje->setTickCount(6);
    }
    f.graficoChart->update();
  } else if (edicion == 10) {
    muestraPestana(f.pcPropiedades, f.tsERadiante, true);
    // Must follow the lighting step above, which may have just shown tsIluminarias; in this
    // edition the radiant page takes the place of these three.
    for (QWidget* p : {f.tsPropiedades, f.tsVentilacion, f.tsIluminarias}) muestraPestana(f.pcPropiedades, p, false);
    f.btnAceptar->setVisible(true);
  }
}

// Writes the humidity option only when the option or its values differ from the stored ones, so an
// untouched page leaves the space alone. With none of the three buttons checked nothing is
// written.
void VistaEspacio::escribeHigrometria() {
  TforVentanaEspacio& f = *formulario_;
  int opcion = 0, clase = 0;
  espacio_->DamePropiedad("Opción", opcion);
  espacio_->DamePropiedad("Clase higrometría", clase);
  // The bool writes state which of the three options applies, and the value writes come after
  // them. The argument's type matters: a bool passed to the same property is a switch, while an
  // int or a text is its value.
  auto opciones = [&](bool c, bool r, bool h) {
    espacio_->PonPropiedad("Clase higrometría", c);
    espacio_->PonPropiedad("Ritmo", r);
    espacio_->PonPropiedad("Humedad", h);
  };
  if (f.rbClaseHigro->isChecked()) {
    const int elegida = f.rbClase3->isChecked() ? 3 : f.rbClase4->isChecked() ? 4 : f.rbClase5->isChecked() ? 5 : 0;
    // With option 1 and class 4 stored, choosing class 4 or none returns here, while class 5 goes
    // on to write the option and then 5. If another option was stored and no class is chosen, just
    // the option changes.
    if (opcion == 1 && (elegida == 0 || elegida == clase)) return;
    opciones(true, false, false);
    if (elegida) espacio_->PonPropiedad("Clase higrometría", elegida);
  } else if (f.rbRitmo->isChecked()) {
    // Both texts must be unchanged to skip the write; a change in either one writes the pair.
    if (opcion == 2 && de(f.edRitmo) == texto(espacio_, "Ritmo") && de(f.edTasa) == texto(espacio_, "Tasa")) return;
    opciones(false, true, false);
    espacio_->PonPropiedad("Ritmo", de(f.edRitmo));
    espacio_->PonPropiedad("Tasa", de(f.edTasa));
  } else if (f.rbHumedad->isChecked()) {
    if (opcion == 3 && de(f.edHumedad) == texto(espacio_, "Humedad")) return;
    opciones(false, false, true);
    espacio_->PonPropiedad("Humedad", de(f.edHumedad));
  }
}

// Returns true when something was refused. The flag is cleared at the start, so it reflects this
// attempt alone. A refused field does not stop the ones after it from being written.
bool VistaEspacio::Aceptar() {
  TforVentanaEspacio& f = *formulario_;
  espacio_->conErrores = false;
  const unsigned char edicion = version_->DameVersion();
  // These two editions store their own page and return, so the general properties below are not
  // written in them. The schedule may be null, and its errors count together with the space's.
  if (edicion == 8 || edicion == 10) {
    if (edicion == 8) AceptarVentilacion();
    else AceptarRadiante();
    return espacio_->conErrores || (horario && horario->conErrores);
  }
  // The name typed renames the space and every element that names it; a refused name
  // leaves it as it was and says why.
  const std::string nombre = vistas::AModelo(f.EdNombre->text());
  if (nombre != texto(espacio_, "Nombre")) {
    std::string motivo;
    if (!espacio_->Renombra(nombre, motivo)) {
      mensajes::muestra(texto1252::aUtf8(motivo), "Error", mensajes::Icono::Error);
      f.EdNombre->setText(vistas::DeModelo(texto(espacio_, "Nombre")));
      // Set here so that the refused name counts in the result, although the field already shows
      // the old name again.
      espacio_->conErrores = true;
    }
  }
  // Nothing chosen keeps the stored type.
  if (f.CB_TipoEspacio->currentIndex() >= 0) {
    const std::string tipo = vistas::AModelo(f.CB_TipoEspacio->currentText());
    if (tipo != texto(espacio_, "TipoEspacio")) {
      espacio_->PonPropiedad("TipoEspacio", tipo);
      // Runs after the new type is stored, so the neighbouring walls are updated against it, and
      // only when the space has just become "No habitable".
      if (tipo == "No habitable") espacio_->ActualizaMurosVecinos();
    }
  }
  const std::string condicion = vistas::AModelo(f.cbSpaceConditions->currentText());
  // The condition is compared under one property name and written under another, so escribe, which
  // uses a single name for both, does not fit here.
  if (condicion != texto(espacio_, "CondicionesOperacionales")) espacio_->PonPropiedad("Condicion", condicion);
  escribe(espacio_, "Repetidor", de(f.edRepetidor));
  escribe(espacio_, "Pilares", de(f.edPilares));
  escribe(espacio_, "PlantaPesada", de(f.E_Pesado));
  const char* radiacion = f.rbPrefijada->isChecked()    ? "FIXED"
                          : f.rbAproximada->isChecked() ? "APPROACHED"
                          : f.rbCalculada->isChecked()  ? "CALCULATED"
                                                        : nullptr;
  // With no radiation button checked the pointer is null and the stored value stays.
  if (radiacion) escribe(espacio_, "Radiación", radiacion);
  escribeHigrometria();
  escribe(espacio_, "Potencia iluminación", de(f.edPotencia));
  escribe(espacio_, "VEEI Obj", de(f.edVEEIObj));
  escribe(espacio_, "VEEI Ref", de(f.edVEEIRef));
  escribe(espacio_, "Renovaciones", de(f.edRenovaciones));
  return espacio_->conErrores;
}

void VistaEspacio::Cancelar() {}

/*
 * Moves a window's properties between the model and its dialog, and opens the sun view on the
 * window's geometry. CargaDatos fills each field with its text and state colour and ends with
 * Configura, which adapts captions and tabs to language and edition. Aceptar renames the window,
 * writes every field, checks the slats, recalculates the geometry and returns the window's
 * conErrores, which any of these steps may have set. The sun view reads the stored properties, not
 * the form, and is opened through a replaceable function shared by all controllers.
 */
#include "editors/ui/VistaVentana.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QPixmap>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/ColorEstado.h"
#include "editors/ui/TforVentanaVentana.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "model/ui/vistas/TforDialogo.h"
#include "platform/Mensajes.h"

namespace {

constexpr std::uint8_t kListaProyecto = 3;
// Single precision, like the properties it multiplies: 90 degrees become about 1.5708.
constexpr float kGradosARadianes = 3.141592f / 180.0f;

// The model keeps its text in code page 1252 and Qt is fed UTF-8, so text must pass through q on
// its way to the form and through m on its way back. An "ó" is one byte in the model but two in
// UTF-8; a skipped conversion would corrupt it or make a name comparison fail.
QString q(const std::string& s) { return QString::fromStdString(texto1252::aUtf8(s)); }
std::string m(const QString& s) { return texto1252::desdeUtf8(s.toStdString()); }

// The function lives in a local static, created at first use, so PonAbreVistaSol can replace it at
// any time without depending on initialisation order. The default runs the dialog modally.
VistaVentana::AbreVistaSol& abreVistaSol() {
  static VistaVentana::AbreVistaSol abre = [](const std::string& nombre, const Coordenadas& ventana,
                                              const Coordenadas& muro, const std::string& localidad,
                                              VistaVentana::GeometriaSol& geometria) {
    TforDialogo dialogo(QApplication::activeWindow(), nombre, {}, ventana, muro, localidad, geometria);
    dialogo.exec();
  };
  return abre;
}

// Every window of the building, for the name check of a rename.
bool nombreUsado(ObjetoBase* nodo, const std::string& nombre, const ObjetoBase* excepto) {
  // Without a building there is nothing to compare with, and the name counts as free.
  if (!nodo) return false;
  // The excepted window is skipped by identity, not by name, so another window that has the same
  // name is still found. The comparison is exact, including case.
  if (nodo != excepto && nodo->DameTipo() == Ventana::kTipo && nodo->nombre == nombre) return true;
  auto* c = dynamic_cast<Contenedor*>(nodo);
  if (!c) return false;
  for (int i = 0; i < c->NumeroHijos(); ++i)
    if (nombreUsado(c->DameHijo(i), nombre, excepto)) return true;
  return false;
}

}  // namespace

void VistaVentana::PonAbreVistaSol(AbreVistaSol abre) { abreVistaSol() = std::move(abre); }

VistaVentana::VistaVentana(Ventana* ventana)
    : ventana_(ventana),
      error_(Error::DameInstancia()),
      version_(Version::DameInstancia()),
      idioma_(Idioma::DameInstancia()) {
  if (ventana_) ventana_->PonMarca(reinterpret_cast<std::intptr_t>(this));
  formulario_ = std::make_unique<TforVentanaVentana>(QApplication::activeWindow(), this);
  // The callback captures this controller, which also owns the form.
  formulario_->abreDialogoGeometria = [this] { AbreDialogoGeometria(); };
  huecos_ = bdHuecos::DameLista(kListaProyecto);
  acristalamientos_ = bdAcristalamientos::DameLista(kListaProyecto);
  marcos_ = bdMarcos::DameLista(kListaProyecto);
}

VistaVentana::~VistaVentana() = default;

void VistaVentana::Mostrar() {
  CargaDatos();
  formulario_->exec();
}

// Overwrites whatever the form held, so edits that were not accepted are lost on a reload.
void VistaVentana::CargaDatos() {
  TforVentanaVentana* f = formulario_.get();
  Ventana* v = ventana_;
  auto carga = [v](const char* clave, QLineEdit* control) {
    std::string texto;
    v->DamePropiedad(clave, texto);
    control->setText(q(texto));
    // The state starts as typed, and stays so if DameColor does not set it.
    int estado = estadovalor::kTecleado;
    v->DameColor(clave, estado);
    UtilUi::PonColorEstado(control, estado);
  };
  std::string nombre;
  v->DamePropiedad("Nombre", nombre);
  f->setWindowTitle(QString::fromStdString(idioma_->TraduceValores("Hueco") + " - ") + q(nombre));

  carga("Nombre", f->edNombre);
  carga("X", f->edX);
  carga("Y", f->edY);
  carga("Retranqueo", f->edRetranqueo);
  carga("Altura", f->edAltura);
  carga("Anchura", f->edAnchura);
  {
    std::string persiana;
    v->DamePropiedad("Persiana", persiana);
    f->cbPersiana->clear();
    // The stored value becomes the list's single item; Aceptar does not write this property back.
    f->cbPersiana->addItem(q(persiana));
    int estado = estadovalor::kTecleado;
    v->DameColor("Persiana", estado);
    UtilUi::PonColorEstado(f->cbPersiana, estado);
  }
  carga("Transmisividad", f->edTransmisividad);
  carga("TransmisividadInvierno", f->edTransmisividadInvierno);
  carga("TransmisividadVerano", f->edTransmisividadVerano);
  carga("Conductancia", f->edConductancia);
  carga("ConductanciaInvierno", f->edConductanciaInvierno);
  carga("ConductanciaVerano", f->edConductanciaVerano);

  // The opening types of the project's library.
  f->cbHueco->clear();
  ListaCadenas tipos;
  if (huecos_) huecos_->LlenaListaHijos(tipos);
  for (const std::string& t : tipos) f->cbHueco->addItem(q(t));
  std::string hueco;
  v->DamePropiedad("Hueco", hueco);
  // An opening type that is missing from the library gives -1 and leaves the list without a
  // selection.
  f->cbHueco->setCurrentIndex(f->cbHueco->findText(q(hueco)));
  int estadoHueco = estadovalor::kTecleado;
  v->DameColor("Hueco", estadoHueco);
  UtilUi::PonColorEstado(f->cbHueco, estadoHueco);

  carga("longLD", f->edLD);
  carga("longLA", f->edLA);
  carga("longLB", f->edLB);
  carga("longLH", f->edLH);
  carga("longOD", f->edOD);
  carga("longOA", f->edOA);
  carga("longOB", f->edOB);
  carga("longOW", f->edOW);
  carga("longRD", f->edRD);
  carga("longRA", f->edRA);
  carga("longRB", f->edRB);
  carga("longRH", f->edRH);
  carga("Angulo", f->edAngulo);

  std::string lama;
  v->DamePropiedad("Tipo lama", lama);
  // setChecked does not emit Qt's clicked signal, so the click handler is called by hand to bring
  // the form in line with the button. Any text other than "Ninguno" and "Horizontal" ends up as
  // vertical.
  if (lama == "Ninguno") {
    f->rbNinguno->setChecked(true);
    f->rbNingunoClick();
  } else if (lama == "Horizontal") {
    f->rbHorizontal->setChecked(true);
    f->rbHorizontalClick();
  } else {
    f->rbVertical->setChecked(true);
    f->rbVerticalClick();
  }
  carga("Ancho lama", f->edAnchoLama);
  carga("Distancia lama", f->edDistanciaLama);
  carga("Angulo lama", f->edAnguloLama);
  carga("Transmisividad lama", f->edTransmisividadLama);
  carga("Reflectividad lama", f->edReflectividadLama);
  Configura();
}

void VistaVentana::Configura() {
  TforVentanaVentana* f = formulario_.get();
  const QString t = QString::fromStdString(idioma_->TraduceValores("Hueco"));
  f->PageControl1->setTabText(0, "Propiedades del " + t);
  f->lbTipoHueco->setText("Tipo de " + t);
  f->lbDefinicionHueco->setText(QString::fromUtf8("Definición de ") + t);
  if (idioma_->DameIdioma() == Idioma::Regional) {
    f->rgLamas->setTitle("Tipo de celosia");
    f->PageControl1->setTabText(2, QString::fromUtf8("Dispositivos basados en celosías"));
    // These fields are hidden, not emptied. Aceptar still writes the winter and summer values that
    // CargaDatos loaded, so they survive the round trip.
    for (QWidget* w : {static_cast<QWidget*>(f->lbCoeficiente), f->bvLinea, static_cast<QWidget*>(f->lbInvierno),
                       static_cast<QWidget*>(f->lbVerano), static_cast<QWidget*>(f->lbFactorSolar),
                       static_cast<QWidget*>(f->lbTransmisividad), static_cast<QWidget*>(f->edTransmisividadInvierno),
                       static_cast<QWidget*>(f->edTransmisividadVerano),
                       static_cast<QWidget*>(f->edConductanciaInvierno),
                       static_cast<QWidget*>(f->edConductanciaVerano)})
      w->setVisible(false);
  } else {
    f->btnAnimacion->setVisible(true);
  }
  // Has to follow the language block: that one may show the animation button, which this edition
  // hides again.
  if (version_->DameVersion() == Version::CapacidadesAdicionales) {
    for (int i = 0; i < f->PageControl1->count(); ++i) f->PageControl1->setTabVisible(i, false);
    f->PageControl1->tabBar()->setVisible(false);
    f->btnAnimacion->setVisible(false);
  } else {
    f->PageControl1->setTabVisible(3, false);
  }
}

// Sets the name directly instead of going through PonPropiedad, so it looks after the colour and
// the error flag itself. A refused name leaves the old one in place, marks it as rejected and sets
// conErrores.
void VistaVentana::renombra(const std::string& nombre) {
  // An unchanged name is not checked again, so accepting the dialog untouched raises no complaint
  // about it.
  if (nombre == ventana_->nombre) return;
  Edificio* edificio = Edificio::DameInstanciaExistente();
  // The qualified call runs ObjetoBase's own rule even if a derived class overrides NombreValido.
  const bool valido = !nombre.empty() && ventana_->ObjetoBase::NombreValido(nombre);
  if (!valido || nombreUsado(edificio, nombre, ventana_)) {
    // Reaching this point with a valid name means that another window already has it; an empty or
    // malformed name gets the other message.
    if (valido)
      error_->Muestra(50, texto1252::aUtf8(nombre));
    else
      mensajes::muestra("El nombre \"" + texto1252::aUtf8(nombre) + "\" no es válido para un hueco.", "Error");
    ventana_->colorNombre = estadovalor::kRechazado;
    ventana_->conErrores = true;
    return;
  }
  ventana_->nombre = nombre;
  ventana_->colorNombre = estadovalor::kTecleado;
}

bool VistaVentana::Aceptar() {
  TforVentanaVentana* f = formulario_.get();
  Ventana* v = ventana_;
  // Must come before renombra, which may set the flag; clearing it later would lose a refused
  // name.
  v->conErrores = false;
  renombra(m(f->edNombre->text()));
  const std::pair<const char*, QLineEdit*> textos[] = {
      {"X", f->edX},
      {"Y", f->edY},
      {"Retranqueo", f->edRetranqueo},
      {"Altura", f->edAltura},
      {"Anchura", f->edAnchura},
      {"Transmisividad", f->edTransmisividad},
      {"TransmisividadInvierno", f->edTransmisividadInvierno},
      {"TransmisividadVerano", f->edTransmisividadVerano},
      {"Conductancia", f->edConductancia},
      {"ConductanciaInvierno", f->edConductanciaInvierno},
      {"ConductanciaVerano", f->edConductanciaVerano},
      {"longLD", f->edLD},
      {"longLH", f->edLH},
      {"longLA", f->edLA},
      {"longLB", f->edLB},
      {"longOD", f->edOD},
      {"longOW", f->edOW},
      {"longOA", f->edOA},
      {"longOB", f->edOB},
      {"longRD", f->edRD},
      {"longRH", f->edRH},
      {"longRA", f->edRA},
      {"longRB", f->edRB},
      {"Angulo", f->edAngulo},
  };
  // The loop does not stop at a refused value, so a single acceptance tries every field.
  for (const auto& [clave, control] : textos) v->PonPropiedad(clave, m(control->text()));
  const std::string hueco = m(f->cbHueco->currentText());
  v->PonPropiedad("Hueco", hueco);
  // The search may match the library object itself, which is not an opening type; just a real
  // entry is marked as used.
  if (huecos_)
    if (ObjetoBase* tipo = huecos_->BuscaPorNombre(hueco); tipo && tipo != huecos_) tipo->PonPropiedad("Utilizado", true);

  if (f->rbNinguno->isChecked()) v->PonPropiedad("Tipo lama", std::string("Ninguno"));
  else if (f->rbHorizontal->isChecked()) v->PonPropiedad("Tipo lama", std::string("Horizontal"));
  else if (f->rbVertical->isChecked()) v->PonPropiedad("Tipo lama", std::string("Vertical"));
  v->PonPropiedad("Ancho lama", m(f->edAnchoLama->text()));
  v->PonPropiedad("Distancia lama", m(f->edDistanciaLama->text()));
  v->PonPropiedad("Angulo lama", m(f->edAnguloLama->text()));
  v->PonPropiedad("Transmisividad lama", m(f->edTransmisividadLama->text()));
  v->PonPropiedad("Reflectividad lama", m(f->edReflectividadLama->text()));

  // Checked after both values are stored, because the rule concerns their sum: 0.6 and 0.5 give
  // 1.1, more than the 1 the message allows, and both are replaced by 0.1.
  if (!v->CompruebaLamas()) {
    error_->MuestraMensaje(
        "La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser mayor de 1. "
        "Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos",
        "Información");
    v->PonPropiedad("Transmisividad lama", std::string("0.1"));
    v->PonPropiedad("Reflectividad lama", std::string("0.1"));
    // The colours are set after the values, so the replacements show as defaults rather than as
    // typed input.
    v->AsignaColorLama("Transmisividad lama", estadovalor::kPorDefecto);
    v->AsignaColorLama("Reflectividad lama", estadovalor::kPorDefecto);
    // Setting the defaults must not clear what the check found.
    v->conErrores = true;
  }
  // Runs once all dimensions are in the window, and before conErrores is read for the result.
  v->CalculaGeometria();
  return v->conErrores;
}

// The values are matched to GeometriaSol by position, and the ones read here are all floats, so a
// swapped pair would still compile; keep this order in step with the struct. The window's own
// angle and the building's are converted from degrees to radians, 45 becoming about 0.785.
VistaVentana::GeometriaSol VistaVentana::DameGeometria() const {
  Ventana* v = ventana_;
  auto real = [v](const char* clave) {
    // A property that is not filled in counts as zero.
    float x = 0.0f;
    v->DamePropiedad(clave, x);
    return x;
  };
  // Stays zero when no building exists, which leaves the plan unrotated.
  float anguloEdificio = 0.0f;
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Ángulo", anguloEdificio);
  return {real("Anchura"), real("Altura"), real("longOA"), real("longOB"), real("longOD"),
          real("Angulo") * kGradosARadianes, real("longOW"), real("longLA"), real("longLB"), real("longLD"),
          real("longLH"), real("longRA"), real("longRB"), real("longRD"), real("longRH"), real("Retranqueo"),
          anguloEdificio * kGradosARadianes};
}

void VistaVentana::AbreDialogoGeometria() {
  std::string localidad;
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Localidad", localidad);
  // The sun view needs a location; an unset one may be empty or stored in either form of the word
  // for none.
  if (localidad.empty() || localidad == "Ninguna" || localidad == "Ninguno") {
    error_->Muestra(5);
    return;
  }
  std::string nombre;
  ventana_->DamePropiedad("Nombre", nombre);
  GeometriaSol geometria = DameGeometria();
  const Coordenadas* rectangulo = ventana_->DameObjetoPropiedad("Hueco");
  // Gives null both for a window without a parent and for a parent that is not a Muro; the check
  // below handles the two alike.
  auto* muro = dynamic_cast<Muro*>(ventana_->DamePadre());
  const Coordenadas* vertices = muro ? muro->DameCoordenadas() : nullptr;
  // A window not yet placed in its wall has nothing to look at.
  if (!rectangulo || !vertices) {
    mensajes::muestra("El hueco no tiene geometría calculada en su cerramiento.", "Información");
    return;
  }
  // Calling an empty std::function would throw, so setting an empty one through PonAbreVistaSol
  // turns the view off. The geometry is passed as a local copy: whatever the dialog changes in it
  // is dropped here and does not reach the window.
  if (abreVistaSol()) abreVistaSol()(nombre, *rectangulo, *vertices, localidad, geometria);
}

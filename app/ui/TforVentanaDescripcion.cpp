/*
 * Builds the project description form in code and moves its values between the widgets, the
 * building, the climate catalogue and a Descripcion object. Controls are registered under their
 * object names, and Descripcion reaches them through those names. Showing the window lets
 * Descripcion fill it, activating it reloads the building's values, and accepting writes both
 * back. mostrado_ records what was last shown, so that acceptance can tell the user's edits from
 * values that were merely displayed rounded or substituted. The catalogue holds one current city,
 * shared state that the handlers set before they query it.
 */
#include "app/ui/TforVentanaDescripcion.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/ColorEstado.h"
#include "editors/ui/TforVentanaFichero.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "site/Ciudad.h"
#include "site/Comunidades.h"
#include "site/ContribucionSolar.h"
#include "site/Descripcion.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

// Both entries are compared as text with what the combos show. They are plain ASCII, so they read
// the same in Windows-1252 and in UTF-8 and need no conversion.
constexpr const char* kTodas = "-- Todas --";
constexpr const char* kSeleccionar = "-- Seleccionar --";

TforVentanaDescripcion*& instancia() {
  static TforVentanaDescripcion* unica = nullptr;
  return unica;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string u(const QString& s) { return s.toStdString(); }
// Model texts are Windows-1252; the form shows UTF-8.
QString deModelo(const std::string& s) { return q(texto1252::aUtf8(s)); }
// Needed for any text from the form that is stored in the building or looked up in the catalogue:
// an accented name passed as UTF-8 would not match its Windows-1252 form. Numbers are ASCII and go
// through u alone.
std::string aModelo(const QString& s) { return texto1252::desdeUtf8(u(s)); }

unsigned char edicion() { return Version::DameInstancia()->DameVersion(); }

// A radio button set or cleared even when its group holds no other checked button.
void marca(QAbstractButton* b, bool marcado) {
  // Qt ignores a request to uncheck the checked button of an exclusive group, so exclusivity is
  // lifted for the call and then restored. While it is lifted, checking one button does not clear
  // its neighbours: a caller must mark each button of the group itself.
  const bool exclusivo = b->autoExclusive();
  b->setAutoExclusive(false);
  b->setChecked(marcado);
  b->setAutoExclusive(exclusivo);
}

// The colour is set for all palette groups, so a field that was greyed has to be given white again
// when it is enabled; enabling alone would leave it grey.
void habilitaConFondo(QLineEdit* e, bool habilitado) {
  e->setEnabled(habilitado);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : e->palette().color(QPalette::Inactive, QPalette::Window));
  e->setPalette(p);
}

}  // namespace

TforVentanaDescripcion* TforVentanaDescripcion::Instancia() { return instancia(); }

TforVentanaDescripcion::TforVentanaDescripcion(QWidget* owner)
    : QWidget(owner),
      ciudad_(Ciudad::DameInstancia()),
      edificio_(Edificio::DameInstancia("Edificio")),
      idioma_(Idioma::DameInstancia()) {
  setObjectName("forVentanaDescripcion");
  setProperty("contextoAyuda", kContextoAyuda);
  instancia() = this;
  // The subsystem is looked up at each call and not here, so it may be created after this window
  // or be absent. Both functions are members that can be replaced, and they are tested before use.
  actualizaContribucionSolar = [] {
    if (ControladorSistemas* s = subsistemas::DameControladorSistemas()) s->ActualizaContribucionSolar();
  };
  actualizaEspacioTrabajo = [] {
    if (Editor3D* e = subsistemas::DameEditor3D()) e->ActualizaEspacioTrabajo();
  };
  // The controls must exist first: the lines below write to them without testing for null.
  creaControles();
  edtBuildingAzimut->setText("0.00");
  disponPorIdiomaYEdicion();
}

TforVentanaDescripcion::~TforVentanaDescripcion() {
  if (instancia() == this) instancia() = nullptr;
  // Withdraws this window from the description, which received it in FormShow, before the widgets
  // are gone. dameDescripcion may be unset or may return null.
  if (dameDescripcion)
    if (Descripcion* d = dameDescripcion()) d->PonFormulario(nullptr);
}

QWidget* TforVentanaDescripcion::registraControl(QWidget* w, const char* nombre) {
  // The object name and the map key must be the same string: Control finds the widget by the key,
  // while nivelesValidos and btnAceptarClick start from objectName(). Registering a name twice
  // would replace the first widget in the map.
  w->setObjectName(nombre);
  controles_[nombre] = w;
  return w;
}

QLabel* TforVentanaDescripcion::nuevaEtiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  registraControl(l, nombre);
  return l;
}

QLineEdit* TforVentanaDescripcion::nuevoCampo(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(padre);
  registraControl(e, nombre);
  return e;
}

QComboBox* TforVentanaDescripcion::nuevaLista(const char* nombre, QWidget* padre) {
  auto* c = new QComboBox(padre);
  registraControl(c, nombre);
  return c;
}

QRadioButton* TforVentanaDescripcion::nuevaOpcion(const char* nombre, const char* texto, QWidget* padre) {
  auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
  registraControl(r, nombre);
  return r;
}

// The sections are added from top to bottom, so the order of these calls is the order on screen.
// conectaControles comes last because it connects widgets made by several sections and runs a
// handler that touches them.
void TforVentanaDescripcion::creaControles() {
  auto* columna = new QVBoxLayout(this);
  QFont negrita = font();
  negrita.setBold(true);
  creaZonificacion(columna, negrita);
  creaOrientacion(columna, negrita);
  creaEdificio(columna);
  creaFuncion(columna);
  creaDiasDiseno(columna, negrita);
  creaDatosProyecto(columna, negrita);
  creaBotones(columna);
  conectaControles();
}

// Climate zoning.
void TforVentanaDescripcion::creaZonificacion(QVBoxLayout* columna, const QFont& negrita) {
  lbZonificacion = nuevaEtiqueta("lbZonificacion", "Zonificación climática", this);
  lbZonificacion->setFont(negrita);
  columna->addWidget(lbZonificacion);
  auto* zonas = new QGridLayout;
  lbZona = nuevaEtiqueta("lbZona", "Zona:", this);
  cbZonas = nuevaLista("cbZonas", this);
  lbLocalidad = nuevaEtiqueta("lbLocalidad", "Localidad:", this);
  CBLocalidad = nuevaLista("CBLocalidad", this);
  lbLatitud = nuevaEtiqueta("lbLatitud", "Latitud:", this);
  edLatitud = nuevoCampo("edLatitud", this);
  // Never typed: the latitude comes from the catalogue for the chosen locality.
  edLatitud->setEnabled(false);
  lbAltitud = nuevaEtiqueta("lbAltitud", "Altitud:", this);
  edAltitud = nuevoCampo("edAltitud", this);
  zonas->addWidget(lbZona, 0, 0);
  zonas->addWidget(cbZonas, 0, 1);
  zonas->addWidget(lbLocalidad, 0, 2);
  zonas->addWidget(CBLocalidad, 0, 3);
  zonas->addWidget(lbLatitud, 1, 0);
  zonas->addWidget(edLatitud, 1, 1);
  zonas->addWidget(lbAltitud, 1, 2);
  zonas->addWidget(edAltitud, 1, 3);
  lbZonaSolar = nuevaEtiqueta("lbZonaSolar", "Zona solar:", this);
  lbZonaSolarValor = nuevaEtiqueta("lbZonaSolarValor", "", this);
  zonas->addWidget(lbZonaSolar, 1, 4);
  zonas->addWidget(lbZonaSolarValor, 1, 5);
  columna->addLayout(zonas);
  GrpLocalizacion = new QGroupBox(QString::fromUtf8("Localización"), this);
  registraControl(GrpLocalizacion, "GrpLocalizacion");
  auto* filaLoc = new QHBoxLayout(GrpLocalizacion);
  RdoPeninsular = nuevaOpcion("RdoPeninsular", "Peninsular", GrpLocalizacion);
  RdoExtraPeninsular = nuevaOpcion("RdoExtraPeninsular", "Extrapeninsular", GrpLocalizacion);
  filaLoc->addWidget(RdoPeninsular);
  filaLoc->addWidget(RdoExtraPeninsular);
  // Hidden until a locality without a catalogue altitude is met in the Brimsel edition; see
  // CBLocalidadChange and cargaDatosEdificio.
  GrpLocalizacion->setVisible(false);
  columna->addWidget(GrpLocalizacion);
  auto* azimut = new QHBoxLayout;
  Label10 = nuevaEtiqueta("Label10", "Azimut:", this);
  edtBuildingAzimut = nuevoCampo("edtBuildingAzimut", this);
  Label11 = nuevaEtiqueta("Label11", "grad.", this);
  // The casts give the list a single element type; a braced list of different pointer types cannot
  // be deduced.
  for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(edtBuildingAzimut),
                     static_cast<QWidget*>(Label11)}) {
    azimut->addWidget(w);
    w->setVisible(false);
  }
  columna->addLayout(azimut);
}

// Orientation.
void TforVentanaDescripcion::creaOrientacion(QVBoxLayout* columna, const QFont& negrita) {
  auto* orientacion = new QHBoxLayout;
  Label24 = nuevaEtiqueta("Label24", "Orientación del edificio", this);
  Label24->setFont(negrita);
  edAngulo = nuevoCampo("edAngulo", this);
  Image1 = nuevaEtiqueta("Image1", "", this);
  orientacion->addWidget(Label24);
  orientacion->addWidget(edAngulo);
  orientacion->addWidget(Image1);
  orientacion->addStretch(1);
  columna->addLayout(orientacion);
}

// Building: new or existing, cadastral reference, kind.
void TforVentanaDescripcion::creaEdificio(QVBoxLayout* columna) {
  GroupBox1 = new QGroupBox("Edificio", this);
  registraControl(GroupBox1, "GroupBox1");
  auto* filaEdificio = new QHBoxLayout(GroupBox1);
  cbNuevo = nuevaLista("cbNuevo", GroupBox1);
  // The order of the entries is part of the stored data: acceptance saves the index as the
  // property "Nuevo", 0 for the first entry and 1 for the second, and ActualizaTipoUso tests for
  // index 0.
  cbNuevo->addItems({"Nuevo", "Existente"});
  cbNuevo->setCurrentIndex(0);
  lbRefCatastral = nuevaEtiqueta("lbRefCatastral", "Referencia catastral:", GroupBox1);
  edRefCatastral = nuevoCampo("edRefCatastral", GroupBox1);
  filaEdificio->addWidget(cbNuevo);
  filaEdificio->addWidget(lbRefCatastral);
  filaEdificio->addWidget(edRefCatastral, 1);
  columna->addWidget(GroupBox1);

  gbVivienda = new QGroupBox("Tipo edificio  ", this);
  registraControl(gbVivienda, "gbVivienda");
  // The choices side by side: the whole form fits the height of a common screen.
  auto* filaTipo = new QHBoxLayout(gbVivienda);
  // The three share one parent, and that is what makes Qt treat them as mutually exclusive.
  rbViviendaUnifamiliar = nuevaOpcion("rbViviendaUnifamiliar", "Vivienda unifamiliar", gbVivienda);
  rbViviendaBloque = nuevaOpcion("rbViviendaBloque", "Bloque de viviendas", gbVivienda);
  rbEdificioTPM = nuevaOpcion("rbEdificioTPM", "Edificio sector terciario", gbVivienda);
  for (QRadioButton* r : {rbViviendaUnifamiliar, rbViviendaBloque, rbEdificioTPM}) filaTipo->addWidget(r);
  filaTipo->addStretch(1);
  columna->addWidget(gbVivienda);
}

// Function: use and hygrometry class, air changes.
void TforVentanaDescripcion::creaFuncion(QVBoxLayout* columna) {
  pnFuncionales = new QWidget(this);
  registraControl(pnFuncionales, "pnFuncionales");
  auto* funcional = new QVBoxLayout(pnFuncionales);
  funcional->setContentsMargins(0, 0, 0, 0);
  auto* filaUso = new QHBoxLayout;
  filaUso->addWidget(nuevaEtiqueta("lbTipoUso", "Tipo de uso:", pnFuncionales));
  cbTipoUso = nuevaLista("cbTipoUso", pnFuncionales);
  filaUso->addWidget(cbTipoUso, 1);
  funcional->addLayout(filaUso);
  rgClase = new QGroupBox(QString::fromUtf8("Clase de higrometría de los espacios habitables"), pnFuncionales);
  registraControl(rgClase, "rgClase");
  auto* filaClase = new QHBoxLayout(rgClase);
  rbClase3 = nuevaOpcion("rbClase3", "Clase 3 o inferior", rgClase);
  rbClase4 = nuevaOpcion("rbClase4", "Clase 4", rgClase);
  rbClase5 = nuevaOpcion("rbClase5", "Clase 5", rgClase);
  // Hidden one by one as well as with their group; disponPorIdiomaYEdicion has to show both the
  // group and the buttons.
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) {
    filaClase->addWidget(r);
    r->setVisible(false);
  }
  filaClase->addStretch(1);
  rgClase->setVisible(false);
  funcional->addWidget(rgClase);
  funcional->addStretch(1);
  columna->addWidget(pnFuncionales);

  pnRenovaciones = new QWidget(this);
  registraControl(pnRenovaciones, "pnRenovaciones");
  auto* filaRen = new QHBoxLayout(pnRenovaciones);
  filaRen->setContentsMargins(0, 0, 0, 0);
  filaRen->addWidget(nuevaEtiqueta("lbRenovaciones", "Número de renovaciones hora requerido:", pnRenovaciones));
  edRenovaciones = nuevoCampo("edRenovaciones", pnRenovaciones);
  filaRen->addWidget(edRenovaciones);
  columna->addWidget(pnRenovaciones);
}

// Design days.
void TforVentanaDescripcion::creaDiasDiseno(QVBoxLayout* columna, const QFont& negrita) {
  lbMeteorologia = nuevaEtiqueta("lbMeteorologia", "Días de diseño", this);
  lbMeteorologia->setFont(negrita);
  lbMeteorologia->setVisible(false);
  columna->addWidget(lbMeteorologia);
  pnMeteorologia = new QWidget(this);
  registraControl(pnMeteorologia, "pnMeteorologia");
  auto* niveles = new QGridLayout(pnMeteorologia);
  niveles->addWidget(nuevaEtiqueta("lbInviernoNivel", "Invierno (%)", pnMeteorologia), 0, 1);
  niveles->addWidget(nuevaEtiqueta("lbVeranoNivel", "Verano (%)", pnMeteorologia), 0, 2);
  niveles->addWidget(nuevaEtiqueta("lbNivel1", "Nivel 1", pnMeteorologia), 1, 0);
  edtNivel1I = nuevoCampo("edtNivel1I", pnMeteorologia);
  edtNivel1V = nuevoCampo("edtNivel1V", pnMeteorologia);
  // Level 1 has no check box and is validated at each acceptance, so it starts with valid
  // percentages. Empty fields elsewhere do no harm while their level is unticked.
  edtNivel1I->setText("99");
  edtNivel1V->setText("1");
  cbNivel2 = new QCheckBox("Nivel 2", pnMeteorologia);
  registraControl(cbNivel2, "cbNivel2");
  edtNivel2I = nuevoCampo("edtNivel2I", pnMeteorologia);
  edtNivel2V = nuevoCampo("edtNivel2V", pnMeteorologia);
  cbNivel3 = new QCheckBox("Nivel 3", pnMeteorologia);
  registraControl(cbNivel3, "cbNivel3");
  edtNivel3I = nuevoCampo("edtNivel3I", pnMeteorologia);
  edtNivel3V = nuevoCampo("edtNivel3V", pnMeteorologia);
  niveles->addWidget(edtNivel1I, 1, 1);
  niveles->addWidget(edtNivel1V, 1, 2);
  niveles->addWidget(cbNivel2, 2, 0);
  niveles->addWidget(edtNivel2I, 2, 1);
  niveles->addWidget(edtNivel2V, 2, 2);
  niveles->addWidget(cbNivel3, 3, 0);
  niveles->addWidget(edtNivel3I, 3, 1);
  niveles->addWidget(edtNivel3V, 3, 2);
  pnMeteorologia->setVisible(false);
  columna->addWidget(pnMeteorologia);
}

// Project and author data.
void TforVentanaDescripcion::creaDatosProyecto(QVBoxLayout* columna, const QFont& negrita) {
  Panel5 = new QWidget(this);
  registraControl(Panel5, "Panel5");
  auto* proyecto = new QGridLayout(Panel5);
  // Aligned with the fields above, and no margin band between the two panels.
  proyecto->setContentsMargins(0, 0, 0, 0);
  proyecto->addWidget(nuevaEtiqueta("lbNombre", "Nombre del Proyecto", Panel5), 0, 0);
  edNombre = nuevoCampo("edNombre", Panel5);
  proyecto->addWidget(edNombre, 0, 1, 1, 3);
  proyecto->addWidget(nuevaEtiqueta("lbDireccion", "Dirección", Panel5), 1, 0);
  edDireccion = nuevoCampo("edDireccion", Panel5);
  proyecto->addWidget(edDireccion, 1, 1, 1, 3);
  lbComunidad = nuevaEtiqueta("lbComunidad", "Comunidad", Panel5);
  edComunidad = nuevoCampo("edComunidad", Panel5);
  lbLocalidadD = nuevaEtiqueta("lbLocalidadD", "Localidad", Panel5);
  edLocalidad = nuevoCampo("edLocalidad", Panel5);
  proyecto->addWidget(lbComunidad, 2, 0);
  proyecto->addWidget(edComunidad, 2, 1);
  proyecto->addWidget(lbLocalidadD, 2, 2);
  proyecto->addWidget(edLocalidad, 2, 3);
  columna->addWidget(Panel5);

  Panel4 = new QWidget(this);
  registraControl(Panel4, "Panel4");
  auto* autor = new QGridLayout(Panel4);
  autor->setContentsMargins(0, 0, 0, 0);
  lbAutor = nuevaEtiqueta("lbAutor", "Datos del Autor", Panel4);
  lbAutor->setFont(negrita);
  autor->addWidget(lbAutor, 0, 0, 1, 4);
  autor->addWidget(nuevaEtiqueta("lbNombreAutor", "Nombre", Panel4), 1, 0);
  edAutor = nuevoCampo("edAutor", Panel4);
  autor->addWidget(edAutor, 1, 1);
  autor->addWidget(nuevaEtiqueta("lbAutorCali", "Empresa o Institución", Panel4), 1, 2);
  edAutorCali = nuevoCampo("edAutorCali", Panel4);
  autor->addWidget(edAutorCali, 1, 3);
  autor->addWidget(nuevaEtiqueta("lbEmail", "E-mail", Panel4), 2, 0);
  edTrilmo = nuevoCampo("edTrilmo", Panel4);
  autor->addWidget(edTrilmo, 2, 1);
  autor->addWidget(nuevaEtiqueta("lbTelefono", "Teléfono", Panel4), 2, 2);
  medTelefono = nuevoCampo("medTelefono", Panel4);
  autor->addWidget(medTelefono, 2, 3);
  columna->addWidget(Panel4);
}

void TforVentanaDescripcion::creaBotones(QVBoxLayout* columna) {
  btnAceptar = new QPushButton("&Aceptar", this);
  registraControl(btnAceptar, "btnAceptar");
  btnCancelar = new QPushButton("Cancelar", this);
  registraControl(btnCancelar, "btnCancelar");
  btnCancelar->setVisible(false);
  // The free height of a maximised window goes above the buttons, not between the fields.
  columna->addStretch(1);
  columna->addLayout(botonesdialogo::Fila(btnAceptar, btnCancelar));
}

// Handlers of the user's own changes only, as the form's events are.
void TforVentanaDescripcion::conectaControles() {
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // activated is emitted for the user's choices and not for setCurrentIndex, so filling the form
  // does not run these handlers. Code that needs their effect calls them directly, as
  // cargaDatosEdificio does with cbZonasChange.
  connect(CBLocalidad, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CBLocalidadChange(); });
  connect(cbZonas, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbZonasChange(); });
  connect(cbNuevo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbNuevoChange(); });
  connect(cbNivel2, &QCheckBox::clicked, this, [this] { cbNivel2Click(); });
  connect(cbNivel3, &QCheckBox::clicked, this, [this] { cbNivel3Click(); });
  connect(rbViviendaUnifamiliar, &QRadioButton::clicked, this, [this] { rbViviendaUnifamiliarClick(); });
  connect(rbViviendaBloque, &QRadioButton::clicked, this, [this] { rbViviendaBloqueClick(); });
  connect(rbEdificioTPM, &QRadioButton::clicked, this, [this] { rbEdificioTPMClick(); });
  // Brings the fields of levels 2 and 3 into line with their boxes, which start unticked; no click
  // has happened yet to do it.
  cbNivel2Click();
}

void TforVentanaDescripcion::disponPorIdiomaYEdicion() {
  const bool regional = idioma_->DameIdioma() == Idioma::Regional;
  if (regional) {
    for (QWidget* w : {static_cast<QWidget*>(rgClase), static_cast<QWidget*>(rbClase3),
                       static_cast<QWidget*>(rbClase4), static_cast<QWidget*>(rbClase5),
                       static_cast<QWidget*>(rbEdificioTPM)})
      w->setVisible(false);
    pnFuncionales->setFixedHeight(40);
    pnRenovaciones->setVisible(false);
    lbZona->setText(QString::fromUtf8("Región:"));
    lbComunidad->setText(QString::fromUtf8("Región:"));
    lbLocalidad->setText("Comuna:");
    lbLocalidadD->setText("Comuna:");
    // Must be cleared before the first llenaCombo below, which would otherwise sort the zones and
    // localities.
    ordenaListas_ = false;
    lbAutor->setText("Datos del Evaluador");
    lbZonificacion->setText(QString::fromUtf8("Información climática"));
  } else {
    lbComunidad->setText("Comunidad");
    lbLocalidadD->setText("Localidad");
  }

  std::vector<std::string> zonas;
  ciudad_->LlenaProvincias("Zonas", zonas);
  // The "all" entry is not in the catalogue. It is found by its text afterwards because sorting
  // may have moved it from the end.
  zonas.push_back(kTodas);
  llenaCombo(cbZonas, zonas);
  cbZonas->setCurrentIndex(cbZonas->findText(kTodas));
  std::vector<std::string> localidades;
  ciudad_->LlenaLocalidades("Zonas", aModelo(cbZonas->currentText()), localidades);
  llenaCombo(CBLocalidad, localidades);
  // The placeholder may not be in the list; then the combo keeps the entry it already has.
  const int seleccionar = CBLocalidad->findText(kSeleccionar);
  if (seleccionar >= 0) CBLocalidad->setCurrentIndex(seleccionar);

  std::vector<std::string> usos;
  // The solar zone rates the hot water of the certification edition only.
  lbZonaSolar->setVisible(edicion() == Version::Brimsel);
  lbZonaSolarValor->setVisible(edicion() == Version::Brimsel);
  // The edition decides which panels are seen and which operating conditions are offered as uses.
  // An edition without a case leaves usos empty, so the use combo ends up empty too.
  switch (edicion()) {
    case Version::Hovnar:
      lbMeteorologia->setVisible(true);
      pnMeteorologia->setVisible(true);
      gbVivienda->setVisible(false);
      pnRenovaciones->setVisible(false);
      usos = condicionesAcondicionadas(3, false);
      break;
    case Version::Brimsel:
      for (QWidget* w : {static_cast<QWidget*>(rgClase), static_cast<QWidget*>(rbClase3),
                         static_cast<QWidget*>(rbClase4), static_cast<QWidget*>(rbClase5)})
        w->setVisible(true);
      // The panel takes the height of its use row and hygrometry classes (185 pixels
      // held them one under the other).
      gbVivienda->setVisible(true);
      rbEdificioTPM->setText(QString::fromUtf8("Edificio sector terciario, pequeño o mediano"));
      usos = condicionesAcondicionadas(0, true);
      break;
    case 0:
    case 8:
    case 9:
    case 10:
      // The hygrometry classes that 185 pixels were for are not shown here: the panel
      // keeps the height of its one row, not an empty band under it.
      gbVivienda->setVisible(true);
      if (regional)
        pnFuncionales->setFixedHeight(40);
      else
        rbEdificioTPM->setText("Edificio sector terciario");
      usos = condicionesAcondicionadas(0, true);
      break;
    default:
      break;
  }
  llenaCombo(cbTipoUso, usos);
  cbTipoUso->setCurrentIndex(cbTipoUso->findText(deModelo(texto("SpaceCondition"))));
  UtilUi::PonColorEstado(cbTipoUso, estado("SpaceCondition"));
}

std::vector<std::string> TforVentanaDescripcion::condicionesAcondicionadas(int tipoLista, bool conNombreV) const {
  ListaCadenas lista;
  // Without a database for that list type the result is an empty list, which the callers show as
  // an empty combo.
  if (bdCondicionOperacion* b = bdCondicionOperacion::DameInstancia(static_cast<std::uint8_t>(tipoLista)))
    b->DameNombresPorTipo(lista, "Acondicionado", conNombreV);
  return lista;
}

void TforVentanaDescripcion::llenaCombo(QComboBox* combo, const std::vector<std::string>& lista) {
  QStringList entradas;
  for (const std::string& e : lista) entradas << deModelo(e);
  // The lists of zones and localities are sorted outside the regional language, as a
  // Spanish reader sorts: "Ávila" among the A, not after "Zaragoza".
  if (ordenaListas_ && (combo == cbZonas || combo == CBLocalidad)) {
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entradas.begin(), entradas.end(), [&orden](const QString& a, const QString& b) { return orden(a, b); });
  }
  // Refilling loses the former selection, so callers choose the entry again after this call.
  combo->clear();
  combo->addItems(entradas);
}

namespace {
// The controls filled from the building at each activation.
const std::vector<const char*> kControlesEdificio = {
    "cbTipoUso", "cbZonas", "CBLocalidad", "edRenovaciones", "edAngulo", "edAltitud", "rbClase3", "rbClase4",
    "rbClase5", "rbViviendaUnifamiliar", "rbViviendaBloque", "rbEdificioTPM", "RdoPeninsular", "RdoExtraPeninsular",
    "edRefCatastral", "cbNuevo", "edLatitud"};
}  // namespace

std::string TforVentanaDescripcion::texto(const std::string& propiedad) const {
  std::string v;
  // v starts empty, so a property the building does not fill in reads as an empty text.
  edificio_->DamePropiedad(propiedad, v);
  return v;
}

int TforVentanaDescripcion::estado(const std::string& propiedad) const {
  // The default applies when the building supplies no state for the property.
  int e = estadovalor::kTecleado;
  edificio_->DameColor(propiedad, e);
  return e;
}

void TforVentanaDescripcion::llenaTipoUso(const std::vector<std::string>& lista) {
  llenaCombo(cbTipoUso, lista);
  seleccionaCondicion();
}

void TforVentanaDescripcion::seleccionaCondicion() {
  const int i = cbTipoUso->findText(deModelo(texto("SpaceCondition")));
  // A stored condition that is not in the present list falls back to the first entry; -1, no
  // selection, is left for an empty list, where index 0 would not exist.
  cbTipoUso->setCurrentIndex(i >= 0 ? i : (cbTipoUso->count() > 0 ? 0 : -1));
  UtilUi::PonColorEstado(cbTipoUso, estado("SpaceCondition"));
}

void TforVentanaDescripcion::CargaDatosEdificio() {
  // The zone's list is refilled on the way: the form shows what the project holds, and
  // the administrative locality typed beside the community is never replaced by it.
  const bool yaCargando = cargando_;
  cargando_ = true;
  cargaDatosEdificio();
  // The earlier value is put back instead of false, so a load started within another does not end
  // the outer one's protection.
  cargando_ = yaCargando;
}

void TforVentanaDescripcion::cargaDatosEdificio() {
  const unsigned char ed = edicion();
  // 1. The use list.
  const std::string tipo = texto("Tipo edificio");
  // Only a tertiary building chooses among the database's conditions; a dwelling, such as type
  // "Bloque", gets the single entry "Residencial".
  std::vector<std::string> usos;
  if (ed == Version::Hovnar)
    usos = condicionesAcondicionadas(3, false);
  else if (ed == 0 || ed == Version::Brimsel || ed == 8 || ed == 9)
    usos = tipo == "Terciario" ? condicionesAcondicionadas(0, true) : std::vector<std::string>{"Residencial"};
  llenaTipoUso(usos);

  // 2. The altitude is typed only for a locality the catalogue does not know.
  ciudad_->AsignaValorCadena("Ciudad", texto("Localidad"));
  // Starts at the value that means "not in the catalogue", so a query that leaves it alone counts
  // as no altitude. The exact comparison of floats works because that value is assigned and never
  // calculated.
  float altitudCatalogo = Ciudad::kSinLocalidad;
  ciudad_->DameValorReal("Altitud", altitudCatalogo);
  const bool sinAltitud = altitudCatalogo == Ciudad::kSinLocalidad;
  edAltitud->setEnabled(sinAltitud);
  lbAltitud->setEnabled(sinAltitud);

  // 3. Hygrometry class.
  int clase = 0;
  edificio_->DamePropiedad("Clase higrometría", clase);
  // A class other than 3, 4 or 5, such as the initial 0, leaves all three buttons clear, which
  // marca makes possible.
  marca(rbClase3, clase == 3);
  marca(rbClase4, clase == 4);
  marca(rbClase5, clase == 5);

  // 4. Zone, then its localities.
  const int z = cbZonas->findText(deModelo(texto("Zona")));
  // A zone missing from the list falls back to the first one on screen; the building keeps its own
  // value.
  cbZonas->setCurrentIndex(z >= 0 ? z : (cbZonas->count() > 0 ? 0 : -1));
  UtilUi::PonColorEstado(cbZonas, estado("Zona"));
  // Called by hand because setCurrentIndex does not trigger it. It must come before the locality
  // is selected below, since it refills that list, and it leaves the zone's first locality as the
  // catalogue's current city.
  cbZonasChange();

  // 5. Building type.
  marca(rbViviendaUnifamiliar, tipo == "Unifamiliar");
  marca(rbViviendaBloque, tipo == "Bloque");
  // Any type other than the two kinds of dwelling, an empty one included, is shown as tertiary.
  marca(rbEdificioTPM, tipo != "Unifamiliar" && tipo != "Bloque");

  // 6. Air changes, locality, angle and altitude.
  float renovaciones = 0.0f, angulo = 0.0f, altitud = 0.0f;
  edificio_->DamePropiedad("Renovaciones", renovaciones);
  edificio_->DamePropiedad("Ángulo", angulo);
  edificio_->DamePropiedad("Altitud", altitud);
  edRenovaciones->setText(q(ConfiguracionRegional::RealATextoFijo(renovaciones, 1)));
  UtilUi::PonColorEstado(edRenovaciones, estado("Renovaciones"));
  const int l = CBLocalidad->findText(deModelo(texto("Localidad")));
  // A locality that is not in the zone's list is shown as the first entry. The building is not
  // changed by that: the shown value is recorded at the end of this method, so it does not count
  // as an edit, and DameTexto answers with the building's own locality.
  CBLocalidad->setCurrentIndex(l >= 0 ? l : (CBLocalidad->count() > 0 ? 0 : -1));
  // The reference for SigueLocalidad: the next locality the user picks is compared with this one.
  climaAnterior_ = CBLocalidad->currentText();
  // Repeated on purpose: cbZonasChange has made the zone's first locality the current city, and
  // the building's own must be back before the solar zone is asked for.
  ciudad_->AsignaValorCadena("Ciudad", texto("Localidad"));
  lbZonaSolarValor->setText(q(contribucionsolar::TextoZonaSolar()));
  UtilUi::PonColorEstado(CBLocalidad, estado("Localidad"));
  edAngulo->setText(q(ConfiguracionRegional::RealATextoFijo(angulo, 2)));
  edAltitud->setText(q(ConfiguracionRegional::RealATextoFijo(altitud, 2)));

  // 7. Peninsular or not.
  if (ed == 0 || ed == 8 || ed == 9) {
    GrpLocalizacion->setVisible(false);
  } else if (ed == Version::Brimsel) {
    GrpLocalizacion->setVisible(sinAltitud);
    // The buttons are filled only when the group is visible. In the other case DameMarcado answers
    // from the building while neither button has been edited.
    if (sinAltitud) {
      bool peninsular = true;
      edificio_->DamePropiedad("Peninsular", peninsular);
      marca(RdoPeninsular, peninsular);
      marca(RdoExtraPeninsular, !peninsular);
    }
  }

  // 8. Cadastral reference and new or existing.
  edRefCatastral->setText(deModelo(texto("RefCatastral")));
  int nuevo = 0;
  edificio_->DamePropiedad("Nuevo", nuevo);
  // A stored index outside the list leaves the combo without a selection instead of showing a
  // wrong kind.
  cbNuevo->setCurrentIndex(nuevo >= 0 && nuevo < cbNuevo->count() ? nuevo : -1);
  for (const char* nombre : kControlesEdificio) mostrado_.Recuerda(Control(nombre));
}

void TforVentanaDescripcion::ActualizaTipoUso() {
  const unsigned char ed = edicion();
  std::vector<std::string> usos;
  if (ed == Version::Hovnar) {
    usos = condicionesAcondicionadas(3, false);
  } else if (ed == 0 || ed == Version::Brimsel) {
    // Looks at the button and not at the stored type, so the list can follow a choice that has not
    // been accepted yet.
    usos = rbEdificioTPM->isChecked() ? condicionesAcondicionadas(0, true) : std::vector<std::string>{"Residencial"};
    if (idioma_->DameIdioma() == Idioma::Regional) {
      cbZonas->setCurrentIndex(cbZonas->findText(deModelo(texto("Zona"))));
      const std::string localidad = texto("Localidad");
      // A building without a locality stores "Ninguna", which is not an entry of the combo; the
      // placeholder stands for it.
      CBLocalidad->setCurrentIndex(
          CBLocalidad->findText(localidad == "Ninguna" ? QString(kSeleccionar) : deModelo(localidad)));
    }
  }
  llenaTipoUso(usos);
  // A new building has no cadastral reference: the field shows a dash and is locked, and the dash
  // is what acceptance stores if this choice was changed. Going back to an existing building
  // brings the stored reference back.
  if (cbNuevo->currentIndex() == 0) {
    edRefCatastral->setEnabled(false);
    edRefCatastral->setText("-");
  } else {
    edRefCatastral->setEnabled(true);
    edRefCatastral->setText(deModelo(texto("RefCatastral")));
  }
}

void TforVentanaDescripcion::CBLocalidadChange() {
  const unsigned char ed = edicion();
  // The catalogue answers for its current city, so the name has to be set before the queries. Both
  // numbers start at kSinLocalidad, which then means that the catalogue gave no value.
  ciudad_->AsignaValorCadena("Ciudad", aModelo(CBLocalidad->currentText()));
  float latitud = Ciudad::kSinLocalidad, altitud = Ciudad::kSinLocalidad;
  ciudad_->DameValorReal("Latitud", latitud);
  ciudad_->DameValorReal("Altitud", altitud);
  edLatitud->setText(latitud != Ciudad::kSinLocalidad ? q(ConfiguracionRegional::RealATextoFijo(latitud, 2))
                                                      : QString());
  const bool peninsular = ciudad_->EsPeninsular();
  // A known altitude is shown and locked. An unknown one is cleared for the user to type, so that
  // the figure of the previous locality does not stay behind.
  if (altitud != Ciudad::kSinLocalidad) {
    edAltitud->setText(q(ConfiguracionRegional::RealATextoFijo(altitud, 2)));
    edAltitud->setEnabled(false);
    lbAltitud->setEnabled(false);
    GrpLocalizacion->setVisible(false);
    // The buttons are set even though their group is hidden, because DameMarcado can still read
    // them.
    marca(RdoPeninsular, peninsular);
    marca(RdoExtraPeninsular, !peninsular);
  } else {
    edAltitud->clear();
    edAltitud->setEnabled(true);
    lbAltitud->setEnabled(true);
    if (ed == 0) {
      GrpLocalizacion->setVisible(false);
    } else if (ed == Version::Brimsel) {
      GrpLocalizacion->setVisible(true);
      marca(RdoPeninsular, peninsular);
      marca(RdoExtraPeninsular, !peninsular);
    }
  }
  std::string zona;
  ciudad_->DameValorCadena("Zona", zona);
  // The zone follows the locality. As this does not trigger cbZonasChange, the list of localities
  // is not refilled and the user's choice stays selected.
  cbZonas->setCurrentIndex(cbZonas->findText(deModelo(zona)));
  lbZonaSolarValor->setText(q(contribucionsolar::TextoZonaSolar()));
  SigueLocalidad(latitud != Ciudad::kSinLocalidad);
}

void TforVentanaDescripcion::SigueLocalidad(bool enCatalogo) {
  // The typed locality and community follow the climate's while they named the one it
  // replaces (or nothing): the project's place is the place it is calculated for.
  const QString nueva = CBLocalidad->currentText();
  const QString antes = climaAnterior_;
  // Loading, the placeholder, a locality the catalogue does not know and an unchanged choice all
  // leave the typed fields and the remembered climate alone.
  if (cargando_ || !enCatalogo || nueva == kSeleccionar || nueva == antes) return;
  // Updated before the next test can return, so the climate is tracked even when the typed
  // locality is the user's own.
  climaAnterior_ = nueva;
  const QString tecleada = edLocalidad->text().trimmed();
  // If the climate moves from Toledo to Cuenca, a field that is empty or says "Toledo" becomes
  // "Cuenca", but one that says "Illescas" stays, and so does the community beside it.
  if (!tecleada.isEmpty() && tecleada != antes) return;
  edLocalidad->setText(nueva);
  const QString suya = deModelo(comunidades::ComunidadDe(aModelo(nueva)));
  const QString anterior = deModelo(comunidades::ComunidadDe(aModelo(antes)));
  const QString comunidad = edComunidad->text().trimmed();
  // The community is replaced only when it is empty or is the one belonging to the previous
  // locality; a different text typed by the user is kept.
  if (!suya.isEmpty() && (comunidad.isEmpty() || comunidad == anterior)) edComunidad->setText(suya);
}

void TforVentanaDescripcion::cbZonasChange() {
  std::vector<std::string> lista;
  ciudad_->LlenaLocalidades("Zonas", aModelo(cbZonas->currentText()), lista);
  // With all the zones listed no locality is implied, so the Spanish form adds the placeholder; a
  // single zone's list does not get it.
  if (idioma_->DameIdioma() == Idioma::Espanol && cbZonas->currentText() == kTodas) lista.push_back(kSeleccionar);
  llenaCombo(CBLocalidad, lista);
  // With an empty list there is no selection and the current text is empty.
  CBLocalidad->setCurrentIndex(CBLocalidad->count() > 0 ? 0 : -1);
  // The zone's first locality is the climate now.
  ciudad_->AsignaValorCadena("Ciudad", aModelo(CBLocalidad->currentText()));
  float latitud = Ciudad::kSinLocalidad;
  ciudad_->DameValorReal("Latitud", latitud);
  // While a load is under way cargando_ makes this call do nothing, so the first locality of the
  // zone never reaches the typed fields.
  SigueLocalidad(latitud != Ciudad::kSinLocalidad);
}

void TforVentanaDescripcion::cbNivel2Click() {
  const bool activo = cbNivel2->isChecked();
  habilitaConFondo(edtNivel2I, activo);
  habilitaConFondo(edtNivel2V, activo);
  // The user can tick level 3 only while level 2 is ticked. The call after this refreshes the
  // level 3 fields from their own box.
  cbNivel3->setEnabled(activo);
  cbNivel3Click();
}

void TforVentanaDescripcion::cbNivel3Click() {
  const bool activo = cbNivel3->isChecked();
  habilitaConFondo(edtNivel3I, activo);
  habilitaConFondo(edtNivel3V, activo);
}

bool TforVentanaDescripcion::nivelesValidos() {
  std::vector<QLineEdit*> campos{edtNivel1I, edtNivel1V};
  // Fields of an unticked level are not checked, so they may be empty or hold anything.
  if (cbNivel2->isChecked()) campos.insert(campos.end(), {edtNivel2I, edtNivel2V});
  if (cbNivel3->isChecked()) campos.insert(campos.end(), {edtNivel3I, edtNivel3V});
  for (QLineEdit* c : campos) {
    double v = 0.0;
    // Both ends are allowed: 0 and 100 pass, 100.5 and -1 do not. The first bad field is reported
    // and gets the focus, and the rest are not examined.
    if (ConfiguracionRegional::TextoAReal(u(c->text()), v) && v >= 0.0 && v <= 100.0) continue;
    mensajes::muestra("'" + u(c->text()) + "' no es un porcentaje válido para el nivel de diseño (" +
                          c->objectName().toStdString() + ")",
                      "Error");
    c->setFocus();
    return false;
  }
  return true;
}

void TforVentanaDescripcion::btnAceptarClick() {
  // A bad design level stops the acceptance before anything is written.
  if (!nivelesValidos()) return;
  // The description is optional from here on; without it the building's own values are still
  // stored.
  Descripcion* descripcion = dameDescripcion ? dameDescripcion() : nullptr;
  // Nothing typed or chosen since the window was filled: nothing is stored and the
  // project is not marked modified.
  if (!mostrado_.AlgunoCambiado(this)) {
    if (descripcion) {
      // The window is handed over before Muestra, which writes the description into the form it
      // was given.
      descripcion->PonFormulario(this);
      descripcion->Muestra();
    }
    // Muestra may have rewritten the controls, so what they show now becomes the new basis for
    // detecting edits.
    mostrado_.RecuerdaTodos(this);
    return;
  }
  // 1.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  // 2.
  const bool sinLocalidad = CBLocalidad->currentIndex() < 0 || CBLocalidad->currentText() == kSeleccionar;
  if (sinLocalidad) {
    mensajes::muestra("Debe seleccionar una Localidad para el Edificio\n", "Información");
    UtilUi::PonColorEstado(lbLocalidad, estadovalor::kRechazado);
  } else {
    UtilUi::PonColorEstado(lbLocalidad, estadovalor::kTecleado);
    // 3.
    // Only the values the user changed; the others keep their full precision.
    if (descripcion) {
      NivelesDiseno& n = descripcion->niveles;
      auto valor = [this](QLineEdit* e, float& destino) {
        if (!cambiado(e->objectName().toStdString())) return;
        double v = 0.0;
        // The result is not tested because nivelesValidos has already parsed these texts, and this
        // is called only for level 1 and the ticked levels.
        ConfiguracionRegional::TextoAReal(u(e->text()), v);
        destino = static_cast<float>(v);
      };
      n.nivel2 = cbNivel2->isChecked();
      n.nivel3 = cbNivel3->isChecked();
      valor(edtNivel1I, n.invierno[0]);
      valor(edtNivel1V, n.verano[0]);
      // An unticked level keeps its former percentages in the description; only its flag is turned
      // off.
      if (n.nivel2) {
        valor(edtNivel2I, n.invierno[1]);
        valor(edtNivel2V, n.verano[1]);
      }
      if (n.nivel3) {
        valor(edtNivel3I, n.invierno[2]);
        valor(edtNivel3V, n.verano[2]);
      }
    }
    // 4.
    if (cambiado("cbTipoUso")) edificio_->PonPropiedad("SpaceCondition", aModelo(cbTipoUso->currentText()));
    if (cambiado("edAngulo")) edificio_->PonPropiedad("Ángulo", u(edAngulo->text()));
    if (cambiado("edRenovaciones")) edificio_->PonPropiedad("Renovaciones", u(edRenovaciones->text()));
    if (cambiado("edAltitud")) edificio_->PonPropiedad("Altitud", u(edAltitud->text()));
    // Choosing one button also clears another, so the whole group is tested and then the checked
    // one is stored. If none is checked nothing is written.
    if (cambiado("rbClase3") || cambiado("rbClase4") || cambiado("rbClase5")) {
      if (rbClase3->isChecked()) edificio_->PonPropiedad("Clase higrometría", 3);
      else if (rbClase4->isChecked()) edificio_->PonPropiedad("Clase higrometría", 4);
      else if (rbClase5->isChecked()) edificio_->PonPropiedad("Clase higrometría", 5);
    }
    if (cambiado("rbViviendaUnifamiliar") || cambiado("rbViviendaBloque") || cambiado("rbEdificioTPM")) {
      // The explicit std::string matters: a bare literal converts to bool more readily than to
      // std::string when overloads are resolved.
      if (rbViviendaUnifamiliar->isChecked()) edificio_->PonPropiedad("Tipo edificio", std::string("Unifamiliar"));
      else if (rbViviendaBloque->isChecked()) edificio_->PonPropiedad("Tipo edificio", std::string("Bloque"));
      else if (rbEdificioTPM->isChecked()) edificio_->PonPropiedad("Tipo edificio", std::string("Terciario"));
    }
    // 5. A replaced value shows at once.
    float renovaciones = 0.0f;
    edificio_->DamePropiedad("Renovaciones", renovaciones);
    edRenovaciones->setText(q(ConfiguracionRegional::RealATextoFijo(renovaciones, 1)));
    UtilUi::PonColorEstado(edRenovaciones, estado("Renovaciones"));
    // 6.
    edificio_->tipoOperacion = "Acondicionado";
    // Runs after the use, the building type and the other values above are stored, so the update
    // works on the new ones.
    if (edicion() == Version::Brimsel && actualizaContribucionSolar) actualizaContribucionSolar();
    // 7.
    if (cambiado("edRefCatastral") || cambiado("cbNuevo"))
      edificio_->PonPropiedad("RefCatastral", aModelo(edRefCatastral->text()));
    if (cambiado("cbNuevo")) edificio_->PonPropiedad("Nuevo", cbNuevo->currentIndex());
  }
  // 8.
  if (descripcion) {
    // The order counts: the description needs the form and the building before Actualiza, and
    // Muestra then shows the outcome.
    descripcion->PonFormulario(this);
    descripcion->PonEdificio(edificio_);
    descripcion->Actualiza();
    descripcion->Muestra();
  }
  // Must follow Actualiza. DameTexto and DameMarcado use the earlier record to recognise edits;
  // recorded sooner, an edited angle would look untouched and the building's old value would be
  // returned in its place.
  mostrado_.RecuerdaTodos(this);
  if (actualizaEspacioTrabajo) actualizaEspacioTrabajo();
}

void TforVentanaDescripcion::btnCancelarClick() {
  if (Descripcion* d = dameDescripcion ? dameDescripcion() : nullptr) {
    // Nothing is written to the model: the description fills the form again and the result is
    // recorded as unedited.
    d->PonFormulario(this);
    d->Muestra();
  }
  mostrado_.RecuerdaTodos(this);
}

void TforVentanaDescripcion::FormShow() {
  if (Descripcion* d = dameDescripcion ? dameDescripcion() : nullptr) {
    d->PonFormulario(this);
    d->Muestra();
  }
  // Recorded even without a description, so that later comparisons have a starting point.
  mostrado_.RecuerdaTodos(this);
  // Not maximised here: the area shows the frame again as it restores it behind the window
  // it activates, and maximised there it would take the keyboard and come back in front.
}

void TforVentanaDescripcion::FormActivate() {
  // Outside an MDI area the parent is not a subwindow, the cast gives null and the window keeps
  // its size.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
  cargando_ = true;
  ActualizaTipoUso();
  cargando_ = false;
  // Comes last because ActualizaTipoUso works from the radio buttons, which may not match the
  // building yet; this call sets them and the use list from the stored type.
  CargaDatosEdificio();
}

void TforVentanaDescripcion::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

// ---------------------------------------------------------------- FormularioDescripcion

QWidget* TforVentanaDescripcion::Control(const std::string& nombre) const {
  auto it = controles_.find(nombre);
  // An unknown name gives null. PonTexto, Selecciona and PonMarcado pass it through qobject_cast,
  // which accepts null, so they simply do nothing for a name that is not registered.
  return it == controles_.end() ? nullptr : it->second;
}

void TforVentanaDescripcion::PonTitulo(const std::string& titulo) {
  setWindowTitle(q(titulo));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(q(titulo));
}

void TforVentanaDescripcion::PonTexto(const std::string& control, const std::string& t) {
  QWidget* w = Control(control);
  // The text arrives as UTF-8, unlike the building's Windows-1252 ones, so it is not converted. A
  // text missing from a combo clears its selection.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q(t));
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(c->findText(q(t)));
}

std::string TforVentanaDescripcion::DameTexto(const std::string& control) const {
  // The description takes these back into the building: unedited, they give the
  // building's own value, not the rounded or substituted one the window shows.
  if (edificio_ && control == "edAngulo" && !cambiado(control)) {
    float angulo = 0.0f;
    edificio_->DamePropiedad("Ángulo", angulo);
    // The field shows two decimals; a stored 12.3456 appears as 12.35 but is given back here with
    // its further digits, so accepting without touching the angle does not round it.
    return ConfiguracionRegional::RealATexto(angulo, 9);
  }
  if (edificio_ && control == "CBLocalidad" && !cambiado(control)) return texto1252::aUtf8(texto("Localidad"));
  QWidget* w = Control(control);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return u(e->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return u(c->currentText());
  return {};
}

void TforVentanaDescripcion::PonColor(const std::string& control, int estadoValor) {
  UtilUi::PonColorEstado(Control(control), estadoValor);
}

void TforVentanaDescripcion::Selecciona(const std::string& control, const std::string& t) {
  if (auto* c = qobject_cast<QComboBox*>(Control(control))) c->setCurrentIndex(c->findText(q(t)));
  // A locality chosen by code also becomes the remembered climate. Otherwise the user's next
  // choice would be compared with an outdated name and the typed locality would not follow it.
  if (control == "CBLocalidad") climaAnterior_ = CBLocalidad->currentText();
}

void TforVentanaDescripcion::PonMarcado(const std::string& control, bool marcado) {
  if (auto* b = qobject_cast<QAbstractButton*>(Control(control))) marca(b, marcado);
}

bool TforVentanaDescripcion::DameMarcado(const std::string& control) const {
  // Both buttons are tested because choosing either one changes the pair. Without an edit the
  // building's value is returned, since the buttons are not filled on loading when their group is
  // hidden.
  if (edificio_ && control == "RdoPeninsular" && !cambiado("RdoPeninsular") && !cambiado("RdoExtraPeninsular")) {
    bool peninsular = true;
    edificio_->DamePropiedad("Peninsular", peninsular);
    return peninsular;
  }
  auto* b = qobject_cast<QAbstractButton*>(Control(control));
  // False for an unknown name or for a control that is not a button.
  return b && b->isChecked();
}

void TforVentanaDescripcion::btnAnteriorClick() {
  // Does nothing while that window does not exist.
  if (TforVentanaFichero* f = TforVentanaFichero::Instancia()) f->show();
}

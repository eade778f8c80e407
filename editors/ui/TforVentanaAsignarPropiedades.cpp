/*
 * Edits operating conditions and assigns them to the building or its spaces, chosen in a tree.
 * Selecting a node looks up its condition by name and has it shown; the window is registered as
 * the conditions' form, with Muestra filling the controls from a condition and Actualiza reading
 * them back. Accepting creates or updates a condition in the project library and then writes its
 * name into the selected element. Where no condition is set, the window owns a temporary one,
 * while the others belong to the library. Tree nodes hold names rather than pointers, so lookups
 * are repeated on use.
 */
#include "editors/ui/TforVentanaAsignarPropiedades.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QMdiSubWindow>
#include <array>
#include <iterator>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/ui/ColorEstado.h"
#include "core/ui/UtilUi.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/FabricaCondiciones.h"
#include "schedules/PalabrasHorario.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/ui/ArbolCeldas.h"
#include "schedules/ui/TextoHorarios.h"
#include "schedules/ui/VistaDescripcionCondicion.h"

namespace {

// Model texts (Windows-1252).
const char kNinguno[] = "Ninguno";
// Written as byte escapes so that these stay Windows-1252 whatever the encoding of this source.
// They are compared with model text directly and go through textoui::aQt before reaching a widget.
const char kCondicion[] = "Condici\xf3n";
const char kDescripcion[] = "Descripci\xf3n";
const char kDefinidoUsuario[] = "Definido por usuario";
const char kOcupacion[] = "Ocupaci\xf3n";
const char kEquipo[] = "Equipo";
const char kAcondicionado[] = "Acondicionado";

// Widget texts (UTF-8).
const char kRaizEdificio[] = "Edificio";
const char kRaizCondiciones[] = "Condiciones operacionales";
const char kTitulo[] = "Condición operacional";
const char kInformacion[] = "Información";

// Images of the tree.
enum Icono {
  // The values are image positions handed to UtilUi::PonIconoNodo, so they are spelled out and
  // cannot be renumbered or reordered freely.
  kPlantaSin = 0, kEspacioSin = 1, kIconoCondiciones = 7, kIconoEdificio = 15, kEspacioCon = 18,
  kPlantaCon = 19, kIconoCondicion = 20
};

// A hexadecimal escape swallows any hexadecimal digit that follows it. In \xf3n the n ends it, but
// a letter from a to f in that place would be read as part of the code, and the literal would have
// to be split.
const char* const kLuminarias[] = {"Fluorescente suspendida", "Fluorescente empotrada no ventilada",
                                   "Fluor. emp. vent. hacia aire de retorno",
                                   "Fluor. emp. vent. hacia aire de impulsi\xf3n y retorno",
                                   "Incandescente o hal\xf3gena"};
const char* const kMetodos[] = {"Con Infiltraci\xf3n", "Sin Infiltraci\xf3n", "Vent/Inf seg\xfan Ocupaci\xf3n"};
const char* const kTiposEspacio[] = {"Acondicionado", "No acondicionado", "No habitable"};

// An unset name and the word "Ninguno" both mean that no condition is assigned.
bool sinNombre(const std::string& n) { return n.empty() || n == kNinguno; }

// Gives an empty string for a null object, so the result of a failed lookup can be passed straight
// in, as the tree and usage walks do.
std::string propiedad(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

// Three roles are set because line edits, buttons and labels paint their text with different ones.
// Without a colour group, setColor changes the active, inactive and disabled colours together.
void ponColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// Taken from a fresh palette and not from the widget, whose own colours ponColor may already have
// overwritten.
QColor colorTextoInactivo() { return QPalette().color(QPalette::Disabled, QPalette::Text); }
QColor colorTexto() { return QPalette().color(QPalette::Active, QPalette::Text); }

// The colour has to follow the enabled state by hand: ponColor writes one colour into the disabled
// group too, so a field switched off would otherwise keep looking active.
void habilita(QLineEdit* e, bool si) {
  e->setEnabled(si);
  ponColor(e, si ? colorTexto() : colorTextoInactivo());
}

std::string texto(const QLineEdit* e) { return textoui::aModelo(e->text()); }
std::string texto(const QComboBox* c) { return textoui::aModelo(c->currentText()); }

QString fijo2(float v) { return textoui::aQt(ConfiguracionRegional::RealATextoFijo(v, 2)); }

// The items, the one equal to the text (letter case ignored) selected, none when absent.
void llena(QComboBox* c, const ListaCadenas& items, const std::string& elegido) {
  // Signals are held back while the items are replaced and let through again for the final
  // selection. Adding the first item would select it, so the closing setCurrentIndex is also what
  // leaves the list without a choice when the text is absent. On an editable list this replaces
  // the typed text as well, and callers that need it save it first.
  QSignalBlocker b(c);
  c->clear();
  for (const std::string& i : items) c->addItem(textoui::aQt(i));
  b.unblock();
  c->setCurrentIndex(c->findText(textoui::aQt(elegido), Qt::MatchFixedString));
}

ListaCadenas fija(const char* const* items, size_t n) { return ListaCadenas(items, items + n); }

// Radio buttons of an exclusive group all cleared.
void limpiaGrupo(QButtonGroup* g) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted during the
  // loop. The handlers stay quiet, since they react to a button becoming checked.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons()) b->setChecked(false);
  g->setExclusive(true);
}

// Climbs to the top-level node; such a node is its own root. Comparing the result with
// nodoCondiciones tells the conditions branch from the building branch.
QTreeWidgetItem* raiz(const QTreeWidgetItem* n) {
  QTreeWidgetItem* r = const_cast<QTreeWidgetItem*>(n);
  while (r->parent()) r = r->parent();
  return r;
}

std::string textoNodo(const QTreeWidgetItem* n) { return n ? textoui::aModelo(n->text(0)) : std::string(); }

// Each schedule box: the group its names come from, the condition's value and its state.
struct CajaHorario {
  QComboBox* caja;
  // A reference, so the group name must outlive the box; the table below passes the
  // PalabrasHorario constants.
  const std::string& grupo;
  // A pointer to member, so that one table serves whichever condition is shown: c.*h.valor reads
  // the matching schedule name.
  std::string CondicionOperacion::*valor;
  CondicionOperacion::Estado estado;
};

// The one table that ties a schedule list to its group, value and state, used by rellenaHorarios
// and Muestra. It is built on each call because it copies the window's control pointers, which
// exist once construye has run. A new schedule needs a row here, a larger array size and its own
// line in Actualiza, which names the fields one by one.
std::array<CajaHorario, 7> cajasHorario(const TforVentanaAsignarPropiedades& v) {
  using C = CondicionOperacion;
  return {{{v.cbHorarioO, PalabrasHorario::kInternas, &C::horarioOcupacion, C::eHorarioOcupacion},
           {v.cbHorarioI, PalabrasHorario::kInternas, &C::horarioIluminacion, C::eHorarioIluminacion},
           {v.cbHorarioE, PalabrasHorario::kInternas, &C::horarioEquipo, C::eHorarioEquipo},
           {v.cbHorarioF, PalabrasHorario::kVentilacion, &C::horarioInfiltracion, C::eHorarioInfiltracion},
           {v.cbHorMax, PalabrasHorario::kTemperaturas, &C::horarioMaximo, C::eHorarioMaximo},
           {v.cbHorMin, PalabrasHorario::kTemperaturas, &C::horarioMinimo, C::eHorarioMinimo},
           {v.cbHorFun, PalabrasHorario::kEquipos, &C::horarioFuncionamiento, C::eHorarioFuncionamiento}}};
}

// The helpers create widgets without a parent; the layout of the page adopts them, and with that
// the page becomes their owner.
QPushButton* boton(const char* t) { return new QPushButton(t); }
// The narrow "..." button beside a list.
QPushButton* puntos() {
  auto* b = new QPushButton("...");
  b->setFixedWidth(30);
  return b;
}
QComboBox* combo() { return new QComboBox; }
QLineEdit* edit() { return new QLineEdit; }

}  // namespace

// The order matters: construye creates the level group that RellenaNiveles fills, and the window
// registers itself as the conditions' form last, when its controls and libraries are ready to be
// used.
TforVentanaAsignarPropiedades::TforVentanaAsignarPropiedades(QWidget* propietario) : QWidget(propietario) {
  FabricaCondiciones::Registra();
  setWindowTitle(kTitulo);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
  construye();
  Edificio::DameInstancia("Edificio");
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  libreriaDescripciones = bdDescripcionCondicion::DameInstancia();
  libreriaDescripciones->CargaFichero();
  RellenaNiveles(1);
  FormularioCondicion::PonFormulario(this);
}

// Unregisters the form if it is still this one; a window registered later keeps its place.
TforVentanaAsignarPropiedades::~TforVentanaAsignarPropiedades() {
  destruyeTemporal();
  if (FormularioCondicion::DameInstancia() == this) FormularioCondicion::PonFormulario(nullptr);
}

// Deletes the condition made for an element that has none. Other conditions belong to the library,
// and the temporal flag is what tells them apart, so it must be set exactly when condicionActual
// is the window's own. condicionAsignada is cleared too when it points to the same object, which
// would otherwise be left dangling.
void TforVentanaAsignarPropiedades::destruyeTemporal() {
  if (!temporal) return;
  if (condicionAsignada == condicionActual) condicionAsignada = nullptr;
  delete condicionActual;
  condicionActual = nullptr;
  temporal = false;
}

// ---------------------------------------------------------------- layout

void TforVentanaAsignarPropiedades::construye() {
  auto* fondo = new QHBoxLayout(this);
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  fondo->addWidget(Splitter1);

  tvGeometria = new QTreeWidget;
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setSelectionMode(QAbstractItemView::SingleSelection);
  // The tree's key releases arrive at eventFilter, which is how the Delete key removes a
  // condition.
  tvGeometria->installEventFilter(this);
  // The splitter may take the tree below 60 pixels; the window brings it back.
  tvGeometria->setMinimumWidth(1);
  Splitter1->addWidget(tvGeometria);

  auto* derecha = new QWidget;
  auto* columna = new QVBoxLayout(derecha);
  Splitter1->addWidget(derecha);
  Splitter1->setStretchFactor(1, 1);

  Panel2 = new QWidget;
  auto* nombre = new QHBoxLayout(Panel2);
  nombre->addWidget(new QLabel("Nombre"));
  cbNombre = new QComboBox;
  cbNombre->setEditable(true);
  // Typing a name and pressing Enter adds nothing to the list; a new name enters the library
  // through the accept button.
  cbNombre->setInsertPolicy(QComboBox::NoInsert);
  cbNombre->setMinimumWidth(300);
  nombre->addWidget(cbNombre, 1);
  columna->addWidget(Panel2);

  pcPagina = new QTabWidget;
  columna->addWidget(pcPagina, 1);
  btnAceptar = new QPushButton("Aceptar");
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(btnAceptar);
  columna->addLayout(pie);

  creaPaginaCargasInternas();
  creaPaginaMobiliario();
  creaPaginaVentilacion();
  creaPaginaRedistribucionSolar();
  creaPaginaEquipo();
  creaPaginaCargaPunta();
  creaPaginaTarvo();

  for (const char* l : kLuminarias) cbTipoIluminacion->addItem(textoui::aQt(l));
  for (const char* m : kMetodos) cbMetodo->addItem(textoui::aQt(m));
  for (const char* t : kTiposEspacio) cbTipEsp->addItem(textoui::aQt(t));

  // Comes after the pages, since connect needs controls that already exist, and after the fixed
  // lists have been filled.
  conectaControles();
}

void TforVentanaAsignarPropiedades::creaPaginaCargasInternas() {
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  auto* ocupacion = new QGroupBox("Ocupación");
  auto* g = new QGridLayout(ocupacion);
  g->addWidget(new QLabel("Descripción"), 0, 0);
  // Here and on the other pages the control is assigned to its member and placed in the grid in
  // one expression.
  g->addWidget(cbDescripcionO = combo(), 0, 1);
  g->addWidget(btnDescripcionO = boton("Desglose"), 0, 2);
  g->addWidget(new QLabel("Potencia (W/persona)"), 1, 0);
  g->addWidget(edPotOcu = edit(), 1, 1);
  g->addWidget(new QLabel("Horario"), 2, 0);
  g->addWidget(cbHorarioO = combo(), 2, 1);
  g->addWidget(btnHorarioO = puntos(), 2, 2);
  g->addWidget(rbPersonas = new QRadioButton("Personas"), 3, 0);
  g->addWidget(edPersonas = edit(), 3, 1);
  g->addWidget(rbAreaPersonas = new QRadioButton("Área/Personas"), 4, 0);
  g->addWidget(edAreaPersonas = edit(), 4, 1);
  v->addWidget(ocupacion);

  auto* iluminacion = new QGroupBox("Iluminación");
  auto* gi = new QGridLayout(iluminacion);
  gi->addWidget(new QLabel("Tipo iluminación"), 0, 0);
  gi->addWidget(cbTipoIluminacion = combo(), 0, 1);
  gi->addWidget(new QLabel("Horario"), 1, 0);
  gi->addWidget(cbHorarioI = combo(), 1, 1);
  gi->addWidget(btnHorarioI = puntos(), 1, 2);
  // The pair has a group box of its own because radio buttons exclude each other among the
  // children of one parent.
  auto* potenciaI = new QGroupBox("Potencia de iluminación ");
  auto* gpi = new QGridLayout(potenciaI);
  gpi->addWidget(rbKWIlu = new QRadioButton("kW"), 0, 0);
  gpi->addWidget(edKWIlu = edit(), 0, 1);
  gpi->addWidget(rbWAreaIlu = new QRadioButton("W/Área"), 1, 0);
  gpi->addWidget(edWAreaIlu = edit(), 1, 1);
  gi->addWidget(potenciaI, 2, 0, 1, 3);
  v->addWidget(iluminacion);

  auto* equipos = new QGroupBox("Equipos");
  auto* ge = new QGridLayout(equipos);
  ge->addWidget(new QLabel("Descripción"), 0, 0);
  ge->addWidget(cbDescripcionE = combo(), 0, 1);
  ge->addWidget(btnDescripcionE = boton("Desglose"), 0, 2);
  ge->addWidget(lbPotEqu = new QLabel("Potencia (W/m²)"), 1, 0);
  ge->addWidget(edPotEqu = edit(), 1, 1);
  // Hidden but still in use: Muestra puts the condition's equipment power into this field and
  // Actualiza reads it back, so the value travels through it.
  lbPotEqu->hide();
  edPotEqu->hide();
  edPotEqu->setEnabled(false);
  ge->addWidget(new QLabel("Horario"), 2, 0);
  ge->addWidget(cbHorarioE = combo(), 2, 1);
  ge->addWidget(btnHorarioE = puntos(), 2, 2);
  auto* potenciaE = new QGroupBox("Potencia de equipos  ");
  auto* gpe = new QGridLayout(potenciaE);
  gpe->addWidget(rbKWEqu = new QRadioButton("kW"), 0, 0);
  gpe->addWidget(edKWEqu = edit(), 0, 1);
  gpe->addWidget(rbWAreaEqu = new QRadioButton("W/Área"), 1, 0);
  gpe->addWidget(edWAreaEqu = edit(), 1, 1);
  ge->addWidget(potenciaE, 3, 0, 1, 3);
  v->addWidget(equipos);
  v->addStretch(1);
  edPotOcu->setEnabled(false);
  pcPagina->addTab(pagina, "Cargas internas ");
}

void TforVentanaAsignarPropiedades::creaPaginaMobiliario() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(new QLabel("Peso"), 0, 0);
  g->addWidget(edPeso = edit(), 0, 1);
  g->addWidget(new QLabel("kg/m²"), 0, 2);
  g->setRowStretch(1, 1);
  g->setColumnStretch(3, 1);
  pcPagina->addTab(pagina, "Mobiliario ");
}

void TforVentanaAsignarPropiedades::creaPaginaVentilacion() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(new QLabel("Método"), 0, 0);
  g->addWidget(cbMetodo = combo(), 0, 1);
  auto* ventilacion = new QGroupBox("Ventilación");
  auto* gv = new QGridLayout(ventilacion);
  gv->addWidget(new QLabel("Horario"), 0, 0);
  gv->addWidget(cbHorarioF = combo(), 0, 1);
  gv->addWidget(Button1 = puntos(), 0, 2);
  gv->addWidget(rbCaudal = new QRadioButton("Caudal"), 1, 0);
  gv->addWidget(edCaudal = edit(), 1, 1);
  gv->addWidget(new QLabel("m³/h m²"), 1, 2);
  gv->addWidget(rbRenovaciones = new QRadioButton("Renovaciones hora"), 2, 0);
  gv->addWidget(edRenovaciones = edit(), 2, 1);
  g->addWidget(ventilacion, 1, 0, 1, 3);
  g->setRowStretch(2, 1);
  pcPagina->addTab(pagina, "Ventilación/ Infiltración ");
}

void TforVentanaAsignarPropiedades::creaPaginaRedistribucionSolar() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(new QLabel("Fracción solar"), 0, 0);
  g->addWidget(edSolar = edit(), 0, 1);
  g->setRowStretch(1, 1);
  g->setColumnStretch(2, 1);
  pcPagina->addTab(pagina, "Redistribución solar  ");
}

void TforVentanaAsignarPropiedades::creaPaginaEquipo() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(new QLabel("Tipo de espacio"), 0, 0);
  g->addWidget(cbTipEsp = combo(), 0, 1);
  g->addWidget(lbHorMax = new QLabel("Temperatura de consigna máxima"), 1, 0);
  g->addWidget(cbHorMax = combo(), 1, 1);
  g->addWidget(btnHorMax = puntos(), 1, 2);
  g->addWidget(lbHorMin = new QLabel("Temperatura de consigna mínima"), 2, 0);
  g->addWidget(cbHorMin = combo(), 2, 1);
  g->addWidget(btnHorMin = puntos(), 2, 2);
  g->addWidget(lbHorFun = new QLabel("Funcionamiento del equipo"), 3, 0);
  g->addWidget(cbHorFun = combo(), 3, 1);
  g->addWidget(btnHorFun = puntos(), 3, 2);
  g->setRowStretch(4, 1);
  pcPagina->addTab(pagina, "Equipo de acondicionamiento  ");
}

void TforVentanaAsignarPropiedades::creaPaginaCargaPunta() {
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  auto* calculo = new QGroupBox("Condiciones de Cálculo");
  auto* gc = new QGridLayout(calculo);
  gc->addWidget(rbAcondicionado = new QRadioButton("Acondicionado"), 0, 0);
  pnAcondicionado = new QWidget;
  auto* gm = new QGridLayout(pnAcondicionado);
  gm->addWidget(rbMultizona = new QRadioButton("Multizona"), 0, 0, 1, 4);
  gm->addWidget(rbTemImp = new QRadioButton("Temperatura impuesta"), 1, 0, 1, 4);
  gm->addWidget(lbTemVer = new QLabel("Verano"), 2, 0);
  gm->addWidget(edTemVer = edit(), 2, 1);
  gm->addWidget(lbTemVerC = new QLabel("°C"), 2, 2);
  gm->addWidget(lbTemInv = new QLabel("Invierno"), 3, 0);
  gm->addWidget(edTemInv = edit(), 3, 1);
  gm->addWidget(lbTemInvC = new QLabel("°C"), 3, 2);
  gm->addWidget(rbTemMed = new QRadioButton("Temperatura media entre el local y el exterior"), 4, 0, 1, 4);
  gm->addWidget(rbTemMedPon = new QRadioButton("Temperatura media ponderada entre el local  y el exterior"), 5, 0,
                1, 4);
  gc->addWidget(pnAcondicionado, 1, 0);
  gc->addWidget(rbNoAcondicionado = new QRadioButton("No acondicionado"), 2, 0);
  gc->addWidget(rbNoHabitable = new QRadioButton("No habitable"), 3, 0);
  // Hidden, yet it remains in the group and connected, and Actualiza treats it like
  // rbNoAcondicionado.
  rbNoHabitable->hide();
  // Two explicit groups, because whether the space is conditioned and how its load is calculated
  // are separate choices that must both stay checked. limpiaGrupo also needs a group in order to
  // clear them.
  grupoCarga_ = new QButtonGroup(this);
  for (QRadioButton* r : {rbAcondicionado, rbNoAcondicionado, rbNoHabitable}) grupoCarga_->addButton(r);
  grupoModo_ = new QButtonGroup(this);
  for (QRadioButton* r : {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon}) grupoModo_->addButton(r);
  v->addWidget(calculo);

  auto* ponderacion = new QGroupBox("Coeficiente de ponderación para fuentes internas");
  auto* gp = new QGridLayout(ponderacion);
  gp->addWidget(new QLabel("Calefacción"), 0, 0);
  gp->addWidget(edCal = edit(), 0, 1);
  gp->addWidget(new QLabel("Refrigeración"), 1, 0);
  gp->addWidget(edRef = edit(), 1, 1);
  v->addWidget(ponderacion);

  auto* percentiles = new QGroupBox("Percentiles meteorológicos");
  rgNiveles = percentiles;
  // Gives the box its layout now; RellenaNiveles later adds the buttons through
  // rgNiveles->layout().
  new QVBoxLayout(percentiles);
  niveles = new QButtonGroup(this);
  v->addWidget(percentiles);
  v->addStretch(1);
  pcPagina->addTab(pagina, "Carga punta");
}

void TforVentanaAsignarPropiedades::creaPaginaTarvo() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(new QLabel("Condición operacional"), 0, 0);
  g->addWidget(cbConCTE = combo(), 0, 1);
  // Editable so that a category outside the standard list can still be shown and read back.
  cbConCTE->setEditable(true);
  g->setRowStretch(1, 1);
  g->setColumnStretch(2, 1);
  pcPagina->addTab(pagina, "Tarvo");
}

void TforVentanaAsignarPropiedades::conectaControles() {
  // Handlers. A radio button that becomes checked runs its click handler, as a shown
  // condition does on the platform.
  auto alMarcar = [this](QRadioButton* r, void (TforVentanaAsignarPropiedades::*h)()) {
    // Connected to toggled and not to clicked, so that checking a button from code runs the
    // handler too. The button being unchecked is ignored, and a switch within a pair therefore
    // runs their common handler once.
    connect(r, &QRadioButton::toggled, this, [this, h](bool marcado) {
      if (marcado) (this->*h)();
    });
  };
  alMarcar(rbPersonas, &TforVentanaAsignarPropiedades::rbPersonasClick);
  alMarcar(rbAreaPersonas, &TforVentanaAsignarPropiedades::rbPersonasClick);
  alMarcar(rbKWIlu, &TforVentanaAsignarPropiedades::rbKWIluClick);
  alMarcar(rbWAreaIlu, &TforVentanaAsignarPropiedades::rbKWIluClick);
  alMarcar(rbKWEqu, &TforVentanaAsignarPropiedades::rbKWEquClick);
  alMarcar(rbWAreaEqu, &TforVentanaAsignarPropiedades::rbKWEquClick);
  alMarcar(rbCaudal, &TforVentanaAsignarPropiedades::rbCaudalClick);
  alMarcar(rbRenovaciones, &TforVentanaAsignarPropiedades::rbCaudalClick);
  alMarcar(rbAcondicionado, &TforVentanaAsignarPropiedades::rbAcondicionadoClick);
  alMarcar(rbNoAcondicionado, &TforVentanaAsignarPropiedades::rbNoAcondicionadoClick);
  alMarcar(rbNoHabitable, &TforVentanaAsignarPropiedades::rbNoAcondicionadoClick);
  for (QRadioButton* r : {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon})
    alMarcar(r, &TforVentanaAsignarPropiedades::rbTemperaturaClick);
  // The lists react to the user's choices only; filling them is no change.
  connect(cbTipEsp, QOverload<int>::of(&QComboBox::activated), this, [this] { cbTipEspClick(); });
  for (QComboBox* c : {cbDescripcionO, cbDescripcionE})
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { cbDescripcionClick(); });
  for (QComboBox* c : {cbHorarioO, cbHorarioI, cbHorarioE, cbTipoIluminacion, cbHorarioF, cbMetodo, cbHorMax,
                       cbHorMin, cbHorFun})
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { marca(); });
  connect(cbConCTE, QOverload<int>::of(&QComboBox::activated), this, [this] { marca(); });
  // Typing is caught with textEdited, which setEditText does not trigger, so showing a category
  // does not count as an edit.
  connect(cbConCTE->lineEdit(), &QLineEdit::textEdited, this, [this] { marca(); });
  // Unlike the lists, these fields also signal when code sets their text, so Muestra passes
  // through marca as well. Callers that show a condition and want it to count as unedited clear
  // modificado afterwards.
  for (QLineEdit* e : {edPersonas, edAreaPersonas, edKWIlu, edWAreaIlu, edKWEqu, edWAreaEqu, edPeso, edCaudal,
                       edRenovaciones, edSolar, edTemVer, edTemInv})
    connect(e, &QLineEdit::textChanged, this, [this] { marca(); });
  connect(cbNombre, QOverload<int>::of(&QComboBox::activated), this, [this] { cbNombreClick(); });
  for (QPushButton* b : {btnHorarioO, btnHorarioI, btnHorarioE, Button1, btnHorMax, btnHorMin, btnHorFun})
    connect(b, &QPushButton::clicked, this, [this] {
      // The seven buttons share one action, which may be unset; a press then does nothing.
      if (muestraHorarios) muestraHorarios();
    });
  connect(btnDescripcionO, &QPushButton::clicked, this, [this] { btnDescripcionOClick(); });
  connect(btnDescripcionE, &QPushButton::clicked, this, [this] { btnDescripcionEClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  // The current node may be null, for example when the last one goes away, and there is nothing to
  // show then.
  connect(tvGeometria, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo) { if (nodo) tvGeometriaChange(nodo); });
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
}

// Replaces the level buttons with n new ones, the first checked. Labels count from 1 and group ids
// from 0: with n = 3, Nivel1 to Nivel3 get ids 0 to 2. Muestra and Actualiza convert between the
// two by subtracting or adding 1.
void TforVentanaAsignarPropiedades::RellenaNiveles(int n) {
  // buttons() returns a copy of the list, so taking buttons out of the group does not disturb the
  // loop.
  for (QAbstractButton* b : niveles->buttons()) {
    niveles->removeButton(b);
    delete b;
  }
  for (int i = 1; i <= n; ++i) {
    auto* r = new QRadioButton(QString("Nivel%1").arg(i));
    niveles->addButton(r, i - 1);
    rgNiveles->layout()->addWidget(r);
  }
  if (n > 0) niveles->button(0)->setChecked(true);
}

// ---------------------------------------------------------------- tree

void TforVentanaAsignarPropiedades::RellenaArbol() {
  // Rebuilds both branches from the model. The depth is what the other methods rely on: level 0 is
  // a root, level 1 a floor or a condition, level 2 a space. The node texts are the names used
  // later to find the objects.
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  // Without this, clearing and refilling could change the current node and run tvGeometriaChange
  // on a half-built tree.
  const QSignalBlocker b(tvGeometria);
  tvGeometria->clear();
  auto* nodoEdificio = new QTreeWidgetItem(tvGeometria, QStringList(kRaizEdificio));
  UtilUi::PonIconoNodo(nodoEdificio, kIconoEdificio);
  ListaCadenas plantas;
  edificio->LlenaListaHijos(plantas);
  for (const std::string& np : plantas) {
    auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(np));
    auto* nodoPlanta = new QTreeWidgetItem(nodoEdificio, QStringList(textoui::aQt(np)));
    UtilUi::PonIconoNodo(nodoPlanta, propiedad(planta, "Condición operación") != kNinguno ? kPlantaCon : kPlantaSin);
    // The name is still listed when it does not lead to a container; the node just gets no spaces.
    if (!planta) continue;
    ListaCadenas espacios;
    planta->LlenaListaHijos(espacios);
    for (const std::string& ne : espacios) {
      auto* nodoEspacio = new QTreeWidgetItem(nodoPlanta, QStringList(textoui::aQt(ne)));
      const std::string efectiva = propiedad(planta->BuscaPorNombre(ne), "CondicionesOperacionales");
      UtilUi::PonIconoNodo(nodoEspacio, sinNombre(efectiva) ? kEspacioSin : kEspacioCon);
    }
  }
  // clear() has destroyed the previous node, so the pointer is renewed before anadeCondicion hangs
  // the conditions from it.
  nodoCondiciones = new QTreeWidgetItem(tvGeometria, QStringList(kRaizCondiciones));
  UtilUi::PonIconoNodo(nodoCondiciones, kIconoCondiciones);
  ListaCadenas condiciones;
  libreriaCondiciones->LlenaListaHijos(condiciones);
  for (const std::string& c : condiciones) anadeCondicion(c);
  nodoEdificio->setExpanded(true);
  tvGeometria->expandAll();
}

QTreeWidgetItem* TforVentanaAsignarPropiedades::anadeCondicion(const std::string& nombre) {
  auto* n = new QTreeWidgetItem(nodoCondiciones, QStringList(textoui::aQt(nombre)));
  UtilUi::PonIconoNodo(n, kIconoCondicion);
  return n;
}

// Shows what the chosen node stands for. The conditions root and the floors hide the editing side;
// a condition node shows that condition and stops. The building uses its own SpaceCondition, and a
// space uses its SistemaCondiciones or, if that matches nothing, the building's condition. Where
// the name that results is unset, a temporary condition is shown instead.
void TforVentanaAsignarPropiedades::tvGeometriaChange(QTreeWidgetItem* nodo) {
  pcPagina->setVisible(true);
  btnAceptar->setVisible(true);
  Panel2->setVisible(true);
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  // Done before condicionActual is assigned again, as the temporary condition would otherwise be
  // lost without being deleted.
  destruyeTemporal();
  auto oculta = [this] {
    pcPagina->setVisible(false);
    btnAceptar->setVisible(false);
    Panel2->setVisible(false);
  };
  auto condicion = [this](const std::string& n) {
    return dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre(n));
  };
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  const int nivel = arbolceldas::nivel(nodo);
  const bool bajoCondiciones = raiz(nodo) == nodoCondiciones;
  std::string nombre;
  if (nivel == 0 && bajoCondiciones) {
    oculta();
    return;
  }
  if (nivel == 0) {
    nombre = propiedad(edificio, "SpaceCondition");
    if (!nombre.empty()) {
      condicionActual = condicion(nombre);
      if (condicionActual) {
        condicionActual->Muestra();
      } else {
        // A second kind of lookup when the first finds nothing. If it succeeds, the building is
        // given the condition's own name, so that later lookups start from that name.
        condicionActual = dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre2(nombre));
        if (condicionActual) {
          condicionActual->Muestra();
          edificio->PonPropiedad("SpaceCondition", propiedad(condicionActual, "Nombre"));
        }
      }
    }
  } else if (nivel == 1 && bajoCondiciones) {
    condicionActual = condicion(textoNodo(nodo));
    if (condicionActual) condicionActual->Muestra();
    // Leaves before the part below, which deals with missing names and assignment icons; Muestra
    // has already filled the name list.
    return;
  } else if (nivel == 1) {
    oculta();
    return;
  } else {
    const std::string nombrePlanta = textoNodo(nodo->parent());
    if (nombrePlanta.empty()) return;
    auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(nombrePlanta));
    ObjetoBase* espacio = planta ? planta->BuscaPorNombre(textoNodo(nodo)) : nullptr;
    if (!espacio) return;
    nombre = propiedad(espacio, "SistemaCondiciones");
    condicionActual = condicion(nombre);
    // The space has no condition of its own in the library, so the building's is shown, and nombre
    // changes with it for the test below.
    if (!condicionActual) {
      nombre = propiedad(edificio, "SpaceCondition");
      condicionActual = condicion(nombre);
    }
  }
  // With "Ninguno" in the space and nothing in the building, the name ends up unset and a fresh
  // condition is made, owned by the window and kept out of the library. A name that is set but
  // matches no condition makes none: condicionActual stays null and just the name is put in the
  // box.
  if (sinNombre(nombre)) {
    condicionActual = new CondicionOperacion(kCondicion);
    temporal = true;
  }
  if (condicionActual) {
    nombre = propiedad(condicionActual, "Nombre");
    condicionActual->Muestra();
  }
  cbNombre->setEditText(textoui::aQt(nombre));
  if (condicionActual) UtilUi::PonIconoNodo(nodo, nivel == 0 ? kIconoEdificio : (temporal ? kEspacioSin : kEspacioCon));
  ListaCadenas nombres;
  libreriaCondiciones->LlenaListaHijos(nombres);
  // Refilling the list wipes the editable text, so it is saved here and put back afterwards.
  const QString textoNombre = cbNombre->currentText();
  llena(cbNombre, nombres, "");
  cbNombre->setEditText(textoNombre);
  // Last, because showing the condition changes fields whose signals are wired to marca, and none
  // of that is the user's doing.
  modificado = false;
}

void TforVentanaAsignarPropiedades::cbNombreClick() {
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  // Previews the condition picked in the list. Nothing is assigned yet: condicionActual stays as
  // it was, and the accept button looks the name up again. FormActivate also offers standard
  // names; one with no match in the project library shows nothing here, and accepting creates the
  // condition under that name.
  condicionAsignada = dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre(texto(cbNombre)));
  if (condicionAsignada) condicionAsignada->Muestra();
}

// ---------------------------------------------------------------- accept

void TforVentanaAsignarPropiedades::btnAceptarClick() {
  // Works in two stages: first it settles which condition the name stands for, creating or
  // updating it, and then it writes that name into the selected node's element. Leaving during the
  // first stage, with an empty name or a cancelled question, assigns nothing.
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  std::string nombre = texto(cbNombre);
  // A condition without a name could be neither written nor assigned.
  if (nombre.empty()) {
    mensajes::muestra("El nombre no es válido", kInformacion, mensajes::Icono::Informacion);
    return;
  }
  condicionAsignada = dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre(nombre));
  // A condition created here has read the window already; a second read would only
  // repeat its messages.
  bool leida = false;
  if (!condicionAsignada) {
    const std::string creado = libreriaCondiciones->CreaHijoConNombre(nombre, CondicionOperacion::kTipo, false);
    // Looked up by the name the library returned, which need not be the one requested.
    auto* nueva = dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre(creado));
    if (!nueva) return;
    nueva->Actualiza();
    // Read back from the condition, so the new node carries the name it really has after
    // Actualiza.
    nombre = propiedad(nueva, "Nombre");
    anadeCondicion(nombre);
    condicionAsignada = nueva;
    leida = true;
  } else if (modificado) {
    // Asked when the window was edited under an existing name. Yes writes the values into that
    // condition, and thus into whatever refers to it by name; No stores them in a new condition
    // with a generated name; the remaining answer leaves without touching either.
    switch (mensajes::muestra("¿Desea modificar la condición (SI) o crear una nueva (NO)?\n", kInformacion,
                              mensajes::Icono::Informacion, mensajes::Botones::SiNoCancelar)) {
      case mensajes::Respuesta::Si:
        break;
      case mensajes::Respuesta::No: {
        const std::string creado = libreriaCondiciones->CreaHijo(kCondicion, CondicionOperacion::kTipo);
        auto* nueva = dynamic_cast<CondicionOperacion*>(libreriaCondiciones->BuscaPorNombre(creado));
        if (!nueva) return;
        nueva->Actualiza();
        // Must follow Actualiza, which also stores the name shown in the box, that is, the name of
        // the condition being copied. The box gets the generated name next, so that later reads
        // agree with it.
        nueva->PonPropiedad("Nombre", creado);
        nombre = creado;
        cbNombre->setEditText(textoui::aQt(creado));
        anadeCondicion(creado);
        condicionAsignada = nueva;
        leida = true;
        break;
      }
      default:
        return;
    }
  }
  nombre = propiedad(condicionAsignada, "Nombre");
  if (!leida) condicionAsignada->Actualiza();

  QTreeWidgetItem* ultimo = nullptr;
  // The tree allows a single selection, so the loop meets one node at most. With none selected,
  // the condition is still stored but assigned to nothing.
  for (QTreeWidgetItem* nodo : tvGeometria->selectedItems()) {
    const int nivel = arbolceldas::nivel(nodo);
    const bool bajoCondiciones = raiz(nodo) == nodoCondiciones;
    if (nivel == 0 && !bajoCondiciones) {
      edificio->PonPropiedad("SpaceCondition", nombre);
    } else if (nivel == 1 && bajoCondiciones) {
      // A condition node needs no assignment, as its values were stored above; it is shown again
      // and the work ends here.
      condicionAsignada->Muestra();
      // The values were stored into a project condition: the project has changed.
      Cambios::DameInstancia()->PonIndicador("Cambios", true);
      return;
    } else if (nivel == 1) {
      const std::string nombrePlanta = textoNodo(nodo);
      ObjetoBase* planta = nombrePlanta.empty() ? nullptr : edificio->BuscaPorNombre(nombrePlanta);
      if (!planta) return;
      planta->PonPropiedad("Condición operación", nombre);
    } else if (nivel == 2) {
      const std::string nombrePlanta = textoNodo(nodo->parent());
      if (nombrePlanta.empty()) return;
      auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(nombrePlanta));
      ObjetoBase* espacio = planta ? planta->BuscaPorNombre(textoNodo(nodo)) : nullptr;
      if (!espacio) return;
      espacio->PonPropiedad("Condicion", nombre);
      // A space takes its type from the condition as well, so the two are written together.
      espacio->PonPropiedad("TipoEspacio", propiedad(condicionAsignada, "Tipo espacio"));
    } else {
      continue;
    }
    ultimo = nodo;
  }
  // Shown again so that the fields display what the condition holds now and not what was typed.
  // modificado is cleared after it for the same reason as in tvGeometriaChange.
  condicionAsignada->Muestra();
  if (ultimo) UtilUi::PonIconoNodo(ultimo, kEspacioCon);
  modificado = false;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

// ---------------------------------------------------------------- use and deletion

bool TforVentanaAsignarPropiedades::CondicionUtilizada(const std::string& nombreCondicion) {
  // Walks from the building through its floors to their spaces and stops at the first element that
  // names the condition. The comparison is exact, so the name must come in the model's encoding
  // and letter case.
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  if (propiedad(edificio, "SpaceCondition") == nombreCondicion) return true;
  ListaCadenas plantas;
  edificio->LlenaListaHijos(plantas);
  for (const std::string& np : plantas) {
    auto* planta = dynamic_cast<Contenedor*>(edificio->BuscaPorNombre(np));
    if (!planta) continue;
    if (propiedad(planta, "Condición operación") == nombreCondicion) return true;
    ListaCadenas espacios;
    planta->LlenaListaHijos(espacios);
    for (const std::string& ne : espacios)
      if (propiedad(planta->BuscaPorNombre(ne), "CondicionesOperacionales") == nombreCondicion) return true;
  }
  return false;
}

void TforVentanaAsignarPropiedades::tvGeometriaKeyUp(int tecla) {
  QTreeWidgetItem* nodo = tvGeometria->currentItem();
  // Only a direct child of the conditions root can be deleted; Delete on the building, a floor or
  // a space does nothing.
  if (tecla != Qt::Key_Delete || !nodo || arbolceldas::nivel(nodo) != 1 || nodo->parent() != nodoCondiciones) return;
  const std::string nombre = textoNodo(nodo);
  // The model name serves for comparing and looking up, and this UTF-8 copy for the messages.
  const std::string mostrado = texto1252::aUtf8(nombre);
  if (CondicionUtilizada(nombre)) {
    mensajes::muestra("La condición: " + mostrado + ", está siendo utilizada.\n", kInformacion,
                      mensajes::Icono::Informacion);
    return;
  }
  if (mensajes::muestra("¿realmente desea eliminar la condición: " + mostrado + "?\n", kInformacion,
                        mensajes::Icono::Informacion, mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  ObjetoBase* condicion = libreriaCondiciones->BuscaPorNombre(nombre);
  // The window lets go of the condition before it is destroyed.
  if (condicion && condicion == condicionActual && !temporal) condicionActual = nullptr;
  if (condicion && condicion == condicionAsignada) condicionAsignada = nullptr;
  // Taken out of the library before being destroyed, so that the library does not keep a pointer
  // to a deleted object.
  libreriaCondiciones->QuitaHijo(condicion);
  delete condicion;
  // Deleting a node removes it from the tree and may make another one current, which runs
  // tvGeometriaChange. By now the condition has left the library and the window's pointers, so
  // that call cannot find it.
  delete nodo;
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

// ---------------------------------------------------------------- breakdowns

void TforVentanaAsignarPropiedades::btnDescripcionOClick() { desglose(true); }
void TforVentanaAsignarPropiedades::btnDescripcionEClick() { desglose(false); }

void TforVentanaAsignarPropiedades::desglose(bool ocupacion) {
  // Edits the latent, convective and radiant fractions behind an occupancy or equipment
  // description, and copies the result into the current condition. Without a current condition
  // there is nothing to edit.
  if (!condicionActual) return;
  libreriaDescripciones = bdDescripcionCondicion::DameInstancia();
  const std::string parte = ocupacion ? "Ocupación" : "Equipo";
  // Completes the condition's property names: "Latente" and this suffix give "Latente Ocupación"
  // or "Latente Equipo".
  const std::string sufijo = " " + parte;
  QComboBox* caja = ocupacion ? cbDescripcionO : cbDescripcionE;
  const std::string elegida = texto(caja);
  DescripcionCondicion* descripcion = nullptr;
  // The entry for a user definition is not a stored description but a request to create one; the
  // others are looked up by name, and no match ends the method.
  const bool nueva = elegida == kDefinidoUsuario;
  if (nueva) {
    const std::string creada = libreriaDescripciones->CreaHijoConNombre(kDescripcion, DescripcionCondicion::kTipo, false);
    descripcion = dynamic_cast<DescripcionCondicion*>(libreriaDescripciones->BuscaPorNombre(creada));
  } else {
    descripcion = dynamic_cast<DescripcionCondicion*>(libreriaDescripciones->BuscaPorNombre(elegida));
  }
  if (!descripcion) return;
  // The condition's fractions are loaded into a new description, and into an equipment one even if
  // it already existed. An existing occupancy description keeps its own values.
  if (nueva || !ocupacion) {
    descripcion->PonPropiedad("Tipo", ocupacion ? kOcupacion : kEquipo);
    descripcion->PonPropiedad("Fracción latente", propiedad(condicionActual, "Latente" + sufijo));
    descripcion->PonPropiedad("Fracción convectivo", propiedad(condicionActual, "Convectivo" + sufijo));
    descripcion->PonPropiedad("Fracción radiante", propiedad(condicionActual, "Radiante" + sufijo));
  }
  {
    // Occupancy values are per person, equipment values percentages.
    VistaDescripcionCondicion vista(descripcion, this);
    vista.MostrarModo(ocupacion);
  }
  bool modificada = false;
  // The description itself tells, through this property, whether there is something to save and
  // copy back.
  descripcion->DamePropiedad("Modificado", modificada);
  if (modificada) {
    libreriaDescripciones->GuardaFichero();
    // Reads the window first, so that edits in the other fields survive the Muestra below. It also
    // stores the text of the description list, which for a new description is still "Definido por
    // usuario"; the next line replaces it with the real name, so the order cannot be swapped.
    condicionActual->Actualiza();
    condicionActual->PonPropiedad("Descripción" + sufijo, propiedad(descripcion, "Nombre"));
    condicionActual->PonPropiedad("Latente" + sufijo, propiedad(descripcion, "Fracción latente"));
    condicionActual->PonPropiedad("Convectivo" + sufijo, propiedad(descripcion, "Fracción convectivo"));
    condicionActual->PonPropiedad("Radiante" + sufijo, propiedad(descripcion, "Fracción radiante"));
    condicionActual->SumaPotencias(parte);
  }
  condicionActual->Muestra();
  // Set after Muestra, so that the accept button asks whether to modify the condition or create
  // another.
  modificado = true;
}

// ---------------------------------------------------------------- the condition's form

void TforVentanaAsignarPropiedades::rellenaHorarios() {
  // Refreshes the schedule names while keeping each choice by its text, which is read before llena
  // clears the list. A schedule that is no longer in its group leaves its box without a choice.
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(3);
  for (const CajaHorario& h : cajasHorario(*this)) {
    ListaCadenas nombres;
    horarios->LlenaListaPorGrupo(nombres, h.grupo);
    llena(h.caja, nombres, texto(h.caja));
  }
}

namespace {

// A field's value and the colour of its state.
void ponValor(QLineEdit* ed, float v, CondicionOperacion& c, CondicionOperacion::Estado e) {
  ed->setText(fijo2(v));
  UtilUi::PonColorEstado(ed, c.estados[e]);
}

}  // namespace

// Fills the controls from the condition, putting each value with the colour of its state. Where
// two units are possible, the condition stores one value and a flag: the flag picks the field that
// shows the value, and the other field is cleared.
void TforVentanaAsignarPropiedades::Muestra(CondicionOperacion& c) {
  using E = CondicionOperacion::Estado;
  libreriaCondiciones = bdCondicionOperacion::DameInstancia(3);
  auto edit = [&](QLineEdit* ed, float v, E e) { ponValor(ed, v, c, e); };
  auto caja = [&](QComboBox* cb, const ListaCadenas& items, const std::string& v, E e) {
    llena(cb, items, v);
    UtilUi::PonColorEstado(cb, c.estados[e]);
  };

  ListaCadenas condiciones;
  libreriaCondiciones->LlenaListaHijos(condiciones);
  llena(cbNombre, condiciones, c.nombre);
  UtilUi::PonColorEstado(cbNombre, c.estados[CondicionOperacion::eNombre]);

  // Occupancy.
  ListaCadenas descripciones;
  libreriaDescripciones = bdDescripcionCondicion::DameInstancia();
  libreriaDescripciones->LlenaListaPorGrupo(descripciones, kOcupacion);
  // Added by hand because it is no stored description; desglose recognises it and creates one.
  descripciones.push_back(kDefinidoUsuario);
  caja(cbDescripcionO, descripciones, c.descripcionOcupacion, CondicionOperacion::eDescripcionOcupacion);
  habilita(edPotOcu, false);
  edPotOcu->setText(fijo2(c.potenciaOcupacion));
  (c.persona ? rbPersonas : rbAreaPersonas)->setChecked(true);
  // Called directly as well, since setChecked gives no signal when the button was already checked.
  // The lighting, equipment and flow choices below do the same.
  rbPersonasClick();
  // valorOcupacion is a number of people when c.persona is set and an area per person otherwise,
  // so the same number must land in the matching field.
  QLineEdit* ocupado = c.persona ? edPersonas : edAreaPersonas;
  QLineEdit* libre = c.persona ? edAreaPersonas : edPersonas;
  edit(ocupado, c.valorOcupacion, CondicionOperacion::eValorOcupacion);
  libre->clear();

  // Lighting.
  caja(cbTipoIluminacion, fija(kLuminarias, std::size(kLuminarias)), c.tipoIluminacion,
       CondicionOperacion::eTipoIluminacion);
  (c.kwIlu ? rbKWIlu : rbWAreaIlu)->setChecked(true);
  rbKWIluClick();
  edit(c.kwIlu ? edKWIlu : edWAreaIlu, c.valorIluminacion, CondicionOperacion::eValorIluminacion);
  (c.kwIlu ? edWAreaIlu : edKWIlu)->clear();

  // Equipment.
  ListaCadenas equipos;
  libreriaDescripciones->LlenaListaPorGrupo(equipos, kEquipo);
  equipos.push_back(kDefinidoUsuario);
  caja(cbDescripcionE, equipos, c.descripcionEquipo, CondicionOperacion::eDescripcionEquipo);
  habilita(edPotEqu, false);
  edPotEqu->setText(fijo2(c.potenciaEquipo));
  (c.kwEqu ? rbKWEqu : rbWAreaEqu)->setChecked(true);
  rbKWEquClick();
  edit(c.kwEqu ? edKWEqu : edWAreaEqu, c.valorEquipo, CondicionOperacion::eValorEquipo);
  (c.kwEqu ? edWAreaEqu : edKWEqu)->clear();

  // Furniture, ventilation, sun.
  edit(edPeso, c.pesoMobiliario, CondicionOperacion::ePesoMobiliario);
  caja(cbMetodo, fija(kMetodos, std::size(kMetodos)), c.metodoInfiltracion, CondicionOperacion::eMetodoInfiltracion);
  // Flow and air changes are stored separately, unlike the pairs above, so both fields are filled
  // and the flag just decides which can be edited.
  edit(edCaudal, c.caudalInfiltracion, CondicionOperacion::eCaudal);
  edit(edRenovaciones, c.renovacion, CondicionOperacion::eRenovacion);
  (c.caudal ? rbCaudal : rbRenovaciones)->setChecked(true);
  rbCaudalClick();
  edit(edSolar, c.fraccionSolar, CondicionOperacion::eFraccionSolar);

  // Conditioning equipment.
  caja(cbTipEsp, fija(kTiposEspacio, std::size(kTiposEspacio)), c.tipoEspacio, CondicionOperacion::eTipoEspacio);
  // Choosing an item from code does not emit activated, so the handler is run here to enable or
  // disable the setpoint lists.
  cbTipEspClick();

  // Every schedule box from its group.
  bdHorariosAnuales* anuales = bdHorariosAnuales::DameInstancia(3);
  for (const CajaHorario& h : cajasHorario(*this)) {
    ListaCadenas nombres;
    anuales->LlenaListaPorGrupo(nombres, h.grupo);
    // Reads the schedule name of this condition through the table's member pointer.
    caja(h.caja, nombres, c.*h.valor, h.estado);
  }

  MuestraCargaPunta(c);

  // The building-code category: the standard conditions' names are offered.
  ListaCadenas estandar;
  bdCondicionOperacion::DameInstancia(0)->LlenaListaHijos(estandar);
  caja(cbConCTE, estandar, c.condicionCTE, CondicionOperacion::eCondicionCTE);
  // A category outside the standard names is put as typed text, so that Actualiza reads the same
  // category back.
  if (cbConCTE->currentIndex() < 0) cbConCTE->setEditText(textoui::aQt(c.condicionCTE));
}

// The peak load: conditioned or not, how, its temperatures and its level.
void TforVentanaAsignarPropiedades::MuestraCargaPunta(CondicionOperacion& c) {
  // Both groups are cleared first because an exclusive group cannot return to having no choice by
  // itself. A text that matches none of the cases leaves both empty, and Actualiza then writes no
  // peak load, so the condition keeps the one it had.
  limpiaGrupo(grupoCarga_);
  limpiaGrupo(grupoModo_);
  const std::string& carga = c.cargaPunta;
  if (carga == "CONDITIONED") {
    rbAcondicionado->setChecked(true);
    rbMultizona->setChecked(true);
  } else if (carga == "CONDITIONED-TI") {
    rbAcondicionado->setChecked(true);
    rbTemImp->setChecked(true);
    ponValor(edTemVer, c.temperaturaVerano, c, CondicionOperacion::eTemperaturaVerano);
    ponValor(edTemInv, c.temperaturaInvierno, c, CondicionOperacion::eTemperaturaInvierno);
  } else if (carga == "CONDITIONED-TM") {
    rbAcondicionado->setChecked(true);
    rbTemMed->setChecked(true);
  } else if (carga == "CONDITIONED-TP") {
    rbAcondicionado->setChecked(true);
    rbTemMedPon->setChecked(true);
  } else if (carga == "UNCONDITIONED") {
    rbNoAcondicionado->setChecked(true);
  }
  // Called here because with nothing checked no handler has run, and the controls would keep the
  // enabled state of the condition shown before.
  ActualizaAcondicionado();
  ActualizaTemperaturas();
  ponValor(edCal, c.calefaccion, c, CondicionOperacion::eCalefaccion);
  ponValor(edRef, c.refrigeracion, c, CondicionOperacion::eRefrigeracion);
  // Levels count from 1 and ids from 0, so level 2 checks the button with id 1. A level without a
  // button leaves the choice as it is.
  if (QAbstractButton* n = niveles->button(c.nivel - 1)) n->setChecked(true);
}

// Reads the controls back into the condition, the reverse of Muestra. Each assignment passes the
// field, its state and a default to the condition's own setters, so checks and state changes
// happen there and not in the window.
void TforVentanaAsignarPropiedades::Actualiza(CondicionOperacion& c) {
  using C = CondicionOperacion;
  auto cadena = [&c](std::string& campo, C::Estado e, const std::string& t, const char* defecto) {
    c.AsignaCadena(campo, c.estados[e], t, defecto);
  };
  // Mind the argument order: the default comes before the limits here and after them in
  // AsignaReal. The occupancy power's 1, 0, 500 means a default of 1 and a range from 0 to 500.
  auto real = [&c](float& campo, C::Estado e, const QLineEdit* ed, float defecto, float minimo, float maximo) {
    c.AsignaReal(campo, c.estados[e], texto(ed), minimo, maximo, defecto);
  };
  // A field written under a keyword takes that keyword's range in the dictionary.
  auto clave = [&c](float& campo, C::Estado e, const QLineEdit* ed, float defecto, const char* palabra) {
    c.AsignaDeclarado(campo, c.estados[e], texto(ed), "SPACE-CONDITIONS", palabra, defecto);
  };
  // The name in the box is stored too, so reading the window into another condition renames it;
  // btnAceptarClick puts the generated name back after this.
  c.PonPropiedad("Nombre", texto(cbNombre));
  cadena(c.horarioOcupacion, C::eHorarioOcupacion, texto(cbHorarioO), kNinguno);
  cadena(c.descripcionOcupacion, C::eDescripcionOcupacion, texto(cbDescripcionO), kNinguno);
  real(c.potenciaOcupacion, C::ePotenciaOcupacion, edPotOcu, 1, 0, 500);
  c.persona = rbPersonas->isChecked();
  // The chosen unit decides the field read, the keyword that gives the range and the default: 1
  // for a number of people, 5 for an area per person. Lighting and equipment follow the same
  // pattern.
  if (c.persona) clave(c.valorOcupacion, C::eValorOcupacion, edPersonas, 1, "NUMBER-OF-PEOPLE");
  else clave(c.valorOcupacion, C::eValorOcupacion, edAreaPersonas, 5, "AREA/PERSON");
  cadena(c.horarioIluminacion, C::eHorarioIluminacion, texto(cbHorarioI), kNinguno);
  cadena(c.tipoIluminacion, C::eTipoIluminacion, texto(cbTipoIluminacion), "Fluorescente suspendida");
  c.kwIlu = rbKWIlu->isChecked();
  if (c.kwIlu) clave(c.valorIluminacion, C::eValorIluminacion, edKWIlu, 0.05f, "LIGHTING-KW");
  else clave(c.valorIluminacion, C::eValorIluminacion, edWAreaIlu, 4.4f, "LIGHTING-W/AREA");
  cadena(c.horarioEquipo, C::eHorarioEquipo, texto(cbHorarioE), kNinguno);
  cadena(c.descripcionEquipo, C::eDescripcionEquipo, texto(cbDescripcionE), kNinguno);
  real(c.potenciaEquipo, C::ePotenciaEquipo, edPotEqu, 3, 0, 100);
  c.kwEqu = rbKWEqu->isChecked();
  if (c.kwEqu) clave(c.valorEquipo, C::eValorEquipo, edKWEqu, 0.05f, "EQUIPMENT-KW");
  else clave(c.valorEquipo, C::eValorEquipo, edWAreaEqu, 4.4f, "EQUIPMENT-W/AREA");
  clave(c.pesoMobiliario, C::ePesoMobiliario, edPeso, 0, "FURN-WEIGHT");
  cadena(c.horarioInfiltracion, C::eHorarioInfiltracion, texto(cbHorarioF), kNinguno);
  c.caudal = rbCaudal->isChecked();
  // Both are read whichever is chosen, so the value of the disabled field is kept as well.
  clave(c.renovacion, C::eRenovacion, edRenovaciones, 3, "AIR-CHANGES/HR");
  clave(c.caudalInfiltracion, C::eCaudal, edCaudal, 3, "INF-FLOW/AREA");
  cadena(c.metodoInfiltracion, C::eMetodoInfiltracion, texto(cbMetodo), kNinguno);
  clave(c.fraccionSolar, C::eFraccionSolar, edSolar, 0, "FRACCION-SOLAR-SUELO");
  cadena(c.tipoEspacio, C::eTipoEspacio, texto(cbTipEsp), kAcondicionado);
  cadena(c.horarioMaximo, C::eHorarioMaximo, texto(cbHorMax), kNinguno);
  cadena(c.horarioMinimo, C::eHorarioMinimo, texto(cbHorMin), kNinguno);
  cadena(c.horarioFuncionamiento, C::eHorarioFuncionamiento, texto(cbHorFun), kNinguno);
  cadena(c.condicionCTE, C::eCondicionCTE, texto(cbConCTE), "Baja carga interna");
  clave(c.calefaccion, C::eCalefaccion, edCal, 30, "HEATING-PONDERATION");
  clave(c.refrigeracion, C::eRefrigeracion, edRef, 15, "COOLING-PONDERATION");
  // With no level checked the id is -1, and the condition keeps its level.
  if (niveles->checkedId() >= 0) c.nivel = niveles->checkedId() + 1;

  // Writes the texts that MuestraCargaPunta recognises; a new mode has to be added in both places.
  // The temperatures are read just for the imposed mode.
  if (rbAcondicionado->isChecked()) {
    if (rbMultizona->isChecked()) {
      c.PonPropiedad("Carga punta", "CONDITIONED");
    } else if (rbTemImp->isChecked()) {
      c.PonPropiedad("Carga punta", "CONDITIONED-TI");
      c.PonPropiedad("Temperatura verano", texto(edTemVer));
      c.PonPropiedad("Temperatura invierno", texto(edTemInv));
    } else if (rbTemMed->isChecked()) {
      c.PonPropiedad("Carga punta", "CONDITIONED-TM");
    } else if (rbTemMedPon->isChecked()) {
      c.PonPropiedad("Carga punta", "CONDITIONED-TP");
    }
  } else if (rbNoAcondicionado->isChecked() || rbNoHabitable->isChecked()) {
    // Both choices give the same text, so the window shows rbNoAcondicionado when the condition is
    // displayed again.
    c.PonPropiedad("Carga punta", "UNCONDITIONED");
  }
}

// Repaints the lighting pair from its radio buttons alone; the condition passed in is not read.
void TforVentanaAsignarPropiedades::PintaFormulario(CondicionOperacion&) {
  habilita(edKWIlu, rbKWIlu->isChecked());
  habilita(edWAreaIlu, !rbKWIlu->isChecked());
}

// ---------------------------------------------------------------- control handlers

void TforVentanaAsignarPropiedades::rbPersonasClick() {
  // Both fields are switched off before the chosen one is switched on, so exactly one ends up
  // editable, the area one if the people button is not checked. The lighting and equipment
  // handlers do likewise.
  habilita(edPersonas, false);
  habilita(edAreaPersonas, false);
  habilita(rbPersonas->isChecked() ? edPersonas : edAreaPersonas, true);
  marca();
}

void TforVentanaAsignarPropiedades::rbKWIluClick() {
  habilita(edKWIlu, false);
  habilita(edWAreaIlu, false);
  habilita(rbKWIlu->isChecked() ? edKWIlu : edWAreaIlu, true);
  marca();
}

void TforVentanaAsignarPropiedades::rbKWEquClick() {
  habilita(edKWEqu, false);
  habilita(edWAreaEqu, false);
  habilita(rbKWEqu->isChecked() ? edKWEqu : edWAreaEqu, true);
  marca();
}

void TforVentanaAsignarPropiedades::rbCaudalClick() {
  habilita(edCaudal, rbCaudal->isChecked());
  habilita(edRenovaciones, !rbCaudal->isChecked());
  marca();
}

void TforVentanaAsignarPropiedades::rbAcondicionadoClick() {
  ActualizaAcondicionado();
  ActualizaTemperaturas();
  marca();
}

void TforVentanaAsignarPropiedades::rbNoAcondicionadoClick() {
  ActualizaAcondicionado();
  marca();
}

void TforVentanaAsignarPropiedades::rbTemperaturaClick() {
  ActualizaTemperaturas();
  marca();
}

void TforVentanaAsignarPropiedades::ActualizaAcondicionado() {
  // Disabling does not uncheck: the mode chosen earlier is still there when the space is set back
  // to conditioned, and until then Actualiza ignores it.
  for (QRadioButton* r : {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon}) r->setEnabled(rbAcondicionado->isChecked());
}

void TforVentanaAsignarPropiedades::ActualizaTemperaturas() {
  const bool impuesta = rbTemImp->isChecked();
  for (QLabel* l : {lbTemVer, lbTemVerC, lbTemInv, lbTemInvC}) l->setEnabled(impuesta);
  // The fields go through habilita so that their text colour changes too, which the labels do not
  // need.
  habilita(edTemVer, impuesta);
  habilita(edTemInv, impuesta);
}

void TforVentanaAsignarPropiedades::cbTipEspClick() {
  const bool acondicionado = texto(cbTipEsp) == kAcondicionado;
  // The list type is written out because labels and combo boxes have no common type that braces
  // could deduce. Disabled lists keep their choice, and Actualiza still stores it.
  for (QWidget* w : std::initializer_list<QWidget*>{lbHorMax, lbHorMin, lbHorFun, cbHorMax, cbHorMin, cbHorFun})
    w->setEnabled(acondicionado);
  marca();
}

void TforVentanaAsignarPropiedades::cbDescripcionClick() {
  // Goes through the condition, which leads to this window's PintaFormulario; without a current
  // condition just the change is noted.
  if (condicionActual) condicionActual->PintaFormulario();
  marca();
}

void TforVentanaAsignarPropiedades::Splitter1Moved() {
  const QList<int> tamanos = Splitter1->sizes();
  // Gives the tree its 60 pixels and takes them from the other side, keeping the total: sizes of
  // 40 and 760 become 60 and 740.
  if (tamanos.size() == 2 && tamanos[0] < 60) Splitter1->setSizes({60, tamanos[0] + tamanos[1] - 60});
}

// ---------------------------------------------------------------- life

void TforVentanaAsignarPropiedades::FormShow() { RellenaArbol(); }

void TforVentanaAsignarPropiedades::FormActivate() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // Tested first so that a sub-window already maximised is not maximised again on each
    // activation.
    if (!sub->isMaximized()) sub->showMaximized();
  }
  // Refreshed on activation so that schedules and conditions changed meanwhile in other windows
  // appear in the lists.
  rellenaHorarios();
  ListaCadenas nombres;
  bdCondicionOperacion::DameInstancia(3)->LlenaListaHijos(nombres);
  ListaCadenas estandar;
  bdCondicionOperacion::DameInstancia(0)->LlenaListaHijos(estandar);
  // The project's conditions come first and the standard ones after them; this longer list stays
  // until a condition is shown, when the project's names alone are put back.
  nombres.insert(nombres.end(), estandar.begin(), estandar.end());
  const QString textoNombre = cbNombre->currentText();
  llena(cbNombre, nombres, "");
  cbNombre->setEditText(textoNombre);
}

void TforVentanaAsignarPropiedades::showEvent(QShowEvent* e) {
  // The tree is rebuilt each time the window is shown, after the base class has handled the event,
  // so it follows the model as it is at that moment.
  QWidget::showEvent(e);
  FormShow();
}

bool TforVentanaAsignarPropiedades::event(QEvent* e) {
  const bool r = QWidget::event(e);
  // Covers the window standing by itself. Inside an MDI sub-window the connection made below does
  // this work, and the test keeps FormActivate from running by both ways. That connection is
  // unique because the parent may change more than once; this needs a member function, as a lambda
  // could not be recognised as a repeat.
  if (e->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget())) FormActivate();
  // As an MDI child the window is activated with its sub-window.
  if (e->type() == QEvent::ParentChange)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      connect(sub, &QMdiSubWindow::aboutToActivate, this, &TforVentanaAsignarPropiedades::FormActivate,
              Qt::UniqueConnection);
  return r;
}

bool TforVentanaAsignarPropiedades::eventFilter(QObject* objeto, QEvent* e) {
  // The key is acted on at release and the event is then passed on, so the tree's own handling is
  // not cut off.
  if (objeto == tvGeometria && e->type() == QEvent::KeyRelease)
    tvGeometriaKeyUp(static_cast<QKeyEvent*>(e)->key());
  return QWidget::eventFilter(objeto, e);
}

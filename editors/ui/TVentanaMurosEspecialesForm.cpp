/*
 * Lays out and runs the dialog that describes a ventilated façade or a glazed gallery, each on its
 * own page. The widgets hold what the user enters, and the VistaMurosEspeciales given to the
 * constructor does the rest: it fills lists, supplies values, shows the picture of the part being
 * edited and accepts the wall. The event filter and the alDesplegar callbacks both lead to imagen,
 * which asks for that picture by a short code. Accepting goes through acepta and closing ends in
 * done, which tells the view. The view may be null, and its uses are guarded for that.
 */
#include "editors/ui/TVentanaMurosEspecialesForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "editors/ui/VistaMurosEspeciales.h"
#include "platform/Mensajes.h"
#include "platform/ui/BotonesDialogo.h"

void ComboDesplegable::showPopup() {
  // Runs before the list opens, so a callback that refills the list, as rellenaCombo does, still
  // has its effect on what the user sees.
  if (alDesplegar) alDesplegar();
  QComboBox::showPopup();
}

namespace {

// Under the fields of either page, beside the notice under the picture, to the right edge.
const QRect kFilaBotones(320, 474, 446, 36);

// The parent given to the widget owns it, here and in the helpers below, so the pointers they
// return need no delete.
QLabel* etiqueta(QWidget* padre, const char* texto, int x, int y, int w = 60) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setGeometry(x, y, w, 21);
  return l;
}

QLineEdit* campo(QWidget* padre, const char* texto, int x, int y, int w = 60) {
  auto* e = new QLineEdit(QString::fromUtf8(texto), padre);
  e->setGeometry(x, y, w, 21);
  return e;
}

ComboDesplegable* lista(QWidget* padre, int x, int y, int w) {
  auto* c = new ComboDesplegable(padre);
  c->setGeometry(x, y, w, 22);
  return c;
}

QRadioButton* radio(QWidget* padre, const char* texto, int x, int y, int w) {
  auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
  r->setGeometry(x, y, w, 21);
  return r;
}

QGroupBox* grupo(QWidget* padre, const char* titulo, int x, int y, int w, int h) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setGeometry(x, y, w, h);
  return g;
}

// An option of a group unchecked with none checked in its place.
void desmarca(QRadioButton* r) {
  // Qt does not let the checked button of an exclusive group be unchecked directly, so exclusivity
  // is lifted for the moment and then restored.
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
}

// The gallery's own picture, kept with the form: the section of a gallery in front of
// a wall.
QPixmap dibujoGaleria() {
  // Smaller than the 300 by 400 label that shows it, which centres it.
  QPixmap p(300, 240);
  p.fill(Qt::white);
  QPainter d(&p);
  d.setPen(QPen(Qt::black, 2));
  d.fillRect(40, 30, 30, 180, QColor(190, 150, 110));             // base wall
  d.drawRect(40, 30, 30, 180);
  d.drawLine(70, 210, 250, 210);                                  // floor
  d.drawLine(70, 30, 160, 30);                                    // roof
  d.fillRect(230, 150, 20, 60, QColor(160, 160, 160));            // opaque front
  d.setPen(QPen(QColor(40, 110, 200), 3));
  d.drawLine(240, 150, 240, 90);                                  // glazed front
  d.drawLine(240, 90, 160, 30);                                   // sloped glazing
  d.setPen(Qt::black);
  d.drawText(90, 130, QString::fromUtf8("Galería"));
  return p;
}

// A word-wrapped notice under a page's picture.
QLabel* aviso(QWidget* padre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  // Starts 8 pixels below the picture, which ends at 408, and stops at 308, short of the column of
  // fields and the button row at 320.
  l->setGeometry(8, 416, 300, 110);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setFrameShape(QFrame::StyledPanel);
  return l;
}

}  // namespace

// No calculation of the suite reads the capacities yet: the user is told where they are made.
const char* const TVentanaMurosEspecialesForm::kAvisoCapacidades =
    "Los parámetros equivalentes de este muro especial se guardan con el proyecto, se "
    "escriben como capacidades adicionales en la descripción del edificio y salen en el "
    "informe de capacidades, pero el motor de cálculo no las aplica todavía: la "
    "demanda y la calificación del edificio no cambian con ellas.";

TVentanaMurosEspecialesForm::TVentanaMurosEspecialesForm(QWidget* owner, VistaMurosEspeciales* v)
    : QDialog(owner), vista(v) {
  setWindowTitle(QString::fromUtf8("Muros Especiales"));
  setFixedSize(780, 560);
  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, 780, 560);
  // The pages are made without a parent; addTab takes them over.
  tsFachadaVentilada = new QWidget;
  tsInvernadero = new QWidget;
  tsGaleriaAcristalada = new QWidget;
  PageControl1->addTab(tsFachadaVentilada, QString::fromUtf8("Fachada Ventilada"));
  PageControl1->addTab(tsInvernadero, QString::fromUtf8("Galería Acristalada"));
  PageControl1->addTab(tsGaleriaAcristalada, QString::fromUtf8("Galeria Acristalada"));
  // With the bar hidden the user has no tabs to click, so the page in view is set from code.
  PageControl1->tabBar()->hide();
  // Both pages are built whichever is to be used, because they share handlers: the gallery's lists
  // uncheck rbTransparente, which is on the façade page.
  creaFachada();
  creaGaleria();
}

void TVentanaMurosEspecialesForm::creaFachada() {
  QWidget* p = tsFachadaVentilada;
  // The page itself is watched as well as its controls, so a press on its bare area brings back
  // the general picture, "Base".
  p->installEventFilter(this);
  codigos_[p] = "Base";
  imgMuros = new QLabel(p);
  imgMuros->setGeometry(8, 8, 300, 400);
  imgMuros->setAlignment(Qt::AlignCenter);
  imgMuros->setFrameShape(QFrame::Box);
  lbAvisoCapacidades = aviso(p, kAvisoCapacidades);
  lbAvisoCapacidades->setObjectName("lbAvisoCapacidades");

  GroupBox3 = grupo(p, "Hoja Exterior", 320, 8, 450, 110);
  rbOpaco = radio(GroupBox3, "Opaco", 10, 20, 90);
  // Initial states are set before any signal is connected further down, so they run no handler.
  rbOpaco->setChecked(true);
  rbTransparente = radio(GroupBox3, "Transparente", 110, 20, 120);
  cbTipoVidrio = lista(GroupBox3, 10, 46, 300);
  lbU = etiqueta(GroupBox3, "U", 320, 46, 14);
  edU = campo(GroupBox3, "", 336, 46, 50);
  edU->setEnabled(false);
  lbUUnidad = etiqueta(GroupBox3, "W/m²K", 390, 46, 56);
  cbColorHExt = lista(GroupBox3, 10, 76, 200);
  lbALPHA = etiqueta(GroupBox3, "α", 220, 76, 14);
  // Shares its place with lbALPHA, and only one of the two is shown. The field beside them,
  // edALPHAg, serves both: absorptance for an opaque leaf, solar factor for a glazed one.
  lbg = etiqueta(GroupBox3, "g", 220, 76, 14);
  lbg->hide();
  edALPHAg = campo(GroupBox3, "", 236, 76, 50);

  GroupBox4 = grupo(p, "Hoja Interior", 320, 124, 450, 54);
  cbColorHInt = lista(GroupBox4, 10, 22, 200);
  lbALPHAint = etiqueta(GroupBox4, "α", 220, 22, 14);
  edALPHAint = campo(GroupBox4, "", 236, 22, 50);
  // Closed to typing until a colour has been chosen; cargaColoresInt opens it.
  edALPHAint->setEnabled(false);

  GroupBox5 = grupo(p, "Parámetros Descriptivos", 320, 184, 450, 170);
  lbAltura = etiqueta(GroupBox5, "H", 10, 22, 14);
  edAltura = campo(GroupBox5, "", 30, 22);
  etiqueta(GroupBox5, "m", 94, 22, 20);
  lbEspesor = etiqueta(GroupBox5, "e", 130, 22, 14);
  edEspesor = campo(GroupBox5, "0.05", 150, 22);
  etiqueta(GroupBox5, "m", 214, 22, 20);
  RadioButton1 = radio(GroupBox5, "Convección libre", 10, 52, 160);
  RadioButton2 = radio(GroupBox5, "Impulsión mecánica", 180, 52, 170);
  // Agrees with the 0.2 put in edVelocidad below: both are the state that RadioButton2Click sets.
  RadioButton2->setChecked(true);
  lbVelocidad = etiqueta(GroupBox5, "v", 10, 82, 14);
  edVelocidad = campo(GroupBox5, "0.2", 30, 82);
  Label53 = etiqueta(GroupBox5, "m/s", 94, 82, 30);
  lbPorcentaje = etiqueta(GroupBox5, "Porcentaje de reducción ventilación e infiltraciones", 10, 112, 330);
  edPorcentaje = campo(GroupBox5, "0.2", 344, 112, 50);
  lbPorciento = etiqueta(GroupBox5, "%", 398, 112, 20);

  GroupBox1 = grupo(p, "Funcionamiento de Verano", 320, 360, 450, 96);
  rbCamCerrada = radio(GroupBox1, "Cámara de aire cerrada", 10, 20, 200);
  rbCamCerrada->setChecked(true);
  rbCamAbierta = radio(GroupBox1, "Cámara abierta exterior-exterior", 10, 40, 260);
  Label1 = etiqueta(GroupBox1, "Factor de sombras de verano: FS", 10, 64, 230);
  edFS = campo(GroupBox1, "1.0", 244, 64);

  btnAcept = new QPushButton(QString::fromUtf8("Aceptar"), p);
  btnCancel = new QPushButton(QString::fromUtf8("Cancelar"), p);
  botonesdialogo::FilaEn(p, kFilaBotones, btnAcept, btnCancel);

  connect(btnAcept, &QPushButton::clicked, this, [this] { btnAceptClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(rbOpaco, &QRadioButton::clicked, this, [this] { rbOpacoClick(); });
  connect(rbTransparente, &QRadioButton::clicked, this, [this] { rbTransparenteClick(); });
  // However the leaf is set (a click, or a wall loaded), a glazed leaf shows its solar
  // factor and no colour to replace it with.
  connect(rbTransparente, &QRadioButton::toggled, this, [this](bool transparente) {
    lbALPHA->setVisible(!transparente);
    cbColorHExt->setVisible(!transparente);
    lbg->setVisible(transparente);
  });
  // activated comes only from a choice by the user, so the setCurrentIndex(-1) calls in the
  // handlers do not lead back into cargaDatos.
  connect(cbTipoVidrio, QOverload<int>::of(&QComboBox::activated), this, [this] { cargaDatos(); });
  cbTipoVidrio->alDesplegar = [this] { rellenaCombo(); };
  connect(cbColorHExt, QOverload<int>::of(&QComboBox::activated), this, [this] { cargaColoresExt(); });
  connect(cbColorHInt, QOverload<int>::of(&QComboBox::activated), this, [this] { cargaColoresInt(); });
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });

  // The controls that only show the picture of their part.
  const std::pair<QObject*, const char*> partes[] = {
      {GroupBox3, "EE"},  {cbTipoVidrio, "EE"}, {cbColorHExt, "EE"}, {edALPHAg, "EE"},   {rbOpaco, "EE"},
      {rbTransparente, "EE"}, {GroupBox4, "EI"}, {GroupBox1, "EI"},   {cbColorHInt, "EI"}, {edAltura, "H"},
      {edPorcentaje, "H"}, {edEspesor, "e"},     {edVelocidad, "V"}};
  // Each control gets both a code and the filter; with only one of them eventFilter would do
  // nothing for it.
  for (const auto& [control, codigo] : partes) {
    codigos_[control] = codigo;
    control->installEventFilter(this);
  }
  // cbTipoVidrio needs no such callback: its own, rellenaCombo, already asks for "EE".
  cbColorHInt->alDesplegar = [this] { imagen("EI"); };
  cbColorHExt->alDesplegar = [this] { imagen("EE"); };
}

void TVentanaMurosEspecialesForm::creaGaleria() {
  QWidget* p = tsInvernadero;
  Image5 = new QLabel(p);
  Image5->setGeometry(8, 8, 300, 400);
  Image5->setAlignment(Qt::AlignCenter);
  Image5->setFrameShape(QFrame::Box);
  Image5->setPixmap(dibujoGaleria());
  lbAvisoCapacidadesGaleria = aviso(p, kAvisoCapacidades);
  lbAvisoCapacidadesGaleria->setObjectName("lbAvisoCapacidadesGaleria");

  GroupBox12 = grupo(p, "Envuelta Exterior", 320, 8, 450, 170);
  etiqueta(GroupBox12, "Construcción", 110, 18, 120);
  etiqueta(GroupBox12, "Color", 280, 18, 60);
  etiqueta(GroupBox12, "α", 404, 18, 14);
  const char* filas[] = {"Suelo", "Opaco exterior", "Techo"};
  ComboDesplegable** construcciones[] = {&cbSuelo, &cbOpacoExt, &cbTecho};
  ComboDesplegable** colores[] = {&cbColorSuelo, &cbColorOpacoExt, &cbColorTecho};
  QLineEdit** alfas[] = {&edALPHASuelo, &edALPHAOpacoExt, &edALPHATecho};
  // One pass builds one row, at y = 40, 68 and 96. The arrays above are matched by index alone, so
  // a row added or moved in one has to be changed in all four.
  for (int i = 0; i < 3; ++i) {
    const int y = 40 + 28 * i;
    etiqueta(GroupBox12, filas[i], 8, y, 100);
    *construcciones[i] = lista(GroupBox12, 110, y, 160);
    *colores[i] = lista(GroupBox12, 278, y, 116);
    *alfas[i] = campo(GroupBox12, "", 400, y, 44);
  }
  etiqueta(GroupBox12, "Transparente", 8, 130, 100);
  cbTransparente = lista(GroupBox12, 110, 130, 160);
  etiqueta(GroupBox12, "U", 278, 130, 12);
  edUtranspGal = campo(GroupBox12, "", 292, 130, 44);
  // Filled in by cargaDatos from the glazing chosen, not typed.
  edUtranspGal->setReadOnly(true);
  etiqueta(GroupBox12, "W/m²K", 338, 130, 46);
  etiqueta(GroupBox12, "g", 388, 130, 10);
  edgTranspGal = campo(GroupBox12, "", 400, 130, 44);

  GroupBox13 = grupo(p, "Envuelta Interior", 320, 184, 450, 54);
  cbColorIntGal = lista(GroupBox13, 278, 22, 116);
  edALPHAintGal = campo(GroupBox13, "", 400, 22, 44);

  GroupBox2 = grupo(p, "Descripción geométrica", 320, 244, 450, 150);
  QLineEdit** geometria[] = {&edX1, &edX2, &edY1, &edY2};
  const char* nombres[] = {"X1", "X2", "Y1", "Y2"};
  // The fields start at x = 34, 144, 254 and 364; the last ends at 420, inside the 450 of the
  // group. Names and pointers are matched by index.
  for (int i = 0; i < 4; ++i) {
    etiqueta(GroupBox2, nombres[i], 10 + 110 * i, 22, 22);
    *geometria[i] = campo(GroupBox2, "", 34 + 110 * i, 22, 56);
  }
  etiqueta(GroupBox2, "¿Lateral derecho limita con el exterior?", 10, 60, 330);
  // The caption is the answer to the question, so it has to agree with the checked state set
  // below; ckExtIntDerClick keeps it so after a click.
  ckExtIntDer = new QCheckBox(QString::fromUtf8("Sí"), GroupBox2);
  ckExtIntDer->setGeometry(350, 60, 60, 21);
  ckExtIntDer->setChecked(true);
  etiqueta(GroupBox2, "¿Lateral izquierdo limita con el exterior?", 10, 90, 330);
  ckExtIntIzq = new QCheckBox(QString::fromUtf8("Sí"), GroupBox2);
  ckExtIntIzq->setGeometry(350, 90, 60, 21);
  ckExtIntIzq->setChecked(true);

  GroupBox6 = grupo(p, "Factor solar verano", 320, 400, 450, 54);
  etiqueta(GroupBox6, "FS", 10, 22, 22);
  edFSgaleria = campo(GroupBox6, "", 34, 22, 56);

  Button1 = new QPushButton(QString::fromUtf8("Aceptar"), p);
  Button15 = new QPushButton(QString::fromUtf8("Cancelar"), p);
  botonesdialogo::FilaEn(p, kFilaBotones, Button1, Button15);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
  // The same handler as the façade's glazing list; it tells the two apart by the window title.
  connect(cbTransparente, QOverload<int>::of(&QComboBox::activated), this, [this] { cargaDatos(); });
  connect(cbColorSuelo, QOverload<int>::of(&QComboBox::activated), this, [this] { cbColorSueloChange(); });
  connect(cbColorOpacoExt, QOverload<int>::of(&QComboBox::activated), this, [this] { cbColorOpacoExtChange(); });
  connect(cbColorTecho, QOverload<int>::of(&QComboBox::activated), this, [this] { cbColorTechoChange(); });
  connect(cbColorIntGal, QOverload<int>::of(&QComboBox::activated), this, [this] { cbColorIntGalChange(); });
  // The list of the floor also answers a change.
  connect(cbSuelo, QOverload<int>::of(&QComboBox::activated), this, [this] { cbSueloClick(); });
  connect(ckExtIntDer, &QCheckBox::clicked, this, [this] { ckExtIntDerClick(); });
  connect(ckExtIntIzq, &QCheckBox::clicked, this, [this] { ckExtIntIzqClick(); });
  // These three lists do more than show a picture when they open: their handlers also uncheck
  // rbTransparente.
  cbOpacoExt->alDesplegar = [this] { cbOpacoExtClick(); };
  cbTecho->alDesplegar = [this] { cbTechoClick(); };
  cbSuelo->alDesplegar = [this] { cbSueloClick(); };

  const std::pair<QObject*, const char*> partes[] = {
      {cbTransparente, "acristalamiento"}, {edgTranspGal, "acristalamiento"}, {edUtranspGal, "acristalamiento"},
      {edALPHASuelo, "base_suelo"},        {cbColorSuelo, "base_suelo"},      {edALPHATecho, "techo"},
      {cbColorTecho, "techo"},             {edALPHAOpacoExt, "muro_exterior"}, {cbColorOpacoExt, "muro_exterior"},
      {cbColorIntGal, "base"},             {edALPHAintGal, "base"},            {edX1, "X1"},
      {edX2, "X2"},                        {edY1, "Y1"},                       {edY2, "Y2"}};
  for (const auto& [control, codigo] : partes) {
    codigos_[control] = codigo;
    control->installEventFilter(this);
  }
  for (ComboDesplegable* c : {cbTransparente, cbColorSuelo, cbColorTecho, cbColorOpacoExt, cbColorIntGal}) {
    // Copied and captured by value, since the callback runs long after the loop has ended. The
    // loop above must have stored the code first, or the lookup would add an empty entry.
    const std::string codigo = codigos_[c];
    c->alDesplegar = [this, codigo] { imagen(codigo.c_str()); };
  }
  // Key up on the construction lists shows their part too.
  for (const auto& [control, codigo] :
       {std::pair<QObject*, const char*>{cbSuelo, "base_suelo"}, {cbTecho, "techo"}, {cbOpacoExt, "muro_exterior"}}) {
    codigos_[control] = codigo;
    control->installEventFilter(this);
  }
}

// Shows the picture of the control being used, on release of the mouse or a key. A mouse press
// counts only on the façade page itself.
bool TVentanaMurosEspecialesForm::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  if (t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease ||
      (t == QEvent::MouseButtonPress && objeto == tsFachadaVentilada)) {
    auto i = codigos_.find(objeto);
    // An object with no entry in the table leaves the picture as it is.
    if (i != codigos_.end()) {
      // A click on the opaque lists of the gallery is the transparent leaf no more.
      if (t == QEvent::MouseButtonRelease && (objeto == cbSuelo || objeto == cbTecho || objeto == cbOpacoExt))
        desmarca(rbTransparente);
      imagen(i->second.c_str());
    }
  }
  // The event is only observed. It goes on to the base class, so the control still receives it and
  // works as usual.
  return QDialog::eventFilter(objeto, evento);
}

void TVentanaMurosEspecialesForm::imagen(const char* codigo) {
  if (vista) vista->CargaImagenTipo(codigo);
}

// ---------------------------------------------------------------- acceptance

void TVentanaMurosEspecialesForm::acepta(const char* aviso) {
  // Acceptance has three outcomes: a missing choice is named and nothing else happens, success
  // closes the form, and a failure shows the notice and leaves the form open.
  if (!vista) return;
  // A leaf or colour left unchosen is the user's to choose: none is put in its place.
  if (const std::string falta = vista->CampoQueFalta(); !falta.empty()) {
    // Returns without calling AceptacionFallida, so what the user has already entered is not
    // touched.
    mensajes::muestra("No se acepta el muro especial: falta " + falta + ". Elíjalo en su lista.", "Atención",
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    return;
  }
  if (vista->AceptarMuroEspecial()) {
    // close() leads through done to the view's CierraMurosEspeciales, so nothing of the form is
    // used after it.
    close();
    return;
  }
  mensajes::muestra(aviso, "Atención", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
  // Called after the notice, which announces that defaults will be put in and asks the user to
  // check them.
  vista->AceptacionFallida();
}

void TVentanaMurosEspecialesForm::btnAceptClick() {
  acepta("Los datos introducidos se han realizado de forma incorrecta, se colocarán por defecto, por favor "
         "revíselos.");
}

// The same path as btnAceptClick; only the wording of the notice differs.
void TVentanaMurosEspecialesForm::Button1Click() {
  acepta("Los datos introducidos se han realizado de forma incorrecta, se colocarán por defecto, por favor "
         "revíselo.");
}

void TVentanaMurosEspecialesForm::Button14Click() { btnAceptClick(); }
void TVentanaMurosEspecialesForm::btnCancelClick() { close(); }
void TVentanaMurosEspecialesForm::Button15Click() { close(); }

void TVentanaMurosEspecialesForm::FormClose() {
  if (vista) vista->CierraMurosEspeciales();
}

// The title-bar close, Escape and close() all end here.
void TVentanaMurosEspecialesForm::done(int resultado) {
  // Read before QDialog::done hides the form. A form that was not on screen does not notify the
  // view.
  const bool visible = isVisible();
  QDialog::done(resultado);
  if (visible && !cerrando_) {
    // Keeps the view from being told twice if its handling of the close leads back here while
    // FormClose is still running.
    cerrando_ = true;
    FormClose();
    cerrando_ = false;
  }
}

// ---------------------------------------------------------------- outer leaf

void TVentanaMurosEspecialesForm::rbOpacoClick() {
  // Leaves no glazing chosen, since an opaque leaf has none. What is in edU and edALPHAg stays as
  // it was.
  cbTipoVidrio->setCurrentIndex(-1);
  lbALPHA->show();
  cbColorHExt->show();
  lbg->hide();
  imagen("EE");
}

void TVentanaMurosEspecialesForm::rbTransparenteClick() {
  cbTipoVidrio->setCurrentIndex(-1);
  edU->clear();
  // The field may hold the absorptance of the opaque leaf, which would otherwise be read as the
  // solar factor of the glazing. It stays empty until a glazing is chosen.
  edALPHAg->clear();
  lbALPHA->hide();
  cbColorHExt->hide();
  lbg->show();
  imagen("EE");
}

void TVentanaMurosEspecialesForm::cargaDatos() {
  if (!vista) return;
  // The window title decides which page's list is read, and the comparison is exact, capitals and
  // accent included. Whoever changes the title also changes which branch runs.
  if (windowTitle() != QString::fromUtf8("Galería acristalada")) {
    // With no glazing chosen there is nothing to ask the view for, and the solar factor is set to
    // 0. The name is converted because the model's strings are in Windows-1252.
    if (cbTipoVidrio->currentIndex() >= 0)
      vista->MuestraHojaExterior(texto1252::desdeUtf8(cbTipoVidrio->currentText().toStdString()));
    else
      edALPHAg->setText("0");
  } else {
    // The view returns the transmittance, which is written below with two decimals.
    const float u = vista->MuestraHojaGaleria(texto1252::desdeUtf8(cbTransparente->currentText().toStdString()), true);
    edUtranspGal->setText(QString::fromStdString(ConfiguracionRegional::RealATextoFijo(static_cast<double>(u), 2)));
  }
}

// Runs as the list opens: the list is refilled on each opening, so it follows what the view holds
// at that moment.
void TVentanaMurosEspecialesForm::rellenaCombo() {
  imagen("EE");
  if (vista) vista->RellenaComboHuecos();
}

void TVentanaMurosEspecialesForm::ponAbsortividad(QComboBox* colores, QLineEdit* destino) {
  // The colour is identified by its position and not by its text, so the lists must keep the order
  // that DameAbsortividad counts in. With no choice, or no view, the field gets 0.
  const int i = colores->currentIndex();
  destino->setText(i >= 0 && vista ? QString::fromStdString(vista->DameAbsortividad(i)) : QString("0"));
}

void TVentanaMurosEspecialesForm::cargaColoresExt() {
  // The field holds the glazing's solar factor when the outer leaf is glazed.
  if (!rbTransparente->isChecked()) ponAbsortividad(cbColorHExt, edALPHAg);
}

void TVentanaMurosEspecialesForm::cargaColoresInt() {
  ponAbsortividad(cbColorHInt, edALPHAint);
  // Undoes the disabling done in creaFachada once there is a value, "0" included, so that the user
  // can then type over it.
  if (!edALPHAint->text().isEmpty()) edALPHAint->setEnabled(true);
}

// This and the three handlers below overwrite whatever was typed in the field beside the list,
// since choosing a colour sets its absorptance.
void TVentanaMurosEspecialesForm::cbColorSueloChange() { ponAbsortividad(cbColorSuelo, edALPHASuelo); }
void TVentanaMurosEspecialesForm::cbColorOpacoExtChange() { ponAbsortividad(cbColorOpacoExt, edALPHAOpacoExt); }
void TVentanaMurosEspecialesForm::cbColorTechoChange() { ponAbsortividad(cbColorTecho, edALPHATecho); }
void TVentanaMurosEspecialesForm::cbColorIntGalChange() { ponAbsortividad(cbColorIntGal, edALPHAintGal); }

// ---------------------------------------------------------------- convection and sides

void TVentanaMurosEspecialesForm::RadioButton1Click() {
  if (RadioButton1->isChecked()) {
    // With free convection the speed is not the user's to enter, so it is set to 0.1 and hidden
    // with its label and unit. The field keeps its text while hidden, so reading it still gives a
    // number.
    edVelocidad->setText("0.1");
    edVelocidad->hide();
    lbVelocidad->hide();
    Label53->hide();
  } else {
    edVelocidad->setText("0.2");
  }
}

void TVentanaMurosEspecialesForm::RadioButton2Click() {
  if (RadioButton2->isChecked()) {
    // clicked is emitted even when the button was already checked, so a speed typed by hand goes
    // back to 0.2 on a second click.
    edVelocidad->setText("0.2");
    edVelocidad->show();
    lbVelocidad->show();
    Label53->show();
  } else {
    edVelocidad->setText("0.1");
  }
}

// Qt emits clicked for the user's action and not for setChecked, so code that sets the box has to
// call this as well to keep the caption right.
void TVentanaMurosEspecialesForm::ckExtIntDerClick() {
  ckExtIntDer->setText(QString::fromUtf8(ckExtIntDer->isChecked() ? "Sí" : "No"));
}

void TVentanaMurosEspecialesForm::ckExtIntIzqClick() {
  ckExtIntIzq->setText(QString::fromUtf8(ckExtIntIzq->isChecked() ? "Sí" : "No"));
}

void TVentanaMurosEspecialesForm::cbOpacoExtClick() {
  // Runs as the list opens, before anything is chosen, so opening it is enough to uncheck the
  // transparent leaf.
  desmarca(rbTransparente);
  imagen("muro_exterior");
}

void TVentanaMurosEspecialesForm::cbTechoClick() {
  desmarca(rbTransparente);
  imagen("techo");
}

// Called both when the list opens and when an item is chosen; the second call repeats the first
// with the same result.
void TVentanaMurosEspecialesForm::cbSueloClick() {
  desmarca(rbTransparente);
  imagen("base_suelo");
}

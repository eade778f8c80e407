/*
 * Builds and runs the dialog of a window opening: a tab widget with four pages, a row of buttons
 * and the handlers behind them. The constructor creates the controls in code and connects the
 * signals last, so that filling the tab widget sets off no handler. The typed values are not read
 * or checked here: Button1Click leaves that to vista, whose Aceptar decides whether the dialog
 * closes or is loaded again through CargaDatos. Page numbers 0 to 3 follow the order in which the
 * pages are added, and both the page-change handler and FormCreate rely on them.
 */
#include "editors/ui/TforVentanaVentana.h"
#include "model/ProteccionesVentana.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "core/Vista.h"
#include "platform/BuscaFichero.h"
#include "platform/ui/BotonesDialogo.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The object name equals the member's name, so a control can also be found with findChild.
QLineEdit* edit(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  return e;
}

// A null name leaves the label unnamed, for captions that nobody needs to look up.
QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(u8(texto), padre);
  if (nombre) l->setObjectName(nombre);
  return l;
}

QComboBox* combo(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  return c;
}

// A row of label, field and unit.
std::pair<QLabel*, QLabel*> fila(QGridLayout* g, int r, QWidget* padre, const char* texto, QLineEdit* campo,
                                 const char* unidad, const char* nombreEtiqueta = nullptr,
                                 const char* nombreUnidad = nullptr) {
  // Caption, field and unit take columns 0, 1 and 2 of row r. Both labels are returned so that the
  // caller can keep them, as creaPaginaLamas does to grey them out, or set a tooltip on the
  // caption.
  QLabel* l = etiqueta(padre, nombreEtiqueta, texto);
  g->addWidget(l, r, 0);
  g->addWidget(campo, r, 1);
  QLabel* unidadL = etiqueta(padre, nombreUnidad, unidad);
  g->addWidget(unidadL, r, 2);
  return std::make_pair(l, unidadL);
}

}  // namespace

// creaControles has to run before FormCreate, which changes a tab of the finished PageControl1.
// The view may be null; the handlers that use it test for that.
TforVentanaVentana::TforVentanaVentana(QWidget* owner, Vista* v) : QDialog(owner), vista(v) {
  setObjectName("forVentanaVentana");
  setWindowTitle("Hueco");
  setProperty("contextoAyuda", kContextoAyuda);
  creaControles();
  FormCreate();
}

void TforVentanaVentana::creaControles() {
  auto* columna = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  columna->addWidget(PageControl1, 1);
  // The order of these four calls fixes the page numbers: properties 0, fins and overhang 1, slats
  // 2, additional capacities 3.
  creaPaginaPropiedades();
  creaPaginaSalientes();
  creaPaginaLamas();
  creaPaginaCapacidades();
  columna->addLayout(creaBotones());
  // Last on purpose. The first addTab already changes the current page, and a handler connected by
  // then would reach for btnAnimacion before creaBotones has made it.
  conectaControles();
}

// Properties.
void TforVentanaVentana::creaPaginaPropiedades() {
  // Made without a parent; addTab at the end of the method hands the page to the tab widget. The
  // other pages do the same.
  tsPropiedades = new QWidget;
  tsPropiedades->setObjectName("tsPropiedades");
  auto* gp = new QGridLayout(tsPropiedades);
  gp->addWidget(etiqueta(tsPropiedades, "lbNombre", "Nombre:"), 0, 0);
  edNombre = edit(tsPropiedades, "edNombre");
  gp->addWidget(edNombre, 0, 1, 1, 3);
  lbTipoHueco = etiqueta(tsPropiedades, "lbTipoHueco", "Tipo de hueco");
  gp->addWidget(lbTipoHueco, 1, 0, 1, 4);
  lbDefinicionHueco = etiqueta(tsPropiedades, "lbDefinicionHueco", "Definición de hueco");
  cbHueco = combo(tsPropiedades, "cbHueco");
  gp->addWidget(lbDefinicionHueco, 2, 0);
  gp->addWidget(cbHueco, 2, 1, 1, 3);
  gp->addWidget(etiqueta(tsPropiedades, "lbLocalizacion", "Localización y Geometría"), 3, 0, 1, 4);
  // A grid of its own, so the short captions of these rows do not have to share column widths with
  // the long ones of the outer grid.
  auto* geometria = new QGridLayout;
  edX = edit(tsPropiedades, "edX");
  edY = edit(tsPropiedades, "edY");
  edAltura = edit(tsPropiedades, "edAltura");
  edAnchura = edit(tsPropiedades, "edAnchura");
  edRetranqueo = edit(tsPropiedades, "edRetranqueo");
  int r = 0;
  // Pairs each caption with its field. All five are lengths in metres, and r places them in rows 0
  // to 4.
  for (auto [texto, campo] : {std::pair{"X:", edX}, {"Y:", edY}, {"Altura:", edAltura}, {"Anchura:", edAnchura},
                              {"Retranqueo:", edRetranqueo}})
    fila(geometria, r++, tsPropiedades, texto, campo, "m");
  gp->addLayout(geometria, 4, 0, 1, 4);
  bvLinea = new QFrame(tsPropiedades);
  bvLinea->setObjectName("bvLinea");
  static_cast<QFrame*>(bvLinea)->setFrameShape(QFrame::HLine);
  gp->addWidget(bvLinea, 5, 0, 1, 4);
  lbCoeficiente =
      etiqueta(tsPropiedades, "lbCoeficiente", "Coeficiente de corrección por dispositivo de sombra estacional");
  gp->addWidget(lbCoeficiente, 6, 0, 1, 4);
  lbInvierno = etiqueta(tsPropiedades, "lbInvierno", "Invierno");
  lbVerano = etiqueta(tsPropiedades, "lbVerano", "Verano");
  gp->addWidget(lbInvierno, 7, 1);
  gp->addWidget(lbVerano, 7, 2);
  lbFactorSolar = etiqueta(tsPropiedades, "lbFactorSolar", "Corrector del Factor Solar");
  edTransmisividadInvierno = edit(tsPropiedades, "edTransmisividadInvierno");
  edTransmisividadVerano = edit(tsPropiedades, "edTransmisividadVerano");
  gp->addWidget(lbFactorSolar, 8, 0);
  gp->addWidget(edTransmisividadInvierno, 8, 1);
  gp->addWidget(edTransmisividadVerano, 8, 2);
  lbTransmisividad = etiqueta(tsPropiedades, "lbTransmisividad", "Corrector de Transmitancia Térmica");
  edConductanciaInvierno = edit(tsPropiedades, "edConductanciaInvierno");
  edConductanciaVerano = edit(tsPropiedades, "edConductanciaVerano");
  gp->addWidget(lbTransmisividad, 9, 0);
  gp->addWidget(edConductanciaInvierno, 9, 1);
  gp->addWidget(edConductanciaVerano, 9, 2);
  // Kept for the view, never shown.
  lbPersiana = etiqueta(tsPropiedades, "lbPersiana", "Persiana Exterior:");
  cbPersiana = combo(tsPropiedades, "cbPersiana");
  // Disabled as well as hidden.
  cbPersiana->setEnabled(false);
  edTransmisividad = edit(tsPropiedades, "edTransmisividad");
  edConductancia = edit(tsPropiedades, "edConductancia");
  // These four are in no layout. If they were visible, they would lie in the top left corner of
  // the page, over the other controls.
  for (QWidget* w : {static_cast<QWidget*>(lbPersiana), static_cast<QWidget*>(cbPersiana),
                     static_cast<QWidget*>(edTransmisividad), static_cast<QWidget*>(edConductancia)})
    w->setVisible(false);
  gp->setRowStretch(10, 1);
  PageControl1->addTab(tsPropiedades, "Propiedades del hueco");
}

// Fins and overhang.
void TforVentanaVentana::creaPaginaSalientes() {
  tsSalientes = new QWidget;
  tsSalientes->setObjectName("tsSalientes");
  auto* gs = new QGridLayout(tsSalientes);
  // Left empty here and kept in no member; it can be reached by its object name.
  auto* dibujo = etiqueta(tsSalientes, "imgSalientes", "");
  gs->addWidget(dibujo, 0, 0, 1, 3);
  // Builds one titled group. campos gives the caption and the address of the member to fill,
  // nombres the object names; both are read with the same index, so they must have the same order
  // and nombres at least as many entries.
  auto grupo = [&](const char* titulo, std::initializer_list<std::pair<const char*, QLineEdit**>> campos,
                   const char* nombres[], int columnaGrupo) {
    auto* g = new QGroupBox(u8(titulo), tsSalientes);
    auto* rejilla = new QGridLayout(g);
    int i = 0;
    for (auto [texto, campo] : campos) {
      *campo = edit(g, nombres[i]);
      // Only the overhang's angle is in degrees; the other fields of the three groups are in
      // metres.
      const bool angulo = std::string(nombres[i]) == "edAngulo";
      QLabel* rotulo = fila(rejilla, i, g, texto, *campo, angulo ? "grad." : "m").first;
      // What each length measures, on its caption and its field.
      const QString ayuda = QString::fromUtf8(proteccionesventana::Explica(nombres[i] + 2));
      rotulo->setToolTip(ayuda);
      (*campo)->setToolTip(ayuda);
      ++i;
    }
    // The groups stand side by side in row 1, below the drawing that spans the three columns.
    gs->addWidget(g, 1, columnaGrupo);
  };
  const char* izq[] = {"edLD", "edLA", "edLB", "edLH"};
  grupo("Saliente Lateral Izquierdo",
        {{"Longitud LD:", &edLD}, {"Longitud LA:", &edLA}, {"Longitud LB:", &edLB}, {"Longitud LH:", &edLH}}, izq, 0);
  const char* vol[] = {"edOD", "edOA", "edOB", "edOW", "edAngulo"};
  grupo("Voladizo",
        {{"Longitud OD:", &edOD}, {"Longitud OA:", &edOA}, {"Longitud OB:", &edOB}, {"Longitud OW:", &edOW},
         {"Ángulo:", &edAngulo}},
        vol, 1);
  const char* der[] = {"edRD", "edRA", "edRB", "edRH"};
  grupo("Saliente Lateral Derecho",
        {{"Longitud RD:", &edRD}, {"Longitud RA:", &edRA}, {"Longitud RB:", &edRB}, {"Longitud RH:", &edRH}}, der, 2);
  gs->setRowStretch(2, 1);
  PageControl1->addTab(tsSalientes, "Salientes laterales y voladizos");
}

// Slats.
void TforVentanaVentana::creaPaginaLamas() {
  tsLamas = new QWidget;
  tsLamas->setObjectName("tsLamas");
  auto* gl = new QGridLayout(tsLamas);
  rgLamas = new QGroupBox("Tipo de lama  ", tsLamas);
  rgLamas->setObjectName("rgLamas");
  auto* filaLamas = new QVBoxLayout(rgLamas);
  rbNinguno = new QRadioButton("Ninguno", rgLamas);
  rbNinguno->setObjectName("rbNinguno");
  rbHorizontal = new QRadioButton("Horizontal", rgLamas);
  rbHorizontal->setObjectName("rbHorizontal");
  rbVertical = new QRadioButton("Vertical", rgLamas);
  rbVertical->setObjectName("rbVertical");
  for (QRadioButton* b : {rbNinguno, rbHorizontal, rbVertical}) filaLamas->addWidget(b);
  // Matches the disabled fields set at the end of this method. setChecked does not emit clicked,
  // so choosing a button from code runs none of the rb handlers: the picture and the enabled state
  // must then be set separately.
  rbNinguno->setChecked(true);
  gl->addWidget(rgLamas, 0, 0);
  imagen = etiqueta(tsLamas, "imagen", "");
  imagen->setFixedSize(160, 120);
  // The picture is stretched to the fixed 160 by 120, whatever the size of the file.
  imagen->setScaledContents(true);
  gl->addWidget(imagen, 0, 1);
  auto* geo = new QGroupBox(u8("Geometría"), tsLamas);
  geo->setObjectName("gbGeometriaLamas");
  auto* gg = new QGridLayout(geo);
  edAnchoLama = edit(geo, "edAnchoLama");
  edDistanciaLama = edit(geo, "edDistanciaLama");
  edAnguloLama = edit(geo, "edAnguloLama");
  // The caption and unit labels are stored because habilitaLamas greys them together with the
  // fields.
  std::tie(Label12, Label21) = fila(gg, 0, geo, "Ancho (L)", edAnchoLama, "m", "Label12", "Label21");
  std::tie(Label19, Label22) = fila(gg, 1, geo, "Distancia (D)", edDistanciaLama, "m", "Label19", "Label22");
  std::tie(Label20, Label55) = fila(gg, 2, geo, "Ángulo", edAnguloLama, "grad.", "Label20", "Label55");
  gl->addWidget(geo, 1, 0);
  auto* opt = new QGroupBox(u8("Propiedades ópticas"), tsLamas);
  opt->setObjectName("gbOpticasLamas");
  auto* go = new QGridLayout(opt);
  edTransmisividadLama = edit(opt, "edTransmisividadLama");
  edReflectividadLama = edit(opt, "edReflectividadLama");
  Label53 = etiqueta(opt, "Label53", "Transmisividad");
  Label54 = etiqueta(opt, "Label54", "Reflectividad");
  go->addWidget(Label53, 0, 0);
  go->addWidget(edTransmisividadLama, 0, 1);
  go->addWidget(Label54, 1, 0);
  go->addWidget(edReflectividadLama, 1, 1);
  gl->addWidget(opt, 1, 1);
  gl->setRowStretch(2, 1);
  // Has to follow the creation of all the fields and labels of this page, as habilitaLamas uses
  // every one of their pointers.
  habilitaLamas(false);
  PageControl1->addTab(tsLamas, "Dispositivos basados en Lamas");
}

// Additional capacities.
void TforVentanaVentana::creaPaginaCapacidades() {
  tsCapacidadAdicional = new QWidget;
  tsCapacidadAdicional->setObjectName("tsCapacidadAdicional");
  auto* gc = new QGridLayout(tsCapacidadAdicional);
  int r = 0;
  // One row per entry: object name, caption and the address of the member that receives the new
  // combo box. A further entry needs nothing more than its member, since the row number counts
  // itself.
  for (auto [nombre, texto, destino] :
       {std::tuple{"cbHCEXT", "Coeficiente de película convectivo exterior (W/m2 °C)", &cbHCEXT},
        {"cbHCINT", "Coeficiente de película convectivo interior (W/m2 °C)", &cbHCINT},
        {"cbHREXT", "Coeficiente de película radiante exterior (W/m2 °C)", &cbHREXT},
        {"cbHRINT", "Coeficiente de película radiante interior (W/m2 °C)", &cbHRINT},
        {"cbINF", "Coeficiente de infiltración (m3/h m2 a 100Pa)", &cbINF},
        {"cbFABS", "Absortividad del marco", &cbFABS},
        {"cbFCON", "U del marco (W/m2 °C)", &cbFCON},
        {"cbCFSI", "Corrector del Factor Solar de Invierno", &cbCFSI},
        {"cbCFSV", "Corrector del Factor Solar de Verano", &cbCFSV},
        {"cbCUI", "Corrector del U de Invierno", &cbCUI},
        {"cbCUV", "Corrector del U de Verano", &cbCUV}}) {
    gc->addWidget(etiqueta(tsCapacidadAdicional, nullptr, texto), r, 0);
    *destino = combo(tsCapacidadAdicional, nombre);
    gc->addWidget(*destino, r++, 1);
  }
  // After the loop r is one past the last row: eleven entries fill rows 0 to 10, and the empty row
  // 11 takes the spare height.
  gc->setRowStretch(r, 1);
  PageControl1->addTab(tsCapacidadAdicional, "Capacidades Adicionales");
}

QHBoxLayout* TforVentanaVentana::creaBotones() {
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  btnAnimacion = new QPushButton(u8("Animación"), this);
  btnAnimacion->setObjectName("btnAnimacion");
  // Hidden at first because the dialog opens on page 0; tsSalientesShow brings it up.
  btnAnimacion->setVisible(false);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  // In a QDialog, Enter in a text field presses an auto-default button; without this it could
  // accept the dialog while the user is still typing.
  for (QPushButton* b : {Button1, btnAnimacion, btnCancelar}) b->setAutoDefault(false);
  return botonesdialogo::Fila(Button1, btnCancelar, {btnAnimacion});
}

void TforVentanaVentana::conectaControles() {
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  connect(btnAnimacion, &QPushButton::clicked, this, [this] { btnAnimacionClick(); });
  // Connected to clicked and not to toggled, so these run on the user's choice and not when the
  // view checks a button from code.
  connect(rbNinguno, &QRadioButton::clicked, this, [this] { rbNingunoClick(); });
  connect(rbHorizontal, &QRadioButton::clicked, this, [this] { rbHorizontalClick(); });
  connect(rbVertical, &QRadioButton::clicked, this, [this] { rbVerticalClick(); });
  // Turns the one signal of the tab widget into a hide call for the page left and a show call for
  // the page entered. paginaAnterior_ remembers the page left, which the signal does not carry.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
    // Going from page 1 to page 3 this is the only call that hides btnAnimacion, since page 3 has
    // no show handler.
    if (paginaAnterior_ == 1 && pagina != 1) tsSalientesHide();
    paginaAnterior_ = pagina;
    if (pagina == 0) tsPropiedadesShow();
    else if (pagina == 1) tsSalientesShow();
    else if (pagina == 2) tsLamasShow();
  });
}

void TforVentanaVentana::FormCreate() {
  // A hidden tab keeps its index, so the page numbers used in the page-change handler hold in
  // either case.
  PageControl1->setTabVisible(3, Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales);
}

// Aceptar returns false when the values were taken as typed: the project is marked changed and the
// dialog closes. True keeps the dialog open and reloads it. Without a view the button does
// nothing.
void TforVentanaVentana::Button1Click() {
  if (!vista) return;
  if (!vista->Aceptar()) {
    Cambios::DameInstancia()->PonIndicador("Cambios", true);
    accept();
    return;
  }
  // The form shows what the window kept: replaced values in red.
  vista->CargaDatos();
}

// Closes without calling the view, so nothing typed since the last Aceptar is handed over.
void TforVentanaVentana::btnCancelarClick() { reject(); }

// The callback is optional; while it is unset the button has no effect.
void TforVentanaVentana::btnAnimacionClick() {
  if (abreDialogoGeometria) abreDialogoGeometria();
}

void TforVentanaVentana::tsPropiedadesShow() { btnAnimacion->setVisible(false); }

// Runs each time the page is entered, so the view's Configura is called again on every return to
// it.
void TforVentanaVentana::tsSalientesShow() {
  btnAnimacion->setVisible(true);
  if (vista) vista->Configura();
}

void TforVentanaVentana::tsSalientesHide() { btnAnimacion->setVisible(false); }

void TforVentanaVentana::tsLamasShow() { btnAnimacion->setVisible(false); }

// Switches the five slat fields and their eight captions and units together. The radio buttons and
// the picture are left alone, so the type can still be chosen.
void TforVentanaVentana::habilitaLamas(bool habilitadas) {
  for (QWidget* w : {static_cast<QWidget*>(edAnchoLama), static_cast<QWidget*>(edDistanciaLama),
                     static_cast<QWidget*>(edAnguloLama), static_cast<QWidget*>(edTransmisividadLama),
                     static_cast<QWidget*>(edReflectividadLama), static_cast<QWidget*>(Label12),
                     static_cast<QWidget*>(Label19), static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label21),
                     static_cast<QWidget*>(Label22), static_cast<QWidget*>(Label53), static_cast<QWidget*>(Label54),
                     static_cast<QWidget*>(Label55)})
    w->setEnabled(habilitadas);
}

void TforVentanaVentana::cargaImagenLamas(const char* fichero) {
  // The delivered pictures may differ in letter case from the name asked for.
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria(fichero));
  // Stays empty when the file is not found or cannot be loaded. Setting it then blanks the picture
  // instead of leaving that of the type chosen before.
  QPixmap dibujo;
  if (!ruta.empty()) dibujo.load(QString::fromStdString(ruta));
  imagen->setPixmap(dibujo);
}

// Only the picture and the enabled state change; the numbers in the slat fields stay and are there
// again if a type is chosen afterwards.
void TforVentanaVentana::rbNingunoClick() {
  imagen->clear();
  habilitaLamas(false);
}

// The fields are enabled even when the picture is missing, since the load reports no failure.
void TforVentanaVentana::rbHorizontalClick() {
  cargaImagenLamas("Horizontal.jpg");
  habilitaLamas(true);
}

void TforVentanaVentana::rbVerticalClick() {
  cargaImagenLamas("Vertical.jpg");
  habilitaLamas(true);
}

#include "app/ui/TforVentanaOpciones.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "app/ui/TforVentanaOpcionesCampos.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/HijosObjeto.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/bdCerramientos.h"
#include "model/CerramientosDelMuro.h"
#include "library/bdHuecos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/Sombra.h"
#include "model/bdPoliLineas.h"
#include "model/bdSombras.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "model/EspacioTrabajo.h"
#include "view3d/ui/EsferasAuxiliares.h"
#include "view3d/ui/TFormVisualizacion3D.h"

using namespace opciones;

// The program's work plane when no 3D view is built in: its values without a drawing.
struct TforVentanaOpciones::PlanoPropio : EscenaOpciones {
  // The adapter keeps no values of its own, so deleting it with the window leaves the shared plane
  // and its settings in place.
  EspacioTrabajo& plano = EspacioTrabajo::DameInstancia();
  // The dialog's width is the plane's Anchura and its length the plane's Altura; the readers and
  // the writers must keep the same pairing.
  float DameAnchoPlano() const override { return plano.DameAnchura(); }
  float DameLargoPlano() const override { return plano.DameAltura(); }
  float DameTransmisividadPlano() const override { return plano.DameTransmitancia(); }
  float DameReflectividadPlano() const override { return plano.DameReflectancia(); }
  void PonAnchoPlano(float v) override { plano.PonAnchura(v); }
  void PonLargoPlano(float v) override { plano.PonAltura(v); }
  void PonCotaPlano(float v) override { plano.Z = v; }
  void PonTransmisividadPlano(float v) override { plano.PonTransmitancia(v); }
  void PonReflectividadPlano(float v) override { plano.PonReflectancia(v); }
  // The dialog's 0xRRGGBB as the plane's colour value.
  void PonColorPlano(unsigned int rgb) override { plano.PonColor(EspacioTrabajo::ColorDesdeRGB(rgb)); }
  void ActualizaPlano() override { plano.Actualiza(); }
  // With no scene there is nothing to draw, so these calls do nothing, and the loading and
  // acceptance code can make them without asking which kind of scene it has.
  void PonEjes(float, float) override {}
  void RedibujaEdificio() override {}
  void DibujaEdificio() override {}
  void ActualizaRadio(float) override {}
  void PonProyeccionParalela(bool) override {}
};

namespace {

// The value helper's scratch object of one acceptance.
class Analizador : public ObjetoBase {
 public:
  Analizador() : ObjetoBase("Opciones") {}
};

// The model's texts are in code page 1252 and Qt's go through UTF-8. This converts towards the
// model and pantalla back to the screen; a name with accents that skipped the conversion would be
// stored or shown garbled.
std::string modelo(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }
QString pantalla(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }

// The number takes the regional notation. BlancoDosDecimales differs from DosDecimales just by a
// leading blank, so 0.5 becomes a blank followed by 0 and two decimals, 50.
QString formatea(float valor, Formato formato) {
  switch (formato) {
    case Formato::Plano:
      return QString::fromStdString(ConfiguracionRegional::RealATexto(valor, 7));
    case Formato::UnDecimal:
      return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(valor, 1));
    case Formato::DosDecimales:
      return QString::fromStdString(ConfiguracionRegional::RealATextoFijo(valor, 2));
    case Formato::BlancoDosDecimales:
      return " " + QString::fromStdString(ConfiguracionRegional::RealATextoFijo(valor, 2));
  }
  // Reached only by a value outside the four formats; the field would then be shown empty.
  return {};
}

// Without a building the result is an empty text, which callers can show or compare directly: the
// test against "NO" in muestraEdificio then simply comes out false.
std::string textoEdificio(Edificio* e, const char* propiedad) {
  std::string v;
  if (e) e->DamePropiedad(propiedad, v);
  return v;
}

}  // namespace

// The scroll area takes ownership of contenido, so the page may be created without a parent. Being
// resizable, the area stretches the page to its own width and shows bars when the page needs more
// room.
QWidget* TforVentanaOpciones::desplazable(QWidget* contenido, QWidget* padre) {
  auto* area = new QScrollArea(padre);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(contenido);
  return area;
}

TforVentanaOpciones::TforVentanaOpciones(QWidget* owner) : QWidget(owner) {
  setObjectName("forVentanaOpciones");
  setWindowTitle(QString::fromUtf8("Opciones y Valores por Defecto"));
  auto* columna = new QVBoxLayout(this);
  g = new QTabWidget(this);
  g->setObjectName("g");
  columna->addWidget(g, 1);
  // The page pointer is taken by reference because the call fills the member itself; the steps
  // that create the contents need those members set.
  const auto pagina = [this](QWidget*& hoja, const char* nombre, const char* titulo) {
    hoja = new QWidget(g);
    hoja->setObjectName(nombre);
    g->addTab(hoja, QString::fromUtf8(titulo));
  };
  pagina(tsEspacioTrabajo, "tsEspacioTrabajo", "Espacio de Trabajo");
  pagina(tsCalculos, "tsCalculos", "Cálculos");
  pagina(tsResultados, "tsResultados", "Resultados");
  pagina(tsInforme, "tsInforme", "Informe");
  pagina(tsConstruccion, "tsConstruccion", "Construcción");
  // The page is hidden, not removed, so the tabs after it keep their indexes.
  g->setTabVisible(g->indexOf(tsResultados), false);
  creaEspacioTrabajo(tsEspacioTrabajo);
  creaCalculos(tsCalculos);
  creaInforme(tsInforme);

  auto* construccion = new QVBoxLayout(tsConstruccion);
  pcConstruccion = new QTabWidget(tsConstruccion);
  pcConstruccion->setObjectName("pcConstruccion");
  construccion->addWidget(pcConstruccion);
  // No parent here, unlike its two sister pages: desplazable hands it to a scroll area, and that
  // area is what becomes the tab.
  tsCerramientos = new QWidget;
  tsCerramientos->setObjectName("tsCerramientos");
  tsPuentesTermicos = new QWidget(pcConstruccion);
  tsPuentesTermicos->setObjectName("tsPuentesTermicos");
  tsCalculadorPuentes = new QWidget(pcConstruccion);
  tsCalculadorPuentes->setObjectName("tsCalculadorPuentes");
  pcConstruccion->addTab(desplazable(tsCerramientos, pcConstruccion),
                         QString::fromUtf8("Cerramientos y particiones interiores"));
  pcConstruccion->addTab(tsPuentesTermicos, QString::fromUtf8("Puentes térmicos"));
  pcConstruccion->addTab(tsCalculadorPuentes, QString::fromUtf8("Calculador de puentes térmicos   "));
  // The calculator view decides when its tab is shown.
  pcConstruccion->setTabVisible(2, false);
  creaCerramientos(tsCerramientos);
  creaPuentes(tsPuentesTermicos);
  creaCalculador(tsCalculadorPuentes);

  auto* botones = new QHBoxLayout;
  columna->addLayout(botones);
  // A button created with visible false is hidden explicitly, so it stays hidden when the window
  // is shown; its click is connected all the same and works once something shows it.
  const auto boton = [this, botones](const char* nombre, const char* titulo, bool visible) {
    auto* b = new QPushButton(QString::fromUtf8(titulo), this);
    b->setObjectName(nombre);
    b->setVisible(visible);
    botones->addWidget(b);
    return b;
  };
  QPushButton* anterior = boton("btnAnterior", "Anterior", false);
  QPushButton* aceptar = boton("BitBtn2", "Aceptar", true);
  btnValoresPorDefecto = boton("btnValoresPorDefecto", "Valores por defecto", false);
  QPushButton* siguiente = boton("btnSiguiente", "Siguiente", false);
  botones->addStretch(1);
  connect(anterior, &QPushButton::clicked, this, [this] { btnAnteriorClick(); });
  connect(aceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnValoresPorDefecto, &QPushButton::clicked, this, [this] { btnValoresPorDefectoClick(); });
  connect(siguiente, &QPushButton::clicked, this, [this] { btnSiguienteClick(); });
  // The tab signals are connected after the tabs exist: a QTabWidget emits currentChanged when its
  // first tab is added, and that would run the handler on a half-built window.
  connect(g, &QTabWidget::currentChanged, this, [this] { gChange(); });
  connect(pcConstruccion, &QTabWidget::currentChanged, this, [this] { pcConstruccionChange(); });

  // Comes last because it looks up controls by name and hides tabs, so all of them must have been
  // created.
  adaptaEdicion();
}

// An assigned scene is not deleted, since the window does not own it; planoPropio_ may still be
// null here, which delete accepts.
TforVentanaOpciones::~TforVentanaOpciones() {
  FormDestroy();
  delete planoPropio_;
}

// Just the pointer is kept, so the scene must outlive its use by this window. Assigning null makes
// escena() fall back to the plain work plane.
void TforVentanaOpciones::AsignaEscena(EscenaOpciones* nueva) { escena_ = nueva; }

// The fallback is made at the first request without a scene and kept until the window is
// destroyed, so callers get a valid reference in either case.
EscenaOpciones& TforVentanaOpciones::escena() {
  if (escena_) return *escena_;
  if (!planoPropio_) planoPropio_ = new PlanoPropio;
  return *planoPropio_;
}

// ---------------------------------------------------------------- construction

void TforVentanaOpciones::adaptaEdicion() {
  // Hovnar shows the calculation and report tabs and stops there; Tarvo and Brimsel adjust the
  // wording and hide both tabs; another edition keeps the window as the constructor built it.
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  if (edicion == Version::Hovnar) {
    g->setTabVisible(g->indexOf(tsCalculos), true);
    g->setTabVisible(g->indexOf(tsInforme), true);
    return;
  }
  if (edicion != Version::Tarvo && edicion != Version::Brimsel) return;
  auto* lbAlto = Control<QLabel>("lbAlto");
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional) {
    Control<QTabWidget>("pcVentana")->setTabText(1, QString::fromUtf8("Dispositivos basados en Celosías"));
    Control<QGroupBox>("gbTipoLama")->setTitle(QString::fromUtf8("Tipos de celosía"));
    lbAlto->setText("Largo:");
    Control<QLabel>("lbSueloConTer")->setText(QString::fromUtf8("Cerramiento horizontal en contacto con el terreno"));
    // A drawing that is not found or cannot be loaded leaves the label's picture as it was.
    const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("EspacioTrabajoKwelt.jpg"));
    QPixmap dibujo;
    if (!ruta.empty() && dibujo.load(QString::fromStdString(ruta))) Control<QLabel>("Image1")->setPixmap(dibujo);
  } else {
    lbAlto->setText("Alto:");
    lbAlto->move(29, lbAlto->y());
  }
  g->setTabVisible(g->indexOf(tsCalculos), false);
  g->setTabVisible(g->indexOf(tsInforme), false);
}

// ---------------------------------------------------------------- activation

void TforVentanaOpciones::keyPressEvent(QKeyEvent* evento) {
  // Escape counts only without modifiers. Inside an MDI area the parent is the frame, so the frame
  // is closed together with its contents; standing alone, the widget closes itself. The key is not
  // passed on to the base class.
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
      marco->close();
    else
      close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

// Each show reloads the controls, so edits left unaccepted when the window was hidden are replaced
// by the stored values.
void TforVentanaOpciones::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormActivate();
}

void TforVentanaOpciones::FormActivate() {
  // A message box of the acceptance hands the focus back; the controls stay as typed.
  if (aceptando_ || activando_) return;
  // Turns away a nested call while the controls are being filled, which would otherwise record a
  // partly filled window as the state to compare with.
  activando_ = true;
  Idioma* idioma = Idioma::DameInstancia();
  Defectos* d = Defectos::DameInstancia();
  // The lower-case translation goes inside the longer labels below; the capitalised one stands
  // alone in its own label.
  const QString hueco = pantalla(idioma->TraduceValores("hueco"));
  Control<QLabel>("lbHueco")->setText(pantalla(idioma->TraduceValores("Hueco")));
  Control<QLabel>("lbComposicionHueco")->setText("Composición del \"" + hueco + "\"");
  Control<QLabel>("lbAlturaHueco")->setText("Altura del " + hueco);
  Control<QLabel>("lbAnchuraHueco")->setText("Anchura del " + hueco);
  muestraPlano();
  muestraConstrucciones();
  // Each row names a control and the member of Defectos it shows. The acceptance walks the window,
  // protection and louvre tables too, but not kRealesCargados, so a field in that table needs its
  // own storing code there.
  const auto carga = [&](const auto& tabla) {
    for (const CampoReal& c : tabla) Control<QLineEdit>(c.control)->setText(formatea(d->*c.campo, c.formato));
  };
  carga(kRealesCargados);
  carga(kRealesVentana);
  carga(kRealesProtecciones);
  carga(kRealesLamas);
  Control<QCheckBox>("cbNivelEspacio1")->setChecked(d->EsferasNivelEspacio);
  Control<QCheckBox>("cbNivelCoronacion1")->setChecked(d->EsferasNivelCoronacion);
  Control<QCheckBox>("Triangula")->setChecked(d->Triangular);
  Control<QCheckBox>("cbMarcar3D")->setChecked(d->Marcar3D == 1);
  Control<QCheckBox>("cbMarcarCub")->setChecked(d->MarcarCub == 1);
  if (d->NombresAutomaticos == 1) Control<QRadioButton>("rbAutomatico")->setChecked(true);
  // These integer flags count as ticked only at exactly 1; the acceptance writes back 1 or 0.
  for (const CampoCasilla& c : kCasillas) Control<QCheckBox>(c.control)->setChecked(d->*c.campo == 1);
  // Called directly so that the enabling matches the loaded ticks: setChecked emits no clicked
  // signal, and no toggled signal either when the tick stays the same.
  cbInformeDemandaClick();
  cbInformePuntaClick();

  // Any text other than "Ninguno" and "Horizontal", an empty one included, is shown as vertical.
  // aplicaLamas is called here so that the picture and the enabled fields follow the loaded
  // position.
  if (d->POSITION_LAMAS == "Ninguno") {
    Control<QRadioButton>("rbNinguno")->setChecked(true);
    aplicaLamas(0);
  } else if (d->POSITION_LAMAS == "Horizontal") {
    Control<QRadioButton>("rbHorizontal")->setChecked(true);
    aplicaLamas(1);
  } else {
    Control<QRadioButton>("rbVertical")->setChecked(true);
    aplicaLamas(2);
  }

  MuestraPuentes();
  MuestraCalculadorPuentes();

  muestraEdificio();
  // Must stay after every step that fills a control: one filled later would differ from the
  // record, count as changed by the user and be stored at the next acceptance.
  mostrado_.RecuerdaTodos(this);
  activando_ = false;
}

// The work plane and the building's azimuth.
void TforVentanaOpciones::muestraPlano() {
  Defectos* d = Defectos::DameInstancia();
  EscenaOpciones& plano = escena();
  // edtAlto holds the plane's length and edtAncho its width, the pairing the acceptance reads them
  // back with. The azimuth below comes from the defaults, not from the plane.
  Control<QLineEdit>("edtAlto")->setText(formatea(plano.DameLargoPlano(), Formato::Plano));
  Control<QLineEdit>("edtAncho")->setText(formatea(plano.DameAnchoPlano(), Formato::Plano));
  Control<QLineEdit>("edtReflec")->setText(formatea(plano.DameReflectividadPlano(), Formato::Plano));
  Control<QLineEdit>("edtTransmi")->setText(formatea(plano.DameTransmisividadPlano(), Formato::Plano));
  Control<QLineEdit>("edtBuildingAz")->setText(formatea(d->AzimutEdificio, Formato::UnDecimal));
  // The axes go to the centre of the plane: one 40 wide and 30 long has them at 20 and 15. The
  // acceptance does the same with the new sizes.
  plano.PonEjes(plano.DameAnchoPlano() / 2, plano.DameLargoPlano() / 2);
}

// The default constructions and window, from the project's libraries; each default's
// list offers the closures of the walls it is given to.
void TforVentanaOpciones::muestraConstrucciones() {
  Defectos* d = Defectos::DameInstancia();
  QStringList huecos;
  {
    ListaCadenas nombres;
    bdHuecos::DameLista(3)->LlenaListaHijos(nombres);
    for (const std::string& n : nombres) huecos << pantalla(n);
  }
  // The stored name is put in the box after the list is filled, because clearing the box and
  // adding its first item both alter the text. On an editable box it shows even when the list does
  // not contain it.
  for (const CampoConstruccion& c : kConstrucciones) {
    auto* caja = Control<QComboBox>(c.control);
    caja->clear();
    for (const std::string& n :
         cerramientosdelmuro::Nombres(bdCerramientos::DameLista(3), cerramientosdelmuro::GruposDelDefecto(c.clave), d->*c.campo))
      caja->addItem(pantalla(n));
    caja->setEditText(pantalla(d->*c.campo));
  }
  auto* tipoVentana = Control<QComboBox>("cbTipoVentana");
  tipoVentana->clear();
  tipoVentana->addItems(huecos);
  tipoVentana->setEditText(pantalla(d->VTIPO));
}

// The building's insulation and the options of the edition.
void TforVentanaOpciones::muestraEdificio() {
  // There may be no building yet: the insulation then shows unticked, its two fields empty and
  // disabled.
  Edificio* edificio = Edificio::DameInstanciaExistente();
  bool aislamiento = false;
  if (edificio) edificio->DamePropiedad("Aislamiento", aislamiento);
  Control<QCheckBox>("cbAislamiento")->setChecked(aislamiento);
  Control<QLineEdit>("edD")->setText(QString::fromStdString(textoEdificio(edificio, "Ancho aislamiento")));
  Control<QLineEdit>("edRaA")->setText(QString::fromStdString(textoEdificio(edificio, "Resistencia aislamiento")));
  cbAislamientoClick();

  auto* continuar = Control<QCheckBox>("cbContinuarCalculos");
  const auto grupoOpciones = [this](bool visible) {
    Control<QLabel>("lbOpciones")->setVisible(visible);
    Control<QWidget>("pnOpciones")->setVisible(visible);
  };
  switch (Version::DameInstancia()->DameVersion()) {
    case Version::Tarvo:
      grupoOpciones(true);
      // The property says whether to stop and the box whether to continue, so "NO" ticks it.
      // aceptaEdificio applies the same inversion when it writes.
      continuar->setChecked(textoEdificio(edificio, "Parar cálculos") == "NO");
      // Takes back the group shown just above and hides the thermal bridge tab as well. The box
      // still carries the building's value although it is not visible.
      if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional) {
        pcConstruccion->setTabVisible(pcConstruccion->indexOf(tsPuentesTermicos), false);
        grupoOpciones(false);
        continuar->setVisible(false);
      }
      break;
    case Version::Hovnar:
    case Version::Brimsel:
      // Ticked whatever the building holds. The record is taken afterwards, so this tick alone
      // does not count as a change and the property is not written.
      continuar->setChecked(true);
      grupoOpciones(false);
      break;
    default:
      break;
  }
}

// The view is optional; without one the page stays as it was created. The form is handed over
// before Muestra so the view has it when it fills the page.
void TforVentanaOpciones::MuestraPuentes() {
  if (!vistaPuentes_) return;
  vistaPuentes_->AsignaFormulario(this);
  vistaPuentes_->Muestra();
}

// Here the view only updates its tab; its contents are shown again by the acceptance through
// Muestra.
void TforVentanaOpciones::MuestraCalculadorPuentes() {
  if (!vistaCalculador_) return;
  vistaCalculador_->AsignaPadre(this);
  vistaCalculador_->ActualizaPestana();
}

// ---------------------------------------------------------------- acceptance

void TforVentanaOpciones::btnAceptarClick() {
  // Nothing typed or chosen since the window was filled: nothing is stored and the
  // project is not marked modified.
  if (!mostrado_.AlgunoCambiado(this)) {
    FormActivate();
    return;
  }
  // Raised only after the early exit above, whose FormActivate call would otherwise return without
  // refilling anything.
  aceptando_ = true;
  Defectos* d = Defectos::DameInstancia();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  EscenaOpciones& plano = escena();
  Edificio* edificio = Edificio::DameInstanciaExistente();
  // Only what the user changed is stored: the others keep their full precision.
  const auto cambiado = [this](const char* control) { return mostrado_.Cambiado(Control<QWidget>(control)); };
  {
    Analizador analizador;
    // The numbers passed are the lower limit, the upper limit, the default and the current value.
    // An untouched control gives the current value back without reading its text.
    const auto lee = [&](const char* control, float minimo, float maximo, float defecto, float actual) {
      if (!cambiado(control)) return actual;
      return analizador.ConvierteReal(modelo(Control<QLineEdit>(control)->text()), minimo, maximo, defecto);
    };
    // Reading back an untouched field would round the stored value: 0.764 shown with two decimals
    // reads 0.76.
    const auto asigna = [&](const CampoReal& c) {
      if (!cambiado(c.control)) return;
      int estado = 0;
      analizador.AsignaReal(d->*c.campo, estado, modelo(Control<QLineEdit>(c.control)->text()), c.minimo, c.maximo,
                            c.defecto);
    };
    const float ancho = lee("edtAncho", 10, 500, 40, plano.DameAnchoPlano());
    const float largo = lee("edtAlto", 10, 500, 40, plano.DameLargoPlano());
    plano.PonAnchoPlano(ancho);
    plano.PonLargoPlano(largo);
    // The last 0 is never returned, since the condition has already found the field changed.
    // Without that condition an untouched field would put the plane at height 0.
    if (cambiado("edtCotaEsp")) plano.PonCotaPlano(lee("edtCotaEsp", -500, 500, 0, 0));

    float azimut = d->AzimutEdificio;
    // The building takes the typed angle first and is then asked for it, so the defaults receive
    // the value the building holds and not the raw text.
    if (edificio && cambiado("edtBuildingAz")) {
      edificio->PonPropiedad("Building", modelo(Control<QLineEdit>("edtBuildingAz")->text()));
      edificio->DamePropiedad("Building", azimut);
    }
    if (azimut == 0.0f)
      plano.RedibujaEdificio();
    else
      plano.DibujaEdificio();
    // Done at every acceptance that stores something, whether or not the angle changed. Children
    // of the list that are not a Sombra are skipped.
    for (ObjetoBase* hijo : hijos::Todos(bdSombras::DameInstancia()))
      if (auto* sombra = dynamic_cast<Sombra*>(hijo)) sombra->CalculaGeometria();
    d->AzimutEdificio = azimut;
    d->REPREEJE = 1;
    plano.ActualizaPlano();

    plano.PonTransmisividadPlano(lee("edtTransmi", 0, 1, 0.76f, plano.DameTransmisividadPlano()));
    plano.PonReflectividadPlano(lee("edtReflec", 0, 1, 0.76f, plano.DameReflectividadPlano()));
    plano.PonEjes(ancho / 2, largo / 2);

    for (const CampoConstruccion& c : kConstrucciones)
      if (cambiado(c.control)) d->*c.campo = modelo(Control<QComboBox>(c.control)->currentText());
    // The plane received both sizes above in any case; the defaults take a size only when its
    // field was changed.
    if (cambiado("edtAncho")) d->ETAncho = ancho;
    if (cambiado("edtAlto")) d->ETAlto = largo;
    // The checkboxes copied without a change test, these two and Triangula, hold plain true or
    // false values, so rewriting them loses no precision.
    d->EsferasNivelEspacio = Control<QCheckBox>("cbNivelEspacio1")->isChecked();
    d->EsferasNivelCoronacion = Control<QCheckBox>("cbNivelCoronacion1")->isChecked();

    const float radioAnterior = d->Radio;
    // One field feeds two members with different lower limits, so they can end up apart: 0.05 lies
    // within the range of RadioSeleccion but below that of Radio.
    asigna({"edtRadioSeleccion", &Defectos::Radio, 0.1f, 5, 0.5f, Formato::BlancoDosDecimales});
    asigna({"edtRadioSeleccion", &Defectos::RadioSeleccion, 0.01f, 5, 0.5f, Formato::BlancoDosDecimales});
    // Redrawing covers the whole building, so it waits for a real difference: from 0.5 to 0.6
    // redraws, while a change of 0.00005 does not.
    if (std::fabs(d->Radio - radioAnterior) > 0.0001f) redibujaConRadio(d->Radio);
    if (cambiado("rbAutomatico")) d->NombresAutomaticos = Control<QRadioButton>("rbAutomatico")->isChecked() ? 1 : 0;

    for (const CampoReal& c : kRealesVentana) asigna(c);
    if (cambiado("cbTipoVentana")) d->VTIPO = modelo(Control<QComboBox>("cbTipoVentana")->currentText());
    for (const CampoReal& c : kRealesProtecciones) asigna(c);
    // The buttons exclude one another, so a new choice alters two of the three; testing them all
    // catches any move.
    if (cambiado("rbNinguno") || cambiado("rbHorizontal") || cambiado("rbVertical")) aceptaPosicionLamas();
    for (const CampoReal& c : kRealesLamas) asigna(c);
    // Checked on the stored pair after the loop, so changing one value is judged together with the
    // other one. A sum of exactly 1 is refused too: 0.5 and 0.5 both become 0.1, while 0.5 and 0.4
    // stay.
    if (d->LAMAS_TRANSMISIVITY + d->LAMAS_REFLECTIVITY >= 1.0f) {
      // Written with the regional format because it goes through the same reader as typed text; a
      // fixed "0.1" might not be read where the decimal sign is a comma.
      const std::string decimo = ConfiguracionRegional::RealATexto(0.1);
      int estado = 0;
      analizador.AsignaReal(d->LAMAS_TRANSMISIVITY, estado, decimo, 0, 1, 0.1f);
      analizador.AsignaReal(d->LAMAS_REFLECTIVITY, estado, decimo, 0, 1, 0.1f);
      mensajes::muestra("La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser "
                        "mayor de 1. Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos",
                        "Información", mensajes::Icono::Informacion);
    }
  }
  if (cambiado("cbMarcar3D")) d->Marcar3D = Control<QCheckBox>("cbMarcar3D")->isChecked() ? 1 : 0;
  if (cambiado("cbMarcarCub")) d->MarcarCub = Control<QCheckBox>("cbMarcarCub")->isChecked() ? 1 : 0;
  if (cambiado("rbConica") || cambiado("rbParalela"))
    plano.PonProyeccionParalela(!Control<QRadioButton>("rbConica")->isChecked());
  for (const CampoCasilla& c : kCasillas)
    if (cambiado(c.control)) d->*c.campo = Control<QCheckBox>(c.control)->isChecked() ? 1 : 0;
  d->Triangular = Control<QCheckBox>("Triangula")->isChecked();

  // Shown again after accepting, so the page displays what the view kept.
  if (vistaPuentes_) {
    vistaPuentes_->Acepta();
    vistaPuentes_->Muestra();
  }
  if (vistaCalculador_) vistaCalculador_->Muestra();

  // Needs the record made when the window was filled, so it has to run before the final
  // FormActivate renews it.
  if (edificio) aceptaEdificio(*edificio);
  // Lowered before the refill: with the flag still up FormActivate would return at once, leaving
  // the old record and the typed texts in place.
  aceptando_ = false;
  FormActivate();
}

// A new selection radius: every sphere of the scenes drawn again with it.
void TforVentanaOpciones::redibujaConRadio(float radio) {
  // d->Radio must already hold the new value: only the scene is given the radius as an argument,
  // and the other redraws have to find it for themselves.
  Edificio* edificio = Edificio::DameInstanciaExistente();
  escena().ActualizaRadio(radio);
  if (FormVisualizacion3D && FormVisualizacion3D->Esferas) FormVisualizacion3D->Esferas->ActualizaRadio();
  if (edificio)
    for (ObjetoBase* p : hijos::Todos(edificio))
      if (auto* planta = dynamic_cast<Planta*>(p)) {
        // The walk goes two levels down, from the building to its floors and from each floor to
        // its spaces; children of other types are passed over.
        planta->Dibuja3D();
        for (ObjetoBase* e : hijos::Todos(planta))
          if (auto* espacio = dynamic_cast<Espacio*>(e)) espacio->Dibuja3D();
      }
  // The dividing polylines' end spheres take the new radius, each in its own view.
  if (bdPoliLineas* poliLineas = bdPoliLineas::Existente())
    for (PoliLinea* pl : poliLineas->DamePoliLineas())
      if (pl->ventana) {
        // Reached only for a polyline that has a view; it is redrawn in that view, which is then
        // rendered so the new spheres appear.
        pl->Redibuja(pl->ventana);
        pl->ventana->Renderiza();
      }
}

void TforVentanaOpciones::aceptaPosicionLamas() {
  // Writes the words that FormActivate tests for, so both places must change together. With none
  // of the buttons ticked the stored position stays.
  Defectos* d = Defectos::DameInstancia();
  if (Control<QRadioButton>("rbNinguno")->isChecked())
    d->POSITION_LAMAS = "Ninguno";
  else if (Control<QRadioButton>("rbHorizontal")->isChecked())
    d->POSITION_LAMAS = "Horizontal";
  else if (Control<QRadioButton>("rbVertical")->isChecked())
    d->POSITION_LAMAS = "Vertical";
}

// The building's insulation and the edition's options, those the user changed.
void TforVentanaOpciones::aceptaEdificio(Edificio& edificio) {
  const auto cambiado = [this](const char* control) { return mostrado_.Cambiado(Control<QWidget>(control)); };
  if (cambiado("cbAislamiento"))
    edificio.PonPropiedad("Aislamiento", Control<QCheckBox>("cbAislamiento")->isChecked());
  // Each pair is a control and the building property it edits. After storing, the field is filled
  // from the building again, so it shows the value as held there.
  for (const auto& [control, propiedad] :
       {std::pair{"edD", "Ancho aislamiento"}, std::pair{"edRaA", "Resistencia aislamiento"}}) {
    if (!cambiado(control)) continue;
    auto* campo = Control<QLineEdit>(control);
    edificio.PonPropiedad(propiedad, modelo(campo->text()));
    campo->setText(QString::fromStdString(textoEdificio(&edificio, propiedad)));
  }
  // A ticked box means that calculations go on, so it is stored as "NO" to stopping them.
  if (cambiado("cbContinuarCalculos"))
    edificio.PonPropiedad("Parar cálculos",
                           std::string(Control<QCheckBox>("cbContinuarCalculos")->isChecked() ? "NO" : "YES"));
}

// ---------------------------------------------------------------- enabling rules

void TforVentanaOpciones::cbDemandaClick() { Control<QCheckBox>("cbDemanda")->setChecked(true); }

// Ticking cbPunta brings cbDemanda with it, while unticking it leaves cbDemanda alone.
// cbDemandaClick puts its own tick back, so a click cannot remove it.
void TforVentanaOpciones::cbPuntaClick() {
  if (Control<QCheckBox>("cbPunta")->isChecked()) Control<QCheckBox>("cbDemanda")->setChecked(true);
}

// The breakdown boxes need two conditions: with cbInformeDemanda ticked and cbResEsp not, the
// first three boxes are enabled and the breakdown ones stay disabled.
void TforVentanaOpciones::cbInformeDemandaClick() {
  const bool activo = Control<QCheckBox>("cbInformeDemanda")->isChecked();
  for (const char* c : {"cbResEdiD", "cbResPorEspD", "cbResEsp"}) Control<QCheckBox>(c)->setEnabled(activo);
  Control<QWidget>("PanelDemanda")->setEnabled(activo);
  const bool desglose = activo && Control<QCheckBox>("cbResEsp")->isChecked();
  for (const char* c : {"cbDesgloseConcept", "cbDesgloseCompo"}) Control<QCheckBox>(c)->setEnabled(desglose);
}

// cbInformeDemanda need not be tested here: while it is off cbResEsp is disabled and cannot be
// clicked.
void TforVentanaOpciones::cbResEspClick() {
  const bool activo = Control<QCheckBox>("cbResEsp")->isChecked();
  for (const char* c : {"cbDesgloseConcept", "cbDesgloseCompo"}) Control<QCheckBox>(c)->setEnabled(activo);
}

// Disabling a box keeps its tick, so turning the report off and on again brings back the same
// choice.
void TforVentanaOpciones::cbInformePuntaClick() {
  const bool activo = Control<QCheckBox>("cbInformePunta")->isChecked();
  for (const char* c : kCasillasPunta) Control<QCheckBox>(c)->setEnabled(activo);
  Control<QWidget>("PanelPunta")->setEnabled(activo);
}

void TforVentanaOpciones::cbAislamientoClick() {
  const bool activo = Control<QCheckBox>("cbAislamiento")->isChecked();
  for (const char* c : {"lbD", "edD", "lbDM", "lbRa", "edRaA", "lbRaM"}) Control<QWidget>(c)->setEnabled(activo);
}

void TforVentanaOpciones::rbNingunoClick() { aplicaLamas(0); }
void TforVentanaOpciones::rbHorizontalClick() { aplicaLamas(1); }
void TforVentanaOpciones::rbVerticalClick() { aplicaLamas(2); }

// Type 0 is none, 1 horizontal and any other value vertical. The picture is cleared first, so a
// missing file leaves it blank instead of showing the previous position; the fields are enabled
// regardless of the picture.
void TforVentanaOpciones::aplicaLamas(int tipo) {
  auto* imagen = Control<QLabel>("imagen");
  imagen->clear();
  if (tipo != 0) {
    const std::string ruta =
        buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria(tipo == 1 ? "Horizontal.jpg" : "Vertical.jpg"));
    QPixmap dibujo;
    if (!ruta.empty() && dibujo.load(QString::fromStdString(ruta))) imagen->setPixmap(dibujo);
  }
  for (const char* c : kControlesLamas) Control<QWidget>(c)->setEnabled(tipo != 0);
}

void TforVentanaOpciones::btnMasHuecoClick() {
  // isHidden tells whether the panel itself was hidden; isVisible would also be false whenever its
  // window or tab is not on screen.
  if (pnVentana->isHidden()) pnVentana->setVisible(true);
}

void TforVentanaOpciones::btnCerrarClick() {
  if (!pnVentana->isHidden()) pnVentana->setVisible(false);
}

void TforVentanaOpciones::CuadroColorClick() {
  auto* cuadro = Control<QPushButton>("CuadroColor");
  QColorDialog ColorDialog1(cuadro->palette().color(QPalette::Button), this);
  ColorDialog1.setObjectName("ColorDialog1");
  ColorDialog1.exec();
  // Whatever the dialog returns, its colour is taken.
  const QColor color = ColorDialog1.currentColor();
  // rgb() carries the alpha in its top byte; the mask drops it, so 0xffff8000 becomes 0xff8000,
  // the form ponColor expects.
  ponColor(color.rgb() & 0xffffff);
}

void TforVentanaOpciones::ponColor(unsigned int rgb) {
  auto* cuadro = Control<QPushButton>("CuadroColor");
  // Padded with zeros to six hexadecimal digits: pure blue, 0x0000ff, gives #0000ff, where an
  // unpadded #ff would not be a valid colour.
  cuadro->setStyleSheet(QString("background-color: #%1").arg(rgb, 6, 16, QLatin1Char('0')));
  // The plane takes the colour at once, without waiting for the acceptance, so closing the window
  // does not undo it.
  escena().PonColorPlano(rgb);
}

void TforVentanaOpciones::btnSiguienteClick() {
  // Without a handler assigned the click does nothing.
  if (alSiguiente) alSiguiente();
}

// Called from the destructor, it releases the two libraries numbered 3 that fill the construction
// lists. One that is not registered is skipped; each is emptied before it is released, and its
// pointer must not be used after that.
void TforVentanaOpciones::FormDestroy() {
  if (bdHuecos* h = bdHuecos::Registrada(3)) {
    h->Vacia();
    h->Libera();
  }
  if (bdCerramientos* c = bdCerramientos::Registrada(3)) {
    c->Vacia();
    c->Libera();
  }
}

// The plan editor's view control: the texts of the language and edition, the axis
// arrows, the zoom panel, loading a background plan (a bitmap, or a DXF drawing drawn
// into one) and its calibration, and the reset for a new project.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "editors/plans/LeerDXF.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaCalibrar.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {

// The hourglass for as long as the load runs, on every way out.
class CursorEspera {
 public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// The largest bitmap taken as a plan (as the DXF picture): it must fit in memory.
constexpr qint64 kMaximoPixeles = 50'000'000;

void colorNormal(QLineEdit* campo) {
  campo->setPalette(QPalette());
  campo->setEnabled(true);
}

}  // namespace

void TforVentanaPoligono::CreaPanelesVista() {
  PanelEjes = new QGroupBox(QString::fromUtf8("Posición Ejes"), this);
  PanelEjes->setObjectName("PanelEjes");
  auto* cruz = new QGridLayout(PanelEjes);
  auto flecha = [this](const char* nombre, Qt::ArrowType tipo) {
    auto* b = new QToolButton(PanelEjes);
    b->setObjectName(nombre);
    b->setArrowType(tipo);
    return b;
  };
  btnArriba = flecha("btnArriba", Qt::UpArrow);
  btnAbajo = flecha("btnAbajo", Qt::DownArrow);
  btnIzquierda = flecha("btnIzquierda", Qt::LeftArrow);
  btnDerecha = flecha("btnDerecha", Qt::RightArrow);
  cruz->addWidget(btnArriba, 0, 1);
  cruz->addWidget(btnIzquierda, 1, 0);
  cruz->addWidget(btnDerecha, 1, 2);
  cruz->addWidget(btnAbajo, 2, 1);
  connect(btnArriba, &QToolButton::clicked, this, [this] { btnArribaClick(); });
  connect(btnAbajo, &QToolButton::clicked, this, [this] { btnAbajoClick(); });
  connect(btnIzquierda, &QToolButton::clicked, this, [this] { btnIzquierdaClick(); });
  connect(btnDerecha, &QToolButton::clicked, this, [this] { btnDerechaClick(); });

  PanelZoom = new QGroupBox(this);
  PanelZoom->setObjectName("PanelZoom");
  auto* zoomFila = new QGridLayout(PanelZoom);
  lbZoom = new QLabel("Zoom", PanelZoom);
  lbZoom->setObjectName("lbZoom");
  btnAumentar = new QPushButton("+", PanelZoom);
  btnAumentar->setObjectName("btnAumentar");
  btnReducir = new QPushButton("-", PanelZoom);
  btnReducir->setObjectName("btnReducir");
  edtFactorZoom = new QLineEdit("10", PanelZoom);
  edtFactorZoom->setObjectName("edtFactorZoom");
  QFont negrita = edtFactorZoom->font();
  negrita.setBold(true);
  edtFactorZoom->setFont(negrita);
  lbPorciento = new QLabel("%", PanelZoom);
  lbPorciento->setObjectName("lbPorciento");
  btnAjustar = new QPushButton("Ajustar", PanelZoom);
  btnAjustar->setObjectName("btnAjustar");
  zoomFila->addWidget(lbZoom, 0, 0);
  zoomFila->addWidget(btnAumentar, 0, 1);
  zoomFila->addWidget(btnReducir, 0, 2);
  zoomFila->addWidget(edtFactorZoom, 1, 0, 1, 2);
  zoomFila->addWidget(lbPorciento, 1, 2);
  zoomFila->addWidget(btnAjustar, 2, 0, 1, 3);
  // The drawing is zoomed as a background plan is: a small house needs it from the start.
  ActivaZoom();
  connect(btnAumentar, &QPushButton::clicked, this, [this] { btnAumentarClick(); });
  connect(btnReducir, &QPushButton::clicked, this, [this] { btnReducirClick(); });
  connect(btnAjustar, &QPushButton::clicked, this, [this] { btnAjustarClick(); });
  connect(edtFactorZoom, &QLineEdit::textChanged, this, [this] { edtFactorZoomChange(); });

  cdAbrirPlano = new QFileDialog(this);
  cdAbrirPlano->setObjectName("cdAbrirPlano");
  cdAbrirPlano->setOption(QFileDialog::DontUseNativeDialog);
  cdAbrirPlano->setFileMode(QFileDialog::ExistingFile);
  cdAbrirPlano->setDefaultSuffix("bmp");
  // Both letter cases: the files come from Windows.
  cdAbrirPlano->setNameFilters({" Bitmap (*.bmp *.BMP)", "AutoCad DXF (*.dxf *.DXF)"});
}

// ---------------------------------------------------------------- texts

void TforVentanaPoligono::TraduceTextos() {
  Idioma* idioma = Idioma::DameInstancia();
  // The language's texts are UTF-8 already.
  auto t = [idioma](const char* clave) { return QString::fromStdString(idioma->TraduceMenu(clave)); };
  btnDesplaza->setToolTip(t("Desplazar"));
  btnRectangulo->setToolTip(t("Rectángulo"));
  btnPoliLinea->setToolTip(t("Polilínea"));
  lbTamano->setText(t("Tamaño"));
  lbCota->setText(t("Cota"));
  lbPlanta->setText(t("Planta"));
  mnuContorno->setText(t("Contorno"));
  mnuSuelo->setText(t("Suelo"));
  mnuContactoTerreno->setText(t("Contacto"));
  mnuOtroEspacio->setText(t("Espacio"));
  mnuCondicionesOperacionales->setText(t("Condiciones"));
  if (idioma->DameIdioma() != Idioma::Regional) return;
  // The regional edition draws spaces only: no plant, line, wall or roof tools.
  ToolBar2->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{lbPlanta, cbListaPlantas, lbCota, edCota}) w->hide();
  setWindowTitle(QString());
  // A missing or unreadable icon leaves the form's own.
  const QIcon icono(QString::fromStdString(Directorios::DameInstancia()->DameRutaLibreria("LogoKwt.ico")));
  if (!icono.isNull() && !icono.availableSizes().isEmpty()) setWindowIcon(icono);
}

// ---------------------------------------------------------------- axes and zoom

void TforVentanaPoligono::btnArribaClick() {
  origenY = AjustaARejilla(origenY - 10);
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::btnAbajoClick() {
  origenY = AjustaARejilla(origenY + 10);
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::btnDerechaClick() {
  origenX = AjustaARejilla(origenX + 10);
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::btnIzquierdaClick() {
  origenX = AjustaARejilla(origenX - 10);
  GuardaVertices();
  Redibuja();
}

// The picture the image stretches: the background plan, else the drawing itself.
const QImage& TforVentanaPoligono::ImagenAmpliada() const {
  return hayPlano && !planoFondo.isNull() ? planoFondo : dibujo_;
}

void TforVentanaPoligono::AjustaImagenAlZoom() {
  const QImage& imagen = ImagenAmpliada();
  // A zoom beyond its limits, or a stretched image no widget can hold, stops at the limit.
  const int lado = std::max(imagen.width(), imagen.height());
  float maximo = kZoomMaximo;
  if (lado > 0) maximo = std::min(maximo, static_cast<float>(kLadoMaximoImagen) / static_cast<float>(lado));
  zoom = std::clamp(zoom, kZoomMinimo, std::max(maximo, kZoomMinimo));
  Imagen->resize(static_cast<int>(static_cast<float>(imagen.width()) * zoom),
                 static_cast<int>(static_cast<float>(imagen.height()) * zoom));
}

void TforVentanaPoligono::btnAumentarClick() {
  zoom = zoom * factorZoom;
  AjustaImagenAlZoom();
}

void TforVentanaPoligono::btnReducirClick() {
  zoom = zoom / factorZoom;
  AjustaImagenAlZoom();
}

void TforVentanaPoligono::edtFactorZoomChange() {
  const std::string texto = aModelo(edtFactorZoom->text());
  std::string ajustado = texto;
  ConfiguracionRegional::AjustaSeparadorDecimal(ajustado);
  double porcentaje = 0;
  const bool numero = ConfiguracionRegional::TextoAReal(ajustado, porcentaje);
  // "0." (or a bare 0) is a number being typed: the step stays as it was.
  if (texto == "0." || (numero && porcentaje == 0)) return;
  // A step that shrinks to nothing or flips the picture is no zoom: only 0 < p <= 1000.
  if (numero && porcentaje > 0 && porcentaje <= 1000) {
    factorZoom = static_cast<float>(0.01 * porcentaje + 1.0);
    return;
  }
  edtFactorZoom->setText("100");
}

void TforVentanaPoligono::btnAjustarClick() {
  const QImage& imagen = ImagenAmpliada();
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) return;
  const float relacionAncho = static_cast<float>(Scroll->width()) / static_cast<float>(imagen.width());
  const float relacionAlto = static_cast<float>(Scroll->height()) / static_cast<float>(imagen.height());
  zoom = relacionAncho >= relacionAlto ? relacionAlto : relacionAncho;
  AjustaImagenAlZoom();
}

void TforVentanaPoligono::ActivaZoom() {
  for (QWidget* w : std::initializer_list<QWidget*>{PanelZoom, lbZoom, btnAumentar, lbPorciento, btnReducir,
                                                    btnAjustar, edtFactorZoom})
    w->setEnabled(true);
  edtFactorZoom->setPalette(QPalette());
}

// ---------------------------------------------------------------- background plan

void TforVentanaPoligono::btnCargarPlanoClick() {
  const QString carpeta = aQt(Directorios::DameInstancia()->DameRutaDatos(""));
  LevantaBotones({btnLinea, btnRectangulo, btnPoliLinea, btnDesplaza, btnBorra, btnCrearEspacio, btnLineaCubierta,
                  btnSombra, btnVentana});
  std::string fichero;
  int filtro = 1;
  bool elegido = false;
  if (ejecutaAbrirPlano) {
    elegido = ejecutaAbrirPlano(fichero, filtro);
  } else {
    cdAbrirPlano->setDirectory(carpeta);
    elegido = cdAbrirPlano->exec() == QDialog::Accepted && !cdAbrirPlano->selectedFiles().isEmpty();
    if (elegido) {
      fichero = aModelo(cdAbrirPlano->selectedFiles().first());
      filtro = cdAbrirPlano->nameFilters().indexOf(cdAbrirPlano->selectedNameFilter()) + 1;
    }
  }
  if (!elegido || fichero.empty()) return;
  QImage nuevo;
  {
    CursorEspera espera;
    if (filtro == 2) {
      // The reader says itself why a drawing cannot be shown.
      LeerDXF lector;
      ImagenDXF imagen;
      const LeerDXF::BuscaDXF busca = buscaDXF ? buscaDXF : [this] { return BuscaFicheroDXF(this); };
      if (!lector.LeeEnImagen(fichero, imagen, busca)) return;
      nuevo = QImage(imagen.rgb.data(), imagen.ancho, imagen.alto, imagen.ancho * 3, QImage::Format_RGB888).copy();
    } else {
      // A file that is no picture, or too large to hold, leaves the plan shown before.
      QImageReader lector(aQt(fichero));
      const QSize tamano = lector.size();
      if (tamano.isValid() && static_cast<qint64>(tamano.width()) * tamano.height() > kMaximoPixeles) {
        mensajes::muestra("El plano es demasiado grande para verlo: " + fichero, "Error", mensajes::Icono::Error);
        return;
      }
      if (!lector.read(&nuevo) || nuevo.isNull()) {
        mensajes::muestra("No se puede leer el plano " + fichero + ": " + aModelo(lector.errorString()), "Error",
                          mensajes::Icono::Error);
        return;
      }
    }
    planoFondo = nuevo;
    if (filtro != 2) Imagen->resize(planoFondo.width(), planoFondo.height());
    zoom = 1.0f;
    hayPlano = true;
    DibujaFondo();
    Redibuja();
  }
  ActivaZoom();
  colorNormal(Edit1);
  IniciaCalibracion();
}

void TforVentanaPoligono::IniciaCalibracion() {
  mensajes::muestra(
      "Marque, manteniendo pulsado el botón izquierdo del ratón, dos puntos, e indique la distancia real "
      "entre ellos.\n",
      "Información", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
  calibrandoPlano = true;
}

void TforVentanaPoligono::CalibraPlano(int X, int Y) {
  calibrandoPlano = false;
  const double dx = X - xPulsado, dy = Y - yPulsado;
  const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy)) / zoom;
  if (d < 10.0f) {
    IniciaCalibracion();
    return;
  }
  // The form gives 0.1 x real / measured, the metres of one pixel over ten: the scale is
  // the metres of ten pixels, 100 times it. The grid keeps its size in metres.
  float metrosPixel = 0;
  bool aceptado = false;
  if (pideDistancia) {
    aceptado = pideDistancia(d, &metrosPixel);
  } else {
    TforVentanaCalibrar forma(this, &metrosPixel, d);
    forma.exec();
    aceptado = forma.Aceptado();
  }
  if (aceptado && metrosPixel > 0) escala = metrosPixel * 100.0f;
  Redibuja();
}

// ---------------------------------------------------------------- reset

void TforVentanaPoligono::Reinicia() {
  // The model the roof window showed has been cleared: its plant is no more.
  if (ventanaCubiertas_) {
    ventanaCubiertas_->planta = nullptr;
    ventanaCubiertas_->hide();
  }
  cbListaPlantas->clear();
  cbEspacio->clear();
  espacioActual.clear();
  plantaActual.clear();
  poligonoActual = nullptr;
  DibujaFondo();
  LimpiaVertices();
  SG_Capas->setRowCount(2);
  numVertices = 0;
  verticeSeleccionado = 0;
  PonAbajo(btnCrearEspacio, false);
  PonAbajo(btnPoliLinea, false);
  colorNormal(Edit1);
  modoCubierta = false;
  plantasCreadas = 0;
  tamRejilla = 1.0f;
  escala = 1.0f;
  altoImagen = AjustaARejilla(Imagen->height());
  anchoImagen = AjustaARejilla(Imagen->width());
  origenX = AjustaARejilla(anchoImagen / 2);
  origenY = AjustaARejilla(altoImagen / 2);
  polilineaEnCurso = false;
  Edit1->setText("1");
  numVertices = 0;
  DibujaFondo();
  hayPlano = false;
  factorZoom = 1.1f;
  zoom = 1.0f;
  calibrandoPlano = false;
  movimientoAlterno = false;
  // The image keeps its size; it shows the fresh background.
  Imagen->setPixmap(QPixmap::fromImage(dibujo_));
}

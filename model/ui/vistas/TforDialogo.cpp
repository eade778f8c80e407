/*
 * Lays out a fixed-size form with a 3D panel, a stereographic panel and a chart, and turns its
 * buttons into calls on vista, the window model, and dibujo_, which draws for that model. The
 * constructor does the main work: it creates the controls, hands the panels to dibujo_, packs the
 * window's geometry and normal into portador_, works out the sun positions if there is a locality,
 * then loads and draws. portador_ is kept because a rebuild loads the window from it again.
 * Loading must come before drawing, which takes the first node of vista.nodos. Closing releases
 * the drawn objects.
 */
#include "model/ui/vistas/TforDialogo.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cmath>

#include <vtkRenderWindow.h>

#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Coordenadas.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

using namespace QtCharts;

namespace {

QPushButton* boton(QWidget* padre, const char* texto, int x, int y, int w, int h) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  // Never narrower than its caption in the desktop's font.
  b->setGeometry(x, y, std::max(w, b->sizeHint().width()), h);
  return b;
}

BCBvtkRenderWindow* panelVtk(QWidget* padre) {
  auto* p = new BCBvtkRenderWindow(padre);
  p->PonColor(BCBvtkRenderWindow::clWhite);
  p->UsevtkInteractor = false;
  return p;
}

}  // namespace

// vista is declared before dibujo_, so it already exists when dibujo_ takes a reference to it, and
// it is destroyed later.
TforDialogo::TforDialogo(QWidget* propietario, const std::string& nombre,
                         const std::vector<const poligono*>& escena, const Coordenadas& ventana,
                         const Coordenadas& muro, const std::string& localidad, std::array<float, 17>& valores,
                         LectorLocalidad lector)
    : QDialog(propietario), dibujo_(std::make_unique<DibujoVentanaVtk>(vista)) {
  setObjectName("forDialogo");
  primeraVez = 1;
  // Must run before the calls on dibujo_ below, which receive Grafico, Ventana3d and
  // VentanaStereo; those pointers are null until then.
  creaControles();
  setWindowTitle(QString::fromStdString(nombre));

  dibujo_->PreparaGrafico(Grafico->chart());
  dibujo_->AsignaVentanas(Ventana3d, VentanaStereo);

  // The window's normal is its wall's.
  const int n = muro.DameNumeroPuntos();
  Punto3D normal{};
  // With fewer than three vertices there is no plane: the normal stays (0, 0, 0) and so does the
  // vector built from it.
  if (n >= 3) {
    PLinea linea(n);
    for (int i = 0; i < n; ++i) linea.PonVertice(i, muro.DamePuntos()[size_t(i)]);
    PoliArea area(1);
    area.PonContorno(0, &linea);
    area.Calcula();
    normal = area.DameNormal();
  }

  // portador_ copies the array after this loop, so it carries centimetres: 1.2 m is stored as 120.
  // kAngulo is skipped because it is in radians.
  for (int k = 0; k < VVentana::kValoresGeometria; ++k)
    if (k != VVentana::kAngulo) valores[size_t(k)] *= 100.0f;
  const double theta = valores[16];
  const double c = std::cos(theta), s = std::sin(theta);
  portador_.tipo = 4;
  portador_.geometria.assign(valores.begin(), valores.end());
  // Rotates the horizontal part of the normal by minus theta, then reverses it; z is kept. With
  // theta 0, (0, -1, 0) gives (0, 1, 0); with theta at 90 degrees, (1, 0, 0) gives (0, 1, 0) as
  // well.
  portador_.vector = {float(-(c * normal.x + s * normal.y)), float(-(-s * normal.x + c * normal.y)), normal.z};

  if (!lector)
    lector = [](const std::string& clave) {
      // Starts at the no-locality value, so a lookup that leaves v untouched counts as no
      // locality.
      float v = Ciudad::kSinLocalidad;
      Ciudad::DameInstancia()->DameValorReal(clave, v);
      return v;
    };
  const bool nombreVacio = localidad.empty() || localidad == "Ninguno" || localidad == "Ninguna";
  // An empty or "none" name settles the matter, so the reader is not called at all.
  const float latitud = nombreVacio ? Ciudad::kSinLocalidad : lector("Latitud");
  hayLocalidad_ = !SinLocalidad(localidad, latitud);
  if (hayLocalidad_) {
    vista.CalculaPosicionesSolares(latitud, lector("Longitud"), lector("LongitudRef"));
    Animacion->setEnabled(true);
    ObtenerImagen->setEnabled(true);
    BorrarTrayectorias->setEnabled(false);
  } else {
    mensajes::muestra("Imposible visualizar animación. No hay ciudad seleccionada.", "Información",
                      mensajes::Icono::Informacion);
    Animacion->setEnabled(false);
    BorrarTrayectorias->setEnabled(false);
    ObtenerImagen->setEnabled(false);
  }
  primeraVez = 0;

  vista.CargaVentana(portador_);
  vista.Dibuja3D(*vista.nodos.front());
  vista.radioEstereo = 1000.0;
  vista.CalculaObservador();
  vista.DibujaEstereografica();
  // The rebuild in VisualizacindeVentana1Click skips this step and goes straight to LeeObstaculos,
  // so it relies on what is written here.
  vista.EscribeObstaculos(ventana, escena);
  vista.LeeObstaculos();
  renderizaPaneles();
}

// Members go before the QDialog base deletes its child widgets, so dibujo_ is destroyed while the
// panels it points to still exist.
TforDialogo::~TforDialogo() = default;

bool TforDialogo::SinLocalidad(const std::string& localidad, float latitud) {
  // Exact float comparison works because the marker value is passed through unchanged, never
  // computed. The names are case-sensitive.
  return localidad.empty() || localidad == "Ninguno" || localidad == "Ninguna" || latitud == Ciudad::kSinLocalidad;
}

void TforDialogo::creaControles() {
  setFixedSize(684, 532);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Visualización de Ventanas"));

  Animacion = boton(this, "Animación", 24, 16, 105, 25);
  Animacion->setEnabled(false);
  BorrarTrayectorias = boton(this, "Borrar Trayectorias", 128, 16, 105, 25);
  BorrarTrayectorias->setEnabled(false);
  ObtenerImagen = boton(this, "Obtener Imagen", 232, 16, 105, 25);
  ObtenerImagen->setEnabled(false);
  ObtenerImagen->setVisible(false);
  Actualizar = boton(this, "Actualizar", 512, 16, 105, 25);
  Actualizar->setVisible(false);

  Panel2 = new QFrame(this);
  Panel2->setGeometry(24, 88, 297, 297);
  Ventana3d = panelVtk(Panel2);
  Ventana3d->setGeometry(0, 0, 297, 297);

  Label1 = new QLabel(this);
  Label1->move(24, 392);
  QFont f = Label1->font();
  f.setPixelSize(16);
  Label1->setFont(f);

  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setGeometry(48, 400, 225, 105);
  Label2 = new QLabel(QString::fromUtf8("Girar"), Panel1);
  Label2->move(8, 8);
  Label3 = new QLabel(QString::fromUtf8("Zoom"), Panel1);
  Label3->move(8, 60);
  Button1 = boton(Panel1, "-", 96, 56, 25, 25);
  Button2 = boton(Panel1, "+", 144, 56, 25, 25);
  // Children of the form, not of Panel1, though they lie inside its rectangle; being created after
  // it, they stack on top. Button1, by contrast, uses panel coordinates: (96, 56) there is (144,
  // 456) on the form.
  Izquierda = boton(this, "Izquierda", 112, 416, 65, 25);
  Derecha = boton(this, "Derecha", 192, 416, 65, 25);

  Estereografica = new QTabWidget(this);
  Estereografica->setGeometry(333, 64, 308, 329);
  // Created without a parent because addTab takes ownership of the page.
  Estereo = new QWidget;
  VentanaStereo = panelVtk(Estereo);
  VentanaStereo->setGeometry(0, 0, 297, 297);
  Estereografica->addTab(Estereo, QString::fromUtf8("Estereográfica"));
  Fraccion = new QWidget;
  Grafico = new QChartView(Fraccion);
  Grafico->chart()->setTitle(QString::fromUtf8("Fracción en sombra"));
  Grafico->setGeometry(0, 0, 300, 300);
  Estereografica->addTab(Fraccion, QString::fromUtf8("Fracción"));
  Estereografica->setCurrentIndex(0);

  PopupMenu1 = new QMenu(this);
  VisualizacindeVentana1 = PopupMenu1->addAction(QString::fromUtf8("Visualización de Ventana"));

  // Connected last: adding the first tab emits currentChanged, which would otherwise run
  // EstereograficaChange and enable ObtenerImagen during construction.
  connect(Animacion, &QPushButton::clicked, this, [this] { AnimacionClick(); });
  connect(BorrarTrayectorias, &QPushButton::clicked, this, [this] { BorrarTrayectoriasClick(); });
  connect(ObtenerImagen, &QPushButton::clicked, this, [this] { ObtenerImagenClick(); });
  connect(Actualizar, &QPushButton::clicked, this, [this] { ActualizarClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Izquierda, &QPushButton::clicked, this, [this] { IzquierdaClick(); });
  connect(Derecha, &QPushButton::clicked, this, [this] { DerechaClick(); });
  connect(Estereografica, &QTabWidget::currentChanged, this, [this](int i) { EstereograficaChange(i); });
  connect(VisualizacindeVentana1, &QAction::triggered, this, [this] { VisualizacindeVentana1Click(); });
}

// Schedules a repaint of the 3D panel and returns; renderizaPaneles instead renders both panels at
// once.
void TforDialogo::repinta() { Ventana3d->update(); }

void TforDialogo::renderizaPaneles() {
  Ventana3d->GetRenderWindow()->Render();
  VentanaStereo->GetRenderWindow()->Render();
}

void TforDialogo::VisualizacindeVentana1Click() {
  // The constructor leaves primeraVez at 0, so even the first call here clears the sun marks and
  // resets the scene before loading.
  if (primeraVez == 0) {
    vista.BorraMarcasSol();
    dibujo_->Reinicia();
  }
  primeraVez = 0;
  // Without a locality there are no sun positions to play.
  Animacion->setEnabled(hayLocalidad_);
  ObtenerImagen->setEnabled(hayLocalidad_);
  BorrarTrayectorias->setEnabled(false);
  dibujo_->BorraGrafico();
  // The rebuild needs the window captured again: the reset left no window node.
  vista.CargaVentana(portador_);
  vista.Dibuja3D(*vista.nodos.front());
  vista.radioEstereo = 1000.0;
  vista.CalculaObservador();
  vista.DibujaEstereografica();
  vista.LeeObstaculos();
  renderizaPaneles();
}

void TforDialogo::IzquierdaClick() {
  dibujo_->Gira(5);
  repinta();
}

void TforDialogo::DerechaClick() {
  dibujo_->Gira(-5);
  repinta();
}

void TforDialogo::Button1Click() {
  dibujo_->Zoom(0.9f);
  repinta();
}

void TforDialogo::Button2Click() {
  dibujo_->Zoom(1.1f);
  repinta();
}

void TforDialogo::AnimacionClick() {
  // Off before playing, so that a second playback cannot be started from the button until the
  // trajectories are cleared.
  Animacion->setEnabled(false);
  std::string error;
  if (!dibujo_->Anima(&error)) mensajes::muestra(error, "Error", mensajes::Icono::Error);
  // Enabled after a failure too, since clearing is what turns "Animación" back on.
  BorrarTrayectorias->setEnabled(true);
}

void TforDialogo::BorrarTrayectoriasClick() {
  BorrarTrayectorias->setEnabled(false);
  vista.BorraMarcasSol();
  dibujo_->BorraGrafico();
  Animacion->setEnabled(true);
}

void TforDialogo::ObtenerImagenClick() { dibujo_->GuardaImagen(windowTitle().toStdString() + ".bmp"); }

void TforDialogo::ActualizarClick() {
  // The button's enabled state doubles as the record that a playback was run; in that case the
  // form first returns to the ready state.
  if (BorrarTrayectorias->isEnabled()) {
    BorrarTrayectorias->setEnabled(false);
    vista.BorraMarcasSol();
    dibujo_->BorraGrafico();
    Animacion->setEnabled(true);
    vista.BorraMarcasSol();
  }
  dibujo_->BorraActores();
  // From the window as captured, not from a file of the working folder.
  dibujo_->Actualiza(portador_);
  VentanaStereo->GetRenderWindow()->Render();
}

// Page 0 is the stereographic chart. Index -1, which Qt sends when no tab is left, also disables
// the button.
void TforDialogo::EstereograficaChange(int pagina) { ObtenerImagen->setEnabled(pagina == 0); }

void TforDialogo::done(int resultado) {
  // accept and reject both end here, so the drawn objects are released before the dialog closes,
  // whatever the result.
  dibujo_->BorraActores();
  QDialog::done(resultado);
}

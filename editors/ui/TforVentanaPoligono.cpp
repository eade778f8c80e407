/*
 * Draws a storey's plan on the image dibujo_ and shows it in a label inside a scroll area, next to
 * selectors, a table and tools. Three units meet here: the model's metres, the image's pixels, and
 * the mouse's pixels, which are image pixels multiplied by zoom; APixel and AMetros convert
 * between them. A redraw paints layers over DibujaFondo and ends with MuestraDibujo, without which
 * nothing new is seen. The current storey and space are kept by name and looked up again, because
 * opening a project can replace the objects.
 */
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Espacio.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Error.h"
#include "core/HijosObjeto.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "model/Coordenadas.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "model/ui/MapaBitsImagen.h"
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"
#include "editors/ui/PlanoComun.h"

using namespace plano;

TforVentanaPoligono::TforVentanaPoligono(QWidget* propietario) : QWidget(propietario) {
  setObjectName("forVentanaPoligono");
  setWindowTitle(QString::fromUtf8("Definición Geométrica"));
  auto* rejilla = new QGridLayout(this);
  // The order matters: ConectaControles and IniciaDibujo use the widgets made by the two Crea
  // calls, and IniciaDibujo sets up the image that MuestraDibujo shows.
  CreaCabecera(rejilla);
  CreaAreaDibujo(rejilla);
  ConectaControles();
  IniciaDibujo();
  TraduceTextos();
  MuestraDibujo();
  // A space renamed anywhere (its dialog here or in the 3D view) stays the current one.
  Espacio::PonAvisoRenombrado([this](const std::string& anterior, const std::string& nuevo) {
    if (espacioActual == anterior) espacioActual = nuevo;
    // The item is renamed in place rather than the list refilled, so the selection stays where it
    // is.
    const int i = cbEspacio->findText(aQt(anterior));
    if (i >= 0) cbEspacio->setItemText(i, aQt(nuevo));
  });
}

// The top row: the storey, its height, the space, the grid's size and the pointer's X and Y.
void TforVentanaPoligono::CreaCabecera(QGridLayout* rejilla) {
  auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
  cbListaPlantas = new QComboBox(this);
  cbListaPlantas->setObjectName("cbListaPlantas");
  edCota = new QLineEdit(this);
  edCota->setObjectName("edCota");
  cbEspacio = new QComboBox(this);
  cbEspacio->setObjectName("cbEspacio");
  // Both selectors are as wide as their longest name.
  for (QComboBox* c : {cbListaPlantas, cbEspacio}) {
    c->setMinimumContentsLength(16);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  edX = new QLineEdit(this);
  edX->setObjectName("edX");
  edY = new QLineEdit(this);
  edY->setObjectName("edY");
  for (QLineEdit* e : {edX, edY}) {
    e->setReadOnly(true);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
  }
  lbPlanta = etiqueta("Planta");
  lbPlanta->setObjectName("lbPlanta");
  lbCota = etiqueta("Cota");
  lbCota->setObjectName("lbCota");
  lbEspacio = etiqueta("Espacio");
  lbEspacio->setObjectName("lbEspacio");
  rejilla->addWidget(lbPlanta, 0, 0);
  rejilla->addWidget(cbListaPlantas, 0, 1);
  rejilla->addWidget(lbCota, 0, 2);
  rejilla->addWidget(edCota, 0, 3);
  rejilla->addWidget(lbEspacio, 0, 4);
  rejilla->addWidget(cbEspacio, 0, 5);
  lbTamano = etiqueta("Tam. cuadrícula (m)");
  lbTamano->setObjectName("lbTamano");
  rejilla->addWidget(lbTamano, 0, 6);
  rejilla->addWidget(Edit1, 0, 7);
  rejilla->addWidget(edX, 0, 8);
  rejilla->addWidget(edY, 0, 9);
}

// The layers' grid, the drawing, the view's panels and the tools.
void TforVentanaPoligono::CreaAreaDibujo(QGridLayout* rejilla) {
  SG_Capas = new QTableWidget(2, 3, this);
  SG_Capas->setObjectName("SG_Capas");
  SG_Capas->horizontalHeader()->hide();
  SG_Capas->verticalHeader()->hide();
  SG_Capas->verticalHeader()->setDefaultSectionSize(18);
  SG_Capas->setMaximumWidth(220);
  // Labels, X and Y all in view within the grid's width.
  SG_Capas->setColumnWidth(0, 40);
  SG_Capas->setColumnWidth(1, 80);
  SG_Capas->setColumnWidth(2, 80);
  rejilla->addWidget(SG_Capas, 1, 0, 1, 2);
  Scroll = new QScrollArea(this);
  Scroll->setObjectName("Scroll");
  Imagen = new QLabel;
  Imagen->setObjectName("Imagen");
  // The pixmap is stretched to the label's size, so zooming is a matter of resizing the label and
  // the image need not be drawn again.
  Imagen->setScaledContents(true);
  Imagen->setCursor(Qt::CrossCursor);
  // IniciaDibujo takes the drawing's size from this one. At 10 pixels per metre, 600 pixels make a
  // sheet 60 m wide.
  Imagen->resize(600, 600);
  Scroll->setWidget(Imagen);
  rejilla->addWidget(Scroll, 1, 2, 2, 8);
  // PanelEjes and PanelZoom, placed in the column below, must exist by then; in the same way
  // CreaHerramientas has to precede the use of CoolBar1.
  CreaPanelesVista();
  auto* paneles = new QWidget(this);
  auto* columna = new QVBoxLayout(paneles);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addWidget(PanelEjes);
  columna->addWidget(PanelZoom);
  columna->addStretch(1);
  paneles->setMaximumWidth(220);
  rejilla->addWidget(paneles, 2, 0, 1, 2);
  CreaHerramientas();
  rejilla->addWidget(CoolBar1, 3, 0, 1, 10);
}

void TforVentanaPoligono::ConectaControles() {
  SG_Capas->installEventFilter(this);
  Imagen->installEventFilter(this);
  // Without tracking, move events arrive only while a button is held, and the pointer could not be
  // followed between clicks.
  Imagen->setMouseTracking(true);
  setMouseTracking(true);

  connect(SG_Capas, &QTableWidget::currentCellChanged, this, [this](int fila, int columna, int, int) {
    // Qt reports -1 when the table is left without a current cell, for instance when its rows are
    // removed.
    if (fila < 0 || columna < 0) return;
    bool permitir = true;
    SG_CapasSelectCell(columna, fila, permitir);
  });
  // itemChanged is sent for a cell changed by the program as well as for one the user edits.
  connect(SG_Capas, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { CeldaEditada(item->column(), item->row()); });
  // The key handlers take numeric key codes: 13 stands for Enter here and 46 for Delete in
  // eventFilter.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyDown(13); });
  // activated is sent only for the user's choice, so filling the selector in FormActivate does not
  // call the handler.
  connect(cbListaPlantas, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbListaPlantasChange(); });
  connect(edCota, &QLineEdit::returnPressed, this, [this] { edCotaKeyDown(13); });
  cbListaPlantas->installEventFilter(this);
  cbEspacio->installEventFilter(this);
  connect(cbEspacio, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbEspacioChange(); });
}

// An empty drawing on a one-metre grid, centred, with nothing chosen yet.
void TforVentanaPoligono::IniciaDibujo() {
  tamRejilla = 1.0f;
  escala = 1.0f;
  // Sizes and origin are kept on multiples of 10 pixels. A side of 600 gives an origin of 300; one
  // of 610 has its half, 305, brought down to 300, which is why the half is adjusted again.
  altoImagen = AjustaARejilla(Imagen->height());
  anchoImagen = AjustaARejilla(Imagen->width());
  origenX = AjustaARejilla(AjustaARejilla(Imagen->width()) / 2);
  origenY = AjustaARejilla(AjustaARejilla(Imagen->height()) / 2);
  dibujo_ = QImage(anchoImagen, altoImagen, QImage::Format_RGB32);
  polilineaEnCurso = false;
  Edit1->setText("1");
  // This has to be set before DibujaFondo, which sizes the table from it.
  numVertices = 0;
  DibujaFondo();
  plantaActual.clear();
  espacioActual.clear();
  bdPoligonos_ = bdPoligonos::DameInstancia();
  bdLineas_ = bdLineas::DameInstancia();
  edificio = Edificio::DameInstancia("Edificio");
  // This object and coordenadas belong to the editor and are freed in its destructor; the building
  // and the libraries are shared instances and are not.
  datosGenerales = new DatosGenerales("Datos");
  hayPlano = false;
  factorZoom = 1.1f;
  zoom = 1.0f;
  coordenadas = new Coordenadas();
  calibrandoPlano = movimientoAlterno = modoCubierta = false;
}

TforVentanaPoligono::~TforVentanaPoligono() {
  // The callback captures this window. Left in place, the next renaming of a space would call into
  // a destroyed object.
  Espacio::PonAvisoRenombrado(nullptr);
  // The roof window's plant may be gone with the model before the editor.
  if (ventanaCubiertas_) ventanaCubiertas_->planta = nullptr;
  delete coordenadas;
  delete datosGenerales;
}

// The selectors and the drawing are rebuilt from the model at each showing, so changes made
// elsewhere meanwhile appear.
void TforVentanaPoligono::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormActivate();
}

bool TforVentanaPoligono::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Imagen) {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        // A quick second click is a press of its own, as each polyline vertex needs.
        auto* r = static_cast<QMouseEvent*>(evento);
        ImagenMouseDown(r->button(), r->modifiers(), r->pos().x(), r->pos().y());
        if (evento->type() == QEvent::MouseButtonDblClick) ImagenDblClick();
        return true;
      }
      case QEvent::MouseMove: {
        auto* r = static_cast<QMouseEvent*>(evento);
        // Positions are relative to the label, which is resized by the zoom, so the handlers
        // receive zoomed pixels. Returning true keeps the event from being handled again by the
        // label.
        ImagenMouseMove(r->buttons(), r->modifiers(), r->pos().x(), r->pos().y());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* r = static_cast<QMouseEvent*>(evento);
        ImagenMouseUp(r->button(), r->modifiers(), r->pos().x(), r->pos().y());
        return true;
      }
      default:
        break;
    }
  }
  if ((objeto == cbListaPlantas || objeto == cbEspacio) && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    // Delete is taken from the selectors before they see it and passed to the handler of the one
    // that has the focus.
    if (objeto == cbListaPlantas) cbListaPlantasKeyDown(46);
    else cbEspacioKeyDown(46);
    return true;
  }
  if (objeto == SG_Capas && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // From a cell's open editor the key closes it: its text is applied once committed.
      bool editando = false;
      // A cell's open editor is a visible QLineEdit inside the table's viewport. While there is
      // one, Enter is consumed without calling SG_CapasKeyPress.
      for (QLineEdit* e : SG_Capas->viewport()->findChildren<QLineEdit*>()) editando = editando || e->isVisible();
      if (!editando) SG_CapasKeyPress(13);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// ---- Coordinates.

int TforVentanaPoligono::APixel(const std::string& eje, float valor) const {
  // Ten image pixels stand for escala metres, and Y grows upwards. With the origin at 300 and
  // escala 1, 2.5 m becomes 325 in X and 275 in Y; with escala 2, X becomes 312.5, cut to 312.
  // Zoom plays no part, since the image is always drawn unzoomed. Another axis name returns the
  // value itself, truncated.
  if (eje == "X") return static_cast<int>(static_cast<float>(origenX + valor * 10.0f / escala));
  if (eje == "Y") return static_cast<int>(static_cast<float>(origenY - valor * 10.0f / escala));
  return static_cast<int>(valor);
}

// The way back from a mouse position, so the zoom is taken out here. With the origin at 300, zoom
// 2 and escala 1, pixel 650 gives (650 - 600) / 20 = 2.5 m. Neither escala nor zoom may be zero in
// these conversions.
float TforVentanaPoligono::AMetros(const std::string& eje, float pixel) const {
  if (eje == "X") return (pixel - origenX * zoom) * escala / (10.0f * zoom);
  if (eje == "Y") return (origenY * zoom - pixel) * escala / (10.0f * zoom);
  return pixel;
}

// Integer division drops the remainder towards zero: 357 becomes 350 and -7 becomes 0. The step is
// a fixed 10 pixels, whatever tamRejilla says.
int TforVentanaPoligono::AjustaARejilla(int pixel) { return (pixel / 10) * 10; }

// ---- Frame.

void TforVentanaPoligono::BuscaModelo() {
  // A project opened since the last look may have replaced the building and the library.
  edificio = Edificio::DameInstanciaExistente();
  bdPoligonos_ = bdPoligonos::DameInstancia();
}

// Refills both selectors from the model, keeping the current storey and space if their names still
// exist, and redraws the sheet. It stops early when there is no building, no storey or no space,
// having emptied the selectors that no longer apply.
void TforVentanaPoligono::FormActivate() {
  BuscaModelo();
  if (!edificio) {
    cbListaPlantas->clear();
    cbEspacio->clear();
    return;
  }
  std::vector<ObjetoBase*> plantas = hijos::Todos(edificio);
  cbListaPlantas->clear();
  if (plantas.empty()) {
    cbEspacio->clear();
    MuestraDibujo();
    return;
  }
  QStringList nombres;
  for (ObjetoBase* p : plantas) nombres << aQt(p->DameNombre());
  // The names are sorted, so a position in the selector is not the storey's position in the
  // building; the storey is found by name instead.
  nombres.sort();
  cbListaPlantas->addItems(nombres);
  int indice = cbListaPlantas->findText(aQt(plantaActual));
  // findText gives -1 for a storey that has gone or was never chosen; the first one is taken then.
  cbListaPlantas->setCurrentIndex(indice < 0 ? 0 : indice);
  plantaActual = aModelo(cbListaPlantas->currentText());
  ObjetoBase* planta = edificio->BuscaPorNombre(plantaActual);
  // The storey's outline becomes the current polygon only if there is none yet, so a polygon
  // already chosen survives a new activation.
  if (!poligonoActual && planta)
    poligonoActual = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(planta, "Poligono")));
  DibujaFondo();
  DibujaPoligonosPlanta(plantaActual);
  DibujaSombras();
  DibujaLineasAuxiliares();
  cbEspacio->clear();
  if (!planta) {
    MuestraDibujo();
    return;
  }
  edCota->setText(aQt(fijo(realDe(planta, "Z"), 1)));
  std::vector<ObjetoBase*> espacios = hijos::Todos(planta);
  if (espacios.empty()) {
    MuestraDibujo();
    return;
  }
  // The empty first item means that no space is chosen. It is also where the selection falls when
  // the former space is not in this storey.
  cbEspacio->addItem(QString());
  for (ObjetoBase* e : espacios) cbEspacio->addItem(aQt(e->DameNombre()));
  indice = espacioActual.empty() ? 0 : cbEspacio->findText(aQt(espacioActual));
  cbEspacio->setCurrentIndex(indice < 0 ? 0 : indice);
  // Reading the name back from the selector clears it if the former space was not found, so the
  // block below is skipped.
  espacioActual = aModelo(cbEspacio->currentText());
  if (!espacioActual.empty()) {
    ObjetoBase* espacio = planta->BuscaPorNombre(espacioActual);
    Poligono* contorno =
        espacio ? dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(espacio, "Poligono"))) : nullptr;
    if (contorno) {
      // The chosen space takes over as current polygon, and its vertex count goes with it because
      // DibujaFondo derives the table's rows from that count.
      poligonoActual = contorno;
      numVertices = contorno->DameNumeroVertices();
      MapaBitsImagen mapa(dibujo_);
      contorno->Dibuja(mapa, kRojo, origenX, origenY, escala);
    }
  }
  DibujaLineasVentana();
  MuestraDibujo();
}

void TforVentanaPoligono::Redibuja() {
  static bool enCurso = false;
  // The pump may deliver an event whose handler redraws; that one waits for this.
  if (!enCurso) {
    enCurso = true;
    // Pending events are handled before drawing. A nested call that arrives this way finds enCurso
    // set, skips the pump and goes on to draw, so the pumping cannot recurse.
    QApplication::processEvents();
    enCurso = false;
  }
  // The model is looked up after the pump, since an event handled there may have replaced it.
  BuscaModelo();
  DibujaFondo();
  DibujaSombras();
  DibujaLineasCubierta();
  DibujaLineasAuxiliares();
  DibujaPoligonosPlanta(plantaActual);
  if (poligonoActual && !espacioActual.empty()) {
    MapaBitsImagen mapa(dibujo_);
    poligonoActual->Dibuja(mapa, kRojo, origenX, origenY, escala);
  }
  // Over the current space's highlight, which would hide the windows of its sides.
  DibujaLineasVentana();
  MuestraDibujo();
}

// Starts each redraw by wiping the sheet: it becomes either a copy of the background plan or white
// paper with grid dots. The axes are drawn over both, and the table's rows and heading are reset.
// Whatever was painted before is lost, so the other layers must come afterwards.
void TforVentanaPoligono::DibujaFondo() {
  if (hayPlano && !planoFondo.isNull()) {
    dibujo_ = planoFondo.convertToFormat(QImage::Format_RGB32);
  } else {
    // A background plan leaves dibujo_ at the plan's own size; without one the sheet returns to
    // its normal size here.
    if (dibujo_.width() != anchoImagen || dibujo_.height() != altoImagen)
      dibujo_ = QImage(anchoImagen, altoImagen, QImage::Format_RGB32);
    dibujo_.fill(Qt::white);
    // A dot at every grid point, counted from the origin; a grid finer than the paper can
    // show dots every few points.
    double paso = tamRejilla > 0.0f && escala > 0.0f ? 10.0 * tamRejilla / escala : 10.0;
    // Widening by a whole factor keeps the dots on true grid points. With a step of 3 pixels and a
    // minimum of 10, the factor is ceil(10 / 3) = 4 and the dots stand 12 pixels apart.
    if (paso < kPixelesPuntoRejilla) paso *= std::ceil(kPixelesPuntoRejilla / paso);
    const auto puntos = [paso](int origen, int limite) {
      std::vector<int> p;
      // k counts grid steps from the origin and starts at the first one inside the sheet. With
      // origin 300, step 10 and limit 600 it runs from -30 to 29, pixels 0 to 590. Each position
      // is computed from the origin, so rounding errors do not add up.
      for (double k = std::ceil(-origen / paso); origen + k * paso < limite; ++k) {
        const int v = static_cast<int>(std::lround(origen + k * paso));
        // Rounding can push the last point onto the limit itself, as 599.6 becomes 600, and
        // setPixel must not be given a position outside the image.
        if (v >= 0 && v < limite) p.push_back(v);
      }
      return p;
    };
    const std::vector<int> columnas = puntos(origenX, anchoImagen), filas = puntos(origenY, altoImagen);
    for (int i : columnas)
      for (int j : filas) dibujo_.setPixel(i, j, qRgb(0, 0, 0));
  }
  {
    // The inner block ends the painter before other code uses the image. A pen of width 0 draws
    // lines one pixel wide.
    QPainter pintor(&dibujo_);
    pintor.setPen(QPen(Qt::black, 0));
    pintor.drawLine(AjustaARejilla(origenX), 0, AjustaARejilla(origenX), AjustaARejilla(altoImagen));
    pintor.drawLine(0, AjustaARejilla(origenY), AjustaARejilla(anchoImagen), AjustaARejilla(origenY));
  }
  // Row 0 is the heading, and there is one row more than the vertices need.
  PonFilas(numVertices + 2);
  for (int c = 0; c < 3; ++c) PonCelda(c, 0, "");
  EscribeCabecera();
}

void TforVentanaPoligono::MuestraDibujo() {
  // The label gets a copy of the image, so anything painted on dibujo_ later stays unseen until
  // the next call. The zoom acts only on the label's size: 600 pixels at 1.1 are shown as 660.
  Imagen->setPixmap(QPixmap::fromImage(dibujo_));
  Imagen->resize(static_cast<int>(dibujo_.width() * zoom), static_cast<int>(dibujo_.height() * zoom));
}


void TforVentanaPoligono::mouseMoveEvent(QMouseEvent* evento) {
  QWidget::mouseMoveEvent(evento);
  FormMouseMove();
}

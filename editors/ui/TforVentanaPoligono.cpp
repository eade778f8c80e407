#include "editors/ui/TforVentanaPoligono.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>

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

namespace {

constexpr std::uint32_t kRojo = 0x0000FF;
constexpr std::uint32_t kVerde = 0x008000;
constexpr std::uint32_t kAzul = 0xFF0000;
constexpr std::uint32_t kGranate = 0x000080;

// The value helpers' scratch object.
class Analizador : public ObjetoBase {
 public:
  Analizador() : ObjetoBase("Planos") {}
};

QString aQt(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }
std::string aModelo(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

std::string fijo(double valor, int decimales) { return ConfiguracionRegional::RealATextoFijo(valor, decimales); }

bool esNumero(const std::string& texto) {
  double v = 0;
  return ConfiguracionRegional::TextoAReal(texto, v);
}

float real(const std::string& texto, float minimo, float maximo, float defecto) {
  Analizador a;
  float valor = defecto;
  int estado = 0;
  a.AsignaReal(valor, estado, texto, minimo, maximo, defecto);
  return valor;
}

std::string cadena(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

float realDe(ObjetoBase* o, const char* propiedad) {
  float v = 0;
  o->DamePropiedad(propiedad, v);
  return v;
}

}  // namespace

TforVentanaPoligono::TforVentanaPoligono(QWidget* propietario) : QWidget(propietario) {
  setObjectName("forVentanaPoligono");
  setWindowTitle(QString::fromUtf8("Definición Geométrica"));
  auto* rejilla = new QGridLayout(this);
  auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
  cbListaPlantas = new QComboBox(this);
  cbListaPlantas->setObjectName("cbListaPlantas");
  edCota = new QLineEdit(this);
  edCota->setObjectName("edCota");
  cbEspacio = new QComboBox(this);
  cbEspacio->setObjectName("cbEspacio");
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
  rejilla->addWidget(etiqueta("Planta"), 0, 0);
  rejilla->addWidget(cbListaPlantas, 0, 1);
  rejilla->addWidget(etiqueta("Cota"), 0, 2);
  rejilla->addWidget(edCota, 0, 3);
  rejilla->addWidget(etiqueta("Espacio"), 0, 4);
  rejilla->addWidget(cbEspacio, 0, 5);
  auto* lbTamano = etiqueta("Tam. cuadrícula (m)");
  lbTamano->setObjectName("lbTamano");
  rejilla->addWidget(lbTamano, 0, 6);
  rejilla->addWidget(Edit1, 0, 7);
  rejilla->addWidget(edX, 0, 8);
  rejilla->addWidget(edY, 0, 9);
  SG_Capas = new QTableWidget(2, 3, this);
  SG_Capas->setObjectName("SG_Capas");
  SG_Capas->horizontalHeader()->hide();
  SG_Capas->verticalHeader()->hide();
  SG_Capas->verticalHeader()->setDefaultSectionSize(18);
  SG_Capas->setMaximumWidth(220);
  rejilla->addWidget(SG_Capas, 1, 0, 1, 2);
  Scroll = new QScrollArea(this);
  Scroll->setObjectName("Scroll");
  Imagen = new QLabel;
  Imagen->setObjectName("Imagen");
  Imagen->setScaledContents(true);
  Imagen->setCursor(Qt::CrossCursor);
  Imagen->resize(600, 600);
  Scroll->setWidget(Imagen);
  rejilla->addWidget(Scroll, 1, 2, 1, 8);
  SG_Capas->installEventFilter(this);
  setMouseTracking(true);

  connect(SG_Capas, &QTableWidget::currentCellChanged, this, [this](int fila, int columna, int, int) {
    if (fila < 0 || columna < 0) return;
    bool permitir = true;
    SG_CapasSelectCell(columna, fila, permitir);
  });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyDown(13); });
  connect(cbListaPlantas, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    plantaActual = aModelo(cbListaPlantas->currentText());
    espacioActual.clear();
    poligonoActual = nullptr;
    FormActivate();
  });
  connect(cbEspacio, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    espacioActual = aModelo(cbEspacio->currentText());
    poligonoActual = nullptr;
    FormActivate();
    MuestraVertices();
  });

  tamRejilla = 1.0f;
  altoImagen = AjustaARejilla(Imagen->height());
  anchoImagen = AjustaARejilla(Imagen->width());
  origenX = AjustaARejilla(AjustaARejilla(Imagen->width()) / 2);
  origenY = AjustaARejilla(AjustaARejilla(Imagen->height()) / 2);
  dibujo_ = QImage(anchoImagen, altoImagen, QImage::Format_RGB32);
  polilineaEnCurso = false;
  Edit1->setText("1");
  numVertices = 0;
  DibujaFondo();
  plantaActual.clear();
  espacioActual.clear();
  bdPoligonos_ = bdPoligonos::DameInstancia();
  bdLineas_ = bdLineas::DameInstancia();
  edificio = Edificio::DameInstancia("Edificio");
  datosGenerales = new DatosGenerales("Datos");
  hayPlano = false;
  factorZoom = 1.1f;
  zoom = 1.0f;
  coordenadas = new Coordenadas();
  MuestraDibujo();
}

TforVentanaPoligono::~TforVentanaPoligono() {
  delete coordenadas;
  delete datosGenerales;
}

void TforVentanaPoligono::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormActivate();
}

bool TforVentanaPoligono::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == SG_Capas && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      SG_CapasKeyPress(13);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// ---- Coordinates.

int TforVentanaPoligono::APixel(const std::string& eje, float valor) const {
  if (eje == "X") return static_cast<int>(static_cast<float>(origenX + valor * 10.0f / tamRejilla));
  if (eje == "Y") return static_cast<int>(static_cast<float>(origenY - valor * 10.0f / tamRejilla));
  return static_cast<int>(valor);
}

float TforVentanaPoligono::AMetros(const std::string& eje, float pixel) const {
  if (eje == "X") return (pixel - origenX * zoom) * tamRejilla / (10.0f * zoom);
  if (eje == "Y") return (origenY * zoom - pixel) * tamRejilla / (10.0f * zoom);
  return pixel;
}

int TforVentanaPoligono::AjustaARejilla(int pixel) { return (pixel / 10) * 10; }

// ---- Frame.

void TforVentanaPoligono::BuscaModelo() {
  // A project opened since the last look may have replaced the building and the library.
  edificio = Edificio::DameInstanciaExistente();
  bdPoligonos_ = bdPoligonos::DameInstancia();
}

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
  nombres.sort();
  cbListaPlantas->addItems(nombres);
  int indice = cbListaPlantas->findText(aQt(plantaActual));
  cbListaPlantas->setCurrentIndex(indice < 0 ? 0 : indice);
  plantaActual = aModelo(cbListaPlantas->currentText());
  ObjetoBase* planta = edificio->BuscaPorNombre(plantaActual);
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
  cbEspacio->addItem(QString());
  for (ObjetoBase* e : espacios) cbEspacio->addItem(aQt(e->DameNombre()));
  indice = espacioActual.empty() ? 0 : cbEspacio->findText(aQt(espacioActual));
  cbEspacio->setCurrentIndex(indice < 0 ? 0 : indice);
  espacioActual = aModelo(cbEspacio->currentText());
  if (!espacioActual.empty()) {
    ObjetoBase* espacio = planta->BuscaPorNombre(espacioActual);
    Poligono* contorno =
        espacio ? dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(espacio, "Poligono"))) : nullptr;
    if (contorno) {
      poligonoActual = contorno;
      numVertices = contorno->DameNumeroVertices();
      MapaBitsImagen mapa(dibujo_);
      contorno->Dibuja(mapa, kRojo, origenX, origenY, tamRejilla);
    }
  }
  MuestraDibujo();
}

void TforVentanaPoligono::Redibuja() {
  static bool enCurso = false;
  // The pump may deliver an event whose handler redraws; that one waits for this.
  if (!enCurso) {
    enCurso = true;
    QApplication::processEvents();
    enCurso = false;
  }
  BuscaModelo();
  DibujaFondo();
  DibujaSombras();
  DibujaLineasCubierta();
  DibujaLineasAuxiliares();
  DibujaPoligonosPlanta(plantaActual);
  DibujaLineasVentana();
  if (poligonoActual && !espacioActual.empty()) {
    MapaBitsImagen mapa(dibujo_);
    poligonoActual->Dibuja(mapa, kRojo, origenX, origenY, tamRejilla);
  }
  MuestraDibujo();
}

void TforVentanaPoligono::DibujaFondo() {
  if (hayPlano && !planoFondo.isNull()) {
    dibujo_ = planoFondo.convertToFormat(QImage::Format_RGB32);
  } else {
    if (dibujo_.width() != anchoImagen || dibujo_.height() != altoImagen)
      dibujo_ = QImage(anchoImagen, altoImagen, QImage::Format_RGB32);
    dibujo_.fill(Qt::white);
    for (int i = 0; i < anchoImagen; i += 10)
      for (int j = 0; j < altoImagen; j += 10) dibujo_.setPixel(i, j, qRgb(0, 0, 0));
  }
  {
    QPainter pintor(&dibujo_);
    pintor.setPen(QPen(Qt::black, 0));
    pintor.drawLine(AjustaARejilla(origenX), 0, AjustaARejilla(origenX), AjustaARejilla(altoImagen));
    pintor.drawLine(0, AjustaARejilla(origenY), AjustaARejilla(anchoImagen), AjustaARejilla(origenY));
  }
  PonFilas(numVertices + 2);
  for (int c = 0; c < 3; ++c) PonCelda(c, 0, "");
  EscribeCabecera();
}

void TforVentanaPoligono::MuestraDibujo() {
  Imagen->setPixmap(QPixmap::fromImage(dibujo_));
  Imagen->resize(static_cast<int>(dibujo_.width() * zoom), static_cast<int>(dibujo_.height() * zoom));
}

// ---- Layers.

void TforVentanaPoligono::DibujaPoligonosPlanta(const std::string& nombre) {
  DibujaPlantasReferencia();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(nombre) : nullptr;
  if (!planta) return;
  MapaBitsImagen mapa(dibujo_);
  for (ObjetoBase* espacio : hijos::Todos(planta))
    if (auto* p = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(espacio, "Poligono"))))
      p->Dibuja(mapa, kVerde, origenX, origenY, tamRejilla);
  if (auto* p = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(cadena(planta, "Poligono"))))
    p->Dibuja(mapa, kAzul, origenX, origenY, tamRejilla);
}

void TforVentanaPoligono::DibujaSombras() {
  MapaBitsImagen mapa(dibujo_);
  for (ObjetoBase* sombra : hijos::Todos(bdSombras::DameInstancia())) {
    const float x = realDe(sombra, "X"), y = realDe(sombra, "Y");
    const float ancho = realDe(sombra, "Anchura");
    const float a = static_cast<float>(realDe(sombra, "Azimuth") * 3.14159265f / 180.0f);
    mapa.PonAnchoPluma(3);
    mapa.PonColorPluma(kGranate);
    mapa.MueveA(APixel("X", x), APixel("Y", y));
    mapa.LineaA(APixel("X", x - ancho * std::cos(a)), APixel("Y", y + ancho * std::sin(a)));
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(1);
  }
}

void TforVentanaPoligono::DibujaLineas(int tipo, std::uint32_t color) {
  bdLineas_ = bdLineas::DameInstancia();
  MapaBitsImagen mapa(dibujo_);
  mapa.PonColorBrocha(0xFFFFFF);
  for (ObjetoBase* hijo : hijos::Todos(bdLineas_)) {
    auto* linea = dynamic_cast<Linea*>(hijo);
    if (!linea || linea->enCreacion || linea->tipoLinea != tipo || linea->OWNERF != plantaActual) continue;
    const int x0 = APixel("X", realDe(linea, "X0")), y0 = APixel("Y", realDe(linea, "Y0"));
    const int x1 = APixel("X", realDe(linea, "X1")), y1 = APixel("Y", realDe(linea, "Y1"));
    mapa.PonPlumaDiscontinua(false);
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(8);
    mapa.MueveA(x0, y0);
    mapa.LineaA(x0, y0);
    mapa.PonAnchoPluma(1);
    mapa.PonPlumaDiscontinua(true);
    mapa.PonColorPluma(color);
    mapa.LineaA(x1, y1);
    mapa.PonPlumaDiscontinua(false);
    mapa.PonColorPluma(kRojo);
    mapa.PonAnchoPluma(8);
    mapa.LineaA(x1, y1);
    mapa.PonAnchoPluma(1);
  }
  mapa.PonPlumaDiscontinua(false);
  mapa.PonColorPluma(kRojo);
}

void TforVentanaPoligono::DibujaLineasAuxiliares() { DibujaLineas(0, kAzul); }
void TforVentanaPoligono::DibujaLineasCubierta() { DibujaLineas(1, kRojo); }

// ---- Vertex grid.

std::string TforVentanaPoligono::Celda(int columna, int fila) const {
  if (fila < 0 || fila >= SG_Capas->rowCount()) return "";
  QTableWidgetItem* item = SG_Capas->item(fila, columna);
  return item ? aModelo(item->text()) : "";
}

void TforVentanaPoligono::PonCelda(int columna, int fila, const std::string& texto) {
  if (fila < 0 || fila >= SG_Capas->rowCount()) return;
  QTableWidgetItem* item = SG_Capas->item(fila, columna);
  if (!item) {
    item = new QTableWidgetItem;
    if (columna == 0 || fila == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    SG_Capas->setItem(fila, columna, item);
  }
  item->setText(aQt(texto));
}

void TforVentanaPoligono::PonFilas(int filas) {
  const QSignalBlocker bloqueo(SG_Capas);
  SG_Capas->setRowCount(filas);
}

void TforVentanaPoligono::EscribeCabecera() {
  PonCelda(0, 0, Idioma::DameInstancia()->TraduceMenu("V\xE9rtices"));
  PonCelda(1, 0, "  X");
  PonCelda(2, 0, "  Y");
}

bool TforVentanaPoligono::FilaCompleta(int fila) const { return !Celda(1, fila).empty() && !Celda(2, fila).empty(); }

int TforVentanaPoligono::VerticesCompletos() const {
  int n = numVertices;
  while (n > 0 && !FilaCompleta(n)) --n;
  return n;
}

void TforVentanaPoligono::LimpiaVertices() {
  PonFilas(numVertices + 2);
  for (int c = 0; c < 3; ++c) PonCelda(c, 0, "");
  EscribeCabecera();
  for (int f = 1; f < SG_Capas->rowCount(); ++f) {
    PonCelda(0, f, "V" + std::to_string(f));
    PonCelda(1, f, "");
    PonCelda(2, f, "");
  }
}

void TforVentanaPoligono::MuestraVertices() {
  if (!poligonoActual) return;
  LimpiaVertices();
  numVertices = poligonoActual->DameNumeroVertices();
  if (numVertices == 0) return;
  PonFilas(numVertices + 2);
  EscribeCabecera();
  for (int i = 0; i < numVertices; ++i) {
    PonCelda(0, i + 1, "V" + std::to_string(i + 1));
    PonCelda(1, i + 1, fijo(poligonoActual->DameX(i), 3));
    PonCelda(2, i + 1, fijo(poligonoActual->DameY(i), 3));
  }
  PonCelda(0, numVertices + 1, "V" + std::to_string(numVertices + 1));
  PonCelda(1, numVertices + 1, "");
  PonCelda(2, numVertices + 1, "");
}

bool TforVentanaPoligono::GuardaVertices() {
  if (!poligonoActual) return false;
  // A row the user has only started is not a vertex yet: storing it would put a
  // spurious vertex at the origin.
  const int n = VerticesCompletos();
  poligonoActual->PonPropiedad("nVertices", n);
  for (int i = 0; i < n; ++i) {
    poligonoActual->PonVerticeTexto("X", i, Celda(1, i + 1));
    poligonoActual->PonVerticeTexto("Y", i, Celda(2, i + 1));
  }
  return true;
}

bool TforVentanaPoligono::ValidaVertices() {
  const int filas = SG_Capas->rowCount();
  if (filas <= 1) return false;
  int ultima = filas - 1;
  if (!FilaCompleta(ultima)) --ultima;
  if (ultima >= 1 && !FilaCompleta(ultima)) --ultima;
  for (int f = 1; f <= ultima; ++f)
    for (int c = 1; c <= 2; ++c)
      if (!esNumero(Celda(c, f))) {
        SG_Capas->setCurrentCell(f, c);
        bool permitir = true;
        SG_CapasSelectCell(c, f, permitir);
        return false;
      }
  DibujaFondo();
  return true;
}

void TforVentanaPoligono::VerticesACoordenadas() {
  const int n = VerticesCompletos();
  coordenadas->DimensionaPuntos(n);
  for (int i = 0; i < n; ++i)
    coordenadas->AsignaPunto(i, real(Celda(1, i + 1), -100000.0f, 1000000.0f, 0.0f),
                             real(Celda(2, i + 1), -100000.0f, 1000000.0f, 0.0f), 0.0f);
}

void TforVentanaPoligono::BorraVertice(int fila) {
  const int filas = SG_Capas->rowCount();
  for (int f = fila; f < filas - 1; ++f) {
    PonCelda(1, f, Celda(1, f + 1));
    PonCelda(2, f, Celda(2, f + 1));
  }
  PonFilas(filas - 1);
  --numVertices;
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::SG_CapasSelectCell(int columna, int fila, bool& permitir) {
  permitir = true;
  const std::string texto = Celda(columna, fila);
  if (!texto.empty() && !esNumero(texto)) {
    Error::DameInstancia()->Muestra(17, texto);
    return;
  }
  const int ultima = SG_Capas->rowCount() - 1;
  if (FilaCompleta(fila) && fila != ultima) {
    GuardaVertices();
    if (ValidaVertices()) {
      Redibuja();
      MapaBitsImagen mapa(dibujo_);
      const int x = APixel("X", real(Celda(1, fila), -1000000.0f, 1000000.0f, 0.0f));
      const int y = APixel("Y", real(Celda(2, fila), -1000000.0f, 1000000.0f, 0.0f));
      mapa.PonColorPluma(kRojo);
      mapa.PonAnchoPluma(6);
      mapa.MueveA(x, y);
      mapa.LineaA(x, y);
      mapa.PonAnchoPluma(1);
      MuestraDibujo();
    }
  } else if (ultima >= 2 && FilaCompleta(ultima - 1) && Celda(1, ultima).empty() && Celda(2, ultima).empty()) {
    ++numVertices;
    PonFilas(ultima + 2);
    PonCelda(0, ultima, "V" + std::to_string(ultima));
    PonCelda(0, ultima + 1, "V" + std::to_string(ultima + 1));
  }
}

void TforVentanaPoligono::SG_CapasKeyPress(int tecla) {
  if (tecla != 13) return;
  GuardaVertices();
  // The outline is drawn again at once rather than left as bare paper until the next
  // redraw.
  if (ValidaVertices()) Redibuja();
}

void TforVentanaPoligono::Edit1KeyDown(int tecla) {
  if (tecla != 13) return;
  Defectos* defectos = Defectos::DameInstancia();
  defectos->TamCuad = real(aModelo(Edit1->text()), 0.001f, 500.0f, 1.0f);
  tamRejilla = defectos->TamCuad;
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::FormMouseMove() {
  edX->setText("0");
  edY->setText("0");
}

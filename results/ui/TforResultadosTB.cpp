#include "results/ui/TforResultadosTB.h"

#include <algorithm>
#include <cmath>
#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <iostream>

#include "model/Edificio.h"
#include "results/PatronTarvo.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/PintorCeldasTarvo.h"

namespace {

constexpr int kAnchoDibujo = 863, kAltoDibujo = 321;  // the label's (EtiquetaCalificacion)
// The result tables' row bands (the program's colours 14933984 and 13160660).
const QColor kBandaPrimaria(224, 223, 227);
const QColor kBandaSecundaria(212, 208, 200);

QString q(const std::string& t) { return QString::fromStdString(t); }
// "0.0" with the regional separator, the value as it is.
// A figure that was not computed (it needs a value with no source): "no disponible".
QString f1(float v) { return std::isfinite(v) ? q(patrontarvo::Formatea(v, 1)) : QStringLiteral("no disponible"); }
QString redondeado(float v) { return f1(VistaResultadosTB::Redondea(v, 1)); }
// The product formed in extended precision and rounded as a single-precision value.
float producto(long double a, long double b) { return float(a * b); }

// The "Gráfico" grids write row 0 and column 0 in bold, whatever rows they get later.
class NegritaCabeceras : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    TforResultadosTB::GrdDemandasGetCellColor(indice.row(), indice.column(), opcion->font);
  }
};

QTableWidget* rejilla(QWidget* padre, int x, int y, int ancho, int alto, int filas, int columnas) {
  auto* g = new QTableWidget(filas, columnas, padre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setMinimumSectionSize(1);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setWordWrap(false);
  g->setFont(QFont(QStringLiteral("Sans Serif"), 8));
  g->setGeometry(x, y, ancho, alto);
  return g;
}

// A grid of the "Gráfico" tab: flat and white, blue grid lines.
QTableWidget* rejillaGrafico(QWidget* padre, int y, int alto, int filas) {
  QTableWidget* g = rejilla(padre, 1, y, 864, alto, filas, 7);
  g->setFrameShape(QFrame::NoFrame);
  g->setShowGrid(true);
  g->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: blue; "
                                  "selection-background-color: white; selection-color: black; }"));
  g->verticalHeader()->setDefaultSectionSize(18);
  g->setItemDelegate(new NegritaCabeceras(g));
  return g;
}

// A table of the "Resultados" tab: two fixed rows.
QTableWidget* rejillaResultados(QWidget* padre, int x, int y, int alto, int filas) {
  QTableWidget* g = rejilla(padre, x, y, 617, alto, filas, 5);
  g->verticalHeader()->setDefaultSectionSize(21);
  return g;
}

QTableWidgetItem* celda(QTableWidget* g, int fila, int columna) {
  QTableWidgetItem* i = g->item(fila, columna);
  if (!i) {
    i = new QTableWidgetItem;
    g->setItem(fila, columna, i);
  }
  return i;
}

void pon(QTableWidget* g, int fila, int columna, const QString& texto, Qt::Alignment alineacion) {
  QTableWidgetItem* i = celda(g, fila, columna);
  i->setText(texto);
  i->setTextAlignment(int(alineacion | Qt::AlignVCenter));
}

// The fixed rows bold on the button face, the others in the two bands.
void pintaFilas(QTableWidget* g, int fijas) {
  QFont negrita = g->font();
  negrita.setBold(true);
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 0; c < g->columnCount(); ++c) {
      QTableWidgetItem* i = celda(g, r, c);
      if (r < fijas) {
        i->setFont(negrita);
        i->setBackground(g->palette().color(QPalette::Button));
        i->setFlags(Qt::ItemIsEnabled);
      } else {
        i->setFont(g->font());
        i->setBackground((r - fijas) % 2 ? kBandaSecundaria : kBandaPrimaria);
      }
    }
}

// Number cells of the result tables: one blank, the value rounded to one decimal, two blanks.
QString numeroTabla(float v) { return QStringLiteral(" %1  ").arg(redondeado(v)); }

}  // namespace

TforResultadosTB::TforResultadosTB(VistaResultadosTB& v, QWidget* propietario)
    : QDialog(propietario, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      vista(&v) {
  setWindowTitle(QStringLiteral("Resultados "));
  setFont(QFont(QStringLiteral("Sans Serif"), 8));
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, 871, 641);
  tsGrafico = new QWidget;
  PageControl1->addTab(tsGrafico, QStringLiteral("Gráfico"));
  tsResultados = new QWidget;
  PageControl1->addTab(tsResultados, QStringLiteral("Resultados"));
  PageControl1->setCurrentIndex(0);
  // The tables are placed from the page's size before the form is first shown, and again
  // whenever the page changes size.
  for (QWidget* hoja : {tsGrafico, tsResultados}) hoja->resize(863, 613);
  tsResultados->installEventFilter(this);

  imgDibujo = new QLabel(tsGrafico);
  imgDibujo->setGeometry(0, 0, kAnchoDibujo, kAltoDibujo);
  actualizaDibujo();
  GrdDemandas = rejillaGrafico(tsGrafico, 321, 60, 3);
  GrdEmisiones = rejillaGrafico(tsGrafico, 376, 94, 5);
  GrdPrimaria = rejillaGrafico(tsGrafico, 467, 94, 5);

  sgEspaciosDem = rejillaResultados(tsResultados, 78, 25, 88, 4);
  sgEspaciosEF = rejillaResultados(tsResultados, 78, 107, 130, 6);
  sgEspaciosEP = rejillaResultados(tsResultados, 78, 251, 130, 6);
  sgEspaciosEmi = rejillaResultados(tsResultados, 78, 393, 130, 6);
  NotaInformativa = new QLabel(QStringLiteral("* Estas demandas son de energía sensible y no incluyen las debidas a "
                                              "la ventilación en los sistemas"),
                               tsResultados);
  NotaInformativa->move(80, 584);
  NotaInformativa->adjustSize();
  // The energy the systems left unmet: its own line, below the tables it is part of.
  AreaNoCubierta = new QScrollArea(tsResultados);
  AreaNoCubierta->setObjectName(QStringLiteral("AreaNoCubierta"));
  AreaNoCubierta->setFrameShape(QFrame::NoFrame);
  AreaNoCubierta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AreaNoCubierta->setWidgetResizable(true);
  NotaNoCubierta = new QLabel;
  NotaNoCubierta->setObjectName(QStringLiteral("NotaNoCubierta"));
  NotaNoCubierta->setWordWrap(true);
  NotaNoCubierta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  NotaNoCubierta->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AreaNoCubierta->setWidget(NotaNoCubierta);

  sgEspacioso = rejilla(tsResultados, 6, 56, 363, 153, 6, 3);
  sgEspacioso->horizontalHeader()->setDefaultSectionSize(68);
  QPalette paleta = sgEspacioso->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
  sgEspacioso->setPalette(paleta);
  sgEspacioso->setItemDelegate(new PintorCeldasTarvo(0, 0, sgEspacioso));
  sgEspacioso->setVisible(false);
  StaticText2 = new QLabel(QStringLiteral("Consumos (kWh/m2)"), tsResultados);
  ff = new QLabel(QStringLiteral("Edificio Objeto"), tsResultados);
  StaticText4 = new QLabel(QStringLiteral("Edificio Referencia"), tsResultados);
  for (QLabel* l : {StaticText2, ff, StaticText4}) l->setVisible(false);

  btnInforme = new QPushButton(QStringLiteral("Informe"), this);
  btnInforme->setVisible(false);
  Cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  Cerrar->setGeometry(752, 648, 75, 25);
  QObject::connect(Cerrar, &QPushButton::clicked, this, [this] { CerrarClick(); });
  lbSinCalcular = new QLabel(QStringLiteral("SIN CALCULAR: el proyecto ha cambiado desde estos resultados (se "
                                            "modificó, se guardó con otro nombre o se volvió a abrir); "
                                            "calcúlelo de nuevo."),
                             this);
  lbSinCalcular->setObjectName(QStringLiteral("lbSinCalcular"));
  // Two lines beside "Cerrar": the note is read whole.
  lbSinCalcular->setWordWrap(true);
  lbSinCalcular->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbSinCalcular->setGeometry(8, 645, 736, 38);
  lbSinCalcular->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  lbSinCalcular->setVisible(false);
  // It grows with its window: the tables keep their places and the note under them takes
  // the height the user gives it.
  setMinimumSize(871, 685);
  resize(871, 685);
}

void TforResultadosTB::Registra(bool interactivo) {
  certificacion::PonCreaFormulario([interactivo](VistaResultadosTB& v) {
    auto f = std::make_unique<TforResultadosTB>(v);
    f->interactivo_ = interactivo;
    return std::unique_ptr<FormularioResultadosTB>(std::move(f));
  });
}

void TforResultadosTB::MuestraModal() {
  // Nobody could close it: a batch run never waits on a window.
  if (interactivo_) exec();
}

void TforResultadosTB::TraeAlFrente() {
  if (!isVisible()) return;
  raise();
  activateWindow();
}

void TforResultadosTB::CerrarClick() { close(); }

void TforResultadosTB::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  PageControl1->setGeometry(0, 0, width(), height() - 44);
  Cerrar->move(width() - 119, height() - 37);
  lbSinCalcular->setGeometry(8, height() - 40, width() - 135, 38);
}

bool TforResultadosTB::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tsResultados && evento->type() == QEvent::Resize) ColocaTablas();
  return QDialog::eventFilter(objeto, evento);
}

void TforResultadosTB::GrdDemandasGetCellColor(int fila, int columna, QFont& fuente) {
  if (fila == 0 || columna == 0) fuente.setBold(true);
}

// ---- Result tables --------------------------------------------------------------------------

namespace {

// What served each service of the object building, a line each.
QString atenciones(const VistaResultadosTB& v) {
  QString t;
  for (const std::string& linea : v.TextosAtencion()) t += QStringLiteral("\n") + QString::fromStdString(linea);
  return t.isEmpty() ? t : QStringLiteral("\nQué atiende cada servicio del edificio objeto:") + t;
}

// A figure of the note, rounded as the certificate and the headless print round it.
QString decima(double v) {
  return std::isfinite(v) ? q(patrontarvo::Formatea(VistaResultadosTB::UnaDecima(v), 1)) : QStringLiteral("no disponible");
}

// Object and reference: what the substitute system draws for the unmet energy, the
// systems' outdoor air and what served each service.
QString notaNoCubierta(const VistaResultadosTB& v) {
  auto suma = [](const std::array<float, 6>& a, size_t desde) { return a[desde] + a[desde + 1] + a[desde + 2]; };
  float noObj = 0.0f, noRef = 0.0f;
  for (size_t s = 0; s < 3; ++s) noObj += v.noCubierta[s], noRef += v.noCubierta[s + 3];
  return QStringLiteral("Energía no cubierta por los sistemas, cargada al sistema sustitutivo: edificio objeto %1 "
                        "kWh/año (%2 kgCO2/m², %3 kWh/m² de energía primaria); edificio de referencia %4 kWh/año (%5 "
                        "kgCO2/m², %6 kWh/m²)")
             .arg(decima(noObj), decima(suma(v.emisionesSustitucion, 0)), decima(suma(v.primariaSustitucion, 0)),
                  decima(noRef), decima(suma(v.emisionesSustitucion, 3)), decima(suma(v.primariaSustitucion, 3))) +
         QStringLiteral("\nAire exterior de los sistemas: edificio objeto %1 kWh/año de calefacción y %2 de "
                        "refrigeración; edificio de referencia %3 y %4")
             .arg(decima(v.aireExterior[0]), decima(v.aireExterior[1]), decima(v.aireExterior[3]),
                  decima(v.aireExterior[4])) +
         atenciones(v);
}

// A table's columns and its two heading rows over the object's and the reference's values.
void preparaTabla(QTableWidget* g) {
  // The first column takes its longest caption, "Consumos Energía Primaria" in bold, whole.
  const int anchos[5] = {190, 100, 100, 100, 100};
  int ancho = 4;
  for (int c = 0; c < 5; ++c) {
    g->setColumnWidth(c, anchos[c]);
    ancho += anchos[c];
  }
  g->resize(ancho, g->height());
  pintaFilas(g, 2);
  g->clearSpans();
  g->setSpan(0, 1, 1, 2);
  g->setSpan(0, 3, 1, 2);
  pon(g, 0, 0, QString(), Qt::AlignLeft);
  pon(g, 0, 1, QStringLiteral("Edificio Objeto"), Qt::AlignHCenter);
  pon(g, 0, 3, QStringLiteral("Edificio Referencia"), Qt::AlignHCenter);
}

}  // namespace

void TforResultadosTB::Muestra(VistaResultadosTB& v) {
  vista = &v;
  setWindowTitle(v.sinCalcular ? QStringLiteral("Resultados SIN CALCULAR") : QStringLiteral("Resultados "));
  lbSinCalcular->setVisible(v.sinCalcular);
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  const float area = float(edificio->DameSuperficieHabitable());
  const bool terciario = v.tipoEdificio == "Terciario";
  for (QTableWidget* g : {sgEspaciosEF, sgEspaciosEP, sgEspaciosEmi}) {
    g->setRowCount(terciario ? 7 : 6);
    g->resize(g->width(), terciario ? 151 : 130);
  }
  NotaInformativa->setVisible(terciario);
  NotaNoCubierta->setText(notaNoCubierta(v));
  ColocaTablas();

  double luzObjeto = 0.0, luzReferencia = 0.0;
  edificio->DameConsumoEspacios2(luzObjeto, luzReferencia);
  const float lObj = float(luzObjeto), lRef = float(luzReferencia);
  float fPrimaria = 0.0f, fCo2 = 0.0f;
  const bool electricidad = v.DameFactoresElectricidad(fPrimaria, fCo2);
  if (terciario && !electricidad)
    std::cerr << "Resultados: el catálogo de tipos de energía no tiene \"Electricidad\"; "
                 "la iluminación en energía primaria y emisiones queda sin valor\n";

  // One quantity's row: the value per m² and a year of the object and of the reference.
  // The year is made from the value before the rating rounded it (anual*, NaN when it
  // did not), as the chart and the certificate make theirs.
  auto fila = [&](QTableWidget* g, int r, const QString& rotulo, float objeto, float referencia,
                  float anualObjeto = NAN, float anualReferencia = NAN) {
    auto anual = [](float valor, float exacto) { return std::isfinite(valor) && std::isfinite(exacto) ? exacto : valor; };
    pon(g, r, 0, rotulo, Qt::AlignLeft);
    pon(g, r, 1, numeroTabla(objeto), Qt::AlignRight);
    pon(g, r, 2, numeroTabla(producto(anual(objeto, anualObjeto), area)), Qt::AlignRight);
    pon(g, r, 3, numeroTabla(referencia), Qt::AlignRight);
    pon(g, r, 4, numeroTabla(producto(anual(referencia, anualReferencia), area)), Qt::AlignRight);
  };
  auto filaSinValor = [&](QTableWidget* g, int r, const QString& rotulo) {
    pon(g, r, 0, rotulo, Qt::AlignLeft);
    for (int c = 1; c < 5; ++c) pon(g, r, c, QStringLiteral("-"), Qt::AlignRight);
  };
  const std::array<float, 8> sinRedondeo{NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN};
  auto consumos = [&](QTableWidget* g, const QString& titulo, const QString& porMetro, const QString& porAno,
                      const std::array<float, 8>& val, float luzObj, float luzRef, bool hayLuz,
                      const std::array<float, 8>& exacto) {
    preparaTabla(g);
    const QString unidades[5] = {titulo, porMetro, porAno, porMetro, porAno};
    for (int c = 0; c < 5; ++c) pon(g, 1, c, unidades[c], Qt::AlignHCenter);
    // A service's value a year, and what the total a year adds up.
    auto anual = [&](size_t k) { return std::isfinite(val[k]) && std::isfinite(exacto[k]) ? exacto[k] : val[k]; };
    fila(g, 2, QStringLiteral("Calefacción"), val[0], val[3], exacto[0], exacto[3]);
    fila(g, 3, QStringLiteral("Refrigeración"), val[1], val[4], exacto[1], exacto[4]);
    fila(g, 4, QStringLiteral("ACS"), val[2], val[5], exacto[2], exacto[5]);
    // Totals of the unrounded values.
    const float totalObj = val[0] + val[1] + val[2], totalRef = val[3] + val[4] + val[5];
    const float anualObj = anual(0) + anual(1) + anual(2), anualRef = anual(3) + anual(4) + anual(5);
    if (!terciario) {
      fila(g, 5, QStringLiteral("Total"), totalObj, totalRef, anualObj, anualRef);
      return;
    }
    if (!hayLuz) {
      filaSinValor(g, 5, QStringLiteral("Iluminación"));
      filaSinValor(g, 6, QStringLiteral("Total"));
      return;
    }
    fila(g, 5, QStringLiteral("Iluminación"), luzObj, luzRef);
    fila(g, 6, QStringLiteral("Total"), totalObj + luzObj, totalRef + luzRef, anualObj + luzObj, anualRef + luzRef);
  };
  const QString kwhM2 = QStringLiteral("kWh/m²"), kwhAno = QStringLiteral("kWh/año");
  consumos(sgEspaciosEF, QStringLiteral("Consumos Energía Final"), kwhM2, kwhAno, v.energiaFinal, lObj, lRef, true,
           sinRedondeo);
  consumos(sgEspaciosEP, QStringLiteral("Consumos Energía Primaria"), kwhM2, kwhAno, v.energiaPrimaria,
           fPrimaria * lObj, fPrimaria * lRef, electricidad, sinRedondeo);
  // The rating rounds the CO2 per m² it rates; the years are the run's.
  consumos(sgEspaciosEmi, QStringLiteral("Emisiones"), QStringLiteral("kgCO2/m²"), QStringLiteral("kgCO2/año"),
           v.emisiones, fCo2 * lObj, fCo2 * lRef, electricidad, v.emisionesExactas);

  sgEspaciosDem->setRowCount(4);
  preparaTabla(sgEspaciosDem);
  const QString demandas[5] = {terciario ? QStringLiteral("* Demandas") : QStringLiteral("Demandas"), kwhM2, kwhAno,
                               kwhM2, kwhAno};
  for (int c = 0; c < 5; ++c) pon(sgEspaciosDem, 1, c, demandas[c], Qt::AlignHCenter);
  pon(sgEspaciosDem, 0, 0, QString(), Qt::AlignHCenter);
  fila(sgEspaciosDem, 2, QStringLiteral("Calefacción"), v.demanda[0], v.demanda[2]);
  fila(sgEspaciosDem, 3, QStringLiteral("Refrigeración"), v.demanda[1], v.demanda[3]);

  ColocaTablas();
}

void TforResultadosTB::ColocaTablas() {
  // The tables are spaced over the page's first 613 pixels, its height at the window's
  // least size; what the window grows gives the note more room.
  const int anchoHoja = tsResultados->width(), altoHoja = tsResultados->height();
  const int altoTablas = std::min(altoHoja, 613);
  const int izquierda = (anchoHoja - sgEspaciosEF->width()) / 2;
  for (QWidget* w : {static_cast<QWidget*>(sgEspaciosEF), static_cast<QWidget*>(sgEspaciosEP),
                     static_cast<QWidget*>(sgEspaciosEmi), static_cast<QWidget*>(sgEspaciosDem),
                     static_cast<QWidget*>(NotaInformativa)})
    w->move(izquierda, w->y());
  const int hueco = (altoTablas - (sgEspaciosDem->height() + 3 * sgEspaciosEmi->height())) / 5;
  const int mitad = hueco / 2;
  auto debajo = [](QWidget* w) { return w->y() + w->height(); };
  sgEspaciosDem->move(sgEspaciosDem->x(), hueco);
  sgEspaciosEF->move(sgEspaciosEF->x(), mitad + debajo(sgEspaciosDem));
  sgEspaciosEP->move(sgEspaciosEP->x(), mitad + debajo(sgEspaciosEF));
  sgEspaciosEmi->move(sgEspaciosEmi->x(), mitad + debajo(sgEspaciosEP));
  // The unmet energy's note in what is left of the page below the tables (and the
  // tertiary note, when shown), as wide as they are.
  const int arriba = (NotaInformativa->isVisibleTo(tsResultados) ? debajo(NotaInformativa) : debajo(sgEspaciosEmi)) + 1;
  AreaNoCubierta->setGeometry(izquierda, arriba, sgEspaciosEF->width(), std::max(0, altoHoja - arriba));
}

// ---- Rating label ---------------------------------------------------------------------------

void TforResultadosTB::DibujaEtiquetas(VistaResultadosTB& v) {
  vista = &v;
  etiqueta_.Dibuja(v);
  actualizaDibujo();
  RellenaTablasIndicadores(v.tipoEdificio == "Terciario");
}

void TforResultadosTB::actualizaDibujo() { imgDibujo->setPixmap(QPixmap::fromImage(etiqueta_.Imagen())); }

// ---- Indicator grids ------------------------------------------------------------------------

// The indicators' row captions and column headings: the object's block, and the
// reference's beside it but for a tertiary building.
void TforResultadosTB::RotulaTablasIndicadores(bool terciario) {
  auto rotulo = [](QTableWidget* g, int r, const char* texto) {
    QTableWidgetItem* i = celda(g, r, 0);
    i->setText(QString::fromUtf8(texto));
  };
  rotulo(GrdDemandas, 1, "Demanda calefacción");
  rotulo(GrdDemandas, 2, "Demanda refrigeración");
  rotulo(GrdEmisiones, 1, "Emisiones CO2 calefacción");
  rotulo(GrdEmisiones, 2, "Emisiones CO2 refrigeración");
  rotulo(GrdEmisiones, 3, "Emisiones CO2 ACS");
  rotulo(GrdPrimaria, 1, "Consumo energía primaria calefacción");
  rotulo(GrdPrimaria, 2, "Consumo energía primaria refrigeración");
  rotulo(GrdPrimaria, 3, "Consumo energía primaria ACS");
  if (terciario) {
    rotulo(GrdEmisiones, 4, "Emisiones CO2 iluminación");
    rotulo(GrdEmisiones, 5, "Emisiones CO2 totales");
    rotulo(GrdPrimaria, 4, "Consumo energía primaria iluminación");
    rotulo(GrdPrimaria, 5, "Consumo energía primaria totales");
  } else {
    rotulo(GrdEmisiones, 4, "Emisiones CO2 totales");
    rotulo(GrdPrimaria, 4, "Consumo energía primaria totales");
  }

  auto texto = [](QTableWidget* g, int r, int c, const QString& t) { celda(g, r, c)->setText(t); };
  const int bloques = terciario ? 1 : 2;
  for (int b = 0; b < bloques; ++b) {
    const int c0 = 1 + 3 * b;
    for (QTableWidget* g : {GrdDemandas, GrdPrimaria}) {
      texto(g, 0, c0, QStringLiteral("Clase"));
      texto(g, 0, c0 + 1, QStringLiteral("kWh/m²"));
      texto(g, 0, c0 + 2, QStringLiteral("kWh/año"));
    }
    texto(GrdEmisiones, 0, c0, QStringLiteral("Clase"));
    texto(GrdEmisiones, 0, c0 + 1, QStringLiteral("kgCO2/m²"));
    texto(GrdEmisiones, 0, c0 + 2, QStringLiteral("kgCO2/año"));
  }
}

void TforResultadosTB::RellenaTablasIndicadores(bool terciario) {
  const VistaResultadosTB& v = *vista;
  QTableWidget* grids[3] = {GrdDemandas, GrdEmisiones, GrdPrimaria};
  const int columnas = terciario ? 4 : 7;
  const int anchoColumna = terciario ? 188 : 94;
  for (QTableWidget* g : grids) {
    g->setColumnCount(columnas);
    for (int c = 0; c < columnas; ++c) g->setColumnWidth(c, anchoColumna);
  }
  for (QTableWidget* g : {GrdEmisiones, GrdPrimaria}) g->setRowCount(terciario ? 6 : 5);
  GrdEmisiones->setGeometry(GrdEmisiones->x(), 375, GrdEmisiones->width(), terciario ? 112 : 94);
  GrdPrimaria->setGeometry(GrdPrimaria->x(), terciario ? 484 : 466, GrdPrimaria->width(), terciario ? 112 : 94);
  for (QTableWidget* g : grids) g->setColumnWidth(0, 300);

  RotulaTablasIndicadores(terciario);
  auto texto = [](QTableWidget* g, int r, int c, const QString& t) { celda(g, r, c)->setText(t); };

  const float area = v.superficieUtil;
  // One indicator: its letter, its value per m² (as stored or rounded) and its value a
  // year, always rounded, from the value before the rating rounded it when it did (exacto,
  // NaN otherwise); a block whose condition fails gets "-" in its three cells.
  auto bloque = [&](QTableWidget* g, int r, int c0, const std::string& letra, long double valor, bool redondea,
                    bool escribe, long double exacto = NAN) {
    if (!escribe) {
      for (int c = c0; c < c0 + 3; ++c) texto(g, r, c, QStringLiteral("-"));
      return;
    }
    const float porMetro = float(valor);
    texto(g, r, c0, QStringLiteral(" %1 ").arg(q(letra)));
    texto(g, r, c0 + 1, QStringLiteral(" %1 ").arg(redondea ? redondeado(porMetro) : f1(porMetro)));
    texto(g, r, c0 + 2, QStringLiteral(" %1 ").arg(redondeado(producto(std::isfinite(exacto) ? exacto : valor, area))));
  };
  const auto& ex = v.emisionesExactas;
  const long double luzExacta = v.iluminacionEmisionesExacta;
  using L = long double;
  const auto& dem = v.demanda;
  const auto& emi = v.emisiones;
  const auto& pri = v.energiaPrimaria;
  const bool refrigeraEmisiones = !v.claseEmisiones[1].empty();

  bloque(GrdDemandas, 1, 1, v.claseDemanda[0], dem[0], false, true);
  bloque(GrdDemandas, 2, 1, v.claseDemanda[1], dem[1], false, !v.claseDemanda[1].empty());
  bloque(GrdEmisiones, 1, 1, v.claseEmisiones[0], emi[0], false, true, ex[0]);
  bloque(GrdEmisiones, 2, 1, v.claseEmisiones[1], emi[1], false, refrigeraEmisiones, ex[1]);
  bloque(GrdEmisiones, 3, 1, v.claseEmisiones[2], emi[2], false, true, ex[2]);
  bloque(GrdPrimaria, 1, 1, v.clasePrimaria[0], pri[0], true, true);
  // The primary-energy cooling rows follow the CO2 cooling letter.
  bloque(GrdPrimaria, 2, 1, v.clasePrimaria[1], pri[1], true, refrigeraEmisiones);
  bloque(GrdPrimaria, 3, 1, v.clasePrimaria[2], pri[2], true, true);
  if (terciario) {
    bloque(GrdEmisiones, 4, 1, v.claseIluminacionEmisiones, v.iluminacionEmisiones[0], true, true, luzExacta);
    bloque(GrdEmisiones, 5, 1, v.totalEmisionesObjeto.clase,
           L(v.iluminacionEmisiones[0]) + L(emi[1]) + L(emi[0]) + L(emi[2]), true, true,
           luzExacta + L(ex[1]) + L(ex[0]) + L(ex[2]));
    bloque(GrdPrimaria, 4, 1, v.claseIluminacionPrimaria, v.iluminacionPrimaria[0], true, true);
    bloque(GrdPrimaria, 5, 1, v.totalPrimariaObjeto.clase,
           L(v.iluminacionPrimaria[0]) + L(pri[1]) + L(pri[0]) + L(pri[2]), true, true);
  } else {
    bloque(GrdEmisiones, 4, 1, v.totalEmisionesObjeto.clase, L(emi[1]) + L(emi[0]) + L(emi[2]), true, true,
           L(ex[1]) + L(ex[0]) + L(ex[2]));
    bloque(GrdPrimaria, 4, 1, v.totalPrimariaObjeto.clase, L(pri[1]) + L(pri[0]) + L(pri[2]), true, true);

    bloque(GrdDemandas, 1, 4, v.claseDemanda[2], dem[2], false, true);
    bloque(GrdDemandas, 2, 4, v.claseDemanda[3], dem[3], false, !v.claseDemanda[3].empty());
    bloque(GrdEmisiones, 1, 4, v.claseEmisiones[3], emi[3], false, true, ex[3]);
    bloque(GrdEmisiones, 2, 4, v.claseEmisiones[4], emi[4], false, !v.claseEmisiones[4].empty(), ex[4]);
    bloque(GrdEmisiones, 3, 4, v.claseEmisiones[5], emi[5], true, true, ex[5]);
    bloque(GrdEmisiones, 4, 4, v.totalEmisionesReferencia.clase, L(emi[4]) + L(emi[3]) + L(emi[5]), true, true,
           L(ex[4]) + L(ex[3]) + L(ex[5]));
    bloque(GrdPrimaria, 1, 4, v.clasePrimaria[3], pri[3], true, true);
    bloque(GrdPrimaria, 2, 4, v.clasePrimaria[4], pri[4], true, refrigeraEmisiones);
    bloque(GrdPrimaria, 3, 4, v.clasePrimaria[5], pri[5], true, true);
    bloque(GrdPrimaria, 4, 4, v.totalPrimariaReferencia.clase, L(pri[4]) + L(pri[3]) + L(pri[5]), true, true);
  }

  // Centred vertically; every cell of columns 1 on centred across, column 0 as it was.
  for (QTableWidget* g : grids)
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 1; c < g->columnCount(); ++c) celda(g, r, c)->setTextAlignment(Qt::AlignCenter);
  for (QTableWidget* g : grids)
    for (int r = 0; r < g->rowCount(); ++r) {
      QTableWidgetItem* i = celda(g, r, 0);
      i->setTextAlignment(int((Qt::Alignment(i->textAlignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter));
    }
}

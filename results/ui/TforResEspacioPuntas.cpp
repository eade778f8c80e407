// The peak-load pages of the space results window: the hourly charts of the extreme days
// with their selections, the peak tables, and the handlers that choose what is visible
// and which month is filled.
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "core/ConfiguracionRegional.h"
#include "results/ResEspacio.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforResEspacio.h"

using namespace QtCharts;

namespace {

// Builds the peak-load pages and drives what they show. creaPaginasPunta creates the controls,
// gathers them into the four Horario records and then creates the series, and the later steps rely
// on that order. Clicks reach one shared routine through horario(): sitio and filtroConceptos
// choose the visible series, while mes asks the current result or group to refill the pages.
// Series values arrive separately through PonValoresSerie. The concept series of a chart lie in
// one flat list, type by type, at position numeroConceptos * type + concept.
QColor color(std::uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

// The position here is the concept's row in every series list and, for the first 14, in the tick
// lists. The last two rows, ventilation and coil, are handled apart: they have no tick and their
// titles and colours change with the type.
const char* const kTitulos[16] = {"Total",
                                  "Cond. Muros Ext.",
                                  "Cond. Muros Int.",
                                  "Cond. Cubiertas",
                                  "Cond. Suelos",
                                  "Cond. Ventanas",
                                  "Total Conducción",
                                  "Rad. Ventanas",
                                  "Infiltración",
                                  "Total Cargas Externas",
                                  "Ocupantes",
                                  "Iluminación",
                                  "Equipos",
                                  "Total Cargas Internas",
                                  "Ventilación Sensible",
                                  "Batería Sensible"};
// One 0xRRGGBB colour for each of the first 14 concepts, shared by the three types. Rows 14 and 15
// get theirs in creaSeriesHorarias.
const std::uint32_t kColores[14] = {0xFF0000, 0x000080, 0x008000, 0xA6CAF0, 0x88E7FB, 0xC0DCC0, 0xF2F759,
                                    0xE6C06A, 0xF1A558, 0xFF8080, 0xFE410A, 0xD987F8, 0xB3E9A9, 0xFFFFFF};
// The order fixes the index of each series in listaSeriesTempTV and listaSeriesTempTC, and the
// colours below follow the same order.
const char* const kTemperaturas[4] = {"Temp. Zona Invierno", "Temp. Zona Verano", "Temp. ext Invierno",
                                      "Temp. ext Verano"};
const std::uint32_t kColoresTemperaturas[4] = {0xFF0000, 0x0000FF, 0x008000, 0x00FFFF};

QLabel* rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, bool negrita = false) {
  return controlesresultados::Rotulo(padre, texto, x, y, ancho, negrita);
}

QString u(const char* s) { return QString::fromUtf8(s); }

// Both axes are added here, before any series exists, because creaSerie attaches each new series
// to whatever axes the chart already has.
QChartView* creaGraficoHorario(QWidget* padre, const QString& nombre) {
  QChartView* g = controlesresultados::GraficoLimpio(padre, nombre);
  QChart* c = g->chart();
  QFont pequena;
  pequena.setPointSize(7);
  c->legend()->setFont(pequena);
  c->legend()->setShowToolTips(true);  // the full title of a shortened entry
  auto* x = new QValueAxis(c);
  x->setRange(0, 23);
  // Dynamic ticks anchored at 0 with a step of 1 put a tick on each whole hour, 0 to 23.
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(1);
  x->setLabelFormat("%.0f");
  x->setLabelsFont(pequena);
  auto* y = new QValueAxis(c);
  // Whole numbers with thousands separators.
  y->setLabelFormat("%.0f");
  y->setLabelsFont(pequena);
  c->setLocalizeNumbers(true);
  // Only the decimal separator is looked at: a comma selects the Spanish locale (12.345), anything
  // else the US one (12,345). The locale affects the axis labels only because localized numbers
  // are switched on just above.
  c->setLocale(ConfiguracionRegional::DameSeparadorDecimal() == ',' ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                                    : QLocale(QLocale::English, QLocale::UnitedStates));
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  return g;
}

// The order matters: a series can be attached to axes only once it is in the chart, and its legend
// markers exist only from then on. The chart takes ownership of the series, so the lists hold
// plain pointers.
QLineSeries* creaSerie(QChartView* g, const QString& titulo, const QColor& c, bool enLeyenda) {
  auto* s = new QLineSeries;
  s->setName(titulo);
  QPen lapiz(c);
  lapiz.setWidth(2);
  s->setPen(lapiz);
  s->setPointsVisible(false);
  // Starts with 24 points at zero, so a reader finds a full day even before the first fill.
  for (int h = 0; h < 24; ++h) s->append(h, 0.0);
  g->chart()->addSeries(s);
  for (QAbstractAxis* eje : g->chart()->axes()) s->attachAxis(eje);
  for (QLegendMarker* m : g->chart()->legend()->markers(s)) m->setVisible(enLeyenda);
  return s;
}

// A series shown or hidden, and in the legend or not (the chart shows a hidden series'
// marker again when the series is shown, so the marker is set last).
void ponSerie(QLineSeries* s, bool visible, bool enLeyenda) {
  s->setVisible(visible);
  // A series that is in no chart has no markers, so only its visibility is set.
  if (QChart* c = s->chart())
    for (QLegendMarker* m : c->legend()->markers(s)) m->setVisible(enLeyenda);
}

QTableWidget* rejillaPunta(QWidget* padre, const QString& nombre, int columnas, int filas, int x, int y) {
  // Heating grids show three columns; the fourth keeps its heading hidden.
  auto* t = new QTableWidget(filas, 4, padre);
  t->setObjectName(nombre);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->verticalHeader()->setMinimumSectionSize(1);
  const int anchoPrimera = 110, ancho = 70;
  t->setColumnWidth(0, anchoPrimera);
  for (int c = 1; c < 4; ++c) t->setColumnWidth(c, ancho);
  // The fourth column is hidden rather than left out, so every grid has the same four columns and
  // escribeCabecerasTablas can write to all of them alike.
  if (columnas < 4) t->setColumnHidden(3, true);
  for (int r = 0; r < filas; ++r) t->setRowHeight(r, 20);
  // Sized to fit its cells exactly, since both scroll bars are off. With three columns the width
  // is 110 + 70 * 2 = 250 plus the frame, with four 320; four rows give a height of 80 plus the
  // frame.
  t->setGeometry(x, y, anchoPrimera + ancho * (columnas - 1) + 2 * t->frameWidth(), 20 * filas + 2 * t->frameWidth());
  return t;
}

// A read-only field for a result. No pointer is kept by the callers, so the object name is the way
// to reach it later.
QLineEdit* edicion(QWidget* padre, const QString& nombre, int x, int y, int ancho) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setReadOnly(true);
  e->setGeometry(x, y, ancho, 20);
  return e;
}

}  // namespace

void TforResEspacio::creaPaginasPunta() {
  auto creaPagina = [](QTabWidget* pc, const char* nombre, const char* titulo) {
    auto* w = new QWidget;
    w->setObjectName(nombre);
    pc->addTab(w, QString::fromUtf8(titulo));
    return w;
  };
  // The pages must exist first, then their controls, then horarios_, then the series, and last the
  // handlers. Each step uses the pointers left by the one before.
  pgCargaPuntaVar = new QTabWidget(tsPuntaVar);
  pgCargaPuntaVar->setObjectName("pgCargaPuntaVar");
  pgCargaPuntaVar->setGeometry(0, 0, 784, 506);
  TabSheet9 = creaPagina(pgCargaPuntaVar, "TabSheet9", "Calefacción");
  tsVerano = creaPagina(pgCargaPuntaVar, "tsVerano", "Refrigeración");
  TabSheet10 = creaPagina(pgCargaPuntaVar, "TabSheet10", "Cargas Máximas Calefacción");
  TabSheet11 = creaPagina(pgCargaPuntaVar, "TabSheet11", "Cargas Máximas Refrigeración");
  // Added fifth in its tab widget, hence the index 4 used below to hide it. The same holds for
  // TabSheet8, so a page inserted before either one would shift that index.
  TabSheet4 = creaPagina(pgCargaPuntaVar, "TabSheet4", "Temperaturas");
  pcCargaPuntaCte = new QTabWidget(tsPuntaCte);
  pcCargaPuntaCte->setObjectName("pcCargaPuntaCte");
  pcCargaPuntaCte->setGeometry(0, 0, 784, 506);
  TabSheet1 = creaPagina(pcCargaPuntaCte, "TabSheet1", "Calefacción");
  TabSheet5 = creaPagina(pcCargaPuntaCte, "TabSheet5", "Refrigeración");
  TabSheet6 = creaPagina(pcCargaPuntaCte, "TabSheet6", "Cargas Máximas Calefacción");
  TabSheet12 = creaPagina(pcCargaPuntaCte, "TabSheet12", "Cargas Máximas Refrigeración");
  TabSheet8 = creaPagina(pcCargaPuntaCte, "TabSheet8", "Temperaturas");
  // The temperature pages are filled but not offered.
  pgCargaPuntaVar->setTabVisible(4, false);
  pcCargaPuntaCte->setTabVisible(4, false);

  // Each call stores its controls in the window's members, which horarios_ copies further down.
  // The returned page is the one passed in and is not needed here.
  creaPaginaHorario(TabSheet9, true, false);
  creaPaginaHorario(tsVerano, false, false);
  creaPaginaHorario(TabSheet1, true, true);
  creaPaginaHorario(TabSheet5, false, true);
  creaPaginaTablas(TabSheet10, true, false);
  creaPaginaTablas(TabSheet11, false, false);
  creaPaginaTablas(TabSheet6, true, true);
  creaPaginaTablas(TabSheet12, false, true);
  ChartTemp1 = creaGraficoHorario(TabSheet4, "ChartTemp1");
  ChartTemp1->setGeometry(4, 4, 693, 489);
  ChartTemp1C = creaGraficoHorario(TabSheet8, "ChartTemp1C");
  ChartTemp1C->setGeometry(4, 4, 693, 489);
  ChartTemp1C->setVisible(false);

  // The order must match the index worked out in horario(): heating TV, cooling TV, heating TC,
  // cooling TC. The records copy the control pointers, so these must be set by now, but they point
  // at the series lists and peak months themselves and so see later changes.
  horarios_ = {Horario{HorarioC1Inv, rgCal, rgSitioCal, rgTipoCal, rgCriterioCal, cbSeriesCal, cbMaximoCal,
                       &listaSeriesCalTV, &mesMaximoCalTV, false},
               Horario{HorarioC1Ver, rgRef, rgSitioRef, rgTipoRef, rgCriterioRef, cbSeriesRef, cbMaximoRef,
                       &listaSeriesRefTV, &mesMaximoRefTV, false},
               Horario{HorarioC1InvC, rgCalC, rgSitioCalC, rgTipoCalC, rgCriterioCalC, cbSeriesCalC, cbMaximoCalC,
                       &listaSeriesCalTC, &mesMaximoCalTC, true},
               Horario{HorarioC1VerC, rgRefC, rgSitioRefC, rgTipoRefC, rgCriterioRefC, cbSeriesRefC, cbMaximoRefC,
                       &listaSeriesRefTC, &mesMaximoRefTC, true}};
  // Needs horarios_, the four tick lists and both temperature charts, all of which are in place
  // only at this point.
  creaSeriesHorarias();

  // The handlers, bound by family.
  rgTipoCal->alPulsar = [this] { rgTipoCalClick(); };
  rgTipoRef->alPulsar = [this] { rgTipoRefClick(); };
  rgTipoCalC->alPulsar = [this] { rgTipoCalCClick(); };
  rgTipoRefC->alPulsar = [this] { rgTipoRefCClick(); };
  rgSitioCal->alPulsar = [this] { rgSitioCalClick(); };
  rgSitioRef->alPulsar = [this] { rgSitioRefClick(); };
  rgSitioCalC->alPulsar = [this] { rgSitioCalCClick(); };
  rgSitioRefC->alPulsar = [this] { rgSitioRefCClick(); };
  rgCriterioCal->alPulsar = [this] { rgCriterioCalClick(); };
  rgCriterioRef->alPulsar = [this] { rgCriterioRefClick(); };
  rgCriterioCalC->alPulsar = [this] { rgCriterioCalCClick(); };
  rgCriterioRefC->alPulsar = [this] { rgCriterioRefCClick(); };
  rgCal->alPulsar = [this] { rgCalClick(); };
  rgRef->alPulsar = [this] { rgRefClick(); };
  rgCalC->alPulsar = [this] { rgCalCClick(); };
  rgRefC->alPulsar = [this] { rgRefCClick(); };
  // The clicked signal answers to the user and not to setChecked, so ticking the box from code
  // does not run the handler by itself.
  connect(cbMaximoCal, &QCheckBox::clicked, this, [this] { cbMaximoCalClick(); });
  connect(cbMaximoRef, &QCheckBox::clicked, this, [this] { cbMaximoRefClick(); });
  connect(cbMaximoCalC, &QCheckBox::clicked, this, [this] { cbMaximoCalCClick(); });
  connect(cbMaximoRefC, &QCheckBox::clicked, this, [this] { cbMaximoRefCClick(); });
  // itemChanged is raised for each item whose tick changes, so every tick applies the filter to
  // the whole chart again. Code that changes several ticks blocks the list's signals first.
  connect(cbSeriesCal, &QListWidget::itemChanged, this, [this] { cbSeriesCalClick(); });
  connect(cbSeriesRef, &QListWidget::itemChanged, this, [this] { cbSeriesRefClick(); });
  connect(cbSeriesCalC, &QListWidget::itemChanged, this, [this] { cbSeriesCalCClick(); });
  connect(cbSeriesRefC, &QListWidget::itemChanged, this, [this] { cbSeriesRefCClick(); });
}

// Builds one hourly page for any of the four combinations. Object names are put together from the
// side and the run, for example "rg" + "Ref" + "C" = rgRefC, and equal the member names. They must
// stay so, because charts and lists are also looked up by name.
QWidget* TforResEspacio::creaPaginaHorario(QWidget* pagina, bool calefaccion, bool tc) {
  const QString c = tc ? "C" : "";
  const QString lado = calefaccion ? "Cal" : "Ref";
  rotulo(pagina, u("Resultados Horarios de Días Extremos (W)"), 8, 4, 400, true);
  auto* r = new QFrame(pagina);
  r->setFrameShape(QFrame::HLine);
  r->setGeometry(8, 22, 590, 2);
  QChartView* g = creaGraficoHorario(pagina, QString(calefaccion ? "HorarioC1Inv" : "HorarioC1Ver") + c);
  g->setGeometry(4, 26, 599, 377);
  auto* mes = new GrupoRadio(QString(), {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sept", "Oct",
                                         "Nov", "Dic"},
                             12, pagina);
  mes->setObjectName("rg" + lado + c);
  mes->setGeometry(4, 406, 599, 30);
  mes->PonItemIndex(0);
  auto* sitio = new GrupoRadio(QString(), {"Local", u("Ventilación"), "Total(Bateria)"}, 1, pagina);
  sitio->setObjectName("rgSitio" + lado + c);
  sitio->setGeometry(608, 22, 168, 62);
  sitio->PonItemIndex(0);
  QStringList tipos{"Sensible", "Latente"};
  // Only cooling offers the total, at index 2; filtroConceptos relies on the order Sensible,
  // Latente, Total.
  if (!calefaccion) tipos << "Total";
  auto* tipo = new GrupoRadio(QString(), tipos, 1, pagina);
  tipo->setObjectName("rgTipo" + lado + c);
  tipo->setGeometry(608, 88, 168, calefaccion ? 44 : 62);
  tipo->PonItemIndex(0);
  // Left empty here; creaSeriesHorarias adds the items together with the series, so that both
  // share the same order.
  auto* conceptos = new QListWidget(pagina);
  conceptos->setObjectName("cbSeries" + lado + c);
  conceptos->setGeometry(608, 154, 168, 220);
  auto* maximo = new QCheckBox(u("Mostrar Máximo"), pagina);
  maximo->setObjectName("cbMaximo" + lado + c);
  maximo->setGeometry(608, 378, 168, 20);
  // The second choice depends on the side: the coil's sensible load for heating, its total load
  // for cooling. The captions of the peak tables make the same distinction.
  auto* criterio = new GrupoRadio(u("Criterio del Máximo"),
                                  {"Sensible Local", calefaccion ? u("Sensible Batería") : u("Total Batería")}, 1, pagina);
  criterio->setObjectName("rgCriterio" + lado + c);
  criterio->setGeometry(608, 400, 168, 62);
  criterio->PonItemIndex(0);

  // Into the window's members.
  if (calefaccion && !tc) HorarioC1Inv = g, rgCal = mes, rgSitioCal = sitio, rgTipoCal = tipo, cbSeriesCal = conceptos,
                          cbMaximoCal = maximo, rgCriterioCal = criterio;
  // Exactly one of these four conditions holds per call, and its comma expression stores all seven
  // controls. A control added to the page needs an assignment in each of the four.
  if (!calefaccion && !tc) HorarioC1Ver = g, rgRef = mes, rgSitioRef = sitio, rgTipoRef = tipo,
                           cbSeriesRef = conceptos, cbMaximoRef = maximo, rgCriterioRef = criterio;
  if (calefaccion && tc) HorarioC1InvC = g, rgCalC = mes, rgSitioCalC = sitio, rgTipoCalC = tipo,
                         cbSeriesCalC = conceptos, cbMaximoCalC = maximo, rgCriterioCalC = criterio;
  if (!calefaccion && tc) HorarioC1VerC = g, rgRefC = mes, rgSitioRefC = sitio, rgTipoRefC = tipo,
                          cbSeriesRefC = conceptos, cbMaximoRefC = maximo, rgCriterioRefC = criterio;
  return pagina;
}

// Lays out two panels side by side, the peak in the room on the left and the peak at the coil on
// the right. Nothing is stored in members: fields and grids are found later by object name, so the
// names built here are what other code depends on.
QWidget* TforResEspacio::creaPaginaTablas(QWidget* pagina, bool calefaccion, bool tc) {
  const QString c = tc ? "C" : "";
  const int columnas = calefaccion ? 3 : 4;
  rotulo(pagina, calefaccion ? u("Cargas Punta de Calefacción") : u("Cargas Punta de Refrigeración"), 8, 4, 300, true);
  rotulo(pagina, "Superficie", 420, 6, 60);
  edicion(pagina, QString(calefaccion ? "edtSup1" : "edtSup2") + c, 484, 4, 70);
  rotulo(pagina, u("m²"), 558, 6, 30);
  const QString paneles[2] = {"Para Punta Sensible en el Local", calefaccion ? u("Para Punta Sensible en la Batería")
                                                                              : u("Para Punta Total en la Batería")};
  for (int p = 0; p < 2; ++p) {
    // The left panel starts at x = 8 and the right one at 392, which leaves room for the widest
    // grid, 320 pixels plus its frame.
    const int x = 8 + 384 * p;
    const QString b = p == 1 ? "B" : "";
    rotulo(pagina, paneles[p], x, 34, 370, true);
    rotulo(pagina, "Hora", x, 58, 34);
    rotulo(pagina, "Mes", x + 120, 58, 30);
    // Names: the TC run's C comes before the coil's B (edtHoraInvCB, sgCalMaxCB).
    edicion(pagina, QString(calefaccion ? "edtHoraInv" : "edtHoraVer") + c + b, x + 36, 56, 60);
    edicion(pagina, QString(calefaccion ? "edtMesCal" : "edtMesRef") + c + b, x + 152, 56, 60);
    rejillaPunta(pagina, QString(calefaccion ? "sgCalMax" : "sgRefMax") + c + b, columnas, 4, x, 84);
    rotulo(pagina, "Desglose", x, 176, 100, true);
    // One row more than the breakdown has, for the headings in row 0.
    rejillaPunta(pagina, QString(calefaccion ? "sgDCalMax" : "sgDRefMax") + c + b, columnas,
                 int(tablapunta::kFilasDesglose) + 1, x, 196);
  }
  return pagina;
}

// Creates the series of all charts and the items of the tick lists. Titles, colours and lists must
// end up in the same concept order, as everything afterwards works by position.
void TforResEspacio::creaSeriesHorarias() {
  const int n = numeroConceptos;
  listaTitulosSensible.clear();
  listaTitulosLatente.clear();
  listaTitulosTotal.clear();
  listaTitulosTemperatura.clear();
  for (int k = 0; k < n; ++k) {
    const QString t = u(kTitulos[k]);
    listaTitulosSensible << t;
    listaTitulosLatente << t;
    listaTitulosTotal << t;
  }
  // The three title lists start as copies of the sensible titles; only rows 14 and 15 name the
  // type and are replaced. These fixed positions, like the loop over kTitulos, count on
  // numeroConceptos being 16.
  listaTitulosLatente[14] = u("Ventilación Latente");
  listaTitulosTotal[14] = u("Ventilación Total");
  listaTitulosLatente[15] = u("Batería Latente");
  listaTitulosTotal[15] = u("Batería Total");
  for (int j = 0; j < numeroTemperaturas; ++j) listaTitulosTemperatura << kTemperaturas[j];
  for (std::size_t k = 0; k < 16; ++k) {
    if (k < 14) {
      coloresSensible[k] = coloresLatente[k] = coloresTotal[k] = color(kColores[k]);
    } else {
      // Ventilation and coil are shown with their three types at once, so here the colour tells
      // the type: blue sensible, red latent, green total. The other concepts are shown one type at
      // a time and keep a single colour.
      coloresSensible[k] = color(0x0000FF);
      coloresLatente[k] = color(0xFF0000);
      coloresTotal[k] = color(0x008000);
    }
  }
  for (auto* l : {&listaSeriesCalTV, &listaSeriesRefTV, &listaSeriesTempTV, &listaSeriesCalTC, &listaSeriesRefTC,
                  &listaSeriesTempTC})
    l->clear();

  const QStringList* titulos[3] = {&listaTitulosSensible, &listaTitulosLatente, &listaTitulosTotal};
  const std::array<QColor, 16>* colores[3] = {&coloresSensible, &coloresLatente, &coloresTotal};
  // Type outside and concept inside gives the position n * t + k. With n = 16, the latent series
  // of "Infiltración" (k = 8) lies at 16 * 1 + 8 = 24. Swapping the loops would break every lookup
  // by position.
  for (int t = 0; t < 3; ++t)
    for (int k = 0; k < n; ++k) {
      const QString& titulo = (*titulos[t])[k];
      const QColor& c = (*colores[t])[std::size_t(k)];
      // Only the sensible series start with a legend entry, which agrees with the type group
      // starting at index 0.
      for (Horario& h : horarios_) h.series->push_back(creaSerie(h.grafico, titulo, c, t == 0));
      // One tick serves the three types of a concept, so items are added in the first pass only,
      // and for k = 0 to 13. Ventilation and coil are chosen through the place group instead.
      if (t == 0 && k < n - 2)
        for (QListWidget* lista : {cbSeriesRef, cbSeriesCal, cbSeriesRefC, cbSeriesCalC}) {
          // Setting flags and ticks would otherwise raise itemChanged for each item while the
          // series lists are still incomplete.
          QSignalBlocker bloqueo(lista);
          auto* item = new QListWidgetItem(titulo, lista);
          item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
          item->setCheckState(Qt::Checked);
        }
    }
  for (int j = 0; j < numeroTemperaturas; ++j) {
    const QColor c = color(kColoresTemperaturas[j]);
    // TV and TC get the same titles and colours at the same index, each in its own chart.
    listaSeriesTempTV.push_back(creaSerie(ChartTemp1, listaTitulosTemperatura[j], c, true));
    listaSeriesTempTC.push_back(creaSerie(ChartTemp1C, listaTitulosTemperatura[j], c, true));
  }
  // The temperature charts keep a manual scale.
  for (QChartView* g : {ChartTemp1, ChartTemp1C}) PonEjeVertical(g->objectName().toStdString(), -20.0, 55.0);
}

// Writes the fixed texts, in bold: headings in row 0 and row names in column 0. Values belong from
// row 1 and column 1 on. Each call sets new items, and the table deletes the ones they replace.
void TforResEspacio::escribeCabecerasTablas() {
  const char* columnas[3] = {"Sensible", "Latente", "Total"};
  auto escribe = [](QTableWidget* t, int fila, int columna, const char* texto) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(texto));
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    t->setItem(fila, columna, item);
  };
  // Two runs, two panels and two sides make eight combinations with two grids each. The run's
  // suffix goes before the panel's, as in creaPaginaTablas: "sg" + "Cal" + "Max" + "CB" gives
  // sgCalMaxCB.
  for (const char* c : {"", "C"})
    for (const char* b : {"", "B"})
      for (const char* lado : {"Cal", "Ref"}) {
        const QString sufijo = QString(c) + b;
        QTableWidget* punta = findChild<QTableWidget*>(QString("sg") + lado + "Max" + sufijo);
        QTableWidget* desglose = findChild<QTableWidget*>(QString("sgD") + lado + "Max" + sufijo);
        for (QTableWidget* t : {punta, desglose}) {
          // A grid that is not found is skipped, so a window without some of these pages does no
          // harm.
          if (!t) continue;
          escribe(t, 0, 0, "KW");
          // In heating grids "Total" is written too, into the hidden fourth column.
          for (int j = 0; j < 3; ++j) escribe(t, 0, j + 1, columnas[j]);
        }
        if (punta)
          for (int i = 0; i < 3; ++i) escribe(punta, i + 1, 0, tablapunta::kPunta[i]);
        if (desglose)
          for (std::size_t i = 0; i < tablapunta::kFilasDesglose; ++i)
            escribe(desglose, int(i) + 1, 0, tablapunta::kDesglose[i].texto);
      }
}

// TC adds 2 and cooling adds 1, so cooling TC is 2 + 1 = 3, the last record of horarios_.
TforResEspacio::Horario& TforResEspacio::horario(bool calefaccion, bool tc) {
  return horarios_[std::size_t((tc ? 2 : 0) + (calefaccion ? 0 : 1))];
}

// Turns the names used by the results and reports into the lists. The comparison is exact, and an
// unknown name gives null, which callers must check.
std::vector<QLineSeries*>* TforResEspacio::lista(const std::string& nombre) {
  if (nombre == "listaSeriesCalTV") return &listaSeriesCalTV;
  if (nombre == "listaSeriesRefTV") return &listaSeriesRefTV;
  if (nombre == "listaSeriesTempTV") return &listaSeriesTempTV;
  if (nombre == "listaSeriesCalTC") return &listaSeriesCalTC;
  if (nombre == "listaSeriesRefTC") return &listaSeriesRefTC;
  if (nombre == "listaSeriesTempTC") return &listaSeriesTempTC;
  return nullptr;
}

// Replaces the 24 points in one go, with the hour as x and the value as y, so the chart is
// notified once and not for every point. An unknown list or an index out of range is ignored. The
// vertical axis is left as it is.
void TforResEspacio::PonValoresSerie(const std::string& nombre, int indice, const std::array<double, 24>& valores) {
  std::vector<QLineSeries*>* l = lista(nombre);
  if (!l || indice < 0 || indice >= int(l->size())) return;
  QVector<QPointF> puntos(24);
  for (int h = 0; h < 24; ++h) puntos[h] = QPointF(h, valores[std::size_t(h)]);
  (*l)[std::size_t(indice)]->replace(puntos);
}

// ---------------------------------------------------------------- visibility

void TforResEspacio::filtroConceptos(Horario& h) {
  const int n = numeroConceptos;
  std::vector<QLineSeries*>& l = *h.series;
  const int indice = h.tipo->ItemIndex();
  // Any index other than 0 or 1 counts as total, including the -1 of an empty selection.
  const int tipo = indice == 0 ? 0 : indice == 1 ? 1 : 2;
  for (int k = 0; k <= n - 3; ++k) {
    QListWidgetItem* item = h.conceptos->item(k);
    // A missing item counts as not ticked, so its series are hidden.
    const bool marcado = item && item->checkState() == Qt::Checked;
    for (int t = 0; t < 3; ++t) {
      // Of the three series of a ticked concept only the one of the chosen type is shown. With
      // type latent and row 0 ticked, position 16 is visible and 0 and 32 are hidden.
      const bool visible = marcado && t == tipo;
      ponSerie(l[std::size_t(n * t + k)], visible, visible);
    }
  }
  // Ventilation and coil have no tick and are always hidden here; soloFila is what brings them up.
  // Without this loop they would stay on screen after going back to the room's concepts.
  for (int k = n - 2; k < n; ++k)
    for (int t = 0; t < 3; ++t) ponSerie(l[std::size_t(n * t + k)], false, false);
  h.grafico->viewport()->update();
}

// Shows one concept with its three types together and hides all the rest, whatever the ticks and
// the type group say. For row 14 the visible positions are 14, 30 and 46.
void TforResEspacio::soloFila(Horario& h, int fila) {
  const int n = numeroConceptos;
  for (int k = 0; k < n; ++k)
    for (int t = 0; t < 3; ++t) ponSerie((*h.series)[std::size_t(n * t + k)], k == fila, k == fila);
}

void TforResEspacio::sitio(Horario& h) {
  const int indice = h.sitio->ItemIndex();
  // Back in the room's view the ticks and the type count again. They kept their state while
  // disabled, so the earlier selection returns.
  if (indice == 0) {
    h.tipo->setEnabled(true);
    h.conceptos->setEnabled(true);
    filtroConceptos(h);
  } else if (indice == 1 || indice == 2) {
    // Type and ticks have no effect on a single row, so both are disabled until the room is chosen
    // again.
    h.tipo->setEnabled(false);
    h.conceptos->setEnabled(false);
    // Index 1 is ventilation, the last row but one, and index 2 the coil, the last row. Any other
    // index changes no series.
    soloFila(h, indice == 1 ? numeroConceptos - 2 : numeroConceptos - 1);
  }
  h.grafico->viewport()->update();
}

void TforResEspacio::cbSeriesCalClick() { filtroConceptos(horario(true, false)); }
void TforResEspacio::cbSeriesRefClick() { filtroConceptos(horario(false, false)); }
void TforResEspacio::cbSeriesCalCClick() { filtroConceptos(horario(true, true)); }
void TforResEspacio::cbSeriesRefCClick() { filtroConceptos(horario(false, true)); }
// The type needs no handling of its own, since filtroConceptos reads the group each time it runs.
void TforResEspacio::rgTipoCalClick() { cbSeriesCalClick(); }
void TforResEspacio::rgTipoRefClick() { cbSeriesRefClick(); }
void TforResEspacio::rgTipoCalCClick() { cbSeriesCalCClick(); }
void TforResEspacio::rgTipoRefCClick() { cbSeriesRefCClick(); }
void TforResEspacio::rgSitioCalClick() { sitio(horario(true, false)); }
void TforResEspacio::rgSitioRefClick() { sitio(horario(false, false)); }
void TforResEspacio::rgSitioCalCClick() { sitio(horario(true, true)); }
void TforResEspacio::rgSitioRefCClick() { sitio(horario(false, true)); }
// These show the row directly: the place group is not moved, and the type and tick controls stay
// enabled or disabled as they were.
void TforResEspacio::MuestraVentilacionCal() { soloFila(horario(true, false), numeroConceptos - 2); }
void TforResEspacio::MuestraVentilacionRef() { soloFila(horario(false, false), numeroConceptos - 2); }
void TforResEspacio::MuestraVentilacionCalC() { soloFila(horario(true, true), numeroConceptos - 2); }
void TforResEspacio::MuestraVentilacionRefC() { soloFila(horario(false, true), numeroConceptos - 2); }
void TforResEspacio::MuestraBateriaCal() { soloFila(horario(true, false), numeroConceptos - 1); }
void TforResEspacio::MuestraBateriaRef() { soloFila(horario(false, false), numeroConceptos - 1); }
void TforResEspacio::MuestraBateriaCalC() { soloFila(horario(true, true), numeroConceptos - 1); }
void TforResEspacio::MuestraBateriaRefC() { soloFila(horario(false, true), numeroConceptos - 1); }
// A new criterion shows at the next fill; the visible series are re-applied now.
void TforResEspacio::rgCriterioCalClick() { rgSitioCalClick(); }
void TforResEspacio::rgCriterioRefClick() { rgSitioRefClick(); }
void TforResEspacio::rgCriterioCalCClick() { rgSitioCalCClick(); }
void TforResEspacio::rgCriterioRefCClick() { rgSitioRefCClick(); }

// ---------------------------------------------------------------- months

void TforResEspacio::mes(bool tc) {
  // Both months are read whichever group was clicked, because one fill covers heating and cooling.
  // The cooling month goes first in every call below.
  const int mesRef = (tc ? rgRefC : rgRef)->ItemIndex();
  const int mesCal = (tc ? rgCalC : rgCal)->ItemIndex();
  // The flag decides whether a group or a single result is filled. With the flag set, a missing
  // group does not fall back to resultadoActual.
  if (esAgrupacion) {
    auto& rellena = tc ? rellenaAgrupacionTC : rellenaAgrupacionTV;
    if (agrupacionActual && rellena) rellena(agrupacionActual, mesRef, mesCal);
  } else if (resultadoActual) {
    if (tc)
      resultadoActual->RellenaCargasPuntaTC(mesRef, mesCal);
    else
      resultadoActual->RellenaCargasPuntaTV(mesRef, mesCal);
  }
}

// Heating and cooling handlers of a run do the same: picking a heating month also refills the
// cooling page, with the month selected there.
void TforResEspacio::rgCalClick() { mes(false); }
void TforResEspacio::rgRefClick() { mes(false); }
void TforResEspacio::rgCalCClick() { mes(true); }
void TforResEspacio::rgRefCClick() { mes(true); }

void TforResEspacio::maximo(Horario& h) {
  if (h.maximo->isChecked()) {
    // A peak month outside 0 to 11 leaves the selection as it was, and the fill below then uses
    // that month.
    if (*h.mesMaximo >= 0 && *h.mesMaximo < 12) h.mes->PonItemIndex(*h.mesMaximo);
    // Called outright, so the pages are filled even when the peak month was already selected.
    mes(h.tc);
    // Disabled while the box is ticked, so the user cannot move the page away from the peak month.
    h.mes->setEnabled(false);
  } else {
    // Unticking only frees the group: the peak month stays selected and nothing is filled again.
    h.mes->setEnabled(true);
  }
}

void TforResEspacio::cbMaximoCalClick() { maximo(horario(true, false)); }
void TforResEspacio::cbMaximoRefClick() { maximo(horario(false, false)); }
void TforResEspacio::cbMaximoCalCClick() { maximo(horario(true, true)); }
void TforResEspacio::cbMaximoRefCClick() { maximo(horario(false, true)); }

// ---------------------------------------------------------------- hints

void TforResEspacio::pista(QChartView* g, int y) {
  const QList<QAbstractSeries*> series = g->chart()->series();
  // The conversion to a value goes through the axes of a series, so an empty chart gives no hint.
  if (series.isEmpty()) return;
  // The position passes from viewport to scene, from scene to chart and from chart to axis value.
  // The x of 0 is arbitrary, as only the y of the result is used.
  const QPointF escena = g->mapToScene(QPoint(0, y));
  const QPointF valor = g->chart()->mapToValue(g->chart()->mapFromScene(escena), series.front());
  const QString texto = QString::fromStdString(ConfiguracionRegional::RealATextoFijo(valor.y(), 2));
  g->setToolTip(texto);
  // The tooltip is stored in any case, but it pops up at the pointer only if the chart is on
  // screen.
  if (g->isVisible()) QToolTip::showText(QCursor::pos(), texto, g);
}

void TforResEspacio::HorarioC1InvMouseDown(QChartView* g, int y) { pista(g, y); }
void TforResEspacio::HorarioC1VerMouseDown(QChartView* g, int y) { pista(g, y); }
void TforResEspacio::ChartTemp1MouseDown(QChartView* g, int y) { pista(g, y); }

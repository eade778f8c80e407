// The hidden hourly peak-load page of the building results window: the building's loads
// of the extreme day of a month, by concept, and the building's peak tables.
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "results/UnionResEspacio.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforResEdificio.h"

using namespace QtCharts;

namespace {

// A title's position here is its position within a block of fifteen series, and grafico repeats
// the block once for each entry of kTipos. Moving an entry therefore shifts the index that callers
// of PonValoresSerie must pass.
const char* const kTitulos[15] = {"Total",          "Cond. Muros",          "Cond. Cubiertas", "Cond. Suelos",
                                  "Cond. Ventanas", "Total Conducción",     "Rad. Ventanas",   "Infiltración",
                                  "Total Cargas Externas", "Ocupantes",     "Iluminación",     "Equipos",
                                  "Total Cargas Internas", "Ventilación",   "Batería"};
const char* const kTipos[3] = {"Sensible", "Latente", "Total"};

// Fills one chart with 3 × 15 = 45 series and records them in lista at k * 15 + i: index 18 is 1 *
// 15 + 3, "Cond. Suelos" of the "Latente" block. The list is appended to and not emptied, so it
// has to be empty on entry for those indexes to hold.
QChartView* grafico(QWidget* pagina, const char* nombre, std::vector<QLineSeries*>& lista) {
  auto* chart = new QChart;
  auto* eje = new QValueAxis;
  auto* horas = new QValueAxis;
  horas->setRange(0, 23);
  chart->addAxis(horas, Qt::AlignBottom);
  chart->addAxis(eje, Qt::AlignLeft);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 15; ++i) {
      auto* s = new QLineSeries;
      // The last two items carry their kind in the title.
      s->setName(i >= 13 ? QString::fromUtf8(kTitulos[i]) + " " + kTipos[k] : QString::fromUtf8(kTitulos[i]));
      // A flat line of 24 zeros, one point per hour, stands in until PonValoresSerie replaces it.
      for (int h = 0; h < 24; ++h) s->append(h, 0.0);
      chart->addSeries(s);
      // Qt attaches a series only to axes of the chart it already belongs to, so addAxis and
      // addSeries have to come first. From addSeries on the chart owns the series and lista merely
      // points at it.
      s->attachAxis(horas);
      s->attachAxis(eje);
      lista.push_back(s);
    }
  auto* v = new QChartView(chart, pagina);
  v->setObjectName(nombre);
  return v;
}

QTableWidget* tabla(QWidget* pagina, const char* nombre, int filas) {
  auto* t = new QTableWidget(filas, 4, pagina);
  t->setObjectName(nombre);
  return t;
}

QStringList meses() {
  return {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
}

}  // namespace

void TforResEdificio::creaPaginaPunta() {
  // The design keeps this page control hidden; nothing shows it.
  pcPunta = new QTabWidget(this);
  pcPunta->setObjectName("pcPunta");
  pcPunta->hide();
  tsPunta = new QWidget;
  tsPunta->setObjectName("tsPunta");
  tsPuntaCte = new QWidget;
  tsPuntaCte->setObjectName("tsPuntaCte");
  pcPunta->addTab(tsPunta, "Carga Punta a T Var.");
  pcPunta->addTab(tsPuntaCte, "Carga Punta a T Cte.");
  auto* pestanas = new QTabWidget(tsPunta);
  auto* calefaccion = new QWidget;
  auto* refrigeracion = new QWidget;
  auto* maximos = new QWidget;
  pestanas->addTab(calefaccion, QString::fromUtf8("Calefacción"));
  pestanas->addTab(refrigeracion, QString::fromUtf8("Refrigeración"));
  pestanas->addTab(maximos, QString::fromUtf8("Máximos"));
  // The object names given to charts and tables are lookup keys: Repinta and PonCeldaPunta find
  // their control by name, and after a rename on one side only they would silently do nothing.
  HorarioC1Inv = grafico(calefaccion, "HorarioC1Inv", listaSeriesCal);
  HorarioC1Ver = grafico(refrigeracion, "HorarioC1Ver", listaSeriesRef);
  rgCal = new GrupoRadio("Mes", meses(), 6, calefaccion);
  rgCal->setObjectName("rgCal");
  rgRef = new GrupoRadio("Mes", meses(), 6, refrigeracion);
  rgRef->setObjectName("rgRef");
  const QStringList metodos = {QString::fromUtf8("Suma de los máximos"), QString::fromUtf8("Máximo de la suma")};
  rgMaximo = new GrupoRadio(QString::fromUtf8("Método"), metodos, 1, calefaccion);
  rgMaximo->setObjectName("rgMaximo");
  rgMaximoRef = new GrupoRadio(QString::fromUtf8("Método"), metodos, 1, refrigeracion);
  rgMaximoRef->setObjectName("rgMaximoRef");
  rgMaximo->PonItemIndex(0);
  rgMaximoRef->PonItemIndex(0);
  // The handlers are assigned after the initial choices above, so setting up the page cannot run
  // them.
  rgCal->alPulsar = [this] { rgCalClick(); };
  rgRef->alPulsar = [this] { rgRefClick(); };
  rgMaximo->alPulsar = [this] { rgMaximoClick(rgMaximo->ItemIndex()); };
  rgMaximoRef->alPulsar = [this] { rgMaximoClick(rgMaximoRef->ItemIndex()); };
  sgCalMax = tabla(maximos, "sgCalMax", 4);
  sgRefMax = tabla(maximos, "sgRefMax", 4);
  // One row more than the breakdown has, for the header row; the 4 of the two tables above is
  // likewise a header and three rows.
  sgDCalMax = tabla(maximos, "sgDCalMax", int(tablapunta::kFilasDesglose) + 1);
  sgDRefMax = tabla(maximos, "sgDRefMax", int(tablapunta::kFilasDesglose) + 1);
  auto caja = [&](const char* nombre) {
    auto* e = new QLineEdit(maximos);
    e->setObjectName(nombre);
    e->setReadOnly(true);
    return e;
  };
  edtMesCal = caja("edtMesCal");
  edtMesRef = caja("edtMesRef");
  edtHoraInv = caja("edtHoraInv");
  edtHoraVer = caja("edtHoraVer");
  edtSup1 = caja("edtSup1");
  // Header cells: the unit, the rows and the kinds.
  for (QTableWidget* t : {sgCalMax, sgRefMax, sgDCalMax, sgDRefMax}) {
    t->setItem(0, 0, new QTableWidgetItem("kW"));
    for (int c = 0; c < 3; ++c) t->setItem(0, c + 1, new QTableWidgetItem(kTipos[c]));
    const bool desglose = t == sgDCalMax || t == sgDRefMax;
    const int filas = desglose ? int(tablapunta::kFilasDesglose) : 3;
    for (int r = 0; r < filas; ++r)
      t->setItem(r + 1, 0,
                 new QTableWidgetItem(QString::fromUtf8(desglose ? tablapunta::kDesglose[r].texto : tablapunta::kPunta[r])));
  }
}

// Replaces the 24 hourly values of one series, addressed by list name and by the index grafico
// gave it. An unknown list name or an index outside the list is ignored, which also covers lists
// that are still empty. The single replace makes the chart update once instead of 24 times.
void TforResEdificio::PonValoresSerie(const std::string& nombre, int indice, const std::array<double, 24>& valores) {
  std::vector<QLineSeries*>* l = nombre == "listaSeriesCal" ? &listaSeriesCal
                                 : nombre == "listaSeriesRef" ? &listaSeriesRef
                                                              : nullptr;
  if (!l || indice < 0 || indice >= int(l->size())) return;
  QVector<QPointF> puntos(24);
  for (int h = 0; h < 24; ++h) puntos[h] = QPointF(h, valores[std::size_t(h)]);
  (*l)[std::size_t(indice)]->replace(puntos);
}

// Row and column count from the header cells, so values start at row 1, column 1; positions
// outside the table are dropped. setItem takes ownership of the new item and deletes the one it
// displaces.
void TforResEdificio::PonCeldaPunta(const std::string& rejilla, int columna, int fila, const std::string& texto) {
  auto* t = findChild<QTableWidget*>(QString::fromStdString(rejilla));
  if (!t || fila < 0 || fila >= t->rowCount() || columna < 0 || columna >= t->columnCount()) return;
  t->setItem(fila, columna, new QTableWidgetItem(QString::fromStdString(texto)));
}

void TforResEdificio::PonEjeAutomatico(const std::string& nombre) {
  controlesresultados::EjeAutomatico(nombre == "HorarioC1Inv"   ? HorarioC1Inv
                                     : nombre == "HorarioC1Ver" ? HorarioC1Ver
                                                                : nullptr);
}

// A chart view paints on its viewport, so that is the widget to update.
void TforResEdificio::Repinta(const std::string& nombre) {
  if (auto* g = findChild<QChartView*>(QString::fromStdString(nombre))) g->viewport()->update();
}

// Both months go along whichever group was clicked, cooling first, so rgCalClick can simply call
// this. Without a grouping the click has no effect.
void TforResEdificio::rgRefClick() {
  if (agrupacionEdificio) agrupacionEdificio->RellenaGraficoEdificio(rgRef->ItemIndex(), rgCal->ItemIndex());
}

void TforResEdificio::rgCalClick() { rgRefClick(); }

// The heating and cooling pages each have a method group, and both are set to the same index so
// they cannot disagree. Index 1 selects kMaximoDeSuma and then runs CalculaPuntas; tipoUnion is
// set before that call. Any other index selects kSumaDeMaximos.
void TforResEdificio::rgMaximoClick(int indice) {
  rgMaximo->PonItemIndex(indice);
  rgMaximoRef->PonItemIndex(indice);
  if (!agrupacionEdificio) return;
  agrupacionEdificio->tipoUnion = indice == 1 ? UnionResEspacio::kMaximoDeSuma : UnionResEspacio::kSumaDeMaximos;
  if (indice == 1) agrupacionEdificio->CalculaPuntas();
}

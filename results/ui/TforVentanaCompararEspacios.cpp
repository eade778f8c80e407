/*
 * Lets the user pick one space in each of two trees and compares their monthly heating demand as
 * overlaid bars. A click passes through elige, which writes the name, draws the plan and stores
 * the result; choosing rbCal then builds the chart from the two stored results. Inicializa must
 * come first, because picks are resolved against the results it keeps. The charts share one
 * context menu, and graficoPopup remembers which of them opened it for the save and add-to-list
 * actions. A notice registered in the constructor drops all result pointers when their results are
 * destroyed.
 */
#include "results/ui/NombresEnteros.h"
#include "results/ui/TforVentanaCompararEspacios.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ui/MapaBitsImagen.h"
#include "results/Meses.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/ui/ControlesResultados.h"
#include "results/ui/CopiaArbolResultados.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using namespace QtCharts;
namespace arbol = copiaarbolresultados;

namespace {

// Bar charts match categories to values by position, so label 0 names the month whose demand is
// value 0 of each bar set.
constexpr const auto& kMeses = meses::kAbreviados;

// Builds an empty chart with its axes already in place: months as categories for bars, or hours 0
// to 23 otherwise, plus a vertical value axis. The axes are added once here and survive a redraw,
// as rbCalClick removes series only.
QChartView* grafico(const char* nombre, QWidget* padre, bool barras) {
  auto* g = new QChartView(padre);
  g->setObjectName(nombre);
  g->chart()->setAnimationOptions(QChart::NoAnimation);
  g->chart()->legend()->setAlignment(Qt::AlignBottom);
  // With this policy the view emits customContextMenuRequested, which the constructor connects to
  // the shared menu.
  g->setContextMenuPolicy(Qt::CustomContextMenu);
  if (barras) {
    auto* meses = new QBarCategoryAxis(g->chart());
    QStringList m;
    for (const char* t : kMeses) m << t;
    meses->setCategories(m);
    g->chart()->addAxis(meses, Qt::AlignBottom);
  } else {
    auto* horas = new QValueAxis(g->chart());
    horas->setRange(0, 23);
    horas->setLabelFormat("%.0f");
    g->chart()->addAxis(horas, Qt::AlignBottom);
  }
  g->chart()->addAxis(new QValueAxis(g->chart()), Qt::AlignLeft);
  return g;
}


}  // namespace

TforVentanaCompararEspacios::TforVentanaCompararEspacios(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("forVentanaCompararEspacios");
  setWindowTitle("Comparar 2 Espacios");
  resize(752, 398);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  (new QVBoxLayout(this))->addWidget(PageControl1);

  auto* general = new QWidget;
  auto* g = new QGridLayout(general);
  Edit1 = new QLineEdit(general);
  Edit1->setObjectName("Edit1");
  Edit2 = new QLineEdit(general);
  Edit2->setObjectName("Edit2");
  Arbol1 = new QTreeWidget(general);
  Arbol1->setObjectName("Arbol1");
  Arbol2 = new QTreeWidget(general);
  Arbol2->setObjectName("Arbol2");
  for (QTreeWidget* a : {Arbol1, Arbol2}) {
    a->setHeaderHidden(true);
    nombresenteros::Arbol(a);
  }
  for (QLineEdit* e : {Edit1, Edit2}) nombresenteros::Campo(e);
  Imagen = new QLabel(general);
  Imagen->setObjectName("Imagen");
  Imagen->setFixedSize(209, 201);
  btnAceptar = new QPushButton("Aceptar", general);
  btnAceptar->setObjectName("btnAceptar");
  g->addWidget(new QLabel("Espacio 1:", general), 0, 0);
  g->addWidget(Edit1, 0, 1);
  g->addWidget(new QLabel("Espacio 2:", general), 0, 2);
  g->addWidget(Edit2, 0, 3);
  g->addWidget(Arbol1, 1, 0, 1, 2);
  g->addWidget(Arbol2, 1, 2, 1, 2);
  g->addWidget(Imagen, 1, 4, Qt::AlignTop);
  g->addWidget(btnAceptar, 2, 4);
  PageControl1->addTab(general, "General");
  ChartRef = grafico("ChartRef", nullptr, true);
  HorarioC1Ver = grafico("HorarioC1Ver", nullptr, false);
  PageControl1->addTab(controlesresultados::PaginaRefrigeracionCalefaccion(rbRef, "rbRef", rbCal, "rbCal", ChartRef), "Demanda Mensual");
  PageControl1->addTab(controlesresultados::PaginaRefrigeracionCalefaccion(rbRef1, "rbRef1", rbCal1, "rbCal1", HorarioC1Ver),
                       "Cargas Horarias");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  connect(PopupMenu1->addAction("Guardar Imagen"), &QAction::triggered, this, [this] { GuardarImagen1Click(); });
  connect(PopupMenu1->addAction(QString::fromUtf8("Añadir a Lista de Imágenes")), &QAction::triggered, this,
          [this] { AnadiraListadeImagenes1Click(); });
  sdFoto = graficoimagen::CreaDialogoGuardar(this);
  sdFoto->setObjectName("sdFoto");

  connect(Arbol1, &QTreeWidget::itemClicked, this, [this] { Arbol1Click(); });
  connect(Arbol2, &QTreeWidget::itemClicked, this, [this] { Arbol2Click(); });
  connect(Arbol1, &QTreeWidget::itemDoubleClicked, this, [this] { Arbol1DblClick(); });
  connect(Arbol2, &QTreeWidget::itemDoubleClicked, this, [this] { Arbol2DblClick(); });
  // A radio button emits toggled when it is switched off as well, so the chart is rebuilt only
  // when rbCal becomes the chosen one.
  connect(rbCal, &QRadioButton::toggled, this, [this](bool elegido) {
    if (elegido) rbCalClick();
  });
  // Each connection captures its own chart, which is how the single menu learns where it was
  // opened. The position arrives in widget coordinates and the menu needs screen coordinates,
  // hence mapToGlobal.
  for (QChartView* c : {ChartRef, HorarioC1Ver})
    connect(c, &QWidget::customContextMenuRequested, this,
            [this, c](const QPoint& p) { ChartRefContextPopup(c, c->mapToGlobal(p)); });
  // Results destroyed by a new calculation are forgotten, never read again.
  avisoFin_ = Resultados::PonAvisoFin([this](const Resultados* r) {
    // Both picked results come from the same results object, so they are dropped together with it;
    // the end of any other results changes nothing here.
    if (r != resultados) return;
    resultados = nullptr;
    resultadoEspacio1 = resultadoEspacio2 = nullptr;
  });
}

TforVentanaCompararEspacios::~TforVentanaCompararEspacios() { Resultados::QuitaAvisoFin(avisoFin_); }

void TforVentanaCompararEspacios::Inicializa(QTreeWidget* arbolResultados, Resultados* r) {
  resultados = r;
  resultadoEspacio1 = resultadoEspacio2 = nullptr;
  Edit1->setText("");
  Edit2->setText("");
  arbol::Copia(arbolResultados, Arbol1);
  arbol::Copia(arbolResultados, Arbol2);
}

// Shared by the click handlers of both trees; the result is passed by reference so that the same
// steps fill either field. A node that is not a space returns early and leaves the earlier name,
// plan and result as they were.
void TforVentanaCompararEspacios::elige(QTreeWidget* a, QLineEdit* nombre, ObjetoBase*& resultado) {
  QTreeWidgetItem* nodo = a->currentItem();
  if (!arbol::EsEspacio(nodo)) return;
  nombre->setText(nodo->text(0));
  DibujaEspacio(nodo);
  // A node without a result stores null here, and rbCalClick then leaves that space out of the
  // chart.
  resultado = arbol::Resultado(resultados, nodo);
}

void TforVentanaCompararEspacios::Arbol1Click() { elige(Arbol1, Edit1, resultadoEspacio1); }
void TforVentanaCompararEspacios::Arbol2Click() { elige(Arbol2, Edit2, resultadoEspacio2); }
void TforVentanaCompararEspacios::Arbol1DblClick() { elige(Arbol1, Edit1, resultadoEspacio1); }

void TforVentanaCompararEspacios::Arbol2DblClick() {
  // Any node: only a space names itself and draws, but every node gives its result.
  QTreeWidgetItem* nodo = Arbol2->currentItem();
  if (!nodo) return;
  if (arbol::EsEspacio(nodo)) Edit2->setText(nodo->text(0));
  DibujaEspacio(nodo);
  // This may be the result of something other than a space; rbCalClick filters it out with its
  // cast to ResEspacio.
  resultadoEspacio2 = arbol::Resultado(resultados, nodo);
}

// Finds the space in the building model by two names, first the floor from the parent node and
// then the space within that floor, because the tree holds only texts. If either lookup fails, the
// picture already shown stays.
void TforVentanaCompararEspacios::DibujaEspacio(QTreeWidgetItem* nodo) {
  if (!arbol::EsEspacio(nodo)) return;
  // The parent is read unchecked: this relies on EsEspacio accepting only nodes that hang below a
  // floor.
  const std::string planta = nodo->parent()->text(0).toStdString();
  ObjetoBase* obra = edificio ? edificio : Edificio::DameInstanciaExistente();
  if (planta.empty() || !obra) return;
  ObjetoBase* p = obra->BuscaPorNombre(planta);
  auto* espacio = p ? dynamic_cast<Espacio*>(p->BuscaPorNombre(nodo->text(0).toStdString())) : nullptr;
  if (!espacio) return;
  // A clean picture: a space of another floor, at another scale, leaves nothing behind.
  QImage imagen(Imagen->size(), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  MapaBitsImagen mapa(imagen);
  espacio->DibujaEnMapaBits(mapa);
  Imagen->setPixmap(QPixmap::fromImage(imagen));
  Imagen->repaint();
}

// Rebuilds the monthly chart from nothing: one series for each picked space that has a ResEspacio,
// then a vertical range that fits all the bars.
void TforVentanaCompararEspacios::rbCalClick() {
  QChart* c = ChartRef->chart();
  // The chart owns its series and deletes them here along with their bar sets; the axes stay and
  // are attached again below.
  c->removeAllSeries();
  QStringList meses;
  for (const char* m : kMeses) meses << m;
  // Counts the series drawn, not the space's position. If only the second space has a result, n is
  // still 0 for it and it gets the bright red, 0.8 wide bars.
  int n = 0;
  for (ObjetoBase* r : {resultadoEspacio1, resultadoEspacio2}) {
    auto* e = dynamic_cast<ResEspacio*>(r);
    if (!e) continue;
    // The space's own heating series once its monthly chart was drawn; its demands before.
    const SerieResultados& s = e->serieMensualCal;
    auto* conjunto = new QBarSet(QString::fromUtf8("Calefacción"));
    // The source is the same for all twelve months: a series with any number of points other than
    // 12 is ignored in favour of demandaMensualCal, so no index runs past its end.
    for (int m = 0; m < 12; ++m)
      conjunto->append(s.NumeroPuntos() == 12 ? s.Valor(m) : double(e->demandaMensualCal[std::size_t(m)]));
    // The second space drawn narrower over the first, so both stay visible.
    conjunto->setColor(n == 0 ? QColor(255, 0, 0) : QColor(128, 0, 0));
    conjunto->setBorderColor(Qt::black);
    // Each space needs a series of its own, since bar sets inside one series are placed side by
    // side instead of overlapping.
    auto* serie = new QBarSeries;
    serie->setName(QString::fromStdString(e->nombre));
    serie->setBarWidth(n == 0 ? 0.8 : 0.4);
    serie->append(conjunto);
    c->addSeries(serie);
    // Qt attaches an axis only to a series that already belongs to the chart, so this must follow
    // addSeries.
    for (QAbstractAxis* eje : c->axes()) serie->attachAxis(eje);
    ++n;
  }
  // Both limits start at 0, which keeps the base line of the bars in view. Demands from 5 to 12
  // give the range 0 to 12, and from -3 to 4 give -3 to 4.
  double minimo = 0, maximo = 0;
  for (QAbstractSeries* s : c->series())
    for (QBarSet* b : static_cast<QBarSeries*>(s)->barSets())
      for (int i = 0; i < b->count(); ++i) minimo = std::min(minimo, b->at(i)), maximo = std::max(maximo, b->at(i));
  // With no series, or with all values 0, both limits are 0 and the range becomes 0 to 1, so the
  // axis never has zero height. The cast holds because grafico makes the vertical axis a
  // QValueAxis.
  for (QAbstractAxis* eje : c->axes(Qt::Vertical))
    static_cast<QValueAxis*>(eje)->setRange(minimo, maximo > minimo ? maximo : minimo + 1);
  ChartRef->viewport()->update();
}

void TforVentanaCompararEspacios::ChartRefContextPopup(QChartView* g, const QPoint& posicion) {
  // Stored before the menu opens: popup returns at once, and the chosen action reads the chart
  // later.
  graficoPopup = g;
  PopupMenu1->popup(posicion);
}

void TforVentanaCompararEspacios::GuardarImagen1Click() {
  // The chart is null until a context menu has been opened on one of the two.
  if (graficoPopup) graficoimagen::GuardaConDialogo(sdFoto, graficoPopup);
}

void TforVentanaCompararEspacios::AnadiraListadeImagenes1Click() {
  if (!graficoPopup) return;
  // The caption depends on which chart opened the menu; the literal is UTF-8 and is converted as
  // such below.
  const char* leyenda = graficoPopup == ChartRef ? "Comparación Demanda Mensual" : "Comparación Cargas Horarias";
  forVentanaVisualizarFotos()->AnadeImagen(graficoimagen::Dibuja(graficoPopup), QString::fromUtf8(leyenda));
}

TforVentanaCompararEspacios* forVentanaCompararEspacios() {
  // Created without a parent on the first call, so a QApplication must already exist by then.
  static TforVentanaCompararEspacios* ventana = new TforVentanaCompararEspacios;
  return ventana;
}

/*
 * Builds the space results form at fixed positions, with two tabs holding one grid each, six total
 * labels and an export button, and keeps the one shared instance. The form computes nothing: its
 * grids, labels and view pointer are public for other code to fill. A click on the button goes
 * through btnExportarClick to the view, and is ignored while vista is null. The free functions at
 * the end create the instance on demand, look it up without creating it, and delete it.
 */
#include "results/ui/TforResEspacioTarvo.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "results/ui/FormulariosTarvo.h"
#include "results/ui/PintorCeldasTarvo.h"
#include "results/ui/VistaResultadosTarvo.h"

namespace {

TforResEspacioTarvo* instancia = nullptr;

// A grid with a fixed header row and a fixed name column, drawn by the cell painter.
QTableWidget* rejilla(QWidget* padre) {
  auto* g = new QTableWidget(1, 7, padre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  // Lets a row be made as low as one pixel, below the minimum the style would impose.
  g->verticalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setDefaultSectionSize(21);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setWordWrap(false);
  // The grid does not take ownership of a delegate, so passing g as its parent is what frees it.
  g->setItemDelegate(new PintorCeldasTarvo(1, 1, g));
  g->setGeometry(8, 8, 720, 330);
  return g;
}

QLabel* total(QWidget* padre, int x, int y) {
  auto* l = new QLabel(padre);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setGeometry(x, y, 80, 21);
  return l;
}

}  // namespace

TforResEspacioTarvo::TforResEspacioTarvo(QWidget* propietario) : QWidget(propietario) {
  setWindowTitle(QStringLiteral("Resultados de Espacios"));
  resize(780, 500);
  pcEspacio = new QTabWidget(this);
  pcEspacio->setGeometry(0, 0, 780, 440);
  // Created without a parent because addTab hands the page to the tab widget.
  tsConceptos = new QWidget;
  pcEspacio->addTab(tsConceptos, QStringLiteral("Conceptos  "));
  sgConceptos = rejilla(tsConceptos);
  // The six totals are 80 wide and start 80 apart, from 250 to 650, so they touch without
  // overlapping.
  stCalGan = total(tsConceptos, 250, 350);
  stCalPer = total(tsConceptos, 330, 350);
  stCalNet = total(tsConceptos, 410, 350);
  stRefGan = total(tsConceptos, 490, 350);
  stRefPer = total(tsConceptos, 570, 350);
  stRefNet = total(tsConceptos, 650, 350);
  auto* unidad = new QLabel(QStringLiteral("kWh/m²"), tsConceptos);
  unidad->setGeometry(170, 350, 70, 21);
  tsComponentes = new QWidget;
  pcEspacio->addTab(tsComponentes, QStringLiteral("Componentes  "));
  sgComponentes = rejilla(tsComponentes);
  btnExportar = new QPushButton(QStringLiteral("Exportar"), this);
  btnExportar->setGeometry(8, 450, 90, 25);
  QObject::connect(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
}

void TforResEspacioTarvo::btnExportarClick() {
  if (vista) vista->ExportaEspacio();
}

void TforResEspacioTarvo::PintaDegradado(QPainter& lienzo, const QRect& r, const QColor& inicio, const QColor& fin,
                                         int pasos) {
  PintorCeldasTarvo::PintaDegradado(lienzo, r, inicio, fin, pasos);
}

bool TforResEspacioTarvo::event(QEvent* evento) {
  // Activation only triggers FormActivate; the event still reaches QWidget for its normal
  // handling.
  if (evento->type() == QEvent::WindowActivate && formulariostarvo::EnFrente(this)) FormActivate();
  return QWidget::event(evento);
}

void TforResEspacioTarvo::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

TforResEspacioTarvo* forResEspacioTarvo() {
  if (!instancia) instancia = new TforResEspacioTarvo;
  return instancia;
}

TforResEspacioTarvo* forResEspacioTarvoExistente() { return instancia; }

void LiberaForResEspacioTarvo() {
  delete instancia;
  // Resetting the pointer lets a later forResEspacioTarvo build a new form instead of returning a
  // deleted one.
  instancia = nullptr;
}

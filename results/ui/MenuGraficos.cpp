/*
 * Runs one context menu for several charts of a window. A request on a chart goes through the
 * window's own callback, which can call Abre; that records the chart and pops up the menu, and the
 * actions then call the window's handlers, which can use Guarda, AnadeALista and MuestraEnVentana
 * on the recorded chart. The menu and the dialog are children of the window.
 */
#include "results/ui/MenuGraficos.h"

#include <QtCharts/QChartView>
#include <QMenu>
#include <utility>

#include "results/ui/GraficoImagen.h"
#include "results/ui/TforVentanaImagen.h"
#include "results/ui/TforVentanaVisualizarFotos.h"

using QtCharts::QChartView;

MenuGraficos::MenuGraficos(QWidget* ventana, Leyenda leyenda, const Acciones& acciones)
    : ventana_(ventana), menu_(new QMenu(ventana)), leyenda_(std::move(leyenda)) {
  // The window is the context of the connections, so Qt drops them when it is destroyed.
  QObject::connect(menu_->addAction("Guardar Imagen"), &QAction::triggered, ventana, acciones.guardar);
  QObject::connect(menu_->addAction(QString::fromUtf8("Añadir a Lista de Imágenes")), &QAction::triggered, ventana,
                   acciones.anadir);
  QObject::connect(menu_->addAction("Visualizar en Ventana"), &QAction::triggered, ventana, acciones.visualizar);
}

void MenuGraficos::Conecta(std::initializer_list<QChartView*> graficos,
                           const std::function<void(QChartView*, const QPoint&)>& abre) {
  for (QChartView* g : graficos) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a point in the chart's own coordinates, while a popup needs screen ones.
    QObject::connect(g, &QWidget::customContextMenuRequested, ventana_,
                     [abre, g](const QPoint& p) { abre(g, g->mapToGlobal(p)); });
    // Mouse events of a scroll area arrive at its viewport, so a filter on the view itself would
    // miss them.
    g->viewport()->installEventFilter(ventana_);
  }
}

void MenuGraficos::Abre(QChartView* grafico, const QPoint& posicion) {
  // popup returns at once, so the chart is recorded before an action can run.
  seleccionado_ = grafico;
  menu_->popup(posicion);
}

QFileDialog* MenuGraficos::Dialogo() {
  // Later calls return the same dialog, which keeps its state between saves.
  if (!dialogo_) dialogo_ = graficoimagen::CreaDialogoGuardar(ventana_);
  return dialogo_;
}

void MenuGraficos::Guarda() { graficoimagen::GuardaConDialogo(Dialogo(), seleccionado_); }

void MenuGraficos::AnadeALista() {
  if (!seleccionado_) return;
  forVentanaVisualizarFotos()->AnadeImagen(graficoimagen::Dibuja(seleccionado_), leyenda_(seleccionado_));
}

void MenuGraficos::MuestraEnVentana() {
  if (!seleccionado_) return;
  const QString texto = leyenda_(seleccionado_);
  // A new window for each request, so pictures can stand side by side.
  auto* ventana = new TforVentanaImagen(ventana_);
  ventana->Muestra(graficoimagen::Dibuja(seleccionado_), texto);
}

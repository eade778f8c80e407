#pragma once
// The chart menu the result windows share: "Guardar Imagen", "Añadir a Lista de
// Imágenes" and "Visualizar en Ventana" over the chart it was last opened on, each
// picture under the window's legend of that chart, and the save dialog made on first use.
#include <QString>
#include <functional>
#include <initializer_list>

class QFileDialog;
class QMenu;
class QPoint;
class QWidget;
namespace QtCharts {
class QChartView;
}

class MenuGraficos {
 public:
  using Leyenda = std::function<QString(QtCharts::QChartView*)>;
  // What the menu's three actions call, in the menu's order (the window's handlers).
  struct Acciones {
    std::function<void()> guardar, anadir, visualizar;
  };
  MenuGraficos(QWidget* ventana, Leyenda leyenda, const Acciones& acciones);

  QMenu* Menu() const { return menu_; }
  // A context-menu request of each chart calls abre with the chart and the screen point;
  // presses on its plot reach the window's event filter.
  void Conecta(std::initializer_list<QtCharts::QChartView*> graficos,
               const std::function<void(QtCharts::QChartView*, const QPoint&)>& abre);
  // The menu shown over a chart, which becomes the one its actions work on.
  void Abre(QtCharts::QChartView* grafico, const QPoint& posicion);
  QtCharts::QChartView* Seleccionado() const { return seleccionado_; }
  QFileDialog* Dialogo();
  void Guarda();
  void AnadeALista();
  void MuestraEnVentana();

 private:
  QWidget* ventana_;
  QMenu* menu_;
  Leyenda leyenda_;
  QtCharts::QChartView* seleccionado_ = nullptr;
  QFileDialog* dialogo_ = nullptr;
};

#pragma once
// "Comparar": up to six spaces picked from a copy of the results tree. One process-wide
// window from start-up to exit; closing it empties the selection.
#include <QWidget>
#include <vector>

class ObjetoBase;
class QFileDialog;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class Resultados;
namespace QtCharts {
class QChartView;
}

class TforVentanaComparar : public QWidget {
 public:
  static constexpr std::size_t kMaximoEspacios = 6;

  explicit TforVentanaComparar(QWidget* padre = nullptr);
  ~TforVentanaComparar() override;

  // Keeps the results and gives the tree a copy of the results tree.
  void Inicializa(QTreeWidget* arbolResultados, Resultados* resultados);
  // Run after each change of the selection; the charts show nothing of it yet.
  void ActualizaGraficos();
  void ArbolClick();

  QTreeWidget* Arbol;
  QTabWidget* PageControl1;
  QRadioButton *rbRef, *rbCal, *rbRef1, *rbCal1;
  QtCharts::QChartView *ChartRef, *HorarioC1Ver;
  QMenu* PopupMenu1;
  QFileDialog* sdFoto;

  Resultados* resultados = nullptr;
  std::vector<ObjetoBase*> seleccion;

 protected:
  void closeEvent(QCloseEvent* evento) override;
 private:
  int avisoFin_ = 0;
};

// The process-wide window, created on first use.
TforVentanaComparar* forVentanaComparar();

#pragma once
// "Comparar 2 Espacios": two spaces picked from copies of the results tree, the plan of
// the space picked last and the two spaces' monthly heating demand in one chart. One
// process-wide window from start-up to exit; the main window initialises it on each
// opening.
#include <QWidget>

class ObjetoBase;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Resultados;
namespace QtCharts {
class QChartView;
}

class TforVentanaCompararEspacios : public QWidget {
 public:
  explicit TforVentanaCompararEspacios(QWidget* padre = nullptr);
  ~TforVentanaCompararEspacios() override;

  // Keeps the results, forgets the picked spaces, empties both names and gives both trees
  // a copy of the results tree.
  void Inicializa(QTreeWidget* arbolResultados, Resultados* resultados);
  // The plan of the space a node names into Imagen; other nodes draw nothing.
  void DibujaEspacio(QTreeWidgetItem* nodo);

  // ---- Handlers.
  void Arbol1Click();
  void Arbol2Click();
  void Arbol1DblClick();
  void Arbol2DblClick();
  void rbCalClick();
  void ChartRefContextPopup(QtCharts::QChartView* grafico, const QPoint& posicion);
  void GuardarImagen1Click();
  void AnadiraListadeImagenes1Click();

  // ---- Controls.
  QTabWidget* PageControl1;
  QLineEdit *Edit1, *Edit2;
  QTreeWidget *Arbol1, *Arbol2;
  QLabel* Imagen;
  QPushButton* btnAceptar;
  QRadioButton *rbRef, *rbCal, *rbRef1, *rbCal1;
  QtCharts::QChartView *ChartRef, *HorarioC1Ver;
  QMenu* PopupMenu1;
  QFileDialog* sdFoto;

  // ---- Fields.
  Resultados* resultados = nullptr;
  ObjetoBase* resultadoEspacio1 = nullptr;
  ObjetoBase* resultadoEspacio2 = nullptr;
  QtCharts::QChartView* graficoPopup = nullptr;
  // The building whose plans are drawn; the building of the run while null.
  ObjetoBase* edificio = nullptr;

 private:
  int avisoFin_ = 0;
  void elige(QTreeWidget* arbol, QLineEdit* nombre, ObjetoBase*& resultado);
};

// The process-wide window, created on first use.
TforVentanaCompararEspacios* forVentanaCompararEspacios();

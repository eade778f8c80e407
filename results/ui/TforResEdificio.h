#pragma once
// The building results window: annual demand, the two monthly charts and the table of
// the spaces. One process-wide window (forResEdificio); the building results fill it.
// The peak-load pages of the design are hidden and unreachable, and are not built.
#include <QWidget>

#include "results/VentanaResEdificio.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;
namespace QtCharts {
class QBarSeries;
class QChartView;
class QValueAxis;
class QBarCategoryAxis;
}  // namespace QtCharts

class TforResEdificio : public QWidget, public VentanaResEdificio {
 public:
  explicit TforResEdificio(QWidget* propietario = nullptr);
  ~TforResEdificio() override;

  // ---- What the building results hand over.
  void PonTitulo(const std::string& titulo) override;
  void PonEtiqueta(ObjetoBase* objeto) override { etiqueta = objeto; }
  void PonAgrupacionEdificio(UnionResEspacio* a) override { agrupacionEdificio = a; }
  void PonTexto(const std::string& control, const std::string& texto) override;
  void PonSeriesMensuales(const SerieResultados* calefaccion, const SerieResultados* refrigeracion) override;
  void PonEjesMensuales(double minCal, double maxCal, double minRef, double maxRef) override;
  GeometriaRejilla DameRejilla() const override;
  void PonRejilla(const GeometriaRejilla& g) override;
  void PonCelda(int columna, int fila, const std::string& texto) override;
  void GuardaGraficos() override;

  // ---- Handlers.
  void Mostrar() override;
  void FormActivate();
  void chartGraficoClickSeries(int indice);
  void chartGraficoCalClickSeries(int indice);
  void chartGraficoClickBackground();
  void tsGlobalMouseMove();
  void chartGraficoContextPopup(QtCharts::QChartView* grafico, const QPoint& posicion);
  void GuardarImagen1Click();
  void AadiraListadeImgenes1Click();
  void forVentanaVisualizarFotosVisualizarenVentana2Click();
  QFileDialog* sdFoto();

  // ---- Controls.
  QTabWidget *pcPrincipal, *pcEdificio;
  QWidget *tsDemanda, *tsGlobal, *tsZonas;
  QLineEdit *edCalObj, *edCalRef;
  QtCharts::QChartView *chartGraficoCal, *chartGrafico;
  QTableWidget* sgEspacios;
  QLabel *stTotal, *stM2, *stCalefaccion, *stValCalefaccion, *stRefrigeracion, *stValRefrigeracion, *stUnidades;
  QMenu* PopupMenu1;

  // ---- Members.
  QtCharts::QChartView* graficoSeleccionado = nullptr;
  QtCharts::QBarSeries* serieMensualCalEdificio = nullptr;
  QtCharts::QBarSeries* serieMensualRefEdificio = nullptr;
  UnionResEspacio* agrupacionEdificio = nullptr;
  ObjetoBase* etiqueta = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QString leyenda(QtCharts::QChartView* grafico) const;
  void pista(QtCharts::QChartView* grafico, QtCharts::QBarSeries* serie, int indice);
  QFileDialog* sdFoto_ = nullptr;
  QtCharts::QValueAxis *ejeCal_, *ejeRef_;
  QtCharts::QBarCategoryAxis *mesesCal_, *mesesRef_;
};

// The process-wide window, created on first use and installed for the building results.
TforResEdificio* forResEdificio();
void LiberaForResEdificio();

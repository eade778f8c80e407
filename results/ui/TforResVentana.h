#pragma once
// The window results form: hourly radiation and gains of the winter and summer extreme
// days with one check box per stage, and the glass and outdoor temperatures. One
// process-wide form (forResVentana); the window results fill it.
#include <QWidget>
#include <QHash>
#include <array>

#include "results/VentanaResVentana.h"

class QCheckBox;
class QTabWidget;
namespace QtCharts {
class QChartView;
class QLineSeries;
class QValueAxis;
}  // namespace QtCharts

class TforResVentana : public QWidget, public VentanaResVentana {
 public:
  explicit TforResVentana(QWidget* propietario = nullptr);
  ~TforResVentana() override;

  void PonEtiqueta(ObjetoBase* objeto) override { etiqueta = objeto; }
  void PonTitulo(const std::string& titulo) override;
  void MuestraSeries(const Series& series) override;
  void GuardaGrafico(const std::string& grafico, const std::string& ruta) override;

  void Mostrar() override;
  void FormActivate();
  void CheckBoxClick(int k);  // k = 1..6
  // The value of the chart's first series at the vertical position y of the chart.
  void ChartMouseDown(QtCharts::QChartView* grafico, int y);
  void TabSheet4MouseMove();
  void TabSheet6MouseMove();

  QTabWidget* PageControl1;
  QWidget *TabSheet4, *TabSheet6;
  QtCharts::QChartView *HorarioC1Ver, *HorarioC1Inv, *ChartTemp1;
  std::array<QCheckBox*, 6> CheckBoxes{};  // CheckBox1 .. CheckBox6
  std::array<QtCharts::QLineSeries*, 16> seriesVentanaActual{};
  ObjetoBase* etiqueta = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void anade(QtCharts::QChartView* grafico, QtCharts::QLineSeries* serie);
  void quita(QtCharts::QChartView* grafico, QtCharts::QLineSeries* serie);
  QHash<QtCharts::QLineSeries*, bool> enGrafico_;  // shown in a chart, which then owns it
};

TforResVentana* forResVentana();
void LiberaForResVentana();

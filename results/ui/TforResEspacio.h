#pragma once
// The space results window: the monthly demand, the breakdown by concept and component
// and, in the demand and peak-load edition, the hourly loads of the extreme days and the
// peak tables of the runs at variable (TV) and constant (TC) room temperature. One
// process-wide window (forResEspacio) for every space and space group; the results fill
// it, the window computes nothing.
//
// Cal / Inv names are heating (winter), Ref / Ver cooling (summer); a final C marks the
// run at constant temperature.
#include <QStringList>
#include <QWidget>
#include <memory>
#include <array>
#include <functional>
#include <vector>

#include "results/FormularioResEspacio.h"

class GrupoRadio;
class MenuGraficos;
class ObjetoBase;
class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabWidget;
class QTableWidget;
class UnionResEspacio;
namespace QtCharts {
class QBarSeries;
class QBarSet;
class QChartView;
class QLineSeries;
class QValueAxis;
}  // namespace QtCharts

class TforResEspacio : public QWidget, public FormularioResEspacio {
 public:
  explicit TforResEspacio(QWidget* propietario = nullptr);
  ~TforResEspacio() override;  // FormDestroy

  // ---- What the results hand over (FormularioResEspacio).
  void Mostrar() override;
  int IzquierdaRejilla(const std::string& rejilla) override;
  void PonEjeVertical(const std::string& grafico, double minimo, double maximo) override;
  void Repinta(const std::string& grafico) override;
  void PonEjeAutomatico(const std::string& grafico) override;
  void PonMesMaximo(const std::string& miembro, int mes) override;
  void PonResultadoActual(ResEspacio* r) override;
  ResEspacio* DameResultadoActual() const override { return resultadoActual; }
  void PonTitulo(const std::string& titulo) override;
  void PonNombreResultado(const std::string& nombre) override;
  void PonAgrupacionActual(UnionResEspacio* g) override;
  UnionResEspacio* DameAgrupacionActual() const override { return agrupacionActual; }
  void PonRellenosAgrupacion(RellenoAgrupacion tv, RellenoAgrupacion tc) override;
  void PonTexto(const std::string& control, const std::string& texto) override;
  void LimpiaRejilla(const std::string& rejilla) override;
  void PonCelda(const std::string& rejilla, int columna, int fila, const std::string& texto) override;
  GeometriaRejillaEspacio DameGeometriaRejilla(const std::string& rejilla) const override;
  void PonGeometriaRejilla(const std::string& rejilla, const GeometriaRejillaEspacio& g) override;
  void VaciaConceptos() override;
  void PonConcepto(int i, const SerieResultados& barras) override;
  void QuitaSeriesMensuales() override;
  void PonSeriesMensuales(const SerieResultados& calefaccion, const SerieResultados& refrigeracion) override;
  int DameIndice(const std::string& grupo) const override;
  void PonIndice(const std::string& grupo, int indice) override;
  bool Marcado(const std::string& casilla) const override;
  void PulsaMaximo(const std::string& casilla) override;
  void PonPaginasPunta(bool visibles) override;
  void PonValoresSerie(const std::string& lista, int indice, const std::array<double, 24>& valores) override;
  // The reports' copies of the charts (TforResEspacioInforme.cpp).
  bool GuardaGrafico(const std::string& grafico, const std::string& ruta) override;
  std::array<double, 24> DameValoresSerie(const std::string& lista, int indice) const override;
  bool SerieActiva(const std::string& lista, int indice) const override;
  bool SerieEnLeyenda(const std::string& lista, int indice) const override;
  void PonSerieActiva(const std::string& lista, int indice, bool activa, bool enLeyenda) override;
  void PonTituloSerie(const std::string& lista, int indice, const std::string& titulo) override;
  bool MarcadoLista(const std::string& lista, int item) const override;
  void PonMarcadoLista(const std::string& lista, int item, bool marcado) override;

  // ---- Handlers of the window and of the demand pages.
  void FormActivate();
  void FormClose();
  void ChartRefClickSeries(int indice);
  void ChartCalClickSeries(int indice);
  void chartGraficoClickSeries(QtCharts::QBarSet* serie, int indice);
  void ChartRefClickBackground();
  void ChartCalClickBackground();
  void chartGraficoClickBackground();
  void TabSheet3MouseMove();
  void TabSheet1MouseMove();  // page "Conceptos Gráfico"
  void CheckConceptosClick();
  void rgUnidadesClick();
  void ChartRefDblClick();
  void ChartRefContextPopup(QtCharts::QChartView* grafico, const QPoint& posicion);
  void GuardarImagen1Click();
  void FormVisualizacion3DAadiraListadeImgenes1Click();
  void VisualizarenVentana1Click();
  QFileDialog* sdFoto();
  // The chart the menu was last opened on.
  QtCharts::QChartView* graficoSeleccionado() const;

  // ---- Handlers of the peak-load pages.
  void cbSeriesCalClick();
  void cbSeriesRefClick();
  void cbSeriesCalCClick();
  void cbSeriesRefCClick();
  void rgTipoCalClick();
  void rgTipoRefClick();
  void rgTipoCalCClick();
  void rgTipoRefCClick();
  void rgSitioCalClick();
  void rgSitioRefClick();
  void rgSitioCalCClick();
  void rgSitioRefCClick();
  void MuestraVentilacionCal();
  void MuestraVentilacionRef();
  void MuestraVentilacionCalC();
  void MuestraVentilacionRefC();
  void MuestraBateriaCal();
  void MuestraBateriaRef();
  void MuestraBateriaCalC();
  void MuestraBateriaRefC();
  void rgCriterioCalClick();
  void rgCriterioRefClick();
  void rgCriterioCalCClick();
  void rgCriterioRefCClick();
  void rgCalClick();
  void rgRefClick();
  void rgCalCClick();
  void rgRefCClick();
  void cbMaximoCalClick();
  void cbMaximoRefClick();
  void cbMaximoCalCClick();
  void cbMaximoRefCClick();
  // The value at the vertical position y (pixels of the chart's viewport) on the axis of
  // the chart's first series, as the chart's hint.
  void HorarioC1InvMouseDown(QtCharts::QChartView* grafico, int y);
  void HorarioC1VerMouseDown(QtCharts::QChartView* grafico, int y);
  void ChartTemp1MouseDown(QtCharts::QChartView* grafico, int y);

  // ---- Controls of the demand pages.
  QTabWidget *PageControl1, *PageControl2;
  QWidget *tsDemanda, *TabSheet3, *TabSheet7, *tsConceptos, *tsComponentes, *tsPuntaVar, *tsPuntaCte;
  QLabel* Label4;
  QtCharts::QChartView *ChartCal, *ChartRef, *chartGrafico;
  GrupoRadio* rgUnidades;
  QListWidget* CheckConceptos;
  QTableWidget *sgConceptos, *sgComponentes;
  QLabel *stCalGan, *stCalPer, *stCalNet, *stRefGan, *stRefPer, *stRefNet;
  QMenu* PopupMenu1;

  // ---- Controls of the peak-load pages (TV, then TC).
  QTabWidget *pgCargaPuntaVar, *pcCargaPuntaCte;
  QWidget *TabSheet9, *tsVerano, *TabSheet10, *TabSheet11, *TabSheet4;
  QWidget *TabSheet1, *TabSheet5, *TabSheet6, *TabSheet12, *TabSheet8;
  QtCharts::QChartView *HorarioC1Inv, *HorarioC1Ver, *HorarioC1InvC, *HorarioC1VerC, *ChartTemp1, *ChartTemp1C;
  GrupoRadio *rgCal, *rgRef, *rgCalC, *rgRefC;
  GrupoRadio *rgSitioCal, *rgSitioRef, *rgSitioCalC, *rgSitioRefC;
  GrupoRadio *rgTipoCal, *rgTipoRef, *rgTipoCalC, *rgTipoRefC;
  GrupoRadio *rgCriterioCal, *rgCriterioRef, *rgCriterioCalC, *rgCriterioRefC;
  QListWidget *cbSeriesCal, *cbSeriesRef, *cbSeriesCalC, *cbSeriesRefC;
  QCheckBox *cbMaximoCal, *cbMaximoRef, *cbMaximoCalC, *cbMaximoRefC;

  // ---- Members.
  ObjetoBase* etiqueta = nullptr;  // the window's tag: the result shown
  std::array<QColor, 16> coloresSensible, coloresLatente, coloresTotal;
  int unidadesMensuales = 0;
  QString nombreResultadoActual;
  std::array<QtCharts::QBarSet*, 8> seriesConceptos{};
  QtCharts::QBarSeries* serieMensualCalActual = nullptr;
  QtCharts::QBarSeries* serieMensualRefActual = nullptr;
  std::vector<QtCharts::QLineSeries*> listaSeriesCalTV, listaSeriesRefTV, listaSeriesTempTV;
  std::vector<QtCharts::QLineSeries*> listaSeriesCalTC, listaSeriesRefTC, listaSeriesTempTC;
  int numeroConceptos = 16;
  int numeroTemperaturas = 4;
  QStringList listaTitulosSensible, listaTitulosLatente, listaTitulosTotal, listaTitulosTemperatura;
  ResEspacio* resultadoActual = nullptr;
  UnionResEspacio* agrupacionActual = nullptr;
  bool esAgrupacion = false;
  int mesMaximoCalTV = 0, mesMaximoRefTV = 0, mesMaximoCalTC = 0, mesMaximoRefTC = 0;
  // The group fills of the peak-load pages (TV, TC) with (cooling month, heating month);
  // installed by the space groups' show operation. A month picked while a group is shown
  // and none is installed fills nothing.
  RellenoAgrupacion rellenaAgrupacionTV, rellenaAgrupacionTC;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  // The controls and data of one hourly chart.
  struct Horario {
    QtCharts::QChartView* grafico;
    GrupoRadio *mes, *sitio, *tipo, *criterio;
    QListWidget* conceptos;
    QCheckBox* maximo;
    std::vector<QtCharts::QLineSeries*>* series;
    int* mesMaximo;
    bool tc;
  };
  void creaPaginaMensuales();
  void creaPaginaConceptosGrafico();
  void creaPaginaConceptosTabla();
  void creaPaginaComponentes();
  void creaPaginasPunta();
  QWidget* creaPaginaHorario(QWidget* pagina, bool calefaccion, bool tc);
  QWidget* creaPaginaTablas(QWidget* pagina, bool calefaccion, bool tc);
  void creaSeriesHorarias();
  void escribeCabecerasTablas();
  Horario& horario(bool calefaccion, bool tc);
  void filtroConceptos(Horario& h);
  void sitio(Horario& h);
  void soloFila(Horario& h, int fila);
  void mes(bool tc);
  void maximo(Horario& h);
  void pista(QtCharts::QChartView* grafico, int y);
  void pistaBarra(QtCharts::QChartView* grafico, QtCharts::QBarSeries* serie, int indice);
  QString leyenda(QtCharts::QChartView* grafico) const;
  QtCharts::QChartView* grafico(const std::string& nombre) const;
  QTableWidget* rejilla(const std::string& nombre) const;
  std::vector<QtCharts::QLineSeries*>* lista(const std::string& nombre);
  QtCharts::QLineSeries* serie(const std::string& lista, int indice) const;
  QtCharts::QValueAxis* ejeVertical(QtCharts::QChartView* grafico) const;

  std::array<Horario, 4> horarios_;  // heating TV, cooling TV, heating TC, cooling TC
  QtCharts::QBarSeries* barrasConceptos_ = nullptr;
  std::array<bool, 8> conceptoEnGrafico_{};
  std::unique_ptr<MenuGraficos> menuGraficos_;
};

// The process-wide window, created on first use and installed for the space results.
TforResEspacio* forResEspacio();
void LiberaForResEspacio();

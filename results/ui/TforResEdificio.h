#pragma once
// The building results window: annual demand, the two monthly charts and the table of
// the spaces. One process-wide window (forResEdificio); the building results fill it.
// The hourly peak-load page of the design is built (TforResEdificioPuntas.cpp) and kept
// hidden, as the design keeps it; the building's group fills it.
#include <QWidget>
#include <memory>

#include "results/VentanaResEdificio.h"

#include <vector>

class GrupoRadio;
class MenuGraficos;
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
class QLineSeries;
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
  UnionResEspacio* DameAgrupacionEdificio() const override { return agrupacionEdificio; }
  void PonTexto(const std::string& control, const std::string& texto) override;
  void PonSeriesMensuales(const SerieResultados* calefaccion, const SerieResultados* refrigeracion) override;
  void PonEjesMensuales(double minCal, double maxCal, double minRef, double maxRef) override;
  GeometriaRejilla DameRejilla() const override;
  void PonRejilla(const GeometriaRejilla& g) override;
  void PonCelda(int columna, int fila, const std::string& texto) override;
  int AnchoNombre(const std::string& nombre) const override;
  void GuardaGraficos() override;
  void PonValoresSerie(const std::string& lista, int indice, const std::array<double, 24>& valores) override;
  void PonCeldaPunta(const std::string& rejilla, int columna, int fila, const std::string& texto) override;
  void PonEjeAutomatico(const std::string& grafico) override;
  void Repinta(const std::string& grafico) override;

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
  // The hourly peak-load page: a month picked on either tab fills both charts; the
  // method copies itself to the other tab and into the building's group ("Máximo de la
  // suma" computes its peaks) and shows at the next month picked.
  void rgRefClick();
  void rgCalClick();
  void rgMaximoClick(int indice);

  // ---- Controls.
  QTabWidget *pcPrincipal, *pcEdificio;
  QWidget *tsDemanda, *tsGlobal, *tsZonas;
  QLineEdit *edCalObj, *edCalRef;
  QtCharts::QChartView *chartGraficoCal, *chartGrafico;
  QTableWidget* sgEspacios;
  QLabel *stTotal, *stM2, *stCalefaccion, *stValCalefaccion, *stRefrigeracion, *stValRefrigeracion, *stUnidades;
  QMenu* PopupMenu1;
  QTabWidget* pcPunta;
  QWidget *tsPunta, *tsPuntaCte;
  QtCharts::QChartView *HorarioC1Inv, *HorarioC1Ver;
  QTableWidget *sgCalMax, *sgRefMax, *sgDCalMax, *sgDRefMax;
  QLineEdit *edtMesCal, *edtMesRef, *edtHoraInv, *edtHoraVer, *edtSup1;
  GrupoRadio *rgCal, *rgRef, *rgMaximo, *rgMaximoRef;
  std::vector<QtCharts::QLineSeries*> listaSeriesCal, listaSeriesRef;  // 45 each

  // ---- Members.
  QtCharts::QBarSeries* serieMensualCalEdificio = nullptr;
  QtCharts::QBarSeries* serieMensualRefEdificio = nullptr;
  UnionResEspacio* agrupacionEdificio = nullptr;
  ObjetoBase* etiqueta = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The steps of the constructor, in its order.
  void creaPaginaGlobal();
  void creaPaginaEspacios();
  void creaMenuGraficos();
  void creaPaginaPunta();
  QString leyenda(QtCharts::QChartView* grafico) const;
  void pista(QtCharts::QChartView* grafico, QtCharts::QBarSeries* serie, int indice);
  std::unique_ptr<MenuGraficos> menuGraficos_;
  QtCharts::QValueAxis *ejeCal_, *ejeRef_;
  QtCharts::QBarCategoryAxis *mesesCal_, *mesesRef_;
};

// The process-wide window, created on first use and installed for the building results.
TforResEdificio* forResEdificio();
void LiberaForResEdificio();

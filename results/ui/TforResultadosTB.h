#pragma once
// The certification results form: the rating label with its three indicator grids on the
// "Gráfico" tab, the demand, final-energy, primary-energy and CO2 tables of the object and
// the reference building on the "Resultados" tab. Its view fills it and shows it modally.
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QScrollArea>
#include <string>

#include "results/VistaResultadosTB.h"
#include "results/graficos/EtiquetaCalificacion.h"

class QEvent;
class QLabel;
class QResizeEvent;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TforResultadosTB : public QDialog, public FormularioResultadosTB {
 public:
  explicit TforResultadosTB(VistaResultadosTB& vista, QWidget* propietario = nullptr);

  // Every new certification view gets this form; without interaction (a batch run) it
  // is filled and drawn but never shown.
  static void Registra(bool interactivo);

  // ---- The view's seam.
  // The four result tables and their placing; the summary is the view's.
  void Muestra(VistaResultadosTB& vista) override;
  void DibujaEtiquetas(VistaResultadosTB& vista) override;
  void MuestraModal() override;
  void TraeAlFrente() override;

  void CerrarClick();
  // The pages, the button and the notice follow the window's size.
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Row 0 and column 0 of the "Gráfico" grids are bold, rows added later included.
  static void GrdDemandasGetCellColor(int fila, int columna, QFont& fuente);
  void ColocaTablas();
  void RotulaTablasIndicadores(bool terciario);
  void RellenaTablasIndicadores(bool terciario);

  // The rating label the "Gráfico" tab shows.
  const QImage& DameImagen() const { return etiqueta_.Imagen(); }

  VistaResultadosTB* vista;
  QTabWidget* PageControl1;
  QWidget* tsGrafico;
  QLabel* imgDibujo;
  QTableWidget *GrdDemandas, *GrdEmisiones, *GrdPrimaria;
  QWidget* tsResultados;
  QTableWidget *sgEspaciosDem, *sgEspaciosEF, *sgEspaciosEP, *sgEspaciosEmi;
  QLabel* NotaInformativa;
  QLabel* NotaNoCubierta;
  // The note's room below the tables: a long note scrolls in it, never runs off the page.
  QScrollArea* AreaNoCubierta;
  QTableWidget* sgEspacioso;
  QLabel *StaticText2, *ff, *StaticText4;
  QPushButton* btnInforme;
  QPushButton* Cerrar;
  // Shown while the figures are not those of the project as it stands.
  QLabel* lbSinCalcular;

 private:
  void actualizaDibujo();

  EtiquetaCalificacion etiqueta_;
  bool interactivo_ = true;
};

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

class QLabel;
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
  bool GuardaImagen(const std::string& ruta, int calidad) override;

  void CerrarClick();
  // Row 0 and column 0 of the "Gráfico" grids are bold, rows added later included.
  static void GrdDemandasGetCellColor(int fila, int columna, QFont& fuente);
  void ColocaTablas();
  void RotulaTablasIndicadores(bool terciario);
  void RellenaTablasIndicadores(bool terciario);

  // ---- Drawing on the label's canvas.
  enum class Alineacion { Izquierda, Centrado };
  void EscribeTexto(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                    const QString& cadena, Alineacion alineacion);
  void EscribeTextoTamano(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo,
                          const QString& cadena, Alineacion alineacion, int tamano);
  void DibujaBarraClase(int y, int alto, int ancho, const QColor& color, const QString& letra);
  void DibujaFlecha(int x, int y, int alto, int ancho, const QColor& color, const QString& texto);
  void DibujaLinea(double x1, double y, double x2);

  const QImage& DameImagen() const { return lienzo; }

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
  void escribe(int x, int y, int alto, int ancho, const QColor& texto, const QColor& fondo, const QString& cadena,
               Alineacion alineacion, const QFont& fuente);
  void actualizaDibujo();

  QImage lienzo;
  QColor lapiz_ = Qt::black;  // the canvas pen's colour as the last operation left it
  bool interactivo_ = true;
};

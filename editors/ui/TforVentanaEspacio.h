#pragma once
// The space dialog: name, multiplier, space type, operating condition, pillars,
// hygrometry, air changes, lighting, the ventilation element with its flow schedule and
// the radiant elements. What its events do to the model is its view's (VistaEspacio);
// the form itself checks typed hourly values, draws the hourly grid and shapes the
// selections of the annual grid.
#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class VistaEspacio;
namespace QtCharts {
class QBarSeries;
class QChart;
class QChartView;
}  // namespace QtCharts

class TforVentanaEspacio : public QDialog {
 public:
  static constexpr int kContextoAyuda = 42;

  // The plain form of the start-up, and the view's form.
  explicit TforVentanaEspacio(QWidget* owner);
  TforVentanaEspacio(QWidget* owner, VistaEspacio* vista);

  // A cell range of a grid: columns izquierda..derecha, rows arriba..abajo.
  struct Rango {
    int izquierda, arriba, derecha, abajo;
    bool operator==(const Rango&) const = default;
  };
  // The annual grid's selection rules (53 week rows under a header row, 7 day columns
  // after a header column), for the selection as it stands and the current cell.
  static Rango SeleccionAlPulsar(Rango seleccion, int columna, int fila);
  static Rango SeleccionAlSoltar(Rango seleccion, int fila);
  static Rango SeleccionAlElegirCelda(Rango seleccion, int columna);

  // How the hourly grid draws a cell.
  struct EstiloCelda {
    bool propio;  // left to the grid's own drawing
    QColor fondo, texto;
  };
  EstiloCelda EstiloCuadricula(int columna, int fila, bool seleccionada) const;

  // ---- Events.
  void CB_TipoEspacioChange();
  void btnAceptarClick();
  void btnCancelarClick();
  // The hourly grid's edited cell: emptied when its text is not a number.
  void cuadriculaSetEditText(int columna, int fila);
  void CuadAnMouseDown(int columna, int fila, bool izquierdo);
  void CuadAnMouseUp(int fila);
  void CuadAnSelectCell(int columna);
  void rbExisteClick();
  void rbNoExisteClick();
  void ckCalefaccionClick();
  void ckRefrigeracionClick();
  void graficoMouseDown();
  void graficoMouseUp();

  Rango SeleccionCuadAn() const;
  void PonSeleccionCuadAn(const Rango& rango);

  VistaEspacio* vista = nullptr;

  QTabWidget* pcPropiedades;
  QWidget *tsPropiedades, *tsIluminarias, *tsVentilacion, *tsERadiante;
  // Properties.
  QLineEdit *EdNombre, *edRepetidor, *edPilares, *edAltura, *edArea, *edVolumen;
  QComboBox *CB_TipoEspacio, *cbSpaceConditions;
  QLabel *Label5, *Label7, *lbMultiplicador, *lbPilares;
  QGroupBox *gbRedistribucion, *gbCondiciones, *gbClase, *gbRenovaciones;
  QRadioButton *rbPrefijada, *rbAproximada, *rbCalculada;
  QRadioButton *rbClaseHigro, *rbClase3, *rbClase4, *rbClase5, *rbRitmo, *rbHumedad;
  QLineEdit *edRitmo, *edHumedad, *edTasa, *edRenovaciones;
  QLabel *lbRitmoM, *lbTasa, *lbTasaM, *lbHumedadM, *lbRenovaciones;
  // Kept for the view and hidden: height, polygon, origin, floor weight, position, azimuth.
  QLineEdit *E_Altura, *E_Pesado, *edX, *edY, *edZ, *edAzimuth;
  QComboBox *CB_Poligono, *CB_Inicio;
  // Lighting.
  QLineEdit *edPotencia, *edVEEIObj, *edVEEIRef;
  // Ventilation.
  QRadioButton *rbExiste, *rbNoExiste;
  QLineEdit* edCaudal;
  QTableWidget *cuadriculaColor, *cuadricula, *CuadAn;
  QMenu* popupColor;
  QPushButton* btnAsignar;
  QtCharts::QChartView* grafico;
  QtCharts::QChart* graficoChart;
  QtCharts::QBarSeries* serie;
  // Radiant elements.
  QGroupBox *gbTratamiento, *gbCalefaccion, *gbRefrigeracion;
  QRadioButton *rbPlanta, *rbHueco, *rbEdificio;
  QCheckBox *ckCalefaccion, *ckRefrigeracion;
  // Heating: floor, ceiling, their surface temperatures and the control; cooling the same.
  QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  QRadioButton *rbSinControl, *rbFuncTExt, *RadioButton3, *RadioButton1, *RadioButton2, *RadioButton4;
  QPushButton *btnAceptar, *btnCancelar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void creaControles();
  void creaPropiedades();
  void creaRedistribucion();
  void creaCondicionesHigrometricas();
  void creaRenovaciones();
  void creaVentilacion();
  void creaRadiante();
  bool pulsandoCuadAn_ = false;
};

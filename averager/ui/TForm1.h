#pragma once
// The averaging program's one window: the grid of projects with their multipliers, the
// calculation of the averaged demands and the button of the report.
#include <QWidget>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Proyectos;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* owner = nullptr);
  ~TForm1() override;

  void FormCreate();
  void PreparaFila(int fila);
  void anadirClick();
  void GridConPreButtonClick(int columna, int fila);
  void GridConPreClickCell() {}
  // Every project's multiplier a whole number of 1 or more; else the first row that is
  // not is said and false.
  bool ValidaMultiplicadores();
  void CalcularClick();
  void InformeClick();

  std::string carpetaResultados;
  bool calculado = false;
  // Why "Generar Informe" has no calculation to report: none yet, the last one's failure,
  // or a list changed since.
  std::string motivoSinCalculo = "todavía no se ha calculado";
  std::unique_ptr<Proyectos> proyectos;

  QTableWidget* GridConPre = nullptr;
  QPushButton* anadir = nullptr;
  QPushButton* Ayuda = nullptr;
  QPushButton* Calcular = nullptr;
  QPushButton* Informe = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QLineEdit *EdTotalCalefaccion = nullptr, *EdTotalRefrigeracion = nullptr, *EdPorcenCal = nullptr,
            *EdPorcenRef = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  // The project dialog ("*.CTE|*.cte") and the report's save dialog ("Guardar como",
  // "PDF|*.PDF"); false when cancelled. Nobody can answer them without a display.
  virtual bool dialogo(const std::string& carpeta, std::string& fichero);
  virtual bool Save(const std::string& carpeta, std::string& fichero);

 private:
  void celdaBoton(int fila, int columna, const char* texto);
  std::string celda(int fila, int columna) const;
  void ponCelda(int fila, int columna, const std::string& texto);
  void vaciaResultados();
  void calcula();
  // A change of the list after a calculation: its figures are no longer the list's.
  void invalida();
  // Where "Buscar Proyecto" opens: the folder of the row's project, else the last one
  // chosen, else the user's home folder.
  std::string carpetaBusqueda(int fila) const;
  std::string ultimaCarpeta;
};

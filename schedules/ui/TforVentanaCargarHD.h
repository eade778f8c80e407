#pragma once
// "Cargar Horario Diario": the stored day profiles of one kind in the user's library
// HDiario.bin, with a bar chart of the profile clicked. The library is loaded into a
// fresh daily user list when the dialog is made and released with the dialog, so the
// caller takes the chosen profile from that list before it destroys the dialog.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class bdHorariosDiarios;
namespace QtCharts {
class QBarSet;
class QChartView;
class QValueAxis;
}  // namespace QtCharts

class TforVentanaCargarHD : public QDialog {
 public:
  // tipo: "FRACCIÓN", "TEMPERATURA" or "ON/OFF" (model text).
  TforVentanaCargarHD(QWidget* propietario, const std::string& tipo);
  ~TforVentanaCargarHD() override;  // releases the daily user list

  void ListaHDClick();
  void Button1Click();  // "Aceptar"
  void Button2Click();  // "Cancelar": nothing chosen
  // The name of the chosen profile (model text); empty when none.
  std::string DameNombreSeleccionado() const;

  QListWidget* ListaHD = nullptr;
  QtCharts::QChartView* grafico = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QtCharts::QValueAxis* ejeVertical = nullptr;

  bdHorariosDiarios* lista = nullptr;
  QtCharts::QBarSet* serie = nullptr;  // the 24 bars (owned by the chart)

 protected:
  void showEvent(QShowEvent* e) override;  // FormActivate: maximised

 private:
  std::vector<std::string> nombres_;  // the listed names, model text
};

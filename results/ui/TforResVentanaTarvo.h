#pragma once
// The demand-limitation window results form: a month, the operation period, gains,
// losses or net, and up to four of six series chosen by their check boxes. The result
// object of its tag fills the grid and the chart when the form redraws.
#include <QWidget>
#include <array>
#include <functional>

class ObjetoBase;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TforResVentanaTarvo : public QWidget {
 public:
  static constexpr int kMaximoSeries = 4;

  explicit TforResVentanaTarvo(QWidget* propietario = nullptr);

  void FormCreate();
  void FormActivate();
  // The month, a period or a quantity changed.
  void CBMesClick();
  // k = 1 .. 6.
  void CheckBoxClick(int k);
  void btGraficoClick();

  int DameMarcadas() const { return marcadas; }
  bool DameMarcada(int k) const { return marcada[size_t(k - 1)] != 0; }
  bool DameGraficoPedido() const { return graficoPedido != 0; }

  QTableWidget* SG_Ventana;
  QComboBox* CBMes;
  QRadioButton *RB_PO, *RB_PNO;
  QRadioButton *RB_G, *RB_P, *RB_N;
  std::array<QCheckBox*, 6> CheckBoxes{};  // CheckBox1 .. CheckBox6
  QPushButton* btGrafico;

  // The result object the form shows (its tag; not owned), set by the code that shows it.
  ObjetoBase* etiqueta = nullptr;
  // The form held as data by the node selected in the main window's results tree.
  std::function<QWidget*()> formularioSeleccionado;

 protected:
  bool event(QEvent* evento) override;

 private:
  void redibuja();

  int marcadas = 0;
  std::array<unsigned char, 6> marcada{};
  unsigned char graficoPedido = 0;
};

// The process-wide form, made on first use; freed at the end of the program.
TforResVentanaTarvo* forResVentanaTarvo();
void LiberaForResVentanaTarvo();

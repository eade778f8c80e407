#pragma once
// "Coordenadas": the small window that stays over the 3D view while an element is drawn
// and takes the next vertex typed instead of clicked, as absolute coordinates or as
// offsets from the last vertex. Each point reaches the 3D view's mouse-down handler as a
// click at the point's integer coordinates. One instance for the run.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaCoordenadasPuntos : public QDialog {
 public:
  explicit TforVentanaCoordenadasPuntos(QWidget* owner = nullptr);
  ~TforVentanaCoordenadasPuntos() override;

  // The run's window (_forVentanaCoordenadasPuntos); null until it is created.
  static TforVentanaCoordenadasPuntos* Instancia();

  // The 3D view's mouse-down handler, given no sender, the left button and no shift
  // keys: the point in the view's integer coordinates. None: the point goes nowhere.
  std::function<void(int x, int y)> ratonPulsado;
  // Releases the 3D view's "Definir vértices" button.
  std::function<void()> liberaBoton;

  void FormShow();
  void FormClose();
  void chkRelativasClick();
  void btnAceptarClick();
  void btnCancelarClick();
  // Escape hides the window as the cancel button does, releasing the 3D view's button.
  void reject() override { btnCancelarClick(); }

  // A point picked with the mouse in the 3D view, in metres: the entry (absolute mode)
  // and the reference follow it.
  void PuntoElegido(double x, double y);

  // The entry scaled to the 3D view's units, rounded up (towards positive infinity).
  static int Escala(double metros, double escala);

  QLabel *lbX, *lbY, *lbZ;
  QLineEdit *edtX, *edtY, *edtZ, *edtXR, *edtYR, *edtZR;
  QCheckBox* chkRelativas;
  QPushButton *btnAceptar, *btnCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
};

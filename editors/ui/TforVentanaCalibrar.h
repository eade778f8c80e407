#pragma once
// "Distancia Real": the real distance between two points picked on a background plan.
// The form writes 0.1 x typed distance / measured distance into the caller's scale.
// Also the plain DXF open dialog ("Abrir Fichero DXF") a reader offers when a drawing
// cannot be found.
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaCalibrar : public QDialog {
 public:
  TforVentanaCalibrar(QWidget* propietario, float* escala, float distanciaMedida);

  // A text that is no number (or a distance not above 0) writes nothing and keeps the
  // form open; "0." becomes "1.0". Points picked at one place cannot calibrate: said so.
  void btnAceptarClick();
  void edtDistanciaKeyDown(int tecla);
  // True once a scale was written.
  bool Aceptado() const { return aceptado_; }

  QLabel* Label1;
  QLineEdit* edtDistancia;
  QLabel* Label2;
  QPushButton* btnAceptar;

 private:
  float* escala_;
  float distanciaMedida_;
  bool aceptado_ = false;
};

// The DXF open dialog; the chosen path, or empty when cancelled or without a display.
std::string BuscaFicheroDXF(QWidget* padre);

#pragma once
// "Cargar Horario Anual": the list of stored annual schedules that its view offers.
#include <QDialog>

class QListWidget;
class QPushButton;
class VistaCargarHA;

class TforCargarHA : public QDialog {
 public:
  TforCargarHA(QWidget* propietario, VistaCargarHA* vista);

  void btnAceptarClick();
  void btnCancelarClick();
  void ListaHAClick();

  QListWidget* ListaHA = nullptr;
  QPushButton* btnAceptar = nullptr;  // enabled only while a name is selected
  QPushButton* btnCancelar = nullptr;
  VistaCargarHA* vista = nullptr;
};

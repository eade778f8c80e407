#pragma once
// The busy window shown while a project is read: "Por favor espere ..." over a progress
// bar without end, always on top, centred on its owner.
#include <QDialog>

class QLabel;
class QProgressBar;

class TCargando : public QDialog {
 public:
  explicit TCargando(QWidget* owner = nullptr);

  QLabel* Label1;
  QProgressBar* Barra;
};

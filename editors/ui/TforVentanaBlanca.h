#pragma once
// The blank background window: an empty MDI child of the main window, without border or
// caption, that keeps itself maximised behind the other windows.
#include <QWidget>

class QLabel;

class TforVentanaBlanca : public QWidget {
 public:
  explicit TforVentanaBlanca(QWidget* owner = nullptr);
  // Activated: maximised again (its MDI frame when it has one).
  void FormActivate();

  QLabel* Image1;
};

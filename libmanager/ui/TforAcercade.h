#pragma once
// The manager's About box.
#include <QDialog>

class QPushButton;

namespace kalp {

class TforAcercade : public QDialog {
  Q_OBJECT
 public:
  explicit TforAcercade(QWidget* padre = nullptr);
  QPushButton* btnOK;
};

}  // namespace kalp

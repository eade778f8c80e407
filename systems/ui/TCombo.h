#pragma once
// The panels' drop-down list: the toolkit's own, where choosing an item also asks
// the surrounding form to update itself. Panels tell it by its class
// name "TCombo".
#include <QComboBox>

class TCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TCombo(QWidget* propietario = nullptr);
  ~TCombo() override = default;
};

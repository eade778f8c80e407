#pragma once
// The panels' radio button: the toolkit's own, where a click also asks
// the surrounding form to update itself. Panels tell it by its class
// name "TRadio".
#include <QRadioButton>

class TRadio : public QRadioButton {
  Q_OBJECT

 public:
  explicit TRadio(QWidget* propietario = nullptr);
  ~TRadio() override = default;
};

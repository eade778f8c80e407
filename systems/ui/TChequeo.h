#pragma once
// The panels' check box: the toolkit's own, where a click also asks
// the surrounding form to update itself. Panels tell it by its class
// name "TChequeo".
#include <QCheckBox>

class TChequeo : public QCheckBox {
  Q_OBJECT

 public:
  explicit TChequeo(QWidget* propietario = nullptr);
  ~TChequeo() override = default;
};

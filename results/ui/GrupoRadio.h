#pragma once
// A titled group of radio buttons with an item index, as the result windows use it: the
// handler runs when the user clicks an item (also the one already selected); setting the
// item index from code runs nothing.
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

class GrupoRadio : public QGroupBox {
 public:
  GrupoRadio(const QString& titulo, const QStringList& elementos, int columnas, QWidget* padre);
  int ItemIndex() const;
  // -1 clears the selection; an index out of range changes nothing.
  void PonItemIndex(int indice);
  int NumeroElementos() const { return static_cast<int>(botones_.size()); }
  QRadioButton* Boton(int i) const { return botones_.at(static_cast<std::size_t>(i)); }
  // Clicks item i as the user would (selects it and runs the handler).
  void Pulsa(int i);
  std::function<void()> alPulsar;

 private:
  QButtonGroup* grupo_;
  std::vector<QRadioButton*> botones_;
};

#pragma once
// What a form's controls showed when it was filled: an acceptance then stores only the
// values the user changed, so that a value shown rounded (or replaced by the first
// entry of a list) is never written back in place of the stored one.
#include <QHash>
#include <QString>

class QWidget;

class ControlesMostrados {
 public:
  // The state of an edit (its text), a combo box (its text), a button (checked or not)
  // or a table (its cells' texts); empty for any other widget.
  static QString Estado(const QWidget* control);
  // Records every named edit, combo box and button under `raiz`, or one control.
  void RecuerdaTodos(const QWidget* raiz);
  void Recuerda(const QWidget* control);
  // True when the control shows something else than it was filled with (or was never
  // recorded).
  bool Cambiado(const QWidget* control) const;
  bool AlgunoCambiado(const QWidget* raiz) const;

 private:
  QHash<QString, QString> estados_;
};

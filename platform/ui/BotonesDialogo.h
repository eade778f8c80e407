#pragma once
// The closing buttons of the suite's dialogs in one order everywhere: flush right, the
// accepting button first, then the others given, "Cancelar" last; and the message boxes
// in that same order ("Sí", "No", "Cancelar"; "Aceptar", "Cancelar"), whatever order the
// desktop gives its own.
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <initializer_list>

namespace botonesdialogo {

// The row: a stretch, `aceptar`, the `otros` in their order, `cancelar` (any may be null).
inline QHBoxLayout* Fila(QPushButton* aceptar, QPushButton* cancelar,
                         std::initializer_list<QPushButton*> otros = {}) {
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  if (aceptar) fila->addWidget(aceptar);
  for (QPushButton* b : otros)
    if (b) fila->addWidget(b);
  if (cancelar) fila->addWidget(cancelar);
  return fila;
}

// The same row for a form laid out by positions: a strip of `padre` at `lugar` that holds
// the row, so the buttons stand flush right in it in the same order.
inline QWidget* FilaEn(QWidget* padre, const QRect& lugar, QPushButton* aceptar, QPushButton* cancelar,
                       std::initializer_list<QPushButton*> otros = {}) {
  auto* franja = new QWidget(padre);
  franja->setGeometry(lugar);
  QHBoxLayout* fila = Fila(aceptar, cancelar, otros);
  fila->setContentsMargins(0, 0, 0, 0);
  franja->setLayout(fila);
  return franja;
}

namespace detalle {
class OrdenFijo : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                QStyleHintReturn* devuelto) const override {
    // Accepting first, "No" after "Sí", "Cancelar" after both, "Ayuda" last.
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, opcion, widget, devuelto);
  }
};
}  // namespace detalle

// The message box lays its buttons out in the dialogs' order.
inline void Ordena(QMessageBox& caja) {
  for (QDialogButtonBox* botones : caja.findChildren<QDialogButtonBox*>()) {
    auto* estilo = new detalle::OrdenFijo(QApplication::style()->objectName());
    estilo->setParent(botones);
    botones->setStyle(estilo);
  }
}

}  // namespace botonesdialogo

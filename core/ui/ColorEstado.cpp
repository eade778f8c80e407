/*
 * Unpacks a state word into a QColor and gives a widget's text that colour through its palette.
 */
#include "core/ui/ColorEstado.h"

#include <QPalette>
#include <QWidget>

namespace UtilUi {

// Red is the lowest byte: 0x8000 gives (0, 128, 0) and 0xff0000 gives (0, 0, 255).
QColor ColorDeEstado(int e) { return QColor(e & 0xff, (e >> 8) & 0xff, (e >> 16) & 0xff); }

void PonColorEstado(QWidget* control, int estadoValor) {
  if (!control) return;
  QPalette p = control->palette();
  const QColor c = ColorDeEstado(estadoValor);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  control->setPalette(p);
}

QColor DameColorTexto(const QWidget* control) { return control->palette().color(QPalette::Text); }

}  // namespace UtilUi

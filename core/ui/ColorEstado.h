#pragma once
// The colour in which a form shows a valued property. The state word is a colour of
// the original platform, stored blue-green-red: 0x8000 green (default), 0 black
// (typed), 0xff0000 blue (read from a file), 255 red (rejected).
#include <QColor>

class QWidget;

namespace UtilUi {

QColor ColorDeEstado(int estadoValor);
// The state's colour on the widget's text.
void PonColorEstado(QWidget* control, int estadoValor);
// The text colour a widget shows now.
QColor DameColorTexto(const QWidget* control);

}  // namespace UtilUi

#pragma once
// What the element dialogs share: model texts (Windows-1252) to and from the widgets,
// the font colour of a state word, the drop-down lists filled from a value and the
// pictures read from the library directory.
#include <string>
#include <vector>

#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace vistas {

QString DeModelo(const std::string& texto);
std::string AModelo(const QString& texto);

// A state word is a colour of the original platform: blue in the high byte, red in the low.
QColor ColorEstado(int estadoValor);
void PonColorTexto(QWidget* control, int estadoValor);
// The colour PonColorTexto gave the control (black when none).
QColor DameColorTexto(const QWidget* control);

// The items, the item at the value's position and the state word as its font colour; a
// value that is not among the items is shown as an extra item.
void LlenaSelector(QComboBox* selector, const std::vector<std::string>& elementos, const std::string& valor,
                   int estadoValor);

// Loads a picture file into the label. False, with the label's picture left as it was,
// when the file is missing or is no picture.
bool CargaImagen(QLabel* imagen, const std::string& ruta);

}  // namespace vistas

class QPixmap;
class ObjetoBase;
namespace vistas {
// The form's own picture: a sketch with a caption, shown until a picture file replaces it.
QPixmap DibujoPropio(int ancho, int alto, const QString& rotulo);
// Names of the children of a list (a library catalogue), in order; none without a list.
std::vector<std::string> NombresDe(ObjetoBase* lista);
// The dialog at the centre of the screen its owner's window is on (the primary one
// without an owner), at the size it has now.
void CentraEnPantalla(QWidget* dialogo);
}  // namespace vistas

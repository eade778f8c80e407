/*
 * Converts texts, colours and lists between the model and Qt widgets for the dialogs that call it.
 * DeModelo and AModelo are the two directions of the text conversion, and LlenaSelector compares
 * in model text, converting only what it displays. Colours travel as state words through
 * ColorEstado into a widget's palette, where DameColorTexto reads them back. Nothing is kept
 * between calls.
 */
#include "model/ui/vistas/UtilVistas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

#include "core/Texto1252.h"

namespace vistas {

QString DeModelo(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }

std::string AModelo(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

QColor ColorEstado(int e) {
  // Bits above the low 24 are ignored: 0x0080FF gives red 255, green 128, blue 0.
  const auto c = static_cast<unsigned>(e);
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void PonColorTexto(QWidget* control, int estadoValor) {
  if (!control) return;
  QPalette p = control->palette();
  const QColor c = ColorEstado(estadoValor);
  // Line edits draw with Text, buttons with ButtonText and labels with WindowText, so setting the
  // three roles serves them alike.
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::WindowText, c);
  control->setPalette(p);
  // An editable combo draws its text in an inner line edit, which gets the palette too; other
  // combos have none.
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
    combo->lineEdit()->setPalette(p);
}

QColor DameColorTexto(const QWidget* control) { return control->palette().color(QPalette::Text); }

void LlenaSelector(QComboBox* selector, const std::vector<std::string>& elementos, const std::string& valor,
                   int estadoValor) {
  selector->clear();
  int indice = -1;
  for (size_t i = 0; i < elementos.size(); ++i) {
    selector->addItem(DeModelo(elementos[i]));
    // With duplicates the first match wins.
    if (indice < 0 && elementos[i] == valor) indice = static_cast<int>(i);
  }
  // A drop-down list shows only its items: a value the list lacks becomes an item of its
  // own, so that accepting the dialog writes back what the element held.
  if (indice < 0 && !valor.empty()) {
    selector->addItem(DeModelo(valor));
    indice = selector->count() - 1;
  }
  // Qt selects the first item added to an empty list, so an empty value without a match needs this
  // -1 to show blank.
  selector->setCurrentIndex(indice);
  PonColorTexto(selector, estadoValor);
}

bool CargaImagen(QLabel* imagen, const std::string& ruta) {
  QPixmap p;
  if (!p.load(QString::fromStdString(ruta))) return false;
  imagen->setPixmap(p);
  imagen->adjustSize();
  return true;
}

}  // namespace vistas

#include <QPainter>

#include "core/Contenedor.h"

namespace vistas {

QPixmap DibujoPropio(int ancho, int alto, const QString& rotulo) {
  QPixmap p(ancho, alto);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setPen(QPen(Qt::darkGray, 2));
  g.drawRect(1, 1, ancho - 3, alto - 3);
  g.setBrush(QColor(166, 202, 240));
  g.drawRect(ancho / 4, alto / 4, ancho / 2, alto / 2);
  g.setPen(Qt::black);
  g.drawText(QRect(0, 0, ancho, alto / 4), Qt::AlignCenter, rotulo);
  return p;
}

std::vector<std::string> NombresDe(ObjetoBase* lista) {
  std::vector<std::string> nombres;
  if (auto* c = dynamic_cast<Contenedor*>(lista)) c->LlenaListaHijos(nombres);
  return nombres;
}

void CentraEnPantalla(QWidget* dialogo) {
  QWidget* dueno = dialogo->parentWidget() ? dialogo->parentWidget()->window() : nullptr;
  QScreen* pantalla = dueno ? dueno->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  // The frame geometry includes the title bar, and move() places that same frame corner.
  QRect marco = dialogo->frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  dialogo->move(marco.topLeft());
}

}  // namespace vistas

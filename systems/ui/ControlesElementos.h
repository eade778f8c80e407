#pragma once
// Text access to the designed controls of the systems window's element panels, whatever
// widget a control is: the displays and the new-element commands write them by name.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <string>

namespace controles {

inline QString q(const std::string& t) { return QString::fromStdString(t); }
inline std::string s(const QString& t) { return t.toStdString(); }

// An edit field, label or memo gets the text; an editable list shows it, any other list
// chooses the item of that text (none when it has none). Nothing for no control.
inline void PonTexto(QWidget* w, const std::string& texto) {
  if (!w) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(q(texto));
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(q(texto));
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable())
      c->setEditText(q(texto));
    else
      c->setCurrentIndex(c->findText(q(texto), Qt::MatchFixedString));
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    m->setPlainText(q(texto));
  }
}

// A read-only field or a list that shows a caption for a stored key (an equipment class,
// a corrected property): the key goes back to the model, never the caption. The key holds
// while the field shows the caption it came with; any other text is taken as it stands.
inline void PonClave(QWidget* w, const std::string& clave, const std::string& rotulo) {
  PonTexto(w, rotulo);
  if (!w) return;
  w->setProperty("clave", q(clave));
  w->setProperty("rotuloClave", q(rotulo));
}

inline std::string Texto(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return s(e->text());
  if (auto* l = qobject_cast<const QLabel*>(w)) return s(l->text());
  if (auto* c = qobject_cast<const QComboBox*>(w)) return s(c->currentText());
  if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return s(m->toPlainText());
  return {};
}

inline std::string Clave(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w); c && c->currentData().isValid()) return s(c->currentData().toString());
  const std::string texto = Texto(w);
  if (w && w->property("clave").isValid() && s(w->property("rotuloClave").toString()) == texto)
    return s(w->property("clave").toString());
  return texto;
}

}  // namespace controles

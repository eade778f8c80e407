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

inline std::string Texto(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return s(e->text());
  if (auto* l = qobject_cast<const QLabel*>(w)) return s(l->text());
  if (auto* c = qobject_cast<const QComboBox*>(w)) return s(c->currentText());
  if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return s(m->toPlainText());
  return {};
}

}  // namespace controles

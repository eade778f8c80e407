#pragma once
// Qt's own texts left in English in a window: the captions, labels, hints and header
// titles of its widgets that are Qt's English words (file dialogs, standard buttons).
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

namespace prueba {

inline std::string TextosQtEnIngles(QWidget* ventana) {
  static const QStringList ingles = {
      "Look in:", "File name:", "Files of type:", "Open", "&Open", "Save", "&Save", "Cancel", "&Cancel",
      "Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View", "&Choose",
      "Name", "Size", "Type", "Date Modified", "&Yes", "&No", "Yes", "No", "Close", "Apply", "Help"};
  QStringList textos;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(ventana)) continue;
    textos << w->toolTip();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) textos << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) textos << l->text();
    if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && vista->model())
      for (int c = 0; c < vista->model()->columnCount(); ++c)
        textos << vista->model()->headerData(c, Qt::Horizontal).toString();
  }
  std::string hallados;
  for (const QString& t : textos)
    if (ingles.contains(t.trimmed())) hallados += " \"" + t.toStdString() + "\"";
  return hallados;
}

// The English texts of the file dialog that abre brings up (closed once read); "no
// dialog" when none came up.
inline std::string TextosQtEnInglesDelDialogo(const std::function<void()>& abre) {
  std::string enIngles = "no dialog";
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      enIngles = TextosQtEnIngles(d);
      d->reject();
    }
  });
  espera.start(20);
  abre();
  return enIngles;
}

}  // namespace prueba

#pragma once
// Answers every save dialog "cdPDF" of the reports with the next file, typed into its name
// field as a user does, noting its title and folder; a dialog past the last file is
// cancelled.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <string>
#include <vector>

struct Respondedor {
  std::vector<std::string> ficheros, titulos, carpetas;
  QTimer reloj;
  explicit Respondedor(std::vector<std::string> f) : ficheros(std::move(f)) {
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        if (!dialogo || dialogo->objectName() != "cdPDF" || !dialogo->isVisible()) continue;
        // Noted once; answered again on every tick until it closes.
        if (!dialogo->property("indice").isValid()) {
          dialogo->setProperty("indice", int(titulos.size()));
          titulos.push_back(dialogo->windowTitle().toStdString());
          carpetas.push_back(QFile::encodeName(dialogo->directory().absolutePath()).toStdString());
        }
        const size_t indice = dialogo->property("indice").toUInt();
        if (indice >= ficheros.size()) {
          dialogo->reject();
        } else {
          if (auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit"))
            nombre->setText(QString::fromStdString(ficheros[indice]));
          QMetaObject::invokeMethod(dialogo, "accept");
        }
      }
    });
    reloj.start();
  }
};

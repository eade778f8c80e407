/*
 * Shows a message as a modal box and turns the button pressed into the program's own answer. Each
 * message names its icon and its set of buttons, which are mapped to Qt's values before the box
 * runs, and the box lives for the length of one call.
 */
#include "platform/ui/SumideroQMessageBox.h"

#include <QMessageBox>
#include <QString>

#include "platform/ui/BotonesDialogo.h"

using mensajes::Botones;
using mensajes::Icono;
using mensajes::Respuesta;

Respuesta SumideroQMessageBox::muestra(const mensajes::Mensaje& m) {
  QMessageBox caja(padre_);
  caja.setWindowTitle(QString::fromStdString(m.titulo));
  caja.setText(QString::fromStdString(m.texto));
  switch (m.icono) {
    case Icono::Error: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Aviso: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
  }
  switch (m.botones) {
    case Botones::Ok: caja.setStandardButtons(QMessageBox::Ok); break;
    case Botones::OkCancelar: caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Botones::SiNo: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Botones::SiNoCancelar:
      caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The buttons exist by now, so the call gets a complete box.
  botonesdialogo::Ordena(caja);
  switch (caja.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    // Ok has no case of its own and lands here; a yes/no message gives No instead, so it cannot
    // come back as Ok.
    default: return m.botones == Botones::SiNo ? Respuesta::No : Respuesta::Ok;
  }
}

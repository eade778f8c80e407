#pragma once
// The manager's file dialogs behind one call: the desktop shows a QFileDialog, a run
// without a display answers nothing at once (nobody could choose), tests answer from
// a script.
#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace kalp {

struct PeticionFichero {
  bool guardar = false;
  QString titulo;
  QString carpeta;
  QString filtro;     // Qt's form: "Ficheros BDC (*.bdc *.BDC);;…"
  QString extension;  // default suffix, without the dot
  QStringList accesos;  // folders one click away in the dialog's side panel
};

using RespuestaFichero = std::function<QString(const PeticionFichero&)>;

// Installs the answers of every later dialog (tests); an empty function restores the dialogs.
void InstalaRespuestaFichero(RespuestaFichero respuesta);

// The chosen file's full name; empty when cancelled.
QString PideFichero(QWidget* padre, const PeticionFichero& peticion);

}  // namespace kalp

/*
 * Returns an installed answer if there is one, else an empty name when there is no display, and
 * only then runs a QFileDialog.
 */
#include "libmanager/ui/DialogoFichero.h"

#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include "platform/ui/AplicacionEscritorio.h"

namespace kalp {

namespace {
RespuestaFichero& respuestaInstalada() {
  static RespuestaFichero r;
  return r;
}
}  // namespace

void InstalaRespuestaFichero(RespuestaFichero respuesta) { respuestaInstalada() = std::move(respuesta); }

QString PideFichero(QWidget* padre, const PeticionFichero& peticion) {
  if (respuestaInstalada()) return respuestaInstalada()(peticion);
  if (!HayPantalla()) return {};
  QFileDialog dialogo(padre, peticion.titulo, peticion.carpeta, peticion.filtro);
  dialogo.setAcceptMode(peticion.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening requires a file that exists; saving may name a new one.
  dialogo.setFileMode(peticion.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!peticion.extension.isEmpty()) dialogo.setDefaultSuffix(peticion.extension);
  if (!peticion.accesos.isEmpty()) {
    // setSidebarUrls replaces the whole list, so the shortcuts are added to the places already
    // there.
    QList<QUrl> lugares = dialogo.sidebarUrls();
    for (const QString& c : peticion.accesos) lugares << QUrl::fromLocalFile(c);
    dialogo.setSidebarUrls(lugares);
  }
  if (dialogo.exec() != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.first();
}

}  // namespace kalp

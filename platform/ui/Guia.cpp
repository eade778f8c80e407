#include "platform/ui/Guia.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/Mensajes.h"

namespace {

std::function<bool(const QUrl&)>& abridor() {
  static std::function<bool(const QUrl&)> abre = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return abre;
}

}  // namespace

namespace guia {

std::string Ruta(const std::string& carpeta, const std::string& capitulo) {
  return carpeta + "ayuda/" + capitulo;
}

bool Abre(const std::string& carpeta, const std::string& capitulo) {
  const std::string ruta = Ruta(carpeta, capitulo);
  const QString fichero = QString::fromStdString(ruta);
  if (!QFileInfo(fichero).isFile()) {
    mensajes::muestra("No se encuentra la gu\xC3\xAD" "a del usuario: falta el fichero " + ruta + ".", "Ayuda",
                      mensajes::Icono::Error);
    return false;
  }
  if (!abridor()(QUrl::fromLocalFile(fichero))) {
    mensajes::muestra("El escritorio no tiene un navegador con el que abrir la gu\xC3\xAD" "a del usuario: " + ruta + ".",
                      "Ayuda", mensajes::Icono::Informacion);
    return false;
  }
  return true;
}

void PonAbridor(std::function<bool(const QUrl&)> nuevo) {
  abridor() = nuevo ? std::move(nuevo) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

}  // namespace guia

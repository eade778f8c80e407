#include "app/ui/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Idioma.h"

QTranslator* InstalaTraduccionesQt(QCoreApplication& aplicacion) {
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Ingles) return nullptr;
  auto* traductor = new QTranslator(&aplicacion);
  if (!traductor->load("qtbase_es", QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return nullptr;
  }
  aplicacion.installTranslator(traductor);
  return traductor;
}

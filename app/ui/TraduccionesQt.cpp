/*
 * Leaves Qt's built-in texts for English and passes other languages to InstalaQtEnEspanol.
 */
#include "app/ui/TraduccionesQt.h"

#include <QCoreApplication>

#include "core/Idioma.h"
#include "platform/ui/AplicacionEscritorio.h"

QTranslator* InstalaTraduccionesQt(QCoreApplication& aplicacion) {
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Ingles) return nullptr;
  return InstalaQtEnEspanol(aplicacion);
}

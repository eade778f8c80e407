/*
 * Translates the callers' numeric flags into a message box and its answer back into a numeric
 * code.
 */
#include "libmanager/Pregunta.h"

#include <QCoreApplication>

#include "platform/Mensajes.h"

namespace kalp {

int Error::Pregunta(const std::string& texto, const std::string& titulo, int botones) {
  // Handlers run by processEvents may change program state before the box appears, so callers
  // should not rely on values read earlier. Without an application object the step is skipped.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  mensajes::Botones b = mensajes::Botones::Ok;
  // The low four bits choose the buttons and the next four the icon: 36 is 4 + 32, yes/no with the
  // question icon. Unknown values give a plain OK box.
  switch (botones & 0x0F) {
    case kOkCancelar: b = mensajes::Botones::OkCancelar; break;
    case kSiNoCancelar: b = mensajes::Botones::SiNoCancelar; break;
    case kSiNo: b = mensajes::Botones::SiNo; break;
    default: break;
  }
  mensajes::Icono i = mensajes::Icono::Ninguno;
  // Compared as a whole value, not bit by bit, because 48 contains the bits of both 16 and 32.
  switch (botones & 0xF0) {
    case kIconoError: i = mensajes::Icono::Error; break;
    case kIconoPregunta: i = mensajes::Icono::Pregunta; break;
    case kIconoAviso: i = mensajes::Icono::Aviso; break;
    case kIconoInformacion: i = mensajes::Icono::Informacion; break;
    default: break;
  }
  switch (mensajes::muestra(texto, titulo, i, b)) {
    case mensajes::Respuesta::Si: return kRespuestaSi;
    case mensajes::Respuesta::No: return kRespuestaNo;
    case mensajes::Respuesta::Cancelar: return kRespuestaCancelar;
    case mensajes::Respuesta::Ok: break;
  }
  return kRespuestaOk;
}

}  // namespace kalp

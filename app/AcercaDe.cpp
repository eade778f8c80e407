/*
 * Gives the About box its texts for an edition code and finds the web pages that its buttons open.
 * The texts are constants chosen by a switch, while each page is a setting read through
 * Directorios and converted to UTF-8. Nothing is kept here between calls.
 */
#include "app/AcercaDe.h"

#include "core/Directorios.h"
#include "core/Texto1252.h"

namespace {

const char* const kCaptionCTE = "Acceso a los Programas del Código Técnico de la Edificación en la Web";
const char* const kCaptionCertificacion = "Acceso a los Programas de Certificación Energética en la Web";

std::string ajuste(const char* clave) {
  std::string v;
  // A setting that cannot be read becomes an empty string, the same answer an edition without a
  // page gets, so a caller needs just one test.
  if (!Directorios::DameInstancia()->LeeAjuste(clave, v)) return {};
  return texto1252::aUtf8(v);
}

}  // namespace

namespace acercade {

bool TieneCaja(unsigned char e) { return e == 0 || e == 4 || e == 8 || e == 9; }

TextosAcercaDe Textos(unsigned char e) {
  TextosAcercaDe t;
  switch (e) {
    case 0:
      t = {"Tarvo", "Tarvo", "Código Técnico de la Edificación", "",
           "Versión 1.0 - 15 de diciembre de 2010", "Logo.ico", kCaptionCTE, false};
      break;
    case 1:
      // No version of this edition is on record: the box names it and says what it does.
      t = {"Hovnar", "Hovnar", "Demanda y Cargas Punta", "", "", "Hovnar.ico", kCaptionCTE, false};
      break;
    case 8:
      t = {"Brimsel-CA ed2009", "Brimsel-CA", "Brimsel", "Capacidad Adicional ed2009",
           "Versión 0.9 - 15 de Diciembre de 2010", "Logo.ico", kCaptionCTE, true};
      break;
    case 9:
      t = {"PreBrimsel", "PreBrimsel", "Preprocesador de Brimsel", "", "Versión 0.5 - 15 de diciembre de 2009",
           "Logo.ico", kCaptionCTE, true};
      break;
    // Code 4 has no case of its own although TieneCaja accepts it: it lands here with every
    // unlisted code, so 4 and 7 get the same texts.
    default:
      t = {"Brimsel Qyt", "Brimsel Qyt", "Calificacion Energética de la Edificación", "",
           "Versión 1.0 - 11 de abril de 2013", "brimsel.ico", kCaptionCertificacion, false};
      break;
  }
  return t;
}

std::string PaginaAccesoCTE(unsigned char e) {
  if (e == 0 || e == 8) return ajuste("WEB-PROGRAMAS-CTE");
  if (e == 4) return ajuste("WEB-PROGRAMAS-CERTIFICACION");
  return {};
}

std::string PaginaDesarrolladores() { return ajuste("WEB-DESARROLLO"); }
std::string PaginaAtencionUsuario() { return ajuste("WEB-ATENCION-USUARIO"); }

}  // namespace acercade

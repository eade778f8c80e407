#include "app/AcercaDe.h"

#include <filesystem>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Util.h"

namespace {

const char* const kCaptionCTE = "Acceso a los Programas del C\xC3\xB3" "digo T\xC3\xA9" "cnico de la Edificaci\xC3\xB3n en la Web";
const char* const kCaptionCertificacion = "Acceso a los Programas de Certificaci\xC3\xB3n Energ\xC3\xA9tica en la Web";

std::string ajuste(const char* clave) {
  const std::string config = Directorios::DameInstancia()->DameDirectorioPrograma() + "config.ini";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(config, ec)) return {};
  LeerBDL lector(config);
  std::string v;
  if (lector.LeeCadena(clave, v) != 0) return {};
  Util::QuitaComillas(v);
  return texto1252::aUtf8(v);
}

}  // namespace

namespace acercade {

bool TieneCaja(unsigned char e) { return e == 0 || e == 4 || e == 8 || e == 9; }

TextosAcercaDe Textos(unsigned char e) {
  TextosAcercaDe t;
  switch (e) {
    case 0:
      t = {"Tarvo", "Tarvo", "C\xC3\xB3" "digo T\xC3\xA9" "cnico de la Edificaci\xC3\xB3n", "",
           "Versi\xC3\xB3n 1.0 - 15 de diciembre de 2010", "Logo.ico", kCaptionCTE, false};
      break;
    case 1:
      // No version of this edition is on record: the box names it and says what it does.
      t = {"Hovnar", "Hovnar", "Demanda y Cargas Punta", "", "", "Hovnar.ico", kCaptionCTE, false};
      break;
    case 8:
      t = {"Brimsel-CA ed2009", "Brimsel-CA", "Brimsel", "Capacidad Adicional ed2009",
           "Versi\xC3\xB3n 0.9 - 15 de Diciembre de 2010", "Logo.ico", kCaptionCTE, true};
      break;
    case 9:
      t = {"PreBrimsel", "PreBrimsel", "Preprocesador de Brimsel", "", "Versi\xC3\xB3n 0.5 - 15 de diciembre de 2009",
           "Logo.ico", kCaptionCTE, true};
      break;
    default:
      t = {"Brimsel Qyt", "Brimsel Qyt", "Calificacion Energ\xC3\xA9tica de la Edificaci\xC3\xB3n", "",
           "Versi\xC3\xB3n 1.0 - 11 de abril de 2013", "brimsel.ico", kCaptionCertificacion, false};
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

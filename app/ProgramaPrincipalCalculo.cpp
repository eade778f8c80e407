// The calculation runs of the object and reference buildings as the program starts them:
// the runs themselves are EjecucionMotor's, over the open model and the project's folders;
// here the program gives them its descriptions and its record, and shows what they gave.
#include <filesystem>
#include <string>
#include <vector>

#include "app/EjecucionMotor.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"

namespace fs = std::filesystem;

int ProgramaPrincipal::ArrancaHijo(const std::string& programa, const std::vector<std::string>& palabras,
                                   bool compruebaExiste, bool muestraSuError, const std::string& errores) {
  return Motor().ArrancaHijo(programa, palabras, compruebaExiste, muestraSuError, errores);
}

void ProgramaPrincipal::HabilitaResultados(bool habilitado) {
  ventana_.PonHabilitado("btnResultados", habilitado);
  HabilitaInformes(habilitado);
}

void ProgramaPrincipal::HabilitaInformes(bool habilitado) {
  // The demand-limitation and certification reports print only the calculation (and its
  // rating) that stands for the project as it is.
  const unsigned char edicion = version->DameVersion();
  if (edicion == Version::Tarvo && !Resultado().Vigente()) habilitado = false;
  if (edicion == Version::Brimsel && !CalificacionVigente()) habilitado = false;
  if (edicion != 8) ventana_.PonHabilitado("btnPDF", habilitado);
  ventana_.PonHabilitado("btnGrabarDiscos", idioma->DameIdioma() == Idioma::Regional ? false : habilitado);
}

void ProgramaPrincipal::mnuCalculoClick() {
  if (CalculaEdificioObjeto()) Cambios::DameInstancia()->PonIndicador("Calculado", true);
}

void ProgramaPrincipal::btnBrimselClick() {
  // Only a recorded absolute installation is started: never whatever lies in the
  // current folder or on the search path under that name.
  const std::string ruta = directorios->DameRutaInstalacionBrimsel("Brimsel.exe");
  if (!fs::path(ruta).is_absolute() || !procesos::Lanza(ruta, {}))
    mensajes::muestra("El programa Brimsel.exe no está instalado.\n", "Información", mensajes::Icono::Informacion);
}

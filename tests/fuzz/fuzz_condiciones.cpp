// The condition library loaders: the bytes as the operating-condition library read in
// the main window's order (weekly, daily and annual schedules, then the conditions), and
// as the internal-gain library of the library folder.
#include <string>

#include "EntornoFuzz.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  const std::string ruta = fuzz::Escribe("librerias/COF.LIB", datos, n);
  fuzz::Escribe("librerias/FueInt.lib", datos, n);
  {
    LeerBDL lector(ruta);
    bdHorariosSemanales::DameInstancia(0)->LeeBDL(lector);
    bdHorariosDiarios::DameInstancia(0)->LeeBDL(lector);
    bdHorariosAnuales::DameInstancia(0)->LeeBDL(lector);
    bdHorariosSemanales::DameInstancia(0)->Vacia();
    bdHorariosDiarios::DameInstancia(0)->Vacia();
    bdCondicionOperacion::DameInstancia(0)->LeeBDL(lector);
  }
  bdDescripcionCondicion::DameInstancia()->CargaFichero();

  for (unsigned char k : {0, 3}) bdCondicionOperacion::DameInstancia(k)->LiberaInstancia();
  bdDescripcionCondicion::LiberaInstancia();
  for (unsigned char k : {0, 1, 2, 3, 5, 7}) {
    bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
    bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
    bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
  }
  FicheroLog::Libera();
  Error::Libera();
  return 0;
}

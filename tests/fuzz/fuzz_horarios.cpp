// The schedule library loaders: the bytes as the daily-profile file and as the annual
// schedule file of the library folder, each loaded into the user list as the main window
// does at start-up.
#include <string>

#include "EntornoFuzz.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  fuzz::Escribe("librerias/HDiario.bin", datos, n);
  fuzz::Escribe("librerias/HAnual.bin", datos, n);
  bdHorariosDiarios::DameInstanciaUsuario()->CargaFichero();
  bdHorariosAnuales::DameInstanciaUsuario()->CargaFicheroUsuario();
  for (unsigned char k : {0, 1, 2, 3, 5, 7}) {
    bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
    bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
    bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
  }
  FicheroLog::Libera();
  Error::Libera();
  return 0;
}

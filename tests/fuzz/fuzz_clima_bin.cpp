// The packed climate reader: the bytes as a ".bin" climate file, read by the run's
// climate excitation over a short window or by the whole-year reader with its monthly
// data. The file's last byte, in a marker the reader never reads, picks the reader and
// the window, so each run decodes the year once. A bad file ends the run through
// FinEjecucion, the documented clean stop.
#include <string>

#include "EntornoFuzz.h"
#include "engine/Directorios.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/Meteo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  static motor::Global2* global = [] {
    motor::PonDirectorioPrograma(fuzz::Instalacion());
    auto* g = new motor::Global2();
    g->longitudReferencia = 15.0f;
    g->longitudEnRango = true;
    g->programa = "DEMANDA";
    motor::Global2::PonInstancia(g);
    return g;
  }();
  const std::string ruta = fuzz::Escribe("meteo/clima.bin", datos, n);
  const int eleccion = n > 0 ? datos[n - 1] : 0;
  // A window across the start of summer time, or one at the year's end.
  if ((eleccion & 2) == 0) {
    const int primera = (eleccion & 1) ? 8712 : 2000;
    global->horaInicial = primera;
    global->numHoras = 48;
    global->horaFinal = primera + 47;
    try {
      motor::Excitacion e(ruta.c_str());
      e.LeeClima();
    } catch (const motor::FinEjecucion&) {
    }
    return 0;
  }
  try {
    motor::Meteo m;
    m.Lee(ruta.c_str());
    float latitud = 0, gc[12], gr[12], dh[12], dv[8][12], fh[12], cl[12], hs[12];
    m.DatosMensuales(ruta.c_str(), &latitud, gc, gr, dh, dv, fh, cl, hs);
    m.SeveridadInvierno(gc, cl, hs);
    m.SeveridadVerano(gr, cl, hs);
  } catch (const motor::FinEjecucion&) {
  }
  return 0;
}

// Zembra: the simulation engine. One command line of up to six words; the exit code
// tells the starting program how the run went.
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/EjecutaCalculo.h"
#include "engine/EtapasCalculo.h"
#include "engine/LineaOrdenes.h"
#include "engine/ProgresoTerminal.h"
#include "platform/Uso.h"
#ifdef ZEMBRA_CON_VENTANA
#include "engine/ui/TPrincipal.h"
#endif

namespace {

bool hayPantalla() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* valor = std::getenv(v);
    if (valor && *valor) return true;
  }
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  return qpa && *qpa;
}

const char* const kUso =
    "uso: Zembra DESCRIPCION CLIMA ZONA RESULTADOS TABLAS [DEFECTOS]\n"
    "Simula el año del edificio de la descripción (carpeta de datos) con el clima (carpeta de "
    "clima) y las tablas de la zona climática (carpeta de librerías) y escribe los resultados "
    "(carpeta de resultados); DEFECTOS es el fichero de valores por defecto (defectos.inp si falta). Sin "
    "argumentos no hace nada. Código de salida 0 si el cálculo termina, 3 si falta o es "
    "erróneo un dato.\n"
    "Zembra --help muestra este texto.\n";

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Every element builds and drops a few hundred kB of hourly series: kept by the
  // allocator instead of handed back to the system and faulted in again for the next.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  // No transparent huge pages for the heap: on a virtual machine each new 2 MB page
  // costs far more to hand out than its 4 kB pages do, more than the address cache
  // gains back in the hour loop (a 1000-space year: 4-6 s of system time against 1.5-3).
#endif
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Con(0) | uso::Con(1) | uso::Con(2) | uso::Con(3) |
                                                       uso::Con(4) | uso::Con(5) | uso::Con(6));
  if (uso != uso::kSigue) return uso;
  const motor::LineaOrdenes linea(argc, argv);
  if (linea.Vacia()) return 0;  // nothing asked, nothing done
  const std::string fallo = linea.Fallo();
  if (!fallo.empty()) {
    std::fprintf(stderr, "%s\n", fallo.c_str());
    return 3;
  }
  std::array<std::string, 6> palabras = linea.palabras;
  motor::EtapasCalculo etapas;
#ifdef ZEMBRA_CON_VENTANA
  if (hayPantalla()) return motor::TPrincipal::Ejecuta(argc, argv, palabras, etapas);
#else
  (void)hayPantalla;
#endif
  motor::ProgresoTerminal progreso;
  return motor::EjecutaCalculoProtegido(progreso, palabras, etapas);
}

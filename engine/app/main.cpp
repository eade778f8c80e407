// Zembra: the simulation engine. One command line of up to six words; the exit code
// tells the starting program how the run went.
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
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

#if defined(__GLIBC__)
// Every hour the loop reads and writes one value of each of a dozen series of every
// zone, each series on pages of its own: at thousands of zones nearly every one misses
// the address cache on 4 kB pages, and far fewer do on 2 MB pages (a 5000-space year
// takes a fifth less CPU, 1000 spaces a fifteenth). The C library takes that choice only
// from the environment it starts with, so the engine starts itself once more with it;
// a choice already in the environment is kept (glibc.malloc.hugetlb=0 keeps 4 kB pages,
// for a machine where handing out 2 MB pages costs more system time than this saves).
void paginasGrandes(char** argv) {
  const char* actual = std::getenv("GLIBC_TUNABLES");
  const bool habia = actual != nullptr;
  const std::string previas = habia ? actual : "";
  if (previas.find("glibc.malloc.hugetlb") != std::string::npos) return;
  const std::string nuevas = (previas.empty() ? "" : previas + ":") + "glibc.malloc.hugetlb=1";
  if (setenv("GLIBC_TUNABLES", nuevas.c_str(), 1) != 0) return;
  // By its own path, so that the process keeps its name (an exec of /proc/self/exe
  // would rename it "exe" in every process list).
  char ruta[4096];
  const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
  if (n > 0) {
    ruta[n] = '\0';
    execv(ruta, argv);
  }
  // Not started again: the run goes on as it is.
  if (habia)
    setenv("GLIBC_TUNABLES", previas.c_str(), 1);
  else
    unsetenv("GLIBC_TUNABLES");
}
#endif

const char* const kUso =
    "uso: Zembra DESCRIPCION CLIMA ZONA RESULTADOS TABLAS [DEFECTOS]\n"
    "Simula el año del edificio de la descripción (carpeta de datos) con el clima (carpeta de "
    "clima) y las tablas de la zona climática (carpeta de librerías) y escribe los resultados "
    "(carpeta de resultados); DEFECTOS es el fichero de valores por defecto (defectos.inp si falta). "
    "Código de salida 0 si el cálculo termina, 2 si la llamada no es ninguna de estas (sin argumentos "
    "también), 3 si falta o es erróneo un dato.\n"
    "Zembra --help muestra este texto.\n";

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  paginasGrandes(argv);
  // Every element builds and drops a few hundred kB of hourly series: kept by the
  // allocator instead of handed back to the system and faulted in again for the next.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
#endif
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Con(1) | uso::Con(2) | uso::Con(3) | uso::Con(4) |
                                                       uso::Con(5) | uso::Con(6));
  if (uso != uso::kSigue) return uso;
  const motor::LineaOrdenes linea(argc, argv);
  if (linea.Vacia()) {
    // Blank words only: nothing to calculate is a wrong call, never a run that passed.
    std::fputs("Zembra: no se ha dado ningún fichero que calcular.\n", stderr);
    std::fputs(kUso, stderr);
    return 2;
  }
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

// Falmet: the reference-building generator. Five words on the command line; the exit
// code tells the starting program whether the reference was written.
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "refgen/GeneraReferencia.h"
#include "refgen/ProgresoTerminal.h"
#include "platform/Uso.h"
#ifdef FALMET_CON_VENTANA
#include "refgen/ui/TPrincipal.h"
#endif

namespace {

bool hayPantalla() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* valor = std::getenv(v);
    if (valor && *valor) return true;
  }
  return false;
}

const char* const kUso =
    "uso: Falmet DESCRIPCION TABLA REFERENCIA ZONA|CLIMA TABLAS\n"
    "Genera el edificio de referencia de la descripción (carpeta de datos) con su tabla de elementos "
    "(carpeta de resultados), para la zona climática o el clima dado, con las tablas de límites "
    "(carpeta de librerías), y lo escribe como REFERENCIA en la carpeta de datos. Código de salida 0 "
    "si la referencia se escribe, 2 si la llamada no es esta (sin argumentos también), 3 si falta o es "
    "erróneo un dato.\n"
    "Falmet --help muestra este texto.\n";

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Desde(1) & ~uso::Desde(6));
  if (uso != uso::kSigue) return uso;
  refgen::Argumentos tokens;
  if (!refgen::LeeArgumentos(argc, argv, tokens)) {
    // Nothing to generate is a wrong call, never a reference written.
    std::fputs("Falmet: no se ha dado ningún fichero con el que generar la referencia.\n", stderr);
    std::fputs(kUso, stderr);
    return 2;
  }
#ifdef FALMET_CON_VENTANA
  if (hayPantalla()) return refgen::TPrincipal::Ejecuta(argc, argv, tokens);
#else
  (void)hayPantalla;
#endif
  refgen::ProgresoTerminal progreso;
  int codigo = 0;
  refgen::GeneraReferencia(tokens, &progreso, codigo);
  return codigo;
}

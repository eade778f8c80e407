// Falmet: the reference-building generator. Five words on the command line; the exit
// code tells the starting program whether the reference was written.
#include <clocale>
#include <cstdlib>

#include "refgen/GeneraReferencia.h"
#include "refgen/ProgresoTerminal.h"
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

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  refgen::Argumentos tokens;
  if (!refgen::LeeArgumentos(argc, argv, tokens)) return 0;  // nothing asked, no window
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

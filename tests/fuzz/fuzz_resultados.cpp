// The demand results readers of the building and window results: the bytes as the
// building block of the demand results file or as a window results file (the first byte
// picks which), read and then shown in the keeping forms.
#include <sstream>
#include <string>

#include "EntornoFuzz.h"
#include "results/ResEdificio.h"
#include "results/ResVentana.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  if (n == 0) return 0;
  std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos) + 1, n - 1));
  if (datos[0] % 2 == 0) {
    ResEdificio edificio("Edificio");
    edificio.LeeEdificio(entrada);
    edificio.Muestra();
  } else {
    ResVentana ventana("V");
    ventana.LeeFicheroVentana(entrada, "V001.txt");
    ventana.Muestra();
  }
  return 0;
}

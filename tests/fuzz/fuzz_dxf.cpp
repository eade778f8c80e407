// The DXF plan reader: the bytes as a drawing read in the 3D mode with every layer kept
// and, for one input in four, as the plan editor's picture (its size is bounded by the
// reader itself).
#include <string>
#include <vector>

#include "EntornoFuzz.h"
#include "editors/plans/LeerDXF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  fuzz::PreparaPrograma();
  const std::string ruta = fuzz::Escribe("plano.dxf", datos, n);
  {
    LeerDXF lector;
    lector.LeeConCapas(ruta, 0.001f, [](std::vector<std::string>&) {});
  }
  if (n % 4 == 0) {
    LeerDXF lector;
    ImagenDXF imagen;
    lector.LeeEnImagen(ruta, imagen);
  }
  return 0;
}

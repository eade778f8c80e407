/*
 * Keeps one lazily created set of ranges and widens the pair that a text key selects. Libera
 * leaves pointers obtained earlier dangling, so callers ask DameInstancia again.
 */
#include "results/MaxMin.h"

namespace {
MaxMin* instancia = nullptr;

// The ranges start at 0, so widening with 3 and 7 gives 0 to 7, not 3 to 7.
void Ensancha(float& maximo, float& minimo, float valor) {
  if (maximo < valor) maximo = valor;
  if (minimo > valor) minimo = valor;
}
}  // namespace

MaxMin* MaxMin::DameInstancia() {
  if (!instancia) instancia = new MaxMin();
  return instancia;
}

void MaxMin::Libera() {
  delete instancia;
  instancia = nullptr;
}

void MaxMin::Actualiza(const std::string& clave, float valor) {
  if (clave == "EspMVer")
    Ensancha(maxEspMVer, minEspMVer, valor);
  else if (clave == "EspMInv")
    Ensancha(maxEspMInv, minEspMInv, valor);
  else if (clave == "EspHVer")
    Ensancha(maxEspHVer, minEspHVer, valor);
  else if (clave == "EspHInv")
    Ensancha(maxEspHInv, minEspHInv, valor);
  else if (clave == "Temp")
    Ensancha(maxTemp, minTemp, valor);
  else if (clave == "EdiVer")
    Ensancha(maxEdiVer, minEdiVer, valor);
  else if (clave == "EdiInv")
    Ensancha(maxEdiInv, minEdiInv, valor);
}

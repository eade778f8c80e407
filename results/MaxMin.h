#pragma once
// The running maximum and minimum of each result category over one calculation: every
// space's monthly and hourly charts, the building's and the temperature charts take their
// vertical scale from here, so two spaces can be compared by switching between them.
// Process-wide, created on first use; releasing it resets every range for the next
// calculation. User-interface thread only.
#include <string>

class MaxMin {
 public:
  // The instance, created with every field 0 when there is none.
  static MaxMin* DameInstancia();
  // Deletes the instance; the next DameInstancia starts again from 0.
  static void Libera();

  // Widens the category named exactly by clave ("EspMVer", "EspMInv", "EspHVer",
  // "EspHInv", "Temp", "EdiVer", "EdiInv") to hold valor; another key changes nothing.
  void Actualiza(const std::string& clave, float valor);

  // Public: the charts read them for their axes and some users set them directly.
  float maxEspHInv = 0, maxEspHVer = 0, minEspHInv = 0, minEspHVer = 0;
  float maxEspMInv = 0, maxEspMVer = 0, minEspMInv = 0, minEspMVer = 0;
  float maxEdiInv = 0, minEdiInv = 0, maxEdiVer = 0, minEdiVer = 0;
  float maxTemp = 0, minTemp = 0;

 private:
  MaxMin() = default;
};

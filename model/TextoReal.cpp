/*
 * Searches upward for the fewest digits that survive a round trip through text.
 */
#include "model/TextoReal.h"

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"

std::string TextoRealGeneral(float v) {
  for (int p = 1; p <= 9; ++p) {
    const std::string s = numeroc::formato("%.*g", p, static_cast<double>(v));
    const double leido = numeroc::strtodC(s.c_str(), nullptr);
    if (static_cast<float>(leido) == v) return ConfiguracionRegional::RealATexto(leido, 15);
  }
  // NaN ends up here, as it compares unequal even to itself.
  return ConfiguracionRegional::RealATexto(static_cast<double>(v), 15);
}

std::string TextoRealBloque(float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); }

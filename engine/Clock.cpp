/*
 * Splits decimal hours: 13.75 gives 13 and 45, -0.25 gives -1 and 45.
 */
#include "engine/Clock.h"

#include <cmath>

namespace motor {

void Clock::DameHoraMinuto(float horas, int* hora, int* minuto) {
  const float entera = std::floor(horas);
  *hora = static_cast<int>(entera);
  *minuto = static_cast<int>((horas - entera) * 60.0f);
}

}  // namespace motor

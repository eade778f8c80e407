#pragma once
// The zonal model's time converter; holds no data.
namespace motor {

class Clock {
 public:
  // hora = floor(horas); minuto = the fraction of the hour × 60, truncated.
  static void DameHoraMinuto(float horas, int* hora, int* minuto);
};

}  // namespace motor

/*
 * Estimates the mains water temperature of each day from a year of hourly air temperatures. A
 * packed climate file is split into parallel vectors of temperature and month; TemperaturasRed
 * reduces them to the yearly mean and the spread between warmest and coldest month, and draws one
 * sine wave over 365 days from these.
 */
#include "core/AguaDeRed.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ClimaEmpaquetado.h"

namespace aguadered {

double MediaAnual(const std::vector<double>& seca) {
  double suma = 0;
  for (double t : seca) suma += t;
  return seca.empty() ? 0 : suma / double(seca.size());
}

std::vector<double> TemperaturasRed(const std::vector<double>& seca, const std::vector<int>& mes) {
  // In °F, as the correlation is published.
  auto aF = [](double c) { return c * 1.8 + 32; };
  std::array<double, 12> suma{}, horas{};
  for (size_t h = 0; h < seca.size() && h < mes.size(); ++h) {
    // A month out of range goes to the nearest end: 0 counts as January, 13 as December.
    const size_t m = size_t(std::clamp(mes[h], 1, 12) - 1);
    suma[m] += seca[h];
    horas[m] += 1;
  }
  double minimo = INFINITY, maximo = -INFINITY;
  for (size_t m = 0; m < 12; ++m)
    if (horas[m] > 0) minimo = std::min(minimo, suma[m] / horas[m]), maximo = std::max(maximo, suma[m] / horas[m]);
  const double media = aF(MediaAnual(seca));
  // A difference scales by 1.8 without the 32.
  const double salto = maximo > minimo ? (maximo - minimo) * 1.8 : 0;  // ΔT_max, °F
  // For a mean of 10 °C (50 °F) the ratio is 0.46 and the lag 29 days, so the coldest water comes
  // on day 15 + 29 = 44.
  const double razon = 0.4 + 0.01 * (media - 44), retraso = 35 - 1.0 * (media - 44);
  std::vector<double> red(365);
  const double grado = std::acos(-1.0) / 180;
  for (int dia = 1; dia <= 365; ++dia) {
    const double f = media + 6 + razon * (salto / 2) * std::sin((0.986 * (dia - 15 - retraso) - 90) * grado);
    red[size_t(dia - 1)] = (f - 32) / 1.8;
  }
  return red;
}

double MediaRed(const std::vector<double>& seca, const std::vector<int>& mes) {
  const std::vector<double> red = TemperaturasRed(seca, mes);
  double media = 0;
  for (double t : red) media += t / double(red.size());
  return media;
}

bool LeeSecaEmpaquetada(const std::string& fichero, std::vector<double>& seca, std::vector<int>& mes) {
  std::vector<climaempaquetado::Hora> horas;
  if (!climaempaquetado::LeeHoras(fichero, horas)) return false;
  seca.clear();
  mes.clear();
  for (const climaempaquetado::Hora& h : horas) {
    seca.push_back(climaempaquetado::Seca(h));
    mes.push_back(h.mes);
  }
  return true;
}

std::optional<double> MediaRedDelFichero(const std::string& fichero) {
  std::vector<double> seca;
  std::vector<int> mes;
  if (!LeeSecaEmpaquetada(fichero, seca, mes)) return std::nullopt;
  return MediaRed(seca, mes);
}

}  // namespace aguadered

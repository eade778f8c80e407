#pragma once
// The mains water temperature of hot-water demands, from the climate year the suite uses
// for the locality: Burch and Christensen (2007), "Towards development of an algorithm
// for mains water temperature", as EnergyPlus's Site:WaterMainsTemperature "Correlation"
// gives it (Engineering Reference, "Water Mains Temperatures"). The systems simulator
// heats each day's water with it and the systems window shows its yearly mean.
#include <optional>
#include <string>
#include <vector>

namespace aguadered {

// The annual mean of the hourly dry-bulb (°C); 0 for an empty year.
double MediaAnual(const std::vector<double>& seca);

// The mains water of each of the 365 days (°C), from the hourly dry-bulb (°C) and each
// hour's month (1 to 12).
std::vector<double> TemperaturasRed(const std::vector<double>& seca, const std::vector<int>& mes);

// The year's mean of TemperaturasRed.
double MediaRed(const std::vector<double>& seca, const std::vector<int>& mes);

// The hourly dry-bulb (°C) and months of a packed climate year (24 records of 6208
// bytes, the dry-bulb the low byte of each hour's first word, °F + 99); nothing when the
// file is missing or short.
bool LeeSecaEmpaquetada(const std::string& fichero, std::vector<double>& seca, std::vector<int>& mes);

// The mean mains water of the packed climate year in that file; nothing when it cannot
// be read whole.
std::optional<double> MediaRedDelFichero(const std::string& fichero);

}  // namespace aguadered

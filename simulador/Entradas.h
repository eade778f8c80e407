#pragma once
// The hourly inputs of the year: the locality's climate (packed climate file) and the
// engine's zone results, both read through the readers that libJorvel.so gives the Java
// host.
#include <map>
#include <string>
#include <vector>

namespace simulador {

constexpr int kHoras = 8760;

struct Clima {
  std::vector<double> seca;    // outdoor dry-bulb, °C
  std::vector<double> humeda;  // outdoor wet-bulb, °C
  std::vector<int> mes;        // 1 to 12
};

struct ZonaTarvo {
  std::string nombre;                     // UTF-8, without the record's quotes
  double superficie = 0;                  // m²
  std::vector<double> carga;              // W: > 0 heat to remove, < 0 heat to add
  std::vector<double> temperatura;        // zone air, °C
  // The engine's hourly flags: the hours it counts the zone's load as heating or cooling
  // demand.
  std::vector<char> calefaccion, refrigeracion;
};

// Throws ErrorSimulacion naming the file when it cannot be read whole.
Clima LeeClima(const std::string& ruta);
// Every zone of the file by its name.
std::map<std::string, ZonaTarvo> LeeZonas(const std::string& ruta);

}  // namespace simulador

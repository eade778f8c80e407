#pragma once
// One result set of a whole building, as the building block of the engine's results
// file gives it: the annual and monthly heating and cooling demand, and one row per zone
// followed by the total row. Shared by the standard and the regional building results.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

struct BloqueEdificioTarvo {
  float calTotal = 0.0f, refTotal = 0.0f;
  std::array<float, 12> calMensual{}, refMensual{};
  float calSuma = 0.0f, refSuma = 0.0f;
  int nZonas = 0;
  std::vector<std::string> nombresZonas;  // zone names in file order, then "TOTAL"
  std::vector<float> areaZona;            // nZonas + 1 entries, the last the total area
  std::vector<int> multiplicadorZona;     // the last entry stays 0
  std::vector<float> calZona, refZona;    // the last entry holds the total row
  float calMaxima = 0.0f, refMaxima = 0.0f;  // largest absolute row values, total included

  // Reads the block from "RESULTADOS A NIVEL EDIFICIO" to the last row; gives the zone
  // count it read. A count of 0 leaves the rows and the maxima as they were.
  int Lee(std::istream& entrada);
  void Suma();  // calSuma and refSuma from the monthly values

  // Row i's values, 0 for a row the set lacks (a reference with fewer rows).
  float Cal(int i) const { return i >= 0 && size_t(i) < calZona.size() ? calZona[size_t(i)] : 0.0f; }
  float Ref(int i) const { return i >= 0 && size_t(i) < refZona.size() ? refZona[size_t(i)] : 0.0f; }
  float Area(int i) const { return i >= 0 && size_t(i) < areaZona.size() ? areaZona[size_t(i)] : 0.0f; }
};

namespace bloqueedificiotarvo {
// The month names of the monthly tables, "Enero" to "Diciembre".
extern const std::array<const char*, 12> kMeses;
// |a / b| × 100, or 0 when b is 0.
double Porcentaje(double a, double b);
// Whether cumple the demand limitation: the object's heating co and cooling ro against
// the reference's cr and rr (absolute values; a demand of 10 % of the other or less is
// left out; an equal demand does not comply).
bool Cumple(double co, double ro, double cr, double rr);
}  // namespace bloqueedificiotarvo

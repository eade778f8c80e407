#pragma once
// The engine's defaults file as the generator checks it: read whole, none of its values
// reaches the generator's output. A NO-HABITABLES list that begins with a repeat mark
// ends the run (exit code 3).
#include <string>
#include <vector>

namespace refgen {

class ValoresPorDefecto {
 public:
  explicit ValoresPorDefecto(const std::string& fichero);
  ~ValoresPorDefecto();

  // The values read, with the engine's own defaults where a key is absent.
  int maxDen = 2, minNum = 4, maxNum = 24, nintWf = 100, pilaresPorZona = 0;
  double hcInt = 0, hrInt = 0, hcExt = 20, hrExt = 4.63, rocp = 1212, deltaT = 0, furnCp = 0, alturaForjado = 0.2;
  std::vector<std::string> noHabitables;
};

}  // namespace refgen

#pragma once
// The values a conversion refused (no number, or outside its limits) and replaced by a
// default. While a collector is open on a thread, the conversions of that thread hand
// their refusals to it instead of showing them, so that a check of a file can say which
// value of which element was refused and what range it has, and refuse the file.
#include <string>
#include <vector>

namespace rechazosvalor {

struct Rechazo {
  std::string texto;  // as given to the conversion
  bool noNumero = false;
  double valor = 0;   // when it is a number
  double minimo = 0, maximo = 0;
};

class Recoge {
 public:
  Recoge();
  ~Recoge();
  Recoge(const Recoge&) = delete;
  Recoge& operator=(const Recoge&) = delete;
  std::vector<Rechazo> rechazos;

 private:
  Recoge* anterior_;
};

// The collector open on this thread, or null.
Recoge* Abierto();

}  // namespace rechazosvalor

#pragma once
#include <functional>
#include <string>

// Where the loaders report an object they could not load: the check
// log (FicheroLog::AnadeError) unless another receptor is installed.
class AvisoCarga {
 public:
  using Receptor = std::function<void(int tipo, const std::string& texto)>;
  // An empty receptor puts the check log back.
  static void Instala(Receptor receptor);
  // The line is the text alone; the receptor adds the kind's prefix.
  static void AnadeError(int tipo, const std::string& texto);
};

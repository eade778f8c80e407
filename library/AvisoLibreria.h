#pragma once
#include <functional>
#include <string>

// Where the library loaders report an element they could not load: the check log
// installs itself here; until it does, the lines go to standard error.
class AvisoLibreria {
 public:
  using Receptor = std::function<void(int tipo, const std::string& texto)>;
  // An empty receptor restores standard error.
  static void Instala(Receptor receptor);
  // The line is the text alone; the receptor adds the kind's word.
  static void AnadeError(int tipo, const std::string& texto);
};

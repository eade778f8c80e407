#pragma once
// The engine's run log of a project: one line per element that misses a minimum
// requirement ("<element>, <requirement>"), then the verdict line, "CUMPLE" or
// "NO CUMPLE". The one reading of it: every list of failing elements and every
// verdict taken from a log come from here.
#include <string>
#include <vector>

namespace registromotor {

enum class Veredicto { Ninguno, Cumple, NoCumple };

struct Registro {
  bool leido = false;  // the file could be read
  // Ninguno for a log that is empty, cut before its verdict or holds a line that is
  // neither an element's nor the verdict: such a log declares nothing.
  Veredicto veredicto = Veredicto::Ninguno;
  std::vector<std::string> elementos, requerimientos;  // as the file has them (Windows-1252)
};

Registro Lee(const std::string& ruta);
Registro DesdeTexto(const std::string& texto);

// "CUMPLE", "NO CUMPLE" or "NINGUNO", as a calculation record stores them; and back.
const char* Texto(Veredicto v);
Veredicto DesdeNombre(const std::string& texto);

}  // namespace registromotor

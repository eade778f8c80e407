/*
 * Turns an engine log's text into a verdict and two parallel lists, and verdicts into their stored
 * words and back. Lee only adds the file reading to DesdeTexto, so a caller that already holds the
 * bytes gets the same result.
 */
#include "core/RegistroMotor.h"

#include "core/Util.h"
#include "platform/Ficheros.h"
#include "platform/Lineas.h"

namespace registromotor {

Registro DesdeTexto(const std::string& texto) {
  Registro r;
  r.leido = true;
  lineas::paraCada(texto, [&](std::string_view vista) {
    std::string linea(vista);
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n')) linea.pop_back();
    if (linea == "CUMPLE" || linea == "NO CUMPLE") {
      r.veredicto = linea == "CUMPLE" ? Veredicto::Cumple : Veredicto::NoCumple;
      return false;
    }
    if (linea.empty()) return true;
    int n = 0;
    std::vector<std::string> campos;
    Util::SeparaCampos(linea, n, campos);
    // A line that is no element's is no log of the engine's: nothing it says counts.
    if (n < 1 || campos.size() < 2) {
      r.veredicto = Veredicto::Ninguno;
      r.elementos.clear();
      r.requerimientos.clear();
      return false;
    }
    // Both lists grow together: index i in one is the same element in the other.
    r.elementos.push_back(campos[0]);
    r.requerimientos.push_back(campos[1]);
    return true;
  });
  return r;
}

Registro Lee(const std::string& ruta) {
  std::string texto;
  // An unreadable file leaves leido false, while an empty one has it true; the verdict is Ninguno
  // for both.
  if (!ficheros::leeFichero(ruta, texto)) return {};
  return DesdeTexto(texto);
}

const char* Texto(Veredicto v) {
  switch (v) {
    case Veredicto::Cumple:
      return "CUMPLE";
    case Veredicto::NoCumple:
      return "NO CUMPLE";
    default:
      return "NINGUNO";
  }
}

Veredicto DesdeNombre(const std::string& texto) {
  if (texto == "CUMPLE") return Veredicto::Cumple;
  if (texto == "NO CUMPLE") return Veredicto::NoCumple;
  return Veredicto::Ninguno;
}

}  // namespace registromotor

/*
 * Splits a command line into a fixed number of blank-separated words, and Fallo then tells whether
 * they are usable, with an empty string meaning yes.
 */
#include "engine/LineaOrdenes.h"

#include "core/NumeroC.h"

namespace motor {

LineaOrdenes::LineaOrdenes(const std::string& linea) { lee(linea); }

LineaOrdenes::LineaOrdenes(int argc, const char* const* argv) {
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  lee(linea);
}

void LineaOrdenes::lee(const std::string& linea) {
  palabras.fill({});
  // Set before the loop, so a sixth word replaces it and a shorter line keeps it.
  palabras[5] = "defectos.inp";
  size_t i = 0;
  auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // Words beyond kPalabras are ignored, neither counted nor measured.
  while (numero_ < kPalabras) {
    while (i < linea.size() && blanco(linea[i])) ++i;
    if (i >= linea.size()) break;
    size_t fin = i;
    while (fin < linea.size() && !blanco(linea[fin])) ++fin;
    palabras[size_t(numero_)] = linea.substr(i, fin - i);
    if (fin - i > kLargoPalabra) demasiadoLarga_ = true;
    ++numero_;
    i = fin;
  }
}

std::string LineaOrdenes::Fallo() const {
  // An empty line is no failure here: with 0 words the answer is empty, with 1 to 4 the message.
  if (numero_ > 0 && numero_ < 5)
    return numeroc::formato("Faltan datos en la línea de órdenes: se esperan al menos 5 palabras "
                            "(descripción, clima, zona climática, resultados, tablas) y hay %d",
                            numero_);
  if (demasiadoLarga_)
    return numeroc::formato("Una palabra de la línea de órdenes pasa de %d caracteres", int(kLargoPalabra));
  return {};
}

}  // namespace motor

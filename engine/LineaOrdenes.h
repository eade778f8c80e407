#pragma once
// The engine's command line: up to six blank-separated words (description, climate,
// climate-zone code, results name, limit tables, defaults file).
#include <array>
#include <string>
#include <vector>

namespace motor {

class LineaOrdenes {
 public:
  static constexpr int kPalabras = 6;
  static constexpr size_t kLargoPalabra = 299;  // a word's room on the original line

  // Splits the line at blanks; words beyond the sixth are ignored; the sixth is
  // "defectos.inp" when the line has five words.
  explicit LineaOrdenes(const std::string& linea);
  // The program's arguments, read as one line joined with blanks (callers pass either
  // one string or separate words).
  LineaOrdenes(int argc, const char* const* argv);

  bool Vacia() const { return numero_ == 0; }
  int Numero() const { return numero_; }
  // Why the line cannot start a run (fewer than five words, a word too long); empty
  // when it can. UTF-8.
  std::string Fallo() const;

  std::array<std::string, kPalabras> palabras;

 private:
  void lee(const std::string& linea);
  int numero_ = 0;
  bool demasiadoLarga_ = false;
};

}  // namespace motor

/*
 * Reads sun positions from text and turns them into marker slots, light directions and marker
 * centres. LeePosicionesSolares pulls numbers one by one from a reader that holds the whole text,
 * and words its warnings from the reader's line count and end-of-text flag. The functions after it
 * keep no state and work on positions already read.
 */
#include "view3d/PosicionesSolares.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

namespace sol {

namespace {

// The numbers of the file one by one, each with the line it starts on; any white space
// parts them, as the C library's conversions take them.
class Lector {
 public:
  explicit Lector(std::istream& entrada)
      : texto_(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()) {}
  // False at the end of the text or on a token that is not a finite number.
  bool Real(double& valor) {
    while (pos_ < texto_.size() && std::isspace(static_cast<unsigned char>(texto_[pos_]))) {
      if (texto_[pos_] == '\n') ++linea_;
      ++pos_;
    }
    // Noted only when a token follows, so a text that runs out after blank lines still reports the
    // line of its last number.
    if (pos_ < texto_.size()) ultima_ = linea_;
    size_t inicio = pos_;
    while (pos_ < texto_.size() && !std::isspace(static_cast<unsigned char>(texto_[pos_]))) ++pos_;
    falta_ = inicio == pos_;
    if (falta_) return false;
    // std::from_chars refuses a leading plus, so "+0.5" is handed over as "0.5".
    if (texto_[inicio] == '+') ++inicio;
    const char* fin = texto_.data() + pos_;
    const auto r = std::from_chars(texto_.data() + inicio, fin, valor);
    // The whole token must be used up: "1.5abc" stops at the "a" and fails. "inf" and "nan" do
    // convert, hence the finite test.
    return r.ec == std::errc() && r.ptr == fin && std::isfinite(valor);
  }
  bool Entero(long long& valor) {
    double v = 0;
    // A count written as a real is accepted when it is whole: "72.0" gives 72, "72.5" fails.
    if (!Real(v) || v != std::trunc(v)) return false;
    // Clamped first, because casting a double beyond the range of long long is undefined.
    valor = static_cast<long long>(std::clamp(v, -1e12, 1e12));
    return true;
  }
  // The line of the last number looked at, and whether the text ran out.
  int Linea() const { return ultima_; }
  bool Agotado() const { return falta_; }

 private:
  std::string texto_;
  size_t pos_ = 0;
  int linea_ = 1;
  int ultima_ = 1;
  bool falta_ = false;
};

}  // namespace

bool LeePosicionesSolares(std::istream& entrada, PosicionesSolares& resultado, std::ostream& avisos) {
  resultado = {};
  Lector lector(entrada);
  double cero = 0, uno = 0;
  long long n = 0;
  if (!lector.Real(cero) || !lector.Real(uno) || !lector.Entero(n)) {
    avisos << "Posicion.dat, línea " << lector.Linea()
           << ": se esperaban dos reales y el número de posiciones\n";
    return false;
  }
  // A negative count becomes 0: the loop is skipped and the call succeeds with no positions.
  resultado.anunciadas = static_cast<int>(std::clamp<long long>(n, 0, 1000000));
  for (int k = 0; k < resultado.anunciadas; ++k) {
    double x = 0, y = 0, z = 0;
    if (!lector.Real(x) || !lector.Real(y) || !lector.Real(z)) {
      if (lector.Agotado())
        avisos << "Posicion.dat: el fichero acaba en la línea " << lector.Linea() << ", antes de la posición "
               << k + 1 << " de " << resultado.anunciadas << "\n";
      else
        avisos << "Posicion.dat, línea " << lector.Linea() << ": se esperaban las tres coordenadas de la posición "
               << k + 1 << " de " << resultado.anunciadas << "\n";
      // The positions already complete are kept and the call still returns true; a half-read one
      // is dropped.
      break;
    }
    resultado.posiciones.push_back({float(x), float(y), float(z)});
  }
  return true;
}

bool SobreHorizonte(const Posicion& p) { return p[2] > kHorizonte; }

std::array<std::optional<Posicion>, kHuecosTrayectoria> HuecosTrayectoria(const PosicionesSolares& leidas) {
  std::array<std::optional<Posicion>, kHuecosTrayectoria> huecos;
  // With 24 positions read, slots 24 to 71 stay empty; with 80, the last 8 are ignored.
  const size_t n = std::min<size_t>(leidas.posiciones.size(), kHuecosTrayectoria);
  for (size_t k = 0; k < n; ++k)
    if (SobreHorizonte(leidas.posiciones[k])) huecos[k] = leidas.posiciones[k];
  return huecos;
}

Posicion DireccionRayo(const Posicion& p) { return {p[0], p[1], -p[2]}; }

// The centre lies opposite to DireccionRayo. For p = (0.6, 0, 0.8) and a width of 10, f is 7 and
// the centre (-4.2, 0, 5.6), while the ray runs along (0.6, 0, -0.8).
Posicion CentroMarcador(const Posicion& p, float anchura) {
  const float f = 0.7f * anchura;
  return {-f * p[0], -f * p[1], f * p[2]};
}

}  // namespace sol

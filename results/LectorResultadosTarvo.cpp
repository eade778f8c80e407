/*
 * Reads directly from the stream, one character of lookahead at a time, so nothing is buffered
 * between calls and the caller can go on reading where a function stopped. The number readers
 * gather the characters of a number as text, check that it holds a digit and only then convert it.
 * The comma splitter works apart from the stream, on a line already read, and Campo, Real and
 * SinComillas take their fields from its result.
 */
#include "results/LectorResultadosTarvo.h"

#include <cctype>
#include <istream>
#include <limits>

#include "core/NumeroC.h"

namespace lectorrestarvo {

namespace {

void saltaBlancos(std::istream& entrada) {
  while (entrada) {
    const int c = entrada.peek();
    if (c == std::char_traits<char>::eof() || !std::isspace(static_cast<unsigned char>(c))) return;
    entrada.get();
  }
}

// The characters of a number as scanf takes them: sign, digits, point, exponent.
std::string leeNumero(std::istream& entrada, bool real) {
  // Characters taken here are gone from the stream even if the caller then rejects the text. With
  // real false, "3.5" gives "3" and leaves ".5" unread.
  std::string texto;
  auto siguiente = [&entrada]() { return entrada.peek(); };
  int c = siguiente();
  if (c == '+' || c == '-') texto.push_back(static_cast<char>(entrada.get()));
  bool exponente = false;
  while (entrada) {
    c = siguiente();
    if (c == std::char_traits<char>::eof()) break;
    const char ch = static_cast<char>(c);
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      texto.push_back(ch);
    } else if (real && ch == '.' && !exponente) {
      texto.push_back(ch);
    } else if (real && (ch == 'e' || ch == 'E') && !exponente && !texto.empty()) {
      exponente = true;
      texto.push_back(ch);
      entrada.get();
      const int s = siguiente();
      if (s == '+' || s == '-') texto.push_back(static_cast<char>(entrada.get()));
      // The exponent letter and its sign are already consumed, so the get at the end of the loop
      // must not run.
      continue;
    } else {
      break;
    }
    entrada.get();
  }
  return texto;
}

bool tieneCifra(const std::string& texto) {
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
  return false;
}

}  // namespace

void SaltaLinea(std::istream& entrada) {
  entrada.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

void SaltaLineas(std::istream& entrada, int n) {
  for (int i = 0; i < n; ++i) SaltaLinea(entrada);
}

bool LeeLinea(std::istream& entrada, std::string& linea) {
  linea.clear();
  if (!std::getline(entrada, linea)) return false;
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return true;
}

bool LeeEntero(std::istream& entrada, int& valor) {
  saltaBlancos(entrada);
  const std::string texto = leeNumero(entrada, false);
  if (!tieneCifra(texto)) return false;
  long v = 0;
  if (!numeroc::leeEntero(texto, v)) return false;
  // long may be wider than int: 3000000000 is refused here instead of being cut down by the cast.
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  valor = static_cast<int>(v);
  saltaBlancos(entrada);
  return true;
}

bool LeeReal(std::istream& entrada, float& valor) {
  saltaBlancos(entrada);
  const std::string texto = leeNumero(entrada, true);
  if (!tieneCifra(texto)) return false;
  valor = static_cast<float>(numeroc::strtodC(texto));
  saltaBlancos(entrada);
  return true;
}

int LeeReales(std::istream& entrada, float* valores, int n) {
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      while (entrada.peek() == ' ' || entrada.peek() == '\t') entrada.get();
      // Only blanks and tabs may stand before the comma. With n = 3, "1.0, 2.0" and a line end
      // give 2, the line end stays unread and valores[2] keeps its old value.
      if (entrada.peek() != ',') return i;
      entrada.get();
    }
    saltaBlancos(entrada);
    const std::string texto = leeNumero(entrada, true);
    if (!tieneCifra(texto)) return i;
    valores[i] = static_cast<float>(numeroc::strtodC(texto));
  }
  saltaBlancos(entrada);
  return n;
}

// The line "Sala, norte", 12.5 with its quotes gives two fields and n = 1, since the first comma
// lies inside the quotes. An empty line gives one empty field and n = 0.
void SeparaPorComas(const std::string& linea, int& n, std::vector<std::string>& campos) {
  campos.assign(1, std::string());
  n = 0;
  bool entreComillas = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    const char c = linea[i];
    if (c == '\n' || c == '\0') break;
    if (c == '\r' && (i + 1 == linea.size() || linea[i + 1] == '\n')) break;
    // A quote opens a quoted run only at the start of a field; in the middle of an unquoted field
    // it is an ordinary character.
    if (c == '"' && (entreComillas || campos.back().empty())) {
      entreComillas = !entreComillas;
      campos.back().push_back(c);
      continue;
    }
    if (c == ',' && !entreComillas) {
      while (i + 1 < linea.size() && (linea[i + 1] == ' ' || linea[i + 1] == '\t')) ++i;
      campos.emplace_back();
      ++n;
      continue;
    }
    campos.back().push_back(c);
  }
}

const std::string& Campo(const std::vector<std::string>& campos, size_t i) {
  // Static, so that the reference returned for a missing field outlives the call.
  static const std::string vacio;
  return i < campos.size() ? campos[i] : vacio;
}

float Real(const std::vector<std::string>& campos, size_t i) {
  return static_cast<float>(numeroc::atofC(Campo(campos, i)));
}

std::string SinComillas(const std::vector<std::string>& campos, size_t i) {
  std::string texto = Campo(campos, i);
  if (texto.empty() || texto.front() != '"') return texto;
  texto.erase(0, 1);
  if (!texto.empty() && texto.back() == '"') texto.pop_back();
  return texto;
}

int SaltaBloqueEspacio(std::istream& entrada) {
  SaltaLineas(entrada, 2 + 9 + 2);
  int n = 0;
  LeeEntero(entrada, n);
  // LeeEntero has already swallowed the line end after the count, so this skips the header line
  // and not the rest of the count's line.
  SaltaLinea(entrada);
  // The stream test ends the loop at the end of the file, however large the count is.
  for (int i = 0; i < n && entrada; ++i) SaltaLinea(entrada);
  return n;
}

}  // namespace lectorrestarvo

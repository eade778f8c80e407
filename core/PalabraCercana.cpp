#include "core/PalabraCercana.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace palabracercana {

namespace {

// The edits (a letter changed, added or left out) from one word to the other, case aside.
size_t distancia(std::string_view a, std::string_view b) {
  std::vector<size_t> fila(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) fila[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = fila[0];
    fila[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t arriba = fila[j];
      const bool igual = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      fila[j] = std::min({fila[j] + 1, fila[j - 1] + 1, diagonal + (igual ? 0 : 1)});
      diagonal = arriba;
    }
  }
  return fila[b.size()];
}

}  // namespace

std::string Cercana(std::string_view palabra, const std::vector<std::string>& conocidas) {
  std::string mejor;
  size_t menor = std::numeric_limits<size_t>::max();
  for (const std::string& c : conocidas) {
    const size_t d = distancia(palabra, c);
    if (d < menor) menor = d, mejor = c;
  }
  // A third of the word may be wrong: past that it is another word, not a misspelling.
  return menor <= std::max<size_t>(2, palabra.size() / 3) ? mejor : std::string();
}

}  // namespace palabracercana

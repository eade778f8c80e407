#pragma once
// Reading a written report back with poppler's command-line tools: the text, the
// document information, the words with their boxes, and page pictures for a person
// to look at. The tools must be installed (scripts/install-deps.sh); a missing tool
// fails the test.
#include <string>
#include <vector>

namespace herramientaspdf {

// Standard output of a command (no shell quoting of its own: paths come from the tests).
std::string Ejecuta(const std::string& orden, int* estado = nullptr);

std::string Texto(const std::string& pdf);
// One "Clave: valor" of pdfinfo, the value trimmed; empty when the key is absent.
std::string Info(const std::string& pdf, const std::string& clave);
int Paginas(const std::string& pdf);

// A word as pdftotext -bbox gives it; y grows downwards from the top of the page.
struct Palabra {
  int pagina = 0;
  std::string texto;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<Palabra> Palabras(const std::string& pdf);
// The first word equal to the text on that page (1-based), or nullptr.
const Palabra* Busca(const std::vector<Palabra>& palabras, const std::string& texto, int pagina = 0);

// Renders every page into <prefijo>-N.png (kept in the build tree).
void Dibuja(const std::string& pdf, const std::string& prefijo);

}  // namespace herramientaspdf

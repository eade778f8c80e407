/*
 * Cuts a text into paragraphs, rows and cells by searching for literal tags, with no parse tree.
 * Every lookup skips the first n whole elements and then takes the next, so reaching a later
 * element costs a longer scan. An element ends at the first closing tag after its opening, so
 * nesting of the same tag is not followed. The caller chains the calls: a paragraph's text goes
 * into the row methods, and a row's text into the cell methods.
 */
#include "special/LectorHTML.h"

#include <string_view>
#include <utility>

namespace {

// Without the ">" this also matches an opening with attributes, and any other tag whose name
// starts with p.
constexpr std::string_view kAbreP = "<p";
constexpr std::string_view kCierraP = "</p>";

// Where the first n paragraphs end: each runs from its "<p" to the end of the first
// "</p>" after it. npos when fewer than n are there.
size_t trasParrafos(const std::string& t, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const size_t a = t.find(kAbreP, pos);
    if (a == std::string::npos) return std::string::npos;
    const size_t c = t.find(kCierraP, a);
    if (c == std::string::npos) return std::string::npos;
    pos = c + kCierraP.size();
  }
  return pos;
}

// Where the first n elements (from an opening to the first closing after it) end; npos
// when fewer than n are whole.
size_t trasElementos(const std::string& t, int n, std::string_view abre, std::string_view cierra) {
  // With n = 0 the loop does not run and the result is 0, the front of the text, which is what a
  // lookup of the first element needs.
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const size_t a = t.find(abre, pos);
    if (a == std::string::npos) return std::string::npos;
    const size_t c = t.find(cierra, a + abre.size());
    if (c == std::string::npos) return std::string::npos;
    pos = c + cierra.size();
  }
  return pos;
}

// An opening without its closing still counts, although interior gives nothing for it:
// "<tr>a</tr><tr>b" counts 2, and row 1 is empty.
int cuenta(const std::string& t, std::string_view abre, std::string_view cierra) {
  int n = 0;
  size_t pos = 0;
  while (true) {
    const size_t a = t.find(abre, pos);
    if (a == std::string::npos) return n;
    ++n;
    const size_t c = t.find(cierra, a + abre.size());
    if (c == std::string::npos) return n;
    pos = c + cierra.size();
  }
}

// The inside of the element after the first n; empty when it is not whole.
std::string interior(const std::string& t, int n, std::string_view abre, std::string_view cierra) {
  if (n < 0) return {};
  const size_t desde = trasElementos(t, n, abre, cierra);
  if (desde == std::string::npos) return {};
  const size_t a = t.find(abre, desde);
  if (a == std::string::npos) return {};
  const size_t c = t.find(cierra, a + abre.size());
  if (c == std::string::npos) return {};
  // For "<tr>ab</tr>" the opening is at 0 and the closing at 6, so 6 - 0 - 4 = 2 characters are
  // taken from position 4: "ab".
  return t.substr(a + abre.size(), c - a - abre.size());
}

}  // namespace

LectorHTML::LectorHTML(std::string texto) : texto_(std::move(texto)) {}

LectorHTML::~LectorHTML() = default;

int LectorHTML::NumeroParrafos() const {
  int n = 0;
  size_t pos = 0;
  while (true) {
    const size_t a = texto_.find(kAbreP, pos);
    if (a == std::string::npos) return n;
    ++n;
    const size_t c = texto_.find(kCierraP, a);
    if (c == std::string::npos) return n;
    pos = c + kCierraP.size();
  }
}

// Unlike rows and cells, a paragraph keeps its own tags; DameTitulo counts on the closing one
// being at the end.
std::string LectorHTML::DameParrafo(int n) const {
  if (n < 0) return {};
  const size_t desde = trasParrafos(texto_, n);
  if (desde == std::string::npos) return {};
  const size_t a = texto_.find(kAbreP, desde);
  if (a == std::string::npos) return {};
  const size_t c = texto_.find(kCierraP, a);
  if (c == std::string::npos) return {};
  return texto_.substr(a, c + kCierraP.size() - a);
}

std::string LectorHTML::DameTitulo(int n) const {
  const std::string p = DameParrafo(n);
  // A bare "<p>" is required here, so a paragraph whose only opening has attributes has no title.
  // An empty paragraph also leaves at this test, before the subtraction below could wrap around.
  const size_t a = p.find("<p>");
  if (a == std::string::npos) return {};
  // Drops the opening and closing tags: "<p>uno<table></table></p>" has 25 characters, 25 - 4 - 3
  // = 18 remain, and the title is the 3 before "<table".
  const std::string dentro = p.substr(a + 3, p.size() - kCierraP.size() - (a + 3));
  const size_t tabla = dentro.find("<table");
  return tabla == std::string::npos ? std::string() : dentro.substr(0, tabla);
}

int LectorHTML::NumeroFilas(const std::string& parrafo) const { return cuenta(parrafo, "<tr>", "</tr>"); }

std::string LectorHTML::DameFila(const std::string& parrafo, int r) const {
  return interior(parrafo, r, "<tr>", "</tr>");
}

int LectorHTML::NumeroCeldas(const std::string& fila) const { return cuenta(fila, "<td>", "</td>"); }

// A cell that does not exist gives an empty text and negrita false, the same as a cell that is
// there but empty.
void LectorHTML::DameCelda(const std::string& fila, int c, bool& negrita, std::string& texto) const {
  const std::string celda = interior(fila, c, "<td>", "</td>");
  const size_t b = celda.find("<b>");
  negrita = b != std::string::npos;
  if (!negrita) {
    texto = celda;
    return;
  }
  const size_t fin = celda.find("</b>", b + 3);
  // An unclosed "<b>" runs to the end of the cell. In "a<b>12</b>c" b is 1 and fin is 6, so 6 - 1
  // - 3 = 2 characters are kept: "12".
  texto = celda.substr(b + 3, fin == std::string::npos ? std::string::npos : fin - b - 3);
}

/*
 * Fits a text into the horizontal span from x1 to x2 of a PDF page, measuring it at the size last
 * set with setfont. Escribe prints one line and drops characters from the end until it fits;
 * EscribeEnDosLineas splits the text in two and prints each part through Escribe. The caller must
 * have selected the same font it passes in, since that handle is used only for measuring.
 */
#include "reports/TextoAjustado.h"

#include "core/MedidasPagina.h"
#include "reports/PDF.h"

namespace {

// Characters, not bytes: every character is one Windows-1252 byte on the page.
size_t numeroCaracteres(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string primerosCaracteres(const std::string& s, size_t n) {
  size_t i = 0, vistos = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stops at the first byte of character n + 1, so a multibyte character is never split: two
      // characters of "año" take three bytes.
      if (vistos == n) break;
      ++vistos;
    }
  }
  return s.substr(0, i);
}

}  // namespace

void textoajustado::Escribe(PDF& pdf, int fuente, const std::string& texto, float x1, float x2, float y,
                            const std::string& alineacion) {
  using medidas::cm;
  int regla;
  if (alineacion == "Centrado")
    regla = 0;
  else if (alineacion == "Derecha")
    regla = 1;
  else if (alineacion == "Izquierda")
    regla = 2;
  else
    return;
  const float tamano = pdf.get_fontsize();
  const float hueco = x2 - x1;
  auto muestra = [&](const std::string& t, float ancho) {
    if (t.empty()) return;
    float x;
    if (regla == 0)
      x = (x1 + x2) / 2 - ancho / 2;
    else if (regla == 1)
      x = x2 - ancho - 0.2f * cm;
    else
      x = x1 + 0.1f * cm;
    pdf.show_xy(t, x, y);
  };
  const float ancho = pdf.stringwidth(texto, fuente, tamano);
  if (hueco > ancho) {
    muestra(texto, ancho);
    return;
  }
  const float holgura = regla == 2 ? 2.0f : 0.0f;
  // Starts one character short of the full text, already known not to fit, and goes down to none;
  // an empty remainder is not printed.
  for (size_t n = numeroCaracteres(texto); n-- > 0;) {
    const std::string corto = primerosCaracteres(texto, n);
    const float w = pdf.stringwidth(corto, fuente, tamano);
    if (hueco - holgura > w) {
      muestra(corto, w);
      return;
    }
  }
}

void textoajustado::EscribeEnDosLineas(PDF& pdf, int fuente, const std::string& texto, float x1, float x2,
                                       float y) {
  using medidas::cm;
  const float tamano = pdf.get_fontsize();
  // The 2 points match the slack Escribe asks of left-aligned text, so a part narrower than this
  // limit is printed there uncut.
  const float limite = x2 - x1 - 2;
  auto ancho = [&](const std::string& t) { return pdf.stringwidth(t, fuente, tamano); };
  if (ancho(texto) < limite) {
    Escribe(pdf, fuente, texto, x1, x2, y, "Izquierda");
    return;
  }
  size_t corte = std::string::npos;
  // Keeps the last blank whose preceding text fits: if "muro exterior" fits but "muro exterior
  // norte" does not, corte is 13.
  for (size_t i = texto.find(' '); i != std::string::npos; i = texto.find(' ', i + 1)) {
    if (ancho(texto.substr(0, i)) >= limite) break;
    corte = i;
  }
  std::string primera, segunda;
  if (corte != std::string::npos) {
    primera = texto.substr(0, corte);
    segunda = texto.substr(corte + 1);
  }
  // No blank lets the first line fit, or what is left does not fit the second: the line
  // breaks inside a word, after the last character that fits.
  if (corte == std::string::npos || ancho(segunda) >= limite) {
    // Starting at 1 gives the first line a character even in a very narrow span. A second part
    // that is still too wide is cut by Escribe.
    size_t n = 1;
    const size_t total = numeroCaracteres(texto);
    while (n < total && ancho(primerosCaracteres(texto, n + 1)) < limite) ++n;
    primera = primerosCaracteres(texto, n);
    segunda = texto.substr(primera.size());
    if (!segunda.empty() && segunda.front() == ' ') segunda.erase(0, 1);
  }
  // Two lines of the row's font share the row's height around the one-line baseline.
  Escribe(pdf, fuente, primera, x1, x2, y + 0.18f * cm, "Izquierda");
  Escribe(pdf, fuente, segunda, x1, x2, y - 0.14f * cm, "Izquierda");
}

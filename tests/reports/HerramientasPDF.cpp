/*
 * Runs poppler's tools through the shell and turns their standard output into text, single values
 * and word boxes. The readers share one runner and pass no status variable, so a tool that exits
 * with an error fails the running test while its output is still parsed.
 */
#include "HerramientasPDF.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace herramientaspdf {

std::string Ejecuta(const std::string& orden, int* estado) {
  std::string salida;
  FILE* p = popen(orden.c_str(), "r");
  if (!p) {
    ADD_FAILURE() << "no se puede ejecutar: " << orden;
    return salida;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) salida.append(buf, n);
  const int st = pclose(p);
  // A command ended by a signal has no exit code and counts as -1.
  const int codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // A caller that passes estado judges the code itself; otherwise a nonzero one is a non-fatal
  // test failure.
  if (estado)
    *estado = codigo;
  else if (codigo != 0)
    ADD_FAILURE() << "falló (" << codigo << "): " << orden;
  return salida;
}

std::string Texto(const std::string& pdf) { return Ejecuta("pdftotext -enc UTF-8 '" + pdf + "' -"); }

std::string Info(const std::string& pdf, const std::string& clave) {
  std::istringstream in(Ejecuta("pdfinfo -enc UTF-8 '" + pdf + "'"));
  std::string linea;
  while (std::getline(in, linea)) {
    // The colon is part of the match, so the key "Page" does not take the line "Pages: 3".
    if (linea.rfind(clave + ":", 0) != 0) continue;
    std::string v = linea.substr(clave.size() + 1);
    const auto a = v.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : v.substr(a);
  }
  return {};
}

// An absent key gives an empty string, which atoi turns into 0.
int Paginas(const std::string& pdf) { return std::atoi(Info(pdf, "Pages").c_str()); }

namespace {
std::string desescapa(std::string s) {
  // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", not as "<".
  const std::pair<const char*, const char*> t[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [de, a] : t)
    for (size_t p; (p = s.find(de)) != std::string::npos;) s.replace(p, std::char_traits<char>::length(de), a);
  return s;
}
}  // namespace

std::vector<Palabra> Palabras(const std::string& pdf) {
  const std::string html = Ejecuta("pdftotext -bbox -enc UTF-8 '" + pdf + "' -");
  std::vector<Palabra> r;
  static const std::regex rePagina("<page ");
  static const std::regex rePalabra(
      "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
  std::istringstream in(html);
  std::string linea;
  int pagina = 0;
  std::smatch m;
  while (std::getline(in, linea)) {
    // Counted before the words are matched, so the first page is 1.
    if (std::regex_search(linea, rePagina)) ++pagina;
    if (std::regex_search(linea, m, rePalabra))
      r.push_back({pagina, desescapa(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return r;
}

// Page 0 means any page. The result points into palabras, which must outlive it.
const Palabra* Busca(const std::vector<Palabra>& palabras, const std::string& texto, int pagina) {
  for (const auto& p : palabras)
    if (p.texto == texto && (pagina == 0 || p.pagina == pagina)) return &p;
  return nullptr;
}

void Dibuja(const std::string& pdf, const std::string& prefijo) {
  Ejecuta("pdftoppm -png -r 50 '" + pdf + "' '" + prefijo + "'");
}

}  // namespace herramientaspdf

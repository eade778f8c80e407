/*
 * Turns byte offsets into line numbers for fault messages and reads names and numbers from a
 * systems file's text; Lugar indexes the line breaks once, and the free functions keep no state.
 */
#include "systems/LugarSistemas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lugarsistemas {

Lugar::Lugar(std::string fichero, const std::string& texto) : fichero_(std::move(fichero)) {
  for (size_t i = texto.find('\n'); i != std::string::npos; i = texto.find('\n', i + 1)) fines_.push_back(i);
}

int Lugar::Linea(std::ptrdiff_t p) const {
  if (p < 0) return 0;
  return 1 + int(std::lower_bound(fines_.begin(), fines_.end(), size_t(p)) - fines_.begin());
}

std::string Lugar::Fallo(const pugi::xml_node& n, const pugi::xml_node& e, const std::string& que) const {
  return fichero_ + ", línea " + std::to_string(Linea(n)) + ", " + e.name() + " \"" +
         e.attribute("nombre").value() + "\": " + que;
}

std::string sinComillas(std::string t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

// from_chars takes no leading plus but accepts inf and nan, hence the isfinite test; a text of
// blanks ends up empty and is refused.
bool numero(std::string t, double& v) {
  t.erase(0, t.find_first_not_of(" \t\r\n"));
  t.erase(t.find_last_not_of(" \t\r\n") + 1);
  const char* fin = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data(), fin, v);
  return ec == std::errc() && p == fin && !t.empty() && std::isfinite(v);
}

std::string formato(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Appends to v without clearing it, so a failure leaves the earlier numbers there: "1;;x" gives 1
// in v and "x" in malo.
bool numeros(const std::string& lista, std::vector<double>& v, std::string* malo) {
  const std::string t = sinComillas(lista);
  size_t desde = 0;
  while (desde <= t.size()) {
    size_t hasta = t.find(';', desde);
    if (hasta == std::string::npos) hasta = t.size();
    const std::string trozo = t.substr(desde, hasta - desde);
    double x = 0;
    if (trozo.find_first_not_of(" \t\r\n") != std::string::npos) {
      if (!numero(trozo, x)) {
        if (malo) *malo = trozo;
        return false;
      }
      v.push_back(x);
    }
    desde = hasta + 1;
  }
  return true;
}

bool nombraAlgo(const std::string& n) {
  std::string m = n;
  for (char& c : m) c = char(std::tolower(static_cast<unsigned char>(c)));
  return !m.empty() && m != "sin definir" && m != "no definida" && m != "no definido" && m != "ninguno" &&
         m != "ninguna";
}

}  // namespace lugarsistemas

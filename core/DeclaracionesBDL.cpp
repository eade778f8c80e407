#include "core/DeclaracionesBDL.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "core/Texto1252.h"

namespace declaracionesbdl {

namespace {

constexpr double kSinLimite = 1e30;

// The ranges no building element leaves: the thickest layer, the most conductive glazing
// or frame (a single pane of glass is about 5.8 W/m2K), the most layers of a construction.
constexpr double kEspesorMaximo = 10;
constexpr double kTransmitanciaMaxima = 10;
constexpr int kCapasMaximas = 100;
constexpr double kMultiplicadorMaximo = 10000;

const std::vector<Declaracion> kDeclaraciones = {
    {"WINDOW", "FRAME-CONDUCT", Tipo::Real, "W/m2K", 0, kTransmitanciaMaxima, true, 0,
     "la transmitancia del marco va de más de 0 a 10 W/m2K"},
    {"WINDOW", "FRAME-ABS", Tipo::Real, "", 0, 1, false, 0, "la absortividad del marco va de 0 a 1"},
    {"WINDOW", "INF-COEF", Tipo::Real, "m3/hm2", 0, kSinLimite, false, 0,
     "la permeabilidad al aire no puede ser negativa"},
    {"GAP", "INF-COEF", Tipo::Real, "m3/hm2", 0, kSinLimite, false, 0, "la permeabilidad al aire no puede ser negativa"},
    // The library's check refuses a layer of 0 m or less, and the glazings, frames and
    // materials out of range (library/CompruebaLibreria.cpp).
    {"LAYERS", "THICKNESS", Tipo::ListaReales, "m", -kSinLimite, kEspesorMaximo, false, kCapasMaximas,
     "cada espesor es a lo sumo de 10 m, y una construcción tiene a lo sumo 100 capas"},
    {"UNDERGROUND-WALL", "AREA", Tipo::Real, "m2", 0, kSinLimite, false, 0, "el área no puede ser negativa"},
    {"UNDERGROUND-WALL", "PERIMETRO", Tipo::Real, "m", 0, kSinLimite, false, 0, "el perímetro no puede ser negativo"},
    {"FLOOR", "MULTIPLIER", Tipo::Entero, "", 1, kMultiplicadorMaximo, false, 0,
     "el multiplicador de la planta es un número entero de 1 a 10000"},
    {"SPACE", "MULTIPLIER", Tipo::Entero, "", 1, kMultiplicadorMaximo, false, 0,
     "el multiplicador del espacio es un número entero de 1 a 10000"},
    {"SPACE", "AIR-CHANGES/HR", Tipo::Real, "1/h", 0, kSinLimite, false, 0,
     "las renovaciones por hora no pueden ser negativas"},
};

std::string_view recorta(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

bool numero(std::string_view t, double& v) {
  t = recorta(t);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
}

// One object of the text: its name, keyword and line, and its keys' values with their lines.
struct Objeto {
  std::string nombre, palabra;
  int linea = 0;
  std::vector<std::pair<std::string, std::pair<std::string, int>>> claves;
};

std::vector<Objeto> objetos(const std::string& t) {
  std::vector<Objeto> v;
  Objeto* actual = nullptr;
  std::string* abierta = nullptr;  // a list's value that goes on past its line
  int linea = 0;
  for (size_t inicio = 0; inicio <= t.size(); ++linea) {
    size_t fin = t.find('\n', inicio);
    if (fin == std::string::npos) fin = t.size();
    const std::string_view l = recorta(std::string_view(t).substr(inicio, fin - inicio));
    inicio = fin + 1;
    if (abierta) {
      *abierta += ' ';
      *abierta += l;
      if (l.find(')') != std::string_view::npos) abierta = nullptr;
      continue;
    }
    if (l.empty() || l.front() == '$') continue;
    if (l.substr(0, 2) == "..") {
      actual = nullptr;
      continue;
    }
    const size_t igual = l.find('=');
    if (igual == std::string_view::npos) continue;
    const std::string_view izquierda = recorta(l.substr(0, igual)), derecha = recorta(l.substr(igual + 1));
    if (izquierda.size() >= 2 && izquierda.front() == '"' && izquierda.back() == '"') {
      // "name" = KEYWORD, the keyword a word of its own.
      const std::string_view palabra = derecha.substr(0, derecha.find_first_of(" \t"));
      v.push_back({std::string(izquierda.substr(1, izquierda.size() - 2)), std::string(palabra), linea + 1, {}});
      actual = &v.back();
      continue;
    }
    if (!actual) continue;
    actual->claves.push_back({std::string(izquierda), {std::string(derecha), linea + 1}});
    if (!derecha.empty() && derecha.front() == '(' && derecha.find(')') == std::string_view::npos)
      abierta = &actual->claves.back().second.first;
  }
  return v;
}

}  // namespace

const std::vector<Declaracion>& Declaraciones() { return kDeclaraciones; }

std::vector<std::string> Comprueba(const std::string& fichero, const std::string& t) {
  std::multimap<std::string, const Declaracion*> porPalabra;
  for (const Declaracion& d : kDeclaraciones) porPalabra.emplace(d.palabra, &d);
  std::vector<std::string> fallos;
  for (const Objeto& o : objetos(t)) {
    const auto [desde, hasta] = porPalabra.equal_range(o.palabra);
    if (desde == hasta) continue;
    std::set<std::string> vistas;
    for (const auto& [clave, valor] : o.claves) {
      const Declaracion* d = nullptr;
      for (auto i = desde; i != hasta; ++i)
        if (clave == i->second->clave) d = i->second;
      if (!d) continue;
      const std::string cabeza = fichero + ", línea " + std::to_string(valor.second) + ", objeto \"" +
                                 texto1252::aUtf8(o.nombre) + "\": " + clave;
      // A list is named by the value at fault, a single value whole.
      const std::string lugar =
          cabeza + (d->tipo == Tipo::ListaReales ? std::string(": ") : " = " + texto1252::aUtf8(valor.first) + ": ");
      if (!vistas.insert(clave).second) {
        fallos.push_back(lugar + "la clave se da otra vez en el objeto, y cada valor se da una sola vez");
        continue;
      }
      std::vector<std::string_view> trozos;
      std::string_view lista = valor.first;
      if (d->tipo == Tipo::ListaReales) {
        const size_t a = lista.find('('), c = lista.rfind(')');
        lista = a == std::string_view::npos || c == std::string_view::npos || c < a ? std::string_view()
                                                                                      : lista.substr(a + 1, c - a - 1);
        for (size_t p = 0; p <= lista.size();) {
          size_t q = lista.find(',', p);
          if (q == std::string_view::npos) q = lista.size();
          trozos.push_back(lista.substr(p, q - p));
          p = q + 1;
        }
        if (d->maximoValores > 0 && int(trozos.size()) > d->maximoValores) {
          fallos.push_back(cabeza + " da " + std::to_string(trozos.size()) + " valores: " + d->que);
          continue;
        }
      } else {
        trozos.push_back(lista);
      }
      for (size_t k = 0; k < trozos.size(); ++k) {
        double v = 0;
        const std::string cual = d->tipo == Tipo::ListaReales
                                     ? "el valor " + std::to_string(k + 1) + " (" + std::string(recorta(trozos[k])) + ") "
                                     : "";
        if (!numero(trozos[k], v)) {
          fallos.push_back(lugar + cual + "no es un número: " + d->que);
          break;
        }
        const bool entero = d->tipo != Tipo::Entero || v == std::floor(v);
        if (!entero || !(d->minimoAbierto ? v > d->minimo : v >= d->minimo) || v > d->maximo) {
          fallos.push_back(lugar + cual + d->que);
          break;
        }
      }
    }
  }
  return fallos;
}

}  // namespace declaracionesbdl

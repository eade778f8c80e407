/*
 * Turns line-based text streams into plain structs, keeping no state between calls. The bridge and
 * partition readers cut the starred texts with campo, which moves an offset along the line, and
 * take the numbers through a string stream. They append a record once it has parsed whole, so a
 * bad one leaves the earlier ones intact. The type reader sizes its lists from the counts first
 * and fills them without messages.
 */
#include "view3d/LecturaMarcadores.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace marcadores {

namespace {

// A count from a file: no more entries than this are made, whatever it says.
constexpr int kMaximoTipos = 4096;

bool linea(std::istream& entrada, std::string& texto) {
  if (!std::getline(entrada, texto)) return false;
  if (!texto.empty() && texto.back() == '\r') texto.pop_back();
  return true;
}

// "%d" and the white space after it, blank lines included; -1 when there is no number.
int entero(std::istream& entrada) {
  int n = 0;
  if (!(entrada >> n)) return -1;
  // Eats the rest of the number's line, so the next linea call starts on the following text and
  // not on an empty remainder.
  entrada >> std::ws;
  return n;
}

std::string sinComillas(std::string texto) {
  texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
  return texto;
}

// The text up to the next '*' (not kept) from `desde`; false when there is none.
bool campo(const std::string& texto, std::size_t& desde, std::string& valor) {
  // On "T1*E1*P1" two calls give T1 and E1 and leave `desde` at 6, where P1 starts. A failed call
  // changes neither `desde` nor `valor`.
  const std::size_t estrella = texto.find('*', desde);
  if (estrella == std::string::npos) return false;
  valor = texto.substr(desde, estrella - desde);
  desde = estrella + 1;
  return true;
}

}  // namespace

// Expected order: heading, n, heading, m, heading, n lines of name*description, heading, m names.
// Running out at any point returns what is filled so far.
TiposPuente LeeTiposPuente(std::istream& entrada) {
  TiposPuente t;
  std::string texto;
  if (!linea(entrada, texto)) return t;
  const int n = std::min(entero(entrada), kMaximoTipos);
  if (n < 0 || !linea(entrada, texto)) return t;
  const int m = std::min(entero(entrada), kMaximoTipos);
  t.nombres.assign(n, std::string());
  t.descripciones.assign(n, std::string());
  if (m < 0 || !linea(entrada, texto)) return t;
  for (int i = 0; i < n; ++i) {
    if (!linea(entrada, texto)) return t;
    const std::size_t estrella = texto.find('*');
    // Without a star, substr takes the whole line as the name and the description stays empty.
    t.nombres[i] = texto.substr(0, estrella);
    if (estrella != std::string::npos) t.descripciones[i] = texto.substr(estrella + 1);
  }
  t.otros.assign(m, std::string());
  if (!linea(entrada, texto)) return t;
  for (int i = 0; i < m; ++i)
    if (!linea(entrada, t.otros[i])) break;
  return t;
}

int LeePuentes(std::istream& entrada, std::vector<Puente>& puentes, std::ostream& avisos) {
  puentes.clear();
  std::string texto;
  int k = 0;
  if (!linea(entrada, texto) || !(std::istringstream(texto) >> k) || k <= 0) return 0;
  for (int fila = 2; static_cast<int>(puentes.size()) < k && linea(entrada, texto); ++fila) {
    if (texto.find_first_not_of(" \t") == std::string::npos) continue;
    std::istringstream numeros(texto);
    Puente p;
    numeros >> p.id;
    for (float& v : p.extremos) numeros >> v;
    // One test covers all seven numbers, because a failed extraction makes the later ones fail
    // too.
    if (!numeros) {
      avisos << "PUENTES.DAT, línea " << fila << ": se esperaban el número del puente y seis coordenadas\n";
      break;
    }
    numeros >> std::ws;
    // tellg would return -1 once the end is reached, so that case uses the text's length and campo
    // then reports the missing fields.
    std::size_t desde = numeros.eof() ? texto.size() : static_cast<std::size_t>(numeros.tellg());
    std::string tipo, espacio;
    if (!campo(texto, desde, tipo) || !campo(texto, desde, espacio)) {
      avisos << "PUENTES.DAT, línea " << fila << ": se esperaban tipo*espacio*planta\n";
      break;
    }
    p.tipo = sinComillas(tipo);
    p.espacio = sinComillas(espacio);
    p.planta = sinComillas(texto.substr(desde));
    puentes.push_back(std::move(p));
  }
  // May exceed puentes.size(): 5 announced with the third malformed returns 5 and leaves two
  // bridges.
  return k;
}

std::vector<Particion> LeeParticiones(std::istream& entrada, std::ostream& avisos) {
  std::vector<Particion> particiones;
  std::vector<std::string> filas;
  std::string texto;
  while (linea(entrada, texto)) filas.push_back(texto);
  // The count is the last line that holds anything.
  while (!filas.empty() && filas.back().find_first_not_of(" \t") == std::string::npos) filas.pop_back();
  if (filas.empty()) return particiones;
  long anunciados = 0;
  if (!(std::istringstream(filas.back()) >> anunciados) || anunciados <= 0) return particiones;
  filas.pop_back();
  for (std::size_t fila = 0; fila < filas.size() && static_cast<long>(particiones.size()) < anunciados; ++fila) {
    const std::string& t = filas[fila];
    if (t.find_first_not_of(" \t") == std::string::npos) continue;
    Particion p;
    std::size_t desde = 0;
    if (!campo(t, desde, p.elemento) || !campo(t, desde, p.planta) || !campo(t, desde, p.espacio)) {
      avisos << "Particio.dat, línea " << fila + 1 << ": se esperaba elemento*planta*espacio*\n";
      break;
    }
    p.elemento = sinComillas(p.elemento);
    p.planta = sinComillas(p.planta);
    p.espacio = sinComillas(p.espacio);
    std::istringstream numeros(t.substr(desde));
    int tipo = 0, n = 0;
    numeros >> tipo >> p.id >> n;
    // Checked before the resize below, so a wrong count cannot ask for a huge buffer. `tipo` is
    // read just to step over it.
    if (!numeros || n < 0 || n > kMaximoVertices) {
      avisos << "Particio.dat, línea " << fila + 1 << ": se esperaban el tipo, el número y de 0 a "
             << kMaximoVertices << " vértices\n";
      break;
    }
    p.puntos.resize(3 * static_cast<std::size_t>(n));
    for (float& v : p.puntos) numeros >> v;
    if (n > 0 && !numeros) {
      avisos << "Particio.dat, línea " << fila + 1 << ": se esperaban " << 3 * n << " coordenadas\n";
      break;
    }
    particiones.push_back(std::move(p));
  }
  return particiones;
}

}  // namespace marcadores

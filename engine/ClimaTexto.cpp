/*
 * Writes the hourly climate text in one go and provides the two helpers that split such a file
 * into lines and a line into numbers. The records are written as given, with no check of their
 * count or ranges.
 */
#include "engine/ClimaTexto.h"

#include <cctype>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"

namespace motor {

bool EscribeClimaTexto(const std::string& fichero, const ClimaTexto& clima, std::string* error) {
  std::string texto;
  // A size estimate to avoid regrowth; longer lines still fit.
  texto.reserve(64 * (clima.registros.size() + 2));
  texto += texto1252::desdeUtf8(clima.titulo);
  texto += "\r\n";
  texto += numeroc::formato("%.4f %.4f %.1f\r\n", clima.latitud, clima.longitud, clima.altitud);
  for (const RegistroClimaTexto& r : clima.registros) {
    texto += numeroc::formato("%d %d %d %.1f %.1f %.0f %.0f %.4f %g %.1f %.0f %.1f %.1f %g\r\n", r.mes, r.dia, r.hora,
                              r.seca, r.cielo, r.directa, r.difusa, r.humedad, r.libre1, r.viento, r.direccion,
                              r.azimut, r.cenit, r.libre2);
  }
  if (!ficheros::escribeFicheroAtomico(fichero, texto)) {
    if (error) *error = "no se puede escribir " + fichero;
    return false;
  }
  return true;
}

namespace climatexto {

// lineas is replaced only after a successful read, so on failure it keeps its old content.
bool LeeLineas(const std::string& fichero, std::vector<std::string>& lineas) {
  std::string bytes;
  if (!ficheros::leeFichero(fichero, bytes)) return false;
  const std::string texto = texto1252::normalizaFinesDeLinea(bytes);
  lineas.clear();
  size_t inicio = 0;
  // A final line end adds no empty line, but blank lines in between are kept: "a\n\nb\n" gives
  // three lines.
  while (inicio < texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    // A lone CR (old Mac line end or a stray one) is no part of the data.
    while (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(std::move(linea));
    inicio = fin + 1;
  }
  return true;
}

// For "12 3.5 x 7" the result is 12 and 3.5; a blank line gives an empty list.
std::vector<double> Numeros(const std::string& linea) {
  std::vector<double> numeros;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && std::isspace(static_cast<unsigned char>(linea[i]))) ++i;
    if (i >= linea.size()) break;
    size_t fin = i;
    while (fin < linea.size() && !std::isspace(static_cast<unsigned char>(linea[fin]))) ++fin;
    double v = 0.0;
    // Infinities and NaN also end the list, so callers receive finite values only.
    if (!numeroc::leeReal(std::string_view(linea).substr(i, fin - i), v) || !std::isfinite(v)) break;
    numeros.push_back(v);
    i = fin;
  }
  return numeros;
}

}  // namespace climatexto

}  // namespace motor

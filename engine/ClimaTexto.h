#pragma once
// The line-per-hour climate text file: a title line, a site line (latitude,
// longitude, altitude) and one line per hour of fourteen numbers. Month, day and
// hour are written as integers, so the same file also serves the whole-year
// reader that takes them with an integer format.
#include <string>
#include <vector>

namespace motor {

struct RegistroClimaTexto {
  int mes = 1;
  int dia = 1;
  int hora = 1;              // solar time, 1..24
  float seca = 0.0f;         // dry bulb, °C
  float cielo = 0.0f;        // sky temperature, °C
  float directa = 0.0f;      // direct on the horizontal, W/m²
  float difusa = 0.0f;       // diffuse on the horizontal, W/m²
  float humedad = 0.0f;      // humidity ratio, kg/kg
  float libre1 = 0.0f;       // not read
  float viento = 0.0f;       // m/s
  float direccion = 0.0f;    // degrees
  float azimut = 0.0f;       // degrees from south, west positive
  float cenit = 90.0f;       // degrees
  float libre2 = 0.0f;       // not read
};

struct ClimaTexto {
  std::string titulo;  // first line, free text
  float latitud = 0.0f;
  float longitud = 0.0f;  // in the convention of the run's reference longitude
  float altitud = 0.0f;   // m
  std::vector<RegistroClimaTexto> registros;
};

// Writes the file in one piece, CRLF line ends. False, with *error, when it cannot.
bool EscribeClimaTexto(const std::string& fichero, const ClimaTexto& clima, std::string* error = nullptr);

namespace climatexto {

// The file's lines (CRLF or LF; a Ctrl-Z ends the text). False when it cannot be read.
bool LeeLineas(const std::string& fichero, std::vector<std::string>& lineas);

// The whitespace-separated numbers that start the line, up to the first word that
// is not a number.
std::vector<double> Numeros(const std::string& linea);

}  // namespace climatexto

}  // namespace motor

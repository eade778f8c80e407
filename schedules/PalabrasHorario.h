#pragma once
// The type and group words of the schedules, as model texts (Windows-1252 bytes).
// The editors and library files use the Spanish type words; descriptions carry the
// English ones.
#include <string>

class PalabrasHorario {
 public:
  static const std::string kFraccion;      // "FRACCIÓN"
  static const std::string kTemperatura;   // "TEMPERATURA"
  static const std::string kOnOff;         // "ON/OFF"
  static const std::string kFraction;      // "FRACTION"
  static const std::string kTemperature;   // "TEMPERATURE"

  static const std::string kInternas;            // "Internas"
  static const std::string kVentilacion;         // "Ventilación"
  static const std::string kVentilacionEspacio;  // "Ventilación-Espacio"
  static const std::string kTemperaturas;        // "Temperaturas"
  static const std::string kEquipos;             // "Equipos"

  // Either language's word.
  static bool EsFraccion(const std::string& tipo);
  static bool EsTemperatura(const std::string& tipo);
  // The description's word: FRACTION, TEMPERATURE, or ON/OFF for any other text.
  static std::string PalabraDescripcion(const std::string& tipo);
};

#include "schedules/PalabrasHorario.h"

const std::string PalabrasHorario::kFraccion = "FRACCI\xD3N";
const std::string PalabrasHorario::kTemperatura = "TEMPERATURA";
const std::string PalabrasHorario::kOnOff = "ON/OFF";
const std::string PalabrasHorario::kFraction = "FRACTION";
const std::string PalabrasHorario::kTemperature = "TEMPERATURE";

const std::string PalabrasHorario::kInternas = "Internas";
const std::string PalabrasHorario::kVentilacion = "Ventilaci\xF3n";
const std::string PalabrasHorario::kVentilacionEspacio = "Ventilaci\xF3n-Espacio";
const std::string PalabrasHorario::kTemperaturas = "Temperaturas";
const std::string PalabrasHorario::kEquipos = "Equipos";

bool PalabrasHorario::EsFraccion(const std::string& tipo) { return tipo == kFraccion || tipo == kFraction; }

bool PalabrasHorario::EsTemperatura(const std::string& tipo) {
  return tipo == kTemperatura || tipo == kTemperature;
}

std::string PalabrasHorario::PalabraDescripcion(const std::string& tipo) {
  if (EsFraccion(tipo)) return kFraction;
  if (EsTemperatura(tipo)) return kTemperature;
  return kOnOff;
}

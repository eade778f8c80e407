#pragma once
// The packed binary weather file (DOE-2 packed layout): 24 records of 6208 bytes,
// two per month, each holding 16 day slots of 24 hours of four packed words.
#include <string>
#include <vector>

namespace motor {

// Reads the whole year (8760 hours, February of 28 days) in the file's own units:
// temperatures °F, radiation Btu/(h ft²), pressure inHg, wind knots, direction as
// the sector number; the longitude as stored (west positive). Returns 0 when the
// whole file was read; otherwise non-zero, with what was wrong in *error when given
// (no output is then to be used).
int LeeMeteoBinDOE2(const char* fichero, int mes[], float dia[], float hora[], float seca[], float humeda[],
                    float directaNormal[], float global[], float humedad[], float nubes[], float presion[],
                    float velocidad[], float direccion[], float* latitud, float* longitud, float* huso,
                    float mensual[12], std::string* error = nullptr);

// One hour of a packed year, in the file's units (see the reader).
struct HoraDOE2 {
  float seca = 59.0f;          // dry bulb, °F
  float humeda = 59.0f;        // wet bulb, °F
  float presion = 29.92f;      // inHg
  float nubes = 0.0f;          // cloud amount, tenths
  float nieve = 0.0f;          // snow flag
  float lluvia = 0.0f;         // rain flag
  float direccion = 0.0f;      // wind direction sector 0..15
  float humedad = 0.0f;        // humidity ratio
  float densidad = 0.075f;     // air density, lb/ft³
  float entalpia = 0.0f;       // Btu/lb
  float global = 0.0f;         // total horizontal solar, Btu/(h ft²)
  float directaNormal = 0.0f;  // direct normal solar, Btu/(h ft²)
  float tipoNubes = 0.0f;      // cloud type
  float velocidad = 0.0f;      // wind speed, knots
};

struct AnyoDOE2 {
  std::string estacion;  // at most 20 characters are kept
  int anyo = 0;
  float latitud = 0.0f;   // north positive
  float longitud = 0.0f;  // west positive
  int huso = 0;
  float claridad[12] = {};          // first monthly value
  float temperaturaSuelo[12] = {};  // second monthly value
  std::vector<HoraDOE2> horas;      // 8760, January 1st hour 1 first
};

// Packs the year (each value rounded to its code and kept inside the code's range)
// and writes the file in one piece. False, with *error, when the year is not 8760
// hours long or the file cannot be written.
bool EscribeMeteoBinDOE2(const std::string& fichero, const AnyoDOE2& anyo, std::string* error = nullptr);

// Whether a climate file name is read as the packed binary: the text after its last
// '.', the '.' included, is exactly ".bin" (a name without '.' is text).
bool EsClimaBinario(const std::string& fichero);

}  // namespace motor

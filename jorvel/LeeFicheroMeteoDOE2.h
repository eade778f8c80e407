#pragma once
// The packed climate file (DOE-2 packed weather layout) read for the Java host: 24
// records of 6,208 bytes, two per month, little-endian 32-bit numbers.
#include <cstdint>

namespace jorvel {

constexpr int kHorasAno = 8760;
constexpr int kRegistrosClima = 24;
constexpr int kBytesRegistroClima = 6208;

// Fills the fourteen arrays (lengths 3, 8760 × 11, 12, 8760 × 2 as the host's method
// declares them) from the file. Only a file read whole changes them: a file that cannot
// be opened prints "Jorvel.dll. Error abriendo fichero: <path> \n", a short one
// "Jorvel.dll. Error leyendo fichero: <path> \n", and both leave every array as it was.
// True when the arrays were filled.
bool LeeFicheroMeteoDOE2(const char* fichero, float* situacion, std::int32_t* mes, float* dia, float* hora,
                         float* seca, float* humeda, float* directaNormal, float* globalHorizontal, float* humedad,
                         float* nubes, float* presion, float* temperaturaSuelo, float* velocidadViento,
                         float* direccionViento);

}  // namespace jorvel

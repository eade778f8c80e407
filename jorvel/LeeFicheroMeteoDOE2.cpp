/*
 * Unpacks a year of hourly weather from fixed-size binary records into parallel arrays. The file
 * is read whole into memory and closed, then one pass takes the monthly values from the record
 * headers and a second pass splits four packed words per hour into integer fields, which magnitud
 * scales to floats. Nothing is written to the caller's arrays until the size check has passed.
 */
#include "jorvel/LeeFicheroMeteoDOE2.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "jorvel/LittleEndian.h"

namespace jorvel {

namespace {

// February has 28 days, so the loops below produce 365 × 24 = 8760 hours, the length of the hourly
// arrays.
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kCabecera = 60;  // bytes before the packed words of a record

// Quantity = value × multiplier + offset, with the format's 32-bit constants, formed in
// extended precision and kept as a 32-bit float.
float magnitud(std::int32_t valor, float multiplicador, float desplazamiento) {
  return static_cast<float>(static_cast<long double>(valor) * multiplicador + static_cast<long double>(desplazamiento));
}

}  // namespace

bool LeeFicheroMeteoDOE2(const char* fichero, float* situacion, std::int32_t* mes, float* dia, float* hora,
                         float* seca, float* humeda, float* directaNormal, float* globalHorizontal, float* humedad,
                         float* nubes, float* presion, float* temperaturaSuelo, float* velocidadViento,
                         float* direccionViento) {
  std::FILE* f = std::fopen(fichero, "rb");
  if (!f) {
    std::printf("Jorvel.dll. Error abriendo fichero: %s \n", fichero);
    std::fflush(stdout);
    return false;
  }
  // The whole year first: a short file must not leave half a year in the host's arrays.
  std::vector<unsigned char> datos(static_cast<size_t>(kRegistrosClima) * kBytesRegistroClima);
  const size_t leidos = std::fread(datos.data(), 1, datos.size(), f);
  std::fclose(f);
  if (leidos != datos.size()) {
    std::printf("Jorvel.dll. Error leyendo fichero: %s \n", fichero);
    std::fflush(stdout);
    return false;
  }
  // Records are numbered from 1, so record 1 starts at byte 0 and record 3 at byte 12,416.
  auto registro = [&](int r) { return datos.data() + static_cast<size_t>(r - 1) * kBytesRegistroClima; };

  // Monthly values from each month's first record; the position from the last header read.
  for (int k = 1; k <= 12; ++k) {
    // The first record of month k is the odd one: 1 for January, 3 for February, 23 for December.
    const unsigned char* cabecera = registro(2 * k - 1);
    temperaturaSuelo[k - 1] = flotante(cabecera + 52);
    situacion[0] = flotante(cabecera + 28);
    situacion[1] = flotante(cabecera + 32);
    situacion[2] = static_cast<float>(entero(cabecera + 36));
  }

  // n runs on across days and months, so the same index means the same hour in every hourly array.
  int n = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= kDiasMes[m - 1]; ++d) {
      // Days 1 to 16 lie in the month's first record and the rest in its second; 17 February is
      // day 1 of record 4.
      const unsigned char* palabras = registro(d <= 16 ? 2 * m - 1 : 2 * m) + kCabecera;
      const int diaRegistro = (d - 1) % 16 + 1;
      for (int h = 1; h <= 24; ++h, ++n) {
        // A day takes 96 words, four per hour. Day 2 of a record at hour 3 starts (96 + 8) × 4 =
        // 416 bytes after the header.
        const unsigned char* p = palabras + static_cast<size_t>((diaRegistro - 1) * 96 + (h - 1) * 4) * 4;
        const std::int32_t w1 = entero(p), w2 = entero(p + 4), w3 = entero(p + 8), w4 = entero(p + 12);
        // Three fields share the first word: 9672352 is 147 × 65536 + 150 × 256 + 160, which gives
        // presion 29.7, humeda 51 and seca 61 after scaling.
        const std::int32_t e1 = (w1 % 65536) / 256, e2 = w1 % 256, e3 = w1 / 65536;
        const std::int32_t e4 = (w2 % 1024) / 64, e7 = w2 % 16;
        const std::int32_t e8 = w3 / 128;
        const std::int32_t e11 = w2 / 1048576, e12 = (w2 % 1048576) / 1024;
        const std::int32_t e14 = w4 % 128;
        mes[n] = m;
        dia[n] = static_cast<float>(d);
        hora[n] = static_cast<float>(h);
        humeda[n] = magnitud(e1, 1.0f, -99.0f);
        seca[n] = magnitud(e2, 1.0f, -99.0f);
        presion[n] = magnitud(e3, 0.1f, 15.0f);
        nubes[n] = magnitud(e4, 1.0f, 0.0f);
        humedad[n] = magnitud(e8, 0.0001f, 0.0f);
        globalHorizontal[n] = magnitud(e11, 1.0f, 0.0f);
        directaNormal[n] = magnitud(e12, 1.0f, 0.0f);
        velocidadViento[n] = magnitud(e14, 1.0f, 0.0f);
        direccionViento[n] = std::trunc(magnitud(e7, 1.0f, 0.0f) + 0.01f);
      }
    }
  }
  return true;
}

}  // namespace jorvel

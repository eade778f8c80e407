#pragma once
// The engine's zone-results file (ResumenRCC.bin and the copies the main program keeps):
// a little-endian 32-bit count, then that many records of 71,474 32-bit words.
#include <cstdint>
#include <string>

namespace jorvel {

constexpr int kBytesRegistroZona = 285896;
constexpr int kPalabrasRegistroZona = kBytesRegistroZona / 4;
constexpr int kMaximoAdyacentes = 100;
constexpr int kBytesNombreAdyacente = 50;
constexpr int kInicioNombresAdyacentes = 576;  // byte of the first adjacent zone's name
constexpr int kNombreZona = 52;                // bytes of the zone's own name field

// Word positions of the record's fields.
namespace palabrazona {
constexpr int kSuperficie = 13, kVolumen = 14, kMultiplicador = 15, kDenominador = 16, kNumerador = 18,
              kNumeradores = 24, kAdyacentes = 42, kUAExterior = 43, kUAAdyacentes = 44;
constexpr int kCalefaccion = 1394, kRefrigeracion = 10154, kCarga = 18914, kLatente = 27674, kTemperatura = 36434,
              kConsignaRefrigeracion = 45194, kConsignaCalefaccion = 53954, kCaudal = 62714;
}  // namespace palabrazona

// The record count; -1 when the file cannot be opened or holds no count.
int LeeNumeroRegistrosZona(const char* fichero);
// Reads record 'indice' (from 0) into a buffer of kBytesRegistroZona bytes. False, and
// the buffer untouched, when the file cannot be opened, the index lies outside the
// count or the record is not there whole.
bool LeeRegistroZona(const char* fichero, int indice, unsigned char* registro);

// A zero-ended 8-bit text of at most 'largo' bytes (Windows-1252, as the engine writes
// names) as the modified UTF-8 that the Java host's strings are made from.
std::string TextoModificadoUtf8(const unsigned char* texto, size_t largo);

}  // namespace jorvel

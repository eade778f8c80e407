// The C entry points of libWriter.so over the export steps of the writer library.
#include "writer/Writer.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>

#include "core/ConfiguracionRegional.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Registro.h"
#include "core/Version.h"
#include "writer/Exportaciones.h"

namespace {

std::string texto(const char* c) { return c ? std::string(c) : std::string(); }

// The codes carry the decimal separator of the host's regional settings (its numeric
// locale), taken on every call as the host may change it between calls.
template <typename F>
auto llamada(F&& f) -> decltype(f()) {
  try {
    const std::lconv* l = std::localeconv();
    const char separador = l && l->decimal_point && l->decimal_point[0] ? l->decimal_point[0] : '.';
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    writer::SumideroSalidaEstandar sumidero;
    return f();
  } catch (...) {
    // Nothing may unwind into a C caller.
    return decltype(f())();
  }
}

// The process-wide objects the calls leave behind (the registry stand-in, the edition,
// the language, the error log) go when the caller unloads the library: their pointers
// live in the library, so a caller that loads and unloads it would lose them each time.
struct AlDescargar {
  ~AlDescargar() {
    Registro::Libera();
    Version::Libera();
    Idioma::Libera();
    Error::Libera();
  }
} alDescargar;

}  // namespace

extern "C" {

int _escribir(unsigned char tipo) {
  return llamada([&] { return writer::Escribir(tipo); });
}

int _comparar(unsigned char tipo) {
  return llamada([&] { return writer::Comparar(tipo); });
}

int _escribirCodigo(const char* informe) {
  return llamada([&] { return writer::EscribirCodigo(texto(informe)); });
}

int _compararCodigoPDF(const char* informe) {
  return llamada([&] { return writer::CompararCodigoPDF(texto(informe)); });
}

int _escribirCodigoFichero(const char* fichero, const char* programa) {
  return llamada([&] { return writer::EscribirCodigoFichero(texto(fichero), texto(programa)); });
}

int _dameCodigo(char* resultado, int capacidad, const char* fichero) {
  return llamada([&] {
    const std::string codigo = writer::DameCodigo(texto(fichero));
    if (resultado && capacidad > 0) {
      const size_t n = std::min(codigo.size(), static_cast<size_t>(capacidad) - 1);
      std::memcpy(resultado, codigo.data(), n);
      resultado[n] = '\0';
    }
    return static_cast<int>(codigo.size());
  });
}

int _crearCodigoMeteo(unsigned char variante) {
  return llamada([&] { return writer::CrearCodigoMeteo(variante); });
}

int _verificarCodigoMeteo(const char* localidad, const char* ficheroClima, unsigned char variante) {
  return llamada([&] { return writer::VerificarCodigoMeteo(texto(localidad), texto(ficheroClima), variante); });
}

}  // extern "C"

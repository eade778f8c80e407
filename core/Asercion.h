#pragma once
// Programming errors (a child index out of range, a child operation asked of an object
// that is not a container) stop the program in every build type, NDEBUG or not.

namespace asercion {

[[noreturn]] void falla(const char* expresion, const char* fichero, int linea);

}  // namespace asercion

// The text is what the failure prints; it need not be the C++ expression itself.
#define SUITE_ASERCION(condicion, texto) \
  ((condicion) ? static_cast<void>(0) : ::asercion::falla(texto, __FILE__, __LINE__))

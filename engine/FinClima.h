#pragma once
// Bad climate data end the engine's run with exit code 1.
#include <string_view>

namespace motor {

// Writes "Error en los datos meteorológicos" (followed by ": " and the detail when
// there is one) to Error.log and to standard error, and ends the run with exit code 1.
// The detail is UTF-8 text.
[[noreturn]] void TerminaDatosMeteorologicos(std::string_view detalle = {});

// The same for a climate file that cannot be read in full: names the file and what
// is wrong with it.
[[noreturn]] void TerminaFicheroClima(std::string_view fichero, std::string_view detalle);

}  // namespace motor

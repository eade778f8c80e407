#pragma once
// Text files of the zonal air model: Windows-1252 bytes, CRLF line ends. A file that
// cannot be written is skipped: nothing reads these traces, and they must not stop a run.
#include <string>
#include <string_view>

namespace motor::zonal {

// Creates (or empties) the file and writes the text.
void CreaTexto(const std::string& ruta, std::string_view texto);
// Appends the text to the file, creating it when it does not exist.
void AnexaTexto(const std::string& ruta, std::string_view texto);
// Path of a zonal trace file in the run's temporary directory.
std::string RutaTemporal(const std::string& nombre);

}  // namespace motor::zonal

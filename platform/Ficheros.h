#pragma once
// Whole-file reads and atomic writes.
#include <string>
#include <string_view>

namespace ficheros {

// Reads a whole file as bytes; false when it cannot be opened.
bool leeFichero(const std::string& ruta, std::string& contenido);

// Writes bytes to a temporary file beside the target and renames it over the target,
// so a failed write never leaves a half file. False when any step fails.
bool escribeFicheroAtomico(const std::string& ruta, std::string_view contenido);

}  // namespace ficheros

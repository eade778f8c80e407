#pragma once
// What every reader harness shares: a private installation in a fresh temporary folder
// (config.ini naming its library, climate and temporary folders), message boxes answered
// silently, and the fuzzer's bytes written to a file there for readers that only open
// files by name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The installation's folder (with a trailing '/'), made on the first call.
const std::string& Instalacion();
// Points the main program's folders at the installation, with '.' as decimal separator;
// only the first call does anything.
void PreparaPrograma();
// Full path of a file in the installation's folder ("librerias/X" for the library).
std::string Ruta(const std::string& relativa);
// Writes the bytes to that file whole, replacing what was there; returns the path.
std::string Escribe(const std::string& relativa, const uint8_t* datos, size_t n);

// The words of the text that stand before a " = " (value keys and object names), at most
// 'maximo' of them, each once: the harnesses query the readers with the input's own keys.
std::vector<std::string> Claves(std::string_view texto, size_t maximo = 8);
// The keywords that follow a quoted name and " = " (object kinds), each once.
std::vector<std::string> Palabras(std::string_view texto, size_t maximo = 8);
// The quoted names before " = ", quotes kept.
std::vector<std::string> Nombres(std::string_view texto, size_t maximo = 32);

}  // namespace fuzz

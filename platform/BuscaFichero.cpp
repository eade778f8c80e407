/*
 * Resolves a path against the disk one component at a time, taking the exact spelling where it
 * exists and otherwise the first directory entry that differs only in case. existente builds on
 * busca, while nombreSeguro judges the text alone and does not touch the disk.
 */
#include "platform/BuscaFichero.h"

#include <filesystem>
#include <strings.h>

namespace fs = std::filesystem;

namespace buscafichero {

std::string busca(const std::string& ruta) {
  std::error_code ec;
  if (ruta.empty()) return {};
  if (fs::exists(ruta, ec)) return ruta;
  fs::path p(ruta);
  fs::path actual = p.is_absolute() ? p.root_path() : fs::path(".");
  bool primero = true;
  for (const auto& parte : p.relative_path()) {
    std::string nombre = parte.string();
    if (nombre.empty() || nombre == ".") continue;
    fs::path candidato = actual / parte;
    if (!fs::exists(candidato, ec)) {
      bool hallado = false;
      // A directory listing never yields "..", so a scan for it would be useless.
      if (nombre != "..") {
        for (const auto& e : fs::directory_iterator(actual, ec)) {
          if (strcasecmp(e.path().filename().c_str(), nombre.c_str()) == 0) {
            candidato = e.path();
            hallado = true;
            break;
          }
        }
      }
      if (!hallado) return {};
    }
    // Normalising the first step drops the leading "./": "Datos/x" starts as "./Datos" and goes on
    // as "Datos".
    actual = (primero && !p.is_absolute()) ? candidato.lexically_normal() : candidato;
    primero = false;
  }
  return actual.string();
}

std::string existente(const std::string& ruta) {
  std::string encontrada = busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

bool nombreSeguro(const std::string& nombre) {
  if (nombre.empty()) return false;
  if (nombre.find('\0') != std::string::npos) return false;
  if (nombre[0] == '/' || nombre[0] == '\\') return false;
  if (nombre.size() > 1 && nombre[1] == ':') return false;  // drive letter
  std::string parte;
  // Runs one past the end so the last component is checked too: "a/.." is refused, "a..b" passes.
  for (size_t i = 0; i <= nombre.size(); ++i) {
    if (i == nombre.size() || nombre[i] == '/' || nombre[i] == '\\') {
      if (parte == "..") return false;
      parte.clear();
    } else {
      parte += nombre[i];
    }
  }
  return true;
}

}  // namespace buscafichero

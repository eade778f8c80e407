/*
 * Decides what a file and parameters given in Windows style mean, and either shows a document or
 * starts a program. A text editor's name, or a call without parameters, leads to AbreDocumento;
 * anything else is looked up, on the PATH if need be, and launched. Existence is checked before
 * each opening, so a missing file and a failed start give different codes.
 */
#include "results/ShellAbre.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Escritorio.h"
#include "platform/Procesos.h"

namespace fs = std::filesystem;

namespace {

std::string Minusculas(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t;
}

fs::path Resuelve(const std::string& ruta, const std::string& directorio) {
  fs::path p(ruta);
  if (p.is_relative() && !directorio.empty()) p = fs::path(directorio) / p;
  return p;
}

// The Windows text editor stands for "the desktop's editor of this text file".
bool EsEditorDeTexto(const std::string& fichero) {
  const std::string base = Minusculas(fs::path(fichero).filename().string());
  return base == "notepad.exe" || base == "notepad";
}

int AbreDocumento(const fs::path& documento) {
  std::error_code ec;
  // With the error_code overload a path that cannot be examined counts as not found instead of
  // throwing.
  if (documento.empty() || !fs::exists(documento, ec)) return shellabre::kNoEncontrado;
  return escritorio::Abre(documento.string()) ? shellabre::kAbierto : shellabre::kSinAsociacion;
}

}  // namespace

void shellabre::PonAbridor(const std::string& programa) { escritorio::PonAbridor(programa); }

int ShellAbre(const std::string& fichero, const std::string& parametros, const std::string& directorio,
              int /*modo*/) {
  if (fichero.empty()) return shellabre::kNoEncontrado;
  if (EsEditorDeTexto(fichero)) {
    if (parametros.empty()) return shellabre::kNoEncontrado;
    return AbreDocumento(Resuelve(parametros, directorio));
  }
  if (parametros.empty()) return AbreDocumento(Resuelve(fichero, directorio));
  fs::path programa = Resuelve(fichero, directorio);
  // Holds only for a bare name with no directorio: "tool" with "/opt" has already become
  // "/opt/tool" and is not sought on the PATH.
  if (!programa.has_parent_path()) {
    const std::string enPath = procesos::BuscaEnPath(fichero);
    if (enPath.empty()) return shellabre::kNoEncontrado;
    programa = enPath;
  }
  std::error_code ec;
  if (!fs::exists(programa, ec)) return shellabre::kNoEncontrado;
  return procesos::Lanza(programa.string(), {parametros}) ? shellabre::kAbierto : shellabre::kSinAsociacion;
}

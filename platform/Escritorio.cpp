#include "platform/Escritorio.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Mensajes.h"
#include "platform/Procesos.h"

namespace fs = std::filesystem;

namespace {

// A viewer that stays in the foreground (xdg-open without a desktop session runs it so)
// is taken as showing the file after this long.
constexpr int kEsperaMs = 2000;

std::string& abridor() {
  static std::string programa;
  return programa;
}

bool esDireccion(const std::string& t) {
  return t.rfind("http://", 0) == 0 || t.rfind("https://", 0) == 0 || t.rfind("file://", 0) == 0;
}

}  // namespace

namespace escritorio {

bool Abre(const std::string& fichero) {
  if (fichero.empty()) return false;
  const std::string programa = abridor().empty() ? procesos::BuscaEnPath("xdg-open") : abridor();
  if (programa.empty()) return false;
  std::string argumento = fichero;
  if (!esDireccion(fichero)) {
    // An absolute path never reads as an option of the opener.
    std::error_code ec;
    const fs::path absoluta = fs::absolute(fichero, ec);
    if (!ec) argumento = absoluta.lexically_normal().string();
  }
  return procesos::LanzaYEsperaUnRato(programa, {argumento}, kEsperaMs) == 0;
}

std::string NoSeMuestra(const std::string& fichero) {
  return "El escritorio no ha mostrado el fichero (no tiene un programa con el que abrirlo, o ese programa "
         "ha fallado). El fichero está en " + fichero + ".";
}

bool AbreODiceDonde(const std::string& fichero, const std::string& titulo) {
  if (Abre(fichero)) return true;
  mensajes::muestra(NoSeMuestra(fichero), titulo, mensajes::Icono::Informacion);
  return false;
}

void PonAbridor(const std::string& programa) { abridor() = programa; }

}  // namespace escritorio

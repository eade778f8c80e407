#include "results/AbridorDocumentos.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/Procesos.h"

namespace {

class AbridorEscritorio : public AbridorDocumentos {
 public:
  bool Abre(const std::string& ruta) override {
    const std::string programa = buscaEnPath("xdg-open");
    if (programa.empty()) {
      std::cerr << "xdg-open no está instalado: " << ruta << '\n';
      return false;
    }
    return procesos::Lanza(programa, {ruta});
  }

 private:
  static std::string buscaEnPath(const std::string& nombre) {
    const char* path = std::getenv("PATH");
    std::stringstream directorios(path ? path : "/usr/bin:/bin");
    std::string directorio;
    while (std::getline(directorios, directorio, ':')) {
      if (directorio.empty() || directorio.front() != '/') continue;  // never the current folder
      const std::string candidato = directorio + "/" + nombre;
      if (::access(candidato.c_str(), X_OK) == 0) return candidato;
    }
    return {};
  }
};

AbridorDocumentos* instalado = nullptr;

}  // namespace

AbridorDocumentos& AbridorDocumentos::Actual() {
  static AbridorEscritorio escritorio;
  return instalado ? *instalado : escritorio;
}

void AbridorDocumentos::Instala(AbridorDocumentos* abridor) { instalado = abridor; }

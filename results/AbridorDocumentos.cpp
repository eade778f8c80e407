#include "results/AbridorDocumentos.h"

#include <iostream>
#include <string>

#include "results/ShellAbre.h"

namespace {

// The text editor of the desktop, as the shell opener knows it: never a shell.
class AbridorEscritorio : public AbridorDocumentos {
 public:
  bool Abre(const std::string& ruta) override {
    const int r = ShellAbre("notepad.exe", ruta, "", 1);
    if (r <= 32) std::cerr << "No se puede abrir " << ruta << " (" << r << ")\n";
    return r > 32;
  }
};

AbridorDocumentos* instalado = nullptr;

}  // namespace

AbridorDocumentos& AbridorDocumentos::Actual() {
  static AbridorEscritorio escritorio;
  return instalado ? *instalado : escritorio;
}

void AbridorDocumentos::Instala(AbridorDocumentos* abridor) { instalado = abridor; }

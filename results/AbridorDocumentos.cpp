#include "results/AbridorDocumentos.h"

#include <string>

#include "platform/Escritorio.h"
#include "platform/Mensajes.h"
#include "results/ShellAbre.h"

namespace {

// The text editor of the desktop, as the shell opener knows it: never a shell.
class AbridorEscritorio : public AbridorDocumentos {
 public:
  bool Abre(const std::string& ruta) override {
    const int r = ShellAbre("notepad.exe", ruta, "", 1);
    if (r <= 32) mensajes::muestra(escritorio::NoSeMuestra(ruta), "Información", mensajes::Icono::Informacion);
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

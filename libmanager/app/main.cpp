// Kalp: the library manager. An empty command line opens it empty; otherwise the whole
// command line names the library file to edit, in exchange mode when it is the main
// program's exchange file.
#include <clocale>
#include <exception>
#include <string>

#include "core/InstalacionEncontrada.h"
#include "libmanager/ui/TforPrincipal.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace {

// The text after the program's name: the arguments joined with single blanks, quotes and
// all, since the name is used as it stands.
std::string lineaComandos(int argc, char** argv) {
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += argv[i];
  }
  return linea;
}

const char* const kUso =
    "uso: Kalp [LIBRERIA.bdc]\n"
    "Sin argumentos abre el gestor de librerías vacío; con uno, la librería dada (un nombre con "
    "blancos puede ir en varias palabras).\n"
    "Kalp --help muestra este texto.\n";

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Desde(0));
  if (uso != uso::kSigue) return uso;
  const std::string linea = lineaComandos(argc, argv);
  SumideroQMessageBox cajas;
  int codigo = 0;
  try {
    AplicacionEscritorio aplicacion(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // QApplication takes the user's locale
    QCoreApplication::setApplicationName("Kalp");
    // The manager speaks Spanish only: so do Qt's own dialogs and buttons.
    InstalaQtEnEspanol(aplicacion);
    PreparaEscritorio("kalp");
    const bool pantalla = HayPantalla();
    // Without a display every message goes to standard error with its default answer.
    if (pantalla) mensajes::instala(&cajas);
    // Without its installation the manager has no catalogue to complete a library with.
    if (!instalacionencontrada::Comprueba()) {
      mensajes::instala(nullptr);
      return 1;
    }
    {
      kalp::TforPrincipal ventana;
      ventana.showMaximized();
      const bool abierto = ventana.AbreFicheroInicial(linea);
      // Nobody can use the window without a display: the program ends after its start,
      // and a file it was given stays as it was; one it could not find is a failed start.
      if (pantalla) QApplication::exec();
      else if (!abierto) codigo = 1;
    }
  } catch (const std::exception& e) {
    mensajes::muestra(e.what(), "Kalp", mensajes::Icono::Error);
  } catch (...) {
    // Not an exception object: shown with an empty message.
    mensajes::muestra("", "Kalp", mensajes::Icono::Error);
  }
  mensajes::instala(nullptr);
  // The exit code tells the main program nothing; a caller without a display learns
  // whether the file was there.
  return codigo;
}

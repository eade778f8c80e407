// Tolvane: the averaging program. One window; no command line.
#include <clocale>
#include <exception>

#include "averager/ui/TForm1.h"
#include "core/InstalacionEncontrada.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace {

const char* const kUso =
    "uso: Tolvane\n"
    "Abre la ventana del promedio de proyectos; no toma argumentos. Los resultados de cada "
    "proyecto se buscan en la carpeta de resultados de la instalación.\n"
    "Tolvane --help muestra este texto.\n";

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, kUso, uso::Con(0));
  if (uso != uso::kSigue) return uso;
  SumideroQMessageBox cajas;
  int codigo = 0;
  try {
    AplicacionEscritorio aplicacion(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // QApplication takes the user's locale
    QCoreApplication::setApplicationName("");
    // The program speaks Spanish only: so do Qt's own dialogs and buttons.
    InstalaQtEnEspanol(aplicacion);
    PreparaEscritorio("tolvane");
    const bool pantalla = HayPantalla();
    // Without a display every message goes to standard error with its default answer.
    if (pantalla) mensajes::instala(&cajas);
    // Without its installation there is no results folder to read the projects from.
    if (!instalacionencontrada::Comprueba()) {
      mensajes::instala(nullptr);
      return 1;
    }
    {
      TForm1 ventana;
      ventana.FormCreate();
      ventana.show();
      // Nobody can use the window without a display: the program ends after its start.
      if (pantalla) codigo = QApplication::exec();
    }
  } catch (const std::exception& e) {
    mensajes::muestra(e.what(), "", mensajes::Icono::Error);
  } catch (...) {
    // Not an exception object of the program's own: shown with an empty message.
    mensajes::muestra("", "", mensajes::Icono::Error);
  }
  mensajes::instala(nullptr);
  return codigo;
}

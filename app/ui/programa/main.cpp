// Brimsel_Qyt: the main program. Start-up, command line, then the message loop.
#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <exception>
#include <memory>
#include <string>

#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ui/TraduccionesQt.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace {

// The command line as one text, the way the program receives it: a single argument
// as it stands (a path with blanks stays one path), several each in double quotes.
std::string lineaComandos(int argc, char** argv) {
  if (argc == 2) return argv[1];
  std::string linea;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linea += ' ';
    linea += '"' + std::string(argv[i]) + '"';
  }
  return linea;
}

void errorInesperado(const char* titulo) {
  mensajes::muestra(" Hubo un error inesperado", titulo, mensajes::Icono::Error);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  const int uso = uso::Comprueba(argc, argv, ProgramaPrincipal::kUsoLineaComandos,
                                 uso::Con(0) | uso::Con(1) | uso::Con(3) | uso::Con(4) | uso::Con(5));
  if (uso != uso::kSigue) return uso;
  std::unique_ptr<AplicacionEscritorio> aplicacion;
  SumideroQMessageBox cajas;
  try {
    aplicacion = std::make_unique<AplicacionEscritorio>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // QApplication takes the user's locale
    QCoreApplication::setApplicationName("");
    const bool pantalla = HayPantalla();
    // Without a display every message goes to standard error with its default answer.
    if (pantalla) mensajes::instala(&cajas);
    Directorios::AplicaEdicionIdioma();
    InstalaTraduccionesQt(*aplicacion);
    PreparaEscritorio("brimsel-qyt");
    int codigo = 0;
    {
      ProgramaEscritorio programa(pantalla);
      TforVentanaPrincipal& ventana = programa.Ventana();
      ventana.PonSinPantalla(!pantalla);
      const bool arrancado = ventana.FormCreate();
      if (!arrancado) {
        // A fatal start-up check: nothing else runs, the program ends.
        codigo = 1;
      } else {
        ventana.Programa().ProcesaLineaComandos(lineaComandos(argc, argv));
        ventana.showMaximized();
        ventana.MuestraVentanaBlanca();
        // Nobody can use a window without a display: the program ends after its start,
        // a batch run with 0 when its summary holds results and 1 when it says "Error".
        if (pantalla && !ventana.TerminaPedido())
          codigo = QApplication::exec();
        else if (!pantalla && ventana.Programa().resultadoLote >= 0)
          codigo = ventana.Programa().resultadoLote;
      }
    }
    mensajes::instala(nullptr);
    return codigo;
  } catch (const std::exception&) {
    errorInesperado("Información del programa");
  } catch (...) {
    errorInesperado("Información");
  }
  mensajes::instala(nullptr);
  return 0;
}

// Brimsel_Qyt: the main program. Start-up, command line, then the message loop.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <clocale>
#include <exception>
#include <memory>
#include <string>

#include "app/ui/EntornoInformesDemanda.h"
#include "app/ui/FabricaResultadosQt.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VistaRequerimientos.h"
#include "app/ui/TforRequerimientos.h"
#include "app/ui/TforVentanaArbol.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "app/ui/TraduccionesQt.h"
#include "app/ui/VentanaCondicionesQt.h"
#include "app/ui/VistaComparacion.h"
#include "core/Directorios.h"
#include "platform/Mensajes.h"
#include "platform/ui/SumideroQMessageBox.h"
#include "results/ui/TforResEdificio.h"
#include "results/ui/TforResEspacio.h"
#include "results/ui/TforResEspacioTarvo.h"
#include "results/ui/TforResVentana.h"
#include "results/ui/TforResVentanaTarvo.h"
#include "results/ui/TforResultadosTB.h"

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

bool hayPantalla() {
  const QString plataforma = QGuiApplication::platformName();
  return plataforma != "offscreen" && plataforma != "minimal";
}

// An exception of a command while the message loop runs is reported and the loop goes on.
class Aplicacion : public QApplication {
 public:
  Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
      mensajes::muestra(e.what(), applicationName().toStdString(), mensajes::Icono::Error);
    }
    return false;
  }
};

void errorInesperado(const char* titulo) {
  mensajes::muestra(" Hubo un error inesperado", titulo, mensajes::Icono::Error);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  std::unique_ptr<Aplicacion> aplicacion;
  SumideroQMessageBox cajas;
  try {
    aplicacion = std::make_unique<Aplicacion>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // QApplication takes the user's locale
    QCoreApplication::setApplicationName("");
    const bool pantalla = hayPantalla();
    // Without a display every message goes to standard error with its default answer.
    if (pantalla) mensajes::instala(&cajas);
    Directorios::AplicaEdicionIdioma();
    InstalaTraduccionesQt(*aplicacion);
    FabricaResultadosQt fabricaResultados;
    TforResultadosTB::Registra(pantalla);
    TforVentanaArbol::Registra();
    subsistemas::PonFabricaResultados(&fabricaResultados);
    int codigo = 0;
    {
      TforVentanaPrincipal ventana;
      // The result windows, one each for the whole run: the demand edition's building,
      // space and window results, and the demand-limitation space and window forms.
      forResEdificio();
      forResEspacio();
      forResVentana();
      forResEspacioTarvo();
      forResVentanaTarvo();
      // The preprocessor edition's comparison and the minimum-requirements window.
      VistaComparacion comparacion(ventana, ventana.AreaMdi());
      subsistemas::PonComparacionProyectos(&comparacion);
      // The demand and peak-load edition's two reports.
      EntornoInformesDemanda informes(ventana);
      subsistemas::PonInformesEdicion(&informes);
      if (pantalla) TforRequerimientos::Instala();
      VentanaCondicionesQt condiciones(&ventana);
      subsistemas::PonVentanaCondiciones(&condiciones);
      fabricaResultados.PonArbol(ventana.findChild<QTreeWidget*>("tvResultadosTarvo"));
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
      subsistemas::PonInformesEdicion(nullptr);
      subsistemas::PonVentanaCondiciones(nullptr);
    }
    LiberaForResVentanaTarvo();
    LiberaForResEspacioTarvo();
    LiberaForResVentana();
    LiberaForResEspacio();
    LiberaForResEdificio();
    subsistemas::PonComparacionProyectos(nullptr);
    VistaRequerimientos::PonPresentador(nullptr);
    subsistemas::PonFabricaResultados(nullptr);
    mensajes::instala(nullptr);
    return codigo;
  } catch (const std::exception&) {
    errorInesperado("Informaci\xC3\xB3n del programa");
  } catch (...) {
    errorInesperado("Informaci\xC3\xB3n");
  }
  mensajes::instala(nullptr);
  return 0;
}
